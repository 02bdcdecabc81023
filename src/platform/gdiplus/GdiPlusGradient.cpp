// Linear and path gradients: colour functions and the scanline rasteriser.
// Colours are interpolated as straight ARGB and premultiplied per pixel.
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusSaneArea.h"
#include "platform/gdiplus/GdiPlusTextMasks.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Entry i stands for position i / 1023, so the first and last entries hold positions 0 and 1
// exactly.
constexpr int LutSize = 1024;

struct ColorF
{
    float A, R, G, B;
};

inline ColorF ToColorF(ARGB c)
{
    return {float(c >> 24), float((c >> 16) & 0xFF), float((c >> 8) & 0xFF), float(c & 0xFF)};
}

inline ColorF Lerp(const ColorF& a, const ColorF& b, float t)
{
    return {a.A + (b.A - a.A) * t, a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

// Clamping comes before scaling, so an out-of-range channel cannot end up above the alpha. With A
// 128 and R 255, k is about 0.502 and red becomes 128.
inline QRgb Premultiplied(const ColorF& c)
{
    const float alpha = std::clamp(c.A, 0.0f, 255.0f), k = alpha / 255;
    auto ch = [k](float v) { return uint32_t(std::clamp(v, 0.0f, 255.0f) * k + 0.5f); };
    return (uint32_t(alpha + 0.5f) << 24) | (ch(c.R) << 16) | (ch(c.G) << 8) | ch(c.B);
}

// The segment of ascending positions that holds t, and t's fraction in it.
size_t Segment(const std::vector<float>& positions, float t, float& frac)
{
    // Needs ascending positions, at least two of them. A t equal to a position falls in the
    // segment that starts there: in {0, 0.5, 0.5, 1} the value 0.5 gives segment 2 with fraction
    // 0, which makes a hard step. In {0, 0.25, 1} it gives segment 1 and fraction 0.25 / 0.75, a
    // third.
    const size_t i = size_t(std::upper_bound(positions.begin(), positions.end(), t) - positions.begin());
    if (i == 0) {
        frac = 0;
        return 0;
    }
    // At or past the end, the last segment is used at its full fraction, so callers can read entry
    // i + 1.
    if (i >= positions.size()) {
        frac = 1;
        return positions.size() - 2;
    }
    const float span = positions[i] - positions[i - 1];
    frac = span > 0 ? (t - positions[i - 1]) / span : 1;
    return i - 1;
}

// Without factors the ramp is linear. Otherwise there must be a factor for each position, because
// the index from Segment is used on both vectors.
float BlendFactor(const std::vector<float>& factors, const std::vector<float>& positions, float t)
{
    if (factors.empty())
        return t;
    float frac = 0;
    const size_t i = Segment(positions, t, frac);
    return factors[i] + (factors[i + 1] - factors[i]) * frac;
}

ColorF PresetColor(const TGPColors& colors, const std::vector<float>& positions, float t)
{
    float frac = 0;
    const size_t i = Segment(positions, t, frac);
    return Lerp(ToColorF(colors[i]), ToColorF(colors[i + 1]), frac);
}

// Colours from position 0 to 1: the preset colours when there are any, else
// from -> to by the blend factors.
std::vector<QRgb> ColorTable(ARGB from, ARGB to, const std::vector<float>& factors,
                             const std::vector<float>& factorPositions, const TGPColors& presets,
                             const std::vector<float>& presetPositions)
{
    // A label repeats its gradients: the last few tables are kept per thread.
    struct Recent
    {
        ARGB From, To;
        std::vector<float> Factors, FactorPositions;
        TGPColors Presets;
        std::vector<float> PresetPositions;
        std::vector<QRgb> Lut;
    };
    thread_local std::vector<Recent> recent;
    for (const Recent& r : recent)
        if (r.From == from && r.To == to && r.Factors == factors && r.FactorPositions == factorPositions
            && r.Presets == presets && r.PresetPositions == presetPositions)
            return r.Lut;
    std::vector<QRgb> lut(LutSize);
    const ColorF a = ToColorF(from), b = ToColorF(to);
    for (int i = 0; i < LutSize; ++i) {
        const float t = float(i) / (LutSize - 1);
        lut[size_t(i)] = Premultiplied(presets.empty() ? Lerp(a, b, BlendFactor(factors, factorPositions, t))
                                                       : PresetColor(presets, presetPositions, t));
    }
    // Drops the table stored longest ago; a hit does not move its entry. Callers hold copies, so
    // the erase cannot touch a table in use.
    if (recent.size() >= 8)
        recent.erase(recent.begin());
    recent.push_back({from, to, factors, factorPositions, presets, presetPositions, lut});
    return lut;
}

// The same colours as stops of a vector gradient, colours straight.
QGradientStops VectorStops(ARGB from, ARGB to, const std::vector<float>& factors,
                           const std::vector<float>& factorPositions, const TGPColors& presets,
                           const std::vector<float>& presetPositions)
{
    auto color = [](const ColorF& c) {
        auto ch = [](float v) { return int(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
        return QColor(ch(c.R), ch(c.G), ch(c.B), ch(c.A));
    };
    QGradientStops stops;
    if (!presets.empty()) {
        for (size_t i = 0; i < presets.size() && i < presetPositions.size(); ++i)
            stops.push_back({std::clamp(double(presetPositions[i]), 0.0, 1.0), color(ToColorF(presets[i]))});
    } else if (!factors.empty()) {
        // The colour is linear in the factor, and the factor is linear between positions, so one
        // stop per factor reproduces the blend.
        const ColorF a = ToColorF(from), b = ToColorF(to);
        for (size_t i = 0; i < factors.size() && i < factorPositions.size(); ++i)
            stops.push_back({std::clamp(double(factorPositions[i]), 0.0, 1.0), color(Lerp(a, b, factors[i]))});
    } else {
        stops = {{0.0, color(ToColorF(from))}, {1.0, color(ToColorF(to))}};
    }
    return stops;
}

inline int LutIndex(double t)
{
    return int(t * (LutSize - 1) + 0.5);
}

// The whole device pixels of area that the clip and the device leave.
QRect RasterBounds(const QPainter& painter, const QPainterPath& area)
{
    QRect r = area.boundingRect().toAlignedRect();
    const QPaintDevice* device = painter.device();
    if (device && device->width() > 0 && device->height() > 0)
        r &= QRect(0, 0, device->width(), device->height());
    // An active mask scope takes the place of the painter's clip; a scope without a path narrows
    // nothing.
    if (gdip::TMaskClip::Active()) {
        if (const QPainterPath* clip = gdip::TMaskClip::Clip())
            r &= clip->boundingRect().toAlignedRect();
    } else if (painter.hasClipping())
        r &= painter.clipBoundingRect().toAlignedRect();
    return r;
}

// Paints area with image, whose top-left pixel lies at origin. Vector devices
// get the image itself, clipped to the area.
void PaintRaster(QPainter& painter, const QPainterPath& area, const QImage& image, const QPoint& origin)
{
    // the clip of a mask scope is the painter's own, left unset until a plain fill needs it
    const bool scoped = gdip::TMaskClip::Active();
    // When FillImageMask returns true the work is done; on false the plain fill below paints the
    // area.
    if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster) {
        if (scoped) {
            if (gdip::FillImageMask(painter, area, gdip::TMaskClip::Clip(), image, origin))
                return;
        } else {
            const QPainterPath clip = painter.hasClipping() ? painter.clipPath() : QPainterPath();
            if (gdip::FillImageMask(painter, area, painter.hasClipping() ? &clip : nullptr, image, origin))
                return;
        }
    }
    painter.save();
    if (scoped && gdip::TMaskClip::Clip())
        painter.setClipPath(*gdip::TMaskClip::Clip(), Qt::ReplaceClip);
    if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster) {
        QBrush brush(image);
        // Puts image pixel (0, 0) on origin. The brush origin is then zeroed, as it would shift
        // the texture again.
        brush.setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
        painter.setBrushOrigin(0, 0);
        painter.fillPath(area, brush);
    } else {
        // Intersecting keeps the clip already in force.
        painter.setClipPath(area, Qt::IntersectClip);
        painter.drawImage(origin, image);
    }
    painter.restore();
}

// Monotonic in the direction's angle, in [0, 4).
inline double PseudoAngle(double dx, double dy)
{
    if (dx == 0 && dy == 0)
        return 0;
    // Each quadrant covers one unit, without trigonometry: (1, 1) gives 0.5, (-1, 1) gives 1.5,
    // (-1, -1) gives 2.5 and (1, -1) gives 3.5. Sectors rely only on the order of these values.
    if (dy >= 0)
        return dx >= 0 ? dy / (dx + dy) : 1 - dx / (dy - dx);
    return dx < 0 ? 2 - dy / (-dx - dy) : 3 + dx / (dx - dy);
}

// Boundary of a path gradient in device pixels, seen from the centre.
struct Boundary
{
    struct Edge
    {
        // Ray parameter s(p) = SX x + SY y + S0: 0 at the centre, 1 on this edge.
        double SX, SY, S0;
        // Position along the edge (0 at its first vertex) = num(p) / den(p).
        double NX, NY, N0, DX, DY, D0;
        ColorF From, To;
    };
    struct Vertex
    {
        double X, Y;
        ColorF Color;
    };

    double CX = 0, CY = 0;
    std::vector<Edge> Edges;
    // Angular sectors between the vertices' directions: sector k runs from
    // Bounds[k] to the next bound; the edges a ray of that sector meets.
    std::vector<double> Bounds;
    // Indices into Edges, one list per entry of Bounds. A list is empty where no edge lies in that
    // direction, as can happen when the centre is outside the path.
    std::vector<std::vector<int>> SectorEdges;

    // Adds to Edges and Bounds but numbers the edges from 0, so it must run once, on a fresh
    // Boundary.
    void Build(const std::vector<std::vector<Vertex>>& figures, double cx, double cy);
    int Sector(double angle, int hint) const;
};

void Boundary::Build(const std::vector<std::vector<Vertex>>& figures, double cx, double cy)
{
    CX = cx;
    CY = cy;
    struct Span
    {
        double Lo, Hi;
    };
    // Parallel to Edges: spans[e] is the angular range of Edges[e], so both are pushed together or
    // not at all.
    std::vector<Span> spans;
    for (const auto& fig : figures) {
        const size_t n = fig.size();
        // The modulo joins the last vertex to the first, so every figure is treated as closed. A
        // single vertex gives no edge.
        for (size_t k = 0; n >= 2 && k < n; ++k) {
            const Vertex& a = fig[k];
            const Vertex& b = fig[(k + 1) % n];
            const double ux = a.X - cx, uy = a.Y - cy, vx = b.X - cx, vy = b.Y - cy;
            const double ex = b.X - a.X, ey = b.Y - a.Y;
            const double nx = -ey, ny = ex;
            // Divided by the length of the normal, this is the signed distance from the centre to
            // the edge's line, which the test below compares with 1e-6. A repeated vertex makes
            // both sides zero and is dropped too, so the divisions by c cannot be by zero.
            const double c = nx * ux + ny * uy;
            // An edge on a line through the centre meets no ray.
            if (std::fabs(c) <= 1e-6 * std::hypot(nx, ny))
                continue;
            Edge e;
            // With the centre at (0, 0) and an edge from (10, -5) to (10, 5), the normal is (-10,
            // 0) and c is -100, so s = 0.1 x. The point (5, 0) gets s = 0.5, half way to the edge.
            // Its num is -25 and its den -50, so its ray meets the edge at 0.5, midway between the
            // vertices.
            e.SX = nx / c;
            e.SY = ny / c;
            e.S0 = -(e.SX * cx + e.SY * cy);
            e.NX = uy;
            e.NY = -ux;
            e.N0 = -uy * cx + ux * cy;
            e.DX = -ey;
            e.DY = ex;
            e.D0 = ey * cx - ex * cy;
            e.From = a.Color;
            e.To = b.Color;
            Edges.push_back(e);
            const double pa = PseudoAngle(ux, uy), pb = PseudoAngle(vx, vy);
            // A positive cross product means that the angle grows from a to b; otherwise the ends
            // are swapped. A span across angle 0 has Lo above Hi: the example edge runs from 3.667
            // to 0.333.
            spans.push_back(ux * vy - uy * vx > 0 ? Span{pa, pb} : Span{pb, pa});
        }
    }
    for (const Span& s : spans) {
        Bounds.push_back(s.Lo);
        Bounds.push_back(s.Hi);
    }
    std::sort(Bounds.begin(), Bounds.end());
    Bounds.erase(std::unique(Bounds.begin(), Bounds.end()), Bounds.end());
    SectorEdges.assign(Bounds.size(), {});
    const int count = int(Bounds.size());
    for (size_t e = 0; e < spans.size(); ++e) {
        const int lo = int(std::lower_bound(Bounds.begin(), Bounds.end(), spans[e].Lo) - Bounds.begin());
        const int hi = int(std::lower_bound(Bounds.begin(), Bounds.end(), spans[e].Hi) - Bounds.begin());
        // The modulo carries a span past angle 0. With Bounds {0.333, 3.667}, the span from 3.667
        // to 0.333 starts at sector 1, and the next step reaches sector 0 and stops, so only
        // sector 1 gets the edge.
        for (int k = lo; k != hi; k = (k + 1) % count)
            SectorEdges[size_t(k)].push_back(int(e));
    }
}

int Boundary::Sector(double angle, int hint) const
{
    const int count = int(Bounds.size());
    // Neighbouring pixels tend to share a sector, so trying the previous one can spare the search.
    // The last sector wraps: it holds angles from the last bound up and those below the first.
    if (hint >= 0) {
        if (hint + 1 < count ? (angle >= Bounds[size_t(hint)] && angle < Bounds[size_t(hint) + 1])
                             : (angle >= Bounds[size_t(hint)] || angle < Bounds[0]))
            return hint;
    }
    const int k = int(std::upper_bound(Bounds.begin(), Bounds.end(), angle) - Bounds.begin()) - 1;
    // An angle below the first bound gives -1 and belongs to the wrapping last sector. There must
    // be at least one bound.
    return k < 0 ? count - 1 : k;
}

} // namespace

// ---------------------------------------------------------------- linear gradient

void TGPLinearGradientBrush::FillArea(QPainter& painter, const QPainterPath& deviceArea,
                                      const QTransform& worldToDevice) const
{
    if (!FValid)
        return;
    bool invertible = false;
    // Qt applies the left factor first, so the product goes from brush to world to device, and the
    // inverse takes pixels back to brush space.
    const QTransform deviceToBrush = (FTransform.Transform() * worldToDevice).inverted(&invertible);
    if (!invertible)
        return;
    const QRect r = RasterBounds(painter, deviceArea);
    if (r.isEmpty())
        return;
    // t over device pixels.
    const double a = FAxis[0] * deviceToBrush.m11() + FAxis[1] * deviceToBrush.m12();
    const double b = FAxis[0] * deviceToBrush.m21() + FAxis[1] * deviceToBrush.m22();
    const double c = FAxis[0] * deviceToBrush.dx() + FAxis[1] * deviceToBrush.dy() + FAxis[2];
    const bool mirror = FWrapMode == WrapModeTileFlipX || FWrapMode == WrapModeTileFlipXY;
    // A PDF device draws the gradient itself: t = a x + b y + c from start to end, tiled.
    const double slope = a * a + b * b;
    if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf && slope > 0 &&
        std::isfinite(slope) && std::isfinite(c)) {
        // t is 0 at start, and (a, b) / slope is the shortest step that raises it by 1. With a
        // 0.01, b 0 and c -0.5 the gradient runs from x = 50 to x = 150.
        const QPointF start(-c * a / slope, -c * b / slope);
        QLinearGradient gradient(start, start + QPointF(a / slope, b / slope));
        gradient.setSpread(mirror ? QGradient::ReflectSpread : QGradient::RepeatSpread);
        gradient.setStops(VectorStops(FColor1, FColor2, FStops.Factors, FStops.FactorPositions, FStops.Colors,
                                      FStops.ColorPositions));
        painter.fillPath(deviceArea, QBrush(gradient));
        return;
    }
    const std::vector<QRgb> lut = ColorTable(FColor1, FColor2, FStops.Factors, FStops.FactorPositions,
                                             FStops.Colors, FStops.ColorPositions);

    QImage image(r.size(), QImage::Format_ARGB32_Premultiplied);
    // Brings t into 0 to 1, as LutIndex needs. Mirrored, 1.25 becomes 0.75, and -0.25 becomes 1.75
    // and then 0.25. Repeated, they become 0.25 and 0.75.
    const auto wrap = [mirror](double t) {
        if (mirror) {
            t -= 2 * std::floor(t * 0.5);
            return t > 1 ? 2 - t : t;
        }
        return t - std::floor(t);
    };
    for (int y = 0; y < r.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double t0 = a * (r.left() + 0.5) + b * (r.top() + y + 0.5) + c;
        // Rows of a vertical gradient are one colour; those of a horizontal one all alike.
        if (std::abs(a) * r.width() < 1e-9) {
            std::fill(line, line + r.width(), lut[size_t(LutIndex(wrap(t0)))]);
            continue;
        }
        if (std::abs(b) * r.height() < 1e-9 && y > 0) {
            std::memcpy(line, image.constScanLine(0), size_t(r.width()) * sizeof(QRgb));
            continue;
        }
        for (int x = 0; x < r.width(); ++x)
            line[x] = lut[size_t(LutIndex(wrap(t0 + a * x)))];
    }
    PaintRaster(painter, deviceArea, image, r.topLeft());
}

// ---------------------------------------------------------------- path gradient

void TGPPathGradientBrush::FillArea(QPainter& painter, const QPainterPath& deviceArea,
                                    const QTransform& worldToDevice) const
{
    if (!FValid)
        return;
    const QTransform toDevice = FTransform.Transform() * worldToDevice;
    bool invertible = false;
    const QTransform toBrush = toDevice.inverted(&invertible);
    if (!invertible)
        return;

    // The boundary in device pixels, one colour per vertex: the surround
    // colours per point (the last repeated), Béziers flattened with colours
    // running from their start to their end point.
    auto surround = [this](size_t i) {
        // The colour list must not be empty here. i counts control points too, so a curve takes
        // the colours stored at the indices of its two end points.
        return ToColorF(FSurroundColors[std::min(i, FSurroundColors.size() - 1)]);
    };
    std::vector<std::vector<Boundary::Vertex>> figures;
    const auto& pts = FGeometry.Points;
    const auto& types = FGeometry.Types;
    for (size_t i = 0; i < pts.size(); ++i) {
        const int type = types[i] & PathPointTypePathTypeMask;
        if (type == PathPointTypeStart || figures.empty())
            figures.emplace_back();
        // i is the first control point, so the curve starts at i - 1 and ends at i + 2. A curve
        // cut short falls through, and its points become plain vertices.
        if (type == PathPointTypeBezier && i > 0 && i + 2 < pts.size()) {
            gdip::PathGeometry bezier;
            bezier.Points = {pts[i - 1], pts[i], pts[i + 1], pts[i + 2]};
            bezier.Types = {PathPointTypeStart, PathPointTypeBezier, PathPointTypeBezier,
                            PathPointTypeBezier};
            const gdip::PathGeometry flat = gdip::Flattened(bezier, &toDevice, 0.25f);
            const ColorF from = surround(i - 1), to = surround(i + 2);
            // Point 0 is the start, which is already in the figure. Colours advance evenly by
            // point index: 5 flattened points give fractions 0.25, 0.5, 0.75 and 1.
            for (size_t k = 1; k < flat.Points.size(); ++k)
                figures.back().push_back({flat.Points[k].X, flat.Points[k].Y,
                                          Lerp(from, to, float(k) / float(flat.Points.size() - 1))});
            i += 2;
            continue;
        }
        const QPointF p = toDevice.map(QPointF(pts[i].X, pts[i].Y));
        figures.back().push_back({p.x(), p.y(), surround(i)});
    }

    // Nothing outside the boundary; the path itself, curves and all, so that
    // the area meets fills of the same path edge to edge.
    const QPainterPath shape = gdip::ToPainterPath(FGeometry, toDevice);
    const QPainterPath area = gdip::SaneArea(deviceArea).intersected(gdip::SaneArea(shape));
    const QRect r = RasterBounds(painter, area);
    if (r.isEmpty())
        return;

    const QPointF c = toDevice.map(QPointF(FCenterPoint.X, FCenterPoint.Y));
    Boundary boundary;
    boundary.Build(figures, c.x(), c.y());
    // Boundary::Sector needs at least one bound, which any edge provides.
    if (boundary.Edges.empty())
        return;

    // The boundary scaled about the centre by the focus scales holds the
    // centre colour; the ray parameter runs from it to the boundary.
    const bool focus = FFocusX != 0 || FFocusY != 0;
    // Equal scales leave a point on its own ray, so the pixel's s can be reused below.
    const bool uniformFocus = focus && FFocusX == FFocusY;
    // The floor keeps 1 / fx and 1 / fy finite when one focus scale is zero.
    const double fx = std::max(double(FFocusX), 1e-4), fy = std::max(double(FFocusY), 1e-4);
    // Stretches the plane about the centre by the inverse focus scales, so that a point on the
    // focus boundary lands on the real one. The ray parameter of the stretched point is therefore
    // 1 on the focus boundary.
    const QTransform unfocus = toBrush * QTransform::fromTranslate(-FCenterPoint.X, -FCenterPoint.Y) *
                               QTransform::fromScale(1 / fx, 1 / fy) *
                               QTransform::fromTranslate(FCenterPoint.X, FCenterPoint.Y) * toDevice;

    bool oneSurround = true;
    for (const ARGB s : FSurroundColors)
        oneSurround = oneSurround && s == FSurroundColors[0];
    // With a single surround colour, or with preset colours, the result depends on t alone and the
    // table is enough. Otherwise the rim colour changes along the boundary, and only the blend
    // factor can be tabulated.
    const bool byTable = oneSurround || !FStops.Colors.empty();
    const std::vector<QRgb> lut = ColorTable(FSurroundColors[0], FCenterColor, FStops.Factors,
                                             FStops.FactorPositions, FStops.Colors, FStops.ColorPositions);
    std::vector<float> factors;
    if (!byTable) {
        factors.resize(LutSize);
        for (int i = 0; i < LutSize; ++i)
            factors[size_t(i)] =
                BlendFactor(FStops.Factors, FStops.FactorPositions, float(i) / (LutSize - 1));
    }
    const ColorF centre = ToColorF(FCenterColor);
    constexpr double inf = std::numeric_limits<double>::infinity();

    QImage image(r.size(), QImage::Format_ARGB32_Premultiplied);
    // Two hints, as a pixel and its stretched point can lie in different sectors.
    int hint = -1, focusHint = -1;
    for (int y = 0; y < r.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double py = r.top() + y + 0.5;
        for (int x = 0; x < r.width(); ++x) {
            const double px = r.left() + x + 0.5;
            // The nearest boundary crossing at or beyond p on the ray from the centre.
            hint = boundary.Sector(PseudoAngle(px - c.x(), py - c.y()), hint);
            const Boundary::Edge* edge = nullptr;
            double s = -inf, outside = inf;
            for (const int e : boundary.SectorEdges[size_t(hint)]) {
                const Boundary::Edge& g = boundary.Edges[size_t(e)];
                const double v = g.SX * px + g.SY * py + g.S0;
                // v is the distance of p from the centre divided by that of the edge on the same
                // ray, so the largest v up to 1 marks the nearest crossing at or beyond p. With
                // edges at 10 and 20 and p at 12, v is 1.2 and 0.6, and the outer edge wins. The
                // margin keeps a pixel that lies on an edge.
                if (v <= 1 + 1e-9 && v > s) {
                    s = v;
                    edge = &g;
                }
                outside = std::min(outside, v);
            }
            // Beyond every edge, the smallest v is above 1 and gets clamped to 1; a sector without
            // edges gives 1 as well.
            if (!edge)
                s = outside == inf ? 1 : outside;
            double t = std::clamp(s, 0.0, 1.0);
            if (focus) {
                double inner = inf;
                if (uniformFocus) {
                    inner = s / fx;
                } else {
                    const double qx = unfocus.m11() * px + unfocus.m21() * py + unfocus.dx();
                    const double qy = unfocus.m12() * px + unfocus.m22() * py + unfocus.dy();
                    focusHint = boundary.Sector(PseudoAngle(qx - c.x(), qy - c.y()), focusHint);
                    for (const int e : boundary.SectorEdges[size_t(focusHint)]) {
                        const Boundary::Edge& g = boundary.Edges[size_t(e)];
                        inner = std::min(inner, g.SX * qx + g.SY * qy + g.S0);
                    }
                }
                // Inside the focus boundary t is 0. Outside, that boundary lies at f = t / inner
                // on the ray, and (t - f) / (1 - f) simplifies to the formula below. With both
                // scales 0.5 and s 0.75, inner is 1.5 and t becomes 0.75 * 0.5 / 0.75 = 0.5.
                if (inner <= 1)
                    t = 0;
                else if (inner < inf && inner > t)
                    t = std::clamp(t * (inner - 1) / (inner - t), 0.0, 1.0);
            }
            // Blend position: 0 on the boundary, 1 at the centre.
            const int index = LutIndex(1 - t);
            // Without an edge there is no rim colour to interpolate, so the table is used then
            // too.
            if (byTable || !edge) {
                line[x] = lut[size_t(index)];
                continue;
            }
            const double den = edge->DX * px + edge->DY * py + edge->D0;
            // den is 0 at the centre, where the ray has no direction. The clamp below absorbs
            // rounding near the vertices.
            const double along = den != 0 ? (edge->NX * px + edge->NY * py + edge->N0) / den : 0;
            const ColorF rim = Lerp(edge->From, edge->To, float(std::clamp(along, 0.0, 1.0)));
            line[x] = Premultiplied(Lerp(rim, centre, factors[size_t(index)]));
        }
    }
    PaintRaster(painter, area, image, r.topLeft());
}
