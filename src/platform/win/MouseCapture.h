// Mouse capture: the widget that receives all mouse input until released, made a mouse grab where
// the display server offers one. Main thread only.
#pragma once

class QWidget;

// Captures the mouse to Widget; a hidden widget is only recorded.
void SetCapture(QWidget* Widget);
// Releases the capture when Widget holds it (any holder for null).
void ReleaseCapture(QWidget* Widget = nullptr);
// The widget holding the capture, or null.
QWidget* GetCapture();
