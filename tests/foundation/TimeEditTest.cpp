/*
 * Checks how a time edit derives its display format and masks from the current settings, how it
 * turns times into text, and how typed text becomes a value. A time is a fraction of a day and -1
 * stands for no time, which keeps midnight, 0, apart from an empty field. The form tests type into
 * the edit and move the focus away, since the value is taken over on leaving.
 */
#include "foundation/widgets/TimeEdit.h"

#include "TestSupport.h"
#include "foundation/MaskedEditTestSupport.h"

#include <gtest/gtest.h>

namespace TimeEditTest {

namespace {

// Divides by the milliseconds of a day: 12:30 is 45000000 / 86400000, about 0.52.
TDateTime At(int H, int M, int S = 0)
{
    return QTime(H, M, S).msecsSinceStartOfDay() / 86400000.0;
}

TEST(TimeEditFormatTest, DerivedFromTheTimeFormat)
{
    struct Case
    {
        const char* Format;
        const char* Display;
        const char* Mask;
        const char* ShortMask;
        const char* Evening; // 22:05:09
    };
    // The masks are the same for all formats; a dot as separator shows up in the display format
    // and the finished text.
    const Case cases[] = {
        {"HH:mm:ss", "hh:nn:ss", "!00:00:00; ;_", "!00:00; ;_", "22:05:09"},
        {"HH.mm.ss", "hh.nn.ss", "!00:00:00; ;_", "!00:00; ;_", "22.05.09"},
        // A designator after the seconds: the separator between hour and minute, 24 hours.
        {"h:mm:ss AP", "hh:nn:ss", "!00:00:00; ;_", "!00:00; ;_", "22:05:09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Format);
        TScopedDateFormats formats;
        TFormatSettings settings = FormatSettings;
        settings.LongTimeFormat = QString::fromUtf8(c.Format);
        TScopedDateFormats::Apply(settings);
        // Apply has to come first, because the format is derived from the settings in force.
        const TTimeEditFormat& f = TimeEditFormat();
        EXPECT_EQ(f.DisplayFormat, QString::fromUtf8(c.Display));
        EXPECT_EQ(f.EditMask, QString::fromUtf8(c.Mask));
        EXPECT_EQ(f.ShortEditMask, QString::fromUtf8(c.ShortMask));
        EXPECT_EQ(TimeToStrEx(At(22, 5, 9), true, ntBlanks), QString::fromUtf8(c.Evening));
    }
}

TEST(TimeEditFormatTest, NoTimeAndMidnight)
{
    TScopedDateFormats formats;
    struct Case
    {
        TDateTime Value;
        bool Seconds;
        TNoTime Kind;
        const char* Text;
    };
    // Midnight is text for ntBlanks and ntClear but empty for ntNoZeros. Seconds that are not
    // shown are cut off, not rounded: 10:20:30 gives "10:20".
    const Case cases[] = {
        {-1, false, ntClear, ""},
        {-1, false, ntBlanks, "  :  "},
        {-1, true, ntBlanks, "  :  :  "},
        {-1, true, ntNoZeros, ""},
        {0, false, ntNoZeros, ""},
        {0, false, ntBlanks, "00:00"},
        {0, true, ntClear, "00:00:00"},
        {At(10, 20, 30), false, ntNoZeros, "10:20"},
        {At(10, 20, 30), true, ntBlanks, "10:20:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(TimeToStrEx(c.Value, c.Seconds, c.Kind), QString::fromUtf8(c.Text));
    }
}

using TimeEditTest = TEditFormTest<TCustomTimeEdit>;

TEST_F(TimeEditTest, UnfilledPositionsCountAsZeros)
{
    EXPECT_EQ(Edit->text(), QStringLiteral("  :  "));
    FocusTo(Edit);
    EXPECT_EQ(Edit->EditText(), QStringLiteral("__:__"));
    Key(Edit, Qt::Key_Home);
    Keys(Edit, QStringLiteral("10"));
    EXPECT_EQ(Edit->EditText(), QStringLiteral("10:__"));
    FocusTo(Other);
    EXPECT_EQ(Edit->Value(), At(10, 0));
    EXPECT_EQ(Edit->text(), QStringLiteral("10:00"));
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(TimeEditTest, BlankOrZeroMeansNoTime)
{
    for (const char* typed : {"0000", ""}) {
        SCOPED_TRACE(typed);
        Edit->SetValue(At(12, 30));
        FocusTo(Edit);
        Key(Edit, Qt::Key_End);
        // Five keystrokes cover the five characters of "12:30", colon included.
        for (int i = 0; i < 5; ++i)
            Key(Edit, Qt::Key_Backspace);
        Keys(Edit, QString::fromUtf8(typed));
        FocusTo(Other);
        // Starting from 12:30 proves that the value was really reset. In the edit even a typed
        // 00:00 counts as no time.
        EXPECT_EQ(Edit->Value(), -1);
        EXPECT_EQ(Edit->text(), QStringLiteral("  :  "));
    }
    Edit->SetNoTime(ntClear);
    EXPECT_EQ(Edit->text(), QString());
}

TEST_F(TimeEditTest, SecondsAndImpossibleTimes)
{
    Edit->SetShowSeconds(true);
    FocusTo(Edit);
    Key(Edit, Qt::Key_Home);
    // The colons are fixed by the mask, so six digits fill the field.
    Keys(Edit, QStringLiteral("235959"));
    FocusTo(Other);
    EXPECT_EQ(Edit->text(), QStringLiteral("23:59:59"));

    // 25 hours do not read as a time: the edit has no time afterwards.
    FocusTo(Edit);
    Key(Edit, Qt::Key_Home);
    Keys(Edit, QStringLiteral("25"));
    FocusTo(Other);
    EXPECT_EQ(Edit->Value(), -1);
    EXPECT_TRUE(Errors.isEmpty());
}

} // namespace

} // namespace TimeEditTest
