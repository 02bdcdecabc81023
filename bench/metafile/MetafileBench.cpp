// 65 graphic fields on an A4 page at 300 dpi, all showing one EMF of about 3,200 records, painted
// as a print run does: cold (every field decodes its freshly loaded picture, which no earlier
// run has converted) and warm (the fields keep their decoded pictures). Prints fields per second
// and peak memory. QOR_BENCH_PAGE=<file.png> saves the last painted page.
#include "document/DesignState.h"
#include "document/FeldGrafik.h"
#include "document/LayoutBereich.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include "../BenchPage.h"
#include "../BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

using bench::kPageHeight;
using bench::kPageWidth;
constexpr int kColumns = 5;
constexpr int kRows = 13;
constexpr int kFields = kColumns * kRows;
constexpr int kCells = 40;            // the picture is a grid of kCells x kCells / 2 shapes
constexpr int kFirstColour = 88 + 16; // the colour of the first brush record

struct TMetaWriter
{
    QByteArray Out;
    int Records = 0;
    void U32(uint32_t V) { Out.append(reinterpret_cast<const char*>(&V), 4); }
    void U16(uint16_t V) { Out.append(reinterpret_cast<const char*>(&V), 2); }
    void Record(uint32_t Type, std::initializer_list<uint32_t> Values)
    {
        U32(Type);
        U32(uint32_t(8 + 4 * Values.size()));
        for (uint32_t v : Values)
            U32(v);
        ++Records;
    }
};

// 1000 x 1000 pixels at 96 dpi: coloured rectangles and ellipses, each with its own brush.
QByteArray PictureEmf()
{
    TMetaWriter body;
    const uint32_t cell = 1000 / kCells;
    for (int y = 0; y < kCells / 2; ++y)
        for (int x = 0; x < kCells; ++x) {
            const uint32_t colour = uint32_t(x * 6) | uint32_t(y * 12) << 8 | uint32_t(255 - x * 6) << 16;
            body.Record(39, {1, 0, colour, 0});
            body.Record(37, {1});
            const uint32_t l = uint32_t(x) * cell, t = uint32_t(y) * cell * 2;
            body.Record((x + y) % 2 ? 42 : 43, {l + 2, t + 2, l + cell - 2, t + 2 * cell - 2});
            body.Record(40, {1});
        }
    body.Record(14, {0, 16, 20});
    TMetaWriter head;
    head.U32(1);
    head.U32(88);
    for (uint32_t v : {0u, 0u, 999u, 999u})
        head.U32(v);
    for (uint32_t v : {0u, 0u, 26458u, 26458u})
        head.U32(v);
    head.U32(0x464D4520);
    head.U32(0x10000);
    head.U32(88 + uint32_t(body.Out.size()));
    head.U32(uint32_t(body.Records + 1));
    head.U16(2);
    head.U16(0);
    head.U32(0);
    head.U32(0);
    head.U32(0);
    for (uint32_t v : {960u, 960u, 254u, 254u})
        head.U32(v);
    return head.Out + body.Out;
}

struct TDocument : bench::TPageRegion
{
    std::vector<std::unique_ptr<TFeldGrafik>> Felder;


    // Every field gets its own copy of the bytes, as read from a layout.
    void Build(const QByteArray& Picture)
    {
        Felder.clear();
        const float cellW = kPageWidth / kColumns, cellH = kPageHeight / kRows;
        for (int i = 0; i < kFields; ++i) {
            auto f = std::make_unique<TFeldGrafik>();
            f->SetBereich(&Bereich);
            f->SetID(i + 1);
            f->SetPosX(float(i % kColumns) * cellW + 10);
            f->SetPosY(float(i / kColumns) * cellH + 10);
            f->SetWidth(cellW - 20);
            f->SetHeight(cellH - 20);
            f->SetStretch(i % 2 == 1);
            QByteArray own(Picture.constData(), Picture.size());
            f->SetGrafik(own);
            Felder.push_back(std::move(f));
        }
    }
};

struct TPage : bench::TPageBitmap
{
    // The middle of every field shows some of the picture.
    bool Painted(const TDocument& Doc) const
    {
        for (const auto& f : Doc.Felder) {
            bool found = false;
            for (int d = -40; d <= 40 && !found; d += 4)
                found = (At(f->Center(), d) & 0xFFFFFFu) != 0xFFFFFFu;
            if (!found)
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
    for (const auto& f : Doc.Felder)
        if (!f->GraphicReadable())
            state.SkipWithError("a picture cannot be decoded");
    if (!Page.Painted(Doc))
        state.SkipWithError("a field is missing on the page");
    Page.SaveIfAsked();
    state.SetItemsProcessed(state.iterations() * kFields);
    state.counters["fields/s"] =
        benchmark::Counter(double(state.iterations()) * kFields, benchmark::Counter::kIsRate);
}

// A freshly read layout: the fields decode on their first paint, and the picture's bytes are
// new to the process every round.
void BM_PaintCold(benchmark::State& state)
{
    const QByteArray picture = PictureEmf();
    TDocument doc;
    TPage page;
    uint32_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QByteArray bytes = picture;
        const uint32_t colour = ++round & 0xFFFFFFu;
        std::memcpy(bytes.data() + kFirstColour, &colour, 4);
        doc.Build(bytes);
        state.ResumeTiming();
        PaintAll(doc, page);
    }
    Finish(state, doc, page);
}

// Repaints: every field draws its decoded picture again.
void BM_PaintWarm(benchmark::State& state)
{
    TDocument doc;
    doc.Build(PictureEmf());
    TPage page;
    PaintAll(doc, page);
    for (auto _ : state)
        PaintAll(doc, page);
    Finish(state, doc, page);
}

} // namespace

BENCHMARK(BM_PaintCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintWarm)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
