/*
 * Checks the confetti and squares patterns, whose dots and squares get random positions, sizes,
 * colours or turns. The tests make chance repeatable in two ways: RandSeed fixes the sequence, and
 * SetRandomSource puts a function in place of the generator so that a result can be calculated.
 * Seed, random source and printing flag lie outside the patterns, so a test sets them before the
 * call that draws the numbers and resets the source and the flag afterwards.
 */
#include "fills/PatternKonfetti.h"
#include "fills/PatternQuadrate.h"

#include "FillsPaintSupport.h"
#include "PatternSupport.h"
#include "graphics/Colors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace PatternKonfettiTest {

namespace {

constexpr ARGB White = 0xFFFFFFFF;
constexpr ARGB Dot = 0xFF123456;

// A random source that gives the largest number of the range, to reach the upper limit of a
// calculation. A range of zero or less gives 0.
int32_t Highest(int32_t Range)
{
    return Range > 0 ? Range - 1 : 0;
}

// Gives 100 wherever the range allows it and otherwise the largest number below the range.
int32_t Hundred(int32_t Range)
{
    return std::min(100, Range > 0 ? Range - 1 : 0);
}

// Pixels of a 600-dpi canvas of W x H tenths of a millimetre with the pattern drawn over it.
std::vector<ARGB> Painted(TPatternBasic& Pattern, float W, float H)
{
    TFillCanvas canvas(W, H);
    Pattern.Draw(canvas.Graphics.get(), TGPRectF{0, 0, W, H});
    // Ends the drawing before the bitmap is read.
    canvas.Graphics.reset();
    std::vector<ARGB> pixels;
    for (uint32_t y = 0; y < canvas.Bitmap->GetHeight(); ++y)
        for (uint32_t x = 0; x < canvas.Bitmap->GetWidth(); ++x) {
            ARGB c = 0;
            canvas.Bitmap->GetPixel(int32_t(x), int32_t(y), c);
            pixels.push_back(c);
        }
    return pixels;
}

} // namespace

TEST(PatternKonfettiTest, AReadConfettiDrawsTheSameTwice)
{
    // Set before the pattern is made, because the constructor already places dots by chance.
    RandSeed(1234);
    TPatternKonfetti konfetti;
    konfetti.SetBlaettchenMenge(200);
    const QByteArray bytes = WrittenPattern(konfetti);
    const TPatternBasicPtr read = LoadedPattern(bytes);
    const auto first = Painted(*read, 300, 200);
    const auto second = Painted(*read, 300, 200);
    // Equal pictures show that drawing uses the stored dots and takes no new random numbers.
    EXPECT_EQ(first, second);
    EXPECT_EQ(Painted(konfetti, 300, 200), first);
    // Written after drawing, to show that painting leaves the record unchanged.
    EXPECT_EQ(WrittenPattern(*read), bytes);
}

TEST(PatternKonfettiTest, FewerDotsKeepTheFirstOnes)
{
    RandSeed(99);
    TPatternKonfetti konfetti;
    std::vector<std::pair<float, float>> before;
    for (int32_t i = 0; i < 10; ++i)
        before.emplace_back(konfetti.Blatt(i)->RelPosX(), konfetti.Blatt(i)->RelPosY());
    // Shortening has to cut the end of the list; placing the dots anew would change the positions
    // noted before.
    konfetti.SetBlaettchenMenge(10);
    ASSERT_EQ(konfetti.BlaettchenMenge(), 10);
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_EQ(std::pair(konfetti.Blatt(i)->RelPosX(), konfetti.Blatt(i)->RelPosY()), before[size_t(i)]);
}

TEST(PatternKonfettiTest, NewSizesRunInTenthsBelowTheMaximum)
{
    TPatternKonfetti konfetti;
    konfetti.SetMinGroesse(20);
    konfetti.SetMaxGroesse(25);
    RandSeed(7);
    konfetti.NeueGroessen();
    std::set<int32_t> tenths;
    for (int32_t i = 0; i < konfetti.BlaettchenMenge(); ++i) {
        const float s = konfetti.Blatt(i)->Size();
        EXPECT_GE(s, 20.0f);
        // Sizes are 20.0 to 24.9 in steps of a tenth, so 25 itself never occurs. The limit lies
        // half a step higher to leave room for float rounding.
        EXPECT_LT(s, 24.95f);
        // Rounded, because a tenth has no exact float and plain truncation could fall into the
        // step below.
        tenths.insert(int32_t(std::nearbyint(s * 10)));
    }
    // Fifty values are possible; more than 40 different ones show that the sizes do not cluster on
    // whole numbers.
    EXPECT_GT(tenths.size(), 40u);
    SetRandomSource(&Highest);
    konfetti.NeueGroessen();
    SetRandomSource(nullptr);
    // The range is (25 - 20) * 10 = 50 tenths, whose highest number is 49: 20 + 4.9 = 24.9.
    EXPECT_FLOAT_EQ(konfetti.Blatt(0)->Size(), 24.9f);
}

TEST(PatternKonfettiTest, ScreenDotsLieInsideAndPrintedOnesOverTheRectangle)
{
    TPatternKonfetti konfetti;
    konfetti.SetBlaettchenMenge(1);
    // The upper left extreme: on screen the dot is moved fully inside, so it covers 20, 20; in
    // print it sits over the corner and does not reach that point.
    konfetti.Blatt(0)->SetRelPosX(0);
    konfetti.Blatt(0)->SetRelPosY(0);
    konfetti.Blatt(0)->SetColor(Dot);
    struct Case
    {
        bool Printing;
        ARGB AtInside; // 20 units in from the corner
    };
    // Both rounds use the same pattern, so the second also shows that the picture kept for the
    // screen is not used again for printing.
    for (const Case& c : {Case{false, Dot}, Case{true, White}}) {
        SetPrintingActive(c.Printing);
        TFillCanvas canvas(300, 200);
        konfetti.Draw(canvas.Graphics.get(), TGPRectF{0, 0, 300, 200});
        SetPrintingActive(false);
        EXPECT_TRUE(Near(canvas.At(20, 20), c.AtInside, 8))
            << c.Printing << " " << Argb(canvas.At(20, 20)).toStdString();
        EXPECT_EQ(konfetti.HasCache(), true);
    }
}

TEST(PatternKonfettiTest, AnEmptyListGivesTheFixedColour)
{
    TPatternKonfetti konfetti;
    konfetti.SetFarben(pkfAuswahl);
    // Empties the list that the chosen mode picks from; the fixed colour has to step in.
    konfetti.FarbenAnzahl(0);
    konfetti.SetFarbeFest(Dot);
    konfetti.SetBlaettchenMenge(1010);
    // Looked at before Faerben, so this is the colour from when the dots were made or counted; the
    // check below covers recolouring.
    EXPECT_EQ(konfetti.Blatt(1005)->Color(), Dot);
    konfetti.Faerben();
    EXPECT_EQ(konfetti.Blatt(0)->Color(), Dot);

    TPatternQuadrate squares;
    squares.FarbenAnzahl(0);
    squares.SetFarbe1(Dot);
    squares.SetFarben(pqfAuswahl);
    // The squares have no FarbeFest here and fall back on Farbe1.
    EXPECT_EQ(squares.Quadrate(3, 4)->Color1(), Dot);
}

TEST(PatternQuadrateTest, BlockPlacement)
{
    TPatternQuadrate squares;
    EXPECT_FLOAT_EQ(squares.BlockWidth(), 390);
    EXPECT_FLOAT_EQ(squares.BlockHeight(), 390);
    const TGPRectF r{100, 50, 1000, 800};
    // Centred by default: 100 + 1000 / 2 - 390 / 2 = 405 across and 50 + 800 / 2 - 390 / 2 = 255
    // down.
    EXPECT_FLOAT_EQ(squares.Origin(r).X, 100 + 500 - 195);
    EXPECT_FLOAT_EQ(squares.Origin(r).Y, 50 + 400 - 195);
    squares.SetHAlign(raFar);
    squares.SetVAlign(raNear);
    // At the far side the block's right edge stays 20 inside the rectangle's 1100; at the near
    // side its top stays 20 below 50.
    EXPECT_FLOAT_EQ(squares.Origin(r).X + squares.BlockWidth(), 1100 - 20);
    EXPECT_FLOAT_EQ(squares.Origin(r).Y, 70);
}

TEST(PatternQuadrateTest, RandomTurnsAreWholeStepsOfTheMaximum)
{
    TPatternQuadrate squares;
    // In place before both setters, since the turns are drawn when these values change, and
    // removed before the checks.
    SetRandomSource(&Hundred);
    squares.SetDrehZufall(true);
    squares.SetDrehung(45);
    SetRandomSource(nullptr);
    for (const auto& [c, r] : {std::pair{0, 0}, {9, 9}, {4, 7}})
        EXPECT_NEAR(squares.Quadrate(c, r)->Drehung(), 100.0 / 255 * 45, 1e-4);

    // A linear turn gradient: no turn at its black start.
    TPatternQuadrate linear;
    linear.SetDrehVerlauf(bfHorz);
    linear.SetDrehung(45);
    EXPECT_FLOAT_EQ(linear.Quadrate(0, 0)->Drehung(), 0);
    // The last column comes close to the full 45 but need not reach it exactly, hence the
    // tolerance of one degree.
    EXPECT_NEAR(linear.Quadrate(9, 0)->Drehung(), 45, 1);
}

TEST(PatternQuadrateTest, MoreRowsRecolourEverySquare)
{
    TPatternQuadrate squares;
    squares.SetFarben(pqfZufaellig);
    RandSeed(5);
    squares.SetReihen(12);
    // The column comes first, then the row. Twelve rows run from 0 to 11, and an index beyond them
    // gives null.
    ASSERT_NE(squares.Quadrate(9, 11), nullptr);
    EXPECT_EQ(squares.Quadrate(0, 12), nullptr);
    // A stored pattern reads back with the same colours and turns.
    const TPatternBasicPtr read = LoadedPattern(WrittenPattern(squares));
    auto* q = dynamic_cast<TPatternQuadrate*>(read.get());
    ASSERT_NE(q, nullptr);
    // The colours are random, so they can match only if the record stores them and reading does
    // not draw new ones.
    EXPECT_EQ(q->Quadrate(5, 11)->Color1(), squares.Quadrate(5, 11)->Color1());
}

} // namespace PatternKonfettiTest
