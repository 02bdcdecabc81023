// The fuzz harnesses' entry points, run by libFuzzer in the fuzz build (scripts/fuzz) and over
// their corpora by the replay test of the ordinary build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

using TFuzzEntry = int (*)(const uint8_t* Data, size_t Size);

struct TFuzzHarness
{
    const char* Name;
    TFuzzEntry Entry;
};

bool RegisterFuzzHarness(const char* Name, TFuzzEntry Entry);
const std::vector<TFuzzHarness>& FuzzHarnesses();

// The application, the drawing engine and the German locale every harness runs with; once.
void StartFuzzing(int argc, char** argv);

// A harness file's namespace Name holds int TestOneInput(const uint8_t*, size_t).
#define QOR_FUZZ_HARNESS(Name) \
    static const bool Name##Registered = RegisterFuzzHarness(#Name, &Name::TestOneInput);
