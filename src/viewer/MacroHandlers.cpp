// The handlers of the macros that move through topics and panes, open, focus and close windows,
// start programs, test conditions and markers, and of the macros accepted without effect.

#include "viewer/MacroTypes.h"

#include "foundation/widgets/ExtDlg.h"
#include "viewer/ButtonImages.h"
#include "viewer/HelpViewFrm.h"
#include "viewer/MacroAccel.h"
#include "viewer/MacroButtons.h"
#include "viewer/MacroMenus.h"
#include "viewer/Main.h"
#include "viewer/MacroMarker.h"
#include "viewer/MacroStuff.h"
#include "viewer/TopicStuff.h"
#include "viewer/WindowStuff.h"

#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtGui/QCursor>
#include <QtWidgets/QMenu>

namespace {

using TParamsRef = const TMacroParams&;
using TInfoRef = const TMacroInfo&;

// A parameter past the end reads like one given as omitted, so handlers need not check the count.
// The static copy lets a reference be returned in that case too; otherwise the reference is into
// Params and lives no longer than it.
const QString& ParamText(TParamsRef Params, size_t Index)
{
    static const QString omitted = OmittedValue;
    return Index < Params.size() ? Params[Index].Text : omitted;
}

// A text with "@" read as empty.
QString GivenParam(TParamsRef Params, size_t Index)
{
    const QString& text = ParamText(Params, Index);
    return text == OmittedValue ? QString() : text;
}

// Null when the parameter is missing or has no calls. The pointer is borrowed from Params, and a
// button given it through SetMacro keeps it unowned, so the parsed macro has to outlive that use.
const TMacroCalls* ParamCalls(TParamsRef Params, size_t Index)
{
    return Index < Params.size() ? Params[Index].Calls.get() : nullptr;
}

TTopic* ParamTopic(TParamsRef Params, size_t Index)
{
    return Index < Params.size() ? Params[Index].Topic : nullptr;
}

// The milder of two gates: it stops a macro only while a topic is being left. HBack, HGoToMark and
// the browse macros test for mcNone instead and so refuse every special context.
bool MacroLeavingTopic()
{
    return MacroContext == mcTopicLeave;
}

bool HAbout(TFrmHelpView*, TInfoRef, TParamsRef)
{
    if (FrmMain)
        FrmMain->ShowInfos();
    return true;
}

bool HAnnotate(TFrmHelpView* Sender, TInfoRef, TParamsRef)
{
    // Both null and NoTopic mean that there is nothing to annotate, and the macro then reports
    // failure.
    if (!Sender || !Sender->AktTopic() || Sender->AktTopic() == NoTopic)
        return false;
    Sender->ShowAnnotate();
    return true;
}

bool HBack(TFrmHelpView* Sender, TInfoRef, TParamsRef)
{
    // Moving on is allowed only outside special contexts, so a macro run while a topic is being
    // left cannot start another change of topic.
    if (MacroContext != mcNone || !Sender)
        return false;
    Sender->GoBack();
    return true;
}

bool HBookmarkDefine(TFrmHelpView* Sender, TInfoRef, TParamsRef)
{
    if (Sender)
        Sender->ShowFavoriten();
    return true;
}

bool HCollapseSections(TFrmHelpView* Sender, TInfoRef, TParamsRef)
{
    if (MacroLeavingTopic())
        return false;
    if (Sender)
        Sender->CollapseSections();
    return true;
}

bool HExpandSections(TFrmHelpView* Sender, TInfoRef, TParamsRef)
{
    if (MacroLeavingTopic())
        return false;
    if (Sender)
        Sender->ExpandSections();
    return true;
}

bool HClose(TFrmHelpView*, TInfoRef, TParamsRef)
{
    // The form shown as main form is closed first; FrmMain itself is closed only when there is
    // none.
    if (FrmMain && FrmMain->MainForm())
        FrmMain->MainForm()->close();
    else if (FrmMain)
        FrmMain->close();
    return true;
}

bool HCloseSecondarys(TFrmHelpView*, TInfoRef, TParamsRef)
{
    if (FrmMain)
        FrmMain->CloseSecondarys();
    return true;
}

// A missing, "@" or empty first parameter means the window "main", for closing as well as for
// focusing.
QString MacroWindowName(TParamsRef Params)
{
    const QString name = GivenParam(Params, 0);
    return name.isEmpty() ? QStringLiteral("main") : name;
}

bool HCloseWindow(TFrmHelpView*, TInfoRef, TParamsRef Params)
{
    if (WindowClasses)
        WindowClasses->CloseWindow(MacroWindowName(Params));
    return true;
}

bool HFocusWindow(TFrmHelpView*, TInfoRef, TParamsRef Params)
{
    if (WindowClasses)
        WindowClasses->SetFocus(MacroWindowName(Params));
    return true;
}

bool HContents(TFrmHelpView* Sender, TInfoRef, TParamsRef)
{
    if (Sender)
        Sender->ShowContent();
    return true;
}

bool HFind(TFrmHelpView* Sender, TInfoRef, TParamsRef)
{
    if (Sender)
        Sender->ShowSearch();
    return true;
}

bool HSearch(TFrmHelpView* Sender, TInfoRef, TParamsRef)
{
    if (Sender)
        Sender->ShowIndex();
    return true;
}

bool HMenu(TFrmHelpView* Sender, TInfoRef, TParamsRef)
{
    // popup returns at once instead of waiting for a choice, so macros that follow run while the
    // menu is still open.
    if (Sender && Sender->PMStandard())
        Sender->PMStandard()->popup(QCursor::pos());
    return true;
}

// Goes through the browse action, so the step does what a click on that button would do. A hidden
// bar or an unusable button makes no step but still counts as success; only a special context or a
// missing view fails.
bool MacroBrowseStep(TFrmHelpView* Sender, QAction* Button)
{
    if (MacroContext != mcNone || !Sender)
        return false;
    if (Button && Sender->BrowseBarVisible() && Button->isVisible() && Button->isEnabled())
        Button->trigger();
    return true;
}

bool HNext(TFrmHelpView* Sender, TInfoRef, TParamsRef)
{
    // The action is read only when there is a view; MacroBrowseStep turns down a null Sender
    // itself.
    return MacroBrowseStep(Sender, Sender ? Sender->AcBrowseNext : nullptr);
}

bool HPrev(TFrmHelpView* Sender, TInfoRef, TParamsRef)
{
    return MacroBrowseStep(Sender, Sender ? Sender->AcBrowsePrev : nullptr);
}

bool HPrint(TFrmHelpView* Sender, TInfoRef, TParamsRef)
{
    if (Sender)
        Sender->PrintCurrentPage();
    return true;
}

bool HSetPopupColor(TFrmHelpView*, TInfoRef, TParamsRef Params)
{
    // Stored as text without a check; an omitted parameter stores the omitted mark.
    PopupColor = ParamText(Params, 0);
    return true;
}

bool HShowWarnings(TFrmHelpView*, TInfoRef, TParamsRef Params)
{
    const QString& value = ParamText(Params, 0);
    if (value == u"off")
        ShowMacroWarnings = false;
    else if (value == u"on")
        ShowMacroWarnings = true;
    // The result is the setting now in force, not success, so "off" returns false. Any other text,
    // an omitted one included, changes nothing and returns the current setting.
    return ShowMacroWarnings;
}

bool HSplashScreen(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    if (MacroLeavingTopic())
        return false;
    bool ok = false;
    // A text that is no number gives 3 seconds and 100 percent, while a given "0" is kept as 0.
    // The flag is written anew by each toInt, so each default must be chosen before the next
    // conversion.
    int seconds = ParamText(Params, 1).toInt(&ok);
    if (!ok)
        seconds = 3;
    int percent = ParamText(Params, 2).toInt(&ok);
    if (!ok)
        percent = 100;
    // Without a hook there is nothing to show and the macro counts as done.
    return SplashScreenHook ? SplashScreenHook(Sender, ParamText(Params, 0), seconds, percent) : true;
}

bool HExecFile(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    const uint16_t show = ShowCmdFromText(ParamText(Params, 2).toUpper());
    const bool result = ExecProgram(Sender, ParamText(Params, 0), ParamText(Params, 1), show);
    TTopic* topic = ParamTopic(Params, 3);
    // The fourth parameter is a fallback topic, shown only when the program could not be started.
    // The macro still returns false in that case.
    if (!result && topic && topic != NoTopic && FrmMain)
        FrmMain->ShowTopic(topic, true);
    return result;
}

bool HShellExecute(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    // GivenParam turns omitted parameters into empty texts, so ExecProgram does not receive the
    // "@" mark as a file name or argument.
    return ExecProgram(Sender, GivenParam(Params, 0), GivenParam(Params, 1), ShowCmdFromText(ParamText(Params, 2)), GivenParam(Params, 3),
                       GivenParam(Params, 4));
}

// There is no control panel here: nothing starts.
bool HControlPanel(TFrmHelpView*, TInfoRef, TParamsRef)
{
    return true;
}

bool HJumpContents(TFrmHelpView*, TInfoRef, TParamsRef Params)
{
    QString file = ParamText(Params, 0);
    // Drops a window name that follows the file: "help.chm>main" is checked as "help.chm".
    const qsizetype gt = file.indexOf(u'>');
    if (gt >= 0)
        file.truncate(gt);
    const QFileInfo info(file);
    if (!info.exists()) {
        if (FrmMain)
            FrmMain->ShowMessage(FrmMain->MsgFileNotFound, {file});
        return false;
    }
    // Only the part after the last dot counts, in either case, so "Guide.v2.CHM" is accepted.
    if (info.suffix().toLower() == u"chm")
        return true;
    if (FrmMain)
        FrmMain->ShowMessage(FrmMain->MsgNoHelpFile, {file});
    return false;
}

bool HFileExist(TFrmHelpView*, TInfoRef, TParamsRef)
{
    return false;
}

// Returns the condition and not the outcome of the macros it ran, so it can itself serve as a
// condition. The test gets both forms of the first parameter, its text and its parsed calls.
bool HIfThen(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    const bool condition = TestMarkerMacro(Sender, ParamText(Params, 0), ParamCalls(Params, 0));
    if (condition)
        ExecParamMacros(Sender, ParamCalls(Params, 1));
    return condition;
}

bool HIfThenElse(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    const bool condition = TestMarkerMacro(Sender, ParamText(Params, 0), ParamCalls(Params, 0));
    // Parameter 1 is the branch for true and 2 the one for false. If the chosen one is missing,
    // ExecParamMacros receives null.
    ExecParamMacros(Sender, ParamCalls(Params, condition ? 1 : 2));
    return condition;
}

// Evaluates its parameter just as HIfThen does and turns the result round, so tests can be nested.
bool HNot(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    return !TestMarkerMacro(Sender, ParamText(Params, 0), ParamCalls(Params, 0));
}

bool HIsMark(TFrmHelpView*, TInfoRef, TParamsRef Params)
{
    return FindMacroMarker(ParamText(Params, 0)) != nullptr;
}

bool HIsNotMark(TFrmHelpView*, TInfoRef, TParamsRef Params)
{
    return FindMacroMarker(ParamText(Params, 0)) == nullptr;
}

bool HSaveMark(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    TMacroMarker* marker = nullptr;
    // The topic is written only when AddMacroMarker returns true. Without a view or a current
    // topic the marker gets NoTopic, so mmTopic is not set to null here.
    if (AddMacroMarker(ParamText(Params, 0), marker))
        marker->mmTopic = Sender && Sender->AktTopic() ? Sender->AktTopic() : NoTopic;
    return true;
}

bool HGoToMark(TFrmHelpView*, TInfoRef Macro, TParamsRef Params)
{
    if (MacroContext != mcNone)
        return false;
    const TMacroMarker* marker = FindMacroMarker(ParamText(Params, 0));
    // A jump to an unknown marker is reported and fails, whereas HDeleteMark passes over an
    // unknown one and succeeds.
    if (!marker) {
        MacroError(Macro, QStringLiteral("Keine Marke mit der Bezeichnung \"%1\" gefunden!").arg(ParamText(Params, 0)),
                   Params);
        return false;
    }
    if (FrmMain)
        FrmMain->ShowTopic(marker->mmTopic, true);
    return true;
}

bool HDeleteMark(TFrmHelpView*, TInfoRef, TParamsRef Params)
{
    if (TMacroMarker* marker = FindMacroMarker(ParamText(Params, 0)))
        DeleteMacroMarker(marker);
    return true;
}

// Shared by the macro types that MacroHandler lets through with success and no action, whatever
// the context.
bool HAccepted(TFrmHelpView*, TInfoRef, TParamsRef)
{
    return true;
}

// Like HAccepted, but reports failure while a topic is being left.
bool HAcceptedUnlessLeaving(TFrmHelpView*, TInfoRef, TParamsRef)
{
    return !MacroLeavingTopic();
}

// Buttons, menus, pictures and accelerators.

// The caption without its first "&".
QString ButtonCaption(const QString& Text)
{
    QString caption = Text;
    // Only the first "&" goes: "&Load && Run" becomes "Load && Run".
    const qsizetype amp = caption.indexOf(u'&');
    if (amp >= 0)
        caption.remove(amp, 1);
    return caption;
}

// Without an image set the result is NoButtonImage; otherwise it is whatever FindImage returns for
// the ID.
TButtonImage* ImageOf(TButtonImages* Images, const QString& ImageID)
{
    return Images ? Images->FindImage(ImageID) : NoButtonImage;
}

bool HCreateButton(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    // A known ID returns the existing button, so running the macro again replaces caption, calls
    // and image but keeps the enabled state.
    TMacroBtn* button = AddMacroBtn(MacroWinName(Sender), ParamText(Params, 0));
    button->SetCaption(ButtonCaption(ParamText(Params, 1)));
    button->SetMacro(ParamCalls(Params, 2));
    button->SetImage(ImageOf(MacroButtonImages, ParamText(Params, 3)));
    // No control is made or altered here. The row shows the new values only after
    // RecreateMacroBtns, and this flag records that such a rebuild is due.
    MacroBtnsChanged = true;
    return true;
}

bool HDestroyButton(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    // One name serves both search and deletion, since DeleteButton ignores a button that is not in
    // the named window's list.
    const QString name = MacroWinName(Sender);
    if (TMacroBtn* button = FindMacroBtn(name, ParamText(Params, 0)))
        DeleteMacroBtn(name, button);
    MacroBtnsChanged = true;
    return true;
}

// The template argument yields two plain handlers from one body, one to enable and one to disable.
// No rebuild is flagged, because SetEnabled passes the state straight to an existing control.
template <bool Value> bool HAbleButton(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    if (TMacroBtn* button = FindMacroBtn(MacroWinName(Sender), ParamText(Params, 0)))
        button->SetEnabled(Value);
    return true;
}

// Both forms replace the calls; only the true form also enables the button. A missing second
// parameter leaves the button with null calls.
template <bool Enable> bool HButtonBinding(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    if (TMacroBtn* button = FindMacroBtn(MacroWinName(Sender), ParamText(Params, 0))) {
        button->SetMacro(ParamCalls(Params, 1));
        if (Enable)
            button->SetEnabled(true);
    }
    return true;
}

// Must give the same key that TToolbarBtns::AddButton takes from the form, its object name, or
// buttons would be filed under one name and sought under another.
QString ToolWinName(const TFrmHelpView* Sender)
{
    return Sender ? Sender->objectName() : QString();
}

bool HCreateToolbarButton(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    // Unlike HCreateButton, a known ID leaves the old button unchanged, and the caption is passed
    // on with its "&". No rebuild is needed, since AddButton makes the action itself.
    if (Sender)
        AddToolBtn(Sender, ParamText(Params, 0), ParamText(Params, 1), ParamCalls(Params, 2),
                   ImageOf(ToolbarButtonImages, ParamText(Params, 3)));
    return true;
}

bool HDestroyToolbarButton(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    const QString name = ToolWinName(Sender);
    if (TToolBtn* button = FindToolBtn(name, ParamText(Params, 0)))
        DeleteToolBtn(name, button);
    return true;
}

template <bool Value> bool HAbleToolbarButton(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    if (TToolBtn* button = FindToolBtn(ToolWinName(Sender), ParamText(Params, 0)))
        button->SetEnabled(Value);
    return true;
}

// A decimal number, else -1 (append).
int32_t MenuPosition(const QString& Text)
{
    bool ok = false;
    // " 3 " gives 3, while "@" and "0x2" give -1. A negative number is passed on as written.
    const int32_t value = Text.trimmed().toInt(&ok);
    return ok ? value : -1;
}

// Upper-cased and trimmed; of two states joined by "|" the second.
int32_t MenuState(const QString& Text)
{
    QString state = Text.toUpper().trimmed();
    // The cut is at the first bar: "a | b" becomes "B", and "a|b|c" becomes "B|C".
    const qsizetype bar = state.indexOf(u'|');
    if (bar >= 0)
        state = state.mid(bar + 1).trimmed();
    return MenuStateFromText(state);
}

// Null without a view. MacroItem, MacroMenu and ParentMenu then return null too, so a handler that
// holds an item or menu may use MenusOf(Sender) without testing it again.
TMacroMItems* MenusOf(TFrmHelpView* Sender)
{
    return Sender ? Sender->MacroMItems() : nullptr;
}

TMacroMItem* MacroItem(TFrmHelpView* Sender, const QString& ID)
{
    TMacroMItems* items = MenusOf(Sender);
    return items ? items->FindMacroMItem(ID) : nullptr;
}

TMacroMItem* MacroMenu(TFrmHelpView* Sender, const QString& ID)
{
    TMacroMItems* items = MenusOf(Sender);
    return items ? items->FindMacroMenu(ID) : nullptr;
}

// The parent menu of an add, or the missing-menu error.
TMacroMItem* ParentMenu(TFrmHelpView* Sender, TInfoRef Macro, TParamsRef Params)
{
    // The parent's ID is always parameter 0 of the adding macros. A missing view ends in the same
    // error as an unknown ID.
    TMacroMItem* menu = MacroMenu(Sender, ParamText(Params, 0));
    if (!menu)
        MacroError(Macro, QStringLiteral("Kein Menü mit der ID \"%1\" gefunden!").arg(ParamText(Params, 0)), Params);
    return menu;
}

bool HInsertMenu(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    TMacroMItems* items = MenusOf(Sender);
    // Has no parent parameter, unlike HExtInsertMenu; without a menu collection the macro fails.
    return items && items->AddNewSubMenu(ParamText(Params, 0), ParamText(Params, 1), MenuPosition(ParamText(Params, 2)));
}

bool HExtInsertMenu(TFrmHelpView* Sender, TInfoRef Macro, TParamsRef Params)
{
    TMacroMItem* parent = ParentMenu(Sender, Macro, Params);
    if (!parent)
        return false;
    const int32_t state = MenuState(ParamText(Params, 4));
    const int32_t position = MenuPosition(ParamText(Params, 3));
    // With state 2048 an item captioned "-" is added in place of a submenu. The caption parameter
    // is then ignored, the state passed on is 0 and the item has no calls.
    if (state == 2048)
        return MenusOf(Sender)->AddNewItem(parent, ParamText(Params, 1), QStringLiteral("-"), position, 0, NoMacroCalls);
    return MenusOf(Sender)->AddNewSubMenu(parent, ParamText(Params, 1), ParamText(Params, 2), position, state);
}

// The three item macros share parameters 0 to 3: parent, ID, caption and calls. They differ only
// in the position and state that they hand in. Success means that the parent was found; the result
// of AddNewItem is not looked at.
bool AddItemTo(TFrmHelpView* Sender, TInfoRef Macro, TParamsRef Params, int32_t Position, int32_t State)
{
    TMacroMItem* parent = ParentMenu(Sender, Macro, Params);
    if (!parent)
        return false;
    MenusOf(Sender)->AddNewItem(parent, ParamText(Params, 1), ParamText(Params, 2), Position, State, ParamCalls(Params, 3));
    return true;
}

bool HAppendItem(TFrmHelpView* Sender, TInfoRef Macro, TParamsRef Params)
{
    // Position -1 appends, and state 0 is the plain default that HInsertItem uses as well.
    return AddItemTo(Sender, Macro, Params, -1, 0);
}

bool HInsertItem(TFrmHelpView* Sender, TInfoRef Macro, TParamsRef Params)
{
    return AddItemTo(Sender, Macro, Params, MenuPosition(ParamText(Params, 4)), 0);
}

bool HExtInsertItem(TFrmHelpView* Sender, TInfoRef Macro, TParamsRef Params)
{
    return AddItemTo(Sender, Macro, Params, MenuPosition(ParamText(Params, 4)), MenuState(ParamText(Params, 5)));
}

bool HDeleteItem(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    // An unknown ID is no error, so deleting twice succeeds both times.
    if (TMacroMItem* item = MacroItem(Sender, ParamText(Params, 0)))
        MenusOf(Sender)->DeleteMacroMItem(item);
    return true;
}

bool HDeleteMenu(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    if (TMacroMItem* menu = MacroMenu(Sender, ParamText(Params, 0)))
        MenusOf(Sender)->DeleteMacroMItem(menu);
    return true;
}

template <bool Value> bool HAbleItem(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    if (TMacroMItem* item = MacroItem(Sender, ParamText(Params, 0)))
        item->SetEnabled(Value);
    return true;
}

template <bool Value> bool HAbleMenu(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    if (TMacroMItem* menu = MacroMenu(Sender, ParamText(Params, 0)))
        menu->SetEnabled(Value);
    return true;
}

template <bool Value> bool HCheckItem(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    if (TMacroMItem* item = MacroItem(Sender, ParamText(Params, 0)))
        item->SetChecked(Value);
    return true;
}

bool HChangeItemBinding(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    if (TMacroMItem* item = MacroItem(Sender, ParamText(Params, 0))) {
        const TMacroCalls* calls = ParamCalls(Params, 1);
        // Missing calls are replaced by NoMacroCalls, so this macro can unbind an item without
        // giving it a null pointer.
        item->SetMacro(calls ? calls : NoMacroCalls);
    }
    return true;
}

bool HExtAbleItem(TFrmHelpView* Sender, TInfoRef, TParamsRef Params)
{
    // The state word goes through the same MenuState as in the inserting macros, so both accept
    // the same spellings.
    if (TMacroMItem* item = MacroItem(Sender, ParamText(Params, 0)))
        item->SetState(MenuState(ParamText(Params, 1)));
    return true;
}

bool HResetMenu(TFrmHelpView* Sender, TInfoRef, TParamsRef)
{
    if (TMacroMItems* items = MenusOf(Sender))
        items->ResetMacroMenu();
    return true;
}

// "@" for a disabled value names the enabled one.
QString OrEnabled(TParamsRef Params, size_t Index, size_t EnabledIndex)
{
    const QString& text = ParamText(Params, Index);
    // Only an omitted value falls back; an empty text is kept as it is.
    return text == OmittedValue ? ParamText(Params, EnabledIndex) : text;
}

bool HLoadButtonImage(TFrmHelpView*, TInfoRef, TParamsRef Params)
{
    // Parameters 1 and 2 describe the enabled picture, 3 and 4 the disabled one. Each of the
    // latter falls back by itself: with 3 given and 4 omitted, the disabled picture uses 3 and 2.
    if (MacroButtonImages)
        MacroButtonImages->LoadImage(ParamText(Params, 0), ParamText(Params, 1), ParamText(Params, 2),
                                     OrEnabled(Params, 3, 1), OrEnabled(Params, 4, 2));
    return true;
}

bool HLoadToolbarImage(TFrmHelpView*, TInfoRef, TParamsRef Params)
{
    if (ToolbarButtonImages)
        ToolbarButtonImages->LoadImage(ParamText(Params, 0), ParamText(Params, 1), ParamText(Params, 2));
    return true;
}

uint16_t AccelNumber(const QString& Text)
{
    bool ok = false;
    const uint value = Text.trimmed().toUInt(&ok);
    // Values above 65535 are refused rather than cut to 16 bits, where 65601 would turn into 65.
    // Refused and unreadable texts, such as "-1" or "0x41", all become 0.
    return ok && value <= 0xFFFF ? uint16_t(value) : 0;
}

bool HAddAccelerator(TFrmHelpView*, TInfoRef, TParamsRef Params)
{
    TMacroAccel* accel = nullptr;
    // Only a new pair takes the macro; a pair already recorded keeps its old text. The record
    // holds text rather than a pointer to the calls, so it does not depend on Params. Without
    // parsed calls the parameter's own text is stored.
    if (AddMacroAccel(AccelNumber(ParamText(Params, 0)), AccelNumber(ParamText(Params, 1)), accel))
        accel->maMacro = ParamCalls(Params, 2) ? ParamCalls(Params, 2)->GetDispText() : ParamText(Params, 2);
    return true;
}

bool HRemoveAccelerator(TFrmHelpView*, TInfoRef, TParamsRef Params)
{
    // Converts with the same AccelNumber as the adding macro, so texts that recorded a pair also
    // find it again. An unknown pair is passed over with success.
    if (TMacroAccel* accel = FindMacroAccel(AccelNumber(ParamText(Params, 0)), AccelNumber(ParamText(Params, 1))))
        DeleteMacroAccel(accel);
    return true;
}

} // namespace

// Maps each macro type to its handler. Types not listed get MacroNotImplemented, so the caller has
// a function to call in either case. A new handler takes effect only once its type has a case
// here.
TMacroFunc MacroHandler(TMacroType Type)
{
    switch (Type) {
    case mtAbout: return HAbout;
    case mtAnnotate: return HAnnotate;
    case mtBack: return HBack;
    case mtBookmarkDefine: return HBookmarkDefine;
    case mtCollapseSections: return HCollapseSections;
    case mtExpandSections: return HExpandSections;
    case mtClose:
    case mtExit: return HClose;
    case mtCloseSecondarys: return HCloseSecondarys;
    case mtCloseWindow: return HCloseWindow;
    case mtFocusWindow: return HFocusWindow;
    case mtContents:
    case mtFinder: return HContents;
    case mtFind: return HFind;
    case mtSearch: return HSearch;
    case mtFloatingMenu:
    case mtMenu: return HMenu;
    case mtNext: return HNext;
    case mtPrev: return HPrev;
    case mtPrint: return HPrint;
    case mtSetPopupColor: return HSetPopupColor;
    case mtShowWarnings: return HShowWarnings;
    case mtSplashScreen: return HSplashScreen;
    case mtExecFile: return HExecFile;
    case mtShellExecute: return HShellExecute;
    case mtControlPanel: return HControlPanel;
    case mtJumpContents: return HJumpContents;
    case mtFileExist: return HFileExist;
    case mtIfThen: return HIfThen;
    case mtIfThenElse: return HIfThenElse;
    case mtNot: return HNot;
    case mtIsMark: return HIsMark;
    case mtIsNotMark: return HIsNotMark;
    case mtSaveMark: return HSaveMark;
    case mtGoToMark: return HGoToMark;
    case mtDeleteMark: return HDeleteMark;
    // These types have no action of their own and succeed in every context.
    case mtBookmarkMore:
    case mtBrowseButtons:
    case mtCopyTopic:
    case mtJumpContext:
    case mtJumpId:
    case mtJumpKeyword:
    case mtPositionWindow: return HAccepted;
    // These types also do nothing, but fail while a topic is being left.
    case mtALink:
    case mtKLink:
    case mtShortCut:
    case mtPopupContext:
    case mtPopupID: return HAcceptedUnlessLeaving;
    case mtCreateButton: return HCreateButton;
    case mtDestroyButton: return HDestroyButton;
    case mtDisableButton: return HAbleButton<false>;
    case mtEnableButton: return HAbleButton<true>;
    // This pair shares one body: the first changes only the calls, the second also enables the
    // button.
    case mtChangeButtonBinding: return HButtonBinding<false>;
    case mtChangeEnable: return HButtonBinding<true>;
    case mtCreateToolbarButton: return HCreateToolbarButton;
    case mtDestroyToolbarButton: return HDestroyToolbarButton;
    case mtDisableToolbarButton: return HAbleToolbarButton<false>;
    case mtEnableToolbarButton: return HAbleToolbarButton<true>;
    case mtInsertMenu: return HInsertMenu;
    case mtExtInsertMenu: return HExtInsertMenu;
    case mtAppendItem: return HAppendItem;
    case mtInsertItem: return HInsertItem;
    case mtExtInsertItem: return HExtInsertItem;
    case mtDeleteItem: return HDeleteItem;
    case mtDeleteMenu: return HDeleteMenu;
    case mtDisableItem: return HAbleItem<false>;
    case mtEnableItem: return HAbleItem<true>;
    case mtDisableMenu: return HAbleMenu<false>;
    case mtEnableMenu: return HAbleMenu<true>;
    case mtCheckItem: return HCheckItem<true>;
    case mtUncheckItem: return HCheckItem<false>;
    case mtChangeItemBinding: return HChangeItemBinding;
    case mtExtAbleItem: return HExtAbleItem;
    case mtResetMenu: return HResetMenu;
    case mtLoadButtonImage: return HLoadButtonImage;
    case mtLoadToolbarImage: return HLoadToolbarImage;
    case mtAddAccelerator: return HAddAccelerator;
    case mtRemoveAccelerator: return HRemoveAccelerator;
    default: return MacroNotImplemented;
    }
}
