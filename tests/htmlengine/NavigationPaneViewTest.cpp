// The navigation pane of a help window on a real view: search hits marked in the document, and a
// walk through the shipped help file by contents, index, search, favourites and browse bar.
#include "viewer/ViewerSupport.h"

#include "TestPictures.h"
#include "controls/InfoLabel.h"
#include "foundation/widgets/ImageButtons.h"
#include "viewer/HelpViewFrm.h"
#include "viewer/Main.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerStart.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

namespace {

// Drives the navigation pane through its own controls and compares the window's state with what
// the page in the view really contains. One test uses a small made-up help file to check that
// search marks are set, removed and set again without changing the document; the other walks
// through a real help file and restarts the viewer to find a saved favourite. Each test opens its
// own file with StartWith, and Window and Topic are to be used only after that. Showing a topic
// loads a page, so WaitWhileBusy comes before the page is read.
class NavigationPaneViewTest : public ViewerMainTest
{
protected:
    void SetUp() override
    {
        ViewerMainTest::SetUp();
        InstallViewerServices();
    }
    TFrmHelpView* Window() const { return FrmMain->MainForm(); }
    TPelHTMLEdit* Topic() const { return Window()->ZamTopic(); }
    QString Page(const QString& Script) { return Topic()->RunPageScriptWait(Script).toString(); }
    // Counts the marks in the page itself by their attribute, independently of the window's own
    // count from Highlights.
    int Spans() { return Page(QStringLiteral("String(document.querySelectorAll('span[data-qor-hit]').length)")).toInt(); }
    QString BodyHtml() { return Page(QStringLiteral("document.body.innerHTML")); }
    QString BodyText() { return Page(QStringLiteral("document.body.innerText")); }
    // Sets all three options every time, so nothing is left over from an earlier search, and then
    // starts it by the button as a user would.
    void Search(const QString& Term, bool Exakt, bool NurTitel, bool AuchText)
    {
        Window()->ShowSearch();
        Window()->CBSuchBegriff->setEditText(Term);
        Window()->CBSuchExakt->setChecked(Exakt);
        Window()->CBSuchNurTitel->setChecked(NurTitel);
        Window()->CBSuchAuchText->setChecked(AuchText);
        Window()->BtnSuchStart->click();
    }
    // Shows the result row of that caption.
    void ShowRow(const QString& Caption)
    {
        const QList<QListWidgetItem*> rows = Window()->LBSuchTopics->findItems(Caption, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1) << qPrintable(Caption);
        Window()->LBSuchTopics->setCurrentItem(rows.first());
        Window()->BtnSuchAnzeigen->click();
        Topic()->WaitWhileBusy();
    }
    // Looks one level deep in the menu bar and finds the item by its caption; the result is null
    // if there is none, so callers check it before use.
    QAction* MarkSearchItem()
    {
        for (QAction* menu : Window()->MainMenu()->actions())
            if (menu->menu())
                for (QAction* a : menu->menu()->actions())
                    if (a->text() == QStringLiteral("Suchbegriff hervorheben"))
                        return a;
        return nullptr;
    }
    // Does nothing unless pictures are wanted. Otherwise the window is shown and given half a
    // second to paint before it is grabbed.
    void Grab(const QString& Name)
    {
        if (!TestPicturesWanted())
            return;
        Window()->show();
        QElapsedTimer clock;
        clock.start();
        Topic()->WaitUntil([&] { return clock.elapsed() >= 500; });
        SaveTestPicture(Window()->grab(), Name);
    }
};

TEST_F(NavigationPaneViewTest, SearchHitsAreMarkedInTheDocumentAndRemovedAgain)
{
    TMembers m = StandardMembers();
    // The paragraph holds the word twice on its own, in both cases, and once inside "Ausdrucken".
    // Script and style contain it too and must not be marked.
    m = With(m, QStringLiteral("topics\\2.html"),
             QByteArray("<html><head><style>p { margin: 4px }</style></head><body><div id=\"main\">"
                        "<p id=\"hit\" style=\"color: rgb(0, 128, 0)\">Drucken, drucken und Ausdrucken</p>"
                        "<script>var wort = 'drucken';</script><style>/* drucken */</style>"
                        "</div></body></html>"));
    StartWith(MakeFile(m));
    ASSERT_NE(Window(), nullptr);
    ASSERT_TRUE(FrmMain->ShowTopic(Topics->GetTopic(2), true));
    Topic()->WaitWhileBusy();
    // The body is read back from the view and not taken from the source above, so later
    // comparisons are between two texts written out by the same engine.
    const QString before = BodyHtml();
    ASSERT_TRUE(before.contains(QStringLiteral("Ausdrucken")));

    struct Case
    {
        bool Exakt;
        int Spans;
    };
    // Whole words give 2 marks, "Drucken" and "drucken", as case does not count; without that
    // limit the end of "Ausdrucken" makes it 3.
    for (const Case c : {Case{true, 2}, Case{false, 3}}) {
        SCOPED_TRACE(c.Exakt);
        Search(QStringLiteral("drucken"), c.Exakt, false, true);
        ShowRow(QStringLiteral("Drucken und Blätter"));
        EXPECT_TRUE(Window()->ShowingSearch());
        EXPECT_EQ(Spans(), c.Spans);
        // The window's count must agree with the spans found in the page.
        EXPECT_EQ(Window()->Highlights(), c.Spans);
        // The marks keep the text's colour and lie on yellow; the text reads the same.
        EXPECT_EQ(Page(QStringLiteral("getComputedStyle(document.querySelector('span[data-qor-hit]')).color")),
                  QStringLiteral("rgb(0, 128, 0)"));
        EXPECT_EQ(Page(QStringLiteral("getComputedStyle(document.querySelector('span[data-qor-hit]')).backgroundColor")),
                  QStringLiteral("rgb(255, 255, 0)"));
        EXPECT_EQ(Page(QStringLiteral("document.getElementById('hit').textContent")),
                  QStringLiteral("Drucken, drucken und Ausdrucken"));
        // A span put into the script would change its code, so its text has to be untouched.
        EXPECT_EQ(Page(QStringLiteral("document.querySelector('script').textContent")),
                  QStringLiteral("var wort = 'drucken';"));
        if (c.Exakt)
            Grab(QStringLiteral("navigation-search-marked"));

        // "Suchbegriff hervorheben" off: no marks, the body as it was; on: marked again.
        QAction* item = MarkSearchItem();
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_FALSE(Window()->MarkSearch());
        EXPECT_EQ(Spans(), 0);
        EXPECT_EQ(BodyHtml(), before);
        // The HTML looks the same whether the text is whole or in pieces, so the nodes are counted
        // as well. Taking away two spans without joining the text would leave four: "Drucken", ",
        // ", "drucken" and " und Ausdrucken".
        EXPECT_EQ(Page(QStringLiteral("String(document.getElementById('hit').childNodes.length)")), QStringLiteral("1"));
        // This also leaves marking turned on for the next round, which expects marks right after
        // its search.
        item->trigger();
        EXPECT_EQ(Spans(), c.Spans);
        // Another topic takes the marks with its document.
        ASSERT_TRUE(FrmMain->ShowTopic(Topics->GetTopic(1), true));
        Topic()->WaitWhileBusy();
        EXPECT_FALSE(Window()->ShowingSearch());
        EXPECT_EQ(Window()->Highlights(), 0);
        EXPECT_EQ(Spans(), 0);
        // The same topic, now opened directly and not from a result row, must come without marks.
        ASSERT_TRUE(FrmMain->ShowTopic(Topics->GetTopic(2), true));
        Topic()->WaitWhileBusy();
        EXPECT_EQ(Spans(), 0);
        EXPECT_EQ(BodyHtml(), before);
    }
}

TEST_F(NavigationPaneViewTest, TheShippedHelpFileIsWalkedByEveryPage)
{
    // The environment names the help file; without it the test fails and is not skipped.
    const QByteArray shipped = qgetenv("QOR_HELP_FILE");
    ASSERT_FALSE(shipped.isEmpty());
    StartWith(QString::fromLocal8Bit(shipped));
    ASSERT_NE(Window(), nullptr);
    TFrmHelpView* window = Window();
    Topic()->WaitWhileBusy();
    window->resize(1000, 700);

    // Contents: opened, a heading's own topic and a page picked.
    window->ShowContent();
    QTreeWidget* tree = window->TVInhalt;
    // One top-level entry per heading of the help file's contents.
    ASSERT_EQ(tree->topLevelItemCount(), 15);
    ASSERT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("Gestalten und Drucken"));
    // The menu action is taken by its place, so the order of that menu matters.
    window->PMTreeView()->actions().at(0)->trigger();
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Erste Schritte"));
    QTreeWidgetItem* felder = tree->topLevelItem(1)->child(0);
    // Making the entry current is enough to show its topic; no click is needed.
    tree->setCurrentItem(felder);
    Topic()->WaitWhileBusy();
    EXPECT_EQ(window->AktTopic()->Name(), QStringLiteral("Felder"));
    EXPECT_TRUE(BodyText().contains(QStringLiteral("Felder")));
    Grab(QStringLiteral("navigation-contents"));

    // The browse bar steps along "Ausgeben".
    EXPECT_TRUE(window->BrowseBarVisible());
    EXPECT_EQ(window->TxtBrowseName->Caption(), QStringLiteral("Ausgeben"));
    window->BtnBrowseNext->Click();
    Topic()->WaitWhileBusy();
    EXPECT_EQ(window->AktTopic()->Name(), QStringLiteral("Drucken"));
    // Nothing here touched the tree, so its selection must have followed the browse bar.
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Drucken"));
    EXPECT_TRUE(BodyText().contains(QStringLiteral("Druckdialog")));

    // Index: a filter and a keyword with one topic.
    window->ShowIndex();
    window->EdtIdxKeyword->setText(QStringLiteral("tast"));
    ASSERT_EQ(window->TVKeywords->topLevelItemCount(), 1);
    window->TVKeywords->setCurrentItem(window->TVKeywords->topLevelItem(0));
    // The filter changes while a row of the old result is still current, so the list is rebuilt
    // under a selection.
    window->EdtIdxKeyword->setText(QStringLiteral("seri"));
    ASSERT_GE(window->TVKeywords->topLevelItemCount(), 1);
    Grab(QStringLiteral("navigation-index"));
    // The last row is taken because the filter may leave several.
    window->TVKeywords->setCurrentItem(window->TVKeywords->topLevelItem(window->TVKeywords->topLevelItemCount() - 1));
    window->BtnIdxAnzeigen->click();
    Topic()->WaitWhileBusy();
    EXPECT_EQ(window->AktTopic()->Name(), QStringLiteral("Seriendruck"));

    // Search in texts: hits marked in yellow.
    Search(QStringLiteral("Etikett"), false, false, true);
    // Only a lower bound, as the number of hits depends on the wording of the help file.
    EXPECT_GE(window->LBSuchTopics->count(), 3);
    ShowRow(QStringLiteral("Drucken"));
    EXPECT_GT(Spans(), 0);
    Grab(QStringLiteral("navigation-search"));

    // Favourites: one added, found again after a restart.
    window->ShowFavoriten();
    // The topic on show is "Drucken" from the search, and that is the name the restart has to
    // bring back.
    ASSERT_TRUE(window->BtnFavHinzufuegen->isEnabled());
    window->BtnFavHinzufuegen->click();
    Grab(QStringLiteral("navigation-favourites"));
    // A full restart within the process: the form goes first, then the services and units, and all
    // are set up again in the opposite order. The locals window and tree point into the deleted
    // form, so from here on the window is fetched through Window().
    delete FrmMain;
    FrmMain = nullptr;
    HelpViewServices = {};
    DoneViewerUnits();
    StartViewerUnits();
    InstallViewerServices();
    FrmMain = new TFrmMain();
    // Answers dialogs of the new form with 1, so that none waits for a user.
    FrmMain->ShowDialog = [](TExtDialog&, std::span<const TFormatArg>) { return 1; };
    StartWith(QString::fromLocal8Bit(shipped));
    ASSERT_NE(Window(), nullptr);
    // The old form is gone, so the entry can only come from what was stored. A count of exactly 1
    // also needs the list to have been empty when the test began.
    ASSERT_EQ(Window()->LBFavoriten->count(), 1);
    EXPECT_EQ(Window()->LBFavoriten->item(0)->text(), QStringLiteral("Drucken"));
}

} // namespace
