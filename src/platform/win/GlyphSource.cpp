/*
 * Supplies glyph outlines, advances and kerning for a logical font, from its font file through
 * FreeType or from synthetic boxes. CreateGlyphSource uses the installed factory if there is one,
 * else CreateFreeTypeSource, which selects the file, takes an idle face from the pool or opens
 * one, and gives it to a TFreeTypeGlyphSource. That source reads unscaled font units, multiplies
 * them by one scale, and returns its face to the pool on destruction. LibraryLock covers the
 * library and the pool; the kerning cache and the factory have locks of their own.
 */
#include "platform/win/GlyphSource.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TAGS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

namespace {

// FreeType's library is shared; opening and closing faces on it takes this lock.
std::mutex& LibraryLock()
{
    static std::mutex lock;
    return lock;
}

// Started on first use. A failure is kept as null and not tried again, since the static is
// initialised once.
FT_Library Library()
{
    static FT_Library library = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0)
            return FT_Library(nullptr);
        return l;
    }();
    return library;
}

int32_t RoundI(double v)
{
    return int32_t(std::nearbyint(v));
}

// Faces closed by their sources wait here for the next source of the same file: opening a face
// reads and parses the font file, which costs more than laying out a short text. A face is used
// by one source at a time. Guarded by LibraryLock.
struct TFaceKey
{
    QByteArray File;
    int Index = 0;
    // Two keys are the same when neither is less than the other, which is how Take matches them.
    bool operator<(const TFaceKey& o) const { return Index != o.Index ? Index < o.Index : File < o.File; }
};

class TFacePool
{
public:
    // Takes the face off the idle list, so two live sources of one file do not share it. Null
    // means that the caller has to open one.
    FT_Face Take(const TFaceKey& key)
    {
        for (auto it = FIdle.begin(); it != FIdle.end(); ++it)
            if (!(it->first < key) && !(key < it->first)) {
                FT_Face face = it->second;
                FIdle.erase(it);
                return face;
            }
        return nullptr;
    }
    // Takes over ownership of the face. A key can be listed more than once, when several sources
    // of a file were alive together. The seventeenth idle face pushes out and closes the oldest.
    void Give(const TFaceKey& key, FT_Face face)
    {
        FIdle.emplace_back(key, face);
        if (FIdle.size() > MaxIdle) {
            FT_Done_Face(FIdle.front().second);
            FIdle.erase(FIdle.begin());
        }
    }

private:
    static constexpr size_t MaxIdle = 16;
    // oldest first
    std::vector<std::pair<TFaceKey, FT_Face>> FIdle;
};

// Never destroyed: faces still idle at exit go with the process.
TFacePool& FacePool()
{
    static auto* pool = new TFacePool;
    return *pool;
}

// The legacy kerning table of a face, by characters of the basic plane, in font units; read
// once per face file.
struct TRawKerning
{
    char16_t First;
    char16_t Second;
    int16_t Value;
};
using TRawKernings = std::shared_ptr<const std::vector<TRawKerning>>;

// Returns an empty list, not null, for a face without a usable table, so the result can be
// dereferenced without a test.
TRawKernings ReadRawKernings(FT_Face face)
{
    auto out = std::make_shared<std::vector<TRawKerning>>();
    FT_ULong length = 0;
    // With a null buffer FreeType reports only the table's length; the second call fills a buffer
    // of that size.
    if (FT_Load_Sfnt_Table(face, TTAG_kern, 0, nullptr, &length) != 0 || length < 4)
        return out;
    std::vector<uint8_t> t(length);
    if (FT_Load_Sfnt_Table(face, TTAG_kern, 0, t.data(), &length) != 0)
        return out;
    // Values are big-endian. A read past the end gives 0, so a truncated table cannot lead outside
    // the buffer.
    auto u16 = [&](size_t at) -> uint32_t { return at + 2 <= t.size() ? (t[at] << 8) | t[at + 1] : 0; };
    if (u16(0) != 0)
        return out; // only the original table layout
    // glyph → characters of the basic plane
    std::multimap<FT_UInt, char16_t> chars;
    FT_UInt gi = 0;
    // FreeType sets gi to 0 after the last character. The map allows several characters per glyph,
    // as when space and no-break space share one.
    for (FT_ULong c = FT_Get_First_Char(face, &gi); gi != 0; c = FT_Get_Next_Char(face, c, &gi))
        if (c <= 0xFFFF)
            chars.emplace(gi, char16_t(c));
    const uint32_t tables = u16(2);
    size_t at = 4;
    for (uint32_t k = 0; k < tables && at + 6 <= t.size(); ++k) {
        const uint32_t len = u16(at + 2);
        const uint32_t coverage = u16(at + 4);
        const bool horizontal = coverage & 1;
        const bool minimum = coverage & 2;
        const bool cross = coverage & 4;
        // The high byte of coverage is the format and the low bits are flags; 0x0001, plain
        // horizontal kerning in format 0, passes. The 14 bytes are the 6-byte subtable header and
        // the 8-byte header of the pair list.
        if ((coverage >> 8) == 0 && horizontal && !minimum && !cross && at + 14 <= t.size()) {
            const uint32_t pairs = u16(at + 6);
            size_t p = at + 14;
            // Each pair takes 6 bytes: left glyph, right glyph and a signed value, so 0xFF68 reads
            // as -152. A glyph pair expands to all its character pairs: 2 characters on the left
            // and 3 on the right make 6 entries.
            for (uint32_t j = 0; j < pairs && p + 6 <= t.size(); ++j, p += 6) {
                const FT_UInt left = u16(p), right = u16(p + 2);
                const int16_t value = int16_t(u16(p + 4));
                auto [l0, l1] = chars.equal_range(left);
                for (auto l = l0; l != l1; ++l) {
                    auto [r0, r1] = chars.equal_range(right);
                    for (auto r = r0; r != r1; ++r)
                        out->push_back({l->second, r->second, value});
                }
            }
        }
        // A length of 0 would leave the walk at the same place, so anything shorter than the
        // subtable header ends it.
        if (len < 6)
            break;
        at += len;
    }
    return out;
}

// The lock is released while the table is read, so two threads may read the same one; emplace
// keeps the first result and both return it. Values stay in font units, so one entry serves every
// size. Entries are not removed.
TRawKernings RawKernings(const TFaceKey& key, FT_Face face)
{
    static std::mutex lock;
    static auto* cache = new std::map<TFaceKey, TRawKernings>;
    {
        std::lock_guard<std::mutex> guard(lock);
        const auto found = cache->find(key);
        if (found != cache->end())
            return found->second;
    }
    TRawKernings read = ReadRawKernings(face);
    std::lock_guard<std::mutex> guard(lock);
    return cache->emplace(key, std::move(read)).first->second;
}

// Holds its face alone from construction to destruction. Loading a glyph overwrites the face's
// single glyph slot, so one source must not be used by two threads at once.
class TFreeTypeGlyphSource : public TGlyphSource
{
public:
    TFreeTypeGlyphSource(FT_Face face, double scale, const TTextMetric& metrics, QByteArray file, int index)
        : FFace(face), FScale(scale), FMetrics(metrics), FFile(std::move(file)), FIndex(index)
    {}
    ~TFreeTypeGlyphSource() override
    {
        std::lock_guard<std::mutex> guard(LibraryLock());
        FacePool().Give({FFile, FIndex}, FFace);
    }

    TTextMetric TextMetrics() const override { return FMetrics; }

    // FreeType gives index 0 for a character the face does not map.
    bool HasGlyph(char16_t ch) const override { return FT_Get_Char_Index(FFace, ch) != 0; }

    bool FaceOf(QByteArray& file, int& index, double& emSize) const override
    {
        file = FFile;
        index = FIndex;
        // FScale is the em size divided by the design units, so this gives back the em size
        // without rounding.
        emSize = FScale * FFace->units_per_EM;
        return true;
    }

    uint32_t GlyphIndex(char16_t ch) const override { return FT_Get_Char_Index(FFace, ch); }

    // False means a missing or unloadable glyph. One without contours, such as a space, still
    // returns true with its advance set.
    bool GlyphOutline(char16_t ch, bool flipY, TGlyphMetrics& metrics,
                      std::vector<TGlyphContour>& contours) override
    {
        metrics = {};
        contours.clear();
        const FT_UInt index = FT_Get_Char_Index(FFace, ch);
        // Loading unscaled and unhinted leaves rounding to the very end: an advance of 1139 at a
        // scale of 16/2048 is 8.9 and becomes 9.
        if (index == 0 ||
            FT_Load_Glyph(FFace, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return false;
        const FT_GlyphSlot slot = FFace->glyph;
        metrics.CellIncX = RoundI(double(slot->advance.x) * FScale);
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
            return true;
        const FT_Outline& o = slot->outline;
        if (o.n_points > 0) {
            // The control box also spans off-curve points, so it can be larger than the visible
            // shape.
            FT_BBox box;
            FT_Outline_Get_CBox(&o, &box);
            metrics.BlackBoxX = RoundI(double(box.xMax - box.xMin) * FScale);
            metrics.BlackBoxY = RoundI(double(box.yMax - box.yMin) * FScale);
            metrics.GlyphOriginX = RoundI(double(box.xMin) * FScale);
            metrics.GlyphOriginY = RoundI(double(box.yMax) * FScale);
        }
        // Flipping applies to the contour points only; GlyphOriginY above keeps y pointing up.
        const double sy = flipY ? -FScale : FScale;
        auto point = [&](int i) {
            return TGPPointF{float(o.points[i].x * FScale), float(o.points[i].y * sy)};
        };
        auto kind = [&](int i) { return FT_CURVE_TAG(o.tags[i]); };
        int first = 0;
        for (int c = 0; c < o.n_contours; ++c) {
            const int last = o.contours[c];
            const int n = last - first + 1;
            // Skipping a contour must still move first on, or the next one would start at the
            // wrong point.
            if (n < 1 || last >= o.n_points) {
                first = last + 1;
                continue;
            }
            // the start as FreeType takes it: the first point, else the last, else their midpoint
            TGlyphContour contour;
            int startIdx = -1;
            int from = first, to = last;
            if (kind(first) == FT_CURVE_TAG_ON) {
                startIdx = first;
                from = first + 1;
            } else if (kind(last) == FT_CURVE_TAG_ON) {
                // The last point now serves as the start, so the loop below stops before it.
                startIdx = last;
                to = last - 1;
            }
            if (startIdx >= 0)
                contour.Start = point(startIdx);
            else {
                // With both ends off the curve, (0, 0) and (10, 20) give the start (5, 10), and
                // both points stay in the loop as control points.
                const TGPPointF a = point(first), b = point(last);
                contour.Start = {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
            }
            // Lines in a row extend the same entry, so three of them become one TT_PRIM_LINE curve
            // with three points.
            auto add = [&](uint16_t type, const TGPPointF& p) {
                if (contour.Curves.empty() || contour.Curves.back().Type != type || type == TT_PRIM_CSPLINE)
                    contour.Curves.push_back({type, {}});
                contour.Curves.back().Points.push_back(p);
            };
            // a quadratic run collects its control points and ends with its on-curve point
            TGlyphCurve pending{0, {}};
            // Ends the current piece at an on-curve point; with no control points pending, that is
            // a straight line. Two conic points and an end make one TT_PRIM_QSPLINE of three
            // points, without the implied points between them. A cubic is kept only with exactly
            // two control points and its end.
            auto flush = [&](const TGPPointF& end) {
                if (pending.Type == TT_PRIM_QSPLINE) {
                    pending.Points.push_back(end);
                    contour.Curves.push_back(std::move(pending));
                } else if (pending.Type == TT_PRIM_CSPLINE) {
                    pending.Points.push_back(end);
                    if (pending.Points.size() == 3)
                        contour.Curves.push_back(std::move(pending));
                } else
                    add(TT_PRIM_LINE, end);
                pending = {0, {}};
            };
            for (int i = from; i <= to; ++i) {
                const TGPPointF p = point(i);
                switch (kind(i)) {
                case FT_CURVE_TAG_ON:
                    flush(p);
                    break;
                case FT_CURVE_TAG_CONIC:
                    pending.Type = TT_PRIM_QSPLINE;
                    pending.Points.push_back(p);
                    break;
                default:
                    pending.Type = TT_PRIM_CSPLINE;
                    pending.Points.push_back(p);
                    break;
                }
            }
            // Control points left over at the end curve back to the start. A contour that ends on
            // the curve gets no closing line.
            if (pending.Type != 0)
                flush(contour.Start);
            contours.push_back(std::move(contour));
            first = last + 1;
        }
        return true;
    }

    // Scales the shared font-unit values to this source's size: -152 at 16/2048 is -1.19 and
    // becomes -1. Small values can round to 0 and still stay in the list.
    std::vector<TKerningPair> KerningPairs() override
    {
        const TRawKernings raw = RawKernings({FFile, FIndex}, FFace);
        std::vector<TKerningPair> out;
        out.reserve(raw->size());
        for (const TRawKerning& k : *raw)
            out.push_back({k.First, k.Second, RoundI(double(k.Value) * FScale)});
        return out;
    }

private:
    FT_Face FFace;
    double FScale;
    TTextMetric FMetrics;
    QByteArray FFile;
    int FIndex = 0;
};

// Returns null for a height of 0, when no font is selected, when the file does not open, or when
// no positive em size results.
std::unique_ptr<TGlyphSource> CreateFreeTypeSource(const tagLOGFONTA& logFont)
{
    if (logFont.lfHeight == 0)
        return nullptr;
    QByteArray file;
    int index = 0;
    if (!GetLogFontFile(logFont, file, index))
        return nullptr;
    const TTextMetric tm = GetTextMetrics(logFont);
    FT_Face face = nullptr;
    {
        std::lock_guard<std::mutex> guard(LibraryLock());
        face = FacePool().Take({file, index});
        // The library is needed only when no idle face was found. It is first started here, under
        // the lock.
        if (!face && (!Library() || FT_New_Face(Library(), file.constData(), index, &face) != 0))
            return nullptr;
    }
    double em = 0;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (logFont.lfHeight < 0)
        em = -double(logFont.lfHeight);
    else {
        // A positive height is the cell's, so the em follows from the ratio: 16 with a cell of
        // 1854 + 434 and 2048 units gives about 14.3.
        const double cell = os2 && os2->version != 0xFFFF ? double(os2->usWinAscent + os2->usWinDescent)
                                                          : double(face->ascender - face->descender);
        em = cell > 0 ? double(logFont.lfHeight) * face->units_per_EM / cell : 0;
    }
    // No source exists yet to give the face back, so it is done here. The test also keeps the
    // division below from meeting zero units.
    if (!(em > 0) || face->units_per_EM == 0) {
        std::lock_guard<std::mutex> guard(LibraryLock());
        FacePool().Give({file, index}, face);
        return nullptr;
    }
    return std::make_unique<TFreeTypeGlyphSource>(face, em / face->units_per_EM, tm, file, index);
}

// Depends on its parameters alone, not on installed fonts; each character it has, other than space
// and zero, becomes a rectangle standing on the baseline.
class TSyntheticGlyphSource : public TGlyphSource
{
public:
    explicit TSyntheticGlyphSource(const TSyntheticFontParams& params) : FParams(params) {}

    TTextMetric TextMetrics() const override
    {
        TTextMetric tm;
        tm.tmAscent = FParams.Ascent;
        tm.tmDescent = FParams.Descent;
        tm.tmHeight = FParams.Ascent + FParams.Descent;
        tm.tmInternalLeading = FParams.InternalLeading;
        tm.tmExternalLeading = FParams.ExternalLeading;
        tm.tmWeight = FW_NORMAL;
        return tm;
    }

    bool HasGlyph(char16_t ch) const override { return !FParams.Missing.contains(QChar(ch)); }

    bool GlyphOutline(char16_t ch, bool flipY, TGlyphMetrics& metrics,
                      std::vector<TGlyphContour>& contours) override
    {
        metrics = {};
        contours.clear();
        if (!HasGlyph(ch))
            return false;
        int32_t advance = FParams.Advance;
        // The list is searched to its end, so the last entry for a character wins.
        for (const auto& [c, a] : FParams.Advances)
            if (c == ch)
                advance = a;
        metrics.CellIncX = advance;
        if (ch == u' ' || ch == 0)
            return true;
        // An advance of 10 with an inset of 1 gives a box from 1 to 9, so 8 wide.
        const float l = float(FParams.Inset), r = float(advance - FParams.Inset);
        const float top = float(flipY ? -FParams.BoxHeight : FParams.BoxHeight);
        TGlyphContour box;
        box.Start = {l, 0};
        // Three lines are enough; as in the FreeType source, the closing side is not stored.
        box.Curves.push_back({TT_PRIM_LINE, {{r, 0}, {r, top}, {l, top}}});
        contours.push_back(std::move(box));
        metrics.BlackBoxX = std::max(0, advance - 2 * FParams.Inset);
        metrics.BlackBoxY = FParams.BoxHeight;
        metrics.GlyphOriginX = FParams.Inset;
        metrics.GlyphOriginY = FParams.BoxHeight;
        return true;
    }

    std::vector<TKerningPair> KerningPairs() override { return {FParams.Kerning}; }

private:
    TSyntheticFontParams FParams;
};

std::mutex& FactoryLock()
{
    static std::mutex lock;
    return lock;
}

TGlyphSourceFactory& Factory()
{
    static TGlyphSourceFactory factory;
    return factory;
}

} // namespace

// The factory is copied under the lock but called outside it, so it may itself call
// SetGlyphSourceFactory without a deadlock, and a slow font file holds up no other caller.
std::unique_ptr<TGlyphSource> CreateGlyphSource(const tagLOGFONTA& logFont)
{
    TGlyphSourceFactory factory;
    {
        std::lock_guard<std::mutex> guard(FactoryLock());
        factory = Factory();
    }
    return factory ? factory(logFont) : CreateFreeTypeSource(logFont);
}

// The swap leaves the previous factory in the parameter, which is returned so that a caller can
// put it back later. An empty factory brings back the FreeType source.
TGlyphSourceFactory SetGlyphSourceFactory(TGlyphSourceFactory factory)
{
    std::lock_guard<std::mutex> guard(FactoryLock());
    std::swap(Factory(), factory);
    return factory;
}

std::unique_ptr<TGlyphSource> CreateSyntheticGlyphSource(const TSyntheticFontParams& params)
{
    return std::make_unique<TSyntheticGlyphSource>(params);
}
