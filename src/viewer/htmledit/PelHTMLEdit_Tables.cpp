// Tables: inserting one at the caret or over the selected paragraphs, rows and new cells,
// deleting, turning into paragraphs, joining and splitting.
#include "viewer/htmledit/PelHTMLEdit.h"

#include "foundation/Exceptions.h"
#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/HtmlBehaviors.h"
#include "viewer/htmledit/HtmlTables.h"

namespace {

// The non-breaking space gives the paragraph content, as an empty one would collapse and leave the
// cell without a line.
const QString EmptyCellHtml = QStringLiteral("<p>&nbsp;</p>");

// Copies the named attributes that the source has.
void CopyAttributes(const PMarkupElement& To, const PMarkupElement& From, std::initializer_list<const char*> Names)
{
    for (const char* Name : Names)
        if (From->hasAttribute(QLatin1String(Name)))
            To->setAttribute(QLatin1String(Name), From->getAttribute(QLatin1String(Name)));
}

// The rows from First on appended to Target, cells with their sizes and alignment, in the class.
void AppendRows(TMarkupDocument& Doc, const PMarkupElement& Target, const std::vector<PMarkupElement>& Rows, size_t First,
                const QString& ClassName)
{
    // Only the listed attributes and the inner HTML are carried over. A cell's own class is
    // dropped in favour of ClassName, so the copied rows look like the table they join; with an
    // empty ClassName the cells get no class. The source rows stay in place, and the callers
    // remove them afterwards.
    for (size_t R = First; R < Rows.size(); ++R) {
        const PMarkupElement Row = HtmlTables::insertRow(Doc, Target, -1);
        CopyAttributes(Row, Rows[R], {"align", "valign"});
        for (const PMarkupElement& Cell : HtmlTables::cells(Rows[R])) {
            const PMarkupElement New = HtmlTables::insertCell(Doc, Row, -1);
            CopyAttributes(New, Cell, {"rowspan", "colspan", "align", "valign", "nowrap", "width", "height"});
            if (!ClassName.isEmpty())
                New->setClassName(ClassName);
            New->setInnerHTML(Cell->innerHTML());
        }
    }
}

} // namespace

bool TPelHTMLEdit::InsertTable(int NumRows, int NumCols, const QString&)
{
    if (NumCols < 1)
        throw Exception(QStringLiteral("Eine Tabelle braucht mindestens eine Spalte."));
    TMarkupDocument& Doc = *FMarkup;
    // Whole percentages that add up to 100: each column gets the rounded-down share, and the last
    // columns take one more each until the remainder is used up. Seven columns start at 14, which
    // makes 98, so the last two become 15.
    std::vector<int> Widths(size_t(NumCols), 100 / NumCols);
    for (int C = NumCols - 100 % NumCols; C < NumCols; ++C)
        ++Widths[size_t(C)];
    const std::vector<PMarkupElement> Paras = GetSelectedElements(QStringLiteral("P"));
    PMarkupPointer At;
    // Without selected paragraphs the table goes to the insert position, otherwise directly before
    // the first of them.
    if (Paras.empty()) {
        At = GetInsertPos();
    } else {
        At = Doc.CreateMarkupPointer();
        At->MoveAdjacentToElement(Paras.front(), ELEM_ADJ_BeforeBegin);
    }
    const PMarkupElement Table = Doc.CreateElementByName(
        QStringLiteral("TABLE"), QStringLiteral("border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"2\""));
    Doc.InsertElement(Table, *At, *At);
    // Every selected paragraph gets its own row, even when fewer rows were asked for: three
    // paragraphs with NumRows 2 give three rows, and with NumRows 5 the last two rows stay empty.
    const int Rows = std::max(NumRows, int(Paras.size()));
    for (int R = 0; R < Rows; ++R) {
        const PMarkupElement Row = HtmlTables::insertRow(Doc, Table, -1);
        for (int C = 0; C < NumCols; ++C) {
            const PMarkupElement Cell = HtmlTables::insertCell(Doc, Row, -1);
            Cell->setAttribute(QStringLiteral("width"), QString::number(Widths[size_t(C)]) + u'%');
            Cell->setAttribute(QStringLiteral("valign"), QStringLiteral("top"));
            // The first column takes the paragraphs as full HTML, tag and attributes included; all
            // other cells get the empty paragraph.
            Cell->setInnerHTML(C == 0 && size_t(R) < Paras.size() ? Paras[size_t(R)]->outerHTML() : EmptyCellHtml);
        }
    }
    // The originals go only after their HTML has been copied into the cells; until then the text
    // stands in the document twice.
    for (const PMarkupElement& Para : Paras)
        HtmlTables::RemoveWhole(Doc, Para);
    // The caret moves only now, when the table is filled and the paragraphs it may have stood in
    // are gone.
    MoveCaretToElement(Table, true);
    if (FAutoZeroBorders)
        AddZeroBorderTable(Table);
    return true;
}

// The new row takes its cell count and cell attributes from a model: the row now at Index, or the
// last row when Index is negative or past the end. A table without rows offers no model and gives
// null.
PMarkupElement TPelHTMLEdit::InsertTableRow(const PMarkupElement& Table, int Index)
{
    const std::vector<PMarkupElement> Rows = HtmlTables::rows(Table);
    if (Rows.empty())
        return nullptr;
    const PMarkupElement Model = Index < 0 || size_t(Index) >= Rows.size() ? Rows.back() : Rows[size_t(Index)];
    const PMarkupElement Row = HtmlTables::insertRow(*FMarkup, Table, Index < 0 ? -1 : Index);
    for (const PMarkupElement& Cell : HtmlTables::cells(Model))
        InitNewCell(HtmlTables::insertCell(*FMarkup, Row, -1), Cell, QString());
    return Row;
}

// Makes a new cell look like FromCell without taking its content. The attributes are copied first,
// because the overload below is then given the width and height read back from the new cell.
void TPelHTMLEdit::InitNewCell(const PMarkupElement& NewCell, const PMarkupElement& FromCell, const QString& CellText)
{
    CopyAttributes(NewCell, FromCell,
                   {"rowspan", "colspan", "align", "valign", "bgcolor", "nowrap", "background", "bordercolor",
                    "bordercolorlight", "bordercolordark", "width", "height", "class", "style"});
    InitNewCell(NewCell, NewCell->getAttribute(QStringLiteral("width")), NewCell->getAttribute(QStringLiteral("height")),
                CellText);
}

void TPelHTMLEdit::InitNewCell(const PMarkupElement& NewCell, const QString& CellWidth, const QString& CellHeight,
                               const QString& CellText)
{
    // An empty width or height means leave as is, so a value already on the cell survives.
    if (!CellWidth.isEmpty())
        NewCell->setAttribute(QStringLiteral("width"), CellWidth);
    if (!CellHeight.isEmpty())
        NewCell->setAttribute(QStringLiteral("height"), CellHeight);
    NewCell->setInnerHTML(CellText.isEmpty() ? EmptyCellHtml : CellText);
    // FShowZeroBorders is read whenever the behaviour asks, so switching it needs no new behaviour
    // on the cell. Both callbacks hold this and must not be called after the control is gone.
    if (FAutoZeroBorders)
        AttachBehavior(std::make_shared<TTableBehavior>(
            NewCell, [this](TCustomBehavior*, bool& Show) { Show = FShowZeroBorders; },
            [this](const PMarkupElement& Element) { return BorderStyleOf(Element); }));
}

// Takes the table apart from the inside out: rows, then bodies, then whatever children are left
// with their own children, and the table element last. Each list is fetched before its elements
// are removed and run from the back.
void TPelHTMLEdit::DeleteTable(const PMarkupElement& Table)
{
    if (!Table)
        return;
    TMarkupDocument& Doc = *FMarkup;
    const std::vector<PMarkupElement> Rows = HtmlTables::rows(Table);
    for (auto R = Rows.rbegin(); R != Rows.rend(); ++R)
        HtmlTables::RemoveWhole(Doc, *R);
    const std::vector<PMarkupElement> Bodies = HtmlTables::tBodies(Table);
    for (auto B = Bodies.rbegin(); B != Bodies.rend(); ++B)
        Doc.RemoveElement(*B);
    const std::vector<PMarkupElement> Children = Table->children();
    for (auto C = Children.rbegin(); C != Children.rend(); ++C) {
        const std::vector<PMarkupElement> Inner = (*C)->children();
        for (auto I = Inner.rbegin(); I != Inner.rend(); ++I)
            Doc.RemoveElement(*I);
        Doc.RemoveElement(*C);
    }
    Doc.RemoveElement(Table);
}

void TPelHTMLEdit::ChangeTableToText(const PMarkupElement& Element)
{
    if (!Element)
        return;
    TMarkupDocument& Doc = *FMarkup;
    TMarkupPointer Before(&Doc);
    Before.MoveAdjacentToElement(Element, ELEM_ADJ_BeforeBegin);
    // The caret leaves the table before its contents are taken apart.
    MoveCaretToPtr(Before, true);
    for (const PMarkupElement& Row : HtmlTables::rows(Element))
        for (const PMarkupElement& Cell : HtmlTables::cells(Row)) {
            // Cells are read row by row, and blank ones leave nothing behind. A cell holding only
            // "abc" goes in as "<P>abc</P>".
            QString Html = Cell->innerHTML();
            if (Html.trimmed().isEmpty())
                continue;
            // Content without a paragraph would be lost: it goes in as one.
            if (!Html.contains(QStringLiteral("</P>")))
                Html = QStringLiteral("<P>") + Html + QStringLiteral("</P>");
            // Set anew before each insertion, directly in front of the table. Each piece therefore
            // lands behind the previous one, and the text keeps its reading order.
            Before.MoveAdjacentToElement(Element, ELEM_ADJ_BeforeBegin);
            Doc.InsertHtml(Html, Before, Element->parentElement());
        }
    DeleteTable(Element);
}

void TPelHTMLEdit::CombineTables(const PMarkupElement& Table1, const PMarkupElement& Table2)
{
    if (!Table1 || !Table2)
        return;
    // Copies all rows of Table2 behind those of Table1, with Table1's class on the cells. Table2
    // may be deleted only after that, since its rows are the source.
    AppendRows(*FMarkup, Table1, HtmlTables::rows(Table2), 0, Table1->className());
    MoveCaretToElement(Table1, true);
    DeleteTable(Table2);
}

// Rows from RowIndex on move to a new table directly behind the old one, which is returned. With
// four rows and RowIndex 1, the first row stays and three move. A negative index counts as 0 and
// moves them all.
PMarkupElement TPelHTMLEdit::SplitTable(const PMarkupElement& Table, int RowIndex)
{
    if (!Table)
        return nullptr;
    TMarkupDocument& Doc = *FMarkup;
    const QString ClassName = Table->className();
    const PMarkupElement New = Doc.CreateElementByName(QStringLiteral("TABLE"));
    TMarkupPointer After(&Doc);
    After.MoveAdjacentToElement(Table, ELEM_ADJ_AfterEnd);
    Doc.InsertElement(New, After, After);
    CopyAttributes(New, Table, {"border", "width", "cellspacing", "cellpadding"});
    const std::vector<PMarkupElement> Rows = HtmlTables::rows(Table);
    const size_t First = size_t(std::max(RowIndex, 0));
    AppendRows(Doc, New, Rows, First, ClassName);
    // Removes the moved rows from the last down to First, after AppendRows has copied them.
    // Counting R one above the row's index keeps the unsigned counter from passing below zero when
    // First is 0.
    for (size_t R = Rows.size(); R > First; --R)
        HtmlTables::RemoveWhole(Doc, Rows[R - 1]);
    if (!ClassName.isEmpty())
        New->setClassName(ClassName);
    MoveCaretToElement(New, true);
    if (FAutoZeroBorders)
        AddZeroBorderTable(New);
    return New;
}

// Finds a table that ends directly before this one. One step to the left from the table's start
// must enter another TABLE through its end; text or any other element in between gives null.
PMarkupElement TPelHTMLEdit::GetTableAbove(const PMarkupElement& TableElement)
{
    if (!TableElement)
        return nullptr;
    TMarkupPointer M(FMarkup.get());
    M.MoveAdjacentToElement(TableElement, ELEM_ADJ_BeforeBegin);
    TMarkupContextType Context = CONTEXT_TYPE_None;
    PMarkupElement Element;
    if (M.Left(true, &Context, &Element) && Context == CONTEXT_TYPE_EnterScope && Element && Element->tagName() == u"TABLE")
        return Element;
    return nullptr;
}
