#pragma once

// Checks of catalogue forms against their descriptions: bounds, area and orientation,
// flattening, mirror and turn distances, join angles, even-odd probes, raster fraction
// and self-crossings. Coordinates in the unit square, y downwards.
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "shapes/GdiPExtDraw.h"
#include "shapes/catalogue/ShapeCatalogue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kit {

struct TPt
{
    double X = 0, Y = 0;
};

struct TBox
{
    double MinX = std::numeric_limits<double>::infinity(), MinY = MinX;
    double MaxX = -std::numeric_limits<double>::infinity(), MaxY = MaxX;
    void Add(const TPt& p)
    {
        MinX = std::min(MinX, p.X);
        MinY = std::min(MinY, p.Y);
        MaxX = std::max(MaxX, p.X);
        MaxY = std::max(MaxY, p.Y);
    }
};

// One part as a cubic: lines have their control points on the thirds, quadratic parts both on SP.
struct TSeg
{
    std::array<TPt, 4> P;
    bool Cubic = false;
    TPt At(double t) const
    {
        const double u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        return {a * P[0].X + b * P[1].X + c * P[2].X + d * P[3].X, a * P[0].Y + b * P[1].Y + c * P[2].Y + d * P[3].Y};
    }
    TPt Derivative(double t) const
    {
        const double u = 1 - t;
        auto d = [&](double p0, double p1, double p2, double p3) {
            return 3 * (u * u * (p1 - p0) + 2 * u * t * (p2 - p1) + t * t * (p3 - p2));
        };
        return {d(P[0].X, P[1].X, P[2].X, P[3].X), d(P[0].Y, P[1].Y, P[2].Y, P[3].Y)};
    }
};

inline TPt Pt(const TGPPointF& p)
{
    return {double(p.X), double(p.Y)};
}

inline TSeg Straight(const TPt& a, const TPt& b)
{
    return {{a, {a.X + (b.X - a.X) / 3, a.Y + (b.Y - a.Y) / 3}, {a.X + 2 * (b.X - a.X) / 3, a.Y + 2 * (b.Y - a.Y) / 3}, b},
            false};
}

// The parts of the outline, without the straight joins of gaps and the closing.
inline std::vector<TSeg> Parts(const TGPExtPolygon& o)
{
    std::vector<TSeg> segs;
    for (int32_t i = 0; i < o.PartCount(); ++i) {
        const TGPPolyBasisPart* p = o.Parts(i);
        if (p->PartType() == pptBezier4) {
            const auto* c = static_cast<const TGPPolyBezier4Part*>(p);
            segs.push_back({{Pt(c->Ps()), Pt(c->SP1()), Pt(c->SP2()), Pt(c->Pe())}, true});
        } else if (p->PartType() == pptBezier3) {
            // drawn as a cubic with both control points on SP
            const auto* q = static_cast<const TGPPolyBezier3Part*>(p);
            segs.push_back({{Pt(q->Ps()), Pt(q->SP()), Pt(q->SP()), Pt(q->Pe())}, true});
        } else
            segs.push_back(Straight(Pt(p->Ps()), Pt(p->Pe())));
    }
    return segs;
}

// The closed figure as the path layer joins it: gaps and the closing run straight.
inline std::vector<TSeg> Figure(const TGPExtPolygon& o)
{
    const std::vector<TSeg> parts = Parts(o);
    std::vector<TSeg> segs;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0 && (parts[i].P[0].X != parts[i - 1].P[3].X || parts[i].P[0].Y != parts[i - 1].P[3].Y))
            segs.push_back(Straight(parts[i - 1].P[3], parts[i].P[0]));
        segs.push_back(parts[i]);
    }
    if (!parts.empty() &&
        (parts.back().P[3].X != parts.front().P[0].X || parts.back().P[3].Y != parts.front().P[0].Y))
        segs.push_back(Straight(parts.back().P[3], parts.front().P[0]));
    return segs;
}

// Over all part data, control points included.
inline TBox ControlBounds(const TGPExtPolygon& o)
{
    TBox box;
    for (const TSeg& s : Parts(o))
        for (int k = 0; k < 4; ++k)
            if (s.Cubic || k == 0 || k == 3)
                box.Add(s.P[size_t(k)]);
    return box;
}

// Over the curves themselves: ends and the extremes where the derivative vanishes.
inline TBox TightBounds(const TGPExtPolygon& o)
{
    TBox box;
    for (const TSeg& s : Parts(o)) {
        box.Add(s.P[0]);
        box.Add(s.P[3]);
        if (!s.Cubic)
            continue;
        for (int axis = 0; axis < 2; ++axis) {
            auto v = [&](int k) { return axis == 0 ? s.P[size_t(k)].X : s.P[size_t(k)].Y; };
            // derivative / 3 = a t^2 + b t + c
            const double a = -v(0) + 3 * v(1) - 3 * v(2) + v(3), b = 2 * (v(0) - 2 * v(1) + v(2)), c = v(1) - v(0);
            std::vector<double> roots;
            if (std::fabs(a) < 1e-14) {
                if (std::fabs(b) > 1e-14)
                    roots.push_back(-c / b);
            } else {
                const double disc = b * b - 4 * a * c;
                if (disc >= 0) {
                    roots.push_back((-b + std::sqrt(disc)) / (2 * a));
                    roots.push_back((-b - std::sqrt(disc)) / (2 * a));
                }
            }
            for (double t : roots)
                if (t > 0 && t < 1)
                    box.Add(s.At(t));
        }
    }
    return box;
}

// Exact for lines and cubics: the integrand of the area is a polynomial of degree 5,
// which three-point Gauss-Legendre integrates exactly. Positive for clockwise on the screen.
inline double SignedArea(const TGPExtPolygon& o)
{
    const double g[3] = {0.5 - std::sqrt(0.15), 0.5, 0.5 + std::sqrt(0.15)};
    const double w[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};
    double area = 0;
    for (const TSeg& s : Figure(o))
        for (int i = 0; i < 3; ++i) {
            const TPt p = s.At(g[i]), d = s.Derivative(g[i]);
            area += w[i] * (p.X * d.Y - p.Y * d.X) / 2;
        }
    return area;
}

inline bool Clockwise(const TGPExtPolygon& o)
{
    return SignedArea(o) > 0;
}

inline void FlattenSeg(const TSeg& s, double tol, std::vector<TPt>& out, int depth = 0)
{
    auto dist = [&](const TPt& p) {
        const double dx = s.P[3].X - s.P[0].X, dy = s.P[3].Y - s.P[0].Y, len = std::hypot(dx, dy);
        if (len < 1e-15)
            return std::hypot(p.X - s.P[0].X, p.Y - s.P[0].Y);
        return std::fabs((p.X - s.P[0].X) * dy - (p.Y - s.P[0].Y) * dx) / len;
    };
    if (!s.Cubic || depth > 24 || std::max(dist(s.P[1]), dist(s.P[2])) <= tol) {
        out.push_back(s.P[3]);
        return;
    }
    auto mid = [](const TPt& a, const TPt& b) { return TPt{(a.X + b.X) / 2, (a.Y + b.Y) / 2}; };
    const TPt p01 = mid(s.P[0], s.P[1]), p12 = mid(s.P[1], s.P[2]), p23 = mid(s.P[2], s.P[3]);
    const TPt a = mid(p01, p12), b = mid(p12, p23), m = mid(a, b);
    FlattenSeg({{s.P[0], p01, a, m}, true}, tol, out, depth + 1);
    FlattenSeg({{m, b, p23, s.P[3]}, true}, tol, out, depth + 1);
}

// The closed figure as a polygon whose vertices lie on it, no chord farther than Tol from the
// curve; the first vertex is not repeated at the end.
inline std::vector<TPt> Flatten(const TGPExtPolygon& o, double Tol = 1e-4)
{
    std::vector<TPt> pts;
    const std::vector<TSeg> segs = Figure(o);
    if (segs.empty())
        return pts;
    pts.push_back(segs.front().P[0]);
    for (const TSeg& s : segs)
        FlattenSeg(s, Tol, pts);
    pts.pop_back();
    return pts;
}

inline double SegmentDistance(const TPt& p, const TPt& a, const TPt& b)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

inline double PolylineDistance(const TPt& p, const std::vector<TPt>& poly)
{
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < poly.size(); ++i)
        best = std::min(best, SegmentDistance(p, poly[i], poly[(i + 1) % poly.size()]));
    return best;
}

inline TPt Transformed(const TPt& p, TCatalogueTransform t)
{
    switch (t) {
    case TCatalogueTransform::None:
        return p;
    case TCatalogueTransform::MirrorLeftRight:
        return {1 - p.X, p.Y};
    case TCatalogueTransform::MirrorTopBottom:
        return {p.X, 1 - p.Y};
    case TCatalogueTransform::TurnRight:
        return {1 - p.Y, p.X};
    case TCatalogueTransform::TurnHalf:
        return {1 - p.X, 1 - p.Y};
    case TCatalogueTransform::TurnLeft:
        return {p.Y, 1 - p.X};
    case TCatalogueTransform::MirrorDiagonal:
        return {p.Y, p.X};
    case TCatalogueTransform::MirrorAntiDiagonal:
        return {1 - p.Y, 1 - p.X};
    }
    return p;
}

// The largest distance between outline B and outline A mapped by the transform, either way
// (Hausdorff distance of the flattened figures), whatever order the parts run in.
inline double TransformDistance(const TGPExtPolygon& a, const TGPExtPolygon& b, TCatalogueTransform t)
{
    std::vector<TPt> pa = Flatten(a);
    for (TPt& p : pa)
        p = Transformed(p, t);
    const std::vector<TPt> pb = Flatten(b);
    double d = 0;
    for (const TPt& p : pa)
        d = std::max(d, PolylineDistance(p, pb));
    for (const TPt& p : pb)
        d = std::max(d, PolylineDistance(p, pa));
    return d;
}

inline TPt Tangent(const TSeg& s, bool AtEnd)
{
    // the first control point apart from the end point gives the direction
    for (int k = 1; k < 4; ++k) {
        const TPt& from = AtEnd ? s.P[size_t(3 - k)] : s.P[0];
        const TPt& to = AtEnd ? s.P[3] : s.P[size_t(k)];
        const double dx = to.X - from.X, dy = to.Y - from.Y;
        if (std::hypot(dx, dy) > 1e-12)
            return {dx, dy};
    }
    return {0, 0};
}

// At the end of each part, the turn in degrees from its direction into the next part's
// (the last into the first); 0 where the outline runs on smoothly.
inline std::vector<double> JoinAngles(const TGPExtPolygon& o)
{
    const std::vector<TSeg> parts = Parts(o);
    std::vector<double> angles;
    for (size_t i = 0; i < parts.size(); ++i) {
        const TPt a = Tangent(parts[i], true), b = Tangent(parts[(i + 1) % parts.size()], false);
        angles.push_back(std::atan2(a.X * b.Y - a.Y * b.X, a.X * b.X + a.Y * b.Y) * 180 / M_PI);
    }
    return angles;
}

// Inside by the even-odd rule over all outlines of the shape.
inline bool InsideEvenOdd(const TGPExtPolygons& shape, double x, double y)
{
    bool inside = false;
    for (int32_t k = 0; k < shape.Count(); ++k) {
        const std::vector<TPt> poly = Flatten(*shape.Polygons(k), 1e-5);
        for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
            if ((poly[i].Y > y) != (poly[j].Y > y) &&
                x < (poly[j].X - poly[i].X) * (y - poly[i].Y) / (poly[j].Y - poly[i].Y) + poly[i].X)
                inside = !inside;
    }
    return inside;
}

// The shape filled into a Size x Size bitmap through the drawing layer; the inked fraction.
inline double RasterFraction(const TGPExtPolygons& shape, int32_t Size)
{
    TGPBitmap bitmap(Size, Size);
    {
        TMyGraphics g(&bitmap);
        g.Clear(0);
        TGPSolidBrush brush(0xFF000000u);
        shape.Fill(&g, &brush, {0, 0, float(Size), float(Size)});
    }
    int64_t inked = 0;
    for (int32_t y = 0; y < Size; ++y)
        for (int32_t x = 0; x < Size; ++x) {
            ARGB c = 0;
            bitmap.GetPixel(x, y, c);
            inked += (c >> 24) >= 128;
        }
    return double(inked) / (double(Size) * Size);
}

// The same for a form built through the shape's Add.
inline double RasterFraction(int32_t Form, int32_t Size)
{
    return RasterFraction(TGPExtPolygons(TGPExtShapeForm(Form)), Size);
}

inline bool SegmentsCross(const TPt& a, const TPt& b, const TPt& c, const TPt& d)
{
    auto side = [](const TPt& p, const TPt& q, const TPt& r) {
        return (q.X - p.X) * (r.Y - p.Y) - (q.Y - p.Y) * (r.X - p.X);
    };
    const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Whether two chords of the flattened figure that are not neighbours cross.
inline bool SelfCrossing(const TGPExtPolygon& o)
{
    const std::vector<TPt> poly = Flatten(o, 1e-4);
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            if (SegmentsCross(poly[i], poly[(i + 1) % n], poly[j], poly[(j + 1) % n]))
                return true;
        }
    return false;
}

// "C4 L C2" -> "CCCCLCC": part letters with their counts.
inline std::string ExpandKinds(const std::string& Counted)
{
    std::string r;
    size_t i = 0;
    while (i < Counted.size()) {
        if (Counted[i] == ' ') {
            ++i;
            continue;
        }
        const char kind = Counted[i++];
        int n = 0;
        while (i < Counted.size() && std::isdigit(static_cast<unsigned char>(Counted[i])))
            n = n * 10 + (Counted[i++] - '0');
        r += std::string(size_t(n ? n : 1), kind);
    }
    return r;
}

// The outline's part letters: C cubic, L line, ? other.
inline std::string KindsOf(const TGPExtPolygon& p)
{
    std::string kinds;
    for (int32_t i = 0; i < p.PartCount(); ++i)
        kinds += p.Parts(i)->PartType() == pptBezier4 ? 'C' : p.Parts(i)->PartType() == pptLine ? 'L' : '?';
    return kinds;
}

// All points of a part, control points included.
inline std::vector<TGPPointF> PointsOf(const TGPPolyBasisPart* part)
{
    if (part->PartType() == pptBezier4) {
        const auto* c = static_cast<const TGPPolyBezier4Part*>(part);
        return {c->Ps(), c->SP1(), c->SP2(), c->Pe()};
    }
    if (part->PartType() == pptBezier3) {
        const auto* q = static_cast<const TGPPolyBezier3Part*>(part);
        return {q->Ps(), q->SP(), q->Pe()};
    }
    return {part->Ps(), part->Pe()};
}

inline bool ThreeDecimals(float v)
{
    return float(std::round(double(v) * 1000) / 1000) == v;
}

// The least distance between two flattened outlines (vertex to chord both ways).
inline double Gap(const TGPExtPolygon& a, const TGPExtPolygon& b)
{
    const std::vector<TPt> pa = Flatten(a, 2e-5), pb = Flatten(b, 2e-5);
    double best = 1e9;
    for (const TPt& p : pa)
        best = std::min(best, PolylineDistance(p, pb));
    for (const TPt& p : pb)
        best = std::min(best, PolylineDistance(p, pa));
    return best;
}

// Whether any chord of one outline crosses one of the other.
inline bool Cross(const TGPExtPolygon& a, const TGPExtPolygon& b)
{
    const std::vector<TPt> pa = Flatten(a, 1e-4), pb = Flatten(b, 1e-4);
    for (size_t i = 0; i < pa.size(); ++i)
        for (size_t j = 0; j < pb.size(); ++j)
            if (SegmentsCross(pa[i], pa[(i + 1) % pa.size()], pb[j], pb[(j + 1) % pb.size()]))
                return true;
    return false;
}

// One cell of a contact sheet for looking at: the form filled and outlined in the cell's inner
// square, each outline's start ringed (radius Ring) with a stroke towards its first part's middle,
// the text rectangle in red where text is allowed, and the cell's frame.
inline void DrawContactCell(TMyGraphics& g, int32_t Form, const TGPRectF& cell, float Ring)
{
    const TGPRectF r{cell.X + 12, cell.Y + 12, cell.Width - 24, cell.Height - 24};
    const TGPExtPolygons shape{TGPExtShapeForm(Form)};
    const TGPSolidBrush fill(0xFFB0E0E6);
    shape.Fill(&g, &fill, r);
    const TGPPen line(0xFF404040, 1);
    shape.Draw(&g, &line, r);
    const auto at = [&r](const TGPPointF& q) { return TGPPointF{r.X + q.X * r.Width, r.Y + q.Y * r.Height}; };
    for (int32_t k = 0; k < shape.Count(); ++k) {
        const TGPExtPolygon& p = *shape.Polygons(k);
        const TGPPointF start = at(p.Parts(0)->Ps()), mid = at(p.Parts(0)->MidPoint());
        const TGPPen ring(0xFF000000, 2), stroke(0xFF0000C0, 3);
        g.DrawEllipse(&ring, start.X - Ring, start.Y - Ring, 2 * Ring, 2 * Ring);
        g.DrawLine(&stroke, start, {start.X + (mid.X - start.X) * 0.8f, start.Y + (mid.Y - start.Y) * 0.8f});
    }
    const TGPPen text(0xFFFF0000, 1), frame(0xFFD0D0D0, 1);
    if (shape.TextAllowed())
        g.DrawRectangle(&text, shape.Polygons(0)->GetInnerRect(r));
    g.DrawRectangle(&frame, cell);
}

// A part letter sequence repeated n times, and n cubic parts.
inline std::string Repeated(const std::string& s, int n)
{
    std::string r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

inline std::string Cubics(int n)
{
    return std::string(size_t(n), 'C');
}

} // namespace kit
