// A whole bitmap copied out as 32-bit ARGB values (blue the low byte), and back into a
// new bitmap: the working form of the creating pixel routines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TGPBitmap;

namespace gpbmp {

struct TBuffer
{
    int32_t W = 0, H = 0;
    std::vector<uint32_t> P;

    TBuffer() = default;
    // Transparent black.
    TBuffer(int32_t Width, int32_t Height) : W(Width), H(Height), P(size_t(Width) * size_t(Height), 0) {}

    uint32_t At(int32_t X, int32_t Y) const { return P[size_t(Y) * size_t(W) + size_t(X)]; }
    uint32_t& At(int32_t X, int32_t Y) { return P[size_t(Y) * size_t(W) + size_t(X)]; }
    const uint32_t* Row(int32_t Y) const { return P.data() + size_t(Y) * size_t(W); }
};

// False for no bitmap, an empty one, or one that cannot be locked.
bool ReadBuffer(TGPBitmap* Bitmap, TBuffer& Out);
// A new 32-bit ARGB bitmap holding the pixels.
std::unique_ptr<TGPBitmap> WriteBuffer(const TBuffer& Pixels);
// A new W x H 32-bit ARGB bitmap, transparent black.
std::unique_ptr<TGPBitmap> NewBitmap(int32_t W, int32_t H);

inline uint32_t Channel(uint32_t Pixel, int32_t C)
{
    return (Pixel >> (8 * C)) & 0xFF;
}

inline uint32_t Pack(uint32_t B, uint32_t G, uint32_t R, uint32_t A)
{
    return B | (G << 8) | (R << 16) | (A << 24);
}

inline uint32_t WithAlpha(uint32_t Pixel, uint32_t A)
{
    return (Pixel & 0x00FFFFFFu) | (A << 24);
}

} // namespace gpbmp
