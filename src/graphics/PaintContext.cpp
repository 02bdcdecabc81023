/*
 * Moves a run's label counters on or back to their start values, and picks the context that
 * painting reads, with one shared default wherever a graphics or its context is absent.
 */
#include "graphics/PaintContext.h"

#include "graphics/GdiPStuff_Engine.h"

#include <limits>

void TPaintContext::ZaehlerNaechstesEtikett()
{
    for (size_t I = 0; I < 4; ++I) {
        if (Zaehlerschritt[I] == 0)
            continue;
        // The 64-bit sum cannot overflow, so the range test below works; end 10, step 3, value 9
        // gives 12 and restarts.
        int64_t Wert = int64_t(Zaehlerstand[I]) + Zaehlerschritt[I];
        const bool Vorbei = Zaehlerende[I] != std::numeric_limits<int32_t>::max() &&
                            (Zaehlerschritt[I] > 0 ? Wert > Zaehlerende[I] : Wert < Zaehlerende[I]);
        if (Vorbei || Wert > std::numeric_limits<int32_t>::max() || Wert < std::numeric_limits<int32_t>::min())
            Wert = Zaehlerstart[I];
        Zaehlerstand[I] = int32_t(Wert);
    }
}

void TPaintContext::ZaehlerZuruecksetzen()
{
    Zaehlerstand = Zaehlerstart;
}

const TPaintContext& DefaultPaintContext()
{
    static const TPaintContext Context;
    return Context;
}

const TPaintContext& PaintContextOf(const TMyGraphics* Graphics)
{
    return Graphics ? Graphics->PaintContext() : DefaultPaintContext();
}

const TPaintContext& TMyGraphics::PaintContext() const
{
    return FContext ? *FContext : DefaultPaintContext();
}
