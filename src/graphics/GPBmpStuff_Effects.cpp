// Relief, mosaic, ripples, the triangle pattern and the random distortion: whole pixels
// moved, repeated or combined.
#include "graphics/GPBmpStuff.h"

#include "graphics/Colors.h"
#include "graphics/GPBmpStuffBuffer.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace gpbmp_effects {

using namespace gpbmp;

// The two masks split a pixel so that a colour can be moved while the target keeps its own alpha.
constexpr uint32_t kAlpha = 0xFF000000u;
constexpr uint32_t kColour = 0x00FFFFFFu;

// While this is null, Randomize takes the system clock.
TRandomizeClock gRandomizeClock = nullptr;

// The bitmap locked whole as 32-bit ARGB for reading and writing, with rows of pixels.
class TLockedArgb
{
public:
    // A null or empty bitmap, or a failed lock, leaves Locked() false; callers test it before
    // touching size or rows. The bitmap is not owned and must outlive this object, whose
    // destructor ends the lock.
    explicit TLockedArgb(TGPBitmap* Bitmap) : FBitmap(Bitmap)
    {
        FOk = Bitmap && Bitmap->GetWidth() > 0 && Bitmap->GetHeight() > 0 &&
              Bitmap->LockBits(TGPRect{0, 0, int32_t(Bitmap->GetWidth()), int32_t(Bitmap->GetHeight())},
                               ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppARGB, FData) == Ok;
    }
    ~TLockedArgb()
    {
        if (FOk)
            FBitmap->UnlockBits(FData);
    }
    // A copy would unlock the same data a second time.
    TLockedArgb(const TLockedArgb&) = delete;
    TLockedArgb& operator=(const TLockedArgb&) = delete;

    bool Locked() const { return FOk; }
    int32_t W() const { return int32_t(FData.Width); }
    int32_t H() const { return int32_t(FData.Height); }
    uint32_t* Row(int32_t Y) const { return reinterpret_cast<uint32_t*>(GetScanLine(FData, Y)); }

private:
    TGPBitmap* FBitmap;
    TBitmapData FData;
    bool FOk = false;
};

// Each column x of rows H - a - 1 up to 0 copied down by the offset Next gives it.
template <class TNext> void Ripple(TGPBitmap* Bitmap, int32_t Amount, TNext&& Next)
{
    TLockedArgb bits(Bitmap);
    if (!bits.Locked())
        return;
    // Limiting a to half the height leaves rows to copy from: height 10 and Amount 8 give a = 5,
    // so rows 4 to 0 are copied. A height of 1 or an Amount of 0 or less changes nothing.
    const int32_t a = std::min(bits.H() / 2, Amount);
    if (a <= 0)
        return;
    // Going upwards matters. Row y writes only to itself or to rows below it, so the rows still to
    // be read are original; going downwards would copy pixels that had already been moved.
    for (int32_t y = bits.H() - a - 1; y >= 0; --y) {
        const uint32_t* row = bits.Row(y);
        int32_t offset = 0;
        bool falling = false;
        for (int32_t x = 0; x < bits.W(); ++x) {
            // Next must return 0 to a. The lowest source row is H - a - 1, so a larger offset
            // would run past the last row. Each row starts again at offset 0.
            uint32_t& target = bits.Row(y + offset)[x];
            target = (target & kAlpha) | (row[x] & kColour);
            offset = Next(offset, a, falling);
        }
    }
}

} // namespace gpbmp_effects

void SetRandomizeClock(TRandomizeClock Clock)
{
    gpbmp_effects::gRandomizeClock = Clock;
}

void Randomize()
{
    const int64_t now = gpbmp_effects::gRandomizeClock
                            ? gpbmp_effects::gRandomizeClock()
                            : std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
    // The seed is the clock's value, so a clock that returns a fixed number gives the same seed
    // each time.
    RandSeed(uint64_t(now));
}

void EmbossRelief(TGPBitmap* Bitmap)
{
    using namespace gpbmp_effects;
    TLockedArgb bits(Bitmap);
    if (!bits.Locked())
        return;
    // Works in place from the top down, so the row below is still original when it is read. The
    // last row and the last three columns have no partner at one down and three right and stay
    // unchanged.
    for (int32_t y = 0; y < bits.H() - 1; ++y) {
        uint32_t* row = bits.Row(y);
        const uint32_t* below = bits.Row(y + 1);
        for (int32_t x = 0; x < bits.W() - 3; ++x) {
            const uint32_t p = row[x], q = below[x + 3];
            uint32_t v[3];
            // Adding 255 before subtracting keeps the unsigned value from wrapping, and the half
            // always fits a byte. Equal channels give 127; 200 against 100 gives 355 / 2 = 177.
            for (int32_t c = 0; c < 3; ++c)
                v[c] = (Channel(p, c) + 255 - Channel(q, c)) / 2;
            row[x] = Pack(v[0], v[1], v[2], Channel(p, 3));
        }
    }
}

void Mosaic(TGPBitmap* Bitmap, int32_t Size)
{
    using namespace gpbmp_effects;
    if (Size <= 1)
        return;
    TLockedArgb bits(Bitmap);
    if (!bits.Locked())
        return;
    const int64_t w = bits.W(), h = bits.H();
    for (int64_t by = 0; by < h; by += Size) {
        // Blocks at the right and bottom are cut off at the picture's side. The 64-bit counters
        // keep by + Size from overflowing for very large sizes.
        const int64_t bottom = std::min<int64_t>(by + Size, h);
        for (int64_t bx = 0; bx < w; bx += Size) {
            const int64_t right = std::min<int64_t>(bx + Size, w);
            // The top left pixel colours the whole block; nothing is averaged.
            const uint32_t colour = bits.Row(int32_t(by))[bx] & kColour;
            for (int64_t y = by; y < bottom; ++y) {
                uint32_t* row = bits.Row(int32_t(y));
                for (int64_t x = bx; x < right; ++x)
                    row[x] = (row[x] & kAlpha) | colour;
            }
        }
    }
}

void RippleRandom(TGPBitmap* Bitmap, int32_t Amount)
{
    using namespace gpbmp_effects;
    Randomize();
    // The mask caps offsets at 255 on tall pictures: a draw of 300 becomes 44.
    Ripple(Bitmap, Amount, [](int32_t, int32_t a, bool&) { return Random(a) & 0xFF; });
}

void RippleTooth(TGPBitmap* Bitmap, int32_t Amount)
{
    using namespace gpbmp_effects;
    // Climbs one row per column up to a and then drops to 0; for a = 2 the offsets run 0, 1, 2, 0,
    // 1, 2.
    Ripple(Bitmap, Amount, [](int32_t offset, int32_t a, bool&) { return offset + 1 > a ? 0 : offset + 1; });
}

void RippleTriangle(TGPBitmap* Bitmap, int32_t Amount)
{
    using namespace gpbmp_effects;
    // The direction flips before the step is taken, so the offset never leaves 0 to a. For a = 2
    // it runs 0, 1, 2, 1, 0, 1.
    Ripple(Bitmap, Amount, [](int32_t offset, int32_t a, bool& falling) {
        if (!falling && offset + 1 > a)
            falling = true;
        else if (falling && offset - 1 < 0)
            falling = false;
        return falling ? offset - 1 : offset + 1;
    });
}

void Triangle(TGPBitmap* Bitmap, int32_t Size)
{
    using namespace gpbmp_effects;
    TLockedArgb bits(Bitmap);
    if (!bits.Locked())
        return;
    // Makes the size odd and at least 5: 6 becomes 7, and anything below 5 becomes 5.
    const int64_t s = int64_t(std::max(Size, 5)) / 2 * 2 + 1;
    const int64_t h = s / 2;
    for (int32_t y = 0; y < bits.H(); ++y) {
        int64_t a = y % (s - 1);
        if (a > h)
            a = 2 * h - a;
        // A zero step would make x % a divide by zero. For s = 5 the rows use a = 5, 1, 2, 1 and
        // then repeat.
        if (a == 0)
            a = s;
        // Never below h, which is at least 2, so the remainder 1 tested below can occur.
        const int64_t b = h + std::abs(h - y % s);
        uint32_t* row = bits.Row(y);
        uint32_t held = row[0];
        for (int64_t x = 0; x < bits.W(); ++x) {
            // A column where either test holds supplies the colour for the columns after it. In
            // row 0 with s = 5, a is 5 and b is 4, so samples fall on x = 0, 1, 5, 9, 10 and 13.
            // Each is read before its own column is overwritten.
            if (x % a == 0)
                held = row[x];
            if (x % b == 1)
                held = row[x];
            row[x] = held;
        }
    }
}

std::unique_ptr<TGPBitmap> Distort(std::unique_ptr<TGPBitmap> Bitmap, int32_t Amount)
{
    using namespace gpbmp_effects;
    TBuffer src;
    if (!ReadBuffer(Bitmap.get(), src))
        return MedianFilter(std::move(Bitmap), 3);
    Bitmap.reset();
    // A larger amount than the larger side moves no pixel further; it only overflowed.
    const int64_t limit = std::max(src.W, src.H);
    const int64_t amount = std::clamp<int64_t>(Amount, -limit, limit);
    const int32_t n = int32_t(2 * (amount + 1));
    const int64_t w = src.W, count = int64_t(src.W) * src.H;
    // Starting from a copy keeps the old colour wherever no pixel lands. Colours are always taken
    // from src, so none is moved twice; if two land on one target, the later one wins.
    TBuffer out = src;
    for (int64_t i = 0; i < count; ++i) {
        const int64_t dx = amount - Random(n);
        const int64_t c = dx + i % w;
        // Without this test a shift past either side would land in a neighbouring row of the flat
        // array. A skipped pixel draws no second random number, which affects the sequence for
        // those that follow.
        if (c <= 0 || c >= w)
            continue;
        const int64_t dy = amount - Random(n);
        const int64_t t = i + dy * w + dx;
        if (t >= 0 && t < count)
            out.P[size_t(t)] = (out.P[size_t(t)] & kAlpha) | (src.P[size_t(i)] & kColour);
    }
    return MedianFilter(WriteBuffer(out), 3);
}
