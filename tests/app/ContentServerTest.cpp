/*
 * Tests the online update check, the installer download, the unpacking of texture packages and the
 * start folder of the directory chooser, using real files in temporary directories. The update
 * tests share a fixture that points the program at a loopback server, a fixed date and a test key,
 * so each answer the program gets is one the test has set. A version text leads to release notes
 * or to an installer, which is kept only when its signature fits. The texture tests build zip
 * archives in memory and then look at both the returned picture list and what reached the disk.
 */
#include "app/DlgProgUpdate.h"
#include "app/DlgTextureDownload.h"
#include "app/ProgOptionen.h"
#include "app/ProgUpdate.h"
#include "controls/DlgSelectDirectory.h"
#include "foundation/Exceptions.h"
#include "foundation/HTTPClient.h"
#include "foundation/MyDate.h"
#include "printing/Herstellermodus.h"
#include "platform/win/RegistryStore.h"

#include "LoopbackHttpServer.h"
#include "TestSigning.h"
#include "TestSupport.h"
#include "ZipBuilder.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Options, date source and installation file are program-wide, so whatever SetUp changes here has
// to be undone in TearDown, or later tests would run with it.
class ContentUpdate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FEnv.Set("XDG_CONFIG_HOME", QFile::encodeName(FDir.filePath("cfg")));
        TRegistryStore().WriteString(OnlineSettingsKey(), "Update", FServer.Url("/upd/"));
        TProgOptionen& opt = ProgOptionen();
        // The old values must be taken before the next line replaces the download path.
        FSaved = {opt.FUpdIntervall, opt.FUpdLastSearch, opt.FUpdDownloadPath};
        opt.FUpdDownloadPath = FDir.filePath("down/");
        SetTodaySource([] { return QDate(2026, 3, 18); });
        const QString ini = FDir.filePath("Installation.ini");
        QFile file(ini);
        file.open(QIODevice::WriteOnly);
        file.write("[Update]\nPublicKey=" + TestPublicKey().toHex() + "\n");
        // Closing flushes the buffered key to disk, so it is there for whoever opens the path
        // afterwards.
        file.close();
        SetInstallationsDatei(ini);
    }
    void TearDown() override
    {
        TProgOptionen& opt = ProgOptionen();
        opt.FUpdIntervall = std::get<0>(FSaved);
        opt.FUpdLastSearch = std::get<1>(FSaved);
        opt.FUpdDownloadPath = std::get<2>(FSaved);
        SetTodaySource(nullptr);
        SetInstallationsDatei({});
    }
    // Declared first and so destroyed last: the directory outlives the members below it.
    QTemporaryDir FDir;
    TScopedEnvironment FEnv;
    TLoopbackHttpServer FServer;
    std::tuple<uint8_t, QDate, QString> FSaved;
};

} // namespace

TEST_F(ContentUpdate, DueAcrossTheYearTurn)
{
    // Interval 1 is due even if the last search was today, 2 once the day differs, 3 once the ISO
    // week or its year differs, and 4 is not due even without an earlier search. The week's own
    // year counts, not the calendar year: 29 December 2025 and 2 January 2026 share a week, so
    // nothing is due.
    struct TCase
    {
        uint8_t Interval;
        QDate Last, Today;
        bool Due;
    } cases[] = {
        {0, {}, {2026, 3, 18}, true},
        {1, {2026, 3, 18}, {2026, 3, 18}, true},
        {2, {2026, 3, 18}, {2026, 3, 18}, false},
        {2, {2026, 3, 17}, {2026, 3, 18}, true},
        {3, {2026, 3, 16}, {2026, 3, 18}, false},          // same ISO week
        {3, {2025, 3, 19}, {2026, 3, 18}, true},           // week 12 of the year before
        {3, {2025, 12, 29}, {2026, 1, 2}, false},          // ISO week 1 of 2026 both
        {3, {2024, 12, 30}, {2026, 1, 2}, true},           // week 1 of 2025 against week 1 of 2026
        {4, {}, {2026, 3, 18}, false},
    };
    for (const TCase& c : cases) {
        ProgOptionen().FUpdIntervall = c.Interval;
        ProgOptionen().FUpdLastSearch = c.Last;
        // The lambda holds its own copy of the date, and each round replaces the source of the
        // round before.
        SetTodaySource([d = c.Today] { return d; });
        EXPECT_EQ(CheckUpdateDue(), c.Due) << int(c.Interval) << " " << c.Last.toString().toStdString();
    }
}

TEST_F(ContentUpdate, VersionsAndNotes)
{
    FServer.Set("/upd/Qor-Updates_5.02.txt", 200, "<p>5.02</p>");
    FServer.Set("/upd/Qor-Updates_6.01.txt", 200, "<p>6.01</p>");
    FServer.Set("/upd/Qor-Updates_6.00.txt", 200, "<p>6.00</p>");
    QString version;
    FServer.Set("/upd/Qor.txt", 200, "5.02\r\n");
    EXPECT_TRUE(CheckNewVersion(5, 1, version));
    EXPECT_EQ(version, "5.02");
    EXPECT_EQ(CollectUpdateInfos(5, 2, 5, 1), "<p>5.02</p>");
    FServer.Set("/upd/Qor.txt", 200, "5.02");
    EXPECT_TRUE(CheckNewVersion(5, 1, version)); // no line break: still 5.02
    // Notes come newest first. The 5.02 text is served and newer than 5.01, yet it is not part of
    // the result for 6.01.
    EXPECT_EQ(CollectUpdateInfos(6, 1, 5, 1), "<p>6.01</p><p>6.00</p>");

    // Cleared so that the date found below can only come from this call. The offered 5.01 equals
    // the running version, so nothing is new, but the server did answer and the search counts as
    // done.
    ProgOptionen().FUpdLastSearch = {};
    FServer.Set("/upd/Qor.txt", 200, "5.01\r\n");
    EXPECT_FALSE(CheckNewVersion(5, 1, version));
    EXPECT_EQ(ProgOptionen().FUpdLastSearch, QDate(2026, 3, 18));

    // A hostile version text builds no name and shows no dialog.
    for (const char* text : {"5.02/../x", "5.2", "55.02", "5.02\n.exe", ""})
        EXPECT_FALSE(IsValidVersionText(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(TDlgProgUpdate::Execute("5.02/../x"));
    QString file, error;
    EXPECT_FALSE(DownloadInstaller("5.02/../x", file, error));
    EXPECT_TRUE(file.isEmpty());

    // No answer: the last check stays, and the caller can tell.
    ProgOptionen().FUpdLastSearch = {};
    FServer.Set("/upd/Qor.txt", 503, "x");
    // Starts as true, so the false expected below must have been written by the call.
    bool answered = true;
    EXPECT_FALSE(CheckNewVersion(5, 1, version, &answered));
    EXPECT_FALSE(answered);
    EXPECT_FALSE(ProgOptionen().FUpdLastSearch.isValid());
}

TEST_F(ContentUpdate, InstallerIsKeptOnlyWithItsSignature)
{
    const QByteArray payload = "MZ installer bytes";
    FServer.Set("/upd/PelKalvora_5.02_Setup_x64.exe", 200, payload);
    // The signature covers exactly the served bytes and is made with the seed whose public key
    // SetUp wrote to the ini file.
    FServer.Set("/upd/PelKalvora_5.02_Setup_x64.exe.sig", 200, SignEd25519(TestSeed(), payload));
    QString file, error;
    EXPECT_TRUE(DownloadInstaller("5.02", file, error));
    EXPECT_EQ(error, QString());
    // The test does not create "down/" itself; the download has to.
    EXPECT_EQ(file, FDir.filePath("down/PelKalvora_5.02_Setup_x64.exe"));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(QFileInfo(file).isExecutable());

    // A well-formed signature from the right key, but for a text one byte longer than the served
    // installer.
    FServer.Set("/upd/PelKalvora_5.02_Setup_x64.exe.sig", 200, SignEd25519(TestSeed(), payload + "x"));
    EXPECT_FALSE(DownloadInstaller("5.02", file, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(file + ".sig"));
}

TEST(ContentTextures, PackagesAreCheckedBeforeAnythingIsWritten)
{
    QTemporaryDir dir;
    QStringList pictures;
    ExtractTexturePackage(BuildZip({{"a.png", "PNG1"}, {"info.txt", "Text"}}), dir.path(), pictures);
    // Only the picture is reported, although the text file is unpacked too.
    EXPECT_EQ(pictures, QStringList{dir.filePath("a.png")});
    EXPECT_TRUE(QFile::exists(dir.filePath("info.txt")));

    QTemporaryDir hostile;
    // A subfolder that does not exist yet: "../a.png" would land beside it, still inside the
    // directory searched at the end.
    const QString target = hostile.filePath("in");
    // Every package begins with a harmless member, so unpacking one by one would leave ok.png
    // behind before the second member is refused.
    const std::vector<std::vector<TZipMember>> cases = {
        {{"ok.png", "x"}, {"../a.png", "x"}},
        {{"ok.png", "x"}, {"/a.png", "x"}},
        {{"ok.png", "x"}, {"C:\\a.png", "x"}},
        {{"ok.png", "x"}, {"a\\..\\b.png", "x"}},
        {{"ok.png", "x"}, {"link.png", "/etc/passwd", true}},
        {{"ok.png", "x"}, {"big.png", QByteArray(33 * 1024 * 1024, 'a')}},
    };
    for (const auto& members : cases) {
        QStringList names;
        EXPECT_THROW(ExtractTexturePackage(BuildZip(members), target, names), EFileError) << members[1].Name.data();
        EXPECT_TRUE(names.isEmpty());
    }
    EXPECT_THROW(ExtractTexturePackage("no zip at all", target, pictures), EFileError);
    // Directories are listed as well, so even an empty "in" would fail the test: refusal must come
    // before the target is created.
    QDirIterator it(hostile.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    EXPECT_FALSE(it.hasNext());
}

TEST(ContentTextures, MemberNamesLoseControlAndDirectionCharacters)
{
    // Names are raw UTF-8 bytes. The literal is split around "a" and "b" because a hex escape
    // would otherwise swallow these letters as further digits.
    struct TCase
    {
        QByteArray Name;
        QString Written; // empty: the package is refused
    } cases[] = {
        {"Holz\xe2\x80\xaegnp.exe.png", "Holzgnp.exe.png"}, // right-to-left override
        {"\xe2\x81\xa6" "a\xe2\x81\xa9" "b\xe2\x80\x8e\xe2\x80\x8f.png", "ab.png"},
        {"\x01z\x1f\x7f\xc2\x85.png", "z.png"}, // C0, DEL and C1 controls
        {"\xe2\x80\xaa", ""},                     // nothing left
        {"ok.png\xe2\x80\xac", ""},               // the same name twice once cleaned
    };
    for (const TCase& c : cases) {
        QTemporaryDir dir;
        QStringList pictures;
        // The fixed ok.png beside each name turns the last case into a duplicate after cleaning.
        const QByteArray zip = BuildZip({{"ok.png", "x"}, {c.Name, "y"}});
        if (c.Written.isEmpty()) {
            EXPECT_THROW(ExtractTexturePackage(zip, dir.path(), pictures), EFileError) << c.Name.toHex().data();
            EXPECT_TRUE(QDir(dir.path()).isEmpty()) << c.Name.toHex().data();
            continue;
        }
        ExtractTexturePackage(zip, dir.path(), pictures);
        QStringList expected{"ok.png", c.Written};
        // The directory listing is sorted by name, and the written name may fall on either side:
        // "ab.png" before "ok.png", "z.png" after it.
        expected.sort();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
        EXPECT_TRUE(pictures.contains(dir.filePath(c.Written)));
    }
}

TEST(ContentTextures, MemberCountIsCappedWithTheNumbersInTheMessage)
{
    std::vector<TZipMember> members;
    // The inclusive bound makes one member too many: t0.png to t1000.png are 1001 files against a
    // limit of 1000.
    for (int i = 0; i <= MaxTextureMembers; ++i)
        members.push_back({QByteArray("t") + QByteArray::number(i) + ".png", {}});
    QTemporaryDir dir;
    QStringList pictures;
    // Caught by hand because the message itself is compared.
    try {
        ExtractTexturePackage(BuildZip(members), dir.path(), pictures);
        ADD_FAILURE() << "not refused";
    } catch (const EFileError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Das Paket enthält 1001 Dateien; erlaubt sind höchstens 1000."));
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    // Exactly at the limit the package is accepted. The same list went through the refused call,
    // so the count also shows that no names were left over from it.
    members.pop_back();
    ExtractTexturePackage(BuildZip(members), dir.path(), pictures);
    EXPECT_EQ(pictures.size(), MaxTextureMembers);
}

TEST(ContentChooser, StartsAtTheNearestExistingParent)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("a"));
    // Neither "b" nor "c" exists, so the search climbs to "a". The result ends in a slash even if
    // the input had none, and with no existing part it ends at the root.
    EXPECT_EQ(TDlgSelectDirectory::StartFolder(dir.filePath("a/b/c/")), dir.filePath("a") + "/");
    EXPECT_EQ(TDlgSelectDirectory::StartFolder(dir.filePath("a")), dir.filePath("a") + "/");
    EXPECT_EQ(TDlgSelectDirectory::StartFolder("/nirgends/da/"), "/");
}
