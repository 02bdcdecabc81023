// Temporary stand-ins for the pen, image and text parts so this branch links.
#include "platform/gdiplus/GdiPlusBase.h"

#include <QtGui/QImage>
#include <QtGui/QPainterPath>
#include <QtGui/QPainterPathStroker>

namespace gdip {

namespace {

// Curves arrive here already as polygons, so only start and line points come out, and each subpath
// is marked closed, an open one too.
PathGeometry FromPainterPath(const QPainterPath& path)
{
    PathGeometry g;
    g.FillMode = path.fillRule() == Qt::WindingFill ? FillModeWinding : FillModeAlternate;
    for (const QPolygonF& poly : path.toSubpathPolygons()) {
        for (int i = 0; i < poly.size(); ++i) {
            g.Points.push_back({float(poly[i].x()), float(poly[i].y())});
            g.Types.push_back(i == 0 ? PathPointTypeStart : PathPointTypeLine);
        }
        // Guards back() when an empty polygon comes before any point.
        if (!g.Types.empty())
            g.Types.back() |= PathPointTypeCloseSubpath;
    }
    return g;
}

} // namespace

// Maps the path to the device before stroking it, so the line is one device unit wide at any
// scale, whatever the pen.
QPainterPath StrokeArea(const TGPPen&, const PathGeometry& worldPath, const QTransform& worldToDevice)
{
    QPainterPathStroker stroker;
    stroker.setWidth(1);
    return stroker.createStroke(ToPainterPath(worldPath, worldToDevice));
}

// Static, so the reference stays valid after the call.
const TGPBrush& PenBrush(const TGPPen&)
{
    static const TGPSolidBrush black(GPColor::Black);
    return black;
}

// The matrix is applied before the stroke and so does not scale the width of 1.
PathGeometry WidenGeometry(const PathGeometry& source, const TGPPen&, const QTransform* matrix, float)
{
    QPainterPathStroker stroker;
    stroker.setWidth(1);
    return FromPainterPath(stroker.createStroke(ToPainterPath(source, matrix ? *matrix : QTransform())));
}

// simplified() merges intersecting subpaths, so the result has no crossing edges.
PathGeometry OutlineGeometry(const PathGeometry& source, const QTransform* matrix, float)
{
    return FromPainterPath(ToPainterPath(source, matrix ? *matrix : QTransform()).simplified());
}

// Null for every image, so callers have to test the result before painting on it.
QImage* ImageSurface(TGPImage&)
{
    return nullptr;
}

QImage ImagePixels(const TGPImage&)
{
    return QImage();
}

float ImageDpiX(const TGPImage&)
{
    return 96;
}

float ImageDpiY(const TGPImage&)
{
    return 96;
}

// Draws nothing and reports that through its status.
TStatus DrawImageOn(QPainter&, TGPImage&, const QTransform&, const TGPPointF[3], const TGPRectF&, TUnit,
                    const TGPImageAttributes*, TInterpolationMode)
{
    return NotImplemented;
}

// The same size for any font, dpi and scale.
float FontEmSizeInWorld(const TGPFont&, float, float)
{
    return 10;
}

const TGPFontFamily* FontFamilyOf(const TGPFont&)
{
    return nullptr;
}

int32_t FontStyleOf(const TGPFont&)
{
    return 0;
}

// Geometry and bounds stay untouched, so the caller's own values still stand after the call.
TStatus StringOutlines(const QString&, const TGPFontFamily&, int32_t, float, const TGPRectF&,
                       const TGPStringFormat*, PathGeometry&, TGPRectF*)
{
    return NotImplemented;
}

TStatus MeasureStringLayout(const QString&, const TGPFontFamily&, int32_t, float, const TGPRectF&,
                            const TGPStringFormat*, TGPRectF&, int32_t*, int32_t*)
{
    return NotImplemented;
}

TStatus MeasureRangesLayout(const QString&, const TGPFontFamily&, int32_t, float, const TGPRectF&,
                            const TGPStringFormat*, std::vector<std::vector<TGPRectF>>&)
{
    return NotImplemented;
}

} // namespace gdip
