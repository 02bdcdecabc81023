#include "graphics/GdiPEffects.h"

#include "GraphicsTestSupport.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace EffectsTest {

namespace {

// A transparent bitmap with a pixel-mode graphics on it; Scale world units per pixel.
struct Canvas
{
    explicit Canvas(int32_t W, int32_t H, float Scale = 1) : Bitmap(W, H, PixelFormat32bppARGB)
    {
        Graphics = std::make_unique<TMyGraphics>(&Bitmap);
        Graphics->ScaleTransform(Scale, Scale);
    }

    // Ends the drawing before the pixels are read.
    void Finish() { Graphics.reset(); }

    ARGB Pixel(int32_t X, int32_t Y)
    {
        Finish();
        ARGB c = 0;
        Bitmap.GetPixel(X, Y, c);
        return c;
    }
    int32_t Alpha(int32_t X, int32_t Y) { return int32_t(Pixel(X, Y) >> 24); }

    // First and last column of the row whose alpha exceeds 127; -1, -1 for none.
    std::pair<int32_t, int32_t> InkRow(int32_t Y)
    {
        int32_t first = -1, last = -1;
        for (int32_t x = 0; x < int32_t(Bitmap.GetWidth()); ++x)
            if (Alpha(x, Y) > 127) {
                if (first < 0)
                    first = x;
                last = x;
            }
        return {first, last};
    }

    bool Empty()
    {
        for (int32_t y = 0; y < int32_t(Bitmap.GetHeight()); ++y)
            for (int32_t x = 0; x < int32_t(Bitmap.GetWidth()); ++x)
                if (Alpha(x, y) != 0)
                    return false;
        return true;
    }

    TGPBitmap Bitmap;
    std::unique_ptr<TMyGraphics> Graphics;
};

std::unique_ptr<TGPGraphicsPath> Square(float X, float Y, float Size = 1)
{
    auto path = std::make_unique<TGPGraphicsPath>();
    path->AddRectangle(TGPRectF{X, Y, Size, Size});
    return path;
}

std::unique_ptr<TGPGraphicsPath> HorizontalLine(float Y, float X1, float X2)
{
    auto path = std::make_unique<TGPGraphicsPath>();
    path->AddLine(X1, Y, X2, Y);
    return path;
}

std::unique_ptr<TGPGraphicsPath> TextPath(const QString& Text, float EmSize)
{
    auto path = std::make_unique<TGPGraphicsPath>();
    path->AddString(Text, -1, ArialFamily, 0, EmSize, TGPRectF{0, 0, 10 * EmSize, 2 * EmSize},
                    TypographicFormat);
    return path;
}

TGPRectF FlatBounds(const TGPGraphicsPath& path)
{
    const std::unique_ptr<TGPGraphicsPath> copy(path.Clone());
    copy->Flatten(nullptr, 0.05f);
    return Bounds(*copy);
}

int32_t SubpathCount(const TGPGraphicsPath& path)
{
    return TGPGraphicsPathIterator(&path).GetSubpathCount();
}

} // namespace

class EffectsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }
};

// Pixels cover [i, i + 1), so a square of one world unit at scale 1 (two at scale 2)
// fills whole pixels and the copies of a diagonal shadow never overlap.
TEST_F(EffectsTest, ShadowAlphasFromFarToNear)
{
    struct Copy
    {
        float Offset;
        int32_t Alpha;
    };
    struct Case
    {
        float Depth;
        bool Soft;
        ARGB Color;
        TGPShadowDirection Direction;
        float Scale;
        std::vector<Copy> Copies; // the path's own place (offset 0) stays empty
    };
    const Case cases[] = {
        {3, true, 0xFF000000, sdBottomRight, 1, {{3, 85}, {2, 170}, {1, 255}, {0, 0}}},
        {2.5f, true, 0xFF000000, sdBottomRight, 2, {{2.5f, 102}, {1.5f, 204}, {0.5f, 255}, {0, 0}}},
        // 255 / 0.5 = 510 is capped, not wrapped to its low byte
        {0.5f, true, 0xFF000000, sdBottomRight, 2, {{0.5f, 255}, {0, 0}}},
        {2, false, 0x80000000, sdTopLeft, 1, {{2, 128}, {1, 128}, {0, 0}}},
        {2, false, 0xFF000000, sdBottomLeft, 1, {{2, 255}, {1, 255}, {0, 0}}},
        {2, false, 0xFF000000, sdTopRight, 1, {{2, 255}, {1, 255}, {0, 0}}},
    };
    for (const Case& k : cases) {
        Canvas c(40, 40, k.Scale);
        const float origin = 20 / k.Scale;
        DrawShadow(c.Graphics.get(), Square(origin, origin).get(), k.Color, k.Depth, k.Soft, k.Direction);
        const float sx = k.Direction == sdBottomRight || k.Direction == sdTopRight ? 1 : -1;
        const float sy = k.Direction == sdBottomRight || k.Direction == sdBottomLeft ? 1 : -1;
        for (const Copy& copy : k.Copies) {
            const int32_t x = int32_t((origin + sx * copy.Offset) * k.Scale);
            const int32_t y = int32_t((origin + sy * copy.Offset) * k.Scale);
            EXPECT_EQ(c.Alpha(x, y), copy.Alpha) << "depth " << k.Depth << " offset " << copy.Offset;
        }
    }
}

TEST_F(EffectsTest, ShadowOfNoDepthDrawsNothingAndTheStateComesBack)
{
    for (float depth : {0.0f, -2.0f}) {
        Canvas c(20, 20);
        DrawShadow(c.Graphics.get(), Square(5, 5).get(), 0xFF000000, depth, true, sdBottomRight);
        EXPECT_TRUE(c.Empty()) << depth;
    }
    Canvas c(20, 20);
    DrawShadow(c.Graphics.get(), Square(5, 5).get(), 0xFF000000, 3, true, sdBottomRight);
    EXPECT_EQ(c.Graphics->GetSmoothingMode(), SmoothingModeDefault);
    SharedBrush->SetColor(0xFF0000FF);
    c.Graphics->FillRectangle(SharedBrush, TGPRectF{1, 1, 1, 1});
    EXPECT_EQ(c.Pixel(1, 1), 0xFF0000FFu);
}

TEST_F(EffectsTest, SoftCastShadowSteps)
{
    struct Copy
    {
        int32_t X, Y, Alpha;
    };
    struct Case
    {
        float DX, DY;
        std::vector<Copy> Copies;
    };
    const Case cases[] = {
        {4, 4, {{4, 4, 24}, {3, 3, 48}, {2, 2, 72}, {1, 1, 96}, {0, 0, 0}}},
        {4, 2, {{4, 2, 48}, {3, 1, 96}, {2, 2, 0}}},
        {-3, 3, {{-3, 3, 32}, {-2, 2, 64}, {-1, 1, 96}}},
        // 96 div 200 = 0 would leave nothing; the step stays 1 and the alpha stops at 96
        {200, 200, {{200, 200, 1}, {199, 199, 2}, {105, 105, 96}, {1, 1, 96}}},
    };
    for (const Case& k : cases) {
        Canvas c(230, 230);
        DrawCastShadow(c.Graphics.get(), Square(10, 10).get(), k.DX, k.DY, true, 0xFF000000);
        for (const Copy& copy : k.Copies)
            EXPECT_EQ(c.Alpha(10 + copy.X, 10 + copy.Y), copy.Alpha)
                << "(" << k.DX << ", " << k.DY << ") at " << copy.X << ", " << copy.Y;
    }
    for (const TGPPointF& offset : {TGPPointF{0, 5}, TGPPointF{0.4f, 3}}) {
        Canvas c(20, 20);
        DrawCastShadow(c.Graphics.get(), Square(5, 5).get(), offset.X, offset.Y, true, 0xFF000000);
        EXPECT_TRUE(c.Empty()) << Text(offset).toStdString();
    }
}

TEST_F(EffectsTest, HardCastShadowReplacesTheAlpha)
{
    Canvas c(20, 20);
    DrawCastShadow(c.Graphics.get(), Square(5, 5).get(), 3, -2, false, 0xFF0000FF);
    EXPECT_EQ(c.Pixel(8, 3), 0x600000FFu);
    EXPECT_EQ(c.Alpha(5, 5), 0);
}

TEST_F(EffectsTest, GlowStrokeAlphas)
{
    // At 4 pixels per unit the band between the strokes of widths n - 1 and n is two pixels wide.
    struct Case
    {
        float Width;
        int32_t OuterAlpha;
    };
    for (const Case& k : {Case{3, 199}, Case{2.2f, 199}, Case{2, 255}, Case{1, 255}}) {
        Canvas c(40, 80, 4);
        DrawGlow(c.Graphics.get(), HorizontalLine(10, 2, 8).get(), 0xFF000000, k.Width);
        const int32_t n = int32_t(std::ceil(k.Width));
        // rows 40 - 2n .. 40 - 2n + 1 lie only under the widest stroke
        EXPECT_EQ(c.Alpha(20, 40 - 2 * n), k.OuterAlpha) << k.Width;
        EXPECT_EQ(c.Alpha(20, 40 + 2 * n - 1), k.OuterAlpha) << k.Width;
        EXPECT_EQ(c.Alpha(20, 40 - 2 * n - 1), 0) << k.Width;
    }
    for (float width : {0.0f, -1.0f}) {
        Canvas c(40, 80, 4);
        DrawGlow(c.Graphics.get(), HorizontalLine(10, 2, 8).get(), 0xFF000000, width);
        EXPECT_TRUE(c.Empty()) << width;
    }
}

TEST_F(EffectsTest, SoftOutlineBands)
{
    // A line at y = 10 drawn at 4 pixels per unit; Dist is the distance of the pixel
    // row's upper edge from the line, in world units.
    struct Case
    {
        const char* Name;
        std::function<void(TMyGraphics*, const TGPGraphicsPath*)> Draw;
        float Dist;
        ARGB Expected;
    };
    const Case cases[] = {
        // core 0: only the fading edge, strokes of widths 0, 2, 4, 6 at 255 div 4
        {"edge only",
         [](TMyGraphics* g, const TGPGraphicsPath* p) { DrawSoftOutline(g, p, 0xFF000000, 4, 0, true); },
         2.5f, 0x3F000000},
        {"edge only, outside",
         [](TMyGraphics* g, const TGPGraphicsPath* p) { DrawSoftOutline(g, p, 0xFF000000, 4, 0, true); },
         3.25f, 0},
        // core 2 (width 4 at full colour), edge of round(4 - 2) = 2 strokes of widths 4 and 6 at 127
        {"core",
         [](TMyGraphics* g, const TGPGraphicsPath* p) { DrawSoftOutline(g, p, 0xFF000000, 4, 0.5f, false); },
         1.5f, 0xFF000000},
        {"core, edge",
         [](TMyGraphics* g, const TGPGraphicsPath* p) { DrawSoftOutline(g, p, 0xFF000000, 4, 0.5f, false); },
         2.5f, 0x7F000000},
        // own edge colour: two strokes of widths 2 and 4 at 200 div 2, core of width 2
        {"two colours, edge",
         [](TMyGraphics* g, const TGPGraphicsPath* p) {
             DrawSoftOutline2(g, p, 0xFF0000FF, 0xC8FF0000, 2, 2, true);
         },
         1.5f, 0x64FF0000},
        {"two colours, core",
         [](TMyGraphics* g, const TGPGraphicsPath* p) {
             DrawSoftOutline2(g, p, 0xFF0000FF, 0xC8FF0000, 2, 2, true);
         },
         0.5f, 0xFF0000FF},
        {"no steps, no width",
         [](TMyGraphics* g, const TGPGraphicsPath* p) {
             DrawSoftOutline2(g, p, 0xFF0000FF, 0xC8FF0000, 0, 0, true);
         },
         0, 0},
    };
    for (const Case& k : cases) {
        Canvas c(40, 80, 4);
        k.Draw(c.Graphics.get(), HorizontalLine(10, 1, 9).get());
        EXPECT_EQ(HexColor(c.Pixel(20, int32_t(40 + 4 * k.Dist))), HexColor(k.Expected)) << k.Name;
    }
}

TEST_F(EffectsTest, DoubleOutlineBandsInsideTheClip)
{
    for (bool round : {false, true}) {
        Canvas c(80, 80);
        const auto square = Square(20, 20, 40);
        c.Graphics->SetClip(square.get());
        DrawDoubleOutline(c.Graphics.get(), square.get(), 0xFFFF0000, 0xFF0000FF, 3, 4, round);
        EXPECT_EQ(c.Pixel(40, 21), 0xFFFF0000u); // inner band: 3 units
        EXPECT_EQ(c.Pixel(40, 25), 0xFF0000FFu); // outer band: the next 4
        EXPECT_EQ(c.Alpha(40, 28), 0);
        EXPECT_EQ(c.Alpha(40, 18), 0); // clipped
    }
}

TEST_F(EffectsTest, RemoveInnerSubpathsDropsHoles)
{
    struct Case
    {
        QString Text;
        int32_t Before, After;
    };
    // the second "o" is not inside the first one's hole, the dot of "i" not inside its stem
    for (const Case& k : {Case{"o", 2, 1}, Case{"oo", 4, 2}, Case{"O", 2, 1}, Case{"i", 2, 2}}) {
        const auto text = TextPath(k.Text, 100);
        TGPGraphicsPath outer;
        outer.AddRectangle(TGPRectF{0, 0, 5, 5}); // replaced
        RemoveInnerSubpaths(text.get(), &outer);
        EXPECT_EQ(SubpathCount(*text), k.Before) << k.Text.toStdString();
        EXPECT_EQ(SubpathCount(outer), k.After) << k.Text.toStdString();
    }
}

TEST_F(EffectsTest, DrawAndFillPathWithoutHolesFillsTheHole)
{
    const auto text = TextPath("o", 100);
    TGPRectF b = Bounds(*text);
    const int32_t cx = int32_t(b.X + b.Width / 2), cy = int32_t(b.Y + b.Height / 2);
    for (bool noHoles : {false, true}) {
        Canvas c(int32_t(b.X + b.Width) + 10, int32_t(b.Y + b.Height) + 10);
        DrawAndFillPath(c.Graphics.get(), text.get(), 0xFF000000, 2, true, noHoles);
        EXPECT_EQ(c.Alpha(cx, cy), noHoles ? 255 : 0);
        EXPECT_EQ(c.Alpha(int32_t(b.X) + 1, cy), 255);
    }
}

TEST_F(EffectsTest, InnerShadowOnlyOutsideTheShape)
{
    // The shape covers 20..60; the copy moved by 6 covers 26..66; the clip excludes 21..59.
    for (bool soft : {false, true}) {
        Canvas c(100, 100);
        DrawInnerShadow(c.Graphics.get(), Square(20, 20, 40).get(), 0, 6, 0xFF000000, sdBottomRight, soft);
        EXPECT_EQ(c.Alpha(40, 40), 0) << soft;
        EXPECT_GT(c.Alpha(59, 40), soft ? 128 : 254) << soft; // inside the edge, outside the shrunk shape
        EXPECT_GT(c.Alpha(62, 62), soft ? 64 : 254) << soft;
        // only the soft form spreads beyond the copy
        EXPECT_EQ(c.Alpha(68, 45) > 0, soft) << soft;
        // the clip and transform are back
        c.Graphics = std::make_unique<TMyGraphics>(&c.Bitmap);
        SharedBrush->SetColor(0xFF00FF00);
        c.Graphics->FillRectangle(SharedBrush, TGPRectF{40, 40, 1, 1});
        EXPECT_EQ(c.Pixel(40, 40), 0xFF00FF00u);
    }
}

TEST_F(EffectsTest, GlowTextHasTextAndGlow)
{
    Canvas c(200, 140);
    DrawGlowText(c.Graphics.get(), "I", ArialFamily, 0, 100, TGPRectF{10, 10, 1000, 200}, TypographicFormat,
                 0xFF0000FF, 0xFFFF0000, 3);
    const auto text = TextPath("I", 100);
    TGPRectF b = Bounds(*text);
    OffsetRectF(b, 10, 10);
    const int32_t cy = int32_t(b.Y + b.Height / 2);
    EXPECT_EQ(c.Pixel(int32_t(b.X + b.Width / 2), cy), 0xFF0000FFu);
    EXPECT_EQ(c.Pixel(int32_t(b.X) - 1, cy) & 0x00FFFFFFu, 0x00FF0000u);
    EXPECT_GT(c.Alpha(int32_t(b.X) - 1, cy), 0);
}

TEST_F(EffectsTest, BackgroundShapeFormsFillTheGrownDestination)
{
    // Destination 100..300 × 20..80 in pixels (one unit a pixel), the shape centred in it.
    struct Case
    {
        TGPBkgrShapeForm Form;
        float MarginX;
        int32_t Left, Right; // ink on the centre row
    };
    const Case cases[] = {
        {sfRectangle, 0, 100, 299},   {sfRectangle, 10, 90, 309},
        {sfRoundRect, 0, 100, 299},   // grows by r / 4 = 3.75 inside the unchanged destination
        {sfLeveled, 0, 96, 303},      // e = 15, both grow by e / 4
        {sfHexagon, 0, 85, 314},      // e = 15
        {sfRoundLabel, 0, 85, 314},   // the shape grows by h / 2 = 15, the destination by h
        {sfRoundedSides, 0, 70, 329}, // bulges by 0.5 × 60
    };
    for (const Case& k : cases) {
        Canvas c(400, 100);
        DrawBackgroundShape(c.Graphics.get(), TGPRectF{100, 20, 200, 60}, TGPRectF{-100, -30, 200, 60},
                            0xFF000000, k.MarginX, 0, 0, k.Form, 0.5f);
        const auto [left, right] = c.InkRow(50);
        EXPECT_NEAR(left, k.Left, 1) << int(k.Form) << " margin " << k.MarginX;
        EXPECT_NEAR(right, k.Right, 1) << int(k.Form) << " margin " << k.MarginX;
    }
}

TEST_F(EffectsTest, BackgroundShapeBitmapAt300Dpi)
{
    // 254 × 100 tenths of a millimetre become 300 × 119 pixels: the shape ends
    // 0.11 pixels into the last row, which the destination's last row shows faintly.
    Canvas c(300, 120);
    DrawBackgroundShape(c.Graphics.get(), TGPRectF{0, 0, 254, 100}, TGPRectF{-127, -50, 254, 100}, 0xFF000000,
                        0, 0, 0, sfRectangle, 0);
    EXPECT_EQ(c.Alpha(127, 50), 255);
    EXPECT_EQ(c.Alpha(253, 50), 255);
    EXPECT_EQ(c.Alpha(127, 97), 255);
    EXPECT_LT(c.Alpha(127, 99), 160);
    EXPECT_EQ(c.Alpha(127, 101), 0);
}

TEST_F(EffectsTest, BackgroundShapeSoftEdge)
{
    Canvas c(400, 100);
    DrawBackgroundShape(c.Graphics.get(), TGPRectF{100, 20, 200, 60}, TGPRectF{-100, -30, 200, 60},
                        0xFF000000, 0, 0, 20, sfRectangle, 0);
    EXPECT_NEAR(c.Alpha(200, 50), 230, 3); // 0.9 of the colour's alpha in the middle
    EXPECT_LT(c.Alpha(101, 50), 60);
    EXPECT_LT(c.Alpha(200, 21), 60);
}

TEST_F(EffectsTest, DropShapeSpansItsRectangle)
{
    const TGPRectF rect{100, 50, 60, 90};
    TGPGraphicsPath path;
    AddDropShape(rect, TGPPointF{130, 95}, 0, &path);
    // the control points lie beyond the rectangle, the curves touch its sides
    TGPRectF b = FlatBounds(path);
    EXPECT_NEAR(b.X, 100, 0.5);
    EXPECT_NEAR(b.X + b.Width, 160, 0.5);
    EXPECT_TRUE(path.IsVisible(130, 95));
    // a quarter turn about the centre lays it on its side
    TGPGraphicsPath turned;
    AddDropShape(rect, TGPPointF{130, 95}, float(std::numbers::pi / 2), &turned);
    b = FlatBounds(turned);
    EXPECT_NEAR(b.Y, 65, 0.5);
    EXPECT_NEAR(b.Y + b.Height, 125, 0.5);
    EXPECT_EQ(SubpathCount(turned), 1);
}

} // namespace EffectsTest
