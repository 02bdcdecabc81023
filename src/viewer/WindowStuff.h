// The window classes of a help file: caption, placement, panes and buttons of the help window
// in which a topic opens. Read from "Windows"; class 0 is the default class.
#pragma once

#include "foundation/ObjPool.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QUrl;
class TReader;

// Opens an address of the help file outside the viewer: only http, https and mailto go to the
// desktop (the opener); anything else is refused with a German message. True when opened.
bool OpenHelpAddress(const QString& Address);
// Where opened addresses and refusals go; the desktop and a message box unless set.
extern std::function<bool(const QUrl& Url)> HelpAddressOpener;
extern std::function<void(const QString& Message)> HelpAddressRefused;

enum TNavTab
{
    ntContent,
    ntIndex,
    ntSearch,
    ntFavorites
};

enum TBtnImgPosition
{
    bipLeft,
    bipTop,
    bipRight,
    bipBottom
};

class TWindowClass
{
public:
    TWindowClass() = default;
    virtual ~TWindowClass() = default;

    int32_t IntID() const { return FIntID; }
    const QString& Name() const { return FName; }
    const QString& Caption() const { return FCaption; }
    int32_t Left() const { return FLeft; }
    int32_t Top() const { return FTop; }
    int32_t Width() const { return FWidth; }
    int32_t Height() const { return FHeight; }
    bool UserSave() const { return FUserSave; }
    bool Navigation() const { return FNavigation; }
    bool ContentClosed() const { return FContentClosed; }
    bool AutoSync() const { return FAutoSync; }
    bool ShowMenu() const { return FShowMenu; }
    bool AutoShowHide() const { return FAutoShowHide; }
    bool TabSearch() const { return FTabSearch; }
    bool TabAdvanced() const { return FTabAdvanced; }
    bool TabFavorites() const { return FTabFavorites; }
    TNavTab DefaultNavTab() const { return FDefaultNavTab; }
    int32_t NavWidth() const { return FNavWidth; }
    uint32_t Buttons() const { return FButtons; }
    const QString& Jump1Text() const { return FJump1Text; }
    const QString& Jump2Text() const { return FJump2Text; }
    bool Jump1ToTopic() const { return FJump1ToTopic; }
    bool Jump2ToTopic() const { return FJump2ToTopic; }
    bool HomeToTopic() const { return FHomeToTopic; }
    const QString& Jump1Url() const { return FJump1Url; }
    const QString& Jump2Url() const { return FJump2Url; }
    const QString& HomeUrl() const { return FHomeUrl; }
    int32_t Jump1Topic() const { return FJump1Topic; }
    int32_t Jump2Topic() const { return FJump2Topic; }
    int32_t DefaultTopic() const { return FDefaultTopic; }
    int32_t HomeTopic() const { return FHomeTopic; }
    int32_t MacroCallsID() const { return FMacroCallsID; }
    bool BrowseMenu() const { return FBrowseMenu; }
    bool BrowseBtnFlat() const { return FBrowseBtnFlat; }
    bool UserBtnsFlat() const { return FUserBtnsFlat; }
    TBtnImgPosition ImagePosition() const { return FImagePosition; }

    // The values of a new window class.
    void SetDefaults();
    // Sets the default and home topic where they are 0.
    void DefaultTopics(int32_t ADefaultTopic);
    virtual bool ShowTopicNr(int32_t) { return false; }
    // Visible when the action's tag bits are all set in Buttons (a tag of 0 always is).
    void ShowButton(QAction* Action) const;
    // A topic of the help file, or an address opened outside the viewer.
    bool ExecBtnHome();
    bool ExecBtnJump1();
    bool ExecBtnJump2();

protected:
    // The 36 values of the stored record.
    void ReadData(TReader& Reader);

private:
    friend class TWindowClasses;
    int32_t FIntID = 0;
    QString FName;
    QString FCaption;
    int32_t FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    bool FUserSave = false, FNavigation = false, FContentClosed = false, FAutoSync = false;
    bool FShowMenu = false, FAutoShowHide = false, FTabSearch = false, FTabAdvanced = false;
    bool FTabFavorites = false;
    TNavTab FDefaultNavTab = ntContent;
    int32_t FNavWidth = 0;
    uint32_t FButtons = 0;
    QString FJump1Text, FJump2Text;
    bool FJump1ToTopic = false, FJump2ToTopic = false, FHomeToTopic = false;
    QString FJump1Url, FJump2Url, FHomeUrl;
    int32_t FJump1Topic = 0, FJump2Topic = 0, FDefaultTopic = 0, FHomeTopic = 0;
    int32_t FMacroCallsID = -1;
    bool FBrowseMenu = false, FBrowseBtnFlat = false, FUserBtnsFlat = false;
    TBtnImgPosition FImagePosition = bipLeft;
};

class TWindowClasses
{
public:
    TWindowClasses();
    ~TWindowClasses();

    // Reads "Windows"; EReadError when it is missing or damaged. Then DefaultWinClass is the
    // class numbered 0, none when there is none.
    void Read();
    // The class of that number (name without regard to case), else DefaultWinClass.
    TWindowClass* GetClass(int32_t ID) const;
    TWindowClass* GetClass(const QString& Name) const;
    int32_t Count() const { return FIDs.Count(); }
    TWindowClass* GetItem(int32_t Idx) const { return FIDs.Items(Idx); }
    // The first class in number order, none without classes.
    TWindowClass* DefaultWindowClass() const { return Count() > 0 ? GetItem(0) : nullptr; }
    void DefaultTopics(int32_t DefaultTopic);
    // The window of the class of that name (any case), made first when it has none, is closed
    // or focused; nothing for a name that no class has.
    void CloseWindow(const QString& WinName) const;
    void SetFocus(const QString& WinName) const;
    void Clear();

private:
    void AddClass(TWindowClass* WinClass);
    // The class of exactly that name (any case), none when no class has it.
    TWindowClass* FindName(const QString& Name) const;

    TObjPool<TWindowClass> FIDs;
    TObjPool<TWindowClass> FNames;
    std::unique_ptr<TWindowClass> FKey;
};

extern TWindowClasses* WindowClasses;
extern TWindowClass* DefaultWinClass;
