// Printing, preview and copying of topics through the real views: a contents node with three
// topics below it printed to PDF, the preview's paint request, and a cleaned copy.
#include "viewer/ViewerSupport.h"

#include "viewer/HelpViewFrm.h"
#include "viewer/HelpViewPrint.h"
#include "viewer/HelpViewServices.h"
#include "viewer/PrintDlg.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtGui/QKeyEvent>
#include <QtCore/QCoreApplication>
#include <QtWidgets/QMenuBar>
#include <QtGui/QAction>
#include <QtWidgets/QRadioButton>

namespace {

// Drives the viewer's print, preview and copy paths on a help file of four small topics and checks
// the results from outside, with command-line PDF tools and the clipboard. The fixture opens the
// file and puts a counting PDF writer in the printer's place. A test then sets the selected
// contents node, queues the dialog's answer, triggers the action and reads the PDF's page count,
// text or pixels. All topic pages share the same regions and carry their number in the heading, so
// "Kopfzeile 3" on a page tells which topic landed there.
QByteArray PrintTopic(int Nr, const QString& Extra = QString())
{
    // The number replaces every %1 first, and Extra goes into %2 last, so a percent sign within
    // Extra is not taken for a placeholder.
    return (QStringLiteral("<html><head><title>Thema %1</title><style>#banner{position:absolute;top:0;height:40px}"
                           "#main{position:absolute;top:40px;bottom:0;overflow:auto}</style>"
                           "<script>var geladen = 1;</script></head><body>"
                           "<div id=\"TopPanel\">Leiste oben</div><div id=\"banner\"><h1>Kopfzeile %1</h1></div>"
                           "<div id=\"main\"><p id=\"p%1\">Inhalt des Themas %1.</p>%2</div>"
                           "<div id=\"DivPopup\">Aufklapptext</div></body></html>")
                .arg(Nr)
                .arg(Extra))
        .toUtf8();
}

// Runs a command-line tool and returns its standard output alone. The wait is bounded to 30
// seconds, and a program that cannot be started gives an empty string, which PageCount turns into
// 0.
QString Tool(const QString& Program, const QStringList& Args)
{
    QProcess process;
    process.start(Program, Args);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PageCount(const QString& Pdf)
{
    const QString info = Tool(QStringLiteral("pdfinfo"), {Pdf});
    // "Pages:" has six characters, so the number starts at + 6 and ends at the line break: "Pages:
    // 4" gives 4. Output without that word counts as no pages.
    const qsizetype at = info.indexOf(QStringLiteral("Pages:"));
    return at < 0 ? 0 : info.mid(at + 6).section(u'\n', 0, 0).trimmed().toInt();
}

// The first line with text on a page.
QString FirstLine(const QString& Pdf, int Page)
{
    // The same number for first and last page limits the text to that page, and the final dash
    // sends it to standard output, where Tool picks it up.
    const QString text = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(Page), QStringLiteral("-l"),
                                                           QString::number(Page), Pdf, QStringLiteral("-")});
    for (const QString& line : text.split(u'\n'))
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    // A page without text, or one the PDF does not have, gives an empty string.
    return {};
}

// Dark pixels in the top quarter of a page, rasterised at 50 dpi.
int TopInk(const QString& Pdf, int Page, const QString& Prefix)
{
    const QString n = QString::number(Page);
    // With -singlefile the picture is named Prefix.png without a page number, which is the name
    // loaded next.
    Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"), n, QStringLiteral("-l"),
                                      n, QStringLiteral("-png"), QStringLiteral("-singlefile"), Pdf, Prefix});
    // If no picture was written the image is null with height 0; the loops do not run and the ink
    // is 0, so a check for more than 50 fails.
    const QImage page(Prefix + QStringLiteral(".png"));
    int ink = 0;
    // An A4 page at 50 dpi is about 585 pixels high, so roughly the first 146 rows are counted.
    // Each pixel darker than middle grey adds 1.
    for (int y = 0; y < page.height() / 4; ++y)
        for (int x = 0; x < page.width(); ++x)
            ink += qGray(page.pixel(x, y)) < 128;
    return ink;
}

// Each test gets a freshly started viewer with the same four topics. Selected takes the place of
// the contents tree's selection, and Prints counts the calls of the replaced printer.
class HelpPrintTest : public ViewerMainTest
{
protected:
    void SetUp() override
    {
        ViewerMainTest::SetUp();
        // Services, selection and topics are all in place before StartWith opens the file, so the
        // window starts with them.
        HelpViewServices = PresentServices();
        InstallPrinting(HelpViewServices);
        // A node with an empty caption means that nothing is selected. Selected starts out that
        // way, so a test that prints from the contents has to fill it first.
        HelpViewServices.SelectedContents = [this](TFrmHelpView*, TContentsNode& Node) {
            Node = Selected;
            return !Node.Caption.isEmpty();
        };
        TMembers m = StandardMembers();
        m = With(m, QStringLiteral("Topics.data"),
                 TopicsMember({{1, QStringLiteral("Start"), 0, QStringLiteral("Startseite")},
                               {2, QStringLiteral("Drucken"), 63, QStringLiteral("Drucken")},
                               {3, QStringLiteral("Felder"), 107, QStringLiteral("Felder")},
                               {4, QStringLiteral("Vier"), 0, QStringLiteral("Vier")}},
                              1));
        // Topic 1 holds the three cases the copy test tells apart: a link to a topic written as a
        // marker, a plain web link, and a button whose name is a marker.
        m = With(m, QStringLiteral("topics\\1.html"),
                 PrintTopic(1, "<p>Mit <a id=\"l\" href=\"¶[L#2]¶\">Verweis</a>, <a id=\"w\" href=\"https://a.b/\">Web</a> "
                               "und <button id=\"b\" name=\"¶[P#13]¶\">Knopf</button> Ende.</p>"));
        // The section is written collapsed: divC1 is visible and divE1 hidden. On paper the two
        // change places, which the print tests check by their texts.
        m = With(m, QStringLiteral("topics\\2.html"),
                 PrintTopic(2, "<div id=\"divC1\">Zugeklappt</div><div id=\"divE1\" style=\"display:none\">"
                               "Der verborgene Abschnitt.</div>"));
        m = With(m, QStringLiteral("topics\\3.html"), PrintTopic(3));
        m = With(m, QStringLiteral("topics\\4.html"), PrintTopic(4));
        StartWith(MakeFile(m));
        Window = FrmMain->MainForm();
        ASSERT_NE(Window, nullptr);
        // Tests run scripts in this topic and print it, so its load has to be finished first.
        Window->ZamTopic()->WaitWhileBusy();
        // Sends the buffer to a fixed PDF path instead of a device. A later print uses the same
        // path, hence the counter to tell the prints apart.
        HelpBufferPrinter = [this](THtmlView& Buffer) {
            ++Prints;
            return Buffer.PrintToPdf(Pdf);
        };
    }
    void TearDown() override
    {
        // The callback captures this fixture, so it is removed before the fixture goes away.
        HelpBufferPrinter = nullptr;
        ViewerMainTest::TearDown();
    }
    // Answers the next modal dialog with the choice.
    void ChooseAll(bool All)
    {
        // The print action blocks in the dialog, so the answer is queued beforehand and runs 200
        // ms later in the dialog's own event loop. Call this before the action is triggered, once
        // for each dialog.
        QTimer::singleShot(200, [All] {
            DlgPrint()->RBAllTopics->setChecked(All);
            DlgPrint()->RBOnlyCurrent->setChecked(!All);
            DlgPrint()->accept();
        });
    }
    TTopic* TopicNr(int Nr) const { return Topics->GetTopic(Nr); }

    TFrmHelpView* Window = nullptr;
    TContentsNode Selected;
    // Set while the fixture is constructed, so the base class must be able to give paths before
    // SetUp runs.
    QString Pdf = Path(QStringLiteral("druck.pdf"));
    int Prints = 0;
};

TEST_F(HelpPrintTest, AHeadingWithThreeTopicsPrintsFourPagesEachAtItsBanner)
{
    Selected = {QStringLiteral("Kapitel"), TopicNr(1), {}};
    Selected.Children.push_back({QStringLiteral("Zwei"), TopicNr(2), {}});
    // The group has no topic of its own and adds no page; only its child does. Walking the tree in
    // order gives topics 1, 2, 3, 4, which is what lets the page loop below expect topic n on page
    // n.
    Selected.Children.push_back({QStringLiteral("Gruppe"), NoTopic, {{QStringLiteral("Drei"), TopicNr(3), {}}}});
    Selected.Children.push_back({QStringLiteral("Vier"), TopicNr(4), {}});
    ChooseAll(true);
    Window->AcPrint->trigger();
    // One call for four topics: they are gathered in the buffer and printed as one document.
    ASSERT_EQ(Prints, 1);
    EXPECT_TRUE(Window->BufferText().contains(QStringLiteral("<title>") + Main::HelpTitle.toHtmlEscaped()
                                              + QStringLiteral(": Kapitel</title>")));
    // Each topic page brings a script of its own; none may be left in the buffer.
    EXPECT_FALSE(Window->BufferText().contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    ASSERT_GE(PageCount(Pdf), 4);
    // The banner as the first text shows two things at once: each topic starts a new page, and the
    // "Leiste oben" panel that stands before it in the markup is gone.
    for (int page = 1; page <= 4; ++page)
        EXPECT_EQ(FirstLine(Pdf, page), QStringLiteral("Kopfzeile %1").arg(page)) << page;
    const QString all = Tool(QStringLiteral("pdftotext"), {Pdf, QStringLiteral("-")});
    EXPECT_TRUE(all.contains(QStringLiteral("Der verborgene Abschnitt.")));
    EXPECT_FALSE(all.contains(QStringLiteral("Zugeklappt")));
    EXPECT_FALSE(all.contains(QStringLiteral("Leiste oben")));
    EXPECT_FALSE(all.contains(QStringLiteral("Aufklapptext")));

    // The first page has the banner's ink at its top.
    EXPECT_GT(TopInk(Pdf, 1, Path(QStringLiteral("seite"))), 50);

    // Only the chosen topic: one page, titled with the window's caption.
    QFile::remove(Pdf);
    // The first PDF is already deleted, so a page count of 1 below can only come from this second
    // print.
    ChooseAll(false);
    Window->AcPrint->trigger();
    EXPECT_EQ(Prints, 2);
    EXPECT_EQ(PageCount(Pdf), 1);
    EXPECT_EQ(FirstLine(Pdf, 1), QStringLiteral("Kopfzeile 1"));
    EXPECT_TRUE(Window->BufferText().contains(QStringLiteral(": Thema 1</title>")));
}

TEST_F(HelpPrintTest, ThePreviewsPaintRequestFillsThePrintersPages)
{
    ASSERT_TRUE(Window->ShowTopic(TopicNr(2), false));
    Window->ZamTopic()->WaitWhileBusy();
    // The order counts: the buffer takes over the current page, then its regions are prepared, and
    // only then is it painted.
    Window->BufferCurrentPage();
    Window->PrepareBufferDivs();
    const QString file = Path(QStringLiteral("vorschau.pdf"));
    {
        // The block destroys the printer before the tools open its file.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        Window->PaintPreview(&printer);
    }
    // The engine paints the pages as pictures: the banner's ink at the top of the first.
    EXPECT_GE(PageCount(file), 1);
    EXPECT_GT(TopInk(file, 1, Path(QStringLiteral("vorschau"))), 50);
}

TEST_F(HelpPrintTest, APrintedTopicIsTheEnginesPdfWithItsTextInThePrintersLayout)
{
    ASSERT_TRUE(Window->ShowTopic(TopicNr(2), false));
    Window->ZamTopic()->WaitWhileBusy();
    Window->BufferCurrentPage();
    Window->PrepareBufferDivs();
    const QString file = Path(QStringLiteral("gedruckt.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    // Letter is set explicitly, so finding it in the finished file proves that the printer's
    // layout was taken over.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    QString error;
    ASSERT_TRUE(Window->WBBuffer()->PrintDocument(&printer, &error)) << error.toStdString();
    // Text, not a picture of it: the words come out of the file, and it stays small.
    const QString text = Tool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Der verborgene Abschnitt."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Kopfzeile 2"))) << text.toStdString();
    EXPECT_LT(QFileInfo(file).size(), 300 * 1024);
    EXPECT_TRUE(Tool(QStringLiteral("pdfinfo"), {file}).contains(QStringLiteral("(letter)")));
    // The list starts with two header lines; a picture in the PDF would add a third.
    EXPECT_EQ(Tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}).count(u'\n'), 2); // the header only
}

TEST_F(HelpPrintTest, ACopyHoldsNoMarkersAndItsTextBeside)
{
    // Selects the content of the main region only. The banner stays outside the selection, which
    // is why "Kopfzeile" must be missing from the copied text.
    Window->ZamTopic()->RunPageScriptWait(QStringLiteral(
        "(function(){var r=document.createRange();r.selectNodeContents(document.getElementById('main'));"
        "var s=window.getSelection();s.removeAllRanges();s.addRange(r);return 1;})()"));
    // Emptied before each way of copying, so that the checks cannot pass on the content of an
    // earlier copy.
    QGuiApplication::clipboard()->clear();
    Window->DocCopy();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QString html = data->html();
    // The marker link to topic 2 is reduced to "#", while the web link keeps its address.
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"#\""))) << qPrintable(html);
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"https://a.b/\""))) << qPrintable(html);
    EXPECT_FALSE(html.contains(QStringLiteral("¶[")));
    EXPECT_FALSE(html.contains(QStringLiteral("P#13")));
    EXPECT_TRUE(data->text().contains(QStringLiteral("Inhalt des Themas 1."))) << qPrintable(data->text());
    EXPECT_FALSE(data->text().contains(QStringLiteral("Kopfzeile")));
    // The topic keeps its selection.
    EXPECT_TRUE(Window->ZamTopic()->RunPageScriptWait(QStringLiteral("String(window.getSelection())")).toString()
                    .contains(QStringLiteral("Inhalt des Themas 1.")));

    // "Kopieren" in the menu goes through the page's copy event to the same cleaned copy.
    QGuiApplication::clipboard()->clear();
    QAction* copy = nullptr;
    for (QAction* menu : Window->MainMenu()->actions())
        if (menu->menu())
            for (QAction* item : menu->menu()->actions())
                if (item->text() == u"Kopieren")
                    copy = item;
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    EXPECT_TRUE(Window->ZamTopic()->WaitUntil([] {
        const QMimeData* d = QGuiApplication::clipboard()->mimeData();
        return d && d->html().contains(QStringLiteral("href=\"#\""));
    }));
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->html().contains(QStringLiteral("¶[")));

    // Ctrl+C in the page: the same cleaned copy, at once.
    QGuiApplication::clipboard()->clear();
    // Key events have to reach the widget that takes the input for the page: one that accepts
    // focus and has no children. If several match, the last one is used.
    QWidget* view = nullptr;
    for (QWidget* w : Window->ZamTopic()->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus && w->children().isEmpty())
            view = w;
    ASSERT_NE(view, nullptr);
    view->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    // sendEvent delivers at once and does not take ownership, so both events can live on the
    // stack.
    QCoreApplication::sendEvent(view, &press);
    QCoreApplication::sendEvent(view, &release);
    EXPECT_TRUE(Window->ZamTopic()->WaitUntil([] {
        const QMimeData* d = QGuiApplication::clipboard()->mimeData();
        return d && d->html().contains(QStringLiteral("href=\"#\""));
    }));
}

} // namespace
