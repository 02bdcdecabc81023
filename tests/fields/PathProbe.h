// Path inspection for the outline tests: points, figures, areas and raster probes.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <cmath>
#include <memory>
#include <vector>

namespace PathProbe {

struct TFigureSpan
{
    int32_t Start = 0;
    int32_t End = 0; // inclusive
    bool Closed = false;
    int32_t Count() const { return End - Start + 1; }
};

struct TPathDump
{
    std::vector<TGPPointF> Points;
    std::vector<uint8_t> Types;
    std::vector<TFigureSpan> Figures;
};

// Each start point opens a figure and every following point moves its End forward, so a figure
// ends just before the next start. A path without points yields empty arrays and no figures.
inline TPathDump Dump(const TGPGraphicsPath& path)
{
    TPathDump d;
    const int32_t n = path.GetPointCount();
    d.Points.resize(n);
    d.Types.resize(n);
    if (n > 0) {
        path.GetPathPoints(d.Points.data(), n);
        path.GetPathTypes(d.Types.data(), n);
    }
    for (int32_t i = 0; i < n; ++i) {
        // The type byte also carries flag bits such as the close mark, so the kind has to be
        // masked out before comparing.
        if ((d.Types[i] & PathPointTypePathTypeMask) == PathPointTypeStart)
            d.Figures.push_back({i, i, false});
        if (!d.Figures.empty()) {
            d.Figures.back().End = i;
            if (d.Types[i] & PathPointTypeCloseSubpath)
                d.Figures.back().Closed = true;
        }
    }
    return d;
}

inline bool AllFinite(const TPathDump& d)
{
    for (const TGPPointF& p : d.Points)
        if (!std::isfinite(p.X) || !std::isfinite(p.Y))
            return false;
    return true;
}

// A path without figures counts as not closed, so an outline that was never built can't pass.
inline bool AllClosed(const TPathDump& d)
{
    for (const TFigureSpan& f : d.Figures)
        if (!f.Closed)
            return false;
    return !d.Figures.empty();
}

// Signed shoelace area of every flattened figure, summed.
inline double FlatArea(const TGPGraphicsPath& path)
{
    // Flatten rewrites the path it is called on, so it works on a copy and the caller's path keeps
    // its curves.
    std::unique_ptr<TGPGraphicsPath> flat(path.Clone());
    flat->Flatten(nullptr, 0.05f);
    const TPathDump d = Dump(*flat);
    double area = 0;
    for (const TFigureSpan& f : d.Figures) {
        for (int32_t i = f.Start; i <= f.End; ++i) {
            const TGPPointF& a = d.Points[i];
            // The last point pairs with the first, so open figures are measured as if closed. A
            // 100 x 50 rectangle sums to 10000 or -10000 by its direction and is halved to 5000 or
            // -5000.
            const TGPPointF& b = d.Points[i == f.End ? f.Start : i + 1];
            area += double(a.X) * b.Y - double(b.X) * a.Y;
        }
    }
    return area / 2;
}

inline std::vector<TGPPointF> FlatPoints(const TGPGraphicsPath& path, float flatness = 0.05f)
{
    std::unique_ptr<TGPGraphicsPath> flat(path.Clone());
    flat->Flatten(nullptr, flatness);
    return Dump(*flat).Points;
}

// Probe points on a grid over R grown by a margin.
inline std::vector<TGPPointF> Grid(const TGPRectF& R, int steps, float margin)
{
    std::vector<TGPPointF> out;
    // Both ends are included, giving (steps + 1) squared points; steps must not be 0.
    for (int i = 0; i <= steps; ++i)
        for (int j = 0; j <= steps; ++j)
            out.push_back({R.X - margin + (R.Width + 2 * margin) * i / steps,
                           R.Y - margin + (R.Height + 2 * margin) * j / steps});
    return out;
}

} // namespace PathProbe
