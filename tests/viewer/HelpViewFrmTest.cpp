// The help window shaped by its window class, without a browser engine in this process.
#include "ViewerSupport.h"

#include "platform/win/CommandLine.h"
#include "viewer/HelpViewFrm.h"
#include "viewer/MacroStuff.h"
#include "viewer/Main.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/WindowFormClass.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtCore/QDir>

#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtWidgets/QToolBar>

namespace {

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

std::unique_ptr<TRecordingClass> MakeClass(const TClassRecord& c)
{
    QByteArray bytes = Written([&](TWriter& w) {
        w.WriteInteger(int32_t(1));
        w.WriteString(QStringLiteral("zweit"));
        w.WriteString(c.Caption);
        for (const int32_t v : {10, 20, 700, 500})
            w.WriteInteger(v);
        for (int i = 0; i < 9; ++i)
            w.WriteBoolean(i == 1 ? c.Navigation : false);
        w.WriteInteger(int32_t(0));
        w.WriteInteger(int32_t(290));
        w.WriteInteger(int64_t(c.Buttons));
        w.WriteString(QStringLiteral("Erster Sprung"));
        w.WriteString(QStringLiteral("Zweiter Sprung"));
        w.WriteBoolean(c.Jump1ToTopic);
        w.WriteBoolean(c.Jump2ToTopic);
        w.WriteBoolean(c.HomeToTopic);
        w.WriteString(c.Jump1Url);
        w.WriteString(c.Jump2Url);
        w.WriteString(c.HomeUrl);
        for (const int32_t v : {c.Jump1Topic, c.Jump2Topic, 0, c.HomeTopic, -1})
            w.WriteInteger(v);
        for (int i = 0; i < 3; ++i)
            w.WriteBoolean(false);
        w.WriteInteger(int32_t(0));
    });
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    return std::make_unique<TRecordingClass>(reader);
}

QStringList VisibleActions(TFrmHelpView& View)
{
    QStringList out;
    for (QAction* a : View.TopButtons()->actions())
        if (a->isVisible())
            out << a->text();
    return out;
}

class HelpViewFrmTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        Main::HelpTitle = QStringLiteral("Testhilfe");
        HelpAddressOpener = [this](const QUrl& Url) {
            Opened << Url.toString();
            return true;
        };
        HelpAddressRefused = [this](const QString& Message) { Refused << Message; };
    }
    void TearDown() override
    {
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
        bool ToolBar, Navigation;
        QStringList Visible;
        QString Caption;
    };
    const Case cases[] = {
        {"all buttons", Record(QStringLiteral("Zweitfenster")), true, true,
         {"Ausblenden", "Abbrechen", "Startseite", "Optionen", "Erster Sprung", "Zweiter Sprung"},
         QStringLiteral(" - Zweitfenster")},
        {"back and forward only", Record(QString(), true, 12), true, true, {}, QStringLiteral(" - Testhilfe")},
        {"no buttons", Record(QString(), true, 0), true, true, {}, QStringLiteral(" - Testhilfe")},
        {"home and jump 2", Record(QString(), true, 64 | 524288), true, true, {"Startseite", "Zweiter Sprung"},
         QStringLiteral(" - Testhilfe")},
        {"no navigation", Record(QString(), false), false, false, {}, QStringLiteral(" - Testhilfe")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto winClass = MakeClass(c.Record);
        TFrmHelpView view;
        view.InitForm(winClass.get());
        EXPECT_EQ(view.TopButtons()->parentWidget()->isVisibleTo(&view), c.ToolBar);
        EXPECT_EQ(view.NavigationVisible(), c.Navigation);
        if (c.ToolBar) {
            EXPECT_EQ(VisibleActions(view), c.Visible);
        }
        EXPECT_EQ(view.windowTitle(), Main::ProgName + c.Caption);
    }
}

TEST_F(HelpViewFrmTest, HomeAndJumpsShowTopicsOrOpenOnlyWebAddresses)
{
    auto topics = MakeClass({});
    TFrmHelpView view;
    view.InitForm(topics.get());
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
        EXPECT_TRUE(address->ExecBtnHome());
        EXPECT_TRUE(address->Shown.empty());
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
    QAction* separator = view.CreateTBButton(QStringLiteral("|"), 3);
    QAction* button = view.CreateTBButton(QStringLiteral("Makro"), 3);
    ASSERT_EQ(view.TopButtons()->actions().size(), before + 2);
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_FALSE(button->isSeparator());
    EXPECT_EQ(view.TopButtons()->actions().last(), button);
    button->trigger();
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
    EXPECT_EQ(view.geometry().right(), before.right());
    EXPECT_LT(view.geometry().width(), before.width());
    view.AcHideShow->trigger();
    EXPECT_TRUE(view.NavigationVisible());
    EXPECT_EQ(view.AcHideShow->text(), QStringLiteral("Ausblenden"));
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
        StartupMacroCalls = &Startup;
        MacroRunner = [this](TMacroCalls* Calls, TFrmHelpView* Window) {
            QString source;
            for (int32_t i = 0; i < Topics->Count(); ++i)
                if (Topics->GetItem(i)->HTMLText() == Window->ZamTopic()->Source())
                    source = QString::number(Topics->GetItem(i)->TopicNr());
            Runs << (Calls == &Startup ? QStringLiteral("startup@") : QStringLiteral("calls@")) + source;
        };
    }
    void TearDown() override
    {
        MacroRunner = nullptr;
        ViewerMainTest::TearDown();
    }

    TMacroCalls Startup;
    QStringList Runs;
};

TEST_F(ShowTopicOrderTest, LeaveBeforeTheSourceStartAfterItStartUpOnce)
{
    TMembers members = StandardMembers();
    members = With(members, QStringLiteral("Topics.data"),
                   TopicsMember({{1, QStringLiteral("Start"), 0, QStringLiteral("Startseite")},
                                 {2, QStringLiteral("Drucken"), 63, QStringLiteral("Drucken")},
                                 {3, QStringLiteral("Felder"), 107, QStringLiteral("Felder")},
                                 {4, QStringLiteral("Leer"), 0, QStringLiteral("Ohne Text")}},
                                1));
    StartWith(MakeFile(members));
    TFrmHelpView* window = FrmMain->MainForm();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Runs, QStringList({"startup@1", "calls@1"}));

    const auto show = [&](int32_t Nr) {
        Runs.clear();
        return window->ShowTopic(Topics->GetTopic(Nr), true);
    };
    EXPECT_TRUE(show(2));
    EXPECT_EQ(Runs, QStringList({"calls@1", "calls@2"}));
    EXPECT_TRUE(show(2));
    EXPECT_EQ(Runs, QStringList({"calls@2", "calls@2"}));
    EXPECT_FALSE(show(4));
    EXPECT_TRUE(Runs.isEmpty());
    EXPECT_EQ(window->AktTopic()->TopicNr(), 2);

    // Another window: the start-up calls do not run again.
    TFrmHelpView second;
    Runs.clear();
    EXPECT_TRUE(second.ShowTopic(Topics->GetTopic(3), true));
    EXPECT_EQ(Runs, QStringList({"calls@3"}));
}

} // namespace
