// The drives: the bus behind a drive, found through sysfs, and the drive list from the mount table.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <vector>

constexpr int32_t BusTypeUnknown = 0;
constexpr int32_t BusTypeScsi = 1;
constexpr int32_t BusTypeAta = 3;
constexpr int32_t BusTypeUsb = 7;
constexpr int32_t BusTypeSata = 11;
constexpr int32_t BusTypeNvme = 17;

// The bus type of a resolved sysfs device path (".../usbN/..." gives BusTypeUsb).
int32_t BusTypeOfSysfsDevice(const QString& devicePath);
// The bus type of the block device that holds Path; BusTypeUnknown when it cannot be found.
int32_t DriveBusType(const QString& path);

// ---------------------------------------------------------------- the drive list

// The system's drive-type codes.
constexpr int32_t DRIVE_UNKNOWN = 0;
constexpr int32_t DRIVE_NO_ROOT_DIR = 1;
constexpr int32_t DRIVE_REMOVABLE = 2;
constexpr int32_t DRIVE_FIXED = 3;
constexpr int32_t DRIVE_REMOTE = 4;
constexpr int32_t DRIVE_CDROM = 5;
constexpr int32_t DRIVE_RAMDISK = 6;

// One line of the mount table.
struct TMountEntry
{
    QString Root; // the mount point
    QByteArray FileSystem;
    QString Name; // the volume's label; may be empty
    bool Usb = false;
};

// One drive: a mount point, "/" or the home folder.
struct TDriveEntry
{
    QString Root; // ends with "/"
    QString Name;
    int32_t Type = DRIVE_UNKNOWN;
    bool Usb = false; // on a USB storage device
};

// nfs, cifs, sshfs and 9p network; iso9660 and udf CD-ROM; tmpfs and ramfs RAM; disk file systems fixed.
int32_t DriveTypeOfFileSystem(const QByteArray& FileSystem);
// "/" and the home folder (fixed, whatever their file system) first, then the other mounts in the table's order.
std::vector<TDriveEntry> DriveList();
// The drive a path lies under: the longest root that heads it; none for a relative path.
const TDriveEntry* DriveOfPath(const std::vector<TDriveEntry>& Drives, const QString& Path);
// Replaces the mount table (an empty hook restores the system's).
void SetMountTableHook(std::function<std::vector<TMountEntry>()> Hook);
