// The program update: the due test, the version on the server, the release notes and the
// installer's download with its signature check. Nothing downloaded is ever run.
#pragma once

#include <QtCore/QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The installer's name on the server and in the download folder.
QString InstallerFileName(const QString& VersionText);
// Only "d.dd" is a version text from which names are built.
bool IsValidVersionText(const QString& VersionText);

// Whether the check at start is due by the interval and the last check (ISO year and week).
bool CheckUpdateDue();
// True when the server names a newer version; VersionText gets the server's text. Answered
// says whether the server answered at all. Without an update address nothing is requested.
bool CheckNewVersion(int32_t Major, int32_t Minor, QString& VersionText, bool* Answered = nullptr);
// The release notes of one version, or the empty text.
QString GetUpdateInfo(int32_t Major, int32_t Minor);
// The notes of the versions above the running one, up to the new one, within UpdateLimits().
QString CollectUpdateInfos(int32_t NewMajor, int32_t NewMinor, int32_t Major, int32_t Minor);

// What one search may cost: the notes of the newest MaxNotes versions, each at most NoteCap
// bytes, each file tried at most Attempts times, all of it within DeadlineMs.
struct TUpdateLimits
{
    int32_t MaxNotes = 10;
    int64_t NoteCap = 64 * 1024;
    int32_t Attempts = 2;
    int64_t DeadlineMs = 20000;
};
// The limits every search uses (tests shorten the deadline).
TUpdateLimits& UpdateLimits();

// The versions whose notes belong to a new version, newest first, at most Max of them.
std::vector<std::pair<int32_t, int32_t>> NoteVersions(int32_t NewMajor, int32_t NewMinor, int32_t Major,
                                                      int32_t Minor, int32_t Max);

struct TUpdateSearch
{
    bool Answered = false; // the version file came
    bool Newer = false;
    QString VersionText;
    QString Notes;
    // The cause of the first failure in German ("Zeitüberschreitung", …); empty when all came.
    QString Error;
    bool Cancelled = false;
};

// One search of the server at Base (an address ending with "/"): the version file and, when it
// names a newer version and WithNotes is set, its notes. Reads no option and touches no widget,
// so it runs on any thread; Cancel, when set, ends it within about a second.
TUpdateSearch SearchUpdate(const QString& Base, int32_t Major, int32_t Minor, bool WithNotes,
                           const TUpdateLimits& Limits, const std::atomic<bool>* Cancel = nullptr);
// The notes alone, as SearchUpdate collects them; Error gets the first cause.
QString CollectUpdateInfos(const QString& Base, int32_t NewMajor, int32_t NewMinor, int32_t Major, int32_t Minor,
                           const TUpdateLimits& Limits, const std::atomic<bool>* Cancel, QString& Error);
// The server's update address, or the empty text.
QString UpdateAddress();
// Keeps today as the day of the last answered search and writes the update options.
void NoteUpdateSearched();

// What the installer's download may cost: its size, its time, the stall of its transfer, and the
// attempts after a failed connection or a server error (5xx).
struct TInstallerLimits
{
    int64_t MaxBytes = 512LL * 1024 * 1024;
    int64_t DeadlineMs = 30LL * 60 * 1000;
    int32_t StallTimeoutMs = 30000;
    int32_t Attempts = 3;
};
// The limits every installer download uses (tests shorten them).
TInstallerLimits& InstallerLimits();

// One installer download as the GUI thread gathers it, so that it runs on any thread.
struct TInstallerJob
{
    QString Base;   // the update address, ending with "/"
    QString Folder; // the download folder, ending with "/"
    QString VersionText;
    QByteArray PublicKey;
    TInstallerLimits Limits;
};
// The job of the version from the options, or a job with an empty base when none can be built.
TInstallerJob InstallerJob(const QString& VersionText);

// Downloads the installer into the job's folder as it arrives (under a ".part" name, renamed
// once whole and checked), then its signature, and checks it. A partial or failing file is
// removed. False with Error the cause in German on any failure ("Abgebrochen" when Cancel was
// set); Error stays empty only when the job names no server or no valid version. OnProgress gets
// the expected total (0 while unknown) and the bytes so far, on the calling thread.
bool FetchInstaller(const TInstallerJob& Job, QString& FileName, QString& Error, const std::atomic<bool>* Cancel = nullptr,
                    const std::function<void(int64_t Total, int64_t Now)>& OnProgress = {});
// The same for the version from the options, on the calling thread.
bool DownloadInstaller(const QString& VersionText, QString& FileName, QString& Error);

// The public key that installers are checked with: "Update/PublicKey" of the installation file.
QByteArray InstallerPublicKey();

// The running version.
constexpr int32_t ProgMajor = 5;
constexpr int32_t ProgMinor = 1;
