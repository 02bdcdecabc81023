// Free-shape fields on the A4 sheet of 3 x 8 labels, one per label: a hand-built outline of 24 parts
// (eleven cubic waves along the top and along the bottom) with its text bent into it. Prints the
// whole-sheet design-view repaint in ms, PDF printing at 600 dpi in labels per second, and the save
// and load of a field section of 1,000 such fields.
#include "../../tests/document/DocumentTestSupport.h"
#include "../../tests/fields/WaveShape.h"
#include "../Sheet3x8.h"
#include "SheetRuns.h"
#include "document/Felder.h"
#include "fields/FeldShape.h"
#include "foundation/Filer.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "printing/QorPainter.h"
#include "shapes/GdiPExtDraw.h"
#include "text/TextInfo.h"

#include <benchmark/benchmark.h>

#include <QtCore/QBuffer>

#include <memory>

namespace {

constexpr int kFields = 1000;

// Eleven waves along the top and along the bottom, a line down each side: 24 parts.
void WaveOutline(TFeldShape& Feld)
{
    WaveShape::BuildWave(*Feld.OFPolygons(), {0.1f, -0.02f, 0.22f}, {0.9f, 0.78f, 1.02f}, 11);
    Feld.OFPolygons()->TextRectOuter();
}

TFeldShape* NewShape(TLayoutBereich* Bereich)
{
    auto* Feld = new TFeldShape();
    Feld->SetBereich(Bereich);
    Feld->SetPosX(30);
    Feld->SetPosY(30);
    Feld->SetWidth(640);
    Feld->SetHeight(310);
    WaveOutline(*Feld);
    TFontInfo Font;
    Font.SetSize(24);
    Feld->SetTextFont(Font);
    Feld->SetUseParentFont(false);
    Feld->TextInfo()->SetTextRichtung(trDeformiert);
    Feld->SetText(QStringLiteral("Frische Ware"));
    return Feld;
}

struct TShapeScene
{
    TFakeLayerDocument Doc;
    bench::TSheet3x8 Sheet;
    TQorPainter Painter{nullptr};

    TShapeScene()
    {
        TFeldShape* Feld = NewShape(Sheet.Bereich());
        Doc.Felder.Add(Feld);
        Sheet.AddFeld(Feld);
    }
};

void BM_ShapeSheetView(benchmark::State& State)
{
    InitializeGdiPStuff();
    TShapeScene Scene;
    bench::RunSheetView(State, Scene.Painter, "QOR_BENCH_SHAPES");
}

void BM_ShapeSheetPrint(benchmark::State& State)
{
    InitializeGdiPStuff();
    TShapeScene Scene;
    bench::RunSheetPrint(State, Scene.Painter, Scene.Sheet.Blatt, Scene.Sheet.Bereich());
    State.SetLabel("600 dpi PDF");
}

// The field section of 1,000 shape fields written and read back, as the layout file holds it.
void BM_ShapeFieldsSaveAndLoad(benchmark::State& State)
{
    InitializeGdiPStuff();
    TFakeLayerDocument Doc;
    bench::TSheet3x8 Sheet;
    TQorFelder Felder(nullptr);
    for (int i = 0; i < kFields; ++i)
        Felder.Add(NewShape(Sheet.Bereich()));
    QByteArray Bytes;
    for (auto _ : State) {
        Bytes.clear();
        {
            QBuffer Out(&Bytes);
            Out.open(QIODevice::WriteOnly);
            TWriter Writer(&Out);
            Felder._Write(&Writer);
            Writer.FlushBuffer();
        }
        QBuffer In(&Bytes);
        In.open(QIODevice::ReadOnly);
        TReader Reader(&In);
        Reader.SetVersions(CurrentLayoutVersion, CurrentFileVersion);
        TQorFelder Back(nullptr);
        Back._Read(&Reader);
        if (Back.GetCount() != kFields)
            State.SkipWithError("fields lost");
        benchmark::ClobberMemory();
    }
    State.counters["bytes"] = double(Bytes.size());
    State.SetLabel("target: < 100 ms together");
}

} // namespace

BENCHMARK(BM_ShapeSheetView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShapeSheetPrint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShapeFieldsSaveAndLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
