// The content server through the started program: the update search of the "Extras" menu shows
// the release notes, the search at start neither holds up nor exhausts the program whatever the
// server does, and without any address the program starts without a single request.
#include "StartSupport.h"
#include "RoadSupport.h"

#include "app/DlgProgUpdate.h"
#include "app/DlgTextureDownload.h"
#include "app/ProgUpdate.h"
#include "fills/Fuellungen.h"
#include "fills/GPTextureStuff.h"
#include "foundation/HTTPClient.h"
#include "foundation/PhpStuff.h"
#include "foundation/ProgGlobals.h"
#include "platform/win/RegistryStore.h"
#include "printing/Herstellermodus.h"

#include "GalerieFixtures.h"
#include "LoopbackHttpServer.h"
#include "TestSigning.h"
#include "TextureServerSupport.h"
#include "ZipBuilder.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>

#include <memory>

namespace ContentMainTest {
namespace {

using RoadSupport::ClickLater;
using RoadSupport::TModalSteps;

// Runs the tests against the started program: settings and options are written first, then Start
// brings up the main window and Stop ends it.
class ContentMain : public TStartFixture
{
protected:
    TLoopbackHttpServer FServer{100, 60000};

    // The texture packages' list at /cmd.php and the packages below /tex/ of FServer.
    void UseTextureServer()
    {
        // Has to run before Start wherever the list fetched at start should come from FServer.
        TRegistryStore store;
        store.WriteString(TexturePackageSettingsKey(), "Server", FServer.Url("/cmd.php"));
        store.WriteString(TexturePackageSettingsKey(), "Ordner", "Texturen");
        store.WriteString(OnlineSettingsKey(), "Texturen", FServer.Url("/tex/"));
    }
};

// The process's peak resident size in KiB since the last ResetPeak.
int64_t PeakKiB()
{
    // Linux reports the peak as a line such as "VmHWM:   51200 kB". Cutting the six characters of
    // the label and taking the first word gives 51200. The result is -1 if the file or the line is
    // missing.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

void ResetPeak()
{
    // Writing 5 to clear_refs makes Linux set the peak back to the present resident size. PeakKiB
    // read right afterwards is therefore the baseline for measuring growth.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

TEST_F(ContentMain, StartSearchNeitherHoldsUpNorExhausts)
{
    const int64_t deadline = 2000;
    // UpdateLimits hands out the program's own limits by reference, so the values are copied here
    // and written back after the last case.
    const TUpdateLimits saved = UpdateLimits();
    UpdateLimits().DeadlineMs = deadline;
    struct TCase
    {
        const char* Name;
        QByteArray Version;
        TLoopbackHttpServer::TRow Version_, Notes;
        // Dialog tells where the cause must appear: with true in the update dialog, with false in
        // the outcome of the check and the hint line, and no dialog opens.
        bool Dialog;
        QString Cause;
        // An upper bound for requests to the notes' addresses, so a server without usable notes
        // can't draw the program through version after version.
        int MaxNoteRequests;
    };
    TLoopbackHttpServer::TRow huge{200, {}, QByteArray(1024 * 1024, 'x')};
    TLoopbackHttpServer::TRow missing{404, {}, "not found"};
    TLoopbackHttpServer::TRow trickle{200, {}, QByteArray(4096, 'x')};
    // The data keeps coming, only slowly, so the search has to be ended by its deadline and not by
    // a pause in the transfer.
    trickle.TrickleMs = 100;
    TLoopbackHttpServer::TRow version{200, {}, "9.99\r\n"};
    TLoopbackHttpServer::TRow slowVersion = trickle;
    // The version number arrives first, followed by 4000 blanks that trickle in. The search may
    // not act on the number while the reply is unfinished, hence no dialog and no request for
    // notes in this case.
    slowVersion.Body = "9.99\r\n" + QByteArray(4000, ' ');
    const TCase cases[] = {
        {"notes of 1 MiB", "9.99", version, huge, true, "Antwort zu groß", 10},
        {"no notes at all", "9.99", version, missing, true, "Der Server meldet den Fehler 404", 20},
        {"trickled notes", "9.99", version, trickle, true, "Zeitüberschreitung", 10},
        {"trickled version", "9.99", slowVersion, missing, false, "Zeitüberschreitung", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new server for each case, so its log holds only the requests of that case.
        TLoopbackHttpServer server(100, 30000);
        TRegistryStore().WriteString(OnlineSettingsKey(), "Update", server.Url("/upd/"));
        server.Set("/upd/Qor.txt", c.Version_);
        // Offers the same answer for the notes of 9.00 to 9.99; the number is padded to two
        // digits, so 7 gives "9.07". Whichever of them the program asks for, it meets the case's
        // behaviour.
        for (int m = 0; m <= 99; ++m)
            server.Set(QStringLiteral("/upd/Qor-Updates_9.%1.txt").arg(m, 2, 10, QLatin1Char('0')).toLatin1(), c.Notes);
        // The interval of 1 makes the program search at this start; the value 4 in the tests below
        // keeps it from doing so.
        WriteOptions(false, false, "[Update]\nIntervall=1\n");
        QString caption, error;
        // Set up before Start, because the dialog comes from the search at start and may open at
        // any time from then on.
        TModalSteps steps({[&](QWidget* M) {
            auto* D = dynamic_cast<TDlgProgUpdate*>(M);
            if (!D)
                return false;
            caption = D->FLbText->text();
            // A hidden label yields an empty text, so the check for the cause passes only if the
            // user can really see the error.
            error = D->LbNotesError->isVisible() ? D->LbNotesError->text() : QString();
            ClickLater(D->BtnCancel);
            return true;
        }});
        ResetPeak();
        const int64_t before = PeakKiB();
        QElapsedTimer clock;
        clock.start();
        Start({});
        ASSERT_TRUE(Main());
        EXPECT_TRUE(Main()->isVisible());
        // Start must come back with a visible window while the server may still be holding the
        // search, so its time is bounded apart from the search's own.
        EXPECT_LT(clock.elapsed(), 2000);
        TUpdateCheck* check = UpdateCheckOf(Main());
        ASSERT_TRUE(check);
        // Ends within its deadline, and the main window answers meanwhile.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !check->Running(); }, int(deadline) + 1500));
        // The clock has been running since before Start: with a deadline of 2000 ms the search
        // must be over 4500 ms after that.
        EXPECT_LT(clock.elapsed(), deadline + 2500);
        if (c.Dialog) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return steps.Done(); }, 3000));
            EXPECT_EQ(caption, QString::fromUtf8("Es ist eine neue Version (9.99) dieses Programms verfügbar!"));
            EXPECT_TRUE(error.contains(c.Cause)) << error.toStdString();
            // When the dialog opens, it carries the error about the notes, and the check itself
            // reports no failure.
            EXPECT_TRUE(check->Outcome().isEmpty());
        } else {
            EXPECT_FALSE(steps.Done());
            // With no version there is nothing to show a dialog for, so the failure is put into
            // one sentence, and the hint line repeats it word for word.
            EXPECT_EQ(check->Outcome(), "Die Suche nach Programm-Updates ist fehlgeschlagen: " + c.Cause + ".");
            EXPECT_EQ(HintLineText, check->Outcome());
        }
        int noteRequests = 0;
        // Each comparison adds 0 or 1, which counts the requests for notes of any version.
        for (const QByteArray& target : server.Log())
            noteRequests += target.startsWith("/upd/Qor-Updates_");
        EXPECT_LE(noteRequests, c.MaxNoteRequests);
        // Both values are in KiB, so the peak may grow by less than 150 MiB.
        EXPECT_LT(PeakKiB() - before, 150 * 1024);
        // Ends this run, so that the next case starts the program with its own server and options.
        Stop();
    }
    UpdateLimits() = saved;
}

TEST_F(ContentMain, StartSearchIsCancelledWithTheWindow)
{
    TLoopbackHttpServer::TRow stalled{200, {}, "9.99\r\n"};
    // With 0 the server takes the request and sends nothing of the body, so the search hangs until
    // someone ends it.
    stalled.StallAfter = 0;
    TRegistryStore().WriteString(OnlineSettingsKey(), "Update", FServer.Url("/upd/"));
    FServer.Set("/upd/Qor.txt", stalled);
    WriteOptions(false, false, "[Update]\nIntervall=1\n");
    Start({});
    ASSERT_TRUE(Main());
    TUpdateCheck* check = UpdateCheckOf(Main());
    // Closing before the request has arrived would test nothing, so the test waits until the
    // search is really under way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FServer.Count("/upd/Qor.txt") == 1; }, 3000));
    EXPECT_TRUE(check->Running());
    // The default deadline is 20 s: closing must not wait for it.
    QElapsedTimer clock;
    clock.start();
    Stop();
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST_F(ContentMain, UpdateSearchShowsTheNotes)
{
    TRegistryStore().WriteString(OnlineSettingsKey(), "Update", FServer.Url("/upd/"));
    FServer.Set("/upd/Qor.txt", 200, "5.02\r\n");
    FServer.Set("/upd/Qor-Updates_5.02.txt", 200, "<h3>Version 5.02</h3><p>Neue Füllmuster</p>");
    // Searched never at start: only the menu asks.
    WriteOptions(false, false, "[Update]\nIntervall=4\n");
    Start({});
    ASSERT_TRUE(Main());
    EXPECT_TRUE(Main()->MIExtras->menuAction()->isVisible());
    ASSERT_TRUE(Main()->MIUpdSearch->isVisible());
    // Proves that the start made no search, so the single request counted at the end is the
    // menu's.
    EXPECT_EQ(FServer.Count("/upd/Qor.txt"), 0);
    QString notes, caption;
    TModalSteps steps({[&](QWidget* M) {
        auto* D = dynamic_cast<TDlgProgUpdate*>(M);
        if (!D)
            return false;
        notes = D->Browser->toPlainText();
        caption = D->FLbText->text();
        ClickLater(D->BtnCancel);
        return true;
    }});
    Main()->MIUpdSearch->trigger();
    // Triggering the menu entry returns before the reply is there; the dialog opens later from the
    // event loop, so the test has to wait for the step.
    EXPECT_TRUE(QTest::qWaitFor([&] { return steps.Done(); }, 5000));
    EXPECT_EQ(caption, QString::fromUtf8("Es ist eine neue Version (5.02) dieses Programms verfügbar!"));
    EXPECT_TRUE(notes.contains("Version 5.02"));
    EXPECT_EQ(FServer.Count("/upd/Qor.txt"), 1);
}

TEST_F(ContentMain, UpdateSearchOfTheMenuIsCancelled)
{
    TLoopbackHttpServer::TRow stalled{200, {}, "5.02\r\n"};
    stalled.StallAfter = 0;
    TRegistryStore().WriteString(OnlineSettingsKey(), "Update", FServer.Url("/upd/"));
    FServer.Set("/upd/Qor.txt", stalled);
    WriteOptions(false, false, "[Update]\nIntervall=4\n");
    Start({});
    ASSERT_TRUE(Main());
    Main()->MIUpdSearch->trigger();
    TUpdateCheck* check = UpdateCheckOf(Main());
    // The search is already running when trigger returns. The window for waiting exists by then as
    // well, but it may become visible only later.
    ASSERT_TRUE(check->Running());
    QDialog* wait = check->WaitWindow();
    ASSERT_TRUE(wait);
    EXPECT_TRUE(QTest::qWaitFor([&] { return wait->isVisible() && FServer.Count("/upd/Qor.txt") == 1; }, 3000));
    QElapsedTimer clock;
    clock.start();
    // The button is found by its object name, since the window is known here only as a QDialog.
    QTest::mouseClick(wait->findChild<QPushButton*>("BtnAbbrechen"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !check->Running(); }, 3000));
    EXPECT_LT(clock.elapsed(), 2500);
    EXPECT_FALSE(wait->isVisible());
    EXPECT_EQ(check->Outcome(), "Die Suche nach Programm-Updates wurde abgebrochen.");
    // The cancelled search must leave no modal window behind, as one would keep the main window
    // from taking input.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ContentMain, TextureDownloadOfTheMenuStalledThenDone)
{
    UseTextureServer();
    FServer.Set("/cmd.php", 200, TextureListing({"Holz.txt"}));
    FServer.Set("/tex/Holz.ds", 200, "Holz");
    TLoopbackHttpServer::TRow stalled{200, {}, QByteArray(50000, 'x')};
    stalled.StallAfter = 100;
    FServer.Set("/tex/Holz.zip", stalled);
    WriteOptions(false, false);
    // The list of this run is fetched anew at this start.
    DropTexturePackages();
    // The announcement at start is declined.
    int announced = 0;
    // The check at start opens this message by itself. It must be answered before the menu is
    // used, or it would stand in front of the package dialog.
    TModalSteps start({[&](QWidget* M) {
        auto* W = dynamic_cast<TExtDlgWindow*>(M);
        if (!W || W->FParent->Title != QString::fromUtf8("Neue Füllmuster gefunden!"))
            return false;
        ++announced;
        W->done(KindModalResult(bkNo));
        return true;
    }});
    Start({});
    ASSERT_TRUE(Main());
    EXPECT_TRUE(QTest::qWaitFor([&] { return start.Done(); }, 5000));
    EXPECT_EQ(announced, 1);

    QString afterCancel;
    // One opening of the dialog goes through three steps: start a stalled download, cancel it,
    // then load the same package again from a server that now answers.
    TModalSteps steps({[&](QWidget* M) {
                           auto* D = dynamic_cast<TDlgTextureDownload*>(M);
                           if (!D)
                               return false;
                           D->CLBTexturen->item(0)->setCheckState(Qt::Checked);
                           ClickLater(D->BtnDownload);
                           return true;
                       },
                       [&](QWidget* M) {
                           auto* D = dynamic_cast<TDlgTextureDownload*>(M);
                           // Cancels only after the server has received the request, so that a
                           // running transfer is interrupted.
                           if (!D || !D->Downloading() || FServer.Count("/tex/Holz.zip") == 0)
                               return false;
                           // The program's timers run while the body stalls.
                           EXPECT_TRUE(TimerFires(Main()));
                           ClickLater(D->BtnAbbrechen);
                           return true;
                       },
                       [&](QWidget* M) {
                           auto* D = dynamic_cast<TDlgTextureDownload*>(M);
                           if (!D || D->Downloading())
                               return false;
                           afterCancel = D->LbStatus->text();
                           // The archive is exchanged while the dialog is open. The next click
                           // works without checking the package again, so its mark must have
                           // survived the cancel.
                           FServer.Set("/tex/Holz.zip", 200, BuildZip({{"Holzmaserung.png", PngBytes(Qt::darkYellow)}}));
                           ClickLater(D->BtnDownload);
                           return true;
                       }});
    Main()->MIVerwDwnlTexturen->trigger();
    // No waiting is needed here: trigger returns only when the dialog has closed, and by then the
    // steps must have run.
    EXPECT_TRUE(steps.Done());
    EXPECT_EQ(afterCancel, "Der Download wurde abgebrochen.");
    EXPECT_TRUE(QFile::exists(TextureDir + "Holzmaserung.png"));
    EXPECT_TRUE(QFile::exists(PatternDir + "Holz.txt"));
    EXPECT_NE(TextureLibrary->FindTexture("Holzmaserung"), NoTexture);
    Stop();
    DropTexturePackages();
}

// The longest wait for a timer of Context while Busy holds, in ms.
int64_t WorstTimerWait(QObject* Context, const std::function<bool()>& Busy, int64_t Limit = 10000)
{
    // Sends one zero timer after another through the event loop and keeps the longest time any of
    // them took. A blocked loop shows up as a large value; Limit ends the measuring if Busy never
    // turns false.
    QElapsedTimer all;
    all.start();
    int64_t worst = 0;
    while (Busy() && all.elapsed() < Limit) {
        // Shared with the timer's lambda, because after a timeout this function returns while the
        // timer may still be pending. A reference to a local variable would then point to nothing.
        const auto fired = std::make_shared<bool>(false);
        QElapsedTimer wait;
        wait.start();
        QTimer::singleShot(0, Context, [fired] { *fired = true; });
        // A timer that doesn't fire within a second ends the measuring at once, with 1000 as the
        // result.
        if (!QTest::qWaitFor([&] { return *fired; }, 1000))
            return 1000;
        worst = std::max<int64_t>(worst, wait.elapsed());
    }
    return worst;
}

// The installer through the update dialog of the menu's search, against a server whose version
// file names 5.02.
class ContentInstaller : public ContentMain
{
protected:
    // The signature is asked for under the same path with ".sig" added.
    static constexpr const char* Path = "/upd/PelKalvora_5.02_Setup_x64.exe";
    void StartWithUpdate()
    {
        // The address and the version file are ready before Start; the download folder, the key
        // and the limits are set on the running program.
        TRegistryStore().WriteString(OnlineSettingsKey(), "Update", FServer.Url("/upd/"));
        FServer.Set("/upd/Qor.txt", 200, "5.02\r\n");
        FServer.Set("/upd/Qor-Updates_5.02.txt", 200, "<p>5.02</p>");
        WriteOptions(false, false, "[Update]\nIntervall=4\n");
        Start({});
        ASSERT_TRUE(Main());
        Down = Root + "down/";
        ProgOptionen().FUpdDownloadPath = Down;
        QFile ini(Root + "Installation.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Update]\nPublicKey=" + TestPublicKey().toBase64() + "\n");
        // Closed before its name is passed on, so that the key has been written out when the
        // program reads the file.
        ini.close();
        SetInstallationsDatei(ini.fileName());
        // Kept for TearDown, and used by the tests to return to the normal limits where the short
        // ones would end a stalled transfer too early.
        FSaved = InstallerLimits();
        // The two limits catch different servers: a silent one ends after 500 ms, while one that
        // sends something every 20 ms never pauses that long and ends only at 3000 ms.
        InstallerLimits().DeadlineMs = 3000;
        InstallerLimits().StallTimeoutMs = 500;
    }
    void TearDown() override
    {
        // FSaved is filled by StartWithUpdate, so a test of this class has to call that first. The
        // program's limits are put back before the base class takes the fixture down.
        InstallerLimits() = FSaved;
        SetInstallationsDatei({});
        ContentMain::TearDown();
    }
    // Runs Steps over the dialog the menu's search opens.
    bool WithDialog(std::deque<TModalSteps::TStep> Steps)
    {
        TModalSteps steps(std::move(Steps));
        Main()->MIUpdSearch->trigger();
        // The dialog opens only after the search has answered, so this waits for the steps and
        // also until no modal window is left. False means that one of the two didn't happen within
        // 30 seconds.
        return QTest::qWaitFor([&] { return steps.Done() && !QApplication::activeModalWidget(); }, 30000);
    }
    // Sorted by name so that lists can be compared directly. A folder that doesn't exist gives an
    // empty list.
    QStringList DownFiles() const { return QDir(Down).entryList(QDir::Files, QDir::Name); }
    // Clicks "Update laden ..." and waits until the transfer has begun at the server; true when
    // it runs with its progress bar shown and the button off meanwhile.
    bool Begin(TDlgProgUpdate* D)
    {
        // A test may load the same path several times, so only a count above the present one
        // proves that this click reached the server.
        const int before = FServer.Count(Path);
        QTest::mouseClick(D->BtnUpdate, Qt::LeftButton);
        // Read straight after the click, before the event loop runs again: the click's own handler
        // has to switch the dialog into its running state.
        const bool running = D->Downloading() && D->PbDownload->isVisible() && !D->BtnUpdate->isEnabled();
        return running && QTest::qWaitFor([&] { return FServer.Count(Path) > before; }, 3000);
    }
    QString Down;
    TInstallerLimits FSaved;
};

TEST_F(ContentInstaller, AnswersEachEndInOneLineWhileTheWindowAnswers)
{
    StartWithUpdate();
    // Sends 100 of 50000 bytes and then falls silent. The cases with short limits use it, and so
    // does the cancel further down.
    TLoopbackHttpServer::TRow stalled{200, {}, QByteArray(50000, 'x')};
    stalled.StallAfter = 100;
    TLoopbackHttpServer::TRow trickled{200, {}, QByteArray(4096, 'x')};
    trickled.TrickleMs = 20;
    TLoopbackHttpServer::TRow endless;
    endless.Endless = true;
    struct TCase
    {
        const char* Name;
        TLoopbackHttpServer::TRow Row;
        // Shifting by 20 turns MiB into bytes. The cap of 512 MiB is out of reach for the small
        // answers, so they must fail for their own reason; the 3 MiB answer exceeds its cap of 2
        // MiB.
        int64_t MaxBytes;
        QString Cause;
    } cases[] = {
        {"404", {404, {}, "not found"}, 512LL << 20, "Der Server meldet den Fehler 404"},
        {"stalled", stalled, 512LL << 20, QString::fromUtf8("Zeitüberschreitung")},
        {"trickled", trickled, 512LL << 20, QString::fromUtf8("Zeitüberschreitung")},
        // Past the memory bound below: held in memory, it would fail it.
        {"endless", endless, 200LL << 20, QString::fromUtf8("Antwort zu groß")},
        {"too large", {200, {}, QByteArray(3 << 20, 'x')}, 2LL << 20, QString::fromUtf8("Antwort zu groß")},
    };
    // Three MiB and one differing byte at the end, so a copy that lost its last piece can't equal
    // the payload.
    const QByteArray payload = QByteArray(3 << 20, 'M') + "Z";
    QStringList afterCancel;
    QString cancelLine;
    int64_t cancelMs = -1;
    int ok = 0;
    EXPECT_TRUE(WithDialog(
        {[&](QWidget* M) {
             auto* D = dynamic_cast<TDlgProgUpdate*>(M);
             if (!D)
                 return false;
             // All cases run inside one step and on one dialog. The waiting calls keep the event
             // loop going, so the dialog works on while this step hasn't returned.
             for (const TCase& c : cases) {
                 SCOPED_TRACE(c.Name);
                 FServer.Set(Path, c.Row);
                 InstallerLimits().MaxBytes = c.MaxBytes;
                 ResetPeak();
                 const int64_t before = PeakKiB();
                 EXPECT_TRUE(Begin(D));
                 // Lasts until the transfer is over or ten seconds have passed, and the line after
                 // tells the two apart. Meanwhile a timer of the main window may never wait 100 ms
                 // or more.
                 EXPECT_LT(WorstTimerWait(Main(), [D] { return D->Downloading(); }), 100);
                 EXPECT_FALSE(D->Downloading());
                 EXPECT_EQ(D->LbDownload->text(), "Der Download ist fehlgeschlagen: " + c.Cause + ".");
                 EXPECT_LT(PeakKiB() - before, 150 * 1024);
                 // A failed transfer has to remove what it had already written.
                 EXPECT_EQ(DownFiles(), QStringList());
                 // Without the button switched on again, the next round's click in Begin would do
                 // nothing.
                 EXPECT_TRUE(D->BtnUpdate->isEnabled());
             }
             // "Abbrechen" ends a stalled transfer and leaves the dialog open.
             InstallerLimits() = FSaved;
             // With the normal limits back in force, the short stall limit of 500 ms can't end
             // this transfer and pass for the cancel.
             FServer.Set(Path, stalled);
             EXPECT_TRUE(Begin(D));
             QElapsedTimer clock;
             clock.start();
             QTest::mouseClick(D->BtnCancel, Qt::LeftButton);
             EXPECT_TRUE(QTest::qWaitFor([D] { return !D->Downloading(); }, 3000));
             cancelMs = clock.elapsed();
             cancelLine = D->LbDownload->text();
             // Listed now, because the good download that follows puts files into the same folder.
             afterCancel = DownFiles();
             EXPECT_TRUE(D->isVisible());
             // The good one last: its message ends the dialog.
             FServer.Set(Path, 200, payload);
             FServer.Set(QByteArray(Path) + ".sig", 200, SignEd25519(TestSeed(), payload));
             // The step ends here with the transfer still to come; the message that reports its
             // success is the next step's window.
             QTest::mouseClick(D->BtnUpdate, Qt::LeftButton);
             return true;
         },
         [&](QWidget* M) {
             auto* W = dynamic_cast<TExtDlgWindow*>(M);
             if (!W || W->FParent->Title != "Download beendet ...")
                 return false;
             ++ok;
             W->done(1);
             return true;
         }}));
    EXPECT_LT(cancelMs, 1000);
    EXPECT_EQ(cancelLine, "Der Download wurde abgebrochen.");
    EXPECT_EQ(afterCancel, QStringList());
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(DownFiles(), (QStringList{"PelKalvora_5.02_Setup_x64.exe", "PelKalvora_5.02_Setup_x64.exe.sig"}));
    QFile file(Down + "PelKalvora_5.02_Setup_x64.exe");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), payload);
    // The file is stored as plain data, without the permission to execute it.
    EXPECT_FALSE(QFileInfo(file).isExecutable());
}

TEST_F(ContentInstaller, ClosingTheDialogOrTheWindowEndsIt)
{
    StartWithUpdate();
    // Undoes the short limits set by StartWithUpdate. Otherwise the stalled transfer would end by
    // itself after half a second, whether or not anything was closed.
    InstallerLimits() = FSaved;
    TLoopbackHttpServer::TRow stalled{200, {}, QByteArray(50000, 'x')};
    stalled.StallAfter = 100;
    FServer.Set(Path, stalled);
    QElapsedTimer clock;
    // The dialog comes first, since after the main window has closed there would be no menu left
    // for another round.
    for (const bool window : {false, true}) {
        SCOPED_TRACE(window ? "main window" : "dialog");
        int64_t closeMs = -1;
        EXPECT_TRUE(WithDialog({[&](QWidget* M) {
            auto* D = dynamic_cast<TDlgProgUpdate*>(M);
            if (!D)
                return false;
            // Begin returns once the server has the request, so the closing below meets a running
            // transfer.
            EXPECT_TRUE(Begin(D));
            clock.start();
            if (window)
                Main()->close();
            else
                D->close();
            EXPECT_TRUE(QTest::qWaitFor([D] { return !D->isVisible(); }, 3000));
            closeMs = clock.elapsed();
            return true;
        }}));
        EXPECT_LT(closeMs, 1000);
        EXPECT_EQ(DownFiles(), QStringList());
    }
    // The process has nothing left to wait for.
    Stop();
    // The clock was last started when the main window was closed, so this covers the closing and
    // the whole of Stop.
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(ContentMain, ClosingDuringAStalledListOrPackageEndsAtOnce)
{
    UseTextureServer();
    WriteOptions(false, false);
    // The start-up list stalls: by its limits it would hold the end for minutes.
    TLoopbackHttpServer::TRow stalledList{200, {}, TextureListing({"Holz.txt"})};
    stalledList.StallAfter = 0;
    FServer.Set("/cmd.php", stalledList);
    DropTexturePackages();
    Start({});
    ASSERT_TRUE(Main());
    // The fetch of the list must have reached the server, and the next check makes sure that it is
    // still going on when the window closes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FServer.Count("/cmd.php") == 1; }, 3000));
    EXPECT_FALSE(CheckTextureDone());
    QElapsedTimer clock;
    clock.start();
    Main()->close();
    Stop();
    // Waits for the fetch begun at start to be over. It stands before the time check, so a fetch
    // that went on after closing would be noticed.
    JoinCheckTexture();
    EXPECT_LT(clock.elapsed(), 1000);

    // A package stalls while the dialog of the menu downloads it.
    FServer.Set("/cmd.php", 200, TextureListing({"Holz.txt"}));
    FServer.Set("/tex/Holz.ds", 200, "Holz");
    TLoopbackHttpServer::TRow stalledPackage{200, {}, QByteArray(50000, 'x')};
    stalledPackage.StallAfter = 100;
    FServer.Set("/tex/Holz.zip", stalledPackage);
    // Makes the second start fetch the list again, this time from a server that answers.
    DropTexturePackages();
    TModalSteps declined({[&](QWidget* M) {
        auto* W = dynamic_cast<TExtDlgWindow*>(M);
        if (!W || W->FParent->Title != QString::fromUtf8("Neue Füllmuster gefunden!"))
            return false;
        W->done(KindModalResult(bkNo));
        return true;
    }});
    Start({});
    ASSERT_TRUE(Main());
    // The announcement has to be gone before the menu opens the package dialog, so the test can't
    // go on without it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return declined.Done(); }, 5000));
    int64_t closeMs = -1;
    TModalSteps steps({[&](QWidget* M) {
        auto* D = dynamic_cast<TDlgTextureDownload*>(M);
        if (!D)
            return false;
        D->CLBTexturen->item(0)->setCheckState(Qt::Checked);
        QTest::mouseClick(D->BtnDownload, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return FServer.Count("/tex/Holz.zip") == 1; }, 3000));
        // Started when the main window is closed from inside the dialog's step. It is read three
        // times: when the dialog disappears, after the menu call through closeMs, and after Stop.
        clock.start();
        Main()->close();
        EXPECT_TRUE(QTest::qWaitFor([D] { return !D->isVisible(); }, 3000));
        closeMs = clock.elapsed();
        return true;
    }});
    Main()->MIVerwDwnlTexturen->trigger();
    EXPECT_TRUE(steps.Done());
    EXPECT_LT(closeMs, 1000);
    Stop();
    EXPECT_LT(clock.elapsed(), 1000);
    // Hidden entries are listed too, so a partial file with a leading dot would also be found.
    EXPECT_EQ(QDir(TextureDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    DropTexturePackages();
}

// The menu's dialog opened before the start-up list is in waits for it with the window answering:
// "Abbrechen" ends the wait, the next opening fetches anew, and closing the main window ends a
// wait at once.
TEST_F(ContentMain, MenuDialogWaitsForTheStalledListWithoutHoldingTheWindow)
{
    UseTextureServer();
    // Announced before: the check at start shows nothing.
    WriteOptions(false, false, "[Texturen]\nHolz=1\n");
    // A complete listing of which nothing is sent: the request is accepted and then left hanging.
    TLoopbackHttpServer::TRow stalledList{200, {}, TextureListing({"Holz.txt"})};
    stalledList.StallAfter = 0;
    FServer.Set("/cmd.php", stalledList);
    DropTexturePackages();
    Start({});
    ASSERT_TRUE(Main());
    ASSERT_TRUE(QTest::qWaitFor([&] { return FServer.Count("/cmd.php") == 1; }, 3000));

    // Recognises the waiting window by its object name and gives null for any other, so the steps
    // can tell it from the package dialog and from messages.
    const auto waitWindow = [](QWidget* M) {
        return M->objectName() == QLatin1String("DlgTextureList") ? qobject_cast<QDialog*>(M) : nullptr;
    };
    QString status;
    bool answers = false, other = false;
    QElapsedTimer clock;
    TModalSteps cancel({[&](QWidget* M) {
        QDialog* W = waitWindow(M);
        if (!W) {
            other = true;
            return false;
        }
        // A timer of the main window must fire while the waiting window is open, which shows that
        // the list isn't being waited for in a blocking call.
        answers = TimerFires(Main());
        status = W->findChild<QLabel*>("LbStatus")->text();
        clock.start();
        QTest::mouseClick(W->findChild<QPushButton*>("BtnAbbrechen"), Qt::LeftButton);
        return true;
    }});
    Main()->MIVerwDwnlTexturen->trigger();
    // Trigger returns when the wait has ended, so the time since the click on "Abbrechen" is taken
    // here before any other check adds to it.
    const int64_t cancelMs = clock.elapsed();
    EXPECT_TRUE(cancel.Done());
    EXPECT_TRUE(answers);
    EXPECT_EQ(status, QString::fromUtf8("Die Liste der Füllmuster-Pakete wird geladen ..."));
    EXPECT_LT(cancelMs, 1000);
    // Neither the package dialog nor "Keine neue Füllmuster!" follows a cancelled wait.
    EXPECT_FALSE(other);
    // The cancelled fetch mustn't count as an empty list, or the next opening would report that
    // there is nothing new.
    EXPECT_FALSE(TexturePackagesListed());
    EXPECT_TRUE(QTest::qWaitFor([] { return CheckTextureDone(); }, 1000));

    FServer.Set("/cmd.php", 200, TextureListing({"Holz.txt"}));
    QString listed;
    TModalSteps shown({[&](QWidget* M) {
        auto* D = dynamic_cast<TDlgTextureDownload*>(M);
        if (!D)
            return false;
        // Anything but exactly one entry gives an empty name and fails the comparison below.
        listed = D->CLBTexturen->count() == 1 ? D->CLBTexturen->item(0)->data(Qt::UserRole).toString() : QString();
        D->reject();
        return true;
    }});
    Main()->MIVerwDwnlTexturen->trigger();
    EXPECT_TRUE(shown.Done());
    EXPECT_EQ(listed, "Holz");
    // The fetch that hung at start and the new one of this opening make two; the wait that was
    // cancelled had joined the first and sent no request of its own.
    EXPECT_EQ(FServer.Count("/cmd.php"), 2);

    FServer.Set("/cmd.php", stalledList);
    DropTexturePackages();
    TModalSteps closing({[&](QWidget* M) {
        // Two requests were counted before, so the third is the one belonging to this opening.
        // Closing waits for it to be under way.
        if (!waitWindow(M) || FServer.Count("/cmd.php") < 3)
            return false;
        clock.start();
        Main()->close();
        return true;
    }});
    Main()->MIVerwDwnlTexturen->trigger();
    EXPECT_TRUE(closing.Done());
    EXPECT_LT(clock.elapsed(), 1000);
    Stop();
    // The same clock again, so closing the window, leaving the menu call and Stop together have to
    // stay below one second.
    EXPECT_LT(clock.elapsed(), 1000);
    DropTexturePackages();
}

TEST_F(ContentMain, EndlessPackageIsRefusedWithoutBeingHeld)
{
    UseTextureServer();
    FServer.Set("/cmd.php", 200, TextureListing({"Holz.txt"}));
    FServer.Set("/tex/Holz.ds", 200, "Holz");
    TLoopbackHttpServer::TRow endless;
    // The server never ends this body, so the transfer can stop only through the program's own
    // limit on size.
    endless.Endless = true;
    FServer.Set("/tex/Holz.zip", endless);
    // The start-up list marks the package as seen without an announcement.
    WriteOptions(false, false, "[Texturen]\nHolz=1\n");
    DropTexturePackages();
    Start({});
    ASSERT_TRUE(Main());
    QString status, refusal;
    // Growth starts at -1, so the check for at least 0 fails if the refusal never came and nothing
    // was measured.
    int64_t before = 0, growth = -1, gap = 0;
    QElapsedTimer tick;
    TModalSteps steps({[&](QWidget* M) {
                           auto* D = dynamic_cast<TDlgTextureDownload*>(M);
                           if (!D)
                               return false;
                           D->CLBTexturen->item(0)->setCheckState(Qt::Checked);
                           // The peak is reset just before the click, so what the start of the
                           // program needed doesn't count.
                           ResetPeak();
                           before = PeakKiB();
                           QTest::mouseClick(D->BtnDownload, Qt::LeftButton);
                           tick.start();
                           return true;
                       },
                       // Called by a timer of the dialog's loop: the time between calls shows
                       // the window answering.
                       [&](QWidget* M) {
                           // While the package dialog is in front, this step never finishes. Each
                           // call records how long ago the last one was, and restart returns that
                           // time and begins the next interval in one go.
                           if (auto* D = dynamic_cast<TDlgTextureDownload*>(M)) {
                               if (D->Downloading())
                                   gap = std::max<int64_t>(gap, tick.restart());
                               return false;
                           }
                           auto* W = dynamic_cast<TExtDlgWindow*>(M);
                           if (!W || W->FParent->Title != QString::fromUtf8("Fehler beim Laden der Füllmuster!"))
                               return false;
                           // Taken as soon as the message appears, when the transfer has reached
                           // its limit and the peak includes all of it.
                           growth = PeakKiB() - before;
                           refusal = W->FParent->Info.join(u' ');
                           W->done(1);
                           return true;
                       },
                       [&](QWidget* M) {
                           auto* D = dynamic_cast<TDlgTextureDownload*>(M);
                           if (!D)
                               return false;
                           status = D->LbStatus->text();
                           D->reject();
                           return true;
                       }});
    Main()->MIVerwDwnlTexturen->trigger();
    EXPECT_TRUE(steps.Done());
    EXPECT_EQ(status, QString::fromUtf8("Das Paket \"Holz\" wurde nicht installiert: Antwort zu groß"));
    // The message and the status line of the dialog have to give the same sentence, including the
    // name of the package.
    EXPECT_EQ(refusal, status);
    EXPECT_LT(gap, 100);
    // Not even the capped download is held: it goes to the disk as it comes.
    EXPECT_GE(growth, 0);
    // In KiB, so less than 32 MiB.
    EXPECT_LT(growth, 32 * 1024);
    EXPECT_EQ(QDir(TextureDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    Stop();
    DropTexturePackages();
}

TEST_F(ContentMain, WithoutAddressesNothingIsRequested)
{
    // The server would offer a newer version if it were asked. No address is written to the
    // settings, so the program has no way to find it.
    FServer.Set("/upd/Qor.txt", 200, "5.02\r\n");
    WriteOptions(false, false);
    Start({});
    ASSERT_TRUE(Main());
    QApplication::processEvents();
    EXPECT_TRUE(Main()->isVisible());
    // The log covers every path, so a request for the texture list or the gallery would fail the
    // test as well.
    EXPECT_TRUE(FServer.Log().isEmpty());
}

} // namespace
} // namespace ContentMainTest
