/*
 * Exercises four kinds of outline part (line, Bézier with one control point, Bézier with two,
 * curve through a point list) by building, converting, hit testing, transforming, editing and
 * storing them. MakePart gives a sample of a chosen kind running from A to B, and ControlPointsOf
 * reads back the points that belong to the kind, so one loop can compare different kinds.
 * PartRecord and ReadPart form the storage round trip, in which the kind is read first and then
 * decides what Create makes of the rest. Several tests also look at the part's path, because it
 * has to follow the points after an edit.
 */
#include "ShapeTestSupport.h"

#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <memory>

namespace {

// The control points of a part: SP, SP1 and SP2, or the curve's list.
TPointFDynArray ControlPointsOf(const TGPPolyBasisPart& part)
{
    // The casts below check nothing at run time, so they rely on PartType() agreeing with the real
    // class of the part.
    switch (part.PartType()) {
    case pptBezier3:
        return {static_cast<const TGPPolyBezier3Part&>(part).SP()};
    case pptBezier4:
        return {static_cast<const TGPPolyBezier4Part&>(part).SP1(),
                static_cast<const TGPPolyBezier4Part&>(part).SP2()};
    case pptCurve:
        return static_cast<const TGPPolyCurvePart&>(part).CtrlPoints();
    // A line ends up here with an empty list, which is what the conversion table expects for
    // pptLine.
    default:
        return {};
    }
}

// The midpoint (1.5, 3) and the thirds (1, 2) and (2, 4) of this stretch are exact as floats, so
// converted parts can be compared with EXPECT_EQ.
const TGPPointF A{0.f, 0.f}, B{3.f, 6.f};

std::unique_ptr<TGPPolyBasisPart> MakePart(TGPPolyPartType kind)
{
    // The control points used here lie off the straight line from A to B. A conversion that
    // recomputes them therefore gives a different result from one that keeps them: the kept point
    // is (4, 1), the recomputed one (1.5, 3).
    switch (kind) {
    case pptLine:
        return std::make_unique<TGPPolyLinePart>(A, B, nullptr);
    case pptBezier3:
        return std::make_unique<TGPPolyBezier3Part>(A, TGPPointF{4, 1}, B, nullptr);
    case pptBezier4:
        return std::make_unique<TGPPolyBezier4Part>(A, TGPPointF{4, 1}, TGPPointF{-2, 5}, B, nullptr);
    case pptCurve:
        return std::make_unique<TGPPolyCurvePart>(TPointFDynArray{A, {2, 1}, {1, 4}, B}, nullptr);
    }
    // Reached only for a value outside the four kinds; callers dereference the result, so they
    // must pass one of the four.
    return nullptr;
}

QByteArray PartRecord(const TGPPolyBasisPart& part)
{
    return RecordOf(part);
}

std::unique_ptr<TGPPolyBasisPart> ReadPart(const QByteArray& bytes)
{
    // Declared outside the callback so that the part outlives the reader it was made from.
    std::unique_ptr<TGPPolyBasisPart> part;
    ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& r) {
        // The kind has to be taken off the stream before Create runs, since Create gets it as an
        // argument and goes on reading from the same position.
        const int32_t kind = r.ReadInteger();
        part = TGPPolyBasisPart::Create(r, TGPPolyPartType(kind), nullptr);
    });
    return part;
}

} // namespace

TEST(ShapeParts, OneControlPointPartStartsStraight)
{
    // Without a given control point the part takes the middle of its ends: ((1 + 5) / 2, (2 + 10)
    // / 2) = (3, 6).
    const TGPPolyBezier3Part part({1, 2}, {5, 10}, nullptr);
    EXPECT_EQ(part.SP(), (TGPPointF{3, 6}));
    const TPointFDynArray pts = PathPoints(part.Path());
    // One cubic takes four path points: start, two controls, end. The single SP serves as both
    // controls, so entries 1 and 2 are equal.
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_EQ(pts[1], part.SP());
    EXPECT_EQ(pts[2], part.SP());
    // ChangeSP(1) keeps it straight, a smaller value pulls the middle towards (0.5, 0.5)
    TGPPolyBezier3Part side({0, 0}, {1, 0}, nullptr);
    side.ChangeSP(1);
    EXPECT_NEAR_PT(side.SP(), (TGPPointF{0.5f, 0}), 1e-7);
    // The middle (0.5, 0) lies 0.5 from the centre (0.5, 0.5); the factor 0.5 halves that
    // distance, which puts SP at Y = 0.25.
    side.ChangeSP(0.5);
    EXPECT_NEAR_PT(side.SP(), (TGPPointF{0.5f, 0.25f}), 1e-7);
}

TEST(ShapeParts, TwoPointCurveIsStraightWithoutHandles)
{
    const TGPPolyCurvePart two({10, 10}, {30, 10}, nullptr);
    for (const TGPPointF& p : PathPoints(two.Path()))
        EXPECT_FLOAT_EQ(p.Y, 10);
    // The probe lies exactly on the drawn curve, yet the answer is -1 because a list of two points
    // has no inner point to grab.
    EXPECT_EQ(two.HitCtrlPtIndex(20, 10), -1);
    EXPECT_EQ(two.HitCtrlPtIndex(10, 10), -1) << "end points are never control points";

    // drawn selected, only a curve with an inner point puts a handle in the middle
    const TGPPolyCurvePart three(TPointFDynArray{{10, 10}, {20, 10}, {30, 10}}, nullptr);
    auto inkAtMiddle = [](const TGPPolyBasisPart& part) {
        TGPBitmap bitmap(40, 20);
        TGPGraphics g(&bitmap);
        g.Clear(0xFF000000u);
        part.DrawPoints(&g, 1, true);
        // Zero differs from the opaque black of Clear, so if GetPixel left it untouched the check
        // on the two-point curve would fail instead of passing by chance.
        ARGB c = 0;
        bitmap.GetPixel(20, 10, c);
        return c;
    };
    EXPECT_EQ(inkAtMiddle(two), 0xFF000000u);
    EXPECT_NE(inkAtMiddle(three), 0xFF000000u);
}

TEST(ShapeParts, ConversionsKeepOrDropControlPoints)
{
    const TGPPointF thirdA{1, 2}, thirdB{2, 4};
    struct Case
    {
        TGPPolyPartType from, to;
        TPointFDynArray controls; // empty for a line, or when the flattened curve is checked below
    };
    // Lines and curves give recomputed controls: the midpoint for one, the thirds for two. Between
    // the Bézier kinds the given points survive: SP is doubled into SP1 and SP2, and the way back
    // keeps SP1 and drops SP2. A curve's list includes both end points.
    const Case cases[] = {
        {pptLine, pptLine, {}},
        {pptBezier3, pptLine, {}},
        {pptCurve, pptLine, {}},
        {pptLine, pptBezier3, {{1.5f, 3}}},
        {pptBezier3, pptBezier3, {{4, 1}}},
        {pptBezier4, pptBezier3, {{4, 1}}},
        {pptCurve, pptBezier3, {{1.5f, 3}}},
        {pptLine, pptBezier4, {thirdA, thirdB}},
        {pptBezier3, pptBezier4, {{4, 1}, {4, 1}}},
        {pptBezier4, pptBezier4, {{4, 1}, {-2, 5}}},
        {pptCurve, pptBezier4, {thirdA, thirdB}},
        {pptLine, pptCurve, {A, B}},
        {pptCurve, pptCurve, {A, {2, 1}, {1, 4}, B}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " to " << c.to);
        const auto source = MakePart(c.from);
        const auto part = TGPPolyBasisPart::Convert(*source, c.to);
        // An assertion that stops the test, because the part is dereferenced right after it.
        ASSERT_TRUE(part);
        EXPECT_EQ(part->PartType(), c.to);
        EXPECT_EQ(part->Ps(), A);
        EXPECT_EQ(part->Pe(), B);
        EXPECT_EQ(ControlPointsOf(*part), c.controls);
    }
    // Béziers become curves through their flattened path
    for (TGPPolyPartType from : {pptBezier3, pptBezier4}) {
        const auto source = MakePart(from);
        const auto curve = TGPPolyBasisPart::Convert(*source, pptCurve);
        const TPointFDynArray pts = ControlPointsOf(*curve);
        EXPECT_GT(pts.size(), 2u);
        EXPECT_EQ(pts.front(), A);
        EXPECT_EQ(pts.back(), B);
    }
    // A kind value that Convert does not know gives a null pointer, not a part of some default
    // kind.
    EXPECT_FALSE(TGPPolyBasisPart::Convert(*MakePart(pptLine), 4));
}

TEST(ShapeParts, HitTolerances)
{
    const TGPPolyLinePart line({10, 10}, {110, 10}, nullptr);
    const TGPPolyBezier4Part cubic({0, 0}, {20, 20}, {60, 20}, {80, 0}, nullptr);
    const TGPPolyCurvePart curve(TPointFDynArray{{0, 0}, {40, 40}, {80, 0}}, nullptr);
    struct Case
    {
        const char* what;
        bool hit;
        bool expected;
    };
    // The end and control point tests work per axis, not by radius: (13, 7) is 3 away from Ps on
    // both axes, about 4.24 in a straight line, and still hits. The pen of width 5 reaches 2.5 to
    // either side of the line, so 12.4 hits and 12.6 misses. Segment indices count from 0.
    const Case cases[] = {
        {"Ps at exactly 3", line.PsIsHit(13, 7), true},
        {"Ps at 3.001", line.PsIsHit(13.001f, 10), false},
        {"Pe at exactly 3", line.PsOrPeIsHit(107, 13), true},
        {"Pe at 3.001", line.PsOrPeIsHit(106.999f, 10), false},
        {"SP1 at exactly 4", cubic.HitCtrlPtIndex(24, 16) == 1, true},
        {"SP2 at exactly 4", cubic.HitCtrlPtIndex(56, 24) == 2, true},
        {"beside both at 4.001", cubic.HitCtrlPtIndex(24.001f, 20) == -1, true},
        {"curve inner point", curve.HitCtrlPtIndex(44, 36) == 1, true},
        {"curve end point", curve.HitCtrlPtIndex(0, 0) == -1, true},
        {"line within the 5-wide pen", line.IsHit(60, 12.4f), true},
        {"line beside the pen", line.IsHit(60, 12.6f), false},
        {"curve segment 1", curve.HitCurvePartIndex(62.5f, 22.5f) == 1, true},
        {"curve away", curve.HitCurvePartIndex(40, 0) == -1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.hit, c.expected) << c.what;
}

TEST(ShapeParts, TransformsOfEveryKind)
{
    // The mirror axes are the middles of this rectangle, x = 0.1 + 3 / 2 = 1.6 and y = 0.2 + 5 / 2
    // = 2.7. As 0.1 and 0.2 have no exact float, mirroring twice returns only close to the start.
    const TGPRectF bounds{0.1f, 0.2f, 3, 5};
    for (TGPPolyPartType kind : {pptLine, pptBezier3, pptBezier4, pptCurve}) {
        SCOPED_TRACE(kind);
        auto part = MakePart(kind);
        const TPointFDynArray controls = ControlPointsOf(*part);
        part->SpiegelnHorz(bounds);
        EXPECT_NEAR(part->Ps().X, 3.2, 1e-6) << "mirrored about x = 1.6";
        part->SpiegelnHorz(bounds);
        part->SpiegelnVert(bounds);
        part->SpiegelnVert(bounds);
        EXPECT_NEAR_PT(part->Ps(), A, 1e-5);
        EXPECT_NEAR_PT(part->Pe(), B, 1e-5);
        const TPointFDynArray back = ControlPointsOf(*part);
        for (size_t i = 0; i < controls.size(); ++i)
            EXPECT_NEAR_PT(back[i], controls[i], 1e-5);

        // a quarter turn clockwise takes a point right of the centre below it
        part->Rotate(90, -1, 0);
        // Ps is back at (0, 0), one unit right of the centre (-1, 0). With Y growing downwards the
        // clockwise quarter turn takes it one unit below the centre, to (-1, 1).
        EXPECT_NEAR_PT(part->Ps(), (TGPPointF{-1, 1}), 1e-6);
        // the path follows the points
        EXPECT_EQ(PathPoints(part->Path()).front(), part->Ps());
    }
}

TEST(ShapeParts, EdgesOfTheCentreAndEmptyRectangles)
{
    TGPPolyLinePart line({0.5f, 0.5f}, {1, 0.5f}, nullptr);
    line.ChangePS(0.4);
    EXPECT_EQ(line.Ps(), (TGPPointF{0.5f, 0.5f})) << "a point on the centre stays";
    // Pe lies 0.5 right of the centre, and 0.4 of that gives 0.5 + 0.2 = 0.7.
    line.ChangePE(0.4);
    EXPECT_NEAR_PT(line.Pe(), (TGPPointF{0.7f, 0.5f}), 1e-7);

    TGPPolyBezier4Part cubic({2, 4}, {3, 4}, {5, 6}, {6, 8}, nullptr);
    // Origin (2, 4), width 0, height 4: SP2 gets Y = (6 - 4) / 4 = 0.5, while X would need a
    // division by zero and is left alone.
    cubic.Normalize(2, 4, 0, 4);
    EXPECT_EQ(cubic.Ps(), (TGPPointF{2, 0})) << "the empty axis stays";
    EXPECT_EQ(cubic.SP2(), (TGPPointF{5, 0.5f}));
    // A rectangle without width gives no mirror axis; reflecting about x = 0 would have turned
    // Ps.X into -2.
    cubic.SpiegelnHorz({0, 0, 0, 10});
    EXPECT_EQ(cubic.Ps(), (TGPPointF{2, 0}));
}

TEST(ShapeParts, ControlPointMovesAndRebuilds)
{
    TGPPolyBezier4Part cubic({0, 0}, {1, 1}, {2, 1}, {3, 0}, nullptr);
    // Only 1 and 2 name control points here; index 3 changes nothing.
    cubic.MoveCtrlPointTo(3, {9, 9});
    EXPECT_EQ(cubic.SP1(), (TGPPointF{1, 1}));
    EXPECT_EQ(cubic.SP2(), (TGPPointF{2, 1}));
    cubic.MoveCtrlPointTo(2, {9, 9});
    EXPECT_EQ(PathPoints(cubic.Path())[2], (TGPPointF{9, 9}));

    // a stray figure in the part's path shows whether a setter rebuilt it
    cubic.Path()->AddLine(50.f, 50.f, 60.f, 60.f);
    const int32_t withStray = cubic.Path()->GetPointCount();
    cubic.SetPs({0, 0});
    EXPECT_EQ(cubic.Path()->GetPointCount(), withStray) << "an unchanged Ps does not rebuild";
    cubic.SetPs({0, 1});
    EXPECT_EQ(cubic.Path()->GetPointCount(), 4);

    TGPPolyCurvePart curve({0, 0}, {4, 0}, nullptr);
    // The new point becomes entry 1 of the list, which is why DelPoint(1) below removes it again.
    curve.AddPoint(2, 2, 1);
    EXPECT_EQ(curve.CtrlPoints().size(), 3u);
    EXPECT_EQ(curve.Path()->GetPointCount(), 7) << "3 (N - 1) + 1 path points";
    // The end is held twice, as Pe and as the last list entry, and a move has to change both.
    curve.MoveEPointTo({5, 1});
    EXPECT_EQ(curve.CtrlPoints().back(), curve.Pe());
    curve.DelPoint(1);
    EXPECT_EQ(curve.CtrlPoints(), (TPointFDynArray{{0, 0}, {5, 1}}));
}

TEST(ShapeParts, RecordsRoundTrip)
{
    for (TGPPolyPartType kind : {pptLine, pptBezier3, pptBezier4, pptCurve}) {
        SCOPED_TRACE(kind);
        const auto part = MakePart(kind);
        const QByteArray bytes = PartRecord(*part);
        const auto back = ReadPart(bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->PartType(), kind);
        // Comparing bytes covers the stored values; the path checks below show that reading also
        // rebuilds the same path.
        EXPECT_EQ(PartRecord(*back), bytes);
        EXPECT_EQ(PathPoints(back->Path()), PathPoints(part->Path()));
        EXPECT_EQ(PathTypes(back->Path()), PathTypes(part->Path()));
    }
    // kind, Ps and Pe, then the count and two values per point
    const TGPPolyCurvePart curve(TPointFDynArray{{0, 0}, {1, 2}, {2, 3}, {4, 1}, {5, 5}}, nullptr);
    // With five points this is 1 + 4 + 11 = 16 values.
    EXPECT_EQ(ValueCount(PartRecord(curve)), 1 + 4 + (2 * 5 + 1));
}

TEST(ShapeParts, ShortCurveRecordsTakePsAndPe)
{
    // A curve needs at least two points, so a stored list of none or one is replaced by Ps and Pe.
    for (int32_t n : {0, 1}) {
        const QByteArray bytes = WrittenBytes([&](TWriter& w) {
            w.WriteInteger(int32_t(pptCurve));
            for (float v : {1.f, 2.f, 3.f, 4.f})
                w.WriteFloat(v);
            w.WriteInteger(n);
            for (int32_t i = 0; i < n; ++i) {
                // The value 9 occurs in neither Ps nor Pe, so a point taken from the short list
                // would show up in the comparison.
                w.WriteFloat(9);
                w.WriteFloat(9);
            }
        });
        const auto part = ReadPart(bytes);
        EXPECT_EQ(ControlPointsOf(*part), (TPointFDynArray{{1, 2}, {3, 4}})) << n;
    }
}
