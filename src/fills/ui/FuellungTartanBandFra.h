// The frame of one tartan band: its base colour, width, overlap and the frames of its stripes.
#pragma once

#include "fills/ui/FuellungStreifenBasis.h"

#include <vector>

class QPushButton;
class QScrollArea;
class TFraFuellungTartanStripe;
class TPatternTartanBand;

class TFraFuellungTartanBand : public TFraStreifenBasis
{
public:
    explicit TFraFuellungTartanBand(QWidget* AOwner = nullptr);

    // Shows a new band's values; the buttons follow Index within Count bands; the stripe
    // frames are made anew every time.
    void SetBand(TPatternTartanBand* Band, int32_t Index, int32_t Count);
    TPatternTartanBand* Band() const { return FBand; }
    // Enabled state of the right button.
    bool CanMoveRight() const;
    void SetCanMoveRight(bool Value);
    void ColorBtnClick();

    TFraStreifenClick& OnLeftClick = OnUpClick;
    TFraStreifenClick& OnRightClick = OnDownClick;

    TImgButton* BtnMoveLeft() const { return BtnMoveUp(); }
    TImgButton* BtnMoveRight() const { return BtnMoveDown(); }
    TPelColorBox* CBFarbe() const { return FCBFarbe; }
    TFloatInput* FIBreite() const { return FFIBreite; }
    TFloatInput* FIUeberlappung() const { return FFIUeberlappung; }
    QScrollArea* SBStripes() const { return FSBStripes; }
    QPushButton* BtnStripeAdd() const { return FBtnStripeAdd; }
    const std::vector<TFraFuellungTartanStripe*>& StripeFrames() const { return FStripeFrames; }

private:
    void RebuildStripes();
    void ReassignStripes();
    TFraFuellungTartanStripe* MakeStripeFrame(int32_t I);
    void DeleteStripe(int32_t I);
    void ExchangeStripes(int32_t I, int32_t K);
    void AddStripe();

    TPatternTartanBand* FBand = nullptr;
    TPelColorBox* FCBFarbe;
    TFloatInput* FFIBreite;
    TFloatInput* FFIUeberlappung;
    QScrollArea* FSBStripes;
    QWidget* FStripeHost;
    QPushButton* FBtnStripeAdd;
    std::vector<TFraFuellungTartanStripe*> FStripeFrames;
};
