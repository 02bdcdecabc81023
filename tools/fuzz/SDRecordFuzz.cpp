// libFuzzer harness for the serial-print settings record.
//
// The first input byte picks the file version (30, 33, 34, 35 or the current one), the rest is the
// record. A record that reads must write, read back and write again to the same bytes.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/SDRecordFuzz/.

#include "FuzzHarness.h"
#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "variables/Seriendruck.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace SDRecordFuzz {

QByteArray Written(const TSeriendruckInfo& Info)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    {
        TWriter writer(&out);
        Info.Write(writer);
    }
    return bytes;
}

void ReadFrom(TSeriendruckInfo& Info, const QByteArray& Bytes, int32_t Fv)
{
    QByteArray data = Bytes;
    QBuffer in(&data);
    in.open(QIODevice::ReadOnly);
    TReader reader(&in);
    Info.Read(reader, Fv);
}

int TestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1)
        return 0;
    static const int32_t versions[] = {30, 33, 34, 35, CurrentFileVersion};
    const int32_t fv = versions[Data[0] % 5];
    const QByteArray record(reinterpret_cast<const char*>(Data + 1), qsizetype(Size - 1));

    TSeriendruckInfo info;
    try {
        ReadFrom(info, record, fv);
    } catch (const Exception&) {
        return 0;
    }
    const QByteArray first = Written(info);
    TSeriendruckInfo copy;
    ReadFrom(copy, first, CurrentFileVersion);
    if (Written(copy) != first)
        std::abort();
    return 0;
}

} // namespace SDRecordFuzz

QOR_FUZZ_HARNESS(SDRecordFuzz)
