// Filer value stream: writes and reads back 10 million mixed values
// (small and large integers, floats, short texts) through TWriter/TReader, into a QBuffer
// and through a temporary file. Prints MB/s of the value stream both ways and peak memory.
#include "foundation/Filer.h"

#include "../BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QTemporaryFile>


#include <array>
#include <cstdint>
#include <cstdio>

namespace {

// Must stay divisible by four: WriteAll emits values in groups of four and ReadAll steps through
// whole groups, here 2,500,000 of them.
constexpr int64_t kValues = 10'000'000;
// Has to be a power of two, because WriteAll wraps its index with a mask of kTable - 1.
constexpr int kTable = 4096; // values repeat with this period; kept small so the mix stays in cache

struct Tables {
    std::array<int32_t, kTable> small{};
    std::array<int32_t, kTable> large{};
    std::array<double, kTable> floats{};
    std::array<QString, 32> texts;
};

// Builds the tables on the first call and keeps them for the rest of the run. The seed is fixed,
// so each run of the program writes the same values and its figures can be compared with earlier
// ones.
const Tables& Mix()
{
    static const Tables tables = [] {
        Tables t;
        uint64_t state = 0x9E3779B97F4A7C15ull;
        // A xorshift generator: each step feeds on the previous state, which must never be zero,
        // as zero would only produce zeros.
        auto next = [&] {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            return state;
        };
        for (int i = 0; i < kTable; ++i) {
            // The remainder lies in 0 to 200, so the values run from -100 to 100. The subtraction
            // comes after the cast to a signed type and can therefore go below zero.
            t.small[i] = static_cast<int32_t>(next() % 201) - 100;
            // Keeps the low 32 bits of the state, so about half of these values are negative.
            t.large[i] = static_cast<int32_t>(next());
            // Ranges from 0 to 1999.999 in steps of 0.001; a remainder of 1234567 becomes
            // 1234.567.
            t.floats[i] = static_cast<double>(next() % 2000000) / 1000.0; // tenths of a millimetre
        }
        // The loop below relies on exactly 32 entries, the size of the texts array. Umlauts and
        // the euro sign make some texts longer in UTF-8 than in characters.
        const char* texts[] = {"Artikel", "Preis", "Menge", "Etikett 1", "Bereich", "Seite", "Arial", "Text",
                               "Barcode", "EAN13", "Zähler", "Größe", "Müller", "€ 4,99", "mm", "Datum",
                               "Feld 12", "Schrift", "Linie", "Rahmen", "Füllung", "Bild", "Layer", "Ebene",
                               "Nährwerte", "kcal", "Zutaten", "Gewicht", "Charge", "MHD", "Lot 4711", ""};
        for (int i = 0; i < 32; ++i)
            t.texts[i] = QString::fromUtf8(texts[i]);
        return t;
    }();
    return tables;
}

// Writes the values in a fixed cycle of small integer, large integer, float and text. ReadAll
// reads in the same order, so a change to the cycle has to be made in both.
void WriteAll(QIODevice* device, int bufferSize)
{
    const Tables& mix = Mix();
    TWriter writer(device, bufferSize);
    for (int64_t i = 0; i < kValues; ++i) {
        // The four values of a group share one table index, which moves on by one per group. For i
        // = 16389 the group is 4097, which wraps to k = 1, and i & 3 = 1 picks large[1].
        const int k = static_cast<int>(i >> 2) & (kTable - 1);
        switch (i & 3) {
        case 0: writer.WriteInteger(mix.small[k]); break;
        case 1: writer.WriteInteger(mix.large[k]); break;
        case 2: writer.WriteFloat(mix.floats[k]); break;
        case 3: writer.WriteString(mix.texts[k & 31]); break;
        }
    }
    // Hands the values still held in the writer's buffer to the device, so that callers can check
    // the size or contents straight after the call.
    writer.FlushBuffer();
}

// Reads the values back; returns a checksum so that nothing is optimised away.
double ReadAll(QIODevice* device, int bufferSize)
{
    TReader reader(device, bufferSize);
    double sum = 0;
    int64_t chars = 0;
    // One round reads one group of WriteAll, so the four reads must keep the order of its switch.
    for (int64_t i = 0; i < kValues; i += 4) {
        sum += reader.ReadInteger();
        sum += reader.ReadInteger();
        sum += reader.ReadFloat();
        chars += reader.ReadString().size();
    }
    return sum + static_cast<double>(chars);
}

// The reference stream, built once with a filer buffer of 1024. The write cases compare their
// result with it and the read cases use it as input.
const QByteArray& Stream()
{
    static const QByteArray data = [] {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WriteAll(&buffer, 1024);
        return buffer.data();
    }();
    return data;
}

// Takes the size of one pass and scales it by the number of iterations; the library divides the
// rate counters by the elapsed time. MB here means 1,000,000 bytes.
void Report(benchmark::State& state, int64_t bytes)
{
    const double total = static_cast<double>(bytes) * static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(total));
    state.counters["MB/s"] = benchmark::Counter(total / 1e6, benchmark::Counter::kIsRate);
    state.counters["Mvalues/s"] =
        benchmark::Counter(static_cast<double>(kValues) * static_cast<double>(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate);
}

void BM_WriteBuffer(benchmark::State& state)
{
    const int bufferSize = static_cast<int>(state.range(0));
    // Fetched ahead of the loop, so that building the reference can't fall into the timed part.
    const qsizetype size = Stream().size();
    QByteArray data;
    for (auto _ : state) {
        data.clear();
        // QByteArray::clear() gives up the memory, so the room is reserved again in each pass and
        // the array need not grow while values are written.
        data.reserve(size);
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        WriteAll(&buffer, bufferSize);
        benchmark::DoNotOptimize(data.constData());
    }
    // Compares the last pass, outside the timing. The reference was written with a buffer of 1024,
    // so the run with 65536 also shows that the buffer size leaves the bytes unchanged.
    if (data != Stream())
        state.SkipWithError("written bytes differ");
    Report(state, size);
}

void BM_ReadBuffer(benchmark::State& state)
{
    const int bufferSize = static_cast<int>(state.range(0));
    QByteArray data = Stream(); // shared, not copied
    for (auto _ : state) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(ReadAll(&buffer, bufferSize));
        if (!buffer.atEnd())
            state.SkipWithError("values left unread");
    }
    Report(state, data.size());
}

void BM_WriteFile(benchmark::State& state)
{
    const int bufferSize = static_cast<int>(state.range(0));
    QTemporaryFile file;
    if (!file.open()) {
        state.SkipWithError("no temporary file");
        return;
    }
    for (auto _ : state) {
        // Each pass starts on an empty file at position 0, so the size checked after the loop is
        // that of a single pass.
        file.resize(0);
        file.seek(0);
        WriteAll(&file, bufferSize);
        // Counts the hand-over of Qt's own buffer to the system as part of the pass; it doesn't
        // wait for the disk.
        file.flush();
    }
    // Only the length is compared here, not the contents.
    if (file.size() != Stream().size())
        state.SkipWithError("file size differs");
    Report(state, Stream().size());
}

void BM_ReadFile(benchmark::State& state)
{
    const int bufferSize = static_cast<int>(state.range(0));
    QTemporaryFile file;
    // The file is filled once before the timing; a short write counts as a failure just like a
    // failed open.
    if (!file.open() || file.write(Stream()) != Stream().size() || !file.flush()) {
        state.SkipWithError("no temporary file");
        return;
    }
    for (auto _ : state) {
        // Rewinds for each pass, as the previous one, or the filling above, left the position at
        // the end.
        file.seek(0);
        benchmark::DoNotOptimize(ReadAll(&file, bufferSize));
    }
    Report(state, Stream().size());
}

// The argument is the filer's buffer size in bytes. Wall-clock time is used so that waiting for
// the file counts too.
BENCHMARK(BM_WriteBuffer)->Arg(1024)->Arg(65536)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadBuffer)->Arg(1024)->Arg(65536)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteFile)->Arg(1024)->Arg(65536)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadFile)->Arg(1024)->Arg(65536)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Takes the library's own options out of argv; whatever is left is reported as unknown and
    // ends the program.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The first call of Stream() happens here, so the tables and the reference stream exist before
    // any case is timed.
    std::printf("filer value stream: %lld mixed values, %lld bytes (%.2f bytes per value)\n",
                static_cast<long long>(kValues), static_cast<long long>(Stream().size()),
                static_cast<double>(Stream().size()) / static_cast<double>(kValues));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Comes after the runs so that the peak includes them.
    PrintPeakMemory();
    return 0;
}
