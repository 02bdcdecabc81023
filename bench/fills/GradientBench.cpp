/*
 * Times background fills and a complex outline on a bitmap of label size at 600 dpi. Each case
 * creates its own LabelTarget, prepares the fill or line before the loop and times only the
 * drawing. The rounds paint over one another, as the bitmap isn't cleared in between.
 */
#include "../BenchSupport.h"
#include "fills/FillTypes.h"
#include "graphics/GdiPBlendFill.h"
#include "fills/LineStuff.h"
#include "fills/MultiLineStuff.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A 50 x 30 mm rectangle on a 600 dpi image, in tenths of a millimetre.
struct LabelTarget
{
    // The bitmap is slightly larger than the rectangle: 1200 pixels at 600 dpi are 50.8 mm, while
    // the rectangle ends at 50.1 mm. The comma expression sets the resolution before the graphics
    // object is constructed, since the millimetre unit depends on it.
    LabelTarget() : Bitmap(1200, 720), Graphics((Bitmap.SetResolution(600, 600), &Bitmap))
    {
        Graphics.FFaktor = 0.1f;
        // Millimetres scaled by 0.1 make one drawing unit a tenth of a millimetre, so a width of
        // 500 is 50 mm.
        Graphics.SetPageUnit(UnitMillimeter);
        Graphics.SetPageScale(Graphics.FFaktor);
        Graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    }

    const TGPRectF Rect{1, 1, 500, 300};
    // Must be declared before Graphics: members are constructed in this order and Graphics is
    // built on the bitmap.
    TGPBitmap Bitmap;
    TMyGraphics Graphics;
};

// Background fills per second.
void BM_BackgroundFill(benchmark::State& state, const TFillBasic* fill)
{
    LabelTarget target;
    for (auto _ : state)
        fill->Fill(&target.Graphics, target.Rect);
    state.SetItemsProcessed(state.iterations());
    CheckInk(state, target.Bitmap, 0);
}

// The registrations below keep pointers to these fills until the cases run, so they need static
// lifetime.
const TFillBlending VertFill(bfVert, 0xFFFF0000, 0xFF0000FF);
const TFillBlending RectMFill(bfRectM, 0xFFFF0000, 0xFF0000FF);
const TFillBlending CircularFill(bfCircular, 0xFFFF0000, 0xFF0000FF);
const TFillBlending ConicFill(bfConic, 0xFFFF0000, 0xFF0000FF);
const TFillHatch HatchFill(HatchStyleDiagonalCross, 0xFF008000, 0xFFFFFFE0);

BENCHMARK_CAPTURE(BM_BackgroundFill, bfVert, &VertFill)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BackgroundFill, bfRectM, &RectMFill)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BackgroundFill, bfCircular, &CircularFill)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BackgroundFill, bfConic, &ConicFill)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BackgroundFill, hatch, &HatchFill)->Unit(benchmark::kMillisecond);

// The texture library's none texture: a tiling brush like any texture.
void BM_TextureFill(benchmark::State& state)
{
    // A local object will do here, because the fill is handed on directly and used only during
    // this call.
    const TFillTexture fill;
    BM_BackgroundFill(state, &fill);
}
BENCHMARK(BM_TextureFill)->Unit(benchmark::kMillisecond);

// Outlines per second: width 2 mm, dashed, a gradient line, a gradient gap fill and three strokes.
void BM_Outline(benchmark::State& state)
{
    LabelTarget target;
    // The last argument is the width in drawing units: 20 tenths are 2 mm.
    TLineInfo line(bfHorz, 0xFFFF0000, 0xFF0000FF, 20);
    line.SetDashStyle(edsDash22);
    line.FillSpaces()->SetDoFill(true);
    line.SetDoMultiLines(true);
    line.MultiLines()->Add(std::make_unique<TMultiLineInfo>(0xFFFFFF00, 0.0f, 0.1f));
    line.MultiLines()->Add(std::make_unique<TMultiLineInfo>(0xFF00FFFF, 0.9f, 0.1f));
    TGPGraphicsPath path;
    // The path follows the rectangle that the line itself derives from the target, and is built
    // once so that only DrawPath is timed.
    path.AddRectangle(line.GetLineRect(target.Rect));
    for (auto _ : state)
        line.DrawPath(&target.Graphics, &path);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Outline)->Unit(benchmark::kMillisecond);

} // namespace
