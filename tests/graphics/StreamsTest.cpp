/*
 * Writes pictures, colour lists and point lists through TWriter into memory, checks the exact
 * bytes and reads them back through TReader. Sample supplies the bitmaps, and PixelsOf turns a
 * bitmap into a list that can be compared. Encoded gives the bare picture file, and BinaryValue
 * puts a type byte and length in front of it, so that a test can build a stream by hand and damage
 * it on purpose. The error tests check the exception type, its message and what the failed call
 * left behind.
 */
#include "TestSupport.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "graphics/GdiPStuff_Streams.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtCore/QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace StreamsTest {

namespace {

class StreamsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }
};

const QByteArray PngSignature = Bytes({0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A});

// A memory bitmap with distinct pixels, some of them translucent.
std::unique_ptr<TGPBitmap> Sample(int32_t w = 3, int32_t h = 2)
{
    auto bitmap = std::make_unique<TGPBitmap>(w, h, PixelFormat32bppARGB);
    // Alpha drops by 0x40 per column, so widths up to 4 keep it distinct, from 0xFF down to 0x3F.
    // Pixel (1, 1) becomes 0xBF307011: alpha 0xBF, red 0x30, green 0x70, blue 0x11.
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            bitmap->SetPixel(x, y,
                             ARGB(0xFF - 0x40 * x) << 24 | ARGB(0x30 * x) << 16 | ARGB(0x70 * y) << 8 | 0x11);
    return bitmap;
}

std::vector<ARGB> PixelsOf(const TGPBitmap& bitmap)
{
    std::vector<ARGB> out;
    for (uint32_t y = 0; y < bitmap.GetHeight(); ++y)
        for (uint32_t x = 0; x < bitmap.GetWidth(); ++x) {
            ARGB c = 0;
            bitmap.GetPixel(int32_t(x), int32_t(y), c);
            out.push_back(c);
        }
    return out;
}

QByteArray Encoded(TGPBitmap& bitmap, const CLSID& encoder)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    // EXPECT is needed here, since ASSERT works only in functions that return void. After a failed
    // Save the caller still gets whatever bytes were written.
    EXPECT_EQ(Ok, bitmap.Save(&file, encoder));
    return file.data();
}

QByteArray BinaryValue(const QByteArray& data)
{
    unsigned char length[4];
    // Four bytes, low byte first, whatever the byte order of the machine. Three bytes of data give
    // vaBinary, 3, 0, 0, 0 and then the data.
    qToLittleEndian<int32_t>(int32_t(data.size()), length);
    // The explicit count of 4 matters: without it QByteArray would stop at the first zero byte of
    // the length.
    return Bytes({vaBinary}) + QByteArray(reinterpret_cast<const char*>(length), 4) + data;
}

} // namespace

TEST_F(StreamsTest, PngValueFraming)
{
    const auto bitmap = Sample();
    const QByteArray bytes =
        WrittenBytes([&](TWriter& w) { WriteGPBitmap(w, bitmap.get(), PictureFormatPNG, 0); });
    // Five header bytes and eight signature bytes make 13. The check is fatal because the lines
    // below index into these bytes.
    ASSERT_GT(bytes.size(), 13);
    EXPECT_EQ(char(vaBinary), bytes[0]);
    EXPECT_EQ(bytes.size() - 5, qFromLittleEndian<int32_t>(bytes.constData() + 1));
    EXPECT_EQ(PngSignature, bytes.mid(5, 8));

    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    TReader reader(&in);
    const auto read = ReadGPBitmap(reader);
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(PictureFormatPNG, GPImageFormatCode(read.get()));
    EXPECT_EQ(PixelsOf(*bitmap), PixelsOf(*read));
    EXPECT_TRUE(reader.EndOfStream());
}

TEST_F(StreamsTest, EveryFormatCodeReadsBackInItsFormat)
{
    const auto bitmap = Sample(4, 4);
    struct
    {
        uint8_t code;
        // Where this is false, the pixels are not compared; JPEG, for one, has no alpha channel to
        // hold them.
        bool lossless; // for these translucent pixels
    } cases[] = {{PictureFormatBMP, false},
                 {PictureFormatJPEG, false},
                 {PictureFormatGIF, false},
                 {PictureFormatTIFF, false},
                 {PictureFormatPNG, true}};
    for (const auto& c : cases) {
        // Two values of the same picture follow each other, the first with an explicit quality of
        // 90. The second can be read only if reading the first stops exactly at its end.
        const QByteArray bytes = WrittenBytes([&](TWriter& w) {
            WriteGPBitmap(w, bitmap.get(), c.code, 90);
            WriteGPBitmapAuto(w, bitmap.get(), c.code);
        });
        QBuffer in;
        in.setData(bytes);
        in.open(QIODevice::ReadOnly);
        TReader reader(&in);
        for (int i = 0; i < 2; ++i) {
            const auto read = ReadGPBitmap(reader);
            ASSERT_NE(nullptr, read) << int(c.code);
            EXPECT_EQ(c.code, GPImageFormatCode(read.get())) << int(c.code);
            EXPECT_EQ(4u, read->GetWidth()) << int(c.code);
            if (c.lossless) {
                EXPECT_EQ(PixelsOf(*bitmap), PixelsOf(*read)) << int(c.code);
            }
        }
        EXPECT_TRUE(reader.EndOfStream()) << int(c.code);
    }
}

TEST_F(StreamsTest, AutoOfAMemoryBitmapWritesNothing)
{
    const auto bitmap = Sample();
    const QByteArray bytes = WrittenBytes([&](TWriter& w) {
        // No code is passed and the bitmap was never decoded from a file, so there is no format to
        // write in, and not even an empty value goes out.
        WriteGPBitmapAuto(w, bitmap.get());
        w.WriteInteger(7);
    });
    EXPECT_EQ(Bytes({vaInt8, 7}), bytes);
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    TReader reader(&in);
    EXPECT_EQ(nullptr, ReadGPBitmap(reader));
    EXPECT_EQ(7, reader.ReadInteger());

    // a code found from the raw format of a decoded picture
    in.close();
    // QBuffer ignores setData while it is open, so the close has to come first.
    in.setData(BinaryValue(Encoded(*bitmap, JpegEncoder)));
    in.open(QIODevice::ReadOnly);
    TReader jpegReader(&in);
    const auto jpeg = ReadGPBitmap(jpegReader);
    const QByteArray again = WrittenBytes([&](TWriter& w) { WriteGPBitmapAuto(w, jpeg.get()); });
    // Offset 5 skips the type byte and the length; 0xFF 0xD8 opens a JPEG file.
    EXPECT_EQ(Bytes({0xFF, 0xD8}), again.mid(5, 2));
}

// A boolean is stored as its type byte alone, so the two values fill two bytes. That shows how the
// readers differ: on a foreign type both return null, but ReadGPBitmap leaves the position as it
// was and ReadGPImage moves past the type byte.
TEST_F(StreamsTest, ReadersOnANonBinaryValue)
{
    QBuffer in;
    in.setData(WrittenBytes([](TWriter& w) {
        w.WriteBoolean(true);
        w.WriteBoolean(false);
    }));
    in.open(QIODevice::ReadOnly);
    TReader reader(&in);
    EXPECT_EQ(nullptr, ReadGPBitmap(reader));
    EXPECT_EQ(0, reader.Position());
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_EQ(nullptr, ReadGPImage(reader)); // consumes the type byte of the false value
    EXPECT_EQ(2, reader.Position());
    EXPECT_TRUE(reader.EndOfStream());
}

TEST_F(StreamsTest, UnknownCodeAndEmptyValue)
{
    const auto bitmap = Sample();
    const QByteArray bytes = WrittenBytes([&](TWriter& w) {
        WriteGPBitmap(w, bitmap.get(), 9, 0);
        WriteGPBitmap(w, bitmap.get(), PictureFormatNone, 0);
    });
    // Both calls together leave just five bytes, which is one empty value: the type byte and a
    // length of 0.
    EXPECT_EQ(Bytes({vaBinary, 0, 0, 0, 0}), bytes);

    // a value of length 0 still gives a picture object, holding nothing
    QBuffer in;
    in.setData(bytes + bytes);
    in.open(QIODevice::ReadOnly);
    TReader reader(&in);
    const auto image = ReadGPImage(reader);
    ASSERT_NE(nullptr, image);
    // A non-null pointer is therefore no proof of a usable picture; the status or the size has to
    // be asked.
    EXPECT_NE(Ok, image->GetLastStatus());
    const auto empty = ReadGPBitmap(reader);
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(0u, empty->GetWidth());
}

TEST_F(StreamsTest, EncoderFailureRaisesTheWriteError)
{
    QBuffer garbage;
    garbage.setData("no picture");
    garbage.open(QIODevice::ReadOnly);
    const auto broken = GPBitmapFromStream(&garbage, soReference);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    TWriter writer(&out);
    EXPECT_EQ(QStringLiteral("Stream-Schreibfehler"),
              ErrorMessageOf<EFileError>([&] { WriteGPBitmap(writer, broken.get(), PictureFormatPNG, 0); }));
    EXPECT_EQ(QStringLiteral("Stream-Schreibfehler"),
              ErrorMessageOf<EFileError>([&] { WriteGPBitmap(writer, nullptr, PictureFormatBMP, 0); }));
    // Bytes still waiting in the writer would not show in out, so the flush is needed before the
    // size can prove that neither failed call left a partial header.
    writer.FlushBuffer();
    EXPECT_EQ(0, out.data().size());
}

TEST_F(StreamsTest, DamagedLengthsAndCountsRaiseTheReadError)
{
    const QByteArray png = Encoded(*Sample(), PngEncoder);
    // Only the tail is cut: the header still announces the full size, so the data ends three bytes
    // early.
    QByteArray truncated = BinaryValue(png);
    truncated.chop(3);
    QByteArray huge = BinaryValue(png);
    qToLittleEndian<int32_t>(0x7FFFFFFF, huge.data() + 1);
    const QByteArray oneFloat = WrittenBytes([](TWriter& w) {
        w.WriteInteger(0x7FFFFFFF);
        w.WriteFloat(1.5);
    });
    const auto image = [](TReader& r) { ReadGPImage(r); };
    const auto bitmap = [](TReader& r) { ReadGPBitmap(r); };
    const auto points = [](TReader& r) {
        TPointFDynArray p;
        ReadPointFArray(r, p);
    };
    const auto colors = [](TReader& r) {
        TGPColors c;
        ReadGPColors(r, c);
    };
    // Lengths and counts are signed: four bytes of 0xFF read as -1, the bytes 0, 0, 0, 0x80 as
    // -2147483648, and a vaInt8 of 0xFF as -1. Values too large for the rest of the stream must
    // end in the same error as negative ones.
    struct Case
    {
        const char* name;
        QByteArray bytes;
        std::function<void(TReader&)> read;
    } cases[] = {
        {"negative length, image", Bytes({vaBinary, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3}), image},
        {"negative length, bitmap", Bytes({vaBinary, 0x00, 0x00, 0x00, 0x80}), bitmap},
        {"truncated picture, image", truncated, image},
        {"truncated picture, bitmap", truncated, bitmap},
        {"length beyond the stream", huge, bitmap},
        {"truncated length", Bytes({vaBinary, 5, 0}), bitmap},
        {"negative point count", Bytes({vaInt8, 0xFF}), points},
        {"point count beyond the stream", oneFloat, points},
        {"negative colour count", Bytes({vaInt32, 0, 0, 0, 0x80}), colors},
        {"colour count beyond the stream", Bytes({vaInt32, 0xFF, 0xFF, 0xFF, 0x7F, vaInt8, 1}), colors},
    };
    for (const Case& c : cases) {
        QBuffer in;
        in.setData(c.bytes);
        in.open(QIODevice::ReadOnly);
        TReader reader(&in);
        EXPECT_EQ(QStringLiteral("Stream-Lesefehler"), ErrorMessageOf<EReadError>([&] { c.read(reader); }))
            << c.name;
    }

    // the array read into keeps what it held
    QBuffer in;
    in.setData(Bytes({vaInt8, 3, vaInt8, 1}));
    in.open(QIODevice::ReadOnly);
    TReader reader(&in);
    TGPColors kept{0xFF00FF00};
    EXPECT_THROW(ReadGPColors(reader, kept), EReadError);
    EXPECT_EQ(TGPColors{0xFF00FF00}, kept);
}

TEST_F(StreamsTest, ColourAndPointArrays)
{
    const TGPColors colors{0xFF000000, 0x00FFFFFF};
    const QByteArray bytes = WrittenBytes([&](TWriter& w) { WriteGPColors(w, colors); });
    // The count 2 fits into a vaInt8. 0xFF000000 is 4278190080, above the int32_t maximum, so it
    // is stored as vaInt64 with eight bytes, while 0x00FFFFFF is 16777215 and fits into vaInt32.
    // An opaque colour therefore takes nine bytes in the stream.
    EXPECT_EQ(Bytes({vaInt8, 2, vaInt64, 0, 0, 0, 0xFF, 0, 0, 0, 0, vaInt32, 0xFF, 0xFF, 0xFF, 0}), bytes);
    EXPECT_EQ(Bytes({vaInt8, 0}), WrittenBytes([](TWriter& w) { WritePointFArray(w, {}); }));

    const TPointFDynArray points{{1.5f, -2}, {1e6f, 0.25f}};
    QBuffer in;
    in.setData(bytes + WrittenBytes([&](TWriter& w) { WritePointFArray(w, points); }));
    in.open(QIODevice::ReadOnly);
    TReader reader(&in);
    // Old entries that outnumber the new ones show that reading replaces the list instead of
    // adding to it.
    TGPColors readColors{1, 2, 3};
    ReadGPColors(reader, readColors);
    EXPECT_EQ(colors, readColors);
    TPointFDynArray readPoints{{9, 9}};
    ReadPointFArray(reader, readPoints);
    EXPECT_EQ(points, readPoints);
}

TEST_F(StreamsTest, JpegQualityReachesTheEncoder)
{
    auto noisy = std::make_unique<TGPBitmap>(64, 64, PixelFormat32bppARGB);
    // Neighbouring pixels differ strongly, because the unsigned products wrap around. Such noise
    // makes the file size follow the quality; in a flat picture the headers would hide the
    // difference. The OR keeps each pixel opaque.
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x)
            noisy->SetPixel(x, y, 0xFF000000 | ARGB(x * 2654435761u ^ y * 40503u));
    QBuffer low, high;
    low.open(QIODevice::WriteOnly);
    high.open(QIODevice::WriteOnly);
    EXPECT_EQ(Ok, SaveGPBitmapJPEG(noisy.get(), &low, 10));
    EXPECT_EQ(Ok, SaveGPBitmapJPEG(noisy.get(), &high, 100));
    EXPECT_LT(low.data().size() * 2, high.data().size());
}

TEST_F(StreamsTest, PictureDataKeepsItsFormat)
{
    const auto bitmap = Sample();
    TMyPicture fromJpeg;
    QBuffer jpeg;
    jpeg.setData(Encoded(*bitmap, JpegEncoder));
    jpeg.open(QIODevice::ReadOnly);
    fromJpeg.ReadData(&jpeg);
    EXPECT_EQ(3, fromJpeg.Width());
    EXPECT_EQ(2, fromJpeg.Height());

    TMyPicture set;
    // SetImage takes a copy: the checks below want another object with the same pixels.
    set.SetImage(bitmap.get());
    EXPECT_NE(bitmap.get(), set.Image());
    EXPECT_EQ(PixelsOf(*bitmap), PixelsOf(*set.Image()));

    TMyPicture copied;
    // Assigning carries the pixels over but not the JPEG origin, which is why copied writes a BMP
    // below while fromJpeg still writes a JPEG.
    copied.Assign(&fromJpeg);

    struct
    {
        const char* name;
        const TMyPicture& picture;
        QByteArray signature;
    } cases[] = {{"from JPEG", fromJpeg, Bytes({0xFF, 0xD8})},
                 {"through Image", set, QByteArrayLiteral("BM")},
                 {"assigned copy", copied, QByteArrayLiteral("BM")}};
    for (const auto& c : cases) {
        QBuffer data;
        data.open(QIODevice::WriteOnly);
        c.picture.WriteData(&data);
        EXPECT_EQ(c.signature, data.data().left(2)) << c.name;
    }

    // Assigning null empties the picture. Its methods still work then: the width is 0, WriteData
    // writes no byte and CloneImage returns null.
    copied.Assign(nullptr);
    EXPECT_TRUE(copied.Empty());
    EXPECT_EQ(0, copied.Width());
    QBuffer nothing;
    nothing.open(QIODevice::WriteOnly);
    copied.WriteData(&nothing);
    EXPECT_EQ(0, nothing.data().size());
    EXPECT_EQ(nullptr, copied.CloneImage());
}

} // namespace StreamsTest
