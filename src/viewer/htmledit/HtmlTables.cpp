/*
 * Reads and edits the rows and cells of a table by walking the element tree. The lists are built
 * anew from the children on each call, so an index holds only until the table next changes.
 * Insertions and removals go through markup pointers of the document, and the index functions
 * search the same lists that the editing functions use, so their positions agree.
 */
#include "viewer/htmledit/HtmlTables.h"

#include "platform/html/MarkupDocument.h"

#include <algorithm>

namespace HtmlTables {

namespace {

bool IsSection(const PMarkupElement& E)
{
    // The comparison is case-sensitive and counts on tag names in upper case.
    return E->tagName() == u"TBODY" || E->tagName() == u"THEAD" || E->tagName() == u"TFOOT";
}

std::vector<PMarkupElement> ChildrenOf(const PMarkupElement& Parent, bool (*Keep)(const PMarkupElement&))
{
    // A null parent gives an empty list, which lets callers pass on a missing table or row
    // unchecked.
    std::vector<PMarkupElement> Out;
    if (Parent)
        for (const PMarkupElement& C : Parent->children())
            if (Keep(C))
                Out.push_back(C);
    return Out;
}

bool IsRow(const PMarkupElement& E)
{
    return E->tagName() == u"TR";
}

bool IsCell(const PMarkupElement& E)
{
    return E->tagName() == u"TD" || E->tagName() == u"TH";
}

PMarkupElement TableOf(const PMarkupElement& Row)
{
    // Stops at the nearest TABLE, so a row of a nested table belongs to the inner one.
    for (PMarkupElement E = Row ? Row->parentElement() : nullptr; E; E = E->parentElement())
        if (E->tagName() == u"TABLE")
            return E;
    return nullptr;
}

int IndexIn(const std::vector<PMarkupElement>& List, const PMarkupElement& E)
{
    // Compares the shared pointers, so it looks for the same element object, not for equal
    // content.
    const auto At = std::find(List.begin(), List.end(), E);
    return At == List.end() ? -1 : int(At - List.begin());
}

// A new element placed at one pointer.
PMarkupElement PlaceAt(TMarkupDocument& Doc, const QString& Tag, const PMarkupElement& By, int Adjacency)
{
    const PMarkupElement E = Doc.CreateElementByName(Tag);
    TMarkupPointer At(&Doc);
    At.MoveAdjacentToElement(By, Adjacency);
    // Start and end are the same pointer, so the new element encloses no existing content.
    Doc.InsertElement(E, At, At);
    return E;
}

} // namespace

std::vector<PMarkupElement> tBodies(const PMarkupElement& Table)
{
    return ChildrenOf(Table, IsSection);
}

std::vector<PMarkupElement> rows(const PMarkupElement& Table)
{
    std::vector<PMarkupElement> Out;
    if (!Table)
        return Out;
    // Looks only at direct children and at rows directly in a section, which keeps out tables
    // nested in cells. A THEAD with one row, followed by a TBODY with two, gives indexes 0, 1 and
    // 2.
    for (const PMarkupElement& C : Table->children()) {
        if (IsRow(C))
            Out.push_back(C);
        else if (IsSection(C))
            for (const PMarkupElement& R : ChildrenOf(C, IsRow))
                Out.push_back(R);
    }
    return Out;
}

std::vector<PMarkupElement> cells(const PMarkupElement& Row)
{
    return ChildrenOf(Row, IsCell);
}

PMarkupElement insertRow(TMarkupDocument& Doc, const PMarkupElement& Table, int Index)
{
    const std::vector<PMarkupElement> Rows = rows(Table);
    // The new row lands in the same section as the row it precedes. With three rows, index 1 goes
    // before the second, while -1 and 3 both go behind the last, in that row's section.
    if (Index >= 0 && size_t(Index) < Rows.size())
        return PlaceAt(Doc, QStringLiteral("TR"), Rows[size_t(Index)], ELEM_ADJ_BeforeBegin);
    if (!Rows.empty())
        return PlaceAt(Doc, QStringLiteral("TR"), Rows.back(), ELEM_ADJ_AfterEnd);
    const std::vector<PMarkupElement> Bodies = tBodies(Table);
    // Without rows, an existing empty section is reused, the last one if there are several.
    const PMarkupElement Body = Bodies.empty() ? PlaceAt(Doc, QStringLiteral("TBODY"), Table, ELEM_ADJ_BeforeEnd) : Bodies.back();
    return PlaceAt(Doc, QStringLiteral("TR"), Body, ELEM_ADJ_BeforeEnd);
}

PMarkupElement insertCell(TMarkupDocument& Doc, const PMarkupElement& Row, int Index)
{
    const std::vector<PMarkupElement> Cells = cells(Row);
    if (Index >= 0 && size_t(Index) < Cells.size())
        return PlaceAt(Doc, QStringLiteral("TD"), Cells[size_t(Index)], ELEM_ADJ_BeforeBegin);
    return PlaceAt(Doc, QStringLiteral("TD"), Row, ELEM_ADJ_BeforeEnd);
}

void deleteRow(TMarkupDocument& Doc, const PMarkupElement& Table, int Index)
{
    const std::vector<PMarkupElement> Rows = rows(Table);
    // An index outside the list, -1 included, removes nothing.
    if (Index >= 0 && size_t(Index) < Rows.size())
        RemoveWhole(Doc, Rows[size_t(Index)]);
}

int rowIndex(const PMarkupElement& Row)
{
    // Counts across all sections; a null row finds no table and ends in -1.
    return IndexIn(rows(TableOf(Row)), Row);
}

int cellIndex(const PMarkupElement& Cell)
{
    return Cell ? IndexIn(cells(Cell->parentElement()), Cell) : -1;
}

void RemoveWhole(TMarkupDocument& Doc, const PMarkupElement& Element)
{
    // Both pointers stand outside the element's own tags, so the tags go together with the
    // content.
    TMarkupPointer From(&Doc), To(&Doc);
    From.MoveAdjacentToElement(Element, ELEM_ADJ_BeforeBegin);
    To.MoveAdjacentToElement(Element, ELEM_ADJ_AfterEnd);
    Doc.Remove(From, To);
}

} // namespace HtmlTables
