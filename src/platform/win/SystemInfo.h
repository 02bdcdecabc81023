// System queries: memory, volume serial, file versions, keyboard and mouse state.
#pragma once

#include <QtCore/QString>

#include <cstdint>

// MemAvailable of /proc/meminfo in bytes; 0 when it cannot be read.
uint64_t AvailablePhysicalMemory();

// The file-system id of the volume that holds path; 0 on failure.
uint32_t VolumeSerialNumber(const QString& path);

// The build's version for the programs' own executables (file name Qor5_Main or RykViewer); other files
// have no version resource: ERROR_RESOURCE_TYPE_NOT_FOUND and all parts 0.
constexpr int32_t ERROR_RESOURCE_TYPE_NOT_FOUND = 1813;
int32_t FileVersionOf(const QString& fileName, uint16_t& major, uint16_t& minor, uint16_t& release,
                      uint16_t& build);

// The shift-state bits (ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle) of modifiers and buttons
// given as Qt flag values, and the current state of the application.
uint16_t ShiftStateOf(int modifiers, int buttons);
uint16_t CurrentShiftState();
// Replaces the source of CurrentShiftState (the offscreen platform reports no modifiers);
// nullptr restores the application's state.
using TShiftStateSource = uint16_t (*)();
void SetShiftStateSource(TShiftStateSource source);
