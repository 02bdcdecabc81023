// Fields too small for their content in the main window: the hazard label, the nutrition table,
// the nutrition icons and the table say what they lack and the size they need, inside their
// rectangles on the canvas and in print, and in their tooltip and the status line where the
// notice is shortened; a field placed by a click takes the size its content needs.
#include "DrawnFieldSupport.h"

#include "document/EditHelper.h"
#include "document/QorDocument.h"
#include "graphics/GdiPStuff_Engine.h"
#include "foundation/ProgGlobals.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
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
        if (auto* N = dynamic_cast<TFeldNWKTabelle*>(Feld))
            return N->ContentSize();
        return {};
    }

    // The red pixels of Image inside the rectangle, in pixels.
    static int32_t RedIn(const QImage& Image, const QRect& R)
    {
        int32_t Rot = 0;
        for (int PY = std::max(0, R.top()); PY <= std::min(Image.height() - 1, R.bottom()); ++PY)
            for (int PX = std::max(0, R.left()); PX <= std::min(Image.width() - 1, R.right()); ++PX)
                Rot += NoticeRed(Image.pixel(PX, PY)) ? 1 : 0;
        return Rot;
    }

    // The pixels that differ between A and B outside every rectangle of Inside.
    static int32_t DifferOutside(const QImage& A, const QImage& B, const std::vector<QRect>& Inside)
    {
        if (A.size() != B.size())
            return -1;
        int32_t N = 0;
        for (int Y = 0; Y < A.height(); ++Y)
            for (int X = 0; X < A.width(); ++X)
                if (A.pixel(X, Y) != B.pixel(X, Y) &&
                    std::none_of(Inside.begin(), Inside.end(), [&](const QRect& R) { return R.contains(X, Y); }))
                    ++N;
        return N;
    }

    // The field's canvas rectangle, a pixel wider on each side for the edge's antialiasing.
    QRect OnCanvas(const TFeldBasis* Feld) const
    {
        const int32_t X = int32_t(Feld->PosX()), Y = int32_t(Feld->PosY());
        return QRect(Pixel(X, Y), Pixel(X + int32_t(Feld->Width()), Y + int32_t(Feld->Height())))
            .adjusted(-1, -1, 1, 1);
    }

    // The same on a page rasterised at a pixel per tenth of a millimetre, with a little room for
    // the rasteriser's rounding.
    static QRect OnPage(const TFeldBasis* Feld)
    {
        return QRect(int(Feld->PosX()), int(Feld->PosY()), int(Feld->Width()), int(Feld->Height())).adjusted(-2, -2, 2, 2);
    }

    QImage Shown()
    {
        Canvas()->update();
        QApplication::processEvents();
        return Canvas()->grab().toImage();
    }

    QImage Printed(const QString& Name)
    {
        const QString Pdf = Root + Name + ".pdf";
        if (!PrintToPdf(Pdf))
            return {};
        return Rasterise(Pdf, Root + Name, false).convertToFormat(QImage::Format_RGB32);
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

    // the notice lies in the field, nothing of it around
    const QImage Bild = Shown();
    for (TFeldBasis* Feld : std::initializer_list<TFeldBasis*>{Gefahr, Tonne, Tabelle}) {
        const TGPSizeF Need = NeedOf(Feld);
        EXPECT_TRUE(Need.Width > Feld->Width() || Need.Height > Feld->Height()) << Feld->FeldName().toStdString();
        EXPECT_GT(RedIn(Bild, OnCanvas(Feld)), 50) << Feld->FeldName().toStdString();
        EXPECT_EQ(RedAround(Feld), 0) << Feld->FeldName().toStdString();
    }
    Grab(Canvas(), QStringLiteral("kleine-felder"));

    // what is lost and the size needed, in print or, where the print shortens it, in the tooltip
    const QString Text = PrintedText(QStringLiteral("klein"));
    const auto MM = [](float V) { return QString::number(std::ceil(V) / 10, 'f', 1).replace('.', ','); };
    const std::pair<TFeldBasis*, const char*> Lost[] = {{Gefahr, "Piktogramme und Texte unlesbar"},
                                                         {Tonne, "Symbole und Texte abgeschnitten"},
                                                         {Tabelle, "Spalten und Zeilen abgeschnitten"}};
    for (const auto& [Feld, Was] : Lost) {
        const TGPSizeF Need = NeedOf(Feld);
        const QString Ganz = QStringLiteral("Feld zu klein: %1. Mind. Größe: %2 × %3 mm")
                                 .arg(QString::fromUtf8(Was), MM(Need.Width), MM(Need.Height));
        if (Feld->ShortenedNotice().isEmpty()) {
            EXPECT_TRUE(Text.contains(QString::fromUtf8(Was))) << Was << " in " << Text.toStdString();
            EXPECT_TRUE(Text.contains(QStringLiteral("Mind. Größe: %1 × %2 mm").arg(MM(Need.Width), MM(Need.Height))))
                << Text.toStdString();
        } else {
            EXPECT_EQ(Feld->ShortenedNotice(), Ganz);
            EXPECT_FALSE(Text.contains(QString::fromUtf8(Was))) << Was << " in " << Text.toStdString();
        }
    }

    // given that size, each shows its content
    for (TFeldBasis* Feld : std::initializer_list<TFeldBasis*>{Gefahr, Tonne, Tabelle}) {
        const TGPSizeF N = NeedOf(Feld);
        Feld->SetWidth(std::max(Feld->Width(), N.Width));
        Feld->SetHeight(std::max(Feld->Height(), N.Height));
    }
    Main()->LWPreview->LayoutUpdate();
    const QImage Gross = Shown();
    for (TFeldBasis* Feld : std::initializer_list<TFeldBasis*>{Gefahr, Tonne, Tabelle}) {
        EXPECT_EQ(RedAround(Feld), 0) << Feld->FeldName().toStdString();
        EXPECT_EQ(Feld->ShortenedNotice(), QString()) << Feld->FeldName().toStdString();
    }
    EXPECT_EQ(RedIn(Gross, OnCanvas(Tabelle)), 0);
    TQorDocument::Current().SetGeaendert(false);
}

TEST_F(SmallFieldsFixture, FourKindsAt10By7KeepTheirNoticesInsideAndTellTheRestInTheTooltip)
{
    StartOnSheet();
    const QImage Leer = Shown();
    const QImage LeerGedruckt = Printed(QStringLiteral("leer"));
    ASSERT_FALSE(LeerGedruckt.isNull());

    QStringList Opened;
    DrawnFieldSupport::TConfirmDialogs Confirm(Opened);
    std::vector<TFeldBasis*> Felder;
    const auto Neu = [&](QAction* Tool, int32_t X) {
        TFeldBasis* Feld = Create(Tool, [&] { Drag(X, 300, X + 100, 370); });
        if (Feld) {
            Feld->SetWidth(100);
            Feld->SetHeight(70);
            Felder.push_back(Feld);
        }
        return Feld;
    };
    auto* Gefahr = dynamic_cast<TFeldCLP_GHS*>(Neu(Main()->AcFelderCLPGHS, 200));
    ASSERT_NE(Gefahr, nullptr);
    Gefahr->FSignalwort = cgs_Gefahr;
    Gefahr->SelectSymbol(GHSSymbole->FindSymbol(2));
    ASSERT_NE(dynamic_cast<TFeldNWKTabelle*>(Neu(Main()->AcFelderNWKTabelle, 320)), nullptr);
    ASSERT_NE(dynamic_cast<TFeldNWKTonne*>(Neu(Main()->AcFelderNWKTonnen, 440)), nullptr);
    auto* Tabelle = dynamic_cast<TQor_FeldTabelle*>(Neu(Main()->AcFelderTabelle, 560));
    ASSERT_NE(Tabelle, nullptr);
    Tabelle->AddSpalte();
    Tabelle->AddSpalte();
    Tabelle->SetAnzZeilen(3);
    for (int32_t C = 0; C < 3; ++C)
        for (int32_t R = 0; R < 3; ++R)
            Tabelle->SetZelle(C, R, QStringLiteral("Wert %1").arg(R * 3 + C));
    EXPECT_EQ(Opened, (QStringList{"DlgFeldCLP_GHS", "DlgFeldNWKTabelle", "DlgFeldNWKTonne", "DlgFeldTabelle"}));
    // nothing selected: the marks would lie around the field
    Click(Pixel(1500, 1200));
    ASSERT_EQ(Main()->EditHelper()->GetAktFeld(), nullptr);
    Main()->LWPreview->LayoutUpdate();

    // on the canvas: each notice in its rectangle, every pixel outside as on the empty label
    const QImage Bild = Shown();
    Grab(Bild, QStringLiteral("vier-kleine-felder"));
    std::vector<QRect> Rechtecke;
    for (TFeldBasis* Feld : Felder) {
        EXPECT_GT(RedIn(Bild, OnCanvas(Feld)), 30) << Feld->FeldName().toStdString();
        Rechtecke.push_back(OnCanvas(Feld));
    }
    EXPECT_EQ(DifferOutside(Leer, Bild, Rechtecke), 0);

    // in print the same
    const QImage Gedruckt = Printed(QStringLiteral("vier"));
    ASSERT_FALSE(Gedruckt.isNull());
    Grab(Gedruckt.copy(0, 0, 800, 500), QStringLiteral("vier-kleine-felder-gedruckt"));
    std::vector<QRect> AufSeite;
    for (TFeldBasis* Feld : Felder) {
        EXPECT_GT(RedIn(Gedruckt, OnPage(Feld)), 100) << Feld->FeldName().toStdString();
        AufSeite.push_back(OnPage(Feld));
    }
    EXPECT_EQ(DifferOutside(LeerGedruckt, Gedruckt, AufSeite), 0);

    // too small for the whole text: the tooltip and the status line of the selected field give it
    for (TFeldBasis* Feld : Felder) {
        SCOPED_TRACE(Feld->FeldName().toStdString());
        const QString Ganz = Feld->ShortenedNotice();
        ASSERT_TRUE(Ganz.startsWith(QStringLiteral("Feld zu klein: "))) << Ganz.toStdString();
        const TGPSizeF Need = NeedOf(Feld);
        const QString Size = TooSmallHint(QString(), Need.Width, Need.Height).section(QStringLiteral(". "), -1);
        EXPECT_TRUE(Ganz.endsWith(Size)) << Ganz.toStdString() << " / " << Size.toStdString();
        const QPoint Mitte = Pixel(int32_t(Feld->PosX() + 50), int32_t(Feld->PosY() + 35));
        Mouse(QEvent::MouseMove, Mitte, Qt::NoButton);
        EXPECT_EQ(Canvas()->toolTip(), Ganz);
        Click(Mitte);
        ASSERT_EQ(Main()->EditHelper()->GetAktFeld(), Feld);
        EXPECT_TRUE(HintLineText.endsWith(Ganz)) << HintLineText.toStdString();
    }
    Mouse(QEvent::MouseMove, Pixel(1500, 1200), Qt::NoButton);
    EXPECT_EQ(Canvas()->toolTip(), QString()) << "no field under the pointer";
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
