// The application's help system and its hook to the external HTML help library.
#pragma once

#include "foundation/StringList.h"
#include "platform/win/HtmlHelpLibrary.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Help commands of the application.
enum : uint16_t
{
    HELP_CONTEXT = 1,
    HELP_CONTENTS = 3
};

class IHelpManager
{
public:
    virtual ~IHelpManager() = default;
    virtual QString GetHelpFile() = 0;
};

class ICustomHelpViewer
{
public:
    virtual ~ICustomHelpViewer() = default;
    virtual QString GetViewerName() = 0;
    virtual int32_t UnderstandsKeyword(const QString& HelpString) = 0;
    virtual std::unique_ptr<TStringList> GetHelpStrings(const QString& HelpString) = 0;
    virtual bool CanShowTableOfContents() = 0;
    virtual bool ShowTableOfContents() = 0;
    virtual bool ShowHelp(const QString& HelpString) = 0;
    virtual void NotifyID(int32_t ViewerID) = 0;
    virtual void SoftShutDown() = 0;
    virtual void ShutDown() = 0;
};

class IExtendedHelpViewer
{
public:
    virtual ~IExtendedHelpViewer() = default;
    virtual bool UnderstandsTopic(const QString& Topic) = 0;
    virtual bool DisplayTopic(const QString& Topic) = 0;
    virtual bool UnderstandsContext(int32_t ContextID, const QString& HelpFileName) = 0;
    virtual bool DisplayHelpByContext(int32_t ContextID, const QString& HelpFileName) = 0;
};

class IWinHelpTester
{
public:
    virtual ~IWinHelpTester() = default;
    virtual bool CanShowALink(const QString& ALink, const QString& FileName) = 0;
    virtual bool CanShowTopic(const QString& Topic, const QString& FileName) = 0;
    virtual bool CanShowContext(int32_t Context, const QString& FileName) = 0;
    virtual std::unique_ptr<TStringList> GetHelpStrings(const QString& ALink) = 0;
    virtual QString GetHelpPath() = 0;
    virtual QString GetDefaultHelpFile() = 0;
};

class IHelpSelector
{
public:
    virtual ~IHelpSelector() = default;
    virtual int32_t SelectKeyword(TStrings& Keywords) = 0;
    virtual int32_t TableOfContents(TStrings& Contents) = 0;
};

// The application's help system: registered viewers, the selector among them, the help file and the
// shell's OnHelp hook. Requests return whether a viewer showed something.
class THelpSystem : public IHelpManager
{
public:
    // Return value: the request was handled; CallHelp (true on entry) passes it on to the viewers.
    using TOnHelp = std::function<bool(uint16_t Command, int64_t Data, bool& CallHelp)>;

    QString GetHelpFile() override { return FHelpFile; }
    void SetHelpFile(const QString& Value) { FHelpFile = Value; }
    TOnHelp OnHelp;
    // Takes keyword requests before the viewers do; its result is the request's.
    std::function<bool(const QString& Keyword)> OnHelpKeyword;

    // Registers a viewer, tells it its number and returns the manager it talks to.
    IHelpManager* RegisterViewer(std::shared_ptr<ICustomHelpViewer> Viewer);
    // Shuts the viewer down and forgets it.
    void UnregisterViewer(const std::shared_ptr<ICustomHelpViewer>& Viewer);
    const std::vector<std::shared_ptr<ICustomHelpViewer>>& Viewers() const { return FViewers; }

    std::shared_ptr<IHelpSelector> HelpSelector;
    std::shared_ptr<IWinHelpTester> WinHelpTester;

    // The OnHelp hook first; unless it keeps the request, HELP_CONTEXT goes to the viewers. HELP_CONTENTS
    // is the viewers' own contents request and is left to the hook.
    bool HelpCommand(uint16_t Command, int64_t Data);
    bool HelpContext(int32_t Context) { return HelpCommand(HELP_CONTEXT, Context); }
    bool HelpKeyword(const QString& Keyword);
    bool HelpJump(const QString& Topic);
    bool ShowTableOfContents();
    bool ShowContextHelp(int32_t Context, const QString& HelpFileName);

    // Makes F1 in any widget ask for the help context ("HelpContext" property) or else the keyword
    // ("HelpKeyword" property) of the widget or its nearest parent that has one.
    void InstallHelpKey();

private:
    int32_t Choose(const std::vector<std::shared_ptr<ICustomHelpViewer>>& Candidates, bool Contents,
                   const QString& Keyword);

    QString FHelpFile;
    std::vector<std::shared_ptr<ICustomHelpViewer>> FViewers;
    int32_t FNextID = 0;
};

THelpSystem& HelpSystem();

class THTMLHelpViewer : public ICustomHelpViewer, public IExtendedHelpViewer
{
public:
    QString GetViewerName() override;
    int32_t UnderstandsKeyword(const QString& HelpString) override;
    std::unique_ptr<TStringList> GetHelpStrings(const QString& HelpString) override;
    bool CanShowTableOfContents() override;
    bool ShowTableOfContents() override;
    bool ShowHelp(const QString& HelpString) override;
    void NotifyID(int32_t ViewerID) override;
    void SoftShutDown() override;
    void ShutDown() override;

    bool UnderstandsTopic(const QString& Topic) override;
    bool DisplayTopic(const QString& Topic) override;
    bool UnderstandsContext(int32_t ContextID, const QString& HelpFileName) override;
    bool DisplayHelpByContext(int32_t ContextID, const QString& HelpFileName) override;

    // The given name; when empty, the help manager's help file.
    QString HelpFile(const QString& Name);

    int32_t ViewerID() const { return FViewerID; }
    IHelpManager* HelpManager() const { return FHelpManager; }
    void SetHelpManager(IHelpManager* Value) { FHelpManager = Value; }

private:
    int32_t FViewerID = 0;
    IHelpManager* FHelpManager = nullptr;
};

// Declines every request.
class TWinHelpTester : public IWinHelpTester
{
public:
    bool CanShowALink(const QString& ALink, const QString& FileName) override;
    bool CanShowTopic(const QString& Topic, const QString& FileName) override;
    bool CanShowContext(int32_t Context, const QString& FileName) override;
    std::unique_ptr<TStringList> GetHelpStrings(const QString& ALink) override;
    QString GetHelpPath() override;
    QString GetDefaultHelpFile() override;
};

// Prefers the HTML help viewer.
class THelpSelector : public IHelpSelector
{
public:
    int32_t SelectKeyword(TStrings& Keywords) override;
    int32_t TableOfContents(TStrings& Contents) override;
};

// Start-up: takes the help library (null for none), initialises it, installs the tester, selector and
// viewer with HelpSystem(). DoneRykCtrl unloads the library and removes the viewer and selector.
void InitRykCtrl(std::shared_ptr<THtmlHelpLibrary> Library);
void DoneRykCtrl();

// The registered viewer, null outside InitRykCtrl..DoneRykCtrl.
THTMLHelpViewer* HtmlHelpViewer();

// Help file and topic joined with "::/"; ".htm" is added to a topic without extension.
QString HtmlHelpTopicText(const QString& HelpFile, const QString& Topic);
