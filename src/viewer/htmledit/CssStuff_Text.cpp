// CSS text of the templates: declaration blocks, rules in the document's sheets, CSS files and
// the page style sheet, class names from free text.
#include "viewer/htmledit/CssStuff.h"

#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/PelHTMLEdit.h"

namespace CssStuff {

namespace {

// Only CSS files get a line break after each declaration. Text for a rule in a document's sheet
// stays on one line, since the semicolon alone separates declarations there.
QString Separator(bool CssFile)
{
    return CssFile ? QStringLiteral("\r\n") : QString();
}

// The text grows from the back: the style comes first, the width is put before it, then the colour
// before both, so a full value reads colour, width, style. An unused width or unset colour leaves
// no stray blank. Style indexes the keyword table directly, so the callers filter out bsUnused
// first.
QString BorderText(TBorderStyle Style, const THtmlValue& Width, TColor Color)
{
    QString text = QLatin1String(BorderStyleKeywords[Style]);
    if (Width.Typ != hvtUnused)
        text = HtmlValueToCss(Width) + u' ' + text;
    if (Color != CssUnsetColor)
        text = ColorToHtml(Color) + u' ' + text;
    return text;
}

// The array reference fixes the table at five keywords, so a table of another size does not
// compile. Every position other than bpValue is used as an index and must stay within 0 to 4.
QString PositionPart(TBgPosition Position, const THtmlValue& Value, const char* const (&Keywords)[5])
{
    return Position == bpValue ? HtmlValueToCss(Value) : QString::fromLatin1(Keywords[Position]);
}

// The lines of a declaration text for a CSS file: each declaration a line.
void AppendDeclarationLines(QStringList& CssFile, const QString& Text)
{
    // Declaration text ends with a line break, so the split leaves an empty last entry:
    // "a;\r\nb;\r\n" gives "a;", "b;" and "". That entry is dropped, or each rule would get an
    // empty line before its closing brace. A text of one blank, which is what an unset style
    // yields, stays as a line.
    QStringList lines = Text.split(QStringLiteral("\r\n"));
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    CssFile << lines;
}

} // namespace

// Builds the declarations of the character format. A grayed state or an unused value means "not
// set here" and writes nothing, so the property is inherited; an unchecked state writes the
// explicit opposite, such as font-weight:normal, which overrides the surrounding text.
QString TFontInfo::AsText(bool CssFile) const
{
    const QString sep = Separator(CssFile);
    QString s = QStringLiteral(" ");
    const auto add = [&](const QString& Name, const QString& Value) { s += Name + Value + u';' + sep; };
    const QString family = FontFamily();
    // This assigns instead of appending and so replaces the leading blank. It has to stay the
    // first property, because anything added before it would be lost. The default family is left
    // out as well.
    if (!family.isEmpty() && family != DefaultFontFamily)
        s = QStringLiteral("font-family:") + family + u';' + sep;
    if (Styles.fsSize.Typ != hvtUnused)
        add(QStringLiteral("font-size:"), HtmlValueToText(Styles.fsSize, true));
    if (Styles.fsBold != tsGrayed)
        add(QStringLiteral("font-weight:"), Styles.fsBold == tsChecked ? QStringLiteral("bold") : QStringLiteral("normal"));
    if (Styles.fsItalic != tsGrayed)
        add(QStringLiteral("font-style:"), Styles.fsItalic == tsChecked ? QStringLiteral("italic") : QStringLiteral("normal"));
    if (Styles.fsSmallCaps != tsGrayed)
        add(QStringLiteral("font-variant:"), Styles.fsSmallCaps == tsChecked ? QStringLiteral("small-caps") : QStringLiteral("normal"));
    // An empty string and "*" both count as no colour, here and for the background.
    if (!Styles.fsFgColor.isEmpty() && Styles.fsFgColor != u"*")
        add(QStringLiteral("color:"), Styles.fsFgColor);
    if (!Styles.fsBgColor.isEmpty() && Styles.fsBgColor != u"*")
        add(QStringLiteral("background-color:"), Styles.fsBgColor);
    // The three line flags share one CSS property, so a single decided flag is enough to write it.
    // Underline checked with the others unchecked or grayed gives "underline "; if none is checked
    // but at least one is unchecked, the value is "none", which switches the lines off.
    if (Styles.fsUnderline != tsGrayed || Styles.fsOverline != tsGrayed || Styles.fsThrough != tsGrayed) {
        QString v;
        if (Styles.fsUnderline == tsChecked)
            v += QStringLiteral("underline ");
        if (Styles.fsOverline == tsChecked)
            v += QStringLiteral("overline ");
        if (Styles.fsThrough == tsChecked)
            v += QStringLiteral("line-through ");
        add(QStringLiteral("text-decoration:"), v.isEmpty() ? QStringLiteral("none") : v);
    }
    // The property takes one value, so the first checked flag wins in the order capitalize,
    // uppercase, lowercase. With no flag checked but one decided, "none" is written.
    if (Styles.fsCapitalize != tsGrayed || Styles.fsUppercase != tsGrayed || Styles.fsLowercase != tsGrayed)
        add(QStringLiteral("text-transform:"), Styles.fsCapitalize == tsChecked   ? QStringLiteral("capitalize")
                                               : Styles.fsUppercase == tsChecked ? QStringLiteral("uppercase")
                                               : Styles.fsLowercase == tsChecked ? QStringLiteral("lowercase")
                                                                                 : QStringLiteral("none"));
    switch (Styles.fsVertAlign) {
    case fvaNormal: add(QStringLiteral("vertical-align:"), QStringLiteral("normal")); break;
    case fvaSubScript: add(QStringLiteral("vertical-align:"), QStringLiteral("sub")); break;
    case fvaSuperScript: add(QStringLiteral("vertical-align:"), QStringLiteral("super")); break;
    default: break;
    }
    if (Styles.fsLtrSpacing.Typ != hvtUnused)
        add(QStringLiteral("letter-spacing:"), HtmlValueToText(Styles.fsLtrSpacing, true));
    return s;
}

// Builds the declarations of the paragraph format, writing only the values that are set. The
// result starts with a blank even when nothing follows, which keeps it apart from the font text
// that TFormatTempl::AsText puts before it.
QString TParaStyle::AsBodyStyle(const QString& ImagesPath, bool CssFile, TColor BgColorArg) const
{
    const QString sep = Separator(CssFile);
    QString s = QStringLiteral(" ");
    const auto add = [&](const QString& Name, const QString& Value) { s += Name + Value + u';' + sep; };
    if (TextIndent.Typ != hvtUnused)
        add(QStringLiteral("text-indent:"), HtmlValueToCss(TextIndent));
    if (LineHeight.Typ != hvtUnused)
        add(QStringLiteral("line-height:"), HtmlValueToCss(LineHeight));
    if (VericalAlign != vaUnused)
        add(QStringLiteral("vertical-align:"), QLatin1String(VertAlignKeywords[VericalAlign]));
    if (TextAlign != taUnused)
        add(QStringLiteral("text-align:"), QLatin1String(TextAlignKeywords[TextAlign]));
    if (WhiteSpace != wsUnused)
        add(QStringLiteral("white-space:"), QLatin1String(WhiteSpaceKeywords[WhiteSpace]));
    // CssAnyColor stands for the style's own background. Any other argument replaces it, and
    // CssUnsetColor as argument suppresses the background colour altogether.
    const TColor bg = BgColorArg == CssAnyColor ? BgColor : BgColorArg;
    if (bg != CssUnsetColor)
        add(QStringLiteral("background-color:"), ColorToHtml(bg));
    // With an empty ImagesPath the address is relative, one folder up and then into images. The
    // name is joined on directly, so a path passed in must bring its own closing separator.
    if (!BgImage.isEmpty())
        s += QStringLiteral("background-image:url(") + (ImagesPath.isEmpty() ? QStringLiteral("..\\images\\") : ImagesPath)
             + BgImage + QStringLiteral(");") + sep;
    if (BgRepeat != brUnused)
        add(QStringLiteral("background-repeat:"), QLatin1String(BgRepeatKeywords[BgRepeat]));
    if (BgAttachment != baUnused)
        add(QStringLiteral("background-attachment:"), QLatin1String(BgAttachmentKeywords[BgAttachment]));
    // One set direction is enough to write both parts, horizontal before vertical, as the property
    // expects them when lengths are used.
    if (BgPositionH != bpUnused || BgPositionV != bpUnused)
        add(QStringLiteral("background-position:"), PositionPart(BgPositionH, BgPositionX, BgPositionHKeywords) + u' '
                                                        + PositionPart(BgPositionV, BgPositionY, BgPositionVKeywords));
    // The loops over the sides rely on bsLeft to bsBottom being consecutive, and on
    // BoxSideKeywords, Margin, Padding and the border arrays all sharing that order.
    for (int side = bsLeft; side <= bsBottom; ++side)
        if (Margin[side].Typ != hvtUnused)
            add(QStringLiteral("margin-") + QLatin1String(BoxSideKeywords[side]) + u':', HtmlValueToCss(Margin[side]));
    for (int side = bsLeft; side <= bsBottom; ++side)
        if (Padding[side].Typ != hvtUnused)
            add(QStringLiteral("padding-") + QLatin1String(BoxSideKeywords[side]) + u':', HtmlValueToCss(Padding[side]));
    // The border data is optional and may be null. A boxed border is one shorthand for all four
    // sides; otherwise each side is written separately. The style decides in both cases: a width
    // or colour without a style writes nothing.
    if (Border) {
        if (Border->Boxed) {
            if (Border->Style != bsUnused)
                add(QStringLiteral("border:"), BorderText(Border->Style, Border->Width, Border->Color));
        } else {
            for (int side = bsLeft; side <= bsBottom; ++side)
                if (Border->Styles[side] != bsUnused)
                    add(QStringLiteral("border-") + QLatin1String(BoxSideKeywords[side]) + u':',
                        BorderText(Border->Styles[side], Border->Widths[side], Border->Colors[side]));
        }
    }
    return s;
}

// Joins font and paragraph declarations into one block. ClearDefault returns an empty text for the
// template with id 0; the rule and file writers in this unit pass false, so they get that
// template's declarations too.
QString TFormatTempl::AsText(const QString& ImagesPath, bool CssFile, bool ClearDefault) const
{
    if (ClearDefault && FIntID == 0)
        return QString();
    return FontInfo->AsText(CssFile) + ParaStyle->AsText(ImagesPath, CssFile, CssAnyColor);
}

// ---------------------------------------------------------------- rules

void TFontTempl::AddStyleRule(TMarkupStyleSheet* StyleSheet) const
{
    StyleSheet->addRule(QStringLiteral("SPAN.") + CssName(), AsText(false), -1);
}

// Adds to the last sheet, whose rules win over equally specific ones in earlier sheets. A document
// without sheets is left unchanged; no sheet is created here.
void TFontTempl::AddStyleRule(TMarkupDocument* Document) const
{
    if (Document->StyleSheetCount() > 0)
        AddStyleRule(Document->StyleSheet(Document->StyleSheetCount() - 1));
}

// Replaces the declarations of the existing rule in place, so its position in the cascade stays
// the same. If no rule has this selector, nothing is added. Write follows the change to the sheet.
void TFontTempl::UpdateStyleSheet(TMarkupDocument* Document) const
{
    TMarkupStyleSheet* sheet = nullptr;
    int rule = -1;
    if (FindStyleRule(Document, QStringLiteral("SPAN.") + CssName(), sheet, rule)) {
        sheet->Rule(rule).style.SetCssText(AsText(false));
        sheet->Write();
    }
}

void TFormatTempl::AddStyleRule(const QString& ImagesPath, TMarkupStyleSheet* StyleSheet) const
{
    StyleSheet->addRule(u'.' + CssName(), AsText(ImagesPath, false, false), -1);
}

// Like the font version, this takes the last sheet and does nothing when there is none.
void TFormatTempl::AddStyleRule(const QString& ImagesPath, TMarkupDocument* Document) const
{
    if (Document->StyleSheetCount() > 0)
        AddStyleRule(ImagesPath, Document->StyleSheet(Document->StyleSheetCount() - 1));
}

// The selector must be the bare class, exactly as AddStyleRule writes it. A rule with an element
// in front, such as the div form used for sections in CSS files, is not found.
void TFormatTempl::UpdateStyleSheet(const QString& ImagesPath, TMarkupDocument* Document) const
{
    TMarkupStyleSheet* sheet = nullptr;
    int rule = -1;
    if (FindStyleRule(Document, u'.' + CssName(), sheet, rule)) {
        sheet->Rule(rule).style.SetCssText(AsText(ImagesPath, false, false));
        sheet->Write();
    }
}

// Each call creates another sheet and does not look for rules already present. To refresh a
// document that has them, use UpdateStyleSheets.
void TFontTemplates::AddStyleRules(TMarkupDocument* Document) const
{
    TMarkupStyleSheet* sheet = Document->createStyleSheet();
    if (!sheet)
        return;
    for (const auto& t : FIntIDs)
        t->AddStyleRule(sheet);
}

// Writes rules just for the named classes. Names without a template are skipped, and a name listed
// twice gives two rules.
void TFontTemplates::CreateStyleRules(TMarkupStyleSheet* StyleSheet, const QStringList& ClassNames) const
{
    for (const QString& name : ClassNames)
        if (const TFontTempl* t = FindCssName(name))
            t->AddStyleRule(StyleSheet);
}

// Brings the font rules of a loaded document up to date. The first writable sheet that holds such
// rules has them removed and all current templates added again, which also covers templates that
// were created or deleted since. If no sheet qualifies, a new one is created.
void TFontTemplates::UpdateStyleSheets(TMarkupDocument* Document) const
{
    if (!Document || !Document->documentElement())
        return;
    for (int i = 0; i < Document->StyleSheetCount(); ++i) {
        TMarkupStyleSheet* sheet = Document->StyleSheet(i);
        if (sheet->ReadOnly())
            continue;
        bool removed = false;
        // Runs backwards because removing a rule shifts the indices of those after it. The
        // comparison ignores case, so lower-case "span." selectors, as WriteToCssFile writes them,
        // are matched too.
        for (int r = sheet->RuleCount() - 1; r >= 0; --r)
            if (sheet->Rule(r).selectorText.startsWith(QStringLiteral("SPAN.FontTempl"), Qt::CaseInsensitive)) {
                sheet->removeRule(r);
                removed = true;
            }
        if (removed) {
            // The rules go back in only after the whole sheet has been cleared; adding them inside
            // the loop above would mix new rules with ones still to be removed.
            for (const auto& t : FIntIDs)
                t->AddStyleRule(sheet);
            sheet->Write();
            return;
        }
    }
    AddStyleRules(Document);
}

// InType is a bit set of format types, and a template gets a rule only if the bit of its own type
// is in it. The sheet is created first, so it exists even when no template matches.
void TFormatTemplates::AddStyleRules(const QString& ImagesPath, TMarkupDocument* Document, TFormatTypes InType) const
{
    TMarkupStyleSheet* sheet = Document->createStyleSheet();
    if (!sheet)
        return;
    for (const TFormatTempl* t : FNames)
        if (InType & FormatTypeBit(t->FormatType()))
            t->AddStyleRule(ImagesPath, sheet);
}

void TFormatTemplates::CreateStyleRules(const QString& ImagesPath, TMarkupStyleSheet* StyleSheet,
                                        const QStringList& ClassNames) const
{
    // Unknown names are skipped, and so is the template with id 0, which gets no class rule here.
    for (const QString& name : ClassNames) {
        const TFormatTempl* t = FindCssName(name, ftUnknown);
        if (t && t->IntID() != 0)
            t->AddStyleRule(ImagesPath, StyleSheet);
    }
}

// Makes two new sheets, fonts first. Format rules therefore come later in the cascade and win over
// font rules of equal specificity. InType limits the format rules only.
void TCssInfos::AddStyleRules(const QString& ImagesPath, TMarkupDocument* Document, TFormatTypes InType) const
{
    CssFontTemplates->AddStyleRules(Document);
    CssFormatTemplates->AddStyleRules(ImagesPath, Document, InType);
}

// Returns the first exact match, searching sheets and rules in document order. Case counts here,
// unlike in TFontTemplates::UpdateStyleSheets. Sheet and Rule are reset first, so after a false
// result they hold null and -1; a null Document is allowed.
bool FindStyleRule(TMarkupDocument* Document, const QString& Selector, TMarkupStyleSheet*& Sheet, int& Rule)
{
    Sheet = nullptr;
    Rule = -1;
    if (!Document)
        return false;
    for (int i = 0; i < Document->StyleSheetCount(); ++i) {
        TMarkupStyleSheet* sheet = Document->StyleSheet(i);
        for (int r = 0; r < sheet->RuleCount(); ++r)
            if (sheet->Rule(r).selectorText == Selector) {
                Sheet = sheet;
                Rule = r;
                return true;
            }
    }
    return false;
}

// ---------------------------------------------------------------- CSS files

void TFontTempl::WriteToCssFile(QStringList& CssFile) const
{
    CssFile << QStringLiteral("span.") + CssName() + QStringLiteral(" {");
    AppendDeclarationLines(CssFile, AsText(true));
    CssFile << QStringLiteral("}") << QString();
}

// Sections are restricted to div elements in the file, while other types match any element. The
// empty images path makes background images use the relative images folder.
void TFormatTempl::WriteToCssFile(QStringList& CssFile) const
{
    CssFile << (FFormatType == ftSection ? QStringLiteral("div.") : QStringLiteral(".")) + CssName() + QStringLiteral(" {");
    AppendDeclarationLines(CssFile, AsText(QString(), true, false));
    CssFile << QStringLiteral("}") << QString();
}

void TFontTemplates::WriteToCssFile(QStringList& CssFile) const
{
    for (const auto& t : FIntIDs)
        t->WriteToCssFile(CssFile);
}

// The default template is written ahead of the others, so that their rules, coming later, win over
// it at equal specificity.
void TFormatTemplates::WriteToCssFile(QStringList& CssFile) const
{
    DefaultFormatTempl->WriteToCssFile(CssFile);
    for (const auto& t : FIntIDs)
        t->WriteToCssFile(CssFile);
}

namespace {
// Every line gets a line break, the last one included.
QString JoinLines(const QStringList& Lines)
{
    QString text;
    for (const QString& line : Lines)
        text += line + QStringLiteral("\r\n");
    return text;
}
} // namespace

QString TFontTemplates::GetCssText() const
{
    QStringList lines;
    WriteToCssFile(lines);
    return JoinLines(lines);
}

QString TFormatTemplates::GetCssText() const
{
    QStringList lines;
    WriteToCssFile(lines);
    return JoinLines(lines);
}

// Builds the page style sheet. The complete form has a banner, a scrolling main area and a footer,
// followed by all templates; the short form has just the body and table rules.
void TCssInfos::FillBuffer(QStringList& Buffer, bool Complete) const
{
    if (Complete)
        Buffer << QStringLiteral("div#main {") << QStringLiteral("  padding-top: 5px;") << QStringLiteral("  padding-bottom: 5px;")
               << QStringLiteral("  padding-left: 10px;") << QStringLiteral("  overflow:auto;") << QStringLiteral("  height:90%;")
               << QStringLiteral("}") << QString() << QStringLiteral("div#banner {") << QStringLiteral("  padding-top: 2px;")
               << QStringLiteral("  padding-bottom: 2px;") << QStringLiteral("  padding-left: 10px;")
               << QStringLiteral("  height:1%;") << QStringLiteral("  width:100%;") << QStringLiteral("  border-width: 1px;")
               << QStringLiteral("  border-style: none none solid none;") << QStringLiteral("}") << QString()
               << QStringLiteral("div#footer {") << QStringLiteral("  padding-top: 2px;") << QStringLiteral("  padding-bottom: 2px;")
               << QStringLiteral("  padding-left: 10px;") << QStringLiteral("  height:1%;") << QStringLiteral("  width:100%;")
               << QStringLiteral("  border-width: 1px;") << QStringLiteral("  border-style: solid none none none;")
               << QStringLiteral("}") << QString();
    Buffer << QStringLiteral("body {") << QStringLiteral("  font-family: Arial, sans-serif;") << QStringLiteral("  font-size: 10pt;")
           << QStringLiteral("  margin: 0;");
    // In the complete layout the body must not scroll, since div#main has its own scroll bar. In
    // the short form the body scrolls itself and supplies the padding.
    if (Complete)
        Buffer << QStringLiteral("  padding: 0;") << QStringLiteral("  overflow: hidden;");
    else
        Buffer << QStringLiteral("  padding: 10px;") << QStringLiteral("  overflow: auto;");
    // The table rule makes tables take the font size of their surroundings, which browsers in
    // quirks mode otherwise do not pass on to them.
    Buffer << QStringLiteral("}") << QStringLiteral("table {font-size:100%;}") << QString();
    if (Complete) {
        CssFontTemplates->WriteToCssFile(Buffer);
        CssFormatTemplates->WriteToCssFile(Buffer);
    }
}

QString TCssInfos::GetCssText(bool Complete) const
{
    QStringList lines;
    FillBuffer(lines, Complete);
    return JoinLines(lines);
}

// Always embeds the complete form, wrapped in a style element, and appends it to the lines already
// in HtmlText.
void TCssInfos::WriteToPreview(QStringList& HtmlText) const
{
    HtmlText << QStringLiteral("<style>");
    FillBuffer(HtmlText, true);
    HtmlText << QStringLiteral("</style>");
}

// Turns free text into a class name of ASCII letters, digits, hyphens and underscores. The leading
// "c" keeps it from starting with a digit or hyphen and makes empty text yield "c". German umlauts
// and sharp s become two letters, anything else an underscore: "Grün 1" gives "cGruen_1".
// Different texts can give the same name, "a b" and "a_b" for instance, so the result is no unique
// key.
QString MakeCssClassName(const QString& Text)
{
    QString result = QStringLiteral("c");
    for (const QChar c : Text) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-')
            result += c;
        else if (u == 0xC4)
            result += QStringLiteral("Ae");
        else if (u == 0xD6)
            result += QStringLiteral("Oe");
        else if (u == 0xDC)
            result += QStringLiteral("Ue");
        else if (u == 0xE4)
            result += QStringLiteral("ae");
        else if (u == 0xF6)
            result += QStringLiteral("oe");
        else if (u == 0xFC)
            result += QStringLiteral("ue");
        else if (u == 0xDF)
            result += QStringLiteral("ss");
        else
            result += u'_';
        // Checked after each character, so a long text ends at 31 characters, or at 32 when the
        // last one became two letters.
        if (result.size() > 30)
            break;
    }
    return result;
}

} // namespace CssStuff
