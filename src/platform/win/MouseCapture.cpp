#include "platform/win/MouseCapture.h"

#include "platform/win/AppEvents.h"

// The capture is the application event filter's one, without a clipping rectangle.

void GrabMouseCapture(QWidget* Widget)
{
    TAppEvents::CaptureMouse(Widget);
}

void ReleaseMouseCapture(QWidget* Widget)
{
    QWidget* Holder = TAppEvents::CaptureWidget();
    if (Holder && (!Widget || Widget == Holder))
        TAppEvents::ReleaseCapture();
}

QWidget* MouseCaptureWidget()
{
    return TAppEvents::CaptureWidget();
}
