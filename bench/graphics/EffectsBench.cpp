#include "graphics/GdiPEffects.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GPBmpStuff.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <benchmark/benchmark.h>

namespace {

// Megapixels per second: four steps (count 3, as inner shadows use) on 1000 × 300 pixels.
void BM_SplitBlurSteps(benchmark::State& state)
{
    TGPBitmap bitmap(1000, 300, PixelFormat32bppARGB);
    for (int32_t y = 0; y < 300; y += 7)
        for (int32_t x = 0; x < 1000; x += 3)
            bitmap.SetPixel(x, y, 0xFF000000u | uint32_t(x * 31 + y));
    for (auto _ : state)
        SplitBlurSteps(&bitmap, 3);
    state.counters["Mpx/s"] =
        benchmark::Counter(double(state.iterations()) * 0.3, benchmark::Counter::kIsRate);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SplitBlurSteps);

// Milliseconds per soft extruded shadow of depth 20 (tenths of a millimetre) behind
// a 20 pt text outline on a 600 dpi image.
void BM_SoftShadowText(benchmark::State& state)
{
    InitializeGdiPStuff();
    {
        TGPBitmap bitmap(1600, 400);
        bitmap.SetResolution(600, 600);
        TMyGraphics graphics(&bitmap);
        graphics.FFaktor = 0.1f;
        graphics.SetPageUnit(UnitMillimeter);
        graphics.SetPageScale(graphics.FFaktor);
        TGPGraphicsPath path;
        path.AddString(QStringLiteral("Etikett 4711"), -1, ArialFamily, 0, PtToMM10(20),
                       TGPRectF{20, 20, 6000, 1500}, TypographicFormat);
        for (auto _ : state)
            DrawShadow(&graphics, &path, 0xFF404040, 20, true, sdBottomRight);
        state.SetItemsProcessed(state.iterations());
    }
    FinalizeGdiPStuff();
}
BENCHMARK(BM_SoftShadowText)->Unit(benchmark::kMillisecond);

} // namespace
