/*
 * Shows a date as formatted text while idle and as a digit mask while it is edited. Field order
 * and separator come from one process-wide format, derived on first use, and text is read back by
 * that format's fixed positions. The edit holds a full and a partial date side by side; its
 * setters and its validation store both, so FUseMyDate merely chooses which one is shown and
 * parsed. DoEnter installs the mask and digits, and ValidateEdit parses them and either refuses
 * the input or passes the display text to AcceptInput.
 */
#include "foundation/widgets/DateEdit.h"

#include "foundation/Basics.h"

#include <optional>

namespace {

std::optional<TDateEditFormat>& CurrentDateFormat()
{
    static std::optional<TDateEditFormat> format;
    return format;
}

int32_t WidthOf(TDateFieldKind Kind)
{
    return Kind == dfYear4 ? 4 : 2;
}

} // namespace

// Formats a sample date whose day 20, month 10 and year 2005 or 05 cannot be confused, then reads
// the field order back from the numbers. "yyyy-MM-dd" gives 2005, 10, 20 and so year, month, day
// with '-', starting at 1, 6 and 9. An empty format counts as dd.MM.yyyy.
TDateEditFormat TDateEditFormat::Derive(const QString& ShortDateFormat)
{
    TDateEditFormat f;
    const QString format = ShortDateFormat.isEmpty() ? QStringLiteral("dd.MM.yyyy") : ShortDateFormat;
    const TSampleFields sample = ReadSampleFields(QDate(2005, 10, 20).toString(format));
    std::array<TDateFieldKind, 3> order{};
    bool day = false, month = false, year = false;
    for (size_t i = 0; i < sample.Values.size(); ++i) {
        const int32_t v = sample.Values[i];
        // Tells the fields apart by value alone: 10 is the month, 20 the day, 5 a two-digit year
        // and 2005 a four-digit one.
        order[i] = v == 10 ? dfMonth : v == 20 ? dfDay : v <= 2000 ? dfYear2 : dfYear4;
        day = day || v == 20;
        month = month || v == 10;
        year = year || (v != 10 && v != 20);
    }
    // A format without all three numbers (month names) edits as the German one.
    if (sample.Values.size() == 3 && day && month && year && !sample.LastSeparator.isNull()) {
        f.Order = order;
        f.Separator = sample.LastSeparator;
    }
    QStringList display, blank, zero;
    int32_t start = 1;
    for (size_t i = 0; i < 3; ++i) {
        const TDateFieldKind kind = f.Order[i];
        const int32_t width = WidthOf(kind);
        display << (kind == dfDay     ? QStringLiteral("dd")
                    : kind == dfMonth ? QStringLiteral("mm")
                    : kind == dfYear2 ? QStringLiteral("yy")
                                      : QStringLiteral("yyyy"));
        blank << QString(width, u' ');
        zero << QString(width, u'0');
        f.Start[i] = start;
        f.Length[i] = width;
        // One more than the width, to step over the separator.
        start += width + 1;
    }
    f.DisplayFormat = display.join(f.Separator);
    f.BlankText = blank.join(f.Separator);
    f.ZeroText = zero.join(f.Separator);
    // The mask writes '/' for the separator, so dd.MM.yyyy becomes "!00/00/0000;0;_"; DoEnter
    // supplies the real separator through SetSeparators.
    f.EditMask = u'!' + QString(f.ZeroText).replace(f.Separator, u'/') + QStringLiteral(";0;_");
    return f;
}

// Asking for either year kind finds whichever year the format has, so callers pass dfYear4 without
// knowing its width. Derive takes over an order only when day, month and year are all in it, which
// is why the callers index with the result unchecked.
int32_t TDateEditFormat::FieldOf(TDateFieldKind Kind) const
{
    for (int32_t i = 0; i < 3; ++i) {
        const TDateFieldKind k = Order[size_t(i)];
        if (k == Kind || (Kind != dfDay && Kind != dfMonth && (k == dfYear2 || k == dfYear4)))
            return i;
    }
    return -1;
}

QString TDateEditFormat::Numeric(int32_t Day, int32_t Month, int32_t Year) const
{
    QStringList parts;
    for (TDateFieldKind kind : Order) {
        // A two-digit field gets the last two digits, so 2005 is written as 05.
        const int32_t v = kind == dfDay ? Day : kind == dfMonth ? Month : kind == dfYear2 ? Year % 100 : Year;
        parts << QStringLiteral("%1").arg(v, WidthOf(kind), 10, QChar(u'0'));
    }
    return parts.join(Separator);
}

bool TDateEditFormat::FieldValue(const QString& Text, int32_t Field, int32_t& Value) const
{
    bool ok = false;
    // Start is 1-based and mid counts from 0. Trimming lets a partly filled field such as "5 "
    // read as 5, while a blank field fails and leaves Value at 0.
    Value = Text.mid(Start[size_t(Field)] - 1, Length[size_t(Field)]).trimmed().toInt(&ok);
    return ok && Value >= 0;
}

const TDateEditFormat& DateEditFormat()
{
    if (!CurrentDateFormat())
        InitDateEdit();
    return *CurrentDateFormat();
}

void InitDateEdit()
{
    // Assigning replaces the contents in place, so a reference obtained from DateEditFormat
    // earlier sees the new format.
    CurrentDateFormat() = TDateEditFormat::Derive(FormatSettings.ShortDateFormat);
}

QString DateToStrEx(TDateTime Value, TDateZero Zero)
{
    const TDateEditFormat& f = DateEditFormat();
    // The value 0 stands for no date; Zero decides how that is written and has no effect on other
    // values.
    if (Value == 0) {
        switch (Zero) {
        case dzClear:
            return QString();
        case dzBlanks:
            return f.BlankText;
        case dzZeros:
            return f.ZeroText;
        }
    }
    const QDate date = DateOf(Value);
    return date.isValid() ? f.Numeric(date.day(), date.month(), date.year()) : QString();
}

bool StrToDateEx(const QString& Text, TDateTime& Value)
{
    const TDateEditFormat& f = DateEditFormat();
    int32_t day = 0, month = 0, year = 0;
    // Value is written only after the three fields have been read and form a real date, so a
    // caller's variable survives a failure.
    if (!f.FieldValue(Text, f.FieldOf(dfDay), day) || !f.FieldValue(Text, f.FieldOf(dfMonth), month) ||
        !f.FieldValue(Text, f.FieldOf(dfYear4), year))
        return false;
    const QDate date(ExpandTwoDigitYear(year), month, day);
    if (!date.isValid())
        return false;
    Value = DateToDateTime(date);
    return true;
}

// ---------------------------------------------------------------- TCustomDateEdit

TCustomDateEdit::TCustomDateEdit(QWidget* AOwner) : TMaskedValueEdit(AOwner, 0)
{
    resize(ScaleDpi(65), ScaleDpi(24));
    FitWidth(DateEditFormat().ZeroText);
    setText(EmptyText());
}

QString TCustomDateEdit::EmptyText() const
{
    return DateToStrEx(0, FDateZero);
}

QString TCustomDateEdit::MyDateNumeric() const
{
    if (FMyDate.Int() == 0)
        return EmptyText();
    return DateEditFormat().Numeric(FMyDate.Tag, FMyDate.Monat, FMyDate.Jahr);
}

QString TCustomDateEdit::ShownText() const
{
    if (FUseMyDate)
        return FMyDate.Int() == 0 ? EmptyText() : MyDateToStr(FMyDate, true);
    return DateToStrEx(FValue, FDateZero);
}

void TCustomDateEdit::ShowValue()
{
    // While the mask is on, the text is the user's input and must not be replaced by the display
    // form.
    if (!IsMasked())
        setText(ShownText());
}

void TCustomDateEdit::SetDateZero(TDateZero Value)
{
    if (Value == FDateZero)
        return;
    FDateZero = Value;
    // DateZero affects nothing but the text of an empty edit, so a filled one needs no new text.
    const bool empty = FUseMyDate ? FMyDate.Int() == 0 : FValue == 0;
    if (empty)
        ShowValue();
}

void TCustomDateEdit::SetMyDate(const TMyDate& Value)
{
    FValue = MyDateToDate(Value);
    FMyDate = Value;
    // Under the mask the date has to appear as digits in the field positions; otherwise the
    // display form is used.
    if (IsMasked())
        setText(MyDateNumeric());
    else
        setText(FMyDate.Int() == 0 ? EmptyText() : MyDateToStr(FMyDate, true));
}

void TCustomDateEdit::SetUseMyDate(bool Value)
{
    FUseMyDate = Value;
    update();
}

bool TCustomDateEdit::ParseValue(const QString& Text, TDateTime& Value) const
{
    return StrToDateEx(Text, Value);
}

void TCustomDateEdit::SetValue(TDateTime Value)
{
    FMyDate = DateToMyDate(Value);
    FValue = Value;
    setText(DateToStrEx(Value, FDateZero));
}

// Shows the held date, else DefaultDate, else zeros. The default is merely offered as text here:
// the stored dates change when ValidateEdit parses modified input.
void TCustomDateEdit::DoEnter()
{
    const TDateEditFormat& f = DateEditFormat();
    SetSeparators(f.Separator, FormatSettings.TimeSeparator);
    SetEditMask(f.EditMask);
    QString edit;
    if (FUseMyDate)
        edit = FMyDate.Int() != 0 ? MyDateNumeric()
               : DefaultDate != 0 ? DateToStrEx(DefaultDate, dzZeros)
                                  : f.ZeroText;
    else
        edit = FValue != 0        ? DateToStrEx(FValue, dzZeros)
               : DefaultDate != 0 ? DateToStrEx(DefaultDate, dzZeros)
                                  : f.ZeroText;
    setText(edit);
}

// Reads a partial date, counting an unreadable field as 0. "00.05.2005" passes as a month without
// a day, "12.00.2005" fails because a day needs a month, and "31.04.2005" fails because April has
// 30 days.
bool TCustomDateEdit::ParseMyDate(const QString& Text, TMyDate& Result) const
{
    const TDateEditFormat& f = DateEditFormat();
    int32_t day = 0, month = 0, year = 0;
    if (!f.FieldValue(Text, f.FieldOf(dfDay), day))
        day = 0;
    if (!f.FieldValue(Text, f.FieldOf(dfMonth), month))
        month = 0;
    if (!f.FieldValue(Text, f.FieldOf(dfYear4), year))
        year = 0;
    year = ExpandTwoDigitYear(year);
    if (month > 12 || (month == 0 && day != 0) || (month > 0 && day > DaysOfMonth(year, month)) ||
        year > 65535)
        return false;
    Result = TMyDate::Of(day, month, year);
    return true;
}

bool TCustomDateEdit::ValidateEdit()
{
    const QString edit = EditText();
    if (IsMasked() && Modified()) {
        // Stays negative while the input is acceptable; otherwise it is the position handed to
        // RefuseInput.
        int32_t bad = -1;
        if (IsNoInput(Text().trimmed())) {
            FValue = 0;
            FMyDate = TMyDate();
        } else if ((bad = FirstBlank()) < 0) {
            // A partial date that does not parse is refused at position 0, whereas a full date
            // that does not parse is stored as 0 and shown as empty.
            if (FUseMyDate) {
                TMyDate parsed;
                if (ParseMyDate(edit, parsed)) {
                    FMyDate = parsed;
                    FValue = MyDateToDate(parsed);
                } else {
                    bad = 0;
                }
            } else {
                TDateTime value = 0;
                FValue = StrToDateEx(edit, value) ? value : 0;
                FMyDate = DateToMyDate(FValue);
            }
        }
        if (bad >= 0)
            return RefuseInput(bad, edit);
    }
    return AcceptInput(ShownText());
}
