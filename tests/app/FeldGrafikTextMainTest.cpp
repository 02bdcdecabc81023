// Picture-text fields in the main window: refused without fonts, drawn with the canvas, seen and
// selected in the design view, saved, reopened, printed, and a missing font replaced.
#include "DrawnFieldSupport.h"
#include "text/GraphicFontSupport.h"

#include "document/EditHelper.h"
#include "document/Felder.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "fields/FeldGrafikText.h"
#include "platform/print/SystemPrinters.h"
#include "text/GraphicFonts.h"
#include "text/TextInfo.h"
#include "text/ui/GraphicFontDlg.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace FeldGrafikTextMainTest {

namespace {

using DrawnFieldSupport::InkColumns;
using DrawnFieldSupport::Sheet3x8;

bool Red(QRgb C)
{
    return qRed(C) > 180 && qGreen(C) < 90 && qBlue(C) < 90;
}
bool Blue(QRgb C)
{
    return qBlue(C) > 180 && qGreen(C) < 90 && qRed(C) < 90;
}

class GrafikTextFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    void TearDown() override
    {
        TDlgGraphicFont::RunModal = FOldRunModal;
        DrawnFieldSupport::TDrawnFieldFixture::TearDown();
    }

    std::vector<TFeldGrafikText*> Texte() const { return FieldsOf<TFeldGrafikText>(); }

    // Fonts in the program's picture-font folder, scanned afresh at their next use.
    void InstallFonts(const QStringList& Names)
    {
        for (const QString& Name : Names) {
            auto Font = GraphicFontSupport::MakeFont(Name == "Probe" ? GraphicFontSupport::RedABlueB()
                                                                     : std::map<int32_t, QRgb>{{0, qRgb(0, 160, 0)},
                                                                                               {1, qRgb(0, 160, 0)}});
            GraphicFontSupport::WriteFontFile(GraphicFontsFolder(), Name, *Font);
        }
        ResetGraphicFonts();
    }

    int (*FOldRunModal)(TDlgGraphicFont*) = TDlgGraphicFont::RunModal;
};

TEST_F(GrafikTextFixture, APictureTextIsDrawnSeenSelectedSavedReopenedAndPrinted)
{
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    ASSERT_TRUE(Main()->AcFelderGrafikText->isVisible());
    EXPECT_EQ(Main()->AcFelderGrafikText->text(), QStringLiteral("Neuer Grafiktext"));

    // without any font the command explains itself and draws nothing
    Main()->AcFelderGrafikText->trigger();
    EXPECT_EQ(MainDialogs, QStringList{"DlgNoGraphicFont"});
    EXPECT_FALSE(Main()->AcFelderGrafikText->isChecked());
    MainDialogs.clear();

    InstallFonts({"Probe", "Zweite"});
    Main()->AcFelderGrafikText->trigger();
    EXPECT_TRUE(Main()->AcFelderGrafikText->isChecked());
    Drag(50, 50, 650, 330);
    auto* Feld = dynamic_cast<TFeldGrafikText*>(EditHelper->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    ASSERT_NE(Feld->GraphicFont(), nullptr);
    EXPECT_EQ(Feld->GraphicFont()->Filename(), "Probe");
    EXPECT_FLOAT_EQ(Feld->FontSize(), 200);
    Feld->SetText(QStringLiteral("AB"));
    Feld->Invalidate();
    const std::vector<QPoint> Ink = InkOf(Feld, Red);
    ASSERT_GT(Ink.size(), 300u);
    EXPECT_GT(InkOf(Feld, Blue).size(), 300u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));

    const QString Datei = LayoutFolder + "Grafiktext.kvl";
    const QByteArray Abschnitt = FieldSection();
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();

    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    ASSERT_EQ(Texte().size(), 1u);
    TFeldGrafikText* Wieder = Texte().front();
    EXPECT_EQ(Wieder->Text(), "AB");
    EXPECT_EQ(FieldSection(), Abschnitt);
    Main()->SetAktBereich(GetLayout()->GetLayoutEtikett1());
    const std::vector<QPoint> Wiederink = InkOf(Wieder, Blue);
    ASSERT_GT(Wiederink.size(), 300u);
    EXPECT_TRUE(ClickOnInkSelects(Wieder, Wiederink));
    const QString Pdf = Root + "grafiktext.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "grafiktext", false);
    ASSERT_FALSE(Seite.isNull());
    EXPECT_GT(InkColumns(Seite, LabelRect(0), Red), 100);
    EXPECT_GT(InkColumns(Seite, LabelRect(0), Blue), 100);
    EXPECT_EQ(InkColumns(Seite, LabelRect(1), Red), 0);
}

TEST_F(GrafikTextFixture, ALayoutNamingAMissingFontAsksOncePerFieldAndTakesTheChoice)
{
    WriteOptions(false, false);
    Start({});
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    InstallFonts({"Probe", "Dritte", "Zweite"});
    TLayoutBereich* Bereich = GetLayout()->GetLayoutEtikett1();
    for (const float Y : {20.f, 200.f}) {
        auto* F = new TFeldGrafikText(Bereich, nullptr, Bereich->PaintRect().X + 20, Bereich->PaintRect().Y + Y);
        F->SetWidth(500);
        F->SetHeight(150);
        F->SetFontSize(100);
        F->SetText(Y < 100 ? "AB" : "BA");
        ASSERT_EQ(F->GraphicFont()->Filename(), "Dritte");
        F->SetGraphicFont(GraphicsFontsPool().FindFont("Probe"));
        dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer()->AddFeld(F);
    }
    const QString Datei = LayoutFolder + "Fehlt.kvl";
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();

    ASSERT_TRUE(QFile::remove(GraphicFontsFolder() + "Probe.wux"));
    static QStringList Gefragt;
    Gefragt.clear();
    TDlgGraphicFont::RunModal = [](TDlgGraphicFont* D) {
        Gefragt << D->FLSchrift->text() + "|" + D->TBText->text() + "|" + QString::number(D->CBSchrift->count());
        D->CBSchrift->setCurrentIndex(1);
        // closed by the window's box, not by "OK"
        return 0;
    };
    Start({"-file=" + Datei});
    ASSERT_TRUE(Main()->FStartOpened);
    const QString Frage = "Die Grafikschrift \"Probe\" konnte auf diesem Rechner nicht gefunden werden!|";
    EXPECT_EQ(Gefragt, QStringList({Frage + "AB|2", Frage + "BA|2"}));
    ASSERT_EQ(Texte().size(), 2u);
    for (TFeldGrafikText* F : Texte()) {
        ASSERT_NE(F->GraphicFont(), nullptr);
        EXPECT_EQ(F->GraphicFont()->Filename(), "Zweite");
    }
}

// With QOR_GRAFIKTEXT_PAGE naming a folder: a text along a curve, turned and dancing, with the
// design view and the printed page saved there as pictures.
TEST_F(GrafikTextFixture, APictureTextAlongACurveForLookingAt)
{
    const QString Ziel = QString::fromLocal8Bit(qgetenv("QOR_GRAFIKTEXT_PAGE"));
    if (Ziel.isEmpty())
        GTEST_SKIP() << "set QOR_GRAFIKTEXT_PAGE to a folder";
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    auto Font = GraphicFontSupport::LetterFont();
    GraphicFontSupport::WriteFontFile(GraphicFontsFolder(), "Buchstaben", *Font);
    GraphicFontSupport::WriteFontFile(Ziel, "Buchstaben", *Font);
    ResetGraphicFonts();
    TLayoutBereich* Bereich = GetLayout()->GetLayoutEtikett1();
    Main()->SetAktBereich(Bereich);
    auto* F = new TFeldGrafikText(Bereich, nullptr, Bereich->PaintRect().X + 40, Bereich->PaintRect().Y + 40);
    F->SetWidth(620);
    F->SetHeight(290);
    F->SetFontSize(70);
    F->SetText("Frische Kräuter");
    F->TextInfo()->SetTextRichtung(trGeschwungen);
    F->SetCharOffset(true);
    F->SetCharOffsets({{0, 6}, {0, -6}});
    F->SetCharRotate(true);
    F->SetFldAngle(12);
    dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer()->AddFeld(F);
    Main()->resize(1400, 1000);
    Main()->MIZoomClick(400);
    Main()->LWPreview->LayoutUpdate();
    QApplication::processEvents();
    ASSERT_TRUE(Canvas()->grab().toImage().save(Ziel + "/grafiktext-ansicht.png"));
    SaveAs(Ziel + "/grafiktext.kvl");
    ASSERT_TRUE(PrintToPdf(Ziel + "/grafiktext.pdf"));
    ASSERT_FALSE(Rasterise(Ziel + "/grafiktext.pdf", Ziel + "/grafiktext-druck", false).isNull());
}

} // namespace

} // namespace FeldGrafikTextMainTest
