// The input grid's editing cycle: the current cell, the in-place editor on it, and the relays
// that start, validate and commit an edit.
#include "controls/InputGrid.h"
#include "controls/InputGridEditors.h"

#include "foundation/Basics.h"
#include "foundation/widgets/MaskedEdit.h"
#include "graphics/GdiPStuff.h"
#include "platform/win/Beep.h"
#include "platform/win/Canvas.h"
#include "platform/win/QtTypes.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <cmath>
#include <exception>

namespace {

// An integer bound from a column's Double: the minimum truncated, the maximum raised.
int32_t MinBound(double V)
{
    // Together with MaxBound() this widens a positive range to whole numbers: 1.5 to 9.2 becomes 1
    // to 10.
    return static_cast<int32_t>(std::trunc(V));
}

int32_t MaxBound(double V)
{
    return static_cast<int32_t>(std::ceil(V));
}

// The nearest whole number, halves to the even neighbour.
int32_t EvenStep(double V)
{
    // In the default rounding mode 1.5 and 2.5 both give 2, and 0.5 gives 0.
    return static_cast<int32_t>(std::nearbyint(V));
}

} // namespace

void TInputGrid::CreateEditors()
{
    // Kinds without an editor keep a null slot, which ShowEditor() takes as having nothing to
    // open. The slot comes from the editor's own Kind(), and ShowEditor() casts by kind without a
    // check, so the class put under a kind must fit the cast made there.
    FEditors.assign(GridColumnTypeCount, nullptr);
    auto put = [this](TGridEditor* Editor) { FEditors[Editor->Kind()] = Editor; };
    put(new TGridTextEdit(this));
    put(new TGridDateEdit(this, gctEditDate));
    // the time column shows its seconds, and so does its editor
    auto* timeEdit = new TGridTimeEdit(this, gctEditTime);
    timeEdit->SetShowSeconds(true);
    put(timeEdit);
    put(new TGridDateTimeEdit(this, gctEditDateTime));
    put(new TGridFloatEdit(this));
    put(new TGridNumEdit(this));
    put(new TGridDropDownList(this));
    put(new TGridEditButton(this));
    put(new TGridCheckBox(this));
    put(new TGridButton(this));
    put(new TGridUpDownEdit(this));
    put(new TGridListUpDown(this));
    put(new TGridIntInput(this, gctIntInput));
    put(new TGridFloatInput(this, gctFloatInput));
    put(new TGridColorBox(this));
}

TGridEditor* TInputGrid::EditorOf(TGridColumnType Kind) const
{
    // A null result covers both a kind outside the table and one that has no editor.
    return Kind >= 0 && Kind < static_cast<int32_t>(FEditors.size()) ? FEditors[Kind] : nullptr;
}

bool TInputGrid::HasFocusWithin() const
{
    return Owns(QApplication::focusWidget());
}

// Climbs the chain of parents, so the grid itself, its viewport and widgets nested in them count
// as its own. Null gives false, which HasFocusWithin() needs when no widget has the focus.
bool TInputGrid::Owns(const QWidget* W) const
{
    for (; W; W = W->parentWidget())
        if (W == this)
            return true;
    return false;
}

// Runs an event handler so that no exception from it gets out into the grid's code. The
// exception's own message is dropped in favour of the general input error text, and false tells
// the caller not to use the handler's results.
bool TInputGrid::Guarded(const std::function<void()>& Handler)
{
    try {
        Handler();
        return true;
    } catch (const std::exception&) {
    } catch (...) {
    }
    EditError(this, InputErrorText());
    return false;
}

bool TInputGrid::CellSelectable(int32_t ACol, int32_t ARow, bool ByMouse)
{
    if (!IsValidCell(ACol, ARow))
        return false;
    // Without the mouse these fixed kinds are refused, so keyboard moves don't stop on them. A
    // click may still select them, subject to OnSelectCell.
    if (!ByMouse) {
        switch (FColumns->Items(ACol)->GridColType()) {
        case gctFixText:
        case gctFixFloat:
        case gctFixDate:
        case gctFixValue:
            return false;
        default:
            break;
        }
    }
    bool canSelect = true;
    if (OnSelectCell)
        OnSelectCell(this, ACol, ARow, canSelect);
    return canSelect;
}

void TInputGrid::FocusCell(int32_t ACol, int32_t ARow, bool Show, bool Toggle)
{
    // One step beyond either edge is tolerated and ignored by the next test; further out is an
    // error. With three columns, -1 and 3 do nothing, while 4 raises the error.
    if (ACol < -1 || ACol > ColCount() || ARow < -1 || ARow > FRowCount)
        RaiseGridError(QStringLiteral("Gitterindex außerhalb des zulässigen Bereichs"));
    if (!IsValidCell(ACol, ARow))
        return;
    // The old position serves two later steps: repainting the row that was left, and noticing that
    // the same cell was chosen again.
    const int32_t oldCol = FCol;
    const int32_t oldRow = FRow;
    FCol = ACol;
    FRow = ARow;
    if (OnChangeRow)
        OnChangeRow(this, FRow, Item(FRow));
    if (OnSelectedCell)
        OnSelectedCell(this, FCol, FRow);
    if (!HideEditor())
        return;
    if (Show)
        ClampInView(FCol, FRow);
    // With row selection the change of look is confined to two rows; otherwise the whole viewport
    // is repainted.
    if (FOptions & igoRowSelect) {
        InvalidateRow(oldRow);
        InvalidateRow(FRow);
    } else
        viewport()->update();
    const bool autoEdit = !FReadOnly && !(FOptions & igoNoAutoEdit);
    if (autoEdit && FCol == oldCol && FRow == oldRow)
        SetEditorActive(true);
    ShowEditor();
    if (Toggle && autoEdit && FColumns->Items(FCol)->GridColType() == gctCheckBox) {
        auto* box = static_cast<TGridCheckBox*>(EditorOf(gctCheckBox));
        // ShowEditor() may have returned without opening anything, for instance when OnCellCanEdit
        // refused. Toggling then would change a box that isn't on this cell.
        if (FEditor == box) {
            box->Toggle();
            bool accept = true;
            if (OnSetCheck)
                Guarded([&] { OnSetCheck(this, FCol, FRow, Item(FRow), box->Checked(), accept); });
            box->SetInitCheck(box->Checked());
        }
    }
}

TRect TInputGrid::EditorRect(int32_t ACol, int32_t ARow) const
{
    TRect r = CellRect(ACol, ARow);
    // A button covers the lines around its cell, so it grows by a pixel on each side: 10, 20, 110,
    // 45 becomes 9, 19, 111, 46. An empty rectangle stays empty, or a cell out of view would get a
    // button two pixels wide.
    if (ACol >= 0 && ACol < ColCount() && FColumns->Items(ACol)->GridColType() == gctButton && r.Width() > 0)
        r = Rect(r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1);
    return r;
}

void TInputGrid::PlaceOpenEditor(bool Follow)
{
    if (!FEditor || !IsValidCell(FCol, FRow))
        return;
    const TRect r = EditorRect(FCol, FRow);
    if (Follow)
        FEditor->UpdateLoc(r);
    else
        FEditor->Move(r);
}

// Opens the editor for the current cell, or does nothing if the grid is hidden, empty or read-only
// or the cell may not be edited. There is one editor per kind, shared by the columns of that kind,
// so whatever depends on the column has to be set again at each opening; a setting left out would
// carry over from the column edited before.
void TInputGrid::ShowEditor()
{
    if (!isVisible() || FRowCount == 0 || !IsValidCell(FCol, FRow))
        return;
    if (FReadOnly)
        return;
    if (OnCellCanEdit) {
        bool canEdit = true;
        // A handler that throws counts as a refusal.
        if (!Guarded([&] { OnCellCanEdit(this, FCol, FRow, Item(FRow), canEdit); }) || !canEdit)
            return;
    }
    if ((FOptions & igoNoAutoEdit) && !FEditorActive)
        return;
    TGridColumn* column = FColumns->Items(FCol);
    // A permission to leave belongs to the editor it was given for; carried over, it would let
    // HideEditor() drop the new one without asking.
    FLeaveGranted = false;
    SetEditCell(FCol, FRow);
    FEditKind = column->GridColType();
    TGridEditor* editor = EditorOf(FEditKind);
    const TRect r = EditorRect(FCol, FRow);
    // Centred cells are edited left-aligned, since just left and right are passed on to the
    // editors.
    const TLeftRight aligned = column->CellAlignment() == taRightJustify ? taRightJustify : taLeftJustify;
    const Qt::Alignment qAligned =
        (aligned == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    if (editor && FEditKind != gctButton)
        editor->SetChangeEvents(column->ChangeEvents());
    auto place = [&] {
        editor->Window()->setFont(font());
        editor->Move(r);
    };
    // the up-down and the numeric inputs: buttons, range, step, the range check and the value
    auto SetUpRange = [&](auto* e, auto Min, auto Max, auto Step, auto Value) {
        e->SetShowButtons(true);
        e->SetMin(Min);
        e->SetMax(Max);
        e->SetIncrement(Step);
        e->SetAutoRange(column->CheckRange());
        e->SetInitValue(Value);
        place();
        e->SelectAll();
    };
    switch (FEditKind) {
    case gctEditText:
    case gctEditButton: {
        auto* e = static_cast<TGridTextEdit*>(editor);
        // A length of zero or less means that the column sets no limit. 32767 is the usual default
        // of a QLineEdit, and setting it lifts the limit of an earlier column.
        e->setMaxLength(column->MaxLength() > 0 ? column->MaxLength() : 32767);
        e->SetInitText(GetCurrentText());
        place();
        e->SelectAll();
        break;
    }
    case gctEditFloat: {
        auto* e = static_cast<TGridFloatEdit*>(editor);
        e->SetAlignment(aligned);
        e->SetPrecision(column->Precision());
        // the column's range lets a minus sign start the text
        e->SetAllowNegative(column->MinValue() < 0);
        e->SetInitValue(GetCurrentFloat());
        place();
        e->SelectAll();
        break;
    }
    case gctEditDate:
    case gctEditTime:
    case gctEditDateTime: {
        auto* w = static_cast<QLineEdit*>(editor->Window());
        w->setAlignment(qAligned);
        // In each branch the rule for an empty date or time is set ahead of the value, so the
        // value is shown under this column's rule.
        if (FEditKind == gctEditDate) {
            static_cast<TGridDateEdit*>(editor)->SetDateZero(column->DateZero());
            static_cast<TGridDateEdit*>(editor)->SetInitDateTime(GetCurrentDateTime());
        } else if (FEditKind == gctEditTime) {
            static_cast<TGridTimeEdit*>(editor)->SetNoTime(column->TimeZero());
            static_cast<TGridTimeEdit*>(editor)->SetInitDateTime(GetCurrentDateTime());
        } else {
            static_cast<TGridDateTimeEdit*>(editor)->SetDateTimeZero(column->DateTimeZero());
            static_cast<TGridDateTimeEdit*>(editor)->SetInitDateTime(GetCurrentDateTime());
        }
        place();
        editor->SelectAll();
        break;
    }
    case gctEditValue: {
        auto* e = static_cast<TGridNumEdit*>(editor);
        e->SetAlignment(aligned);
        // The editor works in whole numbers while the column keeps its limits as doubles.
        e->SetMinValue(MinBound(column->MinValue()));
        e->SetMaxValue(MaxBound(column->MaxValue()));
        e->SetCheckRange(column->CheckRange());
        e->SetInitValue(GetCurrentValue());
        place();
        e->SelectAll();
        break;
    }
    case gctUpDownValue:
        // Limits of 0.5 and 9.5 with a step of 2.5 arrive here as 0, 10 and 2.
        SetUpRange(static_cast<TGridUpDownEdit*>(editor), MinBound(column->MinValue()),
                   MaxBound(column->MaxValue()), EvenStep(column->Increment()), GetCurrentValue());
        break;
    case gctIntInput:
        SetUpRange(static_cast<TGridIntInput*>(editor), MinBound(column->MinValue()),
                   MaxBound(column->MaxValue()), EvenStep(column->Increment()), GetCurrentValue());
        break;
    case gctFloatInput:
        // Set before SetUpRange(), which already hands over the value to be shown.
        static_cast<TGridFloatInput*>(editor)->SetPrecision(column->Precision());
        SetUpRange(static_cast<TGridFloatInput*>(editor), column->MinValue(), column->MaxValue(),
                   column->Increment(), GetCurrentFloat());
        break;
    case gctUpDownList:
    case gctDropDownList: {
        // The value is set through the interface that both list editors share, the strings through
        // the concrete class.
        auto* list = dynamic_cast<TGridListEditor*>(editor);
        if (FEditKind == gctDropDownList) {
            auto* d = static_cast<TGridDropDownList*>(editor);
            d->SetItems(column->Strings());
            d->SetItemHeight(ScaleDpi(FRowHeight) - 6);
        } else
            static_cast<TGridListUpDown*>(editor)->SetItems(column->Strings());
        // The column decides what identifies the chosen entry: a number, the data attached to the
        // entry, or its text.
        switch (column->ListValue()) {
        case gclvAsValue:
            list->SetInitValue(GetCurrentValue());
            break;
        case gclvAsData:
            list->SetInitValue(GetCurrentListData());
            break;
        case gclvAsText:
            list->SetInitValue(GetCurrentText());
            break;
        }
        place();
        break;
    }
    case gctCheckBox: {
        auto* e = static_cast<TGridCheckBox*>(editor);
        e->SetFlat(FFlat);
        place();
        e->SetInitCheck(GetCurrentCheck());
        break;
    }
    case gctButton: {
        auto* e = static_cast<TGridButton*>(editor);
        e->SetCaption(column->Strings().Count() > 0 ? column->Strings().Strings(0) : QString());
        e->SetImages(column->DefaultImages(), FEnabledImages, FDisabledImages, column->EnabledIndex(),
                     column->DisabledIndex());
        place();
        // Set ahead of the common assignment below, because the click can run handlers that come
        // back into the grid, and these must find the button as the open editor.
        FEditor = editor;
        // opening a button cell presses the button
        Guarded([&] { e->Click(); });
        break;
    }
    case gctColorBox: {
        auto* e = static_cast<TGridColorBox*>(editor);
        e->SetInitValue(GetCurrentColor());
        place();
        break;
    }
    // This kind has no editor in the cell: the handler does the editing, and the text is stored if
    // it reports a change and didn't throw. FEditor is null afterwards, so there is nothing to
    // hide later.
    case gctEditExtern: {
        QString text = GetCurrentText();
        bool changed = false;
        if (OnEditExtern &&
            Guarded([&] { OnEditExtern(this, FCol, FRow, Item(FRow), column, text, changed); }) && changed) {
            bool accept = true;
            SetEditText(text, accept);
        }
        editor = nullptr;
        break;
    }
    default:
        editor = nullptr;
        break;
    }
    FEditor = editor;
    if (!FUpdating)
        viewport()->update();
}

// Returns true when no editor is open any more. On false the editor is still there with its text,
// and the caller must stop what it was about to do.
bool TInputGrid::HideEditor()
{
    if (!FEditor)
        return true;
    TGridEditor* editor = FEditor;
    if (FLeaveGranted) {
        // committed a moment ago: a second commit would run EditDone twice
        FLeaveGranted = false;
        // Cleared before Discard(), so that calls coming back from there find no open editor.
        FEditor = nullptr;
        editor->Discard();
        return true;
    }
    const bool hidden = editor->Hide();
    if (hidden)
        FEditor = nullptr;
    else {
        // the editor stays open: it keeps the focus with all of its text selected
        if (HasFocusWithin())
            editor->Window()->setFocus(Qt::OtherFocusReason);
        editor->SelectAll();
    }
    return hidden;
}

// Asks the editor and remembers its consent, so that the HideEditor() that follows doesn't commit
// again. Without an editor the answer is yes, but no consent is kept.
bool TInputGrid::EditorCanLeave()
{
    FLeaveGranted = false;
    if (!FEditor)
        return true;
    FLeaveGranted = FEditor->CanLeave();
    return FLeaveGranted;
}

// Escape drops the editor without asking CanLeave(), so it can't be refused. Otherwise the editor
// is asked and stays open, and closing it is up to the caller.
bool TInputGrid::CanLeaveGrid(bool Escape)
{
    if (Escape) {
        if (FEditor) {
            TGridEditor* editor = FEditor;
            FEditor = nullptr;
            editor->Discard();
        }
        return true;
    }
    return EditorCanLeave();
}

void TInputGrid::SetEditorActive(bool Value)
{
    if (Value == FEditorActive)
        return;
    // Must be set before ShowEditor(), which returns early under igoNoAutoEdit as long as the flag
    // is false.
    FEditorActive = Value;
    if (Value && !FReadOnly)
        ShowEditor();
    else
        HideEditor();
    if (OnStateChanged)
        OnStateChanged(this);
}

void TInputGrid::SetEditorVisible(bool Value)
{
    if (Value)
        ShowEditor();
    else
        CanLeaveGrid(true);
}

void TInputGrid::SetReadOnly(bool Value)
{
    if (Value == FReadOnly)
        return;
    if (Value) {
        // An editor that refuses to close keeps the grid writable, so a rejected input isn't shut
        // in behind the read-only state.
        if (!HideEditor())
            return;
        FReadOnly = true;
    } else {
        // Cleared first, because ShowEditor() does nothing on a read-only grid.
        FReadOnly = false;
        if (HasFocusWithin())
            ShowEditor();
    }
    viewport()->update();
}

// A handler takes over completely and may decide on DoReset. Without one the error is shown at the
// editor, or at the grid if none is open, and DoReset keeps the caller's value.
void TInputGrid::DoDateTimeError(QObject*, const QString& Input, bool& DoReset)
{
    if (OnDateTimeEditError) {
        OnDateTimeEditError(this, FEditCol, FEditRow, Item(FEditRow), Input, DoReset);
        return;
    }
    EditError(FEditor ? FEditor->Window() : this, InputErrorText());
}

void TInputGrid::DoColorBtnClick(TColor& Color, uint8_t& Alpha, bool& Changed)
{
    if (!OnColorBtnClick)
        return;
    // A handler may have set Changed and then thrown; the colour is then not taken over.
    if (!Guarded([&] { OnColorBtnClick(this, Color, Alpha, Changed); }))
        Changed = false;
    if (!Changed || !IsValidCell(FEditCol, FEditRow))
        return;
    const uint32_t argb = ColorRefToARGB(Alpha, Color);
    // The cell value is a signed 32-bit number, so opaque colours come out negative: 0xFF000000 is
    // passed as -16777216. OnChangeColor gets the same bits unsigned.
    if (OnChangeValue)
        OnChangeValue(this, FEditCol, FEditRow, Item(FEditRow), static_cast<int32_t>(argb));
    if (OnChangeColor)
        OnChangeColor(this, FEditCol, FEditRow, Item(FEditRow), argb);
}

void TInputGrid::DrawListItem(TCanvas* Canvas, const TStrings& Items, int32_t Index, const TRect& ARect,
                              TOwnerDrawState State)
{
    bool done = false;
    if (OnDrawListItem)
        OnDrawListItem(this, FEditCol, FEditRow, Canvas, Items, Index, ARect, State, done);
    if (done || !Canvas)
        return;
    QPainter* p = Canvas->Handle();
    if (!p)
        return;
    // The background is painted before the index is checked, so an index of -1 leaves a clean
    // empty field instead of old pixels.
    p->fillRect(ToQRect(ARect), ToQColor(Canvas->BrushColor));
    if (Index < 0 || Index >= Items.Count())
        return;
    const QRect r = ToQRect(ARect).adjusted(2, 0, -2, 0);
    // Font and pen are put back afterwards, as the painter belongs to the caller's canvas.
    p->save();
    p->setFont(font());
    p->setPen(ToQColor(Canvas->Font.Color));
    const QString text = QFontMetrics(font()).elidedText(Items.Strings(Index), Qt::ElideRight, r.width());
    p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    p->restore();
}

void TInputGrid::FocusEnter()
{
    if (OnEnter)
        OnEnter(this);
    RowEnter(FRow);
    // an editor that kept its edit (a refused leave) stays as it is
    if (!FEditor)
        ShowEditor();
    viewport()->update();
}

// Leaving takes three steps in a fixed order: the editor must accept its value, the row may then
// object, and after that the editor is closed and OnExit raised. A refusal in the first two steps
// brings the focus back and skips the rest.
void TInputGrid::FocusExit(QWidget* Now)
{
    if (FEditor && !EditorCanLeave()) {
        // the value may not be left: the focus goes back to the editor
        FEditor->Window()->setFocus(Qt::OtherFocusReason);
        FEditor->SelectAll();
        return;
    }
    bool canExit = true;
    RowExit(FRow, canExit);
    if (!canExit) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    // The value was accepted above, so the editor is dropped here without being asked again.
    CanLeaveGrid(true);
    if (OnExit)
        OnExit(this);
    viewport()->update();
    (void)Now;
}

void TInputGrid::CancelMode()
{
    // The kind is checked first because the cast itself doesn't verify the class.
    if (FEditor && FEditor->Kind() == gctEditButton)
        static_cast<TGridEditButton*>(FEditor)->CancelMode();
    if (FState == igsColSizing) {
        FState = igsNormal;
        FSizingCol = -1;
        viewport()->update();
    }
}
