// Single-line edits for whole and decimal numbers in the user's number format, with range check,
// blank value, thousands separators, leading zeros, a key filter, step keys and the highlighted
// digit that a spin button steps.
#pragma once

#include "foundation/LocaleNumbers.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QEvent>
#include <QtCore/QString>
#include <QtWidgets/QLineEdit>

#include <cstdint>
#include <functional>

class QPainter;

using TLeftRight = TAlignment; // taLeftJustify or taRightJustify

enum TSoundType
{
    sndNone,
    sndWarning,
    sndError,
    sndInformation,
    sndConfirmation
};

using TIncrementChanged = std::function<void(QObject* Sender, double NewValue)>;
using TIntRangeError = std::function<void(QObject* Sender, int32_t& NewValue, bool& Accept)>;
using TFloatRangeError = std::function<void(QObject* Sender, double& NewValue, bool& Accept)>;
using TEditNotify = std::function<void(QObject* Sender)>;
// Key: a Qt key code; setting it to 0 consumes the key.
using TEditKeyEvent = std::function<void(QObject* Sender, int32_t& Key, TShiftState Shift)>;
// Key: the typed character; setting it to 0 consumes it.
using TEditKeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;
using TEditMouseEvent =
    std::function<void(QObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)>;

constexpr int32_t MaxInt = 2147483647;

// The mouse button of an event as the mouse events report it.
TMouseButton MouseButtonOf(Qt::MouseButton Button);

// The sound of an unhandled range error.
void PlayErrorSound(TSoundType Sound);

// Sent to an edit to run its enter or exit processing without moving the focus.
QEvent::Type EditEnterEventType();
QEvent::Type EditExitEventType();

class TNumInputEdit : public QLineEdit
{
public:
    explicit TNumInputEdit(QWidget* AOwner = nullptr);

    // Position of the highlighted digit from the right end of the text (1 = last); 0 = none.
    int32_t BtnDigit() const { return FBtnDigit; }
    void SetBtnDigit(int32_t N);
    bool IsFocused() const { return FIsFocused; }
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    // 0: no limit.
    int32_t MaxLength() const { return FMaxLength; }
    virtual void SetMaxLength(int32_t Value);
    TLeftRight Alignment() const { return FAlignment; }
    void SetAlignment(TLeftRight Value);
    bool BlankAllowed() const { return FBlankAllowed; }
    void SetBlankAllowed(bool Value) { FBlankAllowed = Value; }
    // Empty, as BlankAllowed lets it be.
    bool IsBlank() const { return FBlankAllowed && text().isEmpty(); }
    bool Thousands() const { return FThousands; }
    // Rewrites the text in the new form.
    virtual void SetThousands(bool Value) = 0;
    TSoundType SoundOnError() const { return FSoundOnError; }
    void SetSoundOnError(TSoundType Value) { FSoundOnError = Value; }

    // Runs the enter or exit processing as if the focus arrived or went.
    void DoEnter();
    void DoExit();
    // True while the enter or exit processing runs for a real move of the focus.
    bool FocusMoving() const { return FFocusMoving; }

    TEditNotify OnChange;
    TEditNotify OnClick;
    TEditNotify OnDblClick;
    TEditNotify OnEnter;
    TEditNotify OnExit;
    TEditKeyEvent OnKeyDown;
    TEditKeyPressEvent OnKeyPress;
    TEditKeyEvent OnKeyUp;
    TEditMouseEvent OnMouseDown;
    TEditMouseEvent OnMouseMove;
    TEditMouseEvent OnMouseUp;

protected:
    // Paints the background in Color and the button digit's cell beneath the text.
    virtual void PaintText(QPainter& Painter);
    // The key filter of the typed character; Key 0 consumes it.
    virtual void KeyPress(QChar& Key);
    // The exit check before OnExit; false keeps the focus.
    virtual bool ExitCheck() { return true; }
    // The text rewrite after OnExit.
    virtual void AfterExit() {}
    // Inserts the clipboard text.
    virtual void PasteText();
    // The text cell of character Index (0-based) from the text's origin.
    int32_t CharX(int32_t Index) const;
    void Change();
    void InsertClipboard();

    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

    bool FIsFocused = false;
    int32_t FBtnDigit = 0;
    bool FAutoSelect = true;
    bool FHideSelection = true;
    TColor FColor = clWindow;
    int32_t FMaxLength = 0;
    bool FPressed = false;
    bool FFocusMoving = false;
    TLeftRight FAlignment = taLeftJustify;
    bool FBlankAllowed = false;
    bool FThousands = false;
    TSoundType FSoundOnError = sndNone;
};

class TNumEdit : public TNumInputEdit
{
public:
    explicit TNumEdit(QWidget* AOwner = nullptr);

    void ValueToText(int32_t Value, bool ChangeToRange);

    bool AcceptReturn() const { return FAcceptReturn; }
    void SetAcceptReturn(bool Value) { FAcceptReturn = Value; }
    bool BlankIsMaxInt() const { return FBlankIsMaxInt; }
    void SetBlankIsMaxInt(bool Value) { FBlankIsMaxInt = Value; }
    void SetThousands(bool Value) override;
    bool LeadingZeros() const { return FLeadingZeros; }
    void SetLeadingZeros(bool Value);
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool Value) { FWantTabs = Value; }
    int32_t MaxValue() const { return FMaxValue; }
    void SetMaxValue(int32_t Value);
    int32_t MinValue() const { return FMinValue; }
    void SetMinValue(int32_t Value);
    bool CheckRange() const { return FCheckRange; }
    void SetCheckRange(bool Value);
    int32_t Increment() const { return FIncrement; }
    void SetIncrement(int32_t Value);
    // Follows the longer decimal form of MinValue and MaxValue; an explicit length also sets the
    // width of the zero padding, which otherwise is the digit count of MaxValue.
    void SetMaxLength(int32_t Value) override;
    int32_t Value() const;
    void SetValue(int32_t Value);

    TIncrementChanged OnIncrementChanged;
    TIntRangeError OnRangeError;

protected:
    void KeyPress(QChar& Key) override;
    bool ExitCheck() override;
    void AfterExit() override;
    void PasteText() override;
    bool event(QEvent* e) override;

private:
    void UpdateMaxLength();

    bool FAcceptReturn = false;
    bool FBlankIsMaxInt = false;
    bool FLeadingZeros = false;
    bool FWantTabs = false;
    int32_t FMaxValue = 100;
    int32_t FMinValue = 0;
    bool FCheckRange = false;
    int32_t FIncrement = 0;
    int32_t FPadWidth = 3;
};

class TFloatEdit : public TNumInputEdit
{
public:
    explicit TFloatEdit(QWidget* AOwner = nullptr);

    // The value as the edit shows it.
    QString ValToString(double Value) const;

    void SetThousands(bool Value) override;
    TPrecision Precision() const { return FPrecision; }
    void SetPrecision(TPrecision Value);
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double Value);
    double MinValue() const { return FMinValue; }
    void SetMinValue(double Value);
    bool CheckRange() const { return FCheckRange; }
    void SetCheckRange(bool Value);
    double Increment() const { return FIncrement; }
    void SetIncrement(double Value);
    bool Floating() const { return FFloating; }
    void SetFloating(bool Value);
    double Value() const;
    void SetValue(double Value);

    TIncrementChanged OnIncrementChanged;
    TFloatRangeError OnRangeError;

protected:
    void KeyPress(QChar& Key) override;
    bool ExitCheck() override;
    void AfterExit() override;
    void PasteText() override;

private:
    void UpdateBtnDigit();

    TPrecision FPrecision = 2;
    double FMaxValue = 100.0;
    double FMinValue = 0.0;
    bool FCheckRange = false;
    double FIncrement = 0.0;
    bool FFloating = false;
};

