/*
 * Checks where TPatternRays puts ink and how far its rays reach. Region tests ask AddRegionPath
 * for an outline and probe it with IsVisible, while painting tests run Draw through TPixelGrid and
 * read pixels back. AtAngle turns an axis and an offset into a probe point, and Solid gives a fill
 * exact colours so that a pixel can be compared with a constant. Each test builds its own pattern,
 * so settings it leaves alone keep the values of a new pattern.
 */
#include "fills/PatternRays.h"

#include "PatternSupport.h"
#include "fills/FillTypes.h"
#include "fills/PatternFills.h"
#include "graphics/LineStyleBox.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace PatternRaysTest {

namespace {

constexpr ARGB A = 0xFFAA0000;
constexpr ARGB B = 0xFF00BB00;
constexpr ARGB White = 0xFFFFFFFF;

// Y grows downwards, so positive degrees run clockwise on screen: 90 is straight below C and -90
// straight above.
TGPPointF AtAngle(const TGPPointF& C, double Degrees, double Radius)
{
    const double a = Degrees * std::numbers::pi / 180;
    return TGPPointF{float(C.X + Radius * std::cos(a)), float(C.Y + Radius * std::sin(a))};
}

void Solid(TPatternFill* Fill, std::initializer_list<ARGB> Colors)
{
    Fill->SetFillType(pftMultiColor);
    while (Fill->ColorCount() > 0)
        Fill->DeleteColor(0);
    for (ARGB c : Colors)
        Fill->AddColor(c);
}

} // namespace

TEST(PatternRaysTest, TwentyRaysSpanThirteenAndAHalfDegrees)
{
    for (bool autoLen : {false, true}) {
        TPatternRays rays;
        rays.SetRayAutoLen(autoLen);
        const TGPRectF r{0, 0, 400, 400};
        TGPGraphicsPath region(FillModeWinding);
        rays.AddRegionPath(r, &region);
        const TGPPointF c{200, 200};
        // The axes are multiples of 18 = 360 / 20 degrees. Half of 13.5 is 6.75, so an offset of
        // 6.6 lies just inside a ray and 6.9 just outside.
        for (double axis : {0.0, 18.0, 90.0})
            for (const auto& [offset, inside] :
                 {std::pair{6.6, true}, {-6.6, true}, {6.9, false}, {-6.9, false}})
                EXPECT_EQ(region.IsVisible(AtAngle(c, axis + offset, 150)), inside)
                    << autoLen << " axis " << axis << " offset " << offset;
    }
}

TEST(PatternRaysTest, ACornerCentreReachesTheFarCorner)
{
    // Four pointed rays from the top-left corner, 67.5 degrees wide; only the
    // quarter about the 0 and 90 degree axes lies inside.
    struct Case
    {
        bool AutoLen;
        ARGB FarCorner;
    };
    for (const Case& c : {Case{true, A}, Case{false, White}}) {
        TPatternRays rays;
        rays.SetCenterH(0);
        rays.SetCenterV(0);
        rays.SetRays(4);
        rays.SetRayStart(0);
        rays.SetRayAutoLen(c.AutoLen);
        rays.RayLine()->SetUsed(false);
        Solid(rays.RayFill(), {A});
        const TPixelGrid grid(200, 100, [&](TMyGraphics& g) { rays.Draw(&g, TGPRectF{0, 0, 200, 100}); });
        EXPECT_EQ(grid.At(198, 98), c.FarCorner) << c.AutoLen; // 26.6 degrees, 223 away
        EXPECT_EQ(grid.At(30, 10), A) << c.AutoLen;
        // A ray reaches 33.75 degrees to either side of its axis, which leaves 33.75 to 56.25
        // empty.
        EXPECT_EQ(grid.At(70, 98), White) << c.AutoLen; // 54.5 degrees: between the rays
    }
}

TEST(PatternRaysTest, AWideWedgeRegionCoversEveryCornerItPasses)
{
    // Two wedges of 171 degrees about the centre: each passes two corners.
    TPatternRays rays;
    rays.SetRays(2);
    rays.SetRayRelWidth(0.95f);
    const TGPRectF r{0, 0, 300, 100};
    TGPGraphicsPath region(FillModeWinding);
    rays.AddRegionPath(r, &region);
    // The wedges reach 85.5 degrees to either side of 0 and 180, so their outer edge has to bend
    // round the corners; a straight chord would cut these points off.
    for (const TGPPointF& p : {TGPPointF{298, 2}, TGPPointF{298, 98}, TGPPointF{2, 2}, TGPPointF{2, 98}})
        EXPECT_TRUE(region.IsVisible(p)) << p.X << "," << p.Y;
    EXPECT_FALSE(region.IsVisible(TGPPointF{150, 2})); // the gap straight up
}

TEST(PatternRaysTest, BoundaryPointsLieOnTheEdge)
{
    TPatternRays rays;
    rays.SetCenterH(0.25f);
    const TGPRectF r{10, 20, 200, 100};
    TGPGraphicsPath ignored;
    rays.AddRegionPath(r, &ignored); // places the centre at (60, 70)
    struct Case
    {
        double Angle;
        float X, Y;
    };
    // The nearer edge ends the line: at 45 degrees the bottom is 50 below the centre and the right
    // side 150 away, so it stops at (110, 120). At -135 both distances are 50 and it meets the
    // corner.
    for (const Case& c : {Case{0, 210, 70}, Case{90, 60, 120}, Case{180, 10, 70}, Case{-90, 60, 20},
                          Case{45, 110, 120}, Case{-135, 10, 20}}) {
        const TGPPointF p = rays.BoundaryPoint(r, c.Angle);
        EXPECT_NEAR(p.X, c.X, 1e-3) << c.Angle;
        EXPECT_NEAR(p.Y, c.Y, 1e-3) << c.Angle;
    }
}

TEST(PatternRaysTest, NoRaysBelowOneButTheDiscStays)
{
    TPatternRays rays;
    rays.SetRays(0);
    rays.SetInnerSize(0.5f);
    rays.InnerLine()->SetUsed(false);
    Solid(rays.InnerFill(), {B});
    Solid(rays.RayFill(), {A});
    const TPixelGrid grid(100, 100, [&](TMyGraphics& g) { rays.Draw(&g, TGPRectF{0, 0, 100, 100}); });
    EXPECT_EQ(grid.At(50, 50), B);
    // 45 to the right of the centre on the 0 degree axis: outside the disc, where a ray would
    // show.
    EXPECT_EQ(grid.At(95, 50), White);
    EXPECT_EQ(rays.Rays(), 0);
}

} // namespace PatternRaysTest
