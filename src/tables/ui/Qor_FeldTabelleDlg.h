// The dialog of the table field: general settings, columns, header row, contents, cells, gaps,
// grid lines, font, frame and fill, shadow, position and size, snap point.
#pragma once

#include "tables/ui/TabDlgBasis.h"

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

class TDlgFeldTabelle : public TTabDlgBasis
{
public:
    explicit TDlgFeldTabelle(QWidget* AParent = nullptr, TTimerClock* Clock = nullptr);
    ~TDlgFeldTabelle() override;

    // The kind's form, created on first use; true when confirmed. On anything else the field is
    // restored; a field still new is left for the caller to delete.
    static bool Execute(TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex);
    // The field's properties submenu: its first item kept, one item per page.
    static void FillPagesMenu(QMenu* MenuItem, const TFeldBasis* Feld);
    static TFeldDlgState& State();
    static void FreeState();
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
