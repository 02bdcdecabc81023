#include "document/SeriendruckDaten.h"

namespace {

TSeriendruckDaten* TheSeriendruckDaten = nullptr;
TDruckVariablen* TheDruckVariablen = nullptr;

} // namespace

TSeriendruckDaten* SeriendruckDaten()
{
    return TheSeriendruckDaten;
}

void SetSeriendruckDaten(TSeriendruckDaten* Daten)
{
    TheSeriendruckDaten = Daten;
}

TDruckVariablen* DruckVariablen()
{
    return TheDruckVariablen;
}

void SetDruckVariablen(TDruckVariablen* Variablen)
{
    TheDruckVariablen = Variablen;
}
