#include "platform/win/Shell.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

namespace {

TUrlOpener& Opener()
{
    static TUrlOpener opener;
    return opener;
}

} // namespace

void SetUrlOpener(TUrlOpener opener)
{
    Opener() = std::move(opener);
}

TUrlOpener DesktopUrlOpener()
{
    return [](QWidget*, const QString& url) { return QDesktopServices::openUrl(QUrl(url)); };
}

bool ShellOpenUrl(QWidget* owner, const QString& url)
{
    return Opener() ? Opener()(owner, url) : false;
}

bool MoveToTrash(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    // Without the XDG data folder Qt cannot set up the user's trash and moves the file into "files" below
    // the current folder instead; make sure the folder is there, else refuse.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || !QDir().mkpath(dataHome))
        return false;
    const QFileInfo trash(dataHome + QStringLiteral("/Trash"));
    if (trash.exists() && !trash.isDir())
        return false;
    QString inTrash;
    return QFile::moveToTrash(path, &inTrash) && QFileInfo(inTrash).isAbsolute();
}
