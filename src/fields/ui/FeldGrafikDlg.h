// The dialog of the graphic field.
#pragma once

#include "properties/FieldDlgKind.h"

class TFeldGrafik;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraObjGrafik;
class TFraRahmenFuellung;
class TFraSchatten;

class TDlgFeldGrafik : public TFeldDlgBasis, public TFieldDlgKind<TDlgFeldGrafik, TFeldGrafik>
{
public:
    explicit TDlgFeldGrafik(QWidget* AParent = nullptr);
    ~TDlgFeldGrafik() override;

    TFraObjGrafik* FraObjGrafik = nullptr;
    TFraRahmenFuellung* FraRahmenFuellung = nullptr;
    TFraSchatten* FraSchatten = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;

protected:
    void LoadFrames() override;
    // Shadow and position need the field's region; the snap point stays.
    bool PageNeedsBereich(int32_t Index) const override { return Index == 2 || Index == 3; }
    // Without a graphic anywhere the file chooser opens before the dialog shows.
    void FirstActions() override;

private:
    TFeldGrafik* Feld() const;
};

extern template class TFieldDlgKind<TDlgFeldGrafik, TFeldGrafik>;
