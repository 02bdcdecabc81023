// The help window shaped by its window class, without a browser engine in this process.
#include "ViewerSupport.h"

#include "graphics/MyImgList.h"
#include "platform/win/CommandLine.h"
#include "viewer/DataModule.h"
#include "controls/InfoLabel.h"
#include "viewer/HelpViewFrm.h"
#include "viewer/PageScroller.h"
#include "viewer/MacroStuff.h"
#include "viewer/Main.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/WindowFormClass.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtCore/QDir>

#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

namespace {

// The values of a window class that the tests vary. The defaults show the navigation and all
// buttons, and the three topic numbers differ, so a recorded number tells which button led to it.
struct TClassRecord
{
    QString Caption;
    bool Navigation = true;
    uint32_t Buttons = 0xFFFFFFFF;
    bool Jump1ToTopic = true, Jump2ToTopic = true, HomeToTopic = true;
    QString Jump1Url, Jump2Url, HomeUrl;
    int32_t Jump1Topic = 11, Jump2Topic = 22, HomeTopic = 33;
};

// Records the topics it is asked to show instead of showing them.
class TRecordingClass : public TWinFormClass
{
public:
    using TWinFormClass::TWinFormClass;
    bool ShowTopicNr(int32_t TopicNr) override
    {
        Shown.push_back(TopicNr);
        // True tells the caller that the topic was shown, so it carries on as after a real
        // display.
        return true;
    }
    std::vector<int32_t> Shown;
};

TClassRecord Record(const QString& Caption, bool Navigation = true, uint32_t Buttons = 0xFFFFFFFF)
{
    TClassRecord r;
    r.Caption = Caption;
    r.Navigation = Navigation;
    r.Buttons = Buttons;
    return r;
}

// Writes a window class record and lets the inherited TWinFormClass constructor read it back, so
// the tests go through the same reading code as a help file does. The order and type of the values
// have to match what that constructor reads; one value too many or too few would shift all those
// after it.
std::unique_ptr<TRecordingClass> MakeClass(const TClassRecord& c)
{
    QByteArray bytes = Written([&](TWriter& w) {
        w.WriteInteger(int32_t(1));
        w.WriteString(QStringLiteral("zweit"));
        w.WriteString(c.Caption);
        // The last two are width and height; the placement test expects the window to come out at
        // 700 by 500.
        for (const int32_t v : {10, 20, 700, 500})
            w.WriteInteger(v);
        // Of these nine switches only the second, the navigation, is varied.
        for (int i = 0; i < 9; ++i)
            w.WriteBoolean(i == 1 ? c.Navigation : false);
        w.WriteInteger(int32_t(0));
        w.WriteInteger(int32_t(290));
        // Written as 64 bits because 0xFFFFFFFF does not fit a signed 32-bit integer and would
        // turn into -1.
        w.WriteInteger(int64_t(c.Buttons));
        w.WriteString(QStringLiteral("Erster Sprung"));
        w.WriteString(QStringLiteral("Zweiter Sprung"));
        w.WriteBoolean(c.Jump1ToTopic);
        w.WriteBoolean(c.Jump2ToTopic);
        w.WriteBoolean(c.HomeToTopic);
        w.WriteString(c.Jump1Url);
        w.WriteString(c.Jump2Url);
        w.WriteString(c.HomeUrl);
        // Jump 1 and jump 2 come first and home follows in fourth place, with a constant 0 between
        // them.
        for (const int32_t v : {c.Jump1Topic, c.Jump2Topic, 0, c.HomeTopic, -1})
            w.WriteInteger(v);
        for (int i = 0; i < 3; ++i)
            w.WriteBoolean(false);
        w.WriteInteger(int32_t(0));
    });
    // The buffer refers to bytes without copying them, and all three locals end with this
    // function, so the record has to be read completely within the constructor.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    return std::make_unique<TRecordingClass>(reader);
}

// Asks each action for its own visibility, which does not depend on the window being on screen.
// Separators are left out and the order is kept, so the lists compared also check the order.
QStringList VisibleTexts(const QList<QAction*>& Actions)
{
    QStringList out;
    for (QAction* a : Actions)
        if (a->isVisible() && !a->isSeparator())
            out << a->text();
    return out;
}

QStringList VisibleActions(TFrmHelpView& View)
{
    return VisibleTexts(View.TopButtons()->actions());
}

class HelpViewFrmTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        Main::HelpTitle = QStringLiteral("Testhilfe");
        // Addresses are written down instead of being opened, so no browser or mail program starts
        // during the tests. True reports the address as opened.
        HelpAddressOpener = [this](const QUrl& Url) {
            Opened << Url.toString();
            return true;
        };
        // Collects the refusal messages, so a test can count them.
        HelpAddressRefused = [this](const QString& Message) { Refused << Message; };
    }
    void TearDown() override
    {
        // Both functions hold a pointer to this fixture, which is destroyed after the test, so
        // they must not stay in the globals.
        HelpAddressOpener = nullptr;
        HelpAddressRefused = nullptr;
        ViewerTest::TearDown();
    }
    QStringList Opened, Refused;
};

TEST_F(HelpViewFrmTest, TheWindowClassShapesTheWindow)
{
    struct Case
    {
        const char* Name;
        TClassRecord Record;
        bool Present; // every unit the actions act through is there
        bool ToolBar, Navigation;
        QStringList Visible;
        QString Caption;
    };
    // Buttons is a set of bits: 12 is 4 + 8 and gives Zurück and Vorwärts, 64 + 524288 gives
    // Startseite and Zweiter Sprung. A set bit is not enough, though: with the units absent,
    // Zurück, Vorwärts, Aktualisieren, Schriftgröße and Drucken stay hidden, which leaves 8 of the
    // 13 buttons. An empty caption falls back to the help title "Testhilfe".
    const Case cases[] = {
        {"all buttons", Record(QStringLiteral("Zweitfenster")), false, true, true,
         {"Ausblenden", "Vorheriges", "Nächstes", "Abbrechen", "Startseite", "Optionen", "Erster Sprung",
          "Zweiter Sprung"},
         QStringLiteral(" - Zweitfenster")},
        {"all buttons, all units", Record(QStringLiteral("Zweitfenster")), true, true, true,
         {"Ausblenden", "Vorheriges", "Nächstes", "Zurück", "Vorwärts", "Abbrechen", "Aktualisieren", "Startseite",
          "Schriftgröße", "Drucken", "Optionen", "Erster Sprung", "Zweiter Sprung"},
         QStringLiteral(" - Zweitfenster")},
        {"back and forward only", Record(QString(), true, 12), true, true, true, {"Zurück", "Vorwärts"},
         QStringLiteral(" - Testhilfe")},
        {"back and forward without history", Record(QString(), true, 12), false, true, true, {},
         QStringLiteral(" - Testhilfe")},
        {"no buttons", Record(QString(), true, 0), true, true, true, {}, QStringLiteral(" - Testhilfe")},
        {"home and jump 2", Record(QString(), true, 64 | 524288), false, true, true, {"Startseite", "Zweiter Sprung"},
         QStringLiteral(" - Testhilfe")},
        {"no navigation", Record(QString(), false), true, false, false, {}, QStringLiteral(" - Testhilfe")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set before the window is built, so that its constructor and InitForm both see the same
        // services.
        HelpViewServices = c.Present ? PresentServices() : THelpViewServices();
        // Declared before the window and so destroyed after it; the window gets only a plain
        // pointer to the class.
        auto winClass = MakeClass(c.Record);
        TFrmHelpView view;
        view.InitForm(winClass.get());
        // The window is never shown, so isVisible() would be false for everything in it.
        // isVisibleTo asks whether the tool bar would appear if the window did.
        EXPECT_EQ(view.TopButtons()->parentWidget()->isVisibleTo(&view), c.ToolBar);
        EXPECT_EQ(view.NavigationVisible(), c.Navigation);
        if (c.ToolBar) {
            EXPECT_EQ(VisibleActions(view), c.Visible);
        }
        EXPECT_EQ(view.windowTitle(), Main::ProgName + c.Caption);
    }
}

TEST_F(HelpViewFrmTest, MenusShowOnlyWhatTheUnitsThatAreThereCanDo)
{
    struct Case
    {
        const char* Menu;
        // The entries expected, in menu order, without and with the units the actions need.
        QStringList Absent, Present;
    };
    const Case cases[] = {
        {"Datei", {"Beenden"}, {"Druckvorschau ...", "Drucken ...", "Beenden"}},
        {"Bearbeiten",
         {"Kopieren", "Alles auswählen", "In diesem Thema suchen ..."},
         {"Kopieren", "Alles auswählen", "In diesem Thema suchen ...", "Anmerken ..."}},
        {"Ansicht",
         {"Navigationsregister", "Abbrechen", "Suchbegriff hervorheben"},
         {"Navigationsregister", "Abbrechen", "Aktualisieren", "Suchbegriff hervorheben"}},
        {"Wecheln zu",
         {"Vorheriges im Inhalt", "Nächstes im Inhalt", "Startseite", "Vorheriges Thema", "Nächstes Thema"},
         {"Zurück", "Vorwärts", "Vorheriges im Inhalt", "Nächstes im Inhalt", "Startseite", "Vorheriges Thema",
          "Nächstes Thema"}},
        {"?", {"Info zum Hilfetext ..."}, {"Info ...", "Info zum Hilfetext ..."}},
        {"PMStandard",
         {"Alles auswählen"},
         {"Zurück", "Vorwärts", "Alles auswählen", "Drucken", "Druckvorschau ...", "Aktualisieren", "Anmerken ..."}},
        {"PMTreeView", {"Alle öffnen", "Alle schließen"}, {"Alle öffnen", "Alle schließen", "Druckvorschau ...", "Drucken"}},
    };
    // Set so that the missing "Themenreihen" title below is due to there being no sequences and
    // not to this flag.
    Main::HasBrowseSequences = true;
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "units there" : "units absent");
        HelpViewServices = present ? PresentServices() : THelpViewServices();
        TFrmHelpView view;
        QStringList titles = VisibleTexts(view.MainMenu()->actions());
        // No sequences: "Themenreihen" stays hidden.
        EXPECT_EQ(titles, QStringList({"Datei", "Bearbeiten", "Ansicht", "Wecheln zu", "?"}));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Menu);
            // The two context menus are not in the menu bar and are taken from the window itself.
            // For the other names the search by title below supplies the menu; a name found
            // nowhere leaves null and stops the test.
            QMenu* menu = c.Menu == std::string_view("PMStandard")   ? view.PMStandard()
                          : c.Menu == std::string_view("PMTreeView") ? view.PMTreeView()
                                                                     : nullptr;
            for (QAction* a : view.MainMenu()->actions())
                if (a->text() == QString::fromUtf8(c.Menu))
                    menu = a->menu();
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(VisibleTexts(menu->actions()), present ? c.Present : c.Absent);
        }
    }
}

TEST_F(HelpViewFrmTest, ActionsShowTheirOwnPictures)
{
    TDataModule1 dataModule;
    // Set before the window is built. The inner block then ends the window before the pointer is
    // cleared and the data module goes, so the window never outlives its pictures.
    DataModule1 = &dataModule;
    HelpViewServices = PresentServices();
    {
        TFrmHelpView view;
        std::vector<QImage> pictures;
        for (QAction* a : {view.AcHideShow, view.AcTocPrev, view.AcTocNext, view.AcBack, view.AcForward, view.AcStop,
                           view.AcRefresh, view.AcHome, view.AcFontSize, view.AcPrint, view.AcOptions, view.AcJump1,
                           view.AcJump2, view.AcDaDruckvorschau, view.AcBrowseNext, view.AcBrowsePrev}) {
            SCOPED_TRACE(a->text().toStdString());
            const QImage picture = a->icon().pixmap(22, 22).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(picture.isNull());
            // Counts the pixels that are more than half opaque. An empty picture has a size too
            // and would pass the null check above, but not this one.
            int opaque = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    opaque += qAlpha(picture.pixel(x, y)) > 128;
            EXPECT_GT(opaque, 20);
            // Compares with every picture collected so far, so two actions that share a picture
            // are found whichever comes first.
            for (const QImage& other : pictures)
                EXPECT_NE(picture, other);
            pictures.push_back(picture);
        }
        // Hiding the pane shows the picture of showing it.
        auto winClass = MakeClass({});
        view.InitForm(winClass.get());
        const QImage hide = view.AcHideShow->icon().pixmap(22, 22).toImage();
        view.HideNavigation();
        EXPECT_NE(view.AcHideShow->icon().pixmap(22, 22).toImage(), hide);
        // Reading the icons and hiding the pane must not have added pictures to the list.
        EXPECT_EQ(dataModule.ILMenu->Count(), 24);
    }
    DataModule1 = nullptr;
}

TEST_F(HelpViewFrmTest, TheStoredPlacementWinsAndIsStoredWhenTheWindowGoes)
{
    std::vector<QRect> saved;
    QRect last;
    // Plays a stored placement that differs from the window class in both position and size. It
    // also switches the search marking off, to show that InitForm does not undo that either.
    HelpViewServices.LoadWinPlacement = [](TFrmHelpView* Window) {
        Window->setGeometry(300, 200, 640, 480);
        Window->SetMarkSearch(false);
        return true;
    };
    HelpViewServices.SaveWinPlacement = [&](TFrmHelpView* Window) { saved.push_back(Window->geometry()); };
    auto winClass = MakeClass({});
    {
        // The inner block ends the window, since the placement is expected to be stored when it is
        // destroyed and not before.
        TFrmHelpView view;
        view.InitForm(winClass.get());
        EXPECT_EQ(view.geometry(), QRect(300, 200, 640, 480));
        EXPECT_FALSE(view.MarkSearch());
        view.setGeometry(310, 210, 600, 400);
        // Noted while the window still exists, to be compared with what SaveWinPlacement receives
        // at its end.
        last = view.geometry();
        EXPECT_TRUE(saved.empty());
    }
    // Compares the whole list, so a placement stored twice would fail as well.
    EXPECT_EQ(saved, std::vector<QRect>({last}));

    // None stored: the window class places the window.
    HelpViewServices.LoadWinPlacement = [](TFrmHelpView*) { return false; };
    // SaveWinPlacement is still set and also runs for this window. The window is declared after
    // the list it writes to, so the list is still there at that moment.
    TFrmHelpView view;
    view.InitForm(winClass.get());
    // The sizes in a window class are scaled to the screen's resolution, so the expected size has
    // to be scaled as well.
    EXPECT_EQ(view.geometry().size(), QSize(ScaleDpi(700), ScaleDpi(500)));
    EXPECT_TRUE(view.MarkSearch());
}

TEST_F(HelpViewFrmTest, TheToolBarScrollsWhenTheWindowIsNarrow)
{
    TPageScroller scroller;
    auto* bar = new QToolBar;
    for (int i = 0; i < 10; ++i)
        bar->addAction(QString::number(i))->setData(i);
    // A set size for each button makes the width of the bar independent of style and font.
    for (QAction* a : bar->actions())
        bar->widgetForAction(a)->setFixedSize(80, 45);
    scroller.SetControl(bar);
    scroller.resize(300, 57);
    scroller.show();
    const int full = bar->sizeHint().width();
    // Ten buttons of 80 make 800, and the bar adds something of its own. The check makes sure that
    // the bar really is wider than the 300 given to the scroller.
    ASSERT_GT(full, 800);
    QToolButton* back = scroller.ScrollButton(false);
    QToolButton* forward = scroller.ScrollButton(true);
    EXPECT_TRUE(back->isVisible() && forward->isVisible());
    // At position 0 there is nothing further to the left, so only the forward button can be used.
    EXPECT_FALSE(back->isEnabled());
    EXPECT_EQ(back->width(), 24);
    forward->click();
    EXPECT_GT(scroller.Position(), 0);
    // Scrolling moves the bar itself to the left by the position, inside an unmoved scroller.
    EXPECT_EQ(bar->x(), -scroller.Position());
    scroller.SetPosition(100000);
    // A position that is too large is cut to the last useful one. The two scroll buttons take 24
    // each, which leaves 300 - 48 = 252 for the bar; with a bar of 830 the end would be 830 - 252
    // = 578.
    EXPECT_EQ(scroller.Position(), full - (300 - 2 * 24));
    EXPECT_FALSE(forward->isEnabled());
    EXPECT_TRUE(back->isEnabled());
    // Once the bar fits, the scroll buttons go and the position returns to 0; otherwise the left
    // part of the bar would stay out of reach.
    scroller.resize(full + 10, 57);
    EXPECT_FALSE(back->isVisible() || forward->isVisible());
    EXPECT_EQ(scroller.Position(), 0);
    EXPECT_EQ(bar->x(), 0);
}

TEST_F(HelpViewFrmTest, HomeAndJumpsShowTopicsOrOpenOnlyWebAddresses)
{
    auto topics = MakeClass({});
    TFrmHelpView view;
    view.InitForm(topics.get());
    // Triggered in an order other than that of the tool bar, so that two actions connected to each
    // other's topic would show in the list.
    view.AcJump2->trigger();
    view.AcJump1->trigger();
    view.AcHome->trigger();
    EXPECT_EQ(topics->Shown, (std::vector<int32_t>{22, 11, 33}));

    struct Case
    {
        const char* Address;
        bool Opens;
    };
    const Case cases[] = {
        {"https://example.org/hilfe", true}, {"http://example.org", true},  {"mailto:hilfe@example.org", true},
        {"file:///etc/passwd", false},       {"notepad.exe", false},        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},      {"https://", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Address);
        Opened.clear();
        Refused.clear();
        TClassRecord record;
        record.HomeToTopic = false;
        record.HomeUrl = QLatin1String(c.Address);
        auto address = MakeClass(record);
        // Runs on the class alone, without a window. It returns true for a refused address too, so
        // the result does not tell whether anything was opened.
        EXPECT_TRUE(address->ExecBtnHome());
        EXPECT_TRUE(address->Shown.empty());
        // Exactly one of the two happens: the address is opened without a message, or refused with
        // a single one.
        EXPECT_EQ(Opened.size(), c.Opens ? 1 : 0);
        EXPECT_EQ(Refused.size(), c.Opens ? 0 : 1);
    }
}

TEST_F(HelpViewFrmTest, ToolButtonsAndSeparatorsJoinTheToolBar)
{
    auto winClass = MakeClass({});
    TFrmHelpView view;
    view.InitForm(winClass.get());
    const qsizetype before = view.TopButtons()->actions().size();
    // The text "|" asks for a separator and any other text for a button. Both are added at the end
    // of the bar, in the order of the calls.
    QAction* separator = view.CreateTBButton(QStringLiteral("|"), 3);
    QAction* button = view.CreateTBButton(QStringLiteral("Makro"), 3);
    ASSERT_EQ(view.TopButtons()->actions().size(), before + 2);
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_FALSE(button->isSeparator());
    EXPECT_EQ(view.TopButtons()->actions().last(), button);
    button->trigger();
    // The added button is not tied to a topic of the window class, so pressing it records nothing.
    EXPECT_TRUE(winClass->Shown.empty());
}

TEST_F(HelpViewFrmTest, HidingTheNavigationKeepsTheTopicArea)
{
    auto winClass = MakeClass({});
    TFrmHelpView view;
    view.InitForm(winClass.get());
    const QRect before = view.geometry();
    view.HideNavigation();
    EXPECT_FALSE(view.NavigationVisible());
    EXPECT_EQ(view.AcHideShow->text(), QStringLiteral("Einblenden"));
    // The right edge stays and the width shrinks, so it is the left edge that moves and the topic
    // area keeps its place on the screen.
    EXPECT_EQ(view.geometry().right(), before.right());
    EXPECT_LT(view.geometry().width(), before.width());
    view.AcHideShow->trigger();
    EXPECT_TRUE(view.NavigationVisible());
    EXPECT_EQ(view.AcHideShow->text(), QStringLiteral("Ausblenden"));
    // Showing the pane again has to restore the exact geometry; a difference of even one pixel
    // would add up with every toggle.
    EXPECT_EQ(view.geometry(), before);
}

} // namespace

namespace {

// Macro runs in order, each with the topic whose text the control held at that moment.
class ShowTopicOrderTest : public ViewerMainTest
{
protected:
    void SetUp() override
    {
        ViewerMainTest::SetUp();
        // Takes the place of running the macros: each call notes which list ran and which topic's
        // text the window held at that moment.
        MacroRunner = [this](const TMacroCalls* Calls, TFrmHelpView* Window) {
            QString source;
            // The topic is recognised by comparing texts, so the topics used here need different
            // ones. If none matches, the part after the @ stays empty and the expectation fails.
            for (int32_t i = 0; i < Topics->Count(); ++i)
                if (Topics->GetItem(i)->HTMLText() == Window->ZamTopic()->Source())
                    source = QString::number(Topics->GetItem(i)->TopicNr());
            Runs << (Calls->IntID() == 2 ? QStringLiteral("startup@") : QStringLiteral("calls@")) + source;
        };
    }
    void TearDown() override
    {
        // The function holds a pointer to this fixture and must not stay behind in the global.
        MacroRunner = nullptr;
        ViewerMainTest::TearDown();
    }

    QStringList Runs;
};

TEST_F(ShowTopicOrderTest, LeaveBeforeTheSourceStartAfterItStartUpOnce)
{
    TMembers members = StandardMembers();
    // List 1 runs on entering and leaving every topic, list 2 once at the start.
    members = With(members, QStringLiteral("Macros.data"),
                   MacrosMember({{1, false, QStringLiteral("IsMark(`x´)")}, {2, false, QStringLiteral("IsNotMark(`x´)")}}, 2));
    members = With(members, QStringLiteral("Topics.data"),
                   TopicsMember({{1, QStringLiteral("Start"), 0, QStringLiteral("Startseite"), 0, 1, 1},
                                 {2, QStringLiteral("Drucken"), 63, QStringLiteral("Drucken"), 0, 1, 1},
                                 {3, QStringLiteral("Felder"), 107, QStringLiteral("Felder"), 0, 1, 1},
                                 {4, QStringLiteral("Leer"), 0, QStringLiteral("Ohne Text"), 0, 1, 1}},
                                1));
    StartWith(MakeFile(members));
    TFrmHelpView* window = FrmMain->MainForm();
    ASSERT_NE(window, nullptr);
    // The start-up list runs first, and by then the text of topic 1 is in place. There was no
    // topic before it, so no leaving run appears.
    EXPECT_EQ(Runs, QStringList({"startup@1", "calls@1"}));

    // Empties the record first, so each expectation below covers that one call alone.
    const auto show = [&](int32_t Nr) {
        Runs.clear();
        return window->ShowTopic(Topics->GetTopic(Nr), true);
    };
    EXPECT_TRUE(show(2));
    // The leaving run still sees the text of topic 1 and the entering run already that of topic 2.
    // Had the text been replaced first, both would read "calls@2".
    EXPECT_EQ(Runs, QStringList({"calls@1", "calls@2"}));
    EXPECT_TRUE(show(2));
    // Showing the same topic again counts as leaving and entering it.
    EXPECT_EQ(Runs, QStringList({"calls@2", "calls@2"}));
    // A topic that cannot be shown is turned down before anything is left: no macro runs and topic
    // 2 stays the current one.
    EXPECT_FALSE(show(4));
    EXPECT_TRUE(Runs.isEmpty());
    EXPECT_EQ(window->AktTopic()->TopicNr(), 2);

    // Another window: the start-up calls do not run again.
    TFrmHelpView second;
    Runs.clear();
    EXPECT_TRUE(second.ShowTopic(Topics->GetTopic(3), true));
    // A new window has no topic to leave, so only the entering run appears.
    EXPECT_EQ(Runs, QStringList({"calls@3"}));
}

} // namespace

namespace {

// What a shown topic tells the history, contents, browse bar, pop-ups and favourites.
TEST_F(ViewerMainTest, AShownTopicReachesTheNavigationUnits)
{
    QStringList calls;
    std::vector<int32_t> history;
    // Starts with all units present and then replaces three functions with ones that record. This
    // has to come before StartWith, because the start already shows topic 1.
    HelpViewServices = PresentServices();
    HelpViewServices.AddHistory = [&](TFrmHelpView*, TTopic* Topic) { history.push_back(Topic->TopicNr()); };
    // Going back needs a topic before the current one, so a history holding only the first topic
    // is not enough.
    HelpViewServices.CanGoBack = [&](TFrmHelpView*) { return history.size() > 1; };
    HelpViewServices.WirePopups = [&](TFrmHelpView*) { calls << QStringLiteral("popups"); };
    // A window class that shows every button; the three topics in the contents, topic 2 alone
    // in a browse sequence.
    TMembers members = With(StandardMembers(), QStringLiteral("Windows.data"), Written([](TWriter& w) {
                                w.WriteBoolean(true);
                                WriteWindowClass(w, 0, QStringLiteral("main"), 0, 0xFFFFFFFF);
                                w.WriteBoolean(false);
                            }));
    members = With(members, QStringLiteral("content.data"), Written([](TWriter& w) {
                       w.WriteBoolean(false);
                       w.WriteInteger(int32_t(3));
                       for (int32_t nr = 1; nr <= 3; ++nr) {
                           w.WriteInteger(nr - 1);
                           w.WriteInteger(int32_t(0));
                           w.WriteString(QStringLiteral("Eintrag %1").arg(nr));
                           w.WriteInteger(nr);
                           w.WriteInteger(int32_t(-1));
                           w.WriteBoolean(false);
                           w.WriteBoolean(false);
                       }
                   }));
    members = With(members, QStringLiteral("Options.data"), StandardOptions(QStringLiteral("Testhilfe"), 1, true));
    members = With(members, QStringLiteral("Sequenzes.data"), Written([](TWriter& w) {
                       w.WriteBoolean(false);
                       w.WriteInteger(int32_t(1));
                       w.WriteString(QStringLiteral("Reihe"));
                       w.WriteString(QStringLiteral("Reihe"));
                       w.WriteInteger(int32_t(1));
                       w.WriteInteger(int32_t(2));
                   }));
    StartWith(MakeFile(members));
    TFrmHelpView* window = FrmMain->MainForm();
    ASSERT_NE(window, nullptr);

    struct Step
    {
        int32_t Topic;
        bool AddHistory;
        std::vector<int32_t> History;
        bool Back, TocPrev, TocNext, BrowseBar;
    };
    // Topic 1 is first in the contents and has no previous entry, topic 3 is last and has no next
    // one, and only topic 2 brings up the browse bar. Topic 3 is shown without being added, so the
    // history stays at 1 and 2 and going back remains possible.
    const Step steps[] = {
        {1, true, {1}, false, false, true, false},
        {2, true, {1, 2}, true, true, true, true},
        {3, false, {1, 2}, true, true, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Topic);
        // The start has already shown topic 1. Its calls are kept and checked as they are, and the
        // record is emptied only before the later topics.
        if (s.Topic != 1) {
            calls.clear();
            ASSERT_TRUE(window->ShowTopic(Topics->GetTopic(s.Topic), s.AddHistory));
        }
        EXPECT_EQ(history, s.History);
        EXPECT_EQ(window->AcBack->isEnabled(), s.Back);
        EXPECT_FALSE(window->AcForward->isEnabled());
        EXPECT_EQ(window->AcTocPrev->isEnabled(), s.TocPrev);
        EXPECT_EQ(window->AcTocNext->isEnabled(), s.TocNext);
        EXPECT_EQ(window->BrowseBarVisible(), s.BrowseBar);
        // Exactly one entry: the pop-ups are wired once for each topic shown.
        EXPECT_EQ(calls, QStringList({"popups"}));
        // The favourites pane names the topic now shown, whether or not it went into the history.
        EXPECT_EQ(window->TxtFavAktTopic->Caption(), Topics->GetTopic(s.Topic)->Caption());
    }
}

} // namespace
