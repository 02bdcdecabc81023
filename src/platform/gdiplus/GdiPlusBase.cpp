#include "platform/gdiplus/GdiPlusBase.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>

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
    const QTransform op = QTransform::fromTranslate(-center.X, -center.Y) * QTransform(c, s, -s, c, 0, 0) *
                          QTransform::fromTranslate(center.X, center.Y);
    return Combine(op, order);
}

TStatus TGPMatrix::Shear(float shearX, float shearY, TMatrixOrder order)
{
    return Combine(QTransform(1, shearY, shearX, 1, 0, 0), order);
}

TStatus TGPMatrix::Invert()
{
    bool ok = false;
    const QTransform inv = FM.inverted(&ok);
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
        pts[i] = {int32_t(std::nearbyint(p.x())), int32_t(std::nearbyint(p.y()))};
    }
    return Ok;
}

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

void TGPSolidBrush::FillArea(QPainter& painter, const QPainterPath& deviceArea, const QTransform&) const
{
    painter.fillPath(deviceArea, ArgbToQColor(FColor));
}
