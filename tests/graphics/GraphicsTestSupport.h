// Text forms of the drawing values, so that tables can compare results of any kind.
#pragma once

#include "TestSupport.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <numeric>
#include <vector>

// Four decimals, so that float noise does not show.
inline QString Num(double v)
{
    // For example 0.30000001 becomes 0.3, so a float result can be compared with a text written by
    // hand.
    v = std::nearbyint(v * 1e4) / 1e4;
    // Negative zero compares equal to 0, so this branch also replaces it with positive zero.
    if (v == 0)
        v = 0; // no "-0"
    // The 'g' format drops trailing zeros: 4.0 prints as "4".
    return QString::number(v, 'g', 12);
}

inline QString Nums(std::initializer_list<double> values)
{
    QStringList parts;
    for (double v : values)
        parts << Num(v);
    return "(" + parts.join(", ") + ")";
}

inline QString Text(const TGPRectF& r)
{
    return Nums({r.X, r.Y, r.Width, r.Height});
}

inline QString Text(const TGPRect& r)
{
    return Nums({double(r.X), double(r.Y), double(r.Width), double(r.Height)});
}

// Prefixed, because the four numbers are edges here and not position and size as in the other
// rectangle forms.
inline QString Text(const TRect& r)
{
    return "LTRB" + Nums({double(r.Left), double(r.Top), double(r.Right), double(r.Bottom)});
}

inline QString Text(const TGPPointF& p)
{
    return Nums({p.X, p.Y});
}

inline QString Text(const TGPPoint& p)
{
    return Nums({double(p.X), double(p.Y)});
}

inline QString Text(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

inline QString HexColor(uint32_t c)
{
    // Pads to eight digits, so a zero alpha stays visible. toUpper also changes the prefix, and
    // the replace puts the small x back.
    return QStringLiteral("0x%1").arg(c, 8, 16, QChar('0')).toUpper().replace("0X", "0x");
}

inline std::vector<float> DashPattern(const TGPPen& pen)
{
    // The pen is asked for its count first, and the buffer is sized to match.
    std::vector<float> pattern(size_t(pen.GetDashPatternCount()));
    pen.GetDashPattern(pattern.data(), int32_t(pattern.size()));
    return pattern;
}

// Whether position t (in pen widths from the line's start) lies in a dash.
inline bool InDash(const std::vector<float>& pattern, float offset, double t)
{
    // An empty pattern stands for a solid line.
    if (pattern.empty())
        return true;
    // The pattern repeats after the sum of its entries, so the position is reduced to one period.
    const double period = std::accumulate(pattern.begin(), pattern.end(), 0.0);
    double p = std::fmod(t + offset, period);
    // Walks the entries, dashes at even and gaps at odd indices. With {3, 1} and t = 3.5 the first
    // entry leaves 0.5, which is below 1 at index 1: a gap.
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (p < pattern[i])
            return i % 2 == 0;
        p -= pattern[i];
    }
    return false;
}

// The runs a pen's dash pattern paints over length pen widths: "gap 2, dash 3, ...".
inline QString DashRuns(const TGPPen& pen, double length)
{
    const std::vector<float> pattern =
        pen.GetDashStyle() == DashStyleSolid ? std::vector<float>{} : DashPattern(pen);
    // 1/64 is exact in binary, so the run lengths add up without error. Samples are taken in the
    // middle of each step, which keeps them off dash borders that lie on multiples of 1/64.
    const double step = 1.0 / 64;
    QStringList runs;
    bool on = false;
    double run = 0;
    for (double t = step / 2; t < length; t += step) {
        const bool now = InDash(pattern, pen.GetDashOffset(), t);
        // The test for run > 0 keeps an empty gap from being listed first when the line starts
        // with a dash.
        if (run > 0 && now != on) {
            runs << QStringLiteral("%1 %2").arg(on ? "dash" : "gap", Num(run));
            run = 0;
        }
        on = now;
        run += step;
    }
    // The last run ends with the line and not with a change, so it is added here. With length 0
    // the result is "gap 0".
    runs << QStringLiteral("%1 %2").arg(on ? "dash" : "gap", Num(run));
    return runs.join(", ");
}

// Includes Bézier control points, in path order; PathTypes gives the matching type at the same
// index.
inline std::vector<TGPPointF> PathPoints(const TGPGraphicsPath& path)
{
    std::vector<TGPPointF> points(size_t(path.GetPointCount()));
    path.GetPathPoints(points.data(), int32_t(points.size()));
    return points;
}

inline std::vector<uint8_t> PathTypes(const TGPGraphicsPath& path)
{
    std::vector<uint8_t> types(size_t(path.GetPointCount()));
    path.GetPathTypes(types.data(), int32_t(types.size()));
    return types;
}

// The points of a flattened copy.
inline std::vector<TGPPointF> FlatPoints(const TGPGraphicsPath& path, float flatness = 0.05f)
{
    // Flatten alters the path it is called on, so it works on a clone and the caller's curves
    // stay.
    const std::unique_ptr<TGPGraphicsPath> copy(path.Clone());
    copy->Flatten(nullptr, flatness);
    return PathPoints(*copy);
}

inline QString Text(const std::vector<TGPPointF>& points)
{
    QStringList parts;
    for (const TGPPointF& p : points)
        parts << Text(p);
    return parts.join(" ");
}

inline TGPRectF Bounds(const TGPGraphicsPath& path)
{
    TGPRectF r;
    path.GetBounds(&r);
    return r;
}
