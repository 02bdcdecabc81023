#include "barcodes/BarcodeCheck.h"

#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"

bool DrawsErrorBox(TFeldBasis* Feld)
{
    return DrawsErrorBox(Feld, DefaultPaintContext());
}

bool DrawsErrorBox(TFeldBasis* Feld, const TPaintContext& Context)
{
    auto* strichcode = dynamic_cast<TFeldStrichcode*>(Feld);
    auto* code2D = dynamic_cast<TFeld2DBarcode*>(Feld);
    if (!strichcode && !code2D)
        return false;
    // The field painted at its size, in tenths of a millimetre, onto a single dot: what counts
    // is whether the routines reach for the error box.
    TGPBitmap dot(1, 1, PixelFormat32bppARGB);
    TMyGraphics graphics(&dot);
    graphics.SetPaintContext(&Context);
    graphics.SetPageUnit(UnitMillimeter);
    graphics.SetPageScale(0.1f);
    graphics.FFaktor = 0.1f;
    const TGPRectF r{-Feld->Width() / 2, -Feld->Height() / 2, Feld->Width(), Feld->Height()};
    const int64_t before = ErrorBoxesDrawn();
    if (strichcode)
        strichcode->PaintStrichcode(&graphics, r);
    else
        code2D->Paint2DBarcode(&graphics, r);
    return ErrorBoxesDrawn() != before;
}
