#include "platform/HeapTuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void TuneHeap()
{
#if defined(__GLIBC__)
    // Blocks below 32 MiB come from the heap (not a mapping of their own each), and up to 64 MiB
    // of free memory at its top stay there for the next page.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}
