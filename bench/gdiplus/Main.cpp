// Drawing-layer benchmarks: each file of this folder registers its own cases.
// Prints operations per second (items_per_second) and peak memory.
#include "../BenchSupport.h"

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
