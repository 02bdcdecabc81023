#include "app/ProgUpdate.h"

#include "app/ProgOptionen.h"
#include "foundation/HTTPClient.h"
#include "foundation/MyDate.h"
#include "platform/crypto/Signature.h"
#include "platform/net/HttpGet.h"
#include "platform/win/AnsiCodePage.h"
#include "printing/Herstellermodus.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QThread>

#include <atomic>
#include <thread>

namespace {

constexpr int32_t kUpdateAttempts = 10;
constexpr int64_t kSmallFileCap = 1024 * 1024;
constexpr int64_t kInstallerCap = 512LL * 1024 * 1024;

QString UpdateBase()
{
    return OnlineAddress(QStringLiteral("Update"));
}

// One request with up to ten attempts; on a worker while the main thread waits.
net::TGetResult FetchUpdateFile(const QString& Url, int64_t Cap, const std::function<void(int32_t)>& OnProgress)
{
    net::TGetRequest request;
    request.Url = Url;
    request.MaxBytes = Cap;
    request.DeadlineMs = Cap > kSmallFileCap ? 30 * 60 * 1000 : 60 * 1000;
    std::atomic<int32_t> percent{-1};
    request.OnProgress = [&percent](int64_t Total, int64_t Now) {
        if (Total > 0)
            percent = int32_t(std::nearbyint(double(Now) / double(Total) * 100.0));
        return true;
    };
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return net::HttpGetFollow(request, kUpdateAttempts, true);
    std::atomic<bool> done{false};
    net::TGetResult result;
    std::thread worker([&] {
        result = net::HttpGetFollow(request, kUpdateAttempts, true);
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

bool CheckNewVersion(int32_t Major, int32_t Minor, QString& VersionText, bool* Answered)
{
    if (Answered)
        *Answered = false;
    const QString base = UpdateBase();
    if (base.isEmpty())
        return false;
    const net::TGetResult result = FetchUpdateFile(base + QStringLiteral("Qor.txt"), 4096, {});
    if (!result.Answered() || result.Status != 200)
        return false;
    if (Answered)
        *Answered = true;
    VersionText = QString::fromLatin1(result.Body);
    // The line break, whatever it is, and nothing else.
    while (!VersionText.isEmpty() && VersionText.back().isSpace())
        VersionText.chop(1);
    bool newer = false;
    const qsizetype dot = VersionText.indexOf(u'.');
    if (dot > 0) {
        bool okMajor = false, okMinor = false;
        const int32_t major = VersionText.left(dot).toInt(&okMajor);
        const int32_t minor = VersionText.mid(dot + 1).toInt(&okMinor);
        newer = okMajor && okMinor && (major > Major || (major == Major && minor > Minor));
    }
    TProgOptionen& opt = ProgOptionen();
    opt.FUpdLastSearch = Today();
    opt.WriteOptUpdate();
    return newer;
}

QString GetUpdateInfo(int32_t Major, int32_t Minor)
{
    const QString base = UpdateBase();
    if (base.isEmpty())
        return {};
    const QString name = QStringLiteral("Qor-Updates_%1.%2.txt").arg(Major).arg(Minor, 2, 10, QLatin1Char('0'));
    const net::TGetResult result = FetchUpdateFile(base + name, kSmallFileCap, {});
    if (!result.Answered() || result.Status != 200)
        return {};
    return QString::fromLatin1(result.Body);
}

QString CollectUpdateInfos(int32_t NewMajor, int32_t NewMinor, int32_t Major, int32_t Minor)
{
    QString notes;
    if (NewMajor == Major) {
        for (int32_t m = NewMinor; m > Minor; --m)
            notes += GetUpdateInfo(NewMajor, m);
    } else {
        for (int32_t v = NewMajor; v > Major; --v)
            for (int32_t m = NewMinor; m >= 0; --m)
                notes += GetUpdateInfo(v, m);
    }
    return notes;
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
    const net::TGetResult installer = FetchUpdateFile(base + name, kInstallerCap, OnProgress);
    if (!installer.Answered() || installer.Status != 200)
        return false;
    const net::TGetResult signature = FetchUpdateFile(base + name + QStringLiteral(".sig"), 4096, {});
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
