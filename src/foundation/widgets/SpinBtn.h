// A small arrow button with auto-repeat, and an up-down control bound to an edit that shows its
// integer position.
#pragma once

#include "platform/win/WinTypes.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class TSpinBtn;

enum TSpinBtnKind
{
    sbkVertUp,
    sbkVertDown,
    sbkHorzUp,
    sbkHorzDown
};
enum TSpinBtnState
{
    sbsNormal,
    sbsHot,
    sbsPressed,
    sbsDisabled
};
enum TUDBtnType
{
    btNext,
    btPrev
};
enum TUDAlignButton
{
    udLeft,
    udRight
};
enum TUDOrientation
{
    udHorizontal,
    udVertical
};
enum TUpDownDirection
{
    updNone,
    updUp,
    updDown
};

using TNotifyEvent = std::function<void(QObject* Sender)>;
using TSpinBtnStateChanged = std::function<void(TSpinBtn* Sender, bool Clicked)>;
using TUDClickEvent = std::function<void(QObject* Sender, TUDBtnType Button)>;
using TUDChangingEvent = std::function<void(QObject* Sender, bool& AllowChange)>;
using TMyUDChangingEventEx =
    std::function<void(QObject* Sender, bool& AllowChange, int32_t NewValue, TUpDownDirection Direction)>;
using TControlMouseEvent =
    std::function<void(QObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)>;

// One arrow button. A left press clicks at once; while held, the shared repeat timer (that of the
// speed buttons, SetRepeatTimer) clicks again after 400 ms and then every 100 ms.
// Moves an up-down control beside its associate: right of it or left of it, at its own height.
void PlaceBesideAssociate(QWidget* UpDown, const QWidget* Associate, TUDAlignButton Align);

class TSpinBtn : public QWidget
{
public:
    explicit TSpinBtn(QWidget* AOwner = nullptr);
    TSpinBtn(QWidget* AOwner, TSpinBtnKind BtnKind);
    ~TSpinBtn() override;

    bool AutoRepeat() const { return FAutoRepeat; }
    void SetAutoRepeat(bool Value) { FAutoRepeat = Value; }
    TSpinBtnKind BtnKind() const { return FBtnKind; }
    void SetBtnKind(TSpinBtnKind Value);
    TSpinBtnState State() const { return FBtnState; }
    void SetState(TSpinBtnState State);
    bool Down() const { return FDown; }
    bool MouseInControl() const { return FMouseInControl; }
    // The enabled writer: the drawn state follows.
    void SetEnabled(bool Value);

    TNotifyEvent OnClick;
    TSpinBtnStateChanged OnBtnDown;
    TSpinBtnStateChanged OnBtnUp;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Click();
    void TimerTick();
    void MouseEnter();
    void MouseLeave();

    bool FAutoRepeat = true;
    TSpinBtnKind FBtnKind = sbkVertUp;
    TSpinBtnState FBtnState = sbsNormal;
    bool FDown = false;
    bool FDragging = false;
    bool FMouseInControl = false;
};

// An up-down control of two arrows bound to an edit (the associate) whose text shows the position.
class TMyUpDown : public QWidget
{
public:
    explicit TMyUpDown(QWidget* AOwner = nullptr);
    ~TMyUpDown() override;

    void ClickUp();
    void ClickDown();
    int32_t CheckValue(int32_t Value) const;

    TUDAlignButton AlignButton() const { return FAlignButton; }
    void SetAlignButton(TUDAlignButton Value);
    bool ArrowKeys() const { return FArrowKeys; }
    void SetArrowKeys(bool Value) { FArrowKeys = Value; }
    QWidget* Associate() const { return FAssociate; }
    // Raises Exception "%s ist bereits mit %s verknüpft" when another up-down on the same parent
    // has this associate.
    void SetAssociate(QWidget* Value);
    int32_t Min() const { return FMin; }
    void SetMin(int32_t Value) { FMin = Value; }
    int32_t Max() const { return FMax; }
    void SetMax(int32_t Value) { FMax = Value; }
    int32_t Increment() const { return FIncrement; }
    void SetIncrement(int32_t Value) { FIncrement = Value; }
    TUDOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TUDOrientation Value);
    virtual int32_t Position();
    void SetPosition(int32_t Value);
    bool Thousands() const { return FThousands; }
    void SetThousands(bool Value) { FThousands = Value; }
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value) { FWrap = Value; }
    void SetEnabled(bool Value);

    TNotifyEvent OnChange;
    TUDChangingEvent OnChanging;
    TMyUDChangingEventEx OnChangingEx;
    TUDClickEvent OnClick;

protected:
    bool CanChangeTo(int32_t NewValue, int32_t Delta);
    bool eventFilter(QObject* Watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void UserStep(int32_t Sign);
    void Step(int32_t Sign);
    void WriteBuddy();
    void LayoutButtons();
    void PlaceBesideAssociate();

    bool FArrowKeys = true;
    QPointer<QWidget> FAssociate;
    int32_t FMin = 0;
    int32_t FMax = 100;
    int32_t FIncrement = 1;
    int32_t FNewValue = 0;
    int32_t FNewValueDelta = 0;
    int32_t FPosition = 0;
    bool FThousands = true;
    bool FWrap = false;
    TUDAlignButton FAlignButton = udRight;
    TUDOrientation FOrientation = udVertical;
    TSpinBtn* FBtnUp = nullptr;
    TSpinBtn* FBtnDown = nullptr;
};
