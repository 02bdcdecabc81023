// Opening URLs with the desktop's handler and moving files to the trash.
#pragma once

#include <QtCore/QString>

#include <functional>

class QWidget;

// Opens url on behalf of owner (may be null); returns whether the handler took it.
using TUrlOpener = std::function<bool(QWidget* owner, const QString& url)>;

// The programs install DesktopUrlOpener(); without an opener URLs are not opened.
void SetUrlOpener(TUrlOpener opener);
TUrlOpener DesktopUrlOpener();
bool ShellOpenUrl(QWidget* owner, const QString& url);

// Moves a file or folder to the user's trash; true on success. The XDG data folder is created when
// missing; without it nothing is moved.
bool MoveToTrash(const QString& path);
