/*
 * Draws check boxes and radio buttons over a background colour of their own, decides which clicks
 * and calls may change their state, and drives a scroll bar by its own position rules. Both button
 * kinds share HandleHint for tool tips and PaintButton for painting, with FMultiline choosing the
 * wrapped caption. The scroll bar's FMin, FMax, FPageSize and FPosition are the master values, and
 * SyncRange copies them into the Qt slider. A new position, from the user or from code, passes
 * through DoScroll, where OnScroll may change it before it is stored.
 */
#include "foundation/widgets/MyStdCtrls.h"

#include <QtWidgets/QButtonGroup>

#include "platform/win/QtTypes.h"
#include "platform/win/SysColors.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStylePainter>
#include <QtWidgets/QToolTip>

#include <algorithm>

namespace {

// Lets the handler rewrite the hint text right before it shows.
bool HandleHint(QWidget* control, QEvent* e, const TOnGetHintStr& handler)
{
    // Without a handler the event is left to the base class, which shows the plain tool tip.
    if (e->type() != QEvent::ToolTip || !handler)
        return false;
    // The handler works on a copy, so its text serves this one showing and toolTip() keeps its
    // value.
    QString hint = control->toolTip();
    handler(control, hint);
    auto* help = static_cast<QHelpEvent*>(e);
    if (hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), hint, control);
    return true;
}

// Own colour behind box and caption; a wrapping caption for the multi-line variants.
template <class Button>
void PaintButton(Button* button, TColor color, bool multiline, QStyle::ControlElement element,
                 QStyle::SubElement contents)
{
    QStylePainter painter(button);
    painter.fillRect(button->rect(), ToQColor(color));
    QStyleOptionButton option;
    option.initFrom(button);
    // initFrom copies only what a plain widget knows, such as enabled and focus, so the checked
    // and pressed states are added by hand.
    option.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (button->isDown())
        option.state |= QStyle::State_Sunken;
    if (!multiline) {
        option.text = button->text();
        painter.drawControl(element, option);
        return;
    }
    // option.text is still empty here, so the style draws the box alone and the caption is not
    // painted twice.
    painter.drawControl(element, option);
    option.text = button->text();
    const QRect text = button->style()->subElementRect(contents, &option, button);
    // The caption gets the full height of the button, so wrapped lines stay centred beside the
    // box: with a width of 120 and contents starting at 20 the area is 100 wide.
    const QRect area(text.left(), 0, button->width() - text.left(), button->height());
    painter.setPen(button->palette().color(button->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                           QPalette::WindowText));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                     button->text());
}

} // namespace

TMyCheckBox::TMyCheckBox(QWidget* AOwner) : QCheckBox(AOwner) {}

void TMyCheckBox::SetColor(TColor Value)
{
    if (FColor == Value)
        return;
    FColor = Value;
    update();
}

bool TMyCheckBox::event(QEvent* e)
{
    if (HandleHint(this, e, OnGetHintStr))
        return true;
    return QCheckBox::event(e);
}

void TMyCheckBox::paintEvent(QPaintEvent*)
{
    PaintButton(this, FColor, FMultiline, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents);
}

TMultilineCheckBox::TMultilineCheckBox(QWidget* AOwner) : TMyCheckBox(AOwner)
{
    FMultiline = true;
    // clicked, unlike toggled, is not emitted by setChecked, which keeps SetChecked silent.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick)
            OnClick(this);
    });
}

void TMultilineCheckBox::SetChecked(bool Value)
{
    setChecked(Value);
}

bool TMultilineCheckBox::hitButton(const QPoint& pos) const
{
    // With no point counted as a hit, the mouse neither presses nor toggles the box, whichever
    // state it is in, and OnClick stays quiet.
    return !FDontUncheck && TMyCheckBox::hitButton(pos);
}

void TMultilineCheckBox::keyPressEvent(QKeyEvent* e)
{
    // Space presses the button on key down and clicks it on key up, so both halves are swallowed;
    // other keys keep their effect.
    if (FDontUncheck && e->key() == Qt::Key_Space)
        return;
    TMyCheckBox::keyPressEvent(e);
}

void TMultilineCheckBox::keyReleaseEvent(QKeyEvent* e)
{
    if (FDontUncheck && e->key() == Qt::Key_Space)
        return;
    TMyCheckBox::keyReleaseEvent(e);
}

TMyRadioButton::TMyRadioButton(QWidget* AOwner) : QRadioButton(AOwner) {}

void TMyRadioButton::SetColor(TColor Value)
{
    if (FColor == Value)
        return;
    FColor = Value;
    update();
}

bool TMyRadioButton::event(QEvent* e)
{
    if (HandleHint(this, e, OnGetHintStr))
        return true;
    return QRadioButton::event(e);
}

void TMyRadioButton::SetChecked(bool Value)
{
    if (!FFormShowing)
        setChecked(Value);
}

// Qt lets a click uncheck a checked radio button when it finds another checked one among all the
// parent's descendants, such as the buttons of a group on a panel inside; the click would leave
// neither of its own group checked.
void TMyRadioButton::nextCheckState()
{
    // A button group unchecks the button checked before through here, too.
    if (!isChecked() || (group() && group()->checkedButton() != this))
        QRadioButton::nextCheckState();
}

// The form's show event arrives after its children's; the showing state lasts until the event
// loop runs again.
void TMyRadioButton::showEvent(QShowEvent* e)
{
    QRadioButton::showEvent(e);
    QWidget* form = window();
    // A button without a parent is its own window and has no form to watch. After a move to
    // another window the filter is taken off the old form, if that still exists; the QPointer
    // turns null when the form is destroyed.
    if (form != this && form != FWatchedForm) {
        if (FWatchedForm)
            FWatchedForm->removeEventFilter(this);
        FWatchedForm = form;
        form->installEventFilter(this);
    }
}

bool TMyRadioButton::eventFilter(QObject* Watched, QEvent* e)
{
    if (Watched == FWatchedForm && e->type() == QEvent::Show && !FFormShowing) {
        FFormShowing = true;
        // With this as context the queued call is dropped when the button is destroyed first.
        QMetaObject::invokeMethod(
            this, [this] { FFormShowing = false; }, Qt::QueuedConnection);
    }
    return QRadioButton::eventFilter(Watched, e);
}

void TMyRadioButton::paintEvent(QPaintEvent*)
{
    PaintButton(this, FColor, FMultiline, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents);
}

TMultilineRadioButton::TMultilineRadioButton(QWidget* AOwner) : TMyRadioButton(AOwner)
{
    FMultiline = true;
}

TMyRadioGroup::TMyRadioGroup(QWidget* AOwner) : QGroupBox(AOwner) {}

TScrollBar95::TScrollBar95(QWidget* AOwner) : QScrollBar(Qt::Horizontal, AOwner)
{
    SyncRange();
    connect(this, &QAbstractSlider::actionTriggered, this, &TScrollBar95::Action);
}

void TScrollBar95::DoScroll(TScrollCode Code, int32_t& Pos)
{
    // The last position is where the page ends at FMax: for FMax 100 and FPageSize 10 it is 91,
    // and the page covers 91 to 100.
    const int32_t last = FMax < FPageSize ? 0 : FMax - FPageSize + 1;
    Pos = std::min(Pos, last);
    // The handler gets Pos by reference, and the callers store what it leaves there.
    if (OnScroll)
        OnScroll(this, Code, Pos);
}

// The platform slider knows only the positions a thumb of PageSize can reach.
void TScrollBar95::SyncRange()
{
    // setSliderPosition can fire actionTriggered, and FSyncing keeps that from reaching OnScroll
    // as a user's action.
    FSyncing = true;
    const int32_t last = FPageSize > 0 ? FMax - FPageSize + 1 : FMax;
    // A page larger than the whole range would put the end below FMin; the range then shrinks to
    // FMin alone.
    setRange(FMin, std::max(FMin, last));
    setPageStep(std::max(FPageSize, 1));
    setSliderPosition(FPosition);
    FSyncing = false;
}

bool SliderActionScrollCode(int Action, bool Dragging, TScrollCode& Code)
{
    switch (Action) {
    case QAbstractSlider::SliderSingleStepAdd:
        Code = scLineDown;
        return true;
    case QAbstractSlider::SliderSingleStepSub:
        Code = scLineUp;
        return true;
    case QAbstractSlider::SliderPageStepAdd:
        Code = scPageDown;
        return true;
    case QAbstractSlider::SliderPageStepSub:
        Code = scPageUp;
        return true;
    case QAbstractSlider::SliderToMinimum:
        Code = scTop;
        return true;
    case QAbstractSlider::SliderToMaximum:
        Code = scBottom;
        return true;
    case QAbstractSlider::SliderMove:
        Code = Dragging ? scTrack : scPosition;
        return true;
    default:
        return false;
    }
}

void TScrollBar95::Action(int Action)
{
    if (FSyncing)
        return;
    TScrollCode code = scPosition;
    SliderActionScrollCode(Action, true, code);
    // Qt has moved the slider position but not yet the value at this point, so the position
    // written back below decides where the bar ends up.
    int32_t pos = sliderPosition();
    DoScroll(code, pos);
    FPosition = pos;
    FSyncing = true;
    setSliderPosition(pos);
    FSyncing = false;
}

void TScrollBar95::SetMin(int32_t Value)
{
    FMin = Value;
    SyncRange();
}

void TScrollBar95::SetMax(int32_t Value)
{
    if (Value == FMax)
        return;
    // The position is pulled back while FMax still has its old value, so OnScroll sees the old
    // Max. With FPageSize 10 and position 91, a new maximum of 50 moves it to 41.
    if (Value - FPageSize + 1 < FPosition)
        SetPosition(Value - FPageSize + 1);
    FMax = Value;
    SyncRange();
}

void TScrollBar95::SetPageSize(int32_t Value)
{
    FPageSize = std::max(Value, 0);
    SyncRange();
    // The position the system would correct to under the new page.
    const int32_t last = FMax < FPageSize ? 0 : FMax - std::max(FPageSize - 1, 0);
    // std::clamp needs a lower bound that is not above the upper one, hence the smaller of FMin
    // and last. For FMax 100 a page of 20 gives 81, so position 91 becomes 81 and is reported
    // through OnScroll; a position that still fits raises no event.
    const int32_t corrected = std::clamp(FPosition, std::min(FMin, last), last);
    if (corrected != FPosition)
        SetPosition(corrected);
}

void TScrollBar95::SetPosition(int32_t Value)
{
    if (Value < FMin)
        Value = FMin;
    // DoScroll applies the upper limit and asks the handler, so the stored position may differ
    // from the requested one.
    DoScroll(scPosition, Value);
    FPosition = Value;
    SyncRange();
}

void TScrollBar95::SetFocus(bool Value)
{
    FFocus = Value;
}

void TScrollBar95::focusInEvent(QFocusEvent* e)
{
    if (FFocus)
        QScrollBar::focusInEvent(e);
}
