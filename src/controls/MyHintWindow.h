// The program-wide hint window for hints the toolkit cannot show itself, chiefly on disabled
// controls. One instance, GlobalHintWindow, lives until the program ends.
#pragma once

#include "platform/win/WinTypes.h"

#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class QTimer;

enum TTimerMode
{
    tmShow,
    tmHide
};

// The tab controls keep a private hint class of the same name; this one lives in its own inline
// namespace until that one is renamed, so the two never meet at link time.
inline namespace MyHintWindowUnit {

class TMyHintWindow : public QWidget
{
public:
    TMyHintWindow();
    ~TMyHintWindow() override;

    TColor HintColor() const { return FHintColor; }
    void SetHintColor(TColor Value) { FHintColor = Value; }
    int32_t HintHidePause() const { return FHintHidePause; }
    void SetHintHidePause(int32_t Value) { FHintHidePause = Value; }
    int32_t HintShortPause() const { return FHintShortPause; }
    void SetHintShortPause(int32_t Value) { FHintShortPause = Value; }
    int32_t HintPause() const { return FHintPause; }
    void SetHintPause(int32_t Value) { FHintPause = Value; }
    const QString& HintText() const { return FHintText; }

    // BgColor clNone: HintColor.
    void ShowHint(QWidget* Control, const QString& Text, TColor BgColor);
    void Activate(const QPoint& CursorPos);
    void HideHint();
    void Cancel();

    bool HintActive() const { return FHintActive; }
    QWidget* HintControl() const { return FHintControl; }
    const QRect& HintCursorRect() const { return FHintCursorRect; }
    TTimerMode TimerMode() const { return FTimerMode; }
    // The show or hide timer is running.
    bool TimerRunning() const;
    // The window colour in use.
    TColor WindowColor() const { return FWindowColor; }

    // Asked by the watcher and on activation; tests replace them.
    std::function<QPoint()> CursorPos;
    // True while the pointer is over a window of the program.
    std::function<bool(const QPoint& Pos)> PointerOverProgram;
    // True while the program is the foreground task.
    std::function<bool()> ProgramActive;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void StartTimer(TTimerMode Mode, int32_t Interval);
    void KillTimer();
    void TimerExpired();
    void Watch();
    QRect CalcHintRect(int32_t MaxWidth) const;

    bool FHintActive = false;
    TColor FHintColor;
    QPointer<QWidget> FHintControl;
    QRect FHintCursorRect;
    int32_t FHintHidePause;
    int32_t FHintShortPause;
    QString FHintText;
    int32_t FHintPause;
    TTimerMode FTimerMode = tmShow;
    QTimer* FTimer;
    QTimer* FWatcher;
    TColor FWindowColor;
};

} // namespace MyHintWindowUnit

// Created on first use; freed when the application ends.
TMyHintWindow* GlobalHintWindow();
// How far below the pointer's hot spot the visible cursor reaches.
int32_t CursorHeightBelowHotSpot();
