/*
 * Checks a picture with its filter chain: where it lands on the page, how its output bitmap is
 * built and shared, and how current and old records are read and written. The original step
 * supplies the bitmap, the filters change it in order, and the output step says how the result is
 * fitted to a rectangle. GetOutBitmap builds on demand and keeps the result until something
 * changes. The tests share the global image cache, the serial-print list and the bitmap loader, so
 * the fixture clears the cache around each test and removes the loader after it.
 */
#include "pictures/ImageInfos.h"
#include "document/QorDocument.h"

#include "PictureRecordBytes.h"
#include "TestSupport.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "pictures/BildFilterKinds.h"
#include "pictures/ImageCache.h"
#include "pictures/SerDruckImages.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace ImageInfosTest {

using namespace PictureRecordBytes;

namespace {

QByteArray RecordOf(const TImageInfos& Picture)
{
    return WrittenBytes([&](TWriter& w) { Picture.Write(w); });
}

// A filter's record holds its kind and its settings, so comparing two of these byte strings
// compares both at once.
QByteArray FilterRecord(const TBildFilterBasis* Filter)
{
    return WrittenBytes([&](TWriter& w) { Filter->Write(w); });
}

// Runs Read on the bytes and tells whether every byte was consumed.
bool ReadAll(const QByteArray& Bytes, const std::function<void(TReader&)>& Read,
             int32_t FileVers = CurrentFileVersion)
{
    return ReadBytesAt(Bytes, FileVers, Read, CurrentLayoutVersion);
}

ARGB PixelOf(TGPBitmap* Bitmap, int X, int Y)
{
    // Starts as transparent black, so a pixel that GetPixel does not deliver shows up as 0.
    ARGB c = 0;
    Bitmap->GetPixel(X, Y, c);
    return c;
}

class ImageInfos : public ::testing::Test
{
protected:
    // The test's own document: its variables, data source and pictures start empty.
    TQorDocument Dokument;
    // Declared after the document, so the scope ends before the document is destroyed.
    TDocumentScope Scope{Dokument};

    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    void SetUp() override
    {
        // The cache belongs to the process, not to the document; entries from an earlier test
        // would change reference counts and hits.
        ImageCache().Clear();
    }
    void TearDown() override
    {
        ImageCache().Clear();
        // The loaders set by the tests refer to local variables of the test body, which no longer
        // exist here.
        SetSDBitmapLoader({});
    }
};

bool RectNear(const TGPRectF& A, const TGPRectF& B)
{
    // The absolute tolerance suits coordinates up to about 1000. A NaN fails the comparison, so it
    // cannot pass as near.
    const float e = 0.01f;
    return std::fabs(A.X - B.X) < e && std::fabs(A.Y - B.Y) < e && std::fabs(A.Width - B.Width) < e &&
           std::fabs(A.Height - B.Height) < e;
}

std::string Text(const TGPRectF& R)
{
    return "(" + std::to_string(R.X) + ", " + std::to_string(R.Y) + ", " + std::to_string(R.Width) + ", " +
           std::to_string(R.Height) + ")";
}

} // namespace

// ---------------------------------------------------------------- fit geometry

TEST_F(ImageInfos, GeometryFitsThePictureAsItsModeSays)
{
    // One row of the table. Calc is what CalcPicRect returns; Frame, Source and Landscape are the
    // state that UpdatePicFrame leaves behind.
    struct Case
    {
        const char* What;
        int W, H;
        TImgOutSize Mode;
        TGPRectF Out;
        TRectAlign HAlign, VAlign;
        bool Preview, Streifen, ZeigeStreifen;
        int32_t StreifenNr;
        TGPRectF Calc, Frame, Source;
        bool Landscape;
    };
    const TGPRectF square{0, 0, 1000, 1000};
    const TGPRectF tall{0, 0, 300, 1000};
    const TGPRectF wide{0, 0, 1000, 300};
    // The rows can be checked by scale. Original size uses 5 units a pixel here: 100 x 50 becomes
    // 500 x 250, and the 300 wide rectangle shows 300 / 5 = 60 pixels starting at (100 - 60) / 2 =
    // 20. Full height in the tall rectangle gives 1000 / 50 = 20 units a pixel, so 15 pixels fit,
    // starting at 42.5. Stripe numbers start at 1: stripe 2 of 15 pixels begins at pixel 15.
    const Case cases[] = {
        {"original size centred",
         100,
         50,
         iosOrgSize,
         square,
         raCenter,
         raCenter,
         false,
         false,
         false,
         0,
         {250, 375, 500, 250},
         {250, 375, 500, 250},
         {0, 0, 100, 50},
         false},
        {"original size, the middle 60 pixels",
         100,
         50,
         iosOrgSize,
         tall,
         raCenter,
         raCenter,
         false,
         false,
         false,
         0,
         {0, 375, 300, 250},
         {0, 375, 300, 250},
         {20, 0, 60, 50},
         false},
        {"original size at the far edge",
         100,
         50,
         iosOrgSize,
         square,
         raFar,
         raNear,
         false,
         false,
         false,
         0,
         {250, 375, 500, 250},
         {500, 0, 500, 250},
         {0, 0, 100, 50},
         false},
        {"landscape at full height shows the middle",
         100,
         50,
         iosFullHeight,
         tall,
         raCenter,
         raCenter,
         false,
         false,
         false,
         0,
         tall,
         tall,
         {42.5f, 0, 15, 50},
         true},
        {"landscape at full width is whole",
         100,
         50,
         iosFullWidth,
         tall,
         raCenter,
         raFar,
         false,
         false,
         false,
         0,
         {0, 425, 300, 150},
         {0, 850, 300, 150},
         {0, 0, 100, 50},
         true},
        {"full height that fits exactly",
         100,
         50,
         iosFullHeight,
         {0, 0, 1000, 200},
         raNear,
         raCenter,
         false,
         false,
         false,
         0,
         {300, 0, 400, 200},
         {0, 0, 400, 200},
         {0, 0, 100, 50},
         false},
        {"full size, landscape",
         100,
         50,
         iosFullSize,
         tall,
         raCenter,
         raCenter,
         false,
         false,
         false,
         0,
         tall,
         tall,
         {42.5f, 0, 15, 50},
         true},
        {"full size, portrait",
         50,
         100,
         iosFullSize,
         wide,
         raCenter,
         raCenter,
         false,
         false,
         false,
         0,
         wide,
         wide,
         {0, 42.5f, 50, 15},
         false},
        {"optimal size",
         100,
         50,
         iosMaxSize,
         square,
         raCenter,
         raCenter,
         false,
         false,
         false,
         0,
         {0, 250, 1000, 500},
         {0, 250, 1000, 500},
         {0, 0, 100, 50},
         true},
        {"preview is optimal size",
         100,
         50,
         iosOrgSize,
         square,
         raCenter,
         raCenter,
         true,
         false,
         false,
         0,
         {250, 375, 500, 250},
         {0, 250, 1000, 500},
         {0, 0, 100, 50},
         true},
        {"stripes fit at full height",
         100,
         50,
         iosOrgSize,
         tall,
         raCenter,
         raCenter,
         false,
         true,
         false,
         0,
         {0, 375, 300, 250},
         tall,
         {42.5f, 0, 15, 50},
         true},
        {"stripes also in preview",
         100,
         50,
         iosMaxSize,
         tall,
         raCenter,
         raCenter,
         true,
         true,
         false,
         0,
         {0, 425, 300, 150},
         tall,
         {42.5f, 0, 15, 50},
         true},
        {"shown stripe 2",
         100,
         50,
         iosMaxSize,
         tall,
         raCenter,
         raCenter,
         false,
         true,
         true,
         2,
         {0, 425, 300, 150},
         tall,
         {15, 0, 15, 50},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TImageInfos picture;
        picture.OriginalBild()->SetMemImage(Png(c.W, c.H));
        picture.SetImgOutSize(c.Mode);
        picture.AusgabeBild()->SetStreifen(c.Streifen);
        picture.AusgabeBild()->SetStreifenNr(c.StreifenNr);
        // CalcPicRect knows nothing of alignment, preview or stripes. It centres the picture by
        // its stored mode, which is why Calc and Frame differ in several rows.
        const TGPRectF calc = picture.CalcPicRect(c.Out);
        EXPECT_TRUE(RectNear(calc, c.Calc)) << Text(calc);
        // Graphics and clip path may be null; the geometry follows from the rectangle and the
        // flags alone.
        picture.UpdatePicFrame(nullptr, nullptr, c.Out, c.HAlign, c.VAlign, c.Preview, c.ZeigeStreifen);
        EXPECT_TRUE(RectNear(picture.PicFrame(), c.Frame)) << Text(picture.PicFrame());
        EXPECT_TRUE(RectNear(picture.PicRect(), c.Source)) << Text(picture.PicRect());
        EXPECT_EQ(picture.PicLandscape(), c.Landscape);
    }

    // without a picture
    TImageInfos none;
    EXPECT_TRUE(RectNear(none.CalcPicRect(square), {0, 0, 0, 0}));
    // Without a picture there is nothing to fit, so the frame is the given rectangle itself.
    none.UpdatePicFrame(nullptr, nullptr, tall, raCenter, raCenter, false, false);
    EXPECT_TRUE(RectNear(none.PicFrame(), tall));
}

TEST_F(ImageInfos, AlignOutRectShrinksToThePicture)
{
    struct Case
    {
        const char* What;
        float Delta;
        TRectAlign H, V;
        TGPRectF Out, Expected;
    };
    // 120 x 100 pixels at optimal size
    const Case cases[] = {
        {"margin 10 at the far edge keeps the right edge",
         10,
         raFar,
         raFar,
         {0, 0, 1000, 520},
         {380, 0, 620, 520}},
        {"margin 10 centred", 10, raCenter, raNear, {0, 0, 1000, 520}, {190, 0, 620, 520}},
        {"margin 10 near", 10, raNear, raNear, {0, 0, 1000, 520}, {0, 0, 620, 520}},
        {"no margin, far", 0, raFar, raCenter, {0, 0, 1000, 500}, {400, 0, 600, 500}},
        {"no margin, centred vertically", 0, raNear, raCenter, {0, 0, 600, 1000}, {0, 250, 600, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TImageInfos picture;
        picture.OriginalBild()->SetMemImage(Png(120, 100));
        TGPRectF out = c.Out;
        // A margin of 0 goes through the overload without a margin, so the table covers both
        // forms.
        if (c.Delta == 0)
            picture.AlignOutRect(out, c.H, c.V);
        else
            picture.AlignOutRect(out, c.Delta, c.H, c.V);
        EXPECT_TRUE(RectNear(out, c.Expected)) << Text(out);
    }
    TImageInfos none;
    TGPRectF out{1, 2, 3, 4};
    // An empty picture leaves the caller's rectangle untouched, margin included.
    none.AlignOutRect(out, 10, raFar, raFar);
    EXPECT_TRUE(RectNear(out, {1, 2, 3, 4}));
}

// ---------------------------------------------------------------- the chain and its output

TEST_F(ImageInfos, ChainBuildsOnceWithoutEventsAndEveryChangeRebuilds)
{
    TImageInfos picture;
    picture.OriginalBild()->SetMemImage(Png(4, 3));
    ASSERT_TRUE(picture.GetOutBitmap());
    const TGPBitmap* plain = picture.GetOutBitmap();
    EXPECT_EQ(picture.GetOutBitmap(), plain); // cached
    EXPECT_EQ(PixelOf(picture.GetOutBitmap(), 1, 1), 0xFF000000u | Pattern(4, 3).pixel(1, 1));

    bool eventRan = false;
    // Queues a call that can run only when events are processed. If it has run after the build,
    // the build itself went through the event loop and could have let other code change the
    // picture halfway.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { eventRan = true; }, Qt::QueuedConnection);
    TBF_Deckungsgrad* deckung = picture.AddDeckungsgrad();
    deckung->SetDeckungsgrad(100);
    TBildFilterBasis* inverse = picture.AddInverse();
    EXPECT_EQ(picture.Count(), 2);
    ASSERT_TRUE(picture.GetOutBitmap());
    EXPECT_FALSE(eventRan);
    QCoreApplication::processEvents();
    EXPECT_TRUE(eventRan);
    // The opacity 100 ends up as the alpha value, and the inversion after it leaves alpha alone,
    // so alpha tells which steps a bitmap has been through.
    EXPECT_EQ(PixelOf(picture.GetOutBitmap(), 0, 0) >> 24, 100u);

    // intermediate bitmaps
    ASSERT_TRUE(picture.GetBitmapBefore(deckung));
    EXPECT_EQ(PixelOf(picture.GetBitmapBefore(deckung), 0, 0) >> 24, 255u);
    EXPECT_EQ(PixelOf(picture.GetEffektBitmap(deckung), 0, 0) >> 24, 100u);
    TBF_Deckungsgrad stranger(nullptr);
    stranger.SetDeckungsgrad(7);
    // The stranger is not part of the chain. The answer has the chain's alpha 100 and not the 7
    // set on the stranger, so its settings were not applied.
    EXPECT_EQ(PixelOf(picture.GetEffektBitmap(&stranger), 0, 0) >> 24, 100u);

    // order, moving, deleting
    picture.MoveEffekt(inverse, 0);
    EXPECT_EQ(picture.GetEffekt(0), inverse);
    EXPECT_EQ(picture.GetEffekt(1), deckung);
    EXPECT_EQ(picture.GetEffekt(2), nullptr);
    // A target position beyond the end means the last place.
    picture.MoveEffekt(inverse, 99);
    EXPECT_EQ(picture.GetEffekt(1), inverse);
    picture.GetOutBitmap();
    picture.MoveEffekt(&stranger, 0); // changes nothing but the output
    EXPECT_EQ(picture.Count(), 2);
    EXPECT_EQ(picture.GetEffekt(0), deckung);
    // The filter is gone after this call, so deckung must not be used any more. Alpha 255 below
    // shows that the cached output was dropped as well.
    picture.DeleteEffekt(deckung);
    EXPECT_EQ(picture.Count(), 1);
    EXPECT_EQ(PixelOf(picture.GetOutBitmap(), 0, 0) >> 24, 255u);

    // the generic adder follows the menu's tags
    EXPECT_EQ(picture.AddEffekt(bft_Mosaik)->FilterTyp(), bft_Mosaik);
    // Kinds that belong to a fixed step or lie beyond the last filter add nothing and give null.
    EXPECT_EQ(picture.AddEffekt(bft_Ausgabe), nullptr);
    EXPECT_EQ(picture.AddEffekt(39), nullptr);
    EXPECT_EQ(picture.Count(), 2);
}

TEST_F(ImageInfos, AChainOfEveryFilterKindBuilds)
{
    TImageInfos picture;
    picture.OriginalBild()->SetMemImage(Png(64, 48));
    // Runs through the range of kinds, so a new kind between the two bounds is covered by itself,
    // but the expected count of 37 has to follow.
    for (int32_t kind = FirstChainFilterTyp; kind <= LastChainFilterTyp; ++kind)
        ASSERT_NE(picture.AddEffekt(kind), nullptr) << kind;
    EXPECT_EQ(picture.Count(), 37);
    const TGPBitmap* out = picture.GetOutBitmap();
    ASSERT_NE(out, nullptr);
    // The chain as a whole must keep the size of the picture, whatever its filters do in between.
    EXPECT_EQ(out->GetWidth(), 64u);
    EXPECT_EQ(out->GetHeight(), 48u);
}

TEST_F(ImageInfos, LoadFromFileShowsTheNewPicture)
{
    QTemporaryDir dir;
    const QString first = dir.filePath("a.png"), second = dir.filePath("b.png"), text = dir.filePath("c.png");
    // The third file has the extension of a picture but plain text inside, so the failure must
    // come from decoding and not from the name.
    for (const auto& [name, bytes] : {std::pair{first, Png(3, 2)}, std::pair{second, Png(7, 5)},
                                      std::pair{text, QByteArray("kein Bild")}}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    TImageInfos picture;
    picture.OriginalBild()->SetBildQuelle(bqSerDru);
    // Joined by hand, to see that loading from a file turns the serial-print picture into an
    // ordinary one and takes it off the list.
    SerDruckImages().Add(&picture);
    picture.LoadFromFile(first);
    ASSERT_TRUE(picture.GetOutBitmap());
    EXPECT_EQ(picture.GetOutBitmap()->GetWidth(), 3u);
    EXPECT_FALSE(SerDruckImages().Contains(&picture));
    picture.LoadFromFile(second);
    ASSERT_TRUE(picture.GetOutBitmap());
    EXPECT_EQ(picture.GetOutBitmap()->GetWidth(), 7u);
    EXPECT_EQ(picture.FullName(), second);
    // A failed load must leave the picture as it was: both the file name and the output still
    // belong to the second file.
    EXPECT_THROW(picture.LoadFromFile(text), Exception);
    EXPECT_EQ(picture.FullName(), second);
    EXPECT_EQ(picture.GetOutBitmap()->GetWidth(), 7u);
    picture.RemovePathInfo();
    EXPECT_EQ(picture.FullName(), QStringLiteral("b.png"));
}

TEST_F(ImageInfos, FailedBuildPaintsThePlaceholderWithoutRaising)
{
    const int64_t limit = MaxMemImageSize;
    // With a limit of 16 bytes even this small PNG goes to a temporary file. The old limit is put
    // back at once, since it holds for the whole process.
    MaxMemImageSize = 16;
    TImageInfos picture;
    picture.OriginalBild()->SetMemImage(Png(6, 5));
    MaxMemImageSize = limit;
    ASSERT_TRUE(picture.OriginalBild()->MemImage()->InTempFile());
    // Deleting the file behind the entry's back makes its bytes unreadable, which is a sure way to
    // make the build fail.
    ASSERT_TRUE(QFile::remove(ImageTempDir() + picture.OriginalBild()->MemImage()->Filename()));

    TGPBitmap target(100, 60, PixelFormat32bppARGB);
    TMyGraphics graphics(&target);
    graphics.SetPageUnit(UnitPixel);
    // The form without graphics reports the failure as null. The form with graphics hands out a
    // placeholder of the rectangle's size, here 100 x 60, and must not throw.
    EXPECT_FALSE(picture.GetOutBitmap());
    std::shared_ptr<TGPBitmap> shown;
    EXPECT_NO_THROW(shown = picture.GetOutBitmap(&graphics, {0, 0, 100, 60}, false, false));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetWidth(), 100u);
    EXPECT_EQ(shown->GetHeight(), 60u);
    EXPECT_NO_THROW(picture.Paint(&graphics, {0, 0, 100, 60}, false));
    TGPGraphicsPath clip;
    clip.AddRectangle(TGPRectF{0, 0, 50, 50});
    EXPECT_NO_THROW(picture.Paint(&graphics, {0, 0, 100, 60}, &clip, false));
    EXPECT_EQ(PixelOf(&target, 50, 30), 0u); // the placeholder is not the output

    // a serial-print source without a picture paints nothing at all
    TImageInfos sd;
    sd.OriginalBild()->SetBildQuelle(bqSerDru);
    EXPECT_TRUE(sd.GetEmpty());
    // No picture in a serial-print source is a normal state and no failure, so not even a
    // placeholder comes back.
    EXPECT_FALSE(sd.GetOutBitmap(&graphics, {0, 0, 100, 60}, false, false));
}

TEST_F(ImageInfos, PaintStretchesTheWholePictureOverTheFrame)
{
    // red left, green middle, blue right
    QImage bands(100, 50, QImage::Format_RGB32);
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 50; ++y)
            bands.setPixel(x, y, x < 40 ? qRgb(255, 0, 0) : x < 60 ? qRgb(0, 255, 0) : qRgb(0, 0, 255));
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    bands.save(&png, "PNG");
    TImageInfos picture;
    picture.OriginalBild()->SetMemImage(png.data());
    picture.SetImgOutSize(iosFullHeight);
    TGPBitmap target(30, 100, PixelFormat32bppARGB);
    {
        TMyGraphics graphics(&target);
        graphics.SetPageUnit(UnitPixel);
        // nothing built yet: the first form paints nothing
        picture.Paint(&graphics, TGPRectF{0, 0, 30, 100});
        EXPECT_EQ(PixelOf(&target, 15, 50), 0u);
        // The last argument makes the difference: this form builds the output first, while the
        // two-argument form above uses what is already there.
        picture.Paint(&graphics, TGPRectF{0, 0, 30, 100}, false);
    }
    // the frame is the whole rectangle, the source the middle, but this paint
    // stretches the whole picture over the frame
    EXPECT_TRUE(RectNear(picture.PicFrame(), {0, 0, 30, 100}));
    EXPECT_TRUE(RectNear(picture.PicRect(), {42.5f, 0, 15, 50}));
    // Column 1 of 30 corresponds to about pixel 3 of 100, column 15 to pixel 50 and column 28 to
    // about pixel 93: red, green and blue.
    EXPECT_EQ(PixelOf(&target, 1, 50), 0xFFFF0000u);
    EXPECT_EQ(PixelOf(&target, 15, 50), 0xFF00FF00u);
    EXPECT_EQ(PixelOf(&target, 28, 50), 0xFF0000FFu);
}

TEST_F(ImageInfos, CopiesShareTheBuiltOutputAndOnlyTheMainThreadBuilds)
{
    TImageInfos picture;
    picture.OriginalBild()->SetMemImage(Png(8, 8));
    picture.AddInverse();
    TGPBitmap* built = picture.GetOutBitmap();
    ASSERT_TRUE(built);
    const std::unique_ptr<TImageInfos> copy = picture.Clone();
    // The copy shares the finished bitmap instead of building it again, but it gets filters of its
    // own, whose parent is the copy.
    EXPECT_EQ(copy->GetOutBitmap(), built);
    EXPECT_EQ(copy->GetEffekt(0)->Parent(), copy.get());

    TImageInfos unbuilt;
    unbuilt.OriginalBild()->SetMemImage(Png(8, 8));
    const std::unique_ptr<TImageInfos> unbuiltCopy = unbuilt.Clone();
    TGPBitmap* paintedElsewhere = nullptr;
    // Starts with a value other than null, so the null expected below must come from the worker's
    // call.
    TGPBitmap* builtElsewhere = built;
    // Off the main thread GetOutBitmap hands out what is already built and gives null otherwise.
    // The same copy can still be built by the main thread after the join.
    std::thread worker([&] {
        paintedElsewhere = copy->GetOutBitmap();
        builtElsewhere = unbuiltCopy->GetOutBitmap();
        TGPBitmap target(8, 8, PixelFormat32bppARGB);
        TMyGraphics graphics(&target);
        copy->Paint(&graphics, TGPRectF{0, 0, 40, 40});
    });
    // The join has to come before the checks, because the worker writes the two pointers without a
    // lock.
    worker.join();
    EXPECT_EQ(paintedElsewhere, built);
    EXPECT_EQ(builtElsewhere, nullptr);
    EXPECT_TRUE(unbuiltCopy->GetOutBitmap());

    // a change after copying leaves the copy's output alone
    picture.AddInverse();
    // The copy still holds the old bitmap, so its address cannot be used again and comparing the
    // pointers is meaningful.
    EXPECT_NE(picture.GetOutBitmap(), built);
    EXPECT_EQ(copy->GetOutBitmap(), built);
}

// ---------------------------------------------------------------- the record

TEST_F(ImageInfos, RecordsRoundTripByteIdentical)
{
    TImageInfos empty;
    // The two fixed steps come first in a record, then the chain. An empty chain is the single
    // byte 0x08, the false that ends the list.
    const QByteArray steps = WrittenBytes([&](TWriter& w) {
        empty.OriginalBild()->Write(w);
        empty.AusgabeBild()->Write(w);
    });
    EXPECT_EQ(RecordOf(empty), steps + Bytes({0x08}));

    TImageInfos picture;
    picture.OriginalBild()->SetMemImage(Png(5, 4));
    picture.OriginalBild()->SetDatei("foto.png");
    picture.SetImgOutSize(iosFullWidth);
    picture.AusgabeBild()->SetStreifenNr(3);
    picture.AddHelligkeit()->SetKontrast(-20);
    picture.AddSolarise3()->SetRed(9);
    picture.AddInverse();
    picture.AddGaussianBlur()->SetStaerke(12);
    picture.AddTransparenz()->SetTransColor(0x80102030);
    // The picture now has settings in both steps and five filters, with and without parameters, so
    // a field read in the wrong order changes the bytes written again.
    const QByteArray first = RecordOf(picture);

    TImageInfos read;
    read.AddMosaik(); // a record replaces the chain
    EXPECT_TRUE(ReadAll(first, [&](TReader& r) { read.Read(r, CurrentFileVersion, false, false); }));
    EXPECT_EQ(read.Count(), 5);
    EXPECT_EQ(RecordOf(read), first);
    EXPECT_EQ(RecordOf(*read.Clone()), first);
    // Both pictures point to one cache entry: the bytes in the record are recognised by their
    // content and not stored twice.
    EXPECT_EQ(read.OriginalBild()->MemImage(), picture.OriginalBild()->MemImage());
    EXPECT_FALSE(read.GetEmpty());
    EXPECT_EQ(read.AusgabeBild()->StreifenNr(), 3);

    // steps that are not there keep what they had
    TImageInfos kept;
    kept.SetImgOutSize(iosOrgSize);
    // Three times false: no original step, no output step, no filters. The mode set before must
    // survive such a record.
    EXPECT_TRUE(ReadAll(Bytes({0x08, 0x08, 0x08}), [&](TReader& r) { kept.Read(r, 36, false, false); }));
    EXPECT_EQ(kept.ImgOutSize(), iosOrgSize);

    // chain kinds: 258 is kind 2; the steps' kinds and unknown ones are the read error at once
    const QByteArray head = steps;
    TImageInfos low;
    // Kinds are taken modulo 256, so 258 becomes 2. The two integers after it are that filter's
    // settings, and they must be consumed for the closing false to be found.
    EXPECT_TRUE(ReadAll(head + Bool(true) + Integer(258) + Integer(5) + Integer(6) + Bool(false),
                        [&](TReader& r) { low.Read(r, CurrentFileVersion, false, false); }));
    ASSERT_EQ(low.Count(), 1);
    EXPECT_EQ(low.GetEffekt(0)->FilterTyp(), bft_Helligkeit);
    // 0 and 1 belong to the fixed steps and 39 lies past the last filter. -1 has no filter either,
    // and reading must stop without adding one.
    for (int32_t kind : {0, 1, 39, -1}) {
        SCOPED_TRACE(kind);
        TImageInfos bad;
        EXPECT_THROW(ReadAll(head + Bool(true) + Integer(kind) + Bool(false),
                             [&](TReader& r) { bad.Read(r, CurrentFileVersion, false, false); }),
                     EReadError);
        EXPECT_EQ(bad.Count(), 0);
    }
}

TEST_F(ImageInfos, SerialPrintPicturesJoinAndLeaveTheList)
{
    TImageInfos source;
    source.OriginalBild()->SetBildQuelle(bqSerDru);
    source.OriginalBild()->SetSDFeld("Foto");
    const QByteArray record = RecordOf(source);
    {
        // The block ends the picture and its copy. Their destructors take them off the list, which
        // would otherwise keep pointers to dead objects.
        TImageInfos read;
        EXPECT_TRUE(ReadAll(record, [&](TReader& r) { read.Read(r, CurrentFileVersion, false, false); }));
        EXPECT_TRUE(read.IsSerDruckImage());
        EXPECT_TRUE(SerDruckImages().Contains(&read));
        const std::unique_ptr<TImageInfos> copy = read.Clone();
        EXPECT_TRUE(SerDruckImages().Contains(copy.get()));
        EXPECT_EQ(SerDruckImages().Count(), 2);
    }
    EXPECT_EQ(SerDruckImages().Count(), 0);

    // the list drops the output of its pictures when the record changes
    int record_ = 3;
    // The loader reads record_ by reference and makes it the width of the bitmap, so the width
    // shows for which record the output was loaded.
    SetSDBitmapLoader([&](const QString&, const QString&, const TPaintContext&) {
        return std::make_unique<TGPBitmap>(record_, 2, PixelFormat32bppARGB);
    });
    TImageInfos read;
    ReadAll(record, [&](TReader& r) { read.Read(r, CurrentFileVersion, false, false); });
    EXPECT_EQ(read.GetOutBitmap()->GetWidth(), 3u);
    record_ = 4;
    // The output is cached, so the new value of record_ shows only after the list has dropped the
    // bitmap and the next request loads again.
    SerDruckImages().UpdateImages();
    EXPECT_EQ(read.GetOutBitmap()->GetWidth(), 4u);
}

// A paint loads a serial-print picture for the record and document its context names; an output
// loaded for another is loaded again, one for the same is kept.
TEST_F(ImageInfos, APaintLoadsTheSerialPictureOfItsContextsRecord)
{
    std::vector<int32_t> loads;
    SetSDBitmapLoader([&](const QString&, const QString&, const TPaintContext& kontext) {
        loads.push_back(kontext.Satz);
        // The record number plus 10 becomes the width. The offset keeps the width positive for
        // record -1 too, which gives 9.
        return std::make_unique<TGPBitmap>(kontext.Satz + 10, 2, PixelFormat32bppARGB);
    });
    TImageInfos picture;
    picture.OriginalBild()->SetBildQuelle(bqSerDru);
    picture.OriginalBild()->SetSDFeld("Foto");
    TGPBitmap target(40, 20, PixelFormat32bppARGB);
    TMyGraphics graphics(&target);
    graphics.SetPageUnit(UnitPixel);
    TQorDocument other;
    const struct
    {
        int32_t Satz;
        const TQorDocument* Document;
        uint32_t Width;
    } cases[] = {{2, nullptr, 12}, {2, nullptr, 12}, {5, nullptr, 15}, {5, &other, 15}, {-1, nullptr, 9}};
    // Five paints lead to four loads. The second repeats record 2 and is served from the cache;
    // the fourth keeps record 5 but changes the document, so it loads again with the same width.
    for (const auto& c : cases) {
        TPaintContext kontext;
        kontext.IsPrinting = true;
        kontext.Satz = c.Satz;
        kontext.Document = c.Document;
        graphics.SetPaintContext(&kontext);
        picture.Paint(&graphics, {0, 0, 40, 20}, false);
        // The context lives only for this round of the loop, so the graphics must let go of the
        // pointer before it ends.
        graphics.SetPaintContext(nullptr);
        ASSERT_TRUE(picture.GetOutBitmap());
        EXPECT_EQ(picture.GetOutBitmap()->GetWidth(), c.Width) << c.Satz;
    }
    // Widths alone would not show the reload for the other document, since both are 15; the list
    // of loads does.
    EXPECT_EQ(loads, (std::vector<int32_t>{2, 5, 5, -1}));
}

// ---------------------------------------------------------------- old records

namespace {


} // namespace

TEST_F(ImageInfos, OldRecordsBecomeFiltersInOrder)
{
    using TChain = std::function<void(TImageInfos&)>;
    // One old record and the chain it should turn into. Expected builds that chain with today's
    // methods, so a case needs no stored bytes for its result.
    struct Case
    {
        const char* What;
        TOldRecord Record;
        TChain Expected;
        TBildQuelle Quelle = bqDatei;
        bool Picture = false;
    };
    auto withTrans = [](bool Auto, ARGB Color, int32_t Schwelle) {
        // Captures the three settings by value, because the returned function runs after withTrans
        // has returned.
        return [=](TImageInfos& p) {
            TBF_Transparenz* t = p.AddTransparenz();
            t->SetTransAuto(Auto);
            t->SetTransColor(Color);
            t->SetTransSchwelle(Schwelle);
        };
    };
    TOldRecord v2 = OldRecord(2);
    TOldRecord v8 = OldRecord(8);
    v8.TransOn = true;
    // A VCL colour keeps red in the lowest byte and blue in the third, so 0x0000FF turns into
    // 0xFFFF0000 once the bytes are swapped and alpha is set to opaque.
    v8.TransColor = 0x0000FF; // red as a VCL colour
    v8.Effekt = 3;
    // The emboss filter is expected with its defaults, so this strength must be read but not
    // applied.
    v8.Staerke = 77;
    TOldRecord v13 = OldRecord(13);
    v13.Picture = Png(3, 2);
    v13.Grau = true;
    v13.Rot = 10;
    v13.Kontrast = 20;
    v13.Helligkeit = 30;
    v13.Saettigung = 300;
    v13.Effekt = 15;
    TOldRecord v16 = OldRecord(16);
    v16.TransOn = true;
    v16.TransAuto = true;
    // Swapped in the same way: 0x00332211 becomes 0xFF112233. In the version 17 case below the
    // colour is taken over as it stands, alpha included.
    v16.TransColor = 0x00332211;
    v16.Effekt = 5;
    v16.Staerke = 7;
    v16.Blau = -4;
    TOldRecord v17 = OldRecord(17);
    v17.TransOn = true;
    v17.TransColor = 0x80AABBCC;
    v17.TransSchwelle = 9;
    v17.Deckung = 128;
    v17.Effekt = 14;
    v17.Staerke = 60;
    TOldRecord v19 = OldRecord(19);
    v19.TransColor = 0xFF00FF00; // off: read and dropped
    // 262 modulo 256 is 6, the kind that becomes the mono noise filter with the stored strength
    // 40.
    v19.Effekt = 256 + 6;
    v19.Staerke = 40;
    TOldRecord v30sd = OldRecord(30);
    v30sd.Quelle = 3;
    TOldRecord v30jyx = OldRecord(30);
    v30jyx.Quelle = 4;
    v30jyx.Saettigung = 0;

    // Taken together the rows fix the order of the chain: colour shares, brightness, saturation,
    // contrast, the effect, opacity and finally transparency. Saturation gets a colour filter of
    // its own, because the brightness filter has to stand between it and the shares.
    const Case cases[] = {
        {"version 2: no settings", v2, [](TImageInfos&) {}},
        {"version 8: emboss with its defaults, then transparency", v8,
         [&](TImageInfos& p) {
             p.AddEmboss();
             withTrans(false, 0xFFFF0000, 4)(p);
         }},
        {"version 13: colours, brightness, saturation, contrast; effect 15 is none", v13,
         [](TImageInfos& p) {
             TBF_Farben* f = p.AddFarben();
             f->SetGraustufen(true);
             f->SetAnteilRot(10);
             p.AddHelligkeit()->SetHelligkeit(30);
             p.AddFarben()->SetSaettigung(300);
             p.AddHelligkeit()->SetKontrast(20);
         },
         bqDatei, true},
        {"version 16: colour through the VCL conversion", v16,
         [&](TImageInfos& p) {
             p.AddFarben()->SetAnteilBlau(-4);
             p.AddGaussianBlur()->SetStaerke(7);
             withTrans(true, 0xFF112233, 4)(p);
         }},
        {"version 17: opacity and the stored tolerance", v17,
         [&](TImageInfos& p) {
             p.AddSolarise()->SetStaerke(60);
             p.AddDeckungsgrad()->SetDeckungsgrad(128);
             withTrans(false, 0x80AABBCC, 9)(p);
         }},
        {"version 19: effect kind modulo 256", v19, [](TImageInfos& p) { p.AddNoiseMono()->SetStaerke(40); }},
        {"version 30: old source 3 is serial printing", v30sd, [](TImageInfos&) {}, bqSerDru},
        {"version 30: old source 4 is the gallery", v30jyx,
         [](TImageInfos& p) { p.AddFarben()->SetSaettigung(0); }, bqJyx},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TImageInfos picture;
        // The record's own version goes to the reader as well as to Read, and the result also
        // confirms that no byte is left over.
        EXPECT_TRUE(ReadAll(
            c.Record.Bytes(), [&](TReader& r) { picture.Read(r, c.Record.FileVers, false, false); },
            c.Record.FileVers));
        TImageInfos expected;
        c.Expected(expected);
        // Stops here when the counts differ, as the loop below would ask the shorter chain for a
        // filter it does not have.
        ASSERT_EQ(picture.Count(), expected.Count());
        for (int32_t i = 0; i < expected.Count(); ++i)
            EXPECT_EQ(FilterRecord(picture.GetEffekt(i)), FilterRecord(expected.GetEffekt(i))) << i;
        EXPECT_EQ(picture.BildQuelle(), c.Quelle);
        EXPECT_EQ(SerDruckImages().Contains(&picture), c.Quelle == bqSerDru);
        EXPECT_EQ(picture.GetEmpty(), !c.Picture);
        // No case sets these two values, so they come from what OldRecord fills in, and they must
        // arrive for each version in the table.
        EXPECT_EQ(picture.ImgOutSize(), iosFullWidth);
        EXPECT_EQ(picture.AusgabeBild()->StreifenNr(), 2);
        if (c.Picture) {
            ASSERT_TRUE(picture.GetOutBitmap());
            EXPECT_EQ(picture.GetOutBitmap()->GetWidth(), 3u);
        }
        // After conversion the picture is saved in today's form. Reading that and writing it again
        // must give the same bytes, so nothing of the old version may linger.
        TImageInfos again;
        EXPECT_TRUE(
            ReadAll(RecordOf(picture), [&](TReader& r) { again.Read(r, CurrentFileVersion, false, false); }));
        EXPECT_EQ(RecordOf(again), RecordOf(picture));
    }
}

// ---------------------------------------------------------------- hostile records

TEST_F(ImageInfos, HostileRecordsEndInBoundedTime)
{
    TImageInfos picture;
    // The old record below carries the same PNG, so both kinds of reads meet this one cache entry,
    // and its count can be checked once at the end.
    picture.OriginalBild()->SetMemImage(Png(3, 2));
    picture.AddHelligkeit()->SetHelligkeit(5);
    picture.AddStainedGlass();
    picture.AddInverse();
    const QByteArray record = RecordOf(picture);
    const QByteArray steps = WrittenBytes([&](TWriter& w) {
        picture.OriginalBild()->Write(w);
        picture.AusgabeBild()->Write(w);
    });
    TOldRecord old = OldRecord(16);
    old.Picture = Png(3, 2);
    old.TransOn = true;
    old.Effekt = 4;
    const QByteArray oldRecord = old.Bytes();

    struct Case
    {
        QByteArray Bytes;
        int32_t FileVers;
    };
    std::vector<Case> cases;
    // Takes each proper prefix, from the empty one up to the record without its last byte. The
    // closing false is the last byte, so none of them is complete.
    for (qsizetype n = 0; n < record.size(); ++n)
        cases.push_back({record.left(n), CurrentFileVersion});
    for (qsizetype n = 0; n < oldRecord.size(); ++n)
        cases.push_back({oldRecord.left(n), 16});
    QByteArray longChain = steps;
    // This chain is well formed and properly closed. It must be refused for its 10001 filters,
    // before a short record can grow into endless work.
    for (int i = 0; i < 10001; ++i)
        longChain += Bool(true) + Integer(bft_Inverse);
    cases.push_back({longChain + Bool(false), CurrentFileVersion});

    QElapsedTimer timer;
    timer.start();
    size_t failed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.FileVers << " " << c.Bytes.size());
        TImageInfos read;
        // Failures are counted instead of expected one by one; the comparison after the loop then
        // demands that each case has failed.
        try {
            ReadAll(
                c.Bytes, [&](TReader& r) { read.Read(r, c.FileVers, false, false); }, c.FileVers);
        } catch (const Exception&) {
            ++failed;
        }
        TGPBitmap target(20, 20, PixelFormat32bppARGB);
        TMyGraphics graphics(&target);
        // A picture left half read by a failed record must still be paintable, because its owner
        // may draw it anyway.
        EXPECT_NO_THROW(read.Paint(&graphics, TGPRectF{0, 0, 20, 20}, false));
    }
    EXPECT_EQ(failed, cases.size());
    EXPECT_LT(timer.elapsed(), 30000);
    // Reads that got as far as the picture took a reference and gave it back when they were
    // destroyed, so the one held by picture remains.
    EXPECT_EQ(picture.OriginalBild()->MemImage()->RefCount(), 1); // no failed read kept a reference

    // odd output values and output rectangles are harmless
    const QByteArray odd = WrittenBytes([&](TWriter& w) { picture.OriginalBild()->Write(w); }) + Bool(true) +
                           Integer(1) + Integer(99) + Bool(true) + Real(std::nan("")) + Int64(-1) +
                           Bool(true) + Int64(-1) + Bool(true) +
                           Integer(std::numeric_limits<int32_t>::min()) + Bool(false);
    TImageInfos read;
    EXPECT_TRUE(ReadAll(odd, [&](TReader& r) { read.Read(r, CurrentFileVersion, false, false); }));
    TGPBitmap target(20, 20, PixelFormat32bppARGB);
    TMyGraphics graphics(&target);
    const float nan = std::nanf("");
    // Not a number, empty, negative width with a huge height, and huge on all sides. Arithmetic
    // and conversions to integers on such rectangles must not end in an exception.
    for (const TGPRectF& out : {TGPRectF{nan, nan, nan, nan}, TGPRectF{0, 0, 0, 0}, TGPRectF{0, 0, -5, 1e30f},
                                TGPRectF{1e30f, -1e30f, 1e30f, 1e30f}}) {
        EXPECT_NO_THROW(read.Paint(&graphics, out, false));
        EXPECT_NO_THROW(read.Paint(&graphics, out, true));
        EXPECT_NO_THROW(read.UpdatePicFrame(&graphics, nullptr, out, raFar, raFar, false, true));
        TImageInfos none;
        // The same rectangles without a picture: there is no source size to divide by here, so
        // this takes a different path from the paints above.
        EXPECT_NO_THROW(none.GetOutBitmap(&graphics, out, false, false));
    }
}

} // namespace ImageInfosTest
