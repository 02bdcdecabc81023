/*
 * Paints gradients with FillBlendDC into small images and checks the pixels. Painted prepares an
 * image and runs a paint function on it; Gradient builds on that for the usual case where the
 * region and the laid-out rectangle both cover the whole image. The gradients start on green,
 * which no mix of red and blue can produce, so untouched pixels stand out. Some tests probe a few
 * points with a tolerance, others compare whole images exactly, which makes the rounding inside
 * the gradient part of the tested behaviour.
 */
#include "fills/BlendFill_DC.h"

#include "fills/PatternTypes.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace BlendFill_DCTest {

namespace {

constexpr TColor Red = 0x0000FF; // red in the low byte
constexpr TColor Blue = 0xFF0000;

// A 24-bit image filled with Background and painted on by Paint.
QImage Painted(int32_t W, int32_t H, QColor Background, const std::function<void(HDC)>& Paint)
{
    // The format has no alpha channel, so comparing two images compares plain colours.
    QImage image(W, H, QImage::Format_RGB888);
    image.fill(Background);
    QPainter painter(&image);
    Paint(&painter);
    // Painting has to be finished before the image is handed out and read.
    painter.end();
    return image;
}

QImage Gradient(TColor C1, TColor C2, TBlendFillType Style, uint8_t Steps, uint8_t StepDiv = 2,
                int32_t W = 120, int32_t H = 80)
{
    return Painted(W, H, Qt::green, [&](HDC dc) {
        const TRect r{0, 0, W, H};
        FillBlendDC(dc, r, r, C1, C2, Style, Steps, StepDiv);
    });
}

// TColor keeps red in the low byte and QRgb keeps blue there, so the channels change places; the
// result is opaque.
QRgb Rgb(TColor C)
{
    return qRgb(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF);
}

// The largest channel difference.
int32_t Distance(QRgb A, QRgb B)
{
    return std::max(
        {std::abs(qRed(A) - qRed(B)), std::abs(qGreen(A) - qGreen(B)), std::abs(qBlue(A) - qBlue(B))});
}

} // namespace

// Step counts of 0, 1 and 2 must give exactly the image of 3. The comparison with 4 shows that the
// count matters for these styles, as the equality would otherwise say little.
TEST(FillBlendDCTest, StepsBelowThreeBehaveAsThree)
{
    for (TBlendFillType style :
         {bfVert, bfHorzM, bfSquareM, bfRectTL, bfCircular, bfRounded, bfConic, bfDiagBL}) {
        const QImage three = Gradient(Red, Blue, style, 3);
        for (uint8_t steps : {0, 1, 2})
            EXPECT_EQ(Gradient(Red, Blue, style, steps), three)
                << "style " << style << " steps " << int(steps);
        EXPECT_NE(Gradient(Red, Blue, style, 4), three) << "style " << style;
    }
}

// A style that shows a single colour needs that colour, and a gradient needs at least one of the
// two. bfDiagForew leaves the image untouched even with both colours given, and so does
// bfDiagBackw with only the first.
TEST(FillBlendDCTest, AMissingRequiredColourPaintsNothing)
{
    struct Case
    {
        TColor C1, C2;
        TBlendFillType Style;
    };
    const QImage untouched = Painted(120, 80, Qt::green, [](HDC) {});
    for (const Case& c :
         {Case{clNoColor, Blue, bfColor1}, Case{Red, clNoColor, bfColor2}, Case{clNoColor, clNoColor, bfVert},
          Case{Red, Blue, bfDiagForew}, Case{Red, clNoColor, bfDiagBackw}})
        EXPECT_EQ(Gradient(c.C1, c.C2, c.Style, 10), untouched) << "style " << c.Style;
}

// The tolerance of 26 is one step of ten: 255 / 10 = 25.5. The last of ten entries is number 9,
// whose blue is 9 * 25.5 = 229.5, and so it misses full blue by that one step.
TEST(FillBlendDCTest, ColoursRunFromTheFirstToTheLastAcrossTheStyles)
{
    // A style and the two points where its ends are expected. For the styles with M in the name
    // the second point is the middle; bfToOuter runs the other way, with colour 1 in the middle.
    struct Probe
    {
        TBlendFillType Style;
        int32_t X1, Y1; // where colour 1 is
        int32_t X2, Y2; // where colour 2 is
    };
    // 120 x 80, 10 steps.
    for (const Probe& p :
         {Probe{bfVert, 60, 0, 60, 79}, Probe{bfVertR, 60, 79, 60, 0}, Probe{bfHorz, 0, 40, 119, 40},
          Probe{bfHorzR, 119, 40, 0, 40}, Probe{bfVertM, 60, 0, 60, 40}, Probe{bfHorzM, 0, 40, 60, 40},
          Probe{bfRectM, 0, 0, 60, 40}, Probe{bfSquareM, 0, 0, 60, 40}, Probe{bfToOuter, 60, 40, 0, 0},
          Probe{bfElliptic, 0, 0, 60, 40}, Probe{bfConic, 0, 40, 119, 40}, Probe{bfDiagTL, 0, 0, 119, 79},
          Probe{bfDiagBR, 119, 79, 0, 0}, Probe{bfDiagBL, 0, 79, 119, 0}}) {
        // Bands end one step short and diagonal bands start one step in.
        const QImage image = Gradient(Red, Blue, p.Style, 10);
        EXPECT_LE(Distance(image.pixel(p.X1, p.Y1), Rgb(Red)), 26) << "style " << p.Style;
        EXPECT_LE(Distance(image.pixel(p.X2, p.Y2), Rgb(Blue)), 26) << "style " << p.Style;
    }
}

// Colour 1 fills the far corner exactly. Near the anchor the check is loose, since the shrinking
// shapes need not get through all entries: at 25.5 per entry, a blue above 80 means at least entry
// 4.
TEST(FillBlendDCTest, CornerKindsShrinkTowardsTheirCorner)
{
    struct Case
    {
        TBlendFillType Style;
        int32_t AnchorX, AnchorY, FarX, FarY;
    };
    for (const Case& c : {Case{bfSquareTL, 0, 0, 119, 79}, Case{bfSquareBR, 119, 79, 0, 0},
                          Case{bfRectTR, 119, 0, 0, 79}, Case{bfRectBL, 0, 79, 119, 0}}) {
        const QImage image = Gradient(Red, Blue, c.Style, 10);
        EXPECT_EQ(image.pixel(c.FarX, c.FarY), Rgb(Red)) << "style " << c.Style;
        EXPECT_GT(qBlue(image.pixel(c.AnchorX, c.AnchorY)), 80) << "style " << c.Style;
    }
}

// The gradient is laid out over the whole image but may show only in the region. Right and bottom
// are exclusive: the columns 10 to 49 and the rows 10 to 39 are painted.
TEST(FillBlendDCTest, PaintsOnlyInsideTheRegion)
{
    const QImage image = Painted(120, 80, Qt::green, [](HDC dc) {
        FillBlendDC(dc, TRect{10, 10, 50, 40}, TRect{0, 0, 120, 80}, Red, Blue, bfVert, 8, 2);
    });
    for (int32_t y = 0; y < 80; ++y)
        for (int32_t x = 0; x < 120; ++x) {
            const bool inside = x >= 10 && x < 50 && y >= 10 && y < 40;
            // Checks both directions at once: inside no pixel may stay green, outside each one
            // must.
            ASSERT_EQ(image.pixel(x, y) == qRgb(0, 255, 0), !inside) << x << "," << y;
        }
}

TEST(FillBlendDCTest, OneColourFadesIntoTheBackground)
{
    // The mask of the same style, black where the present colour belongs.
    struct Case
    {
        // One of the two is clNoColor; Present repeats the other, whose channels enter the formula
        // below.
        TColor C1, C2;
        TBlendFillType Style;
        TColor MaskFrom, MaskTo;
        TColor Present;
    };
    for (const Case& c : {Case{Red, clNoColor, bfHorz, clBlack, clWhite, Red},
                          Case{clNoColor, Blue, bfElliptic, clWhite, clBlack, Blue}}) {
        const QImage faded = Gradient(c.C1, c.C2, c.Style, 12, 2, 60, 40);
        const QImage mask = Painted(60, 40, Qt::black, [&](HDC dc) {
            const TRect r{0, 0, 60, 40};
            // The mask is drawn with a step divisor of 5 although the faded call passes 2, and
            // both must still agree in every pixel.
            FillBlendDC(dc, r, r, c.MaskFrom, c.MaskTo, c.Style, 12, 5);
        });
        const QImage back = Painted(60, 40, Qt::green, [&](HDC) {});
        const int32_t colour[3] = {int32_t(c.Present & 0xFF), int32_t((c.Present >> 8) & 0xFF),
                                   int32_t((c.Present >> 16) & 0xFF)};
        for (int32_t y = 0; y < 40; ++y)
            for (int32_t x = 0; x < 60; ++x) {
                const QRgb m = mask.pixel(x, y);
                const QRgb b = back.pixel(x, y);
                const int32_t ms[3] = {qRed(m), qGreen(m), qBlue(m)};
                const int32_t bs[3] = {qRed(b), qGreen(b), qBlue(b)};
                int32_t e[3];
                // Mask 0 gives the pure colour. Mask 255 does not quite reach the background,
                // because the division is by 256: red over green ends at 255 - 254 = 1 for red and
                // 0 + 254 for green. The division truncates towards zero, also for negative
                // differences.
                for (int32_t k = 0; k < 3; ++k)
                    e[k] = colour[k] + ((bs[k] - colour[k]) * ms[k]) / 256;
                ASSERT_EQ(faded.pixel(x, y), qRgb(e[0], e[1], e[2]))
                    << "style " << c.Style << " at " << x << "," << y;
            }
    }
}

TEST(FillBlendDCTest, ASmallRectangleSkipsColourIndices)
{
    // 8 x 8 pixels and 20 steps: rings 2 pixels thick, the index advancing by
    // 20 div 9 = 2 per ring, so the inner ring takes entry 2 (25.5 rounded to even).
    const QImage image = Gradient(clBlack, clWhite, bfRectM, 20, 1, 8, 8);
    // The outer ring covers the rows and columns 0, 1, 6 and 7 and takes entry 0. The four probes
    // on the diagonal meet both rings on both sides.
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(2, 2), qRgb(26, 26, 26));
    EXPECT_EQ(image.pixel(5, 5), qRgb(26, 26, 26));
    EXPECT_EQ(image.pixel(6, 6), qRgb(0, 0, 0));
}

// A divisor of 0 must neither divide by zero nor keep the drawing loop from ending. The corner
// must still be pure colour 1.
TEST(FillBlendDCTest, AZeroStepDivisorStillEnds)
{
    const QImage image = Gradient(Red, Blue, bfCircular, 10, 0);
    EXPECT_EQ(image.pixel(0, 0), Rgb(Red));
}

TEST(FillBlendDCTest, AFadeLaidOutBeyondThePixelBudgetDrawsNothing)
{
    // The fade works in bitmaps of the laid-out rectangle: one too large draws nothing, even
    // where only a small region of it is shown. Both colours need no bitmap and still paint.
    struct Case
    {
        const char* Name;
        TColor C2;
        TRect Laid;
        bool Paints;
    };
    // The budget is a number of pixels, so its root is the side of the largest square. The ASSERT
    // below makes sure that the root is whole, as the first case would otherwise not lie exactly
    // on the limit.
    const int32_t side = int32_t(std::sqrt(MaxDrawBitmapPixels));
    // The sizes also go beyond 32 bits: 1000000 x 1000000 overflows as a product, and from
    // -2000000000 to 2000000000 the width alone, 4000000000, exceeds the largest int32_t.
    const Case cases[] = {
        {"at the budget", clNoColor, {0, 0, side, side}, true},
        {"one row above", clNoColor, {0, 0, side, side + 1}, false},
        {"a damaged field", clNoColor, {0, 0, 1000000, 1000000}, false},
        {"wider than int32_t", clNoColor, {-2000000000, 0, 2000000000, 40}, false},
        {"both colours", Blue, {0, 0, 1000000, 1000000}, true},
    };
    ASSERT_EQ(double(side) * side, MaxDrawBitmapPixels);
    for (const Case& c : cases) {
        const QImage image = Painted(60, 40, Qt::green, [&](HDC dc) {
            FillBlendDC(dc, TRect{10, 10, 50, 30}, c.Laid, Red, c.C2, bfHorz, 12, 2);
        });
        int32_t painted = 0;
        for (int32_t y = 0; y < 40; ++y)
            for (int32_t x = 0; x < 60; ++x)
                if (image.pixel(x, y) != qRgb(0, 255, 0)) {
                    ++painted;
                    ASSERT_TRUE(x >= 10 && x < 50 && y >= 10 && y < 30) << c.Name << " at " << x << "," << y;
                }
        // Either the whole region of 40 x 20 pixels is painted or none of it; a partly drawn fade
        // fails.
        EXPECT_EQ(painted, c.Paints ? 40 * 20 : 0) << c.Name;
    }
}

} // namespace BlendFill_DCTest
