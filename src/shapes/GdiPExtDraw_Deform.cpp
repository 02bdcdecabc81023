// Envelope deformation: a path bent so that it fills an outline between two opposite borders.
#include "shapes/GdiPExtDraw.h"

#include "platform/gdiplus/GdiPlusPath.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// Serves both the borders and the source sections. Sections are flattened before they are mapped,
// so there the tolerance counts in source units, not in those of the bent result.
constexpr float kFlatness = 0.05f;
// Caps the loop and the allocation in AddRasterLine; a longer line is added by its two ends only.
constexpr double kMaxRasterSteps = 100000;
constexpr uint8_t kTypeMask = PathPointTypePathTypeMask;
constexpr uint8_t kStart = PathPointTypeStart;
constexpr uint8_t kLine = PathPointTypeLine;
constexpr uint8_t kBezier = PathPointTypeBezier;
constexpr uint8_t kMarker = PathPointTypePathMarker;
constexpr uint8_t kClose = PathPointTypeCloseSubpath;

struct TPathPoints
{
    TPointFDynArray Points;
    std::vector<uint8_t> Types;
};

// A null or empty path gives two empty arrays; otherwise both arrays have the same length, so one
// index serves points and types.
TPathPoints PointsOf(const TGPGraphicsPath* Path)
{
    TPathPoints d;
    const int32_t n = Path ? Path->GetPointCount() : 0;
    if (n <= 0)
        return d;
    d.Points.resize(size_t(n));
    d.Types.resize(size_t(n));
    Path->GetPathPoints(d.Points.data(), n);
    Path->GetPathTypes(d.Types.data(), n);
    return d;
}

// A / B, or nothing when the division fails.
std::optional<double> Divide(double A, double B)
{
    if (B == 0)
        return std::nullopt;
    // The quotient can still overflow, or be NaN from a NaN operand, so it is tested as well as
    // the divisor.
    const double q = A / B;
    if (!std::isfinite(q))
        return std::nullopt;
    return q;
}

double DivOr0(double A, double B)
{
    return Divide(A, B).value_or(0);
}

// Calls Figure(first, last) for each figure of the points; a figure ends at its close flag or
// before the next start point.
template <class F> void ForEachFigure(const TPathPoints& D, F&& Figure)
{
    // Both indices are inclusive, and a lone point gives First == Last. Types start, line, line
    // with close, line, start yield (0,2), (3,3), (4,4): the figure after a close flag may begin
    // with a point that isn't a start.
    const size_t n = D.Types.size();
    size_t s = 0;
    while (s < n) {
        size_t e = s;
        while (e + 1 < n && !(D.Types[e] & kClose) && (D.Types[e + 1] & kTypeMask) != kStart)
            ++e;
        Figure(s, e);
        s = e + 1;
    }
}

// A border polyline prepared for many lookups: the relative position of each point along the
// warp direction; searched by halves when it never runs back.
class TBorderLookup
{
public:
    // Keeps a reference to P, so the polyline must outlive the lookup and stay unchanged.
    // Positions are relative to the first point; on a border that runs backwards, Span is negative
    // too and the signs cancel, so the positions still rise.
    TBorderLookup(const TPointFDynArray& P, double Span, bool Vertical) : FP(P), FVertical(Vertical)
    {
        FRel.reserve(P.size());
        FSorted = true;
        const double x0 = P.empty() ? 0 : Along(P[0]);
        for (const TGPPointF& q : P) {
            const std::optional<double> rel = Divide(Along(q) - x0, Span);
            // A failed division is kept as NaN so that FRel stays index for index with FP. It also
            // clears FSorted, because a binary search over NaN would be meaningless.
            FRel.push_back(rel.value_or(std::nan("")));
            FSorted = FSorted && rel && (FRel.size() < 2 || FRel[FRel.size() - 2] <= *rel);
        }
    }

    // The y (x when vertical) at the relative position T; 0 when a division fails.
    float At(double T) const
    {
        // Finds the segment that holds T, then interpolates inside it. For (0,0), (10,5), (20,0)
        // with Span 20 the positions are 0, 0.5, 1; T = 0.75 picks i = 2, u = 0.5, slope -0.5, and
        // gives 5 + 10 * 0.5 * -0.5 = 2.5.
        const size_t n = FP.size();
        if (n < 2)
            return 0;
        // With just two points there is one segment, and T itself is the fraction along it; FRel
        // is not consulted.
        size_t i = 1;
        double u = T;
        if (n > 2) {
            // The search starts at the second point so that i - 1 is a valid index. Both branches
            // give the first position not below T; the linear one copes with borders that run
            // back.
            i = FSorted ? size_t(std::lower_bound(FRel.begin() + 1, FRel.end(), T) - FRel.begin()) : First(T);
            if (i == 0)
                return 0;
            // Beyond the end the last segment is extended in a straight line, as the first one is
            // for T below 0.
            if (i >= n)
                i = n - 1;
            const std::optional<double> local = Divide(T - FRel[i - 1], FRel[i] - FRel[i - 1]);
            if (!local || std::isnan(FRel[i - 1]) || std::isnan(FRel[i]))
                return 0;
            u = *local;
        }
        const double dx = Along(FP[i]) - Along(FP[i - 1]);
        const std::optional<double> slope = Divide(Across(FP[i]) - Across(FP[i - 1]), dx);
        if (!slope)
            return 0;
        const double v = Across(FP[i - 1]) + dx * u * *slope;
        return std::isfinite(v) ? float(v) : 0.0f;
    }

private:
    double Along(const TGPPointF& Q) const { return FVertical ? Q.Y : Q.X; }
    double Across(const TGPPointF& Q) const { return FVertical ? Q.X : Q.Y; }
    // The first point at or beyond T, n past the end, 0 when a division failed on the way.
    size_t First(double T) const
    {
        for (size_t k = 1; k < FRel.size(); ++k) {
            if (std::isnan(FRel[k]))
                return 0;
            if (FRel[k] >= T)
                return k;
        }
        return FRel.size();
    }

    const TPointFDynArray& FP;
    bool FVertical;
    // Same length as FP; NaN marks a position that could not be computed.
    std::vector<double> FRel;
    bool FSorted = true;
};

// The warp between two polylines; Vertical exchanges the axes.
struct TWarp
{
    // A and B are references to the caller's polylines, which must outlive the warp and hold at
    // least one point each, since front() and back() are read unchecked.
    TGPRectF R;
    const TPointFDynArray& A;
    const TPointFDynArray& B;
    bool Vertical;
    // Slants of the two edges that join the borders' first points and their last points: the
    // change along the warp direction per unit across it. An edge with no extent across gets 0.
    double S0 = 0, Sn = 0;
    // Optional because the spans they need are worked out in the constructor body, and
    // TBorderLookup has no default constructor.
    std::optional<TBorderLookup> LA, LB;

    TWarp(const TGPRectF& Rect, const TPointFDynArray& PA, const TPointFDynArray& PB, bool V)
        : R(Rect), A(PA), B(PB), Vertical(V)
    {
        double SpanA = 0, SpanB = 0;
        const TGPPointF a0 = A.front(), an = A.back(), b0 = B.front(), bn = B.back();
        if (!Vertical) {
            S0 = DivOr0(double(b0.X) - a0.X, double(b0.Y) - a0.Y);
            Sn = DivOr0(double(bn.X) - an.X, double(bn.Y) - an.Y);
            SpanA = double(an.X) - a0.X;
            SpanB = double(bn.X) - b0.X;
        } else {
            S0 = DivOr0(double(b0.Y) - a0.Y, double(b0.X) - a0.X);
            Sn = DivOr0(double(bn.Y) - an.Y, double(bn.X) - an.X);
            SpanA = double(an.Y) - a0.Y;
            SpanB = double(bn.Y) - b0.Y;
        }
        LA.emplace(A, SpanA, Vertical);
        LB.emplace(B, SpanB, Vertical);
    }

    TGPPointF Map(const TGPPointF& P) const
    {
        // The position in R as fractions; a rectangle of zero width or height gives 0, and points
        // outside R give fractions outside 0..1, which extrapolate.
        const double tx = DivOr0(double(P.X) - R.X, R.Width);
        const double ty = DivOr0(double(P.Y) - R.Y, R.Height);
        const TGPPointF a0 = A.front(), an = A.back(), b0 = B.front(), bn = B.back();
        if (!Vertical) {
            // Example: R is 100 by 50 at the origin, A runs (20,0) to (80,0), B runs (0,50) to
            // (100,50). The point (25,25) has tx 0.25 and ty 0.5; S0 is -0.4 and Sn 0.4, so xl =
            // 10 and xr = 90, and the result is (30,25).
            const double xl = (double(b0.Y) - a0.Y) * ty * S0 + a0.X;
            const double xr = (double(bn.Y) - an.Y) * ty * Sn + an.X;
            const double yt = LA->At(tx), yb = LB->At(tx);
            return {float(xl + tx * (xr - xl)), float(yt + ty * (yb - yt))};
        }
        // The same with the axes exchanged: the borders are now left and right, looked up by ty,
        // and the joining edges give the y range at tx.
        const double yt = (double(b0.X) - a0.X) * tx * S0 + a0.Y;
        const double yb = (double(bn.X) - an.X) * tx * Sn + an.Y;
        const double xl = LA->At(ty), xr = LB->At(ty);
        return {float(xl + tx * (xr - xl)), float(yt + ty * (yb - yt))};
    }
};

void Warp(const TWarp& W, const TGPGraphicsPath* Source, TGPGraphicsPath* Dest)
{
    // Dest is emptied before Source is read, so the two must be different paths.
    Dest->Reset();
    const TPathPoints d = PointsOf(Source);
    const size_t n = d.Types.size();
    size_t s = 0;
    while (s < n) {
        // one marker section
        size_t e = s;
        while (e + 1 < n && !(d.Types[e] & kMarker))
            ++e;
        std::vector<uint8_t> types(d.Types.begin() + ptrdiff_t(s), d.Types.begin() + ptrdiff_t(e + 1));
        // A section cut out of a figure can begin with a line point. It is made a start point so
        // that the section is a path in its own right; the flag bits are kept.
        types.front() = uint8_t(kStart | (types.front() & ~kTypeMask));
        TGPGraphicsPath section(&d.Points[s], types.data(), int32_t(types.size()));
        // Only points are mapped, so curves become short lines first; bending their control points
        // would not bend the curve itself in the same way.
        section.Flatten(nullptr, kFlatness);
        const TPathPoints f = PointsOf(&section);
        ForEachFigure(f, [&](size_t First, size_t Last) {
            TPointFDynArray pts;
            pts.reserve(Last - First + 1);
            for (size_t k = First; k <= Last; ++k) {
                const uint8_t type = f.Types[k] & kTypeMask;
                if (type == kStart || type == kLine)
                    pts.push_back(W.Map(f.Points[k]));
            }
            // Without this the lines would be joined to the preceding figure when that one was
            // left open.
            Dest->StartFigure();
            if (!pts.empty())
                Dest->AddLines(pts.data(), int32_t(pts.size()));
            if (f.Types[Last] & kClose)
                Dest->CloseFigure();
        });
        // Each section ends with a marker again, so the sections survive into a second warp. The
        // last one gets a marker even if the source had none there.
        Dest->SetMarker();
        s = e + 1;
    }
}

bool SameDeformPoints(const TPointFDynArray& A, const TPointFDynArray& B)
{
    // Compares bits, so 0 and -0 count as different; that costs a fresh computation but never a
    // wrong match. The empty test keeps null data pointers away from memcmp.
    return A.size() == B.size() &&
           (A.empty() || std::memcmp(A.data(), B.data(), A.size() * sizeof(TGPPointF)) == 0);
}

void CopyPath(const TGPGraphicsPath* Source, TGPGraphicsPath* Dest)
{
    Dest->Reset();
    Dest->AddPath(Source, false);
}

} // namespace

// ---------------------------------------------------------------- helpers

void FlattenToPoints(const TGPGraphicsPath* Path, TPointFDynArray& Points)
{
    Points.clear();
    if (!Path)
        return;
    // Flatten works in place, so a clone is used to leave the caller's path as it was. Points of
    // several figures end up in one list with no boundaries between them.
    const std::unique_ptr<TGPGraphicsPath> copy(Path->Clone());
    copy->Flatten(nullptr, kFlatness);
    Points.resize(size_t(copy->GetPointCount()));
    if (!Points.empty())
        copy->GetPathPoints(Points.data(), int32_t(Points.size()));
}

// Adds points one unit apart in x, or in y when the line is vertical, so that a later warp has
// something to bend; two ends alone would stay a straight line.
void AddRasterLine(TGPGraphicsPath* Path, float X1, float Y1, float X2, float Y2)
{
    const double dx = double(X2) - X1, dy = double(Y2) - Y1;
    const double steps = std::floor(std::fabs(dx == 0 ? dy : dx));
    // Tested before steps is cast to size_t or used as a loop bound. NaN would slip through the
    // size comparison, hence the separate finite checks.
    if (!std::isfinite(dx) || !std::isfinite(dy) || steps > kMaxRasterSteps) {
        const TGPPointF ends[2] = {{X1, Y1}, {X2, Y2}};
        Path->AddLines(ends, 2);
        return;
    }
    TPointFDynArray pts;
    pts.reserve(size_t(steps) + 1);
    if (dx == 0) {
        const double sign = dy >= 0 ? 1 : -1;
        for (double k = 0; k <= steps; ++k)
            pts.push_back({X1, float(Y1 + sign * k)});
    } else {
        // The slope is per unit of |dx|, so the sign applies to x alone: (10,0) to (6,8) has slope
        // 2 and gives (10,0), (9,2), (8,4), (7,6), (6,8).
        const double sign = dx > 0 ? 1 : -1, slope = dy / std::fabs(dx);
        for (double k = 0; k <= steps; ++k)
            pts.push_back({float(X1 + sign * k), float(Y1 + slope * k)});
    }
    Path->AddLines(pts.data(), int32_t(pts.size()));
}

void AddRasterLines(TGPGraphicsPath* Path, const TGPPointF* Points, int32_t Count, bool Closed)
{
    for (int32_t i = 0; i + 1 < Count; ++i)
        AddRasterLine(Path, Points[i].X, Points[i].Y, Points[i + 1].X, Points[i + 1].Y);
    // With two points the closing line would only retrace the first one.
    if (Closed && Count > 2)
        AddRasterLine(Path, Points[Count - 1].X, Points[Count - 1].Y, Points[0].X, Points[0].Y);
}

void DensifyPath(const TGPGraphicsPath* Source, TGPGraphicsPath* Dest)
{
    Dest->Reset();
    const TPathPoints d = PointsOf(Source);
    ForEachFigure(d, [&](size_t First, size_t Last) {
        const TGPPointF start = d.Points[First];
        Dest->StartFigure();
        // The run loop below starts at the second point and would drop a lone point.
        if (First == Last)
            Dest->AddLines(&start, 1);
        // runs of one point type, each continuing from the point before it; a marker ends a run
        size_t k = First + 1;
        while (k <= Last) {
            const uint8_t type = d.Types[k] & kTypeMask;
            size_t e = k;
            while (e < Last && !(d.Types[e] & kMarker) && (d.Types[e + 1] & kTypeMask) == type)
                ++e;
            // Includes the point before the run. For start, line, line and three Bezier points the
            // runs have counts 3 and 4, and 4 is the one-plus-three layout AddBeziers expects.
            // Bezier runs are passed on as curves, to be flattened in Warp.
            const int32_t count = int32_t(e - k + 2);
            if (type == kBezier)
                Dest->AddBeziers(&d.Points[k - 1], count);
            else
                AddRasterLines(Dest, &d.Points[k - 1], count, false);
            // SetMarker marks the last point added so far. A marker on the figure's last point
            // waits until the closing edge is in, or it would land before that edge.
            if ((d.Types[e] & kMarker) && e < Last)
                Dest->SetMarker();
            k = e + 1;
        }
        if (d.Types[Last] & kClose) {
            const TGPPointF last = d.Points[Last];
            // The edge implied by the close flag has no points of its own, so it is written out
            // here; otherwise it would stay straight while the other sides bend.
            if (last.X != start.X || last.Y != start.Y)
                AddRasterLine(Dest, last.X, last.Y, start.X, start.Y);
            Dest->CloseFigure();
        }
        if (d.Types[Last] & kMarker)
            Dest->SetMarker();
    });
}

float Lookup(const TPointFDynArray& P, double T, double Span)
{
    // Prepares the whole polyline for a single answer; for repeated queries on one border keep a
    // TBorderLookup, as TWarp does.
    return TBorderLookup(P, Span, false).At(T);
}

float LookupV(const TPointFDynArray& P, double T, double Span)
{
    return TBorderLookup(P, Span, true).At(T);
}

void HorzEnvelopeWarp(const TGPRectF& R, const TGPGraphicsPath* Source, TGPGraphicsPath* Dest,
                      const TPointFDynArray& Top, const TPointFDynArray& Bottom)
{
    // Fewer than two points give no direction to warp along, so the source is copied unbent. This
    // check also protects TWarp from empty borders.
    if (Top.size() < 2 || Bottom.size() < 2)
        CopyPath(Source, Dest);
    else
        Warp(TWarp(R, Top, Bottom, false), Source, Dest);
}

void VertEnvelopeWarp(const TGPRectF& R, const TGPGraphicsPath* Source, TGPGraphicsPath* Dest,
                      const TPointFDynArray& Left, const TPointFDynArray& Right)
{
    if (Left.size() < 2 || Right.size() < 2)
        CopyPath(Source, Dest);
    else
        Warp(TWarp(R, Left, Right, true), Source, Dest);
}

// ---------------------------------------------------------------- outline and shape

TPointFDynArray TGPExtPolygon::GetTopPoints(const TGPRectF& OutRect) const
{
    TPointFDynArray pts;
    FlattenToPoints(GetTLPath(OutRect).get(), pts);
    return pts;
}

TPointFDynArray TGPExtPolygon::GetBottomPoints(const TGPRectF& OutRect) const
{
    const std::unique_ptr<TGPGraphicsPath> path = GetBLPath(OutRect);
    // TWarp pairs first point with first point and last with last, so opposite borders must run
    // the same way; the path is reversed for that before it is flattened.
    path->Reverse();
    TPointFDynArray pts;
    FlattenToPoints(path.get(), pts);
    return pts;
}

TPointFDynArray TGPExtPolygon::GetLeftPoints(const TGPRectF& OutRect) const
{
    const std::unique_ptr<TGPGraphicsPath> path = GetLLPath(OutRect);
    path->Reverse();
    TPointFDynArray pts;
    FlattenToPoints(path.get(), pts);
    return pts;
}

TPointFDynArray TGPExtPolygon::GetRightPoints(const TGPRectF& OutRect) const
{
    TPointFDynArray pts;
    FlattenToPoints(GetRLPath(OutRect).get(), pts);
    return pts;
}

// One remembered bending: the inputs that decide it and the result. A fresh memo has kind edkNone,
// which DeformPath never looks up, so it cannot match by accident.
struct TGPExtPolygon::TDeformMemo
{
    TGPExtDeformKind Kind = edkNone;
    TGPRectF OutRect;
    gdip::PathGeometry Source;
    TPointFDynArray Top, Bottom, Left, Right;
    gdip::PathGeometry Bent;
};

namespace {

// Guards every outline's kept bending; painting threads seldom meet here.
std::mutex DeformMemoLock;

bool SameDeformSource(const gdip::PathGeometry& A, const gdip::PathGeometry& B)
{
    return A.FillMode == B.FillMode && A.Types == B.Types && SameDeformPoints(A.Points, B.Points);
}

} // namespace

bool TGPExtPolygon::DeformPath(const TGPRectF& OutRect, const TGPGraphicsPath* SourcePath,
                               TGPGraphicsPath* OutPath) const
{
    // True is returned only when a bending was applied; for edkNone the result is false although
    // OutPath has received a copy.
    if (!SourcePath || !OutPath)
        return false;
    if (FDeformKind == edkNone) {
        CopyPath(SourcePath, OutPath);
        return false;
    }
    // Kinds other than the two single ones use both directions. Border lists that are not needed
    // stay empty, and compare equal as such in the memo.
    const bool vert = FDeformKind != edkHorz, horz = FDeformKind != edkVert;
    TPointFDynArray top, bottom, left, right;
    if (horz) {
        top = GetTopPoints(OutRect);
        bottom = GetBottomPoints(OutRect);
    }
    if (vert) {
        left = GetLeftPoints(OutRect);
        right = GetRightPoints(OutRect);
    }
    // The bending depends on these alone: the same ones give the last result again.
    const gdip::PathGeometry& source = gdip::GeometryOf(*SourcePath);
    {
        // The lock covers the comparison and the copying out, not the bending itself. Two threads
        // may therefore compute at the same time, and the later one's result is kept.
        std::lock_guard lock(DeformMemoLock);
        if (!FDeformMemo)
            FDeformMemo = std::make_shared<TDeformMemo>();
        const TDeformMemo& memo = *FDeformMemo;
        if (memo.Kind == FDeformKind && memo.OutRect.X == OutRect.X && memo.OutRect.Y == OutRect.Y &&
            memo.OutRect.Width == OutRect.Width && memo.OutRect.Height == OutRect.Height &&
            SameDeformPoints(memo.Top, top) && SameDeformPoints(memo.Bottom, bottom) &&
            SameDeformPoints(memo.Left, left) && SameDeformPoints(memo.Right, right) &&
            SameDeformSource(memo.Source, source)) {
            const TGPGraphicsPath bent(memo.Bent.Points.data(), memo.Bent.Types.data(),
                                       int32_t(memo.Bent.Points.size()), memo.Bent.FillMode);
            OutPath->Reset();
            OutPath->AddPath(&bent, false);
            // AddPath brings in points and types, not the fill mode, so that is set separately.
            OutPath->SetFillMode(memo.Bent.FillMode);
            return true;
        }
    }
    TGPGraphicsPath work;
    DensifyPath(SourcePath, &work);
    switch (FDeformKind) {
    case edkHorz:
        HorzEnvelopeWarp(OutRect, &work, OutPath, top, bottom);
        break;
    case edkVert:
        VertEnvelopeWarp(OutRect, &work, OutPath, left, right);
        break;
    default: {
        // The intermediate path is needed because a warp empties its destination before reading
        // its source. The order matters: the top and bottom borders act on the result of the left
        // and right ones, and swapping them would change the shape.
        TGPGraphicsPath second;
        VertEnvelopeWarp(OutRect, &work, &second, left, right);
        HorzEnvelopeWarp(OutRect, &second, OutPath, top, bottom);
        break;
    }
    }
    // All fields are replaced under one lock, so another thread sees either the old inputs with
    // the old result or the new with the new. The border lists are moved from, and must not be
    // used after this.
    std::lock_guard lock(DeformMemoLock);
    TDeformMemo& memo = *FDeformMemo;
    memo.Kind = FDeformKind;
    memo.OutRect = OutRect;
    memo.Source = source;
    memo.Top = std::move(top);
    memo.Bottom = std::move(bottom);
    memo.Left = std::move(left);
    memo.Right = std::move(right);
    memo.Bent = gdip::GeometryOf(*OutPath);
    return true;
}

bool TGPExtPolygons::DeformPath(const TGPRectF& OutRect, const TGPGraphicsPath* SourcePath,
                                TGPGraphicsPath* OutPath) const
{
    // the composites up to 381 deform nothing
    if (IsCompositeForm(FClipForm) && FClipForm <= 381)
        return false;
    // The first polygon alone decides the bending for the whole shape.
    if (Count() > 0)
        return Polygons(0)->DeformPath(OutRect, SourcePath, OutPath);
    if (SourcePath && OutPath)
        CopyPath(SourcePath, OutPath);
    return false;
}
