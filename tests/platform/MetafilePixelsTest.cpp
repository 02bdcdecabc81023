#include "platform/gdiplus/GdiPlusImaging.h"

#include "MetafileBytes.h"

#include <QtCore/QBuffer>
#include <QtCore/QCryptographicHash>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace MetafilePixelsTest {

namespace {

// An EMF of 120 x 80 pixels: a filled rectangle, an outlined ellipse and a polyline.
QByteArray ShapesEmf()
{
    TMetaWriter body;
    body.Record(39, {1, 0, 0x0000C000, 0}); // solid green brush
    body.Record(37, {1});
    body.Record(38, {2, 0, 3, 0, 0x00800000}); // dark blue pen, 3 wide
    body.Record(37, {2});
    body.Record(43, {8, 8, 60, 50});   // rectangle
    body.Record(42, {50, 20, 112, 72}); // ellipse
    body.Record(4, {0, 0, 119, 79, 4, 5, 70, 40, 10, 75, 75, 115, 5}); // polyline
    body.Record(14, {0, 16, 20});
    return EmfOf(body, 120, 80, 9);
}

// A placeable WMF of 120 x 80 units with the same shapes.
QByteArray ShapesWmf()
{
    TMetaWriter records;
    records.Word(0x020B, {0, 0});
    records.Word(0x020C, {80, 120});
    records.Word(0x02FC, {0, 0xC000, 0, 0}); // solid green brush
    records.Word(0x012D, {0});
    records.Word(0x02FA, {0, 3, 0, 0x0000, 0x0080}); // dark blue pen, 3 wide
    records.Word(0x012D, {1});
    records.Word(0x041B, {50, 60, 8, 8});    // rectangle: bottom, right, top, left
    records.Word(0x0418, {72, 112, 20, 50}); // ellipse
    records.Word(0x0325, {4, 5, 70, 40, 10, 75, 75, 115, 5}); // polyline
    records.Word(0x0000, {});
    QByteArray bytes = PlaceableWmfOf(records, 120, 80);
    const uint32_t largest = 12; // the polyline's words
    std::memcpy(bytes.data() + 22 + 12, &largest, 4);
    return bytes;
}

QString PixelHash(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < argb.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(y)), argb.width() * 4));
    return QString::fromLatin1(hash.result().toHex());
}

// The metafile as a bitmap at its own size.
QImage AsBitmap(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TGPBitmap bitmap(&buffer);
    return bitmap.GetLastStatus() == Ok ? gdip::ImagePixels(bitmap) : QImage();
}

// The metafile drawn at twice its size.
QImage DrawnLarger(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TGPMetafile metafile(&buffer);
    const int w = int(metafile.GetWidth()) * 2, h = int(metafile.GetHeight()) * 2;
    QImage canvas(w, h, QImage::Format_ARGB32);
    canvas.fill(0);
    QPainter painter(&canvas);
    const TGPPointF dest[3] = {{0, 0}, {float(w), 0}, {0, float(h)}};
    gdip::DrawImageOn(painter, metafile, QTransform(), dest,
                      TGPRectF{0, 0, float(metafile.GetWidth()), float(metafile.GetHeight())}, UnitPixel,
                      nullptr, InterpolationModeDefault);
    return canvas;
}

} // namespace

// Valid metafiles give the pixels they gave before the checks on damaged ones.
TEST(MetafilePixels, ValidMetafilesDrawAsBefore)
{
    const struct
    {
        const char* Name;
        QByteArray Bytes;
        QImage (*Draw)(const QByteArray&);
        int Scale;
        const char* Expected;
    } cases[] = {
        {"EMF as bitmap", ShapesEmf(), AsBitmap, 1, "dd661fcb9a3d55986b6acb4cdd67d7f9e877b537"},
        {"EMF drawn larger", ShapesEmf(), DrawnLarger, 2, "f2e4b55aaf01ca7b89a8cb90b10d1ce752f0f793"},
        {"WMF as bitmap", ShapesWmf(), AsBitmap, 1, "620f24421f5917bbfbc847cf1f9a58ff73e5c88c"},
        {"WMF drawn larger", ShapesWmf(), DrawnLarger, 2, "d5152d1b9527c2fd7f54bb2be44d4d06dd5748f6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QImage image = c.Draw(c.Bytes);
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.size(), QSize(120 * c.Scale, 80 * c.Scale));
        const QRgb inside = image.pixel(20 * c.Scale, 20 * c.Scale); // in the green rectangle
        EXPECT_EQ(qAlpha(inside), 255);
        EXPECT_GT(qGreen(inside), std::max(qRed(inside), qBlue(inside)) + 100);
        if (std::getenv("QOR_PRINT_PIXEL_HASHES"))
            std::printf("%s %s\n", c.Name, qPrintable(PixelHash(image)));
        EXPECT_EQ(PixelHash(image), QLatin1String(c.Expected));
    }
}

} // namespace MetafilePixelsTest
