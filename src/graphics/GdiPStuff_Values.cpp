// Colour conversions, point, size and rectangle makers, font styles.
#include "graphics/GdiPStuff.h"

#include "platform/win/QtTypes.h"
#include "platform/win/SysColors.h"

#include <cmath>

namespace {

// TColor keeps red in its lowest byte and blue in the third, the reverse of ARGB: 0x00FF8000 with
// alpha 0xFF becomes 0xFF0080FF.
ARGB SwapToARGB(uint8_t alpha, TColor color)
{
    return ComposeARGB(alpha, uint8_t(color), uint8_t(color >> 8), uint8_t(color >> 16));
}

} // namespace

// ---------------------------------------------------------------- colours

ARGB ColorToARGB(TColor Color)
{
    // Tested before the conversion, because what follows always gets full alpha and would be drawn
    // opaque.
    if (Color == clNoColor || Color == clNone || Color == clDefault)
        return 0;
    return SwapToARGB(0xFF, ColorToRGB(Color));
}

ARGB ColorRefToARGB(uint8_t Alpha, TColor Color)
{
    // Takes the colour bytes as they are, without resolving system colours or the no-colour
    // constants, so Color must be a plain RGB value.
    return SwapToARGB(Alpha, Color);
}

TColor ARGBToColor(ARGB Color)
{
    // The alpha is lost: 0xFF0080FF and 0x800080FF both give 0x00FF8000.
    return TColor(GetRed(Color)) | TColor(GetGreen(Color)) << 8 | TColor(GetBlue(Color)) << 16;
}

void ARGBToColorAlpha(ARGB Color, uint8_t& Alpha, TColor& RGB)
{
    Alpha = GetAlpha(Color);
    RGB = ARGBToColor(Color);
}

void GetRGBBytes(ARGB Color, uint8_t& R, uint8_t& G, uint8_t& B)
{
    R = GetRed(Color);
    G = GetGreen(Color);
    B = GetBlue(Color);
}

ARGB ComposeARGB(uint8_t R, uint8_t G, uint8_t B)
{
    // Three arguments mean an opaque colour; with four, alpha comes first.
    return ComposeARGB(0xFF, R, G, B);
}

ARGB ComposeARGB(uint8_t A, uint8_t R, uint8_t G, uint8_t B)
{
    // Widened before shifting, since a byte would be promoted to a signed int and a high alpha
    // would reach its sign bit.
    return ARGB(A) << GPColor::AlphaShift | ARGB(R) << GPColor::RedShift | ARGB(G) << GPColor::GreenShift |
           ARGB(B) << GPColor::BlueShift;
}

uint8_t GetAlpha(ARGB Color)
{
    // The cast keeps just the lowest byte, so no mask is needed.
    return uint8_t(Color >> GPColor::AlphaShift);
}

uint8_t GetRed(ARGB Color)
{
    return uint8_t(Color >> GPColor::RedShift);
}

uint8_t GetGreen(ARGB Color)
{
    return uint8_t(Color >> GPColor::GreenShift);
}

uint8_t GetBlue(ARGB Color)
{
    return uint8_t(Color >> GPColor::BlueShift);
}

ARGB ChangeAlpha(uint8_t Alpha, ARGB Color)
{
    // Replaces the alpha instead of scaling it.
    return (Color & 0x00FFFFFFu) | ARGB(Alpha) << GPColor::AlphaShift;
}

// ---------------------------------------------------------------- points and sizes

TGPPoint MakePoint(int32_t X, int32_t Y)
{
    return {X, Y};
}

TGPPoint MakePoint(const TPoint& P)
{
    return {P.X, P.Y};
}

TGPPointF MakePoint(float X, float Y)
{
    return {X, Y};
}

TGPPointF MakePointF(int32_t X, int32_t Y)
{
    return {float(X), float(Y)};
}

TGPPointF PointToPointF(const TGPPoint& P)
{
    return {float(P.X), float(P.Y)};
}

TGPPointF PointF(float X, float Y)
{
    return {X, Y};
}

TGPPoint PointFToPoint(const TGPPointF& P)
{
    return {Round(P.X), Round(P.Y)};
}

TGPSizeF MakeSize(float Width, float Height)
{
    return {Width, Height};
}

TGPSize MakeSize(int32_t Width, int32_t Height)
{
    return {Width, Height};
}

TCharacterRange MakeCharRange(int32_t First, int32_t Length)
{
    return {First, Length};
}

// ---------------------------------------------------------------- rectangles

namespace {

// A negative extent moves the origin by it and turns positive.
template <typename R, typename T> R Normalised(T X, T Y, T Width, T Height)
{
    // The origin has to move before the sign is flipped: X 10 with Width -4 becomes X 6 with Width
    // 4.
    if (Width < 0) {
        X += Width;
        Width = -Width;
    }
    if (Height < 0) {
        Y += Height;
        Height = -Height;
    }
    return {X, Y, Width, Height};
}

} // namespace

TGPRectF MakeRect(float X, float Y, float Width, float Height)
{
    return Normalised<TGPRectF>(X, Y, Width, Height);
}

TGPRect MakeRect(int32_t X, int32_t Y, int32_t Width, int32_t Height)
{
    return Normalised<TGPRect>(X, Y, Width, Height);
}

TGPRectF MakeRectLTRB(float Left, float Top, float Right, float Bottom)
{
    // Swapped edges are put right by MakeRect: Left 10 and Right 4 give X 4 and Width 6.
    return MakeRect(Left, Top, Right - Left, Bottom - Top);
}

TGPRectF MakeRect(const TRect& R)
{
    // Not normalised, so a Right smaller than Left stays a negative width.
    return {float(R.Left), float(R.Top), float(R.Right - R.Left), float(R.Bottom - R.Top)};
}

TGPRect MakeRectI(const TRect& R)
{
    return {R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top};
}

TGPRectF MakeRect(const TGPPointF& P1, const TGPPointF& P2)
{
    // P1 stays the origin even when P2 lies left of or above it; the extent is then negative.
    return {P1.X, P1.Y, P2.X - P1.X, P2.Y - P1.Y};
}

TGPRect MakeRect(const TPoint& P1, const TPoint& P2)
{
    return {P1.X, P1.Y, P2.X - P1.X, P2.Y - P1.Y};
}

TGPRectF RectToRectF(const TGPRect& R)
{
    return {float(R.X), float(R.Y), float(R.Width), float(R.Height)};
}

TGPRect RectFToRect(const TGPRectF& R)
{
    // The extent is rounded by itself, not from the far edge: X 0.4 and Width 1.4 give 0 and 1,
    // although the right edge was at 1.8.
    return {Round(R.X), Round(R.Y), Round(R.Width), Round(R.Height)};
}

TRect GPRectToRect(const TGPRect& R)
{
    return {R.X, R.Y, R.X + R.Width, R.Y + R.Height};
}

TRect RectFToTRect(const TGPRectF& R)
{
    return GPRectToRect(RectFToRect(R));
}

TRect RectFToTRectOffset(const TGPRectF& R, float DX, float DY)
{
    // The offset is added before rounding, so fractions count together: 0.4 plus 0.4 rounds to 1.
    return GPRectToRect({Round(R.X + DX), Round(R.Y + DY), Round(R.Width), Round(R.Height)});
}

float RectFRight(const TGPRectF& R)
{
    return R.X + R.Width;
}

float RectFBottom(const TGPRectF& R)
{
    return R.Y + R.Height;
}

// ---------------------------------------------------------------- font styles

int32_t FontStylesToGPStyle(TFontStyles Style)
{
    // Bold and italic pass through with their bits unchanged; other style bits are dropped.
    return Style & (FontStyleBold | FontStyleItalic);
}
