// Nutrition icons on an A4 sheet of 3 x 8 labels (70 x 37 mm): every label holds a six-icon field
// (energy per 100 g, then the five per portion) over filled master data, the sheet printed at
// 600 dpi into a PDF file. Prints labels per second and peak memory. And one such field painted on
// a bitmap at 300 dpi, at the label's size and at 10 x 7 mm (the notice instead).
#include "document/DesignState.h"
#include "document/Painter.h"
#include "graphics/GdiPStuff_Engine.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTonne.h"

#include "../BenchFelder.h"
#include "../Sheet3x8.h"
#include "../fields/SheetRuns.h"
#include "FieldPaint.h"

#include <benchmark/benchmark.h>

namespace {

struct TTonnenScene
{
    bench::TBenchFelder Felder;
    bench::TSheet3x8 Sheet;
    TQorPainter Painter{nullptr};

    TFeldNWKTonne* Feld = nullptr;

    TTonnenScene()
    {
        InitializeNWKInfos();
        const std::pair<TNWKAngabenArt, double> Mengen[] = {
            {nwkEnergie, 1500}, {nwkFett, 12}, {nwkFettGesFS, 3}, {nwkZucker, 20}, {nwkSalz, 1.2}};
        for (const auto& [Art, Menge] : Mengen)
            NWKInfos->AngabenListe().FindArt(Art)->SetMenge100(Menge);
        NWKInfos->SetPortion(30);
        DesignServices().Felder = &Felder;
        Feld = new TFeldNWKTonne();
        Feld->SetBereich(Sheet.Bereich());
        Feld->SetPosX(10);
        Feld->SetPosY(10);
        Feld->SetWidth(680);
        Feld->SetHeight(350);
        Feld->SetTönDarstArt(tdaGruppe6);
        // six icons of 8 x 12 mm fit the label
        Feld->SetTönBreite(80);
        Feld->SetTönHöhe(120);
        Feld->SetTönAbstand(15);
        Feld->SetZusAbstand(20);
        Felder.Add(Feld);
        Sheet.AddFeld(Feld);
    }
    ~TTonnenScene()
    {
        DesignServices().Felder = nullptr;
        FinalizeNWKInfos();
    }
};

void BM_NWKTonnenSheetPrint(benchmark::State& State)
{
    InitializeGdiPStuff();
    TTonnenScene Scene;
    bench::RunSheetPrint(State, Scene.Painter, Scene.Sheet.Blatt, Scene.Sheet.Bereich());
}

void BM_NWKTonnePaint(benchmark::State& State)
{
    InitializeGdiPStuff();
    TTonnenScene Scene;
    if (State.range(0)) {
        Scene.Feld->SetWidth(100);
        Scene.Feld->SetHeight(70);
    }
    Scene.Feld->UpdateRect();
    bench::RunFieldPaint(State, *Scene.Feld, 700, 370);
    State.SetLabel(State.range(0) ? "10 x 7 mm" : "68 x 35 mm");
}

} // namespace

BENCHMARK(BM_NWKTonnePaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NWKTonnenSheetPrint)->Unit(benchmark::kMillisecond)->UseRealTime();
