// The documented examples of the value helpers, the geometry routines, the
// extended pen and the special paths, as one table.
#include "GraphicsTestSupport.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff.h"

#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

#include <functional>
#include <numbers>
#include <vector>

namespace {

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
    std::function<QString()> Actual;
    QString Expected;
};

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
             return Text(RectFToTRect({0.5f, 1.5f, 2.5f, 3.5f}));
         },
         "LTRB(0, 2, 2, 6)"},
        {"RectFToTRectOffset",
         [] {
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
             return Text(FitRectF({0, 0, 200, 100}, {0, 0, 100, 100}));
         },
         "(0, 25, 100, 50)"},
        {"FitRect zero source height is square",
         [] {
             return Text(FitRect({0, 0, 50, 0}, {0, 0, 100, 40}));
         },
         "(30, 0, 40, 40)"},
        {"FitRect rounds half to even",
         [] {
             return Text(FitRect({0, 0, 2, 1}, {0, 0, 5, 5}));
         },
         "(0, 1, 5, 2)"},
        {"DeflateRectF4",
         [] {
             return Text(DeflateRectF4({0, 0, 100, 100}, 1, 2, 3, 4));
         },
         "(4, 1, 94, 96)"},
        {"LinesIntersect at an end",
         [] {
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
             return Text(QuarterTurnRectF({0, 0, 40, 20}));
         },
         "(10, -10, 20, 40)"},
        {"PtInRectF on the four edges",
         [] {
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
             pen.SetDashStyle(DashStyleDash);
             pen.SetExtDashStyle(edsDash22);
             return Text(pen.GetDashStyle() == DashStyleDash);
         },
         "true"},
        {"edsSolid inverted", [] { return InvertedRuns(edsSolid, 10); }, "dash 10"},
        {"edsDash23 inverted", [] { return InvertedRuns(edsDash23, 10); }, "gap 2, dash 3, gap 2, dash 3"},
        {"edsDashLong10 inverted", [] { return InvertedRuns(edsDashLong10, 25); }, "gap 10, dash 10, gap 5"},
    };
    for (const Example& e : examples)
        EXPECT_EQ(e.Actual(), e.Expected) << e.Name;
}

} // namespace
