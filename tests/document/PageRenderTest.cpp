// A designed page painted offscreen as the design view paints it: two regions with bleed and
// margins, three layers of area fields, and the selection marks on their overlay.

#include "DocumentSupport.h"
#include "DocumentTestSupport.h"
#include "document/FeldFlaeche.h"
#include "document/Layer.h"
#include "document/LayoutBasis.h"

#include "fields/FeldSchatten.h"
#include "fills/Fuellungen.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/MarkCanvas.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include "TestPictures.h"

namespace PageRenderTest {

namespace {

constexpr int32_t kWidth = 1240;
constexpr int32_t kHeight = 440;
constexpr ARGB kGround = 0xFFF0F0F0;  // the work space behind the regions
constexpr ARGB kFill1 = 0xFFFFF2B0;   // region 1's background
constexpr ARGB kGreen = 0xFF00A000;   // back layer, under the blue and the red one
constexpr ARGB kBlue = 0xFF2040C0;    // back layer, over the green one, shadowed
constexpr ARGB kRed = 0xFFC03030;     // front layer, selected
constexpr ARGB kMagenta = 0xFFC000C0; // front layer, turned, selected
constexpr ARGB kOrange = 0xFFFF8000;  // hidden layer, selected

int Red(ARGB C)
{
    return int((C >> 16) & 0xFF);
}
int Green(ARGB C)
{
    return int((C >> 8) & 0xFF);
}
int Blue(ARGB C)
{
    return int(C & 0xFF);
}
bool Near(ARGB C, ARGB Expected, int Tolerance = 12)
{
    return std::abs(Red(C) - Red(Expected)) + std::abs(Green(C) - Green(Expected)) +
               std::abs(Blue(C) - Blue(Expected)) <=
           Tolerance;
}
// Line pens are red; no fill of the page is.
bool Reddish(ARGB C)
{
    return Red(C) > 200 && Green(C) < 140 && Blue(C) < 140;
}

// An area field with one solid colour at (X, Y) of its region.
class TArea : public TFeldFlaeche
{
public:
    TArea(TLayoutBereich* Bereich, float X, float Y, float W, float H, ARGB Colour)
    {
        FBereich = Bereich;
        FPosX = X;
        FPosY = Y;
        FWidth = W;
        FHeight = H;
        InnerFill()->Reset(Colour, true);
        UpdateRect();
    }
};

// The page: region 1 (type 0) at (0, 0, 600, 400) with bleed on every side, region 2 (type 1)
// at (700, 40, 500, 360) with bleed at the top and right. The document's bleed is 40 left,
// 20 right, 30 top and 10 bottom.
class PageRenderFixture : public ::testing::Test
{
protected:
    TTestLayout Layout;
    TLayoutBereichService Service{&Layout};
    TFakeLayerDocument Doc;
    TLayoutBereich* Bereich1 = nullptr;
    TLayoutBereich* Bereich2 = nullptr;
    TLayoutBasisSeite* Seite = nullptr;
    TLayer Hinten{nullptr, QStringLiteral("Hinten")};
    TLayer Vorne{nullptr, QStringLiteral("Vorne")};
    TLayer Versteckt{nullptr, QStringLiteral("Versteckt")};
    TArea* Over = nullptr;
    TArea* Turned = nullptr;

    PageRenderFixture()
    {
        Layout.FAnschnitte = true;
        Layout.FAnschnLinks = 40;
        Layout.FAnschnRechts = 20;
        Layout.FAnschnOben = 30;
        Layout.FAnschnUnten = 10;
        TLayoutBlatt* Blatt = Layout.AddBlattArt(0);
        auto Page = std::make_unique<TTestSeite>(&Layout, Blatt, 0, QStringLiteral("Seite"));
        auto B1 = std::make_unique<TLayoutBereich>(0, Page.get(), -1, QString(), QStringLiteral("Etikett 1"));
        B1->SetDefault(600, 400, 30, 20);
        B1->FAnschnSeiten = AlleAnschnSeiten;
        B1->Fuellung()->Reset(kFill1, true);
        auto B2 = std::make_unique<TLayoutBereich>(1, Page.get(), -1, QString(), QStringLiteral("Etikett 2"));
        B2->SetDefault(500, 360, 700, 40, 60, 25);
        B2->FAnschnSeiten = AnschnBit(asOben) | AnschnBit(asRechts);
        Bereich1 = B1.get();
        Bereich2 = B2.get();
        // Added in the wrong order: the page sorts them by type.
        Page->AddBereich(std::move(B2));
        Page->AddBereich(std::move(B1));
        Seite = Page.get();
        Blatt->AddSeite(std::move(Page));
        DesignServices().Bereiche = &Service;

        // Page rectangles: 110..310 x 80..230, 280..370 x 60..130, 250..410 x 170..290.
        Add(Hinten, Bereich1, 110, 80, 200, 150, kGreen);
        Add(Hinten, Bereich1, 280, 60, 90, 70, kBlue)->Schatten()->SetArt(saSchatten);
        Over = Add(Vorne, Bereich1, 250, 170, 160, 120, kRed);
        Over->SetSelected(true);
        // Placed in region 2's inner rectangle 760..1120 x 95..375: 850..1050 x 170..290.
        Turned = Add(Vorne, Bereich2, 90, 75, 200, 120, kMagenta);
        Turned->SetRelXPos(rxpRahmenLinks);
        Turned->SetRelYPos(rypRahmenOben);
        Turned->SetFldAngle(30);
        Turned->UpdateRect();
        Turned->SetSelected(true);
        Add(Versteckt, Bereich2, 80, 260, 60, 50, kOrange)->SetSelected(true); // 780..840 x 300..350
        Versteckt.SetSichtbar(false);
    }

    TArea* Add(TLayer& Layer, TLayoutBereich* Bereich, float X, float Y, float W, float H, ARGB Colour)
    {
        auto* f = new TArea(Bereich, X, Y, W, H, Colour);
        Doc.Felder.Add(f);
        Layer.AddFeld(f);
        return f;
    }

    std::vector<TLayer*> Layers() { return {&Hinten, &Vorne, &Versteckt}; }

    // Backgrounds, bleed lines (drawn in region coordinates, so moved to the region), the
    // layers back to front, and the margin lines over them, as the view draws them after the
    // work space.
    // PerBereich: each layer paints region by region instead of the whole page at once.
    void PaintPage(TMyGraphics* G, bool PerBereich = false)
    {
        G->Clear(kGround);
        for (int32_t i = 0; i < Seite->AnzahlBereiche(); ++i)
            Seite->Bereiche(i)->PaintHintergrund(G);
        for (int32_t i = 0; i < Seite->AnzahlBereiche(); ++i) {
            TLayoutBereich* B = Seite->Bereiche(i);
            TGPStateGuard Guard(G);
            G->TranslateTransform(B->PaintRect().X, B->PaintRect().Y);
            B->PaintAnschnitte(G);
        }
        for (TLayer* L : Layers()) {
            if (!PerBereich)
                L->Paint(G, Seite);
            else
                for (int32_t i = 0; i < Seite->AnzahlBereiche(); ++i)
                    L->Paint(G, static_cast<const TLayoutBereich*>(Seite->Bereiche(i)));
        }
        for (int32_t i = 0; i < Seite->AnzahlBereiche(); ++i)
            Seite->Bereiche(i)->PaintMarkierungen(G, false, false);
    }

    // The overlay at the page's scale: one logical unit per pixel.
    static TMarkCanvas MarkCanvas()
    {
        TMarkCanvas C(QSize(kWidth, kHeight));
        C.SetWindowExt(kWidth, kHeight);
        C.SetViewportExt(kWidth, kHeight);
        return C;
    }
};

struct TPage
{
    TGPBitmap Bitmap{kWidth, kHeight, PixelFormat32bppARGB};
    TMyGraphics Graphics{&Bitmap};

    ARGB At(int32_t X, int32_t Y)
    {
        ARGB C = 0;
        Bitmap.GetPixel(X, Y, C);
        return C;
    }
    int32_t Count(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const std::function<bool(ARGB)>& Test)
    {
        int32_t N = 0;
        for (int32_t Y = Y1; Y < Y2; ++Y)
            for (int32_t X = X1; X < X2; ++X)
                N += Test(At(X, Y)) ? 1 : 0;
        return N;
    }
    QImage Image()
    {
        QImage Bild(kWidth, kHeight, QImage::Format_ARGB32);
        for (int32_t Y = 0; Y < kHeight; ++Y)
            for (int32_t X = 0; X < kWidth; ++X)
                Bild.setPixel(X, Y, At(X, Y));
        return Bild;
    }
};

TEST_F(PageRenderFixture, RegionsAndTheirLinesLieWhereTheLayoutPutsThem)
{
    EXPECT_EQ(Seite->Bereiche(0), Bereich1);
    TPage P;
    PaintPage(&P.Graphics);
    SaveTestPicture(P.Image(), QStringLiteral("page-render"));

    // Region 1's fill covers its bleed; region 2 has none; nothing lies between them.
    EXPECT_TRUE(Near(P.At(10, 10), kFill1));
    EXPECT_TRUE(Near(P.At(595, 395), kFill1));
    EXPECT_TRUE(Near(P.At(100, 300), kFill1));
    EXPECT_TRUE(Near(P.At(800, 120), kGround));
    EXPECT_TRUE(Near(P.At(900, 20), kGround));
    EXPECT_EQ(P.Count(601, 0, 700, kHeight, [](ARGB C) { return !Near(C, kGround, 0); }), 0);

    // Strips across each line, clear of fields and crossing lines.
    const struct
    {
        const char* Name;
        int32_t X1, Y1, X2, Y2;
        bool Drawn;
    } lines[] = {
        {"bleed left 1", 38, 60, 43, 340, true},        {"bleed right 1", 578, 60, 583, 340, true},
        {"bleed top 1", 80, 28, 540, 33, true},         {"bleed bottom 1", 80, 388, 540, 393, true},
        {"margin left 1", 68, 60, 73, 360, true},       {"margin right 1", 548, 60, 553, 360, true},
        {"margin top 1", 80, 48, 540, 53, true},        {"margin bottom 1", 80, 368, 540, 373, true},
        {"bleed top 2", 710, 68, 1170, 73, true},       {"bleed right 2", 1178, 100, 1183, 370, true},
        {"no bleed left 2", 738, 100, 743, 370, false}, {"no bleed bottom 2", 770, 388, 1110, 393, false},
        {"margin left 2", 758, 105, 763, 365, true},    {"margin right 2", 1118, 105, 1123, 365, true},
        {"margin top 2", 770, 93, 1110, 98, true},      {"margin bottom 2", 770, 373, 1110, 378, true},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.Name);
        const int32_t N = P.Count(l.X1, l.Y1, l.X2, l.Y2, Reddish);
        if (l.Drawn)
            EXPECT_GT(N, (std::max(l.X2 - l.X1, l.Y2 - l.Y1)) / 4);
        else
            EXPECT_EQ(N, 0);
    }
    // The wide light pen lies under each red bleed line.
    for (const auto& [X, Y] : {std::pair{38, 200}, {42, 200}, {1178, 200}, {1182, 200}, {900, 68}, {900, 72}})
        EXPECT_TRUE(Near(P.At(X, Y), 0xFFE1F2FF, 4)) << X << "," << Y << " " << std::hex << P.At(X, Y);
}

TEST_F(PageRenderFixture, LayersPaintBackToFrontAndTheHiddenOneNotAtAll)
{
    TPage P;
    PaintPage(&P.Graphics);

    const struct
    {
        const char* Name;
        int32_t X, Y;
        ARGB Expected;
    } probes[] = {
        {"back field alone", 150, 120, kGreen},
        {"front over back", 280, 200, kRed},
        {"front field alone", 380, 270, kRed},
        {"back field over the one behind it", 295, 100, kBlue},
        {"shadowed field alone", 340, 70, kBlue},
        {"above left of the shadowed field", 274, 56, kFill1},
        {"left of the shadowed field", 276, 110, kGreen},
        {"turned centre", 950, 230, kMagenta},
        {"turned beyond its upright rect", 1000, 140, kMagenta},
        {"turned field's lowest corner", 893, 322, kMagenta},
        {"turned field's upright corner", 853, 173, kGround},
        {"hidden layer", 810, 325, kGround},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(p.Name);
        EXPECT_TRUE(Near(P.At(p.X, p.Y), p.Expected)) << std::hex << P.At(p.X, p.Y);
    }
    EXPECT_EQ(P.Count(770, 290, 850, 360, [](ARGB C) { return Near(C, kOrange, 60); }), 0);

    // Region by region the layers paint the same page.
    TPage Q;
    PaintPage(&Q.Graphics, true);
    EXPECT_EQ(Q.Image(), P.Image());

    // The soft shadow falls lower right on the region's fill.
    const auto Sum = [](ARGB C) { return Red(C) + Green(C) + Blue(C); };
    EXPECT_LT(Sum(P.At(380, 140)), Sum(kFill1) - 40);
    EXPECT_LT(Sum(P.At(360, 140)), Sum(kFill1) - 40);
    EXPECT_LT(Sum(P.At(380, 120)), Sum(kFill1) - 40);
}

TEST_F(PageRenderFixture, MarksSitAtTheSelectedFieldsHandlesOnly)
{
    TPage P;
    PaintPage(&P.Graphics);
    TMarkCanvas C = MarkCanvas();
    const QImage Empty = C.Image();
    for (TLayer* L : Layers())
        L->PaintMarks(C, false);
    SaveTestPicture(C.Image(), QStringLiteral("page-marks"));

    // Every handle of the two visible selected fields shows, nothing outside them.
    QImage Outside = C.Image();
    for (const TArea* f : {Over, Turned}) {
        for (int k = mpTopLeft; k <= mpMiddleLeft; ++k) {
            SCOPED_TRACE(k);
            const TRect m = f->Marks()[size_t(k)];
            int32_t Lit = 0;
            for (int32_t y = m.Top; y < m.Bottom; ++y)
                for (int32_t x = m.Left; x < m.Right; ++x) {
                    Lit += (C.Image().pixel(x, y) & 0xFFFFFFu) != 0 ? 1 : 0;
                    Outside.setPixel(x, y, 0xFF000000u);
                }
            EXPECT_GT(Lit, 0);
        }
    }
    EXPECT_EQ(Outside, Empty);
    EXPECT_EQ(Over->Marks()[mpTopLeft].Width(), 14);
    EXPECT_EQ(Turned->Marks()[mpTopLeft].Width(), 28);

    // The handles and the painted fields agree: just inside each corner handle lies the field.
    const struct
    {
        const TArea* Feld;
        ARGB Colour;
    } fields[] = {{Over, kRed}, {Turned, kMagenta}};
    for (const auto& f : fields) {
        const TGPPointF c = f.Feld->Center();
        for (int k : {mpTopLeft, mpTopRight, mpBottomRight, mpBottomLeft}) {
            SCOPED_TRACE(k);
            const TRect m = f.Feld->Marks()[size_t(k)];
            const double mx = (m.Left + m.Right) / 2.0, my = (m.Top + m.Bottom) / 2.0;
            const int32_t x = int32_t(mx + (c.X - mx) * 0.15), y = int32_t(my + (c.Y - my) * 0.15);
            EXPECT_TRUE(Near(P.At(x, y), f.Colour)) << x << "," << y << " " << std::hex << P.At(x, y);
        }
    }

    // A second round removes them again.
    for (TLayer* L : Layers())
        L->PaintMarks(C, false);
    EXPECT_EQ(C.Image(), Empty);
}

} // namespace

} // namespace PageRenderTest
