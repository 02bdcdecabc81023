// The designer's side of its help viewer: finds RykViewer, starts it on a topic or a keyword of
// the program's help file and sends further topics to the viewer it started over the request
// channel; the viewer closes with the designer. Each designer process has a channel of its own.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class TRyk_Viewer
{
public:
    // Request codes of the channel (and the commands of ShowHelp); 258 asks for a keyword.
    enum : int32_t { rvShowTopic = 1, rvClose = 2, rvKeyword = 258 };

    // A viewer process this launcher started.
    class TViewerProcess
    {
    public:
        virtual ~TViewerProcess() = default;
        virtual bool Running() = 0;
        // Whether it ended within Ms milliseconds.
        virtual bool WaitForEnd(int Ms) = 0;
        // Called once when the process ends by itself: its exit code, or a crash.
        std::function<void(int ExitCode, bool Crashed)> OnEnded;
    };
    // Starts the program with the arguments; null when it cannot be started, with the reason in
    // Error when the starter knows it.
    using TStarter = std::function<std::unique_ptr<TViewerProcess>(const QString& Program, const QStringList& Arguments,
                                                                   QString& Error)>;
    // Sends one request to the viewer of the caller; false when none answers.
    using TSender = std::function<bool(const QString& Caller, int32_t Code, int32_t Param)>;

    // Finds the viewer (LocateViewer) for the program of that name; the request channel is named
    // after the program and this process (ChannelName).
    explicit TRyk_Viewer(const QString& AppName);
    // A given viewer path, starter and sender (tests); empty ones take the standard forms.
    TRyk_Viewer(const QString& AppName, const QString& ViewerPath, TStarter Starter, TSender Sender);
    // Closes the viewer this launcher started.
    ~TRyk_Viewer();
    TRyk_Viewer(const TRyk_Viewer&) = delete;
    TRyk_Viewer& operator=(const TRyk_Viewer&) = delete;

    // RykViewer beside the program first, else the path the registry store names under the
    // viewer's key ("App").
    static QString LocateViewer();
    // The request channel of this process: the program's name and the process id.
    static QString ChannelName(const QString& AppName);

    bool NoViewer() const { return FNoViewer; }
    const QString& ViewerPath() const { return FViewerPath; }
    const QString& AppName() const { return FAppName; }

    // 1: the topic Data; 2: close the viewer; false for other commands and without viewer.
    bool ShowHelp(int32_t Command, int64_t Data);
    // 258: the keyword, in a viewer started anew.
    bool ShowHelp(int32_t Command, const QString& Keyword);
    bool ShowTopic(int32_t TopicNr);
    bool ShowKeyword(const QString& Keyword);
    void Shutdown();
    // Whether the viewer this launcher started still runs.
    bool ViewerRunning();

    // Why the last request showed nothing (German, for the user); empty after a shown one.
    const QString& LastError() const { return FLastError; }
    // Told when a viewer this launcher started ends on its own with an error, with the reason.
    std::function<void(const QString& Reason)> OnViewerFailed;

    // How long a request waits for a viewer that is coming up, and a keyword request for the old
    // viewer to end, in milliseconds.
    int WaitMs = 5000;

private:
    bool StartViewer(const QString& Request);
    bool Send(int32_t Code, int32_t Param);
    bool SendNow(int32_t Code, int32_t Param);

    void Fail(const QString& Reason) { FLastError = Reason; }

    QString FViewerPath;
    QString FLastError;
    bool FNoViewer = true;
    QString FAppName;
    std::unique_ptr<TViewerProcess> FViewerHandle;
    bool FClosing = false;
    bool FInRequest = false;
    QString FEndReason;
    TStarter FStarter;
    TSender FSender;
};
