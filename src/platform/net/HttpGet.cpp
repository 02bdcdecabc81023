/*
 * Fetches a URL over HTTP through libcurl, with limits on size, time and stalling and with
 * cancelling from outside. An address is checked before the library is touched; then one state
 * object on the stack travels through the curl callbacks and collects both the body and the reason
 * for an early end. That reason, not curl's own code, decides first which error the caller gets.
 * Redirects are not followed by curl but handed back, and the outer loop follows them only within
 * the same origin. A process-wide counter links running transfers to the global cancel.
 */
#include "platform/net/HttpGet.h"

#include "platform/LibraryEntry.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QUrl>

// Types and constants only: the library is opened on the first transfer.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <mutex>

namespace net {

namespace {

// The client library's entry points, looked up once; a process that never transfers does not
// load the library and its TLS chain.
struct TCurlApi
{
    CURLcode (*GlobalInit)(long) = nullptr;
    CURL* (*EasyInit)() = nullptr;
    CURLcode (*EasySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*EasyPerform)(CURL*) = nullptr;
    CURLcode (*EasyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*EasyCleanup)(CURL*) = nullptr;
    const char* (*EasyStrerror)(CURLcode) = nullptr;
    CURLM* (*MultiInit)() = nullptr;
    CURLMcode (*MultiAddHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*MultiRemoveHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*MultiPerform)(CURLM*, int*) = nullptr;
    CURLMcode (*MultiPoll)(CURLM*, curl_waitfd[], unsigned int, int, int*) = nullptr;
    CURLMsg* (*MultiInfoRead)(CURLM*, int*) = nullptr;
    CURLMcode (*MultiCleanup)(CURLM*) = nullptr;
    bool Loaded = false;
};

const TCurlApi& CurlApi()
{
    // The static is set up once even when several threads arrive together, so the global init runs
    // once too. A failed load is also kept: later calls get Loaded == false without a new attempt.
    static const TCurlApi api = [] {
        TCurlApi a;
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            return a;
        // The chain stops at the first missing entry, so Loaded is true only when every pointer is
        // set. Check it before using one.
        a.Loaded = ResolveEntry(lib, "curl_global_init", a.GlobalInit) && ResolveEntry(lib, "curl_easy_init", a.EasyInit) &&
                   ResolveEntry(lib, "curl_easy_setopt", a.EasySetopt) &&
                   ResolveEntry(lib, "curl_easy_perform", a.EasyPerform) &&
                   ResolveEntry(lib, "curl_easy_getinfo", a.EasyGetinfo) &&
                   ResolveEntry(lib, "curl_easy_cleanup", a.EasyCleanup) &&
                   ResolveEntry(lib, "curl_easy_strerror", a.EasyStrerror) &&
                   ResolveEntry(lib, "curl_multi_init", a.MultiInit) &&
                   ResolveEntry(lib, "curl_multi_add_handle", a.MultiAddHandle) &&
                   ResolveEntry(lib, "curl_multi_remove_handle", a.MultiRemoveHandle) &&
                   ResolveEntry(lib, "curl_multi_perform", a.MultiPerform) &&
                   ResolveEntry(lib, "curl_multi_poll", a.MultiPoll) &&
                   ResolveEntry(lib, "curl_multi_info_read", a.MultiInfoRead) &&
                   ResolveEntry(lib, "curl_multi_cleanup", a.MultiCleanup);
        if (a.Loaded)
            a.GlobalInit(CURL_GLOBAL_DEFAULT);
        return a;
    }();
    return api;
}

bool IsLoopbackHost(const QString& Host)
{
    if (Host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // an IPv6 address may carry a zone after '%'
    const QByteArray text = Host.section(u'%', 0, 0).toLatin1();
    in_addr v4{};
    if (inet_pton(AF_INET, text.constData(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.constData(), &v6) != 1)
        return false;
    return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
}

// Raised by CancelAllRequests; a call started under an older value ends.
std::atomic<uint64_t>& CancelEpoch()
{
    static std::atomic<uint64_t> epoch{0};
    return epoch;
}

// The state of one transfer. The callbacks get a plain pointer to it, and it points into the
// request, so both must outlive the transfer. The flags keep the reason for a stop, which curl
// would report only as a write error or an abort.
struct TTransfer
{
    QByteArray Body;
    // Counts the bytes for the sink and for Body alike, so the cap holds for either.
    int64_t Received = 0;
    int64_t MaxBytes = 0;
    bool TooLarge = false;
    bool Aborted = false;
    bool Stalled = false;
    bool WriteFailed = false;
    int64_t StallMs = 0;
    // -1 differs from any real count, so the first check starts the stall clock afresh.
    int64_t LastBytes = -1;
    QElapsedTimer SinceBytes;
    uint64_t Epoch = 0;
    const std::atomic<bool>* Cancel = nullptr;
    const std::function<bool(int64_t, int64_t)>* OnProgress = nullptr;
    const std::function<bool(const char*, int64_t)>* Sink = nullptr;
    const TCurlApi* Api = nullptr;
    CURL* Curl = nullptr;
};

// Called by curl for each piece of the body. Returning fewer bytes than were offered makes curl
// end the transfer.
size_t WriteBody(char* Data, size_t Size, size_t Count, void* User)
{
    auto* t = static_cast<TTransfer*>(User);
    const size_t n = Size * Count;
    // Reaching the cap is allowed, passing it is not: with a cap of 1000 and 900 received, 100
    // more pass and 101 end the transfer. The piece that goes over is not stored.
    if (t->Received + int64_t(n) > t->MaxBytes) {
        t->TooLarge = true;
        return 0; // ends the transfer
    }
    t->Received += int64_t(n);
    // Without a sink the status is not asked for and stays 0, so the body of a 200 is collected in
    // Body as well.
    long status = 0;
    if (t->Sink && *t->Sink)
        t->Api->EasyGetinfo(t->Curl, CURLINFO_RESPONSE_CODE, &status);
    // Only the body of a 200 goes to the sink; any other stays for the caller to drop.
    if (status == 200) {
        if (!(*t->Sink)(Data, int64_t(n))) {
            t->WriteFailed = true;
            return 0;
        }
        return n;
    }
    t->Body.append(Data, qsizetype(n));
    return n;
}

// Serves both as curl's progress callback and as the check that Perform makes itself; nonzero ends
// the transfer. It can run often, so OnProgress may be told the same numbers repeatedly.
int TransferProgress(void* User, curl_off_t Total, curl_off_t Now, curl_off_t, curl_off_t)
{
    auto* t = static_cast<TTransfer*>(User);
    // Unequal rather than smaller is enough, as the counter only goes up: a transfer started at 3
    // ends once it reads 4, while one started at 4 runs on.
    if ((t->Cancel && t->Cancel->load()) || CancelEpoch().load() != t->Epoch) {
        t->Aborted = true;
        return 1;
    }
    // A body announced larger than the cap ends at once.
    if (Total > 0 && Total > t->MaxBytes) {
        t->TooLarge = true;
        return 1;
    }
    // A transfer that moves no byte for the stall time ends.
    if (int64_t(Now) != t->LastBytes) {
        t->LastBytes = int64_t(Now);
        t->SinceBytes.restart();
    } else if (t->SinceBytes.elapsed() > t->StallMs) {
        t->Stalled = true;
        return 1;
    }
    if (t->OnProgress && *t->OnProgress && !(*t->OnProgress)(int64_t(Total), int64_t(Now))) {
        t->Aborted = true;
        return 1;
    }
    return 0;
}

// The transfer, with a look at its cancel, stall and progress at least every 50 ms whatever the
// server does.
CURLcode Perform(const TCurlApi& Api, CURL* Curl, TTransfer& Transfer)
{
    CURLM* multi = Api.MultiInit();
    // Without a multi handle the plain call does the work. The limits still hold, since curl then
    // calls TransferProgress through the options set in HttpGet.
    if (!multi)
        return Api.EasyPerform(Curl);
    CURLcode code = CURLE_OK;
    if (Api.MultiAddHandle(multi, Curl) != CURLM_OK) {
        Api.MultiCleanup(multi);
        return Api.EasyPerform(Curl);
    }
    for (;;) {
        int running = 0;
        if (Api.MultiPerform(multi, &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            int left = 0;
            code = CURLE_OK;
            // The result of the transfer comes only through this queue; MultiPerform itself
            // reports just the state of the multi handle.
            while (CURLMsg* msg = Api.MultiInfoRead(multi, &left))
                if (msg->msg == CURLMSG_DONE && msg->easy_handle == Curl)
                    code = msg->data.result;
            break;
        }
        curl_off_t total = 0, now = 0;
        Api.EasyGetinfo(Curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        Api.EasyGetinfo(Curl, CURLINFO_SIZE_DOWNLOAD_T, &now);
        // curl gives -1 for an unknown length. It becomes 0, which the size check skips and
        // OnProgress receives as the total.
        if (TransferProgress(&Transfer, std::max<curl_off_t>(0, total), now, 0, 0) != 0) {
            code = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        // Returns early when the connection has something to do, otherwise after 50 ms, so a
        // silent server can't hold up the checks.
        Api.MultiPoll(multi, nullptr, 0, 50, nullptr);
    }
    // The easy handle has to leave the multi handle before that is cleaned up. It stays alive, as
    // HttpGet still reads the status and the redirect from it.
    Api.MultiRemoveHandle(multi, Curl);
    Api.MultiCleanup(multi);
    return code;
}

bool SameOrigin(const QUrl& A, const QUrl& B)
{
    return A.scheme().compare(B.scheme(), Qt::CaseInsensitive) == 0 &&
           A.host().compare(B.host(), Qt::CaseInsensitive) == 0 && A.port(-1) == B.port(-1);
}

} // namespace

void CancelAllRequests()
{
    // Doesn't wait: running transfers notice the new value at their next progress check.
    ++CancelEpoch();
}

// Allows https to any host, but plain http only to this machine. User data in the address is
// refused for both.
bool IsAllowedUrl(const QString& Url)
{
    const QUrl url(Url, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && IsLoopbackHost(url.host());
}

TGetResult HttpGet(const TGetRequest& Request)
{
    TGetResult result;
    if (!IsAllowedUrl(Request.Url)) {
        result.Error = geRefused;
        result.ErrorText = QStringLiteral("Adresse nicht zulässig: ") + Request.Url;
        return result;
    }
    const TCurlApi& api = CurlApi();
    CURL* curl = api.Loaded ? api.EasyInit() : nullptr;
    if (!curl) {
        result.Error = geOther;
        result.ErrorText = QStringLiteral("HTTP-Client nicht verfügbar");
        return result;
    }
    TTransfer transfer;
    // Taken before the transfer starts, so a cancel from here on is noticed.
    transfer.Epoch = CancelEpoch().load();
    transfer.Cancel = Request.Cancel;
    transfer.Sink = &Request.Sink;
    transfer.Api = &api;
    transfer.Curl = curl;
    // A negative cap becomes 0, and then any body with at least one byte is too large.
    transfer.MaxBytes = std::max<int64_t>(0, Request.MaxBytes);
    transfer.OnProgress = &Request.OnProgress;
    transfer.StallMs = std::max(1, Request.StallTimeoutMs);
    transfer.SinceBytes.start();
    // curl writes into this buffer during the transfer, so it has to live until the handle is
    // cleaned up.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray url = Request.Url.toUtf8();
    api.EasySetopt(curl, CURLOPT_URL, url.constData());
    api.EasySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect comes back as a plain 3xx answer, so its target can be checked before anything
    // connects to it.
    api.EasySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    api.EasySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    api.EasySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    api.EasySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // No proxy from the environment: the address checked above is the one connected to.
    api.EasySetopt(curl, CURLOPT_PROXY, "");
    // The option function is variadic and converts nothing: numbers have to be passed as long, or
    // as curl_off_t for the _LARGE options, or curl reads a wrong value.
    api.EasySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(std::max(1, Request.ConnectTimeoutMs)));
    // Less than one byte a second over the stall time ends the transfer.
    api.EasySetopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // curl takes whole seconds, so the time is rounded up: 1500 ms gives (1500 + 999) / 1000 = 2.
    // The finer limit in TransferProgress still uses 1500.
    api.EasySetopt(curl, CURLOPT_LOW_SPEED_TIME, long(std::max(1, (Request.StallTimeoutMs + 999) / 1000)));
    if (Request.DeadlineMs > 0)
        api.EasySetopt(curl, CURLOPT_TIMEOUT_MS, long(Request.DeadlineMs));
    api.EasySetopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    api.EasySetopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress is off by default in curl; without this line TransferProgress would not be called
    // by it.
    api.EasySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    api.EasySetopt(curl, CURLOPT_XFERINFOFUNCTION, TransferProgress);
    api.EasySetopt(curl, CURLOPT_XFERINFODATA, &transfer);
    api.EasySetopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    // Asks for an uncompressed body, so the announced length and the counted bytes are those of
    // the content itself.
    api.EasySetopt(curl, CURLOPT_ACCEPT_ENCODING, "identity");
    // curl reads 0 as no limit, so a cap of 0 is left to WriteBody.
    if (Request.MaxBytes > 0)
        api.EasySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(Request.MaxBytes));

    const CURLcode code = Perform(api, curl, transfer);
    long status = 0;
    api.EasyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    char* location = nullptr;
    api.EasyGetinfo(curl, CURLINFO_REDIRECT_URL, &location);
    // The string belongs to the handle and is gone after the cleanup, so it is copied first.
    if (location)
        result.Location = QString::fromUtf8(location);
    api.EasyCleanup(curl);

    // The flags come before the general code: a stop by a callback also leaves code unequal to
    // CURLE_OK and would otherwise end up as a transfer error.
    if (transfer.TooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.Error = geTooLarge;
        result.ErrorText = QStringLiteral("Antwort zu groß");
    } else if (transfer.WriteFailed) {
        result.Error = geWrite;
        result.ErrorText = QStringLiteral("Die Datei kann nicht geschrieben werden");
    } else if (transfer.Aborted) {
        result.Error = geAborted;
        result.ErrorText = QStringLiteral("Abgebrochen");
    } else if (transfer.Stalled || code == CURLE_OPERATION_TIMEDOUT) {
        result.Error = geTimeout;
        result.ErrorText = QStringLiteral("Zeitüberschreitung");
    } else if (code != CURLE_OK) {
        result.Error = code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST ||
                               code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CONNECT_ERROR
                           ? geConnect
                           : geOther;
        // A plain German cause; the library's own words follow in brackets.
        result.ErrorText = (result.Error == geConnect ? QStringLiteral("Keine Verbindung zum Server")
                                                      : QStringLiteral("Übertragungsfehler")) +
                           QStringLiteral(" (") + QString::fromUtf8(errorBuffer[0] ? errorBuffer : api.EasyStrerror(code)) +
                           u')';
    }
    // A failed transfer returns no body and no status, but Location may be set.
    if (result.Error != geNone) {
        result.Body.clear();
        return result;
    }
    // Any complete answer gets here, a 404 or a redirect too; the caller has to look at Status.
    result.Status = int32_t(status);
    result.Body = std::move(transfer.Body);
    return result;
}

// Repeats HttpGet until it gets a 200, a final error or the end of its attempts or time. Redirects
// and retries draw on the same number of attempts, so a 200 behind one redirect needs at least 2.
TGetResult HttpGetFollow(const TGetRequest& Request, int32_t Attempts, bool RetryFailures)
{
    QElapsedTimer clock;
    clock.start();
    // One limit for all attempts together, 60 seconds when the request sets none.
    const int64_t deadline = Request.DeadlineMs > 0 ? Request.DeadlineMs : 60000;
    TGetRequest request = Request;
    TGetResult result;
    result.Error = geOther;
    for (int32_t attempt = 0; attempt < std::max(1, Attempts); ++attempt) {
        const int64_t left = deadline - clock.elapsed();
        if (left <= 0) {
            result = TGetResult();
            result.Error = geTimeout;
            result.ErrorText = QStringLiteral("Zeitüberschreitung");
            return result;
        }
        // Each attempt gets what is left: of 10000 ms with 3000 used, 7000.
        request.DeadlineMs = left;
        // An earlier attempt may have passed part of a body to the sink, so the caller can start
        // over before new bytes arrive. This also happens after a redirect.
        if (attempt > 0 && request.OnRestart && !request.OnRestart()) {
            result = TGetResult();
            result.Error = geWrite;
            result.ErrorText = QStringLiteral("Die Datei kann nicht geschrieben werden");
            return result;
        }
        result = HttpGet(request);
        // Another try wouldn't change these outcomes, so they end the loop even with RetryFailures
        // set.
        if (result.Error == geRefused || result.Error == geTooLarge || result.Error == geAborted ||
            result.Error == geWrite)
            return result;
        if (result.Answered() && result.Status == 200)
            return result;
        if (result.Answered() && result.Status >= 300 && result.Status <= 399) {
            const QUrl from(request.Url);
            const QUrl to = from.resolved(QUrl(result.Location));
            if (result.Location.isEmpty() || !SameOrigin(from, to)) {
                result.Error = geRefused;
                result.ErrorText = QStringLiteral("Umleitung nicht zulässig: ") + result.Location;
                result.Body.clear();
                return result;
            }
            // Later attempts stay on the new address; a failure there doesn't go back to the first
            // one.
            request.Url = to.toString(QUrl::FullyEncoded);
            continue;
        }
        // Reached by connection errors, timeouts and answers such as 404 or 500. With
        // RetryFailures the next attempt follows without a pause.
        if (!RetryFailures)
            return result;
    }
    // The attempts are used up: the last result goes back as it is, which can be a 3xx answer with
    // its Location.
    return result;
}

} // namespace net
