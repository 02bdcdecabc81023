// The drawing engine: targets and modes, transforms, images, rounded
// rectangles, moved paths and the shared objects.
#include "GraphicsTestSupport.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusRegion.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/win/Canvas.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <numbers>

namespace EngineTest {

namespace {

// Checks the engine with small drawings and paths whose pixels, matrix elements or points are
// compared with worked values. The fixture creates the shared objects once before its first test
// and releases them after the last. Tests therefore use the shared brushes and pens without
// setting them up, and one that changes or frees them must leave them usable for the next. The
// helpers build one-row bitmaps, read single pixels back and copy a transform out as six numbers.
class Engine : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }
};

// Each colour becomes one pixel of a single row, so its place in the list is the x to read back.
// The 32-bit format keeps the alpha of each pixel, which the transparency tests depend on.
std::unique_ptr<TGPBitmap> Pixels(std::initializer_list<ARGB> colors)
{
    auto bitmap = std::make_unique<TGPBitmap>(int32_t(colors.size()), 1, PixelFormat32bppARGB);
    int32_t x = 0;
    for (ARGB c : colors)
        bitmap->SetPixel(x++, 0, c);
    return bitmap;
}

ARGB PixelOf(const TGPBitmap& bitmap, int32_t x, int32_t y)
{
    // Starting from 0 means that a read which stores nothing yields transparent black, not an
    // undefined value.
    ARGB c = 0;
    bitmap.GetPixel(x, y, c);
    return c;
}

std::array<float, 6> Elements(const TGPGraphics& g)
{
    TGPMatrix m;
    g.GetTransform(&m);
    // GetElements fills the six in the order m11, m12, m21, m22, dx, dy: indexes 0 to 3 hold
    // rotation and scale, 4 and 5 the translation.
    std::array<float, 6> e{};
    m.GetElements(e.data());
    return e;
}

TEST_F(Engine, CanvasTargetIsClearedWhiteAndItsWorldUnitIsOneScreenPixel)
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // 3780 dots per metre × 0.0254 is 96.01 dpi; the factor expected below is that of a whole 96.
    image.setDotsPerMeterX(3780); // 96 dpi
    image.setDotsPerMeterY(3780);
    {
        TCanvas canvas(&image);
        TMyGraphics g(&canvas, true, false);
        EXPECT_EQ(g.GetPageUnit(), UnitMillimeter);
        // 25.4 / 96 = 0.2646 mm is the width of one screen pixel. Used as the page scale on a
        // millimetre page, it makes one world unit one pixel.
        EXPECT_FLOAT_EQ(g.FFaktor, 25.4f / 96);
        EXPECT_FLOAT_EQ(g.GetPageScale(), g.FFaktor);
        EXPECT_EQ(g.GetSmoothingMode(), SmoothingModeAntiAlias);
        EXPECT_EQ(g.GetTextRenderingHint(), TextRenderingHintAntiAlias);
        // Smoothing goes off only after its initial mode has been checked; with hard edges the
        // rectangle fills whole pixels.
        g.SetSmoothingMode(SmoothingModeNone);
        g.FillRectangle(BlackBrush, 2.0f, 2.0f, 4.0f, 4.0f);
    }
    EXPECT_EQ(image.pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(image.pixel(19, 19), 0xFFFFFFFFu);
    // From 2 with size 4 the rectangle covers pixels 2 to 5, so 6 is white again.
    EXPECT_EQ(image.pixel(2, 2), 0xFF000000u);
    EXPECT_EQ(image.pixel(5, 5), 0xFF000000u);
    EXPECT_EQ(image.pixel(6, 6), 0xFFFFFFFFu);
}

TEST_F(Engine, CreateBitmapSizes)
{
    TGPBitmap target(8, 8);
    target.SetResolution(96, 96);
    // In the millimetre cases a unit is 0.1 mm: 254 units are 25.4 mm, one inch, and so 96 pixels
    // at 96 dpi. That case must not tip over to 97 through float error, while a true fraction goes
    // up. A height of 0.01 pixels still gives one row.
    struct Case
    {
        bool Millimetre;
        float W, H;
        uint32_t PixelsW, PixelsH;
    } cases[] = {
        {true, 254, 254, 96, 96},
        {true, 25.5f, 10, 10, 4}, // 9.6378 x 3.78 pixels, rounded up
        {false, 10.2f, 3, 11, 3},
        {false, 7, 0.01f, 7, 1},
    };
    for (const Case& c : cases) {
        // A new graphics for each case starts in pixels again, whatever page unit the case before
        // had set.
        TMyGraphics g(&target);
        EXPECT_EQ(g.GetPageUnit(), UnitPixel);
        if (c.Millimetre) {
            g.SetPageUnit(UnitMillimeter);
            g.SetPageScale(g.FFaktor);
        }
        const auto bitmap = g.CreateBitmap(c.W, c.H);
        EXPECT_EQ(bitmap->GetWidth(), c.PixelsW) << c.W;
        EXPECT_EQ(bitmap->GetHeight(), c.PixelsH) << c.H;
        EXPECT_EQ(bitmap->GetPixelFormat(), PixelFormat32bppARGB);
    }
}

TEST_F(Engine, RotationByZeroLeavesTheTransformBitIdentical)
{
    TGPBitmap target(8, 8);
    TMyGraphics g(&target);
    // Uneven values make it likely that moving to a centre and back would disturb the last bits of
    // the matrix.
    g.TranslateTransform(3.3f, -7.1f);
    g.RotateTransform(17.3f);
    g.ScaleTransform(1.7f, 0.3f);
    const auto before = Elements(g);
    g.RotateDeg(TGPPointF{12.5f, 3.25f}, 0);
    g.RotateRad(TGPPointF{12.5f, 3.25f}, 0);
    const auto after = Elements(g);
    // Compares bytes, not rounded numbers, so even a change in the last bit of one element fails.
    EXPECT_EQ(std::memcmp(before.data(), after.data(), sizeof(before)), 0);
}

TEST_F(Engine, RotateTurnsAboutTheCentre)
{
    TGPBitmap target(8, 8);
    for (bool radians : {false, true}) {
        TMyGraphics g(&target);
        g.TranslateTransform(100, 50);
        const TGPPointF c{10, 20};
        if (radians)
            g.RotateRad(c, std::numbers::pi / 2);
        else
            g.RotateDeg(c, 90);
        TGPMatrix m;
        g.GetTransform(&m);
        // The centre must stay where the translation alone puts it, 100 + 10 and 50 + 20. The
        // second point, one unit to its right, shows the direction of the turn.
        TGPPointF pts[2] = {c, {c.X + 1, c.Y}};
        m.TransformPoints(pts, 2);
        EXPECT_EQ(Text(pts[0]), Text(TGPPointF{110, 70})) << radians;
        // clockwise on the page: +x turns into +y
        EXPECT_EQ(Text(pts[1]), Text(TGPPointF{110, 71})) << radians;
    }
}

TEST_F(Engine, NoRotationKeepsTheTranslationAndScale)
{
    struct Case
    {
        // With 30 degrees and scale 2 the first row is 1.73, 1, whose length is the scale 2
        // expected on the diagonal. At 180 degrees the diagonal is -1 with nothing beside it, and
        // it still has to come back as +1.
        float Angle, Scale;
    } cases[] = {{30, 1}, {-120, 1}, {30, 2}, {180, 1}, {-90, 0.5f}};
    TGPBitmap target(8, 8);
    for (const Case& c : cases) {
        TMyGraphics g(&target);
        g.TranslateTransform(40, 25);
        g.RotateTransform(c.Angle);
        g.ScaleTransform(c.Scale, c.Scale);
        g.NoRotation();
        const auto e = Elements(g);
        EXPECT_EQ(Nums({e[0], e[1], e[2], e[3], e[4], e[5]}), Nums({c.Scale, 0, 0, c.Scale, 40, 25}))
            << c.Angle << " scale " << c.Scale;
    }
}

TEST_F(Engine, DrawImageWithoutBitmapIsAnInvalidParameter)
{
    TGPBitmap target(8, 8);
    TMyGraphics g(&target);
    // The typed null pointer lets overload resolution choose as it would for a real bitmap.
    TGPBitmap* none = nullptr;
    const TGPRectF r{0, 0, 4, 4};
    EXPECT_EQ(g.DrawImage(none, TGPRect{0, 0, 4, 4}, false), InvalidParameter);
    EXPECT_EQ(g.DrawImage(none, r, true, true, false), InvalidParameter);
    EXPECT_EQ(g.DrawImage(none, r, r, UnitPixel, false, false, true), InvalidParameter);
    // GDI+ gives this status the number 2, so the value is checked along with the name.
    EXPECT_EQ(int(InvalidParameter), 2);
}

TEST_F(Engine, MakeRangeTransparentClearsOnlyTheKeyRange)
{
    // The range includes both ends and is tested per channel: F0F0F0 goes, while EFFFFF and FFFFEF
    // stay because one channel is a step too low. The last pixel has alpha 80, below the range's
    // FF, yet it is cleared, so alpha does not take part in the match.
    const auto bitmap = Pixels({0xFFFFFFFF, 0xFFF0F0F0, 0xFFEFFFFF, 0xFFFFFFEF, 0xFF808080, 0x80F5F5F5});
    ASSERT_TRUE(MakeRangeTransparent(bitmap.get(), 0xFFF0F0F0, 0xFFFFFFFF));
    const ARGB expected[] = {0x00FFFFFF, 0x00F0F0F0, 0xFFEFFFFF, 0xFFFFFFEF, 0xFF808080, 0x00F5F5F5};
    // Only alpha is compared; which colour remains beneath a zero alpha is left open.
    for (int32_t x = 0; x < 6; ++x)
        EXPECT_EQ(GetAlpha(PixelOf(*bitmap, x, 0)), GetAlpha(expected[x])) << x;
    EXPECT_FALSE(MakeRangeTransparent(nullptr, 0xFFF0F0F0, 0xFFFFFFFF));
}

TEST_F(Engine, TransparentDrawLeavesTheBitmapTransparentForLaterDraws)
{
    const auto picture = Pixels({0xFFFFFFFF, 0xFFFF0000});
    TGPBitmap target(2, 1);
    TMyGraphics g(&target);
    g.Clear(GPColor::Black);
    ASSERT_EQ(g.DrawImage(picture.get(), TGPRectF{0, 0, 2, 1}, true, false, false), Ok);
    EXPECT_EQ(PixelOf(target, 0, 0), 0xFF000000u);
    EXPECT_EQ(PixelOf(target, 1, 0), 0xFFFF0000u);
    // The transparent draw changes the picture itself: its white pixel now has alpha 0.
    EXPECT_EQ(GetAlpha(PixelOf(*picture, 0, 0)), 0);
    // Clearing again wipes the first result, so the black found at 0 below comes from the second
    // draw. That draw does not ask for transparency, but the picture's white pixel has already
    // lost its alpha.
    g.Clear(GPColor::Black);
    ASSERT_EQ(g.DrawImage(picture.get(), TGPRectF{0, 0, 2, 1}, false, false, false), Ok);
    EXPECT_EQ(PixelOf(target, 0, 0), 0xFF000000u);
}

TEST_F(Engine, GrayScaleDrawsThroughTheGreyMatrix)
{
    // 0.3 R + 0.59 G + 0.11 B of pure red is 76.5
    const auto picture = Pixels({0xFFFF0000});
    const TGPRectF r{0, 0, 1, 1};
    // One entry for the integer rectangle, then the float rectangle and the form with a source
    // rectangle, each with its last flag off and on. All five must give the same grey.
    const std::function<TStatus(TMyGraphics&)> draws[] = {
        [&](TMyGraphics& g) {
            return g.DrawImage(picture.get(), TGPRect{0, 0, 1, 1}, true);
        },
        [&](TMyGraphics& g) { return g.DrawImage(picture.get(), r, false, true, false); },
        [&](TMyGraphics& g) { return g.DrawImage(picture.get(), r, false, true, true); },
        [&](TMyGraphics& g) { return g.DrawImage(picture.get(), r, r, UnitPixel, false, true, false); },
        [&](TMyGraphics& g) { return g.DrawImage(picture.get(), r, r, UnitPixel, false, true, true); },
    };
    int i = 0;
    for (const auto& draw : draws) {
        TGPBitmap target(1, 1);
        TMyGraphics g(&target);
        ASSERT_EQ(draw(g), Ok) << i;
        const ARGB c = PixelOf(target, 0, 0);
        // The tolerance of 1 accepts both 76 and 77 for 76.5; the equal channels below prove that
        // the result is grey.
        EXPECT_NEAR(GetRed(c), 76.5, 1) << i;
        EXPECT_EQ(GetRed(c), GetGreen(c)) << i;
        EXPECT_EQ(GetRed(c), GetBlue(c)) << i;
        ++i;
    }
}

TEST_F(Engine, RoundedRectPathFollowsTheNineSteps)
{
    // Both overloads on 0,0,100,50 (the integer one with width 101: its bottom midpoint is 50.5)
    // with radii 10 and 5: bottom line from the midpoint, then arc, line, arc, line, arc, line, arc.
    for (bool integer : {false, true}) {
        TGPGraphicsPath path;
        if (integer)
            AddRoundedRectPath(&path, TGPRect{0, 0, 101, 50}, 10, 5);
        else
            AddRoundedRectPath(&path, TGPRectF{0, 0, 100, 50}, 10.0f, 5.0f);
        const float R = integer ? 101 : 100;
        const std::vector<uint8_t> types = PathTypes(path);
        // 0 starts the figure, 1 is a line point and 3 a Bézier point. Each arc begins where the
        // line before it ended, so it adds only three points: 1 + 4 × (1 + 3) = 17. The flag 0x80
        // closes the figure, which supplies the other half of the bottom line.
        const std::vector<uint8_t> expected = {0, 1, 3, 3, 3, 1, 3, 3, 3, 1, 3, 3, 3, 1, 3, 3, 3 | 0x80};
        EXPECT_EQ(types, expected) << integer;
        const std::vector<TGPPointF> pts = PathPoints(path);
        ASSERT_EQ(pts.size(), expected.size());
        // These are the start and the ends of the lines and arcs, clockwise from the bottom
        // midpoint. The indexes left out are the arcs' inner control points. A corner reaches 10
        // along the horizontal edge and 5 along the vertical one.
        const std::pair<size_t, TGPPointF> corners[] = {
            {0, {R / 2, 50}}, {1, {10, 50}}, {4, {0, 45}},  {5, {0, 5}},        {8, {10, 0}},
            {9, {R - 10, 0}}, {12, {R, 5}},  {13, {R, 45}}, {16, {R - 10, 50}},
        };
        for (const auto& [index, p] : corners)
            EXPECT_EQ(Text(pts[index]), Text(p)) << integer << " point " << index;
    }
}

TEST_F(Engine, DrawAndFillPathAtAnOffsetLeaveTheCallersPathAsItIs)
{
    TGPGraphicsPath path;
    path.AddRectangle(TGPRectF{0, 0, 4, 4});
    const auto points = PathPoints(path);
    const auto types = PathTypes(path);
    TGPBitmap target(20, 20);
    TMyGraphics g(&target);
    g.SetSmoothingMode(SmoothingModeNone);
    TGPPen pen(GPColor::Black, 1);
    // The fill lands on 10 to 14, so 12,12 is black and 2,2, inside the unmoved square, stays
    // empty.
    ASSERT_EQ(g.FillPath(BlackBrush, &path, TGPPointF{10, 10}), Ok);
    // The outline moves to 2 to 6 across and 12 to 16 down, so 2,14 lies on its left edge and 4,14
    // in its empty middle.
    ASSERT_EQ(g.DrawPath(&pen, &path, TGPPointF{2, 12}), Ok);
    // Checked after both calls, so an offset left behind in the path, even a small rounding
    // remainder, can show up here.
    EXPECT_EQ(Text(PathPoints(path)), Text(points));
    EXPECT_EQ(PathTypes(path), types);
    EXPECT_EQ(PixelOf(target, 12, 12), 0xFF000000u);
    EXPECT_EQ(GetAlpha(PixelOf(target, 2, 2)), 0);
    EXPECT_EQ(GetAlpha(PixelOf(target, 2, 14)), 0xFF); // the stroked left edge at x = 2
    EXPECT_EQ(GetAlpha(PixelOf(target, 4, 14)), 0);
    TGPGraphicsPath* none = nullptr;
    EXPECT_EQ(g.DrawPath(&pen, none, TGPPointF{0, 0}), InvalidParameter);
}

TEST_F(Engine, RoundedRectanglesAndRegionBounds)
{
    // Each way of drawing or filling 10,10,40,30 with radii 8, 6: the corner stays blank, the edges are
    // inked.
    const std::function<TStatus(TMyGraphics&, TGPPen&)> paints[] = {
        [](TMyGraphics& g, TGPPen& pen) {
            return g.DrawRoundedRect(&pen, TGPRectF{10, 10, 40, 30}, 8.0f, 6.0f);
        },
        [](TMyGraphics& g, TGPPen& pen) {
            // The same rectangle given from its opposite corner: 50 - 40 = 10 and 40 - 30 = 10, so
            // negative sizes have to be accepted.
            return g.DrawRoundedRect(&pen, 50.0f, 40.0f, -40.0f, -30.0f, 8.0f, 6.0f);
        },
        [](TMyGraphics& g, TGPPen& pen) {
            return g.DrawRoundedRect(&pen, TGPRect{10, 10, 40, 30}, 8, 6);
        },
        [](TMyGraphics& g, TGPPen&) {
            return g.FillRoundedRect(BlackBrush, TGPRectF{10, 10, 40, 30}, 8.0f, 6.0f);
        },
        [](TMyGraphics& g, TGPPen&) {
            return g.FillRoundRect(BlackBrush, TGPRectF{10, 10, 40, 30}, 8.0f, 6.0f);
        },
        [](TMyGraphics& g, TGPPen&) {
            // TRect holds edges, not sizes: right is 10 + 40 and bottom 10 + 30.
            return g.FillRoundRect(BlackBrush, TRect{10, 10, 50, 40}, 8, 6);
        },
    };
    int i = 0;
    for (const auto& paint : paints) {
        TGPBitmap target(60, 50);
        TMyGraphics g(&target);
        g.SetSmoothingMode(SmoothingModeNone);
        // A width of 2 puts one pixel on each side of the outline. The bottom edge at y = 40 inks
        // rows 39 and 40, so the same sample points serve strokes and fills.
        TGPPen pen(GPColor::Black, 2);
        ASSERT_EQ(paint(g, pen), Ok) << i;
        // The first two samples are opposite corner pixels of the rectangle, cut away by the
        // rounding; the other three lie on straight stretches of the top, left and bottom edges.
        EXPECT_EQ(GetAlpha(PixelOf(target, 10, 10)), 0) << i;
        EXPECT_EQ(GetAlpha(PixelOf(target, 49, 39)), 0) << i;
        EXPECT_EQ(GetAlpha(PixelOf(target, 30, 10)), 0xFF) << i;
        EXPECT_EQ(GetAlpha(PixelOf(target, 10, 25)), 0xFF) << i;
        EXPECT_EQ(GetAlpha(PixelOf(target, 30, 39)), 0xFF) << i;
        ++i;
    }
    TGPBitmap target(60, 50);
    TMyGraphics g(&target);
    const TGPRegion region(TGPRect{2, 3, 10, 5});
    // The region is given by position and size, the result by edges: 2 + 10 = 12 and 3 + 5 = 8.
    EXPECT_EQ(Text(g.GetRegionRect(&region)), Text(TRect{2, 3, 12, 8}));
}

TEST_F(Engine, ScaledImagesKeepTheirAspect)
{
    TGPBitmap picture(20, 10);
    TGPBitmap target(100, 100);
    TMyGraphics g(&target);
    // The smaller factor wins: 100 / 20 = 5 against 100 / 10 = 10. The picture becomes 100 × 50
    // and is centred by (100 - 50) / 2 = 25 from the top.
    EXPECT_EQ(Text(g.PaintImage(&picture, TGPRectF{0, 0, 100, 100})), Text(TGPRectF{0, 25, 100, 50}));
    EXPECT_EQ(g.DrawScaledImage(&picture, TGPRect{0, 0, 100, 100}), Ok);
    TGPImage* none = nullptr;
    EXPECT_EQ(g.DrawScaledImage(none, TGPRectF{0, 0, 100, 100}), InvalidParameter);
}

TEST_F(Engine, WidenPathExGivesTheOuterOrTheInnerContour)
{
    TGPGraphicsPath source;
    source.AddRectangle(TGPRectF{0, 0, 100, 60});
    const struct
    {
        // A width of 10 reaches 5 to each side of the source. The outer contour grows to 100 + 10
        // by 60 + 10, the inner one shrinks to 100 - 10 by 60 - 10.
        bool First;
        TGPRectF Bounds;
    } cases[] = {{true, {-5, -5, 110, 70}}, {false, {5, 5, 90, 50}}};
    for (const auto& c : cases) {
        TGPGraphicsPath dest;
        WidenPathEx(&source, &dest, 10, c.First);
        EXPECT_EQ(Text(Bounds(dest)), Text(c.Bounds)) << c.First;
        TGPGraphicsPathIterator it(&dest);
        // A single subpath means that the contour not asked for is gone from the result.
        EXPECT_EQ(it.GetSubpathCount(), 1) << c.First;
    }
}

// A widening met again comes from the kept results with the very points of the first; an outline
// moved by a hair or widened otherwise is widened anew, and a dash on the shared pen never cuts it.
TEST_F(Engine, WideningAgainGivesTheSamePointsAndADashDoesNotCutIt)
{
    // A closed figure with curved top and bottom; Shift moves just one control point, so two waves
    // can differ in a single coordinate.
    const auto wave = [](TGPGraphicsPath& p, float Shift) {
        p.AddBezier(0.f, 0.f, 30.f, -20.f + Shift, 60.f, 20.f, 90.f, 0.f);
        p.AddLine(90.f, 0.f, 90.f, 50.f);
        p.AddBezier(90.f, 50.f, 60.f, 70.f, 30.f, 30.f, 0.f, 50.f);
        p.CloseFigure();
    };
    const auto geometry = [](const TGPGraphicsPath& P) { return gdip::GeometryOf(P); };
    const auto same = [](const gdip::PathGeometry& A, const gdip::PathGeometry& B) {
        // The sizes are compared first, so memcmp cannot read past the shorter list. It then
        // demands identical bits, not merely close points.
        return A.FillMode == B.FillMode && A.Types == B.Types && A.Points.size() == B.Points.size() &&
               std::memcmp(A.Points.data(), B.Points.data(), A.Points.size() * sizeof(TGPPointF)) == 0;
    };
    for (const bool first : {true, false}) {
        TGPGraphicsPath source, hair, self, cold, warm, moved, wider;
        wave(source, 0);
        wave(hair, 0.001f);
        wave(self, 0);
        WidenPathEx(&source, &cold, 6.25f, first);
        WidenPathEx(&source, &warm, 6.25f, first);
        EXPECT_TRUE(same(geometry(cold), geometry(warm))) << first;
        WidenPathEx(&hair, &moved, 6.25f, first);
        EXPECT_FALSE(same(geometry(cold), geometry(moved))) << first;
        WidenPathEx(&source, &wider, 8.5f, first);
        // The outer contour gains about 8.5 - 6.25 = 2.25 in width, so more than 1 is required.
        // The inner one gets narrower instead, hence its bound loosened by 100.
        EXPECT_GT(Bounds(wider).Width, Bounds(cold).Width + (first ? 1 : -100)) << first;
        // the same source into itself
        WidenPathEx(&self, &self, 6.25f, first);
        // With one path as both source and destination, the outline has to be read before the
        // result replaces it.
        EXPECT_TRUE(same(geometry(cold), geometry(self))) << first;
    }
    // a dashed shared pen (as a dotted line leaves it) still widens into one closed contour
    SetSharedPen(0xFF000000u, 1, DashStyleDash);
    TGPGraphicsPath source, outer;
    // Shift 3 and width 4.75 were not used above, so this result cannot be one kept from the loop
    // and is really computed while the shared pen is dashed.
    wave(source, 3);
    WidenPathEx(&source, &outer, 4.75f, true);
    // Puts the shared pen back to solid for whatever uses it next.
    SetSharedPen(0xFF000000u, 1, DashStyleSolid);
    TGPGraphicsPathIterator it(&outer);
    EXPECT_EQ(it.GetSubpathCount(), 1);
    // The outline is 90 wide and gains 4.75 / 2 on each side, about 94.75 in all.
    EXPECT_GT(Bounds(outer).Width, 94);
}

TEST_F(Engine, SharedObjectsAndPens)
{
    EXPECT_EQ(GdiPlusVersion, 6);
    ASSERT_NE(SharedPen, nullptr);
    EXPECT_EQ(CheckerBrush->GetHatchStyle(), HatchStyleLargeCheckerBoard);
    EXPECT_EQ(WordTrimFormat->GetTrimming(), StringTrimmingWord);
    EXPECT_EQ(CenterFormat->GetLineAlignment(), StringAlignmentCenter);
    EXPECT_EQ(TrailingSpacesFormat->GetFormatFlags(), int32_t(StringFormatFlagsMeasureTrailingSpaces));
    EXPECT_EQ(ShadowBrush->GetColor(), 0x60000000u);

    TGUID png{};
    ASSERT_EQ(GetEncoderClsid(QStringLiteral("image/png"), png), Ok);
    EXPECT_TRUE(PngEncoder == png);
    TGUID found{};
    // The MIME type is matched without regard to case. The result is an index, so 0 is a valid
    // find and -1 means none.
    EXPECT_GE(FindEncoderByMime(QStringLiteral("IMAGE/PNG"), found), 0);
    EXPECT_TRUE(found == png);
    EXPECT_EQ(FindEncoderByMime(QStringLiteral("image/none"), found), -1);
    EXPECT_EQ(QualityParams.Count, 1u);
    EXPECT_TRUE(QualityParams.Parameter[0].Guid == EncoderQuality);
    EXPECT_EQ(QualityParams.Parameter[0].Type, uint32_t(EncoderParameterValueTypeLong));

    EXPECT_EQ(SetSharedPen(0x80112233, 2.5f, DashStyleDash), Ok);
    ARGB color = 0;
    SharedPen->GetColor(color);
    EXPECT_EQ(color, 0x80112233u);
    EXPECT_EQ(SharedPen->GetWidth(), 2.5f);
    EXPECT_EQ(SharedPen->GetDashStyle(), DashStyleDash);
    EXPECT_EQ(SharedPen->GetDashCap(), DashCapFlat);
    // A TColor keeps red in its low byte and carries no alpha; the pen must receive it in ARGB
    // order and opaque.
    EXPECT_EQ(SetSharedPenColor(clRed, 1, DashStyleSolid), Ok);
    SharedPen->GetColor(color);
    EXPECT_EQ(color, 0xFFFF0000u);
    EXPECT_EQ(SetSharedExtPen(0xFF00FF00, 3, edsDash23), Ok);
    EXPECT_EQ(SharedExtPen->GetExtDashStyle(), edsDash23);
    EXPECT_EQ(SharedExtPen->GetWidth(), 3.0f);

    // a repeated start-up only counts
    TGPPen* pen = SharedPen;
    // The fixture's own start-up counts as one, so this pair goes to two and back to one, and the
    // pen must remain the same object.
    InitializeGdiPStuff();
    FinalizeGdiPStuff();
    EXPECT_EQ(SharedPen, pen);
    // the last finalisation frees them all
    FinalizeGdiPStuff();
    // The count is now zero: the globals are reset to null, not left pointing at freed objects.
    EXPECT_EQ(SharedPen, nullptr);
    EXPECT_EQ(ArialFamily, nullptr);
    EXPECT_EQ(GrayAttributes, nullptr);
    EXPECT_EQ(QualityParams.Count, 0u);
    // Starts up again because later tests use the shared objects and the fixture's teardown
    // finalises once more. It also shows that a start after a full release recreates them.
    InitializeGdiPStuff();
    EXPECT_NE(GrayAttributes, nullptr);
}

} // namespace

} // namespace EngineTest
