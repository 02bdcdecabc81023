// The bus behind a drive: the block device that holds a path, found through sysfs.
#pragma once

#include <QtCore/QString>

#include <cstdint>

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
