// Nutrition tables: one painted on a bitmap at 300 dpi, at a size it fits (80 x 160 mm) and one it
// does not (14 x 7 mm, the notice instead); and the sheet view of an A4 sheet of 3 x 8 labels
// (70 x 37 mm), each with a table of 14 x 7 mm or one filling the label, fitted to a full-HD
// screen's height. Prints paints per second; and the size asked of an unchanged table.
// QOR_BENCH_TABLE=<file.png> saves the painted table, QOR_BENCH_PAGE=<file.png> the sheet view.
#include "document/DesignState.h"
#include "document/Painter.h"
#include "graphics/GdiPStuff_Engine.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "printing/QorPainter.h"

#include "../BenchFelder.h"
#include "../Sheet3x8.h"
#include "../fields/SheetRuns.h"
#include "FieldPaint.h"

#include <benchmark/benchmark.h>

namespace {

struct TTabellenScene
{
    bench::TBenchFelder Felder;
    bench::TSheet3x8 Sheet;
    TQorPainter Painter{nullptr};
    TFeldNWKTabelle* Feld = nullptr;

    TTabellenScene(float W, float H)
    {
        InitializeNWKInfos();
        const std::pair<TNWKAngabenArt, double> Mengen[] = {{nwkEnergie, 1500}, {nwkFett, 12},   {nwkFettGesFS, 3},
                                                           {nwkKohlenhydrate, 50}, {nwkZucker, 20}, {nwkEiweiss, 8},
                                                           {nwkSalz, 1.2}};
        for (const auto& [Art, Menge] : Mengen)
            NWKInfos->AngabenListe().FindArt(Art)->SetMenge100(Menge);
        DesignServices().Felder = &Felder;
        Feld = new TFeldNWKTabelle(Sheet.Bereich(), nullptr, 15, 15);
        Feld->SetWidth(W);
        Feld->SetHeight(H);
        Feld->UpdateRect();
        Felder.Add(Feld);
        Sheet.AddFeld(Feld);
    }
    ~TTabellenScene()
    {
        DesignServices().Felder = nullptr;
        FinalizeNWKInfos();
    }
};

void BM_NWKTabellePaint(benchmark::State& State)
{
    InitializeGdiPStuff();
    const bool Klein = State.range(0) != 0;
    TTabellenScene Scene(Klein ? 140 : 800, Klein ? 70 : 1600);
    bench::RunFieldPaint(State, *Scene.Feld, 850, 1650, "QOR_BENCH_TABLE");
    State.counters["paints/s"] = benchmark::Counter(double(State.iterations()), benchmark::Counter::kIsRate);
    State.SetLabel(Klein ? "14 x 7 mm" : "80 x 160 mm");
    if (Scene.Feld->ContentMeasures() != 1)
        State.SkipWithError("the unchanged table was measured again");
}

// The size asked of an unchanged table: what telling it from a changed one costs.
void BM_NWKTabelleContentSize(benchmark::State& State)
{
    InitializeGdiPStuff();
    TTabellenScene Scene(140, 70);
    for (auto _ : State)
        benchmark::DoNotOptimize(Scene.Feld->ContentSize());
    if (Scene.Feld->ContentMeasures() != 1)
        State.SkipWithError("the unchanged table was measured again");
}

void BM_NWKTabellenSheetView(benchmark::State& State)
{
    InitializeGdiPStuff();
    const bool Klein = State.range(0) == 0;
    TTabellenScene Scene(Klein ? 140 : 660, Klein ? 70 : 330);
    bench::RunSheetView(State, Scene.Painter, "QOR_BENCH_PAGE");
    State.counters["labels/s"] = benchmark::Counter(double(State.iterations()) * 24, benchmark::Counter::kIsRate);
    State.SetLabel(Klein ? "24 tables of 14 x 7 mm" : "24 tables of 66 x 33 mm");
}

} // namespace

BENCHMARK(BM_NWKTabellePaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NWKTabelleContentSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NWKTabellenSheetView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
