// The base of the table's property frames: the bound table.
#pragma once

#include "tables/ui/FeldFrameBasis.h"

class TFeldTabelle;

class TTabFrameBasis : public TFeldFrameBasis
{
public:
    TFeldTabelle* Feld() const { return FFeld; }

protected:
    using TFeldFrameBasis::TFeldFrameBasis;
    bool Bound() const override { return FFeld != nullptr; }

    TFeldTabelle* FFeld = nullptr;
};
