// Selection marks of a field: size handles, rotation handles, locked handles and turned size
// arrows, put on the overlay in their own colours with a dark rim and a light one, so that they
// show on white, black and grey alike, and painting them again removes them; focus outlines.

#include "document/FeldBasis.h"

#include "document/FeldBasis_Private.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/MarkCanvas.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

using feldbasis::RoundClamped;

// The handle pictures: 14 x 14 for size and locked handles (the size they are shown at),
// 30 x 30 for the size arrows. Each has a black rim and a white one inside it.
const QImage& NormMark()
{
    // Built once on the first call and then shared. From the outside in it has one pixel of black,
    // two of white and an 8 x 8 black core.
    static const QImage image = [] {
        QImage i(14, 14, QImage::Format_ARGB32_Premultiplied);
        i.fill(Qt::black);
        QPainter p(&i);
        p.fillRect(1, 1, 12, 12, Qt::white);
        p.fillRect(3, 3, 8, 8, Qt::black);
        return i;
    }();
    return image;
}

// Used for a field with FFixiert set, turned or not: one pixel of black, one of white, two of
// grey, then a 6 x 6 red core.
const QImage& GroupMark()
{
    static const QImage image = [] {
        QImage i(14, 14, QImage::Format_ARGB32_Premultiplied);
        i.fill(Qt::black);
        QPainter p(&i);
        p.fillRect(1, 1, 12, 12, Qt::white);
        p.fillRect(2, 2, 10, 10, QColor(128, 128, 128));
        p.fillRect(4, 4, 6, 6, QColor(255, 0, 0));
        return i;
    }();
    return image;
}

QImage SizeArrow(bool Lit)
{
    QImage i(30, 30, QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::transparent);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    // Upright: the top and bottom handles push along their own axis; drawn dark and wide
    // first, then in its colour, so that a rim shows on a light ground.
    const auto arrow = [&](const QColor& Colour, qreal Width) {
        p.setPen(QPen(Colour, Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Colour);
        p.drawLine(15, 5, 15, 25);
        p.drawPolygon(QPolygon({QPoint(15, 3), QPoint(10, 9), QPoint(20, 9)}));
        p.drawPolygon(QPolygon({QPoint(15, 27), QPoint(10, 21), QPoint(20, 21)}));
    };
    // The black pass must come first: the coloured one at 2.5 then covers its middle and leaves
    // about 1.25 of black on each side. In the other order black would hide the colour.
    arrow(Qt::black, 5);
    arrow(Lit ? QColor(255, 255, 0) : QColor(255, 255, 255), 2.5);
    return i;
}

// The 50 x 50 scratch picture: transparent, origin at the centre turned by Degrees.
QImage Scratch(double Degrees, const std::function<void(QPainter&)>& Draw)
{
    QImage i(50, 50, QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::transparent);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Moving the origin before turning makes the picture turn about its own centre. A 30 x 30
    // arrow fits at any angle, as its diagonal is about 42.4.
    p.translate(25, 25);
    p.rotate(Degrees);
    Draw(p);
    return i;
}

// The rotation arc round a corner, white, width 3 on a black rim, with a filled arrow head at
// both ends.
QImage RotationArc(double Degrees)
{
    const auto pen = [](ARGB Colour, float Width) {
        auto p = std::make_unique<TGPPen>(Colour, Width);
        const TGPAdjustableArrowCap cap(4, 4, true);
        p->SetCustomStartCap(&cap);
        p->SetCustomEndCap(&cap);
        return p;
    };
    static const std::unique_ptr<TGPPen> rim = pen(0xFF000000u, 5);
    static const std::unique_ptr<TGPPen> arc = pen(0xFFFFFFFFu, 3);
    QImage i(50, 50, QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::transparent);
    TGPGraphics g(&i);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    g.TranslateTransform(25, 25);
    g.RotateTransform(float(Degrees));
    // From the moved origin the quarter circle runs, unturned, from (25, 50) to (50, 25) in the
    // picture and bulges to the top left. That suits the top left corner; the other corners use
    // the same arc turned by 90, 180 and -90 degrees.
    g.DrawArc(rim.get(), 0.0f, 0.0f, 50.0f, 50.0f, 180.0f, 90.0f);
    g.DrawArc(arc.get(), 0.0f, 0.0f, 50.0f, 50.0f, 180.0f, 90.0f);
    return i;
}

// The turn rectangle of a region shown turned while the whole page is shown: the canvas
// mirrors outlines inside it.
std::optional<TRect> TurnRect(const TLayoutBereich* Bereich, bool WithBleed)
{
    // An empty result means that nothing is mirrored: no region, no service, WindowBereich() set,
    // or a region that is not shown turned.
    TBereichService* service = DesignServices().Bereiche;
    if (!Bereich || !service || WindowBereich() || !service->FlipShow(Bereich))
        return std::nullopt;
    const TGPRectF r = service->BereichRect(Bereich);
    const TPoint b = WithBleed ? service->BleedLeftTop(Bereich) : TPoint{};
    return TRect{b.X, b.Y, RoundClamped(r.Width), RoundClamped(r.Height)};
}

// Pictures go to the handle rectangle moved by the region's left and top bleed.
TRect Bled(const TRect& R, const TLayoutBereich* Bereich)
{
    TBereichService* service = DesignServices().Bereiche;
    if (!Bereich || !service)
        return R;
    // All four edges move by the same amount, so the size stays. An empty rectangle passed in
    // comes back with the bare offset in Left and Top.
    const TPoint b = service->BleedLeftTop(Bereich);
    return TRect{R.Left + b.X, R.Top + b.Y, R.Right + b.X, R.Bottom + b.Y};
}

TRect Centred(const TGPPoint& P, int32_t M)
{
    const int32_t l = P.X - M / 2, t = P.Y - M / 2;
    return TRect{l, t, l + M, t + M};
}

} // namespace

void TFeldBasis::PaintMarks(TMarkCanvas& Canvas, bool Drehen)
{
    // For a region shown turned, the method only changes the mapping and calls itself with Drehen
    // false, so the inner call paints and cannot recurse again.
    TBereichService* service = DesignServices().Bereiche;
    if (Drehen && FBereich && service && service->FlipShow(FBereich)) {
        // Shown turned: the far corner of the region becomes the viewport origin.
        const TGPRectF r = service->BereichRect(FBereich);
        // The corner has to be converted under the old mapping, before the extents change.
        // Negating both extents mirrors both axes, which makes a half turn; the saved origin and
        // extents are put back after painting.
        const QPoint corner = Canvas.LPtoDP(QPoint(RoundClamped(r.Width), RoundClamped(r.Height)));
        const QPoint org = Canvas.ViewportOrg();
        const QSize ext = Canvas.ViewportExt();
        Canvas.SetViewportExt(-ext.width(), -ext.height());
        Canvas.SetViewportOrg(corner.x(), corner.y());
        PaintMarks(Canvas, false);
        Canvas.SetViewportExt(ext.width(), ext.height());
        Canvas.SetViewportOrg(org.x(), org.y());
        return;
    }
    // The arrows drawn below are all unlit, so no hovered one may stay on record, or
    // MouseOverHitArea would first toggle a lit arrow that is not there.
    FOverMarkPos = mpNone;
    const double f = Canvas.UnitsPerPixel();
    const float x = FWinRect.X, y = FWinRect.Y, w = FWinRect.Width, h = FWinRect.Height;
    if (FShowRotMarks) {
        const int32_t m = RoundClamped(28 * f);
        const int32_t l = RoundClamped(x - m / 2.0), t = RoundClamped(y - m / 2.0);
        const int32_t r = RoundClamped(x + w + m / 2.0), b = RoundClamped(y + h + m / 2.0);
        const struct
        {
            TMarkPos Pos;
            int32_t X, Y;
            double Angle;
        } handles[] = {{mpTopLeft, l, t, 0}, {mpTopRight, r, t, 90}, {mpBottomRight, r, b, 180}, {mpBottomLeft, l, b, -90}};
        // The sides have no handle in this mode. Four times -1 is empty for the half-open test in
        // Contains, so HitArea cannot find a side handle left from an earlier painting.
        for (TMarkPos p : {mpTopMiddle, mpMiddleRight, mpBottomMiddle, mpMiddleLeft})
            FMarks[p] = TRect{-1, -1, -1, -1};
        for (const auto& k : handles) {
            const QImage pic = RotationArc(k.Angle - FAngle);
            // The centre turns with the field but the stored box stays upright. HitArea tests this
            // box as it is; the bleed is added for painting only.
            FMarks[k.Pos] = Centred(RotateFieldPoint(float(k.X), float(k.Y)), m);
            Canvas.ToggleCopy(pic, Bled(FMarks[k.Pos], FBereich));
        }
        return;
    }
    if (!FRotated) {
        const int32_t m = RoundClamped(14 * f);
        const int32_t x0 = RoundClamped(x), y0 = RoundClamped(y), x1 = RoundClamped(x + w),
                      y1 = RoundClamped(y + h);
        // Centres the middle handles on their sides: x 100, w 200 and m 14 give cx 193, so the
        // handle spans 193 to 207 about the middle at 200.
        const int32_t cx = RoundClamped(x + (w - m) / 2.0), cy = RoundClamped(y + (h - m) / 2.0);
        FMarks[mpTopLeft] = TRect{x0 - m, y0 - m, x0, y0};
        FMarks[mpTopMiddle] = TRect{cx, y0 - m, cx + m, y0};
        FMarks[mpTopRight] = TRect{x1, y0 - m, x1 + m, y0};
        FMarks[mpMiddleRight] = TRect{x1, cy, x1 + m, cy + m};
        FMarks[mpBottomRight] = TRect{x1, y1, x1 + m, y1 + m};
        FMarks[mpBottomMiddle] = TRect{cx, y1, cx + m, y1 + m};
        FMarks[mpBottomLeft] = TRect{x0 - m, y1, x0, y1 + m};
        FMarks[mpMiddleLeft] = TRect{x0 - m, cy, x0, cy + m};
        const QImage& pic = FFixiert ? GroupMark() : NormMark();
        for (int i = mpTopLeft; i <= mpMiddleLeft; ++i)
            Canvas.ToggleCopy(pic, Bled(FMarks[i], FBereich));
        return;
    }
    const int32_t X = RoundClamped(x + w / 2.0), Y = RoundClamped(y + h / 2.0);
    if (FFixiert) {
        const int32_t m = RoundClamped(14 * f);
        const int32_t l = RoundClamped(x - m / 2.0), t = RoundClamped(y - m / 2.0);
        const int32_t r = RoundClamped(x + w + m / 2.0), b = RoundClamped(y + h + m / 2.0);
        // Clockwise from the top left, as the index i + 1 into FMarks requires. The points lie
        // half a handle outside the frame before they are turned.
        const TGPPoint pts[8] = {{l, t}, {X, t}, {r, t}, {r, Y}, {r, b}, {X, b}, {l, b}, {l, Y}};
        for (int i = 0; i < 8; ++i) {
            FMarks[i + 1] = Centred(RotateFieldPoint(float(pts[i].X), float(pts[i].Y)), m);
            Canvas.ToggleCopy(GroupMark(), Bled(FMarks[i + 1], FBereich));
        }
        return;
    }
    const int32_t m = RoundClamped(28 * f);
    const int32_t x0 = RoundClamped(x), y0 = RoundClamped(y), x1 = RoundClamped(x + w),
                  y1 = RoundClamped(y + h);
    // These points lie on the frame itself, so part of each arrow's box covers the field. HitArea
    // therefore asks the marks before the turned body.
    const TGPPoint pts[8] = {{x0, y0}, {X, y0}, {x1, y0}, {x1, Y}, {x1, y1}, {X, y1}, {x0, y1}, {x0, Y}};
    for (int i = 0; i < 8; ++i) {
        FMarks[i + 1] = Centred(RotateFieldPoint(float(pts[i].X), float(pts[i].Y)), m);
        DrawSizeArrow(Canvas, i + 1, false);
    }
}

void TFeldBasis::DrawSizeArrow(TMarkCanvas& Canvas, int K, bool Lit)
{
    // Indexed by mark position 1 to 8; entry 0 only fills the gap. The arrow has a head at both
    // ends, so opposite handles share an angle: 1 and 5 both use -45, and with FAngle 30 both are
    // drawn at -75.
    static const double turns[9] = {0, -45, 0, 45, -90, -45, 0, 45, -90};
    const QImage arrow = SizeArrow(Lit);
    const QImage pic = Scratch(turns[K] - FAngle, [&](QPainter& p) { p.drawImage(-15, -15, arrow); });
    Canvas.ToggleCopy(pic, Bled(FMarks[K], FBereich));
}

void TFeldBasis::MouseOverHitArea(TMarkCanvas& Canvas, THitArea Area)
{
    if (!FRotated)
        return;
    int k = 0;
    // Areas that are no size handle, such as haCenter or haRotate, leave k at 0, which only puts
    // the last lit arrow back to plain.
    switch (Area) {
    case haTLeft: k = 1; break;
    case haTop: k = 2; break;
    case haTRight: k = 3; break;
    case haRight: k = 4; break;
    case haBRight: k = 5; break;
    case haBottom: k = 6; break;
    case haBLeft: k = 7; break;
    case haLeft: k = 8; break;
    default: break;
    }
    // Without this return, each mouse move over the same handle would toggle its arrow again.
    if (k == FOverMarkPos)
        return;
    if (FOverMarkPos != mpNone) {
        // Drawing toggles, so the first call takes the lit arrow away and the second puts the
        // plain one back. The new arrow below goes the other way, plain off and then lit on.
        DrawSizeArrow(Canvas, FOverMarkPos, true);
        DrawSizeArrow(Canvas, FOverMarkPos, false);
    }
    FOverMarkPos = TMarkPos(k);
    if (k != 0) {
        DrawSizeArrow(Canvas, k, false);
        DrawSizeArrow(Canvas, k, true);
    }
}

void TFeldBasis::DrawFocusRect(TMarkCanvas& Canvas, double /*Scaling*/)
{
    if (FSelected || (FGruppe && FGruppe->Selected()))
        DrawMovingRect(Canvas);
}

void TFeldBasis::DrawMovingRect(TMarkCanvas& Canvas)
{
    if (FRotated) {
        DrawRotFocusRect(Canvas);
        return;
    }
    const int32_t l = RoundClamped(FWinRect.X), t = RoundClamped(FWinRect.Y);
    // The far edges add two rounded values, so the size does not vary with the position: X 10.4
    // and width 20.4 give 10 to 30, not 31.
    const TRect r{l, t, l + RoundClamped(FWinRect.Width), t + RoundClamped(FWinRect.Height)};
    Canvas.DrawFocusRect(Bled(r, FBereich), TurnRect(FBereich, true));
}

void TFeldBasis::DrawRotFocusRect(TMarkCanvas& Canvas)
{
    std::vector<QPoint> pts;
    // The index wraps to corner 0 for the fifth point, which closes the outline.
    for (int i = 0; i < 5; ++i)
        pts.emplace_back(FRotRect[i % 4].X, FRotRect[i % 4].Y);
    DrawMarkPolyline(Canvas, std::move(pts), Qt::blue);
}

void TFeldBasis::DrawMarkPolyline(TMarkCanvas& Canvas, std::vector<QPoint> Points, const QColor& Pen) const
{
    const TRect b = Bled(TRect{}, FBereich);
    for (QPoint& p : Points)
        p += QPoint(b.Left, b.Top);
    Canvas.NotXorPolyline(Points, Pen, TurnRect(FBereich, true));
}

void TFeldBasis::DrawRotFocusRect(TMarkCanvas& Canvas, int32_t Delta)
{
    // Works in tenths of a degree, Delta included, and leaves FRotate alone. FRotate 0.5 is about
    // 286.5 tenths; with Delta 100 it rounds to 186, so the outline is drawn at 18.6 degrees.
    const double degrees = std::nearbyint(FRotate * 572.9577951308232 - Delta) / 10;
    const double a = degrees * 3.14159265358979323846 / 180;
    const double s = std::sin(a), c = std::cos(a);
    const TRect w = GetWinRect();
    const QPointF corners[4] = {QPointF(w.Left, w.Top), QPointF(w.Right, w.Top), QPointF(w.Right, w.Bottom),
                                QPointF(w.Left, w.Bottom)};
    std::vector<QPoint> pts;
    for (int i = 0; i < 5; ++i) {
        const QPointF d = corners[i % 4] - QPointF(FCenter.X, FCenter.Y);
        pts.emplace_back(RoundClamped(d.x() * c - d.y() * s + FCenter.X),
                         RoundClamped(d.x() * s + d.y() * c + FCenter.Y));
    }
    const TRect b = Bled(TRect{}, FBereich);
    for (QPoint& p : pts)
        p += QPoint(b.Left, b.Top);
    Canvas.NotXorPolyline(pts, Qt::blue, TurnRect(FBereich, true));
}

void TFeldBasis::DrawXorPath(TMarkCanvas& Canvas, const QPainterPath& Path)
{
    // The path is passed on without the bleed offset, so the turn rectangle leaves the bleed out
    // as well.
    Canvas.NotXorPath(Path, Qt::green, TurnRect(FBereich, false));
}

void TFeldBasis::PaintMoveBitmap(TMyGraphics* Graphics, float Zoom)
{
    // Written as a negated comparison so that a NaN zoom is refused along with zero and negative
    // ones, before it is used as a divisor.
    if (!Graphics || !FMoveBitmap || !(Zoom > 0))
        return;
    if (FRotated) {
        // White under the dotted frame keeps it visible on any background.
        TGPPen white(0xFFFFFFFFu, 700 / Zoom);
        TGPPen* pen = &white;
        if (SharedPen && SetSharedPen(0xFFFFFFFFu, 700 / Zoom) == Ok)
            pen = SharedPen;
        Graphics->DrawRectangle(pen, FRotBounds);
        // Narrower than the white line below it, so 200 / Zoom of white stays on each side.
        // Dividing by Zoom keeps the width on screen constant.
        TGPPen frame(0xFF800000u, 300 / Zoom);
        frame.SetDashStyle(DashStyleDot);
        Graphics->DrawRectangle(&frame, FRotBounds);
    }
    TGPStateGuard guard(Graphics);
    // The frame above needs page coordinates and is drawn before this shift. From here the origin
    // is the middle of FRotBounds, and FBmpRect is relative to it.
    Graphics->TranslateTransform(FRotBounds.X + FRotBounds.Width / 2, FRotBounds.Y + FRotBounds.Height / 2);
    Graphics->DrawImage(FMoveBitmap.get(), FBmpRect, 0, 0, float(FMoveBitmap->GetWidth()),
                        float(FMoveBitmap->GetHeight()), UnitPixel);
}
