// Starting programs and opening documents named by a help file. The launcher never goes through a
// shell: a program is started with its argument list split as a command line would be, a
// document is handed to the desktop's handler. Tests put a fake in its place.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QWidget;

struct TProgramStart
{
    QString File;
    // One text; split into the argument list by SplitProgramArguments.
    QString Arguments;
    // "open" or empty; any other verb is refused before the launcher is asked.
    QString Verb;
    QString Folder;
    int ShowCmd = 1;
};

// Answers whether something started.
using TProgramLauncher = std::function<bool(QWidget* Owner, const TProgramStart& Start)>;

// The programs install DesktopProgramLauncher(); without a launcher nothing starts.
void SetProgramLauncher(TProgramLauncher Launcher);
TProgramLauncher DesktopProgramLauncher();
bool LaunchProgram(QWidget* Owner, const TProgramStart& Start);

// The argument list of an arguments text, quotes grouping as on a command line.
QStringList SplitProgramArguments(const QString& Arguments);
