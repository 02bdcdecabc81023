// The work area of the screen a window is on, and the system's scroll-bar extent.
#pragma once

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

// The two system metrics of scroll bars: the width of a vertical one, the height of a horizontal one.
constexpr int32_t SM_CXVSCROLL = 2;
constexpr int32_t SM_CYHSCROLL = 3;
// The scroll-bar extent for SM_CXVSCROLL and SM_CYHSCROLL, 0 for any other index.
int32_t GetSystemMetrics(int32_t Index);
