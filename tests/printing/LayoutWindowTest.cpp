// The layout window: arrangement of rulers, scroll bars and preview, zoom, scroll bars and
// wheel, ruler spacing and ticks, mouse marks, events relative to the origin, the repaint service.
#include "printing/LayoutWindow.h"
#include "TestPictures.h"
#include "TestSupport.h"

#include "platform/win/MarkCanvas.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace LayoutWindowTest {

namespace {

// Each window is built while the page source reports no printer, so its preview keeps to the user
// size and the expected pixels do not depend on the machine's printers.
class LayoutWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetPrinterPageSource([] { return std::optional<TPrinterPageCaps>(); });
    }
    // The source is global; an empty function takes the stub out again, so that it does not reach
    // other suites.
    void TearDown() override { SetPrinterPageSource({}); }

    // A window of W x H pixels on a page of PageW x PageH millimetres in tenths of a millimetre.
    static void Setup(TLayoutWindow& L, int W, int H, int PageW, int PageH)
    {
        L.resize(W, H);
        L.SetPrintScale(10);
        // The height comes before the width here, unlike in resize(). The two zeros are the
        // borders, so the print area equals the sheet.
        L.SetUserSize(PageH, PageW, 0, 0);
        L.show();
    }
};

// Pins the geometry of a 400 x 300 window in pixels. The setters are followed directly by the
// reads, with no event processing between, so they must arrange the parts at once.
TEST_F(LayoutWindow, ArrangesRulersScrollBarsAndPreview)
{
    const struct
    {
        const char* Name;
        bool Rulers;
        TBevelCut Inner;
        // QRect takes x, y, width and height, TRect below takes left, top, right and bottom. With
        // rulers the preview starts at 26 and is 355 wide, so it ends at 381, which is also the
        // right edge of the horizontal ruler. The vertical bar is 25 + 259 = 284 deep and meets
        // the top of the horizontal one.
        QRect Preview, HBar, VBar;
        TRect HRuler, VRuler;
    } cases[] = {
        {"rulers", true, bvNone, {26, 26, 355, 255}, {25, 284, 372, 13}, {384, 25, 13, 259},
         {26, 2, 381, 23}, {2, 26, 23, 281}},
        {"no rulers", false, bvNone, {2, 2, 379, 279}, {1, 284, 396, 13}, {384, 1, 13, 283}, {2, 2, 381, 23},
         {2, 2, 23, 281}},
        {"inner bevel", true, bvLowered, {27, 27, 353, 253}, {26, 284, 371, 13}, {384, 26, 13, 258},
         {27, 2, 380, 23}, {2, 27, 23, 280}},
    };
    for (const auto& c : cases) {
        TLayoutWindow l;
        Setup(l, 400, 300, 100, 100);
        l.SetShowRuler(c.Rulers);
        l.SetBevelInner(c.Inner);
        EXPECT_EQ(l.Preview()->geometry(), c.Preview) << c.Name;
        EXPECT_EQ(l.HorzScrollBar()->geometry(), c.HBar) << c.Name;
        EXPECT_EQ(l.VertScrollBar()->geometry(), c.VBar) << c.Name;
        EXPECT_EQ(l.HRulerRect(), c.HRuler) << c.Name;
        EXPECT_EQ(l.VRulerRect(), c.VRuler) << c.Name;
    }
}

// The square sheet is fitted to the smaller side of the preview, its height. A moderate zoom
// therefore outgrows the height first, and just the vertical bar is enabled; at 400 the sheet
// exceeds both sides.
TEST_F(LayoutWindow, ZoomAndScrollBars)
{
    const struct
    {
        const char* Name;
        // Zoom is what the caller asks for, StoredZoom what is kept: values below 50 are raised to
        // 50, and both the window and its preview must report the raised value.
        int Zoom, StoredZoom;
        bool HEnabled, VEnabled;
    } cases[] = {
        {"zoom 30 stores 50", 30, 50, false, false},
        {"sheet smaller than the preview", 100, 100, false, false},
        {"zoom 120: taller than the preview", 120, 120, false, true},
        {"zoom 400: both", 400, 400, true, true},
    };
    for (const auto& c : cases) {
        TLayoutWindow l;
        Setup(l, 400, 300, 100, 100);
        l.SetZoom(c.Zoom);
        const TPreview* p = l.Preview();
        EXPECT_EQ(l.GetZoom(), c.StoredZoom) << c.Name;
        EXPECT_EQ(p->Zoom(), c.StoredZoom) << c.Name;
        EXPECT_EQ(l.HorzScrollBar()->isEnabled(), c.HEnabled) << c.Name;
        EXPECT_EQ(l.VertScrollBar()->isEnabled(), c.VEnabled) << c.Name;
        // Max is the whole zoomed print area and PageSize the visible part, both in pixels. A bar
        // position can thus serve as the preview's offset without conversion.
        EXPECT_EQ(l.HorzScrollBar()->Max(), p->PrintRect().Width()) << c.Name;
        EXPECT_EQ(l.VertScrollBar()->Max(), p->PrintRect().Height()) << c.Name;
        EXPECT_EQ(l.HorzScrollBar()->PageSize(), p->width()) << c.Name;
        EXPECT_EQ(l.VertScrollBar()->PageSize(), p->height()) << c.Name;
        // An integer division: a preview 255 pixels high scrolls by 25.
        EXPECT_EQ(l.VertScrollBar()->singleStep(), p->height() / 10) << c.Name;
    }
}

TEST_F(LayoutWindow, WheelAndScrollEventsMoveTheView)
{
    TLayoutWindow l;
    Setup(l, 400, 300, 100, 100);
    // At this zoom both bars are enabled, which the horizontal and the vertical steps below need.
    l.SetZoom(400);
    TPreview* p = l.Preview();
    std::vector<TScrollCode> horz;
    // Records the code of each horizontal scroll event. The wheel and the dragged thumb both
    // report through this handler.
    l.OnHorzScroll = [&](QObject* Sender, TScrollCode Code, int32_t&) {
        EXPECT_EQ(Sender, l.HorzScrollBar());
        horz.push_back(Code);
    };
    const int step = p->width() / 10;
    l.MouseWheelDown(ssShift, TPoint{});
    EXPECT_EQ(p->OffsetH(), step) << "Shift + wheel down: a tenth of the visible width";
    EXPECT_EQ(p->OffsetV(), 0);
    // The wheel moves the view in one go, so its last event is the closing one and not a tracking
    // code.
    EXPECT_EQ(horz.back(), scEndScroll);
    // Two steps down and one up leave a net offset of one step, a tenth of the visible height.
    l.MouseWheelDown(0, TPoint{});
    l.MouseWheelDown(0, TPoint{});
    l.MouseWheelUp(0, TPoint{});
    EXPECT_EQ(p->OffsetV(), p->height() / 10);
    // The view is one step down, so the second of these would lead to a negative offset; it is
    // held at 0.
    l.MouseWheelUp(0, TPoint{});
    l.MouseWheelUp(0, TPoint{});
    EXPECT_EQ(p->OffsetV(), 0) << "not above the top";

    // Without UpdateRuler a dragged thumb moves the view only when it is released.
    TScrollBar95* bar = l.HorzScrollBar();
    // WhileDragging is the offset with the thumb still held at 120. Without UpdateRuler it is the
    // old position, with it the view is already at 120. After the release both cases end at 120.
    const struct
    {
        bool UpdateRuler;
        int WhileDragging;
    } cases[] = {{false, step}, {true, 120}};
    for (const auto& c : cases) {
        l.SetUpdateRuler(c.UpdateRuler);
        // Sets the starting point for each round; the second would otherwise begin at 120, where
        // the first ended, and could not show a movement.
        bar->SetPosition(step);
        // Qt treats a position set while the slider is down as a drag, and setSliderDown(false) as
        // letting go.
        bar->setSliderDown(true);
        bar->setSliderPosition(120);
        EXPECT_EQ(p->OffsetH(), c.WhileDragging) << c.UpdateRuler;
        // The tracking event is reported even in the case where the view stays put.
        EXPECT_EQ(horz.back(), scTrack);
        bar->setSliderDown(false);
        EXPECT_EQ(p->OffsetH(), 120) << c.UpdateRuler;
    }
}

// The page is 100 x 100 mm, and the tighter side decides. For 40 x 100 the width would allow 250
// but the height just 100, so 100 is the result. For 300 x 300 it is 33, so the lower limit of 50
// that SetZoom applies does not hold here.
TEST_F(LayoutWindow, OptimalZoomAndLayoutRect)
{
    TLayoutWindow l;
    Setup(l, 400, 300, 100, 100);
    const struct
    {
        double Breite, Hoehe;
        int Zoom;
    } cases[] = {{200, 100, 50}, {100, 200, 50}, {50, 50, 200}, {40, 100, 100}, {300, 300, 33}};
    for (const auto& c : cases)
        EXPECT_EQ(l.OptimalZoom(c.Breite, c.Hoehe), c.Zoom) << c.Breite << " x " << c.Hoehe;
    // A side of 0 has no ratio to the page, so the current zoom of 100 comes back instead of a
    // quotient.
    EXPECT_EQ(l.OptimalZoom(0, 100), 100) << "an empty area keeps the zoom";

    // The fixed factor 100, whatever the print scale.
    const struct
    {
        // 100 mm times 100 gives 10000 although the print scale is 10. Both edges belong to the
        // area: 0 and 10000 are inside, -1 and 10001 outside.
        int X, Y;
        bool Inside;
    } points[] = {{0, 0, true}, {10000, 10000, true}, {10001, 0, false}, {-1, 5, false}, {5000, 10001, false}};
    for (const auto& c : points)
        EXPECT_EQ(l.PtInLayoutRect(c.X, c.Y), c.Inside) << c.X << ", " << c.Y;
}

// The spacings are in millimetres and widen as the scale shrinks. Both rulers share one scale, so
// they differ just where the label text matters: a number needs more room along the horizontal
// ruler than along the vertical one.
TEST_F(LayoutWindow, RulerSpacingFollowsTheScale)
{
    const struct
    {
        const char* Name;
        int W, H, PageW, PageH;
        // The last value of each set is the distance between labels. At 400 mm in a 300 pixel
        // window a centimetre is only about 6 pixels, too little for a number, while 5 cm give
        // about 31.
        TRulerSpacing Horz, Vert;
    } cases[] = {
        {"300 mm wide, millimetre ticks", 1300, 500, 300, 100, {1, 5, 10, 10}, {1, 5, 10, 10}},
        {"small: labels every 5 cm", 300, 300, 400, 400, {1, 5, 10, 50}, {1, 5, 10, 50}},
        // 10 cm are 17 pixels: narrower than "00000", taller than a line.
        {"very wide: centimetre steps", 400, 400, 2000, 2000, {10, 50, 100, 200}, {10, 50, 100, 100}},
    };
    for (const auto& c : cases) {
        TLayoutWindow l;
        Setup(l, c.W, c.H, c.PageW, c.PageH);
        EXPECT_EQ(l.HRulerSpacing(), c.Horz) << c.Name;
        EXPECT_EQ(l.VRulerSpacing(), c.Vert) << c.Name;
    }
}

TEST_F(LayoutWindow, RulerTicksLieUnderTheSheetsMillimetres)
{
    TLayoutWindow l;
    Setup(l, 1300, 500, 300, 100);
    // One fixed pixel format, so that the grey test below reads colours independently of the
    // screen's format.
    const QImage img = l.grab().toImage().convertToFormat(QImage::Format_RGB32);
    SaveTestPicture(img, QStringLiteral("layoutwindow-rulers"));
    const TPreview* p = l.Preview();
    // Ticks rise from this row, just above the client area. Short ones still cover the row 5 above
    // it, long ones also the row 7 above.
    const int base = l.GetClientRect().Top - 1;
    // The preview's own offset to the sheet is added. A sheet that starts left of the preview has
    // a negative Left, which counts as 0.
    const int left = l.GetClientRect().Left + 1 + std::max(0, p->SheetRect().Left);
    const auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 80; };
    // Multiples of 5 mm have long ticks. 300 is the far edge of the page, where a scale error
    // would show most.
    const struct
    {
        int Mm;
        bool Long;
    } ticks[] = {{0, true}, {1, false}, {4, false}, {5, true}, {10, true}, {13, false}, {150, true}, {300, true}};
    for (const auto& t : ticks) {
        // Each position is computed from its own millimetre value and rounded once, so rounding
        // errors do not add up along the ruler.
        const int x = left + int(std::nearbyint(t.Mm * p->ScaleX()));
        EXPECT_TRUE(dark(x, base - 3)) << t.Mm;
        EXPECT_TRUE(dark(x, base - 5)) << t.Mm;
        EXPECT_EQ(dark(x, base - 7), t.Long) << t.Mm;
    }
}

TEST_F(LayoutWindow, MouseMarksAndEventsRelativeToTheOrigin)
{
    TLayoutWindow l;
    Setup(l, 400, 300, 100, 100);
    // The origin is given in millimetres, events in tenths: 2 and 3 become the 20 and 30
    // subtracted below. A pointer on the sheet's left edge reports X = -20.
    l.SetOriginX(2);
    l.SetOriginY(3);
    TPreview* p = l.Preview();
    TPoint moved;
    TPoint down;
    int leaving = 0;
    l.OnLayoutMouseMove = [&](QObject* Sender, TShiftState, int32_t X, int32_t Y) {
        EXPECT_EQ(Sender, &l);
        moved = TPoint{X, Y};
    };
    l.OnLayoutMouseDown = [&](QObject*, TMouseButton, TShiftState, int32_t X, int32_t Y) { down = TPoint{X, Y}; };
    l.OnLayoutMouseLeaving = [&](QObject*) { ++leaving; };

    const TRect sheet = p->SheetRect();
    // Moves beside the sheet are still reported, with coordinates beyond the page, but they set no
    // marks in the rulers. All three points lie inside the preview control.
    const struct
    {
        const char* Name;
        QPoint Pixel;
        bool Marks;
    } cases[] = {
        {"over the sheet", {sheet.Left + 50, sheet.Top + 20}, true},
        {"left of the sheet", {sheet.Left - 3, sheet.Top + 20}, false},
        {"below the sheet", {sheet.Left + 10, sheet.Bottom + 2}, false},
    };
    for (const auto& c : cases) {
        // Qt drops a move to where the pointer already is, as an earlier test may have left it.
        QTest::mouseMove(p, c.Pixel + QPoint(1, 1));
        QTest::mouseMove(p, c.Pixel);
        EXPECT_EQ(moved, (TPoint{p->MouseXToMM(c.Pixel.x()) - 20, p->MouseYToMM(c.Pixel.y()) - 30})) << c.Name;
        // INT32_MAX stands for no mark.
        EXPECT_EQ(l.OldMousePosX() != INT32_MAX, c.Marks) << c.Name;
        EXPECT_EQ(l.OldMousePosY() != INT32_MAX, c.Marks) << c.Name;
    }
    QTest::mouseMove(p, QPoint(sheet.Left + 50, sheet.Top + 20));
    // The stored position is one less than the column drawn, which is the pointer's pixel shifted
    // by the preview's place in the window.
    const int markX = l.OldMousePosX() + 1;
    EXPECT_EQ(markX, p->geometry().left() + sheet.Left + 50);
    const QImage marked = l.grab().toImage();
    EXPECT_TRUE(p->MouseCapture());
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(sheet.Left + 50, sheet.Top + 20));
    EXPECT_EQ(down, moved);
    // Sent directly, the event is handled before sendEvent returns, and the real pointer need not
    // move.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(p, &leave);
    EXPECT_EQ(leaving, 1);
    EXPECT_EQ(l.OldMousePosX(), INT32_MAX);
    const QImage unmarked = l.grab().toImage();
    // The mark inverts a dotted column across the horizontal ruler; leaving takes it away.
    int differing = 0;
    // The mark is dotted, so only some rows of the column change; the test asks for more than
    // three and not for all of them.
    for (int y = l.HRulerRect().Top; y < l.HRulerRect().Bottom; ++y)
        differing += marked.pixel(markX, y) != unmarked.pixel(markX, y);
    EXPECT_GT(differing, 3);
    // The strip of the ruler from beside the vertical ruler up to two columns before the mark. It
    // must be identical in both pictures: a mark touches nothing but its own column.
    const QRect besides(l.VRulerRect().Right + 2, 0, markX - l.VRulerRect().Right - 3, l.HRulerRect().Bottom);
    EXPECT_EQ(marked.copy(besides), unmarked.copy(besides));

    const TRect visible = p->VisibleRect();
    EXPECT_EQ(l.VisibleRect(), (TRect{visible.Left - 20, visible.Top - 30, visible.Right - 20, visible.Bottom - 30}));
}

// Repaint must paint before it returns, Invalidate must leave the painting to the next paint of
// the control. A null handle addresses the window too, a foreign handle is ignored.
TEST_F(LayoutWindow, ServesTheDocumentsRepaintRequests)
{
    TLayoutWindow l;
    Setup(l, 400, 300, 100, 100);
    int paints = 0;
    l.OnPaint = [&](QObject* Sender) {
        EXPECT_EQ(Sender, &l);
        // The canvas has to exist while the owner paints, as the owner draws on it from this
        // handler.
        EXPECT_NE(l.LayoutCanvas(), nullptr);
        ++paints;
    };
    TLayoutPreviewService service(&l);
    TPreviewHandle other;
    const struct
    {
        const char* Name;
        TPreviewHandle* Handle;
        bool Served;
    } cases[] = {
        {"the canvas control", l.Preview(), true},
        {"none", nullptr, true},
        {"another view", &other, false},
    };
    for (const auto& c : cases) {
        paints = 0;
        service.Repaint(c.Handle);
        EXPECT_EQ(paints, c.Served ? 1 : 0) << c.Name;
        // Set back between the two requests, so that the paint made by Repaint is not counted for
        // Invalidate.
        paints = 0;
        service.Invalidate(c.Handle, TGPRectF(0, 0, 10, 10));
        EXPECT_EQ(paints, 0) << c.Name << ": only invalidated";
        // Grabbing renders the control, which makes a pending paint happen. With the foreign
        // handle nothing is pending, and the grab manages without calling the owner.
        l.Preview()->grab();
        EXPECT_EQ(paints, c.Served ? 1 : 0) << c.Name;
    }
}

} // namespace

} // namespace LayoutWindowTest
