// The input grid's in-place editors: filling, commits, key routing and their own controls.
#include "InputGridEditSupport.h"

#include <QtGui/QClipboard>
#include <QtGui/QPainter>

namespace InputGridEditorsTest {

using namespace gridtest;

// Takes one text cell through four ways of leaving it: unchanged, refused, cancelled with Escape
// and accepted. The log tells them apart, since a refused and an accepted edit both raise setText
// but only the accepted one raises changed.
TEST_F(EditGrid, TextEditCommitsOnlyAcceptedChanges)
{
    Make({gctEditText, gctEditText});
    ASSERT_NE(Edit(), nullptr);
    EXPECT_EQ(Edit()->text(), "t0");
    EXPECT_EQ(Edit()->selectedText(), "t0");
    // unchanged: no set event
    Press(Qt::Key_Down);
    EXPECT_EQ(Grid->Row(), 1);
    EXPECT_EQ(Count("setText"), 0);
    EXPECT_EQ(Count("changed"), 0);
    // refused: the editor stays with the typed text
    Type("xy");
    RefuseSet = true;
    Press(Qt::Key_Down);
    EXPECT_EQ(Grid->Row(), 1);
    ASSERT_NE(Edit(), nullptr);
    EXPECT_EQ(Edit()->text(), "xy");
    // The count stays at 1 through the Escape below, which shows that cancelling does not try to
    // commit again.
    EXPECT_EQ(Count("setText"), 1);
    // Escape: the editor closes without a set event, the record keeps its value
    Press(Qt::Key_Escape);
    EXPECT_EQ(Grid->InplaceEditor(), nullptr);
    EXPECT_EQ(Count("setText"), 1);
    EXPECT_EQ(Recs[1].Text, "t1");
    // accepted
    RefuseSet = false;
    // No editor is open here. The "n" goes to the grid, which opens the editor with it in place of
    // "t1", and "eu" follows in the edit, so the record ends as "neu" and not "t1neu".
    Type("neu");
    ASSERT_NE(Edit(), nullptr);
    Press(Qt::Key_Up);
    EXPECT_EQ(Recs[1].Text, "neu");
    EXPECT_EQ(Grid->Row(), 0);
    // Exactly one for the whole test: neither the unchanged, the refused nor the cancelled edit
    // was reported.
    EXPECT_EQ(Count("changed 0,1"), 1);
}

// Each case starts in the middle of three columns, so the resulting column tells who took the key:
// 0 or 2 means the grid moved, 1 means the edit kept it.
TEST_F(EditGrid, EditKeysGoToTheGridByCaret)
{
    struct TCase
    {
        const char* Name;
        int Caret; // -1: all selected
        int Key;
        Qt::KeyboardModifiers Mods;
        int Col;          // current column afterwards
        // Compared only when the column is still 1; for the cases that leave, it has no effect.
        const char* Text; // the editor's text afterwards
    };
    // The text "t0" has two characters, so caret 2 is the end and caret 1 is inside. Selecting all
    // puts the caret at the end: Right then leaves the cell, while Left stays in the edit and does
    // not count as being at 0.
    const TCase cases[] = {
        {"Left at 0", 0, Qt::Key_Left, Qt::NoModifier, 0, "t0"},
        {"Left with all selected", -1, Qt::Key_Left, Qt::NoModifier, 1, "t0"},
        {"Right at the end", 2, Qt::Key_Right, Qt::NoModifier, 2, "t0"},
        {"Right with all selected", -1, Qt::Key_Right, Qt::NoModifier, 2, "t0"},
        {"Right inside", 1, Qt::Key_Right, Qt::NoModifier, 1, "t0"},
        {"Home at 0", 0, Qt::Key_Home, Qt::NoModifier, 0, "t0"},
        {"Ctrl+End inside", 1, Qt::Key_End, Qt::ControlModifier, 2, "t0"},
        {"Delete", 0, Qt::Key_Delete, Qt::NoModifier, 1, "0"},
    };
    Make({gctEditText, gctEditText, gctEditText});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Brings the current cell back from wherever the previous case ended and opens its editor
        // again.
        Grid->FocusCell(1, 0);
        ASSERT_NE(Edit(), nullptr);
        if (c.Caret >= 0)
            Edit()->setCursorPosition(c.Caret);
        else
            Edit()->selectAll();
        Press(c.Key, c.Mods);
        EXPECT_EQ(Grid->Col(), c.Col);
        if (Grid->Col() == 1) {
            ASSERT_NE(Edit(), nullptr);
            EXPECT_EQ(Edit()->text(), c.Text);
        }
        // Drops what the case typed. Without it the "0" left by the Delete case could be committed
        // to the record when the cell is focused again.
        Press(Qt::Key_Escape);
    }
    // Ctrl+Delete goes to the grid: the row is deleted
    Grid->FocusCell(1, 0);
    Press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Grid->RowCount(), 2);
}

// Runs the same key twice: without igoTabs the focus goes on to the line edit beside the grid,
// with it the next column becomes current.
TEST_F(EditGrid, TabStaysInTheGridOnlyWithTabs)
{
    Make({gctEditText, gctEditText});
    ASSERT_NE(Edit(), nullptr);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Other);
    Grid->SetOptions(Grid->Options() | igoTabs);
    // The focus has to come back from Other first; receiving it opens the editor again, as the
    // check below requires.
    Grid->setFocus();
    QApplication::processEvents();
    ASSERT_NE(Edit(), nullptr);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Grid->Col(), 1);
    EXPECT_TRUE(Grid->HasFocusWithin());
}

// The editor opens with everything selected. The first Enter drops the selection and puts the
// caret at 2, the length of "t0"; the second selects all again.
TEST_F(EditGrid, EnterTogglesSelectAllAndCaretAtTheEnd)
{
    Make({gctEditText});
    ASSERT_NE(Edit(), nullptr);
    ASSERT_EQ(Edit()->selectedText(), "t0");
    Press(Qt::Key_Return);
    EXPECT_FALSE(Edit()->hasSelectedText());
    EXPECT_EQ(Edit()->cursorPosition(), 2);
    Press(Qt::Key_Return);
    EXPECT_EQ(Edit()->selectedText(), "t0");
}

TEST_F(EditGrid, FloatEditFiltersPastesAndRefusesUnreadableText)
{
    Make({gctEditFloat}, 2);
    // The column kind given to Make decides the editor's class, so a static cast is enough; a null
    // pointer stays null and is caught by the check that follows.
    auto* edit = static_cast<TGridFloatEdit*>(Grid->InplaceEditor());
    ASSERT_NE(edit, nullptr);
    // Two decimals and a comma, from the German format settings.
    EXPECT_EQ(edit->text(), "0,00");
    std::vector<double> changes;
    Grid->OnChangeFloat = [&](TInputGrid*, int32_t, int32_t, void*, const double& V) {
        changes.push_back(V);
    };
    // The minus is dropped because the column's minimum is not negative, and the "a" because it is
    // no part of a number. The "1" replaces the text, so "1" remains.
    Type("-a1");
    EXPECT_EQ(edit->text(), "1");
    // This overwrites the system clipboard. The "a" is filtered out of the pasted text, and the
    // remaining 12,5 is shown with two decimals.
    QApplication::clipboard()->setText(QStringLiteral("12a,5"));
    edit->selectAll();
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "12,50");
    // Enter reports the value even without change events
    Press(Qt::Key_Return);
    // A single entry, although the handler was set before the typing: neither the keys nor the
    // paste reported a change, only Enter did.
    EXPECT_EQ(changes, std::vector<double>{12.5});
    // "1,2,3" is refused with a beep; the editor stays
    edit->setText(QStringLiteral("1,2,3"));
    Press(Qt::Key_Down);
    EXPECT_EQ(Grid->Row(), 0);
    EXPECT_EQ(Count("setFloat"), 0);
    // One beep since SetUp, so the characters dropped earlier made none.
    EXPECT_EQ(Beeps(), std::vector<uint32_t>{MB_OK});
    // with a negative minimum the minus sign is taken
    Press(Qt::Key_Escape);
    Grid->Columns()[0]->SetMinValue(-10);
    Grid->FocusCell(0, 1);
    ASSERT_NE(Grid->InplaceEditor(), nullptr);
    Type("-3,5");
    Press(Qt::Key_Up);
    EXPECT_DOUBLE_EQ(Recs[1].Float, -3.5);
    // an empty text is 0
    Grid->FocusCell(0, 1);
    // The record holds -3.5 at this point, so a 0 afterwards can only come from committing the
    // empty text.
    Edit()->clear();
    Press(Qt::Key_Up);
    EXPECT_DOUBLE_EQ(Recs[1].Float, 0);
}

TEST_F(EditGrid, ImpossibleDateRefusesLeavingAndEscapeCloses)
{
    Make({gctEditDate}, 2);
    Recs[0].Date = DateToDateTime(QDate(2026, 3, 4));
    // The editor of row 0 was filled when Make showed the form, before the date was put into the
    // record. Leaving the cell and coming back fills it again.
    Grid->FocusCell(0, 1);
    Grid->FocusCell(0, 0);
    auto* edit = static_cast<TGridDateEdit*>(Grid->InplaceEditor());
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->IsMasked());
    edit->selectAll();
    // Only the digits are typed, as the mask supplies the separators: 31.02.2026, a day February
    // does not have.
    Type("31022026");
    Press(Qt::Key_Down);
    EXPECT_EQ(Grid->Row(), 0);
    EXPECT_TRUE(edit->InputError());
    // One message in the error sink, and the row has not changed: leaving was refused rather than
    // the date corrected.
    EXPECT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Count("setDate"), 0);
    Press(Qt::Key_Escape);
    EXPECT_EQ(Grid->InplaceEditor(), nullptr);
    EXPECT_EQ(Count("setDate"), 0);
    EXPECT_DOUBLE_EQ(Recs[0].Date, DateToDateTime(QDate(2026, 3, 4)));
    // a valid date commits
    Grid->FocusCell(0, 0);
    Press(Qt::Key_F2); // no effect without igoNoAutoEdit
    // The pointer dates from before Escape closed the editor, so this relies on the grid using the
    // same editor object when the cell is opened again.
    edit->selectAll();
    // Read day first: 05.06.2027 is the fifth of June, as the check below expects.
    Type("05062027");
    Press(Qt::Key_Down);
    EXPECT_DOUBLE_EQ(Recs[0].Date, DateToDateTime(QDate(2027, 6, 5)));
}

TEST_F(EditGrid, TimeEditorShowsTheSecondsTheCellShowsAndKeepsThem)
{
    Make({gctEditTime}, 2);
    // A time is a fraction of a day: 12:34:56 is 45296 seconds, and divided by 86400 this is about
    // 0.524.
    Recs[0].Date = (12 * 3600 + 34 * 60 + 56) / 86400.0;
    Grid->FocusCell(0, 1);
    Grid->FocusCell(0, 0);
    auto* edit = static_cast<TGridTimeEdit*>(Grid->InplaceEditor());
    ASSERT_NE(edit, nullptr);
    // Cell and editor must format alike; an editor without seconds would lose them when its text
    // is committed.
    EXPECT_EQ(Grid->CellText(0, 0), edit->text());
    EXPECT_EQ(edit->text(), QStringLiteral("12:34:56"));
    // a typed time keeps its seconds
    edit->selectAll();
    Type("081530");
    Press(Qt::Key_Down);
    EXPECT_EQ(Grid->Row(), 1);
    EXPECT_EQ(Grid->CellText(0, 0), QStringLiteral("08:15:30"));
}

TEST_F(EditGrid, SecondPressWithinTheDoubleClickTimeIsADoubleClick)
{
    SetGridDoubleClickTime(400);
    Make({gctEditText, gctEditText});
    // The first press, at 1000, hits the grid and opens the editor on that cell. The second, at
    // 1200, therefore hits another widget, the edit, and still has to count as the same double
    // click because 200 is below 400.
    Click(1, 1, Qt::LeftButton, 1000);
    ASSERT_NE(Edit(), nullptr);
    const QPoint inEditor(5, 5);
    ClickAt(Edit(), inEditor, Qt::LeftButton, 1200);
    EXPECT_EQ(Count("dblclick"), 1);
    // later presses are single ones
    Click(0, 1, Qt::LeftButton, 5000);
    ClickAt(Edit(), inEditor, Qt::LeftButton, 6000);
    EXPECT_EQ(Count("dblclick"), 1);
}

TEST_F(EditGrid, EditButtonTracksItsPressAndTakesCtrlEnter)
{
    Make({gctEditButton});
    auto* edit = static_cast<TGridEditButton*>(Grid->InplaceEditor());
    ASSERT_NE(edit, nullptr);
    const QPoint onButton = edit->ButtonRect().center();
    // Press, move and release are sent one by one because ClickAt sends press and release
    // together, which leaves no room to check the state in between.
    QMouseEvent press(QEvent::MouseButtonPress, onButton, edit->mapToGlobal(onButton), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
    EXPECT_TRUE(edit->Pressed());
    const QPoint off(2, 2);
    // A move has no button of its own, but the left one is still held, so it goes into the held
    // buttons. The point lies outside the button, which makes the press spring back.
    QMouseEvent move(QEvent::MouseMove, off, edit->mapToGlobal(off), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(edit, &move);
    EXPECT_FALSE(edit->Pressed());
    // Released away from the button, so the handler must not run.
    QMouseEvent release(QEvent::MouseButtonRelease, off, edit->mapToGlobal(off), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(edit, &release);
    EXPECT_EQ(Count("btn"), 0);
    // a full click on the button and Ctrl+Enter both run it; the text is the handler's
    ClickAt(edit, onButton);
    // The handler receives the editor's text "t0" and sets "returned" in its place.
    EXPECT_EQ(Count("btn 0,0 t0"), 1);
    EXPECT_EQ(edit->text(), "returned");
    // The second run logs "returned" as its input, which shows that the handler's text had really
    // reached the editor.
    Press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Count("btn 0,0 returned"), 1);
    EXPECT_EQ(edit->text(), "returned");
    EXPECT_TRUE(Beeps().empty());
}

// ---------------------------------------------------------------- the other editors

TEST_F(EditGrid, DropDownListFillsByValueDataOrTextAndCommitsOnlyAChoice)
{
    Make({gctDropDownList, gctEditText}, 3);
    TStringList items;
    // Plain numbers serve as object pointers; they identify the entries in TRec::Data and read as
    // 11, 22 and 33 in the log.
    items.AddObject(QStringLiteral("Eins"), reinterpret_cast<void*>(11));
    items.AddObject(QStringLiteral("Zwei"), reinterpret_cast<void*>(22));
    items.AddObject(QStringLiteral("Drei"), reinterpret_cast<void*>(33));
    TGridColumn* column = Grid->Columns()[0];
    column->SetStrings(items);
    column->SetListValue(gclvAsText);
    Grid->SetAutoSort(true);
    Grid->SetSortColumn(0);
    // Equal to none of the three captions, so the editor has nothing to select and shows -1. Going
    // to column 1 and back makes it read the new text.
    Recs[0].Text = QStringLiteral("keins");
    Grid->FocusCell(1, 0);
    Grid->FocusCell(0, 0);
    auto* list = static_cast<TGridDropDownList*>(Grid->InplaceEditor());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(list->OldValue(), -1);
    // Cleared so that only the events of leaving the cell are counted.
    Log.clear();
    Grid->FocusCell(1, 0);
    // nothing committed, but the edit was done: a re-sort and OnChanged
    EXPECT_EQ(Count("set"), 0);
    EXPECT_EQ(Count("changed 0,0"), 1);
    // by data: the third entry's object
    column->SetListValue(gclvAsData);
    // With automatic sorting left on, a commit could move the row; off, row 1 can be compared with
    // Recs[1].
    Grid->SetAutoSort(false);
    Grid->FocusCell(0, 1);
    list = static_cast<TGridDropDownList*>(Grid->InplaceEditor());
    ASSERT_NE(list, nullptr);
    Press(Qt::Key_Up, Qt::ControlModifier); // changes the selection
    EXPECT_EQ(list->currentIndex(), 0);
    list->setCurrentIndex(2);
    Press(Qt::Key_Down, Qt::ControlModifier); // goes to the grid, which commits and scrolls
    // The row stays 1: with Ctrl the key commits the choice but does not move to the next cell.
    EXPECT_EQ(Grid->Row(), 1);
    EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_EQ(Recs[1].Data, reinterpret_cast<void*>(33));
    EXPECT_EQ(Count("setData 0,1 33"), 1);
    // the opened list is part of the editor: the focus going there closes nothing
    list->showPopup();
    QApplication::processEvents();
    EXPECT_EQ(Grid->InplaceEditor(), list);
    list->hidePopup();
    QApplication::processEvents();
    EXPECT_EQ(Grid->InplaceEditor(), list);
}

TEST_F(EditGrid, ListUpDownStepsDownAndLeavesUp)
{
    Make({gctUpDownList}, 3);
    TStringList items;
    for (const char* s : {"a", "b", "c"})
        items.AddObject(QString::fromLatin1(s), nullptr);
    Grid->Columns()[0]->SetStrings(items);
    Recs[1].Value = -1; // no entry has it
    Grid->FocusCell(0, 1);
    auto* list = static_cast<TGridListUpDown*>(Grid->InplaceEditor());
    ASSERT_NE(list, nullptr);
    // The value -1 names no entry, so the test takes whatever index the editor shows and works
    // relative to it.
    const int shown = list->ItemIndex();
    // passing through commits nothing
    Press(Qt::Key_Up);
    EXPECT_EQ(Grid->Row(), 0);
    // What is shown for an unknown value must not be written just because the cell was entered and
    // left.
    EXPECT_EQ(Count("setValue"), 0);
    Grid->FocusCell(0, 1);
    EXPECT_EQ(list->ItemIndex(), shown);
    Press(Qt::Key_Down);
    EXPECT_EQ(Grid->Row(), 1);
    // Capped at 2, the last of three entries: from -1 the step gives 0, from 0 it gives 1.
    EXPECT_EQ(list->ItemIndex(), std::min(shown + 1, 2));
    Press(Qt::Key_Up);
    EXPECT_EQ(Grid->Row(), 0);
    // Leaving upwards commits the index as the record's value.
    EXPECT_EQ(Recs[1].Value, std::min(shown + 1, 2));
}

TEST_F(EditGrid, NumericInputsStepOrLeaveByModifier)
{
    Make({gctIntInput, gctFloatInput}, 3);
    Grid->Columns()[0]->SetMaxValue(50);
    Grid->Columns()[1]->SetMaxValue(50);
    Grid->FocusCell(0, 1);
    // Row 1 starts with the value 1. A plain Up raises it to 2 and stays in the cell; the Shift+Up
    // below leaves the cell and commits the 2.
    Press(Qt::Key_Up);
    EXPECT_EQ(Grid->Row(), 1);
    EXPECT_EQ(static_cast<TGridIntInput*>(Grid->InplaceEditor())->Value(), 2);
    Press(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Grid->Row(), 0);
    EXPECT_EQ(Recs[1].Value, 2);
    Grid->FocusCell(1, 1);
    ASSERT_EQ(Grid->EditKind(), gctFloatInput);
    // The same split with other keys: a plain PageDown belongs to the input and keeps row 1, with
    // Ctrl it goes to the grid and reaches the last row, 2.
    Press(Qt::Key_PageDown);
    EXPECT_EQ(Grid->Row(), 1);
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Grid->Row(), 2);
}

TEST_F(EditGrid, RangeErrorWithAHandlerNeitherBeepsNorClamps)
{
    Make({gctIntInput}, 2);
    Grid->Columns()[0]->SetMaxValue(10);
    std::vector<QString> texts;
    // With this handler set, the grid hands over the limits and the typed value as texts and
    // leaves the reaction to it.
    Grid->OnRangeError = [&](TInputGrid*, const QString& Min, const QString& Max, const QString& V) {
        texts = {Min, Max, V};
    };
    Grid->FocusCell(0, 0);
    Edit()->selectAll();
    Type("25");
    // Shift makes the key leave the cell, which starts the range check: 25 is above 10, so the row
    // stays 0 and the text stays "25" instead of becoming "10".
    Press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(texts, (std::vector<QString>{"0", "10", "25"}));
    EXPECT_EQ(Grid->Row(), 0);
    EXPECT_EQ(Edit()->text(), "25");
    EXPECT_TRUE(Beeps().empty());
    EXPECT_EQ(Count("setValue"), 0);
}

TEST_F(EditGrid, CheckBoxEscapeAndUnchangedLeaving)
{
    Make({gctCheckBox, gctEditText}, 3);
    Grid->FocusCell(0, 1);
    auto* box = static_cast<TGridCheckBox*>(Grid->InplaceEditor());
    ASSERT_NE(box, nullptr);
    // Space changes only the box in the editor; the record would be set on leaving, and Escape
    // prevents that.
    Press(Qt::Key_Space);
    EXPECT_TRUE(box->Checked());
    Press(Qt::Key_Escape);
    EXPECT_EQ(Grid->InplaceEditor(), nullptr);
    EXPECT_EQ(Count("setCheck"), 0);
    // left unchanged in an auto-sorted column: the edit is still done
    Grid->SetAutoSort(true);
    Grid->FocusCell(0, 1);
    Log.clear();
    Press(Qt::Key_Down);
    EXPECT_EQ(Count("setCheck"), 0);
    EXPECT_EQ(Count("changed 0,1"), 1);
}

TEST_F(EditGrid, ColourChoiceAppliesAtOnceOrNotAtAll)
{
    Make({gctColorBox, gctEditText}, 2);
    bool accept = false;
    Grid->OnColorBtnClick = [&](TInputGrid*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Note(QStringLiteral("ask"));
        if (accept) {
            // Here red is in the lowest byte, unlike in TRec::Color. Together with the alpha 0x80
            // it becomes 0x80FF0000.
            Color = 0x0000FF; // red
            Alpha = 0x80;
            Changed = true;
        }
    };
    Grid->OnChangeValue = [&](TInputGrid*, int32_t, int32_t, void*, const int32_t& V) {
        // The value arrives signed, and with the top bit set it is negative; the cast makes it
        // print as 80ff0000.
        Note(QStringLiteral("value %1").arg(uint32_t(V), 8, 16, QChar(u'0')));
    };
    Grid->OnChangeColor = [&](TInputGrid*, int32_t C, int32_t Row, void* I, const uint32_t& V) {
        Note(QStringLiteral("color %1,%2 %3").arg(C).arg(Row).arg(V, 8, 16, QChar(u'0')));
        // Bind sets no handler that writes a colour, so this test stores it itself.
        R(I).Color = V;
    };
    Grid->FocusCell(0, 0);
    auto* box = static_cast<TGridColorBox*>(Grid->InplaceEditor());
    ASSERT_NE(box, nullptr);
    QTest::mouseDClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    // The handler left Changed false, so the question is the only entry and nothing was applied.
    EXPECT_EQ(Log, (std::vector<QString>{"ask"}));
    EXPECT_EQ(Recs[0].Color, 0xFFFF0000u);
    accept = true;
    QTest::mouseDClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    // The order matters here: value is reported before color, and both while the editor is still
    // open.
    EXPECT_EQ(Log, (std::vector<QString>{"ask", "ask", "value 80ff0000", "color 0,0 80ff0000"}));
    EXPECT_EQ(Grid->InplaceEditor(), box);
    EXPECT_EQ(box->GetGPColor(), 0x80FF0000u);
}

TEST_F(EditGrid, ButtonCellsShowTheEnabledImageOnlyInTheSelectedRow)
{
    // Row selection and read-only are set before Make shows the grid, so no editor opens over the
    // button cells, as the last check confirms.
    Grid->SetOptions(Grid->Options() | igoRowSelect);
    Grid->SetReadOnly(true);
    Make({gctButton}, 3);
    TGridColumn* column = Grid->Columns()[0];
    column->SetWidth(140);
    column->SetDefaultImages(true);
    TStringList caption;
    caption.AddObject(QStringLiteral("OK"), nullptr);
    column->SetStrings(caption);
    Grid->FocusCell(0, 1);
    QApplication::processEvents();
    const QImage image = Grid->viewport()->grab().toImage();
    // Counts the pixels of a row's cell whose HSV saturation is above 100 of 255. Greys, black and
    // white have a saturation of 0, so a greyed image and the caption add nothing.
    auto colourful = [&](int Row) {
        const QRect r = ToQRect(Grid->CellRect(0, Row));
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += QColor(image.pixel(x, y)).hsvSaturation() > 100;
        return n;
    };
    EXPECT_GT(colourful(1), 10);
    EXPECT_EQ(colourful(0), 0);
    EXPECT_EQ(colourful(2), 0);
    EXPECT_EQ(Grid->InplaceEditor(), nullptr);
}

TEST_F(EditGrid, EveryEditorLiesOnItsCell)
{
    // the edit-based editors and the up-down are one pixel narrower; the button is one pixel larger
    struct TCase
    {
        TGridColumnType Kind;
        int Narrower;
        // Pixels added on all four sides, whereas Narrower takes from the right edge only; both
        // are the same at 96 and 144.
        int Larger;
    };
    const TCase cases[] = {{gctEditText, 1, 0},     {gctEditButton, 1, 0},  {gctEditValue, 1, 0},
                           {gctEditFloat, 1, 0},    {gctEditDate, 1, 0},    {gctEditTime, 1, 0},
                           {gctEditDateTime, 1, 0}, {gctUpDownValue, 1, 0}, {gctDropDownList, 0, 0},
                           {gctUpDownList, 0, 0},   {gctIntInput, 0, 0},    {gctFloatInput, 0, 0},
                           {gctCheckBox, 0, 0},     {gctButton, 0, 1},      {gctColorBox, 0, 0}};
    std::vector<TGridColumnType> kinds;
    for (const TCase& c : cases)
        kinds.push_back(c.Kind);
    for (int ppi : {96, 144}) {
        SCOPED_TRACE(ppi);
        // The grid takes its resolution when it is made, so the form is dropped and SetUp run
        // again, after Ppi has been changed.
        Form.reset();
        Ppi = ppi;
        SetUp();
        Grid->SetOptions(Grid->Options() | igoRowHeader | igoRowIndicator | igoRowNumbers);
        for (TGridColumnType kind : kinds) {
            TGridColumn* c = Grid->Columns().Add();
            c->SetGridColType(kind);
            c->SetCaption(QStringLiteral("Art %1").arg(int(kind)));
            c->SetWidth(110);
        }
        Make({}, 4);
        TStringList items;
        items.AddObject(QStringLiteral("Erster Eintrag"), nullptr);
        items.AddObject(QStringLiteral("Zweiter"), nullptr);
        for (int i = 0; i < Grid->ColCount(); ++i)
            Grid->Columns()[i]->SetStrings(items);
        // Noon on 24 December, half a day being 12:00, so the date, the time and the combined
        // editor each have something to show.
        Recs[1].Date = DateToDateTime(QDate(2026, 12, 24)) + 0.5;
        Recs[1].Float = 3.25;
        // Wide enough to show the columns without scrolling: 15 times 110 is 1650, and 2475 if
        // scaled by 1.5 for 144.
        Grid->resize(ppi == 96 ? 1900 : 2800, 220);
        Form->resize(2900, 260);
        // a contact sheet: each editor open on its cell, with the row header and the captions
        const int w = ScaleDpi(200), h = ScaleDpi(110);
        // Five by three tiles are exactly one for each of the 15 cases; a sixteenth would be drawn
        // outside the image.
        QImage sheet(5 * w, 3 * h, QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        for (size_t i = 0; i < std::size(cases); ++i) {
            const TCase& c = cases[i];
            SCOPED_TRACE(int(c.Kind));
            // The index serves as case and as column, because the columns were added in the order
            // of the cases.
            Grid->FocusCell(static_cast<int>(i), 1);
            TGridEditor* editor = Grid->InplaceEditor();
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->Kind(), c.Kind);
            EXPECT_TRUE(editor->Visible());
            TRect cell = Grid->CellRect(static_cast<int>(i), 1);
            // For a cell from 100 to 210 across, a text editor is expected from 100 to 209 and the
            // button from 99 to 211.
            cell = Rect(cell.Left - c.Larger, cell.Top - c.Larger, cell.Right + c.Larger - c.Narrower,
                        cell.Bottom + c.Larger);
            EXPECT_TRUE(editor->PosEqual(cell));
            QApplication::processEvents();
            QPainter p(&sheet);
            // Starts a little left of the cell, but not before 0, and at the top of the viewport
            // so that the captions are included.
            const QRect area(std::max(cell.Left - ScaleDpi(60), 0), 0, w, h);
            // Tiles fill row by row: case 7 lands in column 2 of row 1.
            p.drawPixmap(static_cast<int>(i % 5) * w, static_cast<int>(i / 5) * h,
                         Grid->viewport()->grab(area));
        }
        // The picture is for looking at only: it is written when the variable names a folder, and
        // no check depends on it.
        if (const QByteArray folder = qgetenv("QOR_ROAD_GRABS"); !folder.isEmpty())
            sheet.save(QString::fromLocal8Bit(folder) +
                       QStringLiteral("/input-grid-editors-%1.png").arg(ppi));
    }
}

} // namespace InputGridEditorsTest
