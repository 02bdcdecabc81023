// The neighbourhood and artistic filters.
#include "pictures/BildFilterKinds.h"

#include "graphics/GPBmpStuff.h"
#include "pictures/BildFilter_Values.h"
#include "platform/gdiplus/GdiPlusImaging.h"

// ------------------------------------------------------------------ cartoon

TBF_Cartoon::TBF_Cartoon(TImageInfos* Parent) : TBildFilterClone(Parent, bft_Cartoon) {}

TBF_Cartoon::TBF_Cartoon(TImageInfos* Parent, TReader& Reader, int32_t FileVers) : TBF_Cartoon(Parent)
{
    Read(Reader, FileVers);
}

void TBF_Cartoon::Read(TReader& Reader, int32_t)
{
    FSchwellwert = bildfilter::ReadByte(Reader);
    FSmoothFilter = bildfilter::ReadByte<TSmoothingFilterType>(Reader);
}

void TBF_Cartoon::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(int32_t(FSchwellwert));
    Writer.WriteInteger(int32_t(FSmoothFilter));
}

void TBF_Cartoon::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = bildfilter::SameClass<TBF_Cartoon>(Source)) {
        FSchwellwert = source->FSchwellwert;
        FSmoothFilter = source->FSmoothFilter;
    }
}

// ------------------------------------------------------------------ oil painting

TBF_OilPainting::TBF_OilPainting(TImageInfos* Parent) : TBildFilterClone(Parent, bft_OilPainting) {}

TBF_OilPainting::TBF_OilPainting(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
    : TBF_OilPainting(Parent)
{
    Read(Reader, FileVers);
}

void TBF_OilPainting::Read(TReader& Reader, int32_t)
{
    FSchwellwert = bildfilter::ReadByte(Reader);
    FIntensitaet = bildfilter::ReadByte(Reader);
    FFilterSize = bildfilter::ReadByte(Reader);
    FCartoon = Reader.ReadBoolean();
}

void TBF_OilPainting::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(int32_t(FSchwellwert));
    Writer.WriteInteger(int32_t(FIntensitaet));
    Writer.WriteInteger(int32_t(FFilterSize));
    Writer.WriteBoolean(FCartoon);
}

void TBF_OilPainting::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = bildfilter::SameClass<TBF_OilPainting>(Source)) {
        FSchwellwert = source->FSchwellwert;
        FIntensitaet = source->FIntensitaet;
        FFilterSize = source->FFilterSize;
        FCartoon = source->FCartoon;
    }
}

// ------------------------------------------------------------------ colour average

TBF_ColorAverage::TBF_ColorAverage(TImageInfos* Parent) : TBildFilterClone(Parent, bft_ColorAverage) {}

TBF_ColorAverage::TBF_ColorAverage(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
    : TBF_ColorAverage(Parent)
{
    Read(Reader, FileVers);
}

void TBF_ColorAverage::Read(TReader& Reader, int32_t)
{
    FMatrixSize = Reader.ReadInteger();
    FApplyBlue = Reader.ReadBoolean();
    FApplyGreen = Reader.ReadBoolean();
    FApplyRed = Reader.ReadBoolean();
    FShiftType = bildfilter::ReadByte<TColorShiftType>(Reader);
}

void TBF_ColorAverage::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(FMatrixSize);
    Writer.WriteBoolean(FApplyBlue);
    Writer.WriteBoolean(FApplyGreen);
    Writer.WriteBoolean(FApplyRed);
    Writer.WriteInteger(int32_t(FShiftType));
}

void TBF_ColorAverage::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = bildfilter::SameClass<TBF_ColorAverage>(Source)) {
        FMatrixSize = source->FMatrixSize;
        FApplyBlue = source->FApplyBlue;
        FApplyGreen = source->FApplyGreen;
        FApplyRed = source->FApplyRed;
        FShiftType = source->FShiftType;
    }
}

// ------------------------------------------------------------------ distortion

TBF_Distortion::TBF_Distortion(TImageInfos* Parent) : TBildFilterClone(Parent, bft_Distortion) {}

TBF_Distortion::TBF_Distortion(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
    : TBF_Distortion(Parent)
{
    Read(Reader, FileVers);
}

void TBF_Distortion::Read(TReader& Reader, int32_t)
{
    FFaktor = Reader.ReadInteger();
}

void TBF_Distortion::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(FFaktor);
}

void TBF_Distortion::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = bildfilter::SameClass<TBF_Distortion>(Source))
        FFaktor = source->FFaktor;
}

// ------------------------------------------------------------------ dilation and erosion

TBF_DilateAndErode::TBF_DilateAndErode(TImageInfos* Parent) : TBildFilterClone(Parent, bft_DilateAndErode) {}

TBF_DilateAndErode::TBF_DilateAndErode(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
    : TBF_DilateAndErode(Parent)
{
    Read(Reader, FileVers);
}

void TBF_DilateAndErode::Read(TReader& Reader, int32_t)
{
    FMatrixSize = Reader.ReadInteger();
    FApplyBlue = Reader.ReadBoolean();
    FApplyGreen = Reader.ReadBoolean();
    FApplyRed = Reader.ReadBoolean();
    FMorphology = bildfilter::ReadByte<TMorphology>(Reader);
}

void TBF_DilateAndErode::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(FMatrixSize);
    Writer.WriteBoolean(FApplyBlue);
    Writer.WriteBoolean(FApplyGreen);
    Writer.WriteBoolean(FApplyRed);
    Writer.WriteInteger(int32_t(FMorphology));
}

void TBF_DilateAndErode::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = bildfilter::SameClass<TBF_DilateAndErode>(Source)) {
        FMatrixSize = source->FMatrixSize;
        FApplyBlue = source->FApplyBlue;
        FApplyGreen = source->FApplyGreen;
        FApplyRed = source->FApplyRed;
        FMorphology = source->FMorphology;
    }
}

// ------------------------------------------------------------------ stained glass

TBF_StainedGlass::TBF_StainedGlass(TImageInfos* Parent) : TBildFilterClone(Parent, bft_StainedGlass) {}

TBF_StainedGlass::TBF_StainedGlass(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
    : TBF_StainedGlass(Parent)
{
    Read(Reader, FileVers);
}

void TBF_StainedGlass::Read(TReader& Reader, int32_t)
{
    FBlockSize = Reader.ReadInteger();
    FBlockFactor = bildfilter::ReadFinite(Reader, 2.0);
    FDistanceType = bildfilter::ReadByte<TDistanceFormulaType>(Reader);
    FHighlightEdges = Reader.ReadBoolean();
    FEdgeThreshold = bildfilter::ReadByte(Reader);
    FEdgeColor = bildfilter::ReadColor(Reader);
}

void TBF_StainedGlass::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(FBlockSize);
    Writer.WriteFloat(FBlockFactor);
    Writer.WriteInteger(int32_t(FDistanceType));
    Writer.WriteBoolean(FHighlightEdges);
    Writer.WriteInteger(int32_t(FEdgeThreshold));
    bildfilter::WriteColor(Writer, FEdgeColor);
}

void TBF_StainedGlass::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = bildfilter::SameClass<TBF_StainedGlass>(Source)) {
        FBlockSize = source->FBlockSize;
        FBlockFactor = source->FBlockFactor;
        FDistanceType = source->FDistanceType;
        FHighlightEdges = source->FHighlightEdges;
        FEdgeThreshold = source->FEdgeThreshold;
        FEdgeColor = source->FEdgeColor;
    }
}

// ------------------------------------------------------------------ fuzzy blur

TBF_FuzzyBlur::TBF_FuzzyBlur(TImageInfos* Parent) : TBildFilterClone(Parent, bft_FuzzyBlur) {}

TBF_FuzzyBlur::TBF_FuzzyBlur(TImageInfos* Parent, TReader& Reader, int32_t FileVers) : TBF_FuzzyBlur(Parent)
{
    Read(Reader, FileVers);
}

void TBF_FuzzyBlur::Read(TReader& Reader, int32_t)
{
    FFilterSize = Reader.ReadInteger();
    FEdgeFactor1 = bildfilter::ReadFinite(Reader, 0.5);
    FEdgeFactor2 = bildfilter::ReadFinite(Reader, 2.0);
}

void TBF_FuzzyBlur::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(FFilterSize);
    Writer.WriteFloat(FEdgeFactor1);
    Writer.WriteFloat(FEdgeFactor2);
}

void TBF_FuzzyBlur::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = bildfilter::SameClass<TBF_FuzzyBlur>(Source)) {
        FFilterSize = source->FFilterSize;
        FEdgeFactor1 = source->FEdgeFactor1;
        FEdgeFactor2 = source->FEdgeFactor2;
    }
}

// ------------------------------------------------------------------ abstract colours

TBF_AbstractColors::TBF_AbstractColors(TImageInfos* Parent) : TBildFilterClone(Parent, bft_AbstractColors) {}

TBF_AbstractColors::TBF_AbstractColors(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
    : TBF_AbstractColors(Parent)
{
    Read(Reader, FileVers);
}

void TBF_AbstractColors::Read(TReader& Reader, int32_t)
{
    FFilterSize = Reader.ReadInteger();
    FApplyBlue = Reader.ReadBoolean();
    FApplyGreen = Reader.ReadBoolean();
    FApplyRed = Reader.ReadBoolean();
    FShiftType = bildfilter::ReadByte<TColorShiftType>(Reader);
    FEdgeType = bildfilter::ReadByte<TEdgeTracingType>(Reader);
    FSchwellwert = bildfilter::ReadByte(Reader);
}

void TBF_AbstractColors::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(FFilterSize);
    Writer.WriteBoolean(FApplyBlue);
    Writer.WriteBoolean(FApplyGreen);
    Writer.WriteBoolean(FApplyRed);
    Writer.WriteInteger(int32_t(FShiftType));
    Writer.WriteInteger(int32_t(FEdgeType));
    Writer.WriteInteger(int32_t(FSchwellwert));
}

void TBF_AbstractColors::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = bildfilter::SameClass<TBF_AbstractColors>(Source)) {
        FFilterSize = source->FFilterSize;
        FApplyBlue = source->FApplyBlue;
        FApplyGreen = source->FApplyGreen;
        FApplyRed = source->FApplyRed;
        FShiftType = source->FShiftType;
        FEdgeType = source->FEdgeType;
        FSchwellwert = source->FSchwellwert;
    }
}

// ------------------------------------------------------------------ the pixel work

std::unique_ptr<TGPBitmap> TBF_ColorAverage::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    return ColorAverage(std::move(Bitmap), FMatrixSize, FApplyBlue, FApplyGreen, FApplyRed, FShiftType);
}

std::unique_ptr<TGPBitmap> TBF_DilateAndErode::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    auto pass = [&](std::unique_ptr<TGPBitmap> b, bool erode) {
        return DilateOrErode(std::move(b), FMatrixSize, erode, FApplyBlue, FApplyGreen, FApplyRed);
    };
    switch (FMorphology) {
    case Dilatation: return pass(std::move(Bitmap), false);
    case Erosion: return pass(std::move(Bitmap), true);
    case Open: return pass(pass(std::move(Bitmap), true), false);
    case Closed: return pass(pass(std::move(Bitmap), false), true);
    }
    return Bitmap;
}

std::unique_ptr<TGPBitmap> TBF_FuzzyBlur::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    return FuzzyBlur(std::move(Bitmap), FFilterSize, FEdgeFactor1, FEdgeFactor2);
}

std::unique_ptr<TGPBitmap> TBF_Cartoon::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    return Cartoon(std::move(Bitmap), FSchwellwert, FSmoothFilter);
}

std::unique_ptr<TGPBitmap> TBF_OilPainting::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    return OilPaint(std::move(Bitmap), FCartoon, FIntensitaet, FFilterSize, FSchwellwert);
}

std::unique_ptr<TGPBitmap> TBF_Distortion::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    return Distort(std::move(Bitmap), FFaktor);
}

std::unique_ptr<TGPBitmap> TBF_StainedGlass::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    return StainedGlass(std::move(Bitmap), FBlockSize, FBlockFactor, FDistanceType, FHighlightEdges, FEdgeThreshold,
                        FEdgeColor);
}

std::unique_ptr<TGPBitmap> TBF_AbstractColors::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    return AbstractColors(std::move(Bitmap), FFilterSize, FSchwellwert, FApplyBlue, FApplyGreen, FApplyRed, FEdgeType,
                          FShiftType);
}
