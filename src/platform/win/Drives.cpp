#include "platform/win/Drives.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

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
