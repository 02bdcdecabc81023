// The recently used colours: the list, its record and its file.
#include "graphics/CustomColors.h"

#include "TestSupport.h"
#include "foundation/Filer.h"
#include "foundation/Basics.h"
#include "foundation/Exceptions.h"
#include "foundation/SafeSave.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <functional>
#include <vector>

namespace CustomColorsTest {

namespace {

using TColors = std::vector<uint32_t>;

// A newly constructed list already holds the default colours, so Assign replaces them to give a
// test a known start. The record tests work on such local lists; the file tests use the
// process-wide CustomColors instead, because saving and loading act on it.
TCustomColors ListOf(const TColors& colors)
{
    TCustomColors list;
    list.Assign(colors);
    return list;
}

// 0xFF000000 + 1, + 2, ...: n distinct colours.
TColors Series(int n, uint32_t from = 1)
{
    TColors colors;
    for (int i = 0; i < n; ++i)
        colors.push_back(0xFF000000u + from + uint32_t(i));
    return colors;
}

// Gives the exact bytes the list writes, which the file tests compare with the content on disk.
QByteArray Record(const TCustomColors& list)
{
    return WrittenBytes([&](TWriter& writer) { list.Write(writer); });
}

// Reads a record into list; the read error or "", and the integer after the record (or -1).
QString ReadRecord(TCustomColors& list, const QByteArray& bytes, int32_t* after = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    try {
        list.Read(reader);
        // Reading one more integer shows where the record left the stream; it must be the value
        // written right behind it.
        if (after)
            *after = reader.EndOfStream() ? -1 : reader.ReadInteger();
    } catch (const EReadError& e) {
        // Only read errors become text. Another exception passes through and fails the test.
        return e.Message();
    }
    return {};
}

// Keeps the process-wide list of the other tests.
class CustomColorsFile : public testing::Test
{
protected:
    // Runs after a failed ASSERT as well, so a changed list does not reach the next test.
    void TearDown() override { CustomColors.SetDefault(); }

    QString Path(const char* name) const { return FDir.filePath(QString::fromLatin1(name)); }
    void Put(const char* name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Get(const char* name) const
    {
        QFile file(Path(name));
        // "(none)" keeps a file that cannot be opened apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    QTemporaryDir FDir;
};

TEST(CustomColors, DefaultList)
{
    const TColors defaults = TCustomColors().Items();
    ASSERT_EQ(defaults.size(), 14u);
    EXPECT_EQ(defaults.front(), 0xFF000000u);
    // The checked entries lie 120 degrees and four places apart, between black at the front and
    // white at the end.
    EXPECT_EQ(defaults[1], 0xFFFF0000u); // hue 0
    EXPECT_EQ(defaults[5], 0xFF00FF00u); // hue 120
    EXPECT_EQ(defaults[9], 0xFF0000FFu); // hue 240
    EXPECT_EQ(defaults.back(), 0xFFFFFFFFu);
    // Assign drops repeats, so an unchanged result also shows that the defaults are distinct.
    EXPECT_EQ(ListOf(defaults).Items(), defaults);
}

TEST(CustomColors, AddMovesToFront)
{
    struct Case
    {
        const char* Name;
        TColors Before;
        uint32_t Added;
        TColors After;
    };
    // Sixty is the most a list holds: a new colour pushes out the last entry, while one already
    // present only moves to the front.
    TColors full = Series(60);
    TColors fullNew = Series(59);
    fullNew.insert(fullNew.begin(), 0xFF123456u);
    TColors fullMoved = full;
    // Brings the last colour to the front and keeps the order of the other 59.
    std::rotate(fullMoved.begin(), fullMoved.end() - 1, fullMoved.end());
    const Case cases[] = {
        {"new", {1, 2, 3}, 9, {9, 1, 2, 3}},
        {"present", {1, 2, 3}, 3, {3, 1, 2}},
        {"first", {1, 2, 3}, 1, {1, 2, 3}},
        {"empty", {}, 7, {7}},
        {"alpha counts", {0xFF112233u}, 0x80112233u, {0x80112233u, 0xFF112233u}},
        {"61st drops the oldest", full, 0xFF123456u, fullNew},
        {"present in a full list", full, full.back(), fullMoved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TCustomColors list = ListOf(c.Before);
        list.Add(c.Added);
        EXPECT_EQ(list.Items(), c.After);
    }
}

TEST(CustomColors, RecordBytes)
{
    const TCustomColors list = ListOf({0xFFFFFFFFu, 0xFF000000u, 5});
    // A count of 3, then each colour as a signed integer in its shortest form: 0xFFFFFFFF is -1
    // and fits one byte after 0x02, 0xFF000000 needs four bytes after 0x04, low byte first, and 5
    // again needs one.
    const QByteArray bytes = Bytes({0x02, 0x03, 0x02, 0xFF, 0x04, 0x00, 0x00, 0x00, 0xFF, 0x02, 0x05});
    EXPECT_EQ(Hex(Record(list)), Hex(bytes));

    TCustomColors read = ListOf({});
    EXPECT_EQ(ReadRecord(read, bytes), QString());
    EXPECT_EQ(read, list);

    // Other integer forms; a 64-bit value keeps its low 32 bits.
    EXPECT_EQ(ReadRecord(read, Bytes({0x03, 0x02, 0x00, 0x13, 0x00, 0x00, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12,
                                      0x03, 0xFF, 0x7F})),
              QString());
    // The eight bytes after 0x13 are 0x1234567812340000, of which 0x12340000 remains.
    EXPECT_EQ(read.Items(), (TColors{0x12340000u, 0x7FFFu}));
}

TEST(CustomColors, RecordKeepsTheFirstSixtyDistinct)
{
    // 70 values with repeats; the stream stands after the record all the same.
    TColors values = Series(30);
    // The two repeats take no place: 30 + 2 + 38 values are 68 distinct ones, and the first 60 of
    // these are the first series and 30 of the second.
    values.insert(values.end(), {0xFF000001u, 0xFF000002u});
    const TColors more = Series(38, 100);
    values.insert(values.end(), more.begin(), more.end());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        TWriter writer(&buffer);
        writer.WriteInteger(int32_t(values.size()));
        for (uint32_t v : values)
            writer.WriteInteger(int32_t(v));
        writer.WriteInteger(int32_t(4711));
    }
    TCustomColors list;
    int32_t after = 0;
    EXPECT_EQ(ReadRecord(list, buffer.data(), &after), QString());
    // The marker is read correctly only if Read consumes all 70 values and does not stop once the
    // list is full.
    EXPECT_EQ(after, 4711);
    TColors expected = Series(30);
    const TColors kept = Series(30, 100);
    expected.insert(expected.end(), kept.begin(), kept.end());
    EXPECT_EQ(list.Items(), expected);
}

TEST(CustomColors, DamagedRecordLeavesTheList)
{
    const QByteArray whole = Record(ListOf({0xFFFFFFFFu, 0xFF000000u, 5}));
    std::vector<QByteArray> damaged;
    // Covers each cut from no bytes at all up to one byte short of the whole record.
    for (int n = 0; n < whole.size(); ++n)
        damaged.push_back(whole.left(n));
    damaged.push_back(Bytes({0x02, 0xFF}));                               // negative count
    damaged.push_back(Bytes({0x04, 0xFF, 0xFF, 0xFF, 0x7F, 0x02, 0x01})); // count beyond the bytes left
    // This count is 0x100000000. Cut to 32 bits it would be 0 and pass as an empty list, so it has
    // to be checked at full width.
    damaged.push_back(Bytes({0x13, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x01}));
    damaged.push_back(Bytes({0x02, 0x02, 0x02, 0x01, 0x06, 0x01, 0x41})); // a string for a colour
    damaged.push_back(Bytes({0x09, 0x02, 0x01}));                         // a Boolean for the count
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(Hex(bytes).toStdString());
        TCustomColors list = ListOf({1, 2});
        EXPECT_NE(ReadRecord(list, bytes), QString());
        // Some records fail only after valid colours have been read, so the list may change only
        // once the whole record is in.
        EXPECT_EQ(list.Items(), (TColors{1, 2}));
    }
}

TEST_F(CustomColorsFile, RoundTripThroughTheFile)
{
    // Partial alpha and the value 0 must survive the file as well.
    CustomColors.Assign({0x80FF0000u, 0xFF00FF00u, 0u});
    ASSERT_TRUE(SaveCustomColors(Path("a.clrs")));
    EXPECT_EQ(Get("a.clrs"), Record(CustomColors));
    // Saving again replaces the file whole.
    CustomColors.Add(0xFF0000FFu);
    ASSERT_TRUE(SaveCustomColors(Path("a.clrs")));
    // Without this reset a load that did nothing would go unnoticed.
    CustomColors.SetDefault();
    EXPECT_TRUE(LoadCustomColors(Path("a.clrs")));
    EXPECT_EQ(CustomColors.Items(), (TColors{0xFF0000FFu, 0x80FF0000u, 0xFF00FF00u, 0u}));

    // A file with the count 0 is a whole, empty list.
    Put("empty.clrs", Bytes({0x02, 0x00}));
    EXPECT_TRUE(LoadCustomColors(Path("empty.clrs")));
    // An empty list is a valid state and must not be replaced by the defaults.
    EXPECT_EQ(CustomColors.Count(), 0);
}

TEST_F(CustomColorsFile, MissingOrDamagedFileGivesTheDefaults)
{
    const QByteArray whole = Record(ListOf({0xFFFFFFFFu, 0xFF000000u, 5}));
    struct Case
    {
        const char* Name;
        QByteArray Bytes;
    };
    // A file must hold the record and nothing else. Read by itself tolerates bytes behind the
    // record, so the check for the file's end belongs to loading.
    const Case cases[] = {
        {"cut", whole.left(whole.size() - 1)},
        {"more behind the record", whole + Bytes({0x02, 0x01})},
        {"count beyond the file", Bytes({0x04, 0xFF, 0xFF, 0xFF, 0x7F})},
        {"empty file", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Different from the defaults, so the comparison below proves that the failed load put
        // them there.
        CustomColors.Assign({1, 2, 3});
        Put("bad.clrs", c.Bytes);
        EXPECT_FALSE(LoadCustomColors(Path("bad.clrs")));
        EXPECT_EQ(CustomColors, TCustomColors());
    }
    CustomColors.Assign({1, 2, 3});
    EXPECT_FALSE(LoadCustomColors(Path("missing.clrs")));
    EXPECT_EQ(CustomColors, TCustomColors());
}

TEST_F(CustomColorsFile, FileNameAndFailedSave)
{
    const QString savedDir = LocalAppDataDir;
    const QString savedBase = ExeBaseName;
    // The slash is needed because folder, base name and ".clrs" are joined directly.
    LocalAppDataDir = FDir.path() + QStringLiteral("/");
    ExeBaseName = QStringLiteral("Qor5_Main");
    EXPECT_EQ(CustomColorsFileName(), FDir.path() + QStringLiteral("/Qor5_Main.clrs"));
    EXPECT_TRUE(SaveCustomColors());
    EXPECT_TRUE(QFile::exists(Path("Qor5_Main.clrs")));
    LocalAppDataDir.clear();
    // Without a folder there is no name, and saving under the empty name has to report failure.
    EXPECT_EQ(CustomColorsFileName(), QString());
    EXPECT_FALSE(SaveCustomColors());
    LocalAppDataDir = savedDir;
    ExeBaseName = savedBase;

    // A folder that does not exist: nothing written, the list unchanged.
    CustomColors.Assign({1, 2});
    EXPECT_FALSE(SaveCustomColors(Path("nicht-da/x.clrs")));
    EXPECT_EQ(CustomColors.Items(), (TColors{1, 2}));
}

TEST_F(CustomColorsFile, FailedStepLeavesThePreviousFile)
{
    CustomColors.Assign({1, 2, 3});
    ASSERT_TRUE(SaveCustomColors(Path("c.clrs")));
    const QByteArray previous = Get("c.clrs");
    CustomColors.Add(4);
    // Fails the first file step, then the second and so on, until failAt lies beyond the last step
    // and the save succeeds.
    for (int failAt = 1;; ++failAt) {
        SCOPED_TRACE(failAt);
        // Made anew in each pass so that its count of steps starts again.
        TFailingFileOps ops(PosixFileOps(), failAt);
        const bool saved = SaveCustomColors(Path("c.clrs"), ops);
        if (saved) {
            // A success in the first pass would mean that saving does not go through these file
            // operations at all.
            EXPECT_GT(failAt, 1);
            EXPECT_EQ(Get("c.clrs"), Record(CustomColors));
            break;
        }
        EXPECT_EQ(Get("c.clrs"), previous);
        // No half-written helper file may stay behind either.
        EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("c.clrs")});
        // Ends the loop if no save ever succeeds.
        ASSERT_LT(failAt, 50);
    }
}

} // namespace

} // namespace CustomColorsTest
