// Glyph text benchmarks: each file of this folder registers its own cases.
// Prints texts per second (items_per_second) and peak memory.
#include "../BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QtGui/QGuiApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintPeakMemory();
    return 0;
}
