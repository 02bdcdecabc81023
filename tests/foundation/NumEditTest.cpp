/*
 * Checks how an integer and a floating-point edit turn text into values and back, filter keys,
 * step their increment, correct the range on leaving, take pastes and paint placeholder cells. The
 * tests run on a fixture that sets German separators, records beeps and restores the global
 * settings afterwards, so "." groups thousands and "," marks decimals in the expected texts.
 * Reading and correcting are separate: Value() may report a number outside the range, while the
 * range check acts on writing or leaving. Tests that need real focus or a clipboard skip
 * themselves where the platform has none.
 */
#include "foundation/widgets/NumEdit.h"

#include "NumInputTestSupport.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtWidgets/QLineEdit>

#include <vector>

namespace NumEditTest {

using namespace numtest;

namespace {

// Adds nothing to its base; it gives the suite its own name while keeping the German format, beep
// sink and timer setup.
class NumEditTest : public GermanNumbers
{
};

} // namespace

TEST_F(NumEditTest, IntegerReadingOfTheText)
{
    struct Case
    {
        QString text;
        int32_t min, max;
        bool blankAllowed, blankIsMaxInt;
        int32_t expected;
    };
    // Dots are dropped, and reading stops at the first foreign character, so "12a3" gives 12. Text
    // without a usable number, or one beyond 32 bits, gives the minimum 3. The result is not
    // clamped: 1234 stands above the maximum 100. An allowed blank reads as 0 if the range holds
    // 0, otherwise as the minimum 5, or as MaxInt if so configured. The lowest 32-bit value is
    // written as -2147483647 - 1 because 2147483648 does not fit an int literal.
    const std::vector<Case> cases = {
        {"1.234", 0, 100, false, false, 1234},
        {"12a3", 0, 100, false, false, 12},
        {" 5", 3, 100, false, false, 3},
        {"--5", 3, 100, false, false, 3},
        {"5-", 3, 100, false, false, 3},
        {"99999999999", 3, 100, false, false, 3},
        {"-2147483648", 3, 100, false, false, -2147483647 - 1},
        {"", -10, 10, true, false, 0},
        {"", 5, 10, true, false, 5},
        {"", 5, 10, true, true, MaxInt},
        {"", 5, 10, false, false, 5},
    };
    for (const Case& c : cases) {
        TNumEdit e;
        e.SetMinValue(c.min);
        e.SetMaxValue(c.max);
        e.SetBlankAllowed(c.blankAllowed);
        e.SetBlankIsMaxInt(c.blankIsMaxInt);
        // The text comes last, since a range change can rewrite an empty text and spoil the blank
        // cases.
        e.setText(c.text);
        EXPECT_EQ(e.Value(), c.expected) << c.text.toStdString();
    }
}

TEST_F(NumEditTest, IntegerDisplayForms)
{
    TNumEdit thousands;
    thousands.SetMinValue(-2000000);
    thousands.SetThousands(true);
    thousands.SetValue(-1234567);
    EXPECT_EQ(thousands.text(), "-1.234.567");
    EXPECT_EQ(thousands.Value(), -1234567);

    TNumEdit zeros;
    zeros.SetLeadingZeros(true);
    // With leading zeros the length limit sets the width, so 42 is padded to five digits.
    zeros.SetMaxLength(5);
    zeros.SetValue(42);
    EXPECT_EQ(zeros.text(), "00042");
    // either form switches the other off and rewrites the text
    zeros.SetThousands(true);
    EXPECT_FALSE(zeros.LeadingZeros());
    EXPECT_EQ(zeros.text(), "42");

    // the padding keeps the digit count of MaxValue even where MinValue needs a longer text
    TNumEdit angle;
    angle.SetMinValue(-360);
    angle.SetMaxValue(360);
    angle.SetLeadingZeros(true);
    angle.SetValue(42);
    // 360 has three digits, so 42 becomes "042", while "-360" raises the length limit to four.
    EXPECT_EQ(angle.text(), "042");
    EXPECT_EQ(angle.MaxLength(), 4);

    TNumEdit blank;
    blank.SetBlankAllowed(true);
    blank.SetBlankIsMaxInt(true);
    // MaxInt stands for "no value" here: writing it empties the text, and the empty text reads as
    // MaxInt again.
    blank.SetValue(MaxInt);
    EXPECT_EQ(blank.text(), "");
    EXPECT_EQ(blank.Value(), MaxInt);
}

TEST_F(NumEditTest, RangeChangesKeepAShownValueUntilTheFieldIsLeft)
{
    TNumEdit e;
    e.SetCheckRange(true);
    e.SetValue(80);
    e.SetMaxValue(50);
    EXPECT_EQ(e.text(), "80");
    // Leaving is triggered by a direct call, so this test needs no window and no focus.
    e.DoExit();
    EXPECT_EQ(e.text(), "50");
    // writing clamps at once
    e.SetValue(70);
    EXPECT_EQ(e.text(), "50");
    // only an empty text is rewritten, with the value it reads as
    e.SetMinValue(10);
    e.setText("");
    // The empty text reads as the minimum 10, and this range change writes that 10 into the field.
    e.SetMaxValue(40);
    EXPECT_EQ(e.text(), "10");
}

TEST_F(NumEditTest, FloatReadingAndDisplay)
{
    struct Case
    {
        QString text;
        double expected;
    };
    // Unlike the integer edit, this one ignores surrounding blanks and gives 0 for a text that is
    // not a number as a whole, so "1,5,5" is not read as 1,5. In "1.5" the dot is a thousands
    // separator and drops out, which leaves 15.
    const std::vector<Case> cases = {
        {"1.234,5", 1234.5}, {"abc", 0.0}, {"-", 0.0}, {" -2,25 ", -2.25}, {"1,5,5", 0.0}, {"1.5", 15.0},
    };
    for (const Case& c : cases) {
        TFloatEdit e;
        e.setText(c.text);
        EXPECT_DOUBLE_EQ(e.Value(), c.expected) << c.text.toStdString();
    }

    TFloatEdit e;
    EXPECT_EQ(e.text(), "0,00");
    e.SetThousands(true);
    e.SetValue(1234.5);
    EXPECT_EQ(e.text(), "1.234,50");
    e.SetPrecision(0);
    // Rounds the half upwards: 1234.5 becomes 1235, not the even 1234.
    EXPECT_EQ(e.text(), "1.235");
    // Floating display ignores the precision of 0 set above and shows the decimals the value has.
    e.SetFloating(true);
    e.SetValue(0.1);
    EXPECT_EQ(e.text(), "0,1");

    TFloatEdit blank;
    blank.SetBlankAllowed(true);
    blank.SetMinValue(5);
    blank.setText("");
    EXPECT_DOUBLE_EQ(blank.Value(), 5.0);
}

TEST_F(NumEditTest, ButtonDigitFollowsIncrementAndPrecision)
{
    struct Case
    {
        double increment;
        TPrecision precision;
        int32_t expected;
    };
    // The digit is counted from the right end of the text, and the comma takes a place: with two
    // decimals, hundredths are 1, tenths 2, the comma 3 and units 4. A step finer than the
    // precision gets a visible digit, 2 for 0.001 and 1 for 0.5 without decimals. A step of 0 has
    // no digit.
    const std::vector<Case> cases = {
        {1, 2, 4}, {0.1, 2, 2}, {10, 1, 4}, {10, 0, 2}, {0.05, 2, 1}, {0.001, 2, 2}, {0.5, 0, 1}, {0, 2, 0},
    };
    for (const Case& c : cases) {
        TFloatEdit e;
        e.SetPrecision(c.precision);
        e.SetIncrement(c.increment);
        EXPECT_EQ(e.BtnDigit(), c.expected) << c.increment << " " << c.precision;
    }
    const std::vector<std::pair<int32_t, int32_t>> ints = {{1, 1}, {10, 2}, {100, 3}, {0, 0}};
    for (const auto& [increment, expected] : ints) {
        TNumEdit e;
        e.SetIncrement(increment);
        EXPECT_EQ(e.BtnDigit(), expected) << increment;
    }
}

TEST_F(NumEditTest, KeyFilterAndLengthLimit)
{
    struct Case
    {
        int32_t min, max;
        QString typed, expected;
    };
    // The longer text of minimum and maximum sets the length: "-360" allows four characters, "100"
    // three. A leading "-" is accepted even with minimum 0, so "-100" is cut to "-10". Letters,
    // blanks and a "-" after a digit are dropped.
    const std::vector<Case> cases = {
        {-360, 360, "-360", "-360"}, {0, 100, "-100", "-10"},       {0, 100, "1a2 3", "123"},
        {0, 100, "5-", "5"},         {0, 100000, "12345", "12345"},
    };
    for (const Case& c : cases) {
        TNumEdit e;
        e.SetMinValue(c.min);
        e.SetMaxValue(c.max);
        // Removes the initial text, which would otherwise use up part of the length limit.
        e.setText("");
        Type(&e, c.typed);
        EXPECT_EQ(e.text(), c.expected) << c.typed.toStdString();
    }

    // "-" is taken at the start even before another "-"
    TNumEdit e;
    e.SetMinValue(-1000);
    e.setText("-5");
    e.setCursorPosition(0);
    Type(&e, "-");
    // The filter looks at single keys, not at the whole text; Value() reads such a text as the
    // minimum.
    EXPECT_EQ(e.text(), "--5");

    TFloatEdit f;
    f.setText("");
    Type(&f, "1,2,5.");
    EXPECT_EQ(f.text(), "1,25");
}

TEST_F(NumEditTest, EveryAcceptedKeyFiresAnExtraChange)
{
    TNumEdit e;
    e.setText("");
    int changes = 0;
    e.OnChange = [&](QObject*) { ++changes; };
    Type(&e, "5");
    // One call for the changed text and one extra for the accepted key; a refused key causes
    // neither.
    EXPECT_EQ(changes, 2);
    Type(&e, "x");
    EXPECT_EQ(changes, 2);
}

TEST_F(NumEditTest, StepKeysChangeTheIncrement)
{
    struct Case
    {
        int32_t increment, min, max;
        QChar key;
        int32_t expected;
    };
    // ">" divides the step by ten and "<" multiplies it. A step of 10 does not go down to 1 under
    // a minimum of 5, nor up to 100 under a maximum of 100, and 1000 is not raised even with a
    // maximum of 100000.
    const std::vector<Case> cases = {
        {10, 0, 100, u'>', 1},        {10, 5, 100, u'>', 10},        {1, 0, 100, u'>', 1},
        {100, 0, 100000, u'<', 1000}, {1000, 0, 100000, u'<', 1000}, {10, 0, 100, u'<', 10},
    };
    for (const Case& c : cases) {
        TNumEdit e;
        e.SetMinValue(c.min);
        e.SetMaxValue(c.max);
        e.SetIncrement(c.increment);
        std::vector<double> reported;
        e.OnIncrementChanged = [&](QObject*, double n) { reported.push_back(n); };
        const QString before = e.text();
        Type(&e, QString(c.key));
        EXPECT_EQ(e.Increment(), c.expected) << c.increment << " " << c.key.toLatin1();
        // The callback reports real changes only, and the key itself does not reach the text.
        EXPECT_EQ(reported.size(), c.expected != c.increment ? 1u : 0u);
        EXPECT_EQ(e.text(), before);
    }

    TFloatEdit f;
    f.SetIncrement(0.1);
    Type(&f, ">");
    EXPECT_DOUBLE_EQ(f.Increment(), 0.01);
    Type(&f, ">");
    // 0.01 is the smallest step two decimals can show, so the second key has no effect.
    EXPECT_DOUBLE_EQ(f.Increment(), 0.01);
    EXPECT_EQ(f.BtnDigit(), 1);
}

TEST_F(NumEditTest, LeavingCorrectsTheRange)
{
    QWidget form;
    auto* e = new TNumEdit(&form);
    auto* other = new QLineEdit(&form);
    other->move(0, 40);
    // Without an active window the focus changes below would send no focus events and the range
    // check would not run.
    if (!Activate(form))
        GTEST_SKIP() << "no active window on this platform";

    e->SetCheckRange(true);
    e->SetSoundOnError(sndWarning);
    e->setFocus();
    e->setText("150");
    other->setFocus();
    EXPECT_EQ(e->text(), "100");
    EXPECT_EQ(Beeps(), (std::vector<uint32_t>{MB_ICONEXCLAMATION}));

    std::vector<int32_t> asked;
    // The handler sees the rejected 150, replaces it with 50 and, by clearing Accept, keeps the
    // focus in the field.
    e->OnRangeError = [&](QObject*, int32_t& NewValue, bool& Accept) {
        asked.push_back(NewValue);
        NewValue = 50;
        Accept = false;
    };
    e->setFocus();
    e->setText("150");
    other->setFocus();
    // Pending events run first, so that a focus return that is queued has happened before
    // hasFocus() is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, (std::vector<int32_t>{150}));
    EXPECT_EQ(e->text(), "50");
    EXPECT_TRUE(e->hasFocus());
    // Still the one beep from before: the error settled by the handler is silent.
    EXPECT_EQ(Beeps().size(), 1u);
}

TEST_F(NumEditTest, PasteTakesThePlainValue)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    struct Case
    {
        QString clip, expected;
    };
    // The pasted text is read as an integer and inserted as plain digits: grouping is lost, "12a"
    // gives 12 and "abc" gives 0.
    const std::vector<Case> cases = {{"1.234", "1234"}, {"abc", "0"}, {"12a", "12"}};
    for (const Case& c : cases) {
        clipboard->setText(c.clip);
        if (clipboard->text() != c.clip)
            GTEST_SKIP() << "no clipboard on this platform";
        TNumEdit e;
        e.SetMaxValue(100000);
        e.setText("");
        // Ctrl+V arrives with its control character 0x16 as text, as a real keyboard would send
        // it.
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QCoreApplication::sendEvent(&e, &paste);
        EXPECT_EQ(e.text(), c.expected) << c.clip.toStdString();
    }
    // the float edit keeps a pasted text that reads as a number
    clipboard->setText("2,5");
    TFloatEdit f;
    f.setText("");
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QCoreApplication::sendEvent(&f, &paste);
    EXPECT_EQ(f.text(), "2,5");
}

TEST_F(NumEditTest, PlaceholderDotsLeftOfAShortValue)
{
    // the highlighted cell in the middle row of the rendered edit
    const auto span = [](int32_t Increment) {
        TNumEdit e;
        e.resize(120, 24);
        // Right alignment fixes the digit at the same place for both steps, so their cells can be
        // compared.
        e.SetAlignment(taRightJustify);
        e.SetMaxValue(1000);
        e.SetValue(5);
        e.SetIncrement(Increment);
        QEvent enter(EditEnterEventType());
        QCoreApplication::sendEvent(&e, &enter);
        // Removes a selection whose colours could hide the highlighted cell.
        e.deselect();
        const QImage image = e.grab().toImage();
        const QColor cyan(0xE0, 0xFF, 0xFF);
        // First and last highlighted column; -1 means none was found, which the assertions below
        // catch before any subtraction.
        std::pair<int, int> found{-1, -1};
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, image.height() / 2) == cyan) {
                if (found.first < 0)
                    found.first = x;
                found.second = x;
            }
        return found;
    };
    const int cell = QFontMetrics(TNumEdit().font()).horizontalAdvance(u'0');
    // The 5 fills one cell. Step 10 highlights the cell to its left and step 100 the one further
    // out, so the two lie exactly one digit width apart.
    const auto tens = span(10), hundreds = span(100);
    ASSERT_GE(tens.first, 0);
    ASSERT_GE(hundreds.first, 0);
    EXPECT_EQ(tens.second - tens.first + 1, cell);
    EXPECT_EQ(hundreds.second - hundreds.first + 1, cell);
    // two dots for the step 100: the outer one is highlighted
    EXPECT_EQ(tens.first - hundreds.first, cell);
}

} // namespace NumEditTest
