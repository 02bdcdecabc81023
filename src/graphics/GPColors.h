// HSV conversions of ARGB colours: hue in degrees, saturation and value in percent.
#pragma once

#include <cstdint>

using ARGB = uint32_t;

// Hue 0..360 (0 for greys), saturation and value 0..100; the alpha is ignored.
void ColorToHSV(ARGB Color, int32_t& H, int32_t& S, int32_t& V);
// An opaque ARGB; hue 360 is taken as 0.
ARGB HSVToARGB(int32_t H, uint8_t S, uint8_t V);
