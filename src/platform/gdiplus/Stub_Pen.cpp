// Link-time stand-ins for path functions defined elsewhere in the layer.
#include "platform/gdiplus/GdiPlusBase.h"

#include <QtGui/QPainterPath>

// Rebuilds the path point by point in mapped coordinates; the fill mode has to go along, or
// overlapping parts would fill differently.
QPainterPath gdip::ToPainterPath(const PathGeometry& geometry, const QTransform& transform)
{
    QPainterPath out;
    out.setFillRule(geometry.FillMode == FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill);
    const size_t n = geometry.Points.size();
    for (size_t i = 0; i < n; ++i) {
        const QPointF p = transform.map(QPointF(geometry.Points[i].X, geometry.Points[i].Y));
        const uint8_t t = geometry.Types[i] & PathPointTypePathTypeMask;
        if (t == PathPointTypeStart) {
            out.moveTo(p);
        } else if (t == PathPointTypeBezier && i + 2 < n) {
            // A curve is stored as two control points and its end; its start is the path's current
            // position.
            const QPointF c2 = transform.map(QPointF(geometry.Points[i + 1].X, geometry.Points[i + 1].Y));
            const QPointF e = transform.map(QPointF(geometry.Points[i + 2].X, geometry.Points[i + 2].Y));
            out.cubicTo(p, c2, e);
            i += 2;
        } else {
            out.lineTo(p);
        }
        // After a curve, i stands on its end point, so that point's close flag is the one read.
        if (geometry.Types[i] & PathPointTypeCloseSubpath)
            out.closeSubpath();
    }
    return out;
}
