#include "foundation/FileStuff.h"

#include "foundation/Basics.h"
#include "foundation/Exceptions.h"
#include "platform/win/AnsiCodePage.h"
#include "platform/win/Drives.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace {

QString WithSlashUnlessEmpty(const QString& Dir)
{
    if (Dir.isEmpty() || Dir.endsWith(QLatin1Char('/')))
        return Dir;
    return Dir + QLatin1Char('/');
}

// Position of the extension's "." in the file name part, or -1.
qsizetype ExtPos(const QString& FileName)
{
    const qsizetype slash = FileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = FileName.lastIndexOf(QLatin1Char('.'));
    return dot > slash ? dot : -1;
}

bool CopyReplacing(const QString& Src, const QString& Dst)
{
    if (QFileInfo(Dst).isFile())
        QFile::remove(Dst);
    return QFile::copy(Src, Dst);
}

bool SameContent(QFile& A, const QString& FileB)
{
    QFile b(FileB);
    if (!b.open(QIODevice::ReadOnly) || A.size() != b.size())
        return false;
    constexpr qint64 kBlock = 4096;
    while (!A.atEnd()) {
        if (A.read(kBlock) != b.read(kBlock))
            return false;
    }
    return true;
}

} // namespace

int32_t GetDriveBusType(const QString& Path)
{
    return DriveBusType(Path);
}

bool IsUsbDrive(const QString& Path)
{
    return GetDriveBusType(Path) == BusTypeUsb;
}

QString ReplaceFileExt(const QString& FileName, const QString& NewExt)
{
    const qsizetype dot = ExtPos(FileName);
    return (dot < 0 ? FileName : FileName.left(dot)) + NewExt;
}

QString ExtractFileBaseName(const QString& FileName)
{
    const QString name = FileName.mid(FileName.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

bool IsDirectory(const QString& Path)
{
    return QFileInfo(Path).isDir();
}

bool CopyFiles(const QString& SrcDir, const QString& DstDir, const QString& Mask,
               const std::function<void()>& OnStep)
{
    const QString src = WithSlashUnlessEmpty(SrcDir);
    const QString dst = WithSlashUnlessEmpty(DstDir);
    const QStringList names =
        QDir(src).entryList({Mask}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    bool ok = true;
    for (const QString& name : names) {
        if (!CopyReplacing(src + name, dst + name))
            ok = false;
        if (OnStep)
            OnStep();
    }
    return ok;
}

bool CopyFileToUniqueName(const QString& SrcFile, const QString& DstDir, QString& NewName)
{
    const QString dst = WithSlashUnlessEmpty(DstDir);
    const QString name = QFileInfo(SrcFile).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    const QString ext = dot < 0 ? QString() : name.mid(dot);
    NewName = name;
    int32_t counter = 0;
    while (QFileInfo::exists(dst + NewName))
        NewName = base + QString::number(++counter) + ext;
    if (!QFile::copy(SrcFile, dst + NewName))
        throw EFileError(QStringLiteral("Die Datei \"%1\" kann nicht nach \"%2\" kopiert werden.")
                             .arg(SrcFile, dst + NewName));
    return counter > 0;
}

QByteArray ReadWholeFile(const QString& FileName)
{
    QFile file(FileName);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        throw EFileError(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(FileName));
    return bytes;
}

QString LoadUnicodeTextFile(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileError(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(FileName));
    QByteArray bytes = file.readAll();
    if (bytes.size() >= 2 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xFE)
        bytes.remove(0, 2);
    const qsizetype count = bytes.size() / 2;
    QString text(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        text[i] = QChar(char16_t(uint8_t(bytes[2 * i]) | (uint8_t(bytes[2 * i + 1]) << 8)));
    return text;
}

void SaveTextToFile(const QString& Text, const QString& FileName)
{
    QString normal = Text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = normal.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += UnicodeToAnsi(line) + "\r\n";
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EFileError(QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden.").arg(FileName));
}

QString GetTempFileNameTS(const QString& Suffix)
{
    QString dir = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        dir = TempDir.isEmpty() ? QDir::tempPath() : TempDir;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyMMddhhmmss"));
    QTemporaryFile file(WithSlashUnlessEmpty(dir) + QStringLiteral("~Vyb") + stamp +
                        QStringLiteral("-XXXXXX") + Suffix + QStringLiteral(".tmp"));
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    return file.fileName();
}

bool CompareFiles(const QString& FileA, const QString& FileB)
{
    const QString canonA = QFileInfo(FileA).canonicalFilePath();
    if (!canonA.isEmpty() && canonA == QFileInfo(FileB).canonicalFilePath())
        return true;
    QFile a(FileA);
    if (a.open(QIODevice::ReadOnly))
        return SameContent(a, FileB);
    if (!QFileInfo::exists(FileA))
        return false;
    // Locked: compare a copy.
    const QString copy = GetTempFileNameTS(QStringLiteral("Img"));
    if (copy.isEmpty())
        return false;
    bool same = false;
    if (CopyReplacing(FileA, copy)) {
        QFile c(copy);
        same = c.open(QIODevice::ReadOnly) && SameContent(c, FileB);
    }
    QFile::remove(copy);
    return same;
}

QString ImportFileToFolder(const QString& FileName, const QString& Folder)
{
    const QString dir = WithSlashUnlessEmpty(Folder);
    const QString base = ExtractFileBaseName(FileName);
    const qsizetype dot = ExtPos(FileName);
    const QString ext = dot < 0 ? QString() : FileName.mid(dot);
    const QString same = dir + base + ext;
    if (QFileInfo::exists(same) && CompareFiles(FileName, same))
        return same;
    const QStringList candidates = QDir(dir).entryList({base + QLatin1Char('*') + ext},
                                                       QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : candidates) {
        if (CompareFiles(FileName, dir + name))
            return dir + name;
    }
    QString target = same;
    for (int32_t counter = 1; QFileInfo::exists(target); ++counter)
        target = dir + base + QString::number(counter) + ext;
    QFile::copy(FileName, target);
    return target;
}

bool ReadRegularFileChunks(const QString& FileName, qint64 Cap, const std::function<void(QByteArrayView)>& Chunk)
{
    if (FileName.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(FileName);
    struct stat st
    {
    };
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > Cap)
        return false;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The name may have been swapped between the two looks.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= Cap;
    std::vector<char> chunk(size_t(1) << 20);
    qint64 total = 0;
    try {
        while (ok) {
            const ssize_t got = ::read(fd, chunk.data(), chunk.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                ok = got == 0;
                break;
            }
            // a file that grew since the look counts against the cap as well
            total += got;
            ok = total <= Cap;
            if (ok)
                Chunk(QByteArrayView(chunk.data(), qsizetype(got)));
        }
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    return ok;
}

bool ReadRegularFile(const QString& FileName, qint64 Cap, QByteArray& Bytes)
{
    QByteArray data;
    bool sized = false;
    const bool ok = ReadRegularFileChunks(FileName, Cap, [&](QByteArrayView Chunk) {
        if (!sized) {
            sized = true;
            const qint64 size = QFileInfo(FileName).size();
            data.reserve(qsizetype(std::clamp<qint64>(size, 0, Cap)));
        }
        data.append(Chunk);
    });
    if (ok)
        Bytes = data;
    return ok;
}
