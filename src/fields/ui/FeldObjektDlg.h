// The dialog of the embedded-object field of old layouts.
#pragma once

#include "properties/FieldDlgKind.h"

class TFeldObjekt;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraObjObjekt;
class TFraRahmenFuellung;
class TFraSchatten;

class TDlgFeldObjekt : public TFeldDlgBasis, public TFieldDlgKind<TDlgFeldObjekt, TFeldObjekt>
{
public:
    explicit TDlgFeldObjekt(QWidget* AParent = nullptr);
    ~TDlgFeldObjekt() override;

    // A fresh form for every call; the page and position carry over.
    static bool Execute(TQorDocument& Document, TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex);

    TFraObjObjekt* FraObjObjekt = nullptr;
    TFraRahmenFuellung* FraRahmenFuellung = nullptr;
    TFraSchatten* FraSchatten = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;

protected:
    void LoadFrames() override;
    bool PageNeedsBereich(int32_t Index) const override { return Index == 2 || Index == 3; }

private:
    TFeldObjekt* Feld() const;
};

extern template class TFieldDlgKind<TDlgFeldObjekt, TFeldObjekt>;
