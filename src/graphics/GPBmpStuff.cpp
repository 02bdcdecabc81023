/*
 * Point operations lock a bitmap, rewrite its pixels in place and unlock it; the colour matrix
 * class draws through GDI+ into new bitmaps instead. Most pixel routines hand a small lambda to
 * ForEachPixel or ForEachVisiblePixel, which own the lock and the walk over the rows, so that the
 * lambda sees four bytes in the order blue, green, red, alpha. The colour matrix setters each
 * change one partial matrix and its use flag, then call Rebuild to combine the parts into FMatrix.
 * The CreateBitmap overloads and Dump only read that combined matrix.
 */
#include "graphics/GPBmpStuff.h"

#include "foundation/Basics.h"
#include "foundation/StringList.h"
#include "graphics/Colors.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/WinTypes.h"

#include <QtGui/QRgb>

#include <algorithm>
#include <cmath>

namespace {

// Locks the whole bitmap as 32-bit ARGB for reading and writing; false when it cannot.
bool LockAll(TGPBitmap* Bitmap, TBitmapData& Data)
{
    // A null bitmap counts as one that cannot be locked, which lets callers pass their pointer on
    // unchecked. After true, the caller has to call UnlockBits, as only that ends the lock and
    // brings the changes back into a bitmap of another format.
    if (!Bitmap)
        return false;
    const TGPRect all{0, 0, int32_t(Bitmap->GetWidth()), int32_t(Bitmap->GetHeight())};
    return Bitmap->LockBits(all, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppARGB, Data) == Ok;
}

uint8_t* ScanLine(const TBitmapData& Data, int32_t Row)
{
    return GetScanLine(Data, Row);
}

// One split blur; false when no byte changed.
bool SplitBlurPixels(const TBitmapData& Data, int32_t d)
{
    const int32_t w = int32_t(Data.Width);
    const int32_t h = int32_t(Data.Height);
    bool changed = false;
    for (int32_t y = 0; y < h; ++y) {
        // Rows and columns that would fall outside are replaced by the pixel's own row or column.
        // Because the blur works in place, the upper row already holds blurred values while the
        // lower one is still unblurred.
        const uint8_t* upper = ScanLine(Data, y - d < 0 ? y : y - d);
        const uint8_t* lower = ScanLine(Data, y >= h - d ? y : y + d);
        uint8_t* row = ScanLine(Data, y);
        // Stopping at w - d keeps x + d inside the row, so the right side needs no edge test.
        for (int32_t x = 0; x < w - d; ++x) {
            const int32_t left = 4 * (x - d < 0 ? x : x - d);
            const int32_t right = 4 * (x + d);
            for (int32_t c = 0; c < 4; ++c) {
                // The sum of four bytes is at most 1020 and is formed as int, and the division
                // truncates: 10, 11, 11 and 11 give 43 / 4 = 10.
                const uint8_t v =
                    uint8_t((upper[left + c] + lower[left + c] + upper[right + c] + lower[right + c]) / 4);
                changed |= row[4 * x + c] != v;
                row[4 * x + c] = v;
            }
        }
    }
    return changed;
}

// Locks the bitmap and calls f(pixel) for every pixel, top row first.
template <class F> void ForEachPixel(TGPBitmap* Bitmap, F&& f)
{
    TBitmapData data;
    if (!LockAll(Bitmap, data))
        return;
    for (int32_t y = 0; y < int32_t(data.Height); ++y) {
        uint8_t* row = ScanLine(data, y);
        for (uint32_t x = 0; x < data.Width; ++x)
            f(row + 4 * x);
    }
    Bitmap->UnlockBits(data);
}

// As above, for the pixels that are not fully transparent.
template <class F> void ForEachVisiblePixel(TGPBitmap* Bitmap, F&& f)
{
    ForEachPixel(Bitmap, [&](uint8_t* p) {
        if (p[3] != 0)
            f(p);
    });
}

uint8_t GreyOf(const uint8_t* p)
{
    // The weights add up to 1, so white stays 255. Pure green gives 0.59 * 255 = 150.45, rounded
    // to 150.
    return uint8_t(std::nearbyint(0.3 * p[2] + 0.59 * p[1] + 0.11 * p[0]));
}

void SetBgr(uint8_t* p, ARGB Color)
{
    // The casts keep the low byte of each shifted value. Alpha in p[3] is not touched, so callers
    // decide on it themselves.
    p[0] = uint8_t(Color);
    p[1] = uint8_t(Color >> 8);
    p[2] = uint8_t(Color >> 16);
}

} // namespace

uint8_t* GetScanLine(const TBitmapData& Data, int32_t Row)
{
    // Row is widened before the multiplication, so that the byte offset is formed in pointer
    // width. Going through the stride also steps over any padding at the end of a row.
    return static_cast<uint8_t*>(Data.Scan0) + intptr_t(Row) * Data.Stride;
}

uint8_t ClampByte(int64_t Value)
{
    return uint8_t(std::clamp<int64_t>(Value, 0, 255));
}

void AdjustBrightnessContrast(TGPBitmap* Bitmap, int32_t Brightness, int32_t Contrast)
{
    // In 64 bits: contrast and brightness from a damaged file may be near the int limits.
    uint8_t table[256];
    for (int32_t i = 0; i < 256; ++i) {
        // The distance from 128 is scaled by Contrast / 256 and pushes dark values down and light
        // ones up. With Contrast 64, 28 moves by 100 * 64 / 256 = 25 to 3 and 228 moves to 253; a
        // negative contrast pulls both towards the middle. Brightness is added before the one
        // clamp at the end.
        const int64_t d = (int64_t(std::abs(128 - i)) * Contrast) / 256;
        table[i] = ClampByte(i < 127 ? i - d + int64_t(Brightness) : i + d + int64_t(Brightness));
    }
    ForEachPixel(Bitmap, [&](uint8_t* p) {
        p[0] = table[p[0]];
        p[1] = table[p[1]];
        p[2] = table[p[2]];
    });
}

void AdjustContrast(TGPBitmap* Bitmap, int32_t Contrast)
{
    AdjustBrightnessContrast(Bitmap, 0, Contrast);
}

void InvertColors(TGPBitmap* Bitmap)
{
    ForEachPixel(Bitmap, [](uint8_t* p) {
        p[0] = uint8_t(255 - p[0]);
        p[1] = uint8_t(255 - p[1]);
        p[2] = uint8_t(255 - p[2]);
    });
}

void ClearAlphaRect(TGPBitmap* Bitmap, const TRect& Rect)
{
    TBitmapData data;
    if (!LockAll(Bitmap, data))
        return;
    // Clipping comes before the loops because they write without a further check. A rectangle
    // wholly outside ends up with left > right or top > bottom and clears nothing. The 64-bit
    // minimum lets the unsigned width and height be reduced by 1 without wrapping.
    const int32_t left = std::max(Rect.Left, 0);
    const int32_t top = std::max(Rect.Top, 0);
    const int32_t right = std::min<int64_t>(Rect.Right, int64_t(data.Width) - 1);
    const int32_t bottom = std::min<int64_t>(Rect.Bottom, int64_t(data.Height) - 1);
    for (int32_t y = top; y <= bottom; ++y) {
        uint8_t* row = ScanLine(data, y);
        for (int32_t x = left; x <= right; ++x)
            row[4 * x + 3] = 0;
    }
    Bitmap->UnlockBits(data);
}

void Sepia(TGPBitmap* Bitmap, int32_t Depth, bool Mono)
{
    ForEachPixel(Bitmap, [&](uint8_t* p) {
        int64_t red = p[2];
        int64_t green = p[1];
        // The grey value is taken before any channel is written, since GreyOf reads all three.
        // Blue gets no lift, green gets Depth and red twice Depth: grey 100 with Depth 20 becomes
        // blue 100, green 120, red 140.
        if (Mono) {
            const uint8_t g = GreyOf(p);
            p[0] = g;
            red = green = g;
        }
        p[2] = ClampByte(std::min<int64_t>(255, red + 2 * int64_t(Depth)));
        p[1] = ClampByte(std::min<int64_t>(255, green + Depth));
    });
}

void AddColorNoise(TGPBitmap* Bitmap, int32_t Amount)
{
    const int32_t half = Amount / 2;
    ForEachPixel(Bitmap, [&](uint8_t* p) {
        // The channel order decides which draw lands on which channel, so changing it changes the
        // picture made from a given generator state. Half of Amount comes off each draw: with
        // Amount 20, a draw of 4 darkens the channel by 6.
        for (int32_t c : {2, 1, 0})
            p[c] = ClampByte(int64_t(p[c]) + Random(Amount) - half);
    });
}

void AddMonoNoise(TGPBitmap* Bitmap, int32_t Amount)
{
    const int32_t half = Amount / 2;
    ForEachPixel(Bitmap, [&](uint8_t* p) {
        // One shift for the whole pixel keeps the differences between its channels, except where a
        // channel is clamped.
        const int64_t n = int64_t(Random(Amount)) - half;
        for (int32_t c = 0; c < 3; ++c)
            p[c] = ClampByte(p[c] + n);
    });
}

void Bitonal(TGPBitmap* Bitmap, ARGB DarkColor, ARGB LightColor, int32_t Threshold, bool Grayscale)
{
    ForEachVisiblePixel(Bitmap, [&](uint8_t* p) {
        // The channel sum is compared with three times the threshold, which avoids a rounded
        // average: at Threshold 100 a sum of 300 is dark and 301 is light.
        const bool light = Grayscale ? Threshold < GreyOf(p) : 3 * int64_t(Threshold) < p[0] + p[1] + p[2];
        SetBgr(p, light ? LightColor : DarkColor);
    });
}

void ColorSubstitution(TGPBitmap* Bitmap, ARGB SourceColor, ARGB NewColor, uint8_t Tolerance)
{
    const int32_t source[3] = {int32_t(SourceColor & 0xFF), int32_t((SourceColor >> 8) & 0xFF),
                               int32_t((SourceColor >> 16) & 0xFF)};
    const int32_t target[3] = {int32_t(NewColor & 0xFF), int32_t((NewColor >> 8) & 0xFF),
                               int32_t((NewColor >> 16) & 0xFF)};
    ForEachVisiblePixel(Bitmap, [&](uint8_t* p) {
        // All three channels must match before one is written; the return leaves only this pixel.
        // Both bounds are exclusive: source 100 with Tolerance 10 matches 91 to 109, and Tolerance
        // 0 matches nothing.
        for (int32_t c = 0; c < 3; ++c)
            if (p[c] <= source[c] - Tolerance || p[c] >= source[c] + Tolerance)
                return;
        // The distance from the source colour is carried over with its sign reversed: source 100,
        // target 200 and a channel of 105 give 195.
        for (int32_t c = 0; c < 3; ++c)
            p[c] = ClampByte(target[c] + source[c] - p[c]);
    });
}

void Posterize(TGPBitmap* Bitmap, int32_t Step)
{
    // This also keeps the table below from dividing by zero.
    if (Step < 1)
        return;
    uint8_t table[256];
    // With Step 64, 100 / 64 = 1.56 rounds to 2 and gives 128, while 255 rounds to 4 and its 256
    // is clamped to 255. In the default rounding mode a tie goes to the even multiple, so 32
    // becomes 0 and 96 becomes 128.
    for (int32_t i = 0; i < 256; ++i)
        table[i] = ClampByte(int64_t(std::nearbyint(double(i) / Step)) * Step);
    ForEachPixel(Bitmap, [&](uint8_t* p) {
        p[0] = table[p[0]];
        p[1] = table[p[1]];
        p[2] = table[p[2]];
    });
}

void Solarize(TGPBitmap* Bitmap, int32_t Threshold)
{
    ForEachPixel(Bitmap, [&](uint8_t* p) {
        // The average is truncated and must exceed the threshold: at 100 a sum of 302 stays, 303
        // is inverted. The test is made once, before the channels change.
        if (Threshold < (p[0] + p[1] + p[2]) / 3)
            for (int32_t c = 0; c < 3; ++c)
                p[c] = uint8_t(255 - p[c]);
    });
}

void SolarizeChannels(TGPBitmap* Bitmap, uint8_t BlueThreshold, uint8_t GreenThreshold, uint8_t RedThreshold)
{
    const uint8_t thresholds[3] = {BlueThreshold, GreenThreshold, RedThreshold};
    ForEachVisiblePixel(Bitmap, [&](uint8_t* p) {
        // Unlike in Solarize, values below the threshold are inverted, each channel on its own. A
        // threshold of 0 leaves its channel alone.
        for (int32_t c = 0; c < 3; ++c)
            if (p[c] < thresholds[c])
                p[c] = uint8_t(255 - p[c]);
    });
}

void SwapColors(TGPBitmap* Bitmap, TColorSwapType SwapType, bool Invert, bool Half)
{
    if (SwapType > cwtSwapRedAndGreen)
        return;
    ForEachVisiblePixel(Bitmap, [&](uint8_t* p) {
        // Copies are needed because the cases below overwrite channels that later assignments
        // still have to read.
        uint8_t b = p[0], g = p[1], r = p[2];
        // Inverting before halving matters: 200 becomes 55 and then 27, whereas the other order
        // would give 155.
        if (Invert) {
            b = uint8_t(255 - b);
            g = uint8_t(255 - g);
            r = uint8_t(255 - r);
        }
        if (Half) {
            b /= 2;
            g /= 2;
            r /= 2;
        }
        switch (SwapType) {
        case cwtShiftRight: p[0] = g, p[1] = r, p[2] = b; break;
        case cwtShiftLeft: p[0] = r, p[1] = b, p[2] = g; break;
        case cwtSwapBlueAndRed: p[0] = r, p[1] = g, p[2] = b; break;
        case cwtSwapBlueAndGreen: p[0] = g, p[1] = b, p[2] = r; break;
        case cwtSwapRedAndGreen: p[0] = b, p[1] = r, p[2] = g; break;
        }
    });
}

void FillTransparentColor(TGPBitmap* Bitmap, ARGB Color)
{
    ForEachPixel(Bitmap, [Color](uint8_t* p) {
        SetBgr(p, Color);
        p[3] = 0;
    });
}

void GetColorRange(ARGB Color, int32_t Tolerance, ARGB& Low, ARGB& High)
{
    // This path keeps Color's own alpha; the band below is opaque at both ends.
    if (Tolerance <= 0) {
        Low = High = Color;
        return;
    }
    const int64_t t = Tolerance;
    Low = High = 0xFF000000u;
    // Each channel is clamped by itself, so none carries into its neighbour. For 0xFF10F080 and
    // Tolerance 32 the band runs from 0xFF00D060 to 0xFF30FFA0.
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
        // LockAll is not used here, as its straight ARGB format would convert every pixel there
        // and back and could round colours that are to stay.
        if (Bitmap->LockBits(all, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppPARGB, data) != Ok)
            return;
        for (int32_t y = 0; y < int32_t(data.Height); ++y) {
            auto* row = reinterpret_cast<QRgb*>(ScanLine(data, y));
            for (uint32_t x = 0; x < data.Width; ++x)
                if (qAlpha(row[x]) > cap) {
                    // Premultiplied colour bytes depend on alpha, so they have to be rescaled
                    // along with it. Lowering the alpha byte alone could leave colour bytes larger
                    // than alpha, which is not a valid premultiplied pixel.
                    const QRgb straight = qUnpremultiply(row[x]);
                    row[x] = qPremultiply(qRgba(qRed(straight), qGreen(straight), qBlue(straight), cap));
                }
        }
        Bitmap->UnlockBits(data);
        return;
    }
    ForEachPixel(Bitmap, [cap](uint8_t* p) { p[3] = std::min(p[3], cap); });
}

void GrayscaleMaxAlpha(TGPBitmap* Bitmap, uint8_t Value)
{
    ForEachPixel(Bitmap, [Value](uint8_t* p) {
        p[0] = p[1] = p[2] = GreyOf(p);
        p[3] = std::min(p[3], Value);
    });
}

void SplitBlur(TGPBitmap* Bitmap, int32_t Distance)
{
    // A negative distance would read outside the rows; from the width on nothing changes.
    if (!Bitmap || Distance <= 0 || uint32_t(Distance) >= Bitmap->GetWidth())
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
    // Once a step changes nothing, no later one does; a count from a damaged file is
    // held to ten times the frame's largest.
    constexpr int32_t kMaxCount = 300;
    // The <= makes Count 0 run one pass, and the cap allows at most 301. Each pass works on the
    // result of the one before under a single lock.
    for (int32_t i = 0; i <= std::min(Count, kMaxCount); ++i)
        if (!SplitBlurPixels(data, 3))
            break;
    Bitmap->UnlockBits(data);
}

// ---------------------------------------------------------------- colour matrix

namespace {

TColorMatrix Identity()
{
    TColorMatrix m;
    // Only the diagonal is written; the other elements rely on a TColorMatrix starting out as
    // zeros.
    for (int32_t i = 0; i < 5; ++i)
        m.M[i][i] = 1;
    return m;
}

TColorMatrix InitialContrast()
{
    TColorMatrix m = Identity();
    // Row 4 holds the amounts added to the channels, so contrast brings a small offset of 0.001 of
    // the full range with it.
    m.M[4][0] = m.M[4][1] = m.M[4][2] = 0.001f;
    return m;
}

// P x M, summed in double and stored per element as float.
TColorMatrix Multiply(const TColorMatrix& P, const TColorMatrix& M)
{
    // GDI+ multiplies a colour as a row vector from the left, so in the product P acts on the
    // pixel first and M second. Swapping the arguments changes the result.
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
    // Rows stand for input channels and columns for output channels. The same weights in all three
    // columns make red, green and blue come out equal.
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
    // Zero is the neutral value and clears the flag, which lets Rebuild skip the multiplication.
    // Value is a fraction of the full range: 0.1 adds about 25 of 255.
    FUseBrightness = Value != 0;
    FBrightnessMatrix.M[4][0] = FBrightnessMatrix.M[4][1] = FBrightnessMatrix.M[4][2] = Value;
    Rebuild();
}

void TGPColorMatrix::Contrast(float Value)
{
    // At the neutral value 1 the whole contrast matrix is skipped, including its small offsets in
    // row 4.
    FUseContrast = Value != 1;
    FContrastMatrix.M[0][0] = FContrastMatrix.M[1][1] = FContrastMatrix.M[2][2] = Value;
    Rebuild();
}

void TGPColorMatrix::Saturation(float Value)
{
    const double s = Value;
    const double t = float(1 - s);
    const double weights[3] = {0.3086, 0.6094, 0.082};
    // Each output channel mixes the pixel's luminance, weighted by 1 - Value, with its own value,
    // weighted by Value. For 0.5 the red column is 0.6543, 0.3047 and 0.041; as each column adds
    // up to 1, greys stay as they are.
    for (int32_t i = 0; i < 3; ++i)
        for (int32_t j = 0; j < 3; ++j)
            FSaturationMatrix.M[i][j] = float(weights[i] * t + (i == j ? s : 0));
    FUseSaturation = Value != 1;
    Rebuild();
}

void TGPColorMatrix::ResetColorMatrix()
{
    // A clear flag means the matrix is still the identity. The flag and FMatrix are left alone, so
    // callers set the flag and rebuild themselves.
    if (FUseColor)
        FColorMatrix = Identity();
}

void TGPColorMatrix::Coloring(ARGB Color)
{
    // The reset drops offsets left by SetColors, which would otherwise be added on top of the
    // scaling. A byte of 100 keeps its channel, 200 doubles it.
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
    // Three zeros need no entry, since after the reset the matrix is already the identity.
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
    // Bytes become fractions of the full range, 51 giving 0.2; the alpha of Color is ignored.
    SetColors(float(GetRed(Color) / 255.0), float(GetGreen(Color) / 255.0), float(GetBlue(Color) / 255.0));
}

void TGPColorMatrix::SetColorRed(float Red)
{
    // No reset here, nor in the green and blue setters: single offsets add up across calls, and a
    // scaling set by Coloring stays in effect.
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
    // This is what Rebuild would give with all flags off. A partial matrix whose flag is clear
    // already holds its starting value, so only the used ones are restored.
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
    // Grey takes the place of the colour matrix, whose values are kept and return once grey is
    // switched off. Each later factor goes in front, so a pixel passes through saturation,
    // brightness, contrast and then grey or colour.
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
    // The result has the size of SrcRect, so the section is drawn unscaled with its top left
    // corner at 0, 0.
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
    // When the target width is no multiple of the source width, the picture is drawn one pixel
    // larger in both directions and the surplus falls outside the result. From width 10 to 25, 25
    // % 10 = 5, so it is drawn 26 wide.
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
    // The fifth line shows the offsets added to the channels, the first four the weights of red,
    // green, blue and alpha.
    for (const auto& row : FMatrix.M)
        Strings->AddObject(
            Format("%.03f   %.03f   %.03f   %.03f   %.03f",
                   {double(row[0]), double(row[1]), double(row[2]), double(row[3]), double(row[4])}),
            nullptr);
}
