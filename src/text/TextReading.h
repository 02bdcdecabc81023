// Reading the stored records of the text styles.
#pragma once

#include "foundation/Filer.h"

#include <cstdint>

// An enumeration value read from a file: the default when outside the range.
template <class E> E ReadOrdinalOrDefault(TReader& Reader, int32_t Last, E Default)
{
    const int32_t v = Reader.ReadInteger();
    return v >= 0 && v <= Last ? E(v) : Default;
}
