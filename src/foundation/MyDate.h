// Partial dates (day, month and year, each of which may be missing), date-time values and the
// program-wide two-digit-year rule.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QTime>

#include <cstdint>
#include <functional>

// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

TDateTime DateToDateTime(const QDate& Date);
TDateTime EncodeDateTime(const QDate& Date, const QTime& Time);
// The calendar date of the whole days; invalid for values out of QDate's range.
QDate DateOf(TDateTime Value);
// The time of day of the fraction, to the millisecond.
QTime TimeOf(TDateTime Value);

// Packed as Jahr × 65536 + Monat × 256 + Tag; 0 is no date at all, a 0 day or month is missing.
struct TMyDate
{
    uint8_t Tag = 0;
    uint8_t Monat = 0;
    uint16_t Jahr = 0;

    int32_t Int() const { return int32_t(Jahr) * 65536 + int32_t(Monat) * 256 + Tag; }
    void SetInt(int32_t Value);
    static TMyDate Of(int32_t Day, int32_t Month, int32_t Year);
    bool operator==(const TMyDate& Other) const { return Int() == Other.Int(); }
};

// The short date format of the locale, taken by InitMyDate.
extern QString MyDateFormat;
// Takes MyDateFormat from FormatSettings; runs by itself before first use, again when a test injects
// other settings.
void InitMyDate();

// The current date; tests replace it (nullptr restores the clock).
QDate Today();
void SetTodaySource(std::function<QDate()> Source);
// A year below 100 moved into the hundred years from the current year minus 50.
int32_t ExpandTwoDigitYear(int32_t Year);
// Days of the month, leap years counted; 0 for a month outside 1..12.
int32_t DaysOfMonth(int32_t Year, int32_t Month);

TMyDate DateToMyDate(TDateTime Value);
// A missing day or month counts as 1.
TDateTime MyDateToDate(const TMyDate& Value);
// The date in MyDateFormat, the month's name and the year, or the year alone.
QString MyDateToStr(const TMyDate& Value, bool ShortNames);
