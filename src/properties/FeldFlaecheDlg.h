// The dialog of the plain filled area field.
#pragma once

#include "properties/FieldDlgKind.h"

class QMenu;
class TFeldBasis;
class TFeldFlaeche;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraRahmenFuellung;
class TFraSchatten;
class TPreview;

class TDlgFeldFlaeche : public TFeldDlgBasis, public TFieldDlgKind<TDlgFeldFlaeche, TFeldFlaeche>
{
public:
    explicit TDlgFeldFlaeche(QWidget* AParent = nullptr);
    ~TDlgFeldFlaeche() override;

    // The frames are owned by their tab sheets once AddPage has run; these pointers only give
    // access and must not be deleted.
    TFraRahmenFuellung* FraRahmenFuellung = nullptr;
    TFraSchatten* FraSchatten = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;

protected:
    void LoadFrames() override;

private:
    TFeldFlaeche* Feld() const;
};

// Keeps other units from instantiating the template; the source file of this class supplies it.
extern template class TFieldDlgKind<TDlgFeldFlaeche, TFeldFlaeche>;
