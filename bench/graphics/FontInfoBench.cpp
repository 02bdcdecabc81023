#include "graphics/FontInfo.h"

#include <benchmark/benchmark.h>

namespace {

// A description made from a name and size: family lookup, font class, metrics and x-height.
void BM_FontInfoCreate(benchmark::State& state)
{
    const QString names[] = {QStringLiteral("Arial"), QStringLiteral("Liberation Serif"),
                             QStringLiteral("Liberation Mono")};
    size_t i = 0;
    for (auto _ : state) {
        TFontInfo info(names[i++ % 3], 10, 0xFF000000);
        benchmark::DoNotOptimize(info.LineSpacing());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FontInfoCreate);

// The family refreshed on an existing description, as a name change does.
void BM_FontInfoUpdateFamily(benchmark::State& state)
{
    TFontInfo info;
    for (auto _ : state) {
        info.UpdateFamily();
        benchmark::DoNotOptimize(info.xHeight());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FontInfoUpdateFamily);

} // namespace
