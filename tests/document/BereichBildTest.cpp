// A label region of version 12 with a picture background, read with the program's picture.
#include "DocumentSupport.h"
#include "TestSupport.h"
#include "document/LayoutBereich.h"
#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/ImageCache.h"
#include "pictures/ImageInfos.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace BereichBildTest {

namespace {

QByteArray SmallPng()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(200, 10, 30));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// The old picture record of version 12: inline bytes, full width, no settings.
QByteArray OldPicture(const QByteArray& Png)
{
    return WrittenBytes([&](TWriter& W) {
        for (int32_t v : {0, 0, 0})
            W.WriteInteger(v);
        W.WriteString(QString());
        W.WriteString(QString());
        W.WriteBoolean(true);
        W.WriteInteger(int32_t(Png.size()));
        W.Write(Png.constData(), Png.size());
        W.WriteString(QString());
        W.WriteString(QStringLiteral("hintergrund.png"));
        W.WriteInteger(int32_t(iosFullWidth));
        W.WriteBoolean(false);
        W.WriteInteger(0);
        W.WriteBoolean(false);
        W.WriteInteger(10);
        W.WriteInteger(0);
        W.WriteBoolean(false);
        W.WriteInteger(0xFFFFFF);
        W.WriteBoolean(false);
        for (int32_t v : {0, 0, 0, 0})
            W.WriteInteger(v);
        W.WriteBoolean(false);
        W.WriteBoolean(true);
        W.WriteInteger(0xFFFFFF);
        W.WriteInteger(0);
        W.WriteInteger(0);
    });
}

} // namespace

TEST(BereichBild, VersionTwelveRegionOpensWithItsPictureAndWritesItAgain)
{
    InitializeGdiPStuff();
    ImageCache().Clear();
    // the stand-in picture's record, one Integer, replaced by an old picture record
    const QByteArray record = RecordV12(3).chopped(2) + OldPicture(SmallPng());
    TLayoutBereich B(0, nullptr, -1, QString(), QString());
    {
        ASSERT_TRUE(ReadAll(
            record, [&](TReader& R) { B._Read(R); }, 12));
    }
    ASSERT_EQ(B.Fuellung()->FillBG()->FillType(), ftImage);
    TImageInfos* bild = static_cast<TFillImage*>(B.Fuellung()->FillBG())->Bild();
    ASSERT_FALSE(bild->GetEmpty());
    ASSERT_TRUE(bild->GetOutBitmap());
    EXPECT_EQ(bild->GetOutBitmap()->GetWidth(), 3u);
    EXPECT_EQ(bild->Datei(), QStringLiteral("hintergrund.png"));
    // saving writes the cache's pictures, so the region's picture is one of them
    EXPECT_EQ(ImageCache().Count(), 1);

    const QByteArray first = WrittenBytes([&](TWriter& W) { B._Write(W); });
    TLayoutBereich C(0, nullptr, -1, QString(), QString());
    ASSERT_TRUE(ReadAll(first, [&](TReader& R) { C._Read(R); }));
    EXPECT_EQ(WrittenBytes([&](TWriter& W) { C._Write(W); }), first);
    TImageInfos* again = static_cast<TFillImage*>(C.Fuellung()->FillBG())->Bild();
    ASSERT_TRUE(again->GetOutBitmap());
    EXPECT_EQ(again->GetOutBitmap()->GetWidth(), 3u);
    ImageCache().Clear();
}

} // namespace BereichBildTest
