// The frame shapes of TGPGraphicsPath2.
#include "GraphicsTestSupport.h"
#include "graphics/GdiPExtPen.h"

#include <gtest/gtest.h>

#include <memory>

namespace GraphicsPath2Test {

namespace {

// A path type byte holds the kind of point in its low bits and flags such as the close mark above
// them, so it has to be masked before it is compared with a kind.
uint8_t Kind(uint8_t type)
{
    return type & PathPointTypePathTypeMask;
}

TEST(GraphicsPath2, RoundRectStartsAtTheTopLeftCornerAndCloses)
{
    TGPGraphicsPath2 path;
    EXPECT_EQ(path.AddRoundRect(TGPRectF{0, 0, 100, 40}), Ok); // radii a tenth of 40
    const auto points = PathPoints(path);
    const auto types = PathTypes(path);
    ASSERT_FALSE(points.empty());
    // The figure begins at the lower end of the top-left arc, one radius below the corner: y = 40
    // / 10 = 4.
    EXPECT_EQ(Text(points.front()), "(0, 4)");
    EXPECT_EQ(types.front(), PathPointTypeStart);
    EXPECT_TRUE(types.back() & PathPointTypeCloseSubpath);
    EXPECT_EQ(Text(Bounds(path)), "(0, 0, 100, 40)");

    // The top edge runs between the two upper arcs.
    bool topEdge = false;
    // A segment is a point and its predecessor, hence the start at 1. The edge runs from x = 4 to
    // 100 - 4 = 96.
    for (size_t i = 1; i < points.size(); ++i)
        topEdge |= Kind(types[i]) == PathPointTypeLine && Text(points[i - 1]) == "(4, 0)" &&
                   Text(points[i]) == "(96, 0)";
    EXPECT_TRUE(topEdge);

    TGPGraphicsPath2 given;
    // Different radii, 5 across and 8 down, show which one sets the start: (10, 10 + 8).
    given.AddRoundRect(10, 10, 50, 30, 5, 8);
    EXPECT_EQ(Text(PathPoints(given).front()), "(10, 18)");
}

TEST(GraphicsPath2, BarrelShapes)
{
    TGPGraphicsPath2 square;
    EXPECT_EQ(square.AddTon(0, 0, 20, 20), Ok);
    // One start point and four Bézier curves of three points each.
    EXPECT_EQ(square.GetPointCount(), 13); // the ellipse
    EXPECT_EQ(Text(Bounds(square)), "(0, 0, 20, 20)");

    // Wider than tall: half ellipses of width 10 at the two ends, top and bottom from 10 to 90.
    TGPGraphicsPath2 wide;
    EXPECT_EQ(wide.AddTon(TGPRectF{0, 0, 100, 40}), Ok);
    float topMin = 1e9f, topMax = -1e9f, leftmost = 1e9f;
    // Measured on a flattened copy, because Bézier control points may lie off the outline. The
    // smallest and largest x at height 0 are the ends of the straight top edge.
    for (const TGPPointF& p : FlatPoints(wide)) {
        if (std::abs(p.Y) < 1e-3f) {
            topMin = std::min(topMin, p.X);
            topMax = std::max(topMax, p.X);
        }
        leftmost = std::min(leftmost, p.X);
    }
    EXPECT_EQ(Nums({topMin, topMax, leftmost}), "(10, 90, 0)");
    EXPECT_EQ(Text(Bounds(wide)), "(0, 0, 100, 40)");
    const auto types = PathTypes(wide);
    EXPECT_EQ(types.front(), PathPointTypeStart);
    EXPECT_TRUE(types.back() & PathPointTypeCloseSubpath);
}

TEST(GraphicsPath2, OctagonCutsStopAtTheCentreLinesSeparately)
{
    TGPGraphicsPath2 path;
    // The cut of 15 is more than half the height and is held at 10, while the 5 across stays below
    // its limit of 20. The side edges therefore shrink to a point, which is why (40, 10) appears
    // twice and the path starts and ends at (0, 10).
    path.AddOctagon(TGPRectF{0, 0, 40, 20}, 5, 15);
    EXPECT_EQ(Text(PathPoints(path)), "(0, 10) (5, 0) (35, 0) (40, 10) (40, 10) (35, 20) (5, 20) (0, 10)");
    EXPECT_TRUE(PathTypes(path).back() & PathPointTypeCloseSubpath);
}

TEST(GraphicsPath2, CloneCopiesTheFigures)
{
    // Winding is set explicitly so that the copied fill mode can be told from a default.
    TGPGraphicsPath2 path(FillModeWinding);
    path.AddOval(TGPRectF{0, 0, 30, 10});
    path.AddOctagon(50, 0, 10, 10);
    // The caller owns the clone, so it goes straight into a unique_ptr.
    const std::unique_ptr<TGPGraphicsPath2> copy(path.Clone());
    EXPECT_EQ(copy->GetFillMode(), FillModeWinding);
    EXPECT_EQ(Text(PathPoints(*copy)), Text(PathPoints(path)));
    EXPECT_EQ(PathTypes(*copy), PathTypes(path));
    // Adding to the copy must leave the original's points alone; equal counts would mean that both
    // share their data.
    copy->AddTon(0, 0, 10, 30);
    EXPECT_NE(copy->GetPointCount(), path.GetPointCount());
}

} // namespace

} // namespace GraphicsPath2Test
