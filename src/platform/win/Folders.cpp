/*
 * Answers folder requests from Qt's standard locations, a few fixed paths and the program's own
 * location, without creating a folder or checking that it exists.
 */
#include "platform/win/Folders.h"

#include "platform/win/CommandLine.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

namespace {

QString Writable(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}

} // namespace

QString SpecialFolderPath(int32_t csidl)
{
    switch (csidl) {
    case CSIDL_APPDATA:
        return Writable(QStandardPaths::GenericConfigLocation);
    case CSIDL_LOCAL_APPDATA:
    case CSIDL_COMMON_APPDATA:
        return Writable(QStandardPaths::GenericDataLocation);
    case CSIDL_PERSONAL:
    case CSIDL_COMMON_DOCUMENTS:
        return Writable(QStandardPaths::DocumentsLocation);
    case CSIDL_WINDOWS:
    case CSIDL_SYSTEM:
        // Only these two codes get here, so the choice is between "/" and "/usr/lib".
        return SystemFolderPath(csidl == CSIDL_WINDOWS ? 0 : 1);
    case CSIDL_PROGRAM_FILES: {
        const QString program = ParamStr(0);
        if (program.isEmpty())
            return QString();
        // A program at /opt/app/bin/tool gives /opt/app/bin/../share, which cleanPath folds to
        // /opt/app/share. This is done on the text alone, so symbolic links are not followed.
        return QDir::cleanPath(QFileInfo(program).absolutePath() + QStringLiteral("/../share"));
    }
    default:
        return QString();
    }
}

QString SystemFolderPath(int32_t kind)
{
    switch (kind) {
    case 0:
        return QStringLiteral("/");
    case 1:
        return QStringLiteral("/usr/lib");
    case 2:
        return QDir::tempPath();
    default:
        return QString();
    }
}

QString HomeFolderPath()
{
    return QDir::homePath();
}
