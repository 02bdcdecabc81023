/*
 * Exercises a texture library and its textures with temporary folders, hand-built section bytes
 * and small bitmaps that are read back pixel by pixel. A scan started by Load runs beside the test
 * thread, so the scan tests steer it through a hook and wait for it before they compare names. The
 * section tests feed bytes to Read and compare what Write gives back. A texture is identified by
 * hash and size together, and a lookup that finds none yields the NoTexture object instead of
 * null. Textures without a usable picture still have to paint, in grey.
 */
#include "fills/GPTextureStuff.h"

#include "FillLayerSupport.h"
#include "TestSupport.h"
#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "foundation/StringList.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace GPTextureStuffTest {

namespace {

constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Blue = 0xFF0000FF;
constexpr ARGB Grey = 0xFF808080;

// Keeps the order in which FillItems delivers the names, so a comparison with a sorted list checks
// the library's order as well as its content.
QStringList Names(TGPTextures& library)
{
    TStringList items;
    library.FillItems(items);
    QStringList names;
    for (int32_t i = 0; i < items.Count(); ++i)
        names.append(items.Strings(i));
    return names;
}

// Lower case and without the dot. The scan has to match them against the whole extension and
// ignore case.
const QStringList Suffixe = {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("png"),
                             QStringLiteral("gif")};

// Reads a textures section from bytes into the library.
void ReadSection(TGPTextures& library, QByteArray bytes)
{
    // QBuffer works on the array it is pointed to, so bytes is taken by value: the copy is
    // writable and outlives the reader.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    library.Read(reader);
}

QByteArray WriteSection(TGPTextures& library)
{
    return WrittenBytes([&](TWriter& writer) { library.Write(writer); });
}

// One hand-made section entry of two bytes 'A' 'B' under the given hash bytes.
QByteArray Entry(const QByteArray& hash, const char* name)
{
    // 0x09 is the True that announces another entry, the counterpart of the closing False 0x08.
    // The hash comes with its own type byte, so a test can choose the short or the 64-bit form.
    QByteArray entry = Bytes({0x09}) + hash;
    // 0x06 starts a string with a single length byte, so the name must stay below 256 bytes.
    entry += Bytes({0x06, int(strlen(name))}) + name;
    entry += Bytes({0x06, 0x05}) + "x.png";
    // A one-byte integer gives the count 2, and the picture's raw bytes follow without a type
    // byte.
    entry += Bytes({0x02, 0x02, 'A', 'B'});
    return entry;
}

// The hook is set by a free function and not on a library, so it would outlast the test and keep
// references to dead locals. The destructor clears it even if the test leaves early.
struct TScanHookReset
{
    ~TScanHookReset() { SetTextureScanHook(nullptr); }
};

// The colour of each pixel of a Width x Height bitmap painted by paint.
std::vector<ARGB> Paint(int width, int height, const std::function<void(TGPGraphics&)>& paint)
{
    TGPBitmap bitmap(width, height, PixelFormat32bppARGB);
    {
        // The graphics ends with this block, before the pixels are read. With the page unit set to
        // pixels, the coordinates used by paint are bitmap pixels.
        TGPGraphics g(&bitmap);
        g.SetPageUnit(UnitPixel);
        paint(g);
    }
    // Collected row by row, so pixel (x, y) is at index y * width + x. Pixels that paint leaves
    // alone stay 0.
    std::vector<ARGB> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            ARGB c = 0;
            bitmap.GetPixel(x, y, c);
            pixels.push_back(c);
        }
    return pixels;
}

} // namespace

TEST(GPTextureStuff, ScanTakesMatchingFilesAtAnyDepthAndSkipsAnUnreadableOne)
{
    QTemporaryDir dir;
    // The umlaut in the folder name takes the scan through a path outside ASCII. The slash at the
    // end is needed because the file names are appended directly.
    const QString root = dir.path() + QStringLiteral("/Füllmuster/");
    const QByteArray png = StripesPng();
    struct Case
    {
        const char* file;
        const char* name; // expected in the library, or nullptr
    } cases[] = {
        {"Holz.png", "Holz"},
        {"Gross.PNG", "Gross"},          // any case
        {"Texturen/Stein.jpg", "Stein"}, // sub-folder of the pattern folder
        {"a/b/c/Tief.gif", "Tief"},      // any depth
        {"Teil.pn", nullptr},            // a part of a suffix is no suffix
        {"Teil.g", nullptr},
        {"Ohne", nullptr}, // no extension
        {"Liesmich.txt", nullptr},
        {"Zuletzt.bmp", "Zuletzt"},
    };
    // Each file gets its own name appended, which makes the contents differ. With equal bytes the
    // files would share hash and size and count as one identity. They hold PNG data even under
    // .jpg or .gif, as only the suffix matters to the scan.
    for (const Case& c : cases)
        WriteFile(root + QString::fromUtf8(c.file), png + c.file); // bytes after the picture's end

    // The first file the scan meets (other than Holz) cannot be read; the scan goes on.
    TScanHookReset reset;
    // Folder order is not fixed, so the hook records which file it failed and the expectation
    // leaves that name out. Holz is spared because the lookups at the end need it.
    QString unreadable;
    SetTextureScanHook([&unreadable](const QString& file) {
        const QString name = QFileInfo(file).completeBaseName();
        if (unreadable.isEmpty() && name != QStringLiteral("Holz")) {
            unreadable = name;
            throw EFileError(QStringLiteral("unlesbar"));
        }
    });
    TGPTextures library;
    library.Load(root, Suffixe);
    // The hook writes unreadable while the scan runs, so it may be read only after this wait.
    library.WaitForLoad();
    QStringList expected;
    for (const Case& c : cases)
        if (c.name && QString::fromUtf8(c.name) != unreadable)
            expected.append(QString::fromUtf8(c.name));
    expected.sort(Qt::CaseInsensitive);
    // Without this check the test would also pass if the hook had never thrown.
    EXPECT_FALSE(unreadable.isEmpty());
    EXPECT_EQ(expected, Names(library));

    TGPTexture* wood = library.FindTexture(QStringLiteral("HOLZ"));
    EXPECT_EQ(QStringLiteral("Holz.png"), wood->Filename());
    // The size covers the whole file, including the 8 characters of "Holz.png" appended after the
    // picture.
    EXPECT_EQ(png.size() + 8, wood->Size());
    // Hash and size lead back to the same object that the name found, not to a copy.
    EXPECT_EQ(wood, library.GetItem(wood->Hash(), uint32_t(wood->Size())));
    EXPECT_EQ(NoTexture, library.FindTexture(QStringLiteral("Teil")));
}

TEST(GPTextureStuff, LookupWaitsForTheStartUpScan)
{
    QTemporaryDir dir;
    WriteFile(dir.path() + QStringLiteral("/Holz.png"), StripesPng());
    std::promise<void> release;
    // A shared future can be copied into the lambda, and the scan can wait on it for more than one
    // file.
    std::shared_future<void> gate = release.get_future().share();
    TScanHookReset reset;
    SetTextureScanHook([gate](const QString&) { gate.wait(); });

    TGPTextures library;
    library.Load(dir.path() + QLatin1Char('/'), Suffixe);
    auto lookup = std::async(std::launch::async, [&] { return library.FindTexture(QStringLiteral("Holz")); });
    // The scan is still held at the gate, so the lookup must not have an answer yet. An early
    // NoTexture would make the future ready and fail here.
    EXPECT_EQ(std::future_status::timeout, lookup.wait_for(std::chrono::milliseconds(50)));
    // Must come before get(): the lookup waits for the scan and the scan waits for this promise,
    // so the other order would never end.
    release.set_value();
    const TGPTexture* found = lookup.get();
    EXPECT_NE(NoTexture, found);
    EXPECT_EQ(QStringLiteral("Holz"), found->Name());
}

TEST(GPTextureStuff, SectionKeepsEntriesByIdentityInUnsignedOrder)
{
    TGPTextures library;
    EXPECT_EQ(Bytes({0x08}), WriteSection(library)); // nothing used: the closing False alone

    // 0x13 introduces eight bytes, lowest first: 00 00 00 80 gives 0x80000000. Hashes from 2^31 on
    // do not fit a signed 32-bit value and need this form.
    const QByteArray high = Bytes({0x13, 0x00, 0x00, 0x00, 0x80, 0, 0, 0, 0}); // 2^31
    const QByteArray top = Bytes({0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});  // 2^32 - 1
    const QByteArray low = Bytes({0x02, 0x05});
    // Read in the order 2^32 - 1, 5, 2^31 and expected back as 5, 2^31, 2^32 - 1. A signed
    // comparison would take the two high hashes for negative numbers and put "Unten" last.
    const QByteArray section =
        Entry(top, "Oben") + Entry(low, "Unten") + Entry(high, "Mitte") + Bytes({0x08});
    ReadSection(library, section);
    ASSERT_EQ(3, library.Count());
    for (uint32_t hash : {5u, 0x80000000u, 0xFFFFFFFFu}) {
        TGPTexture* texture = library.GetItem(hash, 2);
        ASSERT_NE(NoTexture, texture) << hash;
        EXPECT_EQ(QByteArray("AB"), texture->Bytes());
        texture->SetUsed(true);
    }
    EXPECT_EQ(QStringLiteral("Mitte"), library.GetItem(0x80000000u, 2)->Name());
    // The same hash with another size is another identity.
    EXPECT_EQ(NoTexture, library.GetItem(0x80000000u, 3));
    EXPECT_EQ(Hex(Entry(low, "Unten") + Entry(high, "Mitte") + Entry(top, "Oben") + Bytes({0x08})),
              Hex(WriteSection(library)));

    // An identity the library holds already leaves it unchanged.
    ReadSection(library, Entry(low, "Doppelt") + Bytes({0x08}));
    // "Doppelt" has hash 5 and size 2 like "Unten", so the first entry keeps its place and its
    // name.
    EXPECT_EQ(3, library.Count());
    EXPECT_EQ(QStringLiteral("Unten"), library.GetItem(5, 2)->Name());
}

TEST(GPTextureStuff, DamagedSectionRaisesTheReadError)
{
    const QByteArray hash = Bytes({0x02, 0x07});
    // Everything up to the count: flag, hash 7, name and file name. Appending 02 FF gives the
    // count -1, and 04 FF FF FF 7F gives 2^31 - 1 with just two bytes left. With the count 1 and
    // 'A' the entry is complete and stays; only reading the next flag fails.
    const QByteArray head = Bytes({0x09}) + hash + Bytes({0x06, 0x01, 'n', 0x06, 0x01, 'f'});
    struct Case
    {
        const char* name;
        QByteArray bytes;
        int32_t kept; // entries read before the fault
    } cases[] = {
        {"negative count", head + Bytes({0x02, 0xFF}), 0},
        {"count beyond the bytes left", head + Bytes({0x04, 0xFF, 0xFF, 0xFF, 0x7F, 'A', 'B'}), 0},
        {"no closing False", head + Bytes({0x02, 0x01, 'A'}), 1},
        {"wrong value type", Bytes({0x09, 0x06, 0x01, 'x'}), 0},
    };
    for (const Case& c : cases) {
        TGPTextures library;
        EXPECT_THROW(ReadSection(library, c.bytes), EReadError) << c.name;
        EXPECT_EQ(c.kept, library.Count()) << c.name;
    }
}

TEST(GPTextureStuff, MissingIdentityIsWrittenBack)
{
    TGPTextures library;
    struct Case
    {
        const char* name;
        // Hash, then size. The first case is 0x92345678 with size 0x3039 = 12345; the second has
        // zero for both, which stands for no texture.
        QByteArray ident;
        bool noTexture;
    } cases[] = {
        {"missing, high hash", Bytes({0x13, 0x78, 0x56, 0x34, 0x92, 0, 0, 0, 0, 0x03, 0x39, 0x30}), false},
        {"none", Bytes({0x02, 0x00, 0x02, 0x00}), true},
    };
    for (const Case& c : cases) {
        QByteArray bytes = c.ident;
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        TGPTexture* texture = nullptr;
        {
            TReader reader(&in);
            texture = library.GetItem(reader);
        }
        EXPECT_EQ(c.noTexture, texture == NoTexture) << c.name;
        EXPECT_EQ(!c.noTexture, texture->Missing()) << c.name;
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        {
            // The writer ends with this block, so out is compared only once the writer is gone.
            TWriter writer(&buffer);
            texture->WriteIdent(writer);
        }
        EXPECT_EQ(Hex(c.ident), Hex(out)) << c.name;
        const auto pixels = Paint(2, 2, [&](TGPGraphics& g) {
            texture->Fill(&g, TGPRectF{0, 0, 2, 2}, false);
        });
        EXPECT_EQ(std::vector<ARGB>(4, Grey), pixels) << c.name;
    }
    // Asking for an unknown identity hands out a texture marked as missing, but does not add it to
    // the library's entries.
    EXPECT_EQ(0, library.Count());
    EXPECT_EQ(Bytes({0x08}), WriteSection(library));
}

TEST(GPTextureStuff, FillTilesThePictureAndTurnsItWithoutChangingTheBrush)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Streifen.png");
    WriteFile(file, StripesPng());
    TGPTexture texture(file);
    // Called before and after the turned fill. Equal pixels show that the rotation did not stay
    // behind in the texture.
    const auto plain = [&] {
        return Paint(8, 8, [&](TGPGraphics& g) { texture.Fill(&g, TGPRectF{0, 0, 8, 8}, false); });
    };
    const std::vector<ARGB> before = plain();
    const std::vector<ARGB> turned = Paint(8, 8, [&](TGPGraphics& g) {
        TGPGraphicsPath path;
        path.AddRectangle(TGPRectF{0, 0, 8, 8});
        texture.Fill(&g, &path, true);
    });
    int wrong = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The stripes repeat every four pixels: x = 5 gives 1 and is red, x = 6 gives 2 and is
            // blue. Eight pixels show two periods, so the tiling is covered too.
            wrong += before[size_t(y * 8 + x)] != ((x % 4) < 2 ? Red : Blue);
            // Turned by a quarter: the stripes run across.
            wrong += turned[size_t(y * 8 + x)] != ((y % 4) < 2 ? Red : Blue);
        }
    EXPECT_EQ(0, wrong);
    EXPECT_EQ(before, plain());
    EXPECT_NE(nullptr, texture.Image());
}

TEST(GPTextureStuff, BytesThatAreNoPicturePaintGrey)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Falsch.png");
    WriteFile(file, "keine Grafik");
    TGPTextures library;
    // Adding a file does not check that it holds a picture. Only a file that cannot be read raises
    // an error, and then the library stays as it was.
    TGPTexture* texture = library.AddItem(file);
    EXPECT_EQ(1, library.Count());
    EXPECT_EQ(QStringLiteral("Falsch"), texture->Name());
    EXPECT_EQ(nullptr, texture->Image());
    EXPECT_EQ(std::vector<ARGB>(4, Grey), Paint(2, 2, [&](TGPGraphics& g) {
                  texture->Fill(&g, TGPRectF{0, 0, 2, 2}, true);
              }));
    EXPECT_THROW(library.AddItem(dir.path() + QStringLiteral("/fehlt.png")), EFileError);
    EXPECT_EQ(1, library.Count());
}

} // namespace GPTextureStuffTest
