// The system caret: one per application, owned by the widget that created it, drawn by that
// widget over its picture and blinking at the style's cursor flash time. It is not drawn while
// its owner lacks the focus.
#pragma once

#include <QtCore/QRect>

#include <cstdint>

class QPainter;
class QWidget;

// Replaces any caret; the new one is hidden until ShowCaret.
bool CreateCaret(QWidget* Owner, int32_t Width, int32_t Height);
bool DestroyCaret();
// In the owner's coordinates.
bool SetCaretPos(int32_t X, int32_t Y);
// Hiding counts: each HideCaret needs one ShowCaret. False when Owner has no caret.
bool ShowCaret(QWidget* Owner);
bool HideCaret(QWidget* Owner);

QWidget* CaretOwner();
QRect CaretRect();
// Shown, its owner focused and in the lit half of the blink.
bool CaretLit();
// Draws the caret when Owner owns it and it is lit.
void PaintCaret(const QWidget* Owner, QPainter& Painter);
