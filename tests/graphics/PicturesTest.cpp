/*
 * Exercises the picture helpers: colour arrays, callout paths, alpha masks, thumbnails, path
 * conversion and the loading and saving of image formats. Most pixel tests build their input with
 * MakeBitmap from a function of x and y, run one helper and compare the result with PixelsOf or
 * single pixels. The path tests look at raw points and types instead. Format tests write into a
 * QBuffer, rewind it and load from the same buffer.
 */
#include "GraphicsTestSupport.h"
#include "foundation/Exceptions.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "graphics/GifStuff.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <QtCore/QBuffer>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <gtest/gtest.h>

#include <functional>

namespace PicturesTest {

namespace {

class PicturesTest : public ::testing::Test
{
protected:
    // The suite shares one initialisation; it is ended after the last test.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }
};

// A 32-bit bitmap whose pixel (x, y) is pixel(x, y).
std::unique_ptr<TGPBitmap> MakeBitmap(int32_t w, int32_t h,
                                      const std::function<ARGB(int32_t, int32_t)>& pixel)
{
    auto bitmap = std::make_unique<TGPBitmap>(w, h, PixelFormat32bppARGB);
    TBitmapData data;
    EXPECT_EQ(Ok, bitmap->LockBits(TGPRect{0, 0, w, h}, ImageLockModeWrite, PixelFormat32bppARGB, data));
    for (int32_t y = 0; y < h; ++y) {
        // Rows are reached through Stride, which can differ from w * 4. The offset is computed as
        // ptrdiff_t so that large bitmaps do not overflow 32 bits.
        auto* row = reinterpret_cast<ARGB*>(static_cast<uint8_t*>(data.Scan0) + ptrdiff_t(y) * data.Stride);
        for (int32_t x = 0; x < w; ++x)
            row[x] = pixel(x, y);
    }
    // Ends the write access; the bitmap must be unlocked before other code locks or draws it.
    bitmap->UnlockBits(data);
    return bitmap;
}

std::vector<ARGB> PixelsOf(TGPBitmap& bitmap)
{
    const int32_t w = int32_t(bitmap.GetWidth()), h = int32_t(bitmap.GetHeight());
    std::vector<ARGB> out;
    TBitmapData data;
    // A failed lock gives an empty vector, so callers that index the result check its size first.
    if (bitmap.LockBits(TGPRect{0, 0, w, h}, ImageLockModeRead, PixelFormat32bppARGB, data) != Ok)
        return out;
    out.reserve(size_t(w) * size_t(h));
    for (int32_t y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const ARGB*>(static_cast<uint8_t*>(data.Scan0) + ptrdiff_t(y) * data.Stride);
        // Copies w pixels of each row and leaves out any padding, so pixel (x, y) is at y * w + x.
        out.insert(out.end(), row, row + w);
    }
    bitmap.UnlockBits(data);
    return out;
}

ARGB Noise(int32_t x, int32_t y, uint32_t seed)
{
    // A fixed hash and not a random source: the same x, y and seed give the same value, so a test
    // can work out its input again without storing it. The arithmetic is unsigned, where overflow
    // wraps by definition.
    uint32_t v = uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u ^ seed;
    v ^= v >> 13;
    v *= 0x5bd1e995;
    return v ^ (v >> 15);
}

std::vector<TGPPointF> PointsOf(const TGPGraphicsPath& path)
{
    std::vector<TGPPointF> pts(size_t(path.GetPointCount()));
    path.GetPathPoints(pts.data(), int32_t(pts.size()));
    return pts;
}

std::vector<uint8_t> TypesOf(const TGPGraphicsPath& path)
{
    std::vector<uint8_t> types(size_t(path.GetPointCount()));
    path.GetPathTypes(types.data(), int32_t(types.size()));
    return types;
}

} // namespace

TEST_F(PicturesTest, ColourArrayEditing)
{
    const TGPColors abcd{0xA, 0xB, 0xC, 0xD};
    struct Case
    {
        const char* name;
        // Applied to a fresh copy of the four colours, so the cases do not depend on each other.
        std::function<void(TGPColors&)> op;
        TGPColors expected;
    } cases[] = {
        {"move 1 to 3", [](TGPColors& c) { GPColorsMove(c, 1, 3); }, {0xA, 0xC, 0xD, 0xB}},
        {"move 3 to 0", [](TGPColors& c) { GPColorsMove(c, 3, 0); }, {0xD, 0xA, 0xB, 0xC}},
        {"move 0 to 3", [](TGPColors& c) { GPColorsMove(c, 0, 3); }, {0xB, 0xC, 0xD, 0xA}},
        {"move 2 to 1", [](TGPColors& c) { GPColorsMove(c, 2, 1); }, {0xA, 0xC, 0xB, 0xD}},
        {"move 2 to 2", [](TGPColors& c) { GPColorsMove(c, 2, 2); }, {0xA, 0xB, 0xC, 0xD}},
        {"insert at the length", [](TGPColors& c) { GPColorsInsert(c, 0xE, 4); }, {0xA, 0xB, 0xC, 0xD, 0xE}},
        {"insert at 1", [](TGPColors& c) { GPColorsInsert(c, 0xE, 1); }, {0xA, 0xE, 0xB, 0xC, 0xD}},
        {"delete the last", [](TGPColors& c) { GPColorsDelete(c, 3); }, {0xA, 0xB, 0xC}},
        {"delete the first", [](TGPColors& c) { GPColorsDelete(c, 0); }, {0xB, 0xC, 0xD}},
        {"add", [](TGPColors& c) { GPColorsAdd(c, 0xFF000000); }, {0xA, 0xB, 0xC, 0xD, 0xFF000000}},
    };
    for (const Case& c : cases) {
        // A move takes the colour out and puts it back so that it ends at the target index: moving
        // B from 1 to 3 leaves A, C, D and then adds B at 3.
        TGPColors colors = abcd;
        c.op(colors);
        EXPECT_EQ(c.expected, colors) << c.name;
    }
}

TEST_F(PicturesTest, CalloutWithPointInsideIsTheRoundedRectangle)
{
    const TGPRect rect{10, 20, 200, 100};
    TGPGraphicsPath callout, plain;
    // The corner is 10 + 200 = 210 and 20 + 100 = 120. A point that is inside gets no beak, so
    // both points and types must equal those of the plain shape.
    AddCalloutRect(&callout, rect, TPoint{210, 120}, 10, 20); // the bottom-right corner counts as inside
    AddRoundedRectPath(&plain, rect, 10, 10);
    EXPECT_EQ(PointsOf(plain), PointsOf(callout));
    EXPECT_EQ(TypesOf(plain), TypesOf(callout));
}

TEST_F(PicturesTest, CalloutBeakOnTheSideFacingThePoint)
{
    // Rect 10, 20, 200 x 100 (right 210, bottom 120), radius 10, beak 20.
    struct Case
    {
        const char* name;
        TPoint p;
        // The base is 20 wide and centred on the point's coordinate along that side, so x = 100
        // gives 90 and 110. It is held between the corner arcs: at the far right it ends at 210 -
        // 10 = 200, at the far left it begins at 10 + 10 = 20. The path runs clockwise, so the
        // bottom side is listed from right to left and the left side upwards.
        TGPPointF before, after; // the beak's base around the tip, in path order
        TGPPointF next;          // the point after the beak
        bool nextIsArc;
    } cases[] = {
        // far right above: the base ends where the top-right arc begins
        {"top, far right", {400, -50}, {180, 20}, {200, 20}, {200, 20}, true},
        {"top, middle", {100, 0}, {90, 20}, {110, 20}, {200, 20}, false},
        {"top, far left", {-40, 0}, {20, 20}, {40, 20}, {200, 20}, false},
        {"bottom", {60, 200}, {70, 120}, {50, 120}, {20, 120}, false},
        {"left", {0, 70}, {10, 80}, {10, 60}, {10, 30}, false},
        {"right", {300, 50}, {210, 40}, {210, 60}, {210, 110}, false},
    };
    for (const Case& c : cases) {
        TGPGraphicsPath path;
        AddCalloutRect(&path, TGPRect{10, 20, 200, 100}, c.p, 10, 20);
        const auto pts = PointsOf(path);
        const auto types = TypesOf(path);
        const TGPPointF tip{float(c.p.X), float(c.p.Y)};
        // An exact float search works here, because the tips are small whole numbers.
        const auto it = std::find(pts.begin(), pts.end(), tip);
        ASSERT_NE(it, pts.end()) << c.name;
        const size_t i = size_t(it - pts.begin());
        // These checks are fatal because i - 1 and i + 2 are used as indices below.
        ASSERT_GT(i, 0u) << c.name;
        ASSERT_LT(i + 2, pts.size()) << c.name;
        EXPECT_EQ(Text(c.before), Text(pts[i - 1])) << c.name;
        EXPECT_EQ(Text(c.after), Text(pts[i + 1])) << c.name;
        // The low three bits are the kind of point; the close flag and others lie above them.
        EXPECT_EQ(PathPointTypeLine, types[i] & 7) << c.name;
        // With the base ending where the arc begins, no straight piece follows, and the next point
        // is already a control point of the curve.
        if (c.nextIsArc) {
            // the arc joins right at the base's end
            EXPECT_EQ(PathPointTypeBezier, types[i + 2] & 7) << c.name;
        } else {
            EXPECT_EQ(Text(c.next), Text(pts[i + 2])) << c.name;
            EXPECT_EQ(PathPointTypeLine, types[i + 2] & 7) << c.name;
        }
        EXPECT_EQ(PathPointTypeCloseSubpath, types.back() & PathPointTypeCloseSubpath) << c.name;
        // A single start mark means the beak is part of the outline and not a figure of its own.
        EXPECT_EQ(1, std::count(types.begin(), types.end(), uint8_t(PathPointTypeStart))) << c.name;
    }
}

TEST_F(PicturesTest, MaskAlphaEqualsNaiveReference)
{
    // 2000 x 1400 x 4 bytes is above 10 MiB and goes in tiles; the small one in one lock.
    for (const auto& [w, h] : {std::pair{2000, 1400}, std::pair{37, 5}}) {
        // Different seeds keep the mask and the target independent of each other.
        const auto mask = MakeBitmap(w, h, [](int32_t x, int32_t y) { return Noise(x, y, 1); });
        const auto target = MakeBitmap(w, h, [](int32_t x, int32_t y) { return Noise(x, y, 2); });
        ApplyMaskAlpha(mask.get(), target.get());
        const auto result = PixelsOf(*target);
        // Fatal, since the result is empty when the bitmap could not be locked.
        ASSERT_EQ(size_t(w) * size_t(h), result.size());
        size_t wrong = 0;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const ARGB t = Noise(x, y, 2);
                // The mask's red channel acts as the mask value; its own alpha is not used.
                const ARGB red = (Noise(x, y, 1) >> 16) & 0xFF;
                // The colour stays and the alpha can only go down: target alpha 0x80 with red 0x40
                // gives 0x40, with red 0xC0 it stays 0x80.
                const ARGB expected = (t & 0x00FFFFFF) | (std::min(t >> 24, red) << 24);
                wrong += result[size_t(y) * size_t(w) + size_t(x)] != expected;
            }
        // One message per size, in place of one for each of up to 2.8 million pixels.
        EXPECT_EQ(0u, wrong) << w << " x " << h;
    }
}

TEST_F(PicturesTest, CopyColorsOnlyWhereTargetShows)
{
    // Narrower than the target, so the call also has to cope with bitmaps of different widths.
    const auto source = MakeBitmap(2, 1, [](int32_t, int32_t) { return 0x10ABCDEFu; });
    const auto target =
        MakeBitmap(3, 1, [](int32_t x, int32_t) { return x == 0 ? 0x80000000u : 0x00123456u; });
    CopyColorsKeepAlpha(source.get(), target.get());
    // The first pixel takes the source colour but keeps its alpha 0x80, and the source alpha 0x10
    // is dropped. The second has alpha 0 and is left alone; the third has no source pixel.
    EXPECT_EQ((std::vector<ARGB>{0x80ABCDEF, 0x00123456, 0x00123456}), PixelsOf(*target));
}

TEST_F(PicturesTest, ThumbnailFitsTheImageCentred)
{
    // 40 x 20 is halved to 20 x 10 to fit the square, leaving 5 rows above and below. Rows 2 and
    // 17 lie in these margins, row 10 in the image.
    const auto wide = MakeBitmap(40, 20, [](int32_t, int32_t) { return 0xFFFF0000u; });
    const auto thumb = CreateThumbnail(wide.get(), 20, 20);
    ASSERT_EQ(20u, thumb->GetWidth());
    ARGB top = 0, centre = 0, bottom = 0;
    thumb->GetPixel(10, 2, top);
    thumb->GetPixel(10, 10, centre);
    thumb->GetPixel(10, 17, bottom);
    // The margins are transparent white and not zero, so they differ from the start value of the
    // variable.
    EXPECT_EQ(0x00FFFFFFu, top);
    EXPECT_EQ(0xFFFF0000u, centre);
    EXPECT_EQ(0x00FFFFFFu, bottom);
}

TEST_F(PicturesTest, PathToDCRoundsAndClosesFigures)
{
    TGPGraphicsPath path;
    // Coordinates on both sides of a half and exactly on it: 10.5 becomes 10 and 5.5 becomes 6, so
    // halves go to the even neighbour.
    const TGPPointF tri[3] = {{0.4f, 0.6f}, {10.5f, 0.2f}, {5.5f, 8.49f}};
    path.AddPolygon(tri, 3);
    path.AddBezier(20, 20, 30.2f, 20, 30, 29.7f, 40, 40);
    const QPainterPath dc = PathToDC(nullptr, &path);
    // Four elements for the triangle, including the line back to its start, and four for the
    // curve: a move and three curve points.
    ASSERT_EQ(8, dc.elementCount());
    const QPointF expected[] = {{0, 1}, {10, 0}, {6, 8}, {0, 1}, {20, 20}, {30, 20}, {30, 30}, {40, 40}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(expected[i], QPointF(dc.elementAt(i))) << i;
    // The second figure begins with a move of its own, so no line joins it to the triangle.
    EXPECT_TRUE(dc.elementAt(4).isMoveTo());
    EXPECT_EQ(QPainterPath::CurveToElement, dc.elementAt(5).type);

    // in the device units of the context
    QImage device(4, 4, QImage::Format_ARGB32);
    QPainter painter(&device);
    painter.scale(2, 3);
    // Rounding comes before scaling: (10.5, 0.2) becomes (10, 0) and then (20, 0). Scaled first,
    // it would have given (21, 1).
    EXPECT_EQ(QPointF(20, 0), QPointF(PathToDC(&painter, &path).elementAt(1)));
}

TEST_F(PicturesTest, PictureFormatsFromTheRegistry)
{
    // Just two colours, so the GIF palette can hold them without loss.
    const auto source =
        MakeBitmap(4, 3, [](int32_t x, int32_t y) { return x + y > 3 ? 0xFF0000FFu : 0xFF00FF00u; });
    TBitmap bitmap;
    GPImageToBitmap(&bitmap, source.get(), pf32bit);
    // Mixed case on purpose; the lookup finds an extension however it is written.
    for (const char* ext : {"tif", "GIF"}) {
        const TPictureFormat* format = FindPictureFormat(QString::fromLatin1(ext));
        // Fatal, because the entry is dereferenced next.
        ASSERT_NE(nullptr, format) << ext;
        QBuffer file;
        file.open(QIODevice::ReadWrite);
        format->SaveToStream(bitmap, &file);
        // Saving leaves the position at the end, where loading would find nothing.
        file.seek(0);
        TBitmap loaded;
        format->LoadFromStream(loaded, &file);
        ASSERT_EQ(4, loaded.Width()) << ext;
        ASSERT_EQ(3, loaded.Height()) << ext;
        // Both sides go to the same format, so a difference in depth or palette does not count,
        // only the visible colours.
        const QImage a = bitmap.Image().convertToFormat(QImage::Format_RGB32);
        const QImage b = loaded.Image().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(a, b) << ext;
    }
    EXPECT_EQ(QStringLiteral("Tag Image File Format"), FindPictureFormat("TIF")->Description);
    EXPECT_EQ(QStringLiteral("Graphics Interchange Format"), FindPictureFormat("gif")->Description);
    EXPECT_EQ(nullptr, FindPictureFormat("xyz"));
}

TEST_F(PicturesTest, GifImageTakesTheIndexedFormat)
{
    const auto source =
        MakeBitmap(5, 2, [](int32_t x, int32_t) { return x < 2 ? 0xFFFF0000u : 0xFF000000u; });
    QBuffer file;
    file.open(QIODevice::ReadWrite);
    ASSERT_EQ(Ok, source->Save(&file, GifEncoder));
    file.seek(0);
    TGifImage gif;
    gif.LoadFromStream(&file);
    // The picture keeps its palette form and is not widened to 32 bits.
    EXPECT_EQ(pf8bit, gif.PixelFormat());
    ASSERT_EQ(5, gif.Width());
    // Columns 1 and 2 lie on either side of the colour change, so a picture shifted by one column
    // would fail.
    EXPECT_EQ(qRgb(255, 0, 0), gif.Image().pixel(1, 1));
    EXPECT_EQ(qRgb(0, 0, 0), gif.Image().pixel(2, 0));
}

TEST_F(PicturesTest, ResourcesByTypeAndName)
{
    const auto cursor = LoadGPBitmapRes(QStringLiteral("CR_HAND.png"), QStringLiteral("cursors"));
    // Loading from a resource keeps the format of the file data, unlike a bitmap made in memory,
    // which reports none.
    EXPECT_EQ(PictureFormatPNG, GPImageFormatCode(cursor.get()));
    EXPECT_GT(cursor->GetWidth(), 0u);
    const auto image = LoadGPImageRes(QStringLiteral("CR_MOVE.png"), QStringLiteral("cursors"));
    EXPECT_GT(image->GetHeight(), 0u);

    // The wording of the error is left open here; a missing resource and a missing file both have
    // to end in an EFileError.
    EXPECT_NE(QStringLiteral("(none)"),
              ErrorMessageOf<EFileError>([] { LoadGPBitmapRes(QStringLiteral("NOPE"), RT_RCDATA); }));
    EXPECT_NE(QStringLiteral("(none)"),
              ErrorMessageOf<EFileError>([] { LoadGPBitmapFile(QStringLiteral("/nonexistent/x.png")); }));
}

TEST_F(PicturesTest, FormatCodesAndConversions)
{
    const auto memory = MakeBitmap(1, 1, [](int32_t, int32_t) { return 0xFFFFFFFFu; });
    // A bitmap that was never loaded from a file has no format code.
    EXPECT_EQ(PictureFormatNone, GPImageFormatCode(memory.get()));
    struct
    {
        const CLSID* encoder;
        uint8_t code;
    } encoded[] = {
        {&PngEncoder, 5}, {&JpegEncoder, 2}, {&TiffEncoder, 4}, {&GifEncoder, 3}, {&BmpEncoder, 1}};
    for (const auto& e : encoded) {
        // A new buffer for each encoder, so no bytes of an earlier, longer file remain behind the
        // current one.
        QBuffer file;
        file.open(QIODevice::ReadWrite);
        memory->Save(&file, *e.encoder);
        file.seek(0);
        // The buffer is a local of the loop and is passed as soReference, so the bitmap must not
        // delete it. The temporary bitmap lives until the comparison's argument is evaluated, and
        // the buffer outlives it.
        EXPECT_EQ(e.code, GPImageFormatCode(GPBitmapFromStream(&file, soReference).get()));
    }

    // The two ends of the brightness range, with full alpha in both.
    EXPECT_EQ(255, ARGBBrightness(0xFFFFFFFF));
    EXPECT_EQ(0, ARGBBrightness(0xFF000000));
    EXPECT_EQ(edsDash31, DashStyleToExt(DashStyleDash));
    EXPECT_EQ(edsDash3DotDot, DashStyleToExt(DashStyleDashDotDot));
    // A custom pattern has no counterpart among the extended styles and falls back to solid.
    EXPECT_EQ(edsSolid, DashStyleToExt(DashStyleCustom));
}

} // namespace PicturesTest
