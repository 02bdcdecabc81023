// The two sheet runs of the field benchmarks: the design view of a whole label sheet and the
// sheet printed into a PDF file.
#pragma once

#include "document/DesignState.h"
#include "document/EtikettenBlatt.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/print/PdfFilePrinter.h"
#include "printing/PelPrinters.h"
#include "printing/QorPainter.h"

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <memory>
#include <vector>

namespace bench {

// The whole sheet fitted to the height of a full-HD screen, painted once per iteration. The
// environment variable PageVariable may name a picture file for the last view.
inline void RunSheetView(benchmark::State& State, TQorPainter& Painter, const char* PageVariable)
{
    TGPBitmap Bild(1920, 1080, PixelFormat32bppPARGB);
    for (auto _ : State) {
        TMyGraphics G(&Bild);
        G.SetSmoothingMode(SmoothingModeAntiAlias);
        G.SetTextRenderingHint(TextRenderingHintAntiAlias);
        G.Clear(0xFFF0F0F0);
        G.SetPageUnit(UnitPixel);
        const float Scale = 1080.0f / 2970;
        G.ScaleTransform(Scale, Scale);
        Painter.PaintWorkSpace(&G);
        benchmark::ClobberMemory();
    }
    State.SetLabel("target: < 16 ms for the 24 labels");
    const QByteArray File = qgetenv(PageVariable);
    if (!File.isEmpty())
        gdip::ImagePixels(Bild).save(QString::fromLocal8Bit(File));
}

// One printed sheet of Bereich's labels per iteration at 600 dpi; counts the labels per second.
inline void RunSheetPrint(benchmark::State& State, TQorPainter& Painter, const TEtikettenBlatt& Blatt,
                          TLayoutBereich* Bereich)
{
    QTemporaryDir Dir;
    TPrinter Printer(std::make_unique<TPdfFilePrinter>(Dir.filePath(QStringLiteral("blatt.pdf"))));
    Printer.SetScaling(cscMM10);
    Printer.BeginDoc(QStringLiteral("Etiketten"), false);
    const TEtikettenInfo& E = *Blatt.FEtikett1;
    const TGPRectF MaxRect = Blatt.Etikett1Bereich(false);
    const std::vector<TEtiPosition> Positionen = Blatt.GetPositionen(1);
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
            Painter.DrawEtikett(&G, Bereich, Blatt.FEtikettenTyp, E, P.Spalte, P.Reihe, MaxRect, P.Rect);
        benchmark::ClobberMemory();
    }
    Printer.EndDoc();
    State.counters["labels/s"] =
        benchmark::Counter(double(State.iterations()) * double(Positionen.size()), benchmark::Counter::kIsRate);
}

} // namespace bench
