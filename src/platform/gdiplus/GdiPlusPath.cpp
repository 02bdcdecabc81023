#include "platform/gdiplus/GdiPlusPath.h"

#include "platform/gdiplus/GdiPlusConvert.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPathBuild.h"
#include "platform/win/WinTypes.h"

#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr uint8_t kTypeMask = PathPointTypePathTypeMask;
constexpr uint8_t kStart = PathPointTypeStart;
constexpr uint8_t kLine = PathPointTypeLine;
constexpr uint8_t kBezier = PathPointTypeBezier;
constexpr uint8_t kMarker = PathPointTypePathMarker;
constexpr uint8_t kClose = PathPointTypeCloseSubpath;

using gdip::ToF;

TGPPointF Map(const QTransform& t, const TGPPointF& p)
{
    const QPointF q = t.map(QPointF(p.X, p.Y));
    return {float(q.x()), float(q.y())};
}

// Parametric angle of the ray at angle (degrees) on an ellipse of radii rx, ry.
double EllipseParameter(double angleDeg, double rx, double ry)
{
    const double a = angleDeg * M_PI / 180.0;
    if (rx == ry || rx == 0 || ry == 0)
        return a;
    // keep the turn count so that sweeps over several quadrants stay monotone
    const double turns = std::floor(a / (2 * M_PI));
    double t = std::atan2(rx * std::sin(a), ry * std::cos(a));
    if (t < 0)
        t += 2 * M_PI;
    double base = a - turns * 2 * M_PI;
    // t and base lie in the same quadrant; fix the half-turn ambiguity of atan2
    if (std::fabs(t - base) > M_PI)
        t += (t < base) ? 2 * M_PI : -2 * M_PI;
    return t + turns * 2 * M_PI;
}

// Cubic flattening: uniform steps so that the chord stays within tolerance of the curve.
void FlattenCubic(const TGPPointF& p0, const TGPPointF& p1, const TGPPointF& p2, const TGPPointF& p3,
                  float tolerance, std::vector<TGPPointF>& out)
{
    const double ax = p0.X - 2.0 * p1.X + p2.X, ay = p0.Y - 2.0 * p1.Y + p2.Y;
    const double bx = p1.X - 2.0 * p2.X + p3.X, by = p1.Y - 2.0 * p2.Y + p3.Y;
    const double m = std::sqrt(std::max(ax * ax + ay * ay, bx * bx + by * by));
    const double tol = tolerance > 0 ? double(tolerance) : double(FlatnessDefault);
    // |B''| <= 6m; the chord error of n uniform steps is at most |B''| / (8 n^2)
    int n = std::max(0, gdip::SaturatedInt(std::ceil(std::sqrt(0.75 * m / tol))));
    n = std::clamp(n, 1, 10000);
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
        out.push_back({float(b0 * p0.X + b1 * p1.X + b2 * p2.X + b3 * p3.X),
                       float(b0 * p0.Y + b1 * p1.Y + b2 * p2.Y + b3 * p3.Y)});
    }
}

QRectF PointBounds(const std::vector<TGPPointF>& pts)
{
    if (pts.empty())
        return {};
    float minX = pts[0].X, maxX = pts[0].X, minY = pts[0].Y, maxY = pts[0].Y;
    for (const TGPPointF& p : pts) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    return QRectF(minX, minY, double(maxX) - minX, double(maxY) - minY);
}

} // namespace

// ---------------------------------------------------------------- hand-over points

namespace gdip {

const PathGeometry& GeometryOf(const TGPGraphicsPath& path)
{
    return path.FGeometry;
}

QPainterPath ToPainterPath(const PathGeometry& geometry, const QTransform& transform)
{
    const auto& pts = geometry.Points;
    const size_t n = std::min(pts.size(), geometry.Types.size());
    const bool identity = transform.isIdentity();
    return BuildPainterPath(geometry.Types.data(), n, geometry.FillMode, [&](size_t i) {
        const QPointF p(pts[i].X, pts[i].Y);
        return identity ? p : transform.map(p);
    });
}

PathGeometry Flattened(const PathGeometry& geometry, const QTransform* matrix, float flatness)
{
    PathGeometry out;
    out.FillMode = geometry.FillMode;
    const size_t n = std::min(geometry.Points.size(), geometry.Types.size());
    out.Points.reserve(n);
    out.Types.reserve(n);
    const bool map = matrix && !matrix->isIdentity();
    auto at = [&](size_t i) { return map ? Map(*matrix, geometry.Points[i]) : geometry.Points[i]; };
    std::vector<TGPPointF> chords;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t type = geometry.Types[i];
        if ((type & kTypeMask) == kBezier && i + 2 < n && !out.Points.empty()) {
            chords.clear();
            FlattenCubic(out.Points.back(), at(i), at(i + 1), at(i + 2), flatness, chords);
            const uint8_t last = geometry.Types[i + 2];
            for (size_t k = 0; k < chords.size(); ++k) {
                out.Points.push_back(chords[k]);
                out.Types.push_back(k + 1 == chords.size() ? uint8_t((last & ~kTypeMask) | kLine) : kLine);
            }
            i += 2;
        } else {
            out.Points.push_back(at(i));
            out.Types.push_back((type & kTypeMask) == kBezier ? uint8_t((type & ~kTypeMask) | kLine) : type);
        }
    }
    return out;
}

} // namespace gdip

// ---------------------------------------------------------------- TPathData

TPathData::~TPathData()
{
    delete[] Points;
    delete[] Types;
}

// ---------------------------------------------------------------- TGPGraphicsPath

TGPGraphicsPath::TGPGraphicsPath(TFillMode fillMode)
{
    FGeometry.FillMode = fillMode;
}

TGPGraphicsPath::TGPGraphicsPath(const TGPPointF* points, const uint8_t* types, int32_t count,
                                 TFillMode fillMode)
{
    FGeometry.FillMode = fillMode;
    if (!points || !types || count < 0) {
        FLastStatus = InvalidParameter;
        return;
    }
    FGeometry.Points.assign(points, points + count);
    FGeometry.Types.assign(types, types + count);
    FNewFigure = count == 0 || (types[count - 1] & kClose);
}

TGPGraphicsPath::TGPGraphicsPath(const TGPPoint* points, const uint8_t* types, int32_t count,
                                 TFillMode fillMode)
    : TGPGraphicsPath(points ? ToF(points, count).data() : nullptr, types, points ? count : 0, fillMode)
{
    if (!points)
        FLastStatus = InvalidParameter;
}

TGPGraphicsPath::~TGPGraphicsPath() = default;

TGPGraphicsPath* TGPGraphicsPath::Clone() const
{
    auto* p = new TGPGraphicsPath(FGeometry.FillMode);
    p->FGeometry = FGeometry;
    p->FNewFigure = FNewFigure;
    return p;
}

TStatus TGPGraphicsPath::Reset()
{
    FGeometry.Points.clear();
    FGeometry.Types.clear();
    FGeometry.FillMode = FillModeAlternate;
    FNewFigure = true;
    return Ok;
}

TFillMode TGPGraphicsPath::GetFillMode() const
{
    return FGeometry.FillMode;
}

TStatus TGPGraphicsPath::SetFillMode(TFillMode fillMode)
{
    if (fillMode != FillModeAlternate && fillMode != FillModeWinding)
        return SetStatus(InvalidParameter);
    FGeometry.FillMode = fillMode;
    return Ok;
}

TStatus TGPGraphicsPath::GetPathData(TPathData* pathData) const
{
    if (!pathData)
        return SetStatus(InvalidParameter);
    delete[] pathData->Points;
    delete[] pathData->Types;
    const int32_t n = GetPointCount();
    pathData->Count = n;
    pathData->Points = new TGPPointF[size_t(n)];
    pathData->Types = new uint8_t[size_t(n)];
    std::copy(FGeometry.Points.begin(), FGeometry.Points.end(), pathData->Points);
    std::copy(FGeometry.Types.begin(), FGeometry.Types.end(), pathData->Types);
    return Ok;
}

TStatus TGPGraphicsPath::StartFigure()
{
    FNewFigure = true;
    return Ok;
}

TStatus TGPGraphicsPath::CloseFigure()
{
    if (!FGeometry.Types.empty())
        FGeometry.Types.back() |= kClose;
    FNewFigure = true;
    return Ok;
}

TStatus TGPGraphicsPath::CloseAllFigures()
{
    auto& types = FGeometry.Types;
    for (size_t i = 0; i < types.size(); ++i)
        if (i + 1 == types.size() || (types[i + 1] & kTypeMask) == kStart)
            types[i] |= kClose;
    FNewFigure = true;
    return Ok;
}

TStatus TGPGraphicsPath::SetMarker()
{
    if (!FGeometry.Types.empty())
        FGeometry.Types.back() |= kMarker;
    return Ok;
}

TStatus TGPGraphicsPath::ClearMarkers()
{
    for (uint8_t& t : FGeometry.Types)
        t &= uint8_t(~kMarker);
    return Ok;
}

TStatus TGPGraphicsPath::Reverse()
{
    auto& types = FGeometry.Types;
    const size_t n = types.size();
    if (n == 0)
        return Ok;
    std::vector<uint8_t> out(n);
    // Point i moves to n - 1 - i. It ends the reversed segment that ran from it to point i + 1,
    // so it takes that point's segment type; figures keep their close flag on their last point.
    size_t start = 0;
    while (start < n) {
        size_t end = start;
        while (end + 1 < n && (types[end + 1] & kTypeMask) != kStart)
            ++end;
        for (size_t i = start; i <= end; ++i)
            out[n - 1 - i] = (i == end) ? kStart : uint8_t(types[i + 1] & kTypeMask);
        if (types[end] & kClose)
            out[n - 1 - start] |= kClose;
        start = end + 1;
    }
    // A marker ends a section after point i; reversed, that boundary follows point i + 1.
    for (size_t i = 0; i < n; ++i)
        if (types[i] & kMarker)
            out[i + 1 < n ? n - 2 - i : n - 1] |= kMarker;
    std::reverse(FGeometry.Points.begin(), FGeometry.Points.end());
    types.swap(out);
    return Ok;
}

TStatus TGPGraphicsPath::GetLastPoint(TGPPointF* lastPoint) const
{
    if (!lastPoint)
        return SetStatus(InvalidParameter);
    if (FGeometry.Points.empty())
        return SetStatus(GenericError);
    *lastPoint = FGeometry.Points.back();
    return Ok;
}

void TGPGraphicsPath::Append(const TGPPointF* points, int32_t count, uint8_t type)
{
    auto& pts = FGeometry.Points;
    auto& types = FGeometry.Types;
    int32_t first = 0;
    if (FNewFigure || pts.empty()) {
        pts.push_back(points[0]);
        types.push_back(kStart);
        first = 1;
    } else if (type == kLine && pts.back() == points[0]) {
        first = 1; // joins at the open figure's last point
    } else if (type == kBezier) {
        if (pts.back() != points[0]) {
            pts.push_back(points[0]);
            types.push_back(kLine);
        }
        first = 1;
    }
    for (int32_t i = first; i < count; ++i) {
        pts.push_back(points[i]);
        types.push_back(type);
    }
    FNewFigure = false;
}

TStatus TGPGraphicsPath::AddLine(const TGPPointF& pt1, const TGPPointF& pt2)
{
    const TGPPointF pts[2] = {pt1, pt2};
    Append(pts, 2, kLine);
    return Ok;
}

TStatus TGPGraphicsPath::AddLine(float x1, float y1, float x2, float y2)
{
    return AddLine(TGPPointF{x1, y1}, TGPPointF{x2, y2});
}

TStatus TGPGraphicsPath::AddLine(const TGPPoint& pt1, const TGPPoint& pt2)
{
    return AddLine(ToF(pt1), ToF(pt2));
}

TStatus TGPGraphicsPath::AddLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return AddLine(TGPPointF{float(x1), float(y1)}, TGPPointF{float(x2), float(y2)});
}

TStatus TGPGraphicsPath::AddLines(const TGPPointF* points, int32_t count)
{
    if (!points || count <= 0)
        return SetStatus(InvalidParameter);
    Append(points, count, kLine);
    return Ok;
}

TStatus TGPGraphicsPath::AddLines(const TGPPoint* points, int32_t count)
{
    if (!points || count <= 0)
        return SetStatus(InvalidParameter);
    const auto f = ToF(points, count);
    return AddLines(f.data(), count);
}

void TGPGraphicsPath::AppendArc(const TGPRectF& rect, float startAngle, float sweepAngle)
{
    const double rx = rect.Width / 2.0, ry = rect.Height / 2.0;
    const double cx = rect.X + rx, cy = rect.Y + ry;
    const double sweep = std::clamp(double(sweepAngle), -360.0, 360.0);
    const int segments = std::clamp(gdip::SaturatedInt(std::ceil(std::fabs(sweep) / 90.0 - 1e-9)), 1, 4096);
    const double step = sweep / segments;
    std::vector<TGPPointF> all;
    all.reserve(size_t(3 * segments + 1));
    double t0 = EllipseParameter(startAngle, rx, ry);
    auto pointAt = [&](double t) {
        return TGPPointF{float(cx + rx * std::cos(t)), float(cy + ry * std::sin(t))};
    };
    all.push_back(pointAt(t0));
    for (int s = 0; s < segments; ++s) {
        const double a1 = startAngle + step * (s + 1);
        const double t1 = EllipseParameter(a1, rx, ry);
        const double d = t1 - t0;
        const double k = 4.0 / 3.0 * std::tan(d / 4.0);
        const double c0 = std::cos(t0), s0 = std::sin(t0), c1 = std::cos(t1), s1 = std::sin(t1);
        all.push_back({float(cx + rx * (c0 - k * s0)), float(cy + ry * (s0 + k * c0))});
        all.push_back({float(cx + rx * (c1 + k * s1)), float(cy + ry * (s1 - k * c1))});
        all.push_back(pointAt(t1));
        t0 = t1;
    }
    Append(all.data(), int32_t(all.size()), kBezier);
}

TStatus TGPGraphicsPath::AddArc(const TGPRectF& rect, float startAngle, float sweepAngle)
{
    if (rect.Width <= 0 || rect.Height <= 0)
        return SetStatus(InvalidParameter);
    AppendArc(rect, startAngle, sweepAngle);
    return Ok;
}

TStatus TGPGraphicsPath::AddArc(float x, float y, float width, float height, float startAngle,
                                float sweepAngle)
{
    return AddArc(TGPRectF{x, y, width, height}, startAngle, sweepAngle);
}

TStatus TGPGraphicsPath::AddArc(const TGPRect& rect, float startAngle, float sweepAngle)
{
    return AddArc(ToF(rect), startAngle, sweepAngle);
}

TStatus TGPGraphicsPath::AddArc(int32_t x, int32_t y, int32_t width, int32_t height, float startAngle,
                                float sweepAngle)
{
    return AddArc(TGPRectF{float(x), float(y), float(width), float(height)}, startAngle, sweepAngle);
}

TStatus TGPGraphicsPath::AddBezier(const TGPPointF& pt1, const TGPPointF& pt2, const TGPPointF& pt3,
                                   const TGPPointF& pt4)
{
    const TGPPointF pts[4] = {pt1, pt2, pt3, pt4};
    Append(pts, 4, kBezier);
    return Ok;
}

TStatus TGPGraphicsPath::AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                   float y4)
{
    return AddBezier(TGPPointF{x1, y1}, TGPPointF{x2, y2}, TGPPointF{x3, y3}, TGPPointF{x4, y4});
}

TStatus TGPGraphicsPath::AddBezier(const TGPPoint& pt1, const TGPPoint& pt2, const TGPPoint& pt3,
                                   const TGPPoint& pt4)
{
    return AddBezier(ToF(pt1), ToF(pt2), ToF(pt3), ToF(pt4));
}

TStatus TGPGraphicsPath::AddBeziers(const TGPPointF* points, int32_t count)
{
    if (!points || count < 4 || (count - 1) % 3 != 0)
        return SetStatus(InvalidParameter);
    Append(points, count, kBezier);
    return Ok;
}

TStatus TGPGraphicsPath::AddBeziers(const TGPPoint* points, int32_t count)
{
    if (!points)
        return SetStatus(InvalidParameter);
    const auto f = ToF(points, count);
    return AddBeziers(f.data(), count);
}

void TGPGraphicsPath::AppendCurve(const TGPPointF* p, int32_t count, int32_t offset, int32_t segments,
                                  float tension, bool closed)
{
    // Cardinal spline: the controls around point i lie at P(i) -/+ t (P(i+1) - P(i-1)) / 3.
    const double t = tension / 3.0;
    auto pt = [&](int32_t i) {
        if (closed)
            return p[((i % count) + count) % count];
        return p[std::clamp(i, 0, count - 1)];
    };
    std::vector<TGPPointF> out;
    out.reserve(size_t(3 * segments + 1));
    out.push_back(pt(offset));
    for (int32_t i = offset; i < offset + segments; ++i) {
        const TGPPointF a = pt(i - 1), b = pt(i), c = pt(i + 1), d = pt(i + 2);
        out.push_back({float(b.X + t * (c.X - a.X)), float(b.Y + t * (c.Y - a.Y))});
        out.push_back({float(c.X - t * (d.X - b.X)), float(c.Y - t * (d.Y - b.Y))});
        out.push_back(c);
    }
    if (closed)
        FNewFigure = true;
    Append(out.data(), int32_t(out.size()), kBezier);
    if (closed)
        CloseFigure();
}

TStatus TGPGraphicsPath::AddCurve(const TGPPointF* points, int32_t count)
{
    return AddCurve(points, count, 0.5f);
}

TStatus TGPGraphicsPath::AddCurve(const TGPPointF* points, int32_t count, float tension)
{
    if (!points || count < 2)
        return SetStatus(InvalidParameter);
    AppendCurve(points, count, 0, count - 1, tension, false);
    return Ok;
}

TStatus TGPGraphicsPath::AddCurve(const TGPPointF* points, int32_t count, int32_t offset,
                                  int32_t numberOfSegments, float tension)
{
    if (!points || count < 2 || offset < 0 || numberOfSegments < 1 || offset + numberOfSegments >= count)
        return SetStatus(InvalidParameter);
    AppendCurve(points, count, offset, numberOfSegments, tension, false);
    return Ok;
}

TStatus TGPGraphicsPath::AddCurve(const TGPPoint* points, int32_t count)
{
    return AddCurve(points, count, 0.5f);
}

TStatus TGPGraphicsPath::AddCurve(const TGPPoint* points, int32_t count, float tension)
{
    if (!points)
        return SetStatus(InvalidParameter);
    const auto f = ToF(points, count);
    return AddCurve(f.data(), count, tension);
}

TStatus TGPGraphicsPath::AddClosedCurve(const TGPPointF* points, int32_t count)
{
    return AddClosedCurve(points, count, 0.5f);
}

TStatus TGPGraphicsPath::AddClosedCurve(const TGPPointF* points, int32_t count, float tension)
{
    if (!points || count < 3)
        return SetStatus(InvalidParameter);
    AppendCurve(points, count, 0, count, tension, true);
    return Ok;
}

TStatus TGPGraphicsPath::AddClosedCurve(const TGPPoint* points, int32_t count)
{
    return AddClosedCurve(points, count, 0.5f);
}

TStatus TGPGraphicsPath::AddClosedCurve(const TGPPoint* points, int32_t count, float tension)
{
    if (!points)
        return SetStatus(InvalidParameter);
    const auto f = ToF(points, count);
    return AddClosedCurve(f.data(), count, tension);
}

TStatus TGPGraphicsPath::AddRectangle(const TGPRectF& rect)
{
    const float r = rect.X + rect.Width, b = rect.Y + rect.Height;
    const TGPPointF pts[4] = {{rect.X, rect.Y}, {r, rect.Y}, {r, b}, {rect.X, b}};
    FNewFigure = true;
    Append(pts, 4, kLine);
    return CloseFigure();
}

TStatus TGPGraphicsPath::AddRectangle(const TGPRect& rect)
{
    return AddRectangle(ToF(rect));
}

TStatus TGPGraphicsPath::AddRectangles(const TGPRectF* rects, int32_t count)
{
    if (!rects || count <= 0)
        return SetStatus(InvalidParameter);
    for (int32_t i = 0; i < count; ++i)
        AddRectangle(rects[i]);
    return Ok;
}

TStatus TGPGraphicsPath::AddRectangles(const TGPRect* rects, int32_t count)
{
    if (!rects || count <= 0)
        return SetStatus(InvalidParameter);
    for (int32_t i = 0; i < count; ++i)
        AddRectangle(ToF(rects[i]));
    return Ok;
}

TStatus TGPGraphicsPath::AddPolygon(const TGPPointF* points, int32_t count)
{
    if (!points || count < 3)
        return SetStatus(InvalidParameter);
    FNewFigure = true;
    Append(points, count, kLine);
    return CloseFigure();
}

TStatus TGPGraphicsPath::AddPolygon(const TGPPoint* points, int32_t count)
{
    if (!points)
        return SetStatus(InvalidParameter);
    const auto f = ToF(points, count);
    return AddPolygon(f.data(), count);
}

TStatus TGPGraphicsPath::AddEllipse(const TGPRectF& rect)
{
    FNewFigure = true;
    AppendArc(rect, 0, 360);
    return CloseFigure();
}

TStatus TGPGraphicsPath::AddEllipse(float x, float y, float width, float height)
{
    return AddEllipse(TGPRectF{x, y, width, height});
}

TStatus TGPGraphicsPath::AddEllipse(const TGPRect& rect)
{
    return AddEllipse(ToF(rect));
}

TStatus TGPGraphicsPath::AddEllipse(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return AddEllipse(TGPRectF{float(x), float(y), float(width), float(height)});
}

TStatus TGPGraphicsPath::AddPie(const TGPRectF& rect, float startAngle, float sweepAngle)
{
    if (rect.Width <= 0 || rect.Height <= 0)
        return SetStatus(InvalidParameter);
    FNewFigure = true;
    const TGPPointF centre{rect.X + rect.Width / 2, rect.Y + rect.Height / 2};
    Append(&centre, 1, kLine);
    AppendArc(rect, startAngle, sweepAngle);
    // the arc joins the centre with a line
    return CloseFigure();
}

TStatus TGPGraphicsPath::AddPie(float x, float y, float width, float height, float startAngle,
                                float sweepAngle)
{
    return AddPie(TGPRectF{x, y, width, height}, startAngle, sweepAngle);
}

TStatus TGPGraphicsPath::AddPie(const TGPRect& rect, float startAngle, float sweepAngle)
{
    return AddPie(ToF(rect), startAngle, sweepAngle);
}

TStatus TGPGraphicsPath::AddPath(const TGPGraphicsPath* addingPath, bool connect)
{
    if (!addingPath)
        return SetStatus(InvalidParameter);
    const gdip::PathGeometry& src = addingPath->FGeometry;
    if (src.Points.empty())
        return Ok;
    // copy first: the path may be added to itself
    const std::vector<TGPPointF> pts = src.Points;
    const std::vector<uint8_t> types = src.Types;
    const bool join =
        connect && !FNewFigure && !FGeometry.Points.empty() && !(FGeometry.Types.back() & kClose);
    const size_t base = FGeometry.Points.size();
    FGeometry.Points.insert(FGeometry.Points.end(), pts.begin(), pts.end());
    FGeometry.Types.insert(FGeometry.Types.end(), types.begin(), types.end());
    if (join) {
        if (FGeometry.Points[base - 1] == FGeometry.Points[base]) {
            FGeometry.Types[base - 1] |= uint8_t(FGeometry.Types[base] & kMarker);
            FGeometry.Points.erase(FGeometry.Points.begin() + std::ptrdiff_t(base));
            FGeometry.Types.erase(FGeometry.Types.begin() + std::ptrdiff_t(base));
        } else
            FGeometry.Types[base] = uint8_t((FGeometry.Types[base] & ~kTypeMask) | kLine);
    }
    FNewFigure = FGeometry.Types.back() & kClose;
    return Ok;
}

TStatus TGPGraphicsPath::AddString(const QString& string, int32_t length, const TGPFontFamily* family,
                                   int32_t style, float emSize, const TGPRectF& layoutRect,
                                   const TGPStringFormat* format)
{
    if (!family)
        return SetStatus(InvalidParameter);
    const QString text = (length < 0 || length >= string.size()) ? string : string.left(length);
    FNewFigure = true;
    const TStatus s = gdip::StringOutlines(text, *family, style, emSize, layoutRect, format, FGeometry);
    FNewFigure = true;
    return SetStatus(s);
}

TStatus TGPGraphicsPath::AddString(const QString& string, int32_t length, const TGPFontFamily* family,
                                   int32_t style, float emSize, const TGPPointF& origin,
                                   const TGPStringFormat* format)
{
    return AddString(string, length, family, style, emSize, TGPRectF{origin.X, origin.Y, 0, 0}, format);
}

TStatus TGPGraphicsPath::AddString(const QString& string, int32_t length, const TGPFontFamily* family,
                                   int32_t style, float emSize, const TGPRect& layoutRect,
                                   const TGPStringFormat* format)
{
    return AddString(string, length, family, style, emSize, ToF(layoutRect), format);
}

TStatus TGPGraphicsPath::StringBounds(const QString& string, const TGPFontFamily* family, int32_t style,
                                      float emSize, const TGPRectF& layoutRect, const TGPStringFormat* format,
                                      TGPRectF* bounds, int32_t* pointCount, TGPPointF* farCorner)
{
    TGPRectF b;
    TGPPointF corner;
    int32_t n = 0;
    const TStatus s = family ? gdip::StringOutlineBounds(string, *family, style, emSize, layoutRect, format, b,
                                                         corner, n)
                             : InvalidParameter;
    if (bounds)
        *bounds = b;
    if (farCorner)
        *farCorner = corner;
    if (pointCount)
        *pointCount = n;
    return s;
}

TStatus TGPGraphicsPath::Transform(const TGPMatrix* matrix)
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    const QTransform& t = matrix->Transform();
    if (t.isIdentity())
        return Ok;
    for (TGPPointF& p : FGeometry.Points)
        p = Map(t, p);
    return Ok;
}

TStatus TGPGraphicsPath::GetBounds(TGPRectF* bounds, const TGPMatrix* matrix, const TGPPen* pen) const
{
    if (!bounds)
        return SetStatus(InvalidParameter);
    QRectF r;
    if (matrix && !matrix->IsIdentity()) {
        std::vector<TGPPointF> pts(FGeometry.Points);
        for (TGPPointF& p : pts)
            p = Map(matrix->Transform(), p);
        r = PointBounds(pts);
    } else
        r = PointBounds(FGeometry.Points);
    if (pen && !FGeometry.Points.empty()) {
        const QTransform t = matrix ? matrix->Transform() : QTransform();
        r = r.united(gdip::StrokeArea(*pen, FGeometry, t).boundingRect());
    }
    *bounds = {float(r.x()), float(r.y()), float(r.width()), float(r.height())};
    return Ok;
}

TStatus TGPGraphicsPath::GetBounds(TGPRect* bounds, const TGPMatrix* matrix, const TGPPen* pen) const
{
    if (!bounds)
        return SetStatus(InvalidParameter);
    TGPRectF f;
    const TStatus s = GetBounds(&f, matrix, pen);
    // whole units covering the exact bounds
    const int32_t l = gdip::SaturatedInt(std::floor(f.X)), t = gdip::SaturatedInt(std::floor(f.Y));
    const int32_t r = gdip::SaturatedInt(std::ceil(double(f.X) + f.Width)), b = gdip::SaturatedInt(std::ceil(double(f.Y) + f.Height));
    *bounds = {l, t, r - l, b - t};
    return s;
}

TStatus TGPGraphicsPath::Flatten(const TGPMatrix* matrix, float flatness)
{
    FGeometry = gdip::Flattened(FGeometry, matrix ? &matrix->Transform() : nullptr, flatness);
    return Ok;
}

TStatus TGPGraphicsPath::Widen(const TGPPen* pen, const TGPMatrix* matrix, float flatness)
{
    if (!pen)
        return SetStatus(InvalidParameter);
    if (FGeometry.Points.empty())
        return Ok;
    FGeometry = gdip::WidenGeometry(FGeometry, *pen, matrix ? &matrix->Transform() : nullptr, flatness);
    FNewFigure = true;
    return Ok;
}

TStatus TGPGraphicsPath::Outline(const TGPMatrix* matrix, float flatness)
{
    if (FGeometry.Points.empty())
        return Ok;
    FGeometry = gdip::OutlineGeometry(FGeometry, matrix ? &matrix->Transform() : nullptr, flatness);
    FNewFigure = true;
    return Ok;
}

int32_t TGPGraphicsPath::GetPointCount() const
{
    return int32_t(FGeometry.Points.size());
}

TStatus TGPGraphicsPath::GetPathTypes(uint8_t* types, int32_t count) const
{
    if (!types || count < GetPointCount())
        return SetStatus(!types ? InvalidParameter : InsufficientBuffer);
    std::copy(FGeometry.Types.begin(), FGeometry.Types.end(), types);
    return Ok;
}

TStatus TGPGraphicsPath::GetPathPoints(TGPPointF* points, int32_t count) const
{
    if (!points || count < GetPointCount())
        return SetStatus(!points ? InvalidParameter : InsufficientBuffer);
    std::copy(FGeometry.Points.begin(), FGeometry.Points.end(), points);
    return Ok;
}

TStatus TGPGraphicsPath::GetPathPoints(TGPPoint* points, int32_t count) const
{
    if (!points || count < GetPointCount())
        return SetStatus(!points ? InvalidParameter : InsufficientBuffer);
    for (size_t i = 0; i < FGeometry.Points.size(); ++i)
        points[i] = {int32_t(std::nearbyint(FGeometry.Points[i].X)),
                     int32_t(std::nearbyint(FGeometry.Points[i].Y))};
    return Ok;
}

bool TGPGraphicsPath::IsVisible(const TGPPointF& point, const TGPGraphics* g) const
{
    if (FGeometry.Points.empty())
        return false;
    if (g) {
        const QTransform& t = g->WorldToDevice();
        return gdip::ToPainterPath(FGeometry, t).contains(t.map(QPointF(point.X, point.Y)));
    }
    return gdip::ToPainterPath(FGeometry).contains(QPointF(point.X, point.Y));
}

bool TGPGraphicsPath::IsVisible(float x, float y, const TGPGraphics* g) const
{
    return IsVisible(TGPPointF{x, y}, g);
}

bool TGPGraphicsPath::IsVisible(const TGPPoint& point, const TGPGraphics* g) const
{
    return IsVisible(ToF(point), g);
}

bool TGPGraphicsPath::IsOutlineVisible(const TGPPointF& point, const TGPPen* pen, const TGPGraphics* g) const
{
    if (!pen) {
        SetStatus(InvalidParameter);
        return false;
    }
    if (FGeometry.Points.empty())
        return false;
    const QTransform t = g ? g->WorldToDevice() : QTransform();
    const QPainterPath area = gdip::StrokeArea(*pen, FGeometry, t);
    return area.contains(t.map(QPointF(point.X, point.Y)));
}

bool TGPGraphicsPath::IsOutlineVisible(float x, float y, const TGPPen* pen, const TGPGraphics* g) const
{
    return IsOutlineVisible(TGPPointF{x, y}, pen, g);
}

bool TGPGraphicsPath::IsOutlineVisible(const TGPPoint& point, const TGPPen* pen, const TGPGraphics* g) const
{
    return IsOutlineVisible(ToF(point), pen, g);
}

// ---------------------------------------------------------------- additions

TStatus TGPGraphicsPath::AddLinesF(const TPointFDynArray& points)
{
    return AddLines(points.data(), int32_t(points.size()));
}

TStatus TGPGraphicsPath::AddLinesI(const TPointDynArray& points)
{
    return AddLines(points.data(), int32_t(points.size()));
}

TStatus TGPGraphicsPath::AddPolygonF(const TPointFDynArray& points)
{
    return AddPolygon(points.data(), int32_t(points.size()));
}

TStatus TGPGraphicsPath::AddPolygonI(const TPointDynArray& points)
{
    return AddPolygon(points.data(), int32_t(points.size()));
}

TStatus TGPGraphicsPath::AddMoveTo(const TGPPointF& p)
{
    return AddLine(p, p);
}

TStatus TGPGraphicsPath::AddMoveTo(const TGPPoint& p)
{
    return AddMoveTo(ToF(p));
}

TStatus TGPGraphicsPath::AddMoveTo(float x, float y)
{
    return AddMoveTo(TGPPointF{x, y});
}

TStatus TGPGraphicsPath::AddMoveTo(int32_t x, int32_t y)
{
    return AddMoveTo(TGPPointF{float(x), float(y)});
}

TStatus TGPGraphicsPath::AddLineTo(const TGPPointF& p)
{
    TGPPointF last;
    if (GetLastPoint(&last) != Ok)
        return SetStatus(WrongState);
    return AddLine(last, p);
}

TStatus TGPGraphicsPath::AddLineTo(const TGPPoint& p)
{
    return AddLineTo(ToF(p));
}

TStatus TGPGraphicsPath::AddLineTo(float x, float y)
{
    return AddLineTo(TGPPointF{x, y});
}

TStatus TGPGraphicsPath::AddLineTo(int32_t x, int32_t y)
{
    return AddLineTo(TGPPointF{float(x), float(y)});
}

TStatus TGPGraphicsPath::AddBezierTo(const TGPPointF& pt2, const TGPPointF& pt3, const TGPPointF& pt4)
{
    TGPPointF last;
    if (GetLastPoint(&last) != Ok)
        return SetStatus(WrongState);
    return AddBezier(last, pt2, pt3, pt4);
}

TStatus TGPGraphicsPath::AddArc90(float x, float y, float size, float startAngle)
{
    return AddArc(x - size, y - size, 2 * size, 2 * size, startAngle, 90);
}

TStatus TGPGraphicsPath::AddArc90(int32_t x, int32_t y, int32_t size, float startAngle)
{
    return AddArc90(float(x), float(y), float(size), startAngle);
}

TStatus TGPGraphicsPath::AddRoundRect(const TGPRectF& rect, float roundW, float roundH)
{
    const float l = rect.X, t = rect.Y, r = rect.X + rect.Width, b = rect.Y + rect.Height;
    const float rw = roundW, rh = roundH;
    const float m = ((l + rw) + (r - rw)) / 2;
    AddLine(m, b, l + rw, b);
    AddArc(l, b - 2 * rh, 2 * rw, 2 * rh, 90, 90);
    AddLine(l, b - rh, l, t + rh);
    AddArc(l, t, 2 * rw, 2 * rh, 180, 90);
    AddLine(l + rw, t, r - rw, t);
    AddArc(r - 2 * rw, t, 2 * rw, 2 * rh, 270, 90);
    AddLine(r, t + rh, r, b - rh);
    AddArc(r - 2 * rw, b - 2 * rh, 2 * rw, 2 * rh, 0, 90);
    const TStatus s = AddLine(r - rw, b, m, b);
    CloseFigure();
    return s;
}

TStatus TGPGraphicsPath::AddRoundRect(const TGPRect& rect, int32_t roundW, int32_t roundH)
{
    return AddRoundRect(ToF(rect), float(roundW), float(roundH));
}

TStatus TGPGraphicsPath::AddRoundRect(const TRect& rect, int32_t roundW, int32_t roundH)
{
    return AddRoundRect(TGPRectF{float(rect.Left), float(rect.Top), float(rect.Right - rect.Left),
                                 float(rect.Bottom - rect.Top)},
                        float(roundW), float(roundH));
}

TStatus TGPGraphicsPath::Translate(float deltaX, float deltaY)
{
    for (TGPPointF& p : FGeometry.Points) {
        p.X += deltaX;
        p.Y += deltaY;
    }
    return Ok;
}

TStatus TGPGraphicsPath::RotateAt(float angle, const TGPPointF& center)
{
    TGPMatrix m;
    m.RotateAt(angle, center);
    return Transform(&m);
}

TStatus TGPGraphicsPath::RotateAtCenter(float angle)
{
    TGPRectF b;
    GetBounds(&b);
    return RotateAt(angle, TGPPointF{b.X + b.Width / 2, b.Y + b.Height / 2});
}

// ---------------------------------------------------------------- TGPGraphicsPathIterator

TGPGraphicsPathIterator::TGPGraphicsPathIterator(const TGPGraphicsPath* path)
{
    if (path)
        FData = gdip::GeometryOf(*path);
    else
        FLastStatus = InvalidParameter;
}

int32_t TGPGraphicsPathIterator::NextSubpath(int32_t& startIndex, int32_t& endIndex, bool& isClosed)
{
    const int32_t n = GetCount();
    if (FSubpathIndex >= n) {
        startIndex = endIndex = 0;
        isClosed = false;
        return 0;
    }
    int32_t end = FSubpathIndex;
    while (end + 1 < n && (FData.Types[size_t(end + 1)] & kTypeMask) != kStart)
        ++end;
    startIndex = FSubpathIndex;
    endIndex = end;
    isClosed = FData.Types[size_t(end)] & kClose;
    FSubpathStart = startIndex;
    FSubpathEnd = endIndex;
    FTypeIndex = startIndex;
    FSubpathIndex = end + 1;
    return end - startIndex + 1;
}

int32_t TGPGraphicsPathIterator::NextSubpath(TGPGraphicsPath* path, bool& isClosed)
{
    int32_t s = 0, e = 0;
    const int32_t count = NextSubpath(s, e, isClosed);
    if (path) {
        path->Reset();
        if (count > 0)
            CopyInto(path, s, count);
    }
    return count;
}

int32_t TGPGraphicsPathIterator::NextPathType(uint8_t& pathType, int32_t& startIndex, int32_t& endIndex)
{
    // runs of one segment type within the current sub-path; each run begins at the point the previous one
    // ended
    if (FSubpathEnd < 0 || FTypeIndex >= FSubpathEnd) {
        pathType = kStart;
        startIndex = endIndex = 0;
        return 0;
    }
    const int32_t start = FTypeIndex;
    const uint8_t type = FData.Types[size_t(start + 1)] & kTypeMask;
    int32_t end = start + 1;
    while (end + 1 <= FSubpathEnd && (FData.Types[size_t(end + 1)] & kTypeMask) == type)
        ++end;
    pathType = type;
    startIndex = start;
    endIndex = end;
    FTypeIndex = end;
    return end - start + 1;
}

int32_t TGPGraphicsPathIterator::NextMarker(int32_t& startIndex, int32_t& endIndex)
{
    const int32_t n = GetCount();
    if (FMarkerIndex >= n) {
        startIndex = endIndex = 0;
        return 0;
    }
    int32_t end = FMarkerIndex;
    while (end + 1 < n && !(FData.Types[size_t(end)] & kMarker))
        ++end;
    startIndex = FMarkerIndex;
    endIndex = end;
    FMarkerIndex = end + 1;
    return end - startIndex + 1;
}

int32_t TGPGraphicsPathIterator::NextMarker(TGPGraphicsPath* path)
{
    int32_t s = 0, e = 0;
    const int32_t count = NextMarker(s, e);
    if (path) {
        path->Reset();
        if (count > 0)
            CopyInto(path, s, count);
    }
    return count;
}

int32_t TGPGraphicsPathIterator::CopyInto(TGPGraphicsPath* path, int32_t startIndex, int32_t count) const
{
    std::vector<uint8_t> types(FData.Types.begin() + startIndex, FData.Types.begin() + startIndex + count);
    types[0] = uint8_t((types[0] & ~kTypeMask) | kStart);
    TGPGraphicsPath tmp(FData.Points.data() + startIndex, types.data(), count, FData.FillMode);
    path->AddPath(&tmp, false);
    path->SetFillMode(FData.FillMode);
    return count;
}

int32_t TGPGraphicsPathIterator::GetCount() const
{
    return int32_t(FData.Points.size());
}

int32_t TGPGraphicsPathIterator::GetSubpathCount() const
{
    int32_t n = 0;
    for (size_t i = 0; i < FData.Types.size(); ++i)
        if (i == 0 || (FData.Types[i] & kTypeMask) == kStart)
            ++n;
    return n;
}

bool TGPGraphicsPathIterator::HasCurve() const
{
    return std::any_of(FData.Types.begin(), FData.Types.end(),
                       [](uint8_t t) { return (t & kTypeMask) == kBezier; });
}

void TGPGraphicsPathIterator::Rewind()
{
    FSubpathIndex = 0;
    FSubpathStart = 0;
    FSubpathEnd = -1;
    FTypeIndex = 0;
    FMarkerIndex = 0;
}

int32_t TGPGraphicsPathIterator::Enumerate(TGPPointF* points, uint8_t* types, int32_t count) const
{
    return CopyData(points, types, 0, std::min(count, GetCount()) - 1);
}

int32_t TGPGraphicsPathIterator::CopyData(TGPPointF* points, uint8_t* types, int32_t startIndex,
                                          int32_t endIndex) const
{
    if (!points || !types || startIndex < 0 || endIndex >= GetCount() || endIndex < startIndex) {
        FLastStatus = InvalidParameter;
        return 0;
    }
    const int32_t n = endIndex - startIndex + 1;
    std::copy_n(FData.Points.begin() + startIndex, n, points);
    std::copy_n(FData.Types.begin() + startIndex, n, types);
    return n;
}
