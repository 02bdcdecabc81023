// The documented examples of the value helpers, the geometry routines, the
// extended pen and the special paths, as one table.
#include "GraphicsTestSupport.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff.h"

#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace ExamplesTest {

namespace {

// Consecutive repeats (and a last point equal to the first) removed.
std::vector<TGPPointF> Distinct(const std::vector<TGPPointF>& points)
{
    // Points are compared by their printed form, so two that print alike count as one even if
    // their floats differ slightly.
    std::vector<TGPPointF> out;
    for (const TGPPointF& p : points)
        if (out.empty() || Text(out.back()) != Text(p))
            out.push_back(p);
    // The size check keeps a single point, which would otherwise match itself and be removed.
    if (out.size() > 1 && Text(out.front()) == Text(out.back()))
        out.pop_back();
    return out;
}

// Measures an oval that is wider than high: it should consist of two half circles of radius 40 / 2
// = 20, joined by straight lines of 100 - 2 * 20 = 60.
QString OvalShape()
{
    TGPGraphicsPath2 path;
    path.AddOval(0, 0, 100, 40);
    const std::vector<TGPPointF> points = PathPoints(path);
    const std::vector<uint8_t> types = PathTypes(path);
    QStringList lines;
    // Starts at 1 because a line's length needs the point before it. Lines of 0.01 or less are
    // mere joins between the arcs and are left out.
    for (size_t i = 1; i < points.size(); ++i)
        if ((types[i] & PathPointTypePathTypeMask) == PathPointTypeLine &&
            PointDistance(points[i - 1], points[i]) > 0.01f)
            lines << Num(PointDistance(points[i - 1], points[i]));
    // Largest distance of an outline point from the circle it should lie on. The left circle is
    // centred at (20, 20), the right one at (80, 20); points between X 20 and 80 belong to the
    // straight lines and are not checked.
    double offCircle = 0;
    for (const TGPPointF& p : FlatPoints(path)) {
        if (p.X < 20)
            offCircle = std::max(offCircle, std::abs(PointDistance(p, {20, 20}) - 20.0));
        if (p.X > 80)
            offCircle = std::max(offCircle, std::abs(PointDistance(p, {80, 20}) - 20.0));
    }
    return QStringLiteral("bounds %1, lines %2, ends on circles of radius 20: %3")
        .arg(Text(Bounds(path)), lines.join(" "), Text(offCircle < 0.1));
}

// Where the barrel's top end peaks and what its sides span.
QString TallBarrelShape()
{
    // Higher than wide, so the curved ends are at the top and bottom, and the straight sides run
    // along X = 0 and X = 40.
    TGPGraphicsPath2 path;
    path.AddTon(0, 0, 40, 100);
    const std::vector<TGPPointF> points = FlatPoints(path);
    TGPPointF top = points.front();
    // Each minimum starts far above and each maximum far below the coordinates in use, so the
    // first matching point replaces both.
    float leftMin = 1e9f, leftMax = -1e9f, rightMin = 1e9f, rightMax = -1e9f, endMin = 1e9f, endMax = -1e9f;
    for (const TGPPointF& p : points) {
        // The strict comparison keeps the first of several points at the same height.
        if (p.Y < top.Y)
            top = p;
        if (std::abs(p.X) < 1e-3f) {
            leftMin = std::min(leftMin, p.Y);
            leftMax = std::max(leftMax, p.Y);
        }
        if (std::abs(p.X - 40) < 1e-3f) {
            rightMin = std::min(rightMin, p.Y);
            rightMax = std::max(rightMax, p.Y);
        }
        // The top end reaches down to Y = 10, where the sides begin. The extra 0.001 lets the
        // points on that border count, and they give the end its full span of 0 to 40.
        if (p.Y <= 10.001f) {
            endMin = std::min(endMin, p.X);
            endMax = std::max(endMax, p.X);
        }
    }
    return QStringLiteral("top %1, end spans %2, sides %3 %4")
        .arg(Text(top), Nums({endMin, endMax}), Nums({leftMin, leftMax}), Nums({rightMin, rightMax}));
}

// Lists the runs of an inverted pen over a line of the given length. The pen is 1 wide, so the
// runs read directly in the units of the style: edsDash23 over 10 gives gap 2, dash 3, gap 2, dash
// 3.
QString InvertedRuns(TExtDashStyle style, double length)
{
    TGPExtPen pen(0xFF000000, 1);
    pen.SetExtDashStyle(style);
    pen.SetInverseDash(true);
    return DashRuns(pen, length);
}

struct Example
{
    const char* Name;
    // Called in the loop of the test, whereas Expected is already computed while the table is
    // built.
    std::function<QString()> Actual;
    QString Expected;
};

// Takes the expected colour from the running application's palette, so the clWindow row holds
// under any desktop theme. Alpha is set to FF whatever the palette says.
QString WindowColorArgb()
{
    const QColor c = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
    return HexColor(0xFF000000u | uint32_t(c.red()) << 16 | uint32_t(c.green()) << 8 | uint32_t(c.blue()));
}

TEST(Examples, DocumentedResults)
{
    const std::vector<Example> examples = {
        // colours
        {"ColorToARGB clNone", [] { return HexColor(ColorToARGB(0x1FFFFFFF)); }, "0x00000000"},
        {"ColorToARGB clDefault", [] { return HexColor(ColorToARGB(0x20000000)); }, "0x00000000"},
        {"ColorToARGB system no-colour", [] { return HexColor(ColorToARGB(0x10FFFFFF)); }, "0x00000000"},
        {"ColorToARGB red", [] { return HexColor(ColorToARGB(0x000000FF)); }, "0xFFFF0000"},
        {"ColorToARGB clWindow", [] { return HexColor(ColorToARGB(clWindow)); }, WindowColorArgb()},
        {"ARGBToColor drops alpha", [] { return HexColor(ARGBToColor(0x80102030)); }, "0x00302010"},
        // rectangles, half-even rounding
        {"MakeRect negative width", [] { return Text(MakeRect(10.f, 10.f, -4.f, 6.f)); }, "(6, 10, 4, 6)"},
        {"RectFToTRect",
         [] {
             // Origin and size are rounded separately and then added: 0.5 and 1.5 become 0 and 2,
             // 2.5 and 3.5 become 2 and 4, so right is 2 and bottom 6. Rounding the far edges
             // themselves would give 3 and 5.
             return Text(RectFToTRect({0.5f, 1.5f, 2.5f, 3.5f}));
         },
         "LTRB(0, 2, 2, 6)"},
        {"RectFToTRectOffset",
         [] {
             // The offset is added before rounding: 0.25 + 1.25 = 1.5 gives top 2, while rounding
             // the two parts first would give 0 + 1 = 1.
             return Text(RectFToTRectOffset({0.25f, 0.25f, 1.5f, 2.5f}, 0.25f, 1.25f));
         },
         "LTRB(0, 2, 2, 4)"},
        {"RectFToRect",
         [] {
             return Text(RectFToRect({-0.5f, -1.5f, 4.5f, 5.5f}));
         },
         "(0, -2, 4, 6)"},
        {"PointFToPoint",
         [] {
             return Text(PointFToPoint({2.5f, -3.5f}));
         },
         "(2, -4)"},
        // geometry
        {"FitRectF wide source",
         [] {
             // The width limits the scale to one half, giving 100 x 50, and the spare height is
             // split evenly: (100 - 50) / 2 = 25.
             return Text(FitRectF({0, 0, 200, 100}, {0, 0, 100, 100}));
         },
         "(0, 25, 100, 50)"},
        {"FitRect zero source height is square",
         [] {
             // A source without height has no usable aspect ratio and is taken as 1:1, so the side
             // is 40 and the left edge (100 - 40) / 2 = 30.
             return Text(FitRect({0, 0, 50, 0}, {0, 0, 100, 40}));
         },
         "(30, 0, 40, 40)"},
        {"FitRect rounds half to even",
         [] {
             // The exact fit is 5 x 2.5; the height goes to the even 2, not up to 3.
             return Text(FitRect({0, 0, 2, 1}, {0, 0, 5, 5}));
         },
         "(0, 1, 5, 2)"},
        {"DeflateRectF4",
         [] {
             // The four amounts apply to top, right, bottom and left in that order: left 4, top 1,
             // width 100 - 4 - 2, height 100 - 1 - 3.
             return Text(DeflateRectF4({0, 0, 100, 100}, 1, 2, 3, 4));
         },
         "(4, 1, 94, 96)"},
        {"LinesIntersect at an end",
         [] {
             // Starts at a point off both lines, so (10, 0) can only come from the call. Touching
             // the end of the first line counts as a hit.
             TGPPointF p{-1, -1};
             const bool hit = LinesIntersect({0, 0}, {10, 0}, {10, -5}, {10, 5}, p);
             return Text(hit) + " " + Text(p);
         },
         "true (10, 0)"},
        {"LineAngle of a point to itself",
         [] {
             return Num(LineAngle({0, 0}, {0, 0}));
         },
         Num(-std::numbers::pi / 2)},
        {"QuarterTurnRectF",
         [] {
             // The centre (20, 10) stays in place while width and height swap, hence 20 - 10 = 10
             // and 10 - 20 = -10.
             return Text(QuarterTurnRectF({0, 0, 40, 20}));
         },
         "(10, -10, 20, 40)"},
        {"PtInRectF on the four edges",
         [] {
             // The right edge is at 1 + 10 = 11 and the bottom at 2 + 20 = 22; both count as
             // inside, as do left and top.
             const TGPRectF r{1, 2, 10, 20};
             return Text(PtInRectF(r, 1.f, 5.f) && PtInRectF(r, 11.f, 5.f) && PtInRectF(r, 4.f, 2.f) &&
                         PtInRectF(r, 4.f, 22.f));
         },
         "true"},
        // extended pen
        {"ExtDashStyle set to its current value does not rebuild",
         [] {
             TGPExtPen pen(0xFF000000, 1);
             pen.SetExtDashStyle(edsDash22);
             // Changes the dash style behind the extended one. It survives the next call, which
             // shows that setting edsDash22 again leaves the pen alone.
             pen.SetDashStyle(DashStyleDash);
             pen.SetExtDashStyle(edsDash22);
             return Text(pen.GetDashStyle() == DashStyleDash);
         },
         "true"},
        {"edsSolid inverted", [] { return InvertedRuns(edsSolid, 10); }, "dash 10"},
        {"edsDash23 inverted", [] { return InvertedRuns(edsDash23, 10); }, "gap 2, dash 3, gap 2, dash 3"},
        {"edsDashLong10 inverted", [] { return InvertedRuns(edsDashLong10, 25); }, "gap 10, dash 10, gap 5"},
        {"InflatePath d = -1 on 20 x 10",
         [] {
             TGPGraphicsPath path;
             path.AddRectangle(TGPRectF{5, 5, 20, 10});
             // A negative distance moves each side inwards by 1, so width and height lose 2 each.
             InflatePath(&path, -1);
             return Text(Bounds(path));
         },
         "(6, 6, 18, 8)"},
        // special paths
        {"AddOctagon 100 x 20",
         [] {
             TGPGraphicsPath2 path;
             path.AddOctagon(0, 0, 100, 20);
             return Text(PathPoints(path));
         },
         "(0, 2) (2, 0) (98, 0) (100, 2) (100, 18) (98, 20) (2, 20) (0, 18)"},
        {"AddOctagon with cuts past the centre lines",
         [] {
             TGPGraphicsPath2 path;
             // The cuts are limited to half the sides, 50 and 10. Neighbouring corners then
             // coincide, and Distinct reduces the eight points to the four of a diamond.
             path.AddOctagon(TGPRectF{0, 0, 100, 20}, 60, 11);
             return Text(Distinct(PathPoints(path)));
         },
         "(0, 10) (50, 0) (100, 10) (50, 20)"},
        {"AddOval 100 x 40", OvalShape,
         "bounds (0, 0, 100, 40), lines 60 60, ends on circles of radius 20: true"},
        {"AddTon 40 x 100", TallBarrelShape, "top (20, 0), end spans (0, 40), sides (10, 90) (10, 90)"},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the name tells which row failed.
    for (const Example& e : examples)
        EXPECT_EQ(e.Actual(), e.Expected) << e.Name;
}

} // namespace

} // namespace ExamplesTest
