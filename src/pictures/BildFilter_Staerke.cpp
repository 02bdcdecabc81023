// The strength filters and the kernel filters.
#include "pictures/BildFilterKinds.h"

#include "pictures/BildFilter_Values.h"

// ------------------------------------------------------------------ strength filters

template <class Self, TBildFilterTyp Kind, int32_t DefaultStaerke, int32_t Effekt>
void TBF_StaerkeFilter<Self, Kind, DefaultStaerke, Effekt>::Read(TReader& Reader, int32_t)
{
    FStaerke = Reader.ReadInteger();
}

template <class Self, TBildFilterTyp Kind, int32_t DefaultStaerke, int32_t Effekt>
void TBF_StaerkeFilter<Self, Kind, DefaultStaerke, Effekt>::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(FStaerke);
}

template <class Self, TBildFilterTyp Kind, int32_t DefaultStaerke, int32_t Effekt>
void TBF_StaerkeFilter<Self, Kind, DefaultStaerke, Effekt>::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = bildfilter::SameClass<TBF_StaerkeFilter>(Source))
        FStaerke = source->FStaerke;
}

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
void TBF_KernelFilter<Self, Kind, DefaultType>::Read(TReader& Reader, int32_t)
{
    FFilterType = bildfilter::ReadByte<TConvolutionFilterType>(Reader);
}

template <class Self, TBildFilterTyp Kind, TConvolutionFilterType DefaultType>
void TBF_KernelFilter<Self, Kind, DefaultType>::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(int32_t(FFilterType));
}

template <class Self, TBildFilterTyp Kind, TConvolutionFilterType DefaultType>
void TBF_KernelFilter<Self, Kind, DefaultType>::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = bildfilter::SameClass<TBF_KernelFilter>(Source))
        FFilterType = source->FFilterType;
}

template class TBF_KernelFilter<TBF_Emboss, bft_Emboss, cftNone>;
template class TBF_KernelFilter<TBF_EdgeDetection, bft_EdgeDetection, cftEdgeDetection>;
template class TBF_KernelFilter<TBF_Blur, bft_Blur, cftBlur3x3>;
template class TBF_KernelFilter<TBF_Motion, bft_Motion, cftMotion>;
template class TBF_KernelFilter<TBF_Sharpen, bft_Sharpen, cftSharpen>;

TBF_GaussianBlur::TBF_GaussianBlur(TImageInfos* Parent) : TBildFilterClone(Parent, bft_GaussianBlur) {}

TBF_GaussianBlur::TBF_GaussianBlur(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
    : TBF_GaussianBlur(Parent)
{
    Read(Reader, FileVers);
}

TBF_GaussianBlur::TBF_GaussianBlur(TImageInfos* Parent, int32_t Staerke) : TBF_GaussianBlur(Parent)
{
    FStaerke = Staerke;
}

void TBF_GaussianBlur::Read(TReader& Reader, int32_t)
{
    FFilterType = bildfilter::ReadByte<TConvolutionFilterType>(Reader);
    FStaerke = Reader.ReadInteger();
}

void TBF_GaussianBlur::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(int32_t(FFilterType));
    Writer.WriteInteger(FStaerke);
}

void TBF_GaussianBlur::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = bildfilter::SameClass<TBF_GaussianBlur>(Source)) {
        FFilterType = source->FFilterType;
        FStaerke = source->FStaerke;
    }
}
