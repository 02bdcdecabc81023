// Family lookup through fontconfig, faces and glyphs through FreeType. One
// lock guards fontconfig, FreeType and the caches: a worker thread renders too.
#include "platform/gdiplus/GdiPlusTextInternal.h"
#include "platform/print/PdfFontSubset.h"

#include <QtCore/QFile>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QRawFont>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_map>

namespace gdip {

// An opened scalable face and what has been derived from it so far. Cache::Faces owns it and drops
// no entry, so plain FontFace pointers stay valid. Metrics is filled before the face is handed out
// and not changed later; the glyphs, the Qt fonts and Pdf are filled on demand under CacheLock.
class FontFace
{
public:
    FT_Face Face = nullptr;
    FaceMetrics Metrics;
    std::unordered_map<char32_t, std::shared_ptr<const GlyphData>> Glyphs;
    // Set at the first lookup even if it finds nothing, so that a failed search through Qt is not
    // repeated for each call.
    bool RawLooked = false;
    QRawFont Raw;                        // the same face through Qt, when it has it
    std::map<double, QRawFont> RawSized; // by pixel size
    // Made by PdfSourceOf on first request; stays null for faces that are not in an sfnt
    // container.
    std::shared_ptr<const TPdfFaceSource> Pdf;
};

namespace {

// The lock is not recursive. Functions that the other files call take it, and the helpers that
// receive a Cache or an FT_Face expect it to be held; taking it twice on one thread would hang.
std::mutex& CacheLock()
{
    static std::mutex lock;
    return lock;
}

// Faces holds pointers so that a FontFace keeps its address. Families also stores null for names
// that could not be resolved.
struct Cache
{
    FT_Library Library = nullptr;
    std::map<std::pair<QByteArray, int>, std::unique_ptr<FontFace>> Faces;
    std::unordered_map<QString, std::shared_ptr<const FontFamilyData>> Families;
};

// To be called with CacheLock held. As long as Library is null, each call tries the initialisation
// again.
Cache& TheCache()
{
    static Cache cache;
    if (!cache.Library) {
        FcInit();
        FT_Init_FreeType(&cache.Library);
    }
    return cache;
}

QString PatternString(FcPattern* pattern, const char* object, int index)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, index, &value) != FcResultMatch || !value)
        return {};
    // The string belongs to the pattern; fromUtf8 copies it, so the result may outlive
    // FcPatternDestroy.
    return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

// Resolve stops at these names: they stand for whatever font the system prefers, not for a family
// that was asked for.
bool IsGenericName(const QString& family)
{
    static const char* const generic[] = {"sans-serif", "serif", "monospace", "cursive", "fantasy",
                                          "system-ui",  "emoji", "math",      "fangsong"};
    for (const char* g : generic)
        if (family.compare(QLatin1String(g), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// All values are in font units, to be scaled by the size over EmHeight.
FaceMetrics ReadMetrics(FT_Face face)
{
    FaceMetrics m;
    m.EmHeight = face->units_per_EM;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    const int32_t hheaAscender = hhea ? hhea->Ascender : face->ascender;
    const int32_t hheaDescender = hhea ? hhea->Descender : face->descender;
    // Without an hhea table the gap is what height exceeds ascender minus descender by; the
    // descender is negative below the baseline, so adding it subtracts its depth.
    const int32_t lineGap =
        hhea ? hhea->Line_Gap : std::max(0, face->height - face->ascender + face->descender);
    // FreeType marks an absent OS/2 table with version 0xFFFF.
    if (os2 && os2->version != 0xFFFF) {
        m.CellAscent = os2->usWinAscent;
        m.CellDescent = os2->usWinDescent;
        m.StrikeoutPosition = os2->yStrikeoutPosition;
        m.StrikeoutThickness = os2->yStrikeoutSize;
    } else {
        m.CellAscent = hheaAscender;
        // Turned positive, as the cell's descent is a distance downwards.
        m.CellDescent = -hheaDescender;
    }
    const int32_t cell = m.CellAscent + m.CellDescent;
    // The line gap counts only as far as the cell has not already used it up. With an hhea height
    // of 2288 and a gap of 67, a cell of 2288 gives 2355; a cell of 2400 is larger by 112, more
    // than the gap, and stays 2400.
    m.LineSpacing = cell + std::max(0, lineGap - (cell - (hheaAscender - hheaDescender)));
    m.BoxLeft = int32_t(face->bbox.xMin);
    m.BoxBottom = int32_t(face->bbox.yMin);
    m.BoxRight = int32_t(face->bbox.xMax);
    m.BoxTop = int32_t(face->bbox.yMax);
    m.UnderlinePosition = face->underline_position;
    m.UnderlineThickness = face->underline_thickness;
    // Also reached when there is no OS/2 table: the strikeout borrows the underline's thickness
    // and sits at a third of the ascent.
    if (m.StrikeoutThickness <= 0) {
        m.StrikeoutThickness = m.UnderlineThickness;
        m.StrikeoutPosition = m.CellAscent / 3;
    }
    return m;
}

// Opens each pair of file and index once. Failures are not remembered, so a later call tries the
// file again.
FontFace* OpenFace(Cache& cache, const QByteArray& file, int index)
{
    auto key = std::make_pair(file, index);
    auto it = cache.Faces.find(key);
    if (it != cache.Faces.end())
        return it->second.get();
    FT_Face face = nullptr;
    if (FT_New_Face(cache.Library, file.constData(), index, &face) != 0)
        return nullptr;
    // A face with bitmaps alone has no outlines to load. It is not in the cache yet and must be
    // released here.
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    auto f = std::make_unique<FontFace>();
    f->Face = face;
    f->Metrics = ReadMetrics(face);
    // Taken before the move, after which f is empty.
    FontFace* result = f.get();
    cache.Faces.emplace(key, std::move(f));
    return result;
}

// The pattern of family with fontconfig's substitutions, before its defaults. Its rules look at
// the family: one substitution serves the family's four styles.
FcPattern* SubstitutedPattern(const QByteArray& family)
{
    // The caller owns the pattern and has to destroy it; the same goes for MatchPattern.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    return pattern;
}

// A copy of a substituted pattern asking for weight and slant (none: -1), with the defaults.
FcPattern* MatchPattern(FcPattern* substituted, int weight, int slant)
{
    // Duplicated so that the substituted pattern can serve the next style unchanged.
    FcPattern* pattern = FcPatternDuplicate(substituted);
    if (weight >= 0)
        FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    if (slant >= 0)
        FcPatternAddInteger(pattern, FC_SLANT, slant);
    // Comes after weight and slant, because it fills in only what the pattern leaves open.
    FcDefaultSubstitute(pattern);
    return pattern;
}

// A font may carry several family names, for instance in different languages, and any of them
// counts. The loop ends at the first index without a name.
bool HasFamily(FcPattern* match, const QString& family)
{
    for (int i = 0;; ++i) {
        const QString f = PatternString(match, FC_FAMILY, i);
        if (f.isEmpty())
            return false;
        if (f.compare(family, Qt::CaseInsensitive) == 0)
            return true;
    }
}

// The face of family with exactly the style asked for, or null.
FontFace* FindFace(Cache& cache, FcPattern* substituted, const QString& family, int32_t style)
{
    const bool bold = style & FontStyleBold;
    const bool italic = style & FontStyleItalic;
    FcPattern* pattern = MatchPattern(substituted, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR,
                                      italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcResult result = FcResultNoMatch;
    // fontconfig returns the nearest font, not necessarily one that fits. The family and both
    // style flags are therefore compared below before the face is accepted.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return nullptr;
    FontFace* face = nullptr;
    // These values hold when the match lacks the property, as the calls below then leave them
    // alone.
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    int index = 0;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // fontconfig's synthetic bold and oblique are no faces of their own
    FcBool embolden = FcFalse;
    FcMatrix* matrix = nullptr;
    FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
    const bool synthetic = embolden || FcPatternGetMatrix(match, FC_MATRIX, 0, &matrix) == FcResultMatch;
    // Demibold and heavier fill the bold slot, and oblique counts as italic, so a family with a
    // semi-bold but no bold still has a bold face.
    const bool isBold = weight >= FC_WEIGHT_DEMIBOLD;
    const bool isItalic = slant != FC_SLANT_ROMAN;
    if (!synthetic && HasFamily(match, family) && isBold == bold && isItalic == italic) {
        const QString file = PatternString(match, FC_FILE, 0);
        if (!file.isEmpty())
            face = OpenFace(cache, QFile::encodeName(file), index);
    }
    FcPatternDestroy(match);
    return face;
}

// Finds the family behind name and its faces for the four styles. Null for a blank name, a generic
// one, one that fontconfig would merely replace by a fallback, and a family without a usable face.
std::shared_ptr<const FontFamilyData> Resolve(Cache& cache, const QString& name)
{
    if (name.trimmed().isEmpty())
        return nullptr;
    const QByteArray asked = name.toUtf8();
    FcPattern* substituted = SubstitutedPattern(asked);
    // No weight or slant here: this match only settles which family is meant.
    FcPattern* pattern = MatchPattern(substituted, -1, -1);
    // The name and the families fontconfig binds to it; weak bindings are its fallbacks.
    std::vector<QString> accepted;
    FcValue value;
    FcValueBinding binding = FcValueBindingWeak;
    for (int i = 0; FcPatternGetWithBinding(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i) {
        if (value.type != FcTypeString || binding == FcValueBindingWeak)
            break;
        const QString f = QString::fromUtf8(reinterpret_cast<const char*>(value.u.s));
        if (IsGenericName(f))
            break;
        accepted.push_back(f);
    }
    FcResult result = FcResultNoMatch;
    // A name that is itself generic leaves accepted empty and ends without a match.
    FcPattern* match = accepted.empty() ? nullptr : FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) {
        FcPatternDestroy(substituted);
        return nullptr;
    }
    const QString family = PatternString(match, FC_FAMILY, 0);
    bool found = false;
    // The best match may still be an unrelated font, so it must carry one of the accepted names.
    for (const QString& a : accepted)
        found = found || HasFamily(match, a);
    FcPatternDestroy(match);
    if (!found || family.isEmpty()) {
        FcPatternDestroy(substituted);
        return nullptr;
    }
    // the styles are looked up under the family found; its substitution is the asked one's when
    // the names agree
    if (const QByteArray resolved = family.toUtf8(); resolved != asked) {
        FcPatternDestroy(substituted);
        substituted = SubstitutedPattern(resolved);
    }

    auto data = std::make_shared<FontFamilyData>();
    // A name that differs only in case takes the font's own spelling. One that fontconfig binds to
    // another family stays as asked: Arial resolved to Liberation Sans is still called Arial.
    data->Name = family.compare(name, Qt::CaseInsensitive) == 0 ? family : name;
    bool any = false;
    // The index is the style's bits: 0 regular, 1 bold, 2 italic, 3 both. Styles the family lacks
    // stay null, and FaceFor picks a substitute.
    for (int32_t style = 0; style < 4; ++style) {
        data->Faces[style] = FindFace(cache, substituted, family, style);
        any = any || data->Faces[style];
    }
    FcPatternDestroy(substituted);
    if (!any)
        return nullptr;
    return data;
}

// Points of one glyph outline as they come from FreeType.
struct OutlineSink
{
    GlyphData* Glyph;
    // Index of the current figure's first point, needed to compare its end with its start.
    size_t FigureStart = 0;

    // Ends the current figure; does nothing when no point has been added since FigureStart, as
    // before the first figure.
    void Close()
    {
        auto& pts = Glyph->Points;
        auto& types = Glyph->Types;
        if (pts.size() <= FigureStart)
            return;
        // the closing flag stands for a last line back to the start
        if (pts.size() - FigureStart > 1 && types.back() == PathPointTypeLine &&
            pts.back() == pts[FigureStart]) {
            // A square that arrives as A B C D A keeps four points, with the closing flag on D.
            // This applies to lines only: the end point of a curve is part of the curve and has to
            // stay.
            pts.pop_back();
            types.pop_back();
        }
        types.back() |= PathPointTypeCloseSubpath;
    }
    void Add(const FT_Vector* v, uint8_t type)
    {
        Glyph->Points.push_back({float(v->x), float(v->y)});
        Glyph->Types.push_back(type);
    }
};

// FreeType announces the start of a figure but not its end, so the previous one is closed here and
// the last one by LoadOutline. Returning 0 lets the decomposition go on.
int MoveTo(const FT_Vector* to, void* user)
{
    auto* sink = static_cast<OutlineSink*>(user);
    sink->Close();
    sink->FigureStart = sink->Glyph->Points.size();
    sink->Add(to, PathPointTypeStart);
    return 0;
}

int LineTo(const FT_Vector* to, void* user)
{
    static_cast<OutlineSink*>(user)->Add(to, PathPointTypeLine);
    return 0;
}

// The path knows only cubic curves, so the quadratic is raised by a degree: both new control
// points lie two thirds of the way from an end to the old one. From (0,0) by (3,3) to (6,0) they
// are (2,2) and (4,2). The start is the last point added, which exists because MoveTo always comes
// first.
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user)
{
    auto* sink = static_cast<OutlineSink*>(user);
    const TGPPointF p0 = sink->Glyph->Points.back();
    const float qx = float(control->x);
    const float qy = float(control->y);
    const TGPPointF c1{p0.X + 2.0f / 3.0f * (qx - p0.X), p0.Y + 2.0f / 3.0f * (qy - p0.Y)};
    const TGPPointF c2{float(to->x) + 2.0f / 3.0f * (qx - float(to->x)),
                       float(to->y) + 2.0f / 3.0f * (qy - float(to->y))};
    sink->Glyph->Points.push_back(c1);
    sink->Glyph->Types.push_back(PathPointTypeBezier);
    sink->Glyph->Points.push_back(c2);
    sink->Glyph->Types.push_back(PathPointTypeBezier);
    sink->Add(to, PathPointTypeBezier);
    return 0;
}

int CubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user)
{
    auto* sink = static_cast<OutlineSink*>(user);
    sink->Add(control1, PathPointTypeBezier);
    sink->Add(control2, PathPointTypeBezier);
    sink->Add(to, PathPointTypeBezier);
    return 0;
}

// The outline of the glyph of index in font units, y upwards.
void LoadOutline(FT_Face face, FT_UInt index, GlyphData& glyph)
{
    // Set before loading, so the glyph keeps its index even if the load fails.
    glyph.Index = index;
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return;
    // The slot belongs to the face and is overwritten by the next load, so the lock must be held
    // until the points are copied.
    FT_GlyphSlot slot = face->glyph;
    glyph.Advance = float(slot->advance.x);
    // A space has an advance but no points; its figure lists stay empty.
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points > 0) {
        FT_Outline_Funcs funcs{};
        funcs.move_to = MoveTo;
        funcs.line_to = LineTo;
        funcs.conic_to = ConicTo;
        funcs.cubic_to = CubicTo;
        OutlineSink sink{&glyph};
        FT_Outline_Decompose(&slot->outline, &funcs, &sink);
        sink.Close();
    }
    if (!glyph.Points.empty()) {
        // The bounds start from the first point, not from zero, which need not lie inside the
        // glyph. Control points count too, so the box may be somewhat larger than the curves.
        glyph.MinX = glyph.MaxX = glyph.Points[0].X;
        glyph.MinY = glyph.MaxY = glyph.Points[0].Y;
        for (const TGPPointF& p : glyph.Points) {
            glyph.MinX = std::min(glyph.MinX, p.X);
            glyph.MaxX = std::max(glyph.MaxX, p.X);
            glyph.MinY = std::min(glyph.MinY, p.Y);
            glyph.MaxY = std::max(glyph.MaxY, p.Y);
        }
    }
}

std::shared_ptr<const GlyphData> LoadGlyph(FontFace& face, char32_t codePoint)
{
    auto glyph = std::make_shared<GlyphData>();
    // A character the font does not map has index 0, so the font's missing-glyph shape is loaded
    // for it.
    LoadOutline(face.Face, FT_Get_Char_Index(face.Face, codePoint), *glyph);
    return glyph;
}

QByteArray SfntTable(FT_Face face, FT_ULong tag)
{
    FT_ULong length = 0;
    // With no buffer the call only reports the length; the second call fills a buffer of that
    // size. A table that is absent gives an empty array.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0 || length == 0)
        return {};
    QByteArray table(qsizetype(length), Qt::Uninitialized);
    if (FT_Load_Sfnt_Table(face, tag, 0, reinterpret_cast<FT_Byte*>(table.data()), &length) != 0)
        return {};
    return table;
}

// Qt's font of the face's family and style, taken only when its tables are the face's own.
QRawFont LookUpRaw(FT_Face face)
{
    // Qt's fonts need a QGuiApplication; without one the face is used through FreeType alone.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || !face->family_name)
        return {};
    QFont font(QString::fromUtf8(face->family_name));
    if (face->style_name)
        font.setStyleName(QString::fromUtf8(face->style_name));
    font.setPixelSize(100);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Keeps Qt from filling gaps with glyphs of other families, whose indexes would mean nothing
    // in this face.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setKerning(false);
    QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.unitsPerEm() != face->units_per_EM)
        return {};
    // Names alone may lead Qt to another file or version. Equal head, hmtx and cmap tables show
    // that units, advances and the mapping from characters to glyphs agree.
    for (const FT_ULong tag : {TTAG_head, TTAG_hmtx, TTAG_cmap}) {
        // The tag's four bytes, highest first, spell the table's name: 0x68656164 becomes "head".
        const char name[5] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), 0};
        const QByteArray own = SfntTable(face, tag);
        if (own.isEmpty() || raw.fontTable(name) != own)
            return {};
    }
    return raw;
}

} // namespace

// Null when FreeType could not be started or the file holds no scalable face at index. The cache
// keeps ownership of the result.
FontFace* FaceOfFile(const QByteArray& file, int index)
{
    std::lock_guard<std::mutex> guard(CacheLock());
    Cache& cache = TheCache();
    return cache.Library ? OpenFace(cache, file, index) : nullptr;
}

QRawFont RawFontOf(FontFace& face, double pixelSize)
{
    std::lock_guard<std::mutex> guard(CacheLock());
    if (!face.RawLooked) {
        face.RawLooked = true;
        face.Raw = LookUpRaw(face.Face);
    }
    if (!face.Raw.isValid())
        return {};
    auto it = face.RawSized.find(pixelSize);
    if (it != face.RawSized.end())
        return it->second;
    // Bounds the memory when many sizes are asked for. Dropping all entries does no harm to
    // callers, who hold copies.
    if (face.RawSized.size() >= 64)
        face.RawSized.clear();
    QRawFont sized = face.Raw;
    sized.setPixelSize(pixelSize);
    face.RawSized.emplace(pixelSize, sized);
    return sized;
}

namespace {

// The face's own tables and outlines for the PDF writer, read under the cache's lock.
class FaceSource : public TPdfFaceSource
{
public:
    // Keeps the bare FT_Face without owning it, which works because the cache does not close a
    // face it has stored.
    explicit FaceSource(FT_Face face) : FFace(face) {}
    QByteArray Table(const char* tag) const override
    {
        // The lock is taken here, so Table and GlyphPath must not be called by code that already
        // holds it.
        std::lock_guard<std::mutex> guard(CacheLock());
        return SfntTable(FFace, FT_MAKE_TAG(tag[0], tag[1], tag[2], tag[3]));
    }
    QString FamilyName() const override { return QString::fromUtf8(FFace->family_name); }
    QString StyleName() const override { return QString::fromUtf8(FFace->style_name); }
    QPainterPath GlyphPath(uint32_t glyph, double pixelSize) const override
    {
        GlyphData data;
        {
            // The lock covers only the loading into the local data; the conversion to a path needs
            // nothing from the face's glyph slot.
            std::lock_guard<std::mutex> guard(CacheLock());
            LoadOutline(FFace, glyph, data);
        }
        const double s = FFace->units_per_EM > 0 ? pixelSize / FFace->units_per_EM : 0;
        PathGeometry geometry;
        geometry.Points = std::move(data.Points);
        geometry.Types = std::move(data.Types);
        geometry.FillMode = FillModeWinding;
        // Font units have y upwards and the painter has it downwards, hence -s. At 12 pixels and
        // 2048 units per em, s is 12 / 2048.
        return ToPainterPath(geometry, QTransform::fromScale(s, -s));
    }

private:
    FT_Face FFace;
};

} // namespace

std::shared_ptr<const TPdfFaceSource> PdfSourceOf(FontFace& face)
{
    std::lock_guard<std::mutex> guard(CacheLock());
    if (!face.Pdf && FT_IS_SFNT(face.Face))
        face.Pdf = std::make_shared<FaceSource>(face.Face);
    return face.Pdf;
}

FontFace* FontFamilyData::FaceFor(int32_t style) const
{
    // Each row lists the substitutes for a style, nearest first: a missing bold italic falls back
    // to bold, then italic, then regular. The mask below drops bits such as underline, which do
    // not select a face.
    static const int32_t order[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 0, 3, 1}, {3, 1, 2, 0}};
    for (int32_t s : order[style & FontStyleBoldItalic])
        if (Faces[s])
            return Faces[s];
    return nullptr;
}

std::shared_ptr<const FontFamilyData> ResolveFamily(const QString& name)
{
    std::lock_guard<std::mutex> guard(CacheLock());
    Cache& cache = TheCache();
    // keyed by the exact spelling, which the family reports back as its name
    auto it = cache.Families.find(name);
    if (it != cache.Families.end())
        return it->second;
    auto data = Resolve(cache, name);
    // A failed lookup is stored as null too, so an unknown name costs one search. The answer then
    // stands for the life of the process.
    cache.Families.emplace(name, data);
    return data;
}

// Takes no lock itself: ResolveFamily does, and a second locking on the same thread would hang.
std::shared_ptr<const FontFamilyData> ResolveGeneric(TGenericFontFamily generic)
{
    switch (generic) {
    case GenericFontFamilySerif:
        return ResolveFamily(QStringLiteral("Liberation Serif"));
    case GenericFontFamilyMonospace:
        return ResolveFamily(QStringLiteral("Liberation Mono"));
    default:
        return ResolveFamily(QStringLiteral("Liberation Sans"));
    }
}

// Needs no lock, since OpenFace fills Metrics before the face can be seen by others.
const FaceMetrics& MetricsOf(const FontFace& face)
{
    return face.Metrics;
}

// Returns one glyph per code point in the same order; repeated characters share one GlyphData. The
// shared pointers let callers read the glyphs after the lock is released.
std::vector<std::shared_ptr<const GlyphData>> GlyphsFor(FontFace& face,
                                                        const std::vector<char32_t>& codePoints)
{
    std::vector<std::shared_ptr<const GlyphData>> out;
    out.reserve(codePoints.size());
    std::lock_guard<std::mutex> guard(CacheLock());
    for (char32_t c : codePoints) {
        // The lookup creates an empty slot for a new character, which is then filled in place.
        auto& slot = face.Glyphs[c];
        if (!slot)
            slot = LoadGlyph(face, c);
        out.push_back(slot);
    }
    return out;
}

} // namespace gdip
