// The viewer's end of the request channel, apart from the client: it is the one unit that needs
// Qt's network module, which the designer and its print runs then do not load.
#include "platform/ipc/RequestChannel.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtCore/QVariant>
#include <QtCore/QtEndian>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

namespace {

constexpr int kServerRequestSize = 8;
constexpr int kServerConnectionTimeoutMs = 2000;

} // namespace

TRequestServer::TRequestServer(QObject* AOwner) : QObject(AOwner) {}

TRequestServer::~TRequestServer()
{
    Close();
}

bool TRequestServer::Listen(const QString& CallerName)
{
    // An earlier server goes first, so a failed call leaves nothing listening.
    Close();
    const QString path = RequestChannel::SocketPath(CallerName);
    if (path.isEmpty())
        return false;
    if (QFileInfo::exists(path)) {
        QLocalSocket probe;
        probe.connectToServer(path);
        // The file alone doesn't tell a running viewer from a leftover; only a connection does. A
        // running viewer sees this probe as a request of 0 bytes, which Finish drops.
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
        // Accepted sockets are children of the server and are deleted with it.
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
        // One byte above the request size is enough to tell an overlong request from one of
        // exactly 8 bytes.
        socket->setReadBufferSize(kServerRequestSize + 1);
        // A peer that keeps the connection open without finishing is dropped.
        QTimer::singleShot(kServerConnectionTimeoutMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, socket, [socket] {
            if (socket->bytesAvailable() > kServerRequestSize)
                socket->abort();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { Finish(socket); });
        // A peer can be gone before the signal above was connected; it would then not fire, so the
        // request is finished here.
        if (socket->state() != QLocalSocket::ConnectedState)
            Finish(socket);
    }
}

// Reads the request once the peer has disconnected, since the end of the connection marks its end.
// Both the signal and NewConnection can lead here for one socket; the property turns the second
// call into a no-op.
void TRequestServer::Finish(QLocalSocket* Socket)
{
    if (Socket->property("qorDone").toBool())
        return;
    Socket->setProperty("qorDone", true);
    const QByteArray data = Socket->isOpen() ? Socket->readAll() : QByteArray();
    // Deferred, because this can run inside a signal of the same socket.
    Socket->deleteLater();
    if (data.size() != kServerRequestSize)
        return;
    // The bytes 2A 00 00 00 01 00 00 00 give code 42 and parameter 1.
    const int32_t code = qFromLittleEndian<int32_t>(data.constData());
    const int32_t param = qFromLittleEndian<int32_t>(data.constData() + 4);
    if (OnRequest)
        OnRequest(code, param);
}
