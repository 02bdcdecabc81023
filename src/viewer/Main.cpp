#include "viewer/Main.h"

#include "viewer/AnnotateStuff.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/StringList.h"
#include "platform/ipc/RequestChannel.h"
#include "viewer/HelpFile.h"
#include "viewer/HelpViewFrm.h"
#include "viewer/HtmlStreams.h"
#include "viewer/KeywordStuff.h"
#include "viewer/MacroStuff.h"
#include "viewer/BrowseStuff.h"
#include "viewer/ButtonStuff.h"
#include "viewer/ContentStuff.h"
#include "viewer/PopupStuff.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/ViewerOptions.h"
#include "viewer/WindowFormClass.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

#include <cmath>

TFrmMain* FrmMain = nullptr;

namespace {

TExtDialog* MakeDialog(QObject* Owner, TMsgDlgType Kind, int32_t Symbol, const QString& Title,
                       const QStringList& Lines)
{
    auto* dialog = new TExtDialog(Owner);
    dialog->DialogType = Kind;
    dialog->NewStyle = true;
    dialog->SymbolIndex = Symbol;
    dialog->Title = Title;
    dialog->Info = Lines;
    dialog->Alignment = taCenter;
    return dialog;
}

} // namespace

TLoadSteps TLoadSteps::Standard()
{
    TLoadSteps steps;
    steps.Macros = [] { ::Macros->Read(); };
    steps.Keywords = [] { ::Keywords->Read(); };
    steps.ALinks = [] { ::ALinks->Read(); };
    steps.Windows = [] { WindowClasses->Read(); };
    steps.Topics = [] { ::Topics->Read(); };
    steps.Content = [] { ::Content->Read(); };
    steps.Sequenzes = [] { ::BrowseSequenzes->Read(); };
    steps.Popups = [] { LoadPopups(); };
    steps.Buttons = [] { ::BtnInfos->Read(); };
    steps.Annotations = [] { ReadAnnotations(); };
    steps.AfterLoadMacros = [] { ::Macros->AfterLoad(); };
    steps.AfterLoadKeywords = [] { ::Keywords->AfterLoad(); };
    steps.AfterLoadALinks = [] { ::ALinks->AfterLoad(); };
    steps.AfterLoadButtons = [] { ::BtnInfos->AfterLoad(); };
    steps.OpenOptions = [] { ::OpenOptions(); };
    return steps;
}

TFrmMain::TFrmMain(QWidget* AOwner) : QWidget(AOwner)
{
    const QString q = QStringLiteral("\"%s\"");
    MsgNoFileParam = MakeDialog(this, mtCustom, 14, QString(),
                                {QStringLiteral("Es wurde keine Hilfedatei angegeben."), QString(),
                                 QStringLiteral("Der Viewer wird automatisch beendet.")});
    MsgFileNotFound = MakeDialog(this, mtInformation, 28, QStringLiteral("Datei nicht gefunden!"),
                                 {QStringLiteral("Die angegebene Hilfe-Datei"), q,
                                  QStringLiteral("konnte nicht gefunden werden!"), QString(),
                                  QStringLiteral("Eventuell muss die entsprechende"),
                                  QStringLiteral("Applikation neu installiert werden.")});
    MsgNoHelpFile = MakeDialog(this, mtInformation, 23, QStringLiteral("Fehler!"),
                               {QStringLiteral("Die angegebene Datei"), q, QStringLiteral("ist keine Hilfe-Datei!")});
    MsgWrongVersion = MakeDialog(this, mtError, 28, QStringLiteral("Falsche Version!"),
                                 {QStringLiteral("Um die Hilfe-Datei"), q, QStringLiteral("verwenden zu können,"),
                                  QStringLiteral("wird eine aktuellere Version"),
                                  QStringLiteral("des Pelvant's Dunmere-Viewers benötigt.")});
    MsgNoContext = MakeDialog(this, mtError, 28, QStringLiteral("Fehler!"),
                              {QStringLiteral("Es konnte kein Thema mit der"), QStringLiteral("Kontext-Nummer %d "),
                               QStringLiteral("gefunden werden.")});
    MsgNoKeyword = MakeDialog(this, mtError, 28, QStringLiteral("Fehler!"),
                              {QStringLiteral("Es konnte kein Thema mit dem"), QStringLiteral("Namen \"%s\""),
                               QStringLiteral("gefunden werden.")});
    MsgMacroError = MakeDialog(this, mtWarning, 30, QStringLiteral("Makro-Fehler:"),
                               {QStringLiteral("Das Makro \"%s\" erzeugte folgenden Fehler:"), QStringLiteral("%s"),
                                QString(), QStringLiteral("Parameter: %s")});
    DlgInfos = MakeDialog(this, mtInformation, 17, QStringLiteral("Informationen zum Hilfetext:"),
                          {QStringLiteral("%s%sHilfetext erstellt mit:"), QStringLiteral("Pelvant's Dunmere %s"),
                           QStringLiteral("%s"), QString()});
    MsgLinkNoKeywords = MakeDialog(this, mtCustom, 25, QString(),
                                   {QStringLiteral("Dieser Link ist nicht mit Themen verbunden.")});
    DlgFavLoeschen = MakeDialog(this, mtCustom, 4, QStringLiteral("Entfernen?"),
                                {QStringLiteral("Soll das Thema"), q,
                                 QStringLiteral("wirklich aus der Liste der Favoriten entfernt werden?")});
    DlgFavLoeschen->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
    DlgFavLoeschen->SetBtnDefault(2);
    MsgNotFound = MakeDialog(this, mtCustom, 18, QStringLiteral("Suche ..."),
                             {QStringLiteral("Es wurden keine Themen gefunden!")});
    MsgAnnotationNotSaved = MakeDialog(this, mtError, 28, QStringLiteral("Anmerkung nicht gespeichert!"),
                                       {QStringLiteral("Die Anmerkung konnte nicht gespeichert werden."), QString(),
                                        QStringLiteral("%s")});

    ShowDialog = ShowInFront;
    FRequestServer = new TRequestServer(this);
    FRequestServer->OnRequest = [this](int32_t Code, int32_t Param) { HandleRequest(Code, Param); };
}

TFrmMain::~TFrmMain()
{
    SaveZoom();
    if (FrmMain == this)
        FrmMain = nullptr;
}

int32_t TFrmMain::ShowInFront(TExtDialog& Dialog, std::span<const TFormatArg> Args)
{
    // A request comes while the caller's window is active: a box of the viewer, started just now or
    // behind that window, would open under it.
    QTimer::singleShot(0, &Dialog, [D = &Dialog] { D->BringToFront(); });
    return Dialog.ExecuteParams(Args);
}

int32_t TFrmMain::Show(TExtDialog* Dialog, std::initializer_list<TFormatArg> Args)
{
    return ShowDialog ? ShowDialog(*Dialog, std::span<const TFormatArg>(Args.begin(), Args.size())) : 0;
}

void TFrmMain::Terminate(int Code)
{
    FTerminated = true;
    FExitCode = Code;
    // Before the loop runs, the start-up reads Terminated; an exit then would end every later
    // loop of the process at once (modal dialogs, waits for the page).
    if (EventLoopRunning)
        QCoreApplication::exit(Code);
}

void TFrmMain::FormCreate()
{
    InitDpiScale(this);
    RegisterHtmlStreamSources();
    FHelpFile = GetParamValue(QStringLiteral("-file="));
    if (FHelpFile.isEmpty()) {
        MsgNoFileParam->Title = Main::ProgName;
        Show(MsgNoFileParam, {});
        Terminate(1);
        return;
    }
    FParentProg = GetParamValue(QStringLiteral("-prog="));
    FParamContext = GetParamValueInt(QStringLiteral("-context="), -1);
    FParamKeyword = GetParamValue(QStringLiteral("-keyword="));
    Main::RequestMsg = !FParentProg.isEmpty() && FRequestServer->Listen(FParentProg);
    QTimer::singleShot(0, this, [this] { IdleLoad(); });
}

void TFrmMain::IdleLoad()
{
    if (FIdleLoaded || FTerminated)
        return;
    FIdleLoaded = true;
    Main::ZoomPercent = int32_t(std::nearbyint(ScreenPPI * 100.0 / 96.0));
    if (!OpenHelpFile(FHelpFile)) {
        Terminate(1);
        return;
    }

    TTopic* topic = NoTopic;
    if (FParamContext >= 1) {
        topic = Topics->FindTopic(FParamContext);
        if (topic == NoTopic) {
            Show(MsgNoContext, {FParamContext});
            topic = Topics->DefaultTopic();
        }
    } else if (!FParamKeyword.isEmpty()) {
        topic = Topics->FindTopic(FParamKeyword);
        if (topic == NoTopic) {
            Show(MsgNoKeyword, {FParamKeyword});
            topic = Topics->DefaultTopic();
        }
    } else {
        topic = Topics->DefaultTopic();
    }
    // Without a default topic the first topic opens, in the first window class when the
    // topic's own class is missing.
    const bool isDefault = topic != NoTopic && topic == Topics->DefaultTopic();
    if (topic == NoTopic)
        topic = Topics->GetItem(0);
    auto* winClass = dynamic_cast<TWinFormClass*>(topic->WinClass() ? topic->WinClass()
                                                                    : WindowClasses->DefaultWindowClass());
    FMainForm = winClass->FrmHelpView();
    FMainForm->OnClose = [this](TFrmHelpView* Sender) { HelpViewClose(Sender); };
    if (!(isDefault && winClass->ShowDefaultTopic()))
        ShowTopic(topic, true);
}

void TFrmMain::ShowOpenError(TExtDialog* Dialog, const QString& FileName)
{
    Dialog->Title = Main::ProgName;
    Show(Dialog, {FileName});
}

bool TFrmMain::OpenHelpFile(const QString& FileName)
{
    if (!HelpFile->Open(FileName)) {
        switch (HelpFile->LastError()) {
        case hfeNoFileFound:
            ShowOpenError(MsgFileNotFound, FileName);
            break;
        case hfeWrongVers:
            ShowOpenError(MsgWrongVersion, FileName);
            break;
        default:
            ShowOpenError(MsgNoHelpFile, FileName);
            break;
        }
        return false;
    }
    bool ok = false;
    try {
        Main::ViewerDataDir = GetLocalMakerDir() + ExeBaseName + u'/';
        const TLoadSteps& s = LoadSteps;
        for (const auto* step : {&s.Macros, &s.Keywords, &s.ALinks, &s.Windows, &s.Topics, &s.Content}) {
            if (*step)
                (*step)();
        }
        if (Main::HasBrowseSequences && s.Sequenzes)
            s.Sequenzes();
        for (const auto* step : {&s.Popups, &s.Buttons, &s.Annotations, &s.AfterLoadMacros, &s.AfterLoadKeywords,
                                 &s.AfterLoadALinks, &s.AfterLoadButtons, &s.OpenOptions}) {
            if (*step)
                (*step)();
        }
        ok = Topics->Count() > 0 && WindowClasses->Count() > 0;
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok)
        ShowOpenError(MsgNoHelpFile, FileName);
    return ok;
}

bool TFrmMain::ShowTopic(TTopic* Topic, bool AddHistory)
{
    if (!Topic || Topic == NoTopic || Topic->HTMLText().isEmpty())
        return false;
    auto* winClass = dynamic_cast<TWinFormClass*>(Topic->WinClass() ? Topic->WinClass()
                                                                    : WindowClasses->DefaultWindowClass());
    if (!winClass)
        return false;
    FAktWinClass = winClass;
    return winClass->FrmHelpView()->ShowTopic(Topic, AddHistory);
}

bool TFrmMain::ShowTopic(int32_t TopicNr)
{
    TTopic* topic = Topics->GetTopic(TopicNr);
    return topic != NoTopic && ShowTopic(topic, true);
}

void TFrmMain::ShowContext(int32_t Context)
{
    TTopic* topic = Topics->FindTopic(Context);
    if (topic != NoTopic)
        ShowTopic(topic, true);
    else
        Show(MsgNoContext, {Context});
}

void TFrmMain::ShowKeyword(const QString& Keyword)
{
    TTopic* topic = Topics->FindTopic(Keyword);
    if (topic != NoTopic)
        ShowTopic(topic, true);
    else
        Show(MsgNoKeyword, {Keyword});
}

void TFrmMain::CloseSecondarys()
{
    for (int32_t i = 0; i < WindowClasses->Count(); ++i) {
        auto* winClass = dynamic_cast<TWinFormClass*>(WindowClasses->GetItem(i));
        if (winClass && winClass->HasFrmHelpView() && winClass->FrmHelpView() != FMainForm)
            winClass->FrmHelpView()->hide();
    }
}

void TFrmMain::ShowInfos()
{
    QString author, dates;
    if (!Main::InfoString3.isEmpty()) {
        author = QStringLiteral("Autor:\n") + Main::InfoString3 + u'\n';
        if (!Main::InfoString4.isEmpty() && !Main::InfoString5.isEmpty())
            dates = QStringLiteral("Version und Datum: ") + Main::InfoString4 + QStringLiteral(" / ")
                    + Main::InfoString5 + QStringLiteral("\n\n");
        else if (!Main::InfoString4.isEmpty() || !Main::InfoString5.isEmpty())
            dates = QStringLiteral("Stand: ") + Main::InfoString4 + Main::InfoString5 + QStringLiteral("\n\n");
        else
            dates = QStringLiteral("\n");
    }
    if (Main::InfoString6.isEmpty())
        Main::InfoString6 = QStringLiteral("1.0");
    if (Main::InfoString7.isEmpty())
        Main::InfoString7 = QStringLiteral("Pelvant");
    Show(DlgInfos, {author, dates, Main::InfoString6, Main::InfoString7});
}

void TFrmMain::ShowMacroError(const QString& MacroName, const QString& ErrorMsg, const QString& Params)
{
    if (ShowMacroWarnings)
        Show(MsgMacroError, {MacroName, ErrorMsg, Params});
}

TStringList* TFrmMain::Favoriten()
{
    if (!FFavoriten) {
        FFavoriten = std::make_unique<TStringList>();
        LoadFavorites(FFavoriten.get());
    }
    return FFavoriten.get();
}

void TFrmMain::HandleRequest(int32_t Code, int32_t Param)
{
    if (FMainForm) {
        FMainForm->showNormal();
        FMainForm->raise();
        FMainForm->activateWindow();
    }
    switch (Code) {
    case 1:
        if (Topics && Topics->Count() > 0)
            ShowContext(Param);
        break;
    case 2:
        if (FMainForm)
            FMainForm->close();
        else
            Terminate(0);
        break;
    default:
        break;
    }
}

void TFrmMain::HelpViewClose(TFrmHelpView*)
{
    close();
    Terminate(0);
}
