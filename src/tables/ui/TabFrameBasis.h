// The base of the table's property frames: the bound table, the question before a column or row
// goes.
#pragma once

#include "tables/ui/FeldFrameBasis.h"

class TFeldTabelle;

class TTabFrameBasis : public TFeldFrameBasis
{
public:
    TFeldTabelle* Feld() const { return FFeld; }

    // Asks before a column or row goes: what goes, its number, its title; the modal result.
    std::function<int32_t(const QString& Was, int32_t Nummer, const QString& Titel)> AskLoeschen;
    TExtDialog* DlgLoeschen = nullptr;

protected:
    using TFeldFrameBasis::TFeldFrameBasis;
    bool Bound() const override { return FFeld != nullptr; }
    // Makes DlgLoeschen under Title, the one AskLoeschen runs.
    void MakeDeleteQuestion(const QString& Title);

    TFeldTabelle* FFeld = nullptr;
};
