#include "foundation/widgets/SpinBtn.h"

#include "foundation/Basics.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/NumEdit.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTreeView>

#include <algorithm>

namespace {

// The spin button that the shared repeat timer currently serves.
QPointer<TSpinBtn> GTimerOwner;

bool Inside(const QWidget* W, QPoint P)
{
    return P.x() >= 0 && P.x() < W->width() && P.y() >= 0 && P.y() < W->height();
}

} // namespace

void PlaceBesideAssociate(QWidget* UpDown, const QWidget* Associate, TUDAlignButton Align)
{
    if (!Associate)
        return;
    if (Align == udRight)
        UpDown->move(Associate->x() + Associate->width(), UpDown->y());
    else
        UpDown->move(Associate->x() - UpDown->width(), UpDown->y());
}

// ---------------------------------------------------------------- TSpinBtn

TSpinBtn::TSpinBtn(QWidget* AOwner) : QWidget(AOwner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

TSpinBtn::TSpinBtn(QWidget* AOwner, TSpinBtnKind BtnKind) : TSpinBtn(AOwner)
{
    SetBtnKind(BtnKind);
}

TSpinBtn::~TSpinBtn()
{
    if (GTimerOwner == this) {
        RepeatTimer()->Stop();
        RepeatTimer()->OnTimer = nullptr;
    }
}

void TSpinBtn::SetBtnKind(TSpinBtnKind Value)
{
    FBtnKind = Value;
    if (Value == sbkVertUp || Value == sbkVertDown)
        resize(ScaleDpi(14), ScaleDpi(11));
    else
        resize(ScaleDpi(11), ScaleDpi(22));
    update();
}

void TSpinBtn::SetState(TSpinBtnState State)
{
    if (FBtnState == State)
        return;
    FBtnState = State;
    update();
}

void TSpinBtn::SetEnabled(bool Value)
{
    if (isEnabled() == Value)
        return;
    setEnabled(Value);
}

void TSpinBtn::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange) {
        FBtnState = !isEnabled() ? sbsDisabled : FDown ? sbsPressed : sbsNormal;
        update();
    }
    QWidget::changeEvent(e);
}

void TSpinBtn::Click()
{
    if (OnClick)
        OnClick(this);
}

void TSpinBtn::TimerTick()
{
    RepeatTimer()->Start(100);
    if (FBtnState == sbsPressed && FDown) {
        try {
            Click();
        } catch (...) {
            // an event handler may not pass an exception on: the repetition ends
            RepeatTimer()->Stop();
        }
    }
}

void TSpinBtn::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    if (!isEnabled())
        return;
    // a press is made with the pointer on the button
    FMouseInControl = true;
    if (e->button() == Qt::LeftButton) {
        if (!FDown) {
            FDown = true;
            FBtnState = sbsPressed;
            Click();
            update();
            if (OnBtnDown)
                OnBtnDown(this, true);
        }
        FDragging = true;
    }
    if (FAutoRepeat) {
        GTimerOwner = this;
        QPointer<TSpinBtn> self(this);
        RepeatTimer()->OnTimer = [self] {
            if (self)
                self->TimerTick();
        };
        RepeatTimer()->Start(400);
    }
}

void TSpinBtn::mouseDoubleClickEvent(QMouseEvent* e)
{
    // the second press of a double click is a press of its own
    mousePressEvent(e);
}

void TSpinBtn::mouseMoveEvent(QMouseEvent* e)
{
    QWidget::mouseMoveEvent(e);
    // while the button is held the pointer is grabbed: track entering and leaving here
    const bool inside = Inside(this, e->position().toPoint());
    if (inside && !FMouseInControl)
        MouseEnter();
    else if (!inside && FMouseInControl)
        MouseLeave();
}

void TSpinBtn::mouseReleaseEvent(QMouseEvent* e)
{
    QWidget::mouseReleaseEvent(e);
    if (GTimerOwner == this)
        RepeatTimer()->Stop();
    FDragging = false;
    if (!isEnabled())
        return;
    FDown = false;
    FBtnState = Inside(this, e->position().toPoint()) ? sbsHot : sbsNormal;
    update();
    if (OnBtnUp)
        OnBtnUp(this, true);
}

void TSpinBtn::enterEvent(QEnterEvent* e)
{
    QWidget::enterEvent(e);
    if (!FMouseInControl)
        MouseEnter();
}

void TSpinBtn::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    if (FMouseInControl)
        MouseLeave();
}

void TSpinBtn::MouseEnter()
{
    FMouseInControl = true;
    if (isEnabled()) {
        FBtnState = FDown ? sbsPressed : sbsHot;
        update();
    }
}

void TSpinBtn::MouseLeave()
{
    FMouseInControl = false;
    if (isEnabled()) {
        // pauses the repetition until the pointer returns
        FBtnState = sbsNormal;
        update();
    }
}

void TSpinBtn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.rect = rect();
    opt.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_Raised);
    if (FBtnState == sbsPressed)
        opt.state |= QStyle::State_Sunken;
    else
        opt.state |= QStyle::State_Raised;
    if (FBtnState == sbsHot)
        opt.state |= QStyle::State_MouseOver;
    if (FBtnState == sbsDisabled)
        opt.state &= ~QStyle::State_Enabled;
    painter.fillRect(rect(), palette().color(QPalette::Button));
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &opt, &painter, this);

    QStyleOption arrow(opt);
    const int32_t inset = std::max(2, std::min(width(), height()) / 5);
    arrow.rect = rect().adjusted(inset, inset, -inset, -inset);
    if (FBtnState == sbsPressed)
        arrow.rect.translate(1, 1);
    const QStyle::PrimitiveElement element = FBtnKind == sbkVertUp     ? QStyle::PE_IndicatorArrowUp
                                             : FBtnKind == sbkVertDown ? QStyle::PE_IndicatorArrowDown
                                             : FBtnKind == sbkHorzUp   ? QStyle::PE_IndicatorArrowRight
                                                                       : QStyle::PE_IndicatorArrowLeft;
    style()->drawPrimitive(element, &arrow, &painter, this);
}

// ---------------------------------------------------------------- TMyUpDown

TMyUpDown::TMyUpDown(QWidget* AOwner) : QWidget(AOwner)
{
    const int32_t w = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int32_t h = w;
    resize(w, h + h / 2);
    FBtnUp = new TSpinBtn(this, sbkVertUp);
    FBtnDown = new TSpinBtn(this, sbkVertDown);
    FBtnUp->OnClick = [this](QObject*) { UserStep(1); };
    FBtnDown->OnClick = [this](QObject*) { UserStep(-1); };
    LayoutButtons();
}

TMyUpDown::~TMyUpDown()
{
    if (FAssociate)
        FAssociate->removeEventFilter(this);
}

int32_t TMyUpDown::CheckValue(int32_t Value) const
{
    return Value < FMin ? FMin : Value > FMax ? FMax : Value;
}

void TMyUpDown::SetAlignButton(TUDAlignButton Value)
{
    FAlignButton = Value;
    PlaceBesideAssociate();
}

void TMyUpDown::SetOrientation(TUDOrientation Value)
{
    if (FOrientation == Value)
        return;
    FOrientation = Value;
    FBtnUp->SetBtnKind(Value == udVertical ? sbkVertUp : sbkHorzUp);
    FBtnDown->SetBtnKind(Value == udVertical ? sbkVertDown : sbkHorzDown);
    resize(height(), width());
    LayoutButtons();
}

void TMyUpDown::SetEnabled(bool Value)
{
    setEnabled(Value);
}

void TMyUpDown::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    LayoutButtons();
    update();
}

void TMyUpDown::LayoutButtons()
{
    if (FOrientation == udVertical) {
        const int32_t h = height() / 2;
        FBtnUp->setGeometry(0, 0, width(), h);
        FBtnDown->setGeometry(0, h, width(), height() - h);
    } else {
        const int32_t w = width() / 2;
        FBtnDown->setGeometry(0, 0, w, height());
        FBtnUp->setGeometry(w, 0, width() - w, height());
    }
}

void TMyUpDown::PlaceBesideAssociate()
{
    ::PlaceBesideAssociate(this, FAssociate, FAlignButton);
}

bool TMyUpDown::CanChangeTo(int32_t NewValue, int32_t Delta)
{
    FNewValue = NewValue;
    FNewValueDelta = Delta;
    TUpDownDirection direction = updNone;
    if ((NewValue < FMin && Delta < 0) || (NewValue > FMax && Delta > 0))
        direction = updNone;
    else if (Delta < 0)
        direction = updDown;
    else if (Delta > 0)
        direction = updUp;
    bool allow = true;
    if (OnChanging)
        OnChanging(this, allow);
    if (OnChangingEx)
        OnChangingEx(this, allow, NewValue, direction);
    return allow;
}

int32_t TMyUpDown::Position()
{
    if (auto* edit = qobject_cast<QLineEdit*>(FAssociate.data())) {
        if (FThousands)
            FPosition = ParseIntPrefix(edit->text(), FPosition);
        else {
            bool ok = false;
            const int32_t v = edit->text().toInt(&ok);
            if (ok)
                FPosition = v;
        }
    }
    return FPosition;
}

void TMyUpDown::WriteBuddy()
{
    if (auto* edit = qobject_cast<QLineEdit*>(FAssociate.data()))
        edit->setText(FThousands ? IntToStrThousands(FPosition) : QString::number(FPosition));
}

void TMyUpDown::SetPosition(int32_t Value)
{
    if (Value == FPosition || !CanChangeTo(Value, static_cast<int32_t>(int64_t(Value) - FPosition)))
        return;
    FPosition = Value;
    WriteBuddy();
}

void TMyUpDown::Step(int32_t Sign)
{
    const int64_t v = int64_t(Position()) + int64_t(Sign) * FIncrement;
    const int32_t delta = Sign * FIncrement;
    const int32_t proposed = static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    if (!CanChangeTo(proposed, delta))
        return;
    int64_t next = v;
    if (FWrap && v > FMax)
        next = FMin;
    else if (FWrap && v < FMin)
        next = FMax;
    FPosition = CheckValue(static_cast<int32_t>(std::clamp<int64_t>(next, INT32_MIN, INT32_MAX)));
    WriteBuddy();
}

void TMyUpDown::ClickUp()
{
    Step(1);
}

void TMyUpDown::ClickDown()
{
    Step(-1);
}

void TMyUpDown::UserStep(int32_t Sign)
{
    const int32_t old = Position();
    Step(Sign);
    if (FPosition == old)
        return;
    if (OnClick)
        OnClick(this, FPosition > old ? btNext : btPrev);
    if (OnChange)
        OnChange(this);
}

void TMyUpDown::SetAssociate(QWidget* Value)
{
    if (Value && parentWidget()) {
        for (QObject* child : parentWidget()->children()) {
            auto* other = dynamic_cast<TMyUpDown*>(child);
            if (other && other != this && other->Associate() == Value)
                throw Exception(
                    Format("%s ist bereits mit %s verknüpft", {Value->objectName(), other->objectName()}));
        }
    }
    if (FAssociate)
        FAssociate->removeEventFilter(this);
    FAssociate = nullptr;
    if (!Value || Value->parentWidget() != parentWidget() || dynamic_cast<TMyUpDown*>(Value) ||
        qobject_cast<QTreeView*>(Value) || qobject_cast<QListView*>(Value))
        return;
    FAssociate = Value;
    Value->installEventFilter(this);
    PlaceBesideAssociate();
    if (auto* edit = qobject_cast<QLineEdit*>(Value))
        edit->setText(QString::number(FPosition));
}

bool TMyUpDown::eventFilter(QObject* Watched, QEvent* e)
{
    if (Watched == FAssociate && FArrowKeys && isEnabled() && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Up)
            UserStep(1);
        else if (key == Qt::Key_Down)
            UserStep(-1);
    }
    return QWidget::eventFilter(Watched, e);
}
