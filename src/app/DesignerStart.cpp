/*
 * Holds the program's identity strings, reads the command line, sets up and frees the shared
 * services, and creates and ends the windows. RunDesigner ties these together: application object,
 * identity, Qt's German texts, services, windows, event loop, then the teardown. TDesignerWindows
 * owns one set of windows, while the pictures and handlers it installs are static and shared, so
 * the window that became current last holds them. Services must be in place before a window starts
 * and stay until the windows have ended.
 */
#include "app/GraphicFontServices.h"
#include "app/FrmFeldInspektor.h"
#include "app/DesignerStart.h"
#include "app/DlgProgUpdate.h"

#include "app/DesignerServices.h"
#include "app/QorOptionen.h"

#include "fills/GPTextureStuff.h"
#include "fills/StrukturMuster.h"
#include "foundation/ExtClipbrd.h"
#include "foundation/ProgGlobals.h"
#include "platform/win/CommandLine.h"
#include "graphics/GdiPStuff_Engine.h"

#include "app/DMZentral.h"
#include "app/FeldDialoge.h"
#include "app/Qor_Infobox.h"
#include "app/Qor_Main.h"
#include "app/Qor_Willkommen.h"
#include "controls/MyFormTextEdit.h"
#include "foundation/Basics.h"
#include "foundation/Exceptions.h"
#include "foundation/RegStuff.h"
#include "graphics/Colors.h"
#include "platform/win/AppEvents.h"
#include "printing/EtikettenPool.h"
#include "printing/Herstellermodus.h"
#include "printing/PelPrinters.h"
#include "printing/PrinterDrucker.h"
#include "barcodes/ui/BarcodeDlgBasis.h"
#include "properties/EigenschaftenFra.h"
#include "properties/FeldDlgBasis.h"
#include "properties/Qor_FeldTextDlg.h"
#include "text/TextPool.h"
#include "properties/Qor_Eigenschaften.h"
#include "properties/Qor_FeldVarTextDlg.h"
#include "variables/ui/Qor_DQOptionenDlg.h"
#include "fields/SegmentRahmen.h"
#include "fields/ui/SegmentRahmenDlg.h"
#include "shapes/GdiPExtDraw.h"
#include "shapes/ui/ShapeEditMenus.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QStatusTipEvent>
#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolTip>
#include <QtGui/QPalette>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace QorIdentity {

QString WindowTitle()
{
    return QStringLiteral("Pelvant`s Kalvora");
}

QString ApplicationTitle()
{
    return QStringLiteral("Pelvant's Kalvora");
}

QString ApplicationKey()
{
    return QStringLiteral("PelKalvora");
}

QString ProgAbk()
{
    return QStringLiteral("Qor");
}

QString LayoutExt()
{
    return QStringLiteral(".kvl");
}

QString VersionString()
{
    // The minor number is padded with zeros to two digits, so 5 and 1 give "5.01" and a minor of
    // 12 would give "5.12".
    return QStringLiteral("%1.%2").arg(VersionMajor).arg(VersionMinor, 2, 10, QLatin1Char('0'));
}

QString CaptionBase()
{
    return WindowTitle() + QLatin1Char(' ') + VersionString();
}

QString AppUserModelId()
{
    return QStringLiteral("MoxPelvant.Qor") + QString::number(VersionMajor);
}

QString CopyrightNotice()
{
    return QStringLiteral("Copyright © Pelvant & Partner. Alle Rechte vorbehalten.");
}

QString ParentFontText()
{
    return QStringLiteral("wie Etikett");
}

QString ParentFontHint()
{
    return QStringLiteral("Übernehme Etikettenschrift");
}

QString MakerSwitch()
{
    return QStringLiteral("-hm");
}

QString DeveloperSwitch()
{
    return QStringLiteral("-dev");
}

} // namespace QorIdentity

void SetQorIdentity()
{
    // Qt and the program's own globals ProgramName and VersionText get the same strings; a change
    // to one side must be made to the other.
    QGuiApplication::setApplicationName(QorIdentity::ApplicationTitle());
    QGuiApplication::setApplicationVersion(QorIdentity::VersionString());
    QGuiApplication::setDesktopFileName(QorIdentity::AppUserModelId());
    ProgramName = QorIdentity::ApplicationTitle();
    VersionText = QorIdentity::VersionString();
}

QString SwitchValue(const QString& Switch)
{
    // The equals sign belongs to the prefix, so a bare "-file" does not match. With "-file=a.kvl"
    // the result is "a.kvl", and "-file=" gives an empty text just as a missing switch does.
    const QString Prefix = Switch + QLatin1Char('=');
    for (int32_t i = 1; i <= ParamCount(); ++i) {
        const QString P = ParamStr(i);
        if (P.startsWith(Prefix, Qt::CaseInsensitive))
            return P.mid(Prefix.size());
    }
    return {};
}

QString StartLayoutFile()
{
    const QString File = SwitchValue(QStringLiteral("-file"));
    // A value given with the switch wins wherever it stands and is returned as typed, without
    // being made absolute. The first argument is looked at only when that value is empty.
    if (!File.isEmpty() || ParamCount() < 1)
        return File;
    // A file manager's plain path; the caller tells the user when it names no layout.
    const QString First = ParamStr(1);
    // With "-dev a.kvl" the first argument is a switch, so the result is empty; the second
    // argument is not tried.
    if (First.isEmpty() || First.startsWith(QLatin1Char('-')))
        return {};
    return QFileInfo(First).absoluteFilePath();
}

bool HasSwitch(const QString& Switch)
{
    // The whole argument has to match, so "-dev=1" does not count as "-dev".
    for (int32_t i = 1; i <= ParamCount(); ++i)
        if (ParamStr(i).compare(Switch, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}


namespace {

// Hands unhandled exceptions of event handlers to the main window's handler.
class TQorApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject* Receiver, QEvent* Event) override
    {
        // Exceptions must not travel up through Qt's event loop, so they stop here. The event then
        // counts as not handled and the loop goes on.
        try {
            return QApplication::notify(Receiver, Event);
        } catch (const std::exception& E) {
            ReportException(Receiver, E);
        } catch (...) {
            ReportException(Receiver, Exception(QStringLiteral("Unbekannter Fehler")));
        }
        return false;
    }

private:
    static void ReportException(QObject* Receiver, const std::exception& E)
    {
        // Before the main window is registered and after it has gone there is no handler, so the
        // text goes to Qt's log.
        if (TFrmMain* Main = FrmMain())
            Main->AppException(Receiver, E);
        else
            qWarning("%s", E.what());
    }
};

// The application's hint: the status tip of the control under the mouse, once per change,
// to the main window's handler (current hint) and the data module's (default text).
class THintWatcher : public QObject
{
public:
    // The main window is the parent and thus outlives its watcher's use of FMain. The data module
    // is freed before the main window, which is why FDM is a QPointer that turns null by itself.
    THintWatcher(TFrmMain* Main, TDMZentral* DM) : QObject(Main), FMain(Main), FDM(DM) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // Hints that are pool keys or hold "~" go through the main window's hint event.
        if (Event->type() == QEvent::ToolTip && Watched->isWidgetType()) {
            auto* W = static_cast<QWidget*>(Watched);
            QString Tip = W->toolTip();
            // The text is shown from here after DoShowHint has had Tip, and true keeps Qt from
            // showing the widget's raw text. A tip of 50 characters stays for 12000 ms times
            // HintHidePauseFactor.
            if (Tip.startsWith(QLatin1Char('#')) || Tip.contains(QLatin1Char('~'))) {
                FMain->DoShowHint(Tip);
                QToolTip::showText(static_cast<QHelpEvent*>(Event)->globalPos(), Tip, W, {},
                                   HintHidePauseFactor * (10000 + 40 * int(Tip.size())));
                return true;
            }
        }
        // A status tip that a widget ignores is passed on to its parent, and a filter on the
        // application sees the same event again. FLastEvent serves for comparing addresses and
        // must not be dereferenced, as the event may be gone.
        if (Event->type() == QEvent::StatusTip && Event != FLastEvent) {
            FLastEvent = Event;
            const QString Tip = static_cast<QStatusTipEvent*>(Event)->tip();
            if (Tip != FLastTip) {
                FLastTip = Tip;
                FMain->ApplicationEvents1Hint(Tip);
                if (FDM)
                    FDM->ApplicationEvents1Hint(Tip);
            }
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    TFrmMain* FMain;
    QPointer<TDMZentral> FDM;
    const QEvent* FLastEvent = nullptr;
    QString FLastTip;
};

} // namespace

bool InstallQtTranslation()
{
    auto* Translator = new QTranslator(qApp);
    // Needs the application object, which owns the translator; an installed translator has to stay
    // alive. One that finds no file is deleted at once and Qt keeps its built-in texts.
    if (!Translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete Translator;
        return false;
    }
    QCoreApplication::installTranslator(Translator);
    return true;
}

void InstallStartServices()
{
    // RemoveStartServices undoes these steps in the opposite order, so a new service that needs
    // cleaning up belongs in both functions at matching places.
    std::srand(unsigned(std::time(nullptr)));
    InitializeGdiPStuff();
    // The start-up fills the libraries: textures in the background, structures at once.
    SetTextureLibraryLoader(
        [](const QString& Dir, const QStringList& Extensions) { TextureLibrary->Load(Dir, Extensions); });
    // Both loaders look up their library pointer when they run, not when they are set here.
    SetStructureLibraryLoader(
        [](const QString& Dir, const QStringList& Extensions) { StructureLibrary->Load(Dir, Extensions); });
    InitRegStuff();
    SetProgOptionen(std::make_unique<TQorOptionen>());
    RandSeed(uint64_t(QDateTime::currentMSecsSinceEpoch()));
    InitProgGlobals();
    InitializeShapeModel();
    InitializeShapeEditor();
    InitializeSegmentRahmen();
    // The captions carry the program's name themselves; the platform adds nothing to them.
    QGuiApplication::setApplicationDisplayName(QString());
    UseSystemPrinters();
    InstallGlobalDrucker();
    InitEtikettenPools(ProgEtikettenDateien());
    InstallDesignerServices();
    InstallGraphicFontServices();
    RegisterProgramFeldDialoge();
    QStringList Args;
    for (int32_t i = 1; i <= ParamCount(); ++i)
        Args << ParamStr(i);
    // Arguments start at 1, so the list handed over leaves out the program's own name.
    SetHerstellerText(HerstellerTextAus(Args));
}

void RemoveStartServices()
{
    // Goes backwards through InstallStartServices. The graphic font services are missing here
    // because TDesignerWindows::End frees them with the last window. The segment frame dialog goes
    // before the model it edits.
    FreeProgramFeldDialoge();
    RemoveDesignerServices();
    DoneEtikettenPools();
    TDlgSegmentRahmen::FreeInstance();
    FinalizeSegmentRahmen();
    FinalizeShapeEditor();
    FinalizeShapeModel();
    DoneProgGlobals();
    DoneRegStuff();
    FinalizeGdiPStuff();
}

namespace {
// Designer windows started and not yet ended.
int32_t LiveDesignerWindows = 0;
} // namespace

// Constructor and destructor are defined here because the header only declares the window classes,
// and unique_ptr needs the full types to delete them.
TDesignerWindows::TDesignerWindows() = default;
TDesignerWindows::~TDesignerWindows()
{
    End();
}

void TDesignerWindows::InstallWindowHooks()
{
    // Runs from Start and again each time this window becomes current, replacing what another
    // window had set. The handlers keep plain pointers to Main and DM, so End has to clear them
    // before freeing either.
    if (!Main || !DM)
        return;
    TFeldDlgBasis::SetMenuImages(DM->ILMenue22);
    TMyFormTextEdit::MenuIcon = [Dm = DM.get()](const QString& Action) { return Dm->MenuIcon(Action); };
    TFraEigenschaften::Images22 = DM->ILMenue22;
    TDlgDQOptionen::Picture = [Dm = DM.get()](int32_t Index, bool Button) {
        if (Button)
            return Dm->ButtonIcon(Index);
        // value() yields an empty name for an index outside the list, which leads to an empty
        // icon.
        const QString Name = TDMZentral::MenuImageNames().value(Index);
        return Name.isEmpty() ? QIcon() : Dm->MenuIcon(Name);
    };
    TDlgFeldText::OnSDChanged() = [Form = Main.get()] { Form->UpdateSDNavigation(); };
    TDlgFeldVarText::OnSDChanged() = [Form = Main.get()] { Form->UpdateSeriendruck(); };
    TBarcodeDlgBasis::OnSDChanged() = TDlgFeldText::OnSDChanged();
    TDMZentral* Module = DM.get();
    TAppEvents::SetMessageHook(Main.get(),
                               [Module](QKeyEvent* Key) { return Module->ApplicationEvents1Message(Key); });
}

void TDesignerWindows::Start(bool ShowSplash)
{
    if (ShowSplash) {
        // Building the main window keeps the event loop from running, so the splash is painted and
        // its events handled beforehand.
        Splash = std::make_unique<TFrmWillkommen>();
        Splash->show();
        Splash->repaint();
        QCoreApplication::processEvents();
    }
    Main = std::make_unique<TFrmMain>();
    Inspektor = std::make_unique<TFrmFeldInspektor>();
    Main->SetFeldInspektor(Inspektor.get());
    // The main window keeps a plain pointer to the splash, so Splash has to be freed after Main,
    // as End does.
    Main->FSplash = Splash.get();
    SetMainForm(Main.get());
    Main->FormCreate();
    DM = std::make_unique<TDMZentral>();
    DM->SetMainForm(Main.get());
    // The global data module follows the main form: it changes only if this window is the one
    // FrmMain() returns.
    if (FrmMain() == Main.get())
        DMZentral = DM.get();
    Main->UpdateActionIcons();
    ++LiveDesignerWindows;
    InstallWindowHooks();
    // A window made current again gives the program's hooks its pictures and handlers.
    Main->SetOnCurrent([this] { InstallWindowHooks(); });
    Main->SetInfobox([] { TFrmInfobox::Execute(); });
    TFrmMain* Form = Main.get();
    DM->OnSelectionKeyChange = [Form] {
        Form->Props().UpdateLageGroesse();
        Form->ShowFeldInfos();
        Form->CheckItems();
        Form->FPreviewUpdate = true;
    };
    // Installed on the application, so it sees the events of all widgets; the main window owns it
    // and takes it along.
    qApp->installEventFilter(new THintWatcher(Form, DM.get()));
    QPalette Tips = QToolTip::palette();
    Tips.setColor(QPalette::ToolTipBase, QColor(QRgb(HintColor)));
    QToolTip::setPalette(Tips);
}

void TDesignerWindows::End()
{
    // A second call does nothing. RunDesigner calls End itself and the destructor calls it again.
    if (!Main)
        return;
    // The program ends however it was told to: no request keeps it.
    EndNetworkRequests(Main.get());
    // Kept for comparing addresses after Main has been freed; it must not be used as a window by
    // then.
    QWidget* Former = Main.get();
    // Cleared first, so that a change of the current window during the teardown cannot install the
    // hooks again.
    Main->SetOnCurrent(nullptr);
    TAppEvents::SetMessageHook(nullptr);
    Main->FormDestroy();
    TDlgFeldText::OnSDChanged() = nullptr;
    TDlgFeldVarText::OnSDChanged() = nullptr;
    TBarcodeDlgBasis::OnSDChanged() = nullptr;
    // the menu pictures go with the data module; another window still open installs its own
    // when it becomes current again
    TFeldDlgBasis::SetMenuImages(nullptr);
    // Start counts the window after making the data module, so a start that failed before that
    // point is not subtracted. The font services go when the count is down to 0.
    if (DM)
        --LiveDesignerWindows;
    if (LiveDesignerWindows == 0)
        FreeGraphicFontServices();
    TMyFormTextEdit::MenuIcon = nullptr;
    TFraEigenschaften::Images22 = nullptr;
    TDlgDQOptionen::Picture = nullptr;
    // Freed in the reverse of their creation, with the splash last.
    DM.reset();
    Inspektor.reset();
    Main.reset();
    // Another window still open is the main form again.
    if (!MainForm() || MainForm() == Former)
        SetMainForm(FrmMain());
    Splash.reset();
}

namespace {

// With QOR_STARTUP_PROBE set (the start-up benchmark), the first paint of the main window is
// reported on standard output and the program ends there.
class TStartupProbe : public QObject
{
public:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint && !FDone) {
            FDone = true;
            std::fputs("main window painted\n", stdout);
            std::fflush(stdout);
            // The exit is queued, not called directly, so the paint under way finishes first.
            // FDone keeps later paints from reporting again.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    bool FDone = false;
};

} // namespace

int RunDesigner(int argc, char** argv)
{
    TQorApplication App(argc, argv);
    SetQorIdentity();
    InstallQtTranslation();
    InstallStartServices();
    int Result = 0;
    {
        // The block ends the windows before the clipboard and the services are shut down. App was
        // made first and so outlives all of it.
        TDesignerWindows Windows;
        Windows.Start(true);
        TStartupProbe Probe;
        if (qEnvironmentVariableIsSet("QOR_STARTUP_PROBE"))
            Windows.Main->installEventFilter(&Probe);
        Result = App.exec();
        Windows.End();
    }
    DoneExtClipbrd(); // while the application's clipboard still exists
    RemoveStartServices();
    return Result;
}
