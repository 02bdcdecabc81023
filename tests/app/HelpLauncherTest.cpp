// The help viewer launcher with a recording process starter and a request server of the test's
// own, and the designer's help requests reaching it.

#include "MainWindowSupport.h"
#include "RoadSupport.h"
#include "TestSupport.h"

#include "app/DlgProgUpdate.h"
#include "app/Ryk_ViewerStuff.h"
#include "document/QorDocument.h"
#include "document/ui/DlgFuehrungslinien.h"
#include "document/ui/DlgGitterlinien.h"
#include "foundation/ProgGlobals.h"
#include "foundation/widgets/RykCtrl.h"
#include "platform/ipc/RequestChannel.h"
#include "printing/Qor_LayoutBlattDlg.h"
#include "text/ui/DlgGraphicFonts.h"
#include "variables/ui/Qor_DQStrukturDlg.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A viewer that runs until told otherwise; optionally it ends when it hears "close".
struct TFakeViewer
{
    // Shared by the test and the launcher's process object. The server's close handler or the test
    // itself clears it to end the viewer.
    bool Running = true;
    bool EndsOnClose = true;
    int ChecksUntilListening = 0; // Running() calls before its server listens
};

// The launcher owns this object but shares the state behind it, so a test can end the viewer while
// the launcher still holds the process.
class TFakeProcess : public TRyk_Viewer::TViewerProcess
{
public:
    TFakeProcess(std::shared_ptr<TFakeViewer> State, std::function<void()> OnCheck)
        : FState(std::move(State)), FOnCheck(std::move(OnCheck))
    {}
    // The callback runs before the flag is read, so a close request delivered by its pumping
    // already counts in this call.
    bool Running() override
    {
        if (FOnCheck)
            FOnCheck();
        return FState->Running;
    }
    // Ignores the time limit. One round of the callback gives the server the chance to handle a
    // pending close request, then the answer is whether the viewer has ended.
    bool WaitForEnd(int) override
    {
        if (FOnCheck)
            FOnCheck();
        return !FState->Running;
    }

private:
    std::shared_ptr<TFakeViewer> FState;
    std::function<void()> FOnCheck;
};

// The program's help file, present for the time of a test.
class TScopedHelpFile
{
public:
    // The old name is saved before the global is overwritten. The destructor puts it back, and the
    // temporary directory then goes together with the file in it.
    TScopedHelpFile() : FOld(HelpFileName)
    {
        HelpFileName = FDir.filePath(QStringLiteral("Qor5_Test.zyc"));
        // Opening for writing is enough to create the file. It stays empty, since the tests need
        // it to exist but do not read it.
        QFile file(HelpFileName);
        (void)file.open(QIODevice::WriteOnly);
    }
    ~TScopedHelpFile() { HelpFileName = FOld; }

private:
    QTemporaryDir FDir;
    QString FOld;
};

// Launcher and request server live in the same thread and meet under the name App. Nothing sent by
// one reaches the other until events are processed, which is why the checks and waits here pump
// the event loop.
class HelpLauncherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        QDir().mkpath(Dir.filePath(QStringLiteral("run")));
        // The XDG rules ask for a runtime directory that its owner alone can access. It is set up
        // before a server listens or a launcher exists.
        QFile::setPermissions(Dir.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Env.Set("XDG_RUNTIME_DIR", QFile::encodeName(Dir.filePath(QStringLiteral("run"))));
        // An empty file at this path makes the viewer count as present. The recording starter
        // notes the path and does not execute it.
        Viewer = Dir.filePath(QStringLiteral("RykViewer"));
        QFile file(Viewer);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        Server.OnRequest = [this](int32_t Code, int32_t Param) {
            Requests.push_back({Code, Param});
            // State is null until a first start, so a request arriving before that is just
            // recorded.
            if (Code == TRyk_Viewer::rvClose && State && State->EndsOnClose) {
                State->Running = false;
                // Closing is put off to the next event round so that the server is not closed from
                // within its own request callback. With the server as context, the call is dropped
                // if the server is destroyed first.
                QTimer::singleShot(0, &Server, [this] { Server.Close(); });
            }
        };
    }
    // A launcher whose starts are recorded and give a fake viewer that listens at once (or
    // after ChecksUntilListening checks).
    std::unique_ptr<TRyk_Viewer> Launcher(const QString& Path)
    {
        // The starter captures the fixture, so the launcher must not outlive the test body.
        auto launcher = std::make_unique<TRyk_Viewer>(
            App, Path,
            [this](const QString& Program, const QStringList& Arguments,
                   QString&) -> std::unique_ptr<TRyk_Viewer::TViewerProcess> {
                Starts.push_back({Program, Arguments});
                // Each start gets a state of its own. State points to the latest viewer, while an
                // older process object keeps the one it was made with.
                State = std::make_shared<TFakeViewer>();
                // Delay is read when the viewer starts, not when the launcher is built, so a test
                // may set it after calling Launcher().
                State->ChecksUntilListening = Delay;
                if (Delay == 0 && !Server.IsListening())
                    Server.Listen(App);
                return std::make_unique<TFakeProcess>(State, [this, state = State] {
                    // Both Running() and WaitForEnd() count as a check. With a delay of 3 the
                    // count goes 2, 1, 0 and the third check opens the server. At 0 the second
                    // condition stops further counting, and a viewer that has ended no longer
                    // opens it.
                    if (state->Running && state->ChecksUntilListening > 0 &&
                        --state->ChecksUntilListening == 0 && !Server.IsListening())
                        Server.Listen(App);
                    // While the launcher waits for its viewer it keeps control of the thread.
                    // Without pumping here the server could not accept or answer anything during
                    // that wait.
                    Pump();
                });
            },
            nullptr);
        launcher->WaitMs = 3000;
        return launcher;
    }
    static void Pump()
    {
        // Several short rounds, about 25 ms at most, so that work queued by one handler, such as
        // the deferred Close(), still runs in a later round.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Count is the total since the test began, not the number of further requests. After 3 seconds
    // it returns without failing, so the caller has to compare Requests itself.
    void WaitForRequests(size_t Count)
    {
        QElapsedTimer clock;
        clock.start();
        while (Requests.size() < Count && clock.elapsed() < 3000)
            Pump();
    }

    const QString App = QStringLiteral("Qor5_Test");
    TScopedHelpFile HelpFile;
    QTemporaryDir Dir;
    TScopedEnvironment Env;
    QString Viewer;
    // Declared after Dir and Env and therefore destroyed before them, while its runtime directory
    // still exists.
    TRequestServer Server;
    std::vector<std::pair<int32_t, int32_t>> Requests;
    std::vector<std::pair<QString, QStringList>> Starts;
    std::shared_ptr<TFakeViewer> State;
    // Checks the next started viewer needs before it listens; with 0 the server is opened during
    // the start itself.
    int Delay = 0;
};

TEST_F(HelpLauncherTest, WithoutAViewerEveryRequestFails)
{
    // The directory "fehlt" does not exist. Both forms of the request, by topic number and by
    // keyword, must then fail without a start being tried.
    auto launcher = Launcher(Dir.filePath(QStringLiteral("fehlt/RykViewer")));
    EXPECT_TRUE(launcher->NoViewer());
    EXPECT_FALSE(launcher->ShowHelp(TRyk_Viewer::rvShowTopic, 107));
    EXPECT_FALSE(launcher->ShowHelp(TRyk_Viewer::rvKeyword, QStringLiteral("Drucken")));
    EXPECT_TRUE(Starts.empty());
}

TEST_F(HelpLauncherTest, TheFirstTopicStartsTheViewerAndTheNextOnesAreSent)
{
    auto launcher = Launcher(Viewer);
    ASSERT_FALSE(launcher->NoViewer());
    EXPECT_TRUE(launcher->ShowHelp(TRyk_Viewer::rvShowTopic, 63));
    ASSERT_EQ(Starts.size(), 1u);
    EXPECT_EQ(Starts[0].first, Viewer);
    // The first topic travels as a start argument, so it leaves no entry in Requests.
    EXPECT_EQ(Starts[0].second, QStringList({"-prog=Qor5_Test", "-file=" + HelpFileName, "-context=63"}));
    EXPECT_TRUE(launcher->ShowHelp(TRyk_Viewer::rvShowTopic, 107));
    WaitForRequests(1);
    EXPECT_EQ(Starts.size(), 1u);
    EXPECT_EQ(Requests, (std::vector<std::pair<int32_t, int32_t>>{{1, 107}}));
    // A code that is neither topic, keyword nor close is refused even though the viewer is running
    // and listening.
    EXPECT_FALSE(launcher->ShowHelp(7, 0));
    // Closed by the user: the next request starts it anew.
    State->Running = false;
    // No close request was sent here, so the handler did not shut the server. It has to be closed
    // by hand, or the next start would find it still listening.
    Server.Close();
    EXPECT_TRUE(launcher->ShowTopic(5));
    ASSERT_EQ(Starts.size(), 2u);
    EXPECT_EQ(Starts[1].second.last(), QStringLiteral("-context=5"));
    // Ending the designer closes it.
    launcher.reset();
    // The second request overall: topic 107 was the first, and topics 63 and 5 went out as start
    // arguments.
    WaitForRequests(2);
    EXPECT_EQ(Requests.back(), (std::pair<int32_t, int32_t>{2, 0}));
}

TEST_F(HelpLauncherTest, AKeywordClosesTheRunningViewerAndTravelsAsOneArgument)
{
    auto launcher = Launcher(Viewer);
    ASSERT_TRUE(launcher->ShowTopic(1));
    // Spaces, quotes, an umlaut and something that looks like an option: if the arguments were
    // joined and split again, "-file=/etc" would turn into an argument of its own.
    const QString keyword = QStringLiteral("Größe \"x\" -file=/etc");
    EXPECT_TRUE(launcher->ShowHelp(TRyk_Viewer::rvKeyword, keyword));
    WaitForRequests(1);
    // A request carries two integers and has no room for text. The running viewer is therefore
    // told to close, and the keyword goes to a new one on its command line.
    EXPECT_EQ(Requests, (std::vector<std::pair<int32_t, int32_t>>{{2, 0}}));
    ASSERT_EQ(Starts.size(), 2u);
    EXPECT_EQ(Starts[1].second,
              QStringList({"-prog=Qor5_Test", "-file=" + HelpFileName, "-keyword=" + keyword}));
}

TEST_F(HelpLauncherTest, ARequestWhileTheViewerComesUpArrivesOnceItListens)
{
    auto launcher = Launcher(Viewer);
    Delay = 3;
    ASSERT_TRUE(launcher->ShowTopic(1));
    // The first call returns as soon as the viewer is started, without waiting for its server.
    EXPECT_FALSE(Server.IsListening());
    // This call has to keep checking the process until the third check opens the server, and then
    // sends its topic.
    EXPECT_TRUE(launcher->ShowTopic(130));
    WaitForRequests(1);
    EXPECT_EQ(Requests, (std::vector<std::pair<int32_t, int32_t>>{{1, 130}}));
    // A viewer that runs but does not listen yet must not be started a second time.
    EXPECT_EQ(Starts.size(), 1u);
}

// Why nothing was shown, in German: the help file is missing, the viewer cannot be started, or a
// started viewer ends with an error (its display refused) before it was told to close.
TEST_F(HelpLauncherTest, WhenNothingCanBeShownTheLauncherSaysWhy)
{
    const auto script = [this](const QString& Name, const QByteArray& Body, bool Executable) {
        const QString path = Dir.filePath(Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Body);
        // Closing writes the content out, and Linux refuses to execute a file that is still open
        // for writing.
        file.close();
        if (Executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        return path;
    };
    {
        const QString helpFile = HelpFileName;
        HelpFileName = Dir.filePath(QStringLiteral("fehlt.zyc"));
        auto launcher = Launcher(Viewer);
        EXPECT_FALSE(launcher->ShowTopic(63));
        EXPECT_TRUE(Starts.empty());
        EXPECT_EQ(launcher->LastError(),
                  QStringLiteral("Die Hilfedatei \"%1\" wurde nicht gefunden.").arg(HelpFileName));
        // The launchers below need the existing help file again; with the missing one they would
        // fail before trying to start a viewer.
        HelpFileName = helpFile;
    }
    // The standard starter on a file that cannot be run, and on a viewer that refuses at once.
    const QString notRunnable = script(QStringLiteral("kaputt"), "#!/bin/sh\n", false);
    const QString refusing = script(QStringLiteral("verweigert"), "#!/bin/sh\nexit 3\n", true);
    const QString quiet = script(QStringLiteral("still"), "#!/bin/sh\nexit 0\n", true);
    {
        TRyk_Viewer launcher(App, notRunnable, nullptr, nullptr);
        EXPECT_FALSE(launcher.ShowTopic(63));
        // Just the beginning is compared, because the reason that follows comes from the system.
        EXPECT_TRUE(launcher.LastError().startsWith(
            QStringLiteral("Der Hilfe-Viewer \"%1\" konnte nicht gestartet werden.").arg(notRunnable)))
            << qPrintable(launcher.LastError());
    }
    for (const auto& [path, reason] :
         {std::pair{refusing,
                    QStringLiteral("Der Hilfe-Viewer wurde mit dem Fehlercode 3 beendet; "
                                   "eventuell kann er seine Anzeige auf diesem Rechner nicht starten.")},
          std::pair{quiet, QString()}}) {
        TRyk_Viewer launcher(App, path, nullptr, nullptr);
        QStringList told;
        // Set before the start, so that a viewer ending at once is still reported.
        launcher.OnViewerFailed = [&told](const QString& Reason) { told << Reason; };
        // The start itself succeeds even for the refusing viewer. Its failure shows up later,
        // through the callback and not through the return value or LastError().
        EXPECT_TRUE(launcher.ShowTopic(63));
        EXPECT_TRUE(launcher.LastError().isEmpty());
        QElapsedTimer clock;
        clock.start();
        while (launcher.ViewerRunning() && clock.elapsed() < 5000)
            Pump();
        // One more round for a report that is still queued when ViewerRunning() turns false.
        Pump();
        // Comparing the whole list also catches a report made twice. Exit code 0 must give none.
        EXPECT_EQ(told, reason.isEmpty() ? QStringList() : QStringList{reason}) << qPrintable(path);
    }
}

// The designer: its "?" items, F1 in a window with a help context and a keyword request reach
// the launcher; without viewer it says where it looked.
class DesignerHelpTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Run.isValid());
        QFile::setPermissions(Run.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Env.Set("XDG_RUNTIME_DIR", QFile::encodeName(Run.path()));
    }
    // Has to be called before the first help request of a test. Shown then receives one entry per
    // start, the last argument, which holds the topic or keyword after "-prog" and "-file".
    void Use(const QString& ViewerPath)
    {
        Main->SetRykViewer(std::make_unique<TRyk_Viewer>(
            QStringLiteral("Qor5_Test"), ViewerPath,
            [this](const QString&, const QStringList& Arguments,
                   QString&) -> std::unique_ptr<TRyk_Viewer::TViewerProcess> {
                Shown << Arguments.last();
                // A viewer that is gone at once: every request starts one anew and is seen here.
                auto gone = std::make_shared<TFakeViewer>();
                // If this viewer counted as running, later requests would go over the channel,
                // where nothing listens in this fixture, and would be absent from Shown.
                gone->Running = false;
                return std::make_unique<TFakeProcess>(gone, nullptr);
            },
            nullptr));
        Main->StartHelp();
    }

    TScopedHelpFile HelpFile;
    QTemporaryDir Run;
    TScopedEnvironment Env;
    QStringList Shown;
};

TEST_F(DesignerHelpTest, HelpItemsF1AndKeywordsAskTheViewerForTheirTopic)
{
    // The test program itself serves as a viewer path that surely exists; the fake starter does
    // not run it.
    Use(QCoreApplication::applicationFilePath());
    Main->MIHilfeDirekt->trigger();
    Main->MIHilfeInhalt->trigger();
    EXPECT_TRUE(Main->MIHilfeDirekt->isVisible());
    EXPECT_TRUE(Main->MIHilfeInhalt->isVisible());
    QDialog dialog;
    // The context is set on the dialog while F1 goes to the edit inside it, so the topic has to be
    // found by way of the parent.
    dialog.setProperty("HelpContext", 107);
    auto* edit = new QLineEdit(&dialog);
    dialog.show();
    edit->setFocus();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(edit, &f1);
    HelpSystem().HelpKeyword(QStringLiteral("Drucken"));
    // F1 on a highlighted item of an open menu: its action's topic.
    QMenu* file = Main->menuBar()->actions().first()->menu();
    ASSERT_NE(file, nullptr);
    file->popup(QPoint(0, 0));
    // Highlights the item without a mouse. The key event goes to the menu, yet the topic expected,
    // 128, is that of the action.
    file->setActiveAction(Main->AcDateiOeffnen);
    QKeyEvent menuF1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(file, &menuF1);
    file->close();
    EXPECT_EQ(Shown, QStringList({"-context=130", "-context=92", "-context=107", "-keyword=Drucken",
                                  "-context=128"}));
    EXPECT_TRUE(Dialoge.empty());
}

TEST_F(DesignerHelpTest, F1AndHilfeInTheSheetSettingsAskForItsTopic)
{
    Use(QCoreApplication::applicationFilePath());
    // The steps are prepared before the action is triggered, because the modal dialog keeps
    // trigger() from returning until it is closed.
    RoadSupport::TModalSteps Steps({[](QWidget* M) {
        auto* D = dynamic_cast<TDlgLayoutBlatt*>(M);
        if (!D || !QTest::qWaitForWindowExposed(M))
            return false;
        QTest::keyClick(D->focusWidget() ? D->focusWidget() : D, Qt::Key_F1);
        D->BtnHilfe->click();
        RoadSupport::ClickLater(D->BtnVerwerfen);
        return true;
    }});
    Main->AcLayoutBlatt->trigger();
    EXPECT_TRUE(Steps.Done());
    // One entry from F1 and one from the button, in that order.
    EXPECT_EQ(Shown, QStringList({"-context=107", "-context=107"}));
}

// F1 and the "Hilfe" button of a dialog ask for the same topic, the dialog's own.
TEST_F(DesignerHelpTest, TheHilfeButtonsAndF1OfTheDialogsAskForTheirTopics)
{
    Use(QCoreApplication::applicationFilePath());
    const struct
    {
        const char* Name;
        // A factory, so that each dialog is built in its own turn of the loop, after the recording
        // launcher is in place.
        std::function<std::unique_ptr<QDialog>()> Make;
        int32_t Context;
    } cases[] = {
        {"Gitterlinien", [] { return std::make_unique<TDlgGitterlinien>(); }, 111},
        {"Führungslinien", [] { return std::make_unique<TDlgFuehrungslinien>(); }, 112},
        {"Grafikschriften", [] { return std::make_unique<TDlgGraphicsFontVerw>(); }, 103},
        {"Datenquelle",
         [] { return std::make_unique<TDlgDQStruktur>(TQorDocument::Current().SDInfo(), true); }, 311},
        {"Programm-Update", [] { return std::make_unique<TDlgProgUpdate>(); }, 245},
        {"Update-Einstellungen", [] { return std::make_unique<TDlgProgUpdateEinst>(); }, 246},
    };
    for (const auto& c : cases) {
        // Without this the entries of the previous dialog would still be in the list compared
        // below.
        Shown.clear();
        const std::unique_ptr<QDialog> dialog = c.Make();
        dialog->show();
        QAbstractButton* hilfe = nullptr;
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->text().remove(u'&') == QStringLiteral("Hilfe"))
                hilfe = b;
        ASSERT_NE(hilfe, nullptr) << c.Name;
        hilfe->click();
        // A dialog may have no focused child; the key then goes to the dialog itself.
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog.get();
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(target, &f1);
        const QString expected = QStringLiteral("-context=%1").arg(c.Context);
        EXPECT_EQ(Shown, QStringList({expected, expected})) << c.Name;
        dialog->hide();
    }
    EXPECT_TRUE(Dialoge.empty());
}

// F1 on the canvas asks for the main window's topic, the standard launcher's channel carries this
// process's id, and a viewer that cannot start is named with the reason.
TEST_F(DesignerHelpTest, F1OnTheCanvasOwnChannelAndWhyHelpIsNotShown)
{
    Use(QCoreApplication::applicationFilePath());
    Main->show();
    QWidget* canvas = Main->LWPreview->Preview();
    canvas->setFocus();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(canvas, &f1);
    EXPECT_EQ(Shown, QStringList{"-context=1100"});

    // With no launcher set, StartHelp() creates the standard one.
    Main->SetRykViewer(nullptr);
    Main->StartHelp();
    ASSERT_NE(Main->RykViewer(), nullptr);
    // Process ids differ between running programs, so two designers open at once do not share a
    // channel. With id 4711, "Qor5_Main" becomes "Qor5_Main-4711".
    const QString channel = Main->RykViewer()->AppName();
    EXPECT_TRUE(channel.endsWith(QStringLiteral("-%1").arg(QCoreApplication::applicationPid())))
        << qPrintable(channel);
    EXPECT_EQ(TRyk_Viewer::ChannelName(QStringLiteral("Qor5_Main")),
              QStringLiteral("Qor5_Main-%1").arg(QCoreApplication::applicationPid()));

    Main->SetRykViewer(std::make_unique<TRyk_Viewer>(
        QStringLiteral("Qor5_Test"), QCoreApplication::applicationFilePath(),
        [](const QString&, const QStringList&,
           QString& Error) -> std::unique_ptr<TRyk_Viewer::TViewerProcess> {
            // A starter that returns null gives its reason here, and the message expected below
            // carries it after the general sentence.
            Error = QStringLiteral("Grund.");
            return nullptr;
        },
        nullptr));
    EXPECT_FALSE(HelpSystem().HelpContext(107));
    ASSERT_EQ(Dialoge.size(), 1u);
    EXPECT_EQ(Dialoge[0].first, QStringLiteral("MsgHelpNotShown"));
    EXPECT_EQ(Dialoge[0].second,
              QStringList{QStringLiteral("Der Hilfe-Viewer \"%1\" konnte nicht gestartet werden. Grund.")
                              .arg(QCoreApplication::applicationFilePath())});
}

TEST_F(DesignerHelpTest, WithoutTheViewerTheMessageNamesWhereItWasLookedFor)
{
    // Nothing creates this file in the fresh directory. The message is then a different one from
    // that of a failed start, with the path as its one argument, and the starter is not called.
    const QString missing = Run.filePath(QStringLiteral("RykViewer"));
    Use(missing);
    EXPECT_FALSE(HelpSystem().HelpContext(107));
    ASSERT_EQ(Dialoge.size(), 1u);
    EXPECT_EQ(Dialoge[0].first, QStringLiteral("MsgNoHelpViewer"));
    EXPECT_EQ(Dialoge[0].second, QStringList{missing});
    EXPECT_TRUE(Shown.empty());
}

} // namespace
