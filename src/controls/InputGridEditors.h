// The input grid's in-place editors: one control per editable column kind, laid over the current
// cell, filled from the grid, committing through the grid and handing navigation keys to it.
#pragma once

#include "controls/InputGrid.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageButtons.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <cstdint>

class QKeyEvent;
class QMouseEvent;

// The double-click time of the editors; 0 restores the system's.
void SetGridDoubleClickTime(int32_t Ms);
int32_t GridDoubleClickTime();
// The text height of Font on the screen.
int32_t GetFontLineHeight(const QFont& Font);

// What the grid asks of every editor.
class TGridEditor
{
public:
    TGridEditor(TInputGrid* Grid, QWidget* Window, TGridColumnType Kind);
    virtual ~TGridEditor() = default;
    TGridEditor(const TGridEditor&) = delete;
    TGridEditor& operator=(const TGridEditor&) = delete;

    TInputGrid* Grid() const { return FGrid; }
    QWidget* Window() const { return FWindow; }
    TGridColumnType Kind() const { return FKind; }

    // Places the editor over Loc with a redraw and shows it; clears the Escape mark.
    void Move(const TRect& Loc);
    // Follows the cell after scrolling.
    void UpdateLoc(const TRect& Loc);
    // Asks CanLeave; when allowed hides the editor.
    virtual bool Hide();
    // Commits a changed value through the grid; false keeps the editor open.
    virtual bool CanLeave() = 0;
    // Hides the editor, throwing its edit away.
    void Discard() { HideWindow(); }
    void Invalidate();
    bool Visible() const;
    // The window's rectangle in the grid's client coordinates equals Rect.
    bool PosEqual(const TRect& Rect) const;
    // The editor's own window (not an inner part) has the keyboard focus.
    bool Focused() const;
    // Gives the focus to the part that takes typing and selects all of it.
    virtual void SelectAll() {}
    bool ChangeEvents() const { return FChangeEvents; }
    void SetChangeEvents(bool Value) { FChangeEvents = Value; }
    bool Escaped() const { return FEscape; }
    // The message time of the grid's last left press, for the editor's double-click timing.
    virtual bool UsesClickTime() const { return true; }
    void SetClickTime(uint64_t Time) { FClickTime = Time; }
    uint64_t ClickTime() const { return FClickTime; }
    // True when the key goes to the grid's navigation; AtStart/AtEnd describe an edit's caret.
    bool KeyGoesToGrid(int32_t Key, TShiftState Shift, bool AtStart, bool AtEnd) const;
    // Routes a key down: to the grid's navigation (true, used up) or through the grid's OnKeyDown.
    bool RouteKeyDown(QKeyEvent* e, bool AtStart = false, bool AtEnd = false);

protected:
    virtual bool FullWidth() const { return true; }
    // Sets the text area after each placement.
    virtual void AdjustEditRect() {}
    void PlaceEditor(const TRect& Loc, bool Redraw);
    // The key-press stage: the Escape mark and the grid's key press; the character that is left.
    QChar PassKeyPress(QChar Ch, bool MarkEscape = true);
    // A left press within the double-click time after the grid's press: true when it is a double click.
    bool TakeDoubleClick(const QMouseEvent* e);
    // Hides the window after a granted CanLeave.
    void HideWindow();
    // Commits Value through the grid's Set relay when it differs from Old and the edit was not
    // cancelled; on acceptance Value becomes Old and the edit is done. EveryTime: also without a change.
    template <class T, class TSet> bool Commit(const T& Value, T& Old, TSet Set, bool EveryTime)
    {
        bool accept = true;
        if (!FEscape && Value != Old)
            (FGrid->*Set)(Value, accept);
        else if (!EveryTime)
            return true;
        if (accept) {
            Old = Value;
            FGrid->EditDone();
        }
        return accept;
    }
    // Key-up, and as asked wheel turns and double clicks, go to the grid; Enter and Escape stay with
    // the editor. True when the event was used up.
    bool PassToGrid(QEvent* e, bool Wheel, bool DoubleClick);

    TInputGrid* FGrid;
    QWidget* FWindow;
    TGridColumnType FKind;
    bool FChangeEvents = false;
    uint64_t FClickTime = 0;
    bool FEscape = false;
};

// The character of a key event as the grid and the editors handle it: Enter, Escape, Tab,
// Backspace or the typed text; null for none.
QChar KeyChar(const QKeyEvent* e);
// Tab with Shift arrives as Backtab; the grid sees Tab with Shift.
int32_t NormalKey(const QKeyEvent* e);
TShiftState KeyShift(const QKeyEvent* e);

// ---------------------------------------------------------------- editors over edits

// The behaviour the edit-based editors share.
class TGridEditBase : public TGridEditor
{
public:
    TGridEditBase(TInputGrid* Grid, QLineEdit* Edit, TGridColumnType Kind);
    void Deselect();
    void SelectAll() override;

protected:
    bool FullWidth() const override { return false; }
    void AdjustEditRect() override;
    // The key routing and key-press stage; true when the event was used up.
    bool EditKey(QKeyEvent* e);
    // Enter: select all, or the caret at the end when all is selected.
    virtual void EnterKey();
    // Right margin of the text area (the edit button's).
    virtual int32_t ExtraRightMargin() const { return 0; }
    // Shared event handling: Tab with igoTabs, double clicks, wheel, key up.
    bool EditEvent(QEvent* e);
    QLineEdit* FEdit;
};

class TGridTextEdit : public QLineEdit, public TGridEditBase
{
public:
    explicit TGridTextEdit(TInputGrid* Grid, TGridColumnType Kind = gctEditText);
    bool CanLeave() override;
    void SetInitText(const QString& InitText);
    QString OldText() const { return FOldText; }

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    QString FOldText;
};

class TGridEditButton : public TGridTextEdit
{
public:
    explicit TGridEditButton(TInputGrid* Grid);
    void BtnClick();
    int32_t ButtonWidth() const { return FButtonWidth; }
    QRect ButtonRect() const;
    bool Pressed() const { return FPressed; }
    // Ends a press on the button as cancel mode does.
    void CancelMode();

protected:
    int32_t ExtraRightMargin() const override { return FButtonWidth; }
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int32_t FButtonWidth;
    bool FTracking = false;
    bool FPressed = false;
};

class TGridNumEdit : public TNumEdit, public TGridEditBase
{
public:
    explicit TGridNumEdit(TInputGrid* Grid);
    bool CanLeave() override;
    void SetInitValue(int32_t InitValue);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    int32_t FOldValue = 0;
};

class TGridFloatEdit : public QLineEdit, public TGridEditBase
{
public:
    explicit TGridFloatEdit(TInputGrid* Grid);
    bool CanLeave() override;
    void SetInitValue(double InitValue);
    // The trimmed text in the user's number format; 0 for an empty or unreadable text.
    double Value() const;
    void SetValue(double Value);
    TPrecision Precision() const { return FPrecision; }
    void SetPrecision(TPrecision Value);
    const QString& Format() const { return FFormat; }
    TLeftRight Alignment() const { return FAlignment; }
    void SetAlignment(TLeftRight Value);
    // Set by the grid: a minus sign may start the text.
    void SetAllowNegative(bool Value) { FAllowNegative = Value; }

protected:
    void EnterKey() override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void Paste();
    QString Formatted(double Value) const;

    double FOldValue = 0;
    TLeftRight FAlignment = taLeftJustify;
    QString FFormat = QStringLiteral("#0.00");
    TPrecision FPrecision = 2;
    bool FAllowNegative = false;
};

// The date, time and date-time editors over their masked edits.
template <class TBase> class TGridMaskedEdit : public TBase, public TGridEditBase
{
public:
    TGridMaskedEdit(TInputGrid* Grid, TGridColumnType Kind);
    bool CanLeave() override;
    // Only marks a modified text; the check runs in CanLeave.
    bool ValidateEdit() override;
    void SetInitDateTime(TDateTime Value);
    bool InputError() const { return FInputError; }

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    // The typed text's value; false with the caret placed at the error.
    bool CheckInput(TDateTime& Value);

    TDateTime FOldDateTime = 0;
    bool FInputError = false;
};

using TGridDateEdit = TGridMaskedEdit<TCustomDateEdit>;
using TGridTimeEdit = TGridMaskedEdit<TCustomTimeEdit>;
using TGridDateTimeEdit = TGridMaskedEdit<TCustomDateTimeEdit>;
extern template class TGridMaskedEdit<TCustomDateEdit>;
extern template class TGridMaskedEdit<TCustomTimeEdit>;
extern template class TGridMaskedEdit<TCustomDateTimeEdit>;

// ---------------------------------------------------------------- other editors

// The list editors' commit and fill by index, data or text.
class TGridListEditor : public TGridEditor
{
public:
    using TGridEditor::TGridEditor;
    bool CanLeave() override;
    void SetInitValue(int32_t InitValue);
    void SetInitValue(void* InitValue);
    void SetInitValue(const QString& InitValue);
    int32_t OldValue() const { return FOldValue; }

protected:
    virtual const TStrings& ListItems() const = 0;
    virtual int32_t ListIndex() const = 0;
    virtual void SetListIndex(int32_t Index) = 0;
    void ListChanged();
    int32_t FOldValue = -1;
};

class TGridDropDownList : public QComboBox, public TGridListEditor
{
public:
    explicit TGridDropDownList(TInputGrid* Grid);
    void SetItems(const TStrings& Items);
    int32_t ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int32_t Value);

protected:
    const TStrings& ListItems() const override { return FItems; }
    int32_t ListIndex() const override { return currentIndex(); }
    void SetListIndex(int32_t Index) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    TStringList FItems;
    int32_t FItemHeight = 18;
    bool FFilling = false;
};

class TGridListUpDown : public TListUpDown, public TGridListEditor
{
public:
    explicit TGridListUpDown(TInputGrid* Grid);

protected:
    const TStrings& ListItems() const override { return Items(); }
    int32_t ListIndex() const override { return ItemIndex(); }
    void SetListIndex(int32_t Index) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool FFilling = false;
};

class TGridUpDownEdit : public TNumUpDown, public TGridEditor
{
public:
    explicit TGridUpDownEdit(TInputGrid* Grid);
    bool CanLeave() override;
    void SetInitValue(int32_t InitValue);
    void SelectAll() override;

protected:
    bool FullWidth() const override { return false; }
    void Change() override;
    bool eventFilter(QObject* Watched, QEvent* e) override;

private:
    int32_t FOldValue = 0;
    bool FFilling = false;
};

template <class TBase, class T> class TGridValueInput : public TBase, public TGridEditor
{
public:
    TGridValueInput(TInputGrid* Grid, TGridColumnType Kind);
    bool CanLeave() override;
    void SetInitValue(T InitValue);
    void SelectAll() override;

protected:
    bool DoRangeError(T Value) override;
    bool eventFilter(QObject* Watched, QEvent* e) override;

private:
    T FOldValue = 0;
    bool FFilling = false;
};

using TGridIntInput = TGridValueInput<TIntInput, int32_t>;
using TGridFloatInput = TGridValueInput<TFloatInput, double>;
extern template class TGridValueInput<TIntInput, int32_t>;
extern template class TGridValueInput<TFloatInput, double>;

class TGridCheckBox : public QWidget, public TGridEditor
{
public:
    explicit TGridCheckBox(TInputGrid* Grid);
    bool CanLeave() override;
    bool UsesClickTime() const override { return false; }
    void SetInitCheck(bool InitCheck);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    void Toggle();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool FFlat = false;
    bool FChecked = false;
    bool FOldCheck = false;
};

class TGridButton : public TImgButton, public TGridEditor
{
public:
    explicit TGridButton(TInputGrid* Grid);
    bool Hide() override;
    bool CanLeave() override { return true; }
    bool UsesClickTime() const override { return false; }
    // The caption to the grid's button relay; the returned text is not used.
    void Click();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

class TGridColorBox : public TPelColorBox, public TGridEditor
{
public:
    explicit TGridColorBox(TInputGrid* Grid);
    bool CanLeave() override { return true; }
    void SetInitValue(uint32_t InitValue);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    uint32_t FOldValue = 0;
};
