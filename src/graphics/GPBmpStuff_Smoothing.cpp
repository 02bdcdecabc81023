// Smoothing, window averages, rank filters and morphology.
#include "graphics/GPBmpStuff.h"

#include "graphics/GPBmpStuffBuffer.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gpbmp {

// Copies the picture into a buffer without gaps between rows. The copy goes row by row because the
// rows of locked data may be padded or run in another order. On failure Out is left as it was.
bool ReadBuffer(TGPBitmap* Bitmap, TBuffer& Out)
{
    if (!Bitmap || Bitmap->GetWidth() == 0 || Bitmap->GetHeight() == 0)
        return false;
    TBitmapData data;
    if (Bitmap->LockBits(TGPRect{0, 0, int32_t(Bitmap->GetWidth()), int32_t(Bitmap->GetHeight())},
                         ImageLockModeRead, PixelFormat32bppARGB, data) != Ok)
        return false;
    Out.W = int32_t(data.Width);
    Out.H = int32_t(data.Height);
    Out.P.resize(size_t(Out.W) * size_t(Out.H));
    for (int32_t y = 0; y < Out.H; ++y)
        std::copy_n(reinterpret_cast<const uint32_t*>(GetScanLine(data, y)), Out.W, &Out.At(0, y));
    Bitmap->UnlockBits(data);
    return true;
}

std::unique_ptr<TGPBitmap> NewBitmap(int32_t W, int32_t H)
{
    return std::make_unique<TGPBitmap>(W, H, PixelFormat32bppARGB);
}

// If the lock fails, the caller still gets a bitmap of the right size, only without the pixels,
// and not null.
std::unique_ptr<TGPBitmap> WriteBuffer(const TBuffer& Pixels)
{
    auto result = NewBitmap(Pixels.W, Pixels.H);
    TBitmapData data;
    if (result->LockBits(TGPRect{0, 0, Pixels.W, Pixels.H}, ImageLockModeWrite, PixelFormat32bppARGB, data) !=
        Ok)
        return result;
    for (int32_t y = 0; y < Pixels.H; ++y)
        std::copy_n(Pixels.Row(y), Pixels.W, reinterpret_cast<uint32_t*>(GetScanLine(data, y)));
    result->UnlockBits(data);
    return result;
}

} // namespace gpbmp

namespace gpbmp_smoothing {

using namespace gpbmp;

bool Read(TGPBitmap* Bitmap, TBuffer& Out)
{
    return ReadBuffer(Bitmap, Out);
}

std::unique_ptr<TGPBitmap> Write(const TBuffer& Pixels)
{
    return WriteBuffer(Pixels);
}

// A window of Size fits the picture; for the window operations also at least 1.
bool WindowFits(const TGPBitmap* Bitmap, int32_t Size)
{
    return Bitmap && Size >= 1 && uint32_t(Size) <= Bitmap->GetWidth() && uint32_t(Size) <= Bitmap->GetHeight();
}

// Calls f(x, y) for every inner pixel of a window radius r.
template <class F> void ForInner(const TBuffer& Src, int32_t r, F&& f)
{
    for (int32_t y = r; y < Src.H - r; ++y)
        for (int32_t x = r; x < Src.W - r; ++x)
            f(x, y);
}

// Column sums of Size rows, rows clamped, for each channel of every column.
// Sums[c][x] over rows y - h .. y + h; moved down one row at a time.
struct TColumnSums
{
    // Held by reference, so the buffer must outlive this object and stay unchanged: Next subtracts
    // the same values that were added earlier.
    const TBuffer& Src;
    int32_t h;
    std::array<std::vector<int64_t>, 3> Sums;

    TColumnSums(const TBuffer& S, int32_t Half) : Src(S), h(Half)
    {
        for (auto& s : Sums)
            s.assign(size_t(S.W), 0);
        // Clamping counts the outer rows several times. With h = 2 the window of row 0 is rows 0,
        // 0, 0, 1, 2; Next(0) takes one row 0 away and adds row 3, which gives 0, 0, 1, 2, 3.
        for (int32_t dy = -h; dy <= h; ++dy)
            AddRow(std::clamp(dy, 0, S.H - 1), 1);
    }
    void AddRow(int32_t Y, int32_t Sign)
    {
        for (int32_t x = 0; x < Src.W; ++x) {
            const uint32_t p = Src.At(x, Y);
            for (int32_t c = 0; c < 3; ++c)
                Sums[size_t(c)][size_t(x)] += Sign * int64_t(Channel(p, c));
        }
    }
    // From the window of row Y to that of row Y + 1.
    void Next(int32_t Y)
    {
        AddRow(std::clamp(Y - h, 0, Src.H - 1), -1);
        AddRow(std::clamp(Y + h + 1, 0, Src.H - 1), 1);
    }
};

} // namespace gpbmp_smoothing

// Takes over the bitmap and hands on whatever the chosen filter returns; a type not listed gives
// the same bitmap back. Each scale belongs to the kernel of its own case, so the two have to be
// changed together.
std::unique_ptr<TGPBitmap> SmoothingFilter(std::unique_ptr<TGPBitmap> Bitmap, TSmoothingFilterType FilterType)
{
    using namespace gpbmp_smoothing;
    switch (FilterType) {
    case sftGaussian3x3: return Convolution(std::move(Bitmap), KernelTable(FilterType), 1.0f / 16, 0);
    case sftGaussian5x5: return Convolution(std::move(Bitmap), KernelTable(FilterType), 1.0f / 159, 0);
    case sftGaussian7x7: return Convolution(std::move(Bitmap), KernelTable(FilterType), 1.0f / 136, 0);
    case sftMedian3x3: return MedianFilter(std::move(Bitmap), 3);
    case sftMedian5x5: return MedianFilter(std::move(Bitmap), 5);
    case sftMedian7x7: return MedianFilter(std::move(Bitmap), 7);
    case sftMedian9x9: return MedianFilter(std::move(Bitmap), 9);
    case sftMean3x3: return Convolution(std::move(Bitmap), KernelTable(FilterType), 1.0f / 9, 0);
    case sftMean5x5: return Convolution(std::move(Bitmap), KernelTable(FilterType), 1.0f / 25, 0);
    case sftLowPass3x3: return Convolution(std::move(Bitmap), KernelTable(FilterType), 1.0f / 16, 0);
    case sftLowPass5x5: return Convolution(std::move(Bitmap), KernelTable(FilterType), 1.0f / 60, 0);
    case sftSharpen3x3: return Convolution(std::move(Bitmap), KernelTable(FilterType), 1.0f / 8, 0);
    default: return Bitmap;
    }
}

// Takes the middle of whole packed pixels, not of each channel, so the result is always a pixel
// that occurs in the window and no colour is mixed. If the window does not fit or reading fails,
// the bitmap comes back unchanged.
std::unique_ptr<TGPBitmap> MedianFilter(std::unique_ptr<TGPBitmap> Bitmap, int32_t Size)
{
    using namespace gpbmp_smoothing;
    TBuffer src;
    if (!WindowFits(Bitmap.get(), Size) || !Read(Bitmap.get(), src))
        return Bitmap;
    const int32_t r = (Size - 1) / 2;
    // The side is always odd, so there is one exact middle: size 4 gives radius 1 and side 3, nine
    // values with the fifth in order as the median.
    const int32_t side = 2 * r + 1;
    TBuffer out(src.W, src.H);
    std::vector<int32_t> window(size_t(side) * size_t(side));
    const auto middle = window.begin() + ptrdiff_t(window.size() / 2);
    ForInner(src, r, [&](int32_t x, int32_t y) {
        size_t k = 0;
        // As signed numbers, pixels with alpha 128 or more are negative and sort before the more
        // transparent ones. Within equal alpha the order goes by red, then green, then blue.
        for (int32_t i = -r; i <= r; ++i)
            for (int32_t j = -r; j <= r; ++j)
                window[k++] = int32_t(src.At(x + j, y + i));
        // Only the middle element has to be in its sorted place, which is cheaper than a full
        // sort.
        std::nth_element(window.begin(), middle, window.end());
        out.At(x, y) = uint32_t(*middle);
    });
    return Write(out);
}

// Averages the chosen channels over a square window, then optionally rotates the channels. Sliding
// sums over columns make the cost per pixel independent of the window size. Pixels closer than the
// radius to a side are not computed.
std::unique_ptr<TGPBitmap> ColorAverage(std::unique_ptr<TGPBitmap> Bitmap, int32_t MatrixSize, bool ApplyBlue,
                                        bool ApplyGreen, bool ApplyRed, TColorShiftType ShiftType)
{
    using namespace gpbmp_smoothing;
    TBuffer src;
    if (ShiftType > cstShiftRight || !WindowFits(Bitmap.get(), MatrixSize) || !Read(Bitmap.get(), src))
        return Bitmap;
    const int32_t r = (MatrixSize - 1) / 2;
    const int64_t count = int64_t(2 * r + 1) * (2 * r + 1);
    const bool apply[3] = {ApplyBlue, ApplyGreen, ApplyRed};
    TBuffer out(src.W, src.H);
    TColumnSums columns(src, r);
    for (int32_t y = 0; y < src.H - r; ++y) {
        if (y >= r) {
            int64_t sum[3] = {0, 0, 0};
            // Loads all but the last column of the first window. For r = 1 that is columns 0 and
            // 1; at x = 1 the loop adds column 2, uses the sum and then drops column 0, ready for
            // x = 2.
            for (int32_t x = 0; x < 2 * r; ++x)
                for (int32_t c = 0; c < 3; ++c)
                    sum[c] += columns.Sums[size_t(c)][size_t(x)];
            for (int32_t x = r; x < src.W - r; ++x) {
                uint32_t v[3];
                const uint32_t p = src.At(x, y);
                for (int32_t c = 0; c < 3; ++c) {
                    sum[c] += columns.Sums[size_t(c)][size_t(x + r)];
                    // The division truncates. A channel that is not chosen keeps its own value,
                    // but its sum must still slide along.
                    v[c] = apply[c] ? uint32_t(sum[c] / count) : Channel(p, c);
                    sum[c] -= columns.Sums[size_t(c)][size_t(x - r)];
                }
                const uint32_t a = Channel(p, 3);
                // The rotation moves chosen and unchosen channels alike. Left puts green into
                // blue, red into green and blue into red; right is the reverse.
                switch (ShiftType) {
                case cstNone: out.At(x, y) = Pack(v[0], v[1], v[2], a); break;
                case cstShiftLeft: out.At(x, y) = Pack(v[1], v[2], v[0], a); break;
                case cstShiftRight: out.At(x, y) = Pack(v[2], v[0], v[1], a); break;
                }
            }
        }
        // Also runs for the rows above the first computed one, since the column sums start at row
        // 0 and may only move down one row at a time.
        columns.Next(y);
    }
    return Write(out);
}

// Erode takes the smallest value of each channel in the window, otherwise the largest is taken.
// Two passes read 2 * (2r + 1) values per channel instead of the square of the side.
std::unique_ptr<TGPBitmap> DilateOrErode(std::unique_ptr<TGPBitmap> Bitmap, int32_t MatrixSize, bool Erode,
                                         bool ApplyBlue, bool ApplyGreen, bool ApplyRed)
{
    using namespace gpbmp_smoothing;
    TBuffer src;
    if (!WindowFits(Bitmap.get(), MatrixSize) || !Read(Bitmap.get(), src))
        return Bitmap;
    const int32_t r = (MatrixSize - 1) / 2;
    const bool apply[3] = {ApplyBlue, ApplyGreen, ApplyRed};
    // Rows first, then columns: the window's extreme is the extreme of the row extremes.
    TBuffer rows = src;
    // This pass covers every row, not just the inner ones, because the column pass reads r rows
    // above and below its pixel.
    for (int32_t y = 0; y < src.H; ++y)
        for (int32_t x = r; x < src.W - r; ++x) {
            uint32_t v[3];
            for (int32_t c = 0; c < 3; ++c) {
                // The starting value is the one that any channel value can replace or equal: 255
                // for a minimum, 0 for a maximum.
                uint32_t e = Erode ? 255 : 0;
                for (int32_t j = -r; j <= r; ++j) {
                    const uint32_t s = Channel(src.At(x + j, y), c);
                    e = Erode ? std::min(e, s) : std::max(e, s);
                }
                v[c] = e;
            }
            // Alpha is 0 here because the second pass reads it from src instead.
            rows.At(x, y) = Pack(v[0], v[1], v[2], 0);
        }
    TBuffer out(src.W, src.H);
    ForInner(src, r, [&](int32_t x, int32_t y) {
        const uint32_t p = src.At(x, y);
        uint32_t v[3];
        for (int32_t c = 0; c < 3; ++c) {
            if (!apply[c]) {
                v[c] = Channel(p, c);
                continue;
            }
            uint32_t e = Erode ? 255 : 0;
            for (int32_t i = -r; i <= r; ++i) {
                const uint32_t s = Channel(rows.At(x, y + i), c);
                e = Erode ? std::min(e, s) : std::max(e, s);
            }
            v[c] = e;
        }
        out.At(x, y) = Pack(v[0], v[1], v[2], Channel(p, 3));
    });
    return Write(out);
}

// Unlike the other window filters this one computes the border too, repeating the outermost pixels
// as needed.
std::unique_ptr<TGPBitmap> BoxBlur(std::unique_ptr<TGPBitmap> Bitmap, int32_t Size)
{
    using namespace gpbmp_smoothing;
    TBuffer src;
    if (!WindowFits(Bitmap.get(), Size) || !Read(Bitmap.get(), src))
        return Bitmap;
    // An even size grows to the next odd one: 4 gives h = 2 and a 5 by 5 window, whereas
    // MedianFilter reduces 4 to 3 by 3.
    const int32_t h = Size / 2;
    const double scale = 1.0 / (double(2 * h + 1) * double(2 * h + 1));
    TBuffer out(src.W, src.H);
    TColumnSums columns(src, h);
    for (int32_t y = 0; y < src.H; ++y) {
        int64_t sum[3] = {0, 0, 0};
        for (int32_t dx = -h; dx <= h; ++dx)
            for (int32_t c = 0; c < 3; ++c)
                sum[c] += columns.Sums[size_t(c)][size_t(std::clamp(dx, 0, src.W - 1))];
        for (int32_t x = 0; x < src.W; ++x) {
            uint32_t v[3];
            // The conversion to integer drops the fraction, so means are cut, not rounded.
            for (int32_t c = 0; c < 3; ++c)
                v[c] = ClampByte(int64_t(double(sum[c]) * scale));
            out.At(x, y) = Pack(v[0], v[1], v[2], Channel(src.At(x, y), 3));
            // Slides the window to x + 1 with both columns clamped. With h = 1 the first window is
            // columns 0, 0, 1; adding column 2 and dropping one column 0 gives 0, 1, 2.
            for (int32_t c = 0; c < 3; ++c)
                sum[c] += columns.Sums[size_t(c)][size_t(std::min(x + h + 1, src.W - 1))] -
                          columns.Sums[size_t(c)][size_t(std::max(x - h, 0))];
        }
        columns.Next(y);
    }
    return Write(out);
}

namespace gpbmp_smoothing {

using namespace gpbmp;

// The 16 edge patterns, row order, top left first, as 9-bit masks (top left the highest bit).
constexpr std::array<const char*, 16> EdgePatterns = {
    "000011111", "000110111", "000111111", "001011011", "001011111", "011011001", "011011011", "100110110",
    "100110111", "110110100", "110110110", "111011000", "111011001", "111110000", "111110100", "111111000"};

// Turns each pattern into a number, first character highest, and marks it, so that testing a mask
// is one lookup. "000011111" becomes 31. ApplyEdgeFactor has to build its masks in the same order.
constexpr std::array<bool, 512> EdgeMaskTable()
{
    std::array<bool, 512> table{};
    for (const char* pattern : EdgePatterns) {
        int32_t mask = 0;
        for (int32_t i = 0; i < 9; ++i)
            mask = 2 * mask + (pattern[i] == '1' ? 1 : 0);
        table[size_t(mask)] = true;
    }
    return table;
}

constexpr std::array<bool, 512> EdgeMasks = EdgeMaskTable();

uint32_t Scaled(uint32_t Value, double Factor)
{
    const double v = std::trunc(double(Value) * Factor);
    // Written as a negation so that NaN also gives 0. The limit at 255 comes before the
    // conversion, which would be undefined for values out of range. 75 * 0.5 gives 37, and 200 *
    // 1.5 gives 255.
    if (!(v > 0))
        return 0;
    return v >= 255 ? 255 : uint32_t(v);
}

} // namespace gpbmp_smoothing

// Multiplies the colours of edge pixels by Factor and leaves the others alone. Every pattern has
// its middle bit set, so only a pixel brighter than its window's mean can be scaled.
std::unique_ptr<TGPBitmap> ApplyEdgeFactor(std::unique_ptr<TGPBitmap> Bitmap, double Factor)
{
    using namespace gpbmp_smoothing;
    TBuffer src;
    if (!Read(Bitmap.get(), src))
        return Bitmap;
    // Results go to a copy, while the tests use sums taken from src, so a scaled pixel never
    // affects the test of its neighbours.
    TBuffer out = src;
    std::vector<int32_t> sums(src.P.size());
    for (size_t i = 0; i < src.P.size(); ++i)
        sums[i] = int32_t(Channel(src.P[i], 0) + Channel(src.P[i], 1) + Channel(src.P[i], 2));
    auto sumAt = [&](int32_t x, int32_t y) {
        return sums[size_t(std::clamp(y, 0, src.H - 1)) * size_t(src.W) + size_t(std::clamp(x, 0, src.W - 1))];
    };
    for (int32_t y = 0; y < src.H; ++y)
        for (int32_t x = 0; x < src.W; ++x) {
            int32_t window[9];
            int32_t total = 0;
            for (int32_t k = 0; k < 9; ++k)
                total += window[k] = sumAt(x + k % 3 - 1, y + k / 3 - 1);
            // Example: a left column with sums of 90 beside two columns of 600 gives a total of
            // 3870 and a mean of 430, hence the mask 011011011, which is listed. In a flat window
            // nothing exceeds the mean, so the mask is 0 and the pixel is kept.
            const int32_t m = total / 9;
            int32_t mask = 0;
            for (int32_t k = 0; k < 9; ++k)
                mask = 2 * mask + (window[k] > m ? 1 : 0);
            if (!EdgeMasks[size_t(mask)])
                continue;
            const uint32_t p = src.At(x, y);
            out.At(x, y) = Pack(Scaled(Channel(p, 0), Factor), Scaled(Channel(p, 1), Factor),
                                Scaled(Channel(p, 2), Factor), Channel(p, 3));
        }
    return Write(out);
}

std::unique_ptr<TGPBitmap> FuzzyBlur(std::unique_ptr<TGPBitmap> Bitmap, int32_t FilterSize, double EdgeFactor1,
                                     double EdgeFactor2)
{
    using namespace gpbmp_smoothing;
    // Tested before anything else, so a size that does not fit leaves the picture wholly
    // unchanged. BoxBlur alone would skip only the blur, and both edge factors would still be
    // applied.
    if (!WindowFits(Bitmap.get(), FilterSize))
        return Bitmap;
    // Reads from the inside out: scale the edges by EdgeFactor1, blur, then look for edges again
    // in the blurred picture and scale those by EdgeFactor2.
    return ApplyEdgeFactor(BoxBlur(ApplyEdgeFactor(std::move(Bitmap), EdgeFactor1), FilterSize), EdgeFactor2);
}
