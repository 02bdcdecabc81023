// libFuzzer harness for the records of the source and the output step.
//
// The first input byte picks the reader and, for the old readers, the file version; the rest
// is the record. A record that reads through Read must write, read back and write again to the
// same bytes; painting must never raise.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/BildSchritteFuzz/.

#include "FuzzHarness.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/BildSchritte.h"
#include "pictures/ImageCache.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace BildSchritteFuzz {

QByteArray Written(const TBildFilterBasis& Step)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        TWriter writer(&buffer);
        Step.Write(writer);
    }
    return buffer.data();
}

void ReadFrom(const QByteArray& Bytes, const std::function<void(TReader&)>& Read,
              int32_t FileVers = CurrentFileVersion)
{
    QBuffer buffer;
    buffer.setData(Bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    reader.SetVersions(CurrentLayoutVersion, FileVers);
    Read(reader);
}

// Write, read back and write again give the same bytes.
void CheckRoundTrip(const TBildFilterBasis& Step, TBildFilterBasis& Fresh)
{
    const QByteArray first = Written(Step);
    ReadFrom(first, [&](TReader& r) {
        r.ReadBoolean();
        Fresh.Read(r, CurrentFileVersion);
    });
    if (Written(Fresh) != first)
        std::abort();
}

int TestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1)
        return 0;
    const uint8_t pick = Data[0];
    const int32_t fileVers = pick >> 3; // 0 to 31 for the old readers
    const QByteArray input(reinterpret_cast<const char*>(Data + 1), static_cast<qsizetype>(Size - 1));

    TBF_OriginalBild source(nullptr);
    TBF_AusgabeBild output(nullptr);
    try {
        ReadFrom(
            input,
            [&](TReader& r) {
                switch (pick & 7) {
                case 0:
                    source.Read(r, CurrentFileVersion);
                    break;
                case 1:
                    output.Read(r, CurrentFileVersion);
                    break;
                case 2:
                case 3:
                    source.ReadBis35A(r, fileVers, (pick & 7) == 3);
                    source.ReadBis35B(r, fileVers);
                    break;
                default:
                    output.ReadBis35(r, fileVers);
                    break;
                }
            },
            fileVers);
    } catch (const Exception&) {
    }
    source.GetPaintBitmap();
    TBF_OriginalBild freshSource(nullptr);
    TBF_AusgabeBild freshOutput(nullptr);
    // a picture of its own is not in the cache, so its reference cannot be read back
    if ((pick & 7) != 3)
        CheckRoundTrip(source, freshSource);
    CheckRoundTrip(output, freshOutput);
    ImageCache().Clear();
    return 0;
}

} // namespace BildSchritteFuzz

QOR_FUZZ_HARNESS(BildSchritteFuzz)
