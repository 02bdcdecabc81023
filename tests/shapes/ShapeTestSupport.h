/*
 * Gives shape tests readable failure output, tolerant comparisons and plain data to compare. The
 * printers serve gtest's messages, the comparisons stand behind the two tolerance macros, and
 * paths and written objects come out as vectors or bytes. None of the helpers keeps state between
 * calls.
 */
#pragma once

// Helpers of the shape-model tests: point comparison, records as bytes, and
// the drawing layer and shape model set up once for the binary.
#include "TestSupport.h"

#include "foundation/Filer.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "shapes/GdiPExtDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

inline void PrintTo(const TGPPointF& p, std::ostream* os)
{
    *os << "(" << p.X << ", " << p.Y << ")";
}

inline void PrintTo(const TGPRectF& r, std::ostream* os)
{
    *os << "(" << r.X << ", " << r.Y << ", " << r.Width << ", " << r.Height << ")";
}

inline bool Near(const TGPPointF& a, const TGPPointF& b, double eps = 1e-5)
{
    // Widening to double before subtracting keeps float rounding out of the difference. The bound
    // is inclusive and holds per coordinate; a NaN on either side compares as not near.
    return std::fabs(double(a.X) - b.X) <= eps && std::fabs(double(a.Y) - b.Y) <= eps;
}

inline bool Near(const TGPRectF& a, const TGPRectF& b, double eps = 1e-5)
{
    return std::fabs(double(a.X) - b.X) <= eps && std::fabs(double(a.Y) - b.Y) <= eps &&
           std::fabs(double(a.Width) - b.Width) <= eps && std::fabs(double(a.Height) - b.Height) <= eps;
}

// A bare Near would be ambiguous to EXPECT_PRED3, being overloaded; the lambda fixes the types,
// and a failure still prints the three arguments.
#define EXPECT_NEAR_PT(a, b, eps)                                                                            \
    EXPECT_PRED3([](const TGPPointF& x, const TGPPointF& y, double e) { return Near(x, y, e); }, a, b, eps)
#define EXPECT_NEAR_RECT(a, b, eps)                                                                          \
    EXPECT_PRED3([](const TGPRectF& x, const TGPRectF& y, double e) { return Near(x, y, e); }, a, b, eps)

inline TPointFDynArray PathPoints(const TGPGraphicsPath* path)
{
    TPointFDynArray pts(size_t(path->GetPointCount()));
    // An empty path gives an empty vector; data() may then be null, so the call is skipped.
    if (!pts.empty())
        path->GetPathPoints(pts.data(), int32_t(pts.size()));
    return pts;
}

inline std::vector<uint8_t> PathTypes(const TGPGraphicsPath* path)
{
    std::vector<uint8_t> types(size_t(path->GetPointCount()));
    if (!types.empty())
        path->GetPathTypes(types.data(), int32_t(types.size()));
    return types;
}

template <class T> QByteArray RecordOf(const T& object)
{
    return WrittenBytes([&](TWriter& w) { object.Write(w); });
}

// A shape of one outline: the circle filling the unit square, four cubic arcs with k = 0.552284.
inline std::unique_ptr<TGPExtPolygons> FourArcCircle()
{
    // Scaled to the radius of 0.5: k = 0.276142, so the first control point is (1, 0.776142). Four
    // arcs need 1 + 4 * 3 = 13 points.
    const float k = 0.552284f * 0.5f;
    const TPointFDynArray arcs{{1, 0.5f},     {1, 0.5f + k}, {0.5f + k, 1}, {0.5f, 1},     {0.5f - k, 1},
                               {0, 0.5f + k}, {0, 0.5f},     {0, 0.5f - k}, {0.5f - k, 0}, {0.5f, 0},
                               {0.5f + k, 0}, {1, 0.5f - k}, {1, 0.5f}};
    auto circle = std::make_unique<TGPExtPolygons>();
    auto p = std::make_unique<TGPExtPolygon>(circle.get());
    p->AddBeziers(arcs.data(), int32_t(arcs.size()));
    p->CloseFigure();
    circle->AppendPolygon(std::move(p));
    return circle;
}

// The number of filer values in bytes, counted with the reader's own value skipping.
inline int32_t ValueCount(const QByteArray& bytes)
{
    int32_t n = 0;
    // Reads to the end of the stream, so the bytes must hold whole values and nothing after them.
    ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& r) {
        while (!r.EndOfStream()) {
            r.SkipValue();
            ++n;
        }
    });
    return n;
}
