/*
 * Runs the file helpers against real files and compares what lands on disk, and also checks name
 * splitting, bus detection from a path string and the beep sink. Tests that need a disk use a
 * fixture that makes a temporary directory and points the home, config and runtime variables into
 * it, so settings and temporary files land there. The directory and the variables last as long as
 * the fixture object, while the settings store is closed earlier, in TearDown.
 */
#include "foundation/FileStuff.h"
#include "foundation/Exceptions.h"
#include "foundation/RegStuff.h"
#include "platform/win/Beep.h"
#include "platform/win/Drives.h"

#include "TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace FileStuffTest {

namespace {

// A failed ASSERT leaves this helper only, so the calling test carries on. The file is closed when
// f goes out of scope, so the bytes can be read back as soon as the call returns.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that can't be opened gives the same empty array as an empty file, so a comparison with
// non-empty content also proves that the file exists.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FilesInTempTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FRoot.isValid());
        // The trailing slash lets the tests append relative names directly.
        Root = FRoot.path() + "/";
        FEnv.Set("HOME", QFile::encodeName(Root + "home"));
        FEnv.Set("XDG_CONFIG_HOME", QFile::encodeName(Root + "home/.config"));
        FEnv.Set("XDG_RUNTIME_DIR", QFile::encodeName(Root + "run"));
        // Temporary files are expected in this directory, so it is created up front.
        QDir().mkpath(Root + "run");
    }

    void TearDown() override
    {
        // This also runs after tests that never opened the store, so DoneRegStuff has to accept
        // being called without InitRegStuff.
        DoneRegStuff();
    }

    QString Root;

private:
    QTemporaryDir FRoot;
    TScopedEnvironment FEnv;
};

} // namespace

TEST(FileStuff, FileNameParts)
{
    EXPECT_EQ(ReplaceFileExt("/d/Layout.kvl", ".~kvl"), "/d/Layout.~kvl");
    // The dot belongs to the directory, so the extension is appended rather than replacing
    // everything after "/d".
    EXPECT_EQ(ReplaceFileExt("/d.x/Layout", ".kvl"), "/d.x/Layout.kvl");
    EXPECT_EQ(ExtractFileBaseName("/a.b/c"), "c");
    // Just the last extension is cut off.
    EXPECT_EQ(ExtractFileBaseName("/x/y.tar.gz"), "y.tar");
}

TEST(FileStuff, BusTypeFromTheDevicePath)
{
    // Both paths begin at a PCI root and end at a partition, so the result has to come from the
    // part between: 7 by way of usb2, 17 by way of nvme.
    EXPECT_EQ(BusTypeOfSysfsDevice("/sys/devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/"
                                   "6:0:0:0/block/sdb/sdb1"),
              7);
    EXPECT_EQ(BusTypeOfSysfsDevice("/sys/devices/pci0000:00/0000:00:1d.0/nvme/nvme0/nvme0n1/nvme0n1p2"), 17);
    EXPECT_EQ(BusTypeOfSysfsDevice(""), 0);
    EXPECT_FALSE(IsUsbDrive("/does/not/exist"));
}

TEST(FileStuff, BeepGoesToTheInjectedSink)
{
    // The sink is a plain function pointer: the beeps go to a static, emptied for each run.
    static std::vector<uint32_t> kinds;
    kinds.clear();
    SetBeepSink([](uint32_t kind) { kinds.push_back(kind); });
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBeep(MB_ICONQUESTION);
    // The sink is global, so it is taken out again; the MB_OK beep that follows must not reach the
    // vector.
    SetBeepSink(nullptr);
    MessageBeep(MB_OK);
    EXPECT_EQ(kinds, (std::vector<uint32_t>{MB_ICONEXCLAMATION, MB_ICONQUESTION}));
}

TEST_F(FilesInTempTree, CopyUnderAFreeNameAndFailedCopies)
{
    QDir().mkpath(Root + "s");
    QDir().mkpath(Root + "d");
    WriteFile(Root + "s/Bild.png", "new");
    WriteFile(Root + "d/Bild.png", "0");
    WriteFile(Root + "d/Bild1.png", "1");
    QString name;
    // Bild.png and Bild1.png are taken, so the number before the extension goes up to 2. The name
    // comes back without its folder.
    EXPECT_TRUE(CopyFileToUniqueName(Root + "s/Bild.png", Root + "d/", name));
    EXPECT_EQ(name, "Bild2.png");
    EXPECT_EQ(ReadFile(Root + "d/Bild2.png"), "new");

    // A missing target folder and a missing source both raise an exception, unlike CopyFiles,
    // which returns false.
    EXPECT_THROW(CopyFileToUniqueName(Root + "s/Bild.png", Root + "missing/", name), EFileError);
    EXPECT_THROW(CopyFileToUniqueName(Root + "s/none.png", Root + "d/", name), EFileError);
}

TEST_F(FilesInTempTree, CopyFilesReplacesAndReportsFailure)
{
    QDir().mkpath(Root + "s/sub");
    QDir().mkpath(Root + "d");
    WriteFile(Root + "s/a.bmp", "a");
    WriteFile(Root + "s/.b.bmp", "b");
    WriteFile(Root + "s/c.txt", "c");
    WriteFile(Root + "d/a.bmp", "old");
    int steps = 0;
    EXPECT_TRUE(CopyFiles(Root + "s", Root + "d", "*.bmp", [&] { ++steps; }));
    // The callback runs once per copied file: a.bmp and the hidden .b.bmp. The text file and the
    // subfolder don't count.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(ReadFile(Root + "d/a.bmp"), "a");
    EXPECT_TRUE(QFileInfo::exists(Root + "d/.b.bmp"));
    EXPECT_FALSE(QFileInfo::exists(Root + "d/c.txt"));
    EXPECT_FALSE(QFileInfo::exists(Root + "d/sub"));
    EXPECT_FALSE(CopyFiles(Root + "s", Root + "missing", "*.*"));
}

TEST_F(FilesInTempTree, TextFiles)
{
    WriteFile(Root + "bom.txt", Bytes({0xFF, 0xFE, 'A', 0, 'B', 0}));
    // There is no byte order mark here and the length is odd: the pairs give A and ü, and the
    // single last byte is dropped.
    WriteFile(Root + "plain.txt", Bytes({'A', 0, 0xFC, 0, 'B'}));
    EXPECT_EQ(LoadUnicodeTextFile(Root + "bom.txt"), "AB");
    EXPECT_EQ(LoadUnicodeTextFile(Root + "plain.txt"), QString::fromUtf8("Aü"));
    EXPECT_THROW(LoadUnicodeTextFile(Root + "none.txt"), EFileError);

    SaveTextToFile(QString::fromUtf8("Größe\nzwei\r\ndrei"), Root + "out.txt");
    // The text is written with one byte per character, a lone line feed becomes CR LF, an existing
    // CR LF isn't doubled, and the last line gets an ending too. The literal is split because the
    // "e" would otherwise be read as another hex digit of \xDF.
    EXPECT_EQ(ReadFile(Root + "out.txt"), QByteArray("Gr\xF6\xDF"
                                                     "e\r\nzwei\r\ndrei\r\n"));
    EXPECT_THROW(SaveTextToFile("x", Root + "missing/out.txt"), EFileError);
}

TEST_F(FilesInTempTree, CompareImportAndTemporaryFiles)
{
    QDir().mkpath(Root + "imp");
    WriteFile(Root + "Pic.png", QByteArray(5000, 'x'));
    // Same size as Pic.png and different in the last byte alone, so comparing sizes or just the
    // beginning isn't enough.
    WriteFile(Root + "Other.png", QByteArray(4999, 'x') + 'y');
    EXPECT_TRUE(CompareFiles(Root + "Pic.png", Root + "./Pic.png"));
    EXPECT_FALSE(CompareFiles(Root + "Pic.png", Root + "pic.png"));
    EXPECT_FALSE(CompareFiles(Root + "Pic.png", Root + "Other.png"));

    // The first import copies the file; the second finds equal content under that name and reuses
    // it. Once Pic.png differs, Pic1.png is created, and the last call finds that one equal and
    // reuses it, with or without a slash after the folder.
    EXPECT_EQ(ImportFileToFolder(Root + "Pic.png", Root + "imp"), Root + "imp/Pic.png");
    EXPECT_EQ(ImportFileToFolder(Root + "Pic.png", Root + "imp"), Root + "imp/Pic.png");
    WriteFile(Root + "imp/Pic.png", "changed");
    EXPECT_EQ(ImportFileToFolder(Root + "Pic.png", Root + "imp"), Root + "imp/Pic1.png");
    EXPECT_EQ(ImportFileToFolder(Root + "Pic.png", Root + "imp/"), Root + "imp/Pic1.png");

    const QString a = GetTempFileNameTS("Img");
    const QString b = GetTempFileNameTS("Img");
    EXPECT_NE(a, b);
    for (const QString& t : {a, b}) {
        EXPECT_TRUE(t.startsWith(Root + "run/~Vyb")) << t.toStdString();
        EXPECT_TRUE(t.endsWith("Img.tmp")) << t.toStdString();
        // The file already exists when the name is returned, which keeps the second call from
        // choosing the same name.
        EXPECT_TRUE(QFileInfo(t).isFile());
    }
}

TEST_F(FilesInTempTree, StatusFlagsInTheUserStore)
{
    InitRegStuff();
    EXPECT_TRUE(RegReadBool("Status\\", "Mark-DruBereich", true));
    EXPECT_FALSE(RegReadBool("Status\\", "SDVariabel", false));
    RegWriteBool("Status\\", "SDVariabel", true);
    RegWriteBool("Status\\", "Mark-DruBereich", false);
    // Closing and reopening the store makes the later reads depend on what was saved to disk, not
    // on values held in memory.
    DoneRegStuff();
    EXPECT_FALSE(RegReadBool("Status\\", "SDVariabel", false)); // store closed: default
    InitRegStuff();
    EXPECT_TRUE(RegReadBool("Status\\", "SDVariabel", false));
    EXPECT_FALSE(RegReadBool("Status\\", "Mark-DruBereich", true));
    EXPECT_TRUE(QFileInfo::exists(Root + "home/.config/Tarnholm/registry.ini"));
}

} // namespace FileStuffTest
