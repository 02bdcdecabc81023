// The help window of a window class. This plain form shows the topic's text without tags, under
// the caption ProgName + " - " + the topic's caption.
#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QPlainTextEdit;
class TTopic;
class TWinFormClass;

class TFrmHelpView : public QWidget
{
public:
    explicit TFrmHelpView(QWidget* AOwner = nullptr);

    // Shapes the window after its window class and shows it.
    void InitForm(TWinFormClass* AWinClass);
    bool ShowTopic(TTopic* Topic, bool AddHistory);

    TWinFormClass* WinClass() const { return FWinClass; }
    TTopic* AktTopic() const { return FAktTopic; }
    QString ShownText() const;

    // Runs when the window is closed by the user or the program.
    std::function<void(TFrmHelpView* Sender)> OnClose;

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    TWinFormClass* FWinClass = nullptr;
    TTopic* FAktTopic = nullptr;
    QPlainTextEdit* FText = nullptr;
};

// The topic's text as a reader sees it: head, scripts and styles removed, block ends as line
// breaks, tags dropped, entities decoded.
QString PlainTopicText(const QString& Html);
