// Fill benchmarks: each file of this folder registers its own cases.
// Prints fills per second (items_per_second) and peak memory.
#include "../BenchSupport.h"

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
