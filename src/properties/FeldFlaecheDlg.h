// The dialog of the plain filled area field.
#pragma once

#include "properties/FeldDlgBasis.h"

class QMenu;
class TFeldBasis;
class TFeldFlaeche;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraRahmenFuellung;
class TFraSchatten;
class TPreview;

class TDlgFeldFlaeche : public TFeldDlgBasis
{
public:
    explicit TDlgFeldFlaeche(QWidget* AParent = nullptr);
    ~TDlgFeldFlaeche() override;

    // The kind's form, created on first use; true when confirmed.
    static bool Execute(TFeldFlaeche* FeldFlaeche, TPreview* Preview, int32_t PageIndex);
    // For the dialog table: false for a field of another kind.
    static bool Execute(TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex);
    // The field's properties submenu: its first item kept, one item per page.
    static void FillPagesMenu(QMenu* MenuItem);
    // The kind's state (form, page, position, page list).
    static TFeldDlgState& State();
    // Frees the form and forgets page, position and page list (program end, tests).
    static void FreeState();

    TFraRahmenFuellung* FraRahmenFuellung = nullptr;
    TFraSchatten* FraSchatten = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;

protected:
    void LoadFrames() override;

private:
    TFeldFlaeche* Feld() const;
};
