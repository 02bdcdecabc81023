// A counter variable made in the variables manager numbers the labels: shown in the design
// view, saved and reopened, and printed as 0001, 0002, 0003 on the first three labels.
#include "DrawnFieldSupport.h"

#include "document/FeldTextBasis.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/MyExtMaskEdit.h"
#include "platform/print/SystemPrinters.h"
#include "variables/VarZaehler.h"
#include "variables/Variablen.h"
#include "variables/ui/DlgVariablenVerw.h"
#include "variables/ui/ZaehlerVarSeite.h"

#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace ZaehlerVarMainTest {

namespace {

using DrawnFieldSupport::ClickLater;
using DrawnFieldSupport::Sheet3x8;
using DrawnFieldSupport::TModalSteps;

QByteArray FileBytes(const QString& Name)
{
    QFile F(Name);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// Dark pixels that differ between the label at A on page P and the label at B on page Q.
int32_t Unterschied(const QImage& P, const TGPRectF& A, const QImage& Q, const TGPRectF& B)
{
    int32_t N = 0;
    for (int Y = 2; Y < int(A.Height) - 2; ++Y)
        for (int X = 2; X < int(A.Width) - 2; ++X) {
            const bool Eins = qGray(P.pixel(int(A.X) + X, int(A.Y) + Y)) < 128;
            const bool Zwei = qGray(Q.pixel(int(B.X) + X, int(B.Y) + Y)) < 128;
            N += Eins != Zwei;
        }
    return N;
}

class ZaehlerVarMainFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    bool MakeCounter(const QString& Name)
    {
        TModalSteps Steps({[&](QWidget* M) {
            auto* D = dynamic_cast<TDlgVariablenVerw*>(M);
            if (!D || !QTest::qWaitForWindowExposed(M))
                return false;
            QTest::mouseClick(D->BtnVarNew, Qt::LeftButton);
            D->CBVarType->setCurrentIndex(D->CBVarType->findData(int32_t(vtZaehler)));
            QTest::keyClicks(D->EdtName, Name);
            EXPECT_EQ(D->FraZaehler->MEVZStartwert->Text(), "0001");
            EXPECT_EQ(D->FraZaehler->IIVZSchrittweite->Value(), 1);
            EXPECT_EQ(D->FraZaehler->IIVZAnzahlStellen->Value(), 4);
            Grab(D, QStringLiteral("variablen-zaehler"));
            QTest::mouseClick(D->BtnUebernehmen, Qt::LeftButton);
            ClickLater(D->BtnSchliessen);
            return true;
        }});
        Main()->AcVerwVariablen->trigger();
        QDeadlineTimer Ende(10000);
        while (!Steps.Done() && !Ende.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
        return Steps.Done() && !QApplication::activeModalWidget();
    }
};

} // namespace

TEST_F(ZaehlerVarMainFixture, ACounterNumbersTheLabels)
{
    const QString Docs = Root + "home/Dokumente";
    auto Printers = [&] { return std::make_unique<TSystemPrinters>(nullptr, Docs); };
    WriteOptions(false, false);
    Start({}, 0, Printers());
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    ASSERT_TRUE(MakeCounter(QStringLiteral("Nr")));
    auto* Nr = dynamic_cast<TVarZaehler*>(VarListe().Find(QStringLiteral("Nr")));
    ASSERT_NE(Nr, nullptr);
    EXPECT_EQ(Nr->AsText(-1), "0001");

    Main()->AcFelderText->trigger();
    Drag(20, 20, 680, 300);
    auto* Feld = dynamic_cast<TFeldTextBasis*>(EditHelper->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    Main()->AcFelderPfeil->trigger();
    const auto InkMit = [&](const QString& Text) {
        Feld->SetText(Text);
        Feld->Invalidate();
        return InkOf(Feld);
    };
    const std::vector<QPoint> Plain = InkMit(QStringLiteral("0001"));
    const std::vector<QPoint> Ink = InkMit(QStringLiteral("{$Nr}"));
    ASSERT_GT(Plain.size(), 50u);
    EXPECT_EQ(Ink, Plain);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));

    const QString Datei = LayoutFolder + "Nummern.kvl";
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();
    Start({"-file=" + Datei}, 0, Printers());
    ASSERT_TRUE(Main()->FStartOpened);
    const QString Kopie = LayoutFolder + "Kopie.kvl";
    SaveAs(Kopie);
    EXPECT_EQ(FileBytes(Kopie), FileBytes(Datei));

    const QString Pdf = Root + "nummern.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf, 3));
    const QImage Seite = Rasterise(Pdf, Root + "nummern");
    ASSERT_FALSE(Seite.isNull());
    const TGPRectF Reihe = LabelRect(0);
    Grab(Seite.copy(int(Reihe.X), int(Reihe.Y), int(3 * Reihe.Width + 40), int(Reihe.Height)), QStringLiteral("zaehler-druck"));

    // Each label against the same field holding its number plainly.
    auto* Text = dynamic_cast<TFeldTextBasis*>(GetFelder()->GetItems(0));
    ASSERT_NE(Text, nullptr);
    for (int32_t K = 0; K < 3; ++K) {
        Text->SetText(QStringLiteral("000%1").arg(K + 1));
        Text->Invalidate();
        const QString Fest = Root + QStringLiteral("fest%1").arg(K);
        ASSERT_TRUE(PrintToPdf(Fest + ".pdf"));
        const QImage Bild = Rasterise(Fest + ".pdf", Fest);
        ASSERT_FALSE(Bild.isNull());
        EXPECT_GT(DrawnFieldSupport::InkColumns(Bild, LabelRect(0)), 20);
        EXPECT_LT(Unterschied(Seite, LabelRect(K), Bild, LabelRect(0)), 40) << K;
        if (K > 0) {
            EXPECT_GT(Unterschied(Seite, LabelRect(K - 1), Bild, LabelRect(0)), 40) << K;
        }
    }
}

} // namespace ZaehlerVarMainTest
