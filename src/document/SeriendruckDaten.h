// What the painters ask of serial printing and of the print variables; the program installs them.
#pragma once

#include "foundation/MyDate.h"

#include <cstdint>

class TQorDocument;

// The serial-print data source as the painter steps it; installed by serial printing.
class TSeriendruckDaten
{
public:
    virtual ~TSeriendruckDaten() = default;
    // The records that pass filter and selection.
    virtual int32_t GetFilteredCount() const = 0;
    // The current record's 0-based index among them, -1 for none.
    virtual int32_t GetFilteredNo() const = 0;
    virtual void SetFilteredNo(int32_t Value) = 0;
};

// What the painter asks of the variables: the values the date and time functions read.
class TDruckVariablen
{
public:
    virtual ~TDruckVariablen() = default;
    virtual void SetDruckZeitWerte(TDateTime Zeit, TDateTime DruckDatum, int32_t AnzKopien) = 0;
};

// None until installed; not owned.
TSeriendruckDaten* SeriendruckDaten();
void SetSeriendruckDaten(TSeriendruckDaten* Daten);
// The data source of Document: where the installed lookup finds it, else the fixed one above.
using TSeriendruckDatenVon = TSeriendruckDaten* (*)(TQorDocument& Document);
void SetSeriendruckDatenVon(TSeriendruckDatenVon Von);
TSeriendruckDaten* SeriendruckDaten(TQorDocument& Document);
// None until installed (the painter then steps the AutoText module's state); not owned.
TDruckVariablen* DruckVariablen();
void SetDruckVariablen(TDruckVariablen* Variablen);
