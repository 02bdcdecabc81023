// A small HTTP server on 127.0.0.1 (port from the system) for the network tests. It serves a table
// of path → status, headers and body, logs the requests, answers a bounded number of them and
// stops by itself after its lifetime or when destroyed.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

// One worker thread accepts and answers clients one after another, so a stalled or endless answer
// holds up the next client. The test's thread shares the rows and the log with it under FLock, and
// ends it through FStop.
class TLoopbackHttpServer
{
public:
    // If several special modes are set, Serve takes the first in the order StallAfter, Endless,
    // TrickleMs.
    struct TRow
    {
        int Status = 200;
        QByteArray Headers; // extra header lines, each ending with "\r\n"
        QByteArray Body;
        // Sends the head and this many body bytes, then stalls until the client gives up.
        int StallAfter = -1;
        // Sends the body one byte every this many milliseconds (0: all at once).
        int TrickleMs = 0;
        // Sends no length and the body again and again until the client gives up.
        bool Endless = false;
    };

    explicit TLoopbackHttpServer(int MaxRequests = 64, int LifetimeMs = 20000)
        : FMaxRequests(MaxRequests), FLifetimeMs(LifetimeMs)
    {
        FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname reports after the bind.
        addr.sin_port = 0;
        const int on = 1;
        ::setsockopt(FSocket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // If either call fails, FPort stays 0, which a test can check through Port().
        if (::bind(FSocket, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(FSocket, 8) == 0) {
            socklen_t len = sizeof addr;
            ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&addr), &len);
            FPort = ntohs(addr.sin_port);
        }
        // Started last, when socket and port are set. The socket already listens by then, so a
        // client may connect right after construction and waits in the queue.
        FThread = std::thread([this] { Run(); });
    }
    ~TLoopbackHttpServer()
    {
        // The order matters: raise the flag, wait for the worker, and only then close the socket
        // it polls. The wait can last as long as the worker's current step, such as up to about 3
        // s for an unfinished request head.
        FStop = true;
        if (FThread.joinable())
            FThread.join();
        ::close(FSocket);
    }
    TLoopbackHttpServer(const TLoopbackHttpServer&) = delete;
    TLoopbackHttpServer& operator=(const TLoopbackHttpServer&) = delete;

    int Port() const { return FPort; }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(FPort); }
    QString Url(const QString& Path) const { return Base() + Path; }

    // May be called while the server runs. Serve works on its own copy of the row, so a change
    // affects later requests only.
    void Set(const QByteArray& Path, TRow Row)
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FRows[Path] = std::move(Row);
    }
    void Set(const QByteArray& Path, int Status, const QByteArray& Body, const QByteArray& Headers = {})
    {
        TRow row;
        row.Status = Status;
        row.Body = Body;
        row.Headers = Headers;
        Set(Path, std::move(row));
    }
    // The request targets (path and query) in the order they came.
    QList<QByteArray> Log() const
    {
        const std::lock_guard<std::mutex> lock(FLock);
        return FLog;
    }
    // Ignores the query: "/a?x=1" and "/a?x=2" both count for "/a". The loop runs over a copy of
    // the log, so the lock is not held meanwhile.
    int Count(const QByteArray& Path) const
    {
        int n = 0;
        for (const QByteArray& target : Log())
            n += target.split('?').first() == Path;
        return n;
    }

private:
    void Run()
    {
        const auto start = std::chrono::steady_clock::now();
        int served = 0;
        // The lifetime is checked between clients and does not cut off an answer in progress.
        // After the loop the socket stays open until destruction, so late clients may connect but
        // get no answer.
        while (!FStop && served < FMaxRequests) {
            if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(FLifetimeMs))
                break;
            pollfd p{FSocket, POLLIN, 0};
            // The short time-out brings the loop back to check the flag and lifetime even when
            // nobody connects.
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int client = ::accept(FSocket, nullptr, nullptr);
            if (client < 0)
                continue;
            // Counts accepted connections, including those that close before sending a full
            // request.
            ++served;
            Serve(client);
            ::close(client);
        }
    }
    void Serve(int Client)
    {
        QByteArray head;
        char buffer[2048];
        // Bounds the wait for the head, so a silent client cannot hold the worker for good.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!head.contains("\r\n\r\n") && head.size() < 16384 && std::chrono::steady_clock::now() < until) {
            pollfd p{Client, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const ssize_t n = ::recv(Client, buffer, sizeof buffer, 0);
            // A client that leaves this early gets no log entry.
            if (n <= 0)
                return;
            head.append(buffer, n);
        }
        // "GET /a?x=1 HTTP/1.1" splits into three parts, of which the second, "/a?x=1", is the
        // target.
        const QList<QByteArray> first = head.left(head.indexOf("\r\n")).split(' ');
        const QByteArray target = first.size() >= 2 ? first[1] : QByteArray();
        TRow row;
        bool found = false;
        {
            // Held just for the log entry and the copy of the row. Holding it while sending would
            // block Log() and Set() during a stall.
            const std::lock_guard<std::mutex> lock(FLock);
            // Logged before the lookup and the answer, so unknown paths appear too, and a client
            // that has its answer finds its request in the log.
            FLog.append(target);
            const auto it = FRows.find(target.split('?').first());
            if (it != FRows.end()) {
                row = it->second;
                found = true;
            }
        }
        if (!found) {
            row.Status = 404;
            row.Body = "not found";
        }
        // The length is that of the whole body even for a stall: with 100 bytes and StallAfter 10,
        // the client is promised 100, gets 10 and waits for the other 90.
        QByteArray answer = "HTTP/1.1 " + QByteArray::number(row.Status) + " X\r\nConnection: close\r\n" +
                            "Content-Length: " + QByteArray::number(row.Body.size()) + "\r\n" + row.Headers + "\r\n";
        if (row.StallAfter >= 0) {
            answer += row.Body.left(row.StallAfter);
            SendAll(Client, answer);
            while (!FStop) {
                pollfd p{Client, POLLIN, 0};
                // The client closing its end ends the stall.
                if (::poll(&p, 1, 50) > 0 && ::recv(Client, buffer, sizeof buffer, 0) <= 0)
                    break;
            }
            return;
        }
        if (row.Endless) {
            SendAll(Client, "HTTP/1.1 " + QByteArray::number(row.Status) + " X\r\nConnection: close\r\n" + row.Headers +
                                "\r\n");
            // An empty body is replaced by 64 KiB of filler, since sending nothing would never
            // make progress.
            const QByteArray chunk = row.Body.isEmpty() ? QByteArray(64 * 1024, 'x') : row.Body;
            while (!FStop) {
                pollfd p{Client, POLLOUT, 0};
                if (::poll(&p, 1, 50) <= 0)
                    continue;
                // MSG_NOSIGNAL turns a write to a closed connection into an error result;
                // otherwise SIGPIPE could end the test process.
                if ((p.revents & (POLLERR | POLLHUP)) || ::send(Client, chunk.constData(), size_t(chunk.size()), MSG_NOSIGNAL) <= 0)
                    return;
            }
            return;
        }
        if (row.TrickleMs > 0) {
            SendAll(Client, answer);
            for (qsizetype i = 0; i < row.Body.size() && !FStop; ++i) {
                if (::send(Client, row.Body.constData() + i, 1, MSG_NOSIGNAL) != 1)
                    return;
                // The client closing its end ends the trickle.
                pollfd p{Client, POLLIN, 0};
                // The poll is also the delay between bytes: 5 bytes at 100 ms take about 500 ms,
                // as the wait follows the last byte too.
                if (::poll(&p, 1, row.TrickleMs) > 0 && ::recv(Client, buffer, sizeof buffer, 0) <= 0)
                    return;
            }
            return;
        }
        answer += row.Body;
        SendAll(Client, answer);
    }
    // send may accept only part of the data, so the loop goes on from where it stopped. An error
    // ends it without a report, as the client may simply have gone.
    static void SendAll(int Client, const QByteArray& Data)
    {
        qsizetype sent = 0;
        while (sent < Data.size()) {
            const ssize_t n = ::send(Client, Data.constData() + sent, size_t(Data.size() - sent), MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += n;
        }
    }

    int FSocket = -1;
    int FPort = 0;
    int FMaxRequests;
    int FLifetimeMs;
    std::atomic<bool> FStop{false};
    // Mutable, so that the const method Log() can lock it.
    mutable std::mutex FLock;
    std::map<QByteArray, TRow> FRows;
    QList<QByteArray> FLog;
    std::thread FThread;
};
