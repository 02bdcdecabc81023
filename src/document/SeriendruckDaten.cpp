/*
 * The accessors share three file-local pointers that start null and own nothing. The overload
 * taking a document asks the installed lookup function and hands on its answer, even a null one;
 * without a function it returns the fixed source.
 */
#include "document/SeriendruckDaten.h"

namespace {

TSeriendruckDaten* TheSeriendruckDaten = nullptr;
TDruckVariablen* TheDruckVariablen = nullptr;
TSeriendruckDatenVon TheSeriendruckDatenVon = nullptr;

} // namespace

TSeriendruckDaten* SeriendruckDaten()
{
    return TheSeriendruckDaten;
}

void SetSeriendruckDaten(TSeriendruckDaten* Daten)
{
    TheSeriendruckDaten = Daten;
}

void SetSeriendruckDatenVon(TSeriendruckDatenVon Von)
{
    TheSeriendruckDatenVon = Von;
}

TSeriendruckDaten* SeriendruckDaten(TQorDocument& Document)
{
    return TheSeriendruckDatenVon ? TheSeriendruckDatenVon(Document) : TheSeriendruckDaten;
}

TDruckVariablen* DruckVariablen()
{
    return TheDruckVariablen;
}

void SetDruckVariablen(TDruckVariablen* Variablen)
{
    TheDruckVariablen = Variablen;
}
