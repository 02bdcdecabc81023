/*
 * Implements the in-place editors of a grid: the key routing they share, a common base that
 * places, shows and hides the editor window, and line edits for text, text with a button, whole
 * numbers, decimals and dates or times. A key press first goes through a routing table that
 * decides whether the grid acts on it. Otherwise the grid's key handlers see it, and what they
 * leave goes to the Qt widget. Text changes are reported to the grid while the user types, unless
 * FChangeEvents is off or FEscape is set. Leaving goes through Hide, which closes a visible editor
 * only when its CanLeave agrees.
 */
#include "controls/InputGridEditors.h"

#include "foundation/Basics.h"
#include "foundation/LocaleNumbers.h"
#include "platform/win/Beep.h"
#include "platform/win/QtTypes.h"
#include "platform/win/SystemInfo.h"

#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

int32_t GDoubleClickTime = 0;

// The condition on modifiers and caret under which a key belongs to the grid. Only kwNoMod demands
// that Shift, Alt and Ctrl are all up; kwCtrl and kwShift accept further modifiers, so
// Ctrl+Shift+Delete matches kwCtrl as well.
enum TKeyWhen : uint8_t
{
    kwNotAlt,
    kwAlways,
    kwNoMod,
    kwCtrl,
    kwShift,
    kwCtrlOrAtEnd,
    kwCtrlOrAtStart
};

// One row of a routing table. Rows are alternatives: a key goes to the grid as soon as one row
// with its code has its condition met, and a key with no row stays with the editor.
struct TKeyRoute
{
    int32_t Key;
    TKeyWhen When;
};

using TRoutes = std::initializer_list<TKeyRoute>;

// Left, Right, Home and End leave the cell only when the caret has nowhere further to go, so the
// user can still walk through the text. Plain Insert and Delete stay in the edit; with Ctrl they
// go to the grid.
constexpr TRoutes EditRoutes{
    {Qt::Key_Tab, kwNotAlt},         {Qt::Key_F2, kwAlways},       {Qt::Key_PageUp, kwNoMod},
    {Qt::Key_PageDown, kwNoMod},     {Qt::Key_Up, kwNoMod},        {Qt::Key_Down, kwNoMod},
    {Qt::Key_Right, kwCtrlOrAtEnd},  {Qt::Key_End, kwCtrlOrAtEnd}, {Qt::Key_Left, kwCtrlOrAtStart},
    {Qt::Key_Home, kwCtrlOrAtStart}, {Qt::Key_Insert, kwCtrl},     {Qt::Key_Delete, kwCtrl}};
constexpr TRoutes DropDownRoutes{{Qt::Key_Tab, kwNotAlt}, {Qt::Key_F2, kwAlways}, {Qt::Key_End, kwCtrl},
                                 {Qt::Key_Home, kwCtrl},  {Qt::Key_Down, kwCtrl}, {Qt::Key_Insert, kwCtrl},
                                 {Qt::Key_Delete, kwCtrl}};
constexpr TRoutes UpDownRoutes{
    {Qt::Key_Tab, kwNotAlt}, {Qt::Key_F2, kwAlways}, {Qt::Key_PageUp, kwNoMod}, {Qt::Key_PageDown, kwNoMod},
    {Qt::Key_Left, kwNoMod}, {Qt::Key_Up, kwNoMod},  {Qt::Key_Right, kwNoMod},  {Qt::Key_End, kwCtrl},
    {Qt::Key_Home, kwCtrl},  {Qt::Key_Down, kwCtrl}, {Qt::Key_Insert, kwCtrl},  {Qt::Key_Delete, kwCtrl}};
constexpr TRoutes IntInputRoutes{
    {Qt::Key_Tab, kwNotAlt},     {Qt::Key_F2, kwAlways},  {Qt::Key_PageUp, kwNoMod},
    {Qt::Key_PageDown, kwNoMod}, {Qt::Key_Left, kwNoMod}, {Qt::Key_Right, kwNoMod},
    {Qt::Key_End, kwCtrl},       {Qt::Key_Home, kwCtrl},  {Qt::Key_Insert, kwCtrl},
    {Qt::Key_Delete, kwCtrl},    {Qt::Key_Up, kwShift},   {Qt::Key_Down, kwShift}};
constexpr TRoutes FloatInputRoutes{
    {Qt::Key_Tab, kwNotAlt},  {Qt::Key_F2, kwAlways},   {Qt::Key_PageUp, kwCtrl}, {Qt::Key_PageDown, kwCtrl},
    {Qt::Key_End, kwCtrl},    {Qt::Key_Home, kwCtrl},   {Qt::Key_Left, kwCtrl},   {Qt::Key_Right, kwCtrl},
    {Qt::Key_Insert, kwCtrl}, {Qt::Key_Delete, kwCtrl}, {Qt::Key_Up, kwShift},    {Qt::Key_Down, kwShift}};
constexpr TRoutes CheckRoutes{{Qt::Key_Tab, kwNotAlt},    {Qt::Key_F2, kwAlways},  {Qt::Key_PageUp, kwCtrl},
                              {Qt::Key_PageDown, kwCtrl}, {Qt::Key_End, kwCtrl},   {Qt::Key_Home, kwCtrl},
                              {Qt::Key_Left, kwCtrl},     {Qt::Key_Right, kwCtrl}, {Qt::Key_Insert, kwCtrl},
                              {Qt::Key_Delete, kwCtrl},   {Qt::Key_Up, kwNoMod},   {Qt::Key_Down, kwNoMod}};

// Returning a TRoutes copies only a reference to the rows. That works because the tables are
// namespace-scope constants whose rows live as long as the program; a list built inside this
// function would dangle.
TRoutes RoutesOf(TGridColumnType Kind)
{
    switch (Kind) {
    case gctDropDownList:
        return DropDownRoutes;
    case gctUpDownList:
    case gctUpDownValue:
        return UpDownRoutes;
    case gctIntInput:
        return IntInputRoutes;
    case gctFloatInput:
        return FloatInputRoutes;
    case gctCheckBox:
    case gctButton:
        return CheckRoutes;
    // No rows at all: KeyGoesToGrid is false for every key of this kind, and RouteKeyDown hands
    // them to DoKeyDown instead.
    case gctColorBox:
        return {};
    default:
        return EditRoutes;
    }
}

bool RouteApplies(TKeyWhen When, TShiftState Shift, bool AtStart, bool AtEnd)
{
    // Other bits of the shift state are masked off first, since kwNoMod compares the whole value
    // with 0 and would fail on any extra bit.
    const TShiftState mods = Shift & (ssShift | ssAlt | ssCtrl);
    switch (When) {
    case kwNotAlt:
        return !(mods & ssAlt);
    case kwAlways:
        return true;
    case kwNoMod:
        return mods == 0;
    case kwCtrl:
        return mods & ssCtrl;
    case kwShift:
        return mods & ssShift;
    case kwCtrlOrAtEnd:
        return (mods & ssCtrl) || AtEnd;
    case kwCtrlOrAtStart:
        return (mods & ssCtrl) || AtStart;
    }
    return false;
}

// The caret of an edit: at 0 with nothing selected, and at the end (or all selected from 0).
void CaretState(const QLineEdit* Edit, bool& AtStart, bool& AtEnd)
{
    // In an empty edit both flags become true, so Left and Right both leave the cell. A partial
    // selection sets neither. With everything selected only AtEnd is set: Right goes to the grid,
    // while Left stays in the edit.
    const int32_t len = static_cast<int32_t>(Edit->text().size());
    if (!Edit->hasSelectedText()) {
        AtStart = Edit->cursorPosition() == 0;
        AtEnd = Edit->cursorPosition() == len;
        return;
    }
    AtStart = false;
    AtEnd = Edit->selectionStart() == 0 && Edit->selectionLength() == len;
}

// Empty text counts as all selected, so a caller that needs a real selection must test
// hasSelectedText as well, as EnterKey does.
bool AllSelected(const QLineEdit* Edit)
{
    return Edit->text().isEmpty() ||
           (Edit->selectionStart() == 0 && Edit->selectionLength() == Edit->text().size());
}

// QRect::right() and bottom() name the last pixel inside, while TRect ends one past it. A widget
// at left 10 with width 20 has right() 29 and gives Right 30.
TRect GridRectOf(const QWidget* W)
{
    const QRect g = W->geometry();
    return Rect(g.left(), g.top(), g.right() + 1, g.bottom() + 1);
}

} // namespace

void SetGridDoubleClickTime(int32_t Ms)
{
    GDoubleClickTime = Ms;
}

// A time of 0 or less, which is also the initial state, means that Qt's own double click interval
// applies.
int32_t GridDoubleClickTime()
{
    return GDoubleClickTime > 0 ? GDoubleClickTime : QApplication::doubleClickInterval();
}

int32_t GetFontLineHeight(const QFont& Font)
{
    return QFontMetrics(Font).height();
}

// Gives the character that goes with a key, or a null QChar if there is none. The named keys are
// mapped by key code, so the result for them does not depend on the event's text. Text of more
// than one UTF-16 unit, such as a surrogate pair, also gives null, and EditKey then skips the
// grid's KeyPress.
QChar KeyChar(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(u'\r');
    case Qt::Key_Escape:
        return QChar(27);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QChar(u'\t');
    case Qt::Key_Backspace:
        return QChar(u'\b');
    default:
        break;
    }
    const QString text = e->text();
    return text.size() == 1 ? text.at(0) : QChar();
}

// Qt reports Shift+Tab as a key of its own, Key_Backtab. It is folded into Key_Tab here and
// KeyShift adds the Shift, so the tables need a single Tab row. Use the two functions together, or
// the direction of the Tab is lost.
int32_t NormalKey(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Backtab ? Qt::Key_Tab : e->key();
}

TShiftState KeyShift(const QKeyEvent* e)
{
    TShiftState shift = ShiftStateOf(e->modifiers(), 0);
    if (e->key() == Qt::Key_Backtab)
        shift |= ssShift;
    return shift;
}

// ---------------------------------------------------------------- protocol

TGridEditor::TGridEditor(TInputGrid* Grid, QWidget* Window, TGridColumnType Kind)
    : FGrid(Grid), FWindow(Window), FKind(Kind)
{
    // The editor is a child of the viewport, so its geometry is in the same coordinates as the
    // cell rectangles passed to PlaceEditor. It starts hidden and with no size, which is also the
    // state HideWindow returns it to.
    FWindow->setParent(Grid->viewport());
    FWindow->setGeometry(0, 0, 0, 0);
    FWindow->hide();
}

// Shared by Move and UpdateLoc. An empty rectangle hides the window without asking CanLeave, so
// the edit is suspended rather than ended. A later call with a real rectangle shows it again and
// takes back the focus if the grid holds it.
void TGridEditor::PlaceEditor(const TRect& Loc, bool Redraw)
{
    if (Loc.Width() <= 0 || Loc.Height() <= 0) {
        // scrolled out of view: the grid keeps the focus so the edit stays open
        if (FWindow->hasFocus() || FWindow->isAncestorOf(QApplication::focusWidget()))
            FGrid->setFocus(Qt::OtherFocusReason);
        FWindow->hide();
        FWindow->setGeometry(0, 0, 0, 0);
        return;
    }
    // Invalidate works on the current geometry, so it runs once before the move for the area being
    // left and once after it for the new one.
    if (Redraw)
        Invalidate();
    // One pixel of the cell's width is left free unless FullWidth is true: a cell 80 wide gets an
    // editor 79 wide. The clamp below keeps the width from becoming negative.
    const int32_t width = FullWidth() ? Loc.Width() : Loc.Width() - 1;
    FWindow->setGeometry(Loc.Left, Loc.Top, std::max(width, 0), Loc.Height());
    FWindow->raise();
    FWindow->show();
    // Has to follow setGeometry, because the vertical margins are computed from the new height.
    AdjustEditRect();
    if (Redraw)
        Invalidate();
    if (FGrid->hasFocus())
        FWindow->setFocus(Qt::OtherFocusReason);
}

// Begins an edit at a cell, so a mark left by an earlier Escape is cleared. UpdateLoc only follows
// the cell of the edit in progress and leaves FEscape as it is.
void TGridEditor::Move(const TRect& Loc)
{
    PlaceEditor(Loc, true);
    FEscape = false;
}

void TGridEditor::UpdateLoc(const TRect& Loc)
{
    PlaceEditor(Loc, false);
}

bool TGridEditor::Visible() const
{
    return FWindow->isVisible() && FWindow->width() > 0;
}

bool TGridEditor::PosEqual(const TRect& R) const
{
    return GridRectOf(FWindow) == R;
}

bool TGridEditor::Focused() const
{
    return FWindow->hasFocus();
}

// Repaints the viewport under the editor too, so it must be called before the geometry is reset to
// zero.
void TGridEditor::Invalidate()
{
    FWindow->update();
    FGrid->viewport()->update(FWindow->geometry());
}

void TGridEditor::HideWindow()
{
    // the grid takes the focus first: a hidden focus widget would pass it on down the chain
    if (FWindow->hasFocus() || FWindow->isAncestorOf(QApplication::focusWidget()))
        FGrid->setFocus(Qt::OtherFocusReason);
    Invalidate();
    FWindow->hide();
    FWindow->setGeometry(0, 0, 0, 0);
}

// False means that CanLeave refused, and the editor then stays open with its text. The caller must
// not go on to another cell in that case.
bool TGridEditor::Hide()
{
    if (!Visible())
        return true;
    if (!CanLeave())
        return false;
    HideWindow();
    return true;
}

// Handles the events that the editors share, returning true when the widget must not see the event
// any more. The two flags let an editor keep wheel turns or double clicks for itself.
bool TGridEditor::PassToGrid(QEvent* e, bool Wheel, bool DoubleClick)
{
    switch (e->type()) {
    case QEvent::ShortcutOverride: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape) {
            // Accepting the override makes Qt deliver Enter and Escape as ordinary key presses;
            // otherwise a shortcut on the same key could take them before the editor does.
            k->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        int32_t key = NormalKey(k);
        FGrid->KeyUp(key, KeyShift(k));
        // The grid is only told of the release; the widget still gets it.
        return false;
    }
    case QEvent::MouseButtonDblClick:
        if (!DoubleClick)
            return false;
        FGrid->DblClick();
        return true;
    case QEvent::Wheel:
        if (!Wheel)
            return false;
        FGrid->WheelTurn(static_cast<QWheelEvent*>(e)->angleDelta().y());
        return true;
    default:
        return false;
    }
}

bool TGridEditor::KeyGoesToGrid(int32_t Key, TShiftState Shift, bool AtStart, bool AtEnd) const
{
    for (const TKeyRoute& route : RoutesOf(FKind))
        if (route.Key == Key && RouteApplies(route.When, Shift, AtStart, AtEnd))
            return true;
    return false;
}

// True means the key is used up. A routed key goes to the grid's KeyDown. Any other key is offered
// to DoKeyDown through the local variable, and a 0 found there afterwards cancels the key.
bool TGridEditor::RouteKeyDown(QKeyEvent* e, bool AtStart, bool AtEnd)
{
    int32_t key = NormalKey(e);
    const TShiftState shift = KeyShift(e);
    if (KeyGoesToGrid(key, shift, AtStart, AtEnd)) {
        FGrid->KeyDown(key, shift);
        e->accept();
        return true;
    }
    FGrid->DoKeyDown(key, shift);
    if (key == 0) {
        e->accept();
        return true;
    }
    return false;
}

QChar TGridEditor::PassKeyPress(QChar Ch, bool MarkEscape)
{
    // Set before the grid is called, because KeyPress may close the editor and CanLeave reads the
    // flag. Any later character clears it again.
    if (MarkEscape)
        FEscape = Ch == QChar(27);
    FGrid->KeyPress(Ch);
    // Returns the character as the grid left it. No member is touched after the call, which
    // matters because EditKey allows for the editor being destroyed during it.
    return Ch;
}

// Tells whether this press completes a double click begun at FClickTime. The stored time is used
// up by any left press, so a third click does not count again. With 1000 stored and an interval of
// 500, a press at 1400 qualifies and one at 1600 does not.
bool TGridEditor::TakeDoubleClick(const QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return false;
    const uint64_t stored = FClickTime;
    FClickTime = 0;
    // The order check comes before the subtraction: the times are unsigned, and an earlier
    // timestamp would wrap to a huge difference.
    return stored != 0 && e->timestamp() >= stored &&
           e->timestamp() - stored <= uint64_t(GridDoubleClickTime());
}

// ---------------------------------------------------------------- edit-based editors

TGridEditBase::TGridEditBase(TInputGrid* Grid, QLineEdit* Edit, TGridColumnType Kind)
    : TGridEditor(Grid, Edit, Kind), FEdit(Edit)
{
    FEdit->setFrame(false);
    FEdit->setFocusPolicy(Qt::ClickFocus);
    FEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
}

void TGridEditBase::Deselect()
{
    FEdit->deselect();
    FEdit->setCursorPosition(static_cast<int>(FEdit->text().size()));
}

void TGridEditBase::SelectAll()
{
    FEdit->selectAll();
}

void TGridEditBase::AdjustEditRect()
{
    // Centres one line of text by margins, with an odd spare pixel going below. Height 21 and line
    // height 16 give top 2 and bottom 3; a cell lower than the line gives 0 for both.
    const int32_t h = GetFontLineHeight(FEdit->font());
    const int32_t client = FEdit->height();
    const int32_t top = std::max((client - h) / 2, 0);
    const int32_t bottom = std::max(client - top - h, 0);
    FEdit->setTextMargins(1, top, 1 + ExtraRightMargin(), bottom);
    FEdit->setCursorPosition(FEdit->cursorPosition());
}

// Enter toggles between everything selected and nothing selected with the caret at the end. An
// empty edit has no selection and takes the second branch.
void TGridEditBase::EnterKey()
{
    if (FEdit->hasSelectedText() && AllSelected(FEdit))
        Deselect();
    else
        FEdit->selectAll();
}

// Runs a key press through the grid before the widget. True means it is finished; false asks the
// caller to pass the event to its base class, which does the actual editing. The order is routing
// table, DoKeyDown, then KeyPress for keys that have a character.
bool TGridEditBase::EditKey(QKeyEvent* e)
{
    bool atStart = false, atEnd = false;
    CaretState(FEdit, atStart, atEnd);
    if (RouteKeyDown(e, atStart, atEnd))
        return true;
    QChar ch = KeyChar(e);
    if (ch.isNull())
        return false;
    // KeyPress runs grid code that may delete this editor. The guarded pointer shows this, and
    // nothing of the object may be used once it is null.
    QPointer<QLineEdit> alive(FEdit);
    ch = PassKeyPress(ch);
    if (!alive)
        return true;
    e->accept();
    // Tab and Escape have done their work in the grid, and a null character means that the grid
    // swallowed it. None of them may reach the line edit.
    if (ch == u'\t' || ch == QChar(27) || ch.isNull())
        return true;
    if (ch == u'\r') {
        EnterKey();
        return true;
    }
    return false;
}

// Tab has to be caught here, as QWidget::event turns it into a focus change before keyPressEvent
// is called.
bool TGridEditBase::EditEvent(QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        // Tab stays in the grid with igoTabs; without it the dialog moves the focus
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && !(k->modifiers() & Qt::AltModifier)) {
            if (!(FGrid->Options() & igoTabs))
                return false;
            FEdit->setFocus();
            // Accepted even if EditKey left it over, so that Qt does not move the focus after all.
            if (!EditKey(k))
                k->accept();
            return true;
        }
        return false;
    }
    default:
        return PassToGrid(e, true, true);
    }
}

// A press that comes as the second of a double click goes to the grid as one.
#define QOR_EDIT_PRESS(Class, Base)                                                                          \
    void Class::mousePressEvent(QMouseEvent* e)                                                              \
    {                                                                                                        \
        if (TakeDoubleClick(e)) {                                                                            \
            FGrid->DblClick();                                                                               \
            return;                                                                                          \
        }                                                                                                    \
        Base::mousePressEvent(e);                                                                            \
    }

// ---- text

TGridTextEdit::TGridTextEdit(TInputGrid* Grid, TGridColumnType Kind)
    : QLineEdit(nullptr), TGridEditBase(Grid, this, Kind)
{
    // The widget base must be constructed before TGridEditBase, whose constructors already call
    // methods on the widget. The order of the bases in the class declaration decides this, not the
    // initializer list.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FChangeEvents && !FEscape)
            FGrid->ChangeText(Text);
    });
}

bool TGridTextEdit::CanLeave()
{
    return Commit(text(), FOldText, &TInputGrid::SetEditText, false);
}

// Loads the cell's text and keeps it as the old value that CanLeave hands to Commit. Events are
// off meanwhile, so loading is not reported as typing; the earlier setting is restored rather than
// set to true, so a caller that had them off keeps them off.
void TGridTextEdit::SetInitText(const QString& InitText)
{
    FOldText = InitText;
    const bool events = FChangeEvents;
    FChangeEvents = false;
    setText(InitText);
    FChangeEvents = events;
}

bool TGridTextEdit::event(QEvent* e)
{
    return EditEvent(e) || QLineEdit::event(e);
}

void TGridTextEdit::keyPressEvent(QKeyEvent* e)
{
    if (!EditKey(e))
        QLineEdit::keyPressEvent(e);
}

QOR_EDIT_PRESS(TGridTextEdit, QLineEdit)

// ---- text with a button

TGridEditButton::TGridEditButton(TInputGrid* Grid)
    : TGridTextEdit(Grid, gctEditButton), FButtonWidth(ScaleDpi(17))
{
    // Without tracking, moves would arrive only while a button is held, and the cursor could not
    // change over the button area.
    setMouseTracking(true);
}

QRect TGridEditButton::ButtonRect() const
{
    return QRect(width() - FButtonWidth, 0, FButtonWidth, height());
}

// The handler gets the current text in a local variable, and what it leaves there becomes the
// editor's text. If it differs, textChanged reports it to the grid like typed input.
void TGridEditButton::BtnClick()
{
    QString text = this->text();
    FGrid->DoBtnClick(text);
    setText(text);
    selectAll();
}

// Ends a press on the button without a click. Does nothing when no press is under way, so the
// mouse is released only if this editor grabbed it.
void TGridEditButton::CancelMode()
{
    if (!FTracking)
        return;
    FTracking = false;
    FPressed = false;
    releaseMouse();
    update(ButtonRect());
}

void TGridEditButton::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (KeyShift(e) & (ssShift | ssAlt | ssCtrl)) == ssCtrl) {
        // the Enter character is taken with the key: no line break, no beep
        BtnClick();
        e->accept();
        return;
    }
    TGridTextEdit::keyPressEvent(e);
}

void TGridEditButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && ButtonRect().contains(e->position().toPoint())) {
        // A press on the button must not count as the second half of a double click on the cell.
        FClickTime = 0;
        FTracking = true;
        FPressed = true;
        grabMouse();
        selectAll();
        update(ButtonRect());
        return;
    }
    TGridTextEdit::mousePressEvent(e);
}

void TGridEditButton::mouseMoveEvent(QMouseEvent* e)
{
    const bool over = ButtonRect().contains(e->position().toPoint());
    setCursor(over ? Qt::ArrowCursor : Qt::IBeamCursor);
    if (FTracking) {
        // While the mouse is held, the button pops up when the pointer leaves it and goes down
        // again on return; repainting is needed only when that changes.
        if (over != FPressed) {
            FPressed = over;
            update(ButtonRect());
        }
        return;
    }
    TGridTextEdit::mouseMoveEvent(e);
}

void TGridEditButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (FTracking && e->button() == Qt::LeftButton) {
        // Saved first because CancelMode clears FPressed. The mouse grab is also released before
        // BtnClick, so a window opened by the handler can receive the mouse.
        const bool pressed = FPressed;
        CancelMode();
        if (pressed)
            BtnClick();
        return;
    }
    TGridTextEdit::mouseReleaseEvent(e);
}

void TGridEditButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (ButtonRect().contains(e->position().toPoint()))
        return;
    TGridTextEdit::mouseDoubleClickEvent(e);
}

void TGridEditButton::paintEvent(QPaintEvent* e)
{
    // The button is painted over the finished line edit and would be covered if the base painted
    // last.
    TGridTextEdit::paintEvent(e);
    QPainter p(this);
    const QRect r = ButtonRect();
    p.fillRect(r, ToQColor(clBtnFace));
    if (!FPressed) {
        p.setPen(ToQColor(clBtnHighlight));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(ToQColor(clBtnShadow));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    } else {
        p.setPen(ToQColor(clBtnShadow));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    // The three dots scale with the button. At width 17, s is 2, so 2-pixel squares stand 4 pixels
    // apart; a button starting at 83 has them at 86, 90 and 94, and one pixel further right and
    // down when pressed.
    const int32_t s = FButtonWidth > 7 ? FButtonWidth / 8 : 1;
    const int32_t pp = FPressed ? 1 : 0;
    const int32_t x = r.left() + r.width() / 2 + pp - 1;
    const int32_t y = r.top() + r.height() / 2 + pp - 1;
    for (int32_t dx : {-2 * s, 0, 2 * s})
        p.fillRect(x + dx, y, s, s, Qt::black);
}

// ---- whole numbers

TGridNumEdit::TGridNumEdit(TInputGrid* Grid) : TNumEdit(nullptr), TGridEditBase(Grid, this, gctEditValue)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (FChangeEvents && !FEscape)
            FGrid->ChangeValue(Value());
    });
}

bool TGridNumEdit::CanLeave()
{
    return Commit(Value(), FOldValue, &TInputGrid::SetEditValue, false);
}

// As in the text editor, the old value is stored and the change events are held back while the
// number is loaded.
void TGridNumEdit::SetInitValue(int32_t InitValue)
{
    FOldValue = InitValue;
    const bool events = FChangeEvents;
    FChangeEvents = false;
    SetValue(InitValue);
    FChangeEvents = events;
}

bool TGridNumEdit::event(QEvent* e)
{
    return EditEvent(e) || TNumEdit::event(e);
}

void TGridNumEdit::keyPressEvent(QKeyEvent* e)
{
    if (!EditKey(e))
        TNumEdit::keyPressEvent(e);
}

QOR_EDIT_PRESS(TGridNumEdit, TNumEdit)

// ---- decimal numbers

TGridFloatEdit::TGridFloatEdit(TInputGrid* Grid) : QLineEdit(nullptr), TGridEditBase(Grid, this, gctEditFloat)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (FChangeEvents && !FEscape)
            FGrid->ChangeFloat(Value());
    });
}

QString TGridFloatEdit::Formatted(double Value) const
{
    return FormatFloatLocale(Value, FPrecision, false);
}

// Empty or unreadable text counts as 0, so half-typed input still gives the grid a value. CanLeave
// therefore parses the text itself to tell a real 0 from a bad entry.
double TGridFloatEdit::Value() const
{
    double v = 0;
    const QString t = text().trimmed();
    if (t.isEmpty() || !TryStrToFloatLocale(t, v))
        return 0;
    return v;
}

void TGridFloatEdit::SetValue(double Value)
{
    // Text that already reads as the same number is left as the user typed it. Empty text also
    // reads as 0, so it is tested separately; otherwise setting 0 would leave the editor blank.
    if (Value != this->Value() || text().isEmpty())
        setText(Formatted(Value));
}

void TGridFloatEdit::SetPrecision(TPrecision Value)
{
    if (Value == FPrecision)
        return;
    FPrecision = Value;
    // Builds a pattern with one 0 per decimal: precision 2 gives #0.00 and precision 0 gives #0.
    // The text shown is then rewritten from its current value with the new precision.
    FFormat = QStringLiteral("#0");
    if (Value > 0)
        FFormat += u'.' + QString(Value, u'0');
    setText(Formatted(this->Value()));
}

void TGridFloatEdit::SetAlignment(TLeftRight Value)
{
    FAlignment = Value;
    setAlignment((Value == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

bool TGridFloatEdit::CanLeave()
{
    // After Escape the text is being abandoned, so it may be unreadable without a beep or a
    // refusal. Empty text skips the parse and commits as 0.
    if (FEscape)
        return true;
    const QString t = text().trimmed();
    double v = 0;
    // a text that does not read as a number is refused rather than taken for 0
    if (!t.isEmpty() && !TryStrToFloatLocale(t, v)) {
        MessageBeep(MB_OK);
        return false;
    }
    return Commit(v, FOldValue, &TInputGrid::SetEditFloat, false);
}

void TGridFloatEdit::SetInitValue(double InitValue)
{
    FOldValue = InitValue;
    const bool events = FChangeEvents;
    FChangeEvents = false;
    setText(Formatted(InitValue));
    FChangeEvents = events;
}

void TGridFloatEdit::EnterKey()
{
    TGridEditBase::EnterKey();
    // Enter reports the value even if the text has not changed since the last report.
    FGrid->ChangeFloat(Value());
}

void TGridFloatEdit::Paste()
{
    if (isReadOnly())
        return;
    paste();
    const QChar sep = FormatSettings.DecimalSeparator;
    QString kept;
    // The filter runs over the whole text after insertion, not just over the pasted part. Pasting
    // "12 kg" into an empty editor keeps "12", which is then parsed and formatted.
    for (QChar c : text())
        if (c.isDigit() || c == sep)
            kept += c;
    double v = 0;
    if (!TryStrToFloatLocale(kept, v))
        v = 0;
    setText(Formatted(v));
}

bool TGridFloatEdit::event(QEvent* e)
{
    return EditEvent(e) || QLineEdit::event(e);
}

void TGridFloatEdit::keyPressEvent(QKeyEvent* e)
{
    // Checked before EditKey, so a paste shortcut goes to neither the routing table nor the grid's
    // key handlers.
    if (e->matches(QKeySequence::Paste)) {
        Paste();
        e->accept();
        return;
    }
    if (EditKey(e))
        return;
    const QChar ch = KeyChar(e);
    // Keys without a character, such as arrows, and combinations with Ctrl or Alt skip the
    // character filter.
    if (ch.isNull() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // A minus is taken only where it would become the first character: with the caret at 0, or
    // replacing a selection that starts there.
    const bool minusAllowed = ch == u'-' && FAllowNegative &&
                              (cursorPosition() == 0 || (hasSelectedText() && selectionStart() == 0));
    if (ch == u'\b' || ch.isDigit() || ch == FormatSettings.DecimalSeparator || minusAllowed)
        QLineEdit::keyPressEvent(e);
    // A rejected character is accepted as an event too, so it does not travel on to the parent
    // widget.
    e->accept();
}

QOR_EDIT_PRESS(TGridFloatEdit, QLineEdit)

// ---- date, time and date-time

template <class TBase>
TGridMaskedEdit<TBase>::TGridMaskedEdit(TInputGrid* Grid, TGridColumnType Kind)
    : TBase(nullptr), TGridEditBase(Grid, this, Kind)
{
    this->OnError = [this](QObject* Sender, const QString& Input, bool& DoReset) {
        FGrid->DoDateTimeError(Sender, Input, DoReset);
    };
    this->OnChange = [this](QObject*) {
        if (FChangeEvents && !FEscape)
            FGrid->ChangeDateTime(this->Value());
    };
}

// Notes modified input in FInputError but does not refuse it; the real check happens in CanLeave.
template <class TBase> bool TGridMaskedEdit<TBase>::ValidateEdit()
{
    if (this->Modified())
        FInputError = true;
    return true;
}

// Reads the input into Value without changing the editor's own value. Unmodified text returns the
// stored value without a parse, and no input gives 0. On failure the caret goes to the first blank
// of the mask, or to 0 if there is none: a blank at 3 puts it at 3.
template <class TBase> bool TGridMaskedEdit<TBase>::CheckInput(TDateTime& Value)
{
    Value = this->FValue;
    if (!this->Modified())
        return true;
    if (this->IsNoInput(this->Text().trimmed())) {
        Value = 0;
        return true;
    }
    const int32_t bad = this->IsMasked() ? this->FirstBlank() : -1;
    if (bad < 0 && this->ParseValue(this->EditText(), Value))
        return true;
    this->setCursorPosition(std::max(bad, 0));
    return false;
}

template <class TBase> bool TGridMaskedEdit<TBase>::CanLeave()
{
    FInputError = false;
    // Escape restores the old value without a check. The mask is removed first, so the value is
    // not set into a masked text.
    if (FEscape) {
        this->SetEditMask(QString());
        this->SetValue(FOldDateTime);
        return true;
    }
    TDateTime value = 0;
    if (!CheckInput(value)) {
        FInputError = true;
        bool reset = false;
        // The handler may ask for the input to be reset, but the editor stays open either way.
        FGrid->DoDateTimeError(this, this->EditText(), reset);
        if (reset)
            this->Reset();
        return false;
    }
    if (!Commit(value, FOldDateTime, &TInputGrid::SetEditDateTime, false))
        return false;
    // Clearing the modified flag makes the next CheckInput return FValue without parsing, so
    // FValue has to be brought in line with the committed value.
    this->FValue = FOldDateTime;
    this->SetModified(false);
    return true;
}

template <class TBase> void TGridMaskedEdit<TBase>::SetInitDateTime(TDateTime Value)
{
    FOldDateTime = Value;
    const bool events = FChangeEvents;
    FChangeEvents = false;
    if (this->IsMasked())
        this->SetEditMask(QString());
    this->SetValue(Value);
    // an editor that keeps the focus from the last cell starts its edit again
    if (this->hasFocus()) {
        // DoEnter starts the edit as if the focus had just arrived. Its effects are not user
        // input, so the modified flag is cleared after it and events are restored only at the end.
        this->DoEnter();
        this->SetModified(false);
    }
    FChangeEvents = events;
}

template <class TBase> bool TGridMaskedEdit<TBase>::event(QEvent* e)
{
    return EditEvent(e) || TBase::event(e);
}

template <class TBase> void TGridMaskedEdit<TBase>::keyPressEvent(QKeyEvent* e)
{
    if (!EditKey(e))
        TBase::keyPressEvent(e);
}

template <class TBase> void TGridMaskedEdit<TBase>::mousePressEvent(QMouseEvent* e)
{
    if (TakeDoubleClick(e)) {
        FGrid->DblClick();
        return;
    }
    TBase::mousePressEvent(e);
}

// The member functions are defined in this source file, so every base in use needs its
// instantiation here; a further one would fail to link without its own line.
template class TGridMaskedEdit<TCustomDateEdit>;
template class TGridMaskedEdit<TCustomTimeEdit>;
template class TGridMaskedEdit<TCustomDateTimeEdit>;

#undef QOR_EDIT_PRESS
