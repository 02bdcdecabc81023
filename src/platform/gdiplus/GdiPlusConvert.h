// Conversions between the drawing layer's rectangles and points and Qt's.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QRectF>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace gdip {

// Device pixels per unit at dpi; world, pixel and display units count as pixels.
inline double UnitToPixels(TUnit unit, double dpi)
{
    switch (unit) {
    case UnitPoint:
        return dpi / 72.0;
    case UnitInch:
        return dpi;
    case UnitDocument:
        return dpi / 300.0;
    case UnitMillimeter:
        return dpi / 25.4;
    default:
        return 1.0;
    }
}

// v as a 32-bit integer, clamped to its range; 0 when v is not a number. Every float the drawing
// layer turns into an integer passes through here.
inline int32_t SaturatedInt(double v)
{
    if (!(v == v))
        return 0;
    return int32_t(std::clamp(v, -2147483648.0, 2147483647.0));
}

inline QPainterPath RectPath(const QRectF& r)
{
    QPainterPath p;
    p.addRect(r);
    return p;
}

inline QRectF ToQ(const TGPRectF& r)
{
    return QRectF(r.X, r.Y, r.Width, r.Height);
}

inline QRectF ToQ(const TGPRect& r)
{
    return QRectF(r.X, r.Y, r.Width, r.Height);
}

inline TGPRectF ToF(const QRectF& r)
{
    return {float(r.x()), float(r.y()), float(r.width()), float(r.height())};
}

inline TGPRectF ToF(const TGPRect& r)
{
    return {float(r.X), float(r.Y), float(r.Width), float(r.Height)};
}

inline TGPPointF ToF(const TGPPoint& p)
{
    return {float(p.X), float(p.Y)};
}

inline std::vector<TGPPointF> ToF(const TGPPoint* points, int32_t count)
{
    std::vector<TGPPointF> out(size_t(std::max(count, 0)));
    for (int32_t i = 0; i < count; ++i)
        out[size_t(i)] = ToF(points[i]);
    return out;
}

} // namespace gdip
