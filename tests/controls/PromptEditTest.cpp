// The prompt edit and the prompt memo.
#include "controls/PromptEdit.h"

#include "platform/thread/MainTimer.h"

#include <QtGui/QClipboard>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

#include <vector>
#include "TestPictures.h"

namespace PromptEditTest {

namespace {

// Columns holding prompt-grey pixels (the text itself is black).
struct TGreySpan
{
    // -1 means that no grey pixel was seen; otherwise both ends are included.
    int Left = -1;
    int Right = -1;
    bool Found() const { return Left >= 0; }
};

// Takes the leftmost and rightmost column over all rows. Equal channels from 0x70 to 0xA0 count as
// grey, which leaves out the black text and a white background. The smooth edges of black text can
// fall in that range too, so the callers use it on memos without text.
TGreySpan GreySpan(const QImage& Image)
{
    TGreySpan span;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x) {
            const QColor c = Image.pixelColor(x, y);
            if (c.red() == c.green() && c.green() == c.blue() && c.red() >= 0x70 && c.red() <= 0xA0) {
                if (span.Left < 0 || x < span.Left)
                    span.Left = x;
                span.Right = std::max(span.Right, x);
            }
        }
    return span;
}

QImage Shot(QWidget* W)
{
    return W->grab().toImage();
}

// Two controls in one window so that focus can move away from the one tested.
template <class T> struct TPromptForm
{
    // Owns both controls as their parent, so the pointers below are valid as long as the form is
    // and must not be deleted.
    QWidget Form;
    T* Control;
    T* Other;

    TPromptForm()
    {
        auto* layout = new QVBoxLayout(&Form);
        Control = new T(&Form);
        Other = new T(&Form);
        layout->addWidget(Control);
        layout->addWidget(Other);
        Form.resize(240, 160);
        Form.show();
        // A widget has the focus only in the active window, so without this hasFocus would stay
        // false for both controls.
        QApplication::setActiveWindow(&Form);
        // Control therefore starts without focus and a test gives it the focus when it needs to.
        Other->setFocus();
    }
};

// Runs the whole table for one control type. T needs a constructor taking a parent, the prompt
// setters and insertPlainTextOrText, which the two classes below supply. Text hides the prompt in
// every case; when empty, it shows without focus, or with focus if PromptFocused is set.
template <class T> void CheckPromptShowing()
{
    struct TCase
    {
        bool HasText, Focused, PromptFocused, Shows;
    };
    for (const TCase& c : std::vector<TCase>{
             {false, false, false, true},
             {false, true, false, false},
             {false, true, true, true},
             {true, false, false, false},
             {true, true, true, false},
         }) {
        TPromptForm<T> form;
        form.Control->SetPrompt(QStringLiteral("Bitte eingeben"));
        form.Control->SetPromptFocused(c.PromptFocused);
        if (c.HasText)
            form.Control->insertPlainTextOrText(QStringLiteral("x"));
        if (c.Focused)
            form.Control->setFocus();
        // Stops here if the focus is not as the case demands, as the checks below would then say
        // nothing about the prompt.
        ASSERT_EQ(form.Control->hasFocus(), c.Focused);
        EXPECT_EQ(form.Control->PromptShowing(), c.Shows)
            << "text " << c.HasText << " focus " << c.Focused << " promptFocused " << c.PromptFocused;
        // Drawn exactly when it shows: the picture differs from the one without prompt.
        const QImage withPrompt = Shot(form.Control);
        // Clearing the prompt while text and focus stay the same makes the prompt the one thing
        // that can change the picture.
        form.Control->SetPrompt(QString());
        EXPECT_EQ(withPrompt != Shot(form.Control), c.Shows)
            << "text " << c.HasText << " focus " << c.Focused << " promptFocused " << c.PromptFocused;
    }
}

} // namespace

// Uniform text insertion for the table above.
class TTestPromptEdit : public TPromptEdit
{
public:
    using TPromptEdit::TPromptEdit;
    // Replaces the whole text rather than inserting at the caret, which is the same here because
    // the control is still empty.
    void insertPlainTextOrText(const QString& Text) { setText(Text); }
};

class TTestPromptMemo : public TPromptMemo
{
public:
    using TPromptMemo::TPromptMemo;
    void insertPlainTextOrText(const QString& Text) { SetText(Text); }
};

TEST(PromptEdit, PromptShowsOnlyWhileEmptyAndUnfocused)
{
    CheckPromptShowing<TTestPromptEdit>();
}

TEST(PromptMemo, PromptShowsOnlyWhileEmptyAndUnfocused)
{
    CheckPromptShowing<TTestPromptMemo>();
}

TEST(PromptMemo, PromptFollowsTheMemoAlignmentAndWraps)
{
    TPromptForm<TPromptMemo> form;
    form.Control->resize(200, 80);
    form.Control->SetPrompt(QStringLiteral("Hier"));
    form.Control->SetAlignment(taLeftJustify);
    // The viewport is taken without the frame, so that grey frame pixels cannot be mistaken for
    // the prompt.
    const TGreySpan left = GreySpan(Shot(form.Control->viewport()));
    form.Control->SetAlignment(taRightJustify);
    const TGreySpan right = GreySpan(Shot(form.Control->viewport()));
    ASSERT_TRUE(left.Found());
    ASSERT_TRUE(right.Found());
    const int width = form.Control->viewport()->width();
    // Each prompt must lie wholly in its half: the left one ends before the middle and the right
    // one begins after it.
    EXPECT_LT(left.Right, width / 2);
    EXPECT_GT(right.Left, width / 2);

    // A long prompt wraps instead of running out to the right.
    form.Control->SetAlignment(taLeftJustify);
    form.Control->SetPrompt(QStringLiteral("Ein langer Hinweis, der auf mehrere Zeilen umbrechen muss"));
    const QImage shot = Shot(form.Control->viewport());
    // Counts bands of pixel rows that hold grey, separated by rows without any. A prompt on a
    // single line gives one band.
    int rows = 0;
    bool inRow = false;
    for (int y = 0; y < shot.height(); ++y) {
        bool grey = false;
        for (int x = 0; x < shot.width() && !grey; ++x) {
            const QColor c = shot.pixelColor(x, y);
            // The loop over x ends at the first grey pixel, since one is enough to mark the row.
            grey = c.red() == c.green() && c.green() == c.blue() && c.red() >= 0x70 && c.red() <= 0xA0;
        }
        if (grey && !inRow)
            ++rows;
        inRow = grey;
    }
    // Where the text breaks depends on the font, so two bands or more are accepted.
    EXPECT_GE(rows, 2);
}

TEST(PromptEdit, SelectionChangesAreReportedOnKeyAndMouseRelease)
{
    TPromptForm<TPromptEdit> form;
    form.Control->setFocus();
    int edit = 0;
    form.Control->OnSelChanged = [&](QObject* Sender) {
        EXPECT_EQ(Sender, form.Control);
        ++edit;
    };
    QTest::keyClicks(form.Control, QStringLiteral("abc"));
    // One report for each key released, also for typing, which moves the caret.
    EXPECT_EQ(edit, 3);
    QTest::keyClick(form.Control, Qt::Key_Left);
    EXPECT_EQ(edit, 4);
    // A click near the left edge moves the caret to the start, away from where the Left key put
    // it, and reports once on release.
    QTest::mouseClick(form.Control, Qt::LeftButton, Qt::NoModifier, QPoint(4, form.Control->height() / 2));
    EXPECT_EQ(edit, 5);

    TPromptForm<TPromptMemo> memo;
    memo.Control->setFocus();
    int count = 0;
    memo.Control->OnSelChanged = [&](QObject*) { ++count; };
    QTest::keyClicks(memo.Control, QStringLiteral("xy"));
    // In a scrolling control the viewport receives the mouse, so the click goes there and not to
    // the memo itself. Two keys and one click make 3.
    QTest::mouseClick(memo.Control->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_EQ(count, 3);
}

namespace {

// A clock that moves only when told.
class TStepClock : public TTimerClock
{
public:
    class TTimer : public TMainTimer
    {
    public:
        explicit TTimer(TStepClock* Clock) : FClock(Clock) {}
        // Due is a point on the clock's own time, so a second Start replaces the first and counts
        // from Now again.
        void Start(int32_t Interval) override { Due = FClock->Now + Interval; }
        void Stop() override { Due = -1; }
        bool Running() const override { return Due >= 0; }
        // -1 means stopped. Zero is a valid time, because Now itself starts at 0.
        int64_t Due = -1;

    private:
        TStepClock* FClock;
    };

    // The caller owns the timer and the clock keeps a plain pointer to the latest one. Advance may
    // therefore be called only while that timer is alive, and earlier timers are not fired.
    std::unique_ptr<TMainTimer> CreateTimer() override
    {
        auto timer = std::make_unique<TTimer>(this);
        Timer = timer.get();
        return timer;
    }
    // Fires at most once for each call, however far the time moves.
    void Advance(int64_t Ms)
    {
        Now += Ms;
        if (Timer && Timer->Due >= 0 && Timer->Due <= Now) {
            // Cleared before the call so that OnTimer can start the timer again; clearing it
            // afterwards would wipe out the new time.
            Timer->Due = -1;
            Timer->OnTimer();
        }
    }

    int64_t Now = 0;
    TTimer* Timer = nullptr;
};

// Marks every "x" of the text; counts the checks.
struct TErrorForm
{
    // Declared before Form so that it is destroyed after it: the edit, a child of Form, was given
    // this clock.
    TStepClock Clock;
    QWidget Form;
    TErrorEdit* Edit;
    TPromptEdit* Other;
    int Checks = 0;

    TErrorForm()
    {
        auto* layout = new QVBoxLayout(&Form);
        Edit = new TErrorEdit(&Form, &Clock);
        Other = new TPromptEdit(&Form);
        layout->addWidget(Edit);
        layout->addWidget(Other);
        Form.resize(300, 100);
        // Errors is a flat list of pairs, a start counted from 1 and a length. "axb" gives {2, 1},
        // and neighbouring marks stay separate pairs.
        Edit->OnGetErrors = [this](TErrorEdit*, const QString& Text, std::vector<int32_t>& Errors) {
            ++Checks;
            for (int i = 0; i < Text.size(); ++i)
                if (Text[i] == QLatin1Char('x'))
                    Errors.insert(Errors.end(), {i + 1, 1});
        };
        Form.show();
        QApplication::setActiveWindow(&Form);
        Edit->setFocus();
    }
};

} // namespace

TEST(ErrorEdit, TypedAndPastedCharactersAreFiltered)
{
    struct TCase
    {
        const char* Allowed;
        TEditCharCase Case;
        const char* Typed;
        const char* Pasted;
        const char* Result;
    };
    // A character outside the allowed set becomes a space instead of being dropped, so "1a2" gives
    // "1 2". An empty set allows everything, and the letter case is applied to typed and pasted
    // text alike.
    for (const TCase& c : std::vector<TCase>{
             {"0123456789", ecNormal, "1a2", "", "1 2"},
             {"", ecUpperCase, "ab", "MiXed", "ABMIXED"},
             {"", ecLowerCase, "", "MiXed", "mixed"},
             {"", ecNormal, "Ab", "Cd", "AbCd"},
             {"ab", ecNormal, "", "abc", "ab "},
         }) {
        TErrorForm form;
        form.Edit->SetAllowedChars(QString::fromUtf8(c.Allowed));
        form.Edit->SetCharCase(c.Case);
        int pastes = 0;
        form.Edit->OnPaste = [&](QObject*) { ++pastes; };
        QTest::keyClicks(form.Edit, QString::fromUtf8(c.Typed));
        if (*c.Pasted) {
            QApplication::clipboard()->setText(QString::fromUtf8(c.Pasted));
            QTest::keyClick(form.Edit, Qt::Key_V, Qt::ControlModifier);
            // A whole paste reports once, not once for each character.
            EXPECT_EQ(pastes, 1);
        }
        EXPECT_EQ(form.Edit->text(), QString::fromUtf8(c.Result)) << c.Typed << " " << c.Pasted;
    }

    // Backspace still works with a filter.
    TErrorForm form;
    form.Edit->SetAllowedChars(QStringLiteral("0123456789"));
    QTest::keyClicks(form.Edit, QStringLiteral("12"));
    // Backspace is not among the allowed digits either, but it has to delete and not be turned
    // into a space.
    QTest::keyClick(form.Edit, Qt::Key_Backspace);
    EXPECT_EQ(form.Edit->text(), QStringLiteral("1"));
}

TEST(ErrorEdit, ChecksAfterTheDelayOrOnLeavingButNotAfterSetText)
{
    TErrorForm form;
    form.Edit->SetText(QStringLiteral("axb"));
    EXPECT_EQ(form.Checks, 0);
    EXPECT_TRUE(form.Edit->Errors().empty()) << "no marks until the next change";
    // A direct call checks at once, without the timer, and is the first one counted.
    form.Edit->CheckErrors();
    EXPECT_EQ(form.Edit->Errors(), (std::vector<int32_t>{2, 1}));

    form.Edit->SetCheckDelay(300);
    form.Edit->setCursorPosition(3);
    // The clock stands still while typing, so both keys ask for a check at 300 and only one is
    // made for the two.
    QTest::keyClicks(form.Edit, QStringLiteral("xx"));
    EXPECT_EQ(form.Checks, 1);
    // 299 is one short of the delay; the next step reaches exactly 300, which counts as due.
    form.Clock.Advance(299);
    EXPECT_EQ(form.Checks, 1);
    form.Clock.Advance(1);
    EXPECT_EQ(form.Checks, 2);
    EXPECT_EQ(form.Edit->Errors(), (std::vector<int32_t>{2, 1, 4, 1, 5, 1}));

    // Leaves "axbx" with a check still waiting, which losing the focus then makes at once.
    QTest::keyClick(form.Edit, Qt::Key_Backspace);
    form.Other->setFocus();
    EXPECT_EQ(form.Checks, 3) << "leaving checks at once";
    EXPECT_EQ(form.Edit->Errors(), (std::vector<int32_t>{2, 1, 4, 1}));
    // Goes far past the delay to show that the waiting check was dropped on leaving and is not
    // made a second time.
    form.Clock.Advance(1000);
    EXPECT_EQ(form.Checks, 3);

    // Without delay every change checks at once.
    form.Edit->SetCheckDelay(0);
    form.Edit->setFocus();
    QTest::keyClicks(form.Edit, QStringLiteral("x"));
    EXPECT_EQ(form.Checks, 4);
}

TEST(ErrorEdit, MarksSitUnderTheirCharacters)
{
    TErrorForm form;
    form.Edit->SetText(QStringLiteral("ab xx"));
    form.Edit->setCursorPosition(0);
    form.Edit->CheckErrors();
    const std::vector<QRect> rects = form.Edit->ErrorRects();
    ASSERT_EQ(rects.size(), 2u);
    const QFontMetrics fm(form.Edit->font());
    // The mark runs from the width of the text before it to the width including it, so it is
    // measured as the difference of the two.
    EXPECT_EQ(rects[0].width(), fm.horizontalAdvance(QStringLiteral("ab x")) - fm.horizontalAdvance(QStringLiteral("ab ")));
    // The range at the end reaches the measured width of its characters.
    EXPECT_EQ(rects[1].width(), fm.horizontalAdvance(QStringLiteral("x")));
    // QRect::right is the last column inside, so + 1 means that the marks touch without a gap or
    // an overlap.
    EXPECT_EQ(rects[1].left(), rects[0].right() + 1);
    EXPECT_EQ(rects[0].bottom(), form.Edit->rect().bottom());
    // As high as the zigzag pattern, which is 4 x 4.
    EXPECT_EQ(rects[0].height(), 4);

    // Red shows in the marked stretch only, and not at all when disabled.
    const QImage shot = form.Edit->grab().toImage();
    // Searches the bottom 4 pixel rows for fully opaque red, both columns included.
    auto redIn = [&](int Left, int Right) {
        for (int y = shot.height() - 4; y < shot.height(); ++y)
            for (int x = Left; x <= Right; ++x)
                if (shot.pixel(x, y) == 0xFFFF0000)
                    return true;
        return false;
    };
    EXPECT_TRUE(redIn(rects[0].left(), rects[1].right()));
    EXPECT_FALSE(redIn(0, rects[0].left() - 1));
    form.Edit->setEnabled(false);
    EXPECT_TRUE(form.Edit->ErrorRects().empty());

    const QImage pattern = TErrorEdit::ZigzagPattern();
    ASSERT_EQ(pattern.size(), QSize(4, 4));
    // The line goes down through rows 1, 2, 3 and back to 2, so the next tile, starting at row 1,
    // continues it without a break.
    for (const QPoint& p : {QPoint(0, 1), QPoint(1, 2), QPoint(2, 3), QPoint(3, 2)})
        EXPECT_EQ(pattern.pixel(p), 0xFFFF0000u) << p.x() << "," << p.y();
    EXPECT_EQ(pattern.pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(pattern.pixel(2, 2), 0xFFFFFFFFu);
}

// A picture for looking at; run with --gtest_also_run_disabled_tests.
TEST(ErrorEdit, DISABLED_RenderToPng)
{
    TErrorForm form;
    form.Edit->SetText(QStringLiteral("Summe(x; 2) + xx"));
    // SetText leaves the marks empty, so they are asked for here; the "x" at 7, 15 and 16 get one
    // each.
    form.Edit->CheckErrors();
    form.Other->SetPrompt(QStringLiteral("Suchtext"));
    form.Other->setFocus();
    SaveTestPicture(form.Form.grab(), QStringLiteral("tf22_erroredit"));
}

} // namespace PromptEditTest
