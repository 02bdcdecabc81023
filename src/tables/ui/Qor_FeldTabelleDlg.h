// The dialog of the table field: general settings, columns, header row, contents, cells, gaps,
// grid lines, font, frame and fill, shadow, position and size, snap point.
#pragma once

#include "tables/ui/TabDlgBasis.h"
#include "properties/FieldDlgKind.h"

class QMenu;
class TFraEinrastpunkt;
class TFraObjTabelle;
class TFraRahmenFuellung;
class TFraSchatten;
class TFraSchrift;
class TFraTabGitterlinien;
class TFraTabInhalte;
class TFraTabSpalten;
class TFraTabSpaltenKoepfe;
class TFraTabZellen;
class TFraTabZwischenraeume;
class TQor_FeldTabelle;
class TTimerClock;

class TDlgFeldTabelle : public TTabDlgBasis, public TFieldDlgKind<TDlgFeldTabelle, TQor_FeldTabelle>
{
public:
    explicit TDlgFeldTabelle(QWidget* AParent = nullptr, TTimerClock* Clock = nullptr);
    ~TDlgFeldTabelle() override;

    // The form the kind makes on first use, with the test clock when one is set.
    static std::unique_ptr<TDlgFeldTabelle> MakeForm();
    // The clock the form is created with on first use (tests); null: the event loop's.
    static void SetTimerClock(TTimerClock* Clock);

    enum : int32_t
    {
        PageTabelle,
        PageSpalten,
        PageSpKoepfe,
        PageInhalte,
        PageZellen,
        PageZwischenraeume,
        PageGitterlinien,
        PageSchrift,
        PageRahmenFuellung,
        PageSchatten,
        PageLageGroesse,
        PageEinrastpunkt
    };

    TFraObjTabelle* FraObjTabelle = nullptr;
    TFraTabSpalten* FraTabSpalten = nullptr;
    TFraTabSpaltenKoepfe* FraTabSpaltenKoepfe = nullptr;
    TFraTabInhalte* FraTabInhalte = nullptr;
    TFraTabZellen* FraTabZellen = nullptr;
    TFraTabZwischenraeume* FraTabZwischenraeume = nullptr;
    TFraTabGitterlinien* FraTabGitterlinien = nullptr;
    TFraSchrift* FraSchrift = nullptr;
    TFraRahmenFuellung* FraRahmenFuellung = nullptr;
    TFraSchatten* FraSchatten = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;

protected:
    void LoadFrames() override;
    bool PageNeedsBereich(int32_t Index) const override { return Index == PageLageGroesse; }

private:
    TQor_FeldTabelle* Feld() const;
    void FlushPendingChanges() override;
    void ReleaseFeld() override;
};

extern template class TFieldDlgKind<TDlgFeldTabelle, TQor_FeldTabelle>;
