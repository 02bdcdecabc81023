// The dialog of the picture-font text field: its text and font, text formatting, dancing
// characters, outline and fill, shadow, position and size, and snap point.
#pragma once

#include "properties/FeldDlgBasis.h"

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

class TDlgFeldGrafikText : public TFeldDlgBasis
{
public:
    explicit TDlgFeldGrafikText(QWidget* AParent = nullptr);
    ~TDlgFeldGrafikText() override;

    static bool Execute(TFeldGrafikText* FeldGrafikText, TPreview* Preview, int32_t PageIndex);
    // For the dialog table: false for a field of another kind.
    static bool Execute(TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex);
    static void FillPagesMenu(QMenu* MenuItem);
    static TFeldDlgState& State();
    static void FreeState();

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
