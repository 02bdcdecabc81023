/*
 * Looks up the effective user's password entry and falls back to $USER without a usable name.
 */
#include "platform/win/UserName.h"

#include <QtCore/QtGlobal>

#include <pwd.h>
#include <unistd.h>

QString LoggedOnUserName()
{
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name && *entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}
