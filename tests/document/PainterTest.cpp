// The design-view painter on an offscreen canvas: what each state paints, how often the
// cached layers are rendered, the editing aids, the keys and the zoom signal.

#include "DocumentTestSupport.h"
#include "TestSupport.h"

#include "document/DesignWindow.h"
#include "document/Fuehrungslinien.h"
#include "document/Gitter.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutSeite.h"
#include "document/Painter.h"
#include "document/ZoomThread.h"
#include "foundation/ProgGlobals.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/Canvas.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QTransform>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include "TestPictures.h"

namespace PainterTest {

namespace {

// One screen pixel per tenth of a millimetre at 96 pixels per inch.
constexpr float kPixelZoom = 25400.0f / 96.0f;
// The painter's work space colour, as the probes expect it. They compare it with tolerance 0, so a
// different background shade in the painter makes them fail.
constexpr ARGB kGrey = 0xFFF0F0F0;
constexpr ARGB kGreen = 0xFF00A000;   // back layer
constexpr ARGB kYellow = 0xFFE0C000;  // active layer, behind the moving field
constexpr ARGB kBlue = 0xFF2040C0;    // the moving field
constexpr ARGB kMagenta = 0xFFC000C0; // front layer

int Red(QRgb C)
{
    return qRed(C);
}
int Green(QRgb C)
{
    return qGreen(C);
}
int Blue(QRgb C)
{
    return qBlue(C);
}
// Adds up the absolute differences of red, green and blue and leaves alpha out. With the default
// of 12, a pixel that is off by 4 in all three channels passes (4 + 4 + 4), and so does one that
// is off by 12 in a single channel.
bool Near(QRgb C, ARGB Expected, int Tolerance = 12)
{
    return std::abs(Red(C) - int(Expected >> 16 & 0xFF)) + std::abs(Green(C) - int(Expected >> 8 & 0xFF)) +
               std::abs(Blue(C) - int(Expected & 0xFF)) <=
           Tolerance;
}

// The design canvas as the layout window gives it: a bitmap whose painter maps sheet
// coordinates to its pixels, pixel = Corner + coordinate × scale, the scale following Zoom.
class TFakeLayoutWindow : public TDesignWindow
{
public:
    // The pixel at which sheet point (0, 0) lies. With (-100, -50) and scale 1, the top left
    // screen pixel shows sheet point (100, 50), so the 800 × 500 screen covers x 100 to 900 and y
    // 50 to 550. Fields and probes have to lie in that range.
    QPointF Corner{-100, -50};
    float ZoomValue = kPixelZoom;
    TBitmap Screen{800, 500};
    int Updates = 0;

    // Pixels per tenth of a millimetre. kPixelZoom gives exactly 1, which lets the tests use sheet
    // distances as pixel counts; a zoom of 200 gives about 0.756.
    double Scale() const { return ZoomValue * 96.0 / 25400.0; }
    // The inverse of the canvas transform: pixel (0, 0) and the screen size are divided by the
    // scale. At scale 1 the result is {100, 50, 800, 500}.
    TGPRectF GetVisibleRect() const override
    {
        const double k = Scale();
        return TGPRectF{float(-Corner.x() / k), float(-Corner.y() / k), float(Screen.Width() / k),
                        float(Screen.Height() / k)};
    }
    float Zoom() const override { return ZoomValue; }
    // The same area with its origin negated, while width and height stay: at scale 1 it runs from
    // (-100, -50) to (700, 450). The casts cut fractions off towards zero.
    TRect VisibleSheetRect() const override
    {
        const TGPRectF r = GetVisibleRect();
        return TRect{int32_t(-r.X), int32_t(-r.Y), int32_t(r.Width - r.X), int32_t(r.Height - r.Y)};
    }
    TSheetMapping SheetMapping() const override
    {
        return TSheetMapping{Scale(), Scale(), Corner.x(), Corner.y(), Screen.Width(), Screen.Height()};
    }
    TCanvas* GetLayoutCanvas() override
    {
        // Set anew at each call, so a test may change ZoomValue or Corner between two frames and
        // the next paint follows.
        Screen.Canvas()->Handle()->setTransform(QTransform(Scale(), 0, 0, Scale(), Corner.x(), Corner.y()));
        return Screen.Canvas();
    }
    void LayoutUpdate() override { ++Updates; }

    // The screen pixel showing a document point.
    QRgb At(float X, float Y)
    {
        // The canvas is released before the image is read. Nothing is lost by that, because
        // GetLayoutCanvas sets the transform again for the next paint.
        Screen.Canvas()->Release();
        const TSheetMapping m = SheetMapping();
        // Rounding down keeps points left of or above the screen outside it: -0.5 becomes pixel
        // -1, where a plain cast would give pixel 0.
        return Screen.Image().pixel(int(std::floor(m.PixelX(X))), int(std::floor(m.PixelY(Y))));
    }
    // Screen pixels of a document rectangle that pass Test.
    int Count(float X1, float Y1, float X2, float Y2, const std::function<bool(QRgb)>& Test)
    {
        // Samples at steps of one sheet unit, with the right and bottom edges excluded. The strip
        // 198 to 203 by 300 to 400 therefore gives 5 × 100 = 500 samples, which at scale 1 are 500
        // different pixels.
        int n = 0;
        for (float y = Y1; y < Y2; ++y)
            for (float x = X1; x < X2; ++x)
                n += Test(At(x, y)) ? 1 : 0;
        return n;
    }
};

// An area of one colour; counts its paints on the view and into its own bitmap.
class TColourFeld : public TProbeFeld
{
public:
    explicit TColourFeld(ARGB Colour) : FColour(Colour) {}
    int Paints = 0;
    // Fills RotBounds, while PaintOnBitmap fills FRelRect. The two counters are separate so that a
    // test can tell a field drawn into the view from one rendered into its own bitmap.
    void Paint(TMyGraphics* Graphics) override
    {
        ++Paints;
        TGPSolidBrush brush(FColour);
        Graphics->FillRectangle(&brush, RotBounds());
    }
    void PaintOnBitmap(TMyGraphics* Graphics) override
    {
        ++OnBitmapPaints;
        TGPSolidBrush brush(FColour);
        Graphics->FillRectangle(&brush, FRelRect);
    }
    using TFeldBasis::FRelRect;

private:
    ARGB FColour;
};

// Counts the hooks of the feedback bitmaps and frames.
class TSpyPainter : public TPainter
{
public:
    using TPainter::TPainter;
    std::string Journal; // one letter per hook: B(latt), H(intergrund), C(ontent), F(ore), A(fter fg),
                         // G(itter), M(arken), f(eedback)
    int NormalPaints = 0;
    // Runs in the middle of a normal paint, which lets a test call the painter from there.
    std::function<void()> OnNormal;

    // These hooks write their letter and do not call the base class, so nothing of the base's
    // sheet, region background or margins reaches the pixels that the tests probe. PaintGitter is
    // the exception, because the grid itself is probed.
    void PaintBlatt(TMyGraphics*) override { Journal += 'B'; }
    void PaintBereichHintergrund(TMyGraphics*) override { Journal += 'H'; }
    void AfterContent(TMyGraphics*) override { Journal += 'C'; }
    void BeforeForeground(TMyGraphics*) override { Journal += 'F'; }
    void AfterForeground(TMyGraphics*) override { Journal += 'A'; }
    void PaintGitter(TMyGraphics* Graphics) override
    {
        Journal += 'G';
        TPainter::PaintGitter(Graphics);
    }
    void PaintBereichMarken(TMyGraphics*) override { Journal += 'M'; }
    void AfterFeedback() override { Journal += 'f'; }
    void PaintNormal() override
    {
        ++NormalPaints;
        if (OnNormal)
            OnNormal();
    }
};

// A page with three layers: the back one, the active one (a field behind the moving field, the
// moving field, a field whose right edge the moving field shares) and the front one.
class PainterFixture : public ::testing::Test
{
protected:
    // Runs once for the suite, before the first fixture object is built, whose constructor already
    // creates layers and fields.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }

    TFakeLayerDocument Doc;
    TFakeRegion Region{{0, 0, 2000, 1000}, {0, 0, 2000, 1000}};
    // Seite and Painter take this window's address. It has to stay declared before them, so that
    // it is built earlier and destroyed later.
    TFakeLayoutWindow Window;
    TLayoutSeite Seite{&Window, nullptr, nullptr, nullptr, 0, QStringLiteral("Etikett")};
    TLayer* Hinten = nullptr;
    TLayer* Aktiv = nullptr;
    TLayer* Vorne = nullptr;
    TColourFeld* Back = nullptr;
    TColourFeld* Behind = nullptr;
    TColourFeld* Moving = nullptr;
    TColourFeld* Below = nullptr;
    TColourFeld* Front = nullptr;
    TSpyPainter Painter{&Window};

    PainterFixture()
    {
        // A new page already has one layer, which serves as the back one; the two added layers lie
        // above it.
        Hinten = Seite.Layers()->AktLayer();
        Aktiv = Seite.Layers()->AddNewLayer();
        Vorne = Seite.Layers()->AddNewLayer();
        // Activated explicitly, so that the middle layer is the active one whichever layer
        // AddNewLayer leaves current.
        Seite.Layers()->ActivateLayer(Aktiv);
        Doc.Pages.SetAktSeite(&Seite);
        TLayers::SetAktLayers(Seite.Layers());
        Back = Add(Hinten, kGreen, 150, 100, 200, 150);
        // Shares the left edge x 500 with the moving field, which is what the left alignment line
        // needs. Its bottom is at y 140, so the strip below it is free for the probe.
        Behind = Add(Aktiv, kYellow, 500, 80, 100, 60);
        // Covers x 500 to 650 and y 320 to 420. The field added next also ends at x 650 (560 +
        // 90), and the front field overlaps this one from x 600 to 650.
        Moving = Add(Aktiv, kBlue, 500, 320, 150, 100);
        Below = Add(Aktiv, kYellow, 560, 420, 90, 50);
        Front = Add(Vorne, kMagenta, 600, 330, 150, 80);
        // The moving field is both the selection and the current field; the others stay unselected
        // and belong to the cached layers.
        Moving->SetSelected(true);
        Doc.Pages.SetAktFeld(Moving);
    }

    TColourFeld* Add(TLayer* Layer, ARGB Colour, float X, float Y, float W, float H)
    {
        auto* f = new TColourFeld(Colour);
        f->FBereich = AsBereich(&Region);
        f->FPosX = X;
        f->FPosY = Y;
        f->FWidth = W;
        f->FHeight = H;
        // Position and size are written straight into the members, so the rectangles derived from
        // them have to be updated before the field is handed to the document and the layer.
        f->UpdateRect();
        Doc.Felder.Add(f);
        Layer->AddFeld(f);
        return f;
    }
    void MoveTo(TColourFeld* F, float X, float Y)
    {
        F->FPosX = X;
        F->FPosY = Y;
        F->UpdateRect();
    }
    // Leaves the moving field out. One render of the layers paints four fields and so adds 4.
    int LayerPaints() const { return Back->Paints + Behind->Paints + Below->Paints + Front->Paints; }
};

TEST_F(PainterFixture, LayersAreRenderedOncePerFeedbackStateNotPerFrame)
{
    const struct
    {
        const char* Step;
        std::function<void(TSpyPainter&)> Do;
        // Both counts run on from step to step, unlike the journal. A step that repeats the
        // previous number proves that its frames came from the cache.
        int LayerPaints;     // all unselected fields, summed
        int MoveBitmaps;     // renders of the moving field's own bitmap
        std::string Journal; // hooks since the previous step
    } steps[] = {
        {"start moving", [](TSpyPainter& P) { P.StartMoving(false); }, 0, 0, ""},
        {"first frame", [](TSpyPainter& P) { P.Paint(true); }, 4, 1, "BHCFCAGf"},
        {"two more frames",
         [](TSpyPainter& P) {
             P.Paint(true);
             P.Paint(true);
         },
         4, 1, "ff"},
        {"end and start again: the grid of this zoom and place is kept",
         [](TSpyPainter& P) {
             // Ending the state drops the layer bitmaps, so the next frame paints them again (4 to
             // 8). The missing G shows that the grid bitmap outlives the state as long as zoom and
             // place are unchanged.
             P.EndMoving();
             P.StartMoving(false);
             P.Paint(true);
         },
         8, 2, "BHCFCAf"},
        {"scrolling rebuilds",
         [](TSpyPainter& P) {
             // Scrolling moves the visible part of the sheet, so the grid no longer fits either
             // and G comes back.
             P.AfterScrolling();
             P.Paint(true);
         },
         12, 3, "BHCFCAGf"},
        {"end moving, sizing frames",
         [](TSpyPainter& P) {
             P.EndMoving();
             P.StartSizing(false);
             P.Paint(true);
             P.Paint(true);
         },
         16, 4, "BHCFCAff"},
        {"the shape changed: only the moving field anew",
         [](TSpyPainter& P) {
             // The layers stay at 16 while the field's own bitmap goes from 4 to 5: a new size
             // does not touch what lies behind or in front of the field.
             P.UpdateSizing();
             P.Paint(true);
         },
         16, 5, "f"},
        {"end sizing: normal view",
         [](TSpyPainter& P) {
             P.EndSizing();
             P.Paint(false);
         },
         16, 5, ""},
    };
    // The steps share one painter and build on each other, so their order is part of the
    // expectation.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Step);
        Painter.Journal.clear();
        s.Do(Painter);
        EXPECT_EQ(LayerPaints(), s.LayerPaints);
        EXPECT_EQ(Moving->Paints, 0) << "a moving field shows only its own bitmap";
        EXPECT_EQ(Moving->OnBitmapPaints, s.MoveBitmaps);
        EXPECT_EQ(Painter.Journal, s.Journal);
    }
    // Comes from the last step alone; frames in a moving or sizing state do not go through
    // PaintNormal.
    EXPECT_EQ(Painter.NormalPaints, 1);
    EXPECT_EQ(Moving->MoveBitmap(), nullptr) << "freed with the state";
}

TEST_F(PainterFixture, DesignViewShowsGridGuideLineSnapCrossAndTheMovingField)
{
    TGitter* gitter = Seite.Gitter();
    gitter->SetSichtbar(true);
    gitter->SetEinfangen(true);
    gitter->SetGitterX(100);
    gitter->SetGitterY(100);
    TFuehrungslinien* linien = Seite.FLinien();
    linien->SetSichtbar(true);
    linien->UpdateZoom(int32_t(kPixelZoom));
    // Passes through (300, 520) at angle 0, so it is horizontal and clear of all five fields.
    linien->AddLinie(std::make_unique<TFuehrungslinie>(linien, 300, 520, 0), false);
    linien->UpdatePosition({0, 0, 1000, 600});

    Moving->SetSnapHPos(shpCenter);
    Moving->SetSnapVPos(svpCenter);

    Painter.StartMoving(false);
    Painter.Paint(true);
    // Happens after the first frame has filled the caches. The second frame has to show the field
    // at y 260 to 360 without a new StartMoving, and the point (530, 390), which only the old
    // place covered, has to be work space again.
    MoveTo(Moving, 500, 260); // the drag goes on: 6 mm up
    Painter.Paint(true);
    Window.Screen.Canvas()->Release();
    SaveTestPicture(Window.Screen.Image(), QStringLiteral("painter-design-view"));

    // The two front layer probes expect a mix of colours. Half magenta and half blue gives red
    // (0xC0 + 0x20) / 2 = 0x70, the middle of the range 0x50 to 0x90. Half magenta over the grey
    // gives green 0x78 and red 0xD8.
    const struct
    {
        const char* What;
        float X, Y;
        std::function<bool(QRgb)> Test;
    } probes[] = {
        {"work space", 450, 330, [](QRgb C) { return Near(C, kGrey, 0); }},
        {"back layer", 250, 180, [](QRgb C) { return Near(C, kGreen); }},
        {"field behind", 550, 110, [](QRgb C) { return Near(C, kYellow); }},
        {"moving field at its new place", 540, 280, [](QRgb C) { return Near(C, kBlue); }},
        {"not at its old place", 530, 390, [](QRgb C) { return Near(C, kGrey, 0); }},
        {"front layer over it, translucent", 620, 345,
         [](QRgb C) { return Red(C) > 0x50 && Red(C) < 0x90 && Blue(C) > 0xB0; }},
        {"front layer over the work space", 700, 380,
         [](QRgb C) { return Green(C) > 0x60 && Green(C) < 0x90 && Red(C) > 0xC8; }},
    };
    for (const auto& p : probes) {
        const QRgb c = Window.At(p.X, p.Y);
        EXPECT_TRUE(p.Test(c)) << p.What << ": " << std::hex << c;
    }

    // Loose colour classes, because lines may be blended at their edges. The back layer's green
    // also counts as greenish, so the strips for alignment lines must keep away from that field.
    const auto reddish = [](QRgb C) { return Red(C) > 180 && Green(C) < 90 && Blue(C) < 90; };
    const auto greenish = [](QRgb C) { return Green(C) > 90 && Red(C) < 90 && Blue(C) < 90; };
    const auto guide = [](QRgb C) { return Blue(C) > 200 && Red(C) < 60 && Green(C) < 60; };
    const auto ungrey = [](QRgb C) { return !Near(C, kGrey, 6); };
    // The strips lie in gaps between the fields. The left one runs from y 150 to 250, between the
    // field behind (to 140) and the moving field (from 260); the right one from y 362 to 418,
    // between the moving field (to 360) and the one below (from 420). No other field has an edge
    // at y 260, hence the 0 for the top edge.
    const struct
    {
        const char* What;
        float X1, Y1, X2, Y2;
        std::function<bool(QRgb)> Test;
        int Min, Max;
    } strips[] = {
        {"grid line x 200", 198, 300, 203, 400, ungrey, 30, 1000},
        {"no grid between lines", 230, 310, 270, 390, ungrey, 0, 0},
        {"guide line y 520", 150, 518, 450, 523, guide, 250, 2000},
        {"alignment line on the left edge", 498, 150, 503, 250, greenish, 20, 1000},
        {"alignment line on the right edge", 648, 362, 653, 418, greenish, 10, 1000},
        {"no alignment line on the top edge", 510, 256, 640, 264, greenish, 0, 0},
    };
    for (const auto& s : strips) {
        const int n = Window.Count(s.X1, s.Y1, s.X2, s.Y2, s.Test);
        EXPECT_GE(n, s.Min) << s.What;
        EXPECT_LE(n, s.Max) << s.What;
    }

    // The snap cross over the field's centre, its snap point: red on white, 1 mm arms.
    const float sx = Moving->GetSnapPosX(), sy = Moving->GetSnapPosY();
    // The centre after the move: 500 + 150 / 2 = 575 and 260 + 100 / 2 = 310. At the old place y
    // would be 370.
    EXPECT_EQ(sx, 575);
    EXPECT_EQ(sy, 310);
    EXPECT_GE(Window.Count(sx - 4, sy - 4, sx + 4, sy + 4, reddish), 6);
    EXPECT_GE(Window.Count(sx - 4, sy - 4, sx + 4, sy + 4, [](QRgb C) { return Near(C, 0xFFFFFFFF, 30); }),
              6);
    // The strip from 6 to 12 units above the centre catches arms that are too long, which the
    // counts near the centre would let pass.
    EXPECT_EQ(Window.Count(sx - 12, sy - 12, sx + 12, sy - 6, reddish), 0) << "nothing beyond the arms";

    // The end of the state frees the cached parts; the normal view is the subclass's.
    Painter.EndMoving();
    // Ending the state does not paint a normal view by itself; that takes another Paint.
    EXPECT_EQ(Painter.NormalPaints, 0);
}

TEST_F(PainterFixture, GuideLineDragShowsTheGreyedViewUnderTheLines)
{
    TFuehrungslinien* linien = Seite.FLinien();
    linien->SetSichtbar(true);
    linien->UpdateZoom(int32_t(kPixelZoom));
    linien->AddLinie(std::make_unique<TFuehrungslinie>(linien, 300, 520, 0), false);
    linien->UpdatePosition({0, 0, 1000, 600});
    Painter.StartLineMoving(true);
    // The second frame has to come from the cached grey picture. Otherwise the journal would hold
    // its letters twice and the back field would count 2 paints.
    Painter.Paint(true);
    Painter.Paint(true);
    EXPECT_EQ(Painter.Journal, "BHCGM") << "built once for the drag";
    EXPECT_EQ(Back->Paints, 1);
    // The back layer is pure green in colour, so three equal channels prove that the picture was
    // greyed before the blue lines went on top.
    const QRgb back = Window.At(250, 180);
    EXPECT_TRUE(Red(back) == Green(back) && Green(back) == Blue(back)) << "grey: " << std::hex << back;
    EXPECT_TRUE(Near(Window.At(300, 520), 0xFF0000FF, 40)) << "the lines in colour";
    Painter.EndLineMoving();
    EXPECT_FALSE(Painter.LineMoving());
}

TEST(Painter, SnapCrossesKeepTheirScreenSize)
{
    const TGPRectF bounds{100, 200, 60, 40};
    const struct
    {
        // Positions count row by row from the top left: 1 to 3 lie on the top edge, 5 is the
        // centre, 9 the bottom right corner. On these bounds 6 is x 100 + 60 and y 200 + 40 / 2.
        // Values outside 1 to 9 give no cross.
        int32_t TouchPos;
        float Zoom;
        float X, Y; // the centre; NAN: no cross
        // In sheet units these shrink as the zoom grows: an arm of 10 at zoom 100 is 10 × 100 /
        // 400 = 2.5 at zoom 400. The white line is twice as wide as the red one.
        float Arm, Red, White;
    } cases[] = {
        {1, 100, 100, 200, 10, 4, 8},   {2, 100, 130, 200, 10, 4, 8}, {3, 400, 160, 200, 2.5f, 1, 2},
        {4, 400, 100, 220, 2.5f, 1, 2}, {5, 100, 130, 220, 10, 4, 8}, {6, 100, 160, 220, 10, 4, 8},
        {7, 100, 100, 240, 10, 4, 8},   {8, 100, 130, 240, 10, 4, 8}, {9, 400, 160, 240, 2.5f, 1, 2},
        {0, 100, NAN, NAN, 0, 0, 0},    {10, 100, NAN, NAN, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.TouchPos);
        const TSnapCross plus = PlusCross(bounds, c.TouchPos, c.Zoom);
        // NAN compares unequal even to itself, so the marker needs isnan. The diagonal cross has
        // no position number and is skipped for these rows.
        if (std::isnan(c.X)) {
            EXPECT_TRUE(plus.Lines.empty());
            continue;
        }
        ASSERT_EQ(plus.Lines.size(), 2u);
        EXPECT_FLOAT_EQ(plus.RedWidth, c.Red);
        EXPECT_FLOAT_EQ(plus.WhiteWidth, c.White);
        const auto& h = plus.Lines[0];
        const auto& v = plus.Lines[1];
        EXPECT_FLOAT_EQ(h.P1.X, c.X - c.Arm);
        EXPECT_FLOAT_EQ(h.P2.X, c.X + c.Arm);
        EXPECT_FLOAT_EQ(h.P1.Y, c.Y);
        EXPECT_FLOAT_EQ(h.P2.Y, c.Y);
        EXPECT_FLOAT_EQ(v.P1.Y, c.Y - c.Arm);
        EXPECT_FLOAT_EQ(v.P2.Y, c.Y + c.Arm);
        EXPECT_FLOAT_EQ(v.P1.X, c.X);

        // The diagonal cross spans the square of half side Arm around the point.
        const TSnapCross x = DiagonalCross(c.X, c.Y, c.Zoom);
        ASSERT_EQ(x.Lines.size(), 2u);
        EXPECT_FLOAT_EQ(x.RedWidth, c.Red);
        EXPECT_FLOAT_EQ(x.Lines[0].P1.X, c.X - c.Arm);
        EXPECT_FLOAT_EQ(x.Lines[0].P1.Y, c.Y - c.Arm);
        EXPECT_FLOAT_EQ(x.Lines[0].P2.Y, c.Y + c.Arm);
        EXPECT_FLOAT_EQ(x.Lines[1].P1.Y, c.Y + c.Arm);
        EXPECT_FLOAT_EQ(x.Lines[1].P2.Y, c.Y - c.Arm);
    }
}

TEST_F(PainterFixture, CtrlMovesAndShiftSizesOnlyWithASelectionAndNoButton)
{
    // The Windows virtual key codes for Shift and Ctrl.
    constexpr uint16_t shift = 0x10, ctrl = 0x11;
    enum
    {
        Down,
        Up
    };
    const struct
    {
        const char* What;
        int32_t Selected;
        bool Sizing; // sizing by Shift before the key
        int Event;
        uint16_t Key;
        TShiftState State;
        bool Moving, SizingAfter;
    } cases[] = {
        {"Ctrl moves", 1, false, Down, ctrl, ssCtrl, true, false},
        {"Shift sizes", 2, false, Down, shift, ssShift, false, true},
        {"empty selection: Ctrl", 0, false, Down, ctrl, ssCtrl, false, false},
        {"empty selection: Shift", 0, false, Down, shift, ssShift, false, false},
        {"left button held", 1, false, Down, ctrl, ssCtrl | ssLeft, false, false},
        {"right button held", 1, false, Down, shift, ssShift | ssRight, false, false},
        {"Ctrl released while sizing", 1, true, Up, ctrl, 0, false, true},
        {"Shift released while sizing", 1, true, Up, shift, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // A fresh painter per row, so that no moving or sizing state carries over from the row
        // before.
        TPainter p(&Window);
        // The preparing Shift press needs a selection to start sizing; the row's own count is set
        // after it. Releasing Ctrl must then leave the sizing alone, as that state belongs to
        // Shift.
        Doc.Pages.Selected = 1;
        if (c.Sizing)
            p.KeyDown(shift, ssShift);
        Doc.Pages.Selected = c.Selected;
        if (c.Event == Down)
            p.KeyDown(c.Key, c.State);
        else
            p.KeyUp(c.Key, c.State);
        EXPECT_EQ(p.Moving(), c.Moving);
        EXPECT_EQ(p.Sizing(), c.SizingAfter);
    }
}

TEST_F(PainterFixture, HintLineNamesTheDragOnlyWhenTheMouseStartsIt)
{
    // The hint text is global, so it is emptied first and again at the end; a text left by another
    // test would spoil the comparison with the empty string.
    SetHintLineText(QString());
    Painter.StartMoving(false);
    EXPECT_EQ(HintLineText, QString());
    Painter.EndMoving();
    // Snapping is on for both mouse drags, and both expected texts end with the sentence on Shift
    // suppressing it.
    Seite.Gitter()->SetEinfangen(true);
    Painter.StartMoving(true);
    EXPECT_EQ(
        HintLineText,
        QStringLiteral(" mit der Maus verschieben. Mit ~Strg~ nur horizontal oder vertikal. ~Umschalt~ + "
                       "Ziehen löst Objekt von diagonalen Linien. ~Umschalt~ verhindert Einfangen."));
    Painter.EndMoving();
    Painter.StartSizing(true);
    EXPECT_EQ(HintLineText,
              QStringLiteral(" Größe verändern. Mit ~Strg~ nur horizontal oder vertikal. ~Umschalt~ "
                             "verhindert Einfangen."));
    Painter.EndSizing();
    SetHintLineText(QString());
}

TEST_F(PainterFixture, ZoomChangeReachesTheZoomThreadOnceAndPaintingRunsNoEvents)
{
    TZoomThread thread;
    TZoomThread* saved = ZoomThread;
    // The painter signals through this global pointer. It is put back before the local thread
    // object goes out of scope, and the checks in between are EXPECTs, which do not leave the test
    // early.
    ZoomThread = &thread;
    Window.ZoomValue = 200;
    bool eventRan = false;
    // A timer of 0 ms fires as soon as events are processed, so the flag reveals an event loop run
    // from inside the paint.
    QTimer::singleShot(0, [&] { eventRan = true; });
    Painter.OnNormal = [&] {
        TBitmap bitmap(10, 10);
        TMyGraphics g(bitmap.Canvas(), false, true);
        Painter.SetCanvasSystem(&g, true);
        Painter.PaintWorkSpace(&g);
    };

    Painter.SetZoomed(true);
    Painter.Paint(false);
    EXPECT_FALSE(eventRan) << "painting does not process pending events";
    EXPECT_FALSE(Painter.Zoomed());
    EXPECT_NEAR(thread.ScaleX(), 200 * 96 / 25400.0, 1e-3);
    EXPECT_TRUE(thread.Running());

    // Clearing the thread and choosing another zoom makes a wrong second signal visible: it would
    // set the scale to 400 × 96 / 25400 = 1.512 instead of leaving 0.756.
    thread.Clear();
    Window.ZoomValue = 400;
    Painter.Paint(false);
    EXPECT_FALSE(thread.Running()) << "a second paint does not signal";
    EXPECT_NEAR(thread.ScaleX(), 200 * 96 / 25400.0, 1e-3);
    EXPECT_EQ(Painter.NormalPaints, 2);
    ZoomThread = saved;
    // The timer still holds a reference to eventRan, so it is made to fire while that variable
    // exists.
    QCoreApplication::processEvents();
    EXPECT_TRUE(eventRan);
}

TEST_F(PainterFixture, TextEditingShowsTheDimmedWorkSpaceUntilCleared)
{
    int workSpaces = 0;
    class TWorkSpacePainter : public TPainter
    {
    public:
        TWorkSpacePainter(TDesignWindow* W, int* Count) : TPainter(W), FCount(Count) {}
        // Fills the whole visible sheet with green, so an equal share of red, green and blue on
        // the screen can only come from the dimming.
        void PaintWorkSpace(TMyGraphics* Graphics) override
        {
            ++*FCount;
            TGPSolidBrush brush(kGreen);
            Graphics->FillRectangle(&brush, TGPRectF{0, 0, 2000, 2000});
        }

    private:
        int* FCount;
    } painter(&Window, &workSpaces);
    painter.SetTextRectEditing(true);
    painter.StartMoving(false); // text editing comes before every other state
    painter.Paint(false);
    painter.Paint(false);
    // Two paints but one work space: the dimmed picture is kept until ClearEditBGBitmap drops it.
    EXPECT_EQ(workSpaces, 1);
    const QRgb c = Window.At(450, 300);
    EXPECT_TRUE(Red(c) == Green(c) && Green(c) == Blue(c) && Green(c) > 0x60) << "grey: " << std::hex << c;
    EXPECT_EQ(Moving->OnBitmapPaints, 0);
    painter.ClearEditBGBitmap();
    painter.Paint(false);
    EXPECT_EQ(workSpaces, 2);
}

} // namespace

namespace {

TEST_F(PainterFixture, MoveBitmapOfAFieldTurnedSinceItsLastPaintCoversItsTurnedBounds)
{
    // At 30 degrees the bounds of 150 × 100 are 150 cos 30 + 100 sin 30 = 179.9 wide and 161.6
    // high. With the 4 extra pixels the bitmap has to be 184 × 166; stale upright bounds would
    // give 154 × 104.
    Moving->SetFldAngle(30); // not painted since: the rotated bounds are those of the upright field
    Painter.StartMoving(false);
    Painter.Paint(true);
    ASSERT_NE(Moving->MoveBitmap(), nullptr);
    const TGPRectF& b = Moving->RotBounds();
    EXPECT_GT(b.Width, 150 + 10);
    EXPECT_EQ(Moving->MoveBitmap()->GetWidth(), uint32_t(std::nearbyint(b.Width + 4)));
    EXPECT_EQ(Moving->MoveBitmap()->GetHeight(), uint32_t(std::nearbyint(b.Height + 4)));
    Painter.EndMoving();
}

} // namespace

} // namespace PainterTest
