// Font and format templates: CSS text, numbering and lookups, element styles, the template files
// and the transfer with HTML text; the templates on the HTML control's paragraphs.
#include "MarkedHtml.h"

#include "foundation/Filer.h"
#include "foundation/SafeSave.h"
#include "viewer/htmledit/CssStuff.h"
#include "viewer/htmledit/PelHTMLEditStuff.h"
#include "viewer/htmledit/SpellLanguages.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTreeWidget>

namespace {

// The templates, shortcuts and style information under test are global objects. They are emptied
// before and after each test, so the numbering starts afresh every time.
class CssTemplates : public ::testing::Test
{
protected:
    void SetUp() override { CssInfo->Clear(); }
    void TearDown() override
    {
        CssInfo->Clear();
        // The ten keys outlive the templates and hold plain pointers to them, so the links are cut
        // here as well.
        for (int i = 0; i < CssShortcuts->Count(); ++i)
            CssShortcuts->Items(i)->FontTempl = nullptr;
    }
    // A negative number makes the template global, a positive one local, and the flag passed on
    // follows from the sign. The template is handed to the collection and not deleted here; tests
    // get rid of it through Clear. An empty name is replaced on adding, for example by "Style4"
    // for number 4.
    static TFontTempl* AddFont(int Id, const QString& Name = QString())
    {
        auto* t = new TFontTempl;
        t->SetIntID(Id);
        t->Name = Name;
        CssFontTemplates->AddFontTempl(t, Id < 0, false);
        return t;
    }
    // Works like AddFont, but here adding can fail: a number already in use is refused, and the
    // test then reports it.
    static TFormatTempl* AddFormat(int Id, const QString& Name, TFormatType Type = ftUnknown)
    {
        auto* t = new TFormatTempl(Type);
        t->SetIntID(Id);
        t->Name = Name;
        EXPECT_TRUE(CssFormatTemplates->AddFormatTempl(t, Id < 0, false));
        return t;
    }
    // A folder in the build tree for template files.
    QString Folder()
    {
        // The folder is made on first use, so tests without files create none. QTemporaryDir
        // deletes it with the fixture.
        if (!Dir)
            Dir = std::make_unique<QTemporaryDir>(QDir::currentPath() + QStringLiteral("/css-templates-XXXXXX"));
        return Dir->path() + u'/';
    }
    static void WriteFile(const QString& Name, const std::function<void(TWriter&)>& Body)
    {
        QFile file(Name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        TWriter writer(&file);
        Body(writer);
        // The writer collects data in a buffer, so it has to be flushed while the file is still
        // open.
        writer.FlushBuffer();
    }
    std::unique_ptr<QTemporaryDir> Dir;
};

} // namespace

TEST_F(CssTemplates, DeclarationTexts)
{
    TFontTempl plain;
    TFontTempl arial;
    arial.Styles.fsFamily = QStringLiteral("Arial");
    // A size consists of a type and a number. hvtDefault is different from an unset size: it
    // writes the property with an empty value, as the defaultSize row shows.
    arial.Styles.fsSize = MakeHtmlValue(hvtPoint, 12);
    arial.Styles.fsBold = tsChecked;
    arial.Styles.fsUnderline = tsChecked;
    TFontTempl defaultSize;
    defaultSize.Styles.fsSize = MakeHtmlValue(hvtDefault, 0);
    TParaStyle indent;
    indent.TextIndent = MakeHtmlValue(hvtDefault, 0);
    TParaStyle picture;
    // A new paragraph style starts with normal white space, which would add its own declaration.
    // Switching it off leaves only the property under test in the text.
    picture.WhiteSpace = CssStuff::wsUnused;
    picture.BgImage = QStringLiteral("name.gif");
    TParaStyle centre;
    centre.WhiteSpace = CssStuff::wsUnused;
    centre.BgPositionH = CssStuff::bpCenter;
    TParaStyle unusedBox;
    unusedBox.WhiteSpace = CssStuff::wsUnused;
    unusedBox.CreateBorder();
    unusedBox.Border->Width = MakeHtmlValue(hvtPixel, 1);
    unusedBox.Border->Color = 0;
    // The copy must have a border of its own. If both shared one, the solid style set next would
    // also show up in unusedBox, which is expected to write nothing because its border has no
    // style.
    TParaStyle box(unusedBox);
    box.Border->Style = CssStuff::bsSolid;
    // Spaces are part of the expected texts, including the single blank that stands for an empty
    // style. Colours have red in the lowest byte, so 0x0000FF is written as #ff0000. Class names
    // get a leading c, umlauts are spelled out, a blank becomes an underscore, and at most 30
    // characters of the name are kept.
    const struct
    {
        QString Text, Expected;
    } rows[] = {
        {plain.AsText(false), QStringLiteral(" ")},
        {arial.AsText(false), QStringLiteral("font-family:Arial;font-size:12.00pt;font-weight:bold;text-decoration:underline ;")},
        {defaultSize.AsText(false), QStringLiteral(" font-size:;")},
        {indent.AsText(QString(), false, CssAnyColor), QStringLiteral(" text-indent:0.00;white-space:normal;")},
        {TParaStyle().AsText(QString(), true, CssAnyColor), QStringLiteral(" white-space:normal;\r\n")},
        {picture.AsText(QString(), false, CssAnyColor), QStringLiteral(" background-image:url(..\\images\\name.gif);")},
        {centre.AsText(QString(), false, CssAnyColor), QStringLiteral(" background-position:center ;")},
        {unusedBox.AsText(QString(), false, CssAnyColor), QStringLiteral(" ")},
        {box.AsText(QString(), false, CssAnyColor), QStringLiteral(" border:#000000 1.00px solid;")},
        {box.AsText(QString(), false, 0x0000FF), QStringLiteral(" background-color:#ff0000;border:#000000 1.00px solid;")},
        {MakeCssClassName(QStringLiteral("Über Größe")), QStringLiteral("cUeber_Groesse")},
        {MakeCssClassName(QString(40, u'x')), u'c' + QString(30, u'x')},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.Text, row.Expected);

    // A template without any setting still gets its rule, with the single blank as its body.
    TFontTempl* five = AddFont(5);
    QStringList lines;
    five->WriteToCssFile(lines);
    EXPECT_EQ(lines, QStringList({"span.FontTempl5 {", " ", "}", ""}));
    // An empty collection still writes the default format template.
    lines.clear();
    CssFontTemplates->Clear();
    CssFormatTemplates->WriteToCssFile(lines);
    EXPECT_EQ(lines, QStringList({".FormTempl0 {", "  white-space:normal;", "}", ""}));
}

TEST_F(CssTemplates, PageStyleSheetLineByLine)
{
    TFormatTempl* head = AddFormat(3, QStringLiteral("Kopf"));
    // One setting is enough to tell the template's rule from the default one. The white-space line
    // comes from the value a new paragraph style starts with.
    head->ParaStyle->TextAlign = CssStuff::taCenter;
    // The flag selects between the complete sheet for the finished pages and the shorter one for
    // the preview. The preview has no div sections and no template rules, and its body scrolls and
    // has padding, while the complete body has neither.
    QStringList complete, preview;
    CssInfo->FillBuffer(complete, true);
    CssInfo->FillBuffer(preview, false);
    const QStringList bodyStart = {"body {", "  font-family: Arial, sans-serif;", "  font-size: 10pt;", "  margin: 0;"};
    // Only the first declaration of a template is indented in this output, so
    // "white-space:normal;" follows "  text-align:center;" without blanks. The sections come in a
    // fixed order: divs, body, table, the default format, then the templates.
    const QStringList expectedComplete = QStringList{"div#main {", "  padding-top: 5px;", "  padding-bottom: 5px;",
                                                     "  padding-left: 10px;", "  overflow:auto;", "  height:90%;", "}", "",
                                                     "div#banner {", "  padding-top: 2px;", "  padding-bottom: 2px;",
                                                     "  padding-left: 10px;", "  height:1%;", "  width:100%;",
                                                     "  border-width: 1px;", "  border-style: none none solid none;", "}", "",
                                                     "div#footer {", "  padding-top: 2px;", "  padding-bottom: 2px;",
                                                     "  padding-left: 10px;", "  height:1%;", "  width:100%;",
                                                     "  border-width: 1px;", "  border-style: solid none none none;", "}", ""}
                                         + bodyStart
                                         + QStringList{"  padding: 0;", "  overflow: hidden;", "}", "table {font-size:100%;}", "",
                                                       ".FormTempl0 {", "  white-space:normal;", "}", "", ".FormTempl3 {",
                                                       "  text-align:center;", "white-space:normal;", "}", ""};
    EXPECT_EQ(complete, expectedComplete);
    EXPECT_EQ(preview, (bodyStart + QStringList{"  padding: 10px;", "  overflow: auto;", "}", "table {font-size:100%;}", ""}));
    QStringList html;
    CssInfo->WriteToPreview(html);
    EXPECT_EQ(html.front(), QStringLiteral("<style>"));
    EXPECT_EQ(html.back(), QStringLiteral("</style>"));
    // The text form is the same list of lines joined with CR LF, and the last line gets a line end
    // too.
    EXPECT_EQ(CssInfo->GetCssText(false), preview.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

TEST_F(CssTemplates, NumberingAndLookups)
{
    // Global templates count down from -1 and local ones count up from 1. The two rows are
    // independent, so adding -1 leaves the next local number at 1.
    EXPECT_EQ(CssFontTemplates->NextID(true), -1);
    EXPECT_EQ(CssFontTemplates->NextID(false), 1);
    AddFont(-1);
    EXPECT_EQ(CssFontTemplates->NextID(false), 1);
    for (int id : {-3, 2, 5})
        AddFont(id);
    // The next number follows the outermost one in use and gaps are not filled: with -3, -1, 2 and
    // 5 present, -2, 3 and 4 stay free and the answers are -4 and 6.
    EXPECT_EQ(CssFontTemplates->NextID(true), -4);
    EXPECT_EQ(CssFontTemplates->NextID(false), 6);
    CssFontTemplates->Clear();

    const TFontTempl* four = AddFont(4);
    const TFontTempl* global = AddFont(-2);
    EXPECT_EQ(four->Name, QStringLiteral("Style4"));
    EXPECT_EQ(global->Name, QStringLiteral("Style-2"));
    EXPECT_EQ(global->DisplName(), QStringLiteral("@Style-2"));
    EXPECT_EQ(global->CssName(), QStringLiteral("FontTempl-2"));
    // The search uses the display name, so a global template is found only with its leading @.
    // Upper and lower case make no difference.
    EXPECT_EQ(CssFontTemplates->GetFontTempl(QStringLiteral("@style-2")), global);
    EXPECT_EQ(CssFontTemplates->GetFontTempl(QStringLiteral("Style-2")), nullptr);
    const TFontTempl* seven = AddFont(7);
    EXPECT_EQ(CssFontTemplates->FindCssName(QStringLiteral("FontTempl7")), seven);
    // Only the number after the first nine characters counts, which is the length of "FontTempl";
    // the characters themselves are not compared. An empty name gives the default template.
    EXPECT_EQ(CssFontTemplates->FindCssName(QStringLiteral("XXXXXXXXX7")), seven);
    EXPECT_EQ(CssFontTemplates->FindCssName(QString()), DefaultFontTempl);
    // Bound to Strg+1, Head is found only with its key text.
    TFontTempl* head = AddFont(8, QStringLiteral("Head"));
    // A key code is 0x4000 for Ctrl plus the character code of the digit, so 0x4031 is Ctrl+1. The
    // ten entries run from Ctrl+0 to Ctrl+9.
    TFontTemplShortcut* key = CssShortcuts->GetLink(0x4031);
    ASSERT_TRUE(key);
    // The link has two ends and both must be set. The template's end changes its display name, the
    // key's end is what IsShortcut follows.
    head->Shortcut = key;
    key->FontTempl = head;
    EXPECT_EQ(CssFontTemplates->GetFontTempl(QStringLiteral("Head")), nullptr);
    EXPECT_EQ(CssFontTemplates->GetFontTempl(QStringLiteral("Head (Strg+1)")), head);
    TFontTempl* bound = nullptr;
    EXPECT_TRUE(CssFontTemplates->IsShortcut(0x4031, bound));
    EXPECT_EQ(bound, head);
    EXPECT_FALSE(CssFontTemplates->IsShortcut(0x4032, bound));
    EXPECT_EQ(CssShortcuts->GetLink(0), nullptr);
    EXPECT_EQ(CssShortcuts->Items(0)->ShortCut(), 0x4030);
    EXPECT_EQ(CssShortcuts->Items(9)->ShortCut(), 0x4039);

    // Format templates: "*" finds none, FormTemplx looks for -1, absent numbers give the default.
    TFormatTempl* minusOne = AddFormat(-1, QStringLiteral("Global"));
    AddFormat(3, QStringLiteral("Lokal"));
    EXPECT_EQ(CssFormatTemplates->FindCssName(QStringLiteral("*"), ftUnknown), nullptr);
    EXPECT_EQ(CssFormatTemplates->FindCssName(QStringLiteral("FormTemplx"), ftUnknown), minusOne);
    EXPECT_EQ(CssFormatTemplates->FindCssName(QString(), ftPopup), DefaultPopupFormat);
    EXPECT_EQ(CssFormatTemplates->GetFormatTempl(0), DefaultFormatTempl);
    EXPECT_EQ(CssFormatTemplates->GetFormatTempl(99), DefaultFormatTempl);
    // Number 3 is taken, so adding is refused and the collection does not take the template over.
    // The unique_ptr keeps it owned here for that reason.
    auto twin = std::make_unique<TFormatTempl>(ftUnknown);
    twin->SetIntID(3);
    EXPECT_FALSE(CssFormatTemplates->AddFormatTempl(twin.get(), false, false));
    EXPECT_EQ(CssFormatTemplates->Count(), 2);
    EXPECT_EQ(CssFormatTemplates->GetFormatName(QStringLiteral("FormTempl3")), QStringLiteral("Lokal"));
    // A clone of a global template is global.
    const TFormatTempl* clone = CssFormatTemplates->CloneAndAdd(minusOne, ftSection);
    // The clone receives the next free global number, -2, next to the original's -1.
    EXPECT_EQ(clone->IntID(), -2);
    EXPECT_EQ(clone->FormatType(), ftSection);
    QStringList names;
    // With ftUnknown every kind is listed, so the original and its clone both appear as "@Global".
    // Asking for ftSection leaves one of them. Each call replaces the contents of the list, and
    // the default stands first in both.
    CssFormatTemplates->FillStrings(names, nullptr, ftUnknown, true);
    EXPECT_EQ(names, QStringList({"(Standard)", "@Global", "Lokal", "@Global"}));
    CssFormatTemplates->FillStrings(names, nullptr, ftSection, true);
    EXPECT_EQ(names, QStringList({"(Standard)", "@Global"}));

    // A template of number 0 stands for the default of most kinds; else a local one of its name.
    std::unique_ptr<TFormatTempl> created;
    TFormatTempl unnumbered(ftUnknown);
    unnumbered.Name = QStringLiteral("Lokal");
    EXPECT_EQ(CssFormatTemplates->FindOrCreate(&unnumbered, ftPopup, created), DefaultPopupFormat);
    // The name "Lokal" leads to the template with number 3. For a popup the name was not even
    // used, as the call before shows.
    EXPECT_EQ(CssFormatTemplates->FindOrCreate(&unnumbered, ftUnknown, created), CssFormatTemplates->GetFormatTempl(3));
    unnumbered.Name = QStringLiteral("Neu");
    // With no template of that name, a copy of the requested kind is made. It belongs to the
    // unique_ptr passed in and is not added, so the count stays at 3.
    TFormatTempl* copy = CssFormatTemplates->FindOrCreate(&unnumbered, ftTextteil, created);
    EXPECT_EQ(copy, created.get());
    EXPECT_EQ(copy->FormatType(), ftTextteil);
    EXPECT_EQ(CssFormatTemplates->Count(), 3);

    // Popup defaults.
    const TFormatTempl* popup = DefaultPopupFormat;
    EXPECT_EQ(HtmlValueToText(popup->FontInfo->Styles.fsSize, true), QStringLiteral("10.00px"));
    // White is the same in either byte order. The expected text below also fixes the order in
    // which the declarations are written.
    EXPECT_EQ(popup->ParaStyle->BgColor, 0xFFFFFFu);
    ASSERT_TRUE(popup->ParaStyle->Border);
    EXPECT_EQ(popup->ParaStyle->AsText(QString(), false, CssAnyColor),
              QStringLiteral(" white-space:normal;background-color:#ffffff;padding-left:2.00px;padding-top:2.00px;"
                             "padding-right:2.00px;padding-bottom:2.00px;border:#000000 1.00px solid;"));
    // Preformatted text.
    TFormatTempl* nowrap = AddFormat(4, QStringLiteral("Code"));
    nowrap->ParaStyle->WhiteSpace = CssStuff::wsNoWrap;
    // Text counts as preformatted through the class of its template or through the white-space
    // value given beside it. Either one is enough, and an empty class with "normal" gives false.
    EXPECT_TRUE(nowrap->ParaStyle->PreFormText());
    EXPECT_TRUE(CssFormatTemplates->PreFormText(QString(), QStringLiteral("pre")));
    EXPECT_FALSE(CssFormatTemplates->PreFormText(QString(), QStringLiteral("normal")));
    EXPECT_TRUE(CssFormatTemplates->PreFormText(QStringLiteral("FormTempl4"), QString()));
}

TEST_F(CssTemplates, ElementStyles)
{
    // Empty and unknown words both fall back to normal, so a damaged page does not stop the
    // reading. Surrounding blanks and letter case are ignored.
    EXPECT_EQ(CssStuff::StrToWhiteSpace(QString()), CssStuff::wsNormal);
    EXPECT_EQ(CssStuff::StrToWhiteSpace(QStringLiteral("wide")), CssStuff::wsNormal);
    EXPECT_EQ(CssStuff::StrToWhiteSpace(QStringLiteral("  NOWRAP ")), CssStuff::wsNoWrap);
    EXPECT_EQ(CssStuff::StrToTextAlign(QStringLiteral("Center")), CssStuff::taCenter);
    EXPECT_EQ(UnderlineState(QStringLiteral("Underline")), tsGrayed);

    THtmlFontStyles styles;
    SetDefaultFontStyles(styles);
    // The two states are set to different values beforehand. A declaration that names both lines
    // leaves each of them as it was: underline checked, overline unchecked.
    styles.fsUnderline = tsChecked;
    styles.fsOverline = tsUnchecked;
    ReadFontStyles(styles, TMarkupStyle(QStringLiteral("text-decoration: underline overline")));
    EXPECT_EQ(styles.fsUnderline, tsChecked);
    EXPECT_EQ(styles.fsOverline, tsUnchecked);
    TMarkupStyle kept(QStringLiteral("font-family: Arial; color: #ff0000"));
    // Unspecified values, and a colour of "*", stand for no change. Writing them to an existing
    // style must keep the font and colour already there.
    SetUnspecifiedFontStyles(styles);
    styles.fsFgColor = QStringLiteral("*");
    SetFontStylesToStyle(styles, kept);
    EXPECT_EQ(kept.Get(QStringLiteral("font-family")), QStringLiteral("Arial"));
    EXPECT_EQ(kept.Get(QStringLiteral("color")), QStringLiteral("#ff0000"));

    TParaStyle left;
    // One side alone gives a border that is not boxed. Its values go into the entry for that side
    // and also into the common Style and Color, while the other sides stay unset. The colour
    // #ff0000 is held as 0x0000FF.
    left.GetFromStyle(TMarkupStyle(QStringLiteral("border-left: #ff0000 2px dashed")));
    ASSERT_TRUE(left.Border);
    EXPECT_FALSE(left.Border->Boxed);
    EXPECT_EQ(left.Border->Colors[CssStuff::bsLeft], 0x0000FFu);
    EXPECT_EQ(HtmlValueToText(left.Border->Widths[CssStuff::bsLeft], true), QStringLiteral("2.00px"));
    EXPECT_EQ(left.Border->Styles[CssStuff::bsLeft], CssStuff::bsDashed);
    EXPECT_EQ(left.Border->Style, CssStuff::bsDashed);
    EXPECT_EQ(left.Border->Color, 0x0000FFu);
    EXPECT_EQ(left.Border->Styles[CssStuff::bsTop], CssStuff::bsUnused);
    EXPECT_EQ(left.Border->Widths[CssStuff::bsRight].Typ, hvtUnused);
    TParaStyle dotted;
    // A side may have a style without a width. The width then stays unset and is not filled with a
    // default.
    dotted.GetFromStyle(TMarkupStyle(QStringLiteral("border-top-style: dotted")));
    ASSERT_TRUE(dotted.Border);
    EXPECT_EQ(dotted.Border->Styles[CssStuff::bsTop], CssStuff::bsDotted);
    EXPECT_EQ(dotted.Border->Widths[CssStuff::bsTop].Typ, hvtUnused);
    // Of this two-part text only the style is recognised; the width and colour functions answer
    // their unset values.
    EXPECT_EQ(TParaStyle::BorderWidthFromText(QStringLiteral("2px solid")).Typ, hvtUnused);
    EXPECT_EQ(TParaStyle::BorderColorFromText(QStringLiteral("2px solid")), CssUnsetColor);
    EXPECT_EQ(TParaStyle::BorderStyleFromText(QStringLiteral("2px solid")), CssStuff::bsSolid);
    // Written and read back.
    TMarkupDocument doc;
    doc.Parse(QStringLiteral("<html><body><p language=de-DE>a</p><p>b</p></body></html>"));
    const auto paras = doc.getElementsByTagName(QStringLiteral("P"));
    left.TextAlign = CssStuff::taRight;
    left.SetToStyle(paras[1]);
    // Numbers are brought into the program's own form on writing, so the 2px that was read comes
    // back as 2.00px.
    EXPECT_EQ(paras[1]->style().Get(QStringLiteral("border-left")), QStringLiteral("#ff0000 2.00px dashed"));
    EXPECT_EQ(paras[1]->style().Get(QStringLiteral("text-align")), QStringLiteral("right"));

    // Intersection: languages mix, a boxed and a side border do not meet.
    LanguagePool->FindOrCreate(QStringLiteral("de-DE"));
    TParaStyle a, b;
    a.GetFromStyle(paras[0]);
    b.GetFromStyle(paras[1]);
    EXPECT_EQ(a.LanguageInfo, LanguagePool->FindInfo(QStringLiteral("de-DE")));
    EXPECT_EQ(b.LanguageInfo, ProjectLanguageEntry);
    TParaStyle boxed;
    boxed.GetFromStyle(TMarkupStyle(QStringLiteral("border: #000000 1px solid")));
    TParaStyle same(boxed);
    // ComputeStyles keeps what both styles have in common. Two equal boxed borders survive; a
    // boxed one and the left-only border of b have nothing in common, so the border goes
    // altogether.
    same.ComputeStyles(boxed);
    EXPECT_TRUE(same.Border);
    same.ComputeStyles(b);
    EXPECT_FALSE(same.Border);
    // The languages are German and the project's own, which gives the special mixed entry and not
    // an unset one. Only b has an alignment, so none remains.
    a.ComputeStyles(b);
    EXPECT_EQ(a.LanguageInfo, MixedLanguageEntry);
    EXPECT_EQ(a.TextAlign, CssStuff::taUnused);
    // Overlay: white space not set stays so; a new paragraph has normal.
    TParaStyle over;
    TParaStyle unset;
    unset.WhiteSpace = CssStuff::wsUnused;
    // CurrentStyles takes over an unset white space as well, replacing the normal that a new style
    // starts with.
    over.CurrentStyles(unset);
    EXPECT_EQ(over.WhiteSpace, CssStuff::wsUnused);
    EXPECT_EQ(TParaStyle().WhiteSpace, CssStuff::wsNormal);
    CssStuff::TFontInfo twelve;
    twelve.Styles.fsSize = MakeHtmlValue(hvtPoint, 12);
    CssStuff::TFontInfo kept12(twelve), unsetSize, defaultSize;
    defaultSize.Styles.fsSize = MakeHtmlValue(hvtDefault, 0);
    // The two kinds of missing size act differently. A default size leaves the 12 points in place,
    // while an unset size replaces them and the result is unset.
    kept12.CurrentStyles(defaultSize);
    EXPECT_EQ(HtmlValueToText(kept12.Styles.fsSize, true), QStringLiteral("12.00pt"));
    twelve.CurrentStyles(unsetSize);
    EXPECT_EQ(twelve.Styles.fsSize.Typ, hvtUnused);
}

TEST_F(CssTemplates, GlobalFiles)
{
    TFontTempl* font = AddFont(-1, QStringLiteral("Rot"));
    font->Styles.fsFgColor = QStringLiteral("#ff0000");
    // 10.5 has an exact binary form, so converting it from a float to the wider format in the file
    // adds no rounding error and the bytes can be compared.
    font->Styles.fsSize = MakeHtmlValue(hvtPoint, 10.5f);
    AddFont(2, QStringLiteral("Lokal"));
    ASSERT_TRUE(CssFontTemplates->SaveGlobal(Folder()));
    // The file: magic, version, True, the record (with its floats as 10-byte extended values),
    // False, the end mark; local templates are not in it.
    QByteArray expected;
    {
        // The expected bytes are put together field by field with the same writer class, without
        // the template's own Write. A changed order of fields in SaveGlobal would therefore be
        // noticed. The block ends before the comparison, so the data is flushed by then.
        QBuffer buffer(&expected);
        buffer.open(QIODevice::WriteOnly);
        TWriter w(&buffer);
        w.WriteString(QStringLiteral("@FNTTI@"));
        w.WriteInteger(int32_t(1));
        w.WriteBoolean(true);
        w.WriteInteger(int32_t(-1));
        w.WriteString(QStringLiteral("Rot"));
        w.WriteInteger(int32_t(0));
        SaveFontStyles(font->Styles, w);
        w.WriteBoolean(false);
        w.WriteString(QStringLiteral("@EOF@"));
        w.FlushBuffer();
    }
    QFile file(Folder() + QStringLiteral("FontTempls.rykg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    EXPECT_EQ(written, expected);
    // 10.5 as an extended float after its type byte.
    EXPECT_TRUE(written.contains(QByteArray(1, char(vaExtended)) + QByteArray::fromHex("00000000000000a80240")));
    // The collection is emptied first, so what is found afterwards can only have come from the
    // file.
    CssFontTemplates->Clear();
    EXPECT_EQ(CssFontTemplates->LoadGlobal(Folder()), reNone);
    ASSERT_EQ(CssFontTemplates->Count(), 1);
    EXPECT_EQ(CssFontTemplates->ByNumber(0)->FontColor(), QStringLiteral("#ff0000"));
    EXPECT_EQ(CssFontTemplates->ByNumber(0)->FontSize(), QStringLiteral("10.50pt"));

    // Format file of version 2 round trips with its language.
    TFormatTempl* german = AddFormat(-1, QStringLiteral("Deutsch"));
    german->ParaStyle->LanguageInfo = LanguagePool->FindOrCreate(QStringLiteral("de-DE"));
    german->ParaStyle->TextAlign = CssStuff::taCenter;
    ASSERT_TRUE(CssFormatTemplates->SaveGlobal(Folder()));
    CssFormatTemplates->Clear();
    EXPECT_EQ(CssFormatTemplates->LoadGlobal(Folder()), reNone);
    ASSERT_EQ(CssFormatTemplates->Count(), 1);
    // The loaded template must refer to the very entry in the language pool, not to another object
    // for the same language; the comparison is between pointers.
    EXPECT_EQ(CssFormatTemplates->ByNumber(0)->ParaStyle->LanguageInfo, LanguagePool->FindInfo(QStringLiteral("de-DE")));
    EXPECT_EQ(CssFormatTemplates->ByNumber(0)->ParaStyle->TextAlign, CssStuff::taCenter);

    // A save that fails part-way keeps the old file.
    const QString formatFile = Folder() + QStringLiteral("FormatTempls.rykg");
    QFile before(formatFile);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    // These bytes are the reference for the failing saves below. The template added afterwards
    // makes sure that a new file would differ from the old one.
    const QByteArray old = before.readAll();
    before.close();
    AddFormat(-2, QStringLiteral("Neu"));
    // The point of failure moves on by one with each round. A round in which the save succeeds in
    // spite of it is passed over. After a failed one there must be a reason, and the old file must
    // be complete, byte for byte.
    for (int failAt = 1; failAt <= 6; ++failAt) {
        TFailingFileOps ops(PosixFileOps(), failAt);
        QString reason;
        if (CssFormatTemplates->SaveGlobal(Folder(), &reason, &ops))
            continue;
        EXPECT_FALSE(reason.isEmpty());
        QFile after(formatFile);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), old) << failAt;
    }
}

TEST_F(CssTemplates, FileErrors)
{
    const QString font = Folder() + QStringLiteral("FontTempls.rykg");
    const QString format = Folder() + QStringLiteral("FormatTempls.rykg");
    TFontTempl record;
    record.SetIntID(-1);
    record.Name = QStringLiteral("A");
    // Builds a font template file that can be wrong in one respect at a time. Cut starts one more
    // record and stops after its number; End decides whether the closing mark is written.
    const auto fontFile = [&](const QString& Magic, int Version, int Records, bool End, bool Cut) {
        WriteFile(font, [&](TWriter& W) {
            W.WriteString(Magic);
            W.WriteInteger(int32_t(Version));
            for (int i = 0; i < Records; ++i) {
                W.WriteBoolean(true);
                // Each record gets a number of its own, -1, -2 and so on, so that no two clash
                // when they are loaded.
                record.SetIntID(-1 - i);
                record.Write(W);
            }
            if (Cut) {
                W.WriteBoolean(true);
                W.WriteInteger(int32_t(-9));
                return;
            }
            W.WriteBoolean(false);
            if (End)
                W.WriteString(QStringLiteral("@EOF@"));
        });
    };
    EXPECT_EQ(CssFontTemplates->LoadGlobal(Folder()), reNone); // no file
    EXPECT_EQ(CssFontTemplates->Count(), 0);
    // Kept is the number of templates that remain after loading. A wrong signature or version is
    // noticed before any record is read and keeps none. Without the end mark both complete records
    // stay, and a file cut inside the second record keeps the first.
    const struct
    {
        const char* Magic;
        int Version, Records;
        bool End, Cut;
        TReadError Expected;
        int Kept;
    } rows[] = {
        {"@FRMTI@", 1, 1, true, false, reWrongType, 0},  {"@FNTTI@", 2, 1, true, false, reWrongVersion, 0},
        {"@FNTTI@", 1, 2, false, false, reNoEndID, 2},   {"@FNTTI@", 1, 1, false, true, reOther, 1},
        {"@FNTTI@", 1, 2, true, false, reNone, 2},
    };
    for (const auto& row : rows) {
        // Loading is checked against an exact count, so templates from the row before have to go.
        CssFontTemplates->Clear();
        fontFile(QString::fromLatin1(row.Magic), row.Version, row.Records, row.End, row.Cut);
        EXPECT_EQ(int(CssFontTemplates->LoadGlobal(Folder())), int(row.Expected)) << row.Magic << row.Version << row.Records;
        EXPECT_EQ(CssFontTemplates->Count(), row.Kept) << row.Magic << row.Version;
    }
    // Format files: version 3 is unknown; version 1 has the older paragraph layout; an
    // ordinal outside its enumeration is a read error.
    TFormatTempl one(ftUnknown);
    one.SetIntID(-1);
    one.Name = QStringLiteral("Alt");
    // The record is written by hand because the version 1 layout and out-of-range values are
    // needed. The order of fields has to match the reader exactly, since nothing in the file names
    // them.
    const auto formatFile = [&](int Version, int WhiteSpace) {
        WriteFile(format, [&](TWriter& W) {
            W.WriteString(QStringLiteral("@FRMTI@"));
            W.WriteInteger(int32_t(Version));
            W.WriteBoolean(true);
            W.WriteInteger(int32_t(one.IntID()));
            W.WriteInteger(int32_t(ftMain));
            W.WriteString(one.Name);
            one.FontInfo->Write(W);
            THtmlValue none;
            for (int i = 0; i < 3; ++i)
                SaveHtmlValue(W, none);
            W.WriteInteger(int32_t(CssStuff::vaUnused));
            W.WriteInteger(int32_t(CssStuff::taRight));
            W.WriteInteger(int32_t(WhiteSpace));
            // Version 1 has an extra Boolean here and no language at the end; version 2 has the
            // language and not the Boolean. A mix of the two would shift every field that follows.
            if (Version == 1)
                W.WriteBoolean(false);
            for (int i = 0; i < 8; ++i)
                SaveHtmlValue(W, none);
            W.WriteBoolean(false);
            W.WriteInteger(int32_t(CssUnsetColor));
            W.WriteString(QString());
            for (int i = 0; i < 4; ++i)
                W.WriteInteger(int32_t(0));
            SaveHtmlValue(W, none);
            SaveHtmlValue(W, none);
            // An empty language text stands in the place where version 2 stores the paragraph's
            // language.
            if (Version >= 2)
                W.WriteString(QString());
            W.WriteBoolean(false);
            W.WriteString(QStringLiteral("@EOF@"));
        });
    };
    // The content is laid out like version 2, so only the version number can be the cause of the
    // error.
    formatFile(3, CssStuff::wsNormal);
    EXPECT_EQ(CssFormatTemplates->LoadGlobal(Folder()), reWrongVersion);
    formatFile(1, CssStuff::wsPre);
    EXPECT_EQ(CssFormatTemplates->LoadGlobal(Folder()), reNone);
    ASSERT_EQ(CssFormatTemplates->Count(), 1);
    EXPECT_EQ(CssFormatTemplates->ByNumber(0)->ParaStyle->TextAlign, CssStuff::taRight);
    EXPECT_EQ(CssFormatTemplates->ByNumber(0)->FormatType(), ftMain);
    // The pre setting arriving intact shows that the reader was still in step at this field. The
    // main kind and the right alignment confirm the fields before it.
    EXPECT_TRUE(CssFormatTemplates->ByNumber(0)->ParaStyle->PreFormText());
    CssFormatTemplates->Clear();
    // The value 17 lies outside the white-space enumeration. The record is given up completely,
    // and no half-read template gets into the collection.
    formatFile(2, 17);
    EXPECT_EQ(CssFormatTemplates->LoadGlobal(Folder()), reOther);
    EXPECT_EQ(CssFormatTemplates->Count(), 0);
}

TEST_F(CssTemplates, TransferWithHtmlText)
{
    TFontTempl* red = AddFont(3, QStringLiteral("Rot"));
    red->Styles.fsFgColor = QStringLiteral("#ff0000");
    // Four spans use the template: three with a bare class name and one with the name in quotes.
    // The different forms decide which of them the export touches.
    const QString text = QStringLiteral("<P><SPAN class=FontTempl3>a</SPAN> <SPAN class=FontTempl3>b</SPAN>"
                                        "<SPAN class=\"FontTempl3\">q</SPAN><SPAN class=FontTempl3>c</SPAN></P>");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString exported;
    {
        TWriter writer(&buffer);
        // Exporting does two things: it writes the templates used to the stream and returns the
        // text with names in place of numbers. Numbers may mean something else in another project,
        // but names can be looked up there.
        exported = CssFontTemplates->ExportTo(writer, text);
        writer.FlushBuffer();
    }
    // Three records; the quoted class is not recognised.
    EXPECT_EQ(exported.count(QStringLiteral("class=FontTempl_Rot")), 3);
    EXPECT_TRUE(exported.contains(QStringLiteral("class=\"FontTempl3\"")));
    // LinkInfos goes the other way and turns the names back into this project's numbers. The
    // result equals the original text, including the quoted span that was left alone.
    EXPECT_EQ(CssFontTemplates->LinkInfos(exported), text);
    CssFontTemplates->Clear();
    // Closing and opening again puts the position back to the start for reading. The import then
    // meets the same template three times and adds it only once.
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    {
        TReader reader(&buffer);
        CssFontTemplates->ImportFrom(reader, 5, Folder());
    }
    ASSERT_EQ(CssFontTemplates->Count(), 1);
    EXPECT_EQ(CssFontTemplates->ByNumber(0)->FontColor(), QStringLiteral("#ff0000"));

    // Format templates the same way over P tags; the import answers the template read.
    AddFormat(4, QStringLiteral("Absatz"), ftMain);
    const QString paraText = QStringLiteral("<P class=FormTempl4>x</P>");
    QByteArray formatBytes;
    QBuffer formatBuffer(&formatBytes);
    formatBuffer.open(QIODevice::WriteOnly);
    {
        TWriter writer(&formatBuffer);
        const QString out = CssFormatTemplates->ExportTo(writer, paraText);
        EXPECT_EQ(out, QStringLiteral("<P class=FormTempl_Absatz>x</P>"));
        // The kind is passed along here, since format templates are looked up for a kind. This has
        // to happen before the collection is cleared, or the name could not be resolved.
        EXPECT_EQ(CssFormatTemplates->LinkInfos(out, ftMain), paraText);
        writer.FlushBuffer();
    }
    CssFormatTemplates->Clear();
    formatBuffer.close();
    formatBuffer.open(QIODevice::ReadOnly);
    {
        TReader reader(&formatBuffer);
        const TFormatTempl* imported = CssFormatTemplates->ImportFrom(reader, 5, Folder(), ftMain);
        ASSERT_TRUE(imported);
        EXPECT_EQ(imported->Name, QStringLiteral("Absatz"));
        // The number is given out anew on import: template 4 becomes 1 in the emptied collection.
        // That is why the text carries the name.
        EXPECT_EQ(imported->IntID(), 1);
    }
    QByteArray none;
    QBuffer noneBuffer(&none);
    noneBuffer.open(QIODevice::WriteOnly);
    {
        TWriter writer(&noneBuffer);
        // A single False stands for "no template" in the stream. The import then answers the
        // default of the kind asked for instead of null.
        writer.WriteBoolean(false);
        writer.FlushBuffer();
    }
    noneBuffer.close();
    noneBuffer.open(QIODevice::ReadOnly);
    {
        TReader reader(&noneBuffer);
        EXPECT_EQ(CssFormatTemplates->ImportFrom(reader, 5, Folder(), ftPopup), DefaultPopupFormat);
    }
    CssFormatTemplates->Clear();

    // UpdateClasses to no kind drops the format classes.
    AddFormat(4, QStringLiteral("Absatz"));
    // Only the class of a template that exists is removed. Number 9 is not in the collection, so
    // that class stays, and the blank after the P remains from the removed attribute.
    EXPECT_EQ(CssFormatTemplates->UpdateClasses(QStringLiteral("<P class=FormTempl4>x</P><P class=FormTempl9>y</P>"), ftUnknown),
              QStringLiteral("<P >x</P><P class=FormTempl9>y</P>"));

    // A font description finds its template, or makes one.
    TFontTempl* navy = CssFontTemplates->FindOrCreate(QStringLiteral("Arial,10,0,#000080,BOLD ITALIC"));
    // The new template had no name given, so it is named after its number. The description
    // supplies font, size, colour and the two styles, and the text below also shows the
    // declarations with default values.
    EXPECT_EQ(navy->Name, QStringLiteral("Style") + QString::number(navy->IntID()));
    EXPECT_EQ(navy->AsText(false),
              QStringLiteral("font-family:Arial;font-size:10.00pt;font-weight:bold;font-style:italic;color:#000080;"
                             "vertical-align:normal;letter-spacing:;"));
    // The same description has to lead to the same template. The count of 2 is the imported "Rot"
    // and this one; a third would mean that a duplicate had been made.
    EXPECT_EQ(CssFontTemplates->FindOrCreate(QStringLiteral("Arial,10,0,#000080,BOLD ITALIC")), navy);
    EXPECT_EQ(CssFontTemplates->Count(), 2);
}

namespace {

using namespace marked_html;

// Runs the templates against a live HTML control. Browse mode is switched off because the rows
// change the document. The global style information is emptied around each test, as in the other
// fixture.
class CssTemplatesOnTheControl : public TMarkedHtmlTest
{
protected:
    void SetUp() override
    {
        CssInfo->Clear();
        Edit.SetBrowseMode(false);
    }
    void TearDown() override { CssInfo->Clear(); }
};

} // namespace

TEST_F(CssTemplatesOnTheControl, TemplatesOnParagraphs)
{
    auto* centred = new TFormatTempl(ftUnknown);
    centred->SetIntID(3);
    centred->Name = QStringLiteral("Mitte");
    centred->ParaStyle->TextAlign = CssStuff::taCenter;
    // Chosen so that the byte order matters: #000080 is read back as 800000 in the colour row
    // below, because blue sits in the highest byte of a TColor.
    centred->FontInfo->Styles.fsFgColor = QStringLiteral("#000080");
    ASSERT_TRUE(CssFormatTemplates->AddFormatTempl(centred, false, false));
    auto* code = new TFormatTempl(ftUnknown);
    code->SetIntID(5);
    code->ParaStyle->WhiteSpace = CssStuff::wsPre;
    ASSERT_TRUE(CssFormatTemplates->AddFormatTempl(code, false, false));
    // A row gives the starting markup, an action, the markup expected afterwards and, where
    // needed, the text the action returns. Square brackets mark the selection and a bar marks the
    // caret; both must be in the right place again in the result.
    const std::vector<TMarkRow> rows = {
        {"<p>[a</p><p>b]</p>",
         [&](TPelHTMLEdit& E) {
             // ChangeClass works on the paragraphs collected by LoadSelectedParas, so the
             // collection has to be filled first. The rule is then looked up in the document by
             // its selector, which proves that it was really added.
             SelectedParas->LoadSelectedParas(E.MarkupServices());
             SelectedParas->ChangeClass(centred);
             centred->AddStyleRule(QString(), E.MarkupServices()->createStyleSheet());
             TMarkupStyleSheet* sheet = nullptr;
             int rule = -1;
             return FindStyleRule(E.MarkupServices(), QStringLiteral(".FormTempl3"), sheet, rule) ? sheet->Rule(rule).style.cssText()
                                                                                                  : QString();
         },
         "<P class=FormTempl3>[a</P><P class=FormTempl3>b]</P>", "color: #000080; text-align: center; white-space: normal"},
        {"<p class=FormTempl3>a|</p>",
         [&](TPelHTMLEdit& E) {
             SelectedParas->LoadSelectedParas(E.MarkupServices());
             // The default template is expressed by having no class, so the attribute disappears
             // instead of becoming FormTempl0.
             SelectedParas->ChangeClass(DefaultFormatTempl);
             return QString();
         },
         "<P>a|</P>"},
        {"<p class=FormTempl5>a</p><pre>b|</pre>",
         [&](TPelHTMLEdit& E) {
             // The tag follows the template: a P whose template has preformatted text becomes PRE,
             // and a PRE without such a template becomes P.
             E.UpdatePreParas();
             return QString();
         },
         "<PRE class=FormTempl5>a</PRE><P>b|</P>"},
        // The colour comes from the paragraph's template, not from the FONT at the caret.
        {"<p class=FormTempl3><font color=#ff0000>a|</font></p>",
         [&](TPelHTMLEdit& E) { return QString::number(E.GetForeColor(), 16) + u' ' + QString::number(E.GetBackColor(), 16); },
         "<P class=FormTempl3><FONT color=\"#ff0000\">a|</FONT></P>", "800000 ffffff"},
        // Alignment of the selected paragraphs.
        {"<p>[a</p><p style=\"text-align: right\">b]</p>",
         [&](TPelHTMLEdit& E) {
             // One paragraph has no alignment and the other is aligned right, so the common value
             // is 0. It is read before SetTextAlign, which gives both the same value.
             SelectedParas->UpdateStyles(E.MarkupServices());
             const QString before = QString::number(SelectedParas->TextAlign());
             SelectedParas->SetTextAlign(CssStuff::taCenter);
             return before;
         },
         "<P style=\"text-align: center\">[a</P><P style=\"text-align: center\">b]</P>", "0"},
        // A paragraph style as the items' whole style text, with its language.
        {"<p style=\"color: red\">[a</p><p language=fr-FR>b]</p>",
         [&](TPelHTMLEdit& E) {
             CssStuff::TParaStyle style;
             style.TextAlign = CssStuff::taRight;
             style.LanguageInfo = LanguagePool->FindOrCreate(QStringLiteral("de-DE"));
             SelectedParas->LoadSelectedParas(E.MarkupServices());
             // The style text replaces the whole old one, so the red colour is gone. The first
             // call sets German on both paragraphs; the second, with the project's language, takes
             // the language attribute away again, including the French one.
             SelectedParas->SetStyes(QString(), style);
             style.LanguageInfo = ProjectLanguageEntry;
             SelectedParas->SetStyes(QString(), style);
             return QString();
         },
         "<P style=\"text-align: right; white-space: normal\">[a</P><P style=\"text-align: right; white-space: normal\">b]</P>"},
    };
    Run(rows);
}

TEST_F(CssTemplates, ProjectSectionLanguagesAndChoosers)
{
    (*CssUsedColors)[2] = {0x123456, 0xFF};
    AddFont(-1, QStringLiteral("Global"));
    TFontTempl* local = AddFont(1, QStringLiteral("Lokal"));
    // Both ends of the shortcut link are set by hand here. After reading, the same link has to
    // exist without such help.
    local->Shortcut = CssShortcuts->GetLink(0x4035);
    local->Shortcut->FontTempl = local;
    AddFormat(2, QStringLiteral("Absatz"))->IncWinHelpUse(QStringLiteral("main"));
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TWriter writer(&buffer);
        CssInfo->Write(writer);
        writer.FlushBuffer();
    }
    CssInfo->Clear();
    // Clear has removed the template, so the pointer is no longer valid and is dropped to keep it
    // from being used below.
    local = nullptr;
    // Clearing also releases the key. A key that still pointed to the old template would hide
    // whether Read makes a new link.
    EXPECT_EQ(CssShortcuts->GetFontTempl(0x4035), nullptr);
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer);
        CssInfo->Read(reader, 5);
    }
    // Only the local templates travel in the project; reading binds the shortcut again.
    ASSERT_EQ(CssFontTemplates->Count(), 1);
    EXPECT_EQ(CssFontTemplates->ByNumber(0)->DisplName(), QStringLiteral("Lokal (Strg+5)"));
    EXPECT_EQ(CssShortcuts->GetFontTempl(0x4035), CssFontTemplates->ByNumber(0));
    EXPECT_EQ((*CssUsedColors)[2], std::vector<TColor>({0x123456, 0xFF}));
    ASSERT_EQ(CssFormatTemplates->Count(), 1);
    // Use counts stay out of the stream; the search ignores the kind.
    TFormatTempl* absatz = CssFormatTemplates->ByNumber(0);
    // The use counted before writing is not in the stream, so nothing is found until a use is
    // counted again. The name of the WinHelp style is matched without regard to case.
    EXPECT_EQ(CssFormatTemplates->GetStdWinHelpFormat(QStringLiteral("main"), ftPopup), nullptr);
    absatz->IncWinHelpUse(QStringLiteral("MAIN"));
    EXPECT_EQ(CssFormatTemplates->GetStdWinHelpFormat(QStringLiteral("main"), ftPopup), absatz);
    // This search respects the kind, so for popups it finds nothing, unlike GetStdWinHelpFormat
    // just before.
    EXPECT_EQ(CssFormatTemplates->MostWinHelpUse(QStringLiteral("main"), ftPopup), nullptr);
    CssFormatTemplates->ChangeToGlobal(absatz);
    EXPECT_EQ(absatz->DisplName(), QStringLiteral("@Absatz"));
    // Changing to global and back gives a new number: the template had 2 and now gets 1, the first
    // free local number.
    CssFormatTemplates->ChangeToLocal(absatz);
    EXPECT_EQ(absatz->IntID(), 1);

    // Choosers: the default first, the key texts as in the display names.
    QStringList names;
    std::vector<TFontTempl*> objects;
    // The objects run parallel to the names, so index 1 is the template called "Lokal (Strg+5)".
    CssFontTemplates->FillStrings(names, &objects, true);
    EXPECT_EQ(names, QStringList({"(Standard)", "Lokal (Strg+5)"}));
    // A template passed as the last argument is left out of the list, so only the default remains.
    CssFontTemplates->FillStrings(names, &objects, objects[1]);
    EXPECT_EQ(names, QStringList({"(Standard)"}));
    QComboBox combo;
    CssFontTemplates->FillComboBox(&combo);
    // The entry for no key comes first, followed by the ten keys, so Strg+1 is at index 2, after
    // Strg+0.
    ASSERT_EQ(combo.count(), 11);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("(ohne)"));
    EXPECT_EQ(combo.itemText(2), QStringLiteral("Strg+1"));
    // Filling the box again must not lose the user's choice, so index 6 has to survive the second
    // call.
    combo.setCurrentIndex(6);
    CssFontTemplates->FillComboBox(&combo);
    EXPECT_EQ(combo.currentIndex(), 6);
    QTreeWidget list;
    list.setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Taste")});
    CssFontTemplates->FillListView(&list);
    ASSERT_EQ(list.topLevelItemCount(), 2);
    EXPECT_EQ(list.topLevelItem(1)->text(1), QStringLiteral("Strg+5"));
    EXPECT_EQ(list.topLevelItem(0)->text(1), QStringLiteral("(ohne)"));
    // The width follows from the widest text in the column, heading included, plus 12 pixels. It
    // is worked out from the list's own font, so the test does not depend on the fonts installed.
    const QFontMetrics metrics(list.font());
    int widest = 0;
    for (const char* text : {"Taste", "(ohne)", "Strg+5"})
        widest = std::max(widest, metrics.horizontalAdvance(QLatin1String(text)));
    EXPECT_EQ(list.columnWidth(1), widest + 12);

    // Languages: our own table; an unknown locale counts as 1033.
    EXPECT_EQ(LocaleHtmlID(1031), QStringLiteral("de-DE"));
    EXPECT_EQ(LocaleHtmlID(4242), QStringLiteral("en-US"));
    // The fallback changes the stored number as well: an entry made for 4242 reports 1033 and
    // behaves as American English.
    EXPECT_EQ(TLanguageInfo(4242).LocaleID(), 1033u);
    EXPECT_EQ(TLanguageInfo(3079).Name(), QStringLiteral("Deutsch (Österreich)"));
    TLanguageInfo* swiss = LanguagePool->FindOrCreate(QStringLiteral("de-CH"));
    // FindInfo compares the name exactly, including case. GetInfo with an empty name answers the
    // fallback it is given.
    EXPECT_EQ(LanguagePool->FindInfo(QStringLiteral("DE-CH")), nullptr);
    EXPECT_EQ(LanguagePool->GetInfo(QString(), swiss), swiss);
    TMarkupDocument doc;
    doc.Parse(QStringLiteral("<html><body><p language=xx-XX>a</p><p language=fr-XX>b</p><p>c</p>"
                             "<p language=de-CH>d</p></body></html>"));
    const auto paras = doc.getElementsByTagName(QStringLiteral("P"));
    // Four cases: xx-XX gives the entry for no language, fr-XX gives null from GetInfo, a missing
    // attribute means the project's language, and de-CH gives the entry in the pool. GetLanguage
    // turns the null into the entry for no language, so its callers get an entry in each of these
    // cases.
    EXPECT_EQ(LanguagePool->GetInfo(paras[0]), NoLanguageEntry);
    EXPECT_EQ(LanguagePool->GetLanguage(paras[0]), NoLanguageEntry);
    EXPECT_EQ(LanguagePool->GetInfo(paras[1]), nullptr);
    EXPECT_EQ(LanguagePool->GetLanguage(paras[1]), NoLanguageEntry);
    EXPECT_EQ(LanguagePool->GetLanguage(paras[2]), ProjectLanguageEntry);
    EXPECT_EQ(LanguagePool->GetLanguage(paras[3]), swiss);
    // A template that loses its language falls back to the project's.
    absatz->ParaStyle->LanguageInfo = swiss;
    // The templates have to let go of the language before it leaves the pool. In the other order
    // they would still refer to an entry that is gone.
    CssFormatTemplates->DeleteLanguage(swiss);
    EXPECT_EQ(absatz->ParaStyle->LanguageInfo, ProjectLanguageEntry);
    LanguagePool->DelInfo(swiss);
    EXPECT_EQ(LanguagePool->FindInfo(QStringLiteral("de-CH")), nullptr);
}

namespace {

// Every value of a paragraph style set, from K on: two styles of other K differ in each.
void FillStyle(CssStuff::TParaStyle& S, int K)
{
    using namespace CssStuff;
    const auto px = [](int N) { return MakeHtmlValue(hvtPixel, float(N)); };
    // The lengths of one style all differ: 1 to 5 here, then from 10 for margins, 20 for padding
    // and 30 and 40 for borders. A value copied into the wrong field is therefore noticed.
    S.TextIndent = px(K + 1);
    S.LineHeight = px(K + 2);
    S.WordSpacing = px(K + 3);
    S.BgPositionX = px(K + 4);
    S.BgPositionY = px(K + 5);
    for (int s = bsLeft; s <= bsBottom; ++s) {
        S.Margin[s] = px(K + 10 + s);
        S.Padding[s] = px(K + 20 + s);
    }
    // K is added to the first value used of each enumeration, so it must stay small enough not to
    // run past the end. The callers use 0 and 1.
    S.VericalAlign = TVertAlign(vaTop + K);
    S.TextAlign = TTextAlign(taLeft + K);
    S.WhiteSpace = TWhiteSpace(wsNormal + K);
    S.BgRepeat = TBgRepeat(brRepeat + K);
    S.BgAttachment = TBgAttachment(baScroll + K);
    S.BgPositionH = TBgPosition(bpLeftTop + K);
    S.BgPositionV = TBgPosition(bpCenter + K);
    S.BgColor = TColor(0x102030 + K);
    S.BgImage = QStringLiteral("bild%1.png").arg(K);
    // The border is a separate object that may be missing, so it has to be created before anything
    // is written through it.
    S.CreateBorder();
    S.Border->Width = px(K + 30);
    S.Border->Color = TColor(0x405060 + K);
    S.Border->Style = TBorderStyle(bsDotted + K);
    for (int s = bsLeft; s <= bsBottom; ++s) {
        S.Border->Widths[s] = px(K + 40 + s);
        S.Border->Colors[s] = TColor(0x708090 + K + s);
        S.Border->Styles[s] = TBorderStyle(bsDashed + K);
    }
}

// Turns a style into a list of texts, so that one comparison covers all values and a failure shows
// the differing entry. A field added to the style has to be added here and in FillStyle, or the
// test will not cover it.
QStringList StyleValues(const CssStuff::TParaStyle& S)
{
    using namespace CssStuff;
    QStringList v;
    // The type is listed along with the text, so an unset length and a default one are told apart
    // even if their texts should be equal.
    const auto value = [&](const THtmlValue& V) { v << QString::number(V.Typ) + u' ' + HtmlValueToText(V, true); };
    value(S.TextIndent);
    value(S.LineHeight);
    value(S.WordSpacing);
    value(S.BgPositionX);
    value(S.BgPositionY);
    for (int s = bsLeft; s <= bsBottom; ++s) {
        value(S.Margin[s]);
        value(S.Padding[s]);
    }
    for (int n : {int(S.VericalAlign), int(S.TextAlign), int(S.WhiteSpace), int(S.BgRepeat), int(S.BgAttachment),
                  int(S.BgPositionH), int(S.BgPositionV)})
        v << QString::number(n);
    v << QString::number(S.BgColor) << S.BgImage;
    // A missing border ends the list with its own word, so it cannot be mistaken for a border
    // whose values are all unset.
    if (!S.Border)
        return v << QStringLiteral("no border");
    v << QString::number(S.Border->Boxed) << QString::number(S.Border->Color) << QString::number(S.Border->Style);
    value(S.Border->Width);
    for (int s = bsLeft; s <= bsBottom; ++s) {
        value(S.Border->Widths[s]);
        v << QString::number(S.Border->Colors[s]) << QString::number(S.Border->Styles[s]);
    }
    return v;
}

} // namespace

TEST(CssParaStyle, OverlayAndIntersectionReachEveryValue)
{
    using CssStuff::TParaStyle;
    TParaStyle full, other;
    FillStyle(full, 0);
    FillStyle(other, 1);
    TParaStyle none;
    // A new style is not empty, as its white space is normal. ClearAll gives one that really sets
    // nothing.
    none.ClearAll();

    // Laid over nothing, a style gives all its values; nothing laid over it keeps them.
    TParaStyle over(none);
    over.AddStyle(full);
    EXPECT_EQ(StyleValues(over), StyleValues(full));
    TParaStyle kept(full);
    kept.AddStyle(none);
    EXPECT_EQ(StyleValues(kept), StyleValues(full));
    // Where both styles have a value, the one laid on top wins. The two differ in every field, so
    // a field that AddStyle forgot would still show the value of the lower style.
    kept.AddStyle(other);
    EXPECT_EQ(StyleValues(kept), StyleValues(other));

    // Met with itself a style keeps every value; with one that differs in each, none.
    TParaStyle same(full);
    same.ComputeStyles(full);
    EXPECT_EQ(StyleValues(same), StyleValues(full));
    TParaStyle mixed(full);
    mixed.ComputeStyles(other);
    TParaStyle unset(none);
    // Two styles with borders keep a border object even if no value in it agrees. The expected
    // style therefore needs an empty border, or the lists would differ in "no border".
    unset.CreateBorder();
    EXPECT_EQ(StyleValues(mixed), StyleValues(unset));
}
