// 1000 x 1000 pixel fills with a path gradient, a hatch and a turned texture.
#include "platform/gdiplus/GdiPlusBrush.h"

#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>
#include <vector>

namespace {

// An integer, so Side / 2 in the gradient case is exactly 500.
constexpr int Side = 1000;

// Fills the whole image once per round with a ready-made brush. Image, area and painter are set up
// ahead of the loop, so only FillArea is timed. The white ground is painted once; later rounds
// draw over the previous result.
void FillLoop(benchmark::State& state, const TGPBrush& brush, const QTransform& worldToDevice = QTransform())
{
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFFFFF);
    QPainterPath area;
    area.addRect(0, 0, Side, Side);
    QPainter painter(&image);
    for (auto _ : state) {
        brush.FillArea(painter, area, worldToDevice);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_PathGradientFill(benchmark::State& state)
{
    // A 64-gon filling the square, surround colours per point, focus scales.
    std::vector<TGPPointF> ring;
    TGPColors colors;
    // The points lie on a circle of radius 710 around (500, 500), so k = 0 gives (1210, 500). The
    // corners of the square are only 707.1 from the centre, and even the middle of each polygon
    // side is about 709 away, so the gradient covers the whole square.
    for (int k = 0; k < 64; ++k) {
        const double a = k * 2 * M_PI / 64;
        ring.push_back(
            {float(Side / 2 * (1 + std::cos(a) * 1.42)), float(Side / 2 * (1 + std::sin(a) * 1.42))});
        // Multiplies before dividing to keep the integer hue steps even: k = 1 gives 5 and k = 63
        // gives 354, below the limit of 360.
        colors.push_back(QColor::fromHsv(k * 360 / 64, 255, 255).rgba());
    }
    TGPPathGradientBrush brush(ring.data(), int32_t(ring.size()));
    int32_t count = int32_t(colors.size());
    brush.SetSurroundColors(colors.data(), count);
    brush.SetCenterColor(0xFFFFFFFF);
    brush.SetFocusScales(0.3f, 0.2f);
    FillLoop(state, brush);
}
BENCHMARK(BM_PathGradientFill)->Unit(benchmark::kMillisecond);

// The simple counterpart to the 64-gon: four corners, a centre colour and no surround colours or
// focus scales of its own.
void BM_PathGradientOneColorFill(benchmark::State& state)
{
    const TGPPointF square[] = {{0, 0}, {Side, 0}, {Side, Side}, {0, Side}};
    TGPPathGradientBrush brush(square, 4);
    brush.SetCenterColor(0xFF0000FF);
    FillLoop(state, brush);
}
BENCHMARK(BM_PathGradientOneColorFill)->Unit(benchmark::kMillisecond);

void BM_HatchFill(benchmark::State& state)
{
    const TGPHatchBrush brush(HatchStyleDiagonalBrick, 0xFF202080, 0xFFF0F0C0);
    FillLoop(state, brush);
}
BENCHMARK(BM_HatchFill)->Unit(benchmark::kMillisecond);

void BM_TextureFillTurned(benchmark::State& state)
{
    QImage tile(64, 64, QImage::Format_ARGB32);
    // Coordinates up to 63 times 4 reach 252 at most, so each channel stays within a byte.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            tile.setPixel(x, y, qRgba(x * 4, y * 4, 128, 255));
    // Neighbouring tiles are mirrored in both directions, so the colour ramps meet without a jump
    // at the tile edges.
    TGPTextureBrush brush(tile, WrapModeTileFlipXY);
    brush.RotateTransform(30);
    FillLoop(state, brush);
}
BENCHMARK(BM_TextureFillTurned)->Unit(benchmark::kMillisecond);

} // namespace
