// How one paint run paints: on paper or in a preview picture, in draft view, at which zoom, and
// for which record with which counter values. Whoever runs the paint owns the context and steps
// it; what is painted only reads it.
#pragma once

#include <array>
#include <cstdint>

class TQorDocument;

struct TPaintContext
{
    // A print run or a layout preview picture is painted, not the design view.
    bool IsPrinting = false;
    // Fields show their draft appearance.
    bool DraftView = false;
    // The canvas zoom in percent.
    float Zoom = 100;
    // The filtered record being painted; -1 leaves the data source at its own record.
    int32_t Satz = -1;
    // Serial-print references show their names instead of the record's values.
    bool EditMode = true;

    // The counters, dates and copies below are those of a run; otherwise the codes show the
    // program's own.
    bool Laufwerte = false;
    // The counters A to D: current, start and end value (2147483647: none), step, and whether
    // the current value goes back into the layout after the run.
    std::array<int32_t, 4> Zaehlerstand{1, 1, 1, 1};
    std::array<int32_t, 4> Zaehlerstart{1, 1, 1, 1};
    std::array<int32_t, 4> Zaehlerende{2147483647, 2147483647, 2147483647, 2147483647};
    std::array<int32_t, 4> Zaehlerschritt{};
    std::array<bool, 4> ZaehlerAktiv{true, true, true, true};
    // Date-time values of the run (days since 30 December 1899); zero when none.
    double Druckzeit = 0;
    double Druckdatum = 0;
    int32_t KopienJeEtikett = 0;

    // The document painted, when the painter knows it.
    const TQorDocument* Document = nullptr;

    // Every counter with a step moves on by one label; past its end, or past 32 bits, it restarts
    // at its start value.
    void ZaehlerNaechstesEtikett();
    // Every counter back at its start value.
    void ZaehlerZuruecksetzen();
};

class TMyGraphics;

// The context of a graphics that was handed none: the design view.
const TPaintContext& DefaultPaintContext();
// The graphics' context; the design view's without a graphics.
const TPaintContext& PaintContextOf(const TMyGraphics* Graphics);
