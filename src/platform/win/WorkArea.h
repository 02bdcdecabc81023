// The work area of the screen a window is on, the placement of a top-level window, and the
// system's scroll-bar extent.
#pragma once

#include <QtCore/QList>
#include <QtCore/QRect>

#include <cstdint>
#include <functional>

class QWidget;

// The screen less task bars and docks, of the screen the window is on (the primary screen for a
// window not on any); an empty rectangle without screens.
QRect WorkAreaOf(const QWidget* Window);

// Replaces where the work area comes from (tests); an empty source restores the screens.
using TWorkAreaSource = std::function<QRect(const QWidget* Window)>;
void SetWorkAreaSource(TWorkAreaSource Source);

// Show states of a window placement.
constexpr int32_t SW_SHOWNORMAL = 1;
constexpr int32_t SW_SHOWMINIMIZED = 2;
constexpr int32_t SW_SHOWMAXIMIZED = 3;
// A minimised window that is restored comes back maximised.
constexpr uint32_t WPF_RESTORETOMAXIMIZED = 2;

struct TWindowPlacement
{
    uint32_t Flags = 0;
    int32_t ShowCmd = SW_SHOWNORMAL;
    // The window's rectangle in its normal (restored) state, without the frame.
    QRect NormalPosition;
};

// The show state (from the window state) and the normal rectangle of a top-level window.
TWindowPlacement GetWindowPlacement(const QWidget* Window);
// Places the window at its normal rectangle, moved onto the nearest work area when it lies
// outside every one, then applies the show state (minimised and maximised over that rectangle).
void SetWindowPlacement(QWidget* Window, const TWindowPlacement& Placement);
// R unchanged when it meets one of Areas; otherwise moved into the area nearest to it (its
// top-left corner inside when R is larger).
QRect OntoNearestArea(const QRect& R, const QList<QRect>& Areas);
// The work areas of all screens; the source of tests when one is set.
QList<QRect> AllWorkAreas();
using TWorkAreasSource = std::function<QList<QRect>()>;
void SetWorkAreasSource(TWorkAreasSource Source);

// The two system metrics of scroll bars: the width of a vertical one, the height of a horizontal one.
constexpr int32_t SM_CXVSCROLL = 2;
constexpr int32_t SM_CYHSCROLL = 3;
// The scroll-bar extent for SM_CXVSCROLL and SM_CYHSCROLL, 0 for any other index.
int32_t GetSystemMetrics(int32_t Index);
