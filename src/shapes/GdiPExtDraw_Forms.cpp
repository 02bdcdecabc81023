// The computed geometric forms: rectangles shaped by the adjust values, regular polygons,
// stars, gears, saw blades and tips, their adjust operations, and the registration of all
// geometric forms with the dispatcher.
#include "shapes/GdiPExtDraw.h"

#include "foundation/ObjPool.h"
#include "graphics/GdiPStuff.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <cmath>

namespace {

// The quarter-circle factor.
constexpr double GeoK = 0.552284;

// Turns an adjust value into a radius or inset. A value of 1 becomes 0.5, so two neighbouring
// corners that are both set to 1 meet in the middle of their side. GeoRadiiOf sends all four
// values through here.
float GeoHalf(float Value)
{
    return float(double(Value) / 2);
}

float GeoArm(float Radius)
{
    return float(double(Radius) * GeoK);
}

// Takes and returns double, so the float radii widen without a cast and callers that need a float
// narrow the result themselves.
double GeoMax(double A, double B)
{
    return A > B ? A : B;
}

// Appends parts in outline order, each from the end of the one before.
class TGeoPen
{
public:
    // Only remembers the start point; no part exists until the first drawing call. The pen keeps a
    // reference, so the polygon has to outlive it.
    TGeoPen(TGPExtPolygon& Polygon, double X, double Y) : FPolygon(Polygon), FLast(Pt(X, Y)) {}

    // Coordinates are worked out in double and narrowed to float here, in one place, so the
    // builders can write 1.0 - r.R2 directly.
    static TGPPointF Pt(double X, double Y) { return {float(X), float(Y)}; }

    // The rounded point p serves as the end of this part and as the start of the next, so the
    // joint matches exactly. The pen does not close an outline; a builder has to finish on its own
    // start point.
    void L(double X, double Y)
    {
        const TGPPointF p = Pt(X, Y);
        FPolygon.AppendPart(std::make_unique<TGPPolyLinePart>(FLast, p, &FPolygon));
        FLast = p;
    }
    // Straight: the control point is the midpoint of the ends.
    void Q(double X, double Y)
    {
        const TGPPointF p = Pt(X, Y);
        FPolygon.AppendPart(std::make_unique<TGPPolyBezier3Part>(FLast, p, &FPolygon));
        FLast = p;
    }
    // The four-argument form bends the side towards Cx,Cy. Both overloads add a
    // TGPPolyBezier3Part, so a straight side can later be curved by moving its control point.
    void Q(double Cx, double Cy, double X, double Y)
    {
        const TGPPointF p = Pt(X, Y);
        FPolygon.AppendPart(std::make_unique<TGPPolyBezier3Part>(FLast, Pt(Cx, Cy), p, &FPolygon));
        FLast = p;
    }
    // A is the handle at the start of the curve and B the handle at its end.
    void C(double Ax, double Ay, double Bx, double By, double X, double Y)
    {
        const TGPPointF p = Pt(X, Y);
        FPolygon.AppendPart(
            std::make_unique<TGPPolyBezier4Part>(FLast, Pt(Ax, Ay), Pt(Bx, By), p, &FPolygon));
        FLast = p;
    }

private:
    TGPExtPolygon& FPolygon;
    // End of the last part, or the start point while nothing has been drawn.
    TGPPointF FLast;
};

// What 1 to 4 stand for depends on the form. In the round rectangles they are the corners top
// left, top right, bottom right and bottom left; in the concave and convex ones the sides top,
// right, bottom and left. R is half the adjust value, K the handle length for that radius.
struct TGeoRadii
{
    float R1, R2, R3, R4, K1, K2, K3, K4;
};

// Reads the polygon's current values anew on each call, so builders and adjust operations work
// from the same numbers. The values are used as they are, without limiting them to a range.
TGeoRadii GeoRadiiOf(const TGPExtPolygon& P)
{
    TGeoRadii r{};
    r.R1 = GeoHalf(P.Value1());
    r.R2 = GeoHalf(P.Value2());
    r.R3 = GeoHalf(P.Value3());
    r.R4 = GeoHalf(P.Value4());
    r.K1 = GeoArm(r.R1);
    r.K2 = GeoArm(r.R2);
    r.K3 = GeoArm(r.R3);
    r.K4 = GeoArm(r.R4);
    return r;
}

// Returns null for an index outside the outline and for a part of another type, so callers can try
// any index.
TGPPolyBezier3Part* GeoQuadPart(TGPExtPolygon& P, int32_t Index)
{
    if (Index < 0 || Index >= P.PartCount())
        return nullptr;
    TGPPolyBasisPart* part = P.Parts(Index);
    // The type check comes before the cast, because static_cast itself checks nothing.
    return part->PartType() == pptBezier3 ? static_cast<TGPPolyBezier3Part*>(part) : nullptr;
}

// Moves just the control point and leaves both ends in place, so the neighbouring parts stay
// joined. The path is not refreshed here; callers do that once after their last change.
void GeoSetSP(TGPExtPolygon& P, int32_t Index, double X, double Y)
{
    if (TGPPolyBezier3Part* q = GeoQuadPart(P, Index))
        q->SetSP(TGeoPen::Pt(X, Y));
}

// Parts 0 to 3 run around the corners Corners[0] ... Corners[3].
void GeoMoveCorners(TGPExtPolygon& P, const std::array<TGPPointF, 4>& Corners)
{
    // Part i runs from corner i to the next one, and the modulo leads part 3 back to corner 0.
    // Both ends change together, so adjoining parts keep a common point.
    for (int32_t i = 0; i < 4 && i < P.PartCount(); ++i)
        P.Parts(i)->ChangePsAndPe(Corners[size_t(i)], Corners[size_t((i + 1) % 4)]);
}

// The lists come in clockwise order, starting at the top. They hold part numbers, so they have to
// fit the outline that was appended before.
void GeoLists(TGPExtPolygon& P, TGPExtDeformKind Kind, const TIntegerDynArray& Top,
              const TIntegerDynArray& Right, const TIntegerDynArray& Bottom, const TIntegerDynArray& Left)
{
    P.SetDeformKind(Kind);
    P.SetTLParts(Top);
    P.SetRLParts(Right);
    P.SetBLParts(Bottom);
    P.SetLLParts(Left);
}

// ---------------------------------------------------------------- side forms

void GeoBuildRectHKoncav(TGPExtPolygon& P)
{
    // Value 2 bends the right side and value 4 the left. A quadratic curve reaches only half way
    // to its control point: value 2 of 0.4 gives R2 0.2, a control point at x 0.8 and a deepest
    // point at x 0.9.
    const TGeoRadii r = GeoRadiiOf(P);
    TGeoPen pen(P, 0, 0);
    pen.L(1, 0);
    pen.Q(1.0 - r.R2, 0.5, 1, 1);
    pen.L(0, 1);
    pen.Q(r.R4, 0.5, 0, 0);
    GeoLists(P, edkVert, {}, {1}, {}, {3});
    // Called after the parts and lists are in place.
    P.CalcInnerRect();
}

void GeoBuildRectVKoncav(TGPExtPolygon& P)
{
    // The upright counterpart: value 1 bends the top, part 0, and value 3 the bottom, part 2.
    // AdjustRectVKoncav relies on these two numbers.
    const TGeoRadii r = GeoRadiiOf(P);
    TGeoPen pen(P, 0, 0);
    pen.Q(0.5, r.R1, 1, 0);
    pen.L(1, 1);
    pen.Q(0.5, 1.0 - r.R3, 0, 1);
    pen.L(0, 0);
    GeoLists(P, edkHorz, {0}, {}, {2}, {});
    P.CalcInnerRect();
}

void GeoBuildRectKoncav(TGPExtPolygon& P)
{
    // Here all four sides are curves, and the corners stay on those of the unit square whatever
    // the values are.
    const TGeoRadii r = GeoRadiiOf(P);
    TGeoPen pen(P, 0, 0);
    pen.Q(0.5, r.R1, 1, 0);
    pen.Q(1.0 - r.R2, 0.5, 1, 1);
    pen.Q(0.5, 1.0 - r.R3, 0, 1);
    pen.Q(r.R4, 0.5, 0, 0);
    GeoLists(P, edkBoth, {0}, {1}, {2}, {3});
    P.CalcInnerRect();
}

void GeoBuildRectHKonvex(TGPExtPolygon& P)
{
    const TGeoRadii r = GeoRadiiOf(P);
    // Convex sides work the other way round: the control point stays on the edge of the unit
    // square and the corners move inwards. Value 2 of 0.4 puts b at 0.8, and the curve bulges out
    // to 0.9.
    const double a = r.R4, b = 1.0 - r.R2;
    TGeoPen pen(P, a, 0);
    pen.L(b, 0);
    pen.Q(1, 0.5, b, 1);
    pen.L(a, 1);
    pen.Q(0, 0.5, a, 0);
    GeoLists(P, edkVert, {}, {1}, {}, {3});
    P.CalcInnerRect();
}

void GeoBuildRectVKonvex(TGPExtPolygon& P)
{
    const TGeoRadii r = GeoRadiiOf(P);
    // a is the height of the two upper corners and b that of the two lower ones; values 2 and 4
    // have no effect on this form.
    const double a = r.R1, b = 1.0 - r.R3;
    TGeoPen pen(P, 0, a);
    pen.Q(0.5, 0, 1, a);
    pen.L(1, b);
    pen.Q(0.5, 1, 0, b);
    pen.L(0, a);
    GeoLists(P, edkHorz, {0}, {}, {2}, {});
    P.CalcInnerRect();
}

void GeoBuildRectKonvex(TGPExtPolygon& P)
{
    const TGeoRadii r = GeoRadiiOf(P);
    // a and b are the left and right positions of the corners, c and d the upper and lower ones,
    // so each value shifts two corners at once.
    const double a = r.R4, b = 1.0 - r.R2, c = r.R1, d = 1.0 - r.R3;
    TGeoPen pen(P, a, c);
    pen.Q(0.5, 0, b, c);
    pen.Q(1, 0.5, b, d);
    pen.Q(0.5, 1, a, d);
    pen.Q(0, 0.5, a, c);
    GeoLists(P, edkBoth, {0}, {1}, {2}, {3});
    P.CalcInnerRect();
}

// ---------------------------------------------------------------- polygons, stars, rings, tips

template <int32_t Count, int Angle, TGPExtDeformKind Kind>
void GeoPolygon(TGPExtPolygon& P, const TIntegerDynArray& Top, const TIntegerDynArray& Right,
                const TIntegerDynArray& Bottom, const TIntegerDynArray& Left)
{
    // The part numbers in the lists depend on Count and Angle, so a change to either means working
    // out the lists again.
    P.AddRegularPolygon(Count, Angle);
    GeoLists(P, Kind, Top, Right, Bottom, Left);
}

void GeoStartsRect(TGPExtPolygon& P, int32_t I, int32_t J)
{
    P.SetInnerRectPoints(P.Parts(I)->Ps(), P.Parts(J)->Ps());
}

void GeoBuildRaute(TGPExtPolygon& P)
{
    // Part 0 belongs to the bottom list, so that list wraps from 3 to 0.
    GeoPolygon<4, 0, edkHorz>(P, {1, 2}, {}, {3, 0}, {});
    P.SetInnerRectMidPoints(1, 3);
}

void GeoBuildSechseckH(TGPExtPolygon& P)
{
    // Parts 1 and 4 are in neither list, and their start points give the inner rectangle.
    GeoPolygon<6, 90, edkVert>(P, {}, {2, 3}, {}, {5, 0});
    GeoStartsRect(P, 1, 4);
}

void GeoBuildSechseckV(TGPExtPolygon& P)
{
    GeoPolygon<6, 0, edkHorz>(P, {2, 3}, {}, {5, 0}, {});
    GeoStartsRect(P, 2, 5);
}

void GeoBuildAchteckR(TGPExtPolygon& P)
{
    // Calls AddRegularPolygon directly, because 22.5 can't be passed as the int template argument
    // Angle of GeoPolygon.
    P.AddRegularPolygon(8, 22.5);
    GeoLists(P, edkHorz, {2, 3, 4}, {}, {6, 7, 0}, {});
    P.SetInnerRectMidPoints(2, 6);
}

void GeoBuildZehneck(TGPExtPolygon& P)
{
    GeoPolygon<10, 0, edkHorz>(P, {3, 4, 5, 6}, {}, {8, 9, 0, 1}, {});
    GeoStartsRect(P, 4, 9);
}

void GeoBuildZwoelfeck(TGPExtPolygon& P)
{
    // All twelve parts are shared out between the two lists; the octagon and the decagon leave two
    // parts unlisted.
    GeoPolygon<12, 0, edkHorz>(P, {3, 4, 5, 6, 7, 8}, {}, {9, 10, 11, 0, 1, 2}, {});
    P.SetInnerRectMidPoints(4, 10);
}

enum class TGeoRing : uint8_t
{
    Star,
    Gear,
    SawBlade
};

// One ring form: its number, the kind of outline, how many times the element is repeated, and the
// value for SetDellung.
struct TGeoRingForm
{
    int32_t Form;
    TGeoRing Kind;
    int32_t Count;
    float Dellung;
};

// Used twice: RegisterGeometricForms registers GeoBuildRing for each row, and GeoBuildRing finds
// its row here again. A new row is thus registered without further code, but it gets an adjust
// operation only if its number lies in the star range there.
constexpr TGeoRingForm GeoRingForms[] = {
    {113, TGeoRing::Star, 3, 0.8f},       {114, TGeoRing::Star, 4, 0.7f},
    {115, TGeoRing::Star, 5, 0.7f},       {116, TGeoRing::Star, 6, 0.7f},
    {117, TGeoRing::Star, 7, 0.7f},       {118, TGeoRing::Star, 8, 0.7f},
    {119, TGeoRing::Star, 10, 0.7f},      {120, TGeoRing::Star, 12, 0.7f},
    {121, TGeoRing::Star, 20, 0.4f},      {122, TGeoRing::Star, 30, 0.4f},
    {123, TGeoRing::Star, 40, 0.4f},      {124, TGeoRing::Star, 50, 0.4f},
    {125, TGeoRing::Star, 60, 0.4f},      {129, TGeoRing::Gear, 8, 0.5f},
    {130, TGeoRing::Gear, 10, 0.5f},      {131, TGeoRing::Gear, 12, 0.5f},
    {132, TGeoRing::Gear, 15, 0.45f},     {133, TGeoRing::Gear, 20, 0.4f},
    {134, TGeoRing::Gear, 25, 0.35f},     {135, TGeoRing::Gear, 30, 0.3f},
    {136, TGeoRing::SawBlade, 10, 0.4f},  {137, TGeoRing::SawBlade, 15, 0.475f},
    {138, TGeoRing::SawBlade, 20, 0.45f}, {139, TGeoRing::SawBlade, 25, 0.425f},
    {140, TGeoRing::SawBlade, 30, 0.4f},  {141, TGeoRing::SawBlade, 35, 0.375f},
    {142, TGeoRing::SawBlade, 40, 0.35f},
};

// One builder serves all ring forms, since a builder receives nothing but the polygon; ClipForm
// tells which row applies. If no row matches, the polygon is left as it was.
void GeoBuildRing(TGPExtPolygon& P)
{
    for (const TGeoRingForm& f : GeoRingForms) {
        if (f.Form != int32_t(P.ClipForm()))
            continue;
        // Set before the outline is added, so that the Add call below finds the value of this
        // form.
        P.SetDellung(f.Dellung);
        switch (f.Kind) {
        case TGeoRing::Star:
            P.AddStar(f.Count, 0);
            break;
        case TGeoRing::Gear:
            P.AddGear(f.Count, 0);
            break;
        case TGeoRing::SawBlade:
            P.AddSawBlade(f.Count, 0);
            break;
        }
        return;
    }
}

// Equilateral triangles; the inner rectangle from the midpoints of parts 0 and 2 and the start of part 1.
template <int Angle> void GeoBuildSpitze(TGPExtPolygon& P)
{
    P.AddRegularPolygon(3, Angle);
    // Read once for all four cases. A midpoint lies half way along a side, so the rectangle built
    // from two of them is half as wide or half as high as the triangle.
    const TGPPointF m0 = P.Parts(0)->MidPoint(), m2 = P.Parts(2)->MidPoint(), s1 = P.Parts(1)->Ps();
    // Angle is a template argument, so each instance takes one fixed case; the default serves the
    // 90 of esfSpitzeL.
    switch (Angle) {
    case 180:
        P.SetInnerRectPoints(m2, {m0.X, s1.Y});
        break;
    case -90:
        P.SetInnerRectPoints({s1.X, m2.Y}, m0);
        break;
    case 0:
        P.SetInnerRectPoints({m0.X, s1.Y}, m2);
        break;
    default:
        P.SetInnerRectPoints(m0, {s1.X, m2.Y});
        break;
    }
}

} // namespace

// ---------------------------------------------------------------- corner forms

void TGPExtPolygon::RebuildRoundRect(bool Refresh)
{
    const TGeoRadii r = GeoRadiiOf(*this);
    // The outline is built again from nothing, also when a value changes; without clearing, the
    // new parts would follow the old ones.
    FParts->Clear();
    // Starts behind the top left corner. Even parts are the straight edges and odd parts the arcs,
    // which the lists in RegisterGeometricForms count on.
    TGeoPen pen(*this, r.R1, 0);
    pen.L(1.0 - r.R2, 0);
    // With value 2 at 0.4, R2 is 0.2 and K2 about 0.1105: the arc goes from 0.8,0 with handles
    // 0.9105,0 and 1,0.0895 to 1,0.2.
    pen.C(1.0 - r.R2 + r.K2, 0, 1, double(r.R2) - r.K2, 1, r.R2);
    pen.L(1, 1.0 - r.R3);
    pen.C(1, 1.0 - r.R3 + r.K3, 1.0 - r.R3 + r.K3, 1, 1.0 - r.R3, 1);
    pen.L(r.R4, 1);
    pen.C(double(r.R4) - r.K4, 1, 0, 1.0 - r.R4 + r.K4, 0, 1.0 - r.R4);
    pen.L(0, r.R1);
    pen.C(0, double(r.R1) - r.K1, double(r.R1) - r.K1, 0, r.R1, 0);
    // The first build passes false; a value change passes true, and then the path is renewed if
    // there is one.
    if (Refresh && FPath)
        UpdatePath();
    // Each side of the inner rectangle goes by the larger radius of the two corners it touches.
    const double l = GeoMax(r.R1, r.R4), t = GeoMax(r.R1, r.R2), rr = GeoMax(r.R2, r.R3),
                 b = GeoMax(r.R3, r.R4);
    SetInnerRectPoints(RotatedOffsetPoint(0, 0, l, t, -45), RotatedOffsetPoint(1, 1, -rr, -b, -45));
}

void TGPExtPolygon::RebuildRoundRect1(bool Refresh)
{
    // Rounds only corners 1 and 3, so there are six parts and the arcs are parts 2 and 5. Values 2
    // and 4 are not used.
    const TGeoRadii r = GeoRadiiOf(*this);
    FParts->Clear();
    TGeoPen pen(*this, r.R1, 0);
    pen.L(1, 0);
    pen.L(1, 1.0 - r.R3);
    pen.C(1, 1.0 - r.R3 + r.K3, 1.0 - r.R3 + r.K3, 1, 1.0 - r.R3, 1);
    pen.L(0, 1);
    pen.L(0, r.R1);
    pen.C(0, double(r.R1) - r.K1, double(r.R1) - r.K1, 0, r.R1, 0);
    if (Refresh && FPath)
        UpdatePath();
    SetInnerRectPoints(RotatedOffsetPoint(0, 0, r.R1, r.R1, -45),
                       RotatedOffsetPoint(1, 1, -r.R3, -r.R3, -45));
}

void TGPExtPolygon::RebuildRoundRect2(bool Refresh)
{
    const TGeoRadii r = GeoRadiiOf(*this);
    FParts->Clear();
    // Corner 1 is sharp here, so the outline can start at 0,0; the arcs at corners 2 and 4 are
    // parts 1 and 4.
    TGeoPen pen(*this, 0, 0);
    pen.L(1.0 - r.R2, 0);
    pen.C(1.0 - r.R2 + r.K2, 0, 1, double(r.R2) - r.K2, 1, r.R2);
    pen.L(1, 1);
    pen.L(r.R4, 1);
    pen.C(double(r.R4) - r.K4, 1, 0, 1.0 - r.R4 + r.K4, 0, 1.0 - r.R4);
    pen.L(0, 0);
    if (Refresh && FPath)
        UpdatePath();
    SetInnerRectPoints(RotatedOffsetPoint(0, 0, r.R4, r.R2, -45),
                       RotatedOffsetPoint(1, 1, -r.R2, -r.R4, -45));
}

void TGPExtPolygon::RebuildInvRoundRect(bool Refresh)
{
    const TGeoRadii r = GeoRadiiOf(*this);
    FParts->Clear();
    TGeoPen pen(*this, r.R1, 0);
    pen.L(1.0 - r.R2, 0);
    // The arc bends into the rectangle, around the corner 1,0 as its centre. With R2 at 0.2 the
    // handles are 0.8,0.1105 and 0.8895,0.2. The ends are the same as in RebuildRoundRect, so the
    // part numbers are too.
    pen.C(1.0 - r.R2, r.K2, 1.0 - r.K2, r.R2, 1, r.R2);
    pen.L(1, 1.0 - r.R3);
    pen.C(1.0 - r.K3, 1.0 - r.R3, 1.0 - r.R3, 1.0 - r.K3, 1.0 - r.R3, 1);
    pen.L(r.R4, 1);
    pen.C(r.R4, 1.0 - r.K4, r.K4, 1.0 - r.R4, 0, 1.0 - r.R4);
    pen.L(0, r.R1);
    pen.C(r.K1, r.R1, r.R1, r.K1, r.R1, 0);
    if (Refresh && FPath)
        UpdatePath();
    // Each corner of the inner rectangle depends on one distance, so two radii are combined for
    // it.
    const float tl = float(GeoMax(r.R1, r.R4)), br = float(GeoMax(r.R2, r.R3));
    SetInnerRectPoints(RotatePoint({0, 0}, {tl, 0}, M_PI / 4), RotatePoint({1, 1}, {1 - br, 1}, M_PI / 4));
}

// ---------------------------------------------------------------- adjust operations

void TGPExtPolygon::AdjustRectHKoncav()
{
    // Changes the curves of the existing parts instead of building new ones; the numbers 1 and 3
    // are those given by GeoBuildRectHKoncav.
    const TGeoRadii r = GeoRadiiOf(*this);
    GeoSetSP(*this, 1, 1.0 - r.R2, 0.5);
    GeoSetSP(*this, 3, r.R4, 0.5);
    // Once, after both control points are set, so the path is not renewed for a half-changed
    // outline.
    UpdatePath();
}

void TGPExtPolygon::AdjustRectVKoncav()
{
    const TGeoRadii r = GeoRadiiOf(*this);
    GeoSetSP(*this, 0, 0.5, r.R1);
    GeoSetSP(*this, 2, 0.5, 1.0 - r.R3);
    UpdatePath();
}

void TGPExtPolygon::AdjustRectKoncav()
{
    const TGeoRadii r = GeoRadiiOf(*this);
    GeoSetSP(*this, 0, 0.5, r.R1);
    GeoSetSP(*this, 1, 1.0 - r.R2, 0.5);
    GeoSetSP(*this, 2, 0.5, 1.0 - r.R3);
    GeoSetSP(*this, 3, r.R4, 0.5);
    UpdatePath();
}

void TGPExtPolygon::AdjustRectHKonvex()
{
    const TGeoRadii r = GeoRadiiOf(*this);
    const float a = r.R4, b = float(1.0 - r.R2);
    // The corners are listed in the order in which GeoBuildRectHKonvex draws them, starting top
    // left; another order would turn the outline against its part lists.
    GeoMoveCorners(*this, {TGPPointF{a, 0}, TGPPointF{b, 0}, TGPPointF{b, 1}, TGPPointF{a, 1}});
    UpdatePath();
}

void TGPExtPolygon::AdjustRectVKonvex()
{
    const TGeoRadii r = GeoRadiiOf(*this);
    const float a = r.R1, b = float(1.0 - r.R3);
    GeoMoveCorners(*this, {TGPPointF{0, a}, TGPPointF{1, a}, TGPPointF{1, b}, TGPPointF{0, b}});
    UpdatePath();
}

void TGPExtPolygon::AdjustRectKonvex()
{
    const TGeoRadii r = GeoRadiiOf(*this);
    const float a = r.R4, b = float(1.0 - r.R2), c = r.R1, d = float(1.0 - r.R3);
    GeoMoveCorners(*this, {TGPPointF{a, c}, TGPPointF{b, c}, TGPPointF{b, d}, TGPPointF{a, d}});
    UpdatePath();
}

void TGPExtPolygon::AdjustQuadSides()
{
    // A value of 0 gives a factor of 1, and 0.3 gives 0.7. Parts that are not quadratic curves are
    // skipped.
    const double rel = 1.0 - double(FValue1);
    for (int32_t i = 0; i < PartCount(); ++i)
        if (TGPPolyBezier3Part* q = GeoQuadPart(*this, i))
            q->ChangeSP(rel);
    UpdatePath();
}

void TGPExtPolygon::AdjustStarDepth()
{
    // Part 0 ends where part 1 starts, part 2 where part 3 starts, and so on. Moving the end of
    // even parts and the start of odd ones by the same factor shifts every second vertex and
    // leaves the others alone. This needs two parts per point of the star.
    const double rel = 1.0 - double(FValue1);
    for (int32_t i = 0; i < PartCount(); ++i) {
        if (i % 2 == 1)
            Parts(i)->ChangePS(rel);
        else
            Parts(i)->ChangePE(rel);
    }
    UpdatePath();
}

// ---------------------------------------------------------------- move and size drags

void TGPExtPolygon::StartMoveOrSize(int32_t Anchor, float X, float Y)
{
    // The existence of this object marks a drag as started: without it CalcMoveOrSize reports no
    // change.
    FPathData = std::make_unique<TPathData>();
    FClickX = X;
    FClickY = Y;
    const TGPRectF& b = FBounds;
    const double l = b.X, t = b.Y, r = double(b.X) + b.Width, bt = double(b.Y) + b.Height;
    const double cx = double(b.X) + double(b.Width) / 2, cy = double(b.Y) + double(b.Height) / 2;
    // Handle positions by anchor number: 1 to 3 along the top, 4 to 6 along the bottom, 7 left and
    // 8 right. Row 0 only fills the place of the plain move, so the anchor can be the index.
    const double refs[9][2] = {{0, 0}, {l, t}, {cx, t}, {r, t}, {l, bt}, {cx, bt}, {r, bt}, {l, cy}, {r, cy}};
    if (Anchor >= 1 && Anchor <= 8) {
        // Distance between the click and the exact handle. A handle at 100 grabbed at 103 gives 3,
        // which is later subtracted so that the shape does not jump.
        FCorrX = float(X - refs[Anchor][0]);
        FCorrY = float(Y - refs[Anchor][1]);
    }
}

// Results are measured against FBounds. Move and scale are first set to no change, so each early
// return leaves usable values.
void TGPExtPolygon::CalcMoveOrSize(uint8_t Anchor, float X, float Y, float& MoveX, float& MoveY,
                                   float& ScaleX, float& ScaleY)
{
    MoveX = 0;
    MoveY = 0;
    ScaleX = 1;
    ScaleY = 1;
    if (!FPathData)
        return;
    if (FPath)
        FPath->GetPathData(FPathData.get());
    const TGPRectF& b = FBounds;
    const double w = b.Width, h = b.Height;
    // Position of the handle itself, without the distance at which it was grabbed.
    const double x = double(X) - FCorrX, y = double(Y) - FCorrY;
    // an empty axis keeps its scale
    auto scaleX = [&](double Value) { return w != 0 ? Value / w : 1.0; };
    auto scaleY = [&](double Value) { return h != 0 ? Value / h : 1.0; };
    // New size as a share of the old one, with the opposite edge held still. For a shape from 0 to
    // 100, the right edge dragged to 150 gives 1.5 and the left edge dragged to 20 gives 0.8.
    // Beyond the opposite edge the share becomes negative.
    const double fromLeft = scaleX(x - b.X), fromRight = scaleX(double(b.X) + w - x);
    const double fromTop = scaleY(y - b.Y), fromBottom = scaleY(double(b.Y) + h - y);
    double sx = 1, sy = 1;
    // Corner handles keep the proportions: the smaller factor counts for both axes.
    auto smaller = [&] {
        if (sy > sx)
            sy = sx;
        else
            sx = sy;
    };
    switch (Anchor) {
    // A plain move uses the raw mouse distance, as no handle offset is set for anchor 0, and
    // returns with both scales at 1.
    case 0:
        MoveX = float(double(X) - FClickX);
        MoveY = float(double(Y) - FClickY);
        return;
    case 1:
        sx = fromRight;
        sy = fromBottom;
        smaller();
        // Scaling alone would hold the top left corner, so the shape is shifted to keep the bottom
        // right one in place: width 100 at 0.8 moves by 20. It has to follow smaller(), which may
        // still change sx and sy.
        MoveX = float(w - sx * w);
        MoveY = float(h - sy * h);
        break;
    case 2:
        MoveY = float(double(Y) - FClickY);
        sy = fromBottom;
        break;
    case 3:
        sx = fromLeft;
        sy = fromBottom;
        smaller();
        // The left edge stays, so only the vertical shift is needed.
        MoveY = float(h - sy * h);
        break;
    case 4:
        sx = fromRight;
        sy = fromTop;
        smaller();
        MoveX = float(w - sx * w);
        break;
    case 5:
        // The top edge stays where it is, so no shift is needed; anchors 6 and 8 do without one
        // for the same reason.
        sy = fromTop;
        break;
    case 6:
        sx = fromLeft;
        sy = fromTop;
        smaller();
        break;
    case 7:
        MoveX = float(double(X) - FClickX);
        sx = fromRight;
        break;
    case 8:
        sx = fromLeft;
        break;
    default:
        return;
    }
    ScaleX = float(sx);
    ScaleY = float(sy);
}

// ---------------------------------------------------------------- registration

void RegisterGeometricFixedForms();
// These functions live in other source files and are declared here by hand, so names and
// signatures have to agree with the definitions for the program to link.
void RegisterCatalogueSignsAndFlowers();
void RegisterCatalogueSuitsToPlanes();
void RegisterCatalogueSnowflakesToShields();
void RegisterCataloguePlanesToLenses();
void RegisterCatalogueLeavesToGalaxies();
void RegisterCatalogueFigures();
void RegisterCatalogueFlourishesAndClouds();

// Registers two things by form number: how an outline is first built, and how it follows a changed
// adjust value. Forms without an entry in the second part get no adjust operation from here.
void RegisterGeometricForms()
{
    const std::pair<int32_t, TShapeFormBuilder> builders[] = {
        {esfRoundRect,
         [](TGPExtPolygon& p) {
             p.RebuildRoundRect(false);
             // The arcs 1, 3, 5 and 7 stand in two lists each, since a corner belongs to both
             // adjoining sides.
             GeoLists(p, edkBoth, {7, 0, 1}, {1, 2, 3}, {3, 4, 5}, {5, 6, 7});
         }},
        {esfRoundRect1,
         [](TGPExtPolygon& p) {
             p.RebuildRoundRect1(false);
             // Six parts need their own lists: the arcs are 5 and 2, and a sharp corner adds no
             // part.
             GeoLists(p, edkBoth, {5, 0}, {1, 2}, {2, 3}, {4, 5});
         }},
        {esfRoundRect2,
         [](TGPExtPolygon& p) {
             p.RebuildRoundRect2(false);
             GeoLists(p, edkBoth, {0, 1}, {1, 2}, {3, 4}, {4, 5});
         }},
        {esfInvRoundRect,
         [](TGPExtPolygon& p) {
             p.RebuildInvRoundRect(false);
             GeoLists(p, edkBoth, {7, 0, 1}, {1, 2, 3}, {3, 4, 5}, {5, 6, 7});
         }},
        {esfRectHKoncav, &GeoBuildRectHKoncav},
        {esfRectVKoncav, &GeoBuildRectVKoncav},
        {esfRectKoncav, &GeoBuildRectKoncav},
        {esfRectHKonvex, &GeoBuildRectHKonvex},
        {esfRectVKonvex, &GeoBuildRectVKonvex},
        {esfRectKonvex, &GeoBuildRectKonvex},
        {esfRaute, &GeoBuildRaute},
        {esfSechseckH, &GeoBuildSechseckH},
        {esfSechseckV, &GeoBuildSechseckV},
        {esfAchteckR, &GeoBuildAchteckR},
        {esfZehneck, &GeoBuildZehneck},
        {esfZwoelfeck, &GeoBuildZwoelfeck},
        {esfSpitzeO, &GeoBuildSpitze<180>},
        {esfSpitzeR, &GeoBuildSpitze<-90>},
        {esfSpitzeU, &GeoBuildSpitze<0>},
        {esfSpitzeL, &GeoBuildSpitze<90>},
    };
    for (const auto& [form, builder] : builders)
        RegisterShapeFormBuilder(form, builder);
    for (const TGeoRingForm& f : GeoRingForms)
        RegisterShapeFormBuilder(f.Form, &GeoBuildRing);
    RegisterGeometricFixedForms();
    RegisterCatalogueSignsAndFlowers();
    RegisterCatalogueSuitsToPlanes();
    RegisterCatalogueSnowflakesToShields();
    RegisterCataloguePlanesToLenses();
    RegisterCatalogueLeavesToGalaxies();
    RegisterCatalogueFigures();
    RegisterCatalogueFlourishesAndClouds();

    // The corner forms use the same Rebuild methods as above, now with true, so that the path is
    // renewed. The lists stay valid because the number and order of parts do not change.
    const std::pair<int32_t, TAlterValuesProc> procs[] = {
        {esfRoundRect, [](TGPExtPolygon& p) { p.RebuildRoundRect(true); }},
        {esfRoundRect1, [](TGPExtPolygon& p) { p.RebuildRoundRect1(true); }},
        {esfRoundRect2, [](TGPExtPolygon& p) { p.RebuildRoundRect2(true); }},
        {esfInvRoundRect, [](TGPExtPolygon& p) { p.RebuildInvRoundRect(true); }},
        {esfRectHKoncav, [](TGPExtPolygon& p) { p.AdjustRectHKoncav(); }},
        {esfRectVKoncav, [](TGPExtPolygon& p) { p.AdjustRectVKoncav(); }},
        {esfRectKoncav, [](TGPExtPolygon& p) { p.AdjustRectKoncav(); }},
        {esfRectHKonvex, [](TGPExtPolygon& p) { p.AdjustRectHKonvex(); }},
        {esfRectVKonvex, [](TGPExtPolygon& p) { p.AdjustRectVKonvex(); }},
        {esfRectKonvex, [](TGPExtPolygon& p) { p.AdjustRectKonvex(); }},
    };
    for (const auto& [form, proc] : procs)
        RegisterAlterValuesProc(form, proc);
    const TAlterValuesProc quadSides = [](TGPExtPolygon& p) { p.AdjustQuadSides(); };
    // Runs over the numbers from esfRaute to esfZwoelfeck, so a form inserted between them gets
    // this operation as well.
    for (int32_t form = esfRaute; form <= esfZwoelfeck; ++form)
        RegisterAlterValuesProc(form, quadSides);
    for (int32_t form = esfSpitzeO; form <= esfSpitzeL; ++form)
        RegisterAlterValuesProc(form, quadSides);
    // Covers only the stars; the gears and saw blades in GeoRingForms are registered with a
    // builder alone.
    for (int32_t form = esfStern03; form <= esfStern60; ++form)
        RegisterAlterValuesProc(form, [](TGPExtPolygon& p) { p.AdjustStarDepth(); });
}
