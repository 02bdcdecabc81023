#include "platform/gdiplus/GdiPlusTextMasks.h"
#include "platform/gdiplus/GdiPlusConvert.h"

#include "platform/gdiplus/GdiPlusPathBuild.h"

#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace gdip {
namespace {

// A run keeps its outline to the last bit, moved by whole pixels from the mask's corner: the
// rasteriser, which flattens curves in floating point and rounds to 64ths of a pixel only then,
// covers the same pixels, moved.
constexpr double kMarker = -1e300;
// Starts the clip the areas are filled through (winding; twice the value even-odd).
constexpr double kClipMarker = 3 * kMarker;
constexpr size_t kBudget = size_t(64) << 20;
constexpr int64_t kMaxMaskPixels = int64_t(2) << 20;

// Qt's premultiplying of a solid colour, then its 8-bit channel product with a coverage.
uint32_t Premultiplied(ARGB Color)
{
    return QColor::fromRgba(Color).rgba64().premultiplied().toArgb32();
}

// Every channel times A / 255, rounded as the raster engine rounds.
uint32_t Mul(uint32_t X, uint32_t A)
{
    uint64_t t = ((uint64_t(X) | (uint64_t(X) << 24)) & 0x00FF00FF00FF00FFull) * A;
    t = ((t + ((t >> 8) & 0x00FF00FF00FF00FFull) + 0x0080008000800080ull) >> 8) & 0x00FF00FF00FF00FFull;
    return uint32_t(t) | uint32_t(t >> 24);
}

struct KeyHash
{
    size_t operator()(const std::vector<double>& Key) const
    {
        uint64_t h = 1469598103934665603ull;
        for (const double v : Key) {
            uint64_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            h ^= bits;
            h *= 1099511628211ull;
        }
        return size_t(h);
    }
};

// Pixels of a row with coverage, From to To - 1; Full when all of them are fully covered.
struct Run
{
    int32_t Y, From, To;
    bool Full;
};

std::shared_ptr<const std::vector<Run>> RunsOf(const QImage& Mask)
{
    auto runs = std::make_shared<std::vector<Run>>();
    for (int y = 0; y < Mask.height(); ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(Mask.constScanLine(y));
        for (int x = 0; x < Mask.width();) {
            if (!in[x]) {
                ++x;
                continue;
            }
            const int from = x;
            const bool full = in[x] >= 0xFF000000u;
            while (x < Mask.width() && in[x] && (in[x] >= 0xFF000000u) == full)
                ++x;
            runs->push_back({y, from, x, full});
        }
    }
    return runs;
}

// The target row and pixels of R moved to Corner, inside Bounds; false when it has none there.
bool Place(const Run& R, const QPoint& Corner, const QRect& Bounds, int& Y, int& From, int& To)
{
    Y = Corner.y() + R.Y;
    From = std::max(Corner.x() + R.From, Bounds.left());
    To = std::min(Corner.x() + R.To, Bounds.right() + 1);
    return Y >= Bounds.top() && Y <= Bounds.bottom();
}

struct Entry
{
    QImage Mask; // white, alpha = coverage
    std::shared_ptr<const std::vector<Run>> Runs;
    QImage Colored;
    ARGB ColoredFor = 0;
    size_t Bytes() const
    {
        return size_t(Mask.sizeInBytes() + Colored.sizeInBytes()) + (Runs ? Runs->size() * sizeof(Run) : 0);
    }
};

struct Cache
{
    std::mutex Lock;
    std::unordered_map<std::vector<double>, Entry, KeyHash> Entries;
    size_t Bytes = 0;
    size_t Hits = 0;
    size_t Misses = 0;
};

std::atomic<bool> Enabled{true};

// With the cache's lock held: the entry of Key, added with Mask and Runs when missing; a cache
// that would grow past its budget by Adding bytes is emptied first.
Entry& EntryOf(Cache& C, const std::vector<double>& Key, const QImage& Mask,
               const std::shared_ptr<const std::vector<Run>>& Runs, size_t Adding)
{
    if (const auto it = C.Entries.find(Key); it != C.Entries.end())
        return it->second;
    if (C.Bytes + Adding > kBudget) {
        C.Entries.clear();
        C.Bytes = 0;
    }
    Entry& entry = C.Entries.emplace(Key, Entry{Mask, Runs, {}, 0}).first->second;
    C.Bytes += entry.Bytes();
    return entry;
}


Cache& TheCache()
{
    static Cache cache;
    return cache;
}

bool FastTarget(QPainter& Painter)
{
    const QPaintEngine* engine = Painter.paintEngine();
    QPaintDevice* device = Painter.device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devType() != QInternal::Image)
        return false;
    const QImage::Format format = static_cast<QImage*>(device)->format();
    // Unpremultiplied targets are blended here, so only without a clip.
    return (format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32 ||
            (format == QImage::Format_ARGB32 && !Painter.hasClipping())) &&
           Painter.testRenderHint(QPainter::Antialiasing) &&
           Painter.compositionMode() == QPainter::CompositionMode_SourceOver && Painter.opacity() == 1 &&
           Painter.deviceTransform().isIdentity();
}

// The mask's corner and size for points within the bounds given, with one pixel of margin on
// every side and the corner not below 0; false for none or one too large.
bool MaskRect(double MinX, double MinY, double MaxX, double MaxY, QPoint& Corner, QSize& Size)
{
    if (MinX > MaxX)
        return false;
    Corner = QPoint(std::max(0, gdip::SaturatedInt(std::floor(MinX) - 1)), std::max(0, gdip::SaturatedInt(std::floor(MinY) - 1)));
    Size = QSize(gdip::SaturatedInt(std::floor(MaxX) + 2 - Corner.x()), gdip::SaturatedInt(std::floor(MaxY) + 2 - Corner.y()));
    return int64_t(Size.width()) * Size.height() <= kMaxMaskPixels;
}

// The run's outline from a whole-pixel corner, the corner and the size.
bool MakeKey(const std::vector<QPainterPath>& Areas, std::vector<double>& Key, QPoint& Corner, QSize& Size,
             const QPainterPath* Clip = nullptr)
{
    size_t n = Clip ? size_t(Clip->elementCount()) * 3 + 1 : 0;
    for (const QPainterPath& area : Areas)
        n += size_t(area.elementCount()) * 3 + 1;
    Key.clear();
    Key.reserve(n);
    double minX = 1e7, minY = 1e7, maxX = -1, maxY = -1;
    for (const QPainterPath& area : Areas) {
        Key.push_back(area.fillRule() == Qt::WindingFill ? kMarker : 2 * kMarker);
        for (int i = 0, count = area.elementCount(); i < count; ++i) {
            const QPainterPath::Element e = area.elementAt(i);
            // Negative coordinates round the other way at a tie, far ones lose bits when moved:
            // both are left to the plain fill.
            if (!(e.x >= 0 && e.x < 1e6 && e.y >= 0 && e.y < 1e6))
                return false;
            Key.push_back(double(e.type));
            Key.push_back(e.x);
            Key.push_back(e.y);
            minX = std::min(minX, e.x);
            maxX = std::max(maxX, e.x);
            minY = std::min(minY, e.y);
            maxY = std::max(maxY, e.y);
        }
    }
    if (!MaskRect(minX, minY, maxX, maxY, Corner, Size))
        return false;
    if (Clip) {
        // Only its edges inside the mask count, so any of its coordinates may stand.
        Key.push_back(Clip->fillRule() == Qt::WindingFill ? kClipMarker : 2 * kClipMarker);
        for (int i = 0, count = Clip->elementCount(); i < count; ++i) {
            const QPainterPath::Element e = Clip->elementAt(i);
            if (!(std::abs(e.x) < 1e6 && std::abs(e.y) < 1e6))
                return false;
            Key.push_back(double(e.type));
            Key.push_back(e.x);
            Key.push_back(e.y);
        }
    }
    for (size_t i = 0; i < Key.size(); ++i)
        if (Key[i] > kMarker) {
            Key[i + 1] -= Corner.x();
            Key[i + 2] -= Corner.y();
            i += 2;
        }
    return true;
}

// Starts a key of path points mapped to the device (winding; twice the value alternate).
constexpr double kGeometryMarker = 5 * kMarker;

// The points of Geometry mapped by Transform, from a whole-pixel corner, as the key of its mask;
// the device path itself is built only for a new mask.
bool MakeGeometryKey(const PathGeometry& Geometry, const QTransform& Transform, std::vector<double>& Key,
                     QPoint& Corner, QSize& Size)
{
    const size_t n = std::min(Geometry.Points.size(), Geometry.Types.size());
    Key.clear();
    Key.reserve(n * 3 + 1);
    Key.push_back(Geometry.FillMode == FillModeWinding ? kGeometryMarker : 2 * kGeometryMarker);
    const bool identity = Transform.isIdentity();
    double minX = 1e7, minY = 1e7, maxX = -1, maxY = -1;
    for (size_t i = 0; i < n; ++i) {
        const QPointF q(Geometry.Points[i].X, Geometry.Points[i].Y);
        const QPointF p = identity ? q : Transform.map(q);
        if (!(p.x() >= 0 && p.x() < 1e6 && p.y() >= 0 && p.y() < 1e6))
            return false;
        Key.push_back(double(Geometry.Types[i]));
        Key.push_back(p.x());
        Key.push_back(p.y());
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    if (!MaskRect(minX, minY, maxX, maxY, Corner, Size))
        return false;
    for (size_t i = 1; i + 2 < Key.size(); i += 3) {
        Key[i + 1] -= Corner.x();
        Key[i + 2] -= Corner.y();
    }
    return true;
}

bool FillKeyed(QPainter& Painter, const std::vector<double>& key, const QPoint& corner, const QSize& size,
               ARGB Color, const QPainterPath* Clip);

void AddElements(QPainterPath& Area, const std::vector<double>& Key, size_t From, size_t To);

QImage MakeMask(const std::vector<double>& Key, const QSize& Size)
{
    QImage mask(Size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, true);
    const TGPSolidBrush white(0xFFFFFFFFu);
    if (!Key.empty() && Key[0] <= kGeometryMarker) {
        const size_t n = (Key.size() - 1) / 3;
        std::vector<uint8_t> types(n);
        for (size_t i = 0; i < n; ++i)
            types[i] = uint8_t(Key[1 + 3 * i]);
        white.FillArea(p,
                       BuildPainterPath(types.data(), n, Key[0] == kGeometryMarker ? FillModeWinding : FillModeAlternate,
                                        [&Key](size_t i) { return QPointF(Key[2 + 3 * i], Key[3 + 3 * i]); }),
                       QTransform());
        return mask;
    }
    QPainterPath area;
    // The clip stands behind the areas; it is set first, with the hint it is rasterised with.
    size_t end = Key.size();
    for (size_t i = 0; i < Key.size(); i += Key[i] <= kMarker ? 1 : 3)
        if (Key[i] <= kClipMarker) {
            end = i;
            break;
        }
    if (end < Key.size()) {
        area.setFillRule(Key[end] == kClipMarker ? Qt::WindingFill : Qt::OddEvenFill);
        AddElements(area, Key, end + 1, Key.size());
        p.setClipPath(area, Qt::ReplaceClip);
        area = QPainterPath();
    }
    auto flush = [&] {
        if (!area.isEmpty())
            white.FillArea(p, area, QTransform());
        area = QPainterPath();
    };
    for (size_t i = 0; i < end;) {
        if (Key[i] <= kMarker) {
            flush();
            area.setFillRule(Key[i] == kMarker ? Qt::WindingFill : Qt::OddEvenFill);
            ++i;
            continue;
        }
        size_t next = i;
        while (next < end && Key[next] > kMarker)
            next += 3;
        AddElements(area, Key, i, next);
        i = next;
    }
    flush();
    return mask;
}

void AddElements(QPainterPath& Area, const std::vector<double>& Key, size_t From, size_t To)
{
    std::vector<QPointF> curve;
    for (size_t i = From; i < To;) {
        const auto type = QPainterPath::ElementType(int(Key[i]));
        const QPointF pt(Key[i + 1], Key[i + 2]);
        i += 3;
        switch (type) {
        case QPainterPath::MoveToElement:
            Area.moveTo(pt);
            break;
        case QPainterPath::LineToElement:
            Area.lineTo(pt);
            break;
        case QPainterPath::CurveToElement:
            curve = {pt};
            break;
        case QPainterPath::CurveToDataElement:
            curve.push_back(pt);
            if (curve.size() == 3)
                Area.cubicTo(curve[0], curve[1], curve[2]);
            break;
        }
    }
}

QImage Colorize(const QImage& Mask, ARGB Color)
{
    const uint32_t c = Premultiplied(Color);
    QImage out(Mask.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < Mask.height(); ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(Mask.constScanLine(y));
        auto* o = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < Mask.width(); ++x) {
            const uint32_t a = in[x] >> 24;
            o[x] = a == 0 ? 0 : a == 255 ? c : Mul(c, a);
        }
    }
    return out;
}

} // namespace

bool FillTextMasks(QPainter& Painter, const std::vector<QPainterPath>& Areas, ARGB Color, const QPainterPath* Clip)
{
    if (Areas.empty() || !Enabled.load(std::memory_order_relaxed) || !FastTarget(Painter)) {
        return false;
    }
    thread_local std::vector<double> key;
    QPoint corner;
    QSize size;
    if (!MakeKey(Areas, key, corner, size))
        return false;
    return FillKeyed(Painter, key, corner, size, Color, Clip);
}

bool FillGeometryMask(QPainter& Painter, const PathGeometry& Geometry, const QTransform& Transform, ARGB Color,
                      const QPainterPath* Clip)
{
    if (Geometry.Points.empty() || !Enabled.load(std::memory_order_relaxed) || !FastTarget(Painter))
        return false;
    thread_local std::vector<double> key;
    QPoint corner;
    QSize size;
    if (!MakeGeometryKey(Geometry, Transform, key, corner, size))
        return false;
    return FillKeyed(Painter, key, corner, size, Color, Clip);
}

namespace {

bool FillKeyed(QPainter& Painter, const std::vector<double>& key, const QPoint& corner, const QSize& size,
               ARGB Color, const QPainterPath* Clip)
{
    if (Clip && !Clip->contains(QRectF(QRect(corner, size))))
        return false;
    Cache& cache = TheCache();
    QImage colored;
    QImage mask;
    std::shared_ptr<const std::vector<Run>> runs;
    {
        std::lock_guard lock(cache.Lock);
        const auto it = cache.Entries.find(key);
        if (it != cache.Entries.end()) {
            ++cache.Hits;
            mask = it->second.Mask;
            runs = it->second.Runs;
            if (!it->second.Colored.isNull() && it->second.ColoredFor == Color)
                colored = it->second.Colored;
        } else
            ++cache.Misses;
    }
    const bool found = !mask.isNull();
    if (!found) {
        mask = MakeMask(key, size);
        runs = RunsOf(mask);
    }
    if (colored.isNull()) {
        colored = Colorize(mask, Color);
        std::lock_guard lock(cache.Lock);
        Entry* entry = &EntryOf(cache, key, mask, runs, size_t(mask.sizeInBytes()) * 2);
        cache.Bytes -= entry->Bytes();
        entry->Colored = colored;
        entry->ColoredFor = Color;
        cache.Bytes += entry->Bytes();
    }
    auto* target = static_cast<QImage*>(Painter.device());
    if (target->format() == QImage::Format_ARGB32) {
        // What the raster engine does for this format: premultiply, blend, unpremultiply.
        const QRect bounds = target->rect();
        const bool opaque = (Color >> 24) == 0xFF;
        // The painter's own pixels, written in place: the image must not detach.
        uchar* const targetBits = const_cast<uchar*>(target->constBits());
        const qsizetype targetStride = target->bytesPerLine();
        const uchar* const coloredBits = colored.constBits();
        const qsizetype coloredStride = colored.bytesPerLine();
        // Over nothing a pixel is the colour unpremultiplied: a solid colour has a few hundred
        // shades, each divided once.
        uint32_t shadeOf[256], shade[256];
        std::fill(std::begin(shadeOf), std::end(shadeOf), 0u);
        const auto Unpremultiplied = [&](uint32_t sp) {
            const uint32_t slot = sp >> 24;
            if (shadeOf[slot] != sp) {
                shadeOf[slot] = sp;
                shade[slot] = qUnpremultiply(sp);
            }
            return shade[slot];
        };
        for (const Run& run : *runs) {
            int y, from, to;
            if (!Place(run, corner, bounds, y, from, to))
                continue;
            auto* d = reinterpret_cast<uint32_t*>(targetBits + y * targetStride);
            const auto* src = reinterpret_cast<const uint32_t*>(coloredBits + run.Y * coloredStride) - corner.x();
            if (run.Full && opaque) {
                if (from < to)
                    std::fill(d + from, d + to, src[from]);
                continue;
            }
            for (int x = from; x < to; ++x) {
                const uint32_t sp = src[x];
                if (sp >= 0xFF000000u) {
                    d[x] = sp;
                    continue;
                }
                const uint32_t dp = d[x];
                if (dp >= 0xFF000000u)
                    d[x] = sp + Mul(dp, 255 - (sp >> 24));
                else if (dp == 0)
                    d[x] = Unpremultiplied(sp);
                else
                    d[x] = qUnpremultiply(sp + Mul(qPremultiply(dp), 255 - (sp >> 24)));
            }
        }
    } else
        Painter.drawImage(corner, colored);
    return true;
}

} // namespace

bool FillImageMask(QPainter& Painter, const QPainterPath& Area, const QPainterPath* Clip, const QImage& Image,
                   const QPoint& Origin)
{
    // Unpremultiplied targets keep the plain fill: their faint edges come out otherwise.
    if (Area.isEmpty() || !Enabled.load(std::memory_order_relaxed) || !FastTarget(Painter)
        || static_cast<QImage*>(Painter.device())->format() == QImage::Format_ARGB32
        || Image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    thread_local std::vector<double> key;
    QPoint corner;
    QSize size;
    if (!MakeKey({Area}, key, corner, size, Clip))
        return false;
    Cache& cache = TheCache();
    std::shared_ptr<const std::vector<Run>> runs;
    QImage mask;
    {
        std::lock_guard lock(cache.Lock);
        if (const auto it = cache.Entries.find(key); it != cache.Entries.end()) {
            ++cache.Hits;
            mask = it->second.Mask;
            runs = it->second.Runs;
        } else
            ++cache.Misses;
    }
    if (mask.isNull()) {
        mask = MakeMask(key, size);
        runs = RunsOf(mask);
        std::lock_guard lock(cache.Lock);
        EntryOf(cache, key, mask, runs, size_t(mask.sizeInBytes()));
    }
    // Covered pixels come from the image; beyond it nothing is covered.
    auto* target = static_cast<QImage*>(Painter.device());
    const QRect bounds = target->rect() & QRect(Origin, Image.size());
    // The painter's own pixels, written in place: the image must not detach.
    uchar* const targetBits = const_cast<uchar*>(target->constBits());
    const qsizetype targetStride = target->bytesPerLine();
    for (const Run& run : *runs) {
        int y, from, to;
        if (!Place(run, corner, bounds, y, from, to))
            continue;
        auto* d = reinterpret_cast<uint32_t*>(targetBits + y * targetStride);
        const auto* src = reinterpret_cast<const uint32_t*>(Image.constScanLine(y - Origin.y())) - Origin.x();
        const auto* cov = reinterpret_cast<const uint32_t*>(mask.constScanLine(run.Y)) - corner.x();
        for (int x = from; x < to; ++x) {
            const uint32_t sp = run.Full ? src[x] : Mul(src[x], cov[x] >> 24);
            if (sp >= 0xFF000000u) {
                d[x] = sp;
                continue;
            }
            if (sp == 0)
                continue;
            d[x] = sp + Mul(d[x], 255 - (sp >> 24));
        }
    }
    return true;
}

namespace {
thread_local bool MaskClipActive = false;
thread_local const QPainterPath* MaskClipPath = nullptr;
} // namespace

TMaskClip::TMaskClip(const QPainterPath* Clip) : FOuterActive(MaskClipActive), FOuterClip(MaskClipPath)
{
    MaskClipActive = true;
    MaskClipPath = Clip;
}

TMaskClip::~TMaskClip()
{
    MaskClipActive = FOuterActive;
    MaskClipPath = FOuterClip;
}

bool TMaskClip::Active()
{
    return MaskClipActive;
}

const QPainterPath* TMaskClip::Clip()
{
    return MaskClipPath;
}

TTextMaskStats TextMaskStats()
{
    Cache& cache = TheCache();
    std::lock_guard lock(cache.Lock);
    return {cache.Entries.size(), cache.Bytes, cache.Hits, cache.Misses};
}

void SetTextMasksEnabled(bool Value)
{
    Enabled.store(Value);
}

void ClearTextMasks()
{
    Cache& cache = TheCache();
    std::lock_guard lock(cache.Lock);
    cache.Entries.clear();
    cache.Bytes = 0;
    cache.Hits = cache.Misses = 0;
}

} // namespace gdip
