// The handlers of the macros that move through topics and panes, open, focus and close windows,
// start programs, test conditions and markers, and of the macros accepted without effect.

#include "viewer/MacroTypes.h"

#include "foundation/widgets/ExtDlg.h"
#include "viewer/HelpViewFrm.h"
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

using P = const TMacroParams&;
using M = const TMacroInfo&;

const QString& Text(P Params, size_t Index)
{
    static const QString omitted = OmittedValue;
    return Index < Params.size() ? Params[Index].Text : omitted;
}

// A text with "@" read as empty.
QString Given(P Params, size_t Index)
{
    const QString& text = Text(Params, Index);
    return text == OmittedValue ? QString() : text;
}

const TMacroCalls* Calls(P Params, size_t Index)
{
    return Index < Params.size() ? Params[Index].Calls.get() : nullptr;
}

TTopic* TopicOf(P Params, size_t Index)
{
    return Index < Params.size() ? Params[Index].Topic : nullptr;
}

bool LeavingTopic()
{
    return MacroContext == mcTopicLeave;
}

bool HAbout(TFrmHelpView*, M, P)
{
    if (FrmMain)
        FrmMain->ShowInfos();
    return true;
}

bool HAnnotate(TFrmHelpView* Sender, M, P)
{
    if (!Sender || !Sender->AktTopic() || Sender->AktTopic() == NoTopic)
        return false;
    Sender->ShowAnnotate();
    return true;
}

bool HBack(TFrmHelpView* Sender, M, P)
{
    if (MacroContext != mcNone || !Sender)
        return false;
    Sender->GoBack();
    return true;
}

bool HBookmarkDefine(TFrmHelpView* Sender, M, P)
{
    if (Sender)
        Sender->ShowFavoriten();
    return true;
}

bool HCollapseSections(TFrmHelpView* Sender, M, P)
{
    if (LeavingTopic())
        return false;
    if (Sender)
        Sender->CollapseSections();
    return true;
}

bool HExpandSections(TFrmHelpView* Sender, M, P)
{
    if (LeavingTopic())
        return false;
    if (Sender)
        Sender->ExpandSections();
    return true;
}

bool HClose(TFrmHelpView*, M, P)
{
    if (FrmMain && FrmMain->MainForm())
        FrmMain->MainForm()->close();
    else if (FrmMain)
        FrmMain->close();
    return true;
}

bool HCloseSecondarys(TFrmHelpView*, M, P)
{
    if (FrmMain)
        FrmMain->CloseSecondarys();
    return true;
}

QString WindowName(P Params)
{
    const QString name = Given(Params, 0);
    return name.isEmpty() ? QStringLiteral("main") : name;
}

bool HCloseWindow(TFrmHelpView*, M, P Params)
{
    if (WindowClasses)
        WindowClasses->CloseWindow(WindowName(Params));
    return true;
}

bool HFocusWindow(TFrmHelpView*, M, P Params)
{
    if (WindowClasses)
        WindowClasses->SetFocus(WindowName(Params));
    return true;
}

bool HContents(TFrmHelpView* Sender, M, P)
{
    if (Sender)
        Sender->ShowContent();
    return true;
}

bool HFind(TFrmHelpView* Sender, M, P)
{
    if (Sender)
        Sender->ShowSearch();
    return true;
}

bool HSearch(TFrmHelpView* Sender, M, P)
{
    if (Sender)
        Sender->ShowIndex();
    return true;
}

bool HMenu(TFrmHelpView* Sender, M, P)
{
    if (Sender && Sender->PMStandard())
        Sender->PMStandard()->popup(QCursor::pos());
    return true;
}

bool BrowseStep(TFrmHelpView* Sender, QAction* Button)
{
    if (MacroContext != mcNone || !Sender)
        return false;
    if (Button && Sender->BrowseBarVisible() && Button->isVisible() && Button->isEnabled())
        Button->trigger();
    return true;
}

bool HNext(TFrmHelpView* Sender, M, P)
{
    return BrowseStep(Sender, Sender ? Sender->AcBrowseNext : nullptr);
}

bool HPrev(TFrmHelpView* Sender, M, P)
{
    return BrowseStep(Sender, Sender ? Sender->AcBrowsePrev : nullptr);
}

bool HPrint(TFrmHelpView* Sender, M, P)
{
    if (Sender)
        Sender->PrintCurrentPage();
    return true;
}

bool HSetPopupColor(TFrmHelpView*, M, P Params)
{
    PopupColor = Text(Params, 0);
    return true;
}

bool HShowWarnings(TFrmHelpView*, M, P Params)
{
    const QString& value = Text(Params, 0);
    if (value == u"off")
        ShowMacroWarnings = false;
    else if (value == u"on")
        ShowMacroWarnings = true;
    return ShowMacroWarnings;
}

bool HSplashScreen(TFrmHelpView* Sender, M, P Params)
{
    if (LeavingTopic())
        return false;
    bool ok = false;
    int seconds = Text(Params, 1).toInt(&ok);
    if (!ok)
        seconds = 3;
    int percent = Text(Params, 2).toInt(&ok);
    if (!ok)
        percent = 100;
    return SplashScreenHook ? SplashScreenHook(Sender, Text(Params, 0), seconds, percent) : true;
}

bool HExecFile(TFrmHelpView* Sender, M, P Params)
{
    const uint16_t show = ShowCmdFromText(Text(Params, 2).toUpper());
    const bool result = ExecProgram(Sender, Text(Params, 0), Text(Params, 1), show);
    TTopic* topic = TopicOf(Params, 3);
    if (!result && topic && topic != NoTopic && FrmMain)
        FrmMain->ShowTopic(topic, true);
    return result;
}

bool HShellExecute(TFrmHelpView* Sender, M, P Params)
{
    return ExecProgram(Sender, Given(Params, 0), Given(Params, 1), ShowCmdFromText(Text(Params, 2)), Given(Params, 3),
                       Given(Params, 4));
}

// There is no control panel here: nothing starts.
bool HControlPanel(TFrmHelpView*, M, P)
{
    return true;
}

bool HJumpContents(TFrmHelpView*, M, P Params)
{
    QString file = Text(Params, 0);
    const qsizetype gt = file.indexOf(u'>');
    if (gt >= 0)
        file.truncate(gt);
    const QFileInfo info(file);
    if (!info.exists()) {
        if (FrmMain)
            FrmMain->ShowMessage(FrmMain->MsgFileNotFound, {file});
        return false;
    }
    if (info.suffix().toLower() == u"chm")
        return true;
    if (FrmMain)
        FrmMain->ShowMessage(FrmMain->MsgNoHelpFile, {file});
    return false;
}

bool HFileExist(TFrmHelpView*, M, P)
{
    return false;
}

bool HIfThen(TFrmHelpView* Sender, M, P Params)
{
    const bool condition = TestMarkerMacro(Sender, Text(Params, 0), Calls(Params, 0));
    if (condition)
        ExecParamMacros(Sender, Calls(Params, 1));
    return condition;
}

bool HIfThenElse(TFrmHelpView* Sender, M, P Params)
{
    const bool condition = TestMarkerMacro(Sender, Text(Params, 0), Calls(Params, 0));
    ExecParamMacros(Sender, Calls(Params, condition ? 1 : 2));
    return condition;
}

bool HNot(TFrmHelpView* Sender, M, P Params)
{
    return !TestMarkerMacro(Sender, Text(Params, 0), Calls(Params, 0));
}

bool HIsMark(TFrmHelpView*, M, P Params)
{
    return FindMacroMarker(Text(Params, 0)) != nullptr;
}

bool HIsNotMark(TFrmHelpView*, M, P Params)
{
    return FindMacroMarker(Text(Params, 0)) == nullptr;
}

bool HSaveMark(TFrmHelpView* Sender, M, P Params)
{
    TMacroMarker* marker = nullptr;
    if (AddMacroMarker(Text(Params, 0), marker))
        marker->mmTopic = Sender && Sender->AktTopic() ? Sender->AktTopic() : NoTopic;
    return true;
}

bool HGoToMark(TFrmHelpView*, M Macro, P Params)
{
    if (MacroContext != mcNone)
        return false;
    const TMacroMarker* marker = FindMacroMarker(Text(Params, 0));
    if (!marker) {
        MacroError(Macro, QStringLiteral("Keine Marke mit der Bezeichnung \"%1\" gefunden!").arg(Text(Params, 0)),
                   Params);
        return false;
    }
    if (FrmMain)
        FrmMain->ShowTopic(marker->mmTopic, true);
    return true;
}

bool HDeleteMark(TFrmHelpView*, M, P Params)
{
    if (TMacroMarker* marker = FindMacroMarker(Text(Params, 0)))
        DeleteMacroMarker(marker);
    return true;
}

bool HAccepted(TFrmHelpView*, M, P)
{
    return true;
}

bool HAcceptedUnlessLeaving(TFrmHelpView*, M, P)
{
    return !LeavingTopic();
}

} // namespace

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
    case mtBookmarkMore:
    case mtBrowseButtons:
    case mtCopyTopic:
    case mtJumpContext:
    case mtJumpId:
    case mtJumpKeyword:
    case mtPositionWindow: return HAccepted;
    case mtALink:
    case mtKLink:
    case mtShortCut:
    case mtPopupContext:
    case mtPopupID: return HAcceptedUnlessLeaving;
    default: return MacroNotImplemented;
    }
}
