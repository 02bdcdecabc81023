#include "ShapeTestSupport.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr uint8_t kMarker = PathPointTypePathMarker;
constexpr uint8_t kClose = PathPointTypeCloseSubpath;

const TGPRectF R{0, 0, 400, 200};

// One outline of consecutive parts in the unit square: a run of two points is a line, of four a
// cubic part. The borders name part indices.
struct TPartRun
{
    TPointFDynArray Points;
};

std::unique_ptr<TGPExtPolygons> HandOutline(const std::vector<TPartRun>& Runs, TGPExtDeformKind Kind,
                                            const TIntegerDynArray& Top, const TIntegerDynArray& Right,
                                            const TIntegerDynArray& Bottom, const TIntegerDynArray& Left)
{
    auto shape = std::make_unique<TGPExtPolygons>();
    auto p = std::make_unique<TGPExtPolygon>(shape.get());
    for (const TPartRun& run : Runs) {
        if (run.Points.size() == 2)
            p->AddLine(run.Points[0], run.Points[1]);
        else
            p->AddBeziers(run.Points.data(), int32_t(run.Points.size()));
    }
    p->CloseFigure();
    p->SetDeformKind(Kind);
    p->SetTLParts(Top);
    p->SetRLParts(Right);
    p->SetBLParts(Bottom);
    p->SetLLParts(Left);
    shape->AppendPolygon(std::move(p));
    return shape;
}

// The unit square with its top side replaced.
std::unique_ptr<TGPExtPolygons> SquareWithTop(const TPartRun& TopRun, TGPExtDeformKind Kind = edkHorz)
{
    const TGPPointF tr = TopRun.Points.back();
    return HandOutline({TopRun, {{tr, {1, 1}}}, {{{1, 1}, {0, 1}}}, {{{0, 1}, {0, 0}}}}, Kind, {0}, {1}, {2},
                       {3});
}

std::unique_ptr<TGPExtPolygons> UnitSquare(TGPExtDeformKind Kind)
{
    return SquareWithTop({{{0, 0}, {1, 0}}}, Kind);
}

int32_t Markers(const TGPGraphicsPath& Path)
{
    int32_t n = 0;
    for (uint8_t t : PathTypes(&Path))
        n += (t & kMarker) != 0;
    return n;
}

TEST(RasterLine, StepsOneUnitAlongXOrAlongAVerticalLine)
{
    const struct
    {
        TGPPointF To;
        TPointFDynArray Expected;
    } cases[] = {
        {{3, 1.5f}, {{0, 0}, {1, 0.5f}, {2, 1}, {3, 1.5f}}},
        {{2.5f, 0}, {{0, 0}, {1, 0}, {2, 0}}},
        // steep: stepped along x all the same
        {{0.5f, 10}, {{0, 0}}},
        {{0, -2.5f}, {{0, 0}, {0, -1}, {0, -2}}},
        {{-2, 2}, {{0, 0}, {-1, 1}, {-2, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.To.X << ", " << c.To.Y);
        TGPGraphicsPath path;
        AddRasterLine(&path, 0, 0, c.To.X, c.To.Y);
        const TPointFDynArray pts = PathPoints(&path);
        ASSERT_EQ(pts.size(), c.Expected.size());
        for (size_t i = 0; i < pts.size(); ++i)
            EXPECT_NEAR_PT(pts[i], c.Expected[i], 1e-5);
    }
}

TEST(RasterLine, HugeAndEndlessSegmentsFinishAtOnce)
{
    const float inf = std::numeric_limits<float>::infinity();
    const auto start = std::chrono::steady_clock::now();
    for (const TGPPointF to : {TGPPointF{1e9f, 0}, TGPPointF{0, 1e9f}, TGPPointF{inf, 5}, TGPPointF{0, -inf},
                               TGPPointF{std::nanf(""), 1}}) {
        TGPGraphicsPath path;
        AddRasterLine(&path, 0, 0, to.X, to.Y);
        EXPECT_EQ(path.GetPointCount(), 2);
        // a damaged text path densifies as well
        TGPGraphicsPath source, dense;
        source.AddLine(0.0f, 0.0f, to.X, to.Y);
        DensifyPath(&source, &dense);
        EXPECT_EQ(dense.GetPointCount(), 2);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(Densify, AClosedTriangleStaysClosedWithItsClosingSideDensified)
{
    const TGPPointF tri[3] = {{10, 10}, {110, 10}, {60, 90}};
    TGPGraphicsPath source, dense;
    source.AddPolygon(tri, 3);
    DensifyPath(&source, &dense);
    const TPointFDynArray pts = PathPoints(&dense);
    const std::vector<uint8_t> types = PathTypes(&dense);
    // 101 points along the base, 50 more along each slanted side
    ASSERT_EQ(pts.size(), 201u);
    EXPECT_NEAR_PT(pts[150], TGPPointF(60, 90), 1e-4);
    EXPECT_NEAR_PT(pts[175], TGPPointF(35, 50), 1e-3);
    EXPECT_TRUE(types.back() & kClose);
    for (size_t i = 1; i + 1 < types.size(); ++i)
        EXPECT_EQ(types[i] & (kClose | 0x07), 1);
}

// A path of three letters, each a closed box followed by a marker, and a cubic stroke.
void Letters(TGPGraphicsPath& Path)
{
    for (int i = 0; i < 3; ++i) {
        Path.AddRectangle(TGPRectF{40.0f + 100 * i, 40, 60, 120});
        Path.SetMarker();
    }
}

TEST(Deform, ARectangleMapsOntoItselfAndKeepsItsSections)
{
    auto shape = UnitSquare(edkHorz);
    for (TGPExtDeformKind kind : {edkHorz, edkVert, edkBoth}) {
        SCOPED_TRACE(kind);
        shape->Polygons(0)->SetDeformKind(kind);
        TGPGraphicsPath source, dense, out;
        Letters(source);
        const TGPPointF tri[3] = {{10, 10}, {390, 30}, {200, 190}};
        source.AddPolygon(tri, 3);
        ASSERT_TRUE(shape->DeformPath(R, &source, &out));
        DensifyPath(&source, &dense);
        const TPointFDynArray a = PathPoints(&dense), b = PathPoints(&out);
        ASSERT_EQ(a.size(), b.size());
        size_t moved = 0;
        for (size_t i = 0; i < a.size(); ++i)
            moved += !Near(a[i], b[i], 1e-3);
        EXPECT_EQ(moved, 0u);
        EXPECT_EQ(Markers(source), 3);
        EXPECT_EQ(Markers(out), 4);
        EXPECT_TRUE(PathTypes(&out).back() & kClose);
    }
}

TEST(Deform, ABulgingTopMovesTheTopCentreUpAndLeavesTheBottom)
{
    // the cubic's middle lies 0.75 of its control height above the line: 0.2 of 200 = 40
    const float c = 0.2f / 0.75f;
    auto shape = SquareWithTop({{{0, 0}, {1 / 3.0f, -c}, {2 / 3.0f, -c}, {1, 0}}});
    TGPGraphicsPath source, out;
    source.AddLine(200, 0, 200, 200);
    ASSERT_TRUE(shape->DeformPath(R, &source, &out));
    const TPointFDynArray pts = PathPoints(&out);
    ASSERT_EQ(pts.size(), 201u);
    EXPECT_NEAR_PT(pts.front(), TGPPointF(200, -40), 0.3);
    EXPECT_NEAR_PT(pts.back(), TGPPointF(200, 200), 1e-3);
    // halfway down, halfway moved
    EXPECT_NEAR_PT(pts[100], TGPPointF(200, 80), 0.3);
}

TEST(Deform, BeyondTheRectangleTheLastSegmentsContinue)
{
    // top: level to the middle, then rising to 0.2 at the right; the polyline continues that rise
    auto shape = HandOutline({{{{0, 0}, {0.5f, 0}}}, {{{0.5f, 0}, {1, 0.2f}}}, {{{1, 0.2f}, {1, 1}}},
                              {{{1, 1}, {0, 1}}}, {{{0, 1}, {0, 0}}}},
                             edkHorz, {0, 1}, {2}, {3}, {4});
    TGPGraphicsPath source, out;
    source.AddLine(500, 0, 501, 0);
    source.StartFigure();
    source.AddLine(-100, 0, -99, 0);
    ASSERT_TRUE(shape->DeformPath(R, &source, &out));
    const TPointFDynArray pts = PathPoints(&out);
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_NEAR_PT(pts[0], TGPPointF(500, 60), 1e-3);
    // before the first point: the first segment, level
    EXPECT_NEAR_PT(pts[2], TGPPointF(-100, 0), 1e-3);
}

TEST(Deform, WhatCannotDeformLeavesThePathAsItIs)
{
    TGPGraphicsPath source;
    Letters(source);
    const TPointFDynArray src = PathPoints(&source);

    // an outline that does not deform: a copy and false
    auto plain = UnitSquare(edkNone);
    TGPGraphicsPath out;
    out.AddLine(0, 0, 5, 5);
    EXPECT_FALSE(plain->DeformPath(R, &source, &out));
    EXPECT_EQ(PathPoints(&out), src);
    EXPECT_EQ(PathTypes(&out), PathTypes(&source));

    // a composite: false and the output untouched
    TGPExtPolygons composite;
    composite.Add(TGPExtShapeForm(351));
    ASSERT_EQ(composite.ClipForm(), 351);
    TGPGraphicsPath kept;
    kept.AddLine(1, 2, 3, 4);
    EXPECT_FALSE(composite.DeformPath(R, &source, &kept));
    EXPECT_EQ(PathPoints(&kept), (TPointFDynArray{{1, 2}, {3, 4}}));

    // no outlines: a copy and false
    TGPExtPolygons empty;
    TGPGraphicsPath copy;
    EXPECT_FALSE(empty.DeformPath(R, &source, &copy));
    EXPECT_EQ(PathTypes(&copy), PathTypes(&source));

    // a deform kind whose border lists are empty or name no part: undeformed, yet a result
    for (const TIntegerDynArray& list : {TIntegerDynArray{}, TIntegerDynArray{7, -1}}) {
        auto broken = HandOutline({{{{0, 0}, {1, 0}}}, {{{1, 0}, {1, 1}}}, {{{1, 1}, {0, 1}}}, {{{0, 1}, {0, 0}}}},
                                  edkBoth, list, list, list, list);
        TGPGraphicsPath bent;
        EXPECT_TRUE(broken->DeformPath(R, &source, &bent));
        TGPRectF a, b;
        source.GetBounds(&a);
        bent.GetBounds(&b);
        EXPECT_NEAR_RECT(a, b, 1e-3);
        EXPECT_EQ(Markers(bent), 3);
    }
}

TEST(Deform, LookupGivesZeroWhereADivisionFails)
{
    const TPointFDynArray line{{0, 5}, {10, 15}};
    EXPECT_FLOAT_EQ(Lookup(line, 0.5, 10), 10);
    const TPointFDynArray three{{0, 5}, {10, 15}, {20, 5}};
    EXPECT_FLOAT_EQ(Lookup(three, 0.75, 20), 10);
    EXPECT_FLOAT_EQ(LookupV({{5, 0}, {15, 10}, {5, 20}}, 0.25, 20), 10);
    // a zero span, a vertical segment
    EXPECT_FLOAT_EQ(Lookup(three, 0.5, 0), 0);
    EXPECT_FLOAT_EQ(Lookup({{3, 0}, {3, 10}}, 0.5, 0), 0);
}

} // namespace
