/*
 * Keeps two things apart: an RGB32 image whose black pixels mean "no change", and a list of opaque
 * pictures that lie above it. The inverting methods map their logical coordinates to device
 * pixels, paint on a black scratch layer of the overlay's size and XOR that layer into the image,
 * so the same call under the same mapping cancels itself. Opaque pictures are not blended in but
 * added to or dropped from the list. Image() flattens both into a cached picture, which every
 * change to either part invalidates, while ComposeOnto() applies them to a given screen image.
 */
#include "platform/win/MarkCanvas.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTransform>

#include <algorithm>
#include <cmath>

// An empty size is raised to one pixel by one, so that there is an image to paint on.
TMarkCanvas::TMarkCanvas(const QSize& DeviceSize)
    : FImage(DeviceSize.expandedTo(QSize(1, 1)), QImage::Format_RGB32)
{
    FImage.fill(Qt::black);
}

void TMarkCanvas::SetWindowOrg(int32_t X, int32_t Y) { FWinOrg = QPoint(X, Y); }

void TMarkCanvas::SetWindowExt(int32_t W, int32_t H)
{
    // Extents are divisors in the mapping and in UnitsPerPixel(), so zero becomes 1. Negative
    // extents stay and flip their axis.
    FWinExt = QSize(W == 0 ? 1 : W, H == 0 ? 1 : H);
}

void TMarkCanvas::SetViewportOrg(int32_t X, int32_t Y) { FViewOrg = QPoint(X, Y); }

void TMarkCanvas::SetViewportExt(int32_t W, int32_t H)
{
    FViewExt = QSize(W == 0 ? 1 : W, H == 0 ? 1 : H);
}

double TMarkCanvas::UnitsPerPixel() const
{
    // A window of 1000 by 1000 units on a viewport 100 wide and 200 high gives 10 across and 5
    // down, hence 10. The absolute values keep flipped axes from giving a negative ratio.
    return std::max(std::abs(double(FWinExt.height()) / FViewExt.height()),
                    std::abs(double(FWinExt.width()) / FViewExt.width()));
}

QTransform TMarkCanvas::Transform() const
{
    const double sx = double(FViewExt.width()) / FWinExt.width();
    const double sy = double(FViewExt.height()) / FWinExt.height();
    // The offset folds both origins into one translation: with scale 0.5, window origin 100 and
    // viewport origin 10 it is -40, and logical 300 lands on 110.
    return QTransform(sx, 0, 0, sy, FViewOrg.x() - FWinOrg.x() * sx, FViewOrg.y() - FWinOrg.y() * sy);
}

QTransform TMarkCanvas::Transform(const std::optional<TRect>& Turn) const
{
    if (!Turn)
        return Transform();
    // Both axes are mirrored, which is a half turn about the centre of the rectangle: between 10
    // and 30, x = 12 becomes 28. In Qt's matrix product the left factor acts first, so the turn
    // happens in logical units, before the mapping.
    const QTransform mirror(-1, 0, 0, -1, Turn->Left + Turn->Right, Turn->Top + Turn->Bottom);
    return mirror * Transform();
}

QPointF TMarkCanvas::LPtoDP(const QPointF& Logical) const
{
    return Transform().map(Logical);
}

QPoint TMarkCanvas::LPtoDP(const QPoint& Logical) const
{
    const QPointF p = LPtoDP(QPointF(Logical));
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return QPoint(int(std::nearbyint(p.x())), int(std::nearbyint(p.y())));
}

// Layer must have the overlay's size and a 32-bit format, because its rows are read with the
// overlay's bounds. Alpha is forced to opaque, since XORing two opaque alphas would leave zero.
void TMarkCanvas::XorLayer(const QImage& Layer)
{
    FShownValid = false;
    for (int y = 0; y < FImage.height(); ++y) {
        auto* d = reinterpret_cast<QRgb*>(FImage.scanLine(y));
        const auto* s = reinterpret_cast<const QRgb*>(Layer.constScanLine(y));
        for (int x = 0; x < FImage.width(); ++x)
            d[x] = 0xFF000000u | ((d[x] ^ s[x]) & 0x00FFFFFFu);
    }
}

void TMarkCanvas::InvertCopy(const QImage& Picture, const TRect& Logical)
{
    const QPoint a = LPtoDP(QPoint(Logical.Left, Logical.Top));
    const QPoint b = LPtoDP(QPoint(Logical.Right, Logical.Bottom));
    // The right and bottom edges are exclusive while QRect's corner points are inclusive: 0 to 10
    // at scale 1 covers pixels 0 to 9. Flipped axes are put in order, and a rectangle that maps to
    // no width or height draws nothing.
    const QRect target = QRect(a, b - QPoint(1, 1)).normalized();
    if (Picture.isNull() || target.isEmpty())
        return;
    QImage layer(FImage.size(), QImage::Format_RGB32);
    layer.fill(Qt::black);
    {
        // The inner block ends the painter before the layer's pixels are read.
        QPainter p(&layer);
        // Colour on colour: no smoothing, every source pixel keeps its colour.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(target, Picture.convertToFormat(QImage::Format_RGB32));
    }
    XorLayer(layer);
}

void TMarkCanvas::ToggleCopy(const QImage& Picture, const TRect& Logical)
{
    const QPoint a = LPtoDP(QPoint(Logical.Left, Logical.Top));
    const QPoint b = LPtoDP(QPoint(Logical.Right, Logical.Bottom));
    const QRect target = QRect(a, b - QPoint(1, 1)).normalized();
    if (Picture.isNull() || target.isEmpty())
        return;
    // One common format lets the comparison below match equal pictures that arrive in different
    // formats.
    const QImage picture = Picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    FShownValid = false;
    // Both the pixels and the device rectangle must match. After a change of origin or extent the
    // same logical rectangle can give another target, and the call then adds a second entry
    // instead of removing the first.
    const auto same = std::find_if(FOpaque.begin(), FOpaque.end(), [&](const TOpaque& O) {
        return O.Target == target && O.Picture == picture;
    });
    if (same != FOpaque.end())
        FOpaque.erase(same);
    else
        FOpaque.push_back(TOpaque{picture, target});
}

void TMarkCanvas::ComposeOnto(QImage& Screen) const
{
    // Rows are combined as raw 32-bit pixels, so this step needs a screen of equal size and
    // format. The opaque pictures below do not depend on that.
    if (Screen.size() == FImage.size() && Screen.format() == QImage::Format_RGB32)
        for (int y = 0; y < Screen.height(); ++y) {
            auto* d = reinterpret_cast<QRgb*>(Screen.scanLine(y));
            const auto* s = reinterpret_cast<const QRgb*>(FImage.constScanLine(y));
            for (int x = 0; x < Screen.width(); ++x)
                d[x] = 0xFF000000u | ((d[x] ^ s[x]) & 0x00FFFFFFu);
        }
    if (FOpaque.empty())
        return;
    QPainter p(&Screen);
    // Picture pixels land on whole screen pixels: no smoothing.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // List order is stacking order: the picture added last is on top.
    for (const TOpaque& O : FOpaque)
        p.drawImage(O.Target, O.Picture);
}

const QImage& TMarkCanvas::Image() const
{
    if (FOpaque.empty())
        return FImage;
    if (!FShownValid) {
        // Painting goes to a copy, because pictures drawn into the XOR layer itself could not be
        // taken away again.
        FShown = FImage.copy();
        QPainter p(&FShown);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        for (const TOpaque& O : FOpaque)
            p.drawImage(O.Target, O.Picture);
        FShownValid = true;
    }
    return FShown;
}

void TMarkCanvas::NotXorPolyline(const std::vector<QPoint>& Logical, const QColor& Pen,
                                 const std::optional<TRect>& Turn)
{
    QPainterPath path;
    for (size_t i = 0; i < Logical.size(); ++i) {
        if (i == 0)
            path.moveTo(Logical[i]);
        else
            path.lineTo(Logical[i]);
    }
    NotXorPath(path, Pen, Turn);
}

void TMarkCanvas::NotXorPath(const QPainterPath& Logical, const QColor& Pen, const std::optional<TRect>& Turn)
{
    // Not-XOR with pen colour c gives dst ^ ~c: drawn as an XOR layer of the inverted pen.
    QImage layer(FImage.size(), QImage::Format_RGB32);
    layer.fill(Qt::black);
    {
        QPainter p(&layer);
        // A black pen becomes white and inverts what it crosses; a white pen becomes black and
        // changes nothing. The cosmetic pen of width 0 is one pixel wide at any scale.
        QPen pen(QColor(QRgb(~Pen.rgb() & 0x00FFFFFFu)), 0, Qt::DotLine);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The path is mapped beforehand and the painter stays untransformed, so the dots are
        // spaced in device pixels.
        p.drawPath(Transform(Turn).map(Logical));
    }
    XorLayer(layer);
}

void TMarkCanvas::DrawFocusRect(const TRect& Logical, const std::optional<TRect>& Turn)
{
    TRect r = Logical;
    if (Turn) {
        const TRect& t = *Turn;
        // Mirroring swaps opposite edges, so the new left comes from the old right: inside 0 to
        // 100, the span 10 to 30 becomes 70 to 90.
        r = TRect{t.Left + t.Right - Logical.Right, t.Top + t.Bottom - Logical.Bottom,
                  t.Left + t.Right - Logical.Left, t.Top + t.Bottom - Logical.Top};
    }
    // Focus rectangles invert: a second call removes the first.
    const QPoint a = LPtoDP(QPoint(r.Left, r.Top));
    const QPoint b = LPtoDP(QPoint(r.Right, r.Bottom));
    QRect d = QRect(a, b - QPoint(1, 1)).normalized();
    QImage layer(FImage.size(), QImage::Format_RGB32);
    layer.fill(Qt::black);
    {
        QPainter p(&layer);
        // White flips every colour bit under a dot.
        QPen pen(Qt::white, 0, Qt::DotLine);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.drawRect(d);
    }
    XorLayer(layer);
}
