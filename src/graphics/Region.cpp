/*
 * Keeps one TRgn under sole ownership: constructors and Create functions build it, the Combine
 * family rewrites it in place, and drawing and hit tests read it. The public Combine functions all
 * end in one private Combine that makes the CombineRgn call, and the drawing functions pass the
 * canvas's handle on to the matching region call. FHandle can be null, so code that reaches for
 * its area directly has to test it first. A null Region argument gives RGN_ERROR or false, and a
 * null Canvas draws nothing.
 */
#include "graphics/Region.h"

#include "platform/win/Canvas.h"
#include "platform/win/OwnerDraw.h"

#include <QtGui/QBrush>

#include <array>
#include <cmath>
#include <numbers>

TRegion::TRegion(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
    : FHandle(CreateRectRgn(Left, Top, Right, Bottom))
{}

TRegion::TRegion(const TRect& RgnRect) : FHandle(CreateRectRgnIndirect(RgnRect)) {}

// The new region gets a TRgn of its own, so changing one later leaves the other alone. A source
// without a handle gives a copy without one.
TRegion::TRegion(const TRegion& Region)
    : FHandle(Region.FHandle ? std::make_unique<TRgn>(Region.FHandle->Area()) : nullptr)
{}

TRegion::TRegion(std::unique_ptr<TRgn> Handle) : FHandle(std::move(Handle)) {}

TRegion::~TRegion() = default;

std::unique_ptr<TRegion> TRegion::Take(std::unique_ptr<TRgn> Handle)
{
    // Plain new is needed because the constructor taking a handle is private and std::make_unique
    // could not reach it.
    return std::unique_ptr<TRegion>(new TRegion(std::move(Handle)));
}

std::unique_ptr<TRegion> TRegion::CreateCurrentClipRgn(HDC DC)
{
    auto h = std::make_unique<TRgn>();
    // The result is not examined: when there is no clip, h simply stays the empty region it
    // started as.
    GetClipRgn(DC, h.get());
    return Take(std::move(h));
}

std::unique_ptr<TRegion> TRegion::CreateElliptic(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    return Take(CreateEllipticRgn(Left, Top, Right, Bottom));
}

std::unique_ptr<TRegion> TRegion::CreateElliptic(const TRect& RgnRect)
{
    return CreateElliptic(RgnRect.Left, RgnRect.Top, RgnRect.Right, RgnRect.Bottom);
}

std::unique_ptr<TRegion> TRegion::CreateFormPath(const QPainterPath& Path)
{
    return Take(PathToRegion(Path));
}

std::unique_ptr<TRegion> TRegion::CreatePolygon(std::span<const TPoint> Points, int32_t FillMode)
{
    return Take(CreatePolygonRgn(Points, FillMode));
}

std::unique_ptr<TRegion> TRegion::CreatePolyPolygon(std::span<const TPoint> Points,
                                                    std::span<const int32_t> PolyCounts, int32_t FillMode)
{
    return Take(CreatePolyPolygonRgn(Points, PolyCounts, FillMode));
}

// Turns the four corners about CenterPos and builds a polygon from them. With Rect 0, 0, 10, 4,
// centre 5, 2 and Angle 900, the corner 0, 0 has the offset -5, -2 and lands on 7, -3.
std::unique_ptr<TRegion> TRegion::CreateRotateRect(const TRect& Rect, const TPoint& CenterPos, int32_t Angle)
{
    // Tenths of a degree to radians: 900 becomes 90 degrees, then pi / 2.
    const double a = Angle / 10.0 * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    // The corners go round the outline in order; swapping two neighbours would make the polygon
    // cross itself.
    const std::array<TPoint, 4> corners{TPoint{Rect.Left, Rect.Top}, TPoint{Rect.Right, Rect.Top},
                                        TPoint{Rect.Right, Rect.Bottom}, TPoint{Rect.Left, Rect.Bottom}};
    std::array<TPoint, 4> turned;
    for (size_t i = 0; i < corners.size(); ++i) {
        const double dx = double(corners[i].X) - CenterPos.X;
        const double dy = double(corners[i].Y) - CenterPos.Y;
        // Only the turned offset is rounded, to the nearest whole number, since a bare conversion
        // to int32_t would cut towards zero.
        turned[i] = TPoint{int32_t(CenterPos.X + std::nearbyint(dx * c - dy * s)),
                           int32_t(CenterPos.Y + std::nearbyint(dx * s + dy * c))};
    }
    return CreatePolygon(turned, WINDING);
}

std::unique_ptr<TRegion> TRegion::CreateRoundRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                                                  int32_t EllipseWidth, int32_t EllipseHeight)
{
    return Take(CreateRoundRectRgn(Left, Top, Right, Bottom, EllipseWidth, EllipseHeight));
}

std::unique_ptr<TRegion> TRegion::CreateRoundRect(const TRect& RgnRect, int32_t EllipseWidth,
                                                  int32_t EllipseHeight)
{
    return CreateRoundRect(RgnRect.Left, RgnRect.Top, RgnRect.Right, RgnRect.Bottom, EllipseWidth,
                           EllipseHeight);
}

// FHandle is both the first operand and the destination, so the old area is lost and the region
// kind of the new one is returned.
int32_t TRegion::Combine(const TRgn* Other, int32_t Mode)
{
    return CombineRgn(FHandle.get(), FHandle.get(), Other, Mode);
}

int32_t TRegion::Combine(const TRect& Rect, int32_t Mode)
{
    // The temporary region has to outlive the call below; it is freed on return.
    const auto temp = CreateRectRgnIndirect(Rect);
    return Combine(temp.get(), Mode);
}

int32_t TRegion::Assign(const TRegion* Region)
{
    // RGN_COPY uses just the first source, hence the null second one. The area is copied into the
    // existing handle, and a null Region leaves this region as it was.
    return Region ? CombineRgn(FHandle.get(), Region->Handle(), nullptr, RGN_COPY) : RGN_ERROR;
}

int32_t TRegion::CombineAnd(const TRegion* Region)
{
    return Region ? Combine(Region->Handle(), RGN_AND) : RGN_ERROR;
}

int32_t TRegion::CombineOr(const TRegion* Region)
{
    return Region ? Combine(Region->Handle(), RGN_OR) : RGN_ERROR;
}

int32_t TRegion::CombineXor(const TRegion* Region)
{
    return Region ? Combine(Region->Handle(), RGN_XOR) : RGN_ERROR;
}

// The one combination where the operands are not interchangeable: Region is taken out of this
// region, not the other way round.
int32_t TRegion::CombineDiff(const TRegion* Region)
{
    return Region ? Combine(Region->Handle(), RGN_DIFF) : RGN_ERROR;
}

int32_t TRegion::CombineAnd(const TRect& Rect)
{
    return Combine(Rect, RGN_AND);
}
int32_t TRegion::CombineOr(const TRect& Rect)
{
    return Combine(Rect, RGN_OR);
}
int32_t TRegion::CombineXor(const TRect& Rect)
{
    return Combine(Rect, RGN_XOR);
}
int32_t TRegion::CombineDiff(const TRect& Rect)
{
    return Combine(Rect, RGN_DIFF);
}

void TRegion::Fill(TCanvas* Canvas)
{
    // A solid brush is made from the canvas's current BrushColor at each call, so a later change
    // of colour does not affect what is already drawn.
    if (Canvas)
        Fill(Canvas, QBrush(ColorOf(Canvas->BrushColor)));
}

void TRegion::Fill(TCanvas* Canvas, const QBrush& Brush)
{
    if (Canvas)
        FillRgn(Canvas->Handle(), FHandle.get(), Brush);
}

void TRegion::Frame(TCanvas* Canvas, int32_t Width, int32_t Height)
{
    if (Canvas)
        Frame(Canvas, QBrush(ColorOf(Canvas->BrushColor)), Width, Height);
}

void TRegion::Frame(TCanvas* Canvas, const QBrush& Brush, int32_t Width, int32_t Height)
{
    if (Canvas)
        FrameRgn(Canvas->Handle(), FHandle.get(), Brush, Width, Height);
}

void TRegion::Paint(TCanvas* Canvas)
{
    if (Canvas)
        PaintRgn(Canvas->Handle(), FHandle.get());
}

void TRegion::Invert(TCanvas* Canvas)
{
    if (Canvas)
        InvertRgn(Canvas->Handle(), FHandle.get());
}

void TRegion::StrokeAndFill(TCanvas* Canvas)
{
    if (!Canvas)
        return;
    // The fill comes first so that the frame is drawn over it; in the other order the fill would
    // cover the frame.
    Fill(Canvas);
    Frame(Canvas, QBrush(ColorOf(Canvas->PenColor)), Canvas->PenWidth, Canvas->PenWidth);
}

void TRegion::Offset(int32_t X, int32_t Y)
{
    OffsetRgn(FHandle.get(), X, Y);
}

void TRegion::GetRects(TRects& Rects) const
{
    // Replaces whatever Rects held before; nothing is appended.
    Rects = GetRegionRects(FHandle.get());
}

bool TRegion::IsEqual(const TRegion* Region) const
{
    return Region && EqualRgn(FHandle.get(), Region->Handle());
}

bool TRegion::IsInner(const TRegion* Region) const
{
    if (!Region || !FHandle || !Region->Handle())
        return false;
    // Region is inside when nothing of it remains after this area is taken away. An empty Region
    // therefore counts as inside.
    return Region->Handle()->Area().subtracted(FHandle->Area()).isEmpty();
}

bool TRegion::IsOuter(const TRegion* Region) const
{
    if (!Region || !FHandle || !Region->Handle())
        return false;
    // Not the negation of IsInner: regions that overlap only in part give false in both, and an
    // empty Region gives true in both.
    return !FHandle->Area().intersects(Region->Handle()->Area());
}

bool TRegion::PointIsInside(const TPoint& Point) const
{
    return PtInRegion(FHandle.get(), Point.X, Point.Y);
}

bool TRegion::PointIsInside(int32_t X, int32_t Y) const
{
    return PtInRegion(FHandle.get(), X, Y);
}

bool TRegion::RectIsInside(const TRect& Rect) const
{
    return RectInRegion(FHandle.get(), Rect);
}

TRect TRegion::Bounds() const
{
    TRect r;
    GetRgnBox(FHandle.get(), r);
    return r;
}
