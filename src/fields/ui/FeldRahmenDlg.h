// The dialog of the frame field: the frame kinds, the inner area, position and size, and the
// snap point.
#pragma once

#include "properties/FieldDlgKind.h"

class QMenu;
class TFeldBasis;
class TFeldRahmen;
class TFraEinrastpunkt;
class TFraInnereFuellung;
class TFraLageGroesse;
class TFraObjRahmen;
class TPreview;

class TDlgFeldRahmen : public TFeldDlgBasis, public TFieldDlgKind<TDlgFeldRahmen, TFeldRahmen>
{
public:
    explicit TDlgFeldRahmen(QWidget* AParent = nullptr);
    ~TDlgFeldRahmen() override;

    TFraObjRahmen* FraObjRahmen = nullptr;
    TFraInnereFuellung* FraInnereFuellung = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;

protected:
    void LoadFrames() override;

private:
    TFeldRahmen* Feld() const;
};

extern template class TFieldDlgKind<TDlgFeldRahmen, TFeldRahmen>;
