// libFuzzer harness for the picture section reader, run by hand.
//
// The first input byte picks the file version (30 when odd, else the current one), the rest is
// the section. A section that reads gets one reference per entry and must write, read back and
// write again to the same bytes. The memory limit is set to 64 bytes so that larger entries go
// through the temporary files.
//
// Build (after the normal build in build/), from the repository root, as one command line:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
//     -DQT_NO_KEYWORDS -Isrc $(pkg-config --cflags Qt6Core Qt6Gui Qt6Widgets)
//     tools/fuzz/ImageCacheFuzz.cpp src/pictures/ImageCache.cpp src/app/Filer.cpp
//     -Wl,--start-group build/src/libqor_designer.a build/src/libqor_shared.a -Wl,--end-group
//     $(pkg-config --libs Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport Qt6Svg fontconfig freetype2 zlib libwmf)
//     -lgif -lemf2svg -lpthread -o build/ImageCacheFuzz
// Run (offscreen, for the picture decoder of old sections):
//   mkdir -p build/imagecache-corpus
//   QT_QPA_PLATFORM=offscreen build/ImageCacheFuzz -max_total_time=300 -max_len=8192 build/imagecache-corpus

#include "app/Filer.h"
#include "foundation/Exceptions.h"
#include "pictures/ImageCache.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static int argc = 1;
    static char name[] = "ImageCacheFuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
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
