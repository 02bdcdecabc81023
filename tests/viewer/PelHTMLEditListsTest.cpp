// List commands and indentation on the HTML control's own model.
#include "MarkedHtml.h"

#include "viewer/htmledit/HtmlListStuff.h"
#include "viewer/htmledit/PelHTMLEditStuff.h"

namespace {

using namespace marked_html;

class PelHTMLEditLists : public TMarkedHtmlTest
{
};

// Loads the selected paragraphs, as the edit window does before a list command.
std::function<QString(TPelHTMLEdit&)> Toggle(const THtmlListTempl* const* Templ)
{
    return [Templ](TPelHTMLEdit& E) {
        SelectedParas->LoadSelectedParas(E.MarkupServices());
        E.ToggleList(*Templ);
        return QString();
    };
}

std::function<QString(TPelHTMLEdit&)> Current()
{
    return [](TPelHTMLEdit& E) {
        SelectedParas->LoadSelectedParas(E.MarkupServices());
        QString Start;
        const THtmlListTempl* T = E.GetCurrentListTempl(Start);
        return (T ? T->CssName() : QStringLiteral("-")) + u'/' + Start;
    };
}

std::function<QString(TPelHTMLEdit&)> Indent(float Delta, bool Increase, int Times = 1)
{
    return [=](TPelHTMLEdit& E) {
        SelectedParas->LoadSelectedParas(E.MarkupServices());
        for (int I = 0; I < Times; ++I)
            Increase ? E.IndentationIncrease(Delta) : E.IndentationDecrease(Delta);
        return QString();
    };
}

THtmlListTempl* const None = nullptr;

} // namespace

TEST_F(PelHTMLEditLists, ToggleListJoinsListsOfOneTemplate)
{
    Run({
        // After a list of its template: the paragraph joins it.
        {"<ol class=decimal><li><p>eins</p></li></ol><p>zw|ei</p>", Toggle(&DefaultNumberedList),
         "<OL class=decimal><LI><P>eins</P></LI><LI><P>zw|ei</P></LI></OL>"},
        // Three paragraphs give one list.
        {"<p>[a</p><p>b</p><p>c]</p>", Toggle(&DefaultNumberedList),
         "<OL class=decimal start=1><LI><P>[a</P></LI><LI><P>b</P></LI><LI><P>c]</P></LI></OL>"},
        // Bullet templates make OL elements too and join the same way.
        {"<ol class=disc><li><p>x</p></li></ol><p>[y</p><p>z]</p>", Toggle(&DefaultBulletList),
         "<OL class=disc><LI><P>x</P></LI><LI><P>[y</P></LI><LI><P>z]</P></LI></OL>"},
        // A UL of imported HTML is neither changed nor joined.
        {"<ul><li><p>u|l</p></li></ul><p>p</p>", Toggle(&DefaultNumberedList), "<UL><LI><P>u|l</P></LI></UL><P>p</P>"},
        // No template on the middle item splits the list around it.
        {"<ol class=decimal><li><p>a</p></li><li><p>b|</p></li><li><p>c</p></li></ol>", Toggle(&None),
         "<OL class=decimal><LI><P>a</P></LI></OL><P>b|</P><OL class=decimal><LI><P>c</P></LI></OL>"},
    });
}

TEST_F(PelHTMLEditLists, CurrentTemplateAndStart)
{
    Run({
        {"<ol class=decimal start=1><li><p>[a</p></li></ol><ol class=decimal start=5><li><p>b]</p></li></ol>", Current(),
         "<OL class=decimal start=1><LI><P>[a</P></LI></OL><OL class=decimal start=5><LI><P>b]</P></LI></OL>", "decimal/"},
        {"<ol class=decimal start=3><li><p>[a</p></li></ol><ol class=decimal start=3><li><p>b]</p></li></ol>", Current(),
         "<OL class=decimal start=3><LI><P>[a</P></LI></OL><OL class=decimal start=3><LI><P>b]</P></LI></OL>", "decimal/3"},
        {"<ol class=unbekannt><li><p>a|</p></li></ol>", Current(), "<OL class=unbekannt><LI><P>a|</P></LI></OL>", "decimal/1"},
        {"<ul><li><p>a|</p></li></ul>", Current(), "<UL><LI><P>a|</P></LI></UL>", "disc/"},
        {"<ol class=square><li><p>[a</p></li></ol><ol class=decimal><li><p>b]</p></li></ol>", Current(),
         "<OL class=square><LI><P>[a</P></LI></OL><OL class=decimal><LI><P>b]</P></LI></OL>", "-/1"},
        {"<p>a|</p>", Current(), "<P>a|</P>", "-/"},
    });
}

TEST_F(PelHTMLEditLists, IndentationInSteps)
{
    Run({
        {"<p>a|</p>", Indent(20, true), "<P style=\"margin-left: 20.00px\">a|</P>"},
        {"<p>a|</p>", Indent(20, true, 30), "<P style=\"margin-left: 500.00px\">a|</P>"},
        {"<p style=\"margin-left: 1.00px\">a|</p>", Indent(20, false), "<P>a|</P>"},
        {"<p style=\"margin-left: 10.00px\">a|</p>", Indent(20, false), "<P style=\"margin-left: 1.00px\">a|</P>"},
        // Two paragraphs in one list raise its padding once.
        {"<ol><li><p>[a</p></li><li><p>b]</p></li></ol>", Indent(20, true),
         "<OL style=\"padding-left: 1.00ex\"><LI><P>[a</P></LI><LI><P>b]</P></LI></OL>"},
    });
}
