/*
 * Paints a table of characters into an offscreen image and lets the mouse and the arrow keys move
 * one selected code in it. FSelChar is the state that painting and input share: presses write it
 * directly, keys go through SetSelChar, and paintEvent then redraws the whole image and copies it
 * to the widget. The cell size is fixed at construction, and both painting and hit testing depend
 * on it. The owner is called back on a double click only and otherwise reads the selection when it
 * needs it.
 */
#include "controls/CharListBox.h"

#include "foundation/Basics.h"
#include "platform/win/AnsiCodePage.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace {

constexpr int32_t Columns = 32;
// 7 rows of 32 hold 224 codes, exactly 32 to 255, so no cell is empty and a wrap between the first
// and last row lands on a valid code.
constexpr int32_t Rows = 7;
constexpr int32_t FirstCode = 32;
constexpr int32_t LastCode = 255;
constexpr int32_t Margin = 10;
constexpr int32_t EdgeWidth = 2;

} // namespace

TCharListBox::TCharListBox(QWidget* AOwner)
    : QWidget(AOwner), FCellWidth(ScaleDpi(20)), FCellHeight(ScaleDpi(25))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(FixedSize());
    FBuffer = QImage(FixedSize(), QImage::Format_ARGB32_Premultiplied);
}

TCharListBox::~TCharListBox() = default;

QSize TCharListBox::FixedSize() const
{
    // 24 is twice Margin + EdgeWidth, which leaves GridRect a whole number of cells; the three
    // have to change together.
    return QSize(Columns * FCellWidth + 24, Rows * FCellHeight + 24);
}

// Codes below 32, such as the initial 0, count as no selection: PaintBuffer then enlarges nothing.
void TCharListBox::SetSelChar(int32_t Value)
{
    if (Value == FSelChar)
        return;
    FSelChar = Value;
    update();
}

void TCharListBox::SetFontname(const QString& Value)
{
    if (Value == FFontName)
        return;
    FFontName = Value;
    update();
}

void TCharListBox::SetSymbolFont(bool Value)
{
    if (Value == FSymbolFont)
        return;
    FSymbolFont = Value;
    update();
}

QChar TCharListBox::CodeToChar(int32_t Code, bool Symbol)
{
    if (Code < 0 || Code > 255)
        return QChar();
    if (Symbol)
        return QChar(char16_t(0xF000 + Code));
    const char byte = char(Code);
    const QString s = AnsiToUnicode(&byte, 1);
    return s.isEmpty() ? QChar() : s.at(0);
}

QRect TCharListBox::GridRect() const
{
    const int32_t inset = Margin + EdgeWidth;
    return QRect(inset, inset, width() - 2 * inset, height() - 2 * inset);
}

QRect TCharListBox::CellRect(int32_t Code) const
{
    const QRect grid = GridRect();
    // Code 65 has index 33, so column 1 and row 1; with 20 x 25 cells its corner is at (32, 37).
    const int32_t index = Code - FirstCode;
    return QRect(grid.left() + (index % Columns) * FCellWidth, grid.top() + (index / Columns) * FCellHeight,
                 FCellWidth, FCellHeight);
}

void TCharListBox::PaintBuffer()
{
    if (FBuffer.size() != size())
        FBuffer = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    FBuffer.fill(palette().color(QPalette::Window));
    QPainter p(&FBuffer);

    // sunken edge around the grid area
    const QRect edge = rect().adjusted(Margin, Margin, -Margin, -Margin);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor shadow = palette().color(QPalette::Shadow);
    const QColor light = palette().color(QPalette::Light);
    const QColor mid = palette().color(QPalette::Midlight);
    p.setPen(dark);
    p.drawLine(edge.topLeft(), edge.topRight());
    p.drawLine(edge.topLeft(), edge.bottomLeft());
    p.setPen(shadow);
    p.drawLine(edge.topLeft() + QPoint(1, 1), edge.topRight() + QPoint(-1, 1));
    p.drawLine(edge.topLeft() + QPoint(1, 1), edge.bottomLeft() + QPoint(1, -1));
    p.setPen(light);
    p.drawLine(edge.bottomLeft(), edge.bottomRight());
    p.drawLine(edge.topRight(), edge.bottomRight());
    p.setPen(mid);
    p.drawLine(edge.bottomLeft() + QPoint(1, -1), edge.bottomRight() + QPoint(-1, -1));
    p.drawLine(edge.topRight() + QPoint(-1, 1), edge.bottomRight() + QPoint(-1, -1));

    const QRect grid = GridRect();
    p.fillRect(grid, Qt::white);
    p.setPen(QColor(0x80, 0x80, 0x80));
    for (int32_t k = 1; k < Rows; ++k)
        p.drawLine(grid.left(), grid.top() + k * FCellHeight, grid.right(), grid.top() + k * FCellHeight);
    for (int32_t k = 1; k < Columns; ++k)
        p.drawLine(grid.left() + k * FCellWidth, grid.top(), grid.left() + k * FCellWidth, grid.bottom());

    QFont font(FFontName);
    font.setPixelSize(ScaleDpi(16));
    p.setFont(font);
    p.setPen(Qt::black);
    for (int32_t code = FirstCode; code <= LastCode; ++code) {
        // Left out here because the enlarged cell is translucent and the small character would
        // show through it.
        if (code == FSelChar)
            continue;
        p.drawText(CellRect(code), Qt::AlignCenter, QString(CodeToChar(code, FSymbolFont)));
    }

    if (FSelChar >= FirstCode) {
        // The cell grows by 10 pixels on each side over its neighbours, so it has to be painted
        // after them.
        const QRect cell = CellRect(FSelChar).adjusted(-10, -10, 10, 10);
        p.fillRect(cell, QColor(255, 255, 255, 160));
        QColor over = hasFocus() ? palette().color(QPalette::Highlight) : QColor(Qt::yellow);
        over.setAlpha(hasFocus() ? 128 : 64);
        p.fillRect(cell, over);
        p.setPen(QColor(0x80, 0x80, 0x80));
        // drawRect with a thin pen reaches one pixel beyond the given width and height; the
        // smaller rectangle keeps the frame on the fill.
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        font.setPixelSize(ScaleDpi(32));
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(cell, Qt::AlignCenter, QString(CodeToChar(FSelChar, FSymbolFont)));
    }
}

void TCharListBox::paintEvent(QPaintEvent*)
{
    PaintBuffer();
    QPainter p(this);
    p.drawImage(0, 0, FBuffer);
}

void TCharListBox::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // setFixedSize can cause another resize event; the comparison ends that chain.
    if (size() != FixedSize())
        setFixedSize(FixedSize());
}

void TCharListBox::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    const int32_t x = pos.x() - Margin;
    const int32_t y = pos.y() - Margin;
    // a press in the margins keeps the selection
    if (x >= 0 && y >= 0 && x < Columns * FCellWidth && y < Rows * FCellHeight) {
        const int32_t code = x / FCellWidth + (y / FCellHeight) * Columns + FirstCode;
        if (code <= LastCode)
            FSelChar = code;
    }
    update();
    QWidget::mousePressEvent(e);
    setFocus(Qt::MouseFocusReason);
}

void TCharListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt's default handler calls mousePressEvent, so the cell under the pointer is selected before
    // OnDblClick runs.
    QWidget::mouseDoubleClickEvent(e);
    if (OnDblClick)
        OnDblClick(this);
}

void TCharListBox::keyPressEvent(QKeyEvent* e)
{
    int32_t c = FSelChar;
    switch (e->key()) {
    case Qt::Key_Left:
        // With nothing selected, Left goes to 255, while the other three arrows go to 32.
        c = c <= FirstCode ? LastCode : c - 1;
        break;
    case Qt::Key_Right:
        c = c < FirstCode ? FirstCode : c >= LastCode ? FirstCode : c + 1;
        break;
    case Qt::Key_Up:
        // From the first row Up wraps to the last one in the same column: 40 + 192 = 232.
        c = c < FirstCode ? FirstCode : c < FirstCode + Columns ? c + (Rows - 1) * Columns : c - Columns;
        break;
    case Qt::Key_Down:
        // The last row begins at 224, so 223 still moves down to 255, while 230 wraps to 38.
        c = c < FirstCode ? FirstCode : c < LastCode + 1 - Columns ? c + Columns : c - (Rows - 1) * Columns;
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    SetSelChar(c);
}

void TCharListBox::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    // The colour over the selected cell depends on the focus.
    update();
}

void TCharListBox::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    update();
}
