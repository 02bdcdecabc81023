// The program update: the due test, the version on the server, the release notes and the
// installer's download with its signature check. Nothing downloaded is ever run.
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <functional>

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
// The notes of every version above the running one, up to the new one.
QString CollectUpdateInfos(int32_t NewMajor, int32_t NewMinor, int32_t Major, int32_t Minor);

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
