#include "platform/win/MouseCapture.h"

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

namespace {

QPointer<QWidget>& Holder()
{
    static QPointer<QWidget> h;
    return h;
}

// Platforms without a window system cannot grab.
bool CanGrab()
{
    const QString p = QGuiApplication::platformName();
    return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}

} // namespace

void SetCapture(QWidget* Widget)
{
    if (Holder() && Holder() != Widget)
        ReleaseCapture(Holder());
    Holder() = Widget;
    if (Widget && Widget->isVisible() && CanGrab())
        Widget->grabMouse();
}

void ReleaseCapture(QWidget* Widget)
{
    QWidget* h = Holder();
    if (!h || (Widget && Widget != h))
        return;
    Holder() = nullptr;
    if (QWidget::mouseGrabber() == h)
        h->releaseMouse();
}

QWidget* GetCapture()
{
    return Holder();
}
