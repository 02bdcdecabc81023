#include "platform/gdiplus/GdiPlusSaneArea.h"

#include <QtGui/QPainterPath>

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

} // namespace gdip
