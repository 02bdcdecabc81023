// The thread keyboard hook as an application event filter.
#include "platform/win/ThreadKeyboardHook.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>

// Reports key changes from inside the application's event dispatch. It remembers the last key
// event and its receiver so that one key press climbing through parent widgets is reported once.
class TThreadKeyboardHook : public QObject
{
public:
    explicit TThreadKeyboardHook(TKeyboardHookProc Proc) : FProc(std::move(Proc)) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        const QEvent::Type type = Event->type();
        // Qt delivers a key to the QWindow before the focused widget; skipping windows avoids a
        // second report of the same key.
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && Watched && !Watched->isWindowType()) {
            auto* key = static_cast<QKeyEvent*>(Event);
            const int32_t vk = key->key() == Qt::Key_Shift ? 16 : key->key() == Qt::Key_Control ? 17 : 0;
            if (vk != 0 && !key->isAutoRepeat() && !IsPropagation(Watched, Event) && FProc)
                FProc(vk, type == QEvent::KeyRelease);
            // Stored after the IsPropagation test, which needs the previous values.
            FLastEvent = Event;
            FLastType = type;
            FLastReceiver = Watched;
        }
        return false;
    }

private:
    // A key the receiver left unhandled goes on to its parents as the same event.
    bool IsPropagation(const QObject* Watched, const QEvent* Event) const
    {
        // FLastEvent is only compared as an address and never dereferenced, since that event may
        // be gone. FLastReceiver turns null when its object is destroyed, which ends the parent
        // walk before it starts.
        if (Event != FLastEvent || Event->type() != FLastType || !FLastReceiver)
            return false;
        for (const QObject* o = FLastReceiver->parent(); o; o = o->parent())
            if (o == Watched)
                return true;
        return false;
    }

    TKeyboardHookProc FProc;
    const QEvent* FLastEvent = nullptr;
    QEvent::Type FLastType = QEvent::None;
    QPointer<QObject> FLastReceiver;
};

TThreadKeyboardHook* SetThreadKeyboardHook(TKeyboardHookProc Proc)
{
    if (!QCoreApplication::instance())
        return nullptr;
    auto* hook = new TThreadKeyboardHook(std::move(Proc));
    QCoreApplication::instance()->installEventFilter(hook);
    return hook;
}

void UnhookThreadKeyboardHook(TThreadKeyboardHook* Hook)
{
    if (!Hook)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(Hook);
    // The hook has no parent object, so it lives until this call.
    delete Hook;
}
