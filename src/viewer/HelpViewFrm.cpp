#include "viewer/HelpViewFrm.h"

#include "foundation/Basics.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/WindowFormClass.h"
#include "viewer/htmledit/HtmlTextStuff.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

QString PlainTopicText(const QString& Html)
{
    QString html = Html;
    RemoveElements(html, QStringLiteral("head"), false);
    RemoveElements(html, QStringLiteral("script"), false);
    RemoveElements(html, QStringLiteral("style"), false);
    static const QRegularExpression blockEnd(
        QStringLiteral("<(br\\s*/?|/p|/h[1-6]|/li|/div|/tr|/table|/ul|/ol)\\s*>"),
        QRegularExpression::CaseInsensitiveOption);
    html.replace(blockEnd, QStringLiteral("\n"));
    QString text;
    qsizetype from = 0;
    for (;;) {
        const qsizetype lt = html.indexOf(u'<', from);
        text += QStringView(html).mid(from, lt < 0 ? -1 : lt - from);
        if (lt < 0)
            break;
        const qsizetype gt = html.indexOf(u'>', lt);
        if (gt < 0)
            break;
        from = gt + 1;
    }
    text = DecodeEntities(text);
    // Source indentation and blank runs collapse; paragraphs stay apart.
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        const QString simple = line.simplified();
        if (!simple.isEmpty() || (!lines.isEmpty() && !lines.last().isEmpty()))
            lines.append(simple);
    }
    return lines.join(u'\n').trimmed();
}

TFrmHelpView::TFrmHelpView(QWidget* AOwner) : QWidget(AOwner, Qt::Window)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FText = new QPlainTextEdit(this);
    FText->setReadOnly(true);
    layout->addWidget(FText);
    FAktTopic = NoTopic;
}

void TFrmHelpView::InitForm(TWinFormClass* AWinClass)
{
    FWinClass = AWinClass;
    setObjectName(AWinClass->Name());
    const QString caption = AWinClass->Caption().isEmpty() ? Main::HelpTitle : AWinClass->Caption();
    setWindowTitle(Main::ProgName + QStringLiteral(" - ") + caption);
    const int32_t w = AWinClass->Width() > 0 ? AWinClass->Width() : 480;
    const int32_t h = AWinClass->Height() > 0 ? AWinClass->Height() : 360;
    setGeometry(ScaleDpi(AWinClass->Left()), ScaleDpi(AWinClass->Top()), ScaleDpi(w), ScaleDpi(h));
    show();
}

bool TFrmHelpView::ShowTopic(TTopic* Topic, bool)
{
    if (!Topic || Topic == NoTopic)
        return false;
    FAktTopic = Topic;
    setWindowTitle(Main::ProgName + QStringLiteral(" - ") + Topic->Caption());
    FText->setPlainText(PlainTopicText(Topic->HTMLText()));
    return true;
}

QString TFrmHelpView::ShownText() const
{
    return FText->toPlainText();
}

void TFrmHelpView::closeEvent(QCloseEvent* Event)
{
    Event->accept();
    if (OnClose)
        OnClose(this);
}
