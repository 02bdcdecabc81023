#include "platform/gdiplus/GdiPlusPath.h"

#include <QtGui/QPainterPath>
#include <QtGui/QTransform>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace GdiPlusPathTest {

namespace {

std::vector<uint8_t> Types(const TGPGraphicsPath& p)
{
    return gdip::GeometryOf(p).Types;
}

std::vector<TGPPointF> Points(const TGPGraphicsPath& p)
{
    return gdip::GeometryOf(p).Points;
}

std::vector<uint8_t> Repeat(std::vector<uint8_t> head, uint8_t value, size_t n, uint8_t last)
{
    for (size_t i = 0; i < n; ++i)
        head.push_back(value);
    head.back() = last;
    return head;
}

TGPPointF CubicAt(const TGPPointF* p, double t)
{
    const double u = 1 - t;
    return {float(u * u * u * p[0].X + 3 * u * u * t * p[1].X + 3 * u * t * t * p[2].X + t * t * t * p[3].X),
            float(u * u * u * p[0].Y + 3 * u * u * t * p[1].Y + 3 * u * t * t * p[2].Y + t * t * t * p[3].Y)};
}

double DistanceToPolyline(const TGPPointF& q, const std::vector<TGPPointF>& line)
{
    double best = 1e30;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const double ax = line[i].X, ay = line[i].Y, bx = line[i + 1].X, by = line[i + 1].Y;
        const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? ((q.X - ax) * dx + (q.Y - ay) * dy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(q.X - (ax + t * dx), q.Y - (ay + t * dy)));
    }
    return best;
}

TEST(GdiPlusPath, TypeBytesAfterEachAdd)
{
    const TGPPointF tri[3] = {{0, 0}, {10, 0}, {10, 10}};
    const TGPPointF four[4] = {{0, 0}, {10, 0}, {20, 10}, {30, 0}};
    struct Case
    {
        const char* name;
        std::function<void(TGPGraphicsPath&)> build;
        std::vector<uint8_t> types;
    };
    const Case cases[] = {
        {"line", [](auto& p) { p.AddLine(0.f, 0.f, 5.f, 5.f); }, {0, 1}},
        {"line joining at last point",
         [](auto& p) { p.AddLine(0, 0, 5, 5), p.AddLine(5, 5, 9, 0); },
         {0, 1, 1}},
        {"line joining from last point",
         [](auto& p) { p.AddLine(0, 0, 5, 5), p.AddLine(7, 7, 9, 0); },
         {0, 1, 1, 1}},
        {"start figure",
         [](auto& p) { p.AddLine(0, 0, 5, 5), p.StartFigure(), p.AddLine(7, 7, 9, 0); },
         {0, 1, 0, 1}},
        {"close figure",
         [](auto& p) { p.AddLine(0, 0, 5, 5), p.CloseFigure(), p.AddLine(7, 7, 9, 0); },
         {0, 0x81, 0, 1}},
        {"marker on last point", [](auto& p) { p.AddLine(0, 0, 5, 5), p.SetMarker(); }, {0, 0x21}},
        {"rectangle",
         [](auto& p) {
             p.AddRectangle(TGPRectF{0, 0, 4, 3});
         },
         {0, 1, 1, 0x81}},
        {"rectangle after open line",
         [](auto& p) {
             p.AddLine(0, 0, 5, 5), p.AddRectangle(TGPRectF{0, 0, 4, 3});
         },
         {0, 1, 0, 1, 1, 0x81}},
        {"polygon", [&](auto& p) { p.AddPolygon(tri, 3); }, {0, 1, 0x81}},
        {"ellipse", [](auto& p) { p.AddEllipse(0.f, 0.f, 10.f, 6.f); }, Repeat({0}, 3, 12, 0x83)},
        {"arc of 180 degrees", [](auto& p) { p.AddArc(0.f, 0.f, 10.f, 10.f, 0.f, 180.f); },
         Repeat({0}, 3, 6, 3)},
        {"arc of 91 degrees", [](auto& p) { p.AddArc(0.f, 0.f, 10.f, 10.f, 0.f, 91.f); },
         Repeat({0}, 3, 6, 3)},
        {"arc of 10 degrees", [](auto& p) { p.AddArc(0.f, 0.f, 10.f, 10.f, 45.f, 10.f); }, {0, 3, 3, 3}},
        {"pie", [](auto& p) { p.AddPie(0.f, 0.f, 10.f, 10.f, 0.f, 90.f); }, {0, 1, 3, 3, 0x83}},
        {"bezier joining with a line",
         [&](auto& p) { p.AddLine(0, 5, 0, 0), p.AddBezier(5, 5, 6, 6, 7, 7, 8, 8); },
         {0, 1, 1, 3, 3, 3}},
        {"bezier from last point",
         [&](auto& p) { p.AddLine(5, 0, 5, 5), p.AddBezier(5, 5, 6, 6, 7, 7, 8, 8); },
         {0, 1, 3, 3, 3}},
        {"curve", [&](auto& p) { p.AddCurve(four, 4); }, Repeat({0}, 3, 9, 3)},
        {"closed curve", [&](auto& p) { p.AddClosedCurve(tri, 3); }, Repeat({0}, 3, 9, 0x83)},
        {"move to, line to", [](auto& p) { p.AddMoveTo(1.f, 1.f), p.AddLineTo(5.f, 1.f); }, {0, 1, 1}},
        {"round rectangle",
         [](auto& p) {
             p.AddRoundRect(TGPRectF{0, 0, 40, 20}, 5, 4);
         },
         {0, 1, 3, 3, 3, 1, 3, 3, 3, 1, 3, 3, 3, 1, 3, 3, 3, 0x81}},
    };
    for (const Case& c : cases) {
        TGPGraphicsPath p;
        c.build(p);
        EXPECT_EQ(Types(p), c.types) << c.name;
        EXPECT_EQ(p.GetPointCount(), int32_t(c.types.size())) << c.name;
    }
}

TEST(GdiPlusPath, AddPathConnectsOnlyAnOpenFigure)
{
    TGPGraphicsPath other;
    other.AddLine(10, 0, 20, 0);
    other.SetMarker();
    struct Case
    {
        bool closeFirst;
        bool connect;
        std::vector<uint8_t> types;
    };
    const Case cases[] = {
        {false, true, {0, 1, 1, 0x21}},
        {false, false, {0, 1, 0, 0x21}},
        {true, true, {0, 0x81, 0, 0x21}},
    };
    for (const Case& c : cases) {
        TGPGraphicsPath p;
        p.AddLine(0, 0, 5, 0);
        if (c.closeFirst)
            p.CloseFigure();
        p.AddPath(&other, c.connect);
        EXPECT_EQ(Types(p), c.types) << c.closeFirst << c.connect;
    }
}

TEST(GdiPlusPath, CurveIsCardinalWithThreePointsPerSegment)
{
    const TGPPointF pts[6] = {{0, 0}, {10, 0}, {20, 10}, {25, 30}, {40, 35}, {50, 20}};
    for (int32_t n = 2; n <= 6; ++n) {
        TGPGraphicsPath p;
        ASSERT_EQ(p.AddCurve(pts, n), Ok);
        const auto out = Points(p);
        ASSERT_EQ(out.size(), size_t(3 * (n - 1) + 1)) << n;
        for (int32_t i = 0; i < n; ++i)
            EXPECT_EQ(out[size_t(3 * i)], pts[i]) << n << " point " << i;
    }
    // controls P -/+ t (P+ - P-) / 3 with t = 0.5; the ends use the end point itself
    TGPGraphicsPath p;
    p.AddCurve(pts, 3);
    const auto out = Points(p);
    const float t = 0.5f / 3;
    EXPECT_NEAR(out[1].X, 0 + t * 10, 1e-5);
    EXPECT_NEAR(out[1].Y, 0, 1e-5);
    EXPECT_NEAR(out[2].X, 10 - t * 20, 1e-5);
    EXPECT_NEAR(out[2].Y, 0 - t * 10, 1e-5);
    EXPECT_NEAR(out[4].X, 10 + t * 20, 1e-5);
    EXPECT_NEAR(out[5].X, 20 - t * 10, 1e-5);
    EXPECT_NEAR(out[5].Y, 10 - t * 10, 1e-5);

    TGPGraphicsPath bad;
    EXPECT_EQ(bad.AddCurve(pts, 1), InvalidParameter);
    EXPECT_EQ(bad.GetPointCount(), 0);
}

TEST(GdiPlusPath, ArcsRunClockwiseAndStayOnTheEllipse)
{
    TGPGraphicsPath quarter;
    quarter.AddArc90(0.f, 0.f, 10.f, 0.f);
    const auto q = Points(quarter);
    ASSERT_EQ(q.size(), 4u);
    EXPECT_NEAR(q.front().X, 10, 1e-5);
    EXPECT_NEAR(q.front().Y, 0, 1e-5);
    EXPECT_NEAR(q.back().X, 0, 1e-5);
    EXPECT_NEAR(q.back().Y, 10, 1e-5);
    const TGPPointF mid = CubicAt(q.data(), 0.5);
    EXPECT_NEAR(std::hypot(mid.X, mid.Y), 10, 0.01);

    // angles are those of the ray from the centre, also on a flat ellipse
    TGPGraphicsPath flat;
    flat.AddArc(0.f, 0.f, 200.f, 100.f, 0.f, 45.f);
    const TGPPointF end = Points(flat).back();
    EXPECT_NEAR(end.Y - 50, end.X - 100, 1e-3);

    TGPGraphicsPath ellipse;
    ellipse.AddEllipse(0.f, 0.f, 20.f, 10.f);
    const auto e = Points(ellipse);
    const TGPPointF extremes[5] = {{20, 5}, {10, 10}, {0, 5}, {10, 0}, {20, 5}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(e[size_t(3 * i)].X, extremes[i].X, 1e-4) << i;
        EXPECT_NEAR(e[size_t(3 * i)].Y, extremes[i].Y, 1e-4) << i;
    }
}

TEST(GdiPlusPath, FlattenStaysWithinFlatnessAndKeepsFlags)
{
    const TGPPointF bez[4] = {{0, 0}, {30, 90}, {70, -40}, {100, 50}};
    for (float flatness : {1.0f, 0.25f, 0.01f}) {
        TGPGraphicsPath p;
        p.AddBeziers(bez, 4);
        ASSERT_EQ(p.Flatten(nullptr, flatness), Ok);
        const auto line = Points(p);
        for (uint8_t t : Types(p))
            EXPECT_NE(t & PathPointTypePathTypeMask, PathPointTypeBezier);
        for (int i = 0; i <= 200; ++i)
            EXPECT_LE(DistanceToPolyline(CubicAt(bez, i / 200.0), line), flatness * 1.01 + 1e-4)
                << flatness << " at " << i;
        if (flatness == 0.01f) {
            EXPECT_GT(line.size(), 20u);
        }
    }

    // two figures: an open line and a closed, marked ellipse
    TGPGraphicsPath p;
    p.AddLine(0, 0, 5, 0);
    p.SetMarker();
    p.AddEllipse(0.f, 0.f, 40.f, 20.f);
    p.SetMarker();
    TGPMatrix twice;
    twice.Scale(2, 2);
    p.Flatten(&twice);
    const auto types = Types(p);
    ASSERT_GT(types.size(), 13u);
    EXPECT_EQ(types[0], 0);
    EXPECT_EQ(types[1], 0x21);
    EXPECT_EQ(types[2], 0);
    EXPECT_EQ(types.back(), 0x81 | 0x20);
    EXPECT_EQ(std::count_if(types.begin(), types.end(), [](uint8_t t) { return t & 0x20; }), 2);
    TGPRectF b;
    p.GetBounds(&b);
    EXPECT_NEAR(b.Width, 80, 0.5);
}

TEST(GdiPlusPath, ReverseKeepsFiguresClosedAndMarkersBetweenSections)
{
    TGPGraphicsPath p;
    p.AddLine(0, 0, 10, 0);
    p.AddBezier(10, 0, 10, 5, 5, 10, 0, 10);
    p.SetMarker();
    p.AddRectangle(TGPRectF{20, 20, 5, 5});
    p.SetMarker();
    p.Reverse();
    EXPECT_EQ(Types(p), (std::vector<uint8_t>{0, 1, 1, 0xA1, 0, 3, 3, 3, 0x21}));
    EXPECT_EQ(Points(p).front(), (TGPPointF{20, 25}));
    EXPECT_EQ(Points(p).back(), (TGPPointF{0, 0}));

    TGPGraphicsPath twice;
    twice.AddLine(0, 0, 10, 0);
    twice.AddBezier(10, 0, 10, 5, 5, 10, 0, 10);
    twice.SetMarker();
    twice.AddRectangle(TGPRectF{20, 20, 5, 5});
    twice.SetMarker();
    const auto before = Types(twice);
    twice.Reverse();
    twice.Reverse();
    EXPECT_EQ(Types(twice), before);
}

TEST(GdiPlusPath, BoundsIncludeControlPoints)
{
    TGPGraphicsPath p;
    p.AddBezier(0, 0, 0, 100, 100, 100, 100, 0);
    TGPRectF b;
    ASSERT_EQ(p.GetBounds(&b), Ok);
    EXPECT_EQ(b, (TGPRectF{0, 0, 100, 100}));
    TGPMatrix m;
    m.Translate(5, 0);
    m.Scale(0.5f, 2);
    p.GetBounds(&b, &m);
    EXPECT_EQ(b, (TGPRectF{5, 0, 50, 200}));
    TGPRect empty{1, 2, 3, 4};
    TGPGraphicsPath none;
    none.GetBounds(&empty);
    EXPECT_EQ(empty, (TGPRect{0, 0, 0, 0}));
}

TEST(GdiPlusPath, IteratorWalksSubpathsTypeRunsAndMarkers)
{
    TGPGraphicsPath p;
    p.AddLine(0, 0, 10, 0);
    p.AddBezier(10, 0, 15, 0, 20, 5, 20, 10);
    p.AddLine(20, 10, 20, 20);
    p.SetMarker();
    p.CloseFigure();
    p.AddRectangle(TGPRectF{30, 0, 5, 5});
    p.SetMarker();

    TGPGraphicsPathIterator it(&p);
    EXPECT_EQ(it.GetCount(), 10);
    EXPECT_EQ(it.GetSubpathCount(), 2);
    EXPECT_TRUE(it.HasCurve());

    int32_t s = 0, e = 0;
    bool closed = false;
    ASSERT_EQ(it.NextSubpath(s, e, closed), 6);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 5);
    EXPECT_TRUE(closed);
    // runs share their boundary point
    struct Run
    {
        uint8_t type;
        int32_t start, end;
    };
    const Run runs[] = {{1, 0, 1}, {3, 1, 4}, {1, 4, 5}};
    for (const Run& r : runs) {
        uint8_t type = 0;
        ASSERT_GT(it.NextPathType(type, s, e), 0);
        EXPECT_EQ(type, r.type);
        EXPECT_EQ(s, r.start);
        EXPECT_EQ(e, r.end);
    }
    uint8_t type = 0;
    EXPECT_EQ(it.NextPathType(type, s, e), 0);
    ASSERT_EQ(it.NextSubpath(s, e, closed), 4);
    EXPECT_EQ(s, 6);
    EXPECT_EQ(it.NextSubpath(s, e, closed), 0);

    ASSERT_EQ(it.NextMarker(s, e), 6);
    EXPECT_EQ(e, 5);
    TGPGraphicsPath section;
    ASSERT_EQ(it.NextMarker(&section), 4);
    EXPECT_EQ(Types(section), (std::vector<uint8_t>{0, 1, 1, 0xA1}));
    EXPECT_EQ(it.NextMarker(s, e), 0);

    it.Rewind();
    TGPGraphicsPath first;
    EXPECT_EQ(it.NextSubpath(&first, closed), 6);
    EXPECT_EQ(Points(first).back(), (TGPPointF{20, 20}));
}

TEST(GdiPlusPath, HitTestsFollowTheFillMode)
{
    for (TFillMode mode : {FillModeAlternate, FillModeWinding}) {
        TGPGraphicsPath p(mode);
        p.AddRectangle(TGPRectF{0, 0, 30, 30});
        p.AddRectangle(TGPRectF{10, 10, 10, 10});
        EXPECT_TRUE(p.IsVisible(5.f, 5.f));
        EXPECT_EQ(p.IsVisible(15.f, 15.f), mode == FillModeWinding);
        EXPECT_FALSE(p.IsVisible(40.f, 5.f));
    }
}

TEST(GdiPlusPath, TurtleCallsNeedALastPoint)
{
    TGPGraphicsPath p;
    EXPECT_EQ(p.AddLineTo(5.f, 5.f), WrongState);
    EXPECT_EQ(p.GetPointCount(), 0);
    EXPECT_EQ(p.GetLastStatus(), WrongState);
    p.AddMoveTo(1.f, 1.f);
    EXPECT_EQ(p.AddBezierTo({2, 2}, {3, 3}, {4, 1}), Ok);
    TGPPointF last;
    p.GetLastPoint(&last);
    EXPECT_EQ(last, (TGPPointF{4, 1}));
}

TEST(GdiPlusPath, CloneAndPathDataAreCopies)
{
    TGPGraphicsPath p;
    p.AddLine(0, 0, 10, 0);
    std::unique_ptr<TGPGraphicsPath> c(p.Clone());
    c->Translate(5, 5);
    c->RotateAt(90, {15, 5});
    TPathData data;
    ASSERT_EQ(p.GetPathData(&data), Ok);
    ASSERT_EQ(data.Count, 2);
    EXPECT_EQ(data.Points[1], (TGPPointF{10, 0}));
    EXPECT_EQ(data.Types[1], 1);
    const auto moved = Points(*c);
    EXPECT_NEAR(moved[0].X, 15, 1e-4);
    EXPECT_NEAR(moved[0].Y, -5, 1e-4);
}

} // namespace

// Converted to a painter path, a long figure of lines gives the elements that moving and drawing
// line by line gives: repeated points left out, closing kept, curves and short figures as before.
TEST(GdiPlusPath, PainterPathOfLongFiguresHasTheElementsOfLineByLine)
{
    gdip::PathGeometry g;
    g.FillMode = FillModeWinding;
    const auto add = [&g](float X, float Y, uint8_t Type) {
        g.Points.push_back({X, Y});
        g.Types.push_back(Type);
    };
    // A closed figure of 40 lines with a repeated point, an open one of 20, a short one, a curve.
    for (int i = 0; i < 41; ++i)
        add(50 + 30 * std::cos(i * 0.15f), 50 + 30 * std::sin(i * 0.15f), i == 0 ? 0 : i == 40 ? 0x81 : 1);
    g.Points[7] = g.Points[6];
    for (int i = 0; i < 21; ++i)
        add(100 + float(i) * 2.5f, 10 + float(i % 3), i == 0 ? 0 : 1);
    add(5, 5, 0);
    add(9, 5, 1);
    add(9, 9, 0x81);
    add(20, 80, 0);
    add(30, 70, 3);
    add(40, 90, 3);
    add(50, 80, 3);
    for (int i = 0; i < 18; ++i)
        add(60 + float(i), 80 + float(i % 2), 1);
    const QTransform m(1.5, 0.2, -0.1, 2.0, 3.25, -1.5);
    for (const QTransform& t : {QTransform(), m}) {
        QPainterPath want;
        want.setFillRule(Qt::WindingFill);
        for (size_t i = 0; i < g.Points.size(); ++i) {
            const QPointF p = t.map(QPointF(g.Points[i].X, g.Points[i].Y));
            const uint8_t type = g.Types[i] & 0x07;
            if (type == 0)
                want.moveTo(p);
            else if (type == 3) {
                want.cubicTo(p, t.map(QPointF(g.Points[i + 1].X, g.Points[i + 1].Y)),
                             t.map(QPointF(g.Points[i + 2].X, g.Points[i + 2].Y)));
                i += 2;
            } else
                want.lineTo(p);
            if (g.Types[i] & 0x80)
                want.closeSubpath();
        }
        const QPainterPath got = gdip::ToPainterPath(g, t);
        ASSERT_EQ(got.elementCount(), want.elementCount());
        EXPECT_EQ(got.fillRule(), Qt::WindingFill);
        for (int i = 0; i < want.elementCount(); ++i) {
            EXPECT_EQ(got.elementAt(i).type, want.elementAt(i).type) << i;
            EXPECT_EQ(QPointF(got.elementAt(i)), QPointF(want.elementAt(i))) << i;
        }
    }
}

} // namespace GdiPlusPathTest
