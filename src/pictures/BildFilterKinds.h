// The 37 filters of a picture's chain. Each is made with the owning picture (defaults),
// the strength filters and the Gaussian blur also with a strength; a read filter is made
// with its defaults and then reads its stored values. Byte and enumeration values keep the low
// 8 bits of the Integer read; colours are 32-bit ARGB.
#pragma once

#include "foundation/RecordFields.h"
#include "pictures/BildFilter.h"
#include "graphics/GPBmpStuffEnums.h"

#include "platform/gdiplus/GdiPlusBase.h"

#include <cstdint>
#include <memory>

class TGPConvolutionFilterBase;

// The effect routine of the strength filters and of the old single-effect records: the
// strength mapped onto the routine's range, the bitmap changed in place and returned.
// Numbers without a routine hand the bitmap on.
std::unique_ptr<TGPBitmap> ApplyEffekt(int32_t Effekt, std::unique_ptr<TGPBitmap> Bitmap, int32_t Staerke);
// The registry's kernel of that type; none for cftNone and unknown types.
const TGPConvolutionFilterBase* KernelOf(TConvolutionFilterType FilterType);
// The kernel applied, or the bitmap handed on without one.
std::unique_ptr<TGPBitmap> ApplyKernel(std::unique_ptr<TGPBitmap> Bitmap, const TGPConvolutionFilterBase* Filter);

// Clone for a class whose defaults constructor takes the picture alone, and reading, writing
// and copying of the values Self::Fields lists.
template <class Self, class Base = TBildFilterBasis> class TBildFilterClone : public Base
{
public:
    std::unique_ptr<TBildFilterBasis> Clone() const override
    {
        auto copy = std::make_unique<Self>(this->Parent());
        copy->Assign(*this);
        return copy;
    }
    void Read(TReader& Reader, int32_t FileVers) override
    {
        ReadFields(self(), Reader, FileVers);
        self().FieldsLoaded();
    }
    void Write(TWriter& Writer) const override
    {
        Base::Write(Writer);
        WriteFields(static_cast<const Self&>(*this), Writer);
    }
    void Assign(const TBildFilterBasis& Source) override
    {
        Base::Assign(Source);
        if (const auto* source = dynamic_cast<const Self*>(&Source)) {
            AssignFields(self(), *source);
            self().FieldsLoaded();
        }
    }
    // What follows from the fields, set again after reading or copying them; nothing here.
    void FieldsLoaded() {}

protected:
    using Base::Base;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// ------------------------------------------------------------------ strength filters

// One Integer strength in percent, handed with the effect number to the effect routine.
template <class Self, TBildFilterTyp Kind, int32_t DefaultStaerke, int32_t Effekt>
class TBF_StaerkeFilter : public TBildFilterClone<Self>
{
public:
    static constexpr int32_t EffektNr = Effekt;

    explicit TBF_StaerkeFilter(TImageInfos* Parent)
        : TBildFilterClone<Self>(Parent, Kind), FStaerke(DefaultStaerke)
    {}
    TBF_StaerkeFilter(TImageInfos* Parent, int32_t Staerke)
        : TBildFilterClone<Self>(Parent, Kind), FStaerke(Staerke)
    {}

    int32_t Staerke() const { return FStaerke; }
    void SetStaerke(int32_t Value) { FStaerke = Value; }

    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBF_StaerkeFilter::FStaerke);
    }

private:
    int32_t FStaerke;
};

class TBF_SepiaMono final : public TBF_StaerkeFilter<TBF_SepiaMono, bft_SepiaMono, 50, 1>
{
public:
    using TBF_StaerkeFilter::TBF_StaerkeFilter;
};
class TBF_SepiaColor final : public TBF_StaerkeFilter<TBF_SepiaColor, bft_SepiaColor, 50, 2>
{
public:
    using TBF_StaerkeFilter::TBF_StaerkeFilter;
};
class TBF_SplitBlur final : public TBF_StaerkeFilter<TBF_SplitBlur, bft_SplitBlur, 10, 4>
{
public:
    using TBF_StaerkeFilter::TBF_StaerkeFilter;
};
class TBF_NoiseMono final : public TBF_StaerkeFilter<TBF_NoiseMono, bft_NoiseMono, 50, 6>
{
public:
    using TBF_StaerkeFilter::TBF_StaerkeFilter;
};
class TBF_NoiseColor final : public TBF_StaerkeFilter<TBF_NoiseColor, bft_NoiseColor, 50, 7>
{
public:
    using TBF_StaerkeFilter::TBF_StaerkeFilter;
};
class TBF_Mosaik final : public TBF_StaerkeFilter<TBF_Mosaik, bft_Mosaik, 25, 8>
{
public:
    using TBF_StaerkeFilter::TBF_StaerkeFilter;
};
class TBF_Triangle final : public TBF_StaerkeFilter<TBF_Triangle, bft_Triangle, 50, 9>
{
public:
    using TBF_StaerkeFilter::TBF_StaerkeFilter;
};
class TBF_RippleTri final : public TBF_StaerkeFilter<TBF_RippleTri, bft_RippleTri, 50, 10>
{
public:
    using TBF_StaerkeFilter::TBF_StaerkeFilter;
};
class TBF_RippleTooth final : public TBF_StaerkeFilter<TBF_RippleTooth, bft_RippleTooth, 50, 11>
{
public:
    using TBF_StaerkeFilter::TBF_StaerkeFilter;
};
class TBF_RippleRandom final : public TBF_StaerkeFilter<TBF_RippleRandom, bft_RippleRandom, 50, 12>
{
public:
    using TBF_StaerkeFilter::TBF_StaerkeFilter;
};
class TBF_Posterize final : public TBF_StaerkeFilter<TBF_Posterize, bft_Posterize, 50, 13>
{
public:
    using TBF_StaerkeFilter::TBF_StaerkeFilter;
};
class TBF_Solarise final : public TBF_StaerkeFilter<TBF_Solarise, bft_Solarise, 50, 14>
{
public:
    using TBF_StaerkeFilter::TBF_StaerkeFilter;
};

// ------------------------------------------------------------------ kernel filters

// The chosen kernel type; cftNone selects the default mode where the class has one.
// The kernel itself is the registry's, looked up by the type and shared by copies.
template <class Self, TBildFilterTyp Kind, TConvolutionFilterType DefaultType>
class TBF_KernelFilter : public TBildFilterClone<Self>
{
public:
    explicit TBF_KernelFilter(TImageInfos* Parent)
        : TBildFilterClone<Self>(Parent, Kind), FFilter(KernelOf(DefaultType))
    {}

    TConvolutionFilterType FilterType() const { return FFilterType; }
    void SetFilterType(TConvolutionFilterType Value)
    {
        if (Value == FFilterType)
            return;
        FFilterType = Value;
        FFilter = KernelOf(Value);
    }
    const TGPConvolutionFilterBase* Filter() const { return FFilter; }
    // The kernel of the type read or copied.
    void FieldsLoaded() { FFilter = KernelOf(FFilterType); }

    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBF_KernelFilter::FFilterType, AsByte);
    }

private:
    TConvolutionFilterType FFilterType = DefaultType;
    const TGPConvolutionFilterBase* FFilter;
};

class TBF_Emboss final : public TBF_KernelFilter<TBF_Emboss, bft_Emboss, cftNone>
{
public:
    using TBF_KernelFilter::TBF_KernelFilter;
};
class TBF_EdgeDetection final
    : public TBF_KernelFilter<TBF_EdgeDetection, bft_EdgeDetection, cftEdgeDetection>
{
public:
    using TBF_KernelFilter::TBF_KernelFilter;
};
class TBF_Blur final : public TBF_KernelFilter<TBF_Blur, bft_Blur, cftBlur3x3>
{
public:
    using TBF_KernelFilter::TBF_KernelFilter;
};
class TBF_Motion final : public TBF_KernelFilter<TBF_Motion, bft_Motion, cftMotion>
{
public:
    using TBF_KernelFilter::TBF_KernelFilter;
};
class TBF_Sharpen final : public TBF_KernelFilter<TBF_Sharpen, bft_Sharpen, cftSharpen>
{
public:
    using TBF_KernelFilter::TBF_KernelFilter;
};

// Kernel type, then a strength for the default mode (cftNone).
class TBF_GaussianBlur final : public TBildFilterClone<TBF_GaussianBlur>
{
public:
    explicit TBF_GaussianBlur(TImageInfos* Parent);
    TBF_GaussianBlur(TImageInfos* Parent, int32_t Staerke);

    TConvolutionFilterType FilterType() const { return FFilterType; }
    void SetFilterType(TConvolutionFilterType Value);
    const TGPConvolutionFilterBase* Filter() const { return FFilter; }
    // The kernel of the type read or copied.
    void FieldsLoaded() { FFilter = KernelOf(FFilterType); }
    int32_t Staerke() const { return FStaerke; }
    void SetStaerke(int32_t Value) { FStaerke = Value; }

    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBF_GaussianBlur::FFilterType, AsByte);
        v(&TBF_GaussianBlur::FStaerke);
    }

private:
    TConvolutionFilterType FFilterType = cftNone;
    const TGPConvolutionFilterBase* FFilter = nullptr;
    int32_t FStaerke = 0;
};

// One fixed kernel; the record is the kind alone.
template <TBildFilterTyp Kind, TConvolutionFilterType FixedType>
class TBF_FixedKernelFilter : public TBildFilterBasis
{
public:
    static constexpr TConvolutionFilterType FilterType = FixedType;

    explicit TBF_FixedKernelFilter(TImageInfos* Parent) : TBildFilterBasis(Parent, Kind), FFilter(KernelOf(FixedType)) {}

    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

private:
    const TGPConvolutionFilterBase* FFilter;
};

class TBF_HighPass final : public TBF_FixedKernelFilter<bft_HighPass, cftHighPass3x3>
{
public:
    using TBF_FixedKernelFilter::TBF_FixedKernelFilter;
    std::unique_ptr<TBildFilterBasis> Clone() const override
    {
        return std::make_unique<TBF_HighPass>(Parent());
    }
};
class TBF_Soften final : public TBF_FixedKernelFilter<bft_Soften, cftSoften>
{
public:
    using TBF_FixedKernelFilter::TBF_FixedKernelFilter;
    std::unique_ptr<TBildFilterBasis> Clone() const override
    {
        return std::make_unique<TBF_Soften>(Parent());
    }
};

// ------------------------------------------------------------------ colour filters

class TBF_Helligkeit final : public TBildFilterClone<TBF_Helligkeit>
{
public:
    explicit TBF_Helligkeit(TImageInfos* Parent);

    int32_t Kontrast() const { return FKontrast; }
    void SetKontrast(int32_t Value) { FKontrast = Value; }
    int32_t Helligkeit() const { return FHelligkeit; }
    void SetHelligkeit(int32_t Value) { FHelligkeit = Value; }

    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBF_Helligkeit::FKontrast);
        v(&TBF_Helligkeit::FHelligkeit);
    }

private:
    int32_t FKontrast = 0;
    int32_t FHelligkeit = 0;
};

class TBF_Farben final : public TBildFilterClone<TBF_Farben>
{
public:
    explicit TBF_Farben(TImageInfos* Parent);

    bool Graustufen() const { return FGraustufen; }
    void SetGraustufen(bool Value) { FGraustufen = Value; }
    int32_t AnteilRot() const { return FAnteilRot; }
    void SetAnteilRot(int32_t Value) { FAnteilRot = Value; }
    int32_t AnteilGruen() const { return FAnteilGruen; }
    void SetAnteilGruen(int32_t Value) { FAnteilGruen = Value; }
    int32_t AnteilBlau() const { return FAnteilBlau; }
    void SetAnteilBlau(int32_t Value) { FAnteilBlau = Value; }
    int32_t Saettigung() const { return FSaettigung; }
    void SetSaettigung(int32_t Value) { FSaettigung = Value; }

    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBF_Farben::FGraustufen);
        v(&TBF_Farben::FAnteilRot);
        v(&TBF_Farben::FAnteilGruen);
        v(&TBF_Farben::FAnteilBlau);
        v(&TBF_Farben::FSaettigung);
    }

private:
    bool FGraustufen = false;
    int32_t FAnteilRot = 0;
    int32_t FAnteilGruen = 0;
    int32_t FAnteilBlau = 0;
    int32_t FSaettigung = 256;
};

// Clears the alpha of every pixel within TransSchwelle of the key colour in each of
// red, green and blue; the key is the bottom-left pixel's colour with TransAuto.
class TBF_Transparenz final : public TBildFilterClone<TBF_Transparenz>
{
public:
    explicit TBF_Transparenz(TImageInfos* Parent);

    bool TransAuto() const { return FTransAuto; }
    void SetTransAuto(bool Value) { FTransAuto = Value; }
    ARGB TransColor() const { return FTransColor; }
    void SetTransColor(ARGB Value) { FTransColor = Value; }
    int32_t TransSchwelle() const { return FTransSchwelle; }
    void SetTransSchwelle(int32_t Value) { FTransSchwelle = Value; }

    // The transparency block of a picture record of version 35 and below.
    void ReadBis35(TReader& Reader, int32_t FileVers);
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBF_Transparenz::FTransAuto);
        v(&TBF_Transparenz::FTransColor, AsColor);
        v(&TBF_Transparenz::FTransSchwelle);
    }

private:
    bool FTransAuto = true;
    ARGB FTransColor = 0xFFFFFFFF;
    int32_t FTransSchwelle = 4;
};

// No pixel stays more opaque than Deckungsgrad; 255 and more do nothing.
class TBF_Deckungsgrad final : public TBildFilterClone<TBF_Deckungsgrad>
{
public:
    explicit TBF_Deckungsgrad(TImageInfos* Parent);

    int32_t Deckungsgrad() const { return FDeckungsgrad; }
    void SetDeckungsgrad(int32_t Value) { FDeckungsgrad = Value; }

    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBF_Deckungsgrad::FDeckungsgrad);
    }

private:
    int32_t FDeckungsgrad = 255;
};

class TBF_Solarise3 final : public TBildFilterClone<TBF_Solarise3>
{
public:
    explicit TBF_Solarise3(TImageInfos* Parent);

    uint8_t Blue() const { return FBlue; }
    void SetBlue(uint8_t Value) { FBlue = Value; }
    uint8_t Green() const { return FGreen; }
    void SetGreen(uint8_t Value) { FGreen = Value; }
    uint8_t Red() const { return FRed; }
    void SetRed(uint8_t Value) { FRed = Value; }

    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBF_Solarise3::FBlue, AsByte);
        v(&TBF_Solarise3::FGreen, AsByte);
        v(&TBF_Solarise3::FRed, AsByte);
    }

private:
    uint8_t FBlue = 0;
    uint8_t FGreen = 0;
    uint8_t FRed = 0;
};

// No values; the record is the kind alone.
class TBF_Inverse final : public TBildFilterBasis
{
public:
    explicit TBF_Inverse(TImageInfos* Parent);

    std::unique_ptr<TBildFilterBasis> Clone() const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;
};

class TBF_ColorSubstitution final : public TBildFilterClone<TBF_ColorSubstitution>
{
public:
    explicit TBF_ColorSubstitution(TImageInfos* Parent);

    ARGB SourceColor() const { return FSourceColor; }
    void SetSourceColor(ARGB Value) { FSourceColor = Value; }
    ARGB NewColor() const { return FNewColor; }
    void SetNewColor(ARGB Value) { FNewColor = Value; }
    uint8_t Schwellwert() const { return FSchwellwert; }
    void SetSchwellwert(uint8_t Value) { FSchwellwert = Value; }

    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBF_ColorSubstitution::FSchwellwert, AsByte);
        v(&TBF_ColorSubstitution::FSourceColor, AsColor);
        v(&TBF_ColorSubstitution::FNewColor, AsColor);
    }

private:
    ARGB FSourceColor = 0xFFFFFFFF;
    ARGB FNewColor = 0xFFFFFFFF;
    uint8_t FSchwellwert = 25;
};

class TBF_SwapColors final : public TBildFilterClone<TBF_SwapColors>
{
public:
    explicit TBF_SwapColors(TImageInfos* Parent);

    TColorSwapType ColorSwap() const { return FColorSwap; }
    void SetColorSwap(TColorSwapType Value) { FColorSwap = Value; }
    bool InvertColors() const { return FInvertColors; }
    void SetInvertColors(bool Value) { FInvertColors = Value; }
    bool HalfColor() const { return FHalfColor; }
    void SetHalfColor(bool Value) { FHalfColor = Value; }

    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBF_SwapColors::FColorSwap, AsByte);
        v(&TBF_SwapColors::FInvertColors);
        v(&TBF_SwapColors::FHalfColor);
    }

private:
    TColorSwapType FColorSwap = cwtShiftRight;
    bool FInvertColors = false;
    bool FHalfColor = false;
};

class TBF_Bitonal final : public TBildFilterClone<TBF_Bitonal>
{
public:
    explicit TBF_Bitonal(TImageInfos* Parent);

    ARGB DarkColor() const { return FDarkColor; }
    void SetDarkColor(ARGB Value) { FDarkColor = Value; }
    ARGB LightColor() const { return FLightColor; }
    void SetLightColor(ARGB Value) { FLightColor = Value; }
    bool Grayscale() const { return FGrayscale; }
    void SetGrayscale(bool Value) { FGrayscale = Value; }
    uint8_t Schwellwert() const { return FSchwellwert; }
    void SetSchwellwert(uint8_t Value) { FSchwellwert = Value; }

    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBF_Bitonal::FDarkColor, AsColor);
        v(&TBF_Bitonal::FLightColor, AsColor);
        v(&TBF_Bitonal::FGrayscale);
        v(&TBF_Bitonal::FSchwellwert, AsByte);
    }

private:
    ARGB FDarkColor = 0xFF8B4513;
    ARGB FLightColor = 0xFFF5DEB3;
    bool FGrayscale = true;
    uint8_t FSchwellwert = 128;
};

// ------------------------------------------------------------------ neighbourhood and artistic filters

class TBF_Cartoon final : public TBildFilterClone<TBF_Cartoon>
{
public:
    explicit TBF_Cartoon(TImageInfos* Parent);

    uint8_t Schwellwert() const { return FSchwellwert; }
    void SetSchwellwert(uint8_t Value) { FSchwellwert = Value; }
    TSmoothingFilterType SmoothFilter() const { return FSmoothFilter; }
    void SetSmoothFilter(TSmoothingFilterType Value) { FSmoothFilter = Value; }

    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBF_Cartoon::FSchwellwert, AsByte);
        v(&TBF_Cartoon::FSmoothFilter, AsByte);
    }

private:
    uint8_t FSchwellwert = 80;
    TSmoothingFilterType FSmoothFilter = sftMean5x5;
};

class TBF_OilPainting final : public TBildFilterClone<TBF_OilPainting>
{
public:
    explicit TBF_OilPainting(TImageInfos* Parent);

    uint8_t Schwellwert() const { return FSchwellwert; }
    void SetSchwellwert(uint8_t Value) { FSchwellwert = Value; }
    uint8_t Intensitaet() const { return FIntensitaet; }
    void SetIntensitaet(uint8_t Value) { FIntensitaet = Value; }
    uint8_t FilterSize() const { return FFilterSize; }
    void SetFilterSize(uint8_t Value) { FFilterSize = Value; }
    bool Cartoon() const { return FCartoon; }
    void SetCartoon(bool Value) { FCartoon = Value; }

    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBF_OilPainting::FSchwellwert, AsByte);
        v(&TBF_OilPainting::FIntensitaet, AsByte);
        v(&TBF_OilPainting::FFilterSize, AsByte);
        v(&TBF_OilPainting::FCartoon);
    }

private:
    uint8_t FSchwellwert = 100;
    uint8_t FIntensitaet = 25;
    uint8_t FFilterSize = 3;
    bool FCartoon = false;
};

// The channels a neighbourhood filter works on: blue, green and red, each on by default.
template <class Self> class TBF_ChannelFilter : public TBildFilterClone<Self>
{
public:
    bool ApplyBlue() const { return FApplyBlue; }
    void SetApplyBlue(bool Value) { FApplyBlue = Value; }
    bool ApplyGreen() const { return FApplyGreen; }
    void SetApplyGreen(bool Value) { FApplyGreen = Value; }
    bool ApplyRed() const { return FApplyRed; }
    void SetApplyRed(bool Value) { FApplyRed = Value; }

protected:
    using TBildFilterClone<Self>::TBildFilterClone;

    bool FApplyBlue = true;
    bool FApplyGreen = true;
    bool FApplyRed = true;
};

class TBF_ColorAverage final : public TBF_ChannelFilter<TBF_ColorAverage>
{
public:
    explicit TBF_ColorAverage(TImageInfos* Parent);

    int32_t MatrixSize() const { return FMatrixSize; }
    void SetMatrixSize(int32_t Value) { FMatrixSize = Value; }
    TColorShiftType ShiftType() const { return FShiftType; }
    void SetShiftType(TColorShiftType Value) { FShiftType = Value; }

    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBF_ColorAverage::FMatrixSize);
        v(&TBF_ColorAverage::FApplyBlue);
        v(&TBF_ColorAverage::FApplyGreen);
        v(&TBF_ColorAverage::FApplyRed);
        v(&TBF_ColorAverage::FShiftType, AsByte);
    }

private:
    int32_t FMatrixSize = 3;
    TColorShiftType FShiftType = cstNone;
};

class TBF_Distortion final : public TBildFilterClone<TBF_Distortion>
{
public:
    explicit TBF_Distortion(TImageInfos* Parent);

    int32_t Faktor() const { return FFaktor; }
    void SetFaktor(int32_t Value) { FFaktor = Value; }

    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBF_Distortion::FFaktor);
    }

private:
    int32_t FFaktor = 5;
};

class TBF_DilateAndErode final : public TBF_ChannelFilter<TBF_DilateAndErode>
{
public:
    // Any other value leaves the picture as it is.
    enum TMorphology : uint8_t
    {
        Dilatation = 0,
        Erosion = 1,
        Open = 2,
        Closed = 3
    };

    explicit TBF_DilateAndErode(TImageInfos* Parent);

    int32_t MatrixSize() const { return FMatrixSize; }
    void SetMatrixSize(int32_t Value) { FMatrixSize = Value; }
    TMorphology Morphology() const { return FMorphology; }
    void SetMorphology(TMorphology Value) { FMorphology = Value; }

    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBF_DilateAndErode::FMatrixSize);
        v(&TBF_DilateAndErode::FApplyBlue);
        v(&TBF_DilateAndErode::FApplyGreen);
        v(&TBF_DilateAndErode::FApplyRed);
        v(&TBF_DilateAndErode::FMorphology, AsByte);
    }

private:
    int32_t FMatrixSize = 3;
    TMorphology FMorphology = Dilatation;
};

class TBF_StainedGlass final : public TBildFilterClone<TBF_StainedGlass>
{
public:
    explicit TBF_StainedGlass(TImageInfos* Parent);

    int32_t BlockSize() const { return FBlockSize; }
    void SetBlockSize(int32_t Value) { FBlockSize = Value; }
    double BlockFactor() const { return FBlockFactor; }
    void SetBlockFactor(double Value) { FBlockFactor = Value; }
    TDistanceFormulaType DistanceType() const { return FDistanceType; }
    void SetDistanceType(TDistanceFormulaType Value) { FDistanceType = Value; }
    bool HighlightEdges() const { return FHighlightEdges; }
    void SetHighlightEdges(bool Value) { FHighlightEdges = Value; }
    uint8_t EdgeThreshold() const { return FEdgeThreshold; }
    void SetEdgeThreshold(uint8_t Value) { FEdgeThreshold = Value; }
    ARGB EdgeColor() const { return FEdgeColor; }
    void SetEdgeColor(ARGB Value) { FEdgeColor = Value; }

    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBF_StainedGlass::FBlockSize);
        v(&TBF_StainedGlass::FBlockFactor, Finite(2.0));
        v(&TBF_StainedGlass::FDistanceType, AsByte);
        v(&TBF_StainedGlass::FHighlightEdges);
        v(&TBF_StainedGlass::FEdgeThreshold, AsByte);
        v(&TBF_StainedGlass::FEdgeColor, AsColor);
    }

private:
    int32_t FBlockSize = 40;
    double FBlockFactor = 2.0;
    TDistanceFormulaType FDistanceType = dftEuclidean;
    bool FHighlightEdges = false;
    uint8_t FEdgeThreshold = 5;
    ARGB FEdgeColor = 0xFF000000;
};

class TBF_FuzzyBlur final : public TBildFilterClone<TBF_FuzzyBlur>
{
public:
    explicit TBF_FuzzyBlur(TImageInfos* Parent);

    int32_t FilterSize() const { return FFilterSize; }
    void SetFilterSize(int32_t Value) { FFilterSize = Value; }
    double EdgeFactor1() const { return FEdgeFactor1; }
    void SetEdgeFactor1(double Value) { FEdgeFactor1 = Value; }
    double EdgeFactor2() const { return FEdgeFactor2; }
    void SetEdgeFactor2(double Value) { FEdgeFactor2 = Value; }

    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBF_FuzzyBlur::FFilterSize);
        v(&TBF_FuzzyBlur::FEdgeFactor1, Finite(0.5));
        v(&TBF_FuzzyBlur::FEdgeFactor2, Finite(2.0));
    }

private:
    int32_t FFilterSize = 3;
    double FEdgeFactor1 = 0.5;
    double FEdgeFactor2 = 2.0;
};

class TBF_AbstractColors final : public TBF_ChannelFilter<TBF_AbstractColors>
{
public:
    explicit TBF_AbstractColors(TImageInfos* Parent);

    int32_t FilterSize() const { return FFilterSize; }
    void SetFilterSize(int32_t Value) { FFilterSize = Value; }
    TColorShiftType ShiftType() const { return FShiftType; }
    void SetShiftType(TColorShiftType Value) { FShiftType = Value; }
    TEdgeTracingType EdgeType() const { return FEdgeType; }
    void SetEdgeType(TEdgeTracingType Value) { FEdgeType = Value; }
    uint8_t Schwellwert() const { return FSchwellwert; }
    void SetSchwellwert(uint8_t Value) { FSchwellwert = Value; }

    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap) override;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBF_AbstractColors::FFilterSize);
        v(&TBF_AbstractColors::FApplyBlue);
        v(&TBF_AbstractColors::FApplyGreen);
        v(&TBF_AbstractColors::FApplyRed);
        v(&TBF_AbstractColors::FShiftType, AsByte);
        v(&TBF_AbstractColors::FEdgeType, AsByte);
        v(&TBF_AbstractColors::FSchwellwert, AsByte);
    }

private:
    int32_t FFilterSize = 3;
    TColorShiftType FShiftType = cstNone;
    TEdgeTracingType FEdgeType = ettBlack;
    uint8_t FSchwellwert = 50;
};
