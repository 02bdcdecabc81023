// Pixel routines on bitmaps locked as 32-bit ARGB (bytes blue, green, red, alpha)
// and the colour matrix.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <cstdint>
#include <memory>

class TGPBitmap;
class TGPImageAttributes;
class TStrings;

// Every pixel becomes Color's red, green and blue with alpha 0.
void FillTransparentColor(TGPBitmap* Bitmap, ARGB Color);
// The band of colours within Tolerance of Color in each of red, green and blue, both ends
// opaque; for a Tolerance of 0 or less both ends are Color itself.
void GetColorRange(ARGB Color, int32_t Tolerance, ARGB& Low, ARGB& High);
// No pixel stays more opaque than Value (0..255); colours stay.
void SetMaxAlpha(TGPBitmap* Bitmap, int32_t Value);
// Every pixel becomes its grey value (0.3 red + 0.59 green + 0.11 blue) with its alpha capped at Value.
void GrayscaleMaxAlpha(TGPBitmap* Bitmap, uint8_t Value);
// In place, top row first: each pixel of a row but its last Distance ones becomes the
// average of the four pixels Distance rows and columns away diagonally.
void SplitBlur(TGPBitmap* Bitmap, int32_t Distance);
// Count + 1 split blurs of distance 3; none for a negative Count.
void SplitBlurSteps(TGPBitmap* Bitmap, int32_t Count);

// Combines grey, colour, contrast, brightness and saturation into one colour
// matrix and draws bitmaps through it.
class TGPColorMatrix
{
public:
    TGPColorMatrix();

    void GrayScale(bool Value);
    void Brightness(float Value);
    void Contrast(float Value);
    void Saturation(float Value);
    // Scales the channels by the colour's bytes / 100.
    void Coloring(ARGB Color);
    // Scales the channels by the colour of Hue (degrees), Saturation and Value (percent).
    void Coloring(int32_t Hue, uint8_t Saturation, uint8_t Value);
    // Adds the three values to the channels.
    void SetColors(float Red, float Green, float Blue);
    void SetColor(ARGB Color);
    void SetColorRed(float Red);
    void SetColorGreen(float Green);
    void SetColorBlue(float Blue);
    // The identity, without a rebuild; the grey matrix stays.
    void Reset();
    void SetColorMatrix(TGPImageAttributes* ImageAttributes) const;
    // New bitmaps owned by the caller; the source stays as it is.
    std::unique_ptr<TGPBitmap> CreateBitmap(TGPBitmap* Bitmap, TPixelFormat PixelFormat) const;
    std::unique_ptr<TGPBitmap> CreateBitmap(TGPBitmap* Bitmap, const TGPRect& SrcRect,
                                            TPixelFormat PixelFormat) const;
    // All of Bitmap scaled into DestWidth x DestHeight.
    std::unique_ptr<TGPBitmap> CreateBitmap(TGPBitmap* Bitmap, uint32_t DestWidth, uint32_t DestHeight,
                                            TPixelFormat PixelFormat) const;
    // Five lines, one per row of the combined matrix.
    void Dump(TStrings* Strings) const;

    const TColorMatrix& Matrix() const { return FMatrix; }

private:
    void Rebuild();
    void ResetColorMatrix();

    TColorMatrix FMatrix;
    TColorMatrix FGrayMatrix;
    TColorMatrix FColorMatrix;
    TColorMatrix FContrastMatrix;
    TColorMatrix FBrightnessMatrix;
    TColorMatrix FSaturationMatrix;
    bool FUseGray = false;
    bool FUseColor = false;
    bool FUseContrast = false;
    bool FUseBrightness = false;
    bool FUseSaturation = false;
};
