// Fonts in points for each mode, held fonts, text measuring and line breaking.
#include "graphics/GdiPStuff_Engine.h"

#include "foundation/Basics.h"
#include "foundation/ObjPool.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "platform/gdiplus/GdiPlusRegion.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/win/Canvas.h"

#include <cmath>
#include <numbers>

namespace {

// The largest finite float, used as a layout size that does not limit the text.
constexpr float Unlimited = 3.4028235e38f;
// A single character, so WrapLine adds one width for it and its text and widths stay equally long.
constexpr QChar Ellipsis = QChar(0x2026);

// Empty, or made only of blanks and control characters.
bool IsBlank(const QString& Text)
{
    // The loop finds nothing in an empty text, which therefore counts as blank. A no-break space
    // (0xA0) lies above the limit and does not.
    for (QChar c : Text)
        if (c.unicode() > 0x20)
            return false;
    return true;
}

int32_t BoldItalic(bool Bold, bool Italic)
{
    return (Bold ? FontStyleBold : 0) | (Italic ? FontStyleItalic : 0);
}

QString FamilyName(const TGPFont* Font)
{
    // Stays empty for a null font or when the family cannot be read, so a comparison with a real
    // name then fails.
    QString name;
    TGPFontFamily family;
    if (Font && Font->GetFamily(&family) == Ok)
        family.GetFamilyName(name);
    return name;
}

// The bounds of the whole text measured as one character range with a new default format.
TGPRectF MeasureWholeRange(const TGPGraphics* Graphics, const QString& Text, const TGPFont* Font,
                           const TGPRectF& LayoutRect)
{
    TGPStringFormat format;
    // GDI+ leaves trailing blanks out of a measurement by default, and a text of blanks would come
    // out with no width. WrapLine measures one character at a time and depends on a blank having
    // one.
    if (IsBlank(Text))
        format.SetFormatFlags(StringFormatFlagsMeasureTrailingSpaces);
    const TCharacterRange range = MakeCharRange(0, int32_t(Text.size()));
    format.SetMeasurableCharacterRanges(1, &range);
    TGPRegion region;
    // Starts as zeros, which is what the caller gets when the measurement fails.
    TGPRectF bounds{};
    if (Graphics->MeasureCharacterRanges(Text, -1, Font, LayoutRect, &format, 1, &region) == Ok)
        region.GetBounds(&bounds, Graphics);
    return bounds;
}

} // namespace

// ---------------------------------------------------------------- fonts

namespace {

// A font of SizeInPt points in the graphics' current mode.
std::unique_ptr<TGPFont> PointFont(const TMyGraphics& G, const TGPFontFamily* Family, float SizeInPt,
                                   int32_t Style)
{
    // The em size follows the page unit: tenths of a millimetre times FFaktor on a millimetre
    // page, screen pixels otherwise. At 72 points that is 254 * FFaktor, or ScreenPPI pixels.
    if (G.GetPageUnit() == UnitMillimeter)
        return std::make_unique<TGPFont>(Family, PtToMM10(SizeInPt) * G.FFaktor, Style, UnitMillimeter);
    return std::make_unique<TGPFont>(Family, PtToScreenPx(SizeInPt), Style, UnitPixel);
}

// The em size PointFont gives a font, by the same formulas. FontChangeOrCreate compares it for
// exact equality, so the two must be changed together.
float PointEmSize(const TMyGraphics& G, float SizeInPt)
{
    return G.GetPageUnit() == UnitMillimeter ? PtToMM10(SizeInPt) * G.FFaktor : PtToScreenPx(SizeInPt);
}

} // namespace

std::unique_ptr<TGPFont> TMyGraphics::CreateFont(const QString& FontName, float SizeInPt, bool Bold,
                                                 bool Italic)
{
    return CreateFont(FontName, SizeInPt, BoldItalic(Bold, Italic));
}

std::unique_ptr<TGPFont> TMyGraphics::CreateFont(const QString& FontName, float SizeInPt, TFontStyles Styles)
{
    return CreateFont(FontName, SizeInPt, FontStylesToGPStyle(Styles));
}

std::unique_ptr<TGPFont> TMyGraphics::CreateFont(const QString& FontName, float SizeInPt, int32_t Style)
{
    // The family need only live until the font is made; the result is owned by the caller.
    const TGPFontFamily family(FontName);
    return PointFont(*this, &family, SizeInPt, Style);
}

// The type of the size picks the overload: 10.0f lands here and is scaled by FFaktor in millimetre
// units whatever the page unit, while an integer 10 means ten points and goes through PointFont.
std::unique_ptr<TGPFont> TMyGraphics::CreateFont(const TGPFontFamily* FontFamily, float SizeInMM,
                                                 int32_t Style)
{
    return std::make_unique<TGPFont>(FontFamily, SizeInMM * FFaktor, Style, UnitMillimeter);
}

std::unique_ptr<TGPFont> TMyGraphics::CreateFont(const TGPFontFamily* FontFamily, int32_t SizeInPt,
                                                 int32_t Style)
{
    return PointFont(*this, FontFamily, float(SizeInPt), Style);
}

std::unique_ptr<TGPFont> TMyGraphics::CreateFontAscent(const TGPFontFamily* FontFamily, float Ascent,
                                                       int32_t Style)
{
    // The wanted ascent is first turned into an em size and then scaled by FFaktor.
    return std::make_unique<TGPFont>(FontFamily, EmSizeForAscent(FontFamily, Ascent, Style) * FFaktor, Style,
                                     UnitMillimeter);
}

std::unique_ptr<TGPFont> TMyGraphics::CreateFontAscent(const TGPFontFamily* FontFamily, float Ascent,
                                                       int32_t Style, TUnit Unit_)
{
    // No FFaktor here: Ascent is taken as already being in Unit_.
    return std::make_unique<TGPFont>(FontFamily, EmSizeForAscent(FontFamily, Ascent, Style), Style, Unit_);
}

std::unique_ptr<TGPFont> TMyGraphics::CreateFontPx(const QString& FontName, float SizeInPx, bool Bold,
                                                   bool Italic)
{
    const TGPFontFamily family(FontName);
    int32_t style = BoldItalic(Bold, Italic);
    // Tried in order: the wanted style, the same with bold, the same with italic, then regular and
    // bold. For plain italic that is italic, bold italic, italic, regular, bold.
    const int32_t candidates[] = {style, FontStyleBold | (Italic ? FontStyleItalic : 0),
                                  FontStyleItalic | (Bold ? FontStyleBold : 0), FontStyleRegular,
                                  FontStyleBold};
    // Italic is what remains if no candidate is available; it is used without a test of its own.
    style = FontStyleItalic;
    for (int32_t candidate : candidates) {
        if (family.IsStyleAvailable(candidate)) {
            style = candidate;
            break;
        }
    }
    return std::make_unique<TGPFont>(&family, SizeInPx, style, UnitPixel);
}

// ---------------------------------------------------------------- held fonts

void TMyGraphics::FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TFont* Font)
{
    FontChangeOrCreate(GPFont, Font, FontStylesToGPStyle(Font->Style));
}

void TMyGraphics::FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TFont* Font,
                                     const QString& Fontname)
{
    // Made anew on every call, with no comparison against the held font.
    GPFont = std::make_unique<TGPFont>(Fontname, PtToMM10(float(Font->Size())) * FFaktor,
                                       FontStylesToGPStyle(Font->Style), UnitMillimeter);
}

// The held font is kept when its style matches; name and size take no part in this test.
void TMyGraphics::FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TFont* Font, int32_t NewStyle)
{
    if (GPFont && GPFont->GetStyle() == NewStyle)
        return;
    GPFont = std::make_unique<TGPFont>(Font->Name, PtToMM10(float(Font->Size())) * FFaktor, NewStyle,
                                       UnitMillimeter);
}

void TMyGraphics::FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TGPFontFamily* FontFamily,
                                     int32_t NewSize, int32_t NewStyle)
{
    // Compared with the font this call would make, so that a matching font is kept.
    if (GPFont && GPFont->GetStyle() == NewStyle && GPFont->GetSize() == PointEmSize(*this, float(NewSize)) &&
        GPFont->GetUnit() == (GetPageUnit() == UnitMillimeter ? UnitMillimeter : UnitPixel) && FontFamily) {
        QString wanted;
        FontFamily->GetFamilyName(wanted);
        // Names are compared rather than pointers, since the font hands out a family object of its
        // own.
        if (FamilyName(GPFont.get()) == wanted)
            return;
    }
    GPFont = CreateFont(FontFamily, NewSize, NewStyle);
}

void TMyGraphics::FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const QString& Fontname,
                                     int32_t NewSize, int32_t NewStyle)
{
    // Unlike the overload that takes a family, the size is in millimetre units whatever the page
    // unit, and the comparison uses the same value the new font gets.
    const float emSize = PtToMM10(float(NewSize)) * FFaktor;
    if (GPFont && GPFont->GetStyle() == NewStyle && GPFont->GetSize() == emSize &&
        FamilyName(GPFont.get()) == Fontname)
        return;
    GPFont = std::make_unique<TGPFont>(Fontname, emSize, NewStyle, UnitMillimeter);
}

void TMyGraphics::FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TGPFontInfo* FontInfo)
{
    FontChangeOrCreate(GPFont, FontInfo, FontInfo->GPStyle());
}

void TMyGraphics::FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TGPFontInfo* FontInfo,
                                     const QString& Fontname)
{
    GPFont = FontInfo->CreateFont(this, Fontname);
}

void TMyGraphics::FontChangeOrCreate(std::unique_ptr<TGPFont>& GPFont, const TGPFontInfo* FontInfo,
                                     int32_t NewStyle)
{
    if (GPFont && GPFont->GetStyle() == NewStyle)
        return;
    GPFont = FontInfo->CreateFont(this);
}

// ---------------------------------------------------------------- measuring

TGPSizeF TMyGraphics::TextSize(const QString& Text, const TGPFont* Font)
{
    // The typographic format measures without the extra margin GDI+ adds by default. A failed
    // measurement gives a zero size.
    TGPRectF box{};
    if (MeasureString(Text, -1, Font, TGPPointF{0, 0}, TGPStringFormat::GenericTypographic(), &box) != Ok)
        return TGPSizeF{0, 0};
    return TGPSizeF{box.Width, box.Height};
}

TGPSizeF TMyGraphics::TextSize(const QString& Text, const TFont* Font)
{
    const TGPFont font(*Font, FFaktor, GetPageUnit());
    return TextSize(Text, &font);
}

TGPSizeF TMyGraphics::TextSize(const QString& Text, const TGPFontFamily* FontFamily, float FontSize,
                               int32_t FontStyle)
{
    const TGPFont font(FontFamily, FontSize * FFaktor, FontStyle, UnitMillimeter);
    return TextSize(Text, &font);
}

TGPSize TMyGraphics::TextSize(const QString& Text, const TGPFontFamily* FontFamily, int32_t FontSizeInPt,
                              int32_t FontStyle)
{
    const TGPFont font(FontFamily, PtToMM10(float(FontSizeInPt)) * FFaktor, FontStyle, UnitMillimeter);
    const TGPSizeF size = TextSize(Text, &font);
    // Rounded up, so the whole-number size still covers the text: a width of 12.1 becomes 13.
    return TGPSize{int32_t(std::ceil(size.Width)), int32_t(std::ceil(size.Height))};
}

// Fills CharRects with one rectangle per UTF-16 unit of Text, placed as if the text were centred
// on Center, and returns the sum of their widths. For an empty text or a failed measurement
// CharRects is left empty and the result is 0.
float TMyGraphics::TextSize(const QString& Text, const TGPFont* Font, TRectFDynArray& CharRects,
                            const TGPPointF& Center)
{
    // Measures only; the target stays untouched.
    CharRects.clear();
    const int32_t count = int32_t(Text.size());
    if (count == 0)
        return 0;
    std::vector<TCharacterRange> ranges;
    ranges.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i)
        ranges.push_back(MakeCharRange(i, 1));
    TGPStringFormat format(TGPStringFormat::GenericTypographic());
    // SetFormatFlags replaces the whole set, so the flags of the typographic format are read and
    // joined with the new one.
    format.SetFormatFlags(format.GetFormatFlags() | StringFormatFlagsNoClip);
    format.SetAlignment(StringAlignmentCenter);
    format.SetLineAlignment(StringAlignmentCenter);
    format.SetMeasurableCharacterRanges(count, ranges.data());
    std::vector<TGPRegion> regions(static_cast<size_t>(count));
    // A rectangle without extent: with both alignments centred, its position serves as the middle
    // of the text.
    const TGPRectF layout{Center.X, Center.Y, 0, 0};
    if (MeasureCharacterRanges(Text, -1, Font, layout, &format, count, regions.data()) != Ok)
        return 0;
    float sum = 0;
    // Resized only after the measurement succeeded, so a failure cannot leave empty rectangles
    // behind.
    CharRects.resize(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        regions[size_t(i)].GetBounds(&CharRects[size_t(i)], this);
        sum += CharRects[size_t(i)].Width;
    }
    return sum;
}

TGPSizeF TMyGraphics::TextSize(const QString& Text, const TGPFont* Font, float MaxWidth,
                               const TGPStringFormat* StringFormat)
{
    TGPSizeF size{0, 0};
    // The width is bounded and the height is not, so wrapped lines add to the height instead of
    // being cut off.
    if (MeasureString(Text, -1, Font, TGPSizeF{MaxWidth, Unlimited}, StringFormat, &size) != Ok)
        return TGPSizeF{0, 0};
    return size;
}

float TMyGraphics::TextWidth(const TGPFont* Font, const QString& Text)
{
    const TGPRectF bounds = MeasureWholeRange(this, Text, Font, TGPRectF{0, 0, 2147483648.0f, 2147483648.0f});
    // The right edge counted from 0, so the space before the first glyph is included: bounds
    // starting at 2 and 30 wide give 32. This uses the default format, so the value can differ
    // from the width TextSize reports.
    return bounds.X + bounds.Width;
}

float TMyGraphics::TextWidth(const TGPFont* Font, const QString& Text, TSingleDynArray& Widths)
{
    Widths.clear();
    Widths.reserve(size_t(Text.size()));
    for (QChar c : Text)
        Widths.push_back(TextSize(c == QLatin1Char(' ') ? QStringLiteral("l") : QString(c), Font).Width);
    // Measured in one piece, so it need not equal the sum of Widths.
    return TextSize(Text, Font).Width;
}

TGPRectF TMyGraphics::TextRect(const QString& Text, const TGPFont* Font, bool Typographic)
{
    TGPRectF box{};
    MeasureString(Text, -1, Font, TGPPointF{0, 0},
                  Typographic ? TGPStringFormat::GenericTypographic() : TGPStringFormat::GenericDefault(),
                  &box);
    return box;
}

TGPRectF TMyGraphics::TextRect(const QString& Text, const TGPFont* Font, const TGPRectF& TxtRect,
                               bool Typographic)
{
    TGPRectF box{};
    MeasureString(Text, -1, Font, TxtRect,
                  Typographic ? TGPStringFormat::GenericTypographic() : TGPStringFormat::GenericDefault(),
                  &box);
    return box;
}

TGPRectF TMyGraphics::TextRect(const QString& Text, const TFont* Font, bool Typographic)
{
    const TGPFont font(*Font, FFaktor, GetPageUnit());
    return TextRect(Text, &font, Typographic);
}

TGPRectF TMyGraphics::TextRect(const QString& Text, const TGPFontFamily* FontFamily, float FontSize,
                               int32_t FontStyle)
{
    const TGPFont font(FontFamily, FontSize * FFaktor, FontStyle, UnitMillimeter);
    return TextRect(Text, &font, true);
}

TGPRectF TMyGraphics::TextRect(const QString& Text, const TGPRectF& TxtRect, const TGPFontFamily* FontFamily,
                               float FontSize, int32_t FontStyle)
{
    const TGPFont font(FontFamily, FontSize * FFaktor, FontStyle, UnitMillimeter);
    TGPRectF box{};
    MeasureString(Text, -1, &font, TxtRect, WordTrimFormat, &box);
    return box;
}

// ---------------------------------------------------------------- routines

float PtToMM10(float x)
{
    // Points to tenths of a millimetre: 72 points are an inch, 254 tenths.
    return x * 254 / 72;
}

float PtToScreenPx(float x)
{
    // At a ScreenPPI of 96, 12 points give 16 pixels.
    return x * float(ScreenPPI) / 72;
}

// Finds the em size at which ascent less descent reaches the wanted height, taking the ascent as
// one em. With a cell ascent of 800 and a descent of 200, r is 0.75 and a wanted 30 gives 40.
// Without a family or usable metrics Ascent comes back unchanged.
float EmSizeForAscent(const TGPFontFamily* Family, float Ascent, int32_t Style)
{
    if (!Family)
        return Ascent;
    const float a = Family->GetCellAscent(Style);
    const float d = Family->GetCellDescent(Style);
    if (Family->GetLastStatus() != Ok || a == 0)
        return Ascent;
    const float r = (a - d) / a;
    // Equal ascent and descent give r = 0, which must not become a divisor.
    return r == 0 ? Ascent : Ascent / r;
}

// The part of the font's line height that lies above the base line: a height of 20 with an ascent
// of 900 in a spacing of 1200 gives 15. Where the family cannot supply the ratio, the whole height
// is returned.
float FontAscentHeight(const TMyGraphics* Graphics, const TGPFont* Font, const TGPFontFamily* Family)
{
    const float height = Font->GetHeight(Graphics);
    try {
        if (!Family)
            return height;
        const int32_t style = Font->GetStyle();
        const float spacing = Family->GetLineSpacing(style);
        const float ascent = Family->GetCellAscent(style);
        if (Family->GetLastStatus() != Ok || spacing == 0)
            return height;
        return height * ascent / spacing;
    } catch (const std::exception&) {
        return height;
    }
}

int32_t AvailableFontStyle(const TGPFontFamily* Family, int32_t Style)
{
    struct Fallback
    {
        int32_t First, Second, Last;
    };
    // Indexed by style, 0 regular, 1 bold, 2 italic, 3 bold italic. Each row lists two styles to
    // test and a last one returned untested: a missing bold tries regular, then bold italic, then
    // settles on italic.
    static constexpr Fallback fallbacks[] = {{1, 2, 3}, {0, 3, 2}, {0, 3, 1}, {1, 2, 0}};
    // Keeps the table index in range. Values with underline or strikeout bits are not looked up:
    // they are returned if available, else regular is.
    if (Style < 0 || Style > 3)
        return Family && Family->IsStyleAvailable(Style) ? Style : FontStyleRegular;
    // Without a family nothing can be tested, so the wanted style is returned as it is.
    if (!Family || Family->IsStyleAvailable(Style))
        return Style;
    const Fallback& f = fallbacks[Style];
    if (Family->IsStyleAvailable(f.First))
        return f.First;
    if (Family->IsStyleAvailable(f.Second))
        return f.Second;
    return f.Last;
}

QString FontStyleName(int32_t Style)
{
    // Matches whole values, not bits: underline joined with bold (5) falls to the default.
    switch (Style) {
    case 1:
        return QStringLiteral("Fett");
    case 2:
        return QStringLiteral("Kursiv");
    case 3:
        return QStringLiteral("Fett Kursiv");
    case 4:
        return QStringLiteral("Unterstrichen");
    case 8:
        return QStringLiteral("Durchgestrichen");
    default:
        return QStringLiteral("Standard");
    }
}

TGPRectF StringBounds(TMyGraphics* Graphics, const QString& Text, const TGPFont* Font)
{
    return StringBoundsIn(Graphics, Text, Font, TGPRectF{0, 0, Unlimited, Unlimited});
}

TGPRectF StringBoundsIn(TMyGraphics* Graphics, const QString& Text, const TGPFont* Font,
                        const TGPRectF& LayoutRect)
{
    // Taken before NoRotation, so the change to the transformation ends with this scope and the
    // bounds are those of unrotated text.
    const TGPStateGuard state(Graphics);
    Graphics->NoRotation();
    return MeasureWholeRange(Graphics, Text, Font, LayoutRect);
}

// ---------------------------------------------------------------- line breaking

int32_t WrapBreakPos(const QString& Line)
{
    // The characters in breakBefore move to the next line, the others stay: "ab-cd" gives 3, "ab
    // (c" gives 3 as well, since the bracket goes along with what follows it.
    static const QString breakSet = QStringLiteral(" -!%)?}]>°$({[<€");
    static const QString breakBefore = QStringLiteral(" $({[<€");
    for (int32_t k = int32_t(Line.size()); k >= 1; --k) {
        const QChar c = Line[k - 1];
        if (breakSet.contains(c))
            return breakBefore.contains(c) ? k - 1 : k;
    }
    return 0;
}

// Takes one line out of Text and appends it to Lines. Pos is 1-based, hence the Pos - 1 when
// indexing, and is moved on so that the next call continues there. Once it exceeds the text
// length, nothing is left.
void WrapLine(TMyGraphics* Graphics, const TGPFont* Font, const TGPStringFormat* /*Format*/,
              const QString& Text, int32_t& Pos, float MaxWidth, bool WordWrap, TList<TTextLine>& Lines)
{
    auto line = std::make_unique<TTextLine>();
    QString& chars = line->tlText;
    TSingleDynArray& widths = line->tlWidths;
    float& width = line->tlLength;
    const int32_t length = int32_t(Text.size());
    while (Pos <= length) {
        const QChar c = Text[Pos - 1];
        // Line feeds are skipped and a carriage return ends the line, so "a\r\nb" gives "a" and
        // "b": the feed is passed over at the start of the second line.
        if (c == QChar(10)) {
            ++Pos;
            continue;
        }
        if (c == QChar(13)) {
            ++Pos;
            break;
        }
        // Characters are measured singly and summed, which lets the code below take the width of a
        // removed character off again.
        const float w = Graphics->TextWidth(Font, QString(c));
        if (width + w <= MaxWidth) {
            chars += c;
            widths.push_back(w);
            width += w;
            ++Pos;
            continue;
        }
        if (WordWrap) {
            const int32_t b = WrapBreakPos(chars);
            if (b > 0) {
                // Gives the characters after the break back to Text. With "ab cd" and room for
                // four characters, "ab c" is cut to "ab" and Pos goes from 5 to 3.
                for (int32_t i = int32_t(chars.size()); i > b; --i) {
                    width -= widths[size_t(i - 1)];
                    --Pos;
                }
                chars.truncate(b);
                widths.resize(size_t(b));
                // The blank at the break is dropped, so the next line starts with the word: Pos 3
                // becomes 4 in that example. With no break point the line is kept whole and the
                // next one goes on inside the word.
                if (Pos <= length && Text[Pos - 1] == QLatin1Char(' '))
                    ++Pos;
            }
        } else {
            // The last character gives way to the ellipsis; a line without one holds only the ellipsis.
            if (!chars.isEmpty()) {
                width -= widths.back();
                chars.chop(1);
                widths.pop_back();
            }
            // The rest of the paragraph is passed over, up to but not including its carriage
            // return.
            while (Pos <= length && Text[Pos - 1] != QChar(13))
                ++Pos;
            const float e = Graphics->TextWidth(Font, QString(Ellipsis));
            chars += Ellipsis;
            widths.push_back(e);
            width += e;
        }
        break;
    }
    Lines.Add(line.get());
    // Released only after Add, so that an exception thrown there still frees the line.
    line.release();
}

void CircularTextLines(TMyGraphics* Graphics, const TGPFont* Font, const TGPStringFormat* Format,
                       const QString& Text, float Radius, float StartAngle, float EndAngle, bool /*Reversed*/,
                       bool WordWrap, TList<TTextLine>& Lines)
{
    // "Xy" has a capital and a descender, so its height stands for a full row.
    const float h = Graphics->TextSize(QStringLiteral("Xy"), Font).Height;
    // Not even one row fits within the radius, so Lines stays as it was.
    if (h > Radius)
        return;
    int32_t pos = 1;
    do {
        // The length of the arc at the current radius; StartAngle must be the larger angle for it
        // to be positive. From 180 to 0 degrees a radius of 50 gives about 157.
        const float maxWidth = float(Radius * 2 * std::numbers::pi * (StartAngle - EndAngle) / 360);
        WrapLine(Graphics, Font, Format, Text, pos, maxWidth, WordWrap, Lines);
        // The next row lies further in and is shorter: with a row height of 10 the radius drops to
        // 40 and the arc to about 126. Once the radius is below a row height, the remaining text
        // is left out.
        Radius -= h;
    } while (pos <= int32_t(Text.size()) && h <= Radius);
}
