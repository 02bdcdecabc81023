// libFuzzer harness for the data-file reader: decoding, line ends, delimited and fixed-width
// splitting and the reference expansion over the records read.
//
// Built by hand, from the repository root, with clang:
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
//         -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined"
//   cmake --build build-fuzz --parallel 3 --target test_variables
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc \
//       $(pkg-config --cflags Qt6Widgets) tools/fuzz/SDLineFuzz.cpp \
//       $(ninja -C build-fuzz -t commands test_variables | tail -1 | grep -o ' [^ ]*\.a\| -l[^ ]*\| /usr/lib[^ ]*\.so[^ ]*' | grep -v -e gtest -e gmock -e testmain | tr '\n' ' ') \
//       -o sd-line-fuzz
//   QT_QPA_PLATFORM=offscreen ./sd-line-fuzz -max_len=100000 -timeout=10
//
// Input: byte 0 chooses the reading options, byte 1 the field count, then two bytes of position
// and length per field for fixed widths; the rest is the file.

#include "variables/Seriendruck.h"

#include <QtCore/QFile>
#include <QtCore/QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

QString FuzzFile()
{
    static const QString name = QStringLiteral("/tmp/sd-line-fuzz-%1.txt").arg(::getpid());
    return name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t options = data[0];
    const int fields = 1 + data[1] % 16;
    size_t pos = 2;
    static const QChar separators[] = {QChar(9), QChar(u';'), QChar(u','), QChar(u'|')};

    TSeriendruckInfo sd;
    QStringList names;
    for (int i = 0; i < fields; ++i)
        names.append(QStringLiteral("F%1").arg(i));
    sd.CreateNewFields(names);
    sd.SetFileType(options & 0x40 ? sdft_Data : sdft_Text);
    sd.SetNamesFirst(options & 1);
    sd.SetFileKind(options & 2 ? sdfk_Fix : sdfk_Var);
    sd.SetSeparator(separators[(options >> 2) & 3]);
    sd.SetDelimiter(options & 0x10 ? QChar(u'"') : QChar(0));
    if (options & 2) {
        for (int i = 0; i < fields && pos + 1 < size; ++i, pos += 2) {
            // signed bytes reach negative and, scaled, very large positions
            sd.GetField(i)->FFieldPos = int8_t(data[pos]) * (options & 0x20 ? 0x1000000 : 1);
            sd.GetField(i)->FFieldLen = int8_t(data[pos + 1]) * (options & 0x80 ? 0x1000000 : 1);
        }
    }
    QFile file(FuzzFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data + pos), qint64(size - pos));
    file.close();
    sd.SetFileName(FuzzFile());
    if (!sd.LoadValues())
        std::abort();
    QString text;
    for (int i = 0; i < fields; ++i)
        text += QChar(0xBB) + names[i] + QChar(0xAB);
    for (int32_t r = 0; r < sd.RecordCount(); ++r) {
        sd.SetFilteredNo(r);
        (void)sd.GetOutText(text);
        (void)sd.GetFilteredHintStr(r);
    }

    const QString line = QString::fromLatin1(reinterpret_cast<const char*>(data + pos), qsizetype(size - pos));
    QStringList parts;
    SplitAtSeparator(parts, line, sd.Separator(), sd.Delimiter());
    SplitAtPositions(parts, line, {int32_t(options), int32_t(data[1]) * 3, 7});
    (void)CountFields({line}, sd.Separator(), sd.Delimiter());
    sd.ImportTextBuffer({line, line});
    return 0;
}
