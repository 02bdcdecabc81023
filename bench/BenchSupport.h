// Shared by the benchmark mains: an offscreen application, the registered cases, and the peak-memory
// line every benchmark prints.
#pragma once

#include "platform/HeapTuning.h"

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>

#include <sys/resource.h>

#include <cstdio>

inline void PrintPeakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory (ru_maxrss): %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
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
