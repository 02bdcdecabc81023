/*
 * Exercises the picture cache: content hashes, the memory limit, reference counts, temporary
 * files, the saved section and use from several threads. Bytes enter through AddImage, GetBild or
 * a saved section. An entry is keyed by width, height and hash, and callers hold counted
 * references that RemoveImage gives back. An entry larger than MaxMemImageSize keeps its bytes in
 * a temporary file until a reference read from a stream asks for them. That limit is shared by the
 * whole process, so the fixture swaps the source of free memory before its cache is built and
 * restores the limit afterwards.
 */
#include "pictures/ImageCache.h"

#include "TestSupport.h"
#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <thread>
#include <tuple>
#include <vector>

namespace ImageCacheTest {

namespace {

constexpr int64_t kLimitAtLowMemory = 1038336;

// A 3 x 2 RGB picture: red, green, blue over white, black, grey.
const QByteArray& Png3x2()
{
    static const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d494844520000000300000002080200"
                                                      "00001216f14d000000154944415478da63f8cfc0c000c1ffff83e8"
                                                      "8686060047cf077b62218f810000000049454e44ae426082");
    return png;
}
// md5sum of the bytes above.
const QString kPngHash = QStringLiteral("1a3fb002aa89b6b1f36cf24bdd581f9d");

// Fills a buffer with a repeatable pattern. The factor 7 alone would repeat after 256 bytes; the
// term i >> 9 shifts the pattern by one each 512 bytes, so byte 512 is Seed + 1. Buffers of one
// length with different seeds differ at each index and therefore get different hashes.
QByteArray Filled(int64_t Size, char Seed)
{
    QByteArray bytes(static_cast<qsizetype>(Size), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(Seed + i * 7 + (i >> 9));
    return bytes;
}

QByteArray Ascii(const QString& S)
{
    return S.toLatin1();
}

template <class F> QByteArray Written(F&& Fill)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the writer before the buffer is read, so bytes it might still hold
        // back have arrived by then.
        TWriter writer(&buffer);
        Fill(writer);
    }
    return buffer.data();
}

// A stream that cannot tell how many bytes are left.
class TSequentialBuffer : public QIODevice
{
public:
    // The device opens itself, so a test can hand it to a reader straight away.
    explicit TSequentialBuffer(QByteArray Data) : FData(std::move(Data)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* Out, qint64 Max) override
    {
        // At the end of the data n is 0, which hands out nothing and leaves FPos where it is.
        const qint64 n = std::min<qint64>(Max, FData.size() - FPos);
        memcpy(Out, FData.constData() + FPos, static_cast<size_t>(n));
        FPos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
    // QIODevice may read ahead into its own buffer, which moves FPos past what the caller has
    // received. The base count adds those buffered bytes again.
    qint64 bytesAvailable() const override { return FData.size() - FPos + QIODevice::bytesAvailable(); }

private:
    QByteArray FData;
    qint64 FPos = 0;
};

class ImageCacheTest : public ::testing::Test
{
protected:
    // The fixture's cache computes its limit from no free memory.
    ImageCacheTest() : FSavedLimit((SetAvailPhysMemSource([] { return int64_t(0); }), MaxMemImageSize.load()))
    {}
    ~ImageCacheTest() override
    {
        // The body runs before FCache is destroyed, so by then the source is already reset and the
        // saved limit is back in place.
        SetAvailPhysMemSource({});
        MaxMemImageSize = FSavedLimit;
    }

    // Writes the cache as one section. Entries without a counted reference are left out, so the
    // result depends on who holds pictures at the time of the call.
    QByteArray Section(TImageCache& Cache)
    {
        return Written([&](TWriter& w) { Cache.Write(w); });
    }
    void ReadSection(TImageCache& Cache, const QByteArray& Bytes, int32_t FileVers)
    {
        QBuffer buffer;
        buffer.setData(Bytes);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer);
        Cache.Read(reader, FileVers);
    }
    // Resolves a stored reference against the cache. A hit raises the entry's count, so the caller
    // owes one RemoveImage; a miss gives null.
    TMemoryImagePtr ReadReference(TImageCache& Cache, const QByteArray& Bytes, int32_t FileVers)
    {
        QBuffer buffer;
        buffer.setData(Bytes);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer);
        return Cache.GetBild(reader, FileVers);
    }
    static QByteArray Reference(const TMemoryImagePtr& Image)
    {
        return Written([&](TWriter& w) { TMemoryImage::WriteID(w, Image.get()); });
    }
    // ImageTempDir ends in a separator, so the file name can be appended directly.
    static QString TempPathOf(const TMemoryImagePtr& Image) { return ImageTempDir() + Image->Filename(); }

    // Must stay declared before FCache. Members are initialised in this order, so the replaced
    // memory source is in place and the old limit is saved before the cache's constructor computes
    // a new limit.
    int64_t FSavedLimit;
    TImageCache FCache;
};

// The section of the 3 x 2 picture, built by hand.
QByteArray GoldenSection()
{
    // Read from the left: 0x09 says that an entry follows, 0x02 introduces a one-byte integer
    // (here the size 78), and 0x06 a string with its length 32. After the hash come the byte count
    // 78, the picture itself, width 3 and height 2. The closing 0x08 is the boolean false that
    // ends the list, which gives 122 bytes in total.
    return Bytes({0x09, 0x02, 78, 0x06, 32}) + Ascii(kPngHash) + Bytes({0x02, 78}) + Png3x2() +
           Bytes({0x02, 3, 0x02, 2, 0x08});
}

} // namespace

TEST(ImageHashTest, Rfc1321VectorsAndMd5sumOfAFile)
{
    const struct
    {
        QByteArray Input;
        const char* Md5;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {QByteArray("1234567890").repeated(8), "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImageHashCode(c.Input), QString::fromLatin1(c.Md5)) << c.Input.constData();

    // Over all bytes, not the first 1024 only.
    QTemporaryDir dir;
    const QByteArray bytes = Filled(5000, 3);
    QFile file(dir.filePath(QStringLiteral("picture.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out what the file object still buffers, so md5sum sees the full 5000 bytes.
    file.close();
    QProcess md5sum;
    md5sum.start(QStringLiteral("md5sum"), {file.fileName()});
    ASSERT_TRUE(md5sum.waitForFinished());
    // md5sum prints the hash first and the file name after it, so the first 32 characters are the
    // hash.
    EXPECT_EQ(ImageHashCode(bytes), QString::fromLatin1(md5sum.readAllStandardOutput().left(32)));
}

TEST_F(ImageCacheTest, LimitIsComputedIn64Bits)
{
    const struct
    {
        int64_t AvailMB;
        int64_t Limit;
    } cases[] = {
        {0, 1038336},
        {250, 1038336},
        {251, 1042392},
        {600000, 2492006400},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalcMaxMemImageSize(c.AvailMB), c.Limit) << c.AvailMB;
        SetAvailPhysMemSource([&] { return c.AvailMB; });
        TImageCache cache;
        EXPECT_EQ(MaxMemImageSize, c.Limit) << c.AvailMB;
        // Spoiling the limit shows that Clear computes it anew, as the constructor did before.
        MaxMemImageSize = 0;
        cache.Clear();
        EXPECT_EQ(MaxMemImageSize, c.Limit) << c.AvailMB;
    }
}

TEST_F(ImageCacheTest, PicturesEqualInTheirFirstBytesStayTwoEntries)
{
    QByteArray a = Filled(2000, 1);
    QByteArray b = a;
    // The two pictures agree in their first 1500 bytes and in length; a hash over a leading part
    // would merge them.
    b[1500] = static_cast<char>(b[1500] + 1);
    const TMemoryImagePtr ia = FCache.AddImage(a, 40, 30);
    const TMemoryImagePtr ib = FCache.AddImage(b, 40, 30);
    EXPECT_NE(ia, ib);
    EXPECT_EQ(FCache.Count(), 2);
    EXPECT_EQ(ia->RefCount(), 1);
    EXPECT_EQ(ib->RefCount(), 1);
    EXPECT_EQ(ia->HashCode(), ImageHashCode(a));
    // The pixel size is part of the key, the byte count is not.
    EXPECT_NE(FCache.AddImage(a, 40, 31), ia);
    EXPECT_EQ(FCache.FindImage(a, 40, 30), ia);
    EXPECT_EQ(FCache.FindImage(a, 41, 30), nullptr);
}

TEST_F(ImageCacheTest, LargePictureLivesInTempFileAndComesBackOnFirstReference)
{
    ASSERT_EQ(MaxMemImageSize, kLimitAtLowMemory);
    // The limit is inclusive: a picture of exactly 1038336 bytes stays in memory, and one more
    // byte sends it to a temporary file.
    const QByteArray atLimit = Filled(kLimitAtLowMemory, 5);
    const QByteArray above = Filled(kLimitAtLowMemory + 1, 6);

    TMemoryImagePtr small = FCache.AddImage(atLimit, 10, 10);
    EXPECT_FALSE(small->InTempFile());
    EXPECT_EQ(small->OrgImage(), atLimit);
    EXPECT_FALSE(QFile::exists(TempPathOf(small)));

    TMemoryImagePtr large = FCache.AddImage(above, 20, 20);
    EXPECT_TRUE(large->InTempFile());
    // While the bytes are in the file, OrgImage is empty, but Size, HashCode and Bytes still
    // answer for the full picture.
    EXPECT_TRUE(large->OrgImage().isEmpty());
    EXPECT_EQ(large->Size(), above.size());
    EXPECT_EQ(large->HashCode(), ImageHashCode(above));
    EXPECT_EQ(large->Bytes(), above);

    // Saved and read again: the entry waits in its file until referenced.
    const QByteArray section = Section(FCache);
    TImageCache other;
    ReadSection(other, section, CurrentFileVersion);
    ASSERT_EQ(other.Count(), 2);
    // Entries are written ordered by width first, so the 20 x 20 picture follows the 10 x 10 one
    // and has index 1.
    const TMemoryImagePtr read = other.Images()[1];
    EXPECT_FALSE(other.Images()[0]->InTempFile());
    EXPECT_TRUE(read->InTempFile());
    EXPECT_EQ(read->RefCount(), 0);
    // The small entry needs a reference as well, or the section written below would leave it out
    // and differ from the first.
    TMemoryImagePtr heldSmall = ReadReference(other, Reference(small), CurrentFileVersion);
    TMemoryImagePtr held = ReadReference(other, Reference(large), CurrentFileVersion);
    ASSERT_EQ(held, read);
    EXPECT_EQ(held->RefCount(), 1);
    EXPECT_EQ(held->OrgImage(), above);
    // Written again, the large entry goes back to its file.
    EXPECT_EQ(Section(other), section);
    EXPECT_TRUE(held->InTempFile());
    other.RemoveImage(heldSmall);
    other.RemoveImage(held);
    FCache.RemoveImage(small);
    FCache.RemoveImage(large);
}

TEST_F(ImageCacheTest, TempFilesArePrivateAndDistinct)
{
    // The trailing separator is cut off; with it, QFileInfo would take the path as a folder with
    // an empty file name, and absolutePath would not give the parent.
    const QFileInfo folder(ImageTempDir().chopped(1));
    EXPECT_TRUE(folder.isDir());
    EXPECT_EQ(folder.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(folder.permissions() & others, QFile::Permissions());
    EXPECT_EQ(ImageTempDir(), ImageTempDir());
    std::vector<TMemoryImagePtr> images;
    // The seed alone separates the three pictures, since they share size and dimensions. Without
    // different bytes there would be a single entry and a single file.
    for (char seed = 0; seed < 3; ++seed)
        images.push_back(FCache.AddImage(Filled(kLimitAtLowMemory + 1, seed), 1, 1));
    QStringList names;
    for (const TMemoryImagePtr& image : images) {
        const QString name = image->Filename();
        // A time stamp to the millisecond, and a counter when that name was taken.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^~Qor-\\d{15}(-\\d+)?\\.tmp$")).match(name).hasMatch())
            << name.toStdString();
        EXPECT_TRUE(QFile::exists(TempPathOf(image)));
        names << name;
    }
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 3);
    for (TMemoryImagePtr& image : images)
        FCache.RemoveImage(image);
}

TEST_F(ImageCacheTest, SameFileTwiceIsOneEntryFreedWithItsFileByTheLastRelease)
{
    const QByteArray bytes = Filled(kLimitAtLowMemory + 10, 9);
    TMemoryImagePtr first = FCache.AddImage(bytes, 8, 8);
    // GetBild with bytes finds the entry that AddImage made and counts it up instead of storing
    // the picture twice.
    TMemoryImagePtr second = FCache.GetBild(bytes, 8, 8);
    ASSERT_EQ(first, second);
    EXPECT_EQ(first->RefCount(), 2);
    EXPECT_EQ(FCache.Count(), 1);
    // A weak pointer observes the entry without keeping it alive, so its expiry proves that
    // neither the cache nor a caller still holds it.
    const std::weak_ptr<TMemoryImage> watch = first;
    const QString path = TempPathOf(first);
    ASSERT_TRUE(QFile::exists(path));

    // RemoveImage takes the pointer by reference and sets it to null, which keeps the caller from
    // releasing one count twice.
    FCache.RemoveImage(first);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second->RefCount(), 1);
    EXPECT_EQ(FCache.Count(), 1);
    FCache.RemoveImage(second);
    EXPECT_EQ(FCache.Count(), 0);
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(QFile::exists(path));

    // Nil is ignored everywhere.
    TMemoryImagePtr none;
    FCache.RemoveImage(none);
    EXPECT_EQ(TMemoryImage::AddRef(none), -1);
    EXPECT_EQ(TMemoryImage::Release(none), -1);
    EXPECT_EQ(TMemoryImage::Clone(none), nullptr);
    EXPECT_EQ(Reference(none), Bytes({0x08}));
}

namespace {

// A holder of one counted reference, as a picture's source step holds it.
struct THolder
{
    TImageCache& Cache;
    TMemoryImagePtr FMemImage;

    ~THolder() { Cache.RemoveImage(FMemImage); }
    void Assign(const THolder& Source)
    {
        // Clone comes before RemoveImage on purpose. In a self-assignment with a count of 1 the
        // opposite order would drop the count to 0 and free the entry before it is cloned.
        TMemoryImagePtr image = TMemoryImage::Clone(Source.FMemImage);
        Cache.RemoveImage(FMemImage);
        FMemImage = std::move(image);
    }
};

} // namespace

TEST_F(ImageCacheTest, AssignMovesOneCountEachWay)
{
    THolder a{FCache, FCache.AddImage(Filled(100, 1), 2, 2)};
    THolder b{FCache, FCache.AddImage(Filled(100, 2), 2, 2)};
    THolder c{FCache, TMemoryImage::Clone(b.FMemImage)};
    // These plain pointer copies keep the objects alive but are not counted, so RefCount can still
    // be read after an entry has left the cache.
    const TMemoryImagePtr ia = a.FMemImage;
    const TMemoryImagePtr ib = b.FMemImage;
    // Up to here ia stands at 1 and ib at 2, one for b and one for c. The assignment takes one
    // count from ib and adds one to ia.
    b.Assign(a);
    EXPECT_EQ(b.FMemImage, ia);
    EXPECT_EQ(ia->RefCount(), 2);
    EXPECT_EQ(ib->RefCount(), 1);
    EXPECT_EQ(FCache.Count(), 2);
    // Onto itself the count stays.
    b.Assign(b);
    EXPECT_EQ(ia->RefCount(), 2);
    c.Assign(a);
    EXPECT_EQ(ia->RefCount(), 3);
    EXPECT_EQ(ib->RefCount(), 0);
    EXPECT_EQ(FCache.Count(), 1);
}

TEST_F(ImageCacheTest, ClearKeepsHeldEntriesAliveUntilReleased)
{
    const QByteArray bytes = Filled(kLimitAtLowMemory + 100, 4);
    std::unique_ptr<THolder> holder(new THolder{FCache, FCache.AddImage(bytes, 6, 6)});
    THolder small{FCache, FCache.AddImage(Png3x2(), 3, 2)};
    const std::weak_ptr<TMemoryImage> watch = holder->FMemImage;
    const QString path = TempPathOf(holder->FMemImage);

    // Clear empties the cache's list but not the callers' pointers: the bytes, the temporary file
    // and CreateBitmap must go on working for entries that are still held.
    FCache.Clear();
    EXPECT_EQ(FCache.Count(), 0);
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(holder->FMemImage->Bytes(), bytes);
    EXPECT_TRUE(QFile::exists(path));
    const std::unique_ptr<TGPBitmap> bitmap = small.FMemImage->CreateBitmap();
    EXPECT_EQ(bitmap->GetWidth(), 3u);

    // A new entry of the same bytes is not touched by releasing the old one.
    THolder fresh{FCache, FCache.AddImage(bytes, 6, 6)};
    EXPECT_NE(fresh.FMemImage, holder->FMemImage);
    // The old entry has the same key as the fresh one. Its release must delete its own file
    // without taking the fresh entry out of the list.
    holder.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(FCache.Count(), 1);
    EXPECT_EQ(fresh.FMemImage->RefCount(), 1);
}

TEST_F(ImageCacheTest, SectionGoldenBytesAndRoundTrip)
{
    TMemoryImagePtr image = FCache.AddImage(Png3x2(), 3, 2);
    const QByteArray golden = GoldenSection();
    EXPECT_EQ(Section(FCache), golden);
    const QByteArray reference = Reference(image);
    EXPECT_EQ(reference, Bytes({0x09, 0x02, 78, 0x06, 32}) + Ascii(kPngHash) + Bytes({0x02, 3, 0x02, 2}));

    TImageCache other;
    ReadSection(other, golden, CurrentFileVersion);
    ASSERT_EQ(other.Count(), 1);
    EXPECT_EQ(other.Images()[0]->RefCount(), 0);
    // Reading a section gives entries with a count of 0, and these are not written; the result is
    // the end mark alone until a reference has been resolved.
    EXPECT_EQ(Section(other), Bytes({0x08}));
    TMemoryImagePtr held = ReadReference(other, reference, CurrentFileVersion);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->OrgImage(), Png3x2());
    EXPECT_EQ(Section(other), golden);
    // A reference the section does not hold finds nothing.
    QByteArray otherHash = reference;
    // The hash text begins at index 5, after the boolean, the size and the string header. Index 10
    // is its sixth character, a 0, which becomes f.
    otherHash[10] = 'f';
    EXPECT_EQ(ReadReference(other, otherHash, CurrentFileVersion), nullptr);
    EXPECT_EQ(ReadReference(other, Bytes({0x08}), CurrentFileVersion), nullptr);
    other.RemoveImage(held);
    FCache.RemoveImage(image);
}

TEST_F(ImageCacheTest, SectionHoldsOnlyReferencedEntriesInKeyOrder)
{
    const struct
    {
        int32_t Width, Height;
        char Seed;
        bool Referenced;
    } entries[] = {
        {5, 1, 1, true}, {3, 2, 2, true}, {3, 1, 3, true}, {3, 2, 4, true}, {1, 9, 5, false},
    };
    std::vector<TMemoryImagePtr> added;
    std::vector<QByteArray> references;
    std::vector<std::tuple<int32_t, int32_t, QString>> expected;
    for (const auto& e : entries) {
        const QByteArray bytes = Filled(50, e.Seed);
        added.push_back(FCache.AddImage(bytes, e.Width, e.Height));
        if (e.Referenced) {
            references.push_back(Reference(added.back()));
            expected.emplace_back(e.Width, e.Height, ImageHashCode(bytes));
        }
    }
    // The tuples compare by width, then height, then hash. That puts 3 x 1 first, the two 3 x 2
    // pictures next in the order of their hashes, and 5 x 1 last.
    std::sort(expected.begin(), expected.end());

    // Read back, the entries are unreferenced: counted, but not written.
    TImageCache other;
    ReadSection(other, Section(FCache), CurrentFileVersion);
    EXPECT_EQ(other.Count(), 5);
    EXPECT_EQ(Section(other), Bytes({0x08}));
    std::vector<TMemoryImagePtr> held;
    for (const QByteArray& reference : references)
        held.push_back(ReadReference(other, reference, CurrentFileVersion));

    QBuffer buffer;
    buffer.setData(Section(other));
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    std::vector<std::tuple<int32_t, int32_t, QString>> written;
    // Walks the section by hand with the plain reader, field by field, so the order is checked
    // without help from the cache's own Read.
    while (reader.ReadBoolean()) {
        reader.ReadInt64();
        const QString hash = reader.ReadString();
        QByteArray bytes(reader.ReadInt64(), Qt::Uninitialized);
        reader.Read(bytes.data(), bytes.size());
        const int32_t width = reader.ReadInteger();
        const int32_t height = reader.ReadInteger();
        written.emplace_back(width, height, hash);
    }
    EXPECT_EQ(written, expected);

    for (TMemoryImagePtr& image : held)
        other.RemoveImage(image);
    // What remains is the 1 x 9 entry, which was read but not referenced. A release removes an
    // entry when its count falls to 0; one that was never counted stays.
    EXPECT_EQ(other.Count(), 1);
    for (TMemoryImagePtr& image : added)
        FCache.RemoveImage(image);
    EXPECT_EQ(FCache.Count(), 0);
    EXPECT_EQ(Section(FCache), Bytes({0x08}));
}

TEST_F(ImageCacheTest, OldSectionFoundThroughOldIdentifiers)
{
    // 0x13 introduces eight bytes with the lowest first, so this is the number 0x1122334455667788.
    const QByteArray oldId = Bytes({0x13, 0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11});
    // Version 30 stores neither a content hash nor the pixel size. Both are worked out from the
    // picture's bytes while reading, as the checks below expect.
    const QByteArray section = Bytes({0x09, 0x02, 78}) + oldId + Bytes({0x02, 78}) + Png3x2() + Bytes({0x08});
    ReadSection(FCache, section, 30);
    ASSERT_EQ(FCache.Count(), 1);
    const TMemoryImagePtr read = FCache.Images()[0];
    EXPECT_EQ(read->HashCode(), kPngHash);
    EXPECT_EQ(read->OldHash(), 0x1122334455667788);
    EXPECT_EQ(read->Width(), 3);
    EXPECT_EQ(read->Height(), 2);

    EXPECT_EQ(
        ReadReference(FCache,
                      Bytes({0x09, 0x02, 78}) + Bytes({0x13, 0x89, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11}),
                      30),
        nullptr);
    // The old identifier alone does not decide: with size 77 instead of 78 nothing is found.
    EXPECT_EQ(ReadReference(FCache, Bytes({0x09, 0x02, 77}) + oldId, 30), nullptr);
    TMemoryImagePtr held = ReadReference(FCache, Bytes({0x09, 0x02, 78}) + oldId, 30);
    ASSERT_EQ(held, read);
    EXPECT_EQ(held->RefCount(), 1);
    // Saved in today's form.
    EXPECT_EQ(Section(FCache), GoldenSection());
    FCache.RemoveImage(held);
}

TEST_F(ImageCacheTest, HostileSectionsEndInTheReadError)
{
    const QByteArray golden = GoldenSection();
    // The start of an entry up to its hash. The cases append their own byte count, so the reader
    // meets a bad count after fields that are in order.
    const QByteArray head = Bytes({0x09, 0x02, 78, 0x06, 32}) + Ascii(kPngHash);
    const QByteArray tail = Png3x2() + Bytes({0x02, 3, 0x02, 2, 0x08});
    const QByteArray int64Max = Bytes({0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
    const QByteArray large = Bytes({0x04, 0x10, 0x00, 0x20, 0x00}); // 2 MiB + 16, above the limit
    struct TCase
    {
        const char* Name;
        QByteArray Bytes;
    };
    std::vector<TCase> cases = {
        {"negative count", head + Bytes({0x02, 0xFF}) + tail},
        {"huge count", head + int64Max + tail},
        {"one beyond the rest", head + Bytes({0x02, 90}) + tail.left(89)},
        {"large count, bytes missing", head + large + tail},
        {"no end", golden.chopped(1)},
        {"not a boolean", Bytes({0x02, 1})},
    };
    for (int i = 0; i < golden.size(); ++i)
        cases.push_back({"truncated", golden.left(i)});

    // Counted before the reads, since a byte count above the limit may lead through a temporary
    // file that must be gone after the failure.
    const int filesBefore = QDir(ImageTempDir()).entryList(QDir::Files).size();
    const auto start = std::chrono::steady_clock::now();
    for (const TCase& c : cases) {
        // Both kinds of device are tried because a reader can ask a random access device for its
        // size, while a sequential one has to be read to its end.
        for (const bool sequential : {false, true}) {
            TImageCache cache;
            std::unique_ptr<QIODevice> device;
            if (sequential) {
                device = std::make_unique<TSequentialBuffer>(c.Bytes);
            } else {
                auto buffer = std::make_unique<QBuffer>();
                buffer->setData(c.Bytes);
                buffer->open(QIODevice::ReadOnly);
                device = std::move(buffer);
            }
            TReader reader(device.get());
            EXPECT_NE(ErrorMessageOf<EReadError>([&] { cache.Read(reader, CurrentFileVersion); }),
                      QStringLiteral("(none)"))
                << c.Name << " " << c.Bytes.size() << (sequential ? " sequential" : "");
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    // Nothing of the failed reads stays behind in the temporary folder.
    EXPECT_EQ(QDir(ImageTempDir()).entryList(QDir::Files).size(), filesBefore);
}

TEST_F(ImageCacheTest, ThreadsShareEntriesSafely)
{
    const QByteArray bytes = Filled(500, 7);
    TMemoryImagePtr owner = FCache.AddImage(bytes, 4, 4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value, because the loop goes on changing it while the threads run.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                TMemoryImagePtr clone = TMemoryImage::Clone(owner);
                // The width is t, so no two threads share these entries, and each round creates
                // and frees one. The clone works on the shared entry, whose count cannot reach 0
                // because the main thread holds one reference.
                TMemoryImagePtr own = FCache.AddImage(Filled(64, char(t)), t, i % 3);
                FCache.RemoveImage(own);
                FCache.RemoveImage(clone);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(owner->RefCount(), 1);
    EXPECT_EQ(FCache.Count(), 1);
    FCache.RemoveImage(owner);
    EXPECT_EQ(FCache.Count(), 0);
}

} // namespace ImageCacheTest
