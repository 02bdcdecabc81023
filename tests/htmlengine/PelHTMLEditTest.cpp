// The HTML display control on a real browser view.
#include "EngineSupport.h"
#include "foundation/Filer.h"
#include "viewer/htmledit/PelHTMLEdit.h"
#include "viewer/htmledit/ui/FrmHtmlTopic.h"

#include <QtCore/QBuffer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonDocument>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Requests of the "probe" scheme; they answer a small page.
QStringList ProbeRequests;
// Whether the view was still busy when the slow picture was answered; -1 before.
int BusyAtSlowAnswer = -1;
// Set by SetUp once the control exists and cleared by TearDown before it is destroyed, so a
// delayed answer that outlasts its test finds null and not a dead control.
THtmlView* CurrentView = nullptr;

void InstallHandlers()
{
    // Each request is recorded before it is answered, so the tests can tell a navigation that was
    // stopped (no entry) from one that reached the handler.
    SetHtmlSchemeHandler(QStringLiteral("probe"), [](const std::shared_ptr<THtmlRequest>& Request) {
        ProbeRequests << Request->Url().toString();
        Request->Answer("<html><body>probe</body></html>", "text/html");
    });
    SetHtmlSchemeHandler(QStringLiteral("image"), [](const std::shared_ptr<THtmlRequest>& Request) {
        // The drawing test relies on this size and colour: it expects a width of 40 and probes the
        // middle of the picture, 20 right and 15 down.
        if (Request->Name() == u"green.png")
            Request->Answer(PngOf(QColor(0, 200, 0), QSize(40, 30)));
        else
            Request->Fail();
    });
    SetHtmlSchemeHandler(QStringLiteral("style"), [](const std::shared_ptr<THtmlRequest>& Request) {
        // The same sheet goes out whatever name is asked for. #c81e1e is rgb(200, 30, 30), the
        // colour the drawing test reads back and counts in the pixels.
        Request->Answer("h1 { color: #c81e1e; font-size: 40px; margin: 0; } body { margin: 10px; background: white; }");
    });
    SetHtmlSchemeHandler(QStringLiteral("slow"), [](const std::shared_ptr<THtmlRequest>& Request) {
        // The lambda holds the shared pointer, so the request lives until the timer fires. Busy is
        // read before the answer, because the answer itself may end the busy state.
        QTimer::singleShot(300, [Request] {
            BusyAtSlowAnswer = CurrentView && CurrentView->Busy();
            Request->Answer(PngOf(Qt::blue, QSize(4, 4)));
        });
    });
    // "never" has no handler that answers: its requests stay open.
    SetHtmlSchemeHandler(QStringLiteral("never"), [](const std::shared_ptr<THtmlRequest>& Request) {
        // The static list keeps a reference to every request until the process ends. If the last
        // reference went away here, the request could end and the load would no longer stay
        // pending.
        static std::vector<std::shared_ptr<THtmlRequest>> open;
        open.push_back(Request);
    });
}

// Counts the platform's veto.
class TCountingEdit : public TPelHTMLEdit
{
public:
    int Vetoes = 0;

protected:
    // Counts how often the control gets as far as asking the platform, then passes on the
    // inherited decision unchanged. A navigation that OnBeforeNavigate has cancelled is expected
    // not to come here.
    bool DoBeforeNavigate2(const QUrl& Url) override
    {
        ++Vetoes;
        return TPelHTMLEdit::DoBeforeNavigate2(Url);
    }
};

class PelHTMLEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallHandlers();
        ProbeRequests.clear();
        Edit = std::make_unique<TCountingEdit>();
        Edit->SetBrowseMode(true);
        Edit->SetScrollBars(false);
        Edit->SetTimeout(10);
        CurrentView = Edit.get();
        Edit->resize(800, 600);
        Edit->show();
        // CancelNavigation is read at the time of the call, so a test can change the answer
        // between two topics without installing a new handler.
        Edit->OnBeforeNavigate = [this](TPelHTMLEdit*, const QString& Url, const QVariant&, const QString&, bool& Cancel) {
            Navigations << Url;
            Cancel = CancelNavigation;
        };
    }
    void TearDown() override
    {
        CurrentView = nullptr;
        Edit.reset();
    }

    // Lets the engine run for a while.
    void Settle(int Ms)
    {
        QElapsedTimer clock;
        clock.start();
        // Waiting goes through the control and not through a sleep, so that events are still
        // handled meanwhile. That matters where a test must show that something did not happen.
        Edit->WaitUntil([&] { return clock.elapsed() >= Ms; });
    }
    QString Page(const QString& Script)
    {
        // The result is taken as text. Scripts that yield numbers or booleans therefore wrap them
        // in String(...), and the tests compare with texts such as "800" or "true".
        return Edit->RunPageScriptWait(Script).toString();
    }
    // The marker paragraph is part of the topic that the test writes, and the probe page has none.
    // A null element thus means the topic has been replaced.
    bool MarkerThere()
    {
        return !Edit->Document2().ByIdWait(QStringLiteral("marker")).IsNull();
    }

    std::unique_ptr<TCountingEdit> Edit;
    QStringList Navigations;
    bool CancelNavigation = false;
};

TEST_F(PelHTMLEditTest, NavigationsAreVetoed)
{
    struct Case
    {
        const char* Name;
        const char* Body;   // the topic after the marker
        const char* Action; // page script run after the load
        QStringList Events; // URLs reported to OnBeforeNavigate
        bool Cancel;
        int Vetoes;
        bool Leaves = false; // the navigation went through: the control was still busy
    };
    // Events and Vetoes together show how far a navigation got. "link" is reported, not cancelled,
    // and vetoed once; "handler cancels" is reported too, but with Cancel set the veto count stays
    // 0. "script during load" also counts 1, yet the page changes. The blank target, window.open
    // and the frame are neither reported nor counted.
    const Case cases[] = {
        {"link", R"(<a id="l" href="probe:target">x</a>)", "document.getElementById('l').click()", {"probe:target"}, false, 1},
        {"javascript link", R"(<a id="l" href="JavaScript:;">x</a>)", "document.getElementById('l').click()", {}, false, 0},
        {"handler cancels", R"(<a id="l" href="probe:target">x</a>)", "document.getElementById('l').click()", {"probe:target"}, true, 0},
        {"script during load", R"(<script>location.href = 'probe:busy';</script>)", "", {"probe:busy"}, false, 1, true},
        {"blank target", R"(<a id="l" href="probe:blank" target="_blank">x</a>)", "document.getElementById('l').click()", {}, false, 0},
        {"window.open", "", "window.open('probe:open')", {}, false, 0},
        {"frame", R"(<iframe id="f" src="about:blank"></iframe>)", "document.getElementById('f').src = 'probe:frame'", {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Navigations.clear();
        ProbeRequests.clear();
        Edit->Vetoes = 0;
        CancelNavigation = c.Cancel;
        // The widgets that exist before the load are the yardstick: after the action, any
        // top-level widget not in this list counts as a window the page has opened.
        const QWidgetList windows = QApplication::topLevelWidgets();
        Edit->SetSource(QStringLiteral("<html><body><p id=\"marker\">m</p>%1</body></html>").arg(QLatin1String(c.Body)));
        ASSERT_FALSE(Edit->Document2().IsNull());
        // An empty action means the body does the work itself, as the script that sets
        // location.href while loading.
        if (*c.Action)
            Page(QLatin1String(c.Action));
        // A navigation starts some time after the click, so checking at once would pass even if
        // one were on its way.
        Settle(400);
        EXPECT_EQ(Navigations, c.Events);
        EXPECT_EQ(Edit->Vetoes, c.Vetoes);
        if (c.Leaves)
            EXPECT_TRUE(Edit->WaitUntil([&] { return Page(QStringLiteral("document.body.textContent")) == u"probe"; }));
        else
            EXPECT_TRUE(MarkerThere());
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_TRUE(windows.contains(w)) << "a new window";
        // Only the frame and the navigation that leaves may reach the handler. The frame loads its
        // new address inside the topic, so the request is there although the marker stays.
        if (QLatin1String(c.Name) == QLatin1String("frame"))
            EXPECT_EQ(ProbeRequests, QStringList{QStringLiteral("probe:frame")});
        else if (c.Leaves)
            EXPECT_EQ(ProbeRequests, QStringList{QStringLiteral("probe:busy")});
        else
            EXPECT_TRUE(ProbeRequests.isEmpty()) << ProbeRequests.join(u' ').toStdString();
    }
}

TEST_F(PelHTMLEditTest, OpticalZoomScalesTheLayoutWidth)
{
    Edit->SetSource(QStringLiteral("<html><body>z</body></html>"));
    EXPECT_EQ(Page(QStringLiteral("String(window.innerWidth)")), QStringLiteral("800"));
    // At 200 percent a CSS pixel covers two pixels of the control, so the 800 wide view has room
    // for 800 / 2 = 400. The new width is polled for, since the layout may follow later.
    EXPECT_TRUE(Edit->ExecWB(OLECMDID_OPTICAL_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, 200));
    EXPECT_TRUE(Edit->WaitUntil([&] { return Page(QStringLiteral("String(window.innerWidth)")) == u"400"; }));
    Edit->ExecWB(OLECMDID_OPTICAL_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, 100);
    EXPECT_TRUE(Edit->WaitUntil([&] { return Page(QStringLiteral("String(window.innerWidth)")) == u"800"; }));
}

TEST_F(PelHTMLEditTest, BusyLastsUntilThePicturesAreThereAndWaitsAreBounded)
{
    // Reset so that a value left by an earlier load cannot pass. Afterwards 1 means the control
    // was busy when the picture was answered, 0 that it was not, and -1 that no answer was
    // reached.
    BusyAtSlowAnswer = -1;
    Edit->SetSource(QStringLiteral("<html><body><img src=\"slow:p.png\"></body></html>"));
    Edit->WaitWhileBusy();
    EXPECT_EQ(BusyAtSlowAnswer, 1);
    EXPECT_FALSE(Edit->Busy());

    Edit->SetSource(QStringLiteral("<html><body><img src=\"never:p.png\"></body></html>"));
    // The timeout is in seconds. It is lowered only for this wait, whose picture never comes, so
    // the wait can end only by giving up.
    Edit->SetTimeout(1);
    QElapsedTimer clock;
    clock.start();
    Edit->WaitWhileBusy();
    // Still busy shows that the wait ended by its timeout and not because the load finished. The
    // time limits allow 50 ms below the full second and stay well under the 10 seconds of SetUp.
    EXPECT_TRUE(Edit->Busy());
    EXPECT_GE(clock.elapsed(), 950);
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(PelHTMLEditTest, PageScriptsCannotReachTheBridge)
{
    bool clicked = false;
    // The page's own script adds an element. Finding it later proves that page scripts do run, so
    // the "undefined" results are not merely the effect of scripting being off.
    Edit->SetSource(QStringLiteral(
        "<html><body><a id=\"l\" href=\"probe:x\">x</a>"
        "<script>var d = document.createElement('div'); d.id = 'made'; d.textContent = 'by page'; "
        "document.body.appendChild(d);</script></body></html>"));
    EXPECT_EQ(Page(QStringLiteral("typeof window.__qorBridge + ' ' + typeof qt + ' ' + typeof QWebChannel")),
              QStringLiteral("undefined undefined undefined"));
    EXPECT_EQ(Edit->Document2().ByIdWait(QStringLiteral("made")).ReadWait().Text, QStringLiteral("by page"));

    const THtmlElement link = Edit->Document2().ByIdWait(QStringLiteral("l"));
    auto handler = std::make_shared<TEventObject>([&] { clicked = true; });
    // The callback owns the event object through its copy of the shared pointer, while the object
    // refers to the local flag. With the click subscribed in this way, the link's address must be
    // neither reported nor requested.
    link.Subscribe(QStringLiteral("click"), true, [handler] { handler->Invoke(0); });
    // The pause lets a subscription that is still on its way reach the page before the click is
    // made.
    Settle(100);
    Page(QStringLiteral("document.getElementById('l').click()"));
    EXPECT_TRUE(Edit->WaitUntil([&] { return clicked; }));
    Settle(200);
    EXPECT_TRUE(Navigations.isEmpty());
    EXPECT_TRUE(ProbeRequests.isEmpty());
}

TEST_F(PelHTMLEditTest, SourceBodySelectionAndUndo)
{
    int sourceEvents = 0;
    Edit->OnSetSource = [&](TPelHTMLEdit*) { ++sourceEvents; };
    Edit->SetSource(QStringLiteral("<html><body>first body</body></html>"));
    EXPECT_EQ(Edit->GetBodyElement().ReadWait().InnerHtml, QStringLiteral("first body"));
    Edit->SetSource(QStringLiteral("<html><body>0123456789 second</body></html>"));
    EXPECT_EQ(sourceEvents, 2);
    EXPECT_EQ(Edit->GetBodyElement().ReadWait().InnerHtml, QStringLiteral("0123456789 second"));
    EXPECT_EQ(Edit->GetBodyTag().ReadWait().TagName, QStringLiteral("BODY"));

    // Start 5 and length 3 select "567" in "0123456789 second". TextRefresh must raise OnSetSource
    // once more, making three events, and still leave this selection in place.
    Edit->Document2().SetSelection(5, 3);
    Edit->TextRefresh();
    EXPECT_EQ(sourceEvents, 3);
    EXPECT_EQ(Edit->SelStart(), 5);
    EXPECT_EQ(Edit->SelLength(), 3);

    // The inner block ends the writer and its buffer before the bytes are compared and read again.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TWriter writer(&buffer);
        Edit->UndoSave(writer);
    }
    // The saved state is four bytes: start 5 and length 3, each after a byte 02. The length is
    // given explicitly to match exactly these bytes.
    EXPECT_EQ(bytes, QByteArray("\x02\x05\x02\x03", 4));
    // The selection is moved away first; otherwise the check after UndoRestore would pass even if
    // nothing were restored.
    Edit->Document2().SetSelection(1, 1);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    Edit->UndoRestore(reader);
    EXPECT_EQ(Edit->SelStart(), 5);
    EXPECT_EQ(Edit->SelLength(), 3);
}

TEST_F(PelHTMLEditTest, ControlsAreListedWhileTheyLive)
{
    // Compares pointers only, so it can still be asked about the second control after that has
    // been deleted.
    const auto count = [](TPelHTMLEdit* e) { return std::count(HtmlEditors->Items().begin(), HtmlEditors->Items().end(), e); };
    auto* second = new TPelHTMLEdit();
    EXPECT_EQ(count(Edit.get()), 1);
    EXPECT_EQ(count(second), 1);
    delete second;
    EXPECT_EQ(count(second), 0);
    EXPECT_EQ(count(Edit.get()), 1);
    // There is no expectation here; the call just has to get through after a control has left the
    // list.
    HtmlEditors->WordIsCorrect(QStringLiteral("Wort"));
}

TEST_F(PelHTMLEditTest, StyledTopicWithPictureIsDrawn)
{
    Edit->SetSource(QStringLiteral(
        "<html><head><link rel=\"stylesheet\" href=\"style:topic.css\"></head>"
        "<body><h1 id=\"h\">Überschrift</h1><img id=\"i\" src=\"image:green.png\"></body></html>"));
    // Sheet and picture must both be in before the rectangles are measured, since either one
    // changes the layout.
    Edit->WaitWhileBusy();
    // The rectangles come back as JSON text in CSS pixels of the view. They are used directly as
    // image coordinates below, which holds at zoom 100, unscrolled, with one device pixel per CSS
    // pixel.
    const QVariantMap rects = QJsonDocument::fromJson(Page(QStringLiteral(
        "JSON.stringify({h: document.getElementById('h').getBoundingClientRect(),"
        " i: document.getElementById('i').getBoundingClientRect()})")).toUtf8()).toVariant().toMap();
    const QVariantMap h = rects.value(QStringLiteral("h")).toMap();
    const QVariantMap i = rects.value(QStringLiteral("i")).toMap();
    ASSERT_EQ(i.value(QStringLiteral("width")).toInt(), 40);
    EXPECT_EQ(Edit->Document2().ByIdWait(QStringLiteral("h")).ComputedStyleWait(QStringLiteral("color")),
              QStringLiteral("rgb(200, 30, 30)"));

    QImage shot;
    // The first frames may still be on their way.
    Edit->WaitUntil([&] {
        // Each try takes a new picture, and the last one stays in shot for the checks that follow,
        // whether or not the wait succeeded.
        shot = Edit->grab().toImage();
        const QPoint p(i.value(QStringLiteral("x")).toInt() + 20, i.value(QStringLiteral("y")).toInt() + 15);
        return shot.rect().contains(p) && QColor(shot.pixel(p)) == QColor(0, 200, 0);
    });
    if (const QByteArray path = qgetenv("QOR_HTML_SHOT"); !path.isEmpty())
        shot.save(QString::fromLocal8Bit(path));
    const QPoint inPicture(i.value(QStringLiteral("x")).toInt() + 20, i.value(QStringLiteral("y")).toInt() + 15);
    EXPECT_EQ(QColor(shot.pixel(inPicture)), QColor(0, 200, 0));
    // Some pixel of the heading has its colour.
    const QRect heading(h.value(QStringLiteral("x")).toInt(), h.value(QStringLiteral("y")).toInt(),
                        h.value(QStringLiteral("width")).toInt(), h.value(QStringLiteral("height")).toInt());
    // Only the exact colour counts, so the blended edges of the letters are left out. The
    // heading's box is as wide as the body, therefore just its first 300 columns are searched.
    int red = 0;
    for (int y = heading.top(); y < heading.bottom(); ++y)
        for (int x = heading.left(); x < std::min(heading.right(), heading.left() + 300); ++x)
            if (QColor(shot.pixel(x, y)) == QColor(200, 30, 30))
                ++red;
    EXPECT_GT(red, 20);
    // A point just below the heading and 200 to the right, beyond the 40 wide picture, must show
    // the white body background from the sheet.
    EXPECT_EQ(QColor(shot.pixel(heading.left() + 200, heading.bottom() + 3)), QColor(Qt::white));
}

// Without a handler the browse mode alone keeps the topic.
TEST(FrmHtmlTopic, ShowsATopicAndStaysOnIt)
{
    // This test has no fixture, so it installs the handlers and empties the request list itself.
    InstallHandlers();
    ProbeRequests.clear();
    TFrmHtmlTopic window;
    window.resize(600, 400);
    window.show();
    window.ShowHtml(QStringLiteral("<html><body><h1 id=\"t\">Thema</h1><a id=\"l\" href=\"probe:away\">x</a></body></html>"));
    TPelHTMLEdit* topic = window.Topic();
    EXPECT_EQ(topic->Document2().ByIdWait(QStringLiteral("t")).ReadWait().Text, QStringLiteral("Thema"));
    topic->RunPageScriptWait(QStringLiteral("document.getElementById('l').click()"));
    QElapsedTimer clock;
    clock.start();
    topic->WaitUntil([&] { return clock.elapsed() >= 400; });
    EXPECT_EQ(topic->Document2().ByIdWait(QStringLiteral("t")).ReadWait().Text, QStringLiteral("Thema"));
    EXPECT_TRUE(ProbeRequests.isEmpty());
}

} // namespace

TEST_F(PelHTMLEditTest, BrowseModeTakesTablesOutOfParagraphs)
{
    // Without a doctype, HTML parsers leave a table inside an open paragraph, so BODY as parent
    // shows the clean-up at work. The paragraph is split: "vor" and the table end up outside, and
    // the one P left holds "nach" and keeps its class.
    Edit->SetSource(QStringLiteral("<html><body><p class=x>vor<table><tr><td>t</td></tr></table>nach</p></body></html>"));
    ASSERT_FALSE(Edit->Document2().IsNull());
    EXPECT_EQ(Page(QStringLiteral("document.querySelector('table').parentElement.tagName")), QStringLiteral("BODY"));
    const auto paras = Edit->Document2().ByTagWait(QStringLiteral("P"));
    ASSERT_EQ(paras.size(), 1u);
    const THtmlElementInfo para = paras.front().ReadWait();
    EXPECT_EQ(para.Text, QStringLiteral("nach"));
    EXPECT_TRUE(para.OuterHtml.startsWith(QLatin1String("<p class=\"x\">"))) << para.OuterHtml.toStdString();

    // A topic the clean-up leaves alone reaches the view as it came.
    const QString plain = QStringLiteral("<html><body><p class=x>a &amp; b<br></p>\n<table><tr><td>t</td></tr></table></body></html>");
    // The unquoted class, the entity and the line break would betray a text that had been parsed
    // and written out again, for instance as class="x". Here the table already follows the closed
    // paragraph, so nothing needs moving.
    Edit->SetSource(plain);
    EXPECT_EQ(Edit->LoadedText(), plain);
    EXPECT_EQ(Page(QStringLiteral("document.querySelector('table').parentElement.tagName")), QStringLiteral("BODY"));
}
