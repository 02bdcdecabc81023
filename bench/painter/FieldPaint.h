// One field painted per iteration on a bitmap at 300 dpi, as the canvas paints it, placed on its
// label.
#pragma once

#include "document/FeldBasis.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <cmath>

namespace bench {

// The bitmap covers Breite x Hoehe tenths of a millimetre. The environment variable
// PictureVariable, where given, may name a picture file for the last paint.
inline void RunFieldPaint(benchmark::State& State, TFeldBasis& Feld, float Breite, float Hoehe,
                          const char* PictureVariable = nullptr)
{
    constexpr float Dpi = 300;
    TGPBitmap Bild(int(std::ceil(Breite * Dpi / 254)), int(std::ceil(Hoehe * Dpi / 254)),
                   PixelFormat32bppPARGB);
    Bild.SetResolution(Dpi, Dpi);
    for (auto _ : State) {
        TMyGraphics G(&Bild);
        G.SetSmoothingMode(SmoothingModeAntiAlias);
        G.SetPageUnit(UnitMillimeter);
        G.SetPageScale(0.1f);
        G.FFaktor = 0.1f;
        G.Clear(0xFFFFFFFF);
        Feld.Paint(&G);
        benchmark::ClobberMemory();
    }
    if (!PictureVariable)
        return;
    if (const QByteArray File = qgetenv(PictureVariable); !File.isEmpty())
        gdip::ImagePixels(Bild).save(QString::fromLocal8Bit(File));
}

} // namespace bench
