// Links, buttons, rules and objects of a topic; links removed or resolved by their target.
#include "viewer/htmledit/PelHTMLEdit.h"

#include "foundation/Exceptions.h"
#include "platform/html/MarkupDocument.h"

namespace {

void RefuseControlSelection(TMarkupDocument& Doc)
{
    if (Doc.selection().type() == u"Control")
        throw Exception(QStringLiteral("Die Auswahl ist kein Text."));
}

// Where a link may start (End false) or end (End true) beside an inline element, so that it does
// not cut across it: outside the element when the place is at its edge, else at a split of it.
void LinkEdge(TPelHTMLEdit& Edit, TMarkupDocument& Doc, TMarkupPointer& At, bool End)
{
    const PMarkupElement Element = At.CurrentScope();
    if (!Element || Element->tagName() == u"P")
        return;
    TMarkupPointer Edge(&Doc);
    Edge.MoveAdjacentToElement(Element, End ? ELEM_ADJ_BeforeEnd : ELEM_ADJ_AfterBegin);
    if (At.IsEqualTo(Edge)) {
        At.MoveAdjacentToElement(Element, End ? ELEM_ADJ_AfterEnd : ELEM_ADJ_BeforeBegin);
        return;
    }
    Edit.SplitOuterElement(Element, &At);
}

} // namespace

PMarkupElement TPelHTMLEdit::InsertAnchorElement(const QString& ClassName, const QString& Href)
{
    TMarkupDocument& Doc = *FMarkup;
    RefuseControlSelection(Doc);
    const PMarkupRange Range = Doc.selection().createRange();
    TMarkupPointer S(&Doc), E(&Doc);
    S.MoveToPointer(Range->Start());
    E.MoveToPointer(Range->End());
    E.SetGravity(POINTER_GRAVITY_Right);
    const PMarkupElement StartElement = S.CurrentScope(), EndElement = E.CurrentScope();
    if (StartElement && EndElement && StartElement->outerHTML() != EndElement->outerHTML()) {
        LinkEdge(*this, Doc, S, false);
        LinkEdge(*this, Doc, E, true);
    }
    const PMarkupElement A = Doc.CreateElement(TAGID_A);
    Doc.InsertElement(A, S, E);
    A->setClassName(ClassName);
    A->setAttribute(QStringLiteral("href"), Href);
    FModified = true;
    return A;
}

PMarkupElement TPelHTMLEdit::InsertButtonElement(const QString& Attributes, const QString& Content)
{
    TMarkupDocument& Doc = *FMarkup;
    RefuseControlSelection(Doc);
    const PMarkupRange Range = Doc.selection().createRange();
    const PMarkupElement Button = Doc.CreateElement(TAGID_BUTTON, Attributes);
    Doc.InsertElement(Button, Range->Start(), Range->End());
    Button->setInnerHTML(Content);
    Button->setContentEditable(QStringLiteral("false"));
    SetElementHandler(Button, QStringLiteral("onresizestart"), [this] { CancelResize(); });
    TMarkupPointer Before(&Doc);
    Before.MoveAdjacentToElement(Button, ELEM_ADJ_BeforeBegin);
    Doc.InsertHtml(QStringLiteral("&nbsp;"), Before, Button->parentElement());
    return Button;
}

PMarkupElement TPelHTMLEdit::InsertHRElement(const QString& Attributes)
{
    TMarkupDocument& Doc = *FMarkup;
    const PMarkupPointer C = GetCaretPointer();
    if (GetParaElement(C->CurrentScope()))
        SplitScopedElements(*C);
    const PMarkupElement HR = Doc.CreateElement(TAGID_HR, Attributes);
    Doc.InsertElement(HR, *C, *C);
    SetElementHandler(HR, QStringLiteral("onresizestart"), [this] { CancelResize(); });
    return HR;
}

PMarkupElement TPelHTMLEdit::InsertObjectElement(const QString& Attributes, const QString& Params, const QString& ID)
{
    TMarkupDocument& Doc = *FMarkup;
    const QString Object = QStringLiteral("<OBJECT ") + Attributes + u'>' + Params + QStringLiteral("</OBJECT>");
    TMarkupSelection& Selection = Doc.selection();
    if (Selection.type() != u"Control") {
        Selection.createRange()->pasteHTML(QStringLiteral("&nbsp;") + Object);
    } else {
        const PMarkupElement Selected = Selection.ControlElement();
        TMarkupRange Range(&Doc);
        TMarkupPointer From(&Doc), To(&Doc);
        From.MoveAdjacentToElement(Selected, ELEM_ADJ_BeforeBegin);
        To.MoveAdjacentToElement(Selected, ELEM_ADJ_AfterEnd);
        Range.MoveToPointers(From, To);
        Range.pasteHTML(Object);
    }
    // The model holds the object at once; a refresh from the source would drop the undo history.
    const PMarkupElement Element = Doc.getElementById(ID);
    if (!Element)
        throw Exception(QStringLiteral("Das eingefügte Objekt \"%1\" wurde nicht gefunden.").arg(ID));
    SetElementHandler(Element, QStringLiteral("ondblclick"), [this] {
        if (OnDblClick)
            OnDblClick(this);
    });
    SetElementHandler(Element, QStringLiteral("onresizestart"), [this] { CancelResize(); });
    MoveCaretToElement(Element, ELEM_ADJ_AfterEnd, true);
    return Element;
}

void TPelHTMLEdit::DeleteLinks(const QString& Href)
{
    if (!FMarkup->body())
        return;
    const std::vector<PMarkupElement> Links = FMarkup->getElementsByTagName(QStringLiteral("A"));
    for (auto L = Links.rbegin(); L != Links.rend(); ++L)
        if ((*L)->getAttribute(QStringLiteral("href")).contains(Href))
            FMarkup->RemoveElement(*L);
}

void TPelHTMLEdit::UpdateUnknownLinks(QChar LinkType, const QString& NewName, int IntID)
{
    const QString Open = QStringLiteral("¶["), Close = QStringLiteral("]¶");
    for (const PMarkupElement& A : FMarkup->getElementsByTagName(QStringLiteral("A"))) {
        const QString Href = A->getAttribute(QStringLiteral("href"));
        const qsizetype From = Href.indexOf(Open);
        const qsizetype To = From < 0 ? -1 : Href.indexOf(Close, From + Open.size());
        if (To < 0)
            continue;
        const QString Marker = Href.mid(From + Open.size(), To - From - Open.size());
        if (Marker.size() < 2 || Marker[0] != LinkType || Marker[1] == u'#')
            continue;
        // Only A to Z compare without regard to case.
        const QString Name = Marker.mid(1);
        const auto Fold = [](QString Text) {
            for (QChar& C : Text)
                if (C >= u'a' && C <= u'z')
                    C = QChar(char16_t(C.unicode() - 32));
            return Text;
        };
        if (Fold(Name) != Fold(NewName))
            continue;
        A->setAttribute(QStringLiteral("href"), Open + LinkType + u'#' + QString::number(IntID) + Close);
        FModified = true;
    }
}
