// The request channel between the designer and the help viewer: a local socket in the user's
// runtime folder, named "rykviewer:" + the caller's name. A request is 8 bytes, the code and
// the parameter, each a little-endian int32; one request per connection.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <cstdint>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace RequestChannel {

// The socket's file name inside the runtime folder: "rykviewer:" + the caller name with every
// character outside A-Z a-z 0-9 . _ - percent-encoded (UTF-8), hashed when the path would be
// too long for a socket.
QString SocketName(const QString& CallerName);
// The full socket path; empty when the runtime folder is missing or not private to the user.
QString SocketPath(const QString& CallerName);

// Sends one request to the viewer of that caller; false when none answers.
bool Send(const QString& CallerName, int32_t Code, int32_t Param, int TimeoutMs = 2000);

} // namespace RequestChannel

class TRequestServer : public QObject
{
public:
    using THandler = std::function<void(int32_t Code, int32_t Param)>;

    explicit TRequestServer(QObject* AOwner = nullptr);
    ~TRequestServer() override;

    // Listens for the caller's requests; a socket left behind that nobody answers is removed
    // first. False when the runtime folder is not usable or another viewer holds the name.
    bool Listen(const QString& CallerName);
    void Close();
    bool IsListening() const;
    QString FullServerName() const;

    // Called once per well-formed request.
    THandler OnRequest;

private:
    void NewConnection();
    void Finish(QLocalSocket* Socket);

    QLocalServer* FServer = nullptr;
};
