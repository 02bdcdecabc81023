/*
 * Implements line edits for integers and floating point numbers, with a tinted cell on the digit
 * that matches the increment. The text is the only store of the number: Value() parses it, and the
 * format setters read it before they switch and then write it again. A typed character goes from
 * keyPressEvent through KeyPress, which may refuse it, and pasted text goes through PasteText.
 * Leaving the field runs ExitCheck, OnExit and AfterExit in that order, so range errors are
 * settled before the final formatting.
 */
#include "foundation/widgets/NumEdit.h"
#include "foundation/LocaleNumbers.h"

#include "foundation/Basics.h"
#include "foundation/widgets/MaskedEdit.h"
#include "platform/win/Beep.h"
#include "platform/win/QtTypes.h"
#include "platform/win/SysColors.h"
#include "platform/win/SystemInfo.h"

#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor BtnDigitColor = 0x00FFFFE0;
const QChar Placeholder = QChar(0x00B7);

// A minus sign counts as a character: -360 has the length 4.
int32_t DecimalLength(int32_t Value)
{
    return static_cast<int32_t>(QString::number(Value).size());
}

// The exit check of the numeric edits: a value outside the checked range goes to OnRangeError,
// which may replace it and accept it; without a handler the sound plays and the value is clamped.
template <typename TEdit> bool RangeExitCheck(TEdit& Edit)
{
    if (Edit.IsBlank())
        return true;
    using T = decltype(Edit.Value());
    const T v = Edit.Value();
    if (!Edit.CheckRange() || (v >= Edit.MinValue() && v <= Edit.MaxValue()))
        return true;
    const auto clamped = [&Edit](T x) {
        return x < Edit.MinValue() ? Edit.MinValue() : x > Edit.MaxValue() ? Edit.MaxValue() : x;
    };
    bool accept = false;
    if (Edit.OnRangeError) {
        T newValue = v;
        Edit.OnRangeError(&Edit, newValue, accept);
        // The handler's number is clamped as well, even when it does not accept: for a range of 0
        // to 360, a proposed 400 becomes 360.
        Edit.SetValue(clamped(newValue));
    } else {
        PlayErrorSound(Edit.SoundOnError());
        Edit.SetValue(clamped(v));
        accept = true;
    }
    // False makes DoExit fetch the focus back.
    return accept;
}

// The keys ">" and "<" divide and multiply the increment by ten while it stays at least Smallest,
// above MinValue, below MaxValue and below 10000; true when Key was one of them (it is consumed).
template <typename TEdit, typename T> bool IncrementKey(TEdit& Edit, QChar& Key, T Smallest)
{
    if (Key != u'>' && Key != u'<')
        return false;
    // For the integer edit the division drops the remainder: 10 becomes 1, while 5 would become 0,
    // which is below Smallest and changes nothing.
    const T n = Key == u'>' ? Edit.Increment() / 10 : Edit.Increment() * 10;
    const bool apply = Key == u'>' ? n >= Smallest && n > Edit.MinValue() : n < 10000 && n < Edit.MaxValue();
    // The key is consumed even when the increment stays as it is, since neither sign can be part
    // of a number.
    Key = QChar();
    if (apply) {
        Edit.SetIncrement(n);
        if (Edit.OnIncrementChanged)
            Edit.OnIncrementChanged(&Edit, n);
    }
    return true;
}

} // namespace

TMouseButton MouseButtonOf(Qt::MouseButton Button)
{
    // Buttons other than right and middle, and no button at all, count as left.
    return Button == Qt::RightButton ? mbRight : Button == Qt::MiddleButton ? mbMiddle : mbLeft;
}

void PlayErrorSound(TSoundType Sound)
{
    switch (Sound) {
    case sndNone:
        break;
    case sndWarning:
        MessageBeep(MB_ICONEXCLAMATION);
        break;
    case sndError:
        MessageBeep(MB_ICONHAND);
        break;
    case sndInformation:
        MessageBeep(MB_ICONASTERISK);
        break;
    case sndConfirmation:
        MessageBeep(MB_ICONQUESTION);
        break;
    }
}

QEvent::Type EditEnterEventType()
{
    // The static keeps the number that Qt hands out on the first call; a new registration per call
    // would give events that no receiver recognises.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QEvent::Type EditExitEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// ---------------------------------------------------------------- TNumInputEdit

TNumInputEdit::TNumInputEdit(QWidget* AOwner) : QLineEdit(AOwner)
{
    // the base is painted with Color beneath the line edit's own painting
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);
    // textChanged also fires for setText, so OnChange reports changes made in code as well.
    connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
}

void TNumInputEdit::SetBtnDigit(int32_t N)
{
    if (FBtnDigit == N)
        return;
    FBtnDigit = N;
    update();
}

void TNumInputEdit::SetHideSelection(bool Value)
{
    FHideSelection = Value;
    update();
}

void TNumInputEdit::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

void TNumInputEdit::SetMaxLength(int32_t Value)
{
    // 0 means no limit. QLineEdit's own limit is not set: typing and pasting test FMaxLength,
    // while setText may write a longer text, such as 1,000 under a limit of 4.
    FMaxLength = std::max(Value, 0);
}

void TNumInputEdit::SetAlignment(TLeftRight Value)
{
    FAlignment = Value;
    setAlignment((Value == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TNumInputEdit::Change()
{
    if (OnChange)
        OnChange(this);
}

// Runs for a focus change and for the event of EditEnterEventType. selectAll comes last, so a text
// that OnEnter sets is selected too.
void TNumInputEdit::DoEnter()
{
    FIsFocused = true;
    if (FBtnDigit > 0)
        update();
    if (OnEnter)
        OnEnter(this);
    if (FAutoSelect)
        selectAll();
}

void TNumInputEdit::DoExit()
{
    FIsFocused = false;
    if (FBtnDigit > 0)
        update();
    // The focus is still on its way to another widget here, so it is fetched back from the event
    // loop, after the current event. The rest of the exit runs all the same, and OnExit sees a
    // number that ExitCheck has already corrected.
    if (!ExitCheck())
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
    if (OnExit)
        OnExit(this);
    AfterExit();
}

void TNumInputEdit::KeyPress(QChar& Key)
{
    if (OnKeyPress)
        OnKeyPress(this, Key);
}

void TNumInputEdit::InsertClipboard()
{
    QString clip = QGuiApplication::clipboard()->text();
    // A line end of carriage return and line feed becomes one space, because the carriage return
    // is removed first.
    clip.remove(u'\r').replace(u'\n', u' ');
    if (FMaxLength > 0) {
        // The selection will be replaced and so frees its length: with a limit of 4, the text 1234
        // and 34 selected, two characters fit. As setText can exceed the limit, room may be
        // negative and is cut to 0 below.
        const qsizetype room = FMaxLength - (text().size() - selectedText().size());
        clip.truncate(std::max<qsizetype>(room, 0));
    }
    if (!isReadOnly())
        insert(clip);
}

void TNumInputEdit::PasteText()
{
    InsertClipboard();
}

// Gives the x coordinate of the left edge of the character at Index, counted from 0; an Index
// equal to the length gives the end of the text. QLineEdit does not tell where its text starts, so
// the origin is worked out from its layout or, for a scrolled text, from the cursor.
int32_t TNumInputEdit::CharX(int32_t Index) const
{
    const QFontMetrics fm(font());
    const QString t = text();
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QRect r =
        style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).marginsRemoved(textMargins());
    // the line edit's layout: 2 pixels of margin on each side and one pixel for the caret
    const int32_t lineLeft = r.x() + 2, lineWidth = r.width() - 4;
    const int32_t used = fm.horizontalAdvance(t) + 1;
    int32_t origin = 0;
    if (used <= lineWidth) {
        const Qt::Alignment h = alignment() & Qt::AlignHorizontal_Mask;
        // A negative scroll means free room on the left. Right-aligned, with 31 of 100 pixels
        // used, it is -68, and the text starts 68 pixels right of lineLeft.
        const int32_t scroll = h == Qt::AlignRight     ? used - lineWidth + 1
                               : h == Qt::AlignHCenter ? (used - lineWidth) / 2
                                                       : 0;
        origin = lineLeft - scroll;
    } else {
        // a scrolled text: the cursor cell starts 5 pixels left of the cursor
        origin = cursorRect().x() + 5 - fm.horizontalAdvance(t.left(cursorPosition()));
    }
    return origin + fm.horizontalAdvance(t.left(Index));
}

bool TNumInputEdit::event(QEvent* e)
{
    if (e->type() == EditEnterEventType()) {
        DoEnter();
        return true;
    }
    if (e->type() == EditExitEventType()) {
        DoExit();
        return true;
    }
    return QLineEdit::event(e);
}

void TNumInputEdit::paintEvent(QPaintEvent* e)
{
    const QRect before = cursorRect();
    {
        QPainter painter(this);
        PaintText(painter);
    }
    // the line edit draws frame, text, selection and caret over the transparent base
    QLineEdit::paintEvent(e);
    // its scrolling is settled while it paints: a moved text needs the digit cell again
    if (cursorRect() != before && FIsFocused && FBtnDigit > 0)
        update();
}

void TNumInputEdit::PaintText(QPainter& Painter)
{
    Painter.fillRect(rect(), ToQColor(FColor));
    const QString t = text();
    // The cell shows only in a focused, enabled edit that has a text and no selection; the
    // background above is painted in any case.
    if (t.isEmpty() || !isEnabled() || hasSelectedText() || !FIsFocused || FBtnDigit <= 0)
        return;
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QRect r =
        style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).marginsRemoved(textMargins());
    Painter.setClipRect(r);
    const QFontMetrics fm(font());
    const int32_t len = static_cast<int32_t>(t.size());
    // p is the place of the stepped digit, counted from 1 at the left: 360 with FBtnDigit 2 gives
    // 3 - 2 + 1 = 2, the 6.
    int32_t p = len - FBtnDigit + 1;
    // The thousand separator takes up a place of its own: 1,234 with FBtnDigit 4 gives 5 - 4 = 1,
    // the 1.
    if (FBtnDigit >= 4 && t.contains(FormatSettings.ThousandSeparator))
        p = len - FBtnDigit;
    if (p > 0) {
        const int32_t left = CharX(p - 1);
        // The cell of the last digit reaches to the edge of the contents. QRect::right() is the
        // last pixel inside, hence the added 1.
        const int32_t right = p == len ? r.right() + 1 : CharX(p);
        Painter.fillRect(QRect(left, r.top(), right - left, r.height()), ToQColor(BtnDigitColor));
        return;
    }
    // the stepped digit lies left of the text: dots stand for the missing digits
    const int32_t x0 = CharX(0);
    const int32_t cell = fm.horizontalAdvance(u'0');
    const int32_t dw = fm.horizontalAdvance(Placeholder);
    const int32_t baseline = r.top() + (r.height() - fm.height()) / 2 + fm.ascent();
    Painter.setFont(font());
    Painter.setPen(palette().color(QPalette::Text));
    // The text 5 with FBtnDigit 3 has p = -1, so two dots are drawn leftwards, and the second one,
    // in the place of the stepped digit, gets the tinted cell.
    for (int32_t i = 1; i <= 1 - p; ++i) {
        const int32_t left = x0 - i * cell;
        if (i == 1 - p)
            Painter.fillRect(QRect(left, r.top(), cell, r.height()), ToQColor(BtnDigitColor));
        Painter.drawText(left + (cell - dw) / 2, baseline, QString(Placeholder));
    }
}

void TNumInputEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // a window switch or a popup leaves the focus widget in place; the first focus of a newly active
    // window enters too
    if (IsExitFocusReason(e->reason()) || !FIsFocused) {
        FFocusMoving = true;
        DoEnter();
        FFocusMoving = false;
    }
}

void TNumInputEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // For other reasons FIsFocused stays true, by which focusInEvent tells a mere return from a
    // new entry.
    if (IsExitFocusReason(e->reason())) {
        FFocusMoving = true;
        DoExit();
        FFocusMoving = false;
    }
}

void TNumInputEdit::keyPressEvent(QKeyEvent* e)
{
    int32_t key = e->key();
    if (OnKeyDown)
        OnKeyDown(this, key, ShiftStateOf(e->modifiers(), 0));
    // A key of 0 after OnKeyDown ends the handling. Any other change to it has no effect, since
    // the code below reads the event itself.
    if (key == 0) {
        e->accept();
        return;
    }
    // Caught before QLineEdit sees it, which would insert the clipboard without going through
    // PasteText.
    if (e->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            PasteText();
        e->accept();
        return;
    }
    const QString typed = e->text();
    const QChar original = typed.size() == 1 ? typed.at(0) : QChar();
    // Characters from the space upwards, backspace and Enter go through KeyPress. Arrows, Delete
    // (127) and combinations with Ctrl or Alt go straight to QLineEdit.
    const bool isChar =
        (original.unicode() >= 32 && original.unicode() != 127) || original == u'\b' || original == u'\r';
    if (!isChar || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    QChar ch = original;
    KeyPress(ch);
    // KeyPress refuses a character by making it null.
    if (ch.isNull() || ch == u'\r') {
        // Enter goes on to the dialog's default button
        if (original == u'\r')
            e->ignore();
        else
            e->accept();
        return;
    }
    if (ch == u'\b') {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (isReadOnly())
        return;
    // A selection will be overwritten, so it does not count: four characters under a limit of 4
    // block a fifth unless some of them are selected.
    if (FMaxLength > 0 && text().size() - selectedText().size() >= FMaxLength)
        return;
    // A replaced character must be inserted here, as the event still carries the original one.
    if (ch == original)
        QLineEdit::keyPressEvent(e);
    else
        insert(QString(ch));
}

void TNumInputEdit::keyReleaseEvent(QKeyEvent* e)
{
    int32_t key = e->key();
    if (OnKeyUp)
        OnKeyUp(this, key, ShiftStateOf(e->modifiers(), 0));
    QLineEdit::keyReleaseEvent(e);
}

void TNumInputEdit::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    FPressed = e->button() == Qt::LeftButton;
    if (OnMouseDown)
        OnMouseDown(this, MouseButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()),
                    e->position().toPoint().x(), e->position().toPoint().y());
}

void TNumInputEdit::mouseMoveEvent(QMouseEvent* e)
{
    QLineEdit::mouseMoveEvent(e);
    if (OnMouseMove)
        OnMouseMove(this, mbLeft, ShiftStateOf(e->modifiers(), e->buttons()), e->position().toPoint().x(),
                    e->position().toPoint().y());
}

void TNumInputEdit::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    if (OnMouseUp)
        OnMouseUp(this, MouseButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()),
                  e->position().toPoint().x(), e->position().toPoint().y());
    // A click needs the left button pressed in this edit and released over it; a release after
    // dragging out does not count.
    if (FPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick)
        OnClick(this);
    FPressed = false;
}

void TNumInputEdit::mouseDoubleClickEvent(QMouseEvent* e)
{
    QLineEdit::mouseDoubleClickEvent(e);
    if (OnDblClick)
        OnDblClick(this);
}

void TNumInputEdit::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu();
    // The standard action would paste by QLineEdit's own path. Its connection is cut and PasteText
    // takes over, so that menu and keyboard paste alike.
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        paste->disconnect();
        connect(paste, &QAction::triggered, this, [this] { PasteText(); });
    }
    // The caller owns the standard menu and popup() returns at once, so the menu has to delete
    // itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

// ---------------------------------------------------------------- TNumEdit

TNumEdit::TNumEdit(QWidget* AOwner) : TNumInputEdit(AOwner)
{
    UpdateMaxLength();
    setText(QStringLiteral("0"));
}

void TNumEdit::UpdateMaxLength()
{
    // room for the longer of the two bounds, so that "-360" fits -360..360
    TNumInputEdit::SetMaxLength(std::max(DecimalLength(FMinValue), DecimalLength(FMaxValue)));
    // Padding follows the upper bound alone: a range of -360 to 360 allows 4 characters but has a
    // pad width of 3.
    FPadWidth = DecimalLength(FMaxValue);
}

void TNumEdit::SetMaxLength(int32_t Value)
{
    TNumInputEdit::SetMaxLength(Value);
    FPadWidth = FMaxLength;
}

void TNumEdit::ValueToText(int32_t Value, bool ChangeToRange)
{
    // The reverse of Value(), which reports a blank text as MaxInt in this mode.
    if (FBlankAllowed && FBlankIsMaxInt && Value == MaxInt) {
        setText(QString());
        return;
    }
    // Callers that only reformat pass false, so a number outside the range survives a change of
    // format.
    if (FCheckRange && ChangeToRange) {
        if (Value < FMinValue)
            Value = FMinValue;
        else if (Value > FMaxValue)
            Value = FMaxValue;
    }
    if (FThousands)
        setText(IntToStrThousands(Value));
    else if (FLeadingZeros)
        setText(IntToStrZeroPad(Value, FPadWidth));
    else
        setText(QString::number(Value));
}

void TNumEdit::SetThousands(bool Value)
{
    if (FThousands == Value)
        return;
    const int32_t v = this->Value();
    FThousands = Value;
    // Grouping and zero padding exclude each other; the one switched on last wins.
    if (Value)
        FLeadingZeros = false;
    if (!IsBlank())
        ValueToText(v, false);
}

void TNumEdit::SetLeadingZeros(bool Value)
{
    if (FLeadingZeros == Value)
        return;
    const int32_t v = this->Value();
    FLeadingZeros = Value;
    if (Value)
        FThousands = false;
    if (!IsBlank())
        ValueToText(v, false);
}

void TNumEdit::SetMaxValue(int32_t Value)
{
    FMaxValue = Value;
    UpdateMaxLength();
    if (FCheckRange)
        SetValue(this->Value());
}

void TNumEdit::SetMinValue(int32_t Value)
{
    FMinValue = Value;
    UpdateMaxLength();
    if (FCheckRange)
        SetValue(this->Value());
}

void TNumEdit::SetCheckRange(bool Value)
{
    FCheckRange = Value;
    SetValue(this->Value());
}

void TNumEdit::SetIncrement(int32_t Value)
{
    FIncrement = Value;
    // An increment of 0 switches the cell off; 10 has two digits and marks the tens.
    SetBtnDigit(Value == 0 ? 0 : DecimalLength(Value));
}

int32_t TNumEdit::Value() const
{
    const QString t = text();
    if (FBlankAllowed && t.isEmpty()) {
        if (FBlankIsMaxInt)
            return MaxInt;
        // A blank edit counts as 0 if the range includes it, else as the minimum: 5 for a range of
        // 5 to 10.
        return FMinValue <= 0 && 0 <= FMaxValue ? 0 : FMinValue;
    }
    return ParseIntPrefix(t, FMinValue);
}

void TNumEdit::SetValue(int32_t Value)
{
    // An equal number leaves text, cursor and selection untouched. An empty text can yield a
    // number too, so it is excluded here, which lets SetValue(0) fill a blank edit.
    if (Value == this->Value() && !text().isEmpty())
        return;
    ValueToText(Value, true);
}

void TNumEdit::KeyPress(QChar& Key)
{
    // Comes before the character filter, which would drop both keys; OnKeyPress does not see them.
    if (IncrementKey(*this, Key, 1))
        return;
    const bool digit = Key >= u'0' && Key <= u'9';
    if (!(digit || Key == u'\b' || Key == u'\r' || Key == u'-')) {
        Key = QChar();
        return;
    }
    // A minus sign is taken only as the first character. With a selection, the typed character
    // lands where the selection starts.
    if (Key == u'-' && (hasSelectedText() ? selectionStart() : cursorPosition()) != 0) {
        Key = QChar();
        return;
    }
    TNumInputEdit::KeyPress(Key);
    if (Key == u'\r') {
        if (FLeadingZeros)
            setText(IntToStrZeroPad(Value(), FPadWidth));
        selectAll();
    }
    // keyPressEvent inserts the character after KeyPress returns, so OnChange runs here with the
    // text still without it; the insertion reports again through textChanged.
    Change();
}

bool TNumEdit::ExitCheck()
{
    return RangeExitCheck(*this);
}

void TNumEdit::AfterExit()
{
    // ExitCheck has dealt with the range, so this step only brings the text back into its format.
    if (!IsBlank())
        ValueToText(Value(), false);
}

void TNumEdit::PasteText()
{
    const int32_t saved = FMaxLength;
    // Pasted text may carry separators, which get extra room: a limit of 7 becomes 9, enough for
    // 1,234,567.
    if (FMaxLength > 0 && FThousands)
        FMaxLength += (FMaxLength - 1) / 3;
    InsertClipboard();
    FMaxLength = saved;
    if (!isReadOnly()) {
        // Plain digits replace what was pasted; separators and leading zeros come back in
        // AfterExit.
        setText(QString::number(Value()));
        if (FAutoSelect)
            selectAll();
    }
}

bool TNumEdit::event(QEvent* e)
{
    if (FWantTabs && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // This has to happen in event(), because QWidget turns Tab into a focus change there,
        // before keyPressEvent is reached. Shift+Tab arrives as Key_Backtab and still moves the
        // focus.
        if (k->key() == Qt::Key_Tab && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // the key filter refuses the tab character
            k->accept();
            return true;
        }
    }
    return TNumInputEdit::event(e);
}

// ---------------------------------------------------------------- TFloatEdit

TFloatEdit::TFloatEdit(QWidget* AOwner) : TNumInputEdit(AOwner)
{
    setText(ValToString(0.0));
}

QString TFloatEdit::ValToString(double Value) const
{
    return FFloating ? FloatToStrLocale(Value) : FormatFloatLocale(Value, FPrecision, FThousands);
}

void TFloatEdit::SetThousands(bool Value)
{
    if (FThousands == Value)
        return;
    const double v = this->Value();
    FThousands = Value;
    if (!IsBlank())
        setText(ValToString(v));
}

void TFloatEdit::SetPrecision(TPrecision Value)
{
    Value = std::clamp(Value, 0, 7);
    if (FPrecision == Value)
        return;
    // Digits cut off by a smaller precision do not come back when it grows again, since the number
    // is read from the text.
    const double v = this->Value();
    FPrecision = Value;
    // The stepped digit is counted from the right end of the text, so a change in the number of
    // decimals moves it.
    UpdateBtnDigit();
    if (!IsBlank())
        setText(ValToString(v));
}

void TFloatEdit::SetMaxValue(double Value)
{
    FMaxValue = Value;
    if (FCheckRange)
        SetValue(this->Value());
}

void TFloatEdit::SetMinValue(double Value)
{
    FMinValue = Value;
    if (FCheckRange)
        SetValue(this->Value());
}

void TFloatEdit::SetCheckRange(bool Value)
{
    FCheckRange = Value;
    SetValue(this->Value());
}

void TFloatEdit::SetIncrement(double Value)
{
    FIncrement = Value;
    UpdateBtnDigit();
}

void TFloatEdit::SetFloating(bool Value)
{
    if (FFloating == Value)
        return;
    const double v = this->Value();
    FFloating = Value;
    if (!IsBlank())
        setText(ValToString(v));
}

// Counts the stepped digit from the right end of the text. With FPrecision 2 an increment of 10
// gives 2 + 2 + 1 = 5, the 1 standing for the decimal separator; in 123.45 that is the 2.
void TFloatEdit::UpdateBtnDigit()
{
    const QString s = FloatToStrLocale(FIncrement);
    int32_t digit = 0;
    if (FIncrement <= 0)
        digit = 0;
    else if (FIncrement >= 1)
        digit =
            FPrecision > 0 ? static_cast<int32_t>(s.size()) + FPrecision + 1 : static_cast<int32_t>(s.size());
    else {
        // a is the number of decimals in the increment: 0.1 has one, and with FPrecision 2 the
        // digit is 2 - 1 + 1 = 2, the tenths.
        const int32_t a = static_cast<int32_t>(s.size() - (s.indexOf(FormatSettings.DecimalSeparator) + 1));
        if (FPrecision >= a)
            digit = FPrecision - a + 1;
        else
            digit = FPrecision > 0 ? FPrecision : 1;
    }
    SetBtnDigit(digit);
}

double TFloatEdit::Value() const
{
    const QString t = text();
    if (FBlankAllowed && t.isEmpty())
        return FMinValue <= 0 && 0 <= FMaxValue ? 0.0 : FMinValue;
    QString s = t.trimmed();
    s.remove(FormatSettings.ThousandSeparator);
    // A number just begun, such as a lone minus sign, counts as 0, as does a text that cannot be
    // parsed.
    if (s.isEmpty() || s == QStringLiteral("-"))
        return 0.0;
    double v = 0.0;
    return TryStrToFloatLocale(s, v) ? v : 0.0;
}

void TFloatEdit::SetValue(double Value)
{
    if (!text().trimmed().isEmpty() && this->Value() == Value)
        return;
    if (FCheckRange) {
        if (Value < FMinValue)
            Value = FMinValue;
        else if (Value > FMaxValue)
            Value = FMaxValue;
    }
    setText(ValToString(Value));
}

void TFloatEdit::KeyPress(QChar& Key)
{
    // The smallest increment is one unit of the last decimal, 0.01 with FPrecision 2.
    if (IncrementKey(*this, Key, FPrecision == 0 ? 1.0 : std::pow(10.0, -FPrecision)))
        return;
    const bool digit = Key >= u'0' && Key <= u'9';
    const bool separator = Key == FormatSettings.DecimalSeparator;
    if (!(digit || separator || Key == u'\b' || Key == u'\r' || Key == u'-')) {
        Key = QChar();
        return;
    }
    if ((Key == u'-' && (hasSelectedText() ? selectionStart() : cursorPosition()) != 0) ||
        (separator && text().contains(FormatSettings.DecimalSeparator))) {
        Key = QChar();
        return;
    }
    TNumInputEdit::KeyPress(Key);
    if (Key == u'\r')
        selectAll();
    Change();
}

bool TFloatEdit::ExitCheck()
{
    return RangeExitCheck(*this);
}

void TFloatEdit::AfterExit()
{
    // With FFloating set the text stays as typed; otherwise the number is written with FPrecision
    // decimals.
    if (!IsBlank() && !FFloating)
        setText(FormatFloatLocale(Value(), FPrecision, FThousands));
}

void TFloatEdit::PasteText()
{
    const int32_t saved = FMaxLength;
    // 0 lifts the length limit for this paste, so a long number is not cut before it is read.
    FMaxLength = 0;
    InsertClipboard();
    FMaxLength = saved;
    if (!isReadOnly()) {
        SetValue(Value());
        if (FAutoSelect)
            selectAll();
    }
}
