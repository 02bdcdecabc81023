// The colour of one screen pixel, read from a grab of the screen where the display server allows
// it. The source can be replaced, so tests decide what the screen shows.
#pragma once

#include "platform/win/WinTypes.h"

#include <QtCore/QPoint>

#include <functional>

// The pixel's TColor, or 0x1FFFFFFF when it cannot be read.
constexpr TColor ScreenPixelNone = 0x1FFFFFFF;
using TScreenPixelSource = std::function<TColor(const QPoint& GlobalPos)>;

TColor GetScreenPixel(const QPoint& GlobalPos);
// An empty source restores the screen grab.
void SetScreenPixelSource(TScreenPixelSource Source);
