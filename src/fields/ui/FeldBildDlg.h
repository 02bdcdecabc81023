// The dialog of the picture field.
#pragma once

#include "properties/FieldDlgKind.h"

class TQorDocument;
class TFeldBild;
class TFraBild;
class TFraBildAusrichtung;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraSchatten;

class TDlgFeldBild : public TFeldDlgBasis, public TFieldDlgKind<TDlgFeldBild, TFeldBild>
{
public:
    explicit TDlgFeldBild(QWidget* AParent = nullptr);
    ~TDlgFeldBild() override;

    TFraBild* FraBild = nullptr;
    TFraBildAusrichtung* FraBildAusrichtung = nullptr;
    TFraSchatten* FraSchatten = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;

protected:
    void SetFramesDocument(TQorDocument* Document) override;
    void LoadFrames() override;
    // Shadow, position and snap point need the field's region.
    bool PageNeedsBereich(int32_t Index) const override { return Index >= 2; }
    // A new field asks for its picture before the dialog shows.
    void FirstActions() override;

private:
    TFeldBild* Feld() const;
};

extern template class TFieldDlgKind<TDlgFeldBild, TFeldBild>;
