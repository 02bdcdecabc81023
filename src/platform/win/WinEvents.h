#pragma once

#include <QtCore/QEvent>

// Sent to the active window around pop-up menus.
constexpr QEvent::Type WM_POPUPCLOSED = QEvent::Type(2300);
constexpr QEvent::Type WM_ENTERPOPUPLOOP = QEvent::Type(2301);
constexpr QEvent::Type WM_EXITPOPUPLOOP = QEvent::Type(2302);
