#include "graphics/GPBmpStuff.h"

#include "foundation/Basics.h"
#include "foundation/StringList.h"
#include "graphics/Colors.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtGui/QRgb>

#include <algorithm>
#include <cmath>

namespace {

// Locks the whole bitmap as 32-bit ARGB for reading and writing; false when it cannot.
bool LockAll(TGPBitmap* Bitmap, TBitmapData& Data)
{
    if (!Bitmap)
        return false;
    const TGPRect all{0, 0, int32_t(Bitmap->GetWidth()), int32_t(Bitmap->GetHeight())};
    return Bitmap->LockBits(all, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppARGB, Data) == Ok;
}

uint8_t* ScanLine(const TBitmapData& Data, int32_t Row)
{
    return static_cast<uint8_t*>(Data.Scan0) + intptr_t(Row) * Data.Stride;
}

void SplitBlurPixels(const TBitmapData& Data, int32_t d)
{
    const int32_t w = int32_t(Data.Width);
    const int32_t h = int32_t(Data.Height);
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* upper = ScanLine(Data, y - d < 0 ? y : y - d);
        const uint8_t* lower = ScanLine(Data, y + d >= h ? y : y + d);
        uint8_t* row = ScanLine(Data, y);
        for (int32_t x = 0; x < w - d; ++x) {
            const int32_t left = 4 * (x - d < 0 ? x : x - d);
            const int32_t right = 4 * (x + d);
            for (int32_t c = 0; c < 4; ++c)
                row[4 * x + c] =
                    uint8_t((upper[left + c] + lower[left + c] + upper[right + c] + lower[right + c]) / 4);
        }
    }
}

} // namespace

void FillTransparentColor(TGPBitmap* Bitmap, ARGB Color)
{
    TBitmapData data;
    if (!LockAll(Bitmap, data))
        return;
    const uint8_t pixel[4] = {uint8_t(Color), uint8_t(Color >> 8), uint8_t(Color >> 16), 0};
    for (int32_t y = 0; y < int32_t(data.Height); ++y) {
        uint8_t* row = ScanLine(data, y);
        for (uint32_t x = 0; x < data.Width; ++x)
            for (int32_t c = 0; c < 4; ++c)
                row[4 * x + c] = pixel[c];
    }
    Bitmap->UnlockBits(data);
}

void GetColorRange(ARGB Color, int32_t Tolerance, ARGB& Low, ARGB& High)
{
    if (Tolerance <= 0) {
        Low = High = Color;
        return;
    }
    const int64_t t = Tolerance;
    Low = High = 0xFF000000u;
    for (int shift : {16, 8, 0}) {
        const int64_t c = (Color >> shift) & 0xFF;
        Low |= ARGB(std::max<int64_t>(c - t, 0)) << shift;
        High |= ARGB(std::min<int64_t>(c + t, 255)) << shift;
    }
}

void SetMaxAlpha(TGPBitmap* Bitmap, int32_t Value)
{
    const uint8_t cap = uint8_t(std::clamp(Value, 0, 255));
    // Premultiplied pixels in place: only those above the cap change, as through straight alpha.
    if (Bitmap && Bitmap->GetPixelFormat() == PixelFormat32bppPARGB) {
        TBitmapData data;
        const TGPRect all{0, 0, int32_t(Bitmap->GetWidth()), int32_t(Bitmap->GetHeight())};
        if (Bitmap->LockBits(all, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppPARGB, data) != Ok)
            return;
        for (int32_t y = 0; y < int32_t(data.Height); ++y) {
            auto* row = reinterpret_cast<QRgb*>(ScanLine(data, y));
            for (uint32_t x = 0; x < data.Width; ++x)
                if (qAlpha(row[x]) > cap) {
                    const QRgb straight = qUnpremultiply(row[x]);
                    row[x] = qPremultiply(qRgba(qRed(straight), qGreen(straight), qBlue(straight), cap));
                }
        }
        Bitmap->UnlockBits(data);
        return;
    }
    TBitmapData data;
    if (!LockAll(Bitmap, data))
        return;
    for (int32_t y = 0; y < int32_t(data.Height); ++y) {
        uint8_t* row = ScanLine(data, y);
        for (uint32_t x = 0; x < data.Width; ++x)
            row[4 * x + 3] = std::min(row[4 * x + 3], cap);
    }
    Bitmap->UnlockBits(data);
}

void GrayscaleMaxAlpha(TGPBitmap* Bitmap, uint8_t Value)
{
    TBitmapData data;
    if (!LockAll(Bitmap, data))
        return;
    for (int32_t y = 0; y < int32_t(data.Height); ++y) {
        uint8_t* row = ScanLine(data, y);
        for (uint32_t x = 0; x < data.Width; ++x) {
            uint8_t* p = row + 4 * x;
            const uint8_t g = uint8_t(std::nearbyint(0.3 * p[2] + 0.59 * p[1] + 0.11 * p[0]));
            p[0] = p[1] = p[2] = g;
            p[3] = std::min(p[3], Value);
        }
    }
    Bitmap->UnlockBits(data);
}

void SplitBlur(TGPBitmap* Bitmap, int32_t Distance)
{
    // A negative distance would read outside the rows.
    if (Distance <= 0)
        return;
    TBitmapData data;
    if (!LockAll(Bitmap, data))
        return;
    SplitBlurPixels(data, Distance);
    Bitmap->UnlockBits(data);
}

void SplitBlurSteps(TGPBitmap* Bitmap, int32_t Count)
{
    if (Count < 0)
        return;
    TBitmapData data;
    if (!LockAll(Bitmap, data))
        return;
    for (int32_t i = 0; i <= Count; ++i)
        SplitBlurPixels(data, 3);
    Bitmap->UnlockBits(data);
}

// ---------------------------------------------------------------- colour matrix

namespace {

TColorMatrix Identity()
{
    TColorMatrix m;
    for (int32_t i = 0; i < 5; ++i)
        m.M[i][i] = 1;
    return m;
}

TColorMatrix InitialContrast()
{
    TColorMatrix m = Identity();
    m.M[4][0] = m.M[4][1] = m.M[4][2] = 0.001f;
    return m;
}

// P x M, summed in double and stored per element as float.
TColorMatrix Multiply(const TColorMatrix& P, const TColorMatrix& M)
{
    TColorMatrix r;
    for (int32_t i = 0; i < 5; ++i)
        for (int32_t j = 0; j < 5; ++j) {
            double sum = 0;
            for (int32_t k = 0; k < 5; ++k)
                sum += double(P.M[i][k]) * double(M.M[k][j]);
            r.M[i][j] = float(sum);
        }
    return r;
}

} // namespace

TGPColorMatrix::TGPColorMatrix()
    : FMatrix(Identity()), FColorMatrix(Identity()), FContrastMatrix(InitialContrast()),
      FBrightnessMatrix(Identity()), FSaturationMatrix(Identity())
{
    for (int32_t j = 0; j < 3; ++j) {
        FGrayMatrix.M[0][j] = 0.3f;
        FGrayMatrix.M[1][j] = 0.59f;
        FGrayMatrix.M[2][j] = 0.11f;
    }
    FGrayMatrix.M[3][3] = 1;
    FGrayMatrix.M[4][4] = 1;
}

void TGPColorMatrix::GrayScale(bool Value)
{
    FUseGray = Value;
    Rebuild();
}

void TGPColorMatrix::Brightness(float Value)
{
    FUseBrightness = Value != 0;
    FBrightnessMatrix.M[4][0] = FBrightnessMatrix.M[4][1] = FBrightnessMatrix.M[4][2] = Value;
    Rebuild();
}

void TGPColorMatrix::Contrast(float Value)
{
    FUseContrast = Value != 1;
    FContrastMatrix.M[0][0] = FContrastMatrix.M[1][1] = FContrastMatrix.M[2][2] = Value;
    Rebuild();
}

void TGPColorMatrix::Saturation(float Value)
{
    const double s = Value;
    const double t = float(1 - s);
    const double weights[3] = {0.3086, 0.6094, 0.082};
    for (int32_t i = 0; i < 3; ++i)
        for (int32_t j = 0; j < 3; ++j)
            FSaturationMatrix.M[i][j] = float(weights[i] * t + (i == j ? s : 0));
    FUseSaturation = Value != 1;
    Rebuild();
}

void TGPColorMatrix::ResetColorMatrix()
{
    if (FUseColor)
        FColorMatrix = Identity();
}

void TGPColorMatrix::Coloring(ARGB Color)
{
    ResetColorMatrix();
    FUseColor = true;
    FColorMatrix.M[0][0] = float(GetRed(Color) / 100.0);
    FColorMatrix.M[1][1] = float(GetGreen(Color) / 100.0);
    FColorMatrix.M[2][2] = float(GetBlue(Color) / 100.0);
    Rebuild();
}

void TGPColorMatrix::Coloring(int32_t Hue, uint8_t Saturation, uint8_t Value)
{
    ResetColorMatrix();
    FUseColor = true;
    HSVToRGBF(Hue, Saturation, Value, FColorMatrix.M[0][0], FColorMatrix.M[1][1], FColorMatrix.M[2][2]);
    Rebuild();
}

void TGPColorMatrix::SetColors(float Red, float Green, float Blue)
{
    ResetColorMatrix();
    if (Red != 0 || Green != 0 || Blue != 0) {
        FUseColor = true;
        FColorMatrix.M[4][0] = Red;
        FColorMatrix.M[4][1] = Green;
        FColorMatrix.M[4][2] = Blue;
    }
    Rebuild();
}

void TGPColorMatrix::SetColor(ARGB Color)
{
    SetColors(float(GetRed(Color) / 255.0), float(GetGreen(Color) / 255.0), float(GetBlue(Color) / 255.0));
}

void TGPColorMatrix::SetColorRed(float Red)
{
    FUseColor = true;
    FColorMatrix.M[4][0] = Red;
    Rebuild();
}

void TGPColorMatrix::SetColorGreen(float Green)
{
    FUseColor = true;
    FColorMatrix.M[4][1] = Green;
    Rebuild();
}

void TGPColorMatrix::SetColorBlue(float Blue)
{
    FUseColor = true;
    FColorMatrix.M[4][2] = Blue;
    Rebuild();
}

void TGPColorMatrix::Reset()
{
    FMatrix = Identity();
    if (FUseColor)
        FColorMatrix = Identity();
    if (FUseBrightness)
        FBrightnessMatrix = Identity();
    if (FUseSaturation)
        FSaturationMatrix = Identity();
    if (FUseContrast)
        FContrastMatrix = InitialContrast();
    FUseGray = FUseColor = FUseContrast = FUseBrightness = FUseSaturation = false;
}

void TGPColorMatrix::Rebuild()
{
    TColorMatrix m = FUseGray ? FGrayMatrix : FColorMatrix;
    if (FUseContrast)
        m = Multiply(FContrastMatrix, m);
    if (FUseBrightness)
        m = Multiply(FBrightnessMatrix, m);
    if (FUseSaturation)
        m = Multiply(FSaturationMatrix, m);
    FMatrix = m;
}

void TGPColorMatrix::SetColorMatrix(TGPImageAttributes* ImageAttributes) const
{
    if (ImageAttributes)
        ImageAttributes->SetColorMatrix(FMatrix, ColorMatrixFlagsDefault, ColorAdjustTypeDefault);
}

std::unique_ptr<TGPBitmap> TGPColorMatrix::CreateBitmap(TGPBitmap* Bitmap, TPixelFormat PixelFormat) const
{
    if (!Bitmap)
        return nullptr;
    return CreateBitmap(Bitmap, TGPRect{0, 0, int32_t(Bitmap->GetWidth()), int32_t(Bitmap->GetHeight())},
                        PixelFormat);
}

std::unique_ptr<TGPBitmap> TGPColorMatrix::CreateBitmap(TGPBitmap* Bitmap, const TGPRect& SrcRect,
                                                        TPixelFormat PixelFormat) const
{
    if (!Bitmap)
        return nullptr;
    auto result = std::make_unique<TGPBitmap>(SrcRect.Width, SrcRect.Height, PixelFormat);
    TMyGraphics graphics(result.get());
    TGPImageAttributes attributes;
    SetColorMatrix(&attributes);
    graphics.DrawImage(Bitmap, TGPRect{0, 0, SrcRect.Width, SrcRect.Height}, SrcRect.X, SrcRect.Y,
                       SrcRect.Width, SrcRect.Height, UnitPixel, &attributes);
    return result;
}

std::unique_ptr<TGPBitmap> TGPColorMatrix::CreateBitmap(TGPBitmap* Bitmap, uint32_t DestWidth,
                                                        uint32_t DestHeight, TPixelFormat PixelFormat) const
{
    if (!Bitmap)
        return nullptr;
    auto result = std::make_unique<TGPBitmap>(int32_t(DestWidth), int32_t(DestHeight), PixelFormat);
    const uint32_t w = Bitmap->GetWidth();
    const uint32_t h = Bitmap->GetHeight();
    // A source without width has nothing to scale (and no modulus).
    if (w == 0 || h == 0)
        return result;
    const int32_t extra = DestWidth % w != 0 ? 1 : 0;
    TMyGraphics graphics(result.get());
    TGPImageAttributes attributes;
    SetColorMatrix(&attributes);
    graphics.DrawImage(Bitmap, TGPRect{0, 0, int32_t(DestWidth) + extra, int32_t(DestHeight) + extra}, 0, 0,
                       int32_t(w), int32_t(h), UnitPixel, &attributes);
    return result;
}

void TGPColorMatrix::Dump(TStrings* Strings) const
{
    if (!Strings)
        return;
    Strings->Clear();
    for (const auto& row : FMatrix.M)
        Strings->AddObject(
            Format("%.03f   %.03f   %.03f   %.03f   %.03f",
                   {double(row[0]), double(row[1]), double(row[2]), double(row[3]), double(row[4])}),
            nullptr);
}
