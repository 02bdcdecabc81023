// The table of help macros: each macro's type, full name, alias, parameter kinds and handler,
// the display text of a call, and the keyword tables of show states and menu-item states.
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TFrmHelpView;
class TMacroCalls;
class TMacroKeywords;
class TStrings;
class TTopic;

enum TMacroType : uint8_t
{
    mtUnknown,
    mtAbout, mtAddAccelerator, mtALink, mtAnnotate, mtAppendItem, mtBack, mtBackFlush, mtBookmarkDefine,
    mtBookmarkMore, mtBrowseButtons, mtChangeButtonBinding, mtChangeEnable, mtChangeItemBinding, mtCheckItem,
    mtCollapseSections, mtClose, mtCloseSecondarys, mtCloseWindow, mtCompare, mtContents, mtControlPanel,
    mtCopyTopic, mtCreateButton, mtCreateToolbarButton, mtDeleteItem, mtDeleteMenu, mtDeleteMark,
    mtDestroyButton, mtDestroyToolbarButton, mtDisableButton, mtDisableToolbarButton, mtDisableItem,
    mtDisableMenu, mtEnableButton, mtEnableToolbarButton, mtEnableItem, mtEnableMenu, mtEndMPrint, mtExecFile,
    mtExit, mtExpandSections, mtExtAbleItem, mtExtInsertItem, mtExtInsertMenu, mtFileExist, mtFileOpen, mtFind,
    mtFinder, mtFloatingMenu, mtFlush, mtFocusWindow, mtGenerate, mtGoToMark, mtHelpOn, mtHelpOnTop,
    mtHHVersion, mtHistory, mtIfThen, mtIfThenElse, mtInitMPrint, mtInsertItem, mtInsertMenu, mtIsBook,
    mtIsMark, mtIsNotMark, mtJumpContents, mtJumpContext, mtJumpHash, mtJumpHelpOn, mtJumpId, mtJumpKeyword,
    mtLoadButtonImage, mtLoadToolbarImage, mtKLink, mtMenu, mtMPrintHash, mtMPrintID, mtNext, mtNoShow, mtNot,
    mtPopupContext, mtPopupHash, mtPopupID, mtPositionWindow, mtPrev, mtPrint, mtRegisterRoutine,
    mtRemoveAccelerator, mtResetMenu, mtSaveMark, mtSearch, mtSetContents, mtSetPopupColor, mtShellExecute,
    mtShortCut, mtShowWarnings, mtSplashScreen, mtTCard, mtTest, mtTestALink, mtTestKLink, mtUncheckItem,
    mtUpdateWindow
};

enum TParamKind : uint8_t
{
    pkValueList,
    pkOtherList,
    pkComboBox,
    pkKeywords,
    pkMacro,
    pkMarkerMacro,
    pkFilename,
    pkImageFile,
    pkInputValue,
    pkInputText,
    pkScreenValue,
    pkColor,
    pkDirectory,
    pkTopicName,
    pkTopicContext,
    pkPopupName
};

// The text "@" stands for an omitted value.
inline const QString OmittedValue = QStringLiteral("@");

// One parameter value of a call: its text and what it holds beside it. Nested lists and keyword
// lists are owned; a topic is bound after loading ("#" with Number until then).
struct TMacroValue
{
    TMacroValue();
    explicit TMacroValue(QString AText);
    TMacroValue(TMacroValue&&) noexcept;
    TMacroValue& operator=(TMacroValue&&) noexcept;
    ~TMacroValue();

    QString Text;
    std::unique_ptr<TMacroCalls> Calls;
    std::unique_ptr<TMacroKeywords> Keywords;
    TTopic* Topic = nullptr;
    // A topic or pop-up number.
    std::optional<int32_t> Number;
};
using TMacroParams = std::vector<TMacroValue>;

class TMacroInfo;
using TMacroFunc = bool (*)(TFrmHelpView* Sender, const TMacroInfo& Macro, const TMacroParams& Params);

class TMacroParam
{
public:
    TMacroParam(TParamKind AParamKind, bool ACanBeEmpty) : FParamKind(AParamKind), FCanBeEmpty(ACanBeEmpty) {}
    TParamKind ParamKind() const { return FParamKind; }
    bool CanBeEmpty() const { return FCanBeEmpty; }
    bool HasQuotes() const;

private:
    TParamKind FParamKind;
    bool FCanBeEmpty;
};

class TMacroInfo
{
public:
    TMacroInfo(TMacroType AMacroType, const QString& Name, const QString& Short, TMacroFunc AMacroFunc);

    TMacroType MacroType() const { return FMacroType; }
    const QString& Search() const { return FSearch; }
    const QString& FullName() const { return FFullName; }
    const QString& ShortName() const { return FShortName; }
    void AddParam(TParamKind ParamKind, bool CanBeEmpty);
    int32_t ParamCount() const { return int32_t(FParams.size()); }
    const TMacroParam& Param(int32_t Index) const { return FParams.at(size_t(Index)); }

    bool ExecMacro(TFrmHelpView* Sender, const TMacroParams& Params) const;
    // "Makro_" + the full name.
    QString GetContextID() const;
    // "@" once per parameter.
    void GetDefaultParams(TMacroParams& Params) const;
    // The alias when there is one, else the full name.
    QString GetMacroName() const;
    // The full name, then " (" + alias + ")" when there is one.
    QString InfoText() const;

private:
    friend class TMacroInfos;
    TMacroType FMacroType;
    QString FSearch;
    QString FFullName;
    QString FShortName;
    std::vector<TMacroParam> FParams;
    TMacroFunc FMacroFunc;
};

class TMacroInfos
{
public:
    TMacroInfos();
    ~TMacroInfos();

    // Clears Strings; one line per macro in full-name order, the object its TMacroInfo.
    void FillComboBox(TStrings& Strings) const;
    // By alias (up to three characters) or full name, any case; none when neither.
    const TMacroInfo* FindMacro(const QString& MacroName) const;
    int32_t Count() const { return int32_t(FMacrosFN.size()); }
    int32_t AliasCount() const { return int32_t(FMacrosSN.size()); }
    // In full-name order.
    const TMacroInfo& Item(int32_t Index) const { return *FMacrosFN.at(size_t(Index)); }
    const TMacroInfo& ByType(TMacroType Type) const;
    // Gives a macro another handler; returns the one it had.
    TMacroFunc SetHandler(TMacroType Type, TMacroFunc Func);

private:
    void FillTable();
    TMacroInfo& AddMacro(TMacroType Type, const char* Name, const char* Short, TMacroFunc Func);

    std::vector<std::unique_ptr<TMacroInfo>> FMacrosFN;
    std::vector<TMacroInfo*> FMacrosSN;
    std::vector<TMacroInfo*> FByType;
};

extern TMacroInfos* MacroInfos;

// The display text of parameter Index and of a whole call.
QString GetParamText(const TMacroInfo& Info, const TMacroParams& Params, int32_t Index);
QString GetMacroDispText(const TMacroInfo& Info, const TMacroParams& Params);
// The quotes of the display text around values of quoted kinds.
inline constexpr char16_t OpenQuote = u'\u0060';
inline constexpr char16_t CloseQuote = u'\u00B4';

uint16_t ShowCmdFromText(const QString& Text);
int32_t MenuStateFromText(const QString& Text);

// Routines the handlers share.
QString MacroWinName(const TFrmHelpView* Sender);
// Starts File with Params ("@" for none) after the user agreed; web and mail addresses go to
// the address opener without a question, other addresses are refused. Verbs other than "open" or
// empty are refused.
bool ExecProgram(TFrmHelpView* Sender, const QString& File, const QString& Params, uint16_t ShowCmd,
                 const QString& Verb = QString(), const QString& Folder = QString());
bool ExecParamMacros(TFrmHelpView* Sender, const TMacroCalls* Calls);
// The run of Calls when there are any; else whether a marker named Text exists.
bool TestMarkerMacro(TFrmHelpView* Sender, const QString& Text, const TMacroCalls* Calls);
bool MacroNotImplemented(TFrmHelpView* Sender, const TMacroInfo& Macro, const TMacroParams& Params);
// Reports a handler's error through the main form's macro error dialog.
void MacroError(const TMacroInfo& Macro, const QString& Message, const TMacroParams& Params);

// Asks whether the program may start (file and arguments); a yes/no question unless replaced.
extern std::function<bool(TFrmHelpView* Sender, const QString& File, const QString& Arguments)>
    ConfirmProgramStart;
// The question's text.
QString ProgramStartQuestion(const QString& File, const QString& Arguments);

// The background colour of pop-up texts set by SetPopupColor; empty until set.
extern QString PopupColor;
// Shows a splash picture of the help file; none shows nothing and succeeds.
extern std::function<bool(TFrmHelpView* Sender, const QString& Picture, int Seconds, int Percent)> SplashScreenHook;

// The handler of each of the 103 macros; the 25 the viewer does not carry out are MacroNotImplemented.
TMacroFunc MacroHandler(TMacroType Type);
