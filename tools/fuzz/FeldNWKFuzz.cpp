// libFuzzer harness for the records of the nutrition table and the nutrition barrel fields.
//
// Byte 0: bit 0 picks the barrel instead of the table; the rest is the field's record. A record
// that reads must write, read back and write again to the same bytes.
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

void ReadInto(TFeldBasis& Feld, const QByteArray& Bytes)
{
    QBuffer in;
    in.setData(Bytes);
    in.open(QIODevice::ReadOnly);
    TReader reader(&in);
    Feld._Read(&reader);
}

int TestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1)
        return 0;
    TWelt& welt = FuzzWelt();
    const int32_t tag = FeldTypeTag((Data[0] & 1) ? ftNWKTonnen : ftNWKTabelle);
    const QByteArray record(reinterpret_cast<const char*>(Data + 1), qsizetype(Size - 1));
    std::unique_ptr<TFeldBasis> feld = welt.Felder->CreateFeld(tag);
    try {
        ReadInto(*feld, record);
    } catch (const Exception&) {
        return 0;
    }
    const QByteArray first = Written(*feld);
    std::unique_ptr<TFeldBasis> copy = welt.Felder->CreateFeld(tag);
    try {
        ReadInto(*copy, first);
    } catch (const Exception&) {
        std::abort();
    }
    if (Written(*copy) != first)
        std::abort();
    return 0;
}

} // namespace FeldNWKFuzz

QOR_FUZZ_HARNESS(FeldNWKFuzz)
