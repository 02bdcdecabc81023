/*
 * Times the conversion of wrapped text to glyph outlines, with a new path in each pass so that
 * outlines do not pile up.
 */
#include "platform/gdiplus/GdiPlusText.h"

#include <benchmark/benchmark.h>

namespace {

// The outlines AddString puts into a path: 200 characters wrapped in a rectangle.
void BM_AddString200(benchmark::State& state)
{
    const TGPFontFamily family(QStringLiteral("Arial"));
    QString text;
    while (text.size() < 200)
        text += QStringLiteral("Etikett Nr. 42, Seriendruck-Feld ");
    // The phrase has 33 characters, so the loop stops at 231 and the cut makes it exactly 200.
    text.truncate(200);
    const TGPRectF rect{0, 0, 2000, 0};
    for (auto _ : state) {
        gdip::PathGeometry path;
        gdip::StringOutlines(text, family, FontStyleRegular, 35.28f, rect, nullptr, path);
        benchmark::DoNotOptimize(path.Points.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddString200);

} // namespace
