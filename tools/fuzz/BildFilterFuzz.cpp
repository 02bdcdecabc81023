// libFuzzer harness for the filter records of a picture's chain and their pixel work.
//
// Byte 0 picks the picture: width 1 + its low 4 bits times 5, height 1 + its high 4 bits
// times 5; the rest is one chain entry after its Boolean (the kind, then the values). A
// filter that reads is applied to the picture; it must hand back a bitmap of its size.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/BildFilterFuzz/.

#include "FuzzHarness.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "pictures/BildFilter.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace BildFilterFuzz {

int TestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1)
        return 0;
    const int32_t w = 1 + (Data[0] & 15) * 5, h = 1 + (Data[0] >> 4) * 5;
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(Data + 1), static_cast<qsizetype>(Size - 1));
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<TBildFilterBasis> filter;
    try {
        TReader reader(&buffer);
        filter = ReadBildFilter(nullptr, reader, CurrentFileVersion);
    } catch (const Exception&) {
        return 0;
    }
    if (!filter)
        return 0;
    auto bitmap = std::make_unique<TGPBitmap>(w, h, PixelFormat32bppARGB);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            bitmap->SetPixel(x, y,
                             0xFF000000u | uint32_t(x * 37 % 256) << 16 | uint32_t(y * 23 % 256) << 8 |
                                 uint32_t((x + y) % 2 ? 230 : 10));
    const auto result = filter->Apply(std::move(bitmap));
    if (!result || result->GetWidth() != uint32_t(w) || result->GetHeight() != uint32_t(h))
        std::abort();
    return 0;
}

} // namespace BildFilterFuzz

QOR_FUZZ_HARNESS(BildFilterFuzz)
