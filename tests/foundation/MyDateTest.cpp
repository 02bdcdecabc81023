#include "foundation/MyDate.h"

#include "TestSupport.h"
#include "foundation/MaskedEditTestSupport.h"

#include <gtest/gtest.h>

namespace MyDateTest {

namespace {

TEST(MyDateTest, PackedAsYearMonthDay)
{
    const TMyDate date = TMyDate::Of(20, 10, 2005);
    EXPECT_EQ(date.Int(), 2005 * 65536 + 10 * 256 + 20);
    TMyDate back;
    back.SetInt(date.Int());
    EXPECT_EQ(back.Tag, 20);
    EXPECT_EQ(back.Monat, 10);
    EXPECT_EQ(back.Jahr, 2005);
    EXPECT_EQ(DateToMyDate(DateToDateTime(QDate(2005, 10, 20))), date);
}

TEST(MyDateTest, TextOfPartialDates)
{
    TScopedDateFormats formats;
    struct Case
    {
        int32_t Day, Month, Year;
        bool ShortNames;
        const char* Text;
    };
    const Case cases[] = {
        {20, 10, 2005, true, "20.10.2005"},
        {29, 2, 2004, true, "29.02.2004"},
        {0, 10, 2005, true, "Okt 2005"},
        {0, 10, 2005, false, "Oktober 2005"},
        {31, 2, 2005, true, "Feb 2005"},
        {0, 3, 2005, true, "Mär 2005"},
        {0, 0, 2005, true, "2005"},
        {5, 13, 2005, true, "2005"},
        {0, 0, 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(MyDateToStr(TMyDate::Of(c.Day, c.Month, c.Year), c.ShortNames), QString::fromUtf8(c.Text));
    }
}

TEST(MyDateTest, MissingPartsCountAsTheFirst)
{
    EXPECT_EQ(DateOf(MyDateToDate(TMyDate::Of(0, 10, 2005))), QDate(2005, 10, 1));
    EXPECT_EQ(DateOf(MyDateToDate(TMyDate::Of(0, 0, 2005))), QDate(2005, 1, 1));
    EXPECT_EQ(MyDateToDate(TMyDate()), 0);
    EXPECT_EQ(DateToDateTime(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(DateToDateTime(QDate(2005, 10, 20)), 38645);
}

TEST(MyDateTest, TwoDigitYearsFollowToday)
{
    TScopedDateFormats formats;
    const std::pair<int32_t, int32_t> cases[] = {{75, 2075}, {76, 1976}, {0, 2000}, {99, 1999}, {2005, 2005}};
    for (auto [typed, year] : cases)
        EXPECT_EQ(ExpandTwoDigitYear(typed), year) << typed;
    SetTodaySource([] { return QDate(2030, 1, 1); });
    EXPECT_EQ(ExpandTwoDigitYear(79), 2079);
    EXPECT_EQ(ExpandTwoDigitYear(80), 1980);
}

TEST(MyDateTest, TimeOfDayToTheMillisecond)
{
    const TDateTime value = EncodeDateTime(QDate(2005, 10, 20), QTime(10, 20, 30, 40));
    EXPECT_EQ(DateOf(value), QDate(2005, 10, 20));
    EXPECT_EQ(TimeOf(value), QTime(10, 20, 30, 40));
}

} // namespace

} // namespace MyDateTest
