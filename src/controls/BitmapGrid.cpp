/*
 * Shows a flat list of pointer-sized values as a grid filled row by row and leaves the cell
 * content to a drawing handler. A cell's place in the list is row * columns + column, which ties
 * data, selection, painting and events together. The selection is held twice, as list index and as
 * cursor cell; input moves the cursor through MoveTo, which checks the cell and raises events,
 * while setting the index from code holds the select and click events back. The scroll bars count
 * whole columns and rows, and the top left cell is derived from them, so a change of size or
 * counts has to end in UpdateScrollBars.
 */
#include "controls/BitmapGrid.h"

#include "platform/win/Canvas.h"
#include "platform/win/QtTypes.h"
#include "platform/win/SysColors.h"
#include "platform/win/SystemInfo.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace {

Qt::ScrollBarPolicy Policy(bool On)
{
    return On ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

} // namespace

TBitmapGrid::TBitmapGrid(QWidget* AOwner) : QAbstractScrollArea(AOwner)
{
    setFocusPolicy(Qt::StrongFocus);
    SetBorderStyle(FBorderStyle);
    SetScrollBars(FScrollBars);
    UpdateScrollBars();
}

TBitmapGrid::~TBitmapGrid() = default;

// ------------------------------------------------------------------ values

void TBitmapGrid::RowsFromCount()
{
    // Rounds up to whole rows: 10 values in 4 columns give 13 / 4 = 3 rows. An empty list still
    // has one row.
    const int32_t count = Count();
    SetRowCount(std::max(1, (count + FColCount - 1) / FColCount));
}

void TBitmapGrid::Add(intptr_t Value)
{
    FData.push_back(Value);
    RowsFromCount();
    viewport()->update();
}

void TBitmapGrid::Fill(const std::vector<int32_t>& Values)
{
    FData.assign(Values.begin(), Values.end());
    // The selection stays at the same index when the new list is long enough, even though another
    // value may now stand there. No select event is raised.
    if (FItemIndex >= Count())
        FItemIndex = -1;
    RowsFromCount();
    viewport()->update();
}

void TBitmapGrid::Fill(const std::vector<void*>& List)
{
    FData.clear();
    FData.reserve(List.size());
    // The pointers are stored as plain numbers; the grid neither follows nor frees them.
    for (void* item : List)
        FData.push_back(reinterpret_cast<intptr_t>(item));
    if (FItemIndex >= Count())
        FItemIndex = -1;
    RowsFromCount();
    viewport()->update();
}

void TBitmapGrid::Clear()
{
    FData.clear();
    FItemIndex = -1;
    SetRowCount(1);
    viewport()->update();
}

intptr_t TBitmapGrid::GetData(int32_t ACol, int32_t ARow) const
{
    if (ACol < 0 || ACol >= FColCount || ARow < 0 || ARow >= FRowCount)
        return -1;
    // The product is formed in 64 bits so that large counts cannot overflow. The last row may be
    // partly empty: with 10 values in 4 columns, column 1 of row 2 is index 9, while column 2
    // would be index 10 and yields -1.
    const int64_t index = int64_t(ARow) * FColCount + ACol;
    if (index >= Count())
        return -1;
    return FData[size_t(index)];
}

void TBitmapGrid::SetData(int32_t ACol, int32_t ARow, intptr_t Value)
{
    if (ACol < 0 || ACol >= FColCount || ARow < 0 || ARow >= FRowCount)
        return;
    const int64_t index = int64_t(ARow) * FColCount + ACol;
    if (index >= Count())
        return;
    FData[size_t(index)] = Value;
    viewport()->update();
}

// ------------------------------------------------------------------ selection

void TBitmapGrid::SetItemIndex(int32_t Value)
{
    // An index outside the list clears the selection instead of being refused; the cursor cell
    // then stays where it was.
    if (Value < -1 || Value >= Count())
        Value = -1;
    if (Value == FItemIndex)
        return;
    FItemIndex = Value;
    if (Value >= 0) {
        // The flag keeps SelectCell and MoveTo from raising OnSelectCell and OnClick, since the
        // change comes from code. Index 9 in 4 columns moves the cursor to column 1, row 2.
        FNotClicked = true;
        MoveTo(Value % FColCount, Value / FColCount);
        FNotClicked = false;
    }
    viewport()->update();
}

intptr_t TBitmapGrid::Value() const
{
    if (FItemIndex < 0 || FItemIndex >= Count())
        return FNoValue;
    return FData[size_t(FItemIndex)];
}

void TBitmapGrid::SetValue(intptr_t Value)
{
    int32_t index = -1;
    if (Value != FNoValue) {
        // Of equal values the first is selected. A value that is not in the list clears the
        // selection, just as FNoValue does.
        const auto it = std::find(FData.begin(), FData.end(), Value);
        if (it != FData.end())
            index = static_cast<int32_t>(it - FData.begin());
    }
    SetItemIndex(index);
    viewport()->update();
}

bool TBitmapGrid::SelectCell(int32_t ACol, int32_t ARow)
{
    // Cells after the last value are refused, and MoveTo then leaves the cursor alone. The upper
    // limit of ACol is not tested here, because MoveTo has done so; a larger column would give an
    // index in the next row.
    const int64_t index = int64_t(ARow) * FColCount + ACol;
    if (ACol < 0 || ARow < 0 || index >= Count())
        return false;
    FItemIndex = static_cast<int32_t>(index);
    if (!FNotClicked && OnSelectCell)
        OnSelectCell(this, ACol, ARow, FData[size_t(index)]);
    return true;
}

void TBitmapGrid::MoveTo(int32_t ACol, int32_t ARow)
{
    if (ACol < 0 || ACol >= FColCount || ARow < 0 || ARow >= FRowCount)
        return;
    // Compared before the cursor is overwritten. Choosing the current cell again still raises
    // OnSelectCell but not OnClick, and OnSelectCell runs while FCol and FRow hold the old cell.
    const bool moved = ACol != FCol || ARow != FRow;
    if (!SelectCell(ACol, ARow))
        return;
    FCol = ACol;
    FRow = ARow;
    MakeVisible(ACol, ARow);
    viewport()->update();
    if (moved && !FNotClicked && OnClick)
        OnClick(this);
}

void TBitmapGrid::SetCol(int32_t Value)
{
    MoveTo(Value, FRow);
}

void TBitmapGrid::SetRow(int32_t Value)
{
    MoveTo(FCol, Value);
}

void TBitmapGrid::StepItem(int32_t Delta)
{
    const int32_t count = Count();
    if (count == 0)
        return;
    // The sign of Delta gives the direction, and the step is one value with wrap-around. Of 5
    // values, index 4 goes forward to 0 and index 0 back to 4; without a selection, forward starts
    // at 0 and back at 4.
    int32_t index;
    if (Delta < 0)
        index = FItemIndex <= 0 ? count - 1 : FItemIndex - 1;
    else
        index = (FItemIndex < 0 || FItemIndex >= count - 1) ? 0 : FItemIndex + 1;
    SetItemIndex(index);
    // SetItemIndex is silent, so the event is raised here, also when a single value leaves the
    // index unchanged.
    if (OnSelectCell)
        OnSelectCell(this, index % FColCount, index / FColCount, FData[size_t(index)]);
}

// ------------------------------------------------------------------ layout

void TBitmapGrid::SetColCount(int32_t Value)
{
    Value = std::max(1, Value);
    if (Value == FColCount)
        return;
    FColCount = Value;
    // At least one column stays scrollable, and the cursor stays inside the grid. Both limits must
    // hold before UpdateScrollBars calculates with them.
    FFixedCols = std::min(FFixedCols, FColCount - 1);
    FCol = std::min(FCol, FColCount - 1);
    UpdateScrollBars();
    viewport()->update();
}

void TBitmapGrid::SetRowCount(int32_t Value)
{
    Value = std::max(1, Value);
    if (Value == FRowCount)
        return;
    FRowCount = Value;
    FFixedRows = std::min(FFixedRows, FRowCount - 1);
    FRow = std::min(FRow, FRowCount - 1);
    UpdateScrollBars();
    viewport()->update();
}

void TBitmapGrid::SetDefaultColWidth(int32_t Value)
{
    FDefaultColWidth = std::max(0, Value);
    UpdateScrollBars();
    viewport()->update();
}

void TBitmapGrid::SetDefaultRowHeight(int32_t Value)
{
    FDefaultRowHeight = std::max(0, Value);
    UpdateScrollBars();
    viewport()->update();
}

void TBitmapGrid::SetFixedCols(int32_t Value)
{
    // The upper bound cannot fall below 0 because SetColCount keeps at least one column;
    // std::clamp needs its bounds in order.
    FFixedCols = std::clamp(Value, 0, FColCount - 1);
    UpdateScrollBars();
    viewport()->update();
}

void TBitmapGrid::SetFixedRows(int32_t Value)
{
    FFixedRows = std::clamp(Value, 0, FRowCount - 1);
    UpdateScrollBars();
    viewport()->update();
}

void TBitmapGrid::SetGridLineWidth(int32_t Value)
{
    FGridLineWidth = std::max(0, Value);
    UpdateScrollBars();
    viewport()->update();
}

void TBitmapGrid::SetOptions(TGridOptions Value)
{
    FOptions = Value;
    viewport()->update();
}

void TBitmapGrid::SetScrollBars(TScrollStyle Value)
{
    FScrollBars = Value;
    setHorizontalScrollBarPolicy(Policy(Value == ssHorizontal || Value == ssBoth));
    setVerticalScrollBarPolicy(Policy(Value == ssVertical || Value == ssBoth));
}

void TBitmapGrid::SetBorderStyle(TFormBorderStyle Value)
{
    FBorderStyle = Value;
    setFrameShape(Value == bsSingleBorder ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TBitmapGrid::SetColor(TColor Value)
{
    FColor = Value;
    viewport()->update();
}

int32_t TBitmapGrid::VisibleCols() const
{
    // Counts the scrollable columns that fit completely: 210 pixels at a step of 50 give 4. The
    // result is at least 1 even in a tiny viewport, and the step of at least 1 prevents a division
    // by zero.
    const int32_t free = viewport()->width() - FFixedCols * ColWidthWithLine();
    const int32_t step = std::max(1, ColWidthWithLine());
    return std::clamp(free / step, 1, std::max(1, FColCount - FFixedCols));
}

int32_t TBitmapGrid::VisibleRows() const
{
    const int32_t free = viewport()->height() - FFixedRows * RowHeightWithLine();
    const int32_t step = std::max(1, RowHeightWithLine());
    return std::clamp(free / step, 1, std::max(1, FRowCount - FFixedRows));
}

void TBitmapGrid::UpdateScrollBars()
{
    // Changing a range can change the bar's value and so call scrollContentsBy. The flag silences
    // that, and the new top left cell is compared and reported once below, after both bars are
    // set.
    FUpdatingScroll = true;
    horizontalScrollBar()->setRange(0, std::max(0, FColCount - FFixedCols - VisibleCols()));
    horizontalScrollBar()->setPageStep(VisibleCols());
    // Value 0 stands for the first row after the fixed ones. With 20 rows, 1 fixed and 5 visible
    // the maximum is 14, so the top row is at most 15 and rows 15 to 19 fill the view.
    verticalScrollBar()->setRange(0, std::max(0, FRowCount - FFixedRows - VisibleRows()));
    verticalScrollBar()->setPageStep(VisibleRows());
    FUpdatingScroll = false;
    const int32_t left = FFixedCols + horizontalScrollBar()->value();
    const int32_t top = FFixedRows + verticalScrollBar()->value();
    if (left != FLeftCol || top != FTopRow) {
        FLeftCol = left;
        FTopRow = top;
        if (OnTopLeftChanged)
            OnTopLeftChanged(this);
    }
}

void TBitmapGrid::SetLeftCol(int32_t Value)
{
    // FLeftCol is not written here: the bar limits the value to its range, and its change arrives
    // in scrollContentsBy, which updates the field and notifies.
    horizontalScrollBar()->setValue(Value - FFixedCols);
}

void TBitmapGrid::SetTopRow(int32_t Value)
{
    verticalScrollBar()->setValue(Value - FFixedRows);
}

void TBitmapGrid::MakeVisible(int32_t ACol, int32_t ARow)
{
    if (ACol >= FFixedCols) {
        if (ACol < FLeftCol)
            SetLeftCol(ACol);
        else if (ACol >= FLeftCol + VisibleCols())
            SetLeftCol(ACol - VisibleCols() + 1);
    }
    // Scrolls no further than needed, and not at all for fixed rows. With top row 0 and 5 visible
    // rows, row 7 makes row 3 the top, so rows 3 to 7 show.
    if (ARow >= FFixedRows) {
        if (ARow < FTopRow)
            SetTopRow(ARow);
        else if (ARow >= FTopRow + VisibleRows())
            SetTopRow(ARow - VisibleRows() + 1);
    }
}

int32_t TBitmapGrid::GridWidth() const
{
    const int32_t cols = FFixedCols + (FColCount - FLeftCol);
    return std::min(viewport()->width(), cols * ColWidthWithLine());
}

int32_t TBitmapGrid::GridHeight() const
{
    const int32_t rows = FFixedRows + (FRowCount - FTopRow);
    return std::min(viewport()->height(), rows * RowHeightWithLine());
}

TRect TBitmapGrid::CellRect(int32_t ACol, int32_t ARow) const
{
    if (ACol < 0 || ACol >= FColCount || ARow < 0 || ARow >= FRowCount)
        return {};
    // Cells scrolled away behind the fixed ones have no rectangle; callers recognise this by its
    // zero width and height.
    if ((ACol >= FFixedCols && ACol < FLeftCol) || (ARow >= FFixedRows && ARow < FTopRow))
        return {};
    // Scrolled columns follow directly after the fixed ones. With a step of 50, one fixed column
    // and FLeftCol = 3, column 4 starts at (1 + 4 - 3) * 50 = 100. Coordinates run from left to
    // right; DrawCell and mousePressEvent do the mirroring.
    const int32_t x =
        ACol < FFixedCols ? ACol * ColWidthWithLine() : (FFixedCols + ACol - FLeftCol) * ColWidthWithLine();
    const int32_t y =
        ARow < FFixedRows ? ARow * RowHeightWithLine() : (FFixedRows + ARow - FTopRow) * RowHeightWithLine();
    if (x >= viewport()->width() || y >= viewport()->height())
        return {};
    return Rect(x, y, x + FDefaultColWidth, y + FDefaultRowHeight);
}

void TBitmapGrid::MouseToCell(int32_t X, int32_t Y, int32_t& ACol, int32_t& ARow) const
{
    ACol = -1;
    ARow = -1;
    if (X < 0 || Y < 0 || ColWidthWithLine() <= 0 || RowHeightWithLine() <= 0)
        return;
    // The reverse of CellRect: at a step of 50 with one fixed column and FLeftCol = 3, X = 120
    // falls in slot 2 and gives column 2 - 1 + 3 = 4. Outside the grid both results stay -1.
    int32_t c = X / ColWidthWithLine();
    if (c >= FFixedCols)
        c = c - FFixedCols + FLeftCol;
    int32_t r = Y / RowHeightWithLine();
    if (r >= FFixedRows)
        r = r - FFixedRows + FTopRow;
    if (c >= FColCount || r >= FRowCount)
        return;
    ACol = c;
    ARow = r;
}

// ------------------------------------------------------------------ painting

void TBitmapGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), ToQColor(FColor));
    TCanvas canvas(&painter);
    TCanvas* old = FCanvas;
    // The canvas lives on the stack of this call, so FCanvas is valid for DrawCell just while
    // painting and gets its former value back at the end.
    FCanvas = &canvas;
    const auto drawRange = [&](int32_t c0, int32_t c1, int32_t r0, int32_t r1) {
        for (int32_t r = r0; r < r1; ++r)
            for (int32_t c = c0; c < c1; ++c) {
                const TRect cell = CellRect(c, r);
                if (cell.Width() <= 0 || cell.Height() <= 0)
                    continue;
                TGridDrawState state = 0;
                if (c < FFixedCols || r < FFixedRows)
                    state |= gdFixed;
                else if (c == FCol && r == FRow) {
                    state |= gdSelected;
                    if (hasFocus())
                        state |= gdFocused;
                }
                // Saving and restoring keeps pens, clipping or transformations set by a drawing
                // handler out of the next cell.
                painter.save();
                DrawCell(c, r, cell, state);
                painter.restore();
            }
    };
    // One more than fits completely, so that a column cut off by the viewport's edge is drawn too.
    // If it lies wholly outside, CellRect returns an empty rectangle and it is skipped.
    const int32_t lastCol = std::min(FColCount, FLeftCol + VisibleCols() + 1);
    const int32_t lastRow = std::min(FRowCount, FTopRow + VisibleRows() + 1);
    drawRange(0, FFixedCols, 0, FFixedRows);
    drawRange(FLeftCol, lastCol, 0, FFixedRows);
    drawRange(0, FFixedCols, FTopRow, lastRow);
    drawRange(FLeftCol, lastCol, FTopRow, lastRow);
    FCanvas = old;
}

void TBitmapGrid::DrawCell(int32_t ACol, int32_t ARow, const TRect& Rect, TGridDrawState State)
{
    if (!OnDrawCell)
        return;
    TRect r = Rect;
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // Left and right swap roles when mirrored: in a viewport 200 wide a cell from 0 to 50 moves to
    // 150 to 200.
    if (rightToLeft) {
        const int32_t w = viewport()->width();
        r.Left = w - Rect.Right;
        r.Right = w - Rect.Left;
    }
    QPainter* painter = FCanvas->Handle();
    if (FItemIndex >= 0) {
        painter->fillRect(ToQRect(r), Qt::white);
        // The two insets of 2 add up to the 4 used without a selection, so the content keeps its
        // place when the frame appears. The leading :: is needed because the parameter Rect hides
        // the function.
        r = ::Rect(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2);
        if (int64_t(ARow) * FColCount + ACol == FItemIndex && r.Width() > 0 && r.Height() > 0) {
            const QRect q = ToQRect(r);
            painter->fillRect(QRect(q.left(), q.top(), q.width(), 1), Qt::red);
            painter->fillRect(QRect(q.left(), q.bottom(), q.width(), 1), Qt::red);
            painter->fillRect(QRect(q.left(), q.top(), 1, q.height()), Qt::red);
            painter->fillRect(QRect(q.right(), q.top(), 1, q.height()), Qt::red);
        }
        r = ::Rect(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2);
    } else {
        r = ::Rect(r.Left + 4, r.Top + 4, r.Right - 4, r.Bottom - 4);
    }
    OnDrawCell(this, ACol, ARow, GetData(ACol, ARow), r, State);
}

// ------------------------------------------------------------------ input

void TBitmapGrid::keyPressEvent(QKeyEvent* event)
{
    int32_t key = event->key();
    const TShiftState shift = ShiftStateOf(event->modifiers(), 0);
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && !(shift & ssCtrl)) {
        if (OnKeyDown)
            OnKeyDown(this, key, shift);
        // Left and Right walk the list with wrap-around across row ends. The direction comes from
        // the event itself, so it does not depend on what key holds after the handler.
        StepItem(event->key() == Qt::Key_Left ? -1 : 1);
        event->accept();
        return;
    }
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
    // A key of 0 after the handler counts as dealt with, and the grid does nothing more with it.
    if (key == 0) {
        event->accept();
        return;
    }
    switch (key) {
    case Qt::Key_Up:
        // MoveTo refuses a cell outside the grid or without a value, so unlike Left and Right
        // these keys stop at the ends.
        MoveTo(FCol, FRow - 1);
        break;
    case Qt::Key_Down:
        MoveTo(FCol, FRow + 1);
        break;
    case Qt::Key_PageUp:
        MoveTo(FCol, std::max(FFixedRows, FRow - VisibleRows()));
        break;
    case Qt::Key_PageDown:
        MoveTo(FCol, std::min(FRowCount - 1, FRow + VisibleRows()));
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TBitmapGrid::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    int32_t c = -1;
    int32_t r = -1;
    // Cells are calculated from left to right, so a mirrored layout turns the position round
    // first: at width 200, x = 199 becomes 0. The -1 for no cell fails the test below, as do fixed
    // cells.
    MouseToCell(layoutDirection() == Qt::RightToLeft ? viewport()->width() - 1 - p.x() : p.x(), p.y(), c, r);
    if (c >= FFixedCols && r >= FFixedRows)
        MoveTo(c, r);
    event->accept();
}

void TBitmapGrid::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void TBitmapGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TBitmapGrid::scrollContentsBy(int, int)
{
    if (FUpdatingScroll)
        return;
    // The bars count cells, not pixels, so the passed distances are ignored: the position is read
    // from the bars and the whole viewport repainted.
    const int32_t left = FFixedCols + horizontalScrollBar()->value();
    const int32_t top = FFixedRows + verticalScrollBar()->value();
    if (left == FLeftCol && top == FTopRow)
        return;
    FLeftCol = left;
    FTopRow = top;
    viewport()->update();
    if (OnTopLeftChanged)
        OnTopLeftChanged(this);
}
