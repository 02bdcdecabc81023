#include "controls/PromptEdit.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtGui/QTextOption>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>

namespace {

QFont PromptFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setItalic(true);
    return font;
}

const QColor PromptColor(0x80, 0x80, 0x80);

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
    return text().isEmpty() && (!hasFocus() || FPromptFocused);
}

void TPromptEdit::paintEvent(QPaintEvent* e)
{
    QLineEdit::paintEvent(e);
    if (!PromptShowing() || FPrompt.isEmpty())
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins m = textMargins();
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
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(HorzAlignment(Value));
    document()->setDefaultTextOption(option);
    viewport()->update();
}

void TPromptMemo::SetSelText(const QString& Value)
{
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
