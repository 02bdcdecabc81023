/*
 * Checks the pixel routines of the graphics library against results worked out by hand or by a
 * slow reference formula. Small synthetic pictures go through an operation, and single pixels or
 * whole pixel arrays of the result are compared exactly, alpha included. Some routines change a
 * bitmap in place through a raw pointer; the others take ownership of it and return a bitmap, so a
 * source needed again is cloned first. The noise and generator tests depend on the global
 * ZufallSeed and reset it before drawing. The last test feeds extreme arguments and checks only
 * size, running time and, for one window that does not fit, identity.
 */
#include "graphics/Colors.h"
#include "graphics/GPBmpStuff.h"

#include "PixelTestSupport.h"
#include "foundation/StringList.h"
#include "platform/win/WinTypes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>

namespace GPBmpStuffPixelsTest {

using namespace pixeltest;

namespace {

// Packs the channels as 0xAARRGGBB without masking, so each argument must stay within 0 to 255. A
// larger value would spill into the next higher channel: R = 256 would set the lowest bit of
// alpha.
ARGB Rgb(uint32_t R, uint32_t G, uint32_t B, uint32_t A = 255)
{
    return (A << 24) | (R << 16) | (G << 8) | B;
}

// One pixel through an in-place operation.
ARGB Through(ARGB Pixel, const std::function<void(TGPBitmap*)>& Op)
{
    // The bitmap stays owned here while Op works on the raw pointer, so Op must neither delete it
    // nor keep the pointer. At 1 x 1, column and row loops must handle the first pixel as also
    // being the last.
    auto bitmap = Flat(1, 1, Pixel);
    Op(bitmap.get());
    return PixelAt(*bitmap, 0, 0);
}

} // namespace

TEST(PointOperationsTest, HandComputedPixels)
{
    using Op = std::function<void(TGPBitmap*)>;
    // In and Out are whole packed pixels, so a case also pins what happens to alpha: "invert"
    // expects its alpha of 7 to come through unchanged. What labels a failure.
    struct Case
    {
        const char* What;
        ARGB In;
        Op Apply;
        ARGB Out;
    };
    // The expected values follow from doubling the distance to 128 and clipping: 100 gives 128 - 2
    // * 28 = 72, 200 gives 272 and is cut to 255, and 128 stays put.
    const Op contrast256 = [](TGPBitmap* b) { AdjustBrightnessContrast(b, 0, 256); };
    // The expected colours fit a grey value with twice the depth added to red and once to green:
    // black becomes 200, 100, 0, and white is clipped back to white. With depth 5 on the
    // uncoloured-in pixel 10, 20, 30 the same additions give 20, 25, 30.
    const Op sepia100 = [](TGPBitmap* b) { Sepia(b, 100, true); };
    // The offset from the source colour is subtracted from the target: red 105 is 5 above 100, so
    // it becomes 50 - 5 = 45. The band excludes its limit, since a distance of 10 at tolerance 10
    // is left alone, and for the same reason tolerance 0 leaves even an exact match unchanged.
    const Op substitute = [](TGPBitmap* b) { ColorSubstitution(b, Grey(100), Rgb(50, 60, 70), 10); };
    // The inner lambda holds t by value because it is called long after this one has returned.
    // Wrapping it in Op gives the swaps the same type as the other table entries.
    const auto swap = [](TColorSwapType t) { return Op([t](TGPBitmap* b) { SwapColors(b, t, false, false); }); };
    // Solarize inverts values above its threshold (1 at threshold 0 becomes 254, while 0 stays),
    // whereas SolarizeChannels inverts those below (10 becomes 245, 200 stays). Posterize divides,
    // rounds halves to even, multiplies and clips: at 2, 3 gives 1.5, then 2, then 4; 5 gives 2.5,
    // then 2, then 4; at 256, 200 rounds up to one step, 256, cut to 255. "invert with half"
    // inverts first: 255 - 100 = 155, halved to 77; the other order would give 205. In "bitonal
    // dark by sum" a value equal to the threshold counts as dark.
    const Case cases[] = {
        {"contrast 256 on 0", Grey(0), contrast256, Grey(0)},
        {"contrast 256 on 100", Grey(100), contrast256, Grey(72)},
        {"contrast 256 on 200", Grey(200), contrast256, Grey(255)},
        {"contrast 256 on 128", Grey(128), contrast256, Grey(128)},
        {"contrast -256 on 127", Grey(127), [](TGPBitmap* b) { AdjustContrast(b, -256); }, Grey(126)},
        {"contrast -256 on 255", Grey(255), [](TGPBitmap* b) { AdjustContrast(b, -256); }, Grey(128)},
        {"brightness alone", Rgb(10, 100, 250), [](TGPBitmap* b) { AdjustBrightnessContrast(b, 10, 0); },
         Rgb(20, 110, 255)},
        {"grey of red", Rgb(255, 0, 0, 200), [](TGPBitmap* b) { GrayscaleMaxAlpha(b, 255); }, Grey(76, 200)},
        {"grey of blue", Rgb(0, 0, 255), [](TGPBitmap* b) { GrayscaleMaxAlpha(b, 255); }, Grey(28)},
        {"sepia on black", Grey(0), sepia100, Rgb(200, 100, 0)},
        {"sepia on white", Grey(255), sepia100, Grey(255)},
        {"sepia depth 0 is grey", Rgb(255, 0, 0), [](TGPBitmap* b) { Sepia(b, 0, true); }, Grey(76)},
        {"colour sepia keeps blue", Rgb(10, 20, 30), [](TGPBitmap* b) { Sepia(b, 5, false); }, Rgb(20, 25, 30)},
        {"substitution of the source", Grey(100), substitute, Rgb(50, 60, 70)},
        {"substitution near the source", Rgb(105, 100, 100), substitute, Rgb(45, 60, 70)},
        {"substitution outside the band", Rgb(110, 100, 100), substitute, Rgb(110, 100, 100)},
        {"substitution with tolerance 0", Grey(100),
         [](TGPBitmap* b) { ColorSubstitution(b, Grey(100), Rgb(50, 60, 70), 0); }, Grey(100)},
        {"invert with half", Grey(100, 9), [](TGPBitmap* b) { SwapColors(b, cwtShiftRight, true, true); },
         Grey(77, 9)},
        {"shift right", Rgb(30, 20, 10), swap(cwtShiftRight), Rgb(10, 30, 20)},
        {"shift left", Rgb(30, 20, 10), swap(cwtShiftLeft), Rgb(20, 10, 30)},
        {"swap blue and red", Rgb(30, 20, 10), swap(cwtSwapBlueAndRed), Rgb(10, 20, 30)},
        {"swap blue and green", Rgb(30, 20, 10), swap(cwtSwapBlueAndGreen), Rgb(30, 10, 20)},
        {"swap red and green", Rgb(30, 20, 10), swap(cwtSwapRedAndGreen), Rgb(20, 30, 10)},
        {"swap skips alpha 0", Rgb(30, 20, 10, 0), swap(cwtShiftLeft), Rgb(30, 20, 10, 0)},
        {"solarize 255", Grey(250), [](TGPBitmap* b) { Solarize(b, 255); }, Grey(250)},
        {"solarize 0", Grey(1, 0), [](TGPBitmap* b) { Solarize(b, 0); }, Grey(254, 0)},
        {"solarize 0 on black", Grey(0), [](TGPBitmap* b) { Solarize(b, 0); }, Grey(0)},
        {"solarize per channel", Rgb(10, 200, 99),
         [](TGPBitmap* b) { SolarizeChannels(b, 100, 100, 100); }, Rgb(245, 200, 156)},
        {"bitonal light", Grey(200), [](TGPBitmap* b) { Bitonal(b, Rgb(1, 2, 3), Rgb(4, 5, 6), 128, true); },
         Rgb(4, 5, 6)},
        {"bitonal dark by sum", Grey(128),
         [](TGPBitmap* b) { Bitonal(b, Rgb(1, 2, 3), Rgb(4, 5, 6), 128, false); }, Rgb(1, 2, 3)},
        {"bitonal on alpha 0", Grey(200, 0),
         [](TGPBitmap* b) { Bitonal(b, Rgb(1, 2, 3), Rgb(4, 5, 6), 128, true); }, Grey(200, 0)},
        {"posterize 2 on white", Grey(255), [](TGPBitmap* b) { Posterize(b, 2); }, Grey(255)},
        {"posterize 2 halves to even", Rgb(3, 5, 128), [](TGPBitmap* b) { Posterize(b, 2); }, Rgb(4, 4, 128)},
        {"posterize 256", Grey(200), [](TGPBitmap* b) { Posterize(b, 256); }, Grey(255)},
        {"invert", Rgb(0, 100, 255, 7), [](TGPBitmap* b) { InvertColors(b); }, Rgb(255, 155, 0, 7)},
    };
    // EXPECT_EQ lets the loop run on after a mismatch, so one run reports every failing case by
    // its label.
    for (const Case& c : cases)
        EXPECT_EQ(Through(c.In, c.Apply), c.Out) << c.What;
}

TEST(PointOperationsTest, PosterizeReachesTheLastRowAndColumn)
{
    auto bitmap = Flat(3, 2, Grey(255));
    Posterize(bitmap.get(), 2);
    EXPECT_EQ(PixelsOf(*bitmap), PixelsOf(*Flat(3, 2, Grey(255))));
}

TEST(PointOperationsTest, ClearAlphaRectIncludesItsEdgesAndIsClipped)
{
    auto bitmap = Flat(4, 3, Grey(50));
    // Right and bottom belong to the rectangle: after clipping, columns 0 to 1 and rows 0 to 1 are
    // cleared. The second rectangle shrinks to the single pixel 3, 2. Only alpha goes to 0; the
    // grey value 50 stays in the pixel.
    ClearAlphaRect(bitmap.get(), TRect{-2, -5, 1, 1});
    ClearAlphaRect(bitmap.get(), TRect{3, 2, 90, 90});
    const ARGB o = Grey(50), t = Grey(50, 0);
    EXPECT_EQ(PixelsOf(*bitmap), (Pixels{{t, t, o, o}, {t, t, o, o}, {o, o, o, t}}));
}

TEST(PointOperationsTest, NoiseDrawsFromTheSharedGenerator)
{
    // The expected pixels depend on the exact draw sequence, so the seed must be set right before
    // the call, and again before the mono run.
    ZufallSeed = 0;
    // From seed 0 the draws of Random(100) are 0, 3, 86, 20, 27, 67.
    auto colour = Flat(2, 1, Grey(100));
    // Each draw is centred by subtracting half the amount, and a pixel takes three draws in the
    // order red, green, blue. The first pixel is 100 + 0 - 50 = 50, 100 + 3 - 50 = 53 and 100 + 86
    // - 50 = 136.
    AddColorNoise(colour.get(), 100);
    EXPECT_EQ(PixelsOf(*colour), (Pixels{{Rgb(50, 53, 136), Rgb(70, 77, 117)}}));

    ZufallSeed = 0;
    auto mono = Flat(2, 1, Grey(100));
    // Mono noise takes one draw per pixel and adds it to all three channels, so two pixels use up
    // only the draws 0 and 3.
    AddMonoNoise(mono.get(), 100);
    EXPECT_EQ(PixelsOf(*mono), (Pixels{{Grey(50), Grey(53)}}));

    for (const auto& noise : {&AddColorNoise, &AddMonoNoise}) {
        auto still = Flat(2, 2, Rgb(1, 2, 3));
        noise(still.get(), 0);
        EXPECT_EQ(PixelsOf(*still), PixelsOf(*Flat(2, 2, Rgb(1, 2, 3))));
    }
}

TEST(GeneratorTest, OneStateForEveryCaller)
{
    // RandSeed must lead to the same sequence as assigning 0 to ZufallSeed directly, which is what
    // the noise test relies on.
    RandSeed(0);
    std::vector<int32_t> draws;
    for (int32_t i = 0; i < 6; ++i)
        draws.push_back(Random(100));
    EXPECT_EQ(draws, (std::vector<int32_t>{0, 3, 86, 20, 27, 67}));
    // Random(0) is a draw as well: the seed moves on.
    const uint32_t before = ZufallSeed;
    EXPECT_EQ(Random(0), 0);
    // The unsigned arithmetic wraps modulo 2^32, which is part of the generator's step. Skipping
    // the step for a range of 0 would shift every later draw.
    EXPECT_EQ(ZufallSeed, before * 134775813u + 1u);
}

// ---------------------------------------------------------------- kernels

namespace {

// The convolution formula as written: double sums, factor * S + bias, halves to even.
std::unique_ptr<TGPBitmap> PlainConvolution(const TGPBitmap& Source, const TDyn2DArray& K, float Factor, float Bias)
{
    // K must be square with an odd side, as the radius is (side - 1) / 2. Pixels closer to the
    // border than that radius are not written and keep the new bitmap's transparent black. If the
    // picture is smaller than the kernel, the loops do not run at all.
    const int32_t w = int32_t(Source.GetWidth()), h = int32_t(Source.GetHeight());
    const int32_t r = (int32_t(K.size()) - 1) / 2;
    auto out = std::make_unique<TGPBitmap>(w, h, PixelFormat32bppARGB);
    for (int32_t y = r; y < h - r; ++y)
        for (int32_t x = r; x < w - r; ++x) {
            double s[3] = {0, 0, 0};
            for (int32_t i = -r; i <= r; ++i)
                for (int32_t j = -r; j <= r; ++j) {
                    // The kernel is applied unmirrored: row i goes with the vertical offset and
                    // column j with the horizontal one. Exchanging them would go unnoticed with
                    // symmetric kernels but not with directional ones.
                    const ARGB p = PixelAt(Source, x + j, y + i);
                    // Channel c sits at bit 8 * c, so 0 is blue, 1 green and 2 red. Alpha takes no
                    // part in the sum and is copied from the centre pixel below.
                    for (int32_t c = 0; c < 3; ++c)
                        s[c] += double((p >> (8 * c)) & 0xFF) * double(K[size_t(r + i)][size_t(r + j)]);
                }
            ARGB q = PixelAt(Source, x, y) & 0xFF000000u;
            for (int32_t c = 0; c < 3; ++c) {
                // nearbyint follows the current rounding mode, by default halves to even, so 2.5
                // becomes 2. Clamping has to come before the cast, because converting a negative
                // double to an unsigned type is undefined.
                const double v = std::nearbyint(double(Factor) * s[c] + double(Bias));
                q |= ARGB(std::clamp(v, 0.0, 255.0)) << (8 * c);
            }
            out->SetPixel(x, y, q);
        }
    return out;
}

std::unique_ptr<TGPBitmap> Copy(const TGPBitmap& B)
{
    // Clone returns a new bitmap that the caller owns; the unique_ptr takes it over at once, so it
    // can be moved into the routines that consume their input.
    return std::unique_ptr<TGPBitmap>(B.Clone());
}

// How many columns on the left are fully transparent on the middle row.
int32_t TransparentFrame(const TGPBitmap& B)
{
    int32_t n = 0;
    // The width test comes first so that no pixel beyond the row is read. A fully transparent row
    // returns the width.
    while (n < int32_t(B.GetWidth()) && (PixelAt(B, n, int32_t(B.GetHeight()) / 2) >> 24) == 0)
        ++n;
    return n;
}

} // namespace

TEST(ConvolutionTest, EveryRegistryKernelEqualsThePlainFormula)
{
    // The sides differ and both exceed the largest kernel side tested here, 9, so mixing up width
    // and height shows and an interior remains to compare.
    const auto source = Noise(23, 19, 7);
    for (int32_t t = 1; t <= 40; ++t) {
        const TGPConvolutionFilterBase* f = ConvolutionFilters.GetFilter(TConvolutionFilterType(t));
        ASSERT_NE(f, nullptr) << t;
        EXPECT_EQ(f->FilterType(), t);
        // A filter built from two matrices cannot be reproduced by one pass of the plain formula,
        // so it is left out after its type has been checked.
        if (dynamic_cast<const TGPConvolutionFilter2Matrix*>(f))
            continue;
        SCOPED_TRACE(f->FilterName().toStdString());
        // Convolution consumes its bitmap, hence a fresh copy for each kernel; the shared source
        // stays intact for the plain formula.
        EXPECT_EQ(PixelsOf(*Convolution(Copy(*source), f->Matrix(), f->Factor(), f->Bias())),
                  PixelsOf(*PlainConvolution(*source, f->Matrix(), f->Factor(), f->Bias())));
    }
    EXPECT_EQ(ConvolutionFilters.GetFilter(cftNone), nullptr);
    EXPECT_EQ(ConvolutionFilters.GetFilter(TConvolutionFilterType(41)), nullptr);
}

TEST(ConvolutionTest, RegistryValues)
{
    // Sum times Factor is the gain on a flat area, and Bias is added afterwards. Motion has 17 /
    // 18, so grey 200 comes out as 189; the high-pass kernel has sum 0 and bias 128, so any flat
    // area becomes 128.
    struct Case
    {
        TConvolutionFilterType Type;
        float Factor, Bias;
        bool Grey;
        int32_t Side;
        float Sum;
    };
    const Case cases[] = {
        {cftBlur3x3, 1, 0, false, 3, 1},
        {cftMotion, 1.0f / 18, 0, false, 9, 17},
        {cftSoften, 1.0f / 8, 0, false, 3, 9},
        {cftSharpen5x5, 1.0f / 8, 0, false, 5, 10},
        {cftHighPass3x3, 1.0f / 16, 128, false, 3, 0},
        {cftIntenseEmboss, 1, 128, false, 5, 0},
        {cftLaplacian5x5FilterGray, 1, 0, true, 5, 0},
        {cftLaplacian3x3OfGaussian5x5Filter2, 1.0f / 256, 0, true, 5, 256},
    };
    for (const Case& c : cases) {
        const TGPConvolutionFilterBase* f = ConvolutionFilters.GetFilter(c.Type);
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(int(c.Type));
        EXPECT_EQ(f->Factor(), c.Factor);
        EXPECT_EQ(f->Bias(), c.Bias);
        EXPECT_EQ(f->GrayScale(), c.Grey);
        ASSERT_EQ(int32_t(f->Matrix().size()), c.Side);
        float sum = 0;
        for (const auto& row : f->Matrix()) {
            EXPECT_EQ(int32_t(row.size()), c.Side);
            for (float k : row)
                sum += k;
        }
        // The sum adds up rounded floats, so it is compared with a small tolerance, unlike the
        // factor and bias above.
        EXPECT_FLOAT_EQ(sum, c.Sum);
    }
    // Twins name the registry's own Laplace filters; grey variants share the plain one's table.
    const auto* twin =
        dynamic_cast<const TGPConvolutionTwinFilter*>(ConvolutionFilters.GetFilter(cftLaplacian5x5OfGaussian3x3Filter));
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->Filter2(), ConvolutionFilters.GetFilter(cftLaplacian5x5Filter));
    // Addresses are compared, not contents: Matrix() has to return a reference to the one shared
    // table, and a copy per filter would fail here.
    EXPECT_EQ(&ConvolutionFilters.GetFilter(cftLaplacian3x3Filter)->Matrix(),
              &ConvolutionFilters.GetFilter(cftLaplacian3x3FilterGray)->Matrix());
    EXPECT_EQ(&ConvolutionFilters.GetFilter(cftGaussian5x5)->Matrix(), &KernelTable(sftGaussian5x5));
}

TEST(ConvolutionTest, FillStringsListsOneClassInTypeOrder)
{
    TStringList list;
    ConvolutionFilters.FillStrings(&list, cfcGaussian, "Standardfilter");
    ASSERT_EQ(list.Count(), 3);
    const QString names[] = {"Standardfilter", "3×3 - Filter", "5×5 - Filter"};
    // The object slot carries the filter type as an integer, not an address, so it must never be
    // dereferenced. The leading default entry has 0.
    const intptr_t objects[] = {0, 3, 4};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list.Strings(i), names[i]);
        EXPECT_EQ(reinterpret_cast<intptr_t>(list.Objects(i)), objects[i]);
    }
    // The same list is filled again and must be replaced, not extended: the count is 22 and the
    // objects run from 8 to 29.
    ConvolutionFilters.FillStrings(&list, cfcEdge, "");
    ASSERT_EQ(list.Count(), 22);
    for (int32_t i = 0; i < 22; ++i)
        EXPECT_EQ(reinterpret_cast<intptr_t>(list.Objects(i)), 8 + i);
    EXPECT_EQ(list.Strings(0), "Einfacher Filter");
    EXPECT_EQ(list.Strings(21), "Kirsch - Filter (Graustufen)");
}

TEST(ConvolutionTest, BordersAndFlatAreas)
{
    // A 3 x 3 kernel on 10 x 10 writes the 8 x 8 inside.
    auto blurred = ApplyConvolutionFilter(Flat(10, 10, Grey(90)), *ConvolutionFilters.GetFilter(cftGaussian3x3));
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 10; ++x) {
            const bool inner = x > 0 && x < 9 && y > 0 && y < 9;
            EXPECT_EQ(PixelAt(*blurred, x, y), inner ? Grey(90) : 0u) << x << "," << y;
        }
    // The 9 x 9 motion kernel on a picture 8 high leaves nothing.
    auto motion = ApplyConvolutionFilter(Noise(30, 8, 3), *ConvolutionFilters.GetFilter(cftMotion));
    EXPECT_EQ(PixelsOf(*motion), PixelsOf(TGPBitmap(30, 8)));
    // Every emboss kernel sums to 0: a flat area becomes 128.
    for (TConvolutionFilterType t : {cftEmboss, cftEmboss45, cftEmbossTLBR, cftIntenseEmboss}) {
        // With a kernel sum of 0 the input colour cancels out in each channel and only the bias of
        // 128 is left.
        auto embossed = ApplyConvolutionFilter(Flat(7, 7, Rgb(10, 200, 33)), *ConvolutionFilters.GetFilter(t));
        EXPECT_EQ(PixelAt(*embossed, 3, 3), Grey(128)) << int(t);
    }
    // A twin's second pass copies the first pass's alpha: the transparent frame is the wider
    // radius, and the ring inside it is summed over the first pass's transparent black.
    auto twin = ApplyConvolutionFilter(Flat(16, 16, Grey(200)), *ConvolutionFilters.GetFilter(cftLaplacian5x5OfGaussian3x3Filter));
    EXPECT_EQ(TransparentFrame(*twin), 2);
    // The 5 x 5 window here spans columns 0 to 4, and column 0 is black after the 3 x 3 pass. That
    // removes 5 of the 24 neighbours, and the excess of 1000 is clipped to 255.
    EXPECT_EQ(PixelAt(*twin, 2, 8), Grey(255)); // 24 * 200 less the 19 neighbours of 200: 1000
    EXPECT_EQ(PixelAt(*twin, 8, 8), Grey(0));   // flat: the kernel sums to 0
}

TEST(ConvolutionTest, SobelOnAnEdgeAndGreyFirst)
{
    auto edge = MakeBitmap(8, 5, [](int32_t x, int32_t) { return x < 4 ? Grey(0) : Grey(255); });
    auto sobel = ApplyConvolutionFilter(std::move(edge), *ConvolutionFilters.GetFilter(cftSobel3x3Filter));
    // The step lies between columns 3 and 4. The windows around 3 and 4 straddle it, while those
    // around 1 and 6 cover columns 0 to 2 and 5 to 7 and see a flat area.
    EXPECT_EQ(PixelAt(*sobel, 1, 2), Grey(0));
    EXPECT_EQ(PixelAt(*sobel, 3, 2), Grey(255));
    EXPECT_EQ(PixelAt(*sobel, 4, 2), Grey(255));
    EXPECT_EQ(PixelAt(*sobel, 6, 2), Grey(0));
    // A grey kernel turns the input grey before it applies.
    auto laplaceOfRed = Noise(7, 6, 8);
    TGPBitmap* given = laplaceOfRed.get();
    // The clone has to be taken before laplaceOfRed is moved into the filter. It is turned grey by
    // hand and run through the plain kernel, which must match the grey variant pixel for pixel.
    auto grey = std::unique_ptr<TGPBitmap>(given->Clone());
    GrayscaleMaxAlpha(grey.get(), 255);
    auto viaFilter = ApplyConvolutionFilter(std::move(laplaceOfRed), *ConvolutionFilters.GetFilter(cftLaplacian3x3FilterGray));
    auto plain = ApplyConvolutionFilter(std::move(grey), *ConvolutionFilters.GetFilter(cftLaplacian3x3Filter));
    EXPECT_EQ(PixelsOf(*viaFilter), PixelsOf(*plain));
}

// ---------------------------------------------------------------- windows

TEST(WindowOperationsTest, HandComputedCases)
{
    // Median 3 of 10, 20, ... 90 is the middle one.
    auto ramp = MakeBitmap(3, 3, [](int32_t x, int32_t y) { return Grey(uint32_t(10 * (3 * y + x + 1))); });
    EXPECT_EQ(PixelAt(*MedianFilter(std::move(ramp), 3), 1, 1), Grey(50));
    // A colour window takes one whole pixel of the window.
    const ARGB colours[9] = {Rgb(200, 0, 0), Rgb(0, 200, 0), Rgb(0, 0, 200), Rgb(90, 10, 250), Rgb(90, 250, 10),
                             Rgb(91, 0, 0), Rgb(89, 255, 255), Rgb(10, 10, 10), Rgb(250, 250, 250)};
    auto mixed = MakeBitmap(3, 3, [&](int32_t x, int32_t y) { return colours[3 * y + x]; });
    // Ordered by packed ARGB value, the fifth of the nine is 90, 10, 250. A median per channel
    // would give 90, 10, 10, a colour that does not occur in the window, so this input tells the
    // two methods apart.
    EXPECT_EQ(PixelAt(*MedianFilter(std::move(mixed), 3), 1, 1), Rgb(90, 10, 250));
    // Median 9 on 9 x 9 computes the centre only.
    auto nine = MedianFilter(Flat(9, 9, Grey(33)), 9);
    EXPECT_EQ(PixelAt(*nine, 4, 4), Grey(33));
    // The radius is 4, so column 3 has too few pixels on its left and stays transparent black.
    EXPECT_EQ(PixelAt(*nine, 3, 4), 0u);

    // The mean over the window's pixels.
    EXPECT_EQ(PixelAt(*ColorAverage(Flat(5, 5, Grey(100)), 3, true, true, true, cstNone), 2, 2), Grey(100));
    // Shifting without averaging still rotates the channels.
    EXPECT_EQ(PixelAt(*ColorAverage(Flat(5, 5, Rgb(30, 20, 10, 77)), 3, false, false, false, cstShiftLeft), 2, 2),
              Rgb(10, 30, 20, 77));
    EXPECT_EQ(PixelAt(*ColorAverage(Flat(5, 5, Rgb(30, 20, 10)), 3, false, false, false, cstShiftRight), 2, 2),
              Rgb(20, 10, 30));

    // Erosion removes a white dot; dilation grows it to 3 x 3; a clear channel keeps its value.
    const auto dot = [] { return MakeBitmap(5, 5, [](int32_t x, int32_t y) { return Grey(x == 2 && y == 2 ? 255 : 0); }); };
    // The first flag selects erosion, the minimum over the window; the black neighbours therefore
    // win over the white centre.
    EXPECT_EQ(PixelAt(*DilateOrErode(dot(), 3, true, true, true, true), 2, 2), Grey(0));
    // The final flag governs red: it is off, so red stays 0 around the dot and 255 in the centre
    // while green and blue spread. The outer frame is transparent because the window does not fit
    // there.
    auto grown = DilateOrErode(dot(), 3, false, true, true, false);
    EXPECT_EQ(PixelsOf(*grown), (Pixels{{0, 0, 0, 0, 0},
                                        {0, Rgb(0, 255, 255), Rgb(0, 255, 255), Rgb(0, 255, 255), 0},
                                        {0, Rgb(0, 255, 255), Grey(255), Rgb(0, 255, 255), 0},
                                        {0, Rgb(0, 255, 255), Rgb(0, 255, 255), Rgb(0, 255, 255), 0},
                                        {0, 0, 0, 0, 0}}));
}

TEST(WindowOperationsTest, BoxBlurAndEdgeFactor)
{
    const auto source = Noise(9, 7, 11);
    EXPECT_EQ(PixelsOf(*BoxBlur(Copy(*source), 1)), PixelsOf(*source));
    // An even size averages the (size + 1)^2 window by its pixel count.
    EXPECT_EQ(PixelsOf(*BoxBlur(Flat(6, 4, Grey(40, 99)), 2)), PixelsOf(*Flat(6, 4, Grey(40, 99))));
    // Edge columns repeat themselves, not the neighbouring row's pixels.
    auto stripes = MakeBitmap(4, 3, [](int32_t x, int32_t) { return Grey(x == 0 ? 90 : 0); });
    // At column 0 the window reads 90, 90, 0, since the missing left column repeats the edge, and
    // 180 / 3 = 60.
    EXPECT_EQ(PixelAt(*BoxBlur(std::move(stripes), 3), 0, 1), Grey(60));

    EXPECT_EQ(PixelsOf(*ApplyEdgeFactor(Copy(*source), 1)), PixelsOf(*source));
    auto edge = MakeBitmap(6, 4, [](int32_t x, int32_t) { return Grey(x < 3 ? 50 : 100); });
    // Only the first pixel right of the step is scaled, 100 * 2 = 200. Its neighbours on both
    // sides keep their values, and the top and bottom rows behave like the inner ones.
    auto scaled = ApplyEdgeFactor(std::move(edge), 2);
    for (int32_t y = 0; y < 4; ++y) {
        EXPECT_EQ(PixelAt(*scaled, 2, y), Grey(50));
        EXPECT_EQ(PixelAt(*scaled, 3, y), Grey(200));
        EXPECT_EQ(PixelAt(*scaled, 4, y), Grey(100));
    }
}

TEST(WindowOperationsTest, SmoothingDispatch)
{
    const auto source = Noise(12, 12, 5);
    TGPBitmap* given = nullptr;
    auto none = Copy(*source);
    // The raw pointer must be read before the move, which leaves none empty. Equal addresses prove
    // that the same bitmap came back, not merely an equal one.
    given = none.get();
    EXPECT_EQ(SmoothingFilter(std::move(none), sftNone).get(), given);
    auto unknown = Copy(*source);
    given = unknown.get();
    EXPECT_EQ(SmoothingFilter(std::move(unknown), TSmoothingFilterType(200)).get(), given);

    EXPECT_EQ(PixelsOf(*SmoothingFilter(Copy(*source), sftMedian5x5)), PixelsOf(*MedianFilter(Copy(*source), 5)));
    struct Case
    {
        TSmoothingFilterType Type;
        float Factor;
    };
    for (const Case& c : {Case{sftGaussian3x3, 1.0f / 16}, Case{sftGaussian7x7, 1.0f / 136},
                          Case{sftLowPass5x5, 1.0f / 60}, Case{sftSharpen3x3, 1.0f / 8}})
        EXPECT_EQ(PixelsOf(*SmoothingFilter(Copy(*source), c.Type)),
                  PixelsOf(*PlainConvolution(*source, KernelTable(c.Type), c.Factor, 0)))
            << int(c.Type);
}

// ---------------------------------------------------------------- hostile arguments

TEST(HostileArgumentsTest, EveryRoutineReturnsUnharmed)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    using Op = std::function<std::unique_ptr<TGPBitmap>(std::unique_ptr<TGPBitmap>)>;
    // Adapts an in-place routine to the consuming signature, so both kinds can share one list. f
    // is captured by value because the operations run only after the loops that build them have
    // ended.
    auto inPlace = [](std::function<void(TGPBitmap*)> f) {
        return Op([f](std::unique_ptr<TGPBitmap> b) {
            f(b.get());
            return b;
        });
    };
    std::vector<std::pair<std::string, Op>> ops;
    // These cover an empty window, a negative one and one whose width cannot even be increased by
    // 1 without overflowing int32_t.
    for (int32_t w : {0, -5, kMax}) {
        const std::string n = std::to_string(w);
        ops.emplace_back("median " + n, [w](auto b) { return MedianFilter(std::move(b), w); });
        ops.emplace_back("box " + n, [w](auto b) { return BoxBlur(std::move(b), w); });
        ops.emplace_back("fuzzy " + n, [w](auto b) { return FuzzyBlur(std::move(b), w, 1e300, -1e300); });
        ops.emplace_back("average " + n, [w](auto b) { return ColorAverage(std::move(b), w, true, true, true, cstNone); });
        ops.emplace_back("morphology " + n, [w](auto b) { return DilateOrErode(std::move(b), w, true, true, true, true); });
        ops.emplace_back("posterize " + n, inPlace([w](TGPBitmap* b) { Posterize(b, w); }));
        ops.emplace_back("split blur " + n, inPlace([w](TGPBitmap* b) { SplitBlur(b, w); }));
    }
    for (int32_t v : {kMin, kMax}) {
        const std::string n = std::to_string(v);
        ops.emplace_back("contrast " + n, inPlace([v](TGPBitmap* b) { AdjustBrightnessContrast(b, v, v); }));
        ops.emplace_back("sepia " + n, inPlace([v](TGPBitmap* b) { Sepia(b, v, false); }));
        ops.emplace_back("noise " + n, inPlace([v](TGPBitmap* b) { AddColorNoise(b, v); }));
        ops.emplace_back("mono noise " + n, inPlace([v](TGPBitmap* b) { AddMonoNoise(b, v); }));
        ops.emplace_back("solarize " + n, inPlace([v](TGPBitmap* b) { Solarize(b, v); }));
        ops.emplace_back("bitonal " + n, inPlace([v](TGPBitmap* b) { Bitonal(b, 0, ~0u, v, false); }));
        // ~v swaps the two limits without overflow, whereas negating kMin would overflow. One
        // rectangle spans the whole integer range and the other is reversed, with its left and top
        // beyond its right and bottom.
        ops.emplace_back("clear " + n, inPlace([v](TGPBitmap* b) { ClearAlphaRect(b, TRect{v, v, ~v, ~v}); }));
    }
    ops.emplace_back("split blur steps 1e9", inPlace([](TGPBitmap* b) { SplitBlurSteps(b, 1000000000); }));
    ops.emplace_back("edge factor nan", [](auto b) { return ApplyEdgeFactor(std::move(b), std::nan("")); });
    ops.emplace_back("smoothing 200", [](auto b) { return SmoothingFilter(std::move(b), TSmoothingFilterType(200)); });
    ops.emplace_back("swap 200", inPlace([](TGPBitmap* b) { SwapColors(b, TColorSwapType(200), true, true); }));
    ops.emplace_back("shift 200", [](auto b) { return ColorAverage(std::move(b), 3, true, true, true, TColorShiftType(200)); });

    for (const auto& [name, op] : ops)
        for (const auto& [w, h] : {std::pair{1, 1}, std::pair{1, 50}, std::pair{300, 200}}) {
            SCOPED_TRACE(name + " on " + std::to_string(w) + "x" + std::to_string(h));
            const auto start = std::chrono::steady_clock::now();
            // Each operation consumes its picture, so a new one is made per run. The null check
            // has to abort the test, as the following lines dereference the result.
            auto result = op(Noise(w, h, 9));
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(result->GetWidth(), uint32_t(w));
            EXPECT_EQ(result->GetHeight(), uint32_t(h));
            // The limit catches loops that follow the argument instead of the picture, such as the
            // billion blur steps. It is tested after the call returns and cannot interrupt one
            // that hangs.
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        }
    // Windows that do not fit hand the picture back as it is.
    auto picture = Noise(6, 4, 2);
    // The pixels are saved before the move. The height of 4 is less than the window of 5, so no
    // pixel has a full window, and the test expects the same object with the same contents.
    const Pixels before = PixelsOf(*picture);
    TGPBitmap* given = picture.get();
    auto back = MedianFilter(std::move(picture), 5);
    EXPECT_EQ(back.get(), given);
    EXPECT_EQ(PixelsOf(*back), before);
}

} // namespace GPBmpStuffPixelsTest
