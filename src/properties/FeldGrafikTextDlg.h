// The dialog of the picture-font text field: its text and font, text formatting, dancing
// characters, outline and fill, shadow, position and size, and snap point.
#pragma once

#include "properties/FieldDlgKind.h"

class QMenu;
class TFeldBasis;
class TFeldGrafikText;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraObjGrafikText;
class TFraRahmenFuellung;
class TFraSchatten;
class TFraTanzendeZeichen;
class TFraTextFormatierung;
class TPreview;

class TDlgFeldGrafikText : public TFeldDlgBasis, public TFieldDlgKind<TDlgFeldGrafikText, TFeldGrafikText>
{
public:
    explicit TDlgFeldGrafikText(QWidget* AParent = nullptr);
    ~TDlgFeldGrafikText() override;

    // The characters the dancing page works with: the visible ones of the text, at least 4.
    int32_t CharCount() const;

    TFraObjGrafikText* FraObjGrafikText = nullptr;
    TFraTextFormatierung* FraTextFormatierung = nullptr;
    TFraTanzendeZeichen* FraTanzendeZeichen = nullptr;
    TFraRahmenFuellung* FraRahmenFuellung = nullptr;
    TFraSchatten* FraSchatten = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;

protected:
    void LoadFrames() override;
    void done(int r) override;

private:
    TFeldGrafikText* Feld() const;
};

extern template class TFieldDlgKind<TDlgFeldGrafikText, TFeldGrafikText>;
