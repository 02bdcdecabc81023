// The frame that chooses one plain fill: none, colour gradient, texture, hatch or picture. It edits
// the caller's working fills in place, one per kind, and never owns them.
#pragma once

#include "fills/FillTypes.h"
#include "fills/ui/FillKindsFrame.h"

class TFeldBasis;
class TImageInfos;
class TLayoutBereich;

class TFraFuellung : public TFillKindsFrame
{
public:
    explicit TFraFuellung(QWidget* AOwner = nullptr);
    ~TFraFuellung() override;

    // Shows the kind FillType and the four working fills (any may be null); BildErlaubt offers
    // the picture choice. A picture kind without it shows "Keine".
    void SetFillInfos(TFillType FillType, TFillImage* FillImage, TFillBlending* FillBlending,
                      TFillTexture* FillTexture, TFillHatch* FillHatch, bool BildErlaubt);
    TFillType FillType() const { return FFillType; }
    TLayoutBereich* Bereich() const { return FBereich; }
    void SetBereich(TLayoutBereich* Value) { FBereich = Value; }

private:
    void KindClicked(TMyRadioButton* Radio);
    void BildClicked();
    void BtnBildClick();
    TBlendInfo* EditedBlend() const override;
    TGPHatchInfo* EditedHatch() const override;
    void TakeTexture(TGPTexture* Texture) override;

    TFillType FFillType = ftNone;
    TFillImage* FFillImage = nullptr;
    TFillBlending* FFillBlending = nullptr;
    TFillTexture* FFillTexture = nullptr;
    TFillHatch* FFillHatch = nullptr;
    TLayoutBereich* FBereich = nullptr;
    TImageInfos* FBild = nullptr;
    TFeldBasis* FFeld = nullptr;
};
