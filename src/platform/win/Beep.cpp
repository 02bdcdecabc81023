#include "platform/win/Beep.h"

#include <QtWidgets/QApplication>

namespace {

void DesktopBeep(uint32_t)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

TBeepSink& Sink()
{
    static TBeepSink sink = &DesktopBeep;
    return sink;
}

} // namespace

void MessageBeep(uint32_t kind)
{
    Sink()(kind);
}

void SetBeepSink(TBeepSink sink)
{
    Sink() = sink ? sink : &DesktopBeep;
}
