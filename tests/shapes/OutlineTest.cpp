/*
 * Checks the geometry of TGPExtPolygon without a view: building outlines from lines, Béziers and
 * generated forms, mapping them onto rectangles, finding the inner rectangle, transforming,
 * storing and copying. Outlines mostly live in the unit square, and AddPath maps them onto a
 * target rectangle. Expected values are worked out independently from trigonometry or the Bézier
 * formula, with AngleOf, RadiusOf and SameAngle measuring around the centre (0.5, 0.5). Adding
 * parts leaves the path as it was, so a hand-built outline needs CloseFigure before its path is
 * read.
 */
#include "ShapeTestSupport.h"

#include "foundation/ObjPool.h"

#include <cmath>
#include <memory>

namespace {

// A hand-built outline with a part of every kind.
std::unique_ptr<TGPExtPolygon> MixedOutline(TGPExtPolygons* parent = nullptr)
{
    // The parts run clockwise round the unit square, each starting where the one before ends.
    // Their indexes 0 to 3 are thus the top, right, bottom and left border, as set in the four
    // lists below.
    auto p = std::make_unique<TGPExtPolygon>(parent);
    p->AppendPart(std::make_unique<TGPPolyLinePart>(TGPPointF{0, 0}, TGPPointF{1, 0}, p.get()));
    p->AppendPart(std::make_unique<TGPPolyBezier4Part>(TGPPointF{1, 0}, TGPPointF{1.2f, 0.3f},
                                                       TGPPointF{1.2f, 0.7f}, TGPPointF{1, 1}, p.get()));
    p->AppendPart(std::make_unique<TGPPolyCurvePart>(TPointFDynArray{{1, 1}, {0.5f, 0.9f}, {0, 1}}, p.get()));
    p->AppendPart(std::make_unique<TGPPolyBezier3Part>(TGPPointF{0, 1}, TGPPointF{-0.1f, 0.5f},
                                                       TGPPointF{0, 0}, p.get()));
    p->SetInnerRect({0.1f, 0.2f, 0.7f, 0.6f});
    p->SetDellung(0.35f);
    p->SetDeformKind(edkBoth);
    p->SetTLParts({0});
    p->SetRLParts({1});
    p->SetBLParts({2});
    p->SetLLParts({3});
    // Has to come after the parts, since it builds the path that the mapping and record tests
    // read.
    p->CloseFigure();
    return p;
}

// Degrees around the centre of the unit square. As y grows downwards, 90 is the bottom centre and
// -90 the top centre, and growing angles run clockwise on screen.
double AngleOf(const TGPPointF& p)
{
    return std::atan2(double(p.Y) - 0.5, double(p.X) - 0.5) * 180 / M_PI;
}

double RadiusOf(const TGPPointF& p)
{
    return std::hypot(double(p.X) - 0.5, double(p.Y) - 0.5);
}

// Same angle up to whole turns.
::testing::AssertionResult SameAngle(double a, double b, double eps = 1e-3)
{
    // The remainder lies between -180 and 180, so 270 and -90 differ by 360 and count as equal.
    // This is needed because AngleOf never goes beyond 180 while the expected angles keep growing.
    const double d = std::remainder(a - b, 360.0);
    if (std::fabs(d) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " is not " << b;
}

} // namespace

TEST(ShapeOutline, AddLinesAndBeziers)
{
    struct Case
    {
        TPointFDynArray points;
        bool close;
        int32_t parts;
    };
    // Closing adds a line back to the start only where it is needed: three corners give three
    // lines, but points that already end on the start get none, and neither do just two points,
    // where it would run back over the first line.
    const Case cases[] = {
        {{{0, 0}, {1, 0}, {1, 1}}, true, 3},
        {{{0, 0}, {1, 0}, {0, 0}}, true, 2},
        {{{0, 0}, {1, 0}}, true, 1},
        {{{0, 0}, {1, 0}, {1, 1}}, false, 2},
    };
    for (const Case& c : cases) {
        TGPExtPolygon p(nullptr);
        p.AddLines(c.points.data(), int32_t(c.points.size()), c.close);
        EXPECT_EQ(p.PartCount(), c.parts) << c.points.size() << " points, close " << c.close;
        for (int32_t i = 0; i < p.PartCount(); ++i)
            EXPECT_EQ(p.Parts(i)->PartType(), pptLine);
    }

    // Seven points make two cubic Béziers: one start and three further points for each. The
    // segments share pts[3], the end of the first and the start of the second.
    const TPointFDynArray pts{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 2}, {6, 0}};
    TGPExtPolygon p(nullptr);
    p.AddBeziers(pts.data(), int32_t(pts.size()));
    ASSERT_EQ(p.PartCount(), 2);
    EXPECT_EQ(p.Parts(1)->PartType(), pptBezier4);
    EXPECT_EQ(p.Parts(1)->Ps(), pts[3]);
    EXPECT_EQ(p.Parts(1)->Pe(), pts[6]);
    EXPECT_EQ(p.Path()->GetPointCount(), 0) << "adding does not rebuild";
    p.CloseFigure();
    EXPECT_EQ(p.Path()->GetPointCount(), 7);
}

TEST(ShapeOutline, MappingOntoRectangles)
{
    const auto outline = MixedOutline();
    const TPointFDynArray unit = PathPoints(outline->Path());
    ASSERT_FALSE(unit.empty());
    // Besides plain rectangles there are one of no width, one of negative width, which mirrors the
    // outline, and one that is extremely wide and flat. For {100, 10, -50, 20} the unit x = 1 maps
    // to 50.
    const TGPRectF rects[] = {
        {0, 0, 1, 1},  {10, 20, 200, 100}, {-50, -30, 20, 400},
        {5, 5, 0, 40}, {100, 10, -50, 20}, {0, 0, 1e4f, 1e-3f},
    };
    for (const TGPRectF& r : rects) {
        SCOPED_TRACE(testing::PrintToString(r));
        TGPGraphicsPath path;
        outline->AddPath(&path, r);
        const TPointFDynArray mapped = PathPoints(&path);
        ASSERT_EQ(mapped.size(), unit.size());
        for (size_t i = 0; i < unit.size(); ++i) {
            const TGPPointF expected{float(r.X + double(unit[i].X) * r.Width),
                                     float(r.Y + double(unit[i].Y) * r.Height)};
            // The tolerance grows with the rectangle, as the error of float coordinates does, but
            // never falls below 1e-3.
            EXPECT_NEAR_PT(mapped[i], expected,
                           1e-3 * std::max(1.f, std::fabs(r.Width) + std::fabs(r.Height)));
        }
        // 0x80 is the GDI+ flag for the point that closes a figure; it has to sit on the last
        // point.
        EXPECT_TRUE(PathTypes(&path).back() & 0x80) << "one closed figure";
        EXPECT_EQ(PathTypes(&path), PathTypes(outline->Path()));
    }
    // Without an inner rectangle set, the result is empty but still sits at the corner of the
    // target rectangle.
    const TGPRectF inner = TGPExtPolygon(nullptr).GetInnerRect({10, 20, 200, 100});
    EXPECT_EQ(inner, (TGPRectF{10, 20, 0, 0}));
    TGPExtPolygon p(nullptr);
    p.SetInnerRect({0.25f, 0.25f, 0.5f, 0.5f});
    // 10 + 0.25 * 200 = 60 and 20 + 0.25 * 100 = 45; the sizes are half of 200 and of 100.
    EXPECT_EQ(p.GetInnerRect({10, 20, 200, 100}), (TGPRectF{60, 45, 100, 50}));

    // the unit square onto a rectangle, and the border paths mapped the same way
    TGPGraphicsPath square;
    square.AddRectangle(TGPRectF{0, 0, 1, 1});
    TGPExtPolygon::MovePathTo(&square, {10, 20, 200, 100});
    // Point 2 is the corner (1,1) of the square, which lands on (10 + 200, 20 + 100).
    EXPECT_EQ(PathPoints(&square)[2], (TGPPointF{210, 120}));
    const auto top = outline->GetTLPath({10, 20, 200, 100});
    EXPECT_EQ(PathPoints(top.get()), (TPointFDynArray{{10, 20}, {210, 20}}));
}

TEST(ShapeOutline, RegularPolygonAgainstTrigonometry)
{
    TGPExtPolygon p(nullptr);
    p.AddRegularPolygon(4, 0);
    // With no rotation the first corner is the bottom centre, then left, top and right.
    const TGPPointF corners[] = {{0.5f, 1}, {0, 0.5f}, {0.5f, 0}, {1, 0.5f}};
    ASSERT_EQ(p.PartCount(), 4);
    for (int32_t k = 0; k < 4; ++k) {
        const auto* part = static_cast<const TGPPolyBezier3Part*>(p.Parts(k));
        ASSERT_EQ(part->PartType(), pptBezier3);
        EXPECT_NEAR_PT(part->Ps(), corners[k], 1e-6);
        EXPECT_NEAR_PT(part->Pe(), corners[(k + 1) % 4], 1e-6);
        EXPECT_NEAR_PT(part->SP(), MidPointF(part->Ps(), part->Pe()), 1e-7) << "sides start straight";
    }
    // any count: corners on the circle, 360 / n apart, from the bottom centre
    TGPExtPolygon seven(nullptr);
    seven.AddRegularPolygon(7, 10);
    for (int32_t k = 0; k < 7; ++k) {
        EXPECT_NEAR(RadiusOf(seven.Parts(k)->Ps()), 0.5, 1e-6);
        // The start at the bottom centre is 90 degrees; the rotation of 10 given to
        // AddRegularPolygon makes it 100.
        EXPECT_TRUE(SameAngle(AngleOf(seven.Parts(k)->Ps()), 100 + k * 360.0 / 7));
    }
}

// Five tips and five inner points make ten lines of 36 degrees each, starting at the top. Dellung
// sets the inner radius: (1.2 - 0.7) / 2 = 0.25.
TEST(ShapeOutline, StarAgainstTrigonometry)
{
    TGPExtPolygon p(nullptr);
    p.SetDellung(0.7f);
    p.AddStar(5, 0);
    ASSERT_EQ(p.PartCount(), 10);
    EXPECT_NEAR_PT(p.Parts(0)->Ps(), (TGPPointF{0.5f, 0}), 1e-6);
    for (int32_t k = 0; k < 10; ++k) {
        const TGPPolyBasisPart* part = p.Parts(k);
        ASSERT_EQ(part->PartType(), pptLine);
        const double start = -90 + k * 36.0, end = start + 36;
        EXPECT_TRUE(SameAngle(AngleOf(part->Ps()), start));
        EXPECT_TRUE(SameAngle(AngleOf(part->Pe()), end));
        // even parts end, odd parts start at the inner points
        EXPECT_NEAR(RadiusOf(part->Ps()), k % 2 == 0 ? 0.5 : 0.25, 1e-6);
        EXPECT_NEAR(RadiusOf(part->Pe()), k % 2 == 0 ? 0.25 : 0.5, 1e-6);
        if (k > 0) {
            // Compared exactly, without a tolerance: neighbouring lines must share the very same
            // point, or the figure would have gaps.
            EXPECT_EQ(part->Ps(), p.Parts(k - 1)->Pe());
        }
    }
    // The inner rectangle is the square inscribed in the inner circle: its diagonal is 0.5, so its
    // side is 0.25 * sqrt(2), about 0.354.
    const double side = 0.25 * std::sqrt(2.0);
    EXPECT_NEAR_RECT(p.InnerRect(),
                     (TGPRectF{float(0.5 - side / 2), float(0.5 - side / 2), float(side), float(side)}),
                     1e-6);
}

TEST(ShapeOutline, GearAndSawBladeAgainstTrigonometry)
{
    struct Case
    {
        bool saw;
        int32_t teeth;
        float dellung;
    };
    for (const Case& c :
         {Case{false, 8, 0.5f}, Case{true, 10, 0.4f}, Case{false, 15, 0.45f}, Case{true, 40, 0.35f}}) {
        SCOPED_TRACE(testing::Message() << (c.saw ? "saw blade " : "gear ") << c.teeth);
        TGPExtPolygon p(nullptr);
        p.SetDellung(c.dellung);
        if (c.saw)
            p.AddSawBlade(c.teeth, 0);
        else
            p.AddGear(c.teeth, 0);
        ASSERT_EQ(p.PartCount(), 4 * c.teeth);
        // Angles are in degrees. For 8 teeth the pitch is 45, and a tooth top takes 0.33 of it, w
        // = 14.85; a Dellung of 0.5 gives the inner radius 0.35.
        const double pitch = 360.0 / c.teeth, w = pitch * 0.33, r = (1.2 - c.dellung) / 2;
        // A gear has its inner flat centred between two teeth. On a saw blade the flat starts at
        // the angle where the next tooth starts: with 10 teeth that is 36 - 5.94 - 90 = -59.94.
        const double innerStart = (c.saw ? pitch : pitch / 2) - w / 2 - 90;
        for (int32_t k = 0; k < c.teeth; ++k) {
            const double a = -w / 2 - 90 + k * pitch, e = innerStart + k * pitch;
            const struct
            {
                // Ends of a tooth's four lines: along the top, down to the inner circle, along the
                // inner flat and up to the next tooth. On the saw blade the last line leans back
                // by w, because the flat ends at e + w but the next tooth starts at e.
                double radius, angle;
            } ends[] = {{0.5, a + w}, {r, e}, {r, e + w}, {0.5, a + pitch}};
            for (int32_t j = 0; j < 4; ++j) {
                const TGPPointF pe = p.Parts(4 * k + j)->Pe();
                EXPECT_NEAR(RadiusOf(pe), ends[j].radius, 1e-6);
                EXPECT_TRUE(SameAngle(AngleOf(pe), ends[j].angle));
            }
        }
        EXPECT_NEAR(p.InnerRect().Width, r * std::sqrt(2.0), 1e-6);
    }
    // the first tooth top of the 8-tooth gear
    TGPExtPolygon gear(nullptr);
    gear.SetDellung(0.5f);
    gear.AddGear(8, 0);
    // The first tooth is centred on the top, -90, and reaches half its width of 14.85 to either
    // side, hence -90 - 7.425 and -90 + 7.425.
    EXPECT_TRUE(SameAngle(AngleOf(gear.Parts(0)->Ps()), -97.425));
    EXPECT_TRUE(SameAngle(AngleOf(gear.Parts(0)->Pe()), -82.575));
}

TEST(ShapeOutline, InnerRectFromBorders)
{
    TGPExtPolygon empty(nullptr);
    empty.SetInnerRect({0.3f, 0.3f, 0.1f, 0.1f});
    // Without parts there is nothing to measure, so the rectangle set before is replaced by the
    // whole unit square.
    empty.CalcInnerRect();
    EXPECT_EQ(empty.InnerRect(), (TGPRectF{0, 0, 1, 1}));

    // four borders bulging inwards, clockwise from the top left
    struct Bezier
    {
        TGPPointF p0, p1, p2, p3;
    };
    const Bezier borders[] = {
        {{0, 0}, {0.3f, 0.4f}, {0.7f, 0.3f}, {1, 0}},
        {{1, 0}, {0.7f, 0.2f}, {0.8f, 0.8f}, {1, 1}},
        {{1, 1}, {0.6f, 0.75f}, {0.3f, 0.7f}, {0, 1}},
        {{0, 1}, {0.25f, 0.6f}, {0.2f, 0.3f}, {0, 0}},
    };
    TGPExtPolygon p(nullptr);
    for (const Bezier& b : borders)
        p.AppendPart(std::make_unique<TGPPolyBezier4Part>(b.p0, b.p1, b.p2, b.p3, &p));
    // The indexes 99 and -1 name no part. They must be skipped without disturbing the valid border
    // next to them in the list.
    p.SetTLParts({0, 99});
    p.SetRLParts({1});
    p.SetBLParts({2});
    p.SetLLParts({-1, 3});
    p.CloseFigure();
    p.CalcInnerRect();

    auto sample = [](const Bezier& b, double t) {
        const double u = 1 - t;
        return TGPPointF{
            float(u * u * u * b.p0.X + 3 * u * u * t * b.p1.X + 3 * u * t * t * b.p2.X + t * t * t * b.p3.X),
            float(u * u * u * b.p0.Y + 3 * u * u * t * b.p1.Y + 3 * u * t * t * b.p2.Y + t * t * t * b.p3.Y)};
    };
    // Each side starts on the edge of the unit square and is pushed inwards by the farthest point
    // of its border: the greatest y for the top, the smallest x for the right, and so on.
    double top = 0, right = 1, bottom = 1, left = 0;
    for (int i = 0; i <= 10000; ++i) {
        const double t = i / 10000.0;
        top = std::max(top, double(sample(borders[0], t).Y));
        right = std::min(right, double(sample(borders[1], t).X));
        bottom = std::min(bottom, double(sample(borders[2], t).Y));
        left = std::max(left, double(sample(borders[3], t).X));
    }
    const TGPRectF r = p.InnerRect();
    // The tolerance of 0.05 leaves CalcInnerRect room to approximate the curves instead of solving
    // them.
    EXPECT_NEAR(r.X, left, 0.05);
    EXPECT_NEAR(r.Y, top, 0.05);
    EXPECT_NEAR(double(r.X) + r.Width, right, 0.05);
    EXPECT_NEAR(double(r.Y) + r.Height, bottom, 0.05);
    // At t = 0.5 the top border is at 0.375 * 0.4 + 0.375 * 0.3 = 0.2625. Looking at the end
    // points alone would give 0.
    EXPECT_GT(r.Y, 0.2) << "the bulge is seen";
}

TEST(ShapeOutline, BorderSettersCopyAndAnchorsFollowTheScale)
{
    TIntegerDynArray list{0, 1};
    TGPExtPolygon p(nullptr);
    p.BuildRectangle();
    p.SetTLParts(list);
    // Changes the caller's array after the call; the outline must keep its own copy.
    list[0] = 7;
    EXPECT_EQ(p.TLParts(), (TIntegerDynArray{0, 1}));

    // A scale of 0 cannot be used to size the anchors, so they stay as they were, while the bounds
    // are still worked out.
    p.UpdatePath(0);
    EXPECT_EQ(p.Anchors()[1], TGPRectF{}) << "scale 0 leaves the anchors";
    EXPECT_NEAR_RECT(p.Bounds(), (TGPRectF{0, 0, 1, 1}), 1e-6);
    p.UpdatePath(2);
    // Anchors keep their size on screen, so at scale 2 the 7 pixels become 3.5. The outer ones
    // keep a gap of 3 pixels, here 1.5: the top left one starts at 0 - 1.5 - 3.5 = -5, the bottom
    // right one at 1 + 1.5 = 2.5.
    EXPECT_NEAR_RECT(p.Anchors()[0], (TGPRectF{-1.5f, -1.5f, 3.5f, 3.5f}), 1e-6);
    EXPECT_NEAR_RECT(p.Anchors()[1], (TGPRectF{-5, -5, 3.5f, 3.5f}), 1e-6);
    EXPECT_NEAR_RECT(p.Anchors()[6], (TGPRectF{2.5f, 2.5f, 3.5f, 3.5f}), 1e-6);
}

TEST(ShapeOutline, DispatcherBuildsTheRectangleForUnregisteredNumbers)
{
    // Each of these numbers ends up as the four lines of the rectangle, yet the outline keeps the
    // number it was asked for.
    for (TGPExtShapeForm form : {esfUserForm, esfRectangle, esfSanduhr, esfMaxForm}) {
        SCOPED_TRACE(int(form));
        TGPExtPolygon p(nullptr, form, 0.2f, 0.2f, 0.2f, 0.2f);
        EXPECT_EQ(p.ClipForm(), form);
        ASSERT_EQ(p.PartCount(), 4);
        EXPECT_EQ(p.Parts(2)->Ps(), (TGPPointF{1, 1}));
        EXPECT_EQ(p.InnerRect(), (TGPRectF{0, 0, 1, 1}));
        EXPECT_EQ(p.Path()->GetPointCount(), 5) << "the last line ends on the start";
    }
    // stand-alone by number: no path, mapped only
    TGPExtPolygon alone(esfSanduhr);
    EXPECT_EQ(alone.Path(), nullptr);
    EXPECT_FLOAT_EQ(alone.Value1(), 0.2f);
    TGPGraphicsPath path;
    alone.AddPath(&path, {0, 0, 10, 10});
    EXPECT_EQ(PathPoints(&path), (TPointFDynArray{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    // The value is given in percent: 50 is stored as 0.5.
    alone.SetAlterValues(50);
    EXPECT_FLOAT_EQ(alone.Value4(), 0.5f);

    // the checked table
    EXPECT_FALSE(RegisterShapeFormBuilder(0, nullptr));
    EXPECT_FALSE(RegisterShapeFormBuilder(439, nullptr));
    EXPECT_FALSE(RegisterShapeFormBuilder(351, nullptr)) << "a composite number";
    EXPECT_FALSE(RegisterCompositeFormBuilder(5, nullptr));
    // The rectangle's builder must still be there after the refused registrations, since the other
    // numbers fall back on the rectangle.
    EXPECT_NE(ShapeFormBuilder(esfRectangle), nullptr);
}

TEST(ShapeOutline, TransformsRebuildPathAndBounds)
{
    TGPExtPolygon p(nullptr, TGPRectF{0, 0, 2, 1});
    p.Rotate(90);
    // The turn is about the centre (1, 0.5), so 2 by 1 becomes 1 by 2 and the top goes to -0.5.
    EXPECT_NEAR_RECT(p.Bounds(), (TGPRectF{0.5f, -0.5f, 1, 2}), 1e-5);
    p.SpiegelnVert();
    // Given a rectangle, the mirror axis is the middle of that rectangle, x = 2, so the span 0.5
    // to 1.5 becomes 2.5 to 3.5. The vertical flip before it has no rectangle and leaves the
    // bounds unchanged.
    p.SpiegelnHorz({0, 0, 4, 4});
    EXPECT_NEAR_RECT(p.Bounds(), (TGPRectF{2.5f, -0.5f, 1, 2}), 1e-5);
    // Takes the current bounds as the frame and maps them onto the unit square.
    p.NormalizeParts(2.5, -0.5, 1, 2);
    EXPECT_NEAR_RECT(p.Bounds(), (TGPRectF{0, 0, 1, 1}), 1e-5);
}

TEST(ShapeOutline, RecordAndCopy)
{
    const auto outline = MixedOutline();
    const QByteArray bytes = RecordOf(*outline);
    TGPExtPolygon back(nullptr);
    ASSERT_TRUE(ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& r) { back.Read(r); }));
    // Writing the outline read back must give the same bytes, which also covers fields that are
    // not compared one by one below.
    EXPECT_EQ(RecordOf(back), bytes);
    EXPECT_EQ(back.ClipForm(), esfUserForm);
    EXPECT_EQ(back.DeformKind(), edkBoth);
    EXPECT_FLOAT_EQ(back.Dellung(), 0.35f);
    EXPECT_EQ(back.LLParts(), (TIntegerDynArray{3}));
    EXPECT_EQ(PathPoints(back.Path()), PathPoints(outline->Path()));
    for (int32_t i = 0; i < back.PartCount(); ++i)
        EXPECT_EQ(back.Parts(i)->Parent(), &back);

    TGPExtPolygon formed(nullptr, esfRectangle, 0.1f, 0.2f, 0.3f, 0.4f);
    TGPExtPolygon copy(nullptr);
    copy.Copy(formed);
    EXPECT_EQ(copy.ClipForm(), esfUserForm) << "the form number is not copied";
    EXPECT_FLOAT_EQ(copy.Value3(), 0.3f);
    // The records are equal although the form numbers differ, so the number is not part of the
    // record. This fits the outline read above, which comes back as esfUserForm.
    EXPECT_EQ(RecordOf(copy), RecordOf(formed));
    // The copy has parts of its own, with itself as their parent, and does not share them with the
    // source.
    EXPECT_NE(copy.Parts(0), formed.Parts(0));
    EXPECT_EQ(copy.Parts(0)->Parent(), &copy);

    // a record without parts
    TGPExtPolygon none(nullptr);
    const QByteArray empty = RecordOf(none);
    TGPExtPolygon readNone(nullptr);
    ASSERT_TRUE(ReadBytesAt(empty, CurrentFileVersion, [&](TReader& r) { readNone.Read(r); }));
    EXPECT_EQ(readNone.PartCount(), 0);
    // Even without parts, reading leaves a path object in place; it is empty, not null.
    EXPECT_EQ(readNone.Path()->GetPointCount(), 0);
}
