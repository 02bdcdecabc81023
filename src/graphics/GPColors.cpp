/*
 * Converts packed ARGB colours to whole-number HSV and back, leaving the arithmetic to RGBToHSV
 * and HSVToRGBF.
 */
#include "graphics/GPColors.h"

#include "graphics/Colors.h"

#include <algorithm>
#include <cmath>

namespace {

uint32_t ToByte(float Fraction)
{
    // Rounds before clamping: 0.5 gives 127.5, which becomes 128, and 1.01 becomes 255.
    return uint32_t(std::clamp(std::nearbyint(double(Fraction) * 255), 0.0, 255.0));
}

} // namespace

void ColorToHSV(ARGB Color, int32_t& H, int32_t& S, int32_t& V)
{
    uint8_t s, v;
    RGBToHSV(uint8_t(Color >> 16), uint8_t(Color >> 8), uint8_t(Color), H, s, v);
    S = s;
    V = v;
}

ARGB HSVToARGB(int32_t H, uint8_t S, uint8_t V)
{
    float r, g, b;
    HSVToRGBF(H, S, V, r, g, b);
    return 0xFF000000u | ToByte(r) << 16 | ToByte(g) << 8 | ToByte(b);
}
