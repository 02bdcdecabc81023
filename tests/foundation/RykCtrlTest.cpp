/*
 * Checks which HtmlHelpW calls come out of requests made to HelpSystem, using a library that
 * records them. Tests on the fixture begin with Init, which loads the viewer with or without that
 * library, then make requests and inspect Calls. Loading with a library already records one
 * HH_INITIALIZE, so call counts start at 1. HelpSystem outlives the single test, so TearDown
 * unloads the viewer and clears the help file and the hook.
 */
#include "foundation/widgets/RykCtrl.h"
#include "TestSupport.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace RykCtrlTest {

namespace {

constexpr uint32_t kCookie = 0xC0FFEE42;
constexpr THelpWindow kWindow = 0x4711;

// One recorded HtmlHelpW call. Strings and records are copied during the call, so a test can read
// them however briefly the caller keeps its buffers.
struct TCall
{
    THelpWindow Caller;
    // Tells a null file from an empty name, since File is empty for both.
    bool HasFile;
    QString File;
    uint32_t Command;
    uint64_t Data;
    QByteArray Link;    // the raw record of HH_ALINK_LOOKUP
    QByteArray Keyword; // its keyword bytes up to the NUL
};

class TRecordingLibrary : public THtmlHelpLibrary
{
public:
    // What data means depends on the command: the address that receives the cookie for
    // HH_INITIALIZE, the address of a THHAKLink for HH_ALINK_LOOKUP, and otherwise a plain number
    // that is only recorded. A test sets Result to 0 to act as a library that shows nothing.
    THelpWindow HtmlHelpW(THelpWindow caller, const char16_t* file, uint32_t command, uint64_t data) override
    {
        TCall call{caller, file != nullptr, file ? QString::fromUtf16(file) : QString(), command, data, {},
                   {}};
        if (command == HH_INITIALIZE)
            *reinterpret_cast<uint32_t*>(uintptr_t(data)) = kCookie;
        if (command == HH_ALINK_LOOKUP) {
            const auto* link = reinterpret_cast<const THHAKLink*>(uintptr_t(data));
            // A flat copy: the pointers inside it still refer to the caller's memory, so the
            // keyword is copied on its own and later checks only compare the other pointers with
            // null.
            call.Link = QByteArray(reinterpret_cast<const char*>(link), sizeof(THHAKLink));
            call.Keyword = QByteArray(link->pszKeywords);
        }
        Calls.push_back(call);
        return Result;
    }
    void SetForegroundWindow(THelpWindow window) override { Foreground.push_back(window); }

    THelpWindow Result = kWindow;
    std::vector<TCall> Calls;
    std::vector<THelpWindow> Foreground;
};

class RykCtrlTest : public ::testing::Test
{
protected:
    // Without a library the member Library stays null, so such tests must not use Last().
    void Init(bool withLibrary)
    {
        if (withLibrary)
            Library = std::make_shared<TRecordingLibrary>();
        InitRykCtrl(Library);
        HelpSystem().SetHelpFile(QStringLiteral("h.zyc"));
    }
    void TearDown() override
    {
        // Also runs after tests that have unloaded the viewer themselves, so a second DoneRykCtrl
        // must do no harm.
        DoneRykCtrl();
        HelpSystem().SetHelpFile(QString());
        HelpSystem().OnHelp = nullptr;
    }
    // Needs at least one recorded call; Init(true) provides it with HH_INITIALIZE.
    const TCall& Last() const { return Library->Calls.back(); }

    // The test keeps its own share, so the calls made while unloading can still be read after
    // DoneRykCtrl.
    std::shared_ptr<TRecordingLibrary> Library;
};

TEST(HtmlHelpTopicText, AddsHtmOnlyWithoutExtension)
{
    // Only a dot in the last part of the topic counts as an extension: "sub.d/intro" still gets
    // ".htm", and the dot in the folder "help.d" plays no part. Blanks around both names are
    // dropped.
    struct
    {
        const char* File;
        const char* Topic;
        const char* Expected;
    } cases[] = {
        {"h.zyc", "intro", "h.zyc::/intro.htm"},
        {"h.zyc", "start.htm", "h.zyc::/start.htm"},
        {"h.zyc", "page.html", "h.zyc::/page.html"},
        {" h.zyc ", " intro ", "h.zyc::/intro.htm"},
        {"C:\\help.d\\h.zyc", "sub/intro", "C:\\help.d\\h.zyc::/sub/intro.htm"},
        {"h.zyc", "sub.d/intro", "h.zyc::/sub.d/intro.htm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlHelpTopicText(c.File, c.Topic), QString(c.Expected)) << c.File << " + " << c.Topic;
}

TEST_F(RykCtrlTest, InitialisesOnceAndUnloadsClosingFirstWithTheCookie)
{
    Init(true);
    ASSERT_EQ(Library->Calls.size(), 1u);
    EXPECT_EQ(Last().Command, HH_INITIALIZE);
    EXPECT_EQ(Last().Caller, 0u);
    EXPECT_FALSE(Last().HasFile);

    InitRykCtrl(std::make_shared<TRecordingLibrary>()); // already loaded: kept, not initialised again
    EXPECT_EQ(Library->Calls.size(), 1u);
    EXPECT_EQ(HelpSystem().Viewers().size(), 1u);

    DoneRykCtrl();
    // The initialisation plus two calls for unloading: the windows are closed while the library is
    // still initialised, and only then is the cookie handed back.
    ASSERT_EQ(Library->Calls.size(), 3u);
    EXPECT_EQ(Library->Calls[1].Command, HH_CLOSE_ALL);
    EXPECT_EQ(Library->Calls[1].Data, 0u);
    EXPECT_EQ(Library->Calls[2].Command, HH_UNINITIALIZE);
    EXPECT_EQ(Library->Calls[2].Data, kCookie);
    for (int i : {1, 2}) {
        EXPECT_EQ(Library->Calls[i].Caller, 0u);
        EXPECT_FALSE(Library->Calls[i].HasFile);
    }
    EXPECT_EQ(HtmlHelpViewer(), nullptr);
    EXPECT_TRUE(HelpSystem().Viewers().empty());

    DoneRykCtrl(); // nothing left to unload
    EXPECT_EQ(Library->Calls.size(), 3u);
}

TEST_F(RykCtrlTest, ContextGoesToTheLibraryWithTheApplicationsHelpFile)
{
    Init(true);
    EXPECT_TRUE(HelpSystem().HelpContext(1234));
    EXPECT_EQ(Last().Caller, HelpDesktopWindow);
    EXPECT_EQ(Last().File, QStringLiteral("h.zyc"));
    EXPECT_EQ(Last().Command, HH_HELP_CONTEXT);
    EXPECT_EQ(Last().Data, 1234u);
    EXPECT_EQ(Library->Foreground, std::vector<THelpWindow>{kWindow});

    // A file named in the request takes precedence over the application's help file.
    EXPECT_TRUE(HelpSystem().ShowContextHelp(7, QStringLiteral("other.zyc")));
    EXPECT_EQ(Last().File, QStringLiteral("other.zyc"));

    Library->Result = 0; // the library shows nothing
    EXPECT_FALSE(HelpSystem().HelpContext(1234));
    // Two requests have succeeded so far; the failed one must not bring a window to the front.
    EXPECT_EQ(Library->Foreground.size(), 2u);
}

TEST_F(RykCtrlTest, OnHelpHookSeesCommandsAndMayKeepThem)
{
    Init(true);
    std::vector<std::pair<uint16_t, int64_t>> seen;
    bool passOn = false;
    // Captures seen and passOn by reference, so the hook is only usable while the test body runs;
    // TearDown drops it.
    HelpSystem().OnHelp = [&](uint16_t command, int64_t data, bool& callHelp) {
        seen.emplace_back(command, data);
        callHelp = passOn;
        return true;
    };
    // With callHelp set to false the request still counts as handled, although the library gets no
    // call.
    EXPECT_TRUE(HelpSystem().ShowTableOfContents());
    EXPECT_TRUE(HelpSystem().HelpContext(55));
    EXPECT_EQ(seen, (std::vector<std::pair<uint16_t, int64_t>>{{HELP_CONTENTS, 0}, {HELP_CONTEXT, 55}}));
    EXPECT_EQ(Library->Calls.size(), 1u); // only the initialisation

    passOn = true;
    EXPECT_TRUE(HelpSystem().HelpContext(56));
    EXPECT_EQ(Last().Data, 56u);
}

TEST_F(RykCtrlTest, KeywordTravelsAsAnsiInTheLinkRecord)
{
    Init(true);
    EXPECT_TRUE(HelpSystem().HelpKeyword(QString::fromUtf8("Größe")));
    EXPECT_EQ(Last().Command, HH_ALINK_LOOKUP);
    EXPECT_EQ(Last().File, QStringLiteral("h.zyc"));
    // The literal is split because a hex escape takes in every hex digit that follows: "\xDFe"
    // would be read as one escape.
    EXPECT_EQ(Last().Keyword, QByteArray("Gr\xF6\xDF"
                                         "e"));

    THHAKLink link;
    std::memcpy(&link, Last().Link.constData(), sizeof(link));
    // Two four-byte fields, five eight-byte pointers and fIndexOnFail make 52 bytes, padded to 56
    // for the alignment of the pointers.
    EXPECT_EQ(link.cbStruct, 56);
    EXPECT_EQ(link.fReserved, 0);
    EXPECT_EQ(link.pszUrl, nullptr);
    EXPECT_EQ(link.pszMsgText, nullptr);
    EXPECT_EQ(link.pszMsgTitle, nullptr);
    EXPECT_EQ(link.pszWindow, nullptr);
    EXPECT_EQ(link.fIndexOnFail, -1);
}

TEST_F(RykCtrlTest, TopicsAreJoinedToTheHelpFile)
{
    Init(true);
    for (const auto& [topic, file] :
         {std::pair{"intro", "h.zyc::/intro.htm"}, std::pair{"start.htm", "h.zyc::/start.htm"},
          std::pair{"page.html", "h.zyc::/page.html"}}) {
        EXPECT_TRUE(HelpSystem().HelpJump(topic));
        EXPECT_EQ(Last().Command, HH_DISPLAY_TOPIC);
        EXPECT_EQ(Last().Data, 0u);
        EXPECT_EQ(Last().File, QString(file));
    }
}

TEST_F(RykCtrlTest, ViewerTesterAndSelector)
{
    // The viewer is registered even without a library, so its names, strings and file lookup can
    // be tested alone.
    Init(false);
    THTMLHelpViewer* viewer = HtmlHelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->GetViewerName(), QStringLiteral("RykCtrl"));
    EXPECT_GT(viewer->ViewerID(), 0);
    EXPECT_EQ(viewer->HelpManager(), &HelpSystem());
    EXPECT_EQ(viewer->UnderstandsKeyword(QStringLiteral("any")), 1);
    const auto strings = viewer->GetHelpStrings(QStringLiteral("Etikett"));
    ASSERT_EQ(strings->Count(), 1);
    EXPECT_EQ(strings->Strings(0), QStringLiteral("RykCtrl: Etikett"));
    EXPECT_EQ(viewer->HelpFile(QString()), QStringLiteral("h.zyc"));
    EXPECT_EQ(viewer->HelpFile(QStringLiteral("x.zyc")), QStringLiteral("x.zyc"));

    IWinHelpTester& tester = *HelpSystem().WinHelpTester;
    EXPECT_FALSE(tester.CanShowALink(QStringLiteral("a"), QStringLiteral("h.zyc")));
    EXPECT_FALSE(tester.CanShowTopic(QStringLiteral("a"), QStringLiteral("h.zyc")));
    EXPECT_FALSE(tester.CanShowContext(1, QStringLiteral("h.zyc")));
    EXPECT_EQ(tester.GetHelpStrings(QStringLiteral("a"))->Count(), 0);
    EXPECT_EQ(tester.GetHelpPath(), QString());
    EXPECT_EQ(tester.GetDefaultHelpFile(), QStringLiteral("h.zyc"));

    THelpSelector selector;
    TStringList names;
    EXPECT_EQ(selector.TableOfContents(names), 0);
    for (const char* name : {"Other", "RykCtrl", "More", "RykCtrl", "rykctrl"})
        names.AddObject(name, nullptr);
    // The last exact match wins: "RykCtrl" stands at 1 and 3, and "rykctrl" at 4 differs in case.
    // An empty list gave 0 above.
    EXPECT_EQ(selector.TableOfContents(names), 3);
    EXPECT_EQ(selector.SelectKeyword(names), 0);

    viewer->ShutDown();
    EXPECT_EQ(viewer->HelpManager(), nullptr);
    // An empty name stood for the help file of the manager; after ShutDown there is no manager to
    // ask, so the result is empty.
    EXPECT_EQ(viewer->HelpFile(QString()), QString());

    DoneRykCtrl();
    EXPECT_EQ(tester.GetDefaultHelpFile(), QString());
    EXPECT_EQ(HelpSystem().HelpSelector, nullptr);
}

TEST_F(RykCtrlTest, WithoutLibraryEveryDisplayFailsQuietly)
{
    Init(false);
    EXPECT_FALSE(HelpSystem().HelpContext(1234));
    EXPECT_FALSE(HelpSystem().HelpKeyword(QStringLiteral("Etikett")));
    EXPECT_FALSE(HelpSystem().HelpJump(QStringLiteral("intro")));

    HelpSystem().InstallHelpKey();
    QWidget form;
    form.setProperty("HelpContext", 1234);
    QWidget child(&form);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // The failed request must end inside the event handling, since Qt does not support exceptions
    // that pass through its event dispatch.
    EXPECT_NO_THROW(QApplication::sendEvent(&child, &f1));
}

TEST_F(RykCtrlTest, F1AsksForTheNearestHelpContextOrKeyword)
{
    Init(true);
    HelpSystem().InstallHelpKey();
    QWidget form;
    form.setProperty("HelpContext", 1234);
    // Parents are declared before their children, so the children are destroyed first. The other
    // way round, a parent would delete a widget that lives on the stack.
    QWidget panel(&form);
    QWidget edit(&panel);
    QWidget named(&form);
    named.setProperty("HelpKeyword", QStringLiteral("Etikett"));

    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // Neither edit nor panel carries a help property, so the search climbs to form and finds 1234.
    QApplication::sendEvent(&edit, &f1);
    ASSERT_EQ(Library->Calls.size(), 2u);
    EXPECT_EQ(Last().Command, HH_HELP_CONTEXT);
    EXPECT_EQ(Last().Data, 1234u);

    // The widget's own keyword is nearer than the context of form and wins.
    QApplication::sendEvent(&named, &f1);
    EXPECT_EQ(Last().Command, HH_ALINK_LOOKUP);
    EXPECT_EQ(Last().Keyword, QByteArray("Etikett"));

    QKeyEvent shiftF1(QEvent::KeyPress, Qt::Key_F1, Qt::ShiftModifier);
    QApplication::sendEvent(&edit, &shiftF1);
    // Shift+F1 is not the help key: the count stays at initialisation, context and keyword.
    EXPECT_EQ(Library->Calls.size(), 3u);
}

} // namespace

} // namespace RykCtrlTest
