/*
 * Draws a burst of rays around one centre, with an optional disc under them, and turns the same
 * figure into a clip region when another fill is to show through it. Both Draw overloads first run
 * Measure, directly or through AddRegionPath, and it leaves the centre, radii and circle squares
 * in members that the path builders read. A ray is a wedge, a wedge cut to the rectangle's edges,
 * or a straight bar. Painting builds one ray at angle 0 and turns the graphics for each copy,
 * while the region collects every ray in one path at its final angle.
 */
#include "fills/PatternRays.h"

#include "foundation/Filer.h"
#include "fills/FillTypes.h"
#include "fills/PatternAngles.h"
#include "fills/PatternFills.h"
#include "foundation/RecordFields.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/LineStyleBox.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Angle is in degrees and Y grows downwards, so a growing angle turns clockwise on screen: 90 with
// radius 10 about (0, 0) gives (0, 10). Perimeter counts in the same direction.
TGPPointF AtRadius(const TGPPointF& C, double Angle, double Radius)
{
    const double a = Angle * kPatternDegToRad;
    return TGPPointF{float(C.X + Radius * std::cos(a)), float(C.Y + Radius * std::sin(a))};
}

// The circle of radius Half as the bounding square that AddArc expects.
TGPRectF SquareAbout(const TGPPointF& C, float Half)
{
    return TGPRectF{C.X - Half, C.Y - Half, 2 * Half, 2 * Half};
}

// Works on a copy because Outline replaces curves by straight pieces, and the caller still paints
// the curved path. Bounds of straight pieces hug the shape, whereas bounds of curves may take in
// their control points.
TGPRectF FlattenedBounds(const TGPGraphicsPath& Path)
{
    TGPGraphicsPath copy;
    copy.AddPath(&Path, false);
    copy.Outline(nullptr, 0.25f);
    TGPRectF bounds;
    copy.GetBounds(&bounds);
    return bounds;
}

// The position of a boundary point along R's outline, clockwise from the top-left corner.
double Perimeter(const TGPRectF& R, const TGPPointF& P)
{
    const double w = R.Width, h = R.Height;
    const double dTop = std::abs(P.Y - R.Y);
    const double dRight = std::abs(P.X - (R.X + R.Width));
    const double dBottom = std::abs(P.Y - (R.Y + R.Height));
    const double dLeft = std::abs(P.X - R.X);
    // A point computed in floats rarely lies exactly on a side, so it is assigned to the nearest
    // one. For 100 x 50 at (0, 0), the point (100, 20) is on the right side and gives 100 + 20 =
    // 120. At a corner the side tested first wins, so the top-left corner gives 0 and not the full
    // perimeter.
    const double nearest = std::min({dTop, dRight, dBottom, dLeft});
    if (nearest == dTop)
        return std::clamp(double(P.X - R.X), 0.0, w);
    if (nearest == dRight)
        return w + std::clamp(double(P.Y - R.Y), 0.0, h);
    if (nearest == dBottom)
        return w + h + std::clamp(double(R.X + R.Width - P.X), 0.0, w);
    return 2 * w + h + std::clamp(double(R.Y + R.Height - P.Y), 0.0, h);
}

// The corners passed going clockwise along R's outline from S to E.
std::vector<TGPPointF> CornersBetween(const TGPRectF& R, const TGPPointF& S, const TGPPointF& E)
{
    const double w = R.Width, h = R.Height;
    const double total = 2 * (w + h);
    std::vector<TGPPointF> corners;
    // Written as a negation so that a NaN size also ends here, before fmod divides by the total.
    if (!(total > 0))
        return corners;
    const double s = Perimeter(R, S);
    // Clockwise distance from S to t. Adding twice the perimeter keeps the argument of fmod
    // positive, as fmod would otherwise return a negative remainder.
    const auto ahead = [&](double t) { return std::fmod(t - s + 2 * total, total); };
    const double end = ahead(Perimeter(R, E));
    struct Corner
    {
        double T;
        TGPPointF P;
    };
    std::vector<Corner> all = {{0, {R.X, R.Y}},
                               {w, {R.X + R.Width, R.Y}},
                               {w + h, {R.X + R.Width, R.Y + R.Height}},
                               {2 * w + h, {R.X, R.Y + R.Height}}};
    // Sorted by distance from S, so the corners come in the order the outline passes them, even
    // across the top-left corner where the count restarts. In 100 x 50 with S at 120 and E at 220,
    // the bottom-right corner is 30 ahead and is kept; the bottom-left is 130 ahead, beyond the
    // 100 to E.
    std::sort(all.begin(), all.end(),
              [&](const Corner& a, const Corner& b) { return ahead(a.T) < ahead(b.T); });
    for (const Corner& c : all) {
        const double d = ahead(c.T);
        // The margin leaves out a corner that coincides with S or E; the caller adds those two
        // points itself.
        if (d > 1e-4 && d < end - 1e-4)
            corners.push_back(c.P);
    }
    return corners;
}

} // namespace

TPatternRays::TPatternRays()
    : TPatternBasic(ptRays, true), FInnerFill(std::make_unique<TPatternFill>()),
      FInnerLine(std::make_unique<TLineStyle>(0xFFFFA500, 1, edsSolid, true)),
      FRayFill(std::make_unique<TPatternFill>()),
      FRayLine(std::make_unique<TLineStyle>(0xFFFFA500, 1, edsSolid, true))
{}

// Delegates first so that defaults are in place, then reads the plain values and the four records.
// Inner fill, ray fill, inner line, ray line is the order Write uses, not the order of the
// members; both must change together.
TPatternRays::TPatternRays(TReader& Reader) : TPatternRays()
{
    ReadValues(Reader);
    FInnerFill = std::make_unique<TPatternFill>(Reader);
    FRayFill = std::make_unique<TPatternFill>(Reader);
    FInnerLine = std::make_unique<TLineStyle>(Reader);
    FRayLine = std::make_unique<TLineStyle>(Reader);
}

// Fills and lines are cloned here because they are owned pointers outside the Fields list. The
// measured values are not carried over, as each draw measures again.
TPatternRays::TPatternRays(const TPatternRays& Source)
    : TPatternBasic(ptRays, true), FInnerFill(std::make_unique<TPatternFill>(*Source.FInnerFill)),
      FInnerLine(std::make_unique<TLineStyle>(*Source.FInnerLine)),
      FRayFill(std::make_unique<TPatternFill>(*Source.FRayFill)),
      FRayLine(std::make_unique<TLineStyle>(*Source.FRayLine))
{
    AssignValues(&Source);
    AssignFields(*this, Source);
}

TPatternRays::~TPatternRays() = default;

void TPatternRays::ReadValues(TReader& Reader)
{
    TPatternBasic::ReadValues(Reader);
    ReadFields(*this, Reader, Reader.FileVersion());
}

void TPatternRays::Write(TWriter& Writer) const
{
    TPatternBasic::Write(Writer);
    WriteFields(*this, Writer);
    FInnerFill->Write(Writer);
    FRayFill->Write(Writer);
    FInnerLine->Write(Writer);
    FRayLine->Write(Writer);
}

void TPatternRays::Measure(const TGPRectF& R)
{
    FCenter = TGPPointF{R.X + R.Width * FCenterH, R.Y + R.Height * FCenterV};
    // Radii follow the shorter side, so the burst stays circular in an oblong rectangle. For 200 x
    // 100 the defaults give a start radius of 100 * 0.1 / 2 = 5.
    FShorter = std::min(R.Width, R.Height);
    FStartRadius = FShorter * FRayStart / 2;
    FInnerRect = SquareAbout(FCenter, FStartRadius);
    if (FRayAutoLen) {
        // Picks the corner farthest from the centre, so a ray in any direction reaches past the
        // edge. With the centre in the middle of 200 x 100, the end radius is about 111.8.
        const TGPPointF corner{FCenterH > 0.5f ? R.X : R.X + R.Width, FCenterV > 0.5f ? R.Y : R.Y + R.Height};
        FEndRadius = PointDistance(FCenter, corner);
    } else
        FEndRadius = FShorter * FRayEnd / 2;
    FOuterRect = SquareAbout(FCenter, FEndRadius);
}

// A start radius of 0 leaves no inner arc to draw, so such a ray is treated as pointed too. Valid
// after Measure.
bool TPatternRays::Pointed() const
{
    return FRayPeaked || FStartRadius == 0;
}

// Needs a ray count of at least 1, which the callers check, since the step divides by it. With 20
// rays and a relative width of 0.75 the wedge spans 18 * 0.75 = 13.5 degrees, from Axis - 6.75 to
// Axis + 6.75.
void TPatternRays::AddWedge(TGPGraphicsPath* Path, double Axis) const
{
    const double g = 360.0 / FRays * FRayRelWidth;
    const double start = Axis - g / 2;
    Path->StartFigure();
    if (Pointed()) {
        const TGPPointF apex = AtRadius(FCenter, Axis, FStartRadius);
        Path->AddLine(apex, AtRadius(FCenter, start, FEndRadius));
        Path->AddArc(FOuterRect, float(start), float(g));
        Path->AddLine(AtRadius(FCenter, start + g, FEndRadius), apex);
    } else {
        Path->AddLine(AtRadius(FCenter, start, FStartRadius), AtRadius(FCenter, start, FEndRadius));
        Path->AddArc(FOuterRect, float(start), float(g));
        Path->AddLine(AtRadius(FCenter, start + g, FEndRadius), AtRadius(FCenter, start + g, FStartRadius));
        // Runs backwards from the end angle to the start angle, so the outline goes round the ray
        // without crossing itself.
        Path->AddArc(FInnerRect, float(start + g), float(-g));
    }
    Path->CloseFigure();
}

// Takes the shortest distance to the sides the direction faces. From the centre (100, 50) of 200 x
// 100 at 30 degrees, the right side is 115.5 away and the bottom 100, so the ray leaves at about
// (186.6, 100). Uses the centre of the last Measure.
TGPPointF TPatternRays::BoundaryPoint(const TGPRectF& R, double Angle) const
{
    const double a = Angle * kPatternDegToRad;
    const double dx = std::cos(a), dy = std::sin(a);
    double t = std::numeric_limits<double>::infinity();
    // A cosine that should be 0 comes out near 6e-17, so directions this close to parallel skip
    // the side instead of dividing by it.
    if (dx > 1e-12)
        t = std::min(t, (R.X + R.Width - FCenter.X) / dx);
    else if (dx < -1e-12)
        t = std::min(t, (R.X - FCenter.X) / dx);
    if (dy > 1e-12)
        t = std::min(t, (R.Y + R.Height - FCenter.Y) / dy);
    else if (dy < -1e-12)
        t = std::min(t, (R.Y - FCenter.Y) / dy);
    // A negative distance means the side lies behind a centre outside R; the result is then the
    // centre itself.
    if (!std::isfinite(t) || t < 0)
        t = 0;
    return TGPPointF{float(FCenter.X + t * dx), float(FCenter.Y + t * dy)};
}

// Same ray as AddWedge, but ended by the edges of R instead of the outer arc. When its two sides
// leave through different edges, the corners between them must be added, or the closing line would
// cut them off.
void TPatternRays::AddClippedRay(const TGPRectF& R, TGPGraphicsPath* Path, double Axis) const
{
    const double g = 360.0 / FRays * FRayRelWidth;
    const double start = Axis - g / 2;
    const double end = Axis + g / 2;
    const TGPPointF s = BoundaryPoint(R, start);
    const TGPPointF e = BoundaryPoint(R, end);
    std::vector<TGPPointF> points;
    Path->StartFigure();
    if (Pointed()) {
        points.push_back(AtRadius(FCenter, Axis, FStartRadius));
        points.push_back(s);
        for (const TGPPointF& k : CornersBetween(R, s, e))
            points.push_back(k);
        points.push_back(e);
    } else {
        // Drawn from end back to start, so it finishes where the first of the points below begins
        // and AddLines carries on the same figure.
        Path->AddArc(FInnerRect, float(end), float(-g));
        points.push_back(AtRadius(FCenter, start, FStartRadius));
        points.push_back(s);
        for (const TGPPointF& k : CornersBetween(R, s, e))
            points.push_back(k);
        points.push_back(e);
        points.push_back(AtRadius(FCenter, end, FStartRadius));
    }
    Path->AddLines(points.data(), int32_t(points.size()));
    Path->CloseFigure();
}

void TPatternRays::AddBar(TGPGraphicsPath* Path) const
{
    const float w = FRayAbsWidth / 2;
    const TGPPointF points[4] = {{FCenter.X + FStartRadius, FCenter.Y - w},
                                 {FCenter.X + FEndRadius, FCenter.Y - w},
                                 {FCenter.X + FEndRadius, FCenter.Y + w},
                                 {FCenter.X + FStartRadius, FCenter.Y + w}};
    Path->AddPolygon(points, 4);
}

void TPatternRays::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    Measure(OutRect);
    TGPGraphicsPath path(FillModeAlternate);
    if (FInnerSize > 0) {
        const float d = FShorter * FInnerSize;
        path.AddEllipse(FCenter.X - d / 2, FCenter.Y - d / 2, d, d);
        // Laid out on the whole rectangle, so the disc shows its part of a fill that spans
        // OutRect.
        FInnerFill->Fill(Graphics, OutRect, &path, false, nullptr);
        if (FInnerLine->Used())
            Graphics->DrawPath(FInnerLine->CreatePen().get(), &path);
        // Empties the path so that the disc does not become part of the rays built in it next.
        path.Reset();
    }
    // A count below 1 has no angular step: no rays.
    if (FRays < 1)
        return;
    const double step = 360.0 / FRays;
    if (FRayAsLine) {
        AddBar(&path);
        const TGPRectF reference = FlattenedBounds(path);
        for (int32_t i = 0; i < FRays; ++i) {
            const TGPStateGuard state(Graphics);
            // The guard closes with each pass, so turns do not add up: with 20 rays the third is
            // turned by 36 degrees, not by 18 + 36. The fill turns with its ray.
            Graphics->RotateDeg(FCenter, float(i * step));
            FRayFill->Fill(Graphics, reference, &path, true, nullptr);
        }
        return;
    }
    // Pens of our own rather than the shared one: painting also runs off the main thread.
    const std::unique_ptr<TGPExtPen> pen = FRayLine->Used() ? FRayLine->CreatePen() : nullptr;
    const bool outline = pen != nullptr;
    if (!FRayAutoLen) {
        AddWedge(&path, 0);
        const TGPRectF reference = FlattenedBounds(path);
        for (int32_t i = 0; i < FRays; ++i) {
            const TGPStateGuard state(Graphics);
            Graphics->RotateDeg(FCenter, float(i * step));
            FRayFill->Fill(Graphics, reference, &path, true, nullptr);
            if (outline)
                Graphics->DrawPath(pen.get(), &path);
        }
        return;
    }
    TGPGraphicsPath wedge(FillModeAlternate);
    AddWedge(&wedge, 0);
    TGPRectF reference;
    wedge.GetBounds(&reference);
    for (int32_t i = 0; i < FRays; ++i) {
        {
            const TGPStateGuard state(Graphics);
            Graphics->RotateDeg(FCenter, float(i * step));
            FRayFill->Fill(Graphics, reference, &wedge, true, nullptr);
        }
        if (outline) {
            // Built at its real angle and drawn after the guard has closed, because a turned
            // graphics would turn the rectangle's edges along with the ray.
            AddClippedRay(OutRect, &path, i * step);
            Graphics->DrawPath(pen.get(), &path);
            path.Reset();
        }
    }
}

// Appends to Path, turning the bars themselves and not a graphics, as all rays must end up in one
// path.
void TPatternRays::AddRegionPath(const TGPRectF& OutRect, TGPGraphicsPath* Path)
{
    Measure(OutRect);
    if (FInnerSize > 0) {
        const float d = FShorter * FInnerSize;
        Path->AddEllipse(FCenter.X - d / 2, FCenter.Y - d / 2, d, d);
    }
    if (FRays < 1)
        return;
    const double step = 360.0 / FRays;
    for (int32_t i = 0; i < FRays; ++i) {
        if (FRayAsLine) {
            TGPGraphicsPath bar;
            AddBar(&bar);
            TGPMatrix turn;
            turn.RotateAt(float(i * step), FCenter);
            bar.Transform(&turn);
            Path->AddPath(&bar, false);
        } else if (FRayAutoLen)
            AddClippedRay(OutRect, Path, i * step);
        else
            AddWedge(Path, i * step);
    }
}

void TPatternRays::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, const TFillBasic* FillBasic)
{
    if (!FillBasic)
        return;
    // Winding mode keeps places where the disc and rays overlap inside the region; alternate mode
    // would cut them out.
    TGPGraphicsPath path(FillModeWinding);
    AddRegionPath(OutRect, &path);
    const TGPStateGuard state(Graphics);
    // Intersecting keeps the clip the caller has already set.
    Graphics->SetClip(&path, CombineModeIntersect);
    FillBasic->Fill(Graphics, OutRect);
}
