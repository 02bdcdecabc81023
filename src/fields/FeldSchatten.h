/*
 * Keeps which effect a field's outline gets, one width shared by the effects and a colour for
 * each, and paints the chosen effect around a path the caller supplies. Fields lists the stored
 * members for the record helpers behind Assign, Read and Write, so a new setting has to be added
 * there to be copied and stored.
 */
#pragma once

// The shadow settings of one field and the painting of a field outline's shadow.

#include "foundation/RecordFields.h"
#include "graphics/GdiPEffects.h"
#include "platform/gdiplus/GdiPlusBase.h"

#include <cstdint>

class TGPGraphicsPath;
class TMyGraphics;
class TReader;
class TWriter;

enum TSchattenArt : uint8_t {
    saKeine = 0,
    saSchatten = 1,
    saGluehen = 2,
    saVerlauf = 3,
};

class TFeldSchatten
{
public:
    TFeldSchatten() = default;
    // A null Source leaves the defaults below in place, since Assign returns before it copies
    // anything.
    explicit TFeldSchatten(const TFeldSchatten* Source);

    void Assign(const TFeldSchatten* Source);

    // Path lies around the field centre, unrotated; Angle is the field's angle in degrees.
    // Transform and clip are restored on every exit.
    void Paint(TMyGraphics* Graphics, const TGPGraphicsPath* Path, float Angle) const;

    void Read(TReader* Reader);
    void Write(TWriter* Writer) const;

    // The calls also set the order of the values in the record, so swapping or inserting one
    // changes how existing records are read.
    template <class V> static void Fields(V& v)
    {
        v(&TFeldSchatten::FSchattenArt, Ordinal(saVerlauf, saKeine));
        v(&TFeldSchatten::FSchattenRichtung, Ordinal(sdTopRight, sdBottomRight));
        v(&TFeldSchatten::FBreite, AsCoordinate);
        v(&TFeldSchatten::FSchattenFarbe);
        v(&TFeldSchatten::FGluehFarbe);
        v(&TFeldSchatten::FVerlaufFarbe);
        v(&TFeldSchatten::FHarterSchatten);
    }

    TSchattenArt Art() const { return FSchattenArt; }
    void SetArt(TSchattenArt Value) { FSchattenArt = Value; }
    TGPShadowDirection Richtung() const { return FSchattenRichtung; }
    void SetRichtung(TGPShadowDirection Value) { FSchattenRichtung = Value; }
    float Breite() const { return FBreite; }
    void SetBreite(float Value) { FBreite = Value; }
    ARGB SchattenFarbe() const { return FSchattenFarbe; }
    void SetSchattenFarbe(ARGB Value) { FSchattenFarbe = Value; }
    ARGB GluehFarbe() const { return FGluehFarbe; }
    void SetGluehFarbe(ARGB Value) { FGluehFarbe = Value; }
    ARGB VerlaufFarbe() const { return FVerlaufFarbe; }
    void SetVerlaufFarbe(ARGB Value) { FVerlaufFarbe = Value; }
    bool HarterSchatten() const { return FHarterSchatten; }
    void SetHarterSchatten(bool Value) { FHarterSchatten = Value; }

private:
    TSchattenArt FSchattenArt = saKeine;
    TGPShadowDirection FSchattenRichtung = sdBottomRight;
    // Paint draws nothing for saGluehen or saVerlauf when this is beyond 20000 either way or not a
    // number; a soft shadow is dropped once its bitmap would be too large.
    float FBreite = 20.0f;
    ARGB FSchattenFarbe = 0xCC808080u;
    ARGB FGluehFarbe = 0xCCC0C0C0u;
    ARGB FVerlaufFarbe = 0xFF0000FFu;
    bool FHarterSchatten = false;
};
