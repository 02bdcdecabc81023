/*
 * Measures how many fill records per second TFillInfo writes to and reads from a byte array in
 * memory. Both cases use the fill from MakeFill: one serialises it anew in each round, the other
 * serialises it once and then parses the same bytes repeatedly. Each round sets up its own buffer
 * and filer, so their cost is part of the figures.
 */
#include "foundation/Filer.h"
#include "fills/Fuellungen.h"
#include "graphics/HatchFill.h"

#include <QtCore/QBuffer>

#include <benchmark/benchmark.h>

namespace {

// A field's fill as layouts hold it: a gradient background and a hatch element fill.
TFillInfo MakeFill()
{
    TFillInfo fill(bfCircular, 0xFFFF0000, 0x800000FF, true, frtReadLast);
    fill.ChangePFTo(TFillHatch(HatchStyleDiagonalCross, 0xFF008000, 0xFFFFFFE0));
    return fill;
}

// Fill records written per second.
void BM_FillRecordWrite(benchmark::State& state)
{
    const TFillInfo fill = MakeFill();
    QByteArray bytes;
    bytes.reserve(256);
    for (auto _ : state) {
        bytes.clear();
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        TWriter writer(&out);
        fill.Write(writer);
        writer.FlushBuffer();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FillRecordWrite);

// Fill records read per second.
void BM_FillRecordRead(benchmark::State& state)
{
    QByteArray bytes;
    {
        // The inner block destroys the writer before the buffer it writes to, and both before the
        // loop opens the bytes for reading.
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        TWriter writer(&out);
        MakeFill().Write(writer);
    }
    // One object takes all the reads, so each round overwrites the fill left by the round before.
    TFillInfo fill(false, frtReadLast);
    for (auto _ : state) {
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        TReader reader(&in);
        fill.Read(reader);
        benchmark::DoNotOptimize(fill.FillBG());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FillRecordRead);

} // namespace
