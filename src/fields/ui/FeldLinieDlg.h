// The dialog of the line field.
#pragma once

#include "properties/FieldDlgKind.h"

class TFeldLinie;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraObjLinie;

// Has no Execute or done of its own, so a run goes entirely through the two base classes.
class TDlgFeldLinie : public TFeldDlgBasis, public TFieldDlgKind<TDlgFeldLinie, TFeldLinie>
{
public:
    explicit TDlgFeldLinie(QWidget* AParent = nullptr);
    ~TDlgFeldLinie() override;

    TFraObjLinie* FraObjLinie = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;

protected:
    // Does nothing when no field is set.
    void LoadFrames() override;

private:
    TFeldLinie* Feld() const;
};

extern template class TFieldDlgKind<TDlgFeldLinie, TFeldLinie>;
