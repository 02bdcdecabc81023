/*
 * Turns the scan rectangles of an area into edge lines, removes the horizontal stretches where one
 * rectangle rests on another, and strokes what is left. Each rectangle is walked clockwise, so a
 * bottom edge points left and a top edge points right; the cancelling tells them apart by that
 * direction alone.
 */
#include "graphics/GdiPUtils.h"

#include "platform/gdiplus/GdiPlusGraphics.h"

#include <algorithm>

// The comparison is exact, and a horizontal line of zero length counts as ldLeft.
TLine::TLine(float Sx, float Sy, float Ex, float Ey)
    : FStartX(Sx), FStartY(Sy), FEndeX(Ex), FEndeY(Ey), FHorizontal(Ey == Sy)
{
    if (FHorizontal)
        FDirection = Ex > Sx ? ldRight : ldLeft;
    else
        FDirection = Sy < Ey ? ldDown : ldUp;
}

void TLines::AddRegion(const std::vector<TGPRectF>& Rects)
{
    for (const TGPRectF& r : Rects) {
        const float x = r.X, y = r.Y, w = r.Width, h = r.Height;
        FLines.push_back(std::make_unique<TLine>(x, y, x + w, y));
        FLines.push_back(std::make_unique<TLine>(x + w, y, x + w, y + h));
        FLines.push_back(std::make_unique<TLine>(x + w, y + h, x, y + h));
        FLines.push_back(std::make_unique<TLine>(x, y + h, x, y));
    }
    auto within = [](float v, float a, float b) { return v >= std::min(a, b) && v <= std::max(a, b); };
    size_t i = 0;
    while (i < FLines.size()) {
        const TLine& L = *FLines[i];
        if (L.Direction() != ldLeft) {
            ++i;
            continue;
        }
        size_t found = FLines.size();
        for (size_t k = i + 1; k < FLines.size(); ++k) {
            const TLine& R = *FLines[k];
            if (R.Direction() != ldRight || R.StartY() != L.StartY())
                continue;
            const bool overlap = within(L.StartX(), R.StartX(), R.EndeX()) || within(L.EndeX(), R.StartX(), R.EndeX()) ||
                                 (within(R.StartX(), L.StartX(), L.EndeX()) && within(R.EndeX(), L.StartX(), L.EndeX()));
            if (overlap) {
                found = k;
                break;
            }
        }
        if (found == FLines.size()) {
            ++i;
            continue;
        }
        // R is copied because its entry is erased first; L refers to the heap object, which lives
        // until its own erase.
        const TLine R = *FLines[found];
        const float y = L.StartY();
        std::vector<std::unique_ptr<TLine>> pieces;
        // The left ends bound one piece, the right ends the other: bottom 10 to 0 and top 5 to 15
        // leave 0 to 5 and 10 to 15.
        const float a = std::min(L.EndeX(), R.StartX()), b = std::max(L.EndeX(), R.StartX());
        if (a != b)
            pieces.push_back(std::make_unique<TLine>(a, y, b, y));
        if (L.StartX() != R.EndeX())
            pieces.push_back(std::make_unique<TLine>(L.StartX(), y, R.EndeX(), y));
        FLines.erase(FLines.begin() + ptrdiff_t(found));
        // The pieces land behind i, so a remainder pointing left is visited later: bottom 20 to 0
        // first loses 0 to 5, and its rest 20 to 5 can then lose 10 to 20.
        for (size_t p = 0; p < pieces.size(); ++p)
            FLines.insert(FLines.begin() + ptrdiff_t(found + p), std::move(pieces[p]));
        // found is greater than i, so i still names L. It is not advanced, as the next line moves
        // into this slot.
        FLines.erase(FLines.begin() + ptrdiff_t(i));
    }
}

void TLines::DrawOutline(TGPGraphics* Graphics, const TGPPen* Pen) const
{
    if (!Graphics || !Pen)
        return;
    for (const auto& l : FLines)
        Graphics->DrawLine(Pen, l->StartX(), l->StartY(), l->EndeX(), l->EndeY());
}

void DrawRegionOutline(TGPGraphics* Graphics, const TGPPen* Pen, const std::vector<TGPRectF>& Rects)
{
    TLines lines;
    lines.AddRegion(Rects);
    lines.DrawOutline(Graphics, Pen);
}
