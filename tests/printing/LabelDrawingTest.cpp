// A whole label printed on the recording printer: a picture read back from a
// filer stream, rotated, circular and multicolour text. Each element's ink is
// what it changed on the page.
#include "graphics/GraphicsTestSupport.h"

#include "foundation/Filer.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "graphics/GdiPStuff_Streams.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/print/RecordingPrinter.h"
#include "printing/PelPrinters.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace LabelDrawingTest {

namespace {

constexpr ARGB Quadrants[4] = {0xFFE02020, 0xFF20A040, 0xFF2040E0, 0xFFF0C000};

// A picture of four coloured quadrants, through a PNG value of the filer stream and back.
std::unique_ptr<TGPBitmap> PictureFromStream()
{
    TGPBitmap picture(32, 20, PixelFormat32bppARGB);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 32; ++x)
            picture.SetPixel(x, y, Quadrants[(y >= 10) * 2 + (x >= 16)]);
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    {
        TWriter writer(&stream);
        WriteGPBitmap(writer, &picture, PictureFormatPNG, 0);
    }
    stream.close();
    stream.open(QIODevice::ReadOnly);
    TReader reader(&stream);
    return ReadGPBitmap(reader);
}

// The pixels that differ between two pages.
QRect Changed(const QImage& before, const QImage& after)
{
    QRect r;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

// World bounds on the device, grown by the one pixel antialiasing may add.
QRectF OnDevice(const TMyGraphics& g, const TGPRectF& r)
{
    return g.WorldToDevice().mapRect(QRectF(r.X, r.Y, r.Width, r.Height)).adjusted(-1, -1, 1, 1);
}

bool Contains(const QRectF& outer, const QRect& ink)
{
    return outer.contains(QRectF(ink.x(), ink.y(), ink.width(), ink.height()));
}

QString Text(const QRect& r)
{
    return Nums({double(r.x()), double(r.y()), double(r.width()), double(r.height())});
}

QString Text(const QRectF& r)
{
    return Nums({r.x(), r.y(), r.width(), r.height()});
}

class LabelDrawing : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }
};

TEST_F(LabelDrawing, EveryElementInksInsideWhatItReturned)
{
    auto backend =
        std::make_unique<TRecordingPrinter>(std::vector<TRecordingPrinter::Entry>{{"Etiketten"}}, 0, 50, 30);
    TRecordingPrinter* fake = backend.get();
    TPrinter printer(std::move(backend));
    const std::unique_ptr<TGPBitmap> picture = PictureFromStream();
    ASSERT_TRUE(picture);

    const std::unique_ptr<TMyGraphics> engine = CreatePrinterGraphics(&printer, true);
    TMyGraphics& g = *engine;
    ASSERT_EQ(g.GetPageUnit(), UnitMillimeter);
    // one world unit is a tenth of a millimetre
    g.FFaktor = 0.1f;
    g.SetPageScale(g.FFaktor);

    const TGPFontInfo info(QStringLiteral("Arial"), 10, GPColor::Black);
    const std::unique_ptr<TGPFont> font = info.CreateFont(&g);
    ASSERT_NEAR(font->GetSize(), 254.0 / 72 * 10 * 0.1, 1e-4);

    QImage page = fake->Page().copy();
    const auto inkOfStep = [&] {
        const QImage now = fake->Page().copy();
        const QRect ink = Changed(page, now);
        page = now;
        return ink;
    };

    // the picture fills its destination
    const TGPRectF dest{20, 20, 160, 100};
    ASSERT_EQ(g.DrawImage(picture.get(), dest, false, false, false), Ok);
    const QRect pictureInk = inkOfStep();
    const QRectF destOnPage = g.WorldToDevice().mapRect(QRectF(dest.X, dest.Y, dest.Width, dest.Height));
    EXPECT_NEAR(pictureInk.left(), destOnPage.left(), 1);
    EXPECT_NEAR(pictureInk.top(), destOnPage.top(), 1);
    EXPECT_NEAR(pictureInk.right() + 1, destOnPage.right(), 1);
    EXPECT_NEAR(pictureInk.bottom() + 1, destOnPage.bottom(), 1);
    for (int q = 0; q < 4; ++q) {
        const QPointF at = destOnPage.topLeft() + QPointF(destOnPage.width() * (q % 2 ? 0.75 : 0.25),
                                                          destOnPage.height() * (q / 2 ? 0.75 : 0.25));
        EXPECT_EQ(HexColor(page.pixel(at.toPoint())), HexColor(Quadrants[q])) << q;
    }

    // rotated text along the right edge: the returned bounds turned with the text
    const TGPRectF edge{440, 20, 40, 260};
    const TGPRectF rotated = g.DrawRotateTextRect(font.get(), 0xFFC00000, QStringLiteral("Charge 0815"), edge,
                                                  StringAlignmentCenter, StringAlignmentCenter, 90);
    const QRect rotatedInk = inkOfStep();
    const TGPRectF rotatedBounds = RotatedRectBoundsAt(RectFCenter(edge), rotated, 90 * 0.017453292519943295);
    EXPECT_FALSE(rotatedInk.isEmpty());
    EXPECT_GT(rotatedInk.height(), 3 * rotatedInk.width());
    EXPECT_TRUE(Contains(OnDevice(g, rotatedBounds), rotatedInk))
        << Text(rotatedInk).toStdString() << " in " << Text(OnDevice(g, rotatedBounds)).toStdString();

    // circular text over the top (in two rings) and, reversed, under the bottom of a circle, filled
    // from its outlines
    const TGPRectF circle{200, 20, 220, 220};
    const TGPPointF centre = RectFCenter(circle);
    const TGPSolidBrush blue(0xFF1030B0);
    struct Ring
    {
        const char* Text;
        bool Reversed;
        bool Wrap;
    } rings[] = {{"FRISCH VOM HOF", false, true}, {"SEIT 1920", true, false}};
    for (const Ring& ring : rings) {
        TGPGraphicsPath path;
        g.DrawCircularText(font.get(), &blue, circle, QString::fromUtf8(ring.Text), 180, 0,
                           StringAlignmentCenter, ring.Reversed, ring.Wrap, &path);
        ASSERT_GT(path.GetPointCount(), 0) << ring.Text;
        ASSERT_EQ(g.FillPath(&blue, &path, centre), Ok);
        const QRect ink = inkOfStep();
        TGPRectF bounds = Bounds(path);
        OffsetRectF(bounds, centre.X, centre.Y);
        EXPECT_FALSE(ink.isEmpty()) << ring.Text;
        EXPECT_TRUE(Contains(OnDevice(g, bounds), ink)) << ring.Text << ": " << Text(ink).toStdString()
                                                        << " in " << Text(OnDevice(g, bounds)).toStdString();
        // over the top, or under the bottom, of the circle
        const QRectF circleOnPage = OnDevice(g, circle);
        if (ring.Reversed)
            EXPECT_GT(ink.top(), circleOnPage.center().y()) << ring.Text;
        else
            EXPECT_LT(ink.bottom(), circleOnPage.center().y()) << ring.Text;
    }

    // multicolour text with hatched boxes, its outlines collected in a path
    const ARGB hatch[3] = {0xFF00A000, 0xFFC000C0, 0xFF0090D0};
    TGPGraphicsPath legend;
    g.DrawMultiColorText(font.get(), GPColor::Black, TGPRectF{20, 140, 170, 140},
                         {QStringLiteral("Bio"), QStringLiteral("Regional"), QStringLiteral("Vegan")},
                         {hatch[0], hatch[1], hatch[2]},
                         {HatchStyleDiagonalCross, HatchStyleHorizontal, HatchStyle50Percent},
                         StringAlignmentNear, StringAlignmentNear, -1, true, &legend);
    const QRect legendInk = inkOfStep();
    EXPECT_FALSE(legendInk.isEmpty());
    EXPECT_TRUE(Contains(OnDevice(g, Bounds(legend)), legendInk))
        << Text(legendInk).toStdString() << " in " << Text(OnDevice(g, Bounds(legend))).toStdString();
    for (ARGB c : hatch) {
        int n = 0;
        for (int y = legendInk.top(); y <= legendInk.bottom(); ++y)
            for (int x = legendInk.left(); x <= legendInk.right(); ++x)
                n += page.pixel(x, y) == c;
        EXPECT_GT(n, 20) << HexColor(c).toStdString();
    }

    // the page can be looked at: QOR_LABEL_PNG=/tmp/label.png
    if (const char* png = std::getenv("QOR_LABEL_PNG"))
        page.save(QString::fromLocal8Bit(png));
}

} // namespace

} // namespace LabelDrawingTest
