// Integer regions of the device plane: sets of whole pixels made of rectangles, ellipses and
// polygons, combined, tested and painted. A rectangle (Left, Top, Right, Bottom) covers the
// pixels Left..Right-1 and Top..Bottom-1; a shape covers the pixels whose centre lies inside it.
#pragma once

#include "platform/win/Canvas.h"
#include "platform/win/WinTypes.h"

#include <QtGui/QRegion>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class QBrush;
class QPainterPath;

// Region kinds that combining and offsetting answer.
constexpr int32_t RGN_ERROR = 0;
constexpr int32_t NULLREGION = 1;
constexpr int32_t SIMPLEREGION = 2;
constexpr int32_t COMPLEXREGION = 3;

// Combine modes.
constexpr int32_t RGN_AND = 1;
constexpr int32_t RGN_OR = 2;
constexpr int32_t RGN_XOR = 3;
constexpr int32_t RGN_DIFF = 4;
constexpr int32_t RGN_COPY = 5;

// Polygon fill modes.
constexpr int32_t ALTERNATE = 1;
constexpr int32_t WINDING = 2;

class TRgn
{
public:
    TRgn() = default;
    explicit TRgn(const QRegion& Area) : FArea(Area) {}
    const QRegion& Area() const { return FArea; }
    void SetArea(const QRegion& Area) { FArea = Area; }

private:
    QRegion FArea;
};

using HRGN = TRgn*;

// Creation answers none when the shape cannot be built (too many scan lines).
std::unique_ptr<TRgn> CreateRectRgn(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
std::unique_ptr<TRgn> CreateRectRgnIndirect(const TRect& Rect);
std::unique_ptr<TRgn> CreateEllipticRgn(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
std::unique_ptr<TRgn> CreateRoundRectRgn(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                                         int32_t EllipseWidth, int32_t EllipseHeight);
std::unique_ptr<TRgn> CreatePolygonRgn(std::span<const TPoint> Points, int32_t FillMode);
// Counts gives the number of points of each polygon; Points holds them one after the other.
std::unique_ptr<TRgn> CreatePolyPolygonRgn(std::span<const TPoint> Points, std::span<const int32_t> Counts,
                                           int32_t FillMode);
// The closed figures of Path under its fill rule.
std::unique_ptr<TRgn> PathToRegion(const QPainterPath& Path);

// Dest = Src1 op Src2 (Src2 unused for RGN_COPY); answers the kind of Dest or RGN_ERROR.
int32_t CombineRgn(HRGN Dest, const TRgn* Src1, const TRgn* Src2, int32_t Mode);
int32_t OffsetRgn(HRGN Rgn, int32_t X, int32_t Y);
int32_t RegionKind(const TRgn* Rgn);
bool EqualRgn(const TRgn* A, const TRgn* B);
// The smallest rectangle around the region ((0, 0, 0, 0) when empty); answers the kind.
int32_t GetRgnBox(const TRgn* Rgn, TRect& Box);
bool PtInRegion(const TRgn* Rgn, int32_t X, int32_t Y);
// Any pixel of Rect lies in the region.
bool RectInRegion(const TRgn* Rgn, const TRect& Rect);
// The rectangles the region is made of, top to bottom in bands, left to right within a band.
std::vector<TRect> GetRegionRects(const TRgn* Rgn);

// Painting in the painter's logical coordinates.
bool FillRgn(HDC DC, const TRgn* Rgn, const QBrush& Brush);
// The border inside the region, Width pixels on vertical and Height on horizontal edges.
bool FrameRgn(HDC DC, const TRgn* Rgn, const QBrush& Brush, int32_t Width, int32_t Height);
// With the painter's own brush.
bool PaintRgn(HDC DC, const TRgn* Rgn);
// XOR of the pixels with white: a second call restores them.
bool InvertRgn(HDC DC, const TRgn* Rgn);
// Rgn takes the painter's clip area; answers 1 when the painter clips, 0 when not (Rgn empty).
int32_t GetClipRgn(HDC DC, HRGN Rgn);
