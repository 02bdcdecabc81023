// The edit error of the input controls, and a masked edit over QLineEdit's input mask for the date
// and time edits.
#pragma once

#include "foundation/MyDate.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>
#include <QtWidgets/QLineEdit>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

using TNotifyEvent = std::function<void(QObject* Sender)>;

// Beeps and shows Message in an error dialog after the current event has been handled, so that no
// modal loop runs inside a focus change.
void EditError(QWidget* Edit, const QString& Message);
// "Ungültiger Eingabewert. Mit der Taste ESC machen Sie die Änderungen rückgängig"
QString InputErrorText();
// Replaces the dialog (tests record the messages); nullptr restores it. The beep stays.
using TEditErrorSink = std::function<void(QWidget* Edit, const QString& Message)>;
void SetEditErrorSink(TEditErrorSink Sink);

// One visit of an edit, from the focus arriving to the focus leaving for another control. A window
// coming back to the front starts no new visit, and while the focus returns after a failed check
// (ReEnter) neither the enter nor the exit processing runs.
struct TEditVisit
{
    bool Entered = false;
    bool ReEnter = false;

    // The focus arrived; true when the enter processing runs.
    bool Enter();
    // The focus went for Reason; true when the exit processing runs.
    bool Leave(Qt::FocusReason Reason);
};

// A single-line edit with a mask in this notation: "0" a required digit, "/" and ":" literals shown as
// the date and time separators, any other character a literal; a leading "!" is ignored; after the
// first ";" a "0" leaves the literals out of Text, after the second ";" the placeholder follows.
class TMaskedEdit : public QLineEdit
{
public:
    explicit TMaskedEdit(QWidget* AOwner = nullptr);

    QString EditMask() const { return FEditMask; }
    // An empty mask switches the mask off.
    void SetEditMask(const QString& Value);
    bool IsMasked() const { return !FEditMask.isEmpty(); }
    QChar DateSeparator() const { return FDateSeparator; }
    QChar TimeSeparator() const { return FTimeSeparator; }
    void SetSeparators(QChar Date, QChar Time);

    // The shown text: literals and placeholders included.
    QString EditText() const;
    void SetEditText(const QString& Value);
    // The input characters (a placeholder as a space), with the literals when the mask keeps them.
    QString Text() const;
    // The 0-based position of the first unfilled required position, -1 when all are filled.
    int32_t FirstBlank() const;
    bool Modified() const { return isModified(); }
    void SetModified(bool Value) { setModified(Value); }
    // The edit text when the edit was entered; Reset shows it again.
    void Reset();

    TNotifyEvent OnChange;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Runs before OnEnter, unless the edit is re-entered after a failed check.
    virtual void DoEnter() {}
    // Runs when the focus moves to another control of the form; false skips OnExit.
    virtual bool DoExit() { return true; }
    TEditVisit FVisit;
    // Widens the edit where its font needs more room for Widest than its size gives.
    void FitWidth(const QString& Widest);
    // Takes the focus back after the current event and places the caret at Pos.
    void RefocusAt(int32_t Pos, const std::function<void()>& After);

private:
    bool IsLiteralAt(int32_t Pos) const;

    QString FEditMask;
    QString FPositions;           // per position: the literal, or "0" for a digit
    std::vector<bool> FIsLiteral; // per position
    QChar FBlank = u'_';
    bool FKeepLiterals = true;
    QChar FDateSeparator = u'.';
    QChar FTimeSeparator = u':';
    QString FEnterText;
};

using TValueEditError = std::function<void(QObject* Sender, const QString& Input, bool& DoReset)>;

// What the date, time and date-time edits share: the alignment, the stored value and its empty value,
// the error event and the check on leaving.
class TMaskedValueEdit : public TMaskedEdit
{
public:
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // The shown value; while the edit is edited, the value typed so far when it is complete.
    TDateTime Value();
    TValueEditError OnError;

    // The check on leaving; false when the input was refused.
    virtual bool ValidateEdit() = 0;

protected:
    TMaskedValueEdit(QWidget* AOwner, TDateTime NoValue);
    bool DoExit() override { return ValidateEdit(); }
    // Reads a complete edit text.
    virtual bool ParseValue(const QString& Text, TDateTime& Value) const = 0;
    // An empty input or a number that is zero: the edit holds no value.
    static bool IsNoInput(const QString& Input);
    // Reports the refused edit text Edit after the current event with the caret at Pos; false.
    bool RefuseInput(int32_t Pos, const QString& Edit);
    // Leaves the mask and shows Shown; true.
    bool AcceptInput(const QString& Shown);

    const TDateTime FNoValue;
    TDateTime FValue;

private:
    TAlignment FAlignment = taLeftJustify;
};

// The number fields of a formatted sample date or time, read in order up to the third: digits extend
// the current field, another character ends it and becomes the separator.
struct TSampleFields
{
    std::vector<int32_t> Values;
    QChar FirstSeparator; // between the first and the second field
    QChar LastSeparator;  // the last one read
};
TSampleFields ReadSampleFields(const QString& Sample);

// The exit of an edit: not a window deactivation or a popup.
bool IsExitFocusReason(Qt::FocusReason Reason);
