#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusSaneArea.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <gtest/gtest.h>

#include <cmath>

namespace GdiPlusCutToDeviceTest {

namespace {

constexpr double kFar = 60000; // well beyond the reach that is left uncut

QImage Filled(const QPainterPath& area, QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(area, QColor(200, 30, 40));
    return img;
}

QPainterPath Polygon(std::initializer_list<QPointF> pts, Qt::FillRule rule = Qt::WindingFill)
{
    QPainterPath path;
    path.setFillRule(rule);
    path.addPolygon(QPolygonF(pts));
    path.closeSubpath();
    return path;
}

} // namespace

TEST(GdiPlusCutToDevice, FarAreasCoverTheDevicePixelsAsWholeOnes)
{
    const QSize size(64, 48);
    const QRectF device(QPointF(0, 0), size);
    // a star around the device whose points cross it, winding and odd-even
    QPainterPath star, starEven;
    for (int i = 0; i < 5; ++i) {
        const double a = i * 4 * M_PI / 5;
        const QPointF p(30 + kFar * std::cos(a), 20 + kFar * std::sin(a));
        if (i == 0) {
            star.moveTo(p);
        } else {
            star.lineTo(p);
        }
    }
    star.closeSubpath();
    starEven = star;
    starEven.setFillRule(Qt::OddEvenFill);
    // a ring of two far circles with one edge through the device, a hole cut by the inner one
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(QPointF(kFar + 40, 24), kFar, kFar);
    ring.addEllipse(QPointF(kFar + 40, 24), kFar - 10, kFar - 10);
    // a thin sliver from far away that ends inside, and a figure entirely outside beside one inside
    QPainterPath sliver = Polygon({{-kFar, -kFar}, {40.3, 30.7}, {-kFar, -kFar + 900}});
    QPainterPath split = Polygon({{10.5, 10.25}, {50, 12}, {30, 40}});
    split.addPolygon(QPolygonF({QPointF(kFar, kFar), QPointF(kFar + 5, kFar), QPointF(kFar, kFar + 5)}));
    const struct
    {
        const char* Name;
        QPainterPath Area;
    } cases[] = {{"star", star}, {"odd-even star", starEven}, {"ring", ring}, {"sliver", sliver},
                 {"figure far outside", split}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QPainterPath cut = gdip::CutToDevice(c.Area, device);
        EXPECT_TRUE(device.adjusted(-64, -64, 64, 64).contains(cut.controlPointRect()));
        const QImage whole = Filled(c.Area, size), part = Filled(cut, size);
        int differing = 0, worst = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = whole.pixel(x, y), b = part.pixel(x, y);
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
                differing += d > 0;
                worst = std::max(worst, d);
            }
        EXPECT_LE(worst, 1) << differing << " pixels differ";
    }
    // an area within reach is not touched, curves and all
    QPainterPath near;
    near.addEllipse(QPointF(30, 20), 9000, 400);
    EXPECT_EQ(gdip::CutToDevice(near, device), near);
}

// A pen a million pixels wide around a small ellipse covered the whole picture only after the
// rasteriser had walked every pixel of its reach, some twenty seconds.
TEST(GdiPlusCutToDevice, AHugePenFillsThePictureAtOnce)
{
    QImage img(250, 150, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QElapsedTimer clock;
    clock.start();
    {
        TGPGraphics g(&img);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        TGPPen pen(0xFFFF0000, 1e6f);
        TGPGraphicsPath ellipse(FillModeAlternate);
        ellipse.AddEllipse(TGPRectF(60, 40, 130, 70));
        ASSERT_EQ(g.DrawPath(&pen, &ellipse), Ok);
    }
    EXPECT_LT(clock.elapsed(), 5000);
    int red = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            red += img.pixel(x, y) == 0xFFFF0000;
    EXPECT_EQ(red, img.width() * img.height());
}

} // namespace GdiPlusCutToDeviceTest
