// Rectangle and point geometry.
#include "GraphicsTestSupport.h"
#include "graphics/GdiPStuff.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusRegion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace GdiPStuffGeometryTest {

namespace {

constexpr double Pi = std::numbers::pi;

// Applies an in-place routine to a copy of r.
TGPRectF Changed(TGPRectF r, const std::function<void(TGPRectF&)>& change)
{
    // r arrived by value, so the caller's rectangle stays as it was and table rows can share one
    // start value.
    change(r);
    return r;
}

TEST(GdiPStuffGeometry, RectangleRoutines)
{
    // Left, top, width, height: the right edge is at 40 and the bottom edge at 60. The expected
    // texts below use the same four numbers, not corners.
    const TGPRectF r{10, 20, 30, 40};
    struct Case
    {
        const char* Name;
        TGPRectF Actual;
        QString Expected;
    };
    // Inflating moves both opposite sides, so 1 and 2 add 2 to the width and 4 to the height.
    // Fitting keeps proportions and centres: 10 by 40 in 100 by 100 scales by 2.5 to 25 wide, with
    // (100 - 25) / 2 = 37.5 on the left. A zero target height leaves the width to set the scale:
    // 20 by 10 becomes 8 by 4, centred on y = 0 and so starting at -2.
    const std::vector<Case> cases = {
        {"InflateRectF", Changed(r, [](TGPRectF& x) { InflateRectF(x, 1, 2); }), "(9, 18, 32, 44)"},
        {"InflateRectFI", Changed(r, [](TGPRectF& x) { InflateRectFI(x, -1, 2); }), "(11, 18, 28, 44)"},
        {"InflatedRectF", InflatedRectF(r, 2, 1), "(8, 19, 34, 42)"},
        {"DeflateRectF", DeflateRectF(r, 1, 2), "(11, 22, 28, 36)"},
        {"DeflateRectI", DeflateRectI(r, 2, 1), "(12, 21, 26, 38)"},
        {"InflateRectF4 top right bottom left", InflateRectF4(r, 1, 2, 3, 4), "(6, 19, 36, 44)"},
        {"OffsetRectF", Changed(r, [](TGPRectF& x) { OffsetRectF(x, -1.5f, 2); }), "(8.5, 22, 30, 40)"},
        {"OffsetRectFI", Changed(r, [](TGPRectF& x) { OffsetRectFI(x, 1, -2); }), "(11, 18, 30, 40)"},
        {"SetRectFPos", Changed(r, [](TGPRectF& x) { SetRectFPos(x, 0, 1); }), "(0, 1, 30, 40)"},
        {"SetRectFLeft keeps the right edge", Changed(r, [](TGPRectF& x) { SetRectFLeft(x, 15); }),
         "(15, 20, 25, 40)"},
        {"SetRectFTop keeps the bottom edge", Changed(r, [](TGPRectF& x) { SetRectFTop(x, 10); }),
         "(10, 10, 30, 50)"},
        {"SetRectFRight", Changed(r, [](TGPRectF& x) { SetRectFRight(x, 50); }), "(10, 20, 40, 40)"},
        {"SetRectFBottom", Changed(r, [](TGPRectF& x) { SetRectFBottom(x, 50); }), "(10, 20, 30, 30)"},
        {"GrowRectFLeft", Changed(r, [](TGPRectF& x) { GrowRectFLeft(x, 5); }), "(5, 20, 35, 40)"},
        {"GrowRectFTop", Changed(r, [](TGPRectF& x) { GrowRectFTop(x, 5); }), "(10, 15, 30, 45)"},
        {"GrowRectFRight", Changed(r, [](TGPRectF& x) { GrowRectFRight(x, 5); }), "(10, 20, 35, 40)"},
        {"GrowRectFBottom", Changed(r, [](TGPRectF& x) { GrowRectFBottom(x, 5); }), "(10, 20, 30, 45)"},
        {"ShrinkRectFLeft", Changed(r, [](TGPRectF& x) { ShrinkRectFLeft(x, 5); }), "(15, 20, 25, 40)"},
        {"ShrinkRectFTop", Changed(r, [](TGPRectF& x) { ShrinkRectFTop(x, 5); }), "(10, 25, 30, 35)"},
        {"ShrinkRectFRight", Changed(r, [](TGPRectF& x) { ShrinkRectFRight(x, 5); }), "(10, 20, 25, 40)"},
        {"CenterRectFAt",
         Changed(r,
                 [](TGPRectF& x) {
                     // The point becomes the centre, so the corner lies half the size before it:
                     // -30 / 2 and -40 / 2.
                     CenterRectFAt(x, {0, 0});
                 }),
         "(-15, -20, 30, 40)"},
        {"CenterRectF", CenterRectF({0, 0, 10, 4}, r), "(20, 38, 10, 4)"},
        {"AlignRectF near far", AlignRectF(r, {99, 99, 10, 4}, raNear, raFar), "(10, 56, 10, 4)"},
        {"AlignRectF far centre", AlignRectF(r, {99, 99, 10, 4}, raFar, raCenter), "(30, 38, 10, 4)"},
        {"SquareRectF tall", SquareRectF(r), "(10, 25, 30, 30)"},
        {"SquareRectF wide", SquareRectF({0, 0, 40, 10}), "(15, 0, 10, 10)"},
        {"FitRectF tall source", FitRectF({0, 0, 10, 40}, {0, 0, 100, 100}), "(37.5, 0, 25, 100)"},
        {"FitRectF zero target height", FitRectF({0, 0, 20, 10}, {0, 0, 8, 0}), "(0, -2, 8, 4)"},
        {"ScaleRectF keeps the centre", ScaleRectF(r, 0.5f), "(17.5, 30, 15, 20)"},
        {"RotatedRectBounds quarter turn", RotatedRectBounds({0, 0, 40, 20}, Pi / 2), "(10, -10, 20, 40)"},
        {"RotatedRectBounds 45 degrees", RotatedRectBounds({0, 0, 10, 10}, Pi / 4),
         Nums({5 - 5 * std::sqrt(2.0), 5 - 5 * std::sqrt(2.0), 10 * std::sqrt(2.0), 10 * std::sqrt(2.0)})},
        {"RotatedRectBoundsAt", RotatedRectBoundsAt({0, 0}, {10, 0, 10, 5}, Pi), "(-20, -5, 10, 5)"},
        {"QuarterTurnRectFAt", QuarterTurnRectFAt({0, 0}, {10, 0, 10, 5}), "(-5, 10, 5, 10)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.Actual), c.Expected) << c.Name;

    // The integer form yields whole numbers: a third of the height 10 becomes width 3, and of the
    // spare 7 columns 3 go to the left, so x is 13.
    EXPECT_EQ(Text(FitRect({0, 0, 1, 3}, {10, 10, 10, 10})), "(13, 10, 3, 10)");
    float left = 0, top = 0, right = 0, bottom = 0;
    RectFToLTRB(r, left, top, right, bottom);
    EXPECT_EQ(Nums({left, top, right, bottom}), "(10, 20, 40, 60)");
    EXPECT_EQ(Text(RectFCenter(r)), "(25, 40)");
}

TEST(GdiPStuffGeometry, RectanglePredicates)
{
    const TGPRectF r{0, 0, 10, 10};
    EXPECT_TRUE(RectFEqual(r, {0, 0, 10, 10}));
    // Equality has no tolerance at this scale: a height that is off by 0.001 already counts as
    // different.
    EXPECT_FALSE(RectFEqual(r, {0, 0, 10, 10.001f}));
    EXPECT_TRUE(RectFInRectF(r, r));
    // 2 + 8 = 10 ends exactly on the outer edge and still counts as inside; half a unit more does
    // not.
    EXPECT_TRUE(RectFInRectF({2, 2, 8, 8}, r));
    EXPECT_FALSE(RectFInRectF({2, 2, 8.5f, 8}, r));
    EXPECT_FALSE(RectFInRectF({-1, 2, 3, 3}, r));

    // Right and bottom edges belong to the rectangle in these point tests, in the float and the
    // integer forms alike. Code that treats them as exclusive would fail here.
    EXPECT_TRUE(PtInRectF(r, TGPPointF{10, 10}));
    EXPECT_FALSE(PtInRectF(r, TGPPointF{10.01f, 5}));
    EXPECT_FALSE(PtInRectF(r, 5.f, -0.01f));
    EXPECT_TRUE(PtInRectF(r, Point(0, 10)));
    EXPECT_FALSE(PtInRectF(r, Point(11, 0)));
    EXPECT_TRUE(PtInGPRect({0, 0, 10, 10}, {10, 0}));
    EXPECT_FALSE(PtInGPRect({0, 0, 10, 10}, {0, -1}));
}

TEST(GdiPStuffGeometry, PointRoutines)
{
    EXPECT_EQ(Text(PointFPlus({1, 2}, {3, -4})), "(4, -2)");
    // The differences are 3 and 4, so the distance is 5. PointNear below accepts a distance equal
    // to its limit.
    EXPECT_FLOAT_EQ(PointDistance({1, 1}, {4, 5}), 5);
    EXPECT_TRUE(PointNear({1, 1}, {4, 5}, 5));
    EXPECT_FALSE(PointNear({1, 1}, {4, 5}, 4.99f));

    struct AngleCase
    {
        TGPPointF B;
        double Expected;
    };
    // The angle runs from -Pi to Pi and keeps the quadrant: straight left gives Pi, and (-1, -1)
    // gives -3 Pi / 4, where a plain quotient y / x could not tell it from (1, 1).
    for (const AngleCase& c : std::vector<AngleCase>{
             {{0, 5}, Pi / 2}, {{0, -5}, -Pi / 2}, {{3, 0}, 0}, {{-2, 0}, Pi}, {{-1, -1}, -3 * Pi / 4}})
        EXPECT_DOUBLE_EQ(LineAngle({0, 0}, c.B), c.Expected) << Text(c.B).toStdString();
    EXPECT_DOUBLE_EQ(LineAngle({1, 1}, {2, 2}), Pi / 4);

    // Positive angles turn from X toward Y: clockwise on a y-down page.
    EXPECT_EQ(Text(RotatePoint({0, 0}, {1, 0}, Pi / 2)), "(0, 1)");
    // Only the offset from the centre turns: (7, 5) is (2, 0) away from (5, 5), a quarter turn
    // back makes that (0, -2), and the result is (5, 3).
    EXPECT_EQ(Text(RotatePoint({5, 5}, {7, 5}, -Pi / 2)), "(5, 3)");
}

TEST(GdiPStuffGeometry, LinesIntersect)
{
    struct Case
    {
        const char* Name;
        TGPPointF P1, P2, P3, P4;
        bool Hit;
        TGPPointF At;
    };
    // Stands in for the output point on a miss: the routine must then leave the caller's point
    // alone, which a value that no case produces makes visible.
    const TGPPointF untouched{-99, -99};
    // Segments are tested, not endless lines: in the last two rows the lines would cross at (5,
    // 0), but one segment stops short of it. A shared end point is a hit. Collinear segments are
    // none, even when they overlap as from 5 to 10 here, since no single point could be reported.
    const std::vector<Case> cases = {
        {"crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}},
        {"touching at a start", {0, 0}, {10, 0}, {0, 0}, {0, 5}, true, {0, 0}},
        {"parallel", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false, untouched},
        {"collinear", {0, 0}, {10, 0}, {5, 0}, {15, 0}, false, untouched},
        {"beyond the end of P3-P4", {0, 0}, {10, 0}, {5, 1}, {5, 3}, false, untouched},
        {"beyond the end of P1-P2", {0, 0}, {4, 0}, {5, -1}, {5, 1}, false, untouched},
    };
    for (const Case& c : cases) {
        TGPPointF p = untouched;
        EXPECT_EQ(LinesIntersect(c.P1, c.P2, c.P3, c.P4, p), c.Hit) << c.Name;
        EXPECT_EQ(Text(p), Text(c.At)) << c.Name;
    }
}

TEST(GdiPStuffGeometry, InflatePath)
{
    struct Case
    {
        const char* Name;
        TGPPointF From, To;
        float D;
        QString Bounds;
    };
    // D moves each side outward, so 2 adds 4 to both extents and a negative D shrinks them. A
    // direction with no extent stays as it is: the vertical line grows from height 10 to 12 while
    // its width remains 0.
    const std::vector<Case> cases = {
        {"grows every side", {0, 0}, {20, 10}, 2, "(-2, -2, 24, 14)"},
        {"shrinks every side", {10, 10}, {30, 20}, -1, "(11, 11, 18, 8)"},
        {"vertical line keeps its width", {5, 0}, {5, 10}, 1, "(5, -1, 0, 12)"},
        {"horizontal line keeps its height", {0, 3}, {10, 3}, -2, "(2, 3, 6, 0)"},
        {"a point stays put", {4, 4}, {4, 4}, 3, "(4, 4, 0, 0)"},
    };
    for (const Case& c : cases) {
        TGPGraphicsPath path;
        // One diagonal line is enough, because its bounds are the rectangle between its two end
        // points.
        path.AddLine(c.From, c.To);
        InflatePath(&path, c.D);
        EXPECT_EQ(Text(Bounds(path)), c.Bounds) << c.Name;
    }
}

TEST(GdiPStuffGeometry, RegionsIntersectAndOverlap)
{
    TGPBitmap bitmap(50, 50);
    // Region bounds and RegionsOverlap need a graphics object, and the bitmap exists only to
    // provide one. It is declared first so that it outlives the graphics drawn on it.
    TGPGraphics graphics(&bitmap);
    struct Case
    {
        const char* Name;
        TGPRectF A, B;
        bool Meet;
    };
    // Meeting requires shared area: rectangles that only touch along x = 10 do not meet, unlike
    // the point tests above, where the edge counts as inside.
    const std::vector<Case> cases = {
        {"overlapping", {0, 0, 10, 10}, {5, 5, 10, 10}, true},
        {"nested", {0, 0, 30, 30}, {10, 10, 2, 2}, true},
        {"touching edges", {0, 0, 10, 10}, {10, 0, 10, 10}, false},
        {"apart", {0, 0, 10, 10}, {20, 20, 5, 5}, false},
    };
    for (const Case& c : cases) {
        const TGPRegion a(c.A), b(c.B);
        EXPECT_EQ(RegionsIntersect(&a, &b), c.Meet) << c.Name;
        EXPECT_EQ(RegionsOverlap(&graphics, &a, &b), c.Meet) << c.Name;
        // The bounds are read after both calls to show that neither region was changed by being
        // tested; an intersection made in place would leave the first one smaller.
        TGPRectF boundsA, boundsB;
        a.GetBounds(&boundsA, &graphics);
        b.GetBounds(&boundsB, &graphics);
        EXPECT_EQ(Text(boundsA), Text(c.A)) << c.Name;
        EXPECT_EQ(Text(boundsB), Text(c.B)) << c.Name;
    }
}

} // namespace

} // namespace GdiPStuffGeometryTest
