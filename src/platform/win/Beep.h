// Message beeps of the icon kinds, played through a sink that tests can replace.
#pragma once

#include <cstdint>

constexpr uint32_t MB_OK = 0x00;
constexpr uint32_t MB_ICONHAND = 0x10;
constexpr uint32_t MB_ICONQUESTION = 0x20;
constexpr uint32_t MB_ICONEXCLAMATION = 0x30;
constexpr uint32_t MB_ICONASTERISK = 0x40;

using TBeepSink = void (*)(uint32_t kind);

// Plays the sound of an icon kind; the default sink rings the desktop's bell.
void MessageBeep(uint32_t kind);
// nullptr restores the default sink.
void SetBeepSink(TBeepSink sink);
