/*
 * Paints linear and path gradient brushes over small in-memory images and compares single pixels
 * with colours worked out by hand. A test sets up a brush, Filled hands it a rectangle the size of
 * the image, and Grey or ExpectMix turns a pixel into a check. Expected values refer to pixel
 * centres, so pixel x stands for position x + 0.5. Tolerances absorb rounding; exact comparisons
 * serve where two pixels or images must agree or a colour must be pure. One test paints into a PDF
 * instead and searches the bytes written.
 */
#include "platform/gdiplus/GdiPlusBrush.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPdfWriter>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace GdiPlusGradientTest {

namespace {

// The channels differ and none is 0 or 255, so an unpainted pixel can be mistaken neither for a
// grey level nor for a pure colour.
constexpr QRgb Paper = 0xFF102030;
constexpr ARGB Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, Black = 0xFF000000,
               White = 0xFFFFFFFF;

QImage Canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Paper);
    return image;
}

// The painter itself stays untransformed: worldToDevice goes to the brush alone, and the area is w
// by h whatever the mapping. What the brush leaves out keeps the Paper colour.
QImage Filled(const TGPBrush& brush, int w, int h, const QTransform& worldToDevice = QTransform())
{
    QImage image = Canvas(w, h);
    QPainter painter(&image);
    QPainterPath all;
    all.addRect(0, 0, w, h);
    brush.FillArea(painter, all, worldToDevice);
    return image;
}

// Grey level (0 black .. 255 white) of a pixel of a black-to-white fill.
int Grey(const QImage& image, int x, int y)
{
    // Reading red is enough, because the three channels of a black-to-white mix are equal.
    return qRed(image.pixel(x, y));
}

// Expects the colour a + (b - a) * f, channel by channel.
void ExpectMix(QRgb actual, ARGB a, ARGB b, double f, int tolerance = 2)
{
    // Kept as a double, so the tolerance is measured from the unrounded value: Red to Blue at 0.51
    // expects red 124.95 and blue 130.05.
    auto mix = [f](int u, int v) { return u + (v - u) * f; };
    EXPECT_NEAR(qAlpha(actual), mix(qAlpha(a), qAlpha(b)), tolerance);
    EXPECT_NEAR(qRed(actual), mix(qRed(a), qRed(b)), tolerance);
    EXPECT_NEAR(qGreen(actual), mix(qGreen(a), qGreen(b)), tolerance);
    EXPECT_NEAR(qBlue(actual), mix(qBlue(a), qBlue(b)), tolerance);
}

// ---------------------------------------------------------------- linear gradient

TEST(GdiPlusLinearGradient, HorizontalRampTiledBeyondItsRect)
{
    // The ramp spans ten pixels, so pixel 0 has its centre at 0.05 and grey 12.75, and pixel 9 at
    // 0.95 and grey 242.25.
    const TGPLinearGradientBrush brush(TGPRectF{0, 0, 10, 1}, Black, White, LinearGradientModeHorizontal);
    const QImage image = Filled(brush, 30, 1);
    for (int x = 0; x < 10; ++x)
        EXPECT_NEAR(Grey(image, x, 0), (x + 0.5) / 10 * 255, 1) << x;
    // The default wrap mode repeats the ramp with a period of 10: pixel 10 jumps back to the dark
    // start.
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(image.pixel(x, 0), image.pixel(x + 10, 0)) << x;

    // Flipping mirrors every second tile, so the ramp runs back down from x = 10 and pixels 9 and
    // 10 match, as do 0 and 19.
    TGPLinearGradientBrush flipped(TGPRectF{0, 0, 10, 1}, Black, White, LinearGradientModeHorizontal);
    EXPECT_EQ(flipped.SetWrapMode(WrapModeTileFlipX), Ok);
    const QImage mirrored = Filled(flipped, 20, 1);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(mirrored.pixel(9 - k, 0), mirrored.pixel(10 + k, 0)) << k;
}

// The rectangle is 16 by 8 and not square on purpose: on a square the scalable flag of the
// diagonal rows would make no difference.
TEST(GdiPlusLinearGradient, ConstructorsAgree)
{
    // Points, rect + mode and rect + angle describe the same gradients.
    const struct
    {
        // One gradient built in two ways; the base class pointer is all that Filled needs.
        std::unique_ptr<TGPBrush> A, B;
    } cases[] = {
        {std::make_unique<TGPLinearGradientBrush>(TGPPointF{0, 0}, TGPPointF{16, 0}, Black, White),
         std::make_unique<TGPLinearGradientBrush>(TGPRectF{0, 0, 16, 8}, Black, White,
                                                  LinearGradientModeHorizontal)},
        {std::make_unique<TGPLinearGradientBrush>(TGPPointF{0, 0}, TGPPointF{0, 8}, Black, White),
         std::make_unique<TGPLinearGradientBrush>(TGPRectF{0, 0, 16, 8}, Black, White, 90.0f)},
        {std::make_unique<TGPLinearGradientBrush>(TGPRectF{0, 0, 16, 8}, Black, White,
                                                  LinearGradientModeForwardDiagonal),
         std::make_unique<TGPLinearGradientBrush>(TGPRectF{0, 0, 16, 8}, Black, White, 45.0f, true)},
        {std::make_unique<TGPLinearGradientBrush>(TGPRectF{0, 0, 16, 8}, Black, White,
                                                  LinearGradientModeBackwardDiagonal),
         std::make_unique<TGPLinearGradientBrush>(TGPRectF{0, 0, 16, 8}, Black, White, 135.0f, true)},
    };
    // The loop variable must be a reference, since the row number in the message comes from its
    // address within the array.
    for (const auto& c : cases)
        EXPECT_EQ(Filled(*c.A, 16, 8), Filled(*c.B, 16, 8)) << (&c - cases);
}

// With f as the share of White, the fixed 45 degree case gives f = (x + y) / 60, because x + y
// runs from 0 at the upper left corner to 40 + 20 at the lower right. The scalable case gives f =
// (x / 40 + y / 20) / 2.
TEST(GdiPlusLinearGradient, AngleEndsOnTheLinesThroughTheExtremeCorners)
{
    const TGPRectF rect{0, 0, 40, 20};
    // Not scalable: colour lines perpendicular to 45 degrees in the world.
    const QImage fixed = Filled(TGPLinearGradientBrush(rect, Black, White, 45.0f), 40, 20);
    // The centre (0.5, 0.5) has x + y = 1, hence 1/60; the opposite corner pixel has 39.5 + 19.5 =
    // 59.
    EXPECT_NEAR(Grey(fixed, 0, 0), 1.0 / 60 * 255, 1);
    EXPECT_NEAR(Grey(fixed, 39, 19), 59.0 / 60 * 255, 1);
    // Both centres add up to 11, so they lie on one colour line; the next pair adds up to 31.
    EXPECT_EQ(fixed.pixel(10, 0), fixed.pixel(0, 10));
    EXPECT_EQ(fixed.pixel(25, 5), fixed.pixel(15, 15));
    EXPECT_NEAR(Grey(fixed, 39, 0), 40.0 / 60 * 255, 2);

    // Scalable: the angle stretches with the rectangle, so the other diagonal is the middle.
    const QImage scaled = Filled(TGPLinearGradientBrush(rect, Black, White, 45.0f, true), 40, 20);
    // 0.5 / 40 is 0.0125 and 0.5 / 20 is 0.025; half their sum is 0.01875.
    EXPECT_NEAR(Grey(scaled, 0, 0), 0.01875 * 255, 1);
    EXPECT_NEAR(Grey(scaled, 39, 19), 0.98125 * 255, 1);
    // Both pixels come to 0.50625: (0.9875 + 0.025) / 2 and (0.0375 + 0.975) / 2.
    EXPECT_EQ(scaled.pixel(39, 0), scaled.pixel(1, 19));
    EXPECT_NEAR(Grey(scaled, 39, 0), 1.0125 / 2 * 255, 2);
    EXPECT_NEAR(Grey(scaled, 20, 10), 1.0375 / 2 * 255, 2);

    // 225 degrees runs from the lower right to the upper left.
    const QImage back = Filled(TGPLinearGradientBrush(rect, Black, White, 225.0f), 40, 20);
    // Turned by half a circle, the ramp is the fixed 45 degree one with its ends swapped, f = 1 -
    // (x + y) / 60.
    EXPECT_NEAR(Grey(back, 0, 0), 59.0 / 60 * 255, 1);
    EXPECT_NEAR(Grey(back, 39, 19), 1.0 / 60 * 255, 1);
}

TEST(GdiPlusLinearGradient, BlendFactorsAndInterpolationColors)
{
    TGPLinearGradientBrush brush(TGPRectF{0, 0, 100, 1}, Red, Blue, LinearGradientModeHorizontal);
    const float factors[] = {0, 1, 0}, positions[] = {0, 0.5f, 1};
    // The factor is the share of the second colour, here rising to Blue in the middle and falling
    // back to Red.
    ASSERT_EQ(brush.SetBlend(factors, positions, 3), Ok);
    QImage image = Filled(brush, 100, 1);
    ExpectMix(image.pixel(0, 0), Red, Blue, 0.01);
    // The centre is at 0.255, which is 0.51 of the way to the position 0.5. Pixels 49 and 50 lie
    // at 0.495 and 0.505, equally far from the peak, so both reach 0.99.
    ExpectMix(image.pixel(25, 0), Red, Blue, 0.51);
    ExpectMix(image.pixel(49, 0), Red, Blue, 0.99);
    ExpectMix(image.pixel(50, 0), Red, Blue, 0.99);
    ExpectMix(image.pixel(99, 0), Red, Blue, 0.01);
    EXPECT_EQ(brush.GetBlendCount(), 3);

    const ARGB colors[] = {Red, Green, Blue};
    ASSERT_EQ(brush.SetInterpolationColors(colors, positions, 3), Ok);
    EXPECT_EQ(brush.GetInterpolationColorCount(), 3);
    // Setting interpolation colours drops the three blend factors; the count falls back to that of
    // a brush without a blend.
    EXPECT_EQ(brush.GetBlendCount(), 1);
    image = Filled(brush, 100, 1);
    ExpectMix(image.pixel(0, 0), Red, Green, 0.01);
    ExpectMix(image.pixel(25, 0), Red, Green, 0.51);
    // The centre at 0.755 is 0.255 into the second half, and 0.255 / 0.5 = 0.51 from Green to
    // Blue.
    ExpectMix(image.pixel(75, 0), Green, Blue, 0.51);
    ExpectMix(image.pixel(99, 0), Green, Blue, 0.99);

    // Straight interpolation: transparent white to red passes through pale pink.
    TGPLinearGradientBrush fade(TGPRectF{0, 0, 2, 1}, 0x00FFFFFF, Red, LinearGradientModeHorizontal);
    // This format stores colours not multiplied by alpha, so green can still be read from a mostly
    // transparent pixel.
    QImage clear(2, 1, QImage::Format_ARGB32);
    clear.fill(0);
    {
        QPainter painter(&clear);
        // Source mode writes the brush's colour and alpha as they are; the default mode would
        // blend them with the image.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        QPainterPath all;
        all.addRect(0, 0, 2, 1);
        fade.FillArea(painter, all, QTransform());
    }
    // The centre is a quarter along: alpha 255 / 4 = 63.75 and green 255 * 3 / 4 = 191.25. Mixing
    // premultiplied colours would give green 0 instead.
    const QColor quarter = clear.pixelColor(0, 0);
    EXPECT_NEAR(quarter.alpha(), 64, 2);
    EXPECT_NEAR(quarter.green(), 191, 3);
}

TEST(GdiPlusLinearGradient, OwnTransformAndWorldTransform)
{
    TGPLinearGradientBrush brush(TGPRectF{0, 0, 8, 8}, Black, White, LinearGradientModeHorizontal);
    // The quarter turn points the ramp down the image, so a row has one colour and the rows grow
    // lighter from top to bottom.
    brush.RotateTransform(90);
    const QImage turned = Filled(brush, 8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 1; x < 8; ++x)
            EXPECT_EQ(turned.pixel(x, y), turned.pixel(0, y));
    EXPECT_LT(Grey(turned, 0, 0), Grey(turned, 0, 7));

    // Twice the world scale stretches the ramp over 16 pixels.
    const TGPLinearGradientBrush plain(TGPRectF{0, 0, 8, 1}, Black, White, LinearGradientModeHorizontal);
    const QImage scaled = Filled(plain, 16, 1, QTransform::fromScale(2, 2));
    // The centre 15.5 maps back to 7.75 of the 8 world units. Without the world scale this pixel
    // would lie in the second tile, with the same grey as pixel 7.
    EXPECT_NEAR(Grey(scaled, 15, 0), 15.5 / 16 * 255, 1);
}

TEST(GdiPlusLinearGradient, Statuses)
{
    // Two equal points give the gradient no direction, and a rectangle of zero width no extent.
    const TGPLinearGradientBrush same(TGPPointF{3, 3}, TGPPointF{3, 3}, Black, White);
    EXPECT_EQ(same.GetLastStatus(), OutOfMemory);
    const TGPLinearGradientBrush flat(TGPRectF{0, 0, 0, 5}, Black, White, 30.0f);
    EXPECT_EQ(flat.GetLastStatus(), OutOfMemory);
    // A brush whose construction failed may still be used: it paints nothing and the canvas stays
    // as it was.
    EXPECT_EQ(Filled(flat, 4, 4), Canvas(4, 4));

    TGPLinearGradientBrush brush(TGPRectF{1, 2, 3, 4}, Black, White, LinearGradientModeVertical);
    // A linear gradient refuses Clamp, and the refusal leaves the earlier mode in force.
    EXPECT_EQ(brush.SetWrapMode(WrapModeClamp), InvalidParameter);
    EXPECT_EQ(brush.GetWrapMode(), WrapModeTile);
    const float two[] = {0, 1}, notFromZero[] = {0.1f, 1};
    // A single factor of 0 at position 0 is refused, and so are positions that do not begin at 0.
    EXPECT_EQ(brush.SetBlend(two, two, 1), InvalidParameter);
    EXPECT_EQ(brush.SetBlend(two, notFromZero, 2), InvalidParameter);
    float f[1], p[1];
    // The refused calls changed nothing: the brush still holds its initial blend, one factor of 1.
    EXPECT_EQ(brush.GetBlend(f, p, 1), Ok);
    EXPECT_EQ(f[0], 1);
    ARGB c[2];
    EXPECT_EQ(brush.GetInterpolationColors(c, p, 2), WrongState);
    TGPRectF r;
    brush.GetRectangle(r);
    EXPECT_EQ(r, (TGPRectF{1, 2, 3, 4}));
}

TEST(GdiPlusLinearGradient, PdfDevicesGetTheGradientItselfInTheShape)
{
    // The inner scope ends the painter and then the writer, so the document is complete before its
    // bytes are searched.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(72);
        QPainter painter(&writer);
        QPainterPath circle;
        circle.addEllipse(10, 10, 100, 60);
        TGPLinearGradientBrush(TGPRectF{10, 10, 100, 60}, Red, Blue, LinearGradientModeHorizontal)
            .FillArea(painter, circle, QTransform());
    }
    EXPECT_FALSE(pdf.data().contains("/Subtype /Image"));
    // Shading type 2 is the axial shading of PDF, so the gradient is stored as such and stays
    // sharp at any magnification.
    EXPECT_TRUE(pdf.data().contains("/ShadingType 2"));
}

// ---------------------------------------------------------------- path gradient

const TGPPointF Square[] = {{0, 0}, {21, 0}, {21, 21}, {0, 21}};

TEST(GdiPlusPathGradient, CentreEdgeAndNothingOutside)
{
    // The side of 21 is odd, so the centre 10.5 falls on the middle of pixel 10 and that pixel
    // shows the pure centre colour.
    TGPPathGradientBrush brush(Square, 4);
    brush.SetCenterColor(Red);
    int32_t one = 1;
    const ARGB blue[] = {Blue};
    // One colour is enough for the four points.
    ASSERT_EQ(brush.SetSurroundColors(blue, one), Ok);
    TGPPointF centre;
    brush.GetCenterPoint(centre);
    EXPECT_NEAR(centre.X, 10.5, 1e-5);
    EXPECT_NEAR(centre.Y, 10.5, 1e-5);

    const QImage image = Filled(brush, 31, 31, QTransform::fromTranslate(5, 5));
    EXPECT_EQ(image.pixel(15, 15), Red);
    // The translation puts the square at 5..26. Pixel 5 has its centre 0.5 inside the left edge,
    // and 10.5 is the way from edge to centre. The corner pixel (25, 25) is also 0.5 from its
    // nearest edges and gets the same mix.
    ExpectMix(image.pixel(5, 15), Blue, Red, 0.5 / 10.5);
    ExpectMix(image.pixel(25, 25), Blue, Red, 0.5 / 10.5);
    ExpectMix(image.pixel(10, 15), Blue, Red, 5.5 / 10.5);
    // The gradient is not repeated past its boundary, so pixels outside 5..25 must still be Paper.
    int outside = 0;
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 31; ++x)
            if (x < 5 || y < 5 || x >= 26 || y >= 26)
                outside += image.pixel(x, y) != Paper;
    EXPECT_EQ(outside, 0);
}

TEST(GdiPlusPathGradient, FocusScalesHoldTheCentreColour)
{
    TGPPathGradientBrush brush(Square, 4);
    brush.SetCenterColor(Red);
    int32_t one = 1;
    const ARGB blue[] = {Blue};
    brush.SetSurroundColors(blue, one);
    // Half the size about the centre 10.5 makes a focus square from 5.25 to 15.75; pixels 6 to 15
    // have their centres inside it.
    brush.SetFocusScales(0.5f, 0.5f);
    const QImage image = Filled(brush, 21, 21);
    for (int y = 6; y <= 15; ++y)
        for (int x = 6; x <= 15; ++x)
            ASSERT_EQ(image.pixel(x, y), Red) << x << "," << y;
    // 2.5 of the 5.25 pixels from the focus boundary to the edge.
    ExpectMix(image.pixel(2, 10), Red, Blue, 2.75 / 5.25);

    // Unequal scales on a 2:1 rectangle that make the fade equally wide on all sides.
    const TGPPointF wide[] = {{0, 0}, {80, 0}, {80, 40}, {0, 40}};
    TGPPathGradientBrush soft(wide, 4);
    soft.SetCenterColor(Red);
    soft.SetSurroundColors(blue, one);
    // The focus is 80 * 0.875 = 70 wide and 40 * 0.75 = 30 high, which leaves a margin of 5 on all
    // four sides.
    soft.SetFocusScales(0.875f, 0.75f);
    const QImage fade = Filled(soft, 80, 40);
    for (int d = 0; d < 5; ++d) {
        // Pixel d has its centre 4.5 - d outside the focus: 0.9 towards Blue at the edge, 0.1 at d
        // = 4.
        const double t = (4.5 - d) / 5;
        for (const QRgb side :
             {fade.pixel(d, 20), fade.pixel(40, d), fade.pixel(79 - d, 20), fade.pixel(40, 39 - d)})
            ExpectMix(side, Red, Blue, t, 1);
    }
    EXPECT_EQ(fade.pixel(5, 20), Red);
    EXPECT_EQ(fade.pixel(40, 5), Red);
    // Guards against a focus that is too large: the last pixel of the margin must already show
    // some Blue.
    EXPECT_NE(fade.pixel(4, 20), Red);
}

TEST(GdiPlusPathGradient, BlendAndInterpolationColorsRunFromBoundaryToCentre)
{
    TGPPathGradientBrush brush(Square, 4);
    const ARGB colors[] = {Red, Green, Blue};
    const float positions[] = {0, 0.5f, 1};
    ASSERT_EQ(brush.SetInterpolationColors(colors, positions, 3), Ok);
    QImage image = Filled(brush, 21, 21);
    EXPECT_EQ(image.pixel(10, 10), Blue);
    // The centre at 5.5 is 5.5 / 10.5 = 0.524 of the way in, just past Green at 0.5, so about
    // 0.048 of the way to Blue.
    ExpectMix(image.pixel(5, 10), Green, Blue, (1 - 5 / 10.5 - 0.5) / 0.5, 3);
    ExpectMix(image.pixel(0, 10), Red, Green, 1 / 10.5, 3);

    // Blend 0, 1, 0: boundary and centre show the surround colour, the middle the centre colour.
    TGPPathGradientBrush blended(Square, 4);
    // No surround colour is set, so the boundary has the default, White.
    blended.SetCenterColor(Red);
    const float factors[] = {0, 1, 0};
    ASSERT_EQ(blended.SetBlend(factors, positions, 3), Ok);
    image = Filled(blended, 21, 21);
    ExpectMix(image.pixel(10, 10), White, Red, 0);
    // At 0.524 the factor has passed its peak at 0.5 and dropped to 0.952.
    ExpectMix(image.pixel(5, 10), White, Red, 1 - 0.25 / 5.25, 3);
    ExpectMix(image.pixel(0, 10), White, Red, 1 / 10.5, 3);
}

TEST(GdiPlusPathGradient, SurroundColoursPerPoint)
{
    // Centre on the black corner: the triangle shades between its three corner colours.
    const TGPPointF triangle[] = {{0, 0}, {60, 0}, {0, 60}};
    TGPPathGradientBrush brush(triangle, 3);
    const ARGB corners[] = {Black, Red, Blue};
    int32_t count = 3;
    ASSERT_EQ(brush.SetSurroundColors(corners, count), Ok);
    // With the centre on corner 0, red grows with x / 60 and blue with y / 60. The tolerances of 3
    // and 4 cover the half pixel by which the sampled centres miss the edges.
    brush.SetCenterPoint({0, 0});
    const QImage image = Filled(brush, 60, 60);
    ExpectMix(image.pixel(58, 0), Black, Red, 59.0 / 60, 4);
    ExpectMix(image.pixel(0, 58), Black, Blue, 59.0 / 60, 4);
    const QColor mid = image.pixelColor(29, 29); // on the red-blue edge, half way
    EXPECT_NEAR(mid.red(), 125, 3);
    EXPECT_NEAR(mid.blue(), 125, 3);
    EXPECT_LT(image.pixelColor(1, 1).red(), 8);

    // Fewer colours than points: the last is repeated.
    TGPPathGradientBrush square(Square, 4);
    const ARGB two[] = {Red, Green};
    count = 2;
    ASSERT_EQ(square.SetSurroundColors(two, count), Ok);
    ARGB got[4] = {};
    // The count goes in as the room in the array and comes back as the number of colours, one for
    // each point.
    count = 4;
    ASSERT_EQ(square.GetSurroundColors(got, count), Ok);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(got[0], Red);
    EXPECT_EQ(got[3], Green);
    // More colours than points are refused.
    count = 5;
    const ARGB five[] = {Red, Red, Red, Red, Red};
    EXPECT_EQ(square.SetSurroundColors(five, count), InvalidParameter);
}

TEST(GdiPlusPathGradient, CurvedBoundaryAndTransforms)
{
    // A circle of radius 20 about (20, 20) as four Béziers.
    const float k = 20 * 0.5522847f;
    gdip::PathGeometry circle;
    // One start point and three points for each of four curves make 13; the last repeats the
    // first.
    circle.Points = {{40, 20},    {40, 20 + k}, {20 + k, 40}, {20, 40},    {20 - k, 40}, {0, 20 + k}, {0, 20},
                     {0, 20 - k}, {20 - k, 0},  {20, 0},      {20 + k, 0}, {40, 20 - k}, {40, 20}};
    circle.Types.assign(circle.Points.size(), PathPointTypeBezier);
    circle.Types[0] = PathPointTypeStart;
    // The close flag is added to the Bézier type, not put in its place, so the last curve keeps
    // its end point.
    circle.Types.back() |= PathPointTypeCloseSubpath;
    TGPPathGradientBrush brush(circle);
    ASSERT_EQ(brush.GetLastStatus(), Ok);
    brush.SetCenterColor(Black);
    TGPPointF c;
    brush.GetCenterPoint(c);
    EXPECT_NEAR(c.X, 20, 1e-3);
    EXPECT_NEAR(c.Y, 20, 1e-3);

    // The brush is half size in the world, the world twice the size on the device.
    brush.ScaleTransform(0.5f, 0.5f);
    // The two scales cancel out, leaving radius 20 about (20, 20) on the device. Were one of them
    // ignored, the radius would be 10 or 40.
    const QImage image = Filled(brush, 40, 40, QTransform::fromScale(2, 2));
    EXPECT_LT(Grey(image, 19, 19), 12);
    // The grey follows the distance from the centre over the radius: pixel (30, 19) is 10.51 away,
    // so about 134.
    for (const auto& [x, y] : {std::pair{30, 19}, {19, 30}, {8, 20}, {20, 8}})
        EXPECT_NEAR(Grey(image, x, y), 255 * (std::hypot(x + 0.5 - 20, y + 0.5 - 20) / 20), 6)
            << x << "," << y;
    // The corner pixels are about 26 from the centre and so outside the circle.
    EXPECT_EQ(image.pixel(1, 1), Paper);
    EXPECT_EQ(image.pixel(38, 38), Paper);
}

TEST(GdiPlusPathGradient, Statuses)
{
    // One point encloses no area; the brush reports this and paints nothing.
    const TGPPathGradientBrush tooFew(Square, 1);
    EXPECT_EQ(tooFew.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(Filled(tooFew, 4, 4), Canvas(4, 4));
    // The cast picks the constructor that takes a path, which a bare nullptr would not name.
    const TGPPathGradientBrush noPath(static_cast<const TGPGraphicsPath*>(nullptr));
    EXPECT_EQ(noPath.GetLastStatus(), InvalidParameter);

    TGPPathGradientBrush brush(Square, 4);
    EXPECT_EQ(brush.GetWrapMode(), WrapModeClamp);
    EXPECT_EQ(brush.GetPointCount(), 4);
    ARGB centre = 0;
    brush.GetCenterColor(centre);
    EXPECT_EQ(centre, Black);
    TGPRectF r;
    brush.GetRectangle(r);
    EXPECT_EQ(r, (TGPRectF{0, 0, 21, 21}));
    // The last position must be 1, as the first must be 0.
    const float positions[] = {0, 0.5f, 0.9f};
    const ARGB colors[] = {Red, Green, Blue};
    EXPECT_EQ(brush.SetInterpolationColors(colors, positions, 3), InvalidParameter);
    std::unique_ptr<TGPBrush> clone(brush.Clone());
    EXPECT_EQ(clone->GetType(), BrushTypePathGradient);
}

} // namespace

} // namespace GdiPlusGradientTest
