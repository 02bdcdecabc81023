// Nutrition icons on an A4 sheet of 3 x 8 labels (70 x 37 mm): every label holds a six-icon field
// (energy per 100 g, then the five per portion) over filled master data, the sheet printed at
// 600 dpi into a PDF file. Prints labels per second and peak memory.
#include "document/DesignState.h"
#include "document/Painter.h"
#include "graphics/GdiPStuff_Engine.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTonne.h"

#include "../BenchFelder.h"
#include "../Sheet3x8.h"
#include "../fields/SheetRuns.h"

#include <benchmark/benchmark.h>

namespace {

struct TTonnenScene
{
    bench::TBenchFelder Felder;
    bench::TSheet3x8 Sheet;
    TQorPainter Painter{nullptr};

    TTonnenScene()
    {
        InitializeNWKInfos();
        const std::pair<TNWKAngabenArt, double> Mengen[] = {
            {nwkEnergie, 1500}, {nwkFett, 12}, {nwkFettGesFS, 3}, {nwkZucker, 20}, {nwkSalz, 1.2}};
        for (const auto& [Art, Menge] : Mengen)
            NWKInfos->AngabenListe().FindArt(Art)->SetMenge100(Menge);
        NWKInfos->SetPortion(30);
        DesignServices().Felder = &Felder;
        auto* Feld = new TFeldNWKTonne();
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

} // namespace

BENCHMARK(BM_NWKTonnenSheetPrint)->Unit(benchmark::kMillisecond)->UseRealTime();
