/*
 * Checks a library of picture structures from loading to painting. Pictures enter from a folder,
 * from a single file or from a byte section, and are found again by hash and size together; a
 * lookup that fails gives the NoStructure object instead of null. Writing a section covers the
 * structures marked as used, so SetUsed has to come before Write. Painting is judged on a green 8
 * x 8 bitmap, where green that is left means nothing was drawn.
 */
#include "fills/StrukturMuster.h"

#include "FillLayerSupport.h"
#include "TestSupport.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/StringList.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <functional>

namespace StrukturMusterTest {

namespace {

constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Blue = 0xFF0000FF;
constexpr ARGB Green = 0xFF00FF00;

// Keeps the order in which FillItems delivers the items, so the tests can check the sorting along
// with the names.
QStringList Names(const TStrukturen& library)
{
    TStringList items;
    library.FillItems(items);
    QStringList names;
    for (int32_t i = 0; i < items.Count(); ++i)
        names.append(items.Strings(i));
    return names;
}

// The bytes come by value because QBuffer works on the array it is pointed to; the parameter stays
// alive until Read has finished.
void ReadSection(TStrukturen& library, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    library.Read(reader);
}

// Every pixel of a green 8 x 8 bitmap after paint.
std::vector<ARGB> Paint(const std::function<void(TMyGraphics&)>& paint)
{
    TGPBitmap bitmap(8, 8, PixelFormat32bppARGB);
    {
        // The graphics object lives in its own block, so it is gone before the pixels are read.
        TMyGraphics g(&bitmap);
        g.Clear(Green);
        paint(g);
    }
    // Stored row by row: pixel (x, y) is at y * 8 + x.
    std::vector<ARGB> pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            ARGB c = 0;
            bitmap.GetPixel(x, y, c);
            pixels.push_back(c);
        }
    return pixels;
}

const QStringList Suffixe = {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("png"),
                             QStringLiteral("gif")};

} // namespace

TEST(StrukturMuster, LoadTakesTheFolderItselfWithoutRegardToCaseAndSkipsUnreadableFiles)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/Strukturen/");
    const QByteArray png = StripesPng();
    // The names cover a suffix in capitals, a file in a subfolder, a suffix cut short and no
    // suffix at all. The file name added after the picture data makes the contents differ, so no
    // two files share an identity.
    for (const char* file : {"Papier.JPG", "Leinen.png", "Unter/Tief.png", "Teil.pn", "Ohne", "Falsch.gif"})
        WriteFile(root + QString::fromUtf8(file),
                  QByteArray(file) == "Falsch.gif" ? "keine Grafik" : png + file);
    QDir().mkpath(root + QStringLiteral("Ordner.bmp")); // a folder is no structure
    // A file that cannot be read, met first (bmp is the first suffix): skipped, the rest loads.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), root + QStringLiteral("Kaputt.bmp")));

    TStrukturen library;
    library.Load(root, Suffixe);
    // Names keep their extensions; bytes that are no picture are kept, and paint nothing.
    EXPECT_EQ((QStringList{QStringLiteral("Falsch.gif"), QStringLiteral("Leinen.png"),
                           QStringLiteral("Papier.JPG")}),
              Names(library));
    TStringList items;
    library.FillItems(items);
    const auto* bad = static_cast<TStruktur*>(items.Objects(0));
    EXPECT_EQ(std::vector<ARGB>(64, Green), Paint([&](TMyGraphics& g) {
                  bad->Fill(&g, TGPRectF{0, 0, 8, 8}, false);
              }));
    const auto* paper = static_cast<TStruktur*>(items.Objects(2));
    // Looking up an item that the library already holds gives back the same object, not a second
    // one.
    EXPECT_EQ(paper, library.GetItem(paper));
}

TEST(StrukturMuster, LookupsOfNoIdentityGiveNoStructure)
{
    TStrukturen library;
    QTemporaryDir dir;
    WriteFile(dir.path() + QStringLiteral("/a.png"), StripesPng());
    TStruktur* a = library.AddItem(dir.path() + QStringLiteral("/a.png"));
    // Hash and size must both match; a size off by one, or a zero in either place, finds nothing.
    struct Case
    {
        uint32_t hash, size;
        bool found;
    } cases[] = {
        {a->Hash(), uint32_t(a->Size()), true},
        {a->Hash(), uint32_t(a->Size()) + 1, false},
        {a->Hash(), 0, false},
        {0, uint32_t(a->Size()), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.found ? a : NoStructure, library.GetItem(c.hash, c.size)) << c.hash << " " << c.size;
    // NoStructure writes two zeros, each as the marker 02 and one byte.
    EXPECT_EQ(Hex(Bytes({0x02, 0x00, 0x02, 0x00})),
              Hex(WrittenBytes([](TWriter& w) { NoStructure->WriteIdent(w); })));
    EXPECT_EQ(std::vector<ARGB>(64, Green), Paint([](TMyGraphics& g) {
                  NoStructure->Fill(&g, TGPRectF{0, 0, 8, 8}, true);
              }));
}

// The stripes picture padded to 300 bytes (after its end), so that its count is a 16-bit value.
QByteArray Padded()
{
    // Needs a picture of at most 300 bytes. The count 300 is 0x012C and is too large for the
    // one-byte form, so it is stored as 03 2C 01, low byte first.
    QByteArray png = StripesPng();
    png.append(QByteArray(300 - png.size(), 'x'));
    return png;
}

TEST(StrukturMuster, SectionHoldsOnlyTheUsedStructures)
{
    const QByteArray png = Padded();
    // Hash 2^31 + 5 is written as a 64-bit value, 7 in one byte; counts in the shortest form.
    const QByteArray high = Bytes({0x09, 0x13, 0x05, 0x00, 0x00, 0x80, 0, 0, 0, 0, 0x03, 0x2C, 0x01}) + png;
    // Here 09 announces an entry, 02 07 is the hash, 02 03 is the byte count and three bytes of
    // content follow; a lone 08 ends the section.
    const QByteArray low = Bytes({0x09, 0x02, 0x07, 0x02, 0x03, 'a', 'b', 'c'});
    TStrukturen library;
    ReadSection(library, high + low + Bytes({0x08}));
    ASSERT_EQ(2, library.Count());
    const auto section = [&] { return Hex(WrittenBytes([&](TWriter& w) { library.Write(w); })); };
    // Structures that were just read do not count as used, so nothing but the end marker is
    // written.
    EXPECT_EQ(Hex(Bytes({0x08})), section());

    TStruktur* read = library.GetItem(0x80000005u, 300);
    ASSERT_NE(NoStructure, read);
    EXPECT_EQ(QString(), read->Name());
    EXPECT_EQ(png, read->Bytes());
    read->SetUsed(true);
    EXPECT_EQ(Hex(high + Bytes({0x08})), section());
    library.GetItem(7, 3)->SetUsed(true);
    // Entries come out by hash, whatever the reading order was. Taken as a signed 32-bit number,
    // 0x80000005 would be negative and come before 7.
    EXPECT_EQ(Hex(low + high + Bytes({0x08})), section()); // identity order, unsigned
    library.ResetUsed();
    EXPECT_EQ(Hex(Bytes({0x08})), section());

    ReadSection(library, high + Bytes({0x08})); // held already: left out
    EXPECT_EQ(2, library.Count());

    // The four cases are a negative count (FE is -2), a count of 9 with one byte left, a missing
    // end marker, and a value of another type where the hash belongs.
    for (const QByteArray& damaged :
         {Bytes({0x09, 0x02, 0x05, 0x02, 0xFE}), Bytes({0x09, 0x02, 0x05, 0x02, 0x09, 'A'}),
          Bytes({0x09, 0x02, 0x05, 0x02, 0x01, 'A'}), Bytes({0x09, 0x06, 0x01, 'A'})}) {
        // A fresh library for each case keeps an entry from an earlier one from being found as
        // already held.
        TStrukturen other;
        EXPECT_THROW(ReadSection(other, damaged), EReadError) << Hex(damaged).toStdString();
    }
}

TEST(StrukturMuster, FillTilesThePictureAndTurnsIt)
{
    TStrukturen library;
    ReadSection(library, Bytes({0x09, 0x02, 0x05, 0x03, 0x2C, 0x01}) + Padded() + Bytes({0x08}));
    TStruktur* read = library.GetItem(5, 300);
    // The picture is four pixels wide in effect: columns 0 and 1 are red, 2 and 3 blue, then it
    // repeats. Turned, the same rule holds for rows.
    const auto plain = Paint([&](TMyGraphics& g) { read->Fill(&g, TGPRectF{0, 0, 8, 8}, false); });
    TGPGraphicsPath path;
    path.AddRectangle(TGPRectF{0, 0, 8, 8});
    // The turned fill goes through the overload that takes a path, so both ways of filling are
    // covered.
    const auto turned = Paint([&](TMyGraphics& g) { read->Fill(&g, &path, true); });
    const auto drawn = Paint([&](TMyGraphics& g) { read->Draw(&g, TGPRectF{0, 0, 8, 8}); });
    // Differences are summed up, so a wrong fill gives one failure with a number instead of up to
    // 176 separate ones.
    int wrong = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const size_t i = size_t(y * 8 + x);
            wrong += plain[i] != ((x % 4) < 2 ? Red : Blue);
            wrong += turned[i] != ((y % 4) < 2 ? Red : Blue);
            if (x != 3 && x != 4) // stretched once across; the seam is blended
                wrong += drawn[i] != (x < 4 ? Red : Blue);
        }
    EXPECT_EQ(0, wrong);
}

} // namespace StrukturMusterTest
