// The numeric field of the dialogs: an inner numeric edit, a pair of spin buttons and a value bar in
// one control, with a committed value (restored by Escape and Discard), an entry value, range
// validation and the cancel-button rule; and the helpers through which dialogs commit, cancel and
// re-enter the focused field.
#pragma once

#include "foundation/widgets/NumEdit.h"
#include "foundation/widgets/UpDownNum.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

using TInputRangeError = std::function<void(QObject* Sender, const QString& MinValue, const QString& MaxValue,
                                            const QString& NewValue)>;
using TInputKeyEvent = TEditKeyEvent;
using TInputKeyPressEvent = TEditKeyPressEvent;

class TCustomInput : public QWidget
{
public:
    explicit TCustomInput(QWidget* AOwner = nullptr);
    ~TCustomInput() override;

    bool AcceptReturn() const { return FAcceptReturn; }
    void SetAcceptReturn(bool Value) { FAcceptReturn = Value; }
    bool ArrowKeys() const;
    void SetArrowKeys(bool Value);
    bool AutoRange() const { return FAutoRange; }
    void SetAutoRange(bool Value) { FAutoRange = Value; }
    bool AutoSelect() const;
    void SetAutoSelect(bool Value);
    bool BlankAllowed() const;
    void SetBlankAllowed(bool Value);
    // The dialog button that discards; while it takes the focus the field's exit does nothing and
    // the button's "Tag" property receives the field.
    QAbstractButton* CancelButton() const { return FCancelButton; }
    void SetCancelButton(QAbstractButton* Value) { FCancelButton = Value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool HideSelection() const;
    void SetHideSelection(bool Value);
    bool NoEditing() const { return FNoEditing; }
    void SetNoEditing(bool Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    TColor SBColorMax() const { return FSBColorMax; }
    void SetSBColorMax(TColor Value);
    TColor SBColorMin() const { return FSBColorMin; }
    void SetSBColorMin(TColor Value);
    bool ShowButtons() const { return FShowButtons; }
    virtual void SetShowButtons(bool Value);
    bool ShowScrollbar() const { return FShowScrollbar; }
    void SetShowScrollbar(bool Value);
    TSoundType SoundOnError() const { return FSoundOnError; }
    void SetSoundOnError(TSoundType Value) { FSoundOnError = Value; }
    QString Text() const;
    // Parsed without the locale ("-12", "2.5", "1e3"); a text that does not parse empties the edit.
    virtual void SetText(const QString& Value);
    bool Thousands() const;
    void SetThousands(bool Value);
    bool Wrap() const;
    void SetWrap(bool Value);
    int32_t SelStart() const;
    void SetSelStart(int32_t Value);

    void SelectAll();
    void SetFocus();
    void SetEnabled(bool Value);
    // The value lies within Min..Max and OnChanging and OnBeforeChanging allow it (both fire).
    virtual bool CanExit() { return true; }
    // The value differs from the committed value.
    virtual bool Changed() const { return false; }
    // The value differs from the entry value.
    virtual bool ValueChanged() const { return false; }
    virtual void CheckValue(bool OnlyMax) { (void)OnlyMax; }
    // Restores the committed value.
    virtual void Escape() {}

    TNumInputEdit* Edit() const { return FEdit; }
    TCustomUpDownBase* UpDown() const { return FUpDown; }
    // The value bar in client coordinates; empty when hidden.
    TRect ScrollRect() const { return FScrollRect; }

    TNotifyEvent OnAfterChanging;
    TUDClickEvent OnBtnClick;
    TNotifyEvent OnChangeText;
    TNotifyEvent OnChangeValue;
    TUDChangingEvent OnChanging;
    TInputRangeError OnRangeError;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TInputKeyEvent OnKeyDown;
    TInputKeyPressEvent OnKeyPress;
    TInputKeyEvent OnKeyUp;
    TControlMouseEvent OnMouseDown;
    TControlMouseEvent OnMouseMove;
    TControlMouseEvent OnMouseUp;

protected:
    virtual void BtnClick(TUDBtnType Button);
    virtual void EditEnter();
    virtual void EditExit();
    virtual void EditKeyDown(int32_t& Key, TShiftState Shift);
    void EditKeyPress(QChar& Key);
    void EditKeyUp(int32_t& Key, TShiftState Shift);
    virtual bool ValidateValue() { return true; }
    virtual int32_t GetScrollPercent() const { return 0; }
    virtual void StoreOldValue() {}
    virtual void StoreOrgValue() {}
    virtual void ScrollTo(int32_t X) { (void)X; }
    // Sets the up-down to Max (Page Up) or Min (Page Down) after OnBeforeChanging.
    virtual void PageTo(bool Up) { (void)Up; }

    // The cancel button is taking the focus.
    bool IsCancelling() const;
    void ChangeValue();
    void UpdateLayout();
    // Routes the events of the edit and the up-down to the input.
    void Connect(TNumInputEdit* Edit, TCustomUpDownBase* UpDown);
    // Drops the routing: the parts outlive the input's own destructor and may still see a focus change.
    void Disconnect();

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

    bool FAcceptReturn = false;
    bool FAutoRange = false;
    bool FReadOnly = false;
    bool FNoEditing = false;
    bool FShowButtons = true;
    TSoundType FSoundOnError = sndNone;
    QPointer<QAbstractButton> FCancelButton;
    bool FShowScrollbar = true;
    TColor FSBColorMin = clTeal;
    TColor FSBColorMax = clRed;
    TRect FScrollRect;
    bool FScrolling = false;
    TNumInputEdit* FEdit = nullptr;
    TCustomUpDownBase* FUpDown = nullptr;
    TColor FColor = clWindow;

private:
    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons,
                   QPoint P);
    void MouseMove(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons, QPoint P);
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons, QPoint P);
    void InputExit();
};

// What the integer and the decimal input share: the typed edit and up-down, the range, the committed
// and the entry value.
template <typename T, typename TEditT, typename TUpDownT> class TValueInput : public TCustomInput
{
public:
    T Max() const { return FTypedUpDown->Max(); }
    void SetMax(T Value);
    T Min() const { return FTypedUpDown->Min(); }
    void SetMin(T Value);
    T Increment() const { return FTypedUpDown->Increment(); }
    void SetIncrement(T Value);
    // The parsed text of the edit.
    T Value() const { return FTypedEdit->Value(); }

    bool CanExit() override;
    bool Changed() const override;
    bool ValueChanged() const override;
    void CheckValue(bool OnlyMax) override;
    void Escape() override;

    std::function<void(QObject* Sender, bool& AllowChange, T& NewValue)> OnBeforeChanging;

protected:
    // Makes the edit and the up-down with what both inputs set.
    explicit TValueInput(QWidget* AOwner);
    ~TValueInput() override;

    // Binds the up-down to the edit and routes their events to the input.
    void Bind();
    // OnBeforeChanging, skipped while the cancel button takes the focus; false vetoes NewValue.
    bool AllowChange(T& NewValue);
    // Clamps to the range with AutoRange and moves the up-down there.
    virtual void ApplyValue(T Value);
    // The value bar was dragged onto NewValue.
    void ScrollOnto(T NewValue);
    virtual bool DoRangeError(T Value) = 0;
    bool ValidateValue() override;
    void StoreOldValue() override;
    void StoreOrgValue() override;
    void PageTo(bool Up) override;

    TEditT* FTypedEdit = nullptr;
    TUpDownT* FTypedUpDown = nullptr;
    T FOrgValue = 0;
    T FOldValue = 0;
};

extern template class TValueInput<int32_t, TNumEdit, TUpDownInt>;
extern template class TValueInput<double, TFloatEdit, TUpDownFloat>;

class TIntInput : public TValueInput<int32_t, TNumEdit, TUpDownInt>
{
public:
    explicit TIntInput(QWidget* AOwner = nullptr);
    ~TIntInput() override;

    TNumEdit* NumEdit() const { return FTypedEdit; }
    TUpDownInt* UpDownInt() const { return FTypedUpDown; }

    bool BlankIsMaxInt() const;
    void SetBlankIsMaxInt(bool Value);
    bool LeadingZeros() const;
    void SetLeadingZeros(bool Value);
    // Also the committed value; no event fires.
    void SetValue(int32_t Value);
    void SetText(const QString& Value) override;

    void ResetChanged();
    void ValueInc();
    void ValueDec();

    // Fires at each wrap from one end of the range to the other.
    TUDIWrapEvent OnWrap;

protected:
    bool DoRangeError(int32_t Value) override;
    void ApplyValue(int32_t Value) override;
    void BtnClick(TUDBtnType Button) override;
    void EditEnter() override;
    bool ValidateValue() override;
    int32_t GetScrollPercent() const override;
    void ScrollTo(int32_t X) override;
};

class TFloatInput : public TValueInput<double, TFloatEdit, TUpDownFloat>
{
public:
    explicit TFloatInput(QWidget* AOwner = nullptr);

    TFloatEdit* FloatEdit() const { return FTypedEdit; }
    TUpDownFloat* UpDownFloat() const { return FTypedUpDown; }

    TPrecision Precision() const;
    void SetPrecision(TPrecision Value);
    // Also the committed value; no event fires.
    void SetValue(double Value);
    void SetText(const QString& Value) override;

protected:
    bool DoRangeError(double Value) override;
    void BtnClick(TUDBtnType Button) override;
    void EditEnter() override;
    int32_t GetScrollPercent() const override;
    void ScrollTo(int32_t X) override;
};

// Dialog helpers; each acts only when Control (the focused widget, usually the inner edit) belongs to
// a numeric input. Before Apply and in the close query: true when the field's value may be taken
// (its exit runs now); false when it may not (its exit with the range message runs after the current
// event) and the dialog must not apply.
bool CommitActiveInput(QWidget* Control);
// On Discard: restores the committed value and runs the exit afterwards.
void CancelActiveInput(QWidget* Control);
// After Apply and Discard: the field takes its entry value again.
void ReenterActiveInput(QWidget* Control);
