// A file of the harness's own in the temporary folder, one per process and name.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <cstdlib>
#include <unistd.h>

inline QString FuzzTempFile(const char* Name)
{
    return QDir::tempPath() + QStringLiteral("/qor-fuzz-%1-%2").arg(::getpid()).arg(QLatin1String(Name));
}

// Writes Bytes to the file Name and gives its path.
inline QString WriteFuzzTempFile(const char* Name, const QByteArray& Bytes)
{
    const QString path = FuzzTempFile(Name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(Bytes) != Bytes.size())
        std::abort();
    return path;
}
