// Values shared by the painters of the design window and the print run.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <cstdint>

// The hourglass of the cursor table, shown while a long paint or print runs.
constexpr int32_t kCursorHourGlass = -11;

// The background a sheet or a region is painted on.
constexpr ARGB kLightGrey = 0xFFF0F0F0;
