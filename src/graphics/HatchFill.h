// Hatch fills: a hatch style in a fore colour over a back colour, painted
// into rectangles and paths, optionally as a texture that turns with the
// drawing; the hatch values and the hatch record of old layout files.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

#include <memory>

class TCanvas;
class TGPGraphics;
class TGPGraphicsPath;
class TGPTextureBrush;
class TReader;
class TWriter;

// The style after the last hatch style: a solid fill in the fore colour.
constexpr THatchStyle HatchStyleSolid = HatchStyleTotal;

class TGPHatchInfo
{
public:
    // HatchStyleBackwardDiagonal, fore 0xFFBFBF00, back 0xFFF0E68C.
    TGPHatchInfo();
    TGPHatchInfo(THatchStyle Style, ARGB ForeColor, ARGB BackColor);
    TGPHatchInfo(const TGPHatchInfo& Source) = default;
    TGPHatchInfo& operator=(const TGPHatchInfo& Source) = default;

    void Copy(const TGPHatchInfo& Source);
    // Both colours fully opaque.
    bool IsSolidFill() const;

    // Integer style, fore and back colour as 64-bit integers.
    void ReadV13(TReader& Reader);
    // Files of versions 10 to 12: style, fore colour and alpha, back colour and alpha.
    void ReadV10(TReader& Reader);
    void Write(TWriter& Writer) const;

    THatchStyle HatchStyle() const { return FHatchStyle; }
    void SetHatchStyle(THatchStyle Value) { FHatchStyle = Value; }
    ARGB ForeColor() const { return FForeColor; }
    void SetForeColor(ARGB Value) { FForeColor = Value; }
    ARGB BackColor() const { return FBackColor; }
    void SetBackColor(ARGB Value) { FBackColor = Value; }

private:
    THatchStyle FHatchStyle;
    ARGB FForeColor;
    ARGB FBackColor;
};

// The hatch of files before version 13.
struct THatchInfo
{
    THatchStyle hiHatchStyle = HatchStyleBackwardDiagonal;
    TColor hiForeColor = 0;
    uint8_t hiForeAlpha = 255;
    TColor hiBackColor = 0;
    uint8_t hiBackAlpha = 255;
};
using PHatchInfo = THatchInfo*;

// Five integers in field order.
void ReadHatchInfo(TReader& Reader, THatchInfo& Info);

// A tiling texture brush of the style's 8 x 8 pixel tile, turned by a quarter
// turn when turn90 is set.
std::unique_ptr<TGPTextureBrush> MakeHatchTextureBrush(THatchStyle style, ARGB foreColor, ARGB backColor,
                                                       bool turn90);

// Fills rect on graphics: style 53 solid (the back colour when the fore colour
// is 0x00FFFFFF); else with rotatable a texture brush that follows the world
// transform, otherwise a hatch brush aligned to the device. A style outside
// 0 .. 53 paints nothing.
void FillHatchRect(TGPGraphics* graphics, const TGPRectF& rect, THatchStyle style, ARGB foreColor,
                   ARGB backColor, bool rotatable, bool turn90);
// As FillHatchRect, but style 53 always takes the fore colour.
void FillHatchPath(TGPGraphics* graphics, const TGPGraphicsPath* path, THatchStyle style, ARGB foreColor,
                   ARGB backColor, bool rotatable, bool turn90);
void FillHatchRectInfo(TGPGraphics* graphics, const TGPRectF& rect, const TGPHatchInfo* info, bool rotatable,
                       bool turn90);
void FillHatchPathInfo(TGPGraphics* graphics, const TGPGraphicsPath* path, const TGPHatchInfo* info,
                       bool rotatable, bool turn90);
// For owner-drawn controls: in pixels, never rotated or turned.
void FillHatchCanvas(TCanvas* canvas, const TRect& rect, THatchStyle style, ARGB foreColor, ARGB backColor);
