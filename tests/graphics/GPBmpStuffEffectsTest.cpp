/*
 * Compares picture effects pixel by pixel with values worked out by hand or by a slower reference
 * walk. Sources come from small generators, the effect runs on a copy, and the result is read back
 * as rows of ARGB values next to the untouched source. Effects that draw random numbers are made
 * repeatable through a replaceable clock and random source, which a test installs before the run
 * and resets to nullptr afterwards. The stained glass tests rely on the generator's global seed
 * instead, which the effect sets anew from the picture's own colours.
 */
#include "graphics/Colors.h"
#include "graphics/GPBmpStuff.h"
#include "graphics/GPBmpStuffVoronoi.h"

#include "PixelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace GPBmpStuffEffectsTest {

using namespace pixeltest;

namespace {

using Bitmap = std::unique_ptr<TGPBitmap>;

// The channels are shifted together without masking, so each must be within 0 to 255 or it would
// spill into its neighbour. Rgb(1, 2, 3) is 0xFF010203.
ARGB Rgb(uint32_t R, uint32_t G, uint32_t B, uint32_t A = 255)
{
    return (A << 24) | (R << 16) | (G << 8) | B;
}

// Shift 0 gives blue, 8 green, 16 red and 24 alpha.
uint32_t Ch(ARGB C, int Shift)
{
    return (C >> Shift) & 0xFF;
}

// Some effects change the bitmap in place and others take it over, so a test that still needs the
// source has to hand in a copy.
Bitmap Copy(const TGPBitmap& B)
{
    return Bitmap(B.Clone());
}

// True for pixels whose 3 x 3 neighbourhood lies wholly in the picture. The sizes are made signed
// before 2 is subtracted; a width of 1 then gives -1 instead of a huge number.
bool Inner(const TGPBitmap& B, int32_t X, int32_t Y)
{
    return X >= 1 && Y >= 1 && X <= int32_t(B.GetWidth()) - 2 && Y <= int32_t(B.GetHeight()) - 2;
}

// Every pixel a colour of its own, with an alpha of its own.
ARGB Unique(int32_t X, int32_t Y)
{
    // 17 and 23 share no factor with 256, so red differs for each column and green for each row up
    // to 256 a side. Unique(1, 0) is red 17, green 0, blue 7 with alpha 201.
    return Rgb(uint32_t(X * 17 % 256), uint32_t(Y * 23 % 256), uint32_t((X * 7 + Y * 5) % 256),
               uint32_t(200 + (X + Y) % 50));
}

// The hooks are given as plain functions, which cannot capture anything, so the time they report
// lives here.
int64_t gClock = 0;
int64_t TestClock()
{
    return gClock;
}

int32_t gDraw = 0;
int32_t FixedDraw(int32_t Range)
{
    // A negative gDraw stands for the highest draw of whatever range is asked for. Other values
    // are returned without regard to the range; the tests use only 0, which is valid for any range
    // of at least one.
    return gDraw < 0 ? Range - 1 : gDraw;
}

} // namespace

TEST(EdgeMapsTest, HandComputedEdgesAbstractColoursAndCartoon)
{
    using Make = std::function<Bitmap()>;
    using Op = std::function<Bitmap(Bitmap)>;
    using Expect = std::function<ARGB(int32_t, int32_t, ARGB)>; // (x, y, source pixel)
    // Out computes the expected pixel from its position and the source pixel, so one loop can
    // check effects that copy, recolour or clear.
    struct Case
    {
        const char* What;
        Make Source;
        Op Run;
        Expect Out;
    };
    const Make noise = [] { return Noise(7, 6, 3); };
    // Black in columns 0 to 3 and white from column 4. Columns 3 and 4 each have one black and one
    // white neighbour in their row, which is why a single step marks two columns.
    const Make edge = [] {
        return MakeBitmap(8, 5, [](int32_t x, int32_t) { return x < 4 ? Grey(0) : Grey(255); });
    };
    // Limits an expectation to the inside of a 7 x 6 picture, with a transparent frame around it.
    // The function is captured by value because the returned lambda outlives this call.
    const auto frameAnd = [](std::function<ARGB(int32_t, int32_t, ARGB)> inner) {
        return [inner](int32_t x, int32_t y, ARGB c) -> ARGB {
            return x >= 1 && y >= 1 && x <= 5 && y <= 4 ? inner(x, y, c) : 0;
        };
    };
    // With these arguments even a flat picture is traced at each inner pixel, so a single source
    // colour is enough to check the tracing types.
    const auto abstract = [](TEdgeTracingType t) {
        return Op([t](Bitmap b) { return AbstractColors(std::move(b), 3, 0, true, true, true, t, cstNone); });
    };
    // Inversion takes 30 to 255 - 30 = 225. Halving gives 2.5, 3.5 and 4.5, which round to the
    // even 2, 4 and 4. Doubling 200 stops at 255. Alpha stays that of the source for white and for
    // the cartoon's flat, whereas ColorEdges paints opaque although the colour it gets has an
    // alpha of 9, and it keeps the frame that the other effects clear.
    const Case cases[] = {
        {"threshold 0 marks every inner pixel", noise, [](Bitmap b) { return DetectEdges(b.get(), 0); },
         [](int32_t x, int32_t y, ARGB) { return x >= 1 && y >= 1 && x <= 5 && y <= 4 ? Grey(255) : 0u; }},
        {"a flat picture has no edges", [] { return Flat(7, 6, Rgb(9, 80, 200, 77)); },
         [](Bitmap b) { return DetectEdges(b.get(), 1); },
         [](int32_t x, int32_t y, ARGB) { return x >= 1 && y >= 1 && x <= 5 && y <= 4 ? Grey(0, 77) : 0u; }},
        {"both sides of a black-white step at threshold 255", edge,
         [](Bitmap b) { return DetectEdges(b.get(), 255); },
         [](int32_t x, int32_t y, ARGB) {
             return y >= 1 && y <= 3 && x >= 1 && x <= 6 ? Grey(x == 3 || x == 4 ? 255 : 0) : 0u;
         }},
        {"edges coloured on a copy", edge, [](Bitmap b) { return ColorEdges(b.get(), 200, Rgb(1, 2, 3, 9)); },
         [](int32_t x, int32_t y, ARGB c) {
             return y >= 1 && y <= 3 && (x == 3 || x == 4) ? Rgb(1, 2, 3) : c;
         }},
        {"inversion", [] { return Flat(7, 6, Rgb(30, 20, 10)); }, abstract(ettColorInversion),
         frameAnd([](int32_t, int32_t, ARGB) { return Rgb(225, 235, 245); })},
        {"half intensity, halves to even", [] { return Flat(7, 6, Rgb(5, 7, 9)); },
         abstract(ettHalfIntensity), frameAnd([](int32_t, int32_t, ARGB) { return Rgb(2, 4, 4); })},
        {"double intensity clamps", [] { return Flat(7, 6, Rgb(200, 7, 0)); }, abstract(ettDoubleIntensity),
         frameAnd([](int32_t, int32_t, ARGB) { return Rgb(255, 14, 0); })},
        {"white", [] { return Flat(7, 6, Rgb(1, 2, 3, 40)); }, abstract(ettWhite),
         frameAnd([](int32_t, int32_t, ARGB) { return Rgb(255, 255, 255, 40); })},
        {"cartoon without smoothing copies a flat inside", [] { return Flat(7, 6, Rgb(90, 60, 30, 128)); },
         [](Bitmap b) { return Cartoon(std::move(b), 255, sftNone); },
         frameAnd([](int32_t, int32_t, ARGB c) { return c; })},
        {"cartoon blackens both sides of a step", edge,
         [](Bitmap b) { return Cartoon(std::move(b), 254, sftNone); },
         [](int32_t x, int32_t y, ARGB c) {
             return y < 1 || y > 3 || x < 1 || x > 6 ? 0u : x == 3 || x == 4 ? Grey(0) : c;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const Bitmap source = c.Source();
        // Run may consume its argument, and the source is still needed for the expected values.
        const Bitmap result = c.Run(Copy(*source));
        ASSERT_NE(result, nullptr);
        const Pixels in = PixelsOf(*source), out = PixelsOf(*result);
        ASSERT_EQ(out.size(), in.size());
        for (size_t y = 0; y < out.size(); ++y)
            for (size_t x = 0; x < out[y].size(); ++x)
                ASSERT_EQ(out[y][x], c.Out(int32_t(x), int32_t(y), in[y][x])) << x << "," << y;
    }
}

TEST(EdgeMapsTest, OilPaintingTakesTheMeanOfTheLevelThatFirstReachesTheMostPixels)
{
    // One level: the rounded window mean.
    const Bitmap noise = Noise(6, 5, 11);
    // With a single level all nine pixels of the window fall into it, so the result is the plain
    // mean of the window.
    const Bitmap mean = OilPainting(noise.get(), 1, 3);
    const Pixels in = PixelsOf(*noise), out = PixelsOf(*mean);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            if (!Inner(*noise, x, y)) {
                EXPECT_EQ(out[size_t(y)][size_t(x)], 0u);
                continue;
            }
            // Alpha is not averaged; it comes from the pixel in the centre.
            ARGB expected = in[size_t(y)][size_t(x)] & 0xFF000000u;
            for (int shift : {0, 8, 16}) {
                uint32_t sum = 0;
                for (int32_t j = -1; j <= 1; ++j)
                    for (int32_t i = -1; i <= 1; ++i)
                        sum += Ch(in[size_t(y + j)][size_t(x + i)], shift);
                // A ninth part never ends in exactly one half, so the rounding mode cannot
                // influence this value.
                expected |= uint32_t(std::nearbyint(sum / 9.0)) << shift;
            }
            EXPECT_EQ(out[size_t(y)][size_t(x)], expected) << x << "," << y;
        }

    // 3 x 3 windows in row order; grey 10 and 250 are levels 0 and 1 of two, of three 0 and 2.
    struct Case
    {
        const char* Window;
        int32_t Levels;
        ARGB Centre;
    };
    // In "llhhlhlhm" the fourth l is the seventh pixel and the fourth h the eighth, so low wins
    // the tie; in "lhhlhlhlm" it is the other way round. For the last row the mean is (5 * 10 + 4
    // * 250) / 9 = 116.67, rounded to 117.
    const Case cases[] = {
        {"lhlhlhlhl", 2, Grey(10)},  // five low against four high
        {"llhhlhlhm", 3, Grey(10)},  // four each: low reaches four first
        {"lhhlhlhlm", 3, Grey(250)}, // four each: high reaches four first though low came first
        {"lhlhlhlhl", 0, Grey(117)}, // no levels count as one: the mean
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Window);
        const Bitmap b = MakeBitmap(3, 3, [&](int32_t x, int32_t y) {
            const char k = c.Window[y * 3 + x];
            return k == 'l' ? Grey(10) : k == 'h' ? Grey(250) : Grey(128);
        });
        EXPECT_EQ(PixelAt(*OilPainting(b.get(), c.Levels, 3), 1, 1), c.Centre) << "levels " << c.Levels;
    }
    // Cartoon edges are black; the border of the painting stays transparent.
    const Bitmap step = MakeBitmap(8, 7, [](int32_t x, int32_t) { return x < 4 ? Grey(0) : Grey(255); });
    const Bitmap cartoon = CartoonOilPainting(Copy(*step), 8, 3, 100);
    EXPECT_EQ(PixelAt(*cartoon, 3, 3), Grey(0));
    // Column 6 is two away from the step, so a window three wide sees only white there.
    EXPECT_EQ(PixelAt(*cartoon, 6, 3), Grey(255));
    EXPECT_EQ(PixelAt(*cartoon, 0, 3), 0u);
}

TEST(DisplacementTest, ReliefMosaicAndTriangleAsHandComputed)
{
    const Bitmap flat = Flat(7, 5, Rgb(80, 80, 80, 99));
    // A flat has no differences to show and turns into the middle grey 127 with its alpha kept.
    // The last row and the last three columns keep their pixels.
    EmbossRelief(flat.get());
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 7; ++x)
            EXPECT_EQ(PixelAt(*flat, x, y), y == 4 || x >= 4 ? Rgb(80, 80, 80, 99) : Rgb(127, 127, 127, 99));

    const Bitmap source = MakeBitmap(10, 10, Unique);
    const Bitmap mosaic = Copy(*source);
    // A cell takes the colour of its top left pixel while each pixel keeps its own alpha: (6, 9)
    // gets the colour of (4, 8). As 10 is not a multiple of 4, the last cells are only two pixels
    // wide or high.
    Mosaic(mosaic.get(), 4);
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 10; ++x)
            EXPECT_EQ(PixelAt(*mosaic, x, y),
                      (Unique(x / 4 * 4, y / 4 * 4) & 0xFFFFFF) | (Unique(x, y) & 0xFF000000))
                << x << "," << y;
    // Sizes below 2 leave the picture as it is, also 0 and negative ones.
    for (int32_t size : {0, 1, -5}) {
        const Bitmap same = Copy(*source);
        Mosaic(same.get(), size);
        EXPECT_EQ(PixelsOf(*same), PixelsOf(*source));
    }

    // Size 0 works as 5: in row 0 runs start at 1 and 5 (x mod 4 = 1, x mod 5 = 0), whole pixels.
    const Bitmap triangle = Copy(*source);
    Triangle(triangle.get(), 0);
    // Unlike in the mosaic, alpha moves along with the colour, so the whole values are compared.
    const ARGB row0[10] = {Unique(0, 0), Unique(1, 0), Unique(1, 0), Unique(1, 0), Unique(1, 0),
                           Unique(5, 0), Unique(5, 0), Unique(5, 0), Unique(5, 0), Unique(9, 0)};
    for (int32_t x = 0; x < 10; ++x)
        EXPECT_EQ(PixelAt(*triangle, x, 0), row0[x]) << x;
}

TEST(DisplacementTest, RipplesShiftColumnsByTheirOffsets)
{
    const int32_t h = 10;
    const Bitmap source = MakeBitmap(9, h, [](int32_t x, int32_t y) { return Unique(x, y) | 0xFF000000u; });
    struct Case
    {
        const char* What;
        std::function<void(TGPBitmap*)> Run;
        int32_t A;
        // The expected shift of each column. A tooth climbs from 0 to A and drops back, repeating
        // after A + 1 columns; a triangle climbs and descends again, repeating after 2 * A.
        std::vector<int32_t> Offsets;
    };
    // The largest int32_t as amount is held to 10 / 2 = 5. It also shows that the limit is applied
    // before the amount can overflow a sum.
    const Case cases[] = {
        {"tooth 2", [](TGPBitmap* b) { RippleTooth(b, 2); }, 2, {0, 1, 2, 0, 1, 2, 0, 1, 2}},
        {"triangle 2", [](TGPBitmap* b) { RippleTriangle(b, 2); }, 2, {0, 1, 2, 1, 0, 1, 2, 1, 0}},
        {"triangle 1", [](TGPBitmap* b) { RippleTriangle(b, 1); }, 1, {0, 1, 0, 1, 0, 1, 0, 1, 0}},
        {"tooth held to half the height",
         [](TGPBitmap* b) { RippleTooth(b, std::numeric_limits<int32_t>::max()); },
         5,
         {0, 1, 2, 3, 4, 5, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const Bitmap b = Copy(*source);
        c.Run(b.get());
        for (int32_t x = 0; x < 9; ++x) {
            // Rows 0 to h - a - 1 land o rows lower; the others keep their pixels.
            const int32_t o = c.Offsets[size_t(x)];
            for (int32_t y = 0; y < h; ++y) {
                // With A = 2 and an offset of 1, rows 0 to 7 land on rows 1 to 8, while rows 0 and
                // 9 keep their own pixels. The rows that move depend on A and not on the column's
                // offset.
                const bool moved = y >= o && y - o <= h - c.A - 1;
                ASSERT_EQ(PixelAt(*b, x, y), Unique(x, moved ? y - o : y) | 0xFF000000u) << x << "," << y;
            }
        }
    }
    // One pixel high: nothing to shift.
    const Bitmap line = MakeBitmap(20, 1, Unique);
    // Half of a height of 1 is 0, so an amount of 30 has to leave the line unchanged.
    for (const auto& ripple : {RippleRandom, RippleTooth, RippleTriangle}) {
        const Bitmap b = Copy(*line);
        ripple(b.get(), 30);
        EXPECT_EQ(PixelsOf(*b), PixelsOf(*line));
    }
}

TEST(DisplacementTest, RandomRippleFollowsTheClockAndDistortionMovesAtMostOneBack)
{
    const Bitmap source = Noise(40, 30, 5);
    SetRandomizeClock(TestClock);
    // Sets the time before each run: equal times must give equal pictures, and one tick more a
    // different one.
    auto ripple = [&](int64_t now) {
        gClock = now;
        const Bitmap b = Copy(*source);
        RippleRandom(b.get(), 8);
        return PixelsOf(*b);
    };
    EXPECT_EQ(ripple(1000), ripple(1000));
    EXPECT_NE(ripple(1000), ripple(1001));
    EXPECT_NE(ripple(1000), PixelsOf(*source));
    // The hook is global and would otherwise stay in force for later code.
    SetRandomizeClock(nullptr);

    // Amount 0 moves by 0 or -1: with every draw at its lowest nothing moves, at its
    // highest every pixel goes one column left and one row up. The median keeps straight steps.
    const Bitmap columns =
        MakeBitmap(12, 10, [](int32_t x, int32_t) { return x < 6 ? Grey(40) : Grey(200); });
    const Bitmap rows = MakeBitmap(12, 10, [](int32_t, int32_t y) { return y < 5 ? Grey(40) : Grey(200); });
    SetRandomSource(FixedDraw);
    for (int32_t draw : {0, -1}) {
        // 0 makes each draw the lowest and -1 the highest of its range.
        gDraw = draw;
        const Bitmap c = Distort(Copy(*columns), 0);
        const Bitmap r = Distort(Copy(*rows), 0);
        const int32_t moved = draw < 0 ? 1 : 0;
        for (int32_t y = 0; y < 10; ++y)
            for (int32_t x = 0; x < 12; ++x) {
                const bool frame = x == 0 || y == 0 || x == 11 || y == 9;
                // Moving one column left means that x shows what stood at x + 1. Column 5
                // therefore turns from grey 40 to grey 200 under the highest draw, and the outer
                // frame is transparent either way.
                ASSERT_EQ(PixelAt(*c, x, y), frame           ? 0u
                                             : x + moved < 6 ? Grey(40)
                                                             : Grey(200))
                    << x << "," << y;
                if (!frame && x > 1 && x < 10) {
                    ASSERT_EQ(PixelAt(*r, x, y), y + moved < 5 ? Grey(40) : Grey(200)) << x << "," << y;
                }
            }
    }
    SetRandomSource(nullptr);
    // A huge amount is held to the picture's side and ends.
    const Bitmap far = Distort(Copy(*source), std::numeric_limits<int32_t>::max());
    // The size is only a token check; what matters is that the call returns at all with such an
    // amount.
    EXPECT_EQ(far->GetWidth(), 40u);
}

TEST(StainedGlassTest, DistancesAndTheSeedsOfAPicture)
{
    // The arguments are ordered x, x, y, y, so these points lie 3 apart across and 4 down.
    EXPECT_EQ(ManhattanDistance(0, 3, 0, 4), 7);
    EXPECT_EQ(ChebyshevDistance(0, 3, 0, 4), 4);
    EXPECT_EQ(EuclideanDistance(0, 3, 0, 4), 5);
    // Euclidean distances are rounded to whole numbers: the root of 2 becomes 1, and the root of 3
    // * 3 + 7 * 7 = 58, about 7.62, becomes 8.
    EXPECT_EQ(EuclideanDistance(0, 1, 0, 1), 1);
    EXPECT_EQ(EuclideanDistance(5, 2, 9, 2), 8);

    // This list owns its points. The second one is created with false because it only borrows
    // pointers from it and must not delete them.
    TVoronoiPoints seeds(true);
    for (int32_t y : {0, 5, 20, 21, 40})
        seeds.Add(new TVoronoiPoint(y, y));
    TVoronoiPoints q(false);
    // Takes the seeds at most two block heights from the row: 30 - 10 to 30 + 10, both ends
    // included, so 20, 21 and 40 are in and 5 is out.
    q.AddRange(seeds, 30, 5);
    ASSERT_EQ(q.Count(), 3);
    EXPECT_EQ(q.GetItem(0)->YOffset(), 20);
    EXPECT_EQ(q.GetItem(2)->YOffset(), 40);

    // The same cells whatever the generator held; the generator is left as the last block left it.
    const Bitmap source = Noise(45, 33, 8);
    RandSeed(1);
    const Pixels first = PixelsOf(*StainedGlass(Copy(*source), 10, 2.0, dftEuclidean, false, 0, 0));
    // Must be read before the next RandSeed call overwrites it.
    const uint32_t after = ZufallSeed;
    RandSeed(987654);
    EXPECT_EQ(PixelsOf(*StainedGlass(Copy(*source), 10, 2.0, dftEuclidean, false, 0, 0)), first);
    uint32_t sum = 0; // the last block: columns 40..44, rows 30..32
    for (int32_t y = 30; y < 33; ++y)
        for (int32_t x = 40; x < 45; ++x) {
            const ARGB c = PixelAt(*source, x, y);
            sum += Ch(c, 0) + Ch(c, 8) + Ch(c, 16);
        }
    // The last block seeds the generator with its colour sum and draws twice, once for x and once
    // for y. Each draw multiplies the seed by 134775813 and adds 1, with unsigned wrap-around.
    EXPECT_EQ(after, (sum * 134775813u + 1u) * 134775813u + 1u);
    for (const auto& row : first)
        for (ARGB c : row)
            ASSERT_EQ(c >> 24, 255u) << "every pixel is assigned and opaque";
}

TEST(StainedGlassTest, APictureWithinOneBlockIsOneCellInItsMeanColour)
{
    const Bitmap source =
        MakeBitmap(30, 30, [](int32_t x, int32_t y) { return Rgb(uint32_t(x * 8), uint32_t(y), 77, 0); });
    // Each column value occurs in 30 rows and each row value in 30 columns. Red sums to 104400,
    // which is 116 over 900 pixels; green sums to 13050, and its 14.5 is cut to 14. The source
    // alpha of 0 must not reach the result.
    uint32_t red = 0, green = 0;
    for (int32_t i = 0; i < 30; ++i)
        red += uint32_t(i * 8) * 30, green += uint32_t(i) * 30;
    const Bitmap glass = StainedGlass(Copy(*source), 40, 2.0, dftManhattan, false, 0, 0);
    for (const auto& row : PixelsOf(*glass))
        for (ARGB c : row)
            ASSERT_EQ(c, Rgb(red / 900, green / 900, 77));
    // Values no block walk can use hand the very picture back.
    for (auto [size, factor] : {std::pair{0, 2.0},
                                {-3, 2.0},
                                {10, 0.0},
                                {10, -1.0},
                                {10, std::numeric_limits<double>::quiet_NaN()},
                                {10, std::numeric_limits<double>::infinity()}}) {
        Bitmap b = Copy(*source);
        // Kept before the move so that the returned bitmap can be recognised as the same object
        // and not an equal copy.
        const TGPBitmap* given = b.get();
        const Bitmap back = StainedGlass(std::move(b), size, factor, dftEuclidean, true, 0, 0);
        EXPECT_EQ(back.get(), given) << size << " " << factor;
    }
}

TEST(StainedGlassTest, HighlightedCellBordersTakeTheEdgeColourButNeverTheFrame)
{
    const Bitmap source = Noise(60, 50, 21);
    const ARGB green = Rgb(0, 255, 0);
    // Both runs get the edge colour and differ only in the highlighting flag, so this one shows
    // the cells the lines were drawn over.
    const Bitmap plain = StainedGlass(Copy(*source), 12, 2.0, dftChebyshev, false, 5, green);
    const Bitmap lined = StainedGlass(Copy(*source), 12, 2.0, dftChebyshev, true, 5, green);
    const Pixels p = PixelsOf(*plain), l = PixelsOf(*lined);
    int32_t borders = 0;
    for (int32_t y = 0; y < 50; ++y)
        for (int32_t x = 0; x < 60; ++x) {
            const ARGB c = l[size_t(y)][size_t(x)];
            if (!Inner(*plain, x, y)) {
                EXPECT_EQ(c, p[size_t(y)][size_t(x)]);
                continue;
            }
            bool step = false;
            // Looks for a neighbour in another colour in the picture without lines. Green is
            // allowed only where there is one, but such a pixel may also stay as it was.
            for (int32_t j = -1; j <= 1; ++j)
                for (int32_t i = -1; i <= 1; ++i)
                    step |= p[size_t(y + j)][size_t(x + i)] != p[size_t(y)][size_t(x)];
            if (c == green)
                ++borders;
            EXPECT_TRUE(c == green ? step : c == p[size_t(y)][size_t(x)]) << x << "," << y;
        }
    // Without this count a picture with no lines at all would pass the check above.
    EXPECT_GT(borders, 100);
}

namespace {

// The walk as written: seeds of every block that starts inside the picture, then for each
// pixel the seeds within two block heights of its row searched in list order.
Pixels LiteralStainedGlass(const TGPBitmap& Source, int32_t BlockSize, double Factor,
                           TDistanceFormulaType Type)
{
    const Pixels in = PixelsOf(Source);
    const int32_t w = int32_t(Source.GetWidth()), h = int32_t(Source.GetHeight());
    // Owns the seeds and, through them, the pixels gathered for each cell.
    TVoronoiPoints p(true);
    for (int32_t by = 0; by < h; by += BlockSize)
        for (int32_t bx = 0; bx < w; bx += BlockSize) {
            // Seeding from the block's own colours makes the result depend on the picture alone.
            // Blocks at the right and bottom are clipped, so only existing pixels count.
            uint32_t s = 0;
            for (int32_t y = by; y < std::min(h, by + BlockSize); ++y)
                for (int32_t x = bx; x < std::min(w, bx + BlockSize); ++x)
                    s += Ch(in[size_t(y)][size_t(x)], 0) + Ch(in[size_t(y)][size_t(x)], 8) +
                         Ch(in[size_t(y)][size_t(x)], 16);
            RandSeed(s);
            // x has to be drawn before y, since the second draw continues from the first. The
            // range is clipped as well: with a width of 45 and blocks of 10, the last column of
            // blocks gives 40 + Random(5), at most 44.
            const int32_t sx = bx + Random(std::min(BlockSize, w - bx));
            const int32_t sy = by + Random(std::min(BlockSize, h - by));
            p.Add(new TVoronoiPoint(sx, sy));
        }
    // The distance at which a seed is near enough to end the search. Halves go to even: 17 / 2.0 =
    // 8.5 gives 8. A factor of 100 gives 0 for the blocks tested, so there only a direct hit stops
    // early.
    const int64_t stop = int64_t(std::nearbyint(BlockSize / Factor));
    TVoronoiPoints q(false);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            // Seeds farther away than four block sizes are not accepted. If none is closer, best
            // stays 0 and the first seed in the list gets the pixel.
            int64_t bestDistance = 4 * int64_t(BlockSize);
            int32_t best = 0;
            q.Clear();
            q.AddRange(p, y, BlockSize);
            for (int32_t k = 0; k < q.Count(); ++k) {
                const TVoronoiPoint& s = *q.GetItem(k);
                const int64_t d = Type == dftEuclidean   ? EuclideanDistance(s.XOffset(), x, s.YOffset(), y)
                                  : Type == dftManhattan ? ManhattanDistance(s.XOffset(), x, s.YOffset(), y)
                                                         : ChebyshevDistance(s.XOffset(), x, s.YOffset(), y);
                // The <= lets the later of two equally distant seeds win, so the order of the list
                // is part of the result.
                if (d <= bestDistance) {
                    bestDistance = d;
                    best = k;
                    // Ends at the first seed within the stop distance, even if a later one is
                    // closer: with a stop of 5, a seed at 5 wins over a following one at 1.
                    if (bestDistance <= stop)
                        break;
                }
            }
            if (q.Count() > 0) {
                const ARGB c = in[size_t(y)][size_t(x)];
                // The borrowed pointer leads to the seed held in p, so the pixel is still there
                // after q is cleared for the next one.
                q.GetItem(best)->AddPixel(
                    TPixel(x, y, uint8_t(Ch(c, 0)), uint8_t(Ch(c, 8)), uint8_t(Ch(c, 16))));
            }
        }
    Pixels out(size_t(h), std::vector<ARGB>(size_t(w), 0));
    for (int32_t i = 0; i < p.Count(); ++i) {
        TVoronoiPoint& s = *p.GetItem(i);
        // The averages have to be computed once all pixels are assigned and before they are read
        // below.
        s.CalculateAverages();
        for (const TPixel& px : s.Pixels().Items())
            out[size_t(px.YOffset())][size_t(px.XOffset())] =
                Rgb(uint32_t(s.RedAverage()), uint32_t(s.GreenAverage()), uint32_t(s.BlueAverage()));
    }
    return out;
}

} // namespace

TEST(StainedGlassTest, TheNeighbourBlockSearchEqualsTheLiteralWalk)
{
    // A small generator of its own, so the sizes are the same in each run and independent of the
    // seed that StainedGlass changes.
    uint32_t sizes = 12345;
    auto next = [&sizes](int32_t Low, int32_t High) {
        sizes = sizes * 1103515245u + 12345u;
        // Both limits are included. The lowest 8 bits are dropped because they repeat after short
        // periods in a generator of this kind.
        return Low + int32_t((sizes >> 8) % uint32_t(High - Low + 1));
    };
    for (TDistanceFormulaType type : {dftEuclidean, dftManhattan, dftChebyshev})
        for (double factor : {1.0, 2.0, 4.0, 100.0})
            for (int32_t block : {10, 17, 40}) {
                // w is drawn before h, as declarators are evaluated from left to right. Sizes from
                // 50 to 200 are mostly no multiple of the block, which brings in the clipped
                // blocks at the edges.
                const int32_t w = next(50, 200), h = next(50, 200);
                SCOPED_TRACE(testing::Message() << "distance " << int(type) << " factor " << factor
                                                << " block " << block << " on " << w << " x " << h);
                const Bitmap source = Noise(w, h, sizes);
                // The comparison is exact, so a faster search has to keep the literal walk's seed
                // order, its ties and its early stop, and not merely find some nearest seed.
                ASSERT_EQ(PixelsOf(*StainedGlass(Copy(*source), block, factor, type, false, 0, 0)),
                          LiteralStainedGlass(*source, block, factor, type));
            }
}

} // namespace GPBmpStuffEffectsTest
