/*
 * Checks the Windows-style platform calls against what the Unix host provides: folder lookup, a
 * registry store kept in an INI file, cursor ids, user name, memory, volume number, file version
 * and shift state. The folder and registry tests share a fixture that points HOME and two XDG
 * variables at a temporary directory, so they build the paths they expect from that directory. The
 * cursor and system tests do without it: they ask the shared cursor registry and the running
 * machine.
 */
#include "platform/win/CursorRegistry.h"
#include "platform/win/Folders.h"
#include "platform/win/RegistryStore.h"
#include "platform/win/SystemInfo.h"
#include "platform/win/UserName.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPixmap>

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <optional>

#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace WinPlatformTest {

namespace {

// A temporary home with its own XDG config and data folders; the environment is restored afterwards.
class WinPlatform : public ::testing::Test
{
protected:
    // The root is checked before the paths are built from it; a fatal failure here keeps the test
    // body from running.
    void SetUp() override
    {
        ASSERT_TRUE(FRoot.isValid());
        Home = FRoot.path();
        FEnv.Set("HOME", QFile::encodeName(Home));
        FEnv.Set("XDG_CONFIG_HOME", QFile::encodeName(Home + "/cfg"));
        FEnv.Set("XDG_DATA_HOME", QFile::encodeName(Home + "/data"));
    }

    QString Home;

private:
    // Declared before FEnv and so destroyed after it: the variables are back before the directory
    // they named is deleted.
    QTemporaryDir FRoot;
    TScopedEnvironment FEnv;
};

} // namespace

TEST_F(WinPlatform, FoldersByKind)
{
    EXPECT_EQ(SpecialFolderPath(CSIDL_APPDATA), Home + "/cfg");
    EXPECT_EQ(SpecialFolderPath(CSIDL_LOCAL_APPDATA), Home + "/data");
    // The common kinds share the folder of their per-user counterparts, here and for the documents
    // below.
    EXPECT_EQ(SpecialFolderPath(CSIDL_COMMON_APPDATA), Home + "/data");
    EXPECT_EQ(SpecialFolderPath(CSIDL_PERSONAL), Home + "/Documents");
    EXPECT_EQ(SpecialFolderPath(CSIDL_COMMON_DOCUMENTS), Home + "/Documents");
    EXPECT_EQ(SpecialFolderPath(CSIDL_WINDOWS), "/");
    EXPECT_EQ(SpecialFolderPath(CSIDL_SYSTEM), "/usr/lib");
    EXPECT_EQ(SystemFolderPath(2), QDir::tempPath());
    // An unknown kind gives an empty string, not an error or a default folder; the same holds for
    // index 3 below.
    EXPECT_EQ(SpecialFolderPath(0x7777), "");
    EXPECT_EQ(SystemFolderPath(3), "");
}

TEST_F(WinPlatform, RegistryStoreKeepsTypedValuesPerUser)
{
    EXPECT_EQ(TRegistryStore::UserStoreFileName(), Home + "/cfg/Tarnholm/registry.ini");
    {
        // The inner block ends this store's life before the second one opens, so the values must
        // outlive the object that wrote them.
        TRegistryStore store;
        EXPECT_TRUE(store.ReadBool("Status\\", "Mark-DruBereich", true));
        EXPECT_FALSE(store.ReadBool("Status\\", "Mark-SchnittM", false));
        EXPECT_EQ(store.ReadInteger("Status", "Zahl", 7), 7);
        EXPECT_EQ(store.ReadString("Status", "Text", "vorgabe"), "vorgabe");
        store.WriteBool("Status\\", "Mark-DruBereich", false);
        store.WriteBool("Status\\", "Mark-SchnittM", true);
        store.WriteInteger("Status\\Unter", "Zahl", -42);
        store.WriteString("Status", "Text", QStringLiteral("Grüße, Welt"));
    }
    TRegistryStore fresh;
    // One key, several spellings: written under "Status\\" and read as "Status" or "Status/", so a
    // trailing separator does not matter and both slashes separate levels.
    EXPECT_FALSE(fresh.ReadBool("Status", "Mark-DruBereich", true));
    EXPECT_TRUE(fresh.ReadBool("Status/", "Mark-SchnittM", false));
    EXPECT_EQ(fresh.ReadInteger("Status/Unter", "Zahl", 0), -42);
    EXPECT_EQ(fresh.ReadString("Status", "Text", ""), QStringLiteral("Grüße, Welt"));
    // The stored text is no number, so the integer read falls back to its default, 5.
    EXPECT_EQ(fresh.ReadInteger("Status", "Text", 5), 5);

    QSettings raw(TRegistryStore::UserStoreFileName(), QSettings::IniFormat);
    // Read past the store to pin the file format: booleans stand there as 1 and 0.
    EXPECT_EQ(raw.value("Status/Mark-SchnittM").toString(), "1");
    EXPECT_EQ(raw.value("Status/Mark-DruBereich").toString(), "0");
}

TEST_F(WinPlatform, UnwritableStoreLosesTheWriteSilently)
{
    // the config folder is a plain file, so nothing can be created below it
    QFile blocker(Home + "/cfg");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    {
        TRegistryStore store;
        EXPECT_NO_THROW(store.WriteBool("Status", "SDVariabel", true));
    }
    // The value written was true and the default is false, so a write that had got through would
    // show here.
    EXPECT_FALSE(TRegistryStore().ReadBool("Status", "SDVariabel", false));
}

TEST(WinCursors, StandardIdsAndRegisteredPictures)
{
    // The last two rows, 0 and 9999, have no cursor of their own and fall back to the arrow.
    const struct
    {
        int32_t Id;
        Qt::CursorShape Shape;
    } shapes[] = {{-2, Qt::ArrowCursor},      {-3, Qt::CrossCursor},   {-4, Qt::IBeamCursor},
                  {-6, Qt::SizeBDiagCursor},  {-7, Qt::SizeVerCursor}, {-8, Qt::SizeFDiagCursor},
                  {-9, Qt::SizeHorCursor},    {-11, Qt::WaitCursor},   {-12, Qt::DragMoveCursor},
                  {-13, Qt::ForbiddenCursor}, {-14, Qt::SplitHCursor}, {-15, Qt::SplitVCursor},
                  {-18, Qt::ForbiddenCursor}, {-19, Qt::BusyCursor},   {-21, Qt::PointingHandCursor},
                  {-22, Qt::SizeAllCursor},   {0, Qt::ArrowCursor},    {9999, Qt::ArrowCursor}};
    for (const auto& s : shapes)
        EXPECT_EQ(CursorRegistry::Instance().Cursor(s.Id).shape(), s.Shape) << s.Id;

    CursorRegistry::Instance().Register(5001, "CR_HAND", QPoint(3, 4));
    const QCursor cursor = CursorRegistry::Instance().Cursor(5001);
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(3, 4));
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));

    // Registering a picture name that does not exist is accepted; the lookup then yields the
    // arrow.
    CursorRegistry::Instance().Register(5002, "CR_GIBTESNICHT", QPoint(1, 1));
    EXPECT_EQ(CursorRegistry::Instance().Cursor(5002).shape(), Qt::ArrowCursor);
}

TEST(WinSystem, Queries)
{
    const passwd* entry = getpwuid(geteuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(LoggedOnUserName(), QString::fromLocal8Bit(entry->pw_name));

    EXPECT_GT(AvailablePhysicalMemory(), 0u);
    struct statvfs info = {};
    ASSERT_EQ(statvfs("/", &info), 0);
    // The file system id is cut to 32 bits, as the serial number is.
    EXPECT_EQ(VolumeSerialNumber("/"), static_cast<uint32_t>(info.f_fsid));
    EXPECT_EQ(VolumeSerialNumber("/gibt/es/nicht"), 0u);

    QTemporaryDir dir;
    // Both files stay empty, so a version can come only from the name: "Qor5_Main" gives 5, 0, 0,
    // 0.
    for (const char* name : {"Qor5_Main", "anders"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Filled with 9 so that the zeros expected below prove that the call wrote them.
    uint16_t v[4] = {9, 9, 9, 9};
    EXPECT_EQ(FileVersionOf(dir.filePath("Qor5_Main"), v[0], v[1], v[2], v[3]), 0);
    EXPECT_EQ(v[0], 5);
    EXPECT_EQ(v[1] + v[2] + v[3], 0);
    // Set again because a failing call must clear the numbers too.
    v[0] = 9;
    EXPECT_EQ(FileVersionOf(dir.filePath("anders"), v[0], v[1], v[2], v[3]), ERROR_RESOURCE_TYPE_NOT_FOUND);
    EXPECT_EQ(v[0] + v[1] + v[2] + v[3], 0);

    const struct
    {
        int Modifiers, Buttons;
        uint16_t Want;
    } states[] = {{Qt::ShiftModifier, 0, ssShift},
                  {Qt::ControlModifier | Qt::AltModifier, 0, ssCtrl | ssAlt},
                  {0, Qt::LeftButton | Qt::MiddleButton, ssLeft | ssMiddle},
                  {Qt::ShiftModifier, Qt::RightButton, ssShift | ssRight}};
    for (const auto& s : states)
        EXPECT_EQ(ShiftStateOf(s.Modifiers, s.Buttons), s.Want);
}

} // namespace WinPlatformTest
