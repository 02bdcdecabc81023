// The overlay the selection marks and drag outlines are drawn on: logical units (tenths of a
// millimetre) mapped to device pixels through window and viewport extents, inverting copies
// so that a second copy removes the first, and not-XOR dotted outlines.
#pragma once

#include "platform/win/WinTypes.h"

#include <QtCore/QPoint>
#include <QtGui/QImage>

#include <optional>
#include <vector>

class QPainterPath;

class TMarkCanvas
{
public:
    // The overlay in device pixels, cleared to black (the inverting copy's neutral colour).
    explicit TMarkCanvas(const QSize& DeviceSize);

    // Logical to device: device = (logical - window origin) * viewport ext / window ext + viewport origin.
    void SetWindowOrg(int32_t X, int32_t Y);
    void SetWindowExt(int32_t W, int32_t H);
    void SetViewportOrg(int32_t X, int32_t Y);
    void SetViewportExt(int32_t W, int32_t H);
    QPoint ViewportOrg() const { return FViewOrg; }
    QSize ViewportExt() const { return FViewExt; }
    // Logical units per screen pixel: the larger of the two axes' ratios.
    double UnitsPerPixel() const;
    QPoint LPtoDP(const QPoint& Logical) const;
    QPointF LPtoDP(const QPointF& Logical) const;

    // Stretches Picture onto the logical rectangle with source XOR destination.
    void InvertCopy(const QImage& Picture, const TRect& Logical);
    // Dotted not-XOR polyline of logical points. With a turn rectangle (left, top, right,
    // bottom) every outline below is mirrored inside it first: x -> left + right - x.
    void NotXorPolyline(const std::vector<QPoint>& Logical, const QColor& Pen,
                        const std::optional<TRect>& Turn = std::nullopt);
    void NotXorPath(const QPainterPath& Logical, const QColor& Pen,
                    const std::optional<TRect>& Turn = std::nullopt);
    void DrawFocusRect(const TRect& Logical, const std::optional<TRect>& Turn = std::nullopt);

    const QImage& Image() const { return FImage; }

private:
    void XorLayer(const QImage& Layer);
    QTransform Transform() const;
    QTransform Transform(const std::optional<TRect>& Turn) const;

    QImage FImage;
    QPoint FWinOrg{0, 0};
    QSize FWinExt{1, 1};
    QPoint FViewOrg{0, 0};
    QSize FViewExt{1, 1};
};
