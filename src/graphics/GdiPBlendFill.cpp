/*
 * Paints two-colour gradients, runs of colour segments and a hue ramp through GDI+, and holds the
 * style and colour pair that describe a gradient. FillRectBlend and FillPathBlend sort a style
 * into one of four kinds: those that PlainBrush can express as a single brush, the conic fan, the
 * edge-to-centre gradients, and the shapes set inside the rectangle by FillPathStyle. The variants
 * taking a TColorInfo set a clip first and then go through FillRectBlend. Changes of clip and
 * smoothing sit under a TGPStateGuard, so the caller's state comes back on every return. The
 * segment functions all end in FillSegments and hand Index back to the caller, so the colour
 * sequence can run on from one edge to the next.
 */
#include "graphics/GdiPBlendFill.h"

#include "foundation/Filer.h"
#include "graphics/GPColors.h"
#include "graphics/GdiPStuff.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// ---------------------------------------------------------------- TBlendInfo

TBlendInfo::TBlendInfo() : FColor1(0xFF0000FF), FColor2(0xFF00FFFF), FFill(bfVert) {}

TBlendInfo::TBlendInfo(TBlendFillType Fill, ARGB Color1, ARGB Color2)
    : FColor1(Color1), FColor2(Color2), FFill(Fill)
{}

void TBlendInfo::Copy(const TBlendInfo& Source)
{
    AssignFields(*this, Source);
}

// Joins each separate alpha and colour into one ARGB value. The ReadV methods pass through here
// too, so the old records are converted in this one place.
void TBlendInfo::Copy(const TColorInfo& Source)
{
    FColor1 = ColorRefToARGB(Source.ciAlpha1, Source.ciColor1);
    FColor2 = ColorRefToARGB(Source.ciAlpha2, Source.ciColor2);
    FFill = Source.ciFill;
}

// Only the alphas count, not the style: a gradient between two opaque colours passes, while a half
// transparent colour 2 fails even if the style paints colour 1 alone.
bool TBlendInfo::IsSolidFill() const
{
    return GetAlpha(FColor1) == 255 && GetAlpha(FColor2) == 255;
}

void TBlendInfo::Read(TReader& Reader)
{
    ReadFields(*this, Reader, Reader.FileVersion());
}

void TBlendInfo::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
}

// The older layouts are read into a TColorInfo first, because they are not stored as the field
// list that Read and Write use.
void TBlendInfo::ReadV2(TReader& Reader)
{
    TColorInfo info;
    ReadColorInfoV2(Reader, info);
    Copy(info);
}

void TBlendInfo::ReadV3(TReader& Reader)
{
    TColorInfo info;
    ReadColorInfoV3(Reader, info);
    Copy(info);
}

void TBlendInfo::ReadV10(TReader& Reader)
{
    TColorInfo info;
    ReadColorInfoV10(Reader, info);
    Copy(info);
}

// ---------------------------------------------------------------- renderer

namespace {

// Relies on bfColor1 being the first and bfDiagBackw the last enumerator; a style added outside
// that range would paint nothing.
bool ValidStyle(TBlendFillType Style)
{
    return Style >= bfColor1 && Style <= bfDiagBackw;
}

// One colour channel at step i of 128: i = 0 gives c2 and i = 128 gives c1. With 200 in c1 and 100
// in c2, step 32 gives 100 + 100 * 32 / 128 = 125. The result stays between the two channel
// values, so the cast to a byte cannot overflow.
uint8_t RampChannel(ARGB c1, ARGB c2, int shift, int i)
{
    const double ch1 = (c1 >> shift) & 0xFF;
    const double ch2 = (c2 >> shift) & 0xFF;
    return static_cast<uint8_t>(std::nearbyint(ch2 + (ch1 - ch2) * i / 128.0));
}

// Colour 2 towards the right, colour 1 towards the left, in 129 wedges above
// and mirrored below the centre; without anti-aliasing so no seams show.
void ConicFan(TGPGraphics* Graphics, const TGPRectF& Rect, ARGB Color1, ARGB Color2,
              const TGPGraphicsPath* Clip)
{
    // Both the smoothing mode and the clip set below are undone when the guard goes out of scope.
    TGPStateGuard state(Graphics);
    Graphics->SetSmoothingMode(SmoothingModeHighSpeed);
    if (Clip)
        Graphics->SetClip(Clip, CombineModeIntersect);
    else
        Graphics->IntersectClip(Rect);

    const TGPPointF c{Rect.X + Rect.Width / 2, Rect.Y + Rect.Height / 2};
    // The fan has to cover the corners, and the clip trims the rest. The radius is the diagonal of
    // a square on the longer side: for 100 x 60 it is 141, while the corners are only about 58
    // from the centre.
    const double m = std::nearbyint(std::max(Rect.Width, Rect.Height));
    const double r = std::nearbyint(std::sqrt(2 * m * m));
    TGPPointF upper{float(c.X + r), c.Y};
    TGPPointF lower = upper;
    TGPSolidBrush brush(Color2);
    // Wedge k spans the angle from step k - 1 to step k, each 180 / 128 degrees wide. At k = 0
    // both rim points coincide, so that wedge has no area; it only sets the starting point.
    for (int k = 0; k <= 128; ++k) {
        const ARGB colour = k == 0 ? Color2
                                   : ARGB(RampChannel(Color1, Color2, 24, k)) << 24 |
                                         ARGB(RampChannel(Color1, Color2, 16, k)) << 16 |
                                         ARGB(RampChannel(Color1, Color2, 8, k)) << 8 |
                                         ARGB(RampChannel(Color1, Color2, 0, k));
        // Negative angles turn upwards because y grows downwards: k = 64 points straight up and k
        // = 128 to the left. The lower half reuses the same x with the sine's sign reversed.
        const double a = -k * std::numbers::pi / 128;
        const TGPPointF nextUpper{float(c.X + r * std::cos(a)), float(c.Y + r * std::sin(a))};
        const TGPPointF nextLower{nextUpper.X, float(c.Y - r * std::sin(a))};
        brush.SetColor(colour);
        const TGPPointF top[3] = {c, upper, nextUpper};
        const TGPPointF bottom[3] = {c, lower, nextLower};
        Graphics->FillPolygon(&brush, top, 3);
        Graphics->FillPolygon(&brush, bottom, 3);
        upper = nextUpper;
        lower = nextLower;
    }
}

// The linear and solid styles' brush over Rect; null for the others.
std::unique_ptr<TGPBrush> PlainBrush(const TGPRectF& Rect, ARGB Color1, ARGB Color2, TBlendFillType Style)
{
    // A blend factor of 0 means colour 1 and 1 means colour 2. The mirrored styles therefore have
    // colour 1 at both ends and colour 2 in the middle; the diagonal ones reach only 0.8 of colour
    // 2 there.
    static const float MirrorFactors[3] = {0, 1, 0};
    static const float MirrorPositions[3] = {0, 0.5f, 1};
    static const float DiagFactors[5] = {0, 0.5f, 0.8f, 0.5f, 0};
    static const float DiagPositions[5] = {0, 0.2f, 0.5f, 0.8f, 1};
    switch (Style) {
    case bfColor1:
        return std::make_unique<TGPSolidBrush>(Color1);
    case bfColor2:
        return std::make_unique<TGPSolidBrush>(Color2);
    case bfVert:
    case bfVertM:
    case bfHorz:
    case bfHorzM: {
        const bool vert = Style == bfVert || Style == bfVertM;
        auto brush = std::make_unique<TGPLinearGradientBrush>(
            Rect, Color1, Color2, vert ? LinearGradientModeVertical : LinearGradientModeHorizontal);
        if (Style == bfVertM || Style == bfHorzM)
            brush->SetBlend(MirrorFactors, MirrorPositions, 3);
        return brush;
    }
    // The reversed styles are the plain ones with the two colours swapped.
    case bfVertR:
        return std::make_unique<TGPLinearGradientBrush>(Rect, Color2, Color1, LinearGradientModeVertical);
    case bfHorzR:
        return std::make_unique<TGPLinearGradientBrush>(Rect, Color2, Color1, LinearGradientModeHorizontal);
    case bfDiagTL:
    case bfDiagTR:
    case bfDiagBL:
    case bfDiagBR: {
        // The angle is measured clockwise from the x axis and gives the direction from colour 1 to
        // colour 2. At 45 degrees the gradient runs down to the right, so colour 1 lies in the top
        // left corner; the other three start from their own corners in the same way.
        const float angle = Style == bfDiagTL   ? 45.0f
                            : Style == bfDiagTR ? 135.0f
                            : Style == bfDiagBL ? -45.0f
                                                : 225.0f;
        return std::make_unique<TGPLinearGradientBrush>(Rect, Color1, Color2, angle, false);
    }
    case bfDiagForew:
    case bfDiagBackw: {
        auto brush = std::make_unique<TGPLinearGradientBrush>(
            Rect, Color1, Color2,
            Style == bfDiagForew ? LinearGradientModeForwardDiagonal : LinearGradientModeBackwardDiagonal);
        brush->SetBlend(DiagFactors, DiagPositions, 5);
        return brush;
    }
    // Null is no error here: it tells FillRectBlend and FillPathBlend to try the other kinds of
    // style.
    default:
        return nullptr;
    }
}

bool IsPathStyle(TBlendFillType Style)
{
    // Depends on the enumerators from bfSquareM to bfOval being contiguous; each of them needs a
    // case in AddStyleShape.
    return (Style >= bfSquareM && Style <= bfOval);
}

TGPRectF RoundedRect(const TGPRectF& R)
{
    return {float(std::nearbyint(R.X)), float(std::nearbyint(R.Y)), float(std::nearbyint(R.Width)),
            float(std::nearbyint(R.Height))};
}

// The square of R's shorter side, placed in R as the style says.
TGPRectF StyleSquare(const TGPRectF& R, TBlendFillType Style)
{
    // For R at 0, 0 with 100 x 40 the side is 40. Centred, x is 30; the left styles move it to 0
    // and the right ones to 60, while y stays 0 because the height is used up.
    const float side = std::min(R.Width, R.Height);
    float x = R.X + (R.Width - side) / 2;
    float y = R.Y + (R.Height - side) / 2;
    if (Style == bfSquareTL || Style == bfSquareBL)
        x = R.X;
    if (Style == bfSquareTR || Style == bfSquareBR)
        x = R.X + R.Width - side;
    if (Style == bfSquareTL || Style == bfSquareTR)
        y = R.Y;
    if (Style == bfSquareBL || Style == bfSquareBR)
        y = R.Y + R.Height - side;
    return {x, y, side, side};
}

void AddStyleShape(TGPGraphicsPath& Path, const TGPRectF& R, TBlendFillType Style)
{
    switch (Style) {
    case bfSquareM:
    case bfSquareTL:
    case bfSquareTR:
    case bfSquareBL:
    case bfSquareBR:
        Path.AddRectangle(StyleSquare(RoundedRect(R), Style));
        break;
    case bfRectM:
    case bfRectTL:
    case bfRectTR:
    case bfRectBL:
    case bfRectBR:
        Path.AddRectangle(RoundedRect(R));
        break;
    case bfCircular:
        Path.AddEllipse(StyleSquare(R, bfSquareM));
        break;
    case bfElliptic:
        Path.AddEllipse(R);
        break;
    case bfRounded:
    case bfOval: {
        // The corner size is a tenth of the shorter side for bfRounded and half of it for bfOval,
        // so a 100 x 40 rectangle gets 4 or 20.
        const float size = std::min(R.Width, R.Height) / (Style == bfRounded ? 10 : 2);
        Path.AddRoundRect(R, size, size);
        break;
    }
    default:
        break;
    }
}

// Returns false and leaves Centre untouched for styles not tied to a corner; the path gradient
// then keeps its default centre.
bool CornerCentre(const TGPRectF& R, TBlendFillType Style, TGPPointF& Centre)
{
    switch (Style) {
    case bfSquareTL:
    case bfRectTL:
        Centre = {R.X, R.Y};
        return true;
    case bfSquareTR:
    case bfRectTR:
        Centre = {R.X + R.Width, R.Y};
        return true;
    case bfSquareBL:
    case bfRectBL:
        Centre = {R.X, R.Y + R.Height};
        return true;
    case bfSquareBR:
    case bfRectBR:
        Centre = {R.X + R.Width, R.Y + R.Height};
        return true;
    default:
        return false;
    }
}

// Colour 1 outside the style's shape, the path gradient inside it. Both parts
// are filled as paths of the same outline so that their edges meet exactly.
void FillPathStyle(TGPGraphics* Graphics, const TGPRectF& R, ARGB Color1, ARGB Color2, TBlendFillType Style,
                   bool UseFocus, float FocusX, float FocusY)
{
    TGPGraphicsPath path(FillModeAlternate);
    AddStyleShape(path, R, Style);
    // With bfRectM the shape is R itself apart from rounding, so no surround is filled and the
    // gradient is painted straight onto R.
    const bool clipped = Style != bfRectM;
    if (clipped) {
        TGPGraphicsPath outside(FillModeAlternate);
        outside.AddRectangle(R);
        // Under the alternate fill mode the shape inside the rectangle becomes a hole, so colour 1
        // does not lie beneath the gradient. That matters for translucent colours, which would
        // otherwise be blended twice.
        outside.AddPath(&path, false);
        const TGPSolidBrush brush(Color1);
        Graphics->FillPath(&brush, &outside);
    }
    TGPPathGradientBrush brush(&path);
    brush.SetCenterColor(Color2);
    // One surround colour applies to the whole outline. The count is passed by a variable because
    // the call takes it as an in and out argument.
    int32_t count = 1;
    brush.SetSurroundColors(&Color1, count);
    TGPPointF centre;
    if (CornerCentre(R, Style, centre))
        brush.SetCenterPoint(centre);
    // Focus scales turn the centre point into an area of plain colour 2, sized as a fraction of
    // the shape: 0.75 leaves the outer quarter for the transition.
    if (UseFocus)
        brush.SetFocusScales(FocusX, FocusY);
    if (clipped)
        Graphics->FillPath(&brush, &path);
    else
        Graphics->FillRectangle(&brush, R);
}

void SetInwardColours(TGPPathGradientBrush& Brush, ARGB Color1, ARGB Color2, TBlendFillType Style)
{
    // In a path gradient position 0 is the outline and 1 the centre. bfToOuter thus has colour 2
    // on the outline and colour 1 in the centre, and bfToInner the reverse.
    const ARGB colours[2] = {Style == bfToOuter ? Color2 : Color1, Style == bfToOuter ? Color1 : Color2};
    const float positions[2] = {0, 1};
    Brush.SetInterpolationColors(colours, positions, 2);
}

} // namespace

void FillRectBlend(TGPGraphics* Graphics, const TGPRectF& Rect, ARGB Color1, ARGB Color2,
                   TBlendFillType Style, bool UseFocus, float FocusX, float FocusY)
{
    if (!Graphics)
        return;
    TGPStateGuard state(Graphics);
    Graphics->IntersectClip(Rect);
    if (!ValidStyle(Style))
        return;
    // The brushes are laid out on a rectangle enlarged by 1 while the clip stays at Rect. A linear
    // gradient brush repeats at its bounds, and this keeps the start of the repetition out of the
    // visible area.
    const TGPRectF R = InflatedRectF(Rect, 1, 1);
    if (const auto brush = PlainBrush(R, Color1, Color2, Style)) {
        Graphics->FillRectangle(brush.get(), R);
    } else if (Style == bfConic) {
        // Takes Rect and not R, as the fan already reaches beyond the rectangle and clips itself.
        ConicFan(Graphics, Rect, Color1, Color2, nullptr);
    } else if (Style == bfToOuter || Style == bfToInner) {
        TGPGraphicsPath path;
        path.AddRectangle(R);
        TGPPathGradientBrush brush(&path);
        SetInwardColours(brush, Color1, Color2, Style);
        Graphics->FillPath(&brush, &path);
    } else if (IsPathStyle(Style)) {
        FillPathStyle(Graphics, R, Color1, Color2, Style, UseFocus, FocusX, FocusY);
    }
}

void FillPathBlend(TGPGraphics* Graphics, const TGPGraphicsPath* Path, const TGPRectF& Rect,
                   const TBlendInfo* BlendInfo)
{
    if (!Graphics || !Path || !BlendInfo)
        return;
    const ARGB c1 = BlendInfo->Color1();
    const ARGB c2 = BlendInfo->Color2();
    const TBlendFillType style = BlendInfo->Fill();
    if (!ValidStyle(style))
        return;
    // The brush is laid out on Rect but fills Path directly, without a clip, so the outline can
    // still be anti-aliased.
    if (const auto brush = PlainBrush(Rect, c1, c2, style)) {
        Graphics->FillPath(brush.get(), Path);
    } else if (style == bfConic) {
        ConicFan(Graphics, Rect, c1, c2, Path);
    } else if (style == bfToOuter || style == bfToInner) {
        // The gradient follows the outline of Path itself; Rect has no influence on these two
        // styles.
        TGPPathGradientBrush brush(Path);
        SetInwardColours(brush, c1, c2, style);
        Graphics->FillPath(&brush, Path);
    } else if (IsPathStyle(style)) {
        TGPStateGuard state(Graphics);
        // FillPathStyle paints the whole of Rect, surround included, so Path must limit it as a
        // clip.
        Graphics->SetClip(Path, CombineModeIntersect);
        FillPathStyle(Graphics, Rect, c1, c2, style, false, 0, 0);
    }
}

void FillRectBlendInfo(TGPGraphics* Graphics, const TGPRectF& Rect, const TBlendInfo* BlendInfo)
{
    if (BlendInfo)
        FillRectBlend(Graphics, Rect, BlendInfo->Color1(), BlendInfo->Color2(), BlendInfo->Fill());
}

// Unlike FillPathBlend this uses Path as a clip for every style, and FillRectBlend then narrows it
// to Rect, so parts of Path outside Rect stay unpainted.
void FillPathBlendColorInfo(TGPGraphics* Graphics, const TGPGraphicsPath* Path, const TGPRectF& Rect,
                            const TColorInfo& ColorInfo)
{
    if (!Graphics || !Path)
        return;
    TGPStateGuard state(Graphics);
    Graphics->SetClip(Path, CombineModeIntersect);
    FillRectBlend(Graphics, Rect, ColorRefToARGB(ColorInfo.ciAlpha1, ColorInfo.ciColor1),
                  ColorRefToARGB(ColorInfo.ciAlpha2, ColorInfo.ciColor2), ColorInfo.ciFill);
}

void FillRectBlendColorInfo(TGPGraphics* Graphics, const TGPRectF& ClipRect, const TGPRectF& Rect,
                            const TColorInfo& ColorInfo)
{
    if (!Graphics)
        return;
    TGPStateGuard state(Graphics);
    // The gradient is still spread over the whole of Rect; ClipRect only selects the part that
    // shows. A partial repaint therefore gets the same colours as a full one.
    Graphics->IntersectClip(ClipRect);
    FillRectBlend(Graphics, Rect, ColorRefToARGB(ColorInfo.ciAlpha1, ColorInfo.ciColor1),
                  ColorRefToARGB(ColorInfo.ciAlpha2, ColorInfo.ciColor2), ColorInfo.ciFill);
}

// ---------------------------------------------------------------- colour segments

namespace {

enum class TSegmentEdge
{
    Top,
    Right,
    Bottom,
    Left
};

// The current colour and the next one; the index advances by one.
void TakeColours(const TGPColors& Colors, int32_t& Index, ARGB& Current, ARGB& Next)
{
    // Colors must not be empty, which FillSegments checks beforehand. With three colours and Index
    // 2, the segment runs from Colors[2] to Colors[0] and Index becomes 0. An Index out of range
    // restarts at 0, and a single colour yields the same value twice.
    const int32_t n = int32_t(Colors.size());
    if (Index < 0 || Index >= n)
        Index = 0;
    Current = Colors[size_t(Index)];
    Index = Index + 1 >= n ? 0 : Index + 1;
    Next = Colors[size_t(Index)];
}

void FillSegment(TGPGraphics* Graphics, const TGPRectF& Segment, ARGB From, ARGB To, bool Vertical)
{
    TGPStateGuard state(Graphics);
    Graphics->SetSmoothingMode(SmoothingModeHighSpeed);
    Graphics->IntersectClip(Segment);
    // As in FillRectBlend, the brush bounds lie outside the clip so that its repetition does not
    // show at the segment's ends.
    const TGPRectF r = InflatedRectF(Segment, 1, 1);
    const TGPLinearGradientBrush brush(r, From, To,
                                       Vertical ? LinearGradientModeVertical : LinearGradientModeHorizontal);
    Graphics->FillRectangle(&brush, r);
}

void FillSegments(TGPGraphics* Graphics, const TGPRectF& Rect, const TGPColors& Colors, int32_t& Index,
                  int32_t Count, float SegLength, TSegmentEdge Edge)
{
    if (!Graphics || Count <= 0 || Colors.empty())
        return;
    const bool vertical = Edge == TSegmentEdge::Right || Edge == TSegmentEdge::Left;
    const float edge = vertical ? Rect.Height : Rect.Width;
    // Three segments of 30 on an edge of 100 do not add up, so each becomes 33.3 long. Positions
    // always come from step; SegLength only sets how far a segment is painted.
    if (float(Count) * SegLength != edge)
        SegLength = edge / float(Count);
    const float step = edge / float(Count);
    for (int32_t n = 0; n < Count; ++n) {
        ARGB current = 0, next = 0;
        TakeColours(Colors, Index, current, next);
        switch (Edge) {
        case TSegmentEdge::Top:
            FillSegment(Graphics, {Rect.X + n * step, Rect.Y, step, Rect.Height}, current, next, false);
            break;
        case TSegmentEdge::Right:
            // The extra unit of length overlaps the neighbour, so fractional positions leave no
            // gap between segments.
            FillSegment(Graphics,
                        {Rect.X, Rect.Y + n * step, Rect.Width, std::min(SegLength + 1, Rect.Height)},
                        current, next, true);
            break;
        case TSegmentEdge::Bottom: {
            // This edge is walked from right to left: with Count 4 the first segment is number 3.
            // The brush still runs from left to right, so the colours are passed in reverse to
            // keep current at the end where the walk begins.
            const int32_t i = Count - 1 - n;
            FillSegment(Graphics,
                        {Rect.X + i * step, Rect.Y, std::min(SegLength + 1, Rect.Width), Rect.Height}, next,
                        current, false);
            break;
        }
        case TSegmentEdge::Left: {
            const int32_t i = Count - 1 - n;
            FillSegment(Graphics,
                        {Rect.X, Rect.Y + i * step, Rect.Width, std::min(SegLength + 1, Rect.Height)}, next,
                        current, true);
            break;
        }
        }
    }
}

void FillSegmentsOnBitmap(TGPBitmap* Bitmap, const TGPRectF& Rect, const TGPColors& Colors, int32_t& Index,
                          int32_t Count, float SegLength, TSegmentEdge Edge)
{
    if (!Bitmap)
        return;
    TGPGraphics graphics(Bitmap);
    // Makes Rect count in pixels of the bitmap.
    graphics.SetPageUnit(UnitPixel);
    FillSegments(&graphics, Rect, Colors, Index, Count, SegLength, Edge);
}

} // namespace

void FillColorSegmentsLeftToRight(TGPGraphics* Graphics, const TGPRectF& Rect, const TGPColors& Colors,
                                  int32_t& Index, int32_t Count, float SegLength)
{
    FillSegments(Graphics, Rect, Colors, Index, Count, SegLength, TSegmentEdge::Top);
}

void FillColorSegmentsLeftToRightBitmap(TGPBitmap* Bitmap, const TGPRectF& Rect, const TGPColors& Colors,
                                        int32_t& Index, int32_t Count, float SegLength)
{
    FillSegmentsOnBitmap(Bitmap, Rect, Colors, Index, Count, SegLength, TSegmentEdge::Top);
}

// The edge passed on decides both the axis and the direction: Right runs downwards, Bottom
// leftwards and Left upwards.
void FillColorSegmentsTopToBottomBitmap(TGPBitmap* Bitmap, const TGPRectF& Rect, const TGPColors& Colors,
                                        int32_t& Index, int32_t Count, float SegLength)
{
    FillSegmentsOnBitmap(Bitmap, Rect, Colors, Index, Count, SegLength, TSegmentEdge::Right);
}

void FillColorSegmentsRightToLeftBitmap(TGPBitmap* Bitmap, const TGPRectF& Rect, const TGPColors& Colors,
                                        int32_t& Index, int32_t Count, float SegLength)
{
    FillSegmentsOnBitmap(Bitmap, Rect, Colors, Index, Count, SegLength, TSegmentEdge::Bottom);
}

void FillColorSegmentsBottomToTopBitmap(TGPBitmap* Bitmap, const TGPRectF& Rect, const TGPColors& Colors,
                                        int32_t& Index, int32_t Count, float SegLength)
{
    FillSegmentsOnBitmap(Bitmap, Rect, Colors, Index, Count, SegLength, TSegmentEdge::Left);
}

// ---------------------------------------------------------------- hue spectrum

void FillHueSpectrum(TGPGraphics* Graphics, const TGPRectF& Rect)
{
    if (!Graphics)
        return;
    // Stops lie 30 degrees apart and include every multiple of 60, where an RGB channel turns from
    // rising or falling to constant. Straight ramps between them therefore follow the hue circle.
    // The positions must start at 0 and end at 1, as 0 / 12 and 12 / 12 do.
    ARGB colours[13];
    float positions[13];
    for (int i = 0; i <= 12; ++i) {
        colours[i] = HSVToARGB(i * 30, 100, 100);
        positions[i] = float(i) / 12;
    }
    // The two colours given here are replaced by the interpolation colours set next.
    TGPLinearGradientBrush brush(Rect, colours[0], colours[12], LinearGradientModeHorizontal);
    brush.SetInterpolationColors(colours, positions, 13);
    Graphics->FillRectangle(&brush, Rect);
}
