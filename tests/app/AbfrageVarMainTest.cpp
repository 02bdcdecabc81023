// A text prompt made in the variables manager: its placeholder shows in the design view, the
// layout saves and reopens unchanged, and the answer given when printing is on the printed labels.
#include "DrawnFieldSupport.h"

#include "document/FeldTextBasis.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyExtMaskEdit.h"
#include "platform/print/SystemPrinters.h"
#include "variables/Variablen.h"
#include "variables/ui/AbfrageSeite.h"
#include "variables/ui/DlgAbfrage.h"
#include "variables/ui/DlgVariablenVerw.h"

#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace AbfrageVarMainTest {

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

class AbfrageVarMainFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    bool MakePrompt(const QString& Name)
    {
        TModalSteps Steps({[&](QWidget* M) {
            auto* D = dynamic_cast<TDlgVariablenVerw*>(M);
            if (!D || !QTest::qWaitForWindowExposed(M))
                return false;
            QTest::mouseClick(D->BtnVarNew, Qt::LeftButton);
            D->CBVarType->setCurrentIndex(D->CBVarType->findData(int32_t(vtAbfrageText)));
            QTest::keyClicks(D->EdtName, Name);
            QTest::keyClicks(D->FraAbfrage->EdtAbfragetext, QStringLiteral("Losnummer?"));
            D->FraAbfrage->MEAbfrTextAnzeige->SetText(QStringLiteral("MUSTER"));
            Grab(D, QStringLiteral("variablen-abfrage"));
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

    // Answers the print's prompt with Antwort; Gefragt counts the questions.
    TModalSteps::TStep Antworten(const QString& Antwort)
    {
        return [this, Antwort](QWidget* M) {
            auto* D = dynamic_cast<TDlgAbfrage*>(M);
            if (!D || !QTest::qWaitForWindowExposed(M))
                return false;
            ++Gefragt;
            EXPECT_EQ(D->FrameCount(), 1);
            if (auto* F = D->FrameCount() == 1 ? dynamic_cast<TFraAbfrageText*>(D->Frame(0)) : nullptr)
                F->EdtText->SetText(Antwort);
            Grab(D, QStringLiteral("abfrage-druck"));
            ClickLater(D->BtnWeiter);
            return true;
        };
    }

    int32_t Gefragt = 0;
};

} // namespace

TEST_F(AbfrageVarMainFixture, ThePromptsAnswerIsPrintedOnTheLabels)
{
    const QString Docs = Root + "home/Dokumente";
    auto Printers = [&] { return std::make_unique<TSystemPrinters>(nullptr, Docs); };
    WriteOptions(false, false);
    Start({}, 0, Printers());
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    ASSERT_TRUE(MakePrompt(QStringLiteral("Los")));
    auto* Los = dynamic_cast<TVarAbfrageText*>(VarListe().Find(QStringLiteral("Los")));
    ASSERT_NE(Los, nullptr);
    EXPECT_EQ(Los->AbfrageText(), "Losnummer?");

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
    const std::vector<QPoint> Plain = InkMit(QStringLiteral("MUSTER"));
    const std::vector<QPoint> Ink = InkMit(QStringLiteral("{$Los}"));
    ASSERT_GT(Plain.size(), 50u);
    EXPECT_EQ(Ink, Plain);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));

    const QString Datei = LayoutFolder + "Lose.kvl";
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();
    Start({"-file=" + Datei}, 0, Printers());
    ASSERT_TRUE(Main()->FStartOpened);
    const QString Kopie = LayoutFolder + "Kopie.kvl";
    SaveAs(Kopie);
    EXPECT_EQ(FileBytes(Kopie), FileBytes(Datei));

    const QString Pdf = Root + "lose.pdf";
    QImage Seite;
    {
        TModalSteps Frage({Antworten(QStringLiteral("LOS7"))});
        ASSERT_TRUE(PrintToPdf(Pdf, 3));
        EXPECT_TRUE(Frage.Done());
        Seite = Rasterise(Pdf, Root + "lose");
    }
    ASSERT_FALSE(Seite.isNull());
    EXPECT_EQ(Gefragt, 1);
    const TGPRectF Reihe = LabelRect(0);
    Grab(Seite.copy(int(Reihe.X), int(Reihe.Y), int(3 * Reihe.Width + 40), int(2 * Reihe.Height)),
         QStringLiteral("abfrage-etiketten"));

    // Labels 1 to 3 against the same field holding the answer plainly; the fourth stays empty.
    auto* Text = dynamic_cast<TFeldTextBasis*>(GetFelder()->GetItems(0));
    ASSERT_NE(Text, nullptr);
    Text->SetText(QStringLiteral("LOS7"));
    Text->Invalidate();
    const QString Fest = Root + "fest";
    QImage Bild;
    {
        TModalSteps Frage({Antworten(QStringLiteral("LOS7"))});
        ASSERT_TRUE(PrintToPdf(Fest + ".pdf"));
        Bild = Rasterise(Fest + ".pdf", Fest);
    }
    ASSERT_FALSE(Bild.isNull());
    EXPECT_GT(DrawnFieldSupport::InkColumns(Bild, LabelRect(0)), 20);
    for (int32_t K = 0; K < 3; ++K)
        EXPECT_LT(Unterschied(Seite, LabelRect(K), Bild, LabelRect(0)), 40) << K;
    EXPECT_EQ(DrawnFieldSupport::InkColumns(Seite, LabelRect(3)), 0);
}

} // namespace AbfrageVarMainTest
