/*
 * Draws cell text and check boxes on a canvas and implements two composite spin controls.
 * TNumUpDown pairs a number edit with up-down buttons, forwards the children's events under its
 * own name and writes a new value to both children so they agree. TListUpDown steps through a
 * string list: FItemIndex holds the selection, and the button position is derived from it,
 * mirrored when the buttons are vertical. User input in the list control moves the position first,
 * and FollowPosition then turns it back into an index. The check box images are rendered once and
 * shared.
 */
#include "controls/InputStuff.h"

#include "foundation/Basics.h"
#include "platform/win/Canvas.h"
#include "platform/win/QtTypes.h"
#include "platform/win/SystemInfo.h"
#include "platform/win/WorkArea.h"

#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr int32_t UpDownMaxButtonHeight = 33;

// A function-local static is built on first use rather than at program start. The image stays null
// until LoadCheckBoxBitmap fills it, and that null state is the test for whether loading is
// needed.
QImage& CheckBoxImage()
{
    static QImage image;
    return image;
}

int32_t& CheckBoxBoxWidth()
{
    static int32_t w = 0;
    return w;
}

int32_t& CheckBoxBoxHeight()
{
    static int32_t h = 0;
    return h;
}

// The themed edit frame over a control's client area.
void DrawUpDownFrame(QWidget* W, QPainter& P, bool ReadOnly)
{
    QStyleOptionFrame opt;
    opt.initFrom(W);
    opt.rect = W->rect();
    opt.lineWidth = W->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, W);
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (ReadOnly)
        opt.state |= QStyle::State_ReadOnly;
    // In a composite the keyboard focus may sit on a child such as the number edit, so a focused
    // descendant also counts as focus.
    if (W->hasFocus() || W->isAncestorOf(QApplication::focusWidget()))
        opt.state |= QStyle::State_HasFocus;
    W->style()->drawPrimitive(QStyle::PE_FrameLineEdit, &opt, &P, W);
}

// The buttons at the right edge of R: at most 33 high and centred.
QRect UpDownButtonRect(const QRect& R, int32_t Width)
{
    // QRect::right() is the last pixel inside, hence the + 1. For a rectangle 124 wide and 50 high
    // starting at 0, 0, buttons 13 wide start at x 111 and at y (0 + 49 + 1 - 33) / 2 = 8.
    if (R.height() > UpDownMaxButtonHeight)
        return QRect(R.right() + 1 - Width, (R.top() + R.bottom() + 1 - UpDownMaxButtonHeight) / 2, Width,
                     UpDownMaxButtonHeight);
    return QRect(R.right() + 1 - Width, R.top(), Width, R.height());
}

} // namespace

// ---------------------------------------------------------------- unit routines

void RaiseGridError(const QString& Message)
{
    throw EInvalidGridOperation(Message);
}

void DrawCellText(TCanvas* Canvas, const QString& Text, const TRect& Rect, TAlignment Alignment,
                  TTextLayout Layout, bool Enabled, bool Emboss)
{
    QPainter* p = Canvas ? Canvas->Handle() : nullptr;
    if (!p)
        return;
    // DT_NOPREFIX keeps ampersands in cell data as plain characters instead of turning them into
    // underlines.
    uint32_t flags = DT_END_ELLIPSIS | DT_NOPREFIX;
    flags |= Alignment == taRightJustify ? DT_RIGHT : Alignment == taCenter ? DT_CENTER : DT_LEFT;
    TRect r = Rect;
    p->save();
    p->setFont(Canvas->Font.ToQFont());
    // The DT_VCENTER and DT_BOTTOM flags work only on single-line text, so for several lines the
    // block is measured and the rectangle shifted by hand.
    if (Text.contains(u'\r') && Layout != tlTop) {
        QString lines = Text;
        // Pairs are replaced before single carriage returns; the other way round each pair would
        // give two line breaks.
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        const int32_t h = p->fontMetrics()
                              .boundingRect(QRect(0, 0, r.Width(), 100000), Qt::AlignLeft | Qt::AlignTop, lines)
                              .height();
        if (Layout == tlBottom)
            r.Top = r.Bottom - h;
        else {
            // With a cell from 0 to 100 and text 40 high, Top becomes 30 and Bottom 70. Text
            // taller than the cell starts above its top edge.
            r.Top = (r.Top + r.Bottom - h) / 2;
            r.Bottom = r.Top + h;
        }
        // Elision works per line; the drawing routine elides the whole text otherwise.
        flags &= ~DT_END_ELLIPSIS;
        const QStringList parts = lines.split(u'\n');
        QStringList shown;
        for (const QString& part : parts)
            shown << p->fontMetrics().elidedText(part, Qt::ElideRight, r.Width());
        lines = shown.join(u'\n');
        if (!Enabled && Emboss)
            DrawDisabledText(Canvas, lines, r, flags);
        else {
            p->setPen(ColorOf(Canvas->Font.Color));
            DrawTextFlags(p, lines, ToQRect(r), flags);
        }
        p->restore();
        return;
    }
    // From here the text is one line, and the drawing routine does the vertical placement and the
    // ellipsis itself.
    flags |= DT_SINGLELINE;
    flags |= Layout == tlBottom ? DT_BOTTOM : Layout == tlCenter ? DT_VCENTER : 0;
    // The embossed look needs both a disabled state and Emboss; disabled text without Emboss is
    // drawn in the normal font colour.
    if (!Enabled && Emboss)
        DrawDisabledText(Canvas, Text, r, flags);
    else {
        p->setPen(ColorOf(Canvas->Font.Color));
        DrawTextFlags(p, Text, ToQRect(r), flags);
    }
    p->restore();
}

// Renders a sheet of 4 columns by 3 rows in the current style. The columns are unchecked, checked,
// mixed and disabled, the rows normal, pressed and disabled. It needs a running QApplication,
// since the style supplies both the sizes and the drawing.
void LoadCheckBoxBitmap()
{
    if (!CheckBoxImage().isNull())
        return;
    QStyle* style = QApplication::style();
    // The larger indicator measure is used both ways, so the cells are square.
    const int32_t size = std::max(style->pixelMetric(QStyle::PM_IndicatorWidth),
                                  style->pixelMetric(QStyle::PM_IndicatorHeight));
    QImage image(4 * size, 3 * size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            QStyleOptionButton opt;
            opt.rect = QRect(col * size, row * size, size, size);
            opt.state = QStyle::State_Enabled;
            opt.state |= col == 1 ? QStyle::State_On : col == 2 ? QStyle::State_NoChange : QStyle::State_Off;
            if (col == 3 || row == 2)
                opt.state &= ~QStyle::State_Enabled;
            if (row == 1)
                opt.state |= QStyle::State_Sunken;
            style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, &p);
        }
    // Painting has to end before the image is handed to the shared static.
    p.end();
    CheckBoxImage() = image;
    CheckBoxBoxWidth() = image.width() / 4;
    CheckBoxBoxHeight() = image.height() / 3;
}

const QImage& CheckBoxBitmap()
{
    LoadCheckBoxBitmap();
    return CheckBoxImage();
}

int32_t CheckBoxWidth()
{
    LoadCheckBoxBitmap();
    return CheckBoxBoxWidth();
}

int32_t CheckBoxHeight()
{
    LoadCheckBoxBitmap();
    return CheckBoxBoxHeight();
}

void DrawCheckBox(TCanvas* Canvas, const TRect& Rect, int32_t State, bool Flat, bool Enabled)
{
    QPainter* p = Canvas ? Canvas->Handle() : nullptr;
    if (!p)
        return;
    // Asking for the width also loads the sheet, which the flat branch below reads directly
    // through CheckBoxImage.
    const int32_t w = CheckBoxWidth();
    const int32_t h = CheckBoxHeight();
    const QRect box((Rect.Left + Rect.Right - w) / 2, (Rect.Top + Rect.Bottom - w) / 2, w, h);
    p->save();
    if (!Flat) {
        QStyleOptionButton opt;
        opt.rect = box;
        opt.state = Enabled ? QStyle::State_Enabled : QStyle::State_None;
        opt.state |= State == 1 ? QStyle::State_On : State == 2 ? QStyle::State_NoChange : QStyle::State_Off;
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, p);
    } else {
        // Copies only the inside of the checked cell, leaving out the themed border. With 16 pixel
        // cells the source is 12 by 12 starting at x 18, and the target is also 12 by 12, so
        // nothing is scaled.
        if (State == 1)
            p->drawImage(box.adjusted(2, 2, -2, -2), CheckBoxImage(), QRect(w + 2, 2, w - 4, h - 4));
        p->setBrush(Qt::NoBrush);
        p->setPen(ColorOf(clBtnShadow));
        // A one pixel pen makes drawRect cover one pixel more than the rectangle's size. For a box
        // 16 wide the outline runs from 1 to 14, leaving a one pixel margin on both sides.
        p->drawRect(box.adjusted(1, 1, -2, -2));
    }
    p->restore();
}

int32_t GridFontHeight(const QFont& Font)
{
    constexpr int32_t SystemBorderHeight = 1;
    return QFontMetrics(Font).height() + 3 * SystemBorderHeight;
}

// The offset is the difference of both origins in global coordinates, so it holds at any nesting
// depth. For a child at 49, 0 the point 5, 3 becomes 54, 3.
TPoint ChildPointToParent(const QWidget* Child, const QWidget* Composite, TPoint P)
{
    const QPoint c = Child->mapToGlobal(QPoint(0, 0));
    const QPoint o = Composite->mapToGlobal(QPoint(0, 0));
    return Point(P.X + c.x() - o.x(), P.Y + c.y() - o.y());
}

// ---------------------------------------------------------------- TNumUpDown

TNumUpDown::TNumUpDown(QWidget* AOwner) : QWidget(AOwner)
{
    resize(62, 22);
    setFocusPolicy(Qt::NoFocus);
    FNumEdit = new TNumEdit(this);
    FNumEdit->setGeometry(0, 0, 49, 22);
    FNumEdit->SetAlignment(taRightJustify);
    FNumEdit->SetThousands(true);
    // the composite draws the themed frame
    FNumEdit->setFrame(false);
    FUpDown = new TMyUpDown(this);
    FUpDown->SetThousands(true);
    FUpDown->setGeometry(49, 0, 13, 22);
    // The edit takes its limits from the buttons, so both start with the same range.
    FNumEdit->SetMaxValue(FUpDown->Max());
    FNumEdit->SetMinValue(FUpDown->Min());
    // The composite takes no focus itself; focus given to it goes to the edit.
    setFocusProxy(FNumEdit);

    // The children's events are passed on with the composite as sender. EditEnter runs before the
    // user's handler, which therefore sees a blank field already filled.
    FNumEdit->OnEnter = [this](QObject*) {
        EditEnter();
        if (OnEnter)
            OnEnter(this);
    };
    FNumEdit->OnExit = [this](QObject*) {
        EditExit();
        if (OnExit)
            OnExit(this);
    };
    FNumEdit->OnChange = [this](QObject*) { DoChange(); };
    FNumEdit->OnKeyDown = [this](QObject*, int32_t& Key, TShiftState Shift) { EditKeyDown(Key, Shift); };
    FNumEdit->OnKeyUp = [this](QObject*, int32_t& Key, TShiftState Shift) {
        if (OnKeyUp)
            OnKeyUp(this, Key, Shift);
        // With FAcceptReturn, Return runs the same range check as leaving the field.
        if (Key == Qt::Key_Return && FAcceptReturn)
            EditExit();
    };
    FNumEdit->OnKeyPress = [this](QObject*, QChar& Key) {
        if (OnKeyPress)
            OnKeyPress(this, Key);
    };
    FNumEdit->OnClick = [this](QObject*) {
        if (OnClick)
            OnClick(this);
    };
    FNumEdit->OnDblClick = [this](QObject*) {
        if (OnDblClick)
            OnDblClick(this);
    };
    FNumEdit->OnMouseDown = MouseRelay(&OnMouseDown, FNumEdit);
    FNumEdit->OnMouseMove = MouseRelay(&OnMouseMove, FNumEdit);
    FNumEdit->OnMouseUp = MouseRelay(&OnMouseUp, FNumEdit);
    FUpDown->OnClick = [this](QObject*, TUDBtnType Button) { UpDownClick(Button); };
    FUpDown->OnChange = [this](QObject*) { DoChange(); };
    FUpDown->OnChanging = [this](QObject*, bool& AllowChange) {
        if (OnChanging)
            OnChanging(this, AllowChange);
    };
    FUpDown->OnChangingEx = [this](QObject*, bool& AllowChange, int32_t NewValue, TUpDownDirection Direction) {
        if (OnChangingEx)
            OnChangingEx(this, AllowChange, NewValue, Direction);
    };
    Bind();
    ResizeControls();
}

// The relay keeps a pointer to the callback member and tests it at each event, so a handler
// assigned after construction still gets called. Coordinates are converted from the child to the
// composite.
TControlMouseEvent TNumUpDown::MouseRelay(const TControlMouseEvent* Target, QWidget* Child)
{
    return [this, Target, Child](QObject*, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
        if (!*Target)
            return;
        const TPoint p = ChildPointToParent(Child, this, Point(X, Y));
        (*Target)(this, Button, Shift, p.X, p.Y);
    };
}

// SetText separates the edit from the buttons to show a blank field. Code that writes a value
// calls this first to join them again; when they are already joined it does nothing.
void TNumUpDown::Bind()
{
    if (FUpDown->Associate() != FNumEdit) {
        FUpDown->SetAssociate(FNumEdit);
        ResizeControls();
    }
}

void TNumUpDown::DoChange()
{
    if (OnChange)
        OnChange(this);
    Change();
}

void TNumUpDown::ResizeControls()
{
    if (!parentWidget())
        return;
    QRect r = rect();
    if (FBorderStyle == bsSingle)
        r.adjust(1, 1, -1, -1);
    // Buttons of zero width would stay invisible, so they get the width of a system scroll bar.
    if (FShowButtons && FUpDown->width() == 0)
        FUpDown->resize(GetSystemMetrics(SM_CXVSCROLL), FUpDown->height());
    // Hidden buttons count as zero width, which gives the edit the whole area.
    const int32_t bw = FShowButtons ? FUpDown->width() : 0;
    FNumEdit->setGeometry(r.left(), r.top(), r.width() - bw, r.height());
    FUpDown->setVisible(FShowButtons);
    if (FShowButtons)
        FUpDown->setGeometry(UpDownButtonRect(r, bw));
}

void TNumUpDown::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ResizeControls();
}

void TNumUpDown::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange)
        UpdateButtonsEnabled();
    else if (e->type() == QEvent::FontChange)
        ResizeControls();
}

void TNumUpDown::paintEvent(QPaintEvent*)
{
    // The frame is painted only for bsSingle, in the one pixel margin that ResizeControls leaves
    // around the children.
    if (FBorderStyle != bsSingle)
        return;
    QPainter p(this);
    DrawUpDownFrame(this, p, FReadOnly);
}

void TNumUpDown::SelectAll()
{
    FNumEdit->selectAll();
}

void TNumUpDown::SetFocus()
{
    FNumEdit->setFocus(Qt::OtherFocusReason);
}

int32_t TNumUpDown::Value() const
{
    return FNumEdit->Value();
}

void TNumUpDown::SetValue(int32_t Value)
{
    Bind();
    // std::clamp requires that the upper bound is not below the lower one. While Max is below Min
    // the inner max makes both equal to Min, so a range of 10 to 5 gives 10.
    if (FAutoRange)
        Value = std::clamp(Value, Min(), std::max(Min(), Max()));
    FUpDown->Position();
    FUpDown->SetPosition(Value);
    // Text that already reads as this value is left alone, which keeps its formatting and the
    // caret.
    if (FNumEdit->text().isEmpty() || FNumEdit->Value() != Value)
        FNumEdit->setText(Thousands() ? IntToStrThousands(Value) : QString::number(Value));
    // This is the value that Escape brings back in EditKeyDown.
    FOldValue = Value;
}

QString TNumUpDown::Text() const
{
    return FNumEdit->text();
}

// Unlike SetValue this neither clamps to the range nor changes FOldValue, so Escape still returns
// to the earlier value.
void TNumUpDown::SetText(const QString& Value)
{
    const QString t = Value.trimmed();
    if (t.isEmpty()) {
        // Blank text means no number at all. The buttons are detached first so the edit can stay
        // empty; the next Bind joins them again.
        FUpDown->SetAssociate(nullptr);
        FNumEdit->setText(QString());
        return;
    }
    Bind();
    bool ok = false;
    const int32_t n = t.toInt(&ok);
    // Text that is not an integer, or doesn't fit 32 bits, blanks the field and leaves the button
    // position as it was.
    if (!ok) {
        FNumEdit->setText(QString());
        return;
    }
    FUpDown->Position();
    FUpDown->SetPosition(n);
    FNumEdit->setText(Thousands() ? IntToStrThousands(n) : QString::number(n));
}

// Both children get the limit, but the present value is lifted only with FAutoRange: at position
// 3, SetMin(5) then sets 5. Without it the value may stay outside the range until the field is
// left.
void TNumUpDown::SetMin(int32_t Value)
{
    FUpDown->SetMin(Value);
    FNumEdit->SetMinValue(Value);
    if (FAutoRange && FUpDown->Position() < Value)
        SetValue(Value);
}

void TNumUpDown::SetMax(int32_t Value)
{
    FUpDown->SetMax(Value);
    FNumEdit->SetMaxValue(Value);
    if (FAutoRange && FUpDown->Position() > Value)
        SetValue(Value);
}

void TNumUpDown::SetThousands(bool Value)
{
    FNumEdit->SetThousands(Value);
    FUpDown->SetThousands(Value);
    ResizeControls();
}

int32_t TNumUpDown::SelStart() const
{
    // QLineEdit reports -1 as the selection start when nothing is selected, so the caret position
    // stands in for it.
    return FNumEdit->hasSelectedText() ? FNumEdit->selectionStart() : FNumEdit->cursorPosition();
}

void TNumUpDown::SetSelStart(int32_t Value)
{
    FNumEdit->deselect();
    FNumEdit->setCursorPosition(Value);
}

void TNumUpDown::SetBorderStyle(TBorderStyle Value)
{
    FBorderStyle = Value;
    ResizeControls();
    update();
}

// FNoEditing blocks typing only, and the buttons keep working. FReadOnly blocks both, so the edit
// is read-only when either flag is set.
void TNumUpDown::SetNoEditing(bool Value)
{
    FNoEditing = Value;
    FNumEdit->setReadOnly(FReadOnly || FNoEditing);
}

void TNumUpDown::SetReadOnly(bool Value)
{
    FReadOnly = Value;
    FNumEdit->setReadOnly(FReadOnly || FNoEditing);
    UpdateButtonsEnabled();
    update();
}

void TNumUpDown::UpdateButtonsEnabled()
{
    FNumEdit->setEnabled(isEnabled());
    FUpDown->SetEnabled(isEnabled() && !FReadOnly);
}

void TNumUpDown::SetShowButtons(bool Value)
{
    FShowButtons = Value;
    ResizeControls();
}

// Acts only with an OnRangeError handler. OnlyMax lets values below Min pass, which suits a number
// still being typed: with a range of 10 to 99, a first digit 5 is not reported.
void TNumUpDown::CheckValue(bool OnlyMax)
{
    if (!OnRangeError)
        return;
    int32_t v = Value();
    if (v > Max() || (!OnlyMax && v < Min())) {
        bool accept = false;
        OnRangeError(this, v, accept);
        // The value as the handler leaves it goes through SetValue, which clamps it under
        // FAutoRange and makes it the new Escape value.
        SetValue(v);
    }
}

void TNumUpDown::EditEnter()
{
    if (FNumEdit->text().trimmed().isEmpty())
        FNumEdit->setText(QString::number(Min()));
}

void TNumUpDown::EditExit()
{
    if (FNumEdit->text().isEmpty())
        FNumEdit->setText(QString::number(Min()));
    // Moving to the cancel button skips the range check, so a wrong number can't keep the user
    // from cancelling.
    if (FCancelButton && QApplication::focusWidget() == FCancelButton)
        return;
    int32_t v = Value();
    if (v >= Min() && v <= Max())
        return;
    bool accept = false;
    if (OnRangeError) {
        OnRangeError(this, v, accept);
        FNumEdit->setText(Thousands() ? IntToStrThousands(v) : QString::number(v));
    } else {
        PlayErrorSound(FSoundOnError);
        // Without a handler FAutoRange corrects the number itself: in a range of 0 to 100, 250
        // becomes 100. Correcting counts as accepting, so the focus may leave.
        if (FAutoRange) {
            const int32_t clamped = v < Min() ? Min() : Max();
            FNumEdit->setText(Thousands() ? IntToStrThousands(clamped) : QString::number(clamped));
            accept = true;
        }
    }
    // The focus change is still in progress here, so the edit takes the focus back from the event
    // loop. The edit is also the timer's context object, so the call is dropped if it is destroyed
    // first.
    if (!accept)
        QTimer::singleShot(0, FNumEdit, [edit = FNumEdit] { edit->setFocus(Qt::OtherFocusReason); });
}

void TNumUpDown::EditKeyDown(int32_t& Key, TShiftState Shift)
{
    // Escape restores FOldValue in both children. The key is zeroed and KeyDown is skipped, so
    // OnKeyDown doesn't see it.
    if (Key == Qt::Key_Escape) {
        Bind();
        FUpDown->Position();
        FUpDown->SetPosition(FOldValue);
        FNumEdit->setText(Thousands() ? IntToStrThousands(FOldValue) : QString::number(FOldValue));
        Key = 0;
        return;
    }
    // These keys jump to the range limits and are still passed on to KeyDown below.
    if (Key == Qt::Key_PageUp || Key == Qt::Key_PageDown) {
        FUpDown->Position();
        FUpDown->SetPosition(Key == Qt::Key_PageUp ? Max() : Min());
    } else if (FBtnClicked) {
        // Set by UpDownClick. The first key after a button click rewrites grouped digits as a
        // plain number if it is a digit, a Backspace or a caret key; other keys reaching this
        // branch just clear the flag.
        FBtnClicked = false;
        const bool rewrite = Key == Qt::Key_Backspace || Key == Qt::Key_End || Key == Qt::Key_Home ||
                             Key == Qt::Key_Left || Key == Qt::Key_Right || (Key >= Qt::Key_0 && Key <= Qt::Key_9);
        if (Thousands() && rewrite && !FNumEdit->text().isEmpty())
            FNumEdit->setText(QString::number(FNumEdit->Value()));
    }
    KeyDown(Key, Shift);
}

void TNumUpDown::KeyDown(int32_t& Key, TShiftState Shift)
{
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TNumUpDown::UpDownClick(TUDBtnType Button)
{
    // Tells EditKeyDown that the text may now come from the buttons and carry thousands
    // separators.
    FBtnClicked = true;
    // Taking the focus can run EditEnter, which fills a blank field with Min, so the text is
    // written from the button position afterwards.
    if (!FNumEdit->hasFocus()) {
        FNumEdit->setFocus(Qt::OtherFocusReason);
        const int32_t v = FUpDown->Position();
        FNumEdit->setText(Thousands() ? IntToStrThousands(v) : QString::number(v));
    }
    if (OnBtnClick)
        OnBtnClick(this, Button);
}

// ---------------------------------------------------------------- TListUpDown

TListUpDown::TListUpDown(QWidget* AOwner) : QWidget(AOwner)
{
    resize(124, 22);
    setFocusPolicy(Qt::StrongFocus);
    // With this attribute Qt doesn't erase the background, so paintEvent has to fill the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FUpDown = new TMyUpDown(this);
    FUpDown->setGeometry(111, 0, 13, 22);
    FUpDown->setFocusPolicy(Qt::NoFocus);
    FUpDown->SetMin(0);
    FUpDown->SetMax(0);
    FUpDown->SetPosition(0);
    // The filter on the buttons and their child widgets lets eventFilter report mouse events there
    // as the composite's own.
    FUpDown->installEventFilter(this);
    for (QObject* child : FUpDown->children())
        if (auto* w = qobject_cast<QWidget*>(child)) {
            w->setFocusPolicy(Qt::NoFocus);
            w->installEventFilter(this);
        }
    FUpDown->OnClick = [this](QObject*, TUDBtnType Button) {
        if (!hasFocus())
            setFocus(Qt::MouseFocusReason);
        // The selection is updated before OnBtnClick, so the handler already sees the new item.
        FollowPosition();
        if (OnBtnClick)
            OnBtnClick(this, Button);
    };
    FUpDown->OnChanging = [this](QObject*, bool& AllowChange) {
        if (OnChanging)
            OnChanging(this, AllowChange);
    };
    FUpDown->OnChangingEx = [this](QObject*, bool& AllowChange, int32_t NewValue, TUpDownDirection Direction) {
        if (OnChangingEx)
            OnChangingEx(this, AllowChange, IndexOfPosition(NewValue), Direction);
    };
    LayoutButtons();
}

// Vertical buttons are mirrored so that up, which raises the position, leads to an earlier item.
// With Max 4, item 0 sits at position 4 and item 1 at 3. IndexOfPosition is the exact inverse.
int32_t TListUpDown::PositionOf(int32_t Index) const
{
    return FUpDown->Orientation() == udVertical ? FUpDown->Max() - Index : Index;
}

int32_t TListUpDown::IndexOfPosition(int32_t Position) const
{
    return FUpDown->Orientation() == udVertical ? FUpDown->Max() - Position : Position;
}

void TListUpDown::FollowPosition()
{
    SetItemIndex(IndexOfPosition(FUpDown->Position()));
    update();
}

void TListUpDown::SetItems(const TStrings& Value)
{
    FItems.Clear();
    for (int32_t i = 0; i < Value.Count(); ++i)
        FItems.AddObject(Value.Strings(i), Value.Objects(i));
    if (FSorted)
        SortItems();
    ItemsChanged();
}

void TListUpDown::ItemsChanged()
{
    FUpDown->SetMin(0);
    // Max has to be right before SetItemIndex, because the mirrored position is computed from it.
    // Five items give 4; an empty list gives 0.
    FUpDown->SetMax(std::max(0, FItems.Count() - 1));
    const int32_t index = FItemIndex;
    // -2 matches no index SetItemIndex can produce, so its early return is avoided: the position
    // is set again and OnChange fires even when the index stays the same.
    FItemIndex = -2;
    SetItemIndex(index < 0 && FItems.Count() > 0 ? 0 : index);
    update();
}

// Out-of-range values are clamped: with 3 items, 7 becomes 2 and -1 becomes 0. Only an empty list
// gives -1, meaning no selection.
void TListUpDown::SetItemIndex(int32_t Value)
{
    if (FItems.Count() == 0)
        Value = -1;
    else if (Value < 0)
        Value = 0;
    else if (Value >= FItems.Count())
        Value = FItems.Count() - 1;
    if (Value == FItemIndex)
        return;
    FItemIndex = Value;
    if (Value >= 0) {
        // The changing callbacks are taken off while the position is set from code, so they fire
        // only for moves made with the buttons, and are put back right after. Moving alone doesn't
        // guarantee an empty callback, hence the explicit nullptr.
        const auto changing = std::move(FUpDown->OnChangingEx);
        const auto changing1 = std::move(FUpDown->OnChanging);
        FUpDown->OnChangingEx = nullptr;
        FUpDown->OnChanging = nullptr;
        FUpDown->SetPosition(PositionOf(Value));
        FUpDown->OnChangingEx = changing;
        FUpDown->OnChanging = changing1;
    }
    update();
    if (OnChange)
        OnChange(this);
}

QString TListUpDown::Text() const
{
    return FItemIndex >= 0 ? FItems.Strings(FItemIndex) : QString();
}

// The first match wins, ignoring case; an unknown text leaves the selection unchanged.
void TListUpDown::SetText(const QString& Value)
{
    for (int32_t i = 0; i < FItems.Count(); ++i)
        if (FItems.Strings(i).compare(Value, Qt::CaseInsensitive) == 0) {
            SetItemIndex(i);
            return;
        }
}

// The number is stored in the item's object pointer itself, not behind it. Without a selection the
// pointer is null and the result is 0.
int32_t TListUpDown::Value() const
{
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(Data()));
}

// Uses the same widening through intptr_t that items need to be stored with, so negative numbers
// compare equal as pointers too.
void TListUpDown::SetValue(int32_t Value)
{
    SetData(reinterpret_cast<void*>(static_cast<intptr_t>(Value)));
}

void* TListUpDown::Data() const
{
    return FItemIndex >= 0 ? FItems.Objects(FItemIndex) : nullptr;
}

// Compares pointers, not what they point to. Of several items with the same data the first is
// selected, and no match changes nothing.
void TListUpDown::SetData(void* Value)
{
    for (int32_t i = 0; i < FItems.Count(); ++i)
        if (FItems.Objects(i) == Value) {
            SetItemIndex(i);
            return;
        }
}

void TListUpDown::SetAlignment(TAlignment Value)
{
    FAlignment = Value;
    update();
}

void TListUpDown::SetBorderStyle(TBorderStyle Value)
{
    FBorderStyle = Value;
    LayoutButtons();
    update();
}

void TListUpDown::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

void TListUpDown::SetOrientation(TUDOrientation Value)
{
    FUpDown->SetOrientation(Value);
    // The same item has a different position in the other orientation: with Max 4, item 1 is at 3
    // when vertical and at 1 when horizontal.
    if (FItemIndex >= 0)
        FUpDown->SetPosition(PositionOf(FItemIndex));
    LayoutButtons();
}

void TListUpDown::SetShowButtons(bool Value)
{
    FShowButtons = Value;
    LayoutButtons();
}

// Text and object are sorted as pairs so they stay together. The stable sort keeps the order of
// entries that differ only in case.
void TListUpDown::SortItems()
{
    std::vector<std::pair<QString, void*>> entries;
    for (int32_t i = 0; i < FItems.Count(); ++i)
        entries.emplace_back(FItems.Strings(i), FItems.Objects(i));
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    FItems.Clear();
    for (const auto& [s, o] : entries)
        FItems.AddObject(s, o);
}

void TListUpDown::SetSorted(bool Value)
{
    if (FSorted == Value)
        return;
    // Switching sorting off leaves the items in sorted order, since the earlier order isn't
    // stored.
    FSorted = Value;
    if (FSorted) {
        SortItems();
        ItemsChanged();
    }
    update();
}

void TListUpDown::LayoutButtons()
{
    FUpDown->setVisible(FShowButtons);
    if (!FShowButtons)
        return;
    QRect r = rect();
    // Horizontal buttons lie side by side and need twice the width.
    const int32_t w = FUpDown->Orientation() == udVertical ? 13 : 26;
    // Makes room for the frame only where the buttons fill the height; taller controls centre them
    // anyway. A control of 124 by 22 with bsSingle gets buttons at x 110, 20 pixels high.
    if (r.height() <= UpDownMaxButtonHeight && FBorderStyle == bsSingle)
        r.adjust(0, 1, -1, -1);
    FUpDown->setGeometry(UpDownButtonRect(r, w));
}

void TListUpDown::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    LayoutButtons();
}

void TListUpDown::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    TCanvas canvas(&p);
    // Valid only during this paint, so that OnDrawItem handlers can draw. It points to a local
    // object and must be reset before returning.
    FCanvas = &canvas;
    QRect r = rect();
    // The text area ends just before the buttons, so the highlight doesn't run under them.
    if (FShowButtons)
        r.setRight(FUpDown->geometry().left() - 1);
    p.fillRect(rect(), ColorOf(FColor));
    if (FBorderStyle == bsSingle)
        DrawUpDownFrame(this, p, false);
    const bool focused = hasFocus();
    canvas.Font.Name = font().family();
    // A negative height gives the character size in pixels, as in Windows fonts.
    canvas.Font.Height = -QFontInfo(font()).pixelSize();
    QColor brush = focused ? ColorOf(clHighlight) : ColorOf(FColor);
    QColor text = focused ? ColorOf(clHighlightText) : ColorOf(clWindowText);
    if (!isEnabled())
        text = ColorOf(clGrayText);
    r.adjust(1, 1, -1, -1);
    p.fillRect(r, brush);
    if (focused) {
        QStyleOptionFocusRect opt;
        opt.initFrom(this);
        opt.rect = r;
        opt.backgroundColor = brush;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
    }
    if (FItemIndex >= 0) {
        // A handler replaces only the text; background, highlight and focus rectangle are already
        // drawn.
        if (OnDrawItem)
            OnDrawItem(this, FItemIndex, ToTRect(r), focused ? (odSelected | odFocused) : 0);
        else {
            QRect band = r.adjusted(1, 1, -1, -1);
            const int32_t h = p.fontMetrics().height();
            // One text line, centred: in a band 18 high with a line height of 14 it starts 2
            // pixels down.
            band = QRect(band.left(), band.top() + (band.height() - h) / 2, band.width(), h);
            int align = FAlignment == taRightJustify ? Qt::AlignRight : FAlignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
            if (layoutDirection() == Qt::RightToLeft && FAlignment != taCenter)
                align = align == Qt::AlignRight ? Qt::AlignLeft : Qt::AlignRight;
            p.setPen(text);
            p.drawText(band, align | Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextSingleLine,
                       FItems.Strings(FItemIndex));
        }
    }
    FCanvas = nullptr;
}

void TListUpDown::keyPressEvent(QKeyEvent* e)
{
    int32_t key = e->key();
    if (OnKeyDown)
        OnKeyDown(this, key, ShiftStateOf(e->modifiers(), 0));
    switch (key) {
    case Qt::Key_PageUp:
        // The highest position is the first item with vertical buttons and the last one with
        // horizontal buttons.
        FUpDown->SetPosition(FUpDown->Max());
        break;
    case Qt::Key_PageDown:
        FUpDown->SetPosition(FUpDown->Min());
        break;
    case Qt::Key_Up:
        FUpDown->ClickUp();
        break;
    case Qt::Key_Down:
        FUpDown->ClickDown();
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    // The keys above move only the button position, so the selection is brought in line here.
    FollowPosition();
    e->accept();
}

void TListUpDown::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::MouseFocusReason);
    if (OnMouseDown)
        OnMouseDown(this, MouseButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()),
                    e->position().toPoint().x(), e->position().toPoint().y());
}

// Only observes: the event goes on to the base class, so the buttons still react to it. With the
// buttons at x 111, a press at 4, 6 inside them is reported as 115, 6.
bool TListUpDown::eventFilter(QObject* Watched, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(Watched);
    const QEvent::Type t = e->type();
    if (w && (t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease)) {
        auto* m = static_cast<QMouseEvent*>(e);
        const TControlMouseEvent& target =
            t == QEvent::MouseButtonPress ? OnMouseDown : t == QEvent::MouseMove ? OnMouseMove : OnMouseUp;
        if (target) {
            const TPoint p = ChildPointToParent(w, this, Point(m->position().toPoint().x(), m->position().toPoint().y()));
            target(this, MouseButtonOf(m->button()), ShiftStateOf(m->modifiers(), m->buttons()), p.X, p.Y);
        }
    }
    return QWidget::eventFilter(Watched, e);
}

void TListUpDown::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    // Background and text colours depend on the focus, so gaining or losing it needs a repaint.
    update();
}

void TListUpDown::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    update();
}

void TListUpDown::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        // The buttons are switched along with the control, and the repaint brings the grey text
        // colour.
        FUpDown->SetEnabled(isEnabled());
        update();
    }
}
