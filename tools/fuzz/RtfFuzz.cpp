// libFuzzer harness for the RTF reader: parsing, layout and drawing into a small bitmap.
//
// Byte 0 picks the width, the angle and the vertical alignment; the rest is the text.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/RtfFuzz/.

#include "FuzzHarness.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/RTFStuff.h"
#include "platform/gdiplus/GdiPlusImaging.h"

namespace RtfFuzz {

int TestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1)
        return 0;
    const uint8_t pick = Data[0];
    const QByteArray text(reinterpret_cast<const char*>(Data + 1), qsizetype(Size - 1));
    RTFStuff::TRTFDocument document = RTFStuff::ParseRTF(text);
    TGPBitmap bitmap(64, 48, PixelFormat32bppARGB);
    TMyGraphics graphics(&bitmap);
    (void)RTFStuff::LayoutRTF(&graphics, document, float(100 + 200 * (pick & 15)), 1.0f);
    DrawRTF(&graphics, text, TGPRectF(2, 2, 60, 44), float((pick >> 4) & 3) * 30.0f, (pick >> 6) % 3);
    return 0;
}

} // namespace RtfFuzz

QOR_FUZZ_HARNESS(RtfFuzz)
