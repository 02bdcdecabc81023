/*
 * Checks TProgressLine through its getters, the image it draws for a plain QWidget and the state
 * of a TExtProgressBar. Finite lines get a maximum from InitLine and move by PaintLine or
 * MoveLineBy; endless ones get none and advance by OneStep. The last test drives a bar through the
 * global ProgressLineBar instead of drawing on a control.
 */
#include "foundation/widgets/Progress.h"

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

#include <memory>
#include <vector>

namespace ProgressTest {

namespace {

// Counts the DrawLine calls by kind and then forwards them, so the base class still draws the
// image that the tests read.
class TCountingLine : public TProgressLine
{
public:
    int Paints = 0;
    int Erases = 0;

protected:
    void DrawLine(bool Erase) override
    {
        ++(Erase ? Erases : Paints);
        TProgressLine::DrawLine(Erase);
    }
};

QWidget* MakeControl(int width)
{
    auto* control = new QWidget;
    control->setAutoFillBackground(true);
    control->setPalette(QPalette(QColor(Qt::white)));
    control->resize(width, 30);
    return control;
}

} // namespace

TEST(ProgressLineTest, RelPosRoundsToNearest)
{
    TProgressLine line;
    line.InitLine(3, static_cast<QWidget*>(nullptr), false);
    // 1 of 3 is 33.3 and gives 33, 2 of 3 is 66.7 and gives 67; 5 and -1 lie outside the range and
    // are held at 100 and 0.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 33}, {2, 67}, {3, 100}, {5, 100}, {-1, 0}};
    for (auto [pos, rel] : cases) {
        line.PaintLine(pos);
        EXPECT_EQ(line.RelPos(), rel) << pos;
    }
    line.InitLine(200, static_cast<QWidget*>(nullptr), false);
    line.PaintLine(1); // 0.5 % rounds to even
    EXPECT_EQ(line.RelPos(), 0);
    line.InitLine(0, static_cast<QWidget*>(nullptr), false);
    EXPECT_EQ(line.Max(), 1);
}

TEST(ProgressLineTest, FinitePaintsOncePerPercentAlongTheTopEdge)
{
    std::unique_ptr<QWidget> control(MakeControl(200));
    TCountingLine line;
    line.InitLine(3, control.get(), false);
    EXPECT_EQ(line.Erases, 1);
    line.PaintLine(1);
    // Still 33 percent, so no second paint is due.
    line.PaintLine(1);
    EXPECT_EQ(line.Paints, 1);
    line.MoveLineBy(1);
    EXPECT_EQ(line.AbsPos(), 2);
    const QImage image = line.LineImage();
    ASSERT_EQ(image.width(), 200);
    // 200 * 67 / 100 = 134 pixels in red, the rest in the captured background.
    EXPECT_EQ(image.pixelColor(133, 1), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(134, 1), QColor(Qt::white));
    line.PaintLine(1); // lower: erase, then paint
    EXPECT_EQ(line.Erases, 2);
    // 1 of 3 is 33 percent, 200 * 33 / 100 = 66 red pixels, so pixel 100 must be white again.
    EXPECT_EQ(line.LineImage().pixelColor(100, 0), QColor(Qt::white));
    line.RemoveLine();
    EXPECT_EQ(line.Control(), nullptr);
    EXPECT_EQ(line.Max(), 0);
}

TEST(ProgressLineTest, EndlessSegmentStepsAndWraps)
{
    std::unique_ptr<QWidget> control(MakeControl(200));
    TProgressLine line;
    line.InitLine(control.get(), false);
    line.OneStep();
    EXPECT_EQ(line.SegmentEnd(), 4);
    EXPECT_EQ(line.SegmentStart(), 0);
    // Each step adds 4 pixels: 15 steps end at 60, and 60 - 40 = 20 is the start. After the first
    // step the start was held at 0, not at 4 - 40.
    for (int i = 0; i < 14; ++i)
        line.OneStep();
    EXPECT_EQ(line.SegmentEnd(), 60);
    EXPECT_EQ(line.SegmentStart(), 20); // 40-pixel segment
    EXPECT_EQ(line.LineImage().pixelColor(20, 0), QColor(Qt::red));
    EXPECT_EQ(line.LineImage().pixelColor(19, 0), QColor(Qt::white));
    while (line.SegmentEnd() <= 196)
        line.OneStep();
    line.OneStep(); // end passes the length and wraps
    EXPECT_EQ(line.SegmentEnd(), 4);
    // 4 - 40 + 200 = 164: the segment now covers both ends of the line, 164 to 199 and 0 to 3.
    EXPECT_EQ(line.SegmentStart(), 164);
    EXPECT_EQ(line.LineImage().pixelColor(2, 0), QColor(Qt::red));
    EXPECT_EQ(line.LineImage().pixelColor(100, 0), QColor(Qt::white));
    EXPECT_EQ(line.LineImage().pixelColor(199, 0), QColor(Qt::red));
}

TEST(ProgressLineTest, DrivenBarTakesPercentAndText)
{
    TExtProgressBar bar;
    ProgressLineBar = &bar;
    TProgressLine line;
    line.ShowLine(4, 1, false, false);
    EXPECT_EQ(bar.Position(), 25);
    line.MoveLineBy(1); // nothing while only a bar is driven
    EXPECT_EQ(line.AbsPos(), 1);
    line.OneStep();
    EXPECT_EQ(bar.Position(), 50);
    line.SetText("Laden");
    EXPECT_EQ(bar.Text(), "Laden");
    line.InitLine(true, false);
    EXPECT_TRUE(bar.Marquee());
    line.RemoveLine();
    EXPECT_FALSE(bar.Marquee());
    EXPECT_EQ(bar.Position(), 0);
    // The global points at a local variable, so it has to be cleared before bar goes out of scope.
    ProgressLineBar = nullptr;
    EXPECT_EQ(line.Text(), "");
}

} // namespace ProgressTest
