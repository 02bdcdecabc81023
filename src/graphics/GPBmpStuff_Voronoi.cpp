// Voronoi cells and the stained-glass effect.
#include "graphics/GPBmpStuffVoronoi.h"

#include "graphics/Colors.h"
#include "graphics/GPBmpStuff.h"
#include "graphics/GPBmpStuffBuffer.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void TVoronoiPoint::AddPixel(const TPixel& Pixel)
{
    FBlueTotal += Pixel.Blue();
    FGreenTotal += Pixel.Green();
    FRedTotal += Pixel.Red();
    FPixels.Add(Pixel);
}

void TVoronoiPoint::CalculateAverages()
{
    const int64_t n = FPixels.Count();
    if (n == 0)
        return;
    FBlueAverage = int32_t(FBlueTotal / n);
    FGreenAverage = int32_t(FGreenTotal / n);
    FRedAverage = int32_t(FRedTotal / n);
}

void TVoronoiPoints::Add(TVoronoiPoint* Item)
{
    FItems.push_back(Item);
}

void TVoronoiPoints::Clear()
{
    if (FAutoFree)
        for (TVoronoiPoint* item : FItems)
            delete item;
    FItems.clear();
}

void TVoronoiPoints::AddRange(const TVoronoiPoints& Source, int32_t rowOffset, int32_t blockSize)
{
    const int64_t low = int64_t(rowOffset) - 2 * int64_t(blockSize);
    const int64_t high = int64_t(rowOffset) + 2 * int64_t(blockSize);
    for (TVoronoiPoint* item : Source.FItems)
        if (item->YOffset() >= low && item->YOffset() <= high)
            FItems.push_back(item);
}

int64_t EuclideanDistance(int32_t x1, int32_t x2, int32_t y1, int32_t y2)
{
    const int64_t dx = int64_t(x1) - x2, dy = int64_t(y1) - y2;
    return int64_t(std::nearbyint(std::sqrt(double(dx * dx + dy * dy))));
}

int64_t ManhattanDistance(int32_t x1, int32_t x2, int32_t y1, int32_t y2)
{
    return std::abs(int64_t(x1) - x2) + std::abs(int64_t(y1) - y2);
}

int64_t ChebyshevDistance(int32_t x1, int32_t x2, int32_t y1, int32_t y2)
{
    return std::max(std::abs(int64_t(x1) - x2), std::abs(int64_t(y1) - y2));
}

namespace gpbmp_voronoi {

using namespace gpbmp;

int64_t FloorDiv(int64_t A, int64_t B)
{
    return A >= 0 ? A / B : -((-A + B - 1) / B);
}

// One seed per block that starts inside the picture, blocks in rows from the top left.
// The generator is seeded with the block's colour sum (its pixels inside the picture) and
// draws the seed within that part; the shared generator is left as the last block left it.
void PlaceSeeds(const TBuffer& Src, int64_t BlockSize, int64_t Columns, int64_t Rows, TVoronoiPoints& Seeds)
{
    uint32_t seed = ZufallSeed;
    auto draw = [&seed](int64_t Range) {
        seed = seed * 134775813u + 1u;
        return int32_t((uint64_t(seed) * uint64_t(Range)) >> 32);
    };
    for (int64_t by = 0; by < Rows; ++by) {
        const int64_t top = by * BlockSize, height = std::min<int64_t>(BlockSize, Src.H - top);
        for (int64_t bx = 0; bx < Columns; ++bx) {
            const int64_t left = bx * BlockSize, width = std::min<int64_t>(BlockSize, Src.W - left);
            uint32_t sum = 0;
            for (int64_t y = top; y < top + height; ++y) {
                const uint32_t* row = Src.Row(int32_t(y));
                for (int64_t x = left; x < left + width; ++x)
                    sum += Channel(row[x], 0) + Channel(row[x], 1) + Channel(row[x], 2);
            }
            seed = sum;
            const int32_t x = int32_t(left + draw(width));
            const int32_t y = int32_t(top + draw(height));
            Seeds.Add(new TVoronoiPoint(x, y));
        }
    }
    ZufallSeed = seed;
}

// The cell of each pixel, found among the seeds of nearby blocks. It equals the walk over
// the seeds within two block heights of the row (Q, in list order): the first seed within
// Stop; failing that the last seed at the least distance within 4 * BlockSize; failing that
// Q's first seed. Any seed at distance d differs by at most d in each coordinate.
template <class TDistance>
void AssignCells(const TBuffer& Src, int64_t BlockSize, int64_t Columns, int64_t Rows, int64_t Stop,
                 const TVoronoiPoints& Seeds, TDistance&& Distance)
{
    const int64_t far = 4 * BlockSize, band = 2 * BlockSize;
    for (int32_t y = 0; y < Src.H; ++y) {
        // The block rows that may hold seeds of Q, and Q's first seed.
        const int64_t rowLow = std::max<int64_t>(0, FloorDiv(y - band, BlockSize));
        const int64_t rowHigh = std::min<int64_t>(Rows - 1, FloorDiv(y + band, BlockSize));
        auto inQ = [&](const TVoronoiPoint* s) { return std::abs(int64_t(s->YOffset()) - y) <= band; };
        TVoronoiPoint* first = nullptr;
        for (int64_t by = rowLow; by <= rowHigh && !first; ++by)
            for (int64_t bx = 0; bx < Columns && !first; ++bx)
                if (TVoronoiPoint* s = Seeds.GetItem(int32_t(by * Columns + bx)); inQ(s))
                    first = s;
        if (!first)
            continue;
        const uint32_t* row = Src.Row(y);
        for (int32_t x = 0; x < Src.W; ++x) {
            // Calls f(seed) for the seeds of Q within Radius in each coordinate, in Q's order,
            // until f returns true.
            auto near = [&](int64_t Radius, auto&& f) {
                const int64_t yLow = std::max(rowLow, FloorDiv(y - Radius, BlockSize));
                const int64_t yHigh = std::min(rowHigh, FloorDiv(y + Radius, BlockSize));
                const int64_t xLow = std::max<int64_t>(0, FloorDiv(x - Radius, BlockSize));
                const int64_t xHigh = std::min<int64_t>(Columns - 1, FloorDiv(x + Radius, BlockSize));
                for (int64_t by = yLow; by <= yHigh; ++by)
                    for (int64_t bx = xLow; bx <= xHigh; ++bx)
                        if (TVoronoiPoint* s = Seeds.GetItem(int32_t(by * Columns + bx)); inQ(s) && f(s))
                            return;
            };
            TVoronoiPoint* best = nullptr;
            near(Stop, [&](TVoronoiPoint* s) {
                if (Distance(s->XOffset(), x, s->YOffset(), y) > Stop)
                    return false;
                best = s;
                return true;
            });
            if (!best) {
                // The own block's seed lies in Q and bounds the least distance.
                const TVoronoiPoint* own =
                    Seeds.GetItem(int32_t(int64_t(y) / BlockSize * Columns + x / BlockSize));
                int64_t least = std::min(far, Distance(own->XOffset(), x, own->YOffset(), y));
                near(least, [&](TVoronoiPoint* s) {
                    const int64_t d = Distance(s->XOffset(), x, s->YOffset(), y);
                    if (d <= least) {
                        least = d;
                        best = s;
                    }
                    return false;
                });
            }
            const uint32_t p = row[x];
            (best ? best : first)
                ->AddPixel(
                    TPixel(x, y, uint8_t(Channel(p, 0)), uint8_t(Channel(p, 1)), uint8_t(Channel(p, 2))));
        }
    }
}

} // namespace gpbmp_voronoi

std::unique_ptr<TGPBitmap> StainedGlass(std::unique_ptr<TGPBitmap> Bitmap, int32_t BlockSize,
                                        double BlockFactor, TDistanceFormulaType DistanceType,
                                        bool HighlightEdges, uint8_t EdgeThreshold, ARGB EdgeColor)
{
    using namespace gpbmp_voronoi;
    if (!Bitmap || BlockSize < 1 || !(BlockFactor > 0) || !std::isfinite(BlockFactor))
        return Bitmap;
    TBuffer src;
    if (!ReadBuffer(Bitmap.get(), src))
        return NewBitmap(int32_t(Bitmap->GetWidth()), int32_t(Bitmap->GetHeight()));
    Bitmap.reset();
    const int64_t size = BlockSize;
    const int64_t columns = (src.W + size - 1) / size, rows = (src.H + size - 1) / size;
    TVoronoiPoints seeds(true);
    PlaceSeeds(src, size, columns, rows, seeds);
    const double radius = double(size) / BlockFactor;
    const int64_t stop = radius >= double(4 * size) ? 4 * size : int64_t(std::nearbyint(radius));
    const size_t perCell = size_t(std::min<int64_t>(size * size, int64_t(src.P.size())));
    for (int32_t i = 0; i < seeds.Count(); ++i)
        seeds.GetItem(i)->Pixels().Reserve(perCell);
    switch (DistanceType) {
    case dftEuclidean:
        AssignCells(src, size, columns, rows, stop, seeds, [](auto... a) { return EuclideanDistance(a...); });
        break;
    case dftManhattan:
        AssignCells(src, size, columns, rows, stop, seeds, [](auto... a) { return ManhattanDistance(a...); });
        break;
    default:
        AssignCells(src, size, columns, rows, stop, seeds, [](auto... a) { return ChebyshevDistance(a...); });
        break;
    }
    TBuffer out(src.W, src.H);
    for (int32_t i = 0; i < seeds.Count(); ++i) {
        TVoronoiPoint& cell = *seeds.GetItem(i);
        cell.CalculateAverages();
        const uint32_t colour = Pack(uint32_t(cell.BlueAverage()), uint32_t(cell.GreenAverage()),
                                     uint32_t(cell.RedAverage()), 255);
        for (const TPixel& p : cell.Pixels().Items())
            out.At(p.XOffset(), p.YOffset()) = colour;
    }
    seeds.Clear();
    auto result = WriteBuffer(out);
    if (!HighlightEdges)
        return result;
    return ColorEdges(result.get(), EdgeThreshold, EdgeColor);
}
