/*
 * Builds a reduced HTML copy of one topic or of a whole contents subtree, loads it into a hidden
 * view and prints, previews or copies it from there. Printing and preview keep a fixed order: the
 * buffer is written, PrepareBufferDivs restyles the loaded document, and then it is rendered,
 * because a new write replaces the document that carries the styles. All paths share one buffer
 * view, so the last write decides what it holds. InstallPrinting puts the entry points into the
 * service table, through which the help windows reach them.
 */
#include "viewer/HelpViewPrint.h"

#include "foundation/TextBetween.h"
#include "viewer/HelpViewFrm.h"
#include "viewer/HelpViewServices.h"
#include "viewer/PrintDlg.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/htmledit/HtmlTextStuff.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtCore/QMimeData>
#include <QtCore/QVariant>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <vector>

std::function<bool(THtmlView& Buffer)> HelpBufferPrinter;

namespace {

// The buffer view takes no navigation but its own loads.
class TBufferView : public THtmlView
{
public:
    using THtmlView::THtmlView;

protected:
    bool DoNavigate(const QUrl&, bool, THtmlNavigationKind) override { return false; }
};

QString WithoutTags(const QString& Text, const QString& TagName)
{
    return RemoveTagPair(Text, TagName, 1);
}

// The first element of that tag from Pos on, whole; empty when there is none.
QString ElementOf(const QString& Text, const QString& TagName, int32_t& Pos)
{
    int32_t len = 0, start = 0;
    QString element;
    return FindTagInText(Text, TagName, QString(), false, Pos, len, start, element) ? element : QString();
}

} // namespace

QString BufferDocumentText(QString Head, QString Body)
{
    for (const char* tag : {"script", "object"}) {
        RemoveElements(Head, QLatin1String(tag), false);
        RemoveElements(Body, QLatin1String(tag), false);
    }
    // TopicPart and CollectTopicHtml already deliver their text without the outer tags. This step
    // covers parts that still have them, so that the wrapper below does not nest a second head or
    // body.
    Head = WithoutTags(Head, QStringLiteral("head"));
    for (const char* div : {"TopPanel", "DivPopup", "DivVShadow", "DivHShadow"})
        RemoveDivElements(Body, QLatin1String(div));
    Body = WithoutTags(Body, QStringLiteral("body"));
    return QStringLiteral("<html><head>") + Head + QStringLiteral("</head><body>") + Body + QStringLiteral("</body></html>");
}

QString RetitledHead(const QString& Head, const QString& NewTitle)
{
    QString result;
    // NewTitle is plain text, such as the caption of a contents node. Unescaped, a "<" or "&" in
    // it would be read as markup.
    ReplaceBetweenTexts(Head, QStringLiteral("<title>"), QStringLiteral("</title>"), result, false, 1,
                        NewTitle.toHtmlEscaped());
    return result;
}

void CollectTopicHtml(TTopic* Topic, QString& Head, QString& Body)
{
    // A contents node without a topic may carry null or NoTopic. Both are passed over, so a pure
    // chapter node adds no text of its own while its children still do.
    if (!Topic || Topic == NoTopic)
        return;
    const QString& html = Topic->HTMLText();
    int32_t pos = 1;
    const QString head = ElementOf(html, QStringLiteral("head"), pos);
    // After a failed search for the head, the body is looked for from the start again, whatever
    // that search left in pos.
    if (head.isEmpty())
        pos = 1;
    // In a tree, the first topic with a head that is not empty thus supplies title and styles for
    // all the bodies; later heads are dropped.
    if (Head.isEmpty())
        Head = WithoutTags(head, QStringLiteral("head"));
    Body += WithoutTags(ElementOf(html, QStringLiteral("body"), pos), QStringLiteral("body"));
}

int NextZoomPercent(int Percent)
{
    // Steps from 100 run 110, 120 and so on up to 200. From 200 the sum 210 is past the limit, so
    // the result is 200 - 100 = 100; from 195 it is 95.
    const int next = Percent + 10;
    return next > 200 ? Percent - 100 : next;
}

THtmlView* TFrmHelpView::WBBuffer()
{
    // Built on first use and kept for later ones. The host widget is a child of the window and is
    // deleted with it. It stays hidden, so its size is set by hand to give the page an area to be
    // laid out in.
    if (!FWBBuffer) {
        FTSWBBuffer = new QWidget(this);
        FTSWBBuffer->hide();
        FTSWBBuffer->resize(800, 600);
        auto* layout = new QVBoxLayout(FTSWBBuffer);
        layout->setContentsMargins(0, 0, 0, 0);
        FWBBuffer = new TBufferView(FTSWBBuffer);
        // A whole chapter may take longer to lay out and print than a topic to show.
        FWBBuffer->SetTimeout(std::max(FZamTopic->Timeout(), 60.0));
        layout->addWidget(FWBBuffer);
        FWBBuffer->LoadSource(QStringLiteral("<html><head></head><body></body></html>"));
    }
    return FWBBuffer;
}

void TFrmHelpView::WriteBuffer(const QString& Head, const QString& Body)
{
    // PrepareBufferDivs and DocCopy later run isolated scripts on this document, so they rely on
    // those working while the page's own scripts are off.
    THtmlView* buffer = WBBuffer();
    FBufferText = BufferDocumentText(Head, Body);
    // Only the cleaned copy is loaded, its scripts off.
    buffer->SetPageScripts(false);
    buffer->LoadSource(FBufferText);
}

QString TFrmHelpView::TopicPart(const char* TagName) const
{
    const QString tag = QLatin1String(TagName);
    // The live document is preferred, since it also holds what scripts have changed after loading.
    // innerHTML gives the part without its outer tag, as the fallback below does.
    if (!FDocument2.IsNull() && FDocument2.IsCurrent()) {
        const QVariant html = FZamTopic->RunIsolatedScriptWait(
            QStringLiteral("(function(){var e=document.getElementsByTagName('%1')[0];return e?e.innerHTML:'';})()").arg(tag));
        // An empty string is a valid answer and is returned as it is; only an invalid result leads
        // on to the topic's text.
        if (html.isValid())
            return html.toString();
    }
    // Without the document: the topic's text.
    int32_t pos = 1;
    return GetInnerHtml(ElementOf(FZamTopic->Source(), tag, pos));
}

void TFrmHelpView::BufferCurrentPage()
{
    QString head = TopicPart("head");
    int32_t pos = 1;
    const QString title = ElementOf(head, QStringLiteral("title"), pos);
    // The title is decoded first because RetitledHead escapes it again; otherwise an entity in it
    // would be escaped twice. The window title "Help" and the topic title "Start" give "Help:
    // Start". A head without a title element stays as it is.
    if (!title.isEmpty())
        head = RetitledHead(head, windowTitle() + QStringLiteral(": ") + DecodeEntities(GetInnerHtml(title)));
    WriteBuffer(head, TopicPart("body"));
}

namespace {

void CollectTree(const TContentsNode& Node, QString& Head, QString& Body)
{
    // The parent comes before its children, so the pages follow the order of the contents tree. A
    // topic that stands under two nodes is appended twice.
    CollectTopicHtml(Node.Topic, Head, Body);
    for (const TContentsNode& child : Node.Children)
        CollectTree(child, Head, Body);
}

} // namespace

void TFrmHelpView::BufferTopicTree(const TContentsNode& Node)
{
    QString head, body;
    CollectTree(Node, head, body);
    // The title can be set only after collecting, because the head comes from one of the topics.
    head = RetitledHead(head, Main::HelpTitle + QStringLiteral(": ") + Node.Caption);
    WriteBuffer(head, body);
}

void TFrmHelpView::PrepareBufferDivs()
{
    // Turns the screen layout into flowing pages. The DIVs are walked by tag name because in a
    // buffer of several topics the same ids occur repeatedly, and a lookup by id would find just
    // the first. The counter is tested before it is raised, so the first banner gets no page break
    // and each later one does: three topics with a banner each give two breaks. Setting cssText
    // replaces the inline style as a whole.
    static const QString script = QStringLiteral(
        "(function(){var s='position: relative; overflow: visible; width:100%; height:auto;';var banners=0;"
        "var divs=document.getElementsByTagName('div');for(var i=0;i<divs.length;i++){var d=divs[i];var id=d.id||'';"
        "if(id==='banner'){d.style.cssText=s+(banners++>0?' page-break-before:always;':'');}"
        "else if(id==='main'||id==='footer'){d.style.cssText=s;}"
        "else if(id.indexOf('divC')===0){d.style.display='none';}"
        "else if(id.indexOf('divE')===0||id.indexOf('divT')===0){d.style.display='';}}"
        "return banners;})()");
    WBBuffer()->RunIsolatedScriptWait(script);
}

bool TFrmHelpView::PrintBuffer()
{
    THtmlView* buffer = WBBuffer();
    // A set HelpBufferPrinter gives the result at once, before a printer or a dialog is created.
    if (HelpBufferPrinter)
        return HelpBufferPrinter(*buffer);
    QPrinter printer(QPrinter::HighResolution);
    // The topic's caption names the job and the suggested PDF file.
    printer.setDocName(FAktTopic && FAktTopic != NoTopic ? FAktTopic->Caption() : windowTitle());
    QPrintDialog dialog(&printer, this);
    // Cancelling and a failed print both return false, but only the failure shows a message.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The engine's own PDF: the text stays text.
    QString error;
    if (buffer->PrintDocument(&printer, &error))
        return true;
    QMessageBox::warning(this, QStringLiteral("Drucken"), QStringLiteral("Das Thema konnte nicht gedruckt werden.\n\n") + error);
    return false;
}

void TFrmHelpView::PrintCurrentPage()
{
    BufferCurrentPage();
    PrepareBufferDivs();
    PrintBuffer();
}

void TFrmHelpView::ExecPrint()
{
    TContentsNode node;
    const auto& selected = HelpViewServices.SelectedContents;
    // The choice between one topic and the whole subtree is offered only for a node with children.
    // Without the service, without a selection or on a leaf, the page shown in the window is
    // printed directly.
    if (!selected || !selected(this, node) || node.Children.empty()) {
        PrintCurrentPage();
        return;
    }
    // Cancelling here ends the command before the buffer is written.
    if (!DlgPrint()->Execute(this))
        return;
    if (!DlgPrint()->PrintAllTopics()) {
        PrintCurrentPage();
        return;
    }
    BufferTopicTree(node);
    PrepareBufferDivs();
    PrintBuffer();
}

void TFrmHelpView::PaintPreview(QPrinter* Printer)
{
    WBBuffer()->Print(Printer);
}

void TFrmHelpView::PrintPreview()
{
    // The buffer is written once, before the dialog opens. The dialog may ask for a new painting
    // whenever its page settings change, and PaintPreview then renders the same buffer onto the
    // printer it is given.
    BufferCurrentPage();
    PrepareBufferDivs();
    QPrintPreviewDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Druckvorschau"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* Printer) { PaintPreview(Printer); });
    dialog.exec();
}

QString TFrmHelpView::GetSelectionHtml()
{
    if (FDocument2.IsNull() || !FDocument2.IsCurrent())
        return {};
    // cloneContents copies the selected nodes into a detached DIV, so the document and its
    // selection stay as they are. A mere caret position counts as no selection and gives an empty
    // string.
    return FZamTopic
        ->RunIsolatedScriptWait(QStringLiteral(
            "(function(){var s=window.getSelection();if(!s||s.rangeCount===0||s.isCollapsed||s.type!=='Range')return '';"
            "var d=document.createElement('div');d.appendChild(s.getRangeAt(0).cloneContents());return d.innerHTML;})()"))
        .toString();
}

void TFrmHelpView::CopySelection(const QString& SelectionHtml)
{
    // The topic's own selection is not touched.
    WriteBuffer(TopicPart("head"), SelectionHtml);
}

// Copies by way of the buffer, so that the rewriting of links and button names does not reach the
// topic on display. An href counts as marked when "¶[" is followed later by "]¶": "x¶[5]¶" becomes
// "#", while "x¶[5" is kept.
void TFrmHelpView::DocCopy()
{
    CopySelection(GetSelectionHtml());
    // Links with a marker point to "#", buttons lose their names; then the whole copy.
    const QVariantMap copied =
        WBBuffer()
            ->RunIsolatedScriptWait(QStringLiteral(
                "(function(){var l=document.querySelectorAll('a[href],area[href]');for(var i=0;i<l.length;i++){"
                "var h=l[i].getAttribute('href');var a=h.indexOf('\\u00b6[');"
                "if(a>=0&&h.indexOf(']\\u00b6',a+2)>=0)l[i].setAttribute('href','#');}"
                "var b=document.querySelectorAll('button[name]');for(var j=0;j<b.length;j++)b[j].setAttribute('name','');"
                "var body=document.body;return {html:body?body.innerHTML:'',text:body?body.innerText:''};})()"))
            .toMap();
    // Both formats come from the same script run, so a rich and a plain paste hold the same
    // content. The clipboard takes ownership of the data object.
    auto* data = new QMimeData();
    data->setHtml(copied.value(QStringLiteral("html")).toString());
    data->setText(copied.value(QStringLiteral("text")).toString());
    QGuiApplication::clipboard()->setMimeData(data);
}

void TFrmHelpView::Refresh()
{
    if (FAktTopic && FAktTopic != NoTopic) {
        // The view is left to finish its current work before the topic's stored text replaces the
        // document.
        FZamTopic->WaitWhileBusy();
        FZamTopic->SetSource(FAktTopic->HTMLText());
    }
}

void InstallPrinting(THelpViewServices& Services)
{
    // The entries receive the window with each call and keep none themselves, so one table serves
    // several help windows.
    Services.Print = [](TFrmHelpView* Window) { Window->ExecPrint(); };
    Services.PrintPreview = [](TFrmHelpView* Window) { Window->PrintPreview(); };
    Services.Refresh = [](TFrmHelpView* Window) { Window->Refresh(); };
    Services.DocCopy = [](TFrmHelpView* Window) { Window->DocCopy(); };
    Services.NextZoom = NextZoomPercent;
}
