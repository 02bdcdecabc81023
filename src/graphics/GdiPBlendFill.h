// Two-colour gradients and their renderer, the colour segments of
// multi-coloured frame edges and the hue spectrum.
#pragma once

#include "foundation/RecordFields.h"
#include "graphics/BlendFill.h"
#include "platform/gdiplus/GdiPlusBase.h"

#include <cstdint>

class TGPBitmap;
class TGPGraphics;
class TGPGraphicsPath;
class TReader;
class TWriter;

class TBlendInfo
{
public:
    // bfVert from 0xFF0000FF to 0xFF00FFFF.
    TBlendInfo();
    TBlendInfo(TBlendFillType Fill, ARGB Color1, ARGB Color2);
    TBlendInfo(const TBlendInfo& Source) = default;
    TBlendInfo& operator=(const TBlendInfo& Source) = default;

    void Copy(const TBlendInfo& Source);
    void Copy(const TColorInfo& Source);
    // Both colours fully opaque.
    bool IsSolidFill() const;

    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;
    void ReadV2(TReader& Reader);
    void ReadV3(TReader& Reader);
    void ReadV10(TReader& Reader);

    template <class V> static void Fields(V& v)
    {
        v(&TBlendInfo::FColor1);
        v(&TBlendInfo::FColor2);
        v(&TBlendInfo::FFill, AsInteger);
    }

    ARGB Color1() const { return FColor1; }
    void SetColor1(ARGB Value) { FColor1 = Value; }
    ARGB Color2() const { return FColor2; }
    void SetColor2(ARGB Value) { FColor2 = Value; }
    TBlendFillType Fill() const { return FFill; }
    void SetFill(TBlendFillType Value) { FFill = Value; }

private:
    ARGB FColor1;
    ARGB FColor2;
    TBlendFillType FFill;
};

// Paints the gradient into Rect; callers without focus pass false, 0.75, 0.75.
// The graphics' state is left as it was.
void FillRectBlend(TGPGraphics* Graphics, const TGPRectF& Rect, ARGB Color1, ARGB Color2,
                   TBlendFillType Style, bool UseFocus = false, float FocusX = 0.75f, float FocusY = 0.75f);
// The gradient laid out on Rect, painted into Path.
void FillPathBlend(TGPGraphics* Graphics, const TGPGraphicsPath* Path, const TGPRectF& Rect,
                   const TBlendInfo* BlendInfo);
void FillRectBlendInfo(TGPGraphics* Graphics, const TGPRectF& Rect, const TBlendInfo* BlendInfo);
// The gradient on Rect, clipped to Path, resp. to ClipRect.
void FillPathBlendColorInfo(TGPGraphics* Graphics, const TGPGraphicsPath* Path, const TGPRectF& Rect,
                            const TColorInfo& ColorInfo);
void FillRectBlendColorInfo(TGPGraphics* Graphics, const TGPRectF& ClipRect, const TGPRectF& Rect,
                            const TColorInfo& ColorInfo);

// Colour segments along the edges of Rect, clockwise round a frame. Each
// segment runs from Colors[Index] to the next colour; Index advances by one per
// segment and wraps. Count segments of SegLength (corrected to the edge length
// divided by Count when they do not add up); Count 0 paints nothing.
void FillColorSegmentsLeftToRight(TGPGraphics* Graphics, const TGPRectF& Rect, const TGPColors& Colors,
                                  int32_t& Index, int32_t Count, float SegLength);
void FillColorSegmentsLeftToRightBitmap(TGPBitmap* Bitmap, const TGPRectF& Rect, const TGPColors& Colors,
                                        int32_t& Index, int32_t Count, float SegLength);
void FillColorSegmentsTopToBottomBitmap(TGPBitmap* Bitmap, const TGPRectF& Rect, const TGPColors& Colors,
                                        int32_t& Index, int32_t Count, float SegLength);
void FillColorSegmentsRightToLeftBitmap(TGPBitmap* Bitmap, const TGPRectF& Rect, const TGPColors& Colors,
                                        int32_t& Index, int32_t Count, float SegLength);
void FillColorSegmentsBottomToTopBitmap(TGPBitmap* Bitmap, const TGPRectF& Rect, const TGPColors& Colors,
                                        int32_t& Index, int32_t Count, float SegLength);

// The hues 0 to 360 degrees at full saturation and value, left to right.
void FillHueSpectrum(TGPGraphics* Graphics, const TGPRectF& Rect);
