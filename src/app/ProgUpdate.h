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

// Downloads the installer and its signature into the download folder and checks it; a file that
// fails the check is deleted. False with Error set on any failure (Error empty: no file came).
// OnProgress gets percent; the transfer runs on a worker while the caller's thread waits.
bool DownloadInstaller(const QString& VersionText, QString& FileName, QString& Error,
                       const std::function<void(int32_t Percent)>& OnProgress = {});

// The public key that installers are checked with: "Update/PublicKey" of the installation file.
QByteArray InstallerPublicKey();

// The running version.
constexpr int32_t ProgMajor = 5;
constexpr int32_t ProgMinor = 1;
