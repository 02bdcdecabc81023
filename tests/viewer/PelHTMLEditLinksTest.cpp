// Links, buttons, rules and objects on the HTML control's own model.
#include "MarkedHtml.h"

#include "foundation/Exceptions.h"

namespace {

using namespace marked_html;

class PelHTMLEditLinks : public TMarkedHtmlTest
{
};

std::function<QString(TPelHTMLEdit&)> Anchor()
{
    return [](TPelHTMLEdit& E) {
        E.InsertAnchorElement(QStringLiteral("k"), QStringLiteral("¶[T#4]¶"));
        return QString(E.Modified() ? "geändert" : "");
    };
}

} // namespace

TEST_F(PelHTMLEditLinks, InsertedElements)
{
    Run({
        // From inside bold text to plain text: the bold is split, the link ends at the selection.
        {"<p><b>fe[tt</b> nor]mal</p>", Anchor(), "<P><B>fe[</B><A class=k href=\"¶[T#4]¶\"><B>tt</B> nor]</A>mal</P>",
         "geändert"},
        // From the very start of an italic: the link starts before it, nothing is split.
        {"<p>a <i>[kursiv</i> b]c</p>", Anchor(), "<P>a <A class=k href=\"¶[T#4]¶\"><I>[kursiv</I> b]</A>c</P>", "geändert"},
        {"<p>ab|cd</p>",
         [](TPelHTMLEdit& E) {
             E.InsertHRElement(QStringLiteral("size=2"));
             return QString();
         },
         "<P>ab|</P><HR size=2><P>cd</P>"},
        {"<table><tr><td>ab|cd</td></tr></table>",
         [](TPelHTMLEdit& E) {
             E.InsertHRElement(QString());
             return QString();
         },
         "<TABLE><TBODY><TR><TD>ab|<HR>cd</TD></TR></TBODY></TABLE>"},
        {"<p>vor [Text] nach</p>",
         [](TPelHTMLEdit& E) {
             const PMarkupElement B = E.InsertButtonElement(QStringLiteral("class=btn"), QStringLiteral("Los"));
             return B->contentEditable();
         },
         "<P>vor [&nbsp;<BUTTON class=btn contenteditable=false>]Los</BUTTON> nach</P>", "false"},
        {"<p>a|</p>",
         [](TPelHTMLEdit& E) {
             E.InsertObjectElement(QStringLiteral("id=ob1 classid=x"), QStringLiteral("<PARAM name=a value=1>"),
                                   QStringLiteral("ob1"));
             return QString();
         },
         "<P>a&nbsp;<OBJECT id=ob1 classid=x><PARAM name=a value=1></OBJECT>|</P>"},
    });
}

TEST_F(PelHTMLEditLinks, LinksRemovedAndResolved)
{
    Run({
        {"<p><a href=\"¶[T#4]¶\">eins</a> und <a href=\"x¶[T#4]¶\">zwei|</a> <a href=\"¶[T#5]¶\">drei</a></p>",
         [](TPelHTMLEdit& E) {
             E.DeleteLinks(QStringLiteral("¶[T#4]¶"));
             return QString();
         },
         "<P>eins und zwei| <A href=\"¶[T#5]¶\">drei</A></P>"},
        {"<p><a href=\"vor ¶[TLaden]¶ nach\">a</a><a href=\"¶[Tladen]¶\">b</a><a href=\"¶[T#3]¶\">c</a>"
         "<a href=\"¶[KLaden]¶\">d</a><a href=\"¶[TLadenx]¶\">e|</a></p>",
         [](TPelHTMLEdit& E) {
             E.UpdateUnknownLinks(u'T', QStringLiteral("LADEN"), 12);
             return QString(E.Modified() ? "geändert" : "");
         },
         "<P><A href=\"¶[T#12]¶\">a</A><A href=\"¶[T#12]¶\">b</A><A href=\"¶[T#3]¶\">c</A><A href=\"¶[KLaden]¶\">d</A>"
         "<A href=\"¶[TLadenx]¶\">e|</A></P>",
         "geändert"},
    });
    // A control selection is no place for a link; an object whose id is missing is reported.
    LoadMarked(Edit, QStringLiteral("<p>{<img src=a.png>}</p>"));
    EXPECT_THROW(Edit.InsertAnchorElement(QString(), QStringLiteral("x")), Exception);
    LoadMarked(Edit, QStringLiteral("<p>a|</p>"));
    EXPECT_THROW(Edit.InsertObjectElement(QStringLiteral("id=x1"), QString(), QStringLiteral("anders")), Exception);
}
