// Link actions of the help window on a real view: jumps, web addresses and macro links.
#include "viewer/ViewerSupport.h"

#include "viewer/HelpViewFrm.h"
#include "viewer/HelpViewServices.h"
#include "viewer/LinkActions.h"
#include "viewer/MacroStuff.h"
#include "viewer/Main.h"
#include "viewer/TopicStuff.h"
#include "viewer/WindowStuff.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtCore/QElapsedTimer>

namespace {

// Clicks links and buttons of small help pages in a real view and checks which topic, pop-up,
// dialog or web address comes of it. LinkTopic wraps a body in a "main" box that does the
// scrolling, and the fixture packs two such pages with pop-up, target and button tables into a
// help file, opened before each test. Clicks go in as page scripts; results come back through
// Page, the window's current topic, or the lists Opened and Dialogs, which the fixture's hooks
// fill. Loading and clicks run on their own time, so tests wait for a condition before they rely
// on a result.
QByteArray LinkTopic(const char* Body)
{
    return QByteArray("<html><head><style>html,body{margin:0;height:100%;overflow:hidden}"
                      "#main{position:absolute;top:0;bottom:0;left:0;right:0;overflow:auto}</style></head>"
                      "<body><div id=\"main\">")
           + Body + "</div></body></html>";
}

// The hooks set in SetUp write into this object. The members are public because PopupDisplay, a
// free function, calls Page.
class LinkActionsViewTest : public ViewerMainTest
{
public:
    void SetUp() override
    {
        ViewerMainTest::SetUp();
        HelpViewServices = PresentServices();
        InstallLinkActions(HelpViewServices);
        // Keeps the address and reports success without opening anything. The lambda holds this,
        // so TearDown has to clear it before the fixture goes.
        HelpAddressOpener = [this](const QUrl& Url) {
            Opened << Url.toString();
            return true;
        };
        // Dialogs are noted with their arguments as text and answered with 1 at once, so a report
        // does not hold up the test.
        FrmMain->ShowDialog = [this](TExtDialog& Dialog, std::span<const TFormatArg> Args) {
            QStringList args;
            for (const TFormatArg& a : Args)
                args << a.String();
            Dialogs.push_back({&Dialog, args});
            return 1;
        };
        TMembers m = StandardMembers();
        // The numbers in the links lead to the records written below: T#12 and P#13 to pop-up
        // texts 12 and 13, P#14 to text 14 with the delayed style, L#2|Ziel to the target in topic
        // 2. The tall blocks around "Unten" put it out of view at first and leave enough page
        // below it to scroll it right to the top.
        m = With(m, QStringLiteral("topics\\1.html"),
                 LinkTopic("<p><a id=\"l\" href=\"¶[L#2|Ziel]¶\">Zum Ziel</a> <a id=\"w\" href=\"http://a.b/c\">Web</a>"
                           " <a id=\"s\" href=\"https://a.b\">Sicher</a> <a id=\"m\" href=\"¶[M#99]¶\">Makro</a>"
                           " <a id=\"j\" href=\"about:¿Unten\"><b id=\"jb\">Unten</b></a>"
                           " <a id=\"t\" href=\"¶[T#12]¶\">Tipp</a> <a id=\"p\" href=\"¶[P#13]¶\">Fenster</a>"
                           " <a id=\"pd\" href=\"¶[P#14]¶\">Später</a></p><p id=\"leer\">Leer</p>"
                           "<p><button id=\"Btn1\">Knopf</button> <button id=\"Btn2\" name=\"¶[P#13]¶\">Info</button>"
                           " <button id=\"Btn7\">Leer</button></p>"
                           "<div style=\"height:3000px\"></div><a name=\"Unten\">Unten</a><div style=\"height:3000px\"></div>"));
        m = With(m, QStringLiteral("topics\\2.html"),
                 LinkTopic("<p>Zwei</p><div style=\"height:3000px\"></div><a name=\"Ziel\" id=\"ziel\">Ziel</a>"
                           "<div style=\"height:3000px\"></div>"));
        m = With(m, QStringLiteral("Popups.data"), Written([](TWriter& w) {
                     const auto style = [&](int32_t ID, int32_t Delay, bool Shadow) {
                         // A true goes before each record and a single false ends the list, for
                         // the styles and for the texts alike. The order of the writes is the file
                         // format, so a value moved or left out shifts all that follow.
                         w.WriteBoolean(true);
                         for (const int32_t v : {ID, 0, 0, 0, Delay, 0xFFE0C0})
                             w.WriteInteger(v);
                         w.WriteBoolean(Shadow);
                         for (const int32_t v : {0x000000, 40, 5, 5})
                             w.WriteInteger(v);
                         w.WriteBoolean(false);
                         for (const char* t : {"", "border:1px solid black; background-color:#ffffe0;",
                                               "font-weight:bold;", ""})
                             w.WriteString(QString::fromUtf8(t));
                         for (const int32_t v : {2, 6, 4})
                             w.WriteInteger(v);
                     };
                     style(0, 0, false);
                     style(1, 0, true);
                     // Style 2 differs from style 0 by its delay of 500; text 14 uses it for the
                     // test that clicks away during the wait.
                     style(2, 500, false);
                     w.WriteBoolean(false);
                     const auto text = [&](int32_t ID, bool Tooltip, const char* Text, int32_t Style, const char* Title) {
                         w.WriteBoolean(true);
                         w.WriteInteger(ID);
                         w.WriteBoolean(Tooltip);
                         w.WriteString(QString::fromUtf8(Text));
                         w.WriteInteger(Style);
                         w.WriteString(QString::fromUtf8(Title));
                     };
                     text(12, true, "Ein Tipp", 0, "");
                     text(13, false, "Ein Text im Fenster mit <b>Titel</b> und Schatten.", 1, "Titel");
                     text(14, false, "Später", 2, "");
                     w.WriteBoolean(false);
                 }));
        // Topics with one link target, "Ziel" (40); button 1 shows topic 2 at it.
        QByteArray topics = TopicsMember({{1, QStringLiteral("Start"), 0, QStringLiteral("Startseite")},
                                          {2, QStringLiteral("Drucken"), 63, QStringLiteral("Drucken")},
                                          {3, QStringLiteral("Felder"), 107, QStringLiteral("Felder")}},
                                         1);
        // Takes off the closing byte of the finished member so that a target record can be added
        // to its last list; the Bool(false) at the end closes that list again.
        topics.chop(1);
        topics += RawValue::Bool(true) + RawValue::Int(40) + RawValue::Str("Ziel") + RawValue::Int(0) +
                  RawValue::Int(0) + RawValue::Bool(false);
        m = With(m, QStringLiteral("Topics.data"), topics);
        m = With(m, QStringLiteral("Buttons.data"),
                 RawValue::Int(1) + RawValue::Int(1) + RawValue::Int(1) + RawValue::Int(2) + RawValue::Int(40));
        StartWith(MakeFile(m));
        ASSERT_NE(FrmMain->MainForm(), nullptr);
        // Tests start from a loaded page; a click script sent earlier might not find its element.
        Topic()->WaitWhileBusy();
    }
    void TearDown() override
    {
        // The hooks are cleared before the base class takes the viewer down, as the opener still
        // points into this fixture.
        LinkActionHooks = {};
        HelpAddressOpener = nullptr;
        ViewerMainTest::TearDown();
    }
    TPelHTMLEdit* Topic() const { return FrmMain->MainForm()->ZamTopic(); }
    QString Page(const QString& Script) { return Topic()->RunPageScriptWait(Script).toString(); }
    // Not waited for: the handlers then run as after a real click, not inside a wait of the test.
    void Click(const char* Id)
    {
        Topic()->RunPageScript(QStringLiteral("document.getElementById('%1').click()").arg(QLatin1String(Id)));
    }
    // Lets a fixed time pass while the view goes on working. It serves checks that nothing more
    // happens, for which there is no condition to wait for.
    void Settle(int Ms)
    {
        QElapsedTimer clock;
        clock.start();
        Topic()->WaitUntil([&] { return clock.elapsed() >= Ms; });
    }
    // Distance in whole pixels from the top of the view. "main" starts at 0, so a value near 0
    // means that the element was scrolled to the top. The selector is put between single quotes
    // and must not contain any itself.
    int TopOf(const QString& Selector)
    {
        return Page(QStringLiteral("String(Math.round(document.querySelector('%1').getBoundingClientRect().top))")
                        .arg(Selector))
            .toInt();
    }

    QStringList Opened;
    std::vector<std::pair<TExtDialog*, QStringList>> Dialogs;
};

TEST_F(LinkActionsViewTest, AnLLinkShowsItsTopicWithTheAnchorAtTheTop)
{
    TFrmHelpView* window = FrmMain->MainForm();
    ASSERT_EQ(window->AktTopic()->TopicNr(), 1);
    Click("l");
    // The topic number alone is not enough, as the page may still be loading when it changes.
    ASSERT_TRUE(Topic()->WaitUntil([&] { return window->AktTopic()->TopicNr() == 2 && !Topic()->Busy(); }));
    // One pixel either way is allowed for rounding of the scroll position.
    EXPECT_TRUE(Topic()->WaitUntil([&] { return std::abs(TopOf(QStringLiteral("#ziel"))) <= 1; }))
        << TopOf(QStringLiteral("#ziel"));
    EXPECT_TRUE(Topic()->FindShownTarget(QStringLiteral("Ziel")).ReadWait().Valid);
    // The element has the name "Ziel" and the id "ziel"; the lookup finds the first and gives null
    // for the second.
    EXPECT_TRUE(Topic()->FindShownTarget(QStringLiteral("ziel")).IsNull());
}

TEST_F(LinkActionsViewTest, AnAboutJumpScrollsWithinTheTopic)
{
    // The click lands on the bold text inside the link, so the handler has to find the link around
    // the clicked element.
    Click("jb");
    EXPECT_TRUE(Topic()->WaitUntil([&] { return std::abs(TopOf(QStringLiteral("a[name=Unten]"))) <= 1; }));
    EXPECT_EQ(FrmMain->MainForm()->AktTopic()->TopicNr(), 1);
}

TEST_F(LinkActionsViewTest, WebLinksGoToTheOpenerOnceAndLeaveTheDocument)
{
    const QString url = Page(QStringLiteral("location.href"));
    Click("w");
    EXPECT_TRUE(Topic()->WaitUntil([&] { return Opened.size() == 1; }));
    // The second click comes after the first address has arrived. After the pause the list still
    // holds just the http address, so the https link did not reach the opener and the first click
    // was not passed on twice.
    Click("s");
    Settle(300);
    EXPECT_EQ(Opened, QStringList{"http://a.b/c"});
    EXPECT_EQ(Page(QStringLiteral("location.href")), url);
    // On loading, the plain address was rewritten into the same marked form as the other links,
    // with an E before it.
    EXPECT_EQ(Page(QStringLiteral("document.getElementById('w').getAttribute('href')")),
              QStringLiteral("¶[Ehttp://a.b/c]¶"));
    EXPECT_EQ(FrmMain->MainForm()->AktTopic()->TopicNr(), 1);
}

TEST_F(LinkActionsViewTest, AnUnknownMacroLinkIsReported)
{
    // The report is expected even with the warnings turned off.
    ShowMacroWarnings = false;
    Click("m");
    ASSERT_TRUE(Topic()->WaitUntil([&] { return !Dialogs.empty(); }));
    EXPECT_EQ(Dialogs[0].first, FrmMain->MsgMacroError);
    // value(1) gives an empty string if there are too few arguments, so the check fails instead of
    // reading past the list.
    EXPECT_EQ(Dialogs[0].second.value(1), QStringLiteral("Unbekanntes Makro!"));
}

// Tells a pop-up that was never built ("absent") from one that was built and hidden again
// ("none").
QString PopupDisplay(LinkActionsViewTest& T)
{
    return T.Page(QStringLiteral("(function(){var e=document.getElementById('DivPopup');"
                                 "return e?getComputedStyle(e).display:'absent';})()"));
}

TEST_F(LinkActionsViewTest, ATooltipShowsOnEntryAndHidesOnLeaving)
{
    // An event built by script does not bubble unless told to, so it is sent to the link itself.
    Page(QStringLiteral("document.getElementById('t').dispatchEvent(new MouseEvent('mouseenter', {clientX: 50, clientY: 20}))"));
    ASSERT_TRUE(Topic()->WaitUntil([&] { return PopupDisplay(*this) == u"block"; })) << PopupDisplay(*this).toStdString();
    EXPECT_EQ(Page(QStringLiteral("document.getElementById('DivText').textContent")), QStringLiteral("Ein Tipp"));
    Page(QStringLiteral("document.getElementById('t').dispatchEvent(new MouseEvent('mouseleave'))"));
    EXPECT_TRUE(Topic()->WaitUntil([&] { return PopupDisplay(*this) == u"none"; }));
}

TEST_F(LinkActionsViewTest, AClickPopUpWithTitleAndShadowHidesOnABodyClick)
{
    Click("p");
    ASSERT_TRUE(Topic()->WaitUntil([&] { return PopupDisplay(*this) == u"block"; })) << PopupDisplay(*this).toStdString();
    EXPECT_EQ(Page(QStringLiteral("document.getElementById('DivTitle').textContent")), QStringLiteral("Titel"));
    // Style 1 has its shadow on with the value 40, which arrives in the page as an opacity of
    // 40/100 = 0.4.
    EXPECT_EQ(Page(QStringLiteral("getComputedStyle(document.getElementById('DivVShadow')).opacity")),
              QStringLiteral("0.4"));
    EXPECT_EQ(Page(QStringLiteral("getComputedStyle(document.getElementById('DivHShadow')).opacity")),
              QStringLiteral("0.4"));
    // The pop-up sits in "main", below and right of the click.
    EXPECT_EQ(Page(QStringLiteral("document.getElementById('DivPopup').parentElement.id")), QStringLiteral("main"));
    if (qEnvironmentVariableIsSet("QOR_SHOTS"))
        Topic()->grab().save(QStringLiteral("popup-shot.png"));
    Click("leer");
    EXPECT_TRUE(Topic()->WaitUntil([&] { return PopupDisplay(*this) == u"none"; }));
    EXPECT_EQ(FrmMain->MainForm()->AktTopic()->TopicNr(), 1);
}

TEST_F(LinkActionsViewTest, ABodyClickDuringTheDelayShowsNothing)
{
    Click("pd");
    Click("leer");
    // 900 ms outlast the delay of 500, so a pop-up still pending would have shown by now. "absent"
    // proves that it was not even built.
    Settle(900);
    EXPECT_EQ(PopupDisplay(*this), QStringLiteral("absent"));
    // The same link without a body click does show, so the earlier click cancelled just the one
    // pending pop-up.
    Click("pd");
    EXPECT_TRUE(Topic()->WaitUntil([&] { return PopupDisplay(*this) == u"block"; }));
}

TEST_F(LinkActionsViewTest, TopicButtonsShowTheirTopicAtTheAnchorAndPopUpButtonsTheirText)
{
    TFrmHelpView* window = FrmMain->MainForm();
    // Btn7 has no link in its name and no entry made for it here, so a click must leave the topic
    // as it is.
    Click("Btn7");
    Settle(200);
    EXPECT_EQ(window->AktTopic()->TopicNr(), 1);
    // Btn2 carries P#13 in its name attribute and so shows the same titled text as the link "p".
    Click("Btn2");
    ASSERT_TRUE(Topic()->WaitUntil([&] { return PopupDisplay(*this) == u"block"; }));
    EXPECT_EQ(Page(QStringLiteral("document.getElementById('DivTitle').textContent")), QStringLiteral("Titel"));
    Click("Btn1");
    ASSERT_TRUE(Topic()->WaitUntil([&] { return window->AktTopic()->TopicNr() == 2 && !Topic()->Busy(); }));
    EXPECT_TRUE(Topic()->WaitUntil([&] { return std::abs(TopOf(QStringLiteral("#ziel"))) <= 1; }));
}

} // namespace
