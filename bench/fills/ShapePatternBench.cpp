// Shape, lozenge and Christmas-star patterns per second over a 100 x 70 mm rectangle at 600 dpi.
#include "../BenchSupport.h"
#include "fills/PatternFills.h"
#include "fills/PatternRauten.h"
#include "fills/PatternShapes.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "shapes/GdiPExtDraw.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The surface for these cases, with a tenth of a millimetre as its unit: 1000 x 700 units are 100
// x 70 mm, rounded up to whole pixels in the bitmap.
struct ShapeTarget
{
    // The resolution is set within the initialiser, before the graphics object is constructed,
    // because the millimetre unit depends on it. Bitmap must therefore stay declared before
    // Graphics.
    ShapeTarget() : Bitmap(2363, 1654), Graphics((Bitmap.SetResolution(600, 600), &Bitmap))
    {
        Graphics.SetPageUnit(UnitMillimeter);
        Graphics.SetPageScale(0.1f);
        Graphics.SetSmoothingMode(SmoothingModeAntiAlias);
        Graphics.SetClip(Rect);
    }

    const TGPRectF Rect{0, 0, 1000, 700};
    TGPBitmap Bitmap;
    TMyGraphics Graphics;
};

// A twelve-pointed star: an outline of 24 lines.
void BM_ShapeGrid(benchmark::State& state)
{
    ShapeTarget target;
    TPatternShapes shapes;
    std::vector<TGPPointF> points;
    // Points every 15 degrees, alternating between radius 1 and 0.6 around the origin: i = 0 gives
    // (1, 0), i = 1 about (0.58, 0.16).
    for (int32_t i = 0; i < 24; ++i) {
        const double a = i * std::numbers::pi / 12, r = i % 2 ? 0.6 : 1.0;
        points.push_back(TGPPointF{float(r * std::cos(a)), float(r * std::sin(a))});
    }
    TGPGraphicsPath path;
    path.AddPolygon(points.data(), int32_t(points.size()));
    // Removes the outline already in the pattern; without this the star would be added to it.
    shapes.Shape()->Clear();
    shapes.Shape()->AddFromPath(&path);
    for (auto _ : state)
        shapes.Draw(&target.Graphics, target.Rect);
    state.SetItemsProcessed(state.iterations());
    CheckInk(state, target.Bitmap, 0);
}
BENCHMARK(BM_ShapeGrid)->Unit(benchmark::kMillisecond);

void BM_Lozenges(benchmark::State& state)
{
    ShapeTarget target;
    TPatternRauten rauten;
    // Argument 1 draws the lozenges with stars and 0 without, which shows what the stars cost.
    rauten.SetStars(state.range(0) != 0);
    for (auto _ : state)
        rauten.Draw(&target.Graphics, target.Rect);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Lozenges)->ArgName("stars")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Placed anew and drawn in every round.
void BM_ScatteredStars(benchmark::State& state)
{
    ShapeTarget target;
    TPatternXmasStar stars;
    stars.SetDoRepeat(false);
    stars.SetAnzahlSterne(20);
    stars.SetVerteilMuster(bfVert);
    for (auto _ : state) {
        // Placing the stars inside the loop makes it part of the measured time, so a round costs
        // more than drawing a finished arrangement.
        stars.Verteilen();
        stars.Draw(&target.Graphics, target.Rect);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScatteredStars)->Unit(benchmark::kMillisecond);

} // namespace
