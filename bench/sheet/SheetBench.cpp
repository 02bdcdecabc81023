// The sheet view and the printing of a sheet of 65 labels (5 x 13 of 38.1 x 21.2 mm on A4), each
// with a gradient background, cut marks, cut lines and three filled fields: painted into a
// screen-sized image, and printed at 600 dpi into a PDF file. Prints labels per second for both
// and peak memory. QOR_BENCH_PAGE=<file.png> saves the painted sheet view.
#include "document/DesignState.h"
#include "document/FeldFlaeche.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBasis.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "fills/BlendFill.h"
#include "fills/Fuellungen.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/print/PdfFilePrinter.h"
#include "printing/EtikettenBlatt.h"
#include "printing/PelPrinters.h"
#include "printing/QorPainter.h"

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

class TBenchFelder final : public TFelderService
{
public:
    std::vector<std::unique_ptr<TFeldBasis>> Owned;
    void Add(TFeldBasis* Feld) override
    {
        if (Feld->ID() <= 0)
            Feld->SetID(int32_t(Owned.size()) + 1);
        Owned.emplace_back(Feld);
    }
    void Delete(TFeldBasis*) override {}
    TFeldBasis* Find(int32_t) const override { return nullptr; }
    TFeldBasis* CopyFeld(const TFeldBasis*, float, float) override { return nullptr; }
    void* GetTypeNode(int32_t) const override { return nullptr; }
};

struct TScene
{
    TBenchFelder Felder;
    TEtikettenBlatt Blatt;
    std::unique_ptr<TQorLayout> Layout;
    std::unique_ptr<TLayoutBereichService> Bereiche;
    TQorPainter Painter{nullptr};

    TScene()
    {
        TEtikettenInfo& E = *Blatt.FEtikett1;
        E.FBreite = 381;
        E.FHoehe = 212;
        E.FSpalten = 5;
        E.FReihen = 13;
        E.FHorzAbst = 25;
        E.FVertAbst = 0;
        E.FRandLinks = (2100 - 5 * 381 - 4 * 25) / 2.0f;
        E.FRandOben = (2970 - 13 * 212) / 2.0f;
        Layout = std::make_unique<TQorLayout>(nullptr, nullptr);
        Layout->SetDefault();
        SetLayout(Layout.get());
        Bereiche = std::make_unique<TLayoutBereichService>(Layout.get());
        DesignServices() = TDesignServices{&Felder, Bereiche.get(), nullptr, nullptr};
        Layout->FEtikettenBlatt = &Blatt;
        Layout->SetEtikett(true);
        Layout->FFuellZugabe = 10;
        TLayoutBereich* Bereich = Layout->GetLayoutEtikett1();
        Bereich->SetFuellung(std::make_unique<TFillInfo>(bfVert, 0xFFFFF0C0, 0xFFC0E0FF, true, frtNone));
        TLayer* Layer = Layout->GetEtikett1()->Layers()->AktLayer();
        const float W = Bereich->Breite(), H = Bereich->Hoehe();
        const struct
        {
            float X, Y, W, H, Winkel;
        } Felder[] = {{20, 20, W / 2, H / 3, 0}, {W / 2, H / 2, W / 3, H / 3, 30}, {30, H * 2 / 3, W - 60, 30, 0}};
        for (const auto& F : Felder) {
            auto* Feld = new TFeldFlaeche();
            Feld->SetBereich(Bereich);
            Feld->SetPosX(F.X);
            Feld->SetPosY(F.Y);
            Feld->SetWidth(F.W);
            Feld->SetHeight(F.H);
            Feld->SetDoOuterFill(true);
            if (F.Winkel != 0)
                Feld->SetFldAngle(F.Winkel);
            this->Felder.Add(Feld);
            Layer->AddFeld(Feld);
        }
        AktBereich = nullptr;
        AnsichtOptionen().SchnittMarken = true;
        AnsichtOptionen().SchnittLinien = true;
    }
    ~TScene()
    {
        AktBereich = nullptr;
        SetLayout(nullptr);
        Layout.reset();
        DesignServices() = TDesignServices{};
    }
};

void Labels(benchmark::State& State)
{
    State.counters["labels/s"] = benchmark::Counter(double(State.iterations()) * 65, benchmark::Counter::kIsRate);
}

// The sheet view fitted to the height of a full-HD screen.
void BM_SheetView(benchmark::State& State)
{
    InitializeGdiPStuff();
    TScene Scene;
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
    Labels(State);
    const QByteArray File = qgetenv("QOR_BENCH_PAGE");
    if (!File.isEmpty())
        gdip::ImagePixels(Bild).save(QString::fromLocal8Bit(File));
}

// One printed sheet per iteration: the labels as the print loop draws them, at 600 dpi.
void BM_PrintSheet(benchmark::State& State)
{
    InitializeGdiPStuff();
    TScene Scene;
    QTemporaryDir Dir;
    TPrinter Printer(std::make_unique<TPdfFilePrinter>(Dir.filePath(QStringLiteral("blatt.pdf"))));
    Printer.SetScaling(cscMM10);
    Printer.BeginDoc(QStringLiteral("Etiketten"), false);
    const TEtikettenInfo& E = *Scene.Blatt.FEtikett1;
    const TGPRectF MaxRect = Scene.Blatt.Etikett1Bereich(false);
    const std::vector<TEtiPosition> Positionen = Scene.Blatt.GetPositionen(1);
    const TSchnittEinstellungen Schnitt{true, true, 5, 0xFF808080};
    SchnittEinstellungen() = Schnitt;
    IsPrinting = true;
    bool Erste = true;
    for (auto _ : State) {
        if (!Erste)
            Printer.NewPage(false);
        Erste = false;
        TMyGraphics G(&Printer, false);
        G.SetSmoothingMode(SmoothingModeAntiAlias);
        G.SetPageScale(0.1f);
        G.FFaktor = 0.1f;
        G.TranslateTransform(-float(Printer.LogOffsetLeft()), -float(Printer.LogOffsetTop()));
        for (const TEtiPosition& P : Positionen)
            Scene.Painter.DrawEtikett(&G, Scene.Layout->GetLayoutEtikett1(), Scene.Blatt.FEtikettenTyp, E,
                                      P.Spalte, P.Reihe, MaxRect, P.Rect);
        benchmark::ClobberMemory();
    }
    IsPrinting = false;
    Printer.EndDoc();
    Labels(State);
}

} // namespace

BENCHMARK(BM_SheetView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrintSheet)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
