/*
 * Starts a separate help viewer process and steers it with small integer requests. A topic goes to
 * the running viewer through FSender, or starts one through FStarter if none runs; a keyword
 * closes the old viewer and starts a new one. FViewerHandle owns the process, and ViewerRunning
 * drops it once the process has ended. The OnEnded callback set by StartViewer uses FClosing and
 * FInRequest to decide whether an end is ignored, stored as the reason of a failing request or
 * reported through OnViewerFailed.
 */
#include "app/Ryk_ViewerStuff.h"

#include "foundation/ProgGlobals.h"
#include "platform/ipc/RequestChannel.h"
#include "platform/win/RegistryStore.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QThread>

namespace {

const QString ViewerKey = QStringLiteral("Software\\Pelvant\\WOW6432Node\\Pelvant's Dunmere-Viewer\\");

// Adapts QProcess to the launcher's interface. The OnEnded callback runs from QProcess's finished
// signal, which can also come out of the waiting calls below, not just out of the event loop.
class TQProcessViewer : public TRyk_Viewer::TViewerProcess
{
public:
    bool Start(const QString& Program, const QStringList& Arguments, QString& Error)
    {
        // The viewer writes where the designer writes; a pipe nobody reads would stop it.
        FProcess.setProcessChannelMode(QProcess::ForwardedChannels);
        // Connected before the start, so that a quick end is not missed. The callback is moved
        // into a local first, so it stays alive while it runs even if OnEnded is assigned anew.
        QObject::connect(&FProcess, &QProcess::finished, [this](int ExitCode, QProcess::ExitStatus Status) {
            if (auto ended = std::move(OnEnded))
                ended(ExitCode, Status == QProcess::CrashExit);
        });
        FProcess.start(Program, Arguments);
        // Blocks the calling thread for up to five seconds.
        if (FProcess.waitForStarted(5000))
            return true;
        Error = FProcess.error() == QProcess::FailedToStart
                    ? QStringLiteral("Das Programm fehlt oder ist nicht ausführbar.")
                    : QStringLiteral("Das Programm startet nicht.");
        return false;
    }
    ~TQProcessViewer() override
    {
        // Destroying a QProcess kills a process that still runs and waits for it; with callback
        // and connections gone, that end is not reported into an owner that may be going away
        // itself.
        OnEnded = nullptr;
        FProcess.disconnect();
    }
    // The wait of 10 ms lets QProcess notice an end even when no event loop runs, and may
    // therefore call OnEnded before it returns.
    bool Running() override { return FProcess.state() != QProcess::NotRunning && !FProcess.waitForFinished(10); }
    // The state is asked first because waitForFinished returns false for a process that has
    // already ended.
    bool WaitForEnd(int Ms) override { return FProcess.state() == QProcess::NotRunning || FProcess.waitForFinished(Ms); }

private:
    QProcess FProcess;
};

std::unique_ptr<TRyk_Viewer::TViewerProcess> StartProcess(const QString& Program, const QStringList& Arguments,
                                                          QString& Error)
{
    auto process = std::make_unique<TQProcessViewer>();
    if (!process->Start(Program, Arguments, Error))
        return nullptr;
    return process;
}

} // namespace

// FAppName receives the channel name, not the bare program name; the two null arguments select the
// standard starter and sender.
TRyk_Viewer::TRyk_Viewer(const QString& AppName) : TRyk_Viewer(ChannelName(AppName), LocateViewer(), nullptr, nullptr) {}

QString TRyk_Viewer::ChannelName(const QString& AppName)
{
    // Program "Abc" with process id 4242 gives "Abc-4242", so two running instances do not share a
    // channel.
    return AppName + QLatin1Char('-') + QString::number(QCoreApplication::applicationPid());
}

TRyk_Viewer::TRyk_Viewer(const QString& AppName, const QString& ViewerPath, TStarter Starter, TSender Sender)
    : FViewerPath(ViewerPath), FAppName(AppName), FStarter(std::move(Starter)), FSender(std::move(Sender))
{
    // Decided once here: a viewer file that appears later is not noticed by this object.
    FNoViewer = FViewerPath.isEmpty() || !QFileInfo(FViewerPath).isFile();
    if (!FStarter)
        FStarter = StartProcess;
    if (!FSender)
        FSender = [](const QString& Caller, int32_t Code, int32_t Param) { return RequestChannel::Send(Caller, Code, Param); };
}

TRyk_Viewer::~TRyk_Viewer()
{
    if (FNoViewer)
        return;
    Shutdown();
    // What has not ended by then ends with its process object.
    if (FViewerHandle) {
        // The callback captures this, so it is cleared before the last wait, during which the
        // process may end.
        FViewerHandle->OnEnded = nullptr;
        FViewerHandle->WaitForEnd(WaitMs);
    }
}

QString TRyk_Viewer::LocateViewer()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("RykViewer"));
    if (QFileInfo(beside).isFile())
        return beside;
    return TRegistryStore().ReadString(ViewerKey, QStringLiteral("App"), QString());
}

bool TRyk_Viewer::ViewerRunning()
{
    // Asking has side effects: Running may call OnEnded, and an ended process loses its handle
    // here. Callers must test FViewerHandle again afterwards.
    if (FViewerHandle && !FViewerHandle->Running())
        FViewerHandle.reset();
    return bool(FViewerHandle);
}

bool TRyk_Viewer::ShowHelp(int32_t Command, int64_t Data)
{
    FLastError.clear();
    if (FNoViewer)
        return false;
    switch (Command) {
    case rvShowTopic:
        return ShowTopic(int32_t(Data));
    case rvClose:
        Shutdown();
        return true;
    default:
        return false;
    }
}

bool TRyk_Viewer::ShowHelp(int32_t Command, const QString& Keyword)
{
    FLastError.clear();
    return Command == rvKeyword && ShowKeyword(Keyword);
}

bool TRyk_Viewer::ShowTopic(int32_t TopicNr)
{
    if (FNoViewer)
        return false;
    if (ViewerRunning())
        return Send(rvShowTopic, TopicNr);
    return StartViewer(QStringLiteral("-context=") + QString::number(TopicNr));
}

bool TRyk_Viewer::ShowKeyword(const QString& Keyword)
{
    if (FNoViewer)
        return false;
    // The new viewer takes the channel over: the old one must have let it go.
    if (ViewerRunning()) {
        // Set before the request goes out, so that an error code of the closing viewer is not
        // reported. A viewer still running after WaitMs is ended by the reset. A request carries
        // just an integer, so the keyword travels on the command line of a new process.
        FClosing = true;
        FSender(FAppName, rvClose, 0);
        FViewerHandle->WaitForEnd(WaitMs);
        FViewerHandle->OnEnded = nullptr;
        FViewerHandle.reset();
    }
    return StartViewer(QStringLiteral("-keyword=") + Keyword);
}

void TRyk_Viewer::Shutdown()
{
    // Asks the viewer to close and does not wait for it; the destructor does the waiting.
    if (!FNoViewer && ViewerRunning()) {
        FClosing = true;
        FSender(FAppName, rvClose, 0);
    }
}

bool TRyk_Viewer::StartViewer(const QString& Request)
{
    if (!QFileInfo(HelpFileName).isFile()) {
        Fail(QStringLiteral("Die Hilfedatei \"%1\" wurde nicht gefunden.").arg(QDir::toNativeSeparators(HelpFileName)));
        return false;
    }
    QString error;
    // An earlier close may have left this set, and errors of the new viewer would then be ignored.
    FClosing = false;
    FViewerHandle =
        FStarter(FViewerPath, {QStringLiteral("-prog=") + FAppName, QStringLiteral("-file=") + HelpFileName, Request}, error);
    if (!FViewerHandle) {
        Fail(QStringLiteral("Der Hilfe-Viewer \"%1\" konnte nicht gestartet werden. %2")
                 .arg(QDir::toNativeSeparators(FViewerPath), error)
                 .trimmed());
        return false;
    }
    // A viewer that ends with an error before it was told to close could not show the help.
    FViewerHandle->OnEnded = [this](int ExitCode, bool Crashed) {
        // Exit code 0 counts as the user closing the viewer and stays silent; a crash is reported
        // whatever its code.
        if (FClosing || (!Crashed && ExitCode == 0))
            return;
        const QString reason = Crashed ? QStringLiteral("Der Hilfe-Viewer ist abgestürzt.")
                                       : QStringLiteral("Der Hilfe-Viewer wurde mit dem Fehlercode %1 beendet; "
                                                        "eventuell kann er seine Anzeige auf diesem Rechner nicht starten.")
                                             .arg(ExitCode);
        // Within a request the request fails with the reason; else the owner is told.
        if (FInRequest)
            FEndReason = reason;
        else if (OnViewerFailed)
            OnViewerFailed(reason);
    };
    return true;
}

// A viewer that has just started listens only once it is up: retried while it runs.
bool TRyk_Viewer::Send(int32_t Code, int32_t Param)
{
    // While FInRequest is set, OnEnded puts its reason into FEndReason rather than calling
    // OnViewerFailed, so a failed request is reported once, through LastError.
    FEndReason.clear();
    FInRequest = true;
    const bool sent = SendNow(Code, Param);
    FInRequest = false;
    return sent;
}

bool TRyk_Viewer::SendNow(int32_t Code, int32_t Param)
{
    const QDeadlineTimer deadline(WaitMs);
    for (;;) {
        if (FSender(FAppName, Code, Param))
            return true;
        // Asked before FEndReason is read, because this call is what lets OnEnded fill it. The
        // request is tried at least once, even with WaitMs 0.
        const bool running = ViewerRunning();
        if (deadline.hasExpired() || !running) {
            Fail(running ? QStringLiteral("Der Hilfe-Viewer antwortet nicht.")
                 : !FEndReason.isEmpty()
                     ? FEndReason
                     : QStringLiteral("Der Hilfe-Viewer wurde beendet, bevor er das Thema anzeigen konnte."));
            return false;
        }
        // Blocks the calling thread. With the 10 ms in Running a round takes about 60 ms plus the
        // sending, so 5000 ms allow some 80 tries at most.
        QThread::msleep(50);
    }
}
