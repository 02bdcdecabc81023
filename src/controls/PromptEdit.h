// A one-line edit and a memo that show a grey prompt text while they are empty, and report
// every caret or selection movement.
#pragma once

#include "platform/win/WinTypes.h"

#include <QtCore/QString>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

#include <functional>

class TPromptEdit : public QLineEdit
{
public:
    explicit TPromptEdit(QWidget* AOwner = nullptr);

    const QString& Prompt() const { return FPrompt; }
    void SetPrompt(const QString& Value);
    bool PromptFocused() const { return FPromptFocused; }
    void SetPromptFocused(bool Value);
    // The prompt is drawn in place of the text now.
    bool PromptShowing() const;

    // After every key release and mouse-button release in the control.
    std::function<void(QObject* Sender)> OnSelChanged;

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString FPrompt;
    bool FPromptFocused = false;
};

class TPromptMemo : public QPlainTextEdit
{
public:
    explicit TPromptMemo(QWidget* AOwner = nullptr);

    const QString& Prompt() const { return FPrompt; }
    void SetPrompt(const QString& Value);
    bool PromptFocused() const { return FPromptFocused; }
    void SetPromptFocused(bool Value);
    bool PromptShowing() const;

    // The memo's text alignment; the prompt follows it.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);

    QString Text() const { return toPlainText(); }
    void SetText(const QString& Value) { setPlainText(Value); }
    // Replaces the selection, leaving the caret after the new text.
    void SetSelText(const QString& Value);

    std::function<void(QObject* Sender)> OnSelChanged;

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString FPrompt;
    bool FPromptFocused = false;
    TAlignment FAlignment = taLeftJustify;
};
