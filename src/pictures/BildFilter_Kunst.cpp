// The neighbourhood and artistic filters.
#include "pictures/BildFilterKinds.h"

#include "graphics/GPBmpStuff.h"
#include "pictures/BildFilter_Values.h"
#include "platform/gdiplus/GdiPlusImaging.h"

// ------------------------------------------------------------------ cartoon

TBF_Cartoon::TBF_Cartoon(TImageInfos* Parent) : TBildFilterClone(Parent, bft_Cartoon) {}

// ------------------------------------------------------------------ oil painting

TBF_OilPainting::TBF_OilPainting(TImageInfos* Parent) : TBildFilterClone(Parent, bft_OilPainting) {}

// ------------------------------------------------------------------ colour average

TBF_ColorAverage::TBF_ColorAverage(TImageInfos* Parent) : TBF_ChannelFilter(Parent, bft_ColorAverage) {}

// ------------------------------------------------------------------ distortion

TBF_Distortion::TBF_Distortion(TImageInfos* Parent) : TBildFilterClone(Parent, bft_Distortion) {}

// ------------------------------------------------------------------ dilation and erosion

TBF_DilateAndErode::TBF_DilateAndErode(TImageInfos* Parent) : TBF_ChannelFilter(Parent, bft_DilateAndErode) {}

// ------------------------------------------------------------------ stained glass

TBF_StainedGlass::TBF_StainedGlass(TImageInfos* Parent) : TBildFilterClone(Parent, bft_StainedGlass) {}

// ------------------------------------------------------------------ fuzzy blur

TBF_FuzzyBlur::TBF_FuzzyBlur(TImageInfos* Parent) : TBildFilterClone(Parent, bft_FuzzyBlur) {}

// ------------------------------------------------------------------ abstract colours

TBF_AbstractColors::TBF_AbstractColors(TImageInfos* Parent) : TBF_ChannelFilter(Parent, bft_AbstractColors) {}

// ------------------------------------------------------------------ the pixel work

std::unique_ptr<TGPBitmap> TBF_ColorAverage::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    // The bitmap is handed over to the helper and whatever comes back is the result, so Bitmap
    // must not be used after the move. The channel switches go in by position as blue, green, red.
    return ColorAverage(std::move(Bitmap), FMatrixSize, FApplyBlue, FApplyGreen, FApplyRed, FShiftType);
}

// Builds four morphology modes from a single primitive, which either dilates or erodes. The two
// combined modes run it twice, feeding the first result into the second pass.
std::unique_ptr<TGPBitmap> TBF_DilateAndErode::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    // The lambda fixes the window size and the channel switches, so both passes of a combined mode
    // use the same settings and only the erode flag differs. Capturing by reference is enough
    // because it is called only within this function.
    auto pass = [&](std::unique_ptr<TGPBitmap> b, bool erode) {
        return DilateOrErode(std::move(b), FMatrixSize, erode, FApplyBlue, FApplyGreen, FApplyRed);
    };
    switch (FMorphology) {
    case Dilatation: return pass(std::move(Bitmap), false);
    case Erosion: return pass(std::move(Bitmap), true);
    // The inner call runs first: opening erodes and then dilates, which removes small bright
    // specks while larger shapes roughly keep their size.
    case Open: return pass(pass(std::move(Bitmap), true), false);
    // Closing is the reverse order, dilating and then eroding, which fills small dark gaps.
    // Swapping the two flags would turn one mode into the other.
    case Closed: return pass(pass(std::move(Bitmap), false), true);
    }
    // Reached only when FMorphology matches none of the four modes. No case has moved the bitmap
    // by then, so it is returned unchanged.
    return Bitmap;
}

std::unique_ptr<TGPBitmap> TBF_FuzzyBlur::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    // The size and the two edge factors are passed on as stored, without a range check at this
    // level.
    return FuzzyBlur(std::move(Bitmap), FFilterSize, FEdgeFactor1, FEdgeFactor2);
}

std::unique_ptr<TGPBitmap> TBF_Cartoon::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    return Cartoon(std::move(Bitmap), FSchwellwert, FSmoothFilter);
}

std::unique_ptr<TGPBitmap> TBF_OilPainting::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    // FCartoon comes first and FSchwellwert last in the argument list; both are passed in either
    // case, so the choice between the plain and the cartoon look is left to OilPaint.
    return OilPaint(std::move(Bitmap), FCartoon, FIntensitaet, FFilterSize, FSchwellwert);
}

std::unique_ptr<TGPBitmap> TBF_Distortion::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    return Distort(std::move(Bitmap), FFaktor);
}

std::unique_ptr<TGPBitmap> TBF_StainedGlass::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    // The edge threshold and edge colour are passed even when FHighlightEdges is off, so no second
    // call form is needed for that case.
    return StainedGlass(std::move(Bitmap), FBlockSize, FBlockFactor, FDistanceType, FHighlightEdges, FEdgeThreshold,
                        FEdgeColor);
}

std::unique_ptr<TGPBitmap> TBF_AbstractColors::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    // Size and threshold come first, then the channel switches in the order blue, green, red, and
    // last the edge and shift types. The arguments are matched by position, so a new setting must
    // be added at the same place here and in the helper.
    return AbstractColors(std::move(Bitmap), FFilterSize, FSchwellwert, FApplyBlue, FApplyGreen, FApplyRed, FEdgeType,
                          FShiftType);
}
