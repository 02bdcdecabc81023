/*
 * Lists the scalable fonts fontconfig knows, groups them by case-folded family name and answers
 * enumeration, file and metric queries from that table. Table builds the listing once without
 * opening a font; ReadFamily opens a family's files through FreeType on first use and keeps only
 * the usable faces. Queries by name go through FacesOf; logical fonts go through
 * SubstituteFontFamily and SelectFace, so GetLogFontFile and GetTextMetrics agree on the face.
 * Once read, a family's faces no longer change, which is why pointers to them can be handed out
 * without a lock.
 */
#include "platform/win/FontEnum.h"

#include "platform/win/AnsiCodePage.h"

#include <QtCore/QFile>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {

// Filled in two stages: Table sets Family, Style, File and Index from the listing, and the rest
// keeps its defaults until ReadFace has opened the file.
struct FaceRecord
{
    QString Family; // the face's own family name (fontconfig's last, the legacy one)
    QString Style;
    int32_t Weight = FW_NORMAL;
    bool Italic = false;
    bool Unicode = false;
    bool Symbol = false;
    bool Fixed = false;
    uint8_t Family4 = FF_DONTCARE; // FF_… value
    int32_t EmHeight = 0;
    // Both extents are counted away from the baseline, so the cell height is their sum.
    int32_t WinAscent = 0;
    int32_t WinDescent = 0;
    int32_t LineGap = 0; // external leading in design units
    QByteArray File;
    int Index = 0;
};

// fontconfig keeps ownership of the string it returns, so the text is copied before the pattern
// goes away. A missing value gives an empty string.
QString PatternString(FcPattern* pattern, const char* object, int index)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, index, &value) != FcResultMatch || !value)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

// Walks the values by index until PatternString comes back empty; "Noto Sans" followed by "Noto
// Sans Light" gives "Noto Sans Light".
QString LastString(FcPattern* pattern, const char* object)
{
    QString last;
    for (int i = 0;; ++i) {
        QString s = PatternString(pattern, object, i);
        if (s.isEmpty())
            return last;
        last = s;
    }
}

// The first source that decides wins: fixed pitch, then the OS/2 family class, then PANOSE.
uint8_t FamilyKind(const TT_OS2* os2, bool fixed)
{
    if (fixed)
        return FF_MODERN;
    // FreeType marks an absent OS/2 table with version 0xFFFF, so both tests must pass before its
    // fields are read.
    if (!os2 || os2->version == 0xFFFF)
        return FF_DONTCARE;
    // The class is the high byte: 0x0805 gives 8, hence FF_SWISS. The unsigned cast keeps sign
    // bits out of the shift. Classes not listed go on to PANOSE.
    switch (uint16_t(os2->sFamilyClass) >> 8) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
        return FF_ROMAN;
    case 8:
        return FF_SWISS;
    case 10:
        return FF_SCRIPT;
    case 9:
    case 12:
        return FF_DECORATIVE;
    default:
        break;
    }
    switch (os2->panose[0]) {
    case 2: // Latin text: by serif style
        if (os2->panose[1] >= 2 && os2->panose[1] <= 10)
            return FF_ROMAN;
        if (os2->panose[1] >= 11 && os2->panose[1] <= 15)
            return FF_SWISS;
        return FF_DONTCARE;
    case 3:
        return FF_SCRIPT;
    case 4:
    case 5:
        return FF_DECORATIVE;
    default:
        return FF_DONTCARE;
    }
}

// Opens the face just long enough to fill rec and closes it again. On false, rec is left as it
// was. ReadFamily calls this with the table's lock held, because opening and closing faces changes
// the shared library object.
bool ReadFace(FT_Library library, const QByteArray& file, int index, FaceRecord& rec)
{
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.constData(), index, &face) != 0)
        return false;
    const bool outline = FT_IS_SCALABLE(face) && FT_IS_SFNT(face);
    if (outline) {
        for (int i = 0; i < face->num_charmaps; ++i) {
            if (face->charmaps[i]->encoding == FT_ENCODING_MS_SYMBOL)
                rec.Symbol = true;
            else if (face->charmaps[i]->encoding == FT_ENCODING_UNICODE)
                rec.Unicode = true;
        }
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
        const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face, FT_SFNT_POST));
        const bool hasOs2 = os2 && os2->version != 0xFFFF;
        // PANOSE digit 3 is a proportion where digit 0 says Latin text, and 9 then means
        // monospaced; hence the paired test.
        rec.Fixed = (post && post->isFixedPitch) || (hasOs2 && os2->panose[0] == 2 && os2->panose[3] == 9);
        rec.Family4 = FamilyKind(os2, rec.Fixed);
        // A weight class of 0 counts as not given and falls back to the style flag.
        rec.Weight = hasOs2 && os2->usWeightClass
                         ? os2->usWeightClass
                         : (face->style_flags & FT_STYLE_FLAG_BOLD ? FW_BOLD : FW_NORMAL);
        rec.Italic = hasOs2 ? (os2->fsSelection & 1) != 0 : (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
        rec.EmHeight = face->units_per_EM;
        const int32_t hAsc = hhea ? hhea->Ascender : face->ascender;
        const int32_t hDesc = hhea ? hhea->Descender : face->descender;
        if (hasOs2) {
            rec.WinAscent = os2->usWinAscent;
            rec.WinDescent = os2->usWinDescent;
        } else {
            rec.WinAscent = hAsc;
            // The descender is negative below the baseline, so its sign is turned to match
            // WinDescent: -434 becomes 434.
            rec.WinDescent = -hDesc;
        }
        const int32_t lineGap = hhea ? hhea->Line_Gap : 0;
        const int32_t cell = rec.WinAscent + rec.WinDescent;
        // The line gap counts only as far as the cell has not already used it up. With a gap of
        // 200, a cell of 2500 and hhea extents of 1900 and -480, the cell is 120 taller than 2380,
        // which leaves 80.
        rec.LineGap = std::max(0, lineGap - (cell - (hAsc - hDesc)));
    }
    // The table pointers above belong to the face and die with it, so all that is needed has to be
    // copied by now.
    FT_Done_Face(face);
    return outline;
}

// The faces of one family (names equal but for case), opened on first use: until then they are
// fontconfig's listing; afterwards the outline faces only, regular faces first.
struct FamilyFaces
{
    std::vector<FaceRecord> Faces;
    // Stored with release order once Faces is final; a reader that sees true may use Faces without
    // the lock.
    std::atomic<bool> Read{false};
};

struct FaceTable
{
    // Held by pointer because the atomic makes FamilyFaces immovable; sorting then moves only the
    // pointers.
    std::vector<std::unique_ptr<FamilyFaces>> Families;   // sorted ignoring case
    std::unordered_map<QString, size_t> Index;            // case-folded family → Families
    std::mutex Lock;                                      // guards reading faces and Library
    FT_Library Library = nullptr;
};

// Threads that arrive during the first call wait in call_once until the listing is complete.
// Families and Index do not change after that and are read without the lock.
FaceTable& Table()
{
    static FaceTable table;
    static std::once_flag once;
    std::call_once(once, [] {
        FcInit();
        // Without FreeType the table stays empty, and the queries answer as if no font were
        // installed.
        if (FT_Init_FreeType(&table.Library) != 0)
            return;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, FC_FONTFORMAT, nullptr);
        FcFontSet* set = FcFontList(nullptr, pattern, objects);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        for (int i = 0; set && i < set->nfont; ++i) {
            FcPattern* font = set->fonts[i];
            FaceRecord rec;
            rec.Family = LastString(font, FC_FAMILY);
            rec.Style = LastString(font, FC_STYLE);
            const QString file = PatternString(font, FC_FILE, 0);
            int index = 0;
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            // A face name must fit lfFaceName with its terminating zero, so 31 characters is the
            // longest kept.
            if (rec.Family.isEmpty() || file.isEmpty() || rec.Family.size() >= LF_FACESIZE)
                continue;
            // Only SFNT faces are kept; the others (Type 1 above all, which FreeType decrypts in
            // full on opening) are passed over without being opened.
            const QString format = PatternString(font, FC_FONTFORMAT, 0);
            if (!format.isEmpty() && format != QLatin1String("TrueType") && format != QLatin1String("CFF"))
                continue;
            rec.File = QFile::encodeName(file);
            rec.Index = index;
            // The position is stored only for a new name; a known one yields its existing family,
            // so "DejaVu Sans" and "dejavu sans" share an entry.
            auto [it, added] = table.Index.try_emplace(rec.Family.toCaseFolded(), table.Families.size());
            if (added)
                table.Families.push_back(std::make_unique<FamilyFaces>());
            table.Families[it->second]->Faces.push_back(std::move(rec));
        }
        if (set)
            FcFontSetDestroy(set);
        std::stable_sort(table.Families.begin(), table.Families.end(), [](const auto& a, const auto& b) {
            return a->Faces.front().Family.compare(b->Faces.front().Family, Qt::CaseInsensitive) < 0;
        });
        // Sorting has moved the families, so the positions stored above are stale. All faces of a
        // family fold to the same key, so the front one is enough to find it.
        for (size_t i = 0; i < table.Families.size(); ++i)
            table.Index[table.Families[i]->Faces.front().Family.toCaseFolded()] = i;
    });
    return table;
}

// The family's faces, opened the first time they are asked for.
const std::vector<FaceRecord>& ReadFamily(FaceTable& table, FamilyFaces& family)
{
    if (family.Read.load(std::memory_order_acquire))
        return family.Faces;
    std::lock_guard<std::mutex> guard(table.Lock);
    // Another thread may have read the family while this one waited for the lock; testing again
    // keeps its files from being opened twice.
    if (!family.Read.load(std::memory_order_relaxed)) {
        std::vector<FaceRecord> faces;
        // Faces that do not open or are not outlines are dropped, so a family can end up empty.
        // Callers test for that before using front().
        for (FaceRecord& rec : family.Faces)
            if (table.Library && ReadFace(table.Library, rec.File, rec.Index, rec))
                faces.push_back(std::move(rec));
        // The keys are 0 for regular, 1 for bold (above 500), 2 for italic and 3 for both. Callers
        // take front() as the family's regular face; the stable sort keeps fontconfig's order
        // among equals.
        std::stable_sort(faces.begin(), faces.end(), [](const FaceRecord& a, const FaceRecord& b) {
            const int sa = (a.Weight > FW_NORMAL + 100 ? 1 : 0) + (a.Italic ? 2 : 0);
            const int sb = (b.Weight > FW_NORMAL + 100 ? 1 : 0) + (b.Italic ? 2 : 0);
            return sa < sb;
        });
        family.Faces = std::move(faces);
        family.Read.store(true, std::memory_order_release);
    }
    return family.Faces;
}

// The first family, in sorted order, that has an outline face; null when none has.
const FaceRecord* FirstFace()
{
    FaceTable& table = Table();
    for (auto& family : table.Families)
        if (const auto& faces = ReadFamily(table, *family); !faces.empty())
            return &faces.front();
    return nullptr;
}

uint8_t PitchAndFamilyOf(const FaceRecord& rec)
{
    return uint8_t(rec.Family4 | (rec.Fixed ? FIXED_PITCH : VARIABLE_PITCH));
}

TEnumFontEntry EntryOf(const FaceRecord& rec, uint8_t charSet)
{
    TEnumFontEntry e;
    e.FaceName = rec.Family;
    e.StyleName = rec.Style;
    e.Weight = rec.Weight;
    e.Italic = rec.Italic;
    e.CharSet = charSet;
    e.PitchAndFamily = PitchAndFamilyOf(rec);
    return e;
}

// A face with both maps gives two entries for DEFAULT_CHARSET. A character set other than the
// three tested here gives none.
void AddReports(std::vector<TEnumFontEntry>& out, const FaceRecord& rec, uint8_t charSet)
{
    if (rec.Unicode && (charSet == DEFAULT_CHARSET || charSet == ANSI_CHARSET))
        out.push_back(EntryOf(rec, ANSI_CHARSET));
    if (rec.Symbol && (charSet == DEFAULT_CHARSET || charSet == SYMBOL_CHARSET))
        out.push_back(EntryOf(rec, SYMBOL_CHARSET));
}

// The faces of family, or an empty range.
std::pair<const FaceRecord*, const FaceRecord*> FacesOf(const QString& family)
{
    FaceTable& table = Table();
    auto it = table.Index.find(family.toCaseFolded());
    if (it == table.Index.end())
        return {nullptr, nullptr};
    // This may open the family's files. The pointers stay valid afterwards, since Faces is not
    // changed again once read.
    const auto& faces = ReadFamily(table, *table.Families[it->second]);
    return {faces.data(), faces.data() + faces.size()};
}

// FcFontMatch expects both substitutions to have run: the first applies the configured aliases,
// the second fills in defaults. The answer can be a family that Table passed over.
QString MatchedFamily(const QString& name)
{
    FcPattern* pattern = FcPatternCreate();
    const QByteArray utf8 = name.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.constData()));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return {};
    const QString family = LastString(match, FC_FAMILY);
    FcPatternDestroy(match);
    return family;
}

} // namespace

// The form without a name opens every family not yet read, so its first call costs far more than
// later ones.
std::vector<TEnumFontEntry> EnumFontFamiliesEx(const QString& faceName, uint8_t charSet)
{
    std::vector<TEnumFontEntry> out;
    if (!faceName.isEmpty()) {
        auto [first, last] = FacesOf(faceName);
        for (auto* r = first; r != last; ++r)
            AddReports(out, *r, charSet);
        return out;
    }
    FaceTable& table = Table();
    for (auto& family : table.Families)
        if (const auto& faces = ReadFamily(table, *family); !faces.empty())
            AddReports(out, faces.front(), charSet);
    return out;
}

uint8_t FontPitchAndFamily(const QString& family)
{
    auto [first, last] = FacesOf(family);
    return first != last ? PitchAndFamilyOf(*first) : 0;
}

// An installed name is answered from the table in the font's own spelling; only names that need a
// fontconfig match go into the cache, keyed by their exact spelling.
QString SubstituteFontFamily(const QString& name)
{
    static std::mutex lock;
    static std::unordered_map<QString, QString> cache;
    auto [first, last] = FacesOf(name);
    if (first != last)
        return first->Family;
    // Held during the match, so a name is matched only once. FacesOf takes the table's lock inside
    // this one; nothing takes the two in the reverse order.
    std::lock_guard<std::mutex> guard(lock);
    auto it = cache.find(name);
    if (it == cache.end()) {
        QString family = MatchedFamily(name);
        // A match without usable faces in the table would leave callers with nothing, so the first
        // usable family stands in for it.
        if (FacesOf(family).first == FacesOf(family).second)
            if (const FaceRecord* first = FirstFace())
                family = first->Family;
        it = cache.emplace(name, family).first;
    }
    return it->second;
}

namespace {

// The face a logical font selects: of its family or substitute, nearest in weight and slant.
const FaceRecord* SelectFace(const tagLOGFONTA& logFont)
{
    // A name that fills all 32 bytes has no terminating zero, so the length is bounded.
    const QString name =
        AnsiToUnicode(logFont.lfFaceName, qsizetype(strnlen(logFont.lfFaceName, LF_FACESIZE)));
    auto [first, last] = FacesOf(SubstituteFontFamily(name));
    if (first == last)
        return nullptr;
    // The limit is midway between 400 and 700; 550 itself still counts as normal.
    const bool bold = logFont.lfWeight > 550;
    const bool italic = logFont.lfItalic != 0;
    const FaceRecord* face = first;
    int best = 1 << 30;
    for (auto* r = first; r != last; ++r) {
        // The wrong slant costs 1000, more than the weight can differ for classes from 1 to 1000.
        // Bold upright asked of a 400 upright and a 700 italic face scores 300 and 1000, so the
        // upright one is taken. On a tie the earlier face stays.
        const int score =
            std::abs(r->Weight - (bold ? FW_BOLD : FW_NORMAL)) + (r->Italic != italic ? 1000 : 0);
        if (score < best) {
            best = score;
            face = r;
        }
    }
    return face;
}

} // namespace

// On false, file and index are left untouched.
bool GetLogFontFile(const tagLOGFONTA& logFont, QByteArray& file, int& index)
{
    const FaceRecord* face = SelectFace(logFont);
    if (!face)
        return false;
    file = face->File;
    index = face->Index;
    return true;
}

// All metrics stay zero when there is no face or when its em or cell height is not positive, which
// also keeps the divisions below valid.
TTextMetric GetTextMetrics(const tagLOGFONTA& logFont)
{
    TTextMetric tm;
    const FaceRecord* face = SelectFace(logFont);
    if (!face)
        return tm;
    const double cell = double(face->WinAscent + face->WinDescent);
    if (face->EmHeight <= 0 || cell <= 0)
        return tm;
    // With an em of 2048 and a cell of 1854 + 434 = 2288, a height of -16 means an em of 16, while
    // a height of 16 means a cell of 16 and so an em of about 14.3.
    const double em =
        logFont.lfHeight < 0 ? -double(logFont.lfHeight) : double(logFont.lfHeight) * face->EmHeight / cell;
    const double scale = em / face->EmHeight;
    tm.tmAscent = int32_t(std::nearbyint(face->WinAscent * scale));
    tm.tmDescent = int32_t(std::nearbyint(face->WinDescent * scale));
    // Summed from the rounded parts so that ascent and descent add up exactly: at -16 the face
    // above gives 14 + 3 = 17, which leaves an internal leading of 1.
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = std::max(0, tm.tmHeight - int32_t(std::nearbyint(em)));
    tm.tmExternalLeading = int32_t(std::nearbyint(face->LineGap * scale));
    tm.tmWeight = face->Weight;
    tm.tmItalic = face->Italic ? 1 : 0;
    tm.tmCharSet = face->Symbol ? SYMBOL_CHARSET : ANSI_CHARSET;
    tm.tmPitchAndFamily =
        uint8_t(face->Family4 | (face->Fixed ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE);
    return tm;
}
