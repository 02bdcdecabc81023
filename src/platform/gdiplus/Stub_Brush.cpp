// Temporary stand-ins for the path and image parts, so the brushes link on
// their own. Removed when those parts arrive.
#include "platform/gdiplus/GdiPlusBase.h"

#include <QtGui/QImage>

#include <cmath>

namespace gdip {

// Any path yields the same empty geometry; being static, it outlives every reference handed out.
const PathGeometry& GeometryOf(const TGPGraphicsPath&)
{
    static const PathGeometry none;
    return none;
}

// Maps each point, with no matrix meaning identity, and turns curves into short lines.
PathGeometry Flattened(const PathGeometry& geometry, const QTransform* matrix, float flatness)
{
    const QTransform m = matrix ? *matrix : QTransform();
    auto map = [&m](const TGPPointF& p) {
        const QPointF q = m.map(QPointF(p.X, p.Y));
        return TGPPointF{float(q.x()), float(q.y())};
    };
    PathGeometry out;
    out.FillMode = geometry.FillMode;
    const auto& pts = geometry.Points;
    for (size_t i = 0; i < pts.size(); ++i) {
        const uint8_t type = geometry.Types[i];
        // A curve needs the point before it and three of its own; a Bezier point without them is
        // copied as it is.
        if ((type & PathPointTypePathTypeMask) == PathPointTypeBezier && i > 0 && i + 2 < pts.size()) {
            const TGPPointF p0 = map(pts[i - 1]), p1 = map(pts[i]), p2 = map(pts[i + 1]),
                            p3 = map(pts[i + 2]);
            const double len = std::hypot(p1.X - p0.X, p1.Y - p0.Y) + std::hypot(p2.X - p1.X, p2.Y - p1.Y) +
                               std::hypot(p3.X - p2.X, p3.Y - p2.Y);
            // Length 100 at flatness 0.25 gives sqrt(400) = 20 lines; the floor of 0.01 keeps a
            // zero flatness from dividing.
            const int n = std::max(2, int(std::ceil(std::sqrt(len / std::max(flatness, 0.01f)))));
            // Starts at 1, as the curve's start is already in the output.
            for (int k = 1; k <= n; ++k) {
                const double t = double(k) / n, u = 1 - t;
                const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
                out.Points.push_back({float(a * p0.X + b * p1.X + c * p2.X + d * p3.X),
                                      float(a * p0.Y + b * p1.Y + c * p2.Y + d * p3.Y)});
                out.Types.push_back(PathPointTypeLine);
            }
            // The end point's flags, such as close subpath, pass to the last line, or a closed
            // figure would come out open.
            out.Types.back() |= geometry.Types[i + 2] & ~PathPointTypePathTypeMask;
            i += 2;
            continue;
        }
        out.Points.push_back(map(pts[i]));
        out.Types.push_back(type);
    }
    return out;
}

} // namespace gdip
