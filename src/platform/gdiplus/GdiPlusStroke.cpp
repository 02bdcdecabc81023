// Stroke geometry of pens: flattening, dashes, caps, joins, inset and
// compound bands, and the widen and outline operations of paths.
//
// Every piece added to a stroke area runs with positive signed area (clockwise
// on the y-down page), as QPainterPathStroker's outlines do, so the winding
// fill of all pieces together is their union.
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusSaneArea.h"

#include <QtCore/QHash>
#include <QtGui/QPainterPath>
#include <QtGui/QPainterPathStroker>
#include <QtGui/QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <list>
#include <mutex>
#include <unordered_map>
#include <vector>

struct PenAccess
{
    static const TGPBrush& Brush(const TGPPen& pen) { return *pen.FBrush; }
    static const QTransform& Transform(const TGPPen& pen) { return pen.FTransform; }
    static const TGPCustomLineCap* StartCap(const TGPPen& pen) { return pen.FCustomStartCap.get(); }
    static const TGPCustomLineCap* EndCap(const TGPPen& pen) { return pen.FCustomEndCap.get(); }
    static const std::vector<float>& Compound(const TGPPen& pen) { return pen.FCompound; }
    // Everything of the pen that shapes its stroke, as numbers; false for custom caps, which
    // are not compared.
    static bool Shape(const TGPPen& pen, std::vector<double>& out)
    {
        if (pen.FCustomStartCap || pen.FCustomEndCap)
            return false;
        const QTransform& t = pen.FTransform;
        out = {double(pen.FWidth),
               double(pen.FUnit),
               double(pen.FStartCap),
               double(pen.FEndCap),
               double(pen.FDashCap),
               double(pen.FLineJoin),
               double(pen.FMiterLimit),
               double(pen.FAlignment),
               t.m11(),
               t.m12(),
               t.m13(),
               t.m21(),
               t.m22(),
               t.m23(),
               t.m31(),
               t.m32(),
               t.m33(),
               double(pen.FDashStyle),
               double(pen.FDashOffset),
               double(pen.FDashPattern.size())};
        out.insert(out.end(), pen.FDashPattern.begin(), pen.FDashPattern.end());
        out.push_back(double(pen.FCompound.size()));
        out.insert(out.end(), pen.FCompound.begin(), pen.FCompound.end());
        return true;
    }
};

namespace {

// Bytes mixed into one 64-bit hash, eight at a time; the keys of the kept strokes and outlines.
struct TByteHash
{
    uint64_t h = 1469598103934665603ull;
    void operator()(const void* data, size_t n)
    {
        const auto* b = static_cast<const unsigned char*>(data);
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t w;
            std::memcpy(&w, b + i, 8);
            h = (h ^ w) * 0x9E3779B97F4A7C15ull;
            h ^= h >> 29;
        }
        for (; i < n; ++i)
            h = (h ^ b[i]) * 1099511628211ull;
    }
};

struct Figure
{
    QPolygonF Points;
    bool Closed = false;
};

// A run of a figure to be stroked with caps at both ends.
struct Piece
{
    QPolygonF Points;
    bool AtStart = false; // begins at an open figure's first point
    bool AtEnd = false;   // ends at an open figure's last point
};

struct StrokeStyle
{
    double Width = 1;
    TLineJoin Join = LineJoinMiter;
    double MiterLimit = 10;
    TLineCap StartCap = LineCapFlat;
    TLineCap EndCap = LineCapFlat;
    TLineCap DashCap = LineCapFlat;
    const TGPCustomLineCap* CustomStart = nullptr;
    const TGPCustomLineCap* CustomEnd = nullptr;
    std::vector<double> Dashes; // absolute lengths, even count; empty = solid
    double DashOffset = 0;      // absolute length into the pattern
    std::vector<float> Compound;
    double Shift = 0;   // offset of the stroke's centre left of travel (inset pens)
    bool Bands = false; // clean offset lines instead of the stroker's outline
    double Tolerance = 0.25;
};

double SignedArea(const QPolygonF& p)
{
    double a = 0;
    const qsizetype n = p.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF& u = p[i];
        const QPointF& v = p[(i + 1) % n];
        a += u.x() * v.y() - v.x() * u.y();
    }
    return a / 2;
}

void AddPositive(QPainterPath& out, QPolygonF poly)
{
    if (poly.size() < 3)
        return;
    if (SignedArea(poly) < 0)
        std::reverse(poly.begin(), poly.end());
    out.addPolygon(poly);
    out.closeSubpath();
}

// steps rounded up and clamped to [lo, hi] before it becomes an integer; lo when it is not finite.
int StepCount(double steps, int lo, int hi)
{
    return std::isfinite(steps) ? int(std::clamp(std::ceil(steps), double(lo), double(hi))) : lo;
}

double Length(const QPointF& v)
{
    return std::hypot(v.x(), v.y());
}

QPointF Unit(const QPointF& v)
{
    const double l = Length(v);
    return l > 0 ? v / l : QPointF(1, 0);
}

// Left of travel on the y-down page.
QPointF LeftNormal(const QPointF& d)
{
    return QPointF(d.y(), -d.x());
}

double TransformScale(const QTransform& t)
{
    const double s = std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
    return s > 1e-12 ? s : 1;
}

// ---------------------------------------------------------------- flattening

void FlattenBezier(QPolygonF& out, const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3,
                   double tolerance)
{
    // Uniform steps: the chord error is at most |B''| / 8 / n^2, |B''| <= 6 max|second differences|.
    const double dd = std::max(Length(p0 - 2 * p1 + p2), Length(p1 - 2 * p2 + p3));
    const int n = StepCount(std::sqrt(0.75 * dd / tolerance), 1, 10000);
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, s = 1 - t;
        out.append(s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3);
    }
}

std::vector<Figure> Figures(const gdip::PathGeometry& g, const QTransform& m, double tolerance)
{
    std::vector<Figure> figures;
    const size_t n = std::min(g.Points.size(), g.Types.size());
    auto at = [&](size_t i) { return m.map(QPointF(g.Points[i].X, g.Points[i].Y)); };
    bool afterClose = true;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t type = g.Types[i] & PathPointTypePathTypeMask;
        if (type == PathPointTypeStart || afterClose) {
            figures.push_back({});
            figures.back().Points.append(at(i));
        } else if (type == PathPointTypeBezier && i + 2 < n) {
            QPolygonF& pts = figures.back().Points;
            const QPointF start = pts.back(); // appending may move the points
            FlattenBezier(pts, start, at(i), at(i + 1), at(i + 2), tolerance);
            i += 2;
        } else {
            figures.back().Points.append(at(i));
        }
        afterClose = g.Types[i] & PathPointTypeCloseSubpath;
        if (afterClose)
            figures.back().Closed = true;
    }
    for (Figure& f : figures) {
        QPolygonF& p = f.Points;
        p.erase(std::unique(p.begin(), p.end()), p.end());
        if (f.Closed && p.size() > 1 && p.front() == p.back())
            p.removeLast();
    }
    return figures;
}

// ---------------------------------------------------------------- dashes

void SplitDashes(const Figure& f, const StrokeStyle& st, std::vector<Piece>& out)
{
    const std::vector<double>& pat = st.Dashes;
    double period = 0;
    for (double d : pat)
        period += d;
    size_t k = 0;
    double phase = std::fmod(st.DashOffset, period);
    if (phase < 0)
        phase += period;
    while (phase >= pat[k]) {
        phase -= pat[k];
        k = (k + 1) % pat.size();
    }
    double left = pat[k] - phase; // remaining length of the current pattern entry
    bool on = k % 2 == 0;

    QPolygonF pts = f.Points;
    if (f.Closed)
        pts.append(pts.front());
    Piece cur;
    if (on) {
        cur.Points.append(pts.front());
        cur.AtStart = !f.Closed;
    }
    for (qsizetype i = 0; i + 1 < pts.size(); ++i) {
        const QPointF a = pts[i], b = pts[i + 1];
        const double len = Length(b - a);
        double pos = 0;
        while (len - pos > left) {
            pos += left;
            const QPointF p = a + (b - a) * (pos / len);
            if (on) {
                cur.Points.append(p);
                out.push_back(std::move(cur));
                cur = Piece();
            } else {
                cur.Points.append(p);
            }
            on = !on;
            k = (k + 1) % pat.size();
            left = pat[k];
        }
        left -= len - pos;
        if (on)
            cur.Points.append(b);
    }
    if (on && cur.Points.size() > 1) {
        cur.AtEnd = !f.Closed;
        out.push_back(std::move(cur));
    }
}

// ---------------------------------------------------------------- caps

void AddDisc(QPainterPath& out, const QPointF& c, double r, double tolerance)
{
    const double step = r > tolerance ? 2 * std::acos(std::max(-1.0, 1 - tolerance / r)) : M_PI / 2;
    const int n = StepCount(2 * M_PI / step, 8, 720);
    QPolygonF poly;
    for (int i = 0; i < n; ++i)
        poly.append(c + r * QPointF(std::cos(2 * M_PI * i / n), std::sin(2 * M_PI * i / n)));
    AddPositive(out, poly);
}

// Adds the cap at end point p; d points away from the line, h is half the width.
void AddCap(QPainterPath& out, TLineCap cap, const TGPCustomLineCap* custom, const QPointF& p,
            const QPointF& d, double h, const StrokeStyle& st)
{
    const QPointF n = LeftNormal(d);
    switch (cap) {
    case LineCapSquare:
        AddPositive(out, QPolygonF({p + n * h, p + n * h + d * h, p - n * h + d * h, p - n * h}));
        break;
    case LineCapRound:
        AddDisc(out, p, h, st.Tolerance);
        break;
    case LineCapTriangle:
        AddPositive(out, QPolygonF({p + n * h, p + d * h, p - n * h}));
        break;
    case LineCapCustom:
        if (const auto* arrow = dynamic_cast<const TGPAdjustableArrowCap*>(custom)) {
            const double unit = 2 * h * arrow->GetWidthScale();
            const QPointF base = p - d * (arrow->GetHeight() * unit);
            const QPointF l = base + n * (arrow->GetWidth() * unit / 2);
            const QPointF r = base - n * (arrow->GetWidth() * unit / 2);
            if (arrow->IsFilled()) {
                AddPositive(out, QPolygonF({p, l, base + d * (arrow->GetMiddleInset() * unit), r}));
            } else {
                QPainterPathStroker stroker;
                stroker.setWidth(2 * h);
                stroker.setJoinStyle(Qt::MiterJoin);
                QPainterPath outline;
                outline.moveTo(l);
                outline.lineTo(p);
                outline.lineTo(r);
                out.addPath(stroker.createStroke(outline));
            }
        }
        break;
    default:
        break; // flat; the anchor caps are not drawn
    }
}

// How far a custom cap shortens the line at its end.
double CapInset(const TGPCustomLineCap* custom, double width)
{
    if (const auto* arrow = dynamic_cast<const TGPAdjustableArrowCap*>(custom)) {
        if (arrow->IsFilled())
            return std::max(0.0, double(arrow->GetHeight() - arrow->GetMiddleInset())) * width *
                   arrow->GetWidthScale();
    }
    return 0;
}

// Shortens the polyline by dist at its front (front = true) or back.
void Shorten(QPolygonF& p, double dist, bool front)
{
    if (dist <= 0 || p.size() < 2)
        return;
    if (front)
        std::reverse(p.begin(), p.end());
    while (p.size() >= 2) {
        const QPointF a = p[p.size() - 2], b = p.back();
        const double len = Length(b - a);
        if (len > dist) {
            p.back() = b + (a - b) * (dist / len);
            break;
        }
        dist -= len;
        p.removeLast();
        if (p.size() == 1)
            break;
    }
    if (front)
        std::reverse(p.begin(), p.end());
}

// ---------------------------------------------------------------- bodies

QPainterPath StrokeLine(const QPainterPath& line, const StrokeStyle& st, double width)
{
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::FlatCap);
    s.setCurveThreshold(st.Tolerance);
    switch (st.Join) {
    case LineJoinBevel:
        s.setJoinStyle(Qt::BevelJoin);
        break;
    case LineJoinRound:
        s.setJoinStyle(Qt::RoundJoin);
        break;
    case LineJoinMiterClipped:
        // beveled beyond the limit
        s.setJoinStyle(Qt::SvgMiterJoin);
        s.setMiterLimit(st.MiterLimit);
        break;
    case LineJoinMiter:
        // clipped at the limit; Qt measures this limit in whole widths
        s.setJoinStyle(Qt::MiterJoin);
        s.setMiterLimit(st.MiterLimit / 2);
        break;
    }
    return s.createStroke(line);
}

// The line at offset u left of travel along pts, joined as the pen joins.
QPolygonF OffsetLine(const QPolygonF& pts, bool closed, double u, const StrokeStyle& st)
{
    const qsizetype n = pts.size();
    const qsizetype segs = closed ? n : n - 1;
    std::vector<QPointF> normals(segs);
    for (qsizetype i = 0; i < segs; ++i)
        normals[i] = LeftNormal(Unit(pts[(i + 1) % n] - pts[i]));

    QPolygonF e;
    for (qsizetype i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0, hasNext = closed || i < n - 1;
        const QPointF& v = pts[i];
        if (!hasPrev || !hasNext) {
            e.append(v + u * normals[hasNext ? i : i - 1]);
            continue;
        }
        const QPointF n1 = normals[(i - 1 + segs) % segs], n2 = normals[i % segs];
        const double dot = n1.x() * n2.x() + n1.y() * n2.y();
        const double cross = n1.x() * n2.y() - n1.y() * n2.x();
        const bool inner = (u > 0) == (cross < 0);
        const double ratio = dot > -0.999999 ? std::sqrt(2 / (1 + dot)) : 1e9;
        const bool miter = st.Join == LineJoinMiter || st.Join == LineJoinMiterClipped;
        if (inner || (miter && ratio <= st.MiterLimit)) {
            // inner corners meet where the offset lines cross, kept near the vertex at hairpins
            const double r = std::min(ratio, std::max(st.MiterLimit, 10.0));
            e.append(v + u * r * Unit(n1 + n2));
        } else if (st.Join == LineJoinRound) {
            const double a1 = std::atan2(n1.y(), n1.x());
            const double sweep = std::atan2(cross, dot);
            const double step =
                std::abs(u) > st.Tolerance ? 2 * std::acos(1 - st.Tolerance / std::abs(u)) : M_PI;
            const int steps = StepCount(std::abs(sweep) / step, 1, 360);
            for (int s = 0; s <= steps; ++s) {
                const double a = a1 + sweep * s / steps;
                e.append(v + u * QPointF(std::cos(a), std::sin(a)));
            }
        } else if (st.Join == LineJoinMiter && 1 + dot > 1e-9) {
            // the miter cut square to its bisector at the limit
            const QPointF b = Unit(n1 + n2) * (u > 0 ? 1 : -1);
            const QPointF d1(-n1.y(), n1.x()), d2(-n2.y(), n2.x());
            const double reach = st.MiterLimit * std::abs(u);
            const QPointF o1 = u * n1, o2 = u * n2;
            const double b1 = d1.x() * b.x() + d1.y() * b.y(), b2 = d2.x() * b.x() + d2.y() * b.y();
            const double t1 = b1 != 0 ? (reach - (o1.x() * b.x() + o1.y() * b.y())) / b1 : 0;
            const double t2 = b2 != 0 ? (reach - (o2.x() * b.x() + o2.y() * b.y())) / -b2 : 0;
            e.append(v + o1 + std::max(0.0, t1) * d1);
            e.append(v + o2 - std::max(0.0, t2) * d2);
        } else {
            e.append(v + u * n1);
            e.append(v + u * n2);
        }
    }
    return e;
}

void AddBands(QPainterPath& out, const QPolygonF& pts, bool closed, const StrokeStyle& st)
{
    const double w = st.Width;
    static const std::vector<float> whole = {0, 1};
    const std::vector<float>& fractions = st.Compound.empty() ? whole : st.Compound;
    for (size_t i = 0; i + 1 < fractions.size(); i += 2) {
        const double uHi = st.Shift + w * (0.5 - fractions[i]), uLo = st.Shift + w * (0.5 - fractions[i + 1]);
        if (uHi - uLo <= 0)
            continue;
        QPolygonF a = OffsetLine(pts, closed, uHi, st), b = OffsetLine(pts, closed, uLo, st);
        std::reverse(b.begin(), b.end());
        if (!closed) {
            AddPositive(out, a + b);
            continue;
        }
        // a ring: the two lines opposite ways round
        const double area = SignedArea(a) + SignedArea(b);
        if (area < 0) {
            std::reverse(a.begin(), a.end());
            std::reverse(b.begin(), b.end());
        }
        out.addPolygon(a);
        out.closeSubpath();
        out.addPolygon(b);
        out.closeSubpath();
    }
}

// The area of one piece (or of a whole solid figure) with its caps.
void AddPiece(QPainterPath& out, QPolygonF pts, bool closed, bool atStart, bool atEnd, const StrokeStyle& st)
{
    // a dash may end exactly on a corner and repeat it
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 2)
        return;
    const double h = st.Width / 2;
    const TLineCap startCap = atStart ? st.StartCap : st.DashCap;
    const TLineCap endCap = atEnd ? st.EndCap : st.DashCap;
    QPointF startPoint, startDir, endPoint, endDir;
    if (!closed) {
        startDir = Unit(pts[0] - pts[1]);
        endDir = Unit(pts.back() - pts[pts.size() - 2]);
        // on a shifted stroke the caps sit on the shifted centre line
        startPoint = pts.front() - st.Shift * LeftNormal(startDir);
        endPoint = pts.back() + st.Shift * LeftNormal(endDir);
        if (startCap == LineCapCustom)
            Shorten(pts, CapInset(st.CustomStart, st.Width), true);
        if (endCap == LineCapCustom)
            Shorten(pts, CapInset(st.CustomEnd, st.Width), false);
    }
    if (pts.size() >= 2) {
        if (st.Bands || !st.Compound.empty() || st.Shift != 0) {
            AddBands(out, pts, closed, st);
        } else {
            QPainterPath line;
            line.addPolygon(pts);
            if (closed)
                line.closeSubpath();
            out.addPath(StrokeLine(line, st, st.Width));
        }
    }
    if (!closed) {
        AddCap(out, startCap, st.CustomStart, startPoint, startDir, h, st);
        AddCap(out, endCap, st.CustomEnd, endPoint, endDir, h, st);
    }
}

constexpr double MaxDashPeriods = 20000;

void AddFigure(QPainterPath& out, const Figure& f, const StrokeStyle& st)
{
    if (f.Points.size() < 2)
        return;
    if (st.Dashes.empty()) {
        AddPiece(out, f.Points, f.Closed, true, true, st);
        return;
    }
    // a figure of more dashes than a sheet could show is stroked whole: the work stays bounded
    double length = 0, period = 0;
    for (qsizetype i = 0; i + 1 < f.Points.size(); ++i)
        length += Length(f.Points[i + 1] - f.Points[i]);
    for (double d : st.Dashes)
        period += d;
    if (!std::isfinite(length) || !(period > 0) || length / period > MaxDashPeriods) {
        AddPiece(out, f.Points, f.Closed, true, true, st);
        return;
    }
    std::vector<Piece> pieces;
    SplitDashes(f, st, pieces);
    for (Piece& p : pieces) {
        if (p.Points.size() >= 2)
            AddPiece(out, std::move(p.Points), false, p.AtStart, p.AtEnd, st);
    }
}

TLineCap DashLineCap(TDashCap cap)
{
    switch (cap) {
    case DashCapRound:
        return LineCapRound;
    case DashCapTriangle:
        return LineCapTriangle;
    default:
        return LineCapFlat;
    }
}

StrokeStyle StrokeStyleOf(const TGPPen& pen, double width, double tolerance)
{
    StrokeStyle st;
    st.Width = width;
    st.Join = pen.GetLineJoin();
    st.MiterLimit = pen.GetMiterLimit();
    st.StartCap = pen.GetStartCap();
    st.EndCap = pen.GetEndCap();
    st.DashCap = DashLineCap(pen.GetDashCap());
    st.CustomStart = PenAccess::StartCap(pen);
    st.CustomEnd = PenAccess::EndCap(pen);
    st.Compound = PenAccess::Compound(pen);
    st.Tolerance = tolerance;
    const int32_t count = pen.GetDashPatternCount();
    if (count > 0) {
        std::vector<float> pattern(static_cast<size_t>(count));
        pen.GetDashPattern(pattern.data(), count);
        for (float d : pattern)
            st.Dashes.push_back(double(d) * width);
        if (st.Dashes.size() % 2 != 0) {
            const std::vector<double> once = st.Dashes;
            st.Dashes.insert(st.Dashes.end(), once.begin(), once.end());
        }
        st.DashOffset = double(pen.GetDashOffset()) * width;
    }
    return st;
}

// The stroke area of figures in the pen's space; pen alignment included.
QPainterPath StrokeFigures(const std::vector<Figure>& figures, const TGPPen& pen, double width,
                           double tolerance, bool bands = false)
{
    QPainterPath out;
    out.setFillRule(Qt::WindingFill);
    const bool inset = pen.GetAlignment() == PenAlignmentInset;
    StrokeStyle st = StrokeStyleOf(pen, width, tolerance);
    st.Bands = bands;
    for (const Figure& f : figures) {
        if (!inset || !f.Closed || f.Points.size() < 3) {
            AddFigure(out, f, st);
            continue;
        }
        // the inner half of a stroke twice as wide: a band between the figure and
        // its offset by the width towards the interior (right of travel when clockwise)
        StrokeStyle inside = st;
        inside.Shift = (SignedArea(f.Points) > 0 ? -0.5 : 0.5) * width;
        AddFigure(out, f, inside);
    }
    return out;
}

// ---------------------------------------------------------------- contours

struct Contour
{
    QPolygonF Points;
    int Figure = 0;
    int Depth = 0;
    double Area = 0;
};

// Nesting depth of every contour among the others.
void SetDepths(std::vector<Contour>& contours)
{
    std::vector<QRectF> bounds;
    bounds.reserve(contours.size());
    for (const Contour& c : contours)
        bounds.push_back(c.Points.boundingRect());
    for (size_t i = 0; i < contours.size(); ++i) {
        int depth = 0;
        const QPointF probe = contours[i].Points.front();
        for (size_t j = 0; j < contours.size(); ++j) {
            if (i == j || !bounds[j].contains(bounds[i]) ||
                std::abs(contours[j].Area) <= std::abs(contours[i].Area))
                continue;
            if (contours[j].Points.containsPoint(probe, Qt::OddEvenFill))
                ++depth;
        }
        contours[i].Depth = depth;
    }
}

std::vector<Contour> ContoursOf(const QPainterPath& area)
{
    std::vector<Contour> out;
    for (QPolygonF& p : gdip::SaneArea(area).simplified().toSubpathPolygons()) {
        if (p.size() > 1 && p.front() == p.back())
            p.removeLast();
        if (p.size() < 3)
            continue;
        Contour c;
        c.Area = SignedArea(p);
        c.Points = std::move(p);
        out.push_back(std::move(c));
    }
    SetDepths(out);
    return out;
}

void AppendContours(gdip::PathGeometry& out, std::vector<Contour>& contours)
{
    std::stable_sort(contours.begin(), contours.end(), [](const Contour& a, const Contour& b) {
        return a.Figure != b.Figure ? a.Figure < b.Figure : a.Depth < b.Depth;
    });
    for (const Contour& c : contours) {
        for (qsizetype i = 0; i < c.Points.size(); ++i) {
            out.Points.push_back({float(c.Points[i].x()), float(c.Points[i].y())});
            out.Types.push_back(i == 0 ? PathPointTypeStart : PathPointTypeLine);
        }
        out.Types.back() |= PathPointTypeCloseSubpath;
    }
}

uint64_t PointKey(const QPointF& p)
{
    const float x = float(p.x()), y = float(p.y());
    uint32_t a, b;
    std::memcpy(&a, &x, 4);
    std::memcpy(&b, &y, 4);
    return (uint64_t(a) << 32) | b;
}

} // namespace

namespace {

QPainterPath StrokeAreaOf(const TGPPen& pen, const gdip::PathGeometry& worldPath,
                          const QTransform& worldToDevice, double MinDeviceWidth);

// A stroke met before, found by all that shapes it.
struct TStroked
{
    uint64_t Hash = 0;
    std::vector<double> Shape;
    gdip::PathGeometry Source;
    QPainterPath Area;
};

uint64_t StrokeHash(const std::vector<double>& Shape, const gdip::PathGeometry& Source)
{
    TByteHash mix;
    mix(Shape.data(), Shape.size() * sizeof(double));
    mix(Source.Points.data(), Source.Points.size() * sizeof(TGPPointF));
    mix(Source.Types.data(), Source.Types.size());
    return mix.h ^ uint64_t(Source.FillMode);
}

} // namespace

QPainterPath gdip::StrokeArea(const TGPPen& pen, const PathGeometry& worldPath,
                              const QTransform& worldToDevice, double MinDeviceWidth)
{
    // Every repaint strokes the same frames again: the last areas are kept per thread, found by
    // the pen's shape, the mapping and the exact points.
    constexpr size_t kKept = 64;
    // larger outlines are not kept: the kept ones stay within a few megabytes
    constexpr size_t kMaxKeptPoints = 4000;
    thread_local std::vector<TStroked> kept;
    thread_local std::vector<double> shape;
    if (worldPath.Points.size() > kMaxKeptPoints || !PenAccess::Shape(pen, shape))
        return StrokeAreaOf(pen, worldPath, worldToDevice, MinDeviceWidth);
    const QTransform& m = worldToDevice;
    shape.insert(shape.end(), {m.m11(), m.m12(), m.m13(), m.m21(), m.m22(), m.m23(), m.m31(), m.m32(),
                               m.m33(), MinDeviceWidth});
    const uint64_t hash = StrokeHash(shape, worldPath);
    for (size_t i = 0; i < kept.size(); ++i) {
        const TStroked& k = kept[i];
        if (k.Hash != hash || k.Shape.size() != shape.size() || k.Source.FillMode != worldPath.FillMode ||
            k.Source.Types != worldPath.Types || k.Source.Points.size() != worldPath.Points.size() ||
            std::memcmp(k.Shape.data(), shape.data(), shape.size() * sizeof(double)) != 0 ||
            (!worldPath.Points.empty() && std::memcmp(k.Source.Points.data(), worldPath.Points.data(),
                                                      worldPath.Points.size() * sizeof(TGPPointF)) != 0))
            continue;
        if (i > 0)
            std::rotate(kept.begin(), kept.begin() + std::ptrdiff_t(i), kept.begin() + std::ptrdiff_t(i) + 1);
        return kept.front().Area;
    }
    QPainterPath area = StrokeAreaOf(pen, worldPath, worldToDevice, MinDeviceWidth);
    if (kept.size() >= kKept)
        kept.pop_back();
    kept.insert(kept.begin(), TStroked{hash, shape, worldPath, area});
    return area;
}

namespace {

QPainterPath StrokeAreaOf(const TGPPen& pen, const gdip::PathGeometry& worldPath,
                          const QTransform& worldToDevice, double MinDeviceWidth)
{
    QTransform toPen, back;
    double width = pen.GetWidth();
    // an infinite or undefined width covers nothing that could be stroked
    if (!std::isfinite(width))
        return {};
    if (width > 0 && MinDeviceWidth > 0 &&
        width * TransformScale(PenAccess::Transform(pen) * worldToDevice) < MinDeviceWidth)
        width = 0;
    if (width <= 0) {
        // a hairline: one device pixel wide whatever the transforms
        toPen = worldToDevice;
        width = 1;
    } else {
        const QTransform& penTransform = PenAccess::Transform(pen);
        toPen = penTransform.inverted();
        back = penTransform * worldToDevice;
    }
    const double tolerance = 0.25 / TransformScale(back);
    const std::vector<Figure> figures = Figures(worldPath, toPen, tolerance);
    const QPainterPath area = StrokeFigures(figures, pen, width, tolerance);
    return back.isIdentity() ? area : back.map(area);
}

} // namespace

namespace {

// Whether distance s along a line falls in a dash of the pattern started at offset, or so near an
// end of one that either may be meant.
bool DashMayBeOnAt(const std::vector<double>& pattern, double period, double offset, double s)
{
    double at = std::fmod(offset + s, period);
    if (at < 0)
        at += period;
    const double near = 1e-6 * period;
    for (size_t k = 0; k < pattern.size(); ++k) {
        if (at < pattern[k] - near)
            return k % 2 == 0;
        if (at <= pattern[k] + near)
            return true;
        at -= pattern[k];
    }
    return true;
}

// Whether a dash of no length is left where an open figure begins (the end of a dash) or ends (the
// start of one): a round cap there draws a dot on a device, nothing here.
bool DashEdgeAt(const std::vector<double>& pattern, double period, double offset, double s, bool atEnd)
{
    double at = std::fmod(offset + s, period);
    if (at < 0)
        at += period;
    const double near = 1e-4 * period;
    double from = 0;
    for (size_t k = 0; k <= pattern.size(); ++k) {
        // from is where entry k begins; a dash begins where an even entry does and ends at the next
        const bool dashStarts = k % 2 == 0;
        if (std::abs(at - from) <= near && dashStarts == atEnd)
            return true;
        if (k < pattern.size())
            from += pattern[k];
    }
    return false;
}

// The path with its figures of a single point left out: a stroke of the drawing layer covers
// nothing there, a device's round cap would draw a dot.
QPainterPath LineOf(const gdip::PathGeometry& g)
{
    QPainterPath line;
    QPainterPath figure;
    bool extent = false;
    QPointF start;
    const size_t n = std::min(g.Points.size(), g.Types.size());
    auto at = [&](size_t i) { return QPointF(g.Points[i].X, g.Points[i].Y); };
    auto flush = [&] {
        if (extent)
            line.addPath(figure);
        figure = QPainterPath();
        extent = false;
    };
    bool afterClose = true;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t type = g.Types[i] & PathPointTypePathTypeMask;
        if (type == PathPointTypeStart || afterClose) {
            flush();
            start = at(i);
            figure.moveTo(start);
        } else if (type == PathPointTypeBezier && i + 2 < n) {
            figure.cubicTo(at(i), at(i + 1), at(i + 2));
            extent = extent || at(i) != start || at(i + 1) != start || at(i + 2) != start;
            i += 2;
        } else {
            figure.lineTo(at(i));
            extent = extent || at(i) != start;
        }
        afterClose = g.Types[i] & PathPointTypeCloseSubpath;
        if (afterClose)
            figure.closeSubpath();
    }
    flush();
    return line;
}

} // namespace

bool gdip::PlainDashedStroke(const TGPPen& pen, const PathGeometry& worldPath, const QTransform& worldToDevice,
                             double MinDeviceWidth, QPen& plain, QPainterPath& line)
{
    if (pen.GetDashStyle() == DashStyleSolid)
        return false;
    const TGPBrush& brush = PenAccess::Brush(pen);
    if (brush.GetType() != BrushTypeSolidColor || !PenAccess::Compound(pen).empty() ||
        pen.GetAlignment() != PenAlignmentCenter || !PenAccess::Transform(pen).isIdentity() ||
        PenAccess::StartCap(pen) || PenAccess::EndCap(pen))
        return false;
    const double width = pen.GetWidth();
    const double scale = TransformScale(worldToDevice);
    // a hairline is a device pixel wide whatever the transforms
    if (!std::isfinite(width) || width <= 0 || (MinDeviceWidth > 0 && width * scale < MinDeviceWidth))
        return false;
    const TLineCap dashCap = DashLineCap(pen.GetDashCap());
    if (dashCap != LineCapFlat && dashCap != LineCapRound)
        return false;
    const double tolerance = 0.25 / scale;
    const StrokeStyle st = StrokeStyleOf(pen, width, tolerance);
    double period = 0;
    for (double d : st.Dashes) {
        if (!std::isfinite(d) || d < 0)
            return false;
        period += d;
    }
    if (st.Dashes.empty() || !(period > 0) || !std::isfinite(st.DashOffset))
        return false;
    // a dash of no length draws nothing here but a dot with a round cap there
    if (dashCap == LineCapRound)
        for (size_t k = 0; k < st.Dashes.size(); k += 2)
            if (st.Dashes[k] <= 0)
                return false;

    const bool capsDiffer = st.StartCap != dashCap || st.EndCap != dashCap;
    for (const Figure& f : Figures(worldPath, QTransform(), tolerance)) {
        const QPolygonF& p = f.Points;
        const qsizetype n = p.size();
        if (n < 2)
            continue;
        double length = 0;
        for (qsizetype i = 0; i + 1 < n; ++i)
            length += Length(p[i + 1] - p[i]);
        if (f.Closed)
            length += Length(p.front() - p.back());
        // beyond so many dashes the figure is stroked whole
        if (!std::isfinite(length) || length / period > MaxDashPeriods)
            return false;
        // the line's own caps end a dash only where the figure begins or ends in one
        if (capsDiffer && !f.Closed &&
            ((st.StartCap != dashCap && DashMayBeOnAt(st.Dashes, period, st.DashOffset, 0)) ||
             (st.EndCap != dashCap && DashMayBeOnAt(st.Dashes, period, st.DashOffset, length))))
            return false;
        if (dashCap == LineCapRound && !f.Closed &&
            (DashEdgeAt(st.Dashes, period, st.DashOffset, 0, false) ||
             DashEdgeAt(st.Dashes, period, st.DashOffset, length, true)))
            return false;
        // a miter beyond the limit is cut square here, bevelled there
        if (st.Join == LineJoinMiter) {
            const qsizetype corners = f.Closed ? n : n - 1;
            for (qsizetype i = f.Closed ? 0 : 1; i < corners; ++i) {
                const QPointF a = Unit(p[i] - p[(i - 1 + n) % n]), b = Unit(p[(i + 1) % n] - p[i]);
                const double dot = a.x() * b.x() + a.y() * b.y();
                if (dot <= -0.999999 || std::sqrt(2 / (1 + dot)) > st.MiterLimit)
                    return false;
            }
        }
    }

    const ARGB argb = static_cast<const TGPSolidBrush&>(brush).GetColor();
    plain = QPen(QColor::fromRgba(argb), width);
    plain.setCapStyle(dashCap == LineCapRound ? Qt::RoundCap : Qt::FlatCap);
    switch (st.Join) {
    case LineJoinBevel:
        plain.setJoinStyle(Qt::BevelJoin);
        break;
    case LineJoinRound:
        plain.setJoinStyle(Qt::RoundJoin);
        break;
    default:
        // bevelled beyond the limit, which the painter measures in whole widths
        plain.setJoinStyle(Qt::SvgMiterJoin);
        plain.setMiterLimit(st.MiterLimit / 2);
        break;
    }
    QList<qreal> dashes;
    for (double d : st.Dashes)
        dashes.append(d / width);
    plain.setDashPattern(dashes);
    plain.setDashOffset(st.DashOffset / width);
    line = LineOf(worldPath);
    return true;
}

const TGPBrush& gdip::PenBrush(const TGPPen& pen)
{
    return PenAccess::Brush(pen);
}

gdip::PathGeometry gdip::WidenGeometry(const PathGeometry& source, const TGPPen& pen,
                                       const QTransform* matrix, float flatness)
{
    const QTransform m = matrix ? *matrix : QTransform();
    const double tolerance = flatness > 0 ? flatness : 0.25;
    const QTransform& penTransform = PenAccess::Transform(pen);
    const QTransform toPen = penTransform.inverted();
    if (!std::isfinite(pen.GetWidth()))
        return {};
    const double width = pen.GetWidth() > 0 ? pen.GetWidth() : 1;
    const double penTolerance = tolerance / TransformScale(penTransform);

    PathGeometry out;
    out.FillMode = FillModeWinding;
    const std::vector<Figure> figures = Figures(source, m * toPen, penTolerance);
    for (size_t i = 0; i < figures.size(); ++i) {
        const QPainterPath area =
            penTransform.map(StrokeFigures({figures[i]}, pen, width, penTolerance, true));
        std::vector<Contour> contours = ContoursOf(area);
        for (Contour& c : contours) {
            c.Figure = int(i);
            // outer contours clockwise, holes the other way, so a winding fill keeps them
            if ((c.Area < 0) != (c.Depth % 2 != 0))
                std::reverse(c.Points.begin(), c.Points.end());
        }
        AppendContours(out, contours);
    }
    return out;
}

namespace {

// Merged outlines of the paths last merged: a text that did not change since its field was last
// painted lays out to the same path, and merging it again is the dearest step of its paint.
// Entries are found by the whole source path, so a changed text can never find a stale entry.
class TOutlineMemo
{
public:
    struct Key
    {
        gdip::PathGeometry Source;
        std::array<double, 6> Matrix{};
        float Flatness = 0;
        bool operator==(const Key& o) const
        {
            return Flatness == o.Flatness && Matrix == o.Matrix && Source.FillMode == o.Source.FillMode &&
                   Source.Types == o.Source.Types && Source.Points.size() == o.Source.Points.size() &&
                   std::memcmp(Source.Points.data(), o.Source.Points.data(),
                               Source.Points.size() * sizeof(TGPPointF)) == 0;
        }
    };

    static Key MakeKey(const gdip::PathGeometry& source, const QTransform* matrix, float flatness)
    {
        Key k{source, {1, 0, 0, 1, 0, 0}, flatness};
        if (matrix)
            k.Matrix = {matrix->m11(), matrix->m12(), matrix->m21(), matrix->m22(), matrix->dx(), matrix->dy()};
        return k;
    }

    bool Find(const Key& key, gdip::PathGeometry& out)
    {
        const uint64_t h = Hash(key);
        std::lock_guard<std::mutex> guard(FLock);
        auto [first, last] = FIndex.equal_range(h);
        for (auto it = first; it != last; ++it)
            if (it->second->K == key) {
                FEntries.splice(FEntries.begin(), FEntries, it->second);
                out = it->second->Result;
                return true;
            }
        return false;
    }

    void Add(Key key, const gdip::PathGeometry& result)
    {
        const size_t cost = Cost(key.Source) + Cost(result);
        if (cost > MaxBytes / 8)
            return;
        const uint64_t h = Hash(key);
        std::lock_guard<std::mutex> guard(FLock);
        FEntries.push_front({h, std::move(key), result, cost});
        FIndex.emplace(h, FEntries.begin());
        FBytes += cost;
        while (FBytes > MaxBytes && !FEntries.empty()) {
            auto oldest = std::prev(FEntries.end());
            auto [first, last] = FIndex.equal_range(oldest->H);
            for (auto it = first; it != last; ++it)
                if (it->second == oldest) {
                    FIndex.erase(it);
                    break;
                }
            FBytes -= oldest->Bytes;
            FEntries.erase(oldest);
        }
    }

private:
    static constexpr size_t MaxBytes = size_t(24) << 20;

    struct Entry
    {
        uint64_t H;
        Key K;
        gdip::PathGeometry Result;
        size_t Bytes;
    };

    static size_t Cost(const gdip::PathGeometry& g)
    {
        return g.Points.size() * sizeof(TGPPointF) + g.Types.size() + 64;
    }

    static uint64_t Hash(const Key& k)
    {
        TByteHash mix;
        mix(k.Source.Points.data(), k.Source.Points.size() * sizeof(TGPPointF));
        mix(k.Source.Types.data(), k.Source.Types.size());
        mix(k.Matrix.data(), sizeof(k.Matrix));
        mix(&k.Flatness, sizeof(k.Flatness));
        return mix.h ^ uint64_t(k.Source.FillMode);
    }

    std::mutex FLock;
    std::list<Entry> FEntries; // most recent first
    std::unordered_multimap<uint64_t, std::list<Entry>::iterator> FIndex;
    size_t FBytes = 0;
};

TOutlineMemo& OutlineMemo()
{
    static auto* memo = new TOutlineMemo;
    return *memo;
}

gdip::PathGeometry MergedOutline(const gdip::PathGeometry& source, const QTransform* matrix, float flatness);

} // namespace

gdip::PathGeometry gdip::OutlineGeometry(const PathGeometry& source, const QTransform* matrix, float flatness)
{
    TOutlineMemo::Key key = TOutlineMemo::MakeKey(source, matrix, flatness);
    PathGeometry out;
    if (OutlineMemo().Find(key, out))
        return out;
    out = MergedOutline(source, matrix, flatness);
    OutlineMemo().Add(std::move(key), out);
    return out;
}

namespace {

gdip::PathGeometry MergedOutline(const gdip::PathGeometry& source, const QTransform* matrix, float flatness)
{
    using gdip::PathGeometry;
    const QTransform m = matrix ? *matrix : QTransform();
    const std::vector<Figure> figures = Figures(source, m, flatness > 0 ? flatness : 0.25);

    QPainterPath fill;
    fill.setFillRule(Qt::WindingFill);
    QHash<uint64_t, int> figureOf;
    for (size_t i = 0; i < figures.size(); ++i) {
        fill.addPolygon(figures[i].Points);
        fill.closeSubpath();
        for (const QPointF& p : figures[i].Points)
            figureOf.insert(PointKey(p), int(i));
    }
    std::vector<Contour> contours = ContoursOf(fill);
    for (Contour& c : contours) {
        // the first figure one of its corners came from; else the figure nearest to it
        int figure = -1;
        for (const QPointF& p : c.Points) {
            const auto found = figureOf.constFind(PointKey(p));
            if (found != figureOf.cend() && (figure < 0 || found.value() < figure))
                figure = found.value();
        }
        if (figure >= 0) {
            c.Figure = figure;
            continue;
        }
        double best = 1e300;
        const QPointF probe = c.Points.front();
        for (size_t i = 0; i < figures.size(); ++i) {
            for (const QPointF& p : figures[i].Points) {
                const double d = Length(p - probe);
                if (d < best) {
                    best = d;
                    c.Figure = int(i);
                }
            }
        }
    }
    PathGeometry out;
    out.FillMode = source.FillMode;
    AppendContours(out, contours);
    return out;
}

} // namespace
