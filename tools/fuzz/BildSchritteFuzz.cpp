// libFuzzer harness for the records of the source and the output step, run by hand.
//
// The first input byte picks the reader and, for the old readers, the file version; the rest
// is the record. A record that reads through Read must write, read back and write again to the
// same bytes; painting must never raise.
//
// Build (after the normal build in build/), from the repository root, as one command line:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
//     -DQT_NO_KEYWORDS -Isrc $(pkg-config --cflags Qt6Core Qt6Gui Qt6Widgets)
//     tools/fuzz/BildSchritteFuzz.cpp src/pictures/BildSchritte.cpp src/pictures/ImageCache.cpp
//     src/app/Filer.cpp
//     -Wl,--start-group build/src/libqor_designer.a build/src/libqor_shared.a -Wl,--end-group
//     $(pkg-config --libs Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport Qt6Svg fontconfig freetype2 zlib libwmf)
//     -lgif -lemf2svg -lpthread -o build/BildSchritteFuzz
// Run (offscreen, for the picture decoder):
//   mkdir -p build/bildschritte-corpus
//   QT_QPA_PLATFORM=offscreen build/BildSchritteFuzz -max_total_time=300 -max_len=4096
//   build/bildschritte-corpus

#include "app/Filer.h"
#include "foundation/Exceptions.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/BildSchritte.h"
#include "pictures/ImageCache.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace {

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

void ReadFrom(const QByteArray& Bytes, const std::function<void(TReader&)>& Read)
{
    QBuffer buffer;
    buffer.setData(Bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static int argc = 1;
    static char name[] = "BildSchritteFuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    static const bool started = (InitializeGdiPStuff(), true);
    (void)started;
    if (Size < 1)
        return 0;
    const uint8_t pick = Data[0];
    const int32_t fileVers = pick >> 3; // 0 to 31 for the old readers
    const QByteArray input(reinterpret_cast<const char*>(Data + 1), static_cast<qsizetype>(Size - 1));
    SetReadVersions(CurrentLayoutVersion, fileVers);

    TBF_OriginalBild source(nullptr);
    TBF_AusgabeBild output(nullptr);
    try {
        ReadFrom(input, [&](TReader& r) {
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
        });
    } catch (const Exception&) {
    }
    source.GetPaintBitmap();
    SetReadVersions(CurrentLayoutVersion, CurrentFileVersion);
    TBF_OriginalBild freshSource(nullptr);
    TBF_AusgabeBild freshOutput(nullptr);
    // a picture of its own is not in the cache, so its reference cannot be read back
    if ((pick & 7) != 3)
        CheckRoundTrip(source, freshSource);
    CheckRoundTrip(output, freshOutput);
    ImageCache().Clear();
    return 0;
}
