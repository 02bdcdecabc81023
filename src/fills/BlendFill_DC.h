// The gradient renderer for plain 24-bit bitmaps: whole-pixel primitives, no
// antialiasing, colours with red in the low byte.
#pragma once

#include "graphics/BlendFill.h"
#include "platform/win/Canvas.h"

// Paints the gradient of Style laid out on Rect (RgnRect's bounding box when Rect
// is empty), clipped to RgnRect, both in the painter's logical coordinates.
// Steps below 3 count as 3; StepDiv divides the ring width of the ring styles.
// clNoColor marks an absent colour: with one colour absent the other fades into
// what the device shows (which must then be an image), and nothing is drawn
// when the laid-out rectangle has more pixels than a working bitmap may; a style
// missing its colour, or a rectangle with a side beyond int32_t, paints nothing.
void FillBlendDC(HDC DC, const TRect& RgnRect, const TRect& Rect, TColor Color1, TColor Color2,
                 TBlendFillType Style, uint8_t Steps, uint8_t StepDiv);
