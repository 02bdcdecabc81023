/*
 * Draws marks onto a TMarkCanvas, a layer of inverting and opaque drawings, and compares its
 * pixels. Logical coordinates run through the window and viewport settings before they reach the
 * image, so these are set before anything is drawn. The rule behind most checks is that the same
 * drawing put twice at the same place restores the earlier image exactly. ComposeOnto then applies
 * the collected marks to a screen image.
 */
#include "platform/win/MarkCanvas.h"

#include <QtGui/QPainterPath>

#include <gtest/gtest.h>

namespace MarkCanvasTest {

namespace {

TEST(MarkCanvas, MapsLogicalUnitsThroughTheExtents)
{
    TMarkCanvas c(QSize(200, 100));
    c.SetWindowOrg(100, 50);
    c.SetWindowExt(2000, 1500);
    c.SetViewportExt(1000, 500);
    c.SetViewportOrg(10, 20);
    EXPECT_DOUBLE_EQ(c.UnitsPerPixel(), 3.0); // the larger of 2 and 3
    EXPECT_EQ(c.LPtoDP(QPoint(100, 50)), QPoint(10, 20));
    // x is (300 - 100) * 1000 / 2000 + 10 = 110, y is (350 - 50) * 500 / 1500 + 20 = 120.
    EXPECT_EQ(c.LPtoDP(QPoint(300, 350)), QPoint(110, 120));
    c.SetViewportExt(-1000, -500); // turned by 180 degrees
    // The negative extents flip the offsets from the origin: -100 + 10 = -90 and -100 + 20 = -80.
    // UnitsPerPixel keeps its positive value.
    EXPECT_EQ(c.LPtoDP(QPoint(300, 350)), QPoint(-90, -80));
    EXPECT_DOUBLE_EQ(c.UnitsPerPixel(), 3.0);
}

TEST(MarkCanvas, InvertingDrawingsRemoveThemselves)
{
    QImage picture(15, 15, QImage::Format_RGB32);
    picture.fill(QColor(200, 100, 50));
    const struct
    {
        const char* Name;
        std::function<void(TMarkCanvas&)> Draw;
    } cases[] = {
        {"picture", [&](TMarkCanvas& c) { c.InvertCopy(picture, TRect{10, 10, 38, 38}); }},
        {"focus rectangle", [](TMarkCanvas& c) { c.DrawFocusRect(TRect{5, 5, 60, 40}); }},
        {"polyline", [](TMarkCanvas& c) { c.NotXorPolyline({{0, 0}, {50, 30}, {80, 0}}, Qt::blue); }},
        {"path", [](TMarkCanvas& c) {
             QPainterPath p;
             p.addEllipse(10, 10, 40, 30);
             c.NotXorPath(p, Qt::green);
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        TMarkCanvas c(QSize(100, 60));
        c.InvertCopy(picture, TRect{0, 0, 100, 60}); // a coloured ground
        const QImage ground = c.Image();
        k.Draw(c);
        // Without this check a drawing that left no mark would pass the comparison below.
        EXPECT_NE(c.Image(), ground);
        k.Draw(c);
        EXPECT_EQ(c.Image(), ground);
    }
}

TEST(MarkCanvas, StretchedPictureFillsItsTargetOnly)
{
    QImage picture(15, 15, QImage::Format_RGB32);
    picture.fill(Qt::white);
    TMarkCanvas c(QSize(100, 60));
    c.SetWindowExt(200, 120);
    c.SetViewportExt(100, 60); // two units per pixel
    // At two units per pixel the target covers the pixels 10 to 23, so the 15 pixel picture is
    // squeezed into 14. The right and bottom edges are exclusive: 48 / 2 = 24 stays black.
    c.InvertCopy(picture, TRect{20, 20, 48, 48});
    EXPECT_EQ(c.Image().pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(c.Image().pixel(23, 23), qRgb(255, 255, 255));
    EXPECT_EQ(c.Image().pixel(24, 24), qRgb(0, 0, 0));
    EXPECT_EQ(c.Image().pixel(9, 9), qRgb(0, 0, 0));
}

// An opaque picture shows in its own colours over any screen, its transparent pixels leaving the
// screen as it was, above the inverting drawings; put again at the same place it goes.
TEST(MarkCanvas, OpaquePicturesShowInTheirColoursAndRemoveThemselves)
{
    QImage picture(10, 10, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int i = 2; i < 8; ++i)
        for (int j = 2; j < 8; ++j)
            picture.setPixel(i, j, qRgb(0, 0, 0));
    picture.setPixel(4, 4, qRgb(255, 255, 255));
    TMarkCanvas c(QSize(40, 30));
    c.DrawFocusRect(TRect{0, 0, 40, 30});
    const QImage before = c.Image();
    // Placed at 10, 10 without scaling, so screen pixel 12, 12 shows picture pixel 2, 2 (black),
    // 14, 14 shows 4, 4 (white) and 11, 11 shows the transparent 1, 1.
    c.ToggleCopy(picture, TRect{10, 10, 20, 20});
    EXPECT_NE(c.Image(), before);
    for (const QRgb ground : {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128)}) {
        QImage screen(40, 30, QImage::Format_RGB32);
        screen.fill(ground);
        c.ComposeOnto(screen);
        EXPECT_EQ(screen.pixel(12, 12), qRgb(0, 0, 0));
        EXPECT_EQ(screen.pixel(14, 14), qRgb(255, 255, 255));
        EXPECT_EQ(screen.pixel(11, 11), ground) << "transparent";
        // The XOR flips the colour bits and leaves alpha alone, so 128 turns into 127. The
        // rectangle is dotted, hence a lower bound instead of all 40 pixels of the top row.
        int inverted = 0;
        for (int x = 0; x < 40; ++x)
            inverted += screen.pixel(x, 0) == (ground ^ 0x00FFFFFFu) ? 1 : 0;
        EXPECT_GT(inverted, 10) << "the dotted focus rectangle still inverts";
    }
    c.ToggleCopy(picture, TRect{10, 10, 20, 20});
    EXPECT_EQ(c.Image(), before);
}

TEST(MarkCanvas, FocusRectangleMirrorsInsideTheTurnRectangle)
{
    TMarkCanvas a(QSize(100, 60)), b(QSize(100, 60));
    // Turned by 180 degrees inside 100 x 60, left becomes 100 - 30 = 70 and right 100 - 10 = 90,
    // top 60 - 20 = 40 and bottom 60 - 5 = 55.
    a.DrawFocusRect(TRect{10, 5, 30, 20}, TRect{0, 0, 100, 60});
    b.DrawFocusRect(TRect{70, 40, 90, 55});
    EXPECT_EQ(a.Image(), b.Image());
}

} // namespace

} // namespace MarkCanvasTest
