// The single-outline forms from the aeroplanes to the lenses: their facts from the form tables,
// the given and derived outlines, the computed coordinates, and the drawn stars and flowers
// against their descriptions.
#include "CatalogueKit.h"
#include "ShapeTestSupport.h"

#include <cmath>
#include <cstring>
#include <string>

namespace planes_to_lenses {

using kit::KindsOf;
using kit::PointsOf;
using kit::ThreeDecimals;
using kit::Cubics;

// Order strings hold one letter per part, C for a cubic and L for a line. Times("LLCC", 8)
// therefore stands for 32 parts, 16 of each, which has to agree with the counts in the same row.
constexpr auto Times = kit::Repeated;

struct TBoxFacts
{
    // The defaults describe an outline that touches all four sides of the unit square; rows for
    // narrower shapes give their own extent.
    double MinX = 0, MinY = 0, MaxX = 1, MaxY = 1;
    // how far the curve may be from the stated extent
    double Tol = 1e-6;
};

// From the member tables and descriptions.
struct TFormFacts
{
    // The number is cast to TGPExtShapeForm in Built, so it must be the enumerator's value.
    int32_t Form;
    int32_t Cubic, Line;
    std::string Order; // the kinds in order where the tables give it
    // Compared exactly with the start of part 0, so it fixes where the outline begins and not just
    // its shape.
    TGPPointF Start;
    bool Clockwise;
    // Expected both as the polygon's inner rectangle and as the text rectangle of the whole shape.
    TGPRectF Rect; // (0, 0, 1, 1) where kept or computed
    TBoxFacts Box;
    // The lists that follow hold part indices for the top, right, bottom and left side. A form
    // without deforming keeps edkNone and four empty lists, and those are checked too.
    TGPExtDeformKind Kind = edkNone;
    TIntegerDynArray Top = {}, Right = {}, Bottom = {}, Left = {};
};

// Also serves as a marker: FactsOfEveryForm takes a row whose Rect equals it, outside the freehand
// flowers, as one with the Keep rule.
const TGPRectF Whole{0, 0, 1, 1};
constexpr bool CW = true, ACW = false;

const std::vector<TFormFacts>& Facts()
{
    // The three boxes are read only when the static table below is first filled; later calls
    // return the same table.
    const TBoxFacts full;
    const TBoxFacts latin{0.2, 0, 0.8, 1}, crosslet{0.1, 0, 0.9, 1};
    // Row 318 shows how an order is read: 2 + 7 * 4 + 2 = 32 cubics and 7 * 2 + 2 = 16 lines. The
    // outline starts in the middle of a run of four cubics, so two of them stand at the front and
    // two at the end.
    static const std::vector<TFormFacts> facts = {
        {304, 35, 28, "", {0.451f, 0.683f}, CW, Whole, full},
        {305, 35, 28, "", {0.549f, 0.683f}, ACW, Whole, full},
        {306, 8, 4, "", {0.485f, 0}, CW, {0.193f, 0.377f, 0.613f, 0.245f}, full},
        {307, 18, 10, "", {0.001f, 0.509f}, CW, {0.257f, 0, 0.308f, 1}, full},
        {308, 22, 10, "", {1, 0.509f}, CW, {0.458f, 0, 0.284f, 1}, full},
        {309, 16, 8, "", {0.362f, 0.364f}, ACW, {0.363f, 0.08f, 0.275f, 0.844f}, full},
        {310, 16, 8, "", {0.636f, 0.638f}, CW, {0.057f, 0.356f, 0.86f, 0.289f}, full},
        {311, 16, 8, "", {0.362f, 0.636f}, CW, {0.359f, 0.058f, 0.279f, 0.871f}, full},
        {312, 16, 8, "", {0.364f, 0.362f}, CW, {0.073f, 0.356f, 0.869f, 0.289f}, full},
        {313, 4, 8, "", {0.492f, 0}, ACW, {0.184f, 0.408f, 0.632f, 0.592f}, full},
        {314, 4, 8, "", {1, 0.508f}, CW, {0, 0.18f, 0.6f, 0.639f}, full},
        {315, 4, 8, "", {0.492f, 1}, CW, {0.183f, 0, 0.636f, 0.617f}, full},
        {316, 4, 8, "", {0, 0.492f}, CW, {0.395f, 0.18f, 0.605f, 0.641f}, full},
        {317, 12, 0, "", {0.499f, 0.193f}, CW, {0.061f, 0.172f, 0.878f, 0.441f}, full},
        {318, 32, 16, "CC" + Times("LLCCCC", 7) + "LLCC", {0.499f, 0}, CW, {0.282f, 0.282f, 0.439f, 0.439f}, full},
        {319, 48, 0, "", {0.475f, 0.524f}, CW, Whole, full},
        {320, 72, 1, Cubics(14) + "L" + Cubics(58), {0.461f, 0.688f}, CW, {0.327f, 0.385f, 0.35f, 0.229f}, full},
        {321, 56, 1, Cubics(20) + "L" + Cubics(36), {0.487f, 0.52f}, CW, Whole, full},
        {322, 0, 30, "", {0.5f, 0}, CW, {0.38f, 0.417f, 0.244f, 0.205f}, full},
        {323, 10, 5, Times("LCC", 5), {0.793f, 0.581f}, CW, {0.3f, 0.307f, 0.496f, 0.452f}, full},
        {324, 10, 5, Times("LCC", 5), {0.207f, 0.581f}, ACW, {0.202f, 0.303f, 0.494f, 0.452f}, full},
        {325, 0, 24, "", {0.566f, 0.2f}, CW, {0.237f, 0.225f, 0.524f, 0.537f}, full},
        {326, 0, 24, "", {0.3f, 0.3f}, CW, {0.3f, 0.3f, 0.4f, 0.4f}, full},
        {327, 0, 16, "", {0.33f, 0.33f}, CW, {0.33f, 0.33f, 0.34f, 0.34f}, full},
        {328, 8, 0, "", {1, 0.5f}, CW, {0.373f, 0.343f, 0.252f, 0.301f}, full},
        {329, 0, 16, "", {1, 0.5f}, CW, {0.397f, 0.316f, 0.206f, 0.368f}, full},
        {330, 0, 16, "", {1, 0.5f}, CW, {0.296f, 0.359f, 0.4f, 0.285f}, full},
        {331, 0, 32, "", {0.5f, 0}, CW, {0.258f, 0.26f, 0.483f, 0.485f}, full},
        {332, 16, 16, Times("LLCC", 8), {0.826f, 0.123f}, CW, {0.181f, 0.183f, 0.634f, 0.635f}, full},
        {333, 0, 10, "", {0.485f, 0}, CW, {0.432f, 0.377f, 0.232f, 0.336f}, full},
        {334, 0, 10, "", {0.515f, 0}, ACW, {0.338f, 0.377f, 0.229f, 0.336f}, full},
        {335, 40, 5, Times("L" + Cubics(8), 5), {0.311f, 0.61f}, CW, {0.307f, 0.372f, 0.386f, 0.374f}, full},
        {336, 64, 0, "", {0.51f, 0.481f}, CW, Whole, full},
        {337, 24, 0, "", {0.615f, 0.069f}, CW, {0.099f, 0.194f, 0.803f, 0.612f}, full},
        {382, 0, 7, "", {0, 0}, CW, {0, 0, 1, 0.681f}, full},
        {383, 0, 7, "", {1, 0}, ACW, {0, 0, 1, 0.681f}, full},
        {384, 8, 6, "", {0.786f, 0.709f}, CW, {0, 0, 1, 0.709f}, full},
        {385, 8, 6, "", {0.214f, 0.709f}, ACW, {0, 0, 1, 0.709f}, full},
        {386, 12, 4, "", {0.618f, 0.738f}, CW, {0, 0, 1, 0.738f}, full},
        {387, 12, 4, "", {0.382f, 0.738f}, ACW, {0, 0, 1, 0.738f}, full},
        {388, 8, 4, "", {0.408f, 0.635f}, CW, {0, 0, 1, 0.635f}, full},
        {389, 8, 4, "", {0.592f, 0.635f}, ACW, {0, 0, 1, 0.635f}, full},
        {390, 0, 11, "", {1, 0.177f}, CW, {0, 0, 1, 0.637f}, full},
        {391, 0, 11, "", {0, 0.187f}, CW, {0, 0, 1, 0.637f}, full},
        {392, 0, 16, "", {0, 0}, CW, {0.3f, 0.3f, 0.4f, 0.4f}, full},
        {393, 8, 8, Times("CCLL", 4), {0.05f, 0.25f}, CW, {0.3f, 0.3f, 0.4f, 0.4f}, {0.0086, 0.0086, 0.9914, 0.9914, 5e-5}},
        {394, 0, 12, "", {0.2f, 0}, CW, Whole, full},
        {395, 0, 12, "", {0.4f, 0}, CW, {0.2f, 0, 0.6f, 1}, latin},
        {396, 8, 8, Times("LCCL", 4), {0.4f, 0.2f}, CW, {0.2f, 0, 0.6f, 1}, latin},
        {397, 16, 2, Cubics(8) + "L" + Cubics(4) + "L" + Cubics(4), {0.45f, 0.25f}, CW, {0.2f, 0, 0.6f, 1}, latin},
        {398, 24, 8, Times("L" + Cubics(6) + "L", 4), {0.45f, 0.25f}, CW, {0.2f, 0, 0.6f, 1}, latin},
        {399, 0, 44, "", {0.45f, 0.35f}, CW, {0.1f, 0, 0.8f, 1}, crosslet},
        {400, 4, 0, "", {0.5f, 0}, ACW, Whole, {0, 0, 0.5, 1}},
        {401, 4, 0, "", {0.5f, 0}, CW, Whole, {0.5, 0, 1, 1}},
        {402, 4, 0, "", {0, 0.5f}, CW, Whole, {0, 0, 1, 0.5}},
        {403, 4, 0, "", {0, 0.5f}, ACW, Whole, {0, 0.5, 1, 1}},
        {404, 35, 1, Cubics(19) + "L" + Cubics(16), {0.339f, 0.955f}, CW, {0.179f, 0.058f, 0.642f, 0.555f}, full},
        {405, 2, 0, "CC", {0, 0.5f}, CW, {0.163f, 0.249f, 0.674f, 0.502f}, {0, 0.125, 1, 0.875}, edkHorz, {0}, {}, {1}, {}},
        {406, 1, 1, "CL", {0, 0.5f}, CW, {0.163f, 0.249f, 0.674f, 0.253f}, {0, 0.125, 1, 0.5}, edkHorz, {0}, {}, {1}, {}},
        {407, 1, 1, "LC", {0, 0.5f}, CW, {0.163f, 0.5f, 0.674f, 0.253f}, {0, 0.5, 1, 0.875}, edkHorz, {0}, {}, {1}, {}},
        {408, 2, 1, "CLC", {0, 0.5f}, CW, {0.163f, 0.262f, 0.336f, 0.477f}, {0, 0.13, 0.5, 0.87}, edkVert, {}, {1}, {}, {2, 0}},
        {409, 2, 1, "LCC", {0.5f, 0.87f}, CW, {0.5f, 0.262f, 0.336f, 0.477f}, {0.5, 0.13, 1, 0.87}, edkVert, {}, {1, 2}, {}, {0}},
        {410, 4, 0, "", {0, 0.5f}, CW, {0.132f, 0.31f, 0.214f, 0.372f}, {0, 0.13, 0.5, 0.87}, edkVert, {}, {1, 2}, {}, {3, 0}},
        {411, 4, 0, "", {0.5f, 0.87f}, CW, {0.65f, 0.31f, 0.214f, 0.372f}, {0.5, 0.13, 1, 0.87}, edkVert, {}, {2, 3}, {}, {0, 1}},
        // the freehand flowers: the near misses as described
        {415, 35, 0, "", {0.55f, 0.993f}, CW, Whole, {0.003, 0.001, 0.993, 0.995, 0.001}},
        {417, 24, 0, "", {0.459f, 1}, CW, Whole, {0.004, 0.01, 0.986, 1, 0.002}},
        {418, 32, 0, "", {0.458f, 0.992f}, CW, Whole, {0.005, 0, 0.991, 0.992, 0.001}},
        {420, 36, 6, "CCL" + Cubics(5) + "CCCLCCC" + Cubics(12) + "LCLLCCC" + "CCCCCL" + "CC", {0.629f, 1}, CW, Whole, full},
        {421, 37, 6, "CC" + Cubics(6) + "CLLLLCCLCC" + Cubics(6) + "CCLCCCCC" + Cubics(6) + Cubics(5), {0.337f, 0.931f}, CW, Whole, full},
    };
    return facts;
}

// Builds a fresh polygon without a parent, with the same four numbers for each form. Part pointers
// taken from a temporary result are valid only until the end of that full expression.
std::unique_ptr<TGPExtPolygon> Built(int32_t form)
{
    return std::make_unique<TGPExtPolygon>(nullptr, TGPExtShapeForm(form), 0.2f, 0.2f, 0.2f, 0.2f);
}

// Forms whose arcs are computed from a constant.
bool Computed(int32_t form)
{
    // These forms are excused from the three-decimal check, since a control point such as
    // 0.4223858 comes from a calculation. The ranges must be kept in step with the table when
    // forms are added.
    return form == 393 || (form >= 396 && form <= 398) || (form >= 400 && form <= 403) || form == 410 || form == 411;
}

// Forms with small loops at named points: the freehand flowers, the four-pointed star and the
// hollow lenses.
bool Looped(int32_t form)
{
    // The open range from 417 fits only the forms listed in Facts(), where nothing but flowers
    // follows. A form named here skips the self-crossing check, so a new one needs its own
    // ExpectLoops call.
    return form == 328 || form == 410 || form == 411 || form == 415 || form >= 417;
}

// Looking at the Pe of the parts is enough, because in a closed outline the start of a part is the
// end of the one before. The comparison is exact, so the point must be the very same pair of
// floats.
bool IsEnd(const TGPExtPolygon& p, const TGPPointF& q)
{
    for (int32_t i = 0; i < p.PartCount(); ++i)
        if (p.Parts(i)->Pe() == q)
            return true;
    return false;
}

bool IsControl(const TGPExtPolygon& p, const TGPPointF& q)
{
    for (int32_t i = 0; i < p.PartCount(); ++i)
        if (p.Parts(i)->PartType() == pptBezier4) {
            // The cast is allowed only after the kind check above; a line has no SP1 or SP2 to
            // read.
            const auto* c = static_cast<const TGPPolyBezier4Part*>(p.Parts(i));
            if (c->SP1() == q || c->SP2() == q)
                return true;
        }
    return false;
}

TEST(PlanesToLenses, FactsOfEveryForm)
{
    // 34 forms from 304 to 337, 30 from 382 to 411 and 5 flowers make 69; a row lost in editing is
    // noticed here.
    ASSERT_EQ(Facts().size(), 69u);
    int32_t deforming = 0;
    for (const TFormFacts& f : Facts()) {
        SCOPED_TRACE(f.Form);
        ASSERT_EQ(CatalogueEntryError(f.Form), QString());
        const auto p = Built(f.Form);
        const std::string kinds = KindsOf(*p);
        EXPECT_EQ(int32_t(std::count(kinds.begin(), kinds.end(), 'C')), f.Cubic);
        EXPECT_EQ(int32_t(std::count(kinds.begin(), kinds.end(), 'L')), f.Line);
        // Rows without an order are checked by the two counts alone.
        if (!f.Order.empty()) {
            EXPECT_EQ(kinds, f.Order);
        }
        EXPECT_EQ(p->Parts(0)->Ps(), f.Start);
        const int32_t n = p->PartCount();
        // For i = 0 the index (i + n - 1) % n is n - 1, so the first part is compared with the
        // last. Comparing memory also tells -0 from 0, which a float comparison would accept as
        // equal.
        for (int32_t i = 0; i < n; ++i) {
            // bit for bit, the closing included
            EXPECT_EQ(std::memcmp(&p->Parts(i)->Ps(), &p->Parts((i + n - 1) % n)->Pe(), sizeof(TGPPointF)), 0)
                << "part " << i;
            for (const TGPPointF& q : PointsOf(p->Parts(i))) {
                // Control points count here as well as end points. The computed ones of form 393
                // reach -0.0052 and 1.0052, although its curve stays between 0.0086 and 0.9914;
                // the exception leaves room for that.
                if (f.Form != esfKreuz04) {
                    EXPECT_TRUE(q.X >= 0 && q.X <= 1 && q.Y >= 0 && q.Y <= 1) << "part " << i;
                }
                if (!Computed(f.Form)) {
                    EXPECT_TRUE(ThreeDecimals(q.X) && ThreeDecimals(q.Y)) << "part " << i;
                }
            }
        }
        EXPECT_EQ(kit::Clockwise(*p), f.Clockwise);
        // These are the bounds of the curve itself, not of its control points. Form 405 has
        // controls at Y = 0, but the curve rises only to 0.125 * 0.5 + 0.125 * 0.5 = 0.125.
        const kit::TBox box = kit::TightBounds(*p);
        EXPECT_NEAR(box.MinX, f.Box.MinX, f.Box.Tol);
        EXPECT_NEAR(box.MinY, f.Box.MinY, f.Box.Tol);
        EXPECT_NEAR(box.MaxX, f.Box.MaxX, f.Box.Tol);
        EXPECT_NEAR(box.MaxY, f.Box.MaxY, f.Box.Tol);
        // The looped forms do cross themselves, and LoopsAtNamedPoints checks where.
        if (!Looped(f.Form)) {
            EXPECT_FALSE(kit::SelfCrossing(*p));
        }

        EXPECT_EQ(p->DeformKind(), f.Kind);
        EXPECT_EQ(p->TLParts(), f.Top);
        EXPECT_EQ(p->RLParts(), f.Right);
        EXPECT_EQ(p->BLParts(), f.Bottom);
        EXPECT_EQ(p->LLParts(), f.Left);
        EXPECT_EQ(p->InnerRect(), f.Rect);
        const TCatalogueInnerRule rule = CatalogueTemplate(f.Form)->Entry.InnerRect.Rule;
        // Has to be asked before the Rect comparison below: the rows of these flowers also hold
        // Whole, and would otherwise be expected to use Keep.
        const bool calc = f.Form == 415 || f.Form >= 417;
        EXPECT_EQ(rule, calc ? TCatalogueInnerRule::Calc
                             : f.Rect == Whole ? TCatalogueInnerRule::Keep : TCatalogueInnerRule::Literal);

        // Made from the form alone, independently of the polygon p, so the facts are confirmed at
        // the level of the complete shape too.
        const TGPExtPolygons shape{TGPExtShapeForm(f.Form)};
        EXPECT_EQ(shape.CanDeform(), f.Form >= 405 && f.Form <= 411);
        // Adds 1 for a form that can deform. The total is compared after the loop, and 7 is the
        // number of forms from 405 to 411.
        deforming += shape.CanDeform();
        EXPECT_TRUE(shape.TextAllowed());
        EXPECT_EQ(shape.TextRect(), f.Rect);
        // the filled raster against the area of the outline, to 1 %
        const double area = std::abs(kit::SignedArea(*p));
        // The signed area carries the direction of the outline, hence the absolute value. A loop
        // that runs the same way inside the body is counted twice by that area but left out by the
        // alternate fill, so the 1 % must also cover twice the area of such loops.
        EXPECT_NEAR(kit::RasterFraction(shape, 400), area, 0.01 * area);
    }
    EXPECT_EQ(deforming, 7);
}

TEST(PlanesToLenses, EdgeValues)
{
    // Gives the points of one part from start to end: two for a line, four for a cubic. The
    // polygon is a temporary, so only the copied points leave the lambda.
    const auto part = [](int32_t form, int32_t i) { return PointsOf(Built(form)->Parts(i)); };
    using P = std::vector<TGPPointF>;
    // Form 305 is 304 mirrored left to right, so its start is 1 - 0.451 = 0.549 at the same
    // height.
    EXPECT_EQ(part(305, 0), (P{{0.549f, 0.683f}, {0.533f, 0.593f}}));
    EXPECT_TRUE(IsEnd(*Built(305), {0, 0.5f})) << "the nose";
    EXPECT_TRUE(IsEnd(*Built(306), {0.312f, 0.689f}));
    // One thousandth beside the true point; the pair of checks pins down the last decimal.
    EXPECT_FALSE(IsEnd(*Built(306), {0.312f, 0.688f}));
    EXPECT_EQ(Built(308)->PartCount(), 32);
    EXPECT_EQ(part(308, 0).back(), (TGPPointF{0.798f, 0.557f}));
    // The first control point coincides with the start, so this cubic has no handle at that end.
    // Code that takes a direction from the first control must cope with such parts.
    EXPECT_EQ(part(308, 5), (P{{0.488f, 0.999f}, {0.488f, 0.999f}, {0.485f, 0.999f}, {0.481f, 0.999f}}));
    EXPECT_EQ(part(310, 0), (P{{0.636f, 0.638f}, {0.123f, 0.643f}}));
    EXPECT_EQ(part(314, 0), (P{{1, 0.508f}, {0.893f, 0.524f}, {0.796f, 0.575f}, {0.708f, 0.661f}}));
    // Part 11 is the last of 4 + 8 = 12, and it ends on the start of part 0.
    EXPECT_EQ(part(314, 11), (P{{1, 0.493f}, {1, 0.508f}})) << "the flat tip";
    EXPECT_EQ(part(383, 0), (P{{1, 0}, {0, 0}}));
    EXPECT_EQ(part(383, 4), (P{{0.535f, 1}, {0.434f, 0.681f}}));
    // Starts of mirrored forms: X is 1 minus that of the base and Y is kept. Form 384 starts at
    // 0.786, so 385 starts at 0.214.
    for (const auto& [form, start] : {std::pair{385, TGPPointF{0.214f, 0.709f}}, {387, {0.382f, 0.738f}},
                                     {389, {0.592f, 0.635f}}, {324, {0.207f, 0.581f}}, {334, {0.515f, 0}}})
        EXPECT_EQ(part(form, 0).front(), start) << form;
    // the octagon's lower edge at 0.627, under a text rectangle to 0.637
    EXPECT_EQ(part(391, 5), (P{{0.788f, 0.627f}, {0.712f, 0.627f}}));
    EXPECT_EQ(Built(391)->InnerRect().Height, 0.637f);
    EXPECT_EQ(part(386, 12), (P{{0.836f, 0.74f}, {0.832f, 0.807f}, {0.809f, 0.86f}, {0.769f, 0.899f}}));
    // The only line of 404 comes after 19 cubics and so has index 19. In the same way 320 has its
    // line at 14 and 321 at 20, while 420 has several lines, one of them at 11.
    EXPECT_EQ(part(404, 19), (P{{1, 0.344f}, {1, 0.36f}}));
    EXPECT_EQ(part(320, 14), (P{{0.323f, 0.506f}, {0.323f, 0.503f}}));
    EXPECT_EQ(part(321, 20), (P{{0.487f, 0.475f}, {0.487f, 0.466f}}));
    EXPECT_EQ(part(420, 11), (P{{0, 0.494f}, {0, 0.491f}}));
    // the trefoil cross: the first three and the last two parts
    EXPECT_EQ(part(398, 0), (P{{0.45f, 0.25f}, {0.45f, 0.15f}}));
    // A quarter arc of radius 0.05 about (0.45, 0.1). Its control points lie 0.0276142 along the
    // tangents: 0.45 - 0.0276142 = 0.4223858 and 0.1 + 0.0276142 = 0.1276142.
    EXPECT_EQ(part(398, 1), (P{{0.45f, 0.15f}, {0.4223858f, 0.15f}, {0.4f, 0.1276142f}, {0.4f, 0.1f}}));
    EXPECT_EQ(part(398, 2), (P{{0.4f, 0.1f}, {0.4f, 0.0723858f}, {0.4223858f, 0.05f}, {0.45f, 0.05f}}));
    // The cross has 24 + 8 = 32 parts, so 30 and 31 close the outline and lead back to (0.45,
    // 0.25).
    EXPECT_EQ(part(398, 30), (P{{0.3f, 0.2f}, {0.3276142f, 0.2f}, {0.35f, 0.2223858f}, {0.35f, 0.25f}}));
    EXPECT_EQ(part(398, 31), (P{{0.35f, 0.25f}, {0.45f, 0.25f}}));
    // the bottom arm's trefoil and straight sides
    EXPECT_EQ(part(398, 16), (P{{0.55f, 0.35f}, {0.55f, 0.85f}}));
    // The tips of the bottom, right and left arm; they reach the sides of the box from 0.2 to 0.8
    // and down to 1 that Facts() gives for this form.
    EXPECT_TRUE(IsEnd(*Built(398), {0.5f, 1}));
    EXPECT_TRUE(IsEnd(*Built(398), {0.8f, 0.3f}));
    EXPECT_TRUE(IsEnd(*Built(398), {0.2f, 0.3f}));
    // the lens's control points on the sides, the lens inside
    EXPECT_EQ(part(405, 0), (P{{0, 0.5f}, {0.3f, 0}, {0.7f, 0}, {1, 0.5f}}));
    // the hollow lenses' degenerate control points
    EXPECT_EQ(part(408, 0)[2], (TGPPointF{0.5f, 0.13f}));
    EXPECT_EQ(part(410, 3)[1], (TGPPointF{0.5f, 0.87f}));
}

// Base plus or minus the constant: in double, the constant widened from its Single, rounded once.
float Widened(double base, float k, int sign)
{
    // Widening the constant is exact, so the only rounding happens in the outer cast. Base must
    // stay a double: 0.05 as a float would bring in an error of its own.
    return float(base + sign * double(k));
}

TEST(PlanesToLenses, ComputedCoordinates)
{
    // Circle constants for arcs of different radius, already rounded to Single. For radius 0.1 the
    // product is 0.552284 * 0.1 = 0.0552284; the last loop of this test repeats that for the six
    // values.
    const float k1 = 0.0552284f, k05 = 0.0276142f, kc = 0.276142f, ke = 0.1656852f, kx = 0.0828426f,
                ky = 0.20434508f;
    struct Case
    {
        // Point indexes the part's point list: 0 is the start, 1 and 2 are the controls of a
        // cubic.
        int32_t Form, Part, Point;
        // Picks the coordinate to compare, Y when true and X when false.
        bool Y;
        double Base;
        float K;
        int Sign;
        // True where plain float arithmetic would land on a different Single. Those rows tell the
        // two ways of computing apart; the others would pass with either.
        bool SingleDiffers;
    };
    // The first two rows describe one control point of form 393: X = 0.05 - 0.0552284, just left
    // of the unit square, and Y = 0.25 - 0.0552284 = 0.1947716.
    const Case cases[] = {
        {393, 0, 1, false, 0.05, k1, -1, true},   // -0.005228401
        {393, 0, 1, true, 0.25, k1, -1, false},   // 0.1947716
        {393, 4, 1, false, 0.75, k1, 1, false},   // 0.8052284
        {393, 5, 1, false, 0.95, k1, 1, false},   // 1.0052284
        {396, 1, 1, true, 0.1, k1, -1, false},    // 0.0447716
        {396, 1, 2, false, 0.5, k1, -1, false},   // 0.4447716
        {396, 2, 1, false, 0.5, k1, 1, false},    // 0.5552284
        {397, 1, 1, true, 0.1, k1, -1, false},
        {398, 2, 1, true, 0.1, k05, -1, false},   // 0.0723858
        {398, 2, 2, false, 0.45, k05, -1, true},  // 0.4223858
        {400, 0, 1, false, 0.5, kc, -1, false},   // 0.223858
        {400, 2, 1, false, 0.5, ke, -1, false},   // 0.3343148
        {401, 0, 1, false, 0.5, kc, 1, false},    // 0.776142
        {401, 2, 1, false, 0.5, ke, 1, false},    // 0.6656852
        {402, 2, 1, true, 0.5, ke, -1, false},
        {403, 2, 1, true, 0.5, ke, 1, false},
        {410, 1, 1, false, 0.5, kx, -1, false},   // 0.4171574
        {410, 1, 2, true, 0.5, ky, -1, false},    // 0.29565492
        {410, 2, 1, true, 0.5, ky, 1, false},     // 0.7043451
        {411, 0, 1, false, 0.5, kx, 1, false},    // 0.5828426
    };
    for (const Case& c : cases) {
        const TGPPointF q = PointsOf(Built(c.Form)->Parts(c.Part))[size_t(c.Point)];
        const float v = c.Y ? q.Y : q.X;
        EXPECT_EQ(v, Widened(c.Base, c.K, c.Sign)) << c.Form << " part " << c.Part;
        // Repeats the sum with the base rounded to float first. The flags hold where float
        // expressions are evaluated in float precision; wider intermediate results could hide the
        // difference.
        EXPECT_EQ(float(c.Base) + float(c.Sign) * c.K != v, c.SingleDiffers) << c.Form << " part " << c.Part;
    }
    // The subtraction cancels the leading digits, so the rounding error of the constant becomes
    // visible: the result is -0.005228401, and the shorter decimal -0.0052284 is a different
    // Single.
    EXPECT_EQ(Widened(0.05, k1, -1), -0.005228401f);
    EXPECT_NE(-0.005228401f, -0.0052284f);
    // the constants are the products with the circle constant
    for (const auto& [k, radius] : {std::pair{k1, 0.1}, {k05, 0.05}, {kc, 0.5}, {ke, 0.3}, {kx, 0.15}, {ky, 0.37}})
        EXPECT_EQ(k, float(0.552284 * radius)) << radius;
}

// A point of at most seven decimals mirrored or turned in decimal units, then made a Single.
TGPPointF InDecimals(const TGPPointF& p, TCatalogueTransform t)
{
    // Scaling by 1e7 and rounding recovers the decimal that was written. 0.451f becomes the whole
    // number 4510000, its mirror image is exactly 5490000, and the result equals 0.549f. Taking 1
    // - 0.451f directly could miss that Single by a last bit.
    const double x = double(std::llround(double(p.X) * 1e7)), y = double(std::llround(double(p.Y) * 1e7)),
                 one = 1e7;
    // The division is done in double and then rounded once to Single.
    auto single = [](double units) { return float(units / 1e7); };
    // Y grows downwards, so TurnRight is clockwise as seen: the top middle (0.5, 0) goes to (1 -
    // 0, 0.5), the right middle.
    switch (t) {
    case TCatalogueTransform::MirrorLeftRight:
        return {single(one - x), single(y)};
    case TCatalogueTransform::MirrorTopBottom:
        return {single(x), single(one - y)};
    case TCatalogueTransform::TurnRight:
        return {single(one - y), single(x)};
    case TCatalogueTransform::TurnHalf:
        return {single(one - x), single(one - y)};
    case TCatalogueTransform::TurnLeft:
        return {single(y), single(one - x)};
    case TCatalogueTransform::MirrorDiagonal:
        return {single(y), single(x)};
    case TCatalogueTransform::MirrorAntiDiagonal:
        return {single(one - y), single(one - x)};
    // T::None arrives here and leaves the point untouched, which gives the unmapped outline for
    // comparison.
    default:
        return p;
    }
}

bool Mirror(TCatalogueTransform t)
{
    // These four reverse the direction in which an outline runs; the three turns keep it.
    return t == TCatalogueTransform::MirrorLeftRight || t == TCatalogueTransform::MirrorTopBottom ||
           t == TCatalogueTransform::MirrorDiagonal || t == TCatalogueTransform::MirrorAntiDiagonal;
}

// The parts mapped in decimals, the mirrored ones run backwards, in a fixed order.
std::vector<std::vector<TGPPointF>> MappedParts(const TGPExtPolygon& p, TCatalogueTransform t)
{
    // Two outlines that cover the same parts give equal lists whatever part they start with, which
    // makes it possible to compare an outline with its own image.
    std::vector<std::vector<TGPPointF>> mapped;
    for (int32_t i = 0; i < p.PartCount(); ++i) {
        std::vector<TGPPointF> v = PointsOf(p.Parts(i));
        for (TGPPointF& x : v)
            x = InDecimals(x, t);
        // A mirrored outline runs the other way round, so start and end of a part change places.
        // Without the reversal a symmetric shape would not match its mirror image.
        if (Mirror(t))
            std::reverse(v.begin(), v.end());
        mapped.push_back(v);
    }
    const auto before = [](const TGPPointF& a, const TGPPointF& b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); };
    // Compares the parts point by point, X before Y. The order itself has no meaning; it only has
    // to be the same for both lists.
    std::sort(mapped.begin(), mapped.end(), [&](const auto& x, const auto& y) {
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), before);
    });
    return mapped;
}

std::vector<TCatalogueTransform> Symmetries()
{
    using T = TCatalogueTransform;
    // The seven symmetries of a square besides the identity: three turns and four mirrors.
    return {T::TurnRight, T::TurnHalf, T::TurnLeft, T::MirrorLeftRight, T::MirrorTopBottom, T::MirrorDiagonal,
            T::MirrorAntiDiagonal};
}

TEST(PlanesToLenses, DerivedFormsMapTheirBase)
{
    using T = TCatalogueTransform;
    // Each entry reads derived form, base form, mapping. The derived form has to be the mapped
    // base in value as well as in shape.
    const std::tuple<int32_t, int32_t, T> derived[] = {
        {305, 304, T::MirrorLeftRight}, {310, 309, T::MirrorAntiDiagonal}, {311, 309, T::MirrorTopBottom},
        {312, 309, T::MirrorDiagonal},  {314, 313, T::MirrorAntiDiagonal}, {315, 313, T::MirrorTopBottom},
        {316, 313, T::MirrorDiagonal},  {324, 323, T::MirrorLeftRight},    {334, 333, T::MirrorLeftRight},
        {383, 382, T::MirrorLeftRight}, {385, 384, T::MirrorLeftRight},    {387, 386, T::MirrorLeftRight},
        {389, 388, T::MirrorLeftRight}, {401, 400, T::MirrorLeftRight},    {402, 400, T::MirrorDiagonal},
        {403, 400, T::TurnLeft},
    };
    for (const auto& [form, base, t] : derived) {
        SCOPED_TRACE(form);
        const auto a = Built(base), b = Built(form);
        ASSERT_EQ(a->PartCount(), b->PartCount());
        // Parts are matched by index and their points in the same order, without the reversal of
        // MappedParts. A mirrored form therefore runs against its base: 304 is clockwise and 305
        // is not.
        for (int32_t i = 0; i < a->PartCount(); ++i) {
            EXPECT_EQ(a->Parts(i)->PartType(), b->Parts(i)->PartType());
            std::vector<TGPPointF> expected = PointsOf(a->Parts(i));
            for (TGPPointF& q : expected)
                q = InDecimals(q, t);
            EXPECT_EQ(PointsOf(b->Parts(i)), expected) << "part " << i;
        }
    }
    // the crosses of turned quarters: each quarter the one before turned clockwise, and the whole
    // onto itself under every symmetry of the square, the mirrors reversed
    for (int32_t form : {326, 327}) {
        SCOPED_TRACE(form);
        const auto p = Built(form);
        // Form 326 has 24 parts and so 6 per quarter, 327 has 16 and so 4.
        const int32_t n = p->PartCount(), q = n / 4;
        // Starting at the second quarter, each part is compared with the one a quarter earlier
        // after a turn to the right.
        for (int32_t i = q; i < n; ++i) {
            std::vector<TGPPointF> expected = PointsOf(p->Parts(i - q));
            for (TGPPointF& v : expected)
                v = InDecimals(v, T::TurnRight);
            EXPECT_EQ(PointsOf(p->Parts(i)), expected) << "part " << i;
        }
        const auto parts = MappedParts(*p, T::None);
        for (T t : Symmetries())
            EXPECT_EQ(MappedParts(*p, t), parts) << int(t);
    }
    // no other star or flower maps onto itself
    for (int32_t form = 318; form <= 337; ++form) {
        if (form == 326 || form == 327)
            continue;
        const auto p = Built(form);
        const auto parts = MappedParts(*p, T::None);
        for (T t : Symmetries())
            EXPECT_NE(MappedParts(*p, t), parts) << form << " under " << int(t);
    }
}

// The turn at each joint, the named corners left out.
void ExpectSmooth(int32_t form, double degrees, const std::vector<TGPPointF>& corners)
{
    const auto p = Built(form);
    // Entry i belongs to the joint at the end of part i, which is why the loop below looks at Pe.
    const std::vector<double> angles = kit::JoinAngles(*p);
    for (int32_t i = 0; i < p->PartCount(); ++i) {
        const TGPPointF at = p->Parts(i)->Pe();
        // The corners are found by exact comparison. A point that is mistyped excuses nothing, and
        // the real corner then fails the limit.
        if (std::find(corners.begin(), corners.end(), at) != corners.end())
            continue;
        EXPECT_LE(std::abs(angles[size_t(i)]), degrees) << form << " after part " << i;
    }
}

TEST(PlanesToLenses, SmoothWhereNotCornered)
{
    // The second argument is the largest turn in degrees that still counts as smooth; drawn
    // outlines with three-decimal points do not join perfectly.
    ExpectSmooth(307, 6, {{0.001f, 0.509f}, {0, 0.49f}, {0.504f, 0.5f}, {0.999f, 0}, {0.999f, 0.029f}, {0.999f, 0.97f}, {1, 1}});
    ExpectSmooth(309, 4, {{0.5f, 0}, {0.362f, 0.364f}, {0.638f, 0.364f}});
    ExpectSmooth(317, 1, {{0.499f, 0.193f}, {0.499f, 1}});
    ExpectSmooth(386, 2, {{0.836f, 0.74f}, {0.561f, 1}, {0.618f, 0.738f}});
}

// ---------------------------------------------------------------- drawn outlines

// Where chords of the flattened figure that are not neighbours cross, with the loop between.
struct TCrossing
{
    kit::TPt At;
    // Begins with the crossing itself, followed by the vertices up to the return to it, so it can
    // be used as a closed polygon.
    std::vector<kit::TPt> Loop;
};

bool InsidePolygon(const std::vector<kit::TPt>& poly, double x, double y)
{
    bool inside = false;
    // Counts the edges that a ray to the right of the point crosses; an odd number means inside. j
    // trails i and starts at the last vertex, which adds the closing edge. The strict comparison
    // on both ends gives a shared vertex to only one of its edges and skips horizontal edges, so
    // there is no division by zero.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].Y > y) != (poly[j].Y > y) &&
            x < (poly[j].X - poly[i].X) * (y - poly[i].Y) / (poly[j].Y - poly[i].Y) + poly[i].X)
            inside = !inside;
    return inside;
}

std::vector<TCrossing> Crossings(const std::vector<kit::TPt>& poly)
{
    const size_t n = poly.size();
    std::vector<TCrossing> at;
    // Compares pairs of chords, so the work grows with the square of the vertex count, and a finer
    // flattening costs accordingly. j starts at i + 2 because neighbouring chords share a vertex.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            // The first and the last chord meet in vertex 0 and are neighbours as well.
            if (i == 0 && j == n - 1)
                continue;
            const kit::TPt &a = poly[i], &b = poly[(i + 1) % n], &c = poly[j], &d = poly[(j + 1) % n];
            if (!kit::SegmentsCross(a, b, c, d))
                continue;
            // d1 and d2 measure on which side of the line through c and d the points a and b lie,
            // and how far. For chords that cross they have opposite signs, so d1 - d2 is not zero;
            // d1 = 2 and d2 = -1 give t = 2/3 of the way from a to b.
            const double d1 = (d.X - c.X) * (a.Y - c.Y) - (d.Y - c.Y) * (a.X - c.X);
            const double d2 = (d.X - c.X) * (b.Y - c.Y) - (d.Y - c.Y) * (b.X - c.X);
            const double t = d1 / (d1 - d2);
            TCrossing x{{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)}, {}};
            // the shorter run between the two chords
            x.Loop.push_back(x.At);
            // Vertices i + 1 to j lie between the chords. With n = 10, i = 2 and j = 5 those are
            // 3, 4 and 5.
            if (j - i <= n / 2)
                x.Loop.insert(x.Loop.end(), poly.begin() + long(i + 1), poly.begin() + long(j + 1));
            else {
                // The shorter way leads over the end of the list. With n = 10, i = 1 and j = 8 it
                // takes vertex 9 here and then 0 and 1.
                x.Loop.insert(x.Loop.end(), poly.begin() + long(j + 1), poly.end());
                x.Loop.insert(x.Loop.end(), poly.begin(), poly.begin() + long(i + 1));
            }
            at.push_back(x);
        }
    return at;
}

// Flattens the outline and keeps only the places of the crossings, for forms where none is
// expected.
std::vector<kit::TPt> Crossings(const TGPExtPolygon& o)
{
    std::vector<kit::TPt> at;
    for (const TCrossing& c : Crossings(kit::Flatten(o, 1e-4)))
        at.push_back(c.At);
    return at;
}

// The loops at named points: one crossing at the given distance before each and no crossing
// elsewhere. A loop between two petals lies inside the body and is left out by the alternate
// fill; a loop at an outer point is a twisted lobe outside the body, which that fill fills.
void ExpectLoops(int32_t form, const std::vector<TGPPointF>& points, double nearest, double farthest,
                 double tol = 2e-5, bool filled = false)
{
    SCOPED_TRACE(form);
    const auto p = Built(form);
    const std::vector<kit::TPt> poly = kit::Flatten(*p, tol);
    const std::vector<TCrossing> crossings = Crossings(poly);
    // First direction: no crossing may lie away from the named points. The second loop then makes
    // sure that each named point has a crossing near it.
    for (const TCrossing& x : crossings) {
        // Starts above the largest limit passed in this file, so a crossing with no point nearby
        // fails.
        double best = 1;
        for (const TGPPointF& v : points)
            best = std::min(best, std::hypot(x.At.X - v.X, x.At.Y - v.Y));
        EXPECT_LE(best, farthest) << "a crossing at " << x.At.X << ", " << x.At.Y;
    }
    for (const TGPPointF& v : points) {
        EXPECT_TRUE(IsEnd(*p, v)) << v.X << ", " << v.Y;
        // Points into crossings, which must not change while this pointer is in use.
        const TCrossing* at = nullptr;
        double best = 1;
        for (const TCrossing& x : crossings) {
            const double d = std::hypot(x.At.X - v.X, x.At.Y - v.Y);
            if (d < best) {
                best = d;
                at = &x;
            }
        }
        // Stops before the pointer is used below. The assertion leaves only this function, and the
        // calling test goes on with its next form.
        ASSERT_NE(at, nullptr) << v.X << ", " << v.Y;
        // The lower bound asks for a loop of real extent; a crossing on the point itself would
        // enclose nothing.
        EXPECT_GE(best, nearest) << v.X << ", " << v.Y;
        EXPECT_LE(best, farthest) << v.X << ", " << v.Y;
        // points inside the loop are left out by the alternate fill
        int32_t probes = 0;
        // Lays a narrow grid along the line from the crossing to the named point: nine steps of a
        // tenth, and up to 4 * 0.02 = 0.08 of that length to either side, as (-dy, dx) is
        // perpendicular to it.
        for (int k = 1; k < 10; ++k)
            for (int side = -4; side <= 4; ++side) {
                const double f = k / 10.0, dx = v.X - at->At.X, dy = v.Y - at->At.Y;
                const double x = at->At.X + f * dx - side * 0.02 * dy, y = at->At.Y + f * dy + side * 0.02 * dx;
                // Grid points outside the loop say nothing about its filling and are passed over.
                if (!InsidePolygon(at->Loop, x, y))
                    continue;
                ++probes;
                EXPECT_EQ(InsidePolygon(poly, x, y), filled) << "in the loop before " << v.X << ", " << v.Y;
            }
        // Without this a loop too thin for the grid would pass unchecked.
        EXPECT_GT(probes, 0) << v.X << ", " << v.Y;
    }
}

TEST(PlanesToLenses, LoopsAtNamedPoints)
{
    // The loops of the first three forms are twisted lobes outside the body, so true is passed for
    // filled. Form 328 is also flattened more finely than the rest, since its crossing may lie
    // only 0.003 from the tip.
    ExpectLoops(328, {{0, 0.498f}, {1, 0.5f}}, 0.003, 0.015, 1e-6, true);
    ExpectLoops(410, {{0.5f, 0.13f}, {0.5f, 0.87f}}, 0.005, 0.025, 2e-5, true);
    ExpectLoops(411, {{0.5f, 0.13f}, {0.5f, 0.87f}}, 0.005, 0.025, 2e-5, true);
    ExpectLoops(415, {{0.392f, 0.65f}, {0.278f, 0.466f}, {0.43f, 0.295f}, {0.617f, 0.626f}}, 0.003, 0.073);
    ExpectLoops(417, {{0.414f, 0.76f}, {0.289f, 0.695f}, {0.239f, 0.412f}, {0.327f, 0.286f}, {0.592f, 0.237f},
                      {0.714f, 0.324f}, {0.777f, 0.605f}, {0.691f, 0.714f}},
                0.003, 0.075);
    ExpectLoops(418, {{0.39f, 0.555f}, {0.579f, 0.391f}, {0.61f, 0.571f}}, 0.003, 0.073);
    ExpectLoops(420, {{0.418f, 0.452f}, {0.586f, 0.579f}}, 0.003, 0.073);
    ExpectLoops(421, {{0.398f, 0.466f}, {0.603f, 0.51f}, {0.525f, 0.583f}}, 0.003, 0.073);
    // the disc of the sixteen petals is filled, and the regular flowers have no loop
    EXPECT_TRUE(kit::InsideEvenOdd(TGPExtPolygons(TGPExtShapeForm(418)), 0.495, 0.505));
    // Uses the overload that takes a polygon and returns just the crossing points.
    for (int32_t form : {335, 336, 337})
        EXPECT_TRUE(Crossings(*Built(form)).empty()) << form;
}

// The largest distance between the outline and itself turned by Degrees about (0.5, 0.5), or
// mirrored about a centre line.
double TurnDistance(const TGPExtPolygon& o, double degrees, int mirror = 0)
{
    const std::vector<kit::TPt> a = kit::Flatten(o, 5e-4);
    std::vector<kit::TPt> b = a;
    const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
    for (kit::TPt& p : b) {
        const double x = p.X - 0.5, y = p.Y - 0.5;
        if (mirror == 1)
            p = {0.5 - x, p.Y};
        else if (mirror == 2)
            p = {p.X, 0.5 - y};
        else
            p = {0.5 + x * c - y * s, 0.5 + x * s + y * c};
    }
    // Measured both ways, because a bulge on one outline can be far from the other while the
    // vertices of the other all lie close to the first.
    double d = 0;
    for (const kit::TPt& p : a)
        d = std::max(d, kit::PolylineDistance(p, b));
    for (const kit::TPt& p : b)
        d = std::max(d, kit::PolylineDistance(p, a));
    return d;
}

double Radius(const TGPPointF& p)
{
    return std::hypot(p.X - 0.5, p.Y - 0.5);
}

TEST(PlanesToLenses, DrawnStarsAsDescribed)
{
    // The entry for 318 has to stay first with its points in this order: a later loop reads its
    // elements 8 to 15 as the inner corners.
    const std::pair<int32_t, std::vector<TGPPointF>> named[] = {
        {318, {{0.499f, 0}, {1, 0.502f}, {0.499f, 1}, {0, 0.502f}, {0.856f, 0.144f}, {0.856f, 0.856f}, {0.144f, 0.856f},
               {0.144f, 0.144f}, {0.587f, 0.282f}, {0.722f, 0.415f}, {0.722f, 0.592f}, {0.587f, 0.721f}, {0.409f, 0.721f},
               {0.278f, 0.592f}, {0.278f, 0.415f}, {0.409f, 0.282f}}},
        {319, {{0.475f, 0.524f}, {0.475f, 0.475f}, {0.524f, 0.475f}, {0.524f, 0.524f}, {0, 0.5f}, {0.499f, 0}, {1, 0.5f}, {0.499f, 1}}},
        {320, {{0.501f, 0}, {0.501f, 1}, {0, 0.298f}, {0, 0.7f}, {1, 0.3f}, {1, 0.699f}, {0.461f, 0.313f}, {0.541f, 0.313f}}},
        {321, {{0.487f, 0.52f}, {0.472f, 0.498f}, {0.487f, 0.475f}, {0.514f, 0.475f}, {0.529f, 0.498f}, {0.514f, 0.52f},
               {0.499f, 0}, {0.501f, 1}, {0, 0.274f}, {0, 0.719f}, {1, 0.284f}, {1, 0.721f}}},
        {322, {{0.5f, 0}, {1, 0.326f}, {0.867f, 1}, {0.133f, 1}, {0, 0.326f}}},
        {325, {{0.502f, 0}, {0.856f, 0.155f}, {1, 0.513f}, {0.846f, 0.863f}, {0.502f, 1}, {0.142f, 0.852f}, {0, 0.499f},
               {0.156f, 0.141f}, {0.566f, 0.2f}}},
        {329, {{1, 0.5f}, {0, 0.5f}, {0.859f, 1}, {0.143f, 1}, {0.143f, 0}, {0.859f, 0}, {0.5f, 0.976f}, {0.5f, 0.024f}}},
        {330, {{1, 0.5f}, {0.498f, 1}, {0, 0.5f}, {0.498f, 0}, {0.74f, 0.689f}, {0.259f, 0.689f}, {0.259f, 0.313f}, {0.74f, 0.313f}}},
        {331, {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}, {0.855f, 0.145f}, {0.855f, 0.855f}, {0.147f, 0.857f}, {0.147f, 0.145f},
               {0.6f, 0.26f}, {0.74f, 0.4f}, {0.744f, 0.6f}, {0.6f, 0.74f}, {0.4f, 0.74f}, {0.26f, 0.6f}, {0.26f, 0.4f}, {0.4f, 0.26f}}},
        {332, {{0.463f, 0}, {0.5f, 0.039f}, {0.537f, 0}, {1, 0.463f}, {1, 0.535f}, {0.537f, 1}, {0.465f, 1}, {0, 0.539f}, {0, 0.467f},
               {0.825f, 0.365f}, {0.825f, 0.635f}, {0.636f, 0.826f}, {0.366f, 0.827f}, {0.173f, 0.637f}, {0.174f, 0.366f},
               {0.364f, 0.176f}, {0.634f, 0.175f}}},
    };
    for (const auto& [form, points] : named) {
        const auto p = Built(form);
        for (const TGPPointF& q : points)
            EXPECT_TRUE(IsEnd(*p, q)) << form << ": " << q.X << ", " << q.Y;
    }
    // the corners of the straight stars within their radius ranges
    struct Ranges
    {
        // A corner has to fall into one of the ranges for its form. The gaps between them are what
        // separates tips from inner corners.
        int32_t Form;
        std::vector<std::pair<double, double>> Radii;
    };
    const Ranges ranges[] = {
        {322, {{0.12, 0.2}, {0.29, 0.42}, {0.49, 0.63}}},
        {325, {{0.307, 0.31}, {0.495, 0.515}}},
        {329, {{0.105, 0.108}, {0.18, 0.19}, {0.47, 0.62}}},
        {330, {{0.16, 0.207}, {0.3, 0.31}, {0.498, 0.502}}},
        {331, {{0.26, 0.264}, {0.415, 0.43}, {0.5, 0.505}}},
    };
    for (const Ranges& r : ranges) {
        const auto p = Built(r.Form);
        // The ends of the parts cover the corners once each, since these stars consist of lines
        // only.
        for (int32_t i = 0; i < p->PartCount(); ++i) {
            const double d = Radius(p->Parts(i)->Pe());
            bool in = false;
            for (const auto& [lo, hi] : r.Radii)
                in = in || (d >= lo && d <= hi);
            EXPECT_TRUE(in) << r.Form << " part " << i << " ends " << d << " from the centre";
        }
    }
    // the centre distances of the eight-armed star's corners, of the notched star's sides
    for (int32_t i = 8; i < 16; ++i) {
        // For the first of them, (0.587, 0.282), the offsets 0.087 and -0.218 give a distance of
        // about 0.2347.
        const double d = Radius(named[0].second[size_t(i)]);
        EXPECT_TRUE(d >= 0.234 && d <= 0.2415) << d;
    }
    // the stated symmetries
    struct Symmetry
    {
        int32_t Form;
        double Degrees;
        int Mirror;
        // The allowed deviation in units of the unit square, set per form because the drawn
        // outlines are only roughly regular.
        double Within;
    };
    // 321 within 0.0085 about the vertical: its given tips alone lie up to 0.01 off the mirror
    const Symmetry symmetries[] = {
        {318, 45, 0, 0.011}, {319, 90, 0, 0.002}, {320, 0, 1, 0.008}, {320, 0, 2, 0.008}, {321, 0, 1, 0.0085},
        {321, 0, 2, 0.007},  {322, 0, 1, 0.004},  {325, 45, 0, 0.015}, {329, 0, 1, 0.004}, {329, 0, 2, 0.004},
        {330, 0, 1, 0.007},  {330, 0, 2, 0.007},  {331, 45, 0, 0.004}, {332, 45, 0, 0.005}, {336, 45, 0, 0.005},
        {336, 0, 1, 0.006},
    };
    for (const Symmetry& s : symmetries) {
        const auto p = Built(s.Form);
        EXPECT_LE(TurnDistance(*p, s.Degrees, s.Mirror), s.Within) << s.Form << " by " << s.Degrees << ", mirror " << s.Mirror;
        // A mirror undoes itself, so the opposite direction is tried for turns only.
        if (s.Mirror == 0) {
            EXPECT_LE(TurnDistance(*p, -s.Degrees), s.Within) << s.Form;
        }
    }
}

TEST(PlanesToLenses, DrawnFlowersAsDescribed)
{
    const std::pair<int32_t, std::vector<TGPPointF>> named[] = {
        {336, {{1, 0.5f}, {0.5f, 1}, {0, 0.5f}, {0.5f, 0}, {0.853f, 0.145f}, {0.853f, 0.853f}, {0.145f, 0.853f}, {0.145f, 0.145f},
               {0.516f, 0.492f}, {0.516f, 0.506f}, {0.506f, 0.516f}, {0.492f, 0.516f}, {0.481f, 0.502f}, {0.486f, 0.49f},
               {0.496f, 0.481f}, {0.51f, 0.481f}}},
        {415, {{0.55f, 0.993f}, {0.005f, 0.703f}, {0.089f, 0.13f}, {0.736f, 0.037f}, {0.988f, 0.548f}, {0.392f, 0.65f},
               {0.278f, 0.466f}, {0.43f, 0.295f}, {0.654f, 0.389f}, {0.617f, 0.626f}}},
        {418, {{0.458f, 0.992f}, {0.471f, 0.618f}, {0.27f, 0.94f}, {0.537f, 0}}},
        {420, {{0.629f, 1}, {0.187f, 0.902f}, {0.191f, 0.084f}, {0.646f, 0}, {0.99f, 0.276f}, {1, 0.741f}, {0.497f, 0.597f},
               {0.435f, 0.536f}, {0.418f, 0.452f}, {0.497f, 0.409f}, {0.586f, 0.419f}, {0.598f, 0.498f}, {0.586f, 0.579f},
               {0.667f, 0.347f}, {0.839f, 0.28f}, {0.958f, 0.283f}}},
        {421, {{0, 0.626f}, {0.14f, 0.136f}, {0.64f, 0}, {1, 0.37f}, {0.869f, 0.866f}, {0.361f, 1}, {0.415f, 0.567f}, {0.398f, 0.466f},
               {0.468f, 0.385f}, {0.574f, 0.417f}, {0.603f, 0.51f}, {0.525f, 0.583f}, {0.224f, 0.373f}, {0.197f, 0.339f},
               {0.172f, 0.295f}, {0.161f, 0.249f}, {0.158f, 0.215f}, {0.21f, 0.153f}, {0.266f, 0.159f}, {0.849f, 0.324f},
               {0.906f, 0.344f}}},
    };
    for (const auto& [form, points] : named) {
        const auto p = Built(form);
        for (const TGPPointF& q : points)
            EXPECT_TRUE(IsEnd(*p, q)) << form << ": " << q.X << ", " << q.Y;
    }
    // the control points on the sides
    const std::pair<int32_t, std::vector<TGPPointF>> controls[] = {
        {415, {{0, 0.66f}, {0.598f, 0}, {1, 0.504f}, {0.499f, 1}}},
        {417, {{0, 0.552f}, {0.485f, 0}, {1, 0.474f}}},
        {418, {{0, 0.614f}, {1, 0.474f}, {0.517f, 1}}},
    };
    for (const auto& [form, points] : controls) {
        const auto p = Built(form);
        for (const TGPPointF& q : points)
            EXPECT_TRUE(IsControl(*p, q)) << form << ": " << q.X << ", " << q.Y;
    }
    // no end point of the five-petalled flower on a side; one each of 417 and 418
    const std::pair<int32_t, int32_t> onSides[] = {{415, 0}, {417, 1}, {418, 1}};
    // Counts ends that lie exactly on a side. In form 415 only control points do so, which is why
    // its curve stops just short of the sides.
    for (const auto& [form, count] : onSides) {
        const auto p = Built(form);
        int32_t n = 0;
        for (int32_t i = 0; i < p->PartCount(); ++i) {
            const TGPPointF e = p->Parts(i)->Pe();
            // The comparisons can be exact, because 0 and 1 have exact float values.
            n += e.X == 0 || e.X == 1 || e.Y == 0 || e.Y == 1;
        }
        EXPECT_EQ(n, count) << form;
    }
    // each petal of the eight drop-shaped ones near its neighbour turned by 45 degrees
    const auto p = Built(336);
    // 64 parts in eight petals make 8 per petal, so part i + 8 is the counterpart in the next one;
    // the remainder leads from the last petal back to the first.
    for (int32_t i = 0; i < 64; ++i) {
        const std::vector<TGPPointF> a = PointsOf(p->Parts(i)), b = PointsOf(p->Parts((i + 8) % 64));
        for (size_t k = 0; k < a.size(); ++k) {
            // Cosine and sine of 45 degrees are the same number, so one factor serves both
            // coordinates. The tip (1, 0.5) turns to 0.5 + 0.5 * 0.7071 = 0.8536 in X and Y,
            // within 0.005 of the drawn (0.853, 0.853).
            const double x = a[k].X - 0.5, y = a[k].Y - 0.5, c = std::sqrt(0.5);
            EXPECT_NEAR(0.5 + (x - y) * c, b[k].X, 0.005) << "part " << i;
            EXPECT_NEAR(0.5 + (x + y) * c, b[k].Y, 0.005) << "part " << i;
        }
    }
}

} // namespace planes_to_lenses
