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

class TQProcessViewer : public TRyk_Viewer::TViewerProcess
{
public:
    bool Start(const QString& Program, const QStringList& Arguments)
    {
        // The viewer writes where the designer writes; a pipe nobody reads would stop it.
        FProcess.setProcessChannelMode(QProcess::ForwardedChannels);
        FProcess.start(Program, Arguments);
        return FProcess.waitForStarted(5000);
    }
    bool Running() override { return FProcess.state() != QProcess::NotRunning && !FProcess.waitForFinished(10); }
    bool WaitForEnd(int Ms) override { return FProcess.state() == QProcess::NotRunning || FProcess.waitForFinished(Ms); }

private:
    QProcess FProcess;
};

std::unique_ptr<TRyk_Viewer::TViewerProcess> StartProcess(const QString& Program, const QStringList& Arguments)
{
    auto process = std::make_unique<TQProcessViewer>();
    if (!process->Start(Program, Arguments))
        return nullptr;
    return process;
}

} // namespace

TRyk_Viewer::TRyk_Viewer(const QString& AppName) : TRyk_Viewer(AppName, LocateViewer(), nullptr, nullptr) {}

TRyk_Viewer::TRyk_Viewer(const QString& AppName, const QString& ViewerPath, TStarter Starter, TSender Sender)
    : FViewerPath(ViewerPath), FAppName(AppName), FStarter(std::move(Starter)), FSender(std::move(Sender))
{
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
    if (FViewerHandle)
        FViewerHandle->WaitForEnd(WaitMs);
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
    if (FViewerHandle && !FViewerHandle->Running())
        FViewerHandle.reset();
    return bool(FViewerHandle);
}

bool TRyk_Viewer::ShowHelp(int32_t Command, int64_t Data)
{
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
        FSender(FAppName, rvClose, 0);
        FViewerHandle->WaitForEnd(WaitMs);
        FViewerHandle.reset();
    }
    return StartViewer(QStringLiteral("-keyword=") + Keyword);
}

void TRyk_Viewer::Shutdown()
{
    if (!FNoViewer && ViewerRunning())
        FSender(FAppName, rvClose, 0);
}

bool TRyk_Viewer::StartViewer(const QString& Request)
{
    FViewerHandle = FStarter(FViewerPath, {QStringLiteral("-prog=") + FAppName, QStringLiteral("-file=") + HelpFileName, Request});
    return bool(FViewerHandle);
}

// A viewer that has just started listens only once it is up: retried while it runs.
bool TRyk_Viewer::Send(int32_t Code, int32_t Param)
{
    const QDeadlineTimer deadline(WaitMs);
    for (;;) {
        if (FSender(FAppName, Code, Param))
            return true;
        if (deadline.hasExpired() || !ViewerRunning())
            return false;
        QThread::msleep(50);
    }
}
