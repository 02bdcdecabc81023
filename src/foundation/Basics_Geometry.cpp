// Geometry routines of Basics.
#include "foundation/Basics.h"

#include "platform/gdiplus/GdiPlusBase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Round (ties to even) into the integer range; not-a-number gives 0.
int32_t RoundToInt(double v)
{
    if (std::isnan(v))
        return 0;
    return static_cast<int32_t>(std::nearbyint(std::clamp(v, -2147483648.0, 2147483647.0)));
}

} // namespace

// ---------------------------------------------------------------- geometry

TRect NormalizeRect(const TRect& R)
{
    return Rect(std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
                std::max(R.Top, R.Bottom));
}

TRect CenterRectIn(const TRect& A, const TRect& B)
{
    const int32_t left = (B.Left + B.Right - A.Width()) / 2;
    const int32_t top = (B.Top + B.Bottom - A.Height()) / 2;
    return Rect(left, top, left + A.Width(), top + A.Height());
}

TRect PlaceRect(const TRect& A, const TRect& B, int32_t HAlign, int32_t VAlign)
{
    const int32_t w = A.Width(), h = A.Height();
    int32_t left = B.Left;
    if (HAlign == 1)
        left = B.Right - w;
    else if (HAlign == 2)
        left = (B.Left + B.Right - w) / 2;
    int32_t top = B.Top;
    if (VAlign == 1)
        top = (B.Top + B.Bottom - h) / 2;
    else if (VAlign == 2)
        top = B.Bottom - h;
    return Rect(left, top, left + w, top + h);
}

TRect AlignedSquareInRect(const TRect& R, int32_t HAlign, int32_t VAlign)
{
    const int32_t side = std::min(R.Width(), R.Height());
    return PlaceRect(Rect(0, 0, side, side), R, HAlign, VAlign);
}

TRect FitRectKeepAspect(const TRect& A, const TRect& B)
{
    const double ratioA = A.Height() == 0 ? 1.0 : static_cast<double>(A.Width()) / A.Height();
    const double ratioB = B.Height() == 0 ? 1.0 : static_cast<double>(B.Width()) / B.Height();
    int32_t w, h;
    if (ratioA > ratioB) {
        w = B.Width();
        h = RoundToInt(B.Width() / ratioA);
    } else {
        h = B.Height();
        w = RoundToInt(B.Height() * ratioA);
    }
    return CenterRectIn(Rect(0, 0, w, h), B);
}

bool RectInsideRect(const TRect& A, const TRect& B)
{
    return A.Left >= B.Left && A.Top >= B.Top && A.Right <= B.Right && A.Bottom <= B.Bottom;
}

THitArea GetRectZone(const TRect& R, int32_t X, int32_t Y, int32_t Grow, int32_t Margin)
{
    const TRect g = Rect(R.Left - Grow, R.Top - Grow, R.Right + Grow, R.Bottom + Grow);
    if (X < g.Left || X > g.Right || Y < g.Top || Y > g.Bottom)
        return haNoHit;
    const int col = X <= g.Left + Margin ? 0 : X >= g.Right - Margin ? 2 : 1;
    const int row = Y <= g.Top + Margin ? 0 : Y >= g.Bottom - Margin ? 2 : 1;
    static const THitArea zones[3][3] = {
        {haTLeft, haTop, haTRight}, {haLeft, haCenter, haRight}, {haBLeft, haBottom, haBRight}};
    return zones[row][col];
}

void RotatePoint(int32_t& X, int32_t& Y, int32_t CX, int32_t CY, double Angle)
{
    const double dx = static_cast<double>(X) - CX, dy = static_cast<double>(Y) - CY;
    const double c = std::cos(Angle), s = std::sin(Angle);
    X = CX + RoundToInt(dx * c - dy * s);
    Y = CY + RoundToInt(dx * s + dy * c);
}

float CalcAngle(const TGPPointF& A, const TGPPointF& B)
{
    const float dx = B.X - A.X, dy = B.Y - A.Y;
    if (dx == 0)
        return static_cast<float>(dy > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2);
    return std::atan2(dy, dx);
}

TGPPointF MakePointF(float X, float Y)
{
    return TGPPointF{X, Y};
}
