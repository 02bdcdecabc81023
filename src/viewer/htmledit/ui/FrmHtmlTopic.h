// A small window that shows one topic in the HTML display control, set up as the help window
// uses it: browse mode, no page scroll bars, 30 s time-out, no edit aids.
#pragma once

#include <QtWidgets/QWidget>

class TPelHTMLEdit;

class TFrmHtmlTopic : public QWidget
{
public:
    explicit TFrmHtmlTopic(QWidget* Parent = nullptr);

    // Waits until the control is idle, then shows the text.
    void ShowHtml(const QString& Html);
    TPelHTMLEdit* Topic() const { return ZamTopic; }

private:
    TPelHTMLEdit* ZamTopic = nullptr;
};
