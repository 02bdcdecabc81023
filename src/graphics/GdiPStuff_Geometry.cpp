// Rectangle, point, path and region geometry.
#include "graphics/GdiPStuff.h"

#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusRegion.h"
#include "platform/win/QtTypes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Width over height, 1 for a zero height.
double AspectRatio(double width, double height)
{
    // Catching zero here keeps the fitting functions free of a division by zero; a flat source
    // then counts as a square one.
    return height == 0 ? 1.0 : width / height;
}

// Works on one axis, so AlignRectF calls it once for X and once for Y. A size larger than the
// target is not clamped: with targetPos 0, targetSize 10 and size 14, raCenter gives -2, an equal
// overhang on both sides.
float AlignedPos(float targetPos, float targetSize, float size, TRectAlign align)
{
    switch (align) {
    case raCenter:
        return targetPos + (targetSize - size) / 2;
    case raFar:
        return targetPos + targetSize - size;
    case raNear:
        break;
    }
    return targetPos;
}

} // namespace

// ---------------------------------------------------------------- rectangle geometry

void InflateRectF(TGPRectF& R, float dx, float dy)
{
    // The origin moves by dx while the width grows by twice that, so the centre stays put: X 10,
    // Width 20 and dx 3 become X 7, Width 26, and the right edge goes from 30 to 33. Negative
    // values shrink the rectangle, with no stop at zero size.
    R.X -= dx;
    R.Y -= dy;
    R.Width += 2 * dx;
    R.Height += 2 * dy;
}

void InflateRectFI(TGPRectF& R, int32_t dx, int32_t dy)
{
    InflateRectF(R, float(dx), float(dy));
}

void InflateGPRect(TGPRect& R, int32_t dx, int32_t dy)
{
    R.X -= dx;
    R.Y -= dy;
    R.Width += 2 * dx;
    R.Height += 2 * dy;
}

TGPRectF InflatedRectF(const TGPRectF& R, float dx, float dy)
{
    TGPRectF result = R;
    InflateRectF(result, dx, dy);
    return result;
}

TGPRectF DeflateRectF(const TGPRectF& R, float dx, float dy)
{
    return {R.X + dx, R.Y + dy, R.Width - 2 * dx, R.Height - 2 * dy};
}

TGPRectF DeflateRectI(const TGPRectF& R, int32_t dx, int32_t dy)
{
    return DeflateRectF(R, float(dx), float(dy));
}

// The four amounts come in clockwise order from the top, not in the left, top, right, bottom order
// that RectFToLTRB uses.
TGPRectF InflateRectF4(const TGPRectF& R, float Top, float Right, float Bottom, float Left)
{
    return {R.X - Left, R.Y - Top, R.Width + Left + Right, R.Height + Top + Bottom};
}

TGPRectF DeflateRectF4(const TGPRectF& R, float Top, float Right, float Bottom, float Left)
{
    return {R.X + Left, R.Y + Top, R.Width - Left - Right, R.Height - Top - Bottom};
}

void OffsetRectF(TGPRectF& R, float dx, float dy)
{
    R.X += dx;
    R.Y += dy;
}

void OffsetRectFI(TGPRectF& R, int32_t dx, int32_t dy)
{
    OffsetRectF(R, float(dx), float(dy));
}

void SetRectFPos(TGPRectF& R, float X, float Y)
{
    R.X = X;
    R.Y = Y;
}

// Moves the left edge and keeps the right one. The width must be corrected first, while R.X still
// holds the old edge: X 10, Width 20 and Value 4 give Width 26, then X 4, with the right edge
// still at 30.
void SetRectFLeft(TGPRectF& R, float Value)
{
    R.Width += R.X - Value;
    R.X = Value;
}

// Same order as for the left edge: the height needs the old R.Y, and the bottom edge stays where
// it was.
void SetRectFTop(TGPRectF& R, float Value)
{
    R.Height += R.Y - Value;
    R.Y = Value;
}

// Here the origin stays and the size absorbs the change; a Value left of R.X gives a negative
// width.
void SetRectFRight(TGPRectF& R, float Value)
{
    R.Width = Value - R.X;
}

void SetRectFBottom(TGPRectF& R, float Value)
{
    R.Height = Value - R.Y;
}

// A positive d pushes the left edge outwards and leaves the right edge alone, whereas SetRectFLeft
// takes an absolute position.
void GrowRectFLeft(TGPRectF& R, float d)
{
    R.X -= d;
    R.Width += d;
}

void GrowRectFTop(TGPRectF& R, float d)
{
    R.Y -= d;
    R.Height += d;
}

void GrowRectFRight(TGPRectF& R, float d)
{
    R.Width += d;
}

void GrowRectFBottom(TGPRectF& R, float d)
{
    R.Height += d;
}

void ShrinkRectFLeft(TGPRectF& R, float d)
{
    GrowRectFLeft(R, -d);
}

void ShrinkRectFTop(TGPRectF& R, float d)
{
    GrowRectFTop(R, -d);
}

void ShrinkRectFRight(TGPRectF& R, float d)
{
    R.Width -= d;
}

void CenterRectFAt(TGPRectF& R, const TGPPointF& P)
{
    R.X = P.X - R.Width / 2;
    R.Y = P.Y - R.Height / 2;
}

// Takes the size first and the target second, the reverse of AlignRectF, so the two are easily
// swapped when moving calls from one to the other.
TGPRectF CenterRectF(const TGPRectF& Size, const TGPRectF& Target)
{
    return AlignRectF(Target, Size, raCenter, raCenter);
}

// Only Width and Height of Size count; its X and Y are ignored. The result may reach beyond
// Target, since nothing is scaled here.
TGPRectF AlignRectF(const TGPRectF& Target, const TGPRectF& Size, TRectAlign Horz, TRectAlign Vert)
{
    return {AlignedPos(Target.X, Target.Width, Size.Width, Horz),
            AlignedPos(Target.Y, Target.Height, Size.Height, Vert), Size.Width, Size.Height};
}

void RectFToLTRB(const TGPRectF& R, float& Left, float& Top, float& Right, float& Bottom)
{
    Left = R.X;
    Top = R.Y;
    Right = R.X + R.Width;
    Bottom = R.Y + R.Height;
}

TGPPointF RectFCenter(const TGPRectF& R)
{
    return {R.X + R.Width / 2, R.Y + R.Height / 2};
}

// Keeps the shorter side and the centre: a 40 by 20 rectangle at the origin becomes a 20 by 20
// square at X 10, Y 0.
TGPRectF SquareRectF(const TGPRectF& R)
{
    if (R.Width == R.Height)
        return R;
    const float side = std::min(R.Width, R.Height);
    return CenterRectF({0, 0, side, side}, R);
}

// Scales Source to the largest size that fits Target with its proportions kept, then centres it. A
// source of 200 by 100 in a target of 100 by 100 has s = 2 and t = 1, so the width fills up, the
// height is 100 / 2 = 50 and Y moves down by 25. With non-negative sizes, dividing by s happens
// only when s exceeds t, so s cannot be zero there.
TGPRectF FitRectF(const TGPRectF& Source, const TGPRectF& Target)
{
    const double s = AspectRatio(Source.Width, Source.Height);
    const double t = AspectRatio(Target.Width, Target.Height);
    const double width = s > t ? Target.Width : Target.Height * s;
    const double height = s > t ? Target.Width / s : Target.Height;
    return {float(Target.X + (Target.Width - width) / 2), float(Target.Y + (Target.Height - height) / 2),
            float(width), float(height)};
}

// Integer counterpart of FitRectF. Position and size are rounded separately, at the very end, so
// that the ratio itself is worked out without rounding.
TGPRect FitRect(const TGPRect& Source, const TGPRect& Target)
{
    const double s = AspectRatio(Source.Width, Source.Height);
    const double t = AspectRatio(Target.Width, Target.Height);
    const double width = s > t ? Target.Width : Target.Height * s;
    const double height = s > t ? Target.Width / s : Target.Height;
    return {Target.X + Round((Target.Width - width) / 2), Target.Y + Round((Target.Height - height) / 2),
            Round(width), Round(height)};
}

// Builds the scaled size at the origin and then moves it, so R grows or shrinks about its own
// centre.
TGPRectF ScaleRectF(const TGPRectF& R, float Factor)
{
    TGPRectF result{0, 0, R.Width * Factor, R.Height * Factor};
    CenterRectFAt(result, RectFCenter(R));
    return result;
}

// Compares exactly, without a tolerance; values that went through different arithmetic may differ
// in the last bit and count as unequal.
bool RectFEqual(const TGPRectF& A, const TGPRectF& B)
{
    return A.X == B.X && A.Y == B.Y && A.Width == B.Width && A.Height == B.Height;
}

bool RectFInRectF(const TGPRectF& Inner, const TGPRectF& Outer)
{
    return Inner.X >= Outer.X && Inner.Y >= Outer.Y && RectFRight(Inner) <= RectFRight(Outer) &&
           RectFBottom(Inner) <= RectFBottom(Outer);
}

// All four edges belong to the rectangle, so a point on the shared edge of two neighbours is
// inside both.
bool PtInRectF(const TGPRectF& R, float X, float Y)
{
    return R.X <= X && X <= R.X + R.Width && R.Y <= Y && Y <= R.Y + R.Height;
}

bool PtInRectF(const TGPRectF& R, const TGPPointF& P)
{
    return PtInRectF(R, P.X, P.Y);
}

bool PtInRectF(const TGPRectF& R, const TPoint& P)
{
    return PtInRectF(R, float(P.X), float(P.Y));
}

// Includes the right and bottom edges as well; AddCalloutRect relies on this test to decide
// whether a beak is needed.
bool PtInGPRect(const TGPRect& R, const TGPPoint& P)
{
    return R.X <= P.X && P.X <= R.X + R.Width && R.Y <= P.Y && P.Y <= R.Y + R.Height;
}

TGPRectF RotatedRectBounds(const TGPRectF& R, double Angle)
{
    return RotatedRectBoundsAt(RectFCenter(R), R, Angle);
}

// Turns the four corners about Center and takes the smallest upright rectangle around them. Angle
// is in radians. All corners are needed because which of them ends up outermost depends on the
// angle.
TGPRectF RotatedRectBoundsAt(const TGPPointF& Center, const TGPRectF& R, double Angle)
{
    const float right = R.X + R.Width, bottom = R.Y + R.Height;
    const TGPPointF corners[4] = {
        RotatePoint(Center, {R.X, R.Y}, Angle), RotatePoint(Center, {right, R.Y}, Angle),
        RotatePoint(Center, {right, bottom}, Angle), RotatePoint(Center, {R.X, bottom}, Angle)};
    float minX = corners[0].X, maxX = corners[0].X, minY = corners[0].Y, maxY = corners[0].Y;
    for (const TGPPointF& p : corners) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

TGPRectF QuarterTurnRectF(const TGPRectF& R)
{
    return QuarterTurnRectFAt(RectFCenter(R), R);
}

// A quarter turn maps corners onto corners, so three of them suffice: the old bottom left becomes
// the new top left. A 40 by 20 rectangle at the origin, turned about (20, 10), gives bottomLeft
// (10, -10), topLeft (30, -10) and topRight (30, 30), hence X 10, Y -10, Width 20, Height 40.
TGPRectF QuarterTurnRectFAt(const TGPPointF& Center, const TGPRectF& R)
{
    constexpr double quarter = std::numbers::pi / 2;
    const TGPPointF topLeft = RotatePoint(Center, {R.X, R.Y}, quarter);
    const TGPPointF topRight = RotatePoint(Center, {R.X + R.Width, R.Y}, quarter);
    const TGPPointF bottomLeft = RotatePoint(Center, {R.X, R.Y + R.Height}, quarter);
    return {bottomLeft.X, bottomLeft.Y, topLeft.X - bottomLeft.X, topRight.Y - topLeft.Y};
}

// ---------------------------------------------------------------- point geometry

TGPPointF PointFPlus(const TGPPointF& A, const TGPPointF& B)
{
    return {A.X + B.X, A.Y + B.Y};
}

float PointDistance(const TGPPointF& A, const TGPPointF& B)
{
    return float(std::hypot(double(B.X) - A.X, double(B.Y) - A.Y));
}

bool PointNear(const TGPPointF& A, const TGPPointF& B, float Dist)
{
    return PointDistance(A, B) <= Dist;
}

// Result in radians, from -pi to pi. The branch for dx == 0 matters for coincident points: they
// give -pi / 2, where atan2 would give 0.
double LineAngle(const TGPPointF& A, const TGPPointF& B)
{
    const double dx = double(B.X) - A.X;
    const double dy = double(B.Y) - A.Y;
    if (dx == 0)
        return dy > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    return std::atan2(dy, dx);
}

// With Y pointing down, a positive angle turns clockwise on screen. The arithmetic runs in double
// and is narrowed to float once, at the end.
TGPPointF RotatePoint(const TGPPointF& Center, const TGPPointF& P, double Angle)
{
    const double c = std::cos(Angle), s = std::sin(Angle);
    const double dx = double(P.X) - Center.X, dy = double(P.Y) - Center.Y;
    return {float(Center.X + dx * c - dy * s), float(Center.Y + dx * s + dy * c)};
}

// Treats both lines as segments, end points included, and writes P only when it returns true. For
// (0,0)-(10,10) and (0,10)-(10,0), d is 200, u and v are both 0.5, and P becomes (5, 5).
bool LinesIntersect(const TGPPointF& P1, const TGPPointF& P2, const TGPPointF& P3, const TGPPointF& P4,
                    TGPPointF& P)
{
    const double x1 = P1.X, y1 = P1.Y, x2 = P2.X, y2 = P2.Y;
    const double x3 = P3.X, y3 = P3.Y, x4 = P4.X, y4 = P4.Y;
    const double d = (x4 - x3) * (y2 - y1) - (y4 - y3) * (x2 - x1);
    // A zero d means parallel lines or a segment without length. Segments lying on top of each
    // other therefore count as not intersecting.
    if (d == 0)
        return false;
    const double u = ((x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1)) / d; // along P3-P4
    if (u < 0 || u > 1)
        return false;
    const double v = ((x4 - x1) * (y3 - y1) - (y4 - y1) * (x3 - x1)) / d; // along P1-P2
    if (v < 0 || v > 1)
        return false;
    P = {float(x3 + u * (x4 - x3)), float(y3 + u * (y4 - y3))};
    return true;
}

// ---------------------------------------------------------------- paths and regions

TGPRectF PathBounds(const TGPGraphicsPath& Path)
{
    TGPRectF r;
    Path.GetBounds(&r);
    return r;
}

// Grows the path by d on each side by scaling it, not by offsetting its outline, so inner details
// and holes grow in proportion. A width of 100 with d = 5 gives a factor of 1.1 and a new width of
// 110.
void InflatePath(TGPGraphicsPath* Path, float d)
{
    TGPRectF before;
    Path->GetBounds(&before);
    // An axis without extent has nothing to scale against.
    const float sx = before.Width != 0 ? 2 * d / before.Width + 1 : 1;
    const float sy = before.Height != 0 ? 2 * d / before.Height + 1 : 1;
    TGPMatrix scale;
    scale.Scale(sx, sy);
    Path->Transform(&scale);

    // Scaling works from the coordinate origin and so shifts the path; this second step brings the
    // centre back. A path from X 50, 100 wide, scales to X 55 and width 110; the move is 50 - 55 -
    // 5 = -10, leaving it at X 45.
    TGPRectF after;
    Path->GetBounds(&after);
    TGPMatrix move;
    move.Translate(before.X - after.X + (before.Width - after.Width) / 2,
                   before.Y - after.Y + (before.Height - after.Height) / 2);
    Path->Transform(&move);
}

// Intersects a clone, which leaves A and B unchanged, and counts the rectangles that make up the
// result. Needs no graphics object, unlike RegionsOverlap, which asks whether the common part is
// empty on a given one.
bool RegionsIntersect(const TGPRegion* A, const TGPRegion* B)
{
    const std::unique_ptr<TGPRegion> common(A->Clone());
    common->Intersect(B);
    const TGPMatrix identity;
    return common->GetRegionScansCount(&identity) > 0;
}

bool RegionsOverlap(TGPGraphics* Graphics, const TGPRegion* A, const TGPRegion* B)
{
    const std::unique_ptr<TGPRegion> common(A->Clone());
    common->Intersect(B);
    return !common->IsEmpty(Graphics);
}
