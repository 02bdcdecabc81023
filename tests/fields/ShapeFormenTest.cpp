#include "PathProbe.h"
#include "TestSupport.h"

#include "fields/ShapeFormen.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/Typen.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace ShapeFormenTest {

namespace {

using PathProbe::Dump;
using PathProbe::TPathDump;

constexpr double kPi = std::numbers::pi;

struct TInfos
{
    TPolygonInfos Polygon{[](TPolygonInfos*) {}};
    TRundungenInfos Rundungen{[](TRundungenInfos*) {}};
    TBuchtungenInfos Buchtungen{[](TBuchtungenInfos*) {}};
};

using TBuilder = std::function<void(TGPGraphicsPath*, const TGPRectF&, const TInfos&)>;

struct TNamedBuilder
{
    const char* Name;
    TBuilder Build;
};

// All sixteen builders, each with the option record it reads.
const std::vector<TNamedBuilder>& Builders()
{
    static const std::vector<TNamedBuilder> all = {
        {"RoundRect", [](auto* p, auto& r, auto& i) { AddFormRoundRect(p, r, i.Rundungen); }},
        {"Achteck", [](auto* p, auto& r, auto& i) { AddFormAchteck(p, r, i.Rundungen); }},
        {"Oval", [](auto* p, auto& r, auto&) { AddFormOval(p, r); }},
        {"Raute", [](auto* p, auto& r, auto&) { AddFormRaute(p, r); }},
        {"SechseckH", [](auto* p, auto& r, auto&) { AddFormSechseckH(p, r); }},
        {"SechseckV", [](auto* p, auto& r, auto&) { AddFormSechseckV(p, r); }},
        {"Polygon", [](auto* p, auto& r, auto& i) { AddFormPolygon(p, r, i.Polygon); }},
        {"SternPoly", [](auto* p, auto& r, auto& i) { AddFormSternPoly(p, r, i.Polygon); }},
        {"Stern", [](auto* p, auto& r, auto& i) { AddFormStern(p, r, i.Polygon); }},
        {"Kreuz1", [](auto* p, auto& r, auto& i) { AddFormKreuz1(p, r, i.Polygon, i.Rundungen.RundungA()); }},
        {"Kreuz2", [](auto* p, auto& r, auto& i) { AddFormKreuz2(p, r, i.Polygon, i.Rundungen.RundungA()); }},
        {"Kreuz3", [](auto* p, auto& r, auto& i) { AddFormKreuz3(p, r, i.Polygon, i.Rundungen.RundungA()); }},
        {"SternKonkav", [](auto* p, auto& r, auto& i) { AddFormSternKonkav(p, r, i.Polygon); }},
        {"SternWeihn", [](auto* p, auto& r, auto& i) { AddFormSternWeihn(p, r, i.Polygon); }},
        {"Kissen", [](auto* p, auto& r, auto& i) { AddFormKissen(p, r, i.Buchtungen); }},
        {"Zylinder", [](auto* p, auto& r, auto& i) { AddFormZylinder(p, r, i.Buchtungen); }},
    };
    return all;
}

std::string PointsText(const std::vector<TGPPointF>& pts)
{
    std::string s;
    for (const TGPPointF& p : pts) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "(%.2f,%.2f)", std::nearbyint(p.X * 100) / 100 + 0.0,
                      std::nearbyint(p.Y * 100) / 100 + 0.0);
        s += buf;
    }
    return s;
}

class ShapeFormen : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
};

TEST_F(ShapeFormen, EdgeCasesOnThePoints)
{
    struct TCase
    {
        const char* What;
        std::function<void(TGPGraphicsPath*)> Build;
        std::string Points;
        int Figures;
    };
    const auto rund = [](bool flags, bool gleich, float a, float h, float v) {
        auto i = std::make_shared<TRundungenInfos>([](TRundungenInfos*) {});
        i->SetEckeOL(flags);
        i->SetEckeOR(flags);
        i->SetEckeUR(flags);
        i->SetEckeUL(flags);
        i->SetRundungG(gleich);
        i->SetRundungA(a);
        i->SetRundungH(h);
        i->SetRundungV(v);
        return i;
    };
    const auto poly = [](int ecken, float drehung, float schaerfe, bool relativ, int relValue) {
        auto i = std::make_shared<TPolygonInfos>([](TPolygonInfos*) {});
        i->SetEcken(ecken);
        i->SetDrehung(drehung);
        i->SetSchaerfe(schaerfe);
        i->SetRelativ(relativ);
        i->SetRelValue(relValue);
        return i;
    };
    const TGPRectF wide{0, 0, 100, 50};
    const TGPRectF narrow{0, 0, 50, 100};
    const TGPRectF hexa{0, 0, 200, 100};
    const auto cutsBig = rund(true, true, 60, 0, 0);
    const auto cutsNone = rund(false, true, 60, 0, 0);
    const auto cutsHV = rund(true, false, 0, 10, 20);
    const auto notchFixed = poly(4, 0, 0, false, 0);
    const auto notchRel = poly(4, 0, 0, true, 25);
    const auto square = poly(4, 0, 0, false, 0);
    const std::vector<TCase> cases = {
        {"cuts beyond half a side meet at the edge midpoints",
         [&](auto* p) { AddFormAchteck(p, wide, *cutsBig); },
         "(0.00,25.00)(50.00,0.00)(50.00,0.00)(100.00,25.00)(100.00,25.00)(50.00,50.00)(50.00,50.00)(0.00,25.00)", 1},
        {"no corner flag: the plain four-point rectangle", [&](auto* p) { AddFormAchteck(p, wide, *cutsNone); },
         "(0.00,0.00)(100.00,0.00)(100.00,50.00)(0.00,50.00)", 1},
        {"separate cuts take the horizontal and vertical size", [&](auto* p) { AddFormAchteck(p, wide, *cutsHV); },
         "(0.00,20.00)(10.00,0.00)(90.00,0.00)(100.00,20.00)(100.00,30.00)(90.00,50.00)(10.00,50.00)(0.00,30.00)", 1},
        {"round rectangle without flags: four straight lines", [&](auto* p) { AddFormRoundRect(p, wide, *cutsNone); },
         "(0.00,0.00)(100.00,0.00)(100.00,50.00)(0.00,50.00)", 1},
        {"fixed notch 30 in 50 x 100 becomes 22.5", [&](auto* p) { AddFormKreuz1(p, narrow, *notchFixed, 30); },
         "(22.50,0.00)(27.50,0.00)(27.50,22.50)(50.00,22.50)(50.00,77.50)(27.50,77.50)(27.50,100.00)(22.50,100.00)"
         "(22.50,77.50)(0.00,77.50)(0.00,22.50)(22.50,22.50)", 1},
        {"relative notch 25 in 50 x 100 is 12.5", [&](auto* p) { AddFormKreuz1(p, narrow, *notchRel, 30); },
         "(12.50,0.00)(37.50,0.00)(37.50,12.50)(50.00,12.50)(50.00,87.50)(37.50,87.50)(37.50,100.00)(12.50,100.00)"
         "(12.50,87.50)(0.00,87.50)(0.00,12.50)(12.50,12.50)", 1},
        {"lying hexagon touches only the left and right edges", [&](auto* p) { AddFormSechseckH(p, hexa); },
         "(0.00,50.00)(50.00,93.30)(150.00,93.30)(200.00,50.00)(150.00,6.70)(50.00,6.70)", 1},
        {"standing hexagon starts at the top edge midpoint", [&](auto* p) { AddFormSechseckV(p, hexa); },
         "(100.00,0.00)(13.40,25.00)(13.40,75.00)(100.00,100.00)(186.60,75.00)(186.60,25.00)", 1},
        {"square polygon starts at the left, on the circle of radius 50",
         [&](auto* p) { AddFormPolygon(p, hexa, *square); },
         "(50.00,50.00)(100.00,100.00)(150.00,50.00)(100.00,0.00)", 1},
        {"diamond through the edge midpoints", [&](auto* p) { AddFormRaute(p, wide); },
         "(50.00,0.00)(100.00,25.00)(50.00,50.00)(0.00,25.00)", 1},
    };
    for (const TCase& c : cases) {
        TGPGraphicsPath path;
        c.Build(&path);
        const TPathDump d = Dump(path);
        EXPECT_EQ(PointsText(d.Points), c.Points) << c.What;
        EXPECT_EQ(int(d.Figures.size()), c.Figures) << c.What;
        EXPECT_TRUE(PathProbe::AllClosed(d)) << c.What;
        for (uint8_t t : d.Types)
            EXPECT_LE(t & PathPointTypePathTypeMask, PathPointTypeLine) << c.What;
    }
}

TEST_F(ShapeFormen, StarsJoinEverySecondPoint)
{
    TPolygonInfos p([](TPolygonInfos*) {});
    const TGPRectF R{0, 0, 200, 100};
    struct TCase
    {
        int Ecken;
        std::vector<int> FigureSizes;
    };
    for (const TCase& c : std::vector<TCase>{{5, {5}}, {6, {3, 3}}, {7, {7}}, {60, {30, 30}}, {99, {99}}}) {
        p.SetEcken(c.Ecken);
        TGPGraphicsPath star, polygon;
        AddFormStern(&star, R, p);
        AddFormPolygon(&polygon, R, p);
        const TPathDump s = Dump(star), n = Dump(polygon);
        std::vector<int> sizes;
        for (const auto& f : s.Figures)
            sizes.push_back(f.Count());
        EXPECT_EQ(sizes, c.FigureSizes) << c.Ecken;
        ASSERT_EQ(int(n.Points.size()), c.Ecken);
        // the star visits the polygon's corners 0, 2, 4, ... and then the odd ones
        std::vector<TGPPointF> expected;
        for (int i = 0; i < c.Ecken; i += 2)
            expected.push_back(n.Points[i]);
        for (int i = 1; i < c.Ecken; i += 2)
            expected.push_back(n.Points[i]);
        EXPECT_EQ(PointsText(s.Points), PointsText(expected)) << c.Ecken;
    }
}

TEST_F(ShapeFormen, PolygonAndStarPointsLieOnTheirCircle)
{
    TPolygonInfos p([](TPolygonInfos*) {});
    p.SetDrehung(17);
    p.SetSchaerfe(40);
    for (const TGPRectF& R : {TGPRectF{10, 20, 200, 100}, TGPRectF{-5, 0, 60, 300}}) {
        const double cx = R.X + R.Width / 2, cy = R.Y + R.Height / 2;
        const double r = std::min(R.Width, R.Height) / 2.0;
        for (int n : {3, 5, 8, 51}) {
            p.SetEcken(n);
            TGPGraphicsPath polygon, star, sternPoly;
            AddFormPolygon(&polygon, R, p);
            AddFormStern(&star, R, p);
            AddFormSternPoly(&sternPoly, R, p);
            const TPathDump sp = Dump(sternPoly);
            ASSERT_EQ(int(sp.Points.size()), 2 * n);
            // inner points at r * cos(180/N) * (100 - S)/100
            const double ri = r * std::cos(kPi / n) * 0.6;
            for (const auto* d : {&polygon, &star}) {
                for (const TGPPointF& q : Dump(*d).Points)
                    EXPECT_NEAR(std::hypot(q.X - cx, q.Y - cy), r, 1e-3) << n;
            }
            for (int i = 0; i < 2 * n; ++i)
                EXPECT_NEAR(std::hypot(sp.Points[i].X - cx, sp.Points[i].Y - cy), i % 2 ? ri : r, 1e-3) << n;
            // the first corner lies one step past rotation + 90 degrees
            const double a0 = (17 + 360.0 / n + 90) * kPi / 180;
            EXPECT_NEAR(Dump(polygon).Points[0].X, cx + r * std::cos(a0), 1e-3);
            EXPECT_NEAR(Dump(polygon).Points[0].Y, cy - r * std::sin(a0), 1e-3);
        }
    }
}

TEST_F(ShapeFormen, SharplessStarPolygonLooksLikeThePolygon)
{
    TPolygonInfos p([](TPolygonInfos*) {});
    p.SetSchaerfe(0);
    for (int n : {3, 5, 6}) {
        p.SetEcken(n);
        TGPGraphicsPath star;
        AddFormSternPoly(&star, TGPRectF{0, 0, 120, 120}, p);
        const TPathDump d = Dump(star);
        ASSERT_EQ(int(d.Points.size()), 2 * n);
        for (int i = 1; i < 2 * n; i += 2) {
            const TGPPointF& a = d.Points[i - 1];
            const TGPPointF& b = d.Points[(i + 1) % (2 * n)];
            EXPECT_NEAR(d.Points[i].X, (a.X + b.X) / 2, 1e-3) << n;
            EXPECT_NEAR(d.Points[i].Y, (a.Y + b.Y) / 2, 1e-3) << n;
        }
    }
}

TEST_F(ShapeFormen, CrossNotchesAndArcs)
{
    TPolygonInfos p([](TPolygonInfos*) {});
    p.SetRelativ(false);
    const TGPRectF R{0, 0, 200, 100};
    // concave: a quarter circle of radius x round each corner of R
    TGPGraphicsPath k2, k3;
    AddFormKreuz2(&k2, R, p, 20);
    AddFormKreuz3(&k3, R, p, 20);
    const TPathDump d2 = Dump(k2);
    EXPECT_EQ(d2.Figures.size(), 1u);
    EXPECT_TRUE(PathProbe::AllClosed(d2));
    EXPECT_EQ(PointsText({d2.Points.front()}), "(0.00,20.00)");
    for (const TGPPointF& q : PathProbe::FlatPoints(k2)) {
        const double dx = std::min(q.X - 0.0, 200.0 - q.X), dy = std::min(q.Y - 0.0, 100.0 - q.Y);
        if (dx < 20 && dy < 20) {
            EXPECT_NEAR(std::hypot(dx, dy), 20, 0.3) << q.X << "," << q.Y;
        }
    }
    // stepped: two quarter circles of radius x/2 bow into each corner cell
    EXPECT_FALSE(k3.IsVisible(1, 15));
    EXPECT_FALSE(k3.IsVisible(5, 5));
    EXPECT_TRUE(k3.IsVisible(12, 12));
    EXPECT_TRUE(k3.IsVisible(1, 25));
    EXPECT_FALSE(k2.IsVisible(12, 12));
    EXPECT_TRUE(k2.IsVisible(18, 18));
}

TEST_F(ShapeFormen, CushionAndCylinderWithoutBulgesAreTheRectangle)
{
    TBuchtungenInfos b([](TBuchtungenInfos*) {});
    b.SetBuchtungO(0);
    b.SetBuchtungU(0);
    const TGPRectF R{10, 20, 100, 50};
    for (auto build : {AddFormKissen, AddFormZylinder}) {
        TGPGraphicsPath path;
        build(&path, R, b);
        const TPathDump d = Dump(path);
        EXPECT_EQ(PointsText(d.Points), "(10.00,20.00)(110.00,20.00)(110.00,70.00)(10.00,70.00)");
        EXPECT_TRUE(PathProbe::AllClosed(d));
    }
}

TEST_F(ShapeFormen, BulgedSidesRiseTheirBulge)
{
    const TGPRectF R{0, 0, 200, 100};
    struct TCase
    {
        float O;
        double ApexY; // of the top side, at x = 100
    };
    for (const TCase& c : std::vector<TCase>{{20, 0}, {-20, 20}, {35, 0}}) {
        TBuchtungenInfos b([](TBuchtungenInfos*) {});
        b.SetBuchtungO(c.O);
        b.SetBuchtungU(0);
        TGPGraphicsPath kissen, zylinder;
        AddFormKissen(&kissen, R, b);
        AddFormZylinder(&zylinder, R, b);
        for (const auto* path : {&kissen, &zylinder}) {
            // the top side stays inside R; the apex over the chord's midpoint is the bulge
            TGPPointF apex{0, 1e9f};
            float top = 1e9f;
            for (const TGPPointF& q : PathProbe::FlatPoints(*path, 0.01f)) {
                top = std::min(top, q.Y);
                if (q.Y < 50 && std::fabs(q.X - 100) < std::fabs(apex.X - 100))
                    apex = q;
            }
            EXPECT_NEAR(top, 0, 0.05) << c.O;
            EXPECT_NEAR(apex.Y, c.ApexY, 0.05) << c.O;
        }
        // the half ellipse over chord c encloses pi * c * |s| / 4
        const double base = 200.0 * (100 - std::max(c.O, 0.0f));
        const double expected = base + (c.O > 0 ? 1 : -1) * kPi * 200 * std::fabs(c.O) / 4;
        EXPECT_NEAR(std::fabs(PathProbe::FlatArea(zylinder)), expected, expected * 0.005) << c.O;
    }
}

TEST_F(ShapeFormen, ChristmasStarLeavesOnlyLinePoints)
{
    TPolygonInfos p([](TPolygonInfos*) {});
    p.SetEcken(6);
    p.SetSchaerfe(50);
    TGPGraphicsPath path(FillModeAlternate);
    path.AddRectangle(TGPRectF{500, 500, 10, 10});
    AddFormSternWeihn(&path, TGPRectF{0, 0, 100, 100}, p);
    const TPathDump d = Dump(path);
    ASSERT_FALSE(d.Points.empty());
    for (uint8_t t : d.Types)
        EXPECT_LE(t & PathPointTypePathTypeMask, PathPointTypeLine);
    EXPECT_EQ(path.GetFillMode(), FillModeAlternate);
    // the outline of both stars: a tip of the first and the centre are inside
    EXPECT_TRUE(path.IsVisible(50, 50));
    EXPECT_TRUE(path.IsVisible(50, 10));
    EXPECT_FALSE(path.IsVisible(2, 2));
    // what the path held before is part of the outline
    EXPECT_TRUE(path.IsVisible(505, 505));
}

TEST_F(ShapeFormen, BuildersOnlyAppend)
{
    TInfos infos;
    const TGPRectF R{0, 0, 120, 80};
    for (const TNamedBuilder& b : Builders()) {
        if (std::string(b.Name) == "SternWeihn")
            continue; // replaces the path by its outline
        TGPGraphicsPath path(FillModeWinding);
        path.AddRectangle(TGPRectF{500, 500, 10, 10});
        b.Build(&path, R, infos);
        const TPathDump d = Dump(path);
        ASSERT_GT(d.Figures.size(), 1u) << b.Name;
        EXPECT_EQ(d.Figures[0].Count(), 4) << b.Name;
        EXPECT_EQ(PointsText({d.Points[0]}), "(500.00,500.00)") << b.Name;
        EXPECT_EQ(path.GetFillMode(), FillModeWinding) << b.Name;
        EXPECT_TRUE(PathProbe::AllClosed(d)) << b.Name;
        for (size_t i = 4; i < d.Points.size(); ++i) {
            EXPECT_GE(d.Points[i].X, -0.01f) << b.Name;
            EXPECT_LE(d.Points[i].X, 120.01f) << b.Name;
            EXPECT_GE(d.Points[i].Y, -0.01f) << b.Name;
            EXPECT_LE(d.Points[i].Y, 80.01f) << b.Name;
        }
    }
}

TEST_F(ShapeFormen, DegenerateRectanglesAndRadiiStayFinite)
{
    TInfos infos;
    infos.Rundungen.SetRundungA(1e6f);
    infos.Buchtungen.SetBuchtungO(-1e5f);
    infos.Buchtungen.SetBuchtungR(300);
    for (const TGPRectF& R : {TGPRectF{10, 10, 0, 0}, TGPRectF{10, 10, -50, 30}, TGPRectF{0, 0, 40, 0},
                              TGPRectF{0, 0, 1e6f, 2}}) {
        for (const TNamedBuilder& b : Builders()) {
            TGPGraphicsPath path;
            b.Build(&path, R, infos);
            EXPECT_TRUE(PathProbe::AllFinite(Dump(path))) << b.Name << " " << R.Width << "x" << R.Height;
        }
    }
}

TEST_F(ShapeFormen, CornerCountsOutOfRangeAddNothing)
{
    for (int n : {0, -3, kMaxFormEcken + 1}) {
        TInfos infos;
        infos.Polygon.SetEcken(n);
        for (const char* name : {"Polygon", "SternPoly", "Stern", "SternKonkav", "SternWeihn"}) {
            const auto it = std::find_if(Builders().begin(), Builders().end(),
                                         [&](const TNamedBuilder& b) { return std::string(b.Name) == name; });
            TGPGraphicsPath path;
            it->Build(&path, TGPRectF{0, 0, 100, 100}, infos);
            EXPECT_EQ(path.GetPointCount(), 0) << name << " " << n;
        }
        EXPECT_EQ(infos.Polygon.Ecken(), n);
    }
    // one corner is a single point, still finite
    TInfos one;
    one.Polygon.SetEcken(1);
    for (const TNamedBuilder& b : Builders()) {
        TGPGraphicsPath path;
        b.Build(&path, TGPRectF{0, 0, 100, 100}, one);
        EXPECT_TRUE(PathProbe::AllFinite(Dump(path))) << b.Name;
    }
}

} // namespace

} // namespace ShapeFormenTest
