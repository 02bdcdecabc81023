/*
 * Builds pixel regions by scan conversion and hands them to QRegion for set operations, tests and
 * painting. Polygons and paths go through one edge scanner, ellipses and rounded rectangles
 * through a row formula; both feed rows of spans to a band builder that yields the final
 * rectangles. Polygon and ellipse creation can answer null, whereas an empty shape is a valid
 * region with no area. The painting calls all end in one fill routine that paints the region's
 * rectangles one by one.
 */
#include "platform/win/Rgn.h"

#include "platform/win/OwnerDraw.h"

#include <QtGui/QBrush>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Shapes taller than this in slanted scan lines are not built.
constexpr int64_t MaxScanRows = int64_t(1) << 22;

using TSpans = std::vector<std::pair<int32_t, int32_t>>; // [left, right) per band

// Collects rows of spans top to bottom and joins equal neighbouring rows into bands.
class TBandBuilder
{
public:
    // Rows must arrive top to bottom without overlap. An empty row is not stored, so it leaves a
    // gap that keeps equal rows on either side of it from joining.
    void Add(int32_t Top, int32_t Bottom, TSpans Spans)
    {
        if (Bottom <= Top)
            return;
        if (!FBands.empty() && FBands.back().Bottom == Top && FBands.back().Spans == Spans) {
            FBands.back().Bottom = Bottom;
            return;
        }
        if (Spans.empty())
            return;
        FBands.push_back({Top, Bottom, std::move(Spans)});
    }

    // QRegion::setRects takes the list as it is: rectangles sorted by top then left, disjoint, of
    // equal height within a band and not touching sideways. The order of Add calls and Normalize
    // provide this.
    QRegion Region() const
    {
        std::vector<QRect> rects;
        for (const TBand& b : FBands)
            for (const auto& s : b.Spans)
                rects.emplace_back(s.first, b.Top, s.second - s.first, b.Bottom - b.Top);
        QRegion r;
        if (!rects.empty())
            r.setRects(rects.data(), int(rects.size()));
        return r;
    }

private:
    struct TBand
    {
        int32_t Top;
        int32_t Bottom;
        TSpans Spans;
    };
    std::vector<TBand> FBands;
};

// Sorted, joined spans of the pixels whose centres lie in [a, b).
void AddSpan(TSpans& Spans, double A, double B)
{
    // Pixel x has its centre at x + 0.5, so the first one at or right of A is ceil(A - 0.5). From
    // 1.5 to 3.5 this gives [1, 3), pixels 1 and 2; a span that covers no centre vanishes.
    const double l = std::ceil(A - 0.5);
    const double r = std::ceil(B - 0.5);
    if (r > l)
        Spans.emplace_back(int32_t(l), int32_t(r));
}

// Touching spans are joined as well as overlapping ones: [0, 3) and [3, 5) become [0, 5). Equal
// rows then compare equal in the band builder.
void Normalize(TSpans& Spans)
{
    std::sort(Spans.begin(), Spans.end());
    TSpans out;
    for (const auto& s : Spans) {
        if (!out.empty() && s.first <= out.back().second)
            out.back().second = std::max(out.back().second, s.second);
        else
            out.push_back(s);
    }
    Spans = std::move(out);
}

// A non-horizontal polygon side with its upper end first, so Y0 < Y1. Dir keeps the lost direction
// for the winding count: 1 when the side ran downwards, -1 when upwards.
struct TEdge
{
    double X0, Y0, X1, Y1;
    int Dir;
};

// Scan conversion of closed polygons; every row is sampled at its centre line.
std::unique_ptr<TRgn> ScanPolygons(const std::vector<std::vector<QPointF>>& Polygons, bool Winding)
{
    std::vector<TEdge> edges;
    std::vector<double> ys;
    for (const auto& poly : Polygons) {
        const size_t n = poly.size();
        for (size_t i = 0; i < n; ++i) {
            const QPointF& a = poly[i];
            const QPointF& b = poly[(i + 1) % n];
            if (!std::isfinite(a.x()) || !std::isfinite(a.y()))
                return nullptr;
            // A horizontal side never crosses a centre line, and dividing by its height would
            // fail. Its y still enters the vertex list through the sloping or vertical sides next
            // to it.
            if (a.y() == b.y())
                continue;
            edges.push_back(a.y() < b.y() ? TEdge{a.x(), a.y(), b.x(), b.y(), 1}
                                          : TEdge{b.x(), b.y(), a.x(), a.y(), -1});
            ys.push_back(a.y());
            ys.push_back(b.y());
        }
    }
    if (edges.empty())
        return std::make_unique<TRgn>();
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    TBandBuilder bands;
    int64_t slantedRows = 0;
    int64_t y = int64_t(std::ceil(ys.front() - 0.5));
    const int64_t yEnd = int64_t(std::ceil(ys.back() - 0.5));
    std::vector<std::pair<double, int>> xs;
    while (y < yEnd) {
        const double yc = double(y) + 0.5;
        xs.clear();
        bool vertical = true;
        for (const TEdge& e : edges) {
            // The half-open test counts a vertex lying exactly on the centre line once where one
            // side ends and the next goes on downwards; counting both would flip inside and
            // outside for the rest of the row.
            if (yc < e.Y0 || yc >= e.Y1)
                continue;
            vertical = vertical && e.X0 == e.X1;
            xs.emplace_back(e.X0 + (yc - e.Y0) * (e.X1 - e.X0) / (e.Y1 - e.Y0), e.Dir);
        }
        std::sort(xs.begin(), xs.end());
        TSpans spans;
        int wind = 0;
        for (size_t i = 0; i < xs.size(); ++i) {
            const int before = wind;
            // Winding adds directions, the alternate rule flips between 0 and 1; either way 0
            // means outside.
            wind = Winding ? wind + xs[i].second : (wind ^ 1);
            if (before == 0 && wind != 0) {
                // the span ends where the count returns to 0
                size_t j = i + 1;
                int w = wind;
                for (; j < xs.size(); ++j) {
                    w = Winding ? w + xs[j].second : (w ^ 1);
                    if (w == 0)
                        break;
                }
                if (j < xs.size())
                    AddSpan(spans, xs[i].first, xs[j].first);
                // The loop's increment then moves past the closing crossing, so the next span
                // starts with a fresh count.
                i = j;
                wind = 0;
            }
        }
        Normalize(spans);
        // Rows up to the next vertex line are equal while every crossing edge is vertical.
        int64_t next = y + 1;
        // Vertical sides from y 0 to 10 are sampled once at 0.5; the next vertex line is 10, so
        // next = ceil(9.5) = 10 and one band covers all ten rows. Only rows with a slanted
        // crossing count towards the limit, so a tall rectangle stays cheap.
        if (vertical) {
            auto it = std::upper_bound(ys.begin(), ys.end(), yc);
            if (it != ys.end())
                next = std::max<int64_t>(y + 1, int64_t(std::ceil(*it - 0.5)));
        } else if (++slantedRows > MaxScanRows) {
            return nullptr;
        }
        next = std::min(next, yEnd);
        // Rows are counted in 64 bits and checked here, before they are narrowed for the band.
        if (y < INT32_MIN || next > INT32_MAX)
            return nullptr;
        bands.Add(int32_t(y), int32_t(next), std::move(spans));
        y = next;
    }
    return std::make_unique<TRgn>(bands.Region());
}

std::vector<QPointF> ToPoints(std::span<const TPoint> Points)
{
    std::vector<QPointF> out;
    out.reserve(Points.size());
    for (const TPoint& p : Points)
        out.emplace_back(p.X, p.Y);
    return out;
}

// Rows of an ellipse-cornered rectangle; W and H are the corner ellipse's width and height.
std::unique_ptr<TRgn> RoundShape(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, double W, double H)
{
    if (Left > Right)
        std::swap(Left, Right);
    if (Top > Bottom)
        std::swap(Top, Bottom);
    // A corner ellipse larger than the rectangle shrinks to its size, so opposite corners cannot
    // overlap.
    W = std::clamp(W, 0.0, double(Right - Left));
    H = std::clamp(H, 0.0, double(Bottom - Top));
    const double rx = W / 2, ry = H / 2;
    TBandBuilder bands;
    const int32_t cornerRows = int32_t(std::ceil(ry));
    if (ry <= 0 || rx <= 0)
        return CreateRectRgn(Left, Top, Right, Bottom);
    if (int64_t(cornerRows) * 2 > MaxScanRows)
        return nullptr;
    // Half the width at a row follows from the ellipse equation, with dy the distance from the
    // centre of the nearer corner ellipse. For a 4 by 4 circle row 0 has dy 1.5, q 0.4375 and hw
    // about 1.32, giving [1, 3); row 1 has dy 0.5 and gives [0, 4).
    auto row = [&](int32_t y) {
        const double yc = y + 0.5;
        double dy = 0;
        if (yc < Top + ry)
            dy = Top + ry - yc;
        else if (yc > Bottom - ry)
            dy = yc - (Bottom - ry);
        const double q = 1 - (dy / ry) * (dy / ry);
        TSpans s;
        if (q > 0) {
            const double hw = rx * std::sqrt(q);
            AddSpan(s, Left + rx - hw, Right - rx + hw);
        }
        return s;
    };
    const int32_t topEnd = std::min<int64_t>(int64_t(Top) + cornerRows, Bottom);
    // Never starts above topEnd, so no row is added twice. With height 5 and ry 2.5 there are 3
    // corner rows: the top part takes rows 0 to 2 and the bottom part rows 3 and 4.
    const int32_t bottomStart = std::max<int64_t>(int64_t(Bottom) - cornerRows, topEnd);
    for (int32_t y = Top; y < topEnd; ++y)
        bands.Add(y, y + 1, row(y));
    if (bottomStart > topEnd)
        bands.Add(topEnd, bottomStart, TSpans{{Left, Right}});
    for (int32_t y = bottomStart; y < Bottom; ++y)
        bands.Add(y, y + 1, row(y));
    return std::make_unique<TRgn>(bands.Region());
}

// Accepts corners in any order; QRect would treat a negative width or height as empty.
QRect NormalizedQRect(const TRect& R)
{
    const int32_t l = std::min(R.Left, R.Right), r = std::max(R.Left, R.Right);
    const int32_t t = std::min(R.Top, R.Bottom), b = std::max(R.Top, R.Bottom);
    return QRect(l, t, r - l, b - t);
}

} // namespace

std::unique_ptr<TRgn> CreateRectRgn(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    const QRect r = NormalizedQRect(TRect{Left, Top, Right, Bottom});
    return std::make_unique<TRgn>(r.isEmpty() ? QRegion() : QRegion(r));
}

std::unique_ptr<TRgn> CreateRectRgnIndirect(const TRect& Rect)
{
    return CreateRectRgn(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
}

std::unique_ptr<TRgn> CreateEllipticRgn(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    // The corner ellipse is as large as the whole rectangle, which leaves no straight sides.
    // Subtracting as doubles avoids 32-bit overflow.
    return RoundShape(Left, Top, Right, Bottom, std::abs(double(Right) - Left),
                      std::abs(double(Bottom) - Top));
}

std::unique_ptr<TRgn> CreateRoundRectRgn(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                                         int32_t EllipseWidth, int32_t EllipseHeight)
{
    return RoundShape(Left, Top, Right, Bottom, std::abs(double(EllipseWidth)),
                      std::abs(double(EllipseHeight)));
}

std::unique_ptr<TRgn> CreatePolygonRgn(std::span<const TPoint> Points, int32_t FillMode)
{
    if (Points.size() < 2)
        return std::make_unique<TRgn>();
    // Any fill mode other than WINDING acts as the alternate rule.
    return ScanPolygons({ToPoints(Points)}, FillMode == WINDING);
}

std::unique_ptr<TRgn> CreatePolyPolygonRgn(std::span<const TPoint> Points, std::span<const int32_t> Counts,
                                           int32_t FillMode)
{
    std::vector<std::vector<QPointF>> polys;
    size_t at = 0;
    for (int32_t c : Counts) {
        // at never exceeds the number of points, so the subtraction cannot wrap. Counts of 4 and 4
        // over 7 points fail at the second polygon; points beyond the last count are ignored.
        if (c < 0 || size_t(c) > Points.size() - at)
            return nullptr;
        polys.push_back(ToPoints(Points.subspan(at, size_t(c))));
        at += size_t(c);
    }
    return ScanPolygons(polys, FillMode == WINDING);
}

// Curves arrive already flattened into line segments, and the scanner closes open subpaths by
// joining the last point to the first.
std::unique_ptr<TRgn> PathToRegion(const QPainterPath& Path)
{
    std::vector<std::vector<QPointF>> polys;
    for (const QPolygonF& p : Path.toSubpathPolygons())
        polys.emplace_back(p.begin(), p.end());
    return ScanPolygons(polys, Path.fillRule() == Qt::WindingFill);
}

int32_t RegionKind(const TRgn* Rgn)
{
    if (!Rgn)
        return RGN_ERROR;
    if (Rgn->Area().isEmpty())
        return NULLREGION;
    return Rgn->Area().rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// The result is computed in full before Dest is set, so Dest may be one of the sources. On
// RGN_ERROR Dest keeps its area.
int32_t CombineRgn(HRGN Dest, const TRgn* Src1, const TRgn* Src2, int32_t Mode)
{
    if (!Dest || !Src1 || (Mode != RGN_COPY && !Src2))
        return RGN_ERROR;
    switch (Mode) {
    case RGN_AND:
        Dest->SetArea(Src1->Area().intersected(Src2->Area()));
        break;
    case RGN_OR:
        Dest->SetArea(Src1->Area().united(Src2->Area()));
        break;
    case RGN_XOR:
        Dest->SetArea(Src1->Area().xored(Src2->Area()));
        break;
    case RGN_DIFF:
        Dest->SetArea(Src1->Area().subtracted(Src2->Area()));
        break;
    case RGN_COPY:
        Dest->SetArea(Src1->Area());
        break;
    default:
        return RGN_ERROR;
    }
    return RegionKind(Dest);
}

int32_t OffsetRgn(HRGN Rgn, int32_t X, int32_t Y)
{
    if (!Rgn)
        return RGN_ERROR;
    Rgn->SetArea(Rgn->Area().translated(X, Y));
    return RegionKind(Rgn);
}

bool EqualRgn(const TRgn* A, const TRgn* B)
{
    // Two empty regions are equal; a null one equals nothing, not even another null.
    return A && B && A->Area().xored(B->Area()).isEmpty();
}

int32_t GetRgnBox(const TRgn* Rgn, TRect& Box)
{
    Box = TRect{};
    if (!Rgn)
        return RGN_ERROR;
    if (!Rgn->Area().isEmpty()) {
        const QRect b = Rgn->Area().boundingRect();
        // Built from left plus width because QRect::right() is the last pixel inside, one less
        // than the exclusive edge used here.
        Box = TRect{b.left(), b.top(), b.left() + b.width(), b.top() + b.height()};
    }
    return RegionKind(Rgn);
}

bool PtInRegion(const TRgn* Rgn, int32_t X, int32_t Y)
{
    return Rgn && Rgn->Area().contains(QPoint(X, Y));
}

bool RectInRegion(const TRgn* Rgn, const TRect& Rect)
{
    const QRect r = NormalizedQRect(Rect);
    return Rgn && !r.isEmpty() && Rgn->Area().intersects(r);
}

std::vector<TRect> GetRegionRects(const TRgn* Rgn)
{
    std::vector<TRect> out;
    if (!Rgn)
        return out;
    for (const QRect& r : Rgn->Area())
        out.push_back(TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
    return out;
}

// The rectangles are disjoint, so each pixel is painted once; InvertRgn relies on this, as a pixel
// painted twice under XOR would return to its old colour.
bool FillRgn(HDC DC, const TRgn* Rgn, const QBrush& Brush)
{
    if (!DC || !Rgn)
        return false;
    DC->save();
    DC->setRenderHint(QPainter::Antialiasing, false);
    for (const QRect& r : Rgn->Area())
        DC->fillRect(r, Brush);
    DC->restore();
    return true;
}

bool FrameRgn(HDC DC, const TRgn* Rgn, const QBrush& Brush, int32_t Width, int32_t Height)
{
    if (!DC || !Rgn)
        return false;
    const QRegion& a = Rgn->Area();
    // A pixel is inner when the pixels Width to its left and right and Height above and below are
    // also in the region. For a 10 by 10 square with 1 and 1, inner is the 8 by 8 middle and the
    // frame has 36 pixels.
    const QRegion inner = a.intersected(a.translated(Width, 0))
                              .intersected(a.translated(-Width, 0))
                              .intersected(a.translated(0, Height))
                              .intersected(a.translated(0, -Height));
    const TRgn frame(a.subtracted(inner));
    return FillRgn(DC, &frame, Brush);
}

bool PaintRgn(HDC DC, const TRgn* Rgn)
{
    return DC && FillRgn(DC, Rgn, DC->brush());
}

bool InvertRgn(HDC DC, const TRgn* Rgn)
{
    if (!DC || !Rgn)
        return false;
    DC->save();
    // The mode survives the nested save in FillRgn, which inherits the current painter state.
    DC->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const bool ok = FillRgn(DC, Rgn, QBrush(Qt::white));
    DC->restore();
    return ok;
}

int32_t GetClipRgn(HDC DC, HRGN Rgn)
{
    if (!DC || !Rgn)
        return -1;
    if (!DC->hasClipping()) {
        Rgn->SetArea(QRegion());
        return 0;
    }
    // QPainter gives its clip in logical coordinates; the transform takes it to those of the
    // device. A null argument answers -1.
    Rgn->SetArea(DC->transform().map(DC->clipRegion()));
    return 1;
}
