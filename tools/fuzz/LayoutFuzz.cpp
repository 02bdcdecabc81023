// libFuzzer harness for a layout file read into the program's document, painted into its preview
// picture and written; what is written must read again.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/LayoutFuzz/.

#include "FuzzHarness.h"
#include "FuzzWelt.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"

#include <QtCore/QBuffer>

namespace LayoutFuzz {

void ReadInto(TWelt& Welt, const QByteArray& Bytes)
{
    QBuffer buffer;
    buffer.setData(Bytes);
    buffer.open(QIODevice::ReadOnly);
    Welt.Datei->ReadLayoutStream(&buffer);
}

int TestOneInput(const uint8_t* Data, size_t Size)
{
    TWelt& welt = FuzzWelt();
    const QByteArray bytes(reinterpret_cast<const char*>(Data), qsizetype(Size));
    bool read = false;
    try {
        ReadInto(welt, bytes);
        read = true;
    } catch (...) {
    }
    if (read) {
        const QByteArray first = welt.Datei->WriteLayoutBytes();
        welt.Datei->NewLayout();
        try {
            ReadInto(welt, first);
        } catch (...) {
            std::abort();
        }
        (void)welt.Datei->WriteLayoutBytes();
    }
    welt.Datei->NewLayout();
    return 0;
}

} // namespace LayoutFuzz

QOR_FUZZ_HARNESS(LayoutFuzz)
