// A one-line edit and a memo that show a grey prompt text while they are empty, and report
// every caret or selection movement; and a one-line edit that underlines ranges of its text
// with a red zigzag and filters the characters typed or pasted.
#pragma once

#include "platform/win/WinTypes.h"

#include <QtCore/QString>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

#include <QtGui/QImage>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TMainTimer;
class TTimerClock;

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

enum TEditCharCase
{
    ecNormal,
    ecUpperCase,
    ecLowerCase
};

class TErrorEdit;
// Errors: pairs of the 1-based start and the length of each range to mark.
using TErrorEditGetErrors =
    std::function<void(TErrorEdit* Sender, const QString& Text, std::vector<int32_t>& Errors)>;

class TErrorEdit : public QLineEdit
{
public:
    // Clock null: the event loop's timers.
    explicit TErrorEdit(QWidget* AOwner = nullptr, TTimerClock* Clock = nullptr);
    ~TErrorEdit() override;

    // Empty: every character is allowed.
    const QString& AllowedChars() const { return FAllowedChars; }
    void SetAllowedChars(const QString& Value) { FAllowedChars = Value; }
    QChar ReplaceChar() const { return FReplaceChar; }
    void SetReplaceChar(QChar Value) { FReplaceChar = Value; }
    // Milliseconds between the last change and the check; 0 checks at once.
    int32_t CheckDelay() const { return FCheckDelay; }
    void SetCheckDelay(int32_t Value);
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase Value) { FCharCase = Value; }
    const std::vector<int32_t>& Errors() const { return FErrors; }

    // Runs the check now and repaints.
    void CheckErrors();
    // Sets the text without starting a check.
    void SetText(const QString& Text);

    // The 4 x 4 pattern of the marks.
    static QImage ZigzagPattern();
    // The rectangles the marks fill, in client coordinates.
    std::vector<QRect> ErrorRects() const;

    std::function<void(QObject* Sender)> OnChange;
    std::function<void(QObject* Sender)> OnCut;
    std::function<void(QObject* Sender)> OnPaste;
    TErrorEditGetErrors OnGetErrors;

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void DoCheck();
    // After the toolkit pasted: filters the whole text, then OnPaste.
    void AfterPaste();
    void TextChange();
    QChar Filtered(QChar Ch) const;
    // The x position of the character at a 0-based index.
    int32_t CharX(int32_t Index) const;

    std::vector<int32_t> FErrors;
    std::unique_ptr<TMainTimer> FTimer;
    QString FAllowedChars;
    QChar FReplaceChar = QLatin1Char(' ');
    int32_t FCheckDelay = 0;
    TEditCharCase FCharCase = ecNormal;
    bool FUpdating = false;
};
