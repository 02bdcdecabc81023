// Saving through the main window: what a stored label size costs, and what a failed save says.
#include "MainWindowSupport.h"

#include "app/PreviewImage.h"
#include "foundation/SafeSave.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>

#include <cerrno>

namespace SaveLimitsMainTest {

namespace {

// A line of /proc/self/status in KiB ("VmHWM:" the peak, "VmRSS:" the present).
int64_t StatusKiB(const char* Key)
{
    // The value follows the key after blanks and before its unit: "VmRSS:   1234 kB" gives 1234.
    // An unreadable file or an unknown key gives -1.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(Key))
            return line.mid(qsizetype(std::strlen(Key))).trimmed().split(' ').first().toLongLong();
    return -1;
}

// On Linux, writing 5 to clear_refs sets the peak back to the present resident size. If the file
// cannot be opened, the earlier peak simply stays.
void ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

QByteArray Contents(const QString& Path)
{
    QFile f(Path);
    // The marker text keeps a file that cannot be opened distinct from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

class SaveLimitsMain : public MainWindowFixture
{
protected:
    QString File(const QString& Name) const { return Dir.path() + u'/' + Name; }
    void ChooseFile(const QString& Path)
    {
        // Answers the save dialog with Path, which is captured by value because the chooser is
        // called after this function has returned.
        Main->SetSaveChooser([Path](const QString&, const QString&, QString& FileName) {
            FileName = Path;
            return true;
        });
    }
    QStringList Entries() const
    {
        // Hidden and system entries are included, so a temporary file left behind shows up even if
        // its name begins with a dot.
        return QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                          QDir::Name);
    }
};

} // namespace

// A label stored huge saves in the time and memory of its fields: the preview picture keeps its
// fixed size, and the file reads back to the same bytes.
TEST_F(SaveLimitsMain, HugeLabelsSaveInBoundedTimeAndMemory)
{
    const struct
    {
        const char* Name;
        float Breite, Hoehe; // tenths of a millimetre
    } cases[] = {
        {"100 m x 60 mm", 1.0e6f, 600.0f},
        {"1000 km x 60 mm", 1.0e10f, 600.0f},
        {"60 mm x 1000 km", 600.0f, 1.0e10f},
        {"1000 km x 1000 km", 1.0e10f, 1.0e10f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Main->LayoutDatei()->NewLayout();
        TEtikettenBlatt* Blatt = Sheet(1000, 500);
        // The size is written straight into the fields of the label, before the sheet is put to
        // use.
        Blatt->FEtikett1->FBreite = c.Breite;
        Blatt->FEtikett1->FHoehe = c.Hoehe;
        UseSheet(Blatt);
        AddFeld(Etikett1(), 10, 10, 300, 200);
        AddFeld(Etikett1(), 400, 100, 100, 100);
        // Stored with that size and opened, as a damaged or edited file is.
        const QString Stored = File(QStringLiteral("Gespeichert.kvl"));
        ChooseFile(Stored);
        ASSERT_TRUE(Main->LayoutDatei()->SaveLayout(true));
        Main->LayoutDatei()->NewLayout();
        ASSERT_TRUE(Main->LayoutDatei()->LoadLayout(Stored));
        // Loading may limit a size, so the later checks use what was loaded. A limit must not go
        // below 100 m: 1.0e10 may come back as 1.0e6 or more, while 600 must stay at least 600.
        const float Breite = Etikett1()->Breite(), Hoehe = Etikett1()->Hoehe();
        EXPECT_GE(Breite, std::min(c.Breite, 1.0e6f));
        EXPECT_GE(Hoehe, std::min(c.Hoehe, 1.0e6f));

        const QString Path = File(QStringLiteral("Riesig.kvl"));
        ChooseFile(Path);
        // The present size is read first and the peak reset next, so the peak less Before is what
        // this one save adds. The limits are 200 ms and 150 MiB.
        const int64_t Before = StatusKiB("VmRSS:");
        ResetPeak();
        QElapsedTimer Clock;
        Clock.start();
        ASSERT_TRUE(Main->LayoutDatei()->SaveLayout(true));
        EXPECT_LT(Clock.elapsed(), 200);
        EXPECT_LT(StatusKiB("VmHWM:") - Before, 150 * 1024);

        QImage Thumb;
        ASSERT_EQ(ReadPreviewInfo(Path, Thumb), bfisCreated);
        const std::unique_ptr<TGPBitmap> Preview = ReadLayoutPreview(Path);
        ASSERT_TRUE(Preview);
        EXPECT_LE(Preview->GetWidth(), uint32_t(TQorLayout::PreviewMaxSide));
        EXPECT_LE(Preview->GetHeight(), uint32_t(TQorLayout::PreviewMaxSide));
        // The preview must lie the same way as the label; a square label counts as wide on both
        // sides of the comparison.
        EXPECT_EQ(Preview->GetWidth() >= Preview->GetHeight(), Breite >= Hoehe);

        const QByteArray Saved = Contents(Path);
        EXPECT_LT(Saved.size(), 64 * 1024);
        Main->LayoutDatei()->NewLayout();
        ASSERT_TRUE(Main->LayoutDatei()->LoadLayout(Path));
        EXPECT_EQ(Etikett1()->Breite(), Breite);
        EXPECT_EQ(Etikett1()->Hoehe(), Hoehe);
        EXPECT_EQ(GetFelder()->GetCount(), 2);
        // Writing the reloaded layout again must give the very bytes of the file, so nothing is
        // lost or altered on the way.
        EXPECT_TRUE(Main->LayoutDatei()->WriteLayoutBytes() == Saved);
    }
    // An ordinary label keeps 0.2 mm per pixel.
    Main->LayoutDatei()->NewLayout();
    UseSheet(Sheet(1000, 500));
    const QString Path = File(QStringLiteral("Normal.kvl"));
    ChooseFile(Path);
    ASSERT_TRUE(Main->LayoutDatei()->SaveLayout(true));
    const std::unique_ptr<TGPBitmap> Preview = ReadLayoutPreview(Path);
    ASSERT_TRUE(Preview);
    // 1000 x 500 tenths are 100 x 50 mm, which at 0.2 mm per pixel makes 500 x 250.
    EXPECT_EQ(Preview->GetWidth(), 500u);
    EXPECT_EQ(Preview->GetHeight(), 250u);
}

// The file operations of a failing disk: a read-only file system refuses every change, a full
// one every write, a folder without permission every new file.
class TBrokenDisk : public TPosixFileOps
{
public:
    // The three members hold errno values, and 0 lets the call through to the real file operation.
    int Refuse = 0;  // every change
    int NoWrite = 0; // the writes
    int NoCreate = 0; // new files
    int OpenExclusive(const QString& Path, int& Fd) override
    {
        // Refuse goes first, so a read-only disk reports its own code even if NoCreate is set as
        // well.
        if (const int Error = Refuse ? Refuse : NoCreate)
            return Error;
        return TPosixFileOps::OpenExclusive(Path, Fd);
    }
    int Write(int Fd, const char* Data, size_t Size) override
    {
        if (const int Error = Refuse ? Refuse : NoWrite)
            return Error;
        return TPosixFileOps::Write(Fd, Data, Size);
    }
    // Removing, renaming, linking and copying heed Refuse alone, so after a failed write the
    // temporary file can still be deleted.
    int Remove(const QString& Path) override { return Refuse ? Refuse : TPosixFileOps::Remove(Path); }
    int Rename(const QString& From, const QString& To) override
    {
        return Refuse ? Refuse : TPosixFileOps::Rename(From, To);
    }
    int Link(const QString& From, const QString& To) override
    {
        return Refuse ? Refuse : TPosixFileOps::Link(From, To);
    }
    int Copy(const QString& From, const QString& To) override
    {
        return Refuse ? Refuse : TPosixFileOps::Copy(From, To);
    }
};

// Each failure of the save command says which step failed and why, in German, and leaves the old
// file as it was.
TEST_F(SaveLimitsMain, FailedSavesNameTheStepAndTheCause)
{
    UseSheet(Sheet(1000, 500));
    AddFeld(Etikett1(), 10, 10, 300, 200);
    const QString Path = File(QStringLiteral("Alt.kvl"));
    ChooseFile(Path);
    ASSERT_TRUE(Main->LayoutDatei()->SaveLayout(true));
    const QByteArray Old = Contents(Path);
    // The layout now differs from the saved file, so a save that got through would change the
    // bytes compared with Old.
    AddFeld(Etikett1(), 400, 100, 100, 100);

    const QString Create = QStringLiteral("Die temporäre Datei kann nicht angelegt werden: ");
    const QString Write = QStringLiteral("Die temporäre Datei kann nicht geschrieben werden: ");
    const struct
    {
        const char* Name;
        int Refuse, NoWrite, NoCreate;
        QString Reason;
    } cases[] = {
        {"read-only file system", EROFS, 0, 0, Create + QStringLiteral("Der Datenträger ist schreibgeschützt")},
        {"full disk", 0, ENOSPC, 0, Write + QStringLiteral("Der Datenträger ist voll")},
        {"no permission", 0, 0, EACCES, Create + QStringLiteral("Die Berechtigung für diesen Zugriff fehlt")},
        {"a failing disk", 0, EIO, 0, Write + QStringLiteral("Der Datenträger meldet einen Ein-/Ausgabefehler")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TBrokenDisk Disk;
        Disk.Refuse = c.Refuse;
        Disk.NoWrite = c.NoWrite;
        Disk.NoCreate = c.NoCreate;
        Main->LayoutDatei()->SetFileOps(&Disk);
        Dialoge.clear();
        Main->AcDateiSpeichern->trigger();
        // Disk lives only for this pass of the loop. It is taken out before the first ASSERT, so
        // that leaving the test early cannot leave a pointer to it behind.
        Main->LayoutDatei()->SetFileOps(nullptr);
        ASSERT_EQ(DialogNamen(), std::vector<QString>{QStringLiteral("MsgSaveError")});
        const QStringList& Args = Dialoge.front().second;
        EXPECT_EQ(Args.value(0), Path);
        // The arguments are the path, the reason and the state of the old file. The reason goes on
        // with a bracket after the expected text, so only its beginning is compared.
        EXPECT_TRUE(Args.value(1).startsWith(c.Reason + QStringLiteral(" ("))) << Args.value(1).toStdString();
        EXPECT_EQ(Args.value(2), QStringLiteral("Die bisherige Datei ist unverändert."));
        EXPECT_TRUE(Contents(Path) == Old);
        // The old file alone remains, so no temporary file is left over from the failed save.
        EXPECT_EQ(Entries(), QStringList{QStringLiteral("Alt.kvl")});
    }

    // A folder where the layout is to be saved.
    const QString Folder = File(QStringLiteral("Ordner.kvl"));
    // With the real file operations the temporary file can be created and written; the save fails
    // only when it is to replace a folder, and so the message names that step.
    ASSERT_TRUE(QDir().mkdir(Folder));
    ChooseFile(Folder);
    Dialoge.clear();
    Main->AcDateiSpeichernUnter->trigger();
    ASSERT_EQ(DialogNamen(), std::vector<QString>{QStringLiteral("MsgSaveError")});
    EXPECT_EQ(Dialoge.front().second.value(1), QStringLiteral("Die Datei kann nicht ersetzt werden: ") + FileErrorText(EISDIR));
    EXPECT_TRUE(QFileInfo(Folder).isDir());
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("Alt.kvl"), QStringLiteral("Ordner.kvl")}));
}

} // namespace SaveLimitsMainTest
