#include "platform/win/CommandLine.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {

QString& ProgramFile()
{
    static QString file;
    return file;
}

QStringList& Params()
{
    static QStringList params;
    return params;
}

} // namespace

void SetCommandLine(int argc, char** argv)
{
    QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (program.isEmpty() && argc > 0 && argv[0])
        program = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
    QStringList params;
    for (int i = 1; i < argc; ++i)
        params.append(QString::fromLocal8Bit(argv[i]));
    SetCommandLine(program, params);
}

void SetCommandLine(const QString& programFile, const QStringList& params)
{
    ProgramFile() = programFile;
    Params() = params;
}

QString ParamStr(int32_t index)
{
    if (index == 0)
        return ProgramFile();
    if (index < 1 || index > Params().size())
        return QString();
    return Params().at(index - 1);
}

int32_t ParamCount()
{
    return static_cast<int32_t>(Params().size());
}
