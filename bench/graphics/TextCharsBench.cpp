/*
 * Measures what repeating a glow on the same text object saves. The text becomes a path once, and
 * its bounds serve as the box for both the character paths and the glow. Two identical calls are
 * timed separately inside each pass and reported as averages, next to the library's own time for
 * the whole pass.
 */
#include "graphics/GPTextStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The glow of a 20-character text of 40 pixels: the first call builds the
// region, the second reuses it. Times in milliseconds per call.
void BM_DrawGlowChars20(benchmark::State& state)
{
    InitializeGdiPStuff();
    TGPBitmap bitmap(900, 200, PixelFormat32bppARGB);
    TMyGraphics graphics(&bitmap);
    TGPGraphicsPath text;
    text.AddString(QStringLiteral("Glühwein aus Franken"), -1, ArialFamily, FontStyleRegular, 40.0f,
                   TGPRectF{20, 40, 860, 120}, TGPStringFormat::GenericTypographic());
    TGPRectF box;
    text.GetBounds(&box);
    TGPGraphicsPath rot;
    double first = 0, second = 0;
    for (auto _ : state) {
        // The object must be new in each pass; if it lived outside the loop, only the very first
        // call would build the region.
        TGPTextCharPaths chars(&text, false, false, {}, {}, &rot, box, 0);
        using Clock = std::chrono::steady_clock;
        const auto t0 = Clock::now();
        chars.DrawGlowChars(&graphics, box, 0xFFFFC000, 4, 0);
        const auto t1 = Clock::now();
        chars.DrawGlowChars(&graphics, box, 0xFFFFC000, 4, 0);
        const auto t2 = Clock::now();
        first += std::chrono::duration<double, std::milli>(t1 - t0).count();
        second += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const double n = double(state.iterations());
    // The sums cover all passes, so dividing by the iteration count gives milliseconds per call.
    state.counters["first_ms"] = first / n;
    state.counters["second_ms"] = second / n;
    state.SetItemsProcessed(state.iterations());
    FinalizeGdiPStuff();
}
BENCHMARK(BM_DrawGlowChars20)->Unit(benchmark::kMillisecond);

} // namespace
