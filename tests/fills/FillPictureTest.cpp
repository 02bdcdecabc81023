// Picture fills with the program's picture: old and new records open with their
// picture and write again as they were read.
#include "TestSupport.h"
#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/BildFilterKinds.h"
#include "pictures/ImageCache.h"
#include "pictures/ImageInfos.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <functional>

namespace FillPictureTest {

namespace {

// Reads with the layout of the current version unless told otherwise; 12 selects the old one.
bool ReadAllOf(const QByteArray& Bytes, const std::function<void(TReader&)>& Read,
               int32_t FileVers = CurrentFileVersion)
{
    return ReadBytesAt(Bytes, FileVers, Read);
}

QByteArray SmallPng()
{
    // The width of 3 is what the tests look for later to show that the picture was really decoded.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// A picture record of version 12 with the picture's bytes inline and a sepia effect.
void WriteOldPicture(TWriter& W, const QByteArray& Png)
{
    // The fields carry no names, so their order and number must match what the old reader expects;
    // one value too few shifts all that follow.
    for (int32_t v : {0, 0, 0})
        W.WriteInteger(v);
    W.WriteString(QString());
    W.WriteString(QString());
    W.WriteBoolean(true);
    // The size goes first because the raw bytes after it have no end mark of their own.
    W.WriteInteger(int32_t(Png.size()));
    W.Write(Png.constData(), Png.size());
    W.WriteString(QString());
    W.WriteString(QStringLiteral("bild.png"));
    // output, crop, transparency, effect
    W.WriteInteger(int32_t(iosFullWidth));
    W.WriteBoolean(false);
    W.WriteInteger(0);
    W.WriteBoolean(false);
    W.WriteInteger(10);
    W.WriteInteger(0);
    W.WriteBoolean(false);
    W.WriteInteger(0xFFFFFF);
    W.WriteBoolean(true);
    for (int32_t v : {0, 0, 0, 0})
        W.WriteInteger(v);
    W.WriteBoolean(false);
    W.WriteBoolean(true);
    W.WriteInteger(0xFFFFFF);
    W.WriteInteger(1);
    // Comes back as the strength of the sepia effect, Staerke() == 30.
    W.WriteInteger(30);
}

// The fill's kind record written, read back and written again gives the same bytes.
QByteArray RoundTripped(const TFillBasic& Fill)
{
    // Comparing bytes covers every stored field without naming them. The first record is returned
    // so that a caller can go on reading it.
    const QByteArray first = WrittenBytes([&](TWriter& w) { Fill.Write(w); });
    TFillBasicPtr again;
    EXPECT_TRUE(ReadAllOf(first, [&](TReader& r) { again = TFillBasic::Load(r); }));
    EXPECT_EQ(WrittenBytes([&](TWriter& w) { again->Write(w); }), first);
    return first;
}

class FillPicture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    // The cache is shared by the whole program. Emptied before and after each test, it cannot
    // supply a picture left by another one.
    void SetUp() override { ImageCache().Clear(); }
    void TearDown() override { ImageCache().Clear(); }
};

} // namespace

TEST_F(FillPicture, PictureBackgroundOpensWithItsPicture)
{
    TImageInfos picture;
    // The picture is given as bytes and without a file name, so after reading it can only come
    // from the record.
    picture.OriginalBild()->SetMemImage(SmallPng());
    // One effect, counted again after reading.
    picture.AddInverse();
    const TFillImage fill(&picture);
    const QByteArray record = RoundTripped(fill);

    TFillBasicPtr read;
    ASSERT_TRUE(ReadAllOf(record, [&](TReader& r) { read = TFillBasic::Load(r); }));
    // The cast below relies on this kind, so a mismatch must end the test here.
    ASSERT_EQ(read->FillType(), ftImage);
    TImageInfos* bild = static_cast<TFillImage*>(read.get())->Bild();
    ASSERT_FALSE(bild->GetEmpty());
    ASSERT_TRUE(bild->GetOutBitmap());
    EXPECT_EQ(bild->GetOutBitmap()->GetWidth(), 3u);
    EXPECT_EQ(bild->Count(), 1);
}

TEST_F(FillPicture, VersionTwelveFillOpensWithItsPicture)
{
    const QByteArray png = SmallPng();
    const QByteArray record = WrittenBytes([&](TWriter& w) {
        w.WriteBoolean(true);
        // Old numbering: 3 becomes ftImage, while in today's kind records 1 is a picture and 3 a
        // texture.
        w.WriteInteger(3); // picture
        for (int32_t v : {0, 0, 255, 255, 0})
            w.WriteInteger(v);
        w.WriteString(QString());
        for (int32_t v : {5, 0, 255, 0xFFFFFF, 255})
            w.WriteInteger(v);
        WriteOldPicture(w, png);
    });
    // Starts as a plain colour, so a picture background afterwards must come from the record.
    TFillInfo fill(0xFFFF0000, true, frtReadFirst);
    {
        ASSERT_TRUE(ReadAllOf(
            record, [&](TReader& r) { fill.ReadV12(r); }, 12));
    }
    ASSERT_EQ(fill.FillBG()->FillType(), ftImage);
    TImageInfos* bild = static_cast<TFillImage*>(fill.FillBG())->Bild();
    ASSERT_FALSE(bild->GetEmpty());
    ASSERT_TRUE(bild->GetOutBitmap());
    EXPECT_EQ(bild->GetOutBitmap()->GetWidth(), 3u);
    EXPECT_EQ(bild->ImgOutSize(), iosFullWidth);
    ASSERT_EQ(bild->Count(), 1);
    EXPECT_EQ(bild->GetEffekt(0)->FilterTyp(), bft_SepiaMono);
    EXPECT_EQ(static_cast<TBF_SepiaMono*>(bild->GetEffekt(0))->Staerke(), 30);

    // A picture that came in through the old layout must also survive writing and reading in the
    // current one; the checks are inside, so the result is not needed.
    RoundTripped(*fill.FillBG());
}

} // namespace FillPictureTest
