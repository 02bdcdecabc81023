// libFuzzer harness for the records of the nutrition table and the nutrition barrel fields.
//
// Byte 0: bit 0 picks the barrel instead of the table, the rest the file version the record is
// read at; the rest of the input is the field's record. A record that reads must write, read back
// and write again to the same bytes.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/FeldNWKFuzz/.

#include "FuzzHarness.h"
#include "FuzzWelt.h"
#include "document/FeldBasis.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"

#include <QtCore/QBuffer>

#include <cstdlib>

namespace FeldNWKFuzz {

QByteArray Written(TFeldBasis& Feld)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        TWriter writer(&out);
        Feld._Write(&writer);
    }
    return out.data();
}

// A written record begins with the field list's marker and the kind's tag, which the list reads;
// Tag is that tag, 0 for a bare record.
void ReadInto(TFeldBasis& Feld, const QByteArray& Bytes, int32_t FileVersion, int32_t Tag)
{
    QBuffer in;
    in.setData(Bytes);
    in.open(QIODevice::ReadOnly);
    TReader reader(&in);
    reader.SetVersions(CurrentLayoutVersion, FileVersion);
    if (Tag != 0 && (!reader.ReadBoolean() || reader.ReadInteger() != Tag))
        std::abort();
    Feld._Read(&reader);
}

int TestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1)
        return 0;
    static const int32_t versions[] = {CurrentFileVersion, 28, 32, 35};
    const int32_t fv = versions[(Data[0] >> 1) % 4];
    TWelt& welt = FuzzWelt();
    const int32_t tag = FeldTypeTag((Data[0] & 1) ? ftNWKTonnen : ftNWKTabelle);
    const QByteArray record(reinterpret_cast<const char*>(Data + 1), qsizetype(Size - 1));
    std::unique_ptr<TFeldBasis> feld = welt.Felder->CreateFeld(tag);
    try {
        ReadInto(*feld, record, fv, 0);
    } catch (const Exception&) {
        return 0;
    }
    const QByteArray first = Written(*feld);
    std::unique_ptr<TFeldBasis> copy = welt.Felder->CreateFeld(tag);
    try {
        ReadInto(*copy, first, CurrentFileVersion, tag);
    } catch (const Exception&) {
        std::abort();
    }
    if (Written(*copy) != first)
        std::abort();
    return 0;
}

} // namespace FeldNWKFuzz

QOR_FUZZ_HARNESS(FeldNWKFuzz)
