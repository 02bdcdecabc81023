// Nutrition icons in the main window: drawn with the canvas over the layout's master data, seen,
// selected, saved, reopened with the same bytes and printed.
#include "DrawnFieldSupport.h"
#include "ImageDifference.h"

#include "document/DesignState.h"
#include "document/EditHelper.h"
#include "document/QorLayout.h"
#include "foundation/widgets/CustomInput.h"
#include "graphics/GdiPStuff_Engine.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "nutrition/ui/Qor_NWK_InfoFrm.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/print/SystemPrinters.h"
#include "printing/QorPainter.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QTableWidget>

namespace NWKTonneMainTest {

namespace {

using DrawnFieldSupport::ClickLater;
using DrawnFieldSupport::TModalSteps;

bool SheetA4Halves(const TEtikettenBlatt& B)
{
    return B.FEtikett1->FSpalten == 1 && B.FEtikett1->FReihen == 2 && B.FEtikett1->FBreite == 2100;
}

// the default icon fill runs from cornsilk to sandy brown
bool IsIconFill(QRgb C)
{
    return qRed(C) > 230 && qGreen(C) > 150 && qBlue(C) > 80 && qBlue(C) < 225 && qRed(C) - qBlue(C) > 25;
}

class NWKTonneFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    std::vector<TFeldNWKTonne*> Tonnen() const { return FieldsOf<TFeldNWKTonne>(); }

    // "Verwaltung" -> "Nährwertkennzeichnung ...": the editor takes the amounts per 100 g and the
    // portion and is confirmed.
    static std::deque<TModalSteps::TStep> EditorSteps(std::vector<std::pair<TNWKAngabenArt, QString>> Mengen,
                                                      const QString& Portion)
    {
        return {[Mengen, Portion](QWidget* M) {
            auto* F = dynamic_cast<TFrmNWK_Info*>(M);
            if (!F || !QTest::qWaitForWindowExposed(M))
                return false;
            const auto Type = [](TFloatInput* Input, const QString& Text) {
                Input->SetFocus();
                Input->SelectAll();
                QTest::keyClicks(Input->Edit(), Text);
            };
            for (const auto& [Art, Menge] : Mengen) {
                for (int R = 0; R < F->SGAngaben->rowCount(); ++R)
                    if (GridAngabe(F->SGAngaben, R)->AngabenArt() == Art)
                        F->SGAngaben->setCurrentCell(R, 0);
                EXPECT_EQ(F->Angabe()->AngabenArt(), Art);
                Type(F->FIMenge100, Menge);
            }
            if (!Portion.isEmpty())
                Type(F->FIPortion, Portion);
            Grab(F, "nwk-editor");
            ClickLater(F->BtnUebernehmen);
            return true;
        }};
    }

    void EnterMasterData()
    {
        ASSERT_TRUE(Main()->MIVerwaltung->actions().contains(Main()->MIVerwNWKInfos));
        ASSERT_TRUE(Main()->MIVerwNWKInfos->isVisible());
        EXPECT_EQ(Main()->MIVerwNWKInfos->text(), QStringLiteral("Nährwertkennzeichnung ..."));
        TModalSteps Editor(EditorSteps({{nwkEnergie, "1500"},
                                        {nwkFett, "12"},
                                        {nwkFettGesFS, "3"},
                                        {nwkZucker, "20"},
                                        {nwkSalz, "1,2"}},
                                       "30"));
        LayoutGeaendert = false;
        Main()->MIVerwNWKInfos->trigger();
        EXPECT_TRUE(Editor.Done());
        EXPECT_TRUE(LayoutGeaendert);
        EXPECT_EQ(NWKInfos->AngabenListe().FindArt(nwkSalz)->Menge100(), 1.2);
        EXPECT_EQ(NWKInfos->Portion(), 30);
    }

    // Label K of the open layout painted as a print run paints it, one pixel per tenth of a millimetre.
    QImage PaintedLabel(int32_t K, const TGPRectF& Rect) const
    {
        const TEtikettenBlatt& Blatt = *GetLayout()->FEtikettenBlatt;
        TGPBitmap Bitmap(int(Rect.Width), int(Rect.Height), PixelFormat32bppARGB);
        Bitmap.SetResolution(254, 254);
        {
            TMyGraphics G(&Bitmap);
            G.SetPageUnit(UnitMillimeter);
            G.FFaktor = 0.1f;
            G.SetPageScale(0.1f);
            G.Clear(0xFFFFFFFF);
            G.TranslateTransform(-Rect.X, -Rect.Y);
            IsPrinting = true;
            TQorPainter Maler(nullptr);
            Maler.DrawEtikett(&G, GetLayout()->GetLayoutEtikett1(), Blatt.FEtikettenTyp, *Blatt.FEtikett1,
                              K % Blatt.FEtikett1->FSpalten + 1, K / Blatt.FEtikett1->FSpalten + 1,
                              Blatt.Etikett1Bereich(false), Rect);
            IsPrinting = false;
        }
        return gdip::ImagePixels(Bitmap).convertToFormat(QImage::Format_ARGB32);
    }
};

} // namespace

TEST_F(NWKTonneFixture, DrawnIconsShowSelectSaveReopenAndPrint)
{
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(SheetA4Halves, 100), nullptr);
    ASSERT_TRUE(Main()->AcFelderNWKTonnen->isVisible());
    EXPECT_EQ(Main()->AcFelderNWKTonnen->text(), QStringLiteral("Neue NWK-&Tönnchen"));
    EnterMasterData();
    Main()->AcFelderNWKTonnen->trigger();
    Drag(100, 100, 900, 700);
    auto* Feld = dynamic_cast<TFeldNWKTonne*>(EditHelper->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    EXPECT_EQ(Feld->TönDarstArt(), tdaEnergie2);
    const std::vector<QPoint> Ink = InkOf(Feld);
    ASSERT_GT(Ink.size(), 500u);
    EXPECT_GT(InkOf(Feld, IsIconFill).size(), 300u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
    Grab(Canvas(), "nwk-tonnen");

    const QString Datei = LayoutFolder + "Toennchen.kvl";
    SaveAs(Datei);
    const QByteArray Vorher = FieldSection();
    Stop();
    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_TRUE(Main()->FStartOpened);
    ASSERT_EQ(Tonnen().size(), 1u);
    EXPECT_EQ(FieldSection(), Vorher);
    Feld = Tonnen().front();
    EXPECT_EQ(NWKInfos->AngabenListe().FindArt(nwkSalz)->Menge100(), 1.2);

    const QString Pdf = Root + "tonnen.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "tonnen", false).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(Seite.isNull());
    Grab(Seite, "nwk-tonnen-druck");
    // the icons stand where the field lies in the first label: its upper left quarter
    int64_t Links = 0, Rechts = 0;
    for (int Y = 0; Y < Seite.height() / 2; ++Y)
        for (int X = 0; X < Seite.width(); ++X)
            (X < Seite.width() / 2 ? Links : Rechts) += IsIconFill(Seite.pixel(X, Y));
    EXPECT_GT(Links, 1000);
    EXPECT_EQ(Rechts, 0);

    // the printed label equals the label painted into an image: its ink within a pixel, its colours
    // apart from a few edge pixels
    const TGPRectF Rect = LabelRect(0);
    const QImage Gemalt = PaintedLabel(0, Rect);
    const QImage Gedruckt = Seite.copy(QRect(int(Rect.X), int(Rect.Y), Gemalt.width(), Gemalt.height()));
    Grab(Gemalt, "nwk-tonnen-gemalt");
    const TInkComparison Tinte = CompareInk(Gedruckt, Gemalt);
    EXPECT_GT(Tinte.Ink, 2000);
    EXPECT_LE(Tinte.Astray, Tinte.Ink / 100);
    int64_t Anders = 0, Fuellung = 0;
    for (int Y = 0; Y < Gemalt.height(); ++Y)
        for (int X = 0; X < Gemalt.width(); ++X) {
            const QRgb A = Gedruckt.pixel(X, Y), B = Gemalt.pixel(X, Y);
            Anders += std::max({std::abs(qRed(A) - qRed(B)), std::abs(qGreen(A) - qGreen(B)),
                                std::abs(qBlue(A) - qBlue(B))}) > 64;
            Fuellung += IsIconFill(B);
        }
    EXPECT_GT(Fuellung, 1000);
    EXPECT_LT(Anders, (Gemalt.width() + Gemalt.height()) * 4) << Anders;
}

TEST_F(NWKTonneFixture, ANewFieldWithoutValuesAsksForThemFirst)
{
    WriteOptions(false, false);
    Start({}, 0);
    ASSERT_NE(ShowSheet(SheetA4Halves, 100), nullptr);
    ASSERT_EQ(NWKInfos->AngEnergie()->Menge100(), 0);
    // "Nein": the field is drawn without the editor
    QStringList Gefragt;
    Main()->SetDialogHook([&](const QString& Name, const QStringList&) {
        Gefragt << Name;
        return 1;
    });
    Main()->AcFelderNWKTonnen->trigger();
    Drag(100, 100, 900, 700);
    EXPECT_EQ(Gefragt, QStringList{"DlgNWKOhneWerte"});
    EXPECT_EQ(TFrmNWK_Info::Instance(), nullptr);
    ASSERT_EQ(Tonnen().size(), 1u);
    EXPECT_FALSE(Tonnen().front()->IstNeu());
    // a confirmed editor shows its values in the fields already drawn
    const std::vector<QPoint> Vorher = InkOf(Tonnen().front());
    TModalSteps Neu(EditorSteps({{nwkEnergie, "1500"}}, {}));
    Main()->MIVerwNWKInfos->trigger();
    EXPECT_TRUE(Neu.Done());
    EXPECT_NE(InkOf(Tonnen().front()), Vorher);
    // with values the next field is drawn without the question
    Gefragt.clear();
    Main()->AcFelderNWKTonnen->trigger();
    Drag(1100, 100, 1900, 700);
    EXPECT_EQ(Tonnen().size(), 2u);
    EXPECT_TRUE(Gefragt.isEmpty());
    LayoutGeaendert = false;
}

} // namespace NWKTonneMainTest
