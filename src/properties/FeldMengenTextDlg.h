// The dialog of the body-text field: its text with formatting, outline and fill, shadow,
// position and size, and snap point.
#pragma once

#include "properties/FeldDlgBasis.h"

class QMenu;
class TFeldBasis;
class TFeldMengenText;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraObjMengentext;
class TFraRahmenFuellung;
class TFraSchatten;
class TPreview;

class TDlgFeldMengenText : public TFeldDlgBasis
{
public:
    explicit TDlgFeldMengenText(QWidget* AParent = nullptr);
    ~TDlgFeldMengenText() override;

    // The kind's form, created on first use; true when confirmed. A new field opens on "Text".
    static bool Execute(TFeldMengenText* FeldMengenText, TPreview* Preview, int32_t PageIndex);
    // For the dialog table: false for a field of another kind.
    static bool Execute(TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex);
    static void FillPagesMenu(QMenu* MenuItem);
    static TFeldDlgState& State();
    static void FreeState();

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
