// libFuzzer harness for the data-file reader: decoding, line ends, delimited and fixed-width
// splitting and the reference expansion over the records read.
//
// Input: byte 0 chooses the reading options, byte 1 the field count, then two bytes of position
// and length per field for fixed widths; the rest is the file.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/SDLineFuzz/.

#include "FuzzHarness.h"
#include "variables/Seriendruck.h"

#include <QtCore/QFile>
#include <QtCore/QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace SDLineFuzz {

QString FuzzFile()
{
    static const QString name = QStringLiteral("/tmp/sd-line-fuzz-%1.txt").arg(::getpid());
    return name;
}

int TestOneInput(const uint8_t* data, size_t size)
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

} // namespace SDLineFuzz

QOR_FUZZ_HARNESS(SDLineFuzz)
