/*
 * Converts between the CSS text of a TMarkupStyle and a THtmlFontStyles set.
 * GetFontStylesFromStyle fills a whole set, ReadFontStyles lays a style's own settings over an
 * existing set, and IntersectFontStyles narrows a set to what another style shares.
 * SetFontStylesToStyle writes a set back and leaves several properties alone when their value is
 * marked as mixed or unused. The on/off properties pass through the tri-state helpers, where
 * tsGrayed stands for any text that is neither the on nor the off keyword.
 */
#include "viewer/htmledit/CssStuff.h"

#include "platform/html/MarkupDocument.h"

#include <QtCore/QStringList>
#include <QtCore/QVariant>

// CompleteFontStyle walks this list, while the other functions name their properties one by one; a
// new property has to be added in both places, and the array size here and in the header.
const char* const FontStyleProperties[11] = {
    "font-family", "font-size", "font-weight", "font-style", "font-variant", "color",
    "background-color", "text-decoration", "text-transform", "vertical-align", "letter-spacing",
};

namespace {

// The comparison is exact: for font-weight "bold" is tsChecked and "normal" tsUnchecked, but
// "Bold", "700" and an empty text are all tsGrayed.
THtmlTriState KeywordState(const QString& Text, const char* On, const char* Off)
{
    if (Text == QLatin1String(On))
        return tsChecked;
    if (Text == QLatin1String(Off))
        return tsUnchecked;
    return tsGrayed;
}

THtmlTriState DecorationState(const QString& Text, const char* On)
{
    // A blank inside the trimmed text means several words, which the single-keyword comparison
    // cannot tell apart, so "underline overline" is tsGrayed for every decoration.
    if (Text.trimmed().contains(u' '))
        return tsGrayed;
    return KeywordState(Text.trimmed(), On, "none");
}

QString Prop(const TMarkupStyle& Style, const char* Name)
{
    return Style.Get(QLatin1String(Name));
}

// tsGrayed means that the style says nothing usable, so the earlier state stays.
void TakeState(THtmlTriState& Member, THtmlTriState State)
{
    if (State != tsGrayed)
        Member = State;
}

// Once a member is tsGrayed it stays so, whatever later styles hold.
void IntersectState(THtmlTriState& Member, THtmlTriState State)
{
    if (Member != State)
        Member = tsGrayed;
}

} // namespace

THtmlTriState FontWeightState(const QString& Text) { return KeywordState(Text, "bold", "normal"); }
THtmlTriState FontStyleState(const QString& Text) { return KeywordState(Text, "italic", "normal"); }
THtmlTriState FontVariantState(const QString& Text) { return KeywordState(Text, "small-caps", "normal"); }
THtmlTriState CapitalizeState(const QString& Text) { return KeywordState(Text, "capitalize", "none"); }
THtmlTriState UppercaseState(const QString& Text) { return KeywordState(Text, "uppercase", "none"); }
THtmlTriState LowercaseState(const QString& Text) { return KeywordState(Text, "lowercase", "none"); }
THtmlTriState UnderlineState(const QString& Text) { return DecorationState(Text, "underline"); }
THtmlTriState OverlineState(const QString& Text) { return DecorationState(Text, "overline"); }
THtmlTriState LineThroughState(const QString& Text) { return DecorationState(Text, "line-through"); }

// Overwrites the whole set, so nothing from an earlier use of Styles remains in the properties
// read here.
void GetFontStylesFromStyle(const TMarkupStyle& Style, THtmlFontStyles& Styles)
{
    const QString family = Prop(Style, "font-family");
    // A missing family is recorded as DefaultFontFamily; IntersectFontStyles treats an empty
    // family the same way, so the two agree.
    Styles.fsFamily = family.isEmpty() ? DefaultFontFamily : family;
    Styles.fsSize = HtmlValueFromVariant(QVariant(Prop(Style, "font-size")));
    Styles.fsBold = FontWeightState(Prop(Style, "font-weight"));
    Styles.fsItalic = FontStyleState(Prop(Style, "font-style"));
    Styles.fsSmallCaps = FontVariantState(Prop(Style, "font-variant"));
    Styles.fsFgColor = Prop(Style, "color");
    Styles.fsBgColor = Prop(Style, "background-color");
    const QString decoration = Prop(Style, "text-decoration");
    Styles.fsUnderline = UnderlineState(decoration);
    Styles.fsOverline = OverlineState(decoration);
    Styles.fsThrough = LineThroughState(decoration);
    const QString transform = Prop(Style, "text-transform");
    Styles.fsCapitalize = CapitalizeState(transform);
    Styles.fsUppercase = UppercaseState(transform);
    Styles.fsLowercase = LowercaseState(transform);
    const QString align = Prop(Style, "vertical-align");
    // Everything except the exact texts "super" and "sub" counts as normal, including a missing
    // property.
    Styles.fsVertAlign = align == u"super" ? fvaSuperScript : align == u"sub" ? fvaSubScript : fvaNormal;
    Styles.fsLtrSpacing = HtmlValueFromVariant(QVariant(Prop(Style, "letter-spacing")));
}

// Can be called for several styles in turn, from general to specific: each one replaces what it
// sets and leaves the rest.
void ReadFontStyles(THtmlFontStyles& Styles, const TMarkupStyle& Style)
{
    if (const QString v = Prop(Style, "font-family"); !v.isEmpty())
        Styles.fsFamily = v;
    if (const QString v = Prop(Style, "font-size"); !v.isEmpty())
        Styles.fsSize = HtmlValueFromVariant(QVariant(v));
    if (const QString v = Prop(Style, "font-weight"); !v.isEmpty())
        Styles.fsBold = FontWeightState(v);
    if (const QString v = Prop(Style, "font-style"); !v.isEmpty())
        Styles.fsItalic = FontStyleState(v);
    if (const QString v = Prop(Style, "font-variant"); !v.isEmpty())
        Styles.fsSmallCaps = FontVariantState(v);
    if (const QString v = Prop(Style, "color"); !v.isEmpty())
        Styles.fsFgColor = v;
    if (const QString v = Prop(Style, "background-color"); !v.isEmpty())
        Styles.fsBgColor = v;
    const QString decoration = Prop(Style, "text-decoration");
    // With "underline", only fsUnderline changes, because the other two tests give tsGrayed; with
    // "none", all three become tsUnchecked.
    TakeState(Styles.fsUnderline, UnderlineState(decoration));
    TakeState(Styles.fsOverline, OverlineState(decoration));
    TakeState(Styles.fsThrough, LineThroughState(decoration));
    const QString transform = Prop(Style, "text-transform");
    TakeState(Styles.fsCapitalize, CapitalizeState(transform));
    TakeState(Styles.fsUppercase, UppercaseState(transform));
    TakeState(Styles.fsLowercase, LowercaseState(transform));
    if (const QString v = Prop(Style, "vertical-align"); !v.isEmpty())
        Styles.fsVertAlign = v == u"super" ? fvaSuperScript : v == u"sub" ? fvaSubScript : fvaNormal;
    if (const QString v = Prop(Style, "letter-spacing"); !v.isEmpty())
        Styles.fsLtrSpacing = HtmlValueFromVariant(QVariant(v));
}

void CompleteFontStyle(const TMarkupStyle& Source, TMarkupStyle& Target)
{
    // Values already in Target win. With "color" set in both styles and "font-size" only in
    // Source, just the size is copied.
    for (const char* name : FontStyleProperties)
        if (Prop(Target, name).isEmpty())
            if (const QString v = Prop(Source, name); !v.isEmpty())
                Target.Set(QLatin1String(name), v);
}

void IntersectFontStyles(THtmlFontStyles& Styles, const TMarkupStyle& Style)
{
    const QString family = Prop(Style, "font-family");
    // An empty family matches only DefaultFontFamily; a difference empties the member.
    if (family.isEmpty() ? Styles.fsFamily != DefaultFontFamily : Styles.fsFamily != family)
        Styles.fsFamily.clear();
    const QString size = Prop(Style, "font-size");
    // A style without a size agrees only with a value of type hvtDefault; otherwise the texts are
    // compared.
    if (size.isEmpty() ? Styles.fsSize.Typ != hvtDefault : !SameHtmlValueText(size, Styles.fsSize))
        Styles.fsSize = THtmlValue();
    IntersectState(Styles.fsBold, FontWeightState(Prop(Style, "font-weight")));
    IntersectState(Styles.fsItalic, FontStyleState(Prop(Style, "font-style")));
    IntersectState(Styles.fsSmallCaps, FontVariantState(Prop(Style, "font-variant")));
    const QString decoration = Prop(Style, "text-decoration");
    IntersectState(Styles.fsUnderline, UnderlineState(decoration));
    IntersectState(Styles.fsOverline, OverlineState(decoration));
    IntersectState(Styles.fsThrough, LineThroughState(decoration));
    const QString transform = Prop(Style, "text-transform");
    IntersectState(Styles.fsCapitalize, CapitalizeState(transform));
    IntersectState(Styles.fsUppercase, UppercaseState(transform));
    IntersectState(Styles.fsLowercase, LowercaseState(transform));
    if (Prop(Style, "color") != Styles.fsFgColor)
        Styles.fsFgColor = QStringLiteral("*");
    if (Prop(Style, "background-color") != Styles.fsBgColor)
        Styles.fsBgColor = QStringLiteral("*");
    const QString align = Prop(Style, "vertical-align");
    // Normal agrees only with an empty property. fvaVarious matches none of the three conditions
    // and therefore stays.
    if ((Styles.fsVertAlign == fvaNormal && !align.isEmpty()) || (Styles.fsVertAlign == fvaSubScript && align != u"sub")
        || (Styles.fsVertAlign == fvaSuperScript && align != u"super"))
        Styles.fsVertAlign = fvaVarious;
    if (!SameHtmlValueText(Prop(Style, "letter-spacing"), Styles.fsLtrSpacing))
        Styles.fsLtrSpacing = THtmlValue();
}

// The style is the target and may hold values already. A family equal to the default, or empty
// without being UnspecifiedFontFamily, is removed rather than written.
void SetFontStylesToStyle(const THtmlFontStyles& Styles, TMarkupStyle& Style)
{
    if (Styles.fsFamily != UnspecifiedFontFamily) {
        if (!Styles.fsFamily.isEmpty() && Styles.fsFamily != DefaultFontFamily)
            Style.Set(QStringLiteral("font-family"), Styles.fsFamily);
        else
            Style.Remove(QStringLiteral("font-family"));
    }
    if (Styles.fsSize.Typ != hvtUnused)
        Style.Set(QStringLiteral("font-size"), HtmlValueToText(Styles.fsSize, true));
    Style.Set(QStringLiteral("font-weight"), TriStateText(Styles.fsBold, QStringLiteral("bold"), QStringLiteral("normal")));
    Style.Set(QStringLiteral("font-style"), TriStateText(Styles.fsItalic, QStringLiteral("italic"), QStringLiteral("normal")));
    Style.Set(QStringLiteral("font-variant"),
              TriStateText(Styles.fsSmallCaps, QStringLiteral("small-caps"), QStringLiteral("normal")));
    if (Styles.fsFgColor != u"*")
        Style.Set(QStringLiteral("color"), Styles.fsFgColor);
    if (Styles.fsBgColor != u"*")
        Style.Set(QStringLiteral("background-color"), Styles.fsBgColor);
    // The property holds all decorations in one text, so it is rebuilt from the checked ones:
    // underline and line-through give "underline line-through". A tsGrayed state adds no word,
    // just as tsUnchecked does.
    QStringList decorations;
    if (Styles.fsUnderline == tsChecked)
        decorations << QStringLiteral("underline");
    if (Styles.fsOverline == tsChecked)
        decorations << QStringLiteral("overline");
    if (Styles.fsThrough == tsChecked)
        decorations << QStringLiteral("line-through");
    Style.Set(QStringLiteral("text-decoration"), decorations.join(u' '));
    // The property takes one keyword here, so with several states checked capitalize goes before
    // uppercase and uppercase before lowercase.
    const QString transform = Styles.fsCapitalize == tsChecked  ? QStringLiteral("capitalize")
                              : Styles.fsUppercase == tsChecked ? QStringLiteral("uppercase")
                              : Styles.fsLowercase == tsChecked ? QStringLiteral("lowercase")
                                                                : QString();
    Style.Set(QStringLiteral("text-transform"), transform);
    switch (Styles.fsVertAlign) {
    case fvaNormal: Style.Remove(QStringLiteral("vertical-align")); break;
    case fvaSubScript: Style.Set(QStringLiteral("vertical-align"), QStringLiteral("sub")); break;
    case fvaSuperScript: Style.Set(QStringLiteral("vertical-align"), QStringLiteral("super")); break;
    // Mixed alignments leave the style's own value untouched.
    case fvaVarious: break;
    }
    if (Styles.fsLtrSpacing.Typ != hvtUnused)
        Style.Set(QStringLiteral("letter-spacing"), HtmlValueToText(Styles.fsLtrSpacing, true));
}
