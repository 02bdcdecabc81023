/*
 * Collects the elements a formatting command acts on and writes classes and styles to them. A load
 * replaces the list from the document's selection, and the setters then work on that list without
 * looking at the selection again, so a load has to come first. The paragraph list also keeps the
 * style its items have in common, which later calls compare with and update. The free functions
 * compare markup pointers, swap an element's tag and cut file names out of paths.
 */
#include "viewer/htmledit/PelHTMLEditStuff.h"

#include "viewer/htmledit/CssStuff.h"
#include "viewer/htmledit/SpellLanguages.h"

#include "platform/html/MarkupDocument.h"

#include <algorithm>

namespace {
// One list for the whole program: what one caller loads, the next one finds there. SelectedParas
// is a constant pointer to it, so the list can change but not be swapped for another.
TParaElements SelectedParasStore;
}

TParaElements* const SelectedParas = &SelectedParasStore;

void TElementList::AddNewItem(const PMarkupElement& Element)
{
    if (std::none_of(FItems.begin(), FItems.end(), [&](const PMarkupElement& e) { return SameElement(e, Element); }))
        FItems.push_back(Element);
}

void TElementList::SetSelectedClass(const QString& Value)
{
    // Class "*" stands for a mixed selection, so writing it back would wipe out the differing
    // classes of the items.
    if (Value == u"*" || Value == FSelectedClass)
        return;
    FSelectedClass = Value;
    for (const PMarkupElement& element : FItems)
        element->setClassName(Value);
}

void TElementList::LoadSelectedElements(TMarkupDocument* Document, const QStringList& TagNames)
{
    // Reset before the early returns, so that a null document, a control selection or a missing
    // range leaves an empty list and class "*", not the previous selection.
    FSelectedClass = QStringLiteral("*");
    FItems.clear();
    if (!Document)
        return;
    TMarkupSelection& selection = Document->selection();
    if (selection.type() == u"Control")
        return;
    const PMarkupRange range = selection.createRange();
    if (!range)
        return;
    const PMarkupElement parent = range->parentElement();
    if (!parent)
        return;
    // The nearest match above the range's parent wins and ends up as the sole item. The parent
    // itself is not tested here, since it may hold several matches that the search below has to
    // tell apart.
    for (PMarkupElement e = parent->parentElement(); e; e = e->parentElement()) {
        if (TagNames.contains(e->tagName())) {
            FItems.push_back(e);
            FSelectedClass = e->className();
            return;
        }
    }
    // A caret directly inside a matching element: the range is empty and its parent is the item.
    if (range->Start().IsEqualTo(range->End()) && TagNames.contains(parent->tagName())) {
        FItems.push_back(parent);
        FSelectedClass = parent->className();
        return;
    }
    const QString parentOuter = parent->outerHTML();
    TMarkupPointer before(Document), after(Document);
    for (const QString& tag : TagNames) {
        for (const PMarkupElement& element : Document->getElementsByTagName(tag)) {
            const PMarkupElement container = element->parentElement();
            // Elements directly inside a DIV that is set as not editable stay out of the list.
            if (container && container->tagName() == u"DIV" && container->contentEditable() == u"false")
                continue;
            before.MoveAdjacentToElement(element, ELEM_ADJ_BeforeBegin);
            after.MoveAdjacentToElement(element, ELEM_ADJ_AfterEnd);
            // One edge inside the selection is enough, so a paragraph that is selected only in
            // part counts. The comparison includes both ends of the range.
            if (!PointerBetween(before, range->Start(), range->End()) && !PointerBetween(after, range->Start(), range->End()))
                continue;
            // The first item gives the class and one that differs turns it into "*", where it
            // stays: classes a, a, b give "a", "a", "*".
            if (FItems.empty())
                FSelectedClass = element->className();
            else if (element->className() != FSelectedClass)
                FSelectedClass = QStringLiteral("*");
            FItems.push_back(element);
            if (element->outerHTML() == parentOuter)
                return;
        }
    }
}

TParaElements::TParaElements()
    : FComputedStyles(std::make_unique<CssStuff::TParaStyle>()), FParaStyle(std::make_unique<CssStuff::TParaStyle>())
{
}

TParaElements::~TParaElements() = default;

void TParaElements::LoadSelectedParas(TMarkupDocument* Document)
{
    LoadSelectedElements(Document, {QStringLiteral("P"), QStringLiteral("PRE")});
}

bool TParaElements::UpdateStyles(TMarkupDocument* Document)
{
    LoadSelectedParas(Document);
    if (FItems.empty()) {
        FComputedStyles->SetDefaults();
        return false;
    }
    // The first item's style is the starting value. Each further item is read into FParaStyle, a
    // scratch object, and folded into the computed style.
    FComputedStyles->GetFromStyle(FItems.front());
    for (size_t i = 1; i < FItems.size(); ++i) {
        FParaStyle->GetFromStyle(FItems[i]);
        FComputedStyles->ComputeStyles(*FParaStyle);
    }
    return true;
}

CssStuff::TTextAlign TParaElements::TextAlign() const
{
    return FComputedStyles->TextAlign;
}

void TParaElements::SetTextAlign(CssStuff::TTextAlign Value)
{
    // Compares with the computed value of the last UpdateStyles, not with the elements themselves.
    if (Value == FComputedStyles->TextAlign)
        return;
    FComputedStyles->TextAlign = Value;
    for (const PMarkupElement& element : FItems)
        element->style().Set(QStringLiteral("text-align"), QLatin1String(CssStuff::TextAlignKeywords[Value]));
}

void TParaElements::ChangeClass(const CssStuff::TFormatTempl* FormatTempl)
{
    // A null template or one with id 0 gives an empty name, which clears the class of every item.
    const QString name = FormatTempl && FormatTempl->IntID() != 0 ? FormatTempl->CssName() : QString();
    for (const PMarkupElement& element : FItems)
        element->setClassName(name);
}

void TParaElements::SetStyes(const QString& ImagesPath, const CssStuff::TParaStyle& ParaStyle)
{
    // The text is built once for all items, with the backslashes of the image path turned into
    // slashes for use in CSS.
    const QString css = ParaStyle.AsText(QString(ImagesPath).replace(u'\\', u'/'), false, CssStuff::CssUnsetColor);
    for (const PMarkupElement& element : FItems) {
        element->style().SetCssText(css);
        // Mixed languages leave each item's own attribute alone, while no language or an empty id
        // removes it.
        if (ParaStyle.LanguageInfo == MixedLanguageEntry)
            continue;
        const QString id = ParaStyle.LanguageInfo ? ParaStyle.LanguageInfo->HtmlID() : QString();
        if (id.isEmpty())
            element->removeAttribute(QStringLiteral("language"));
        else
            element->setAttribute(QStringLiteral("language"), id);
    }
}

bool TParaElements::FilterSections()
{
    if (FItems.size() < 2)
        return false;
    const auto inDiv = [](const PMarkupElement& e) {
        const PMarkupElement parent = e->parentElement();
        return parent && parent->tagName() == u"DIV";
    };
    const bool firstInDiv = inDiv(FItems.front());
    bool deleted = false;
    // Runs from the back so that erasing does not shift the items still to be visited. It stops at
    // index 1, as item 0 sets the rule: DIV, other, DIV keeps items 0 and 2.
    for (size_t i = FItems.size() - 1; i >= 1; --i) {
        if (inDiv(FItems[i]) != firstInDiv) {
            FItems.erase(FItems.begin() + long(i));
            deleted = true;
        }
    }
    return deleted;
}

bool PointersEqual(const TMarkupPointer& A, const TMarkupPointer& B) { return A.IsEqualTo(B); }
bool PointerLeftOf(const TMarkupPointer& A, const TMarkupPointer& B) { return A.IsLeftOf(B); }
bool PointerLeftOfOrEqual(const TMarkupPointer& A, const TMarkupPointer& B) { return A.IsLeftOfOrEqualTo(B); }
bool PointerRightOf(const TMarkupPointer& A, const TMarkupPointer& B) { return A.IsRightOf(B); }
bool PointerRightOfOrEqual(const TMarkupPointer& A, const TMarkupPointer& B) { return A.IsRightOfOrEqualTo(B); }

bool PointerBetween(const TMarkupPointer& Pointer, const TMarkupPointer& Start, const TMarkupPointer& End)
{
    return Pointer.IsRightOfOrEqualTo(Start) && Pointer.IsLeftOfOrEqualTo(End);
}

bool SameElement(const PMarkupElement& A, const PMarkupElement& B)
{
    return SameMarkupElement(A, B);
}

PMarkupElement ChangeElementTag(TMarkupDocument* MarkupServices, const PMarkupElement& Element, int TagID)
{
    if (!MarkupServices || !Element || !Element->InDocument())
        return nullptr;
    TMarkupPointer start(MarkupServices), end(MarkupServices);
    start.MoveAdjacentToElement(Element, ELEM_ADJ_AfterBegin);
    end.MoveAdjacentToElement(Element, ELEM_ADJ_BeforeEnd);
    const PMarkupElement element = MarkupServices->CreateElement(TagID);
    if (!element)
        return nullptr;
    // The new element is first placed inside the old one, around all its content. Only then does
    // the old tag go, so the content never leaves the document.
    element->mergeAttributes(*Element);
    if (const QString id = Element->id(); !id.isEmpty())
        element->setId(id);
    MarkupServices->InsertElement(element, start, end);
    MarkupServices->RemoveElement(Element);
    return element;
}

QString ImageFileName(const QString& Text)
{
    if (Text.left(7).compare(QLatin1String("http://"), Qt::CaseInsensitive) == 0)
        return Text;
    // The later of the two separators counts, and -1 from both means there is none: "a/b\c.gif"
    // has them at 1 and 3 and gives "c.gif".
    const qsizetype slash = std::max(Text.lastIndexOf(u'/'), Text.lastIndexOf(u'\\'));
    return slash < 0 ? Text : Text.mid(slash + 1);
}

QString AnchorFileName(const PMarkupElement& Anchor)
{
    return Anchor ? ImageFileName(Anchor->getAttribute(QStringLiteral("href"))) : QString();
}
