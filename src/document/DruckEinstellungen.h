// A document's print settings: what the print dialog leaves for the print loop. They live with
// the document and are stored nowhere.
#pragma once

#include <array>
#include <cstdint>

// One of the print counters A to D.
struct TDruckZaehler
{
    int32_t AktWert = 1;
    int32_t StartWert = 1;
    int32_t EndWert = 2147483647;
    int32_t Delta = 0;
    bool Speichern = true;
};

struct TDruckEinstellungen
{
    // Wanted number of same-content labels; kept for the next print run.
    int32_t GewuenschteEtiketten = 1;
    // Labels (same content) or records (serial print) of the run, as last counted.
    int32_t DruckAnzahl = 0;
    // First and last filtered serial-print record of the run, from 0.
    int32_t ErsterSatz = 0;
    int32_t LetzterSatz = 0;
    // Copies of every label.
    int32_t DruckKopien = 1;
    // At most one of the two is set.
    bool DruckSchnittMarken = false;
    bool DruckSchnittLinien = false;
    // Width of cut marks and lines in tenths of a millimetre.
    float DruckLinienDicke = 5;
    // ARGB colour of cut marks and lines.
    uint32_t DruckLinienFarbe = 0xFF808080;
    // The counters A to D as the layout and the print dialog set them; a run starts from them
    // and leaves its current values in them.
    std::array<TDruckZaehler, 4> Zaehler;
    // The print time and date (days since 30 December 1899) and the copies per label that the
    // codes show outside a run: the last run's, or what the sheet painter set; zero at start.
    double Druckzeit = 0;
    double Druckdatum = 0;
    int32_t KopienJeEtikett = 0;
};
