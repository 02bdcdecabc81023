// A painter path from point types a point at a time, one element sequence for every caller: paths
// built from the same points moved by whole pixels rasterise alike.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace gdip {

// At(i) gives point i in device units.
template <typename TAt>
QPainterPath BuildPainterPath(const uint8_t* Types, size_t N, TFillMode Mode, TAt At)
{
    constexpr uint8_t kTypeMask = PathPointTypePathTypeMask;
    constexpr uint8_t kStart = PathPointTypeStart;
    constexpr uint8_t kLine = PathPointTypeLine;
    constexpr uint8_t kBezier = PathPointTypeBezier;
    constexpr uint8_t kClose = PathPointTypeCloseSubpath;
    QPainterPath out;
    out.setFillRule(Mode == FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill);
    out.reserve(int(N < (size_t(1) << 30) ? N + 8 : size_t(1) << 30));
    QPolygonF figure;
    for (size_t i = 0; i < N; ++i) {
        const uint8_t t = Types[i] & kTypeMask;
        if (t == kStart || out.elementCount() == 0) {
            // A long figure of lines only goes in at once, as lineTo would add it: a point equal
            // to the one before left out.
            size_t end = i + 1;
            while (end < N && (Types[end] & kTypeMask) == kLine && !(Types[end - 1] & kClose))
                ++end;
            if (end - i >= 16 && !(Types[i] & kClose)) {
                figure.clear();
                for (size_t k = i; k < end; ++k) {
                    const QPointF p = At(k);
                    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
                        figure.clear();
                        break;
                    }
                    if (figure.isEmpty() || !(figure.back() == p))
                        figure.push_back(p);
                }
                if (!figure.isEmpty()) {
                    out.addPolygon(figure);
                    if (Types[end - 1] & kClose)
                        out.closeSubpath();
                    i = end - 1;
                    continue;
                }
            }
            out.moveTo(At(i));
        } else if (t == kBezier && i + 2 < N) {
            out.cubicTo(At(i), At(i + 1), At(i + 2));
            i += 2;
        } else
            out.lineTo(At(i));
        if (Types[i] & kClose)
            out.closeSubpath();
    }
    return out;
}

} // namespace gdip
