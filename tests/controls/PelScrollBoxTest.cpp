/*
 * Tests a scroll box by panning it with the right button, turning the wheel and triggering its
 * scroll bars. The fixture sets up a page larger than the box and starts each test at scroll
 * position (100, 100). A pan runs through StartMoving, Moving and EndMoving: meanwhile a snapshot
 * is shown shifted, and the end sets the scroll bars. The shift state comes from a global that the
 * fixture installs as source and clears again.
 */
#include "controls/PelScrollBox.h"

#include "platform/win/CursorRegistry.h"
#include "platform/win/SystemInfo.h"
#include "platform/win/WinTypes.h"

#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>
#include "TestPictures.h"

namespace PelScrollBoxTest {

namespace {

// The installed source reads this at each call, so a test changes the held keys by assigning to
// it.
uint16_t GInjectedShift = 0;

// A box of 200 x 150 over a page of 600 x 500 with one child, scrolled to (100, 100).
class PelScrollBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetShiftStateSource([] { return GInjectedShift; });
        Box.setFrameStyle(QFrame::NoFrame);
        Box.resize(200, 150);
        Child = new QWidget(Box.Content());
        // The far corner of the child makes the page size: 20 + 580 = 600 by 30 + 470 = 500.
        Child->setGeometry(20, 30, 580, 470);
        Child->setAutoFillBackground(true);
        Box.UpdateScrollBars();
        Box.show();
        QApplication::processEvents();
        // A scroll bar clamps its value to its range, so the ranges must be in place first; set
        // earlier, 100 could end up as 0.
        Box.horizontalScrollBar()->setValue(100);
        Box.verticalScrollBar()->setValue(100);
    }
    void TearDown() override
    {
        // The source is not part of the box and would outlive it, so it is taken out here for the
        // tests that follow.
        SetShiftStateSource(nullptr);
        GInjectedShift = 0;
    }
    QPoint Pos() const { return {Box.horizontalScrollBar()->value(), Box.verticalScrollBar()->value()}; }
    void RightDrag(QPoint From, QPoint To)
    {
        QWidget* port = Box.viewport();
        QTest::mousePress(port, Qt::RightButton, Qt::NoModifier, From);
        // The move carries the right button in its buttons state, so the box sees a drag and not a
        // hover.
        QMouseEvent move(QEvent::MouseMove, To, port->mapToGlobal(To), Qt::NoButton, Qt::RightButton,
                         Qt::NoModifier);
        QApplication::sendEvent(port, &move);
        QTest::mouseRelease(port, Qt::RightButton, Qt::NoModifier, To);
    }
    void Wheel(QPoint Delta, Qt::KeyboardModifiers Mods = Qt::NoModifier, bool* Accepted = nullptr)
    {
        QWidget* port = Box.viewport();
        QWheelEvent e(QPointF(50, 50), port->mapToGlobal(QPointF(50, 50)), QPoint(), Delta, Qt::NoButton,
                      Mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(port, &e);
        if (Accepted)
            *Accepted = e.isAccepted();
    }
    TPelScrollBox Box;
    QWidget* Child = nullptr;
};

TEST_F(PelScrollBoxTest, RightDragScrollsAgainstThePointer)
{
    struct TCase
    {
        QPoint From;
        QPoint To;
        QPoint Pos;
    };
    // The expected position is 100 minus the pointer's movement: from (120, 100) to (70, 70) is
    // (-50, -30) and gives (150, 130). In the last row 100 - 180 and 100 - 130 are negative and
    // end at 0.
    const TCase cases[] = {
        {{120, 100}, {70, 70}, {150, 130}}, // 50 left, 30 up
        {{50, 50}, {110, 90}, {40, 60}},    // right and down
        {{150, 140}, {1, 1}, {249, 239}},   // beyond the range: clamped
        {{10, 10}, {190, 140}, {0, 0}},
    };
    // The upper limit depends on the style's scroll bar size, so it is read from the bars and not
    // written into the table.
    const QPoint maxPos(Box.horizontalScrollBar()->maximum(), Box.verticalScrollBar()->maximum());
    for (const TCase& c : cases) {
        Box.horizontalScrollBar()->setValue(100);
        Box.verticalScrollBar()->setValue(100);
        RightDrag(c.From, c.To);
        const QPoint want(std::min(c.Pos.x(), maxPos.x()), std::min(c.Pos.y(), maxPos.y()));
        EXPECT_EQ(Pos(), want) << c.To.x() << "," << c.To.y();
        EXPECT_FALSE(Box.Panning());
    }
}

TEST_F(PelScrollBoxTest, NoPanningWithoutBarsOrWithCanPanOff)
{
    Box.SetCanPan(false);
    RightDrag({120, 100}, {70, 70});
    EXPECT_EQ(Pos(), QPoint(100, 100));

    Box.SetCanPan(true);
    // The child now fits the box, so both ranges shrink to 0, the position falls to (0, 0) and a
    // press has nothing to pan.
    Child->setGeometry(0, 0, 100, 100);
    Box.UpdateScrollBars();
    EXPECT_EQ(Box.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(Box.verticalScrollBar()->maximum(), 0);
    QTest::mousePress(Box.viewport(), Qt::RightButton, Qt::NoModifier, {50, 50});
    EXPECT_FALSE(Box.Panning());
    QTest::mouseRelease(Box.viewport(), Qt::RightButton, Qt::NoModifier, {10, 10});
    EXPECT_EQ(Pos(), QPoint(0, 0));

    // Moving and ending without a start do nothing.
    Box.Moving(5, 5);
    Box.EndMoving(5, 5);
    EXPECT_FALSE(Box.Panning());
}

TEST_F(PelScrollBoxTest, PanningShowsTheSnapshotMovedAndHidesTheChild)
{
    // The registry is one shared instance, so the cursor may already be there from another test.
    if (!CursorRegistry::Instance().IsRegistered(99))
        CursorRegistry::Instance().Register(99, QStringLiteral("CR_HAND"), {16, 14});
    // The start point is relative to the given child: 200 + 20 - 100 = 120 and 200 + 30 - 100 =
    // 130. Moving() and EndMoving() take box points.
    Box.StartMoving(Child, 200, 200); // child point (200, 200) is box point (120, 130)
    ASSERT_TRUE(Box.Panning());
    EXPECT_FALSE(Child->isVisible());
    EXPECT_EQ(Box.viewport()->cursor().shape(), Qt::BitmapCursor);
    Box.StartMoving(nullptr, 0, 0); // already panning: ignored
    // This is 30 pixels right and down from the start, so strips at the left and top of the
    // picture are uncovered, and the final position is 100 - 30 = 70 both ways.
    Box.Moving(150, 160);
    const QImage frame = Box.PanImage();
    SaveTestPicture(frame, QStringLiteral("ctl-pan"));
    EXPECT_EQ(frame.pixelColor(10, 10), QColor(Qt::white)); // uncovered
    Box.EndMoving(150, 160);
    EXPECT_EQ(Pos(), QPoint(70, 70));
    EXPECT_TRUE(Child->isVisible());
    EXPECT_EQ(Box.viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PelScrollBoxTest, WheelScrollsOrLeavesItToTheHost)
{
    struct TCase
    {
        QPoint Delta;
        Qt::KeyboardModifiers Mods;
        uint16_t Injected;
        QPoint Pos;
        bool Accepted;
    };
    // One notch scrolls 120 pixels: 100 becomes 220 downwards, and 100 - 120 is clamped to 0
    // upwards. A modifier on the event or any tested injected state, even a mouse button, stops
    // the scrolling and leaves the event unaccepted.
    const TCase cases[] = {
        {{0, -120}, Qt::NoModifier, 0, {100, 220}, true},
        {{0, 120}, Qt::NoModifier, 0, {100, 0}, true},
        {{0, -120}, Qt::ControlModifier, 0, {100, 100}, false},
        {{0, -120}, Qt::NoModifier, ssShift, {100, 100}, false},
        {{0, -120}, Qt::NoModifier, ssAlt, {100, 100}, false},
        {{-120, 0}, Qt::NoModifier, 0, {220, 100}, true}, // tilted right
        {{120, 0}, Qt::NoModifier, 0, {0, 100}, true},
        {{-120, 0}, Qt::NoModifier, ssLeft, {100, 100}, false},
    };
    for (const TCase& c : cases) {
        Box.horizontalScrollBar()->setValue(100);
        Box.verticalScrollBar()->setValue(100);
        GInjectedShift = c.Injected;
        bool accepted = false;
        Wheel(c.Delta, c.Mods, &accepted);
        EXPECT_EQ(Pos(), c.Pos) << c.Delta.x() << "," << c.Delta.y() << " " << c.Injected;
        EXPECT_EQ(accepted, c.Accepted) << c.Delta.x() << "," << c.Delta.y() << " " << c.Injected;
    }
    GInjectedShift = 0;
    // A handler returning true takes the wheel over, so the box must not scroll, although no key
    // is held now.
    Box.OnMouseWheel = [](TShiftState, int32_t, const QPoint&) { return true; };
    Wheel({0, -120});
    EXPECT_EQ(Pos(), QPoint(100, 100));
}

TEST_F(PelScrollBoxTest, ScrollNotificationsAndRanges)
{
    std::vector<std::tuple<char, TScrollCode, int32_t>> seen;
    Box.OnScrollVert = [&](QObject*, TScrollCode Code, int32_t& Pos) {
        seen.emplace_back('V', Code, Pos);
        // Writing to Pos must not steer the bar: the value checked below is still 100 + step.
        Pos = 0;
    };
    Box.OnScrollHorz = [&](QObject*, TScrollCode Code, int32_t& Pos) { seen.emplace_back('H', Code, Pos); };
    Box.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    Box.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    const int32_t step = Box.verticalScrollBar()->singleStep();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_tuple('V', scLineDown, 100 + step));
    EXPECT_EQ(seen[1], std::make_tuple('H', scTop, 0));
    EXPECT_EQ(Box.verticalScrollBar()->value(), 100 + step);

    TPelScrollBox empty;
    empty.Content()->resize(300, 300);
    empty.UpdateScrollBars();
    // Without children there is nothing to measure, so the content keeps the size it was given.
    EXPECT_EQ(empty.Content()->size(), QSize(300, 300));
    auto* a = new QWidget(Box.Content());
    a->setGeometry(700, 10, 50, 20);
    auto* b = new QWidget(Box.Content());
    b->setGeometry(5, 800, 10, 40);
    Box.UpdateScrollBars();
    // Width and height come from different children: 700 + 50 from a and 800 + 40 from b.
    EXPECT_EQ(Box.Content()->size(), QSize(750, 840));
}

TEST_F(PelScrollBoxTest, RenderedLook)
{
    QPalette pal = Child->palette();
    pal.setColor(QPalette::Window, QColor(40, 110, 200));
    Child->setPalette(pal);
    Box.horizontalScrollBar()->setValue(0);
    Box.verticalScrollBar()->setValue(0);
    const QImage shown = Box.grab().toImage();
    EXPECT_TRUE(Box.verticalScrollBar()->isVisible());
    SaveTestPicture(shown, QStringLiteral("ctl-scrollbox"));
    EXPECT_EQ(shown.pixelColor(30, 40), QColor(40, 110, 200));
    EXPECT_EQ(shown.pixelColor(5, 5), Box.viewport()->palette().color(QPalette::Window));
    // Without a control the start is a box point. Moving to (60, 80) shifts the snapshot 40 pixels
    // left and 20 up, so the right strip is uncovered, and (10, 10) shows what was at (50, 30),
    // just inside the child.
    Box.StartMoving(nullptr, 100, 100);
    Box.Moving(60, 80);
    const QImage frame = Box.PanImage();
    SaveTestPicture(frame, QStringLiteral("ctl-pan"));
    EXPECT_EQ(frame.pixelColor(frame.width() - 5, 10), QColor(Qt::white));
    EXPECT_EQ(frame.pixelColor(10, 10), QColor(40, 110, 200));
    Box.EndMoving(60, 80);
}

} // namespace

} // namespace PelScrollBoxTest
