/*
 * Starts the whole program repeatedly in a private folder and checks what a start opens, shows,
 * enables and leaves on disk. Start dialogs go to a hook that is set before Start(); the main
 * window's own messages go to MainDialogs, through a hook that Start() sets and a test may replace
 * afterwards. Tests with several starts call Stop() between them; the folder stays, so options,
 * favourites and layouts of one run are there for the next. The StartWindows tests need no started
 * program and check single windows, the switches, the desktop files and Qt's translation.
 */
#include "StartSupport.h"
#include "TestData.h"

#include "app/LayoutDatei.h"
#include "app/Qor_Infobox.h"
#include "app/Qor_Willkommen.h"
#include "foundation/widgets/ExtDlg.h"
#include "document/QorDocument.h"
#include "document/QorLayout.h"
#include "printing/EtikettenPool.h"
#include "printing/Herstellermodus.h"
#include "platform/print/SystemPrinters.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <map>

namespace StartTest {

namespace {

// Records the start dialogs and answers them with the check box ticked.
struct TStartDialogs
{
    std::vector<QString> Names;
    bool Tick = true;
    void Install()
    {
        // Names and Tick are looked up at each dialog, so a test can clear or change them between
        // two starts without installing the hook again.
        TFrmMain::SetStartDialogHook([this](const QString& Name, const QStringList&, bool& Checked) {
            Names.push_back(Name);
            Checked = Tick;
            return 0;
        });
    }
};

class StartFixture : public TStartFixture
{
protected:
    // A layout file written by the program itself.
    void WriteLayout(const QString& Path)
    {
        // Goes through a full start and stop of its own, so it belongs before the start under
        // test, while no program is running.
        Start({});
        ASSERT_GT(EtikettenPool()->Count(), 0);
        GetLayout()->FEtikettenBlatt = EtikettenPool()->Items(0);
        GetLayout()->SetEtikett(true);
        QFile F(Path);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Main()->LayoutDatei()->WriteLayoutBytes());
        F.close();
        Stop();
    }
};

// "-file=" opens from the layout folder or the given path; a file manager's plain first argument
// opens when it is a ".kvl" file in any case of the extension; a missing one or another kind of
// file is reported in German.
TEST_F(StartFixture, TheFileSwitchOpensFromTheLayoutFolderOrTheGivenPathWithTheLayoutExtension)
{
    QDir().mkpath(Root + "daten");
    const struct
    {
        QString Written;
        // The extension given with the switch does not count: the second case asks for
        // "Muster.xyz", and the "Muster.kvl" written beforehand opens.
        QString Param;
        QString Path; // opened, without extension; empty: nothing opened
        QString Dialog; // the message shown, if any
    } cases[] = {
        {LayoutFolder + "Muster.kvl", "-file=Muster", LayoutFolder + "Muster", {}},
        {Root + "daten/Muster.kvl", "-FILE=" + Root + "daten/Muster.xyz", Root + "daten/Muster", {}},
        {Root + "daten/Mit Ärger.kvl", Root + "daten/Mit Ärger.kvl", Root + "daten/Mit Ärger", {}},
        {Root + "daten/GROSS.KVL", Root + "daten/GROSS.KVL", Root + "daten/GROSS", {}},
        {Root + "daten/Da.kvl", Root + "daten/Fehlt.kvl", {}, "MsgOpenError"},
        {Root + "daten/Anders.kvl", Root + "daten/Anders.txt", {}, "MsgKeineLayoutDatei"},
    };
    // The file has to exist, so that the last case is turned down for its kind and not for being
    // missing.
    QFile(Root + "daten/Anders.txt").open(QIODevice::WriteOnly);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Param.toStdString());
        WriteOptions(false, false);
        WriteLayout(c.Written);
        TStartDialogs Dialogs;
        // Installed after the layout was written, so this recorder holds only the dialogs of the
        // start under test.
        Dialogs.Install();
        Start({c.Param});
        // Shows that the program reads the very file WriteOptions() wrote; otherwise the settings
        // of these tests would have no effect.
        EXPECT_EQ(TFrmMain::OptionsFileName(), OptionsFile());
        EXPECT_EQ(Main()->FStartOpened, !c.Path.isEmpty());
        EXPECT_EQ(Main()->LayoutDatei()->Path(), c.Path);
        EXPECT_TRUE(Main()->isVisible());
        // Both channels are joined into one text: a case with an empty Dialog passes only if
        // neither of them showed anything, and the others only if exactly one message came.
        QStringList Shown = MainDialogs;
        for (const QString& N : Dialogs.Names)
            Shown << N;
        EXPECT_EQ(Shown.join(' '), c.Dialog);
        if (c.Written.endsWith(".KVL")) {
            // Saving writes the file it came from, not a lower-case twin.
            EXPECT_TRUE(Main()->LayoutDatei()->SaveLayout(false));
            EXPECT_FALSE(QFile::exists(Root + "daten/GROSS.kvl"));
        }
        Stop();
    }
}

TEST_F(StartFixture, WithoutArgumentsAndHistoryTheWindowShowsNoDocumentAndNoDialog)
{
    // Writes NewFunc=2 and WarnKeinDrucker=0, which silences the notices and the printer warning,
    // so whatever is still recorded is unexpected.
    WriteOptions(false, false);
    TStartDialogs Dialogs;
    Dialogs.Install();
    Start({});
    EXPECT_TRUE(Main()->isVisible());
    EXPECT_TRUE(Main()->FWasVisible);
    EXPECT_FALSE(Main()->FStartOpened);
    EXPECT_TRUE(Main()->LayoutDatei()->Path().isEmpty());
    EXPECT_TRUE(Dialogs.Names.empty());
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    EXPECT_TRUE(Main()->windowTitle().startsWith(QorIdentity::CaptionBase()));
    // The program's windows were made in order and found each other.
    ASSERT_NE(DMZentral, nullptr);
    EXPECT_EQ(DMZentral->MainForm(), Main());
    EXPECT_EQ(FrmMain(), Main());
    // A failing file switch on a second start only reports through the layout file's messages.
    Stop();
    Start({"-file=Fehlt"});
    EXPECT_FALSE(Main()->FStartOpened);
    // Start() empties the list, so this message comes from the second start alone.
    EXPECT_EQ(MainDialogs, QStringList{"MsgOpenError"});
    EXPECT_TRUE(Main()->isVisible());
}

// The window's "replace?" questions press "Nein" on Enter.
TEST_F(StartFixture, ReplaceQuestionsDefaultToNo)
{
    WriteOptions(false, false);
    Start({});
    // The answer -1 leaves the question to the real window; the hook set by Start() would answer 0
    // and no window would open.
    Main()->SetDialogHook([](const QString&, const QStringList&) { return -1; });
    for (const char* Name : {"DlgBildErsetzen", "DlgGrafikErsetzen", "DlgNeueFuellung"}) {
        SCOPED_TRACE(Name);
        QString Default;
        QTimer Watch;
        Watch.setInterval(10);
        // ShowMessage() returns only once the window is closed, so the key press has to come from
        // a timer started beforehand.
        QObject::connect(&Watch, &QTimer::timeout, [&] {
            auto* Dialog = dynamic_cast<TExtDlgWindow*>(QApplication::activeModalWidget());
            if (!Dialog)
                return;
            // Stopped before the key is sent, so that each question gets a single Enter.
            Watch.stop();
            for (QPushButton* B : Dialog->findChildren<QPushButton*>())
                if (B->isDefault())
                    Default = B->text();
            QKeyEvent Enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(Dialog, &Enter);
        });
        Watch.start();
        // 1 stands for the second button, "Nein". The result shows what Enter did, the text in the
        // next check which button was marked as default; without a default button that text would
        // stay empty.
        EXPECT_EQ(Main()->ShowMessage(QString::fromLatin1(Name), {"bild.png"}), 1);
        EXPECT_EQ(Default.remove('&'), "Nein");
    }
}

TEST_F(StartFixture, ClosingAModifiedLayoutAsksAndACancelledSaveKeepsTheProgramRunning)
{
    WriteOptions(false, false);
    Start({});
    const struct
    {
        int32_t Answer; // 0 Yes, 1 No, 2 Cancel
        // Matters only for the answer Yes: false means that the file chooser was cancelled.
        bool SaveChosen;
        bool Closes;
    } cases[] = {
        {0, false, false},
        {2, false, false},
        {1, false, true},
    };
    // Yes with a cancelled chooser ends like Cancel: close() is refused, the window stays and the
    // layout still counts as modified. No closes without a chooser and clears the mark. That case
    // stands last, and show() brings the window up at the start of each round.
    for (const auto& c : cases) {
        Main()->show();
        TQorDocument::Current().SetGeaendert(true);
        QStringList Asked;
        Main()->SetDialogHook([&](const QString& Name, const QStringList&) {
            Asked << Name;
            return c.Answer;
        });
        int Chooser = 0;
        Main()->SetSaveChooser([&](const QString&, const QString&, QString&) {
            ++Chooser;
            return c.SaveChosen;
        });
        EXPECT_EQ(Main()->close(), c.Closes) << c.Answer;
        EXPECT_EQ(Asked, QStringList{"DlgAenderungen"});
        // The layout was never saved and has no file name yet, so Yes has to ask for one, exactly
        // once.
        EXPECT_EQ(Chooser, c.Answer == 0 ? 1 : 0);
        EXPECT_EQ(Main()->isVisible(), !c.Closes);
        EXPECT_EQ(TQorDocument::Current().Geaendert(), !c.Closes);
    }
}

TEST_F(StartFixture, AFreshOptionsFileShowsBothNoticesUntilTheyAreTicked)
{
    // WriteOptions() is left out on purpose: the first start finds no options file. Its notices
    // stay unticked and so return at the second start; ticked there, they are gone at the third.
    TStartDialogs Dialogs;
    Dialogs.Install();
    const struct
    {
        bool Tick;
        std::vector<QString> Shown;
    } starts[] = {
        {false, {"DlgNewFunc1", "DlgNewFunc2"}},
        {true, {"DlgNewFunc1", "DlgNewFunc2"}},
        {true, {}},
    };
    for (const auto& s : starts) {
        Dialogs.Names.clear();
        // Set before Start(), because the notices appear while the program is starting.
        Dialogs.Tick = s.Tick;
        Start({});
        EXPECT_EQ(Dialogs.Names, s.Shown);
        Stop();
    }
    // The options were written at the end, placement included.
    QFile F(OptionsFile());
    ASSERT_TRUE(F.open(QIODevice::ReadOnly));
    const QString Text = QString::fromUtf8(F.readAll());
    EXPECT_TRUE(Text.contains("NewFunc=2")) << Text.toStdString();
    EXPECT_TRUE(Text.contains("[FrmMain]")) << Text.toStdString();
}

TEST_F(StartFixture, WithoutPrintersTheWarningShowsUntilTurnedOffAndPrintingIsOff)
{
    TStartDialogs Dialogs;
    Dialogs.Install();
    const struct
    {
        int32_t Printers;
        bool Warned;
    } starts[] = {{0, true}, {0, false}, {1, false}};
    // The warning is on for the first start. The recorder ticks its box, which turns it off for
    // the second start without printers. The third start has a printer and nothing to warn about,
    // but it arms the warning again for the start after the loop.
    WriteOptions(false, true);
    for (const auto& s : starts) {
        Dialogs.Names.clear();
        Start({}, s.Printers);
        EXPECT_EQ(Dialogs.Names, s.Warned ? std::vector<QString>{"MsgKeinDrucker"} : std::vector<QString>{});
        EXPECT_EQ(Main()->FPrinterFound, s.Printers > 0);
        EXPECT_EQ(Main()->AcDruckerEinrichten->isEnabled(), s.Printers > 0);
        // Checked only without printers; the test makes no claim about the print action when there
        // is one.
        if (s.Printers == 0) {
            EXPECT_FALSE(Main()->AcDateiDrucken->isEnabled());
        }
        Stop();
    }
    // A printer turns the warning on again.
    Dialogs.Names.clear();
    Start({}, 0);
    EXPECT_EQ(Dialogs.Names, std::vector<QString>{"MsgKeinDrucker"});
}

TEST_F(StartFixture, TheDeveloperSwitchTakesFavouriteZeroAndIsIgnoredWithoutOne)
{
    WriteOptions(false, false);
    // The private home holds no favourites yet, so the switch finds nothing to take and the
    // program starts on its default layout.
    Start({QorIdentity::DeveloperSwitch()});
    EXPECT_EQ(FavoritenPool()->Count(), 0);
    EXPECT_FALSE(Main()->FStartOpened);
    EXPECT_TRUE(GetLayout()->IsDefault());
    EXPECT_TRUE(Main()->isVisible());

    // With a favourite the layout starts on its sheet.
    ASSERT_GT(EtikettenPool()->Count(), 0);
    TEtikettenBlatt* Blatt = EtikettenPool()->Items(0);
    FavoritenPool()->AddBlatt(std::make_unique<TFavoritenBlatt>(QStringLiteral("Erster"), Blatt));
    // Saved before Stop(), because the next start has to find the favourite on disk.
    ASSERT_TRUE(FavoritenPool()->Save());
    Stop();
    Start({QorIdentity::DeveloperSwitch()});
    ASSERT_EQ(FavoritenPool()->Count(), 1);
    EXPECT_TRUE(Main()->FStartOpened);
    ASSERT_NE(GetLayout()->FEtikettenBlatt, nullptr);
    // Compared by name and not with Blatt, which points into the earlier run's pool.
    EXPECT_EQ(GetLayout()->FEtikettenBlatt->Bezeichnung(), FavoritenPool()->Blatt(0)->Blatt()->Bezeichnung());
}

TEST_F(StartFixture, TheMakerSwitchHandsItsTextToTheSheetSettings)
{
    WriteOptions(false, false);
    // The text follows the switch at once.
    Start({QStringLiteral("-HMWert mit Leerzeichen")});
    EXPECT_EQ(HerstellerText(), QStringLiteral("Wert mit Leerzeichen"));
    Stop();
    // A start without the switch has to come up with an empty text; that of the previous run must
    // not linger in the same process.
    Start({});
    EXPECT_EQ(HerstellerText(), QString());
}

TEST_F(StartFixture, ExceptionsReachTheirDialogWithMessageAndAdvice)
{
    WriteOptions(false, false);
    Start({});
    std::vector<std::pair<QString, QStringList>> Shown;
    // Replaces the usual recorder because the arguments matter here, not just the names.
    TFrmMain::SetStartDialogHook([&](const QString& Name, const QStringList& Args, bool&) {
        Shown.emplace_back(Name, Args);
        return 0;
    });
    // The handler is called directly, without a throw. The type of the exception picks the dialog:
    // a printer error gets its own, with the message as the second of three arguments, while the
    // file error goes to the general one, with the message first.
    Main()->AppException(nullptr, EPrinter(QStringLiteral("Drucker antwortet nicht")));
    Main()->AppException(nullptr, EFileError(QStringLiteral("Datei fehlt")));
    ASSERT_EQ(Shown.size(), 2u);
    EXPECT_EQ(Shown[0].first, "MsgPrinterException");
    ASSERT_EQ(Shown[0].second.size(), 3);
    EXPECT_EQ(Shown[0].second[1], "Drucker antwortet nicht");
    EXPECT_EQ(Shown[1].first, "MsgError");
    EXPECT_EQ(Shown[1].second.value(0), "Datei fehlt");
}

TEST(StartWindows, SplashAndAboutBoxShowVersionAndCopyrightAndNeverAnimateInTests)
{
    // With the effect off the splash does not animate, so its visibility can be checked right
    // after show() and hide().
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    EXPECT_FALSE(TFrmWillkommen::Animated());
    TFrmWillkommen Splash;
    EXPECT_EQ(Splash.size(), QSize(600, 420));
    EXPECT_EQ(Splash.LbVersion->text(), "5.01");
    EXPECT_EQ(Splash.LbVersion->geometry(), QRect(513, 175, 79, 54));
    EXPECT_EQ(Splash.LbCopyright->text(), QorIdentity::CopyrightNotice());
    EXPECT_EQ(Splash.LbCopyright->textFormat(), Qt::PlainText);
    Splash.show();
    EXPECT_TRUE(Splash.isVisible());
    Splash.hide();
    EXPECT_FALSE(Splash.isVisible());

    TFrmInfobox Box;
    EXPECT_EQ(Box.windowTitle(), QStringLiteral("Pelvant`s Kalvora 5.01"));
    EXPECT_EQ(Box.LbVersion->text(), "Version 5.01");
    EXPECT_EQ(Box.LbCopyright->geometry(), QRect(8, 396, 350, 16));
    // The picture fills the window.
    const QImage Shot = Box.grab().toImage();
    // Two points in the same column, one near the top and one near the bottom: a window without
    // its picture, in one plain colour, would give the same pixel twice.
    EXPECT_NE(Shot.pixel(300, 30), Shot.pixel(300, 410));
}

TEST(StartWindows, IdentityAndSwitches)
{
    EXPECT_EQ(QorIdentity::VersionString(), "5.01");
    EXPECT_EQ(QorIdentity::AppUserModelId(), "MoxPelvant.Qor5");
    EXPECT_EQ(QorIdentity::ApplicationTitle(), "Pelvant's Kalvora");
    // The arguments hold the traps: of two file switches the first wins, whatever its case, so the
    // value is "a.kvl"; and "-debugx" must not pass for "-debug", since a switch has to match as a
    // whole.
    InitBasics(QStringLiteral("/opt/qor/bin/Qor5_Main"), {"-debugx", "-FILE=a.kvl", "-file=b.kvl", "-Dev"});
    EXPECT_EQ(SwitchValue("-file"), "a.kvl");
    EXPECT_TRUE(HasSwitch(QorIdentity::DeveloperSwitch()));
    EXPECT_FALSE(HasSwitch("-debug"));
    SetQorIdentity();
    EXPECT_EQ(QGuiApplication::desktopFileName(), "MoxPelvant.Qor5");
    DoneBasics();
}

// The desktop entry the install step writes carries the name the windows give the platform, starts
// the installed program with the file manager's plain path, and its MIME type is the one that
// claims "*.kvl".
TEST(StartWindows, TheDesktopEntryOpensLayoutFilesInTheDesigner)
{
    const QString Folder = TestDataPath("../../src/app/desktop/");
    // Has to come first, because the name set here is also the name of the files read below.
    SetQorIdentity();
    QFile Entry(Folder + QGuiApplication::desktopFileName() + ".desktop.in");
    ASSERT_TRUE(Entry.open(QIODevice::ReadOnly)) << Entry.fileName().toStdString();
    std::map<QString, QString> Keys;
    const QStringList Lines = QString::fromUtf8(Entry.readAll()).split('\n');
    ASSERT_EQ(Lines.value(0), "[Desktop Entry]");
    // Splits at the first "=", so a value may contain further ones; lines without a key are passed
    // over. A key that is absent reads as empty below and fails its comparison.
    for (const QString& Line : Lines)
        if (const qsizetype Eq = Line.indexOf('='); Eq > 0)
            Keys[Line.left(Eq)] = Line.mid(Eq + 1);
    EXPECT_EQ(Keys["Type"], "Application");
    EXPECT_EQ(Keys["Name"], QorIdentity::ApplicationTitle());
    // This is the template, so the folder is still a placeholder. The quotes keep a path with
    // spaces together, and %f hands over a single file.
    EXPECT_EQ(Keys["Exec"], "\"@QOR_INSTALL_FULL_BINDIR@/Qor5_Main\" %f");
    QFile Mime(Folder + QGuiApplication::desktopFileName() + ".xml");
    ASSERT_TRUE(Mime.open(QIODevice::ReadOnly));
    const QString Xml = QString::fromUtf8(Mime.readAll());
    // MimeType is a list with semicolons; only its first entry is taken, so "a/b;" gives "a/b".
    EXPECT_TRUE(Xml.contains("<mime-type type=\"" + Keys["MimeType"].section(';', 0, 0) + "\">"));
    EXPECT_TRUE(Xml.contains("<glob pattern=\"*.kvl\" case-sensitive=\"true\"/>"));

    // The installed entry passes the desktop's own checker, where it is installed.
    const QString Validator = QStandardPaths::findExecutable("desktop-file-validate");
    // Without the checker on this machine the test ends here and passes on the checks above.
    if (Validator.isEmpty())
        return;
    const QString Written = QCoreApplication::applicationDirPath() + "/" + QGuiApplication::desktopFileName() + ".desktop";
    QFile Out(Written);
    ASSERT_TRUE(Out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Out.write(Lines.join('\n').replace("@QOR_INSTALL_FULL_BINDIR@", "/usr/local/bin").toUtf8());
    // Closed before the checker starts, so that the whole text is on disk when it reads the file.
    Out.close();
    QProcess Check;
    Check.start(Validator, {Written});
    ASSERT_TRUE(Check.waitForFinished(20000));
    EXPECT_EQ(Check.exitCode(), 0) << Check.readAllStandardOutput().toStdString();
    EXPECT_TRUE(QFile::remove(Written));
}

// Qt's standard buttons and file dialogs speak German.
TEST(StartWindows, QtsOwnTextsAreGerman)
{
    ASSERT_TRUE(InstallQtTranslation()) << "Qt's German translation (qt6-translations-l10n) is installed";
    QDialogButtonBox Box(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    EXPECT_EQ(Box.button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
    EXPECT_EQ(Box.button(QDialogButtonBox::Open)->text().remove('&'), QString::fromUtf8("Öffnen"));
    // The translators are children of the application and would outlive this test. They are taken
    // out again so that later tests see Qt's texts as they were; findChildren() returns a list of
    // its own, so deleting during the loop does it no harm.
    for (QTranslator* T : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(T);
        delete T;
    }
}

} // namespace

namespace {

TEST_F(StartFixture, AnUnreadableOptionsFileLeavesTheDefaults)
{
    // Puts a folder where the options file belongs. It cannot be opened as a file, whatever rights
    // the test runs with.
    QDir().mkpath(OptionsFile());
    TStartDialogs Dialogs;
    Dialogs.Install();
    Start({});
    EXPECT_TRUE(Main()->isVisible());
    EXPECT_EQ(Dialogs.Names, (std::vector<QString>{"DlgNewFunc1", "DlgNewFunc2"}));
    Stop();
    // The end of the program, which normally writes the options, must leave the folder in place.
    EXPECT_TRUE(QFileInfo(OptionsFile()).isDir());
}

TEST_F(StartFixture, ClosingTheNoPrinterWarningGoesOnToTheMainWindow)
{
    // The real warning, closed with its first button, while the program's own event loop runs.
    WriteOptions(false, true);
    QStringList Shown;
    QTimer Closer;
    Closer.setInterval(20);
    // No dialog hook is installed, so the real window opens. This timer keeps ticking in the
    // window's nested loop and can press the button there.
    QObject::connect(&Closer, &QTimer::timeout, [&] {
        QWidget* Modal = QApplication::activeModalWidget();
        if (!Modal)
            return;
        Shown << Modal->windowTitle();
        // The search also returns hidden buttons, and clicking one of those would not be what a
        // user can do.
        for (QPushButton* B : Modal->findChildren<QPushButton*>())
            if (B->isVisible()) {
                B->click();
                // Leaves at once, because the click may close the window whose buttons are being
                // walked through.
                return;
            }
    });
    Closer.start();
    bool Visible = false;
    // The timers end with the test: an exit outside exec() would make every later modal loop
    // return at once.
    QObject Scope;
    // The start runs inside exec(), as in the real program, so that closing the warning, at that
    // moment perhaps the only window, could end the loop too early.
    QTimer::singleShot(0, &Scope, [&] {
        Start({}, 0);
        Visible = Main() && Main()->isVisible();
        QTimer::singleShot(200, &Scope, [] { QCoreApplication::exit(7); });
    });
    // Three outcomes stay apart: 7 is the test's own exit after a completed start, 9 means that it
    // hung for 20 seconds, and any other value that something else ended the loop.
    QTimer::singleShot(20000, &Scope, [] { QCoreApplication::exit(9); });
    EXPECT_EQ(QApplication::exec(), 7) << "the program ended before its own exit";
    // Stopped before the checks and the teardown, so that it presses no button in windows that
    // appear later.
    Closer.stop();
    // The list is compared as a whole, so a second modal window or a second tick on the same one
    // would fail the test.
    EXPECT_EQ(Shown, QStringList{QStringLiteral("Kein Drucker gefunden!")});
    EXPECT_TRUE(Visible);
    ASSERT_NE(Main(), nullptr);
    EXPECT_TRUE(Main()->isVisible());
}

TEST_F(StartFixture, ThePlatformsPrintersStartWithoutWarningOrError)
{
    const struct
    {
        const char* Name;
        std::vector<QString> Queues;
        QString Printer;
    } Cases[] = {
        {"a queue without a default", {QStringLiteral("Etiketten")}, QStringLiteral("Etiketten")},
        {"only the PDF printer", {}, QStringLiteral("PDF-Datei")},
    };
    // The warning is armed, so its absence below means that a printer was found and not that it
    // was turned off.
    WriteOptions(false, true);
    TStartDialogs Dialogs;
    Dialogs.Install();
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        Dialogs.Names.clear();
        std::vector<TRecordingPrinter::Entry> Entries;
        for (const QString& Name : C.Queues)
            Entries.push_back({Name});
        // The count 0 plays no part, since a backend is handed over. Its inner list has the
        // default index -1, meaning none: with one queue that queue is chosen all the same, and
        // with no queue the PDF printer steps in.
        Start({}, 0,
              std::make_unique<TSystemPrinters>(std::make_unique<TRecordingPrinter>(std::move(Entries), -1),
                                                Root + "home/Dokumente"));
        EXPECT_TRUE(Dialogs.Names.empty());
        EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
        EXPECT_TRUE(Main()->isVisible());
        EXPECT_TRUE(Main()->FPrinterFound);
        EXPECT_TRUE(Main()->AcDruckerEinrichten->isEnabled());
        EXPECT_EQ(GlobalPrinter()->PrinterName(), C.Printer);
        Stop();
    }
}

TEST_F(StartFixture, OnAFreshHomeLayoutsLiveInTheDocumentsFolder)
{
    // No options file: the layout folder is the documents folder.
    TStartDialogs Dialogs;
    Dialogs.Install();
    Start({});
    const QString Documents = PersonalDir;
    // Checked before anything is written, so that the test cannot touch a documents folder outside
    // its private home.
    ASSERT_TRUE(Documents.startsWith(Root + "home/")) << Documents.toStdString();
    ASSERT_TRUE(Documents.endsWith(QLatin1Char('/')));
    QDir().mkpath(Documents);
    ASSERT_GT(EtikettenPool()->Count(), 0);
    GetLayout()->FEtikettenBlatt = EtikettenPool()->Items(0);
    GetLayout()->SetEtikett(true);
    {
        QFile F(Documents + "Muster.kvl");
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Main()->LayoutDatei()->WriteLayoutBytes());
    }
    Stop();
    // The first run left an options file when it ended. Removing it makes the next start a first
    // one again, now with a layout in the documents folder.
    QFile::remove(OptionsFile());

    Start({"-file=Muster"});
    EXPECT_TRUE(Main()->FStartOpened);
    EXPECT_EQ(Main()->LayoutDatei()->Path(), Documents + "Muster");
    // The standard folder of the open-file dialog stays the user's own.
    EXPECT_EQ(ProgOptionen().LayoutPath, QString());
    // A new layout is first saved where layouts were used last.
    Main()->LayoutDatei()->NewLayout();
    QString Proposed;
    // Records the folder the program proposes, then accepts it with a new file name, so the save
    // that follows really writes there.
    Main()->SetSaveChooser([&](const QString& Folder, const QString&, QString& FileName) {
        Proposed = Folder;
        FileName = Folder + "Neu.kvl";
        return true;
    });
    EXPECT_TRUE(Main()->LayoutDatei()->SaveLayout(false));
    EXPECT_EQ(Proposed, Documents);
    EXPECT_TRUE(QFile::exists(Documents + "Neu.kvl"));
    // Asked a second time because saving must not turn the folder last used into the standard
    // folder.
    EXPECT_EQ(ProgOptionen().LayoutPath, QString());
}

} // namespace

} // namespace StartTest
