// The program's hint window: its pauses, the switch without pause and the watcher.
#include "controls/MyHintWindow.h"

#include "TestSupport.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

#include <functional>

namespace MyHintWindowTest {

namespace {

// Runs the event loop until Done holds or TimeoutMs passed; true when it holds.
bool WaitFor(const std::function<bool()>& Done, int TimeoutMs = 2000)
{
    // Done is tested before the clock, so a condition that already holds returns true without
    // waiting. qWait keeps the event loop running between tests; a plain sleep would block the
    // timers the hint depends on.
    QElapsedTimer clock;
    clock.start();
    while (!Done()) {
        if (clock.elapsed() > TimeoutMs)
            return false;
        QTest::qWait(2);
    }
    return true;
}

class MyHintWindowTest : public ::testing::Test
{
protected:
    // Replaces the three hooks so that the result does not depend on the real focus or mouse. The
    // pointer hook reads PointerInside at each call, so a test can flip the flag while a hint is
    // showing.
    void SetUp() override
    {
        Hint.ProgramActive = [] { return true; };
        Hint.PointerOverProgram = [this](const QPoint&) { return PointerInside; };
        Hint.CursorPos = [] { return QPoint(100, 100); };
        A.resize(50, 20);
        B.resize(50, 20);
    }

    // Even with a pause of 0 the caller waits in the event loop for the window. The pause stays 0
    // afterwards, so a test that needs another one sets it again.
    void ShowAtOnce(QWidget* Control, const QString& Text)
    {
        Hint.SetHintPause(0);
        Hint.ShowHint(Control, Text, clNone);
        ASSERT_TRUE(WaitFor([this] { return Hint.isVisible(); }));
    }

    TMyHintWindow Hint;
    QLabel A{QStringLiteral("A")};
    QLabel B{QStringLiteral("B")};
    bool PointerInside = true;
};

TEST_F(MyHintWindowTest, ShowsAfterThePauseInTheColourAsked)
{
    Hint.SetHintPause(30);
    Hint.ShowHint(&A, QStringLiteral("Option ist nur bei\reinzeiligem Text verfügbar!"), 0xC0C0FF);
    EXPECT_FALSE(Hint.isVisible());
    EXPECT_TRUE(Hint.TimerRunning());
    EXPECT_EQ(Hint.TimerMode(), tmShow);
    ASSERT_TRUE(WaitFor([this] { return Hint.isVisible(); }));
    EXPECT_TRUE(Hint.HintActive());
    EXPECT_EQ(Hint.WindowColor(), TColor(0xC0C0FF));
    EXPECT_EQ(Hint.TimerMode(), tmHide);
    // The hint hangs below the cursor: same x as the faked position, y moved down by the part of
    // the cursor under its hot spot.
    EXPECT_EQ(Hint.pos(), QPoint(100, 100 + CursorHeightBelowHotSpot()));
    // two lines
    EXPECT_GT(Hint.height(), 2 * QFontMetrics(Hint.font()).height());

    Hint.Cancel();
    EXPECT_FALSE(Hint.isVisible());
    EXPECT_EQ(Hint.HintControl(), nullptr);
    EXPECT_FALSE(Hint.TimerRunning());
}

TEST_F(MyHintWindowTest, SameControlChangesNothingNotEvenTheText)
{
    Hint.SetHintPause(1000);
    Hint.ShowHint(&A, QStringLiteral("eins"), clNone);
    // The second call names the control that is already waiting, so both its text and its red are
    // dropped; clNone from the first call leaves the default HintColor.
    Hint.ShowHint(&A, QStringLiteral("zwei"), 0x0000FF);
    EXPECT_EQ(Hint.HintText(), QStringLiteral("eins"));
    EXPECT_EQ(Hint.WindowColor(), Hint.HintColor());
}

TEST_F(MyHintWindowTest, WithoutShortPauseAnActiveHintSwitchesAtOnce)
{
    ShowAtOnce(&A, QStringLiteral("A"));
    Hint.SetHintShortPause(0);
    // The long pause of 1000 proves that the switch does not use it: the checks follow without
    // running the event loop.
    Hint.SetHintPause(1000);
    Hint.ShowHint(&B, QStringLiteral("B"), clNone);
    EXPECT_TRUE(Hint.isVisible());
    EXPECT_EQ(Hint.HintControl(), &B);
    EXPECT_EQ(Hint.HintText(), QStringLiteral("B"));
    EXPECT_EQ(Hint.TimerMode(), tmHide);
}

TEST_F(MyHintWindowTest, WithAShortPauseTheNextHintWaitsForIt)
{
    ShowAtOnce(&A, QStringLiteral("A"));
    Hint.SetHintShortPause(20);
    // WaitFor gives up after 2000 ms, so the hint for B can only appear in time through the short
    // pause of 20, not through 5000.
    Hint.SetHintPause(5000);
    Hint.ShowHint(&B, QStringLiteral("B"), clNone);
    EXPECT_FALSE(Hint.isVisible());
    EXPECT_TRUE(Hint.HintActive());
    EXPECT_EQ(Hint.TimerMode(), tmShow);
    ASSERT_TRUE(WaitFor([this] { return Hint.isVisible(); }));
    EXPECT_EQ(Hint.HintControl(), &B);
}

TEST_F(MyHintWindowTest, HidesAfterTheHidePauseAndNotInTheBackground)
{
    ShowAtOnce(&A, QStringLiteral("A"));
    Hint.SetHintHidePause(100);
    // A was shown before the new hide pause was set. Cancelling makes B start as a fresh hint that
    // runs with the 100 ms.
    Hint.Cancel();
    Hint.ShowHint(&B, QStringLiteral("B"), clNone);
    ASSERT_TRUE(WaitFor([this] { return Hint.isVisible(); }));
    EXPECT_TRUE(WaitFor([this] { return !Hint.isVisible(); }));

    Hint.Cancel();
    Hint.ProgramActive = [] { return false; };
    Hint.ShowHint(&A, QStringLiteral("A"), clNone);
    // The pause is still 0, so 100 ms are ample for a hint to appear if the inactive program did
    // not prevent it.
    QTest::qWait(100);
    EXPECT_FALSE(Hint.isVisible());
    EXPECT_FALSE(Hint.HintActive());
}

TEST_F(MyHintWindowTest, WatcherCancelsWhenThePointerLeavesTheProgram)
{
    ShowAtOnce(&A, QStringLiteral("A"));
    // Gives the watcher time to run with the pointer inside, which must leave the hint alone; only
    // then is the flag flipped.
    QTest::qWait(150);
    EXPECT_EQ(Hint.HintControl(), &A);
    PointerInside = false;
    EXPECT_TRUE(WaitFor([this] { return Hint.HintControl() == nullptr; }));
    EXPECT_FALSE(Hint.isVisible());
}

} // namespace

} // namespace MyHintWindowTest
