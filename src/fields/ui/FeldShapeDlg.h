// The dialog of the free-shape field: outer form, text and font, text formatting, font effects,
// outline and fill, shadow, position and snap point.
#pragma once

#include "properties/FeldDlgBasis.h"

class QMenu;
class TFeldBasis;
class TFeldShape;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraObjShape;
class TFraRahmenFuellung;
class TFraSchatten;
class TFraSchrift;
class TFraSchriftEffekte;
class TFraText;
class TFraTextInfos;
class TPreview;

class TDlgFeldShape : public TFeldDlgBasis
{
public:
    explicit TDlgFeldShape(QWidget* AParent = nullptr);
    ~TDlgFeldShape() override;

    // The kind's form, created on first use; true when confirmed.
    static bool Execute(TFeldShape* FeldShape, TPreview* Preview, int32_t PageIndex);
    // For the dialog table: false for a field of another kind.
    static bool Execute(TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex);
    static void FillPagesMenu(QMenu* MenuItem);
    static TFeldDlgState& State();
    static void FreeState();

    TFraObjShape* FraObjShape = nullptr;
    TFraText* FraText = nullptr;
    TFraSchrift* FraSchrift = nullptr;
    TFraTextInfos* FraTextInfos = nullptr;
    TFraSchriftEffekte* FraSchriftEffekte = nullptr;
    TFraRahmenFuellung* FraRahmenFuellung = nullptr;
    TFraSchatten* FraSchatten = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;

protected:
    void LoadFrames() override;
    void done(int r) override;

private:
    TFeldShape* Feld() const;
    // Lays the text out anew, then the live change.
    void Relayout();
};
