// The properties dialog of the nutrition table: seventeen pages, three of them only while the
// vitamins and minerals form a table of their own.
#pragma once

#include "properties/FieldDlgKind.h"

#include <memory>

struct TNWKDlgRahmen;
class QMenu;
class TExtDialog;
class TFeldNWKTabelle;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraNWKHinweise;
class TFraNWKKopfzeile;
class TFraNWKSchrift;
class TFraNWKSpalten;
class TFraNWKSprachen;
class TFraNWKTabelle;
class TFraNWKTabTitel;
class TFraNWKUmrahmung;
class TFraNWKVitUndMin;
class TFraNWKZeilen;
class TFraRahmenFuellung;
class TFraSchatten;
class TParamsDialog;

// Ties one frame per page to the field class through TFieldDlgKind, while TFeldDlgBasis calls back
// into the overrides below with plain page numbers.
class TDlgFeldNWKTabelle : public TFeldDlgBasis, public TFieldDlgKind<TDlgFeldNWKTabelle, TFeldNWKTabelle>
{
public:
    explicit TDlgFeldNWKTabelle(QWidget* AParent = nullptr);
    // Declared here and defined elsewhere because FMsgRangeError holds a TExtDialog that is
    // incomplete in this header; deleting it needs the full type.
    ~TDlgFeldNWKTabelle() override;

    // The values serve as page indexes, from TSSpalten = 0 to TSEinrastpunkt = 16, so pages must
    // be added in exactly this order. A page inserted in the middle shifts every later index.
    enum TSeite : int32_t
    {
        TSSpalten,
        TSZellen,
        TSKopfzeile,
        TSTitel,
        TSHinweise,
        TSTabelleInfos,
        TSUmrahmung,
        TSVItUndMin,
        TSVMSpalten,
        TSVMZeilen,
        TSVMKopfzeile,
        TSSprachen,
        TSSchrift,
        TSRahmenFuellung,
        TSSchatten,
        TSLageGroesse,
        TSEinrastpunkt
    };

    TFraNWKSpalten* FraNWKSpalten = nullptr;
    TFraNWKZeilen* FraNWKZeilen = nullptr;
    TFraNWKKopfzeile* FraNWKKopfzeile = nullptr;
    TFraNWKTabTitel* FraNWKTabTitel = nullptr;
    TFraNWKHinweise* FraNWKHinweise = nullptr;
    TFraNWKTabelle* FraNWKTabelle = nullptr;
    TFraNWKUmrahmung* FraNWKUmrahmung = nullptr;
    TFraNWKVitUndMin* FraNWKVitUndMin = nullptr;
    // Separate instances of the same three frame classes that serve columns, rows and header
    // above; they match the indexes 8 to 10.
    TFraNWKSpalten* FraNWK_VMSpalten = nullptr;
    TFraNWKZeilen* FraNWK_VMZeilen = nullptr;
    TFraNWKKopfzeile* FraNWK_VMKopfzeile = nullptr;
    TFraNWKSprachen* FraNWKSprachen = nullptr;
    TFraNWKSchrift* FraNWKSchrift = nullptr;
    TFraRahmenFuellung* FraRahmenFuellung = nullptr;
    TFraSchatten* FraSchatten = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;
    // The central range message "Der eingegebene Wert muss"; replaceable.
    TParamsDialog* MsgRangeError = nullptr;

    bool PageOffered(int32_t Index, const TFeldBasis* Feld) const override;
    // A hidden vitamin page gives way to "Vitamine + Mineralstoffe", any other to page 0.
    int32_t FallbackPage(int32_t Hidden) const override;

protected:
    void LoadFrames() override;
    // Index 15 is the one page that depends on the field lying in a region.
    bool PageNeedsBereich(int32_t Index) const override { return Index == TSLageGroesse; }

private:
    TNWKDlgRahmen Rahmen() const;
    TFeldNWKTabelle* Feld() const;
    void ResetFeldPaths();

    // Owns the range dialog; the public MsgRangeError is a plain pointer and deletes nothing.
    std::unique_ptr<TExtDialog> FMsgRangeError;
};

// Keeps including units from instantiating the template themselves; exactly one source file has to
// supply the explicit instantiation.
extern template class TFieldDlgKind<TDlgFeldNWKTabelle, TFeldNWKTabelle>;
