// libFuzzer harness for the text import of a data file: reading the lines, the format the import
// proposes, the fixed-width breaks, the field names, the import with that format, and the round
// trip through the program's own data file: saved and connected again, it must give the same
// records.
//
// The input is the file.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/CsvFuzz/.

#include "FuzzDataFile.h"
#include "FuzzHarness.h"
#include "FuzzTempFile.h"
#include "variables/Seriendruck.h"
#include "variables/TextImportFormat.h"

#include <QtCore/QFile>

#include <cstdlib>

namespace CsvFuzz {

int TestOneInput(const uint8_t* Data, size_t Size)
{
    const QString source = WriteFuzzTempFile("import.csv", QByteArray(reinterpret_cast<const char*>(Data), qsizetype(Size)));
    QStringList lines;
    if (!ReadSourceLines(source, lines))
        return 0;
    const TTextFormat format = DetectTextFormat(lines);
    int32_t profile = 0;
    const std::vector<int32_t> breaks = ProposeBreaks(lines, true, profile);
    QStringList names;
    if (format.Fixed) {
        for (size_t i = 0; i <= breaks.size() && i < 64; ++i)
            names.append(lines.front().mid(FieldStart(breaks, int32_t(i)), FieldWidth(breaks, int32_t(i))).trimmed());
    } else {
        SplitAtSeparator(names, lines.front(), format.Found ? format.Separator : QChar(9), QChar(u'"'));
    }
    if (names.size() > 64)
        names = names.mid(0, 64);
    (void)CheckImportNames(names);

    TSeriendruckInfo sd;
    sd.CreateNewFields(names);
    sd.SetFileType(sdft_Text);
    sd.SetNamesFirst(true);
    sd.SetFileKind(format.Fixed ? sdfk_Fix : sdfk_Var);
    sd.SetSeparator(format.Found && !format.Fixed ? format.Separator : QChar(9));
    sd.SetDelimiter(QChar(u'"'));
    if (format.Fixed)
        for (int32_t i = 0; i < sd.FieldCount(); ++i) {
            sd.GetField(i)->FFieldPos = FieldStart(breaks, i);
            sd.GetField(i)->FFieldLen = FieldWidth(breaks, i);
        }
    sd.SetFileName(source);
    if (!sd.LoadValues())
        std::abort();

    // saved as the program's own data file and connected again
    const QString saved = FuzzTempFile("saved.txt");
    if (SaveAsDataFile(sd, saved) && sd.RecordCount() > 0) {
        ExpectSameRecordsIn(saved, names, sd);
    }
    QFile::remove(saved);
    QFile::remove(source);
    return 0;
}

} // namespace CsvFuzz

QOR_FUZZ_HARNESS(CsvFuzz)
