// A region of the device plane built from rectangles, ellipses and polygons, combined,
// painted and hit-tested. Whoever creates one owns it.
#pragma once

#include "platform/win/Rgn.h"
#include "platform/win/WinTypes.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class QBrush;
class QPainterPath;
class TCanvas;

using TRects = std::vector<TRect>;

class TRegion
{
public:
    TRegion(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
    explicit TRegion(const TRect& RgnRect);
    // A copy of Region's area.
    explicit TRegion(const TRegion& Region);
    TRegion& operator=(const TRegion&) = delete;
    ~TRegion();

    // Empty when the painter does not clip.
    static std::unique_ptr<TRegion> CreateCurrentClipRgn(HDC DC);
    static std::unique_ptr<TRegion> CreateElliptic(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
    static std::unique_ptr<TRegion> CreateElliptic(const TRect& RgnRect);
    // The closed figures of Path under its fill rule.
    static std::unique_ptr<TRegion> CreateFormPath(const QPainterPath& Path);
    // FillMode ALTERNATE (1) or WINDING (2).
    static std::unique_ptr<TRegion> CreatePolygon(std::span<const TPoint> Points, int32_t FillMode);
    static std::unique_ptr<TRegion> CreatePolyPolygon(std::span<const TPoint> Points,
                                                      std::span<const int32_t> PolyCounts, int32_t FillMode);
    // Rect turned about CenterPos by Angle tenths of a degree (clockwise with y downwards).
    static std::unique_ptr<TRegion> CreateRotateRect(const TRect& Rect, const TPoint& CenterPos,
                                                     int32_t Angle);
    static std::unique_ptr<TRegion> CreateRoundRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                                                    int32_t EllipseWidth, int32_t EllipseHeight);
    static std::unique_ptr<TRegion> CreateRoundRect(const TRect& RgnRect, int32_t EllipseWidth,
                                                    int32_t EllipseHeight);

    // The results are region kinds: 0 error (Region missing), 1 empty, 2 one rectangle, 3 complex.
    int32_t Assign(const TRegion* Region);
    int32_t CombineAnd(const TRegion* Region);
    int32_t CombineOr(const TRegion* Region);
    int32_t CombineXor(const TRegion* Region);
    int32_t CombineDiff(const TRegion* Region);
    int32_t CombineAnd(const TRect& Rect);
    int32_t CombineOr(const TRect& Rect);
    int32_t CombineXor(const TRect& Rect);
    int32_t CombineDiff(const TRect& Rect);

    void Fill(TCanvas* Canvas);
    void Fill(TCanvas* Canvas, const QBrush& Brush);
    void Frame(TCanvas* Canvas, int32_t Width, int32_t Height);
    void Frame(TCanvas* Canvas, const QBrush& Brush, int32_t Width, int32_t Height);
    // With the brush of the canvas's painter.
    void Paint(TCanvas* Canvas);
    void Invert(TCanvas* Canvas);
    // Fills with the canvas brush, then frames in the pen colour as wide as the pen.
    void StrokeAndFill(TCanvas* Canvas);
    void Offset(int32_t X, int32_t Y);
    void GetRects(TRects& Rects) const;
    bool IsEqual(const TRegion* Region) const;
    // Region lies completely inside this one.
    bool IsInner(const TRegion* Region) const;
    // Region lies completely outside this one.
    bool IsOuter(const TRegion* Region) const;
    bool PointIsInside(const TPoint& Point) const;
    bool PointIsInside(int32_t X, int32_t Y) const;
    // Any part of Rect lies in the region.
    bool RectIsInside(const TRect& Rect) const;

    // None when the shape could not be built; every operation then answers error or false.
    HRGN Handle() const { return FHandle.get(); }
    TRect Bounds() const;

private:
    explicit TRegion(std::unique_ptr<TRgn> Handle);
    static std::unique_ptr<TRegion> Take(std::unique_ptr<TRgn> Handle);
    int32_t Combine(const TRgn* Other, int32_t Mode);
    int32_t Combine(const TRect& Rect, int32_t Mode);

    std::unique_ptr<TRgn> FHandle;
};
