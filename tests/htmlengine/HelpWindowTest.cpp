// The viewer's help window on a real view: topics of a help file with their regions.
#include "viewer/ViewerSupport.h"

#include "platform/html/MarkupDocument.h"
#include "platform/win/CommandLine.h"
#include "viewer/HelpViewFrm.h"
#include "graphics/MyImgList.h"
#include "viewer/AnnotateStuff.h"
#include "viewer/ButtonImages.h"
#include "viewer/DataModule.h"
#include "viewer/MacroAccel.h"
#include "viewer/MacroButtons.h"
#include "viewer/MacroMarker.h"
#include "viewer/MacroMenus.h"
#include "viewer/MacroStuff.h"
#include "viewer/Main.h"
#include "viewer/TopicEditFrm.h"
#include "viewer/TopicStuff.h"
#include "viewer/WindowFormClass.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtGui/QAction>
#include <QtGui/QImage>

#include <map>

namespace {

// Runs the viewer's main window on a real engine view and checks what the page really shows by
// evaluating scripts in it. Start opens a help file and returns once its first topic has loaded;
// after that Page reads a state as text, and WaitUntil polls wherever a change reaches the page
// later than the call that caused it. Some tests use the shipped help file named by QOR_HELP_FILE,
// the others a small file built from standard members with single topics replaced. Tests that
// replace the viewer's services do so before Start, so that start-up already works with them.
class HelpWindowTest : public ViewerMainTest
{
protected:
    void Start(const QString& File)
    {
        StartWith(File);
        ASSERT_NE(FrmMain->MainForm(), nullptr);
        // Scripts sent by the tests read the loaded document, so nothing may run before the load
        // is over.
        Topic()->WaitWhileBusy();
    }
    TPelHTMLEdit* Topic() const { return FrmMain->MainForm()->ZamTopic(); }
    // Gives the script's result as text. Scripts therefore wrap numbers in String() or join
    // several values into one string that a single comparison can check.
    QString Page(const QString& Script) { return Topic()->RunPageScriptWait(Script).toString(); }
    // Lets Ms milliseconds pass while events are still handled, since the condition looks at
    // nothing but the clock. A plain sleep would stop the very layout and page work it is meant to
    // wait for.
    void Settle(int Ms)
    {
        QElapsedTimer clock;
        clock.start();
        Topic()->WaitUntil([&] { return clock.elapsed() >= Ms; });
    }
};

TEST_F(HelpWindowTest, TheShippedTopicKeepsBannerAndFooterInPlace)
{
    // Without the variable the test fails here rather than starting the viewer with an empty file
    // name.
    const QByteArray shipped = qgetenv("QOR_HELP_FILE");
    ASSERT_FALSE(shipped.isEmpty());
    Start(QString::fromLocal8Bit(shipped));
    // A picture that did not load has a natural width of 0, so this shows that images from the
    // help file reach the page.
    EXPECT_GT(Page(QStringLiteral("String(document.querySelector('#main img').naturalWidth)")).toInt(), 0);
    const QString bannerTop = QStringLiteral("String(document.getElementById('banner').getBoundingClientRect().top)");
    const QString mainTop = QStringLiteral("String(document.getElementById('main').getBoundingClientRect().top)");
    const QString bannerHeight = QStringLiteral("String(document.getElementById('banner').offsetHeight)");
    // The main region begins exactly where the banner ends, neither covered by it nor leaving a
    // gap.
    EXPECT_EQ(Page(mainTop), Page(bannerHeight));
    // Scrolls the main region, not the page; the banner must stay at the top edge.
    Page(QStringLiteral("document.getElementById('main').scrollTop = 100"));
    EXPECT_EQ(Page(bannerTop), QStringLiteral("0"));
    const QString footerBottomOf = QStringLiteral("String(document.getElementById('footer').getBoundingClientRect().bottom)");
    const QString bodyHeight = QStringLiteral("String(document.body.clientHeight)");
    // The start-up list can change the view's height once more after the load; the regions follow it.
    EXPECT_TRUE(Topic()->WaitUntil([&] { return Page(footerBottomOf).toInt() == Page(bodyHeight).toInt(); }));
    // Kept so that the layout after the resize can be told from this one.
    const int footerBottom = Page(footerBottomOf).toInt();

    // A resize of the window places the regions again.
    TFrmHelpView* window = FrmMain->MainForm();
    window->resize(window->width(), window->height() - 100);
    // Both conditions are needed: the footer already touches the bottom before the resize is
    // handled, so the first alone could succeed on the old layout. The smaller body height proves
    // that the new size has arrived.
    EXPECT_TRUE(Topic()->WaitUntil([&] {
        return Page(footerBottomOf).toInt() == Page(bodyHeight).toInt() && Page(bodyHeight).toInt() < footerBottom;
    }));
}

TEST_F(HelpWindowTest, SectionsCollapseAndExpand)
{
    const QByteArray shipped = qgetenv("QOR_HELP_FILE");
    ASSERT_FALSE(shipped.isEmpty());
    Start(QString::fromLocal8Bit(shipped));
    TFrmHelpView* window = FrmMain->MainForm();
    // The topic is written open; its start macros collapse it on entry.
    ASSERT_TRUE(FrmMain->ShowTopic(3));
    Topic()->WaitWhileBusy();
    const QString display = QStringLiteral(
        "getComputedStyle(document.getElementById('divC1')).display + ' ' + "
        "getComputedStyle(document.getElementById('divE1')).display");
    EXPECT_EQ(Page(display), QStringLiteral("block none"));
    window->ExpandSections();
    EXPECT_EQ(Page(display), QStringLiteral("none block"));
    window->CollapseSections();
    EXPECT_EQ(Page(display), QStringLiteral("block none"));
    // Entered again after another topic: collapsed again.
    window->ExpandSections();
    // The section is left open on purpose and another topic shown in between, so that only the
    // start macros of the new entry can have collapsed it.
    ASSERT_TRUE(FrmMain->ShowTopic(2));
    ASSERT_TRUE(FrmMain->ShowTopic(3));
    Topic()->WaitWhileBusy();
    EXPECT_EQ(Page(display), QStringLiteral("block none"));
}

TEST_F(HelpWindowTest, TheStartUpListRunsOnceAcrossTwoWindows)
{
    const QByteArray shipped = qgetenv("QOR_HELP_FILE");
    ASSERT_FALSE(shipped.isEmpty());
    // The shipped start-up list is list 90, which nothing else runs.
    int startups = 0;
    // Set before Start, because the start-up list already runs during it. The runner is called for
    // other lists too, so list 90 is recognised by its pointer, looked up at the time of the call
    // when the file's macros exist.
    MacroRunner = [&](const TMacroCalls* Calls, TFrmHelpView*) {
        if (Calls == Macros->GetMacro(90))
            ++startups;
    };
    Start(QString::fromLocal8Bit(shipped));
    EXPECT_EQ(startups, 1);
    // Topic 7 opens in the second window class.
    ASSERT_TRUE(FrmMain->ShowTopic(7));
    // The test only covers two windows if topic 7 really has a window other than the main form, so
    // that is checked before anything is concluded from the count.
    auto* winClass = dynamic_cast<TWinFormClass*>(Topics->GetTopic(7)->WinClass());
    ASSERT_NE(winClass, nullptr);
    TFrmHelpView* second = winClass->FrmHelpView();
    ASSERT_NE(second, FrmMain->MainForm());
    EXPECT_EQ(second->AktTopic()->TopicNr(), 7);
    // Goes back to the first window; neither this change nor the one to topic 7 may start the list
    // again.
    ASSERT_TRUE(FrmMain->ShowTopic(2));
    // The runner refers to a local counter and is removed before that goes out of scope.
    MacroRunner = nullptr;
    EXPECT_EQ(startups, 1);
    // The pending start-up list is gone once it has run, so a later window finds nothing to run.
    EXPECT_EQ(StartupMacroCalls, NoMacroCalls);
    // The list marked the first topic shown.
    ASSERT_NE(FindMacroMarker(QStringLiteral("Start")), nullptr);
    // The marker still names topic 1 although topics 7 and 2 were shown since.
    EXPECT_EQ(FindMacroMarker(QStringLiteral("Start"))->mmTopic->TopicNr(), 1);
    // Markers are kept outside the window and would otherwise still be there in the next test.
    ClearMacroMarkers();
}

TEST_F(HelpWindowTest, ARightClickOnAnObjectOpensNoMenu)
{
    TMembers members = StandardMembers();
    members = With(members, QStringLiteral("topics\\1.html"),
                   QByteArray("<html><body><div id=\"main\"><p id=\"p\">Text</p>"
                              "<object id=\"o\" width=\"40\" height=\"40\"></object></div></body></html>"));
    Start(MakeFile(members));
    QMenu* menu = FrmMain->MainForm()->PMStandard();
    int shows = 0;
    // The signal comes once for each opening, so the counter also catches a menu that opened and
    // closed again before the check.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&] { ++shows; });
    // The event bubbles, so a handler further up in the page sees it with the object or the
    // paragraph as its target, and it can be cancelled as a real right click can.
    const auto rightClick = [&](const char* Id) {
        Page(QStringLiteral("document.getElementById('%1').dispatchEvent(new MouseEvent('contextmenu', "
                            "{bubbles: true, cancelable: true, clientX: 20, clientY: 20}))")
                 .arg(QLatin1String(Id)));
    };
    // The page reports the clicks in order: once the paragraph's menu is there, the object's
    // click has been handled too, and it opened none.
    rightClick("o");
    rightClick("p");
    EXPECT_TRUE(Topic()->WaitUntil([&] { return menu->isVisible(); }));
    EXPECT_EQ(shows, 1);
    menu->hide();
}

TEST_F(HelpWindowTest, ATopicAskedForDuringTheWaitFollowsTheCurrentOne)
{
    TMembers members = StandardMembers();
    members = With(members, QStringLiteral("topics\\1.html"),
                   QByteArray("<html><body><div id=\"main\"><p>Eins</p><img src=\"image:hang.png\"></div></body></html>"));
    Start(MakeFile(members));
    // Keeps the picture requests alive without ever answering them. The handler that fills this
    // list is installed after Start, so the first load still completes, and showing topic 1 again
    // is what leaves the control busy.
    std::vector<std::shared_ptr<THtmlRequest>> held;
    // The picture of the next topic never comes: the control stays busy after its load.
    SetHtmlSchemeHandler(QStringLiteral("image"), [&](const std::shared_ptr<THtmlRequest>& R) { held.push_back(R); });
    TFrmHelpView* window = FrmMain->MainForm();
    // Two seconds bound the wait for the picture that never comes.
    Topic()->SetTimeout(2);
    ASSERT_TRUE(window->ShowTopic(Topics->GetItem(0), true));
    // The rest of the test depends on this: with an idle control there would be no wait during
    // which the second request could arrive.
    EXPECT_TRUE(Topic()->Busy());
    // Asked for while the window waits for the control: shown once the current one is there.
    QTimer::singleShot(100, [&] { window->ShowTopic(Topics->GetItem(2), true); });
    QElapsedTimer clock;
    clock.start();
    // Asks for item 1 at 0 ms and waits up to 2 s for the hanging picture. At 100 ms the timer
    // asks for item 2 from within that wait. The request is kept, item 1 is finished after the
    // timeout, and item 2 follows before this call returns.
    window->ShowTopic(Topics->GetItem(1), true);
    // 1500 instead of 2000 leaves room for time that passed before the clock was started.
    EXPECT_GE(clock.elapsed(), 1500); // the bounded wait
    EXPECT_EQ(window->AktTopic(), Topics->GetItem(2));
    // Compares the page itself with the topic's source, since the window's record of the current
    // topic alone would not show what is on the screen.
    EXPECT_EQ(Topic()->GetBodyElement().ReadWait().Text.trimmed(), PlainTopicText(Topics->GetItem(2)->HTMLText()));
}

} // namespace

namespace {

TEST_F(HelpWindowTest, TheAnnotationMarkSitsInTheBannersFirstParagraphOnce)
{
    TMembers members = StandardMembers();
    members = With(members, QStringLiteral("topics\\1.html"),
                   QByteArray("<html><body><div id=\"banner\"><h1>Kopf</h1><p id=\"bp\">Zeile</p></div>"
                              "<div id=\"main\"><p>Text</p></div></body></html>"));
    Start(MakeFile(members));
    TFrmHelpView* window = FrmMain->MainForm();
    // The second insertion must leave the existing mark alone: still one element, still with the
    // first title.
    window->InsertAnnotationMark(QStringLiteral("Erste Zeile\nzweite Zeile"));
    window->InsertAnnotationMark(QStringLiteral("noch einmal"));
    const QString where = QStringLiteral(
        "document.querySelectorAll('#paperclipA').length + ' ' + document.getElementById('paperclipA').parentNode.id"
        " + ' ' + document.getElementById('paperclipA').title + ' ' + document.getElementById('paperclipImg').width");
    // Read in order: one mark, its parent is the banner's paragraph and not the heading, the title
    // is the note's first line with an ellipsis for the rest, and the picture is 16 pixels wide.
    EXPECT_EQ(Page(where), QStringLiteral("1 bp Erste Zeile … 16"));
    window->UpdateAnnotationMark(QStringLiteral("Neu"));
    // A note of one line becomes the title as it is, without an ellipsis.
    EXPECT_EQ(Page(QStringLiteral("document.getElementById('paperclipA').title")), QStringLiteral("Neu"));
    window->RemoveAnnotationMark();
    EXPECT_EQ(Page(QStringLiteral("String(document.querySelectorAll('#paperclipA, #paperclipImg').length)")),
              QStringLiteral("0"));
}

// A stored annotation shows its mark with the topic; a click on it opens the dialog, whose
// save retitles the mark and whose delete removes it, each storing the annotation file.
TEST_F(HelpWindowTest, TheAnnotationDialogOpensFromTheMarkAndStoresItsResult)
{
    // Takes the place of the annotation file, with the topic number as key. Only topic 2 starts
    // with a note.
    std::map<int32_t, QString> stored{{2, QStringLiteral("Gemerkt")}};
    // Used up from the front, one entry for each dialog. There must be an entry for every dialog a
    // step opens, because front() on an empty vector is undefined.
    std::vector<std::pair<int, QString>> answers; // result and new text of each dialog
    QStringList dialogTexts;
    int stores = 0;
    HelpViewServices = PresentServices();
    HelpViewServices.Annotation = [&](int32_t Nr) -> std::optional<QString> {
        if (const auto it = stored.find(Nr); it != stored.end())
            return it->second;
        return std::nullopt;
    };
    // Text goes both ways: it arrives with the current note, which is recorded, and leaves with
    // the answer's text.
    HelpViewServices.ExecuteAnnotate = [&](QString& Text) {
        dialogTexts << Text;
        // Copies the pair, so erasing the entry on the next line does not touch the values still
        // in use.
        const auto [result, text] = answers.front();
        answers.erase(answers.begin());
        Text = text;
        return result;
    };
    // A missing text means that the note is deleted, not that it is empty.
    HelpViewServices.StoreAnnotation = [&](int32_t Nr, const std::optional<QString>& Text) {
        ++stores;
        if (Text)
            stored[Nr] = *Text;
        else
            stored.erase(Nr);
        return QString();
    };
    Start(MakeFile(StandardMembers()));
    TFrmHelpView* window = FrmMain->MainForm();
    const QString marks = QStringLiteral("String(document.querySelectorAll('#paperclipA').length)");
    const QString title = QStringLiteral("document.getElementById('paperclipA').title");
    // Changes reach the page over the bridge; the page is read until it shows them.
    const auto shows = [&](const QString& Script, const QString& Expected) {
        return Topic()->WaitUntil([&] { return Page(Script) == Expected; });
    };
    // Start-up shows topic 1, which has no note, so there is no mark yet.
    EXPECT_EQ(Page(marks), QStringLiteral("0"));
    ASSERT_TRUE(FrmMain->ShowTopic(2));
    Topic()->WaitWhileBusy();
    // Count and title are joined in one script: one mark titled "Gemerkt" reads "1Gemerkt".
    // Polling covers the time until the mark is there.
    EXPECT_TRUE(shows(marks + QStringLiteral(" + ") + title, QStringLiteral("1Gemerkt")));

    // The answer has two lines. The title shows "Neu …" for it, while the stored note keeps both
    // lines.
    answers = {{AnnotateSave, QStringLiteral("Neu\nmehr")}};
    Page(QStringLiteral("document.getElementById('paperclipA').click()"));
    // The click is made in the page and reaches the window later, so the store is waited for. The
    // direct calls of ShowAnnotate below need no such wait.
    EXPECT_TRUE(Topic()->WaitUntil([&] { return stores == 1; }));
    EXPECT_EQ(dialogTexts, QStringList({"Gemerkt"}));
    EXPECT_TRUE(shows(marks + QStringLiteral(" + ") + title, QStringLiteral("1Neu …")));
    EXPECT_EQ(stored[2], QStringLiteral("Neu\nmehr"));

    // Two dialogs in a row. The first answer, with result 2, changes the text but must store
    // nothing, so the count stays at 1; the second deletes the note and brings it to 2.
    answers = {{2, QStringLiteral("verworfen")}, {AnnotateDelete, QString()}};
    window->ShowAnnotate();
    EXPECT_EQ(stores, 1);
    window->ShowAnnotate();
    EXPECT_EQ(stores, 2);
    EXPECT_TRUE(shows(marks, QStringLiteral("0")));
    EXPECT_FALSE(window->Annotate().has_value());
    EXPECT_TRUE(stored.empty());

    // Without one, a save creates it and inserts the mark.
    answers = {{AnnotateSave, QStringLiteral("Frisch")}};
    // Topic 2 has neither note nor mark at this point, so this takes the path that creates both.
    window->ShowAnnotate();
    EXPECT_EQ(stored[2], QStringLiteral("Frisch"));
    EXPECT_TRUE(shows(marks + QStringLiteral(" + ") + title, QStringLiteral("1Frisch")));
}

TEST_F(HelpWindowTest, ANoteThatCannotBeWrittenIsReportedAndStaysOnThePage)
{
    HelpViewServices = PresentServices();
    InstallAnnotations(HelpViewServices);
    // Set after InstallAnnotations, so that the installer cannot replace the canned answer.
    // Storing goes through the installed code.
    HelpViewServices.ExecuteAnnotate = [](QString& Text) {
        Text = QStringLiteral("Wichtig");
        return int(AnnotateSave);
    };
    // The data folder cannot be made: a file lies where it belongs.
    QDir().mkpath(Path(QStringLiteral("data")));
    // A plain file with the folder's name stops the folder from being made even for root, whom
    // missing permissions would not stop.
    QFile blocker(Path(QStringLiteral("data/Tarnholm")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Start(MakeFile(StandardMembers()));
    std::vector<std::pair<TExtDialog*, QString>> shown;
    // Records each message with its first argument as text and answers it without a dialog on the
    // screen. The argument is turned into a string because the span refers to the caller's data.
    FrmMain->ShowDialog = [&](TExtDialog& Dialog, std::span<const TFormatArg> Args) {
        shown.emplace_back(&Dialog, Args.empty() ? QString() : Args.front().String());
        return 1;
    };
    TFrmHelpView* window = FrmMain->MainForm();
    window->ShowAnnotate();
    ASSERT_EQ(shown.size(), 1u);
    // The right message and only one of them; its first argument carries the reason.
    EXPECT_EQ(shown[0].first, FrmMain->MsgAnnotationNotSaved);
    EXPECT_TRUE(shown[0].second.contains(QStringLiteral("konnte nicht angelegt werden"))) << shown[0].second.toStdString();
    // The failed store loses nothing in the running window: the note can still be read and its
    // mark is in the page.
    EXPECT_EQ(window->Annotate(), QStringLiteral("Wichtig"));
    EXPECT_TRUE(Topic()->WaitUntil([&] { return Page(QStringLiteral("String(document.querySelectorAll('#paperclipA').length)")) == QStringLiteral("1"); }));
}

TEST_F(HelpWindowTest, ATopicNestedTooDeepIsShownAsTextAtOnce)
{
    QByteArray deep = "<html><body><div id=\"main\"><p>Vorher</p>";
    const int depth = 100000;
    // Opens 100000 nested elements and closes each of them again, so the markup is well formed and
    // only its depth is unusual. Text stands before, inside and after the nest.
    for (int i = 0; i < depth; ++i)
        deep += "<div>";
    deep += "Tief unten";
    for (int i = 0; i < depth; ++i)
        deep += "</div>";
    deep += "<p>Nachher</p></div></body></html>";
    TMembers members = With(StandardMembers(), QStringLiteral("topics\\2.html"), deep);
    Start(MakeFile(members));
    TFrmHelpView* window = FrmMain->MainForm();
    QElapsedTimer clock;
    clock.start();
    // Items are counted from 0, so item 1 is the topic whose page was replaced.
    ASSERT_TRUE(window->ShowTopic(Topics->GetItem(1), true));
    EXPECT_LT(clock.elapsed(), 3000); // the engine alone took more than 30 s
    const QString text = Topic()->GetBodyElement().ReadWait().Text;
    // The notice has to appear together with all three texts, so nothing is lost when the topic is
    // shown as plain text.
    for (const char* part : {"Dieses Thema kann nicht vollständig dargestellt werden", "Vorher", "Tief unten", "Nachher"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << " in " << text.left(300).toStdString();
    // The next topic comes as usual.
    ASSERT_TRUE(window->ShowTopic(Topics->GetItem(0), true));
    // Showing text only was limited to the one topic; this one is rendered normally again.
    EXPECT_EQ(Topic()->GetBodyElement().ReadWait().Text.trimmed(), PlainTopicText(Topics->GetItem(0)->HTMLText()));
}

TEST_F(HelpWindowTest, LinksArePreparedWithEachDocumentAndABodyClickHidesPopUps)
{
    int links = 0, hides = 0;
    HelpViewServices = PresentServices();
    // Counts one call for each document: 1 after start-up, 2 after the change to topic 3. Both
    // checks come after the load has finished.
    HelpViewServices.WireLinks = [&](TFrmHelpView*) { ++links; };
    HelpViewServices.HidePopups = [&](TFrmHelpView*) { ++hides; };
    Start(MakeFile(StandardMembers()));
    EXPECT_EQ(links, 1);
    ASSERT_TRUE(FrmMain->ShowTopic(3));
    Topic()->WaitWhileBusy();
    EXPECT_EQ(links, 2);
    // The click is made on a paragraph and has to bubble up to the body, and the report then
    // reaches the window later, hence the wait.
    Page(QStringLiteral("document.querySelector('#main p').click()"));
    EXPECT_TRUE(Topic()->WaitUntil([&] { return hides == 1; }));
}

TEST_F(HelpWindowTest, HidingThePaneKeepsTheTopicOnTheScreen)
{
    Start(MakeFile(StandardMembers()));
    TFrmHelpView* window = FrmMain->MainForm();
    // Position and size in screen coordinates. The window itself may move or change its width when
    // the pane goes, as long as the topic stays where it is.
    const auto onScreen = [&] { return QRect(Topic()->mapToGlobal(QPoint(0, 0)), Topic()->size()); };
    ASSERT_TRUE(Topic()->WaitUntil([&] { return window->isVisible() && Topic()->width() > 0; }));
    // Gives the freshly shown window time to finish its layout, so that the rectangle kept for
    // comparison is the final one.
    Settle(200);
    const QRect before = onScreen();
    window->HideNavigation();
    Topic()->SetTimeout(3);
    // The label in the message tells which of the two steps failed, since both conditions are the
    // same.
    EXPECT_TRUE(Topic()->WaitUntil([&] { return onScreen() == before; })) << "hidden";
    EXPECT_FALSE(window->NavigationVisible());
    window->ShowNavigation();
    EXPECT_TRUE(Topic()->WaitUntil([&] { return onScreen() == before; })) << "shown";
}

TEST_F(HelpWindowTest, AZoomStepPlacesTheRegionsAgain)
{
    HelpViewServices = PresentServices();
    // One step leads from 100 to 200 and the next back to 100, so a single trigger gives a large
    // and predictable change.
    HelpViewServices.NextZoom = [](int Percent) { return Percent >= 200 ? 100 : 200; };
    const QByteArray shipped = qgetenv("QOR_HELP_FILE");
    ASSERT_FALSE(shipped.isEmpty());
    Start(QString::fromLocal8Bit(shipped));
    TFrmHelpView* window = FrmMain->MainForm();
    // Allows a difference of one pixel, because positions can be fractional while clientHeight is
    // rounded to a whole number.
    const QString fits = QStringLiteral(
        "String(Math.abs(document.getElementById('footer').getBoundingClientRect().bottom - document.body.clientHeight)"
        " <= 1)");
    // The start-up list can change the view's height once more after the load.
    ASSERT_TRUE(Topic()->WaitUntil([&] { return Page(fits) == QStringLiteral("true"); }));
    // Measured in the page's own pixels, of which fewer fit into the view at a higher zoom.
    const int before = Page(QStringLiteral("String(document.body.clientHeight)")).toInt();
    window->AcFontSize->trigger();
    EXPECT_EQ(Topic()->ZoomPercent(), 200);
    // The footer fits before the zoom as well, so the smaller height is needed to know that the
    // new layout is the one being checked.
    EXPECT_TRUE(Topic()->WaitUntil([&] {
        return Page(QStringLiteral("String(document.body.clientHeight)")).toInt() < before
               && Page(fits) == QStringLiteral("true");
    }));
}

TEST_F(HelpWindowTest, TheShippedStartListBuildsButtonsToolButtonAndMenuThatRunTheirMacros)
{
    const QByteArray shipped = qgetenv("QOR_HELP_FILE");
    ASSERT_FALSE(shipped.isEmpty());
    TDataModule1 data;
    DataModule1 = &data;
    struct TReset
    {
        // Clears the global pointer however the test ends, also when a failed ASSERT returns
        // early. Declared after data, it is destroyed first, so the pointer never refers to a
        // destroyed object.
        ~TReset() { DataModule1 = nullptr; }
    } reset;
    Start(QString::fromLocal8Bit(shipped));
    TFrmHelpView* window = FrmMain->MainForm();
    // The row above the topic: three buttons in ID order, two with pictures.
    ASSERT_TRUE(window->PnUserButtons()->isVisibleTo(window));
    // Buttons are kept by the name of the window class, so the list is the one that belongs to
    // this window.
    const TMacroBtnList& buttons = MacroBtns().Buttons(window->WinClass()->Name());
    QStringList captions;
    for (const auto& b : buttons)
        captions << b->Caption();
    EXPECT_EQ(captions, QStringList({"Startseite", "Info zur Hilfe", "Drucken"}));
    // Checked as an ASSERT because the lines below index the list directly.
    ASSERT_EQ(buttons.size(), 3u);
    // An index below 0 means a button without a picture.
    EXPECT_GE(buttons[0]->Image()->ImageIdx(), 0);
    EXPECT_GE(buttons[1]->Image()->ImageIdx(), 0);
    EXPECT_LT(buttons[2]->Image()->ImageIdx(), 0);
    // The BMP lost its mask colour: its corner is clear.
    const QImage picture = DataModule1->ILMButtonsE->Image(buttons[0]->Image()->ImageIdx());
    // Column 0 in the last row is the bottom left corner; alpha 0 there means that the background
    // was made transparent.
    EXPECT_EQ(qAlpha(picture.pixel(0, picture.height() - 1)), 0);
    // The row lies above the topic and its buttons within the row.
    for (const auto& b : buttons)
        EXPECT_TRUE(window->PnUserButtons()->rect().contains(b->Button()->geometry()));

    // "Startseite" in the row goes back to the marked start topic.
    ASSERT_TRUE(FrmMain->ShowTopic(4));
    Topic()->WaitWhileBusy();
    EXPECT_EQ(window->AktTopic()->TopicNr(), 4);
    // Calls the handler directly with the button as its sender, so no mouse input is needed.
    buttons[0]->Button()->OnClick(buttons[0]->Button());
    Topic()->WaitWhileBusy();
    EXPECT_EQ(window->AktTopic()->TopicNr(), 1);

    // The tool button "Aufklappen" with its picture, and the menu "Extras" before "?".
    QAction* open = nullptr;
    for (QAction* a : window->TopButtons()->actions())
        if (a->text() == u"Aufklappen")
            open = a;
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->icon().isNull());
    // Found by the name the macro gave it, not by the caption the user sees.
    TMacroMItem* extras = window->MacroMItems()->FindMacroMenu(QStringLiteral("mn_extras"));
    ASSERT_NE(extras, nullptr);
    QStringList bar;
    // Only visible menus are collected, so the positions compared below are those the user sees,
    // counted from 0.
    for (QAction* a : window->MainMenu()->actions())
        if (a->isVisible())
            bar << a->text();
    // At position 4, before the browse sequences' menu.
    EXPECT_EQ(bar.mid(4), QStringList({"E&xtras", "Themenreihen", "?"}));
    QStringList items;
    // A separator is written as "-", so its place between the items is compared as well.
    for (QAction* a : extras->Menu()->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, QStringList({"Zur Startseite", "Makrowarnungen anzeigen", "-", "Abschnitte"}));
    EXPECT_TRUE(window->MacroMItems()->FindMacroMItem(QStringLiteral("mi_warnungen"))->MenuItem()->isChecked());

    // Topic 3 collapses its section on entry; the sub-menu's item opens it.
    ASSERT_TRUE(FrmMain->ShowTopic(3));
    Topic()->WaitWhileBusy();
    const QString shown = QStringLiteral("getComputedStyle(document.getElementById('divE1')).display");
    EXPECT_EQ(Page(shown), QStringLiteral("none"));
    window->MacroMItems()->FindMacroMItem(QStringLiteral("mi_auf"))->MenuItem()->trigger();
    EXPECT_NE(Page(shown), QStringLiteral("none"));
    // Closed again between the two ways of opening, so that the tool button's effect can be seen
    // on its own.
    window->MacroMItems()->FindMacroMItem(QStringLiteral("mi_zu"))->MenuItem()->trigger();
    EXPECT_EQ(Page(shown), QStringLiteral("none"));
    open->trigger();
    EXPECT_NE(Page(shown), QStringLiteral("none"));
    // F1 is recorded with its macros.
    ASSERT_NE(FindMacroAccel(112, 0), nullptr);
    EXPECT_EQ(FindMacroAccel(112, 0)->maMacro, QStringLiteral("About()"));
    // Markers and accelerators are kept outside the window and are emptied so that the next test
    // starts without them.
    ClearMacroMarkers();
    ClearMacroAccels();
}

} // namespace

namespace {

TEST_F(HelpWindowTest, ATableInATopicsParagraphStandsOutsideIt)
{
    TMembers members = StandardMembers();
    // A page without a doctype is parsed in quirks mode, where a table may stay inside an open
    // paragraph. The test expects it outside, directly below the main region.
    members = With(members, QStringLiteral("topics\\1.html"),
                   QByteArray("<html><body><div id=\"main\"><p class=\"hinweis\">Vor der Tabelle<table border=1>"
                              "<tr><td>Zelle</td></tr></table>Nach der Tabelle</p></div></body></html>"));
    Start(MakeFile(members));
    EXPECT_EQ(Page(QStringLiteral("document.querySelector('table').parentElement.id")), QStringLiteral("main"));
    // Exactly one paragraph is left. It keeps its class and holds the text after the table, while
    // "Vor der Tabelle" is no longer inside a paragraph.
    EXPECT_EQ(Page(QStringLiteral("document.querySelectorAll('p').length + ' ' + document.querySelector('p').className + "
                                  "' ' + document.querySelector('p').textContent")),
              QStringLiteral("1 hinweis Nach der Tabelle"));
}

} // namespace

TEST_F(HelpWindowTest, TheEditItemOnlyWithTheSwitchAndTheEditWindowTakesACopy)
{
    const QByteArray shipped = qgetenv("QOR_HELP_FILE");
    ASSERT_FALSE(shipped.isEmpty());
    Start(QString::fromLocal8Bit(shipped));
    // Started without "-edit": no edit item.
    for (QAction* menu : FrmMain->MainForm()->MainMenu()->actions())
        if (menu->menu()) {
            // Looks through all menus, so the item is found wherever it might have been added; the
            // menu's name is printed if it is.
            for (QAction* item : menu->menu()->actions())
                EXPECT_NE(item->text(), QStringLiteral("Thema bearbeiten ...")) << menu->text().toStdString();
        }
    // Kept to show later that typing in the edit window does not reach the help window's topic.
    const QString shown = Topic()->Source();
    TFrmTopicEdit* window = FrmMain->MainForm()->EditTopic();
    ASSERT_NE(window, nullptr);
    // Answers the window's questions at once, so that no modal dialog stops the test.
    window->Ask = [](const QString&) { return true; };
    TPelHTMLEdit* edit = window->Editor();
    EXPECT_FALSE(edit->BrowseMode());
    EXPECT_TRUE(edit->Source().contains(QStringLiteral("Willkommen")));
    // An empty selection at position 0 puts the caret at the start, where the typed character
    // goes.
    edit->MarkupServices()->SetSelection(0, 0);
    edit->KeyEntry('X', Qt::NoModifier, QStringLiteral("X"));
    // The closing steps below depend on this, because the window asks only when there are changes.
    EXPECT_TRUE(edit->Modified());
    // The help window's topic stays as it was.
    EXPECT_EQ(Topic()->Source(), shown);

    // "Schließen" with changes asks; only a written file or "Nein" lets the window go.
    const auto closeItem = [](TFrmTopicEdit* Window) -> QAction* {
        for (QAction* menu : Window->menuBar()->actions())
            if (menu->menu() && menu->text() == QStringLiteral("Datei"))
                for (QAction* item : menu->menu()->actions())
                    if (item->text() == QStringLiteral("Schließen"))
                        return item;
        return nullptr;
    };
    QAction* close = closeItem(window);
    ASSERT_NE(close, nullptr);
    const QString saved = Path(QStringLiteral("Thema.html"));
    // The callbacks read answer and fileName by reference, so changing them here changes the reply
    // to the next closing. Three rounds follow: Cancel keeps the window open, Yes with no file
    // name keeps it open too, and Yes with a name writes the file and closes it.
    int answer = QMessageBox::Cancel;
    QString fileName;
    QStringList questions, offered;
    window->AskSave = [&](const QString& Question) {
        questions << Question;
        return answer;
    };
    window->AskFileName = [&](const QString& Suggested) {
        offered << Suggested;
        return fileName;
    };
    // Becomes null when the window is deleted, which tells deletion from mere hiding.
    const QPointer<TFrmTopicEdit> alive(window);
    close->trigger();
    EXPECT_TRUE(window->isVisible());
    answer = QMessageBox::Yes; // the file dialog cancelled: still open
    close->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(QFile::exists(saved));
    // Two closings asked twice, but the file name was requested only once: Cancel must not get as
    // far as the file dialog.
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions[0], QStringLiteral("Sollen die Änderungen gespeichert werden?"));
    ASSERT_EQ(offered.size(), 1);
    // The topic's caption as the file's name.
    EXPECT_TRUE(offered[0].endsWith(u'/' + FrmMain->MainForm()->AktTopic()->Caption() + QStringLiteral(".html")))
        << offered[0].toStdString();
    fileName = saved;
    close->trigger();
    // The window is hidden but not yet deleted; that waits for the deferred event further down, so
    // window and edit can still be used until then.
    EXPECT_FALSE(window->isVisible());
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(written.contains(QStringLiteral("Willkommen")));
    EXPECT_TRUE(written.contains(u'X'));
    // None of the editor's marks: the shipped topic has buttons and targets it marks.
    EXPECT_TRUE(edit->Source().contains(QStringLiteral("contenteditable"), Qt::CaseInsensitive));
    // The editor's own source does contain the attribute, so its absence here shows that saving
    // removed it.
    EXPECT_FALSE(written.contains(QStringLiteral("contenteditable"), Qt::CaseInsensitive)) << written.toStdString();
    EXPECT_FALSE(written.contains(QStringLiteral("visibility"), Qt::CaseInsensitive)) << written.toStdString();
    // Only the marks go; the buttons that carried them stay in the file.
    EXPECT_TRUE(written.contains(QStringLiteral("<BUTTON"), Qt::CaseInsensitive));
    // Deferred deletion is normally carried out by a running event loop. The test does not return
    // to one here, so the event is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());

    // "Nein" closes without writing.
    TFrmTopicEdit* second = FrmMain->MainForm()->EditTopic();
    second->AskSave = [](const QString&) { return int(QMessageBox::No); };
    // Must not be called at all: after "Nein" a request for a file name is itself the failure.
    second->AskFileName = [](const QString&) -> QString {
        ADD_FAILURE() << "no file asked for";
        return {};
    };
    // Makes a change, without which closing would not ask and the answer "Nein" would go untested.
    second->Editor()->MarkupServices()->SetSelection(0, 0);
    second->Editor()->KeyEntry('Y', Qt::NoModifier, QStringLiteral("Y"));
    closeItem(second)->trigger();
    EXPECT_FALSE(second->isVisible());
    // The file is still open from the first check and stands at its end, so it is rewound. The
    // same content as before means that the second window wrote nothing.
    EXPECT_TRUE(file.seek(0));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), written);
}
