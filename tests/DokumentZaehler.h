// The current document's print counters, for tests that set them before a paint or an expansion.
#pragma once

#include "document/DruckEinstellungen.h"
#include "document/QorDocument.h"

#include <array>
#include <cstddef>

inline std::array<TDruckZaehler, 4>& DokumentZaehler()
{
    return TQorDocument::Current().DruckEinstellungen().Zaehler;
}

// One value of every counter at once.
template <class T> void SetzeZaehler(T TDruckZaehler::*Feld, const std::array<T, 4>& Werte)
{
    for (size_t I = 0; I < 4; ++I)
        DokumentZaehler()[I].*Feld = Werte[I];
}
