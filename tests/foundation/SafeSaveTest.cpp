/*
 * Runs SafeSaveFile on files in a temporary folder and compares contents, modes and the list of
 * entries afterwards. The file operations go through TFileOps, so a test can pass variants that
 * refuse links or writes, or wrap one in TFailingFileOps, which counts the calls and fails chosen
 * ones. Tests that pass no operations run on the default ones. A failed save has to return false
 * and give a reason, and the old content must stay reachable: in place, or under a side name that
 * is reported.
 */
#include "foundation/SafeSave.h"

#include "TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace SafeSaveTest {

namespace {

// ASSERT leaves only this helper, not the calling test: a failed Put is reported, but the test
// runs on.
void Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The marker keeps a file that is absent or cannot be read apart from an empty one, which gives an
// empty array.
QByteArray Get(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// The mask drops the file type and keeps the permission, setuid, setgid and sticky bits. A failed
// stat gives 0, so a missing file does not match the modes expected here. Symbolic links are
// followed.
uint32_t ModeOf(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Fails every Link call with the given error.
class TNoLinks : public TPosixFileOps
{
public:
    explicit TNoLinks(int error) : FError(error) {}
    // The error is the return value itself; errno plays no part.
    int Link(const QString&, const QString&) override { return FError; }

private:
    int FError;
};

// Fails every Write call with the given error.
class TNoWrites : public TPosixFileOps
{
public:
    explicit TNoWrites(int error) : FError(error) {}
    int Write(int, const char*, size_t) override { return FError; }

private:
    int FError;
};

class SafeSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An invalid QTemporaryDir has an empty path, which would turn Dir into "/". The fatal
        // failure here keeps the test body from running on the root folder.
        ASSERT_TRUE(FDir.isValid());
        Dir = FDir.path() + "/";
        File = Dir + "Etikett.kvl";
        Backup = Dir + "Etikett.kvbak";
    }
    // Hidden files and dangling links are listed too, so side files left behind show up; folders
    // are not. Sorting by name lets the lists be compared directly.
    QStringList Entries() const
    {
        return QDir(Dir).entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                   QDir::Name);
    }

    // Each test gets a fixture of its own and so a fresh folder, which is removed together with
    // this object.
    QTemporaryDir FDir;
    QString Dir, File, Backup;
};

// Fails the first call of a save, then the second and so on, starting from the same files each
// time, until a run gets through without a failure.
TEST_F(SafeSave, FailureAtAnyStepLeavesFileAndBackupAlone)
{
    struct Case
    {
        const char* Name;
        bool OldFile;
        bool WithBackup;
        int LinkError; // 0: links work
    };
    const Case cases[] = {
        {"new file", false, false, 0},
        {"replace", true, false, 0},
        {"with backup", true, true, 0},
        {"backup by copy", true, true, EXDEV},
        {"no links, no backup", true, false, EPERM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TNoLinks noLinks(c.LinkError);
        // With LinkError 0 noLinks would report success without making a link, so it is used only
        // for a real error. The cast gives both branches one type.
        TFileOps& inner = c.LinkError ? static_cast<TFileOps&>(noLinks) : PosixFileOps();
        int steps = 0;
        // No upper bound here: if a save makes 8 calls, rounds 1 to 8 fail and round 9 succeeds,
        // which leaves steps at 8. The ASSERT_LT below ends the loop if no round succeeds.
        for (int failAt = 1;; ++failAt) {
            SCOPED_TRACE(failAt);
            QFile::remove(File);
            QFile::remove(Backup);
            if (c.OldFile) {
                Put(File, "old content");
                // 0640 differs from the 0644 that a new file gets under the common umask 022, so a
                // mode that is not carried over shows.
                ASSERT_EQ(::chmod(QFile::encodeName(File).constData(), 0640), 0);
            }
            if (c.WithBackup)
                Put(Backup, "older content");
            const QStringList before = Entries();
            TFailingFileOps ops(inner, failAt);
            QString reason;
            const bool saved =
                SafeSaveFile(File, "new content", ".~kvl", c.WithBackup ? Backup : QString(), reason, ops);
            if (saved) {
                // Every call of the successful run was failed once before.
                EXPECT_EQ(failAt, ops.Calls() + 1);
                EXPECT_EQ(Get(File), "new content");
                if (c.WithBackup) {
                    EXPECT_EQ(Get(Backup), "old content");
                }
                if (c.OldFile) {
                    EXPECT_EQ(ModeOf(File), 0640u);
                }
                // Only a file that did not exist before may add an entry; anything more is a side
                // file left behind.
                EXPECT_EQ(Entries().size(), before.size() + (c.OldFile ? 0 : 1));
                steps = failAt - 1;
                break;
            }
            EXPECT_FALSE(reason.isEmpty());
            EXPECT_EQ(Entries(), before);
            EXPECT_EQ(Get(File), c.OldFile ? QByteArray("old content") : QByteArray("(missing)"));
            if (c.OldFile) {
                EXPECT_EQ(ModeOf(File), 0640u);
            }
            if (c.WithBackup) {
                EXPECT_EQ(Get(Backup), "older content");
            }
            ASSERT_LT(failAt, 40);
        }
        // Guards the loop itself: a save that bypassed ops would succeed in the first round and
        // prove nothing.
        EXPECT_GE(steps, 6);
    }
}

// Covers the case that restoring the old file fails as well: its content must then still exist
// under a side name, and the caller must learn that name.
TEST_F(SafeSave, OldFileNotPutBackStaysUnderTheNamedSideFile)
{
    struct Case
    {
        const char* Name;
        bool WithBackup;
        int LinkError; // 0: links work
    };
    const Case cases[] = {
        {"replace", false, 0},
        {"with backup", true, 0},
        {"backup by copy", true, EXDEV},
        {"no links, no backup", false, EPERM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TNoLinks noLinks(c.LinkError);
        TFileOps& inner = c.LinkError ? static_cast<TFileOps&>(noLinks) : PosixFileOps();
        const QString backup = c.WithBackup ? Backup : QString();
        // Empties the folder first, since files kept aside in one round would distort the next.
        auto reset = [&] {
            for (const QString& name : Entries())
                QFile::remove(Dir + name);
            Put(File, "old content");
            if (c.WithBackup)
                Put(Backup, "older content");
        };
        reset();
        // Has no failing call set; this run only finds out how many calls a full save makes.
        TFailingFileOps counter(inner);
        QString reason;
        ASSERT_TRUE(SafeSaveFile(File, "new content", ".~kvl", backup, reason, counter));
        const int calls = counter.Calls();
        int keptAside = 0;
        // One step fails, and one of the few after it too: the one that would put the old file back
        // among them.
        for (int failAt = 1; failAt <= calls; ++failAt) {
            // Putting the old file back follows soon after the failed step, so the second failure
            // is tried at each of the next three calls.
            for (int alsoAt = failAt + 1; alsoAt <= failAt + 3; ++alsoAt) {
                // The same failure is reported in two ways: through inPlace and kept if the caller
                // passes them, otherwise within the text of reason.
                for (const bool askInPlace : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << failAt << " and " << alsoAt << (askInPlace ? " asked" : ""));
                    reset();
                    TFailingFileOps ops(inner, failAt);
                    ops.FailAlso(alsoAt);
                    bool inPlace = false;
                    QString kept;
                    EXPECT_FALSE(SafeSaveFile(File, "new content", ".~kvl", backup, reason, ops,
                                              askInPlace ? &inPlace : nullptr, askInPlace ? &kept : nullptr));
                    EXPECT_FALSE(reason.isEmpty());
                    // The old file was never replaced or was put back, so there is nothing to
                    // report about a side file.
                    if (Get(File) == "old content") {
                        EXPECT_FALSE(inPlace);
                        EXPECT_TRUE(kept.isEmpty());
                        continue;
                    }
                    ++keptAside;
                    // If the old content is not in place, the whole new content must be; a missing
                    // or partial file is not accepted.
                    EXPECT_EQ(Get(File), "new content");
                    if (askInPlace) {
                        EXPECT_TRUE(inPlace);
                    } else {
                        const QString mark = QStringLiteral("die bisherige Fassung liegt bis zum nächsten Speichern unter \"");
                        const qsizetype at = reason.indexOf(mark);
                        ASSERT_GE(at, 0) << reason.toStdString();
                        ASSERT_TRUE(reason.endsWith(QLatin1Char('"')));
                        // Cuts out the path between the opening quote, which ends mark, and the
                        // closing quote.
                        kept = reason.mid(at + mark.size()).chopped(1);
                    }
                    EXPECT_TRUE(kept.startsWith(Dir)) << kept.toStdString();
                    EXPECT_EQ(Get(kept), "old content");
                }
            }
        }
        // At least one pair of failures must have reached the branch above, or its checks would
        // not have run.
        EXPECT_GT(keptAside, 0);
    }
}

// What a save killed between its steps leaves beside the file (the temporary file, the old file
// under its second name, also with a number as earlier saves chose) goes with the next save; a
// save that fails before its new file is whole leaves the file as it was.
TEST_F(SafeSave, LeftOversOfAnInterruptedSaveGoWithTheNext)
{
    for (const bool withBackup : {false, true}) {
        SCOPED_TRACE(withBackup ? "with backup" : "replace");
        const QString backup = withBackup ? Backup : QString();
        for (const bool fails : {true, false}) {
            SCOPED_TRACE(fails ? "next save fails" : "next save succeeds");
            for (const QString& name : Entries())
                QFile::remove(Dir + name);
            Put(File, "old content");
            Put(Dir + "Etikett.~kvl", "half a new");
            Put(Dir + "Etikett.~kvl~", "older content");
            Put(Dir + "Etikett.~kvl~7", "oldest content");
            // Only a number may follow the last "~" of a side file; "~x" belongs to someone else
            // and must survive.
            Put(Dir + "Etikett.~kvl~x", "not ours");
            // Fails the writing of the new file, so this save stops before it touches the old one.
            TNoWrites noWrites(ENOSPC);
            TFileOps& ops = fails ? static_cast<TFileOps&>(noWrites) : PosixFileOps();
            QString reason;
            EXPECT_EQ(SafeSaveFile(File, "new content", ".~kvl", backup, reason, ops), !fails) << reason.toStdString();
            EXPECT_EQ(Get(File), fails ? "old content" : "new content");
            // The same two files stay whether the save fails or not, so a failed save clears the
            // left-overs as well. The list follows the name order of Entries, where
            // "Etikett.kvbak" comes first.
            QStringList left{"Etikett.kvl", "Etikett.~kvl~x"};
            if (withBackup && !fails)
                left.prepend("Etikett.kvbak");
            EXPECT_EQ(Entries(), left);
        }
    }
}

TEST_F(SafeSave, BackupHoldsThePreviousContent)
{
    QString reason;
    ASSERT_TRUE(SafeSaveFile(File, "first", ".~kvl", Backup, reason));
    // The first save finds no previous content, so it makes no backup.
    EXPECT_FALSE(QFile::exists(Backup));
    ASSERT_TRUE(SafeSaveFile(File, "second", ".~kvl", Backup, reason));
    ASSERT_TRUE(SafeSaveFile(File, "third", ".~kvl", Backup, reason));
    EXPECT_EQ(Get(File), "third");
    EXPECT_EQ(Get(Backup), "second");
    // Without a backup name the backup stays as it is.
    ASSERT_TRUE(SafeSaveFile(File, "fourth", ".~kvl", QString(), reason));
    EXPECT_EQ(Get(Backup), "second");
    EXPECT_EQ(Entries(), QStringList({"Etikett.kvbak", "Etikett.kvl"}));
}

TEST_F(SafeSave, ModeIsKept)
{
    // A new file that merely took its mode from the common umask 022 would get 0644 and pass only
    // one of these four.
    for (uint32_t mode : {0600u, 0644u, 0660u, 0604u}) {
        Put(File, "old");
        ASSERT_EQ(::chmod(QFile::encodeName(File).constData(), mode), 0);
        QString reason;
        ASSERT_TRUE(SafeSaveFile(File, "new", ".~kvl", Backup, reason));
        EXPECT_EQ(ModeOf(File), mode);
        EXPECT_EQ(ModeOf(Backup), mode);
    }
}

TEST_F(SafeSave, LinkPlantedAtTheTemporaryNameIsNotFollowed)
{
    const QString victim = Dir + "victim.txt";
    Put(victim, "victim");
    Put(File, "old");
    // Plants a link in turn at the temporary name, at the second name of the old file and at the
    // backup name. Writing through it would change victim; the save has to replace or remove the
    // link and still succeed.
    for (const QString& planted : {Dir + "Etikett.~kvl", Dir + "Etikett.~kvl~", Dir + "Etikett.kvbak"}) {
        SCOPED_TRACE(planted.toStdString());
        ASSERT_TRUE(QFile::link(victim, planted));
        QString reason;
        ASSERT_TRUE(SafeSaveFile(File, "new", ".~kvl", Dir + "Etikett.kvbak", reason))
            << reason.toStdString();
        EXPECT_EQ(Get(victim), "victim");
        QFile::remove(planted);
        // The backup made in this round must go, or QFile::link could not plant a link at that
        // name in the last round.
        QFile::remove(Dir + "Etikett.kvbak");
    }
    EXPECT_EQ(Get(File), "new");
}

TEST_F(SafeSave, SymbolicLinkIsSavedAtItsTarget)
{
    ASSERT_TRUE(QDir(Dir).mkdir("real"));
    const QString real = Dir + "real/Etikett.kvl";
    Put(real, "old");
    // A relative link, and a link to that link.
    ASSERT_EQ(::symlink("real/Etikett.kvl", QFile::encodeName(File).constData()), 0);
    const QString second = Dir + "Zweiter.kvl";
    // second leads to File and File to real, so the save has to resolve two steps.
    ASSERT_TRUE(QFile::link(File, second));
    QString reason;
    ASSERT_TRUE(SafeSaveFile(second, "new", ".~kvl", QString(), reason)) << reason.toStdString();
    // Renaming over a link would turn it into a plain file and leave "old" in real.
    EXPECT_EQ(Get(real), "new");
    EXPECT_EQ(QFileInfo(File).symLinkTarget(), QFileInfo(real).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(second).isSymLink());
    EXPECT_EQ(QDir(Dir + "real").entryList(QDir::Files), QStringList({"Etikett.kvl"}));
}

TEST_F(SafeSave, TemporaryNamesNeverMeetTheFile)
{
    // With the suffix ".~kvl" the first name equals its own temporary name and the second has the
    // form of the name for the old file; "b" has no extension to replace.
    for (const QString name : {"a.~kvl", "c.~kvl~", "b"}) {
        SCOPED_TRACE(name.toStdString());
        QString reason;
        for (const QByteArray content : {"eins", "zwei", "drei"})
            ASSERT_TRUE(SafeSaveFile(Dir + name, content, ".~kvl", Dir + name + ".kvbak", reason))
                << reason.toStdString();
        EXPECT_EQ(Get(Dir + name), "drei");
        EXPECT_EQ(Get(Dir + name + ".kvbak"), "zwei");
        // The file named as its own backup is only replaced.
        ASSERT_TRUE(SafeSaveFile(Dir + name, "vier", ".~kvl", Dir + name, reason));
        EXPECT_EQ(Get(Dir + name), "vier");
    }
    // Three files with one backup each, and no side file.
    EXPECT_EQ(Entries().size(), 6);
}

TEST_F(SafeSave, CommonCausesAreToldInGermanBeforeTheSystemsText)
{
    struct Case
    {
        int Error;
        const char* Text; // none: the system's text alone
    };
    const Case cases[] = {
        {ENOSPC, "Der Datenträger ist voll"},
        {EDQUOT, "Der zugeteilte Speicherplatz ist erschöpft"},
        {EACCES, "Die Berechtigung für diesen Zugriff fehlt"},
        {EPERM, "Die Berechtigung für diesen Zugriff fehlt"},
        {EROFS, "Der Datenträger ist schreibgeschützt"},
        {EIO, "Der Datenträger meldet einen Ein-/Ausgabefehler"},
        {EISDIR, "Unter diesem Namen liegt ein Ordner"},
        {4242, "Das Betriebssystem meldet den Fehler Nr. 4242"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Error);
        const QString system = QString::fromLocal8Bit(std::strerror(c.Error));
        const QString text = QString::fromUtf8(c.Text) + " (" + system + ")";
        EXPECT_EQ(FileErrorText(c.Error), text);
        Put(File, "old");
        // The error comes from Write, so reason names the writing of the temporary file, followed
        // by the same text that FileErrorText gives.
        TNoWrites ops(c.Error);
        QString reason;
        EXPECT_FALSE(SafeSaveFile(File, "new", ".~kvl", QString(), reason, ops));
        EXPECT_EQ(reason, "Die temporäre Datei kann nicht geschrieben werden: " + text);
        EXPECT_EQ(Get(File), "old");
    }
}

// A read-only file system refuses even to remove what is not there: the step named is the one
// that needed to write. A folder at the file's name is named as such.
TEST_F(SafeSave, ReadOnlyFileSystemAndAFolderInTheWayNameTheirStep)
{
    class TReadOnly : public TPosixFileOps
    {
    public:
        int OpenExclusive(const QString&, int&) override { return EROFS; }
        int Remove(const QString&) override { return EROFS; }
        int Rename(const QString&, const QString&) override { return EROFS; }
        int Link(const QString&, const QString&) override { return EROFS; }
        int Copy(const QString&, const QString&) override { return EROFS; }
    } readOnly;
    Put(File, "old");
    QString reason;
    EXPECT_FALSE(SafeSaveFile(File, "new", ".~kvl", Backup, reason, readOnly));
    EXPECT_EQ(reason, "Die temporäre Datei kann nicht angelegt werden: " + FileErrorText(EROFS));
    EXPECT_EQ(Get(File), "old");

    const QString folder = Dir + "Ordner.kvl";
    ASSERT_TRUE(QDir().mkdir(folder));
    // The temporary file can be written beside the folder; only the final replacement fails, and
    // that is the step to be named.
    EXPECT_FALSE(SafeSaveFile(folder, "new", ".~kvl", Dir + "Ordner.kvbak", reason));
    EXPECT_EQ(reason, "Die Datei kann nicht ersetzt werden: " + FileErrorText(EISDIR));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Entries leaves out folders, so the list shows that neither the temporary file nor
    // "Ordner.kvbak" has stayed.
    EXPECT_EQ(Entries(), QStringList({"Etikett.kvl"}));
}

TEST_F(SafeSave, UnwritableFolderGivesAReason)
{
    // Root is not bound by the permission bits, so the chmod below would not make the save fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes everywhere";
    Put(File, "old");
    // 0500 still lets the folder be read and entered, but no file can be created in it.
    ASSERT_EQ(::chmod(QFile::encodeName(FDir.path()).constData(), 0500), 0);
    QString reason;
    // EXPECT and not ASSERT: leaving the test here would skip the chmod that follows, and
    // QTemporaryDir could then not delete the file in the folder.
    EXPECT_FALSE(SafeSaveFile(File, "new", ".~kvl", Backup, reason));
    ::chmod(QFile::encodeName(FDir.path()).constData(), 0700);
    EXPECT_TRUE(reason.startsWith("Die temporäre Datei kann nicht angelegt werden")) << reason.toStdString();
    EXPECT_EQ(Get(File), "old");
}

} // namespace

} // namespace SafeSaveTest
