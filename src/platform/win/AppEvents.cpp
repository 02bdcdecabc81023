/*
 * Watches the application's key, wheel and mouse events through one event filter, before the
 * widgets get them. A key goes first to the message hook and then to the main window's key
 * handlers, and a handler that returns true consumes it. Wheel events go to their own handler, and
 * mouse moves and releases of the capturing widget are kept inside its clip rectangle. The static
 * TAppEvents functions only set and read the state of the filter object, which exists as long as
 * the QApplication does.
 */
#include "platform/win/AppEvents.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>

#include <algorithm>

namespace {

class TAppEventFilter : public QObject
{
public:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    // Windows and receivers are held in QPointers, which turn null when the widget is destroyed,
    // so the filter never compares with a stale address.
    QPointer<QWidget> MainWindow;
    TAppEvents::TKeyHandler KeyDown;
    TAppEvents::TKeyHandler KeyUp;
    TAppEvents::TKeyHandler Hook;
    QPointer<QWidget> WheelWindow;
    TAppEvents::TWheelHandler Wheel;

    QPointer<QWidget> Capture;
    // In the coordinates of the capturing widget; an empty rectangle means no clamping.
    QRect Clip;

    // The key event being delivered: Qt passes an ignored key on to the parents of its
    // receiver with the same event object; those deliveries are not new keys.
    const QEvent* LastKey = nullptr;
    QPointer<QWidget> LastReceiver;
    QEvent::Type LastType = QEvent::None;
    int LastCode = 0;
    Qt::KeyboardModifiers LastModifiers;
    // Set only while a key is being handled; FocusInEditableInput prefers it to the focus widget.
    QPointer<QWidget> KeyReceiver;
    bool Resending = false;

private:
    bool IsPropagation(QWidget* Receiver, QKeyEvent* Key) const;
    bool FilterKey(QWidget* Receiver, QKeyEvent* Key);
    bool FilterMouse(QWidget* Receiver, QMouseEvent* Mouse);
    bool FilterWheel(QWidget* Receiver, QWheelEvent* Wheel);

    // Wheel events travel up to the parents like keys.
    const QEvent* LastWheel = nullptr;
    QPointer<QWidget> LastWheelReceiver;
};

// Creates the filter on first use and returns null while there is no application, which is why the
// callers test the result.
TAppEventFilter* Filter()
{
    static TAppEventFilter* Instance = nullptr;
    if (!Instance && qApp) {
        Instance = new TAppEventFilter;
        Instance->setParent(qApp);
        qApp->installEventFilter(Instance);
        // The application deletes the filter as its child; forgetting the pointer lets a later
        // QApplication get a new one.
        QObject::connect(qApp, &QObject::destroyed, [] { Instance = nullptr; });
    }
    return Instance;
}

bool TAppEventFilter::IsPropagation(QWidget* Receiver, QKeyEvent* Key) const
{
    // The address alone proves nothing, since a new event may be built where the last one was;
    // type, key and modifiers must agree as well.
    if (Key != LastKey || Key->type() != LastType || Key->key() != LastCode
        || Key->modifiers() != LastModifiers || !LastReceiver)
        return false;
    // LastReceiver stays the first receiver during the climb, so a grandparent is recognised like
    // a parent. The same widget again counts as a new key.
    return Receiver != LastReceiver && Receiver->isAncestorOf(LastReceiver);
}

bool TAppEventFilter::FilterKey(QWidget* Receiver, QKeyEvent* Key)
{
    if (IsPropagation(Receiver, Key))
        return false;
    LastKey = Key;
    LastReceiver = Receiver;
    LastType = Key->type();
    LastCode = Key->key();
    LastModifiers = Key->modifiers();

    QPointer<QWidget> Previous = KeyReceiver;
    KeyReceiver = Receiver;
    // Puts the former receiver back on every return. A handler may run an event loop in which
    // further keys are filtered, and after those the outer key must have its own receiver again.
    struct TRestore
    {
        QPointer<QWidget>& Target;
        QPointer<QWidget> Value;
        ~TRestore() { Target = Value; }
    } Restore{KeyReceiver, Previous};

    const bool Press = Key->type() == QEvent::KeyPress;
    // The hook sees presses and releases alike, but only while the main window is active; when it
    // returns true, the window's key handlers are not called.
    if (Hook && TAppEvents::MainWindowActive()) {
        // Copies keep the handler alive should it replace itself.
        const TAppEvents::TKeyHandler H = Hook;
        if (H(Key))
            return true;
    }
    // Unlike the hook, this needs the receiver to lie in the main window, so keys typed in a
    // dialog skip KeyDown and KeyUp.
    if (MainWindow && Receiver->window() == MainWindow) {
        const TAppEvents::TKeyHandler H = Press ? KeyDown : KeyUp;
        if (H && H(Key))
            return true;
    }
    return false;
}

bool TAppEventFilter::FilterMouse(QWidget* Receiver, QMouseEvent* Mouse)
{
    if (Resending || Receiver != Capture || Clip.isEmpty())
        return false;
    const QPoint Pos = Mouse->position().toPoint();
    const QPoint Clamped = TAppEvents::ClampToCapture(Pos);
    // A position inside the clip goes on as the original event; only one that has to change is
    // replaced by a copy.
    if (Clamped == Pos)
        return false;
    // The global position is computed from the clamped point so that both positions of the copy
    // agree.
    QMouseEvent Copy(Mouse->type(), QPointF(Clamped), QPointF(Receiver->mapToGlobal(Clamped)),
        Mouse->button(), Mouse->buttons(), Mouse->modifiers(), Mouse->pointingDevice());
    Copy.setTimestamp(Mouse->timestamp());
    // sendEvent passes through this filter again, and the flag lets the copy reach the widget.
    Resending = true;
    QCoreApplication::sendEvent(Receiver, &Copy);
    Resending = false;
    // The original is swallowed by returning true, so its sender learns only from this line
    // whether the widget accepted the event.
    Mouse->setAccepted(Copy.isAccepted());
    return true;
}

bool TAppEventFilter::FilterWheel(QWidget* Receiver, QWheelEvent* Event)
{
    if (Event == LastWheel && LastWheelReceiver && Receiver != LastWheelReceiver
        && Receiver->isAncestorOf(LastWheelReceiver))
        return false;
    // Remembered even when no handler is set, so that one installed during the climb does not take
    // the event for a new one.
    LastWheel = Event;
    LastWheelReceiver = Receiver;
    if (!Wheel || !WheelWindow || Receiver->window() != WheelWindow)
        return false;
    // A copy, as with the keys: the handler may replace or clear itself while it runs.
    const TAppEvents::TWheelHandler H = Wheel;
    return H(Receiver, Event);
}

bool TAppEventFilter::eventFilter(QObject* Watched, QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (Watched->isWidgetType())
            return FilterKey(static_cast<QWidget*>(Watched), static_cast<QKeyEvent*>(Event));
        break;
    case QEvent::Wheel:
        if (Watched->isWidgetType())
            return FilterWheel(static_cast<QWidget*>(Watched), static_cast<QWheelEvent*>(Event));
        break;
    // Presses are not clamped; only moves and releases can reach the capturing widget from outside
    // its clip.
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (Capture && Watched->isWidgetType())
            return FilterMouse(static_cast<QWidget*>(Watched), static_cast<QMouseEvent*>(Event));
        break;
    default:
        break;
    }
    return false;
}

// The headless platforms have no pointer to grab.
bool CanGrab()
{
    const QString name = QGuiApplication::platformName();
    return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

} // namespace

void TAppEvents::SetKeyPreview(QWidget* MainWindow, TKeyHandler KeyDown, TKeyHandler KeyUp)
{
    TAppEventFilter* F = Filter();
    if (!F)
        return;
    // Stored as the top-level window because the filter compares it with Receiver->window(); any
    // child widget may therefore be passed. Null switches the preview off and also silences the
    // hook, which needs an active main window.
    F->MainWindow = MainWindow ? MainWindow->window() : nullptr;
    F->KeyDown = std::move(KeyDown);
    F->KeyUp = std::move(KeyUp);
}

void TAppEvents::SetWheelPreview(QWidget* MainWindow, TWheelHandler Handler)
{
    TAppEventFilter* F = Filter();
    if (!F)
        return;
    F->WheelWindow = MainWindow ? MainWindow->window() : nullptr;
    F->Wheel = std::move(Handler);
}

void TAppEvents::SetMessageHook(TKeyHandler Hook)
{
    if (TAppEventFilter* F = Filter())
        F->Hook = std::move(Hook);
}

void TAppEvents::SetMessageHook(QWidget* MainWindow, TKeyHandler Hook)
{
    TAppEventFilter* F = Filter();
    if (!F)
        return;
    // A null window keeps the one set earlier, unlike in SetKeyPreview, where null removes it.
    if (MainWindow)
        F->MainWindow = MainWindow->window();
    F->Hook = std::move(Hook);
}

void TAppEvents::Clear()
{
    TAppEventFilter* F = Filter();
    if (!F)
        return;
    // Comes first, while Capture still names the widget whose grab has to be given back. The
    // filter itself stays installed.
    ReleaseCapture();
    F->MainWindow = nullptr;
    F->KeyDown = nullptr;
    F->KeyUp = nullptr;
    F->Hook = nullptr;
    F->WheelWindow = nullptr;
    F->Wheel = nullptr;
}

QWidget* TAppEvents::MainWindow()
{
    TAppEventFilter* F = Filter();
    return F ? F->MainWindow.data() : nullptr;
}

bool TAppEvents::MainWindowActive()
{
    QWidget* Main = MainWindow();
    // An open popup, such as a menu, makes the answer false, so its keys bypass the message hook.
    return Main && !QApplication::activePopupWidget() && QApplication::activeWindow() == Main;
}

bool TAppEvents::IsEditableInput(const QWidget* Widget)
{
    // Climbs from the widget to its window, and the first known input type decides. This finds the
    // text edit when its inner viewport is the one passed in; null gives false.
    for (const QWidget* W = Widget; W; W = W->isWindow() ? nullptr : W->parentWidget()) {
        if (auto* Edit = qobject_cast<const QLineEdit*>(W)) {
            // The line edit of a spin box or combo box answers for its owner.
            const QWidget* Owner = Edit->parentWidget();
            if (qobject_cast<const QAbstractSpinBox*>(Owner) || qobject_cast<const QComboBox*>(Owner))
                continue;
            return !Edit->isReadOnly();
        }
        if (auto* Spin = qobject_cast<const QAbstractSpinBox*>(W))
            return !Spin->isReadOnly();
        if (auto* Text = qobject_cast<const QTextEdit*>(W))
            return !Text->isReadOnly();
        if (auto* Plain = qobject_cast<const QPlainTextEdit*>(W))
            return !Plain->isReadOnly();
        if (auto* Combo = qobject_cast<const QComboBox*>(W))
            return Combo->isEditable();
    }
    return false;
}

bool TAppEvents::FocusInEditableInput()
{
    TAppEventFilter* F = Filter();
    // While a key is handled its receiver counts, which need not be the focus widget.
    if (F && F->KeyReceiver)
        return IsEditableInput(F->KeyReceiver);
    return IsEditableInput(QApplication::focusWidget());
}

void TAppEvents::CaptureMouse(QWidget* Widget, const QRect& Clip)
{
    TAppEventFilter* F = Filter();
    if (!F)
        return;
    // The old widget has to give back its grab before Capture is overwritten. A repeated call for
    // the same widget just replaces the clip.
    if (F->Capture && F->Capture != Widget)
        ReleaseCapture();
    F->Capture = Widget;
    F->Clip = Clip.normalized();
    // A hidden widget or a headless platform gets no grab, but the capture is recorded all the
    // same and clamping works.
    if (Widget && Widget->isVisible() && CanGrab() && QWidget::mouseGrabber() != Widget)
        Widget->grabMouse();
}

void TAppEvents::ReleaseCapture()
{
    TAppEventFilter* F = Filter();
    if (!F)
        return;
    // A grab that another widget has taken meanwhile is left alone.
    if (F->Capture && QWidget::mouseGrabber() == F->Capture)
        F->Capture->releaseMouse();
    F->Capture = nullptr;
    F->Clip = QRect();
}

QWidget* TAppEvents::CaptureWidget()
{
    TAppEventFilter* F = Filter();
    return F ? F->Capture.data() : nullptr;
}

QRect TAppEvents::CaptureClip()
{
    TAppEventFilter* F = Filter();
    return F ? F->Clip : QRect();
}

QPoint TAppEvents::ClampToCapture(const QPoint& Pos)
{
    const QRect R = CaptureClip();
    if (!CaptureWidget() || R.isEmpty())
        return Pos;
    // QRect's right and bottom are the last points inside: with a clip of 100 by 50 at the origin,
    // (130, 20) becomes (99, 20). The test for an empty clip above keeps the lower bound from
    // exceeding the upper, which std::clamp requires.
    return QPoint(std::clamp(Pos.x(), R.left(), R.right()), std::clamp(Pos.y(), R.top(), R.bottom()));
}
