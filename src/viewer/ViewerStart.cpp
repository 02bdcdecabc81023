/*
 * Runs the viewer process from start to exit code. RunViewer creates the QApplication, tests
 * whether the HTML engine can start, then has StartViewerUnits build the process-wide objects and
 * InstallViewerServices connect the units through HelpViewServices. After that come the data
 * module, the status form and the main form, whose FormCreate can already decide the exit code
 * before the event loop runs. Shutdown deletes the forms first and calls DoneViewerUnits last,
 * because windows and window classes refer to the global objects.
 */
#include "viewer/ViewerStart.h"

#include "controls/FrmStatus.h"
#include "viewer/DataModule.h"
#include "viewer/HelpFile.h"
#include "viewer/HtmlStreams.h"
#include "viewer/BrowseStuff.h"
#include "viewer/ButtonImages.h"
#include "viewer/ContentStuff.h"
#include "viewer/HelpViewServices.h"
#include "viewer/HelpViewPrint.h"
#include "viewer/KeywordStuff.h"
#include "viewer/LinkActions.h"
#include "viewer/LinkStuff.h"
#include "viewer/AboutFrm.h"
#include "viewer/AnnotateStuff.h"
#include "viewer/ButtonStuff.h"
#include "viewer/PopupStuff.h"
#include "viewer/PrintDlg.h"
#include "viewer/SelectTopicDlg.h"
#include "viewer/SplashFrm.h"
#include "viewer/MacroAccel.h"
#include "viewer/MacroButtons.h"
#include "viewer/HelpViewFrm.h"
#include "viewer/MacroMarker.h"
#include "viewer/MacroStuff.h"
#include "viewer/MacroTypes.h"
#include "viewer/Main.h"
#include "viewer/Navigation.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/ViewerOptions.h"
#include "viewer/WindowStuff.h"

#include "platform/html/HtmlView.h"
#include "platform/win/ProgramLauncher.h"

#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <cstdio>

// The order matters where one object takes another: NoMacroCalls exists before StartupMacroCalls
// points to it, and NoTopic before NoLinkTarget is built on it.
void StartViewerUnits()
{
    HelpFile = new THelpFile();
    Content = new TContent();
    Keywords = new TKeywords(false);
    // The same class serves both lists; the flag is false for Keywords and true for ALinks.
    ALinks = new TKeywords(true);
    BrowseSequenzes = new TBrowseSequenzes();
    LinkTargets = new TLinkTargets();
    MacroInfos = new TMacroInfos();
    NoMacroCalls = new TMacroCalls();
    // A second pointer to the same object, not a second owner; DoneViewerUnits therefore only
    // resets it and deletes the object through NoMacroCalls.
    StartupMacroCalls = NoMacroCalls;
    Macros = new TMacros();
    ShowMacroWarnings = true;
    MacroContext = mcNone;
    MacroBtnsChanged = false;
    RecreateMacroBtns = [](TFrmHelpView* Window) {
        if (Window)
            Window->RecreateUserButtons();
    };
    PopupColor.clear();
    WindowClasses = new TWindowClasses();
    NoTopic = new TTopic(-1, QStringLiteral(" "));
    NoLinkTarget = new TLinkTarget(NoTopic, QString());
    Topics = new TTopics();
    Images = new TImages();
    StartButtonImages();
    HTMLStyles = new THTMLStyles();
    Scripts = new TScripts();
    HTMLLinks = new THTMLLinks();
    BtnInfos = new TBtnInfos();
}

// The globals are set to null after deletion because other code tests them, as TWinFormClass does
// with Macros and Topics and TWindowClasses::Read with HelpFile.
void DoneViewerUnits()
{
    DoneStreamServer();
    DoneDlgSelectTopic();
    DoneDlgPrint();
    DonePopups();
    delete BtnInfos;
    BtnInfos = nullptr;
    delete HTMLLinks;
    HTMLLinks = nullptr;
    delete Scripts;
    Scripts = nullptr;
    delete HTMLStyles;
    HTMLStyles = nullptr;
    DoneButtonImages();
    delete Images;
    Images = nullptr;
    delete Topics;
    Topics = nullptr;
    // NoLinkTarget was built with NoTopic, so it goes first.
    delete NoLinkTarget;
    NoLinkTarget = nullptr;
    delete NoTopic;
    NoTopic = nullptr;
    // Window classes keep pointers to macro calls taken from Macros or NoMacroCalls, so they are
    // deleted before both.
    delete WindowClasses;
    WindowClasses = nullptr;
    delete Macros;
    Macros = nullptr;
    StartupMacroCalls = nullptr;
    delete NoMacroCalls;
    NoMacroCalls = nullptr;
    ClearMacroMarkers();
    ClearMacroAccels();
    RecreateMacroBtns = nullptr;
    DoneMacroButtons();
    delete MacroInfos;
    MacroInfos = nullptr;
    delete LinkTargets;
    LinkTargets = nullptr;
    delete ALinks;
    ALinks = nullptr;
    delete BrowseSequenzes;
    BrowseSequenzes = nullptr;
    delete Keywords;
    Keywords = nullptr;
    delete Content;
    Content = nullptr;
    delete HelpFile;
    HelpFile = nullptr;
    DoneDlgAnnotate();
    ClearAnnotations();
    DoneOptions();
    Main::ClearHelpFileValues();
}

void InstallViewerServices()
{
    InstallNavigation(HelpViewServices);
    InstallOptions(HelpViewServices);
    InstallLinkActions(HelpViewServices);
    // Window is used without a test, so callers must pass a window; RecreateMacroBtns, in
    // contrast, accepts null.
    HelpViewServices.SelectedContents = [](TFrmHelpView* Window, TContentsNode& Node) {
        return Window->SelectedContentsNode(Node);
    };
    InstallPrinting(HelpViewServices);
    InstallAnnotations(HelpViewServices);
    HelpViewServices.ShowAbout = [](TFrmHelpView* Window) { TFrmAbout::Execute(Window); };
    // A picture the help file lacks shows nothing and reports nothing.
    SplashScreenHook = [](TFrmHelpView*, const QString& Picture, int Seconds, int Percent) {
        TFrmSplash::ShowSplash(Picture, Seconds, Percent);
        return true;
    };
}

// Needs the QApplication, which becomes the translator's parent and frees it at exit. A missing
// translation is not an error: null comes back and Qt keeps its built-in texts.
QTranslator* InstallViewerTranslation()
{
    auto* translator = new QTranslator(qApp);
    if (!translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

int RunViewer(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelvant's Dunmere Viewer"));
    // Closing the last window does not end the event loop; the program has to quit explicitly.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own dialogs (printing, files) speak German.
    InstallViewerTranslation();
    // An engine that cannot start ends the process without a word; say why before it is tried.
    if (const QString problem = HtmlEngine::StartProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
        QMessageBox::critical(nullptr, QApplication::applicationName(), problem);
        // No unit has been started yet, so there is nothing for DoneViewerUnits to free.
        return 1;
    }
    StartViewerUnits();
    InstallViewerServices();
    SetProgramLauncher(DesktopProgramLauncher());
    int result = 0;
    {
        DataModule1 = new TDataModule1();
        Main::FrmStatus = new TFrmStatus();
        FrmMain = new TFrmMain();
        // Called after FrmMain is assigned, so code it reaches through that global finds the form.
        FrmMain->FormCreate();
        // A quit requested before exec has no effect on the loop, so an end decided during
        // FormCreate is checked here and its code returned directly.
        if (FrmMain->Terminated()) {
            result = FrmMain->ExitCode();
        } else {
            TFrmMain::EventLoopRunning = true;
            result = QApplication::exec();
            TFrmMain::EventLoopRunning = false;
        }
        // The help windows belong to the window classes and the main form; close them first.
        delete FrmMain;
        delete Main::FrmStatus;
        Main::FrmStatus = nullptr;
        delete DataModule1;
        DataModule1 = nullptr;
    }
    // The forms are gone by now, so a help window owned by the main form has already cleared its
    // class's QPointer.
    DoneViewerUnits();
    return result;
}
