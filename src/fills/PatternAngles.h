// Angle conversion of the pattern fills, which store their angles in degrees.
#pragma once

#include <numbers>

inline constexpr double kPatternDegToRad = std::numbers::pi / 180.0;
