/*
 * Turns an extended dash style into a custom dash pattern on a pen, and builds octagons, ovals,
 * rounded rectangles and barrels out of polygon, arc and line calls. Both pen setters store their
 * value and go through UpdateDash, which picks a row of the constant pattern table. The shape
 * overloads narrow down to one worker per shape: they unpack the rectangle, work out default cuts
 * or radii, and pass them on.
 */
#include "graphics/GdiPExtPen.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct DashPatterns
{
    // Lengths alternate dash, gap, dash, gap, starting with a dash.
    std::vector<float> Plain;
    std::vector<float> Inverted;
    // Skips the leading dash of Inverted, so that it starts in a gap. For {2, 1} the inverse {1,
    // 2} from offset 1 leaves 0 to 2 empty and paints 2 to 3, just where the plain pattern has its
    // gap.
    float InvertedOffset;
};

// Indexed by TExtDashStyle from edsDot on; edsSolid has no pattern.
const std::array<DashPatterns, 16> kPatterns = {{
    {{1, 1}, {1, 1}, 1},
    {{2, 1}, {1, 2}, 1},
    {{2, 2}, {2, 2}, 2},
    {{2, 3}, {3, 2}, 3},
    {{3, 1}, {1, 3}, 1},
    {{3, 2}, {2, 3}, 2},
    {{3, 3}, {3, 3}, 3},
    {{2, 1, 1, 1}, {1, 2, 1, 1}, 1},
    {{2, 1, 1, 1, 1, 1}, {1, 2, 1, 1, 1, 1}, 1},
    {{3, 1, 1, 1}, {1, 3, 1, 1}, 1},
    {{3, 1, 1, 1, 1, 1}, {1, 3, 1, 1, 1, 1}, 1},
    {{5, 5}, {5, 5}, 5},
    {{10, 10}, {10, 10}, 10},
    {{15, 15}, {15, 15}, 15},
    {{20, 20}, {20, 20}, 20},
    {{25, 25}, {25, 25}, 25},
}};

} // namespace

TExtDashStyle ExtDashStyleFromOrdinal(int32_t ordinal)
{
    // This range check also keeps the index into kPatterns within 0 to 15.
    return ordinal >= edsSolid && ordinal <= edsDashLong25 ? TExtDashStyle(ordinal) : edsSolid;
}

// ---------------------------------------------------------------- TGPExtPen

TGPExtPen::TGPExtPen(ARGB color, float width) : TGPPen(color, width) {}

TGPPen* TGPExtPen::Clone() const
{
    // The copy carries the dash style and the inverse flag; the caller owns it.
    return new TGPExtPen(*this);
}

void TGPExtPen::SetExtDashStyle(TExtDashStyle dashStyle)
{
    // Checked before the comparison, so a value outside the styles counts as edsSolid.
    dashStyle = ExtDashStyleFromOrdinal(dashStyle);
    if (dashStyle == FExtDashStyle)
        return;
    FExtDashStyle = dashStyle;
    UpdateDash();
}

void TGPExtPen::SetInverseDash(bool Value)
{
    if (Value == FInverseDash)
        return;
    // The flag is kept even while the style is edsSolid and takes effect once a dashed style is
    // set.
    FInverseDash = Value;
    UpdateDash();
}

void TGPExtPen::UpdateDash()
{
    if (FExtDashStyle == edsSolid) {
        SetDashStyle(DashStyleSolid);
        return;
    }
    SetDashStyle(DashStyleCustom);
    const DashPatterns& patterns = kPatterns[FExtDashStyle - 1];
    const std::vector<float>& pattern = FInverseDash ? patterns.Inverted : patterns.Plain;
    // The plain case sets 0 explicitly, which clears the offset left by an earlier inverted
    // pattern.
    SetDashOffset(FInverseDash ? patterns.InvertedOffset : 0);
    SetDashPattern(pattern.data(), int32_t(pattern.size()));
}

// ---------------------------------------------------------------- TGPGraphicsPath2

TStatus TGPGraphicsPath2::AddOctagon(const TGPRectF& Rect)
{
    return AddOctagon(Rect.X, Rect.Y, Rect.Width, Rect.Height);
}

TStatus TGPGraphicsPath2::AddOctagon(float X, float Y, float Width, float Height)
{
    const float cut = std::min(Width, Height) / 10;
    return AddOctagon(X, Y, Width, Height, cut, cut);
}

TStatus TGPGraphicsPath2::AddOctagon(const TGPRectF& Rect, float DeltaX, float DeltaY)
{
    return AddOctagon(Rect.X, Rect.Y, Rect.Width, Rect.Height, DeltaX, DeltaY);
}

TStatus TGPGraphicsPath2::AddOctagon(float X, float Y, float Width, float Height, float DeltaX, float DeltaY)
{
    // A cut never reaches past the centre line.
    const float l = X, t = Y, r = X + Width, b = Y + Height;
    const float cx = X + Width / 2, cy = Y + Height / 2;
    // With X 0, Width 10 and DeltaX 8, both left and right become 5 and the top edge shrinks to a
    // point.
    const float left = std::min(l + DeltaX, cx), right = std::max(r - DeltaX, cx);
    const float top = std::min(t + DeltaY, cy), bottom = std::max(b - DeltaY, cy);
    const TGPPointF corners[8] = {{l, top},    {left, t},  {right, t}, {r, top},
                                  {r, bottom}, {right, b}, {left, b},  {l, bottom}};
    return AddPolygon(corners, 8);
}

TStatus TGPGraphicsPath2::AddOval(const TGPRectF& Rect)
{
    return AddOval(Rect.X, Rect.Y, Rect.Width, Rect.Height);
}

TStatus TGPGraphicsPath2::AddOval(float X, float Y, float Width, float Height)
{
    const float radius = std::min(Width, Height) / 2;
    // For 100 by 40 the radius is 20, so the upright side lines have zero length and the ends are
    // half circles.
    return AddRoundRect(X, Y, Width, Height, radius, radius);
}

TStatus TGPGraphicsPath2::AddRoundRect(const TGPRectF& Rect)
{
    return AddRoundRect(Rect.X, Rect.Y, Rect.Width, Rect.Height);
}

TStatus TGPGraphicsPath2::AddRoundRect(float X, float Y, float Width, float Height)
{
    const float radius = std::min(Width, Height) / 10;
    return AddRoundRect(X, Y, Width, Height, radius, radius);
}

TStatus TGPGraphicsPath2::AddRoundRect(const TGPRectF& Rect, float RoundW, float RoundH)
{
    return AddRoundRect(Rect.X, Rect.Y, Rect.Width, Rect.Height, RoundW, RoundH);
}

TStatus TGPGraphicsPath2::AddRoundRect(float X, float Y, float Width, float Height, float RoundW,
                                       float RoundH)
{
    const float l = X, t = Y, r = X + Width, b = Y + Height;
    // Arcs take the box of the whole ellipse, hence the doubled radii. The radii are used
    // unclamped, so callers keep them within half of each side.
    const float w2 = 2 * RoundW, h2 = 2 * RoundH;
    AddArc(l, t, w2, h2, 180, 90);
    AddLine(l + RoundW, t, r - RoundW, t);
    AddArc(r - w2, t, w2, h2, 270, 90);
    AddLine(r, t + RoundH, r, b - RoundH);
    AddArc(r - w2, b - h2, w2, h2, 0, 90);
    AddLine(r - RoundW, b, l + RoundW, b);
    AddArc(l, b - h2, w2, h2, 90, 90);
    AddLine(l, b - RoundH, l, t + RoundH);
    return CloseFigure();
}

TStatus TGPGraphicsPath2::AddTon(const TGPRectF& Rect)
{
    return AddTon(Rect.X, Rect.Y, Rect.Width, Rect.Height);
}

TStatus TGPGraphicsPath2::AddTon(float X, float Y, float Width, float Height)
{
    if (Width == Height)
        return AddEllipse(X, Y, Width, Height);
    const float l = X, t = Y, r = X + Width, b = Y + Height;
    // Keeps the barrel from being joined to a figure that is still open.
    StartFigure();
    if (Width < Height) {
        // The arc's box is half the width high, so the bulge is a quarter of the width. At 40 by
        // 100 the top arc ends at 10 below the top and the side line starts at 20; the path joins
        // the two along the same edge.
        const float h = Width / 2;
        AddArc(l, t, Width, h, 180, 180);
        AddLine(r, t + h, r, b - h);
        AddArc(l, b - h, Width, h, 0, 180);
        AddLine(l, b - h, l, t + h);
    } else {
        const float w = Height / 2;
        AddArc(l, t, w, Height, 90, 180);
        AddLine(l + w, t, r - w, t);
        AddArc(r - w, t, w, Height, 270, 180);
        AddLine(r - w, b, l + w, b);
    }
    return CloseFigure();
}

TGPGraphicsPath2* TGPGraphicsPath2::Clone() const
{
    auto* copy = new TGPGraphicsPath2(GetFillMode());
    copy->FGeometry = FGeometry;
    // Lets the next segment added to the copy continue or start a figure just as it would in the
    // source.
    copy->FNewFigure = FNewFigure;
    return copy;
}
