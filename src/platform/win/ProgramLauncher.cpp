/*
 * Starts programs and opens documents through one replaceable launcher. LaunchProgram() forwards
 * to whatever SetProgramLauncher() stored and returns false while that is empty; the launcher made
 * by DesktopProgramLauncher() must be installed like any other.
 */
#include "platform/win/ProgramLauncher.h"

#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

namespace {

TProgramLauncher& Launcher()
{
    static TProgramLauncher launcher;
    return launcher;
}

// The program file to run: a path to an executable file, or a name found on the search path.
QString ExecutableOf(const QString& File, const QString& Folder)
{
    // A slash makes it a path, taken relative to Folder: "bin/tool" in "/opt/x" is
    // "/opt/x/bin/tool". A bare name is looked up on the search path only.
    if (File.contains(u'/')) {
        QFileInfo info(File);
        if (info.isRelative() && !Folder.isEmpty())
            info = QFileInfo(Folder + u'/' + File);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(File);
}

} // namespace

void SetProgramLauncher(TProgramLauncher ALauncher)
{
    Launcher() = std::move(ALauncher);
}

QStringList SplitProgramArguments(const QString& Arguments)
{
    // Double quotes keep blanks together: -o "a b" gives two arguments.
    return QProcess::splitCommand(Arguments);
}

TProgramLauncher DesktopProgramLauncher()
{
    return [](QWidget*, const TProgramStart& Start) {
        if (Start.File.isEmpty())
            return false;
        // An empty result means nothing executable was found, and the file is then tried as a
        // document.
        const QString program = ExecutableOf(Start.File, Start.Folder);
        if (!program.isEmpty())
            return QProcess::startDetached(program, SplitProgramArguments(Start.Arguments), Start.Folder);
        // A document: only without arguments, through the desktop's handler.
        QFileInfo info(Start.File);
        if (info.isRelative() && !Start.Folder.isEmpty())
            info = QFileInfo(Start.Folder + u'/' + Start.File);
        // Arguments of nothing but blanks count as none.
        if (!info.exists() || !Start.Arguments.trimmed().isEmpty())
            return false;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    };
}

bool LaunchProgram(QWidget* Owner, const TProgramStart& Start)
{
    return Launcher() ? Launcher()(Owner, Start) : false;
}
