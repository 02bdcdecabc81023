#include "platform/gdiplus/GdiPlusSaneArea.h"

#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace gdip {

namespace {

bool SaneCoordinate(double v)
{
    return std::isfinite(v) && std::fabs(v) <= MaxAreaCoordinate;
}

// The figure of elements [from, to) of area is drawable: finite, bounded, with three distinct
// corners that span an area.
bool SaneFigure(const QPainterPath& area, int from, int to)
{
    if (to - from < 3)
        return false;
    double left = 0, right = 0, top = 0, bottom = 0;
    int distinct = 0;
    QPointF first, second;
    for (int i = from; i < to; ++i) {
        const QPainterPath::Element e = area.elementAt(i);
        if (!SaneCoordinate(e.x) || !SaneCoordinate(e.y))
            return false;
        const QPointF p(e.x, e.y);
        if (i == from) {
            left = right = e.x;
            top = bottom = e.y;
        } else {
            left = std::min(left, e.x);
            right = std::max(right, e.x);
            top = std::min(top, e.y);
            bottom = std::max(bottom, e.y);
        }
        if (distinct == 0) {
            first = p;
            distinct = 1;
        } else if (distinct == 1 && p != first) {
            second = p;
            distinct = 2;
        } else if (distinct == 2 && p != first && p != second) {
            distinct = 3;
        }
    }
    return distinct >= 3 && right > left && bottom > top;
}

} // namespace

QPainterPath SaneArea(const QPainterPath& area)
{
    const int n = area.elementCount();
    // the figures as ranges of elements, and whether every one is sane
    bool allSane = n <= MaxAreaElements;
    int kept = 0;
    std::vector<std::pair<int, int>> figures;
    for (int from = 0; from < n;) {
        int to = from + 1;
        while (to < n && area.elementAt(to).type != QPainterPath::MoveToElement)
            ++to;
        if (SaneFigure(area, from, to) && kept + (to - from) <= MaxAreaElements) {
            figures.emplace_back(from, to);
            kept += to - from;
        } else {
            allSane = false;
        }
        from = to;
    }
    if (allSane)
        return area;
    QPainterPath out;
    out.setFillRule(area.fillRule());
    for (const auto& [from, to] : figures) {
        for (int i = from; i < to; ++i) {
            const QPainterPath::Element e = area.elementAt(i);
            switch (e.type) {
            case QPainterPath::MoveToElement:
                out.moveTo(e.x, e.y);
                break;
            case QPainterPath::CurveToElement:
                if (i + 2 < to) {
                    const QPainterPath::Element c2 = area.elementAt(i + 1), end = area.elementAt(i + 2);
                    out.cubicTo(QPointF(e.x, e.y), QPointF(c2.x, c2.y), QPointF(end.x, end.y));
                    i += 2;
                } else {
                    out.lineTo(e.x, e.y);
                }
                break;
            default:
                out.lineTo(e.x, e.y);
                break;
            }
        }
    }
    return out;
}

namespace {

// poly clipped to one side of an axis-parallel line: the points with Coord(p) on the kept side,
// the crossings of the line in between. A closed polygon keeps its winding number at every point
// of that side.
template <typename Inside, typename Cross>
QPolygonF ClipSide(const QPolygonF& poly, Inside inside, Cross cross)
{
    QPolygonF out;
    const qsizetype n = poly.size();
    out.reserve(n + 4);
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF& a = poly[i];
        const QPointF& b = poly[(i + 1) % n];
        const bool ina = inside(a), inb = inside(b);
        if (ina)
            out.append(a);
        if (ina != inb)
            out.append(cross(a, b));
    }
    return out;
}

// Drops the middle one of three consecutive points on the same side of r: the way along a line
// outside the device there and back adds no coverage anywhere off that line.
QPolygonF DropRuns(const QPolygonF& poly, const QRectF& r)
{
    const auto sameSide = [&r](const QPointF& a, const QPointF& b, const QPointF& c) {
        return (a.x() == r.left() && b.x() == r.left() && c.x() == r.left()) ||
               (a.x() == r.right() && b.x() == r.right() && c.x() == r.right()) ||
               (a.y() == r.top() && b.y() == r.top() && c.y() == r.top()) ||
               (a.y() == r.bottom() && b.y() == r.bottom() && c.y() == r.bottom());
    };
    QPolygonF out;
    out.reserve(poly.size());
    for (const QPointF& p : poly) {
        while (out.size() >= 2 && sameSide(out[out.size() - 2], out.back(), p))
            out.removeLast();
        out.append(p);
    }
    return out;
}

} // namespace

QPainterPath CutToDevice(const QPainterPath& area, const QRectF& device)
{
    const QRectF bounds = area.controlPointRect();
    const QRectF reach =
        device.adjusted(-MaxDeviceReach, -MaxDeviceReach, MaxDeviceReach, MaxDeviceReach);
    if (area.isEmpty() || reach.contains(bounds))
        return area;
    // well clear of the antialiasing of the pixels at the device's edge
    constexpr double kMargin = 16;
    const QRectF r = device.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    const double left = r.left(), right = r.right(), top = r.top(), bottom = r.bottom();
    const auto atX = [](const QPointF& a, const QPointF& b, double x) {
        return QPointF(x, a.y() + (b.y() - a.y()) * ((x - a.x()) / (b.x() - a.x())));
    };
    const auto atY = [](const QPointF& a, const QPointF& b, double y) {
        return QPointF(a.x() + (b.x() - a.x()) * ((y - a.y()) / (b.y() - a.y())), y);
    };
    QPainterPath out;
    out.setFillRule(area.fillRule());
    for (QPolygonF poly : area.toSubpathPolygons()) {
        // a non-finite corner leaves its figure out, as SaneArea does
        if (std::any_of(poly.cbegin(), poly.cend(),
                        [](const QPointF& p) { return !std::isfinite(p.x()) || !std::isfinite(p.y()); }))
            continue;
        poly = ClipSide(poly, [left](const QPointF& p) { return p.x() >= left; },
                        [&](const QPointF& a, const QPointF& b) { return atX(a, b, left); });
        poly = ClipSide(poly, [right](const QPointF& p) { return p.x() <= right; },
                        [&](const QPointF& a, const QPointF& b) { return atX(a, b, right); });
        poly = ClipSide(poly, [top](const QPointF& p) { return p.y() >= top; },
                        [&](const QPointF& a, const QPointF& b) { return atY(a, b, top); });
        poly = ClipSide(poly, [bottom](const QPointF& p) { return p.y() <= bottom; },
                        [&](const QPointF& a, const QPointF& b) { return atY(a, b, bottom); });
        poly = DropRuns(poly, r);
        if (poly.size() < 3)
            continue;
        out.addPolygon(poly);
        out.closeSubpath();
    }
    return out;
}

} // namespace gdip
