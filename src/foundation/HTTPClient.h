// The client of the content server: commands with scrambled query texts, and downloads of files,
// texture packages and templates. Each caller makes its own client; no two threads share one.
#pragma once

#include "foundation/Exceptions.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <atomic>
#include <cstdint>
#include <functional>

class QBuffer;
class QIODevice;
class TStringList;

// A transfer that failed or that the server answered with an error status.
class EHTTPError : public Exception
{
public:
    EHTTPError(QString Message, int32_t Status) : Exception(std::move(Message)), FStatus(Status) {}
    int32_t Status() const { return FStatus; }

private:
    int32_t FStatus;
};

// The settings of the content server's folders (under the program's key, section "Online"):
// "Texturen", "Vorlagen", "Update" and "Galerie", each an address ending with "/"; empty by default.
QString OnlineSettingsKey();
QString OnlineAddress(const QString& Name);

// The status window's progress in percent; called on the main thread only.
void SetHTTPProgressHook(std::function<void(int32_t Percent)> Hook);
std::function<void(int32_t Percent)> HTTPProgressHook();

class THTTPClient
{
public:
    // ServerURL: the address of the server's command script; the folder addresses come from the
    // "Online" settings.
    explicit THTTPClient(const QString& ServerURL = {});
    virtual ~THTTPClient();
    THTTPClient(const THTTPClient&) = delete;
    THTTPClient& operator=(const THTTPClient&) = delete;

    bool SendCommand(const QString& Command, const QString& Params);
    bool SendCommandStream(const QString& Command, const QString& Params, QBuffer* Stream);
    bool CheckConnection();
    // The download operations raise EHTTPError; a reply of 10 bytes or less counts as no file.
    bool DownloadFile(const QString& Address, QBuffer* Stream);
    bool DownloadTextFile(const QString& Address, QString& Text);
    bool DownloadTexturInfo(const QString& PackageName, QString& Text);
    bool DownloadTextur(const QString& FileName, QBuffer* Stream);
    // The same written to Device as the bytes arrive, nothing of it held in memory; a write
    // that fails raises EHTTPError.
    bool DownloadTexturTo(const QString& FileName, QIODevice* Device);
    bool DownloadVorlage(const QString& FileName, QBuffer* Stream);
    bool GetDirEntries(const QString& DirName, QBuffer* Stream);
    // Clears Filenames and adds the names of the text files of the server folder DirName;
    // false when the request fails or the answer has not the expected form; a truncated
    // answer raises the stream read error.
    virtual bool GetTextFiles(const QString& DirName, TStringList& Filenames);
    // DownloadFile, then inflates the zlib stream into Stream (position 0); EReadError when the
    // bytes are no zlib stream or inflate past the cap.
    bool ReadCompressed(const QString& Address, QBuffer* Stream);

    bool AnswerAsBoolean(const QString& Name) const;
    double AnswerAsDateTime(const QString& Name) const;
    int32_t AnswerAsInteger(const QString& Name) const;
    QString AnswerAsString(const QString& Name) const;

    // The names the server uses; documented beside the test server.
    static const QString EchoKey;
    static const QString CmdCheckConnection;
    static const QString CmdDirEntries;
    static const QString CmdTextFiles;
    static const QString ParamFolder;
    static const QString ParamOption;
    static const QString InfoSuffix;

    // Called from the transfer's own thread with the expected total (0 while unknown) and the
    // bytes so far; false ends the transfer ("Abgebrochen"). Set, it replaces the progress hook.
    std::function<bool(int64_t Total, int64_t Now)> OnTransfer;

    // Set to true, a transfer ends within about 50 ms ("Abgebrochen").
    const std::atomic<bool>* Cancel = nullptr;

    // Limits of one transfer.
    int32_t ConnectTimeoutMs = 15000;
    int32_t StallTimeoutMs = 30000;
    int64_t DeadlineMs = 120000;
    int64_t MaxBytes = 64 * 1024 * 1024;

private:
    QByteArray Get(const QString& Url, bool RaiseErrors, int32_t* Status, QIODevice* Device = nullptr);

    QString FServerURL;
    QString FTexturURL;
    QString FVorlagenURL;
    QStringList FAnswer;
    int64_t FCountMax = 0;
};
