// The dialog of the frame field: the frame kinds, the inner area, position and size, and the
// snap point.
#pragma once

#include "properties/FeldDlgBasis.h"

class QMenu;
class TFeldBasis;
class TFeldRahmen;
class TFraEinrastpunkt;
class TFraInnereFuellung;
class TFraLageGroesse;
class TFraObjRahmen;
class TPreview;

class TDlgFeldRahmen : public TFeldDlgBasis
{
public:
    explicit TDlgFeldRahmen(QWidget* AParent = nullptr);
    ~TDlgFeldRahmen() override;

    // The kind's form, created on first use; true when confirmed.
    static bool Execute(TFeldRahmen* Feld, TPreview* Preview, int32_t PageIndex);
    // For the dialog table: false for a field of another kind.
    static bool Execute(TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex);
    static void FillPagesMenu(QMenu* MenuItem, const TFeldBasis* Feld = nullptr);
    static TFeldDlgState& State();
    static void FreeState();

    TFraObjRahmen* FraObjRahmen = nullptr;
    TFraInnereFuellung* FraInnereFuellung = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;

protected:
    void LoadFrames() override;

private:
    TFeldRahmen* Feld() const;
};
