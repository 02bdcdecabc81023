// The dialog of the free-shape field: outer form, text and font, text formatting, font effects,
// outline and fill, shadow, position and snap point.
#pragma once

#include "properties/FieldDlgKind.h"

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

class TDlgFeldShape : public TFeldDlgBasis, public TFieldDlgKind<TDlgFeldShape, TFeldShape>
{
public:
    explicit TDlgFeldShape(QWidget* AParent = nullptr);
    ~TDlgFeldShape() override;

    // An unconfirmed field drops the paths made for it, and the frames let go of it.
    void ExecuteDone(TFeldBasis* Feld, bool Confirmed) override;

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

extern template class TFieldDlgKind<TDlgFeldShape, TFeldShape>;
