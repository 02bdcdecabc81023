#include "graphics/MyImgList.h"

#include "foundation/Exceptions.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/Canvas.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace MyImgListTest {

namespace {

// Four coloured quadrants so turns and offsets show.
QImage Quadrants(int Size)
{
    QImage img(Size, Size, QImage::Format_ARGB32);
    const int h = Size / 2;
    QPainter p(&img);
    p.fillRect(0, 0, h, h, QColor(255, 0, 0));
    p.fillRect(h, 0, Size - h, h, QColor(0, 255, 0));
    p.fillRect(0, h, h, Size - h, QColor(0, 0, 255));
    p.fillRect(h, h, Size - h, Size - h, QColor(255, 255, 0));
    return img;
}

QByteArray Png(const QImage& img)
{
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return data;
}

std::unique_ptr<TGPBitmap> Bitmap(const QImage& img)
{
    QByteArray data = Png(img);
    QBuffer buf(&data);
    buf.open(QIODevice::ReadOnly);
    return std::make_unique<TGPBitmap>(&buf);
}

QImage Blank(int W, int H)
{
    QImage img(W, H, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

class MyImgList : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }
};

} // namespace

TEST_F(MyImgList, AddChecksSizeAndScaledAddsAnySize)
{
    TMyImageList list(nullptr);
    EXPECT_EQ(list.Width(), 22);
    EXPECT_EQ(list.Height(), 22);
    int changes = 0;
    list.OnChange = [&](TMyImageList*) { ++changes; };

    QByteArray big = Png(Quadrants(32));
    QBuffer stream(&big);
    stream.open(QIODevice::ReadOnly);
    EXPECT_EQ(list.AddPngImage(&stream), -1);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(changes, 1);

    stream.seek(0);
    EXPECT_EQ(list.AddScaled(&stream), 0);
    EXPECT_EQ(list.Count(), 1);
    const QImage scaled = list.Image(0);
    EXPECT_EQ(scaled.size(), QSize(22, 22));
    EXPECT_EQ(scaled.pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(scaled.pixel(18, 18), qRgb(255, 255, 0));

    EXPECT_EQ(list.AddPngImage(Bitmap(Quadrants(22)).get()), 1);
    EXPECT_EQ(list.Image(1), Quadrants(22));
    // an exact fit is stored as it is, alpha included
    QImage half = Blank(22, 22);
    half.setPixel(0, 0, qRgba(10, 20, 30, 128));
    EXPECT_EQ(list.AddScaled(Bitmap(half).get()), 2);
    EXPECT_EQ(list.Image(2).pixel(0, 0), qRgba(10, 20, 30, 128));

    // replace keeps a wrong-sized picture out but still signals
    changes = 0;
    list.ReplacePngImage(0, Bitmap(Quadrants(32)).get());
    EXPECT_EQ(list.Image(0), scaled);
    list.ReplacePngImage(0, Bitmap(half).get());
    EXPECT_EQ(list.Image(0).pixel(0, 0), qRgba(10, 20, 30, 128));
    EXPECT_EQ(changes, 2);
    // insert takes any size
    list.InsertPngImage(0, Bitmap(Quadrants(32)).get());
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Image(0).width(), 32);
}

TEST_F(MyImgList, CountOnlyShrinks)
{
    TMyImageList list(nullptr);
    for (int i = 0; i < 3; ++i)
        list.AddPngImage(Bitmap(Quadrants(22)).get());
    list.SetCount(5);
    EXPECT_EQ(list.Count(), 3);
    list.SetCount(2);
    EXPECT_EQ(list.Count(), 2);
    list.SetCount(0);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(MyImgList, UnreadablePictureRaises)
{
    TMyImageList list(nullptr);
    QByteArray junk("no picture at all");
    QBuffer stream(&junk);
    stream.open(QIODevice::ReadOnly);
    EXPECT_THROW(list.AddPngImage(&stream), EReadError);
    EXPECT_THROW(list.AddPngImage(QStringLiteral("NO_SUCH_RESOURCE")), Exception);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(MyImgList, DrawNativeAtOwnSizeStretchedOtherwise)
{
    TMyImageList list(nullptr);
    list.AddPngImage(Bitmap(Quadrants(22)).get());

    QImage wide = Blank(44, 22);
    {
        TCanvas canvas(&wide);
        list.Draw(&canvas, Rect(0, 0, 44, 22), 0, true);
    }
    EXPECT_EQ(wide.copy(11, 0, 22, 22), Quadrants(22));
    EXPECT_EQ(qAlpha(wide.pixel(10, 10)), 0);
    EXPECT_EQ(qAlpha(wide.pixel(33, 10)), 0);

    QImage square = Blank(44, 44);
    {
        TCanvas canvas(&square);
        list.Draw(&canvas, Rect(0, 0, 44, 44), 0, true);
    }
    EXPECT_EQ(square.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(square.pixel(41, 2), qRgb(0, 255, 0));
    EXPECT_EQ(square.pixel(2, 41), qRgb(0, 0, 255));
    EXPECT_EQ(square.pixel(41, 41), qRgb(255, 255, 0));

    // disabled: grey by luminance, natively and through the engine
    for (int side : {22, 44}) {
        QImage grey = Blank(side, side);
        {
            TCanvas canvas(&grey);
            list.Draw(&canvas, Rect(0, 0, side, side), 0, false);
        }
        const QRgb c = grey.pixel(2, 2);
        EXPECT_NEAR(qRed(c), 77, 2) << side;
        EXPECT_EQ(qRed(c), qGreen(c)) << side;
        EXPECT_EQ(qGreen(c), qBlue(c)) << side;
    }
}

TEST_F(MyImgList, DrawRotateTurnsInPlace)
{
    TMyImageList list(nullptr);
    list.AddPngImage(Bitmap(Quadrants(22)).get());
    struct Case
    {
        int direction;
        int degrees;
    };
    const Case cases[] = {{0, 0}, {1, 90}, {2, 180}, {3, -90}, {7, 0}};
    for (const Case& c : cases) {
        QImage out = Blank(22, 22);
        {
            TCanvas canvas(&out);
            TMyGraphics g(&canvas, false, true);
            list.DrawRotate(&g, Rect(0, 0, 22, 22), 0, c.direction);
        }
        const QImage expected = Quadrants(22).transformed(QTransform().rotate(c.degrees));
        EXPECT_EQ(out, expected) << c.direction;
    }
}

TEST_F(MyImgList, CreateImageKeepsAlpha)
{
    TMyImageList list(nullptr);
    QImage img = Blank(22, 22);
    img.setPixel(5, 6, qRgba(10, 20, 30, 128));
    list.AddPngImage(Bitmap(img).get());
    const auto copy = list.CreateImage(0);
    ASSERT_TRUE(copy);
    ARGB c = 0;
    copy->GetPixel(5, 6, c);
    EXPECT_EQ(c, 0x800A141Eu);
    EXPECT_FALSE(list.CreateImage(1));
}

TEST_F(MyImgList, EveryRegisteredWatcherHearsChanges)
{
    TMyImageList list(nullptr);
    int a = 0, b = 0, own = 0;
    list.OnChange = [&](TMyImageList*) { ++own; };
    list.RegisterChanges(&a, [&] { ++a; });
    list.RegisterChanges(&b, [&] { ++b; });
    list.RegisterChanges(&b, [&] { ++b; }); // once per link
    list.AddPngImage(Bitmap(Quadrants(22)).get());
    list.UnRegisterChanges(&a);
    list.Clear();
    EXPECT_EQ(own, 2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

} // namespace MyImgListTest
