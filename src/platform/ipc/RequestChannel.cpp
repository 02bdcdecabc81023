/*
 * Turns a caller name into a Unix socket path and sends one 8-byte request to whoever listens
 * there. The listening side derives its path from the same functions, so a change to the naming
 * moves both ends at once. An empty path stands for a folder that can't be used and makes sending
 * fail before a socket is opened. Connecting and writing run against one clock, so the timeout
 * covers both together.
 */
#include "platform/ipc/RequestChannel.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QtEndian>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr int kRequestSize = 8;

bool IsPlain(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'.'
           || c == u'_' || c == u'-';
}

// The runtime folder when it belongs to the user and nobody else may enter it.
QString PrivateRuntimeDir()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        return {};
    struct stat st;
    if (::stat(QFile::encodeName(dir).constData(), &st) != 0)
        return {};
    // 0077 covers the group and other bits: mode 0700 passes, 0750 fails on 0050. stat follows
    // links, so the checks apply to the link's target.
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 0077) != 0)
        return {};
    return dir;
}

} // namespace

namespace RequestChannel {

QString SocketName(const QString& CallerName)
{
    QString name = QStringLiteral("rykviewer:");
    const QByteArray utf8 = CallerName.toUtf8();
    // Escapes bytes, not characters: "a b" gives "a%20b" and "é" gives "%C3%A9".
    for (const char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80 && IsPlain(char16_t(b)))
            name += QChar(b);
        else
            name += QStringLiteral("%%1").arg(uint(b), 2, 16, QChar(u'0')).toUpper();
    }
    return name;
}

QString SocketPath(const QString& CallerName)
{
    const QString dir = PrivateRuntimeDir();
    if (dir.isEmpty())
        return {};
    QString path = dir + u'/' + SocketName(CallerName);
    // The encoded bytes count, and >= keeps one for the terminating zero.
    if (QFile::encodeName(path).size() >= qsizetype(sizeof(sockaddr_un::sun_path))) {
        // SocketName would write '#' as %23, so a hashed name can't equal a spelled-out one.
        const QByteArray hash =
            QCryptographicHash::hash(CallerName.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
        path = dir + QStringLiteral("/rykviewer:#") + QString::fromLatin1(hash);
    }
    return path;
}

bool Send(const QString& CallerName, int32_t Code, int32_t Param, int TimeoutMs)
{
    const QByteArray path = QFile::encodeName(SocketPath(CallerName));
    if (path.isEmpty())
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    char data[kRequestSize];
    qToLittleEndian<int32_t>(Code, data);
    qToLittleEndian<int32_t>(Param, data + 4);
    bool ok = false;
    // while the viewer's backlog is full the connect fails with EAGAIN: retried until the time is up
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // A connect repeated after EINTR may find the connection already made, which EISCONN
        // reports.
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 || errno == EISCONN) {
            ok = true;
            break;
        }
        if ((errno != EAGAIN && errno != EINTR) || clock.elapsed() >= TimeoutMs)
            break;
        ::usleep(5000);
    }
    qsizetype sent = 0;
    while (ok && sent < kRequestSize) {
        // With MSG_NOSIGNAL a peer that has closed gives an error here instead of a SIGPIPE that
        // ends the process.
        const ssize_t n = ::send(fd, data + sent, size_t(kRequestSize - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        pollfd wait{fd, POLLOUT, 0};
        // Only the rest of the time is waited: 1990 of 2000 ms spent leaves 10.
        const int left = int(std::max<qint64>(0, TimeoutMs - clock.elapsed()));
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || left == 0 || ::poll(&wait, 1, left) <= 0)
            ok = false;
    }
    ::close(fd);
    // True means the system took all 8 bytes, not that the viewer has acted on them.
    return ok;
}

} // namespace RequestChannel

