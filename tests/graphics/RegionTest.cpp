/*
 * Checks regions through their return codes, bounds, point and rectangle queries, and finally
 * through pixels painted on an image. Rectangles are half-open: left and top belong to them, right
 * and bottom do not. The combining calls change the region they are called on, so the table cases
 * start from a fresh one. Expected numbers are the GDI region kinds: 0 failure, 1 empty, 2 a
 * single rectangle, 3 a more complex shape.
 */
#include "graphics/Region.h"

#include "platform/win/Canvas.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace RegionTest {

namespace {

TEST(Region, CombinesWithRegionsAndRectangles)
{
    TRegion a(0, 0, 100, 100);
    TRegion disjoint(200, 0, 300, 100);
    EXPECT_EQ(a.CombineAnd(&disjoint), 1);
    for (int y = -10; y < 310; y += 7)
        for (int x = -10; x < 310; x += 7)
            ASSERT_FALSE(a.PointIsInside(x, y)) << x << "," << y;
    // Starts with an entry so that the check proves GetRects discards old contents even when the
    // region is empty.
    TRects rects{{1, 2, 3, 4}};
    a.GetRects(rects);
    EXPECT_TRUE(rects.empty());

    // Kind and Bounds are both needed: cutting a hole from the middle leaves the bounds at 0 to
    // 100 but turns the kind into 3, while xor with the upper half leaves one plain rectangle,
    // kind 2.
    const struct
    {
        const char* Name;
        int32_t (TRegion::*Op)(const TRect&);
        TRect Rect;
        int32_t Kind;
        TRect Bounds;
    } cases[] = {
        {"and", &TRegion::CombineAnd, {50, 50, 150, 150}, 2, {50, 50, 100, 100}},
        {"or", &TRegion::CombineOr, {50, 50, 150, 150}, 3, {0, 0, 150, 150}},
        {"xor", &TRegion::CombineXor, {0, 0, 100, 50}, 2, {0, 50, 100, 100}},
        {"diff", &TRegion::CombineDiff, {40, 40, 60, 60}, 3, {0, 0, 100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TRegion r(0, 0, 100, 100);
        EXPECT_EQ((r.*c.Op)(c.Rect), c.Kind);
        EXPECT_EQ(r.Bounds(), c.Bounds);
    }
    TRegion r(0, 0, 10, 10);
    // The cast selects the overload that takes a region pointer. A null operand reports 0.
    EXPECT_EQ(r.CombineOr(static_cast<const TRegion*>(nullptr)), 0);
    EXPECT_EQ(r.Assign(nullptr), 0);
    EXPECT_EQ(r.Assign(&disjoint), 2);
    EXPECT_EQ(r.Bounds(), (TRect{200, 0, 300, 100}));
}

TEST(Region, TurnsRectangles)
{
    const struct
    {
        TRect Rect;
        TPoint Center;
        // In tenths of a degree, so 900 is a quarter turn. About the origin it maps (x, y) to (-y,
        // x): corner (100, 20) goes to (-20, 100).
        int32_t Angle;
        TRect Equal; // the turned rectangle, when it is one
    } cases[] = {
        {{0, 0, 100, 50}, {50, 25}, 900, {25, -25, 75, 75}}, // quarter turn about the centre
        {{0, 0, 100, 20}, {0, 0}, 900, {-20, 0, 0, 100}},    // clockwise with y downwards
        {{0, 0, 100, 20}, {0, 0}, -900, {0, -100, 20, 0}},
        {{0, 0, 100, 50}, {50, 25}, 1800, {0, 0, 100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Angle);
        const auto r = TRegion::CreateRotateRect(c.Rect, c.Center, c.Angle);
        TRegion expected(c.Equal);
        EXPECT_TRUE(r->IsEqual(&expected));
        EXPECT_EQ(r->Bounds(), c.Equal);
    }
    // 45 degrees: the corners go to (50, -21), (121, 50), (50, 121), (-21, 50).
    const auto d = TRegion::CreateRotateRect({0, 0, 100, 100}, {50, 50}, 450);
    // A pixel belongs when its centre lies inside: the right corner's column stays out.
    EXPECT_EQ(d->Bounds(), (TRect{-21, -21, 120, 121}));
    // The turned square is a diamond reaching about 70.7 from (50, 50), measured as horizontal
    // plus vertical distance. Pixel (50, -20) has its centre at 0.5 + 69.5 = 70, just inside.
    EXPECT_TRUE(d->PointIsInside(50, -20));
    EXPECT_TRUE(d->PointIsInside(50, 50));
    EXPECT_FALSE(d->PointIsInside(5, 5));
    // Both rectangles lie within the bounds, so only the real shape tells them apart: pixel (19,
    // 19) is 61 from the centre, pixel (9, 9) is 81.
    EXPECT_TRUE(d->RectIsInside({0, 0, 20, 20}));
    EXPECT_FALSE(d->RectIsInside({0, 0, 10, 10}));
}

TEST(Region, InsideOutsideAndEdges)
{
    TRegion r(0, 0, 100, 100);
    const struct
    {
        TRect Rect;
        // True as soon as the rectangle and the region share a pixel; containment is not required.
        bool Inside;
    } rects[] = {
        {{90, 90, 150, 150}, true},                              // overlaps the edge only
        {{99, 0, 120, 5}, true},      {{100, 0, 120, 5}, false}, // the right edge is not part of it
        {{-20, 100, 50, 120}, false}, {{-20, -20, 200, 200}, true},
    };
    for (const auto& c : rects)
        EXPECT_EQ(r.RectIsInside(c.Rect), c.Inside) << c.Rect.Left << "," << c.Rect.Top;
    EXPECT_TRUE(r.IsInner(&r));
    // The region called across straddles the right edge, so it is neither inner nor outer.
    TRegion inner(10, 10, 20, 20), across(90, 0, 110, 10), away(200, 200, 210, 210);
    EXPECT_TRUE(r.IsInner(&inner));
    EXPECT_FALSE(r.IsInner(&across));
    EXPECT_TRUE(r.IsOuter(&away));
    EXPECT_FALSE(r.IsOuter(&across));
    TRects rects1;
    r.GetRects(rects1);
    EXPECT_EQ(rects1, (TRects{{0, 0, 100, 100}}));
    TRegion copy(r);
    copy.Offset(5, 5);
    EXPECT_EQ(copy.Bounds(), (TRect{5, 5, 105, 105}));
    EXPECT_EQ(r.Bounds(), (TRect{0, 0, 100, 100}));
    const auto e = TRegion::CreateElliptic(TRect{0, 0, 100, 50});
    EXPECT_TRUE(e->PointIsInside(50, 25));
    // The corner of the bounding box lies outside the curve.
    EXPECT_FALSE(e->PointIsInside(2, 2));
    EXPECT_TRUE(r.IsInner(e.get()));
}

TEST(Region, PaintsOnACanvas)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    TRegion r(10, 10, 50, 30);
    {
        // The scope ends the canvas before the pixels are read.
        TCanvas canvas(&image);
        canvas.BrushColor = clYellow;
        canvas.PenColor = clBlue;
        canvas.PenWidth = 2;
        r.StrokeAndFill(&canvas);
    }
    EXPECT_EQ(image.pixel(30, 20), qRgb(255, 255, 0));
    // The pen of width 2 stays inside the region: columns 10 and 11 are blue, and the fill starts
    // at 12.
    EXPECT_EQ(image.pixel(11, 20), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(12, 20), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(50, 20), qRgb(255, 255, 255));
    const QImage painted = image;
    // Inverting twice must restore the picture; after the first pass yellow has become blue.
    for (int i = 0; i < 2; ++i) {
        TCanvas canvas(&image);
        r.Invert(&canvas);
        if (i == 0) {
            canvas.Release();
            EXPECT_EQ(image.pixel(30, 20), qRgb(0, 0, 255));
        }
    }
    EXPECT_EQ(image, painted);

    // A turned outline framed over its fill, with an ellipse cut out.
    QImage turned(120, 90, QImage::Format_RGB32);
    turned.fill(Qt::white);
    // Turns an 80 x 40 rectangle by 30 degrees about its own centre, which is also the centre of
    // the hole.
    auto t = TRegion::CreateRotateRect({20, 25, 100, 65}, {60, 45}, 300);
    const auto hole = TRegion::CreateElliptic(45, 35, 75, 55);
    EXPECT_EQ(t->CombineDiff(hole.get()), 3);
    {
        TCanvas canvas(&turned);
        canvas.BrushColor = clSilver;
        t->Fill(&canvas);
        t->Frame(&canvas, QBrush(Qt::black), 1, 1);
    }
    // The checks below read the image in memory, so they do not depend on this write.
    turned.save(QDir::temp().filePath(QStringLiteral("region.png")));
    EXPECT_EQ(turned.pixel(60, 45), qRgb(255, 255, 255)); // the hole
    EXPECT_EQ(turned.pixel(35, 40), qRgb(192, 192, 192));
    EXPECT_EQ(turned.pixel(22, 27), qRgb(255, 255, 255)); // a corner turned away
}

} // namespace

} // namespace RegionTest
