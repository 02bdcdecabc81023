// Frame fields on an A4 sheet of 3 x 8 labels (70 x 37 mm), each label holding a symbol frame of
// font characters getting smaller towards the middle of the sides beside a pattern frame of two
// coloured motifs: the whole-sheet design view repainted into a screen-sized image, and the sheet
// printed at 600 dpi into a PDF file. Prints ms per repaint, labels per second and peak memory.
// QOR_BENCH_PAGE=<file.png> saves the painted sheet view (the form sheet's benchmark saves it
// too; run one filter at a time).
#include "document/DesignState.h"
#include "fields/FeldRahmen.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/print/PdfFilePrinter.h"
#include "printing/PelPrinters.h"
#include "printing/QorPainter.h"

#include "../BenchFelder.h"
#include "../Sheet3x8.h"

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <memory>
#include <vector>

namespace {

struct TFrameScene
{
    bench::TBenchFelder Felder;
    bench::TSheet3x8 Sheet;
    TQorPainter Painter{nullptr};

    TFrameScene()
    {
        DesignServices().Felder = &Felder;
        auto Add = [&](TRahmenType Kind, float X) {
            auto* Feld = new TFeldRahmen();
            Feld->SetBereich(Sheet.Bereich());
            Feld->SetPosX(X);
            Feld->SetPosY(20);
            Feld->SetWidth(320);
            Feld->SetHeight(330);
            Feld->SetRahmenType(Kind);
            Felder.Add(Feld);
            Sheet.AddFeld(Feld);
            return Feld;
        };
        TFeldRahmen* Symbole = Add(rtSymbol, 20);
        Symbole->SFontCharH()->SetFontName(QStringLiteral("DejaVu Sans"));
        Symbole->SFontCharH()->SetChar(QChar(0x2605));
        Symbole->SFontCharH()->SetFontSize(4);
        Symbole->SetSVarGroesse(rsvIKleiner);
        TFeldRahmen* Muster = Add(rtMuster, 360);
        TRMusterInfo* M = Muster->MusterInfos()->GetInfo(0);
        M->SetColored(true);
        M->SetColorWidth(40);
        M->SetDicke(5);
        auto Zweites = std::make_unique<TRMusterInfo>(*M);
        Zweites->SetAbstand(10);
        Zweites->SetTyp(rmType3);
        Muster->MusterInfos()->Add(std::move(Zweites));
    }
    ~TFrameScene() { DesignServices().Felder = nullptr; }
};

void BM_FrameSheetView(benchmark::State& State)
{
    InitializeGdiPStuff();
    TFrameScene Scene;
    TGPBitmap Bild(1920, 1080, PixelFormat32bppPARGB);
    for (auto _ : State) {
        TMyGraphics G(&Bild);
        G.SetSmoothingMode(SmoothingModeAntiAlias);
        G.SetTextRenderingHint(TextRenderingHintAntiAlias);
        G.Clear(0xFFF0F0F0);
        G.SetPageUnit(UnitPixel);
        const float Scale = 1080.0f / 2970;
        G.ScaleTransform(Scale, Scale);
        Scene.Painter.PaintWorkSpace(&G);
        benchmark::ClobberMemory();
    }
    State.SetLabel("target: < 16 ms for the 24 labels");
    const QByteArray File = qgetenv("QOR_BENCH_PAGE");
    if (!File.isEmpty())
        gdip::ImagePixels(Bild).save(QString::fromLocal8Bit(File));
}

void BM_FrameSheetPrint(benchmark::State& State)
{
    InitializeGdiPStuff();
    TFrameScene Scene;
    QTemporaryDir Dir;
    TPrinter Printer(std::make_unique<TPdfFilePrinter>(Dir.filePath(QStringLiteral("rahmen.pdf"))));
    Printer.SetScaling(cscMM10);
    Printer.BeginDoc(QStringLiteral("Etiketten"), false);
    const TEtikettenInfo& E = *Scene.Sheet.Blatt.FEtikett1;
    const TGPRectF MaxRect = Scene.Sheet.Blatt.Etikett1Bereich(false);
    const std::vector<TEtiPosition> Positionen = Scene.Sheet.Blatt.GetPositionen(1);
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
            Scene.Painter.DrawEtikett(&G, Scene.Sheet.Bereich(), Scene.Sheet.Blatt.FEtikettenTyp, E, P.Spalte,
                                      P.Reihe, MaxRect, P.Rect);
        benchmark::ClobberMemory();
    }
    Printer.EndDoc();
    State.counters["labels/s"] = benchmark::Counter(double(State.iterations()) * 24, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_FrameSheetView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameSheetPrint)->Unit(benchmark::kMillisecond)->UseRealTime();
