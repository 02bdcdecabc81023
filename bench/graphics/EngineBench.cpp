#include "foundation/ObjPool.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <benchmark/benchmark.h>

namespace {

// A graphics on a 600 dpi image in the millimetre mode with world units of a tenth of a millimetre.
struct LabelTarget
{
    LabelTarget() : Bitmap(1600, 200), Graphics((Bitmap.SetResolution(600, 600), &Bitmap))
    {
        InitializeGdiPStuff();
        Graphics.FFaktor = 0.1f;
        Graphics.SetPageUnit(UnitMillimeter);
        Graphics.SetPageScale(Graphics.FFaktor);
        Graphics.SetTextRenderingHint(TextRenderingHintAntiAlias);
    }
    ~LabelTarget() { FinalizeGdiPStuff(); }

    TGPBitmap Bitmap;
    TMyGraphics Graphics;
};

// Strings per second: a 30-character text of 10 pt, drawn and measured.
void BM_DrawString30(benchmark::State& state)
{
    LabelTarget target;
    const auto font = target.Graphics.CreateFont(QStringLiteral("Arial"), 10.0f, false, false);
    const QString text = QStringLiteral("Etikett Nr. 4711, Charge 08/15");
    const TGPRectF rect{10, 10, 6000, 400};
    for (auto _ : state) {
        const TGPRectF bounds = target.Graphics.DrawString(text, font.get(), GPColor::Black, rect,
                                                           StringAlignmentNear, StringAlignmentNear);
        benchmark::DoNotOptimize(bounds);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("target: <= 100 us");
}
BENCHMARK(BM_DrawString30);

// Characters per second through the line breaker, with word wrap.
void BM_WrapLine(benchmark::State& state)
{
    LabelTarget target;
    const auto font = target.Graphics.CreateFont(QStringLiteral("Arial"), 10.0f, false, false);
    QString text;
    while (text.size() < 1000)
        text += QStringLiteral("Zutaten: Weizenmehl, Wasser, Hefe (3 %), Salz; ");
    text.truncate(1000);
    int64_t characters = 0;
    for (auto _ : state) {
        TList<TTextLine> lines;
        int32_t pos = 1;
        while (pos <= text.size())
            WrapLine(&target.Graphics, font.get(), nullptr, text, pos, 1500, true, lines);
        for (TTextLine* line : lines)
            delete line;
        characters += text.size();
    }
    state.SetItemsProcessed(characters);
}
BENCHMARK(BM_WrapLine);

} // namespace
