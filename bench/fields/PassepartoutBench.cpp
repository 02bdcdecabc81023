// Passe-partouts and line frames on an A4 sheet of 3 x 8 labels (70 x 37 mm): each label holds a
// passe-partout showing a picture in its oval window beside a frame line with a row of diamonds.
// The whole-sheet design view repainted into a screen-sized image, the sheet printed at 600 dpi
// into a PDF file, and the building of the 234-entry form catalogue. Prints ms per repaint, labels
// per second, ms per catalogue and peak memory.
// QOR_BENCH_PAGE=<file.png> saves the painted sheet view (run one filter at a time).
#include "document/DesignState.h"
#include "fields/FeldLinie.h"
#include "fields/FeldPassepartout.h"
#include "fields/PassepartoutFormen.h"
#include "graphics/LineStyleBox.h"
#include "pictures/BildSchritte.h"
#include "pictures/ImageInfos.h"

#include "../BenchFelder.h"
#include "../BenchSupport.h"
#include "../Sheet3x8.h"
#include "SheetRuns.h"

#include <benchmark/benchmark.h>

#include <QtCore/QBuffer>
#include <QtGui/QImage>

namespace {

QByteArray GradientPng()
{
    QImage image(200, 150, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, 255 - x));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

struct TPassepartoutScene
{
    bench::TBenchFelder Felder;
    bench::TSheet3x8 Sheet;
    TQorPainter Painter{nullptr};

    TPassepartoutScene()
    {
        DesignServices().Felder = &Felder;
        auto Place = [&](TFeldBasis* Feld, float X, float W) {
            Feld->SetBereich(Sheet.Bereich());
            Feld->SetPosX(X);
            Feld->SetPosY(20);
            Feld->SetWidth(W);
            Feld->SetHeight(330);
            Felder.Add(Feld);
            Sheet.AddFeld(Feld);
        };
        auto* Passepartout = new TFeldPassepartout();
        Place(Passepartout, 20, 400);
        Passepartout->InnerBild().OriginalBild()->SetMemImage(GradientPng());
        Passepartout->SetZeigeBild(true);
        Passepartout->OuterLine().SetUsed(true);
        auto* Linie = new TFeldLinie();
        Place(Linie, 440, 240);
        Linie->SetLinienType(ltRahmen);
        Linie->SetMuster(true);
        Linie->SetMusterType(mtRaute);
    }
    ~TPassepartoutScene() { DesignServices().Felder = nullptr; }
};

void BM_PassepartoutSheetView(benchmark::State& State)
{
    InitializeGdiPStuff();
    TPassepartoutScene Scene;
    bench::RunSheetView(State, Scene.Painter, "QOR_BENCH_PAGE");
}

void BM_PassepartoutSheetPrint(benchmark::State& State)
{
    InitializeGdiPStuff();
    TPassepartoutScene Scene;
    bench::RunSheetPrint(State, Scene.Painter, Scene.Sheet.Blatt, Scene.Sheet.Bereich());
}

// The catalogue as the program builds it at start: the entries with their outlines and pictures.
void BM_PassepartoutCatalogue(benchmark::State& State)
{
    InitializeGdiPStuff();
    PassepartoutFormen();
    for (auto _ : State) {
        TPassepartoutFormen Formen;
        benchmark::DoNotOptimize(Formen.GetItem(233));
    }
}

} // namespace

BENCHMARK(BM_PassepartoutSheetView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PassepartoutSheetPrint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PassepartoutCatalogue)->Unit(benchmark::kMillisecond)->UseRealTime();
