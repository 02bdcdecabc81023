// Key combinations recorded by the macros with a macro text; process-wide, not stored.
#pragma once

#include <QtCore/QString>

#include <cstdint>

struct TMacroAccel
{
    uint16_t maKeyCode = 0;
    uint16_t maShift = 0;
    QString maMacro;
};

// True and a new record with an empty macro text when the pair is new; else false and the old one.
bool AddMacroAccel(uint16_t KeyCode, uint16_t Shift, TMacroAccel*& Accel);
TMacroAccel* FindMacroAccel(uint16_t KeyCode, uint16_t Shift);
void DeleteMacroAccel(TMacroAccel* Accel);
int32_t MacroAccelCount();
void ClearMacroAccels();
