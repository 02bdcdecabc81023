/*
 * Draws and handles a grid of one or two rows that scrolls sideways by whole columns, the leading
 * fixed rows acting as headers. The setters keep the selection, fixed rows and first shown column
 * within range of each other, then request a repaint. Painting and hit testing both count from the
 * first shown column, which is kept in step with the horizontal scroll bar. A left press either
 * arms a column move or selects a cell and may grow into a drag; the release completes whichever
 * is pending. Drops are resolved by looking up the grid under the cursor and asking its handlers.
 */
#include "controls/DrawGrid.h"

#include "platform/win/Canvas.h"
#include "platform/win/QtTypes.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <algorithm>

TDrawGrid::TDrawGrid(QWidget* AOwner) : QAbstractScrollArea(AOwner)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::StyledPanel);
    viewport()->setMouseTracking(false);
    // Storage for both rows exists from the start, whatever the row count, so changing that count
    // never has to resize it.
    FCells.resize(2);
}

TDrawGrid::~TDrawGrid() = default;

// Resizes both stored rows, so cells kept by a smaller count survive and those beyond it are lost.
// The selected column is pulled back to the last one: going from 5 to 3 columns with column 4
// selected leaves column 2. It is -1 while there are no columns and returns to 0 once there are
// some.
void TDrawGrid::SetColCount(int32_t Value)
{
    Value = std::max(Value, 0);
    FColCount = Value;
    for (auto& Row : FCells)
        Row.resize(size_t(Value));
    if (FCol >= Value)
        FCol = Value - 1;
    if (FCol < 0 && Value > 0)
        FCol = 0;
    FLeftCol = std::clamp(FLeftCol, 0, std::max(0, Value - 1));
    UpdateScrollBar();
    viewport()->update();
}

// The limits depend on each other in this order: row count, then fixed rows, then selected row.
// Shrinking to one row forces the fixed rows to 0; the second row's cells stay stored and reappear
// when the count is 2 again.
void TDrawGrid::SetRowCount(int32_t Value)
{
    FRowCount = std::clamp(Value, 1, 2);
    FFixedRows = std::min(FFixedRows, FRowCount - 1);
    FRow = std::clamp(FRow, FFixedRows, FRowCount - 1);
    viewport()->update();
}

// At least one row always stays unfixed, so the selection has somewhere to go.
void TDrawGrid::SetFixedRows(int32_t Value)
{
    FFixedRows = std::clamp(Value, 0, FRowCount - 1);
    FRow = std::max(FRow, FFixedRows);
    viewport()->update();
}

void TDrawGrid::SetDefaultColWidth(int32_t Value)
{
    // The minimum of 1 matters because the width is used as a divisor for visible columns and hit
    // testing.
    FColWidth = std::max(Value, 1);
    UpdateScrollBar();
    viewport()->update();
}

int32_t TDrawGrid::RowHeights(int32_t Row) const
{
    return Row >= 0 && Row < 2 ? FRowHeights[size_t(Row)] : 0;
}

void TDrawGrid::SetRowHeights(int32_t Row, int32_t Value)
{
    if (Row < 0 || Row > 1)
        return;
    FRowHeights[size_t(Row)] = std::max(Value, 0);
    viewport()->update();
}

int32_t TDrawGrid::GridHeight() const
{
    int32_t H = 0;
    for (int32_t R = 0; R < FRowCount; ++R)
        H += FRowHeights[size_t(R)];
    return H;
}

void TDrawGrid::SetCol(int32_t Value)
{
    if (Value < 0 || Value >= FColCount)
        return;
    FCol = Value;
    viewport()->update();
}

// The last allowed value leaves the final columns filling the view: with 10 columns and 4 visible
// it is 6.
void TDrawGrid::SetLeftCol(int32_t Value)
{
    const int32_t Last = std::max(0, FColCount - VisibleColCount());
    FLeftCol = std::clamp(Value, 0, Last);
    horizontalScrollBar()->setValue(FLeftCol);
    viewport()->update();
}

// Counts whole columns only, but reports at least 1 even when the viewport is narrower than a
// column.
int32_t TDrawGrid::VisibleColCount() const
{
    return std::max(1, viewport()->width() / FColWidth);
}

void* TDrawGrid::Objects(int32_t ACol, int32_t ARow) const
{
    if (ACol < 0 || ACol >= FColCount || ARow < 0 || ARow >= FRowCount)
        return nullptr;
    return FCells[size_t(ARow)][size_t(ACol)].Object;
}

void TDrawGrid::SetObjects(int32_t ACol, int32_t ARow, void* Value)
{
    if (ACol < 0 || ACol >= FColCount || ARow < 0 || ARow >= FRowCount)
        return;
    // Only the pointer is stored; one it replaces is overwritten, not freed.
    FCells[size_t(ARow)][size_t(ACol)].Object = Value;
    viewport()->update();
}

QString TDrawGrid::Cells(int32_t ACol, int32_t ARow) const
{
    if (ACol < 0 || ACol >= FColCount || ARow < 0 || ARow >= FRowCount)
        return {};
    return FCells[size_t(ARow)][size_t(ACol)].Text;
}

void TDrawGrid::SetCells(int32_t ACol, int32_t ARow, const QString& Value)
{
    if (ACol < 0 || ACol >= FColCount || ARow < 0 || ARow >= FRowCount)
        return;
    FCells[size_t(ARow)][size_t(ACol)].Text = Value;
    viewport()->update();
}

// Gives viewport coordinates, or an empty result for columns scrolled off to the left. With first
// shown column 2 and width 50, column 4 starts at X = 100.
TRect TDrawGrid::CellRect(int32_t ACol, int32_t ARow) const
{
    if (ACol < FLeftCol || ACol >= FColCount || ARow < 0 || ARow >= FRowCount)
        return {};
    const int32_t X = (ACol - FLeftCol) * FColWidth;
    const int32_t Y = ARow == 0 ? 0 : FRowHeights[0];
    return {X, Y, X + FColWidth, Y + FRowHeights[size_t(ARow)]};
}

// Reverses the cell geometry; both outputs stay -1 unless the point hits a cell. With first shown
// column 3 and width 40, X = 95 gives column 5.
void TDrawGrid::MouseToCell(int32_t X, int32_t Y, int32_t& ACol, int32_t& ARow) const
{
    ACol = -1;
    ARow = -1;
    if (X < 0 || Y < 0)
        return;
    const int32_t C = FLeftCol + X / FColWidth;
    if (C >= FColCount)
        return;
    int32_t R = Y < FRowHeights[0] ? 0 : 1;
    if (R >= FRowCount || Y >= GridHeight())
        return;
    ACol = C;
    ARow = R;
}

void TDrawGrid::MoveColumn(int32_t FromIndex, int32_t ToIndex)
{
    if (FromIndex < 0 || FromIndex >= FColCount || ToIndex < 0 || ToIndex >= FColCount || FromIndex == ToIndex)
        return;
    for (auto& Row : FCells) {
        TCell Moved = Row[size_t(FromIndex)];
        Row.erase(Row.begin() + FromIndex);
        // The target is the column's final index, as the insert follows the erase: moving 0 to 2
        // turns A B C D into B C A D.
        Row.insert(Row.begin() + ToIndex, Moved);
    }
    viewport()->update();
    if (OnColumnMoved)
        OnColumnMoved(this, FromIndex, ToIndex);
}

void TDrawGrid::UpdateScrollBar()
{
    QScrollBar* Bar = horizontalScrollBar();
    Bar->setRange(0, std::max(0, FColCount - VisibleColCount()));
    Bar->setPageStep(VisibleColCount());
    Bar->setSingleStep(1);
    FLeftCol = std::min(FLeftCol, Bar->maximum());
}

// The pixel offsets are ignored because the bar's value is itself a column index.
void TDrawGrid::scrollContentsBy(int, int)
{
    FLeftCol = horizontalScrollBar()->value();
    viewport()->update();
}

void TDrawGrid::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    // The number of visible columns follows the viewport width, so the scroll range must be
    // recomputed.
    UpdateScrollBar();
}

void TDrawGrid::paintEvent(QPaintEvent*)
{
    QPainter Painter(viewport());
    Painter.fillRect(viewport()->rect(), ToQColor(clWindow));
    TCanvas Canvas(&Painter);
    // The canvas lives on this function's stack, so the pointer is set only while painting and
    // cleared at the end.
    FCanvas = &Canvas;
    // One extra column covers the partly visible one at the right edge: 250 pixels at width 100
    // hold 2 whole columns, yet 3 are painted.
    const int32_t Last = std::min(FColCount, FLeftCol + VisibleColCount() + 1);
    for (int32_t R = 0; R < FRowCount; ++R)
        for (int32_t C = FLeftCol; C < Last; ++C) {
            const TRect Cell = CellRect(C, R);
            TGridDrawState State = 0;
            FCellColor = clWindow;
            if (R < FFixedRows) {
                State |= gdFixed;
                FCellColor = clBtnFace;
            } else if (C == FCol && R == FRow) {
                State |= gdSelected;
                FCellColor = clHighlight;
                if (hasFocus())
                    State |= gdFocused;
            }
            Canvas.BrushColor = FCellColor;
            // Saving and restoring keeps a draw handler's pen, font or clipping changes from
            // leaking into the next cell.
            Painter.save();
            if (OnDrawCell) {
                OnDrawCell(this, C, R, Cell, State);
            } else {
                const QRect Q(Cell.Left, Cell.Top, Cell.Width(), Cell.Height());
                Painter.fillRect(Q, ToQColor(FCellColor));
                Painter.drawText(Q, Qt::AlignCenter, Cells(C, R));
            }
            Painter.restore();
        }
    FCanvas = nullptr;
}

void TDrawGrid::SelectColumn(int32_t ACol, int32_t ARow)
{
    // A click on a fixed row selects in the first unfixed row instead. The handler sees this
    // adjusted row and can veto before anything changes.
    ARow = std::max(ARow, FFixedRows);
    bool CanSelect = true;
    if (OnSelectCell)
        OnSelectCell(this, ACol, ARow, CanSelect);
    if (!CanSelect)
        return;
    FCol = ACol;
    FRow = ARow;
    viewport()->update();
}

void TDrawGrid::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    setFocus();
    int32_t C, R;
    MouseToCell(e->position().toPoint().x(), e->position().toPoint().y(), C, R);
    if (C < 0)
        return;
    FPressed = true;
    FPressAt = e->position().toPoint();
    FPressCol = C;
    FMovingHeader = FColMoving && R < FFixedRows;
    if (!FMovingHeader)
        SelectColumn(C, R);
}

void TDrawGrid::mouseMoveEvent(QMouseEvent* e)
{
    if (!FPressed || FMovingHeader || !FDragCells || FDragging)
        return;
    // Small jitters during a click do not count as a drag until the platform's start distance is
    // reached.
    if ((e->position().toPoint() - FPressAt).manhattanLength() >= QApplication::startDragDistance()) {
        FDragging = true;
        viewport()->setCursor(Qt::DragMoveCursor);
    }
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* e)
{
    if (!FPressed)
        return;
    FPressed = false;
    const QPoint P = e->position().toPoint();
    if (FMovingHeader) {
        FMovingHeader = false;
        int32_t C, R;
        // Limiting Y lets a header be released below the grid and still land on the column above
        // that point.
        MouseToCell(P.x(), std::min(P.y(), GridHeight() - 1), C, R);
        if (C >= 0 && C != FPressCol)
            MoveColumn(FPressCol, C);
        return;
    }
    if (FDragging)
        EndDrag(viewport()->mapToGlobal(P), true);
}

void TDrawGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    int32_t C, R;
    MouseToCell(e->position().toPoint().x(), e->position().toPoint().y(), C, R);
    if (C >= 0 && OnDblClick)
        OnDblClick(this);
}

TDrawGrid* TDrawGrid::GridAt(const QPoint& Global, QPoint& Local)
{
    // The widget under the cursor is usually a viewport or another child, so the parents are
    // climbed until a grid is found.
    for (QWidget* W = QApplication::widgetAt(Global); W; W = W->parentWidget())
        if (auto* G = dynamic_cast<TDrawGrid*>(W)) {
            Local = G->viewport()->mapFromGlobal(Global);
            return G;
        }
    return nullptr;
}

// Drag state and cursor are reset before any handler runs. The target may be this same grid; it
// must accept in its drag-over handler before its drop handler is called, both receiving its own
// viewport coordinates.
void TDrawGrid::EndDrag(const QPoint& Global, bool Drop)
{
    FDragging = false;
    viewport()->unsetCursor();
    if (!Drop)
        return;
    QPoint Local;
    TDrawGrid* Target = GridAt(Global, Local);
    if (!Target)
        return;
    bool Accept = false;
    if (Target->OnDragOver)
        Target->OnDragOver(Target, this, Local.x(), Local.y(), Accept);
    if (Accept && Target->OnDragDrop)
        Target->OnDragDrop(Target, this, Local.x(), Local.y());
}
