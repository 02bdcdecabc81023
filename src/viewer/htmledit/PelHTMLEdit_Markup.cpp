// Element queries, selection and caret, insertion and splitting, and markup walking of the
// HTML control, over its own document model.
#include "viewer/htmledit/PelHTMLEdit.h"

#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/PelHTMLEditStuff.h"

namespace {

// A null element counts as no paragraph, so callers can pass the result of a walk unchecked.
bool IsParaTag(const PMarkupElement& Element)
{
    return Element && (Element->tagName() == u"P" || Element->tagName() == u"PRE");
}

// Strips characters up to code 32 from both ends: for a blank, "a b" and a line feed, from stops
// at 1 and to at 4, giving "a b". A non-breaking space, code 160, stays, unlike with
// QString::trimmed, so a paragraph holding one does not count as empty.
QString TrimmedToSpace(const QString& Text)
{
    qsizetype from = 0, to = Text.size();
    while (from < to && Text.at(from).unicode() <= 32)
        ++from;
    while (to > from && Text.at(to - 1).unicode() <= 32)
        --to;
    return Text.mid(from, to - from);
}

} // namespace

// ---------------------------------------------------------------- element queries

PMarkupElement TPelHTMLEdit::GetCurrentElement()
{
    TMarkupSelection& selection = FMarkup->selection();
    // A selected control is its own current element. For text it is the element enclosing the
    // whole range, and without a positioned caret there is none.
    if (selection.type() == u"Control")
        return selection.ControlElement();
    if (!selection.Caret().IsPositioned())
        return nullptr;
    return selection.createRange()->parentElement();
}

PMarkupElement TPelHTMLEdit::GetCurrentImgElement()
{
    const PMarkupElement element = GetSelectedElement();
    return element && element->tagName() == u"IMG" ? element : nullptr;
}

// Climbs from the element itself, so an element of the wanted type finds itself. Null stands for
// the current element, which means a caller that must not depend on the selection has to rule out
// null first. The comparison is exact, and callers pass tag names in upper case.
PMarkupElement TPelHTMLEdit::GetElementType(const QString& Name, PMarkupElement CurrentElement)
{
    if (!CurrentElement)
        CurrentElement = GetCurrentElement();
    for (PMarkupElement e = CurrentElement; e; e = e->parentElement())
        if (e->tagName() == Name)
            return e;
    return nullptr;
}

// These shortcuts share the rules of GetElementType: E itself may be the result, and a null E
// means the current element.
PMarkupElement TPelHTMLEdit::GetDivElement(const PMarkupElement& E) { return GetElementType(QStringLiteral("DIV"), E); }
PMarkupElement TPelHTMLEdit::GetFontElement(const PMarkupElement& E) { return GetElementType(QStringLiteral("FONT"), E); }
PMarkupElement TPelHTMLEdit::GetHRElement(const PMarkupElement& E) { return GetElementType(QStringLiteral("HR"), E); }
PMarkupElement TPelHTMLEdit::GetLIElement(const PMarkupElement& E) { return GetElementType(QStringLiteral("LI"), E); }
PMarkupElement TPelHTMLEdit::GetOLElement(const PMarkupElement& E) { return GetElementType(QStringLiteral("OL"), E); }
PMarkupElement TPelHTMLEdit::GetParaElement(const PMarkupElement& E) { return GetElementType(QStringLiteral("P"), E); }
PMarkupElement TPelHTMLEdit::GetSpanElement(const PMarkupElement& E) { return GetElementType(QStringLiteral("SPAN"), E); }
PMarkupElement TPelHTMLEdit::GetTableElement(const PMarkupElement& E) { return GetElementType(QStringLiteral("TABLE"), E); }
PMarkupElement TPelHTMLEdit::GetTDElement(const PMarkupElement& E) { return GetElementType(QStringLiteral("TD"), E); }
PMarkupElement TPelHTMLEdit::GetTRElement(const PMarkupElement& E) { return GetElementType(QStringLiteral("TR"), E); }
PMarkupElement TPelHTMLEdit::GetULElement(const PMarkupElement& E) { return GetElementType(QStringLiteral("UL"), E); }

PMarkupElement TPelHTMLEdit::GetParaElement(bool FindPreTag, const PMarkupElement& CurrentElement)
{
    // P is sought up the whole chain before PRE is tried, so an outer P wins over a nearer PRE.
    PMarkupElement para = GetElementType(QStringLiteral("P"), CurrentElement);
    if (!para && FindPreTag)
        para = GetElementType(QStringLiteral("PRE"), CurrentElement);
    return para;
}

// The tag fixes where the climb starts. The class is then compared by prefix on that element and
// its ancestors, whatever their tags, so "Sec" also matches "Section".
PMarkupElement TPelHTMLEdit::GetElement(const QString& TagName, const QString& ClassName, const PMarkupElement& CurrentElement)
{
    const PMarkupElement first = GetElementType(TagName, CurrentElement);
    if (ClassName.isEmpty())
        return first;
    for (PMarkupElement e = first; e; e = e->parentElement())
        if (e->className().left(ClassName.size()) == ClassName)
            return e;
    return nullptr;
}

// Begins above Element and returns null for a null Element, where GetElementType would test the
// element itself and fall back to the selection.
PMarkupElement TPelHTMLEdit::FindParentElement(const PMarkupElement& Element, const QString& TagName)
{
    if (!Element)
        return nullptr;
    for (PMarkupElement e = Element->parentElement(); e; e = e->parentElement())
        if (e->tagName() == TagName)
            return e;
    return nullptr;
}

PMarkupElement TPelHTMLEdit::FindElement(const QString& TagName, const QString& Id)
{
    for (const PMarkupElement& element : FMarkup->getElementsByTagName(TagName))
        if (element->id() == Id)
            return element;
    return nullptr;
}

// Returns the enclosing link if it has an href and the selection does not reach beyond it. The
// range test is skipped for a selected control and for an href whose last part is just "#", such
// as "dir/#".
PMarkupElement TPelHTMLEdit::GetHrefElement(const PMarkupElement& CurrentElement)
{
    const PMarkupElement anchor = GetElementType(QStringLiteral("A"), CurrentElement);
    if (!anchor)
        return nullptr;
    const QString href = anchor->getAttribute(QStringLiteral("href"));
    if (href.isEmpty())
        return nullptr;
    // The file part: "http://" addresses whole, else after the last "/" or "\".
    QString file = href;
    if (!href.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) {
        const qsizetype slash = std::max(href.lastIndexOf(u'/'), href.lastIndexOf(u'\\'));
        if (slash >= 0)
            file = href.mid(slash + 1);
    }
    if (file == u"#")
        return anchor;
    TMarkupSelection& selection = FMarkup->selection();
    if (selection.type() == u"Control")
        return anchor;
    const PMarkupRange range = selection.createRange();
    TMarkupPointer before(FMarkup.get()), after(FMarkup.get());
    before.MoveAdjacentToElement(anchor, ELEM_ADJ_BeforeBegin);
    after.MoveAdjacentToElement(anchor, ELEM_ADJ_AfterEnd);
    // Both tests are strict, so a selection that covers the link exactly, tags included, still
    // counts as inside it.
    if (range->Start().IsLeftOf(before) || range->End().IsRightOf(after))
        return nullptr;
    return anchor;
}

PMarkupElement TPelHTMLEdit::GetDivTag()
{
    const auto divs = FMarkup->getElementsByTagName(QStringLiteral("DIV"));
    // Answers only when the choice is unambiguous: with no DIV or with several, the result is
    // null.
    return divs.size() == 1 ? divs.front() : nullptr;
}

PMarkupElement TPelHTMLEdit::GetElementAtPoint(int X, int Y)
{
    return FLayout ? FLayout->ElementAtPoint(X, Y) : nullptr;
}

void TPelHTMLEdit::GetAllTags(QStringList& Tags, const PMarkupElement& Element)
{
    Tags.clear();
    // The list runs from the element outwards, innermost tag first.
    for (PMarkupElement e = Element; e; e = e->parentElement())
        Tags << e->tagName();
}

void TPelHTMLEdit::GetAllTags(QStringList& Tags)
{
    Tags.clear();
    PMarkupElement active = GetCurrentElement();
    // Without a current element the body stands in. If that is null too, the list stays empty.
    if (!active)
        active = FMarkup->body();
    GetAllTags(Tags, active);
}

// Yields the scopes just outside the element's start and end tags. One pointer serves both, so the
// first scope is read before the pointer moves on. A failed move gives null for that side.
void TPelHTMLEdit::GetParents(const PMarkupElement& Element, PMarkupElement& ParentAtStart, PMarkupElement& ParentAtEnd)
{
    TMarkupPointer p(FMarkup.get());
    ParentAtStart = p.MoveAdjacentToElement(Element, ELEM_ADJ_BeforeBegin) ? p.CurrentScope() : nullptr;
    ParentAtEnd = p.MoveAdjacentToElement(Element, ELEM_ADJ_AfterEnd) ? p.CurrentScope() : nullptr;
}

PMarkupPointer TPelHTMLEdit::GetPointerTo(const PMarkupElement& Element, int Adjacency)
{
    PMarkupPointer pointer = FMarkup->CreateMarkupPointer();
    pointer->MoveAdjacentToElement(Element, Adjacency);
    return pointer;
}

// The element must lie within the two pointers with its own tags, and touching them is allowed. An
// element that cannot be located counts as not between.
bool TPelHTMLEdit::ElementIsBetween(const PMarkupElement& Element, const TMarkupPointer& SPtr, const TMarkupPointer& EPtr)
{
    TMarkupPointer before(FMarkup.get()), after(FMarkup.get());
    if (!before.MoveAdjacentToElement(Element, ELEM_ADJ_BeforeBegin) || !after.MoveAdjacentToElement(Element, ELEM_ADJ_AfterEnd))
        return false;
    return before.IsRightOfOrEqualTo(SPtr) && after.IsLeftOfOrEqualTo(EPtr);
}

// A DIV passed in qualifies at once. Otherwise the nearest DIV above decides, and it must set
// contentEditable itself, so a DIV reading "inherit" gives false even if one further out does not.
bool TPelHTMLEdit::InSectionFrame(const PMarkupElement& CurrentElement)
{
    const PMarkupElement element = CurrentElement ? CurrentElement : GetCurrentElement();
    if (!element)
        return false;
    if (element->tagName() == u"DIV")
        return true;
    const PMarkupElement div = FindParentElement(element, QStringLiteral("DIV"));
    return div && div->contentEditable() != u"inherit";
}

// ---------------------------------------------------------------- selection and caret

void TPelHTMLEdit::GetSelection(PMarkupPointer& SelStart, PMarkupPointer& SelEnd)
{
    // The caller gets new pointers, so moving them leaves the selection untouched. With no
    // selection both stand at the caret.
    SelStart = FMarkup->CreateMarkupPointer();
    SelEnd = FMarkup->CreateMarkupPointer();
    TMarkupSelection& selection = FMarkup->selection();
    if (selection.type() == u"None") {
        SelStart->MoveToPointer(selection.Caret());
        SelEnd->MoveToPointer(selection.Caret());
        return;
    }
    const PMarkupRange range = selection.createRange();
    SelStart->MoveToPointer(range->Start());
    SelEnd->MoveToPointer(range->End());
}

PMarkupPointer TPelHTMLEdit::GetSelectionStart()
{
    PMarkupPointer start, end;
    GetSelection(start, end);
    return start;
}

PMarkupPointer TPelHTMLEdit::GetSelectionEnd()
{
    PMarkupPointer start, end;
    GetSelection(start, end);
    return end;
}

std::vector<PMarkupElement> TPelHTMLEdit::GetSelectedElements(const QString& TagName)
{
    std::vector<PMarkupElement> out;
    TMarkupSelection& selection = FMarkup->selection();
    if (selection.type() == u"Control")
        return out;
    PMarkupPointer start, end;
    GetSelection(start, end);
    if (start->IsEqualTo(*end))
        return out;
    TMarkupPointer contentStart(FMarkup.get()), contentEnd(FMarkup.get());
    for (const PMarkupElement& element : FMarkup->getElementsByTagName(TagName)) {
        contentStart.MoveAdjacentToElement(element, ELEM_ADJ_AfterBegin);
        contentEnd.MoveAdjacentToElement(element, ELEM_ADJ_BeforeEnd);
        // Overlap is judged on the contents and touching counts: a selection that ends exactly
        // where the next paragraph's content begins includes that paragraph.
        if (!contentEnd.IsLeftOf(*start) && !contentStart.IsRightOf(*end))
            out.push_back(element);
    }
    return out;
}

QString TPelHTMLEdit::SelHTML()
{
    TMarkupSelection& selection = FMarkup->selection();
    if (selection.type() == u"Control")
        return selection.ControlElement()->outerHTML();
    return selection.createRange()->htmlText();
}

QString TPelHTMLEdit::GetSelOuterHTML()
{
    QString result = SelHTML();
    // Text with markup already carries its own tags. Plain text is wrapped in copies of the start
    // tags of the FONT elements directly around it, innermost first, so their nesting is kept. The
    // climb ends at the first element that is not a FONT.
    if (result.isEmpty() || result.contains(u'<') || result.contains(u'>'))
        return result;
    for (PMarkupElement e = FMarkup->selection().createRange()->parentElement(); e && e->tagName() == u"FONT";
         e = e->parentElement()) {
        const QString outer = e->outerHTML();
        result = outer.left(outer.indexOf(u'>')) + u'>' + result + QLatin1String("</FONT>");
    }
    return result;
}

bool TPelHTMLEdit::RangeHasHtmlText(const QStringList& Strings)
{
    TMarkupSelection& selection = FMarkup->selection();
    if (selection.type() == u"Control")
        return false;
    // The markup is turned to upper case before the search, so the strings passed in must be in
    // upper case to match.
    const QString html = selection.createRange()->htmlText().toUpper();
    for (const QString& s : Strings)
        if (html.contains(s))
            return true;
    return false;
}

QString TPelHTMLEdit::GetWordWithCaret()
{
    TMarkupSelection& selection = FMarkup->selection();
    if (selection.type() == u"Control")
        return QString();
    const PMarkupRange range = selection.createRange();
    TMarkupPointer s(FMarkup.get()), e(FMarkup.get());
    // Both pointers start from the beginning of the selection, so its end has no influence on the
    // word found.
    s.MoveToPointer(range->Start());
    e.MoveToPointer(range->Start());
    e.SetGravity(POINTER_GRAVITY_Right);
    s.MoveUnit(MOVEUNIT_PREVWORDEND);
    // A hyphen at the edge joins two parts, so the pointer crosses it and takes the next part too:
    // with the caret in "known", "well-known" is meant to come back whole. A character step that
    // fails ends the loop.
    while (s.CharLeft() == u'-') {
        if (!s.MoveUnit(MOVEUNIT_PREVCHAR))
            break;
        s.MoveUnit(MOVEUNIT_PREVWORDEND);
    }
    e.MoveUnit(MOVEUNIT_NEXTWORDBEGIN);
    while (e.CharRight() == u'-') {
        if (!e.MoveUnit(MOVEUNIT_NEXTCHAR))
            break;
        e.MoveUnit(MOVEUNIT_NEXTWORDBEGIN);
    }
    TMarkupRange word(FMarkup.get());
    word.MoveToPointers(s, e);
    // The word moves can take in blanks around the word, which are cut off here.
    return TrimmedToSpace(word.text());
}

void TPelHTMLEdit::SelectElement(const PMarkupElement& Element)
{
    FMarkup->selection().SelectControl(Element);
}

// While a control is selected no range is set. The caret goes to SelStart instead, and SelEnd is
// ignored.
void TPelHTMLEdit::SetSelection(const TMarkupPointer& SelStart, const TMarkupPointer& SelEnd)
{
    if (FMarkup->selection().type() != u"Control")
        FMarkup->selection().SelectRange(SelStart, SelEnd);
    else
        MoveCaretToPtr(SelStart, false);
}

void TPelHTMLEdit::SetSelection(const PMarkupElement& Element)
{
    TMarkupPointer start(FMarkup.get()), end(FMarkup.get());
    // The pointers stand inside the element's tags, so its content is selected but not the element
    // itself.
    start.MoveAdjacentToElement(Element, ELEM_ADJ_AfterBegin);
    end.MoveAdjacentToElement(Element, ELEM_ADJ_BeforeEnd);
    SetSelection(start, end);
}

// Takes the keyboard focus besides placing the caret. Scrolling needs a layout, so without one
// MakeVisible has no effect.
void TPelHTMLEdit::MoveCaretToPtr(const TMarkupPointer& Ptr, bool MakeVisible)
{
    setFocus();
    FMarkup->selection().SetCaret(Ptr);
    if (MakeVisible && FLayout)
        FLayout->ScrollIntoView(Ptr);
}

void TPelHTMLEdit::MoveCaret(const TMarkupPointer& NewPos)
{
    FMarkup->selection().SetCaret(NewPos);
    MoveCaretToPtr(NewPos, false);
}

void TPelHTMLEdit::MoveCaretToElement(const PMarkupElement& ToElement, bool MakeVisible)
{
    if (!ToElement)
        return;
    PMarkupElement target = ToElement;
    // For a container the first P inside it is preferred, at whatever depth. Without one the caret
    // goes to the start of the element itself.
    if (target->tagName() != u"P") {
        const auto paras = ToElement->getElementsByTagName(QStringLiteral("P"));
        if (!paras.empty())
            target = paras.front();
    }
    TMarkupPointer at(FMarkup.get());
    at.MoveAdjacentToElement(target, ELEM_ADJ_AfterBegin);
    MoveCaretToPtr(at, MakeVisible);
    MoveCaret(at);
}

void TPelHTMLEdit::MoveCaretToElement(const PMarkupElement& ToElement, int Adj, bool MakeVisible)
{
    TMarkupPointer at(FMarkup.get());
    // When the position cannot be reached, caret and focus stay as they were.
    if (!at.MoveAdjacentToElement(ToElement, Adj))
        return;
    MoveCaretToPtr(at, MakeVisible);
    MoveCaret(at);
}

bool TPelHTMLEdit::MoveToPrevParaEnd()
{
    PMarkupElement scoped;
    bool newPara = false;
    return MoveToPrevParaEnd(scoped, newPara);
}

bool TPelHTMLEdit::MoveToPrevParaEnd(PMarkupElement& ScopedElement)
{
    bool newPara = false;
    return MoveToPrevParaEnd(ScopedElement, newPara);
}

// Puts the caret into a paragraph, making one through EnsureParaAt where needed. NewParaTag tells
// whether that happened, and ScopedElement receives the element around the final position. On
// false the caret has not been moved.
bool TPelHTMLEdit::MoveToPrevParaEnd(PMarkupElement& ScopedElement, bool& NewParaTag)
{
    NewParaTag = false;
    const PMarkupPointer p = GetCaretPointer();
    ScopedElement = p->CurrentScope();
    if (ScopedElement && ScopedElement->tagName() == u"BODY") {
        TMarkupContextType context;
        PMarkupElement entered;
        // Directly in the body, a paragraph that starts just to the right is entered in preference
        // to whatever lies to the left.
        if (p->Right(true, &context, &entered) && context == CONTEXT_TYPE_EnterScope && IsParaTag(entered)) {
            ScopedElement = entered;
            FMarkup->selection().SetCaret(*p);
            return true;
        }
        // The look to the right has moved p, so it returns to the caret before the search to the
        // left.
        p->MoveToPointer(FMarkup->selection().Caret());
    }
    const bool result = EnsureParaAt(*p, NewParaTag, nullptr);
    if (result)
        FMarkup->selection().SetCaret(*p);
    ScopedElement = p->CurrentScope();
    return result;
}

// Looks in the nearest editable section for its first DIV that sets contentEditable and has
// paragraphs as direct children. From an element inside the section the caret goes to the start of
// the first paragraph, from the section itself to the end of the last.
void TPelHTMLEdit::MoveToSectionText(const PMarkupElement& CurrentElement)
{
    PMarkupElement section;
    for (PMarkupElement e = CurrentElement; e; e = e->parentElement())
        if (e->contentEditable() == u"true") {
            section = e;
            break;
        }
    if (!section)
        return;
    const bool leftStart = CurrentElement->contentEditable() != u"true";
    for (const PMarkupElement& div : section->getElementsByTagName(QStringLiteral("DIV"))) {
        if (div->contentEditable() == u"inherit")
            continue;
        const auto paras = GetParaChildren(div);
        if (paras.empty())
            continue;
        if (leftStart)
            MoveCaretToElement(paras.front(), ELEM_ADJ_AfterBegin, false);
        else
            MoveCaretToElement(paras.back(), ELEM_ADJ_BeforeEnd, false);
        return;
    }
    // No DIV qualified, so the position is sought from the present caret. The section passed here
    // is only an output and gets overwritten.
    MoveToPrevParaEnd(section);
}

// ---------------------------------------------------------------- insertion and splitting

PMarkupElement TPelHTMLEdit::CreateElement(int tagID, const QString& Attributes)
{
    return FMarkup->CreateElement(tagID, Attributes);
}

// Copies tag and attributes but no content. The attributes are cut from the outer HTML: if the
// start tag of an OL reads class=a start=3, the text after "OL" up to the closing bracket is
// reused.
PMarkupElement TPelHTMLEdit::CreateClonedElement(const PMarkupElement& Source)
{
    if (!Source)
        return nullptr;
    const QString outer = Source->outerHTML();
    const QString opening = u'<' + Source->tagName();
    QString attributes;
    if (outer.startsWith(opening, Qt::CaseInsensitive)) {
        const qsizetype close = outer.indexOf(u'>', opening.size());
        attributes = outer.mid(opening.size(), close < 0 ? -1 : close - opening.size());
    }
    // Tags without a numeric id are created by name, so they can be cloned as well.
    const int id = TMarkupDocument::GetTagIDForName(Source->tagName());
    return id != TAGID_NULL ? FMarkup->CreateElement(id, attributes)
                            : FMarkup->CreateElementByName(Source->tagName(), attributes);
}

PMarkupElement TPelHTMLEdit::InsertElement(int TagID, const TMarkupPointer& InsertStart, const TMarkupPointer& InsertEnd,
                                           const QString& HtmlText)
{
    const PMarkupElement element = CreateElement(TagID, HtmlText);
    // A failed creation changes nothing in the document, and the null is passed on to the caller.
    if (element)
        FMarkup->InsertElement(element, InsertStart, InsertEnd);
    return element;
}

PMarkupElement TPelHTMLEdit::InsertElement(int TagID, const QString& HtmlText)
{
    const PMarkupPointer caret = GetCaretPointer();
    // Start and end coincide, so the new element is empty and stands at the caret.
    return InsertElement(TagID, *caret, *caret, HtmlText);
}

PMarkupElement TPelHTMLEdit::EncloseElement(int TagID, const QString& HtmlText)
{
    const PMarkupPointer start = GetCaretPointer();
    const PMarkupPointer end = GetCaretPointer();
    return InsertElement(TagID, *start, *end, HtmlText);
}

void TPelHTMLEdit::InsertElement(const PMarkupElement& Element)
{
    const PMarkupRange range = FMarkup->selection().createRange();
    FMarkup->InsertElement(Element, range->Start(), range->End());
}

void TPelHTMLEdit::InsertElement(const PMarkupElement& Element, const PMarkupElement& StartTag, int StartAdj,
                                 const PMarkupElement& EndTag, int EndAdj)
{
    TMarkupPointer start(FMarkup.get()), end(FMarkup.get());
    // Nothing is inserted unless both ends could be placed.
    if (start.MoveAdjacentToElement(StartTag, StartAdj) && end.MoveAdjacentToElement(EndTag, EndAdj))
        FMarkup->InsertElement(Element, start, end);
}

void TPelHTMLEdit::InsertElement(const PMarkupElement& Element, const PMarkupElement& OuterElement)
{
    // The new element goes directly inside OuterElement and takes over its entire content.
    InsertElement(Element, OuterElement, ELEM_ADJ_AfterBegin, OuterElement, ELEM_ADJ_BeforeEnd);
}

void TPelHTMLEdit::AppendElement(const PMarkupElement& Parent, const PMarkupElement& Element)
{
    // Both ends are the point after Parent's start tag, so Element encloses nothing and comes
    // before the content already there.
    InsertElement(Element, Parent, ELEM_ADJ_AfterBegin, Parent, ELEM_ADJ_AfterBegin);
}

PMarkupElement TPelHTMLEdit::AppendElement(const PMarkupElement& Parent, int tagID, const QString& Attributes)
{
    const PMarkupElement element = CreateElement(tagID, Attributes);
    if (element)
        AppendElement(Parent, element);
    return element;
}

// With DelInnerHtml false only the tags go and the content stays where it is, which unwrapping
// relies on. With true the content is cleared first, because removing the element would leave it
// behind.
void TPelHTMLEdit::DeleteElement(const PMarkupElement& Element, bool DelInnerHtml)
{
    if (!Element)
        return;
    if (DelInnerHtml)
        Element->setInnerHTML(QString());
    FMarkup->RemoveElement(Element);
}

void TPelHTMLEdit::InsertText(const QString& Text, const TMarkupPointer* InsertPos)
{
    // A null position means the caret.
    if (InsertPos) {
        FMarkup->InsertText(Text, *InsertPos);
        return;
    }
    const PMarkupPointer caret = GetCaretPointer();
    FMarkup->InsertText(Text, *caret);
}

void TPelHTMLEdit::InsertText(const QString& Text, TMarkupRange& TxtRange)
{
    TMarkupPointer at(FMarkup.get());
    // The text goes in front of the range, whose own content is kept.
    at.MoveToPointer(TxtRange.Start());
    FMarkup->InsertText(Text, at);
}

void TPelHTMLEdit::SetInnerHtml(const PMarkupElement& Element, const QString& InnerHtml)
{
    TMarkupRange range(FMarkup.get());
    range.Start().MoveAdjacentToElement(Element, ELEM_ADJ_AfterBegin);
    range.End().MoveAdjacentToElement(Element, ELEM_ADJ_BeforeEnd);
    range.pasteHTML(InnerHtml);
}

void TPelHTMLEdit::InsertHTML(const QString& Html)
{
    // The HTML replaces the selection, and the caret then follows the pasted content.
    const PMarkupRange range = FMarkup->selection().createRange();
    range->pasteHTML(Html);
    FMarkup->selection().SetCaret(range->End());
}

void TPelHTMLEdit::SetSelOuterHTML(const QString& NewText, bool IsHtml)
{
    TMarkupSelection& selection = FMarkup->selection();
    if (selection.type() == u"Control") {
        if (IsHtml)
            InsertHTML(NewText);
        else
            InsertText(NewText);
        return;
    }
    const PMarkupRange range = selection.createRange();
    // The selected content goes first, so that the FONT elements around it can be judged by what
    // remains in them.
    range->pasteHTML(QString());
    PMarkupElement e = range->parentElement();
    // FONT elements left blank are unwrapped from the inside out. The parent is read again each
    // time because the range then stands in a different element.
    while (e && e->tagName() == u"FONT" && TrimmedToSpace(e->innerText()).isEmpty()) {
        DeleteElement(e, false);
        e = range->parentElement();
    }
    if (e && e->tagName() == u"FONT") {
        TMarkupPointer p(FMarkup.get());
        p.MoveToPointer(range->Start());
        // The FONT is split at the gap, so the new content lands between its two halves instead of
        // inheriting its formatting. SplitOuterElement leaves p exactly there.
        SplitOuterElement(e, &p);
        range->MoveToPointers(p, p);
        if (IsHtml)
            range->pasteHTML(NewText);
        else
            range->setText(NewText);
        selection.SetCaret(range->End());
        return;
    }
    if (IsHtml) {
        range->pasteHTML(NewText);
        selection.SetCaret(range->End());
    } else {
        InsertText(NewText, *range);
    }
}

// Finds a place outside the paragraph for new content and may change the document for it. A blank
// paragraph loses its tags, a caret at either edge gives the point before or after the paragraph,
// and a caret in the middle splits it.
PMarkupPointer TPelHTMLEdit::GetInsertPos()
{
    const PMarkupElement para = GetParaElement(GetCurrentElement());
    const PMarkupPointer c = GetCaretPointer();
    if (!para)
        return c;
    if (TrimmedToSpace(para->innerText()).isEmpty()) {
        DeleteElement(para, false);
        return c;
    }
    PMarkupPointer r = FMarkup->CreateMarkupPointer();
    TMarkupPointer edge(FMarkup.get());
    r->MoveToPointer(*c);
    // Climbs out of inline elements to the left. With the caret before the first letter of bold
    // text that opens the paragraph, r ends up before the bold element, which is the paragraph's
    // start, so no split is needed.
    for (PMarkupElement scope = r->CurrentScope(); scope && scope->tagName() != u"P"; scope = r->CurrentScope())
        r->MoveAdjacentToElement(scope, ELEM_ADJ_BeforeBegin);
    edge.MoveAdjacentToElement(para, ELEM_ADJ_AfterBegin);
    if (r->IsEqualTo(edge)) {
        r->MoveAdjacentToElement(para, ELEM_ADJ_BeforeBegin);
        return r;
    }
    // The first climb has moved r, so the check of the right edge starts again from the caret.
    r->MoveToPointer(*c);
    for (PMarkupElement scope = r->CurrentScope(); scope && scope->tagName() != u"P"; scope = r->CurrentScope())
        r->MoveAdjacentToElement(scope, ELEM_ADJ_AfterEnd);
    edge.MoveAdjacentToElement(para, ELEM_ADJ_BeforeEnd);
    if (r->IsEqualTo(edge)) {
        r->MoveAdjacentToElement(para, ELEM_ADJ_AfterEnd);
        return r;
    }
    // Text lies on both sides of the caret, so the paragraph and its inline elements are divided
    // there.
    r->MoveToPointer(*c);
    SplitScopedElements(*r);
    return r;
}

// Replaces the element with two clones. For "abcd" split after "b", the first clone encloses "ab"
// and the second "cd", both with the original's attributes. Callers must not go on using
// OuterElement, which has left the document.
void TPelHTMLEdit::SplitOuterElement(const PMarkupElement& OuterElement, TMarkupPointer* SplitPos)
{
    if (!OuterElement || !OuterElement->InDocument())
        return;
    PMarkupPointer caret;
    if (!SplitPos) {
        caret = GetCaretPointer();
        SplitPos = caret.get();
    }
    TMarkupPointer s(FMarkup.get()), e(FMarkup.get());
    s.MoveAdjacentToElement(OuterElement, ELEM_ADJ_AfterBegin);
    const PMarkupElement a = CreateClonedElement(OuterElement);
    const PMarkupElement b = CreateClonedElement(OuterElement);
    FMarkup->InsertElement(a, s, *SplitPos);
    // The split point leaves the first clone before the second goes in. Otherwise the second would
    // begin inside the first.
    SplitPos->MoveAdjacentToElement(a, ELEM_ADJ_AfterEnd);
    e.MoveAdjacentToElement(OuterElement, ELEM_ADJ_BeforeEnd);
    FMarkup->InsertElement(b, *SplitPos, e);
    // The original goes last, since the end of the second clone was located by it.
    FMarkup->RemoveElement(OuterElement);
    // The split point ends between the halves, where callers insert content or go on splitting the
    // parent.
    SplitPos->MoveAdjacentToElement(b, ELEM_ADJ_BeforeBegin);
}

// Splits from the innermost element out to the P. After each split the position lies between two
// halves inside the parent, which is where the parent must be cut next. Outside a P nothing
// happens.
void TPelHTMLEdit::SplitScopedElements(TMarkupPointer& SplitPos)
{
    const PMarkupElement para = GetParaElement(SplitPos.CurrentScope());
    if (!para)
        return;
    for (PMarkupElement e = SplitPos.CurrentScope(); e && e != para;) {
        // The parent is read beforehand because the split takes e out of the document.
        const PMarkupElement next = e->parentElement();
        SplitOuterElement(e, &SplitPos);
        e = next;
    }
    SplitOuterElement(para, &SplitPos);
}

void TPelHTMLEdit::SplitParaElement(const PMarkupElement& ParaElement, TMarkupPointer& SplitPos)
{
    if (!ParaElement)
        return;
    TMarkupRange range(FMarkup.get());
    range.MoveToPointers(SplitPos, SplitPos);
    // Closing and reopening the paragraph at the split point divides it. The new P is written
    // without attributes, so class and inline style are copied from ParaElement below.
    range.pasteHTML(QStringLiteral("</p><p>"));
    TMarkupPointer m(FMarkup.get()), limit(FMarkup.get());
    m.MoveToPointer(range.Start());
    limit.MoveAdjacentToElement(FMarkup->body(), ELEM_ADJ_BeforeEnd);
    PMarkupElement next;
    FindNextElement(m, limit, next, QStringLiteral("P"));
    if (next) {
        next->setClassName(ParaElement->className());
        next->style().SetCssText(ParaElement->style().cssText());
    }
    // SplitPos ends after the first paragraph's end tag, outside its text.
    SplitPos.MoveAdjacentToElement(ParaElement, ELEM_ADJ_AfterEnd);
}

// ---------------------------------------------------------------- markup walking

PMarkupPointer TPelHTMLEdit::GetCaretPointer()
{
    // The result is a separate pointer: moving it does not move the caret until it is passed to
    // SetCaret.
    PMarkupPointer pointer = FMarkup->CreateMarkupPointer();
    pointer->MoveToPointer(FMarkup->selection().Caret());
    return pointer;
}

PMarkupPointer TPelHTMLEdit::GetCaretAndPointer(TMarkupSelection*& Caret)
{
    // The selection object belongs to the document, so the caller must not delete it.
    Caret = &FMarkup->selection();
    return GetCaretPointer();
}

// Walks right to the next start tag of the given name, or of whatever name if it is empty. M is
// left just inside the element found, so a repeated call continues from there. Element is null
// when nothing was found.
void TPelHTMLEdit::FindNextElement(TMarkupPointer& M, const TMarkupPointer& Limit, PMarkupElement& Element,
                                   const QString& TagName)
{
    Element.reset();
    // The limit is tested before each step, so an element that begins exactly at Limit is still
    // found.
    while (M.IsLeftOfOrEqualTo(Limit)) {
        const int before = M.Index();
        TMarkupContextType context;
        PMarkupElement x;
        if (!M.Right(true, &context, &x))
            return;
        if (context == CONTEXT_TYPE_EnterScope) {
            M.MoveAdjacentToElement(x, ELEM_ADJ_AfterBegin);
            if (TagName.isEmpty() || x->tagName() == TagName) {
                Element = x;
                return;
            }
        } else if (context == CONTEXT_TYPE_ExitScope) {
            M.MoveAdjacentToElement(x, ELEM_ADJ_AfterEnd);
        }
        // A step that does not advance ends the walk.
        if (M.Index() <= before)
            return;
    }
}

// The mirror image of FindNextElement: going left, an element is entered at its end tag, so a
// container is met before its contents. Leaving through a start tag is no match, so ancestors of
// the starting point are not reported.
void TPelHTMLEdit::FindPrevElement(TMarkupPointer& M, const TMarkupPointer& Limit, PMarkupElement& Element,
                                   const QString& TagName)
{
    Element.reset();
    while (M.IsRightOf(Limit)) {
        const int before = M.Index();
        TMarkupContextType context;
        PMarkupElement x;
        if (!M.Left(true, &context, &x))
            return;
        if (context == CONTEXT_TYPE_EnterScope) {
            M.MoveAdjacentToElement(x, ELEM_ADJ_BeforeEnd);
            if (TagName.isEmpty() || x->tagName() == TagName) {
                Element = x;
                return;
            }
        } else if (context == CONTEXT_TYPE_ExitScope) {
            M.MoveAdjacentToElement(x, ELEM_ADJ_BeforeBegin);
        }
        // A step that fails to go left ends the walk, which would otherwise loop forever.
        if (M.Index() >= before)
            return;
    }
}

bool TPelHTMLEdit::FindNextTag(TMarkupPointer& M, const TMarkupPointer& Limit, const QString& TagName, PMarkupElement& Element)
{
    // M stays inside the element returned, so calling again with the same M visits the next match.
    for (;;) {
        FindNextElement(M, Limit, Element, QString());
        if (!Element)
            return false;
        if (TagName.isEmpty() || Element->tagName() == TagName)
            return true;
    }
}

void TPelHTMLEdit::FindNextElementOfType(TMarkupPointer& M, const TMarkupPointer& Limit, PMarkupElement& Element,
                                         const QString& Name)
{
    for (;;) {
        PMarkupElement entered;
        FindNextElement(M, Limit, entered, QString());
        if (!entered) {
            Element.reset();
            return;
        }
        // The ancestors of an entered element count too, so the result may begin before M:
        // entering bold text inside a cell while looking for TD returns that cell.
        if (const PMarkupElement found = GetElementType(Name, entered)) {
            Element = found;
            return;
        }
    }
}

std::vector<PMarkupElement> TPelHTMLEdit::GetParaChildren(const PMarkupElement& Element)
{
    std::vector<PMarkupElement> out;
    // Null stands for the body. Paragraphs nested deeper than direct children are not listed.
    const PMarkupElement parent = Element ? Element : FMarkup->body();
    if (!parent)
        return out;
    for (const PMarkupElement& child : parent->children())
        if (IsParaTag(child))
            out.push_back(child);
    return out;
}

bool TPelHTMLEdit::PlaceCaretInPara(const PMarkupElement& Element)
{
    const PMarkupElement para = GetParaElement(true, Element);
    if (!para)
        return false;
    TMarkupPointer start(FMarkup.get()), end(FMarkup.get());
    start.MoveAdjacentToElement(para, ELEM_ADJ_AfterBegin);
    end.MoveAdjacentToElement(para, ELEM_ADJ_BeforeEnd);
    // A caret already inside the paragraph keeps its place. Otherwise it goes to the end. The
    // result tells that a paragraph exists, not that the caret moved.
    if (!PointerBetween(FMarkup->selection().Caret(), start, end))
        MoveCaret(end);
    return true;
}

bool TPelHTMLEdit::EnsureParaAt(TMarkupPointer& M, const PMarkupElement& Element)
{
    bool newPara = false;
    return EnsureParaAt(M, newPara, Element);
}

// Brings M to a place for text, creating a paragraph if the surroundings call for one. NewParaTag
// is set only when a P was inserted. Within a P or PRE nothing changes, and directly in the body
// true can also come back without a paragraph.
bool TPelHTMLEdit::EnsureParaAt(TMarkupPointer& M, bool& NewParaTag, PMarkupElement Element)
{
    NewParaTag = false;
    PMarkupElement scope = M.CurrentScope();
    if (!scope)
        scope = GetCurrentElement();
    if (!scope)
        scope = FMarkup->body();
    if (!scope)
        return false;
    if (!Element)
        Element = scope;
    if (GetParaElement(true, Element))
        return true;
    // A P holding one blank at M; M goes after its start tag or before its end tag.
    const auto insertBlankPara = [&](int Adjacency) {
        const PMarkupElement para = FMarkup->CreateElement(TAGID_P);
        // The P is inserted empty at M and then given its blank. GetInsertPos treats such a
        // paragraph as empty and drops its tags.
        FMarkup->InsertElement(para, M, M);
        TMarkupPointer inside(FMarkup.get());
        inside.MoveAdjacentToElement(para, ELEM_ADJ_AfterBegin);
        FMarkup->InsertText(QStringLiteral(" "), inside);
        M.MoveAdjacentToElement(para, Adjacency);
        NewParaTag = true;
    };
    TMarkupContextType context = CONTEXT_TYPE_None;
    PMarkupElement left;
    const QString tag = scope->tagName();
    const auto nothingLeft = [&] {
        // Passing false looks left without moving M. Reaching the container's own start tag counts
        // as nothing to the left.
        return !M.Left(false, &context, &left) || context == CONTEXT_TYPE_None || context == CONTEXT_TYPE_ExitScope;
    };
    if (tag == u"BODY") {
        if (nothingLeft())
            return true;
        // After a table or rule a new paragraph is made, because a step to the left would lead
        // into that element instead of into text.
        if (left && (left->tagName() == u"TABLE" || left->tagName() == u"HR")) {
            insertBlankPara(ELEM_ADJ_AfterBegin);
            return true;
        }
        M.Left(true);
        return true;
    }
    if (tag == u"TD") {
        if (nothingLeft())
            insertBlankPara(ELEM_ADJ_BeforeEnd);
        else
            M.Left(true);
        return true;
    }
    // No P or PRE encloses the position, or the test above would have returned, so the item gets a
    // paragraph.
    if (tag == u"LI") {
        insertBlankPara(ELEM_ADJ_BeforeEnd);
        return true;
    }
    if (tag == u"DIV") {
        // A DIV that sets its own editability is refused, and no paragraph is put directly into
        // it.
        if (scope->contentEditable() != u"inherit")
            return false;
        // A P to the left is entered at its end. Other neighbours, text included, lead to a new
        // paragraph.
        if (nothingLeft() || !left || left->tagName() != u"P")
            insertBlankPara(ELEM_ADJ_BeforeEnd);
        else
            M.Left(true);
        return true;
    }
    // From other scopes, such as inline elements, M walks left until it stands in a P. It gives up
    // at the body or when a step makes no progress, and M may then have moved although the result
    // is false.
    for (;;) {
        const int before = M.Index();
        if (!M.Left(true))
            return false;
        const PMarkupElement current = M.CurrentScope();
        if (!current || current->tagName() == u"BODY" || M.Index() >= before)
            return false;
        if (current->tagName() == u"P")
            return true;
    }
}

void TPelHTMLEdit::EnsureTrailingPara()
{
    const PMarkupElement body = FMarkup->body();
    if (!body)
        return;
    const auto children = body->children();
    // A body without child elements is left alone. Only a last child other than P or PRE calls for
    // a paragraph.
    if (!children.empty() && !IsParaTag(children.back()))
        InsertParaTag(children.back(), true);
}
