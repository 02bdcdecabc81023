// Strokes of 10,000-point figures drawn onto an image: dashed, inset and compound pens.
#include "platform/gdiplus/GdiPlusPen.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// At this count one step of the ring is 0.036 degrees, so the outline consists of very short
// segments.
constexpr int kPoints = 10000;

// A closed wavy ring of kPoints points inside a 1000 x 1000 image.
gdip::PathGeometry Wave(bool closed)
{
    gdip::PathGeometry g;
    for (int i = 0; i < kPoints; ++i) {
        const double a = 2 * M_PI * i / kPoints;
        // The radius makes 60 waves between 370 and 430, so the ring lies between 70 and 930 and
        // even the 9 wide pen stays inside the image. Point 2500 has a = pi/2 and r = 400 and
        // lands at (500, 900).
        const double r = 400 + 30 * std::sin(a * 60);
        g.Points.push_back({float(500 + r * std::cos(a)), float(500 + r * std::sin(a))});
        g.Types.push_back(i == 0 ? PathPointTypeStart : PathPointTypeLine);
    }
    // The last point stops one step before the first, so the close flag adds the missing segment;
    // without it the figure keeps two ends.
    if (closed)
        g.Types.back() |= PathPointTypeCloseSubpath;
    return g;
}

void Stroke(benchmark::State& state, const TGPPen& pen, const gdip::PathGeometry& path)
{
    QImage image(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The outline is computed anew in each pass, so widening the pen is timed together with
        // the fill.
        const QPainterPath area = gdip::StrokeArea(pen, path, QTransform());
        gdip::PenBrush(pen).FillArea(painter, area, QTransform());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_PenDashed(benchmark::State& state)
{
    TGPPen pen(0xFF204080, 3);
    pen.SetDashStyle(DashStyleDashDot);
    pen.SetDashCap(DashCapRound);
    Stroke(state, pen, Wave(false));
}

void BM_PenInset(benchmark::State& state)
{
    TGPPen pen(0xFF802040, 6);
    pen.SetAlignment(PenAlignmentInset);
    Stroke(state, pen, Wave(true));
}

void BM_PenCompound(benchmark::State& state)
{
    TGPPen pen(0xFF408020, 9);
    // Pairs of fractions of the pen width: 0 to 0.2, 0.4 to 0.6 and 0.8 to 1 give three lines of
    // 1.8 with gaps of 1.8.
    const float compound[] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    pen.SetCompoundArray(compound, 6);
    Stroke(state, pen, Wave(true));
}

} // namespace

BENCHMARK(BM_PenDashed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PenInset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PenCompound)->Unit(benchmark::kMillisecond);
