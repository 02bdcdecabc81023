// List commands and indentation of the selected paragraphs.
#include "viewer/htmledit/PelHTMLEdit.h"

#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/HtmlListStuff.h"
#include "viewer/htmledit/HtmlStyles.h"
#include "viewer/htmledit/PelHTMLEditStuff.h"

#include <QtCore/QVariant>

namespace {

// The list an item stands in directly.
PMarkupElement ListOfItem(const PMarkupElement& Item)
{
    // The direct parent alone counts, so an LI placed in some other element gives null. A null
    // Item gives null as well.
    const PMarkupElement List = Item ? Item->parentElement() : nullptr;
    return List && (List->tagName() == u"OL" || List->tagName() == u"UL") ? List : nullptr;
}

// Decides which lists ToggleList may join. UL elements never qualify, and neither does one element
// compared with itself, which would otherwise be moved into its own end.
bool SameList(const PMarkupElement& A, const PMarkupElement& B)
{
    return A && B && A->tagName() == u"OL" && B->tagName() == u"OL" && A->className() == B->className()
           && !SameElement(A, B);
}

} // namespace

void TPelHTMLEdit::SetListTemplate(const PMarkupElement& Element, const THtmlListTempl* Templ)
{
    // GetLIElement falls back to the current selection when handed null, so without this exit a
    // null Element would change whatever list the user stands in.
    if (!Element)
        return;
    TMarkupDocument* Doc = FMarkup.get();
    const PMarkupElement Item = GetLIElement(Element);
    if (Templ) {
        if (Item) {
            const PMarkupElement List = ListOfItem(Item);
            // The class sits on the list, so restyling through one item changes the numbering of
            // all its items. An item of a UL is left as it is.
            if (List && List->tagName() == u"OL") {
                List->setClassName(Templ->CssName());
                Templ->UpdateStart(List);
            }
            return;
        }
        TMarkupPointer Start(Doc), End(Doc);
        Start.MoveAdjacentToElement(Element, ELEM_ADJ_BeforeBegin);
        End.MoveAdjacentToElement(Element, ELEM_ADJ_AfterEnd);
        const PMarkupElement LI = Doc->CreateElementByName(QStringLiteral("LI"));
        Doc->InsertElement(LI, Start, End);
        // Both pointers go outside the new LI before the OL is inserted, so that the OL encloses
        // the item.
        Start.MoveAdjacentToElement(LI, ELEM_ADJ_BeforeBegin);
        End.MoveAdjacentToElement(LI, ELEM_ADJ_AfterEnd);
        const PMarkupElement OL = Doc->CreateElementByName(QStringLiteral("OL"), Templ->GetClassAttr());
        Doc->InsertElement(OL, Start, End);
        Templ->UpdateStart(OL);
        return;
    }
    const PMarkupElement List = ListOfItem(Item);
    if (!List)
        return;
    // The items before and after the element's item each keep a list of their own.
    TMarkupPointer From(Doc), To(Doc);
    // Taking B out of a list A, B, C wraps A and C in clones of the list while all three still
    // stand inside the old one. Removing the old list's tags and then B's LI tags leaves list A,
    // plain B, list C.
    From.MoveAdjacentToElement(List, ELEM_ADJ_AfterBegin);
    To.MoveAdjacentToElement(Item, ELEM_ADJ_BeforeBegin);
    // For the first item both pointers meet here, and the test keeps an empty clone out of the
    // document. The same test below covers the last item.
    if (To.IsRightOf(From))
        Doc->InsertElement(CreateClonedElement(List), From, To);
    From.MoveAdjacentToElement(Item, ELEM_ADJ_AfterEnd);
    To.MoveAdjacentToElement(List, ELEM_ADJ_BeforeEnd);
    if (To.IsRightOf(From))
        Doc->InsertElement(CreateClonedElement(List), From, To);
    Doc->RemoveElement(List);
    Doc->RemoveElement(Item);
}

void TPelHTMLEdit::ToggleList(const THtmlListTempl* ListTempl)
{
    TMarkupDocument* Doc = FMarkup.get();
    const bool Filtered = SelectedParas->FilterSections();
    // Holding the elements here lets the merging below work on the same paragraphs after
    // UpdateStyles has run on SelectedParas.
    std::vector<PMarkupElement> Paras;
    for (int I = 0; I < SelectedParas->Count(); ++I)
        Paras.push_back(SelectedParas->GetItem(I));
    // The selection clings to its text through the changes.
    const PMarkupRange Range = Doc->selection().createRange();
    TMarkupPointer SelStart(Doc), SelEnd(Doc);
    SelStart.MoveToPointer(Range->Start());
    SelEnd.MoveToPointer(Range->End());
    SelStart.SetCling(true);
    SelEnd.SetCling(true);
    SelEnd.SetGravity(POINTER_GRAVITY_Right);
    const bool Caret = SelStart.IsEqualTo(SelEnd);

    for (const PMarkupElement& Para : Paras)
        SetListTemplate(Para, ListTempl);
    if (Filtered)
        SelectedParas->UpdateStyles(Doc);
    // Merging concerns numbered lists just created or restyled. Past this line Paras.front()
    // exists.
    if (!ListTempl || Paras.empty())
        return;

    const PMarkupElement Body = Doc->body();
    TMarkupPointer M(Doc), Limit(Doc), Target(Doc), From(Doc), To(Doc);
    // Target is set to the list's end anew for each move, so items arrive in the order in which
    // they are moved.
    const auto MoveToEnd = [&](const TMarkupPointer& Start, const TMarkupPointer& End, const PMarkupElement& List) {
        Target.MoveAdjacentToElement(List, ELEM_ADJ_BeforeEnd);
        Doc->Move(Start, End, Target);
    };
    const auto MoveItem = [&](const PMarkupElement& Item, const PMarkupElement& List) {
        From.MoveAdjacentToElement(Item, ELEM_ADJ_BeforeBegin);
        To.MoveAdjacentToElement(Item, ELEM_ADJ_AfterEnd);
        MoveToEnd(From, To, List);
    };
    const auto MoveContent = [&](const PMarkupElement& Source, const PMarkupElement& List) {
        From.MoveAdjacentToElement(Source, ELEM_ADJ_AfterBegin);
        To.MoveAdjacentToElement(Source, ELEM_ADJ_BeforeEnd);
        MoveToEnd(From, To, List);
        Doc->RemoveElement(Source);
    };

    // L is the list that following paragraphs join. An empty tag name makes the search stop at the
    // nearest element entered leftwards, so a paragraph in between prevents a merge.
    PMarkupElement L = GetOLElement(Paras.front());
    if (L) {
        M.MoveAdjacentToElement(L, ELEM_ADJ_BeforeBegin);
        Limit.MoveAdjacentToElement(Body, ELEM_ADJ_AfterBegin);
        PMarkupElement Before;
        FindPrevElement(M, Limit, Before, QString());
        // The whole list joins the one before it, so no item of it is left outside a list.
        if (SameList(Before, L)) {
            MoveContent(L, Before);
            L = Before;
        }
    }
    // Three plain paragraphs have just become three lists of one item. The second and third items
    // move into the first list, and their emptied lists are deleted. A paragraph outside an OL
    // ends the run, and the next numbered one starts another.
    for (size_t I = 1; I < Paras.size(); ++I) {
        const PMarkupElement OL = GetOLElement(Paras[I]);
        if (!OL) {
            L.reset();
            continue;
        }
        if (!L) {
            L = OL;
            continue;
        }
        if (!SameList(OL, L))
            continue;
        if (const PMarkupElement Item = GetLIElement(Paras[I]))
            MoveItem(Item, L);
        if (OL->innerHTML().trimmed().isEmpty())
            DeleteElement(OL, true);
    }
    // L is null when the last paragraph has no OL, and then the list that follows is left alone.
    if (L) {
        M.MoveAdjacentToElement(L, ELEM_ADJ_AfterEnd);
        Limit.MoveAdjacentToElement(Body, ELEM_ADJ_BeforeEnd);
        PMarkupElement After;
        FindNextElement(M, Limit, After, QString());
        if (SameList(After, L))
            MoveContent(After, L);
    }
    if (Caret)
        Doc->selection().SetCaret(SelStart);
    else
        Doc->selection().SelectRange(SelStart, SelEnd);
}

// Reports the template shared by the selected lists, or null if there is none or they differ. "*"
// marks differing classes and sticks, since no later class name equals it.
THtmlListTempl* TPelHTMLEdit::GetCurrentListTempl(QString& StartValue)
{
    QString Class;
    int Start = 0;
    const auto Take = [&](const PMarkupElement& List, const THtmlListTempl* Fallback) {
        const QString Name = List->className();
        if (Class.isEmpty())
            Class = Name;
        else if (Class != Name)
            Class = QStringLiteral("*");
        if (!ListTemplates->FindCssName(Class) && Class != u"*")
            Class = Fallback->CssName();
    };
    for (int I = 0; I < SelectedParas->Count(); ++I) {
        const PMarkupElement Para = SelectedParas->GetItem(I);
        if (const PMarkupElement OL = GetOLElement(Para)) {
            Take(OL, DefaultNumberedList);
            const QString Text = OL->getAttribute(QStringLiteral("start"));
            const int Value = Text.isEmpty() ? 1 : Text.toInt();
            // Zero means no number seen yet and -1 means they differ. Lists starting at 3 and 3
            // report "3", while 1 and 5 report an empty string. A missing start attribute counts
            // as 1.
            if (Start == 0)
                Start = Value;
            else if (Value != Start)
                Start = -1;
        } else if (const PMarkupElement UL = GetULElement(Para)) {
            Take(UL, DefaultBulletList);
        }
    }
    StartValue = Start > 0 ? QString::number(Start) : QString();
    if (Class.isEmpty() || Class == u"*")
        return nullptr;
    return ListTemplates->FindCssName(Class);
}

namespace {

// Paragraphs in an OL are indented through the padding of their list, in steps of 1 that ignore
// Delta. Others, those in a UL included, change their own left margin by Delta.
void ChangeIndentation(TPelHTMLEdit& Edit, float Delta, bool Increase)
{
    TElementList Lists;
    for (int I = 0; I < SelectedParas->Count(); ++I) {
        const PMarkupElement Para = SelectedParas->GetItem(I);
        if (const PMarkupElement OL = Edit.GetOLElement(Para)) {
            Lists.AddNewItem(OL);
            continue;
        }
        TMarkupStyle& Style = Para->style();
        const QVariant Present = Style.Get(QStringLiteral("margin-left"));
        Style.Set(QStringLiteral("margin-left"), Increase ? IncreaseCssValue(Present, Delta, 500, hvtPixel)
                                                          : DecreaseCssValue(Present, Delta, 1));
    }
    for (int I = 0; I < Lists.Count(); ++I) {
        TMarkupStyle& Style = Lists.GetItem(I)->style();
        const QVariant Present = Style.Get(QStringLiteral("padding-left"));
        Style.Set(QStringLiteral("padding-left"),
                  Increase ? IncreaseCssValue(Present, 1, 100, hvtEx) : DecreaseCssValue(Present, 1, 0));
    }
}

} // namespace

void TPelHTMLEdit::IndentationIncrease(float Delta)
{
    ChangeIndentation(*this, Delta, true);
}

void TPelHTMLEdit::IndentationDecrease(float Delta)
{
    ChangeIndentation(*this, Delta, false);
}
