#include "platform/ipc/RequestChannel.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtCore/QVariant>
#include <QtCore/QtEndian>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kRequestSize = 8;
constexpr int kConnectionTimeoutMs = 2000;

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
    if (QFile::encodeName(path).size() >= qsizetype(sizeof(sockaddr_un::sun_path))) {
        const QByteArray hash =
            QCryptographicHash::hash(CallerName.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
        path = dir + QStringLiteral("/rykviewer:#") + QString::fromLatin1(hash);
    }
    return path;
}

bool Send(const QString& CallerName, int32_t Code, int32_t Param, int TimeoutMs)
{
    const QString path = SocketPath(CallerName);
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(TimeoutMs))
        return false;
    char data[kRequestSize];
    qToLittleEndian<int32_t>(Code, data);
    qToLittleEndian<int32_t>(Param, data + 4);
    socket.write(data, kRequestSize);
    if (!socket.waitForBytesWritten(TimeoutMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(TimeoutMs);
    return true;
}

} // namespace RequestChannel

TRequestServer::TRequestServer(QObject* AOwner) : QObject(AOwner) {}

TRequestServer::~TRequestServer()
{
    Close();
}

bool TRequestServer::Listen(const QString& CallerName)
{
    Close();
    const QString path = RequestChannel::SocketPath(CallerName);
    if (path.isEmpty())
        return false;
    if (QFileInfo::exists(path)) {
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(500)) {
            probe.abort();
            return false;
        }
        QLocalServer::removeServer(path);
    }
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!FServer->listen(path)) {
        delete FServer;
        FServer = nullptr;
        return false;
    }
    connect(FServer, &QLocalServer::newConnection, this, &TRequestServer::NewConnection);
    return true;
}

void TRequestServer::Close()
{
    if (FServer) {
        FServer->close();
        delete FServer;
        FServer = nullptr;
    }
}

bool TRequestServer::IsListening() const
{
    return FServer && FServer->isListening();
}

QString TRequestServer::FullServerName() const
{
    return FServer ? FServer->fullServerName() : QString();
}

void TRequestServer::NewConnection()
{
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        socket->setReadBufferSize(kRequestSize + 1);
        // A peer that keeps the connection open without finishing is dropped.
        QTimer::singleShot(kConnectionTimeoutMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, socket, [socket] {
            if (socket->bytesAvailable() > kRequestSize)
                socket->abort();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { Finish(socket); });
        if (socket->state() != QLocalSocket::ConnectedState)
            Finish(socket);
    }
}

void TRequestServer::Finish(QLocalSocket* Socket)
{
    if (Socket->property("qorDone").toBool())
        return;
    Socket->setProperty("qorDone", true);
    const QByteArray data = Socket->isOpen() ? Socket->readAll() : QByteArray();
    Socket->deleteLater();
    if (data.size() != kRequestSize)
        return;
    const int32_t code = qFromLittleEndian<int32_t>(data.constData());
    const int32_t param = qFromLittleEndian<int32_t>(data.constData() + 4);
    if (OnRequest)
        OnRequest(code, param);
}
