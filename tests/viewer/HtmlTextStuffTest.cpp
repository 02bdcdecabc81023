/*
 * Checks the text helpers that work on HTML as plain strings: finding an element, removing
 * elements or tags, taking the inner part and decoding entities. FindTagInText reports through its
 * arguments and moves the position forward, so repeated calls walk through a text. The entity
 * tests go over the known names one by one, and also over the forms that must stay as they are.
 */
#include "viewer/htmledit/HtmlTextStuff.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Start counts from 1, as the positions of FindTagInText do. Element and Start are compared only
// where Found is true.
struct TFindCase
{
    const char* Text;
    const char* Tag;
    const char* Contained;
    bool OpeningOnly;
    bool Found;
    const char* Element;
    int32_t Start;
};

TEST(HtmlTextStuff, FindTagInText)
{
    // The starts can be counted: "<pre>a</pre>" has 12 characters, so the P begins at 13. In the
    // case with two DIVs the first one takes 17 characters and has "id=A", which is not "id=a", so
    // the second is found at 18.
    const TFindCase cases[] = {
        // P is not the start of PRE.
        {"<pre>a</pre><p>b</p>", "P", "", false, true, "<p>b</p>", 13},
        // The outer DIV up to its own end tag.
        {"x<div id=a><div>in</div>out</div>y", "div", "", false, true, "<div id=a><div>in</div>out</div>", 2},
        {"<OL>1</OL>", "ol", "", true, true, "<OL>", 1},
        {"text <P", "p", "", false, false, "", 0},
        {"<p class=x", "p", "", true, false, "", 0},
        // Only elements whose opening tag holds the text count (with case).
        {"<div id=A>1</div><div id=a>2</div>", "div", "id=a", false, true, "<div id=a>2</div>", 18},
        {"<p\nclass=q>z</p>", "p", "", false, true, "<p\nclass=q>z</p>", 1},
        // An end tag missing: nothing.
        {"<div>open", "div", "", false, false, "", 0},
    };
    for (const TFindCase& c : cases) {
        // The outputs start at values no hit can give, so an argument left unset is noticed.
        int32_t pos = 1, len = -1, start = -1;
        QString element;
        const bool found = FindTagInText(QString::fromLatin1(c.Text), QString::fromLatin1(c.Tag),
                                         QString::fromLatin1(c.Contained), c.OpeningOnly, pos, len, start, element);
        EXPECT_EQ(found, c.Found) << c.Text;
        if (found) {
            EXPECT_EQ(element, QString::fromLatin1(c.Element)) << c.Text;
            EXPECT_EQ(start, c.Start) << c.Text;
            EXPECT_EQ(len, element.size()) << c.Text;
            // After a hit the position is the first character behind the element. In the first
            // case that is 13 + 8 = 21.
            EXPECT_EQ(pos, start + len) << c.Text;
        }
    }
}

TEST(HtmlTextStuff, FindTagInTextGoesOnFromThePosition)
{
    // Each element has 8 characters, so the position goes from 1 to 9 and then to 17, one past the
    // end, where the third call finds nothing.
    const QString text = QStringLiteral("<b>1</b><b>2</b>");
    int32_t pos = 1, len = 0, start = 0;
    QString element;
    ASSERT_TRUE(FindTagInText(text, QStringLiteral("b"), QString(), false, pos, len, start, element));
    ASSERT_TRUE(FindTagInText(text, QStringLiteral("b"), QString(), false, pos, len, start, element));
    EXPECT_EQ(element, QStringLiteral("<b>2</b>"));
    EXPECT_FALSE(FindTagInText(text, QStringLiteral("b"), QString(), false, pos, len, start, element));
}

TEST(HtmlTextStuff, RemovingAndCutting)
{
    // The outer script goes up to its own end tag, with the inner one inside it. Were the first
    // end tag taken instead, a stray "</script>" would stay behind.
    QString t = QStringLiteral("a<script x>1<script>2</script></script>b<SCRIPT>3</SCRIPT>c");
    RemoveElements(t, QStringLiteral("script"), false);
    EXPECT_EQ(t, QStringLiteral("abc"));

    t = QStringLiteral("<p a>1</p><p>2</p>");
    // With true only the opening tags go. The contents and the end tags stay.
    RemoveElements(t, QStringLiteral("p"), true);
    EXPECT_EQ(t, QStringLiteral("1</p>2</p>"));

    t = QStringLiteral("<div id=\"divE1\">x</div><div id=\"k\">y</div><div id=\"divE2\"><div>z</div></div>");
    // The text is compared with the start of the id, so "divE" removes divE1 and divE2, the latter
    // with its inner DIV, and "k" stays.
    RemoveDivElements(t, QStringLiteral("divE"));
    EXPECT_EQ(t, QStringLiteral("<div id=\"k\">y</div>"));

    // The tag goes with its attributes, and so does its end tag, but what stands between them is
    // kept.
    EXPECT_EQ(RemoveTagPair(QStringLiteral("<html><BODY class=a onload=x()>in<b>t</b></body></html>"),
                            QStringLiteral("body"), 1),
              QStringLiteral("<html>in<b>t</b></html>"));
    EXPECT_EQ(RemoveTagPair(QStringLiteral("no tags"), QStringLiteral("body"), 1), QStringLiteral("no tags"));

    EXPECT_EQ(GetInnerHtml(QStringLiteral("<p class=\"a\" id=b>Text <i>x</i></p>")), QStringLiteral("Text <i>x</i>"));
    EXPECT_EQ(GetInnerHtml(QStringLiteral("no tag at all")), QString());
    // An opening tag without an end tag has no inner part, so the result is empty.
    EXPECT_EQ(GetInnerHtml(QStringLiteral("<p>")), QString());
}

TEST(HtmlTextStuff, DecodeEntities)
{
    // Numbers are decoded in the cases 65, 32 and 255, while 8364 and 31 stay as text. Names are
    // matched with case, so "&AUML;" is left alone. An ampersand that starts no known entity stays
    // as it is, and nothing of the text is lost.
    const std::pair<const char*, QString> cases[] = {
        {"a &amp; b &lt; c", QStringLiteral("a & b < c")},
        {"x&nbsp;y", QStringLiteral("x y")},
        {"&#65;&#32;&#255;", QStringLiteral("A ") + QChar(255)},
        {"&#8364; &#31; &#abc;", QStringLiteral("&#8364; &#31; &#abc;")},
        {"&euro; &times;", QStringLiteral("&euro; &times;")},
        {"&Auml; &AUML;", QString(QChar(196)) + QStringLiteral(" &AUML;")},
        {"R&D ohne Ende", QStringLiteral("R&D ohne Ende")},
        {"&;", QStringLiteral("&;")},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DecodeEntities(QString::fromLatin1(text)), expected) << text;
}

TEST(HtmlTextStuff, AllSeventyEntitiesGiveTheirLatin1Codes)
{
    // The position in this table gives the code: the first name is 192, the last 255. The two null
    // entries hold the places of 215 and 247, which have no name here.
    const char* names[] = {
        "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute",
        "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute",
        "Ocirc",  "Otilde", "Ouml",   nullptr,  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute",
        "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
        "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",    "ntilde",
        "ograve", "oacute", "ocirc",  "otilde", "ouml",   nullptr,  "oslash", "ugrave", "uacute", "ucirc",
        "uuml",   "yacute", "thorn",  "yuml"};
    // These eight lie outside the run below. The code for nbsp is 32, an ordinary blank, and not
    // 160.
    std::vector<std::pair<QString, int32_t>> expected = {{"nbsp", 32}, {"amp", 38},   {"lt", 60},  {"gt", 62},
                                                         {"apos", 39}, {"quot", 34},  {"copy", 169}, {"reg", 174}};
    int32_t code = 192;
    for (const char* name : names) {
        if (name)
            expected.emplace_back(QString::fromLatin1(name), code);
        // Counted for the null entries as well, otherwise each name after a gap would be one too
        // low.
        ++code;
    }
    // 8 names here plus 64 places less 2 gaps make 70.
    ASSERT_EQ(expected.size(), 70u);
    EXPECT_EQ(HtmlEntities().size(), 70u);
    for (const auto& [name, c] : expected) {
        // DecodeEntity takes the bare name, DecodeEntities the written form with "&" and ";".
        EXPECT_EQ(DecodeEntity(name), QString(QChar(char16_t(c)))) << qPrintable(name);
        EXPECT_EQ(DecodeEntities(u'&' + name + u';'), QString(QChar(char16_t(c)))) << qPrintable(name);
    }
}

} // namespace
