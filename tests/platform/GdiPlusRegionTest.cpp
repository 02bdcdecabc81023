/*
 * Checks the set operations on regions by the area that results, either as the exact list of scan
 * rectangles or by asking whether single points are visible. The rectangle tests read the scans
 * through ScansOf, which can also apply a matrix. Curved and star-shaped areas are probed at
 * points chosen inside, in a hole or just outside. A default-constructed region is the infinite
 * plane, which several tests use as their starting point.
 */
#include "platform/gdiplus/GdiPlusRegion.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace GdiPlusRegionTest {

namespace {

// Asks for the number of scans, makes room for them, fetches them and cuts the vector to what
// count holds after the call. An empty region gives an empty vector; without a matrix the identity
// applies.
std::vector<TGPRect> ScansOf(const TGPRegion& r, const TGPMatrix& m = TGPMatrix())
{
    int32_t count = r.GetRegionScansCount(&m);
    std::vector<TGPRect> out(static_cast<size_t>(count));
    r.GetRegionScans(&m, out.data(), count);
    out.resize(size_t(count));
    return out;
}

TEST(GdiPlusRegion, CombineModesOnTwoRectangles)
{
    // The two overlap in x from 5 to 10 and share their rows, so each result is one band of at
    // most two rectangles.
    const TGPRectF a{0, 0, 10, 10}, b{5, 0, 10, 10};
    struct Case
    {
        TCombineMode mode;
        std::vector<TGPRect> scans;
    };
    // Exclude keeps a without b, here x 0 to 5; Complement keeps b without a, here x 10 to 15.
    const Case cases[] = {
        {CombineModeReplace, {{5, 0, 10, 10}}}, {CombineModeIntersect, {{5, 0, 5, 10}}},
        {CombineModeUnion, {{0, 0, 15, 10}}},   {CombineModeXor, {{0, 0, 5, 10}, {10, 0, 5, 10}}},
        {CombineModeExclude, {{0, 0, 5, 10}}},  {CombineModeComplement, {{10, 0, 5, 10}}},
    };
    for (const Case& c : cases) {
        TGPRegion r(a);
        ASSERT_EQ(r.Combine(TGPRegion(b), c.mode), Ok);
        EXPECT_EQ(ScansOf(r), c.scans) << c.mode;
    }
}

TEST(GdiPlusRegion, InfiniteRegionAgainstAFiniteOne)
{
    const TGPRectF box{2, 2, 4, 4};
    // Starts as the whole plane, so adding a box cannot change it.
    TGPRegion unionR;
    unionR.Union(box);
    EXPECT_TRUE(unionR.Infinite());

    TGPRegion inter;
    inter.Intersect(box);
    EXPECT_EQ(ScansOf(inter), (std::vector<TGPRect>{{2, 2, 4, 4}}));

    TGPRegion excluded;
    excluded.Exclude(box);
    EXPECT_FALSE(excluded.IsVisible(3.f, 3.f));
    EXPECT_TRUE(excluded.IsVisible(1000.f, -1000.f));

    const TGPRegion plane;
    TGPRegion fromBox(box);
    fromBox.Complement(&plane); // the plane minus the box
    EXPECT_FALSE(fromBox.IsVisible(3.f, 3.f));
    EXPECT_TRUE(fromBox.IsVisible(-50.f, 3.f));
}

TEST(GdiPlusRegion, ScansAreBandsUnderTheMatrix)
{
    // an L: two bands
    TGPRegion l(TGPRectF{0, 0, 4, 2});
    l.Union(TGPRectF{0, 2, 2, 3});
    EXPECT_EQ(ScansOf(l), (std::vector<TGPRect>{{0, 0, 4, 2}, {0, 2, 2, 3}}));
    TGPMatrix m;
    m.Scale(2, 2);
    // Appended, so the shift follows the scaling and x becomes 2x + 1. The band {0, 2, 2, 3} turns
    // into {1, 4, 4, 6}; a shift applied first would be doubled to 2.
    m.Translate(1, 0, MatrixOrderAppend);
    EXPECT_EQ(ScansOf(l, m), (std::vector<TGPRect>{{1, 0, 8, 4}, {1, 4, 4, 6}}));

    TGPRegion empty(TGPRectF{0, 0, 4, 4});
    // The rectangles do not touch; the empty result has no scans at all.
    empty.Intersect(TGPRectF{10, 10, 2, 2});
    EXPECT_TRUE(ScansOf(empty).empty());
}

TEST(GdiPlusRegion, EqualsEmptinessAndBoundsOnAGraphics)
{
    QImage img(10, 10, QImage::Format_ARGB32);
    TGPGraphics g(&img);
    TGPRegion a(TGPRectF{0, 0, 10, 5});
    // Two stacked halves equal one full square: equality is about the covered area, not about how
    // it was put together.
    a.Union(TGPRectF{0, 5, 10, 5});
    const TGPRegion b(TGPRectF{0, 0, 10, 10});
    EXPECT_TRUE(a.Equals(&b, &g));
    TGPRegion c(TGPRectF{0, 0, 10, 9});
    EXPECT_FALSE(c.Equals(&b, &g));

    // a sub-path inside its predecessor leaves the union unchanged
    TGPGraphicsPath inner;
    inner.AddEllipse(2.f, 2.f, 4.f, 4.f);
    TGPRegion joined(b);
    joined.Union(&inner);
    EXPECT_TRUE(joined.Equals(&b, &g));

    TGPRegion disjoint(TGPRectF{0, 0, 3, 3});
    EXPECT_FALSE(disjoint.IsEmpty(&g));
    disjoint.Intersect(TGPRectF{5, 5, 3, 3});
    EXPECT_TRUE(disjoint.IsEmpty(&g));
    TGPRegion holed;
    // An infinite region with a hole is neither empty nor equal to the finite square.
    holed.Exclude(TGPRectF{0, 0, 3, 3});
    EXPECT_FALSE(holed.IsEmpty(&g));
    EXPECT_FALSE(holed.Equals(&b, &g));

    TGPRectF bounds;
    a.GetBounds(&bounds, &g);
    EXPECT_EQ(bounds, (TGPRectF{0, 0, 10, 10}));
    // Bounds need a graphics; without one the call reports an error.
    EXPECT_EQ(a.GetBounds(&bounds, nullptr), InvalidParameter);
}

TEST(GdiPlusRegion, TransformAndTranslateMoveTheArea)
{
    TGPRegion r(TGPRectF{0, 0, 2, 2});
    // The order matters: moved to (3, 1) first and then stretched, the left edge lands at 6.
    // Stretched first it would land at 3.
    r.Translate(3.f, 1.f);
    TGPMatrix m;
    m.Scale(2, 1);
    r.Transform(&m);
    EXPECT_EQ(ScansOf(r), (std::vector<TGPRect>{{6, 1, 4, 2}}));
}


// A pentagram turns the same way at every corner without being convex: a rectangle clipped to it
// keeps the five tips of the even-odd rule, not the pentagon in the middle.
TEST(GdiPlusRegion, AStarPolygonIsNoConvexClip)
{
    // The corners are listed by skipping one each time, so the edges cross and go twice round the
    // middle.
    const TGPPointF star[] = {{50, 0}, {79.4f, 90.5f}, {2.4f, 34.5f}, {97.6f, 34.5f}, {20.6f, 90.5f}};
    TGPGraphicsPath path(FillModeAlternate);
    path.AddPolygon(star, 5);
    // Both orders are tried, since the star can be the region being cut or the one that cuts.
    for (const bool starFirst : {false, true}) {
        const TGPRegion box(TGPRectF{-10, -10, 120, 120}), area(&path);
        TGPRegion r = starFirst ? area : box;
        r.Intersect(starFirst ? &box : &area);
        // The first point lies in the top tip, the second in the middle that the even-odd rule
        // leaves out, the third between two tips but inside the box.
        EXPECT_TRUE(r.IsVisible(50.f, 10.f)) << starFirst;
        EXPECT_FALSE(r.IsVisible(50.f, 50.f)) << starFirst;
        EXPECT_FALSE(r.IsVisible(5.f, 80.f)) << starFirst;
    }
}

// Two curved areas meet through the kept result the second time: the same area comes back, and an
// area moved by a hair is met anew.
TEST(GdiPlusRegion, CurvedAreasMetAgainShareTheSameArea)
{
    // A large ellipse with a small one inside it, which the alternate fill mode turns into a hole.
    const auto area = [](float Shift) {
        TGPGraphicsPath p(FillModeAlternate);
        p.AddEllipse(TGPRectF{10 + Shift, 10, 80, 50});
        p.AddEllipse(TGPRectF{30, 20, 20, 20});
        return TGPRegion(&p);
    };
    // The area below a wavy curve from (0, 30) to (100, 30), closed by straight edges down to y =
    // 90.
    const auto wave = [] {
        TGPGraphicsPath p(FillModeAlternate);
        p.AddBezier(0.f, 30.f, 30.f, 0.f, 60.f, 60.f, 100.f, 30.f);
        p.AddLine(100.f, 30.f, 100.f, 90.f);
        p.AddLine(100.f, 90.f, 0.f, 90.f);
        p.CloseFigure();
        return TGPRegion(&p);
    };
    // Builds both operands anew on every call, so a repeated result can be recognised only by the
    // values of the shapes, not by shared objects.
    const auto met = [&](float Shift) {
        TGPRegion r = area(Shift);
        const TGPRegion w = wave();
        r.Intersect(&w);
        return r;
    };
    const TGPRegion first = met(0), again = met(0), moved = met(0.5f);
    EXPECT_TRUE(first.Area() == again.Area());
    EXPECT_FALSE(first.Area() == moved.Area());
    for (const TGPRegion* r : {&first, &again}) {
        EXPECT_TRUE(r->IsVisible(80.f, 50.f));
        EXPECT_FALSE(r->IsVisible(40.f, 30.f)); // the hole
        EXPECT_FALSE(r->IsVisible(20.f, 15.f)); // above the wave
    }
    // At y = 35 the ellipse begins at x = 10, or at 10.5 once moved by 0.5. A result wrongly taken
    // from the first meeting would still contain x = 10.2.
    EXPECT_TRUE(first.IsVisible(10.2f, 35.f));
    EXPECT_FALSE(moved.IsVisible(10.2f, 35.f));
}

} // namespace

} // namespace GdiPlusRegionTest
