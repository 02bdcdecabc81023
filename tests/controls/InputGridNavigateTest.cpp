// The input grid's editing cycle and its navigation by keyboard, mouse, wheel and scroll bars.
#include "InputGridEditSupport.h"

#include <QtWidgets/QScrollBar>

#include <stdexcept>

namespace InputGridNavigateTest {

using namespace gridtest;

// ---------------------------------------------------------------- editing cycle

TEST_F(EditGrid, EditingCycleOpensTheEditorOfTheCellOrNone)
{
    // One row of the table runs on a fresh grid: Setup follows Make, the current cell then goes
    // from (1, 1) to (0, 1), and Act runs last. What the grid does on entering the cell is
    // therefore part of every case, even where Act is empty.
    struct TCase
    {
        const char* Name;
        TGridColumnType Kind;
        std::function<void(EditGrid&)> Setup;
        std::function<void(EditGrid&)> Act;
        bool EditorOpen;
        const char* Logged; // a log entry that must be there, or nullptr
    };
    // Shared by the cases that need a single F2; it takes the fixture as argument since the
    // table's lambdas capture nothing.
    const auto f2 = [](EditGrid& T) { T.Press(Qt::Key_F2); };
    const TCase cases[] = {
        {"NoAutoEdit, F2 opens", gctEditText,
         [](EditGrid& T) { T.Grid->SetOptions(T.Grid->Options() | igoNoAutoEdit); }, f2, true, nullptr},
        {"NoAutoEdit, F2 twice closes", gctEditText,
         [](EditGrid& T) { T.Grid->SetOptions(T.Grid->Options() | igoNoAutoEdit); },
         [](EditGrid& T) {
             T.Press(Qt::Key_F2);
             T.Press(Qt::Key_F2);
         },
         false, nullptr},
        {"ReadOnly, F2", gctEditText, [](EditGrid& T) { T.Grid->SetReadOnly(true); }, f2, false, nullptr},
        {"CellCanEdit refuses", gctEditText,
         [](EditGrid& T) {
             T.Grid->OnCellCanEdit = [](TInputGrid*, int32_t C, int32_t R, void*, bool& CanEdit) {
                 // Refuses just the cell the test enters, (0, 1), so a missing editor cannot come
                 // from a general ban on editing.
                 CanEdit = !(C == 0 && R == 1);
             };
         },
         [](EditGrid&) {}, false, nullptr},
        {"external editing with Changed", gctEditExtern,
         [](EditGrid& T) {
             T.Grid->OnEditExtern = [](TInputGrid*, int32_t, int32_t, void*, TGridColumn*, QString& Text,
                                       bool& Changed) {
                 // The appended "!" tells the text the handler hands back from the one it was
                 // given: "t1" has to arrive in the log as "t1!", which it does only if the grid
                 // stores the text because Changed is true.
                 Text += QStringLiteral("!");
                 Changed = true;
             };
         },
         [](EditGrid&) {}, false, "setText 0,1 t1!"},
        {"typing on a closed value cell", gctEditValue,
         [](EditGrid& T) { T.Grid->SetOptions(T.Grid->Options() | igoNoAutoEdit); },
         [](EditGrid& T) {
             // The option was on while the cell was entered, so no editor is open yet. It goes off
             // again before the key, so it is the typing that opens the editor.
             T.Grid->SetOptions(T.Grid->Options() & ~igoNoAutoEdit);
             T.Type("7");
         },
         true, nullptr},
        {"button cell", gctButton,
         [](EditGrid& T) {
             TStringList s;
             s.AddObject(QStringLiteral("Los"), nullptr);
             s.AddObject(QStringLiteral("Zwei"), nullptr);
             T.Grid->Columns()[0]->SetStrings(s);
         },
         [](EditGrid&) {}, true, "btn 0,1 Los"},
        {"fixed time cell", gctFixTime, [](EditGrid&) {}, [](EditGrid&) {}, false, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The previous case's form goes before SetUp builds the next one, so options, handlers and
        // an open editor do not carry over.
        Form.reset();
        SetUp();
        Make({c.Kind, gctEditText});
        c.Setup(*this);
        // Entering another cell first makes the later step to (0, 1) a real change of cell.
        // Clearing the log between the two leaves only the entries that entering (0, 1) and Act
        // produce.
        Grid->FocusCell(1, 1);
        Log.clear();
        Grid->FocusCell(0, 1);
        c.Act(*this);
        EXPECT_EQ(Grid->InplaceEditor() != nullptr, c.EditorOpen);
        // Exactly one entry is wanted: a text stored twice or a button reported twice fails as
        // well as one never reported.
        if (c.Logged) {
            EXPECT_EQ(Count(QString::fromLatin1(c.Logged)), 1);
        }
        // The key that opened the editor is also its first input, and it replaces the cell's old
        // value instead of being added to it.
        if (c.Kind == gctEditValue) {
            ASSERT_NE(Edit(), nullptr);
            EXPECT_EQ(Edit()->text(), "7");
        }
        if (c.Kind == gctButton) {
            EXPECT_EQ(static_cast<TGridButton*>(Grid->InplaceEditor())->Caption(), "Los");
        }
    }
}

// A value can fail in two places: the set handler refuses it, or the editor's text is no valid
// date. In both the current cell stays where it is until the input is dropped or corrected.
TEST_F(EditGrid, RefusedSetKeepsTheEditorAndInvalidDateShowsTheMessage)
{
    Make({gctEditText, gctEditDate}, 2);
    RefuseSet = true;
    Type("x");
    // Tab has to store "x" before it may move. The store is refused, so the column stays 0 and the
    // editor keeps the focus, with "x" selected so that the next typing replaces it.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Grid->Col(), 0);
    ASSERT_NE(Edit(), nullptr);
    EXPECT_TRUE(Edit()->hasFocus());
    EXPECT_EQ(Edit()->selectedText(), "x");
    // Escape drops the refused text and closes the editor. Without it the later FocusCell(1, 0)
    // would still have an "x" to store.
    Press(Qt::Key_Escape);
    EXPECT_EQ(Grid->InplaceEditor(), nullptr);
    RefuseSet = false;
    // an impossible date without a handler: a beep and the message
    Grid->FocusCell(1, 0);
    Edit()->selectAll();
    // 99 can be neither a day nor a month, so the digits fail as a date whatever their order.
    Type("99992026");
    Press(Qt::Key_Down);
    EXPECT_EQ(Grid->Row(), 0);
    EXPECT_EQ(Errors, std::vector<QString>{InputErrorText()});
    EXPECT_FALSE(Beeps().empty());
    // With two columns the index 5 is out of range, and FocusCell throws instead of clamping it to
    // the last column.
    EXPECT_THROW(Grid->FocusCell(5, 0), std::exception);
}

// ---------------------------------------------------------------- keys

TEST_F(EditGrid, KeyMapMovesTheCurrentCell)
{
    // From and To hold the column in X and the row in Y. Options are added to the default ones,
    // and Rows is the row count after the key: 5 if it only moves, 6 if it appends or inserts, 4
    // if it deletes.
    struct TCase
    {
        const char* Name;
        TInputGridOptions Options;
        // Set through SetAutoAppend, apart from the option igoAutoAppend. The two Down cases show
        // that either one alone appends a row.
        bool AutoAppend;
        // Wrap goes before AutoAppend: with both on, Down on row 4 of 5 lands on row 0 and the
        // count stays 5.
        bool Wrap;
        TGridCoord From;
        int Key;
        Qt::KeyboardModifiers Mods;
        TGridCoord To;
        int Rows;
    };
    const TCase cases[] = {
        {"Tab on the last column", 0, false, false, {3, 1}, Qt::Key_Tab, Qt::NoModifier, {3, 1}, 5},
        {"Tab with AppendOnTab",
         igoAppendOnTab,
         false,
         false,
         {3, 1},
         Qt::Key_Tab,
         Qt::NoModifier,
         {1, 2},
         5},
        {"Tab with AppendOnTab and AutoAppend on the last row",
         igoAppendOnTab,
         true,
         false,
         {3, 4},
         Qt::Key_Tab,
         Qt::NoModifier,
         {1, 5},
         6},
        {"Shift+Tab on the first selectable",
         0,
         false,
         false,
         {1, 2},
         Qt::Key_Tab,
         Qt::ShiftModifier,
         {1, 2},
         5},
        {"Down on the last row with igoAutoAppend",
         igoAutoAppend,
         false,
         false,
         {1, 4},
         Qt::Key_Down,
         Qt::NoModifier,
         {1, 5},
         6},
        {"Down on the last row with AutoAppend",
         0,
         true,
         false,
         {1, 4},
         Qt::Key_Down,
         Qt::NoModifier,
         {1, 5},
         6},
        {"Down on the last row with Wrap", 0, true, true, {1, 4}, Qt::Key_Down, Qt::NoModifier, {1, 0}, 5},
        {"Right on the last column with Wrap",
         0,
         false,
         true,
         {3, 2},
         Qt::Key_Right,
         Qt::NoModifier,
         {0, 2},
         5},
        {"Left from the first selectable", 0, false, false, {1, 2}, Qt::Key_Left, Qt::NoModifier, {1, 2}, 5},
        {"Ctrl+Home", 0, false, false, {3, 3}, Qt::Key_Home, Qt::ControlModifier, {1, 0}, 5},
        {"Ctrl+End", 0, false, false, {1, 0}, Qt::Key_End, Qt::ControlModifier, {3, 4}, 5},
        {"Ctrl+Delete keeps the row index",
         0,
         false,
         false,
         {2, 2},
         Qt::Key_Delete,
         Qt::ControlModifier,
         {2, 2},
         4},
        {"Ctrl+Insert", 0, false, false, {2, 2}, Qt::Key_Insert, Qt::ControlModifier, {1, 2}, 6},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Form.reset();
        SetUp();
        // igoTabs belongs to every case, since it makes the grid keep Tab for itself instead of
        // passing the focus on.
        Grid->SetOptions(Grid->Options() | igoTabs | c.Options);
        Grid->SetAutoAppend(c.AutoAppend);
        Grid->SetWrap(c.Wrap);
        Grid->OnCreateItem = nullptr;
        // Column 0 is fixed text, which makes column 1 the first selectable one. Tab from (3, 1)
        // with AppendOnTab thus goes to (1, 2), and Ctrl+Home stops at column 1. Right with Wrap
        // is different: from (3, 2) it lands on column 0 itself.
        Make({gctFixText, gctEditText, gctEditText, gctEditText}, 5);
        Grid->FocusCell(c.From.X, c.From.Y);
        Press(c.Key, c.Mods);
        EXPECT_EQ(Grid->Col(), c.To.X);
        EXPECT_EQ(Grid->Row(), c.To.Y);
        EXPECT_EQ(Grid->RowCount(), c.Rows);
    }
}

TEST_F(EditGrid, PagingStepsByTheVisibleRowsOrColumnsLessOne)
{
    // No editor opens: the keys reach the grid itself.
    Grid->SetOptions(Grid->Options() | igoNoAutoEdit);
    // 40 rows leave room for two pages of 8 and the view below them, so the end of the data does
    // not cut a step short.
    Make({gctEditText}, 40);
    // Adds 29 columns to the one from Make. With all 30 of them 30 wide, the number of visible
    // columns depends on the grid's width alone.
    for (int i = 1; i < 30; ++i) {
        TGridColumn* c = Grid->Columns().Add();
        c->SetGridColType(gctEditText);
        c->SetWidth(30);
    }
    Grid->Columns()[0]->SetWidth(30);
    // A grid of nine fully visible rows and nine fully visible columns.
    for (int h = 60; h < 600 && Grid->VisibleRowCount() != 9; ++h) {
        // Grows pixel by pixel because the height for nine rows depends on font, frame and scroll
        // bars. The events have to run before VisibleRowCount is read again, or it could still
        // describe the old size.
        Grid->resize(Grid->width(), h);
        QApplication::processEvents();
    }
    for (int w = 100; w < 1200 && Grid->VisibleColCount() != 9; ++w) {
        Grid->resize(w, Grid->height());
        QApplication::processEvents();
    }
    // The loops also end when they reach their limit, and a new width can change the room left for
    // rows, so both counts are checked once the sizing is over.
    ASSERT_EQ(Grid->VisibleRowCount(), 9);
    ASSERT_EQ(Grid->VisibleColCount(), 9);
    struct TCase
    {
        const char* Name;
        TGridCoord From;
        int Key;
        Qt::KeyboardModifiers Mods;
        // One page is the 9 visible cells less one, so that one stays in view as a link: 0 to 8,
        // then 8 to 16.
        TGridCoord To;
        int Top; // -1: not checked
    };
    const TCase cases[] = {
        {"PgDn", {0, 0}, Qt::Key_PageDown, Qt::NoModifier, {0, 8}, 8},
        {"PgDn again", {0, 8}, Qt::Key_PageDown, Qt::NoModifier, {0, 16}, 16},
        {"PgUp", {0, 16}, Qt::Key_PageUp, Qt::NoModifier, {0, 8}, 8},
        {"Ctrl+PgDn: the last fully visible row", {0, 0}, Qt::Key_PageDown, Qt::ControlModifier, {0, 8}, 0},
        {"Ctrl+Right", {0, 0}, Qt::Key_Right, Qt::ControlModifier, {8, 0}, -1},
        {"Ctrl+Right again", {8, 0}, Qt::Key_Right, Qt::ControlModifier, {16, 0}, -1},
        {"Ctrl+Left", {16, 0}, Qt::Key_Left, Qt::ControlModifier, {8, 0}, -1},
    };
    // Unlike the other tables this one keeps its grid, and the order of the cases matters: "PgDn
    // again" expects row 16 on top because the case before it left row 8 there. Started from top
    // row 0, row 8 would already be in view and the page would begin elsewhere.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Grid->FocusCell(c.From.X, c.From.Y);
        // Cases that start in row 0 and check the top row must not inherit a scrolled view.
        // Ctrl+PgDn goes to the last fully visible row, which is 0 + 9 - 1 = 8 only with row 0 on
        // top.
        if (c.Top >= 0 && c.From.Y == 0)
            Grid->SetTopRow(0);
        Press(c.Key, c.Mods);
        EXPECT_EQ(Grid->Col(), c.To.X);
        EXPECT_EQ(Grid->Row(), c.To.Y);
        if (c.Top >= 0) {
            EXPECT_EQ(Grid->TopRow(), c.Top);
        }
    }
}

TEST_F(EditGrid, KeysOnEmptyAndScrolledGrids)
{
    Make({gctFixText, gctEditText}, 0);
    Grid->SetAutoAppend(true);
    Grid->OnGetText = nullptr;
    // Shift moves nothing by itself, yet any key press reaching an empty grid with AutoAppend is
    // enough here to give it a first row.
    Press(Qt::Key_Shift);
    EXPECT_EQ(Grid->RowCount(), 1);
    Grid->Clear();
    // AutoAppend goes off so that the next row can come from Ctrl+Insert alone. The inserted row
    // also becomes the current one.
    Grid->SetAutoAppend(false);
    Press(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(Grid->RowCount(), 1);
    EXPECT_EQ(Grid->Row(), 0);
    // Ctrl+Up scrolls without moving the cell, and does nothing at the top
    for (int i = 0; i < 30; ++i)
        Grid->Add(nullptr);
    Grid->FocusCell(0, 20);
    const int top = Grid->TopRow();
    // Ctrl+Up is expected to give top - 1, which needs a view that is already scrolled.
    ASSERT_GT(top, 0);
    Press(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Grid->TopRow(), top - 1);
    EXPECT_EQ(Grid->Row(), 20);
    Grid->SetTopRow(0);
    Press(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Grid->TopRow(), 0);
}

TEST_F(EditGrid, KeysAreDiscardedWhileARefusingEditorIsOpen)
{
    Make({gctEditText, gctEditText}, 3);
    RefuseSet = true;
    // From here on the editor holds a text that cannot be stored, so it cannot close, and each of
    // the following keys meets the refusal.
    Type("x");
    for (int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown})
        Press(key);
    // Taken normally, Down and PageDown would leave row 0 and Ctrl+End would go to the last cell,
    // (1, 2). The test expects (0, 0) after all of them.
    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Grid->Col(), 0);
    EXPECT_EQ(Grid->Row(), 0);
    ASSERT_NE(Edit(), nullptr);
    EXPECT_EQ(Edit()->text(), "x");
}

// ---------------------------------------------------------------- mouse

TEST_F(EditGrid, ClicksToggleCheckBoxesOnlyWhenTheyMoveOntoThem)
{
    Make({gctEditText, gctCheckBox}, 3);
    // The click both moves the current cell to (1, 1) and flips its box, and the record has the
    // new value at once, without the cell being left.
    Click(1, 1);
    EXPECT_TRUE(Recs[1].Check);
    // a second click lands on the open box: any button toggles it, leaving commits it
    auto* box = static_cast<TGridCheckBox*>(Grid->InplaceEditor());
    ASSERT_NE(box, nullptr);
    ClickAt(box, QPoint(3, 3), Qt::RightButton);
    EXPECT_FALSE(box->Checked());
    // The right click changed only the open box. Going to column 0 closes it and writes its
    // unchecked state to the record.
    Grid->FocusCell(0, 1);
    EXPECT_FALSE(Recs[1].Check);
    // the keyboard does not flip it
    Grid->FocusCell(0, 2);
    Press(Qt::Key_Right);
    EXPECT_EQ(Grid->Col(), 1);
    EXPECT_FALSE(Recs[2].Check);
    // a refused row change flips nothing
    Grid->OnRowExit = [](TInputGrid*, int32_t, void*, bool& CanExit) { CanExit = false; };
    // The current cell is in row 2, so a click on row 0 needs OnRowExit to agree. As it does not,
    // neither the clicked box nor the one in the row that stays current may change.
    Click(1, 0);
    EXPECT_EQ(Grid->Row(), 2);
    EXPECT_FALSE(Recs[2].Check);
    EXPECT_FALSE(Recs[0].Check);
}

TEST_F(EditGrid, RowHeaderClickSelectsTheFirstCellWithoutEditor)
{
    Grid->SetOptions(Grid->Options() | igoRowHeader | igoRowNumbers);
    Make({gctEditText, gctEditText}, 6);
    // Starting at (1, 0) makes the click change both column and row; from (0, 0) an unchanged
    // column would prove nothing.
    Grid->FocusCell(1, 0);
    // Column -1 is the row header, just as row -1 is the caption row.
    const TRect header = Grid->CellRect(-1, 4);
    ClickAt(Grid->viewport(), ToQRect(header).center());
    EXPECT_EQ(Grid->Col(), 0);
    EXPECT_EQ(Grid->Row(), 4);
    // Column 0 is editable text and would open its editor when entered in the usual way; a click
    // on the header selects it without doing so.
    EXPECT_EQ(Grid->InplaceEditor(), nullptr);
}

TEST_F(EditGrid, ColumnSizingByDragAndCaptionDoubleClick)
{
    // At 144 one unit of column width is 1.5 pixels, so a mix-up of units and pixels shows. The
    // setting is not part of the grid, which is why the test ends by putting it back to 96 for
    // those that follow.
    SetScreenPPI(144);
    Grid->SetOptions(Grid->Options() | igoColSizing);
    Make({gctEditText, gctEditText}, 3);
    // Makes row 1 hold the widest text of column 0, the one the double click at the end has to
    // fit.
    Recs[1].Text = QStringLiteral("ein recht langer Text");
    TGridColumn* column = Grid->Columns()[0];
    const int before = column->Width();
    // One whole drag of column 0's border to the viewport position ToX. The caption is read anew
    // each time, because an earlier drag may have moved the border.
    auto drag = [&](int ToX) {
        const TRect caption = Grid->CellRect(0, -1);
        // Right is the first pixel after the caption, where the line between the columns lies;
        // that is where a press starts sizing rather than a click on the caption.
        const QPoint from(caption.Right, caption.Top + 4);
        QTest::mousePress(Grid->viewport(), Qt::LeftButton, Qt::NoModifier, from);
        EXPECT_EQ(Grid->State(), igsColSizing);
        EXPECT_GE(Grid->SizingLine(), 0);
        // A drag arrives as a move that names no button of its own but reports the left one as
        // held, so the event is built by hand with these two values.
        QMouseEvent move(QEvent::MouseMove, QPoint(ToX, from.y()),
                         Grid->viewport()->mapToGlobal(QPoint(ToX, from.y())), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(Grid->viewport(), &move);
        // the dotted sizing line follows the mouse over the cells
        const QImage during = Grid->viewport()->grab().toImage();
        int ink = 0;
        for (int y = 0; y < Grid->GridHeight(); ++y)
            ink += qGray(during.pixel(Grid->SizingLine(), y)) < 60;
        // The line is dotted, so only part of its pixels are dark. A quarter of the height is well
        // below the half that alternating dots would give, and well above what cell lines and text
        // add on one pixel column.
        EXPECT_GT(ink, Grid->GridHeight() / 4);
        if (const QByteArray folder = qgetenv("QOR_ROAD_GRABS"); !folder.isEmpty())
            during.save(QString::fromLocal8Bit(folder) +
                        QStringLiteral("/input-grid-sizing-%1.png").arg(ToX));
        QTest::mouseRelease(Grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(ToX, from.y()));
        EXPECT_EQ(Grid->State(), igsNormal);
    };
    // Dropped one pixel right of the column's left edge, the border would leave almost no width.
    // Such a drag is ignored, not cut to a smallest width.
    drag(Grid->CellRect(0, -1).Left + 1);
    EXPECT_EQ(column->Width(), before);
    drag(Grid->CellRect(0, -1).Left + 120);
    // 120 pixels at 144 are 120 * 96 / 144 = 80 units.
    EXPECT_EQ(column->Width(), 80);
    // a caption double click fits the column to its texts
    const QPoint mid = ToQRect(Grid->CellRect(0, -1)).center();
    QTest::mouseDClick(Grid->viewport(), Qt::LeftButton, Qt::NoModifier, mid);
    // Measured in pixels with the grid's own font, and compared with ColWidths, which is in pixels
    // too, unlike Width(). The column is the text plus 4 and the line; 2 pixels are left for
    // rounding.
    const int text = QFontMetrics(Grid->font()).horizontalAdvance(Recs[1].Text);
    EXPECT_NEAR(Grid->ColWidths(0), text + 4 + Grid->VertLineWidth(), 2);
    SetScreenPPI(96);
}

// ---------------------------------------------------------------- scrolling

TEST_F(EditGrid, ScrollBarsMoveByCellsOrPixels)
{
    Make({gctEditText}, 200);
    const int rowH = ScaleDpi(Grid->RowHeight()) + Grid->HorzLineWidth();
    // Room for the caption row with its line and exactly three rows. The last term adds what the
    // frame and scroll bars take, because resize sets the outer size and not the viewport's.
    Grid->resize(Grid->width(), ScaleDpi(Grid->FixedHeight()) + Grid->HorzLineWidth() + 3 * rowH +
                                    (Grid->height() - Grid->viewport()->height()));
    QApplication::processEvents();
    ASSERT_EQ(Grid->VisibleRowCount(), 3);
    QScrollBar* v = Grid->verticalScrollBar();
    // The bar runs from 0 to 127 however many rows there are, so its value is a share of the way
    // and not a row number.
    EXPECT_EQ(v->maximum(), 127);
    Grid->ModifyScrollBar(Qt::Vertical, TInputGrid::scPosition, 127);
    // With three of 200 rows in view the last possible top row is 200 - 3 = 197, and position 127
    // stands for it.
    EXPECT_EQ(Grid->TopRow(), 197);
    EXPECT_EQ(v->value(), 127);
    Grid->ModifyScrollBar(Qt::Vertical, TInputGrid::scPosition, 0);
    EXPECT_EQ(Grid->TopRow(), 0);
    // A single step is one row. One position on the bar would be 197 / 127, about one and a half
    // rows, so steps cannot go through the value.
    v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Grid->TopRow(), 1);
    // the wheel: one row per notch, the current cell and its editor stay
    Grid->FocusCell(0, 2);
    // An angle of 120 is one notch, so -240 is two notches down: the top row goes from 1 to 3.
    QWheelEvent wheel(QPointF(10, 40), Grid->mapToGlobal(QPointF(10, 40)), QPoint(), QPoint(0, -240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Grid->viewport(), &wheel);
    EXPECT_EQ(Grid->TopRow(), 3);
    EXPECT_EQ(Grid->Row(), 2);
    ASSERT_NE(Grid->InplaceEditor(), nullptr);
    // Row 2 now lies above the top row 3. The editor is hidden but kept, so an edit in progress
    // survives the scrolling.
    EXPECT_FALSE(Grid->InplaceEditor()->Visible());
    // a notch the hooks handle does not scroll; they hear each notch with its direction
    QStringList notches;
    Grid->OnMouseWheelDown = [&](TInputGrid*, TShiftState, const TPoint& At, bool& Handled) {
        notches << QStringLiteral("down %1").arg(At.Y);
        Handled = true;
    };
    // Leaves Handled alone, so the grid scrolls as well: one notch up takes the top row from 3 to
    // 2.
    Grid->OnMouseWheelUp = [&](TInputGrid*, TShiftState, const TPoint&, bool&) { notches << "up"; };
    QApplication::sendEvent(Grid->viewport(), &wheel);
    EXPECT_EQ(Grid->TopRow(), 3);
    QWheelEvent up(QPointF(10, 40), Grid->mapToGlobal(QPointF(10, 40)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Grid->viewport(), &up);
    EXPECT_EQ(Grid->TopRow(), 2);
    // The event of -240 called the hook twice, once for each notch, and both calls got the mouse
    // position of the event.
    EXPECT_EQ(notches, (QStringList{"down 40", "down 40", "up"}));
    // Both hooks refer to notches, a local that ends before the fixture's grid does.
    Grid->OnMouseWheelDown = nullptr;
    Grid->OnMouseWheelUp = nullptr;
    // scrolled back, the editor is on its cell again
    Grid->ModifyScrollBar(Qt::Vertical, TInputGrid::scTop, 0);
    ASSERT_NE(Grid->InplaceEditor(), nullptr);
    EXPECT_TRUE(Grid->InplaceEditor()->Visible());
    // The text editor leaves the cell's last pixel column free, so the cell is narrowed by one
    // before comparing.
    TRect cell = Grid->CellRect(0, 2);
    cell.Right -= 1;
    EXPECT_TRUE(Grid->InplaceEditor()->PosEqual(cell));
}

// With a single column there is no next one to scroll to, so the grid shifts the column itself,
// and ColOffset counts the pixels hidden at its left.
TEST_F(EditGrid, SingleColumnScrollsByPixels)
{
    Make({gctFixText}, 3);
    Grid->Columns()[0]->SetWidth(500);
    Grid->resize(300 + (Grid->width() - Grid->viewport()->width()), Grid->height());
    QApplication::processEvents();
    // Taken from the real viewport after the resize. With a viewport 300 wide it is 500 - 300 =
    // 200, the offset that brings the column's right edge to the viewport's.
    const int maxOffset = 500 - Grid->viewport()->width();
    ASSERT_EQ(Grid->Columns()[0]->CurrentWidth(), 500);
    Grid->ModifyScrollBar(Qt::Horizontal, TInputGrid::scBottom, 0);
    EXPECT_EQ(Grid->ColOffset(), maxOffset);
    // Here the bar's value is the pixel offset itself, not a share of 127 as for rows.
    EXPECT_EQ(Grid->horizontalScrollBar()->value(), maxOffset);
    // Already at the end, a further page must not push the column past its right edge.
    Grid->ModifyScrollBar(Qt::Horizontal, TInputGrid::scPageDown, 0);
    EXPECT_EQ(Grid->ColOffset(), maxOffset);
    Grid->ModifyScrollBar(Qt::Horizontal, TInputGrid::scTop, 0);
    EXPECT_EQ(Grid->ColOffset(), 0);
    EXPECT_EQ(Grid->CellRect(0, 0).Left, 0);
    Grid->ModifyScrollBar(Qt::Horizontal, TInputGrid::scLineDown, 0);
    EXPECT_GT(Grid->ColOffset(), 0);
    EXPECT_EQ(Grid->CellRect(0, 0).Left, -Grid->ColOffset());
}

TEST_F(EditGrid, NothingToScrollGivesPositionZero)
{
    Make({gctEditText}, 2);
    EXPECT_EQ(Grid->MaxTopLeft(), (TGridCoord{0, 0}));
    EXPECT_EQ(Grid->verticalScrollBar()->maximum(), 0);
    // Both rows fit, so the bar's range is 0 to 0. A position beyond it has to give the top row 0.
    Grid->ModifyScrollBar(Qt::Vertical, TInputGrid::scPosition, 127);
    EXPECT_EQ(Grid->TopRow(), 0);
    EXPECT_EQ(Grid->verticalScrollBar()->value(), 0);
}

// ---------------------------------------------------------------- a dialog's grid over a pool

TEST_F(EditGrid, PoolOfRecordsIsEditedByKeysAndClicks)
{
    TObjPool<TRec> pool(true, false);
    // The start values matter below: record 3 has list index 3 % 3 = 0, so one step gives 1, and
    // every record begins with opaque green, so a changed colour stands out.
    for (int i = 0; i < 20; ++i)
        pool.Add(new TRec{QStringLiteral("Satz %1").arg(i), i % 3, i * 0.5, 0, false, nullptr, 0xFF00FF00});
    for (TGridColumnType kind : {gctEditText, gctFloatInput, gctDropDownList, gctCheckBox, gctColorBox}) {
        TGridColumn* c = Grid->Columns().Add();
        c->SetGridColType(kind);
        c->SetWidth(90);
        c->SetMaxValue(1000);
    }
    TStringList items;
    for (const char* s : {"rot", "grün", "blau"})
        items.AddObject(QString::fromUtf8(s), nullptr);
    Grid->Columns()[2]->SetStrings(items);
    Grid->SetExternData(&pool);
    Bind();
    int changed = 0;
    Grid->OnChanged = [&](TInputGrid*, int32_t, int32_t, void*) { ++changed; };
    Grid->OnColorBtnClick = [](TInputGrid*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        // TColor keeps red in its lowest byte, so 0x0000FF is red. Together with the alpha 0xFF
        // the grid passes it on as ARGB, 0xFFFF0000, which is what the record must hold later.
        Color = 0x0000FF;
        Alpha = 0xFF;
        Changed = true;
    };
    Grid->OnChangeColor = [](TInputGrid*, int32_t, int32_t, void* I, const uint32_t& V) { R(I).Color = V; };
    Form->show();
    Form->activateWindow();
    // The keyboard focus needs an active window, and the rest of the test types into editors.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    if (!Grid->HasFocusWithin())
        Grid->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(Grid->RowCount(), 20);
    // text: typed and left with Tab (the grid keeps Tab)
    Grid->SetOptions(Grid->Options() | igoTabs);
    Grid->FocusCell(0, 1);
    Type("Neu");
    Press(Qt::Key_Tab);
    EXPECT_EQ(pool.Items(1)->Text, "Neu");
    EXPECT_EQ(Grid->Col(), 1);
    // float input: typed, left by Shift+Down
    Edit()->selectAll();
    Type("12,5");
    Press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(pool.Items(1)->Float, 12.5);
    EXPECT_EQ(Grid->Row(), 2);
    // drop-down: a step and a leave
    Grid->FocusCell(2, 3);
    // In an open drop-down Down steps through the list, not the rows: record 3 goes from index 0
    // to 1 and the row stays 3. Tab then stores it.
    Press(Qt::Key_Down);
    Press(Qt::Key_Tab);
    EXPECT_EQ(pool.Items(3)->Value, 1);
    EXPECT_EQ(Grid->Col(), 3);
    // check box by a click on another row
    Click(3, 4);
    EXPECT_TRUE(pool.Items(4)->Check);
    // colour by a double click on the open swatch
    Grid->FocusCell(4, 5);
    auto* swatch = static_cast<TGridColorBox*>(Grid->InplaceEditor());
    ASSERT_NE(swatch, nullptr);
    QTest::mouseDClick(swatch, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_EQ(pool.Items(5)->Color, 0xFFFF0000u);
    // Leaving the swatch closes it, so the grab below shows the cell as the grid paints it and not
    // the editor on top.
    Grid->FocusCell(0, 0);
    // text, float and list commits; the clicked box is stored through OnSetCheck alone
    EXPECT_EQ(changed, 3);
    // the grab shows the new values where the cells lie
    QApplication::processEvents();
    const QImage image = Grid->viewport()->grab().toImage();
    const QRect colour = ToQRect(Grid->CellRect(4, 5)).adjusted(6, 6, -6, -6);
    EXPECT_EQ(image.pixelColor(colour.center()), QColor(255, 0, 0));
    // The cell above was never edited and must still be green, which shows that the new colour
    // went to one row only.
    const QRect other = ToQRect(Grid->CellRect(4, 4)).adjusted(6, 6, -6, -6);
    EXPECT_EQ(image.pixelColor(other.center()), QColor(0, 255, 0));
    // the text cell carries dark ink
    const QRect text = ToQRect(Grid->CellRect(0, 1));
    int dark = 0;
    for (int y = text.top(); y < text.bottom(); ++y)
        for (int x = text.left(); x < text.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    EXPECT_GT(dark, 10);
}

} // namespace InputGridNavigateTest
