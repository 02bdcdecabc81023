/*
 * Joins a numeric edit and an up-down control into one field with an optional value bar, for
 * integers and decimals. The up-down control holds range and position, the edit the text, and
 * Connect routes the events of both into the field's own handlers. FOldValue, taken at entry and
 * at the start of a bar drag, tells whether a value changed; FOrgValue is the committed value that
 * Escape restores. Derived constructors set up the parts, call Bind, then UpdateLayout. The
 * functions at the end commit, cancel or re-enter the input around a given control.
 */
#include "foundation/widgets/CustomInput.h"

#include "foundation/Basics.h"
#include "graphics/Colors.h"
#include "platform/win/QtTypes.h"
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

// The fraction of the value bar at X, kept in single precision.
float BarFraction(const TRect& R, int32_t X)
{
    // A bar without width gives 0 instead of a division by zero. Positions beyond the ends, common
    // while dragging, are clamped: X 150 on a bar from 0 to 100 gives 1.
    const double span = R.Right - R.Left;
    const float f = span > 0 ? static_cast<float>((X - R.Left) / span) : 0.0f;
    return std::clamp(f, 0.0f, 1.0f);
}

bool IsEnter(QChar Key)
{
    return Key == u'\r';
}

// Looks at the direct parent only, which finds the field from its edit or up-down part. Null, or a
// control whose parent is no input, gives null, and the dialog helpers then have nothing to do.
TCustomInput* InputOf(QWidget* Control)
{
    return Control ? dynamic_cast<TCustomInput*>(Control->parentWidget()) : nullptr;
}

} // namespace

// ---------------------------------------------------------------- TCustomInput

TCustomInput::TCustomInput(QWidget* AOwner) : QWidget(AOwner)
{
    resize(ScaleDpi(62), ScaleDpi(24));
    // Qt no longer erases the background with this set, so paintEvent has to paint what lies
    // behind the parts.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TCustomInput::~TCustomInput()
{
    Disconnect();
}

// The handlers capture this, while the parts are child widgets that QWidget deletes only after the
// derived destructors have run. Clearing the handlers keeps a late focus or mouse event from
// reaching a half-destroyed field. It runs from two destructors, and the second call finds nothing
// left to clear.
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
    // Focus given to the field itself lands in the edit, which does the typing.
    setFocusProxy(Edit);
    Edit->OnClick = [this](QObject*) {
        if (OnClick)
            OnClick(this);
    };
    Edit->OnDblClick = [this](QObject*) {
        if (OnDblClick)
            OnDblClick(this);
    };
    // Entry and exit mirror each other: OnEnter comes before EditEnter, InputExit after EditExit,
    // and both depend on FocusMoving. EditEnter and EditExit run in either case.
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
    // The parts report positions in their own coordinates, but the value bar is tested in those of
    // the field.
    const auto mapped = [this](QWidget* Part, int32_t X, int32_t Y) {
        return Part->mapTo(this, QPoint(X, Y));
    };
    // Turns the parts' shift state back into Qt flags, so that MouseDown, MouseMove and MouseUp
    // serve the parts and the field's own mouse events alike.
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
        // The handlers copy part and the converters, since these locals are gone by the time an
        // event arrives.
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
        // The host is not asked while the cancel button has the focus; AllowChange then stays as
        // it came in.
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

bool TCustomInput::ArrowKeys() const
{
    return FUpDown->ArrowKeys();
}

void TCustomInput::SetArrowKeys(bool Value)
{
    FUpDown->SetArrowKeys(Value);
}

bool TCustomInput::BlankAllowed() const
{
    return FEdit->BlankAllowed();
}

void TCustomInput::SetBlankAllowed(bool Value)
{
    FEdit->SetBlankAllowed(Value);
}

bool TCustomInput::Thousands() const
{
    return FEdit->Thousands();
}

void TCustomInput::SetThousands(bool Value)
{
    FEdit->SetThousands(Value);
}

bool TCustomInput::Wrap() const
{
    return FUpDown->Wrap();
}

void TCustomInput::SetWrap(bool Value)
{
    FUpDown->SetWrap(Value);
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
    // Either flag locks the edit: clearing ReadOnly on a field with NoEditing leaves it closed to
    // typing.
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

// Ignores the text and just refreshes the value bar. TIntInput and TFloatInput put the text into
// their parts first and then call this.
void TCustomInput::SetText(const QString&)
{
    if (FShowScrollbar)
        update();
}

int32_t TCustomInput::SelStart() const
{
    // QLineEdit answers -1 for the selection start when nothing is selected, so the cursor
    // position takes its place.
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

// Qt names the new focus widget before it tells the old one that the focus is gone. While the edit
// handles its exit, the cancel button can therefore already be recognised here.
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

// Commits the value when the edit is left, and also on Enter when FAcceptReturn is set. A valid
// value fires ChangeValue even if it is the same as before; a refused one brings the focus back.
void TCustomInput::EditExit()
{
    if (FEdit->HideSelection())
        FEdit->deselect();
    if (IsCancelling()) {
        // Skips validation, so that a bad value can't hold the user back from cancelling. The
        // button's Tag property then tells which input was left.
        FCancelButton->setProperty("Tag", QVariant::fromValue<QObject*>(this));
        return;
    }
    if (ValidateValue())
        ChangeValue();
    else {
        // The focus is still on the move, so taking it back waits for the event loop. The QPointer
        // turns null if the edit is deleted before then, and with this as context the call is
        // dropped when the field goes.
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

// Follows EditExit without looking at its outcome, so OnExit fires for a refused value too, while
// the focus is still to come back.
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
    // Returns before OnKeyDown, so the host gets no call for Escape.
    if (Key == Qt::Key_Escape) {
        // the committed value comes back; the key goes on to the dialog
        Escape();
        return;
    }
    // The page keys jump to the ends of the range, not by a larger step. The key still goes on to
    // OnKeyDown, also in a read-only field.
    if (Key == Qt::Key_PageUp || Key == Qt::Key_PageDown)
        if (!FReadOnly)
            PageTo(Key == Qt::Key_PageUp);
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TCustomInput::EditKeyPress(QChar& Key)
{
    // The host comes first and can replace the key through the reference; an Enter turned into
    // something else no longer commits.
    if (OnKeyPress)
        OnKeyPress(this, Key);
    // ValidateValue may correct the value, so it has to run before ValueChanged compares.
    // StoreOrgValue then makes the result the one Escape returns to.
    if (IsEnter(Key) && ValidateValue() && ValueChanged()) {
        ChangeValue();
        StoreOrgValue();
    }
}

void TCustomInput::EditKeyUp(int32_t& Key, TShiftState Shift)
{
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
    // Acts like an exit although the focus stays. Key_Enter is the key on the number pad.
    if (FAcceptReturn && (Key == Qt::Key_Return || Key == Qt::Key_Enter))
        EditExit();
}

void TCustomInput::UpdateLayout()
{
    // The base constructor resizes the field before the parts exist. The derived constructors call
    // this again once Connect has set them.
    if (!FEdit || !FUpDown)
        return;
    const int32_t m = ScaleDpi(2);
    QRect r = rect().adjusted(m, m, -m, -m);
    int32_t bar = FShowScrollbar ? ScaleDpi(4) : 0;
    // The digits come first: where the input is low for its font, the margins above and below
    // and the value bar give up height.
    const int32_t need = FEdit->fontMetrics().height() + 2;
    // Unscaled, a field 24 high has 20 inside its margins. With a bar of 4 and a font 16 high, 16
    // is less than the 18 needed, so the margins shrink to 1 and the edit gets 22 - 4 = 18.
    if (r.height() - bar < need) {
        r = rect().adjusted(m, 1, -m, -1);
        // The bar gives up height but keeps at least 2 pixels, even where the digits then get less
        // than they need.
        if (FShowScrollbar)
            bar = std::max(2, std::min(bar, r.height() - need));
    }
    const int32_t h = r.height() - bar;
    const int32_t w = r.width() - (FShowButtons ? FUpDown->width() + m : 0);
    FEdit->setGeometry(r.left(), r.top(), std::max(w, 0), std::max(h, 0));
    // the text starts 5 pixels into the edit and ends 5 pixels before the field's edge
    FEdit->setTextMargins(ScaleDpi(3), 0, ScaleDpi(1), 0);
    // The bar runs on under the gap before the buttons, hence the added m. TRect ends are
    // exclusive while QRect::bottom() is the last pixel inside, hence the + 1.
    if (FShowScrollbar)
        FScrollRect =
            Rect(FEdit->x(), FEdit->y() + FEdit->height(), FEdit->x() + FEdit->width() + m, r.bottom() + 1);
    else
        FScrollRect = TRect();
    if (FShowButtons) {
        // The buttons reach one pixel further out than the edit area. Beyond the limit they stop
        // growing and are centred: unscaled, in a height of 53 they start (53 - 33) / 2 = 10 below
        // the top.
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
        // Goes first, because UpdateLayout measures the edit's font.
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
    // A permitted blank has no value to show, so the bar is background throughout.
    if (BlankAllowed() && Text().isEmpty()) {
        painter.fillRect(bar, back);
        return;
    }
    const int32_t p = GetScrollPercent();
    // The division rounds down: a bar 41 wide at 50 percent gets 20 filled pixels and 21 of
    // background. The two parts always add up to the full width.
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
    // FReadOnly alone blocks the bar. A field with FNoEditing is closed to typing but can still be
    // dragged.
    if (Button == Qt::LeftButton && FShowScrollbar && !FReadOnly && bar.contains(P)) {
        // Must come before ScrollTo moves the value, because MouseUp compares with it to tell
        // whether the drag changed anything.
        StoreOldValue();
        ScrollTo(P.x());
        FScrolling = true;
    }
    if (OnMouseDown)
        OnMouseDown(this, MouseButtonOf(Button), ShiftStateOf(int(Modifiers), int(Buttons)), P.x(), P.y());
}

void TCustomInput::MouseMove(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons, QPoint P)
{
    // The flag decides, not the position: a drag begun on the bar goes on outside it, and one
    // begun elsewhere leaves the value alone.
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
        // OnChangeValue has already fired for the steps of the drag; this comes once at its end,
        // and not at all when the value is back where it began.
        if (changed && OnAfterChanging)
            OnAfterChanging(this);
    }
    if (OnMouseUp)
        OnMouseUp(this, MouseButtonOf(Button), ShiftStateOf(int(Modifiers), int(Buttons)), P.x(), P.y());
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
    // Qt sends the release to the pressed widget even when the pointer has left it, so a click
    // counts only inside the field. Clicks on the edit arrive through its own OnClick.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick)
        OnClick(this);
}

// ---------------------------------------------------------------- TValueInput

template <typename T, typename TEditT, typename TUpDownT>
TValueInput<T, TEditT, TUpDownT>::TValueInput(QWidget* AOwner) : TCustomInput(AOwner)
{
    // Both parts are children of the field and are deleted with it. They get their settings here
    // and in the derived constructor while no handler of the field is attached; Bind attaches
    // them.
    FTypedEdit = new TEditT(this);
    FTypedEdit->SetAlignment(taRightJustify);
    FTypedEdit->SetAutoSelect(false);
    FTypedEdit->setFrame(false);
    FTypedEdit->SetCheckRange(true);
    FTypedEdit->resize(ScaleDpi(49), ScaleDpi(14));
    FTypedUpDown = new TUpDownT(this);
    FTypedUpDown->move(ScaleDpi(62) - FTypedUpDown->width(), FTypedUpDown->y());
    FTypedUpDown->resize(FTypedUpDown->width(), ScaleDpi(22));
}

template <typename T, typename TEditT, typename TUpDownT> TValueInput<T, TEditT, TUpDownT>::~TValueInput()
{
    Disconnect();
    // These two handlers belong to the typed parts, which Disconnect can't reach through its base
    // pointers.
    FTypedEdit->OnIncrementChanged = nullptr;
    FTypedUpDown->OnBeforeChanging = nullptr;
}

template <typename T, typename TEditT, typename TUpDownT> void TValueInput<T, TEditT, TUpDownT>::Bind()
{
    // Joined before Connect, so nothing the parts raise during the joining reaches the field's
    // handlers.
    FTypedUpDown->SetAssociate(FTypedEdit);
    Connect(FTypedEdit, FTypedUpDown);
    FTypedUpDown->OnBeforeChanging = [this](QObject*, bool& AllowChange, T& NewValue) {
        if (!IsCancelling() && OnBeforeChanging)
            OnBeforeChanging(this, AllowChange, NewValue);
    };
}

template <typename T, typename TEditT, typename TUpDownT>
void TValueInput<T, TEditT, TUpDownT>::SetMax(T Value)
{
    // The up-down control may store another limit than the one given, so Max() is read back for
    // the clamp and for the edit. A position above it moves only under FAutoRange, and the move is
    // reported, since SetPosition raises no event itself.
    FTypedUpDown->SetMax(Value);
    if (FAutoRange && FTypedUpDown->Position() > FTypedUpDown->Max()) {
        FTypedUpDown->SetPosition(FTypedUpDown->Max());
        ChangeValue();
    }
    FTypedEdit->SetMaxValue(FTypedUpDown->Max());
    if (FShowScrollbar)
        update();
}

template <typename T, typename TEditT, typename TUpDownT>
void TValueInput<T, TEditT, TUpDownT>::SetMin(T Value)
{
    // Mirrors SetMax. With Max 100, a minimum of 120 is stored as 99, and the edit gets 99 as
    // well.
    FTypedUpDown->SetMin(Value);
    if (FAutoRange && FTypedUpDown->Position() < FTypedUpDown->Min()) {
        FTypedUpDown->SetPosition(FTypedUpDown->Min());
        ChangeValue();
    }
    FTypedEdit->SetMinValue(FTypedUpDown->Min());
    if (FShowScrollbar)
        update();
}

template <typename T, typename TEditT, typename TUpDownT>
void TValueInput<T, TEditT, TUpDownT>::SetIncrement(T Value)
{
    FTypedUpDown->SetIncrement(Value);
    FTypedEdit->SetIncrement(Value);
}

// More than a query: ValueIsOK fires OnChanging and OnBeforeChanging, so the host's handlers can
// run on each call.
template <typename T, typename TEditT, typename TUpDownT> bool TValueInput<T, TEditT, TUpDownT>::CanExit()
{
    return FTypedUpDown->ValueIsOK();
}

// Compares with the committed value, as left by SetValue, ResetChanged or Enter. ValueChanged
// compares with the value at entry or at the start of a drag.
template <typename T, typename TEditT, typename TUpDownT>
bool TValueInput<T, TEditT, TUpDownT>::Changed() const
{
    return Value() != FOrgValue;
}

template <typename T, typename TEditT, typename TUpDownT>
bool TValueInput<T, TEditT, TUpDownT>::ValueChanged() const
{
    return Value() != FOldValue;
}

// Reports and corrects nothing. OnlyMax drops the lower limit, which suits a number still being
// typed: with Min 10, the 1 of 15 is not yet an error.
template <typename T, typename TEditT, typename TUpDownT>
void TValueInput<T, TEditT, TUpDownT>::CheckValue(bool OnlyMax)
{
    if (!OnRangeError)
        return;
    const T v = Value();
    if (v > Max() || (!OnlyMax && v < Min()))
        DoRangeError(v);
}

template <typename T, typename TEditT, typename TUpDownT> void TValueInput<T, TEditT, TUpDownT>::Escape()
{
    FTypedUpDown->SetPosition(FOrgValue);
}

// Asks the host about changes by the bar and the page keys, which go through SetPosition and so
// raise no event of the up-down control. The host can refuse or put another value into NewValue.
template <typename T, typename TEditT, typename TUpDownT>
bool TValueInput<T, TEditT, TUpDownT>::AllowChange(T& NewValue)
{
    bool allow = true;
    if (!IsCancelling() && OnBeforeChanging)
        OnBeforeChanging(this, allow, NewValue);
    return allow;
}

template <typename T, typename TEditT, typename TUpDownT>
void TValueInput<T, TEditT, TUpDownT>::ApplyValue(T Value)
{
    if (FAutoRange)
        Value = Value < Min() ? Min() : Value > Max() ? Max() : Value;
    FTypedUpDown->SetPosition(Value);
    update();
}

template <typename T, typename TEditT, typename TUpDownT>
void TValueInput<T, TEditT, TUpDownT>::ScrollOnto(T NewValue)
{
    const T before = Value();
    if (!AllowChange(NewValue))
        return;
    // ApplyValue may clamp, so Value() is read back. A drag that stays on the same value fires no
    // OnChangeValue.
    ApplyValue(NewValue);
    if (Value() != before)
        ChangeValue();
}

// Tells whether the value may be committed. Out of range, a host with OnRangeError takes over and
// the value is refused. Without one FAutoRange decides: with 0 to 100 and 150 typed, the edit gets
// 100 and the answer is true, otherwise it is false.
template <typename T, typename TEditT, typename TUpDownT>
bool TValueInput<T, TEditT, TUpDownT>::ValidateValue()
{
    // An emptied edit counts as the minimum. TIntInput lets a blank pass before it gets here.
    if (FTypedEdit->text().isEmpty())
        FTypedEdit->SetValue(Min());
    const T v = Value();
    if (v >= Min() && v <= Max())
        return true;
    if (DoRangeError(v))
        return false;
    PlayErrorSound(FSoundOnError);
    if (!FAutoRange)
        return false;
    FTypedEdit->SetValue(v < Min() ? Min() : Max());
    return true;
}

template <typename T, typename TEditT, typename TUpDownT>
void TValueInput<T, TEditT, TUpDownT>::StoreOldValue()
{
    FOldValue = Value();
}

template <typename T, typename TEditT, typename TUpDownT>
void TValueInput<T, TEditT, TUpDownT>::StoreOrgValue()
{
    FOrgValue = Value();
}

// Sets one end of the range, unless the host refuses or redirects it. OnAfterChanging follows at
// once, as a key press is a complete change, while a drag waits for the mouse release. The caller
// has already tested FReadOnly.
template <typename T, typename TEditT, typename TUpDownT>
void TValueInput<T, TEditT, TUpDownT>::PageTo(bool Up)
{
    T newValue = Up ? Max() : Min();
    if (!AllowChange(newValue))
        return;
    const T before = Value();
    FTypedUpDown->SetPosition(newValue);
    if (Value() != before) {
        ChangeValue();
        if (OnAfterChanging)
            OnAfterChanging(this);
    }
}

// The template's bodies are compiled in this source alone, so a field for another value type needs
// its own line here.
template class TValueInput<int32_t, TNumEdit, TUpDownInt>;
template class TValueInput<double, TFloatEdit, TUpDownFloat>;

// ---------------------------------------------------------------- TIntInput

TIntInput::TIntInput(QWidget* AOwner) : TValueInput(AOwner)
{
    FTypedEdit->SetIncrement(1);
    FTypedEdit->SetThousands(false);
    Bind();
    // The edit reports its increment as a double. Rounding first turns 2.9 into 3, where the bare
    // cast would give 2.
    FTypedEdit->OnIncrementChanged = [this](QObject*, double NewValue) {
        FTypedUpDown->SetIncrement(static_cast<int32_t>(std::nearbyint(NewValue)));
    };
    FTypedUpDown->OnWrap = [this](QObject*, int32_t NewValue) {
        if (OnWrap)
            OnWrap(this, NewValue);
    };
    UpdateLayout();
}

TIntInput::~TIntInput()
{
    // Only the integer control has OnWrap, so the base destructor does not clear it.
    FTypedUpDown->OnWrap = nullptr;
}

bool TIntInput::BlankIsMaxInt() const
{
    return FTypedEdit->BlankIsMaxInt();
}

void TIntInput::SetBlankIsMaxInt(bool Value)
{
    FTypedEdit->SetBlankIsMaxInt(Value);
}

bool TIntInput::LeadingZeros() const
{
    return FTypedEdit->LeadingZeros();
}

void TIntInput::SetLeadingZeros(bool Value)
{
    FTypedEdit->SetLeadingZeros(Value);
}

void TIntInput::ApplyValue(int32_t Value)
{
    // MaxInt means blank in this mode. Passed on, it would be clamped to the maximum, so the
    // position takes 0 instead.
    if (BlankAllowed() && BlankIsMaxInt() && Value == MaxInt)
        Value = 0;
    TValueInput::ApplyValue(Value);
}

void TIntInput::SetValue(int32_t Value)
{
    // Fires no change event. The value also becomes the committed one, which Changed and Escape go
    // by.
    ApplyValue(Value);
    FOrgValue = Value;
    // Has to follow ApplyValue, whose SetPosition rewrites the edit and would bring a number back.
    if (BlankAllowed() && BlankIsMaxInt() && Value == MaxInt)
        FTypedEdit->setText(QString());
}

void TIntInput::SetText(const QString& Value)
{
    const QString t = Value.trimmed();
    bool ok = false;
    const int32_t v = t.toInt(&ok);
    // Text that is no whole number within 32 bits, such as 3.5 or 99999999999, empties the edit.
    // FOrgValue stays as it was, unlike in SetValue.
    if (t.isEmpty() || !ok)
        FTypedEdit->setText(QString());
    else
        FTypedUpDown->SetPosition(v);
    TCustomInput::SetText(Value);
}

void TIntInput::ResetChanged()
{
    FOrgValue = Value();
}

void TIntInput::ValueInc()
{
    FTypedUpDown->ValueInc();
}

void TIntInput::ValueDec()
{
    FTypedUpDown->ValueDec();
}

// True means the host has been told; ValidateValue then refuses the value without a sound or a
// correction.
bool TIntInput::DoRangeError(int32_t Value)
{
    if (!OnRangeError)
        return false;
    OnRangeError(this, QString::number(Min()), QString::number(Max()), QString::number(Value));
    return true;
}

void TIntInput::BtnClick(TUDBtnType Button)
{
    // The edit takes the focus before the host's OnBtnClick runs.
    if (!FTypedEdit->hasFocus()) {
        FTypedEdit->setFocus(Qt::OtherFocusReason);
        FTypedEdit->ValueToText(Value(), false);
    }
    TCustomInput::BtnClick(Button);
}

void TIntInput::EditEnter()
{
    StoreOldValue();
    // A blank that is not allowed becomes 0 here, while TFloatInput takes the minimum.
    if (FTypedEdit->text().trimmed().isEmpty() && !BlankAllowed())
        SetValue(0);
}

bool TIntInput::ValidateValue()
{
    // What the edit reports as blank is valid. The base method would write the minimum into an
    // empty edit.
    if (FTypedEdit->IsBlank())
        return true;
    return TValueInput::ValidateValue();
}

int32_t TIntInput::GetScrollPercent() const
{
    // The full int range is 4294967295 wide, which overflows 32 bits, as the product with 100 soon
    // does. Example: from -50 to 150 the value 0 gives 50 * 100 / 200 = 25.
    const int64_t range = int64_t(Max()) - Min();
    // A range of a single value has no width to divide by, and the bar stays empty.
    if (range == 0)
        return 0;
    const int64_t p = (int64_t(Value()) - Min()) * 100 / range;
    return static_cast<int32_t>(std::clamp<int64_t>(p, 0, 100));
}

void TIntInput::ScrollTo(int32_t X)
{
    const float f = BarFraction(FScrollRect, X);
    const double span = double(Max()) - Min();
    // At a quarter of the bar, -50 to 150 gives 0.25 * 200 - 50 = 0. The clamp comes before the
    // cast, which is undefined for a double outside 32 bits.
    ScrollOnto(static_cast<int32_t>(
        std::clamp(std::nearbyint(double(f) * span) + Min(), -2147483648.0, 2147483647.0)));
}

// ---------------------------------------------------------------- TFloatInput

TFloatInput::TFloatInput(QWidget* AOwner) : TValueInput(AOwner)
{
    FTypedEdit->SetIncrement(1.0);
    // Each part has a precision of its own, so both are set together, here and in SetPrecision.
    FTypedEdit->SetPrecision(2);
    FTypedUpDown->SetPrecision(2);
    Bind();
    FTypedEdit->OnIncrementChanged = [this](QObject*, double NewValue) {
        FTypedUpDown->SetIncrement(NewValue);
    };
    UpdateLayout();
    FTypedEdit->SetValue(FTypedUpDown->Position());
}

TPrecision TFloatInput::Precision() const
{
    return FTypedEdit->Precision();
}

void TFloatInput::SetPrecision(TPrecision Value)
{
    FTypedEdit->SetPrecision(Value);
    FTypedUpDown->SetPrecision(Value);
}

void TFloatInput::SetValue(double Value)
{
    ApplyValue(Value);
    FOrgValue = Value;
}

void TFloatInput::SetText(const QString& Value)
{
    const QString t = Value.trimmed();
    // Reads a decimal point whatever the system's locale. Group separators are rejected, so
    // 1,234.5 empties the edit. Words such as inf and nan parse as numbers, which is why isfinite
    // is asked too.
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = plain.toDouble(t, &ok);
    if (t.isEmpty() || !ok || !std::isfinite(v))
        FTypedEdit->setText(QString());
    else
        FTypedUpDown->SetPosition(v);
    TCustomInput::SetText(Value);
}

bool TFloatInput::DoRangeError(double Value)
{
    if (!OnRangeError)
        return false;
    OnRangeError(this, FTypedEdit->ValToString(Min()), FTypedEdit->ValToString(Max()),
                 FTypedEdit->ValToString(Value));
    return true;
}

void TFloatInput::BtnClick(TUDBtnType Button)
{
    if (!FTypedEdit->hasFocus())
        FTypedEdit->setFocus(Qt::OtherFocusReason);
    TCustomInput::BtnClick(Button);
}

void TFloatInput::EditEnter()
{
    StoreOldValue();
    if (FTypedEdit->text().trimmed().isEmpty() && !BlankAllowed())
        SetValue(Min());
}

int32_t TFloatInput::GetScrollPercent() const
{
    const double range = Max() - Min();
    if (range == 0)
        return 0;
    // Rounds where the integer field cuts off: 2 in a range from 0 to 3 gives 67 here and 66
    // there. Infinity and NaN have to be sorted out before the cast, which is undefined for them.
    const double p = std::nearbyint((Value() - Min()) * 100 / range);
    if (!std::isfinite(p))
        return 0;
    return static_cast<int32_t>(std::clamp(p, 0.0, 100.0));
}

void TFloatInput::ScrollTo(int32_t X)
{
    const float f = BarFraction(FScrollRect, X);
    // Not rounded to a step: a quarter of the bar from 0 to 10 gives 2.5.
    ScrollOnto(double(f) * (Max() - Min()) + Min());
}

// ---------------------------------------------------------------- dialog helpers

bool CommitActiveInput(QWidget* Control)
{
    TCustomInput* input = InputOf(Control);
    // A control outside an input has nothing to commit and counts as success.
    if (!input)
        return true;
    if (input->CanExit()) {
        // Sent directly, so the edit has handled its exit before the caller gets true; the event
        // can therefore live on the stack.
        QEvent exit(EditExitEventType());
        QCoreApplication::sendEvent(input->Edit(), &exit);
        return true;
    }
    // Only queued, so the caller has its refusal before the edit acts. The event must come from
    // new, because Qt's queue deletes it.
    QCoreApplication::postEvent(input->Edit(), new QEvent(EditExitEventType()));
    return false;
}

void CancelActiveInput(QWidget* Control)
{
    TCustomInput* input = InputOf(Control);
    if (!input)
        return;
    // Restores the committed value before the exit is queued, so the exit meets that value and not
    // what was typed.
    input->Escape();
    QCoreApplication::postEvent(input->Edit(), new QEvent(EditExitEventType()));
}

// Queues the enter event that pairs with the exit event of the two functions above. A control
// outside an input is ignored.
void ReenterActiveInput(QWidget* Control)
{
    if (TCustomInput* input = InputOf(Control))
        QCoreApplication::postEvent(input->Edit(), new QEvent(EditEnterEventType()));
}
