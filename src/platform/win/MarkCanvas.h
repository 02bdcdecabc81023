// The overlay the selection marks and drag outlines are drawn on: logical units (tenths of a
// millimetre) mapped to device pixels through window and viewport extents, inverting copies
// and not-XOR dotted outlines, and opaque handle pictures over them; for each a second copy
// removes the first.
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
    // Puts Picture onto the logical rectangle over everything else, in its own colours (its
    // transparent pixels show what lies below); the same picture put at the same place again
    // takes it away.
    void ToggleCopy(const QImage& Picture, const TRect& Logical);
    // Dotted not-XOR polyline of logical points. With a turn rectangle (left, top, right,
    // bottom) every outline below is mirrored inside it first: x -> left + right - x.
    void NotXorPolyline(const std::vector<QPoint>& Logical, const QColor& Pen,
                        const std::optional<TRect>& Turn = std::nullopt);
    void NotXorPath(const QPainterPath& Logical, const QColor& Pen,
                    const std::optional<TRect>& Turn = std::nullopt);
    void DrawFocusRect(const TRect& Logical, const std::optional<TRect>& Turn = std::nullopt);

    // The overlay as drawn on black: the XOR layer with the opaque pictures on it.
    const QImage& Image() const;
    // Shows the overlay on Screen: its XOR layer applied, then the opaque pictures drawn.
    void ComposeOnto(QImage& Screen) const;

private:
    struct TOpaque
    {
        QImage Picture;
        QRect Target;
    };
    void XorLayer(const QImage& Layer);
    QTransform Transform() const;
    QTransform Transform(const std::optional<TRect>& Turn) const;

    QImage FImage;
    std::vector<TOpaque> FOpaque;
    mutable QImage FShown;
    mutable bool FShownValid = false;
    QPoint FWinOrg{0, 0};
    QSize FWinExt{1, 1};
    QPoint FViewOrg{0, 0};
    QSize FViewExt{1, 1};
};
