#include "viewer/MacroTypes.h"

#include "foundation/StringList.h"
#include "platform/win/ProgramLauncher.h"
#include "viewer/HelpViewFrm.h"
#include "viewer/Main.h"
#include "viewer/MacroMarker.h"
#include "viewer/MacroStuff.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/WindowFormClass.h"
#include "viewer/WindowStuff.h"

#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <cstring>

TMacroInfos* MacroInfos = nullptr;
QString PopupColor;
std::function<bool(TFrmHelpView*, const QString&, int, int)> SplashScreenHook;

TMacroValue::TMacroValue() = default;
TMacroValue::TMacroValue(QString AText) : Text(std::move(AText)) {}
TMacroValue::TMacroValue(TMacroValue&&) noexcept = default;
TMacroValue& TMacroValue::operator=(TMacroValue&&) noexcept = default;
TMacroValue::~TMacroValue() = default;

bool TMacroParam::HasQuotes() const
{
    switch (FParamKind) {
    case pkValueList:
    case pkInputValue:
    case pkScreenValue:
    case pkColor:
    case pkTopicContext:
        return false;
    default:
        return true;
    }
}

TMacroInfo::TMacroInfo(TMacroType AMacroType, const QString& Name, const QString& Short, TMacroFunc AMacroFunc)
    : FMacroType(AMacroType), FSearch(QLocale().toLower(Name)), FFullName(Name), FShortName(Short),
      FMacroFunc(AMacroFunc)
{
}

void TMacroInfo::AddParam(TParamKind ParamKind, bool CanBeEmpty)
{
    FParams.emplace_back(ParamKind, CanBeEmpty);
}

bool TMacroInfo::ExecMacro(TFrmHelpView* Sender, const TMacroParams& Params) const
{
    return FMacroFunc ? FMacroFunc(Sender, *this, Params) : false;
}

QString TMacroInfo::GetContextID() const
{
    return QStringLiteral("Makro_") + FFullName;
}

void TMacroInfo::GetDefaultParams(TMacroParams& Params) const
{
    Params.clear();
    for (int32_t i = 0; i < ParamCount(); ++i)
        Params.emplace_back(OmittedValue);
}

QString TMacroInfo::GetMacroName() const
{
    return FShortName.isEmpty() ? FFullName : FShortName;
}

QString TMacroInfo::InfoText() const
{
    return FShortName.isEmpty() ? FFullName : FFullName + QStringLiteral(" (") + FShortName + u')';
}

TMacroInfos::TMacroInfos()
{
    FillTable();
}

TMacroInfos::~TMacroInfos() = default;

TMacroInfo& TMacroInfos::AddMacro(TMacroType Type, const char* Name, const char* Short, TMacroFunc Func)
{
    auto info = std::make_unique<TMacroInfo>(Type, QString::fromLatin1(Name), QString::fromLatin1(Short), Func);
    TMacroInfo& ref = *info;
    FMacrosFN.push_back(std::move(info));
    if (!ref.FShortName.isEmpty())
        FMacrosSN.push_back(&ref);
    return ref;
}

void TMacroInfos::FillTable()
{
    struct TRow
    {
        TMacroType Type;
        const char* Name;
        const char* Short;
        // Kinds as letters: a ValueList, o OtherList, c ComboBox, k Keywords, m Macro, M MarkerMacro,
        // f Filename, i ImageFile, v InputValue, t InputText, s ScreenValue, r Color, d Directory,
        // n TopicName, x TopicContext, p PopupName; "?" after a letter: may be empty.
        const char* Params;
    };
    static const TRow rows[] = {
        {mtAbout, "About", "", ""},
        {mtAddAccelerator, "AddAccelerator", "AA", "aam"},
        {mtALink, "ALink", "AL", "kan?o?"},
        {mtAnnotate, "Annotate", "", ""},
        {mtAppendItem, "AppendItem", "AI", "cttm"},
        {mtBack, "Back", "", ""},
        {mtBackFlush, "BackFlush", "", ""},
        {mtBookmarkDefine, "BookmarkDefine", "", ""},
        {mtBookmarkMore, "BookmarkMore", "", ""},
        {mtBrowseButtons, "BrowseButtons", "", ""},
        {mtChangeButtonBinding, "ChangeButtonBinding", "CBB", "om"},
        {mtChangeEnable, "ChangeEnable", "CE", "om"},
        {mtChangeItemBinding, "ChangeItemBinding", "CIB", "om"},
        {mtCheckItem, "CheckItem", "CI", "o"},
        {mtCollapseSections, "CollapseSections", "COS", ""},
        {mtClose, "Close", "", ""},
        {mtCloseSecondarys, "CloseSecondarys", "CS", ""},
        {mtCloseWindow, "CloseWindow", "CW", "o?"},
        {mtCompare, "Compare", "", "f"},
        {mtContents, "Contents", "", ""},
        {mtControlPanel, "ControlPanel", "", "ftv?"},
        {mtCopyTopic, "CopyTopic", "CT", ""},
        {mtCreateButton, "CreateButton", "CB", "ttmo?"},
        {mtCreateToolbarButton, "CreateToolbarButton", "CTB", "ttmo"},
        {mtDeleteItem, "DeleteItem", "", "o"},
        {mtDeleteMenu, "DeleteMenu", "", "o"},
        {mtDeleteMark, "DeleteMark", "", "o"},
        {mtDestroyButton, "DestroyButton", "", "o"},
        {mtDestroyToolbarButton, "DestroyToolbarButton", "", "o"},
        {mtDisableButton, "DisableButton", "DB", "o"},
        {mtDisableToolbarButton, "DisableToolbarButton", "DTB", "o"},
        {mtDisableItem, "DisableItem", "DI", "o"},
        {mtDisableMenu, "DisableMenu", "", "o"},
        {mtEnableButton, "EnableButton", "EB", "o"},
        {mtEnableToolbarButton, "EnableToolbarButton", "ETB", "o"},
        {mtEnableItem, "EnableItem", "EI", "o"},
        {mtEnableMenu, "EnableMenu", "", "o"},
        {mtEndMPrint, "EndMPrint", "", ""},
        {mtExecFile, "ExecFile", "EF", "ft?an?"},
        {mtExit, "Exit", "", ""},
        {mtExpandSections, "ExpandSections", "EXS", ""},
        {mtExtAbleItem, "ExtAbleItem", "EAI", "oa"},
        {mtExtInsertItem, "ExtInsertItem", "EII", "ottmva"},
        {mtExtInsertMenu, "ExtInsertMenu", "EIM", "ottva"},
        {mtFileExist, "FileExist", "FE", "f"},
        {mtFileOpen, "FileOpen", "FO", ""},
        {mtFind, "Find", "", ""},
        {mtFinder, "Finder", "FD", ""},
        {mtFloatingMenu, "FloatingMenu", "", ""},
        {mtFlush, "Flush", "FH", ""},
        {mtFocusWindow, "FocusWindow", "", "o"},
        {mtGenerate, "Generate", "", "vvv"},
        {mtGoToMark, "GoToMark", "", "o"},
        {mtHelpOn, "HelpOn", "", ""},
        {mtHelpOnTop, "HelpOnTop", "", ""},
        {mtHHVersion, "HHVersion", "", ""},
        {mtHistory, "History", "", ""},
        {mtIfThen, "IfThen", "IF", "Mm"},
        {mtIfThenElse, "IfThenElse", "IE", "Mmm"},
        {mtInitMPrint, "InitMPrint", "", ""},
        {mtInsertItem, "InsertItem", "", "ottmv"},
        {mtInsertMenu, "InsertMenu", "", "ttv"},
        {mtIsBook, "IsBook", "", ""},
        {mtIsMark, "IsMark", "", "o"},
        {mtIsNotMark, "IsNotMark", "NM", "o"},
        {mtJumpContents, "JumpContents", "", "f"},
        {mtJumpContext, "JumpContext", "JC", "f?c?x"},
        {mtJumpHash, "JumpHash", "JH", "f?c?v"},
        {mtJumpHelpOn, "JumpHelpOn", "", ""},
        {mtJumpId, "JumpId", "JI", "f?c?n"},
        {mtJumpKeyword, "JumpKeyword", "JK", "f?c?kn?"},
        {mtLoadButtonImage, "LoadButtonImage", "LBI", "tir?i?r?"},
        {mtLoadToolbarImage, "LoadToolbarImage", "LTI", "tir?i?r?"},
        {mtKLink, "KLink", "KL", "ka?n?o?"},
        {mtMenu, "Menu", "MU", ""},
        {mtMPrintHash, "MPrintHash", "", "v"},
        {mtMPrintID, "MPrintID", "", "n"},
        {mtNext, "Next", "", ""},
        {mtNoShow, "NoShow", "", ""},
        {mtNot, "Not", "", "M"},
        {mtPopupContext, "PopupContext", "PC", "f?p"},
        {mtPopupHash, "PopupHash", "", "f?v"},
        {mtPopupID, "PopupID", "PI", "f?p"},
        {mtPositionWindow, "PositionWindow", "PW", "ssssao?"},
        {mtPrev, "Prev", "", ""},
        {mtPrint, "Print", "", ""},
        {mtRegisterRoutine, "RegisterRoutine", "RR", "ftt"},
        {mtRemoveAccelerator, "RemoveAccelerator", "RA", "aa"},
        {mtResetMenu, "ResetMenu", "", ""},
        {mtSaveMark, "SaveMark", "", "t"},
        {mtSearch, "Search", "", ""},
        {mtSetContents, "SetContents", "", "fx"},
        {mtSetPopupColor, "SetPopupColor", "SPC", "r"},
        {mtShellExecute, "ShellExecute", "SE", "ft?ac?d?n?"},
        {mtShortCut, "ShortCut", "SH", "t?ft?v?v?vn"},
        {mtShowWarnings, "ShowWarnings", "", "a?"},
        {mtSplashScreen, "SplashScreen", "", "iv?v?"},
        {mtTCard, "TCard", "", "a"},
        {mtTest, "Test", "", "v"},
        {mtTestALink, "TestALink", "", "k"},
        {mtTestKLink, "TestKLink", "", "k"},
        {mtUncheckItem, "UncheckItem", "UI", "o"},
        {mtUpdateWindow, "UpdateWindow", "UW", "f?cn"},
    };
    static const char kinds[] = "aockmMfivtsrdnxp";
    FByType.assign(size_t(mtUpdateWindow) + 1, nullptr);
    for (const TRow& row : rows) {
        TMacroInfo& info = AddMacro(row.Type, row.Name, row.Short, MacroHandler(row.Type));
        for (const char* p = row.Params; *p; ++p) {
            const auto kind = TParamKind(std::strchr(kinds, *p) - kinds);
            const bool empty = p[1] == '?';
            info.AddParam(kind, empty);
            if (empty)
                ++p;
        }
        FByType[row.Type] = &info;
    }
    std::sort(FMacrosFN.begin(), FMacrosFN.end(),
              [](const auto& A, const auto& B) { return QString::compare(A->FSearch, B->FSearch) < 0; });
    std::sort(FMacrosSN.begin(), FMacrosSN.end(),
              [](const auto* A, const auto* B) { return QString::compare(A->FShortName, B->FShortName) < 0; });
}

const TMacroInfo& TMacroInfos::ByType(TMacroType Type) const
{
    return *FByType.at(size_t(Type));
}

TMacroFunc TMacroInfos::SetHandler(TMacroType Type, TMacroFunc Func)
{
    TMacroInfo* info = FByType.at(size_t(Type));
    return std::exchange(info->FMacroFunc, Func);
}

void TMacroInfos::FillComboBox(TStrings& Strings) const
{
    Strings.Clear();
    for (const auto& info : FMacrosFN)
        Strings.AddObject(info->InfoText(), info.get());
}

const TMacroInfo* TMacroInfos::FindMacro(const QString& MacroName) const
{
    if (MacroName.isEmpty())
        return nullptr;
    if (MacroName.size() <= 3) {
        const QString key = QLocale().toUpper(MacroName);
        const auto it = std::lower_bound(FMacrosSN.begin(), FMacrosSN.end(), key, [](const TMacroInfo* A, const QString& K) {
            return QString::compare(A->FShortName, K) < 0;
        });
        if (it != FMacrosSN.end() && (*it)->FShortName == key)
            return *it;
    }
    const QString key = QLocale().toLower(MacroName);
    const auto it = std::lower_bound(FMacrosFN.begin(), FMacrosFN.end(), key, [](const auto& A, const QString& K) {
        return QString::compare(A->FSearch, K) < 0;
    });
    return it != FMacrosFN.end() && (*it)->FSearch == key ? it->get() : nullptr;
}

QString GetParamText(const TMacroInfo& Info, const TMacroParams& Params, int32_t Index)
{
    if (Index < 0 || size_t(Index) >= Params.size())
        return OmittedValue;
    const TMacroValue& value = Params[size_t(Index)];
    switch (Info.Param(Index).ParamKind()) {
    case pkMacro:
    case pkMarkerMacro:
        if (value.Calls)
            return value.Calls->GetDispText();
        break;
    case pkKeywords:
        if (value.Keywords)
            return value.Keywords->DispText();
        break;
    case pkTopicName:
    case pkTopicContext:
        if (value.Topic && value.Topic != NoTopic)
            return Info.Param(Index).ParamKind() == pkTopicName ? value.Topic->Name()
                                                                : QString::number(value.Topic->Context());
        if (value.Number)
            return u'#' + QString::number(*value.Number);
        break;
    case pkPopupName:
        if (value.Number)
            return u'#' + QString::number(*value.Number);
        break;
    default:
        break;
    }
    return value.Text;
}

QString GetMacroDispText(const TMacroInfo& Info, const TMacroParams& Params)
{
    QString text = Info.FullName() + u'(';
    for (int32_t i = 0; i < Info.ParamCount(); ++i) {
        if (i > 0)
            text += QStringLiteral(", ");
        const QString param = GetParamText(Info, Params, i);
        if (!Info.Param(i).CanBeEmpty() || param != OmittedValue) {
            if (Info.Param(i).HasQuotes())
                text += OpenQuote + param + CloseQuote;
            else
                text += param;
        }
    }
    return text + u')';
}

uint16_t ShowCmdFromText(const QString& Text)
{
    bool ok = false;
    const int value = Text.toInt(&ok);
    if (ok && value != 4095)
        return uint16_t(value);
    static const std::pair<const char*, uint16_t> states[] = {
        {"SW_HIDE", 0},           {"SW_MINIMIZE", 6},        {"SW_RESTORE", 9},         {"SW_SHOW", 5},
        {"SW_SHOWMAXIMIZED", 3},  {"SW_SHOWMINIMIZED", 2},   {"SW_SHOWMINNOACTIVE", 7}, {"SW_SHOWNA", 8},
        {"SW_SHOWNOACTIVATE", 4}, {"SW_SHOWNORMAL", 1},
    };
    for (const auto& [name, state] : states)
        if (Text == QLatin1String(name))
            return state;
    return 5;
}

int32_t MenuStateFromText(const QString& Text)
{
    bool ok = false;
    const int value = Text.toInt(&ok);
    if (ok && value != 4095)
        return value;
    static const std::pair<const char*, int32_t> states[] = {
        {"ENABLED", 0}, {"DISABLED", 3}, {"GRAYED", 3}, {"CHECKED", 8}, {"UNCHECKED", 0}, {"SEPERATOR", 2048},
    };
    for (const auto& [name, state] : states)
        if (Text == QLatin1String(name))
            return state;
    return 0;
}

QString MacroWinName(const TFrmHelpView* Sender)
{
    if (!Sender)
        return {};
    const TWinFormClass* winClass = Sender->WinClass();
    return winClass ? winClass->Name() : Sender->objectName();
}

QString ProgramStartQuestion(const QString& File, const QString& Arguments)
{
    QString text = QStringLiteral("Die Hilfe möchte ein Programm oder Dokument starten:\n\n") + File;
    if (!Arguments.isEmpty())
        text += QStringLiteral("\nmit den Argumenten: ") + Arguments;
    return text + QStringLiteral("\n\nSoll es gestartet werden?");
}

std::function<bool(TFrmHelpView*, const QString&, const QString&)> ConfirmProgramStart =
    [](TFrmHelpView* Sender, const QString& File, const QString& Arguments) {
        return QMessageBox::question(Sender, Main::ProgName, ProgramStartQuestion(File, Arguments),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes;
    };

bool ExecProgram(TFrmHelpView* Sender, const QString& File, const QString& Params, uint16_t ShowCmd,
                 const QString& Verb, const QString& Folder)
{
    const QString verb = Verb.trimmed().toLower();
    if (!verb.isEmpty() && verb != u"open")
        return false;
    const QString file = File.trimmed();
    if (file.isEmpty())
        return false;
    const QString arguments = Params == OmittedValue ? QString() : Params;
    // An address: web and mail only, without a question; any other scheme is refused.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(file).hasMatch()) {
        const QString lower = file.toLower();
        if (lower.startsWith(u"http:") || lower.startsWith(u"https:") || lower.startsWith(u"mailto:"))
            return OpenHelpAddress(file);
        return false;
    }
    if (!ConfirmProgramStart || !ConfirmProgramStart(Sender, file, arguments))
        return false;
    TProgramStart start;
    start.File = file;
    start.Arguments = arguments;
    start.Verb = verb;
    start.Folder = Folder;
    start.ShowCmd = ShowCmd;
    return LaunchProgram(Sender, start);
}

bool ExecParamMacros(TFrmHelpView* Sender, const TMacroCalls* Calls)
{
    return Calls ? Calls->ExecMacros(Sender) : true;
}

bool TestMarkerMacro(TFrmHelpView* Sender, const QString& Text, const TMacroCalls* Calls)
{
    if (Calls)
        return Calls->ExecMacros(Sender);
    return FindMacroMarker(Text) != nullptr;
}

void MacroError(const TMacroInfo& Macro, const QString& Message, const TMacroParams& Params)
{
    if (FrmMain)
        FrmMain->ShowMacroError(Macro.FullName(), Message, GetMacroDispText(Macro, Params));
}

bool MacroNotImplemented(TFrmHelpView*, const TMacroInfo& Macro, const TMacroParams& Params)
{
    MacroError(Macro, QStringLiteral("Nicht implementiert!"), Params);
    return false;
}
