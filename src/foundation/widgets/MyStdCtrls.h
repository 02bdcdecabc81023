// Check boxes and radio buttons with their own background and hint hook, wrapping variants, and a
// scroll bar with a proportional thumb.
#pragma once

#include "platform/win/WinTypes.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>

#include <cstdint>
#include <functional>

using TOnGetHintStr = std::function<void(QWidget* Sender, QString& HintStr)>;
using TButtonNotify = std::function<void(QObject* Sender)>;

enum TScrollCode
{
    scLineUp,
    scLineDown,
    scPageUp,
    scPageDown,
    scPosition,
    scTrack,
    scTop,
    scBottom,
    scEndScroll
};

// The scroll code a slider action reports; false for actions without one. SliderMove tracks while
// Dragging, else it is a plain position.
bool SliderActionScrollCode(int Action, bool Dragging, TScrollCode& Code);
using TScrollEvent = std::function<void(QObject* Sender, TScrollCode ScrollCode, int32_t& ScrollPos)>;

class TMyCheckBox : public QCheckBox
{
public:
    explicit TMyCheckBox(QWidget* AOwner = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TOnGetHintStr OnGetHintStr;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

    TColor FColor = clBtnFace;
    bool FMultiline = false;
};

class TMultilineCheckBox : public TMyCheckBox
{
public:
    explicit TMultilineCheckBox(QWidget* AOwner = nullptr);

    bool DontUncheck() const { return FDontUncheck; }
    void SetDontUncheck(bool Value) { FDontUncheck = Value; }
    // No OnClick for a change made in code.
    void SetChecked(bool Value);
    TButtonNotify OnClick;

protected:
    bool hitButton(const QPoint& pos) const override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    bool FDontUncheck = false;
};

class TMyRadioButton : public QRadioButton
{
public:
    explicit TMyRadioButton(QWidget* AOwner = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    // Ignored while the form is being shown.
    void SetChecked(bool Value);
    TOnGetHintStr OnGetHintStr;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* Watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // A click checks the button and never unchecks it.
    void nextCheckState() override;

    TColor FColor = clBtnFace;
    bool FMultiline = false;

private:
    QPointer<QWidget> FWatchedForm;
    bool FFormShowing = false;
};

class TMultilineRadioButton : public TMyRadioButton
{
public:
    explicit TMultilineRadioButton(QWidget* AOwner = nullptr);
};

class TMyRadioGroup : public QGroupBox
{
public:
    explicit TMyRadioGroup(QWidget* AOwner = nullptr);
};

class TScrollBar95 : public QScrollBar
{
public:
    explicit TScrollBar95(QWidget* AOwner = nullptr);

    int32_t Min() const { return FMin; }
    void SetMin(int32_t Value);
    int32_t Max() const { return FMax; }
    void SetMax(int32_t Value);
    int32_t PageSize() const { return FPageSize; }
    void SetPageSize(int32_t Value);
    int32_t Position() const { return FPosition; }
    void SetPosition(int32_t Value);
    bool Focus() const { return FFocus; }
    void SetFocus(bool Value);

    TScrollEvent OnScroll;

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    void DoScroll(TScrollCode Code, int32_t& Pos);
    void SyncRange();
    void Action(int Action);

    int32_t FMin = 0;
    int32_t FMax = 100;
    int32_t FPageSize = 0;
    int32_t FPosition = 0;
    bool FFocus = false;
    bool FSyncing = false;
};
