/*
 * Remembers the chosen cursor id and mirrors it on Qt's override cursor stack, without touching
 * the stack while no application object exists.
 */
#include "platform/win/ScreenCursor.h"

#include "platform/win/CursorRegistry.h"

#include <QtGui/QGuiApplication>

namespace {

int32_t CurrentCursor = crDefault;
bool Overridden = false;

} // namespace

int32_t ScreenCursor()
{
    return CurrentCursor;
}

void SetScreenCursor(int32_t Id)
{
    if (Id == CurrentCursor)
        return;
    CurrentCursor = Id;
    if (!qGuiApp)
        return;
    if (Id == crDefault) {
        if (Overridden)
            QGuiApplication::restoreOverrideCursor();
        Overridden = false;
    } else if (Overridden) {
        // Replacing the top entry keeps at most one of ours on the stack, so a single restore
        // brings the default back.
        QGuiApplication::changeOverrideCursor(CursorRegistry::Instance().Cursor(Id));
    } else {
        QGuiApplication::setOverrideCursor(CursorRegistry::Instance().Cursor(Id));
        Overridden = true;
    }
}
