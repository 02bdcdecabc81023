// What the fill frames share: the group box " Füllung: " with the kinds none, colour gradient,
// texture, hatch and picture, and the edits of those kinds' controls.
#pragma once

#include "platform/win/WinTypes.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class TBlendInfo;
class TColorBlend;
class TGPHatchInfo;
class TGPHatchStyleBox;
class TGPMusterBox;
class TGPTexture;
class TImgButton;
class TMyRadioButton;
class TPelColorBox;
class TPelGroupBox;
class TPelPanel;

// A hatch's controls on a panel of their own: the style, then the fore and back colours.
struct THatchPanel
{
    TPelPanel* Panel;
    TGPHatchStyleBox* Style;
    TPelColorBox* Fore;
    TPelColorBox* Back;
};
THatchPanel MakeHatchPanel(QWidget* Parent, int32_t Left, int32_t Top);

class TFillKindsFrame : public QWidget
{
public:
    ~TFillKindsFrame() override;

    // The group box and, inside it, only the controls of the chosen kind.
    void SetEnabled(bool Value);

    bool Changing() const { return FChanging; }
    void SetChanging(bool Value) { FChanging = Value; }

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
    // The frame of that height with the shared controls; the picture choice sits below the hatch.
    TFillKindsFrame(QWidget* AOwner, int32_t Height);

    void resizeEvent(QResizeEvent* e) override;

    void Notify();
    // Enables the shared kinds' controls; a frame with more kinds adds its own.
    virtual void EnableKinds(bool Value);
    // Shows Hatch in the hatch controls.
    void ShowHatch(const TGPHatchInfo* Hatch);
    // The colour dialog for the colour boxes.
    void ColorBoxRequest(TColor& Color, uint8_t& Alpha, bool& Changed);

    // What the shared controls edit; null leaves it unedited.
    virtual TBlendInfo* EditedBlend() const = 0;
    virtual TGPHatchInfo* EditedHatch() const = 0;
    virtual void TakeTexture(TGPTexture* Texture) = 0;

    bool FChanging = false;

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

private:
    void BlendChanged();
    void TextureChanged();
    void HatchChanged();
    void HatchColorChanged(TPelColorBox* Box);
};
