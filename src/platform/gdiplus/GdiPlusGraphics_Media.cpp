// Text and images on a graphics.
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusConvert.h"
#include "platform/gdiplus/GdiPlusSaneArea.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusTextInternal.h"
#include "platform/gdiplus/GdiPlusTextMasks.h"
#include "platform/print/PdfWriter.h"

#include <QtGui/QGlyphRun>
#include <QtGui/QPaintEngine>
#include <QtGui/QRawFont>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// A negative length means the whole string, and so does one at or past its end: for a string of 5,
// both -1 and 9 give all 5 characters, while 3 gives the first 3.
QString Head(const QString& s, int32_t length)
{
    return (length < 0 || length >= s.size()) ? s : s.left(length);
}

// Glyph outlines in device space, split into paths whose pixels no other path
// touches: the rasteriser works through many small outlines much faster than
// through one wide one, and the pixels come out the same.
std::vector<QPainterPath> TextAreas(const gdip::PathGeometry& outlines, const QTransform& render)
{
    // Points and types are read in step, so the shorter of the two lists sets how far the loops
    // below go. An empty outline makes no pieces and returns an empty vector.
    const auto& types = outlines.Types;
    const size_t n = std::min(outlines.Points.size(), types.size());
    std::vector<QPointF> pts(n);
    const bool identity = render.isIdentity();
    for (size_t i = 0; i < n; ++i) {
        const QPointF p(outlines.Points[i].X, outlines.Points[i].Y);
        pts[i] = identity ? p : render.map(p);
    }
    // pieces end at glyph markers; their pixels with a margin for antialiasing
    struct Piece
    {
        // A piece covers the points from Begin up to but not including End. Group is the index of
        // another piece in the same set, or of the piece itself when it is the root of its set.
        size_t Begin = 0;
        size_t End = 0;
        QRect Pixels;
        size_t Group = 0;
    };
    std::vector<Piece> pieces;
    // far off or broken coordinates keep the whole outline in one path
    auto pixel = [](double v) { return std::isfinite(v) && std::abs(v) < 1e8; };
    // Once one coordinate fails the test, split stays false for the rest of the scan, so a single
    // bad point anywhere puts all points into one piece.
    bool split = true;
    for (size_t begin = 0; begin < n;) {
        size_t end = begin;
        // The bounds take in Bezier control points as well as end points. A curve lies within the
        // hull of its control points, so the box can be too large but never too small, which is
        // what the overlap test needs.
        double left = pts[begin].x(), right = left, top = pts[begin].y(), bottom = top;
        while (end < n) {
            split = split && pixel(pts[end].x()) && pixel(pts[end].y());
            left = std::min(left, pts[end].x());
            right = std::max(right, pts[end].x());
            top = std::min(top, pts[end].y());
            bottom = std::max(bottom, pts[end].y());
            // The point that carries the marker still belongs to this piece, hence the increment
            // before the test. Without any markers the loop runs to n and the outline stays one
            // piece.
            if (types[end++] & PathPointTypePathMarker)
                break;
        }
        // The box is rounded outward and then widened by one pixel on each side: an outline from x
        // 10.2 to 19.5 gets pixels 9 to 21. Two outlines that only share an antialiased edge pixel
        // thus still count as meeting and are filled together, not blended twice.
        const QRect pixels = !split ? QRect()
                                    : QRect(QPoint(gdip::SaturatedInt(std::floor(left) - 1), gdip::SaturatedInt(std::floor(top) - 1)),
                                            QPoint(gdip::SaturatedInt(std::ceil(right) + 1), gdip::SaturatedInt(std::ceil(bottom) + 1)));
        // A new piece starts as its own root; the sweep further down joins the sets.
        pieces.push_back({begin, end, pixels, pieces.size()});
        begin = end;
    }
    if (!split)
        pieces = {{0, n, QRect(), 0}};
    // pieces whose pixels meet share a path
    auto root = [&](size_t i) {
        // Follows the links to the root of the set and shortens the chain on the way, so later
        // lookups take fewer steps. It writes to Group even when it is used just to look up a set.
        while (pieces[i].Group != i)
            i = pieces[i].Group = pieces[pieces[i].Group].Group;
        return i;
    };
    // The pieces are sorted through indexes, as the pieces themselves must keep their order: Group
    // refers to positions in that vector, and the paths are built in outline order.
    std::vector<size_t> byLeft(pieces.size());
    for (size_t i = 0; i < byLeft.size(); ++i)
        byLeft[i] = i;
    std::sort(byLeft.begin(), byLeft.end(),
              [&](size_t a, size_t b) { return pieces[a].Pixels.left() < pieces[b].Pixels.left(); });
    for (size_t i = 0; i < byLeft.size(); ++i) {
        const Piece& p = pieces[byLeft[i]];
        // Since the order is by left edge, the inner loop can stop at the first piece that starts
        // right of this one: none after it can overlap. With boxes 0 to 10, 8 to 15 and 20 to 30,
        // the first is tested against the second and the third ends the loop.
        for (size_t j = i + 1; j < byLeft.size() && pieces[byLeft[j]].Pixels.left() <= p.Pixels.right(); ++j)
            if (p.Pixels.intersects(pieces[byLeft[j]].Pixels))
                pieces[root(byLeft[j])].Group = root(byLeft[i]);
    }
    std::vector<QPainterPath> areas;
    // Maps the root of a set to its path in areas; SIZE_MAX marks a set that has no path yet.
    // Paths therefore come out in the order in which their first pieces stand in the outline.
    std::vector<size_t> areaOf(pieces.size(), SIZE_MAX);
    for (const Piece& piece : pieces) {
        size_t& a = areaOf[root(size_t(&piece - pieces.data()))];
        if (a == SIZE_MAX) {
            a = areas.size();
            areas.emplace_back();
            // With the winding rule, glyphs that overlap and turn the same way stay filled where
            // they cross; an odd-even rule would leave holes there.
            areas.back().setFillRule(Qt::WindingFill);
        }
        QPainterPath& path = areas[a];
        for (size_t i = piece.Begin; i < piece.End; ++i) {
            const uint8_t t = types[i] & PathPointTypePathTypeMask;
            // The first point of a path opens a figure whatever its type says, so a line or curve
            // never starts from the default position at the origin.
            if (t == PathPointTypeStart || path.elementCount() == 0)
                path.moveTo(pts[i]);
            else if (t == PathPointTypeBezier && i + 2 < n) {
                // A curve uses three points, so the index moves on by two here and by one in the
                // loop. The close flag tested afterwards is then that of the curve's last point.
                // With fewer than three points left in the outline, the point is joined by a line.
                path.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
                i += 2;
            } else
                path.lineTo(pts[i]);
            if (types[i] & PathPointTypeCloseSubpath)
                path.closeSubpath();
        }
    }
    return areas;
}

// The device areas of the last outlines drawn, shared by every graphics and thread: a text
// drawn again at the same place is not split and converted again.
class TAreaCache
{
public:
    // The areas of outlines under render, from the cache or made and kept.
    std::vector<QPainterPath> Areas(const gdip::PathGeometry& outlines, const QTransform& render)
    {
        // The key is the raw bytes of everything that shapes the result: the six matrix values,
        // the points, the types and the fill mode. The match is exact to the bit, so a text moved
        // by a fraction of a pixel makes an entry of its own.
        std::string key;
        const size_t points = outlines.Points.size() * sizeof(TGPPointF);
        const double m[6] = {render.m11(), render.m12(), render.m21(), render.m22(), render.dx(), render.dy()};
        key.resize(sizeof m + points + outlines.Types.size() + 1);
        char* out = key.data();
        std::memcpy(out, m, sizeof m);
        std::memcpy(out + sizeof m, outlines.Points.data(), points);
        std::memcpy(out + sizeof m + points, outlines.Types.data(), outlines.Types.size());
        out[key.size() - 1] = char(outlines.FillMode);
        {
            // The lock is held for the lookup and again for the insertion, not while the outlines
            // are split, so other threads need not wait for that work. The result is returned as a
            // copy, which stays valid if another thread clears the map.
            std::lock_guard lock(FLock);
            if (const auto it = FEntries.find(key); it != FEntries.end())
                return it->second;
        }
        std::vector<QPainterPath> areas = TextAreas(outlines, render);
        // About what the areas hold beside the key.
        const size_t bytes = key.size() * 3;
        // Outlines whose estimate is above a sixteenth of the budget, 2 MiB, are returned without
        // being kept. As the estimate is three times the key, that means keys above 699050 bytes;
        // one huge text then cannot push out many small ones.
        if (bytes > kBudget / 16)
            return areas;
        std::lock_guard lock(FLock);
        // A full cache is emptied as a whole, with no record of which entry was used last. FBytes
        // must go back to zero together with the map, or the budget would seem spent from then on.
        if (FEntries.size() >= kEntries || FBytes + bytes > kBudget) {
            FEntries.clear();
            FBytes = 0;
        }
        // Two threads may have missed the same key and both built the areas. The second insertion
        // then fails, the first entry stays, and the bytes are not counted twice.
        if (FEntries.emplace(std::move(key), areas).second)
            FBytes += bytes;
        return areas;
    }

private:
    // Up to 256 words spread over the key and its length; equal keys are compared whole.
    struct THash
    {
        size_t operator()(const std::string& Key) const
        {
            // Up to seven bytes at the end of the key fall outside the whole words and are not
            // hashed. Keys that differ just there share a hash, and the map's comparison of the
            // full strings tells them apart.
            const size_t words = Key.size() / 8;
            // Long keys are sampled to bound the cost of hashing: 1024 words give a step of 4, so
            // 256 of them are mixed in, while a key of 100 words has step 1 and is read whole.
            const size_t step = std::max<size_t>(1, words / 256);
            uint64_t h = 1469598103934665603ull ^ Key.size();
            for (size_t i = 0; i < words; i += step) {
                uint64_t w;
                // Copied out, as the bytes of a string need not be read as a 64-bit integer in
                // place.
                std::memcpy(&w, Key.data() + i * 8, 8);
                h = (h ^ w) * 1099511628211ull;
            }
            // Folds high bits into the low ones, which matter most when a table picks its bucket
            // from the low end of the hash.
            return size_t(h ^ (h >> 29));
        }
    };
    static constexpr size_t kEntries = 1024;
    static constexpr size_t kBudget = size_t(32) << 20;
    std::mutex FLock;
    std::unordered_map<std::string, std::vector<QPainterPath>, THash> FEntries;
    // The sum of the estimates of the entries in FEntries, read and changed under FLock like the
    // map itself.
    size_t FBytes = 0;
};

// The one cache is made on first use; the language makes the initialisation of a local static run
// once even when several threads arrive together.
TAreaCache& AreaCache()
{
    static TAreaCache cache;
    return cache;
}

} // namespace

// ---------------------------------------------------------------- text

TStatus TGPGraphics::DrawText(const QString& string, int32_t length, const TGPFont* font,
                              const TGPRectF& layoutRect, const TGPStringFormat* format,
                              const TGPBrush* brush)
{
    // Text goes one of two ways. DrawGlyphText is tried first and answers true when it has dealt
    // with the text, be it drawn, empty or failed. On false, the text is turned into outlines, cut
    // into areas through the cache, and filled by mask or, failing that, area by area.
    if (!font || !brush)
        return SetStatus(InvalidParameter);
    const TGPFontFamily* family = gdip::FontFamilyOf(*font);
    if (!family)
        return SetStatus(InvalidParameter);
    // the state goes out with the first paint, clip and pen together
    if (!PainterReady())
        return FLastStatus;
    const float em = gdip::FontEmSizeInWorld(*font, FDpiY, PixelsPerWorldUnit());
    TStatus glyphStatus = Ok;
    if (DrawGlyphText(Head(string, length), *family, gdip::FontStyleOf(*font), em, layoutRect, format, *brush,
                      glyphStatus))
        return SetStatus(glyphStatus);
    gdip::PathGeometry outlines;
    TGPRectF clipRect{};
    const TStatus s = gdip::StringOutlines(Head(string, length), *family, gdip::FontStyleOf(*font), em,
                                           layoutRect, format, outlines, &clipRect);
    if (s != Ok)
        return SetStatus(s);
    // Text without any outline, such as blanks, is a success with nothing to paint; the clip is
    // not touched for it.
    if (outlines.Points.empty())
        return Ok;
    const std::vector<QPainterPath> areas = AreaCache().Areas(outlines, FRender);
    const bool clipped = clipRect.Width > 0 && clipRect.Height > 0;
    // clipped to the layout box for this call only
    std::optional<TGPRegion> clip;
    if (clipped) {
        // The clip is copied before SetClip narrows it, as the restore at the end needs the old
        // one. An empty optional there means that nothing was changed.
        clip = FClip;
        SetClip(clipRect, CombineModeIntersect);
    }
    TStatus filled = Ok;
    // Preparing the painter has to come after SetClip, so that the layout box is part of the clip
    // it sets. If the preparation or the mask fails, the areas are filled one by one and the first
    // error stops the filling.
    const bool masked = PreparePainter(true) && FillMaskedText(*brush, areas);
    if (!masked)
        for (const QPainterPath& area : areas)
            if (filled == Ok)
                filled = FillDeviceArea(*brush, area, true);
    if (clip) {
        FClip = *clip;
        // FClip is back as it was, but the painter still carries the narrowed clip. The flag has
        // it set up again before later drawing.
        FPainterDirty = true;
    }
    return filled;
}

// Glyph runs are for solid colours on a PDF engine, with a transform that at most moves and
// scales, equally in both directions and without mirroring. FPainter is used without a test, so
// callers have to go through PainterReady first.
bool TGPGraphics::GlyphRunsPossible(const TGPBrush& brush) const
{
    if (brush.GetType() != BrushTypeSolidColor || !FPainter->paintEngine() ||
        FPainter->paintEngine()->type() != QPaintEngine::Pdf || FRender.type() > QTransform::TxScale)
        return false;
    const double scale = FRender.m11();
    // The tolerance is relative to the scale: with m11 at 2, an m22 of 2.000001 passes, and 2.1
    // does not. A negative m22, which flips the text, fails as well.
    return scale > 0 && std::abs(FRender.m22() - scale) <= 1e-6 * scale;
}

// Our own file writer reads the face itself; Qt's engines take Qt's font of it.
struct TGPGraphics::TGlyphFace
{
    std::shared_ptr<const TPdfFaceSource> Own;
    QRawFont Raw;
    double PixelSize = 0;

    bool Valid() const { return Own || Raw.isValid(); }
};

TGPGraphics::TGlyphFace TGPGraphics::GlyphFaceOf(gdip::FontFace* face, double pixelSize) const
{
    TGlyphFace f;
    f.PixelSize = pixelSize;
    // Without a face neither source is set, so Valid answers false and the callers take another
    // way to draw.
    if (!face)
        return f;
    if (dynamic_cast<TPdfPaintEngine*>(FPainter->paintEngine()))
        f.Own = gdip::PdfSourceOf(*face);
    else
        f.Raw = gdip::RawFontOf(*face, pixelSize);
    return f;
}

// Draws the glyphs in order: origins to device space, pen, painter state, note of the inked area,
// then the run. The brush must be a solid one, since it is cast without a test; GlyphRunsPossible
// has checked that for the callers here.
void TGPGraphics::EmitGlyphRun(const gdip::GlyphPlacement& glyphs, const TGlyphFace& face, const TGPBrush& brush,
                               bool onDots)
{
    QList<QPointF> positions;
    positions.reserve(qsizetype(glyphs.Origins.size()));
    // on whole dots the page writes each glyph's step as a short integer
    for (const TGPPointF& p : glyphs.Origins) {
        const QPointF d = FRender.map(QPointF(p.X, p.Y));
        // Rounding happens in device space, after the transform, and to the nearest dot, halves to
        // the even one in the default rounding mode: 10.5 becomes 10 and 11.5 becomes 12. The ink
        // below is worked out from the rounded positions, so it fits what is drawn.
        positions.push_back(onDots ? QPointF(std::nearbyint(d.x()), std::nearbyint(d.y())) : d);
    }
    QList<quint32> indexes(glyphs.Indexes.begin(), glyphs.Indexes.end());
    // the pen stays: runs of one colour one after the other set it once. Text takes its colour
    // from the pen alone; without a brush the page does not write a fill colour with the pen.
    SetTextPen(brush);
    // pen and clip go out in one state
    const std::optional<QRectF> ink = GlyphInk(glyphs, positions, face.PixelSize);
    if (!PreparePainter(true, ink ? &*ink : nullptr))
        return;
    // The top byte of the colour is its alpha. Just a fully opaque colour, 0xFF, is noted as
    // plain.
    const bool plain = (static_cast<const TGPSolidBrush&>(brush).GetColor() >> 24) == 0xFF;
    // With a known box just that part counts as inked; without one, the note is made for the whole
    // clip, as the glyphs could be anywhere in it.
    if (ink)
        NoteInk(*ink, plain);
    else
        NoteClipInk(plain);
    // the file writer of our own takes the glyphs as they are; the painter would hand it outlines
    if (face.Own) {
        if (auto* pdf = dynamic_cast<TPdfPaintEngine*>(FPainter->paintEngine())) {
            // DrawGlyphs is called on the engine directly, past the painter. The painter hands pen
            // and clip changes to its engine lazily, so they have to be pushed out first or the
            // glyphs would get the state of an earlier drawing.
            pdf->syncState();
            pdf->DrawGlyphs(face.Own, face.PixelSize, indexes, positions);
        }
        return;
    }
    QGlyphRun run;
    run.setRawFont(face.Raw);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    // The positions are already in device space and hold the whole offset, hence the origin at
    // zero.
    FPainter->drawGlyphRun(QPointF(0, 0), run);
}

// Bounds what the glyphs may cover without looking at any single glyph: the box around all
// origins, widened by the box of the face. It can be larger than the real ink. No value means that
// the extent is unknown, not that it is empty, and callers must treat it so.
std::optional<QRectF> TGPGraphics::GlyphInk(const gdip::GlyphPlacement& glyphs, const QList<QPointF>& positions,
                                            double pixelSize) const
{
    const gdip::FaceMetrics* m = glyphs.Face ? &gdip::MetricsOf(*glyphs.Face) : nullptr;
    if (!m || m->EmHeight <= 0 || m->BoxRight <= m->BoxLeft || m->BoxTop <= m->BoxBottom || positions.empty())
        return std::nullopt;
    double left = positions[0].x(), right = left, top = positions[0].y(), bottom = top;
    for (const QPointF& p : positions) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    // Turns font units into device units: an EmHeight of 1000 at 20 pixels gives 0.02. A BoxTop of
    // 900 then reaches 18 pixels above the highest origin and a BoxBottom of -200 reaches 4 below
    // the lowest. Font units count upward and device rows downward, hence the subtraction.
    const double s = pixelSize / m->EmHeight;
    return QRectF(QPointF(left + m->BoxLeft * s, top - m->BoxTop * s),
                  QPointF(right + m->BoxRight * s, bottom - m->BoxBottom * s));
}

void TGPGraphics::SetTextPen(const TGPBrush& brush)
{
    const QPen pen(ArgbToQColor(static_cast<const TGPSolidBrush&>(brush).GetColor()));
    // A pen that is already right is left alone, so no state change is raised between runs of one
    // colour. The brush gets the same test for the same reason.
    if (FPainter->pen() != pen) {
        if (FPainter->brush().style() != Qt::NoBrush)
            FPainter->setBrush(Qt::NoBrush);
        FPainter->setPen(pen);
    }
}

bool TGPGraphics::KeepsTextAsGlyphs(const TGPBrush& brush)
{
    // The order matters: GlyphRunsPossible reads the painter that PainterReady has to provide.
    return PainterReady() && GlyphRunsPossible(brush);
}

// Draws all the runs or none: false comes back before anything is painted, so the caller can still
// draw the text in another way without painting parts of it twice.
bool TGPGraphics::FillGlyphRuns(const std::vector<TGPGlyphRun>& runs, const TGPBrush& brush)
{
    if (runs.empty() || !PainterReady() || !GlyphRunsPossible(brush))
        return false;
    // every face is looked up before the first run goes out
    std::vector<std::pair<gdip::FontFace*, TGlyphFace>> faces;
    faces.reserve(runs.size());
    for (const TGPGlyphRun& run : runs) {
        // Index 0 is the glyph a font shows for a missing character, so a run holding it is
        // refused. The size test is written as a negation to turn down NaN along with zero and
        // negative sizes.
        if (run.Indexes.empty() || run.Indexes.size() != run.Origins.size() || !(run.EmSize > 0) ||
            std::find(run.Indexes.begin(), run.Indexes.end(), 0u) != run.Indexes.end())
            return false;
        gdip::FontFace* face = gdip::FaceOfFile(run.FontFile, run.FaceIndex);
        TGlyphFace glyphFace = GlyphFaceOf(face, double(run.EmSize) * FRender.m11());
        if (!glyphFace.Valid())
            return false;
        faces.emplace_back(face, std::move(glyphFace));
    }
    // runs one after the other in the same face and size go out as one: each glyph keeps its origin
    for (size_t i = 0; i < runs.size();) {
        gdip::GlyphPlacement glyphs;
        glyphs.Face = faces[i].first;
        glyphs.EmSize = runs[i].EmSize;
        size_t end = i;
        // Just neighbours are joined, which keeps the painting order: faces A, A, B, A go out as
        // three runs. Entry i itself meets the condition, so end moves on by at least one and the
        // outer loop ends.
        while (end < runs.size() && faces[end].first == faces[i].first && runs[end].EmSize == runs[i].EmSize) {
            glyphs.Indexes.insert(glyphs.Indexes.end(), runs[end].Indexes.begin(), runs[end].Indexes.end());
            glyphs.Origins.insert(glyphs.Origins.end(), runs[end].Origins.begin(), runs[end].Origins.end());
            ++end;
        }
        EmitGlyphRun(glyphs, faces[i].second, brush);
        i = end;
    }
    return true;
}

namespace {

// A closed path of four sides along the axes.
bool IsUprightRectPath(const QPainterPath& path)
{
    if (path.elementCount() != 5 || !path.elementAt(0).isMoveTo())
        return false;
    const QRectF b = path.boundingRect();
    const auto same = [](double a, double c) { return std::abs(a - c) <= 1e-4; };
    for (int i = 0; i < 5; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if ((i > 0 && !e.isLineTo()) || (!same(e.x, b.left()) && !same(e.x, b.right())) ||
            (!same(e.y, b.top()) && !same(e.y, b.bottom())))
            return false;
        if (i > 0) {
            const QPainterPath::Element p = path.elementAt(i - 1);
            // Each side must change exactly one coordinate. From (0,0) to (10,0) just x changes,
            // which is fine; a diagonal to (10,5) changes both and a repeated point changes
            // neither, and either makes the two tests equal.
            if (same(e.x, p.x) == same(e.y, p.y))
                return false;
        }
    }
    return same(path.elementAt(4).x, path.elementAt(0).x) && same(path.elementAt(4).y, path.elementAt(0).y);
}

} // namespace

// The same bounds for glyphs still in world space. DrawGlyphText needs them before the run goes
// out, to decide about clipping; the origins are mapped here without rounding to dots.
std::optional<QRectF> TGPGraphics::GlyphInk(const gdip::GlyphPlacement& glyphs, const TGlyphFace& face) const
{
    QList<QPointF> positions;
    positions.reserve(qsizetype(glyphs.Origins.size()));
    for (const TGPPointF& p : glyphs.Origins)
        positions.push_back(FRender.map(QPointF(p.X, p.Y)));
    return GlyphInk(glyphs, positions, face.PixelSize);
}

// Tells whether the layout box would cut anything off, so that a clip is set just where it shows.
// There must be glyphs or decorations to test: DrawGlyphText has left already when both are empty.
bool TGPGraphics::CutsGlyphs(const TGPRectF& rect, const gdip::GlyphPlacement& glyphs,
                             const std::optional<QRectF>& ink) const
{
    // the glyphs' boxes and the decorations within the rectangle: its clip would cut nothing
    QRectF reach;
    if (!glyphs.Indexes.empty()) {
        // When the extent is unknown the answer is yes, which costs a clip but cannot let glyphs
        // run out of the box.
        if (!ink)
            return true;
        reach = *ink;
    }
    if (!glyphs.Decorations.Points.empty())
        reach |= gdip::ToPainterPath(glyphs.Decorations, FRender).boundingRect();
    const QRectF box = FRender.mapRect(QRectF(rect.X, rect.Y, rect.Width, rect.Height));
    // Both sides are in device space. If the box ends at x 100 and the ink reaches 102, the clip
    // is needed; at 98 it is not.
    return !box.contains(reach);
}

// True means that the text is dealt with and status holds the outcome, errors and empty text
// included; false means that nothing was drawn and DrawText goes on with outlines. A layout error
// is thus reported at once and not tried again as outlines.
bool TGPGraphics::DrawGlyphText(const QString& text, const TGPFontFamily& family, int32_t style, float em,
                                const TGPRectF& layoutRect, const TGPStringFormat* format,
                                const TGPBrush& brush, TStatus& status)
{
    if (!GlyphRunsPossible(brush))
        return false;
    gdip::GlyphPlacement glyphs;
    TGPRectF clipRect{};
    status = gdip::StringGlyphs(text, family, style, em, layoutRect, format, glyphs, &clipRect);
    if (status != Ok)
        return true;
    if (glyphs.Indexes.empty() && glyphs.Decorations.Points.empty())
        return true;
    const TGlyphFace face = GlyphFaceOf(glyphs.Face, double(em) * FRender.m11());
    if (!face.Valid())
        return false;
    const std::optional<QRectF> ink = glyphs.Indexes.empty() ? std::nullopt : GlyphInk(glyphs, face);
    // A clipRect without width or height stands for no clip, so cut stays false and the rectangle
    // is not used further down.
    const bool cut = clipRect.Width > 0 && clipRect.Height > 0 && CutsGlyphs(clipRect, glyphs, ink);
    // the file writer of our own clips the glyphs to the rectangle within the clip it has: nothing
    // is intersected here
    if (face.Own && ink && glyphs.Decorations.Points.empty() && PainterReady()) {
        SetTextPen(brush);
        // The painter needs the current clip before hasClipping and clipBoundingRect are asked
        // below. In this branch FClip is left as it is and the painter's own clip is narrowed and
        // put back by hand.
        if (!PreparePainter(true, &*ink)) {
            status = FLastStatus;
            return true;
        }
        status = Ok;
        const QRectF box = FRender.mapRect(QRectF(clipRect.X, clipRect.Y, clipRect.Width, clipRect.Height));
        // glyphs that nothing of the clip shows are left out, as the text layer has only what is seen
        const bool clipped = FPainter->hasClipping();
        // The test uses boxes, so it may keep glyphs that turn out hidden. With ink from x 0 to 50
        // and a layout box from 60 on, nothing can show and the text is skipped with status Ok.
        if ((cut && !box.intersects(*ink)) || (clipped && !FPainter->clipBoundingRect().intersects(cut ? box & *ink : *ink)))
            return true;
        if (!cut) {
            EmitGlyphRun(glyphs, face, brush);
            return true;
        }
        // the painter's clip is one path here: it is set again as it was. An upright rectangle
        // meets the box as one rectangle, any other clip gets the box as a clip of its own.
        const QPainterPath prior = clipped ? FPainter->clipPath() : QPainterPath();
        if (!clipped || IsUprightRectPath(prior))
            FPainter->setClipRect(clipped ? box & prior.boundingRect() : box, Qt::ReplaceClip);
        else
            FPainter->setClipRect(box, Qt::IntersectClip);
        EmitGlyphRun(glyphs, face, brush);
        if (clipped)
            FPainter->setClipPath(prior, Qt::ReplaceClip);
        else
            FPainter->setClipping(false);
        return true;
    }
    std::optional<TGPRegion> clip;
    if (cut) {
        // The general way, for Qt's own font or text with decorations: the clip is narrowed in
        // FClip and restored after drawing, as in DrawText. SetClip must come before the glyphs go
        // out, because EmitGlyphRun prepares the painter with it.
        clip = FClip;
        SetClip(clipRect, CombineModeIntersect);
    }
    // the glyphs set the state for what they cover
    if (PainterReady()) {
        if (!glyphs.Indexes.empty())
            EmitGlyphRun(glyphs, face, brush);
        // Decorations are filled as paths after the glyphs and under the same clip; they decide
        // the status.
        status = glyphs.Decorations.Points.empty()
                     ? Ok
                     : FillDeviceArea(brush, gdip::ToPainterPath(glyphs.Decorations, FRender), true);
    } else {
        status = FLastStatus;
    }
    if (clip) {
        FClip = *clip;
        FPainterDirty = true;
    }
    return true;
}

// Lays out all the strings first and emits them as one run if that is possible. Nothing is painted
// until the layouts are complete, so giving up halfway leaves a blank start for drawing the
// strings one by one.
TStatus TGPGraphics::DrawStrings(const std::vector<TGPPlacedString>& strings, const TGPFont* font,
                                 const TGPStringFormat* format, const TGPBrush* brush)
{
    if (!font || !brush)
        return SetStatus(InvalidParameter);
    const TGPFontFamily* family = gdip::FontFamilyOf(*font);
    if (!family)
        return SetStatus(InvalidParameter);
    if (strings.size() > 1 && PainterReady() && GlyphRunsPossible(*brush)) {
        // one run for all, when every string lays out as plain glyphs of one face and needs no clip
        const float em = gdip::FontEmSizeInWorld(*font, FDpiY, PixelsPerWorldUnit());
        gdip::GlyphPlacement all;
        bool plain = true;
        // a string laid out before in a box of the same size and format is the same glyphs, moved
        struct TLaidOut
        {
            // String is the index of the string that was laid out; First and Count give its range
            // of glyphs in the joined run.
            size_t String, First, Count;
        };
        std::vector<TLaidOut> laidOut;
        laidOut.reserve(strings.size());
        for (size_t n = 0; n < strings.size(); ++n) {
            const TGPPlacedString& s = strings[n];
            const TGPStringFormat* f = s.Format ? s.Format : format;
            // Formats are compared by address, after the default has been filled in; two equal
            // formats at different addresses lead to a second layout, not to a wrong result. The
            // position of the box plays no part.
            const auto same = std::find_if(laidOut.begin(), laidOut.end(), [&](const TLaidOut& l) {
                const TGPPlacedString& o = strings[l.String];
                return o.Rect.Width == s.Rect.Width && o.Rect.Height == s.Rect.Height &&
                       (o.Format ? o.Format : format) == f && o.Text == s.Text;
            });
            if (same != laidOut.end()) {
                // The glyphs of the earlier string are copied with the offset between the boxes:
                // box X 10 against 60 gives dx 50, and an origin at 12.5 lands at 62.5. The copy
                // is not added to laidOut, so later repeats refer to the first one too.
                const float dx = s.Rect.X - strings[same->String].Rect.X;
                const float dy = s.Rect.Y - strings[same->String].Rect.Y;
                for (size_t k = same->First; k < same->First + same->Count; ++k) {
                    const uint32_t index = all.Indexes[k];
                    const TGPPointF origin{all.Origins[k].X + dx, all.Origins[k].Y + dy};
                    all.Indexes.push_back(index);
                    all.Origins.push_back(origin);
                }
                continue;
            }
            gdip::GlyphPlacement glyphs;
            TGPRectF clipRect{};
            // A string ends the attempt when its layout fails, asks for a clip, has decorations,
            // has no face or has another face than those before it. One run can carry a single
            // face and no clip of its own.
            if (gdip::StringGlyphs(s.Text, *family, gdip::FontStyleOf(*font), em, s.Rect, f, glyphs, &clipRect) !=
                    Ok ||
                (clipRect.Width > 0 && clipRect.Height > 0) || !glyphs.Decorations.Points.empty() ||
                !glyphs.Face || (all.Face && glyphs.Face != all.Face)) {
                plain = false;
                break;
            }
            // First must be taken before the glyphs are appended, while the size of the joined
            // list is still the index where they will start.
            laidOut.push_back({n, all.Indexes.size(), glyphs.Indexes.size()});
            all.Face = glyphs.Face;
            all.Indexes.insert(all.Indexes.end(), glyphs.Indexes.begin(), glyphs.Indexes.end());
            all.Origins.insert(all.Origins.end(), glyphs.Origins.begin(), glyphs.Origins.end());
        }
        const TGlyphFace face = plain ? GlyphFaceOf(all.Face, double(em) * FRender.m11()) : TGlyphFace();
        if (face.Valid()) {
            // A valid face with no glyphs counts as done, with nothing to emit. The run goes out
            // with origins rounded to whole device dots.
            if (!all.Indexes.empty())
                EmitGlyphRun(all, face, *brush, true);
            return SetStatus(Ok);
        }
    }
    // The single way stops at the first string that fails and returns its status; the strings
    // before it stay drawn.
    for (const TGPPlacedString& s : strings)
        if (const TStatus status = DrawText(s.Text, -1, font, s.Rect, s.Format ? s.Format : format, brush);
            status != Ok)
            return status;
    return Ok;
}

// True tells the caller to draw the content, false to leave it out because the form is dealt with.
// The depth goes up on either answer, so an EndKept is owed for each call. A nested call just
// answers true, and its drawing goes into the outer form.
bool TGPGraphics::BeginKept(quintptr key)
{
    if (FKeptDepth++ > 0 || !FPainter || FInHdc)
        return true;
    auto* pdf = dynamic_cast<TPdfPaintEngine*>(FPainter->paintEngine());
    // Without a PDF engine of this kind, or if the painter cannot be prepared, no form is opened:
    // the caller draws as usual, and EndKept does nothing more than count down.
    if (!pdf || !PreparePainter())
        return true;
    // The state has to reach the engine before the form begins, because BeginForm is called past
    // the painter.
    pdf->syncState();
    const int use = pdf->BeginForm(key, FRender);
    if (use == 0) {
        pdf->EndForm(true);
        return false;
    }
    // The white left out goes under what the form may paint, and its area counts as inked: nothing
    // within it is left out, as the form lands on other labels too.
    if (FTrackInk) {
        const std::optional<QPainterPath> clip = DeviceClip();
        // Without a clip the form may paint anywhere. The whole device, widened by one, is
        // whitened, and the tracking ends: with all of it counted as inked, the lists have nothing
        // left to tell.
        if (!clip) {
            WhitenUnder(DeviceBounds().adjusted(-1, -1, 1, 1));
            FTrackInk = false;
            FInked.clear();
            FBareWhite.clear();
        } else {
            const QRectF b = clip->boundingRect();
            // One point in device dots, taken from the finer direction: 600 dpi gives about 8.3.
            // Bounds from 10.4 to 50.2 are first rounded outward to 10 and 51 and then widened by
            // that on each side.
            const double margin = std::max(FDpiX, FDpiY) / 72.0;
            const QRectF area = QRectF(QPointF(std::floor(b.left()), std::floor(b.top())),
                                       QPointF(std::ceil(b.right()), std::ceil(b.bottom())))
                                    .adjusted(-margin, -margin, margin, margin);
            if (use != 2)
                WhitenUnder(area);
            NoteInk(area, true);
        }
    }
    if (use != 1) {
        // The form is closed at once, as there is nothing for the caller to draw. A form that ends
        // with any value but 2 here counts as not plain, and that carries over to FOpaqueOnly for
        // the page.
        FOpaqueOnly = FOpaqueOnly && use == 2;
        pdf->EndForm(use == 2);
        return false;
    }
    FKeptForm = true;
    // The page's flag is put aside and a fresh one started, so that at the end it tells about the
    // content of the form alone. EndKept joins the two again.
    FKeptOpaqueOnly = FOpaqueOnly;
    FOpaqueOnly = true;
    return true;
}

// Counts down one level and closes the form when the outermost level ends and BeginKept had opened
// one. The first test keeps an unmatched call from taking the depth below zero.
void TGPGraphics::EndKept()
{
    if (FKeptDepth <= 0 || --FKeptDepth > 0 || !FKeptForm)
        return;
    FKeptForm = false;
    const bool plain = FOpaqueOnly;
    // The page stays plain if it was so before and the form is too. If the page flag was false and
    // the form is plain, the form is ended as plain and the page flag still goes back to false.
    FOpaqueOnly = FKeptOpaqueOnly && plain;
    if (auto* pdf = FPainter ? dynamic_cast<TPdfPaintEngine*>(FPainter->paintEngine()) : nullptr)
        pdf->EndForm(plain);
    // the page writes its clip anew after the form
    FPainterDirty = true;
}

// Joins the two sources of clipping, the base clip and FClip. No value means unclipped, which
// differs from an empty path, where nothing shows.
std::optional<QPainterPath> TGPGraphics::DeviceClip() const
{
    if (FHasBaseClip && FClip.Infinite())
        return FBaseClip;
    // Both areas go through SaneArea before they are intersected; the cases with a single clip
    // hand their path on unchanged.
    if (FHasBaseClip)
        return gdip::SaneArea(FClip.Area()).intersected(gdip::SaneArea(FBaseClip));
    if (!FClip.Infinite())
        return FClip.Area();
    return std::nullopt;
}

// Answers false when the mask could not be used, and the caller then fills the areas itself. A
// brush that is not solid is turned down before anything is noted. The painter must have been
// prepared already, as DrawText does.
bool TGPGraphics::FillMaskedText(const TGPBrush& brush, const std::vector<QPainterPath>& areas)
{
    if (brush.GetType() != BrushTypeSolidColor)
        return false;
    const std::optional<QPainterPath> deviceClip = DeviceClip();
    // Noted as not plain whatever the colour: the antialiased edges of a mask let the ground show
    // through.
    NoteClipInk(false);
    return gdip::FillTextMasks(*FPainter, areas, static_cast<const TGPSolidBrush&>(brush).GetColor(),
                               deviceClip ? &*deviceClip : nullptr);
}

TStatus TGPGraphics::FillTextPath(const TGPBrush* brush, const TGPGraphicsPath* path)
{
    if (!path || !brush)
        return SetStatus(InvalidParameter);
    const gdip::PathGeometry& geometry = gdip::GeometryOf(*path);
    // Solid brushes try the mask first and fall back to filling the path under the same transform.
    // Empty paths and other brushes go to FillGeometry.
    if (!geometry.Points.empty() && brush->GetType() == BrushTypeSolidColor) {
        // the mask takes the clip itself: it is rasterised only for the plain fill
        if (!PrepareUnclipped() && !PreparePainter())
            return FLastStatus;
        const std::optional<QPainterPath> deviceClip = DeviceClip();
        NoteClipInk(false);
        if (gdip::FillGeometryMask(*FPainter, geometry, FRender,
                                   static_cast<const TGPSolidBrush*>(brush)->GetColor(),
                                   deviceClip ? &*deviceClip : nullptr))
            return Ok;
        return FillDeviceArea(*brush, gdip::ToPainterPath(geometry, FRender));
    }
    return FillGeometry(brush, geometry);
}

TStatus TGPGraphics::DrawString(const QString& string, int32_t length, const TGPFont* font,
                                const TGPRectF& layoutRect, const TGPStringFormat* stringFormat,
                                const TGPBrush* brush)
{
    return DrawText(string, length, font, layoutRect, stringFormat, brush);
}

TStatus TGPGraphics::DrawString(const QString& string, int32_t length, const TGPFont* font,
                                const TGPPointF& origin, const TGPStringFormat* stringFormat,
                                const TGPBrush* brush)
{
    // A point becomes a layout box of zero width and height at that place, so all the variants
    // share the one way through DrawText.
    return DrawText(string, length, font, TGPRectF{origin.X, origin.Y, 0, 0}, stringFormat, brush);
}

TStatus TGPGraphics::DrawString(const QString& string, int32_t length, const TGPFont* font,
                                const TGPPointF& origin, const TGPBrush* brush)
{
    return DrawText(string, length, font, TGPRectF{origin.X, origin.Y, 0, 0}, nullptr, brush);
}

TStatus TGPGraphics::MeasureString(const QString& string, int32_t length, const TGPFont* font,
                                   const TGPRectF& layoutRect, const TGPStringFormat* stringFormat,
                                   TGPRectF* boundingBox, int32_t* codepointsFitted,
                                   int32_t* linesFilled) const
{
    if (!font || !boundingBox)
        return SetStatus(InvalidParameter);
    const TGPFontFamily* family = gdip::FontFamilyOf(*font);
    if (!family)
        return SetStatus(InvalidParameter);
    // The size is worked out as in DrawText, from the same resolution and page scale, so that
    // measured and drawn text agree. No painter is needed for measuring.
    const float em = gdip::FontEmSizeInWorld(*font, FDpiY, PixelsPerWorldUnit());
    return SetStatus(gdip::MeasureStringLayout(Head(string, length), *family, gdip::FontStyleOf(*font), em,
                                               layoutRect, stringFormat, *boundingBox, codepointsFitted,
                                               linesFilled));
}

TStatus TGPGraphics::MeasureString(const QString& string, int32_t length, const TGPFont* font,
                                   const TGPSizeF& layoutRectSize, const TGPStringFormat* stringFormat,
                                   TGPSizeF* size, int32_t* codepointsFitted, int32_t* linesFilled) const
{
    if (!size)
        return SetStatus(InvalidParameter);
    TGPRectF box;
    const TStatus s =
        MeasureString(string, length, font, TGPRectF{0, 0, layoutRectSize.Width, layoutRectSize.Height},
                      stringFormat, &box, codepointsFitted, linesFilled);
    *size = {box.Width, box.Height};
    return s;
}

TStatus TGPGraphics::MeasureString(const QString& string, int32_t length, const TGPFont* font,
                                   const TGPPointF& origin, const TGPStringFormat* stringFormat,
                                   TGPRectF* boundingBox) const
{
    return MeasureString(string, length, font, TGPRectF{origin.X, origin.Y, 0, 0}, stringFormat, boundingBox);
}

TStatus TGPGraphics::MeasureString(const QString& string, int32_t length, const TGPFont* font,
                                   const TGPRectF& layoutRect, TGPRectF* boundingBox) const
{
    return MeasureString(string, length, font, layoutRect, nullptr, boundingBox);
}

TStatus TGPGraphics::MeasureString(const QString& string, int32_t length, const TGPFont* font,
                                   const TGPPointF& origin, TGPRectF* boundingBox) const
{
    return MeasureString(string, length, font, TGPRectF{origin.X, origin.Y, 0, 0}, nullptr, boundingBox);
}

TStatus TGPGraphics::MeasureCharacterRanges(const QString& string, int32_t length, const TGPFont* font,
                                            const TGPRectF& layoutRect, const TGPStringFormat* stringFormat,
                                            int32_t regionCount, TGPRegion* regions) const
{
    if (!font || (regionCount > 0 && !regions) || regionCount < 0)
        return SetStatus(InvalidParameter);
    const TGPFontFamily* family = gdip::FontFamilyOf(*font);
    if (!family)
        return SetStatus(InvalidParameter);
    const float em = gdip::FontEmSizeInWorld(*font, FDpiY, PixelsPerWorldUnit());
    std::vector<std::vector<TGPRectF>> ranges;
    const TStatus s = gdip::MeasureRangesLayout(Head(string, length), *family, gdip::FontStyleOf(*font), em,
                                                layoutRect, stringFormat, ranges);
    if (s != Ok)
        return SetStatus(s);
    // Too few regions is an error found before the first one is changed, so the caller's regions
    // stay as they were. A count of zero with a null pointer is accepted if the format yields no
    // ranges.
    if (size_t(regionCount) < ranges.size())
        return SetStatus(InvalidParameter);
    for (int32_t i = 0; i < regionCount; ++i) {
        // Union adds to what a region holds, so it has to be empty first. A range may have several
        // rectangles, for example when it runs over a line break. With 2 ranges and 3 regions, the
        // third is left empty.
        regions[i].MakeEmpty();
        if (size_t(i) < ranges.size())
            for (const TGPRectF& r : ranges[size_t(i)])
                regions[i].Union(r);
    }
    return Ok;
}

// ---------------------------------------------------------------- images

TGPRectF TGPGraphics::ImageBounds(TGPImage& image) const
{
    return {0, 0, float(image.GetWidth()), float(image.GetHeight())};
}

// All the scaled image drawing ends here. The three points are the top left, top right and bottom
// left corners; the fourth follows from them, which allows turned and slanted images. The image is
// checked here, so callers that do not read it can pass it on untested.
TStatus TGPGraphics::DrawImageParallelogram(TGPImage* image, const TGPPointF dest[3], const TGPRectF& srcRect,
                                            TUnit srcUnit, const TGPImageAttributes* attributes)
{
    if (!image)
        return SetStatus(InvalidParameter);
    if (!PreparePainter())
        return FLastStatus;
    // Noted for the whole clip and as not plain, since an image may have transparent parts.
    NoteClipInk(false);
    const TStatus s =
        gdip::DrawImageOn(*FPainter, *image, FRender, dest, srcRect, srcUnit, attributes, FInterpolation);
    // the image part may leave its own painter state behind
    FPainterDirty = true;
    return SetStatus(s);
}

// The position is in device pixels and FRender is not applied, so the image is neither scaled nor
// turned.
TStatus TGPGraphics::DrawImageAtDevicePixel(TGPImage* image, int32_t x, int32_t y)
{
    const QImage* pixels = image ? gdip::ImageSurface(*image) : nullptr;
    if (!pixels)
        return SetStatus(InvalidParameter);
    if (!PreparePainter())
        return FLastStatus;
    // Unsampled pixels are blended directly, not on Qt's thread pool.
    FPainter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    NoteClipInk(false);
    FPainter->drawImage(QPoint(x, y), *pixels);
    // The smoothing hint was changed on the painter itself, so its state has to be set up again
    // for the next drawing.
    FPainterDirty = true;
    return Ok;
}

TStatus TGPGraphics::DrawImage(TGPImage* image, float x, float y)
{
    if (!image)
        return SetStatus(InvalidParameter);
    // at the image's physical size
    const TGPRectF b = ImageBounds(*image);
    const float dpiX = gdip::ImageDpiX(*image), dpiY = gdip::ImageDpiY(*image);
    // Pixels are turned into device dots by the ratio of the resolutions, then into page units:
    // 300 pixels at 150 dpi on a 600 dpi device are 1200 dots, and with 2 dots to the unit that
    // makes 600. An image without a resolution counts one pixel as one dot.
    const float w = b.Width * (dpiX > 0 ? FDpiX / dpiX : 1) / float(FPage.m11());
    const float h = b.Height * (dpiY > 0 ? FDpiY / dpiY : 1) / float(FPage.m22());
    const TGPPointF dest[3] = {{x, y}, {x + w, y}, {x, y + h}};
    return DrawImageParallelogram(image, dest, b, UnitPixel, nullptr);
}

TStatus TGPGraphics::DrawImage(TGPImage* image, const TGPPointF& point)
{
    return DrawImage(image, point.X, point.Y);
}

TStatus TGPGraphics::DrawImage(TGPImage* image, const TGPPoint& point)
{
    return DrawImage(image, float(point.X), float(point.Y));
}

TStatus TGPGraphics::DrawImage(TGPImage* image, int32_t x, int32_t y)
{
    return DrawImage(image, float(x), float(y));
}

TStatus TGPGraphics::DrawImage(TGPImage* image, float x, float y, float width, float height)
{
    if (!image)
        return SetStatus(InvalidParameter);
    const TGPPointF dest[3] = {{x, y}, {x + width, y}, {x, y + height}};
    // The given size decides, so the resolution of the image plays no part; the whole image is
    // stretched into the box.
    return DrawImageParallelogram(image, dest, ImageBounds(*image), UnitPixel, nullptr);
}

TStatus TGPGraphics::DrawImage(TGPImage* image, const TGPRectF& rect)
{
    return DrawImage(image, rect.X, rect.Y, rect.Width, rect.Height);
}

TStatus TGPGraphics::DrawImage(TGPImage* image, const TGPRect& rect)
{
    return DrawImage(image, float(rect.X), float(rect.Y), float(rect.Width), float(rect.Height));
}

TStatus TGPGraphics::DrawImage(TGPImage* image, int32_t x, int32_t y, int32_t width, int32_t height)
{
    return DrawImage(image, float(x), float(y), float(width), float(height));
}

TStatus TGPGraphics::DrawImage(TGPImage* image, const TGPPointF* destPoints, int32_t count)
{
    // Exactly three points are taken, as the parallelogram reads three and a shorter array would
    // be read past its end.
    if (!image || !destPoints || count != 3)
        return SetStatus(InvalidParameter);
    return DrawImageParallelogram(image, destPoints, ImageBounds(*image), UnitPixel, nullptr);
}

TStatus TGPGraphics::DrawImage(TGPImage* image, float x, float y, float srcx, float srcy, float srcwidth,
                               float srcheight, TUnit srcUnit)
{
    if (!image)
        return SetStatus(InvalidParameter);
    // The size of the source part is counted in device dots and divided by the page scale: 120 at
    // 2 dots to the unit gives 60. The resolution of the image does not enter here, unlike in the
    // variant that draws the whole image at a point.
    const float w = srcwidth / float(FPage.m11()), h = srcheight / float(FPage.m22());
    const TGPPointF dest[3] = {{x, y}, {x + w, y}, {x, y + h}};
    return DrawImageParallelogram(image, dest, TGPRectF{srcx, srcy, srcwidth, srcheight}, srcUnit, nullptr);
}

TStatus TGPGraphics::DrawImage(TGPImage* image, const TGPRectF& destRect, float srcx, float srcy,
                               float srcwidth, float srcheight, TUnit srcUnit,
                               const TGPImageAttributes* imageAttributes)
{
    // The box is handed on by its corners as they come. With a negative Width the second corner
    // lies left of the first, so the direction of the box is kept for the drawing.
    const TGPPointF dest[3] = {{destRect.X, destRect.Y},
                               {destRect.X + destRect.Width, destRect.Y},
                               {destRect.X, destRect.Y + destRect.Height}};
    return DrawImageParallelogram(image, dest, TGPRectF{srcx, srcy, srcwidth, srcheight}, srcUnit,
                                  imageAttributes);
}

TStatus TGPGraphics::DrawImage(TGPImage* image, const TGPRect& destRect, int32_t srcx, int32_t srcy,
                               int32_t srcwidth, int32_t srcheight, TUnit srcUnit,
                               const TGPImageAttributes* imageAttributes)
{
    return DrawImage(
        image, TGPRectF{float(destRect.X), float(destRect.Y), float(destRect.Width), float(destRect.Height)},
        float(srcx), float(srcy), float(srcwidth), float(srcheight), srcUnit, imageAttributes);
}

TStatus TGPGraphics::DrawImage(TGPImage* image, const TGPRectF& destRect, const TGPRectF& sourceRect,
                               TUnit srcUnit, const TGPImageAttributes* imageAttributes)
{
    return DrawImage(image, destRect, sourceRect.X, sourceRect.Y, sourceRect.Width, sourceRect.Height,
                     srcUnit, imageAttributes);
}

TStatus TGPGraphics::DrawImage(TGPImage* image, const TGPPointF* destPoints, int32_t count, float srcx,
                               float srcy, float srcwidth, float srcheight, TUnit srcUnit,
                               const TGPImageAttributes* imageAttributes)
{
    // The image is not tested here, as DrawImageParallelogram does that; the points must be,
    // because they are passed on as an array of three.
    if (!destPoints || count != 3)
        return SetStatus(InvalidParameter);
    return DrawImageParallelogram(image, destPoints, TGPRectF{srcx, srcy, srcwidth, srcheight}, srcUnit,
                                  imageAttributes);
}
