/*
 * Fetches commands and files from the content server, with every request going through Get, which
 * sets the limits, the progress callback and the error handling for one transfer. Text commands
 * leave their decoded lines in FAnswer, where the AnswerAs methods look values up by name, so
 * those are meaningful only after SendCommand has returned true. Stream commands and downloads
 * bypass FAnswer and replace the contents of the caller's buffer instead. The progress hook is one
 * object shared by all clients, while the answer and limits belong to each client.
 */
#include "foundation/HTTPClient.h"

#include "foundation/Filer.h"
#include "foundation/Inflate.h"
#include "foundation/PhpStuff.h"
#include "foundation/RegStuff.h"
#include "foundation/StringList.h"
#include "platform/net/HttpGet.h"
#include "platform/win/AnsiCodePage.h"
#include "platform/win/RegistryStore.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>


#include <cmath>

namespace {

// The returned reference lets the setter, the getter and running transfers work on the same
// object, which is constructed at first use.
std::function<void(int32_t)>& ProgressHook()
{
    static std::function<void(int32_t)> hook;
    return hook;
}

// Without an application object the answer is false, so no progress is shown then.
bool OnMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Inflated bytes of one compressed download at most.
constexpr qsizetype kMaxInflated = 64 * 1024 * 1024;

QByteArray Inflate(const QByteArray& Data)
{
    QByteArray out;
    if (!InflateCapped(Data, kMaxInflated, out))
        throw EReadError(QStringLiteral("Fehler beim Entpacken"));
    return out;
}

} // namespace

const QString THTTPClient::EchoKey = QStringLiteral("EC");
const QString THTTPClient::CmdCheckConnection = QStringLiteral("CHKCN");
const QString THTTPClient::CmdDirEntries = QStringLiteral("DIRLS");
const QString THTTPClient::CmdTextFiles = QStringLiteral("TXTLS");
const QString THTTPClient::ParamFolder = QStringLiteral("FOLDER");
const QString THTTPClient::ParamOption = QStringLiteral("OPT");
const QString THTTPClient::InfoSuffix = QStringLiteral(".ds");

QString OnlineSettingsKey()
{
    return ProgramBaseKey + QStringLiteral("\\Online");
}

// Callers append file names directly, so "x/tex" comes back as "x/tex/". An unset address stays
// empty instead of turning into a lone slash.
QString OnlineAddress(const QString& Name)
{
    const QString value = TRegistryStore().ReadString(OnlineSettingsKey(), Name, {}).trimmed();
    if (value.isEmpty() || value.endsWith(u'/'))
        return value;
    return value + u'/';
}

void SetHTTPProgressHook(std::function<void(int32_t)> Hook)
{
    ProgressHook() = std::move(Hook);
}

std::function<void(int32_t)> HTTPProgressHook()
{
    return ProgressHook();
}

// The folder addresses are read once here; a changed setting reaches only clients created
// afterwards.
THTTPClient::THTTPClient(const QString& ServerURL)
    : FServerURL(ServerURL), FTexturURL(OnlineAddress(QStringLiteral("Texturen"))),
      FVorlagenURL(OnlineAddress(QStringLiteral("Vorlagen")))
{}

THTTPClient::~THTTPClient() = default;

// Returns the body for status 200 alone. Any other outcome throws EHTTPError when RaiseErrors is
// set and otherwise yields an empty array. The exception carries the server's status, or 0 when no
// answer came.
QByteArray THTTPClient::Get(const QString& Url, bool RaiseErrors, int32_t* Status, QIODevice* Device)
{
    net::TGetRequest request;
    request.Cancel = Cancel;
    if (Device) {
        // A short write counts as failure, so a full disk cannot pass for a complete download.
        request.Sink = [Device](const char* Data, int64_t Size) { return Device->write(Data, Size) == Size; };
        request.OnRestart = [Device] { return Device->seek(0); };
    }
    request.Url = Url;
    request.ConnectTimeoutMs = ConnectTimeoutMs;
    request.StallTimeoutMs = StallTimeoutMs;
    request.DeadlineMs = DeadlineMs;
    request.MaxBytes = MaxBytes;
    FCountMax = 0;
    const bool showProgress = OnMainThread() && ProgressHook();
    if (OnTransfer)
        request.OnProgress = OnTransfer;
    else if (showProgress)
        request.OnProgress = [this](int64_t Total, int64_t Now) {
            FCountMax = Total;
            // An unknown total arrives as 0 and is skipped, which also avoids the division by
            // zero. With 512 of 2048 bytes the hook receives 25.
            if (FCountMax > 0 && ProgressHook())
                ProgressHook()(int32_t(std::nearbyint(double(Now) / double(FCountMax) * 100.0)));
            return true;
        };
    const net::TGetResult result = net::HttpGetFollow(request, 10, false);
    FCountMax = 0;
    // Stored before the checks below, so the caller has the status even when an exception follows.
    if (Status)
        *Status = result.Status;
    if (result.Answered() && result.Status == 200)
        return result.Body;
    if (RaiseErrors) {
        if (result.Answered())
            throw EHTTPError(QStringLiteral("HTTP/1.1 %1").arg(result.Status), result.Status);
        throw EHTTPError(result.ErrorText, 0);
    }
    return {};
}

// Every exception from the transfer or the decoding becomes false here. If it comes before the
// assignment, FAnswer still holds the lines of the previous command, so check the result before
// reading values.
bool THTTPClient::SendCommand(const QString& Command, const QString& Params)
{
    try {
        const QByteArray body = Get(FServerURL + u'?' + EncodeRequest(BuildCommand(Command, Params)), true, nullptr);
        // Splitting at "\n" alone would leave a "\r" on the echo line, and the comparison with
        // Command would then fail.
        FAnswer = DecodeAnswer(QString::fromLatin1(body.trimmed())).split(QRegularExpression(QStringLiteral("\r\n|\n")));
        return AnswerAsString(EchoKey) == Command;
    } catch (...) {
        return false;
    }
}

// Unlike SendCommand this lets transfer errors through and does not check an echo; GetTextFiles
// compares the leading command name itself.
bool THTTPClient::SendCommandStream(const QString& Command, const QString& Params, QBuffer* Stream)
{
    QByteArray body = Get(FServerURL + u'?' + EncodeRequest(BuildCommand(Command, Params)), true, nullptr);
    // QBuffer refuses setData while it is open, so it is closed first and reopened afterwards.
    Stream->close();
    Stream->setData(body);
    Stream->open(QIODevice::ReadWrite);
    if (!body.isEmpty())
        DecodeStream(Stream);
    return !body.isEmpty();
}

bool THTTPClient::CheckConnection()
{
    return SendCommand(CmdCheckConnection, {});
}

// Stream receives the body even when the result is false: 10 bytes give false, 11 give true.
bool THTTPClient::DownloadFile(const QString& Address, QBuffer* Stream)
{
    const QByteArray body = Get(EscapeURL(Address), true, nullptr);
    Stream->close();
    Stream->setData(body);
    Stream->open(QIODevice::ReadWrite);
    Stream->seek(0);
    return body.size() > 10;
}

// Text is left untouched when the download counts as no file.
bool THTTPClient::DownloadTextFile(const QString& Address, QString& Text)
{
    QBuffer buffer;
    if (!DownloadFile(Address, &buffer))
        return false;
    Text = AnsiToUnicode(buffer.data());
    return true;
}

bool THTTPClient::DownloadTexturInfo(const QString& PackageName, QString& Text)
{
    return DownloadTextFile(FTexturURL + PackageName + InfoSuffix, Text);
}

bool THTTPClient::DownloadTextur(const QString& FileName, QBuffer* Stream)
{
    return DownloadFile(FTexturURL + FileName, Stream);
}

bool THTTPClient::DownloadTexturTo(const QString& FileName, QIODevice* Device)
{
    const qint64 start = Device->pos();
    Get(EscapeURL(FTexturURL + FileName), true, nullptr, Device);
    // The bytes went through the sink to Device, so the size is taken from its position and not
    // from the returned body.
    return Device->pos() - start > 10;
}

bool THTTPClient::DownloadVorlage(const QString& FileName, QBuffer* Stream)
{
    return DownloadFile(FVorlagenURL + FileName, Stream);
}

bool THTTPClient::GetDirEntries(const QString& DirName, QBuffer* Stream)
{
    return SendCommandStream(CmdDirEntries,
                             AddParam(AddParam({}, ParamFolder, DirName), ParamOption, QStringLiteral("1")), Stream);
}

bool THTTPClient::GetTextFiles(const QString& DirName, TStringList& Filenames)
{
    Filenames.Clear();
    QBuffer stream;
    const bool result = SendCommandStream(
        CmdTextFiles, AddParam(AddParam({}, ParamFolder, DirName), ParamOption, QStringLiteral("1")), &stream);
    if (!result)
        return false;
    // Reading starts at the second byte. From there the reader expects the command name, then a
    // "T" before each file name; "T", "a.txt", "T", "b.txt", "F" yields two names, and any string
    // other than "T" ends the list.
    stream.seek(1);
    TReader reader(&stream, 1024);
    if (reader.ReadString() != CmdTextFiles)
        return false;
    while (reader.ReadString() == QLatin1String("T"))
        Filenames.AddObject(reader.ReadString(), nullptr);
    return result;
}

// Download and inflation finish in local buffers first, so Stream keeps its old contents if either
// fails.
bool THTTPClient::ReadCompressed(const QString& Address, QBuffer* Stream)
{
    QBuffer packed;
    if (!DownloadFile(Address, &packed))
        return false;
    const QByteArray data = Inflate(packed.data());
    Stream->close();
    Stream->setData(data);
    Stream->open(QIODevice::ReadWrite);
    Stream->seek(0);
    return true;
}

// The "=" in the prefix keeps "EC" from matching a line such as "ECX=1". The first matching line
// wins, case matters, and a missing name looks the same as an empty value.
QString THTTPClient::AnswerAsString(const QString& Name) const
{
    const QString prefix = Name + u'=';
    for (const QString& line : FAnswer)
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return {};
}

bool THTTPClient::AnswerAsBoolean(const QString& Name) const
{
    return AnswerAsString(Name) == QLatin1String("T");
}

double THTTPClient::AnswerAsDateTime(const QString& Name) const
{
    return ParseAnswerDate(AnswerAsString(Name));
}

// Missing, non-numeric and out-of-range values all give 0: "12" is 12, but "12a" is 0.
int32_t THTTPClient::AnswerAsInteger(const QString& Name) const
{
    bool ok = false;
    const int32_t v = AnswerAsString(Name).toInt(&ok);
    return ok ? v : 0;
}
