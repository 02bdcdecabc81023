// The handlers of the navigation, window, program and condition macros on a help window, with a
// fake launcher and a fake question; the question's real dialog once.

#include "ViewerSupport.h"
#include "platform/win/ProgramLauncher.h"
#include "viewer/HelpViewFrm.h"
#include "viewer/MacroMarker.h"
#include "viewer/MacroStuff.h"
#include "viewer/MacroTypes.h"
#include "viewer/TopicStuff.h"
#include "viewer/WindowStuff.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <gtest/gtest.h>

namespace {

// Runs navigation, window, program and condition macros on a real help window and compares their
// result, the dialogs shown, the programs started and the topic displayed afterwards. SetUp swaps
// the outward steps (dialogs, the question before a start, the launcher, the opener for addresses)
// for recorders, and Run executes a macro text under a chosen context. Marks, the warning switch
// and the hooks are global, so the order of runs matters and TearDown restores the hooks. A
// separate test at the end calls the desktop launcher itself and looks for the files its program
// creates.
class MacroHandlersTest : public ViewerMainTest
{
protected:
    void SetUp() override
    {
        ViewerMainTest::SetUp();
        FrmMain->ShowDialog = [this](TExtDialog& Dialog, std::span<const TFormatArg> Args) {
            Shown.push_back({&Dialog, ArgTexts(Args)});
            return 1;
        };
        // Kept for two uses: TearDown puts it back, and one test reinstates it to see the real
        // message box.
        OldConfirm = ConfirmProgramStart;
        // Records the question even when Agree is false, which lets a test tell a declined start
        // from one that was never asked about.
        ConfirmProgramStart = [this](TFrmHelpView*, const QString& File, const QString& Arguments) {
            Questions << File + u'|' + Arguments;
            return Agree;
        };
        // Starts are recorded before success is decided, so a failed start still counts as an
        // attempt. Only "/no/such/prog" fails.
        SetProgramLauncher([this](QWidget*, const TProgramStart& Start) {
            Starts.push_back(Start);
            return Starts.back().File != u"/no/such/prog";
        });
        OldOpener = HelpAddressOpener;
        HelpAddressOpener = [this](const QUrl& Url) {
            Opened << Url.toString();
            return true;
        };
        StartWith(MakeFile(StandardMembers()));
        Window = FrmMain->MainForm();
        ASSERT_NE(Window, nullptr);
        Shown.clear();
    }
    void TearDown() override
    {
        // The hooks capture this and must be replaced before the fixture is destroyed.
        SetProgramLauncher(nullptr);
        ConfirmProgramStart = OldConfirm;
        HelpAddressOpener = OldOpener;
        ClearMacroMarkers();
        ViewerMainTest::TearDown();
    }
    // The context is a global that the handlers read while running, so it is set only around
    // ExecMacros and put back to mcNone; otherwise one case would run under the context of the one
    // before. The list is local and ends with the call.
    bool Run(const QString& Text, TMacroContext Context = mcNone)
    {
        TMacroCalls calls(Text);
        calls.AfterLoad();
        MacroContext = Context;
        const bool result = calls.ExecMacros(Window);
        MacroContext = mcNone;
        return result;
    }
    QStringList ShownArgs() const
    {
        QStringList out;
        for (const auto& s : Shown)
            out << s.Args.join(u'|');
        return out;
    }

    struct TShown
    {
        const TExtDialog* Dialog;
        QStringList Args;
    };
    std::vector<TShown> Shown;
    QStringList Questions;
    std::vector<TProgramStart> Starts;
    QStringList Opened;
    bool Agree = true;
    TFrmHelpView* Window = nullptr;
    std::function<bool(TFrmHelpView*, const QString&, const QString&)> OldConfirm;
    std::function<bool(const QUrl&)> OldOpener;
};

TEST_F(MacroHandlersTest, TheEdgeCasesOfTheHandlers)
{
    // An empty file is enough: the JumpContents row only needs the .chm to be there.
    QFile chm(Path("other.chm"));
    ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
    chm.close();
    // This file exists as well, so its rows show that presence alone is not enough: JumpContents
    // refuses it with its path in a dialog, and FileExist still gives false.
    QFile txt(Path("note.txt"));
    ASSERT_TRUE(txt.open(QIODevice::WriteOnly));
    txt.close();
    const QString missing = Path("fehlt.chm");

    // The order of the rows matters because marks outlive a row. "Kapitel" is saved in one row and
    // serves as a condition in a later one, and "e" is set by the IfThenElse row and then deleted.
    // The results of IfThen and IfThenElse are those of the condition: with a true condition
    // IfThen gives true although the inner FileExist fails, and IfThenElse gives false although
    // its else branch ran.
    const struct
    {
        QString Text;
        TMacroContext Context;
        bool Result;
        // Dialogs are expected only without a context. The same GoToMark to a missing mark fails
        // silently under mcTopicStart.
        QStringList Dialogs; // the arguments of the dialogs shown
        int Starts;
        // Set only where a failed ExecFile falls back to its last argument: `#2´ leads to topic 2,
        // while an empty argument leaves topic 1.
        int Shows;           // topic the window shows afterwards (0: unchanged from 1)
    } cases[] = {
        {"ShowWarnings(off); GoToMark(`nix´)", mcNone, false, {}, 0, 0},
        {"ShowWarnings(vielleicht)", mcNone, true, {}, 0, 0},
        {"GoToMark(`nix´)", mcNone, false, {"GoToMark|Keine Marke mit der Bezeichnung \"nix\" gefunden!|GoToMark(`nix´)"}, 0, 0},
        {"GoToMark(`nix´)", mcTopicStart, false, {}, 0, 0},
        {"Back()", mcTopicStart, false, {}, 0, 0},
        {"Next(); Prev()", mcTopicLeave, false, {}, 0, 0},
        {"Next(); Prev()", mcNone, true, {}, 0, 0},
        {"CollapseSections()", mcTopicLeave, false, {}, 0, 0},
        {"CollapseSections(); ExpandSections()", mcTopicStart, true, {}, 0, 0},
        {"ALink(`a´, 1, , ); KLink(`a´, , , ); PopupID(, `#2´)", mcTopicLeave, false, {}, 0, 0},
        {"ALink(`a´, 1, , ); KLink(`a´, , , ); PopupID(, `#2´); JumpId(, , `#3´)", mcTopicStart, true, {}, 0, 0},
        {"SplashScreen(`bild.png´, , )", mcNone, true, {}, 0, 0},
        {"SplashScreen(`bild.png´, , )", mcTopicLeave, false, {}, 0, 0},
        {"ExecFile(`/no/such/prog´, , SW_SHOW, `#2´)", mcNone, false, {}, 1, 2},
        {"ExecFile(`/no/such/prog´, , SW_SHOW, )", mcNone, false, {}, 1, 0},
        {"ExecFile(`prog´, `@´, sw_showmaximized, )", mcNone, true, {}, 1, 0},
        {"ControlPanel(`desk.cpl´, `´, 2)", mcNone, true, {}, 0, 0},
        {"JumpContents(`" + Path("other.chm") + ">main´)", mcNone, true, {}, 0, 0},
        {"JumpContents(`" + missing + ">main´)", mcNone, false, {missing}, 0, 0},
        {"JumpContents(`" + Path("note.txt") + "´)", mcNone, false, {Path("note.txt")}, 0, 0},
        {"FileExist(`" + Path("note.txt") + "´)", mcNone, false, {}, 0, 0},
        {"SaveMark(`Kapitel´); IfThen(`KAPITEL´, `SaveMark(`b´)´); IsMark(`b´)", mcNone, true, {}, 0, 0},
        {"IfThen(`fehlt´, `SaveMark(`c´)´)", mcNone, false, {}, 0, 0},
        {"IsMark(`c´)", mcNone, false, {}, 0, 0},
        {"Not(`FileExist(`x´)´); IsNotMark(`c´)", mcNone, true, {}, 0, 0},
        {"IfThenElse(`FileExist(`x´)´, `SaveMark(`t´)´, `SaveMark(`e´)´)", mcNone, false, {}, 0, 0},
        {"IsMark(`e´); DeleteMark(`e´); DeleteMark(`nie´); IsNotMark(`e´)", mcNone, true, {}, 0, 0},
        {"IfThen(`Kapitel´, `FileExist(`x´)´)", mcNone, true, {}, 0, 0},
        {"SetPopupColor(#FFFFE0); BookmarkMore(); CopyTopic(); PositionWindow(1, 2, 3, 4, 1, )", mcNone, true, {}, 0, 0},
    };
    for (const auto& c : cases) {
        Shown.clear();
        Starts.clear();
        // The first row switches warnings off, which would silence the dialogs expected further
        // down.
        ShowMacroWarnings = true;
        // A common starting point: a row that changed the topic must not influence the next.
        ASSERT_TRUE(FrmMain->ShowTopic(1));
        EXPECT_EQ(Run(c.Text, c.Context), c.Result) << qPrintable(c.Text);
        EXPECT_EQ(ShownArgs(), c.Dialogs) << qPrintable(c.Text);
        EXPECT_EQ(int(Starts.size()), c.Starts) << qPrintable(c.Text);
        EXPECT_EQ(Window->AktTopic()->TopicNr(), c.Shows ? c.Shows : 1) << qPrintable(c.Text);
    }
    // Left behind by the last row, which is why it can be checked after the loop.
    EXPECT_EQ(PopupColor, QStringLiteral("#FFFFE0"));
    EXPECT_TRUE(ShowMacroWarnings);
    Run(QStringLiteral("ShowWarnings(off)"));
    EXPECT_FALSE(ShowMacroWarnings);
    Run(QStringLiteral("ShowWarnings(on)"));
    EXPECT_TRUE(ShowMacroWarnings);
}

TEST_F(MacroHandlersTest, ShowStatesVerbsAndArgumentsReachTheLauncher)
{
    // `@´ as the arguments reaches the launcher as an empty string, the same as leaving them out.
    EXPECT_TRUE(Run(QStringLiteral("ExecFile(`prog´, `@´, sw_showmaximized, )")));
    EXPECT_TRUE(Run(QStringLiteral("ShellExecute(`prog´, , sw_showmaximized, , , )")));
    EXPECT_TRUE(Run(QStringLiteral("ShellExecute(`prog´, `-x´, 1, `open´, `/tmp´, `#2´)")));
    ASSERT_EQ(Starts.size(), 3u);
    // The two macros read the same word differently: sw_showmaximized becomes 3 for ExecFile but 5
    // for ShellExecute.
    EXPECT_EQ(Starts[0].ShowCmd, 3);
    EXPECT_EQ(Starts[0].Arguments, QString());
    EXPECT_EQ(Starts[1].ShowCmd, 5);
    EXPECT_EQ(Starts[2].Arguments, QStringLiteral("-x"));
    EXPECT_EQ(Starts[2].Folder, QStringLiteral("/tmp"));
    EXPECT_EQ(Window->AktTopic()->TopicNr(), 1); // ShellExecute leaves its topic alone
    // Questions come in the order of the starts, with nothing after the "|" when there are no
    // arguments.
    EXPECT_EQ(Questions, QStringList({"prog|", "prog|", "prog|-x"}));

    // Another verb is refused without a question.
    Questions.clear();
    Starts.clear();
    // The verb is checked before the user is asked, so both lists stay empty, in contrast to
    // `open´ above.
    EXPECT_FALSE(Run(QStringLiteral("ShellExecute(`prog´, , 1, `print´, , )")));
    EXPECT_TRUE(Questions.isEmpty());
    EXPECT_TRUE(Starts.empty());
}

TEST_F(MacroHandlersTest, ProgramsStartOnlyAfterTheQuestion)
{
    Agree = false;
    EXPECT_FALSE(Run(QStringLiteral("ExecFile(`prog´, `\"a b\" c´, 1, `#3´)")));
    // The question shows the arguments as written, quotes included, so the user sees the text that
    // would be handed on.
    EXPECT_EQ(Questions, QStringList({"prog|\"a b\" c"}));
    EXPECT_TRUE(Starts.empty());
    EXPECT_EQ(Window->AktTopic()->TopicNr(), 3); // a declined start shows the fallback topic

    Agree = true;
    EXPECT_TRUE(Run(QStringLiteral("ExecFile(`prog´, `\"a b\" c´, 1, )")));
    ASSERT_EQ(Starts.size(), 1u);
    EXPECT_EQ(Starts[0].File, QStringLiteral("prog"));
    // The launcher receives one unsplit string; splitting it keeps the quoted part together and
    // drops the quotes, so "a b" is one argument and c the second.
    EXPECT_EQ(SplitProgramArguments(Starts[0].Arguments), QStringList({"a b", "c"}));

    // Web addresses open without a question; other addresses never.
    Questions.clear();
    Starts.clear();
    // Web and mail addresses go to HelpAddressOpener and never touch the launcher. The file: and
    // javascript: forms are refused by both macros without reaching the opener, the question or a
    // start.
    EXPECT_TRUE(Run(QStringLiteral("ExecFile(`https://example.org/a´, , 1, )")));
    EXPECT_TRUE(Run(QStringLiteral("ShellExecute(`mailto:hilfe@example.org´, , 1, , , )")));
    EXPECT_FALSE(Run(QStringLiteral("ExecFile(`file:///etc/passwd´, , 1, )")));
    EXPECT_FALSE(Run(QStringLiteral("ShellExecute(`javascript:alert(1)´, , 1, , , )")));
    EXPECT_EQ(Opened, QStringList({"https://example.org/a", "mailto:hilfe@example.org"}));
    EXPECT_TRUE(Questions.isEmpty());
    EXPECT_TRUE(Starts.empty());
}

TEST_F(MacroHandlersTest, TheRealQuestionNamesProgramAndArguments)
{
    // Undoes the fake from SetUp for this test only. The launcher stays a recorder, so agreeing
    // starts no program.
    ConfirmProgramStart = OldConfirm;
    QString asked;
    // Has to be called before Run: the message box blocks in its own event loop, and only a timer
    // already waiting can click in there. The text is copied before the click, since the box may
    // be gone afterwards.
    const auto answer = [&](QMessageBox::StandardButton Button) {
        QTimer::singleShot(50, [&asked, Button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            asked = box->text();
            box->button(Button)->click();
        });
    };
    answer(QMessageBox::No);
    EXPECT_FALSE(Run(QStringLiteral("ExecFile(`/usr/bin/prog´, `-v datei´, 1, )")));
    EXPECT_TRUE(Starts.empty());
    EXPECT_TRUE(asked.contains(QStringLiteral("/usr/bin/prog"))) << qPrintable(asked);
    EXPECT_TRUE(asked.contains(QStringLiteral("-v datei"))) << qPrintable(asked);
    EXPECT_TRUE(asked.contains(QStringLiteral("Soll es gestartet werden?")));
    // Arms a new timer, as a single shot serves one box only.
    answer(QMessageBox::Yes);
    EXPECT_TRUE(Run(QStringLiteral("ExecFile(`/usr/bin/prog´, `-v datei´, 1, )")));
    ASSERT_EQ(Starts.size(), 1u);
}

TEST_F(MacroHandlersTest, MarkersKeepTheirFirstTopicAndGoToMarkShowsIt)
{
    ASSERT_TRUE(FrmMain->ShowTopic(1));
    EXPECT_TRUE(Run(QStringLiteral("SaveMark(`M´)")));
    ASSERT_TRUE(FrmMain->ShowTopic(2));
    // Same mark apart from case, saved from another topic: the first topic is kept and the count
    // stays at 1. Otherwise GoToMark below would stay on topic 2.
    EXPECT_TRUE(Run(QStringLiteral("SaveMark(`m´)")));
    ASSERT_NE(FindMacroMarker(QStringLiteral("M")), nullptr);
    EXPECT_EQ(FindMacroMarker(QStringLiteral("M"))->mmTopic->TopicNr(), 1);
    EXPECT_TRUE(Run(QStringLiteral("GoToMark(`M´)")));
    EXPECT_EQ(Window->AktTopic()->TopicNr(), 1);
    // The jump to the mark entered the history, so there is a topic to go back to.
    EXPECT_TRUE(Run(QStringLiteral("Back()")));
    EXPECT_EQ(MacroMarkerCount(), 1);
}

TEST_F(MacroHandlersTest, CloseWindowWithoutNameClosesTheMainWindow)
{
    // The window has to be visible first, so that the macro closes an open window; closing this
    // one ends the program, which Terminated reports.
    Window->show();
    ASSERT_TRUE(Window->isVisible());
    EXPECT_TRUE(Run(QStringLiteral("CloseWindow()")));
    EXPECT_TRUE(FrmMain->Terminated());
}

// Walks the macro table and picks the entries whose handler is the shared MacroNotImplemented.
// Default parameters suffice, as that handler only reports. The result is false with warnings on
// or off; only the dialog depends on the switch.
TEST_F(MacroHandlersTest, EveryUnimplementedMacroFailsWithItsText)
{
    int count = 0;
    for (int32_t i = 0; i < MacroInfos->Count(); ++i) {
        const TMacroInfo& info = MacroInfos->Item(i);
        if (MacroHandler(info.MacroType()) != MacroNotImplemented)
            continue;
        ++count;
        TMacroParams params;
        info.GetDefaultParams(params);
        for (const bool warnings : {true, false}) {
            Shown.clear();
            ShowMacroWarnings = warnings;
            EXPECT_FALSE(info.ExecMacro(Window, params)) << qPrintable(info.FullName());
            // Three parts joined by "|": the macro's full name, the fixed message and the call as
            // it would be displayed.
            const QStringList expected{info.FullName() + QStringLiteral("|Nicht implementiert!|")
                                       + GetMacroDispText(info, params)};
            EXPECT_EQ(ShownArgs(), warnings ? expected : QStringList()) << qPrintable(info.FullName());
        }
    }
    // The loop ends with warnings off, and the switch is global, so it is turned on again for the
    // tests that follow.
    ShowMacroWarnings = true;
    // The 25 the viewer does not carry out.
    EXPECT_EQ(count, 25);
}

} // namespace

namespace {

// The desktop's launcher hands the arguments to the program as a list: no shell reads them.
TEST(DesktopProgramLauncher, StartsWithoutAShell)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TProgramLauncher launch = DesktopProgramLauncher();
    TProgramStart start;
    start.File = QStringLiteral("touch");
    // Split into the two arguments "a;touch" and "b c", so touch creates two files with these
    // names. A shell would end the command at the semicolon and create "a" instead, which is what
    // the last check rules out.
    start.Arguments = QStringLiteral("a;touch \"b c\"");
    start.Folder = dir.path();
    ASSERT_TRUE(launch(nullptr, start));
    QElapsedTimer clock;
    clock.start();
    // The launcher does not wait for the program, so the file may appear later; polling gives up
    // after 5 seconds. "b c" is the last argument, so once it exists "a;touch" has been handled
    // too.
    while (!QFile::exists(dir.filePath("b c")) && clock.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(dir.filePath("b c")));
    EXPECT_TRUE(QFile::exists(dir.filePath("a;touch")));
    EXPECT_FALSE(QFile::exists(dir.filePath("a")));

    // Neither a missing program or document nor a document with arguments starts.
    start.File = dir.filePath("fehlt");
    EXPECT_FALSE(launch(nullptr, start));
    // Now exists in the start folder as a plain file, so the refusal comes from treating it as a
    // document that was given arguments, not from a missing file.
    start.File = QStringLiteral("b c");
    start.Arguments = QStringLiteral("-x");
    EXPECT_FALSE(launch(nullptr, start));
}

} // namespace
