// Find and replace with its highlight, and the walk through the body's words, on the HTML
// control's own model.
#include "MarkedHtml.h"

#include <QtCore/QPoint>

namespace {

using namespace marked_html;

// Places every pointer at its token index, on a line of height 12.
class TFakeLayout : public TMarkupLayout
{
public:
    // No point hits an element, so nothing in these tests can depend on what lies under the mouse.
    PMarkupElement ElementAtPoint(int, int) override { return nullptr; }
    bool PointerPos(const TMarkupPointer& Pointer, int& X, int& Y, int& LineHeight) override
    {
        // The index stands in for the x coordinate, so a position above 0 after a search shows
        // that it was taken from a pointer inside the text and not left at its default.
        X = Pointer.Index();
        Y = 100;
        LineHeight = 12;
        return true;
    }
    void ScrollIntoView(const TMarkupPointer&) override { ++Scrolled; }
    QString ComputedStyle(const PMarkupElement&, const QString&) override { return QString(); }
    int Scrolled = 0;
};

class PelHTMLEditFind : public TMarkedHtmlTest
{
protected:
    // Declared here, so it is destroyed before the members of the base class.
    TFakeLayout Layout;
    // The bounds of the current match. First fills them, Next continues from them, and
    // ReplaceHighlight gets them back; a search without a match leaves S null.
    PMarkupPointer S, E;
    QPoint Pos;
    int LineHeight = 0;

    void SetUp() override { Edit.SetLayout(&Layout); }
    // Edit holds a bare pointer to Layout, so it has to let go of it before the fixture is taken
    // down.
    void TearDown() override { Edit.SetLayout(nullptr); }

    bool First(const char* Text, bool Whole = false, bool Case = false, bool Reverse = false, bool RangeOnly = false,
               bool FromCaret = true)
    {
        // An earlier highlight goes before the new search starts. The search for "Baum" below
        // expects plain text after a match was marked.
        Edit.RemoveReplaceHighlight();
        return Edit.FindForReplace(QString::fromUtf8(Text), Whole, Case, Reverse, RangeOnly, FromCaret, Pos, LineHeight, S, E);
    }
    // Goes on from S and E, so it needs a successful First or Next before it. It ignores case and
    // accepts parts of words, whatever options First was given.
    bool Next(const char* Text, bool Reverse = false, bool RangeOnly = false)
    {
        return Edit.FindNextReplace(QString::fromUtf8(Text), false, false, Reverse, RangeOnly, Pos, LineHeight, S, E);
    }
    // The body with the highlighted text in braces.
    QString Marked()
    {
        TMarkupDocument* Doc = Edit.MarkupServices();
        // The highlight is not part of the document, so it is written out as a SPAN only here. The
        // start tag must match to the letter, and each closing SPAN becomes a brace, so the test
        // documents must have no SPAN of their own.
        return Doc->InnerHtmlWithSegments(Doc->body())
            .replace(QStringLiteral("<SPAN style=\"background-color: red; color: white;\">"), QStringLiteral("{"))
            .replace(QStringLiteral("</SPAN>"), QStringLiteral("}"));
    }
};

} // namespace

TEST_F(PelHTMLEditFind, ForwardBackwardAndWithin)
{
    LoadMarked(Edit, QStringLiteral("<p>Haus eins, Haus| zwei, Haus drei, Haus vier</p>"));
    // The caret stands behind the second "Haus", so the forward search finds the third, and the
    // lower-case text matches because Case is false.
    ASSERT_TRUE(First("haus"));
    EXPECT_EQ(Marked(), QStringLiteral("<P>Haus eins, Haus zwei, {Haus} drei, Haus vier</P>"));
    EXPECT_EQ(LineHeight, 12);
    EXPECT_GT(Pos.x(), 0);
    EXPECT_GT(Layout.Scrolled, 0);
    ASSERT_TRUE(Next("haus"));
    EXPECT_EQ(Marked(), QStringLiteral("<P>Haus eins, Haus zwei, Haus drei, {Haus} vier</P>"));
    // The search does not wrap round: the two words before the caret were never visited, yet it
    // ends after the fourth.
    EXPECT_FALSE(Next("haus"));

    LoadMarked(Edit, QStringLiteral("<p>Haus eins, Haus| zwei, Haus drei</p>"));
    // Backwards, a word that ends exactly at the caret still counts.
    ASSERT_TRUE(First("Haus", false, false, true));
    EXPECT_EQ(Marked(), QStringLiteral("<P>Haus eins, {Haus} zwei, Haus drei</P>"));
    ASSERT_TRUE(Next("Haus", true));
    EXPECT_EQ(Marked(), QStringLiteral("<P>{Haus} eins, Haus zwei, Haus drei</P>"));

    // Only within the selected paragraph.
    LoadMarked(Edit, QStringLiteral("<p>[Haus eins]</p><p>Haus zwei</p>"));
    ASSERT_TRUE(First("Haus", false, false, false, true));
    EXPECT_FALSE(Next("Haus", false, true));

    // Whole words and case.
    LoadMarked(Edit, QStringLiteral("<p>|Hausmeister haus Haus</p>"));
    // "Hausmeister" fails as a whole word and "haus" by its case, which leaves the third word.
    ASSERT_TRUE(First("Haus", true, true));
    EXPECT_EQ(Marked(), QStringLiteral("<P>Hausmeister haus {Haus}</P>"));
    EXPECT_FALSE(First("Baum"));
    EXPECT_EQ(S, nullptr);
    EXPECT_EQ(Marked(), QStringLiteral("<P>Hausmeister haus Haus</P>"));
}

TEST_F(PelHTMLEditFind, ReplaceAndTheHighlightNeverInTheSource)
{
    LoadMarked(Edit, QStringLiteral("<p>|ab ab ab</p>"));
    ASSERT_TRUE(First("ab"));
    Edit.ReplaceHighlight(QStringLiteral("xabx"), false, S, E);
    EXPECT_TRUE(Edit.Modified());
    // The replacement contains the search text itself. The search has to go on behind "xabx", or
    // it would find the "ab" just put in.
    ASSERT_TRUE(Next("ab"));
    EXPECT_EQ(Marked(), QStringLiteral("<P>xabx {ab} ab</P>"));
    EXPECT_FALSE(Edit.Source().contains(QStringLiteral("red")));
    // The match made the selection.
    Edit.MakeVisible(Edit.MarkupServices()->Segments().front());
    EXPECT_EQ(Edit.MarkupServices()->selection().createRange()->text(), QStringLiteral("ab"));
    Edit.RemoveReplaceHighlight();
    EXPECT_EQ(Marked(), QStringLiteral("<P>xabx ab ab</P>"));
    // With the highlight gone there is nothing to replace, so the text stays although S and E are
    // still passed.
    Edit.ReplaceHighlight(QStringLiteral("nichts"), false, S, E);
    EXPECT_EQ(WithMarks(Edit), QStringLiteral("<P>xabx [ab] ab</P>"));
}

TEST_F(PelHTMLEditFind, KeywordWalk)
{
    // A start that is refused gives "-", which keeps it apart from a walk that starts and finds no
    // word, as with the single non-breaking space.
    const auto Walk = [&](const char* Html) {
        LoadMarked(Edit, QString::fromUtf8(Html));
        QStringList Words;
        if (!Edit.KeywordSearchStart())
            return QStringList{QStringLiteral("-")};
        TMarkupPointer MS(Edit.MarkupServices()), ME(Edit.MarkupServices());
        QString Word;
        while (Edit.KeywordSearchNext(Word, MS, ME))
            Words << Word;
        Edit.KeywordSearchEnd();
        return Words;
    };
    EXPECT_EQ(Walk("<p> </p><p><br></p>"), QStringList{QStringLiteral("-")});
    EXPECT_EQ(Walk("<p>&nbsp;</p>"), QStringList{});
    EXPECT_EQ(Walk("<p>Das <b>ist</b> ein</p><p>Test.</p>"),
              (QStringList{QStringLiteral("Das"), QStringLiteral("ist"), QStringLiteral("ein"), QStringLiteral("Test")}));

    // Peek ahead over a phrase, then skip it.
    LoadMarked(Edit, QStringLiteral("<p>rote Karte gelb</p>"));
    ASSERT_TRUE(Edit.KeywordSearchStart());
    TMarkupDocument* Doc = Edit.MarkupServices();
    TMarkupPointer MS(Doc), ME(Doc), PS(Doc), PE(Doc);
    QString Word;
    ASSERT_TRUE(Edit.KeywordSearchNext(Word, MS, ME));
    EXPECT_EQ(Word, QStringLiteral("rote"));
    // The peek works on its own pair of pointers, set to the end of "rote", so MS and ME keep the
    // current word.
    PS.MoveToPointer(ME);
    PE.MoveToPointer(ME);
    ASSERT_TRUE(Edit.KeywordSearchPeek(Word, PS, PE));
    EXPECT_EQ(Word, QStringLiteral("Karte"));
    // Takes the walk past "Karte", so the next word is "gelb".
    Edit.KeywordSearchSkip(PS, PE);
    ASSERT_TRUE(Edit.KeywordSearchNext(Word, MS, ME));
    EXPECT_EQ(Word, QStringLiteral("gelb"));
    // A new document during the walk ends it.
    LoadMarked(Edit, QStringLiteral("<p>neu und mehr</p>"));
    EXPECT_FALSE(Edit.KeywordSearchNext(Word, MS, ME));
    Edit.KeywordSearchEnd();
}
