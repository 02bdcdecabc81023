// System colours of the class library, resolved through the application's palette.
#pragma once

#include "platform/win/WinTypes.h"

// 0x00BBGGRR of color: a system colour (0xFF0000nn) becomes the current palette
// colour of its role (black for an index without one); any other value keeps its
// three colour bytes.
TColor ColorToRGB(TColor color);
