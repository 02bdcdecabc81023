// The seeds and cells of the stained-glass effect, and its three distances.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// One picture pixel assigned to a cell.
class TPixel
{
public:
    TPixel() = default;
    TPixel(int32_t X, int32_t Y, uint8_t Blue, uint8_t Green, uint8_t Red)
        : FXOffset(X), FYOffset(Y), FBlue(Blue), FGreen(Green), FRed(Red)
    {}

    int32_t XOffset() const { return FXOffset; }
    int32_t YOffset() const { return FYOffset; }
    uint8_t Blue() const { return FBlue; }
    uint8_t Green() const { return FGreen; }
    uint8_t Red() const { return FRed; }

private:
    int32_t FXOffset = 0;
    int32_t FYOffset = 0;
    uint8_t FBlue = 0;
    uint8_t FGreen = 0;
    uint8_t FRed = 0;
};

// Pixels in insertion order, held as values.
class TPixels
{
public:
    void Add(const TPixel& Pixel) { FItems.push_back(Pixel); }
    void Reserve(size_t Count) { FItems.reserve(Count); }
    int32_t Count() const { return int32_t(FItems.size()); }
    const TPixel& GetPixel(int32_t Idx) const { return FItems[size_t(Idx)]; }
    const std::vector<TPixel>& Items() const { return FItems; }

private:
    std::vector<TPixel> FItems;
};

// One seed with its cell's pixels, colour sums and colour.
class TVoronoiPoint
{
public:
    TVoronoiPoint() = default;
    TVoronoiPoint(int32_t X, int32_t Y) : FXOffset(X), FYOffset(Y) {}

    int32_t XOffset() const { return FXOffset; }
    void SetXOffset(int32_t Value) { FXOffset = Value; }
    int32_t YOffset() const { return FYOffset; }
    void SetYOffset(int32_t Value) { FYOffset = Value; }
    int64_t BlueTotal() const { return FBlueTotal; }
    int64_t GreenTotal() const { return FGreenTotal; }
    int64_t RedTotal() const { return FRedTotal; }
    int32_t BlueAverage() const { return FBlueAverage; }
    int32_t GreenAverage() const { return FGreenAverage; }
    int32_t RedAverage() const { return FRedAverage; }
    const TPixels& Pixels() const { return FPixels; }
    TPixels& Pixels() { return FPixels; }

    // Adds the pixel's colour to the totals and keeps the pixel.
    void AddPixel(const TPixel& Pixel);
    // Each average the total div the count; an empty cell keeps its averages.
    void CalculateAverages();

private:
    int32_t FXOffset = 0;
    int32_t FYOffset = 0;
    // The sums of a large cell pass 32 bits.
    int64_t FBlueTotal = 0;
    int64_t FGreenTotal = 0;
    int64_t FRedTotal = 0;
    int32_t FBlueAverage = 0;
    int32_t FGreenAverage = 0;
    int32_t FRedAverage = 0;
    TPixels FPixels;
};

// Seeds in insertion order; owned when AutoFree, otherwise only referred to.
class TVoronoiPoints
{
public:
    explicit TVoronoiPoints(bool AutoFree) : FAutoFree(AutoFree) {}
    ~TVoronoiPoints() { Clear(); }
    TVoronoiPoints(const TVoronoiPoints&) = delete;
    TVoronoiPoints& operator=(const TVoronoiPoints&) = delete;

    // An owning list takes the seed over.
    void Add(TVoronoiPoint* Item);
    void Clear();
    int32_t Count() const { return int32_t(FItems.size()); }
    TVoronoiPoint* GetItem(int32_t Idx) const { return FItems[size_t(Idx)]; }
    // Appends, in Source's order, the seeds with rowOffset - 2 blockSize <= YOffset <= rowOffset + 2
    // blockSize.
    void AddRange(const TVoronoiPoints& Source, int32_t rowOffset, int32_t blockSize);

private:
    bool FAutoFree;
    std::vector<TVoronoiPoint*> FItems;
};

// Distances between (x1, y1) and (x2, y2); the Euclidean one rounded half to even.
int64_t EuclideanDistance(int32_t x1, int32_t x2, int32_t y1, int32_t y2);
int64_t ManhattanDistance(int32_t x1, int32_t x2, int32_t y1, int32_t y2);
int64_t ChebyshevDistance(int32_t x1, int32_t x2, int32_t y1, int32_t y2);
