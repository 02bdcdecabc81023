// Character formatting, class names, style rules and spans of the HTML control on its own model.
#include "MarkedHtml.h"

#include "viewer/htmledit/HtmlStyles.h"

namespace {

using namespace marked_html;

class PelHTMLEditFormat : public TMarkedHtmlTest
{
};

} // namespace

TEST_F(PelHTMLEditFormat, FontStylesOfTheSelection)
{
    // UpdateFontStyles reads the styles at the selection and comes before the setter, as in the
    // other actions that set a style here.
    const auto bold = [](TPelHTMLEdit& E) {
        E.UpdateFontStyles();
        E.SetBold(true);
        return QString();
    };
    // A row holds the document before, the action, the document expected after it and, where
    // needed, the text the action returns. A bar marks the caret and square brackets the
    // selection; tags come back in upper case.
    const std::vector<TMarkRow> rows = {
        // Bold, then italic at one caret: the FONT ends both.
        {"<p>ab|c</p>",
         [](TPelHTMLEdit& E) {
             E.UpdateFontStyles();
             E.SetBold(true);
             // Bold has already put an empty FONT at the caret. Italic must extend its style, not
             // nest a second FONT in it.
             E.SetItalic(true);
             return QString();
         },
         "<P>ab<FONT style=\"font-weight: bold; font-style: italic\">|</FONT>c</P>"},
        // A second change elsewhere drops the empty FONT of the first.
        {"<p>a|bc</p>",
         [](TPelHTMLEdit& E) {
             E.UpdateFontStyles();
             E.SetBold(true);
             TMarkupPointer p(E.MarkupServices());
             // Just inside the end of the paragraph, behind "c", so the caret leaves the empty
             // bold FONT.
             p.MoveAdjacentToElement(E.MarkupServices()->getElementsByTagName(QStringLiteral("P")).front(), ELEM_ADJ_BeforeEnd);
             E.MoveCaretToPtr(p, false);
             // The caret has moved, so the styles are read again before the next change.
             E.UpdateFontStyles();
             E.SetUnderline(true);
             return QString();
         },
         "<P>abc<FONT style=\"text-decoration: underline\">|</FONT></P>"},
        {"<p><font style=\"color: red\">ein [Wort] hier</font></p>", bold,
         "<P><FONT style=\"color: red\">ein </FONT><FONT style=\"font-weight: bold; color: red\">[Wort]</FONT>"
         "<FONT style=\"color: red\"> hier</FONT></P>"},
        {"<p>a[a</p><p>bb</p><p>c]c</p>", bold,
         "<P>a<FONT style=\"font-weight: bold\">[a</FONT></P><P><FONT style=\"font-weight: bold\">bb</FONT></P>"
         "<P><FONT style=\"font-weight: bold\">c]</FONT>c</P>"},
        // Ends in different FONTs: each end keeps its own style and gains the change.
        {"<p><font style=\"color: red\">a[b</font>c<font style=\"color: blue\">d]e</font></p>", bold,
         "<P><FONT style=\"color: red\">a</FONT><FONT style=\"font-weight: bold; color: red\">[b</FONT>"
         "<FONT style=\"font-weight: bold\">c</FONT><FONT style=\"font-weight: bold; color: blue\">d]</FONT>"
         "<FONT style=\"color: blue\">e</FONT></P>"},
        // An inner FONT that the change makes redundant goes.
        {"<p>[a<font style=\"font-weight: bold\">b</font>c]</p>", bold, "<P><FONT style=\"font-weight: bold\">[abc]</FONT></P>"},
        {"<p>a[b]c</p>",
         [](TPelHTMLEdit& E) {
             E.UpdateFontStyles();
             // The lowest byte is red: 0x0000FF is written to the style as #ff0000, not as blue.
             E.SetForeColor(0x0000FF);
             return QString();
         },
         "<P>a<FONT style=\"color: #ff0000\">[b]</FONT>c</P>"},
        // The unset colour takes the colour off.
        {"<p><font style=\"color: red; font-weight: bold\">a[b]c</font></p>",
         [](TPelHTMLEdit& E) {
             E.UpdateFontStyles();
             // The FONT is split into three around "b", and only the middle part loses its colour;
             // it keeps its font-weight, so the FONT itself stays.
             E.SetForeColor(0x20000000);
             return QString();
         },
         "<P><FONT style=\"color: red; font-weight: bold\">a</FONT><FONT style=\"font-weight: bold\">[b]</FONT>"
         "<FONT style=\"color: red; font-weight: bold\">c</FONT></P>"},
        // The engine's font name command: FONT face, paragraph by paragraph.
        {"<p>a[a</p><p>b]b</p>", [](TPelHTMLEdit& E) { E.SetFontName(QStringLiteral("Arial")); return QString(); },
         "<P>a<FONT face=Arial>[a</FONT></P><P><FONT face=Arial>b]</FONT>b</P>"},
        {"<p><font style=\"color: red\">a|b</font></p>",
         [](TPelHTMLEdit& E) {
             TMarkupPointer s(E.MarkupServices()), e(E.MarkupServices());
             s.MoveToPointer(E.MarkupServices()->selection().Caret());
             e.MoveToPointer(s);
             // The range is the one character behind the caret, "b". InsertNewFontFamily works on
             // the two pointers it is given, so a caret without a selection is enough.
             e.MoveUnit(MOVEUNIT_NEXTCHAR);
             E.InsertNewFontFamily(s, e, QStringLiteral("Courier"), QString());
             return QString();
         },
         "<P><FONT>a</FONT><FONT style=\"color: red; font-family: Courier\">b|</FONT></P>"},
    };
    // Splitting FONTs at the ends of a selection can leave elements that overlap, so each row is
    // also checked for proper nesting.
    Run(rows, [](TPelHTMLEdit& E, const TMarkRow&) { EXPECT_TRUE(NestsWell(E)); });
}

TEST_F(PelHTMLEditFormat, ReadingTheSelectionsStyles)
{
    // Puts the three ways of reading the styles into one line: what holds for the whole selection,
    // what occurs somewhere in it, and the answer of StyleIsBold.
    const auto styles = [](TPelHTMLEdit& E) {
        E.UpdateFontStyles();
        // The question mark stands for whatever is neither checked nor unchecked. It covers a
        // mixed selection and also one where no weight is set at all, as in the last row below.
        const auto t = [](THtmlTriState s) { return s == tsChecked ? u'+' : s == tsUnchecked ? u'-' : u'?'; };
        return QStringLiteral("all b%1 c%2 / has b%3 / is %4")
            .arg(QChar(t(E.AllStyles()->fsBold)), E.AllStyles()->fsFgColor, QChar(t(E.HasStyles()->fsBold)),
                 E.StyleIsBold() ? QStringLiteral("bold") : QStringLiteral("plain"));
    };
    // In the second row only "b" is bold: the whole selection gives "?", the search for any bold
    // gives "+", and StyleIsBold follows the latter. A colour is empty where none is set and "*"
    // where only part of the selection has it, as with the red "b" behind a plain "a".
    Run({
        {"<p><font style=\"font-weight: bold; color: red\">a|b</font></p>", styles,
         "<P><FONT style=\"font-weight: bold; color: red\">a|b</FONT></P>", "all b+ cred / has b+ / is bold"},
        // Any bold FONT in the selection makes it bold, though not all of it is.
        {"<p>[a<font style=\"font-weight: bold\">b</font>c]</p>", styles,
         "<P>[a<FONT style=\"font-weight: bold\">b</FONT>c]</P>", "all b? c / has b+ / is bold"},
        {"<p>[a<font style=\"color: red\">b</font>]</p>", styles, "<P>[a<FONT style=\"color: red\">b</FONT>]</P>",
         "all b? c* / has b? / is plain"},
    });
}

TEST_F(PelHTMLEditFormat, SetBoldOnlyWhenItChangesSomething)
{
    // Neither counter is reset, so the later expectations are running totals.
    int before = 0, toggled = 0;
    Edit.OnBeforeBold = [&](TPelHTMLEdit*) { ++before; };
    Edit.OnToggleBold = [&](TPelHTMLEdit*) { ++toggled; };
    // The weight is set to normal outright, so SetBold(false) has nothing to change.
    LoadMarked(Edit, QStringLiteral("<p><font style=\"font-weight: normal\">a[b]c</font></p>"));
    Edit.UpdateFontStyles();
    // Taken after UpdateFontStyles, so that anything loading and reading the styles do to the
    // document is not put down to SetBold.
    const QString unchanged = WithMarks(Edit);
    LoadMarked(Edit, QStringLiteral("<p><font style=\"font-weight: normal\">a[b]c</font></p>"));
    Edit.UpdateFontStyles();
    Edit.SetBold(false);
    EXPECT_EQ(WithMarks(Edit), unchanged);
    // Both only count up, so a sum of 0 means that neither event came.
    EXPECT_EQ(before + toggled, 0);
    LoadMarked(Edit, QStringLiteral("<p><font style=\"font-weight: normal\">a[b]c</font></p>"));
    Edit.UpdateFontStyles();
    Edit.SetBold(true);
    // A change to a selection raises both events, once each.
    EXPECT_EQ(before, 1);
    EXPECT_EQ(toggled, 1);
    // A caret change raises the "before" event only.
    LoadMarked(Edit, QStringLiteral("<p>a|b</p>"));
    Edit.UpdateFontStyles();
    Edit.SetBold(true);
    // One from the selection above and one from the caret; the other total stays at 1.
    EXPECT_EQ(before, 2);
    EXPECT_EQ(toggled, 1);
}

TEST_F(PelHTMLEditFormat, ClassNamesOfOneTag)
{
    // Gives an action without a result the signature a row needs. F is captured by value because
    // the row runs it after this call has returned.
    const auto command = [](std::function<void(TPelHTMLEdit&)> F) {
        return [F](TPelHTMLEdit& E) {
            F(E);
            return QString();
        };
    };
    // Class names are compared with their case, so "Note" stays when "note" is renamed, and a SPAN
    // with the same class is not a paragraph and stays too. DeleteTableClass clears the class from
    // the table and its cells and drops the whole attribute, but leaves class "u". DeleteSpanTags
    // removes the elements and keeps their text: "a" and "c" remain without a SPAN.
    Run({
        {"<p class=note>a</p><p class=Note>b</p><p><span class=note>c</span>|</p>",
         command([](TPelHTMLEdit& E) { E.RenameParaTags(QStringLiteral("note"), QStringLiteral("hint")); }),
         "<P class=hint>a</P><P class=Note>b</P><P><SPAN class=note>c</SPAN>|</P>"},
        {"<table class=t><tr><td class=t>a|</td><td class=u>b</td></tr></table>",
         command([](TPelHTMLEdit& E) { E.DeleteTableClass(QStringLiteral("t")); }),
         "<TABLE><TBODY><TR><TD>a|</TD><TD class=u>b</TD></TR></TBODY></TABLE>"},
        {"<p><span class=x>a</span><span class=y>b</span><span class=x>c|</span></p>",
         command([](TPelHTMLEdit& E) { E.DeleteSpanTags(QStringLiteral("x")); }), "<P>a<SPAN class=y>b</SPAN>c|</P>"},
        {"<p id=a>x|</p><p id=b></p>",
         [](TPelHTMLEdit& E) {
             const auto paras = E.MarkupServices()->getElementsByTagName(QStringLiteral("P"));
             // The last paragraph is empty. It is removed instead of changed, and the null result
             // gives "none" in the returned text.
             const PMarkupElement font = E.ChangeElementToFontTag(paras.back(), QStringLiteral("color: red"));
             // The new FONT does not take over the id of the paragraph, and an empty style adds no
             // style attribute.
             return QString(font ? "font" : "none") + u'/' + E.ChangeElementToFontTag(paras.front(), QString())->tagName();
         },
         "<FONT>x|</FONT>", "none/FONT"},
    });
}

TEST(PelHTMLEditRules, StyleRulesOfTheDocument)
{
    // Works on a control of its own, with a whole document including a HEAD, since no caret or
    // selection is involved.
    TPelHTMLEdit edit;
    TMarkupDocument* doc = edit.MarkupServices();
    doc->Parse(QStringLiteral("<html><head></head><body><p>a</p></body></html>"));
    // Neither the rule nor a style sheet exists yet; the call makes both, which the count of 1
    // below confirms.
    TMarkupStyle* style = edit.GetRuleStyle(QStringLiteral("P.hint"), QStringLiteral("color: red"));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->cssText(), QStringLiteral("color: red"));
    EXPECT_EQ(doc->StyleSheetCount(), 1);
    // Selectors are found whatever their case, and the same style object comes back, so the
    // pointer can be compared.
    EXPECT_EQ(edit.FindRuleStyle(QStringLiteral("p.HINT")), style);
    // An empty new style leaves the rule as it is.
    EXPECT_EQ(edit.GetRuleStyle(QStringLiteral("P.hint"), QString())->cssText(), QStringLiteral("color: red"));
    // Changes the existing style object in place: the pointer obtained earlier shows the new text,
    // and so does the written document.
    edit.UpdateRuleStyle(QStringLiteral("p.hint"), QStringLiteral("color: blue"));
    EXPECT_EQ(style->cssText(), QStringLiteral("color: blue"));
    EXPECT_TRUE(doc->Serialize().contains(QStringLiteral("color: blue")));

    edit.GetRuleStyle(QStringLiteral("H1"), QStringLiteral("margin: 0"));
    // Added directly to the sheet, because GetRuleStyle would find the existing H1 rule. Now two
    // rules have the same selector.
    doc->StyleSheet(0)->addRule(QStringLiteral("h1"), QStringLiteral("margin: 1px"));
    // Removes one rule per call, here the one with margin 0; the later one is then found in its
    // place.
    edit.DeleteRuleStyle(QStringLiteral("H1"));
    ASSERT_NE(edit.FindRuleStyle(QStringLiteral("h1")), nullptr);
    EXPECT_EQ(edit.FindRuleStyle(QStringLiteral("h1"))->cssText(), QStringLiteral("margin: 1px"));

    edit.RenameStyle(QStringLiteral("p.hint"), QStringLiteral("P.tip"));
    EXPECT_EQ(edit.FindRuleStyle(QStringLiteral("P.hint")), nullptr);
    EXPECT_NE(edit.FindRuleStyle(QStringLiteral("P.tip")), nullptr);
    // The new name is written with the case it was given.
    EXPECT_TRUE(doc->Serialize().contains(QStringLiteral("P.tip")));
}

TEST_F(PelHTMLEditFormat, SpansOfTheSelection)
{
    // The class is kept as a bare pointer until the row runs, which is fine for the string
    // literals passed here.
    const auto span = [](const char* Class) {
        return [Class](TPelHTMLEdit& E) {
            E.InsertSpanTag(QString::fromUtf8(Class));
            return E.GetCurrentSpanClass();
        };
    };
    const auto remove = [](TPelHTMLEdit& E) {
        // The class is read after the removal, so an empty result shows that no SPAN is left
        // around the selection.
        E.RemoveSpanTag();
        return E.GetCurrentSpanClass();
    };
    const auto current = [](TPelHTMLEdit& E) { return E.GetCurrentSpanClass(); };
    // The returned class is empty where there is no SPAN and "*" where the selection is only
    // partly covered, spans two classes or is a control selection, marked by braces. A SPAN that
    // already has the class is not nested again. A selection over two paragraphs gets one SPAN in
    // each, since a SPAN cannot enclose parts of both. Removal splits a SPAN that reaches beyond
    // the selection: "w" and "v" keep theirs while "xyz" loses it. At a caret the SPAN is split in
    // two around it.
    Run({
        // Twice at one caret: the same SPAN takes the second class.
        {"<p>a|b</p>",
         [](TPelHTMLEdit& E) {
             E.InsertSpanTag(QStringLiteral("x"));
             E.InsertSpanTag(QStringLiteral("y"));
             return E.GetCurrentSpanClass();
         },
         "<P>a<SPAN class=y>|</SPAN>b</P>", "y"},
        {"<p>a[b]c</p>", span("x"), "<P>a<SPAN class=x>[b]</SPAN>c</P>", "x"},
        {"<p><span class=a>x[y]z</span></p>", span("a"), "<P><SPAN class=a>x[y]z</SPAN></P>", "a"},
        {"<p>a[a</p><p>b]b</p>", span("x"), "<P>a<SPAN class=x>[a</SPAN></P><P><SPAN class=x>b]</SPAN>b</P>", "x"},
        {"<p><span class=a>x|y</span></p>", remove, "<P><SPAN class=a>x</SPAN>|<SPAN class=a>y</SPAN></P>", ""},
        {"<p><span class=a>w[x</span>y<span class=b>z]v</span></p>", remove,
         "<P><SPAN class=a>w</SPAN>[xyz]<SPAN class=b>v</SPAN></P>", ""},
        {"<p>[a<span class=a>b</span>c]</p>", remove, "<P>[abc]</P>", ""},
        {"<p><span class=a>x[y</span>z]</p>", current, "<P><SPAN class=a>x[y</SPAN>z]</P>", "*"},
        {"<p><span class=a>[xy]</span>z</p>", current, "<P><SPAN class=a>[xy]</SPAN>z</P>", "a"},
        {"<p><span class=a>[x</span><span class=b>y]</span></p>", current, "<P><SPAN class=a>[x</SPAN><SPAN class=b>y]</SPAN></P>", "*"},
        {"<p>x|y</p>", current, "<P>x|y</P>", ""},
        {"<p>{<img src=a.png>}</p>", current, "<P>{<IMG src=a.png>}</P>", "*"},
    });
}
