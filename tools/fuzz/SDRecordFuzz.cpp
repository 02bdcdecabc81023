// libFuzzer harness for the serial-print settings record, run by hand.
//
// The first input byte picks the file version (30, 33, 34, 35 or the current one), the rest is the
// record. A record that reads must write, read back and write again to the same bytes.
//
// Build (after the normal build in build/), from the repository root, as one command line:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
//     -DQT_NO_KEYWORDS -Isrc $(pkg-config --cflags Qt6Core Qt6Gui Qt6Widgets)
//     tools/fuzz/SDRecordFuzz.cpp src/variables/Seriendruck_Record.cpp src/app/Filer.cpp
//     -Wl,--start-group build/src/libqor_designer.a build/src/libqor_shared.a -Wl,--end-group
//     $(pkg-config --libs Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport Qt6Svg fontconfig freetype2 zlib libwmf)
//     -lgif -lemf2svg -lpthread -o build/SDRecordFuzz
// Run:
//   mkdir -p build/sdrecord-corpus && build/SDRecordFuzz -max_total_time=300 build/sdrecord-corpus

#include "app/Filer.h"
#include "foundation/Exceptions.h"
#include "variables/Seriendruck.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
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
