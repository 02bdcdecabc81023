#include "foundation/widgets/DateEdit.h"

#include "TestSupport.h"
#include "foundation/MaskedEditTestSupport.h"

#include <gtest/gtest.h>

namespace DateEditTest {

namespace {

TEST(DateEditFormatTest, DerivedFromTheShortDateFormat)
{
    struct Case
    {
        const char* Format;
        const char* Display;
        const char* Mask;
        const char* Blank;
        const char* Zero;
        std::array<int32_t, 3> Start;
        const char* Shown; // 20 October 2005
    };
    const Case cases[] = {
        {"dd.MM.yyyy", "dd.mm.yyyy", "!00/00/0000;0;_", "  .  .    ", "00.00.0000", {1, 4, 7}, "20.10.2005"},
        {"yyyy-MM-dd", "yyyy-mm-dd", "!0000/00/00;0;_", "    -  -  ", "0000-00-00", {1, 6, 9}, "2005-10-20"},
        {"M/d/yy", "mm/dd/yy", "!00/00/00;0;_", "  /  /  ", "00/00/00", {1, 4, 7}, "10/20/05"},
        {"d MMMM yyyy", "dd.mm.yyyy", "!00/00/0000;0;_", "  .  .    ", "00.00.0000", {1, 4, 7}, "20.10.2005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Format);
        TFormatSettings settings = TFormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany));
        settings.ShortDateFormat = QString::fromUtf8(c.Format);
        TScopedDateFormats formats;
        TScopedDateFormats::Apply(settings);
        const TDateEditFormat& f = DateEditFormat();
        EXPECT_EQ(f.DisplayFormat, QString::fromUtf8(c.Display));
        EXPECT_EQ(f.EditMask, QString::fromUtf8(c.Mask));
        EXPECT_EQ(f.BlankText, QString::fromUtf8(c.Blank));
        EXPECT_EQ(f.ZeroText, QString::fromUtf8(c.Zero));
        EXPECT_EQ(f.Start, c.Start);
        EXPECT_EQ(DateToStrEx(DateToDateTime(QDate(2005, 10, 20)), dzZeros), QString::fromUtf8(c.Shown));
        TDateTime back = 0;
        EXPECT_TRUE(StrToDateEx(QString::fromUtf8(c.Shown), back));
        EXPECT_EQ(DateOf(back), QDate(2005, 10, 20));
    }
}

TEST(DateEditFormatTest, GermanLocaleShowsFourDigitYears)
{
    TScopedDateFormats formats;
    EXPECT_EQ(FormatSettings.ShortDateFormat, QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(DateEditFormat().DisplayFormat, QStringLiteral("dd.mm.yyyy"));
}

TEST(DateEditFormatTest, EmptyDateByKind)
{
    TScopedDateFormats formats;
    EXPECT_EQ(DateToStrEx(0, dzClear), QString());
    EXPECT_EQ(DateToStrEx(0, dzBlanks), QStringLiteral("  .  .    "));
    EXPECT_EQ(DateToStrEx(0, dzZeros), QStringLiteral("00.00.0000"));
    TDateTime value = 0;
    EXPECT_FALSE(StrToDateEx(QStringLiteral("31.02.2005"), value));
    EXPECT_FALSE(StrToDateEx(QStringLiteral("Okt 2005"), value));
}

class DateEditTest : public TEditFormTest<TCustomDateEdit>
{
protected:
    // Enters the edit, types the digits from its start and leaves.
    void TypeAndLeave(const QString& Digits)
    {
        FocusTo(Edit);
        Key(Edit, Qt::Key_Home);
        Keys(Edit, Digits);
        FocusTo(Other);
    }
};

TEST_F(DateEditTest, GermanDisplayAndMask)
{
    EXPECT_EQ(Edit->text(), QStringLiteral("00.00.0000"));
    Edit->SetValue(DateToDateTime(QDate(2005, 10, 20)));
    EXPECT_EQ(Edit->text(), QStringLiteral("20.10.2005"));
    FocusTo(Edit);
    EXPECT_TRUE(Edit->IsMasked());
    EXPECT_EQ(Edit->EditText(), QStringLiteral("20.10.2005"));
    Key(Edit, Qt::Key_Home);
    Keys(Edit, QStringLiteral("0101"));
    EXPECT_EQ(DateOf(Edit->Value()), QDate(2005, 1, 1)) << "the typed date while editing";
    FocusTo(Other);
    EXPECT_FALSE(Edit->IsMasked());
    EXPECT_EQ(Edit->text(), QStringLiteral("01.01.2005"));
    EXPECT_EQ(DateOf(Edit->Value()), QDate(2005, 1, 1));
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(DateEditTest, AllZerosClearTheDate)
{
    Edit->SetValue(DateToDateTime(QDate(2005, 10, 20)));
    Edit->SetDateZero(dzBlanks);
    TypeAndLeave(QStringLiteral("00000000"));
    EXPECT_EQ(Edit->Value(), 0);
    EXPECT_EQ(Edit->MyDate().Int(), 0);
    EXPECT_EQ(Edit->text(), QStringLiteral("  .  .    "));
    Edit->SetDateZero(dzClear);
    EXPECT_EQ(Edit->text(), QString());
}

TEST_F(DateEditTest, IncompleteInputKeepsTheFocus)
{
    FocusTo(Edit);
    Key(Edit, Qt::Key_Home);
    Keys(Edit, QStringLiteral("12"));
    Key(Edit, Qt::Key_End);
    for (int i = 0; i < 4; ++i)
        Key(Edit, Qt::Key_Backspace);
    FocusTo(Other);
    EXPECT_EQ(Errors, QStringList{InputErrorText()});
    EXPECT_TRUE(Edit->hasFocus());
    EXPECT_TRUE(Edit->IsMasked());
    EXPECT_EQ(Edit->cursorPosition(), 6);

    // A handler that asks for a reset gets the text back from entering.
    QStringList inputs;
    Edit->OnError = [&](QObject*, const QString& Input, bool& DoReset) {
        inputs << Input;
        DoReset = true;
    };
    FocusTo(Other);
    EXPECT_EQ(inputs, QStringList{QStringLiteral("12.00.____")});
    EXPECT_TRUE(Edit->hasFocus());
    EXPECT_EQ(Edit->EditText(), QStringLiteral("00.00.0000"));
    EXPECT_EQ(Errors.size(), 1);
}

TEST_F(DateEditTest, PartialDates)
{
    Edit->SetUseMyDate(true);
    struct Case
    {
        const char* Digits;
        bool Accepted;
        TMyDate Date;
        const char* Shown;
    };
    const Case cases[] = {
        {"00102005", true, TMyDate::Of(0, 10, 2005), "Okt 2005"},
        {"00002005", true, TMyDate::Of(0, 0, 2005), "2005"},
        {"20102005", true, TMyDate::Of(20, 10, 2005), "20.10.2005"},
        {"01010075", true, TMyDate::Of(1, 1, 2075), "01.01.2075"},
        {"01010076", true, TMyDate::Of(1, 1, 1976), "01.01.1976"},
        {"29022024", true, TMyDate::Of(29, 2, 2024), "29.02.2024"},
        {"31022005", false, TMyDate(), ""},
        {"05002005", false, TMyDate(), ""},
        {"01132005", false, TMyDate(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Digits);
        Errors.clear();
        Edit->SetMyDate(TMyDate());
        TypeAndLeave(QString::fromUtf8(c.Digits));
        if (!c.Accepted) {
            EXPECT_EQ(Errors.size(), 1);
            EXPECT_TRUE(Edit->hasFocus());
            Key(Edit, Qt::Key_Home);
            Keys(Edit, QStringLiteral("00000000"));
            FocusTo(Other);
            continue;
        }
        EXPECT_TRUE(Errors.isEmpty());
        EXPECT_EQ(Edit->MyDate(), c.Date);
        EXPECT_EQ(Edit->text(), QString::fromUtf8(c.Shown));
    }
}

TEST_F(DateEditTest, EnteringShowsTheDefaultDate)
{
    Edit->DefaultDate = DateToDateTime(QDate(2026, 12, 17));
    FocusTo(Edit);
    EXPECT_EQ(Edit->EditText(), QStringLiteral("17.12.2026"));
    FocusTo(Other);
    EXPECT_EQ(Edit->Value(), 0) << "an untouched default is not taken";
    EXPECT_EQ(Edit->text(), QStringLiteral("00.00.0000"));
}

TEST_F(DateEditTest, YearMonthDayLocaleEditsInItsOrder)
{
    TFormatSettings settings = FormatSettings;
    settings.ShortDateFormat = QStringLiteral("yyyy-MM-dd");
    TScopedDateFormats::Apply(settings);
    Edit->SetValue(0);
    FocusTo(Edit);
    EXPECT_EQ(Edit->EditText(), QStringLiteral("0000-00-00"));
    Keys(Edit, QStringLiteral("20051020"));
    FocusTo(Other);
    EXPECT_EQ(DateOf(Edit->Value()), QDate(2005, 10, 20));
    EXPECT_EQ(Edit->text(), QStringLiteral("2005-10-20"));
}

} // namespace

} // namespace DateEditTest
