// The frame of one cloth stripe of a gingham pattern: its colour, width and gap.
#pragma once

#include "fills/ui/FuellungStreifenBasis.h"

class TPatternWebStripe;

class TFraFuellungStoffStreifen : public TFraStreifenBasis
{
public:
    explicit TFraFuellungStoffStreifen(QWidget* AOwner = nullptr);

    void SetStripe(TPatternWebStripe* Stripe, int32_t Index, int32_t Count);
    TPatternWebStripe* Stripe() const { return FStripe; }
    // Enabled state of the down button.
    bool CanMoveDown() const;
    void SetCanMoveDown(bool Value);
    // The colour dialog, as if the colour box's button were clicked.
    void ColorBtnClick();

    TPelColorBox* CBFarbe() const { return FCBFarbe; }
    TFloatInput* FIBreite() const { return FFIBreite; }
    TFloatInput* FIAbstand() const { return FFIAbstand; }

private:
    TPatternWebStripe* FStripe = nullptr;
    TPelColorBox* FCBFarbe;
    TFloatInput* FFIBreite;
    TFloatInput* FFIAbstand;
};
