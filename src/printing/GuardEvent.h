// Event handlers of the print windows log what they throw instead of passing it to Qt.
#pragma once

#include <QtCore/QtGlobal>

#include <exception>
#include <functional>

// Runs Body; an exception is logged as "<Window> <What>: <message>" and goes no further.
inline void GuardEvent(const char* Window, const char* What, const std::function<void()>& Body)
{
    try {
        Body();
    } catch (const std::exception& e) {
        qWarning("%s %s: %s", Window, What, e.what());
    } catch (...) {
        qWarning("%s %s: unknown exception", Window, What);
    }
}
