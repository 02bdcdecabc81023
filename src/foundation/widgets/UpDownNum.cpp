/*
 * Steps an integer or decimal value that is shown in an associated edit. Clicks and arrow keys
 * both lead to ButtonStep, which takes the start value from Position, passes the new one through
 * CanChange and writes it back with UpdateAssociate. FBtnIsDown marks a running press:
 * StoreOldValue belongs to its start, and OnAfterChanging waits for its end. Typed text only sets
 * FUserChanged; it is committed when the edit loses the focus, through CommitOnExit and
 * CommitPosition. The template layer holds range, position and commit, while the two number types
 * add parsing, formatting and stepping.
 */
#include "foundation/widgets/UpDownNum.h"

#include "foundation/Basics.h"
#include "foundation/widgets/MaskedEdit.h"
#include "platform/win/SystemInfo.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QTreeView>

#include <algorithm>
#include <cmath>

namespace {

// Callers compute in 64 bits and saturate here, so an increment near INT32_MAX times 10 ends at
// INT32_MAX instead of overflowing.
int32_t ClampToInt(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

// ---------------------------------------------------------------- TCustomUpDownBase

TCustomUpDownBase::TCustomUpDownBase(QWidget* AOwner) : QWidget(AOwner)
{
    resize(ScaleDpi(13), ScaleDpi(20));
    setFocusPolicy(Qt::NoFocus);
    FBtnDown = new TSpinBtn(this, sbkVertDown);
    FBtnUp = new TSpinBtn(this, sbkVertUp);
    for (TSpinBtn* b : {FBtnDown, FBtnUp}) {
        b->move(0, b->y());
        // ButtonClicked may already have opened this press and stored the old value. Storing again
        // here would take the value after the first step, and the release would miss that change.
        b->OnBtnDown = [this](TSpinBtn*, bool) {
            if (!FBtnIsDown)
                StoreOldValue();
            FBtnIsDown = true;
        };
        b->OnBtnUp = [this](TSpinBtn*, bool) {
            if (!FBtnIsDown)
                return;
            FBtnIsDown = false;
            // one report per press, with the value it ended on
            if (DiffersFromOldValue() && OnAfterChanging)
                OnAfterChanging(this);
        };
    }
    FBtnDown->OnClick = [this](QObject*) { ButtonClicked(-1); };
    FBtnUp->OnClick = [this](QObject*) { ButtonClicked(1); };
    LayoutButtons();
}

TCustomUpDownBase::~TCustomUpDownBase()
{
    // Takes the event filter off the associate, which can outlive this control. Unbind calls no
    // virtual method, as it must not here: the derived parts are already destroyed.
    Unbind();
}

void TCustomUpDownBase::ButtonClicked(int32_t Sign)
{
    // the button clicks before it reports the press: its first step already belongs to the press
    const TSpinBtn* b = Sign > 0 ? FBtnUp : FBtnDown;
    // A click without the button held down leaves FBtnIsDown unset, so StepDone may report
    // OnAfterChanging itself instead of leaving it to a release that would not come.
    if (b->Down() && !FBtnIsDown) {
        StoreOldValue();
        FBtnIsDown = true;
    }
    ButtonStep(Sign);
}

void TCustomUpDownBase::SetAlignButton(TUDAlignButton Value)
{
    FAlignButton = Value;
    PlaceBesideAssociate();
}

void TCustomUpDownBase::SetEnabled(bool Value)
{
    setEnabled(Value);
}

void TCustomUpDownBase::Click(TUDBtnType Button)
{
    if (OnClick)
        OnClick(this, Button);
    if (FAssociate && !FAssociate->hasFocus())
        FAssociate->setFocus(Qt::OtherFocusReason);
}

void TCustomUpDownBase::RefocusAssociate()
{
    // The focus is set from the event loop, because the refusal happens while the associate is
    // still handling its loss of focus. The QPointer copy covers an associate deleted meanwhile,
    // and the timer dies with this control.
    QPointer<QWidget> a = FAssociate;
    QTimer::singleShot(0, this, [a] {
        if (a)
            a->setFocus(Qt::OtherFocusReason);
    });
}

void TCustomUpDownBase::UpdateAssociate()
{
    // A line edit emits textChanged from within setText, so the flag has to be set around the
    // write. Without it a step would count as typing and fire OnChangeText.
    FUpdating = true;
    WriteAssociateText();
    FUpdating = false;
}

void TCustomUpDownBase::Unbind()
{
    if (FAssociate)
        FAssociate->removeEventFilter(this);
    QObject::disconnect(FTextConnection);
    FAssociate = nullptr;
}

void TCustomUpDownBase::SetAssociate(QWidget* Value)
{
    // This test runs before Unbind, so the exception leaves the present binding as it was. Only
    // siblings of the same kind collide: an integer and a decimal control may share one edit.
    if (Value && parentWidget()) {
        for (QObject* child : parentWidget()->children()) {
            auto* other = dynamic_cast<TCustomUpDownBase*>(child);
            if (other && other != this && IsSameKind(other) && other->Associate() == Value)
                throw Exception(
                    Format("%s ist bereits mit %s verknüpft", {Value->objectName(), other->objectName()}));
        }
    }
    Unbind();
    // A refused widget leaves the control without an associate, since the old one is already
    // released.
    if (!Value || Value->parentWidget() != parentWidget() || IsSameKind(Value) ||
        qobject_cast<QTreeView*>(Value) || qobject_cast<QListView*>(Value))
        return;
    FAssociate = Value;
    if (auto* edit = qobject_cast<QLineEdit*>(Value)) {
        // The stored position replaces whatever text the edit held. From here on the text is what
        // Position reads, so both start out equal.
        UpdateAssociate();
        FTextConnection = connect(edit, &QLineEdit::textChanged, this, [this] {
            if (FHasFocus && !FUpdating) {
                FUserChanged = true;
                if (OnChangeText)
                    OnChangeText(this);
            }
        });
        // An edit that already has the focus sends no further FocusIn, so the state is taken over
        // here. Otherwise typing would go unnoticed until the next focus change.
        FHasFocus = edit->hasFocus();
        Value->installEventFilter(this);
    }
    PlaceBesideAssociate();
}

void TCustomUpDownBase::PlaceBesideAssociate()
{
    ::PlaceBesideAssociate(this, FAssociate, FAlignButton);
}

void TCustomUpDownBase::LayoutButtons()
{
    // With an odd height one pixel row stays free between the buttons: height 21 gives two buttons
    // of 10, the lower one starting at 11.
    const int32_t h = height() / 2;
    FBtnUp->setGeometry(0, 0, width(), h);
    FBtnDown->setGeometry(0, height() - h, width(), h);
}

void TCustomUpDownBase::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    LayoutButtons();
}

void TCustomUpDownBase::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    if (OnMouseDown)
        OnMouseDown(this, MouseButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()),
                    e->position().toPoint().x(), e->position().toPoint().y());
}

void TCustomUpDownBase::mouseMoveEvent(QMouseEvent* e)
{
    QWidget::mouseMoveEvent(e);
    // A move has no button of its own, so mbLeft is passed as a fixed value; the buttons really
    // held are in the shift state.
    if (OnMouseMove)
        OnMouseMove(this, mbLeft, ShiftStateOf(e->modifiers(), e->buttons()), e->position().toPoint().x(),
                    e->position().toPoint().y());
}

void TCustomUpDownBase::mouseReleaseEvent(QMouseEvent* e)
{
    QWidget::mouseReleaseEvent(e);
    if (OnMouseUp)
        OnMouseUp(this, MouseButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()),
                  e->position().toPoint().x(), e->position().toPoint().y());
}

bool TCustomUpDownBase::eventFilter(QObject* Watched, QEvent* e)
{
    if (Watched != FAssociate)
        return QWidget::eventFilter(Watched, e);
    const QEvent::Type type = e->type();
    // a disabled control (a read-only input) does not step through the keys either
    if (type == QEvent::KeyPress && FArrowKeys && isEnabled()) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Auto-repeat sends more presses while the key is held. Only the first one stores the old
        // value, so the whole hold counts as one change.
        if (!FBtnIsDown)
            StoreOldValue();
        FBtnIsDown = true;
        if (k->key() == Qt::Key_Up) {
            FBtnUp->SetState(sbsPressed);
            ButtonStep(1);
        } else if (k->key() == Qt::Key_Down) {
            FBtnDown->SetState(sbsPressed);
            ButtonStep(-1);
        }
    } else if (type == QEvent::KeyRelease && FArrowKeys && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) {
        const auto* k = static_cast<QKeyEvent*>(e);
        FBtnIsDown = false;
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
            (k->key() == Qt::Key_Up ? FBtnUp : FBtnDown)->SetState(sbsNormal);
            if (DiffersFromOldValue() && OnAfterChanging)
                OnAfterChanging(this);
        }
    } else if (type == QEvent::FocusIn || type == EditEnterEventType()) {
        FHasFocus = true;
    } else if ((type == QEvent::FocusOut && IsExitFocusReason(static_cast<QFocusEvent*>(e)->reason())) ||
               type == EditExitEventType()) {
        FHasFocus = false;
        // Handlers called during the commit may delete the edit, so it is checked again before the
        // event is handed on.
        QPointer<QObject> target = Watched;
        CommitOnExit([target, e] {
            if (target)
                static_cast<QObject*>(target)->event(e);
        });
        // CommitOnExit has already delivered the event through the callback, before or after the
        // commit as needed. Returning true keeps Qt from delivering it a second time; it also
        // means that each path of CommitOnExit has to call Pass.
        return true;
    }
    return QWidget::eventFilter(Watched, e);
}

// ---------------------------------------------------------------- TCustomUpDownValue

template <typename T> T TCustomUpDownValue<T>::CheckValue(T Value) const
{
    return Value < FMin ? FMin : Value > FMax ? FMax : Value;
}

// A veto by OnChanging skips OnBeforeChanging. Callers store a replaced NewValue without clamping
// it again, so the handler has to keep it within the range.
template <typename T> bool TCustomUpDownValue<T>::CanChange(T& NewValue)
{
    bool allow = true;
    if (OnChanging)
        OnChanging(this, allow);
    if (allow && OnBeforeChanging)
        OnBeforeChanging(this, allow, NewValue);
    return allow;
}

template <typename T> bool TCustomUpDownValue<T>::ValueIsOK()
{
    // The handlers get a local copy, so a replacement made by OnBeforeChanging is dropped and the
    // position stays as it is.
    T v = Position();
    return v >= FMin && v <= FMax && CanChange(v);
}

template <typename T> void TCustomUpDownValue<T>::SetPosition(T Value)
{
    if (Value != FPosition)
        FPosition = CheckValue(Value);
    // Runs even when the value equals FPosition, because the user may have typed something else
    // into the edit since the last commit.
    UpdateAssociate();
}

template <typename T> bool TCustomUpDownValue<T>::IsSameKind(const QWidget* W) const
{
    return dynamic_cast<const TCustomUpDownValue<T>*>(W) != nullptr;
}

template <typename T> void TCustomUpDownValue<T>::StepDone(int32_t Sign, T Start)
{
    Click(Sign > 0 ? btNext : btPrev);
    // Position is read again because the OnClick handler may have changed it. During a press
    // OnAfterChanging is left to the release, so a held button reports once.
    if (Position() != Start && OnChangeValue)
        OnChangeValue(this);
    if (!FBtnIsDown && Position() != FOldValue && OnAfterChanging)
        OnAfterChanging(this);
}

template <typename T> void TCustomUpDownValue<T>::StoreOldValue()
{
    FOldValue = Position();
}

template <typename T> bool TCustomUpDownValue<T>::DiffersFromOldValue()
{
    return Position() != FOldValue;
}

// Stores a value on leaving the edit. The change events need both typed text and a new value
// within the range: with 5 stored and 8 typed, OnChangeValue and then OnAfterChanging fire, while
// just tabbing through fires neither. A refusal keeps FPosition and brings the focus back.
template <typename T> void TCustomUpDownValue<T>::CommitPosition(T Value)
{
    bool changed = false;
    if (CanChange(Value)) {
        // Has to be worked out before FPosition is overwritten. The range test matters for values
        // that CommitAndPass hands over unclamped.
        changed = Value != FPosition && Value >= FMin && Value <= FMax;
        FPosition = Value;
        UpdateAssociate();
    } else
        RefocusAssociate();
    if (FUserChanged) {
        if (changed) {
            if (OnChangeValue)
                OnChangeValue(this);
            if (OnAfterChanging)
                OnAfterChanging(this);
        }
        FUserChanged = false;
    }
}

template <typename T>
void TCustomUpDownValue<T>::CommitAndPass(bool AssociateChecksRange, const std::function<void()>& Pass)
{
    if (AssociateChecksRange) {
        Pass();
        // Position is read after Pass, so a correction the associate made to its text while
        // handling the exit is what gets committed.
        CommitPosition(Position());
    } else {
        CommitPosition(CheckValue(Position()));
        Pass();
    }
}

// The member bodies exist only in this file and the header declares these two instances extern, so
// another value type needs its own line in both places or it will not link.
template class TCustomUpDownValue<int32_t>;
template class TCustomUpDownValue<double>;

// ---------------------------------------------------------------- TCustomUpDownInt

TCustomUpDownInt::TCustomUpDownInt(QWidget* AOwner) : TCustomUpDownValue(AOwner) {}

void TCustomUpDownInt::DoWrap(int32_t NewValue)
{
    if (OnWrap)
        OnWrap(this, NewValue);
}

void TCustomUpDownInt::SetMin(int32_t Value)
{
    // With Max 100, SetMin(200) gives 99. To move a range upwards, raise Max first.
    if (Value != FMin)
        FMin = Value > FMax ? ClampToInt(int64_t(FMax) - 1) : Value;
}

void TCustomUpDownInt::SetMax(int32_t Value)
{
    if (Value != FMax)
        FMax = FMax < FMin ? ClampToInt(int64_t(FMin) + 1) : Value;
}

int32_t TCustomUpDownInt::Position() const
{
    const auto* edit = qobject_cast<const QLineEdit*>(FAssociate.data());
    if (!FAssociate)
        return FPosition;
    if (!edit)
        return FPosition;
    // The typed text is the current value, even before a commit. With a point as separator "1.234"
    // reads as 1234, an empty edit counts as 0, and text that is no 32-bit integer, such as a lone
    // minus sign, falls back to the stored position.
    QString t = edit->text().trimmed();
    t.remove(FormatSettings.ThousandSeparator);
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int32_t v = t.toInt(&ok);
    return ok ? v : FPosition;
}

void TCustomUpDownInt::WriteAssociateText()
{
    // The number edit is tried first so that its own SetValue does the writing; a plain line edit
    // gets bare digits without separators.
    if (auto* num = dynamic_cast<TNumEdit*>(FAssociate.data()))
        num->SetValue(FPosition);
    else if (auto* edit = qobject_cast<QLineEdit*>(FAssociate.data()))
        edit->setText(QString::number(FPosition));
}

// With range 0 to 100, a step of 5 from 98 gives 103 and stops at 100; with wrap it goes to 0, and
// the excess of 3 is not carried over. OnWrap fires before CanChange, so a reported wrap can still
// be refused.
void TCustomUpDownInt::StepBy(int32_t Amount)
{
    int64_t v = int64_t(Position()) + Amount;
    if (v < FMin) {
        v = FWrap ? FMax : FMin;
        if (FWrap)
            DoWrap(static_cast<int32_t>(v));
    } else if (v > FMax) {
        v = FWrap ? FMin : FMax;
        if (FWrap)
            DoWrap(static_cast<int32_t>(v));
    }
    int32_t next = ClampToInt(v);
    if (CanChange(next)) {
        FPosition = next;
        UpdateAssociate();
    }
}

void TCustomUpDownInt::ButtonStep(int32_t Sign)
{
    const int32_t start = Position();
    const TShiftState shift = GetShiftState();
    int32_t amount = FIncrement;
    // Shift wins over Ctrl. The tenth is taken only from increments of 10 and more, as integer
    // division would turn a smaller one into a step of 0; 25 gives 2.
    if (shift & ssShift)
        amount = ClampToInt(int64_t(FIncrement) * 10);
    else if ((shift & ssCtrl) && FIncrement >= 10)
        amount = FIncrement / 10;
    StepBy(Sign < 0 ? -amount : amount);
    StepDone(Sign, start);
}

// Unlike StepDone this does not call Click, so a step made by code neither fires OnClick nor moves
// the focus.
void TCustomUpDownInt::StepAndReport(int32_t Amount)
{
    const int32_t start = Position();
    StepBy(Amount);
    if (Position() != start && OnChangeValue)
        OnChangeValue(this);
    if (Position() != FOldValue && OnAfterChanging)
        OnAfterChanging(this);
}

void TCustomUpDownInt::ValueInc()
{
    StepAndReport(FIncrement);
}

void TCustomUpDownInt::ValueDec()
{
    StepAndReport(-FIncrement);
}

void TCustomUpDownInt::CommitOnExit(const std::function<void()>& Pass)
{
    auto* num = dynamic_cast<TNumEdit*>(FAssociate.data());
    // A blank edit may be left blank: the commit is skipped, so nothing is written into it and
    // FPosition keeps its value.
    if (num && num->IsBlank()) {
        Pass();
        return;
    }
    CommitAndPass(num && num->CheckRange(), Pass);
}

// ---------------------------------------------------------------- TCustomUpDownFloat

TCustomUpDownFloat::TCustomUpDownFloat(QWidget* AOwner) : TCustomUpDownValue(AOwner) {}

void TCustomUpDownFloat::SetMin(double Value)
{
    if (Value != FMin)
        FMin = Value > FMax ? FMax - 1.0 : Value;
}

void TCustomUpDownFloat::SetMax(double Value)
{
    if (Value != FMax)
        FMax = FMax < FMin ? FMin + 1.0 : Value;
}

double TCustomUpDownFloat::Position() const
{
    if (!FAssociate)
        return FPosition;
    // A TFloatEdit hands over its number directly. For a plain edit the value is parsed from the
    // shown text, so digits cut off by FPrecision are gone at the next step.
    if (const auto* fe = dynamic_cast<const TFloatEdit*>(FAssociate.data()))
        return fe->Value();
    const auto* edit = qobject_cast<const QLineEdit*>(FAssociate.data());
    if (!edit)
        return FPosition;
    const QString t = edit->text().trimmed();
    if (t.isEmpty())
        return 0.0;
    double v = 0.0;
    return TryStrToFloatLocale(t, v) ? v : FPosition;
}

void TCustomUpDownFloat::SetPrecision(TPrecision Value)
{
    FPrecision = std::clamp(Value, 0, 7);
    UpdateAssociate();
}

void TCustomUpDownFloat::WriteAssociateText()
{
    if (auto* fe = dynamic_cast<TFloatEdit*>(FAssociate.data()))
        fe->SetValue(FPosition);
    else if (auto* num = dynamic_cast<TNumEdit*>(FAssociate.data()))
        num->SetValue(
            static_cast<int32_t>(std::clamp(std::nearbyint(FPosition), -2147483648.0, 2147483647.0)));
    else if (auto* edit = qobject_cast<QLineEdit*>(FAssociate.data()))
        edit->setText(FormatFloatLocale(FPosition, FPrecision, false));
}

void TCustomUpDownFloat::StepBy(double Amount)
{
    double v = Position() + Amount;
    // a sum such as 0.2 + 0.1 lands a hair beyond 0.3: that is still the bound
    const double eps = 1e-9 * std::max(1.0, std::fabs(Amount));
    // The snap has to come before the range test. With Max 0.3 the sum 0.2 + 0.1 is slightly
    // larger than Max, and a wrapping control would jump to Min instead of stopping at 0.3.
    if (std::fabs(v - FMax) <= eps)
        v = FMax;
    else if (std::fabs(v - FMin) <= eps)
        v = FMin;
    if (v < FMin)
        v = FWrap ? FMax : FMin;
    else if (v > FMax)
        v = FWrap ? FMin : FMax;
    if (CanChange(v)) {
        FPosition = v;
        UpdateAssociate();
    }
}

void TCustomUpDownFloat::ButtonStep(int32_t Sign)
{
    const double start = Position();
    const TShiftState shift = GetShiftState();
    const double inc = FIncrement;
    double amount = inc;
    if (shift & ssShift)
        amount = inc * 10;
    else if ((shift & ssCtrl) && ((FPrecision == 0 && inc >= 10) || (FPrecision == 1 && inc >= 1) ||
                                  (FPrecision == 2 && inc >= 0.1) || (FPrecision == 3 && inc >= 0.01)))
        amount = inc / 10;
    StepBy(Sign < 0 ? -amount : amount);
    StepDone(Sign, start);
}

void TCustomUpDownFloat::CommitOnExit(const std::function<void()>& Pass)
{
    auto* fe = dynamic_cast<TFloatEdit*>(FAssociate.data());
    if (fe && fe->IsBlank()) {
        Pass();
        return;
    }
    CommitAndPass(fe && fe->CheckRange(), Pass);
}
