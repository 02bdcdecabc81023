/*
 * Tests how the program lists picture and layout files and makes their previews in the background.
 * A view is filled from a folder, the favourites or the history, its items start without a
 * preview, and finished previews arrive while the event loop runs, so a test must pump events
 * before it looks at an image. The fixture gives each of its tests a fresh folder and afterwards
 * empties the lists that all tests share. The ordering test drives a preview thread of its own
 * instead, with a hook standing in for the drawing.
 */
#include "app/ImageFileInfo.h"

#include "TestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMutex>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

#include <atomic>

namespace ImageFileInfoTest {

namespace {

// Sorted, so the expectations don't depend on the order in which a view lists its files. The
// suffix comes back in lower case: a.JPG on disk is expected as a.jpg.
QStringList Names(const TVisibleFiles& Files)
{
    QStringList Out;
    for (int32_t i = 0; i < Files.Count(); ++i)
        Out << Files.Items(i)->FFilename + Files.Items(i)->FFileSuffix;
    Out.sort();
    return Out;
}

// Waits until the shown items have their previews installed.
void WaitForPreviews()
{
    // An item that ended without a picture also counts as done, since only bfisUnknown keeps the
    // wait going. An empty view is done at once.
    const auto Pending = [] {
        for (int32_t i = 0; i < VisibleFiles().Count(); ++i)
            if (VisibleFiles().Items(i)->FImageState == bfisUnknown)
                return true;
        return false;
    };
    // Running out of the ten seconds is not reported here; callers notice it by checking the image
    // states or counts afterwards.
    QDeadlineTimer Deadline(10000);
    while (Pending() && !Deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class ImageFileInfoFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp makes gtest skip the test body, so no test runs without its
        // folder.
        ASSERT_TRUE(FDir.isValid());
        Folder = FDir.path() + "/";
        QImage Red(40, 20, QImage::Format_RGB32);
        Red.fill(Qt::red);
        ASSERT_TRUE(Red.save(Folder + "a.JPG", "JPG"));
        ASSERT_TRUE(Red.save(Folder + "b.jpeg", "JPG"));
        // Near misses for the extension filter: a shortened picture extension, no extension at
        // all, and a layout.
        for (const char* Other : {"c.jp", "d", "e.kvl"})
            Write(Folder + Other, "x");
    }
    void TearDown() override
    {
        // The view, the hook and the option lists outlive a single test, so whatever stays in them
        // would show up in the next one.
        VisibleFiles().Clear();
        SetLayoutPreviewHook(nullptr);
        for (auto* Fav : {&ProgOptionen().FavImages(), &ProgOptionen().FavLayouts()})
            while (Fav->Count() > 0)
                Fav->Delete(0);
        while (ProgOptionen().History().Count() > 0)
            ProgOptionen().History().Delete(0);
    }
    // ASSERT_TRUE needs a function returning void, and its failure leaves only Write, not the
    // calling test. The file is closed on return, so its bytes are on disk before a view reads the
    // folder.
    static void Write(const QString& Path, const QByteArray& Bytes)
    {
        QFile F(Path);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
        F.write(Bytes);
    }

    QString Folder;

private:
    QTemporaryDir FDir;
};

TEST_F(ImageFileInfoFixture, FolderViewsKeepTheFilesOfTheirKindByExactExtension)
{
    VisibleFiles().AddDirectory(bfftImage, Folder);
    EXPECT_EQ(Names(VisibleFiles()), (QStringList{"a.jpg", "b.jpeg"}));
    // Each call replaces the previous view: the two pictures are gone and only the layout remains.
    VisibleFiles().AddDirectory(bfftLayout, Folder);
    EXPECT_EQ(Names(VisibleFiles()), QStringList{"e.kvl"});
    VisibleFiles().AddDirectory(bfftGraphic, Folder);
    EXPECT_EQ(VisibleFiles().Count(), 0);

    const struct
    {
        const char* Ext;
        TBFIFileType Kind;
    } Cases[] = {{".jpg", bfftImage}, {".TIFF", bfftImage}, {".bmp", bfftImage},  {".jp", bfftUnknown},
                 {".pn", bfftUnknown}, {".ti", bfftUnknown}, {"", bfftUnknown},   {".", bfftUnknown},
                 {".kvl", bfftLayout}, {".KVL", bfftLayout}, {".emf", bfftGraphic}, {".wm", bfftUnknown}};
    for (const auto& C : Cases)
        EXPECT_EQ(FileTypeOfExtension(C.Ext), C.Kind) << C.Ext;
}

TEST_F(ImageFileInfoFixture, PicturePreviewsAreMadeOnTheThreadAndPlaceholdersStandIn)
{
    VisibleFiles().AddDirectory(bfftImage, Folder);
    WaitForPreviews();
    ASSERT_EQ(VisibleFiles().Count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        const TImageFileInfo* Item = VisibleFiles().Items(i);
        ASSERT_EQ(Item->FImageState, bfisCreated) << Item->FFilename.toStdString();
        // 40 x 20 fitted into 150 x 150: red across the middle, white above and below.
        ASSERT_EQ(Item->FImage.size(), QSize(150, 150));
        // The scale is 150 / 40 = 3.75, so the picture becomes 150 x 75 and covers roughly rows 37
        // to 112. Row 75 lies inside it and row 10 above it. The red is tested with a margin
        // because JPEG is lossy.
        const QColor Middle = Item->FImage.pixelColor(75, 75), Top = Item->FImage.pixelColor(75, 10);
        EXPECT_GT(Middle.red(), 200);
        EXPECT_LT(Middle.green(), 60);
        EXPECT_EQ(Top, QColor(Qt::white));
    }
    for (TBFIFileType Kind : {bfftUnknown, bfftLayout, bfftImage, bfftGraphic, bfftTexture})
        EXPECT_EQ(PlaceholderImage(Kind).size(), QSize(150, 150)) << Kind;
    EXPECT_EQ(PlaceholderImage(bfftTexture), PlaceholderImage(bfftUnknown));
}

TEST_F(ImageFileInfoFixture, MissingFavouritesGoAndMissingHistoryFilesStayInTheHistory)
{
    THashFileInfos& Fav = ProgOptionen().FavImages();
    Fav.AddFile(Folder + "a.JPG");
    Fav.AddFile(Folder + "b.jpeg");
    // Deleted only after it was added, so the list holds an entry whose file is gone. Showing the
    // favourites drops that entry, hence the count of 1 below.
    ASSERT_TRUE(QFile::remove(Folder + "b.jpeg"));
    VisibleFiles().AddFavoriten(bfftImage);
    EXPECT_EQ(Names(VisibleFiles()), QStringList{"a.jpg"});
    EXPECT_TRUE(VisibleFiles().Items(0)->FIstFavorit);
    EXPECT_EQ(Fav.Count(), 1);

    Write(Folder + "f.kvl", "x");
    THistoryInfos& History = ProgOptionen().History();
    History.AddFile(Folder + "f.kvl");
    History.AddFile(Folder + "e.kvl");
    ProgOptionen().FavLayouts().AddFile(Folder + "e.kvl");
    ASSERT_TRUE(QFile::remove(Folder + "f.kvl"));
    VisibleFiles().AddHistrory(true);
    EXPECT_EQ(Names(VisibleFiles()), QStringList{"e.kvl"});
    EXPECT_TRUE(VisibleFiles().Items(0)->FIstFavorit);
    EXPECT_EQ(History.Count(), 2);
    // Without Alle the first entry, the open layout, is left out.
    VisibleFiles().AddHistrory(false);
    EXPECT_EQ(VisibleFiles().Count(), 0);
}

TEST_F(ImageFileInfoFixture, ANewFileDateMakesThePreviewAgain)
{
    // Atomic because the hook counts on the preview thread while the test reads the number here.
    std::atomic<int> Made{0};
    SetLayoutPreviewHook([&Made](const QString&, QImage& Image) {
        ++Made;
        Image = QImage(150, 100, QImage::Format_RGB32);
        Image.fill(Qt::blue);
        return bfisCreated;
    });
    const auto Show = [this] {
        VisibleFiles().AddDirectory(bfftLayout, Folder);
        WaitForPreviews();
    };
    Show();
    // Showing the unchanged folder again must reuse the finished preview, so the count stays at 1.
    Show();
    EXPECT_EQ(Made.load(), 1);
    ASSERT_EQ(VisibleFiles().Count(), 1);
    EXPECT_EQ(VisibleFiles().Items(0)->FImage.size(), QSize(150, 100));

    QFile F(Folder + "e.kvl");
    ASSERT_TRUE(F.open(QIODevice::ReadWrite));
    // An hour back, not forward: a differing date is enough to make the preview again, even an
    // older one. ReadWrite opens the file without truncating it.
    ASSERT_TRUE(F.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    F.close();
    Show();
    EXPECT_EQ(Made.load(), 2);
    EXPECT_EQ(VisibleFiles().Items(0)->FImageState, bfisCreated);
}

TEST(CreateBitmap, VisibleTilesAreMadeFirstThenTheRestFromTheFront)
{
    TLoadedFiles Cache;
    std::vector<TImageFileInfo*> Items;
    for (int i = 0; i < 200; ++i) {
        auto* Item = new TImageFileInfo(&Cache, QStringLiteral("/nirgends/%1.kvl").arg(i));
        Cache.AddItem(Item);
        Item->FTileVisible = i >= 150 && i <= 160;
        Items.push_back(Item);
    }
    QMutex Lock;
    QStringList Order;
    SetLayoutPreviewHook([&](const QString& Name, QImage&) {
        const QMutexLocker L(&Lock);
        Order << QFileInfo(Name).baseName();
        return bfisNoImage;
    });
    // Declared after Cache, Lock and Order, so it is destroyed before the data its work refers to.
    TCreateBitmap Thread;
    for (TImageFileInfo* Item : Items)
        Thread.Add(Item);
    // Adding a queued item again must not queue it twice. The whole queue is filled before the
    // start, which keeps the order predictable.
    Thread.Add(Items[3]);
    EXPECT_EQ(Thread.Count(), 200);
    Thread.start();
    QDeadlineTimer Deadline(10000);
    while (Thread.Count() > 0 && !Deadline.hasExpired())
        QThread::msleep(5);
    Thread.Stop();
    SetLayoutPreviewHook(nullptr);

    // Expected order: 150 to 160, then 0 to 149, then 161 to 199.
    QStringList Expected;
    for (int i = 150; i <= 160; ++i)
        Expected << QString::number(i);
    for (int i = 0; i < 200; ++i)
        if (i < 150 || i > 160)
            Expected << QString::number(i);
    EXPECT_EQ(Order, Expected);
}

TEST_F(ImageFileInfoFixture, ViewChangesWhileThePreviewsAreMadeAreSafe)
{
    QImage Big(600, 400, QImage::Format_RGB32);
    Big.fill(Qt::darkGreen);
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(Big.save(Folder + QStringLiteral("p%1.png").arg(i), "PNG"));
    for (int Round = 0; Round < 20; ++Round) {
        VisibleFiles().AddDirectory(Round % 2 ? bfftImage : bfftTexture, Folder);
        // Marks every third tile and shifts the pattern each round, items 0, 3, 6 in round 0 and
        // 2, 5, 8 in round 1, so the priorities change while work is under way.
        for (int32_t i = 0; i < VisibleFiles().Count(); ++i)
            VisibleFiles().Items(i)->FTileVisible = (i + Round) % 3 == 0;
        CreateBitmapThread().Scrolled();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    // Round 19 was odd, so the image view is the one left to finish.
    WaitForPreviews();
    int32_t Made = 0;
    for (int32_t i = 0; i < VisibleFiles().Count(); ++i)
        Made += VisibleFiles().Items(i)->FImageState == bfisCreated;
    EXPECT_EQ(Made, VisibleFiles().Count());
}

} // namespace

} // namespace ImageFileInfoTest
