// Keys, targets, clipboard and undo of the HTML control in edit mode, through its key entry on the
// model alone (no browser engine).
#include "MarkedHtml.h"

#include "viewer/htmledit/HtmlStyles.h"

namespace {

using namespace marked_html;

// KeyEntry takes plain key numbers. Letters are passed as the code of their capital, so 'A' is 65
// with or without Shift.
constexpr int Back = 8, Tab = 9, Enter = 13, Del = 46;
const Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

class PelHTMLEditKeys : public TMarkedHtmlTest
{
protected:
    // The fixture is built anew for each test, so every one of them starts in edit mode.
    PelHTMLEditKeys() { Edit.SetBrowseMode(false); }
};

// The presses are captured by value because the action runs later, from a row. Each press is
// followed by its release, unlike the held key in the delete test below.
std::function<QString(TPelHTMLEdit&)> Keys(std::vector<std::tuple<int, Qt::KeyboardModifiers, QString>> Presses)
{
    return [Presses](TPelHTMLEdit& E) {
        for (const auto& [key, shift, text] : Presses) {
            E.KeyEntry(key, shift, text);
            E.KeyRelease(key);
        }
        return QString();
    };
}

std::function<QString(TPelHTMLEdit&)> Key(int K, Qt::KeyboardModifiers S = Qt::NoModifier, const char* Text = "")
{
    return Keys({{K, S, QString::fromUtf8(Text)}});
}

// Splits the text into single presses: "c" becomes key 67 with the text "c". The modifiers stay
// empty even for a capital; the text carries the real character.
std::function<QString(TPelHTMLEdit&)> Type(const char* Text)
{
    std::vector<std::tuple<int, Qt::KeyboardModifiers, QString>> presses;
    for (const QChar c : QString::fromUtf8(Text))
        presses.emplace_back(c.toUpper().unicode(), Qt::NoModifier, QString(c));
    return Keys(presses);
}

} // namespace

TEST_F(PelHTMLEditKeys, KeyRulesAndDefaultEdits)
{
    // Some rows depend on where the caret is. Enter keeps the class of a split paragraph or the
    // FONT around the caret on both sides, but puts a line break into a PRE, where Shift+Enter
    // splits the block instead. Tab in the last cell adds a row whose cells copy the width but not
    // the text; Shift+Tab in the first cell stays put. In text, Tab becomes four non-breaking
    // spaces, in a PRE a real tab. Backspace at the start of a paragraph and Delete at its end
    // both join it to its neighbour.
    Run({
        // Backspace in an empty third item: the item goes, the caret goes into a new paragraph.
        {"<ul><li>a</li><li>b</li><li>|</li></ul>", Key(Back), "<UL><LI>a</LI><LI>b</LI></UL><P>|</P>"},
        // Enter in a list item starts the next one, in every kind of item; in an empty one it ends the list.
        {"<ol><li>ab|cd</li><li>e</li></ol>", Key(Enter), "<OL><LI>ab</LI><LI>|cd</LI><LI>e</LI></OL>"},
        // Text typed into the new item goes into a paragraph of it (keeping text inside paragraphs).
        {"<ol class=n1><li>ab|</li></ol>", Keys({{Enter, Qt::NoModifier, ""}, {'X', Qt::NoModifier, "x"}}),
         "<OL class=n1><LI>ab</LI><LI><P> x|</P></LI></OL>"},
        {"<ul><li><p class=k>ab|cd</p></li></ul>", Key(Enter), "<UL><LI><P class=k>ab</P></LI><LI><P class=k>|cd</P></LI></UL>"},
        {"<ol><li>a<font style=\"color: red\">b|c</font></li></ol>", Key(Enter),
         "<OL><LI>a<FONT style=\"color: red\">b</FONT></LI><LI><FONT style=\"color: red\">|c</FONT></LI></OL>"},
        {"<ol><li>ab</li><li>|</li></ol><p>x</p>", Key(Enter), "<OL><LI>ab</LI></OL><P>|</P><P>x</P>"},
        {"<ol><li>|</li></ol>", Key(Enter), "<P>|</P>"},
        {"<pre>ab|cd</pre>", Key(Enter), "<PRE>ab\r|cd</PRE>"},
        {"<pre>ab|cd</pre>", Key(Enter, Shift), "<PRE>ab</PRE><PRE>|cd</PRE>"},
        {"<p class=x>ab|cd</p>", Key(Enter), "<P class=x>ab</P><P class=x>|cd</P>"},
        {"<p>ab|cd</p>", Key(Enter, Shift), "<P>ab<BR>|cd</P>"},
        {"<table><tr><td>a</td><td width=20>b|</td></tr></table>", Key(Tab),
         "<TABLE><TBODY><TR><TD>a</TD><TD width=20>b</TD></TR><TR><TD><P>|&nbsp;</P></TD><TD width=20><P>&nbsp;</P></TD>"
         "</TR></TBODY></TABLE>"},
        {"<table><tr><td>|a</td><td>b</td></tr></table>", Key(Tab, Shift), "<TABLE><TBODY><TR><TD>|a</TD><TD>b</TD></TR></TBODY></TABLE>"},
        {"<table><tr><td>a</td></tr><tr><td>|b</td></tr></table>", Key(Tab, Shift),
         "<TABLE><TBODY><TR><TD>|a</TD></TR><TR><TD>b</TD></TR></TBODY></TABLE>"},
        {"<p>a|b</p>", Key(Tab), "<P>a&nbsp;&nbsp;&nbsp;&nbsp;|b</P>"},
        {"<pre>a|b</pre>", Key(Tab), "<PRE>a\t|b</PRE>"},
        {"<p>ab|</p>", Type("c d"), "<P>abc d|</P>"},
        {"<p>a[bc]d</p>", Type("x"), "<P>ax|d</P>"},
        {"<p>ab|c</p>", Key(Back), "<P>a|c</P>"},
        {"<p>ab|c</p>", Key(Del), "<P>ab|</P>"},
        {"<p>ab</p><p>|cd</p>", Key(Back), "<P>ab|cd</P>"},
        {"<p>ab|</p><p>cd</p>", Key(Del), "<P>ab|cd</P>"},
        // The print, hyperlink and delete-word accelerators do nothing.
        {"<p>a[b]c</p>", Key('P', Ctrl), "<P>a[b]c</P>"},
        {"<p>a[b]c</p>", Key('K', Ctrl), "<P>a[b]c</P>"},
        {"<p>ab|c</p>", Key(Back, Ctrl), "<P>ab|c</P>"},
        {"<p>a|b</p>", Key('A', Ctrl), "[<P>ab</P>]"},
        // Ctrl+B on partly bold text makes all of it bold; on all-bold text takes the bold off.
        {"<p>[a<font style=\"font-weight: bold\">b</font>]</p>", Key('B', Ctrl), "<P><FONT style=\"font-weight: bold\">[ab]</FONT></P>"},
        {"<p><font style=\"font-weight: bold\">[ab]</font></p>", Key('B', Ctrl), "<P><FONT style=\"font-weight: normal\">[ab]</FONT></P>"},
        // Typed text in a bold caret FONT stays in it.
        {"<p>a|</p>", Keys({{'B', Ctrl, ""}, {'X', Qt::NoModifier, "x"}}), "<P>a<FONT style=\"font-weight: bold\">x|</FONT></P>"},
    });
}

TEST_F(PelHTMLEditKeys, ShortcutsDeleteEventsAndPaste)
{
    std::vector<int> shortcuts;
    Edit.OnShortcut = [&](TPelHTMLEdit*, uint16_t Key, Qt::KeyboardModifiers, bool& Handled) {
        shortcuts.push_back(Key);
        // Marks the key as dealt with by the owner.
        Handled = true;
    };
    LoadMarked(Edit, QStringLiteral("<p>a|b</p>"));
    Edit.KeyEntry('A', Ctrl | Shift);
    Edit.KeyEntry('A', Ctrl);
    Edit.KeyEntry(112, Ctrl | Shift); // F1
    // Three presses, one entry: one of the two with A reaches the handler, and F1 does not.
    EXPECT_EQ(shortcuts, std::vector<int>{65});

    int beforeDelete = 0, afterDelete = 0;
    Edit.OnBeforeDelete = [&](TPelHTMLEdit*) { ++beforeDelete; };
    Edit.OnAfterDelete = [&](TPelHTMLEdit*) { ++afterDelete; };
    LoadMarked(Edit, QStringLiteral("<p>|abcd</p>"));
    // Repeated presses without a release, as from a key held down.
    for (int i = 0; i < 3; ++i)
        Edit.KeyEntry(Del);
    Edit.KeyRelease(Del);
    // The whole run counts as one deletion: three characters go, but each event comes once.
    EXPECT_EQ(beforeDelete, 1);
    EXPECT_EQ(afterDelete, 1);
    EXPECT_EQ(WithMarks(Edit), QStringLiteral("<P>|d</P>"));

    int beforePaste = 0, afterPaste = 0;
    int pasteStart = -1, pasteEnd = -1;
    Edit.OnBeforePaste = [&](TPelHTMLEdit*) { ++beforePaste; };
    Edit.OnAfterPaste = [&](TPelHTMLEdit*, TMarkupPointer* Start, TMarkupPointer* End) {
        ++afterPaste;
        // Only the positions are kept; the pointers themselves are used just inside the handler.
        pasteStart = Start->Index();
        pasteEnd = End->Index();
    };
    LoadMarked(Edit, QStringLiteral("<p>a|b</p>"));
    Edit.Paste(QStringLiteral("<b onclick=\"x()\">X</b><script>y()</script>"), QStringLiteral("X"));
    // A single paste raises the "before" event twice, so a handler must cope with repeated calls.
    // The "after" event comes once.
    EXPECT_EQ(beforePaste, 2);
    EXPECT_EQ(afterPaste, 1);
    // The pointers passed to the handler enclose something, so the pasted content can be worked on
    // from there.
    EXPECT_LT(pasteStart, pasteEnd);
    // The script element and the event attribute are dropped from pasted HTML. The comparison
    // ignores case because tags are written in capitals.
    EXPECT_FALSE(Edit.Source().contains(QStringLiteral("script"), Qt::CaseInsensitive));
    EXPECT_FALSE(Edit.Source().contains(QStringLiteral("onclick"), Qt::CaseInsensitive));
}

TEST_F(PelHTMLEditKeys, TargetsAreProtectedFromDeletion)
{
    // A target here is an empty anchor with a name and an id that holds the same name between
    // marks. The caret stands directly behind it, then directly before it, where Backspace or
    // Delete would take it away.
    const char* behind = "<p>x<a name=t1 id=\"\xC2\xB6\xC2\xBBt1\xC2\xAB\xC2\xB6\"></a>|y</p>";
    const char* before = "<p>x|<a name=t1 id=\"\xC2\xB6\xC2\xBBt1\xC2\xAB\xC2\xB6\"></a>y</p>";
    const char* three = "<p>[a<a name=t1 id=\"\xC2\xB6\xC2\xBBt1\xC2\xAB\xC2\xB6\"></a>b<a name=t2 id=\"\xC2\xB6\xC2\xBBt2\xC2\xAB\xC2\xB6\"></a>"
                        "c<a name=t3 id=\"\xC2\xB6\xC2\xBBt3\xC2\xAB\xC2\xB6\"></a>d]e</p>";
    // No handler: the keys next to a target do nothing; three selected targets go normally.
    Run({
        {behind, Key(Back), "<P>x<A name=t1 id=\"\xC2\xB6\xC2\xBBt1\xC2\xAB\xC2\xB6\"></A>|y</P>"},
        {before, Key(Del), "<P>x|<A name=t1 id=\"\xC2\xB6\xC2\xBBt1\xC2\xAB\xC2\xB6\"></A>y</P>"},
        {three, Key(Del), "<P>|e</P>"},
    });
    QStringList names;
    // Once this handler is set, the targets are only reported, in document order, and the key
    // deletes nothing, neither targets nor the text around them.
    Edit.OnDeleteTargets = [&](TPelHTMLEdit*, QStringList& Targets) { names = Targets; };
    LoadMarked(Edit, QString::fromUtf8(three));
    const QString kept = Edit.Source();
    Edit.KeyEntry(Del);
    Edit.KeyRelease(Del);
    EXPECT_EQ(names, QStringList({"t1", "t2", "t3"}));
    EXPECT_EQ(Edit.Source(), kept);

    // Holds on to the element so that its name can be read after the key has been handled.
    PMarkupElement asked;
    Edit.OnDeleteTarget = [&](TPelHTMLEdit*, const PMarkupElement& Target, bool& Delete) {
        asked = Target;
        Delete = true;
    };
    LoadMarked(Edit, QString::fromUtf8(behind));
    // One target beside the caret goes to OnDeleteTarget, although the handler for several is
    // still set.
    Edit.KeyEntry(Back);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->getAttribute(QStringLiteral("name")), QStringLiteral("t1"));
}

TEST_F(PelHTMLEditKeys, FindInsertAndJumpToTargets)
{
    LoadMarked(Edit, QStringLiteral("<p>a|b</p><p><a name=section1 href=x.html>s</a><a name=Section1>S</a>c</p>"));
    // Names are compared with their case: "section1" and "Section1" are two targets, and
    // "SECTION1" is none.
    EXPECT_EQ(Edit.FindTarget(QStringLiteral("Section1"))->innerText(), QStringLiteral("S"));
    EXPECT_EQ(Edit.FindTarget(QStringLiteral("section1"))->innerText(), QStringLiteral("s"));
    EXPECT_EQ(Edit.FindTarget(QStringLiteral("SECTION1")), nullptr);
    // The caret lands behind the anchor, between its text and "c".
    Edit.JumpToTarget(QStringLiteral("Section1"));
    EXPECT_EQ(WithMarks(Edit), QStringLiteral("<P>ab</P><P><A name=section1 href=x.html>s</A><A name=Section1>S</A>|c</P>"));

    // Without AutoTargets a plain anchor; with it a locked, visible target.
    LoadMarked(Edit, QStringLiteral("<p>a|b</p>"));
    // The argument is the attribute text of the new tag.
    Edit.InsertTarget(QStringLiteral("name=t"));
    EXPECT_EQ(Edit.MarkupServices()->body()->innerHTML(), QStringLiteral("<P>a<A name=t></A>b</P>"));
    // Applies to later inserts only: the anchor "t" stays as it was.
    Edit.SetAutoTargets(true);
    Edit.InsertTarget(QStringLiteral("name=u"));
    EXPECT_EQ(WithMarks(Edit),
              QStringLiteral("<P>a<A name=t></A><A name=u contenteditable=false style=\"visibility: visible\"></A>|b</P>"));
    // Reaches targets already in the document, by rewriting the visibility in their style.
    Edit.SetShowTargets(false);
    EXPECT_TRUE(Edit.Source().contains(QStringLiteral("visibility: hidden")));
}

TEST_F(PelHTMLEditKeys, SourceModifiedAndUndo)
{
    int changes = 0;
    Edit.OnChange = [&](TPelHTMLEdit*) { ++changes; };
    Edit.SetSource(QStringLiteral("<html><head></head><body><p>ab</p></body></html>"));
    // Loading a source is not an edit.
    EXPECT_FALSE(Edit.Modified());
    // An empty selection at position 2, which is behind "ab".
    Edit.MarkupServices()->SetSelection(2, 0);
    for (const QChar c : QStringLiteral("cd"))
        Edit.KeyEntry(c.toUpper().unicode(), Qt::NoModifier, QString(c));
    // Ends the typing run: "cd" before it and "e" after it become separate undo steps.
    Edit.KeyEntry(Enter);
    Edit.KeyEntry('E', Qt::NoModifier, QStringLiteral("e"));
    EXPECT_TRUE(Edit.Modified());
    EXPECT_EQ(Edit.Source(), QStringLiteral("<HTML><HEAD></HEAD><BODY><P>abcd</P><P>e</P></BODY></HTML>"));
    // One step per typing run and per command.
    EXPECT_TRUE(Edit.Undo());
    EXPECT_EQ(Edit.Source(), QStringLiteral("<HTML><HEAD></HEAD><BODY><P>abcd</P><P></P></BODY></HTML>"));
    // Takes back the Enter and then the run "cd"; the "e" has already gone.
    EXPECT_TRUE(Edit.Undo());
    EXPECT_TRUE(Edit.Undo());
    EXPECT_EQ(Edit.Source(), QStringLiteral("<HTML><HEAD></HEAD><BODY><P>ab</P></BODY></HTML>"));
    // Undo puts the caret back too, to where the typing began.
    EXPECT_EQ(Edit.MarkupServices()->SelStart(), 2);
    // SetSource left no step of its own, so the loaded text is as far back as undo goes.
    EXPECT_FALSE(Edit.Undo());
    // Redo brings back one step, the run "cd", and not the Enter after it.
    Edit.KeyEntry('Y', Ctrl);
    EXPECT_EQ(Edit.Source(), QStringLiteral("<HTML><HEAD></HEAD><BODY><P>abcd</P></BODY></HTML>"));
    EXPECT_GT(changes, 0);
    // The owner's undo takes over.
    int undone = 0;
    Edit.OnUndo = [&](TPelHTMLEdit*) { ++undone; };
    Edit.KeyEntry('Z', Ctrl);
    EXPECT_EQ(undone, 1);
    // With a handler set, Ctrl+Z only calls it; the control's own undo does not run and the text
    // stays.
    EXPECT_EQ(Edit.Source(), QStringLiteral("<HTML><HEAD></HEAD><BODY><P>abcd</P></BODY></HTML>"));
}
