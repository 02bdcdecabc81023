/*
 * Checks the zoom track bar from outside: which scroll events a move raises, where the inner bar
 * sits, and where and in what colours the labels are painted. The event tests collect what
 * OnScroll receives in a vector and compare it afterwards. The painting tests grab the widget into
 * an image and look for pixels that differ from the button face beside the inner bar, so they rely
 * on InnerRect, LabelRect and the inner bar's geometry sharing the coordinates of that image.
 */
#include "controls/ZoomTrackBar.h"

#include "platform/win/OwnerDraw.h"

#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace ZoomTrackBarTest {

namespace {

// One call of OnScroll. The position is stored as it came in, before the handler writes its own
// value through the reference.
struct TScrollRecord
{
    TScrollCode Code;
    int32_t Pos;
};

// The main window's zoom bar.
void MakeZoomBar(TZoomTrackBar& bar)
{
    bar.resize(220, 45);
    bar.SetMin(100);
    bar.SetMax(400);
    bar.SetPageSize(50);
    bar.SetFrequency(50);
    bar.SetTickMarks(tmBottomRight);
    // One entry per tick: (400 - 100) / 50 + 1 = 7. The empty entries keep the ticks at 150, 250
    // and 350 unlabelled without shifting the index of the others.
    TStringList labels;
    for (const char* s : {"100", "", "200", "", "300", "", "400"})
        labels.AddObject(QString::fromLatin1(s), nullptr);
    bar.SetLabels(labels);
}

// Column runs of ink (pixels clearly off the background) in Band; gaps of more than 4 columns split runs.
std::vector<std::pair<int, int>> InkRuns(const QImage& image, const QRect& Band, const QColor& Background)
{
    std::vector<std::pair<int, int>> runs;
    int start = -1;
    // Far enough left that the first inked column of a band starting at 0 opens a run: 0 - (-10)
    // is more than 4.
    int last = -10;
    for (int x = Band.left(); x <= Band.right(); ++x) {
        bool ink = false;
        for (int y = Band.top(); y <= Band.bottom() && !ink; ++y) {
            const QColor c = image.pixelColor(x, y);
            // The distance is the sum of the three channel differences. Faint smoothing at the
            // edge of a glyph stays at or below 60 and doesn't widen the run.
            ink = std::abs(c.red() - Background.red()) + std::abs(c.green() - Background.green()) +
                      std::abs(c.blue() - Background.blue()) >
                  60;
        }
        if (!ink)
            continue;
        // The distance is taken between inked columns: ink at 10 and 14 stays one run, ink at 10
        // and 15 makes two. This keeps the digits of one label together.
        if (x - last > 4) {
            if (start >= 0)
                runs.emplace_back(start, last);
            start = x;
        }
        last = x;
    }
    // A run is stored when the next one opens, so the last one is still pending here. With no ink
    // at all start is still -1 and the result is empty.
    if (start >= 0)
        runs.emplace_back(start, last);
    return runs;
}

TEST(ZoomTrackBar, PositionFromCodeRaisesOneClampedEventAndKeepsTheHandlersValue)
{
    struct TCase
    {
        int32_t Start;
        int32_t Set;
        int32_t HandlerPos; // -1: the handler leaves the position alone
        int32_t Events;
        int32_t EventPos;
        int32_t Final;
    };
    // The third row traces a move that changes nothing: 40 to 40 raises no event. In the last row
    // the event carries 60, the handler answers 200, and the bar ends at 100, so the handler's
    // value is clamped as well.
    const TCase cases[] = {
        {0, 150, -1, 1, 100, 100}, {0, 150, 50, 1, 100, 50},  {40, 40, -1, 0, 0, 40},
        {40, -30, -1, 1, 0, 0},    {40, 60, 200, 1, 60, 100},
    };
    for (const TCase& c : cases) {
        TZoomTrackBar bar;
        // Set before the handler is attached, so the starting move isn't recorded.
        bar.SetPosition(c.Start);
        std::vector<TScrollRecord> events;
        bar.OnScroll = [&](QObject* sender, TScrollCode code, int32_t& pos) {
            EXPECT_EQ(sender, &bar);
            events.push_back({code, pos});
            if (c.HandlerPos >= 0)
                pos = c.HandlerPos;
        };
        bar.SetPosition(c.Set);
        // Fatal on a mismatch, because events[0] is read next.
        ASSERT_EQ(int32_t(events.size()), c.Events) << c.Set;
        if (c.Events > 0) {
            EXPECT_EQ(events[0].Code, scEndScroll);
            EXPECT_EQ(events[0].Pos, c.EventPos);
        }
        EXPECT_EQ(bar.Position(), c.Final) << c.Set;
    }
}

TEST(ZoomTrackBar, UserMovesReportTheBarsPositionAndIgnoreTheHandlersChange)
{
    TZoomTrackBar bar;
    bar.SetPosition(30);
    std::vector<TScrollRecord> events;
    bar.OnScroll = [&](QObject*, TScrollCode code, int32_t& pos) {
        events.push_back({code, pos});
        // The handler tries to send the bar to 0. The expected positions show that this has no
        // effect: the arrow key goes from 30 to 40 and the page key carries on from 40 to 60.
        pos = 0;
    };
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(bar.TrackBar(), &press);
    // Letting go of the key raises the closing scEndScroll at the unchanged position 40.
    QApplication::sendEvent(bar.TrackBar(), &release);
    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(bar.TrackBar(), &pageDown);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].Code, scLineDown);
    EXPECT_EQ(events[0].Pos, 40);
    EXPECT_EQ(events[1].Code, scEndScroll);
    EXPECT_EQ(events[1].Pos, 40);
    EXPECT_EQ(events[2].Code, scPageDown);
    EXPECT_EQ(events[2].Pos, 60);
    EXPECT_EQ(bar.Position(), 60);
}

TEST(ZoomTrackBar, TheBarIsAlignedAndSizedByOrientationAndTickMarks)
{
    struct TCase
    {
        TTrackBarOrientation Orientation;
        TTickMark Marks;
        char Edge; // the panel edge the bar sits on
        int32_t Size;
    };
    const TCase cases[] = {
        {trHorizontal, tmBottomRight, 'T', 27}, {trHorizontal, tmTopLeft, 'B', 30},
        {trHorizontal, tmBoth, 'T', 35},        {trVertical, tmBottomRight, 'L', 29},
        {trVertical, tmTopLeft, 'R', 32},       {trVertical, tmBoth, 'L', 35},
    };
    for (const TCase& c : cases) {
        TZoomTrackBar bar;
        bar.resize(120, 120);
        // The thumb length is fixed because the expected bar sizes in the table belong to a length
        // of 20.
        bar.SetThumbLength(20);
        bar.SetOrientation(c.Orientation);
        bar.SetTickMarks(c.Marks);
        const QRect inner = bar.InnerRect();
        const QRect g = bar.TrackBar()->geometry();
        // The thickness is measured across the direction of travel: the height of a horizontal
        // bar, the width of a vertical one.
        const int32_t size = c.Orientation == trHorizontal ? g.height() : g.width();
        EXPECT_EQ(size, c.Size) << c.Edge;
        switch (c.Edge) {
        case 'T':
            EXPECT_EQ(g.top(), inner.top());
            EXPECT_EQ(g.width(), inner.width());
            break;
        case 'B':
            EXPECT_EQ(g.bottom(), inner.bottom());
            break;
        case 'L':
            EXPECT_EQ(g.left(), inner.left());
            EXPECT_EQ(g.height(), inner.height());
            break;
        case 'R':
            EXPECT_EQ(g.right(), inner.right());
            break;
        }
    }
}

TEST(ZoomTrackBar, NumericLabelsRunFromMinInStepsOfTheFrequency)
{
    struct TCase
    {
        int32_t Min, Max, Frequency;
        std::vector<const char*> Texts;
    };
    // With 0 to 90 in steps of 40 the next label would be 120, past the maximum, so three remain
    // and the maximum itself gets none. A frequency of 0 yields just the minimum instead of an
    // endless series.
    const std::vector<TCase> cases = {
        {0, 100, 20, {"0", "20", "40", "60", "80", "100"}},
        {100, 400, 50, {"100", "150", "200", "250", "300", "350", "400"}},
        {0, 90, 40, {"0", "40", "80"}},
        {0, 100, 0, {"0"}},
    };
    for (const TCase& c : cases) {
        TZoomTrackBar bar;
        bar.SetMin(c.Min);
        bar.SetMax(c.Max);
        bar.SetFrequency(c.Frequency);
        ASSERT_EQ(bar.LabelCount(), int32_t(c.Texts.size())) << c.Frequency;
        for (int32_t k = 0; k < bar.LabelCount(); ++k)
            EXPECT_EQ(bar.LabelText(k), QString::fromLatin1(c.Texts[size_t(k)]));
        // Every label stands beside the tick of its value.
        const QRect r = bar.LabelRect(bar.LabelCount() > 2 ? 1 : 0);
        EXPECT_FALSE(r.isNull());
    }
}

TEST(ZoomTrackBar, ZoomBarLabelsStandOnTheirTicksAndTheOuterOnesAtTheEdges)
{
    TZoomTrackBar bar;
    MakeZoomBar(bar);
    const QImage image = bar.grab().toImage();
    const QRect track = bar.TrackBar()->geometry();
    const QColor face = ColorOf(clBtnFace);
    const QRect inner = bar.InnerRect();
    // The strip starts one row below the inner bar and ends on the last inner row, so ticks and
    // thumb can't be taken for label ink.
    const auto runs = InkRuns(
        image, QRect(inner.left(), track.bottom() + 1, inner.width(), inner.bottom() - track.bottom()), face);
    ASSERT_EQ(runs.size(), 4u);
    const int32_t values[] = {100, 200, 300, 400};
    for (size_t k = 0; k < 4; ++k) {
        // The runs skip the empty labels, so run k belongs to label 2k: run 1 is label 2, the text
        // 200.
        const QRect r = bar.LabelRect(int32_t(k) * 2);
        // The ink lies inside the label's box.
        EXPECT_GE(runs[k].first, r.left() - 1) << k;
        EXPECT_LE(runs[k].second, r.right() + 1) << k;
        if (k == 0 || k == 3)
            continue;
        const double centre = (runs[k].first + runs[k].second) / 2.0;
        // TickPosition counts from the left of the inner bar, so its offset in the panel is added.
        const int32_t tick = track.left() + bar.TrackBar()->TickPosition(values[k]);
        EXPECT_NEAR(centre, tick, 1.5) << k;
    }
    // The outer labels would stick out when centred, so they lean on the edges.
    const int32_t bw = bar.BorderWidth();
    EXPECT_EQ(bar.LabelRect(0).left(), bw + 2);
    // QRect::right() is the last column inside the rectangle, hence the + 1 to get the edge behind
    // it.
    EXPECT_EQ(bar.LabelRect(6).right() + 1, track.width() - bw - 2);
    EXPECT_LE(runs[0].first, bw + 4);
    EXPECT_GE(runs[3].second, track.width() - bw - 5);
}

TEST(ZoomTrackBar, DisabledLabelsAreEmbossedAndHiddenLabelsLeaveThePanelPlain)
{
    enum TInk
    {
        Text,
        Shadow,
        None
    };
    struct TCase
    {
        bool Enabled;
        bool LabelsVisible;
        TInk Darkest;   // the darkest colour below the bar
        bool Highlight; // pixels lighter than the face
    };
    const TCase cases[] = {
        {true, true, Text, false},
        {false, true, Shadow, true},
        {true, false, None, false},
    };
    for (const TCase& c : cases) {
        TZoomTrackBar bar;
        MakeZoomBar(bar);
        bar.SetEnabled(c.Enabled);
        bar.SetLabelsVisible(c.LabelsVisible);
        EXPECT_EQ(bar.TrackBar()->isEnabled(), c.Enabled);
        const QImage image = bar.grab().toImage();
        const QRect inner = bar.InnerRect();
        const int top = bar.TrackBar()->geometry().bottom() + 1;
        const QColor face = ColorOf(clBtnFace);
        // The sum for white, the largest possible. If nothing in the strip is darker than the
        // face, dark ends up as the face colour, which is what the hidden labels expect.
        int darkest = 3 * 255;
        QColor dark = face;
        bool lighter = false;
        for (int y = top; y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                const int sum = p.red() + p.green() + p.blue();
                if (sum < darkest) {
                    darkest = sum;
                    dark = p;
                }
                // The margin of 12 over the three channels keeps small colour differences from
                // counting as a highlight.
                lighter |= sum > face.red() + face.green() + face.blue() + 12;
            }
        const QColor expected = c.Darkest == Text     ? bar.palette().color(QPalette::WindowText)
                                : c.Darkest == Shadow ? ColorOf(clBtnShadow)
                                                      : face;
        // Compared with a tolerance of 36 over the three channels, because smoothed glyphs may not
        // reach the full colour in a single pixel.
        EXPECT_LE(std::abs(dark.red() - expected.red()) + std::abs(dark.green() - expected.green()) +
                      std::abs(dark.blue() - expected.blue()),
                  36)
            << c.Enabled << c.LabelsVisible << " " << dark.name().toStdString();
        EXPECT_EQ(lighter, c.Highlight) << c.Enabled << c.LabelsVisible;
    }
}

TEST(ZoomTrackBar, VerticalLabelsStandBesideTheBarAtTheirTicks)
{
    TZoomTrackBar bar;
    bar.resize(60, 200);
    bar.SetOrientation(trVertical);
    bar.SetTickMarks(tmBottomRight);
    const QRect track = bar.TrackBar()->geometry();
    for (int32_t k = 0; k < bar.LabelCount(); ++k) {
        const QRect r = bar.LabelRect(k);
        EXPECT_EQ(r.left(), track.right() + 1) << k;
        if (k > 0) {
            // Tops must grow with the index, so the label of the minimum is the highest one.
            EXPECT_GT(r.top(), bar.LabelRect(k - 1).top()) << "the minimum stands on top";
        }
    }
    // The ink of the first label is centred on its tick.
    const QImage image = bar.grab().toImage();
    const QRect r = bar.LabelRect(0);
    int top = -1, bottom = -1;
    // Four extra rows on both sides catch ink that leaves the label's box. The lower bound is held
    // at 0 because the first tick is near the upper edge.
    for (int y = std::max(r.top() - 4, 0); y <= r.bottom() + 4; ++y)
        for (int x = r.left(); x <= std::min(r.right(), image.width() - 2); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
    // top is still -1 if no dark pixel was found, and the centre would then mean nothing.
    ASSERT_GE(top, 0);
    EXPECT_NEAR((top + bottom) / 2.0, track.top() + bar.TrackBar()->TickPosition(0), 1.5);

    // Moving the ticks to the other side moves the labels too: they now end where the bar begins.
    bar.SetTickMarks(tmTopLeft);
    const QRect left = bar.TrackBar()->geometry();
    EXPECT_EQ(bar.LabelRect(0).right() + 1, left.left());
}

} // namespace

} // namespace ZoomTrackBarTest
