/*
 * Draws a caption in a gap of a two-tone line: the setters store a value and request a repaint
 * only when it changes, and paintEvent works out all places afresh from those values and the
 * widget's current rectangle, font and palette.
 */
#include "controls/Separator.h"

#include <QtGui/QPainter>

#include <cmath>

TSeparator::TSeparator(QWidget* AOwner) : QWidget(AOwner)
{
    resize(120, 20);
}

void TSeparator::SetAlignment(TAlignment Value)
{
    if (FAlignment != Value) {
        FAlignment = Value;
        update();
    }
}

void TSeparator::SetIndent(int32_t Value)
{
    if (FIndent != Value) {
        FIndent = Value;
        update();
    }
}

void TSeparator::SetCaption(const QString& Value)
{
    if (FCaption != Value) {
        FCaption = Value;
        update();
    }
}

void TSeparator::paintEvent(QPaintEvent*)
{
    QPainter P(this);
    P.setFont(font());
    const QFontMetrics M(font());
    const QRect Client = rect();
    QRect Room = Client;
    // Keeps space for the indent on both sides plus 4 pixels: with a width of 120 and an indent of
    // 10 the caption is elided to 96.
    if (FIndent > 0)
        Room.setRight(Room.right() - (2 * FIndent + 4));
    const QString Shown = M.elidedText(FCaption, Qt::ElideRight, std::max(0, Room.width()));
    const int32_t TextW = M.horizontalAdvance(Shown);
    const int32_t TextH = M.height();
    // Exclusive bottoms, as the measured text rectangle has them.
    const int32_t Down = ((Client.top() + Client.bottom() + 1) - (Room.top() + TextH)) / 2 + 1;
    int32_t Left = Room.left();
    if (FAlignment == taLeftJustify)
        Left += FIndent;
    else if (FAlignment == taRightJustify)
        Left = Client.right() + 1 - FIndent - TextW;
    else
        Left = (Client.width() - TextW) / 2;
    // Two pixels of air on either side of the text. The lines below stop at this rectangle, so a
    // left-aligned caption with an indent of 10 has a line of 8 pixels before it.
    QRect Text(Left - 2, Room.top() + Down, TextW + 4, TextH);

    const int32_t Y = (Client.top() + Client.bottom() + 1) / 2 + int32_t(std::lround(TextH * 0.1));
    const auto Lines = [&](const QColor& Colour, int32_t At) {
        P.setPen(Colour);
        if (Text.left() > Client.left())
            P.drawLine(Client.left(), At, Text.left() - 1, At);
        if (Text.right() < Client.right())
            P.drawLine(Text.right() + 1, At, Client.right(), At);
    };
    // Dark above light, one pixel apart, gives the etched look.
    Lines(palette().color(QPalette::Dark), Y);
    Lines(palette().color(QPalette::Light), Y + 1);

    if (Shown.isEmpty())
        return;
    if (isEnabled()) {
        P.setPen(palette().color(QPalette::WindowText));
        P.drawText(Text, Qt::AlignCenter | Qt::TextSingleLine, Shown);
    } else {
        // The light copy, shifted by one pixel, must come first so that the dark text lies over
        // it.
        P.setPen(palette().color(QPalette::Light));
        P.drawText(Text.translated(1, 1), Qt::AlignCenter | Qt::TextSingleLine, Shown);
        P.setPen(palette().color(QPalette::Dark));
        P.drawText(Text, Qt::AlignCenter | Qt::TextSingleLine, Shown);
    }
}
