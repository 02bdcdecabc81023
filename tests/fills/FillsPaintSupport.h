// Bitmaps to paint fills on, and pixel probes in drawing units.
#pragma once

#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

// A white 32-bit bitmap of Width x Height tenths of a millimetre at Dpi and a
// graphics on it in tenths of a millimetre.
struct TFillCanvas
{
    float Dpi;
    std::unique_ptr<TGPBitmap> Bitmap;
    std::unique_ptr<TMyGraphics> Graphics;

    TFillCanvas(float Width, float Height, float dpi = 600) : Dpi(dpi)
    {
        Bitmap = std::make_unique<TGPBitmap>(int(std::ceil(Width * Dpi / 254)),
                                             int(std::ceil(Height * Dpi / 254)), PixelFormat32bppARGB);
        Bitmap->SetResolution(Dpi, Dpi);
        Graphics = std::make_unique<TMyGraphics>(Bitmap.get());
        Graphics->Clear(GPColor::White);
        Graphics->SetPageUnit(UnitMillimeter);
        Graphics->SetPageScale(0.1f);
    }

    // Pixels of exactly that colour.
    int32_t Count(ARGB Color) const
    {
        int32_t n = 0;
        for (uint32_t y = 0; y < Bitmap->GetHeight(); ++y)
            for (uint32_t x = 0; x < Bitmap->GetWidth(); ++x) {
                ARGB c = 0;
                Bitmap->GetPixel(int32_t(x), int32_t(y), c);
                n += c == Color;
            }
        return n;
    }

    // The pixel under the point (tenths of a millimetre).
    ARGB At(float X, float Y) const
    {
        ARGB c = 0;
        Bitmap->GetPixel(int(X * Dpi / 254), int(Y * Dpi / 254), c);
        return c;
    }
};

// Pixels that are not white inside R (widened by half a unit for the smoothed edge) and
// outside it.
struct TInkCount
{
    int32_t Inside = 0;
    int32_t Outside = 0;
};

inline TInkCount CountInk(const TFillCanvas& Canvas, const TGPRectF& R)
{
    TInkCount ink;
    const double scale = Canvas.Dpi / 254.0;
    for (uint32_t y = 0; y < Canvas.Bitmap->GetHeight(); ++y)
        for (uint32_t x = 0; x < Canvas.Bitmap->GetWidth(); ++x) {
            ARGB p = 0;
            Canvas.Bitmap->GetPixel(int32_t(x), int32_t(y), p);
            if (p == 0xFFFFFFFF)
                continue;
            const double ux = (x + 0.5) / scale, uy = (y + 0.5) / scale;
            const bool in =
                ux >= R.X - 0.5 && ux <= R.X + R.Width + 0.5 && uy >= R.Y - 0.5 && uy <= R.Y + R.Height + 0.5;
            (in ? ink.Inside : ink.Outside)++;
        }
    return ink;
}

// Every channel within Tolerance.
inline bool Near(ARGB A, ARGB B, int Tolerance)
{
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int((A >> shift) & 0xFF) - int((B >> shift) & 0xFF)) > Tolerance)
            return false;
    return true;
}

inline QString Argb(ARGB c)
{
    return QStringLiteral("%1").arg(c, 8, 16, QChar('0')).toUpper();
}
