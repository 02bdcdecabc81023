/*
 * Converts between Qt dates, a TDateTime that counts days from 30 December 1899 with the time as
 * its fraction, and a TMyDate whose day or month may be 0 for a partial date. Shared state is the
 * replaceable source of today's date, the display format and the flag that the format has been set
 * up, which MyDateToStr sees to on first use.
 */
#include "foundation/MyDate.h"

#include "foundation/Basics.h"

#include <cmath>

namespace {

const QDate& DayZero()
{
    static const QDate day(1899, 12, 30);
    return day;
}

std::function<QDate()>& TodaySource()
{
    static std::function<QDate()> source;
    return source;
}

bool& Initialised()
{
    static bool done = false;
    return done;
}

void EnsureInit()
{
    if (!Initialised())
        InitMyDate();
}

} // namespace

// A copy taken by InitMyDate, which overwrites what was here; a later change to ShortDateFormat
// shows only after another call.
QString MyDateFormat;

TDateTime DateToDateTime(const QDate& Date)
{
    return Date.isValid() ? TDateTime(DayZero().daysTo(Date)) : 0;
}

TDateTime EncodeDateTime(const QDate& Date, const QTime& Time)
{
    const double time = Time.isValid() ? Time.msecsSinceStartOfDay() / 86400000.0 : 0;
    return DateToDateTime(Date) + time;
}

QDate DateOf(TDateTime Value)
{
    if (!std::isfinite(Value) || std::fabs(Value) > 1e9)
        return QDate();
    return DayZero().addDays(int64_t(std::trunc(Value)));
}

QTime TimeOf(TDateTime Value)
{
    if (!std::isfinite(Value))
        return QTime(0, 0);
    const double fraction = std::fabs(Value - std::trunc(Value));
    const int64_t ms = int64_t(std::nearbyint(fraction * 86400000.0));
    // Rounding just before midnight can reach 86400000, which is no time of day, so the cap gives
    // 23:59:59.999.
    return QTime::fromMSecsSinceStartOfDay(int(std::min<int64_t>(ms, 86399999)));
}

void TMyDate::SetInt(int32_t Value)
{
    // Day in bits 0 to 7, month in 8 to 15, year in 16 to 31: 24 December 2023 is 0x07E70C18.
    Tag = uint8_t(Value & 0xFF);
    Monat = uint8_t((Value >> 8) & 0xFF);
    Jahr = uint16_t((uint32_t(Value) >> 16) & 0xFFFF);
}

TMyDate TMyDate::Of(int32_t Day, int32_t Month, int32_t Year)
{
    TMyDate result;
    result.Tag = uint8_t(Day);
    result.Monat = uint8_t(Month);
    result.Jahr = uint16_t(Year);
    return result;
}

void InitMyDate()
{
    Initialised() = true;
    MyDateFormat = FormatSettings.ShortDateFormat;
    if (MyDateFormat.isEmpty())
        MyDateFormat = QStringLiteral("dd.MM.yyyy");
}

QDate Today()
{
    return TodaySource() ? TodaySource()() : QDate::currentDate();
}

void SetTodaySource(std::function<QDate()> Source)
{
    TodaySource() = std::move(Source);
}

int32_t ExpandTwoDigitYear(int32_t Year)
{
    if (Year < 0 || Year >= 100)
        return Year;
    // The window of 100 years starts 50 before the current one: in 2024 base is 1974, so 74 gives
    // 1974 and 73 gives 2073.
    const int32_t base = Today().year() - 50;
    int32_t year = base / 100 * 100 + Year;
    if (year < base)
        year += 100;
    return year;
}

int32_t DaysOfMonth(int32_t Year, int32_t Month)
{
    if (Month < 1 || Month > 12)
        return 0;
    static const int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
    return Month == 2 && leap ? 29 : days[Month - 1];
}

TMyDate DateToMyDate(TDateTime Value)
{
    const QDate date = DateOf(Value);
    if (!date.isValid() || date.year() < 1 || date.year() > 65535)
        return TMyDate();
    return TMyDate::Of(date.day(), date.month(), date.year());
}

TDateTime MyDateToDate(const TMyDate& Value)
{
    if (Value.Int() == 0)
        return 0;
    // A missing month or day counts as the first, so a bare 2024 gives 1 January; an impossible
    // date such as 31 February ends as 0.
    const int32_t month = Value.Monat == 0 ? 1 : Value.Monat;
    const int32_t day = Value.Tag == 0 ? 1 : Value.Tag;
    return DateToDateTime(QDate(Value.Jahr, month, day));
}

QString MyDateToStr(const TMyDate& Value, bool ShortNames)
{
    EnsureInit();
    if (Value.Int() == 0)
        return QString();
    if (Value.Monat == 0 || Value.Monat > 12)
        return QString::number(Value.Jahr);
    const QDate date(Value.Jahr, Value.Monat, Value.Tag);
    // A day of 0 or past the month's end falls through to month and year, so 30 February 2024
    // shows February's name and 2024.
    if (Value.Tag >= 1 && Value.Tag <= DaysOfMonth(Value.Jahr, Value.Monat) && date.isValid())
        return date.toString(MyDateFormat);
    const QStringList& names = FormatSettings.LongMonthNames;
    QString name = Value.Monat <= names.size() ? names.at(Value.Monat - 1) : QString::number(Value.Monat);
    if (ShortNames)
        name = name.left(3);
    return name + u' ' + QString::number(Value.Jahr);
}
