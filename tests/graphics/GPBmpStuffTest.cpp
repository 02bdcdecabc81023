/*
 * Checks the in-place pixel routines and the colour matrix against values worked out by hand, or
 * against a second way of reaching the same result. The blur, fill and alpha tests build a small
 * bitmap from a formula in x and y, run a routine on it and read the pixels back. Since those
 * routines change the bitmap they get, each case builds its own. The matrix tests set up a fresh
 * matrix, then compare its 5 by 5 numbers, its text dump or the new bitmap it draws from an
 * unchanged source.
 */
#include "graphics/GPBmpStuff.h"

#include "foundation/StringList.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace GPBmpStuffTest {

namespace {

using Pixels = std::vector<std::vector<ARGB>>;

std::unique_ptr<TGPBitmap> MakeBitmap(int32_t W, int32_t H, const std::function<ARGB(int32_t, int32_t)>& f,
                                      TPixelFormat Format = PixelFormat32bppARGB)
{
    auto bitmap = std::make_unique<TGPBitmap>(W, H, Format);
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x)
            bitmap->SetPixel(x, y, f(x, y));
    return bitmap;
}

Pixels PixelsOf(const TGPBitmap& bitmap)
{
    // Indexed row first, [y][x], so that a literal table in a test is laid out like the picture.
    Pixels out(bitmap.GetHeight(), std::vector<ARGB>(bitmap.GetWidth()));
    for (size_t y = 0; y < out.size(); ++y)
        for (size_t x = 0; x < out[y].size(); ++x)
            bitmap.GetPixel(int32_t(x), int32_t(y), out[y][x]);
    return out;
}

// Opaque, red 0, green 7, blue the value: constant channels must stay as they are.
ARGB Blue(uint32_t v)
{
    // v must stay within 0 to 255; higher bits would run into the green byte and spoil the
    // constant channel.
    return 0xFF000700u | v;
}

Pixels BlueTable(const std::vector<std::vector<uint32_t>>& values)
{
    Pixels out;
    for (const auto& row : values) {
        out.emplace_back();
        for (uint32_t v : row)
            out.back().push_back(Blue(v));
    }
    return out;
}

} // namespace

TEST(SplitBlurTest, DistanceThreeOnSixBySixMatchesHandTable)
{
    // The table follows from a mean of four pixels: columns x and x + 3, in the rows 3 above and 3
    // below, with the pixel's own row standing in for a row outside the picture. (0, 0) takes 0 +
    // 3 + 30 + 33 = 66 and gives 16. (0, 3) takes 16 + 3 + 30 + 33 = 82 and gives 20, where 16 is
    // the blurred value of (0, 0).
    auto bitmap = MakeBitmap(6, 6, [](int32_t x, int32_t y) { return Blue(uint32_t(10 * y + x)); });
    SplitBlur(bitmap.get(), 3);
    // Rows 3 to 5 read the already blurred rows 0 to 2 as their upper rows; every
    // sum ends in .5 and is cut down; the last three columns keep their values.
    EXPECT_EQ(PixelsOf(*bitmap), BlueTable({{16, 17, 18, 3, 4, 5},
                                            {26, 27, 28, 13, 14, 15},
                                            {36, 37, 38, 23, 24, 25},
                                            {20, 21, 22, 33, 34, 35},
                                            {30, 31, 32, 43, 44, 45},
                                            {40, 41, 42, 53, 54, 55}}));
}

TEST(SplitBlurTest, TwoRowsEachPixelReadsItsOwnRow)
{
    // With two rows nothing lies 3 above or below, so the own row counts twice: (0 + 3 + 0 + 3) /
    // 4 = 1.5 gives 1, and row 1 gives 406 / 4 = 101.
    auto bitmap = MakeBitmap(6, 2, [](int32_t x, int32_t y) { return Blue(uint32_t(100 * y + x)); });
    SplitBlur(bitmap.get(), 3);
    EXPECT_EQ(PixelsOf(*bitmap), BlueTable({{1, 2, 3, 3, 4, 5}, {101, 102, 103, 103, 104, 105}}));
}

TEST(SplitBlurTest, AlphaIsAveragedLikeTheColours)
{
    auto bitmap = MakeBitmap(4, 1, [](int32_t x, int32_t) { return x == 1 ? 0xFF000000u : 0u; });
    SplitBlur(bitmap.get(), 1);
    // Starts at a value that differs from the expected one, so a read that wrote nothing would be
    // noticed.
    ARGB c = 1;
    bitmap->GetPixel(0, 0, c);
    EXPECT_EQ(c, 0x7F000000u); // (0 + 0 + 255 + 255) div 4
}

TEST(SplitBlurTest, DistancesThatChangeNothing)
{
    // The width is 6, so at distance 6 or 7 no pixel has a partner at x + d. Zero and negative
    // distances must leave the picture alone as well.
    for (int32_t d : {0, -1, -3, 6, 7}) {
        auto bitmap = MakeBitmap(6, 4, [](int32_t x, int32_t y) { return Blue(uint32_t(17 * y + 3 * x)); });
        const Pixels before = PixelsOf(*bitmap);
        SplitBlur(bitmap.get(), d);
        EXPECT_EQ(PixelsOf(*bitmap), before) << "distance " << d;
    }
}

TEST(SplitBlurTest, StepsRunCountPlusOneBlursOfDistanceThree)
{
    struct Case
    {
        int32_t Count;
        int32_t Blurs;
    };
    // A count of -1 already means no blur, and -5 must not differ from it; from there on the
    // number of blurs is Count + 1.
    for (const Case& c : {Case{-1, 0}, Case{-5, 0}, Case{0, 1}, Case{2, 3}}) {
        // The remainder keeps the value inside the blue byte, while the factors make neighbouring
        // pixels differ, so one blur more or less shows up.
        const auto f = [](int32_t x, int32_t y) { return Blue(uint32_t((37 * x + 91 * y) % 256)); };
        auto steps = MakeBitmap(9, 8, f);
        auto single = MakeBitmap(9, 8, f);
        SplitBlurSteps(steps.get(), c.Count);
        for (int32_t i = 0; i < c.Blurs; ++i)
            SplitBlur(single.get(), 3);
        EXPECT_EQ(PixelsOf(*steps), PixelsOf(*single)) << "count " << c.Count;
    }
}

TEST(FillTransparentColorTest, EveryPixelTakesTheColourWithAlphaZero)
{
    // The old pixels vary and are opaque, so neither their colour nor their alpha may survive. The
    // alpha 0xC0 of the fill colour is dropped too.
    auto bitmap = MakeBitmap(5, 3, [](int32_t x, int32_t y) { return 0xFF000000u | uint32_t(x * 40 + y); });
    FillTransparentColor(bitmap.get(), 0xC0123456u);
    EXPECT_EQ(PixelsOf(*bitmap), Pixels(3, std::vector<ARGB>(5, 0x00123456u)));
}

TEST(MaxAlphaTest, CapsAlphaAndGreysByTheWeights)
{
    // Each row holds one input and its result from three separate calls. Grey is 0.3 red + 0.59
    // green + 0.11 blue, so full green gives 150.45 and is stored as 150, or 0x96. The cap 100
    // appears as alpha 0x64, and a cap never raises a lower alpha.
    const struct
    {
        ARGB In;
        ARGB MaxAlpha128;
        ARGB Grey255;
        ARGB Grey100;
    } cases[] = {
        {0xFFFF0000u, 0x80FF0000u, 0xFF4C4C4Cu, 0x644C4C4Cu}, // red: 76.5 rounds to the even 76
        {0xFF0000FFu, 0x800000FFu, 0xFF1C1C1Cu, 0x641C1C1Cu}, // blue: 28
        {0x4000FF00u, 0x4000FF00u, 0x40969696u, 0x40969696u}, // alpha below the caps stays
        {0xFFFFFFFFu, 0x80FFFFFFu, 0xFFFFFFFFu, 0x64FFFFFFu},
    };
    for (const auto& c : cases) {
        auto a = MakeBitmap(1, 1, [&](int32_t, int32_t) { return c.In; });
        SetMaxAlpha(a.get(), 128);
        EXPECT_EQ(PixelsOf(*a)[0][0], c.MaxAlpha128) << std::hex << c.In;
        auto b = MakeBitmap(1, 1, [&](int32_t, int32_t) { return c.In; });
        GrayscaleMaxAlpha(b.get(), 255);
        EXPECT_EQ(PixelsOf(*b)[0][0], c.Grey255) << std::hex << c.In;
        auto d = MakeBitmap(1, 1, [&](int32_t, int32_t) { return c.In; });
        GrayscaleMaxAlpha(d.get(), 100);
        EXPECT_EQ(PixelsOf(*d)[0][0], c.Grey100) << std::hex << c.In;
    }
}

// Premultiplied pixels are capped in place: what the straight-alpha bitmap gives, within the
// rounding of the premultiplied storage.
TEST(MaxAlphaTest, PremultipliedBitmapsCapLikeStraightOnes)
{
    const ARGB colours[] = {0xFF0000u, 0x00FF80u, 0x123456u, 0xFFFFFFu, 0x000000u};
    const uint32_t alphas[] = {0, 1, 64, 127, 128, 129, 200, 254, 255};
    const auto pixel = [&](int32_t x, int32_t y) { return (alphas[x] << 24) | colours[y]; };
    const int32_t w = int32_t(std::size(alphas)), h = int32_t(std::size(colours));
    auto premultiplied = MakeBitmap(w, h, pixel, PixelFormat32bppPARGB);
    // Filled from what the premultiplied bitmap reads back, not from pixel(). At low alpha the
    // premultiplied storage has already lost colour detail, and both bitmaps must start from the
    // same loss for the cap alone to be compared.
    auto straight = MakeBitmap(w, h, [&](int32_t x, int32_t y) {
        ARGB p = 0;
        premultiplied->GetPixel(x, y, p);
        return p;
    });
    SetMaxAlpha(premultiplied.get(), 128);
    SetMaxAlpha(straight.get(), 128);
    const Pixels got = PixelsOf(*premultiplied), want = PixelsOf(*straight);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            SCOPED_TRACE(testing::Message() << std::hex << pixel(x, y));
            // Alpha is stored as it is in both formats, so it must match exactly; only the colour
            // channels below get a tolerance.
            EXPECT_EQ(got[y][x] >> 24, std::min<uint32_t>(alphas[x], 128));
            for (int shift = 0; shift < 24; shift += 8)
                EXPECT_NEAR(int((got[y][x] >> shift) & 0xFF), int((want[y][x] >> shift) & 0xFF), 2);
        }
}

TEST(FillTransparentColorTest, NoBitmapIsIgnored)
{
    // A null bitmap must be a no-op in each of these routines. Nothing is compared: the test
    // passes if the calls return.
    SetMaxAlpha(nullptr, 0);
    GrayscaleMaxAlpha(nullptr, 0);
    FillTransparentColor(nullptr, 0);
    SplitBlur(nullptr, 3);
    SplitBlurSteps(nullptr, 3);
}

// ---------------------------------------------------------------- colour matrix

namespace {

using Rows = std::vector<std::vector<float>>;

Rows RowsOf(const TGPColorMatrix& m)
{
    Rows out;
    // Each row is bound by reference and so stays an array of five floats; row and row + 5 are its
    // start and end.
    for (const auto& row : m.Matrix().M)
        out.emplace_back(row, row + 5);
    return out;
}

Rows IdentityRows()
{
    Rows out(5, std::vector<float>(5, 0.0f));
    for (int32_t i = 0; i < 5; ++i)
        out[size_t(i)][size_t(i)] = 1;
    return out;
}

void ExpectRowsNear(const Rows& actual, const Rows& expected, const char* what)
{
    // Indexes a full 5 by 5 without checking sizes, so both tables must have that shape.
    for (size_t i = 0; i < 5; ++i)
        for (size_t j = 0; j < 5; ++j)
            EXPECT_NEAR(actual[i][j], expected[i][j], 1e-6) << what << " [" << i << "][" << j << "]";
}

} // namespace

TEST(GPColorMatrixTest, SettersGiveTheCombinedMatrix)
{
    // Rows are input channels and columns outputs. Each of the three colour outputs needs the same
    // weighted sum, so row i holds g[i] three times. The weights add up to 1, which keeps white
    // white.
    const float g[3] = {0.3f, 0.59f, 0.11f};
    Rows grey(5, std::vector<float>(5, 0.0f));
    for (size_t i = 0; i < 3; ++i)
        grey[i][0] = grey[i][1] = grey[i][2] = g[i];
    grey[3][3] = grey[4][4] = 1;

    Rows contrast2 = IdentityRows();
    contrast2[0][0] = contrast2[1][1] = contrast2[2][2] = 2;
    contrast2[4][0] = contrast2[4][1] = contrast2[4][2] = 0.001f;

    // Saturation has its own weights, different from those of grey above. They also add up to 1,
    // so a pixel that is already grey keeps its level.
    const double w[3] = {0.3086, 0.6094, 0.082};
    Rows sat0 = IdentityRows();
    for (size_t i = 0; i < 3; ++i)
        sat0[i][0] = sat0[i][1] = sat0[i][2] = float(w[i]);

    Rows white = IdentityRows();
    // A channel byte of 255 gives a factor of 2.55, so white colouring brightens the picture and
    // is not neutral.
    white[0][0] = white[1][1] = white[2][2] = 2.55f;

    Rows offsets = IdentityRows();
    offsets[4][0] = 0.5f;
    offsets[4][1] = 0.25f;
    offsets[4][2] = 1.0f;

    struct Case
    {
        const char* Name;
        std::function<void(TGPColorMatrix&)> Setup;
        Rows Expected;
    };
    const std::vector<Case> cases = {
        {"new", [](TGPColorMatrix&) {}, IdentityRows()},
        {"grey", [](TGPColorMatrix& m) { m.GrayScale(true); }, grey},
        {"grey wins over colouring",
         [](TGPColorMatrix& m) {
             // Grey is set first and the colourings after it, yet the result is plain grey: the
             // flag decides, not the order of calls.
             m.GrayScale(true);
             m.Coloring(0xFF804020u);
             m.SetColors(0.2f, 0.3f, 0.4f);
         },
         grey},
        {"neutral steps are off",
         [](TGPColorMatrix& m) {
             m.Brightness(0);
             m.Contrast(1);
             m.Saturation(1);
         },
         IdentityRows()},
        {"contrast 2 adds 0.001", [](TGPColorMatrix& m) { m.Contrast(2); }, contrast2},
        {"saturation 0 weights", [](TGPColorMatrix& m) { m.Saturation(0); }, sat0},
        {"white colouring scales by 2.55", [](TGPColorMatrix& m) { m.Coloring(0xFFFFFFFFu); }, white},
        {"colouring replaces an earlier one",
         [](TGPColorMatrix& m) {
             // If the offsets of 0.7 survived, row 4 would not be zero as the expected table
             // demands.
             m.SetColors(0.7f, 0.7f, 0.7f);
             m.Coloring(0xFFFFFFFFu);
         },
         white},
        {"SetColor takes bytes / 255", [](TGPColorMatrix& m) { m.SetColor(0x00FF40FFu); },
         [] {
             // 0x00FF40FF splits into red 255, green 64 and blue 255, giving offsets 1, 0.251 and
             // 1. The zero alpha byte has no effect on the matrix.
             Rows r = IdentityRows();
             r[4][0] = 1;
             r[4][1] = float(64 / 255.0);
             r[4][2] = 1;
             return r;
         }()},
        {"channel setters",
         [](TGPColorMatrix& m) {
             m.SetColorRed(0.5f);
             m.SetColorGreen(0.25f);
             m.SetColorBlue(1);
         },
         offsets},
        {"zero colours after a colouring give identity",
         [](TGPColorMatrix& m) {
             // Zero offsets must also switch off the colour factors set just before, not merely
             // add nothing to them.
             m.Coloring(0xFF102030u);
             m.SetColors(0, 0, 0);
         },
         IdentityRows()},
        {"reset after grey and contrast",
         [](TGPColorMatrix& m) {
             m.GrayScale(true);
             m.Contrast(3);
             m.Reset();
         },
         IdentityRows()},
        {"reset returns contrast to its start",
         [](TGPColorMatrix& m) {
             // A contrast of 3 left over from before the reset would show as a factor other than
             // 2.
             m.Contrast(3);
             m.Reset();
             m.Contrast(2);
         },
         contrast2},
        // Brightness stands left of contrast: its offset is scaled too.
        {"brightness then contrast",
         [](TGPColorMatrix& m) {
             // Called in the reverse order on purpose of the table: the result is 0.1 * 2 + 0.001
             // = 0.201 even though contrast was set first. If brightness were applied last, the
             // offset would be 0.101.
             m.Contrast(2);
             m.Brightness(0.1f);
         },
         [] {
             Rows r = IdentityRows();
             r[0][0] = r[1][1] = r[2][2] = 2;
             r[4][0] = r[4][1] = r[4][2] = float(0.1 * 2 + 0.001);
             return r;
         }()},
    };
    for (const Case& c : cases) {
        TGPColorMatrix m;
        c.Setup(m);
        ExpectRowsNear(RowsOf(m), c.Expected, c.Name);
    }
}

TEST(GPColorMatrixTest, HueColouringUsesTheColourConversion)
{
    TGPColorMatrix m;
    m.Coloring(120, 100, 100); // pure green
    // Full green gives factor 1 here, not the 2.55 that a byte of 255 gives in the ARGB form, so
    // only the red and blue factors change from identity.
    Rows expected = IdentityRows();
    expected[0][0] = 0;
    expected[2][2] = 0;
    ExpectRowsNear(RowsOf(m), expected, "hue 120");
}

TEST(GPColorMatrixTest, DumpWritesFiveRowsInTheUserFormat)
{
    TGPColorMatrix m;
    m.Contrast(2);
    TStringList lines;
    // A line from before the dump; the count of five below holds only if Dump clears the list
    // first.
    lines.AddObject("old", nullptr);
    m.Dump(&lines);
    ASSERT_EQ(lines.Count(), 5);
    // Three decimals with a comma, and three spaces between columns. Strings(4) is the offset row,
    // where contrast 2 leaves 0.001 in each colour.
    EXPECT_EQ(lines.Strings(0), "2,000   0,000   0,000   0,000   0,000");
    EXPECT_EQ(lines.Strings(4), "0,001   0,001   0,001   0,000   1,000");
}

TEST(GPColorMatrixTest, CreateBitmapDrawsThroughTheMatrix)
{
    auto source =
        MakeBitmap(4, 3, [](int32_t x, int32_t y) { return 0xFF000000u | uint32_t(40 * x + y) << 16; });
    TGPColorMatrix identity;
    auto same = identity.CreateBitmap(source.get(), PixelFormat32bppARGB);
    EXPECT_EQ(PixelsOf(*same), PixelsOf(*source));

    TGPColorMatrix grey;
    grey.GrayScale(true);
    // The rectangle is left, top, width, height, so pixel (1, 0) of the part comes from (2, 1) of
    // the source. Its red is 40 * 2 + 1 = 81, and 0.3 * 81 = 24.3 is allowed one level of
    // rounding.
    auto part = grey.CreateBitmap(source.get(), TGPRect{1, 1, 2, 2}, PixelFormat32bppARGB);
    ASSERT_EQ(part->GetWidth(), 2u);
    ASSERT_EQ(part->GetHeight(), 2u);
    ARGB c = 0;
    part->GetPixel(1, 0, c); // source (2, 1): red 81
    const int32_t v = int32_t(c & 0xFF);
    EXPECT_NEAR(v, 0.3 * 81, 1.0);
    EXPECT_EQ((c >> 8) & 0xFF, c & 0xFF);
    EXPECT_EQ((c >> 16) & 0xFF, c & 0xFF);
    EXPECT_EQ(c >> 24, 0xFFu);
    EXPECT_EQ(PixelsOf(*source)[1][2], 0xFF510000u); // the source stays
}

TEST(GPColorMatrixTest, ScalingEnlargesTheTargetWhenTheWidthDoesNotDivide)
{
    // A picture with distinct columns and rows; the expected result is the picture
    // drawn into the named rectangle of a bitmap of the asked size.
    auto source = MakeBitmap(
        100, 10, [](int32_t x, int32_t y) { return 0xFF000000u | uint32_t(2 * x) << 8 | uint32_t(20 * y); });
    const auto drawn = [&source](uint32_t W, uint32_t H, int32_t DrawnW, int32_t DrawnH) {
        auto bitmap = std::make_unique<TGPBitmap>(int32_t(W), int32_t(H), PixelFormat32bppARGB);
        TGPGraphics g(bitmap.get());
        g.SetPageUnit(UnitPixel);
        TGPImageAttributes attributes;
        g.DrawImage(source.get(), TGPRect{0, 0, DrawnW, DrawnH}, 0, 0, 100, 10, UnitPixel, &attributes);
        return PixelsOf(*bitmap);
    };
    struct Case
    {
        uint32_t W, H;
        int32_t DrawnW, DrawnH;
    };
    // 250 is not a multiple of the source width 100, and the picture is then drawn one larger both
    // ways, 251 by 11, although the height 10 would fit. The bitmap itself keeps the asked size,
    // so the surplus is cut off. 200 is a multiple and is drawn as asked.
    for (const Case& c : {Case{250, 10, 251, 11}, Case{200, 10, 200, 10}}) {
        TGPColorMatrix m;
        auto scaled = m.CreateBitmap(source.get(), c.W, c.H, PixelFormat32bppARGB);
        ASSERT_EQ(scaled->GetWidth(), c.W);
        ASSERT_EQ(scaled->GetHeight(), c.H);
        EXPECT_EQ(PixelsOf(*scaled), drawn(c.W, c.H, c.DrawnW, c.DrawnH)) << c.W;
    }
    ASSERT_NE(drawn(250, 10, 251, 11), drawn(250, 10, 250, 10)); // the probe tells the two apart
    TGPColorMatrix m;
    // A source of width 0 leaves nothing to divide by; a bitmap of the asked width must still come
    // back.
    auto empty = std::make_unique<TGPBitmap>(0, 5, PixelFormat32bppARGB);
    auto none = m.CreateBitmap(empty.get(), 20u, 20u, PixelFormat32bppARGB);
    EXPECT_EQ(none->GetWidth(), 20u);
}

} // namespace GPBmpStuffTest
