/*
 * Combines the formats of the date edit and the time edit into one text with a space between, for
 * an edit that is masked while it has the focus. The combined format is cached for the process,
 * and its TimeStart tells the parser where to cut the text. A value of 0 means no date and time
 * throughout. DoEnter fills the mask, and ValidateEdit turns modified input back into FValue.
 */
#include "foundation/widgets/DateTimeEdit.h"

#include "foundation/Basics.h"
#include "foundation/widgets/DateEdit.h"
#include "foundation/widgets/TimeEdit.h"

#include <optional>

namespace {

std::optional<TDateTimeEditFormat>& CurrentDateTimeFormat()
{
    static std::optional<TDateTimeEditFormat> format;
    return format;
}

} // namespace

TDateTimeEditFormat TDateTimeEditFormat::Derive()
{
    const TDateEditFormat& date = DateEditFormat();
    const TTimeEditFormat& time = TimeEditFormat();
    TDateTimeEditFormat f;
    f.DisplayFormat = date.DisplayFormat + u' ' + time.DisplayFormat;
    f.BlankText = date.BlankText + u' ' + time.BlankText;
    f.ZeroText = date.ZeroText + u' ' + time.ZeroText;
    f.EditMask = u'!' + date.ZeroText + u' ' + QString(time.ZeroText).replace(time.Separator, u':') +
                 QStringLiteral(";0;_");
    // The date's length plus the space: 10 + 1 = 11 for "00.00.0000", counted from 0.
    f.TimeStart = int32_t(date.ZeroText.size()) + 1;
    return f;
}

const TDateTimeEditFormat& DateTimeEditFormat()
{
    if (!CurrentDateTimeFormat())
        InitDateTimeEdit();
    return *CurrentDateTimeFormat();
}

// Uses the date and time formats as they stand now, so after a change of settings those have to be
// derived again before this runs.
void InitDateTimeEdit()
{
    CurrentDateTimeFormat() = TDateTimeEditFormat::Derive();
}

QString DateTimeToStrEx(TDateTime Value, TDateTimeZero Zero)
{
    const TDateTimeEditFormat& f = DateTimeEditFormat();
    if (Value == 0)
        return Zero == dtzClear ? QString() : Zero == dtzBlanks ? f.BlankText : f.ZeroText;
    const QString date = DateToStrEx(Value, dzZeros);
    if (date.isEmpty())
        return QString();
    // Only the time of day is passed on, as a fraction of a day: 18:00 is 64800000 ms and gives
    // 0.75.
    return date + u' ' + TimeToStrEx(TimeOf(Value).msecsSinceStartOfDay() / 86400000.0, true, ntBlanks);
}

bool StrToDateTimeEx(const QString& Text, TDateTime& Value)
{
    const TDateTimeEditFormat& f = DateTimeEditFormat();
    TDateTime date = 0, time = 0;
    // TimeStart - 1 drops the joining space from the date part. Value stays untouched unless both
    // parts parse.
    if (!StrToDateEx(Text.left(f.TimeStart - 1), date) ||
        !TimeEditFormat().Parse(Text.mid(f.TimeStart), time))
        return false;
    Value = date + time;
    return true;
}

// ---------------------------------------------------------------- TCustomDateTimeEdit

TCustomDateTimeEdit::TCustomDateTimeEdit(QWidget* AOwner) : TMaskedValueEdit(AOwner, 0)
{
    resize(ScaleDpi(130), ScaleDpi(21));
    FitWidth(DateTimeEditFormat().ZeroText);
    setText(DateTimeToStrEx(0, FDateTimeZero));
}

void TCustomDateTimeEdit::SetDateTimeZero(TDateTimeZero Value)
{
    if (Value == FDateTimeZero)
        return;
    FDateTimeZero = Value;
    // Masked text is left alone, since it is the user's input.
    if (FValue == 0 && !IsMasked())
        setText(DateTimeToStrEx(0, FDateTimeZero));
}

bool TCustomDateTimeEdit::ParseValue(const QString& Text, TDateTime& Value) const
{
    return StrToDateTimeEx(Text, Value);
}

void TCustomDateTimeEdit::SetValue(TDateTime Value)
{
    if (Value == FValue)
        return;
    FValue = Value;
    setText(DateTimeToStrEx(FValue, FDateTimeZero));
}

void TCustomDateTimeEdit::DoEnter()
{
    const TDateTimeEditFormat& f = DateTimeEditFormat();
    SetSeparators(DateEditFormat().Separator, TimeEditFormat().Separator);
    SetEditMask(f.EditMask);
    // DefaultDateTime is shown for an empty edit without being stored in FValue.
    const TDateTime shown = FValue != 0 ? FValue : DefaultDateTime;
    setText(shown != 0 ? DateTimeToStrEx(shown, dtzZeros) : f.ZeroText);
}

bool TCustomDateTimeEdit::ValidateEdit()
{
    const QString edit = EditText();
    if (IsMasked() && Modified()) {
        // Set by FirstBlank alone: a position of 0 or more refuses input that still has a gap.
        // Complete input that does not parse is stored as 0.
        int32_t bad = -1;
        if (IsNoInput(Text().trimmed())) {
            FValue = 0;
        } else if ((bad = FirstBlank()) < 0) {
            TDateTime value = 0;
            FValue = StrToDateTimeEx(edit, value) ? value : 0;
        }
        if (bad >= 0)
            return RefuseInput(bad, edit);
    }
    return AcceptInput(DateTimeToStrEx(FValue, FDateTimeZero));
}
