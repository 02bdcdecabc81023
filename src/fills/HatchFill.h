// Hatch fills: a hatch style in a fore colour over a back colour, painted
// into rectangles, optionally as a texture that turns with the drawing.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <memory>

class TGPGraphics;
class TGPTextureBrush;

// The style after the last hatch style: a solid fill in the fore colour.
constexpr THatchStyle HatchStyleSolid = HatchStyleTotal;

// A tiling texture brush of the style's 8 x 8 pixel tile, turned by a quarter
// turn when turn90 is set.
std::unique_ptr<TGPTextureBrush> MakeHatchTextureBrush(THatchStyle style, ARGB foreColor, ARGB backColor,
                                                       bool turn90);

// Fills rect on graphics: style 53 solid (the back colour when the fore colour
// is 0x00FFFFFF); else with rotatable a texture brush that follows the world
// transform, otherwise a hatch brush aligned to the device.
void FillHatchRect(TGPGraphics* graphics, const TGPRectF& rect, THatchStyle style, ARGB foreColor,
                   ARGB backColor, bool rotatable, bool turn90);
