// The current document's print settings and counters, for tests that set them before a paint or
// an expansion.
#pragma once

#include "document/DruckEinstellungen.h"
#include "document/QorDocument.h"

#include <array>
#include <cstddef>

inline TDruckEinstellungen& DokumentDruck()
{
    return TQorDocument::Current().DruckEinstellungen();
}

inline std::array<TDruckZaehler, 4>& DokumentZaehler()
{
    return DokumentDruck().Zaehler;
}

// One value of every counter at once.
template <class T> void SetzeZaehler(T TDruckZaehler::*Feld, const std::array<T, 4>& Werte)
{
    for (size_t I = 0; I < 4; ++I)
        DokumentZaehler()[I].*Feld = Werte[I];
}
