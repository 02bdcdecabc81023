/*
 * Builds a widget whose only content is one HTML control in browse mode, and replaces the
 * control's text on request.
 */
#include "viewer/htmledit/ui/FrmHtmlTopic.h"

#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtWidgets/QVBoxLayout>

TFrmHtmlTopic::TFrmHtmlTopic(QWidget* Parent) : QWidget(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Having this widget as parent, the control is deleted by Qt along with it.
    ZamTopic = new TPelHTMLEdit(this);
    ZamTopic->SetBrowseMode(true);
    ZamTopic->SetScrollBars(false);
    ZamTopic->SetTimeout(30);
    ZamTopic->SetShowParaBr(false);
    ZamTopic->SetShowTargets(false);
    ZamTopic->SetShowZeroBorders(false);
    layout->addWidget(ZamTopic);
}

void TFrmHtmlTopic::ShowHtml(const QString& Html)
{
    ZamTopic->WaitWhileBusy();
    ZamTopic->SetSource(Html);
}
