// Serial printing: loads 100,000 records of 10 fields from a UTF-8 CSV file with qualifiers and
// from the own TAB file, filters them on two conditions, sorts them on two keys, and expands
// 100,000 label texts (three field references, a date code, a counter code and a variable with a
// numeric expression). Prints records per second for loading, the filter and sort time, labels
// per second and peak memory.
#include "foundation/Basics.h"
#include "graphics/PaintContext.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"
#include "variables/Variablen.h"

#include "../BenchSupport.h"
#include "SerialFiles.h"

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Shared with the wizard benchmark through SerialFiles.h, so both expect the same record count
// from the CSV file.
constexpr int32_t kRecords = kSerialRecords;
// Printed in the banner only. The real column count comes from FieldNames and RecordValues, which
// must keep ten entries each, in the same order.
constexpr int32_t kFields = 10;

// Callers address columns by position: 0 Name, 1 Vorname, 4 Ort and 5 Preis are used as plain
// numbers in the filter, the sort and the label check.
const QStringList& FieldNames()
{
    static const QStringList names = {"Name", "Vorname", "Strasse", "PLZ", "Ort",
                                      "Preis", "Menge", "Artikel", "Charge", "Hinweis"};
    return names;
}

// The values of one record; deterministic, with umlauts, blanks and numbers.
QStringList RecordValues(int32_t R)
{
    static const char* names[] = {"Müller", "Schäfer", "Weiß", "Becker", "Hoffmann", "Köhler", "Braun", "Zimmermann"};
    static const char* towns[] = {"Berlin", "Köln", "München", "Bremen", "Düsseldorf", "Bonn", "Ulm", "Lübeck"};
    // Unsigned arithmetic wraps modulo 2^32, so the scatter is defined for large R. R = 1 gives h
    // = 2654435761, hence "Schäfer1", "Vorname 761", "Köln" and the price "761,61".
    const uint32_t h = uint32_t(R) * 2654435761u;
    return {QString::fromUtf8(names[h % 8]) + QString::number(R % 97),
            QStringLiteral("Vorname %1").arg(h % 1000),
            QStringLiteral("Hauptstraße %1").arg(R % 250 + 1),
            QStringLiteral("%1").arg(10000 + h % 89999),
            QString::fromUtf8(towns[(h >> 8) % 8]),
            QStringLiteral("%1,%2").arg(h % 1000).arg(h % 100, 2, 10, QChar(u'0')),
            QString::number(h % 50),
            QStringLiteral("Art. %1; Größe M").arg(h % 5000),
            QStringLiteral("L%1").arg(h % 100000, 6, 10, QChar(u'0')),
            QStringLiteral("Hinweis \"%1\"").arg(h % 7)};
}

// The paths and the folder share one lifetime: QTemporaryDir deletes the folder when the static
// object in Files is destroyed at program end.
struct TFiles : TSerialFiles
{
    QTemporaryDir Dir;
};

const TFiles& Files()
{
    static const std::unique_ptr<TFiles> files = [] {
        auto f = std::make_unique<TFiles>();
        f->Csv = f->Dir.filePath(QStringLiteral("daten.csv"));
        f->Tab = f->Dir.filePath(QStringLiteral("daten.txt"));
        QByteArray csv;
        QByteArray tab;
        csv += FieldNames().join(u';').toUtf8() + "\r\n";
        // The TAB file is Latin-1, so names and values must stay within that character set; the
        // umlauts and "ß" do.
        tab += FieldNames().join(u'\t').toLatin1() + "\r\n";
        for (int32_t r = 0; r < kRecords; ++r) {
            const QStringList values = RecordValues(r);
            QStringList quoted;
            // Artikel contains the separator ";" and Hinweis contains quotes. Each value is
            // therefore wrapped in quotes and inner quotes are doubled: Hinweis "0" becomes
            // "Hinweis ""0""".
            for (const QString& v : values)
                quoted << u'"' + QString(v).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
            csv += quoted.join(u';').toUtf8() + "\r\n";
            // Nothing is quoted here, so no value may contain a tab or a line break.
            tab += values.join(u'\t').toLatin1() + "\r\n";
        }
        // Both files are closed, and so flushed, when the lambda ends, before a caller gets the
        // paths to load.
        QFile c(f->Csv);
        QFile t(f->Tab);
        if (!c.open(QIODevice::WriteOnly) || c.write(csv) != csv.size() || !t.open(QIODevice::WriteOnly)
            || t.write(tab) != tab.size())
            std::fprintf(stderr, "cannot write the data files\n");
        return f;
    }();
    return *files;
}

// These settings must mirror how Files writes the data: names in the first line, ";" with quotes
// for the CSV file, a tab without qualifiers for the other.
void Configure(TSeriendruckInfo& S, bool Csv)
{
    S.CreateNewFields(FieldNames());
    S.SetFileType(Csv ? sdft_Text : sdft_Data);
    S.SetFileKind(sdfk_Var);
    S.SetNamesFirst(true);
    S.SetSeparator(Csv ? QChar(u';') : QChar(9));
    S.SetDelimiter(Csv ? QChar(u'"') : QChar(0));
    S.SetFileName(Csv ? Files().Csv : Files().Tab);
}

void Load(benchmark::State& State, bool Csv)
{
    // Writes the files before the timed loop; otherwise the first iteration would include creating
    // them.
    Files();
    for (auto _ : State) {
        // A fresh object per iteration makes each pass load from nothing; its setup and
        // destruction are timed too.
        TSeriendruckInfo s;
        Configure(s, Csv);
        if (!s.LoadValues() || s.RecordCount() != kRecords) {
            State.SkipWithError("loading failed");
            return;
        }
    }
    State.SetItemsProcessed(State.iterations() * kRecords);
    State.counters["records"] = kRecords;
}

void BM_LoadCsvUtf8(benchmark::State& State)
{
    Load(State, true);
}

void BM_LoadOwnTabFile(benchmark::State& State)
{
    Load(State, false);
}

// Ort starts with "B" and Preis above 500; sorted by Name, then Preis falling.
void SetFilterAndSort(TSeriendruckInfo& S)
{
    // Conditions are numbered from 1, fields from 0. Record 3 ("Bonn", "987,87") meets both
    // conditions, record 1 ("Köln", "761,61") fails the first and record 2 ("Bremen", "226,26")
    // the second.
    S.SetCompFldIdx(1, 4);
    S.SetCompType(1, sdct_SW);
    S.SetCompValue(1, QStringLiteral("B"));
    S.SetCompFldIdx(2, 5);
    S.SetCompType(2, sdct_GT);
    S.SetCompValue(2, QStringLiteral("500"));
    S.SetCompOpp(2, sdco_AND);
    S.SetSortFldIdx1(0);
    S.SetSortFldIdx2(5);
    S.SetSortType2(sdst_Desc);
}

// One loaded object serves both the filter and the label benchmark. Each must set the filter and
// sort state it needs, because the other may have changed it.
TSeriendruckInfo& Loaded()
{
    static const std::unique_ptr<TSeriendruckInfo> s = [] {
        auto info = std::make_unique<TSeriendruckInfo>();
        Configure(*info, false);
        info->LoadValues();
        return info;
    }();
    return *s;
}

void BM_FilterAndSort(benchmark::State& State)
{
    TSeriendruckInfo& s = Loaded();
    SetFilterAndSort(s);
    s.SetUseFilter(true);
    for (auto _ : State)
        s.GetFilteredRecords();
    // every record that passed has an Ort beginning with "B"
    for (int32_t i = 0; i < s.FilteredCount(); ++i) {
        if (!s.GetFilteredRow(i)->Col(4).startsWith(u'B')) {
            State.SkipWithError("a record passed the filter that fails it");
            break;
        }
    }
    // With no passing record the loop above would check nothing, so an empty result counts as an
    // error of its own.
    if (s.FilteredCount() == 0)
        State.SkipWithError("no record passed the filter");
    State.counters["passed"] = s.FilteredCount();
    // The rate counts records examined, not records passed.
    State.SetItemsProcessed(State.iterations() * s.RecordCount());
}

void BM_ExpandLabels(benchmark::State& State)
{
    TSeriendruckInfo& s = Loaded();
    // Undoes the filter and first sort key that BM_FilterAndSort may have left. The check below
    // needs file order, with label n showing record n.
    s.SetUseFilter(false);
    s.SetSortFldIdx1(-1);
    s.GetFilteredRecords();
    s.SetEditMode(false);
    s.SetIsPrinting(true);
    // The list is global and the library may call this function several times while it settles the
    // iteration count, so each call starts from an empty list.
    VarListe().Clear();
    // The expression uses decimal commas, matching the German settings made in main: (7,5 + 2) *
    // 1,19 is 11,305.
    VarListe().Add(std::make_unique<TVarAusdruckNum>(QStringLiteral("Brutto"), QStringLiteral("(7,5 + 2) * 1,19")));
    // the run's own counters and date, stepped per label as the print loop does
    TPaintContext Lauf;
    Lauf.IsPrinting = true;
    Lauf.EditMode = false;
    Lauf.Laufwerte = true;
    Lauf.Druckdatum = 46000;
    Lauf.Zaehlerstand[zlA] = 1;
    Lauf.Zaehlerschritt[zlA] = 1;
    const QString text = QString::fromUtf8("»Vorname« »Name«\r»Ort«, {%TT.MM.JJJJ} Nr. {#A6} Brutto {$Brutto,2}");
    int64_t chars = 0;
    for (auto _ : State) {
        VarListe().Druckbeginn(&Lauf);
        for (int32_t label = 0; label < kRecords; ++label) {
            s.SetFilteredNo(label);
            // Druckbeginn precedes the first label, so stepping starts with the second.
            if (label > 0)
                VarListe().NaechstesEtikett(&Lauf);
            // The record must be selected by SetFilteredNo first. GetText then works on the
            // template, and its result goes through ExpandAutoTextSafe with the run's values.
            const QString out = ExpandAutoTextSafe(s.GetText(text), Lauf);
            chars += out.size();
            // each label carries its own record
            if (label % 997 == 0 || label == kRecords - 1) {
                const QStringList values = RecordValues(label);
                if (!out.startsWith(values[1] + u' ' + values[0] + u'\r' + values[4])) {
                    State.SkipWithError("a label does not carry its own record");
                    break;
                }
            }
            // Static, so the sample is printed once per process however often the function is
            // called. The carriage return becomes "|" because a terminal would otherwise overwrite
            // the start of the line.
            static bool shown = false;
            if (!shown) {
                shown = true;
                std::printf("first label: %s\n", qPrintable(QString(out).replace(u'\r', u'|')));
            }
            Lauf.ZaehlerNaechstesEtikett();
        }
    }
    benchmark::DoNotOptimize(chars);
    s.SetIsPrinting(false);
    VarListe().Clear();
    State.SetItemsProcessed(State.iterations() * kRecords);
}

BENCHMARK(BM_LoadCsvUtf8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadOwnTabFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FilterAndSort)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExpandLabels)->Unit(benchmark::kMillisecond)->UseRealTime();

// Resident memory now, in MB.
double ResidentMB()
{
    long pages = 0, resident = 0;
    // The second number in statm is the resident page count. If the file can't be opened or parsed
    // the result is 0. For example, 25,600 pages of 4,096 bytes give 100 MB.
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// --large-mb=N: writes a CSV file of about N MB of the benchmark's records (with --short: of ten
// numbers of two digits each), loads it once and prints the time, the memory it holds after
// loading and at its peak, each against its budget.
int LoadLarge(int32_t MB, bool Short)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("gross.csv"));
    QFile out(name);
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    out.write(FieldNames().join(u';').toUtf8() + "\r\n");
    int64_t records = 0;
    QByteArray chunk;
    // a little below the size asked, so that 512 MB stays within the program's cap
    while (out.size() + chunk.size() < (int64_t(MB) << 20) - 1024) {
        QStringList quoted;
        // A short value is 10 plus the text length modulo 90, hence 10 to 99: "Berlin" gives 16.
        // Such a record takes 31 bytes with separators and line end.
        for (const QString& v : RecordValues(int32_t(records)))
            quoted << (Short ? QString::number(10 + v.size() % 90)
                             : u'"' + QString(v).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"');
        chunk += quoted.join(u';').toUtf8() + "\r\n";
        ++records;
        if (chunk.size() > (1 << 20)) {
            out.write(chunk);
            chunk.clear();
        }
    }
    out.write(chunk);
    const double fileMB = double(out.size()) / (1024.0 * 1024.0);
    out.close();
    // Releases the write buffer before the baseline is taken, so that it isn't counted as memory
    // in use before loading.
    chunk = QByteArray();
    const double before = ResidentMB();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peakBefore = double(usage.ru_maxrss) / 1024.0;
    QElapsedTimer t;
    t.start();
    TSeriendruckInfo s;
    s.CreateNewFields(FieldNames());
    s.SetFileType(sdft_Text);
    s.SetFileKind(sdfk_Var);
    s.SetNamesFirst(true);
    s.SetSeparator(QChar(u';'));
    s.SetDelimiter(QChar(u'"'));
    s.SetFileName(name);
    const bool ok = s.LoadValues();
    const double seconds = double(t.elapsed()) / 1000.0;
    // Measured while s is still alive, so the loaded records are included.
    const double held = ResidentMB() - before;
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is in kilobytes and is a lifetime maximum that never falls. Only the rise above
    // the earlier peak counts; a load that stays below it adds 0.
    const double peak = std::max(0.0, double(usage.ru_maxrss) / 1024.0 - std::max(peakBefore, before));
    std::printf("large CSV: %.1f MB, %lld records, loaded %s in %.1f s\n", fileMB, static_cast<long long>(records),
                ok ? "whole" : "NOT", seconds);
    std::printf("held after loading: %.0f MB (%.2f x the file), peak added: %.0f MB (%.2f x); budget: a 512 MB "
                "file within 2048 MB (4.00 x)\n",
                held, held / fileMB, peak, peak / fileMB);
    // The exit code reflects complete loading only; the memory budget is printed, not enforced.
    return ok && s.RecordCount() == records ? 0 : 1;
}

} // namespace

// Lies outside the unnamed namespace so that the wizard benchmark can link to it. The reference
// stays valid until the static objects are destroyed.
const TSerialFiles& SerialFiles()
{
    return Files();
}

int main(int argc, char** argv)
{
    // Must precede QApplication, which chooses its platform plugin on construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The default locale must be set first, because QLocale() on the next line reads it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FormatSettings = TFormatSettings::FromLocale(QLocale());
    // A separate pass finds --short wherever it stands relative to --large-mb, which returns as
    // soon as it is met.
    bool shortRecords = false;
    for (int i = 1; i < argc; ++i)
        shortRecords = shortRecords || qstrcmp(argv[i], "--short") == 0;
    for (int i = 1; i < argc; ++i)
        if (qstrncmp(argv[i], "--large-mb=", 11) == 0)
            return LoadLarge(int32_t(std::atoi(argv[i] + 11)), shortRecords);
    benchmark::Initialize(&argc, argv);
    // Initialize removes the options it knows; anything left ends the program with 1, including
    // --short without --large-mb.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::printf("serial printing: %d records of %d fields; items per second are records (loading, "
                "filter and sort) and labels (expansion)\n",
                kRecords, kFields);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintPeakMemory();
    return 0;
}
