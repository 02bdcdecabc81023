#pragma once

// The outline of an area made of scan rectangles: the rectangles' edges with the shared
// horizontal pieces cancelled.

#include "platform/gdiplus/GdiPlusBase.h"

#include <memory>
#include <vector>

class TGPGraphics;
class TGPPen;

enum TLineDirection : int32_t
{
    ldRight,
    ldDown,
    ldLeft,
    ldUp
};

class TLine
{
public:
    TLine(float Sx, float Sy, float Ex, float Ey);

    float StartX() const { return FStartX; }
    float StartY() const { return FStartY; }
    float EndeX() const { return FEndeX; }
    float EndeY() const { return FEndeY; }
    bool Horizontal() const { return FHorizontal; }
    TLineDirection Direction() const { return FDirection; }

private:
    float FStartX, FStartY, FEndeX, FEndeY;
    bool FHorizontal;
    TLineDirection FDirection;
};

class TLines
{
public:
    // The scan rectangles of a region, top to bottom.
    void AddRegion(const std::vector<TGPRectF>& Rects);
    void DrawOutline(TGPGraphics* Graphics, const TGPPen* Pen) const;
    int32_t Count() const { return int32_t(FLines.size()); }
    const TLine& GetLine(int32_t Idx) const { return *FLines[size_t(Idx)]; }

private:
    std::vector<std::unique_ptr<TLine>> FLines;
};

void DrawRegionOutline(TGPGraphics* Graphics, const TGPPen* Pen, const std::vector<TGPRectF>& Rects);
