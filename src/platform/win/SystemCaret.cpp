/*
 * Keeps the one caret shared by all widgets: its owner, rectangle, hide count and blink phase. The
 * calls change this state and request updates; the drawing happens when the owner's paint code
 * calls PaintCaret. A new caret starts hidden, so CreateCaret must be followed by ShowCaret.
 */
#include "platform/win/SystemCaret.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QStyleHints>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

struct TCaretState
{
    // Becomes null by itself when the widget is destroyed, which the other calls treat as no
    // caret.
    QPointer<QWidget> Owner;
    QRect Rect;
    // The caret can show only at 0; each hide needs its own show.
    int32_t HideCount = 1;
    bool Phase = true;
    std::unique_ptr<QTimer> Blink;

    void Repaint() const
    {
        if (Owner)
            Owner->update(Rect);
    }
    void Restart()
    {
        Phase = true;
        if (!Blink) {
            Blink = std::make_unique<QTimer>();
            QObject::connect(Blink.get(), &QTimer::timeout, [this] {
                Phase = !Phase;
                Repaint();
            });
        }
        // The flash time covers a full on and off cycle, so 1000 ms toggles every 500. At zero or
        // less the caret stays lit.
        const int flash = QGuiApplication::styleHints()->cursorFlashTime();
        if (flash > 0)
            Blink->start(flash / 2);
        else
            Blink->stop();
    }
};

TCaretState& State()
{
    static TCaretState state;
    return state;
}

} // namespace

bool CreateCaret(QWidget* Owner, int32_t Width, int32_t Height)
{
    if (!Owner)
        return false;
    TCaretState& s = State();
    // Updates the old owner's area before the state changes, or the previous caret could stay on
    // screen.
    s.Repaint();
    s.Owner = Owner;
    s.Rect = QRect(s.Rect.topLeft(), QSize(std::max(1, Width), std::max(1, Height)));
    s.HideCount = 1;
    s.Restart();
    return true;
}

bool DestroyCaret()
{
    TCaretState& s = State();
    if (!s.Owner)
        return false;
    s.Repaint();
    s.Owner = nullptr;
    s.HideCount = 1;
    if (s.Blink)
        s.Blink->stop();
    return true;
}

bool SetCaretPos(int32_t X, int32_t Y)
{
    TCaretState& s = State();
    if (!s.Owner)
        return false;
    // The old place is updated to erase the caret, the new one to draw it.
    s.Repaint();
    s.Rect.moveTopLeft(QPoint(X, Y));
    s.Phase = true;
    s.Repaint();
    return true;
}

bool ShowCaret(QWidget* Owner)
{
    TCaretState& s = State();
    if (!s.Owner || s.Owner != Owner)
        return false;
    // After two hides the first show only lowers the count to 1; the second reaches 0 and restarts
    // the blink in its lit phase.
    if (s.HideCount > 0 && --s.HideCount == 0) {
        s.Restart();
        s.Repaint();
    }
    return true;
}

bool HideCaret(QWidget* Owner)
{
    TCaretState& s = State();
    if (!s.Owner || s.Owner != Owner)
        return false;
    if (s.HideCount++ == 0)
        s.Repaint();
    return true;
}

QWidget* CaretOwner()
{
    return State().Owner;
}

QRect CaretRect()
{
    return State().Rect;
}

bool CaretLit()
{
    const TCaretState& s = State();
    return s.Owner && s.HideCount == 0 && s.Phase && s.Owner->hasFocus();
}

void PaintCaret(const QWidget* Owner, QPainter& Painter)
{
    if (!Owner || CaretOwner() != Owner || !CaretLit())
        return;
    Painter.save();
    // XOR with white inverts what lies beneath, so the caret contrasts with black and white alike.
    Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    Painter.fillRect(CaretRect(), Qt::white);
    Painter.restore();
}
