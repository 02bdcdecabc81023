// The frame of one stripe of a stripe pattern: its element fill, width and gap.
#pragma once

#include "fills/ui/FuellungStreifenBasis.h"

class TExpandBox;
class TPatternStripe;

class TFraFuellungStreifen : public TFraStreifenBasis
{
public:
    explicit TFraFuellungStreifen(QWidget* AOwner = nullptr);

    // Shows a new entry's values; the buttons follow Index within Count entries.
    void SetStripe(TPatternStripe* Stripe, int32_t Index, int32_t Count);
    TPatternStripe* Stripe() const { return FStripe; }
    // Visibility of the down button.
    bool CanMoveDown() const;
    void SetCanMoveDown(bool Value);

    TExpandBox* EBLineFill() const { return FEBLineFill; }
    TFloatInput* FILineSize() const { return FFILineSize; }
    TFloatInput* FILineGap() const { return FFILineGap; }

private:
    void OpenFill();

    TPatternStripe* FStripe = nullptr;
    TExpandBox* FEBLineFill;
    TFloatInput* FFILineSize;
    TFloatInput* FFILineGap;
};
