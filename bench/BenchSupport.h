// Shared by the benchmark mains: the peak-memory line every benchmark prints.
#pragma once

#include <sys/resource.h>

#include <cstdio>

inline void PrintPeakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory (ru_maxrss): %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
}
