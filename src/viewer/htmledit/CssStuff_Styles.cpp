// Paragraph and font parts of the templates read from and written into the styles of the
// control's model elements; intersection and overlay of several styles.
#include "viewer/htmledit/CssStuff.h"

#include "graphics/Colors.h"
#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/PelHTMLEdit.h"
#include "viewer/htmledit/SpellLanguages.h"

#include <QtCore/QFileInfo>
#include <QtCore/QVariant>

#include <type_traits>

namespace CssStuff {

namespace {

// Trimming here lets the empty tests and keyword lookups below ignore stray blanks; a value made
// of blanks alone counts as empty.
QString StyleText(const TMarkupStyle& Style, const QString& Name)
{
    return Style.Get(Name).trimmed();
}

THtmlValue ValueOf(const TMarkupStyle& Style, const QString& Name)
{
    return HtmlValueFromVariant(QVariant(StyleText(Style, Name)));
}

// S indexes BoxSideKeywords, so it must stay within bsLeft to bsBottom; index 1 turns "margin-"
// into "margin-top".
QString Side(int S)
{
    return QLatin1String(BoxSideKeywords[S]);
}

// For kinds up to and including hvtDefault the kind alone decides, and a leftover Value is
// ignored. Above that both must agree: 10 pixels match neither 12 pixels nor 10 of another unit.
// This depends on the order in which the kinds are declared.
bool SameValue(const THtmlValue& A, const THtmlValue& B)
{
    return A.Typ == B.Typ && (A.Typ <= hvtDefault || A.Value == B.Value);
}

// An unset value matches no set one, so a value that was lost once stays lost in later calls. The
// order in which several styles are compared therefore does not change the result.
void IntersectValue(THtmlValue& A, const THtmlValue& B)
{
    if (!SameValue(A, B))
        A = THtmlValue();
}

// Relies on 0 being the unset member of each enum passed in, in step with the empty text at index
// 0 of the keyword tables.
template <class E> void IntersectEnum(E& A, E B)
{
    if (A != B)
        A = E(0);
}

// B where it is set.
template <class T> void TakeSet(T& A, const T& B, const std::type_identity_t<T>& Unset)
{
    // Unset is kept out of template deduction by type_identity, so callers may pass any constant
    // that converts to T; A and B alone fix the type.
    if (B != Unset)
        A = B;
}

void TakeValue(THtmlValue& A, const THtmlValue& B)
{
    if (B.Typ != hvtUnused)
        A = B;
}

// Each value of a paragraph style beside the same value of another; the language, the picture
// and the border stand apart.
template <class V> void EachStyleValue(TParaStyle& A, const TParaStyle& B, const V& v)
{
    // Both the intersection and the overlay run through this list, so a value added to the style
    // takes part in either only once it is named here.
    v(A.TextIndent, B.TextIndent);
    v(A.LineHeight, B.LineHeight);
    v(A.WordSpacing, B.WordSpacing);
    v(A.BgPositionX, B.BgPositionX);
    v(A.BgPositionY, B.BgPositionY);
    for (int s = bsLeft; s <= bsBottom; ++s) {
        v(A.Margin[s], B.Margin[s]);
        v(A.Padding[s], B.Padding[s]);
    }
    v(A.VericalAlign, B.VericalAlign);
    v(A.TextAlign, B.TextAlign);
    v(A.WhiteSpace, B.WhiteSpace);
    v(A.BgRepeat, B.BgRepeat);
    v(A.BgAttachment, B.BgAttachment);
    v(A.BgPositionH, B.BgPositionH);
    v(A.BgPositionV, B.BgPositionV);
    v(A.BgColor, B.BgColor);
}

// Each value of a border beside the same value of another.
template <class V> void EachBorderValue(TBorder& A, const TBorder& B, const V& v)
{
    // The combined width, colour and style are visited as well as the four sides, because boxed
    // borders are written from the former and unboxed ones from the latter.
    v(A.Width, B.Width);
    v(A.Color, B.Color);
    v(A.Style, B.Style);
    for (int s = bsLeft; s <= bsBottom; ++s) {
        v(A.Widths[s], B.Widths[s]);
        v(A.Colors[s], B.Colors[s]);
        v(A.Styles[s], B.Styles[s]);
    }
}

// What two styles share: a value, kind or colour that differs becomes unset.
struct TIntersect
{
    void operator()(THtmlValue& A, const THtmlValue& B) const { IntersectValue(A, B); }
    // Being no template, this overload wins over the enum version for colours. Falling through to
    // E(0) would turn a differing colour into 0, which is a colour in its own right.
    void operator()(TColor& A, TColor B) const
    {
        if (A != B)
            A = CssUnsetColor;
    }
    template <class E> void operator()(E& A, E B) const { IntersectEnum(A, B); }
};

// A style laid over another: what it sets replaces the value beneath.
struct TOverlay
{
    void operator()(THtmlValue& A, const THtmlValue& B) const { TakeValue(A, B); }
    // Colours are tested against CssUnsetColor and not against 0, so that an overlay can set the
    // colour 0.
    void operator()(TColor& A, TColor B) const { TakeSet(A, B, CssUnsetColor); }
    template <class E> void operator()(E& A, E B) const { TakeSet(A, B, E(0)); }
};

QString ShortValue(const THtmlValue& V)
{
    return HtmlValueToText(V, true);
}

// Builds colour, width and style in that order, which is the order the three FromText readers
// below rely on: red, 2 pixels and dotted give the colour, then the width, then "dotted". An unset
// width or colour is left out, and the style is present even when its keyword is empty.
QString BorderTextOf(TBorderStyle Style, const THtmlValue& Width, TColor Color)
{
    QString text = QLatin1String(BorderStyleKeywords[Style]);
    if (Width.Typ != hvtUnused)
        text = HtmlValueToCss(Width) + u' ' + text;
    if (Color != CssUnsetColor)
        text = ColorToHtml(Color) + u' ' + text;
    return text;
}

} // namespace

// Takes the '#' and the six characters after it, so "#FF0000 2px solid" gives "#FF0000". Text
// without a '#' yields the unset colour.
TColor TParaStyle::BorderColorFromText(const QString& Text)
{
    const qsizetype hash = Text.indexOf(u'#');
    return hash < 0 ? CssUnsetColor : HtmlToColor(Text.mid(hash, 7));
}

// Looks for the width behind the colour. In "#FF0000 2px solid" the '#' is at 0, the scan starts
// at 7, skips the blank and cuts from 8 up to the next blank at 11, giving "2px". Without a '#',
// or when no digit follows the colour, the width stays unset.
THtmlValue TParaStyle::BorderWidthFromText(const QString& Text)
{
    const qsizetype hash = Text.indexOf(u'#');
    if (hash < 0)
        return THtmlValue();
    qsizetype i = hash + 7;
    while (i < Text.size() && Text[i] == u' ')
        ++i;
    // QChar::isDigit also accepts digits of other scripts; the second test narrows it to 0 to 9.
    // The length test has to come first, as a short text can end before the scan position.
    if (i >= Text.size() || !Text[i].isDigit() || Text[i].unicode() > '9')
        return THtmlValue();
    qsizetype end = Text.indexOf(u' ', i);
    if (end < 0)
        end = Text.size();
    return HtmlValueFromText(Text.mid(i, end - i), false);
}

// The style is the last word: "#FF0000 2px solid" gives "solid", and a text without a blank is
// taken whole. A word not in the keyword table becomes bsUnused.
TBorderStyle TParaStyle::BorderStyleFromText(const QString& Text)
{
    const qsizetype blank = Text.lastIndexOf(u' ');
    return StrToBorderStyle(blank < 0 ? Text : Text.mid(blank + 1));
}

// Reads the style only, so LanguageInfo keeps its value; the overload for an element fills it as
// well. Properties missing from the style reset the matching members, so nothing of an earlier
// reading shows through in them. White-space is the exception among the keywords, since a missing
// one reads as wsNormal.
void TParaStyle::GetFromStyle(const TMarkupStyle& Style)
{
    TextIndent = ValueOf(Style, QStringLiteral("text-indent"));
    LineHeight = ValueOf(Style, QStringLiteral("line-height"));
    WordSpacing = ValueOf(Style, QStringLiteral("word-spacing"));
    VericalAlign = StrToVertAlign(StyleText(Style, QStringLiteral("vertical-align")));
    TextAlign = StrToTextAlign(StyleText(Style, QStringLiteral("text-align")));
    WhiteSpace = StrToWhiteSpace(StyleText(Style, QStringLiteral("white-space")));
    for (int s = bsLeft; s <= bsBottom; ++s) {
        Margin[s] = ValueOf(Style, QStringLiteral("margin-") + Side(s));
        Padding[s] = ValueOf(Style, QStringLiteral("padding-") + Side(s));
    }
    // The border: one for all sides, else side by side.
    const QString all = StyleText(Style, QStringLiteral("border"));
    // A "border" text rules out the single sides: it is parsed once and copied to all four, so
    // code that looks at one side finds the same values as in the combined members.
    if (!all.isEmpty()) {
        if (!Border)
            CreateBorder();
        Border->Boxed = true;
        Border->Width = BorderWidthFromText(all);
        Border->Color = BorderColorFromText(all);
        Border->Style = BorderStyleFromText(all);
        for (int s = bsLeft; s <= bsBottom; ++s) {
            Border->Widths[s] = Border->Width;
            Border->Colors[s] = Border->Color;
            Border->Styles[s] = Border->Style;
        }
    } else {
        // Clears an existing border object before the sides are read, so that a side the style
        // does not mention keeps no values from an earlier reading.
        ResetBorder();
        bool anySide = false;
        for (int s = bsLeft; s <= bsBottom; ++s) {
            const QString text = StyleText(Style, QStringLiteral("border-") + Side(s));
            const QString styleText = StyleText(Style, QStringLiteral("border-") + Side(s) + QStringLiteral("-style"));
            if (text.isEmpty() && styleText.isEmpty())
                continue;
            if (!Border)
                CreateBorder();
            anySide = true;
            if (!text.isEmpty()) {
                Border->Widths[s] = BorderWidthFromText(text);
                Border->Colors[s] = BorderColorFromText(text);
                Border->Styles[s] = BorderStyleFromText(text);
            } else {
                const QString colour = StyleText(Style, QStringLiteral("border-") + Side(s) + QStringLiteral("-color"));
                Border->Colors[s] = colour.isEmpty() ? CssUnsetColor : HtmlToColor(colour);
                Border->Styles[s] = StrToBorderStyle(styleText);
            }
            // The combined members take the first set value in the order left, top, right, bottom,
            // each on its own. With no left border, a 2 pixel dotted top and a 1 pixel solid
            // right, they become 2 pixels and dotted.
            if (Border->Width.Typ == hvtUnused && Border->Widths[s].Typ != hvtUnused)
                Border->Width = Border->Widths[s];
            if (Border->Color == CssUnsetColor && Border->Colors[s] != CssUnsetColor)
                Border->Color = Border->Colors[s];
            if (Border->Style == bsUnused && Border->Styles[s] != bsUnused)
                Border->Style = Border->Styles[s];
        }
        // Border stays allocated only if at least one side had a text or a style; other methods
        // take a null Border to mean that there is none.
        if (anySide)
            Border->Boxed = false;
        else
            Border.reset();
    }
    const QString bg = StyleText(Style, QStringLiteral("background-color"));
    BgColor = bg.isEmpty() ? CssUnsetColor : VariantToColor(QVariant(bg));
    QString image = StyleText(Style, QStringLiteral("background-image"));
    // Drops "url(" in front and ")" behind, five characters in all, then keeps what follows the
    // last separator: "url(img/a.png)" becomes "img\a.png" and finally "a.png". Slashes are turned
    // first so that one search finds either kind.
    if (!image.isEmpty()) {
        image = image.mid(4, image.size() - 5).replace(u'/', u'\\');
        image = image.mid(image.lastIndexOf(u'\\') + 1);
    }
    BgImage = image;
    BgRepeat = StrToBgRepeat(StyleText(Style, QStringLiteral("background-repeat")));
    BgAttachment = StrToBgAttachment(StyleText(Style, QStringLiteral("background-attachment")));
    QString h = StyleText(Style, QStringLiteral("background-position-x"));
    QString v = StyleText(Style, QStringLiteral("background-position-y"));
    // The separate x and y properties win; the combined one only fills gaps. "left top" supplies
    // both parts, while a single word supplies the horizontal part and leaves the vertical one
    // alone.
    const QStringList position = StyleText(Style, QStringLiteral("background-position")).split(u' ', Qt::SkipEmptyParts);
    if (h.isEmpty() && !position.isEmpty())
        h = position.value(0);
    if (v.isEmpty() && position.size() > 1)
        v = position.value(1);
    BgPositionH = StrToBgPositionH(h);
    BgPositionV = StrToBgPositionV(v);
}

// The language is looked up from the element itself, not from its style, which is why the overload
// for a bare style cannot supply it.
void TParaStyle::GetFromStyle(const PMarkupElement& Element)
{
    LanguageInfo = LanguagePool->GetLanguage(Element);
    GetFromStyle(Element->style());
}

// Writes the properties up to the background position whether they are set or not; an unset kind
// goes out as the empty keyword at index 0. Use UpdateToStyle to keep what the element already has
// where this style is silent. The language is not written here.
void TParaStyle::SetToStyle(const PMarkupElement& Element) const
{
    TMarkupStyle& style = Element->style();
    style.Set(QStringLiteral("text-indent"), ShortValue(TextIndent));
    style.Set(QStringLiteral("line-height"), ShortValue(LineHeight));
    style.Set(QStringLiteral("word-spacing"), ShortValue(WordSpacing));
    style.Set(QStringLiteral("vertical-align"), QLatin1String(VertAlignKeywords[VericalAlign]));
    style.Set(QStringLiteral("text-align"), QLatin1String(TextAlignKeywords[TextAlign]));
    style.Set(QStringLiteral("white-space"), QLatin1String(WhiteSpaceKeywords[WhiteSpace]));
    for (int s = bsLeft; s <= bsBottom; ++s)
        style.Set(QStringLiteral("margin-") + Side(s), ShortValue(Margin[s]));
    for (int s = bsLeft; s <= bsBottom; ++s)
        style.Set(QStringLiteral("padding-") + Side(s), ShortValue(Padding[s]));
    style.Set(QStringLiteral("background-color"), ColorToHtml(BgColor));
    // A live element refers to its picture by the bare name, relative to the topic.
    style.Set(QStringLiteral("background-image"), BgImage.isEmpty() ? QString() : QStringLiteral("url(") + BgImage + u')');
    style.Set(QStringLiteral("background-repeat"), QLatin1String(BgRepeatKeywords[BgRepeat]));
    style.Set(QStringLiteral("background-attachment"), QLatin1String(BgAttachmentKeywords[BgAttachment]));
    style.Set(QStringLiteral("background-position-x"),
              BgPositionH == bpValue ? ShortValue(BgPositionX) : QString::fromLatin1(BgPositionHKeywords[BgPositionH]));
    style.Set(QStringLiteral("background-position-y"),
              BgPositionV == bpValue ? ShortValue(BgPositionY) : QString::fromLatin1(BgPositionVKeywords[BgPositionV]));
    // Without a border no border property is touched, so one already on the element remains.
    if (!Border)
        return;
    // One shorthand serves all sides when boxed, otherwise one for each side. A style of bsUnused
    // suppresses the whole text, even if a width or colour is set.
    if (Border->Boxed) {
        if (Border->Style != bsUnused)
            style.Set(QStringLiteral("border"), BorderTextOf(Border->Style, Border->Width, Border->Color));
    } else {
        for (int s = bsLeft; s <= bsBottom; ++s)
            if (Border->Styles[s] != bsUnused)
                style.Set(QStringLiteral("border-") + Side(s), BorderTextOf(Border->Styles[s], Border->Widths[s], Border->Colors[s]));
    }
}

// Lays the set parts of this style over the element and leaves its other properties as they are.
// Fits styles that come out of ComputeStyles, where an unset member means that the elements
// differed.
void TParaStyle::UpdateToStyle(const PMarkupElement& Element) const
{
    TMarkupStyle& style = Element->style();
    const auto value = [&](const QString& Name, const THtmlValue& V) {
        if (V.Typ != hvtUnused)
            style.Set(Name, ShortValue(V));
    };
    value(QStringLiteral("text-indent"), TextIndent);
    value(QStringLiteral("line-height"), LineHeight);
    value(QStringLiteral("word-spacing"), WordSpacing);
    if (VericalAlign != vaUnused)
        style.Set(QStringLiteral("vertical-align"), QLatin1String(VertAlignKeywords[VericalAlign]));
    if (TextAlign != taUnused)
        style.Set(QStringLiteral("text-align"), QLatin1String(TextAlignKeywords[TextAlign]));
    if (WhiteSpace != wsUnused)
        style.Set(QStringLiteral("white-space"), QLatin1String(WhiteSpaceKeywords[WhiteSpace]));
    for (int s = bsLeft; s <= bsBottom; ++s) {
        value(QStringLiteral("margin-") + Side(s), Margin[s]);
        value(QStringLiteral("padding-") + Side(s), Padding[s]);
    }
    // Style, width and colour go out as separate properties here, unlike in SetToStyle. A border
    // whose width alone is known can then change the width without disturbing the element's style.
    if (Border) {
        if (Border->Boxed) {
            if (Border->Style != bsUnused)
                style.Set(QStringLiteral("border-style"), QLatin1String(BorderStyleKeywords[Border->Style]));
            value(QStringLiteral("border-width"), Border->Width);
            if (Border->Color != CssAnyColor)
                style.Set(QStringLiteral("border-color"), ColorToHtml(Border->Color));
        } else {
            for (int s = bsLeft; s <= bsBottom; ++s)
                if (Border->Styles[s] != bsUnused)
                    style.Set(QStringLiteral("border-") + Side(s) + QStringLiteral("-style"),
                              QLatin1String(BorderStyleKeywords[Border->Styles[s]]));
            for (int s = bsLeft; s <= bsBottom; ++s)
                value(QStringLiteral("border-") + Side(s) + QStringLiteral("-width"), Border->Widths[s]);
            for (int s = bsLeft; s <= bsBottom; ++s)
                if (Border->Colors[s] != CssAnyColor)
                    style.Set(QStringLiteral("border-") + Side(s) + QStringLiteral("-color"), ColorToHtml(Border->Colors[s]));
        }
    }
    if (BgColor != CssAnyColor)
        style.Set(QStringLiteral("background-color"), ColorToHtml(BgColor));
    if (!BgImage.isEmpty())
        style.Set(QStringLiteral("background-image"), QStringLiteral("url(") + BgImage + u')');
    if (BgRepeat != brUnused)
        style.Set(QStringLiteral("background-repeat"), QLatin1String(BgRepeatKeywords[BgRepeat]));
    if (BgAttachment != baUnused)
        style.Set(QStringLiteral("background-attachment"), QLatin1String(BgAttachmentKeywords[BgAttachment]));
    // For bpValue the keyword says nothing by itself, so the measured position must be set; for
    // the other kinds the keyword must be.
    if (BgPositionH == bpValue ? BgPositionX.Typ != hvtUnused : BgPositionH != bpUnused)
        style.Set(QStringLiteral("background-position-x"),
                  BgPositionH == bpValue ? ShortValue(BgPositionX) : QString::fromLatin1(BgPositionHKeywords[BgPositionH]));
    if (BgPositionV == bpValue ? BgPositionY.Typ != hvtUnused : BgPositionV != bpUnused)
        style.Set(QStringLiteral("background-position-y"),
                  BgPositionV == bpValue ? ShortValue(BgPositionY) : QString::fromLatin1(BgPositionVKeywords[BgPositionV]));
}

// Reduces this style to what it shares with Other. It only removes, so this style must already
// hold the values of a first element before the others are compared one by one.
void TParaStyle::ComputeStyles(const TParaStyle& Other)
{
    EachStyleValue(*this, Other, TIntersect());
    if (BgImage != Other.BgImage)
        BgImage.clear();
    if (LanguageInfo != Other.LanguageInfo)
        LanguageInfo = MixedLanguageEntry;
    if (!Border)
        return;
    // A boxed border and one given side by side have no common form, so they share nothing and the
    // border is dropped, as it is when only this style has one.
    if (!Other.Border || Other.Border->Boxed != Border->Boxed) {
        Border.reset();
        return;
    }
    EachBorderValue(*Border, *Other.Border, TIntersect());
}

// Reads the element into a temporary style and intersects with that; the element is not changed.
void TParaStyle::ComputeStyles(const PMarkupElement& Element)
{
    TParaStyle other;
    other.GetFromStyle(Element);
    ComputeStyles(other);
}

// Overlays what Other sets and keeps the rest, LanguageInfo included. A style read by GetFromStyle
// never has wsUnused, so laying it over another always replaces the white-space.
void TParaStyle::AddStyle(const TParaStyle& Other)
{
    EachStyleValue(*this, Other, TOverlay());
    if (!Other.BgImage.isEmpty())
        BgImage = Other.BgImage;
    if (!Other.Border)
        return;
    if (!Border)
        CreateBorder();
    if (Other.Border->Boxed)
        Border->Boxed = true;
    EachBorderValue(*Border, *Other.Border, TOverlay());
}

// Differs from assignment in that the language stays as it was, because neither ClearAll nor
// AddStyle touches it. Other must not be this same style, as it would be emptied before it is
// read.
void TParaStyle::CurrentStyles(const TParaStyle& Other)
{
    ClearAll();
    AddStyle(Other);
}

// ---------------------------------------------------------------- font parts

void TFontInfo::GetFromStyle(const TMarkupStyle& Style)
{
    GetFontStylesFromStyle(Style, Styles);
}

void TFontInfo::GetFromStyle(const PMarkupElement& Element)
{
    GetFontStylesFromStyle(Element->style(), Styles);
}

void TFontInfo::SetToStyle(const PMarkupElement& Element) const
{
    SetFontStylesToStyle(Styles, Element->style());
}

// The font counterpart of the paragraph intersection: Styles must already hold a first element's
// values, and this call narrows them by one more element.
void TFontInfo::ComputeStyles(const PMarkupElement& Element)
{
    IntersectFontStyles(Styles, Element->style());
}

void TFontInfo::CurrentStyles(const TFontInfo& Other)
{
    const THtmlFontStyles& o = Other.Styles;
    TakeSet(Styles.fsFamily, o.fsFamily, DefaultFontFamily);
    if (o.fsSize.Typ != hvtDefault)
        Styles.fsSize = o.fsSize;
    // These switches share one type, so pointers to members let a single loop handle them. A
    // tsGrayed switch in Other is undecided and leaves the present one alone.
    for (auto member : {&THtmlFontStyles::fsBold, &THtmlFontStyles::fsItalic, &THtmlFontStyles::fsSmallCaps,
                        &THtmlFontStyles::fsUnderline, &THtmlFontStyles::fsOverline, &THtmlFontStyles::fsThrough,
                        &THtmlFontStyles::fsCapitalize, &THtmlFontStyles::fsUppercase, &THtmlFontStyles::fsLowercase})
        if (o.*member != tsGrayed)
            Styles.*member = o.*member;
    if (!o.fsFgColor.isEmpty())
        Styles.fsFgColor = o.fsFgColor;
    if (!o.fsBgColor.isEmpty())
        Styles.fsBgColor = o.fsBgColor;
    TakeSet(Styles.fsVertAlign, o.fsVertAlign, fvaNormal);
    TakeValue(Styles.fsLtrSpacing, o.fsLtrSpacing);
}

// Compares font values only; the name, number and shortcut of a font template play no part. A
// member added to the font styles must be added here too, or two differing fonts will count as
// equal.
bool TFontInfo::Equal(const TFontInfo& Other) const
{
    const THtmlFontStyles& a = Styles;
    const THtmlFontStyles& b = Other.Styles;
    return a.fsFamily == b.fsFamily && SameHtmlValue(a.fsSize, b.fsSize) && SameHtmlValue(a.fsLtrSpacing, b.fsLtrSpacing)
           && a.fsFgColor == b.fsFgColor && a.fsBgColor == b.fsBgColor && a.fsBold == b.fsBold && a.fsItalic == b.fsItalic
           && a.fsSmallCaps == b.fsSmallCaps && a.fsUnderline == b.fsUnderline && a.fsOverline == b.fsOverline
           && a.fsThrough == b.fsThrough && a.fsCapitalize == b.fsCapitalize && a.fsUppercase == b.fsUppercase
           && a.fsLowercase == b.fsLowercase && a.fsVertAlign == b.fsVertAlign;
}

// The paragraph part is written last, so its value stands for a property that both parts write,
// and it writes vertical-align even when unset.
void TFormatTempl::SetStyle(const PMarkupElement& Element) const
{
    FontInfo->SetToStyle(Element);
    ParaStyle->SetToStyle(Element);
}

} // namespace CssStuff
