// The frame that chooses one plain fill: none, colour gradient, texture, hatch or picture. It edits
// the caller's working fills in place, one per kind, and never owns them.
#pragma once

#include "fills/FillTypes.h"
#include "platform/win/WinTypes.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class TColorBlend;
class TFeldBasis;
class TGPHatchStyleBox;
class TGPMusterBox;
class TImageInfos;
class TImgButton;
class TLayoutBereich;
class TMyRadioButton;
class TPelColorBox;
class TPelGroupBox;
class TPelPanel;

class TFraFuellung : public QWidget
{
public:
    explicit TFraFuellung(QWidget* AOwner = nullptr);
    ~TFraFuellung() override;

    // Shows the kind FillType and the four working fills (any may be null); BildErlaubt offers
    // the picture choice. A picture kind without it shows "Keine".
    void SetFillInfos(TFillType FillType, TFillImage* FillImage, TFillBlending* FillBlending,
                      TFillTexture* FillTexture, TFillHatch* FillHatch, bool BildErlaubt);
    // The group box and, inside it, only the controls of the chosen kind.
    void SetEnabled(bool Value);

    bool Changing() const { return FChanging; }
    void SetChanging(bool Value) { FChanging = Value; }
    TFillType FillType() const { return FFillType; }
    TLayoutBereich* Bereich() const { return FBereich; }
    void SetBereich(TLayoutBereich* Value) { FBereich = Value; }

    TPelGroupBox* GBFuellung() const { return FGBFuellung; }
    TMyRadioButton* RBKeine() const { return FRBKeine; }
    TMyRadioButton* RBFarbe() const { return FRBFarbe; }
    TColorBlend* CBFarbe() const { return FCBFarbe; }
    TMyRadioButton* RBMuster() const { return FRBMuster; }
    TGPMusterBox* MBMuster() const { return FMBMuster; }
    TMyRadioButton* RBSchraffur() const { return FRBSchraffur; }
    TPelPanel* PnSchraffur() const { return FPnSchraffur; }
    TGPHatchStyleBox* CBSchraffur() const { return FCBSchraffur; }
    TPelColorBox* CBVGFarbe() const { return FCBVGFarbe; }
    TPelColorBox* CBHGFarbe() const { return FCBHGFarbe; }
    TMyRadioButton* RBBild() const { return FRBBild; }
    TImgButton* BtnBild() const { return FBtnBild; }

    std::function<void(QObject* Sender)> OnChange;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Notify();
    void EnableKinds(bool Value);
    void KindClicked(TMyRadioButton* Radio);
    void BildClicked();
    void BtnBildClick();
    void BlendChanged();
    void TextureChanged();
    void HatchChanged();
    void HatchColorChanged(TPelColorBox* Box);
    void ColorBoxRequest(TColor& Color, uint8_t& Alpha, bool& Changed);

    bool FChanging = false;
    TFillType FFillType = ftNone;
    TFillImage* FFillImage = nullptr;
    TFillBlending* FFillBlending = nullptr;
    TFillTexture* FFillTexture = nullptr;
    TFillHatch* FFillHatch = nullptr;
    TLayoutBereich* FBereich = nullptr;
    TImageInfos* FBild = nullptr;
    TFeldBasis* FFeld = nullptr;

    TPelGroupBox* FGBFuellung;
    TMyRadioButton* FRBKeine;
    TMyRadioButton* FRBFarbe;
    TColorBlend* FCBFarbe;
    TMyRadioButton* FRBMuster;
    TGPMusterBox* FMBMuster;
    TMyRadioButton* FRBSchraffur;
    TPelPanel* FPnSchraffur;
    TGPHatchStyleBox* FCBSchraffur;
    TPelColorBox* FCBVGFarbe;
    TPelColorBox* FCBHGFarbe;
    TMyRadioButton* FRBBild;
    TImgButton* FBtnBild;
};
