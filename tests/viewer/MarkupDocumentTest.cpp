// The control's document model: parse and serialise, pointers through edits, ranges and sheets.
#include "platform/html/MarkupDocument.h"

#include "TestData.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>

#include <gtest/gtest.h>

namespace {

QString Body(TMarkupDocument& Doc)
{
    return Doc.body()->innerHTML();
}

// Parses and writes with a document of its own, so no state of one round can reach the next and
// two results differ only through their input.
QString RoundTrip(const QString& Html)
{
    TMarkupDocument doc;
    doc.Parse(Html);
    return doc.Serialize();
}

} // namespace

TEST(MarkupDocument, SerialiserWritesTheFormsTheControlReads)
{
    struct TCase
    {
        const char* Html;
        const char* Body;
    };
    // The rows fix the normal form: tag names in capitals, attribute names in small letters,
    // quotes where a value needs them, missing end tags and TBODY added. A cell outside a table
    // loses its tag and keeps its text. HTML parsers drop one newline directly after a pre tag, so
    // both must be written, or the text would lose a line with each round.
    const TCase cases[] = {
        {"<p class=FontTempl3>a</p>", "<P class=FontTempl3>a</P>"},
        {"<p CLASS='two words' Id=\"x\">a", "<P class=\"two words\" id=x>a</P>"},
        {"<a href='x.html?a=1&amp;b=\"2\"&gt;'>l</a>", "<A href=\"x.html?a=1&amp;b=&quot;2&quot;&gt;\">l</A>"},
        {"<a href=\"#\xC2\xB6[Ziel\">l</a>", "<A href=\"#\xC2\xB6[Ziel\">l</A>"},
        {"<table><tr><td>x</td></tr></table>", "<TABLE><TBODY><TR><TD>x</TD></TR></TBODY></TABLE>"},
        {"a &lt;b&gt; &amp; &nbsp;c<br>d", "a &lt;b&gt; &amp; &nbsp;c<BR>d"},
        {"<p>x<table><tr><td>t</td></tr></table>y</p>", "<P>x<TABLE><TBODY><TR><TD>t</TD></TR></TBODY></TABLE>y</P>"},
        {"<td nowrap>x", "x"},
        {"<pre>\n\nzwei</pre>", "<PRE>\n\nzwei</PRE>"},
        {"<p>x</p><!-- c --><p>\xC3\xA4</p>", "<P>x</P><!-- c --><P>\xC3\xA4</P>"},
    };
    for (const TCase& c : cases) {
        TMarkupDocument doc;
        doc.Parse(QString::fromUtf8(c.Html));
        EXPECT_EQ(Body(doc), QString::fromUtf8(c.Body)) << c.Html;
    }
}

TEST(MarkupDocument, RoundTripReachesAFixedPointAfterOneRound)
{
    const QString topic = QStringLiteral(
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<html><head><title>T &amp; U</title>"
        "<style type=\"text/css\">p > b { color: red; } /* a < b */</style>"
        "<script>if (a < b && c > d) document.write('</p>');</script></head>\n"
        "<body><!-- Kommentar --><p class=x title='a \"q\" > b'>Text &auml; &copy; &#8364;</p>"
        "<table border=0><tr><td>Zelle</td></tr></table><ul><li>eins<li>zwei</ul>"
        "<p>vor<table><tr><td>t</td></tr></table>nach</p></body></html>\n");
    // The first round may change the source, for example by closing the open li and adding TBODY,
    // so it is not compared with the topic. From then on the text must stay the same, or a topic
    // would change each time it is loaded and saved.
    const QString first = RoundTrip(topic);
    EXPECT_EQ(RoundTrip(first), first);
    EXPECT_TRUE(first.startsWith(QLatin1String("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">")));
    // Script and style text is raw in HTML: entities are not decoded there, so writing
    // "&amp;&amp;" for "&&" would change the program. The match ignores case because the
    // serialiser writes tag names in capitals.
    EXPECT_TRUE(first.contains(QLatin1String("<script>if (a < b && c > d) document.write('</p>');</script>"), Qt::CaseInsensitive));
    EXPECT_TRUE(first.contains(QLatin1String("/* a < b */")));
    EXPECT_TRUE(first.contains(QLatin1String("<!-- Kommentar -->")));
    // The single quotes of the source turn into double ones, so the quotes inside the value have
    // to become entities.
    EXPECT_TRUE(first.contains(QLatin1String("title=\"a &quot;q&quot; &gt; b\"")));
    // Named and numeric entities come back as the characters themselves; &nbsp; is an exception,
    // as the table of the test above shows.
    EXPECT_TRUE(first.contains(QStringLiteral("Text \u00e4 \u00a9 \u20ac")));
    EXPECT_TRUE(first.contains(QLatin1String("<LI>eins</LI><LI>zwei</LI>")));
}

TEST(MarkupDocument, RandomTagSoupReachesAFixedPoint)
{
    const QStringList pieces = {
        QStringLiteral("<p>"), QStringLiteral("</p>"), QStringLiteral("<b>"), QStringLiteral("</b>"), QStringLiteral("<i>"),
        QStringLiteral("</i>"), QStringLiteral("<font color=red>"), QStringLiteral("</font>"), QStringLiteral("<table>"),
        QStringLiteral("</table>"), QStringLiteral("<tr>"), QStringLiteral("<td>"), QStringLiteral("</td>"),
        QStringLiteral("<ul>"), QStringLiteral("<li>"), QStringLiteral("</ul>"), QStringLiteral("<pre>\n"),
        QStringLiteral("</pre>"), QStringLiteral("<br>"), QStringLiteral("<img src='a b.png'>"), QStringLiteral("text "),
        QStringLiteral("&amp;&lt;&nbsp;"), QStringLiteral("<a href=\"x>y\">"), QStringLiteral("</a>"),
        QStringLiteral("<!-- c -->"), QStringLiteral("<div class=a.b>"), QStringLiteral("</div>"), QStringLiteral("<h1>"),
        QStringLiteral("</h1>"), QStringLiteral("<select><option>o"), QStringLiteral("</select>"), QStringLiteral("\n"),
        QStringLiteral("<textarea>\nt</textarea>"), QStringLiteral("<span title=''>"), QStringLiteral("</span>"),
        QStringLiteral("<script>a<b</script>"), QStringLiteral("<form>"), QStringLiteral("</form>"), QStringLiteral("<hr>"),
    };
    // The fixed seed gives the same 400 inputs in each run, so a failure can be repeated.
    QRandomGenerator random(2026);
    for (int round = 0; round < 400; ++round) {
        QString html;
        // bounded(40) yields 0 to 39, so an empty source is among the possible inputs.
        for (int n = random.bounded(40); n > 0; --n)
            html += pieces.at(random.bounded(int(pieces.size())));
        // A tree the parser builds from misnested tags (a heading in a heading) has no HTML
        // text of its own; writing it once more settles it.
        QString text = RoundTrip(html);
        // Counts the rounds until the text settles. If the second output differs from the first
        // and the third equals the second, the loop ends with 2, which passes; a further change
        // gives 3 and fails. The bound of 4 ends the loop for text that never settles.
        int rounds = 1;
        for (QString next = RoundTrip(text); next != text && rounds < 4; next = RoundTrip(text)) {
            text = next;
            ++rounds;
        }
        ASSERT_LE(rounds, 2) << html.toStdString();
    }
}

TEST(MarkupDocument, ShippedTopicsRoundTrip)
{
    const QDir topics(TestDataPath("../../help/topics"));
    const QStringList names = topics.entryList({QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files);
    // Without this a wrong path would give an empty list, and the test would pass having read
    // nothing.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QFile file(topics.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Real topics are held to a stricter rule than the random soup: the first output must
        // already be stable, with no extra round allowed.
        const QString first = RoundTrip(QString::fromUtf8(file.readAll()));
        EXPECT_EQ(RoundTrip(first), first) << name.toStdString();
    }
}

TEST(MarkupDocument, DeepNestingIsParsedUpToALimit)
{
    // Deep, but within the limit: written back whole.
    const int depth = 2000;
    TMarkupDocument doc;
    ASSERT_TRUE(doc.Parse(QStringLiteral("<div>").repeated(depth) + u'x'));
    EXPECT_EQ(doc.getElementsByTagName(QStringLiteral("DIV")).size(), size_t(depth));
    EXPECT_EQ(Body(doc), QStringLiteral("<DIV>").repeated(depth) + u'x' + QStringLiteral("</DIV>").repeated(depth));

    // Beyond it the parser is not asked (its time grows with the square of the depth).
    EXPECT_FALSE(doc.Parse(QStringLiteral("<span>").repeated(TMarkupDocument::MaxNesting + 1)));
    // A refused source also clears the document: the 2000 DIVs parsed before are gone, while
    // body() can still be called.
    EXPECT_EQ(Body(doc), QString());
    // Elements the parser closes itself, void elements, comments and scripts do not count.
    const QString flat = QStringLiteral("<p>a<li>b<br><!-- <div> --><script>'<div>'</script>").repeated(6000);
    // The source repeats an open p and an open li 6000 times. Counting each as a level would give
    // 12000 and refuse a harmless flat page.
    EXPECT_LT(TMarkupDocument::EstimatedNesting(flat), 2);
}

TEST(MarkupDocument, ElementsPointersAndText)
{
    TMarkupDocument doc;
    doc.Parse(QStringLiteral("<p id=a>eins <b>zwei</b></p><p>drei<br>vier</p>"));
    const auto paras = doc.getElementsByTagName(QStringLiteral("P"));
    ASSERT_EQ(paras.size(), 2u);
    EXPECT_EQ(paras[0]->parentElement(), doc.body());
    // The end of the first paragraph and the BR both count as "\r\n"; the last paragraph adds
    // none.
    EXPECT_EQ(doc.body()->innerText(), QStringLiteral("eins zwei\r\ndrei\r\nvier"));
    // Only elements are children here: the B counts, the text "eins " before it does not.
    EXPECT_EQ(paras[0]->children().size(), 1u);
    EXPECT_EQ(doc.getElementById(QStringLiteral("a")), paras[0]);

    TMarkupPointer p(&doc);
    p.MoveAdjacentToElement(paras[0], ELEM_ADJ_AfterBegin);
    TMarkupContextType context;
    PMarkupElement element;
    QString text;
    // True moves the pointer over what it reports. The first step passes the text, the second
    // enters the B, so the scope afterwards is the B itself.
    ASSERT_TRUE(p.Right(true, &context, &element, &text));
    EXPECT_EQ(context, CONTEXT_TYPE_Text);
    EXPECT_EQ(text, QStringLiteral("eins "));
    ASSERT_TRUE(p.Right(true, &context, &element));
    EXPECT_EQ(context, CONTEXT_TYPE_EnterScope);
    EXPECT_EQ(element->tagName(), QStringLiteral("B"));
    EXPECT_EQ(p.CurrentScope(), element);

    // An element inserted across others; its identity and the pointers stay.
    TMarkupPointer s(&doc), e(&doc);
    // The FONT starts inside the B of the first paragraph and ends after "drei" in the second, so
    // it crosses the ends of both B and P. The serialiser writes the tags in that overlapping
    // order and does not split the FONT.
    s.MoveAdjacentToElement(element, ELEM_ADJ_AfterBegin);
    e.MoveAdjacentToElement(paras[1], ELEM_ADJ_AfterBegin);
    e.MoveUnit(MOVEUNIT_NEXTWORDEND);
    const PMarkupElement font = doc.CreateElement(TAGID_FONT, QStringLiteral("style=\"color: red\""));
    ASSERT_TRUE(doc.InsertElement(font, s, e));
    EXPECT_EQ(Body(doc), QStringLiteral("<P id=a>eins <B><FONT style=\"color: red\">zwei</B></P><P>drei</FONT><BR>vier</P>"));
    EXPECT_TRUE(font->InDocument());
    // An element that overlaps others has the scope of its start as parent, here the B, although
    // it ends in another paragraph.
    EXPECT_EQ(font->parentElement(), element);
    // Removing an element takes away its tags and keeps its content, so the body is back to what
    // it was before the insertion.
    ASSERT_TRUE(doc.RemoveElement(font));
    EXPECT_FALSE(font->InDocument());
    EXPECT_EQ(Body(doc), QStringLiteral("<P id=a>eins <B>zwei</B></P><P>drei<BR>vier</P>"));

    // A new source leaves the elements of the old one outside any document.
    doc.Parse(QStringLiteral("<p>neu</p>"));
    // A held element outlives its tree: its attributes can still be read, but it reports no
    // document. Check InDocument() before using a kept element for an edit.
    EXPECT_FALSE(paras[0]->InDocument());
    EXPECT_EQ(paras[0]->Document(), nullptr);
    EXPECT_EQ(paras[0]->id(), QStringLiteral("a"));
    TMarkupPointer at(&doc);
    at.MoveAdjacentToElement(doc.body(), ELEM_ADJ_AfterBegin);
    // The FONT was created before the new Parse, so it cannot enter the new tree: the call returns
    // false and the body stays untouched.
    EXPECT_FALSE(doc.InsertElement(font, at, at));
    EXPECT_EQ(Body(doc), QStringLiteral("<P>neu</P>"));
}

TEST(MarkupDocument, GravityAndRandomEditsKeepPointersInOrder)
{
    TMarkupDocument doc;
    doc.Parse(QStringLiteral("<p>ab</p>"));
    const PMarkupElement para = doc.getElementsByTagName(QStringLiteral("P")).front();
    TMarkupPointer left(&doc), right(&doc);
    left.MoveAdjacentToElement(para, ELEM_ADJ_AfterBegin);
    right.MoveAdjacentToElement(para, ELEM_ADJ_AfterBegin);
    right.SetGravity(POINTER_GRAVITY_Right);
    // Both pointers stand before "a". The text goes in between them: the one with left gravity,
    // the default, stays before "xy", the other ends up after it.
    doc.InsertText(QStringLiteral("xy"), left);
    EXPECT_EQ(left.CharRight(), QChar(u'x'));
    EXPECT_EQ(right.CharRight(), QChar(u'a'));

    QRandomGenerator random(116);
    doc.Parse(QStringLiteral("<p>eins zwei drei</p><p>vier <i>fuenf</i> sechs</p><div>sieben</div>"));
    std::vector<std::unique_ptr<TMarkupPointer>> pointers;
    for (int i = 0; i < 12; ++i) {
        auto pointer = std::make_unique<TMarkupPointer>(&doc);
        pointer->MoveAdjacentToElement(doc.body(), ELEM_ADJ_AfterBegin);
        for (int k = random.bounded(30); k > 0; --k)
            pointer->MoveUnit(MOVEUNIT_NEXTCHAR);
        pointer->SetGravity(random.bounded(2) ? POINTER_GRAVITY_Right : POINTER_GRAVITY_Left);
        pointers.push_back(std::move(pointer));
    }
    // At one place, left gravity comes first: an insertion there parts them that way.
    std::sort(pointers.begin(), pointers.end(), [](const auto& a, const auto& b) {
        // Were a right-gravity pointer sorted before a left-gravity one at the same place, the
        // first insertion there would swap them and the order check below would fail without any
        // fault in the document.
        return a->IsLeftOf(*b)
               || (a->IsEqualTo(*b) && a->Gravity() == POINTER_GRAVITY_Left && b->Gravity() == POINTER_GRAVITY_Right);
    });
    for (int round = 0; round < 200; ++round) {
        TMarkupPointer a(&doc), b(&doc);
        // The edits work on copies, so the twelve pointers move only through changes to the
        // document, which is what the test observes.
        a.MoveToPointer(*pointers[size_t(random.bounded(12))]);
        b.MoveToPointer(*pointers[size_t(random.bounded(12))]);
        // Puts the two places in document order, since the start handed to InsertElement must not
        // lie right of the end.
        if (b.IsLeftOf(a)) {
            TMarkupPointer t(&doc);
            t.MoveToPointer(a);
            a.MoveToPointer(b);
            b.MoveToPointer(t);
        }
        switch (random.bounded(4)) {
        // The inserted letter must not occur in the starting text, because the last check strips
        // each "t" to get that text back.
        case 0: doc.InsertText(QStringLiteral("t"), a); break;
        case 1: doc.InsertElement(doc.CreateElement(TAGID_FONT), a, b); break;
        case 2: {
            const auto fonts = doc.getElementsByTagName(QStringLiteral("FONT"));
            if (!fonts.empty())
                doc.RemoveElement(fonts[size_t(random.bounded(int(fonts.size())))]);
            break;
        }
        // Moves the copy and leaves the document alone, so such a round checks that nothing shifts
        // without an edit.
        default: a.MoveUnit(MOVEUNIT_NEXTCHAR); break;
        }
        // Comparing neighbours is enough: if each lies at or before the next, the whole row is in
        // order.
        for (size_t i = 1; i < pointers.size(); ++i)
            ASSERT_TRUE(pointers[i - 1]->IsLeftOfOrEqualTo(*pointers[i])) << round;
    }
    // FONT elements add no text, so once the inserted letters are gone, the original words and
    // paragraph ends must remain, however the elements overlap.
    EXPECT_EQ(doc.body()->innerText().remove(u't'), QStringLiteral("eins zwei drei\r\nvier fuenf sechs\r\nsieben"));
}

TEST(MarkupDocument, RangesFindPasteAndCountCharacters)
{
    TMarkupDocument doc;
    doc.Parse(QStringLiteral("<p>Haus und <b>Hausb</b>oot</p><p>HAUS</p>"));
    struct TFind
    {
        const char* Text;
        int Count;
        int Flags;
        // An empty string stands for a search that must fail, as in the last row, where no "haus"
        // in small letters exists.
        const char* Html; // the body with the hit in brackets
    };
    const TFind finds[] = {
        {"haus", 1, 0, "<P>[Haus] und <B>Hausb</B>oot</P><P>HAUS</P>"},
        {"haus", -1, 0, "<P>Haus und <B>Hausb</B>oot</P><P>[HAUS]</P>"},
        {"HAUS", 1, FINDTEXT_MATCHCASE, "<P>Haus und <B>Hausb</B>oot</P><P>[HAUS]</P>"},
        {"hausboot", 1, FINDTEXT_WHOLEWORD, "<P>Haus und <B>[Hausb</B>oot]</P><P>HAUS</P>"},
        {"haus", 1, FINDTEXT_WHOLEWORD | FINDTEXT_MATCHCASE, ""},
    };
    for (const TFind& f : finds) {
        doc.Parse(QStringLiteral("<p>Haus und <b>Hausb</b>oot</p><p>HAUS</p>"));
        TMarkupRange range(&doc);
        // The sign of Count gives the direction, so the search has to begin at the matching end of
        // the document: 1 finds the first "Haus", -1 starts at the end and finds "HAUS".
        range.collapse(f.Count >= 0);
        const bool found = range.findText(QLatin1String(f.Text), f.Count, f.Flags);
        EXPECT_EQ(found, *f.Html != 0) << f.Text;
        if (!found)
            continue;
        // A copy takes the right gravity, so the range's own end keeps its setting.
        TMarkupPointer end(&doc);
        end.MoveToPointer(range.End());
        end.SetGravity(POINTER_GRAVITY_Right);
        doc.InsertText(QStringLiteral("]"), end);
        doc.InsertText(QStringLiteral("["), range.Start());
        EXPECT_EQ(Body(doc), QLatin1String(f.Html)) << f.Text;
    }

    // Selection offsets count the body's text, paragraph ends as "\r\n".
    doc.Parse(QStringLiteral("<p>ab</p><p>c<b>de</b></p>"));
    // The text is "ab\r\ncde": a and b are 0 and 1, the paragraph end takes 2 and 3, so offset 4
    // is the "c". The three characters run on into the B.
    doc.SetSelection(4, 3);
    EXPECT_EQ(doc.SelStart(), 4);
    EXPECT_EQ(doc.SelLength(), 3);
    EXPECT_EQ(doc.selection().createRange()->text(), QStringLiteral("cde"));

    // Pasted HTML is parsed in the context of the range's parent.
    doc.Parse(QStringLiteral("<ul><li>a</li></ul><table><tr><td>x</td></tr></table>"));
    TMarkupRange range(&doc);
    // The start now lies in the UL, behind its first item; collapse(true) then brings the end to
    // it, so the paste replaces nothing.
    range.Start().MoveAdjacentToElement(doc.getElementsByTagName(QStringLiteral("LI")).front(), ELEM_ADJ_AfterEnd);
    range.collapse(true);
    range.pasteHTML(QStringLiteral("<li>b"));
    range.Start().MoveAdjacentToElement(doc.getElementsByTagName(QStringLiteral("TR")).front(), ELEM_ADJ_BeforeEnd);
    range.collapse(true);
    // The TR as context keeps the cell. Parsed as plain body content, a td tag would be dropped
    // and "y" left as bare text.
    range.pasteHTML(QStringLiteral("<td>y</td>"));
    EXPECT_EQ(Body(doc), QStringLiteral("<UL><LI>a</LI><LI>b</LI></UL><TABLE><TBODY><TR><TD>x</TD><TD>y</TD></TR></TBODY></TABLE>"));

    // Content moves with its pointers; words cross inline tags and end at blocks.
    doc.Parse(QStringLiteral("<p>eins <i>zw</i>ei</p><p>drei</p>"));
    TMarkupPointer s(&doc), e(&doc), target(&doc);
    s.MoveAdjacentToElement(doc.getElementsByTagName(QStringLiteral("P")).front(), ELEM_ADJ_AfterBegin);
    s.MoveUnit(MOVEUNIT_NEXTWORDBEGIN);
    e.MoveToPointer(s);
    EXPECT_TRUE(e.MoveUnit(MOVEUNIT_NEXTWORDEND));
    // The word is the last in its paragraph, so there is no further word end to reach: the move
    // fails and e stays put, as the text "zwei" below confirms.
    EXPECT_FALSE(e.MoveUnit(MOVEUNIT_NEXTWORDEND));
    target.MoveAdjacentToElement(doc.getElementsByTagName(QStringLiteral("P")).back(), ELEM_ADJ_BeforeEnd);
    TMarkupRange word(&doc);
    word.MoveToPointers(s, e);
    EXPECT_EQ(word.text(), QStringLiteral("zwei"));
    ASSERT_TRUE(doc.Move(s, e, target));
    EXPECT_EQ(Body(doc), QStringLiteral("<P>eins </P><P>drei<I>zw</I>ei</P>"));
}
