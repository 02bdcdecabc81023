// The scenes of the sheet benchmark: a layout on a sheet of 65 labels (5 x 13 of 38.1 x 21.2 mm on
// A4), each with a gradient background, cut marks, cut lines and three filled fields.
#pragma once

#include <memory>

class TEtikettenBlatt;
class TLayoutBereich;
class TQorPainter;

class TSheetScene
{
public:
    virtual ~TSheetScene() = default;
    virtual TEtikettenBlatt& Blatt() = 0;
    virtual TLayoutBereich* Bereich() = 0;
    virtual TQorPainter& Painter() = 0;
};

// Installs the layout and its services while it lives.
std::unique_ptr<TSheetScene> NewSheetScene();
// A sheet of 3 x 8 labels of 70 x 37 mm, each with an EAN-13 field and a QR code field.
std::unique_ptr<TSheetScene> NewBarcodeSheetScene();
