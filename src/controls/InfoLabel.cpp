/*
 * Three text widgets: a label that shortens, wraps or grows with its text, a label filled from a
 * format string, and a read-only text box that scrolls vertically. In the two labels a new caption
 * is stored, AdjustBounds fits the size if automatic sizing is on, and a repaint is requested. The
 * text box leaves drawing to an inner QLabel and works out for itself whether the scroll bar is
 * needed. Measuring and painting must use matching text flags, or the text no longer fits the size
 * computed for it.
 */
#include "controls/InfoLabel.h"

#include "platform/win/QtTypes.h"
#include "platform/win/SysColors.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

#include <exception>

namespace {

bool LooksLikePath(const QString& s)
{
    if (s.startsWith(QLatin1String("\\\\")))
        return true;
    if (s.size() >= 3 && s[1] == QLatin1Char(':') && s[2] == QLatin1Char('\\'))
        return true;
    return s.size() >= 2 && s[0] == QLatin1Char('/') && s[1] != QLatin1Char('/');
}

int AlignFlags(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify:
        return Qt::AlignRight;
    case taCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

// Text that fits is returned unchanged, and other text that is no path loses its end. For
// C:\Data\Plans\a.txt the tail is \a.txt, and characters before it are dropped one by one, giving
// for example C:\Data\Pl…\a.txt.
QString ShortenLabelText(const QString& Text, const QFontMetrics& Metrics, int32_t Width)
{
    if (Metrics.horizontalAdvance(Text) <= Width)
        return Text;
    if (!LooksLikePath(Text))
        return Metrics.elidedText(Text, Qt::ElideRight, std::max(0, Width));
    // The folders in the middle give way first; the file name stays as long as it fits.
    const QString ellipsis(QChar(0x2026));
    // The later of the two separators counts, so paths mixing both kinds still split before the
    // file name.
    const int32_t sep =
        int32_t(std::max(Text.lastIndexOf(QLatin1Char('\\')), Text.lastIndexOf(QLatin1Char('/'))));
    const QString tail = Text.mid(sep);
    // When even the file name is too wide, its beginning is cut, which keeps the extension
    // readable.
    if (Metrics.horizontalAdvance(ellipsis + tail) > Width)
        return Metrics.elidedText(tail, Qt::ElideLeft, std::max(0, Width));
    int32_t keep = sep;
    // Ends at 0 at the latest, where the check above has already shown that the ellipsis and the
    // tail fit.
    while (keep > 0 && Metrics.horizontalAdvance(Text.left(keep) + ellipsis + tail) > Width)
        --keep;
    return Text.left(keep) + ellipsis + tail;
}

// ---------------------------------------------------------------- TInfoLabel

TInfoLabel::TInfoLabel(QWidget* AOwner) : QWidget(AOwner)
{
    resize(ScaleDpi(65), ScaleDpi(17));
}

void TInfoLabel::SetCaption(const QString& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    AdjustBounds();
    update();
}

// A caption that is not a whole number counts as 0.
int32_t TInfoLabel::Value() const
{
    bool ok = false;
    const int32_t v = FCaption.toInt(&ok);
    return ok ? v : 0;
}

void TInfoLabel::SetValue(int32_t Value)
{
    SetCaption(QString::number(Value));
}

void TInfoLabel::SetIndent(int32_t Value)
{
    if (Value == FIndent)
        return;
    FIndent = Value;
    AdjustBounds();
    update();
}

void TInfoLabel::SetAlignment(TAlignment Value)
{
    FAlignment = Value;
    update();
}

void TInfoLabel::SetLayout(TTextLayout Value)
{
    FLayout = Value;
    update();
}

void TInfoLabel::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

void TInfoLabel::SetTransparent(bool Value)
{
    FTransparent = Value;
    update();
}

void TInfoLabel::SetWordWrap(bool Value)
{
    FWordWrap = Value;
    AdjustBounds();
    update();
}

void TInfoLabel::SetShowAccelChar(bool Value)
{
    FShowAccelChar = Value;
    update();
}

void TInfoLabel::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    AdjustBounds();
    update();
}

// Shared by measuring and painting. The text is always aligned to the top here, because paintEvent
// applies FLayout by moving the rectangle.
int TInfoLabel::TextFlags() const
{
    int flags = AlignFlags(FAlignment) | Qt::AlignTop | Qt::TextExpandTabs;
    if (FWordWrap)
        flags |= Qt::TextWordWrap;
    if (FShowAccelChar)
        flags |= Qt::TextShowMnemonic;
    return flags;
}

QRect TInfoLabel::TextRect() const
{
    return rect().adjusted(FIndent, 0, -FIndent, 0);
}

// Only a label of fixed size on a single line shortens its text; the others grow or wrap instead.
QString TInfoLabel::ShownText() const
{
    if (FAutoSize || FWordWrap)
        return FCaption;
    return ShortenLabelText(FCaption, QFontMetrics(font()), TextRect().width());
}

void TInfoLabel::AdjustBounds()
{
    if (!FAutoSize)
        return;
    const QFontMetrics metrics(font());
    // An empty caption is measured as a space, so the label keeps the height of a line.
    const QString text = FCaption.isEmpty() ? QStringLiteral(" ") : FCaption;
    const QRect measured =
        metrics.boundingRect(QRect(0, 0, FWordWrap ? width() : 0x7FFF, 0x7FFF), TextFlags(), text);
    // With word wrap the width is given and only the height follows. Otherwise the indent is added
    // on both sides, matching what TextRect takes off: a text 50 wide with indent 3 needs 56.
    resize(FWordWrap ? width() : measured.width() + 2 * FIndent, measured.height());
}

// Fits the height to the text at the present width and returns the change, negative when the label
// shrank. From 17 pixels, a text measuring 30 gives a height of 32 and a result of 15, unless
// FAutoSize is on: SetCaption may then resize again, which is why the height is read last.
int32_t TInfoLabel::AutoSizeText(const QString& Text)
{
    const QString text = Text.isEmpty() ? QStringLiteral("X") : Text;
    const QRect area = TextRect();
    const QRect measured = QFontMetrics(font()).boundingRect(
        QRect(area.left(), 0, std::max(1, area.width()), 0x7FFF), TextFlags(), text);
    const int32_t old = height();
    resize(width(), measured.height() + 2);
    SetCaption(Text);
    return height() - old;
}

void TInfoLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!FTransparent)
        painter.fillRect(rect(), ToQColor(FColor));
    painter.setFont(font());
    const int flags = TextFlags();
    QRect r = TextRect();
    const QString text = ShownText();
    if (FLayout != tlTop) {
        const QRect measured = painter.boundingRect(r, flags, text.isEmpty() ? QStringLiteral(" ") : text);
        // bottom() is the last row inside the rectangle, hence the extra 1. With height 17 and a
        // text 15 high, bottom() is 14 and the offset 2; a centred layout takes half of that.
        int32_t offset = height() - measured.bottom() - 1;
        if (FLayout == tlCenter)
            offset /= 2;
        r.translate(0, offset);
    }
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(r, flags, text);
    } else {
        // Disabled text looks engraved: the highlight goes one pixel down and right, and the
        // shadow must be drawn after it to lie on top.
        painter.setPen(ToQColor(clBtnHighlight));
        painter.drawText(r.translated(1, 1), flags, text);
        painter.setPen(ToQColor(clBtnShadow));
        painter.drawText(r, flags, text);
    }
}

// ---------------------------------------------------------------- TFormatLabel

TFormatLabel::TFormatLabel(QWidget* AOwner) : QWidget(AOwner)
{
    setAutoFillBackground(false);
}

// The raw format string is shown until Values fills it in.
void TFormatLabel::SetFormat(const QString& Value)
{
    if (Value == FFormat)
        return;
    FFormat = Value;
    SetCaption(Value);
}

// Failures in formatting do not reach the caller; the label shows the error text or a fixed marker
// instead. FFormat is kept apart from the caption, so Values can be called again with new
// arguments.
void TFormatLabel::Values(std::span<const TFormatArg> Args)
{
    try {
        SetCaption(FormatStored(FFormat, Args));
    } catch (const EConvertError& e) {
        SetCaption(e.Message());
    } catch (...) {
        SetCaption(QStringLiteral("?FEH?"));
    }
}

void TFormatLabel::SetCaption(const QString& Value)
{
    FCaption = Value;
    AdjustBounds();
    update();
}

void TFormatLabel::SetAlignment(TAlignment Value)
{
    FAlignment = Value;
    update();
}

void TFormatLabel::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    AdjustBounds();
}

void TFormatLabel::AdjustBounds()
{
    if (!FAutoSize)
        return;
    const QFontMetrics metrics(font());
    const QRect measured = metrics.boundingRect(QRect(0, 0, 0x7FFF, 0x7FFF), Qt::TextExpandTabs,
                                                FCaption.isEmpty() ? QStringLiteral(" ") : FCaption);
    resize(measured.width(), measured.height());
}

void TFormatLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), AlignFlags(FAlignment) | Qt::AlignVCenter | Qt::TextExpandTabs, FCaption);
}

// ---------------------------------------------------------------- TTextBox

TTextBox::TTextBox(QWidget* AOwner) : QScrollArea(AOwner), FPage(new QWidget), FText(new QLabel(FPage))
{
    FText->setWordWrap(true);
    FText->setTextFormat(Qt::PlainText);
    FText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FText->setAutoFillBackground(false);
    // The scroll area takes ownership of FPage here, and FText goes with it as its child.
    setWidget(FPage);
    // LayoutText sets the page size itself, so the scroll area must not stretch the page.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    SetColor(clWhite);
    UpdateFrame();
    resize(ScaleDpi(185), ScaleDpi(41));
    LayoutText();
}

// FCaption stands in while the label holds no text.
QString TTextBox::Text() const
{
    const QString text = FText->text();
    return text.isEmpty() ? FCaption : text;
}

void TTextBox::SetText(const QString& Value)
{
    if (Value == FText->text())
        return;
    FText->setText(Value);
    LayoutText();
}

TAlignment TTextBox::Alignment() const
{
    const Qt::Alignment a = FText->alignment();
    if (a & Qt::AlignRight)
        return taRightJustify;
    if (a & Qt::AlignHCenter)
        return taCenter;
    return taLeftJustify;
}

void TTextBox::SetAlignment(TAlignment Value)
{
    // Setting the alignment replaces all its flags, so the top alignment has to be given again.
    FText->setAlignment(Qt::Alignment(AlignFlags(Value)) | Qt::AlignTop);
}

void TTextBox::SetBorderStyle(TBorderStyle Value)
{
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    UpdateFrame();
    LayoutText();
}

void TTextBox::SetCtlThreeD(bool Value)
{
    if (Value == FCtl3D)
        return;
    FCtl3D = Value;
    UpdateFrame();
    LayoutText();
}

void TTextBox::SetColor(TColor Value)
{
    FColor = Value;
    // The page and label lie inside the viewport and inherit this palette, so the colour reaches
    // them too.
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, ToQColor(Value));
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
}

// Changes the frame width and so the room for text; the setters therefore call LayoutText
// afterwards.
void TTextBox::UpdateFrame()
{
    if (FBorderStyle == bsNone) {
        setFrameStyle(QFrame::NoFrame);
    } else if (FCtl3D) {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    }
}

void TTextBox::LayoutText()
{
    // Switching the scroll bar resizes the viewport, which can lead back here through resizeEvent;
    // the flag stops that recursion.
    if (FResizing)
        return;
    FResizing = true;
    // The bar is decided here: the text is measured in the width left without it, then with it.
    const QFontMetrics metrics(FText->font());
    const int flags = Qt::TextWordWrap | Qt::TextExpandTabs;
    const auto measure = [&](int32_t width) {
        return metrics.boundingRect(QRect(0, 0, std::max(1, width), 0x7FFFFF), flags, FText->text()).height();
    };
    const QRect frame = contentsRect();
    // The 4 is a margin of 2 pixels on each side, the same as in the geometry set below.
    int32_t textWidth = frame.width() - 4;
    int32_t textHeight = measure(textWidth);
    // In a frame 100 high, a text of 96 still fits and one of 97 gets the bar.
    const bool bar = textHeight + 4 > frame.height();
    if (bar) {
        // The narrower width may wrap the text into more lines, so the height is measured again.
        textWidth -= verticalScrollBar()->sizeHint().width();
        textHeight = measure(textWidth);
    }
    setVerticalScrollBarPolicy(bar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    FText->setGeometry(2, 2, std::max(1, textWidth), textHeight);
    FPage->resize(std::max(1, textWidth + 4), textHeight + 4);
    FResizing = false;
}

void TTextBox::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    LayoutText();
}
