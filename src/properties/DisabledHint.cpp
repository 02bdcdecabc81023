/*
 * Shows a coloured hint for the disabled control of a group that lies under the mouse. The object
 * filters the events of the group and of each watched control; mouse moves there end in Show,
 * which opens the hint for a disabled control and otherwise cancels the one it opened.
 */
#include "properties/DisabledHint.h"

#include "controls/MyHintWindow.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>

namespace {

constexpr TColor DisabledHintRed = 0xA6A6FF; // red 255, green 166, blue 166

} // namespace

TDisabledHint::TDisabledHint(QWidget* Group, std::function<QString(QWidget* Control)> Text)
    : QObject(Group), FGroup(Group), FText(std::move(Text))
{
    Group->setMouseTracking(true);
    Group->installEventFilter(this);
}

TDisabledHint::~TDisabledHint()
{
    if (FHintControl && GlobalHintWindow()->HintControl() == FHintControl)
        GlobalHintWindow()->Cancel();
}

void TDisabledHint::Watch(QWidget* Control)
{
    Control->setMouseTracking(true);
    Control->installEventFilter(this);
}

QWidget* TDisabledHint::ControlAt(const QPoint& Pos) const
{
    // Pos and the children's geometry are both in the group's coordinates. Only direct children
    // are tried, and the first match wins.
    for (QObject* child : FGroup->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w->isVisibleTo(FGroup) && w->geometry().contains(Pos))
            return w;
    }
    return nullptr;
}

void TDisabledHint::Show(QWidget* Control)
{
    TMyHintWindow* hint = GlobalHintWindow();
    if (Control && !Control->isEnabled()) {
        FHintControl = Control;
        hint->ShowHint(Control, FText ? FText(Control) : QString(), DisabledHintRed);
    } else if (FHintControl) {
        // The hint window is shared, so it is cancelled only while it still belongs to this
        // object's control.
        if (hint->HintControl() == FHintControl)
            hint->Cancel();
        FHintControl = nullptr;
    }
}

bool TDisabledHint::eventFilter(QObject* Watched, QEvent* e)
{
    if (Watched == FGroup) {
        if (e->type() == QEvent::MouseMove)
            Show(ControlAt(static_cast<QMouseEvent*>(e)->position().toPoint()));
        else if (e->type() == QEvent::Leave)
            Show(nullptr);
    } else if (e->type() == QEvent::MouseMove) {
        Show(static_cast<QWidget*>(Watched));
    }
    return QObject::eventFilter(Watched, e);
}
