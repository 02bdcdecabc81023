/*
 * Reads and writes list fields as a count with its values, handling floats here and passing
 * colours and points on to the graphics stream functions.
 */
#include "text/TextReading.h"

#include "foundation/Exceptions.h"
#include "graphics/GdiPStuff_Streams.h"

#include <QtCore/QString>

#include <algorithm>

void TAsList::Read(TReader& Reader, TGPColors& Field) const
{
    ReadGPColors(Reader, Field);
}

void TAsList::Write(TWriter& Writer, const TGPColors& Field) const
{
    WriteGPColors(Writer, Field);
}

void TAsList::Read(TReader& Reader, std::vector<float>& Field) const
{
    const int32_t count = Reader.ReadInteger();
    // every value takes at least two bytes
    const qint64 known = Reader.KnownRemaining();
    // A count of 10 needs at least 20 bytes, so 19 known bytes fail. A negative known size skips
    // this test.
    if (count < 0 || (known >= 0 && qint64(count) * 2 > known))
        throw EReadError(QStringLiteral("Stream-Lesefehler"));
    std::vector<float> values;
    // The reservation is capped, so a huge count alone cannot claim much memory.
    values.reserve(size_t(std::min(count, 4096)));
    for (int32_t k = 0; k < count; ++k)
        values.push_back(float(Reader.ReadFiniteFloat()));
    // Assigned last, so a read that throws leaves Field unchanged.
    Field = std::move(values);
}

void TAsList::Write(TWriter& Writer, const std::vector<float>& Field) const
{
    Writer.WriteInteger(int32_t(Field.size()));
    for (const float v : Field)
        Writer.WriteFloat(v);
}

void TAsList::Read(TReader& Reader, TPointFDynArray& Field) const
{
    ReadPointFArray(Reader, Field);
}

void TAsList::Write(TWriter& Writer, const TPointFDynArray& Field) const
{
    WritePointFArray(Writer, Field);
}
