// The sheet preview: fitting, zoom, conversions, the painting mapping, the buffered paint with
// the owner's content, the inverting overlay, the printer page and dropped files.
#include "printing/Preview.h"
#include "TestPictures.h"
#include "TestSupport.h"

#include "foundation/StringList.h"
#include "platform/win/MarkCanvas.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace PreviewTest {

namespace {

// The page source reports no printer in these tests, so a new preview uses the user size. Tests of
// the printer page put in their own source.
class Preview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetPrinterPageSource([] { return std::optional<TPrinterPageCaps>(); });
    }
    void TearDown() override { SetPrinterPageSource({}); }

    // A preview of Width x Height pixels showing a page of PageW x PageH sheet units.
    static void Setup(TPreview& P, int W, int H, int PageW, int PageH, int Border = 0)
    {
        // The size goes first, so that SetUserSize fits the page into the final control. It takes
        // the height before the width, and the same border for both directions.
        P.resize(W, H);
        P.SetUserSize(PageH, PageW, Border, Border);
    }
};

// Zoom 100 fits the sheet into the control with 4 pixels left free on each side. A 200 x 100 sheet
// in 108 x 108 pixels becomes 100 x 50 and is centred at (108 - 50) / 2 = 29 from the top.
TEST_F(Preview, FitsZoomsAndPlacesTheSheet)
{
    const struct
    {
        const char* Name;
        int W, H, PageW, PageH, Border, Zoom;
        bool Centered;
        int StoredZoom;
        // Sheet is the visible part of the paper, Print the area inside the border. In the
        // bordered case one unit is one pixel, so 4 + 10 = 14 is its left edge.
        TRect Sheet, Print;
    } cases[] = {
        {"same aspect", 208, 108, 200, 100, 0, 100, true, 100, {4, 4, 204, 104}, {4, 4, 204, 104}},
        {"wide sheet in a square control", 108, 108, 200, 100, 0, 100, true, 100, {4, 29, 104, 79}, {4, 29, 104, 79}},
        {"tall sheet, border", 108, 208, 100, 200, 10, 100, true, 100, {4, 4, 104, 204}, {14, 14, 94, 194}},
        {"not centred", 208, 108, 100, 100, 0, 100, false, 100, {0, 0, 100, 100}, {0, 0, 100, 100}},
        {"zoom 10 stores 50", 108, 108, 100, 100, 0, 10, true, 50, {29, 29, 79, 79}, {29, 29, 79, 79}},
        {"zoom 50 stays", 108, 108, 100, 100, 0, 50, true, 50, {29, 29, 79, 79}, {29, 29, 79, 79}},
        // c = d = round((108 - 400) / 2) = -146: the sheet is clipped, the print area starts outside.
        {"zoom 400", 108, 108, 100, 100, 10, 400, true, 400, {0, 0, 108, 108}, {-106, -106, 214, 214}},
    };
    for (const auto& c : cases) {
        TPreview p;
        Setup(p, c.W, c.H, c.PageW, c.PageH, c.Border);
        p.SetCentered(c.Centered);
        p.SetZoom(c.Zoom);
        EXPECT_EQ(p.Zoom(), c.StoredZoom) << c.Name;
        EXPECT_EQ(p.SheetRect(), c.Sheet) << c.Name;
        EXPECT_EQ(p.PrintRect(), c.Print) << c.Name;
        // The width is in sheet units, the page less a border on both sides, and does not change
        // with the zoom.
        EXPECT_EQ(p.PrintWidth(), c.PageW - 2 * c.Border) << c.Name;
    }
}

// A size below 1 would leave the fit without a page to divide by, so each way of setting it raises
// the value to 1.
TEST_F(Preview, UserSizesAreAtLeastOne)
{
    TPreview p;
    p.SetUserWidth(0);
    p.SetUserHeight(-5);
    EXPECT_EQ(p.UserWidth(), 1);
    EXPECT_EQ(p.UserHeight(), 1);
    p.SetUserSize(0, 0, 0, 0);
    EXPECT_EQ(p.PageWidth(), 1);
    p.SetViewport(200.4, 99.6, 4.5, 5.5); // offsets round half to even
    EXPECT_EQ(p.UserWidth(), 200);
    EXPECT_EQ(p.UserHeight(), 100);
    EXPECT_EQ(p.UserOffsetX(), 4);
    EXPECT_EQ(p.UserOffsetY(), 6);
}

TEST_F(Preview, ConvertsBetweenPixelsAndSheetCoordinates)
{
    // 108 x 108 pixels, page 100 x 100 mm: one pixel per millimetre at zoom 100, sheet at (4, 4).
    const struct
    {
        const char* Name;
        // The value is ((pixel + scroll - sheet's left) / pixels per millimetre + user offset) *
        // print scale. Scrolled by 20 at zoom 200, pixel 0 gives 20 / 2 * 10 = 100. Points left of
        // the sheet are not clamped: -4 pixels give -40.
        int Zoom, PrintScale, UserOffsetX, OffsetH, Pixel, Expected;
    } cases[] = {
        {"sheet's left edge", 100, 10, 0, 0, 4, 0},
        {"user offset 5", 100, 10, 5, 0, 4, 50},
        {"50 pixels in", 100, 10, 0, 0, 54, 500},
        {"default print scale", 100, 100, 0, 0, 54, 5000},
        {"zoom 200", 200, 10, 0, 0, 54, 270},
        {"scrolled 20 pixels", 200, 10, 0, 20, 0, 100},
        {"left of the sheet", 100, 10, 0, 0, 0, -40},
    };
    for (const auto& c : cases) {
        TPreview p;
        Setup(p, 108, 108, 100, 100);
        // The cases with zoom 200 are not centred, so their sheet begins at pixel 0 and not at 4.
        p.SetCentered(c.Zoom == 100);
        p.SetZoom(c.Zoom);
        p.SetPrintScale(c.PrintScale);
        p.SetUserOffsetX(c.UserOffsetX);
        p.SetUserOffsetY(c.UserOffsetX);
        p.SetOffsetH(c.OffsetH);
        p.SetOffsetV(c.OffsetH);
        EXPECT_EQ(p.MouseXToMM(c.Pixel), c.Expected) << c.Name;
        EXPECT_EQ(p.MouseYToMM(c.Pixel), c.Expected) << c.Name;
    }
    TPreview p;
    Setup(p, 108, 108, 100, 100);
    p.SetPrintScale(10);
    // The result counts from the sheet's corner: 500 units are 50 pixels, without the 4 of the
    // margin.
    EXPECT_EQ(p.SheetPosToWinPos(TPoint{500, 255}), (TPoint{50, 26})); // 25.5 rounds to even
    EXPECT_EQ(p.SheetRectToWinRect(TRect{0, 0, 1000, 500}), (TRect{0, 0, 100, 50}));
    EXPECT_EQ(p.PageRect(), (TRect{0, 0, 1000, 1000}));
    p.SetZoom(200);
    p.SetCentered(false);
    p.SetOffsetH(30);
    // At zoom 200 a millimetre has 2 pixels, so 30 pixels of scrolling are 15 mm or 150 units.
    EXPECT_FLOAT_EQ(p.GetOffsetH(), 150.0f);
    EXPECT_EQ(p.VisibleSheetRect(), (TRect{-150, 0, 390, 540}));
}

TEST_F(Preview, MappingIsTheDeviceContextsAndTurnsAboutTheRotationRectangle)
{
    // Window extent 1000 units on 100 pixels: 0.1 pixel per unit, viewport origin at the sheet.
    const struct
    {
        const char* Name;
        // Both are subtracted from the sheet's place at 4: a user offset of 5 mm is 5 pixels and
        // gives -1, scrolling by 3 pixels gives 1.
        int UserOffset, Scroll;
        bool Turned;
        QTransform Expected;
    } cases[] = {
        {"plain", 0, 0, false, QTransform(0.1, 0, 0, 0.1, 4, 4)},
        {"user offset", 5, 0, false, QTransform(0.1, 0, 0, 0.1, -1, -1)},
        {"scrolled", 0, 3, false, QTransform(0.1, 0, 0, 0.1, 1, 1)},
        // The rectangle's bottom-right (300, 400) lies at (34, 44); axes run left and up from it.
        {"turned", 0, 0, true, QTransform(-0.1, 0, 0, -0.1, 34, 44)},
        // Corner at (29, 39); the window origin (50, 50) lands there.
        {"turned with user offset", 5, 0, true, QTransform(-0.1, 0, 0, -0.1, 34, 44)},
    };
    // The turned mapping is a half turn, with both factors negative. The far corner (300, 400)
    // then maps to 34 - 30 = 4 and 44 - 40 = 4, so the rectangle's extent still begins at the
    // sheet's corner.
    const TRect rot{100, 200, 300, 400};
    for (const auto& c : cases) {
        TPreview p;
        Setup(p, 108, 108, 100, 100);
        p.SetPrintScale(10);
        p.SetUserOffsetX(c.UserOffset);
        p.SetUserOffsetY(c.UserOffset);
        p.SetOffsetH(c.Scroll);
        p.SetOffsetV(c.Scroll);
        const QTransform m = p.Mapping(c.Turned ? &rot : nullptr);
        EXPECT_EQ(m, c.Expected) << c.Name;
        // The overlay's prepared mapping is the same one.
        p.PrepareCanvas(c.Turned ? &rot : nullptr);
        // Compared point by point: if the two mappings differed, the overlay would be drawn beside
        // the painted content.
        for (const QPoint& l : {QPoint(0, 0), QPoint(300, 400), QPoint(1000, 500)})
            EXPECT_EQ(p.Canvas()->LPtoDP(l), m.map(l)) << c.Name;
        // Undoes PrepareCanvas; the two calls belong together as a pair.
        p.RestoreCanvas();
    }
    TPreview p;
    Setup(p, 108, 108, 100, 100);
    p.SetPrintScale(10);
    p.SetUserOffsetX(5);
    p.SetUserOffsetY(5);
    // The user offset moves the point by 50 units or 5 pixels, from (34, 44) to (29, 39).
    EXPECT_EQ(p.Mapping(&rot).map(QPointF(50, 50)), QPointF(29, 39));
}

// A shown preview that has painted once. The control fits its page at one pixel per millimetre
// with the sheet at (4, 4), so a position in millimetres plus 4 is the pixel the tests look at.
class PaintedPreview : public Preview
{
protected:
    void SetUp() override
    {
        Preview::SetUp();
        Setup(P, 208, 108, 200, 100, 10);
        P.SetPrintScale(10);
        P.SetColor(clGray);
        // The owner's content: a green square from (0, 0) to (50, 50) mm in sheet coordinates.
        P.OnPaint = [this](QObject*) {
            // Counts the owner's paints, by which the tests tell a new paint from a mere copy of
            // the buffer.
            ++Paints;
            QPainter* painter = P.PaintCanvas()->Handle();
            // In tenths of a millimetre; on screen the square covers the pixels 4 to 53.
            painter->fillRect(QRect(0, 0, 500, 500), Qt::green);
        };
        P.show();
        P.PaintNow();
    }
    QImage Screen() { return P.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    TPreview P;
    int Paints = 0;
};

TEST_F(PaintedPreview, PaintsBackgroundSheetAndTheOwnersContent)
{
    const struct
    {
        const char* Name;
        bool ShowPrintRect;
        // (30, 30) is in the green square, (150, 80) on free paper, and (200, 6) in the 10 pixel
        // border at the top right.
        QPoint Pixel;
        QColor Expected;
    } cases[] = {
        {"owner's content", false, {30, 30}, Qt::green},
        {"sheet", false, {150, 80}, Qt::white},
        {"border without print rect", false, {200, 6}, Qt::white},
        {"print area", true, {150, 80}, Qt::white},
        {"owner's content with print rect", true, {30, 30}, Qt::green},
    };
    for (const auto& c : cases) {
        P.SetShowPrintRect(c.ShowPrintRect);
        EXPECT_EQ(Screen().pixelColor(c.Pixel), c.Expected) << c.Name;
    }
    // The unprintable border is hatched red on white.
    P.SetShowPrintRect(true);
    const QImage img = Screen();
    int red = 0;
    int white = 0;
    // From beside the green square to the sheet's right edge, over the full depth of the top
    // border: 144 x 10 pixels. Red and white must add up to all 1440, so no other colour may
    // appear.
    for (int x = 60; x < 204; ++x) { // right of the owner's content
        for (int y = 4; y < 14; ++y) {
            red += img.pixelColor(x, y) == QColor(Qt::red);
            white += img.pixelColor(x, y) == QColor(Qt::white);
        }
    }
    EXPECT_GT(red, 100);
    EXPECT_GT(white, 100);
    EXPECT_EQ(red + white, 144 * 10);
    SaveTestPicture(img, QStringLiteral("preview"));
}

// The overlay inverts pixels, so a second identical call takes it away. It must do so without
// asking the owner to paint, for turned rectangles and for swapped corners too.
TEST_F(PaintedPreview, OverlayDrawnTwiceRestoresEveryPixel)
{
    const TRect rot{0, 0, 2000, 1000};
    const struct
    {
        const char* Name;
        std::function<void()> Draw;
    } cases[] = {
        {"focus", [&] { P.DrawFocusRect(TRect{100, 100, 1200, 800}, nullptr); }},
        {"focus turned", [&] { P.DrawFocusRect(TRect{100, 100, 1200, 800}, &rot); }},
        {"selection", [&] { P.DrawSelectRect(300, 200, 900, 700); }},
        {"selection reversed", [&] { P.DrawSelectRect(TRect{900, 700, 300, 200}); }},
    };
    const QImage before = Screen();
    for (const auto& c : cases) {
        // Read afresh for each case; drawing the outline and grabbing the screen must leave the
        // count alone.
        const int paints = Paints;
        c.Draw();
        const QImage once = Screen();
        EXPECT_NE(once, before) << c.Name;
        c.Draw();
        EXPECT_EQ(Screen(), before) << c.Name;
        EXPECT_EQ(Paints, paints) << c.Name << ": the owner did not paint again";
    }
    // Blue for focus; the painted buffer takes the outline away.
    P.DrawFocusRect(TRect{100, 100, 1200, 800}, nullptr);
    const QImage focus = Screen();
    SaveTestPicture(focus, QStringLiteral("preview-focus"));
    // The top edge lies at 10 mm, pixel 14, and one row on either side is searched as well. The
    // line is dotted: more than 15 of the 64 columns are blue, but not all of them.
    int blue = 0;
    for (int x = 60; x < 124; ++x) // along the top edge at (10, 10) mm, right of the content
        for (int y = 13; y <= 15; ++y)
            blue += focus.pixelColor(x, y) == QColor(Qt::blue);
    EXPECT_GT(blue, 15);
    EXPECT_LT(blue, 64);
    // The buffer holds no outline, so a full paint removes it. After that the outline must not be
    // drawn a second time for removal, as that would make it appear again.
    P.PaintNow();
    EXPECT_EQ(Screen(), before);
    P.DrawFocusRect(TRect{100, 100, 1200, 800}, nullptr);
    P.Invalidate();
    EXPECT_EQ(Screen(), before);
}

// A request from within the owner's handler must not nest. It is remembered, and several of them
// make a single further paint once the running one has ended: 1 + 1 = 2.
TEST_F(PaintedPreview, PaintRequestedDuringAPaintFollowsOnce)
{
    P.OnPaint = [this](QObject*) {
        // Just the first paint asks for more; otherwise each following paint would request the
        // next one.
        if (++Paints == 1) {
            P.PaintNow();
            P.PaintNow();
        }
    };
    // SetUp has painted already, so the count starts anew.
    Paints = 0;
    P.PaintNow();
    EXPECT_EQ(Paints, 2);
}

TEST_F(Preview, PrinterPageComesFromThePrinter)
{
    TPreview p;
    p.SetPrinterPage(true);
    // The request is dropped and not kept for later: the property reads false, and the page keeps
    // its user size of 100.
    EXPECT_FALSE(p.PrinterPage()) << "no usable printer";
    EXPECT_EQ(p.PageWidth(), 100);

    TPrinterPageCaps caps;
    // At 600 dpi the 4961 dots are 210.02 mm and the 7016 dots 297.01 mm, which gives an A4 page.
    // The offset of 100 dots is 4.23 mm and counts as 4.
    caps.LogPixelsX = caps.LogPixelsY = 600;
    caps.PhysicalWidth = 4961;
    caps.PhysicalHeight = 7016;
    caps.PhysicalOffsetX = 100;
    caps.PhysicalOffsetY = 142; // 6.01 mm
    caps.HorzSize = 202;
    caps.VertSize = 285;
    // The source holds a copy of the values, so a later change to caps has no effect until the
    // source is set again.
    SetPrinterPageSource([caps] { return std::optional<TPrinterPageCaps>(caps); });
    TPreview q;
    EXPECT_TRUE(q.PrinterPage()) << "a new preview shows the printer page";
    q.resize(218, 305);
    // Qt holds back the resize event of a hidden widget until it is shown, so the layout is
    // brought up to date by hand.
    q.Resize();
    EXPECT_EQ(q.PageWidth(), 210);
    EXPECT_EQ(q.PageHeight(), 297);
    EXPECT_EQ(q.PrintWidth(), 202);
    EXPECT_EQ(q.PrintHeight(), 285);
    EXPECT_EQ(q.SheetRect(), (TRect{4, 4, 214, 301}));
    // The page fits at one pixel per millimetre. The print area starts at 4 + 4 = 8 and 4 + 6 = 10
    // and adds the printable 202 x 285 mm.
    EXPECT_EQ(q.PrintRect(), (TRect{8, 10, 210, 295}));
    q.SetUserWidth(50); // user sizes do not move the printer page
    EXPECT_EQ(q.PageWidth(), 210);
    // The width of 50 set above was stored all the same and comes into force now.
    q.SetPrinterPage(false);
    EXPECT_EQ(q.PageWidth(), 50);

    caps.PhysicalWidth = 1; // rounds to a page of no width
    SetPrinterPageSource([caps] { return std::optional<TPrinterPageCaps>(caps); });
    const TRect sheet = q.SheetRect();
    q.SetPrinterPage(true);
    // One dot is 0.04 mm and rounds to 0. There is no scale for such a page, so the fit is skipped
    // and the old rectangles stay.
    EXPECT_EQ(q.PageWidth(), 0);
    EXPECT_EQ(q.SheetRect(), sheet) << "the layout stays as it was";
}

TEST_F(Preview, DroppedFilesAndMouseReachTheOwnerInSheetCoordinates)
{
    const struct
    {
        const char* Name;
        bool Raw, Accept;
        bool Dropped;
        // The drop at pixel (100, 50) becomes (100 - 4) * 10 = 960 and (50 - 4) * 10 = 460, unless
        // raw positions are asked for.
        TPoint Pos;
    } cases[] = {
        {"sheet coordinates", false, true, true, {960, 460}},
        {"raw pixels", true, true, true, {100, 50}},
        {"refused", false, false, false, {}},
    };
    for (const auto& c : cases) {
        TPreview p;
        Setup(p, 108, 108, 100, 100);
        p.SetPrintScale(10);
        p.SetRawMousePos(c.Raw);
        p.SetAcceptFiles(true);
        bool dropped = false;
        TPoint pos;
        QString file;
        // The owner decides through the reference. If it refuses, OnDropFiles is not called and
        // the position is not looked at.
        p.OnAcceptFiles = [&](QWidget*, const TStrings&, bool& Accept) { Accept = c.Accept; };
        p.OnDropFiles = [&](QWidget*, const TStrings& Files, TPoint DropPos) {
            dropped = true;
            pos = DropPos;
            file = Files.Strings(0);
        };
        TStringList files;
        files.AddObject(QStringLiteral("/tmp/Bild.png"), nullptr);
        p.DropFiles(files, TPoint{100, 50});
        EXPECT_EQ(dropped, c.Dropped) << c.Name;
        if (c.Dropped) {
            EXPECT_EQ(pos, c.Pos) << c.Name;
            EXPECT_EQ(file, QStringLiteral("/tmp/Bild.png")) << c.Name;
        }
    }

    TPreview p;
    Setup(p, 108, 108, 100, 100);
    p.SetPrintScale(10);
    p.show();
    TPoint down;
    // Starts as the left button, so that reading the right one proves the handler ran.
    TMouseButton button = mbLeft;
    int clicks = 0;
    p.OnMouseDown = [&](QObject*, TMouseButton B, TShiftState, int32_t X, int32_t Y) {
        button = B;
        down = TPoint{X, Y};
    };
    p.OnClick = [&](QObject*) { ++clicks; };
    QTest::mouseClick(&p, Qt::RightButton, {}, QPoint(54, 14));
    EXPECT_EQ(button, mbRight);
    EXPECT_EQ(down, (TPoint{500, 100}));
    // A right click is reported as a press but does not count as a click.
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(14, 54));
    EXPECT_EQ(down, (TPoint{100, 500}));
    EXPECT_EQ(clicks, 1);
    // An exception must not travel through Qt's event handling, so the preview catches it. The
    // click that belongs to the press is still reported.
    p.OnMouseDown = [](QObject*, TMouseButton, TShiftState, int32_t, int32_t) { throw std::runtime_error("x"); };
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(14, 54)); // stays inside the handler
    EXPECT_EQ(clicks, 2);

    // A captured mouse dragged out of the control reports leaving once and is released.
    int leaving = 0;
    p.OnMouseLeaving = [&](QObject*) { ++leaving; };
    // With the capture set, the preview itself has to notice that the pointer has left its 108
    // pixels.
    p.SetMouseCapture(true);
    QTest::mousePress(&p, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(&p, QPoint(60, 60));
    EXPECT_EQ(leaving, 0);
    QTest::mouseMove(&p, QPoint(130, 60));
    // Already outside and no longer captured, so this move must not report leaving a second time.
    QTest::mouseMove(&p, QPoint(140, 60));
    EXPECT_EQ(leaving, 1);
    EXPECT_FALSE(p.MouseCapture());
    // Lets go of the button pressed above, so that the simulated mouse does not enter the next
    // test with it held down.
    QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(140, 60));
}

} // namespace

} // namespace PreviewTest
