// Regions: an area given by paths, or the infinite plane.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtGui/QPainterPath>

class TGPGraphics;

class TGPRegion : public TGPStatusHolder
{
public:
    TGPRegion(); // infinite
    explicit TGPRegion(const TGPRectF& rect);
    explicit TGPRegion(const TGPRect& rect);
    explicit TGPRegion(const TGPGraphicsPath* path);
    TGPRegion(const TGPRegion& other) = default;
    TGPRegion& operator=(const TGPRegion& other) = default;
    virtual ~TGPRegion();

    TGPRegion* Clone() const;
    TStatus MakeInfinite();
    TStatus MakeEmpty();

    TStatus Intersect(const TGPRectF& rect);
    TStatus Intersect(const TGPRect& rect);
    TStatus Intersect(const TGPGraphicsPath* path);
    TStatus Intersect(const TGPRegion* region);
    TStatus Union(const TGPRectF& rect);
    TStatus Union(const TGPRect& rect);
    TStatus Union(const TGPGraphicsPath* path);
    TStatus Union(const TGPRegion* region);
    TStatus Xor(const TGPRectF& rect);
    TStatus Xor(const TGPRect& rect);
    TStatus Xor(const TGPGraphicsPath* path);
    TStatus Xor(const TGPRegion* region);
    TStatus Exclude(const TGPRectF& rect);
    TStatus Exclude(const TGPRect& rect);
    TStatus Exclude(const TGPGraphicsPath* path);
    TStatus Exclude(const TGPRegion* region);
    TStatus Complement(const TGPRectF& rect);
    TStatus Complement(const TGPRect& rect);
    TStatus Complement(const TGPGraphicsPath* path);
    TStatus Complement(const TGPRegion* region);
    TStatus Combine(const TGPRegion& other, TCombineMode mode);

    TStatus Translate(float dx, float dy);
    TStatus Translate(int32_t dx, int32_t dy);
    TStatus Transform(const TGPMatrix* matrix);

    TStatus GetBounds(TGPRectF* rect, const TGPGraphics* g) const;
    TStatus GetBounds(TGPRect* rect, const TGPGraphics* g) const;
    bool IsEmpty(const TGPGraphics* g) const;
    bool IsInfinite(const TGPGraphics* g) const;
    bool IsVisible(const TGPPointF& point, const TGPGraphics* g = nullptr) const;
    bool IsVisible(float x, float y, const TGPGraphics* g = nullptr) const;
    bool IsVisible(const TGPPoint& point, const TGPGraphics* g = nullptr) const;
    bool IsVisible(const TGPRectF& rect, const TGPGraphics* g = nullptr) const;
    bool IsVisible(const TGPRect& rect, const TGPGraphics* g = nullptr) const;
    bool Equals(const TGPRegion* region, const TGPGraphics* g) const;

    // Integer rectangles covering the region rasterised under matrix. count holds the capacity of
    // rects on entry (none is written beyond it) and the number of rectangles on return.
    int32_t GetRegionScansCount(const TGPMatrix* matrix) const;
    TStatus GetRegionScans(const TGPMatrix* matrix, TGPRectF* rects, int32_t& count) const;
    TStatus GetRegionScans(const TGPMatrix* matrix, TGPRect* rects, int32_t& count) const;

    // The area in this region's coordinates; the infinite region answers the bounds of the plane.
    QPainterPath Area() const;
    bool Infinite() const { return FInfinite; }
    // The area under transform, as a path the painter fills.
    QPainterPath AreaUnder(const QTransform& transform) const;
    static TGPRegion FromArea(const QPainterPath& area);

private:
    std::vector<TGPRect> Scans(const QTransform& transform) const;
    static QPainterPath Intersected(const QPainterPath& a, const QPainterPath& b);
    // from less area
    static QPainterPath Subtracted(const TGPRegion& from, const QPainterPath& area);

    bool FInfinite = true;
    QPainterPath FPath;
};
