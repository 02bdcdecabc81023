// libFuzzer harness for the import wizard's way into a data file: the lines it reads, the format
// it proposes, the records it makes of those lines, and the round trip through the program's own
// data file: saved and imported again by the wizard or connected again, it must give the same
// records.
//
// The input is the file.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/CsvImportFuzz/.

#include "FuzzDataFile.h"
#include "FuzzHarness.h"
#include "FuzzTempFile.h"
#include "variables/Seriendruck.h"
#include "variables/TextImportFormat.h"

#include <QtCore/QFile>

#include <cstdlib>

namespace CsvImportFuzz {

int TestOneInput(const uint8_t* Data, size_t Size)
{
    const QString source = WriteFuzzTempFile("wizard.csv", QByteArray(reinterpret_cast<const char*>(Data), qsizetype(Size)));
    QStringList lines;
    if (!ReadSourceLines(source, lines))
        return 0;
    const TTextFormat format = DetectTextFormat(lines);
    const QChar separator = format.Found && !format.Fixed ? format.Separator : QChar(9);
    QStringList names;
    SplitAtSeparator(names, lines.front(), separator, QChar(u'"'));
    if (names.size() > 64)
        names = names.mid(0, 64);

    TSeriendruckInfo sd;
    sd.CreateNewFields(names);
    sd.SetFileName(source);
    sd.SetNamesFirst(true);
    sd.SetSeparator(separator);
    sd.SetDelimiter(QChar(u'"'));
    sd.SetFileKind(sdfk_Var);
    sd.ImportDecodedLines(lines);
    (void)sd.ImportNotice();

    const QString saved = FuzzTempFile("wizard-saved.txt");
    if (SaveAsDataFile(sd, saved) && sd.RecordCount() > 0) {
        QStringList savedLines;
        QString reason;
        if (!ReadDataFileLines(saved, savedLines, reason) || savedLines.isEmpty())
            std::abort();
        QStringList savedNames;
        SplitAtSeparator(savedNames, savedLines.front(), QChar(9), QChar(0));
        TSeriendruckInfo wizard;
        wizard.CreateNewFields(savedNames);
        wizard.SetNamesFirst(true);
        wizard.SetSeparator(QChar(9));
        wizard.SetDelimiter(QChar(0));
        wizard.ImportDecodedLines(savedLines);
        ExpectSameRecords(wizard, sd);

        ExpectSameRecordsIn(saved, savedNames, sd);
    }
    QFile::remove(saved);
    QFile::remove(source);
    return 0;
}

} // namespace CsvImportFuzz

QOR_FUZZ_HARNESS(CsvImportFuzz)
