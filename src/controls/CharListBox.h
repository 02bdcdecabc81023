// A fixed table of the characters 32 to 255 of one font, 32 to a row, with the selected one
// drawn enlarged.
#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class TCharListBox : public QWidget
{
public:
    explicit TCharListBox(QWidget* AOwner = nullptr);
    ~TCharListBox() override;

    // Code of the selected character, 32 to 255 once one is chosen.
    int32_t SelChar() const { return FSelChar; }
    void SetSelChar(int32_t Value);
    const QString& Fontname() const { return FFontName; }
    void SetFontname(const QString& Value);
    // A symbol font maps the codes to U+F020..U+F0FF, any other font through Windows-1252.
    bool SymbolFont() const { return FSymbolFont; }
    void SetSymbolFont(bool Value);

    int32_t CellWidth() const { return FCellWidth; }
    int32_t CellHeight() const { return FCellHeight; }
    // The grid area inside the margin and the sunken edge.
    QRect GridRect() const;
    // The cell of a code, in control coordinates.
    QRect CellRect(int32_t Code) const;

    // The character a code stands for in a text or a symbol font.
    static QChar CodeToChar(int32_t Code, bool Symbol);

    std::function<void(QObject* Sender)> OnDblClick;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void PaintBuffer();
    QSize FixedSize() const;

    QImage FBuffer;
    int32_t FSelChar = 0;
    QString FFontName = QStringLiteral("Arial");
    bool FSymbolFont = false;
    int32_t FCellWidth;
    int32_t FCellHeight;
};
