// The parts of the drawing layer working together through one graphics.
#include "graphics/GdiPExtPen.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace DrawingTest {

namespace {

// Renders into small in-memory bitmaps through one graphics object at a time and judges the result
// by reading pixels back. The text, dash and outline tests draw on white QImages, where a pixel
// counts as dark once its grey value is below 128; the page-unit test uses the drawing layer's own
// bitmaps and compares exact colours. Each graphics lives in an inner scope or loop body, so it is
// destroyed before its target is read.
QImage WhiteImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::white);
    return img;
}

int DarkPixels(const QImage& img, const QRect& area)
{
    // QRect's bottom() and right() are the last row and column inside the area, hence the
    // inclusive loops. Nothing clips here, so the area has to lie within the image.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += qGray(img.pixel(x, y)) < 128;
    return n;
}

TEST(Drawing, StringInkStaysInsideItsMeasuredBox)
{
    QImage img = WhiteImage(300, 80);
    TGPRectF box;
    {
        TGPGraphics g(&img);
        g.SetSmoothingMode(SmoothingModeNone);
        TGPFont font(QStringLiteral("Arial"), 24, FontStyleRegular, UnitPixel);
        TGPSolidBrush black(GPColor::Black);
        ASSERT_EQ(g.MeasureString(QStringLiteral("Etikett"), -1, &font, TGPPointF{10, 10}, &box), Ok);
        ASSERT_EQ(g.DrawString(QStringLiteral("Etikett"), -1, &font, TGPPointF{10, 10}, &black), Ok);
        EXPECT_NEAR(font.GetHeight(&g), 24.0f * 2355 / 2048, 0.01);
    }
    // Rounds the size up to whole pixels: a width of 80.6 gives 81 columns, so ink in a partly
    // covered last column still counts as inside.
    const QRect ink(int(box.X), int(box.Y), int(box.Width) + 1, int(box.Height) + 1);
    const int inside = DarkPixels(img, ink);
    EXPECT_GT(inside, 100);
    // Equal counts mean that no dark pixel lies outside the box. The lower bound of 100 keeps a
    // blank image from passing.
    EXPECT_EQ(DarkPixels(img, img.rect()), inside);
}

TEST(Drawing, InvertedExtendedDashPaintsExactlyTheGaps)
{
    // a 4 px pen with a 2-2 pattern along y = 10: normal and inverted runs tile the line
    QImage normal = WhiteImage(100, 20), inverted = WhiteImage(100, 20);
    for (bool inverse : {false, true}) {
        TGPGraphics g(inverse ? &inverted : &normal);
        g.SetSmoothingMode(SmoothingModeNone);
        TGPExtPen pen(GPColor::Black, 4);
        pen.SetExtDashStyle(edsDash22);
        pen.SetInverseDash(inverse);
        ASSERT_EQ(g.DrawLine(&pen, 0.0f, 10.0f, 96.0f, 10.0f), Ok);
    }
    for (int x = 0; x < 96; ++x) {
        const bool a = qGray(normal.pixel(x, 10)) < 128, b = qGray(inverted.pixel(x, 10)) < 128;
        // Equal values would mean a gap that neither run painted or an overlap that both painted.
        EXPECT_NE(a, b) << "x = " << x;
    }
}

TEST(Drawing, BitmapDrawnIntoMillimetrePage)
{
    TGPBitmap bitmap(4, 4, PixelFormat32bppARGB);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            bitmap.SetPixel(x, y, x < 2 ? 0xFFFF0000 : 0xFF0000FF);
    TGPBitmap target(100, 100, PixelFormat32bppARGB);
    bitmap.SetResolution(254, 254);
    target.SetResolution(254, 254);
    {
        TGPGraphics g(&target);
        g.Clear(GPColor::White);
        g.SetInterpolationMode(InterpolationModeNearestNeighbor);
        g.SetPageUnit(UnitMillimeter);
        g.SetPageScale(0.1f); // one world unit = 0.1 mm = 1 pixel at 254 dpi
        ASSERT_EQ(g.DrawImage(&bitmap, TGPRectF{10, 10, 40, 40}), Ok);
    }
    ARGB c = 0;
    // The 4 pixels stretch over 10 to 50, ten target pixels each: red fills columns 10 to 29, blue
    // 30 to 49. So 15 is red, 45 blue and 55 still the white background.
    target.GetPixel(15, 30, c);
    EXPECT_EQ(c, 0xFFFF0000u);
    target.GetPixel(45, 30, c);
    EXPECT_EQ(c, 0xFF0000FFu);
    target.GetPixel(55, 30, c);
    EXPECT_EQ(c, 0xFFFFFFFFu);
}

TEST(Drawing, StringDrawsExactlyItsOutlinesFilledAsOnePath)
{
    // text is filled glyph group by glyph group; the pixels must equal one fill of the outlines
    const QString text = QStringLiteral("Wilde Äpfel, 42 % & \"Öl\" im Glas");
    // The half-transparent colour reveals double blending: a pixel painted by two glyph groups in
    // turn would come out darker than in the single fill.
    for (const ARGB colour : {0xFF000000u, 0x80C00000u}) {
        QImage drawn = WhiteImage(420, 60), filled = WhiteImage(420, 60);
        TGPFontFamily family(QStringLiteral("Arial"));
        const TGPFont font(&family, 22, FontStyleBoldItalic, UnitPixel);
        TGPSolidBrush brush(colour);
        {
            TGPGraphics g(&drawn);
            g.SetSmoothingMode(SmoothingModeAntiAlias);
            ASSERT_EQ(g.DrawString(text, -1, &font, TGPPointF{6, 12}, TGPStringFormat::GenericTypographic(),
                                   &brush),
                      Ok);
        }
        {
            TGPGraphics g(&filled);
            g.SetSmoothingMode(SmoothingModeAntiAlias);
            TGPGraphicsPath path(FillModeWinding);
            path.AddString(text, -1, &family, FontStyleBoldItalic, 22, TGPPointF{6, 12},
                           TGPStringFormat::GenericTypographic());
            ASSERT_EQ(g.FillPath(&brush, &path), Ok);
        }
        EXPECT_LT(DarkPixels(drawn, drawn.rect()) + 1, 420 * 60);
        EXPECT_TRUE(drawn == filled) << std::hex << colour;
    }
}

} // namespace

} // namespace DrawingTest
