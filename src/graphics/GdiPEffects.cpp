/*
 * Draws shadows, glows, soft and double outlines and background shapes from GDI+ paths. Most soft
 * effects use no blur: the same path is filled or stroked several times with low alpha, and the
 * overlapping passes add up to a falloff. The soft form of DrawInnerShadow and the shapes of
 * DrawBackgroundShape are instead rendered into a temporary bitmap, which is then drawn onto the
 * target. Functions that change the transform or the clip save the state first and restore it at
 * the end. A null graphics or path makes a drawing function return without painting.
 */
#include "graphics/GdiPEffects.h"

#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GPBmpStuff.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusRegion.h"

#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The offset of size d toward Direction.
TGPPointF DirectionOffset(TGPShadowDirection Direction, float d)
{
    // Positive y points down. A negative d gives the opposite direction, which DrawShadow uses to
    // step back towards the path.
    switch (Direction) {
    case sdBottomLeft:
        return {-d, d};
    case sdTopLeft:
        return {-d, -d};
    case sdTopRight:
        return {d, -d};
    case sdBottomRight:
        break;
    }
    return {d, d};
}

void SetQualityModes(TMyGraphics* Graphics)
{
    Graphics->SetSmoothingMode(SmoothingModeAntiAlias);
    Graphics->SetInterpolationMode(InterpolationModeHighQualityBicubic);
}

// Rounded to the nearest integer and capped at 255 (a byte of alpha).
int32_t AlphaOf(double Value)
{
    // The upper limit matters because callers cast to a byte: a DrawShadow depth of 0.5 gives 255
    // / 0.5 = 510, which would otherwise wrap.
    return int32_t(std::clamp(std::nearbyint(Value), 0.0, 255.0));
}

void SetJoins(TGPPen& Pen, bool Round)
{
    // Mitred corners are cut off beyond the limit of 2, so sharp angles do not grow long spikes.
    if (Round) {
        Pen.SetLineJoin(LineJoinRound);
    } else {
        Pen.SetLineJoin(LineJoinMiterClipped);
        Pen.SetMiterLimit(2);
    }
}

} // namespace

void DrawShadow(TMyGraphics* Graphics, const TGPGraphicsPath* Path, ARGB Color, float Depth, bool Soft,
                TGPShadowDirection Direction)
{
    // Written as a negated comparison so that a NaN depth is turned away as well as zero and
    // negative ones.
    if (!Graphics || !Path || !(Depth > 0))
        return;
    const GraphicsState state = Graphics->Save();
    SetQualityModes(Graphics);
    const TGPPointF offset = DirectionOffset(Direction, Depth);
    const TGPPointF step = DirectionOffset(Direction, -1);
    Graphics->TranslateTransform(offset.X, offset.Y);
    const int32_t alphaStep = AlphaOf(255.0 / Depth);
    int32_t alpha = alphaStep;
    TGPSolidBrush brush(Color);
    // Passes run from the farthest offset back towards the path, one unit at a time. With Depth 4
    // the offsets are 4, 3, 2 and 1, and the soft alphas 64, 128, 192 and 255, so the shadow is
    // densest near the path. A depth of 2.5 gives three passes, at 2.5, 1.5 and 0.5.
    for (float rest = Depth; rest > 0; rest -= 1) {
        if (Soft) {
            // The soft form takes its alpha from the ramp; only the hard form uses Color with the
            // alpha it came with.
            brush.SetColor(ChangeAlpha(uint8_t(alpha), Color));
            alpha = std::min(alpha + alphaStep, 255);
        }
        Graphics->FillPath(&brush, Path);
        // Translations accumulate on the graphics, so each pass moves on from the last; Restore
        // removes the sum.
        Graphics->TranslateTransform(step.X, step.Y);
    }
    Graphics->Restore(state);
}

void DrawCastShadow(TMyGraphics* Graphics, const TGPGraphicsPath* Path, float DX, float DY, bool Soft,
                    ARGB Color)
{
    constexpr int32_t MaxAlpha = 96;
    if (!Graphics || !Path)
        return;
    if (!Soft) {
        const TGPSolidBrush brush(ChangeAlpha(MaxAlpha, Color));
        Graphics->FillPath(&brush, Path, TGPPointF{DX, DY});
        return;
    }
    // The smaller of the two distances sets the number of passes. For DX 6 and DY -3 there are
    // three, at (6, -3), (5, -2) and (4, -1), with alphas 32, 64 and 96.
    const int32_t n = int32_t(std::nearbyint(std::min(std::fabs(DX), std::fabs(DY))));
    if (n <= 0)
        return;
    // At least 1, so that many steps still leave a shadow.
    const int32_t alphaStep = std::max(MaxAlpha / n, 1);
    int32_t alpha = alphaStep;
    for (int32_t i = 0; i < n; ++i) {
        const TGPSolidBrush brush(ChangeAlpha(uint8_t(std::min(alpha, MaxAlpha)), Color));
        Graphics->FillPath(&brush, Path, TGPPointF{DX, DY});
        // Each distance moves one unit per pass towards 1 and stays once it is exactly 1, whatever
        // sign it started with.
        DX += DX > 1 ? -1.0f : DX < 1 ? 1.0f : 0.0f;
        DY += DY > 1 ? -1.0f : DY < 1 ? 1.0f : 0.0f;
        alpha = std::min(alpha + alphaStep, MaxAlpha);
    }
}

// Clips away the path's own area and then fills a shifted copy, so what shows is the part of the
// copy that sticks out beyond the path. With Soft the copy is blurred in a bitmap first.
void DrawInnerShadow(TMyGraphics* Graphics, const TGPGraphicsPath* Path, float Angle, float Depth, ARGB Color,
                     TGPShadowDirection Direction, bool Soft)
{
    if (!Graphics || !Path)
        return;
    const GraphicsState state = Graphics->Save();
    const TGPPointF offset = DirectionOffset(Direction, Depth);
    std::unique_ptr<TGPGraphicsPath> shape(Path->Clone());
    TGPMatrix rotation;
    if (Angle != 0)
        rotation.Rotate(-Angle);

    // Adjusting the path by -1 before it becomes the excluded area lets the shadow reach slightly
    // under its edge instead of stopping exactly on it.
    InflatePath(shape.get(), -1);
    if (Angle != 0)
        shape->Transform(&rotation);
    Graphics->SetClip(shape.get(), CombineModeExclude);

    // The clip keeps its own geometry, so the same path object can be refilled for the shadow.
    shape->Reset();
    shape->AddPath(Path, false);
    if (Angle != 0)
        shape->Transform(&rotation);
    // Shifting after the rotation keeps the shadow's direction fixed, whatever Angle is.
    shape->Translate(offset.X, offset.Y);

    const TGPSolidBrush brush(Color);
    if (!Soft) {
        Graphics->FillPath(&brush, shape.get());
    } else {
        TGPRectF bounds;
        shape->GetBounds(&bounds);
        // Leaves a border of Depth around the shape for the blur to spread into.
        InflateRectF(bounds, Depth, Depth);
        const int32_t w = int32_t(std::ceil(bounds.Width));
        const int32_t h = int32_t(std::ceil(bounds.Height));
        if (w > 0 && h > 0) {
            TGPBitmap bitmap(w, h, PixelFormat32bppARGB);
            FillTransparentColor(&bitmap, Color);
            {
                // One world unit is one pixel of the bitmap.
                TMyGraphics g(&bitmap);
                g.FFaktor = 25.4f / g.GetDpiX();
                g.SetPageUnit(UnitMillimeter);
                g.SetPageScale(g.FFaktor);
                g.SetSmoothingMode(SmoothingModeAntiAlias);
                // Brings the top left corner of the enlarged bounds to pixel 0, 0.
                g.TranslateTransform(-bounds.X, -bounds.Y);
                g.FillPath(&brush, shape.get());
            }
            // The bitmap's graphics has gone out of scope by now, so its drawing is finished
            // before the blur works on the pixels.
            SplitBlurSteps(&bitmap, 3);
            Graphics->DrawImage(&bitmap, bounds, 0, 0, float(w), float(h), UnitPixel);
        }
    }
    Graphics->Restore(state);
}

void DrawGlow(TMyGraphics* Graphics, const TGPGraphicsPath* Path, ARGB Color, float Width)
{
    if (!Graphics || !Path || !(Width > 0))
        return;
    const int32_t n = int32_t(std::ceil(Width));
    // Strokes of width 1 to n lie on top of each other, so the glow is strongest at the outline
    // and reaches about n / 2 to either side. More passes mean less alpha each: a Width of 10
    // gives 59, while 1 or 2 are capped at 255.
    TGPPen pen(ChangeAlpha(uint8_t(std::min(597 / n, 255)), Color), 1);
    pen.SetLineJoin(LineJoinRound);
    for (int32_t i = 1; i <= n; ++i) {
        pen.SetWidth(float(i));
        Graphics->DrawPath(&pen, Path);
    }
}

void DrawGlowText(TMyGraphics* Graphics, const QString& Text, const TGPFontFamily* FontFamily, int32_t Style,
                  float EmSize, const TGPRectF& LayoutRect, const TGPStringFormat* Format, ARGB TextColor,
                  ARGB GlowColor, float GlowWidth)
{
    if (!Graphics)
        return;
    TGPGraphicsPath path;
    path.AddString(Text, -1, FontFamily, Style, EmSize, LayoutRect, Format);
    // The glow goes first because its strokes also cover the inside of the letters; the text is
    // then filled over it.
    DrawGlow(Graphics, &path, GlowColor, GlowWidth);
    const TGPSolidBrush brush(TextColor);
    Graphics->FillPath(&brush, &path);
}

void DrawSoftOutline(TMyGraphics* Graphics, const TGPGraphicsPath* Path, ARGB Color, float Width,
                     float CoreFactor, bool KeepRound)
{
    if (!Graphics || !Path)
        return;
    TGPPen pen(Color, 1);
    pen.SetLineJoin(LineJoinRound);
    // Width counts to one side of the path, hence the doubled pen widths. Width 10 with CoreFactor
    // 0.4 gives a core of 4 and six soft strokes 8, 10 and so on up to 18 wide, each with a sixth
    // of the alpha. The core is then drawn 8 wide on top.
    const float core = Width * CoreFactor;
    const int32_t n = int32_t(std::nearbyint(Width - core));
    if (n > 0) {
        pen.SetColor(ChangeAlpha(uint8_t(GetAlpha(Color) / n), Color));
        for (int32_t i = 0; i < n; ++i) {
            pen.SetWidth(2 * core + 2 * float(i));
            Graphics->DrawPath(&pen, Path);
        }
    }
    if (core > 0) {
        // Only the core gets bevelled corners; the soft strokes around it stay round.
        if (!KeepRound)
            pen.SetLineJoin(LineJoinBevel);
        pen.SetColor(Color);
        pen.SetWidth(2 * core);
        Graphics->DrawPath(&pen, Path);
    }
}

void DrawSoftOutline2(TMyGraphics* Graphics, const TGPGraphicsPath* Path, ARGB Color, ARGB SoftColor,
                      float Width, float Steps, bool KeepRound)
{
    if (!Graphics || !Path)
        return;
    TGPPen pen(Color, 1);
    pen.SetLineJoin(LineJoinRound);
    // Here Width is the full pen width and Steps alone sets the softness. Width 4 with Steps 3
    // gives soft strokes of 4, 6 and 8 in SoftColor, then the core of 4 in Color.
    const int32_t n = int32_t(std::nearbyint(Steps));
    if (n > 0) {
        pen.SetColor(ChangeAlpha(uint8_t(GetAlpha(SoftColor) / n), SoftColor));
        for (int32_t i = 0; i < n; ++i) {
            pen.SetWidth(Width + 2 * float(i));
            Graphics->DrawPath(&pen, Path);
        }
    }
    if (Width > 0) {
        if (!KeepRound)
            pen.SetLineJoin(LineJoinBevel);
        pen.SetColor(Color);
        pen.SetWidth(Width);
        Graphics->DrawPath(&pen, Path);
    }
}

void DrawDoubleOutline(TMyGraphics* Graphics, const TGPGraphicsPath* Path, ARGB InnerColor, ARGB OuterColor,
                       float InnerWidth, float OuterWidth, bool Round)
{
    if (!Graphics || !Path)
        return;
    // The wide stroke comes first and the inner one covers its middle. Widths of 2 and 3 give pens
    // of 10 and 4, leaving an outer band of 3 on each side. A translucent InnerColor lets the
    // outer colour show through.
    TGPPen pen(OuterColor, 2 * (InnerWidth + OuterWidth));
    SetJoins(pen, Round);
    Graphics->DrawPath(&pen, Path);
    pen.SetColor(InnerColor);
    pen.SetWidth(2 * InnerWidth);
    Graphics->DrawPath(&pen, Path);
}

void DrawAndFillPath(TMyGraphics* Graphics, const TGPGraphicsPath* Path, ARGB Color, float Width, bool Round,
                     bool NoHoles)
{
    if (!Graphics || !Path)
        return;
    TGPGraphicsPath outer;
    if (NoHoles) {
        RemoveInnerSubpaths(Path, &outer);
        // Redirects the local pointer only; the caller's path is not changed, and outer lives
        // until both drawing calls are done.
        Path = &outer;
    }
    TGPPen pen(Color, Width);
    SetJoins(pen, Round);
    Graphics->DrawPath(&pen, Path);
    const TGPSolidBrush brush(Color);
    Graphics->FillPath(&brush, Path);
}

void RemoveInnerSubpaths(const TGPGraphicsPath* Source, TGPGraphicsPath* Dest)
{
    if (!Dest)
        return;
    // Dest must not be the same object as Source, which would be emptied here before it is read. A
    // null Source leaves Dest empty.
    Dest->Reset();
    if (!Source)
        return;
    // Regions compare on the pixels of an untransformed graphics.
    TGPBitmap scratch(1, 1, PixelFormat32bppARGB);
    const TGPGraphics g(&scratch);
    TGPGraphicsPathIterator markers(Source);
    TGPGraphicsPath section;
    TGPGraphicsPath subpath;
    while (markers.NextMarker(&section) > 0) {
        TGPGraphicsPathIterator subpaths(&section);
        // Starts anew for each section between markers, so the first subpath of a section is
        // always kept.
        std::unique_ptr<TGPRegion> previous;
        bool closed = false;
        while (subpaths.NextSubpath(&subpath, closed) > 0) {
            // Flattened first, so that a curve and its share of the union rasterise alike.
            const std::unique_ptr<TGPGraphicsPath> flat(subpath.Clone());
            flat->Flatten();
            auto current = std::make_unique<TGPRegion>(flat.get());
            bool keep = true;
            if (previous) {
                // If the union with the subpath just before it is no larger than that subpath, the
                // current one lies inside it and is dropped. In a ring, the outer circle is kept
                // and the inner one goes.
                TGPRegion joined(*previous);
                joined.Union(current.get());
                keep = !joined.Equals(previous.get(), &g);
            }
            if (keep)
                Dest->AddPath(&subpath, false);
            previous = std::move(current);
        }
    }
}

void FillSoftEdge(TMyGraphics* Graphics, const TGPGraphicsPath* Path, const TGPRectF& Rect, ARGB Color,
                  float SoftEdge)
{
    if (!Graphics || !Path)
        return;
    TGPPathGradientBrush brush(Path);
    // Position 0 is the outline, fully transparent, and position 1 the centre, with nine tenths of
    // Color's alpha: 200 becomes 180.
    const ARGB colors[2] = {ChangeAlpha(0, GPColor::White),
                            ChangeAlpha(uint8_t(AlphaOf(GetAlpha(Color) * 0.9)), Color)};
    const float positions[2] = {0, 1};
    brush.SetInterpolationColors(colors, positions, 2);
    // Keeps the centre colour over the middle part of the shape. A SoftEdge of 20 on a width of
    // 100 gives 0.8, so the fade takes 10 on each side. Rect needs a width and height above 0.
    brush.SetFocusScales(1 - SoftEdge / Rect.Width, 1 - SoftEdge / Rect.Height);
    Graphics->FillPath(&brush, Path);
}

void DrawBackgroundShape(TMyGraphics* Graphics, const TGPRectF& DestRect, const TGPRectF& ShapeRect,
                         ARGB Color, float MarginX, float MarginY, float SoftEdge, TGPBkgrShapeForm Form,
                         float Factor)
{
    if (!Graphics)
        return;
    // s is the outline's box and d the target area, which also sets the size of the bitmap. Forms
    // that reach out sideways enlarge d so that they have room in it.
    TGPRectF s = InflatedRectF(ShapeRect, MarginX, MarginY);
    TGPRectF d = DestRect;
    TGPGraphicsPath path;
    float L = 0, T = 0, R = 0, B = 0;
    switch (Form) {
    case sfRectangle:
        path.AddRectangle(s);
        InflateRectF(d, MarginX, MarginY);
        break;
    case sfRoundRect: {
        const float r = Factor * std::min(s.Width, s.Height) / 2;
        InflateRectF(s, r / 4, 0);
        path.AddRoundRect(s, r, r);
        InflateRectF(d, MarginX, MarginY);
        break;
    }
    case sfLeveled: {
        // The cut at each corner: a box of 200 x 100 with Factor 0.5 gives 25, and the octagon is
        // widened by a quarter of that on either side.
        const float e = Factor * std::min(s.Width, s.Height) / 2;
        InflateRectF(s, e / 4, 0);
        RectFToLTRB(s, L, T, R, B);
        const TGPPointF points[8] = {{L, T + e}, {L + e, T}, {R - e, T}, {R, T + e},
                                     {R, B - e}, {R - e, B}, {L + e, B}, {L, B - e}};
        path.AddPolygon(points, 8);
        InflateRectF(d, MarginX + e / 4, MarginY);
        break;
    }
    case sfHexagon: {
        const float h = s.Height / 2;
        const float cy = s.Y + h;
        const float e = h * Factor;
        // Widening by e puts the two points outside the box while the flat top and bottom keep its
        // full width. Factor 1 makes the slanted sides run at 45 degrees.
        InflateRectF(s, e, 0);
        RectFToLTRB(s, L, T, R, B);
        const TGPPointF points[6] = {{L, cy}, {L + e, T}, {R - e, T}, {R, cy}, {R - e, B}, {L + e, B}};
        path.AddPolygon(points, 6);
        InflateRectF(d, MarginX + e, MarginY);
        break;
    }
    case sfRoundLabel: {
        const float h = s.Height / 2;
        InflateRectF(s, h / 2, 0);
        RectFToLTRB(s, L, T, R, B);
        path.AddLine(L + h, T, R - h, T);
        // The ends are half circles over the full height. This one turns clockwise from the top to
        // the bottom, and the one on the left from the bottom back up, so the outline is traced in
        // one direction.
        path.AddArc(R - 2 * h, T, 2 * h, 2 * h, 270, 180);
        path.AddLine(R - h, B, L + h, B);
        path.AddArc(L, T, 2 * h, 2 * h, 90, 180);
        path.CloseFigure();
        InflateRectF(d, MarginX + h, MarginY);
        break;
    }
    case sfRoundedSides: {
        RectFToLTRB(s, L, T, R, B);
        const float bulge = Factor * s.Height;
        const float cy = T + s.Height / 2;
        // The curve passes through its middle point, so each side bulges by exactly this distance
        // at half height.
        const TGPPointF right[3] = {{R, T}, {R + bulge, cy}, {R, B}};
        const TGPPointF left[3] = {{L, B}, {L - bulge, cy}, {L, T}};
        path.AddLine(L, T, R, T);
        path.AddCurve(right, 3);
        path.AddLine(R, B, L, B);
        path.AddCurve(left, 3);
        path.CloseFigure();
        InflateRectF(d, MarginX + bulge, MarginY);
        break;
    }
    }

    // Tenths of a millimetre at 300 dots per inch.
    const int32_t w = int32_t(std::ceil(double(d.Width) / 254.0 * 300.0));
    const int32_t h = int32_t(std::ceil(double(d.Height) / 254.0 * 300.0));
    if (w <= 0 || h <= 0)
        return;
    TGPBitmap bitmap(w, h, PixelFormat32bppARGB);
    // The resolution must match the 300 used for the size, as the page unit below is millimetres.
    // A d of 508 units, or two inches, then fills exactly 600 pixels.
    bitmap.SetResolution(300, 300);
    {
        TMyGraphics g(&bitmap);
        g.FFaktor = 0.1f;
        g.SetPageUnit(UnitMillimeter);
        g.SetPageScale(g.FFaktor);
        g.SetTextRenderingHint(TextRenderingHintAntiAlias);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        // Puts the origin in the middle of the bitmap, so ShapeRect has to be laid out around 0,
        // 0; only DestRect says where the result lands.
        g.TranslateTransform(d.Width / 2, d.Height / 2);
        g.Clear(ChangeAlpha(0, GPColor::White));
        if (SoftEdge > 0) {
            TGPRectF bounds;
            path.GetBounds(&bounds);
            FillSoftEdge(&g, &path, bounds, Color, SoftEdge);
        } else {
            const TGPSolidBrush brush(Color);
            g.FillPath(&brush, &path);
        }
    }
    Graphics->DrawImage(&bitmap, d, false, false, false);
}

void AddDropShape(const TGPRectF& Rect, const TGPPointF& Center, float Angle, TGPGraphicsPath* Path)
{
    if (!Path)
        return;
    const float x = Rect.X, y = Rect.Y, w = Rect.Width, h = Rect.Height;
    const float cx = x + w / 2;
    // Two Bezier curves, down the left side and back up the right. The control points lie a sixth
    // of the width outside because a curve covers three quarters of the way to them at its middle:
    // it just touches x on the left and x + w on the right. The spread of h / 4 makes the right
    // side fuller than the left.
    TGPPointF points[7] = {{cx, y},     {x - w / 6, y + h / 2},         {x - w / 6, y + h / 2},
                           {cx, y + h}, {x + w + w / 6, y + h + h / 4}, {x + w + w / 6, y - h / 4},
                           {cx, y}};
    if (Angle != 0)
        for (TGPPointF& p : points)
            p = RotatePoint(Center, p, Angle);
    // Starting and closing a figure keeps the drop from being joined to whatever Path already
    // holds.
    Path->StartFigure();
    Path->AddBeziers(points, 7);
    Path->CloseFigure();
}
