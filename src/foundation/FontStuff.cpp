/*
 * Enumerates the system's fonts and serves the results as name lists, lookups and canvas font
 * settings. The first call that needs a list fills all three under one call_once, and later calls
 * return references to the same objects, so a font installed while the program runs does not show
 * up in them. Kinds and style bits travel as integers inside the object pointers of the string
 * lists. Style names are enumerated afresh at each request, and the canvas functions at the end
 * use none of the lists.
 */
#include "foundation/FontStuff.h"

#include "foundation/StringList.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/win/Canvas.h"
#include "platform/win/FontEnum.h"

#include <QtGui/QFont>
#include <QtGui/QFontInfo>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

namespace {

using Entry = std::pair<QString, TFontFamily>;

// The pointer is just a carrier for the ordinal and must never be dereferenced: ffSwiss becomes
// the pointer value 2, and readers cast it back through intptr_t.
void* KindObject(TFontFamily Kind)
{
    return reinterpret_cast<void*>(intptr_t(Kind));
}

void SortIgnoringCase(std::vector<Entry>& Entries)
{
    std::sort(Entries.begin(), Entries.end(), [](const Entry& a, const Entry& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
}

struct FontLists
{
    TStringList Families;
    TStringList Kinds;
    TStringList Symbols;
};

const FontLists& Lists()
{
    static FontLists lists;
    static std::once_flag once;
    std::call_once(once, [] {
        std::vector<Entry> faces;
        for (const TEnumFontEntry& e : EnumFontFamiliesEx(QString(), DEFAULT_CHARSET)) {
            if (e.FontType != TRUETYPE_FONTTYPE || e.FaceName.startsWith(u'@'))
                continue;
            // a face comes once per character set; it keeps the kind of its first report
            if (!faces.empty() && faces.back().first.compare(e.FaceName, Qt::CaseInsensitive) == 0)
                continue;
            // The high four bits hold the family, so 0x22 gives 2, ffSwiss. The symbol character
            // set is tested first and wins over the family. Values above ffDecorative fall back to
            // ffDontCare; without that limit a 6 would pass for ffSymbol.
            const int family = e.PitchAndFamily >> 4;
            const TFontFamily kind = e.CharSet == SYMBOL_CHARSET ? ffSymbol
                                     : family <= ffDecorative    ? TFontFamily(family)
                                                                 : ffDontCare;
            faces.emplace_back(e.FaceName, kind);
        }
        SortIgnoringCase(faces);
        // Both lists are filled from the same sorted entries, so an index means the same face in
        // either.
        for (const Entry& f : faces) {
            lists.Families.AddObject(f.first, nullptr);
            lists.Kinds.AddObject(f.first, KindObject(f.second));
        }

        std::vector<QString> symbols;
        for (const TEnumFontEntry& e : EnumFontFamiliesEx(QString(), SYMBOL_CHARSET)) {
            if (e.FontType != TRUETYPE_FONTTYPE)
                continue;
            // The insertion point found here serves both purposes: it shows whether the name is
            // already present in another case, and inserting there keeps the vector sorted without
            // a final sort.
            auto at = std::lower_bound(
                symbols.begin(), symbols.end(), e.FaceName,
                [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
            if (at == symbols.end() || at->compare(e.FaceName, Qt::CaseInsensitive) != 0)
                symbols.insert(at, e.FaceName);
        }
        for (const QString& s : symbols)
            lists.Symbols.AddObject(s, nullptr);
    });
    return lists;
}

} // namespace

const TStringList& GetFontFamilies()
{
    return Lists().Families;
}

const TStringList& GetFontKinds()
{
    return Lists().Kinds;
}

const TStringList& GetSymbolFonts()
{
    return Lists().Symbols;
}

// An empty result means that nothing needs reporting: the name is empty, installed, or drawn under
// the same name ignoring case. Otherwise it is the generic sans serif family when the drawing
// layer lacks the name, or the face the font matching picks.
QString FontSubstitute(const QString& Name)
{
    if (Name.isEmpty())
        return {};
    const TStringList& installed = GetFontFamilies();
    for (int32_t i = 0; i < installed.Count(); ++i)
        if (installed.Strings(i).compare(Name, Qt::CaseInsensitive) == 0)
            return {};
    QString drawn;
    const TGPFontFamily family(Name);
    if (!family.IsAvailable()) {
        if (const TGPFontFamily* sans = TGPFontFamily::GenericSansSerif())
            sans->GetFamilyName(drawn);
    } else {
        // The family keeps the asked name; the face fontconfig matches to it carries its own.
        drawn = QFontInfo(QFont(Name)).family();
    }
    return drawn.compare(Name, Qt::CaseInsensitive) == 0 ? QString() : drawn;
}

void FillFontNames(TStrings* Strings, TFontFamilies Kinds, const QString& Keep)
{
    Strings->Clear();
    const TStringList& kinds = GetFontKinds();
    for (int32_t i = 0; i < kinds.Count(); ++i) {
        const QString name = kinds.Strings(i);
        const auto kind = TFontFamily(reinterpret_cast<intptr_t>(kinds.Objects(i)));
        // Kinds is a bit set: with the value 4 (bit 2) the ffSwiss faces pass. Keep is compared
        // with exact case, unlike the lookup in GetFontKind, and with Kinds 0 it is the sole name
        // that can get in.
        if ((Kinds & FontFamilyBit(kind)) || name == Keep)
            Strings->AddObject(name, KindObject(kind));
    }
}

// ffDontCare is returned both for an unknown name and for a face listed with that kind, so it does
// not tell whether the font is installed.
TFontFamily GetFontKind(const QString& Name)
{
    const TStringList& kinds = GetFontKinds();
    for (int32_t i = 0; i < kinds.Count(); ++i)
        if (kinds.Strings(i).compare(Name, Qt::CaseInsensitive) == 0)
            return TFontFamily(reinterpret_cast<intptr_t>(kinds.Objects(i)));
    return ffDontCare;
}

void GetFontStyles(const QString& FamilyName, TStrings* Strings)
{
    Strings->Clear();
    std::vector<QString> seen;
    for (const TEnumFontEntry& e : EnumFontFamiliesEx(FamilyName, ANSI_CHARSET)) {
        // The name is cut before the duplicate test, so styles that differ only after LF_FACESIZE
        // characters count as one, and the first one reported decides the bits.
        const QString style = e.StyleName.left(LF_FACESIZE);
        if (std::find(seen.begin(), seen.end(), style) != seen.end())
            continue;
        seen.push_back(style);
        // A weight of 700 with italic gives 3, and anything heavier than FW_NORMAL already counts
        // as bold.
        const intptr_t value = (e.Weight > FW_NORMAL ? 1 : 0) | (e.Italic ? 2 : 0);
        Strings->AddObject(style, reinterpret_cast<void*>(value));
    }
}

// Converts points (72 to the inch) to tenths or hundredths of a millimetre: 12 pt gives -42 for
// cscMM10 and -423 for cscMM100. The negative sign makes GDI take the value as character height
// rather than cell height. The other scalings leave Height as it is.
void ScaleFontHeight(TFont& Font, TCanvasScaling Scaling)
{
    const double size = Font.Size();
    if (Scaling == cscMM10)
        Font.Height = -int32_t(std::nearbyint(std::abs(size * 254.0 / 72.0)));
    else if (Scaling == cscMM100)
        Font.Height = -int32_t(std::nearbyint(std::abs(size * 2540.0 / 72.0)));
}

// The copy must come first, because the height is derived from the size of the canvas's own font.
// The caller's Font stays unscaled, so repeated calls do not add up.
void SetCanvasFont(TCanvas* Canvas, const TFont& Font, TCanvasScaling Scaling)
{
    Canvas->Font = Font;
    ScaleFontHeight(Canvas->Font, Scaling);
}

void SetCanvasFontHiMetric(TCanvas* Canvas, const TFont& Font)
{
    SetCanvasFont(Canvas, Font, cscMM100);
}

void CanvasUseFont(TCanvas* Canvas, const TFont& Font)
{
    Canvas->Font = Font;
}
