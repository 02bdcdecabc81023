/*
 * Checks the geometry and colouring of TPatternFlower, TPatternCircles and TPatternStar. Outlines
 * are tested by asking a path whether chosen points lie inside it; colours are tested by drawing
 * into a pixel grid and reading single points. The grids are sized to whole cells, so the centre
 * of each figure is known and the probes can be worked out from it.
 */
#include "fills/PatternFlower.h"

#include "PatternSupport.h"
#include "fills/PatternFills.h"
#include "graphics/LineStyleBox.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace PatternFlowerTest {

namespace {

constexpr ARGB A = 0xFFAA0000;
constexpr ARGB B = 0xFF00BB00;
constexpr ARGB C = 0xFF0000CC;
// The ground of the pixel grids; a probe that reads it was not painted.
constexpr ARGB White = 0xFFFFFFFF;

// The point at Distance from Center in the direction Degrees (0 right, 90 up).
TGPPointF Towards(const TGPPointF& Center, double Degrees, double Distance)
{
    const double a = Degrees * std::numbers::pi / 180;
    // Y is subtracted because it grows downwards: from 200, 200 the direction 90 at distance 45
    // gives 200, 155.
    return TGPPointF{float(Center.X + Distance * std::cos(a)), float(Center.Y - Distance * std::sin(a))};
}

} // namespace

TEST(PatternFlowerTest, ThreePetalsPointUpLowerLeftAndLowerRight)
{
    TPatternFlower flower;
    flower.SetBlaetter(3);
    const TGPPointF c{200, 200};
    // Winding mode keeps the overlap of figures running the same way round inside, where alternate
    // mode would turn it into a hole.
    TGPGraphicsPath path(FillModeWinding);
    flower.AddElementPath(c, &path);
    // Petals run from 22 to 62 away from the centre.
    for (double direction : {90.0, 210.0, 330.0})
        EXPECT_TRUE(path.IsVisible(Towards(c, direction, 45))) << direction;
    // The gaps lie half a step, 60 degrees, away from the petals.
    for (double direction : {270.0, 30.0, 150.0})
        EXPECT_FALSE(path.IsVisible(Towards(c, direction, 45))) << direction;
}

TEST(PatternFlowerTest, CountsBelowOneDrawOnlyTheCentre)
{
    TPatternFlower flower;
    flower.SetBlaetter(0);
    SetMultiColors(flower.CenterFill(), {A});
    SetMultiColors(flower.PentalFill(), {B});
    // One cell of 124, twice the 62 that petals reach, so the flower's centre is at 62, 62.
    const TPixelGrid grid(124, 124, [&](TMyGraphics& g) { flower.Draw(&g, TGPRectF{0, 0, 124, 124}); });
    EXPECT_EQ(grid.At(62, 62), A);
    // This is 42 above the centre, where the middle of an upward petal would be.
    EXPECT_EQ(grid.At(62, 20), White);
    // The count is kept as set; it is not raised to one.
    EXPECT_EQ(flower.Blaetter(), 0);

    TPatternCircles circles;
    // A negative count behaves like zero: the inner circle remains and no outer ones are drawn.
    circles.SetOuterCircles(-2);
    SetMultiColors(circles.InnerFill(), {A});
    const TPixelGrid ring(80, 80, [&](TMyGraphics& g) { circles.Draw(&g, TGPRectF{0, 0, 80, 80}); });
    EXPECT_EQ(ring.At(40, 40), A);
    EXPECT_EQ(ring.At(40, 8), White);

    TPatternStar star;
    star.SetCorners(0);
    const TPixelGrid none(100, 100, [&](TMyGraphics& g) { star.Draw(&g, TGPRectF{0, 0, 100, 100}); });
    // Unlike the other two, a star without corners has no separate centre, so even the middle
    // stays white.
    EXPECT_EQ(none.At(50, 50), White);
}

TEST(PatternFlowerTest, OneColourPerFlowerOrPerPetal)
{
    // Cells of 124 side; the upper petal's middle lies 42 above the centre.
    struct Case
    {
        bool DiffColors;
        ARGB FirstUp, SecondUp;
    };
    for (const Case& k : {Case{false, A, B}, Case{true, A, C}}) {
        TPatternFlower flower;
        // Two cells lie side by side, with centres at 62 and 186. One colour per flower gives A
        // and B. One per petal uses A and B for the first flower, so the second starts with C in
        // its upper petal.
        flower.SetBlaetter(2);
        flower.SetDiffColors(k.DiffColors);
        SetMultiColors(flower.PentalFill(), {A, B, C});
        const TPixelGrid grid(248, 124, [&](TMyGraphics& g) { flower.Draw(&g, TGPRectF{0, 0, 248, 124}); });
        EXPECT_EQ(grid.At(62, 20), k.FirstUp) << k.DiffColors;
        EXPECT_EQ(grid.At(186, 20), k.SecondUp) << k.DiffColors;
    }
}

TEST(PatternFlowerTest, NegativeConcavGrowsTheStarCell)
{
    struct Case
    {
        float Concav;
        bool Grows;
    };
    for (const Case& c : {Case{40, false}, Case{0, false}, Case{-50, true}}) {
        TPatternStar star;
        star.SetConcav(c.Concav);
        // At zero or above the cell is twice the radius of 100; a negative value pushes the edges
        // outwards, and the cell has to grow to hold them.
        if (c.Grows)
            EXPECT_GT(star.OuterSize(), 200.5f) << c.Concav;
        else
            EXPECT_FLOAT_EQ(star.OuterSize(), 200) << c.Concav;
        EXPECT_FLOAT_EQ(star.ElementBounds().Width, star.OuterSize());
    }
    // Straight edges: the chord midpoint of the top edges lies on the outline.
    TPatternStar straight;
    straight.SetConcav(0);
    TGPGraphicsPath path;
    straight.AddElementPath(TGPPointF{0, 0}, &path);
    // Six corners with straight edges: the edge's middle lies at 100 * cos 30 degrees, about 86.6,
    // so the probes at 85.6 and 87.6 fall on either side of it. Direction 60 is halfway between
    // the corners at 90 and 30.
    const double apothem = 100 * std::cos(std::numbers::pi / 6);
    EXPECT_TRUE(path.IsVisible(Towards(TGPPointF{0, 0}, 60, apothem - 1)));
    EXPECT_FALSE(path.IsVisible(Towards(TGPPointF{0, 0}, 60, apothem + 1)));
}

TEST(PatternFlowerTest, CentreGradientWithFewColours)
{
    struct Case
    {
        std::vector<ARGB> Colors;
        ARGB AtCentre;
    };
    for (const Case& c : {Case{{A}, A}, Case{{}, White}}) {
        TPatternStar star;
        // A radius of 40 makes the cell 80 wide, so a single star fills the grid with its centre
        // at 40, 40.
        star.SetRadius(40);
        star.SetInColors(true);
        star.SetBlendCenter(true);
        // Without the outline, the colour at the centre can come from the fill alone.
        star.Line()->SetUsed(false);
        star.Fill()->SetFillType(pftMultiColor);
        // The list is emptied first so that the case's colours are the only ones; a new fill
        // already holds some.
        while (star.Fill()->ColorCount() > 0)
            star.Fill()->DeleteColor(0);
        for (ARGB a : c.Colors)
            star.Fill()->AddColor(a);
        const TPixelGrid grid(80, 80, [&](TMyGraphics& g) { star.Draw(&g, TGPRectF{0, 0, 80, 80}); });
        EXPECT_EQ(grid.At(40, 40), c.AtCentre) << c.Colors.size();
    }
}

} // namespace PatternFlowerTest
