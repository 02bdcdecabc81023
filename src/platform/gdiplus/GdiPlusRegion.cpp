/*
 * Keeps a region as either the infinite plane or a painter path with its fill rule, and does set
 * operations, hit tests and conversion to pixel rectangles on it. The operators for rectangles,
 * paths and regions wrap their argument in a region and call Combine, which settles the infinite
 * cases first and then takes a cheap cut to a convex polygon where it can, or a general path
 * operation where it can't. Scans rasterises the path under a transform; emptiness, equality and
 * the scan queries rest on it. While FInfinite is set, FPath is empty and carries no meaning.
 */
#include "platform/gdiplus/GdiPlusRegion.h"
#include "platform/gdiplus/GdiPlusSaneArea.h"

#include "platform/gdiplus/GdiPlusConvert.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <QtGui/QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The bounds the infinite region reports.
const QRectF kPlane(-4194304.0, -4194304.0, 8388608.0, 8388608.0);
// Scans are limited to this many pixels either side of the origin.
constexpr int kMaxScanSide = 1 << 15;

using gdip::RectPath;
using gdip::ToQ;

TGPRegion FromRect(const QRectF& r)
{
    return TGPRegion::FromArea(RectPath(r));
}

// Points nearer than this to a clip edge (in the area's units) count as on it.
constexpr double kOnEdge = 1e-6;

// The corners of area when it is a single convex polygon of straight edges (a rectangle under any
// transform), turned so that its inside lies to the left of each edge.
bool ConvexPolygonOf(const QPainterPath& area, QPolygonF& corners)
{
    // Works on the raw elements, so a curve or a second moveTo rejects the path. An outline that
    // isn't closed explicitly still qualifies, because filling closes it implicitly and the loops
    // below wrap from the last corner to the first.
    const int n = area.elementCount();
    if (n < 3 || !area.elementAt(0).isMoveTo())
        return false;
    corners.clear();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = area.elementAt(i);
        if (i > 0 && !e.isLineTo())
            return false;
        const QPointF p(e.x, e.y);
        // Repeated points are dropped because a zero-length edge has no direction and would spoil
        // the turning test at both of its ends.
        if (corners.isEmpty() || corners.back() != p)
            corners.push_back(p);
    }
    if (corners.size() > 1 && corners.front() == corners.back())
        corners.pop_back();
    const int m = int(corners.size());
    if (m < 3)
        return false;
    double area2 = 0, turning = 0;
    int sign = 0;
    for (int i = 0; i < m; ++i) {
        const QPointF a = corners[i], b = corners[(i + 1) % m], c = corners[(i + 2) % m];
        // Sums the shoelace terms to twice the signed area. The corners (0,0), (10,0), (10,10),
        // (0,10) give 0 + 100 + 100 + 0 = 200; the opposite order gives -200.
        area2 += a.x() * b.y() - b.x() * a.y();
        const double cross = (b.x() - a.x()) * (c.y() - b.y()) - (b.y() - a.y()) * (c.x() - b.x());
        const double dot = (b.x() - a.x()) * (c.x() - b.x()) + (b.y() - a.y()) * (c.y() - b.y());
        // Adds the signed angle turned at corner b. A rectangle turns four times by pi/2, 2 pi in
        // all, while a five-pointed star turns five times by 4 pi/5, 4 pi in all, so the limit of
        // 3 pi below separates one round from two.
        turning += std::atan2(cross, dot);
        const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        // Corners must all bend the same way. Collinear points have s == 0 and are let through, so
        // an extra point in the middle of a side doesn't disqualify the polygon.
        if (s != 0 && sign != 0 && s != sign)
            return false;
        if (s != 0)
            sign = s;
    }
    // a star polygon turns the same way at every corner too, but more than once round
    if (area2 == 0 || std::fabs(turning) > 3 * std::numbers::pi)
        return false;
    // A negative sum means the inside lies on the negative side of InsideOf. Reversing the order
    // makes it positive, which both clipping tests rely on.
    if (area2 < 0)
        std::reverse(corners.begin(), corners.end());
    return true;
}

// How far p lies inside the edge a-b (positive inside, in the area's units).
double InsideOf(const QPointF& a, const QPointF& b, const QPointF& p)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double len = std::hypot(dx, dy);
    // The cross product divided by the edge length is the signed distance from the edge's line.
    // For a = (0,0), b = (10,0), p = (3,4) it is (10 * 4 - 0 * 3) / 10 = 4. An edge of no length
    // answers 0, so it counts as touching and avoids a division by zero.
    return len > 0 ? (dx * (p.y() - a.y()) - dy * (p.x() - a.x())) / len : 0;
}

// The edges of a convex polygon with their lengths, for many points: InsideOf without the root.
struct TConvexEdges
{
    struct Edge
    {
        // Start point, direction and length of one edge. The length is worked out once here since
        // every point tested against the polygon needs it again.
        double AX, AY, DX, DY, Len;
    };
    std::vector<Edge> Edges;

    explicit TConvexEdges(const QPolygonF& convex)
    {
        const int m = int(convex.size());
        Edges.reserve(size_t(m));
        for (int i = 0; i < m; ++i) {
            const QPointF a = convex[i], b = convex[(i + 1) % m];
            const double dx = b.x() - a.x(), dy = b.y() - a.y();
            Edges.push_back({a.x(), a.y(), dx, dy, std::hypot(dx, dy)});
        }
    }
    // The smallest InsideOf over the edges, or below Limit at the first edge below it.
    bool AllAtLeast(double X, double Y, double Limit) const
    {
        for (const Edge& e : Edges) {
            const double d = e.Len > 0 ? (e.DX * (Y - e.AY) - e.DY * (X - e.AX)) / e.Len : 0;
            // One edge below the limit settles the answer, as a point is inside a convex polygon
            // only if it is inside every edge.
            if (d < Limit)
                return false;
        }
        return true;
    }
};

// subject cut to a convex polygon, edge by edge. Each closed outline keeps its winding at every point
// inside the polygon, so the fill rule still holds; outlines wholly inside are kept as they are, with
// their curves. Unlike a general path intersection, edges lying on the polygon's cost nothing.
QPainterPath ClippedToConvex(const QPainterPath& subject, const QPolygonF& convex)
{
    QPainterPath out;
    // A new QPainterPath fills even-odd. Without copying the rule, overlapping outlines of a
    // winding subject would turn into holes.
    out.setFillRule(subject.fillRule());
    const int n = subject.elementCount();
    const int m = int(convex.size());
    QPolygonF poly, next;
    const TConvexEdges edges(convex);
    // Each pass handles one figure, the elements from a moveTo up to the next one, and ends with
    // start on that next moveTo.
    for (int start = 0; start < n;) {
        int end = start + 1;
        // The bounds include the control points of curves. A Bezier curve stays within the hull of
        // its control points, so these bounds hold the whole figure without flattening it.
        double minX = subject.elementAt(start).x, maxX = minX, minY = subject.elementAt(start).y, maxY = minY;
        while (end < n) {
            const QPainterPath::Element e = subject.elementAt(end);
            if (e.isMoveTo())
                break;
            minX = std::min(minX, e.x);
            maxX = std::max(maxX, e.x);
            minY = std::min(minY, e.y);
            maxY = std::max(maxY, e.y);
            ++end;
        }
        // A figure whose bounds lie inside needs no test of its points: the polygon is convex.
        bool inside = edges.AllAtLeast(minX, minY, 0) && edges.AllAtLeast(maxX, minY, 0) &&
                      edges.AllAtLeast(minX, maxY, 0) && edges.AllAtLeast(maxX, maxY, 0);
        // The box can stick out at a corner although the figure itself fits, so the elements are
        // tested one by one, now with the kOnEdge tolerance. inside becomes true only once the
        // last element has passed.
        for (int i = start; i < end && !inside; ++i) {
            const QPainterPath::Element e = subject.elementAt(i);
            if (!edges.AllAtLeast(e.x, e.y, -kOnEdge))
                break;
            inside = i + 1 == end;
        }
        if (inside) {
            out.moveTo(subject.elementAt(start));
            for (int i = start + 1; i < end; ++i) {
                const QPainterPath::Element e = subject.elementAt(i);
                // Qt stores a cubic as one CurveTo element followed by two data elements. The
                // three are consumed together, hence the extra step of 2; reading the data
                // elements singly would turn them into straight lines.
                if (e.isCurveTo() && i + 2 < end) {
                    out.cubicTo(e, subject.elementAt(i + 1), subject.elementAt(i + 2));
                    i += 2;
                } else
                    out.lineTo(e);
            }
            out.closeSubpath();
        } else {
            QPainterPath one;
            one.moveTo(subject.elementAt(start));
            for (int i = start + 1; i < end; ++i) {
                const QPainterPath::Element e = subject.elementAt(i);
                if (e.isCurveTo() && i + 2 < end) {
                    one.cubicTo(e, subject.elementAt(i + 1), subject.elementAt(i + 2));
                    i += 2;
                } else
                    one.lineTo(e);
            }
            // one holds a single moveTo, so flattening yields at most one polygon, and its curves
            // become short straight edges that can be cut.
            const QList<QPolygonF> flat = one.toSubpathPolygons();
            poly = flat.isEmpty() ? QPolygonF() : flat.front();
            // The closing point is removed because the cutting loop joins the last point to the
            // first by itself; keeping it would add a zero-length edge.
            if (poly.size() > 1 && poly.front() == poly.back())
                poly.pop_back();
            // Cuts the polygon by one edge line after another, each pass working on the output of
            // the one before. If nothing is left the remaining edges are skipped.
            for (int k = 0; k < m && !poly.isEmpty(); ++k) {
                const QPointF a = convex[k], b = convex[(k + 1) % m];
                next.clear();
                for (int i = 0, c = int(poly.size()); i < c; ++i) {
                    const QPointF p = poly[i], q = poly[(i + 1) % c];
                    const double dp = InsideOf(a, b, p), dq = InsideOf(a, b, q);
                    // Points within kOnEdge of the line are kept as they are, and a crossing is
                    // added only when the two ends are clearly on opposite sides. A corner lying
                    // on the line therefore isn't doubled by a crossing next to it.
                    if (dp >= -kOnEdge)
                        next.push_back(p);
                    // Distance changes linearly along p-q, so dp / (dp - dq) is the fraction at
                    // which it reaches zero: dp = 3 and dq = -1 give 3 / 4, three quarters of the
                    // way to q.
                    if ((dp < -kOnEdge && dq > kOnEdge) || (dp > kOnEdge && dq < -kOnEdge))
                        next.push_back(p + (q - p) * (dp / (dp - dq)));
                }
                poly.swap(next);
            }
            // Fewer than three points enclose nothing, so such a figure vanishes from the result.
            if (poly.size() >= 3) {
                out.addPolygon(poly);
                out.closeSubpath();
            }
        }
        start = end;
    }
    return out;
}

// The plane less area, exact for an even-odd area: the plane's outline added to area's outlines.
QPainterPath PlaneLess(const QPainterPath& area)
{
    QPainterPath out = RectPath(kPlane);
    out.addPath(area);
    // Inside the plane its outline adds one to the crossing count, so points in area go from odd
    // to even and drop out, while the others go from even to odd. Only the even-odd rule gives
    // this result, whatever rule area had.
    out.setFillRule(Qt::OddEvenFill);
    return out;
}

} // namespace

TGPRegion::TGPRegion() = default;

TGPRegion::TGPRegion(const TGPRectF& rect) : FInfinite(false), FPath(RectPath(ToQ(rect))) {}

TGPRegion::TGPRegion(const TGPRect& rect) : FInfinite(false), FPath(RectPath(ToQ(rect))) {}

TGPRegion::TGPRegion(const TGPGraphicsPath* path) : FInfinite(false)
{
    // A null path leaves a finite, empty region whose status is InvalidParameter.
    if (path)
        FPath = gdip::ToPainterPath(gdip::GeometryOf(*path));
    else
        FLastStatus = InvalidParameter;
}

TGPRegion::~TGPRegion() = default;

TGPRegion TGPRegion::FromArea(const QPainterPath& area)
{
    TGPRegion r;
    // The default constructor makes an infinite region, so the flag must be cleared or the path
    // would be ignored.
    r.FInfinite = false;
    r.FPath = area;
    return r;
}

namespace {

// Compares coordinates exactly, with no tolerance, and includes the fill rule because the same
// outlines can cover different areas under another rule. A NaN coordinate never matches, not even
// itself.
bool SameElements(const QPainterPath& A, const QPainterPath& B)
{
    const int n = A.elementCount();
    if (n != B.elementCount() || A.fillRule() != B.fillRule())
        return false;
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element a = A.elementAt(i), b = B.elementAt(i);
        if (a.type != b.type || a.x != b.x || a.y != b.y)
            return false;
    }
    return true;
}

// Two general areas met before, with what they share.
struct TMet
{
    QPainterPath A, B, Shared;
};

} // namespace

QPainterPath TGPRegion::Intersected(const QPainterPath& a, const QPainterPath& b)
{
    // a clip of a letter meets a rectangle for every character: cut to the convex one directly
    QPolygonF convex;
    // Either operand may serve as the cutter, but the result keeps the other's outlines and fill
    // rule. The fill rule of the cutter doesn't matter, since a simple convex outline covers the
    // same area under both.
    if (ConvexPolygonOf(b, convex))
        return ClippedToConvex(a, convex);
    if (ConvexPolygonOf(a, convex))
        return ClippedToConvex(b, convex);
    // A repaint meets the same outlines as the last one: their intersections are kept per thread,
    // found by the exact elements of both.
    constexpr size_t kKept = 64;
    // Ordered from most to least recently used. The pair is looked up in order, so (a, b) and (b,
    // a) are separate entries.
    thread_local std::vector<TMet> kept;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (!SameElements(kept[i].A, a) || !SameElements(kept[i].B, b))
            continue;
        // Moves the hit to the front and shifts those before it back by one: a hit at index 2
        // turns A B C D into C A B D. The entry at the back is then the one unused for longest,
        // which is what gets dropped when the list is full.
        if (i > 0)
            std::rotate(kept.begin(), kept.begin() + std::ptrdiff_t(i), kept.begin() + std::ptrdiff_t(i) + 1);
        return kept.front().Shared;
    }
    QPainterPath shared = gdip::SaneArea(a).intersected(gdip::SaneArea(b));
    if (kept.size() >= kKept)
        kept.pop_back();
    kept.insert(kept.begin(), TMet{a, b, shared});
    return shared;
}

QPainterPath TGPRegion::Subtracted(const TGPRegion& from, const QPainterPath& area)
{
    // The short cuts need an even-odd area because PlaneLess relies on crossing parity. An area
    // with the winding rule goes to the general subtraction at the end.
    if (area.fillRule() == Qt::OddEvenFill) {
        if (from.FInfinite)
            return PlaneLess(area);
        QPolygonF convex;
        // Cutting the plane less area to the convex outline of from gives from less area, without
        // a general path operation.
        if (ConvexPolygonOf(from.FPath, convex))
            return ClippedToConvex(PlaneLess(area), convex);
    }
    return gdip::SaneArea(from.Area()).subtracted(gdip::SaneArea(area));
}

TGPRegion* TGPRegion::Clone() const
{
    // The copy is allocated with new and belongs to the caller.
    return new TGPRegion(*this);
}

TStatus TGPRegion::MakeInfinite()
{
    FInfinite = true;
    FPath = QPainterPath();
    return Ok;
}

TStatus TGPRegion::MakeEmpty()
{
    FInfinite = false;
    FPath = QPainterPath();
    return Ok;
}

QPainterPath TGPRegion::Area() const
{
    return FInfinite ? RectPath(kPlane) : FPath;
}

QPainterPath TGPRegion::AreaUnder(const QTransform& transform) const
{
    // mapRect gives the bounding rectangle of the mapped plane, so under a rotation the answer is
    // larger than the turned square.
    if (FInfinite)
        return RectPath(transform.mapRect(kPlane));
    return transform.isIdentity() ? FPath : transform.map(FPath);
}

TStatus TGPRegion::Combine(const TGPRegion& other, TCombineMode mode)
{
    switch (mode) {
    case CombineModeReplace:
        FInfinite = other.FInfinite;
        FPath = other.FPath;
        return Ok;
    case CombineModeIntersect:
        // The infinite region is neutral for intersection: meeting it changes nothing, and an
        // infinite receiver simply takes over the other path.
        if (other.FInfinite)
            return Ok;
        if (FInfinite) {
            FInfinite = false;
            FPath = other.FPath;
        } else
            FPath = Intersected(FPath, other.FPath);
        return Ok;
    case CombineModeUnion:
        if (FInfinite)
            return Ok;
        if (other.FInfinite)
            return MakeInfinite();
        FPath = gdip::SaneArea(FPath).united(gdip::SaneArea(other.FPath));
        return Ok;
    case CombineModeXor: {
        // Both operands are taken before FPath is written, so combining a region with itself
        // works. An infinite operand enters as the plane's rectangle, and the result is held as a
        // finite path.
        const QPainterPath a = gdip::SaneArea(Area()), b = gdip::SaneArea(other.Area());
        FPath = a.subtracted(b).united(b.subtracted(a));
        FInfinite = false;
        return Ok;
    }
    case CombineModeExclude:
        if (other.FInfinite)
            return MakeEmpty();
        // Subtracted reads this region's FInfinite, so the flag may be cleared only afterwards.
        FPath = Subtracted(*this, other.FPath);
        FInfinite = false;
        return Ok;
    case CombineModeComplement:
        if (FInfinite)
            return MakeEmpty();
        // The reverse of exclude: what remains is the part of other that this region doesn't
        // cover.
        FPath = Subtracted(other, FPath);
        FInfinite = false;
        return Ok;
    }
    return SetStatus(InvalidParameter);
}

TStatus TGPRegion::Intersect(const TGPRectF& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeIntersect);
}

TStatus TGPRegion::Intersect(const TGPRect& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeIntersect);
}

TStatus TGPRegion::Intersect(const TGPGraphicsPath* path)
{
    if (!path)
        return SetStatus(InvalidParameter);
    return Combine(TGPRegion(path), CombineModeIntersect);
}

TStatus TGPRegion::Intersect(const TGPRegion* region)
{
    if (!region)
        return SetStatus(InvalidParameter);
    return Combine(*region, CombineModeIntersect);
}

TStatus TGPRegion::Union(const TGPRectF& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeUnion);
}

TStatus TGPRegion::Union(const TGPRect& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeUnion);
}

TStatus TGPRegion::Union(const TGPGraphicsPath* path)
{
    if (!path)
        return SetStatus(InvalidParameter);
    return Combine(TGPRegion(path), CombineModeUnion);
}

TStatus TGPRegion::Union(const TGPRegion* region)
{
    if (!region)
        return SetStatus(InvalidParameter);
    return Combine(*region, CombineModeUnion);
}

TStatus TGPRegion::Xor(const TGPRectF& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeXor);
}

TStatus TGPRegion::Xor(const TGPRect& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeXor);
}

TStatus TGPRegion::Xor(const TGPGraphicsPath* path)
{
    if (!path)
        return SetStatus(InvalidParameter);
    return Combine(TGPRegion(path), CombineModeXor);
}

TStatus TGPRegion::Xor(const TGPRegion* region)
{
    if (!region)
        return SetStatus(InvalidParameter);
    return Combine(*region, CombineModeXor);
}

TStatus TGPRegion::Exclude(const TGPRectF& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeExclude);
}

TStatus TGPRegion::Exclude(const TGPRect& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeExclude);
}

TStatus TGPRegion::Exclude(const TGPGraphicsPath* path)
{
    if (!path)
        return SetStatus(InvalidParameter);
    return Combine(TGPRegion(path), CombineModeExclude);
}

TStatus TGPRegion::Exclude(const TGPRegion* region)
{
    if (!region)
        return SetStatus(InvalidParameter);
    return Combine(*region, CombineModeExclude);
}

TStatus TGPRegion::Complement(const TGPRectF& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeComplement);
}

TStatus TGPRegion::Complement(const TGPRect& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeComplement);
}

TStatus TGPRegion::Complement(const TGPGraphicsPath* path)
{
    if (!path)
        return SetStatus(InvalidParameter);
    return Combine(TGPRegion(path), CombineModeComplement);
}

TStatus TGPRegion::Complement(const TGPRegion* region)
{
    if (!region)
        return SetStatus(InvalidParameter);
    return Combine(*region, CombineModeComplement);
}

TStatus TGPRegion::Translate(float dx, float dy)
{
    // The infinite region is unchanged by moving it, and likewise by Transform below.
    if (!FInfinite)
        FPath.translate(dx, dy);
    return Ok;
}

TStatus TGPRegion::Translate(int32_t dx, int32_t dy)
{
    return Translate(float(dx), float(dy));
}

TStatus TGPRegion::Transform(const TGPMatrix* matrix)
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    if (!FInfinite && !matrix->IsIdentity())
        FPath = matrix->Transform().map(FPath);
    return Ok;
}

TStatus TGPRegion::GetBounds(TGPRectF* rect, const TGPGraphics* g) const
{
    if (!rect || !g)
        return SetStatus(InvalidParameter);
    // The bounds are in the region's own coordinates; the transform of g plays no part.
    const QRectF r = FInfinite ? kPlane : FPath.boundingRect();
    *rect = {float(r.x()), float(r.y()), float(r.width()), float(r.height())};
    return Ok;
}

TStatus TGPRegion::GetBounds(TGPRect* rect, const TGPGraphics* g) const
{
    if (!rect || !g)
        return SetStatus(InvalidParameter);
    const QRectF r = FInfinite ? kPlane : FPath.boundingRect();
    // Rounds outwards so that the integer rectangle holds the whole area: a span from 1.2 to 3.5
    // starts at 1 and has width 4 - 1 = 3.
    const int32_t l = gdip::SaturatedInt(std::floor(r.left())), t = gdip::SaturatedInt(std::floor(r.top()));
    *rect = {l, t, gdip::SaturatedInt(std::ceil(r.right()) - l), gdip::SaturatedInt(std::ceil(r.bottom()) - t)};
    return Ok;
}

bool TGPRegion::IsEmpty(const TGPGraphics* g) const
{
    if (!g) {
        SetStatus(InvalidParameter);
        return false;
    }
    if (FInfinite)
        return false;
    if (FPath.isEmpty())
        return true;
    // A path with outlines still counts as empty if it covers no pixel centre on the device. A
    // span from 0.6 to 1.4 falls between the centres 0.5 and 1.5 and yields no scan.
    return Scans(g->WorldToDevice()).empty();
}

bool TGPRegion::IsInfinite(const TGPGraphics* g) const
{
    if (!g) {
        SetStatus(InvalidParameter);
        return false;
    }
    return FInfinite;
}

bool TGPRegion::IsVisible(const TGPPointF& point, const TGPGraphics*) const
{
    // Tested against the path itself in region coordinates, not against device pixels, which is
    // why the graphics isn't needed here.
    return FInfinite || FPath.contains(QPointF(point.X, point.Y));
}

bool TGPRegion::IsVisible(float x, float y, const TGPGraphics* g) const
{
    return IsVisible(TGPPointF{x, y}, g);
}

bool TGPRegion::IsVisible(const TGPPoint& point, const TGPGraphics* g) const
{
    return IsVisible(TGPPointF{float(point.X), float(point.Y)}, g);
}

bool TGPRegion::IsVisible(const TGPRectF& rect, const TGPGraphics*) const
{
    // Any overlap is enough; the rectangle need not lie wholly inside the region.
    return FInfinite || FPath.intersects(ToQ(rect));
}

bool TGPRegion::IsVisible(const TGPRect& rect, const TGPGraphics* g) const
{
    return IsVisible(TGPRectF{float(rect.X), float(rect.Y), float(rect.Width), float(rect.Height)}, g);
}

bool TGPRegion::Equals(const TGPRegion* region, const TGPGraphics* g) const
{
    if (!region || !g) {
        SetStatus(InvalidParameter);
        return false;
    }
    if (FInfinite || region->FInfinite)
        return FInfinite == region->FInfinite;
    const QTransform& t = g->WorldToDevice();
    // Compares covered pixels rather than outlines, so differently built paths can be equal. This
    // works because Scans joins touching runs and equal neighbouring rows, giving the same list
    // for the same coverage.
    return Scans(t) == region->Scans(t);
}

std::vector<TGPRect> TGPRegion::Scans(const QTransform& transform) const
{
    std::vector<TGPRect> out;
    if (FInfinite) {
        const QRectF r = transform.mapRect(kPlane);
        out.push_back({int32_t(r.x()), int32_t(r.y()), int32_t(r.width()), int32_t(r.height())});
        return out;
    }
    // Pixels whose centres lie inside, row by row, as the painter's aliased fill takes them.
    struct Edge
    {
        double x0, y0, x1, y1;
        int dir;
    };
    std::vector<Edge> edges;
    double top = 1e300, bottom = -1e300;
    // The transform is applied before curves are flattened, so their straight pieces suit the
    // device scale.
    for (const QPolygonF& poly : FPath.toSubpathPolygons(transform)) {
        for (int i = 0; i < poly.size(); ++i) {
            const QPointF a = poly[i], b = poly[(i + 1) % poly.size()];
            // A horizontal edge never takes part in a row's crossings, and the interpolation below
            // would divide by its zero height.
            if (a.y() == b.y())
                continue;
            // Edges are stored pointing down, with dir remembering the original direction for the
            // winding count.
            edges.push_back(a.y() < b.y() ? Edge{a.x(), a.y(), b.x(), b.y(), 1}
                                          : Edge{b.x(), b.y(), a.x(), a.y(), -1});
            top = std::min(top, edges.back().y0);
            bottom = std::max(bottom, edges.back().y1);
        }
    }
    if (edges.empty())
        return out;
    const bool oddEven = FPath.fillRule() == Qt::OddEvenFill;
    // The first row whose centre is at or below top: 1.2 gives ceil(0.7) = 1 with centre 1.5, and
    // 1.6 gives 2. endRow uses the same rounding and is exclusive. Clamping comes before the cast
    // because converting an out-of-range double to int is undefined.
    const int firstRow = int(std::clamp(std::ceil(top - 0.5), double(-kMaxScanSide), double(kMaxScanSide)));
    const int endRow = int(std::clamp(std::ceil(bottom - 0.5), double(-kMaxScanSide), double(kMaxScanSide)));
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    std::vector<std::pair<double, int>> crossings;
    std::vector<std::pair<int, int>> prevRuns, runs;
    size_t bandStart = 0;
    int bandTop = firstRow;
    // Rectangles are pushed with height 0 and get their real height here, once the row that ends
    // their band is known.
    auto closeBand = [&](int rowEnd) {
        for (size_t k = bandStart; k < out.size(); ++k)
            out[k].Height = rowEnd - bandTop;
    };
    for (int y = firstRow; y < endRow; ++y) {
        const double yc = y + 0.5;
        crossings.clear();
        for (const Edge& e : edges) {
            // The edges are sorted by their upper end, so none after this one can reach the row.
            if (e.y0 > yc)
                break;
            // An edge covers its upper end but not its lower one, so a corner shared by two
            // stacked edges is counted once.
            if (yc < e.y1)
                crossings.emplace_back(e.x0 + (yc - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir);
        }
        std::sort(crossings.begin(), crossings.end());
        runs.clear();
        int winding = 0;
        double enter = 0;
        for (const auto& [x, dir] : crossings) {
            const bool wasInside = oddEven ? (winding & 1) : winding != 0;
            winding += dir;
            const bool inside = oddEven ? (winding & 1) : winding != 0;
            if (!wasInside && inside)
                enter = x;
            else if (wasInside && !inside) {
                // Columns are rounded like rows: a pixel belongs to the run if its centre is at or
                // after enter and before x.
                const int from =
                    int(std::clamp(std::ceil(enter - 0.5), double(-kMaxScanSide), double(kMaxScanSide)));
                const int to =
                    int(std::clamp(std::ceil(x - 0.5), double(-kMaxScanSide), double(kMaxScanSide)));
                if (to <= from)
                    continue;
                // Runs that touch are joined. Two shapes sharing a side at x = 5 give 0 to 5 and 5
                // to 10, which become one run from 0 to 10.
                if (!runs.empty() && runs.back().second >= from)
                    runs.back().second = std::max(runs.back().second, to);
                else
                    runs.emplace_back(from, to);
            }
        }
        // A new band starts only when the runs differ from the row above. An area of 10 by 4
        // pixels thus gives one rectangle of height 4, not four of height 1; a row without runs
        // just closes the band.
        if (runs != prevRuns) {
            closeBand(y);
            bandStart = out.size();
            bandTop = y;
            for (const auto& r : runs)
                out.push_back({r.first, y, r.second - r.first, 0});
            prevRuns.swap(runs);
        }
    }
    closeBand(endRow);
    return out;
}

int32_t TGPRegion::GetRegionScansCount(const TGPMatrix* matrix) const
{
    if (!matrix) {
        SetStatus(InvalidParameter);
        return 0;
    }
    return int32_t(Scans(matrix->Transform()).size());
}

TStatus TGPRegion::GetRegionScans(const TGPMatrix* matrix, TGPRectF* rects, int32_t& count) const
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    const std::vector<TGPRect> scans = Scans(matrix->Transform());
    if (rects)
        for (size_t i = 0; i < scans.size() && int32_t(i) < count; ++i)
            rects[i] = {float(scans[i].X), float(scans[i].Y), float(scans[i].Width), float(scans[i].Height)};
    // Reports the full number even if rects was too small: with 5 scans and a count of 3, three
    // are written and count returns as 5. A null rects only asks for the number.
    count = int32_t(scans.size());
    return Ok;
}

TStatus TGPRegion::GetRegionScans(const TGPMatrix* matrix, TGPRect* rects, int32_t& count) const
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    const std::vector<TGPRect> scans = Scans(matrix->Transform());
    // A negative count is taken as 0; cast straight to size_t it would become a huge capacity.
    if (rects)
        std::copy_n(scans.begin(), std::min<size_t>(scans.size(), size_t(std::max(count, 0))), rects);
    count = int32_t(scans.size());
    return Ok;
}
