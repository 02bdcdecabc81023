// Generated patterns per second over a 100 x 70 mm rectangle at 600 dpi.
#include "../BenchSupport.h"
#include "fills/PatternFills.h"
#include "fills/PatternFlower.h"
#include "fills/PatternKonfetti.h"
#include "fills/PatternQuadrate.h"
#include "fills/PatternTexture.h"
#include "fills/PatternTiles.h"
#include "fills/PatternVichy.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// A drawing surface with tenths of a millimetre as its unit. The size is rounded up to whole
// pixels: 100 mm at 600 dpi are 2362.2 pixels, 70 mm are 1653.5.
struct PatternTarget
{
    // The comma expression gives the bitmap its resolution before the graphics object is built on
    // it. This also needs Bitmap to be declared ahead of Graphics.
    PatternTarget() : Bitmap(2363, 1654), Graphics((Bitmap.SetResolution(600, 600), &Bitmap))
    {
        Graphics.FFaktor = 0.1f;
        Graphics.SetPageUnit(UnitMillimeter);
        Graphics.SetPageScale(Graphics.FFaktor);
        Graphics.SetSmoothingMode(SmoothingModeAntiAlias);
        // Set after unit and scale, because the rectangle is meant in tenths of a millimetre; it
        // keeps patterns from painting beyond the area.
        Graphics.SetClip(Rect);
    }

    const TGPRectF Rect{0, 0, 1000, 700};
    TGPBitmap Bitmap;
    TMyGraphics Graphics;
};

// Takes a factory instead of a pattern, so that the pattern is created only when its case runs,
// not at registration. It is created once before the loop: building it isn't timed, and anything
// it keeps between draws carries over to later rounds.
void BM_Pattern(benchmark::State& state, const std::function<std::unique_ptr<TPatternBasic>()>& make)
{
    PatternTarget target;
    const std::unique_ptr<TPatternBasic> pattern = make();
    for (auto _ : state)
        pattern->Draw(&target.Graphics, target.Rect);
    state.SetItemsProcessed(state.iterations());
    CheckInk(state, target.Bitmap, 0);
}

// Switches only the fill type; the rest of the pattern keeps its defaults.
std::unique_ptr<TPatternBasic> Flowers()
{
    auto p = std::make_unique<TPatternFlower>();
    p->PentalFill()->SetFillType(pftMultiColor);
    return p;
}

// The default stripe (a gradient in every stripe) and one of a solid colour.
std::unique_ptr<TPatternBasic> Stripes45()
{
    auto p = std::make_unique<TPatternStripes>();
    p->SetAngle(45);
    return p;
}

std::unique_ptr<TPatternBasic> SolidStripes45()
{
    auto p = std::make_unique<TPatternStripes>();
    p->SetAngle(45);
    // Changes the first stripe only. Angle and all else match Stripes45, so the difference between
    // the two results comes from this fill.
    p->Stripes(0)->Fill()->SetFillType(pftMultiColor);
    return p;
}

std::unique_ptr<TPatternBasic> RectangleTiles()
{
    return std::make_unique<TPatternTiles>();
}

// Differs from RectangleTiles only in the tile handed to the constructor.
std::unique_ptr<TPatternBasic> RhombusTiles()
{
    return std::make_unique<TPatternTiles>(TPatternTileRaute());
}

std::unique_ptr<TPatternBasic> Tartan()
{
    return std::make_unique<TPatternTartan>();
}

std::unique_ptr<TPatternBasic> Squares()
{
    return std::make_unique<TPatternQuadrate>();
}

std::unique_ptr<TPatternBasic> Texture()
{
    // Static, so that the directory and the picture in it outlive this function and are there
    // while the pattern is drawn; it is removed when the program ends.
    static QTemporaryDir dir;
    QImage image(256, 256, QImage::Format_RGB32);
    // A smooth colour ramp with no equal neighbours: the pixel at x = 200, y = 100 gets red 200,
    // green 100 and blue 150.
    for (int32_t y = 0; y < 256; ++y)
        for (int32_t x = 0; x < 256; ++x)
            image.setPixel(x, y, qRgb(x, y, (x + y) / 2));
    const QString path = dir.filePath(QStringLiteral("bild.jpg"));
    image.save(path, "JPG", 90);
    auto p = std::make_unique<TPatternTexture>();
    p->Load(path);
    p->SetAngle(20);
    return p;
}

// The captured functions run inside BM_Pattern, so the temporary picture for the texture case is
// written only if that case is selected.
BENCHMARK_CAPTURE(BM_Pattern, flowers, &Flowers)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pattern, stripes_45, &Stripes45)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pattern, solid_stripes_45, &SolidStripes45)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pattern, rectangle_tiles, &RectangleTiles)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pattern, rhombus_cached, &RhombusTiles)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pattern, tartan, &Tartan)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pattern, squares, &Squares)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pattern, texture, &Texture)->Unit(benchmark::kMillisecond);

// Runs the same pattern with the printing state off (argument 0, labelled cached) and on (argument
// 1, labelled direct).
void BM_Confetti(benchmark::State& state)
{
    PatternTarget target;
    TPatternKonfetti konfetti;
    const bool printing = state.range(0) != 0;
    SetPrintingActive(printing);
    for (auto _ : state)
        konfetti.Draw(&target.Graphics, target.Rect);
    // The state isn't tied to this pattern or target, so it is reset here; otherwise later cases
    // would run with printing switched on.
    SetPrintingActive(false);
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(printing ? "direct" : "cached");
}
BENCHMARK(BM_Confetti)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Builds of the default thread texture.
void BM_ThreadTexture(benchmark::State& state)
{
    // The same object rebuilds its texture in each round; no drawing is involved.
    TPatternThreads threads;
    for (auto _ : state)
        threads.CreateTexture();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ThreadTexture)->Unit(benchmark::kMillisecond);

} // namespace
