/*
 * Answers system queries from Linux and Qt: /proc/meminfo, statvfs, the build's version constant
 * and the application's input state. Most queries keep nothing between calls. The shift state
 * alone can be redirected, through a function pointer that CurrentShiftState consults before it
 * asks Qt.
 */
#include "platform/win/SystemInfo.h"

#include "platform/win/WinTypes.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>

#include <sys/statvfs.h>

uint64_t AvailablePhysicalMemory()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    // procfs files report no size, so read until the end instead of asking atEnd()
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.startsWith("MemAvailable:"))
            continue;
        // The 13 skipped characters are "MemAvailable:" itself; simplified() removes the padding,
        // so "MemAvailable:   2048 kB" splits into "2048" and "kB" and yields 2048 * 1024 =
        // 2097152.
        const QList<QByteArray> parts = line.mid(13).simplified().split(' ');
        bool ok = false;
        const uint64_t kb = parts.isEmpty() ? 0 : parts.first().toULongLong(&ok);
        return ok ? kb * 1024 : 0;
    }
    return 0;
}

uint32_t VolumeSerialNumber(const QString& path)
{
    struct statvfs info = {};
    if (statvfs(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return static_cast<uint32_t>(info.f_fsid);
}

int32_t FileVersionOf(const QString& fileName, uint16_t& major, uint16_t& minor, uint16_t& release,
                      uint16_t& build)
{
    major = minor = release = build = 0;
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName();
    // completeBaseName drops just the last suffix, so "Qor5_Main" and "Qor5_Main.exe" both match,
    // provided the file exists.
    const bool own =
        info.isFile() && (base == QLatin1String("Qor5_Main") || base == QLatin1String("RykViewer"));
    if (!own)
        return ERROR_RESOURCE_TYPE_NOT_FOUND;
    const QStringList parts = QStringLiteral(QOR_VERSION).split(u'.');
    uint16_t* targets[] = {&major, &minor, &release, &build};
    // Parts beyond the fourth are ignored and missing ones stay 0: "5.2" gives 5, 2, 0, 0.
    for (qsizetype i = 0; i < parts.size() && i < 4; ++i)
        *targets[i] = parts.at(i).toUShort();
    return 0;
}

uint16_t ShiftStateOf(int modifiers, int buttons)
{
    uint16_t state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= ssShift;
    if (modifiers & Qt::AltModifier)
        state |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        state |= ssCtrl;
    if (buttons & Qt::LeftButton)
        state |= ssLeft;
    if (buttons & Qt::RightButton)
        state |= ssRight;
    if (buttons & Qt::MiddleButton)
        state |= ssMiddle;
    return state;
}

namespace {
TShiftStateSource gShiftStateSource = nullptr;
}

void SetShiftStateSource(TShiftStateSource source)
{
    gShiftStateSource = source;
}

uint16_t CurrentShiftState()
{
    // An installed source wins even when there is no application object.
    if (gShiftStateSource)
        return gShiftStateSource();
    if (!qGuiApp)
        return 0;
    // queryKeyboardModifiers asks for the keys held now, not those recorded with the last event.
    return ShiftStateOf(static_cast<int>(QGuiApplication::queryKeyboardModifiers()),
                        static_cast<int>(QGuiApplication::mouseButtons()));
}
