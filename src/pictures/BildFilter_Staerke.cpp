// The strength filters and the kernel filters.
#include "pictures/BildFilterKinds.h"

#include "graphics/GPBmpStuff.h"
#include "pictures/BildFilter_Values.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <algorithm>
#include <limits>

namespace {

// The strength mapped onto 0 .. n: n * Staerke div 100, at least 0; in 64 bits and
// saturated, as a damaged file may hold any strength.
int32_t Scale(int32_t n, int32_t Staerke)
{
    // The product is formed before the division, so small strengths are not lost: 30 * 25 / 100
    // gives 7, while 25 / 100 alone would give 0. The division drops the fraction, so 127 at
    // strength 50 gives 63.
    const int64_t v = int64_t(n) * Staerke / 100;
    // The upper bound is one below the largest int32_t because several callers add 1 to the
    // result, which must not overflow. A negative strength ends at 0; one above 100 is not cut to
    // n, so 30 at strength 200 gives 60.
    return int32_t(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max() - 1));
}

} // namespace

// Maps an effect number and a strength to one pixel routine, each with its own parameter range.
// The routines work through the raw pointer while Bitmap keeps ownership, and the same object is
// returned. A null bitmap or an unknown number passes straight through.
std::unique_ptr<TGPBitmap> ApplyEffekt(int32_t Effekt, std::unique_ptr<TGPBitmap> Bitmap, int32_t Staerke)
{
    TGPBitmap* b = Bitmap.get();
    if (!b)
        return Bitmap;
    switch (Effekt) {
    case 1: Sepia(b, Scale(127, Staerke), true); break;
    case 2: Sepia(b, Scale(127, Staerke), false); break;
    // This effect takes no strength, which is why the relief filter below can pass 0 for it.
    case 3: EmbossRelief(b); break;
    case 4: SplitBlur(b, Scale(30, Staerke)); break;
    case 5: SplitBlurSteps(b, Scale(30, Staerke)); break;
    case 6: AddMonoNoise(b, Scale(511, Staerke)); break;
    case 7: AddColorNoise(b, Scale(511, Staerke)); break;
    case 8: Mosaic(b, Scale(30, Staerke)); break;
    // The added 1 keeps the parameter at 1 or more even at strength 0. At strength 50 it is 30 *
    // 50 / 100 + 1 = 16.
    case 9: Triangle(b, Scale(30, Staerke) + 1); break;
    case 10: RippleTriangle(b, Scale(30, Staerke) + 1); break;
    case 11: RippleTooth(b, Scale(30, Staerke) + 1); break;
    case 12: RippleRandom(b, Scale(511, Staerke)); break;
    // Posterize likewise gets at least 1; strength 50 gives 127 + 1 = 128.
    case 13: Posterize(b, Scale(255, Staerke) + 1); break;
    // The scale runs backwards here: strength 0 passes 255, strength 50 passes 255 - 127 = 128 and
    // strength 100 passes 0.
    case 14: Solarize(b, 255 - Scale(255, Staerke)); break;
    default: break;
    }
    return Bitmap;
}

const TGPConvolutionFilterBase* KernelOf(TConvolutionFilterType FilterType)
{
    return ConvolutionFilters.GetFilter(FilterType);
}

std::unique_ptr<TGPBitmap> ApplyKernel(std::unique_ptr<TGPBitmap> Bitmap, const TGPConvolutionFilterBase* Filter)
{
    // A missing kernel means there is nothing to apply, so the bitmap comes back unchanged. The
    // test must come before the next call, which dereferences Filter.
    if (!Filter || !Bitmap)
        return Bitmap;
    return ApplyConvolutionFilter(std::move(Bitmap), *Filter);
}

// ------------------------------------------------------------------ strength filters

template <class Self, TBildFilterTyp Kind, int32_t DefaultStaerke, int32_t Effekt>
std::unique_ptr<TGPBitmap> TBF_StaerkeFilter<Self, Kind, DefaultStaerke, Effekt>::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    return ApplyEffekt(Effekt, std::move(Bitmap), FStaerke);
}

// The body of Apply is defined in this source file, so each combination used elsewhere has to be
// instantiated here or linking fails. The last argument is the effect number for ApplyEffekt and
// must agree with its switch; the one before it is the default strength.
template class TBF_StaerkeFilter<TBF_SepiaMono, bft_SepiaMono, 50, 1>;
template class TBF_StaerkeFilter<TBF_SepiaColor, bft_SepiaColor, 50, 2>;
template class TBF_StaerkeFilter<TBF_SplitBlur, bft_SplitBlur, 10, 4>;
template class TBF_StaerkeFilter<TBF_NoiseMono, bft_NoiseMono, 50, 6>;
template class TBF_StaerkeFilter<TBF_NoiseColor, bft_NoiseColor, 50, 7>;
template class TBF_StaerkeFilter<TBF_Mosaik, bft_Mosaik, 25, 8>;
template class TBF_StaerkeFilter<TBF_Triangle, bft_Triangle, 50, 9>;
template class TBF_StaerkeFilter<TBF_RippleTri, bft_RippleTri, 50, 10>;
template class TBF_StaerkeFilter<TBF_RippleTooth, bft_RippleTooth, 50, 11>;
template class TBF_StaerkeFilter<TBF_RippleRandom, bft_RippleRandom, 50, 12>;
template class TBF_StaerkeFilter<TBF_Posterize, bft_Posterize, 50, 13>;
template class TBF_StaerkeFilter<TBF_Solarise, bft_Solarise, 50, 14>;

// ------------------------------------------------------------------ kernel filters

template <class Self, TBildFilterTyp Kind, TConvolutionFilterType DefaultType>
std::unique_ptr<TGPBitmap> TBF_KernelFilter<Self, Kind, DefaultType>::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    // The relief without a kernel is effect 3.
    if (Kind == bft_Emboss && FFilterType == cftNone)
        return ApplyEffekt(3, std::move(Bitmap), 0);
    // For kinds other than bft_Emboss, cftNone also arrives here, and ApplyKernel then decides by
    // the pointer alone. FFilter therefore has to match FFilterType.
    return ApplyKernel(std::move(Bitmap), FFilter);
}

// As with the strength filters, these instantiations provide the code for other source files; a
// new kernel filter needs its own line.
template class TBF_KernelFilter<TBF_Emboss, bft_Emboss, cftNone>;
template class TBF_KernelFilter<TBF_EdgeDetection, bft_EdgeDetection, cftEdgeDetection>;
template class TBF_KernelFilter<TBF_Blur, bft_Blur, cftBlur3x3>;
template class TBF_KernelFilter<TBF_Motion, bft_Motion, cftMotion>;
template class TBF_KernelFilter<TBF_Sharpen, bft_Sharpen, cftSharpen>;

template <TBildFilterTyp Kind, TConvolutionFilterType FixedType>
std::unique_ptr<TGPBitmap> TBF_FixedKernelFilter<Kind, FixedType>::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    // The kernel type is a template argument here, so there is no cftNone branch as in the
    // selectable kernel filters.
    return ApplyKernel(std::move(Bitmap), FFilter);
}

template class TBF_FixedKernelFilter<bft_HighPass, cftHighPass3x3>;
template class TBF_FixedKernelFilter<bft_Soften, cftSoften>;

TBF_GaussianBlur::TBF_GaussianBlur(TImageInfos* Parent) : TBildFilterClone(Parent, bft_GaussianBlur) {}

TBF_GaussianBlur::TBF_GaussianBlur(TImageInfos* Parent, int32_t Staerke) : TBF_GaussianBlur(Parent)
{
    // The delegated constructor has already finished at this point, so this value replaces
    // whatever strength it left.
    FStaerke = Staerke;
}

// Changes the type and its kernel together. Writing FFilterType alone would leave Apply running
// the previous kernel.
void TBF_GaussianBlur::SetFilterType(TConvolutionFilterType Value)
{
    if (Value == FFilterType)
        return;
    FFilterType = Value;
    FFilter = KernelOf(Value);
}

std::unique_ptr<TGPBitmap> TBF_GaussianBlur::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    // Without a kernel, the split blur steps of effect 5.
    if (FFilterType == cftNone)
        return ApplyEffekt(5, std::move(Bitmap), FStaerke);
    // With a kernel selected the strength plays no part; it counts only in the branch above, where
    // a strength of 10 becomes 30 * 10 / 100 = 3 for SplitBlurSteps.
    return ApplyKernel(std::move(Bitmap), FFilter);
}

