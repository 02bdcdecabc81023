#include "platform/win/Beep.h"

#include <QtWidgets/QApplication>

namespace {

void DesktopBeep(uint32_t)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

TBeepSink& BeepSink()
{
    static TBeepSink sink = &DesktopBeep;
    return sink;
}

} // namespace

void MessageBeep(uint32_t kind)
{
    BeepSink()(kind);
}

void SetBeepSink(TBeepSink sink)
{
    BeepSink() = sink ? sink : &DesktopBeep;
}
