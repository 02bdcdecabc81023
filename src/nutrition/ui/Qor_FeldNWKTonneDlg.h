// The properties dialog of the nutrition icon field: ten pages, the position page only for a
// field that lies in a region.
#pragma once

#include "properties/FieldDlgKind.h"

#include <memory>

struct TNWKDlgRahmen;
class QMenu;
class TExtDialog;
class TFeldNWKTonne;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraNWKSchrift;
class TFraNWKTonAussen;
class TFraNWKTonInhalte;
class TFraNWKTonnen;
class TFraNWKUmrahmung;
class TFraNWKZusTexte;
class TFraRahmenFuellung;
class TFraSchatten;
class TParamsDialog;

class TDlgFeldNWKTonne : public TFeldDlgBasis, public TFieldDlgKind<TDlgFeldNWKTonne, TFeldNWKTonne>
{
public:
    explicit TDlgFeldNWKTonne(QWidget* AParent = nullptr);
    ~TDlgFeldNWKTonne() override;

    enum TSeite : int32_t
    {
        TSTonne,
        TSInhalte,
        TSZusTexte,
        TSRahmen,
        TSUmrahmung,
        TSSchrift,
        TSRahmenFuellung,
        TSSchatten,
        TSLageGroesse,
        TSEinrastpunkt
    };

    TFraNWKTonnen* FraNWKTonnen = nullptr;
    TFraNWKTonInhalte* FraNWKTonInhalte = nullptr;
    TFraNWKZusTexte* FraNWKZusTexte = nullptr;
    TFraNWKTonAussen* FraNWKTonAussen = nullptr;
    TFraNWKUmrahmung* FraNWKUmrahmung = nullptr;
    TFraNWKSchrift* FraNWKSchrift = nullptr;
    TFraRahmenFuellung* FraRahmenFuellung = nullptr;
    TFraSchatten* FraSchatten = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;
    // The range message "Fehlerhafter Wert!"; replaceable.
    TParamsDialog* MsgRangeError = nullptr;

    // A new field takes at least the size its icons and texts need.
    void ConfirmingNew(TFeldBasis* Feld) override;

protected:
    void LoadFrames() override;
    bool PageNeedsBereich(int32_t Index) const override { return Index == TSLageGroesse; }

private:
    TNWKDlgRahmen Rahmen() const;
    TFeldNWKTonne* Feld() const;

    std::unique_ptr<TExtDialog> FMsgRangeError;
};

extern template class TFieldDlgKind<TDlgFeldNWKTonne, TFeldNWKTonne>;
