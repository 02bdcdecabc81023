#include "pictures/GPBmpStuff.h"

#include "platform/gdiplus/GdiPlusImaging.h"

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
