// libFuzzer harness for picture-font files (".wux"): reading, the block layout, the layout along
// a curved path and the drawing of both into a small bitmap. Every position laid out must be a
// number.
//
// Byte 0 picks the alignments and whether the characters turn along the path; the rest is the
// file.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/GrafikFontFuzz/.

#include "FuzzHarness.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "text/GraphicFonts.h"

#include <QtCore/QBuffer>

#include <cmath>
#include <cstdlib>

namespace GrafikFontFuzz {

void CheckPlaced(const TGraphicTextChars& Chars)
{
    for (const auto& c : Chars)
        if (!std::isfinite(c->CenterX()) || !std::isfinite(c->CenterY()))
            std::abort();
}

int TestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1)
        return 0;
    const uint8_t pick = Data[0];
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(Data + 1), qsizetype(Size - 1));
    buffer.open(QIODevice::ReadOnly);
    TGraphicFont font;
    bool read = false;
    try {
        read = font.ReadFont(&buffer);
    } catch (const std::exception&) {
    }
    if (!read || !font.HasChars())
        return 0;
    static const TStringAlignment alignments[] = {StringAlignmentNear, StringAlignmentCenter, StringAlignmentFar};
    const TStringAlignment h = alignments[pick % 3], v = alignments[(pick / 3) % 3];
    const QString text = QStringLiteral("Abc xyz?\r\nÄ1");
    const TGPRectF rect(2, 2, 180, 100);
    CheckPlaced(font.CreateTextChars(rect, text, float(4 + (pick >> 4)), h, v, 10));

    TGPBitmap bitmap(64, 48, PixelFormat32bppARGB);
    TMyGraphics graphics(&bitmap);
    TGPGraphicsPath path;
    path.AddBezier(2.0f, 90.0f, 40.0f, 2.0f, 140.0f, 2.0f, 178.0f, 90.0f);
    const TGraphicTextChars along =
        font.CreateTextChars(&graphics, &path, rect, QStringLiteral("Abcdef ghij"), 20, (pick & 8) != 0, h);
    CheckPlaced(along);
    for (const auto& c : along)
        c->DrawChar(&graphics, rect);
    font.DrawText(&graphics, rect, text, 12, h, v, 10);
    return 0;
}

} // namespace GrafikFontFuzz

QOR_FUZZ_HARNESS(GrafikFontFuzz)
