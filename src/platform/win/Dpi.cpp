#include "platform/win/Dpi.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

#include <cmath>

int32_t MonitorPixelsPerInch(const QWidget* form)
{
    if (!qGuiApp)
        return 96;
    QScreen* screen = nullptr;
    if (form)
        screen = QGuiApplication::screenAt(form->frameGeometry().topLeft() + QPoint(1, 1));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96;
    const auto ppi = static_cast<int32_t>(std::lround(screen->logicalDotsPerInch()));
    return ppi > 0 ? ppi : 96;
}
