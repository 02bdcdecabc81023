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
    EXPECT_EQ(c.LPtoDP(QPoint(300, 350)), QPoint(110, 120));
    c.SetViewportExt(-1000, -500); // turned by 180 degrees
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
    c.InvertCopy(picture, TRect{20, 20, 48, 48});
    EXPECT_EQ(c.Image().pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(c.Image().pixel(23, 23), qRgb(255, 255, 255));
    EXPECT_EQ(c.Image().pixel(24, 24), qRgb(0, 0, 0));
    EXPECT_EQ(c.Image().pixel(9, 9), qRgb(0, 0, 0));
}

TEST(MarkCanvas, FocusRectangleMirrorsInsideTheTurnRectangle)
{
    TMarkCanvas a(QSize(100, 60)), b(QSize(100, 60));
    a.DrawFocusRect(TRect{10, 5, 30, 20}, TRect{0, 0, 100, 60});
    b.DrawFocusRect(TRect{70, 40, 90, 55});
    EXPECT_EQ(a.Image(), b.Image());
}

} // namespace

} // namespace MarkCanvasTest
