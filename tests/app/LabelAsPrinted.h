// A label of a sheet painted as a print run paints it, to hold against printed pages.
#pragma once

#include "document/EtikettenBlatt.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "printing/QorPainter.h"

#include <QtCore/QSize>
#include <QtGui/QImage>

#include <cstdint>

// The label of Bereich in column Spalte, row Reihe (from 1) of Blatt, at Rect on the sheet, painted
// into a white picture of Pixels at one pixel per tenth of a millimetre.
inline QImage LabelAsPrinted(TLayoutBereich* Bereich, const TEtikettenBlatt& Blatt, int32_t Spalte, int32_t Reihe,
                             const TGPRectF& Rect, const QSize& Pixels)
{
    TGPBitmap Bitmap(Pixels.width(), Pixels.height(), PixelFormat32bppARGB);
    Bitmap.SetResolution(254, 254);
    {
        TMyGraphics G(&Bitmap);
        G.SetPageUnit(UnitMillimeter);
        G.FFaktor = 0.1f;
        G.SetPageScale(0.1f);
        G.Clear(0xFFFFFFFF);
        G.TranslateTransform(-Rect.X, -Rect.Y);
        TPaintContext Druck;
        Druck.IsPrinting = true;
        G.SetPaintContext(&Druck);
        TQorPainter Maler(nullptr);
        Maler.DrawEtikett(&G, Bereich, Blatt.FEtikettenTyp, *Blatt.FEtikett1, Spalte, Reihe,
                          Blatt.Etikett1Bereich(false), Rect);
    }
    return gdip::ImagePixels(Bitmap);
}
