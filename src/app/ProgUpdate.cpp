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

QString UpdateBase()
{
    return OnlineAddress(QStringLiteral("Update"));
}

// One request; on a worker while the main thread waits.
net::TGetResult FetchUpdateFile(const net::TGetRequest& Request, int32_t Attempts)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return net::HttpGetFollow(Request, Attempts, true);
    std::atomic<bool> done{false};
    net::TGetResult result;
    std::thread worker([&] {
        result = net::HttpGetFollow(Request, Attempts, true);
        done = true;
    });
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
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
    case net::geWrite:
        return QStringLiteral("Die Datei kann nicht geschrieben werden");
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
        request.Cancel = FCancel;
        // Off the main thread the request runs at once; on it, it runs on a worker while the
        // main thread waits.
        const net::TGetResult result = FetchUpdateFile(request, std::max(1, FLimits.Attempts));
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

// A 5xx answer or no connection is tried again; any other outcome is final.
bool WorthRetrying(const net::TGetResult& Result)
{
    if (Result.Answered())
        return Result.Status >= 500 && Result.Status <= 599;
    return Result.Error == net::geConnect || Result.Error == net::geOther;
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

TInstallerLimits& InstallerLimits()
{
    static TInstallerLimits limits;
    return limits;
}

TInstallerJob InstallerJob(const QString& VersionText)
{
    TInstallerJob job;
    job.Base = UpdateBase();
    job.VersionText = VersionText;
    job.Folder = ProgOptionen().FUpdDownloadPath;
    if (!job.Folder.endsWith(u'/'))
        job.Folder += u'/';
    job.PublicKey = InstallerPublicKey();
    job.Limits = InstallerLimits();
    return job;
}

bool FetchInstaller(const TInstallerJob& Job, QString& FileName, QString& Error, const std::atomic<bool>* Cancel,
                    const std::function<void(int64_t, int64_t)>& OnProgress)
{
    Error.clear();
    FileName.clear();
    if (Job.Base.isEmpty() || !IsValidVersionText(Job.VersionText))
        return false;
    const QString name = InstallerFileName(Job.VersionText);
    if (!QDir().mkpath(Job.Folder)) {
        Error = QStringLiteral("Das Verzeichnis \"%1\" kann nicht angelegt werden").arg(Job.Folder);
        return false;
    }
    const QString target = Job.Folder + name;
    const QString sigName = target + QStringLiteral(".sig");
    const QString partName = target + QStringLiteral(".part");
    const QString partSig = partName + QStringLiteral(".sig");
    QFile part(partName);
    // Written without any execute permission.
    if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !part.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        Error = QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden").arg(partName);
        return false;
    }
    const auto fail = [&](const QString& Cause) {
        part.close();
        QFile::remove(partName);
        QFile::remove(partSig);
        Error = Cause;
        return false;
    };
    QElapsedTimer clock;
    clock.start();
    const auto request = [&](const QString& Url, int64_t Cap) {
        net::TGetRequest r;
        r.Url = Url;
        r.MaxBytes = Cap;
        r.Cancel = Cancel;
        r.StallTimeoutMs = std::max(1, Job.Limits.StallTimeoutMs);
        return r;
    };
    const auto run = [&](net::TGetRequest& Request, const std::function<bool()>& Restart) {
        net::TGetResult result;
        for (int32_t attempt = 0; attempt < std::max(1, Job.Limits.Attempts); ++attempt) {
            const int64_t left = Job.Limits.DeadlineMs - clock.elapsed();
            if (left <= 0) {
                result = net::TGetResult();
                result.Error = net::geTimeout;
                break;
            }
            if (attempt > 0 && Restart && !Restart()) {
                result = net::TGetResult();
                result.Error = net::geWrite;
                break;
            }
            Request.DeadlineMs = left;
            Request.ConnectTimeoutMs = int32_t(std::min<int64_t>(Request.ConnectTimeoutMs, left));
            result = net::HttpGetFollow(Request, 10, false);
            if ((result.Answered() && result.Status == 200) || !WorthRetrying(result))
                break;
        }
        return result;
    };
    const auto restart = [&part] { return part.resize(0) && part.seek(0); };
    net::TGetRequest installer = request(Job.Base + name, Job.Limits.MaxBytes);
    installer.Sink = [&part](const char* Data, int64_t Size) { return part.write(Data, Size) == Size; };
    installer.OnRestart = restart;
    if (OnProgress)
        installer.OnProgress = [&OnProgress](int64_t Total, int64_t Now) {
            OnProgress(Total, Now);
            return true;
        };
    const net::TGetResult got = run(installer, restart);
    if (!got.Answered() || got.Status != 200)
        return fail(FailureText(got));
    if (!part.flush())
        return fail(QStringLiteral("Die Datei kann nicht geschrieben werden"));
    part.close();
    net::TGetRequest sigRequest = request(Job.Base + name + QStringLiteral(".sig"), 4096);
    const net::TGetResult signature = run(sigRequest, {});
    if (!signature.Answered() || signature.Status != 200)
        return fail(QStringLiteral("Signatur: ") + FailureText(signature));
    QFile sig(partSig);
    if (!sig.open(QIODevice::WriteOnly | QIODevice::Truncate) || sig.write(signature.Body) != signature.Body.size() ||
        !sig.flush())
        return fail(QStringLiteral("Die Datei kann nicht geschrieben werden"));
    sig.close();
    const QString check = crypto::VerifyDetachedSignature(partName, Job.PublicKey);
    if (!check.isEmpty())
        return fail(check);
    // Whole and checked: it replaces an earlier download of the same version.
    QFile::remove(target);
    QFile::remove(sigName);
    if (!QFile::rename(partName, target) || !QFile::rename(partSig, sigName)) {
        QFile::remove(target);
        QFile::remove(sigName);
        return fail(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden").arg(target));
    }
    FileName = target;
    return true;
}

bool DownloadInstaller(const QString& VersionText, QString& FileName, QString& Error)
{
    return FetchInstaller(InstallerJob(VersionText), FileName, Error);
}
