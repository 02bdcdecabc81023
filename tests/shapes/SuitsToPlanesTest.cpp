// The single-outline forms from the card suits to the aeroplanes (159 to 232 less the composites):
// their facts from the form tables, the given outlines, the variants and the drawn figures.
#include "CatalogueKit.h"
#include "ShapeTestSupport.h"

#include <cmath>
#include <cstring>
#include <numeric>
#include <string>

namespace suits_to_planes {

using kit::PointsOf;
using kit::ThreeDecimals;

// From the form list and the border table; lists as written there.
struct TFormFacts
{
    int32_t Form;
    // Expected numbers of cubic and of straight parts. Row 162 has zero for both because its
    // outline consists of quadratic parts, which FactsOfEveryForm counts separately.
    int32_t Cubic, Line;
    TGPExtDeformKind Kind;
    // Part indices along each border, in the order the outline runs: the top from left to right,
    // the bottom from right to left. The order matters, since the lists are compared element by
    // element and Joined strings the parts together as listed. A list may wrap past the last part,
    // as {4, 0} does, or skip parts, as {11, 12, 13, 26, 27, 28} does.
    TIntegerDynArray Top, Right, Bottom, Left;
};

// Both ends are included, so Range(8, 20) holds 13 indices. To may be as low as From - 1, which
// gives an empty list; anything lower makes the size negative, and the cast would wrap it to a
// huge count.
TIntegerDynArray Range(int32_t From, int32_t To)
{
    TIntegerDynArray r(size_t(To - From + 1));
    std::iota(r.begin(), r.end(), From);
    return r;
}

// Built on the first call and then shared by reference between the tests. A new row also changes
// the row count, and for a deforming form the count of 22, that FactsOfEveryForm expects.
const std::vector<TFormFacts>& Facts()
{
    static const std::vector<TFormFacts> facts = {
        {159, 32, 6, edkNone, {}, {}, {}, {}},
        {160, 26, 3, edkHorz, Range(0, 10), {}, {11, 12, 13, 26, 27, 28}, {}},
        {161, 19, 2, edkHorz, Range(0, 7), {}, Range(8, 20), {}},
        {162, 0, 0, edkNone, {}, {}, {}, {}},
        {166, 20, 1, edkHorz, Range(0, 10), {}, Range(11, 20), {}},
        {167, 13, 0, edkHorz, Range(0, 6), {}, Range(7, 12), {}},
        {168, 13, 0, edkHorz, Range(7, 12), {}, Range(0, 6), {}},
        {170, 47, 6, edkNone, {}, {}, {}, {}},
        {171, 34, 12, edkNone, {}, {}, {}, {}},
        {172, 34, 12, edkNone, {}, {}, {}, {}},
        {173, 34, 12, edkNone, {}, {}, {}, {}},
        {174, 34, 12, edkNone, {}, {}, {}, {}},
        {176, 10, 2, edkHorz, Range(0, 7), {}, Range(8, 11), {}},
        {177, 2, 2, edkNone, {}, {}, {}, {}},
        {178, 2, 2, edkNone, {}, {}, {}, {}},
        {179, 2, 2, edkNone, {}, {}, {}, {}},
        {180, 2, 2, edkNone, {}, {}, {}, {}},
        {181, 0, 5, edkHorz, {4, 0}, {}, {1, 2, 3}, {}},
        {182, 0, 5, edkHorz, {0, 1}, {}, {2, 3}, {}},
        {183, 0, 5, edkHorz, {0, 1, 2}, {}, {3, 4}, {}},
        {184, 0, 5, edkHorz, {0, 1}, {}, {3, 4}, {}},
        {185, 14, 0, edkHorz, Range(0, 3), {}, {4, 11, 12, 13}, {}},
        {186, 14, 0, edkHorz, Range(4, 7), {}, {8, 9, 10, 3}, {}},
        {189, 0, 30, edkNone, {}, {}, {}, {}},
        {190, 0, 30, edkNone, {}, {}, {}, {}},
        {191, 12, 0, edkHorz, Range(0, 7), {}, Range(8, 11), {}},
        {192, 16, 4, edkHorz, Range(0, 5), {}, Range(9, 16), {}},
        {193, 53, 8, edkNone, {}, {}, {}, {}},
        {194, 0, 11, edkNone, {}, {}, {}, {}},
        {197, 17, 2, edkNone, {}, {}, {}, {}},
        {198, 38, 2, edkNone, {}, {}, {}, {}},
        {199, 38, 2, edkNone, {}, {}, {}, {}},
        {200, 24, 5, edkNone, {}, {}, {}, {}},
        {201, 20, 3, edkNone, {}, {}, {}, {}},
        {202, 14, 0, edkNone, {}, {}, {}, {}},
        {203, 8, 0, edkNone, {}, {}, {}, {}},
        {204, 4, 0, edkBoth, {3, 0}, {0, 1}, {1, 2}, {2, 3}},
        {205, 4, 0, edkBoth, {3, 0}, {0, 1}, {1, 2}, {2, 3}},
        {206, 4, 0, edkBoth, {3, 0}, {0, 1}, {1, 2}, {2, 3}},
        {207, 4, 0, edkBoth, {3, 0}, {0, 1}, {1, 2}, {2, 3}},
        {208, 4, 0, edkBoth, {0, 1}, {1, 2}, {2, 3}, {3, 0}},
        {209, 4, 0, edkBoth, {0, 1}, {1, 2}, {2, 3}, {3, 0}},
        {210, 4, 0, edkBoth, {0, 1}, {1, 2}, {2, 3}, {3, 0}},
        {211, 4, 0, edkBoth, {0, 1}, {1, 2}, {2, 3}, {3, 0}},
        {212, 10, 0, edkNone, {}, {}, {}, {}},
        {213, 10, 0, edkNone, {}, {}, {}, {}},
        {214, 10, 0, edkNone, {}, {}, {}, {}},
        {215, 10, 0, edkNone, {}, {}, {}, {}},
        {216, 10, 0, edkNone, {}, {}, {}, {}},
        {217, 10, 0, edkNone, {}, {}, {}, {}},
        {218, 46, 12, edkNone, {}, {}, {}, {}},
        {219, 18, 12, edkNone, {}, {}, {}, {}},
        {220, 48, 0, edkNone, {}, {}, {}, {}},
        {221, 8, 0, edkNone, {}, {}, {}, {}},
        {222, 40, 10, edkNone, {}, {}, {}, {}},
        {223, 8, 8, edkNone, {}, {}, {}, {}},
        {224, 47, 2, edkNone, {}, {}, {}, {}},
        {225, 8, 3, edkNone, {}, {}, {}, {}},
        {226, 0, 11, edkNone, {}, {}, {}, {}},
        {227, 0, 11, edkNone, {}, {}, {}, {}},
        {228, 0, 12, edkNone, {}, {}, {}, {}},
        {229, 0, 23, edkNone, {}, {}, {}, {}},
        {230, 6, 35, edkNone, {}, {}, {}, {}},
        {231, 4, 18, edkNone, {}, {}, {}, {}},
        {232, 4, 18, edkNone, {}, {}, {}, {}},
    };
    return facts;
}

bool Cone(int32_t form)
{
    // A range test on enum values: it holds as long as the cone forms stay adjacent in the enum,
    // with esfEisTueteO first and esfEisTueteL last.
    return form >= esfEisTueteO && form <= esfEisTueteL;
}

// Forms with computed coordinates such as 0.5 + 0.276142, which have more than three decimals.
// FactsOfEveryForm exempts them from its three-decimals check.
bool CircleRule(int32_t form)
{
    return Cone(form) || (form >= esfEi1Oben && form <= esfEi2Links);
}

// Forms whose inner rectangle is the whole unit square. FactsOfEveryForm demands exactly that,
// while VariantsFollowTheirBase and DrawnRectangle leave them out of their own rectangle checks.
bool KeepsSquare(int32_t form)
{
    for (int32_t f : {216, 217, 220, 226, 227, 231, 232})
        if (f == form)
            return true;
    return false;
}

// An outline without an owning shape, with one number used for all four adjust values. The default
// is enough for most tests, since TheSameWhateverTheAdjustValues shows that the value does not
// alter these forms.
std::unique_ptr<TGPExtPolygon> Built(int32_t form, float value = 0.2f)
{
    return std::make_unique<TGPExtPolygon>(nullptr, TGPExtShapeForm(form), value, value, value, value);
}

int32_t Count(const TGPExtPolygon& p, TGPPolyPartType type)
{
    int32_t n = 0;
    // The comparison yields 0 or 1, so adding it counts the matching parts.
    for (int32_t i = 0; i < p.PartCount(); ++i)
        n += p.Parts(i)->PartType() == type;
    return n;
}

// The parts of a border list flattened into one polyline, in list order.
std::vector<kit::TPt> Joined(const TGPExtPolygon& p, const TIntegerDynArray& list)
{
    const std::vector<kit::TSeg> segs = kit::Parts(p);
    std::vector<kit::TPt> line;
    // Each part gives 65 points with both ends included, so two parts give 130 and a shared joint
    // appears twice. Where listed parts are not neighbours, as 13 and 26 in form 160, the jump
    // between them becomes a straight segment that YAt treats like the rest.
    for (int32_t i : list)
        for (int k = 0; k <= 64; ++k)
            line.push_back(segs[size_t(i)].At(k / 64.0));
    return line;
}

// Where a polyline crosses the vertical at X: the smallest or largest y, NaN where it does not.
double YAt(const std::vector<kit::TPt>& line, double x, bool largest)
{
    double y = std::nan("");
    for (size_t k = 1; k < line.size(); ++k) {
        const kit::TPt& a = line[k - 1];
        const kit::TPt& b = line[k];
        // A positive product means that both ends lie on the same side of x; an end exactly on x
        // still counts as a crossing. Equal X is skipped as well, which covers vertical segments
        // and the doubled joints from Joined and keeps the division below from dividing by zero.
        if ((a.X - x) * (b.X - x) > 0 || a.X == b.X)
            continue;
        // Linear interpolation: from (0.2, 0.4) to (0.6, 0.8) at x 0.3 this gives 0.4 + 0.4 * 0.1
        // / 0.4 = 0.5.
        const double v = a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X);
        // The isnan test lets the first crossing in, because a comparison with NaN is false and
        // would never replace it.
        if (std::isnan(y) || (largest ? v > y : v < y))
            y = v;
    }
    return y;
}

// Builds each form of the table and holds it against its row. A failed ASSERT ends the whole test,
// so later forms then go unreported; a failed EXPECT lets the loop go on.
TEST(SuitsToPlanes, FactsOfEveryForm)
{
    ASSERT_EQ(Facts().size(), 65u);
    int32_t deforming = 0;
    for (const TFormFacts& f : Facts()) {
        SCOPED_TRACE(f.Form);
        ASSERT_EQ(CatalogueEntryError(f.Form), QString());
        const auto p = Built(f.Form);
        ASSERT_GT(p->PartCount(), 0);
        EXPECT_EQ(Count(*p, pptBezier4), f.Cubic);
        EXPECT_EQ(Count(*p, pptLine), f.Line);
        EXPECT_EQ(Count(*p, pptBezier3), f.Form == esfKarteKaro1 ? 4 : 0);
        const int32_t n = p->PartCount();
        // The index (i + n - 1) % n is the part before i. For i = 0 it is n - 1, the last part;
        // without the added n the remainder would be negative.
        for (int32_t i = 0; i < n; ++i) {
            // bit for bit, the closing included
            EXPECT_EQ(std::memcmp(&p->Parts(i)->Ps(), &p->Parts((i + n - 1) % n)->Pe(), sizeof(TGPPointF)), 0)
                << "part " << i;
            for (const TGPPointF& q : PointsOf(p->Parts(i))) {
                // PointsOf includes the control points, so this is stricter than asking that the
                // curve itself stays in the unit square.
                EXPECT_TRUE(q.X >= 0 && q.X <= 1 && q.Y >= 0 && q.Y <= 1) << "part " << i;
                if (!CircleRule(f.Form)) {
                    EXPECT_TRUE(ThreeDecimals(q.X) && ThreeDecimals(q.Y)) << "part " << i;
                }
            }
            // Each pair is compared once, so 4 parts make 6 comparisons. Two equal parts would
            // mean that the same stretch is drawn twice.
            for (int32_t j = 0; j < i; ++j)
                EXPECT_FALSE(PointsOf(p->Parts(i)) == PointsOf(p->Parts(j))) << "parts " << j << " and " << i;
        }
        const kit::TBox box = kit::TightBounds(*p);
        // A cone fills the square in one direction only. The O and U forms are upright, from 0.25
        // to 0.75 in x and full in y; the other two lie on their side with the axes exchanged.
        const bool across = Cone(f.Form) && (f.Form == esfEisTueteO || f.Form == esfEisTueteU);
        const bool along = Cone(f.Form) && !across;
        EXPECT_NEAR(box.MinX, along ? 0.0 : across ? 0.25 : 0.0, 1e-6);
        EXPECT_NEAR(box.MaxX, across ? 0.75 : 1.0, 1e-6);
        EXPECT_NEAR(box.MinY, along ? 0.25 : 0.0, 1e-6);
        EXPECT_NEAR(box.MaxY, along ? 0.75 : 1.0, 1e-6);
        // A mirror image runs the other way round unless its parts are also reversed. These three
        // forms keep the part order of their base and so run counterclockwise; the mirrored forms
        // marked Backwards in VariantsFollowTheirBase come out clockwise again.
        const bool mirrored = f.Form == esfMondZu || f.Form == esfBlitzL || f.Form == esfFlugzeug1L;
        EXPECT_EQ(kit::Clockwise(*p), !mirrored);
        EXPECT_FALSE(kit::SelfCrossing(*p));

        EXPECT_EQ(p->DeformKind(), f.Kind);
        EXPECT_EQ(p->TLParts(), f.Top);
        EXPECT_EQ(p->RLParts(), f.Right);
        EXPECT_EQ(p->BLParts(), f.Bottom);
        EXPECT_EQ(p->LLParts(), f.Left);
        EXPECT_EQ(p->Dellung(), f.Form == esfKarteKaro1 ? 0.2f : 0.0f);

        const TGPExtPolygons shape{TGPExtShapeForm(f.Form)};
        EXPECT_EQ(shape.CanDeform(), f.Kind != edkNone);
        deforming += shape.CanDeform();
        EXPECT_TRUE(shape.TextAllowed());
        // A new shape starts with its text rectangle on the inner rectangle of its first outline.
        EXPECT_EQ(shape.TextRect(), shape.Polygons(0)->InnerRect());
        const TGPRectF r = p->InnerRect();
        EXPECT_GT(r.Width, 0);
        EXPECT_GT(r.Height, 0);
        if (KeepsSquare(f.Form)) {
            EXPECT_EQ(r, (TGPRectF{0, 0, 1, 1}));
        }
    }
    // The table has 14 rows with edkHorz and 8 with edkBoth.
    EXPECT_EQ(deforming, 22);
}

// The joined top line runs left to right above the joined bottom line, both across the width.
TEST(SuitsToPlanes, TopLineAboveBottomLine)
{
    for (const TFormFacts& f : Facts()) {
        // In the edkBoth rows neighbouring borders share parts, such as part 0 in both the top and
        // the right list of form 204, so top and bottom are not separate lines from side to side
        // there.
        if (f.Kind != edkHorz)
            continue;
        SCOPED_TRACE(f.Form);
        const auto p = Built(f.Form);
        const kit::TBox box = kit::TightBounds(*p);
        const std::vector<kit::TPt> top = Joined(*p, p->TLParts()), bottom = Joined(*p, p->BLParts());
        EXPECT_LE(top.front().X, box.MinX + 0.05);
        EXPECT_GE(top.back().X, box.MaxX - 0.05);
        EXPECT_GE(bottom.front().X, box.MaxX - 0.05);
        EXPECT_LE(bottom.back().X, box.MinX + 0.05);
        // Tests 39 columns strictly inside the box. The two ends are left out because the top and
        // bottom lines may meet there.
        for (int k = 1; k < 40; ++k) {
            const double x = box.MinX + (box.MaxX - box.MinX) * k / 40;
            // With y growing downwards, this takes the lowest point of the top line and the
            // highest of the bottom line, so passing means that the whole top lies above the whole
            // bottom in this column.
            const double t = YAt(top, x, true), b = YAt(bottom, x, false);
            // A line may begin up to 0.05 inside the box, while the first column lies 1/40 = 0.025
            // of the width inside it, so a column near an end can miss a line.
            if (!std::isnan(t) && !std::isnan(b)) {
                EXPECT_LT(t, b) << "at x " << x;
            }
        }
    }
}

// The first eggs begin with the upper right quarter, the pointed ones with the upper left, as
// the pointed egg's given parts run.
TEST(SuitsToPlanes, EggsBeginWithAnUpperQuarter)
{
    // Needs the eight egg forms to be adjacent in the enum, with the first kind ending at
    // esfEi1Links and the pointed kind right after it.
    for (int32_t form = esfEi1Oben; form <= esfEi2Links; ++form) {
        SCOPED_TRACE(form);
        const auto p = Built(form);
        const kit::TBox box = kit::TightBounds(*p);
        const TGPPointF s = p->Parts(0)->Ps(), e = p->Parts(0)->Pe();
        if (form <= esfEi1Links) {
            // The box holds doubles. Casting back to float allows an exact comparison with the
            // stored coordinate.
            EXPECT_EQ(s.Y, float(box.MinY)) << "from the topmost point";
            EXPECT_EQ(e.X, float(box.MaxX)) << "to the rightmost point";
        } else {
            EXPECT_EQ(s.X, float(box.MinX)) << "from the leftmost point";
            EXPECT_EQ(e.Y, float(box.MinY)) << "to the topmost point";
        }
    }
}

// A coordinate of the circle rule: the sum in double, stored as Single.
float Rule(double base, double k, int sign)
{
    // Adding in double means one rounding, at the cast. Rule(0.6, 0.3313704, -1) is the float
    // nearest to 0.2686296.
    return float(base + sign * k);
}

TEST(SuitsToPlanes, GivenOutlinesAndTheCircleRule)
{
    // Builds the form afresh and compares all points of one part exactly, control points included,
    // without a tolerance.
    const auto expectPoints = [](int32_t form, int32_t part, std::vector<TGPPointF> points) {
        const auto p = Built(form);
        EXPECT_EQ(PointsOf(p->Parts(part)), points) << form << " part " << part;
    };
    // the diamond of four straight quadratic parts
    const auto karo = Built(esfKarteKaro1);
    // Fatal, because the loop below indexes four parts.
    ASSERT_EQ(karo->PartCount(), 4);
    // Start points of the parts: bottom, left, top, right, which is clockwise with y growing
    // downwards.
    const TGPPointF corners[] = {{0.5f, 1}, {0, 0.5f}, {0.5f, 0}, {1, 0.5f}};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(karo->Parts(i)->PartType(), pptBezier3);
        EXPECT_EQ(karo->Parts(i)->Ps(), corners[i]);
    }
    EXPECT_EQ(karo->Dellung(), 0.2f);
    EXPECT_EQ(karo->InnerRect(), (TGPRectF{0.25f, 0.25f, 0.5f, 0.5f}));

    const TGPPointF pentagon[] = {{0.5f, 0}, {1, 0.75f}, {0.8f, 1}, {0.2f, 1}, {0, 0.75f}};
    // Side i runs from corner i to the next one. The remainder closes the outline: side 4 goes
    // from (0, 0.75) back to (0.5, 0).
    for (int32_t i = 0; i < 5; ++i)
        expectPoints(esfSehnen5EckO, i, {pentagon[i], pentagon[(i + 1) % 5]});
    const TGPPointF bolt[] = {{1, 0.017f},     {0.562f, 0.277f}, {0.869f, 0.318f}, {0.38f, 0.608f},
                              {0.575f, 0.655f}, {0.001f, 1},     {0.195f, 0.741f}, {0, 0.694f},
                              {0.278f, 0.447f}, {0.007f, 0.41f},  {0.481f, 0}};
    for (int32_t i = 0; i < 11; ++i)
        expectPoints(esfBlitzR, i, {bolt[i], bolt[(i + 1) % 11]});
    EXPECT_EQ(Built(esfBlitzR)->InnerRect(), (TGPRectF{0, 0, 1, 1}));
    expectPoints(esfKartePik1, 19, {{0.932f, 0.972f}, {0.932f, 1}});
    expectPoints(esfKartePik1, 20, {{0.932f, 1}, {0.068f, 1}});
    expectPoints(esfKartePik1, 21, {{0.068f, 1}, {0.068f, 0.972f}});
    expectPoints(esfKartePik1, 13, {{0.772f, 0.776f}, {0.67f, 0.776f}, {0.59f, 0.738f}, {0.53f, 0.663f}});
    EXPECT_EQ(Built(esfKartePik1)->InnerRect(), (TGPRectF{0.08f, 0.43f, 0.84f, 0.24f}));
    EXPECT_EQ(Built(esfAhornblatt)->InnerRect(), (TGPRectF{0.24f, 0.46f, 0.52f, 0.23f}));

    // the Single products of the circle rule and the coordinates made from them
    const double k25 = 0.138071, k5 = 0.276142, k4 = 0.2209136, k6 = 0.3313704, kPoint = 0.176142;
    // Each offset is 0.552284 times a half-axis, for instance 0.552284 * 0.6 = 0.3313704. Both
    // sides are cast to float, since the double product need not match the decimal literal to the
    // last bit. kPoint is no such product and is therefore not in the list.
    for (const auto& [k, half] : {std::pair{k25, 0.25}, {k4, 0.4}, {k5, 0.5}, {k6, 0.6}})
        EXPECT_EQ(float(k), float(0.552284 * half)) << half;
    expectPoints(esfEisTueteO, 0, {{0.25f, 0.25f}, {0.25f, Rule(0.25, k25, -1)}, {Rule(0.5, k25, -1), 0}, {0.5f, 0}});
    expectPoints(esfEisTueteO, 1, {{0.5f, 0}, {Rule(0.5, k25, 1), 0}, {0.75f, Rule(0.25, k25, -1)}, {0.75f, 0.25f}});
    expectPoints(esfEisTueteO, 2, {{0.75f, 0.25f}, {0.5f, 1}});
    // The egg is widest at y 0.6, so the upper quarters have a half-height of 0.6 and use k6, the
    // lower ones 0.4 and k4. The half-width is 0.5 throughout, hence k5 in x.
    expectPoints(esfEi1Oben, 0, {{0.5f, 0}, {Rule(0.5, k5, 1), 0}, {1, Rule(0.6, k6, -1)}, {1, 0.6f}});
    expectPoints(esfEi1Oben, 1, {{1, 0.6f}, {1, Rule(0.6, k4, 1)}, {Rule(0.5, k5, 1), 1}, {0.5f, 1}});
    expectPoints(esfEi1Oben, 3, {{0, 0.6f}, {0, Rule(0.6, k6, -1)}, {Rule(0.5, k5, -1), 0}, {0.5f, 0}});
    expectPoints(esfEi2Oben, 0, {{0, 0.6f}, {0, Rule(0.5, kPoint, -1)}, {Rule(0.5, kPoint, -1), 0}, {0.5f, 0}});
    const auto egg = Built(esfEi1Oben), pointed = Built(esfEi2Oben);
    // Both eggs share the lower half. The pointed one begins a quarter earlier in the outline, so
    // its parts 2 and 3 are the parts 1 and 2 of the other.
    for (int32_t i : {1, 2})
        EXPECT_EQ(PointsOf(pointed->Parts(i + 1)), PointsOf(egg->Parts(i)));
    // the literals are the Singles CatalogueCoord gives
    EXPECT_EQ(Rule(0.5, k5, 1), CatalogueCoord(0.5, float(k5)));
    // CatalogueCoord is handed an offset already rounded to Single, with the sign on the offset,
    // while Rule adds in double. Equality shows that the extra rounding does not change the stored
    // coordinate for these values.
    EXPECT_EQ(Rule(0.6, k6, -1), CatalogueCoord(0.6, -float(k6)));
    EXPECT_EQ(Rule(0.6, k4, 1), CatalogueCoord(0.6, float(k4)));
    EXPECT_EQ(Rule(0.5, kPoint, -1), CatalogueCoord(0.5, -float(kPoint)));
    EXPECT_EQ(Rule(0.25, k25, -1), CatalogueCoord(0.25, -float(k25)));
    EXPECT_EQ(Built(esfEi1Oben)->InnerRect(), (TGPRectF{0.116f, 0.186f, 0.767f, 0.715f}));

    // the inner rectangles from part midpoints
    const std::pair<int32_t, TGPRectF> midpoints[] = {
        {177, {0.375f, 0.04f, 0.25f, 0.585f}}, {178, {0.375f, 0.375f, 0.585f, 0.25f}},
        {179, {0.375f, 0.375f, 0.25f, 0.585f}}, {180, {0.04f, 0.375f, 0.585f, 0.25f}},
        {181, {0.25f, 0.375f, 0.5f, 0.625f}},   {182, {0, 0.25f, 0.625f, 0.5f}},
        {183, {0.25f, 0, 0.5f, 0.625f}},        {184, {0.375f, 0.25f, 0.625f, 0.5f}}};
    // In the pentagon above, the slanted upper sides have their midpoints at (0.75, 0.375) and
    // (0.25, 0.375). The rectangle between them and the base at y 1 is {0.25, 0.375, 0.5, 0.625},
    // the row of form 181.
    for (const auto& [form, rect] : midpoints) {
        EXPECT_NEAR_RECT(Built(form)->InnerRect(), rect, 1e-6) << form;
        EXPECT_EQ(CatalogueTemplate(form)->Entry.InnerRect.Rule, TCatalogueInnerRule::Corners) << form;
    }
}

// A point of at most seven decimals turned or mirrored in decimal units, then made a Single.
float Units(float v)
{
    // Recovers the decimal meant by a Single: 0.6f times 1e7 is about 6000000.24 and rounds to
    // 6000000. For values from 0 to 1 the result is a whole number of at most 1e7, which a float
    // still holds exactly.
    return float(std::llround(double(v) * 1e7));
}

TGPPointF TransformedInDecimals(const TGPPointF& p, TCatalogueTransform t)
{
    // Subtracting in whole units avoids carrying over the error of the Single. 1 - 0.6f computed
    // in float is 0.39999998, not 0.4f, while 10000000 - 6000000 units gives exactly 0.4f.
    const double x = Units(p.X), y = Units(p.Y), one = 1e7;
    auto single = [](double units) { return float(units / 1e7); };
    switch (t) {
    case TCatalogueTransform::MirrorLeftRight:
        return {single(one - x), single(y)};
    case TCatalogueTransform::TurnRight:
        // Clockwise with y growing downwards: the top middle (0.5, 0) goes to the right middle (1,
        // 0.5).
        return {single(one - y), single(x)};
    case TCatalogueTransform::TurnHalf:
        return {single(one - x), single(one - y)};
    case TCatalogueTransform::TurnLeft:
        return {single(y), single(one - x)};
    default:
        return p;
    }
}

TEST(SuitsToPlanes, VariantsFollowTheirBase)
{
    struct TVariant
    {
        int32_t Form, Base;
        TCatalogueTransform Transform;
        // Order[i] is the base part that becomes part i of the variant, so {3, 0, 1, 2} means that
        // the variant begins with the last part of its base.
        std::vector<int32_t> Order;
        // Set where the variant runs its base from end to start. The points within each part are
        // then reversed too, not just the list of parts.
        bool Backwards;
    };
    using T = TCatalogueTransform;
    const auto down = [](std::vector<int32_t> a, std::vector<int32_t> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Counts down with both ends included, so rev(12, 0) has 13 entries.
    const auto rev = [](int32_t from, int32_t to) {
        std::vector<int32_t> r;
        for (int32_t i = from; i >= to; --i)
            r.push_back(i);
        return r;
    };
    const TIntegerDynArray p46 = Range(0, 45), p10 = Range(0, 9);
    const std::vector<TVariant> variants = {
        {172, 171, T::TurnRight, p46, false},
        {173, 171, T::TurnHalf, p46, false},
        {174, 171, T::TurnLeft, p46, false},
        {178, 177, T::TurnRight, {3, 0, 1, 2}, false},
        {179, 177, T::TurnHalf, {2, 3, 0, 1}, false},
        {180, 177, T::TurnLeft, {2, 3, 0, 1}, false},
        {182, 181, T::TurnRight, {3, 4, 0, 1, 2}, false},
        {183, 181, T::TurnHalf, {1, 2, 3, 4, 0}, false},
        {184, 181, T::TurnLeft, Range(0, 4), false},
        {205, 204, T::TurnRight, {3, 0, 1, 2}, false},
        {206, 204, T::TurnHalf, {2, 3, 0, 1}, false},
        {207, 204, T::TurnLeft, {1, 2, 3, 0}, false},
        {209, 208, T::TurnRight, {3, 0, 1, 2}, false},
        {210, 208, T::TurnHalf, {2, 3, 0, 1}, false},
        {211, 208, T::TurnLeft, {1, 2, 3, 0}, false},
        {213, 212, T::TurnRight, p10, false},
        {214, 212, T::TurnHalf, p10, false},
        {215, 212, T::TurnLeft, p10, false},
        {199, 198, T::TurnRight, Range(0, 39), false},
        {217, 216, T::MirrorLeftRight, p10, false},
        {227, 226, T::MirrorLeftRight, Range(0, 10), false},
        {232, 231, T::MirrorLeftRight, Range(0, 21), false},
        {168, 167, T::MirrorLeftRight, rev(12, 0), true},
        {186, 185, T::MirrorLeftRight, down(rev(7, 0), rev(13, 8)), true},
        {190, 189, T::MirrorLeftRight, down(rev(13, 0), rev(29, 14)), true},
    };
    // The lists put together by down are still one closed run: for form 186, part 0 is followed by
    // part 13, its neighbour across the closing point.
    for (const TVariant& v : variants) {
        SCOPED_TRACE(v.Form);
        const auto base = Built(v.Base), variant = Built(v.Form);
        ASSERT_EQ(variant->PartCount(), int32_t(v.Order.size()));
        ASSERT_EQ(base->PartCount(), variant->PartCount());
        for (size_t i = 0; i < v.Order.size(); ++i) {
            std::vector<TGPPointF> expected = PointsOf(base->Parts(v.Order[i]));
            // Turning the control points along with the ends turns the whole curve, so comparing
            // points is enough.
            for (TGPPointF& q : expected)
                q = TransformedInDecimals(q, v.Transform);
            if (v.Backwards)
                std::reverse(expected.begin(), expected.end());
            EXPECT_EQ(PointsOf(variant->Parts(int32_t(i))), expected) << "part " << i;
        }
        // a rectangle of its own, not the base's
        if (!KeepsSquare(v.Form) && !(v.Form >= 177 && v.Form <= 184)) {
            // The forms 177 to 184 are exempt here because GivenOutlinesAndTheCircleRule already
            // checks their rule and rectangle.
            EXPECT_NE(CatalogueTemplate(v.Form)->Entry.InnerRect.Rule, TCatalogueInnerRule::Keep);
        }
    }
}

// Forms whose inner rectangle is a literal of the implementer's choice.
bool DrawnRectangle(int32_t form)
{
    // The forms left out here skip the checks for three decimals and for containment in
    // DrawnFiguresHoldTheirText, but not the comparison of areas.
    return !KeepsSquare(form) && !(form >= 177 && form <= 184) && form != 160 && form != 162 && form != 204;
}

TEST(SuitsToPlanes, DrawnFiguresHoldTheirText)
{
    constexpr int32_t size = 400;
    for (const TFormFacts& f : Facts()) {
        SCOPED_TRACE(f.Form);
        const TGPExtPolygons shape{TGPExtShapeForm(f.Form)};
        const TGPExtPolygon& p = *shape.Polygons(0);
        // the filled raster against the area of the outline
        EXPECT_NEAR(kit::RasterFraction(shape, size), std::abs(kit::SignedArea(p)), 0.01);
        if (!DrawnRectangle(f.Form))
            continue;
        const TGPRectF r = p.InnerRect();
        EXPECT_TRUE(ThreeDecimals(r.X) && ThreeDecimals(r.Y) && ThreeDecimals(r.Width) && ThreeDecimals(r.Height));
        const std::vector<kit::TPt> outline = kit::Flatten(p);
        const double cx = r.X + r.Width / 2, cy = r.Y + r.Height / 2;
        for (const kit::TPt& q : {kit::TPt{r.X, r.Y}, kit::TPt{r.X + r.Width, r.Y}, kit::TPt{r.X, r.Y + r.Height},
                                  kit::TPt{r.X + r.Width, r.Y + r.Height}, kit::TPt{cx, cy}}) {
            // Tests the four corners and the centre. A corner may lie outside the figure by up to
            // 0.015, as a rounded rectangle on a curved edge can touch or slightly cross the
            // outline.
            EXPECT_TRUE(kit::InsideEvenOdd(shape, q.X, q.Y) || kit::PolylineDistance(q, outline) <= 0.015)
                << q.X << ", " << q.Y;
        }
    }
}

TEST(SuitsToPlanes, TheSameWhateverTheAdjustValues)
{
    for (const TFormFacts& f : Facts()) {
        SCOPED_TRACE(f.Form);
        const QByteArray once = RecordOf(*Built(f.Form));
        // A second build with the same values must give the same record first; otherwise the
        // comparisons below would mean nothing.
        EXPECT_EQ(RecordOf(*Built(f.Form)), once);
        for (float value : {0.0f, 0.2f, 0.5f}) {
            const auto p = Built(f.Form, value);
            EXPECT_EQ(RecordOf(*p), once);
            // The setter is given a hundred times the constructor's number, so 0.2 becomes 20.
            // Setting values after construction must leave the outline alone just as passing them
            // in does.
            p->SetAlterValues(value * 100);
            EXPECT_EQ(RecordOf(*p), once);
        }
    }
}

} // namespace suits_to_planes
