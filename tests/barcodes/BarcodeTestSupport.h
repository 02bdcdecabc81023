// Canvases at printer resolutions, zint's module rows and decoding through zxing-cpp.
#pragma once

#define ZX_USE_UTF8 1

#include "barcodes/BarCodeStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <ZXing/ReadBarcode.h>
#include <zint.h>

#include <QtGui/QImage>

#include <cmath>
#include <memory>
#include <string>

namespace BarcodeTest {

// A white bitmap of Width x Height tenths of a millimetre at Dpi, with a graphics in tenths of a
// millimetre, as fields paint.
struct TBitmapCanvas
{
    std::unique_ptr<TGPBitmap> Bitmap;
    std::unique_ptr<TMyGraphics> Graphics;

    TBitmapCanvas(float Width, float Height, float Dpi)
    {
        Bitmap = std::make_unique<TGPBitmap>(int(std::ceil(Width * Dpi / 254)), int(std::ceil(Height * Dpi / 254)),
                                             PixelFormat32bppARGB);
        Bitmap->SetResolution(Dpi, Dpi);
        Graphics = std::make_unique<TMyGraphics>(Bitmap.get());
        Graphics->Clear(0xFFFFFFFF);
        Graphics->SetPageUnit(UnitMillimeter);
        Graphics->SetPageScale(0.1f);
        Graphics->FFaktor = 0.1f;
        Graphics->SetSmoothingMode(SmoothingModeAntiAlias);
    }

    QImage Pixels() const { return gdip::ImagePixels(*Bitmap).convertToFormat(QImage::Format_Grayscale8); }
};

struct TDecoded
{
    bool Valid = false;
    std::string Text;
    std::string Id;
    std::string Format;
};

inline TDecoded Decode(const QImage& Image, bool AddOn = false, bool Pure = false)
{
    const QImage gray = Image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    if (AddOn)
        hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read);
    hints.setIsPure(Pure);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    const ZXing::Result r = ZXing::ReadBarcode(view, hints);
    TDecoded d;
    d.Valid = r.isValid();
    if (d.Valid) {
        d.Text = r.text();
        d.Id = r.symbologyIdentifier();
        d.Format = ZXing::ToString(r.format());
    }
    return d;
}

// One row of zint's modules as "1" bar and "0" space.
inline std::string ZintRow(const zint_symbol* S, int Row)
{
    std::string s;
    for (int c = 0; c < S->width; ++c)
        s += (S->encoded_data[Row][c / 8] >> (c % 8)) & 1 ? '1' : '0';
    return s;
}

// A module pattern as "1" bar and "0" space.
inline std::string PatternModules(const TModulePattern& P)
{
    std::string s;
    for (const int8_t w : P)
        s += std::string(size_t(std::abs(w)), w > 0 ? '1' : '0');
    return s;
}

// Bars and spaces as narrow "n"/"N" and wide "w"/"W" (upper case a bar).
inline std::string NarrowWide(const std::string& Modules)
{
    std::string s;
    for (size_t i = 0; i < Modules.size();) {
        size_t j = i;
        while (j < Modules.size() && Modules[j] == Modules[i])
            ++j;
        const bool bar = Modules[i] == '1';
        s += j - i > 1 ? (bar ? 'W' : 'w') : (bar ? 'N' : 'n');
        i = j;
    }
    return s;
}

// A zint symbol encoded from UTF-8 bytes; the caller deletes it.
inline zint_symbol* ZintEncode(int Symbology, const std::string& Data, int InputMode = UNICODE_MODE)
{
    zint_symbol* s = ZBarcode_Create();
    s->symbology = Symbology;
    s->input_mode = InputMode;
    ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(Data.data()), int(Data.size()));
    return s;
}

} // namespace BarcodeTest
