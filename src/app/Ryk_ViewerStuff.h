// The designer's side of its help viewer: finds RykViewer, starts it on a topic or a keyword of
// the program's help file and sends further topics to the viewer it started over the request
// channel; the viewer closes with the designer.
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
    };
    // Starts the program with the arguments; null when it cannot be started.
    using TStarter = std::function<std::unique_ptr<TViewerProcess>(const QString& Program, const QStringList& Arguments)>;
    // Sends one request to the viewer of the caller; false when none answers.
    using TSender = std::function<bool(const QString& Caller, int32_t Code, int32_t Param)>;

    // Finds the viewer (LocateViewer) for the program of that name.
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

    // How long a request waits for a viewer that is coming up, and a keyword request for the old
    // viewer to end, in milliseconds.
    int WaitMs = 5000;

private:
    bool StartViewer(const QString& Request);
    bool Send(int32_t Code, int32_t Param);

    QString FViewerPath;
    bool FNoViewer = true;
    QString FAppName;
    std::unique_ptr<TViewerProcess> FViewerHandle;
    TStarter FStarter;
    TSender FSender;
};
