#include "platform/win/ScreenCursor.h"

#include "platform/win/CursorRegistry.h"

#include <QtGui/QGuiApplication>

namespace {

int32_t Current = crDefault;
bool Overridden = false;

} // namespace

int32_t ScreenCursor()
{
    return Current;
}

void SetScreenCursor(int32_t Id)
{
    if (Id == Current)
        return;
    Current = Id;
    if (!qGuiApp)
        return;
    if (Id == crDefault) {
        if (Overridden)
            QGuiApplication::restoreOverrideCursor();
        Overridden = false;
    } else if (Overridden) {
        QGuiApplication::changeOverrideCursor(CursorRegistry::Instance().Cursor(Id));
    } else {
        QGuiApplication::setOverrideCursor(CursorRegistry::Instance().Cursor(Id));
        Overridden = true;
    }
}
