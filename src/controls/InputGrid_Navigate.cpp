// The input grid's navigation: keys, mouse, wheel, scroll bars and column sizing.
#include "controls/InputGrid.h"
#include "controls/InputGridEditors.h"

#include "foundation/Basics.h"
#include "platform/win/SystemInfo.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace {

// Scroll bars that move by whole rows or columns run from 0 to this value, whatever the count.
// With a last possible top row of 254, top row 100 puts the thumb at 100 * 127 / 254 = 50, and
// position 50 leads back to row 100. Above 127 possible positions, several rows share one thumb
// position.
constexpr int32_t ScrollSteps = 127;

} // namespace

// ---------------------------------------------------------------- keys

void TInputGrid::DoKeyDown(int32_t& Key, TShiftState Shift)
{
    // Key is passed by reference, so the handler can set it to 0, which KeyDown takes as "already
    // dealt with".
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

// Each branch of the switches only proposes a target cell and a target top left. The common tail
// then asks the row for permission, scrolls, wraps or clamps, and moves the focus, so a new key
// normally needs to change only cell or topLeft.
void TInputGrid::KeyDown(int32_t& Key, TShiftState Shift)
{
    DoKeyDown(Key, Shift);
    if (Key == 0)
        return;
    // F2 toggles the editor only where editing does not start by itself. Opening needs no consent,
    // closing has to pass EditorCanLeave, and on a refusal the editor stays open; the key is used
    // up either way.
    if (Key == Qt::Key_F2 && (FOptions & igoNoAutoEdit) && !FReadOnly) {
        if (!FEditorActive)
            SetEditorActive(true);
        else if (EditorCanLeave())
            SetEditorActive(false);
        return;
    }
    // Asked before anything moves: if the editor refuses, the key changes neither the view nor the
    // current cell.
    if (!EditorCanLeave())
        return;
    // the granted leave holds only for the move this key makes
    struct TLeaveReset
    {
        bool& Flag;
        // The reset sits in a destructor because the code below has many early returns, and the
        // flag must be cleared on each of them.
        ~TLeaveReset() { Flag = false; }
    } leaveReset{FLeaveGranted};
    const bool ctrl = Shift & ssCtrl;
    TGridCoord cell{FCol, FRow};
    // FTopRow can be negative; for navigation that counts as row 0.
    TGridCoord topLeft{FLeftCol, std::max(FTopRow, 0)};
    const int32_t last = ColCount() - 1;
    auto selectable = [this](int32_t c, int32_t r) { return CellSelectable(c, r, false); };
    // the next selectable column from c in direction d; Fallback when there is none
    auto step = [&](int32_t c, int32_t d, int32_t r, int32_t Fallback) {
        // The search begins beside c, not at c itself, so step(-1, 1, ...) examines column 0
        // first. From column 2 with column 3 not selectable, step(2, 1, ...) gives 4 if that one
        // is selectable.
        for (c += d; c >= 0 && c <= last; c += d)
            if (selectable(c, r))
                return c;
        return Fallback;
    };
    // a page is the fully visible rows or columns less one, so one of them stays in view
    const int32_t visibleRows = std::max(VisibleRowCount(), 1);
    // With 10 fully visible rows a page is 9. With one visible row it is still 1, otherwise the
    // page keys would not move at all.
    const int32_t page = std::max(VisibleRowCount() - 1, 1);
    const int32_t pageCols = std::max(VisibleColCount() - 1, 1);
    if (ctrl) {
        switch (Key) {
        case Qt::Key_PageUp:
            // Ctrl with a page key goes to the first or last fully visible row without scrolling:
            // top row 20 with 10 visible rows gives row 20 or row 29.
            cell.Y = topLeft.Y;
            break;
        case Qt::Key_PageDown:
            cell.Y = topLeft.Y + visibleRows - 1;
            break;
        case Qt::Key_End:
            cell = {last, FRowCount - 1};
            // Walks back from the last column to a selectable one. The current column also ends
            // the walk, so the key does not carry the cell past where it started.
            while (cell.X > 0 && !selectable(cell.X, cell.Y) && cell.X != FCol)
                --cell.X;
            break;
        case Qt::Key_Home:
            cell = {0, 0};
            while (cell.X < last && !selectable(cell.X, cell.Y) && cell.X != FCol)
                ++cell.X;
            break;
        case Qt::Key_Left:
            // The jump continues in its own direction over cells that cannot be selected. If it
            // runs off the edge the column stays: from column 2 with a page of 5 it reaches -3, so
            // FCol is restored.
            cell.X -= pageCols;
            while (cell.X >= 0 && !selectable(cell.X, cell.Y))
                --cell.X;
            if (cell.X < 0)
                cell.X = FCol;
            break;
        case Qt::Key_Right:
            cell.X += pageCols;
            while (cell.X <= last && !selectable(cell.X, cell.Y))
                ++cell.X;
            if (cell.X > last)
                cell.X = FCol;
            break;
        case Qt::Key_Up:
            // Ctrl with Up or Down changes only topLeft. The view scrolls by one row, and the tail
            // stops at its test for an unchanged cell.
            --topLeft.Y;
            break;
        case Qt::Key_Down:
            ++topLeft.Y;
            break;
        case Qt::Key_Insert:
            InsertRow(FRow, nullptr);
            return;
        case Qt::Key_Delete:
            DeleteRow(FRow);
            break;
        default:
            break;
        }
    } else {
        switch (Key) {
        case Qt::Key_Tab:
            // With Alt held, Tab leaves both the cell and the view as they are.
            if (Shift & ssAlt)
                break;
            if (Shift & ssShift)
                cell.X = step(FCol, -1, FRow, FCol);
            else {
                // -1 cannot be a column, so as the fallback it tells "nothing selectable to the
                // right" apart from a real result.
                const int32_t next = step(FCol, 1, FRow, -1);
                if (next >= 0)
                    cell.X = next;
                else if (FOptions & igoAppendOnTab) {
                    // Tab past the last selectable column goes on to the first selectable cell of
                    // the next row.
                    cell.Y = FRow + 1;
                    cell.X = selectable(0, cell.Y) ? 0 : step(0, 1, cell.Y, FCol);
                    // Below the last row there is no row to ask, so the column is searched for in
                    // the current row instead. cell.Y is left at FRowCount, and the tail decides
                    // between appending, wrapping and clamping.
                    if (cell.Y >= FRowCount)
                        cell.X = step(-1, 1, FRow, FCol);
                }
            }
            break;
        case Qt::Key_PageUp:
            // Cell and view move by the same amount, so the current cell keeps its place on the
            // screen until one of them reaches a limit in the tail.
            cell.Y -= page;
            topLeft.Y -= page;
            break;
        case Qt::Key_PageDown:
            cell.Y += page;
            topLeft.Y += page;
            break;
        case Qt::Key_End:
            cell.X = last;
            while (cell.X > 0 && !selectable(cell.X, cell.Y) && cell.X != FCol)
                --cell.X;
            break;
        case Qt::Key_Home:
            cell.X = 0;
            while (cell.X < last && !selectable(cell.X, cell.Y) && cell.X != FCol)
                ++cell.X;
            break;
        case Qt::Key_Left:
            // with Wrap the first column goes on to the last
            cell.X = step(FCol, -1, FRow, FWrap ? FCol - 1 : FCol);
            break;
        case Qt::Key_Right:
            // With FWrap the fallback steps out of range on purpose: from the last column it gives
            // ColCount(), which wrapOrClamp turns into 0. Without FWrap the column stays.
            cell.X = step(FCol, 1, FRow, FWrap ? FCol + 1 : FCol);
            break;
        case Qt::Key_Up:
            --cell.Y;
            break;
        case Qt::Key_Down:
            // Here a row is inserted at once and the method returns, so the RowExit and RowEnter
            // calls of the tail do not run for this key.
            if (FRow >= FRowCount - 1 && (FOptions & igoAutoAppend)) {
                InsertRow(-1, nullptr);
                return;
            }
            ++cell.Y;
            break;
        default:
            break;
        }
    }
    // the common tail
    if (cell.Y != FRow) {
        // RowExit is asked before the view or the focus changes, so a refusal leaves both as they
        // were.
        bool canExit = true;
        RowExit(FRow, canExit);
        if (!canExit)
            return;
    }
    // The upper bound is raised to at least 0 because std::clamp requires its lower bound not to
    // exceed the upper one.
    const TGridCoord maxTL = MaxTopLeft();
    topLeft.X = std::clamp(topLeft.X, 0, std::max(maxTL.X, 0));
    topLeft.Y = std::clamp(topLeft.Y, 0, std::max(maxTL.Y, 0));
    if (topLeft.X != FLeftCol || topLeft.Y != std::max(FTopRow, 0))
        MoveTopLeft(topLeft.X, topLeft.Y);
    // Reached by any key that aims below the last row, not only Down: with 100 rows, a page of 9
    // from row 95 aims at 104 and also inserts a row. With FWrap the target wraps instead.
    if (!FWrap && FAutoAppend && cell.Y >= FRowCount) {
        InsertRow(-1, nullptr);
        return;
    }
    // For a count of 5, wrapping turns 5 into 0 and -1 into 4, while clamping turns 5 into 4 and
    // -1 into 0. An empty axis gives 0.
    const auto wrapOrClamp = [this](int32_t V, int32_t Count) {
        if (Count <= 0)
            return 0;
        if (FWrap)
            return V >= Count ? 0 : V < 0 ? Count - 1 : V;
        return std::clamp(V, 0, Count - 1);
    };
    cell.X = wrapOrClamp(cell.X, ColCount());
    cell.Y = wrapOrClamp(cell.Y, FRowCount);
    if (cell.X == FCol && cell.Y == FRow)
        return;
    // RowEnter runs before FocusCell, so FRow still names the old row while it is called; the new
    // one is its argument.
    if (cell.Y != FRow)
        RowEnter(cell.Y);
    FocusCell(cell.X, cell.Y, true, false);
}

void TInputGrid::KeyPress(QChar& Key)
{
    // The handler may replace the character, and the Escape test below looks at the replaced one.
    if (OnKeyPress)
        OnKeyPress(this, Key);
    if (Key == QChar(27)) {
        // the editor is marked cancelled: it commits nothing
        HideEditor();
        viewport()->update();
    }
}

void TInputGrid::KeyUp(int32_t& Key, TShiftState Shift)
{
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
}

void TInputGrid::keyPressEvent(QKeyEvent* e)
{
    // a key an editor left unhandled comes up here; it stops at the grid
    if (QWidget* focus = QApplication::focusWidget(); focus && focus != this && isAncestorOf(focus)) {
        e->accept();
        return;
    }
    int32_t key = NormalKey(e);
    // Navigation comes before character input. KeyChar reads the event and not key, so a handler
    // that sets Key to 0 stops the navigation but not the KeyPress that follows.
    KeyDown(key, KeyShift(e));
    QChar ch = KeyChar(e);
    e->accept();
    if (ch.isNull())
        return;
    KeyPress(ch);
    const ushort code = ch.unicode();
    // Backspace and printable characters start editing: 'A' (65) does, while Tab (9) and Enter
    // (13) do not. With Ctrl or Alt held the key counts as a command and opens nothing.
    if (ch == u'\b' ||
        (code >= 32 && code <= 255 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))) {
        // ShowEditor may leave FEditor null, for which reason it is tested again before the key is
        // passed on.
        if (!FEditor)
            ShowEditor();
        // the editor gets a copy of the typed key
        if (FEditor) {
            // For the compound editors the window is only a frame, and the key has to go to the
            // edit field inside it.
            QWidget* target = FEditor->Window();
            if (auto* input = dynamic_cast<TCustomInput*>(target))
                target = input->Edit();
            else if (auto* upDown = dynamic_cast<TNumUpDown*>(target))
                target = upDown->NumEdit();
            // A new event is needed because e belongs to Qt and ends with this call. postEvent
            // takes ownership of the copy and delivers it from the event loop, after this handler
            // has returned.
            QApplication::postEvent(target,
                                    new QKeyEvent(QEvent::KeyPress, e->key(), e->modifiers(), e->text()));
        }
    }
}

void TInputGrid::keyReleaseEvent(QKeyEvent* e)
{
    int32_t key = NormalKey(e);
    KeyUp(key, KeyShift(e));
}

bool TInputGrid::event(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        // Enter stays with the grid so that a dialog's default button does not fire
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Accepting the override makes Qt send Enter on as an ordinary key press instead of
            // trying it as a shortcut.
            k->accept();
            return true;
        }
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Tab has to be caught here, since the base class would use it to move the focus to
        // another widget before keyPressEvent saw it.
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && (FOptions & igoTabs)) {
            keyPressEvent(k);
            return true;
        }
    }
    // Once the mouse grab or the active window is lost, the release that would end a column drag
    // may not arrive.
    if (e->type() == QEvent::UngrabMouse || e->type() == QEvent::WindowDeactivate)
        CancelMode();
    // Mirroring moves the cells to other places, so an open editor has to be placed again along
    // with the repaint.
    if (e->type() == QEvent::LayoutDirectionChange) {
        PlaceOpenEditor(false);
        viewport()->update();
    }
    return QAbstractScrollArea::event(e);
}

bool TInputGrid::focusNextPrevChild(bool Next)
{
    // False tells Qt that the focus did not move, which keeps Tab inside the grid.
    if (FOptions & igoTabs)
        return false;
    return QAbstractScrollArea::focusNextPrevChild(Next);
}

// ---------------------------------------------------------------- mouse

void TInputGrid::MouseDown(QMouseEvent* e, bool Double)
{
    const QPoint p = e->position().toPoint();
    // A click first takes the focus. If that fails, for instance because another control holds on
    // to it, the click is dropped before it can change the cell or reach OnMouseDown.
    if (!HasFocusWithin()) {
        setFocus(Qt::MouseFocusReason);
        if (!HasFocusWithin()) {
            releaseMouse();
            return;
        }
    }
    if (FEditor && !FEditor->Window()->hasFocus())
        FEditor->Window()->setFocus(Qt::MouseFocusReason);
    viewport()->update();
    // the cell under the point
    TGridCoord hit = MouseCoord(p.x(), p.y());
    const int32_t header = ScaleDpi(FFixedHeight);
    const bool inHeader = p.y() < header;
    // The row header lies on the right in a mirrored layout: with a viewport 500 wide and a header
    // of 40, it starts at x = 460.
    const bool inRowHeader =
        FFixedCols > 0 && (isRightToLeft() ? p.x() >= viewport()->width() - FRowHeaderWidth : p.x() < FRowHeaderWidth);
    // When the point lies on no cell, the column is found by x alone from the header rectangles,
    // so a click in the header or below the last row still has one.
    if (hit.X < 0 && !inRowHeader) {
        for (int32_t c = std::max(FLeftCol, 0); c < ColCount(); ++c) {
            const TRect rc = CellRect(c, -1);
            if (rc.Width() > 0 && p.x() >= rc.Left && p.x() < rc.Right) {
                hit.X = c;
                break;
            }
        }
    }
    // From here on -1 stands for the header in either direction, as in the calls to CellRect.
    if (inRowHeader)
        hit.X = -1;
    if (inHeader)
        hit.Y = -1;
    else if (hit.Y < 0 || hit.Y >= FRowCount) {
        // The row follows from y alone. With a header of 20, lines of 1 and rows of 18, y = 95
        // gives (95 - 20 - 1) / 19 = 3, the fourth row in view. Below the last row the result is
        // FRowCount if a row may be appended there, else -1.
        const int32_t rowH = ScaleDpi(FRowHeight) + HorzLineWidth();
        const int32_t row = std::max(FTopRow, 0) + (p.y() - header - HorzLineWidth()) / std::max(rowH, 1);
        hit.Y = row >= FRowCount ? (FAutoAppend ? FRowCount : -1) : row;
    }
    const bool left = e->button() == Qt::LeftButton;
    if (left && FEditor && FEditor->UsesClickTime())
        FEditor->SetClickTime(e->timestamp());
    // The order of the tests matters: EditorCanLeave is called only if an editor is open and the
    // click is on a different cell. A click within the edited cell needs no leave.
    const bool proceed = !FEditor || (hit.X == FEditCol && hit.Y == FEditRow) || EditorCanLeave();
    struct TLeaveReset
    {
        bool& Flag;
        // As in KeyDown, a granted leave lasts for this click only, including the early return for
        // column sizing.
        ~TLeaveReset() { Flag = false; }
    } leaveReset{FLeaveGranted};
    if (proceed && left) {
        if (Double) {
            // A double click in the header belongs to column sizing and does not raise OnDblClick.
            // One on the free space below the last row appends a row.
            if (inHeader && (FOptions & igoColSizing)) {
                if (hit.X >= 0)
                    FitColumnToTexts(hit.X);
            } else if (hit.Y == FRowCount && hit.X >= 0 && FAutoAppend)
                InsertRow(-1, nullptr);
            else if (OnDblClick)
                OnDblClick(this);
        } else {
            int32_t offset = 0;
            // Sizing is tested before cell selection. A press near a border starts the drag and
            // returns, so the current cell stays and neither OnClick nor OnMouseDown is raised.
            // Adding the offset puts the sizing line on the border itself and not under the
            // pointer.
            const int32_t sizing = CalcSizingState(p.x(), p.y(), offset);
            if (sizing >= 0) {
                FState = igsColSizing;
                FSizingCol = sizing;
                FSizingOffset = offset;
                FSizingPos = p.x() + offset;
                viewport()->setCursor(Qt::SplitHCursor);
                viewport()->update();
                return;
            }
            // The place for an appended row is not a row yet, so a single click there counts as
            // row -1.
            int32_t row = hit.Y >= FRowCount ? -1 : hit.Y;
            const bool rowHeader = hit.X == -1 && row >= 0 && row < FRowCount && FFixedCols > 0;
            if (rowHeader || CellSelectable(hit.X, row, true)) {
                bool canExit = true;
                // Within the same row RowExit is not asked, and canExit stays true.
                if (row != FRow)
                    RowExit(FRow, canExit);
                if (canExit) {
                    if (row != FRow)
                        RowEnter(row);
                    // A click on the row header makes column 0 of that row current and closes the
                    // editor.
                    if (rowHeader) {
                        FocusCell(0, row, true, false);
                        HideEditor();
                    } else
                        FocusCell(hit.X, row, true, true);
                } else
                    // a refused row change leaves the current cell as it is: no toggle
                    FocusCell(FCol, FRow, true, false);
            }
            // Raised after the cell change, so the handler finds the outcome in FCol and FRow. It
            // also comes when the cell was not selectable or the row change was refused.
            if (OnClick)
                OnClick(this);
        }
    }
    // Runs for the other buttons too, and when the editor refused to be left. An exception thrown
    // by the handler ends here and does not pass through Qt's event dispatch.
    if (OnMouseDown) {
        try {
            OnMouseDown(this, MouseButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()), p.x(),
                        p.y());
        } catch (...) {
        }
    }
}

void TInputGrid::mousePressEvent(QMouseEvent* e)
{
    MouseDown(e, false);
}

void TInputGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt has sent an ordinary press before the double click, so the cell is already current and
    // this path need not focus it.
    MouseDown(e, true);
}

void TInputGrid::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

void TInputGrid::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (FState == igsColSizing) {
        // While dragging only the line moves; the column gets its new width on release.
        FSizingPos = p.x() + FSizingOffset;
        viewport()->update();
    } else {
        int32_t offset = 0;
        viewport()->setCursor(CalcSizingState(p.x(), p.y(), offset) >= 0 ? Qt::SplitHCursor
                                                                         : Qt::ArrowCursor);
    }
    if (OnMouseMove)
        OnMouseMove(this, mbLeft, ShiftStateOf(e->modifiers(), e->buttons()), p.x(), p.y());
}

void TInputGrid::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (FState == igsColSizing && FSizingCol >= 0) {
        const TRect rc = CellRect(FSizingCol, -1);
        // The width runs from the column's leading edge to the line. In a normal layout a left
        // edge of 100 and a line at 180 give 80; mirrored, a right edge of 400 and a line at 320
        // give 80 as well.
        const int32_t width = isRightToLeft() ? rc.Right - FSizingPos : FSizingPos - rc.Left;
        FState = igsNormal;
        // A width of 1 or less abandons the drag and the column keeps its old width. SetColWidths
        // is given the width with the screen scaling taken out.
        FSizingCol >= 0 && width > 1 ? SetColWidths(FSizingCol, UnscaleDpi(width)) : void();
        FSizingCol = -1;
        viewport()->setCursor(Qt::ArrowCursor);
        viewport()->update();
    }
    FState = igsNormal;
    if (OnMouseUp)
        OnMouseUp(this, MouseButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()), p.x(), p.y());
}

// Finds the column whose trailing border is near the point, or -1. Offset is the distance from the
// pointer to that border, in the direction the caller has to add it.
int32_t TInputGrid::CalcSizingState(int32_t X, int32_t Y, int32_t& Offset) const
{
    Offset = 0;
    if (!(FOptions & igoColSizing) || Y < 0 || Y >= ScaleDpi(FFixedHeight))
        return -1;
    // a mirrored layout is measured from the right edge; the offset then points the other way
    const int32_t sign = isRightToLeft() ? -1 : 1;
    if (sign < 0)
        X = viewport()->width() - X;
    const int32_t lw = VertLineWidth();
    int32_t x = FFixedCols > 0 ? FRowHeaderWidth + lw : 0;
    if (X < x)
        return -1;
    x -= FColOffset;
    // The grip is at least 7 pixels wide. A line of 1 gives before = 3, so it reaches from 3
    // pixels before the border to 3 after; a line of 7 or more is its own grip.
    const int32_t zone = lw < 7 ? 7 : lw;
    const int32_t before = lw < 7 ? (7 - lw) / 2 : 0;
    int32_t lastVisible = -1;
    for (int32_t c = std::max(FLeftCol, 0); c < ColCount(); ++c) {
        if (!FColumns->Items(c)->Visible())
            continue;
        lastVisible = c;
        const int32_t border = x + FColumns->Items(c)->CurrentWidth();
        const int32_t start = border - before;
        if (X >= start && X < start + zone) {
            // With the border at 100 and X at 98 the offset is 2. Mirrored it is -2, because the
            // caller adds it to the unmirrored x.
            Offset = sign * (border - X);
            return c;
        }
        x = border + lw;
        if (x >= viewport()->width())
            break;
    }
    // The border of a column cut off by the viewport cannot be reached, so the strip at the
    // viewport's edge stands in for it. The offset is 0 because the drag starts at the pointer.
    if (lastVisible >= 0 && x >= viewport()->width() && X >= viewport()->width() - zone) {
        Offset = 0;
        return lastVisible;
    }
    return -1;
}

// ---------------------------------------------------------------- scrolling

TGridCoord TInputGrid::MaxTopLeft() const
{
    TGridCoord m;
    const int32_t lh = HorzLineWidth();
    const int32_t free = viewport()->height() - ScaleDpi(FFixedHeight) - lh;
    // A viewport of 300, a header of 20, lines of 1 and rows of 18 give 279 / 19 = 14 full rows;
    // with 100 rows the top row can then be at most 86. At least one row is counted, even in a
    // tiny viewport.
    const int32_t fit = std::max(std::max(free, 0) / std::max(ScaleDpi(FRowHeight) + lh, 1), 1);
    m.Y = std::max(FRowCount - fit, 0);
    const int32_t lw = VertLineWidth();
    const int32_t data = viewport()->width() - (FFixedCols > 0 ? FRowHeaderWidth + lw : 0);
    int32_t sum = 0;
    m.X = ColCount() > 0 ? ColCount() - 1 : 0;
    // Adds up widths from the right; the last column that still fits is the largest useful first
    // column. With room for 250 and five columns of 100 including the line, that is column 3. A
    // last column wider than the room stays the result itself.
    for (int32_t c = ColCount() - 1; c >= 0; --c) {
        if (!FColumns->Items(c)->Visible()) {
            // Hidden columns at the right end must not become the result, so it moves to the left
            // neighbour until a visible width has been added.
            if (sum == 0)
                m.X = c > 0 ? c - 1 : 0;
            continue;
        }
        sum += FColumns->Items(c)->CurrentWidth() + lw;
        if (sum > data)
            break;
        m.X = c;
    }
    if (ColCount() <= 1)
        m.X = 0;
    return m;
}

// The values are taken as given, so callers clamp them first where needed. The fields are set
// before the update calls, which read them, and the event comes last, when the scroll bars and an
// open editor already match the new view.
void TInputGrid::MoveTopLeft(int32_t NewLeft, int32_t NewTop)
{
    if (NewLeft == FLeftCol && NewTop == FTopRow)
        return;
    FLeftCol = NewLeft;
    FTopRow = NewTop;
    UpdateColumnWidths();
    UpdateScrollPos();
    viewport()->update();
    PlaceOpenEditor(true);
    if (OnTopLeftChanged)
        OnTopLeftChanged(this);
}

void TInputGrid::SetLeftCol(int32_t Value)
{
    if (Value != FLeftCol)
        MoveTopLeft(Value, std::max(FTopRow, 0));
}

void TInputGrid::SetTopRow(int32_t Value)
{
    if (Value != FTopRow)
        MoveTopLeft(FLeftCol, Value);
}

void TInputGrid::ClampInView(int32_t ACol, int32_t ARow)
{
    if (!IsValidCell(ACol, ARow))
        return;
    int32_t left = FLeftCol;
    int32_t top = std::max(FTopRow, 0);
    if (ARow < top)
        top = ARow;
    else {
        const int32_t lh = HorzLineWidth();
        const int32_t free = viewport()->height() - ScaleDpi(FFixedHeight) - lh;
        const int32_t fit = std::max(std::max(free, 0) / std::max(ScaleDpi(FRowHeight) + lh, 1), 1);
        // Scrolls no further than necessary: with 14 full rows and top row 0, row 20 gives 20 - 14
        // + 1 = 7 and becomes the last full row.
        if (ARow >= top + fit)
            top = ARow - fit + 1;
    }
    if (ColCount() > 1) {
        if (ACol < left)
            left = ACol;
        else {
            const int32_t lw = VertLineWidth();
            const int32_t data = viewport()->width() - (FFixedCols > 0 ? FRowHeaderWidth + lw : 0);
            // the first column from which ACol still fits
            int32_t sum = 0;
            // Starting at ACol means that a column wider than the room becomes the first one
            // itself, with its beginning in view.
            int32_t first = ACol;
            for (int32_t c = ACol; c >= 0; --c) {
                if (!FColumns->Items(c)->Visible())
                    continue;
                sum += FColumns->Items(c)->CurrentWidth() + lw;
                if (sum > data)
                    break;
                first = c;
            }
            if (left < first)
                left = first;
        }
    }
    if (left != FLeftCol || top != std::max(FTopRow, 0))
        MoveTopLeft(left, top);
}

void TInputGrid::ModifyScrollBar(Qt::Orientation Axis, TScrollCode Code, int32_t Position)
{
    if (isVisible() && focusPolicy() != Qt::NoFocus && !HasFocusWithin())
        setFocus(Qt::OtherFocusReason);
    // A single column cannot scroll by columns, so it scrolls by pixels. Position is then the
    // pixel offset itself, matching the range set in UpdateScrollRanges.
    if (Axis == Qt::Horizontal && ColCount() == 1) {
        const int32_t lw = VertLineWidth();
        const int32_t data = viewport()->width() - (FFixedCols > 0 ? FRowHeaderWidth + lw : 0);
        const int32_t maxOffset = std::max(FColumns->Items(0)->CurrentWidth() - data, 0);
        int32_t offset = FColOffset;
        switch (Code) {
        case scLineUp:
            offset -= QFontMetrics(font()).horizontalAdvance(u'0');
            break;
        case scLineDown:
            offset += QFontMetrics(font()).horizontalAdvance(u'0');
            break;
        case scPageUp:
            offset -= data;
            break;
        case scPageDown:
            offset += data;
            break;
        case scTrack:
            if (!(FOptions & igoThumbTracking))
                return;
            offset = Position;
            break;
        case scPosition:
            offset = Position;
            break;
        case scTop:
            offset = 0;
            break;
        case scBottom:
            offset = maxOffset;
            break;
        }
        // The steps above may overshoot; this keeps the offset between 0 and the hidden part of
        // the column.
        offset = std::clamp(offset, 0, maxOffset);
        if (offset != FColOffset) {
            FColOffset = offset;
            viewport()->update();
            UpdateScrollPos();
            PlaceOpenEditor(true);
        }
        return;
    }
    const bool horz = Axis == Qt::Horizontal;
    const TGridCoord maxTL = MaxTopLeft();
    const int32_t maxFirst = horz ? maxTL.X : maxTL.Y;
    const int32_t count = horz ? ColCount() : FRowCount;
    int32_t first = horz ? FLeftCol : std::max(FTopRow, 0);
    auto empty = [&](int32_t i) {
        return horz ? (i >= 0 && i < count &&
                       (!FColumns->Items(i)->Visible() || FColumns->Items(i)->CurrentWidth() == 0))
                    : false;
    };
    switch (Code) {
    case scLineUp:
        // Hidden or zero-width columns are passed over, as stopping on one would look like a key
        // or click without effect. Rows are not tested.
        do
            --first;
        while (first > 0 && empty(first));
        break;
    case scLineDown:
        do
            ++first;
        while (first < maxFirst && empty(first));
        break;
    case scPageUp:
        first -= std::max(horz ? VisibleColCount() : VisibleRowCount(), 1);
        break;
    case scPageDown:
        // The last row or column in view becomes the first: 10 visible rows from row 0 lead to row
        // 9.
        first += std::max((horz ? VisibleColCount() : VisibleRowCount()) - 1, 1);
        break;
    case scTrack:
        if (!(FOptions & igoThumbTracking))
            return;
        // Turns the thumb position back into a row or column, the reverse of UpdateScrollPos.
        first = MulDiv(Position, maxFirst, ScrollSteps);
        break;
    case scPosition:
        first = MulDiv(Position, maxFirst, ScrollSteps);
        break;
    case scTop:
        first = 0;
        break;
    case scBottom:
        first = maxFirst;
        break;
    }
    // All codes share this clamp. If nothing moves, UpdateScrollPos still puts the thumb back to
    // where the view is.
    first = std::clamp(first, 0, std::max(maxFirst, 0));
    if (horz && first != FLeftCol)
        MoveTopLeft(first, std::max(FTopRow, 0));
    else if (!horz && first != std::max(FTopRow, 0))
        MoveTopLeft(FLeftCol, first);
    else
        UpdateScrollPos();
}

void TInputGrid::WheelTurn(int32_t Delta, TShiftState Shift, const TPoint& MousePos)
{
    // Qt reports 120 for one wheel notch, so -240 gives two steps down.
    const int32_t notches = Delta / 120;
    for (int32_t i = 0; i < std::abs(notches); ++i) {
        bool handled = false;
        // The handler is called once per notch and can replace the scrolling of that notch by
        // setting handled.
        if (const TIGMouseWheelUpDown& hook = notches < 0 ? OnMouseWheelDown : OnMouseWheelUp)
            hook(this, Shift, MousePos, handled);
        if (!handled)
            ModifyScrollBar(Qt::Vertical, notches < 0 ? scLineDown : scLineUp, 0);
    }
}

void TInputGrid::wheelEvent(QWheelEvent* e)
{
    const QPoint at = e->position().toPoint();
    WheelTurn(e->angleDelta().y(), ShiftStateOf(e->modifiers(), e->buttons()), TPoint{at.x(), at.y()});
    e->accept();
}

void TInputGrid::scrollContentsBy(int, int)
{
    // the grid scrolls by cells through its own commands
}

void TInputGrid::UpdateScrollPos()
{
    // While the flag is set ScrollBarAction returns at once, so the grid does not react to its own
    // changes of the bars.
    FScrolling = true;
    const TGridCoord maxTL = MaxTopLeft();
    if (ColCount() == 1)
        horizontalScrollBar()->setValue(FColOffset);
    else
        horizontalScrollBar()->setValue(maxTL.X > 0 ? MulDiv(FLeftCol, ScrollSteps, maxTL.X) : 0);
    // If everything fits, maxTL.Y is 0; the test avoids a division by it.
    verticalScrollBar()->setValue(maxTL.Y > 0 ? MulDiv(std::max(FTopRow, 0), ScrollSteps, maxTL.Y) : 0);
    FScrolling = false;
}

void TInputGrid::UpdateScrollRanges()
{
    FScrolling = true;
    // Two passes, because a bar that appears or disappears changes the viewport size. A horizontal
    // bar takes height away and can make the vertical one necessary, which only a second
    // measurement shows.
    for (int pass = 0; pass < 2; ++pass) {
        const TGridCoord maxTL = MaxTopLeft();
        if (ColCount() == 1) {
            const int32_t lw = VertLineWidth();
            const int32_t data = viewport()->width() - (FFixedCols > 0 ? FRowHeaderWidth + lw : 0);
            horizontalScrollBar()->setRange(0, std::max(FColumns->Items(0)->CurrentWidth() - data, 0));
        } else
            horizontalScrollBar()->setRange(0, maxTL.X > 0 ? ScrollSteps : 0);
        verticalScrollBar()->setRange(0, maxTL.Y > 0 ? ScrollSteps : 0);
    }
    FScrolling = false;
    const TGridCoord maxTL = MaxTopLeft();
    // After a resize or with fewer rows, the first row or column may lie beyond the new limit and
    // is pulled back.
    const int32_t left = std::min(FLeftCol, maxTL.X);
    const int32_t top = std::min(std::max(FTopRow, 0), maxTL.Y);
    if (FRowCount > 0 && (left != FLeftCol || top != FTopRow))
        MoveTopLeft(left, top);
    else
        UpdateScrollPos();
}

void TInputGrid::ScrollBarAction(Qt::Orientation Axis, int Action)
{
    if (FScrolling)
        return;
    QScrollBar* bar = Axis == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    TScrollCode code = scPosition;
    switch (Action) {
    case QAbstractSlider::SliderSingleStepAdd:
        code = scLineDown;
        break;
    case QAbstractSlider::SliderSingleStepSub:
        code = scLineUp;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        code = scPageDown;
        break;
    case QAbstractSlider::SliderPageStepSub:
        code = scPageUp;
        break;
    case QAbstractSlider::SliderToMinimum:
        code = scTop;
        break;
    case QAbstractSlider::SliderToMaximum:
        code = scBottom;
        break;
    case QAbstractSlider::SliderMove:
        // Qt reports a dragged thumb and other direct moves with the same action; only the drag
        // counts as tracking.
        code = bar->isSliderDown() ? scTrack : scPosition;
        break;
    default:
        return;
    }
    ModifyScrollBar(Axis, code, bar->sliderPosition());
    FScrolling = true;
    // At this point Qt has moved the slider position but will copy it to the value only
    // afterwards. Setting it back to the value the grid chose keeps Qt's own step from overriding
    // the cell-wise one.
    bar->setSliderPosition(bar->value());
    FScrolling = false;
}

void TInputGrid::showEvent(QShowEvent* e)
{
    QAbstractScrollArea::showEvent(e);
    // The ranges depend on the viewport size, so they are measured again when the grid is shown.
    UpdateScrollRanges();
}
