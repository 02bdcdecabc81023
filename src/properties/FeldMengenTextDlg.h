// The dialog of the body-text field: its text with formatting, outline and fill, shadow,
// position and size, and snap point.
#pragma once

#include "properties/FieldDlgKind.h"

class QMenu;
class TFeldBasis;
class TFeldMengenText;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraObjMengentext;
class TFraRahmenFuellung;
class TFraSchatten;
class TPreview;

class TDlgFeldMengenText : public TFeldDlgBasis, public TFieldDlgKind<TDlgFeldMengenText, TFeldMengenText>
{
public:
    explicit TDlgFeldMengenText(QWidget* AParent = nullptr);
    ~TDlgFeldMengenText() override;

    // A new field opens on "Text".
    static int32_t StartPage(const TFeldMengenText* Feld, int32_t PageIndex);

    TFraObjMengentext* FraObjMengentext = nullptr;
    TFraRahmenFuellung* FraRahmenFuellung = nullptr;
    TFraSchatten* FraSchatten = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;

protected:
    void LoadFrames() override;
    void FirstActions() override;
    void done(int r) override;

private:
    TFeldMengenText* Feld() const;
};

extern template class TFieldDlgKind<TDlgFeldMengenText, TFeldMengenText>;
