// Edge maps, abstract colours, cartoon and oil painting.
#include "graphics/GPBmpStuff.h"

#include "graphics/GPBmpStuffBuffer.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace gpbmp_edges {

using namespace gpbmp;

// Despite its name, this gives a new bitmap of the same size with none of the source's pixels
// copied in, or null for a null Bitmap. DetectEdges, Cartoon and the oil filters return it when
// the source cannot be read.
std::unique_ptr<TGPBitmap> Untouched(const TGPBitmap* Bitmap)
{
    return Bitmap ? NewBitmap(int32_t(Bitmap->GetWidth()), int32_t(Bitmap->GetHeight())) : nullptr;
}

// The six steps of the edge test at inner column x of the rows Up, Mid and Down.
bool IsEdge(const uint32_t* Up, const uint32_t* Mid, const uint32_t* Down, int32_t x, uint8_t t)
{
    // AddColorDifference adds to sum, so sum goes back to zero between tests. The result of this
    // first call is ignored: its halved left-right difference stays in sum, and the next call adds
    // the halved up-down difference before comparing with t.
    int32_t sum = 0;
    AddColorDifference(Mid[x - 1], Mid[x + 1], sum, t, 2);
    if (AddColorDifference(Up[x], Down[x], sum, t, 2))
        return true;
    // From here a single pair decides, at full weight. With t = 20 and a left-right difference of
    // 30 in one channel, the halved test sees 15 and fails, while this one sees 30 and passes.
    sum = 0;
    if (AddColorDifference(Mid[x - 1], Mid[x + 1], sum, t, 1))
        return true;
    sum = 0;
    if (AddColorDifference(Up[x], Down[x], sum, t, 1))
        return true;
    // The diagonals follow the same pattern: both halved and added first, then each one alone.
    sum = 0;
    AddColorDifference(Up[x - 1], Down[x + 1], sum, t, 2);
    if (AddColorDifference(Up[x + 1], Down[x - 1], sum, t, 2))
        return true;
    sum = 0;
    if (AddColorDifference(Up[x - 1], Down[x + 1], sum, t, 1))
        return true;
    sum = 0;
    return AddColorDifference(Up[x + 1], Down[x - 1], sum, t, 1);
}

// 1 for every inner pixel that passes the edge test, 0 elsewhere.
std::vector<uint8_t> EdgeMask(const TBuffer& Src, uint8_t Threshold)
{
    // The outermost rows and columns stay 0 because the test reads all eight neighbours, so a
    // picture under 3 pixels wide or high gets an all-zero mask. The layout matches Src.P, which
    // lets callers use one index for both.
    std::vector<uint8_t> mask(Src.P.size(), 0);
    for (int32_t y = 1; y < Src.H - 1; ++y) {
        const uint32_t* up = Src.Row(y - 1);
        const uint32_t* mid = Src.Row(y);
        const uint32_t* down = Src.Row(y + 1);
        uint8_t* out = mask.data() + size_t(y) * size_t(Src.W);
        for (int32_t x = 1; x < Src.W - 1; ++x)
            out[x] = IsEdge(up, mid, down, x, Threshold) ? 1 : 0;
    }
    return mask;
}

// Adds up the blue, green and red differences, giving 0 to 765. Alpha does not count.
int32_t Diff(uint32_t A, uint32_t B)
{
    int32_t sum = 0;
    for (int32_t c = 0; c < 3; ++c)
        sum += std::abs(int32_t(Channel(A, c)) - int32_t(Channel(B, c)));
    return sum;
}

// Replaces each pixel by the mean colour of the commonest brightness level in its window. Pixels
// closer than the window radius to a side are not computed and stay as TBuffer constructs them.
// Src must not be changed here, since every window reads original colours.
TBuffer OilBuffer(const TBuffer& Src, int32_t Levels, int32_t FilterSize)
{
    TBuffer out(Src.W, Src.H);
    // The level of each colour sum. Levels rise with the sum, so they are numbered in order
    // of their first sum; at most 766 of them, however many levels are asked for.
    const double steps = double(std::max(Levels, 1)) - 1;
    // Example with Levels = 2: steps is 1, so sums up to 382 round to level 0 and sums from 383 to
    // level 1. With Levels at 1 or below everything shares one level and the result is a plain
    // window mean.
    std::array<uint16_t, 766> levelOf{};
    int32_t count = 0;
    double last = -1;
    for (int32_t s = 0; s < 766; ++s) {
        const double level = std::nearbyint(double(s) / 3 * steps / 255);
        // Storing the running number rather than the rounded level leaves no gaps when many levels
        // are asked for, so every index stays below count and fits the arrays sized by it.
        if (level != last)
            ++count, last = level;
        levelOf[size_t(s)] = uint16_t(count - 1);
    }
    std::vector<uint16_t> levels(Src.P.size());
    for (size_t i = 0; i < Src.P.size(); ++i) {
        const uint32_t p = Src.P[i];
        levels[i] = levelOf[Channel(p, 0) + Channel(p, 1) + Channel(p, 2)];
    }
    // Arrays cleared lazily: an entry belongs to the pixel whose number it carries.
    const size_t n = static_cast<size_t>(count);
    // The owner entries start at -1 because pixel numbers start at 0; otherwise the first pixel
    // would take the entries for its own.
    std::vector<int64_t> counts(n), blue(n), green(n), red(n), owner(n, -1);
    // An even size acts like the odd one below it: 4 gives radius 1, the same as 3. In 64 bits a
    // huge radius simply leaves the loops empty.
    const int64_t r = (int64_t(std::max(FilterSize, 1)) - 1) / 2;
    int64_t pixel = 0;
    for (int64_t y = r; y < Src.H - r; ++y)
        for (int64_t x = r; x < Src.W - r; ++x, ++pixel) {
            int64_t most = 0;
            uint16_t best = 0;
            for (int64_t wy = y - r; wy <= y + r; ++wy) {
                const uint32_t* row = Src.Row(int32_t(wy));
                const uint16_t* rowLevels = levels.data() + size_t(wy) * size_t(Src.W);
                for (int64_t wx = x - r; wx <= x + r; ++wx) {
                    const uint16_t l = rowLevels[wx];
                    if (owner[l] != pixel) {
                        owner[l] = pixel;
                        counts[l] = blue[l] = green[l] = red[l] = 0;
                    }
                    const uint32_t p = row[wx];
                    blue[l] += Channel(p, 0);
                    green[l] += Channel(p, 1);
                    red[l] += Channel(p, 2);
                    // The strict comparison settles ties: the level that reaches the highest count
                    // first in row order wins.
                    if (++counts[l] > most) {
                        most = counts[l];
                        best = l;
                    }
                }
            }
            // The window holds at least the pixel itself, so most is 1 or more and the divisions
            // are defined. Only colours of the winning level enter the mean; alpha comes from the
            // centre pixel.
            const double m = double(most);
            out.At(int32_t(x), int32_t(y)) = Pack(ClampByte(int64_t(std::nearbyint(double(blue[best]) / m))),
                                                  ClampByte(int64_t(std::nearbyint(double(green[best]) / m))),
                                                  ClampByte(int64_t(std::nearbyint(double(red[best]) / m))),
                                                  Channel(Src.At(int32_t(x), int32_t(y)), 3));
        }
    return out;
}

} // namespace gpbmp_edges

// Sum is both input and output, so a caller can chain several pairs into one test and must clear
// it to start anew. Each channel is divided and truncated by itself: differences of 5, 5 and 5
// with Divisor 2 add 6, not 7. Divisors below 1 count as 1.
bool AddColorDifference(ARGB Color1, ARGB Color2, int32_t& Sum, uint8_t Threshold, int32_t Divisor)
{
    using namespace gpbmp_edges;
    const int32_t d = std::max(Divisor, 1);
    for (int32_t c = 0; c < 3; ++c)
        Sum += std::abs(int32_t(Channel(Color1, c)) - int32_t(Channel(Color2, c))) / d;
    return Sum >= Threshold;
}

// Draws edges white and other inner pixels black, each with its source alpha. The one-pixel border
// is not written.
std::unique_ptr<TGPBitmap> DetectEdges(TGPBitmap* Bitmap, uint8_t Threshold)
{
    using namespace gpbmp_edges;
    TBuffer src;
    if (!ReadBuffer(Bitmap, src))
        return Untouched(Bitmap);
    const std::vector<uint8_t> mask = EdgeMask(src, Threshold);
    TBuffer out(src.W, src.H);
    for (int32_t y = 1; y < src.H - 1; ++y)
        for (int32_t x = 1; x < src.W - 1; ++x) {
            const uint32_t v = mask[size_t(y) * size_t(src.W) + size_t(x)] ? 255 : 0;
            out.At(x, y) = Pack(v, v, v, Channel(src.At(x, y), 3));
        }
    return WriteBuffer(out);
}

std::unique_ptr<TGPBitmap> ColorEdges(TGPBitmap* Bitmap, uint8_t Threshold, ARGB Color)
{
    using namespace gpbmp_edges;
    if (!Bitmap)
        return nullptr;
    // Painting happens on a clone, so the caller's bitmap keeps its pixels. If reading or locking
    // fails, the clone is returned without painted edges.
    std::unique_ptr<TGPBitmap> copy(Bitmap->Clone());
    TBuffer src;
    if (!copy || !ReadBuffer(Bitmap, src))
        return copy;
    const std::vector<uint8_t> mask = EdgeMask(src, Threshold);
    TBitmapData data;
    if (copy->LockBits(TGPRect{0, 0, src.W, src.H}, ImageLockModeRead | ImageLockModeWrite,
                       PixelFormat32bppARGB, data) != Ok)
        return copy;
    for (int32_t y = 1; y < src.H - 1; ++y) {
        // The lock asks for 32-bit ARGB, so one uint32_t is one pixel. Only the colour bits are
        // replaced; the alpha of Color is ignored.
        auto* row = reinterpret_cast<uint32_t*>(GetScanLine(data, y));
        for (int32_t x = 1; x < src.W - 1; ++x)
            if (mask[size_t(y) * size_t(src.W) + size_t(x)])
                row[x] = (row[x] & 0xFF000000u) | (Color & 0x00FFFFFFu);
    }
    copy->UnlockBits(data);
    return copy;
}

std::unique_ptr<TGPBitmap> AbstractColors(std::unique_ptr<TGPBitmap> Bitmap, int32_t FilterSize,
                                          uint8_t Threshold, bool ApplyBlue, bool ApplyGreen, bool ApplyRed,
                                          TEdgeTracingType EdgeType, TColorShiftType ShiftType)
{
    using namespace gpbmp_edges;
    TBuffer src;
    if (!ReadBuffer(Bitmap.get(), src))
        return ColorAverage(std::move(Bitmap), FilterSize, ApplyBlue, ApplyGreen, ApplyRed, ShiftType);
    // The mask must be taken before the bitmap is moved into ColorAverage, and it finds the edges
    // of the original rather than those of the averaged picture.
    const std::vector<uint8_t> mask = EdgeMask(src, Threshold);
    auto average = ColorAverage(std::move(Bitmap), FilterSize, ApplyBlue, ApplyGreen, ApplyRed, ShiftType);
    TBitmapData data;
    if (!average || average->LockBits(TGPRect{0, 0, src.W, src.H}, ImageLockModeRead | ImageLockModeWrite,
                                      PixelFormat32bppARGB, data) != Ok)
        return average;
    // Works on one channel value from 0 to 255. Halving rounds ties to even in the default
    // rounding mode, so 5 gives 2 and 7 gives 4; doubling stops at 255, so 200 gives 255. An
    // unlisted type leaves the value as it is.
    auto traced = [EdgeType](uint32_t v) -> uint32_t {
        switch (EdgeType) {
        case ettBlack:
            return 0;
        case ettWhite:
            return 255;
        case ettHalfIntensity:
            return uint32_t(std::nearbyint(v * 0.5));
        case ettDoubleIntensity:
            return ClampByte(int64_t(v) * 2);
        case ettColorInversion:
            return 255 - v;
        }
        return v;
    };
    for (int32_t y = 0; y < src.H; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(GetScanLine(data, y));
        for (int32_t x = 0; x < src.W; ++x)
            if (mask[size_t(y) * size_t(src.W) + size_t(x)]) {
                const uint32_t p = row[x];
                row[x] =
                    Pack(traced(Channel(p, 0)), traced(Channel(p, 1)), traced(Channel(p, 2)), Channel(p, 3));
            }
    }
    average->UnlockBits(data);
    return average;
}

std::unique_ptr<TGPBitmap> Cartoon(std::unique_ptr<TGPBitmap> Bitmap, uint8_t Threshold,
                                   TSmoothingFilterType SmoothFilter)
{
    using namespace gpbmp_edges;
    // Edges are sought in the smoothed picture, and its colours are also what remains between the
    // lines.
    auto smooth = SmoothingFilter(std::move(Bitmap), SmoothFilter);
    TBuffer src;
    if (!ReadBuffer(smooth.get(), src))
        return Untouched(smooth.get());
    TBuffer out(src.W, src.H);
    for (int32_t y = 1; y < src.H - 1; ++y) {
        const uint32_t* up = src.Row(y - 1);
        const uint32_t* mid = src.Row(y);
        const uint32_t* down = src.Row(y + 1);
        for (int32_t x = 1; x < src.W - 1; ++x) {
            const int32_t straight = Diff(mid[x - 1], mid[x + 1]) + Diff(up[x], down[x]);
            const int32_t diagonal = Diff(up[x - 1], down[x + 1]) + Diff(up[x + 1], down[x - 1]);
            // Unlike IsEdge, this adds two full differences and needs more than Threshold. At 50,
            // a left-right difference of 30 and an up-down one of 25 make 55 and an edge, though
            // neither reaches 50 alone. At 0, flat areas still stay free of lines.
            const bool edge = Threshold < straight || Threshold < diagonal;
            out.At(x, y) = edge ? (mid[x] & 0xFF000000u) : mid[x];
        }
    }
    return WriteBuffer(out);
}

std::unique_ptr<TGPBitmap> OilPainting(TGPBitmap* Bitmap, int32_t Levels, int32_t FilterSize)
{
    using namespace gpbmp_edges;
    TBuffer src;
    if (!ReadBuffer(Bitmap, src))
        return Untouched(Bitmap);
    return WriteBuffer(OilBuffer(src, Levels, FilterSize));
}

std::unique_ptr<TGPBitmap> CartoonOilPainting(std::unique_ptr<TGPBitmap> Bitmap, int32_t Levels,
                                              int32_t FilterSize, uint8_t Threshold)
{
    using namespace gpbmp_edges;
    TBuffer src;
    if (!ReadBuffer(Bitmap.get(), src))
        return Untouched(Bitmap.get());
    // All pixels are in src by now, so the bitmap can be released before the further buffers are
    // allocated.
    Bitmap.reset();
    TBuffer out = OilBuffer(src, Levels, FilterSize);
    // The outlines come from the source pixels, not from the painted ones, whose colours are
    // already merged. Clearing the colour bits below turns an edge black and keeps its alpha.
    const std::vector<uint8_t> mask = EdgeMask(src, Threshold);
    for (size_t i = 0; i < out.P.size(); ++i)
        if (mask[i])
            out.P[i] &= 0xFF000000u;
    return WriteBuffer(out);
}

std::unique_ptr<TGPBitmap> OilPaint(std::unique_ptr<TGPBitmap> Bitmap, bool Cartoon, int32_t Levels,
                                    int32_t FilterSize, uint8_t Threshold)
{
    using namespace gpbmp_edges;
    if (Cartoon)
        return CartoonOilPainting(std::move(Bitmap), Levels, FilterSize, Threshold);
    // OilPainting only borrows the bitmap, which is destroyed when this function returns.
    // Threshold has no effect on this path.
    return OilPainting(Bitmap.get(), Levels, FilterSize);
}
