/*
 * Checks the picture filters by their pixels. Each filter made by CreateBildFilter is applied to a
 * small generated picture and compared with a direct call of the drawing routine, which pins down
 * how its settings turn into the routine's arguments. Bitmaps are handed over by unique_ptr, so
 * the tests also check whether a filter returns the very object it was given. Further tests cover
 * neutral settings, the shared convolution kernels and extreme effect strengths. The last one
 * writes a sheet of sample pictures on request.
 */
#include "pictures/BildFilter.h"
#include "pictures/BildFilterKinds.h"

#include "TestSupport.h"
#include "foundation/Filer.h"
#include "graphics/Colors.h"
#include "graphics/GPBmpStuff.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <limits>

namespace BildFilterPixelsTest {

namespace {

using Bitmap = std::unique_ptr<TGPBitmap>;
using Pixels = std::vector<ARGB>;

// An opaque picture with a soft gradient and a few hard edges.
Bitmap Picture(int32_t W = 24, int32_t H = 18)
{
    // Built from the coordinates alone, so two calls of the same size give equal pixels.
    // EffectNumbersAndHostileStrengths compares against a fresh picture for that reason.
    auto b = std::make_unique<TGPBitmap>(W, H, PixelFormat32bppARGB);
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x) {
            // Red and green wrap at 256, which adds a hard edge to wider pictures: at x = 26 red
            // falls from 250 to 4.
            const uint32_t r = uint32_t(x * 10 % 256), g = uint32_t((y * 13 + x * 3) % 256);
            // Blue alternates between 30 and 220 in blocks of 6 by 5 pixels. These are the hard
            // edges.
            const uint32_t blue = (x / 6 + y / 5) % 2 ? 220 : 30;
            b->SetPixel(x, y, 0xFF000000u | (r << 16) | (g << 8) | blue);
        }
    return b;
}

Pixels PixelsOf(const TGPBitmap& b)
{
    // Goes row by row, so pixel (x, y) ends up at y * width + x, and two pictures of one size can
    // be compared as vectors.
    Pixels out;
    for (int32_t y = 0; y < int32_t(b.GetHeight()); ++y)
        for (int32_t x = 0; x < int32_t(b.GetWidth()); ++x) {
            ARGB c = 0;
            b.GetPixel(x, y, c);
            out.push_back(c);
        }
    return out;
}

Bitmap Copy(const TGPBitmap& b)
{
    // Apply and the routines take their bitmap over, so the common source is cloned for each run.
    // The caller owns the clone.
    return Bitmap(b.Clone());
}

template <class T> T& As(TBildFilterBasis& f)
{
    // A cast to a reference throws std::bad_cast when the filter is of another kind, so a wrong
    // pairing in a table fails the test instead of setting nothing.
    return dynamic_cast<T&>(f);
}

Bitmap InPlace(Bitmap b, const std::function<void(TGPBitmap*)>& f)
{
    // Lets routines that work on a plain pointer fit the Bitmap to Bitmap form of the table. The
    // object passed in is the one returned.
    f(b.get());
    return b;
}

// One row of the comparison: the filter kind with its settings on one side, the routine with the
// arguments expected from them on the other. An empty Set leaves the defaults. SameObject is for
// work done in place, and Changes is switched off where the setting leaves the pixels as they are.
struct TWired
{
    const char* What;
    TBildFilterTyp Kind;
    std::function<void(TBildFilterBasis&)> Set;
    std::function<Bitmap(Bitmap)> Routine;
    bool SameObject;
    bool Changes = true;
};

const TGPConvolutionFilterBase& K(TConvolutionFilterType t)
{
    // The result is dereferenced without a test, so ask only for types that have a kernel in the
    // registry.
    return *ConvolutionFilters.GetFilter(t);
}

} // namespace

TEST(BildFilterPixelsTest, ApplyCallsTheRoutineWithTheMappedValues)
{
    // The rows fix the conversion of strengths: sepia colour at 100 arrives as 127, noise at 20 as
    // 102 and Gaussian blur at 100 as 30. Solarise runs backwards, with 0 as 255 and 100 as 0, and
    // posterize turns 0 into 1.
    const TWired table[] = {
        {"sepia mono", bft_SepiaMono, nullptr, [](Bitmap b) { return InPlace(std::move(b), [](auto p) { Sepia(p, 63, true); }); }, true},
        {"sepia colour", bft_SepiaColor, [](auto& f) { As<TBF_SepiaColor>(f).SetStaerke(100); },
         [](Bitmap b) { return InPlace(std::move(b), [](auto p) { Sepia(p, 127, false); }); }, true},
        {"split blur", bft_SplitBlur, nullptr, [](Bitmap b) { return InPlace(std::move(b), [](auto p) { SplitBlur(p, 3); }); }, true},
        {"noise mono", bft_NoiseMono, nullptr, [](Bitmap b) { return InPlace(std::move(b), [](auto p) { AddMonoNoise(p, 255); }); }, true},
        {"noise colour", bft_NoiseColor, [](auto& f) { As<TBF_NoiseColor>(f).SetStaerke(20); },
         [](Bitmap b) { return InPlace(std::move(b), [](auto p) { AddColorNoise(p, 102); }); }, true},
        {"posterize", bft_Posterize, nullptr, [](Bitmap b) { return InPlace(std::move(b), [](auto p) { Posterize(p, 128); }); }, true},
        {"posterize 0", bft_Posterize, [](auto& f) { As<TBF_Posterize>(f).SetStaerke(0); },
         [](Bitmap b) { return InPlace(std::move(b), [](auto p) { Posterize(p, 1); }); }, true, false},
        {"solarise 0", bft_Solarise, [](auto& f) { As<TBF_Solarise>(f).SetStaerke(0); },
         [](Bitmap b) { return InPlace(std::move(b), [](auto p) { Solarize(p, 255); }); }, true, false},
        {"solarise 100", bft_Solarise, [](auto& f) { As<TBF_Solarise>(f).SetStaerke(100); },
         [](Bitmap b) { return InPlace(std::move(b), [](auto p) { Solarize(p, 0); }); }, true},
        {"gaussian default", bft_GaussianBlur, nullptr,
         [](Bitmap b) { return InPlace(std::move(b), [](auto p) { SplitBlurSteps(p, 0); }); }, true},
        {"gaussian strength", bft_GaussianBlur, [](auto& f) { As<TBF_GaussianBlur>(f).SetStaerke(100); },
         [](Bitmap b) { return InPlace(std::move(b), [](auto p) { SplitBlurSteps(p, 30); }); }, true},
        {"gaussian kernel", bft_GaussianBlur, [](auto& f) { As<TBF_GaussianBlur>(f).SetFilterType(cftGaussian5x5); },
         [](Bitmap b) { return ApplyConvolutionFilter(std::move(b), K(cftGaussian5x5)); }, false},
        {"emboss kernel", bft_Emboss, [](auto& f) { As<TBF_Emboss>(f).SetFilterType(cftEmboss45); },
         [](Bitmap b) { return ApplyConvolutionFilter(std::move(b), K(cftEmboss45)); }, false},
        {"edges", bft_EdgeDetection, nullptr, [](Bitmap b) { return ApplyConvolutionFilter(std::move(b), K(cftEdgeDetection)); }, false},
        {"edges sobel grey", bft_EdgeDetection, [](auto& f) { As<TBF_EdgeDetection>(f).SetFilterType(cftSobel3x3FilterGray); },
         [](Bitmap b) { return ApplyConvolutionFilter(std::move(b), K(cftSobel3x3FilterGray)); }, false},
        {"blur", bft_Blur, nullptr, [](Bitmap b) { return ApplyConvolutionFilter(std::move(b), K(cftBlur3x3)); }, false},
        {"motion", bft_Motion, nullptr, [](Bitmap b) { return ApplyConvolutionFilter(std::move(b), K(cftMotion)); }, false},
        {"sharpen", bft_Sharpen, [](auto& f) { As<TBF_Sharpen>(f).SetFilterType(cftSharpen5x5); },
         [](Bitmap b) { return ApplyConvolutionFilter(std::move(b), K(cftSharpen5x5)); }, false},
        {"high pass", bft_HighPass, nullptr, [](Bitmap b) { return ApplyConvolutionFilter(std::move(b), K(cftHighPass3x3)); }, false},
        {"soften", bft_Soften, nullptr, [](Bitmap b) { return ApplyConvolutionFilter(std::move(b), K(cftSoften)); }, false},
        {"brightness", bft_Helligkeit,
         [](auto& f) {
             // Brightness and contrast reach the routine unconverted. Two different values show if
             // they are swapped.
             As<TBF_Helligkeit>(f).SetHelligkeit(-20);
             As<TBF_Helligkeit>(f).SetKontrast(90);
         },
         [](Bitmap b) { return InPlace(std::move(b), [](auto p) { AdjustBrightnessContrast(p, -20, 90); }); }, true},
        {"colours", bft_Farben,
         [](auto& f) {
             As<TBF_Farben>(f).SetAnteilRot(51);
             As<TBF_Farben>(f).SetSaettigung(384);
         },
         [](Bitmap b) {
             // A red share of 51 becomes 51 / 255 = 0.2, and a saturation of 384 becomes 384 / 256
             // = 1.5. The matrix creates a new bitmap, so the row does not ask for the same
             // object.
             TGPColorMatrix m;
             m.SetColors(0.2f, 0, 0);
             m.Saturation(1.5f);
             return m.CreateBitmap(b.get(), PixelFormat32bppARGB);
         },
         false},
        {"grey", bft_Farben, [](auto& f) { As<TBF_Farben>(f).SetGraustufen(true); },
         [](Bitmap b) {
             TGPColorMatrix m;
             m.GrayScale(true);
             return m.CreateBitmap(b.get(), PixelFormat32bppARGB);
         },
         false},
        {"solarise channels", bft_Solarise3, [](auto& f) { As<TBF_Solarise3>(f).SetGreen(100); },
         [](Bitmap b) { return InPlace(std::move(b), [](auto p) { SolarizeChannels(p, 0, 100, 0); }); }, true},
        {"inverse", bft_Inverse, nullptr, [](Bitmap b) { return InPlace(std::move(b), [](auto p) { InvertColors(p); }); }, true},
        {"substitution", bft_ColorSubstitution,
         [](auto& f) {
             // The source colour is exactly that of the picture's pixel at (0, 0), with red and
             // green 0 and blue 30, so there is something to replace.
             As<TBF_ColorSubstitution>(f).SetSourceColor(0xFF00001E);
             As<TBF_ColorSubstitution>(f).SetNewColor(0xFF00FF00);
         },
         [](Bitmap b) {
             // The 25 is the threshold the filter uses when none is set.
             return InPlace(std::move(b), [](auto p) { ColorSubstitution(p, 0xFF00001E, 0xFF00FF00, 25); });
         },
         true},
        {"swap", bft_SwapColors, [](auto& f) { As<TBF_SwapColors>(f).SetHalfColor(true); },
         [](Bitmap b) { return InPlace(std::move(b), [](auto p) { SwapColors(p, cwtShiftRight, false, true); }); }, true},
        {"bitonal", bft_Bitonal, nullptr,
         [](Bitmap b) { return InPlace(std::move(b), [](auto p) { Bitonal(p, 0xFF8B4513, 0xFFF5DEB3, 128, true); }); }, true},
        {"colour average", bft_ColorAverage, [](auto& f) { As<TBF_ColorAverage>(f).SetShiftType(cstShiftLeft); },
         [](Bitmap b) { return ColorAverage(std::move(b), 3, true, true, true, cstShiftLeft); }, false},
        {"dilation", bft_DilateAndErode, nullptr,
         [](Bitmap b) { return DilateOrErode(std::move(b), 3, false, true, true, true); }, false},
        {"opening", bft_DilateAndErode,
         [](auto& f) {
             // Switching red off as well shows that the channel choice reaches both passes of an
             // opening.
             As<TBF_DilateAndErode>(f).SetMorphology(TBF_DilateAndErode::Open);
             As<TBF_DilateAndErode>(f).SetApplyRed(false);
         },
         [](Bitmap b) {
             // The inner call runs first: an opening erodes and then dilates. The other order
             // would be a closing and give other pixels.
             return DilateOrErode(DilateOrErode(std::move(b), 3, true, true, true, false), 3, false, true, true, false);
         },
         false},
        {"fuzzy blur", bft_FuzzyBlur, nullptr, [](Bitmap b) { return FuzzyBlur(std::move(b), 3, 0.5, 2.0); }, false},
    };
    const auto source = Picture();
    for (const TWired& c : table) {
        SCOPED_TRACE(c.What);
        auto filter = CreateBildFilter(nullptr, c.Kind);
        ASSERT_NE(filter, nullptr);
        // A row without settings holds an empty function, and calling that would throw.
        if (c.Set)
            c.Set(*filter);
        auto given = Copy(*source);
        // Kept only to compare addresses, since ownership moves into Apply. It must not be
        // dereferenced afterwards.
        const TGPBitmap* pointer = given.get();
        // The noise routines draw random numbers. The same seed before each of the two runs makes
        // both draw the same sequence, otherwise their pixels could not be compared.
        RandSeed(5);
        auto result = filter->Apply(std::move(given));
        RandSeed(5);
        auto expected = c.Routine(Copy(*source));
        ASSERT_NE(result, nullptr);
        // In-place work hands on the very bitmap (a new one may reuse a freed address).
        if (c.SameObject) {
            EXPECT_EQ(result.get(), pointer);
        }
        EXPECT_EQ(PixelsOf(*result), PixelsOf(*expected));
        if (c.Changes) {
            // Guards against a row that passes because filter and routine both do nothing.
            EXPECT_NE(PixelsOf(*result), PixelsOf(*source)) << "the filter changes the picture";
        }
    }
}

TEST(BildFilterPixelsTest, NeutralValuesHandTheVeryBitmapOn)
{
    // Settings that leave nothing to do: plain defaults, a kernel type that is unknown or none, a
    // morphology outside the known ones, and matrix sizes of zero or less. The calls below pick
    // them by index, and each function casts to one class, so index and kind must match.
    const std::function<void(TBildFilterBasis&)> neutral[] = {
        [](auto&) {},
        [](auto& f) { As<TBF_Blur>(f).SetFilterType(TConvolutionFilterType(200)); },
        [](auto& f) { As<TBF_Sharpen>(f).SetFilterType(cftNone); },
        [](auto& f) { As<TBF_DilateAndErode>(f).SetMorphology(TBF_DilateAndErode::TMorphology(7)); },
        [](auto& f) { As<TBF_ColorAverage>(f).SetMatrixSize(0); },
        [](auto& f) { As<TBF_FuzzyBlur>(f).SetFilterSize(-5); },
        [](auto& f) { As<TBF_Helligkeit>(f).SetHelligkeit(0); },
    };
    // These kinds do nothing at their defaults, so they run with the empty function.
    const TBildFilterTyp kinds[] = {bft_Helligkeit, bft_Farben, bft_ColorSubstitution, bft_Solarise3};
    const auto source = Picture();
    auto check = [&](TBildFilterTyp kind, const std::function<void(TBildFilterBasis&)>& set) {
        auto filter = CreateBildFilter(nullptr, kind);
        set(*filter);
        auto given = Copy(*source);
        const TGPBitmap* pointer = given.get();
        auto result = filter->Apply(std::move(given));
        // The same address shows that no copy was made, and the pixels show that nothing was
        // changed in place.
        EXPECT_EQ(result.get(), pointer) << int(kind);
        EXPECT_EQ(PixelsOf(*result), PixelsOf(*source)) << int(kind);
    };
    for (TBildFilterTyp kind : kinds)
        check(kind, neutral[0]);
    // Type 200 has no kernel. The filter must hand the picture on instead of using a missing one.
    check(bft_Blur, neutral[1]);
    check(bft_Sharpen, neutral[2]);
    check(bft_DilateAndErode, neutral[3]);
    check(bft_ColorAverage, neutral[4]);
    check(bft_FuzzyBlur, neutral[5]);
}

TEST(BildFilterPixelsTest, KernelsAreTheRegistrysAndFollowTheType)
{
    auto emboss = CreateBildFilter(nullptr, bft_Emboss);
    auto& e = As<TBF_Emboss>(*emboss);
    // Without a chosen type there is no kernel. The null pointer stands for the filter's own
    // relief mode.
    EXPECT_EQ(e.Filter(), nullptr);
    e.SetFilterType(cftIntenseEmboss);
    // The filter points to the registry's kernel and holds no copy of its own, so the addresses
    // are equal.
    EXPECT_EQ(e.Filter(), ConvolutionFilters.GetFilter(cftIntenseEmboss));
    auto clone = emboss->Clone();
    EXPECT_EQ(As<TBF_Emboss>(*clone).Filter(), e.Filter());
    // The clone is used after its original is gone: it must not depend on anything the original
    // owned.
    emboss.reset();
    EXPECT_EQ(As<TBF_Emboss>(*clone).Filter()->FilterType(), cftIntenseEmboss);
    // Back to the default mode: the relief.
    As<TBF_Emboss>(*clone).SetFilterType(cftNone);
    EXPECT_EQ(As<TBF_Emboss>(*clone).Filter(), nullptr);

    // Read from a record: the kernel of the stored type.
    TBF_Motion motion(nullptr);
    motion.SetFilterType(cftMotionLeftToRight);
    // Must live as long as the buffer below, which reads from this array without copying it.
    QByteArray bytes = WrittenBytes([&](TWriter& w) { motion.Write(w); });
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    // Write puts a boolean in front of the filter, and ReadBildFilter expects to start behind it.
    // Leaving this line out would shift everything read afterwards.
    ASSERT_TRUE(reader.ReadBoolean());
    auto read = ReadBildFilter(nullptr, reader, CurrentFileVersion);
    // The record cannot hold a pointer, so the kernel has to be looked up again from the stored
    // type.
    EXPECT_EQ(As<TBF_Motion>(*read).Filter(), ConvolutionFilters.GetFilter(cftMotionLeftToRight));
    EXPECT_EQ(TBF_HighPass(nullptr).FilterType, cftHighPass3x3);
}

TEST(BildFilterPixelsTest, EffectNumbersAndHostileStrengths)
{
    // Every number hands back the very bitmap; a hostile strength returns in bounded time.
    for (int32_t effekt = 0; effekt <= 15; ++effekt)
        for (int32_t staerke : {-50, 0, 50, 200, 1000000000, std::numeric_limits<int32_t>::max()}) {
            // A new picture for each call, because the one before was handed over and may have
            // been changed.
            auto b = Picture(40, 30);
            const TGPBitmap* pointer = b.get();
            // The address is taken before the move. Comparing it with the result shows that the
            // effect worked in place or did nothing.
            EXPECT_EQ(ApplyEffekt(effekt, std::move(b), staerke).get(), pointer) << effekt << " " << staerke;
        }
    // A negative strength is strength 0.
    auto negative = ApplyEffekt(13, Picture(), -50);
    // Strength 0 leaves the picture as it was in both effects tested here, so -50 must give the
    // untouched pixels too.
    EXPECT_EQ(PixelsOf(*negative), PixelsOf(*Picture()));
    auto solarised = ApplyEffekt(14, Picture(), -50);
    EXPECT_EQ(PixelsOf(*solarised), PixelsOf(*Picture()));
}

// With QOR_TEST_PHOTO naming a photo and QOR_TEST_PNG a folder: one sheet of the photo
// through every kind, at its defaults and at one strong setting, to look at.
TEST(BildFilterPixelsTest, ContactSheet)
{
    const QString photo = qEnvironmentVariable("QOR_TEST_PHOTO");
    const QString folder = qEnvironmentVariable("QOR_TEST_PNG");
    // Without both variables the test counts as skipped, not as failed, so normal runs need no
    // photo.
    if (photo.isEmpty() || folder.isEmpty())
        GTEST_SKIP() << "set QOR_TEST_PHOTO and QOR_TEST_PNG to write the contact sheet";
    // The photo is fitted into 240 by 160 with its proportions kept, so one side may be shorter.
    // The cell sizes below follow the real size.
    const QImage small = QImage(photo).scaled(240, 160, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A photo that cannot be loaded stays null after scaling and ends the test here.
    ASSERT_FALSE(small.isNull());
    // Builds a new bitmap for each cell, since Apply takes it over. The alpha is forced to opaque,
    // so transparency on the sheet comes from a filter.
    auto toBitmap = [&] {
        auto b = std::make_unique<TGPBitmap>(small.width(), small.height(), PixelFormat32bppARGB);
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x)
                b->SetPixel(x, y, small.pixel(x, y) | 0xFF000000u);
        return b;
    };
    using Set = std::function<void(TBildFilterBasis&)>;
    // The order here is the order on the sheet. High pass, soften and inverse have nothing to set
    // and show the same settings twice.
    const std::vector<std::tuple<TBildFilterTyp, Set>> strong = {
        {bft_Helligkeit, [](auto& f) { As<TBF_Helligkeit>(f).SetKontrast(200), As<TBF_Helligkeit>(f).SetHelligkeit(40); }},
        {bft_Farben, [](auto& f) { As<TBF_Farben>(f).SetSaettigung(512), As<TBF_Farben>(f).SetAnteilBlau(80); }},
        {bft_SepiaMono, [](auto& f) { As<TBF_SepiaMono>(f).SetStaerke(100); }},
        {bft_SepiaColor, [](auto& f) { As<TBF_SepiaColor>(f).SetStaerke(100); }},
        {bft_SplitBlur, [](auto& f) { As<TBF_SplitBlur>(f).SetStaerke(30); }},
        {bft_GaussianBlur, [](auto& f) { As<TBF_GaussianBlur>(f).SetStaerke(100); }},
        {bft_NoiseMono, [](auto& f) { As<TBF_NoiseMono>(f).SetStaerke(100); }},
        {bft_NoiseColor, [](auto& f) { As<TBF_NoiseColor>(f).SetStaerke(100); }},
        {bft_Posterize, [](auto& f) { As<TBF_Posterize>(f).SetStaerke(30); }},
        {bft_Solarise, [](auto& f) { As<TBF_Solarise>(f).SetStaerke(80); }},
        {bft_Emboss, [](auto& f) { As<TBF_Emboss>(f).SetFilterType(cftIntenseEmboss); }},
        {bft_EdgeDetection, [](auto& f) { As<TBF_EdgeDetection>(f).SetFilterType(cftSobel3x3FilterGray); }},
        {bft_Blur, [](auto& f) { As<TBF_Blur>(f).SetFilterType(cftBlur5x5); }},
        {bft_Motion, [](auto& f) { As<TBF_Motion>(f).SetFilterType(cftMotionLeftToRight); }},
        {bft_HighPass, [](auto&) {}},
        {bft_Sharpen, [](auto& f) { As<TBF_Sharpen>(f).SetFilterType(cftIntenseSharpen); }},
        {bft_Soften, [](auto&) {}},
        {bft_Solarise3, [](auto& f) { As<TBF_Solarise3>(f).SetRed(200), As<TBF_Solarise3>(f).SetBlue(120); }},
        {bft_Inverse, [](auto&) {}},
        {bft_ColorSubstitution,
         [](auto& f) { As<TBF_ColorSubstitution>(f).SetSourceColor(0xFF30A040), As<TBF_ColorSubstitution>(f).SetNewColor(0xFFE02080), As<TBF_ColorSubstitution>(f).SetSchwellwert(90); }},
        {bft_SwapColors, [](auto& f) { As<TBF_SwapColors>(f).SetColorSwap(cwtSwapRedAndGreen), As<TBF_SwapColors>(f).SetInvertColors(true); }},
        {bft_Bitonal, [](auto& f) { As<TBF_Bitonal>(f).SetGrayscale(false), As<TBF_Bitonal>(f).SetSchwellwert(90); }},
        {bft_ColorAverage, [](auto& f) { As<TBF_ColorAverage>(f).SetMatrixSize(9), As<TBF_ColorAverage>(f).SetShiftType(cstShiftRight); }},
        {bft_DilateAndErode, [](auto& f) { As<TBF_DilateAndErode>(f).SetMatrixSize(7), As<TBF_DilateAndErode>(f).SetMorphology(TBF_DilateAndErode::Closed); }},
        {bft_FuzzyBlur, [](auto& f) { As<TBF_FuzzyBlur>(f).SetFilterSize(9), As<TBF_FuzzyBlur>(f).SetEdgeFactor2(3.0); }},
        {bft_Transparenz, [](auto& f) { As<TBF_Transparenz>(f).SetTransSchwelle(60); }},
        {bft_Deckungsgrad, [](auto& f) { As<TBF_Deckungsgrad>(f).SetDeckungsgrad(90); }},
        {bft_Mosaik, [](auto& f) { As<TBF_Mosaik>(f).SetStaerke(60); }},
        {bft_Triangle, [](auto& f) { As<TBF_Triangle>(f).SetStaerke(100); }},
        {bft_RippleTri, [](auto& f) { As<TBF_RippleTri>(f).SetStaerke(100); }},
        {bft_RippleTooth, [](auto& f) { As<TBF_RippleTooth>(f).SetStaerke(100); }},
        {bft_RippleRandom, [](auto& f) { As<TBF_RippleRandom>(f).SetStaerke(4); }},
        {bft_Cartoon, [](auto& f) { As<TBF_Cartoon>(f).SetSchwellwert(40), As<TBF_Cartoon>(f).SetSmoothFilter(sftMedian5x5); }},
        {bft_OilPainting, [](auto& f) { As<TBF_OilPainting>(f).SetFilterSize(7), As<TBF_OilPainting>(f).SetIntensitaet(10), As<TBF_OilPainting>(f).SetCartoon(true); }},
        {bft_Distortion, [](auto& f) { As<TBF_Distortion>(f).SetFaktor(20); }},
        {bft_StainedGlass, [](auto& f) { As<TBF_StainedGlass>(f).SetBlockSize(15), As<TBF_StainedGlass>(f).SetHighlightEdges(true), As<TBF_StainedGlass>(f).SetDistanceType(dftManhattan); }},
        {bft_AbstractColors, [](auto& f) { As<TBF_AbstractColors>(f).SetEdgeType(ettColorInversion), As<TBF_AbstractColors>(f).SetFilterSize(7), As<TBF_AbstractColors>(f).SetSchwellwert(25); }},
    };
    // Each cell adds 4 pixels of margin on each side, and at the bottom there is room for the
    // caption.
    const int cellW = small.width() + 8, cellH = small.height() + 22;
    // Four columns hold two kinds per row, each plain and strong. The number of rows is rounded
    // up: 37 kinds give 38 / 2 = 19 rows with the last two cells empty.
    QImage sheet(4 * cellW, int(strong.size() + 1) / 2 * cellH, QImage::Format_RGB32);
    // The memory of a new QImage is not initialised, so the margins and empty cells would show
    // random pixels without this.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int cell = 0;
    for (const auto& [kind, set] : strong)
        for (bool isStrong : {false, true}) {
            auto filter = CreateBildFilter(nullptr, kind);
            // The first cell of a pair shows the defaults, the second the strong setting.
            if (isStrong)
                set(*filter);
            auto result = filter->Apply(toBitmap());
            // Sized after the result rather than the photo, in case a filter returns other
            // dimensions. The format has alpha, so transparent parts let the white sheet through.
            QImage shown(int(result->GetWidth()), int(result->GetHeight()), QImage::Format_ARGB32);
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    ARGB c = 0;
                    result->GetPixel(x, y, c);
                    shown.setPixel(x, y, c);
                }
            // The remainder by 4 is the column and the quotient the row: cell 5 lands in column 1
            // of row 1.
            const int x0 = cell % 4 * cellW + 4, y0 = cell / 4 * cellH + 4;
            painter.drawImage(x0, y0, shown);
            // The y of drawText is the baseline, so the caption stands below the picture, inside
            // the 22 extra pixels of the cell.
            painter.drawText(x0, y0 + small.height() + 13,
                             BildFilterCaption(kind) + (isStrong ? QStringLiteral(" (stark)") : QString()));
            ++cell;
        }
    // The painter has to let go of the sheet before it is saved.
    painter.end();
    // Saving does not create the folder. If it is missing, the test fails here.
    EXPECT_TRUE(sheet.save(folder + "/kontaktbogen.png"));
}

} // namespace BildFilterPixelsTest
