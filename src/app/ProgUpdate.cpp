#include "app/ProgUpdate.h"

#include "app/ProgOptionen.h"
#include "foundation/HTTPClient.h"
#include "foundation/MyDate.h"
#include "platform/crypto/Signature.h"
#include "platform/net/HttpGet.h"
#include "platform/win/AnsiCodePage.h"
#include "printing/Herstellermodus.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <thread>

namespace {

constexpr int32_t kInstallerAttempts = 10;
constexpr int64_t kInstallerCap = 512LL * 1024 * 1024;

QString UpdateBase()
{
    return OnlineAddress(QStringLiteral("Update"));
}

// One request; on a worker while the main thread waits.
net::TGetResult FetchUpdateFile(const net::TGetRequest& Request, int32_t Attempts,
                                const std::function<void(int32_t)>& OnProgress)
{
    net::TGetRequest request = Request;
    std::atomic<int32_t> percent{-1};
    request.OnProgress = [&percent, own = Request.OnProgress](int64_t Total, int64_t Now) {
        if (Total > 0)
            percent = int32_t(std::nearbyint(double(Now) / double(Total) * 100.0));
        return !own || own(Total, Now);
    };
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return net::HttpGetFollow(request, Attempts, true);
    std::atomic<bool> done{false};
    net::TGetResult result;
    std::thread worker([&] {
        result = net::HttpGetFollow(request, Attempts, true);
        done = true;
    });
    int32_t shown = -1;
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        if (OnProgress && percent != shown)
            OnProgress(shown = percent);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    worker.join();
    return result;
}

// The cause of a failed request in one German phrase.
QString FailureText(const net::TGetResult& Result)
{
    switch (Result.Error) {
    case net::geNone:
        return QStringLiteral("Der Server meldet den Fehler %1").arg(Result.Status);
    case net::geTimeout:
        return QStringLiteral("Zeitüberschreitung");
    case net::geTooLarge:
        return QStringLiteral("Antwort zu groß");
    case net::geAborted:
        return QStringLiteral("Abgebrochen");
    case net::geConnect:
        return QStringLiteral("Keine Verbindung zum Server");
    case net::geRefused:
        return QStringLiteral("Adresse nicht zulässig");
    default:
        return QStringLiteral("Übertragungsfehler");
    }
}

// The requests of one search: they share its deadline and its cancel.
class TSearchRequests
{
public:
    TSearchRequests(const TUpdateLimits& Limits, const std::atomic<bool>* Cancel) : FLimits(Limits), FCancel(Cancel)
    {
        FClock.start();
    }
    bool Cancelled() const { return FCancel && FCancel->load(); }
    // The body of an answer of 200, or nothing with Cause set.
    std::optional<QByteArray> Get(const QString& Url, int64_t Cap, QString& Cause) const
    {
        if (Cancelled()) {
            Cause = QStringLiteral("Abgebrochen");
            return std::nullopt;
        }
        const int64_t left = FLimits.DeadlineMs - FClock.elapsed();
        if (left <= 0) {
            Cause = QStringLiteral("Zeitüberschreitung");
            return std::nullopt;
        }
        net::TGetRequest request;
        request.Url = Url;
        request.MaxBytes = Cap;
        request.DeadlineMs = left;
        request.ConnectTimeoutMs = int32_t(std::min<int64_t>(request.ConnectTimeoutMs, left));
        request.StallTimeoutMs = int32_t(std::min<int64_t>(request.StallTimeoutMs, left));
        const std::atomic<bool>* cancel = FCancel;
        if (cancel)
            request.OnProgress = [cancel](int64_t, int64_t) { return !cancel->load(); };
        // Off the main thread the request runs at once; on it, it runs on a worker while the
        // main thread waits.
        const net::TGetResult result = FetchUpdateFile(request, std::max(1, FLimits.Attempts), {});
        if (result.Answered() && result.Status == 200)
            return result.Body;
        Cause = FailureText(result);
        return std::nullopt;
    }

private:
    TUpdateLimits FLimits;
    const std::atomic<bool>* FCancel;
    QElapsedTimer FClock;
};

QString NotesName(int32_t Major, int32_t Minor)
{
    return QStringLiteral("Qor-Updates_%1.%2.txt").arg(Major).arg(Minor, 2, 10, QLatin1Char('0'));
}

// The notes of the versions in order; a missing one is left out, a time-out or a cancel ends the
// collection. Error gets the first cause.
QString CollectNotes(const QString& Base, const std::vector<std::pair<int32_t, int32_t>>& Versions,
                     const TSearchRequests& Requests, int64_t Cap, QString& Error)
{
    QString notes;
    for (const auto& [major, minor] : Versions) {
        QString cause;
        const std::optional<QByteArray> body = Requests.Get(Base + NotesName(major, minor), Cap, cause);
        if (body) {
            notes += QString::fromLatin1(*body);
            continue;
        }
        if (Error.isEmpty())
            Error = cause;
        if (Requests.Cancelled() || cause == QLatin1String("Zeitüberschreitung"))
            break;
    }
    return notes;
}

// Whether VersionText ("major.minor") names a version above Major.Minor.
bool NamesNewer(const QString& VersionText, int32_t Major, int32_t Minor)
{
    const qsizetype dot = VersionText.indexOf(u'.');
    if (dot <= 0)
        return false;
    bool okMajor = false, okMinor = false;
    const int32_t major = VersionText.left(dot).toInt(&okMajor);
    const int32_t minor = VersionText.mid(dot + 1).toInt(&okMinor);
    return okMajor && okMinor && (major > Major || (major == Major && minor > Minor));
}

QString VersionFromBody(const QByteArray& Body)
{
    QString text = QString::fromLatin1(Body);
    // The line break, whatever it is, and nothing else.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

bool WriteWhole(const QString& Name, const QByteArray& Data)
{
    QFile file(Name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Written without any execute permission.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(Data) == Data.size() && file.flush();
}

} // namespace

QString InstallerFileName(const QString& VersionText)
{
    return QStringLiteral("PelKalvora_") + VersionText + QStringLiteral("_Setup_x64.exe");
}

bool IsValidVersionText(const QString& VersionText)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]\\.[0-9]{2}$"));
    return pattern.match(VersionText).hasMatch();
}

bool CheckUpdateDue()
{
    const TProgOptionen& opt = ProgOptionen();
    const QDate today = Today();
    switch (opt.FUpdIntervall) {
    case 0:
    case 1:
        return true;
    case 2:
        return !opt.FUpdLastSearch.isValid() || opt.FUpdLastSearch != today;
    case 3: {
        if (!opt.FUpdLastSearch.isValid())
            return true;
        int lastYear = 0, year = 0;
        const int lastWeek = opt.FUpdLastSearch.weekNumber(&lastYear), week = today.weekNumber(&year);
        return lastWeek != week || lastYear != year;
    }
    default:
        return false;
    }
}

TUpdateLimits& UpdateLimits()
{
    static TUpdateLimits limits;
    return limits;
}

QString UpdateAddress()
{
    return UpdateBase();
}

void NoteUpdateSearched()
{
    TProgOptionen& opt = ProgOptionen();
    opt.FUpdLastSearch = Today();
    opt.WriteOptUpdate();
}

std::vector<std::pair<int32_t, int32_t>> NoteVersions(int32_t NewMajor, int32_t NewMinor, int32_t Major,
                                                      int32_t Minor, int32_t Max)
{
    std::vector<std::pair<int32_t, int32_t>> versions;
    const auto add = [&](int32_t V, int32_t M) {
        if (int32_t(versions.size()) >= Max)
            return false;
        versions.emplace_back(V, M);
        return true;
    };
    if (NewMajor == Major) {
        for (int32_t m = NewMinor; m > Minor; --m)
            if (!add(NewMajor, m))
                return versions;
    } else {
        for (int32_t v = NewMajor; v > Major; --v)
            for (int32_t m = NewMinor; m >= 0; --m)
                if (!add(v, m))
                    return versions;
    }
    return versions;
}

TUpdateSearch SearchUpdate(const QString& Base, int32_t Major, int32_t Minor, bool WithNotes,
                           const TUpdateLimits& Limits, const std::atomic<bool>* Cancel)
{
    TUpdateSearch search;
    if (Base.isEmpty())
        return search;
    const TSearchRequests requests(Limits, Cancel);
    QString cause;
    const std::optional<QByteArray> body = requests.Get(Base + QStringLiteral("Qor.txt"), 4096, cause);
    search.Cancelled = requests.Cancelled();
    if (!body) {
        search.Error = cause;
        return search;
    }
    search.Answered = true;
    search.VersionText = VersionFromBody(*body);
    search.Newer = NamesNewer(search.VersionText, Major, Minor);
    if (!search.Newer || !WithNotes || !IsValidVersionText(search.VersionText))
        return search;
    const int32_t major = search.VersionText.left(1).toInt(), minor = search.VersionText.mid(2, 2).toInt();
    search.Notes = CollectNotes(Base, NoteVersions(major, minor, Major, Minor, Limits.MaxNotes), requests,
                                Limits.NoteCap, search.Error);
    search.Cancelled = requests.Cancelled();
    return search;
}

bool CheckNewVersion(int32_t Major, int32_t Minor, QString& VersionText, bool* Answered)
{
    if (Answered)
        *Answered = false;
    const TUpdateSearch search = SearchUpdate(UpdateBase(), Major, Minor, false, UpdateLimits());
    if (!search.Answered)
        return false;
    if (Answered)
        *Answered = true;
    VersionText = search.VersionText;
    NoteUpdateSearched();
    return search.Newer;
}

QString GetUpdateInfo(int32_t Major, int32_t Minor)
{
    const QString base = UpdateBase();
    if (base.isEmpty())
        return {};
    QString error;
    return CollectNotes(base, {{Major, Minor}}, TSearchRequests(UpdateLimits(), nullptr), UpdateLimits().NoteCap,
                        error);
}

QString CollectUpdateInfos(int32_t NewMajor, int32_t NewMinor, int32_t Major, int32_t Minor)
{
    const QString base = UpdateBase();
    if (base.isEmpty())
        return {};
    const TUpdateLimits& limits = UpdateLimits();
    QString error;
    return CollectNotes(base, NoteVersions(NewMajor, NewMinor, Major, Minor, limits.MaxNotes),
                        TSearchRequests(limits, nullptr), limits.NoteCap, error);
}

QString CollectUpdateInfos(const QString& Base, int32_t NewMajor, int32_t NewMinor, int32_t Major, int32_t Minor,
                           const TUpdateLimits& Limits, const std::atomic<bool>* Cancel, QString& Error)
{
    Error.clear();
    if (Base.isEmpty())
        return {};
    return CollectNotes(Base, NoteVersions(NewMajor, NewMinor, Major, Minor, Limits.MaxNotes),
                        TSearchRequests(Limits, Cancel), Limits.NoteCap, Error);
}

QByteArray InstallerPublicKey()
{
    const QString name = InstallationsDatei();
    if (name.isEmpty() || !QFile::exists(name))
        return {};
    const QSettings settings(name, QSettings::IniFormat);
    return crypto::ParsePublicKey(settings.value(QStringLiteral("Update/PublicKey")).toString());
}

bool DownloadInstaller(const QString& VersionText, QString& FileName, QString& Error,
                       const std::function<void(int32_t)>& OnProgress)
{
    Error.clear();
    FileName.clear();
    const QString base = UpdateBase();
    if (base.isEmpty() || !IsValidVersionText(VersionText))
        return false;
    const QString name = InstallerFileName(VersionText);
    QString folder = ProgOptionen().FUpdDownloadPath;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    if (!QDir().mkpath(folder)) {
        Error = QStringLiteral("Das Verzeichnis \"%1\" kann nicht angelegt werden.").arg(folder);
        return false;
    }
    net::TGetRequest request;
    request.Url = base + name;
    request.MaxBytes = kInstallerCap;
    request.DeadlineMs = 30 * 60 * 1000;
    const net::TGetResult installer = FetchUpdateFile(request, kInstallerAttempts, OnProgress);
    if (!installer.Answered() || installer.Status != 200)
        return false;
    request.Url = base + name + QStringLiteral(".sig");
    request.MaxBytes = 4096;
    request.DeadlineMs = 60 * 1000;
    const net::TGetResult signature = FetchUpdateFile(request, kInstallerAttempts, {});
    FileName = folder + name;
    const QString sigName = FileName + QStringLiteral(".sig");
    if (!WriteWhole(FileName, installer.Body) ||
        !WriteWhole(sigName, signature.Answered() && signature.Status == 200 ? signature.Body : QByteArray())) {
        QFile::remove(FileName);
        QFile::remove(sigName);
        Error = QStringLiteral("Die Datei kann nicht gespeichert werden.");
        return false;
    }
    Error = crypto::VerifyDetachedSignature(FileName, InstallerPublicKey());
    if (!Error.isEmpty()) {
        QFile::remove(FileName);
        QFile::remove(sigName);
        return false;
    }
    return true;
}
