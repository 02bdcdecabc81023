// Small bitmaps made from functions and read back as rows of ARGB values.
#pragma once

#include "platform/gdiplus/GdiPlusImaging.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace pixeltest {

using Pixels = std::vector<std::vector<ARGB>>;

// Calls f once per pixel, row by row from the top and left to right within a row. Noise relies on
// this order, because its callback advances a generator on every call.
inline std::unique_ptr<TGPBitmap> MakeBitmap(int32_t W, int32_t H, const std::function<ARGB(int32_t, int32_t)>& f)
{
    auto bitmap = std::make_unique<TGPBitmap>(W, H, PixelFormat32bppARGB);
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x)
            bitmap->SetPixel(x, y, f(x, y));
    return bitmap;
}

inline std::unique_ptr<TGPBitmap> Flat(int32_t W, int32_t H, ARGB Color)
{
    return MakeBitmap(W, H, [Color](int32_t, int32_t) { return Color; });
}

// The result is indexed [y][x], row first, the reverse of the argument order of GetPixel.
inline Pixels PixelsOf(const TGPBitmap& bitmap)
{
    Pixels out(bitmap.GetHeight(), std::vector<ARGB>(bitmap.GetWidth()));
    for (size_t y = 0; y < out.size(); ++y)
        for (size_t x = 0; x < out[y].size(); ++x)
            bitmap.GetPixel(int32_t(x), int32_t(y), out[y][x]);
    return out;
}

inline ARGB PixelAt(const TGPBitmap& bitmap, int32_t X, int32_t Y)
{
    ARGB c = 0;
    bitmap.GetPixel(X, Y, c);
    return c;
}

// V and A must stay within 0 to 255, since a larger V would spill into the neighbouring channel.
// Grey(0x80) gives 0xFF808080.
inline ARGB Grey(uint32_t V, uint32_t A = 255)
{
    return (A << 24) | (V << 16) | (V << 8) | V;
}

// The opaque noise picture of the reference comparisons: a fixed congruential sequence.
inline std::unique_ptr<TGPBitmap> Noise(int32_t W, int32_t H, uint32_t Seed, bool GreyOnly = false)
{
    uint32_t s = Seed;
    auto next = [&s] {
        // Unsigned overflow wraps modulo 2^32, so a seed gives the same sequence everywhere.
        s = s * 1664525u + 1013904223u;
        return s >> 24;
    };
    return MakeBitmap(W, H, [&](int32_t, int32_t) {
        if (GreyOnly)
            return Grey(next());
        // Declarators are evaluated left to right, which fixes the channel order; calls inside one
        // expression would not.
        const uint32_t r = next(), g = next(), b = next();
        return 0xFF000000u | (r << 16) | (g << 8) | b;
    });
}

} // namespace pixeltest
