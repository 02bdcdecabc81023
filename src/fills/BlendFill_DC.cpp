/*
 * Draws a two-colour gradient with QPainter by laying opaque whole-pixel shapes over each other,
 * coloured from a table of n + 1 steps. FillBlendDC checks its input, sets clip and pen, and packs
 * painter, rectangle and step counts into a TPainterFrame that the helpers read. With both colours
 * present, PaintBoth picks shape and table direction; the order of painting matters, since later
 * shapes cover parts of earlier ones. With one colour absent, PaintFade calls FillBlendDC again
 * for a black and white mask and uses it to weigh the present colour against the pixels already
 * there.
 */
#include "fills/BlendFill_DC.h"

#include "fills/PatternTypes.h"
#include "platform/win/QtTypes.h"

#include <QtCore/QLineF>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPolygonF>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

uint8_t RedOf(TColor C)
{
    return uint8_t(C);
}

uint8_t GreenOf(TColor C)
{
    return uint8_t(C >> 8);
}

uint8_t BlueOf(TColor C)
{
    return uint8_t(C >> 16);
}

QColor ColorBytes(TColor C)
{
    return QColor(RedOf(C), GreenOf(C), BlueOf(C));
}

// n + 1 colours from First to Last.
std::vector<QColor> StepTable(TColor First, TColor Last, int32_t n)
{
    std::vector<QColor> table(size_t(n) + 1);
    table[0] = ColorBytes(First);
    // Each entry is computed from the two ends, not from its neighbour, so rounding errors do not
    // add up: 0 to 255 with n = 3 gives 0, 85, 170 and 255.
    const auto channel = [n](uint8_t a, uint8_t b, int32_t i) {
        return std::clamp(Round(a + (double(b) - a) * i / n), 0, 255);
    };
    for (int32_t i = 1; i <= n; ++i)
        table[size_t(i)] =
            QColor(channel(RedOf(First), RedOf(Last), i), channel(GreenOf(First), GreenOf(Last), i),
                   channel(BlueOf(First), BlueOf(Last), i));
    return table;
}

bool IsEmpty(const TRect& R)
{
    return R.Right <= R.Left || R.Bottom <= R.Top;
}

// Sides that int32_t cannot hold come only from damaged coordinates.
bool SidesFit(const TRect& R)
{
    // The subtraction runs in double because int32_t would overflow first: from -2000000000 to
    // 2000000000 the side is 4000000000, above INT32_MAX.
    return double(R.Right) - R.Left <= INT32_MAX && double(R.Bottom) - R.Top <= INT32_MAX;
}

// The state of one FillBlendDC call, which the helpers only read. W and H are the sides of R; n is
// at least 3 and StepDiv at least 1, so both serve as divisors without a test.
struct TPainterFrame
{
    QPainter* P;
    TRect R;
    int32_t W, H;
    int32_t n;
    int32_t StepDiv;

    void Blit(const TRect& Box, const QColor& C) const
    {
        if (!IsEmpty(Box))
            P->fillRect(ToQRect(Box), C);
    }
};

enum TBandDir
{
    bdVert,
    bdVertM,
    bdHorz,
    bdHorzM
};

void Bands(const TPainterFrame& F, const std::vector<QColor>& Colors, TBandDir Dir)
{
    const TRect& r = F.R;
    const int32_t n = F.n;
    switch (Dir) {
    case bdVert: {
        // The extra pixel closes gaps left by rounding, and the next band covers the overlap: H =
        // 100 and n = 3 give h = 34 and bands 0 to 34, 33 to 67 and 67 to 101.
        const int32_t h = Round(double(F.H) / n) + 1;
        for (int32_t i = 0; i <= n; ++i) {
            const int32_t y = Round(r.Top + double(i) * F.H / n);
            F.Blit({r.Left, y, r.Right, y + h}, Colors[size_t(i)]);
        }
        break;
    }
    case bdVertM: {
        const double s = double(F.H) / (2 * n);
        const int32_t h = Round(s) + 1;
        for (int32_t i = 0; i <= n; ++i) {
            const int32_t y1 = Round(r.Top + i * s);
            const int32_t y2 = Round(r.Bottom - i * s);
            F.Blit({r.Left, y1, r.Right, y1 + h}, Colors[size_t(i)]);
            F.Blit({r.Left, y2, r.Right, y2 + h}, Colors[size_t(i)]);
        }
        break;
    }
    case bdHorz: {
        const int32_t w = Round(double(F.W) / n) + 1;
        for (int32_t i = 0; i <= n; ++i) {
            const int32_t x = Round(r.Left + double(i) * F.W / n);
            F.Blit({x, r.Top, x + w, r.Bottom}, Colors[size_t(i)]);
        }
        break;
    }
    case bdHorzM: {
        const double s = double(F.W) / (2 * n);
        const int32_t w = Round(s) + 1;
        for (int32_t i = 0; i <= n; ++i) {
            const int32_t x1 = Round(r.Left + i * s);
            const int32_t x2 = Round(r.Right - i * s);
            F.Blit({x1, r.Top, x1 + w, r.Bottom}, Colors[size_t(i)]);
            F.Blit({x2, r.Top, x2 + w, r.Bottom}, Colors[size_t(i)]);
        }
        break;
    }
    }
}

// r made square around its centre with the side (W + H) / 2.
TRect CentredSquare(const TRect& r)
{
    TRect s = r;
    // For 100 x 60 diff is 40: the height grows by 20 at each end to 100, then all four sides move
    // in by 10, leaving 80 x 80. The halves are truncated, so an odd diff leaves the sides one
    // pixel apart.
    const int32_t diff = std::abs(r.Width() - r.Height());
    if (r.Width() > r.Height()) {
        s.Top -= diff / 2;
        s.Bottom += diff / 2;
    } else {
        s.Left -= diff / 2;
        s.Right += diff / 2;
    }
    s.Left += diff / 4;
    s.Top += diff / 4;
    s.Right -= diff / 4;
    s.Bottom -= diff / 4;
    return s;
}

// The colour index step: 1, or n div (min(W, H) + 1) when the rectangle is smaller
// than the step count.
int32_t IndexStep(const TPainterFrame& F)
{
    // With m = 10 and n = 64 the step is 64 / 11 = 5, so a small box uses every fifth colour; with
    // m = 40 it is 1.
    const int32_t m = std::min(F.W, F.H);
    return m < F.n ? std::max(1, F.n / (m + 1)) : 1;
}

enum TAnchor
{
    anCentre,
    anTL,
    anTR,
    anBL,
    anBR
};

// Takes 2 * d off width and height whatever the anchor, then puts the result back into the
// anchored corner. From {0, 0, 100, 100} with d = 5, anCentre gives {5, 5, 95, 95}, anTL {0, 0,
// 90, 90} and anBR {10, 10, 100, 100}.
void Shrink(TRect& Box, int32_t d, TAnchor Anchor)
{
    const TRect before = Box;
    Box.Left += d;
    Box.Top += d;
    Box.Right -= d;
    Box.Bottom -= d;
    const int32_t w = Box.Width();
    const int32_t h = Box.Height();
    switch (Anchor) {
    case anCentre:
        return;
    case anTL:
        Box = {before.Left, before.Top, before.Left + w, before.Top + h};
        break;
    case anTR:
        Box = {before.Right - w, before.Top, before.Right, before.Top + h};
        break;
    case anBL:
        Box = {before.Left, before.Bottom - h, before.Left + w, before.Bottom};
        break;
    case anBR:
        Box = {before.Right - w, before.Bottom - h, before.Right, before.Bottom};
        break;
    }
}

enum TRingShape
{
    rsRect,
    rsEllipse,
    rsRounded
};

// Paints filled boxes from the outside in, so that each next one leaves only a ring of the one
// before. It stops at the end of the table or when Box is empty, whichever comes first.
void Rings(const TPainterFrame& F, const std::vector<QColor>& Colors, TRect Box, int32_t d, TAnchor Anchor,
           TRingShape Shape, int32_t Corner)
{
    F.Blit(F.R, Colors[0]);
    // A step of 0 would never shrink Box. For bfRectM a 20 x 20 rectangle with n = 64 and StepDiv
    // 1 rounds to 0 and gets 2; with t = 3 it paints colours 0, 3, 6, 9 and 12 before Box is
    // empty.
    if (d < 1)
        d = 2;
    const int32_t t = IndexStep(F);
    for (int32_t i = 0; i <= F.n && !IsEmpty(Box); i += t) {
        const QColor& c = Colors[size_t(i)];
        switch (Shape) {
        case rsRect:
            F.Blit(Box, c);
            break;
        case rsEllipse:
            F.P->setBrush(c);
            F.P->drawEllipse(ToQRect(Box));
            break;
        case rsRounded:
            F.P->setBrush(c);
            F.P->drawRoundedRect(ToQRect(Box), Corner / 2.0, Corner / 2.0, Qt::AbsoluteSize);
            break;
        }
        Shrink(Box, d, Anchor);
    }
}

void NestedRects(const TPainterFrame& F, const std::vector<QColor>& Colors, TBlendFillType Style)
{
    const TRect& r = F.R;
    const int32_t m = std::min(F.W, F.H);
    switch (Style) {
    case bfSquareM:
    case bfToInner:
    case bfToOuter: {
        const TRect s = CentredSquare(r);
        Rings(F, Colors, s, Round(double(s.Width()) / F.n / F.StepDiv), anCentre, rsRect, 0);
        break;
    }
    case bfSquareTL:
        Rings(F, Colors, {r.Left, r.Top, r.Left + m, r.Top + m}, Round(double(m) / F.n), anTL, rsRect, 0);
        break;
    case bfSquareTR:
        Rings(F, Colors, {r.Right - m, r.Top, r.Right, r.Top + m}, Round(double(m) / F.n), anTR, rsRect, 0);
        break;
    case bfSquareBL:
        Rings(F, Colors, {r.Left, r.Bottom - m, r.Left + m, r.Bottom}, Round(double(m) / F.n), anBL, rsRect,
              0);
        break;
    case bfSquareBR:
        Rings(F, Colors, {r.Right - m, r.Bottom - m, r.Right, r.Bottom}, Round(double(m) / F.n), anBR, rsRect,
              0);
        break;
    case bfRectM:
        Rings(F, Colors, r, Round(double(m) / F.n / F.StepDiv), anCentre, rsRect, 0);
        break;
    case bfRectTL:
    case bfRectTR:
    case bfRectBL:
    case bfRectBR: {
        const TAnchor a = Style == bfRectTL   ? anTL
                          : Style == bfRectTR ? anTR
                          : Style == bfRectBL ? anBL
                                              : anBR;
        Rings(F, Colors, r, Round(double(m) / F.n), a, rsRect, 0);
        break;
    }
    default:
        break;
    }
}

// Paints a fan of triangles around the centre: the upper half turn runs through the table from
// right to left, and each triangle is mirrored into the lower half.
void Conic(const TPainterFrame& F, const std::vector<QColor>& Colors)
{
    const TRect& r = F.R;
    const QPointF c(Round((r.Left + r.Right) / 2.0), Round((r.Top + r.Bottom) / 2.0));
    const double m = std::max(F.W, F.H);
    // The reach must put even the straight outer edge of a triangle beyond the corners: 300 x 400
    // gives e = 566, and with n = 3 that edge is still about 490 from the centre, the corners 250.
    const double e = Round(std::sqrt(2 * m * m));
    QPointF previous(c.x() + e / 2, c.y());
    for (int32_t i = 0; i <= F.n; ++i) {
        const double a = -i * std::numbers::pi / F.n;
        const QPointF next(c.x() + e * std::cos(a), c.y() + e * std::sin(a));
        F.P->setBrush(Colors[size_t(i)]);
        F.P->drawPolygon(QPolygonF({c, previous, next}));
        const auto mirror = [&c](const QPointF& p) { return QPointF(p.x(), 2 * c.y() - p.y()); };
        F.P->drawPolygon(QPolygonF({c, mirror(previous), mirror(next)}));
        previous = next;
    }
}

void Diagonal(const TPainterFrame& F, TColor Color1, TColor Color2, double Theta)
{
    Theta = std::clamp(Theta, -180.0, 180.0);
    if (Theta == 0 || Theta == 180 || Theta == -180 || Theta == 90 || Theta == -90) {
        const bool reversed = Theta == 180 || Theta == -180 || Theta == 90;
        const auto colors = reversed ? StepTable(Color2, Color1, F.n) : StepTable(Color1, Color2, F.n);
        Bands(F, colors, Theta == 0 || Theta == 180 || Theta == -180 ? bdVert : bdHorz);
        return;
    }
    const auto colors = StepTable(Color1, Color2, F.n);
    const TRect& r = F.R;
    QPointF start;
    if (Theta > 0 && Theta < 90)
        start = QPointF(r.Left, r.Bottom);
    else if (Theta > 90)
        start = QPointF(r.Right, r.Bottom);
    else if (Theta < 0 && Theta > -90)
        start = QPointF(r.Left, r.Top);
    else
        start = QPointF(r.Right, r.Top);
    const double rad = Theta * std::numbers::pi / 180;
    // The extent of the rectangle along the direction, which the n strips share: 300 x 400 at 45
    // degrees gives 212 + 283 = 495.
    const double g = F.W * std::abs(std::cos(rad)) + F.H * std::abs(std::sin(rad));
    const QPointF dir(std::cos(rad), -std::sin(rad));
    const QPointF across(-dir.y(), dir.x());
    const double half = std::sqrt(double(F.W) * F.W + double(F.H) * F.H) + 1;
    for (int32_t k = 1; k <= F.n; ++k) {
        // Strip k ends on the same line where strip k + 1 begins, so no gap opens between them.
        const QPointF a = start + dir * ((k - 1) * g / F.n);
        const QPointF b = start + dir * (k * g / F.n);
        F.P->setBrush(colors[size_t(k)]);
        F.P->drawPolygon(
            QPolygonF({a - across * half, a + across * half, b + across * half, b - across * half}));
    }
}

void PaintBoth(const TPainterFrame& F, TColor Color1, TColor Color2, TBlendFillType Style)
{
    const auto forward = [&] { return StepTable(Color1, Color2, F.n); };
    const auto backward = [&] { return StepTable(Color2, Color1, F.n); };
    const int32_t m = std::min(F.W, F.H);
    switch (Style) {
    case bfColor1:
        F.Blit(F.R, ColorBytes(Color1));
        break;
    case bfColor2:
        F.Blit(F.R, ColorBytes(Color2));
        break;
    case bfVert:
        Bands(F, forward(), bdVert);
        break;
    case bfVertM:
        Bands(F, forward(), bdVertM);
        break;
    case bfHorz:
        Bands(F, forward(), bdHorz);
        break;
    case bfHorzM:
        Bands(F, forward(), bdHorzM);
        break;
    case bfVertR:
        Bands(F, backward(), bdVert);
        break;
    case bfHorzR:
        Bands(F, backward(), bdHorz);
        break;
    // Rings starts outside with the first table entry, so the reversed table puts Color2 there.
    case bfToOuter:
        NestedRects(F, backward(), Style);
        break;
    case bfSquareM:
    case bfToInner:
    case bfSquareTL:
    case bfSquareTR:
    case bfSquareBL:
    case bfSquareBR:
    case bfRectM:
    case bfRectTL:
    case bfRectTR:
    case bfRectBL:
    case bfRectBR:
        NestedRects(F, forward(), Style);
        break;
    case bfCircular: {
        const TRect s = CentredSquare(F.R);
        Rings(F, forward(), s, Round(double(s.Width()) / F.n / F.StepDiv), anCentre, rsEllipse, 0);
        break;
    }
    case bfElliptic:
        Rings(F, forward(), F.R, Round(double(m) / F.n / F.StepDiv), anCentre, rsEllipse, 0);
        break;
    // Only the corner differs: with m = 60 bfRounded passes 6 and bfOval 30, which Rings halves to
    // radii of 3 and 15.
    case bfRounded:
    case bfOval:
        Rings(F, forward(), F.R, Round(double(m) / F.n / F.StepDiv), anCentre, rsRounded,
              Style == bfRounded ? m / 10 : m / 2);
        break;
    case bfConic:
        Conic(F, backward());
        break;
    // Negative angles head downward: -45 starts at the top left, -135 at the top right, 45 at the
    // bottom left and 135 at the bottom right.
    case bfDiagTL:
        Diagonal(F, Color1, Color2, -45);
        break;
    case bfDiagTR:
        Diagonal(F, Color1, Color2, -135);
        break;
    case bfDiagBL:
        Diagonal(F, Color1, Color2, 45);
        break;
    case bfDiagBR:
        Diagonal(F, Color1, Color2, 135);
        break;
    case bfDiagForew:
    case bfDiagBackw:
        break;
    }
}

// The present colour faded into the pixels the device shows under r.
void PaintFade(QPainter* P, const TRect& r, TColor Color1, TColor Color2, TBlendFillType Style, uint8_t Steps)
{
    // The blend has to read pixels back, which only a QImage device allows here.
    auto* device = dynamic_cast<QImage*>(P->device());
    if (!device)
        return;
    const int32_t w = r.Width();
    const int32_t h = r.Height();
    if (w <= 0 || h <= 0 || double(w) * h > MaxDrawBitmapPixels)
        return;
    const bool first = Color1 != clNoColor;
    const TColor present = first ? Color1 : Color2;

    QImage mask(w, h, QImage::Format_RGB888);
    // A new QImage holds undefined pixels; black stands for the present colour alone.
    mask.fill(Qt::black);
    {
        QPainter mp(&mask);
        const TRect all{0, 0, w, h};
        // The end of the present colour is black and the absent end white, so a mask value is the
        // weight of the background. Both colours are given, so this call goes to PaintBoth and
        // does not recurse further.
        FillBlendDC(&mp, all, all, first ? clBlack : clWhite, first ? clWhite : clBlack, Style, Steps, 5);
    }

    // r is in logical coordinates but the image is addressed in device pixels, so under a scaling
    // transform the copy can differ in size from the mask.
    const QRect target = P->transform().mapRect(ToQRect(r));
    const QImage background = device->copy(target).convertToFormat(QImage::Format_RGB888);
    QImage result(w, h, QImage::Format_RGB888);
    const int32_t c[3] = {RedOf(present), GreenOf(present), BlueOf(present)};
    for (int32_t y = 0; y < h; ++y) {
        const uchar* m = mask.constScanLine(y);
        const uchar* b = background.constScanLine(std::min(y, background.height() - 1));
        uchar* out = result.scanLine(y);
        for (int32_t x = 0; x < w; ++x)
            for (int32_t k = 0; k < 3; ++k) {
                const int32_t i = 3 * x + k;
                const int32_t bg = x < background.width() ? b[i] : c[k];
                // Signed arithmetic, as bg may be below the colour: c = 200, bg = 100 and m = 128
                // give 200 - 50 = 150.
                out[i] = uchar(c[k] + ((bg - c[k]) * m[i]) / 256);
            }
    }
    P->drawImage(ToQRect(r), result);
}

} // namespace

void FillBlendDC(HDC DC, const TRect& RgnRect, const TRect& Rect, TColor Color1, TColor Color2,
                 TBlendFillType Style, uint8_t Steps, uint8_t StepDiv)
{
    if (!DC || Style < bfColor1 || Style > bfDiagBackw)
        return;
    const bool has1 = Color1 != clNoColor;
    const bool has2 = Color2 != clNoColor;
    if ((Style == bfColor1 && !has1) || (Style == bfColor2 && !has2) || (!has1 && !has2))
        return;
    if (Style == bfDiagForew || Style == bfDiagBackw)
        return;

    if (!SidesFit(RgnRect) || !SidesFit(Rect))
        return;

    // The early returns all lie above, so the save meets its restore and the caller gets back
    // clip, pen, brush and hints.
    DC->save();
    DC->setClipRect(ToQRect(RgnRect), Qt::IntersectClip);
    // Smoothed edges would let the layers below show through along the seams.
    DC->setRenderHint(QPainter::Antialiasing, false);
    DC->setPen(Qt::NoPen);
    TPainterFrame f;
    f.P = DC;
    f.R = IsEmpty(Rect) ? RgnRect : Rect;
    f.W = f.R.Width();
    f.H = f.R.Height();
    f.n = std::max<int32_t>(Steps, 3);
    // A zero divisor would make the rings infinitely thin.
    f.StepDiv = std::max<int32_t>(StepDiv, 1);
    if (has1 && has2)
        PaintBoth(f, Color1, Color2, Style);
    else
        PaintFade(DC, f.R, Color1, Color2, Style, Steps);
    DC->restore();
}
