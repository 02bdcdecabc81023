// Reading the stored records of the text styles, and the conversions of their field lists.
#pragma once

#include "foundation/Filer.h"
#include "foundation/RecordFields.h"
#include "platform/gdiplus/GdiPlusBase.h"

#include <cstdint>
#include <vector>

// An enumeration value read from a file: the default when outside the range.
template <class E> E ReadOrdinalOrDefault(TReader& Reader, int32_t Last, E Default)
{
    return E(ReadOrdinal(Reader, Last, TOrdinalOutside::Default, int32_t(Default)));
}

// A count and its values: colours, finite Floats or points. A count beyond the rest of the
// stream is a read error.
struct TAsList
{
    void Read(TReader& Reader, TGPColors& Field) const;
    void Write(TWriter& Writer, const TGPColors& Field) const;
    void Read(TReader& Reader, std::vector<float>& Field) const;
    void Write(TWriter& Writer, const std::vector<float>& Field) const;
    void Read(TReader& Reader, TPointFDynArray& Field) const;
    void Write(TWriter& Writer, const TPointFDynArray& Field) const;
};

inline constexpr TAsList AsList{};
