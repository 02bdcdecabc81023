// The sheet view and the printing of a sheet of 65 labels (SheetScene.h): painted into a
// screen-sized image, and printed at 600 dpi into a PDF file. Prints labels per second for both
// and peak memory. QOR_BENCH_PAGE=<file.png> saves the painted sheet view.
#include "SheetScene.h"

#include "document/DesignState.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/print/PdfFilePrinter.h"
#include "document/EtikettenBlatt.h"
#include "printing/PelPrinters.h"
#include "printing/QorPainter.h"

#include "../BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <cstdint>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

void Labels(benchmark::State& State)
{
    State.counters["labels/s"] =
        benchmark::Counter(double(State.iterations()) * 65, benchmark::Counter::kIsRate);
}

// The sheet view fitted to the height of a full-HD screen; argument 1: the 3 x 8 sheet with
// barcode fields.
void BM_SheetView(benchmark::State& State)
{
    InitializeGdiPStuff();
    const std::unique_ptr<TSheetScene> Scene = State.range(0) ? NewBarcodeSheetScene() : NewSheetScene();
    TGPBitmap Bild(kWidth, kHeight, PixelFormat32bppPARGB);
    for (auto _ : State) {
        TMyGraphics G(&Bild);
        G.SetSmoothingMode(SmoothingModeAntiAlias);
        G.SetTextRenderingHint(TextRenderingHintAntiAlias);
        G.Clear(0xFFF0F0F0);
        G.SetPageUnit(UnitPixel);
        const float Scale = float(kHeight) / 2970;
        G.ScaleTransform(Scale, Scale);
        Scene->Painter().PaintWorkSpace(&G);
        benchmark::ClobberMemory();
    }
    State.counters["labels/s"] = benchmark::Counter(double(State.iterations()) * (State.range(0) ? 24 : 65),
                                                    benchmark::Counter::kIsRate);
    State.SetLabel("target: <= 16 ms");
    const QImage Pixels = gdip::ImagePixels(Bild);
    const QByteArray File = qgetenv("QOR_BENCH_PAGE");
    if (!File.isEmpty())
        Pixels.save(QString::fromLocal8Bit(File));
    // the sheet and its labels cover much of the view, and the labels carry dark ink
    int64_t Sheet = 0, Ink = 0;
    for (int y = 0; y < Pixels.height(); y += 4)
        for (int x = 0; x < Pixels.width(); x += 4) {
            const QRgb P = Pixels.pixel(x, y);
            Sheet += P != 0xFFF0F0F0 ? 1 : 0;
            Ink += qGray(P) < 96 ? 1 : 0;
        }
    const int64_t Samples = int64_t(Pixels.height() / 4) * (Pixels.width() / 4);
    if (Sheet < Samples / 5 || Ink < Samples / 500)
        State.SkipWithError("the sheet view is blank");
}

// One printed sheet per iteration: the labels as the print loop draws them, at 600 dpi.
void BM_PrintSheet(benchmark::State& State)
{
    InitializeGdiPStuff();
    const std::unique_ptr<TSheetScene> Scene = NewSheetScene();
    QTemporaryDir Dir;
    TPrinter Printer(std::make_unique<TPdfFilePrinter>(Dir.filePath(QStringLiteral("blatt.pdf"))));
    Printer.SetScaling(cscMM10);
    Printer.BeginDoc(QStringLiteral("Etiketten"), false);
    const TEtikettenInfo& E = *Scene->Blatt().FEtikett1;
    const TGPRectF MaxRect = Scene->Blatt().Etikett1Bereich(false);
    const std::vector<TEtiPosition> Positionen = Scene->Blatt().GetPositionen(1);
    const TSchnittEinstellungen Schnitt{true, true, 5, 0xFF808080};
    SchnittEinstellungen() = Schnitt;
    bool Erste = true;
    for (auto _ : State) {
        if (!Erste)
            Printer.NewPage(false);
        Erste = false;
        const std::unique_ptr<TMyGraphics> G = CreatePrinterGraphics(&Printer, false);
        G->SetSmoothingMode(SmoothingModeAntiAlias);
        G->SetPageScale(0.1f);
        G->FFaktor = 0.1f;
        G->TranslateTransform(-float(Printer.LogOffsetLeft()), -float(Printer.LogOffsetTop()));
        for (const TEtiPosition& P : Positionen)
            Scene->Painter().DrawEtikett(G.get(), Scene->Bereich(), Scene->Blatt().FEtikettenTyp, E, P.Spalte,
                                         P.Reihe, MaxRect, P.Rect);
        benchmark::ClobberMemory();
    }
    Printer.EndDoc();
    Labels(State);
    // one page per sheet printed, each with its labels' fills
    const QString File = Dir.filePath(QStringLiteral("blatt.pdf"));
    QProcess Text;
    Text.start(QStringLiteral("pdftotext"), {File, QStringLiteral("-")});
    Text.waitForFinished(120000);
    const int64_t Pages = Text.readAllStandardOutput().count('\f');
    if (Text.exitCode() != 0 || Pages != int64_t(State.iterations())
        || QFileInfo(File).size() < 1000 * Pages)
        State.SkipWithError("the printed sheets are not in the PDF");
}

} // namespace

BENCHMARK(BM_SheetView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrintSheet)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
