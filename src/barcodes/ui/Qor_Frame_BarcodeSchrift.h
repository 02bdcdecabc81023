// The font frames of the barcode fields' text lines: classes of their own so that each has its
// own group in the property panel.
#pragma once

#include "properties/Frame_Schrift.h"

// The font of a two-dimensional code's plain text.
class TFraBarcodeSchrift : public TFraSchrift
{
public:
    using TFraSchrift::TFraSchrift;
};

// The font of a one-dimensional barcode's text line.
class TFraStrichcodeSchrift : public TFraSchrift
{
public:
    using TFraSchrift::TFraSchrift;
};
