// The dialog of the hazard-label field: basic settings, pictograms, pictogram size, product
// texts, statements, shadow, position and size, snap point.
#pragma once

#include "tables/ui/TabDlgBasis.h"
#include "properties/FieldDlgKind.h"

class QMenu;
class TFeldCLP_GHS;
class TFraEinrastpunkt;
class TFraGHSPikGroesse;
class TFraGHSPiktogramme;
class TFraGHSSaetze;
class TFraGHSTexte;
class TFraObjCLP_GHS;
class TFraSchatten;
class TTimerClock;

class TDlgFeldCLP_GHS : public TTabDlgBasis, public TFieldDlgKind<TDlgFeldCLP_GHS, TFeldCLP_GHS>
{
public:
    explicit TDlgFeldCLP_GHS(QWidget* AParent = nullptr, TTimerClock* Clock = nullptr);
    ~TDlgFeldCLP_GHS() override;

    // The form the kind makes on first use, with the test clock when one is set.
    static std::unique_ptr<TDlgFeldCLP_GHS> MakeForm();
    // The clock the form is created with on first use (tests); null: the event loop's.
    static void SetTimerClock(TTimerClock* Clock);

    enum : int32_t
    {
        PageGrund,
        PageSymbole,
        PageSymbGroesse,
        PageTexte,
        PageSaetze,
        PageSchatten,
        PageLageGroesse,
        PageEinrastpunkt
    };

    TFraObjCLP_GHS* FraObjCLP_GHS = nullptr;
    TFraGHSPiktogramme* FraGHSPiktogramme = nullptr;
    TFraGHSPikGroesse* FraGHSPikGroesse = nullptr;
    TFraGHSTexte* FraGHSTexte = nullptr;
    TFraGHSSaetze* FraGHSSaetze = nullptr;
    TFraSchatten* FraSchatten = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;

    // "Texte" and "H- + P-Sätze" only for the divided layouts.
    bool PageOffered(int32_t Index, const TFeldBasis* Feld) const override;

protected:
    void LoadFrames() override;
    bool PageNeedsBereich(int32_t Index) const override { return Index == PageLageGroesse; }

private:
    TFeldCLP_GHS* Feld() const;
    void UpdateTyp();
    void FlushPendingChanges() override;
    void ReleaseFeld() override;
};

extern template class TFieldDlgKind<TDlgFeldCLP_GHS, TFeldCLP_GHS>;
