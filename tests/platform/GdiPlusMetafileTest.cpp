#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusImaging_Internal.h"

#include "MetafileBytes.h"

#include "TestData.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace GdiPlusMetafileTest {

namespace {

// A 100 x 50 pixel EMF at 96 dpi: a red rectangle (10, 10)-(90, 40) without outline.
// emfPlusFlags >= 0 adds an EMF+ header comment with those header flags (bit 0: dual).
QByteArray RedRectangleEmf(int emfPlusFlags = -1)
{
    TMetaWriter body;
    if (emfPlusFlags >= 0) {
        // EMR_COMMENT holding "EMF+" and the EMF+ header record
        body.U32(70);
        body.U32(44);
        body.U32(32);
        body.U32(0x2B464D45);
        body.U16(0x4001);
        body.U16(uint16_t(emfPlusFlags));
        body.U32(28);
        body.U32(16);
        body.U32(0xDBC01002);
        body.U32(1); // reference device: the display
        body.U32(96);
        body.U32(96);
    }
    body.Record(39, {1, 0, 0x000000FF, 0}); // solid red brush
    body.Record(37, {1});
    body.Record(38, {2, 5, 0, 0, 0}); // null pen
    body.Record(37, {2});
    body.Record(43, {10, 10, 90, 40}); // rectangle
    body.Record(14, {0, 16, 20});      // EOF

    return EmfOf(body, 100, 50, emfPlusFlags >= 0 ? 8 : 7);
}

// A placeable WMF of 100 x 50 units at 96 units per inch with the same red rectangle.
QByteArray RedRectangleWmf()
{
    TMetaWriter records;
    records.Word(0x020B, {0, 0});            // window origin
    records.Word(0x020C, {50, 100});         // window extent
    records.Word(0x02FC, {0, 0x00FF, 0, 0}); // solid red brush
    records.Word(0x012D, {0});
    records.Word(0x02FA, {5, 0, 0, 0, 0}); // null pen
    records.Word(0x012D, {1});
    records.Word(0x041B, {40, 90, 10, 10}); // rectangle: bottom, right, top, left
    records.Word(0x0000, {});

    return PlaceableWmfOf(records, 100, 50);
}

std::unique_ptr<TGPMetafile> Load(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return std::make_unique<TGPMetafile>(&buffer);
}

QImage Render(TGPImage& image, int width, int height, TStatus& status)
{
    QImage canvas(width, height, QImage::Format_ARGB32);
    canvas.fill(0);
    QPainter painter(&canvas);
    const TGPPointF dest[3] = {{0, 0}, {float(width), 0}, {0, float(height)}};
    status = gdip::DrawImageOn(painter, image, QTransform(), dest,
                               TGPRectF{0, 0, float(image.GetWidth()), float(image.GetHeight())}, UnitPixel,
                               nullptr, InterpolationModeDefault);
    return canvas;
}

} // namespace

TEST(GdiPlusMetafile, HeaderOfAnEmfAndItsEmfPlusForms)
{
    struct Case
    {
        int EmfPlusFlags;
        TMetafileType Type;
        bool IsEmfPlus;
        bool IsDual;
        bool IsOnly;
        bool IsDisplay;
    };
    const Case cases[] = {
        {-1, MetafileTypeEmf, false, false, false, false},
        {1, MetafileTypeEmfPlusDual, true, true, false, true},
        {0, MetafileTypeEmfPlusOnly, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        const QByteArray bytes = RedRectangleEmf(c.EmfPlusFlags);
        const auto metafile = Load(bytes);
        ASSERT_EQ(metafile->GetLastStatus(), Ok);
        TMetafileHeader h;
        ASSERT_EQ(metafile->GetMetafileHeader(h), Ok);
        EXPECT_EQ(h.GetType(), c.Type);
        EXPECT_FALSE(h.IsWmf());
        EXPECT_TRUE(h.IsEmfOrEmfPlus());
        EXPECT_EQ(h.IsEmf(), !c.IsEmfPlus);
        EXPECT_EQ(h.IsEmfPlus(), c.IsEmfPlus);
        EXPECT_EQ(h.IsEmfPlusDual(), c.IsDual);
        EXPECT_EQ(h.IsEmfPlusOnly(), c.IsOnly);
        EXPECT_EQ(h.IsDisplay(), c.IsDisplay);
        EXPECT_FLOAT_EQ(h.GetDpiX(), 96);
        TGPRect bounds;
        h.GetBounds(bounds);
        EXPECT_EQ(bounds, (TGPRect{0, 0, 100, 50}));
        ASSERT_NE(h.GetEmfHeader(), nullptr);
        EXPECT_EQ(h.GetEmfHeader()->nBytes, uint32_t(bytes.size()));
        EXPECT_EQ(h.GetWmfHeader(), nullptr);
        EXPECT_EQ(metafile->GetType(), ImageTypeMetafile);
        EXPECT_EQ(metafile->GetWidth(), 100u);
        TGUID raw;
        metafile->GetRawFormat(raw);
        EXPECT_EQ(raw, ImageFormatEMF);
    }
}

TEST(GdiPlusMetafile, BuiltEmfRendersAndKeepsItsBytes)
{
    const QByteArray bytes = RedRectangleEmf();
    const auto metafile = Load(bytes);
    ASSERT_EQ(metafile->GetLastStatus(), Ok);
    EXPECT_EQ(metafile->GetData(), bytes);
    TStatus status = GenericError;
    // drawn at twice its size
    const QImage out = Render(*metafile, 200, 100, status);
    EXPECT_EQ(status, Ok);
    EXPECT_EQ(out.pixel(100, 50), 0xFFFF0000u);
    EXPECT_EQ(out.pixel(30, 30), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(out.pixel(5, 5)), 0);
    EXPECT_EQ(qAlpha(out.pixel(195, 95)), 0);

    std::unique_ptr<TGPMetafile> clone(metafile->Clone());
    EXPECT_EQ(clone->GetData(), bytes);
    const QImage pixels = gdip::ImagePixels(*clone);
    EXPECT_EQ(pixels.size(), QSize(100, 50));
    EXPECT_EQ(pixels.pixel(50, 25), 0xFFFF0000u);

    // a bitmap of a metafile holds its pixels
    QBuffer emfBuffer;
    emfBuffer.setData(bytes);
    emfBuffer.open(QIODevice::ReadOnly);
    TGPBitmap bitmap(&emfBuffer);
    ASSERT_EQ(bitmap.GetLastStatus(), Ok);
    EXPECT_EQ(bitmap.GetType(), ImageTypeBitmap);
    EXPECT_EQ(bitmap.GetWidth(), 100u);
    ARGB centre = 0;
    bitmap.GetPixel(50, 25, centre);
    EXPECT_EQ(centre, 0xFFFF0000u);

    // any image reader takes a metafile too
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TGPImage image(&buffer);
    EXPECT_EQ(image.GetType(), ImageTypeMetafile);
    Render(image, 100, 50, status);
    EXPECT_EQ(status, Ok);
}

TEST(GdiPlusMetafile, PlaceableWmfHeaderAndDrawing)
{
    const QByteArray bytes = RedRectangleWmf();
    const auto metafile = Load(bytes);
    ASSERT_EQ(metafile->GetLastStatus(), Ok);
    TMetafileHeader h;
    metafile->GetMetafileHeader(h);
    EXPECT_TRUE(h.IsWmf());
    EXPECT_TRUE(h.IsWmfPlaceable());
    EXPECT_FALSE(h.IsEmfOrEmfPlus());
    EXPECT_FLOAT_EQ(h.GetDpiX(), 96);
    TGPRect bounds;
    h.GetBounds(bounds);
    EXPECT_EQ(bounds, (TGPRect{0, 0, 100, 50}));
    ASSERT_NE(h.GetWmfHeader(), nullptr);
    EXPECT_EQ(h.GetWmfHeader()->mtVersion, 0x0300);
    EXPECT_EQ(metafile->GetData(), bytes);
    TGUID raw;
    metafile->GetRawFormat(raw);
    EXPECT_EQ(raw, ImageFormatWMF);

    TStatus status = GenericError;
    const QImage out = Render(*metafile, 100, 50, status);
    ASSERT_EQ(status, Ok);
    EXPECT_EQ(out.pixel(50, 25), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(out.pixel(3, 3)), 0);

    // without the placeable header the window records give the bounds
    const auto plain = Load(bytes.mid(22));
    ASSERT_EQ(plain->GetLastStatus(), Ok);
    plain->GetMetafileHeader(h);
    EXPECT_EQ(h.GetType(), MetafileTypeWmf);
    h.GetBounds(bounds);
    EXPECT_EQ(bounds, (TGPRect{0, 0, 100, 50}));
    const QImage plainOut = Render(*plain, 100, 50, status);
    ASSERT_EQ(status, Ok);
    EXPECT_EQ(plainOut.pixel(50, 25), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(plainOut.pixel(3, 3)), 0);
}

TEST(GdiPlusMetafile, TruncatedOrDamagedMetafilesFailWithoutDrawing)
{
    const QByteArray emf = RedRectangleEmf(), wmf = RedRectangleWmf();
    QByteArray badRecord = emf;
    badRecord[88 + 4] = char(0xF0); // first record claims more than the file holds
    QByteArray oddRecord = emf;
    oddRecord[88 + 4] = char(26); // not a multiple of four
    const QByteArray cases[] = {emf.left(40), emf.left(88), emf.left(emf.size() - 20), badRecord, oddRecord,
                                wmf.left(30), wmf.left(50), wmf.left(wmf.size() - 6)};
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        const auto metafile = Load(bytes);
        EXPECT_NE(metafile->GetLastStatus(), Ok);
        EXPECT_EQ(metafile->GetWidth(), 0u);
        TMetafileHeader h;
        EXPECT_NE(metafile->GetMetafileHeader(h), Ok);
        TStatus status = Ok;
        const QImage out = Render(*metafile, 10, 10, status);
        EXPECT_NE(status, Ok);
        EXPECT_EQ(out.pixel(5, 5), 0u);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        TGPBitmap asBitmap(&buffer);
        EXPECT_NE(asBitmap.GetLastStatus(), Ok);
    }
    EXPECT_EQ(Load("not a metafile at all")->GetLastStatus(), UnknownImageFormat);
}


// The converter follows the offsets, sizes and counts inside the records: a metafile whose fields
// reach past their record is refused before its bytes reach it, as the files found by fuzzing do.
TEST(GdiPlusMetafile, FieldsReachingPastTheirRecordAreRefused)
{
    const auto polygon = [](uint32_t count, uint32_t record = 3) {
        TMetaWriter body;
        body.Record(record, {0, 0, 50, 40, count, 10, 10, 40, 10, 25, 30});
        body.Record(14, {0, 16, 20});
        return EmfOf(body, 100, 50, 3);
    };
    const auto text = [](uint32_t chars, uint32_t offString) {
        TMetaWriter body;
        // EMR_EXTTEXTOUTW: bounds, mode, scales, reference, characters, offset, options, rectangle,
        // advances, then the string
        body.Record(84, {0, 0, 50, 40, 1, 0, 0, 10, 10, chars, offString, 0, 0, 0, 50, 40, 0, 0x00420041});
        body.Record(14, {0, 16, 20});
        return EmfOf(body, 100, 50, 3);
    };
    QByteArray description = RedRectangleEmf();
    description[64] = char(120); // a description at the end of the header, its length 0: read to a terminator
    QByteArray longDescription = RedRectangleEmf();
    longDescription[60] = char(100); // 100 characters at offset 88 of an 88-byte header
    longDescription[64] = char(88);
    EXPECT_EQ(Load(polygon(3))->GetLastStatus(), Ok);
    EXPECT_EQ(Load(text(2, 76))->GetLastStatus(), Ok);
    struct Case
    {
        const char* Name;
        QByteArray Bytes;
    };
    std::vector<Case> cases = {
        {"description read to a terminator", description},
        {"description longer than the header", longDescription},
        {"polygon with more points than its record", polygon(1000)},
        {"16-bit polygon with more points than its record", polygon(1000, 86)},
        {"text beyond its record", text(2, 4000)},
        {"more characters than the record", text(0x40000000, 76)},
    };
    for (const char* name : {"emf-header-desc-7560655f", "emf-header-desc-9868bb76", "emf-header-desc-f7f2f4fe",
                             "emf-header-desc-min"}) {
        QFile file(TestDataPath("fuzz/BildFuzz/") + QLatin1String(name) + QStringLiteral("-1"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        cases.push_back({name, file.readAll().mid(1)}); // the harness's mode byte first
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMetafileHeader h;
        EXPECT_NE(gdip::ParseMetafile(c.Bytes, h), Ok);
        EXPECT_NE(Load(c.Bytes)->GetLastStatus(), Ok);
        QBuffer buffer;
        buffer.setData(c.Bytes);
        buffer.open(QIODevice::ReadOnly);
        TGPBitmap asBitmap(&buffer);
        EXPECT_NE(asBitmap.GetLastStatus(), Ok);
    }
}

} // namespace GdiPlusMetafileTest
