/*
 * Implements the affine matrix and the solid brush of the drawing layer on top of QTransform and
 * QPainter. The matrix operations each build a single transform and leave it to Combine to put it
 * before or after the current one; bad arguments are recorded as the object's last status and
 * leave the matrix as it was. The solid brush fills an area already in device pixels, and splits
 * large antialiased paths into column groups that can be filled separately with the same result.
 */
#include "platform/gdiplus/GdiPlusBase.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <QtGui/QPaintEngine>
#include <algorithm>
#include <cmath>
#include <vector>

// Rect (10, 20, 100, 50) onto (0, 0), (200, 0), (0, 100) gives ax = 2, by = 2 and offsets -20 and
// -40, so the corner (10, 20) lands on (0, 0). With a null dstplg or an empty rect the matrix
// stays the identity and only the status tells of it.
TGPMatrix::TGPMatrix(const TGPRectF& rect, const TGPPointF* dstplg)
{
    if (!dstplg || rect.Width == 0 || rect.Height == 0) {
        FLastStatus = InvalidParameter;
        return;
    }
    // unit square -> parallelogram, after rect -> unit square
    const qreal ax = (dstplg[1].X - dstplg[0].X) / rect.Width;
    const qreal ay = (dstplg[1].Y - dstplg[0].Y) / rect.Width;
    const qreal bx = (dstplg[2].X - dstplg[0].X) / rect.Height;
    const qreal by = (dstplg[2].Y - dstplg[0].Y) / rect.Height;
    FM = QTransform(ax, ay, bx, by, dstplg[0].X - ax * rect.X - bx * rect.Y, dstplg[0].Y - ay * rect.X - by * rect.Y);
}

TStatus TGPMatrix::GetElements(float* m) const
{
    if (!m)
        return SetStatus(InvalidParameter);
    m[0] = float(FM.m11());
    m[1] = float(FM.m12());
    m[2] = float(FM.m21());
    m[3] = float(FM.m22());
    m[4] = float(FM.dx());
    m[5] = float(FM.dy());
    return Ok;
}

TStatus TGPMatrix::SetElements(float m11, float m12, float m21, float m22, float dx, float dy)
{
    FM = QTransform(m11, m12, m21, m22, dx, dy);
    return Ok;
}

TStatus TGPMatrix::Reset()
{
    FM.reset();
    return Ok;
}

// The order matters: with a translation by 10 in place, scaling by 2 gives 2x + 10 when prepended
// and 2x + 20 when appended.
TStatus TGPMatrix::Combine(const QTransform& op, TMatrixOrder order)
{
    if (order == MatrixOrderPrepend)
        FM = op * FM;
    else
        FM = FM * op;
    return Ok;
}

TStatus TGPMatrix::Multiply(const TGPMatrix* matrix, TMatrixOrder order)
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    return Combine(matrix->FM, order);
}

TStatus TGPMatrix::Translate(float offsetX, float offsetY, TMatrixOrder order)
{
    return Combine(QTransform::fromTranslate(offsetX, offsetY), order);
}

TStatus TGPMatrix::Scale(float scaleX, float scaleY, TMatrixOrder order)
{
    return Combine(QTransform::fromScale(scaleX, scaleY), order);
}

TStatus TGPMatrix::Rotate(float angle, TMatrixOrder order)
{
    const double r = double(angle) * M_PI / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    return Combine(QTransform(c, s, -s, c, 0, 0), order);
}

TStatus TGPMatrix::RotateAt(float angle, const TGPPointF& center, TMatrixOrder order)
{
    const double r = double(angle) * M_PI / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    // Built as one transform so that either order places the whole rotation; three separate
    // prepends would have to run in reverse.
    const QTransform op = QTransform::fromTranslate(-center.X, -center.Y) * QTransform(c, s, -s, c, 0, 0) *
                          QTransform::fromTranslate(center.X, center.Y);
    return Combine(op, order);
}

TStatus TGPMatrix::Shear(float shearX, float shearY, TMatrixOrder order)
{
    // Gives x' = x + shearX * y and y' = y + shearY * x.
    return Combine(QTransform(1, shearY, shearX, 1, 0, 0), order);
}

TStatus TGPMatrix::Invert()
{
    bool ok = false;
    const QTransform inv = FM.inverted(&ok);
    // A singular matrix is left unchanged.
    if (!ok)
        return SetStatus(InvalidParameter);
    FM = inv;
    return Ok;
}

TStatus TGPMatrix::TransformPoints(TGPPointF* pts, int32_t count) const
{
    if (!pts || count < 0)
        return SetStatus(InvalidParameter);
    for (int32_t i = 0; i < count; ++i) {
        const QPointF p = FM.map(QPointF(pts[i].X, pts[i].Y));
        pts[i] = {float(p.x()), float(p.y())};
    }
    return Ok;
}

TStatus TGPMatrix::TransformPoints(TGPPoint* pts, int32_t count) const
{
    if (!pts || count < 0)
        return SetStatus(InvalidParameter);
    for (int32_t i = 0; i < count; ++i) {
        const QPointF p = FM.map(QPointF(pts[i].X, pts[i].Y));
        // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5
        // becomes 4.
        pts[i] = {int32_t(std::nearbyint(p.x())), int32_t(std::nearbyint(p.y()))};
    }
    return Ok;
}

// Vectors are directions or distances, so the offsets dx and dy are left out.
TStatus TGPMatrix::TransformVectors(TGPPointF* pts, int32_t count) const
{
    if (!pts || count < 0)
        return SetStatus(InvalidParameter);
    for (int32_t i = 0; i < count; ++i) {
        const double x = pts[i].X, y = pts[i].Y;
        pts[i] = {float(FM.m11() * x + FM.m21() * y), float(FM.m12() * x + FM.m22() * y)};
    }
    return Ok;
}

namespace {

// Qt's antialiasing rasteriser slows down more than linearly with the width of a path (a line of
// text); figures that leave a whole empty pixel column between them are filled one group at a
// time. Closed figures add no coverage beyond their own columns, so the pixels stay the same.
std::vector<QPainterPath> ColumnGroups(const QPainterPath& area)
{
    struct Figure
    {
        int Begin, End;
        double X0, X1;
    };
    // A figure runs from one MoveTo up to the next. An empty result of this function means that
    // splitting is not possible or not worthwhile, and the caller fills the whole path.
    std::vector<Figure> figures;
    const int n = area.elementCount();
    for (int i = 0; i < n;) {
        int j = i + 1;
        while (j < n && area.elementAt(j).type != QPainterPath::MoveToElement)
            ++j;
        // Curve control points count too: a Bezier curve stays within the hull of its points, so
        // the range may be too wide but never too narrow.
        double x0 = area.elementAt(i).x, x1 = x0;
        for (int k = i + 1; k < j; ++k) {
            x0 = std::min(x0, area.elementAt(k).x);
            x1 = std::max(x1, area.elementAt(k).x);
        }
        if (!std::isfinite(x0) || !std::isfinite(x1))
            return {};
        figures.push_back({i, j, x0, x1});
        i = j;
    }
    if (figures.size() < 2)
        return {};
    // Sorted by left edge, so one pass that remembers the rightmost column so far is enough to
    // find the gaps.
    std::stable_sort(figures.begin(), figures.end(),
                     [](const Figure& a, const Figure& b) { return a.X0 < b.X0; });
    std::vector<QPainterPath> groups;
    double lastColumn = 0;
    for (const Figure& f : figures) {
        // A group ending at x = 10.7 has last column 10; a figure starting at 12.0 opens a new
        // group, as column 11 is empty, while one at 11.9 joins. Overlapping figures thus stay
        // together, and the fill rule still cuts the holes of letters.
        if (groups.empty() || std::floor(f.X0) >= lastColumn + 2) {
            groups.emplace_back();
            groups.back().setFillRule(area.fillRule());
            lastColumn = std::floor(f.X1);
        } else {
            lastColumn = std::max(lastColumn, std::floor(f.X1));
        }
        QPainterPath& g = groups.back();
        for (int k = f.Begin; k < f.End; ++k) {
            const QPainterPath::Element e = area.elementAt(k);
            if (e.type == QPainterPath::MoveToElement)
                g.moveTo(e.x, e.y);
            else if (e.type == QPainterPath::LineToElement)
                g.lineTo(e.x, e.y);
            else if (e.type == QPainterPath::CurveToElement && k + 2 < f.End) {
                // The element holds the first control point; the second and the end point follow
                // as two more elements, which are skipped afterwards.
                const QPainterPath::Element c2 = area.elementAt(k + 1), p = area.elementAt(k + 2);
                g.cubicTo(e.x, e.y, c2.x, c2.y, p.x, p.y);
                k += 2;
            }
        }
    }
    if (groups.size() < 2)
        return {};
    return groups;
}

} // namespace

// The transform is unused, since a single colour does not depend on position.
void TGPSolidBrush::FillArea(QPainter& painter, const QPainterPath& deviceArea, const QTransform&) const
{
    const QColor color = ArgbToQColor(FColor);
    // Splitting only pays for longer paths on the antialiasing raster engine; other engines get
    // the path whole.
    if (deviceArea.elementCount() > 64 && painter.testRenderHint(QPainter::Antialiasing) &&
        painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster) {
        const std::vector<QPainterPath> groups = ColumnGroups(deviceArea);
        if (!groups.empty()) {
            // No two groups touch the same pixel, so a translucent colour is not blended twice.
            for (const QPainterPath& g : groups)
                painter.fillPath(g, color);
            return;
        }
    }
    painter.fillPath(deviceArea, color);
}
