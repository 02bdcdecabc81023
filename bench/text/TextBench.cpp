/*
 * Measures how fast one text is laid out and painted in a box of 60 x 30 mm. The layout cases
 * differ in how much is reused: a new layouter for each pass, one layouter kept throughout, the
 * character paths built through the style object, and an envelope in the shape of an ellipse. The
 * paint case builds its characters once and times the drawing alone. Text, font and box are the
 * same in all cases, so their figures can be compared.
 */
#include "fills/Fuellungen.h"
#include "graphics/FontInfo.h"
#include "graphics/GPTextStuff.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "text/GPEnvelopeText.h"
#include "text/SchriftInfo.h"
#include "text/TextInfo.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Three justified lines in 60 x 30 mm (tenths of a millimetre).
const TGPRectF Box{0, 0, 600, 300};

// QStringLiteral lays the characters down at compile time, so calling this inside a timed loop
// adds next to nothing.
QString Text()
{
    return QStringLiteral("Feinste Kräutermischung aus biologischem Anbau, schonend getrocknet");
}

TFontInfo Font()
{
    TFontInfo font;
    font.SetName(QStringLiteral("Arial"));
    font.SetSize(14);
    return font;
}

struct TScene
{
    // Must outlive Graphics, which draws into it; members are destroyed in reverse order of
    // declaration.
    std::unique_ptr<TGPBitmap> Bitmap;
    std::unique_ptr<TMyGraphics> Graphics;
    TScene()
    {
        InitializeGdiPStuff();
        // 600 dpi
        Bitmap = std::make_unique<TGPBitmap>(1418, 709, PixelFormat32bppARGB);
        // At 600 dpi the 60 mm box is 60 / 25.4 x 600 = 1417.3 pixels wide, which the bitmap
        // rounds up to 1418.
        Bitmap->SetResolution(600, 600);
        Graphics = std::make_unique<TMyGraphics>(Bitmap.get());
        Graphics->SetPageUnit(UnitMillimeter);
        Graphics->SetPageScale(0.1f);
        Graphics->FFaktor = 0.1f;
    }
};

// One layout pass, shared by the cold and the warm case so that they differ only in the layouter
// passed in. The bounds and h are required by the call but not used here.
int32_t Layout(TGPBlockText& block, TGPGraphicsPath& path)
{
    TGPRectF bounds;
    float h = 1;
    // Without the reset the outlines of all passes would pile up in the path and slow the later
    // ones.
    path.Reset();
    return block.GetBlockText(&path, Text(), Box, btjustFull, StringAlignmentCenter, false, false, false,
                              QString(), bounds, h);
}

// A new layouter each time: every glyph loaded from the face.
void BM_BlockLayoutColdCache(benchmark::State& state)
{
    const TFontInfo font = Font();
    TGPGraphicsPath path;
    for (auto _ : state) {
        // Created inside the loop on purpose: construction, SetFont and destruction belong to the
        // cold figure.
        TGPBlockText block;
        block.SetFont(font.GetLogFont(), true);
        // Keeps the result in use, so that the compiler cannot drop the work.
        benchmark::DoNotOptimize(Layout(block, path));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BlockLayoutColdCache);

// One layouter: the glyphs come from its cache.
void BM_BlockLayoutWarmCache(benchmark::State& state)
{
    const TFontInfo font = Font();
    TGPGraphicsPath path;
    TGPBlockText block;
    block.SetFont(font.GetLogFont(), true);
    // This untimed pass fills the layouter's cache, so that even the first timed one finds its
    // glyphs there.
    Layout(block, path);
    for (auto _ : state)
        benchmark::DoNotOptimize(Layout(block, path));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BlockLayoutWarmCache);

// Layout and character paths as a field builds them (the layouter is the call's own).
void BM_BlockCharPaths(benchmark::State& state)
{
    TScene scene;
    const TFontInfo font = Font();
    TTextInfo info;
    info.SetJustification(btjustFull);
    const TSchriftInfo style;
    TGPGraphicsPath path;
    TGPRectF bounds;
    int32_t lines = 0, count = 0;
    for (auto _ : state) {
        auto chars = style.CreateTextChars(scene.Graphics.get(), Text(), Box, font, info, 0, &path,
                                           RectFCenter(Box), RectFCenter(Box), bounds);
        count = chars->Count();
        lines = count > 0 ? 1 : 0;
        for (int32_t k = 1; k < count; ++k)
            lines += chars->Items(k)->NewLine();
    }
    state.counters["lines"] = lines;
    state.counters["chars"] = count;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BlockCharPaths);

// Gradient fill, outline and shadow into a 600-dpi bitmap of the box.
void BM_PaintTextChars(benchmark::State& state)
{
    TScene scene;
    const TFontInfo font = Font();
    TTextInfo info;
    info.SetJustification(btjustFull);
    TSchriftInfo style;
    style.SetTextFuellung(tfFuellung);
    style.Fuellung()->Reset(bfHorz, 0xFFFF0000, 0xFF0000FF, true);
    style.SetTextOutline(toOutline);
    style.SetTextEffekt(teSchatten);
    TGPGraphicsPath path;
    TGPRectF bounds;
    // Laid out once before the loop with the finished style; the loop only paints these
    // characters.
    auto chars = style.CreateTextChars(scene.Graphics.get(), Text(), Box, font, info, 0, &path,
                                       RectFCenter(Box), RectFCenter(Box), bounds);
    for (auto _ : state) {
        // Each pass starts on white, so the shadow and smoothed edges do not build up; the
        // clearing is part of the measured time.
        scene.Graphics->Clear(0xFFFFFFFF);
        style.PaintTextChars(scene.Graphics.get(), chars.get(), &path, bounds, Box, Box, font, info, 0, 0,
                             RectFCenter(Box), 0);
        scene.Graphics->Flush();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaintTextChars);

// The text inside an ellipse of the box.
void BM_EnvelopeEllipse(benchmark::State& state)
{
    const TFontInfo font = Font();
    TGPGraphicsPath ellipse;
    ellipse.AddEllipse(Box);
    TGPGraphicsPath path;
    // The envelope is given the address of the ellipse, which therefore has to stay alive as long
    // as it does.
    TGPEnvelopeText envelope(&ellipse, 2.5f);
    envelope.SetFont(font.GetLogFont(), true);
    for (auto _ : state) {
        float h = 1;
        // Also keeps the "points" counter below to the outline of a single pass.
        path.Reset();
        benchmark::DoNotOptimize(envelope.GetEnvelopeText(&path, Text(), false, false, false, QString(), h));
    }
    state.counters["points"] = path.GetPointCount();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EnvelopeEllipse);

} // namespace
