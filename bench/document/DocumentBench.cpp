// Area fields on an A4 page at 300 dpi: 500 fields with a gradient fill and a gradient outline,
// a quarter of them turned, painted directly as a print run does and from their show bitmaps
// as the design view does; and 10,000 field records written and read back through the filer.
// Prints fields or records per second and peak memory. QOR_BENCH_PAGE=<file.png> saves the
// last painted page.
#include "document/DesignState.h"
#include "document/FeldFlaeche.h"
#include "document/LayoutBereich.h"
#include "fills/Fuellungen.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include "../BenchPage.h"
#include "../BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using bench::kPageHeight;
using bench::kPageWidth;
constexpr int kColumns = 20;
constexpr int kRows = 25;
constexpr int kFields = kColumns * kRows;
constexpr int kRecords = 10'000;

struct TDocument : bench::TPageRegion
{
    std::vector<std::unique_ptr<TFeldFlaeche>> Felder;

    // Count fields in a grid of cells over the page, repeated when there are more than cells.
    void Build(int Count)
    {
        const float cellW = kPageWidth / kColumns, cellH = kPageHeight / kRows;
        for (int i = 0; i < Count; ++i) {
            const int cell = i % kFields;
            auto f = std::make_unique<TFeldFlaeche>();
            f->SetBereich(&Bereich);
            f->SetID(i + 1);
            f->SetPosX(float(cell % kColumns) * cellW + 8);
            f->SetPosY(float(cell / kColumns) * cellH + 10);
            f->SetWidth(cellW - 16);
            f->SetHeight(cellH - 20);
            f->SetDoOuterFill(true);
            if (i % 4 == 3)
                f->SetFldAngle(30);
            Felder.push_back(std::move(f));
        }
    }
};

struct TPage : bench::TPageBitmap
{
    // The centre of every field shows its fill.
    bool Painted(const TDocument& Doc) const
    {
        for (const auto& f : Doc.Felder) {
            const ARGB c = At(f->Center());
            if ((c & 0xFFu) < 200 || ((c >> 16) & 0xFFu) > 60)
                return false;
        }
        return true;
    }
};

void PaintAll(TDocument& Doc, TPage& Page)
{
    for (const auto& f : Doc.Felder)
        f->Paint(Page.Graphics.get());
    benchmark::ClobberMemory();
}

void Finish(benchmark::State& state, TDocument& Doc, TPage& Page)
{
    if (!Page.Painted(Doc))
        state.SkipWithError("a field is missing on the page");
    Page.SaveIfAsked();
    state.SetItemsProcessed(state.iterations() * kFields);
    state.counters["fields/s"] =
        benchmark::Counter(double(state.iterations()) * kFields, benchmark::Counter::kIsRate);
}

// The print path: every field draws its fill and outline.
void BM_PaintDirect(benchmark::State& state)
{
    TDocument doc;
    doc.Build(kFields);
    TPage page;
    for (auto _ : state)
        PaintAll(doc, page);
    Finish(state, doc, page);
}

// The design path on a repaint: every field draws its cached show bitmap.
void BM_PaintShowBitmaps(benchmark::State& state)
{
    TDocument doc;
    doc.Build(kFields);
    TPage page;
    PaintAll(doc, page);
    for (auto _ : state)
        PaintAll(doc, page);
    for (const auto& f : doc.Felder)
        if (!f->ShowBitmap())
            state.SkipWithError("a field has no show bitmap");
    Finish(state, doc, page);
}

// The design path after a change: every field makes its show bitmap, then draws it.
void BM_PaintNewShowBitmaps(benchmark::State& state)
{
    TDocument doc;
    doc.Build(kFields);
    TPage page;
    for (auto _ : state) {
        for (const auto& f : doc.Felder)
            f->FreeShowBitmap();
        PaintAll(doc, page);
    }
    Finish(state, doc, page);
}

QByteArray WriteRecords(TDocument& Doc)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    TWriter writer(&buffer);
    for (const auto& f : Doc.Felder)
        f->_Write(&writer);
    writer.FlushBuffer();
    return out;
}

void RecordCounter(benchmark::State& state, qsizetype Bytes)
{
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * int64_t(Bytes));
    state.counters["records/s"] =
        benchmark::Counter(double(state.iterations()) * kRecords, benchmark::Counter::kIsRate);
}

void BM_WriteRecords(benchmark::State& state)
{
    TDocument doc;
    doc.Build(kRecords);
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = WriteRecords(doc);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    RecordCounter(state, size);
}

// Each record is read as the field list does: the kind header, then a new field reads its body.
void BM_ReadRecords(benchmark::State& state)
{
    TDocument doc;
    doc.Build(kRecords);
    QByteArray bytes = WriteRecords(doc);
    std::vector<std::unique_ptr<TFeldFlaeche>> read;
    for (auto _ : state) {
        read.clear();
        read.reserve(kRecords);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        {
            TReader reader(&buffer);
            for (int i = 0; i < kRecords; ++i) {
                if (!reader.ReadBoolean() || reader.ReadInteger() != 0xFF04) {
                    state.SkipWithError("record header expected");
                    return;
                }
                auto f = std::make_unique<TFeldFlaeche>();
                f->_Read(&reader);
                read.push_back(std::move(f));
            }
        }
        if (!buffer.atEnd()) {
            state.SkipWithError("bytes left unread");
            return;
        }
    }
    if (read.back()->ID() != kRecords || read.back()->Width() != doc.Felder.back()->Width())
        state.SkipWithError("records read back differ");
    RecordCounter(state, bytes.size());
}

} // namespace

BENCHMARK(BM_PaintDirect)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PaintShowBitmaps)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PaintNewShowBitmaps)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteRecords)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadRecords)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
