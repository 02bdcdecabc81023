// Symbols per second: an EAN-13 of the own encoder (digits included) and a 40-character QR through
// zint, drawn into a 600-dpi page image and into the PDF backend.

#include "barcodes/BarCodeStuff.h"
#include "document/ZoomThread.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/print/PdfFilePrinter.h"
#include "printing/PelPrinters.h"

#include "../BenchSupport.h"
#include "barcodes/BarcodeTestSupport.h"

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

#include <cstdio>
#include <memory>
#include <mutex>

namespace {

const TGPSolidBrush White(0xFFFFFFFF);
const TGPSolidBrush Black(0xFF000000);
const QString Qr40 = QStringLiteral("https://etiketten.example/charge/12345678");

const TGPFontInfo& Font()
{
    static const TGPFontInfo font(QStringLiteral("Arial"), 8, 0xFF000000);
    return font;
}

// One symbol into the cell I of a 3 x 8 grid on the page.
TGPRectF Cell(int64_t I)
{
    const int64_t k = I % 24;
    return TGPRectF{100.0f + 650 * float(k % 3), 100.0f + 350 * float(k / 3), 372.9f, 260};
}

void DrawEan(TMyGraphics& G, int64_t I)
{
    DrawEAN13(G, &White, &Black, Font(), Cell(I), QStringLiteral("400638133393?"), {}, false, true);
}

void DrawQr(TMyGraphics& G, int64_t I)
{
    const std::lock_guard<std::recursive_mutex> lock(RenderLock());
    TBarcode& b = GlobalBarcode();
    TGPRectF box = Cell(I);
    box.Width = box.Height;
    b.SetBarRect(box);
    TGPGraphicsPath path;
    TGPRectF out;
    QString error;
    if (!b.DrawBarcode2D(btQRCode, Qr40, &path, out, error))
        std::fprintf(stderr, "QR: %s\n", qPrintable(error)); // and the cell stays empty: the check fails
    DrawBarcodePath(G, &Black, &path, b.BarcodeRect(), b.ModuleWidth(), b.ModuleHeight());
}

using TDrawOne = void (*)(TMyGraphics&, int64_t);

// What the first cell of a page must read as.
std::string Expected(TDrawOne Draw)
{
    return Draw == DrawQr ? Qr40.toStdString() : std::string("4006381333931");
}

void PageImage(benchmark::State& State, TDrawOne Draw)
{
    InitializeGdiPStuff();
    // A4 at 600 dpi, in tenths of a millimetre as fields paint
    TGPBitmap page(4961, 7016, PixelFormat32bppARGB);
    page.SetResolution(600, 600);
    TMyGraphics G(&page);
    G.Clear(0xFFFFFFFF);
    G.SetPageUnit(UnitMillimeter);
    G.SetPageScale(0.1f);
    G.FFaktor = 0.1f;
    G.SetSmoothingMode(SmoothingModeAntiAlias);
    int64_t i = 0;
    for (auto _ : State)
        Draw(G, i++);
    State.counters["symbols/s"] = benchmark::Counter(double(i), benchmark::Counter::kIsRate);
    // the first cell, 6 x 4.5 cm at 600 dpi, reads back as its symbol
    const QImage first = gdip::ImagePixels(page).copy(0, 0, 1417, 1063);
    if (BarcodeTest::Decode(first).Text != Expected(Draw))
        State.SkipWithError("the drawn symbol does not read back");
}

void Pdf(benchmark::State& State, TDrawOne Draw)
{
    InitializeGdiPStuff();
    QTemporaryDir dir;
    TPrinter printer(std::make_unique<TPdfFilePrinter>(dir.filePath(QStringLiteral("codes.pdf"))));
    printer.SetScaling(cscMM10);
    printer.BeginDoc(QStringLiteral("Strichcodes"), false);
    int64_t i = 0;
    {
        std::unique_ptr<TMyGraphics> G = CreatePrinterGraphics(&printer, false);
        G->SetPageScale(0.1f);
        G->FFaktor = 0.1f;
        for (auto _ : State) {
            if (i > 0 && i % 24 == 0) {
                G.reset();
                printer.NewPage(false);
                G = CreatePrinterGraphics(&printer, false);
                G->SetPageScale(0.1f);
                G->FFaktor = 0.1f;
            }
            Draw(*G, i++);
        }
    }
    printer.EndDoc();
    State.counters["symbols/s"] = benchmark::Counter(double(i), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK_CAPTURE(PageImage, EAN13_own_600dpi, DrawEan)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PageImage, QR40_zint_600dpi, DrawQr)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Pdf, EAN13_own, DrawEan)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Pdf, QR40_zint, DrawQr)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    std::printf("Symbols per second; they feed the serial-print target of 3 x 8 text-and-barcode labels.\n");
    return RunBenchmarks(argc, argv);
}
