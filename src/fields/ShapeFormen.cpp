/*
 * Appends the outlines of geometric forms, fitted to a rectangle, to a GDI+ path that the caller
 * supplies. An AddForm function first checks that its rectangle and parameters are finite and
 * otherwise returns with the path unchanged. It then derives a box, a notch or a ring of points in
 * double precision and hands these to the helpers in the unnamed namespace. Polygons and stars go
 * straight into the caller's path, while rounded outlines are built in a local path and copied
 * over by AddPathTidy, which removes degenerate lines. No state is kept between calls. Angles in
 * the point helpers run counter-clockwise, but GDI+ arcs run clockwise, since y points down.
 */
#include "fields/ShapeFormen.h"

#include "foundation/ProgGlobals.h"
#include "graphics/GdiPStuff.h"
#include "graphics/Typen.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kDeg = std::numbers::pi / 180;

// A rectangle spelled out for the form code: edges, centre (cx, cy), size, and m, the shorter
// side. The values are doubles so that sums and trigonometry are rounded to float only once, in
// Pt.
struct TBox
{
    double X, Y, Right, Bottom, cx, cy, W, H, m;
};

TBox BoxOf(const TGPRectF& R)
{
    TBox b;
    b.X = R.X;
    b.Y = R.Y;
    b.W = R.Width;
    b.H = R.Height;
    b.Right = b.X + b.W;
    b.Bottom = b.Y + b.H;
    b.cx = b.X + b.W / 2;
    b.cy = b.Y + b.H / 2;
    b.m = std::min(b.W, b.H);
    return b;
}

TGPPointF Pt(double x, double y)
{
    return TGPPointF{float(x), float(y)};
}

// The point at angle a (degrees, counter-clockwise) on radius r around (px, py).
TGPPointF AnglePoint(double px, double py, double r, double a)
{
    // The sine is subtracted because y grows downwards, so 90 degrees lies above the centre:
    // around (50, 50) with radius 50 it gives (50, 0).
    return Pt(px + r * std::cos(a * kDeg), py - r * std::sin(a * kDeg));
}

// Both limits are allowed. Callers divide 360 or 180 by N, so the count has to be tested before
// that; a count outside the limits adds no figure.
bool EckenValid(int32_t N)
{
    return N >= kMinFormEcken && N <= kMaxFormEcken;
}

// N corners on the ellipse inscribed in R, the first at start + 90 degrees.
void AddNEck(TGPGraphicsPath* Path, const TGPRectF& R, int N, double start)
{
    const TBox b = BoxOf(R);
    TPointFDynArray points;
    points.reserve(N);
    for (int i = 0; i < N; ++i) {
        // The added 90 degrees put the first corner at the top for a start of 0. Width and height
        // scale separately, so the corners follow an ellipse and the figure stretches with R.
        const double a = (start + 90 + i * 360.0 / N) * kDeg;
        points.push_back(Pt(b.cx + std::cos(a) * b.W / 2, b.cy - std::sin(a) * b.H / 2));
    }
    Path->AddPolygonF(points);
    Path->CloseFigure();
}

// N polygon points, or 2N alternating outer and inner star points, on the circle of radius r.
TPointFDynArray CalcSternPunkte(const TGPPointF& Center, int32_t N, double r, double Rotation,
                                double Schaerfe, bool Star)
{
    TPointFDynArray points;
    // An empty list tells the caller that the corner count was refused; callers must expect it and
    // add no polygon.
    if (!EckenValid(N))
        return points;
    const double g = 360.0 / N;
    // Numbering begins one step after the top, so the corner at Rotation + 90 comes last. The set
    // of corners is the same, only the starting index differs.
    const double h0 = Rotation + g + 90;
    // The sine equals cos(180 / N), so at a Schaerfe of 0 the inner points lie on the middle of
    // the polygon's edges and the star looks like the plain polygon; at 100 they fall into the
    // centre. With N = 4 and r = 100, a Schaerfe of 0 gives 70.7 and one of 50 gives 35.4.
    const double ri = r * std::sin((180 - g) / 2 * kDeg) * (100 - Schaerfe) / 100;
    points.reserve(Star ? 2 * N : N);
    for (int i = 0; i < N; ++i) {
        points.push_back(AnglePoint(Center.X, Center.Y, r, h0 + i * g));
        if (Star)
            points.push_back(AnglePoint(Center.X, Center.Y, ri, h0 + i * g + g / 2));
    }
    return points;
}

// Joins every second point: one polygon for an odd count, two for an even one.
void AddSternPolygone(TGPGraphicsPath* Path, const TPointFDynArray& Points)
{
    const size_t n = Points.size();
    if (n == 0)
        return;
    TPointFDynArray order;
    order.reserve(n);
    for (size_t i = 0; i < n; i += 2)
        order.push_back(Points[i]);
    // With 6 points, 0-2-4 closes as one triangle and 1-3-5 follows as a second. With 5 points the
    // list is kept and continued to 0-2-4-1-3, because the step from 4 to 1 also skips one corner,
    // so a single closed line visits every point.
    if (n % 2 == 0) {
        Path->AddPolygonF(order);
        order.clear();
    }
    for (size_t i = 1; i < n; i += 2)
        order.push_back(Points[i]);
    Path->AddPolygonF(order);
}

// Depth of the notch cut from each corner of a cross: a percentage of the shorter side in relative
// mode, otherwise Size in path units.
double KreuzNotch(const TBox& b, const TPolygonInfos& Infos, float Size)
{
    if (Infos.Relativ())
        return b.m * Infos.RelValue() / 100.0;
    // An absolute size whose two notches would overlap is replaced by 45 % of the shorter side,
    // which leaves an arm 10 % wide. With m = 100, a Size of 60 becomes 45, while 50 is kept and
    // leaves no arm width.
    double x = Size;
    if (2 * x > b.m)
        x = b.m * 45 / 100.0;
    return x;
}

void AddKreuzEckig(TGPGraphicsPath* Path, const TGPRectF& R, const TGPRectF& I)
{
    const TBox o = BoxOf(R);
    const TBox i = BoxOf(I);
    const TPointFDynArray points{Pt(i.X, o.Y),         Pt(i.Right, o.Y),     Pt(i.Right, i.Y),
                                 Pt(o.Right, i.Y),     Pt(o.Right, i.Bottom), Pt(i.Right, i.Bottom),
                                 Pt(i.Right, o.Bottom), Pt(i.X, o.Bottom),    Pt(i.X, i.Bottom),
                                 Pt(o.X, i.Bottom),    Pt(o.X, i.Y),         Pt(i.X, i.Y)};
    Path->AddPolygonF(points);
}

// Runs counter-clockwise: down the left arm end, along the bottom, up the right and back along the
// top. The quarter circles are centred on the corners of R and so bite into the form. x must equal
// the inset of I, or the arcs would not meet the straight ends.
void AddKreuzRund(TGPGraphicsPath* Target, const TGPRectF& R, const TGPRectF& I, float x)
{
    TGPGraphicsPath figure;
    TGPGraphicsPath* Path = &figure;
    const TBox o = BoxOf(R);
    const TBox i = BoxOf(I);
    Path->StartFigure();
    Path->AddLine(Pt(o.X, i.Y), Pt(o.X, i.Bottom));
    Path->AddArc90(float(o.X), float(o.Bottom), x, 270);
    Path->AddLine(Pt(i.X, o.Bottom), Pt(i.Right, o.Bottom));
    Path->AddArc90(float(o.Right), float(o.Bottom), x, 180);
    Path->AddLine(Pt(o.Right, i.Bottom), Pt(o.Right, i.Y));
    Path->AddArc90(float(o.Right), float(o.Y), x, 90);
    Path->AddLine(Pt(i.Right, o.Y), Pt(i.X, o.Y));
    Path->AddArc90(float(o.X), float(o.Y), x, 0);
    Path->CloseFigure();
    AddPathTidy(Target, figure);
}

// Replaces each corner by two quarter circles of radius rho that meet halfway. rho must be half
// the inset of I: with R at 0 to 100, an inset of 20 and rho 10, the lower left corner runs from
// (0, 80) over (10, 90) to (20, 100).
void AddKreuzStufe(TGPGraphicsPath* Target, const TGPRectF& R, const TGPRectF& I, float rho)
{
    TGPGraphicsPath figure;
    TGPGraphicsPath* Path = &figure;
    const TBox o = BoxOf(R);
    const TBox i = BoxOf(I);
    const float X = float(o.X), Y = float(o.Y), Rt = float(o.Right), B = float(o.Bottom);
    Path->StartFigure();
    Path->AddLine(Pt(o.X, i.Y), Pt(o.X, i.Bottom));
    Path->AddArc90(X, B - rho, rho, 270);
    Path->AddArc90(X + rho, B, rho, 270);
    Path->AddLine(Pt(i.X, o.Bottom), Pt(i.Right, o.Bottom));
    Path->AddArc90(Rt - rho, B, rho, 180);
    Path->AddArc90(Rt, B - rho, rho, 180);
    Path->AddLine(Pt(o.Right, i.Bottom), Pt(o.Right, i.Y));
    Path->AddArc90(Rt, Y + rho, rho, 90);
    Path->AddArc90(Rt - rho, Y, rho, 90);
    Path->AddLine(Pt(i.Right, o.Y), Pt(i.X, o.Y));
    Path->AddArc90(X + rho, Y, rho, 0);
    Path->AddArc90(X, Y + rho, rho, 0);
    Path->CloseFigure();
    AddPathTidy(Target, figure);
}

// A star of N concave Bézier sides: tips on radius r, both controls on radius ri.
void AddKonkavStern(TGPGraphicsPath* Path, const TGPPointF& c, int32_t N, double r, double ri, double start)
{
    // Half the angle between two tips, so the control point lies midway between them; 5 tips give
    // 36 degrees, with tips 72 degrees apart.
    const double l = 180.0 / N;
    double a = start;
    TGPPointF P = AnglePoint(c.X, c.Y, r, a);
    Path->StartFigure();
    for (int i = 0; i < N; ++i) {
        const TGPPointF C = AnglePoint(c.X, c.Y, ri, a + l);
        a += 2 * l;
        const TGPPointF Q = AnglePoint(c.X, c.Y, r, a);
        // With both controls on C the curve is drawn towards ri without reaching it: its middle
        // lies at 3/4 of ri plus 1/4 of r · cos(l). For N = 4, r = 100 and ri = 50 that is about
        // 55. Q is carried over as the next P, so neighbouring sides share their tip exactly.
        Path->AddBezier(P, C, C, Q);
        P = Q;
    }
    Path->CloseFigure();
}

// The base rectangle of the cushion and cylinder, shrunk by the outward bulges.
void BulgeBase(const TGPRectF& R, const TBuchtungenInfos& B, double& a, double& b, double& t, double& u)
{
    const TBox o = BoxOf(R);
    // Only positive bulges take up room; a negative one bends inwards and leaves its edge on R.
    // With R from 0 to 100, a left bulge of 10 and a right one of -5, the base runs from 10 to
    // 100. The results are left, right, top and bottom.
    a = o.X + std::max(B.BuchtungL(), 0.0f);
    b = o.Right - std::max(B.BuchtungR(), 0.0f);
    t = o.Y + std::max(B.BuchtungO(), 0.0f);
    u = o.Bottom - std::max(B.BuchtungU(), 0.0f);
}

// One side from P0 to P1, walked clockwise round the form, as a circular arc rising s.
void AddKissenSide(TGPGraphicsPath* Path, const TGPPointF& P0, const TGPPointF& P1, float s)
{
    // A flat side has no finite circle, so it is drawn as a line. The same goes below for a chord
    // of length 0, which would otherwise be a divisor for the normal.
    if (s == 0) {
        Path->AddLine(P0, P1);
        return;
    }
    const double dx = double(P1.X) - P0.X, dy = double(P1.Y) - P0.Y;
    const double c = std::hypot(dx, dy);
    if (c == 0) {
        Path->AddLine(P0, P1);
        return;
    }
    float r = 0, theta = 0;
    // d serves as the distance from the middle of the chord to the arc's centre. By geometry, a
    // chord of 80 rising 10 belongs to a radius of 85 with the centre 75 away.
    const double d = CalcArcFromChord(std::fabs(s), float(c), r, theta);
    // outward normal of a clockwise side (y down)
    const double nx = dy / c, ny = -dx / c;
    // An outward bulge has its centre on the inner side of the chord, an inward one on the outer
    // side. The sweep changes sign with it, so both arcs run from P0 to P1. The normal only points
    // outwards if the sides are walked clockwise.
    const double side = s > 0 ? -1 : 1;
    const TGPPointF centre =
        Pt((P0.X + P1.X) / 2.0 + side * nx * d, (P0.Y + P1.Y) / 2.0 + side * ny * d);
    const double start = LineAngle(centre, P0) / kDeg;
    Path->AddArc(centre.X - r, centre.Y - r, 2 * r, 2 * r, float(start), s > 0 ? theta : -theta);
}

// Damaged values that would fill the path with non-finite points add nothing.
bool Usable(const TGPRectF& R)
{
    return std::isfinite(R.X) && std::isfinite(R.Y) && std::isfinite(R.Width) && std::isfinite(R.Height);
}

// All three radii are tested, although RundungG decides whether RundungA or the pair RundungH and
// RundungV is used. A non-finite value in the unused setting therefore also suppresses the form.
bool Usable(const TRundungenInfos& I)
{
    return std::isfinite(I.RundungA()) && std::isfinite(I.RundungH()) && std::isfinite(I.RundungV());
}

// Tests the values together for every polygon form, so a non-finite Schaerfe or Abrundung
// suppresses even a form that does not use it.
bool Usable(const TPolygonInfos& I)
{
    return std::isfinite(I.Drehung()) && std::isfinite(I.Schaerfe()) && std::isfinite(I.Abrundung());
}

bool Usable(const TBuchtungenInfos& I)
{
    return std::isfinite(I.BuchtungO()) && std::isfinite(I.BuchtungR()) && std::isfinite(I.BuchtungU()) &&
           std::isfinite(I.BuchtungL());
}

bool Near(const TGPPointF& a, const TGPPointF& b)
{
    // The tolerance grows with the coordinates because float steps do: near 0 it is 0.001, at
    // 100000 it is about 0.1, where neighbouring floats are already 0.008 apart.
    const float eps = 1e-3f + 1e-6f * std::max(std::fabs(a.X), std::fabs(a.Y));
    return std::fabs(a.X - b.X) <= eps && std::fabs(a.Y - b.Y) <= eps;
}

} // namespace

// Appends a copy of Source without lines of practically no length, which arise where a straight
// part shrinks to nothing between two arcs. An empty Source leaves Path unchanged. Only line
// points are ever dropped: curve points come in groups of three, and losing one would break the
// group.
void AddPathTidy(TGPGraphicsPath* Path, const TGPGraphicsPath& Source)
{
    const int32_t n = Source.GetPointCount();
    if (n <= 0)
        return;
    std::vector<TGPPointF> pts(n), out;
    std::vector<uint8_t> types(n), outTypes;
    Source.GetPathPoints(pts.data(), n);
    Source.GetPathTypes(types.data(), n);
    out.reserve(n);
    outTypes.reserve(n);
    size_t figureStart = 0;
    for (int32_t i = 0; i < n; ++i) {
        const uint8_t t = types[i];
        // The type byte also carries flags such as the closing one, so the mask is needed before
        // comparing kinds.
        const uint8_t kind = t & PathPointTypePathTypeMask;
        if (kind == PathPointTypeStart) {
            // An index into the kept points, not into the source, because dropped points shift the
            // two apart.
            figureStart = out.size();
        } else if (kind == PathPointTypeLine && !out.empty()) {
            // a line to where the figure already stands, or back to its start just before closing
            const bool closes = (t & PathPointTypeCloseSubpath) != 0;
            const bool tiny = Near(out.back(), pts[i]);
            // A closing line back to the start is redundant, as closing the figure draws that edge
            // itself. It is dropped only if the figure already has three kept points.
            const bool tinyClose = closes && out.size() - figureStart >= 3 && Near(out[figureStart], pts[i]);
            if (tiny || tinyClose) {
                // The closing flag moves to the last kept point; without this the figure would
                // stay open after its final point is dropped.
                outTypes.back() |= (t & PathPointTypeCloseSubpath);
                continue;
            }
        }
        out.push_back(pts[i]);
        outTypes.push_back(t);
        // a curve that ends next to where its closed figure began ends there exactly
        if ((t & PathPointTypeCloseSubpath) && kind == PathPointTypeBezier && Near(out[figureStart], pts[i]))
            out.back() = out[figureStart];
    }
    // Added without connecting, so no line is drawn from a figure already in Path to this one.
    const TGPGraphicsPath tidy(out.data(), outTypes.data(), int32_t(out.size()));
    Path->AddPath(&tidy, false);
}

// Goes clockwise from the top left. Each corner is either an elliptical arc or a right angle,
// according to its flag, and each side starts and ends where its two corners leave off. With a
// height of 100 and a vertical radius of 50, the straight part of a side has no length and
// AddPathTidy removes it.
void AddFormRoundRect(TGPGraphicsPath* Target, const TGPRectF& R, const TRundungenInfos& Infos)
{
    if (!(Usable(R) && Usable(Infos)))
        return;
    TGPGraphicsPath figure;
    TGPGraphicsPath* Path = &figure;
    const TBox o = BoxOf(R);
    // RundungG selects one common radius, RundungA, for both directions; otherwise the horizontal
    // and vertical radii apply separately.
    const double rx = Infos.RundungG() ? Infos.RundungA() : Infos.RundungH();
    const double ry = Infos.RundungG() ? Infos.RundungA() : Infos.RundungV();
    const float X = float(o.X), Y = float(o.Y), Rt = float(o.Right), B = float(o.Bottom);
    const float w2 = float(2 * rx), h2 = float(2 * ry);
    Path->StartFigure();
    // The point where the left side must end: the corner itself, or the lower end of the top left
    // arc. As this is also where the figure began, AddPathTidy drops the final line's end point
    // and keeps the closing flag.
    TGPPointF start = Pt(o.X, o.Y);
    if (Infos.EckeOL()) {
        Path->AddArc(X, Y, w2, h2, 180, 90);
        start = Pt(o.X, o.Y + ry);
    }
    const TGPPointF topStart = Infos.EckeOL() ? Pt(o.X + rx, o.Y) : Pt(o.X, o.Y);
    if (Infos.EckeOR()) {
        Path->AddLine(topStart, Pt(o.Right - rx, o.Y));
        Path->AddArc(Rt - w2, Y, w2, h2, 270, 90);
    } else {
        Path->AddLine(topStart, Pt(o.Right, o.Y));
    }
    const TGPPointF rightStart = Infos.EckeOR() ? Pt(o.Right, o.Y + ry) : Pt(o.Right, o.Y);
    if (Infos.EckeUR()) {
        Path->AddLine(rightStart, Pt(o.Right, o.Bottom - ry));
        Path->AddArc(Rt - w2, B - h2, w2, h2, 0, 90);
    } else {
        Path->AddLine(rightStart, Pt(o.Right, o.Bottom));
    }
    const TGPPointF bottomStart = Infos.EckeUR() ? Pt(o.Right - rx, o.Bottom) : Pt(o.Right, o.Bottom);
    TGPPointF leftStart = Pt(o.X, o.Bottom);
    if (Infos.EckeUL()) {
        Path->AddLine(bottomStart, Pt(o.X + rx, o.Bottom));
        Path->AddArc(X, B - h2, w2, h2, 90, 90);
        leftStart = Pt(o.X, o.Bottom - ry);
    } else {
        Path->AddLine(bottomStart, Pt(o.X, o.Bottom));
    }
    Path->AddLine(leftStart, start);
    Path->CloseFigure();
    AddPathTidy(Target, figure);
}

// Cuts the flagged corners off with a slanted edge and leaves the others square, clockwise from
// the top left. Cuts stop at the centre lines so that opposite ones cannot cross: with a width of
// 100, a dx of 70 acts as 50. If all four corners are cut that far in both directions, a rhombus
// results.
void AddFormAchteck(TGPGraphicsPath* Path, const TGPRectF& R, const TRundungenInfos& Infos)
{
    if (!(Usable(R) && Usable(Infos)))
        return;
    const TBox o = BoxOf(R);
    const double dx = Infos.RundungG() ? Infos.RundungA() : Infos.RundungH();
    const double dy = Infos.RundungG() ? Infos.RundungA() : Infos.RundungV();
    TPointFDynArray p;
    if (Infos.EckeOL()) {
        p.push_back(Pt(o.X, std::min(o.Y + dy, o.cy)));
        p.push_back(Pt(std::min(o.X + dx, o.cx), o.Y));
    } else {
        p.push_back(Pt(o.X, o.Y));
    }
    if (Infos.EckeOR()) {
        p.push_back(Pt(std::max(o.Right - dx, o.cx), o.Y));
        p.push_back(Pt(o.Right, std::min(o.Y + dy, o.cy)));
    } else {
        p.push_back(Pt(o.Right, o.Y));
    }
    if (Infos.EckeUR()) {
        p.push_back(Pt(o.Right, std::max(o.Bottom - dy, o.cy)));
        p.push_back(Pt(std::max(o.Right - dx, o.cx), o.Bottom));
    } else {
        p.push_back(Pt(o.Right, o.Bottom));
    }
    if (Infos.EckeUL()) {
        p.push_back(Pt(std::min(o.X + dx, o.cx), o.Bottom));
        p.push_back(Pt(o.X, std::max(o.Bottom - dy, o.cy)));
    } else {
        p.push_back(Pt(o.X, o.Bottom));
    }
    Path->AddPolygonF(p);
}

void AddFormOval(TGPGraphicsPath* Path, const TGPRectF& R)
{
    if (!(Usable(R)))
        return;
    // Half the shorter side is used for both directions, so a rectangle of 200 × 100 passes 50 and
    // 50. The sides left without straight length are the reason for the detour through
    // AddPathTidy.
    const float m = std::min(R.Width, R.Height);
    TGPGraphicsPath figure;
    figure.AddRoundRect(R, m / 2, m / 2);
    AddPathTidy(Path, figure);
}

void AddFormRaute(TGPGraphicsPath* Path, const TGPRectF& R)
{
    if (!(Usable(R)))
        return;
    const TBox o = BoxOf(R);
    Path->AddPolygonF({Pt(o.cx, o.Y), Pt(o.Right, o.cy), Pt(o.cx, o.Bottom), Pt(o.X, o.cy)});
}

void AddFormSechseckH(TGPGraphicsPath* Path, const TGPRectF& R)
{
    if (!(Usable(R)))
        return;
    // The first corner lands at 180 degrees, so corners point left and right and the top and
    // bottom are flat edges. In a square of 100 those edges lie at about 6.7 and 93.3, inside R.
    AddNEck(Path, R, 6, 90);
}

void AddFormSechseckV(TGPGraphicsPath* Path, const TGPRectF& R)
{
    if (!(Usable(R)))
        return;
    // Starts at the top, so corners point up and down and the left and right sides are upright
    // edges.
    AddNEck(Path, R, 6, 0);
}

void AddFormPolygon(TGPGraphicsPath* Path, const TGPRectF& R, const TPolygonInfos& Infos)
{
    if (!(Usable(R) && Usable(Infos)))
        return;
    // The circle is half the shorter side in radius, so the polygon stays regular: in 200 × 100 it
    // sits centred on a circle 100 across, whereas the hexagons stretch with R.
    const TPointFDynArray p = CalcSternPunkte(RectFCenter(R), Infos.Ecken(), std::min(R.Width, R.Height) / 2.0,
                                              Infos.Drehung(), 0, false);
    if (!p.empty())
        Path->AddPolygonF(p);
}

void AddFormSternPoly(TGPGraphicsPath* Path, const TGPRectF& R, const TPolygonInfos& Infos)
{
    if (!(Usable(R) && Usable(Infos)))
        return;
    const TPointFDynArray p = CalcSternPunkte(RectFCenter(R), Infos.Ecken(), std::min(R.Width, R.Height) / 2.0,
                                              Infos.Drehung(), Infos.Schaerfe(), true);
    if (!p.empty())
        Path->AddPolygonF(p);
}

void AddFormStern(TGPGraphicsPath* Path, const TGPRectF& R, const TPolygonInfos& Infos)
{
    if (!(Usable(R) && Usable(Infos)))
        return;
    // The lines of this star cross each other, so the fill depends on the path's mode: with
    // alternate filling the middle of a five-pointed star stays empty. An invalid corner count
    // arrives as an empty list, which AddSternPolygone ignores.
    AddSternPolygone(Path, CalcSternPunkte(RectFCenter(R), Infos.Ecken(), std::min(R.Width, R.Height) / 2.0,
                                           Infos.Drehung(), 0, false));
}

void AddFormKreuz1(TGPGraphicsPath* Path, const TGPRectF& R, const TPolygonInfos& Infos, float Size)
{
    if (!(Usable(R) && Usable(Infos) && std::isfinite(Size)))
        return;
    const float x = float(KreuzNotch(BoxOf(R), Infos, Size));
    TGPRectF I = R;
    // Negative amounts shrink the rectangle on all four sides, so its width and height each fall
    // by 2x.
    InflateRectF(I, -x, -x);
    AddKreuzEckig(Path, R, I);
}

void AddFormKreuz2(TGPGraphicsPath* Path, const TGPRectF& R, const TPolygonInfos& Infos, float Size)
{
    if (!(Usable(R) && Usable(Infos) && std::isfinite(Size)))
        return;
    const float x = float(KreuzNotch(BoxOf(R), Infos, Size));
    TGPRectF I = R;
    InflateRectF(I, -x, -x);
    AddKreuzRund(Path, R, I, x);
}

void AddFormKreuz3(TGPGraphicsPath* Path, const TGPRectF& R, const TPolygonInfos& Infos, float Size)
{
    if (!(Usable(R) && Usable(Infos) && std::isfinite(Size)))
        return;
    const float x = float(KreuzNotch(BoxOf(R), Infos, Size));
    TGPRectF I = R;
    InflateRectF(I, -x, -x);
    // Half the notch as radius, because two arcs in a row have to span it.
    AddKreuzStufe(Path, R, I, x / 2);
}

void AddFormSternKonkav(TGPGraphicsPath* Path, const TGPRectF& R, const TPolygonInfos& Infos)
{
    if (!(Usable(R) && Usable(Infos)))
        return;
    const int32_t N = Infos.Ecken();
    // Must come before AddKonkavStern, which divides by N and has no check of its own.
    if (!EckenValid(N))
        return;
    const double r = std::min(R.Width, R.Height) / 2.0;
    // The controls scale directly with r, without the edge factor of CalcSternPunkte; a Schaerfe
    // of 0 puts them on the circle of the tips. The added 90 degrees place the first tip at the
    // top.
    AddKonkavStern(Path, RectFCenter(R), N, r, r * (100 - Infos.Schaerfe()) / 100, Infos.Drehung() + 90.0);
}

void AddFormSternWeihn(TGPGraphicsPath* Path, const TGPRectF& R, const TPolygonInfos& Infos)
{
    if (!(Usable(R) && Usable(Infos)))
        return;
    const int32_t N = Infos.Ecken();
    if (!EckenValid(N))
        return;
    const TGPPointF c = RectFCenter(R);
    const double r = std::min(R.Width, R.Height) / 2.0;
    const double k = (100 - Infos.Schaerfe()) / 100.0;
    const double ri = r * k;
    const double l = 180.0 / N;
    TGPGraphicsPath a, b;
    AddKonkavStern(&a, c, N, r, ri, Infos.Drehung() + 90.0);
    // The second star's tips reach halfway between the first star's two radii, and it is turned by
    // half a step so that they show between the larger ones. With r = 100 and a Schaerfe of 60, ri
    // is 40, r2 is 70 and its inner radius 28.
    const double r2 = (r - ri) * 0.5 + ri;
    AddKonkavStern(&b, c, N, r2, r2 * k, Infos.Drehung() + l + 90);
    // Both stars must be in Path before the outline is taken, which merges them into one contour.
    // Outline works on the whole path, so figures the caller added earlier are merged and
    // flattened as well.
    Path->AddPath(&b, false);
    Path->AddPath(&a, false);
    // the outline is always taken in winding mode
    Path->Outline(nullptr, 0.25f);
}

void AddFormKissen(TGPGraphicsPath* Target, const TGPRectF& R, const TBuchtungenInfos& Infos)
{
    if (!(Usable(R) && Usable(Infos)))
        return;
    TGPGraphicsPath figure;
    TGPGraphicsPath* Path = &figure;
    double a, b, t, u;
    BulgeBase(R, Infos, a, b, t, u);
    Path->StartFigure();
    // The four sides have to follow clockwise from the top left, since AddKissenSide derives
    // outwards from the walking direction. Each side starts at the previous one's end point.
    AddKissenSide(Path, Pt(a, t), Pt(b, t), Infos.BuchtungO());
    AddKissenSide(Path, Pt(b, t), Pt(b, u), Infos.BuchtungR());
    AddKissenSide(Path, Pt(b, u), Pt(a, u), Infos.BuchtungU());
    AddKissenSide(Path, Pt(a, u), Pt(a, t), Infos.BuchtungL());
    Path->CloseFigure();
    AddPathTidy(Target, figure);
}

// Bends each side into half an ellipse that spans its full length and is as deep as its bulge.
// With a height of 200 and top and bottom bulges of 20, the base runs from 20 to 180 and the top
// ellipse from 0 to 40, so the outward bulges still end on R.
void AddFormZylinder(TGPGraphicsPath* Target, const TGPRectF& R, const TBuchtungenInfos& Infos)
{
    if (!(Usable(R) && Usable(Infos)))
        return;
    TGPGraphicsPath figure;
    TGPGraphicsPath* Path = &figure;
    double a, b, t, u;
    BulgeBase(R, Infos, a, b, t, u);
    const float A = float(a), B = float(b), T = float(t), U = float(u);
    // The sign picks which half of the ellipse is drawn. Both halves join the same two corners, so
    // the next side connects either way.
    const auto sweep = [](float s) { return s > 0 ? 180.0f : -180.0f; };
    Path->StartFigure();
    // The start angle is the ellipse's point at the corner where the side begins: 180 for the top,
    // then 270, 0 and 90. A bulge of 0 would give an ellipse without height and is drawn as a
    // line.
    if (const float s = Infos.BuchtungO(); s != 0)
        Path->AddArc(A, T - std::fabs(s), B - A, 2 * std::fabs(s), 180, sweep(s));
    else
        Path->AddLine(A, T, B, T);
    if (const float s = Infos.BuchtungR(); s != 0)
        Path->AddArc(B - std::fabs(s), T, 2 * std::fabs(s), U - T, 270, sweep(s));
    else
        Path->AddLine(B, T, B, U);
    if (const float s = Infos.BuchtungU(); s != 0)
        Path->AddArc(A, U - std::fabs(s), B - A, 2 * std::fabs(s), 0, sweep(s));
    else
        Path->AddLine(B, U, A, U);
    if (const float s = Infos.BuchtungL(); s != 0)
        Path->AddArc(A - std::fabs(s), T, 2 * std::fabs(s), U - T, 90, sweep(s));
    else
        Path->AddLine(A, U, A, T);
    Path->CloseFigure();
    AddPathTidy(Target, figure);
}
