/*
 * Checks the region functions by what they cover: areas are counted pixel by pixel through
 * PtInRegion, boxes and rectangle lists are compared exactly, and painting is read back from a
 * QImage. Rectangles are half-open, with right and bottom left out, and the expected numbers rest
 * on that. The creating functions hand out owning pointers, which the tests pass on as raw ones,
 * and a null pointer stands for a region that could not be built. Where a painter draws on an
 * image, it ends before the pixels are read.
 */
#include "platform/win/Rgn.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <gtest/gtest.h>

#include <functional>

namespace RgnTest {

namespace {

// QRect's right and bottom are the last column and row inside, hence <= in both loops. Callers
// pass an area larger than the shape, so pixels covered by mistake outside it raise the count.
int Pixels(const TRgn* Rgn, const QRect& Area)
{
    int n = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            n += PtInRegion(Rgn, x, y) ? 1 : 0;
    return n;
}

TEST(Rgn, ShapesCoverTheirPixels)
{
    const TPoint square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const TPoint diamond[] = {{10, 0}, {20, 10}, {10, 20}, {0, 10}};
    // Two squares drawn in the same direction, overlapping in 5 x 5.
    const TPoint twice[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}, {15, 5}, {15, 15}, {5, 15}};
    // Splits the eight points into two polygons of four. Each square has 100 pixels and they share
    // 25: ALTERNATE drops the shared part from both, 200 - 2 * 25 = 150, while WINDING counts it
    // once, 175.
    const int32_t counts[] = {4, 4};
    const struct
    {
        const char* Name;
        std::function<std::unique_ptr<TRgn>()> Make;
        int32_t Kind;
        // The box of the covered pixels, not of the corner points: the diamond has a corner at x =
        // 20, yet its box ends at 19. An empty region gives all zeros wherever it was created.
        TRect Box;
        int Count; // pixels inside
    } cases[] = {
        {"rectangle without right and bottom",
         [] { return CreateRectRgn(2, 3, 12, 8); },
         SIMPLEREGION,
         {2, 3, 12, 8},
         50},
        {"swapped corners", [] { return CreateRectRgn(12, 8, 2, 3); }, SIMPLEREGION, {2, 3, 12, 8}, 50},
        {"empty rectangle", [] { return CreateRectRgn(5, 5, 5, 9); }, NULLREGION, {0, 0, 0, 0}, 0},
        {"square polygon",
         [&] { return CreatePolygonRgn(square, ALTERNATE); },
         SIMPLEREGION,
         {0, 0, 10, 10},
         100},
        {"diamond", [&] { return CreatePolygonRgn(diamond, WINDING); }, COMPLEXREGION, {0, 0, 19, 20}, 200},
        {"alternate leaves the overlap out",
         [&] { return CreatePolyPolygonRgn(twice, counts, ALTERNATE); },
         COMPLEXREGION,
         {0, 0, 15, 15},
         150},
        {"winding fills the overlap",
         [&] { return CreatePolyPolygonRgn(twice, counts, WINDING); },
         COMPLEXREGION,
         {0, 0, 15, 15},
         175},
        {"circle", [] { return CreateEllipticRgn(0, 0, 20, 20); }, COMPLEXREGION, {0, 0, 20, 20}, 316},
        {"round rectangle",
         [] { return CreateRoundRectRgn(0, 0, 40, 20, 10, 10); },
         COMPLEXREGION,
         {0, 0, 40, 20},
         780},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto r = c.Make();
        ASSERT_TRUE(r);
        TRect box;
        EXPECT_EQ(GetRgnBox(r.get(), box), c.Kind);
        EXPECT_EQ(box, c.Box);
        EXPECT_EQ(Pixels(r.get(), QRect(-5, -5, 50, 50)), c.Count);
    }
}

// Each case starts from a fresh square of 10 x 10 at the origin, combined with Other.
TEST(Rgn, CombinesAnswerTheKind)
{
    const struct
    {
        int32_t Mode;
        TRect Other;
        int32_t Kind;
        // Worked out by area: a 5 x 5 overlap gives 25 for AND, 100 + 100 - 25 = 175 for OR and
        // 150 for XOR. RGN_COPY takes the first source alone, so the empty Other does not matter.
        int Count;
    } cases[] = {
        {RGN_AND, {20, 0, 30, 10}, NULLREGION, 0}, // disjoint
        {RGN_AND, {5, 5, 15, 15}, SIMPLEREGION, 25},   {RGN_OR, {5, 5, 15, 15}, COMPLEXREGION, 175},
        {RGN_OR, {10, 0, 20, 10}, SIMPLEREGION, 200}, // side by side: one rectangle
        {RGN_XOR, {5, 5, 15, 15}, COMPLEXREGION, 150}, {RGN_DIFF, {5, 0, 15, 10}, SIMPLEREGION, 50},
        {RGN_DIFF, {0, 0, 10, 10}, NULLREGION, 0},     {RGN_COPY, {0, 0, 0, 0}, SIMPLEREGION, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Mode);
        auto a = CreateRectRgn(0, 0, 10, 10);
        const auto b = CreateRectRgnIndirect(c.Other);
        // The target is also the first source, so the result must not be written before the source
        // has been read.
        EXPECT_EQ(CombineRgn(a.get(), a.get(), b.get(), c.Mode), c.Kind);
        EXPECT_EQ(Pixels(a.get(), QRect(-1, -1, 30, 30)), c.Count);
    }
    auto a = CreateRectRgn(0, 0, 10, 10);
    EXPECT_EQ(CombineRgn(a.get(), a.get(), nullptr, RGN_AND), RGN_ERROR);
    EXPECT_EQ(CombineRgn(nullptr, a.get(), a.get(), RGN_OR), RGN_ERROR);
}

TEST(Rgn, TestsOffsetAndBands)
{
    auto r = CreateRectRgn(0, 0, 10, 10);
    const auto wide = CreateRectRgn(0, 10, 30, 20);
    CombineRgn(r.get(), r.get(), wide.get(), RGN_OR);
    // The rectangles come from top to bottom, with a new one where the width changes at y = 10.
    EXPECT_EQ(GetRegionRects(r.get()), (std::vector<TRect>{{0, 0, 10, 10}, {0, 10, 30, 20}}));
    EXPECT_EQ(OffsetRgn(r.get(), 5, -10), COMPLEXREGION);
    // The regions touch tests below work on this moved shape: x from 5 to 14 above y = 0, and x
    // from 5 to 34 from there down to y = 9.
    EXPECT_EQ(GetRegionRects(r.get()), (std::vector<TRect>{{5, -10, 15, 0}, {5, 0, 35, 10}}));
    const struct
    {
        TRect Rect;
        bool Touches;
    } rects[] = {
        {{14, -12, 20, -9}, true},  // overlaps one corner pixel
        {{15, -12, 20, -9}, false}, // starts at the excluded right edge
        {{35, 0, 40, 10}, false},   {{0, 9, 6, 30}, true}, {{20, -5, 20, 5}, false}, // empty
    };
    for (const auto& c : rects)
        EXPECT_EQ(RectInRegion(r.get(), c.Rect), c.Touches) << c.Rect.Left << "," << c.Rect.Top;
    EXPECT_TRUE(PtInRegion(r.get(), 34, 9));
    EXPECT_FALSE(PtInRegion(r.get(), 35, 9));
    // Equal areas built in different ways.
    const TPoint l[] = {{5, -10}, {15, -10}, {15, 0}, {35, 0}, {35, 10}, {5, 10}};
    // One outline with six corners around the same area as the two joined rectangles; equality has
    // to depend on the pixels covered, not on how the region was made.
    const auto poly = CreatePolygonRgn(l, ALTERNATE);
    EXPECT_TRUE(EqualRgn(r.get(), poly.get()));
    EXPECT_FALSE(EqualRgn(r.get(), wide.get()));
}

TEST(Rgn, PaintsOnThePainter)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    const auto r = CreateRoundRectRgn(5, 5, 35, 25, 12, 12);
    {
        QPainter p(&image);
        FillRgn(&p, r.get(), QBrush(Qt::blue));
    }
    EXPECT_EQ(image.pixel(20, 15), QColor(Qt::blue).rgb());
    EXPECT_EQ(image.pixel(5, 5), QColor(Qt::white).rgb()); // rounded corner
    EXPECT_EQ(image.pixel(35, 15), QColor(Qt::white).rgb());
    const QImage filled = image;
    {
        QPainter p(&image);
        InvertRgn(&p, r.get());
    }
    // Inverting blue (0, 0, 255) gives yellow. A second inversion must restore the picture
    // exactly, which also fails if a pixel is hit twice in one call.
    EXPECT_EQ(image.pixel(20, 15), qRgb(255, 255, 0));
    {
        QPainter p(&image);
        InvertRgn(&p, r.get());
    }
    EXPECT_EQ(image, filled);

    image.fill(Qt::white);
    const auto box = CreateRectRgn(10, 10, 30, 20);
    {
        QPainter p(&image);
        // The frame lies inside the box: 3 wide, it covers columns 27 to 29 at the right, and 1
        // high, it covers row 10 at the top.
        FrameRgn(&p, box.get(), QBrush(Qt::black), 3, 1);
        p.setBrush(Qt::red);
        // PaintRgn uses the painter's own brush and clip. The clip ends before x = 20, so the
        // frame pixels tested at 22 and 27 stay black.
        p.setClipRect(0, 0, 20, 30);
        PaintRgn(&p, box.get());
    }
    EXPECT_EQ(image.pixel(22, 10), qRgb(0, 0, 0)); // top edge, 1 high
    EXPECT_EQ(image.pixel(22, 11), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(27, 15), qRgb(0, 0, 0)); // right edge, 3 wide
    EXPECT_EQ(image.pixel(26, 15), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(15, 15), qRgb(255, 0, 0)); // painted inside the clip only
}

TEST(Rgn, ClipAndPathRegions)
{
    QImage image(40, 30, QImage::Format_RGB32);
    QPainter p(&image);
    TRgn clip;
    // The answer 0 means that the painter has no clip, 1 that it has one, which is then copied
    // into the region.
    EXPECT_EQ(GetClipRgn(&p, &clip), 0);
    EXPECT_EQ(RegionKind(&clip), NULLREGION);
    p.setClipRect(2, 3, 10, 5);
    EXPECT_EQ(GetClipRgn(&p, &clip), 1);
    // QRect takes width and height, TRect the excluded edges: 2 + 10 = 12 and 3 + 5 = 8.
    EXPECT_EQ(GetRegionRects(&clip), (std::vector<TRect>{{2, 3, 12, 8}}));

    QPainterPath path;
    path.addRect(0, 0, 10, 10);
    path.addRect(5, 5, 10, 10);
    path.setFillRule(Qt::OddEvenFill);
    EXPECT_EQ(Pixels(PathToRegion(path).get(), QRect(0, 0, 20, 20)), 150);
    path.setFillRule(Qt::WindingFill);
    EXPECT_EQ(Pixels(PathToRegion(path).get(), QRect(0, 0, 20, 20)), 175);
}

TEST(Rgn, RefusesWhatCannotBeBuilt)
{
    // The coordinates fit into int32_t, but the slanted edges would need rows without number; the
    // answer is null instead of a region.
    const TPoint huge[] = {{0, 0}, {1, 0}, {2000000000, 2000000000}};
    EXPECT_EQ(CreatePolygonRgn(huge, WINDING), nullptr);
    const TPoint pts[] = {{0, 0}, {1, 0}, {1, 1}};
    // Claims four points where the array has three.
    const int32_t tooMany[] = {4};
    EXPECT_EQ(CreatePolyPolygonRgn(pts, tooMany, WINDING), nullptr);
    // A tall axis-parallel shape needs one band only.
    const TPoint tall[] = {{0, -2000000000}, {5, -2000000000}, {5, 2000000000}, {0, 2000000000}};
    const auto r = CreatePolygonRgn(tall, ALTERNATE);
    ASSERT_TRUE(r);
    // The height of 4000000000 exceeds int32_t although both edges fit.
    EXPECT_EQ(GetRegionRects(r.get()), (std::vector<TRect>{{0, -2000000000, 5, 2000000000}}));
}

} // namespace

} // namespace RgnTest
