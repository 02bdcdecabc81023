// libFuzzer harness for the picture section reader.
//
// The first input byte picks the file version (30 when odd, else the current one), the rest is
// the section. A section that reads gets one reference per entry and must write, read back and
// write again to the same bytes. The memory limit is set to 64 bytes so that larger entries go
// through the temporary files.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/ImageCacheFuzz/.

#include "FuzzHarness.h"
#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "pictures/ImageCache.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace ImageCacheFuzz {

QByteArray SectionOf(TImageCache& Cache)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        TWriter writer(&buffer);
        Cache.Write(writer);
    }
    return buffer.data();
}

void ReadInto(TImageCache& Cache, const QByteArray& Bytes, int32_t FileVers)
{
    QBuffer buffer;
    buffer.setData(Bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    Cache.Read(reader, FileVers);
}

// One reference to every entry, taken through its written reference.
std::vector<TMemoryImagePtr> ReferenceAll(TImageCache& Cache)
{
    std::vector<TMemoryImagePtr> held;
    for (const TMemoryImagePtr& image : Cache.Images()) {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        {
            TWriter writer(&buffer);
            TMemoryImage::WriteID(writer, image.get());
        }
        buffer.seek(0);
        TReader reader(&buffer);
        held.push_back(Cache.GetBild(reader, CurrentFileVersion));
        if (!held.back())
            std::abort();
    }
    return held;
}

int TestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1)
        return 0;
    const int32_t fileVers = (Data[0] & 1) ? 30 : CurrentFileVersion;
    const QByteArray input(reinterpret_cast<const char*>(Data + 1), static_cast<qsizetype>(Size - 1));

    TImageCache cache;
    MaxMemImageSize = 64;
    try {
        ReadInto(cache, input, fileVers);
    } catch (const EReadError&) {
        return 0;
    }
    std::vector<TMemoryImagePtr> held = ReferenceAll(cache);
    const QByteArray first = SectionOf(cache);

    TImageCache again;
    MaxMemImageSize = 64;
    ReadInto(again, first, CurrentFileVersion);
    std::vector<TMemoryImagePtr> heldAgain = ReferenceAll(again);
    if (SectionOf(again) != first)
        std::abort();

    for (TMemoryImagePtr& image : held)
        cache.RemoveImage(image);
    for (TMemoryImagePtr& image : heldAgain)
        again.RemoveImage(image);
    return 0;
}

} // namespace ImageCacheFuzz

QOR_FUZZ_HARNESS(ImageCacheFuzz)
