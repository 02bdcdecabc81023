// Form fields on an A4 sheet of 3 x 8 labels (70 x 37 mm), each with a star carrying a text and a
// raised board: the whole-sheet design view repainted into a screen-sized image, and the sheet
// printed at 600 dpi into a PDF file. Prints ms per repaint, labels per second and peak memory.
// QOR_BENCH_PAGE=<file.png> saves the painted sheet view.
#include "document/DesignState.h"
#include "document/EtikettenBlatt.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBasis.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "fields/FeldForm.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/print/PdfFilePrinter.h"
#include "printing/PelPrinters.h"
#include "printing/QorPainter.h"

#include "../BenchFelder.h"
#include "SheetRuns.h"
#include "../BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <memory>
#include <vector>

namespace {

struct TFormScene
{
    bench::TBenchFelder Felder;
    TEtikettenBlatt Blatt;
    std::unique_ptr<TQorLayout> Layout;
    std::unique_ptr<TLayoutBereichService> Bereiche;
    TQorPainter Painter{nullptr};

    TFormScene()
    {
        TEtikettenInfo& E = *Blatt.FEtikett1;
        E.FBreite = 700;
        E.FHoehe = 370;
        E.FSpalten = 3;
        E.FReihen = 8;
        E.FHorzAbst = 0;
        E.FVertAbst = 0;
        E.FRandLinks = 0;
        E.FRandOben = (2970 - 8 * 370) / 2.0f;
        Layout = std::make_unique<TQorLayout>(nullptr, nullptr);
        Layout->SetDefault();
        SetLayout(Layout.get());
        Bereiche = std::make_unique<TLayoutBereichService>(Layout.get());
        DesignServices() = TDesignServices{&Felder, Bereiche.get(), nullptr, nullptr};
        Layout->FEtikettenBlatt = &Blatt;
        Layout->SetEtikett(true);
        TLayoutBereich* Bereich = Layout->GetLayoutEtikett1();
        TLayer* Layer = Layout->GetEtikett1()->Layers()->AktLayer();
        auto Add = [&](TFormTyp Kind, float X, float Y, float W, float H) {
            auto* Feld = new TFeldForm();
            Feld->SetBereich(Bereich);
            Feld->SetPosX(X);
            Feld->SetPosY(Y);
            Feld->SetWidth(W);
            Feld->SetHeight(H);
            Feld->RahmenForm()->SetForm(Kind);
            Felder.Add(Feld);
            Layer->AddFeld(Feld);
            return Feld;
        };
        Add(ftStern, 20, 20, 320, 320)->SetText(QStringLiteral("Neu!"));
        Add(ftErhTafel, 370, 60, 300, 240);
    }
    ~TFormScene()
    {
        SetLayout(nullptr);
        Layout.reset();
        DesignServices() = TDesignServices{};
    }
};

// The whole sheet fitted to the height of a full-HD screen.
void BM_FormSheetView(benchmark::State& State)
{
    InitializeGdiPStuff();
    TFormScene Scene;
    bench::RunSheetView(State, Scene.Painter, "QOR_BENCH_PAGE");
}

// One printed sheet per iteration at 600 dpi.
void BM_FormSheetPrint(benchmark::State& State)
{
    InitializeGdiPStuff();
    TFormScene Scene;
    bench::RunSheetPrint(State, Scene.Painter, Scene.Blatt, Scene.Layout->GetLayoutEtikett1());
}

} // namespace

BENCHMARK(BM_FormSheetView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FormSheetPrint)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
