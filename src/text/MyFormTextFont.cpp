/*
 * Supplies the measured fonts that formatted text is laid out and drawn with, sharing one object
 * among requests with an equal name, size, bold and italic. A request searches a sorted list by
 * key and constructs a font only when no equal one is found; construction selects the glyph source
 * and reads the metrics from it. Widths, kerning and outlines then come from that source. The list
 * and its reusable key info are shared state: GetFont locks for itself, while Clear and the glyph
 * calls rely on the caller holding FormTextLock().
 */
#include "text/MyFormTextFont.h"

#include "graphics/GdiPStuff_FontInfo.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/win/GlyphSource.h"
#include "text/GPEnvelopeText.h"

#include <algorithm>
#include <cmath>

namespace {

// What fonts are compared by.
struct TFontKey
{
    QString Name;
    float Size = 0;
    bool Bold = false;
    bool Italic = false;
};

TFontKey KeyOf(const TGPFontInfo& Info)
{
    return {Info.Name(), Info.Size(), Info.Bold(), Info.Italic()};
}

// Folds only a to z, so other letters differ by case. When one name is the start of the other the
// shorter sorts first: "arial" equals "Arial" and precedes "Arial Black".
int CompareNames(const QString& A, const QString& B)
{
    const qsizetype n = std::min(A.size(), B.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t a = A[i].unicode(), b = B[i].unicode();
        if (a >= u'a' && a <= u'z')
            a = char16_t(a - 32);
        if (b >= u'a' && b <= u'z')
            b = char16_t(b - 32);
        if (a != b)
            return a < b ? -1 : 1;
    }
    return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

int CompareSizes(float A, float B)
{
    // At 12 against 12.001 the tolerance is 0.0012, so the sizes count as equal; below size 1 the
    // floor of 0.0001 applies.
    const float tolerance = std::max(1e-4f, 1e-4f * std::min(std::abs(A), std::abs(B)));
    if (std::abs(A - B) < tolerance)
        return 0;
    // NaN sorts after every number and equals itself; the plain comparison below would answer 1 in
    // both directions and break the sorted search.
    if (std::isnan(A) || std::isnan(B))
        return std::isnan(A) == std::isnan(B) ? 0 : (std::isnan(A) ? 1 : -1);
    return A < B ? -1 : 1;
}

int CompareKeys(const TFontKey& A, const TFontKey& B)
{
    if (int c = CompareNames(A.Name, B.Name))
        return c;
    if (int c = CompareSizes(A.Size, B.Size))
        return c;
    if (A.Bold != B.Bold)
        return A.Bold ? 1 : -1;
    if (A.Italic != B.Italic)
        return A.Italic ? 1 : -1;
    return 0;
}

} // namespace

std::recursive_mutex& FormTextLock()
{
    // Recursive because GetFont locks again on a thread that may already hold the lock for a whole
    // layout.
    static std::recursive_mutex lock;
    return lock;
}

// The glyph source with its kerning table and outline cache.
class TMyFormTextFont::TGlyphs : public TGPGraphicsText
{
public:
    using TGPGraphicsText::LoadGlyph;
    TGlyphSource* Source() const { return FFont.get(); }
    const TETKernings& Pairs() const { return FKerningPairs; }
};

// Leaves FGlyphs null: the metrics stay 0 and glyph look-ups answer null or 0. UpdateMetrics must
// not run on such an object, as it uses FGlyphs unchecked.
TMyFormTextFont::TMyFormTextFont() : FFontInfo(std::make_unique<TGPFontInfo>()) {}

TMyFormTextFont::TMyFormTextFont(const TGPFontInfo& FontInfo)
    : FFontInfo(std::make_unique<TGPFontInfo>(FontInfo)), FGlyphs(std::make_unique<TGlyphs>())
{
    FFontInfo->OnColorChanged = nullptr;
    UpdateMetrics();
}

TMyFormTextFont::~TMyFormTextFont() = default;

QString TMyFormTextFont::Fontname() const
{
    return FFontInfo->Name();
}

float TMyFormTextFont::FontSize() const
{
    return FFontInfo->Size();
}

bool TMyFormTextFont::Bold() const
{
    return FFontInfo->Bold();
}

bool TMyFormTextFont::Italic() const
{
    return FFontInfo->Italic();
}

void TMyFormTextFont::UpdateMetrics()
{
    // Cleared first, so a font that can't be selected keeps zero metrics, which GetSmallFont
    // checks for.
    FAscent = FDescent = FXHeight = FIntLeading = FExtLeading = FLeading = FLineHeight = 0;
    FFaceFile.clear();
    FEmSize = 0;
    // The logical font is made in tenths of a millimetre, so are its metrics and outlines.
    if (!FGlyphs->SetFont(FFontInfo->GetLogFont(), FFlipY))
        return;
    const TTextMetric tm = FGlyphs->TextMetrics();
    int index = 0;
    double em = 0;
    if (FGlyphs->Source()->FaceOf(FFaceFile, index, em)) {
        FFaceIndex = index;
        FEmSize = float(em);
    }
    FAscent = float(tm.tmAscent);
    FDescent = float(tm.tmDescent);
    FIntLeading = float(tm.tmInternalLeading);
    FExtLeading = float(tm.tmExternalLeading);
    // Internal leading is not added, being part of the ascent already. Ascent 30, descent 8 and
    // external leading 2 give a leading of 10 and a line height of 40.
    FLeading = FDescent + FExtLeading;
    FLineHeight = FAscent + FLeading;
    TGlyphMetrics metrics;
    std::vector<TGlyphContour> contours;
    // GlyphOriginY is taken as the distance down from the ascent line: ascent 30 and origin 14
    // give an x-height of 16. Without an outline it stays 0.
    if (FGlyphs->Source()->GlyphOutline(u'x', false, metrics, contours))
        FXHeight = FAscent - float(metrics.GlyphOriginY);
    // The null character stands for "no predecessor", so no kerning enters these widths.
    FSpaceWidth = GlyphWidth(QChar(0), u' ');
    FHyphenWidth = GlyphWidth(QChar(0), u'-');
    FUnderlinePos = FDescent / 2;
    FUnderlineWidth = FDescent / 4;
}

TGlyphData* TMyFormTextFont::GetGlyphData(QChar Ch)
{
    return FGlyphs ? FGlyphs->LoadGlyph(Ch) : nullptr;
}

bool TMyFormTextFont::HasGlyph(QChar Ch) const
{
    return FGlyphs && FGlyphs->Source() && FGlyphs->Source()->HasGlyph(Ch.unicode());
}

float TMyFormTextFont::Kerning(QChar LastCh, QChar Ch) const
{
    return FGlyphs && !LastCh.isNull() ? float(FGlyphs->Pairs().GetAmount(LastCh, Ch)) : 0.0f;
}

float TMyFormTextFont::GlyphWidth(QChar LastCh, QChar Ch)
{
    const TGlyphData* glyph = GetGlyphData(Ch);
    return (glyph ? glyph->FCellInc.X : 0.0f) + Kerning(LastCh, Ch);
}

float TMyFormTextFont::AddGlyph(QChar LastCh, QChar Ch, float& RelPosX, TGPGraphicsPath* TextPath,
                                TFormTextGlyphs* Glyphs)
{
    // The caller's position is moved by the kerning only; the advance is returned for the caller
    // to add. From 100 with kerning -2 and advance 25, the glyph sits at 98 and the next starts at
    // 123.
    RelPosX += Kerning(LastCh, Ch);
    const TGlyphData* glyph = GetGlyphData(Ch);
    if (!glyph)
        return 0;
    // A glyph without outline points, such as a space, is not recorded but still yields its
    // advance.
    if (glyph->FPath->GetPointCount() > 0) {
        if (TextPath) {
            // The cached outline serves later calls too, so a copy is moved, not the original.
            std::unique_ptr<TGPGraphicsPath> copy(glyph->FPath->Clone());
            copy->Translate(RelPosX, 0);
            TextPath->AddPath(copy.get(), false);
        }
        if (Glyphs) {
            // The four vectors grow together, so one index describes one glyph. The font pointer
            // is not owned and ends with the cache entry.
            Glyphs->Fonts.push_back(this);
            Glyphs->Chars.push_back(Ch);
            Glyphs->Indexes.push_back(glyph->FIndex);
            Glyphs->X.push_back(RelPosX);
        }
    }
    return glyph->FCellInc.X;
}

void TMyFormTextFont::AddOutline(QChar Ch, float X, TGPGraphicsPath& Path) const
{
    const TGlyphData* glyph = FGlyphs ? FGlyphs->LoadGlyph(Ch) : nullptr;
    if (!glyph || glyph->FPath->GetPointCount() == 0)
        return;
    std::unique_ptr<TGPGraphicsPath> copy(glyph->FPath->Clone());
    copy->Translate(X, 0);
    Path.AddPath(copy.get(), false);
}

bool TMyFormTextFont::GlyphFace(QByteArray& File, int32_t& Index, float& EmSize) const
{
    // An em size of 0 marks a font without a file; the output arguments are then left untouched.
    if (!(FEmSize > 0))
        return false;
    File = FFaceFile;
    Index = FFaceIndex;
    EmSize = FEmSize;
    return true;
}

int CompareFormTextFonts(const TMyFormTextFont& A, const TMyFormTextFont& B)
{
    return CompareKeys(KeyOf(A.FontInfo()), KeyOf(B.FontInfo()));
}

// ---------------------------------------------------------------- cache

TMyFormTextFonts::TMyFormTextFonts() = default;
TMyFormTextFonts::~TMyFormTextFonts() = default;

void TMyFormTextFonts::Clear()
{
    // Destroys the fonts, so pointers handed out by GetFont must no longer be in use.
    FFonts.clear();
}

TMyFormTextFont* TMyFormTextFonts::GetFont(const TGPFontInfo& FontInfo)
{
    return GetFont(FontInfo.Name(), FontInfo.Size(), FontInfo.Bold(), FontInfo.Italic());
}

TMyFormTextFont* TMyFormTextFonts::GetFont(const QString& FontName, float FontSize, bool Bold, bool Italic)
{
    std::lock_guard guard(FormTextLock());
    size_t at = 0;
    const auto Find = [&](const TFontKey& Key, size_t& At) -> TMyFormTextFont* {
        // At receives the insertion place even when nothing matches.
        auto it = std::lower_bound(FFonts.begin(), FFonts.end(), Key,
                                   [](const std::unique_ptr<TMyFormTextFont>& f, const TFontKey& k) {
                                       return CompareKeys(KeyOf(f->FontInfo()), k) < 0;
                                   });
        At = size_t(it - FFonts.begin());
        return it != FFonts.end() && CompareKeys(KeyOf((*it)->FontInfo()), Key) == 0 ? it->get() : nullptr;
    };
    // a font known is found by its key alone: setting up a font info measures the font
    if (TMyFormTextFont* font = Find(TFontKey{FontName, FontSize, Bold, Italic}, at))
        return font;
    TGPFontInfo& key = FKey.KeyInfo();
    if (key.Name() != FontName)
        key.SetName(FontName);
    TFontStyles style = key.Style();
    // Only the bold and italic bits are replaced; other style bits in the key stay.
    style = Bold ? TFontStyles(style | fsBold) : TFontStyles(style & ~fsBold);
    style = Italic ? TFontStyles(style | fsItalic) : TFontStyles(style & ~fsItalic);
    if (style != key.Style())
        key.SetStyle(style);
    if (key.Size() != FontSize)
        key.SetSize(FontSize);
    // the info may hold the name or size otherwise than asked
    if (TMyFormTextFont* font = Find(KeyOf(key), at))
        return font;
    auto font = std::make_unique<TMyFormTextFont>(key);
    // The list holds pointers, so inserting shifts entries without moving the fonts, and earlier
    // results stay valid.
    return FFonts.insert(FFonts.begin() + ptrdiff_t(at), std::move(font))->get();
}

TMyFormTextFont* TMyFormTextFonts::GetSmallFont(const TMyFormTextFont* TextFont)
{
    if (!TextFont)
        return nullptr;
    // Converts tenths of a millimetre to points: x-height 16 and leading 10 give 26 × 72 / 254,
    // about 7.37. A result of 0, as for a font without metrics, falls back to the text font's own
    // size.
    const float size = (TextFont->XHeight() + TextFont->Leading()) * 72.0f / 254.0f;
    return GetFont(TextFont->Fontname(), size > 0 ? size : TextFont->FontSize(), TextFont->Bold(),
                   TextFont->Italic());
}

TMyFormTextFonts& FormTextFonts()
{
    static TMyFormTextFonts fonts;
    return fonts;
}
