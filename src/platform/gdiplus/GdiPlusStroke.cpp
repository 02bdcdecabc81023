#include "platform/gdiplus/GdiPlusPen.h"

#include <QtGui/QPainterPath>

QPainterPath gdip::StrokeArea(const TGPPen&, const PathGeometry&, const QTransform&)
{
    return QPainterPath();
}

gdip::PathGeometry gdip::WidenGeometry(const PathGeometry&, const TGPPen&, const QTransform*, float)
{
    return {};
}

gdip::PathGeometry gdip::OutlineGeometry(const PathGeometry&, const QTransform*, float)
{
    return {};
}

struct PenAccess
{
    static const TGPBrush& Brush(const TGPPen& pen) { return *pen.FBrush; }
};

const TGPBrush& gdip::PenBrush(const TGPPen& pen)
{
    return PenAccess::Brush(pen);
}
