// One GET over the network: https with certificate checks, plain http only to the loopback
// address; time-outs for the connection and for a stalled transfer, a cap on the body's size, no
// automatic redirects. Safe to call from any thread; each call uses its own handle.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <atomic>
#include <cstdint>
#include <functional>

namespace net {

struct TGetRequest
{
    QString Url;
    int32_t ConnectTimeoutMs = 15000;
    // A transfer that moves no byte for this long ends.
    int32_t StallTimeoutMs = 30000;
    // The whole call, redirects included, ends at this point (0 = no deadline of its own).
    int64_t DeadlineMs = 0;
    // More body bytes than this end the call as too large.
    int64_t MaxBytes = 64 * 1024 * 1024;
    // Total expected (0 while unknown) and bytes so far; returning false stops the transfer.
    std::function<bool(int64_t Total, int64_t Now)> OnProgress;
    // Set, the body goes here as it arrives instead of into TGetResult::Body; false ends the call
    // (geWrite). A new attempt of HttpGetFollow calls OnRestart first.
    std::function<bool(const char* Data, int64_t Size)> Sink;
    std::function<bool()> OnRestart;
    // Set to true, the call ends within about 50 ms (geAborted).
    const std::atomic<bool>* Cancel = nullptr;
};

enum TGetError : uint8_t {
    geNone = 0,
    geRefused = 1,  // the address is not allowed (scheme, or http off the loopback address)
    geConnect = 2,  // no connection, name not found, TLS failure
    geTimeout = 3,  // connect, stall or deadline
    geTooLarge = 4, // the body passed MaxBytes
    geAborted = 5,  // the progress callback stopped it
    geOther = 6,
    geWrite = 7, // the sink took no more bytes
};

struct TGetResult
{
    TGetError Error = geNone;
    int32_t Status = 0; // HTTP status; 0 when no answer came
    QByteArray Body;
    QString Location; // the Location header of a redirect, resolved against the request
    QString ErrorText;
    bool Answered() const { return Error == geNone && Status > 0; }
};

// Ends every call in flight within about 50 ms (geAborted); calls started later run as usual.
void CancelAllRequests();

// True for http to 127.0.0.0/8, [::1] or localhost, and for any https address.
bool IsAllowedUrl(const QString& Url);

// One request, no redirect followed.
TGetResult HttpGet(const TGetRequest& Request);

// Up to Attempts requests: a 3xx answer whose Location has the request's scheme and host is
// followed, any other redirect ends the call (geRefused); a status of 200 ends it. Any other
// outcome is tried again when RetryFailures is set, else returned. The attempts share one
// deadline (Request.DeadlineMs, or 60 s when it is 0).
TGetResult HttpGetFollow(const TGetRequest& Request, int32_t Attempts = 10, bool RetryFailures = false);

} // namespace net
