// The dialog of the form field.
#pragma once

#include "properties/FieldDlgKind.h"

class TFeldForm;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraObjForm;
class TFraRahmenFuellung;
class TFraSchatten;
class TFraSchrift;
class TFraSchriftEffekte;
class TFraText;
class TFraTextInfos;

class TDlgFeldForm : public TFeldDlgBasis, public TFieldDlgKind<TDlgFeldForm, TFeldForm>
{
public:
    explicit TDlgFeldForm(QWidget* AParent = nullptr);
    ~TDlgFeldForm() override;

    // The frame pointers are set once in the constructor; this class never deletes them.
    TFraObjForm* FraObjForm = nullptr;
    TFraText* FraText = nullptr;
    TFraTextInfos* FraTextInfos = nullptr;
    TFraSchriftEffekte* FraSchriftEffekte = nullptr;
    TFraSchrift* FraSchrift = nullptr;
    TFraRahmenFuellung* FraRahmenFuellung = nullptr;
    TFraSchatten* FraSchatten = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;

    // Zero-based index given by the order of the AddPage calls: six pages come before it, so
    // adding or moving a page ahead of it changes this number.
    static constexpr int32_t PageLageGroesse = 6;

    // After anything but a confirmation the restored field builds its outline and text anew.
    static bool Execute(TQorDocument& Document, TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex);

protected:
    void LoadFrames() override;
    // True for index 6 alone; the shadow page, index 5, gives false.
    bool PageNeedsBereich(int32_t Index) const override { return Index == PageLageGroesse; }
    void done(int r) override;

private:
    TFeldForm* Feld() const;
    void Relayout();
};

// Keeps other sources from instantiating the base themselves; the one definition stands at the end
// of the .cpp.
extern template class TFieldDlgKind<TDlgFeldForm, TFeldForm>;
