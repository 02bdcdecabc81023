// Picture-font texts: block and path layout of a 40-character text, and the paint of a field
// whose layout and pictures are cached.
#include "document/DesignState.h"
#include "fields/FeldGrafikText.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "text/GraphicFonts.h"
#include "text/GraphicFontSupport.h"

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

#include <map>
#include <memory>

namespace {

const QString kText = QStringLiteral("Frische Kräuter aus dem Garten am Hang 7");
const TGPRectF kRect{0, 0, 3000, 1200};

// Every slot a 40 x 50 picture.
std::unique_ptr<TGraphicFont> FullFont()
{
    std::map<int32_t, QRgb> colors;
    for (int32_t i = 0; i < GraphicFontCharCount; ++i)
        colors[i] = qRgb(i * 2, 100, 200 - i * 2);
    return GraphicFontSupport::MakeFont(colors);
}

void BM_GraphicFontBlockLayout(benchmark::State& state)
{
    auto font = FullFont();
    size_t n = 0;
    for (auto _ : state)
        n = font->CreateTextChars(kRect, kText, 100, StringAlignmentCenter, StringAlignmentCenter, 10).size();
    state.counters["chars"] = double(n);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GraphicFontBlockLayout);

// Along the upper half of an ellipse, every character pushed clear of its neighbour.
void BM_GraphicFontPathLayout(benchmark::State& state)
{
    auto font = FullFont();
    TGPGraphicsPath arc;
    arc.AddArc(kRect, 180, 180);
    size_t n = 0;
    for (auto _ : state)
        n = font->CreateTextChars(nullptr, &arc, kRect, kText, 100, true, StringAlignmentCenter).size();
    state.counters["chars"] = double(n);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GraphicFontPathLayout);

// A printed field at 600 dpi: the layout and the decoded pictures stay from the first paint.
void BM_GraphicTextFieldPaintWarm(benchmark::State& state)
{
    InitializeGdiPStuff();
    QTemporaryDir dir;
    auto font = FullFont();
    GraphicFontSupport::WriteFontFile(dir.path(), "Bench", *font);
    ResetGraphicFonts(dir.path());
    TFeldGrafikText field(nullptr, nullptr, 0, 0);
    field.ChangeWinRect(0, 0, 3000, 1200);
    field.SetFontSize(100);
    field.SetText(kText);
    TGPBitmap bitmap(7087, 2835, PixelFormat32bppARGB);
    bitmap.SetResolution(600, 600);
    TMyGraphics g(&bitmap);
    g.SetPageUnit(UnitMillimeter);
    g.SetPageScale(0.1f);
    g.FFaktor = 0.1f;
    field.Paint(&g);
    for (auto _ : state)
        field.Paint(&g);
    state.counters["chars"] = field.TextChars() ? double(field.TextChars()->size()) : 0;
    state.SetItemsProcessed(state.iterations());
    ResetGraphicFonts();
}
BENCHMARK(BM_GraphicTextFieldPaintWarm);

} // namespace
