#include "foundation/widgets/MyExtCtrls.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QImage>

namespace MyExtCtrlsTest {

namespace {

// Marquee steps by hand: the factory hands the worker no timer.
void ManualTimer(TExtProgressBar& bar)
{
    bar.TimerFactory = [](QObject*) -> QTimer* { return nullptr; };
}

} // namespace

TEST(ExtProgressBarTest, RangeErrorsKeepTheStoredRange)
{
    TExtProgressBar bar;
    bar.SetMin(10);
    EXPECT_EQ(ErrorMessageOf<EInvalidOperation>([&] { bar.SetMax(5); }),
              "Eigenschaft TExtProgressBar außerhalb des zulässigen Bereichs");
    EXPECT_EQ(bar.Min(), 10);
    EXPECT_EQ(bar.Max(), 100);

    TExtProgressBar narrow(nullptr, false);
    EXPECT_EQ(ErrorMessageOf<Exception>([&] { narrow.SetMax(70000); }),
              "Wert muss zwischen 0 und 65535 liegen");
    EXPECT_EQ(ErrorMessageOf<Exception>([&] { narrow.SetPosition(70000); }),
              "Wert muss zwischen 0 und 65535 liegen");
    EXPECT_EQ(narrow.Max(), 100);
    TExtProgressBar wide;
    wide.SetMax(70000);
    wide.SetPosition(70000);
    EXPECT_EQ(wide.Position(), 70000);
}

TEST(ExtProgressBarTest, StepsAndLowerMinimumMovePosition)
{
    TExtProgressBar bar;
    bar.SetPosition(95);
    bar.StepIt();
    EXPECT_EQ(bar.Position(), 5); // past Max it starts over
    bar.StepBy(-20);
    EXPECT_EQ(bar.Position(), 0);
    bar.SetMin(50);
    bar.SetPosition(70);
    bar.SetMin(20);
    EXPECT_EQ(bar.Position(), 20);
}

TEST(ExtProgressBarTest, MarqueeMovesOnePixelPerTickAndReEnters)
{
    TExtProgressBar bar;
    ManualTimer(bar);
    bar.resize(42, 12);
    bar.SetMarquee(true);
    TMarqueeThread* worker = bar.MarqueeThread();
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->Interval(), 10);
    const int w = worker->Frame().width();
    EXPECT_EQ(w, 40);
    EXPECT_EQ(worker->Frame().height(), 10);

    worker->Step();
    EXPECT_EQ(worker->MarqueePos(), -(w / 4));
    worker->Step();
    EXPECT_EQ(worker->MarqueePos(), -(w / 4) + 1);
    for (int i = 0; i < 20; ++i)
        worker->Step();
    // Segment of W/4 pixels from the marquee position, in green on button face.
    const int pos = worker->MarqueePos();
    EXPECT_EQ(worker->Frame().pixelColor(pos, 5), QColor(0, 128, 0));
    EXPECT_EQ(worker->Frame().pixelColor(pos + w / 4 - 1, 5), QColor(0, 128, 0));
    EXPECT_NE(worker->Frame().pixelColor(pos + w / 4, 5), QColor(0, 128, 0));
    EXPECT_NE(worker->Frame().pixelColor(pos - 1, 5), QColor(0, 128, 0));
    EXPECT_EQ(bar.grab().toImage().pixelColor(pos + 1, 6), QColor(0, 128, 0));

    bar.SetMarquee(false);
    EXPECT_EQ(bar.MarqueeThread(), nullptr);
}

TEST(ExtProgressBarTest, DestroyingBarWithRunningMarqueeIsClean)
{
    auto* bar = new TExtProgressBar;
    bar->SetMarqueeInterval(1);
    bar->SetMarquee(true);
    ASSERT_NE(bar->MarqueeThread(), nullptr);
    EXPECT_EQ(bar->MarqueeThread()->Interval(), 1);
    QTimer::singleShot(5, [] {});
    delete bar;
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ExtProgressBarTest, TextIsDrawnOverTheBar)
{
    TExtProgressBar bar;
    bar.resize(150, 20);
    const QImage plain = bar.grab().toImage();
    bar.SetText("50 %");
    EXPECT_NE(bar.grab().toImage(), plain);
}

} // namespace MyExtCtrlsTest
