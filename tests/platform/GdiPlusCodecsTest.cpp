/*
 * Encodes small bitmaps in memory, decodes the bytes again and compares pixels, formats and
 * resolution. Encode looks up the encoder by MIME type and saves into a buffer, and Decode builds
 * a bitmap from such bytes. Where a round trip could hide an error made on both sides, Qt reads
 * the result, and Qt also writes the icons because no encoder here does. The later tests feed cut,
 * foreign and oversized input, which must end in an error status and, for the oversized GIFs,
 * quickly.
 */
#include "platform/gdiplus/GdiPlusImaging.h"

#include "TestData.h"

#include <QtCore/QBuffer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace GdiPlusCodecsTest {

namespace {

CLSID Encoder(const char* mime)
{
    CLSID clsid;
    // EXPECT is used here because gtest's ASSERT macros return without a value and work only in
    // void functions.
    EXPECT_EQ(GetEncoderClsid(QString::fromLatin1(mime), clsid), Ok) << mime;
    return clsid;
}

// Without params the encoder runs on its defaults. A failed save is recorded but does not stop the
// caller, which then gets whatever bytes were written.
QByteArray Encode(TGPImage& image, const char* mime, const TEncoderParameters* params = nullptr)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(image.Save(&buffer, Encoder(mime), params), Ok) << mime;
    return buffer.data();
}

std::unique_ptr<TGPBitmap> Decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The buffer dies when this function returns, so the bitmap has to have taken what it needs
    // from it during construction.
    return std::make_unique<TGPBitmap>(&buffer);
}

// A picture of a few colours with a transparent corner.
TGPBitmap Sample(int width = 16, int height = 8)
{
    // Left half one colour, right half split into an upper and a lower one. With the transparent
    // pixel that makes four entries, few enough for a GIF palette to hold them exactly.
    TGPBitmap bitmap(width, height, PixelFormat32bppARGB);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.SetPixel(x, y, x < width / 2 ? 0xFFC02010 : (y < height / 2 ? 0xFF10E040 : 0xFF2040F0));
    // Set after the loop, which would otherwise paint over it.
    bitmap.SetPixel(0, 0, 0x00000000);
    return bitmap;
}

// Every pixel equal, transparent ones compared by alpha only.
void ExpectSamePixels(const TGPBitmap& a, const TGPBitmap& b, bool withAlpha)
{
    // Differing sizes end the comparison here, before pixels outside the smaller image are asked
    // for.
    ASSERT_EQ(a.GetWidth(), b.GetWidth());
    ASSERT_EQ(a.GetHeight(), b.GetHeight());
    for (int y = 0; y < int(a.GetHeight()); ++y)
        for (int x = 0; x < int(a.GetWidth()); ++x) {
            ARGB p = 0, q = 0;
            a.GetPixel(x, y, p);
            b.GetPixel(x, y, q);
            // A fully transparent pixel has no visible colour, and a format may store a different
            // one, so only its alpha counts.
            if (withAlpha && (p >> 24) == 0) {
                EXPECT_EQ(q >> 24, 0u) << x << "," << y;
            } else if (withAlpha) {
                EXPECT_EQ(p, q) << x << "," << y;
            } else if ((p >> 24) != 0) {
                // For formats without alpha the decoded pixel must be opaque. Pixels that were
                // transparent in the source are skipped, as nothing fixes the colour they turn
                // into.
                EXPECT_EQ(p | 0xFF000000, q) << x << "," << y;
            }
        }
}

} // namespace

TEST(GdiPlusCodecs, EncodersAreFoundByMimeTypeButNotIcons)
{
    const char* mimes[] = {"image/bmp", "image/jpeg", "image/gif", "image/tiff", "image/png"};
    std::vector<CLSID> seen;
    for (const char* mime : mimes) {
        CLSID clsid;
        ASSERT_EQ(GetEncoderClsid(QString::fromLatin1(mime), clsid), Ok) << mime;
        // Each format must have an identifier of its own, or saving would pick the wrong encoder.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), clsid), 0);
        seen.push_back(clsid);
    }
    CLSID none;
    // Icons can be read but not written, so the lookup must refuse them.
    EXPECT_EQ(GetEncoderClsid(QStringLiteral("image/x-icon"), none), NotImplemented);
    EXPECT_EQ(GetImageEncoders().size(), 5u);
}

TEST(GdiPlusCodecs, RoundTripsKeepRawFormatPixelFormatAndPixels)
{
    struct Case
    {
        const char* Mime;
        TGUID Raw;
        TPixelFormat Format;
        bool Lossless;
        bool Alpha;
    };
    // PixelFormatUndefined means that the pixel format is not checked for that row. JPEG changes
    // colours, so its pixels are not compared at all.
    const Case cases[] = {
        {"image/png", ImageFormatPNG, PixelFormat32bppARGB, true, true},
        {"image/gif", ImageFormatGIF, PixelFormat8bppIndexed, true, true},
        {"image/tiff", ImageFormatTIFF, PixelFormat32bppARGB, true, true},
        {"image/bmp", ImageFormatBMP, PixelFormatUndefined, true, false},
        {"image/jpeg", ImageFormatJPEG, PixelFormat24bppRGB, false, false},
    };
    TGPBitmap sample = Sample();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mime);
        const auto decoded = Decode(Encode(sample, c.Mime));
        ASSERT_EQ(decoded->GetLastStatus(), Ok);
        TGUID raw;
        decoded->GetRawFormat(raw);
        EXPECT_EQ(raw, c.Raw);
        if (c.Format != PixelFormatUndefined) {
            EXPECT_EQ(decoded->GetPixelFormat(), c.Format);
        }
        if (c.Lossless)
            ExpectSamePixels(sample, *decoded, c.Alpha);
        std::unique_ptr<TGPBitmap> clone(decoded->Clone());
        clone->GetRawFormat(raw);
        // The clone no longer counts as coming from a file, so it reports the in-memory format
        // whatever the source was.
        EXPECT_EQ(raw, ImageFormatMemoryBMP);
    }
}

TEST(GdiPlusCodecs, OurGifIsReadByQtWithExactColoursAndTransparency)
{
    TGPBitmap sample = Sample();
    const QByteArray gif = Encode(sample, "image/gif");
    // Qt's reader is independent of ours, so an error that our encoder and decoder share would
    // still show.
    const QImage read = QImage::fromData(gif, "GIF");
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.size(), QSize(16, 8));
    EXPECT_EQ(qAlpha(read.pixel(0, 0)), 0);
    EXPECT_EQ(read.pixel(1, 0), 0xFFC02010u);
    EXPECT_EQ(read.pixel(15, 0), 0xFF10E040u);
    EXPECT_EQ(read.pixel(15, 7), 0xFF2040F0u);
    // half-transparent pixels split at 128
    TGPBitmap alpha(2, 1);
    // Alpha 0x7F is 127 and becomes fully transparent; 0x80 is 128 and becomes fully opaque.
    alpha.SetPixel(0, 0, 0x7FFFFFFF);
    alpha.SetPixel(1, 0, 0x80FFFFFF);
    const QImage split = QImage::fromData(Encode(alpha, "image/gif"), "GIF");
    EXPECT_EQ(qAlpha(split.pixel(0, 0)), 0);
    EXPECT_EQ(split.pixel(1, 0), 0xFFFFFFFFu);
}

TEST(GdiPlusCodecs, GifOfManyColoursHasAtMost256AndIsDeterministic)
{
    // Red depends on x and green on y, so all 64 * 64 = 4096 pixels differ and must be reduced to
    // a palette. The largest value is 63 * 4 = 252, or (63 + 63) * 2 = 252 for blue, so no channel
    // overflows its byte.
    TGPBitmap ramp(64, 64, PixelFormat24bppRGB);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ramp.SetPixel(x, y, 0xFF000000 | ARGB(x * 4) << 16 | ARGB(y * 4) << 8 | ARGB((x + y) * 2));
    const QByteArray first = Encode(ramp, "image/gif");
    EXPECT_EQ(first, Encode(ramp, "image/gif"));
    const QImage read = QImage::fromData(first, "GIF");
    ASSERT_FALSE(read.isNull());
    std::set<QRgb> colours;
    int worst = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            ARGB c = 0;
            ramp.GetPixel(x, y, c);
            const QRgb q = read.pixel(x, y);
            colours.insert(q);
            // Keeps the largest error of any single channel over the whole image.
            worst =
                std::max({worst, std::abs(qRed(q) - int((c >> 16) & 0xFF)),
                          std::abs(qGreen(q) - int((c >> 8) & 0xFF)), std::abs(qBlue(q) - int(c & 0xFF))});
        }
    EXPECT_LE(colours.size(), 256u);
    // The lower bound rejects a palette that leaves half its entries unused, the next line one
    // that strays too far from the source.
    EXPECT_GT(colours.size(), 128u);
    EXPECT_LE(worst, 24);
}

TEST(GdiPlusCodecs, JpegQualityParameterChangesTheSize)
{
    TGPBitmap noise(64, 64, PixelFormat24bppRGB);
    uint32_t seed = 12345;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Unsigned arithmetic wraps, and the fixed seed gives the same noise on each run. The
            // shift by 8 leaves 24 bits, one byte per channel.
            seed = seed * 1103515245 + 12345;
            noise.SetPixel(x, y, 0xFF000000 | (seed >> 8));
        }
    auto sized = [&](uint32_t quality) {
        TEncoderParameters params;
        params.Count = 1;
        params.Parameter[0].Guid = EncoderQuality;
        params.Parameter[0].Type = EncoderParameterValueTypeLong;
        params.Parameter[0].NumberOfValues = 1;
        // Only a pointer is stored, so quality must outlive the call to Encode; as the lambda's
        // parameter it does.
        params.Parameter[0].Value = &quality;
        return Encode(noise, "image/jpeg", &params).size();
    };
    // Noise has much fine detail for a low quality to discard, so the sizes differ by more than a
    // factor of two.
    EXPECT_LT(sized(10) * 2, sized(95));
}

TEST(GdiPlusCodecs, ResolutionTravelsThroughTheFile)
{
    TGPBitmap bitmap(4, 4);
    // Two different values, so that swapped axes would be noticed.
    bitmap.SetResolution(300, 150);
    // GIF is left out because it has no field for a resolution. PNG and BMP store whole pixels per
    // metre: 300 dpi becomes 11811, which is 299.9994 dpi, so the value has to be rounded on
    // reading to compare equal.
    for (const char* mime : {"image/png", "image/bmp", "image/jpeg", "image/tiff"}) {
        SCOPED_TRACE(mime);
        const auto decoded = Decode(Encode(bitmap, mime));
        EXPECT_FLOAT_EQ(decoded->GetHorizontalResolution(), 300);
        EXPECT_FLOAT_EQ(decoded->GetVerticalResolution(), 150);
    }
}

TEST(GdiPlusCodecs, IconsDecodeAsIcons)
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(0xFF336699);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&buffer, "ico").write(icon));
    const auto decoded = Decode(buffer.data());
    ASSERT_EQ(decoded->GetLastStatus(), Ok);
    TGUID raw;
    decoded->GetRawFormat(raw);
    EXPECT_EQ(raw, ImageFormatIcon);
    ARGB c = 0;
    decoded->GetPixel(5, 5, c);
    EXPECT_EQ(c, 0xFF336699u);
}

TEST(GdiPlusCodecs, TruncatedAndForeignBytesGiveAFailedImage)
{
    // Larger than the default sample, so that the fixed cuts below fall well short of the whole
    // file.
    TGPBitmap sample = Sample(64, 48);
    for (const char* mime : {"image/png", "image/gif", "image/tiff", "image/bmp", "image/jpeg"}) {
        const QByteArray whole = Encode(sample, mime);
        // The cuts leave nothing, a few leading bytes, part of the headers, half the file, and all
        // but the last two bytes. For JPEG those two are the end marker, so even a missing end
        // must count as failure.
        for (qsizetype keep :
             {qsizetype(0), qsizetype(6), qsizetype(20), whole.size() / 2, whole.size() - 2}) {
            SCOPED_TRACE(std::string(mime) + " kept " + std::to_string(keep));
            auto image = Decode(whole.left(keep));
            EXPECT_NE(image->GetLastStatus(), Ok);
            // A failed image must look empty to its callers: no width, no raw format, and nothing
            // that can be saved.
            EXPECT_EQ(image->GetWidth(), 0u);
            TGUID raw;
            EXPECT_NE(image->GetRawFormat(raw), Ok);
            QBuffer out;
            out.open(QIODevice::WriteOnly);
            EXPECT_NE(image->Save(&out, Encoder("image/png")), Ok);
        }
    }
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(0xFF336699);
    QBuffer ico;
    ico.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&ico, "ico").write(icon));
    // An icon file starts with a 6-byte header and 16 bytes per directory entry, 22 here, so 30
    // bytes end just inside the image data.
    for (qsizetype keep : {qsizetype(6), qsizetype(30), ico.data().size() / 2, ico.data().size() - 2}) {
        SCOPED_TRACE("icon kept " + std::to_string(keep));
        EXPECT_NE(Decode(ico.data().left(keep))->GetLastStatus(), Ok);
    }
    // Bytes that match no format get this specific status, whereas a cut file need only differ
    // from Ok.
    EXPECT_EQ(Decode("plain text, no picture")->GetLastStatus(), UnknownImageFormat);
    TGPImage missing(QStringLiteral("/nonexistent/picture.png"));
    EXPECT_EQ(missing.GetLastStatus(), FileNotFound);
    EXPECT_EQ(missing.GetType(), ImageTypeUnknown);
}

// GIFs whose canvas or first frame claims tens of millions of pixels in a few bytes: refused as
// unreadable before the decoder allocates or spends seconds on them. A moderate canvas still reads.
TEST(GdiPlusCodecs, GifsBeyondThePixelBoundAreRefusedAtOnce)
{
    for (const char* name : {"gif-timeout-06b9867a-1", "gif-16000-1", "gif-frame-widens-canvas-0"}) {
        SCOPED_TRACE(name);
        QFile file(TestDataPath("fuzz/BildFuzz/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QBuffer buffer;
        buffer.setData(file.readAll().mid(1)); // the harness's mode byte first
        buffer.open(QIODevice::ReadOnly);
        // Started after the file has been read, so that only the decoding is timed.
        QElapsedTimer clock;
        clock.start();
        TGPBitmap bitmap(&buffer);
        EXPECT_NE(bitmap.GetLastStatus(), Ok);
        EXPECT_LT(clock.elapsed(), 500);
    }
    // 6 million pixels, which the bound must still let through.
    TGPBitmap wide = Sample(3000, 2000);
    const std::unique_ptr<TGPBitmap> back = Decode(Encode(wide, "image/gif"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetLastStatus(), Ok);
    EXPECT_EQ(back->GetWidth(), 3000u);
}

} // namespace GdiPlusCodecsTest
