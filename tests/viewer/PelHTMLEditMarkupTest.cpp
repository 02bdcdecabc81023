// The HTML control's editing routines on its own document model, without the browser engine.
// Rows read "HTML with marks → command → expected HTML": "[" and "]" mark a text selection, "|" a
// caret, "{" and "}" a control-selected element; marks count only outside tags.
#include "platform/html/MarkupDocument.h"
#include "viewer/HtmlStreams.h"
#include "viewer/htmledit/CssStuff.h"
#include "viewer/htmledit/HtmlStyles.h"
#include "viewer/htmledit/PelHTMLEdit.h"
#include "viewer/htmledit/PelHTMLEditStuff.h"

#include <QtCore/QBuffer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include "MarkedHtml.h"

#include <functional>

namespace {

using namespace marked_html;

// The class adds nothing of its own; it gives the rows and the two random tests below a suite name
// of their own, while the edit control they use comes with the base.
class PelHTMLEditMarkup : public TMarkedHtmlTest
{
};

// Turns an element into text a row can compare. A null element gives "nil" instead of being
// dereferenced, and an id is appended after "#", so <P id=p> reads "P#p" and a P without id just
// "P".
QString TagOf(const PMarkupElement& Element)
{
    return Element ? Element->tagName() + (Element->id().isEmpty() ? QString() : u'#' + Element->id()) : QStringLiteral("nil");
}

QString YesNo(bool Value)
{
    return Value ? QStringLiteral("true") : QStringLiteral("false");
}

// Writes a style record as one short string, limited to bold, italic and text colour; differences
// in the other fields do not show up in rows that use it. Bold checked, italic undecided and
// colour red read "b+ i? cred".
QString FontsOf(const THtmlFontStyles& S)
{
    // Whatever is neither checked nor unchecked becomes "?", so the undecided state stays distinct
    // from an explicit "off".
    const auto t = [](THtmlTriState s) { return s == tsChecked ? u'+' : s == tsUnchecked ? u'-' : u'?'; };
    // The characters are wrapped in QString so that the three-string overload of arg() is taken,
    // which fills the placeholders in one pass.
    return QStringLiteral("b%1 i%2 c%3").arg(QString(QChar(t(S.fsBold))), QString(QChar(t(S.fsItalic))), S.fsFgColor);
}

} // namespace

// The last column is the text the command returns, compared in addition to the HTML. The rows fix
// how far a query looks: GetAllTags lists from the innermost element outwards, GetElementType
// finds a P around the caret but not one that follows it, PRE counts as a paragraph only when the
// first argument is true, and a selection that runs out of a link has no link element.
TEST_F(PelHTMLEditMarkup, ElementQueries)
{
    Run({
        {"<table><tr><td>a|b</td></tr></table>",
         [](TPelHTMLEdit& E) { QStringList tags; E.GetAllTags(tags, E.GetCurrentElement()); return tags.join(u','); },
         "<TABLE><TBODY><TR><TD>a|b</TD></TR></TBODY></TABLE>", "TD,TR,TBODY,TABLE,BODY,HTML"},
        {"|x<p>y</p>", [](TPelHTMLEdit& E) { return TagOf(E.GetElementType(QStringLiteral("P"))); }, "|x<P>y</P>", "nil"},
        {"<p id=p><span>a|b</span></p>", [](TPelHTMLEdit& E) { return TagOf(E.GetElementType(QStringLiteral("P"))); },
         "<P id=p><SPAN>a|b</SPAN></P>", "P#p"},
        {"<pre>a|b</pre>",
         [](TPelHTMLEdit& E) { return TagOf(E.GetParaElement(true, nullptr)) + u'/' + TagOf(E.GetParaElement()); },
         "<PRE>a|b</PRE>", "PRE/nil"},
        {"<div class=section1 id=d><table><tr><td class=x>a|</td></tr></table></div>",
         [](TPelHTMLEdit& E) {
             // The TD is nearer to the caret, yet the DIV is expected here: its class "section1"
             // begins with "section", and the tag name does not have to match as well. Without a
             // class argument the second call returns the TD itself, recognised by its class x.
             return TagOf(E.GetElement(QStringLiteral("TD"), QStringLiteral("section"))) + u'/'
                    + E.GetElement(QStringLiteral("TD"), QString())->className();
         },
         "<DIV class=section1 id=d><TABLE><TBODY><TR><TD class=x>a|</TD></TR></TBODY></TABLE></DIV>", "DIV#d/x"},
        {"<a id=x href=1>a</a><a id=x href=2>b</a>|",
         [](TPelHTMLEdit& E) { return E.FindElement(QStringLiteral("A"), QStringLiteral("x"))->getAttribute(QStringLiteral("href")); },
         "<A id=x href=1>a</A><A id=x href=2>b</A>|", "1"},
        {"<a href=x.html>l[in</a>k]", [](TPelHTMLEdit& E) { return TagOf(E.GetHrefElement()); }, "<A href=x.html>l[in</A>k]", "nil"},
        {"<a href=x.html>li|nk</a>", [](TPelHTMLEdit& E) { return TagOf(E.GetHrefElement()); }, "<A href=x.html>li|nk</A>", "A"},
        {"<div>a</div><div>b|</div>", [](TPelHTMLEdit& E) { return TagOf(E.GetDivTag()); }, "<DIV>a</DIV><DIV>b|</DIV>", "nil"},
        {"<p>a|</p>", [](TPelHTMLEdit& E) { return YesNo(E.InSectionFrame()) + TagOf(E.GetElementAtPoint(5, 5)); },
         "<P>a|</P>", "falsenil"},
        {"<div contenteditable=true><p>a|</p></div>", [](TPelHTMLEdit& E) { return YesNo(E.InSectionFrame()); },
         "<DIV contenteditable=true><P>a|</P></DIV>", "true"},
    });
}

// Rows without a fourth column check only where the marks end up in the HTML. The word rows show
// that a hyphen belongs to the word and that inline tags do not end it: "<b>fe|tt</b>es" gives
// "fettes".
TEST_F(PelHTMLEditMarkup, SelectionAndCaret)
{
    // The distance between the two pointers tells the kinds of selection apart: a caret gives 0,
    // since both ends coincide, and a control-selected image gives 1, because the element takes up
    // one position.
    const auto selection = [](TPelHTMLEdit& E) {
        PMarkupPointer s, e;
        E.GetSelection(s, e);
        return QString::number(e->Index() - s->Index());
    };
    // A caret selects no paragraph even when it stands inside one, hence 0. Paragraphs that a text
    // selection covers only in part do count, so a selection from the first to the third gives 3.
    const auto selectedParas = [](TPelHTMLEdit& E) { return QString::number(E.GetSelectedElements(QStringLiteral("P")).size()); };
    Run({
        {"<p>a|b</p>", selection, "<P>a|b</P>", "0"},
        {"<p>a{<img src=x.png>}b</p>", selection, "<P>a{<IMG src=x.png>}b</P>", "1"},
        {"<p>a|b</p>", selectedParas, "<P>a|b</P>", "0"},
        {"<p>a[a</p><p>b</p><p>c]c</p>", selectedParas, "<P>a[a</P><P>b</P><P>c]c</P>", "3"},
        {"<font style=\"color: red\"><font style=\"font-weight: bold\">a[b]c</font></font>",
         [](TPelHTMLEdit& E) { return E.GetSelOuterHTML(); },
         "<FONT style=\"color: red\"><FONT style=\"font-weight: bold\">a[b]c</FONT></FONT>",
         "<FONT style=\"color: red\"><FONT style=\"font-weight: bold\">b</FONT></FONT>"},
        {"<p>Das Haus-t\xC3\xBCr|-Schloss klemmt</p>", [](TPelHTMLEdit& E) { return E.GetWordWithCaret(); },
         "<P>Das Haus-t\xC3\xBCr|-Schloss klemmt</P>", "Haus-t\xC3\xBCr-Schloss"},
        {"<p>ein <b>fe|tt</b>es Wort</p>", [](TPelHTMLEdit& E) { return E.GetWordWithCaret(); },
         "<P>ein <B>fe|tt</B>es Wort</P>", "fettes"},
        {"<p>{<img src=a.png>}</p>", [](TPelHTMLEdit& E) { return E.GetWordWithCaret(); }, "<P>{<IMG src=a.png>}</P>"},
        {"|<table><tr><td>x<p>a</p></td></tr></table>",
         [](TPelHTMLEdit& E) { E.MoveCaretToElement(E.MarkupServices()->getElementsByTagName(QStringLiteral("TABLE")).front(), false); return QString(); },
         "<TABLE><TBODY><TR><TD>x<P>|a</P></TD></TR></TBODY></TABLE>"},
        {"|<p>a</p>", [](TPelHTMLEdit& E) { return YesNo(E.MoveToPrevParaEnd()); }, "<P>|a</P>", "true"},
        {"<p>a|b</p>",
         [](TPelHTMLEdit& E) { E.SetSelection(E.MarkupServices()->getElementsByTagName(QStringLiteral("P")).front()); return QString(); },
         "<P>[ab]</P>"},
        {"<p>a|b</p>",
         [](TPelHTMLEdit& E) { E.SelectElement(E.MarkupServices()->getElementsByTagName(QStringLiteral("P")).front()); return QString(); },
         "{<P>ab</P>}"},
        {"<p>a[b</p><p>c]d</p>", [](TPelHTMLEdit& E) { return YesNo(E.RangeHasHtmlText({QStringLiteral("</P>")})); },
         "<P>a[b</P><P>c]d</P>", "true"},
    });
}

// Rows that split or insert also fix what happens to the caret and to attributes: both halves of a
// split element keep class and style. A table cell is a limit for SplitScopedElements, so the HTML
// of that row stays unchanged. AppendElement is expected to place the HR ahead of the text already
// in the DIV.
TEST_F(PelHTMLEditMarkup, InsertionAndSplitting)
{
    const auto paraOf = [](TPelHTMLEdit& E) { return E.MarkupServices()->getElementsByTagName(QStringLiteral("P")).front(); };
    // GetInsertPos may change the document before it returns a position, so the rows compare both.
    // At the start or end of a paragraph the position moves outside it, even out of an inner B; in
    // the middle the paragraph is split. A paragraph holding only blanks is dissolved, while one
    // with &nbsp; counts as content and stays.
    const auto insertPos = [](TPelHTMLEdit& E) {
        const PMarkupPointer at = E.GetInsertPos();
        // Putting the caret on the returned pointer makes the position visible as "|" in the
        // compared HTML.
        E.MarkupServices()->selection().SetCaret(*at);
        return QString();
    };
    Run({
        {"<p>a|b</p>", [](TPelHTMLEdit& E) { return TagOf(E.InsertElement(TAGID_A, QString())); }, "<P>a|<A></A>b</P>", "A"},
        {"<div>x|</div>",
         [](TPelHTMLEdit& E) { E.AppendElement(E.GetCurrentElement(), TAGID_HR, QStringLiteral("class=r")); return QString(); },
         "<DIV><HR class=r>x|</DIV>"},
        {"<p><span>ab</span>|</p>",
         [](TPelHTMLEdit& E) { E.DeleteElement(E.MarkupServices()->getElementsByTagName(QStringLiteral("SPAN")).front(), false); return QString(); },
         "<P>ab|</P>"},
        {"<p><span>ab</span>|</p>",
         [](TPelHTMLEdit& E) { E.DeleteElement(E.MarkupServices()->getElementsByTagName(QStringLiteral("SPAN")).front(), true); return QString(); },
         "<P>|</P>"},
        {"<p><b class=k>ab|cd</b></p>",
         [](TPelHTMLEdit& E) { const PMarkupPointer c = E.GetCaretPointer(); E.SplitOuterElement(E.GetCurrentElement(), c.get()); E.MoveCaret(*c); return QString(); },
         "<P><B class=k>ab</B>|<B class=k>cd</B></P>"},
        {"<p class=a><span>ab|cd</span></p>",
         [](TPelHTMLEdit& E) { const PMarkupPointer c = E.GetCaretPointer(); E.SplitScopedElements(*c); E.MoveCaret(*c); return QString(); },
         "<P class=a><SPAN>ab</SPAN></P>|<P class=a><SPAN>cd</SPAN></P>"},
        {"<table><tr><td>a|b</td></tr></table>",
         [](TPelHTMLEdit& E) { const PMarkupPointer c = E.GetCaretPointer(); E.SplitScopedElements(*c); return QString(); },
         "<TABLE><TBODY><TR><TD>a|b</TD></TR></TBODY></TABLE>"},
        {"<p><b>|ab</b></p>", insertPos, "|<P><B>ab</B></P>"},
        {"<p>ab|</p>", insertPos, "<P>ab</P>|"},
        {"<p>a|b</p>", insertPos, "<P>a</P>|<P>b</P>"},
        {"<p> |  </p>", insertPos, " |  "},
        {"<p>|&nbsp;</p>", insertPos, "|<P>&nbsp;</P>"},
        {"<p><font style=\"color: red\">a[b]c</font></p>",
         [](TPelHTMLEdit& E) { E.SetSelOuterHTML(QStringLiteral("X"), false); return QString(); },
         "<P><FONT style=\"color: red\">a</FONT>X|<FONT style=\"color: red\">c</FONT></P>"},
        {"<p>x<font style=\"color: red\">[abc]</font>y</p>",
         [](TPelHTMLEdit& E) { E.SetSelOuterHTML(QStringLiteral("<b>X</b>"), true); return QString(); },
         "<P>x<B>X</B>|y</P>"},
        {"<p class=a style=\"color: red\">ab|cd</p>",
         [paraOf](TPelHTMLEdit& E) { const PMarkupPointer c = E.GetCaretPointer(); E.SplitParaElement(paraOf(E), *c); E.MoveCaret(*c); return QString(); },
         "<P class=a style=\"color: red\">ab</P>|<P class=a style=\"color: red\">cd</P>"},
        {"<p><i>ab|cd</i></p>",
         [](TPelHTMLEdit& E) { E.InsertHTML(QStringLiteral("</p><p>")); return QString(); },
         "<P><I>ab</I></P>|<P><I>cd</I></P>"},
        {"<p>|</p>", [](TPelHTMLEdit& E) { return E.CreateClonedElement(E.CreateElement(TAGID_A, QStringLiteral("href=\"a>b\" class=c")))->outerHTML(); },
         "<P>|</P>", "<A href=\"a&gt;b\" class=c></A>"},
    });
}

TEST_F(PelHTMLEditMarkup, WalkingParagraphsAndFonts)
{
    // Reports two results as "ok/newPara". Text directly in a table cell is accepted without a new
    // P, and the position goes to its start ("true/false"); an empty cell and the place after a
    // table get a P ("true/true"); in a part that is not editable the call refuses and changes
    // nothing ("false/false").
    const auto ensure = [](TPelHTMLEdit& E) {
        // Starts as false so that "false" in the result is well defined even when the call
        // refuses.
        bool newPara = false;
        const PMarkupPointer m = E.GetCaretPointer();
        const bool ok = E.EnsureParaAt(*m, newPara, nullptr);
        // EnsureParaAt moves the pointer it is given, so the caret has to follow it to show the
        // new place in the HTML.
        E.MoveCaret(*m);
        return YesNo(ok) + u'/' + YesNo(newPara);
    };
    Run({
        {"<table><tr><td>ab|</td></tr></table>", ensure, "<TABLE><TBODY><TR><TD>|ab</TD></TR></TBODY></TABLE>", "true/false"},
        {"<table><tr><td>|</td></tr></table>", ensure, "<TABLE><TBODY><TR><TD><P> |</P></TD></TR></TBODY></TABLE>", "true/true"},
        {"<div contenteditable=false>a|</div>", ensure, "<DIV contenteditable=false>a|</DIV>", "false/false"},
        {"<table><tr><td>x</td></tr></table>|", ensure, "<TABLE><TBODY><TR><TD>x</TD></TR></TBODY></TABLE><P>| </P>", "true/true"},
        {"|<p id=a>a</p><table><tr><td>x</td></tr></table><p id=b>b</p>",
         [](TPelHTMLEdit& E) {
             // One pointer serves both searches: the first call leaves it past the start of P#a,
             // and the second goes on from there, over the table, to P#b. A fresh pointer for the
             // second call would find P#a again.
             const PMarkupPointer m = E.GetCaretPointer();
             TMarkupPointer limit(E.MarkupServices());
             // The end of the body bounds the search.
             limit.MoveAdjacentToElement(E.MarkupServices()->body(), ELEM_ADJ_BeforeEnd);
             PMarkupElement first, second;
             E.FindNextElementOfType(*m, limit, first, QStringLiteral("P"));
             E.FindNextElementOfType(*m, limit, second, QStringLiteral("P"));
             return TagOf(first) + u',' + TagOf(second);
         },
         "|<P id=a>a</P><TABLE><TBODY><TR><TD>x</TD></TR></TBODY></TABLE><P id=b>b</P>", "P#a,P#b"},
        {"|x<i><b>y</b></i>",
         [](TPelHTMLEdit& E) {
             const PMarkupPointer m = E.GetCaretPointer();
             TMarkupPointer limit(E.MarkupServices());
             limit.MoveAdjacentToElement(E.MarkupServices()->body(), ELEM_ADJ_BeforeEnd);
             PMarkupElement found;
             // No tag name is given, so the first tag of whatever kind after the text x is taken.
             // That is the I, not the B nested in it, and the true result says the pointer went
             // into an element rather than out of one.
             const bool entered = E.FindNextTag(*m, limit, QString(), found);
             return YesNo(entered) + TagOf(found);
         },
         "|x<I><B>y</B></I>", "trueI"},
        {"<p><font style=\"color: red\">a|</font></p>",
         [](TPelHTMLEdit& E) {
             // Starting from unspecified values and then setting only the colour limits the change
             // to the colour. Clearing it leaves the FONT with no style, and the row expects the
             // element to vanish while its text stays.
             THtmlFontStyles none;
             SetUnspecifiedFontStyles(none);
             none.fsFgColor = QString();
             E.ApplyFontTagStyles(E.GetFontElement(), none);
             return QString();
         },
         "<P>a|</P>"},
        {"<p><font style=\"font-weight: bold\">a<font style=\"font-weight: bold\">b</font><font style=\"font-weight: bold; color: red\">c|</font></font></p>",
         [](TPelHTMLEdit& E) {
             // The first FONT in document order is the outermost one, whose style the inner ones
             // are compared with.
             const PMarkupElement outer = E.MarkupServices()->getElementsByTagName(QStringLiteral("FONT")).front();
             THtmlFontStyles styles;
             SetUnspecifiedFontStyles(styles);
             styles.fsBold = tsChecked;
             // Bold is the only value passed in. The inner FONT that sets nothing else is
             // redundant and is dissolved; the one that also sets a colour stays, and keeps its
             // own bold.
             E.NormalizeInnerFontTags(outer, styles);
             return QString();
         },
         "<P><FONT style=\"font-weight: bold\">ab<FONT style=\"font-weight: bold; color: red\">c|</FONT></FONT></P>"},
        {"<p><font style=\"font-weight: bold\">a</font><font style=\"color: red\">b|</font></p>",
         [](TPelHTMLEdit& E) {
             // Both records must begin with the same values, with bold unchecked, because
             // AddFontTagStyle folds each further style into them.
             SetDefaultFontStyles(*E.HasStyles());
             E.HasStyles()->fsBold = tsUnchecked;
             *E.AllStyles() = *E.HasStyles();
             // The bold FONT alone is enough to turn bold on in HasStyles, while in AllStyles the
             // second FONT, which is not bold, leaves it undecided. That gives "b+" before the
             // slash and "b?" after it.
             for (const PMarkupElement& font : E.MarkupServices()->getElementsByTagName(QStringLiteral("FONT")))
                 E.AddFontTagStyle(font->style());
             return FontsOf(*E.HasStyles()) + u'/' + FontsOf(*E.AllStyles());
         },
         "<P><FONT style=\"font-weight: bold\">a</FONT><FONT style=\"color: red\">b|</FONT></P>", "b+ i? c*/b? i? c*"},
        {"<p><font style=\"color: red\"><span class=k>a|</span></font></p>",
         [](TPelHTMLEdit& E) {
             // The rule lives in a sheet created on the document, not in the row's HTML, so the
             // italic can only come from matching span.k. The colour comes from the FONT around
             // the SPAN; bold is set nowhere and stays "?".
             E.MarkupServices()->createStyleSheet()->addRule(QStringLiteral("span.k"), QStringLiteral("font-style: italic"));
             THtmlFontStyles styles;
             E.GetCurrentFontStyle(E.GetCurrentElement(), styles);
             return FontsOf(styles);
         },
         "<P><FONT style=\"color: red\"><SPAN class=k>a|</SPAN></FONT></P>", "b? i+ cred"},
    });
}

// The class after the slash is the common one. Paragraphs of different classes give "*", and so
// does a selected image, for which no paragraph is loaded. A paragraph inside a part that is not
// editable is left out of the list although the selection spans it.
TEST_F(PelHTMLEditMarkup, SelectedParagraphs)
{
    // SelectedParas is shared, not created per row, so it has to be loaded from the current
    // selection before anything is read from it or set through it.
    const auto load = [](TPelHTMLEdit& E) {
        SelectedParas->LoadSelectedParas(E.MarkupServices());
        QStringList ids;
        for (int i = 0; i < SelectedParas->Count(); ++i)
            ids << SelectedParas->GetItem(i)->id();
        return ids.join(u',') + u'/' + SelectedParas->SelectedClass();
    };
    Run({
        {"<p id=a class=k><span>a|b</span></p>", load, "<P id=a class=k><SPAN>a|b</SPAN></P>", "a/k"},
        {"<p id=a class=k>a|b</p>", load, "<P id=a class=k>a|b</P>", "a/k"},
        {"<p id=a class=a>[a</p><p id=b class=a>b</p><p id=c class=b>c]</p>", load,
         "<P id=a class=a>[a</P><P id=b class=a>b</P><P id=c class=b>c]</P>", "a,b,c/*"},
        {"<p id=a class=a>[a</p><p id=b class=a>b]</p>", load, "<P id=a class=a>[a</P><P id=b class=a>b]</P>", "a,b/a"},
        {"<p id=a>[a</p><div contenteditable=false><p id=b>b</p></div><p id=c>c]</p>", load,
         "<P id=a>[a</P><DIV contenteditable=false><P id=b>b</P></DIV><P id=c>c]</P>", "a,c/"},
        {"<p id=a>{<img src=a.png>}</p>", load, "<P id=a>{<IMG src=a.png>}</P>", "/*"},
        {"<p id=a class=a>[a</p><p id=b class=b>b]</p>",
         [load](TPelHTMLEdit& E) { load(E); SelectedParas->SetSelectedClass(QStringLiteral("*")); SelectedParas->SetSelectedClass(QStringLiteral("n")); return QString(); },
         "<P id=a class=n>[a</P><P id=b class=n>b]</P>"},
        {"<div><p id=a>[a</p></div><p id=b>b</p><div><p id=c>c]</p></div>",
         [load](TPelHTMLEdit& E) { load(E); return YesNo(SelectedParas->FilterSections()) + load(E).left(0) ; },
         "<DIV><P id=a>[a</P></DIV><P id=b>b</P><DIV><P id=c>c]</P></DIV>", "true"},
    });
    // An address with a scheme is kept whole, and the scheme is recognised in capitals too; a
    // relative path is cut down to its last part, with backslash as a separator.
    EXPECT_EQ(ImageFileName(QStringLiteral("HTTP://x/y.png")), QStringLiteral("HTTP://x/y.png"));
    EXPECT_EQ(ImageFileName(QStringLiteral("bilder\\sub\\a.png")), QStringLiteral("a.png"));
}

// Each row runs one clean-up command on its own. STRONG, EM and CODE become FONT, while B, I, U
// and TT stay as they are. Where a table cuts a paragraph, only the text after the last table
// keeps a P, with the class but without the id.
TEST_F(PelHTMLEditMarkup, TagCleanUp)
{
    // Wraps a member function without parameters as a row command. The pointer is captured by
    // value because the returned lambda is called long after run has returned.
    const auto run = [](void (TPelHTMLEdit::*Command)()) {
        return [Command](TPelHTMLEdit& E) {
            (E.*Command)();
            return QString();
        };
    };
    // Looks for a P at any depth above the FONT. With no FONT left the result is true, which is
    // the case for the table cell row.
    const auto fontsInParas = [](TPelHTMLEdit& E) {
        for (const PMarkupElement& font : E.MarkupServices()->getElementsByTagName(QStringLiteral("FONT")))
            if (!E.FindParentElement(font, QStringLiteral("P")))
                return false;
        return true;
    };
    // Looks at the direct parent only; a TABLE deeper inside a P, for example within a SPAN, would
    // not be noticed.
    const auto noTableInPara = [](TPelHTMLEdit& E) {
        for (const PMarkupElement& table : E.MarkupServices()->getElementsByTagName(QStringLiteral("TABLE")))
            if (table->parentElement()->tagName() == u"P")
                return false;
        return true;
    };
    const std::vector<TMarkRow> rows = {
        {"<p><strong><em>ab</em></strong>|</p>", run(&TPelHTMLEdit::ChangeObsoleteTags),
         "<P><FONT style=\"font-weight: bold; font-style: italic\">ab</FONT>|</P>"},
        {"<p><strong>a<code>b</code></strong>|</p>", run(&TPelHTMLEdit::ChangeObsoleteTags),
         "<P><FONT style=\"font-weight: bold\">a<FONT style=\"font-family: monospace\">b</FONT></FONT>|</P>"},
        {"<p><font color=red face=Arial>a</font><font color=red style=\"color: blue\">b</font>|</p>",
         run(&TPelHTMLEdit::ChangeObsoleteTags),
         "<P><FONT style=\"color: red; font-family: Arial\">a</FONT><FONT color=red style=\"color: blue\">b</FONT>|</P>"},
        {"<p><b>a</b><i>b</i><u>c</u><tt>d</tt>|</p>", run(&TPelHTMLEdit::ChangeObsoleteTags),
         "<P><B>a</B><I>b</I><U>c</U><TT>d</TT>|</P>"},
        {"<p>a<font style=\"background-color: red\"> </font><font style=\"text-decoration: underline\"></font>|</p>",
         run(&TPelHTMLEdit::DeleteObsoleteFontTags), "<P>a <FONT style=\"text-decoration: underline\"></FONT>|</P>"},
        {"<p><font style=\"color: red\"><font style=\"font-weight: bold\">ab</font></font><font>c</font>|</p>",
         run(&TPelHTMLEdit::DeleteObsoleteFontTags), "<P><FONT style=\"color: red; font-weight: bold\">ab</FONT>c|</P>"},
        {"<p>a<font style=\"color: red\">b</p><p>c</font>d|</p>", run(&TPelHTMLEdit::CorrectCrossFontTags),
         "<P>a<FONT style=\"color: red\">b</FONT></P><P><FONT style=\"color: red\">c</FONT>d|</P>"},
        {"<p>|<font style=\"color: red\">a<font style=\"font-weight: bold\">b</font>c</font></p>",
         [](TPelHTMLEdit& E) {
             // Cross the inner FONT over the outer one's end.
             TMarkupDocument* doc = E.MarkupServices();
             // The elements are fetched before the new FONT is inserted: index 0 is the red outer
             // one, index 1 the bold inner one. Fetching them later would count the blue one too.
             const auto fonts = doc->getElementsByTagName(QStringLiteral("FONT"));
             TMarkupPointer s(doc), e(doc);
             // The blue FONT begins before "b" inside the bold one and ends behind the end of the
             // red one. Once the bold element is removed, red and blue cross: red began first but
             // also ends first. The clean-up splits red where blue begins, giving "a" in red and
             // "bc" in red and blue.
             s.MoveAdjacentToElement(fonts[1], ELEM_ADJ_AfterBegin);
             e.MoveAdjacentToElement(fonts[0], ELEM_ADJ_AfterEnd);
             const PMarkupElement crossing = doc->CreateElement(TAGID_FONT, QStringLiteral("style=\"color: blue\""));
             doc->InsertElement(crossing, s, e);
             doc->RemoveElement(fonts[1]);
             E.CorrectCrossFontTags();
             return QString();
         },
         "<P>|<FONT style=\"color: red\">a</FONT><FONT style=\"color: red\"><FONT style=\"color: blue\">bc</FONT></FONT></P>"},
        {"<font style=\"color: red\"><p>a</p><p>b</p></font>|", run(&TPelHTMLEdit::CorrectOuterParaFonts),
         "<P><FONT style=\"color: red\">a</FONT></P><P><FONT style=\"color: red\">b</FONT></P>|"},
        {"<table><tr><td><font style=\"color: red\">x</font>|</td></tr></table>", run(&TPelHTMLEdit::CorrectOuterParaFonts),
         "<TABLE><TBODY><TR><TD>x|</TD></TR></TBODY></TABLE>"},
        {"<p class=x>vor<table><tr><td>t</td></tr></table>nach</p>|", run(&TPelHTMLEdit::CorrectParaTags),
         "vor<TABLE><TBODY><TR><TD>t</TD></TR></TBODY></TABLE><P class=x>nach</P>|"},
        {"<p class=x id=k>a<table><tr><td>1</td></tr></table>b<table><tr><td>2</td></tr></table>c</p><p>d|</p>",
         run(&TPelHTMLEdit::CorrectParaTags),
         "a<TABLE><TBODY><TR><TD>1</TD></TR></TBODY></TABLE>b<TABLE><TBODY><TR><TD>2</TD></TR></TBODY></TABLE><P class=x>c</P><P>d|</P>"},
        {"<ul><li><p>a</p></li><li>\n<p>b</p></li><li><pre>c</pre></li><li>d</li><li></li></ul>|",
         run(&TPelHTMLEdit::CorrectListItems),
         "<UL><LI><P>a</P></LI><LI>\n<P>b</P></LI><LI><PRE>c</PRE></LI><LI><P>d</P></LI><LI><P></P></LI></UL>|"},
    };
    // The callback adds checks on the element tree to the comparison of the HTML text.
    Run(rows, [&](TPelHTMLEdit& E, const TMarkRow& Row) {
        EXPECT_TRUE(NestsWell(E)) << Row.Html;
        const QString html = QString::fromUtf8(Row.Html);
        // These extra checks are chosen by how the row's HTML begins. A new row for
        // CorrectParaTags must start with "<p class=x" to get this one, and the condition below
        // works the same way for CorrectOuterParaFonts.
        if (html.startsWith(QLatin1String("<p class=x"))) {
            EXPECT_TRUE(noTableInPara(E));
        }
        if (html.startsWith(QLatin1String("<font")) || html.contains(QLatin1String("<td><font"))) {
            EXPECT_TRUE(fontsInParas(E)) << Row.Html;
        }
    });
}

// SetSource alone has to bring about the paragraph clean-up; no command is called. Of the original
// P only the part after the table remains a paragraph, so "vor" is no longer inside any P.
TEST(PelHTMLEditSource, BrowseModeCleansParagraphTagsOnTheModel)
{
    TPelHTMLEdit edit;
    edit.SetSource(QStringLiteral("<p class=x>vor<table><tr><td>t</td></tr></table>nach</p>"));
    const auto paras = edit.MarkupServices()->getElementsByTagName(QStringLiteral("P"));
    // Stops the test if the count is wrong, since front() on an empty list would be undefined.
    ASSERT_EQ(paras.size(), 1u);
    EXPECT_EQ(paras.front()->className(), QStringLiteral("x"));
    EXPECT_EQ(paras.front()->innerText(), QStringLiteral("nach"));
}

// Follows style sheets through their whole use: a linked sheet is fetched through a stream source,
// rules of both sheets enter the computed font style, and changes to the STYLE element's rules
// show up in the head's HTML.
TEST(PelHTMLEditSource, StyleSheetsOfTheTopicAreReadAndWritten)
{
    QBuffer css;
    // The comment and the @media block are there for the parser to get past; the p rule for print
    // must not count as a rule for the screen.
    css.setData("/* linked */ p.k { font-weight: bold; color: #123456 } @media print { p { color: black } }");
    // The callback hands out the address of the local buffer, so that buffer must live as long as
    // documents are loaded through it. For any other name it reports no stream.
    StreamServer()->AddStreamSource(QStringLiteral("style"), [&](const QString& Name, QBuffer*& Stream) {
        Stream = Name == u"hilfe.css" ? &css : nullptr;
    });
    TPelHTMLEdit edit;
    TMarkupDocument* doc = edit.MarkupServices();
    doc->Parse(QStringLiteral("<html><head><link rel=stylesheet href=\"style:hilfe.css\"><style>span.k { font-style: italic; }</style>"
                              "</head><body><p class=k><span class=k style=\"color: red\">a</span></p></body></html>"));
    // The sheets are counted right after Parse, so the linked one has to be loaded by then. Order
    // follows the head: 0 is the LINK, 1 the STYLE element.
    ASSERT_EQ(doc->StyleSheetCount(), 2);
    EXPECT_TRUE(doc->StyleSheet(0)->ReadOnly());
    THtmlFontStyles styles;
    edit.GetCurrentFontStyle(doc->getElementsByTagName(QStringLiteral("SPAN")).front(), styles);
    // Each value has another origin: bold comes from p.k in the linked sheet through the parent
    // paragraph, italic from span.k in the STYLE element, and red from the SPAN's own style, which
    // wins over the colour its paragraph would pass on.
    EXPECT_EQ(styles.fsBold, tsChecked);
    EXPECT_EQ(styles.fsItalic, tsChecked);
    EXPECT_EQ(styles.fsFgColor, QStringLiteral("red"));

    // The STYLE element's sheet is written back: a changed rule, an added and a removed one.
    edit.FindRuleStyle(QStringLiteral("SPAN.K"))->Set(QStringLiteral("textDecoration"), QStringLiteral("underline"));
    TMarkupStyleSheet* sheet = doc->StyleSheet(1);
    // Position 0 puts the new rule first and moves span.k from 0 to 1.
    sheet->addRule(QStringLiteral("p.neu"), QStringLiteral("margin: 1px 2px"), 0);
    // In a margin with two values the second is for left and right, so the shorthand "1px 2px"
    // must answer 2px for marginLeft.
    EXPECT_EQ(sheet->Rule(0).style.Get(QStringLiteral("marginLeft")), QStringLiteral("2px"));
    // Without a position the rule goes to the end. The sheet then holds p.neu, span.k and p.weg,
    // which is why index 2 removes this one again.
    sheet->addRule(QStringLiteral("p.weg"), QStringLiteral("color: blue"));
    sheet->removeRule(2);
    // The written text follows the rule order in the sheet, not the order of the changes. The
    // underline set through "SPAN.K" is in span.k, so the selector was found regardless of case,
    // and the property name textDecoration is written in its CSS form.
    EXPECT_EQ(doc->head()->innerHTML(),
              QStringLiteral("<LINK rel=stylesheet href=style:hilfe.css><STYLE>\np.neu { margin: 1px 2px }\n"
                             "span.k { font-style: italic; text-decoration: underline }\n</STYLE>"));
    DoneStreamServer();
}

// ChangeElementToFontTag has two outcomes: a SPAN with content becomes a FONT, which is returned,
// while an empty SPAN is removed and the result is nil. EnsureTrailingPara adds a P behind a table
// that ends the document, so the caret has a place there.
TEST_F(PelHTMLEditMarkup, ParagraphsAndFontElements)
{
    const auto first = [](TPelHTMLEdit& E, const char* Tag) {
        return E.MarkupServices()->getElementsByTagName(QLatin1String(Tag)).front();
    };
    Run({
        {"<p>a</p><table><tr><td>x|</td></tr></table>", [](TPelHTMLEdit& E) { E.EnsureTrailingPara(); return QString(); },
         "<P>a</P><TABLE><TBODY><TR><TD>x</TD></TR></TBODY></TABLE><P>|</P>"},
        {"<p>ab</p>|", [first](TPelHTMLEdit& E) { return YesNo(E.PlaceCaretInPara(first(E, "P"))); }, "<P>ab|</P>", "true"},
        {"|<div contenteditable=true><div contenteditable=false><p>a</p><p>b</p></div></div>",
         [first](TPelHTMLEdit& E) { E.MoveToSectionText(first(E, "DIV")); return QString(); },
         "<DIV contenteditable=true><DIV contenteditable=false><P>a</P><P>b|</P></DIV></DIV>"},
        {"<p><span>ab</span>|</p>",
         [first](TPelHTMLEdit& E) { return TagOf(E.ChangeElementToFontTag(first(E, "SPAN"), QStringLiteral("color:red;"))); },
         "<P><FONT style=\"color: red\">ab</FONT>|</P>", "FONT"},
        {"<p><span></span>|</p>",
         [first](TPelHTMLEdit& E) { return TagOf(E.ChangeElementToFontTag(first(E, "SPAN"), QStringLiteral("color:red;"))); },
         "<P>|</P>", "nil"},
        {"<p><font style=\"color: red\">a<font style=\"font-weight: bold\">b</font>c</font>|</p>",
         [](TPelHTMLEdit& E) {
             const auto fonts = E.MarkupServices()->getElementsByTagName(QStringLiteral("FONT"));
             // The outer FONT is divided around the inner one, leaving three siblings. The inner
             // FONT takes over the colour, otherwise "b" would lose its red by no longer lying
             // inside the outer element.
             E.SplitOuterFontTag(fonts[0], fonts[1]);
             return QString();
         },
         "<P><FONT style=\"color: red\">a</FONT><FONT style=\"font-weight: bold; color: red\">b</FONT><FONT style=\"color: red\">c</FONT>|</P>"},
        {"<p><font style=\"color: red\"><font style=\"font-weight: bold\"><span>a|</span></font></font></p>",
         [first](TPelHTMLEdit& E) {
             // All values start as unspecified, so what is set afterwards was found in a FONT
             // above the SPAN. Bold comes from the inner one and red from the outer one; italic is
             // in neither and stays "?".
             THtmlFontStyles styles;
             SetUnspecifiedFontStyles(styles);
             const bool found = E.GetFontTagStyles(first(E, "SPAN"), styles);
             return YesNo(found) + FontsOf(styles);
         },
         "<P><FONT style=\"color: red\"><FONT style=\"font-weight: bold\"><SPAN>a|</SPAN></FONT></FONT></P>", "trueb+ i? cred"},
        {"<p>a[b]c</p>",
         [](TPelHTMLEdit& E) {
             PMarkupElement span;
             const PMarkupRange range = E.MarkupServices()->selection().createRange();
             // The new element comes back through the third argument. It starts after the "["
             // mark, while the end of the selection stays inside it.
             E.InsertSpanElement(QStringLiteral("k"), range->Start(), span, range->End());
             return TagOf(span);
         },
         "<P>a[<SPAN class=k>b]</SPAN>c</P>", "SPAN"},
    });
}

// Covers the conversion between CSS text and the style record in both directions, without a
// control or a document.
TEST(CssStuff, FontStylesReadFromAndWrittenIntoStyles)
{
    EXPECT_EQ(UnderlineState(QStringLiteral("Underline")), tsGrayed);
    EXPECT_EQ(UnderlineState(QStringLiteral("none")), tsUnchecked);
    EXPECT_EQ(FontWeightState(QStringLiteral("bold")), tsChecked);

    THtmlFontStyles styles;
    SetUnspecifiedFontStyles(styles);
    styles.fsUnderline = tsChecked;
    // The record is not reset before reading. Underline stays checked as set above, and the
    // combined value "underline overline" does not make overline checked; it is undecided.
    ReadFontStyles(styles, TMarkupStyle(QStringLiteral("text-decoration: underline overline; font-size: 12pt")));
    EXPECT_EQ(styles.fsUnderline, tsChecked);
    EXPECT_EQ(styles.fsOverline, tsGrayed);
    EXPECT_EQ(styles.fsSize.Typ, hvtPoint);

    // An empty style resets the record instead of leaving earlier values: the size read just
    // before as points is now unused, and the family is the default one.
    GetFontStylesFromStyle(TMarkupStyle(), styles);
    EXPECT_EQ(styles.fsFamily, DefaultFontFamily);
    EXPECT_EQ(styles.fsSize.Typ, hvtUnused);
    EXPECT_EQ(styles.fsBold, tsGrayed);
    EXPECT_EQ(styles.fsFgColor, QString());
    EXPECT_EQ(styles.fsVertAlign, fvaNormal);

    TMarkupStyle style(QStringLiteral("font-family: Arial; color: red; background-color: blue"));
    SetUnspecifiedFontStyles(styles);
    styles.fsBold = tsChecked;
    // Two separate fields end up in one text-decoration declaration, so they have to be written
    // together; one after the other, the second would replace the first.
    styles.fsUnderline = styles.fsThrough = tsChecked;
    styles.fsVertAlign = fvaSuperScript;
    SetFontStylesToStyle(styles, style);
    // Fields left unspecified do not touch the style: family, colour and background keep their
    // values and places, and the new declarations follow them.
    EXPECT_EQ(style.cssText(), QStringLiteral("font-family: Arial; color: red; background-color: blue; font-weight: bold; "
                                              "text-decoration: underline line-through; vertical-align: super"));

    TMarkupStyle target(QStringLiteral("color: green"));
    // Only declarations the target lacks are added, so green stays although the source says red.
    // The additions follow an order of the routine's own: the source has background-color before
    // font-weight, the result has them the other way round.
    CompleteFontStyle(style, target);
    EXPECT_EQ(target.cssText(), QStringLiteral("color: green; font-family: Arial; font-weight: bold; background-color: blue; "
                                               "text-decoration: underline line-through; vertical-align: super"));
}

// The generator has a fixed seed, so the same documents come up in each run and a failing round
// can be repeated.
TEST_F(PelHTMLEditMarkup, RandomCrossedFontsAreResolved)
{
    // Paragraphs with FONT elements laid across each other and across paragraph ends: after the
    // clean-up everything nests, every FONT is inside a P, and the text is the same.
    QRandomGenerator random(146);
    const QStringList colours = {QStringLiteral("red"), QStringLiteral("blue"), QStringLiteral("green")};
    for (int round = 0; round < 400; ++round) {
        QString html;
        for (int p = 1 + random.bounded(3); p > 0; --p)
            html += QStringLiteral("<p>eins zwei drei vier</p>");
        TMarkupDocument* doc = Edit.MarkupServices();
        doc->Parse(html);
        // The text is taken before the FONT elements go in. They add no characters, so it remains
        // the reference for the comparison at the end of the round.
        const QString text = doc->body()->innerText();
        for (int n = 1 + random.bounded(4); n > 0; --n) {
            // The start is 0 to 59 steps into the body and the end 1 to 30 steps further. A
            // paragraph has only 19 characters, so many of the ranges reach over a paragraph end,
            // and ranges drawn independently often overlap in part.
            TMarkupPointer a(doc), b(doc);
            a.MoveAdjacentToElement(doc->body(), ELEM_ADJ_AfterBegin);
            for (int k = random.bounded(60); k > 0; --k)
                a.MoveUnit(MOVEUNIT_NEXTCHAR);
            b.MoveToPointer(a);
            for (int k = 1 + random.bounded(30); k > 0; --k)
                b.MoveUnit(MOVEUNIT_NEXTCHAR);
            // n counts down, so four elements get blue, red, green and blue again; crossing FONTs
            // of the same colour therefore occur too.
            doc->InsertElement(doc->CreateElement(TAGID_FONT, QStringLiteral("style=\"color: %1\"").arg(colours.at(n % 3))), a, b);
        }
        // Kept from before the clean-up, because a failure message needs the input that caused it.
        const QString crossed = doc->body()->innerHTML();
        // The checks below hold for the whole sequence, with crossings resolved once before and
        // once after the FONTs are moved into the paragraphs; they say nothing about the state
        // after a single call.
        Edit.CorrectCrossFontTags();
        Edit.CorrectOuterParaFonts();
        Edit.CorrectCrossFontTags();
        ASSERT_TRUE(NestsWell(Edit)) << crossed.toStdString() << "\n" << doc->body()->innerHTML().toStdString();
        for (const PMarkupElement& font : doc->getElementsByTagName(QStringLiteral("FONT")))
            ASSERT_TRUE(Edit.FindParentElement(font, QStringLiteral("P"))) << crossed.toStdString();
        ASSERT_EQ(doc->body()->innerText(), text) << crossed.toStdString();
    }
}

// Builds random HTML from phrase tags, FONTs and words, and runs the two FONT clean-ups over it. B
// is among the tags although it is not converted, so that the others also occur inside and around
// it.
TEST_F(PelHTMLEditMarkup, RandomPhraseElementsBecomeFonts)
{
    const QStringList opens = {QStringLiteral("<strong>"), QStringLiteral("<em>"), QStringLiteral("<code>"),
                               QStringLiteral("<b>"), QStringLiteral("<font color=red face=Arial>"),
                               QStringLiteral("<font style=\"color: blue\">"), QStringLiteral("<cite>")};
    QRandomGenerator random(1462);
    for (int round = 0; round < 300; ++round) {
        QString html = QStringLiteral("<p>");
        // Names of the elements still open, the innermost last. What is left here at the end gets
        // no end tag, so the parser has to close it.
        QStringList open;
        for (int n = random.bounded(16); n > 0; --n) {
            // Of ten values, 0 to 3 close an element, 4 to 6 open one and 7 to 9 add a word. With
            // nothing open, 0 to 3 fall through to opening, so a new element then comes in seven
            // cases of ten.
            const int pick = random.bounded(10);
            if (pick < 4 && !open.isEmpty()) {
                html += QLatin1String("</") + open.takeLast() + u'>';
            } else if (pick < 7) {
                const QString tag = opens.at(random.bounded(int(opens.size())));
                html += tag;
                // Cuts the name out of the tag up to the first blank or ">". For "<strong>" that
                // is position 7, giving 6 characters from position 1; for "<font color=red
                // face=Arial>" it is position 5, giving "font".
                open << tag.mid(1, tag.indexOf(QRegularExpression(QStringLiteral("[ >]"))) - 1);
            } else {
                html += QStringLiteral("wort ");
            }
        }
        TMarkupDocument* doc = Edit.MarkupServices();
        doc->Parse(html);
        const QString text = doc->body()->innerText();
        // The order matters: the conversion produces FONT elements and moves attributes into
        // styles, and only then can the second call tell which FONTs have no style and may go.
        Edit.ChangeObsoleteTags();
        Edit.DeleteObsoleteFontTags();
        ASSERT_TRUE(NestsWell(Edit)) << html.toStdString();
        ASSERT_EQ(doc->body()->innerText(), text) << html.toStdString();
        // B is missing from this list on purpose, since ChangeObsoleteTags leaves it in place.
        for (const char* tag : {"STRONG", "EM", "CODE", "CITE"})
            ASSERT_TRUE(doc->getElementsByTagName(QLatin1String(tag)).empty()) << html.toStdString();
        // Attributes became styles; FONTs without a style are gone.
        for (const PMarkupElement& font : doc->getElementsByTagName(QStringLiteral("FONT"))) {
            ASSERT_FALSE(font->style().cssText().isEmpty()) << html.toStdString();
            // Only face is checked here. A color attribute may stay where the style already sets a
            // colour, as a row of TagCleanUp shows.
            ASSERT_FALSE(font->hasAttribute(QStringLiteral("face"))) << doc->body()->innerHTML().toStdString();
        }
    }
}
