// The links of the program's own help file, clicked in the help window: anchors, A/K and
// related-topics links with their dialog and menu, pop-ups, buttons, a macro link, a web address.
#include "viewer/ViewerSupport.h"

#include "viewer/HelpViewFrm.h"
#include "viewer/HelpViewServices.h"
#include "viewer/LinkActions.h"
#include "viewer/Main.h"
#include "viewer/MacroTypes.h"
#include "viewer/SelectTopicDlg.h"
#include "viewer/SplashFrm.h"
#include "viewer/TopicStuff.h"
#include "viewer/WindowStuff.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace {

class ShippedLinksViewTest : public ViewerMainTest
{
public:
    void SetUp() override
    {
        ViewerMainTest::SetUp();
        const QString shipped = qEnvironmentVariable("QOR_HELP_FILE");
        ASSERT_FALSE(shipped.isEmpty()) << "QOR_HELP_FILE names the shipped help file";
        HelpViewServices = PresentServices();
        InstallLinkActions(HelpViewServices);
        HelpAddressOpener = [this](const QUrl& Url) {
            Opened << Url.toString();
            return true;
        };
        // The real dialog, answered once it shows: its rows are recorded and Choose is shown.
        SavedModal = TDlgSelectTopic::ShowModal;
        TDlgSelectTopic::ShowModal = [this](TDlgSelectTopic& Dialog) {
            QTimer::singleShot(50, &Dialog, [this, &Dialog] {
                DialogShown = Dialog.isVisible();
                for (int i = 0; i < Dialog.LBTopics->count(); ++i)
                    Offered << Dialog.LBTopics->item(i)->text();
                const auto rows = Dialog.LBTopics->findItems(Choose, Qt::MatchExactly);
                if (rows.isEmpty()) {
                    Dialog.BtnAbbrechen->click();
                    return;
                }
                rows.first()->setSelected(true);
                Dialog.BtnAnzeigen->click();
            });
            return Dialog.exec();
        };
        // The menu opens at the mouse as in the program; its items are recorded and Choose taken.
        const auto popup = LinkActionHooks.PopupMenu;
        LinkActionHooks.PopupMenu = [this, popup](QMenu* Menu) {
            popup(Menu);
            MenuShown = Menu->isVisible();
            for (QAction* item : Menu->actions())
                Offered << item->text();
            for (QAction* item : Menu->actions())
                if (item->text() == Choose) {
                    Menu->close();
                    QTimer::singleShot(0, item, &QAction::trigger);
                }
        };
        FrmMain->ShowDialog = [this](TExtDialog& Dialog, std::span<const TFormatArg>) {
            Messages.push_back(&Dialog);
            return 1;
        };
        StartWith(shipped);
        ASSERT_NE(FrmMain->MainForm(), nullptr);
        Topic()->WaitWhileBusy();
    }
    void TearDown() override
    {
        TDlgSelectTopic::ShowModal = SavedModal;
        LinkActionHooks = {};
        HelpAddressOpener = nullptr;
        ViewerMainTest::TearDown();
    }
    TFrmHelpView* Window() const { return FrmMain->MainForm(); }
    TPelHTMLEdit* Topic() const { return Window()->ZamTopic(); }
    int Shown() const { return Window()->AktTopic() ? Window()->AktTopic()->TopicNr() : -1; }
    QString Page(const QString& Script) { return Topic()->RunPageScriptWait(Script).toString(); }
    void Show(int32_t Nr)
    {
        ASSERT_TRUE(FrmMain->ShowTopic(Topics->GetTopic(Nr), true));
        Topic()->WaitWhileBusy();
    }
    bool WaitForTopic(int Nr)
    {
        return Topic()->WaitUntil([&] { return Shown() == Nr && !Topic()->Busy(); });
    }
    // A click as the page gets it, not waited for: the handlers run as after a real click.
    void Click(const QString& Selector)
    {
        ASSERT_EQ(Page(QStringLiteral("String(!!document.querySelector('%1'))").arg(Selector)), QStringLiteral("true"))
            << qPrintable(Selector);
        Topic()->RunPageScript(QStringLiteral("document.querySelector('%1').click()").arg(Selector));
    }
    static QString Link(const char* Href) { return QStringLiteral("a[href=\"%1\"]").arg(QString::fromUtf8(Href)); }
    // How far the anchor stands below the top of the scrolled region.
    int AnchorOffset(const QString& Name)
    {
        return Page(QStringLiteral("String(Math.round(document.querySelector('a[name=\"%1\"]').getBoundingClientRect().top"
                                   " - document.getElementById('main').getBoundingClientRect().top))")
                        .arg(Name))
            .toInt();
    }
    bool AnchorAtTop(const QString& Name)
    {
        return Topic()->WaitUntil([&] { return std::abs(AnchorOffset(Name)) <= 1; });
    }
    QString PopupDisplay()
    {
        return Page(QStringLiteral("(function(){var e=document.getElementById('DivPopup');"
                                   "return e?getComputedStyle(e).display:'absent';})()"));
    }
    void Settle(int Ms)
    {
        QElapsedTimer clock;
        clock.start();
        Topic()->WaitUntil([&] { return clock.elapsed() >= Ms; });
    }

    std::function<int(TDlgSelectTopic&)> SavedModal;
    QString Choose;
    QStringList Offered, Opened;
    bool DialogShown = false, MenuShown = false;
    std::vector<TExtDialog*> Messages;
};

TEST_F(ShippedLinksViewTest, JumpsToOtherTopicsAndAnchorsBringTheAnchorToTheTop)
{
    ASSERT_EQ(Shown(), 1);
    Click(Link("¶[L#5|Startetikett]¶"));
    ASSERT_TRUE(WaitForTopic(5));
    EXPECT_TRUE(AnchorAtTop(QStringLiteral("Startetikett"))) << AnchorOffset(QStringLiteral("Startetikett"));
    // Within the topic: "about:¿" jumps, there and back.
    Click(Link("about:¿Probedruck"));
    EXPECT_TRUE(AnchorAtTop(QStringLiteral("Probedruck"))) << AnchorOffset(QStringLiteral("Probedruck"));
    Click(Link("about:¿Oben"));
    EXPECT_TRUE(AnchorAtTop(QStringLiteral("Oben")));
    EXPECT_EQ(Shown(), 5);
    // The topic itself stays; the engine does not follow the address.
    EXPECT_FALSE(Page(QStringLiteral("location.href")).startsWith(QStringLiteral("about:")));
    EXPECT_EQ(Page(QStringLiteral("String(document.querySelectorAll('a[name]').length)")), QStringLiteral("4"));
    // The button of the start topic opens the printing topic at its anchor.
    Show(1);
    Click(QStringLiteral("#Btn1"));
    ASSERT_TRUE(WaitForTopic(5));
    EXPECT_TRUE(AnchorAtTop(QStringLiteral("Probedruck"))) << AnchorOffset(QStringLiteral("Probedruck"));
    EXPECT_TRUE(Messages.empty());
}

TEST_F(ShippedLinksViewTest, KeywordAndRelatedLinksOfferTheirTopics)
{
    // The A-link: the dialog with both topics about the sheet; the chosen one is shown.
    Choose = QStringLiteral("Blatteinstellungen");
    Click(Link("¶[A#1]¶"));
    ASSERT_TRUE(WaitForTopic(3));
    EXPECT_TRUE(DialogShown);
    EXPECT_EQ(Offered, QStringList({"Blatteinstellungen", "Neues Layout und eigene Etikettenblätter"}));
    // The K-link as a menu: its two keywords share the printing topic, which it offers once.
    Show(1);
    Offered.clear();
    Choose = QStringLiteral("Seriendruck");
    Click(Link("¶[K#2]¶"));
    ASSERT_TRUE(WaitForTopic(6));
    EXPECT_TRUE(MenuShown);
    EXPECT_EQ(Offered, QStringList({"Drucken", "Seriendruck"}));
    // Related topics in the dialog, cancelled: the topic stays.
    Offered.clear();
    Choose.clear();
    DialogShown = false;
    Click(Link("¶[R#1]¶"));
    ASSERT_TRUE(Topic()->WaitUntil([&] { return !Offered.isEmpty(); }));
    EXPECT_TRUE(DialogShown);
    EXPECT_EQ(Offered, QStringList({"Drucken", "Felder auf dem Etikett", "Neues Layout und eigene Etikettenblätter"}));
    Settle(200);
    EXPECT_EQ(Shown(), 6);
    // An A-link with one topic goes straight there, without a dialog.
    Show(4);
    Offered.clear();
    Click(Link("¶[A#1]¶"));
    ASSERT_TRUE(WaitForTopic(6));
    EXPECT_TRUE(Offered.isEmpty());
    EXPECT_TRUE(Messages.empty());
}

TEST_F(ShippedLinksViewTest, PopUpsShowOverTheTopicAndABodyClickHidesThem)
{
    // The tooltip of the start topic shows under the mouse and goes when it leaves.
    const QString tip = Link("¶[T#1]¶");
    Page(QStringLiteral("document.querySelector('%1').dispatchEvent(new MouseEvent('mouseenter', {clientX: 60, clientY: 90}))")
             .arg(tip));
    ASSERT_TRUE(Topic()->WaitUntil([&] { return PopupDisplay() == u"block"; })) << PopupDisplay().toStdString();
    EXPECT_TRUE(Page(QStringLiteral("document.getElementById('DivText').textContent")).contains(QStringLiteral("vorgestanzten")));
    EXPECT_EQ(Page(QStringLiteral("String(!!document.getElementById('DivTitle'))")), QStringLiteral("false"));
    Page(QStringLiteral("document.querySelector('%1').dispatchEvent(new MouseEvent('mouseleave'))").arg(tip));
    EXPECT_TRUE(Topic()->WaitUntil([&] { return PopupDisplay() == u"none"; }));
    // The pop-up button: a window with its title.
    Click(QStringLiteral("#Btn2"));
    ASSERT_TRUE(Topic()->WaitUntil([&] { return PopupDisplay() == u"block"; }));
    EXPECT_EQ(Page(QStringLiteral("document.getElementById('DivTitle').textContent")), QStringLiteral("Layout"));
    EXPECT_EQ(Shown(), 1);
    // The click pop-up of the fields topic, with title and shadow; a click in the text hides it.
    Show(4);
    Click(Link("¶[P#2]¶"));
    ASSERT_TRUE(Topic()->WaitUntil([&] { return PopupDisplay() == u"block"; }));
    EXPECT_EQ(Page(QStringLiteral("document.getElementById('DivTitle').textContent")), QStringLiteral("Anfasser"));
    EXPECT_EQ(Page(QStringLiteral("getComputedStyle(document.getElementById('DivVShadow')).opacity")), QStringLiteral("0.4"));
    EXPECT_EQ(Page(QStringLiteral("getComputedStyle(document.getElementById('DivHShadow')).display")), QStringLiteral("block"));
    // Inside the topic's region, not wider than it.
    EXPECT_EQ(Page(QStringLiteral("document.getElementById('DivPopup').parentElement.id")), QStringLiteral("main"));
    EXPECT_EQ(Page(QStringLiteral("String(document.getElementById('DivPopup').getBoundingClientRect().right"
                                  " <= document.getElementById('main').getBoundingClientRect().right)")),
              QStringLiteral("true"));
    if (qEnvironmentVariableIsSet("QOR_TEST_PICTURES"))
        Window()->grab().save(QStringLiteral("shipped-popup.png"));
    Click(QStringLiteral("#main h2"));
    EXPECT_TRUE(Topic()->WaitUntil([&] { return PopupDisplay() == u"none"; }));
    EXPECT_EQ(Shown(), 4);
}

TEST_F(ShippedLinksViewTest, MacroLinksOpenTheSectionsAndTheSplashAndTheWebAddressGoesToTheBrowser)
{
    Show(3);
    const QString display = QStringLiteral(
        "getComputedStyle(document.getElementById('divC1')).display + ' ' + "
        "getComputedStyle(document.getElementById('divE1')).display");
    ASSERT_EQ(Page(display), QStringLiteral("block none"));
    Click(Link("¶[M#3]¶"));
    EXPECT_TRUE(Topic()->WaitUntil([&] { return Page(display) == u"none block"; })) << Page(display).toStdString();
    EXPECT_EQ(Shown(), 3);
    // The start topic's web address: once to the browser, the topic stays as it was.
    Show(1);
    const QString url = Page(QStringLiteral("location.href"));
    Click(Link("¶[Ehttp://www.kalvora.example/]¶"));
    EXPECT_TRUE(Topic()->WaitUntil([&] { return !Opened.isEmpty(); }));
    Settle(200);
    EXPECT_EQ(Opened, QStringList{"http://www.kalvora.example/"});
    EXPECT_EQ(Page(QStringLiteral("location.href")), url);
    EXPECT_EQ(Shown(), 1);
    // The start topic's splash link: the picture in a window of its own.
    SplashScreenHook = [](TFrmHelpView*, const QString& Picture, int Seconds, int Percent) {
        TFrmSplash::ShowSplash(Picture, Seconds, Percent);
        return true;
    };
    const auto splash = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = dynamic_cast<TFrmSplash*>(w); s && s->isVisible())
                return s;
        return static_cast<TFrmSplash*>(nullptr);
    };
    Click(Link("¶[M#4]¶"));
    EXPECT_TRUE(Topic()->WaitUntil([&] { return splash() != nullptr; }));
    SplashScreenHook = nullptr;
    if (TFrmSplash* shown = splash()) {
        EXPECT_EQ(shown->size(), QSize(364, 204));
        EXPECT_EQ(shown->Timer1->interval(), 3000);
        delete shown;
    }
    EXPECT_TRUE(Messages.empty());
}

} // namespace
