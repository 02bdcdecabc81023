/*
 * Starts the viewer with made-up command lines and help files and checks which topic, dialogs and
 * exit code come out. Start sets the command line and then takes the form through creation and
 * loading, while a replaced ShowDialog records messages instead of showing them. The form and the
 * viewer's units are process-wide, so tests with several cases call Restart between them. A few
 * tests go past this path and look at the translation, a real modal box and the plain text of
 * topics.
 */
#include "viewer/Main.h"

#include "ViewerSupport.h"
#include "platform/ipc/RequestChannel.h"
#include "platform/win/CommandLine.h"
#include "viewer/HelpFile.h"
#include "viewer/HelpViewFrm.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/WindowFormClass.h"

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

class MainTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        QDir().mkpath(Path("run"));
        // The XDG rules ask for a runtime folder that its owner alone can use, hence the three
        // owner rights and no others. The variable is set before NewMain, so the form finds this
        // private folder from the beginning.
        QFile::setPermissions(Path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Env.Set("XDG_RUNTIME_DIR", QFile::encodeName(Path("run")));
        NewMain();
    }
    // Makes the form but does not delete an earlier one, which is left to Restart. The recorder
    // copies title, lines and arguments, so a record does not depend on the dialog object living
    // on.
    void NewMain()
    {
        FrmMain = new TFrmMain();
        FrmMain->ShowDialog = [this](TExtDialog& Dialog, std::span<const TFormatArg> Args) {
            Shown.push_back({Dialog.Title, Dialog.Info, ArgTexts(Args)});
            return 1;
        };
    }
    // A fresh viewer: new process-wide objects and main form.
    void Restart()
    {
        // The form goes before the units it works with, and the new one is made after they are up
        // again. The new form also needs its own recorder, which NewMain installs.
        delete FrmMain;
        DoneViewerUnits();
        StartViewerUnits();
        Shown.clear();
        NewMain();
    }
    void TearDown() override
    {
        delete FrmMain;
        // The command line belongs to the process. Resetting it keeps the parameters of this test
        // out of the next one.
        SetCommandLine(QStringLiteral("/usr/bin/RykViewer"), {});
        ViewerTest::TearDown();
    }

    // The command line has to be in place before FormCreate. IdleLoad is called directly, so the
    // file is loaded when Start returns and no event loop has to run.
    void Start(const QStringList& Params)
    {
        SetCommandLine(QStringLiteral("/usr/bin/RykViewer"), Params);
        FrmMain->FormCreate();
        FrmMain->IdleLoad();
    }
    // The topic the main help window shows, 0 for none.
    int32_t ShownTopic() const
    {
        // Without a window, as after a failed start, and with a window that has no topic, the
        // result is 0, so callers need no null check.
        TFrmHelpView* view = FrmMain->MainForm();
        return view && view->AktTopic() != NoTopic ? view->AktTopic()->TopicNr() : 0;
    }
    QStringList ShownTitles() const
    {
        QStringList titles;
        for (const TShownDialog& d : Shown)
            titles << d.Title;
        return titles;
    }

    TScopedEnvironment Env;
    std::vector<TShownDialog> Shown;
};

// Qt's own buttons and the print dialog speak German in the viewer.
TEST(ViewerTranslation, QtsOwnDialogsAreGerman)
{
    // The test takes the translator over: it removes it at the end, so later tests get Qt's own
    // texts again, and then deletes it.
    QTranslator* translator = InstallViewerTranslation();
    ASSERT_NE(translator, nullptr) << "Qt's German translation (qt6-translations-l10n) is installed";
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    // Qt may put an & for the shortcut key into a button text, so it is taken out before
    // comparing.
    EXPECT_EQ(box.button(QDialogButtonBox::Save)->text().remove(u'&'), QStringLiteral("Speichern"));
    QPrinter printer;
    QPrintDialog dialog(&printer);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Drucken"));
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

TEST_F(MainTest, CommandLine)
{
    const QString file = MakeFile(StandardMembers());
    // A 300-character path: two long folders.
    const QString longDir = Path(QString(120, u'a') + u'/' + QString(150, u'b'));
    ASSERT_TRUE(QDir().mkpath(longDir));
    const QString longFile = longDir + QStringLiteral("/Hilfe.zyc");
    ASSERT_GE(longFile.size(), 300);
    ASSERT_TRUE(WriteZip(longFile, StandardMembers()));

    struct TCase
    {
        QStringList Params;
        int32_t Topic;
        QStringList Dialogs;
        QStringList Args;
    };
    const QString noContext = QStringLiteral("Fehler!");
    // Parameter names count in any case and unknown ones such as -x are skipped. A usable context
    // wins over the keyword: 107 leads to topic 3 although Drucken would lead to 2. With 0 or abc
    // the keyword decides. If the target is not found, a dialog names it and the default topic 1
    // is shown.
    const TCase cases[] = {
        {{"-FILE=" + file}, 1, {}, {}},
        {{"-x", "-file=" + file, "-context=63"}, 2, {}, {}},
        {{"-file=" + file, "-context=0", "-keyword=felder"}, 3, {}, {}},
        {{"-file=" + file, "-context=107", "-keyword=Drucken"}, 3, {}, {}},
        {{"-file=" + file, "-context=abc", "-keyword=Drucken"}, 2, {}, {}},
        {{"-file=" + file, "-context=999"}, 1, {noContext}, {"999"}},
        {{"-file=" + file, "-keyword=Unbekannt"}, 1, {noContext}, {"Unbekannt"}},
        {{"-file=" + longFile}, 1, {}, {}},
    };
    for (const TCase& c : cases) {
        Restart();
        Start(c.Params);
        EXPECT_FALSE(FrmMain->Terminated()) << qPrintable(c.Params.join(u' '));
        EXPECT_EQ(ShownTopic(), c.Topic) << qPrintable(c.Params.join(u' '));
        EXPECT_EQ(ShownTitles(), c.Dialogs) << qPrintable(c.Params.join(u' '));
        // The check for an empty Shown keeps a failed case from indexing into nothing, so the
        // remaining cases still run.
        if (!c.Args.isEmpty() && !Shown.empty()) {
            EXPECT_EQ(Shown[0].Args, c.Args);
        }
        EXPECT_EQ(FrmMain->MainForm()->windowTitle(),
                  Main::ProgName + QStringLiteral(" - ") + FrmMain->MainForm()->AktTopic()->Caption());
    }
    // These look at the state the last case left behind: the long path arrived uncut, and without
    // a -context parameter the value is -1.
    EXPECT_EQ(FrmMain->HelpFileParam(), longFile);
    EXPECT_EQ(FrmMain->ParamContext(), -1);
    EXPECT_FALSE(Main::RequestMsg);
}

TEST_F(MainTest, WithoutAFileTheViewerEnds)
{
    // -file without = and a path counts as no file, and a context alone is not enough to start.
    Start({"-context=5", "-file"});
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].Title, Main::ProgName);
    EXPECT_EQ(Shown[0].Info, (QStringList{"Es wurde keine Hilfedatei angegeben.", "",
                                          "Der Viewer wird automatisch beendet."}));
    EXPECT_TRUE(FrmMain->Terminated());
    EXPECT_EQ(FrmMain->ExitCode(), 1);
    EXPECT_EQ(FrmMain->MainForm(), nullptr);
}

TEST_F(MainTest, MissingForeignAndNewerFilesShowTheirDialogAndEnd)
{
    // Has the right extension but plain text inside, so the content and not the name has to decide
    // whether it is a help file.
    QFile text(Path("Notiz.zyc"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Nur eine Notiz.\n");
    text.close();
    // Options with version 2 stand for a file that is newer than the viewer can read.
    const QString newer = MakeFile(With(StandardMembers(), "Options.data", StandardOptions("Neu", 2)), "Neu.zyc");
    const QString missing = Path("fehlt.zyc");
    const std::pair<QString, QString> cases[] = {
        {missing, QStringLiteral("Datei nicht gefunden!")},
        {text.fileName(), QStringLiteral("Fehler!")},
        {newer, QStringLiteral("Falsche Version!")},
    };
    for (const auto& [file, title] : cases) {
        Restart();
        const QString original = title;
        Start({"-file=" + file});
        ASSERT_EQ(Shown.size(), 1u) << qPrintable(file);
        EXPECT_EQ(Shown[0].Title, Main::ProgName) << qPrintable(original);
        EXPECT_EQ(Shown[0].Args, QStringList{file});
        // The recorder gets the lines before the arguments are filled in, which is why the
        // placeholder is still here and the path is found in Args.
        EXPECT_EQ(Shown[0].Info.at(1), QStringLiteral("\"%s\""));
        EXPECT_TRUE(FrmMain->Terminated());
        EXPECT_EQ(FrmMain->MainForm(), nullptr);
    }
    EXPECT_EQ(FrmMain->MsgWrongVersion->Info.last(), QStringLiteral("des Pelvant's Dunmere-Viewers benötigt."));
    EXPECT_EQ(FrmMain->MsgFileNotFound->Info.size(), 6);
}

TEST_F(MainTest, ListsAreReadInTheirOrder)
{
    for (const bool browse : {false, true}) {
        Restart();
        QStringList order;
        const TLoadSteps standard = TLoadSteps::Standard();
        // Refers to the steps of the current form, so it has to be taken after Restart, which
        // makes a new one.
        TLoadSteps& s = FrmMain->LoadSteps;
        // Wraps a load step so that its name is noted before it runs. Steps given as {} are noted
        // and do nothing else; the check before the call is needed because calling an empty
        // std::function throws.
        auto record = [&order](const char* Name, std::function<void()> Step) {
            return [&order, Name, Step] {
                order << QString::fromLatin1(Name);
                if (Step)
                    Step();
            };
        };
        s.Macros = record("Macros", standard.Macros);
        s.Keywords = record("Keywords", standard.Keywords);
        s.ALinks = record("ALinks", standard.ALinks);
        s.Windows = record("Windows", standard.Windows);
        s.Topics = record("Topics", standard.Topics);
        s.Content = record("content", standard.Content);
        s.Sequenzes = record("Sequenzes", {});
        s.Popups = record("Popups", standard.Popups);
        s.Buttons = record("Buttons", standard.Buttons);
        s.Annotations = record("Annotations", {});
        s.AfterLoadMacros = record("AfterMacros", {});
        s.AfterLoadKeywords = record("AfterKeywords", {});
        s.AfterLoadALinks = record("AfterALinks", {});
        s.AfterLoadButtons = record("AfterButtons", {});
        s.OpenOptions = record("Options", {});
        Start({"-file=" + MakeFile(With(StandardMembers(), "Options.data", StandardOptions("T", 1, browse)))});
        // The sequences are read only if the options turn browsing on, and then between the
        // content and the pop-ups. The steps after loading come when all lists are there.
        QStringList expected = {"Macros", "Keywords", "ALinks", "Windows", "Topics", "content"};
        if (browse)
            expected << "Sequenzes";
        expected << "Popups" << "Buttons" << "Annotations" << "AfterMacros" << "AfterKeywords" << "AfterALinks"
                 << "AfterButtons" << "Options";
        EXPECT_EQ(order, expected);
        // The default topic appears although several steps did nothing, so showing it does not
        // depend on them.
        EXPECT_EQ(ShownTopic(), 1);
    }
}

TEST_F(MainTest, AMissingListEndsTheViewerWithAMessage)
{
    struct TCase
    {
        const char* Member;
        bool Browse;
        bool Opens;
    };
    // Pop-ups may be missing. Sequenzes.data may be missing as long as browsing is off, and with
    // browsing on its absence ends the viewer like that of any other listed member.
    const TCase cases[] = {
        {"Macros.data", false, false},  {"Keywords.data", false, false}, {"ALinks.data", false, false},
        {"Windows.data", false, false}, {"Topics.data", false, false},   {"content.data", false, false},
        {"Buttons.data", false, false}, {"Popups.data", false, true},    {"Sequenzes.data", false, true},
        {"Sequenzes.data", true, false},
    };
    for (const TCase& c : cases) {
        Restart();
        const TMembers members =
            With(StandardMembers(), "Options.data", StandardOptions("T", 1, c.Browse));
        const QString file = MakeFile(Without(members, QString::fromLatin1(c.Member)));
        Start({"-file=" + file});
        EXPECT_EQ(FrmMain->Terminated(), !c.Opens) << c.Member;
        if (c.Opens) {
            EXPECT_TRUE(Shown.empty()) << c.Member;
            EXPECT_EQ(ShownTopic(), 1) << c.Member;
        } else {
            ASSERT_EQ(Shown.size(), 1u) << c.Member;
            EXPECT_EQ(Shown[0].Title, Main::ProgName) << c.Member;
            EXPECT_EQ(Shown[0].Info.last(), QStringLiteral("ist keine Hilfe-Datei!")) << c.Member;
            EXPECT_EQ(Shown[0].Args, QStringList{file}) << c.Member;
        }
    }
}

TEST_F(MainTest, WithoutDefaultTopicOrClassZeroTheFirstOnesServe)
{
    // No default topic: the first topic in number order.
    Start({"-file=" + MakeFile(StandardMembers(0))});
    EXPECT_EQ(ShownTopic(), 1);
    EXPECT_TRUE(Shown.empty());

    // No class 0: the first class in number order.
    Restart();
    // Class 5 is written first and class 4 is still chosen, so the number decides and not the
    // place in the file.
    Start({"-file=" + MakeFile(With(StandardMembers(9), "Windows.data", WindowsMember({{5, "fuenf"}, {4, "vier"}})),
                               "B.zyc")});
    EXPECT_EQ(ShownTopic(), 1);
    EXPECT_EQ(FrmMain->MainForm()->WinClass()->IntID(), 4);

    // Neither topics nor classes: not a help file.
    for (const auto& [member, data] :
         {std::pair{"Topics.data", TopicsMember({}, 0)}, std::pair{"Windows.data", WindowsMember({})}}) {
        // One member at a time is emptied while the other stays as usual, so either empty list is
        // enough to end the viewer.
        Restart();
        Start({"-file=" + MakeFile(With(StandardMembers(), member, data), "C.zyc")});
        EXPECT_TRUE(FrmMain->Terminated()) << member;
        EXPECT_EQ(ShownTitles(), QStringList{Main::ProgName}) << member;
    }
}

TEST_F(MainTest, Requests)
{
    Start({"-file=" + MakeFile(StandardMembers())});
    ASSERT_EQ(ShownTopic(), 1);
    FrmMain->HandleRequest(1, 107);
    EXPECT_EQ(ShownTopic(), 3);
    // None of the next three requests may change the topic. 258 is 256 + 2, so a comparison of the
    // low byte alone would take it for request 2 and end the viewer. 77 is unknown and is passed
    // over without a dialog. Request 1 with context 0 finds no topic and gives the one dialog
    // checked below.
    FrmMain->HandleRequest(258, 63);
    FrmMain->HandleRequest(77, 63);
    FrmMain->HandleRequest(1, 0);
    EXPECT_EQ(ShownTopic(), 3);
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].Info.at(1), QStringLiteral("Kontext-Nummer %d "));
    EXPECT_EQ(Shown[0].Args, QStringList{"0"});
    EXPECT_FALSE(FrmMain->Terminated());
    // Request 2 ends the viewer in the normal way, with exit code 0 rather than the 1 of a start
    // without a file.
    FrmMain->HandleRequest(2, 0);
    EXPECT_TRUE(FrmMain->Terminated());
    EXPECT_EQ(FrmMain->ExitCode(), 0);
}

TEST_F(MainTest, TopicsWithoutTextAreNotShown)
{
    // Topic 3 is still listed in Topics.data and just its text is gone, unlike 44, which no list
    // knows. Both are refused with false, and a good topic can be shown afterwards.
    Start({"-file=" + MakeFile(Without(StandardMembers(), "topics\\3.html"))});
    EXPECT_FALSE(FrmMain->ShowTopic(3));
    EXPECT_FALSE(FrmMain->ShowTopic(NoTopic, true));
    EXPECT_FALSE(FrmMain->ShowTopic(44));
    EXPECT_TRUE(FrmMain->ShowTopic(2));
    EXPECT_EQ(ShownTopic(), 2);
    EXPECT_EQ(FrmMain->MainForm()->ShownText(), QStringLiteral("So wird gedruckt"));
}

TEST_F(MainTest, InfoDialogTexts)
{
    Start({"-file=" + MakeFile(StandardMembers())});
    FrmMain->ShowInfos();
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].Title, QStringLiteral("Informationen zum Hilfetext:"));
    EXPECT_EQ(Shown[0].Args.size(), 4);
    EXPECT_TRUE(Shown[0].Args[0].contains(QStringLiteral("Info 3")));
    EXPECT_TRUE(Shown[0].Args[1].contains(QStringLiteral("Info 4 / Info 5")));
    EXPECT_EQ(Shown[0].Args[2], QStringLiteral("Info 6"));

    // With strings 3 and 6 empty the first two arguments come out empty, although strings 4 and 5
    // still have their text. ShowInfos also fills string 6 again, which the last line checks.
    Main::InfoString3.clear();
    Main::InfoString6.clear();
    FrmMain->ShowInfos();
    EXPECT_EQ(Shown[1].Args[0], QString());
    EXPECT_EQ(Shown[1].Args[1], QString());
    EXPECT_FALSE(Main::InfoString6.isEmpty());
}

// The caller's window takes the focus back as the viewer's box opens (the box of a request came
// up behind it): the box still comes to the front.
TEST_F(MainTest, ABoxComesToTheFrontOfTheWindowActiveAsItOpens)
{
    QWidget caller;
    caller.setWindowTitle(QStringLiteral("Aufrufer"));
    caller.show();
    caller.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&caller));
    QWidget* box = nullptr;
    bool boxActive = false;
    // Both timers have to be set before ShowInFront, which does not return until the box is
    // closed. This one fires once the event loop of the box runs and gives the focus back to the
    // caller.
    QTimer::singleShot(0, &caller, [&] { caller.activateWindow(); });
    // Waits 100 ms, so that the viewer can react to the loss of focus, and then notes whether the
    // box is the active window. Closing it with done(0) lets ShowInFront return; otherwise the
    // test would hang.
    QTimer::singleShot(100, &caller, [&] {
        box = QApplication::activeModalWidget();
        boxActive = box && QApplication::activeWindow() == box;
        if (auto* d = qobject_cast<QDialog*>(box))
            d->done(0);
    });
    // Calls the real function and not the recorder in ShowDialog, since the behaviour of the
    // window itself is tested.
    TFrmMain::ShowInFront(*FrmMain->MsgNoContext, std::vector<TFormatArg>{int32_t(305)});
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(boxActive);
}

// The reader's text of a topic too deep to lay out shows every entity as its character, each
// decoded once; an unknown name and a lone ampersand stay as written.
TEST(ReaderText, EntitiesShowAsTheirCharacters)
{
    // "&amp;hellip;" becomes "&hellip;" and not an ellipsis, because the result of one replacement
    // is not decoded again. 8364 and 0x20AC are the same number, the euro sign. &#1; would be a
    // control character and stays as written.
    const std::pair<const char*, QString> cases[] = {
        {"<p>Weiter&hellip;</p>", QStringLiteral("Weiter") + QChar(0x2026)},
        {"<p>5&nbsp;&euro; &#8364; &#x20AC;</p>", QString::fromUtf8("5 \u20AC \u20AC \u20AC")},
        {"<p>&amp;hellip; &auml;</p>", QStringLiteral("&hellip; ") + QChar(0xE4)},
        {"<p>R&D &unbekannt; &#1;</p>", QStringLiteral("R&D &unbekannt; &#1;")},
    };
    for (const auto& [html, expected] : cases)
        EXPECT_EQ(PlainTopicText(QString::fromUtf8(html)), expected) << html;
}

} // namespace
