// libFuzzer's entry points for the one harness linked into a fuzz executable.
#include "FuzzHarness.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzing(*argc, *argv);
    if (FuzzHarnesses().size() != 1) {
        std::fprintf(stderr, "a fuzz executable holds one harness\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    return FuzzHarnesses().front().Entry(Data, Size);
}
