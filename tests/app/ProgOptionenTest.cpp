/*
 * Checks the program options kept in Qor.opt: defaults and stored values, the keys made from file
 * paths, the history of recent files with its menu, the favourite pictures and the exchange of the
 * global instance. The fixture gives each test a folder of its own and points PersonalDir into it.
 * Typically a test writes a file with Store(), loads it with ReadOptions() and then compares
 * members or the ini file behind OptFile(). The update values come from a separate call,
 * ReadOptUpdate(), made after ReadOptions().
 */
#include "app/ProgOptionen.h"
#include "TestSupport.h"
#include "foundation/MyMemIniFile.h"
#include "document/Layers.h"
#include "foundation/Basics.h"
#include "foundation/DynStringTabs.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include <vector>

namespace ProgOptionenTest {

namespace {

// Holds the temporary folder and the helpers that place files in it and read them back.
class ProgOptionenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        Dir = FDir.path() + "/";
        // PersonalDir is shared by the whole process, so its value is kept here and put back in
        // TearDown() for the tests that follow.
        FSavedPersonal = PersonalDir;
        PersonalDir = Dir + "Dokumente/";
    }
    void TearDown() override
    {
        PersonalDir = FSavedPersonal;
    }
    // Leaves an empty file and returns its full path, for tests in which it matters that a file
    // exists. EXPECT is used because the ASSERT macros cannot stand in a function that returns a
    // value.
    QString Touch(const QString& name)
    {
        QFile f(Dir + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return Dir + name;
    }
    // Writes the bytes as given and replaces an older file of that name.
    void Store(const QString& name, const QByteArray& text)
    {
        QFile f(Dir + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // A file that cannot be opened gives an empty array, so a comparison fails on the content and
    // not here.
    QByteArray Load(const QString& name)
    {
        QFile f(Dir + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Deletes the folder with everything in it when the fixture object goes.
    QTemporaryDir FDir;
    QString Dir;
    QString FSavedPersonal;
};

TEST_F(ProgOptionenTest, MissingFileGivesTheDefaultsAndWritesThemBack)
{
    {
        // The block ends this object's life before the second one reads, because the file is
        // written only then.
        TProgOptionen options;
        // Set against its default, so the false expected below shows that reading resets a value
        // the file does not hold.
        options.Entwurf = true;
        // False says that there was no file to read; the members hold their defaults all the same.
        EXPECT_FALSE(options.ReadOptions(Dir + "Qor.opt"));
        EXPECT_TRUE(options.FBackupFile);
        EXPECT_TRUE(options.FGalerieConfirm);
        EXPECT_TRUE(options.FInternetConfirm);
        EXPECT_TRUE(options.FWarnKeinDru);
        EXPECT_FALSE(options.Entwurf);
        EXPECT_TRUE(options.MarkInnere);
        EXPECT_TRUE(options.Lineal);
        EXPECT_EQ(options.ProgrammStart, 0);
        EXPECT_EQ(options.MoveSizeStep, 10.0f);
        EXPECT_TRUE(options.DlgAutoUpdate);
        EXPECT_EQ(options.PicturePath, PersonalDir);
        EXPECT_EQ(options.OldLayoutPath, PersonalDir);
        EXPECT_EQ(options.LayoutPath, "");
        EXPECT_EQ(options.History().Count(), 0);
        options.ReadOptUpdate();
        EXPECT_EQ(options.FUpdDownloadPath, Dir + "Downloads/");
        EXPECT_EQ(options.FUpdIntervall, 0);
        EXPECT_FALSE(options.FUpdLastSearch.isValid());
        // 0.1 has no exact binary form, so the second read also proves that the value survives the
        // way through text.
        options.MoveSizeStep = 0.1f;
        options.WriteOptions();
        // Saved by the destructor.
    }
    TProgOptionen options;
    // The same call now finds the file the first object left.
    EXPECT_TRUE(options.ReadOptions(Dir + "Qor.opt"));
    EXPECT_TRUE(options.FBackupFile);
    EXPECT_TRUE(options.FGalerieConfirm);
    EXPECT_EQ(options.MoveSizeStep, 0.1f);
    EXPECT_EQ(options.OldLayoutPath, PersonalDir);
}

TEST_F(ProgOptionenTest, ValuesAndFoldersAsStored)
{
    // The text mixes complete values with awkward ones: folders without a closing slash, an empty
    // folder, a root folder given twice and a number that is too large.
    Store("Qor.opt", "[]\r\nRootPath=/daten\r\n[Status]\r\nBackupFile=0\r\nEntwurf=1\r\nMoveSizeStep=1\r\n"
                     "Programm-Start=2\r\n[Main]\r\nPicturePath=/bilder\r\nOldLayoutPath=\r\n"
                     "RootPath=/anders/\r\n[Update]\r\nIntervall=258\r\nDownloadPath=/dl\r\n");
    TProgOptionen options;
    ASSERT_TRUE(options.ReadOptions(Dir + "Qor.opt"));
    options.ReadOptUpdate();
    EXPECT_FALSE(options.FBackupFile);
    EXPECT_TRUE(options.FGalerieConfirm);
    EXPECT_TRUE(options.Entwurf);
    EXPECT_EQ(options.MoveSizeStep, 1.0f);
    EXPECT_EQ(options.ProgrammStart, 2);
    // The root in the unnamed section wins over the one in [Main], and the missing slash is added.
    EXPECT_EQ(options.RootPath, "/daten/");
    EXPECT_EQ(options.PicturePath, "/bilder/");
    // The key is there but empty, and the folder becomes Layouts/ below the root.
    EXPECT_EQ(options.OldLayoutPath, "/daten/Layouts/");
    // Only the low byte of the number counts: 258 - 256 = 2.
    EXPECT_EQ(options.FUpdIntervall, 2);
    EXPECT_EQ(options.FUpdDownloadPath, "/dl/");
}

TEST_F(ProgOptionenTest, KeysAreLookup3OfTheUtf16Path)
{
    // The zero-length vector of lookup3.
    EXPECT_EQ(static_cast<uint32_t>(FileHash("")), 0xDEADBEEFu);
    const QString path = QString::fromUtf8("/home/ä/Etikett.kvl");
    QByteArray utf16le;
    // Low byte first for each UTF-16 unit: the letter ä, U+00E4, gives E4 00.
    for (QChar ch : path)
        utf16le.append(char(ch.unicode() & 0xFF)).append(char(ch.unicode() >> 8));
    // The length passed is in bytes, twice the number of characters, and the start value is 0.
    // Another choice would give other keys than those already stored in files.
    EXPECT_EQ(static_cast<uint32_t>(FileHash(path)), HashLittle(utf16le.constData(), utf16le.size(), 0));
    // Upper and lower case count, even in the suffix alone.
    EXPECT_NE(FileHash(path), FileHash(QString::fromUtf8("/home/ä/Etikett.KVL")));
    // Keys have eight upper-case hex digits: small values are filled with zeros, negative ones
    // appear as two's complement.
    EXPECT_EQ(HashKey(-1), "FFFFFFFF");
    EXPECT_EQ(HashKey(0x1A2B), "00001A2B");
    EXPECT_EQ(HashKey(int32_t(0x80000000)), "80000000");
}

TEST_F(ProgOptionenTest, EntryLinesAreParsed)
{
    struct Case
    {
        QString Line;
        bool Computed; // hash of the path instead of the key
        int32_t Hash;
        QString Path, Name, Suffix;
    };
    // A key is taken over when it is a hex number other than zero that fits 32 bits; it may be
    // shorter than eight digits. "xyz", a zero, nine digits or no key at all lead to the hash of
    // the path. Suffixes come out in lower case.
    const std::vector<Case> cases = {
        {"0000ABCD=/a/b/Name.KVL", false, 0xABCD, "/a/b/", "Name", ".kvl"},
        {"FFFFFFFE=/a/x.kvl", false, -2, "/a/", "x", ".kvl"},
        {"00000000=/a/b/Name.kvl", true, 0, "/a/b/", "Name", ".kvl"},
        {"xyz=/a/b/Name.kvl", true, 0, "/a/b/", "Name", ".kvl"},
        {"123456789=/a/b/Name.kvl", true, 0, "/a/b/", "Name", ".kvl"},
        {"/ohne/Gleich.Tif", true, 0, "/ohne/", "Gleich", ".tif"},
        {"1=ohne Ordner", false, 1, "", "ohne Ordner", ""},
        {"=", true, 0, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line.toStdString());
        const THashFileInfo info(nullptr, c.Line);
        // Without an equals sign indexOf gives -1, so mid(0) takes the whole line as the path.
        const QString path = c.Line.mid(c.Line.indexOf('=') + 1);
        EXPECT_EQ(info.FHashValue, c.Computed ? FileHash(path) : c.Hash);
        EXPECT_EQ(info.FFilePath, c.Path);
        EXPECT_EQ(info.FFilename, c.Name);
        EXPECT_EQ(info.FFileSuffix, c.Suffix);
    }
}

TEST_F(ProgOptionenTest, HistoryReadKeepsExistingFilesInOrder)
{
    const QString a = Touch("A.kvl"), b = Touch("B.kvl"), c = Touch("C.kvl");
    // Five lines for three files: a zero key, a bad key with a file that does not exist, a valid
    // key, a line without a key, and one that repeats both an earlier key and an earlier file. The
    // second and the last must leave no entry.
    Store("Qor.opt", ("[History]\r\n00000000=" + a + "\r\nzz=" + Dir + "fehlt.kvl\r\n0000ABCD=" + b + "\r\n" +
                      c + "\r\n0000ABCD=" + c + "\r\n")
                         .toUtf8());
    TProgOptionen options;
    ASSERT_TRUE(options.ReadOptions(Dir + "Qor.opt"));
    ASSERT_EQ(options.History().Count(), 3);
    EXPECT_EQ(options.HistoryFileName(0), a);
    EXPECT_EQ(options.History().Infos(0)->FHashValue, FileHash(a));
    EXPECT_EQ(options.HistoryFileName(1), b);
    // A usable stored key is kept as it is and not checked against the path.
    EXPECT_EQ(options.History().Infos(1)->FHashValue, 0xABCD);
    EXPECT_EQ(options.HistoryFileName(2), c);
    // An index past the end gives an empty name.
    EXPECT_EQ(options.HistoryFileName(3), "");
    // The most recent file is the one at index 0.
    EXPECT_EQ(options.HistoryLastFile(), a);
}

TEST_F(ProgOptionenTest, HistoryAddMovesToFrontAndWritesOnlyOnChange)
{
    TProgOptionen options;
    options.ReadOptions(Dir + "Qor.opt");
    // The ini file in memory, where changes to the history can be seen without saving.
    TMyMemIniFile& ini = *options.OptFile();
    options.HistoryAdd("/l/A.kvl");
    options.HistoryAdd("/l/B.kvl");
    // The newest entry stands first in the section too.
    EXPECT_EQ(ini.ReadSectionValues("History"), QStringList({HashKey(FileHash("/l/B.kvl")) + "=/l/B.kvl",
                                                             HashKey(FileHash("/l/A.kvl")) + "=/l/A.kvl"}));
    // A foreign key serves as a tell-tale: writing the history anew replaces the section and wipes
    // it out.
    ini.WriteString("History", "Merker", "x");
    // B already stands in front, so nothing changes and the section is left alone.
    options.HistoryAdd("/l/B.kvl");
    EXPECT_EQ(ini.ReadString("History", "Merker", ""), "x");
    // A moves from second place to the front, which is a change, so the section is rewritten and
    // the marker is gone. The count below stays 2 because the file is moved and not added again.
    options.HistoryAdd("/l/A.kvl");
    EXPECT_EQ(ini.ReadString("History", "Merker", ""), "");
    EXPECT_EQ(options.HistoryLastFile(), "/l/A.kvl");
    EXPECT_EQ(options.History().Count(), 2);
    options.HistoryDelete("/l/A.kvl");
    EXPECT_EQ(ini.ReadSectionValues("History"), QStringList({HashKey(FileHash("/l/B.kvl")) + "=/l/B.kvl"}));
}

TEST_F(ProgOptionenTest, HistoryKeepsTheHundredMostRecent)
{
    TProgOptionen options;
    options.ReadOptions(Dir + "Qor.opt");
    // The loop runs up to and including the limit and so adds one file too many: L0 to L100 are
    // 101 names, and L0, the oldest, has to drop out.
    for (int i = 0; i <= THistoryInfos::HistoryMax; ++i)
        options.HistoryAdd(QString("/l/L%1.kvl").arg(i));
    EXPECT_EQ(options.History().Count(), 100);
    EXPECT_EQ(options.HistoryFileName(0), "/l/L100.kvl");
    EXPECT_EQ(options.HistoryFileName(99), "/l/L1.kvl");
    EXPECT_FALSE(options.History().HasFile(QString("/l/L0.kvl")));
    EXPECT_EQ(options.OptFile()->ReadSectionValues("History").size(), 100);
}

TEST_F(ProgOptionenTest, OldHistoryFormatIsConverted)
{
    struct Case
    {
        const char* Name;
        bool BareExists;
        QStringList Expected;
    };
    Touch("Alt.kvl");
    const QString bare = Dir + "Alt.kvl";
    // Only a bare name is looked up in the layout folder and dropped if it is missing. The entry
    // with a full path stays although no such file exists.
    const std::vector<Case> cases = {
        {"bare name found under the layout folder", true, {"/x/y/Neu.kvl", bare}},
        {"bare name missing", false, {"/x/y/Neu.kvl"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts without the file the previous one converted.
        QFile::remove(Dir + "Qor.opt");
        // The folder "leer/" is never created, so the bare name cannot be found there.
        const QString folder = c.BareExists ? Dir : Dir + "leer/";
        // The old form keeps all names in one value, divided by bars and without suffix. The last
        // name is the most recent, so the converted list begins with Neu.
        Store("Qor.opt",
              ("[Main]\r\nOldLayoutPath=" + folder + "\r\n[Status]\r\nHistory=Alt|/x/y/Neu\r\n").toUtf8());
        TProgOptionen options;
        ASSERT_TRUE(options.ReadOptions(Dir + "Qor.opt"));
        QStringList names;
        for (int i = 0; i < options.History().Count(); ++i)
            names << options.HistoryFileName(i);
        EXPECT_EQ(names, c.Expected);
        // Converted and saved at once.
        EXPECT_TRUE(Load("Qor.opt").contains("[History]\r\n" + HashKey(FileHash("/x/y/Neu.kvl")).toUtf8()));
    }
}

TEST_F(ProgOptionenTest, HistoryFillMenu)
{
    struct Case
    {
        int Entries;
        bool LayoutOpen;
        bool Result;
        int Items;
        QString First;
    };
    // At most ten files are offered, newest first. While a layout is open, entry 0 is passed over:
    // twelve files then give L10 to L1 instead of L11 to L2, and a single file leaves nothing to
    // show.
    const std::vector<Case> cases = {
        {0, false, false, 0, ""}, {1, true, false, 0, ""},      {1, false, true, 1, "L0"},
        {2, true, true, 1, "L0"}, {12, false, true, 10, "L11"}, {12, true, true, 10, "L10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Entries << " entries, open " << c.LayoutOpen);
        // No file is read here; the history starts empty and lives in memory.
        TProgOptionen options;
        for (int i = 0; i < c.Entries; ++i)
            options.HistoryAdd(QString("/l/L%1.kvl").arg(i));
        options.LayoutOpen = [&] { return c.LayoutOpen; };
        QMenu menu;
        // This older entry must disappear, otherwise the item counts would be one too high, even
        // where the result is false.
        menu.addAction("alt");
        QAction* clicked = nullptr;
        EXPECT_EQ(options.HistoryFillMenu(&menu, [&](QAction* a) { clicked = a; }), c.Result);
        const QList<QAction*> actions = menu.actions();
        ASSERT_EQ(actions.size(), c.Items);
        if (c.Items == 0)
            continue;
        EXPECT_EQ(actions[0]->text(), c.First);
        EXPECT_EQ(actions[0]->statusTip(), "/l/" + c.First + ".kvl");
        // Each action carries its index in the history, not its place in the menu, so the first
        // one has 1 when entry 0 was passed over.
        const int first = c.LayoutOpen ? 1 : 0;
        EXPECT_EQ(actions[0]->data().toInt(), first);
        // Triggering the last item shows that the handler receives the action that was clicked.
        actions.last()->trigger();
        EXPECT_EQ(clicked, actions.last());
    }
}

TEST_F(ProgOptionenTest, FavouritesSortedOnceAndWrittenWhenChanged)
{
    TProgOptionen options;
    options.ReadOptions(Dir + "Qor.opt");
    THashFileInfos& fav = options.FavImages();
    // Four calls with one name twice, so three entries remain.
    for (const char* name : {"/b/Z.png", "/b/A.PNG", "/b/Z.png", "/b/M.jpg"})
        fav.AddFile(name);
    ASSERT_EQ(fav.Count(), 3);
    // The list is ordered by hash as a signed number; the strict comparison also rules out two
    // equal entries.
    for (int i = 1; i < fav.Count(); ++i)
        EXPECT_LT(fav.Items(i - 1)->FHashValue, fav.Items(i)->FHashValue);
    EXPECT_TRUE(fav.HasFile(QString("/b/A.PNG")));
    // The file is found under the spelling it was added with, while its full name shows the suffix
    // in lower case.
    EXPECT_EQ(fav.FindFile(QString("/b/A.PNG"))->Fullname(), "/b/A.png");
    // The marker sits in the section of a list that was not touched. It must outlast
    // WriteOptions(), which may rewrite only lists that have changed.
    options.OptFile()->WriteString("Graphics", "Merker", "x");
    options.WriteOptions();
    EXPECT_EQ(options.OptFile()->ReadSectionValues("Bitmaps").size(), 3);
    EXPECT_EQ(options.OptFile()->ReadString("Graphics", "Merker", ""), "x");
    fav.DeleteFile(FileHash("/b/M.jpg"));
    EXPECT_EQ(fav.Count(), 2);
    // Removing an entry marks the list as changed just as adding one does.
    EXPECT_TRUE(fav.Changed());
}

TEST_F(ProgOptionenTest, DamagedFileReadsWithoutHarm)
{
    // Lines without a path, an overlong key and bytes that are no text must neither stop the
    // reading nor leave entries in the history.
    QByteArray text = "[History]\r\n=\r\n==\r\nFFFFFFFFFFFFFFFFFFFF=\r\n[Favorites]\r\n\x01\x02=\xff\xfe\r\n"
                      "[Bitmaps]\r\n";
    // The last digit runs from 0 to 9, so 2000 lines share ten keys.
    for (int i = 0; i < 2000; ++i)
        text += "0000000" + QByteArray::number(i % 10) + "=/x/" + QByteArray::number(i) + ".png\r\n";
    text += "[Status]\r\nMoveSizeStep=nan\r\nBackupFile=ja\r\n[Update]\r\nLastSearch=99.99.9999\r\n";
    Store("Qor.opt", text);
    TProgOptionen options;
    ASSERT_TRUE(options.ReadOptions(Dir + "Qor.opt"));
    options.ReadOptUpdate();
    EXPECT_EQ(options.History().Count(), 0);
    // The file keeps one line per key.
    EXPECT_EQ(options.FavImages().Count(), 10);
    // "nan", "ja" and an impossible date are not accepted as values: the first two leave the
    // defaults in place, the date stays invalid.
    EXPECT_EQ(options.MoveSizeStep, 10.0f);
    EXPECT_TRUE(options.FBackupFile);
    EXPECT_FALSE(options.FUpdLastSearch.isValid());
}

TEST_F(ProgOptionenTest, TexturesAreMarkedInMemory)
{
    TProgOptionen options;
    options.ReadOptions(Dir + "Qor.opt");
    EXPECT_TRUE(options.TextureNotMarked("Holz"));
    // A mark concerns one name only; "Stein" still counts as not marked below.
    options.TextureMark("Holz");
    EXPECT_FALSE(options.TextureNotMarked("Holz"));
    EXPECT_TRUE(options.TextureNotMarked("Stein"));
}

} // namespace

namespace {

// The layout-specific options read their own values after the common ones.
class TEigeneOptionen : public TProgOptionen
{
public:
    QString Eigen;
    // Copies PicturePath at the moment the derived part runs, as evidence that the common values
    // were already there.
    QString MainAtRead;

protected:
    void ReadValues() override
    {
        // The base call has to come first, since the lines after it rely on the values it reads.
        TProgOptionen::ReadValues();
        MainAtRead = PicturePath;
        Eigen = OptFile()->ReadString("Eigen", "Wert", "leer");
    }
};

TEST_F(ProgOptionenTest, InstalledSubclassIsTheInstanceAndReadsAfterTheBase)
{
    Store("Qor.opt", "[Main]\r\nPicturePath=/bilder/\r\n[Eigen]\r\nWert=da\r\n");
    auto owned = std::make_unique<TEigeneOptionen>();
    // Ownership moves away in the next step, so the plain pointer is kept to compare addresses and
    // reach the added members.
    TEigeneOptionen* options = owned.get();
    SetProgOptionen(std::move(owned));
    EXPECT_EQ(&ProgOptionen(), options);
    // Called through the global instance, this must arrive at the overridden ReadValues().
    EXPECT_TRUE(ProgOptionen().ReadOptions(Dir + "Qor.opt"));
    EXPECT_EQ(options->MainAtRead, "/bilder/");
    EXPECT_EQ(options->Eigen, "da");
    // Takes the test's object out again so that later tests do not meet it. After this only the
    // pointer's address may be used, as in the comparison below.
    SetProgOptionen(nullptr);
    EXPECT_NE(&ProgOptionen(), options);
}

} // namespace

} // namespace ProgOptionenTest
