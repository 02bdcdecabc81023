/*
 * Checks a scrolling paint box, and a zooming edit box that shares its scrolling, on real widgets
 * that are shown before anything is measured. Each test makes its own box, sets a scroll size and
 * reads sizes, scroll bar values or pixels back. The zoom tests follow sizes and mouse positions
 * through the scale. The layer test feeds three paint handlers into one bitmap, asking for a
 * repaint and then Compose before it reads the image.
 */
#include "controls/PelScrollingPaintBox.h"

#include "platform/win/Canvas.h"

#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace PelScrollingPaintBoxTest {

namespace {

// A box of 200 x 150 client pixels, shown.
template <class T> void ShowBox(T& Box)
{
    Box.resize(200, 150);
    Box.show();
    // Showing and resizing post events; handling them here settles the client size before a test
    // reads it.
    QApplication::processEvents();
}

} // namespace

TEST(PelScrollingPaintBox, ScrollSizeKeepsTheClientSizeUnlessAutoSize)
{
    TPelScrollingPaintBox box;
    ShowBox(box);
    box.SetScrollSize(50, 40);
    EXPECT_EQ(box.ScrollWidth(), box.ClientSize().width());
    EXPECT_EQ(box.ScrollHeight(), box.ClientSize().height());
    box.SetAutoSize(true);
    box.SetScrollSize(50, 40);
    EXPECT_EQ(box.ScrollRect(), QRect(0, 0, 50, 40));
}

TEST(PelScrollingPaintBox, MakeVisibleScrollsToPointsAndRectanglesOnly)
{
    TPelScrollingPaintBox box;
    ShowBox(box);
    box.SetScrollSize(1000, 800);
    QApplication::processEvents();
    // Read after the large scroll size has been handled, since scroll bars that appear take room
    // from the client.
    const QSize client = box.ClientSize();
    // outside the area: nothing
    box.MakeVisible(QPoint(1200, 900));
    EXPECT_EQ(box.VisibleRect().topLeft(), QPoint(0, 0));
    box.MakeVisible(QPoint(client.width() + 30, 10));
    EXPECT_EQ(box.horizontalScrollBar()->value(), 30);
    EXPECT_EQ(box.VisibleRect().left(), 30);
    // back to the left edge of a rectangle left of the view
    box.MakeVisible(QRect(5, 0, 10, 10));
    EXPECT_EQ(box.horizontalScrollBar()->value(), 5);
    // a rectangle wider than the client lands with its left edge at the left
    box.MakeVisible(QRect(400, 300, client.width() + 50, 10));
    EXPECT_EQ(box.horizontalScrollBar()->value(), 400);
    // The lower edge is 300 + 10 = 310, so the view moves down just far enough to show it.
    EXPECT_EQ(box.verticalScrollBar()->value(), 310 - client.height());
}

TEST(GPEditBox, ZoomChangesScaleSizeAndFiresOnlyOnChange)
{
    TGPEditBox box;
    ShowBox(box);
    box.SetAutoSize(true);
    box.SetScrollWidth(300);
    box.SetScrollHeight(120);
    int fired = 0;
    box.OnZooming = [&](TGPEditBox*, float) { ++fired; };
    box.SetZoom(100);
    EXPECT_EQ(fired, 0);
    box.SetZoom(250);
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(box.Scale(), 2.5f);
    EXPECT_EQ(box.Zoom(), 250);
    // 300 x 2.5 = 750 and 120 x 2.5 = 300; OutRect stays in unzoomed units while the bitmaps
    // follow the zoomed size.
    EXPECT_EQ(box.ScrollRect(), QRect(0, 0, 750, 300));
    EXPECT_EQ(box.OutRect(), QRect(0, 0, 300, 120));
    EXPECT_EQ(box.PaintBmp()->Width(), 750);
    EXPECT_EQ(box.SelectBmp()->Height(), 300);
    box.SetZoom(250);
    EXPECT_EQ(fired, 1);
}

TEST(GPEditBox, MousePositionsAreUnzoomedAndRoundedHalfToEven)
{
    TGPEditBox box;
    ShowBox(box);
    box.SetScrollWidth(400);
    box.SetScrollHeight(400);
    box.SetZoom(200);
    QPoint down, up;
    // Starts as a button that is not pressed, so mbLeft below proves that the handler ran.
    TMouseButton button = mbMiddle;
    box.OnMouseDown = [&](TPelScrollingPaintBox*, TMouseButton b, TShiftState, int32_t x, int32_t y) {
        button = b;
        down = {x, y};
    };
    box.OnMouseUp = [&](TPelScrollingPaintBox*, TMouseButton, TShiftState, int32_t x, int32_t y) { up = {x, y}; };
    // Halving gives 50.5, 25.5, 51.5 and 27.5; ties go to the even neighbour, hence 50, 26, 52 and
    // 28. Rounding up would give 51 for the first.
    QTest::mousePress(box.PaintArea(), Qt::LeftButton, {}, QPoint(101, 51));
    QTest::mouseRelease(box.PaintArea(), Qt::LeftButton, {}, QPoint(103, 55));
    EXPECT_EQ(button, mbLeft);
    EXPECT_EQ(down, QPoint(50, 26));
    EXPECT_EQ(up, QPoint(52, 28));
}

TEST(GPEditBox, WorkLayerIsCombinedByXorAndVanishesWhenDrawnTwice)
{
    TGPEditBox box;
    ShowBox(box);
    box.SetAutoSize(true);
    box.SetScrollWidth(60);
    box.SetScrollHeight(40);
    box.SetUseBackground(true);
    int frames = 0;
    box.OnPaintBkGrd = [](TGPEditBox*, TCanvas* c, const QRect& r, float) {
        c->Handle()->fillRect(r, QColor(0x20, 0x40, 0x80));
    };
    box.OnPaintObjs = [](TGPEditBox*, TCanvas* c, const QRect& r, float) {
        // White in the object layer lets the background through, so pixel (2, 2) shows the blue
        // fill below.
        c->Handle()->fillRect(r, Qt::white);
        c->Handle()->fillRect(QRect(10, 10, 20, 10), QColor(0xC0, 0x10, 0x10));
    };
    box.OnPaintWork = [&](TGPEditBox*, TCanvas* c, const QRect& r, float) {
        QPainter& p = *c->Handle();
        // Black is neutral for XOR, so this layer changes nothing until white is drawn on it.
        p.fillRect(r, Qt::black);
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        for (int i = 0; i < frames; ++i)
            p.fillRect(QRect(5, 5, 30, 20), Qt::white);
    };
    box.RepaintAll();
    box.Compose();
    const QImage plain = box.PaintBmp()->Image().copy();
    EXPECT_EQ(plain.pixel(2, 2), qRgb(0x20, 0x40, 0x80));
    EXPECT_EQ(plain.pixel(15, 15), qRgb(0xC0, 0x10, 0x10));
    frames = 1;
    box.RepaintWork();
    box.Compose();
    // XOR with white inverts each channel: 0x20, 0x40, 0x80 become 0xDF, 0xBF, 0x7F.
    EXPECT_EQ(box.PaintBmp()->Image().pixel(6, 6), qRgb(0xDF, 0xBF, 0x7F));
    EXPECT_EQ(box.PaintBmp()->Image().pixel(15, 15), qRgb(0x3F, 0xEF, 0xEF));
    // The second white rectangle turns the first back to black, which leaves the plain image.
    frames = 2;
    box.RepaintWork();
    box.Compose();
    EXPECT_EQ(box.PaintBmp()->Image(), plain);
}

} // namespace PelScrollingPaintBoxTest
