// The scene of the sheet benchmark: a layout on a sheet of 65 labels (5 x 13 of 38.1 x 21.2 mm on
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
