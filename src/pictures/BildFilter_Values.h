// Reading and writing the plain values of filter records.
#pragma once

#include "foundation/Filer.h"
#include "pictures/BildFilter.h"

#include <cmath>
#include <cstdint>

namespace bildfilter {

// A byte or enumeration value stored as an Integer keeps its low 8 bits.
template <class T = uint8_t> T ReadByte(TReader& Reader)
{
    return T(uint8_t(Reader.ReadInteger()));
}

// A colour stored as an Int64 holding the 32 bits unsigned.
inline uint32_t ReadColor(TReader& Reader)
{
    return uint32_t(Reader.ReadInt64());
}

inline void WriteColor(TWriter& Writer, uint32_t Color)
{
    Writer.WriteInteger(int64_t(Color));
}

// A Float that is no finite number is replaced by Default.
inline double ReadFinite(TReader& Reader, double Default)
{
    const double value = Reader.ReadFloat();
    return std::isfinite(value) ? value : Default;
}

// The source as Self when it is of the same class.
template <class Self> const Self* SameClass(const TBildFilterBasis& Source)
{
    return dynamic_cast<const Self*>(&Source);
}

} // namespace bildfilter
