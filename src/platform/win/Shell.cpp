#include "platform/win/Shell.h"

#include <QtCore/QFile>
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
    return !path.isEmpty() && QFile::moveToTrash(path);
}
