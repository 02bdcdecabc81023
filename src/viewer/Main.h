// The viewer's hidden main form: reads the command line, opens the help file with all its
// lists, opens the help window of the first topic and answers the designer's requests. Every
// topic is shown through ShowTopic.
#pragma once

#include "foundation/Basics.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class TExtDialog;
class TFrmHelpView;
class TRequestServer;
class TStringList;
class TTopic;
class TWindowClass;

// The steps that read the help file's lists, in the order OpenHelpFile runs them; each raises
// on a missing or damaged member.
struct TLoadSteps
{
    std::function<void()> Macros, Keywords, ALinks, Windows, Topics, Content, Sequenzes, Popups, Buttons,
        Annotations;
    std::function<void()> AfterLoadMacros, AfterLoadKeywords, AfterLoadALinks, AfterLoadButtons;
    std::function<void()> OpenOptions;

    // What the viewer reads: macros, keywords, A-keywords, window classes and topics; the other
    // lists must be present ("Popups" may be missing, "Sequenzes" only counts with browse
    // sequences).
    static TLoadSteps Standard();
};

class TFrmMain : public QWidget
{
public:
    explicit TFrmMain(QWidget* AOwner = nullptr);
    ~TFrmMain() override;

    void FormCreate();
    void IdleLoad();
    bool OpenHelpFile(const QString& FileName);

    bool ShowTopic(TTopic* Topic, bool AddHistory);
    bool ShowTopic(int32_t TopicNr);
    void ShowContext(int32_t Context);
    void ShowKeyword(const QString& Keyword);
    void CloseSecondarys();
    void ShowInfos();
    void ShowMacroError(const QString& MacroName, const QString& ErrorMsg, const QString& Params);
    TStringList* Favoriten();
    // A request of the caller: 1 shows a context, 2 ends the viewer; every request raises it.
    void HandleRequest(int32_t Code, int32_t Param);

    // Shows one of the dialogs below with its format arguments.
    int32_t ShowMessage(TExtDialog* Dialog, std::initializer_list<TFormatArg> Args) { return Show(Dialog, Args); }

    TFrmHelpView* MainForm() const { return FMainForm; }
    TWindowClass* AktWinClass() const { return FAktWinClass; }
    const QString& HelpFileParam() const { return FHelpFile; }
    const QString& ParentProg() const { return FParentProg; }
    int32_t ParamContext() const { return FParamContext; }
    const QString& ParamKeyword() const { return FParamKeyword; }
    TRequestServer* RequestServer() const { return FRequestServer; }

    // Set while the program's event loop runs; only then does ending the program end the loop.
    static inline bool EventLoopRunning = false;
    // The program has been told to end, with this exit code.
    bool Terminated() const { return FTerminated; }
    int ExitCode() const { return FExitCode; }

    TLoadSteps LoadSteps = TLoadSteps::Standard();
    // Shows a dialog with its format arguments; tests record instead.
    using TShowDialog = std::function<int32_t(TExtDialog& Dialog, std::span<const TFormatArg> Args)>;
    TShowDialog ShowDialog;
    // Shows Dialog in front of whatever window is active, as ShowDialog does unless replaced.
    static int32_t ShowInFront(TExtDialog& Dialog, std::span<const TFormatArg> Args);

    TExtDialog* MsgNoFileParam;
    TExtDialog* MsgFileNotFound;
    TExtDialog* MsgNoHelpFile;
    TExtDialog* MsgWrongVersion;
    TExtDialog* MsgNoContext;
    TExtDialog* MsgNoKeyword;
    TExtDialog* MsgMacroError;
    TExtDialog* DlgInfos;
    TExtDialog* MsgLinkNoKeywords;
    TExtDialog* DlgFavLoeschen;
    TExtDialog* MsgNotFound;
    TExtDialog* MsgAnnotationNotSaved;

private:
    int32_t Show(TExtDialog* Dialog, std::initializer_list<TFormatArg> Args);
    void ShowOpenError(TExtDialog* Dialog, const QString& FileName);
    void HelpViewClose(TFrmHelpView* Sender);
    void Terminate(int Code);

    QString FHelpFile;
    QString FParentProg;
    int32_t FParamContext = -1;
    QString FParamKeyword;
    TWindowClass* FAktWinClass = nullptr;
    TFrmHelpView* FMainForm = nullptr;
    std::unique_ptr<TStringList> FFavoriten;
    TRequestServer* FRequestServer = nullptr;
    bool FIdleLoaded = false;
    bool FTerminated = false;
    int FExitCode = 0;
};

extern TFrmMain* FrmMain;
