#include "platform/win/Drives.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStorageInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>

int32_t BusTypeOfSysfsDevice(const QString& devicePath)
{
    const QString p = devicePath.toLower();
    if (p.isEmpty())
        return BusTypeUnknown;
    if (p.contains(QStringLiteral("/usb")))
        return BusTypeUsb;
    if (p.contains(QStringLiteral("/nvme")))
        return BusTypeNvme;
    if (p.contains(QStringLiteral("/ata")))
        return BusTypeSata;
    if (p.contains(QStringLiteral("/host")))
        return BusTypeScsi;
    return BusTypeUnknown;
}

int32_t DriveBusType(const QString& path)
{
    struct stat st
    {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return BusTypeUnknown;
    const QString link = QStringLiteral("/sys/dev/block/%1:%2").arg(major(st.st_dev)).arg(minor(st.st_dev));
    return BusTypeOfSysfsDevice(QFileInfo(link).canonicalFilePath());
}

// ---------------------------------------------------------------- the drive list

namespace {

std::function<std::vector<TMountEntry>()>& MountTableHook()
{
    static std::function<std::vector<TMountEntry>()> Hook;
    return Hook;
}

QString WithSlash(const QString& Path)
{
    return Path.endsWith(QLatin1Char('/')) ? Path : Path + QLatin1Char('/');
}

std::vector<TMountEntry> SystemMounts()
{
    std::vector<TMountEntry> Mounts;
    for (const QStorageInfo& V : QStorageInfo::mountedVolumes()) {
        if (!V.isValid())
            continue;
        const QString Root = V.rootPath();
        Mounts.push_back({Root, V.fileSystemType(), V.name(), DriveBusType(Root) == BusTypeUsb});
    }
    return Mounts;
}

} // namespace

int32_t DriveTypeOfFileSystem(const QByteArray& FileSystem)
{
    static const struct
    {
        const char* Name;
        int32_t Type;
    } Kinds[] = {
        {"nfs", DRIVE_REMOTE},      {"nfs4", DRIVE_REMOTE},     {"cifs", DRIVE_REMOTE},  {"smb3", DRIVE_REMOTE},
        {"smbfs", DRIVE_REMOTE},    {"fuse.sshfs", DRIVE_REMOTE}, {"sshfs", DRIVE_REMOTE}, {"9p", DRIVE_REMOTE}, {"iso9660", DRIVE_CDROM},
        {"udf", DRIVE_CDROM},        {"tmpfs", DRIVE_RAMDISK},        {"ramfs", DRIVE_RAMDISK},     {"ext2", DRIVE_FIXED},
        {"ext3", DRIVE_FIXED},       {"ext4", DRIVE_FIXED},       {"xfs", DRIVE_FIXED},     {"btrfs", DRIVE_FIXED},
        {"f2fs", DRIVE_FIXED},       {"jfs", DRIVE_FIXED},        {"reiserfs", DRIVE_FIXED}, {"vfat", DRIVE_FIXED},
        {"exfat", DRIVE_FIXED},      {"ntfs", DRIVE_FIXED},       {"ntfs3", DRIVE_FIXED},   {"fuseblk", DRIVE_FIXED},
        {"zfs", DRIVE_FIXED},        {"overlay", DRIVE_FIXED},
    };
    const QByteArray Fs = FileSystem.toLower();
    for (const auto& K : Kinds)
        if (Fs == K.Name)
            return K.Type;
    return DRIVE_UNKNOWN;
}

std::vector<TDriveEntry> DriveList()
{
    std::vector<TDriveEntry> Drives;
    const auto Known = [&Drives](const QString& Root) {
        for (const TDriveEntry& D : Drives)
            if (D.Root == Root)
                return true;
        return false;
    };
    Drives.push_back({QStringLiteral("/"), QStringLiteral("/"), DRIVE_FIXED, false});
    const QString Home = WithSlash(QDir::homePath());
    if (Home != QLatin1String("/"))
        Drives.push_back({Home, QDir(Home).dirName(), DRIVE_FIXED, false});
    const std::vector<TMountEntry> Mounts = MountTableHook() ? MountTableHook()() : SystemMounts();
    for (const TMountEntry& M : Mounts) {
        const QString Root = WithSlash(M.Root);
        if (M.Root.isEmpty() || Known(Root))
            continue;
        const QString Name = M.Name.isEmpty() ? QDir(Root).dirName() : M.Name;
        Drives.push_back({Root, Name.isEmpty() ? Root : Name, DriveTypeOfFileSystem(M.FileSystem), M.Usb});
    }
    return Drives;
}

const TDriveEntry* DriveOfPath(const std::vector<TDriveEntry>& Drives, const QString& Path)
{
    const QString P = WithSlash(Path);
    const TDriveEntry* Best = nullptr;
    for (const TDriveEntry& D : Drives)
        if (P.startsWith(D.Root) && (!Best || D.Root.size() > Best->Root.size()))
            Best = &D;
    return Best;
}

void SetMountTableHook(std::function<std::vector<TMountEntry>()> Hook)
{
    MountTableHook() = std::move(Hook);
}
