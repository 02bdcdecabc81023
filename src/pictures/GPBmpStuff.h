// Pixel routines on bitmaps locked as 32-bit ARGB (bytes blue, green, red, alpha).
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <cstdint>

class TGPBitmap;

// Every pixel becomes Color's red, green and blue with alpha 0.
void FillTransparentColor(TGPBitmap* Bitmap, ARGB Color);
// In place, top row first: each pixel of a row but its last Distance ones becomes the
// average of the four pixels Distance rows and columns away diagonally.
void SplitBlur(TGPBitmap* Bitmap, int32_t Distance);
// Count + 1 split blurs of distance 3; none for a negative Count.
void SplitBlurSteps(TGPBitmap* Bitmap, int32_t Count);
