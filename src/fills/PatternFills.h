// The colouring of a generated pattern's elements: a gradient laid out on each element,
// a texture, a hatch, a list of colours used in turn or at random, or random colours of a
// brightness class; with the cursor through the colour list and a preview box.
#pragma once

#include "graphics/BlendFill.h"
#include "graphics/Colors.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

class TBlendInfo;
class TCanvas;
class TGPBrush;
class TGPGraphics;
class TGPGraphicsPath;
class TGPHatchInfo;
class TGPSolidBrush;
class TGPTexture;
class TReader;
class TWriter;

// Stored as the ordinal.
enum TPatternFillType : int32_t
{
    pftNone,
    pftBlending,
    pftTexture,
    pftHatched,
    pftMultiColor,
    pftRandomColors
};

class TPatternFill
{
public:
    // A gradient (bfVert, 0xFF0000FF to 0xFF00FFFF); colours 0xFFBA55D3 and 0xFFFFE4E1.
    TPatternFill();
    // Multi-colour with the one colour.
    explicit TPatternFill(ARGB Color);
    // That gradient; the two default colours.
    TPatternFill(TBlendFillType Fill, ARGB Color1, ARGB Color2);
    // A copy with its own brushes; cursors 0.
    TPatternFill(const TPatternFill& Source);
    explicit TPatternFill(TReader& Reader);
    ~TPatternFill();
    TPatternFill& operator=(const TPatternFill&) = delete;

    TPatternFillType FillType() const { return FFillType; }
    void SetFillType(TPatternFillType Value) { FFillType = Value; }
    TBlendInfo* BlendInfo() const { return FBlendInfo.get(); }
    // A reference into the texture library; null sets NoTexture.
    TGPTexture* Texture() const { return FTexture; }
    void SetTexture(TGPTexture* Value);
    TGPHatchInfo* HatchInfo() const { return FHatchInfo.get(); }
    bool RandomColors() const { return FRandomColors; }
    void SetRandomColors(bool Value) { FRandomColors = Value; }
    bool LineByLine() const { return FLineByLine; }
    void SetLineByLine(bool Value) { FLineByLine = Value; }
    bool Tilt() const { return FTilt; }
    void SetTilt(bool Value) { FTilt = Value; }
    TRandomColorRange ColorRange() const { return FColorRange; }
    void SetColorRange(TRandomColorRange Value) { FColorRange = Value; }
    bool GrayAllowed() const { return FGrayAllowed; }
    void SetGrayAllowed(bool Value) { FGrayAllowed = Value; }
    int32_t ColorIdx() const { return FColorIdx; }

    // ------------------------------------------------------------ colour list

    int32_t ColorCount() const;
    int32_t FillColorsCount() const;
    // 0x00FFFFFF outside the list.
    ARGB GetFillColors(int32_t Index) const;
    // An index outside the list does nothing.
    void SetFillColors(int32_t Index, ARGB Value);
    void AddColor(ARGB Color);
    // At 0 .. count; any other index does nothing.
    void InsertColor(int32_t Index, ARGB Color);
    // Both cursors become 0; an index outside the list does nothing.
    void DeleteColor(int32_t Index);
    // The colour at FromIndex ends up at ToIndex; an index outside the list does nothing.
    void MoveColor(int32_t FromIndex, int32_t ToIndex);

    // ------------------------------------------------------------ cursor

    // With RandomColors one of the list at random; else the one at ColorIdx, which then
    // moves on (wrapping) unless LineByLine is set. An empty list gives 0x00FFFFFF and a
    // brush that paints nothing.
    ARGB CurrentColor();
    const TGPBrush* CurrentBrush();
    void ResetColorIdx(int32_t StartIdx);
    void ResetLineIdx();
    void SameLineIdx();
    // Forward past the last colour gives 0, backward below 0 the last one.
    void NextLineIdx(int32_t Delta);
    // The colours of one cycle for multi-colour (at least 1), else 1.
    int32_t Repeats() const;

    // ------------------------------------------------------------ queries

    bool HasRandom() const;
    bool CanTilt() const;
    // Whether the elements hide what lies beneath.
    bool IsSolidFill() const;

    // ------------------------------------------------------------ painting

    // CanRotate: the element is drawn turned, so hatches follow it. FillBrush: a brush
    // chosen by the caller for multi-colour elements, or null for the current one.
    void Fill(TGPGraphics* Graphics, const TGPRectF& OutRect, bool CanRotate, const TGPBrush* FillBrush);
    // The gradient laid out on OutRect.
    void Fill(TGPGraphics* Graphics, const TGPRectF& OutRect, const TGPGraphicsPath* Path, bool CanRotate,
              const TGPBrush* FillBrush);
    // The gradient laid out on the bounds of the path's outline.
    void Fill(TGPGraphics* Graphics, const TGPGraphicsPath* Path, bool CanRotate, const TGPBrush* FillBrush);
    // A copy of Path moved by Pos.
    void Fill(TGPGraphics* Graphics, const TGPGraphicsPath* Path, const TGPPointF& Pos, bool CanRotate,
              const TGPBrush* FillBrush);
    // The preview of the editors, in pixels.
    void DrawInfoBox(TCanvas* Canvas, const TRect& OutRect);

    void Write(TWriter& Writer) const;

private:
    void FillRandom(TGPGraphics* Graphics, const TGPRectF* Rect, const TGPGraphicsPath* Path) const;

    TPatternFillType FFillType = pftBlending;
    std::unique_ptr<TBlendInfo> FBlendInfo;
    TGPTexture* FTexture;
    std::unique_ptr<TGPHatchInfo> FHatchInfo;
    TGPColors FFillColors;
    bool FRandomColors = false;
    bool FLineByLine = false;
    bool FTilt = false;
    TRandomColorRange FColorRange = rcrAll;
    bool FGrayAllowed = false;
    int32_t FColorIdx = 0;
    int32_t FLineIdx = 0;
    // One per colour, in the same order.
    std::vector<std::unique_ptr<TGPSolidBrush>> FFillBrushes;
};
