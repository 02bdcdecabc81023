// Conversions from the plain value types to Qt's, and the program's rounding.
#pragma once

#include "platform/win/SysColors.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QRect>
#include <QtGui/QColor>

#include <cmath>

// Rounds half to even, as the program rounds everywhere.
inline int32_t Round(double Value)
{
    return int32_t(std::nearbyint(Value));
}

inline QRect ToQRect(const TRect& R)
{
    return QRect(R.Left, R.Top, R.Width(), R.Height());
}

inline TRect ToTRect(const QRect& R)
{
    return Rect(R.left(), R.top(), R.left() + R.width(), R.top() + R.height());
}

// An opaque colour; a system colour is resolved first.
inline QColor ToQColor(TColor Color)
{
    const TColor rgb = ColorToRGB(Color);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}
