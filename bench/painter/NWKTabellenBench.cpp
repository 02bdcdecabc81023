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
#include "platform/gdiplus/GdiPlusImaging.h"
#include "printing/QorPainter.h"

#include "../BenchFelder.h"
#include "../Sheet3x8.h"

#include <benchmark/benchmark.h>

#include <QtGui/QImage>

#include <cmath>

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
    constexpr float Dpi = 300;
    TGPBitmap Bild(int(std::ceil(850 * Dpi / 254)), int(std::ceil(1650 * Dpi / 254)), PixelFormat32bppPARGB);
    Bild.SetResolution(Dpi, Dpi);
    for (auto _ : State) {
        TMyGraphics G(&Bild);
        G.SetSmoothingMode(SmoothingModeAntiAlias);
        G.SetPageUnit(UnitMillimeter);
        G.SetPageScale(0.1f);
        G.FFaktor = 0.1f;
        G.Clear(0xFFFFFFFF);
        // as the canvas paints it, placed on its label
        Scene.Feld->Paint(&G);
        benchmark::ClobberMemory();
    }
    State.counters["paints/s"] = benchmark::Counter(double(State.iterations()), benchmark::Counter::kIsRate);
    State.SetLabel(Klein ? "14 x 7 mm" : "80 x 160 mm");
    if (const QByteArray File = qgetenv("QOR_BENCH_TABLE"); !File.isEmpty())
        gdip::ImagePixels(Bild).save(QString::fromLocal8Bit(File));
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
    constexpr int Breite = 1920, Hoehe = 1080;
    TGPBitmap Bild(Breite, Hoehe, PixelFormat32bppPARGB);
    for (auto _ : State) {
        TMyGraphics G(&Bild);
        G.SetSmoothingMode(SmoothingModeAntiAlias);
        G.SetTextRenderingHint(TextRenderingHintAntiAlias);
        G.Clear(0xFFF0F0F0);
        G.SetPageUnit(UnitPixel);
        const float Scale = float(Hoehe) / 2970;
        G.ScaleTransform(Scale, Scale);
        Scene.Painter.PaintWorkSpace(&G);
        benchmark::ClobberMemory();
    }
    State.counters["labels/s"] = benchmark::Counter(double(State.iterations()) * 24, benchmark::Counter::kIsRate);
    State.SetLabel(Klein ? "24 tables of 14 x 7 mm" : "24 tables of 66 x 33 mm");
    const QByteArray File = qgetenv("QOR_BENCH_PAGE");
    if (!File.isEmpty())
        gdip::ImagePixels(Bild).save(QString::fromLocal8Bit(File));
}

} // namespace

BENCHMARK(BM_NWKTabellePaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NWKTabelleContentSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NWKTabellenSheetView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
