/*
 * Checks three bitmap operations that work in place: the split blur, its repeated form and the
 * fill with a transparent colour. MakeBitmap paints a bitmap from a function of x and y, the
 * operation under test changes it, and PixelsOf reads it back as rows of colours. These rows are
 * compared with a hand-made table, with the rows read before the call, or with a second bitmap
 * treated another way. The tests share no state.
 */
#include "pictures/GPBmpStuff.h"

#include "platform/gdiplus/GdiPlusImaging.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Pixels = std::vector<std::vector<ARGB>>;

std::unique_ptr<TGPBitmap> MakeBitmap(int32_t W, int32_t H, const std::function<ARGB(int32_t, int32_t)>& f)
{
    auto bitmap = std::make_unique<TGPBitmap>(W, H, PixelFormat32bppARGB);
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x)
            bitmap->SetPixel(x, y, f(x, y));
    return bitmap;
}

Pixels PixelsOf(const TGPBitmap& bitmap)
{
    Pixels out(bitmap.GetHeight(), std::vector<ARGB>(bitmap.GetWidth()));
    for (size_t y = 0; y < out.size(); ++y)
        for (size_t x = 0; x < out[y].size(); ++x)
            bitmap.GetPixel(int32_t(x), int32_t(y), out[y][x]);
    return out;
}

// Opaque, red 0, green 7, blue the value: constant channels must stay as they are.
ARGB Blue(uint32_t v)
{
    // The value is or-ed in, so it must stay within 0 to 255; a larger one would set bits of the
    // green channel.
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
    auto bitmap = MakeBitmap(6, 6, [](int32_t x, int32_t y) { return Blue(uint32_t(10 * y + x)); });
    // Pixel (0, 0) averages columns 0 and 3 of rows 0 and 3: (0 + 3 + 30 + 33) div 4 = 16. Pixel
    // (0, 3) comes later and meets that 16: (16 + 3 + 30 + 33) div 4 = 20.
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
    auto bitmap = MakeBitmap(6, 2, [](int32_t x, int32_t y) { return Blue(uint32_t(100 * y + x)); });
    // No row lies 3 away in a bitmap of two rows, so the own row counts twice: (0 + 3 + 0 + 3) div
    // 4 = 1 at (0, 0).
    SplitBlur(bitmap.get(), 3);
    EXPECT_EQ(PixelsOf(*bitmap), BlueTable({{1, 2, 3, 3, 4, 5}, {101, 102, 103, 103, 104, 105}}));
}

TEST(SplitBlurTest, AlphaIsAveragedLikeTheColours)
{
    auto bitmap = MakeBitmap(4, 1, [](int32_t x, int32_t) { return x == 1 ? 0xFF000000u : 0u; });
    SplitBlur(bitmap.get(), 1);
    ARGB c = 1;
    bitmap->GetPixel(0, 0, c);
    EXPECT_EQ(c, 0x7F000000u); // (0 + 0 + 255 + 255) div 4
}

TEST(SplitBlurTest, DistancesThatChangeNothing)
{
    // Zero and negative distances are ignored, and from 6 upwards no column of the six has a
    // partner to its right.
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
    for (const Case& c : {Case{-1, 0}, Case{-5, 0}, Case{0, 1}, Case{2, 3}}) {
        const auto f = [](int32_t x, int32_t y) { return Blue(uint32_t((37 * x + 91 * y) % 256)); };
        auto steps = MakeBitmap(9, 8, f);
        auto single = MakeBitmap(9, 8, f);
        // A count of 2 means three blurs and 0 still means one, while negative counts leave the
        // bitmap as it was.
        SplitBlurSteps(steps.get(), c.Count);
        for (int32_t i = 0; i < c.Blurs; ++i)
            SplitBlur(single.get(), 3);
        EXPECT_EQ(PixelsOf(*steps), PixelsOf(*single)) << "count " << c.Count;
    }
}

TEST(FillTransparentColorTest, EveryPixelTakesTheColourWithAlphaZero)
{
    auto bitmap = MakeBitmap(5, 3, [](int32_t x, int32_t y) { return 0xFF000000u | uint32_t(x * 40 + y); });
    // The alpha C0 of the given colour must not reach the pixels; only 123456 is taken over.
    FillTransparentColor(bitmap.get(), 0xC0123456u);
    EXPECT_EQ(PixelsOf(*bitmap), Pixels(3, std::vector<ARGB>(5, 0x00123456u)));
}

TEST(FillTransparentColorTest, NoBitmapIsIgnored)
{
    FillTransparentColor(nullptr, 0);
    SplitBlur(nullptr, 3);
    SplitBlurSteps(nullptr, 3);
}
