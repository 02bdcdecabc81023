/*
 * Draws a prompt over an empty edit or memo and marks faulty ranges in a one-line edit. The prompt
 * controls let Qt paint first and then draw on top; whether they do depends on text and focus, so
 * each change of either requests a repaint. In the error edit a text change reports OnChange, then
 * checks at once or after a restarted delay. The check fills FErrors with number pairs, which
 * painting turns into rectangles over the text. Typed and pasted characters pass through the same
 * filter.
 */
#include "controls/PromptEdit.h"

#include "platform/thread/MainTimer.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QFont>
#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtGui/QTextOption>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>

#include <algorithm>

namespace {

// The prompt has its own font, independent of the control's, so anything that measures the prompt
// must use this one.
QFont PromptFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setItalic(true);
    return font;
}

const QColor PromptColor(0x80, 0x80, 0x80);

// Gives just the horizontal flag, and callers add the vertical one. Values other than right and
// center end up left.
Qt::Alignment HorzAlignment(TAlignment Alignment)
{
    switch (Alignment) {
    case taRightJustify:
        return Qt::AlignRight;
    case taCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

// --- TPromptEdit ---

TPromptEdit::TPromptEdit(QWidget* AOwner) : QLineEdit(AOwner)
{
    connect(this, &QLineEdit::textChanged, this, [this] { update(); });
}

void TPromptEdit::SetPrompt(const QString& Value)
{
    if (FPrompt == Value)
        return;
    FPrompt = Value;
    update();
}

void TPromptEdit::SetPromptFocused(bool Value)
{
    if (FPromptFocused == Value)
        return;
    FPromptFocused = Value;
    update();
}

bool TPromptEdit::PromptShowing() const
{
    // Focus hides the prompt unless FPromptFocused is set. The prompt string is not looked at
    // here, so this can be true with an empty prompt; paintEvent tests that itself.
    return text().isEmpty() && (!hasFocus() || FPromptFocused);
}

void TPromptEdit::paintEvent(QPaintEvent* e)
{
    // The base class paints the background, so it has to come first or it would cover the prompt.
    QLineEdit::paintEvent(e);
    if (!PromptShowing() || FPrompt.isEmpty())
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins m = textMargins();
    // The style's rectangle leaves out the frame but not the text margins, so those come off
    // separately, then 2 pixels at each side: 100 pixels without margins leave 96.
    r = r.marginsRemoved(m).adjusted(2, 0, -2, 0);
    QPainter painter(this);
    painter.setFont(PromptFont());
    painter.setPen(PromptColor);
    const QString shown = QFontMetrics(painter.font()).elidedText(FPrompt, Qt::ElideRight, r.width());
    painter.drawText(r, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine), shown);
}

void TPromptEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    update();
}

void TPromptEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    update();
}

void TPromptEdit::keyReleaseEvent(QKeyEvent* e)
{
    QLineEdit::keyReleaseEvent(e);
    // Called after the base handler and without comparing selections, so a handler must cope with
    // calls where nothing moved.
    if (OnSelChanged)
        OnSelChanged(this);
}

void TPromptEdit::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    if (OnSelChanged)
        OnSelChanged(this);
}

// --- TPromptMemo ---

TPromptMemo::TPromptMemo(QWidget* AOwner) : QPlainTextEdit(AOwner)
{
    // A scroll area shows its content on the viewport; update() on the memo itself would not
    // repaint the prompt.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { viewport()->update(); });
}

void TPromptMemo::SetPrompt(const QString& Value)
{
    if (FPrompt == Value)
        return;
    FPrompt = Value;
    viewport()->update();
}

void TPromptMemo::SetPromptFocused(bool Value)
{
    if (FPromptFocused == Value)
        return;
    FPromptFocused = Value;
    viewport()->update();
}

bool TPromptMemo::PromptShowing() const
{
    return document()->isEmpty() && (!hasFocus() || FPromptFocused);
}

void TPromptMemo::SetAlignment(TAlignment Value)
{
    FAlignment = Value;
    // The option is read, changed and written back so that its other settings, such as the wrap
    // mode, survive.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(HorzAlignment(Value));
    document()->setDefaultTextOption(option);
    viewport()->update();
}

void TPromptMemo::SetSelText(const QString& Value)
{
    // textCursor() returns a copy, but an edit through it changes the shared document, so the
    // cursor need not be set back.
    textCursor().insertText(Value);
}

void TPromptMemo::paintEvent(QPaintEvent* e)
{
    QPlainTextEdit::paintEvent(e);
    if (!PromptShowing() || FPrompt.isEmpty())
        return;
    const int margin = int(document()->documentMargin());
    const QRect r = viewport()->rect().adjusted(margin, margin, -margin, -margin);
    QPainter painter(viewport());
    painter.setFont(PromptFont());
    painter.setPen(PromptColor);
    painter.drawText(r, int(HorzAlignment(FAlignment) | Qt::AlignTop | Qt::TextWordWrap), FPrompt);
}

void TPromptMemo::focusInEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusInEvent(e);
    viewport()->update();
}

void TPromptMemo::focusOutEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusOutEvent(e);
    viewport()->update();
}

void TPromptMemo::keyReleaseEvent(QKeyEvent* e)
{
    QPlainTextEdit::keyReleaseEvent(e);
    if (OnSelChanged)
        OnSelChanged(this);
}

void TPromptMemo::mouseReleaseEvent(QMouseEvent* e)
{
    QPlainTextEdit::mouseReleaseEvent(e);
    if (OnSelChanged)
        OnSelChanged(this);
}

// --- TErrorEdit ---

TErrorEdit::TErrorEdit(QWidget* AOwner, TTimerClock* Clock) : QLineEdit(AOwner)
{
    // The timer must exist before textChanged is connected, because TextChange stops it without a
    // test.
    FTimer = (Clock ? *Clock : SystemTimerClock()).CreateTimer();
    FTimer->OnTimer = [this] {
        // Stopping at the first tick gives one check per pause in typing.
        FTimer->Stop();
        DoCheck();
        update();
    };
    connect(this, &QLineEdit::textChanged, this, [this] { TextChange(); });
}

// Defined here because the header just declares TMainTimer, and unique_ptr needs the complete type
// to delete it.
TErrorEdit::~TErrorEdit() = default;

void TErrorEdit::SetCheckDelay(int32_t Value)
{
    FCheckDelay = std::max(0, Value);
}

void TErrorEdit::DoCheck()
{
    if (!OnGetErrors)
        return;
    // The handler gets an empty list to fill. Without a handler the method has already returned
    // and the earlier errors stay.
    FErrors.clear();
    OnGetErrors(this, text(), FErrors);
}

void TErrorEdit::CheckErrors()
{
    DoCheck();
    update();
}

void TErrorEdit::SetText(const QString& Text)
{
    // setText emits textChanged before it returns, so TextChange runs while the flag is set.
    // OnChange still fires; FErrors keeps its old ranges until the next check.
    FUpdating = true;
    setText(Text);
    FUpdating = false;
}

void TErrorEdit::TextChange()
{
    // Stopping first restarts the wait: with a delay of 500, keys 200 ms apart give one check, 500
    // ms after the last key.
    FTimer->Stop();
    if (OnChange)
        OnChange(this);
    if (FUpdating)
        return;
    if (FCheckDelay > 0)
        FTimer->Start(FCheckDelay);
    else
        CheckErrors();
}

void TErrorEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    FTimer->Stop();
    // Leaving the edit runs the delayed check now. With no delay the check already ran at the
    // change, so a repaint is enough.
    if (FCheckDelay > 0)
        CheckErrors();
    update();
}

QChar TErrorEdit::Filtered(QChar Ch) const
{
    // The case is changed before the allowed set is tested, so the set must hold converted
    // characters: with upper case and "ABC", b becomes B and passes, while x becomes FReplaceChar.
    if (FCharCase == ecUpperCase)
        Ch = Ch.toUpper();
    else if (FCharCase == ecLowerCase)
        Ch = Ch.toLower();
    if (!FAllowedChars.isEmpty() && !FAllowedChars.contains(Ch))
        Ch = FReplaceChar;
    return Ch;
}

void TErrorEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Paste)) {
        QLineEdit::keyPressEvent(e);
        AfterPaste();
        return;
    }
    if (e->matches(QKeySequence::Cut)) {
        QLineEdit::keyPressEvent(e);
        if (OnCut)
            OnCut(this);
        return;
    }
    const QString typed = e->text();
    const bool control = e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!control && typed.size() == 1 && typed[0].isPrint() && !isReadOnly()) {
        const QChar ch = Filtered(typed[0]);
        // A character the filter leaves alone goes on to the base handler; a changed one is put in
        // with insert(), which also replaces the selection.
        if (ch != typed[0]) {
            insert(QString(ch));
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

QImage TErrorEdit::ZigzagPattern()
{
    QImage pattern(4, 4, QImage::Format_ARGB32);
    pattern.fill(Qt::transparent);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            pattern.setPixel(x, y, 0xFFFFFFFF);
    // Red runs through rows 1, 2, 3, 2 in columns 0 to 3, so tiles side by side join into 1, 2, 3,
    // 2, 1, 2 and so on without a break.
    for (const QPoint& p : {QPoint(0, 1), QPoint(1, 2), QPoint(2, 3), QPoint(3, 2)})
        pattern.setPixel(p, 0xFFFF0000);
    return pattern;
}

int32_t TErrorEdit::CharX(int32_t Index) const
{
    // Measured from the caret, whose place the edit knows even when it scrolls.
    const QFontMetrics fm(font());
    const QString t = text();
    const int caret = cursorPosition();
    // The caret's x plus the difference of two text widths. With 7-pixel characters, the caret at
    // index 5 and x 40, index 2 gives 40 + 14 - 35 = 19.
    return cursorRect().center().x() + fm.horizontalAdvance(t.left(Index)) - fm.horizontalAdvance(t.left(caret));
}

std::vector<QRect> TErrorEdit::ErrorRects() const
{
    std::vector<QRect> rects;
    const QString t = text();
    if (t.isEmpty() || !isEnabled())
        return rects;
    const QFontMetrics fm(font());
    const QRect client = rect();
    // Reads whole pairs, so a last number without a partner is ignored.
    for (size_t i = 0; i + 1 < FErrors.size(); i += 2) {
        // Both numbers are clamped to the text, which may have changed since the check: for 5
        // characters the pair 4, 10 becomes start 3, length 2.
        const int32_t start = std::clamp(FErrors[i] - 1, 0, int32_t(t.size()));
        const int32_t length = std::clamp(FErrors[i + 1], 0, int32_t(t.size()) - start);
        if (length <= 0)
            continue;
        const int32_t left = CharX(start);
        const int32_t right = start + length >= t.size() ? left + fm.horizontalAdvance(t.mid(start, length))
                                                         : CharX(start + length);
        // Both corners belong to the rectangle: bottom - 3 to bottom is 4 rows, the pattern's
        // height, and right - 1 is the last column covered.
        rects.emplace_back(QPoint(left, client.bottom() - 3), QPoint(right - 1, client.bottom()));
    }
    return rects;
}

void TErrorEdit::paintEvent(QPaintEvent* e)
{
    QLineEdit::paintEvent(e);
    const std::vector<QRect> rects = ErrorRects();
    if (rects.empty())
        return;
    QPainter painter(this);
    const QBrush brush(ZigzagPattern());
    for (const QRect& r : rects)
        painter.fillRect(r, brush);
}

void TErrorEdit::AfterPaste()
{
    if (!FAllowedChars.isEmpty() || FCharCase != ecNormal) {
        const int pos = cursorPosition();
        QString rebuilt = text();
        for (QChar& ch : rebuilt)
            ch = Filtered(ch);
        // setText moves the caret and drops the undo history, so it runs just when a character
        // changed. The filter maps one character to one, so the old caret position still fits.
        if (rebuilt != text()) {
            setText(rebuilt);
            setCursorPosition(pos);
        }
    }
    if (OnPaste)
        OnPaste(this);
}

void TErrorEdit::contextMenuEvent(QContextMenuEvent* e)
{
    // The caller owns the standard menu; the pointer deletes it after exec returns, when the
    // chosen action has run.
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The menu's own connections run first: these see the text after the paste or cut.
    for (QAction* action : menu->actions()) {
        // Matched by object name, since the visible labels depend on the language.
        if (action->objectName() == QLatin1String("edit-paste"))
            connect(action, &QAction::triggered, this, [this] { AfterPaste(); });
        else if (action->objectName() == QLatin1String("edit-cut"))
            connect(action, &QAction::triggered, this, [this] {
                if (OnCut)
                    OnCut(this);
            });
    }
    menu->exec(e->globalPos());
}
