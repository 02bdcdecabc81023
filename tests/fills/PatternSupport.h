// Writing and reading pattern records, and painting patterns into pixel grids.
#pragma once

#include "app/Filer.h"
#include "fills/PatternTypes.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

#include <functional>
#include <vector>

inline QByteArray WrittenPattern(const TPatternBasic& Pattern)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        TWriter writer(&buffer);
        Pattern.Write(writer);
    }
    return bytes;
}

// The pattern of a current record; AtEnd tells whether the record was read up to its end.
inline TPatternBasicPtr LoadedPattern(QByteArray Bytes, bool* AtEnd = nullptr)
{
    SetReadVersions(CurrentLayoutVersion, CurrentFileVersion);
    QBuffer buffer(&Bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    TPatternBasicPtr pattern = TPatternBasic::Load(reader);
    if (AtEnd)
        *AtEnd = reader.EndOfStream();
    return pattern;
}

// A white Width x Height pixel bitmap, a graphics on it in pixels, and its pixels after Paint.
struct TPixelGrid
{
    int32_t Width, Height;
    std::vector<ARGB> Pixels;

    TPixelGrid(int32_t W, int32_t H, const std::function<void(TMyGraphics&)>& Paint) : Width(W), Height(H)
    {
        TGPBitmap bitmap(W, H, PixelFormat32bppARGB);
        {
            TMyGraphics g(&bitmap);
            g.Clear(0xFFFFFFFF);
            Paint(g);
        }
        for (int32_t y = 0; y < H; ++y)
            for (int32_t x = 0; x < W; ++x) {
                ARGB c = 0;
                bitmap.GetPixel(x, y, c);
                Pixels.push_back(c);
            }
    }

    ARGB At(int32_t X, int32_t Y) const { return Pixels[size_t(Y * Width + X)]; }
};
