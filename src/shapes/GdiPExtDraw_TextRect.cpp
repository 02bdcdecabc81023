// The text rectangle of a shape: mapping, the snap commands and the edge drag with the mouse.
#include "shapes/GdiPExtDraw.h"

#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPen.h"

#include <algorithm>
#include <cmath>

namespace {

// The tolerance is in the units of the mouse position, while kMinTextRect is a share of the
// surrounding box: 0.1 is a tenth of its width or height.
constexpr float kFrameTolerance = 3;
constexpr float kMinTextRect = 0.1f;
// TColor keeps red in its lowest byte, so 255 is the same red as the ARGB value of the fallback
// pen in DrawEditTextRect.
constexpr TColor kFrameRed = 255;

// Turns a rectangle in shares of the box into box coordinates. X 0.25 and width 0.5 in a box at
// 100 with width 200 give X 150 and width 100.
TGPRectF MapUnitRect(const TGPRectF& U, const TGPRectF& Box)
{
    return {float(Box.X + double(U.X) * Box.Width), float(Box.Y + double(U.Y) * Box.Height),
            float(double(U.Width) * Box.Width), float(double(U.Height) * Box.Height)};
}

bool Between(float V, float Lo, float Hi)
{
    return Lo <= V && V <= Hi;
}

// The frame edge under the point; a top or bottom band wins over a left or right one.
TGPExtFrameHit FrameHitAt(const TGPRectF& F, float X, float Y, bool& Horizontal)
{
    TGPExtFrameHit hit = efhNone;
    Horizontal = false;
    if (Between(Y, F.Y, F.Y + F.Height)) {
        // The left edge is tested first and wins on a narrow frame. With X 50 and width 4, a point
        // at 52 is within 3 of both edges and counts as left.
        if (std::fabs(X - F.X) <= kFrameTolerance)
            hit = efhLeft;
        else if (std::fabs(X - (F.X + F.Width)) <= kFrameTolerance)
            hit = efhRight;
    }
    if (Between(X, F.X, F.X + F.Width)) {
        if (std::fabs(Y - F.Y) <= kFrameTolerance)
            hit = efhTop;
        else if (std::fabs(Y - (F.Y + F.Height)) <= kFrameTolerance)
            hit = efnBottom;
    }
    // Set only now, because the second test may have replaced a left or right hit.
    Horizontal = hit == efhLeft || hit == efhRight;
    return hit;
}

} // namespace

TGPRectF TGPExtPolygons::GetInnerRect() const
{
    // A shape without outlines offers the whole unit box.
    return Count() > 0 ? Polygons(0)->InnerRect() : TGPRectF{0, 0, 1, 1};
}

TGPRectF TGPExtPolygons::GetInnerRect(const TGPRectF& InnerRect) const
{
    return MapUnitRect(GetInnerRect(), InnerRect);
}

TGPRectF TGPExtPolygons::GetTextRect(const TGPRectF& InnerRect) const
{
    return MapUnitRect(FTextRect, InnerRect);
}

void TGPExtPolygons::TextRectStandard()
{
    FTextRect = GetInnerRect();
    // Marks the rectangle as belonging to the form, so SetClipForm renews it after a change of
    // form. The other commands clear the flag, and their rectangle then stays.
    FStandardTR = true;
}

void TGPExtPolygons::TextRectOuter()
{
    FTextRect = {0, 0, 1, 1};
    FStandardTR = false;
}

void TGPExtPolygons::TextRectCenter()
{
    TextRectCenterH();
    TextRectCenterV();
}

void TGPExtPolygons::TextRectCenterH()
{
    const TGPRectF i = GetInnerRect();
    // Centres on the inner rectangle and keeps the text width. An inner X of 0.2 with width 0.6
    // and a text width of 0.4 give 0.5 - 0.2 = 0.3.
    FTextRect.X = i.X + i.Width / 2 - FTextRect.Width / 2;
    FStandardTR = false;
}

void TGPExtPolygons::TextRectCenterV()
{
    const TGPRectF i = GetInnerRect();
    FTextRect.Y = i.Y + i.Height / 2 - FTextRect.Height / 2;
    FStandardTR = false;
}

void TGPExtPolygons::TextRectToLeft()
{
    SetRectFLeft(FTextRect, GetInnerRect().X);
    FStandardTR = false;
}

void TGPExtPolygons::TextRectToTop()
{
    SetRectFTop(FTextRect, GetInnerRect().Y);
    FStandardTR = false;
}

void TGPExtPolygons::TextRectToRight()
{
    const TGPRectF i = GetInnerRect();
    SetRectFRight(FTextRect, i.X + i.Width);
    FStandardTR = false;
}

void TGPExtPolygons::TextRectToBottom()
{
    const TGPRectF i = GetInnerRect();
    SetRectFBottom(FTextRect, i.Y + i.Height);
    FStandardTR = false;
}

void TGPExtPolygons::DrawEditTextRect(TGPGraphics* Graphics, const TGPRectF& InnerRect)
{
    // Stored even without a graphics object, because both mouse tests compare against this frame.
    // It has to be refreshed here whenever the box changes.
    FFrameRect = GetTextRect(InnerRect);
    if (!Graphics)
        return;
    if (SharedPen && SetSharedPenColor(kFrameRed, 1) == Ok) {
        Graphics->DrawRectangle(SharedPen, FFrameRect);
        return;
    }
    // before the engine's start-up there is no shared pen
    const TGPPen pen(0xFFFF0000u, 1);
    Graphics->DrawRectangle(&pen, FFrameRect);
}

bool TGPExtPolygons::EditTextRectMouseDown(float MouseX, float MouseY)
{
    bool horizontal = false;
    // The edge found here stays in force for EditTextRectLineMove until the next press. A miss
    // stores efhNone, which makes those moves do nothing.
    FFrameHit = FrameHitAt(FFrameRect, MouseX, MouseY, horizontal);
    return FFrameHit != efhNone;
}

int32_t TGPExtPolygons::EditTextRectMouseMove(float MouseX, float MouseY) const
{
    bool horizontal = false;
    // Tests the position afresh and leaves the edge stored at mouse down alone.
    if (FrameHitAt(FFrameRect, MouseX, MouseY, horizontal) == efhNone)
        return 0;
    return horizontal ? crFrameHSplit : crFrameVSplit;
}

void TGPExtPolygons::EditTextRectLineMove(float MouseX, float MouseY, const TGPRectF& InnerRect)
{
    // The reverse of MapUnitRect: the mouse position becomes a share of the box. Each axis is
    // checked only when its edge is dragged, so a box without height still lets the left and right
    // edges move.
    const float rx = float((double(MouseX) - InnerRect.X) / InnerRect.Width);
    const float ry = float((double(MouseY) - InnerRect.Y) / InnerRect.Height);
    // a box without width or height gives no position
    const bool fx = std::isfinite(rx), fy = std::isfinite(ry);
    TGPRectF& t = FTextRect;
    switch (FFrameHit) {
    case efhLeft: {
        if (!fx)
            return;
        // Keeps the left edge between 0 and a tenth short of the right one. With X 0.2 and width
        // 0.5, a mouse at 0.9 gives 0.6.
        const float x = rx < 0 ? 0 : std::min(rx, t.X + t.Width - kMinTextRect);
        SetRectFLeft(t, x);
        break;
    }
    case efhTop: {
        if (!fy)
            return;
        const float y = ry < 0 ? 0 : std::min(ry, t.Y + t.Height - kMinTextRect);
        SetRectFTop(t, y);
        break;
    }
    case efhRight:
        if (!fx)
            return;
        // The left edge stays and only the width changes. With X 0.2, a mouse at 1.3 gives 0.8, at
        // 0.25 the minimum of 0.1, and at 0.7 a width of 0.5.
        t.Width = rx > 1 ? 1 - t.X : rx < t.X + kMinTextRect ? kMinTextRect : rx - t.X;
        break;
    case efnBottom:
        if (!fy)
            return;
        t.Height = ry > 1 ? 1 - t.Y : ry < t.Y + kMinTextRect ? kMinTextRect : ry - t.Y;
        break;
    default:
        // Leaves before the flag is cleared, so a move without a held edge keeps a standard
        // rectangle standard.
        return;
    }
    FStandardTR = false;
}
