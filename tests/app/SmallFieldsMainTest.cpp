// Fields too small for their content in the main window: the hazard label, the nutrition icons
// and the table say what they lack and the size they need, on the canvas and in print; a field
// placed by a click takes the size its content needs.
#include "DrawnFieldSupport.h"

#include "document/EditHelper.h"
#include "document/QorDocument.h"
#include "graphics/GdiPStuff_Engine.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/print/SystemPrinters.h"
#include "tables/Qor_CLP_GHS_Symbole.h"
#include "tables/Qor_FeldCLP_GHS.h"
#include "tables/Qor_FeldTabelle.h"

#include <QtCore/QProcess>

namespace SmallFieldsMainTest {

namespace {

bool SheetA4Halves(const TEtikettenBlatt& B)
{
    return B.FEtikett1->FSpalten == 1 && B.FEtikett1->FReihen == 2 && B.FEtikett1->FBreite == 2100;
}

bool NoticeRed(QRgb C)
{
    return qRed(C) > 200 && qGreen(C) < 70 && qBlue(C) < 70;
}

class SmallFieldsFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    void StartOnSheet()
    {
        WriteOptions(false, false);
        Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
        ASSERT_NE(ShowSheet(SheetA4Halves, 100), nullptr);
        Main()->resize(1800, 1100);
        QApplication::processEvents();
        if (Main()->AcGitterEinfangen->isChecked())
            Main()->AcGitterEinfangen->trigger();
        // a nutrition field over master data without values is drawn without their editor
        Main()->SetDialogHook([](const QString&, const QStringList&) { return 1; });
    }

    // The red canvas pixels in the ring 0.4 to 1.6 mm around the field, where only the notice's
    // frame lies.
    int32_t RedAround(const TFeldBasis* Feld)
    {
        Canvas()->update();
        QApplication::processEvents();
        const QImage Shown = Canvas()->grab().toImage();
        const int32_t X = int32_t(Feld->PosX()), Y = int32_t(Feld->PosY());
        const int32_t W = int32_t(Feld->Width()), H = int32_t(Feld->Height());
        const QRect Aussen(Pixel(X - 16, Y - 16), Pixel(X + W + 16, Y + H + 16));
        const QRect Innen(Pixel(X - 4, Y - 4), Pixel(X + W + 4, Y + H + 4));
        int32_t Rot = 0;
        for (int PY = Aussen.top(); PY <= Aussen.bottom(); ++PY)
            for (int PX = Aussen.left(); PX <= Aussen.right(); ++PX)
                if (Shown.rect().contains(PX, PY) && !Innen.contains(PX, PY) && NoticeRed(Shown.pixel(PX, PY)))
                    ++Rot;
        return Rot;
    }

    QString PrintedText(const QString& Name)
    {
        const QString Pdf = Root + Name + ".pdf";
        if (!PrintToPdf(Pdf))
            return QStringLiteral("<not printed>");
        QProcess Text;
        Text.start(QStringLiteral("pdftotext"), {Pdf, QStringLiteral("-")});
        if (!Text.waitForFinished(30000))
            return QStringLiteral("<no text>");
        return QString::fromUtf8(Text.readAllStandardOutput()).simplified();
    }

    TFeldBasis* Create(QAction* Tool, const std::function<void()>& Gesture)
    {
        Tool->trigger();
        Gesture();
        return Main()->EditHelper()->GetAktFeld();
    }

    static TGPSizeF NeedOf(TFeldBasis* Feld)
    {
        TGPBitmap Scratch(1, 1, PixelFormat32bppARGB);
        TMyGraphics G(&Scratch);
        G.SetPageUnit(UnitMillimeter);
        G.SetPageScale(0.1f);
        G.FFaktor = 0.1f;
        if (auto* L = dynamic_cast<TFeldCLP_GHS*>(Feld))
            return L->ContentSize(&G);
        if (auto* T = dynamic_cast<TFeldTabelle*>(Feld))
            return T->ContentSize(&G);
        if (auto* N = dynamic_cast<TFeldNWKTonne*>(Feld))
            return N->ContentSize();
        return {};
    }
};

} // namespace

TEST_F(SmallFieldsFixture, TooSmallFieldsSayWhatTheyLackOnTheCanvasAndInPrint)
{
    StartOnSheet();
    QStringList Opened;
    DrawnFieldSupport::TConfirmDialogs Confirm(Opened);
    // a 10 mm hazard label with its signal word and a pictogram
    auto* Gefahr = dynamic_cast<TFeldCLP_GHS*>(Create(Main()->AcFelderCLPGHS, [this] { Drag(100, 100, 200, 200); }));
    ASSERT_NE(Gefahr, nullptr);
    Gefahr->FSignalwort = cgs_Gefahr;
    Gefahr->SelectSymbol(GHSSymbole->FindSymbol(2));
    // nutrition icons sized down to 14 x 7 mm
    auto* Tonne = dynamic_cast<TFeldNWKTonne*>(Create(Main()->AcFelderNWKTonnen, [this] { Drag(700, 100, 840, 170); }));
    ASSERT_NE(Tonne, nullptr);
    Tonne->SetWidth(140);
    Tonne->SetHeight(70);
    // a table of three columns and three rows in 8 x 4 mm
    auto* Tabelle = dynamic_cast<TQor_FeldTabelle*>(Create(Main()->AcFelderTabelle, [this] { Drag(1300, 100, 1380, 140); }));
    ASSERT_NE(Tabelle, nullptr);
    Tabelle->AddSpalte();
    Tabelle->AddSpalte();
    Tabelle->SetAnzZeilen(3);
    for (int32_t C = 0; C < 3; ++C) {
        Tabelle->GetSpalte(C)->SetTitel(QStringLiteral("Spalte %1").arg(C + 1));
        for (int32_t R = 0; R < 3; ++R)
            Tabelle->SetZelle(C, R, QStringLiteral("Wert %1").arg(R * 3 + C));
    }
    EXPECT_EQ(Opened, (QStringList{"DlgFeldCLP_GHS", "DlgFeldNWKTonne", "DlgFeldTabelle"}));
    EXPECT_NEAR(Gefahr->Width(), 100, 5);
    EXPECT_NEAR(Tabelle->Height(), 40, 5);
    Main()->LWPreview->LayoutUpdate();

    for (TFeldBasis* Feld : std::initializer_list<TFeldBasis*>{Gefahr, Tonne, Tabelle}) {
        const TGPSizeF Need = NeedOf(Feld);
        EXPECT_TRUE(Need.Width > Feld->Width() || Need.Height > Feld->Height()) << Feld->FeldName().toStdString();
        EXPECT_GT(RedAround(Feld), 50) << Feld->FeldName().toStdString();
    }
    Grab(Canvas(), QStringLiteral("kleine-felder"));

    const QString Text = PrintedText(QStringLiteral("klein"));
    EXPECT_EQ(Text.count(QStringLiteral("Feld zu klein")), 3) << Text.toStdString();
    for (const char* Was : {"Piktogramme und Texte unlesbar", "Symbole und Texte abgeschnitten",
                            "Spalten und Zeilen abgeschnitten"})
        EXPECT_TRUE(Text.contains(QString::fromUtf8(Was))) << Was << " in " << Text.toStdString();
    // the size named is the size the content needs, in millimetres
    const TGPSizeF Need = NeedOf(Gefahr);
    const auto MM = [](float V) { return QString::number(std::ceil(V) / 10, 'f', 1).replace('.', ','); };
    EXPECT_TRUE(Text.contains(QStringLiteral("Mind. Größe: %1 × %2 mm").arg(MM(Need.Width), MM(Need.Height))))
        << Text.toStdString();

    // given that size, each shows its content
    for (TFeldBasis* Feld : std::initializer_list<TFeldBasis*>{Gefahr, Tonne, Tabelle}) {
        const TGPSizeF N = NeedOf(Feld);
        Feld->SetWidth(std::max(Feld->Width(), N.Width));
        Feld->SetHeight(std::max(Feld->Height(), N.Height));
    }
    Main()->LWPreview->LayoutUpdate();
    for (TFeldBasis* Feld : std::initializer_list<TFeldBasis*>{Gefahr, Tonne, Tabelle})
        EXPECT_EQ(RedAround(Feld), 0) << Feld->FeldName().toStdString();
    TQorDocument::Current().SetGeaendert(false);
}

TEST_F(SmallFieldsFixture, AFieldPlacedByAClickIsReadable)
{
    StartOnSheet();
    QStringList Opened;
    DrawnFieldSupport::TConfirmDialogs Confirm(Opened);
    auto* Gefahr =
        dynamic_cast<TFeldCLP_GHS*>(Create(Main()->AcFelderCLPGHS, [this] { Click(Pixel(100, 100)); }));
    ASSERT_NE(Gefahr, nullptr);
    // not the 50 mm square a click gave before
    EXPECT_LT(Gefahr->Width(), 400);
    // room for the signal word and a pictogram the user gives it next
    Gefahr->FSignalwort = cgs_Gefahr;
    Gefahr->SelectSymbol(GHSSymbole->FindSymbol(2));
    auto* Tonne = dynamic_cast<TFeldNWKTonne*>(Create(Main()->AcFelderNWKTonnen, [this] { Click(Pixel(100, 900)); }));
    ASSERT_NE(Tonne, nullptr);
    auto* Tabelle =
        dynamic_cast<TQor_FeldTabelle*>(Create(Main()->AcFelderTabelle, [this] { Click(Pixel(1300, 100)); }));
    ASSERT_NE(Tabelle, nullptr);
    EXPECT_EQ(Opened, (QStringList{"DlgFeldCLP_GHS", "DlgFeldNWKTonne", "DlgFeldTabelle"}));
    Main()->LWPreview->LayoutUpdate();
    for (TFeldBasis* Feld : std::initializer_list<TFeldBasis*>{Gefahr, Tonne, Tabelle}) {
        const TGPSizeF Need = NeedOf(Feld);
        EXPECT_GE(Feld->Width() + 1, Need.Width) << Feld->FeldName().toStdString();
        EXPECT_GE(Feld->Height() + 1, Need.Height) << Feld->FeldName().toStdString();
        EXPECT_EQ(RedAround(Feld), 0) << Feld->FeldName().toStdString();
    }
    Grab(Canvas(), QStringLiteral("geklickte-felder"));
    const QString Text = PrintedText(QStringLiteral("geklickt"));
    EXPECT_FALSE(Text.contains(QStringLiteral("Feld zu klein"))) << Text.toStdString();
    EXPECT_TRUE(Text.contains(QStringLiteral("Gefahr"))) << Text.toStdString();
    TQorDocument::Current().SetGeaendert(false);
}

} // namespace SmallFieldsMainTest
