// Shared by the benchmark mains: an offscreen application, the registered cases, and the peak-memory
// line every benchmark prints.
#pragma once

#include "platform/HeapTuning.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include <sys/resource.h>

#include <cstdio>

inline void PrintPeakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory (ru_maxrss): %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
}

// Fails the case unless at least a hundredth of the picture differs from Background: a paint
// that draws nothing is wrong output, however fast.
inline void CheckInk(benchmark::State& State, const TGPBitmap& Bitmap, uint32_t Background)
{
    const QImage Pixels = gdip::ImagePixels(Bitmap).convertToFormat(QImage::Format_ARGB32);
    int64_t Samples = 0, Ink = 0;
    for (int y = 0; y < Pixels.height(); y += 3)
        for (int x = 0; x < Pixels.width(); x += 3) {
            ++Samples;
            Ink += Pixels.pixel(x, y) != Background ? 1 : 0;
        }
    if (Ink * 100 < Samples)
        State.SkipWithError("the paint left the picture blank");
}

// Runs the cases registered by the files of one benchmark folder.
inline int RunBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TuneHeap(); // as the designer does
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintPeakMemory();
    return 0;
}
