// Application-wide event hooks of the main window, in one application event filter:
// - key and wheel preview: the main window sees the keys and wheel turns of its controls
//   before they do;
// - a message hook that sees key events only while the main window is the active window,
//   before the key preview and the controls;
// - cursor capture: while a button is held over a widget the mouse is grabbed by it and its
//   positions are clamped into a rectangle.
// Main thread only.
#pragma once

#include <QtCore/QRect>

#include <functional>

class QKeyEvent;
class QPoint;
class QWheelEvent;
class QWidget;

class TAppEvents
{
public:
    // A key handler answers true when it consumed the key; the controls then never see it.
    using TKeyHandler = std::function<bool(QKeyEvent* Event)>;

    // Keys (press and release, auto-repeat included) sent to the main window or to any of its
    // controls reach KeyDown and KeyUp first. A null window or empty handlers switch it off.
    static void SetKeyPreview(QWidget* MainWindow, TKeyHandler KeyDown, TKeyHandler KeyUp);
    // Sees every key press and release while the main window (of SetKeyPreview, or the one
    // given here) is the active window and no pop-up is open; runs before the key preview.
    // An empty hook removes it.
    static void SetMessageHook(TKeyHandler Hook);
    static void SetMessageHook(QWidget* MainWindow, TKeyHandler Hook);
    // Wheel events sent to the main window or any of its controls reach Handler first; true
    // consumes the event.
    using TWheelHandler = std::function<bool(QWidget* Receiver, QWheelEvent* Event)>;
    static void SetWheelPreview(QWidget* MainWindow, TWheelHandler Handler);
    // Removes previews, hook and capture.
    static void Clear();

    static QWidget* MainWindow();
    // The main window is the application's active window and no pop-up is open.
    static bool MainWindowActive();

    // The widget that receives keys is an editable input: a line edit or spin box that is not
    // read-only, a text edit that is not read-only, an editable combo box (or a part of one).
    // While a key is being delivered this is the key's receiver, otherwise the focus widget.
    static bool FocusInEditableInput();
    static bool IsEditableInput(const QWidget* Widget);

    // Grabs the mouse for Widget and keeps its positions inside Clip (widget coordinates)
    // until ReleaseCapture. Capture with an empty rectangle only grabs.
    static void CaptureMouse(QWidget* Widget, const QRect& Clip = QRect());
    static void ReleaseCapture();
    static QWidget* CaptureWidget();
    static QRect CaptureClip();
    // Pos of CaptureWidget clamped into the capture rectangle; unchanged without a capture.
    static QPoint ClampToCapture(const QPoint& Pos);
};
