#include "foundation/widgets/DateTimeEdit.h"

#include "TestSupport.h"
#include "foundation/MaskedEditTestSupport.h"
#include "platform/win/Beep.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

namespace DateTimeEditTest {

namespace {

TEST(DateTimeEditFormatTest, DateAndTimeJoinedBySpace)
{
    TScopedDateFormats formats;
    const TDateTimeEditFormat& f = DateTimeEditFormat();
    EXPECT_EQ(f.DisplayFormat, QStringLiteral("dd.mm.yyyy hh:nn:ss"));
    EXPECT_EQ(f.EditMask, QStringLiteral("!00.00.0000 00:00:00;0;_"));
    EXPECT_EQ(DateTimeToStrEx(0, dtzClear), QString());
    EXPECT_EQ(DateTimeToStrEx(0, dtzBlanks), QStringLiteral("  .  .       :  :  "));
    EXPECT_EQ(DateTimeToStrEx(0, dtzZeros), QStringLiteral("00.00.0000 00:00:00"));
    const TDateTime value = EncodeDateTime(QDate(2005, 10, 20), QTime(10, 20, 30));
    EXPECT_EQ(DateTimeToStrEx(value, dtzZeros), QStringLiteral("20.10.2005 10:20:30"));
}

TEST(DateTimeEditFormatTest, YearMonthDayLocale)
{
    TScopedDateFormats formats;
    TFormatSettings settings = FormatSettings;
    settings.ShortDateFormat = QStringLiteral("yyyy/MM/dd");
    TScopedDateFormats::Apply(settings);
    EXPECT_EQ(DateTimeEditFormat().EditMask, QStringLiteral("!0000/00/00 00:00:00;0;_"));
    TDateTime value = 0;
    ASSERT_TRUE(StrToDateTimeEx(QStringLiteral("2005/10/20 10:20:30"), value));
    EXPECT_EQ(value, EncodeDateTime(QDate(2005, 10, 20), QTime(10, 20, 30)));
}

TEST(DateTimeEditTest, EnterAndValidate)
{
    SetBeepSink([](uint32_t) {});
    QStringList errors;
    SetEditErrorSink([&](QWidget*, const QString& Message) { errors << Message; });
    TScopedDateFormats formats;
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* edit = new TCustomDateTimeEdit(&form);
    auto* other = new QPushButton(QStringLiteral("OK"), &form);
    layout->addWidget(edit);
    layout->addWidget(other);
    ASSERT_TRUE(ShowActive(form));
    FocusTo(other);
    EXPECT_EQ(edit->text(), QStringLiteral("00.00.0000 00:00:00"));

    FocusTo(edit);
    Key(edit, Qt::Key_Home);
    Keys(edit, QStringLiteral("20102005102030"));
    FocusTo(other);
    EXPECT_EQ(edit->text(), QStringLiteral("20.10.2005 10:20:30"));
    EXPECT_EQ(edit->Value(), EncodeDateTime(QDate(2005, 10, 20), QTime(10, 20, 30)));

    FocusTo(edit);
    Key(edit, Qt::Key_End);
    Key(edit, Qt::Key_Backspace);
    FocusTo(other);
    EXPECT_EQ(errors, QStringList{InputErrorText()});
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->cursorPosition(), 18);
    SetEditErrorSink(nullptr);
    SetBeepSink(nullptr);
}

} // namespace

} // namespace DateTimeEditTest
