// Helpers shared by the units of the field base.
#pragma once

#include "document/DesignState.h"
#include "graphics/Typen.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusRegion.h"
#include "platform/win/Rgn.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace feldbasis {

inline TBereichService* Bereiche()
{
    return DesignServices().Bereiche;
}

// The region at (A, B, C) of the layout; none there is the stream read error.
TLayoutBereich* LookupBereich(int32_t A, int32_t B, int32_t C);

// Rounded to the nearest, ties to even; 0 when not finite, clamped to the 32-bit range.
inline int32_t RoundClamped(double Value)
{
    if (!std::isfinite(Value))
        return 0;
    const double r = std::nearbyint(Value);
    return int32_t(std::clamp(r, double(std::numeric_limits<int32_t>::min()),
                              double(std::numeric_limits<int32_t>::max())));
}

// (X, Y) turned about (CX, CY) by the angle of sine S and cosine C, rounded.
inline TPoint TurnPoint(float X, float Y, float CX, float CY, double S, double C)
{
    const float dx = X - CX;
    const float dy = Y - CY;
    return TPoint{RoundClamped(dx * C - dy * S + CX), RoundClamped(dx * S + dy * C + CY)};
}

// The corners of W, top left first, clockwise.
inline TRotRect RectCorners(const TRect& W)
{
    return {TPoint{W.Left, W.Top}, TPoint{W.Right, W.Top}, TPoint{W.Right, W.Bottom},
            TPoint{W.Left, W.Bottom}};
}

// The region inside the four corners, winding rule.
inline std::unique_ptr<TRgn> CornerRegion(const TRotRect& R)
{
    const TPoint pts[4] = {R[0], R[1], R[2], R[3]};
    return CreatePolygonRgn(pts, WINDING);
}

// The bounds of a turned rectangle's corners.
template <class Corners> TGPRectF RotRectBounds(const Corners& R)
{
    int32_t minX = R[0].X, maxX = minX, minY = R[0].Y, maxY = minY;
    for (const auto& p : R) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    return TGPRectF{float(minX), float(minY), float(maxX - minX), float(maxY - minY)};
}

} // namespace feldbasis
