// Checks on the stored values the variables read.
#pragma once

#include "foundation/Filer.h"
#include "foundation/Exceptions.h"

#include <cstdint>

[[noreturn]] inline void UngueltigerVarWert()
{
    throw EReadError(QStringLiteral("Ungültiger Eigenschaftswert"));
}

// An enumeration value, which must lie below Count.
inline int32_t LeseVarOrdinal(TReader& Reader, int32_t Count)
{
    const int32_t v = Reader.ReadInteger();
    if (v < 0 || v >= Count)
        UngueltigerVarWert();
    return v;
}
