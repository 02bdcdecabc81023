/*
 * Exercises the GDI+ style bitmap, image attribute and drawing classes on top of Qt, and checks
 * the results down to exact bytes and colours. Tests build small bitmaps, change them by locking,
 * painting, cloning or rotating, and read them back with GetPixel. The drawing and attribute tests
 * send a bitmap through gdip::DrawImageOn onto a transparent QImage and compare the pixels there.
 * Locks come in pairs: LockBits hands out a buffer and UnlockBits carries writes back, so results
 * are read after the unlock. The tests share no state.
 */
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/Canvas.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace GdiPlusImagingTest {

namespace {

// Draws image 1:1 (or into dest) onto a transparent ARGB32 canvas of the given size.
QImage DrawOnCanvas(TGPImage& image, int width, int height, const TGPImageAttributes* attributes = nullptr,
                    const TGPPointF* dest = nullptr,
                    TInterpolationMode mode = InterpolationModeNearestNeighbor, TStatus* status = nullptr)
{
    QImage canvas(width, height, QImage::Format_ARGB32);
    // QImage leaves new pixels uninitialised, so the fill must come before a test can expect 0
    // wherever nothing was drawn.
    canvas.fill(0);
    // Three corners place the image: top left, top right and bottom left. The fourth follows from
    // them.
    const TGPPointF whole[3] = {{0, 0}, {float(image.GetWidth()), 0}, {0, float(image.GetHeight())}};
    {
        // The inner scope ends the painter, and so finishes the drawing, before the canvas is
        // returned.
        QPainter painter(&canvas);
        const TStatus s = gdip::DrawImageOn(painter, image, QTransform(), dest ? dest : whole,
                                            TGPRectF{0, 0, float(image.GetWidth()), float(image.GetHeight())},
                                            UnitPixel, attributes, mode);
        if (status)
            *status = s;
    }
    return canvas;
}

// Builds an ARGB bitmap from colours listed row by row. The list should hold width * height
// entries, since neither the count nor the SetPixel status is checked here.
TGPBitmap Pixels(int width, int height, std::initializer_list<ARGB> colours)
{
    TGPBitmap bitmap(width, height, PixelFormat32bppARGB);
    int i = 0;
    for (ARGB c : colours) {
        // With width 3, the entry at index 4 goes to x = 4 % 3 = 1, y = 4 / 3 = 1.
        bitmap.SetPixel(i % width, i / width, c);
        ++i;
    }
    return bitmap;
}

} // namespace

TEST(GdiPlusBitmap, LockBitsGivesBytesInTheOrderOfEachFormat)
{
    struct Case
    {
        TPixelFormat Format;
        int BytesPerPixel;
        int Column; // 1: 0x80102030, 2: 0xFF102030
        std::vector<uint8_t> Expected;
    };
    // Bytes run from blue up to alpha. The premultiplied row scales by 0x80 / 255, so 0x30, 0x20,
    // 0x10 become 0x18, 0x10, 0x08. In 5-6-5 the colour is (2 << 11) | (8 << 5) | 6 = 0x1106,
    // stored low byte first as 06 11.
    const Case cases[] = {
        {PixelFormat32bppARGB, 4, 1, {0x30, 0x20, 0x10, 0x80}},
        {PixelFormat32bppPARGB, 4, 1, {0x18, 0x10, 0x08, 0x80}},
        {PixelFormat32bppRGB, 4, 2, {0x30, 0x20, 0x10, 0xFF}},
        {PixelFormat24bppRGB, 3, 2, {0x30, 0x20, 0x10}},
        {PixelFormat16bppRGB565, 2, 2, {0x06, 0x11}},
    };
    TGPBitmap bitmap(3, 2, PixelFormat32bppARGB);
    // Both pixels sit in the second row, so a wrong stride shows up as wrong bytes.
    ASSERT_EQ(bitmap.SetPixel(1, 1, 0x80102030), Ok);
    ASSERT_EQ(bitmap.SetPixel(2, 1, 0xFF102030), Ok);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Format);
        TBitmapData data;
        ASSERT_EQ(bitmap.LockBits(TGPRect{0, 0, 3, 2}, ImageLockModeRead, c.Format, data), Ok);
        EXPECT_EQ(data.Width, 3u);
        EXPECT_EQ(data.Height, 2u);
        EXPECT_EQ(data.PixelFormat, c.Format);
        // A row may be longer than its pixels because of padding: three 24-bit pixels take 9
        // bytes, which does not fill whole 32-bit words.
        EXPECT_GE(data.Stride, 3 * c.BytesPerPixel);
        // Skips one full row by the stride, then moves to the column by the pixel size of the
        // locked format.
        const auto* p = static_cast<const uint8_t*>(data.Scan0) + data.Stride + c.Column * c.BytesPerPixel;
        for (size_t i = 0; i < c.Expected.size(); ++i)
            EXPECT_EQ(p[i], c.Expected[i]) << "byte " << i;
        EXPECT_EQ(bitmap.UnlockBits(data), Ok);
    }
}

TEST(GdiPlusBitmap, LockedWritesComeBackOnUnlockInTheBitmapsFormat)
{
    // The lock format stays 32-bit ARGB while the stored format varies, so UnlockBits has to
    // convert for two of the three.
    for (TPixelFormat stored : {PixelFormat32bppARGB, PixelFormat24bppRGB, PixelFormat32bppPARGB}) {
        SCOPED_TRACE(stored);
        TGPBitmap bitmap(4, 4, stored);
        TBitmapData data;
        // The rectangle is one row of two pixels, so its 8 bytes can be copied in one go without
        // stepping by the stride. Scan0 points at bitmap pixel (1, 2), not at the bitmap's origin.
        ASSERT_EQ(bitmap.LockBits(TGPRect{1, 2, 2, 1}, ImageLockModeWrite, PixelFormat32bppARGB, data), Ok);
        // Alpha is 0xFF in both pixels, so neither dropping it (24-bit) nor premultiplying by it
        // changes the colour. Bytes 11 22 33 FF read back as 0xFF332211.
        const uint8_t pixel[8] = {0x11, 0x22, 0x33, 0xFF, 0x44, 0x55, 0x66, 0xFF};
        std::memcpy(data.Scan0, pixel, sizeof pixel);
        ASSERT_EQ(bitmap.UnlockBits(data), Ok);
        ARGB c = 0;
        bitmap.GetPixel(1, 2, c);
        EXPECT_EQ(c, 0xFF332211u);
        bitmap.GetPixel(2, 2, c);
        EXPECT_EQ(c, 0xFF665544u);
        bitmap.GetPixel(0, 0, c);
        // Alpha is masked out because an untouched pixel reads as opaque in the 24-bit format,
        // which has no alpha to store.
        EXPECT_EQ(c & 0xFFFFFF, 0u);
        EXPECT_EQ(bitmap.GetPixelFormat(), stored);
    }
}

TEST(GdiPlusBitmap, ArgbWritesToAnIndexedBitmapTakeTheNearestPaletteColour)
{
    QImage source(2, 1, QImage::Format_Indexed8);
    source.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    // Both pixels start as index 0, red, so a blue result at x = 1 can come only from the write
    // below.
    source.setPixel(0, 0, 0);
    source.setPixel(1, 0, 0);
    TBitmap holder(2, 1, pf8bit);
    holder.SetImage(source);
    TGPBitmap bitmap(holder);
    ASSERT_EQ(bitmap.GetPixelFormat(), PixelFormat8bppIndexed);
    TBitmapData data;
    // Reading is asked for along with writing, so the buffer starts with the current colours and
    // the pixel left alone goes back unchanged.
    ASSERT_EQ(bitmap.LockBits(TGPRect{0, 0, 2, 1}, ImageLockModeRead | ImageLockModeWrite,
                              PixelFormat32bppARGB, data),
              Ok);
    auto* px = static_cast<uint32_t*>(data.Scan0);
    EXPECT_EQ(px[0], 0xFFFF0000u);
    // This colour is not in the palette. It differs from blue by 16, 16 and 15 per channel, but
    // from red by 239, 16 and 240, so blue is taken.
    px[1] = 0xFF1010F0;
    ASSERT_EQ(bitmap.UnlockBits(data), Ok);
    ARGB c = 0;
    bitmap.GetPixel(1, 0, c);
    EXPECT_EQ(c, 0xFF0000FFu);
    EXPECT_EQ(bitmap.GetPixelFormat(), PixelFormat8bppIndexed);
}

TEST(GdiPlusBitmap, ReadLockOfAnotherFormatWritesNothingBack)
{
    TGPBitmap bitmap(2, 2, PixelFormat24bppRGB);
    bitmap.SetPixel(0, 0, 0xFF010203);
    TBitmapData data;
    ASSERT_EQ(bitmap.LockBits(TGPRect{0, 0, 2, 2}, ImageLockModeRead, PixelFormat32bppARGB, data), Ok);
    // Byte 0 is the blue channel of pixel (0, 0). If the read lock were written back, that pixel
    // would become 0xFF010299.
    static_cast<uint8_t*>(data.Scan0)[0] = 0x99;
    bitmap.UnlockBits(data);
    ARGB c = 0;
    bitmap.GetPixel(0, 0, c);
    EXPECT_EQ(c, 0xFF010203u);
}

TEST(GdiPlusBitmap, LockFailsOutsideTheBitmapTwiceAndWithoutLock)
{
    TGPBitmap bitmap(4, 3);
    TBitmapData data;
    // In a 4 x 3 bitmap these start left of it, are 5 wide, end at row 2 + 2 = 4, and have no
    // width.
    const TGPRect bad[] = {{-1, 0, 2, 2}, {0, 0, 5, 3}, {2, 2, 2, 2}, {0, 0, 0, 1}};
    for (const TGPRect& r : bad)
        EXPECT_EQ(bitmap.LockBits(r, ImageLockModeRead, PixelFormat32bppARGB, data), InvalidParameter);
    // A failed LockBits leaves no lock behind, so there is nothing to unlock.
    EXPECT_EQ(bitmap.UnlockBits(data), WrongState);
    ASSERT_EQ(bitmap.LockBits(TGPRect{0, 0, 4, 3}, ImageLockModeRead, PixelFormat32bppARGB, data), Ok);
    TBitmapData second;
    // The rectangle itself is valid; the call is refused because the first lock is still held.
    // GetPixel is refused for the same reason until the unlock.
    EXPECT_EQ(bitmap.LockBits(TGPRect{0, 0, 1, 1}, ImageLockModeRead, PixelFormat32bppARGB, second),
              WrongState);
    ARGB c = 0;
    EXPECT_EQ(bitmap.GetPixel(0, 0, c), WrongState);
    EXPECT_EQ(bitmap.UnlockBits(data), Ok);
    EXPECT_EQ(bitmap.LockBits(TGPRect{0, 0, 1, 1}, ImageLockModeRead, PixelFormat32bppARGB, second), Ok);
    EXPECT_EQ(bitmap.UnlockBits(second), Ok);
}

TEST(GdiPlusBitmap, UserBufferLockReadsAndWritesThroughTheCallersMemory)
{
    TGPBitmap bitmap = Pixels(2, 1, {0xFF0000FF, 0xFF00FF00});
    std::vector<uint32_t> buffer(2, 0);
    TBitmapData data;
    // With ImageLockModeUserInputBuf the caller sets Scan0 and Stride before locking. The stride
    // is 2 pixels * 4 bytes = 8, and the buffer must live until UnlockBits has taken the changes
    // from it.
    data.Scan0 = buffer.data();
    data.Stride = 8;
    ASSERT_EQ(bitmap.LockBits(TGPRect{0, 0, 2, 1},
                              ImageLockModeRead | ImageLockModeWrite | ImageLockModeUserInputBuf,
                              PixelFormat32bppARGB, data),
              Ok);
    EXPECT_EQ(buffer[0], 0xFF0000FFu);
    buffer[1] = 0xFFFF0000;
    ASSERT_EQ(bitmap.UnlockBits(data), Ok);
    ARGB c = 0;
    bitmap.GetPixel(1, 0, c);
    EXPECT_EQ(c, 0xFFFF0000u);
}

TEST(GdiPlusBitmap, ClonesCopiesAndMadeBitmapsAreMemoryBitmaps)
{
    TGPBitmap bitmap = Pixels(3, 2, {1, 2, 3, 0xFF040506, 0xFF070809, 6});
    bitmap.SetResolution(300, 150);
    // Clone returns a new object that the caller owns, hence the unique_ptr. The part starts at
    // (1, 1), so its first pixel is the fifth colour of the list.
    std::unique_ptr<TGPBitmap> part(bitmap.Clone(TGPRect{1, 1, 2, 1}, PixelFormat24bppRGB));
    ASSERT_EQ(part->GetLastStatus(), Ok);
    EXPECT_EQ(part->GetWidth(), 2u);
    EXPECT_EQ(part->GetHeight(), 1u);
    EXPECT_EQ(part->GetPixelFormat(), PixelFormat24bppRGB);
    EXPECT_EQ(part->GetHorizontalResolution(), 300.0f);
    ARGB c = 0;
    part->GetPixel(0, 0, c);
    EXPECT_EQ(c, 0xFF070809u);
    TGUID raw;
    part->GetRawFormat(raw);
    EXPECT_EQ(raw, ImageFormatMemoryBMP);

    TGPBitmap copy(*part);
    EXPECT_EQ(copy.GetPixelFormat(), PixelFormat24bppRGB);
    copy.GetPixel(1, 0, c);
    // The source pixel is 6, with alpha 0. Conversion to 24-bit keeps the colour and drops the
    // alpha, so it reads back opaque.
    EXPECT_EQ(c, 0xFF000006u);

    // Columns 2 and 3 are asked for, but the bitmap ends at column 2. The result is still an
    // object, one that carries the failed status and has no size.
    std::unique_ptr<TGPBitmap> outside(bitmap.Clone(TGPRect{2, 0, 2, 1}, PixelFormat32bppARGB));
    EXPECT_EQ(outside->GetLastStatus(), InvalidParameter);
    EXPECT_EQ(outside->GetWidth(), 0u);
}

TEST(GdiPlusBitmap, FromClassLibraryBitmapIsOpaqueInTheMatchingFormat)
{
    struct Case
    {
        TPixelFormatBmp Source;
        TPixelFormat Expected;
    };
    // The 32-bit source maps to the RGB format and not the ARGB one, so its fourth byte does not
    // count as alpha.
    const Case cases[] = {
        {pf32bit, PixelFormat32bppRGB}, {pf24bit, PixelFormat24bppRGB}, {pf16bit, PixelFormat16bppRGB565}};
    for (const Case& c : cases) {
        TBitmap source(4, 2, c.Source);
        // Blue 0x84 becomes 16 in five bits, and widening gives (16 << 3) | (16 >> 2) = 0x84
        // again.
        source.Image().setPixel(3, 1, qRgb(0xFF, 0x00, 0x84)); // exact in 5-6-5 too
        TGPBitmap bitmap(source);
        EXPECT_EQ(bitmap.GetPixelFormat(), c.Expected);
        EXPECT_EQ(bitmap.GetWidth(), 4u);
        ARGB colour = 0;
        bitmap.GetPixel(3, 1, colour);
        EXPECT_EQ(colour, 0xFFFF0084u);
    }
}

TEST(GdiPlusBitmap, RotateFlipTurnsClockwiseThenMirrors)
{
    struct Case
    {
        TRotateFlipType Type;
        int Width;
        std::vector<ARGB> Expected; // row by row
    };
    // source: a b c / d e f
    const ARGB a = 0xFF000001, b = 0xFF000002, c = 0xFF000003, d = 0xFF000004, e = 0xFF000005, f = 0xFF000006;
    // A quarter turn makes the 3 x 2 image 2 wide and 3 high. Clockwise, the left column read
    // upwards (d, a) becomes the first row; Rotate90FlipX then mirrors that row to a, d.
    const Case cases[] = {
        {Rotate90FlipNone, 2, {d, a, e, b, f, c}},  {Rotate180FlipNone, 3, {f, e, d, c, b, a}},
        {Rotate270FlipNone, 2, {c, f, b, e, a, d}}, {RotateNoneFlipX, 3, {c, b, a, f, e, d}},
        {RotateNoneFlipY, 3, {d, e, f, a, b, c}},   {Rotate90FlipX, 2, {a, d, b, e, c, f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Type);
        // RotateFlip changes the bitmap in place, so each case starts from a new one.
        TGPBitmap bitmap = Pixels(3, 2, {a, b, c, d, e, f});
        ASSERT_EQ(bitmap.RotateFlip(k.Type), Ok);
        ASSERT_EQ(int(bitmap.GetWidth()), k.Width);
        for (size_t i = 0; i < k.Expected.size(); ++i) {
            ARGB got = 0;
            bitmap.GetPixel(int(i) % k.Width, int(i) / k.Width, got);
            EXPECT_EQ(got, k.Expected[i]) << "pixel " << i;
        }
    }
}

TEST(GdiPlusBitmap, ThumbnailHasTheAskedSize)
{
    TGPBitmap bitmap(40, 20);
    // The size is taken literally: 40 x 20 is 2:1, the thumbnail 4:3. The caller owns the returned
    // image.
    std::unique_ptr<TGPImage> thumb(bitmap.GetThumbnailImage(8, 6));
    EXPECT_EQ(thumb->GetWidth(), 8u);
    EXPECT_EQ(thumb->GetHeight(), 6u);
    EXPECT_EQ(thumb->GetType(), ImageTypeBitmap);
}

TEST(GdiPlusBitmap, SurfacePaintsIntoTheBitmapButNotIntoIndexedOnes)
{
    TGPBitmap bitmap(4, 4, PixelFormat24bppRGB);
    QImage* surface = gdip::ImageSurface(bitmap);
    ASSERT_NE(surface, nullptr);
    {
        // The painter is closed by its scope before GetPixel reads the result.
        QPainter p(surface);
        p.fillRect(0, 0, 2, 2, QColor(0, 0, 255));
    }
    ARGB c = 0;
    bitmap.GetPixel(1, 1, c);
    EXPECT_EQ(c, 0xFF0000FFu);
    EXPECT_EQ(bitmap.GetPixelFormat(), PixelFormat24bppRGB);

    TGPBitmap indexed(4, 4, PixelFormat8bppIndexed);
    // QPainter cannot paint on indexed images, so there is no surface to give out. ImagePixels
    // still offers the pixels, converted to ARGB32.
    EXPECT_EQ(gdip::ImageSurface(indexed), nullptr);
    EXPECT_EQ(gdip::ImagePixels(indexed).format(), QImage::Format_ARGB32);
}

TEST(GdiPlusBitmap, BadSizesAndFormatsGiveAFailedObject)
{
    EXPECT_EQ(TGPBitmap(0, 5).GetLastStatus(), InvalidParameter);
    EXPECT_EQ(TGPBitmap(5, 5, PixelFormat64bppARGB).GetLastStatus(), InvalidParameter);
    // Constructors report failure through the status instead of throwing, and later calls on such
    // an object must fail too.
    TGPBitmap failed(-1, 1);
    TBitmapData data;
    EXPECT_EQ(failed.LockBits(TGPRect{0, 0, 1, 1}, ImageLockModeRead, PixelFormat32bppARGB, data),
              InvalidParameter);
    QImage canvas(2, 2, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    const TGPPointF dest[3] = {{0, 0}, {1, 0}, {0, 1}};
    EXPECT_NE(gdip::DrawImageOn(painter, failed, QTransform(), dest, TGPRectF{0, 0, 1, 1}, UnitPixel, nullptr,
                                InterpolationModeDefault),
              Ok);
}

// ---------------------------------------------------------------- drawing and attributes

TEST(GdiPlusDrawImage, NegativeExtentsMirrorAndNearestNeighbourKeepsBlocks)
{
    // The image's left edge is placed at x = 4 and its right edge at x = 0. Each source pixel
    // covers two columns, so red fills columns 2 and 3 and blue fills 0 and 1.
    TGPBitmap bitmap = Pixels(2, 1, {0xFFFF0000, 0xFF0000FF});
    const TGPPointF mirrored[3] = {{4, 0}, {0, 0}, {4, 2}};
    const QImage out = DrawOnCanvas(bitmap, 4, 2, nullptr, mirrored);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(out.pixel(x, y), x < 2 ? 0xFF0000FFu : 0xFFFF0000u) << x << "," << y;

    // The top edge is placed at y = 2 and the bottom edge at y = 0, so the upper, red pixel lands
    // in row 1.
    const TGPPointF upsideDown[3] = {{0, 2}, {4, 2}, {0, 0}};
    TGPBitmap column = Pixels(1, 2, {0xFFFF0000, 0xFF00FF00});
    const QImage flipped = DrawOnCanvas(column, 4, 2, nullptr, upsideDown);
    EXPECT_EQ(flipped.pixel(3, 0), 0xFF00FF00u);
    EXPECT_EQ(flipped.pixel(3, 1), 0xFFFF0000u);
}

// Smoothing on: moved by whole pixels the pixels are copied as they are; stretched, the
// neighbours are blended.
TEST(GdiPlusDrawImage, SmoothDrawingCopiesWholePixelMovesAndBlendsStretches)
{
    struct Case
    {
        float Width;
        bool Blended;
    } cases[] = {{2, false}, {4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Width);
        TGPBitmap bitmap = Pixels(2, 1, {0xFFFF0000, 0xFF0000FF});
        // The image starts at x = 1, so column 0 must stay untouched in both cases.
        const TGPPointF dest[3] = {{1, 0}, {1 + c.Width, 0}, {1, 1}};
        const QImage out = DrawOnCanvas(bitmap, 5, 1, nullptr, dest, InterpolationModeHighQualityBilinear);
        EXPECT_EQ(out.pixel(0, 0), 0u);
        const QRgb p = out.pixel(2, 0);
        if (c.Blended) {
            // Stretched to double width, column 2 has its centre at source position (2.5 - 1) / 2
            // = 0.75, a quarter of the way from the red centre to the blue one. That gives blue
            // about 64 and red about 191, so the limit of 60 is close.
            EXPECT_GT(qRed(p), 60);
            EXPECT_GT(qBlue(p), 60);
        } else {
            EXPECT_EQ(out.pixel(1, 0), 0xFFFF0000u);
            EXPECT_EQ(p, 0xFF0000FFu);
        }
    }
}

TEST(GdiPlusDrawImage, SourceRectangleInOtherUnitsUsesTheImageResolution)
{
    TGPBitmap bitmap = Pixels(4, 1, {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004});
    // A point is 1/72 inch, so this resolution makes one point one pixel. At 96 dpi it would be
    // 1.33 pixels and the rectangle would pick other columns.
    bitmap.SetResolution(72, 72);
    QImage canvas(2, 1, QImage::Format_ARGB32);
    canvas.fill(0);
    const TGPPointF dest[3] = {{0, 0}, {2, 0}, {0, 1}};
    {
        QPainter painter(&canvas);
        // points at 72 dpi are pixels: the middle two
        EXPECT_EQ(gdip::DrawImageOn(painter, bitmap, QTransform(), dest, TGPRectF{1, 0, 2, 1}, UnitPoint,
                                    nullptr, InterpolationModeNearestNeighbor),
                  Ok);
    }
    EXPECT_EQ(canvas.pixel(0, 0), 0xFF000002u);
    EXPECT_EQ(canvas.pixel(1, 0), 0xFF000003u);
}

TEST(GdiPlusImageAttributes, ColourKeyIsInclusivePerChannelOnTheSource)
{
    // the shared transparency attributes: 0xFFF0F0F0 to 0xFFFFFFFF
    TGPImageAttributes attributes;
    ASSERT_EQ(attributes.SetColorKey(0xFFF0F0F0, 0xFFFFFFFF), Ok);
    // Each channel must lie within its own limits, both ends included. 0xFFEFFFFF fails by one in
    // red and 0xFFFFFFEF by one in blue, though their other channels match.
    const ARGB source[] = {0xFFF0F0F0, 0xFFFFFFFF, 0xFFEFFFFF, 0xFFFFFFEF, 0xFFF8F4F2, 0xFF000000};
    const bool keyed[] = {true, true, false, false, true, false};
    TGPBitmap bitmap = Pixels(6, 1, {source[0], source[1], source[2], source[3], source[4], source[5]});
    const QImage out = DrawOnCanvas(bitmap, 6, 1, &attributes);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(out.pixel(i, 0), keyed[i] ? 0u : source[i]) << std::hex << source[i];

    attributes.ClearColorKey();
    EXPECT_EQ(DrawOnCanvas(bitmap, 6, 1, &attributes).pixel(0, 0), 0xFFF0F0F0u);
}

TEST(GdiPlusImageAttributes, ColourMatrixActsOnRgbaRowVectorsClamped)
{
    struct Case
    {
        const char* Name;
        TColorMatrix Matrix;
        TColorMatrixFlags Flags;
        ARGB In;
        ARGB Out;
    };
    // The vector is (r, g, b, a, 1), so M[i][j] is what input i adds to output j, and row 4 holds
    // constant offsets.
    TColorMatrix identity;
    for (int i = 0; i < 5; ++i)
        identity.M[i][i] = 1;
    TColorMatrix swapRB = identity; // red takes blue, blue takes red
    swapRB.M[0][0] = swapRB.M[2][2] = 0;
    swapRB.M[0][2] = swapRB.M[2][0] = 1;
    TColorMatrix brighter = identity; // doubles red, adds 0.5 to green
    brighter.M[0][0] = 2;
    brighter.M[4][1] = 0.5f;
    TColorMatrix halfAlpha = identity;
    halfAlpha.M[3][3] = 0.5f;
    TColorMatrix grey{}; // the program's grey matrix
    // The weights also go into column 3, which adds brightness to alpha. The inputs used here are
    // opaque, and clamping keeps their alpha at 0xFF.
    for (int j = 0; j < 4; ++j) {
        grey.M[0][j] = 0.3f;
        grey.M[1][j] = 0.59f;
        grey.M[2][j] = 0.11f;
    }
    grey.M[3][3] = 1;
    grey.M[4][4] = 1;
    for (int j = 0; j < 3; ++j)
        grey.M[3][j] = 0;
    // Clamped: red 0xA0 * 2 = 320 is cut to 0xFF, and green 0 + 0.5 * 255 = 127.5 rounds to 0x80.
    // Grey of pure red is 0.3 * 255 = 76.5, rounded to 0x4D. With SkipGrays, 0xFF404041 counts as
    // a colour because blue differs by one.
    const Case cases[] = {
        {"swap", swapRB, ColorMatrixFlagsDefault, 0xFF102030, 0xFF302010},
        {"clamped", brighter, ColorMatrixFlagsDefault, 0xFFA00010, 0xFFFF8010},
        {"alpha", halfAlpha, ColorMatrixFlagsDefault, 0xFFFFFFFF, 0x80FFFFFF},
        {"grey", grey, ColorMatrixFlagsDefault, 0xFF808080, 0xFF808080},
        {"grey of colour", grey, ColorMatrixFlagsDefault, 0xFFFF0000, 0xFF4D4D4D},
        {"skip greys", swapRB, ColorMatrixFlagsSkipGrays, 0xFF404040, 0xFF404040},
        {"skip greys colour", swapRB, ColorMatrixFlagsSkipGrays, 0xFF404041, 0xFF414040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TGPImageAttributes attributes;
        ASSERT_EQ(attributes.SetColorMatrix(c.Matrix, c.Flags), Ok);
        TGPBitmap bitmap = Pixels(1, 1, {c.In});
        QImage out = DrawOnCanvas(bitmap, 1, 1, &attributes);
        EXPECT_EQ(out.pixel(0, 0), c.Out) << std::hex << out.pixel(0, 0);
    }
}

TEST(GdiPlusImageAttributes, BitmapSettingsReplaceTheDefaultOnes)
{
    // Colour rows stay zero, so every colour turns black while alpha passes through.
    TColorMatrix dark{};
    dark.M[3][3] = 1;
    dark.M[4][4] = 1;
    TGPBitmap bitmap = Pixels(2, 1, {0xFFFFFFFF, 0xFF808080});

    TGPImageAttributes attributes;
    attributes.SetColorKey(0xFFF0F0F0, 0xFFFFFFFF, ColorAdjustTypeDefault);
    attributes.SetColorMatrix(dark, ColorMatrixFlagsDefault, ColorAdjustTypeBitmap);
    QImage out = DrawOnCanvas(bitmap, 2, 1, &attributes);
    // Having a matrix for bitmaps makes the bitmap settings replace the default ones as a whole;
    // the two sets are not merged.
    EXPECT_EQ(out.pixel(0, 0), 0xFF000000u); // the default key does not apply
    EXPECT_EQ(out.pixel(1, 0), 0xFF000000u);

    attributes.ClearColorMatrix(ColorAdjustTypeBitmap);
    out = DrawOnCanvas(bitmap, 2, 1, &attributes);
    EXPECT_EQ(out.pixel(0, 0), 0u); // bitmap settings gone: the key applies again

    EXPECT_EQ(attributes.SetColorKey(0, 0, TColorAdjustType(7)), InvalidParameter);

    // The copy holds its own settings: clearing the key afterwards makes white visible through the
    // original, while the copy still hides it.
    std::unique_ptr<TGPImageAttributes> copy(attributes.Clone());
    attributes.ClearColorKey();
    EXPECT_EQ(DrawOnCanvas(bitmap, 2, 1, copy.get()).pixel(0, 0), 0u);
    EXPECT_EQ(DrawOnCanvas(bitmap, 2, 1, &attributes).pixel(0, 0), 0xFFFFFFFFu);
}

} // namespace GdiPlusImagingTest
