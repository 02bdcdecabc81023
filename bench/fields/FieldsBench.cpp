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
#include "../BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kLabels = 24;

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
        AktBereich = nullptr;
    }
    ~TFormScene()
    {
        AktBereich = nullptr;
        SetLayout(nullptr);
        Layout.reset();
        DesignServices() = TDesignServices{};
    }
};

void Labels(benchmark::State& State)
{
    State.counters["labels/s"] =
        benchmark::Counter(double(State.iterations()) * kLabels, benchmark::Counter::kIsRate);
}

// The whole sheet fitted to the height of a full-HD screen.
void BM_FormSheetView(benchmark::State& State)
{
    InitializeGdiPStuff();
    TFormScene Scene;
    TGPBitmap Bild(kWidth, kHeight, PixelFormat32bppPARGB);
    for (auto _ : State) {
        TMyGraphics G(&Bild);
        G.SetSmoothingMode(SmoothingModeAntiAlias);
        G.SetTextRenderingHint(TextRenderingHintAntiAlias);
        G.Clear(0xFFF0F0F0);
        G.SetPageUnit(UnitPixel);
        const float Scale = float(kHeight) / 2970;
        G.ScaleTransform(Scale, Scale);
        Scene.Painter.PaintWorkSpace(&G);
        benchmark::ClobberMemory();
    }
    State.SetLabel("target: < 16 ms for the 24 labels");
    const QByteArray File = qgetenv("QOR_BENCH_PAGE");
    if (!File.isEmpty())
        gdip::ImagePixels(Bild).save(QString::fromLocal8Bit(File));
}

// One printed sheet per iteration at 600 dpi.
void BM_FormSheetPrint(benchmark::State& State)
{
    InitializeGdiPStuff();
    TFormScene Scene;
    QTemporaryDir Dir;
    TPrinter Printer(std::make_unique<TPdfFilePrinter>(Dir.filePath(QStringLiteral("blatt.pdf"))));
    Printer.SetScaling(cscMM10);
    Printer.BeginDoc(QStringLiteral("Etiketten"), false);
    const TEtikettenInfo& E = *Scene.Blatt.FEtikett1;
    const TGPRectF MaxRect = Scene.Blatt.Etikett1Bereich(false);
    const std::vector<TEtiPosition> Positionen = Scene.Blatt.GetPositionen(1);
    IsPrinting = true;
    bool Erste = true;
    for (auto _ : State) {
        if (!Erste)
            Printer.NewPage(false);
        Erste = false;
        const std::unique_ptr<TMyGraphics> Druck = CreatePrinterGraphics(&Printer, false);
        TMyGraphics& G = *Druck;
        G.SetSmoothingMode(SmoothingModeAntiAlias);
        G.SetPageScale(0.1f);
        G.FFaktor = 0.1f;
        G.TranslateTransform(-float(Printer.LogOffsetLeft()), -float(Printer.LogOffsetTop()));
        for (const TEtiPosition& P : Positionen)
            Scene.Painter.DrawEtikett(&G, Scene.Layout->GetLayoutEtikett1(), Scene.Blatt.FEtikettenTyp, E, P.Spalte,
                                      P.Reihe, MaxRect, P.Rect);
        benchmark::ClobberMemory();
    }
    IsPrinting = false;
    Printer.EndDoc();
    Labels(State);
}

} // namespace

BENCHMARK(BM_FormSheetView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FormSheetPrint)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
