#include "foundation/widgets/TimeEdit.h"

#include "foundation/Basics.h"

#include <cmath>
#include <optional>

namespace {

std::optional<TTimeEditFormat>& CurrentTimeFormat()
{
    static std::optional<TTimeEditFormat> format;
    return format;
}

} // namespace

TTimeEditFormat TTimeEditFormat::Derive(const QString& TimeFormat)
{
    TTimeEditFormat f;
    const QString format = TimeFormat.isEmpty() ? QStringLiteral("HH:mm:ss") : TimeFormat;
    const TSampleFields sample = ReadSampleFields(QTime(10, 20, 30, 40).toString(format));
    if (sample.Values.size() == 3) {
        std::array<TTimeFieldKind, 3> order{};
        bool seen[3] = {false, false, false};
        for (size_t i = 0; i < 3; ++i) {
            const int32_t v = sample.Values[i];
            order[i] = v == 20 ? tfMinute : v == 30 ? tfSecond : tfHour;
            seen[order[i]] = true;
        }
        if (seen[0] && seen[1] && seen[2])
            f.Order = order;
    }
    // The separator between hour and minute, whatever follows the seconds.
    if (!sample.FirstSeparator.isNull() && !sample.FirstSeparator.isSpace())
        f.Separator = sample.FirstSeparator;
    QStringList display, zero, blank;
    for (size_t i = 0; i < 3; ++i) {
        display << (f.Order[i] == tfHour     ? QStringLiteral("hh")
                    : f.Order[i] == tfMinute ? QStringLiteral("nn")
                                             : QStringLiteral("ss"));
        zero << QStringLiteral("00");
        blank << QStringLiteral("  ");
        f.Start[i] = int32_t(i) * 3 + 1;
    }
    f.DisplayFormat = display.join(f.Separator);
    f.BlankText = blank.join(f.Separator);
    f.ZeroText = zero.join(f.Separator);
    f.EditMask = u'!' + QString(f.ZeroText).replace(f.Separator, u':') + QStringLiteral("; ;_");
    f.ShortEditMask = u'!' + f.ZeroText.left(5).replace(f.Separator, u':') + QStringLiteral("; ;_");
    return f;
}

int32_t TTimeEditFormat::FieldOf(TTimeFieldKind Kind) const
{
    for (int32_t i = 0; i < 3; ++i)
        if (Order[size_t(i)] == Kind)
            return i;
    return -1;
}

QString TTimeEditFormat::Numeric(int32_t Hour, int32_t Minute, int32_t Second) const
{
    QStringList parts;
    for (TTimeFieldKind kind : Order) {
        const int32_t v = kind == tfHour ? Hour : kind == tfMinute ? Minute : Second;
        parts << QStringLiteral("%1").arg(v, 2, 10, QChar(u'0'));
    }
    return parts.join(Separator);
}

bool TTimeEditFormat::Parse(const QString& Text, TDateTime& Value) const
{
    int32_t values[3] = {0, 0, 0};
    for (int32_t i = 0; i < 3; ++i) {
        const QString field = Text.mid(Start[size_t(i)] - 1, 2).trimmed();
        if (field.isEmpty() && Order[size_t(i)] == tfSecond)
            continue;
        bool ok = false;
        values[Order[size_t(i)]] = field.toInt(&ok);
        if (!ok || values[Order[size_t(i)]] < 0)
            return false;
    }
    const QTime time(values[tfHour], values[tfMinute], values[tfSecond]);
    if (!time.isValid())
        return false;
    Value = time.msecsSinceStartOfDay() / 86400000.0;
    return true;
}

const TTimeEditFormat& TimeEditFormat()
{
    if (!CurrentTimeFormat())
        InitTimeEdit();
    return *CurrentTimeFormat();
}

void InitTimeEdit()
{
    CurrentTimeFormat() = TTimeEditFormat::Derive(FormatSettings.LongTimeFormat);
}

QString TimeToStrEx(TDateTime Value, bool WithSeconds, TNoTime NoTime)
{
    const TTimeEditFormat& f = TimeEditFormat();
    if (Value < 0) {
        if (NoTime != ntBlanks)
            return QString();
        return WithSeconds ? f.BlankText : f.BlankText.left(5);
    }
    if (Value == 0 && NoTime == ntNoZeros)
        return QString();
    const QTime time = TimeOf(Value);
    const QString shown = f.Numeric(time.hour(), time.minute(), time.second());
    return WithSeconds ? shown : shown.left(5);
}

// ---------------------------------------------------------------- TCustomTimeEdit

TCustomTimeEdit::TCustomTimeEdit(QWidget* AOwner) : TMaskedValueEdit(AOwner, -1)
{
    resize(ScaleDpi(65), ScaleDpi(21));
    FitWidth(TimeEditFormat().ZeroText);
    setText(ShownText());
}

void TCustomTimeEdit::SetNoTime(TNoTime Value)
{
    if (Value == FNoTime)
        return;
    FNoTime = Value;
    if (FValue < 0 && !IsMasked())
        setText(ShownText());
}

void TCustomTimeEdit::SetShowSeconds(bool Value)
{
    FShowSeconds = Value;
    update();
}

bool TCustomTimeEdit::ParseValue(const QString& Text, TDateTime& Value) const
{
    return TimeEditFormat().Parse(Text, Value);
}

void TCustomTimeEdit::SetValue(TDateTime Value)
{
    if (Value == FValue)
        return;
    FValue = Value;
    setText(ShownText());
}

void TCustomTimeEdit::DoEnter()
{
    const TTimeEditFormat& f = TimeEditFormat();
    SetSeparators(FormatSettings.DateSeparator, f.Separator);
    SetEditMask(FShowSeconds ? f.EditMask : f.ShortEditMask);
    const TDateTime shown = FValue >= 0 ? FValue : DefaultTime;
    QString edit = shown >= 0 ? TimeToStrEx(shown, true, ntBlanks) : f.BlankText;
    setText(FShowSeconds ? edit : edit.left(5));
}

bool TCustomTimeEdit::ValidateEdit()
{
    if (IsMasked() && Modified()) {
        // Unfilled positions count as zeros.
        const QString edit = EditText().replace(u'_', u'0');
        setText(edit);
        int32_t bad = -1;
        if (IsNoInput(Text().remove(TimeEditFormat().Separator).trimmed())) {
            FValue = -1;
        } else if ((bad = FirstBlank()) < 0) {
            TDateTime value = 0;
            FValue = TimeEditFormat().Parse(edit, value) ? value : -1;
        }
        if (bad >= 0)
            return RefuseInput(bad, edit);
    }
    return AcceptInput(ShownText());
}
