/*
 * Exercises the source step and the output step of a picture: loading, cropping, placeholder,
 * previews, and current, old and damaged records. Pictures are made in memory or as files in a
 * temporary folder, loaded into a step, and checked through its output bitmap and the image cache.
 * Steps count references on shared cache entries, so several tests keep one step alive just to
 * hold a picture while records that refer to it are read. Current records start with a Boolean
 * that the caller reads before the step's own Read, whereas the old layouts are passed to the
 * ReadBis35 methods directly. Cache, hooks and size limit are global and have to be put back.
 */
#include "pictures/BildSchritte.h"

#include "TestSupport.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/ImageCache.h"
#include "pictures/ui/BildSchritte_PaintBox.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/win/Canvas.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace BildSchritteTest {

namespace {

// Runs Read on the bytes and tells whether every byte was consumed.
bool ReadAll(const QByteArray& Bytes, const std::function<void(TReader&)>& Read,
             int32_t FileVers = CurrentFileVersion)
{
    // FileVers goes to the reader only. The step gets its version separately inside Read, and the
    // old-record tests do pass two different numbers.
    return ReadBytesAt(Bytes, FileVers, Read, CurrentLayoutVersion);
}

// An opaque picture whose pixels differ from each other.
QImage Pattern(int W, int H)
{
    QImage image(W, H, QImage::Format_RGB32);
    // Red follows x and green follows y. 40 * x modulo 256 first repeats at x = 32 and 60 * y at y
    // = 64, so no two pixels match in the small sizes used here, and a shifted or mirrored picture
    // is noticed.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            image.setPixel(x, y, qRgb(40 * x % 256, 60 * y % 256, (x * y * 17) % 256));
    return image;
}

// PNG and BMP return the same pixels, but JPEG is lossy, so a JPEG made here can be compared by
// its bytes only.
QByteArray Encoded(const QImage& Image, const char* Format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Image.save(&buffer, Format);
    return buffer.data();
}

QString WriteFile(const QTemporaryDir& Dir, const QString& Name, const QByteArray& Bytes)
{
    const QString path = Dir.filePath(Name);
    // The file is closed and flushed when this object goes out of scope, so the caller can load
    // the path at once.
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(Bytes);
    return path;
}

QImage ImageOf(TGPBitmap* Bitmap)
{
    // Format_ARGB32 is not premultiplied and has the same 0xAARRGGBB layout as ARGB, so each pixel
    // is copied without conversion.
    QImage image(int(Bitmap->GetWidth()), int(Bitmap->GetHeight()), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            ARGB c = 0;
            Bitmap->GetPixel(x, y, c);
            image.setPixel(x, y, c);
        }
    return image;
}

ARGB PixelOf(TGPBitmap* Bitmap, int X, int Y)
{
    // Stays 0 if GetPixel delivers nothing, which then reads as fully transparent.
    ARGB c = 0;
    Bitmap->GetPixel(X, Y, c);
    return c;
}

// The steps' record as the picture hands it over: after the Boolean.
template <class TStep>
bool ReadRecord(TStep& Step, const QByteArray& Bytes, int32_t FileVers = CurrentFileVersion)
{
    // Write emits the Boolean but Read does not consume it. Without reading it here, each later
    // value would be taken from the wrong position.
    return ReadAll(Bytes, [&](TReader& r) {
        EXPECT_TRUE(r.ReadBoolean());
        Step.Read(r, FileVers);
    });
}

// Each test gets a new fixture object and with it an empty temporary folder, which is deleted
// again with the object.
class BildSchritte : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test writes to a folder
        // that could not be created.
        ASSERT_TRUE(FDir.isValid());
        ImageCache().Clear();
    }
    void TearDown() override
    {
        ImageCache().Clear();
        // Empty functions remove the hooks. A loader installed by a test may refer to that test's
        // local variables, so it must not outlive the test.
        SetPicturePathOption({});
        SetSDBitmapLoader({});
    }

    QTemporaryDir FDir;
};

} // namespace

// ---------------------------------------------------------------- loading

TEST_F(BildSchritte, LoadFromFileStoresBmpAsPngAndOtherFilesByteForByte)
{
    const QImage source = Pattern(7, 5);
    struct Case
    {
        QString Name;
        const char* Format;
        bool StoredAsPng;
    };
    // The upper-case extension checks that the file type is found regardless of case.
    for (const Case& c : {Case{"photo.BMP", "BMP", true}, Case{"photo.jpg", "JPEG", false},
                          Case{"plain.png", "PNG", false}}) {
        SCOPED_TRACE(c.Name.toStdString());
        const QByteArray fileBytes = Encoded(source, c.Format);
        const QString path = WriteFile(FDir, c.Name, fileBytes);
        TBF_OriginalBild step(nullptr);
        // Set to another source first, so the later bqDatei must come from LoadFromFile and not
        // from a default.
        step.SetBildQuelle(bqJyx);
        step.LoadFromFile(path);

        ASSERT_TRUE(step.MemImage());
        const QByteArray stored = step.MemImage()->Bytes();
        EXPECT_EQ(step.BildQuelle(), bqDatei);
        EXPECT_EQ(step.Datei(), c.Name);
        EXPECT_EQ(step.Pfad(), FDir.path() + "/");
        EXPECT_EQ(step.MemImage()->Width(), 7);
        EXPECT_EQ(step.MemImage()->Height(), 5);
        if (c.StoredAsPng) {
            EXPECT_TRUE(stored.startsWith("\x89PNG\r\n\x1a\n"));
            QImage decoded;
            ASSERT_TRUE(decoded.loadFromData(stored));
            EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), source);
            // The converted BMP has its crop at once, while files stored unchanged keep an empty
            // one until a bitmap is built. Reading the crop before the first GetOutBitmap
            // therefore gives different results for the two.
            EXPECT_EQ(step.Ausschnitt(), (TRect{0, 0, 7, 5}));
        } else {
            EXPECT_EQ(stored, fileBytes);
            EXPECT_EQ(step.Ausschnitt(), (TRect{0, 0, 0, 0}));
        }
        // the first picture built fills the empty crop with the whole picture
        ASSERT_TRUE(step.GetOutBitmap());
        EXPECT_EQ(step.GetOutBitmap()->GetWidth(), 7u);
        EXPECT_EQ(step.Ausschnitt(), (TRect{0, 0, 7, 5}));
    }
}

TEST_F(BildSchritte, RefusedLoadLeavesTheStepAsItWas)
{
    const QString good = WriteFile(FDir, "good.png", Encoded(Pattern(3, 2), "PNG"));
    const QString text = WriteFile(FDir, "text.png", "this is no picture\n");
    const QString empty = WriteFile(FDir, "empty.jpg", "");
    const QString folder = FDir.filePath("folder.png");
    QDir().mkdir(folder);
    const QString fifo = FDir.filePath("pipe.png");
    // Opening a pipe for reading normally blocks until somebody writes to it, so a load that does
    // not check for regular files would hang here instead of failing.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);

    TBF_OriginalBild step(nullptr);
    step.LoadFromFile(good);
    // Has to follow the load, which sets the source to bqDatei. Source and crop now differ from
    // what a load leaves, so a half-done load would show.
    step.SetBildQuelle(bqJyx);
    step.SetAusschnitt(TRect{1, 0, 3, 2});
    const TMemoryImagePtr before = step.MemImage();
    ASSERT_TRUE(before);

    struct Case
    {
        const char* What;
        std::function<void()> Load;
    };
    const std::vector<Case> cases = {
        {"text named .png", [&] { step.LoadFromFile(text); }},
        {"empty file", [&] { step.LoadFromFile(empty); }},
        {"missing file", [&] { step.LoadFromFile(FDir.filePath("gone.bmp")); }},
        {"folder", [&] { step.LoadFromFile(folder); }},
        {"fifo", [&] { step.LoadFromFile(fifo); }},
        {"bytes that do not decode", [&] { step.SetMemImage("GIF89a broken"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The text "(none)" stands for no exception at all. Any other message means the load was
        // refused.
        const QString message = ErrorMessageOf<Exception>(c.Load);
        EXPECT_NE(message, QStringLiteral("(none)"));
        // The same object, not an equal one: a refused load must not release the old picture and
        // fetch it again.
        EXPECT_EQ(step.MemImage(), before);
        EXPECT_EQ(step.Datei(), QStringLiteral("good.png"));
        EXPECT_EQ(step.Pfad(), FDir.path() + "/");
        EXPECT_EQ(step.BildQuelle(), bqJyx);
        EXPECT_EQ(step.Ausschnitt(), (TRect{1, 0, 3, 2}));
    }
    // A refused picture must not stay behind as a cache entry of its own.
    EXPECT_EQ(ImageCache().Count(), 1);
    // The count covers references held by steps. The local pointer in before adds nothing to it,
    // so one step gives 1.
    EXPECT_EQ(before->RefCount(), 1);
}

// A placeable WMF of 66 bytes whose header claims 65535 x 65535 units (16 GiB as pixels).
const unsigned char HugePlaceableWmf[] = {
    0xd7, 0xcd, 0xc6, 0x9a, 0x00, 0x00, 0x00, 0x80, 0x00, 0x80, 0xff, 0x7f, 0xff, 0x7f, 0xa0, 0x05, 0x00,
    0x00, 0x00, 0x00, 0xb1, 0x52, 0x01, 0x00, 0x09, 0x00, 0x00, 0x03, 0x16, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x0b, 0x02, 0x00, 0x80, 0x00, 0x80, 0x05,
    0x00, 0x00, 0x00, 0x0c, 0x02, 0xff, 0xff, 0xff, 0xff, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00};

// Runs the load in a forked child with a 1 GiB address space and sends the message back through a
// pipe. 65535 * 65535 pixels of 4 bytes are about 16 GiB, so an attempt to allocate them fails in
// the child and leaves the test process unharmed.
TEST_F(BildSchritte, MetafileClaimingAHugeSizeIsRefusedInBoundedMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#endif
    const QString path = WriteFile(
        FDir, "riesig.wmf",
        QByteArray(reinterpret_cast<const char*>(HugePlaceableWmf), qsizetype(sizeof HugePlaceableWmf)));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // the load runs in a child under an address-space limit of 1 GiB
        close(fds[0]);
        // Soft and hard limit are the same, 1 << 30 = 1073741824 bytes. They apply to the child
        // alone.
        const rlimit limit{rlim_t(1) << 30, rlim_t(1) << 30};
        // Stays in place if the limit cannot be set, so the comparison in the parent fails instead
        // of passing without a limit.
        QByteArray message = "(no limit)";
        if (setrlimit(RLIMIT_AS, &limit) == 0) {
            try {
                TBF_OriginalBild step(nullptr);
                step.LoadFromFile(path);
                message = "(loaded)";
            } catch (const Exception& e) {
                message = e.Message().toUtf8();
            } catch (const std::bad_alloc&) {
                // Running out of memory gets its own text, because the expected result is a
                // refusal before the allocation.
                message = "(out of memory)";
            }
        }
        const bool written = write(fds[1], message.constData(), size_t(message.size())) == message.size();
        // _exit skips destructors and exit handlers. A normal return would run the rest of the
        // suite a second time in the child and delete the folder the parent still uses.
        _exit(written ? 0 : 1);
    }
    // The parent's copy of the write end must be closed first, otherwise the loop below never sees
    // the end of the data.
    close(fds[1]);
    QByteArray message;
    char chunk[256];
    // Read to the end before waiting for the child, so a message that filled the pipe could not
    // block both processes.
    for (ssize_t n; (n = read(fds[0], chunk, sizeof chunk)) > 0;)
        message.append(chunk, qsizetype(n));
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(QString::fromUtf8(message),
              QStringLiteral("Die Datei %1 enthält kein lesbares Bild.").arg(path));
}

TEST_F(BildSchritte, AssignMovesOneReferenceEachWayAndClearingReleases)
{
    TBF_OriginalBild a(nullptr), b(nullptr);
    a.SetMemImage(Encoded(Pattern(3, 2), "PNG"));
    b.SetMemImage(Encoded(Pattern(2, 3), "PNG"));
    // These pointers keep the objects readable but do not count as references, so the release of
    // the second picture can be watched down to 0.
    const TMemoryImagePtr imageA = a.MemImage(), imageB = b.MemImage();
    ASSERT_NE(imageA, imageB);
    a.SetDatei("a.png");
    a.SetKomplett(false);

    b.Assign(a);
    // Assigning releases the old picture of b and adds a reference to that of a: 1 + 1 = 2 on one
    // side, 1 - 1 = 0 on the other. The entry without references leaves the cache.
    EXPECT_EQ(imageA->RefCount(), 2);
    EXPECT_EQ(imageB->RefCount(), 0);
    EXPECT_EQ(b.MemImage(), imageA);
    EXPECT_EQ(b.Datei(), QStringLiteral("a.png"));
    EXPECT_FALSE(b.Komplett());
    EXPECT_EQ(ImageCache().Count(), 1);

    // equal bytes share one entry
    TBF_OriginalBild c(nullptr);
    // Encoding the same pattern again gives the same bytes, so the cache finds the existing entry
    // and only raises its count to 3.
    c.SetMemImage(Encoded(Pattern(3, 2), "PNG"));
    EXPECT_EQ(c.MemImage(), imageA);
    EXPECT_EQ(imageA->RefCount(), 3);
    // Empty bytes clear the picture and give back one reference. They are not treated as an
    // unreadable picture.
    c.SetMemImage(QByteArray());
    EXPECT_FALSE(c.MemImage());
    EXPECT_EQ(imageA->RefCount(), 2);
}

TEST_F(BildSchritte, EditBitmapStandsInAndSurvivesCropSwitching)
{
    auto edit = std::make_shared<TGPBitmap>(4, 4, PixelFormat32bppARGB);
    edit->SetPixel(1, 1, 0xFF00FF00);
    TBF_OriginalBild step(nullptr);
    step.SetEditBitmap(edit);
    EXPECT_EQ(step.GetOutBitmap(), edit);
    // The crop starts at (1, 1), so the green pixel set there ends up at (0, 0) of the 2 x 2
    // cut-out.
    step.SetAusschnitt(TRect{1, 1, 3, 3});
    step.SetKomplett(false);
    const auto cropped = step.GetOutBitmap();
    ASSERT_TRUE(cropped);
    EXPECT_EQ(cropped->GetWidth(), 2u);
    EXPECT_EQ(PixelOf(cropped.get(), 0, 0), 0xFF00FF00u);
    // Returning to the whole picture must give the very same bitmap, which shows that cropping
    // worked on a copy and did not replace the edit bitmap.
    step.SetKomplett(true);
    EXPECT_EQ(step.GetOutBitmap(), edit);
    EXPECT_EQ(PixelOf(edit.get(), 1, 1), 0xFF00FF00u);
    EXPECT_EQ(step.GetOutRect(), (TGPRect{0, 0, 4, 4}));
    // There are no picture bytes behind the edit bitmap, so removing it leaves no output.
    step.SetEditBitmap(nullptr);
    EXPECT_FALSE(step.GetOutBitmap());
}

// ---------------------------------------------------------------- output bitmap

TEST_F(BildSchritte, CropBeyondThePictureIsTransparentOutside)
{
    QImage red(4, 3, QImage::Format_ARGB32);
    red.fill(qRgba(255, 0, 0, 255));
    struct Case
    {
        TRect Crop;
        TGPRect Inside; // where the picture's pixels land in the crop
    };
    // The picture is 4 x 3. The first crop begins inside it and covers columns 2 to 3 and rows 1
    // to 2, a 2 x 2 area at its origin. The second begins 2 left and 1 above, so the picture
    // starts at (2, 1) with 3 x 2 pixels visible. The third misses it completely, yet still gives
    // a bitmap of the crop's size.
    for (const Case& c : {Case{{2, 1, 8, 5}, {0, 0, 2, 2}}, Case{{-2, -1, 3, 2}, {2, 1, 3, 2}},
                          Case{{10, 10, 12, 13}, {0, 0, 0, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.Crop.Left << "," << c.Crop.Top);
        TBF_OriginalBild step(nullptr);
        step.SetMemImage(Encoded(red, "PNG"));
        step.SetKomplett(false);
        step.SetAusschnitt(c.Crop);
        const auto out = step.GetOutBitmap();
        ASSERT_TRUE(out);
        ASSERT_EQ(int(out->GetWidth()), c.Crop.Width());
        ASSERT_EQ(int(out->GetHeight()), c.Crop.Height());
        for (int y = 0; y < c.Crop.Height(); ++y)
            for (int x = 0; x < c.Crop.Width(); ++x) {
                const bool inside = x >= c.Inside.X && x < c.Inside.X + c.Inside.Width && y >= c.Inside.Y &&
                                    y < c.Inside.Y + c.Inside.Height;
                EXPECT_EQ(PixelOf(out.get(), x, y), inside ? 0xFFFF0000u : 0u) << x << "," << y;
            }
        EXPECT_EQ(step.OutWidth(), c.Crop.Width());
    }
}

TEST_F(BildSchritte, UnbuildableOutputIsNoBitmapForPainting)
{
    const QByteArray png = Encoded(Pattern(5, 5), "PNG");

    // a crop from a damaged record
    TBF_OriginalBild huge(nullptr);
    huge.SetMemImage(png);
    huge.SetKomplett(false);
    // 100000 * 100000 pixels of 4 bytes would need 40 GB. The step answers with no bitmap rather
    // than an exception.
    huge.SetAusschnitt(TRect{0, 0, 100000, 100000});
    EXPECT_FALSE(huge.GetOutBitmap());
    EXPECT_FALSE(huge.GetPaintBitmap());
    // The true width, 4294967295, does not fit into 32 bits. OutWidth stops at the largest int32
    // instead of wrapping to a negative number.
    huge.SetAusschnitt(TRect{std::numeric_limits<int32_t>::min(), 0, std::numeric_limits<int32_t>::max(), 5});
    EXPECT_EQ(huge.OutWidth(), std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(huge.GetPaintBitmap());

    // a temporary file somebody deleted
    const int64_t limit = MaxMemImageSize;
    // Any PNG is longer than 16 bytes, so the next picture goes to a temporary file. The limit is
    // global and is put back right after the load.
    MaxMemImageSize = 16;
    TBF_OriginalBild step(nullptr);
    // Has to differ from the 5 x 5 picture above: equal bytes would share that entry, which is
    // held in memory and has no file to delete.
    step.SetMemImage(Encoded(Pattern(6, 5), "PNG"));
    MaxMemImageSize = limit;
    ASSERT_TRUE(step.MemImage());
    ASSERT_TRUE(step.MemImage()->InTempFile());
    ASSERT_TRUE(QFile::remove(ImageTempDir() + step.MemImage()->Filename()));
    std::shared_ptr<TGPBitmap> painted;
    // Painting treats the missing file as no picture, while GetOutBitmap on the same step throws.
    // Paint code should therefore ask GetPaintBitmap.
    EXPECT_NO_THROW(painted = step.GetPaintBitmap());
    EXPECT_FALSE(painted);
    EXPECT_NE(ErrorMessageOf<Exception>([&] { step.GetOutBitmap(); }), QStringLiteral("(none)"));

    // a serial-print source whose field names nothing readable
    TBF_OriginalBild sd(nullptr);
    sd.SetBildQuelle(bqSerDru);
    EXPECT_FALSE(sd.GetPaintBitmap());
    QString askedField, askedFolder;
    // The step has no folder of its own, so the loader is expected to receive this option's
    // folder.
    SetOldPicturePathOption([] { return QStringLiteral("/bilder/"); });
    SetSDBitmapLoader([&](const QString& Feld, const QString& Verz, const TPaintContext&) {
        askedField = Feld;
        askedFolder = Verz;
        return std::make_unique<TGPBitmap>(3, 2, PixelFormat32bppARGB);
    });
    sd.SetSDFeld("Foto");
    // The step was already asked for a bitmap before the loader and the field were set.
    // Invalidating makes it build anew.
    sd.Invalidate();
    ASSERT_TRUE(sd.GetPaintBitmap());
    EXPECT_EQ(sd.GetPaintBitmap()->GetWidth(), 3u);
    EXPECT_EQ(askedField, QStringLiteral("Foto"));
    EXPECT_EQ(askedFolder, QStringLiteral("/bilder/"));
    SetOldPicturePathOption({});
}

// ---------------------------------------------------------------- placeholder

TEST_F(BildSchritte, PlaceholderHasTenPixelRedTextInAWhiteBox)
{
    const auto bitmap = CreateMissingBitmap(TRect{0, 0, 100, 60}, true, false);
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->GetWidth(), 100u);
    ASSERT_EQ(bitmap->GetHeight(), 60u);
    const QImage image = ImageOf(bitmap.get());

    // min(min(92, 52) div 5, 30) = 10 pixels: the text's box as the engine measures it
    TGPBitmap scratch(1, 1, PixelFormat32bppARGB);
    TMyGraphics graphics(&scratch);
    // The size follows the rule above: the 100 x 60 box less 4 pixels on each side is 92 x 52, and
    // 52 div 5 = 10 stays below 30.
    TGPFont font(ArialFamily, 10, FontStyleRegular, UnitPixel);
    TGPStringFormat format;
    format.SetAlignment(StringAlignmentCenter);
    format.SetLineAlignment(StringAlignmentCenter);
    TGPRectF box;
    graphics.MeasureString(QStringLiteral("Hier fehlt Ihr Bild"), -1, &font, TGPRectF{4, 4, 92, 52}, &format,
                           &box);
    // Guards the comparison below, as a failed measurement would leave a box too narrow to mean
    // anything.
    ASSERT_GT(box.Width, 60);

    // the white box: along the middle row from the centre outwards
    const int mid = 30;
    // Walks outwards while red is 255. That holds for the white box, the red letters and their
    // blended edges alike, but not for the grey lines or the transparent ground, so the walk ends
    // at the border of the box.
    int left = 50, right = 50;
    while (left > 0 && qRed(image.pixel(left - 1, mid)) == 255 && qAlpha(image.pixel(left - 1, mid)) == 255)
        --left;
    while (right < 99 && qRed(image.pixel(right + 1, mid)) == 255 &&
           qAlpha(image.pixel(right + 1, mid)) == 255)
        ++right;
    EXPECT_NEAR(right - left + 1, box.Width, 1.5);

    // red ink inside it, no grey line crossing it
    int redInk = 0;
    for (int y = mid - 3; y <= mid + 3; ++y)
        for (int x = left; x <= right; ++x) {
            const QRgb p = image.pixel(x, y);
            EXPECT_EQ(qRed(p), 255) << x << "," << y;
            // Counts strongly red pixels only. Pale pixels at the smoothed edges of letters do not
            // count as ink.
            if (qGreen(p) < 100 && qBlue(p) < 100)
                ++redInk;
        }
    EXPECT_GT(redInk, 20);
    // the grey cross outside the box, transparent beyond the frame
    EXPECT_EQ(image.pixel(10, 7), qRgba(128, 128, 128, 255));
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
    EXPECT_EQ(image.pixel(4, 30), qRgba(128, 128, 128, 255));
}

TEST_F(BildSchritte, PlaceholderCopyOutlivesTheNextCall)
{
    const auto first = CreateMissingBitmap(TRect{0, 0, 100, 60}, true, true);
    const auto second = CreateMissingBitmap(TRect{10, 10, 60, 40}, false, false);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // The second call has another size, so a bitmap shared between the calls would now be 50 wide.
    // The caller owns what it gets.
    EXPECT_EQ(first->GetWidth(), 100u);
    EXPECT_EQ(second->GetWidth(), 50u);
    EXPECT_EQ(second->GetHeight(), 30u);
    // An area without width and one too large to allocate both give a null pointer, which callers
    // have to check.
    EXPECT_FALSE(CreateMissingBitmap(TRect{0, 0, 0, 10}, true, false));
    EXPECT_FALSE(CreateMissingBitmap(TRect{0, 0, 100000, 100000}, true, false));
}

// ---------------------------------------------------------------- previews

namespace {

// Lets a test run the paint functions inside a real paint event. OnPaint must be set before the
// widget is painted, because calling an empty std::function throws.
class TPreviewBox : public QWidget
{
public:
    std::function<void(QWidget*)> OnPaint;

protected:
    void paintEvent(QPaintEvent*) override { OnPaint(this); }
};

} // namespace

TEST_F(BildSchritte, PreviewFitsTheBitmapOverTheCheckerboard)
{
    TPreviewBox box;
    box.resize(200, 100);
    TGPBitmap bitmap(50, 50, PixelFormat32bppARGB);
    // Only the left half is filled. The right half stays transparent, so the checkerboard can show
    // through.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 25; ++x)
            bitmap.SetPixel(x, y, 0xFF0000FF);
    bool painted = false;
    double sx = 0, sy = 0;
    TRect target;
    box.OnPaint = [&](QWidget* w) {
        // Both functions draw in one event, the stretching one first. It covers the whole box, so
        // the white expected at (10, 50) proves that the fitting one repaints the area around its
        // target.
        painted = PaintBoxDrawBitmap(w, &bitmap, nullptr, sx, sy);
        PaintBoxDrawBitmapFit(w, &bitmap, nullptr, target);
    };
    QImage shot = box.grab().toImage();
    EXPECT_TRUE(painted);
    EXPECT_DOUBLE_EQ(sx, 4.0);
    EXPECT_DOUBLE_EQ(sy, 2.0);
    // Stretching scales by 200 / 50 = 4 and 100 / 50 = 2. Fitting uses the smaller 2 for both,
    // giving 100 x 100 pixels centred at (200 - 100) / 2 = 50.
    EXPECT_EQ(target, (TRect{50, 0, 150, 100}));
    EXPECT_EQ(shot.pixel(10, 50), qRgb(255, 255, 255)); // outside: white
    EXPECT_EQ(shot.pixel(60, 50), qRgb(0, 0, 255));     // the opaque half
    // Either shade is accepted, as the test does not depend on where the squares begin.
    const QRgb checker = shot.pixel(140, 50);           // the transparent half
    EXPECT_TRUE(checker == qRgb(0xA9, 0xA9, 0xA9) || checker == qRgb(0xC0, 0xC0, 0xC0));

    box.OnPaint = [&](QWidget* w) {
        painted = PaintBoxDrawBitmap(w, nullptr, nullptr, sx, sy);
        PaintBoxDrawBitmapFit(w, nullptr, nullptr, target);
    };
    shot = box.grab().toImage();
    // Without a bitmap the scale is 1 and the target the whole box, so callers can still divide by
    // the scale. Something red is drawn in place of the picture.
    EXPECT_FALSE(painted);
    EXPECT_DOUBLE_EQ(sx, 1.0);
    EXPECT_EQ(target, (TRect{0, 0, 200, 100}));
    int red = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            red += shot.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_GT(red, 10);
}

// ---------------------------------------------------------------- records

TEST_F(BildSchritte, RecordsWriteReadWriteByteIdentical)
{
    TBF_OriginalBild held(nullptr); // keeps the picture cached while records are read
    held.SetMemImage(Encoded(Pattern(6, 4), "PNG"));

    struct Case
    {
        const char* What;
        // Each case is a factory and not a finished step, so no step holds a picture reference
        // before its turn.
        std::function<std::unique_ptr<TBildFilterBasis>()> Make;
    };
    const std::vector<Case> cases = {
        {"file source with crop",
         [&] {
             auto s = std::make_unique<TBF_OriginalBild>(nullptr);
             s->Assign(held);
             s->SetPfad("/home/bilder/");
             s->SetDatei("Grün.png");
             s->SetSDFeld("Bild");
             s->SetSDVerz("/daten/");
             s->SetKomplett(false);
             // The crop reaches far outside the 6 x 4 picture. Records keep it as set and do not
             // trim it.
             s->SetAusschnitt(TRect{-3, 2, 100000, 7});
             return s;
         }},
        {"gallery source without picture",
         [] {
             auto s = std::make_unique<TBF_OriginalBild>(nullptr);
             s->SetBildQuelle(bqJyx);
             s->SetPfad("Tiere");
             s->SetDatei("Katze");
             return s;
         }},
        {"serial-print source",
         [&] {
             auto s = std::make_unique<TBF_OriginalBild>(nullptr);
             s->Assign(held);
             s->SetBildQuelle(bqSerDru);
             s->SetSDFeld("Foto");
             return s;
         }},
        {"output step",
         [] {
             auto s = std::make_unique<TBF_AusgabeBild>(nullptr);
             s->SetImgOutSize(iosFullWidth);
             s->SetRahmen(true);
             s->SetRahmenDicke(2.5f);
             s->SetRahmenFarbe(0x80123456);
             s->SetFuellung(true);
             s->SetFuellFarbe(0x00FFFFFF);
             s->SetStreifen(true);
             s->SetStreifenNr(-7);
             return s;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const auto step = c.Make();
        const QByteArray first = WrittenBytes([&](TWriter& w) { step->Write(w); });
        const auto copy = step->Clone();
        // The clone has to write the same bytes as well, which catches a field that Write knows
        // but the copy forgets.
        EXPECT_EQ(WrittenBytes([&](TWriter& w) { copy->Write(w); }), first);
        // The kind is not used to create the object while reading, so the test picks the matching
        // class itself. Both branches are converted to the base pointer, since the conditional
        // needs one common type.
        auto fresh = step->FilterTyp() == bft_OriginalBild
                         ? std::unique_ptr<TBildFilterBasis>(std::make_unique<TBF_OriginalBild>(nullptr))
                         : std::unique_ptr<TBildFilterBasis>(std::make_unique<TBF_AusgabeBild>(nullptr));
        EXPECT_TRUE(ReadAll(first, [&](TReader& r) {
            EXPECT_TRUE(r.ReadBoolean());
            fresh->Read(r, CurrentFileVersion);
        }));
        EXPECT_EQ(WrittenBytes([&](TWriter& w) { fresh->Write(w); }), first);
    }
    // the serial-print record holds no reference: True, kind 0, source 2, then the strings
    TBF_OriginalBild sd(nullptr);
    sd.SetBildQuelle(bqSerDru);
    EXPECT_EQ(Hex(WrittenBytes([&](TWriter& w) { sd.Write(w); }).left(6)),
              Hex(Bytes({0x09, 0x02, 0x00, 0x02, 0x02, 0x12})));
    // All steps, clones and steps read back are gone by now and have returned their references,
    // which leaves the one of held.
    EXPECT_EQ(held.MemImage()->RefCount(), 1);
}

// Pins the complete record of an untouched step, so a changed default or a different field order
// shows up as a changed byte.
TEST_F(BildSchritte, OutputStepDefaultsRecordBytes)
{
    TBF_AusgabeBild step(nullptr);
    EXPECT_EQ(
        Hex(WrittenBytes([&](TWriter& w) { step.Write(w); })),
        Hex(Bytes({0x09, 0x02, 0x01, 0x02, 0x03, 0x08, // True, 1, iosMaxSize, no frame
                   0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA0, 0x02, 0x40, // 10.0
                   0x13, 0xA0, 0x9E, 0x5F, 0xFF, 0x00, 0x00, 0x00, 0x00,             // 0xFF5F9EA0
                   0x08, 0x13, 0xB9, 0xDA, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x08, // no fill, 0xFFFFDAB9
                   0x02, 0x00})));
}

TEST_F(BildSchritte, OldOutputRecords)
{
    struct Case
    {
        int32_t FileVers;
        QByteArray Bytes;
        float Dicke;
        ARGB Rahmen, Fuell;
    };
    // These old records begin with the values themselves, without the leading Boolean and kind of
    // the current format. Both versions share this part.
    const QByteArray head = Bytes({0x02, 0x02, 0x09, 0x02, 0x03, 0x09}); // iosFullWidth, stripes, 3, frame
    // Version 12 has an integer width and a frame colour with red in the low byte, so 0x000000FF
    // becomes 0xFFFF0000. Version 13 has a real width and an ARGB frame colour in 64 bits, while
    // its fill colour takes four bytes.
    const std::vector<Case> cases = {
        // integer width, colours of the class library: red, and the no-colour value
        {12, head + Bytes({0x02, 0x07, 0x04, 0xFF, 0x00, 0x00, 0x00, 0x09, 0x04, 0xFF, 0xFF, 0xFF, 0x1F}),
         7.0f, 0xFFFF0000, 0},
        {13, head + Bytes({0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x40, 0x13, 0x78,
                           0x56, 0x34, 0x12, 0x00, 0x00, 0x00, 0x00, 0x09, 0x04, 0x01, 0x02, 0x03, 0x04}),
         3.0f, 0x12345678, 0x04030201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.FileVers);
        TBF_AusgabeBild step(nullptr);
        EXPECT_TRUE(ReadAll(c.Bytes, [&](TReader& r) { step.ReadBis35(r, c.FileVers); }));
        EXPECT_EQ(step.ImgOutSize(), iosFullWidth);
        EXPECT_TRUE(step.Streifen());
        EXPECT_EQ(step.StreifenNr(), 3);
        EXPECT_TRUE(step.Rahmen());
        EXPECT_FLOAT_EQ(step.RahmenDicke(), c.Dicke);
        EXPECT_EQ(step.RahmenFarbe(), c.Rahmen);
        EXPECT_TRUE(step.Fuellung());
        EXPECT_EQ(step.FuellFarbe(), c.Fuell);
    }
}

TEST_F(BildSchritte, OldSourceRecords)
{
    const QByteArray png = Encoded(Pattern(3, 2), "PNG");
    const QString onDisk = WriteFile(FDir, "alt.png", png);
    WriteFile(FDir, "kaputt.png", "no picture");
    const QString dir = FDir.path() + "/";
    const auto str = [](const QString& s) { return WrittenBytes([&](TWriter& w) { w.WriteString(s); }); };
    const auto integer = [](int32_t v) { return WrittenBytes([&](TWriter& w) { w.WriteInteger(v); }); };
    // Three leading integers that every old record here carries. No expectation below depends on
    // their values.
    const QByteArray three = integer(1) + integer(2) + integer(3);
    // A flag, the length and then the raw picture bytes, as opposed to a picture that is only
    // named by folder and file.
    const QByteArray inlinePng = Bytes({0x09}) + integer(int32_t(png.size())) + png;

    struct Case
    {
        const char* What;
        int32_t FileVers;
        // The version given to the reader, apart from the one given to the step: the version 5
        // rows are read with 11 here.
        int32_t LayoutFileVers;
        // True makes the step keep the picture for itself: it is loaded but does not appear in the
        // cache, as the one row with this flag shows.
        bool PicOwner;
        QByteArray Bytes;
        TBildQuelle Quelle;
        bool Picture;
        bool Cached;
        QString Pfad, Datei, SDFeld;
    };
    // Version 5 has just folder and file. Version 16 puts the field, its folder and the inline
    // picture before them, and version 30 adds a source number after the field's folder. Of these
    // numbers 3 becomes bqSerDru, 4 bqJyx and 1 bqDatei. A file that is missing or does not decode
    // leaves the step without a picture but keeps the names.
    const std::vector<Case> cases = {
        {"version 5: no picture, no file", 5, 11, false, three + str("") + str(""), bqDatei, false, false, "",
         "", ""},
        {"version 5: the named file", 5, 11, false, three + str(dir) + str("alt.png"), bqDatei, true, true,
         dir, "alt.png", ""},
        {"named file that does not decode", 5, 11, false, three + str(dir) + str("kaputt.png"), bqDatei,
         false, false, dir, "kaputt.png", ""},
        {"relative folder names no file", 5, 11, false, three + str("bilder/") + str("alt.png"), bqDatei,
         false, false, "bilder/", "alt.png", ""},
        {"version 16: inline bytes", 16, 16, false,
         three + str("Feld") + str("/sd/") + inlinePng + str("C:\\") + str("x.png"), bqDatei, true, true,
         "C:\\", "x.png", "Feld"},
        {"version 16: inline bytes of its own", 16, 16, true,
         three + str("Feld") + str("/sd/") + inlinePng + str("") + str(""), bqDatei, true, false, "", "",
         "Feld"},
        {"version 16: no bytes", 16, 16, false,
         three + str("") + str("") + Bytes({0x09}) + integer(0) + str("") + str(""), bqDatei, false, false,
         "", "", ""},
        {"version 30: source 3", 30, 30, false,
         three + str("Foto") + str("") + integer(3) + Bytes({0x08}) + str("") + str(""), bqSerDru, false,
         false, "", "", "Foto"},
        {"version 30: source 3 keeps its old file name", 30, 30, false,
         three + str("Foto") + str("") + integer(3) + Bytes({0x08}) + str(dir) + str("alt.png"), bqSerDru,
         false, false, dir, "alt.png", "Foto"},
        {"version 30: source 4", 30, 30, false,
         three + str("") + str("") + integer(4) + Bytes({0x08}) + str("Tiere") + str("Katze"), bqJyx, false,
         false, "Tiere", "Katze", ""},
        {"version 30: source 1", 30, 30, false,
         three + str("") + str("") + integer(1) + Bytes({0x08}) + str("") + str(""), bqDatei, false, false,
         "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The step of the previous round is already destroyed. Clearing now makes the count below
        // speak for this case alone.
        ImageCache().Clear();
        TBF_OriginalBild step(nullptr);
        EXPECT_TRUE(ReadAll(
            c.Bytes, [&](TReader& r) { step.ReadBis35A(r, c.FileVers, c.PicOwner); }, c.LayoutFileVers));
        EXPECT_EQ(step.BildQuelle(), c.Quelle);
        EXPECT_EQ(bool(step.MemImage()), c.Picture);
        EXPECT_EQ(ImageCache().Count(), c.Cached ? 1 : 0);
        EXPECT_EQ(step.Pfad(), c.Pfad);
        EXPECT_EQ(step.Datei(), c.Datei);
        EXPECT_EQ(step.SDFeld(), c.SDFeld);
        if (c.Picture) {
            EXPECT_EQ(step.MemImage()->Width(), 3);
            EXPECT_EQ(step.MemImage()->Height(), 2);
            ASSERT_TRUE(step.GetOutBitmap());
            EXPECT_EQ(ImageOf(step.GetOutBitmap().get()).convertToFormat(QImage::Format_RGB32),
                      Pattern(3, 2));
        }
    }

    // an empty folder is the option's picture folder
    SetPicturePathOption([&] { return dir; });
    TBF_OriginalBild step(nullptr);
    EXPECT_TRUE(ReadAll(
        three + str("") + str("alt.png"), [&](TReader& r) { step.ReadBis35A(r, 5, false); }, 11));
    // The option's folder is not just used for the search but becomes the step's own folder.
    EXPECT_EQ(step.Pfad(), dir);
    EXPECT_TRUE(step.MemImage());
    EXPECT_EQ(onDisk, dir + "alt.png");

    // the crop part
    TBF_OriginalBild crop(nullptr);
    // Version 2 has no crop part. Reading must consume nothing and still put the switch back to
    // the whole picture, hence the other value beforehand.
    crop.SetKomplett(false);
    EXPECT_TRUE(ReadAll(QByteArray(), [&](TReader& r) { crop.ReadBis35B(r, 2); }));
    EXPECT_TRUE(crop.Komplett());
    // From version 3 on there is a Boolean followed by left, top, right and bottom, in this order.
    EXPECT_TRUE(ReadAll(Bytes({0x08}) + integer(1) + integer(2) + integer(30) + integer(40),
                        [&](TReader& r) { crop.ReadBis35B(r, 3); }));
    EXPECT_FALSE(crop.Komplett());
    EXPECT_EQ(crop.Ausschnitt(), (TRect{1, 2, 30, 40}));
}

TEST_F(BildSchritte, OldRecordNamingAFifoDoesNotHang)
{
    const QString fifo = FDir.filePath("pipe.png");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const auto str = [](const QString& s) { return WrittenBytes([&](TWriter& w) { w.WriteString(s); }); };
    const QByteArray bytes =
        Bytes({0x02, 0x00, 0x02, 0x00, 0x02, 0x00}) + str(FDir.path() + "/") + str("pipe.png");
    TBF_OriginalBild step(nullptr);
    // Unlike a direct LoadFromFile, reading an old record does not throw for an unusable file: all
    // bytes are consumed and the step has no picture. The pipe has no writer, so opening it could
    // block for good.
    EXPECT_TRUE(ReadAll(
        bytes, [&](TReader& r) { step.ReadBis35A(r, 5, false); }, 5));
    EXPECT_FALSE(step.MemImage());
}

// ---------------------------------------------------------------- hostile records

TEST_F(BildSchritte, HostileRecordsEndInBoundedTime)
{
    // Keeps the picture cached, so complete parts of a damaged source record can still find it,
    // and serves as the reference counter at the end.
    TBF_OriginalBild held(nullptr);
    held.SetMemImage(Encoded(Pattern(3, 2), "PNG"));
    TBF_OriginalBild source(nullptr);
    source.Assign(held);
    source.SetDatei("x.png");
    source.SetKomplett(false);
    source.SetAusschnitt(TRect{0, 0, 2, 2});
    const QByteArray sourceRecord = WrittenBytes([&](TWriter& w) { source.Write(w); });
    const QByteArray outputRecord = WrittenBytes([&](TWriter& w) { TBF_AusgabeBild(nullptr).Write(w); });
    const auto integer = [](int32_t v) { return WrittenBytes([&](TWriter& w) { w.WriteInteger(v); }); };
    const auto real = [](double v) { return WrittenBytes([&](TWriter& w) { w.WriteFloat(v); }); };
    const QByteArray three = integer(0) + integer(0) + integer(0);

    using TRead = std::function<void(TReader&)>;
    struct Case
    {
        const char* What;
        QByteArray Bytes;
        // Takes both steps and returns a reader bound to the one the case is about, so that all
        // cases run through the same loop.
        std::function<TRead(TBF_OriginalBild&, TBF_AusgabeBild&)> Read;
    };
    const auto readSource = [](TBF_OriginalBild& s, TBF_AusgabeBild&) {
        return TRead([&s](TReader& r) {
            r.ReadBoolean();
            s.Read(r, CurrentFileVersion);
        });
    };
    const auto readOutput = [](TBF_OriginalBild&, TBF_AusgabeBild& o) {
        return TRead([&o](TReader& r) {
            r.ReadBoolean();
            o.Read(r, CurrentFileVersion);
        });
    };
    const auto readOld = [](TBF_OriginalBild& s, TBF_AusgabeBild&) {
        return TRead([&s](TReader& r) { s.ReadBis35A(r, 16, false); });
    };
    std::vector<Case> cases;
    // Every length from 0 up to one byte short of the full record, so the data ends once at each
    // position, also in the middle of a value.
    for (qsizetype n = 0; n < sourceRecord.size(); ++n)
        cases.push_back({"truncated source record", sourceRecord.left(n), readSource});
    for (qsizetype n = 0; n < outputRecord.size(); ++n)
        cases.push_back({"truncated output record", outputRecord.left(n), readOutput});
    const QByteArray noText = WrittenBytes([](TWriter& w) { w.WriteString(QString()); });
    // The stated length is over 2 GB while no bytes follow. It must be checked against the data
    // before memory is reserved for it.
    cases.push_back({"inline count beyond the bytes",
                     three + noText + noText + Bytes({0x09}) + integer(0x7FFFFFFF), readOld});
    cases.push_back({"negative inline count",
                     three + noText + noText + Bytes({0x09}) + integer(-5) + QByteArray(8, '\0'), readOld});
    // The only case that is complete in structure. Its four bytes are no picture, which is ignored
    // and not thrown, so it is the one missing from the count of failures.
    cases.push_back(
        {"inline bytes that do not decode",
         three + noText + noText + Bytes({0x09}) + integer(4) + QByteArray("abcd") + noText + noText,
         readOld});

    QElapsedTimer timer;
    timer.start();
    size_t failed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.What << " " << c.Bytes.size());
        TBF_OriginalBild s(nullptr);
        TBF_AusgabeBild o(nullptr);
        try {
            // The result is ignored because truncated data cannot be consumed as expected. What
            // matters is that errors arrive as Exception and nothing else escapes.
            ReadAll(c.Bytes, c.Read(s, o));
        } catch (const Exception&) {
            ++failed;
        }
        // Also called after a read that broke off, so a half-filled step has to remain paintable.
        EXPECT_NO_THROW(s.GetPaintBitmap());
    }
    EXPECT_LT(timer.elapsed(), 20000);
    EXPECT_EQ(failed, cases.size() - 1);       // all but the bytes that do not decode
    // A read may take a reference before it fails. Since the steps of the loop are destroyed, the
    // count of 2 shows that each such reference was given back.
    EXPECT_EQ(held.MemImage()->RefCount(), 2); // held and source; no read kept a reference

    // odd output values are harmless
    struct Odd
    {
        double Dicke;
        float Expected;
    };
    // The width is limited to 0 to 100000 on reading: not-a-number, minus infinity and -3 become
    // 0, and 1e300 becomes 100000.
    for (const Odd& odd :
         {Odd{std::nan(""), 0.0f}, Odd{-INFINITY, 0.0f}, Odd{1e300, 100000.0f}, Odd{-3, 0.0f}}) {
        SCOPED_TRACE(odd.Dicke);
        QByteArray bytes =
            Bytes({0x09}) + integer(1) + integer(77) + Bytes({0x09}) + real(odd.Dicke) +
            WrittenBytes([](TWriter& w) { w.WriteInteger(int64_t(-1)); }) + Bytes({0x09}) +
            WrittenBytes([](TWriter& w) { w.WriteInteger(std::numeric_limits<int64_t>::max()); }) +
            Bytes({0x08}) + integer(std::numeric_limits<int32_t>::min());
        TBF_AusgabeBild o(nullptr);
        EXPECT_TRUE(ReadRecord(o, bytes));
        EXPECT_FLOAT_EQ(o.RahmenDicke(), odd.Expected);
        // The unknown size mode 77 is kept as read and not replaced by a default.
        EXPECT_EQ(o.ImgOutSize(), TImgOutSize(77));
        // Only the low 32 bits of a stored colour count. -1 and the largest int64 both have them
        // all set, so both give 0xFFFFFFFF.
        EXPECT_EQ(o.RahmenFarbe(), 0xFFFFFFFFu);
        EXPECT_EQ(o.FuellFarbe(), 0xFFFFFFFFu);
    }

    // a huge crop read from a record paints nothing
    TBF_OriginalBild big(nullptr);
    big.Assign(held);
    big.SetKomplett(false);
    big.SetAusschnitt(TRect{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()});
    TBF_OriginalBild again(nullptr);
    // The extreme crop passes through a record unchanged, so the limits have to be applied on use
    // and not when the crop is set or read.
    EXPECT_TRUE(ReadRecord(again, WrittenBytes([&](TWriter& w) { big.Write(w); })));
    EXPECT_FALSE(again.GetPaintBitmap());
    // The true height, 4294967295, again stops at the largest int32, so layout code never receives
    // a negative size from such a record.
    EXPECT_EQ(again.OutHeight(), std::numeric_limits<int32_t>::max());
}

} // namespace BildSchritteTest
