/*
 * Checks stripe patterns and thread patterns by what they draw. Stripe builds single-coloured
 * stripes, and the OnStripe callback or the pixels of a TPixelGrid show where they land at several
 * angles. For threads, CreateTexture builds the brush that FillBrush returns, and Counting stands
 * in as the random source to tell which ranges were drawn from.
 */
#include "fills/PatternTiles.h"

#include "PatternSupport.h"
#include "fills/PatternFills.h"
#include "graphics/Colors.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace PatternTiles_StripesTest {

namespace {

constexpr ARGB A = 0xFFAA0000;
constexpr ARGB White = 0xFFFFFFFF;

std::unique_ptr<TPatternStripe> Stripe(float Size, float Gap, ARGB Color)
{
    auto s = std::make_unique<TPatternStripe>();
    s->SetSize(Size);
    s->SetGap(Gap);
    s->Fill()->SetFillType(pftMultiColor);
    // A new stripe may come with colours of its own; emptying the list first makes Color the one
    // colour it paints.
    while (s->Fill()->ColorCount() > 0)
        s->Fill()->DeleteColor(0);
    s->Fill()->AddColor(Color);
    return s;
}

std::map<int32_t, int32_t>& Ranges()
{
    // The random source is a plain function, which cannot capture, so the counts live in this
    // static map and last until they are cleared.
    static std::map<int32_t, int32_t> ranges;
    return ranges;
}

int32_t Counting(int32_t Range)
{
    ++Ranges()[Range];
    // Half the range is a legal, repeatable draw: 32 gives 16. Ranges of 1 or less give 0.
    return Range > 1 ? Range / 2 : 0;
}

} // namespace

TEST(PatternStripesTest, TheCycleRepeatsAtAnyAngle)
{
    for (float angle : {0.0f, 90.0f, 45.0f, -30.0f}) {
        TPatternStripes stripes;
        stripes.DeleteStripe(0);
        for (float size : {10.0f, 20.0f, 30.0f})
            stripes.AddStripe(Stripe(size, 5, A));
        stripes.SetAngle(angle);
        std::vector<float> sizes;
        stripes.OnStripe = [&](int32_t, float size) { sizes.push_back(size); };
        TPixelGrid(300, 300, [&](TMyGraphics& g) { stripes.Draw(&g, TGPRectF{0, 0, 300, 300}); });
        ASSERT_GE(sizes.size(), 4u) << angle;
        // Three stripes and their gaps take 75, so 300 holds a fourth, which must start the cycle
        // again.
        EXPECT_EQ(std::vector<float>(sizes.begin(), sizes.begin() + 4), (std::vector<float>{10, 20, 30, 10}))
            << angle;
        stripes.SetSameSizes(true);
        sizes.clear();
        TPixelGrid(300, 300, [&](TMyGraphics& g) { stripes.Draw(&g, TGPRectF{0, 0, 300, 300}); });
        // With equal sizes the second stripe takes the first one's 10 instead of its own 20.
        EXPECT_EQ(sizes[1], 10) << angle;
    }
}

TEST(PatternStripesTest, HorizontalAndVerticalStripesLieWhereTheyShould)
{
    struct Case
    {
        float Angle;
        int32_t X, Y; // inside the first gap
    };
    // At angle 0 the stripe covers y 0 to 10 and the gap y 10 to 20; at 90 the same holds along x.
    for (const Case& c : {Case{0, 5, 15}, Case{90, 15, 5}}) {
        TPatternStripes stripes;
        stripes.SetStripes(0, Stripe(10, 10, A));
        stripes.SetAngle(c.Angle);
        const TPixelGrid grid(100, 100, [&](TMyGraphics& g) { stripes.Draw(&g, TGPRectF{0, 0, 100, 100}); });
        EXPECT_EQ(grid.At(5, 5), A) << c.Angle;
        EXPECT_EQ(grid.At(c.X, c.Y), White) << c.Angle;
    }
}

TEST(PatternStripesTest, StepsThatDoNotAdvanceDrawNothing)
{
    // Size 0 has nothing to paint. 5 - 5 gives a step of 0 and -3 + 1 a step of -2, and a walk
    // with such a step would never reach the far edge.
    for (const auto& [size, gap] : {std::pair{0.0f, 10.0f}, {5.0f, -5.0f}, {-3.0f, 1.0f}}) {
        for (float angle : {0.0f, 90.0f, 45.0f}) {
            TPatternStripes stripes;
            stripes.SetStripes(0, Stripe(size, gap, A));
            stripes.SetAngle(angle);
            const TPixelGrid grid(50, 50, [&](TMyGraphics& g) { stripes.Draw(&g, TGPRectF{0, 0, 50, 50}); });
            EXPECT_EQ(grid.At(25, 25), White) << size << " " << gap << " " << angle;
        }
    }
}

TEST(PatternThreadsTest, ColoursAndCounts)
{
    TPatternThreads threads;
    for (ARGB c : {0xFF000002u, 0xFF000003u, 0xFF000004u})
        threads.AddFarbe(c);
    threads.DeleteFarbe(0); // the default green
    threads.AddFarbe(0xFF000005u);
    // The colours 2, 3, 4, 5 become 3, 4, 2, 5: the entry is taken out and put back at index 2.
    threads.MoveFarbe(0, 2);
    EXPECT_EQ(threads.GetFarbe(0), 0xFF000003u);
    EXPECT_EQ(threads.GetFarbe(1), 0xFF000004u);
    EXPECT_EQ(threads.GetFarbe(2), 0xFF000002u);
    EXPECT_EQ(threads.GetFarbe(3), 0xFF000005u);
    // Index 4 is past the end: reading gives transparent white, and writing at 9 below changes
    // nothing.
    EXPECT_EQ(threads.GetFarbe(4), 0x00FFFFFFu);
    threads.SetFarbe(9, 0);
    EXPECT_EQ(threads.FarbenAnzahl(), 4);

    threads.SetQuer(true);
    threads.SetAnzahl(301);
    threads.CreateTexture();
    EXPECT_EQ(threads.ThreadsDrawn(), 300);
}

TEST(PatternThreadsTest, OneColourDrawsNoRandomNumberForIt)
{
    // Ranges: side 32, length 20, alpha 127; the colour pick is the only Random(n) of n colours.
    struct Case
    {
        int32_t Colours;
        int32_t Picks;
    };
    for (const Case& c : {Case{1, 0}, Case{3, 40}}) {
        TPatternThreads threads;
        threads.SetPatternSize(8);
        threads.SetLaenge(5);
        threads.SetAnzahl(40);
        for (int32_t i = 1; i < c.Colours; ++i)
            threads.AddFarbe(0xFF000000u | uint32_t(i));
        Ranges().clear();
        SetRandomSource(&Counting);
        threads.CreateTexture();
        // Unhooks the counter, which would otherwise go on serving later tests.
        SetRandomSource(nullptr);
        // The colour counts 1 and 3 must differ from the other ranges 32, 20 and 127, or those
        // draws would count as picks. Three colours take one pick for each of the 40 threads.
        EXPECT_EQ(Ranges()[c.Colours], c.Picks) << c.Colours;
        EXPECT_NE(threads.FillBrush(), nullptr);
    }
}

TEST(PatternThreadsTest, NoTextureWithoutColoursOrSize)
{
    TPatternThreads none;
    none.DeleteFarbe(0);
    none.CreateTexture();
    EXPECT_EQ(none.FillBrush(), nullptr);
    TPatternThreads zero;
    zero.SetPatternSize(0);
    zero.CreateTexture();
    EXPECT_EQ(zero.FillBrush(), nullptr);
    const TPixelGrid grid(20, 20, [&](TMyGraphics& g) { zero.Draw(&g, TGPRectF{0, 0, 20, 20}); });
    EXPECT_EQ(grid.At(10, 10), White);
}

TEST(PatternThreadsTest, TheDefaultTextureIsDrawn)
{
    // Threads longer than the tile wrap once; points still outside are skipped.
    TPatternThreads threads;
    ASSERT_NE(threads.FillBrush(), nullptr);
    const TPixelGrid grid(256, 256, [&](TMyGraphics& g) { threads.Draw(&g, TGPRectF{0, 0, 256, 256}); });
    int32_t inked = 0;
    for (ARGB c : grid.Pixels)
        inked += c != White;
    // A loose bound out of 65536 pixels, since the thread positions are random.
    EXPECT_GT(inked, 1000);
}

} // namespace PatternTiles_StripesTest
