/*
 * Implements a line edit with a digit mask and, on top of it, an edit for date or time values with
 * checked input. Focus events pass through TEditVisit, which separates a real entry or exit from
 * window switches, pop-ups and the edit's own refocusing. On entry the text is remembered for
 * Reset; on exit DoExit decides whether OnExit runs. Refused input brings the focus back first and
 * reports the error afterwards, through OnError or the shared EditError.
 */
#include "foundation/widgets/MaskedEdit.h"

#include "foundation/Basics.h"
#include "foundation/widgets/ExtDlg.h"
#include "platform/win/Beep.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>

namespace {

TEditErrorSink& EditErrorSink()
{
    // Created at first use and shared by the whole process. While it is empty, EditError shows a
    // dialog.
    static TEditErrorSink sink;
    return sink;
}

void ShowErrorDialog(QWidget* Edit, const QString& Message)
{
    TExtDialog dialog(Edit);
    dialog.DialogType = mtError;
    dialog.ModulSound = false; // the edit has beeped
    dialog.Sound = false;
    dialog.Info = {Message};
    dialog.Execute();
}

} // namespace

QString InputErrorText()
{
    return QStringLiteral("Ungültiger Eingabewert. Mit der Taste ESC machen Sie die Änderungen rückgängig");
}

void EditError(QWidget* Edit, const QString& Message)
{
    MessageBeep(MB_OK);
    // A sink is called directly, before EditError returns, whereas the dialog below waits for the
    // event loop.
    if (EditErrorSink()) {
        EditErrorSink()(Edit, Message);
        return;
    }
    QPointer<QWidget> edit(Edit);
    // Queued so that the dialog, which takes the focus, opens after the running event handler has
    // finished. The edit may be gone by then, hence the QPointer.
    QMetaObject::invokeMethod(
        Edit,
        [edit, Message] {
            if (edit)
                ShowErrorDialog(edit, Message);
        },
        Qt::QueuedConnection);
}

void SetEditErrorSink(TEditErrorSink Sink_)
{
    EditErrorSink() = std::move(Sink_);
}

bool TEditVisit::Enter()
{
    if (Entered)
        return false;
    // Marked as entered even while ReEnter is set, so that the next real exit finds its entry; the
    // caller is just not told of a new visit.
    Entered = true;
    return !ReEnter;
}

bool TEditVisit::Leave(Qt::FocusReason Reason)
{
    // Switching windows or opening a pop-up leaves Entered set, so the returning focus is not
    // taken for a new entry and the remembered text stays.
    if (!Entered || !IsExitFocusReason(Reason))
        return false;
    Entered = false;
    return !ReEnter;
}

bool IsExitFocusReason(Qt::FocusReason Reason)
{
    return Reason != Qt::ActiveWindowFocusReason && Reason != Qt::PopupFocusReason;
}

// Reads up to three numbers and the characters between them. "31.12.2024" gives 31, 12, 2024 with
// '.' as both separators. In "2024. 12. 31." the first separator is '.', but the last is the
// space, as each further character between two fields overwrites it.
TSampleFields ReadSampleFields(const QString& Sample)
{
    TSampleFields result;
    QString field;
    for (QChar c : Sample) {
        if (c.isDigit()) {
            field += c;
            continue;
        }
        if (field.isEmpty()) {
            if (!result.Values.empty())
                result.LastSeparator = c;
            continue;
        }
        result.Values.push_back(field.toInt());
        field.clear();
        // Returns before the separators are touched, so in "10:30:45 PM" the space after the
        // seconds does not replace ':'.
        if (result.Values.size() == 3)
            return result;
        result.LastSeparator = c;
        if (result.Values.size() == 1)
            result.FirstSeparator = c;
    }
    if (!field.isEmpty() && result.Values.size() < 3)
        result.Values.push_back(field.toInt());
    return result;
}

// ---------------------------------------------------------------- TMaskedEdit

TMaskedEdit::TMaskedEdit(QWidget* AOwner) : QLineEdit(AOwner)
{
    // textChanged also fires for changes made by code, so OnChange runs after SetEditText or Reset
    // too if the text differs.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange(this);
    });
}

void TMaskedEdit::FitWidth(const QString& Widest)
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize text(fontMetrics().horizontalAdvance(Widest) + 2 * ScaleDpi(2), fontMetrics().height());
    const int32_t needed = style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this).width();
    if (width() < needed)
        resize(needed, height());
}

// The separators are used when a mask is built, so call this before SetEditMask; a mask already
// set keeps its old ones.
void TMaskedEdit::SetSeparators(QChar Date, QChar Time)
{
    FDateSeparator = Date;
    FTimeSeparator = Time;
}

// The value has up to three parts split by ';': the mask, "0" to drop literals from Text(), and
// the blank character. With '.' as date separator, "!00/00/0000;1;_" gives the positions
// 00.00.0000.
void TMaskedEdit::SetEditMask(const QString& Value)
{
    FEditMask = Value;
    FPositions.clear();
    FIsLiteral.clear();
    FKeepLiterals = true;
    FBlank = u'_';
    if (Value.isEmpty()) {
        // Read while the old mask still applies and put back afterwards, so the input survives the
        // removal of the mask.
        const QString shown = text();
        setInputMask(QString());
        setText(shown);
        return;
    }
    QString body = Value;
    const QStringList fields = Value.split(u';');
    body = fields.at(0);
    if (fields.size() > 1)
        FKeepLiterals = fields.at(1) != QStringLiteral("0");
    if (fields.size() > 2 && !fields.at(2).isEmpty())
        FBlank = fields.at(2).at(0);
    if (body.startsWith(u'!'))
        body.remove(0, 1);
    QString qtMask;
    for (QChar c : body) {
        if (c == u'0') {
            FPositions += u'0';
            FIsLiteral.push_back(false);
            qtMask += u'9';
            continue;
        }
        const QChar literal = c == u'/' ? FDateSeparator : c == u':' ? FTimeSeparator : c;
        FPositions += literal;
        FIsLiteral.push_back(true);
        // The backslash keeps Qt from reading a literal such as 9 or A as a mask character. It
        // takes no place on screen, so an index into FPositions is also a cursor position.
        qtMask += u'\\';
        qtMask += literal;
    }
    setInputMask(qtMask + u';' + FBlank);
}

bool TMaskedEdit::IsLiteralAt(int32_t Pos) const
{
    return Pos >= 0 && size_t(Pos) < FIsLiteral.size() && FIsLiteral[size_t(Pos)];
}

QString TMaskedEdit::EditText() const
{
    return IsMasked() ? displayText() : text();
}

void TMaskedEdit::SetEditText(const QString& Value)
{
    setText(Value);
}

QString TMaskedEdit::Text() const
{
    if (!IsMasked())
        return text();
    const QString shown = displayText();
    QString result;
    for (int32_t i = 0; i < FPositions.size(); ++i) {
        if (IsLiteralAt(i)) {
            if (FKeepLiterals)
                result += FPositions.at(i);
            continue;
        }
        const QChar c = i < shown.size() ? shown.at(i) : FBlank;
        // Blanks become spaces so that the fields keep their places: "31.__.____" turns into 31
        // and six spaces when literals are dropped.
        result += c == FBlank ? QChar(u' ') : c;
    }
    return result;
}

// Gives the first input place without a digit, 3 for "31._2.2024", or -1 when the mask is filled
// or there is none.
int32_t TMaskedEdit::FirstBlank() const
{
    if (!IsMasked())
        return -1;
    const QString shown = displayText();
    for (int32_t i = 0; i < FPositions.size(); ++i)
        if (!IsLiteralAt(i) && (i >= shown.size() || !shown.at(i).isDigit()))
            return i;
    return -1;
}

void TMaskedEdit::Reset()
{
    setText(FEnterText);
    setModified(false);
}

void TMaskedEdit::RefocusAt(int32_t Pos, const std::function<void()>& After)
{
    // Set before the focus moves, so that focusInEvent does not count the return as a new visit
    // and overwrite FEnterText with the refused input.
    FVisit.ReEnter = true;
    auto place = [this, Pos, After] {
        if (!hasFocus())
            setFocus(Qt::OtherFocusReason);
        FVisit.ReEnter = false;
        setCursorPosition(Pos);
        if (After)
            After();
    };
    if (hasFocus()) {
        place();
        return;
    }
    // Without the focus the edit may be in the middle of losing it, so the return waits until Qt
    // has finished that change.
    QPointer<TMaskedEdit> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, place] {
            if (self)
                place();
        },
        Qt::QueuedConnection);
}

void TMaskedEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (!FVisit.Enter())
        return;
    DoEnter();
    // Typing starts in the first field.
    if (IsMasked())
        setCursorPosition(0);
    // Taken after DoEnter, so Reset goes back to the text as DoEnter left it.
    FEnterText = EditText();
    setModified(false);
    if (OnEnter)
        OnEnter(this);
}

void TMaskedEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (!FVisit.Leave(e->reason()))
        return;
    if (DoExit() && OnExit)
        OnExit(this);
}

void TMaskedEdit::keyPressEvent(QKeyEvent* e)
{
    // Accepting the event keeps the first Escape from reaching a surrounding dialog. With nothing
    // modified the key takes its normal way.
    if (e->key() == Qt::Key_Escape && IsMasked() && isModified()) {
        Reset();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// ---------------------------------------------------------------- TMaskedValueEdit

TMaskedValueEdit::TMaskedValueEdit(QWidget* AOwner, TDateTime NoValue)
    : TMaskedEdit(AOwner), FNoValue(NoValue), FValue(NoValue)
{}

void TMaskedValueEdit::SetAlignment(TAlignment Value)
{
    FAlignment = Value;
    setAlignment((Value == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

// Input that parses is returned without being assigned to FValue here. Unfinished masked input
// yields the stored value, while unreadable input without a mask resets it to FNoValue.
TDateTime TMaskedValueEdit::Value()
{
    TDateTime value = 0;
    if (ParseValue(EditText(), value))
        return value;
    // An unfinished input keeps the stored value.
    if (IsMasked())
        return FValue;
    FValue = FNoValue;
    return FNoValue;
}

// Empty text, "0" and "000" count as no input; "00:00" does not, as it is not an integer.
bool TMaskedValueEdit::IsNoInput(const QString& Input)
{
    bool isInt = false;
    const qlonglong number = Input.toLongLong(&isInt);
    return Input.isEmpty() || (isInt && number == 0);
}

// Returns false in every case, so an exit check can return this call as its result. The lambda
// copies Edit because it may run after this method has returned.
bool TMaskedValueEdit::RefuseInput(int32_t Pos, const QString& Edit)
{
    RefocusAt(Pos, [this, Edit] {
        if (OnError) {
            bool reset = false;
            OnError(this, Edit, reset);
            if (reset)
                Reset();
        } else {
            EditError(this, InputErrorText());
        }
    });
    return false;
}

bool TMaskedValueEdit::AcceptInput(const QString& Shown)
{
    // The mask goes first, since the finished display text need not fit it.
    SetEditMask(QString());
    setText(Shown);
    return true;
}
