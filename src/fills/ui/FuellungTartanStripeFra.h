// The frame of one stripe inside a tartan band: its colour, width and position in the band.
#pragma once

#include "fills/ui/FuellungStreifenBasis.h"

class TPatternTartanStripe;

class TFraFuellungTartanStripe : public TFraStreifenBasis
{
public:
    explicit TFraFuellungTartanStripe(QWidget* AOwner = nullptr);

    void SetStripe(TPatternTartanStripe* Stripe, int32_t Index, int32_t Count);
    TPatternTartanStripe* Stripe() const { return FStripe; }
    void ColorBtnClick();

    TPelColorBox* CBFarbe() const { return FCBFarbe; }
    TFloatInput* FIBreite() const { return FFIBreite; }
    TFloatInput* FIRelPos() const { return FFIRelPos; }

private:
    TPatternTartanStripe* FStripe = nullptr;
    TPelColorBox* FCBFarbe;
    TFloatInput* FFIBreite;
    TFloatInput* FFIRelPos;
};
