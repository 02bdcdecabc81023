#include "foundation/CustomInput.h"

#include "foundation/Basics.h"
#include "graphics/Colors.h"
#include "platform/win/SysColors.h"
#include "platform/win/SystemInfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace {

QColor ToQColor(TColor c)
{
    const TColor rgb = ColorToRGB(c);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

TMouseButton ButtonOf(Qt::MouseButton b)
{
    return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}

// The fraction of the value bar at X, kept in single precision.
float BarFraction(const TRect& R, int32_t X)
{
    const double span = R.Right - R.Left;
    const float f = span > 0 ? static_cast<float>((X - R.Left) / span) : 0.0f;
    return std::clamp(f, 0.0f, 1.0f);
}

bool IsEnter(QChar Key)
{
    return Key == u'\r';
}

TCustomInput* InputOf(QWidget* Control)
{
    return Control ? dynamic_cast<TCustomInput*>(Control->parentWidget()) : nullptr;
}

} // namespace

// ---------------------------------------------------------------- TCustomInput

TCustomInput::TCustomInput(QWidget* AOwner) : QWidget(AOwner)
{
    resize(ScaleDpi(62), ScaleDpi(24));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TCustomInput::~TCustomInput()
{
    Disconnect();
}

void TCustomInput::Disconnect()
{
    if (FEdit) {
        FEdit->OnClick = nullptr;
        FEdit->OnDblClick = nullptr;
        FEdit->OnEnter = nullptr;
        FEdit->OnExit = nullptr;
        FEdit->OnKeyDown = nullptr;
        FEdit->OnKeyPress = nullptr;
        FEdit->OnKeyUp = nullptr;
        FEdit->OnMouseDown = nullptr;
        FEdit->OnMouseMove = nullptr;
        FEdit->OnMouseUp = nullptr;
    }
    if (FUpDown) {
        FUpDown->OnMouseDown = nullptr;
        FUpDown->OnMouseMove = nullptr;
        FUpDown->OnMouseUp = nullptr;
        FUpDown->OnClick = nullptr;
        FUpDown->OnChanging = nullptr;
        FUpDown->OnChangeText = nullptr;
        FUpDown->OnChangeValue = nullptr;
        FUpDown->OnAfterChanging = nullptr;
    }
}

void TCustomInput::Connect(TNumInputEdit* Edit, TCustomUpDownBase* UpDown)
{
    FEdit = Edit;
    FUpDown = UpDown;
    setFocusProxy(Edit);
    Edit->OnClick = [this](QObject*) {
        if (OnClick)
            OnClick(this);
    };
    Edit->OnDblClick = [this](QObject*) {
        if (OnDblClick)
            OnDblClick(this);
    };
    Edit->OnEnter = [this](QObject*) {
        if (FEdit->FocusMoving() && OnEnter)
            OnEnter(this);
        EditEnter();
    };
    Edit->OnExit = [this](QObject*) {
        EditExit();
        if (FEdit->FocusMoving())
            InputExit();
    };
    Edit->OnKeyDown = [this](QObject*, int32_t& Key, TShiftState Shift) { EditKeyDown(Key, Shift); };
    Edit->OnKeyPress = [this](QObject*, QChar& Key) { EditKeyPress(Key); };
    Edit->OnKeyUp = [this](QObject*, int32_t& Key, TShiftState Shift) { EditKeyUp(Key, Shift); };
    const auto mapped = [this](QWidget* Part, int32_t X, int32_t Y) {
        return Part->mapTo(this, QPoint(X, Y));
    };
    const auto toButtons = [](TShiftState Shift) {
        Qt::MouseButtons b;
        if (Shift & ssLeft)
            b |= Qt::LeftButton;
        if (Shift & ssRight)
            b |= Qt::RightButton;
        if (Shift & ssMiddle)
            b |= Qt::MiddleButton;
        return b;
    };
    const auto toQt = [](TMouseButton B) {
        return B == mbRight ? Qt::RightButton : B == mbMiddle ? Qt::MiddleButton : Qt::LeftButton;
    };
    const auto toModifiers = [](TShiftState Shift) {
        Qt::KeyboardModifiers m;
        if (Shift & ssShift)
            m |= Qt::ShiftModifier;
        if (Shift & ssCtrl)
            m |= Qt::ControlModifier;
        if (Shift & ssAlt)
            m |= Qt::AltModifier;
        return m;
    };
    for (QWidget* part : {static_cast<QWidget*>(Edit), static_cast<QWidget*>(UpDown)}) {
        TControlMouseEvent down = [=, this](QObject*, TMouseButton B, TShiftState S, int32_t X, int32_t Y) {
            MouseDown(toQt(B), toModifiers(S), toButtons(S), mapped(part, X, Y));
        };
        TControlMouseEvent move = [=, this](QObject*, TMouseButton, TShiftState S, int32_t X, int32_t Y) {
            MouseMove(toModifiers(S), toButtons(S), mapped(part, X, Y));
        };
        TControlMouseEvent up = [=, this](QObject*, TMouseButton B, TShiftState S, int32_t X, int32_t Y) {
            MouseUp(toQt(B), toModifiers(S), toButtons(S), mapped(part, X, Y));
        };
        if (part == Edit) {
            Edit->OnMouseDown = down;
            Edit->OnMouseMove = move;
            Edit->OnMouseUp = up;
        } else {
            UpDown->OnMouseDown = down;
            UpDown->OnMouseMove = move;
            UpDown->OnMouseUp = up;
        }
    }
    UpDown->OnClick = [this](QObject*, TUDBtnType Button) { BtnClick(Button); };
    UpDown->OnChanging = [this](QObject*, bool& AllowChange) {
        if (!IsCancelling() && OnChanging)
            OnChanging(this, AllowChange);
    };
    UpDown->OnChangeText = [this](QObject*) {
        update();
        if (OnChangeText)
            OnChangeText(this);
    };
    UpDown->OnChangeValue = [this](QObject*) { ChangeValue(); };
    UpDown->OnAfterChanging = [this](QObject*) {
        if (OnAfterChanging)
            OnAfterChanging(this);
    };
}

bool TCustomInput::AutoSelect() const
{
    return FEdit->AutoSelect();
}

void TCustomInput::SetAutoSelect(bool Value)
{
    FEdit->SetAutoSelect(Value);
}

bool TCustomInput::HideSelection() const
{
    return FEdit->HideSelection();
}

void TCustomInput::SetHideSelection(bool Value)
{
    FEdit->SetHideSelection(Value);
}

void TCustomInput::SetColor(TColor Value)
{
    FColor = Value;
    FEdit->SetColor(Value);
    update();
}

void TCustomInput::SetNoEditing(bool Value)
{
    FNoEditing = Value;
    FEdit->setReadOnly(Value);
    FEdit->SetColor(Value ? clBtnFace : clWindow);
    update();
}

void TCustomInput::SetReadOnly(bool Value)
{
    FReadOnly = Value;
    FEdit->setReadOnly(Value || FNoEditing);
    if (isEnabled())
        FUpDown->setEnabled(!Value);
    update();
}

void TCustomInput::SetSBColorMax(TColor Value)
{
    if (FSBColorMax != Value) {
        FSBColorMax = Value;
        update();
    }
}

void TCustomInput::SetSBColorMin(TColor Value)
{
    if (FSBColorMin != Value) {
        FSBColorMin = Value;
        update();
    }
}

void TCustomInput::SetShowButtons(bool Value)
{
    FShowButtons = Value;
    FUpDown->setVisible(Value);
    UpdateLayout();
    FEdit->SetBtnDigit(Value ? 1 : 0);
}

void TCustomInput::SetShowScrollbar(bool Value)
{
    FShowScrollbar = Value;
    UpdateLayout();
    update();
}

QString TCustomInput::Text() const
{
    return FEdit->text();
}

void TCustomInput::SetText(const QString&)
{
    if (FShowScrollbar)
        update();
}

int32_t TCustomInput::SelStart() const
{
    return FEdit->hasSelectedText() ? FEdit->selectionStart() : FEdit->cursorPosition();
}

void TCustomInput::SetSelStart(int32_t Value)
{
    FEdit->setCursorPosition(Value);
}

void TCustomInput::SelectAll()
{
    FEdit->selectAll();
}

void TCustomInput::SetFocus()
{
    FEdit->setFocus(Qt::OtherFocusReason);
}

void TCustomInput::SetEnabled(bool Value)
{
    setEnabled(Value);
}

bool TCustomInput::IsCancelling() const
{
    return FCancelButton && QApplication::focusWidget() == FCancelButton;
}

void TCustomInput::ChangeValue()
{
    update();
    if (OnChangeValue)
        OnChangeValue(this);
}

void TCustomInput::BtnClick(TUDBtnType Button)
{
    if (OnBtnClick)
        OnBtnClick(this, Button);
}

void TCustomInput::EditEnter()
{
    StoreOldValue();
}

void TCustomInput::EditExit()
{
    if (FEdit->HideSelection())
        FEdit->deselect();
    if (IsCancelling()) {
        FCancelButton->setProperty("Tag", QVariant::fromValue<QObject*>(this));
        return;
    }
    if (ValidateValue())
        ChangeValue();
    else {
        QPointer<TNumInputEdit> edit = FEdit;
        QTimer::singleShot(0, this, [edit] {
            if (edit) {
                edit->setFocus(Qt::OtherFocusReason);
                edit->selectAll();
            }
        });
        FEdit->selectAll();
    }
}

void TCustomInput::InputExit()
{
    if (IsCancelling()) {
        FCancelButton->setProperty("Tag", QVariant::fromValue<QObject*>(this));
        return;
    }
    if (OnExit)
        OnExit(this);
}

void TCustomInput::EditKeyDown(int32_t& Key, TShiftState Shift)
{
    if (Key == Qt::Key_Escape) {
        // the committed value comes back; the key goes on to the dialog
        Escape();
        return;
    }
    if (Key == Qt::Key_PageUp || Key == Qt::Key_PageDown)
        if (!FReadOnly)
            PageTo(Key == Qt::Key_PageUp);
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TCustomInput::EditKeyPress(QChar& Key)
{
    if (OnKeyPress)
        OnKeyPress(this, Key);
    if (IsEnter(Key) && ValidateValue() && ValueChanged()) {
        ChangeValue();
        StoreOrgValue();
    }
}

void TCustomInput::EditKeyUp(int32_t& Key, TShiftState Shift)
{
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
    if (FAcceptReturn && (Key == Qt::Key_Return || Key == Qt::Key_Enter))
        EditExit();
}

void TCustomInput::UpdateLayout()
{
    if (!FEdit || !FUpDown)
        return;
    const int32_t m = ScaleDpi(2);
    const QRect r = rect().adjusted(m, m, -m, -m);
    const int32_t h = r.height() - (FShowScrollbar ? ScaleDpi(4) : 0);
    const int32_t w = r.width() - (FShowButtons ? FUpDown->width() + m : 0);
    FEdit->setGeometry(r.left(), r.top(), std::max(w, 0), std::max(h, 0));
    // the text starts 5 pixels into the edit and ends 5 pixels before the field's edge
    FEdit->setTextMargins(ScaleDpi(3), 0, ScaleDpi(1), 0);
    if (FShowScrollbar)
        FScrollRect =
            Rect(FEdit->x(), FEdit->y() + FEdit->height(), FEdit->x() + FEdit->width() + m, r.bottom() + 1);
    else
        FScrollRect = TRect();
    if (FShowButtons) {
        const QRect r2 = r.adjusted(-1, -1, 1, 1);
        const int32_t limit = ScaleDpi(33);
        const int32_t left = r2.right() + 1 - FUpDown->width();
        if (r2.height() <= limit)
            FUpDown->setGeometry(left, r2.top(), FUpDown->width(), r2.height());
        else
            FUpDown->setGeometry(left, (r2.top() + r2.bottom() + 1 - limit) / 2, FUpDown->width(), limit);
    }
}

void TCustomInput::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    UpdateLayout();
}

void TCustomInput::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        if (FEdit)
            FEdit->setFont(font());
        UpdateLayout();
    } else if (e->type() == QEvent::EnabledChange)
        update();
}

void TCustomInput::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame opt;
    opt.initFrom(this);
    opt.rect = rect();
    opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, this);
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (FNoEditing)
        opt.state |= QStyle::State_ReadOnly;
    opt.palette.setColor(QPalette::Base, ToQColor(FNoEditing ? clBtnFace : FColor));
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &painter, this);
    if (!FShowScrollbar || FScrollRect.Width() <= 0)
        return;
    const QRect bar(FScrollRect.Left, FScrollRect.Top, FScrollRect.Width(), FScrollRect.Height());
    const QColor back = ToQColor(FNoEditing ? clWindow : clBtnFace);
    if (BlankAllowed() && Text().isEmpty()) {
        painter.fillRect(bar, back);
        return;
    }
    const int32_t p = GetScrollPercent();
    const int32_t w = FScrollRect.Width() * p / 100;
    painter.fillRect(QRect(bar.left() + w, bar.top(), bar.width() - w, bar.height()), back);
    if (p > 0)
        painter.fillRect(QRect(bar.left(), bar.top(), w, bar.height()),
                         ToQColor(isEnabled() ? MixColors(ColorToRGB(FSBColorMin), ColorToRGB(FSBColorMax), p)
                                              : clGrayText));
}

void TCustomInput::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers,
                             Qt::MouseButtons Buttons, QPoint P)
{
    const QRect bar(FScrollRect.Left, FScrollRect.Top, FScrollRect.Width(), FScrollRect.Height());
    if (Button == Qt::LeftButton && FShowScrollbar && !FReadOnly && bar.contains(P)) {
        StoreOldValue();
        ScrollTo(P.x());
        FScrolling = true;
    }
    if (OnMouseDown)
        OnMouseDown(this, ButtonOf(Button), ShiftStateOf(int(Modifiers), int(Buttons)), P.x(), P.y());
}

void TCustomInput::MouseMove(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons, QPoint P)
{
    if ((Buttons & Qt::LeftButton) && FScrolling)
        ScrollTo(P.x());
    if (OnMouseMove)
        OnMouseMove(this, mbLeft, ShiftStateOf(int(Modifiers), int(Buttons)), P.x(), P.y());
}

void TCustomInput::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons,
                           QPoint P)
{
    if (Button == Qt::LeftButton && FScrolling) {
        // judged before the focus arrives, whose entry would take the new value as the entry value
        const bool changed = ValueChanged();
        FEdit->setFocus(Qt::MouseFocusReason);
        FScrolling = false;
        if (changed && OnAfterChanging)
            OnAfterChanging(this);
    }
    if (OnMouseUp)
        OnMouseUp(this, ButtonOf(Button), ShiftStateOf(int(Modifiers), int(Buttons)), P.x(), P.y());
}

void TCustomInput::mousePressEvent(QMouseEvent* e)
{
    MouseDown(e->button(), e->modifiers(), e->buttons(), e->position().toPoint());
}

void TCustomInput::mouseMoveEvent(QMouseEvent* e)
{
    MouseMove(e->modifiers(), e->buttons(), e->position().toPoint());
}

void TCustomInput::mouseReleaseEvent(QMouseEvent* e)
{
    MouseUp(e->button(), e->modifiers(), e->buttons(), e->position().toPoint());
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick)
        OnClick(this);
}

// ---------------------------------------------------------------- TIntInput

TIntInput::TIntInput(QWidget* AOwner) : TCustomInput(AOwner)
{
    FNumEdit = new TNumEdit(this);
    FNumEdit->SetAlignment(taRightJustify);
    FNumEdit->SetAutoSelect(false);
    FNumEdit->setFrame(false);
    FNumEdit->SetCheckRange(true);
    FNumEdit->resize(ScaleDpi(49), ScaleDpi(14));
    FNumEdit->SetIncrement(1);
    FNumEdit->SetThousands(false);
    FUpDownInt = new TUpDownInt(this);
    FUpDownInt->move(ScaleDpi(62) - FUpDownInt->width(), FUpDownInt->y());
    FUpDownInt->resize(FUpDownInt->width(), ScaleDpi(22));
    FUpDownInt->SetAssociate(FNumEdit);
    Connect(FNumEdit, FUpDownInt);
    FNumEdit->OnIncrementChanged = [this](QObject*, double NewValue) {
        FUpDownInt->SetIncrement(static_cast<int32_t>(std::nearbyint(NewValue)));
    };
    FUpDownInt->OnBeforeChanging = [this](QObject*, bool& AllowChange, int32_t& NewValue) {
        if (!IsCancelling() && OnBeforeChanging)
            OnBeforeChanging(this, AllowChange, NewValue);
    };
    FUpDownInt->OnWrap = [this](QObject*, int32_t NewValue) {
        if (OnWrap)
            OnWrap(this, NewValue);
    };
    UpdateLayout();
}

TIntInput::~TIntInput()
{
    Disconnect();
    FNumEdit->OnIncrementChanged = nullptr;
    FUpDownInt->OnBeforeChanging = nullptr;
    FUpDownInt->OnWrap = nullptr;
}

bool TIntInput::ArrowKeys() const
{
    return FUpDownInt->ArrowKeys();
}

void TIntInput::SetArrowKeys(bool Value)
{
    FUpDownInt->SetArrowKeys(Value);
}

bool TIntInput::BlankAllowed() const
{
    return FNumEdit->BlankAllowed();
}

void TIntInput::SetBlankAllowed(bool Value)
{
    FNumEdit->SetBlankAllowed(Value);
}

bool TIntInput::BlankIsMaxInt() const
{
    return FNumEdit->BlankIsMaxInt();
}

void TIntInput::SetBlankIsMaxInt(bool Value)
{
    FNumEdit->SetBlankIsMaxInt(Value);
}

bool TIntInput::LeadingZeros() const
{
    return FNumEdit->LeadingZeros();
}

void TIntInput::SetLeadingZeros(bool Value)
{
    FNumEdit->SetLeadingZeros(Value);
}

bool TIntInput::Thousands() const
{
    return FNumEdit->Thousands();
}

void TIntInput::SetThousands(bool Value)
{
    FNumEdit->SetThousands(Value);
}

bool TIntInput::Wrap() const
{
    return FUpDownInt->Wrap();
}

void TIntInput::SetWrap(bool Value)
{
    FUpDownInt->SetWrap(Value);
}

int32_t TIntInput::Max() const
{
    return FUpDownInt->Max();
}

void TIntInput::SetMax(int32_t Value)
{
    FUpDownInt->SetMax(Value);
    const int32_t p = FUpDownInt->Position();
    if (FAutoRange && p > FUpDownInt->Max()) {
        FUpDownInt->SetPosition(FUpDownInt->Max());
        ChangeValue();
    }
    FNumEdit->SetMaxValue(FUpDownInt->Max());
    if (FShowScrollbar)
        update();
}

int32_t TIntInput::Min() const
{
    return FUpDownInt->Min();
}

void TIntInput::SetMin(int32_t Value)
{
    FUpDownInt->SetMin(Value);
    const int32_t p = FUpDownInt->Position();
    if (FAutoRange && p < FUpDownInt->Min()) {
        FUpDownInt->SetPosition(FUpDownInt->Min());
        ChangeValue();
    }
    FNumEdit->SetMinValue(FUpDownInt->Min());
    if (FShowScrollbar)
        update();
}

int32_t TIntInput::Increment() const
{
    return FUpDownInt->Increment();
}

void TIntInput::SetIncrement(int32_t Value)
{
    FUpDownInt->SetIncrement(Value);
    FNumEdit->SetIncrement(Value);
}

int32_t TIntInput::Value() const
{
    return FNumEdit->Value();
}

void TIntInput::ApplyValue(int32_t Value)
{
    if (BlankAllowed() && BlankIsMaxInt() && Value == MaxInt)
        Value = 0;
    if (FAutoRange)
        Value = Value < Min() ? Min() : Value > Max() ? Max() : Value;
    FUpDownInt->SetPosition(Value);
    update();
}

void TIntInput::SetValue(int32_t Value)
{
    ApplyValue(Value);
    FOrgValue = Value;
    if (BlankAllowed() && BlankIsMaxInt() && Value == MaxInt)
        FNumEdit->setText(QString());
}

void TIntInput::SetText(const QString& Value)
{
    const QString t = Value.trimmed();
    bool ok = false;
    const int32_t v = t.toInt(&ok);
    if (t.isEmpty() || !ok)
        FNumEdit->setText(QString());
    else
        FUpDownInt->SetPosition(v);
    TCustomInput::SetText(Value);
}

bool TIntInput::CanExit()
{
    return FUpDownInt->ValueIsOK();
}

bool TIntInput::Changed() const
{
    return Value() != FOrgValue;
}

bool TIntInput::ValueChanged() const
{
    return Value() != FOldValue;
}

void TIntInput::CheckValue(bool OnlyMax)
{
    if (!OnRangeError)
        return;
    const int32_t v = Value();
    if (v > Max() || (!OnlyMax && v < Min()))
        DoRangeError(v);
}

void TIntInput::Escape()
{
    FUpDownInt->SetPosition(FOrgValue);
}

void TIntInput::ResetChanged()
{
    FOrgValue = Value();
}

void TIntInput::ValueInc()
{
    FUpDownInt->ValueInc();
}

void TIntInput::ValueDec()
{
    FUpDownInt->ValueDec();
}

bool TIntInput::DoRangeError(int32_t Value)
{
    if (!OnRangeError)
        return false;
    OnRangeError(this, QString::number(Min()), QString::number(Max()), QString::number(Value));
    return true;
}

void TIntInput::BtnClick(TUDBtnType Button)
{
    if (!FNumEdit->hasFocus()) {
        FNumEdit->setFocus(Qt::OtherFocusReason);
        FNumEdit->ValueToText(Value(), false);
    }
    TCustomInput::BtnClick(Button);
}

void TIntInput::EditEnter()
{
    StoreOldValue();
    if (FNumEdit->text().trimmed().isEmpty() && !BlankAllowed())
        SetValue(0);
}

bool TIntInput::ValidateValue()
{
    if (BlankAllowed() && FNumEdit->text().isEmpty())
        return true;
    if (FNumEdit->text().isEmpty())
        FNumEdit->SetValue(Min());
    const int32_t v = Value();
    if (v >= Min() && v <= Max())
        return true;
    if (DoRangeError(v))
        return false;
    PlayErrorSound(FSoundOnError);
    if (!FAutoRange)
        return false;
    FNumEdit->SetValue(v < Min() ? Min() : Max());
    return true;
}

int32_t TIntInput::GetScrollPercent() const
{
    const int64_t range = int64_t(Max()) - Min();
    if (range == 0)
        return 0;
    const int64_t p = (int64_t(Value()) - Min()) * 100 / range;
    return static_cast<int32_t>(std::clamp<int64_t>(p, 0, 100));
}

void TIntInput::StoreOldValue()
{
    FOldValue = Value();
}

void TIntInput::StoreOrgValue()
{
    FOrgValue = Value();
}

void TIntInput::ScrollTo(int32_t X)
{
    const float f = BarFraction(FScrollRect, X);
    const double span = double(Max()) - Min();
    int32_t newValue = static_cast<int32_t>(
        std::clamp(std::nearbyint(double(f) * span) + Min(), -2147483648.0, 2147483647.0));
    const int32_t before = Value();
    bool allow = true;
    if (!IsCancelling() && OnBeforeChanging)
        OnBeforeChanging(this, allow, newValue);
    if (!allow)
        return;
    ApplyValue(newValue);
    if (Value() != before)
        ChangeValue();
}

void TIntInput::PageTo(bool Up)
{
    int32_t newValue = Up ? Max() : Min();
    bool allow = true;
    if (!IsCancelling() && OnBeforeChanging)
        OnBeforeChanging(this, allow, newValue);
    if (!allow)
        return;
    const int32_t before = Value();
    FUpDownInt->SetPosition(newValue);
    if (Value() != before) {
        ChangeValue();
        if (OnAfterChanging)
            OnAfterChanging(this);
    }
}

// ---------------------------------------------------------------- TFloatInput

TFloatInput::TFloatInput(QWidget* AOwner) : TCustomInput(AOwner)
{
    FFloatEdit = new TFloatEdit(this);
    FFloatEdit->SetAlignment(taRightJustify);
    FFloatEdit->SetAutoSelect(false);
    FFloatEdit->setFrame(false);
    FFloatEdit->SetCheckRange(true);
    FFloatEdit->resize(ScaleDpi(49), ScaleDpi(14));
    FFloatEdit->SetIncrement(1.0);
    FFloatEdit->SetPrecision(2);
    FUpDownFloat = new TUpDownFloat(this);
    FUpDownFloat->move(ScaleDpi(62) - FUpDownFloat->width(), FUpDownFloat->y());
    FUpDownFloat->resize(FUpDownFloat->width(), ScaleDpi(22));
    FUpDownFloat->SetPrecision(2);
    FUpDownFloat->SetAssociate(FFloatEdit);
    Connect(FFloatEdit, FUpDownFloat);
    FFloatEdit->OnIncrementChanged = [this](QObject*, double NewValue) {
        FUpDownFloat->SetIncrement(NewValue);
    };
    FUpDownFloat->OnBeforeChanging = [this](QObject*, bool& AllowChange, double& NewValue) {
        if (!IsCancelling() && OnBeforeChanging)
            OnBeforeChanging(this, AllowChange, NewValue);
    };
    UpdateLayout();
    FFloatEdit->SetValue(FUpDownFloat->Position());
}

TFloatInput::~TFloatInput()
{
    Disconnect();
    FFloatEdit->OnIncrementChanged = nullptr;
    FUpDownFloat->OnBeforeChanging = nullptr;
}

bool TFloatInput::ArrowKeys() const
{
    return FUpDownFloat->ArrowKeys();
}

void TFloatInput::SetArrowKeys(bool Value)
{
    FUpDownFloat->SetArrowKeys(Value);
}

bool TFloatInput::BlankAllowed() const
{
    return FFloatEdit->BlankAllowed();
}

void TFloatInput::SetBlankAllowed(bool Value)
{
    FFloatEdit->SetBlankAllowed(Value);
}

bool TFloatInput::Thousands() const
{
    return FFloatEdit->Thousands();
}

void TFloatInput::SetThousands(bool Value)
{
    FFloatEdit->SetThousands(Value);
}

bool TFloatInput::Wrap() const
{
    return FUpDownFloat->Wrap();
}

void TFloatInput::SetWrap(bool Value)
{
    FUpDownFloat->SetWrap(Value);
}

double TFloatInput::Max() const
{
    return FUpDownFloat->Max();
}

void TFloatInput::SetMax(double Value)
{
    FUpDownFloat->SetMax(Value);
    if (FAutoRange && FUpDownFloat->Position() > FUpDownFloat->Max()) {
        FUpDownFloat->SetPosition(FUpDownFloat->Max());
        ChangeValue();
    }
    FFloatEdit->SetMaxValue(FUpDownFloat->Max());
}

double TFloatInput::Min() const
{
    return FUpDownFloat->Min();
}

void TFloatInput::SetMin(double Value)
{
    FUpDownFloat->SetMin(Value);
    if (FAutoRange && FUpDownFloat->Position() < FUpDownFloat->Min()) {
        FUpDownFloat->SetPosition(FUpDownFloat->Min());
        ChangeValue();
    }
    FFloatEdit->SetMinValue(FUpDownFloat->Min());
}

double TFloatInput::Increment() const
{
    return FUpDownFloat->Increment();
}

void TFloatInput::SetIncrement(double Value)
{
    FUpDownFloat->SetIncrement(Value);
    FFloatEdit->SetIncrement(Value);
}

TPrecision TFloatInput::Precision() const
{
    return FFloatEdit->Precision();
}

void TFloatInput::SetPrecision(TPrecision Value)
{
    FFloatEdit->SetPrecision(Value);
    FUpDownFloat->SetPrecision(Value);
}

double TFloatInput::Value() const
{
    return FFloatEdit->Value();
}

void TFloatInput::SetValue(double Value)
{
    double v = Value;
    if (FAutoRange)
        v = v < Min() ? Min() : v > Max() ? Max() : v;
    FUpDownFloat->SetPosition(v);
    update();
    FOrgValue = Value;
}

void TFloatInput::SetText(const QString& Value)
{
    const QString t = Value.trimmed();
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = plain.toDouble(t, &ok);
    if (t.isEmpty() || !ok || !std::isfinite(v))
        FFloatEdit->setText(QString());
    else
        FUpDownFloat->SetPosition(v);
    TCustomInput::SetText(Value);
}

bool TFloatInput::CanExit()
{
    return FUpDownFloat->ValueIsOK();
}

bool TFloatInput::Changed() const
{
    return Value() != FOrgValue;
}

bool TFloatInput::ValueChanged() const
{
    return Value() != FOldValue;
}

void TFloatInput::CheckValue(bool OnlyMax)
{
    if (!OnRangeError)
        return;
    const double v = Value();
    if (v > Max() || (!OnlyMax && v < Min()))
        DoRangeError(v);
}

void TFloatInput::Escape()
{
    FUpDownFloat->SetPosition(FOrgValue);
}

bool TFloatInput::DoRangeError(double Value)
{
    if (!OnRangeError)
        return false;
    OnRangeError(this, FFloatEdit->ValToString(Min()), FFloatEdit->ValToString(Max()),
                 FFloatEdit->ValToString(Value));
    return true;
}

void TFloatInput::BtnClick(TUDBtnType Button)
{
    if (!FFloatEdit->hasFocus())
        FFloatEdit->setFocus(Qt::OtherFocusReason);
    TCustomInput::BtnClick(Button);
}

void TFloatInput::EditEnter()
{
    StoreOldValue();
    if (FFloatEdit->text().trimmed().isEmpty())
        SetValue(Min());
}

bool TFloatInput::ValidateValue()
{
    if (FFloatEdit->text().isEmpty())
        FFloatEdit->SetValue(Min());
    const double v = Value();
    if (v >= Min() && v <= Max())
        return true;
    if (DoRangeError(v))
        return false;
    PlayErrorSound(FSoundOnError);
    if (!FAutoRange)
        return false;
    FFloatEdit->SetValue(v < Min() ? Min() : Max());
    return true;
}

int32_t TFloatInput::GetScrollPercent() const
{
    const double range = Max() - Min();
    if (range == 0)
        return 0;
    const double p = std::nearbyint((Value() - Min()) * 100 / range);
    if (!std::isfinite(p))
        return 0;
    return static_cast<int32_t>(std::clamp(p, 0.0, 100.0));
}

void TFloatInput::StoreOldValue()
{
    FOldValue = Value();
}

void TFloatInput::StoreOrgValue()
{
    FOrgValue = Value();
}

void TFloatInput::ScrollTo(int32_t X)
{
    const float f = BarFraction(FScrollRect, X);
    double newValue = double(f) * (Max() - Min()) + Min();
    const double before = Value();
    bool allow = true;
    if (!IsCancelling() && OnBeforeChanging)
        OnBeforeChanging(this, allow, newValue);
    if (!allow)
        return;
    double v = newValue;
    if (FAutoRange)
        v = v < Min() ? Min() : v > Max() ? Max() : v;
    FUpDownFloat->SetPosition(v);
    update();
    if (Value() != before)
        ChangeValue();
}

void TFloatInput::PageTo(bool Up)
{
    double newValue = Up ? Max() : Min();
    bool allow = true;
    if (!IsCancelling() && OnBeforeChanging)
        OnBeforeChanging(this, allow, newValue);
    if (!allow)
        return;
    const double before = Value();
    FUpDownFloat->SetPosition(newValue);
    if (Value() != before) {
        ChangeValue();
        if (OnAfterChanging)
            OnAfterChanging(this);
    }
}

// ---------------------------------------------------------------- dialog helpers

bool CommitActiveInput(QWidget* Control)
{
    TCustomInput* input = InputOf(Control);
    if (!input)
        return true;
    if (input->CanExit()) {
        QEvent exit(EditExitEventType());
        QCoreApplication::sendEvent(input->Edit(), &exit);
        return true;
    }
    QCoreApplication::postEvent(input->Edit(), new QEvent(EditExitEventType()));
    return false;
}

void CancelActiveInput(QWidget* Control)
{
    TCustomInput* input = InputOf(Control);
    if (!input)
        return;
    input->Escape();
    QCoreApplication::postEvent(input->Edit(), new QEvent(EditExitEventType()));
}

void ReenterActiveInput(QWidget* Control)
{
    if (TCustomInput* input = InputOf(Control))
        QCoreApplication::postEvent(input->Edit(), new QEvent(EditEnterEventType()));
}
