// Moving feedback of the design view: 200 area fields on a page, ten of them selected and
// dragged, over a visible part of 1920 x 1080 pixels at zoom 100 with grid and guide lines.
// Prints frames per second for the frames of a drag and for the first frame of a drag (which
// renders the cached layers), and peak memory. QOR_BENCH_PAGE=<file.png> saves the last frame.
#include "document/DesignState.h"
#include "document/DesignWindow.h"
#include "document/FeldFlaeche.h"
#include "document/Fuehrungslinien.h"
#include "document/Gitter.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "document/Painter.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/win/Canvas.h"

#include "../BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QTransform>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr float kZoom = 100;
// Tenths of a millimetre per screen pixel at zoom 100 and 96 pixels per inch.
constexpr float kUnit = 25400.0f / (kZoom * 96.0f);
constexpr int kColumns = 20;
constexpr int kRows = 10;
constexpr int kSelected = 10;

class TBenchBereiche final : public TBereichService
{
public:
    TGPRectF PaintRect(const TLayoutBereich* B) const override { return B->PaintRect(); }
    TGPRectF BereichRect(const TLayoutBereich* B) const override { return B->BereichRect(); }
    TGPRectF InnerRect(const TLayoutBereich* B) const override { return B->InnerRect(); }
    TLayoutBasisSeite* Seite(const TLayoutBereich*) const override { return nullptr; }
    int32_t ImageIndex(const TLayoutBereich*) const override { return 0; }
    void StoreRef(const TLayoutBereich*, int32_t& A, int32_t& S, int32_t& T) const override { A = S = T = 0; }
    TLayoutBereich* GetBereich(int32_t, int32_t, int32_t) const override { return nullptr; }
    TLayoutBereich* GetBereichAlt(int32_t) const override { return nullptr; }
};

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
    TFeldBasis* Find(int32_t ID) const override
    {
        for (const auto& f : Owned)
            if (f->ID() == ID)
                return f.get();
        return nullptr;
    }
    TFeldBasis* CopyFeld(const TFeldBasis*, float, float) override { return nullptr; }
    TInspektorNode* GetTypeNode(int32_t) const override { return nullptr; }
};

class TBenchPages final : public TPageService
{
public:
    TLayer* GetAktLayer() const override { return TLayers::GetAktLayer(); }
    QString LayerName(const TLayer*) const override { return {}; }
    void KorrigierePos(float&, float&) const override {}
    int32_t SelCount() const override { return kSelected; }
    TLayoutSeite* AktSeite() const override { return Seite; }
    TLayers* AktLayers() const override { return Layers; }
    void SetAktLayers(TLayers* Value) override { Layers = Value; }
    TFeldBasis* AktFeld() const override { return Feld; }
    void SetAktFeld(TFeldBasis* Value) override { Feld = Value; }
    TLayoutSeite* Seite = nullptr;
    TLayers* Layers = nullptr;
    TFeldBasis* Feld = nullptr;
};

class TBenchWindow final : public TDesignWindow
{
public:
    TBitmap Screen{kWidth, kHeight};
    TGPRectF GetVisibleRect() const override { return {0, 0, kWidth * kUnit, kHeight * kUnit}; }
    float Zoom() const override { return kZoom; }
    TRect VisibleSheetRect() const override { return {0, 0, kWidth, kHeight}; }
    // One sheet unit is 1 / kUnit pixels, the sheet's corner at the window's.
    TSheetMapping SheetMapping() const override
    {
        return TSheetMapping{1.0 / kUnit, 1.0 / kUnit, 0, 0, kWidth, kHeight};
    }
    TCanvas* GetLayoutCanvas() override
    {
        Screen.Canvas()->Handle()->setTransform(QTransform::fromScale(1.0 / kUnit, 1.0 / kUnit));
        return Screen.Canvas();
    }
};

// The normal view as the designer paints it before a field is grabbed: the grid, the layers
// (which leaves their show bitmaps) and the guide lines.
class TBenchPainter final : public TPainter
{
public:
    using TPainter::TPainter;
    void PaintNormal() override
    {
        TDesignWindow* window = LWPreview();
        TMyGraphics g(window->GetLayoutCanvas(), false, true);
        g.SetTextRenderingHint(TextRenderingHintAntiAlias);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        SetCanvasSystem(&g, false);
        g.Clear(0xFFF0F0F0);
        PaintGitterBitmap(&g);
        PaintLayers(&g);
        PaintFLinien(&g);
    }
};

struct TScene
{
    TBenchBereiche Bereiche;
    TBenchFelder Felder;
    TBenchPages Pages;
    TBenchWindow Window;
    TLayoutBereich Bereich{0, nullptr, -1, QString(), QStringLiteral("Etikett")};
    std::unique_ptr<TLayoutSeite> Seite;
    std::vector<TFeldBasis*> Moving;
    std::unique_ptr<TPainter> Painter;

    TScene()
    {
        DesignServices() = TDesignServices{&Felder, &Bereiche, &Pages, nullptr};
        Bereich.SetDefault(kWidth * kUnit, kHeight * kUnit, 0, 0);
        Seite =
            std::make_unique<TLayoutSeite>(&Window, nullptr, nullptr, nullptr, 0, QStringLiteral("Etikett"));
        Pages.Seite = Seite.get();
        TLayers::SetAktLayers(Seite->Layers());
        TLayer* hinten = Seite->Layers()->AktLayer();
        TLayer* aktiv = Seite->Layers()->AddNewLayer();
        Seite->Layers()->ActivateLayer(aktiv);
        const float cellW = kWidth * kUnit / kColumns, cellH = kHeight * kUnit / kRows;
        for (int i = 0; i < kColumns * kRows; ++i) {
            auto* f = new TFeldFlaeche();
            f->SetBereich(&Bereich);
            f->SetPosX(float(i % kColumns) * cellW + 10);
            f->SetPosY(float(i / kColumns) * cellH + 10);
            f->SetWidth(cellW - 20);
            f->SetHeight(cellH - 20);
            f->SetDoOuterFill(true);
            if (i % 4 == 3)
                f->SetFldAngle(30);
            Felder.Add(f);
            // Half the fields on the back layer, the others on the active one.
            (i % 2 ? aktiv : hinten)->AddFeld(f);
            if (i % 2 && Moving.size() < kSelected && i > kColumns * kRows / 3) {
                f->SetSelected(true);
                Moving.push_back(f);
            }
        }
        Pages.Feld = Moving.front();
        Seite->Gitter()->SetSichtbar(true);
        Seite->Gitter()->SetEinfangen(true);
        TFuehrungslinien* linien = Seite->FLinien();
        linien->SetSichtbar(true);
        linien->UpdateZoom(int32_t(kZoom));
        linien->AddLinie(std::make_unique<TFuehrungslinie>(linien, 1000, 1000, 0), false);
        linien->AddLinie(std::make_unique<TFuehrungslinie>(linien, 2000, 1000, 45), false);
        linien->UpdatePosition(Window.GetVisibleRect());
        Painter = std::make_unique<TBenchPainter>(&Window);
        Painter->Paint(false);
    }
    ~TScene()
    {
        Painter.reset();
        TLayers::SetAktLayers(nullptr);
        Seite.reset();
        DesignServices() = TDesignServices{};
    }
    void Step(float dx)
    {
        for (TFeldBasis* f : Moving)
            f->SetPosX(f->PosX() + dx);
    }
    void SaveIfAsked()
    {
        const QByteArray file = qgetenv("QOR_BENCH_PAGE");
        if (file.isEmpty())
            return;
        Window.Screen.Canvas()->Release();
        Window.Screen.Image().save(QString::fromLocal8Bit(file));
    }
};

void Frames(benchmark::State& state, int64_t Frames)
{
    state.counters["frames/s"] = benchmark::Counter(double(Frames), benchmark::Counter::kIsRate);
}

// Every frame of a drag: the fields move one unit, the view is composed and put on screen.
void BM_MovingFrame(benchmark::State& state)
{
    InitializeGdiPStuff();
    TScene scene;
    scene.Painter->StartMoving(true);
    scene.Painter->Paint(true);
    float dx = 1;
    for (auto _ : state) {
        scene.Step(dx);
        dx = -dx;
        scene.Painter->Paint(true);
        benchmark::ClobberMemory();
    }
    Frames(state, state.iterations());
    scene.SaveIfAsked();
    scene.Painter->EndMoving();
}

// The first frame of a drag: the layers, the grid and the moving fields' bitmaps are rendered.
void BM_FirstMovingFrame(benchmark::State& state)
{
    InitializeGdiPStuff();
    TScene scene;
    for (auto _ : state) {
        scene.Painter->StartMoving(true);
        scene.Painter->Paint(true);
        scene.Painter->EndMoving();
        benchmark::ClobberMemory();
    }
    Frames(state, state.iterations());
    state.SetLabel("target: <= 50 ms");
}

} // namespace

BENCHMARK(BM_MovingFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstMovingFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
