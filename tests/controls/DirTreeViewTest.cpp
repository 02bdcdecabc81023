/*
 * Checks the folder tree and the drive list beneath it against a known set of folders and mounts.
 * The fixture creates the folders in a temporary directory and replaces the mount table through a
 * hook, so the results do not depend on what the machine has mounted. Tree tests set a path or
 * drive types and then compare items, label and change count. The last test works on the drive
 * functions without a tree.
 */
#include "controls/DirTreeView.h"

#include "platform/win/Drives.h"

#include "TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <gtest/gtest.h>

namespace DirTreeViewTest {

namespace {

class DirTreeViewFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // Resolves symbolic links in the temporary path, because the tests compare whole path
        // strings. The slash at the end lets folder names be appended directly.
        Base = QDir(FDir.path()).canonicalPath() + "/";
        for (const char* Sub : {"Archiv/2024/Etiketten", "Archiv/Bilder", "ram", "stick", "netz"})
            QDir().mkpath(Base + Sub);
        // The names differ from the folder names, so a test can tell whether an item came from the
        // mount table or from reading a folder. Stick is the entry marked true and is the one
        // expected under dtFloppy, although udf on its own counts as a CD-ROM type.
        Mounts = {{Base + "ram", "tmpfs", "Speicher", false},
                  {Base + "stick", "udf", "Stick", true},
                  {Base + "netz", "nfs4", "Server", false}};
        // The hook reads Mounts through this, so it must be removed in TearDown before the fixture
        // is destroyed.
        SetMountTableHook([this] { return Mounts; });
    }
    void TearDown() override { SetMountTableHook(nullptr); }

    // Drives are the direct children of the top node; their names are returned in the order shown.
    static QStringList DriveNames(const TDirTreeView& Tree)
    {
        QStringList Names;
        for (int i = 0; i < Tree.RootNode()->childCount(); ++i)
            Names << Tree.RootNode()->child(i)->text(0);
        return Names;
    }

    QString Base;
    std::vector<TMountEntry> Mounts;

private:
    QTemporaryDir FDir;
};

TEST_F(DirTreeViewFixture, APathIsExpandedSelectedAndReadBackWithATrailingSlash)
{
    TDirTreeView Tree;
    QLabel Label;
    Tree.SetDirLabel(&Label);
    int Changes = 0;
    Tree.OnChange = [&Changes] { ++Changes; };

    Tree.SetDirectory(Base + "Archiv/2024/Etiketten");
    EXPECT_EQ(Tree.Directory(), Base + "Archiv/2024/Etiketten/");
    EXPECT_EQ(Label.text(), Base + "Archiv/2024/Etiketten");
    ASSERT_NE(Tree.currentItem(), nullptr);
    EXPECT_EQ(Tree.currentItem()->text(0), "Etiketten");
    EXPECT_TRUE(Tree.currentItem()->parent()->isExpanded());
    // Opening several levels on the way down still counts as a single change.
    EXPECT_EQ(Changes, 1);
    // Kept because the click below moves the current item to the top node, and the parents are
    // reached from here afterwards.
    QTreeWidgetItem* Etiketten = Tree.currentItem();
    // A click on the top node keeps the folder chosen: it names none.
    Tree.resize(300, 400);
    Tree.show();
    // Choosing a deep folder may have scrolled the top node out of view, where a click could not
    // reach it.
    Tree.scrollToItem(Tree.RootNode());
    const QPoint OnTop = Tree.visualItemRect(Tree.RootNode()).center();
    ASSERT_TRUE(Tree.viewport()->rect().contains(OnTop));
    QTest::mouseClick(Tree.viewport(), Qt::LeftButton, {}, OnTop);
    ASSERT_EQ(Tree.currentItem(), Tree.RootNode()) << "the click missed the top node";
    EXPECT_EQ(Tree.Directory(), Base + "Archiv/2024/Etiketten/");
    EXPECT_EQ(Label.text(), Base + "Archiv/2024/Etiketten");
    EXPECT_EQ(Changes, 1);
    // Folders are read in name order, and only those that were expanded.
    ASSERT_NE(Etiketten->parent(), nullptr);
    // Two levels up: from Etiketten over 2024 to Archiv.
    QTreeWidgetItem* Archiv = Etiketten->parent()->parent();
    ASSERT_NE(Archiv, nullptr);
    ASSERT_EQ(Archiv->childCount(), 2);
    EXPECT_EQ(Archiv->child(0)->text(0), "2024");
    EXPECT_EQ(Archiv->child(1)->text(0), "Bilder");
    EXPECT_EQ(Archiv->child(1)->childCount(), 0);

    // A missing last folder selects its parent; a path under a mount goes through its drive.
    Tree.SetDirectory(Base + "Archiv/Bilder/Fehlt");
    EXPECT_EQ(Tree.Directory(), Base + "Archiv/Bilder/");
    Tree.SetDirectory(Base + "ram");
    EXPECT_EQ(Tree.Directory(), Base + "ram/");
    // The folder also lies below Base, but as a mount it hangs directly under the top node.
    EXPECT_EQ(Tree.currentItem()->parent(), Tree.RootNode());

    // Reloading forgets the folders read and selects the folder again.
    Tree.Reload();
    EXPECT_EQ(Tree.Directory(), Base + "ram/");
    ASSERT_NE(Tree.currentItem(), nullptr);
    // The item carries the mount's name, not the folder name ram, so the drive was selected again
    // and not a plain folder.
    EXPECT_EQ(Tree.currentItem()->text(0), "Speicher");
}

TEST_F(DirTreeViewFixture, DriveTypesChooseTheDrivesShown)
{
    // The home folder is listed under the last part of its path.
    const QString Home = QDir(QDir::homePath()).dirName();
    const struct
    {
        TDriveTypes Types;
        QStringList Extra;
    } Cases[] = {
        {DriveTypeBit(dtFixed), {}},
        {DriveTypeBit(dtFixed) | DriveTypeBit(dtFloppy), {"Stick"}},
        {DriveTypeBit(dtFixed) | DriveTypeBit(dtRAM), {"Speicher"}},
        {TDirTreeView::DefaultDriveTypes, {"Speicher", "Stick", "Server"}},
    };
    TDirTreeView Tree;
    for (const auto& C : Cases) {
        // One tree serves all cases, so each call has to replace the drives of the case before.
        Tree.SetDriveTypes(C.Types);
        // The root and the home folder come first, then the mounts in table order. If the home
        // folder is the root itself, it is not listed a second time.
        QStringList Expected{"/"};
        if (QDir::homePath() != "/")
            Expected << Home;
        Expected << C.Extra;
        EXPECT_EQ(DriveNames(Tree), Expected) << C.Types;
    }
    // Drives only: no expand buttons.
    Tree.SetDrivesOnly(true);
    EXPECT_EQ(Tree.RootNode()->child(0)->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
}

TEST(Drives, FileSystemsGiveDriveTypesAndPathsTheirDrive)
{
    // UDF in capitals checks that the case of the name does not matter there.
    const struct
    {
        const char* Fs;
        int32_t Type;
    } Cases[] = {{"ext4", DRIVE_FIXED},   {"nfs", DRIVE_REMOTE},  {"cifs", DRIVE_REMOTE}, {"fuse.sshfs", DRIVE_REMOTE},
                 {"iso9660", DRIVE_CDROM}, {"UDF", DRIVE_CDROM},   {"tmpfs", DRIVE_RAMDISK}, {"ramfs", DRIVE_RAMDISK},
                 {"9p", DRIVE_REMOTE},      {"smb3", DRIVE_REMOTE}, {"xfs", DRIVE_FIXED},     {"vfat", DRIVE_FIXED},
                 {"proc", DRIVE_UNKNOWN}, {"sysfs", DRIVE_UNKNOWN}};
    for (const auto& C : Cases)
        EXPECT_EQ(DriveTypeOfFileSystem(C.Fs), C.Type) << C.Fs;

    // A container's overlay root is a fixed drive all the same.
    SetMountTableHook([] { return std::vector<TMountEntry>{{"/", "overlay", "", false}, {"/proc", "proc", "", false}}; });
    const std::vector<TDriveEntry> Found = DriveList();
    // The hook is removed before the first ASSERT, since a failing one leaves the test at once and
    // would pass the made-up mounts on to later tests.
    SetMountTableHook(nullptr);
    ASSERT_FALSE(Found.empty());
    EXPECT_EQ(Found.front().Root, "/");
    EXPECT_EQ(Found.front().Type, DRIVE_FIXED);
    // The root must appear exactly once, even though the mount table names it too.
    EXPECT_EQ(std::count_if(Found.begin(), Found.end(), [](const TDriveEntry& D) { return D.Root == "/"; }), 1);
    EXPECT_EQ(Found.back().Type, DRIVE_UNKNOWN);

    // The roots are nested, so several can match one path and the deepest must win. They end in a
    // slash, which keeps /home/anna/netzwerk out of /home/anna/netz/ and gives it to anna. The
    // path /home/anna matches its drive without the slash, and a relative path has no drive.
    const std::vector<TDriveEntry> Drives = {{"/", "/", DRIVE_FIXED, false},
                                             {"/home/anna/", "anna", DRIVE_FIXED, false},
                                             {"/home/anna/netz/", "netz", DRIVE_REMOTE, false}};
    EXPECT_EQ(DriveOfPath(Drives, "/home/anna/netz/a")->Name, "netz");
    EXPECT_EQ(DriveOfPath(Drives, "/home/anna/netzwerk")->Name, "anna");
    EXPECT_EQ(DriveOfPath(Drives, "/home/anna")->Name, "anna");
    EXPECT_EQ(DriveOfPath(Drives, "/usr")->Name, "/");
    EXPECT_EQ(DriveOfPath(Drives, "relativ"), nullptr);
}

} // namespace

} // namespace DirTreeViewTest
