#include "platform/gdiplus/GdiPlusRegion.h"

#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The bounds the infinite region reports.
const QRectF kPlane(-4194304.0, -4194304.0, 8388608.0, 8388608.0);
// Rasterising is limited to this many pixels a side.
constexpr int kMaxScanSide = 1 << 15;

QPainterPath RectPath(const QRectF& r)
{
    QPainterPath p;
    p.addRect(r);
    return p;
}

QRectF ToQ(const TGPRectF& r)
{
    return QRectF(r.X, r.Y, r.Width, r.Height);
}

QRectF ToQ(const TGPRect& r)
{
    return QRectF(r.X, r.Y, r.Width, r.Height);
}

TGPRegion FromRect(const QRectF& r)
{
    return TGPRegion::FromArea(RectPath(r));
}

} // namespace

TGPRegion::TGPRegion() = default;

TGPRegion::TGPRegion(const TGPRectF& rect) : FInfinite(false), FPath(RectPath(ToQ(rect))) {}

TGPRegion::TGPRegion(const TGPRect& rect) : FInfinite(false), FPath(RectPath(ToQ(rect))) {}

TGPRegion::TGPRegion(const TGPGraphicsPath* path) : FInfinite(false)
{
    if (path)
        FPath = gdip::ToPainterPath(gdip::GeometryOf(*path));
    else
        FLastStatus = InvalidParameter;
}

TGPRegion::~TGPRegion() = default;

TGPRegion TGPRegion::FromArea(const QPainterPath& area)
{
    TGPRegion r;
    r.FInfinite = false;
    r.FPath = area;
    return r;
}

TGPRegion* TGPRegion::Clone() const
{
    return new TGPRegion(*this);
}

TStatus TGPRegion::MakeInfinite()
{
    FInfinite = true;
    FPath = QPainterPath();
    return Ok;
}

TStatus TGPRegion::MakeEmpty()
{
    FInfinite = false;
    FPath = QPainterPath();
    return Ok;
}

QPainterPath TGPRegion::Area() const
{
    return FInfinite ? RectPath(kPlane) : FPath;
}

QPainterPath TGPRegion::AreaUnder(const QTransform& transform) const
{
    if (FInfinite)
        return RectPath(transform.mapRect(kPlane));
    return transform.isIdentity() ? FPath : transform.map(FPath);
}

TStatus TGPRegion::Combine(const TGPRegion& other, TCombineMode mode)
{
    switch (mode) {
    case CombineModeReplace:
        FInfinite = other.FInfinite;
        FPath = other.FPath;
        return Ok;
    case CombineModeIntersect:
        if (other.FInfinite)
            return Ok;
        if (FInfinite) {
            FInfinite = false;
            FPath = other.FPath;
        } else
            FPath = FPath.intersected(other.FPath);
        return Ok;
    case CombineModeUnion:
        if (FInfinite)
            return Ok;
        if (other.FInfinite)
            return MakeInfinite();
        FPath = FPath.united(other.FPath);
        return Ok;
    case CombineModeXor: {
        const QPainterPath a = Area(), b = other.Area();
        FPath = a.subtracted(b).united(b.subtracted(a));
        FInfinite = false;
        return Ok;
    }
    case CombineModeExclude:
        if (other.FInfinite)
            return MakeEmpty();
        FPath = Area().subtracted(other.FPath);
        FInfinite = false;
        return Ok;
    case CombineModeComplement:
        if (FInfinite)
            return MakeEmpty();
        FPath = other.Area().subtracted(FPath);
        FInfinite = false;
        return Ok;
    }
    return SetStatus(InvalidParameter);
}

TStatus TGPRegion::Intersect(const TGPRectF& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeIntersect);
}

TStatus TGPRegion::Intersect(const TGPRect& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeIntersect);
}

TStatus TGPRegion::Intersect(const TGPGraphicsPath* path)
{
    if (!path)
        return SetStatus(InvalidParameter);
    return Combine(TGPRegion(path), CombineModeIntersect);
}

TStatus TGPRegion::Intersect(const TGPRegion* region)
{
    if (!region)
        return SetStatus(InvalidParameter);
    return Combine(*region, CombineModeIntersect);
}

TStatus TGPRegion::Union(const TGPRectF& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeUnion);
}

TStatus TGPRegion::Union(const TGPRect& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeUnion);
}

TStatus TGPRegion::Union(const TGPGraphicsPath* path)
{
    if (!path)
        return SetStatus(InvalidParameter);
    return Combine(TGPRegion(path), CombineModeUnion);
}

TStatus TGPRegion::Union(const TGPRegion* region)
{
    if (!region)
        return SetStatus(InvalidParameter);
    return Combine(*region, CombineModeUnion);
}

TStatus TGPRegion::Xor(const TGPRectF& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeXor);
}

TStatus TGPRegion::Xor(const TGPRect& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeXor);
}

TStatus TGPRegion::Xor(const TGPGraphicsPath* path)
{
    if (!path)
        return SetStatus(InvalidParameter);
    return Combine(TGPRegion(path), CombineModeXor);
}

TStatus TGPRegion::Xor(const TGPRegion* region)
{
    if (!region)
        return SetStatus(InvalidParameter);
    return Combine(*region, CombineModeXor);
}

TStatus TGPRegion::Exclude(const TGPRectF& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeExclude);
}

TStatus TGPRegion::Exclude(const TGPRect& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeExclude);
}

TStatus TGPRegion::Exclude(const TGPGraphicsPath* path)
{
    if (!path)
        return SetStatus(InvalidParameter);
    return Combine(TGPRegion(path), CombineModeExclude);
}

TStatus TGPRegion::Exclude(const TGPRegion* region)
{
    if (!region)
        return SetStatus(InvalidParameter);
    return Combine(*region, CombineModeExclude);
}

TStatus TGPRegion::Complement(const TGPRectF& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeComplement);
}

TStatus TGPRegion::Complement(const TGPRect& rect)
{
    return Combine(FromRect(ToQ(rect)), CombineModeComplement);
}

TStatus TGPRegion::Complement(const TGPGraphicsPath* path)
{
    if (!path)
        return SetStatus(InvalidParameter);
    return Combine(TGPRegion(path), CombineModeComplement);
}

TStatus TGPRegion::Complement(const TGPRegion* region)
{
    if (!region)
        return SetStatus(InvalidParameter);
    return Combine(*region, CombineModeComplement);
}

TStatus TGPRegion::Translate(float dx, float dy)
{
    if (!FInfinite)
        FPath.translate(dx, dy);
    return Ok;
}

TStatus TGPRegion::Translate(int32_t dx, int32_t dy)
{
    return Translate(float(dx), float(dy));
}

TStatus TGPRegion::Transform(const TGPMatrix* matrix)
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    if (!FInfinite && !matrix->IsIdentity())
        FPath = matrix->Transform().map(FPath);
    return Ok;
}

TStatus TGPRegion::GetBounds(TGPRectF* rect, const TGPGraphics* g) const
{
    if (!rect || !g)
        return SetStatus(InvalidParameter);
    const QRectF r = FInfinite ? kPlane : FPath.boundingRect();
    *rect = {float(r.x()), float(r.y()), float(r.width()), float(r.height())};
    return Ok;
}

TStatus TGPRegion::GetBounds(TGPRect* rect, const TGPGraphics* g) const
{
    if (!rect || !g)
        return SetStatus(InvalidParameter);
    const QRectF r = FInfinite ? kPlane : FPath.boundingRect();
    const int32_t l = int32_t(std::floor(r.left())), t = int32_t(std::floor(r.top()));
    *rect = {l, t, int32_t(std::ceil(r.right())) - l, int32_t(std::ceil(r.bottom())) - t};
    return Ok;
}

bool TGPRegion::IsEmpty(const TGPGraphics* g) const
{
    if (!g) {
        SetStatus(InvalidParameter);
        return false;
    }
    if (FInfinite)
        return false;
    if (FPath.isEmpty())
        return true;
    return Scans(g->WorldToDevice()).empty();
}

bool TGPRegion::IsInfinite(const TGPGraphics* g) const
{
    if (!g) {
        SetStatus(InvalidParameter);
        return false;
    }
    return FInfinite;
}

bool TGPRegion::IsVisible(const TGPPointF& point, const TGPGraphics*) const
{
    return FInfinite || FPath.contains(QPointF(point.X, point.Y));
}

bool TGPRegion::IsVisible(float x, float y, const TGPGraphics* g) const
{
    return IsVisible(TGPPointF{x, y}, g);
}

bool TGPRegion::IsVisible(const TGPPoint& point, const TGPGraphics* g) const
{
    return IsVisible(TGPPointF{float(point.X), float(point.Y)}, g);
}

bool TGPRegion::IsVisible(const TGPRectF& rect, const TGPGraphics*) const
{
    return FInfinite || FPath.intersects(ToQ(rect));
}

bool TGPRegion::IsVisible(const TGPRect& rect, const TGPGraphics* g) const
{
    return IsVisible(TGPRectF{float(rect.X), float(rect.Y), float(rect.Width), float(rect.Height)}, g);
}

bool TGPRegion::Equals(const TGPRegion* region, const TGPGraphics* g) const
{
    if (!region || !g) {
        SetStatus(InvalidParameter);
        return false;
    }
    if (FInfinite || region->FInfinite)
        return FInfinite == region->FInfinite;
    const QTransform& t = g->WorldToDevice();
    return Scans(t) == region->Scans(t);
}

std::vector<TGPRect> TGPRegion::Scans(const QTransform& transform) const
{
    std::vector<TGPRect> out;
    if (FInfinite) {
        const QRectF r = transform.mapRect(kPlane);
        out.push_back({int32_t(r.x()), int32_t(r.y()), int32_t(r.width()), int32_t(r.height())});
        return out;
    }
    const QPainterPath area = transform.isIdentity() ? FPath : transform.map(FPath);
    const QRect bounds = area.boundingRect().toAlignedRect().intersected(
        QRect(-kMaxScanSide, -kMaxScanSide, 2 * kMaxScanSide, 2 * kMaxScanSide));
    if (bounds.isEmpty())
        return out;
    // pixels whose centres lie inside, as in the painter's aliased fill
    QImage mask(bounds.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-bounds.x(), -bounds.y());
        p.fillPath(area, Qt::white);
    }
    // runs per row; rows with equal runs merge into one band
    std::vector<std::pair<int, int>> prevRuns, runs;
    size_t bandStart = 0;
    int bandTop = 0;
    auto flush = [&](int rowEnd) {
        for (size_t k = 0; k < prevRuns.size(); ++k)
            out[bandStart + k].Height = rowEnd - bandTop;
    };
    for (int y = 0; y < mask.height(); ++y) {
        runs.clear();
        const uchar* line = mask.constScanLine(y);
        for (int x = 0; x < mask.width();) {
            if (!line[x]) {
                ++x;
                continue;
            }
            const int s = x;
            while (x < mask.width() && line[x])
                ++x;
            runs.emplace_back(s, x);
        }
        if (runs != prevRuns || y == 0) {
            flush(bounds.y() + y);
            bandStart = out.size();
            bandTop = bounds.y() + y;
            for (const auto& r : runs)
                out.push_back({bounds.x() + r.first, bandTop, r.second - r.first, 0});
            prevRuns.swap(runs);
        }
    }
    flush(bounds.y() + mask.height());
    return out;
}

int32_t TGPRegion::GetRegionScansCount(const TGPMatrix* matrix) const
{
    if (!matrix) {
        SetStatus(InvalidParameter);
        return 0;
    }
    return int32_t(Scans(matrix->Transform()).size());
}

TStatus TGPRegion::GetRegionScans(const TGPMatrix* matrix, TGPRectF* rects, int32_t& count) const
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    const std::vector<TGPRect> scans = Scans(matrix->Transform());
    if (rects)
        for (size_t i = 0; i < scans.size() && int32_t(i) < count; ++i)
            rects[i] = {float(scans[i].X), float(scans[i].Y), float(scans[i].Width), float(scans[i].Height)};
    count = int32_t(scans.size());
    return Ok;
}

TStatus TGPRegion::GetRegionScans(const TGPMatrix* matrix, TGPRect* rects, int32_t& count) const
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    const std::vector<TGPRect> scans = Scans(matrix->Transform());
    if (rects)
        std::copy_n(scans.begin(), std::min<size_t>(scans.size(), size_t(std::max(count, 0))), rects);
    count = int32_t(scans.size());
    return Ok;
}

TStatus TGPRegion::GetLastStatus() const
{
    const TStatus s = FLastStatus;
    FLastStatus = Ok;
    return s;
}
