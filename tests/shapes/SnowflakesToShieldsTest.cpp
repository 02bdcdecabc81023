// The single-outline forms from the snowflakes to the wave shields (233 to 303 and 438): their
// facts from the form tables, the given values, the exact maps, the wave edges, the warped text
// and the drawn figures.
#include "CatalogueKit.h"
#include "ShapeTestSupport.h"

#include "platform/gdiplus/GdiPlusPath.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <string>
#include <tuple>

namespace snowflakes_to_shields {

using kit::KindsOf;
using kit::PointsOf;

// The test table's own short names for the inner rectangle rule. FactsOfEveryForm translates them
// to TCatalogueInnerRule with a conditional that treats whatever is neither Keep nor Literal as
// Calc, so a fourth value here needs a branch there as well.
enum class TRule : uint8_t
{
    Keep,
    Literal,
    Calc
};

// From the form tables; lists as written there, the kind order where it is given ("" where not),
// the sides the curves touch ("TRBL", "" for none, "?" where the tables leave it open).
struct TFormFacts
{
    // The catalogue number, cast unchecked to TGPExtShapeForm wherever a shape is built from a
    // row.
    int32_t Form;
    // Counts of parts, not points; their sum is the number of parts in the outline. Form 256 has 8
    // + 4 = 12, so its part indices run from 0 to 11.
    int32_t Cubic, Line;
    // One letter per part once Kinds has expanded it. An empty string skips the order comparison,
    // while the two counts are still checked.
    std::string Order;
    // Where part 0 begins. It is compared exactly, so the literal must round to the same float as
    // the shape's own value.
    TGPPointF Start;
    bool Clockwise;
    // Judged on the tight bounds of the drawn curve, not on its control points, which may lie on
    // or beyond a border the curve never reaches.
    std::string Sides;
    // edkNone also means that the finished shape must report that it can't deform.
    TGPExtDeformKind Kind;
    // Part indices for each side of a form that warps text, compared in order and in full.
    // Neighbouring sides may share parts and a list may wrap round the start: form 256 has 10, 11,
    // 0, 1, 2 on top and 1 to 5 on the right, so parts 1 and 2 belong to both.
    TIntegerDynArray Top, Right, Bottom, Left;
    TRule Rule;
    // X, Y, width and height in the unit square. Both the polygon's InnerRect and the finished
    // shape's TextRect must equal it.
    TGPRectF Rect;
};

// Both ends are included: Range(4, 8) gives 4, 5, 6, 7, 8.
TIntegerDynArray Range(int32_t From, int32_t To)
{
    // To may be as low as From - 1, which gives an empty list. Anything lower makes the difference
    // negative, and the cast turns that into a huge size.
    TIntegerDynArray r(size_t(To - From + 1));
    std::iota(r.begin(), r.end(), From);
    return r;
}

// "2C L 4C" to "CCLCCCC": counts before the letters here.
std::string Kinds(const std::string& Short)
{
    // Collects one letter per part. Each pass of the loop consumes either one space or one
    // optional count with the letter behind it, so a count must not stand last in the string.
    std::string r;
    size_t i = 0;
    while (i < Short.size()) {
        if (Short[i] == ' ') {
            ++i;
            continue;
        }
        // Zero stands for "no count read", and the append below then takes the letter once: "L 2C"
        // becomes "LCC".
        int n = 0;
        while (i < Short.size() && std::isdigit(static_cast<unsigned char>(Short[i])))
            n = n * 10 + (Short[i++] - '0');
        r.append(size_t(n ? n : 1), Short[i++]);
    }
    return r;
}

// Repeats a group in the short notation, to be expanded by Kinds afterwards. Times("L 2C", 4)
// yields four groups with a space after each, which Kinds turns into 4 L and 8 C.
std::string Times(const std::string& Unit, int N)
{
    std::string r;
    for (int i = 0; i < N; ++i)
        r += Unit + " ";
    return r;
}

constexpr bool CW = true, ACW = false;
// The whole unit square, the text rectangle of the rows that give none of their own.
const TGPRectF Square{0, 0, 1, 1};

// A row for a form that doesn't warp text: edkNone with four empty side lists. The order arrives
// in short notation and is expanded here.
TFormFacts Plain(int32_t form, int32_t cubic, int32_t line, std::string order, TGPPointF start, bool cw,
                 std::string sides, TRule rule = TRule::Keep, TGPRectF rect = Square)
{
    return {form, cubic, line, Kinds(order), start, cw, sides, edkNone, {}, {}, {}, {}, rule, rect};
}

// A row for a form that warps text. Clockwise, all four sides touched and a literal rectangle are
// fixed here, so a warping form that differs in one of these can't be entered through this helper.
TFormFacts Warped(int32_t form, int32_t cubic, int32_t line, std::string order, TGPPointF start,
                  TGPExtDeformKind kind, TIntegerDynArray t, TIntegerDynArray r, TIntegerDynArray b,
                  TIntegerDynArray l, TGPRectF rect)
{
    return {form, cubic, line, Kinds(order), start, CW, "TRBL", kind, t, r, b, l, TRule::Literal, rect};
}

// The list is a function-local static, built on the first call and shared by reference afterwards.
// A new form needs a row here and a new total in FactsOfEveryForm, and a new warping form also
// changes the count of deforming shapes checked at that test's end.
const std::vector<TFormFacts>& Facts()
{
    const TRule lit = TRule::Literal;
    // Already expanded to nine letters. Plain runs it through Kinds again, which changes nothing,
    // because a letter without a count stands for itself once.
    const std::string arrow = Kinds("9L");
    static const std::vector<TFormFacts> facts = {
        Plain(233, 0, 66, "66L", {0.472f, 1}, CW, "TRBL"),
        Plain(234, 0, 48, "48L", {1, 0.597f}, CW, "TRBL"),
        Plain(235, 0, 48, "48L", {0.403f, 1}, CW, "TRBL"),
        Plain(236, 8, 12, Times("L 2C L L", 4), {0.854f, 0}, CW, "TRBL"),
        Plain(237, 0, 9, arrow, {0.5f, 0}, CW, "TRBL"),
        Plain(238, 0, 9, arrow, {1, 0.841f}, CW, "TRBL"),
        Plain(239, 0, 9, arrow, {0.554f, 1}, CW, "TRBL"),
        Plain(240, 0, 9, arrow, {0.158f, 1}, CW, "TRBL"),
        Plain(241, 0, 9, arrow, {0.5f, 1}, CW, "TRBL"),
        Plain(242, 0, 9, arrow, {0, 1}, CW, "TRBL"),
        Plain(243, 0, 9, arrow, {0, 0.5f}, CW, "TRBL"),
        Plain(244, 0, 9, arrow, {0, 0}, CW, "TRBL"),
        Plain(245, 0, 9, arrow, {0.5f, 0}, CW, "TRBL"),
        Plain(246, 0, 9, arrow, {0.274f, 1}, CW, "TRBL"),
        Plain(247, 0, 9, arrow, {0.598f, 1}, CW, "TRBL"),
        Plain(248, 0, 9, arrow, {1, 0.726f}, CW, "TRBL"),
        Plain(249, 0, 9, arrow, {0.5f, 1}, CW, "TRBL"),
        Plain(250, 0, 9, arrow, {0, 1}, CW, "TRBL"),
        Plain(251, 0, 9, arrow, {0, 0.5f}, CW, "TRBL"),
        Plain(252, 0, 9, arrow, {0, 0}, CW, "TRBL"),
        Plain(438, 107, 75, "", {0.539f, 0.038f}, CW, "TRBL", TRule::Calc),
        Plain(253, 15, 8, "", {0.495f, 0.724f}, CW, "TRBL"),
        Plain(254, 10, 4, "", {0.975f, 0}, CW, "TRBL"),
        Plain(255, 0, 12, "12L", {0.5f, 0.25f}, CW, "TRBL", lit, {0.25f, 0.25f, 0.5f, 0.5f}),
        Warped(256, 8, 4, Times("L 2C", 4), {0.508f, 1}, edkBoth, {10, 11, 0, 1, 2}, Range(1, 5), Range(4, 8),
               Range(7, 11), {0.3f, 0.3f, 0.4f, 0.4f}),
        Warped(257, 8, 4, Times("L 2C", 4), {0.016f, 1}, edkBoth, {4, 5}, {7, 8}, {10, 11}, {1, 2},
               {0.195f, 0.195f, 0.61f, 0.61f}),
        Plain(258, 0, 11, "11L", {0.285f, 1}, CW, "TRBL"),
        Plain(259, 0, 11, "11L", {0.715f, 1}, ACW, "TRBL"),
        Plain(260, 23, 12, "", {1, 1}, CW, "TRBL", lit, {0.049f, 0.04f, 0.901f, 0.92f}),
        Plain(261, 13, 1, "L 13C", {1, 1}, CW, "TRBL", lit, {0.17f, 0.359f, 0.64f, 0.641f}),
        Plain(262, 6, 1, "L 6C", {0.022f, 0}, CW, "TB", lit, {0.18f, 0, 0.64f, 0.688f}),
        Plain(263, 6, 0, "6C", {0.502f, 1}, CW, "TRBL", lit, {0.18f, 0.074f, 0.64f, 0.613f}),
        Plain(264, 12, 0, "12C", {0.999f, 0}, CW, "?", lit, {0.18f, 0.12f, 0.64f, 0.67f}),
        Plain(265, 24, 2, "10C L 4C L 10C", {0.5f, 1}, CW, "TRBL", lit, {0.18f, 0.102f, 0.64f, 0.739f}),
        Plain(266, 24, 2, "10C L 4C L 10C", {0.497f, 1}, CW, "TRBL", lit, {0.132f, 0.14f, 0.736f, 0.721f}),
        Plain(267, 4, 2, "L 4C L", {0.502f, 0}, CW, "?", lit, {0.18f, 0.087f, 0.64f, 0.719f}),
        Plain(268, 14, 2, "4C L 4C L 6C", {0.336f, 0.959f}, CW, "TRBL", lit, {0.204f, 0.102f, 0.592f, 0.706f}),
        Plain(269, 20, 3, "L 4C L 12C L 4C", {0.53f, 0.679f}, CW, "RL", lit, {0, 0.26f, 1, 0.394f}),
        Plain(270, 20, 1, "20C L", {0.46f, 0.701f}, CW, "", lit, {0, 0.26f, 1, 0.394f}),
        Plain(271, 0, 14, "14L", {0.86f, 0.395f}, CW, "TRBL", lit, {0.089f, 0.182f, 0.823f, 0.635f}),
        Plain(272, 12, 3, "4C L 4C L 4C L", {0.138f, 0.468f}, ACW, "", lit, {0.089f, 0.47f, 0.823f, 0.456f}),
        Plain(273, 16, 4, Times("4C L", 4), {0.107f, 0.307f}, ACW, "TB", lit, {0.089f, 0.325f, 0.823f, 0.316f}),
        Plain(274, 4, 6, "L L 2C L L L 2C L", {0.086f, 0}, CW, "TB", lit, {0.08f, 0, 0.846f, 1}),
        Plain(275, 12, 2, "6C L 6C L", {0.2f, 1}, CW, "TRBL", lit, {0.095f, 0.056f, 0.81f, 0.889f}),
        Plain(276, 16, 0, "16C", {0.874f, 0.201f}, CW, "TRBL", lit, {0.047f, 0.213f, 0.906f, 0.578f}),
        Plain(277, 8, 4, Times("L 2C", 4), {0.775f, 0}, ACW, "TRBL", lit, {0, 0.096f, 1, 0.763f}),
        Plain(278, 8, 4, Times("L 2C", 4), {0.292f, 0}, CW, "TRBL", lit, {0, 0.194f, 1, 0.632f}),
        Plain(279, 12, 4, "4C L 2C L 2C L 4C L", {0.792f, 0}, CW, "TRBL", lit, {0, 0.106f, 1, 0.778f}),
        Plain(280, 8, 4, Times("L 2C", 4), {1, 0.864f}, ACW, "TRBL", lit, {0, 0.155f, 1, 0.683f}),
        Plain(281, 8, 8, Times("2C L 2C L L L", 2), {0.936f, 0.72f}, CW, "TRBL", lit, {0, 0.258f, 1, 0.463f}),
        Plain(282, 0, 12, "12L", {0.126f, 0}, ACW, "TRBL"),
        Plain(283, 0, 20, "20L", {0.506f, 0}, CW, "TRBL", lit, {0.188f, 0.178f, 0.64f, 0.638f}),
        Plain(284, 0, 16, "16L", {0.537f, 0.112f}, ACW, "TRBL", lit, {0.049f, 0.1f, 0.905f, 0.8f}),
        Plain(285, 0, 21, "21L", {0.1f, 0}, CW, "TRBL", lit, {0.126f, 0.155f, 0.757f, 0.679f}),
        Plain(286, 0, 20, "20L", {0.108f, 0}, CW, "TRBL", lit, {0.043f, 0.088f, 0.915f, 0.823f}),
        Plain(287, 0, 20, "20L", {0.998f, 0.498f}, CW, "TRBL", lit, {0.168f, 0.157f, 0.664f, 0.685f}),
        Plain(288, 28, 0, "28C", {1, 0.5f}, CW, "TRBL", lit, {0.028f, 0.101f, 0.945f, 0.798f}),
        Plain(289, 48, 0, "48C", {1, 0.5f}, CW, "RL", lit, {0.075f, 0.068f, 0.85f, 0.864f}),
        Plain(290, 32, 4, "4C L 8C L 8C L 8C L 4C", {1, 0.5f}, CW, "TRBL", lit, {0.06f, 0.068f, 0.88f, 0.864f}),
        Plain(291, 48, 0, "48C", {0.994f, 0.499f}, CW, "", lit, {0.124f, 0.12f, 0.753f, 0.759f}),
        Plain(292, 48, 0, "48C", {0.934f, 0.499f}, ACW, "", lit, {0.155f, 0.152f, 0.69f, 0.695f}),
        Plain(293, 24, 0, "24C", {1, 0.498f}, CW, "TRBL", lit, {0.078f, 0.231f, 0.844f, 0.537f}),
        Plain(294, 16, 6, "L 8C L L L 8C L L", {1, 0.987f}, CW, "TRBL", lit, {0, 0.095f, 1, 0.811f}),
        Plain(295, 12, 10, "L L 2C L 2C L 2C L L L 2C L 2C L 2C L", {1, 1}, ACW, "TRBL", lit, {0, 0.059f, 1, 0.885f}),
        Warped(296, 4, 0, "4C", {0, 0.2f}, edkHorz, {0, 1}, {}, {2, 3}, {}, {0.016f, 0.059f, 0.963f, 0.885f}),
        Warped(297, 8, 0, "8C", {0.1f, 0.2f}, edkBoth, {0, 1}, {2, 3}, {4, 5}, {6, 7},
               {0.12f, 0.058f, 0.761f, 0.885f}),
        Warped(298, 8, 2, "3C L 4C L C", {0.1f, 0.2f}, edkBoth, {0, 1}, Range(2, 4), {5, 6}, Range(7, 9),
               {0.024f, 0.22f, 0.952f, 0.56f}),
        Warped(299, 12, 4, "3C L 2C L 4C L 2C L C", {0.2f, 0.2f}, edkBoth, {0, 1}, Range(2, 7), {8, 9},
               Range(10, 15), {0.115f, 0.22f, 0.771f, 0.56f}),
        Warped(300, 8, 0, "8C", {0.1f, 0.1f}, edkBoth, {0, 1}, {2, 3}, {4, 5}, {6, 7},
               {0.042f, 0.106f, 0.917f, 0.788f}),
        Warped(301, 4, 0, "4C", {0.8f, 0}, edkVert, {}, {0, 1}, {}, {2, 3}, {0.055f, 0, 0.889f, 1}),
        Warped(302, 8, 0, "8C", {0.2f, 0.1f}, edkBoth, {0, 1}, {2, 3}, {4, 5}, {6, 7},
               {0.055f, 0.124f, 0.889f, 0.751f}),
        Plain(303, 12, 0, "12C", {0.066f, 0}, CW, "TRBL", lit, {0.11f, 0, 0.779f, 0.688f}),
    };
    return facts;
}

const TFormFacts& FactsOf(int32_t form)
{
    for (const TFormFacts& f : Facts())
        if (f.Form == form)
            return f;
    throw std::out_of_range("form");
}

bool Wave(int32_t form)
{
    // A range test, so it relies on the enumerators from esfSchild27 to esfSchild33 being
    // consecutive. They are the forms 296 to 302.
    return form >= esfSchild27 && form <= esfSchild33;
}

// The gap before part 2 and the open end.
bool Gapped(int32_t form)
{
    // These two consist of four cubics and no line, so two of their straight sides are not parts
    // of the outline at all. Consecutive parts fail to meet there, and the path supplies the sides
    // when it is drawn.
    return form == esfSchild27 || form == esfSchild32;
}

// A fresh polygon owned by the caller, with the same four values of 0.2 for every form. The
// numbers expected in these tests are compared with polygons built by this call, so changing an
// argument can invalidate them.
std::unique_ptr<TGPExtPolygon> Built(int32_t form)
{
    return std::make_unique<TGPExtPolygon>(nullptr, TGPExtShapeForm(form), 0.2f, 0.2f, 0.2f, 0.2f);
}

bool Same(const TGPPointF& a, const TGPPointF& b)
{
    // Compares the bytes, which is stricter than ==: 0 and -0 are equal as floats but differ here.
    // The joins between parts are held to this.
    return std::memcmp(&a, &b, sizeof(TGPPointF)) == 0;
}

// The control-point box the tables give.
kit::TBox ExpectedControlBox(int32_t form)
{
    // The outermost control points lie a thousandth outside the square on the left and right,
    // while the curve itself overshoots by only about a tenth of that.
    if (form == esfSchild04)
        return {-0.001, 0, 1.001, 1};
    if (form == esfSchild31)
        return {-0.1, -0.1, 1.1, 1.1};
    if (form == esfSchild32 || form == esfSchild33)
        return {-0.2, 0, 1.2, 1};
    // The remaining wave forms, 296 to 299. The checks for 31, 32 and 33 have to come first, since
    // Wave is true for those as well and would give them this box.
    if (Wave(form))
        return {0, -0.2, 1, 1.2};
    return {0, 0, 1, 1};
}

TEST(SnowflakesToShields, FactsOfEveryForm)
{
    // 233 to 303 are 71 forms, and 438 makes 72. A row that was dropped or added by accident shows
    // up here before the loop runs.
    ASSERT_EQ(Facts().size(), 72u);
    int32_t deforming = 0;
    for (const TFormFacts& f : Facts()) {
        SCOPED_TRACE(f.Form);
        // An unregistered form is recorded as a failure and skipped, so the other forms are still
        // checked. The template pointer is dereferenced further down, so this must stay ahead of
        // it.
        if (!CatalogueTemplate(f.Form)) {
            ADD_FAILURE() << "not registered";
            continue;
        }
        // Unlike the skip above, a failed ASSERT leaves the whole test, and the rows after this
        // one are then not examined.
        ASSERT_EQ(CatalogueEntryError(f.Form), QString());
        const auto p = Built(f.Form);
        const std::string kinds = KindsOf(*p);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 'C'), f.Cubic);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 'L'), f.Line);
        if (!f.Order.empty()) {
            EXPECT_EQ(kinds, f.Order);
        }
        ASSERT_GT(p->PartCount(), 0);
        EXPECT_EQ(p->Parts(0)->Ps(), f.Start);
        EXPECT_EQ(kit::Clockwise(*p), f.Clockwise);
        EXPECT_FALSE(kit::SelfCrossing(*p));

        // closed bit for bit, but for the gap before part 2 and the open end of the wave banners
        const int32_t n = p->PartCount();
        for (int32_t i = 0; i < n; ++i) {
            // The index wraps, so part 0 is compared with the last part: with n = 4 and i = 0 this
            // is (0 + 4 - 1) % 4 = 3. That is how the closing joint of the outline gets tested.
            const bool joins = Same(p->Parts(i)->Ps(), p->Parts((i + n - 1) % n)->Pe());
            // Both places of the two gapped forms, the start of part 2 and the start of part 0.
            // The comparison below works in both directions: these must stay open, and a gap
            // anywhere else fails.
            const bool named = Gapped(f.Form) && (i == 2 || i == 0);
            EXPECT_EQ(joins, !named) << "part " << i;
        }

        const kit::TBox box = kit::ControlBounds(*p), expected = ExpectedControlBox(f.Form);
        // The forms whose control points leave the square are held to an exact box within 1e-6.
        // For the others it is enough that no control point lies outside, with no tolerance,
        // because their values are literals between 0 and 1.
        if (Wave(f.Form) || f.Form == esfSchild04) {
            EXPECT_NEAR(box.MinX, expected.MinX, 1e-6);
            EXPECT_NEAR(box.MinY, expected.MinY, 1e-6);
            EXPECT_NEAR(box.MaxX, expected.MaxX, 1e-6);
            EXPECT_NEAR(box.MaxY, expected.MaxY, 1e-6);
        } else {
            EXPECT_TRUE(box.MinX >= 0 && box.MinY >= 0 && box.MaxX <= 1 && box.MaxY <= 1) << "inside the square";
        }
        // The box of the curve itself. Control points can lie outside it, so the side checks would
        // give wrong answers on the control box.
        const kit::TBox tight = kit::TightBounds(*p);
        // A "?" drops the touching checks and the limits on the tight box below. The control box
        // has been tested by then in either case.
        if (f.Sides != "?") {
            const auto touches = [&f](char side) { return f.Sides.find(side) != std::string::npos; };
            const double eps = 1e-6;
            // This form passes the left and right borders by about 0.0001, which the comparisons
            // would count as touching although its row lists only top and bottom. Its reach is
            // limited by the wider bounds below instead.
            if (f.Form != esfSchild04) {
                EXPECT_EQ(tight.MinY <= eps, touches('T')) << tight.MinY;
                EXPECT_EQ(tight.MaxY >= 1 - eps, touches('B')) << tight.MaxY;
                EXPECT_EQ(tight.MinX <= eps, touches('L')) << tight.MinX;
                EXPECT_EQ(tight.MaxX >= 1 - eps, touches('R')) << tight.MaxX;
            }
            EXPECT_GE(tight.MinX, f.Form == esfSchild04 ? -0.0002 : -eps);
            EXPECT_LE(tight.MaxX, f.Form == esfSchild04 ? 1.0002 : 1 + eps);
            EXPECT_GE(tight.MinY, -eps);
            EXPECT_LE(tight.MaxY, 1 + eps);
        }

        EXPECT_EQ(p->DeformKind(), f.Kind);
        EXPECT_EQ(p->TLParts(), f.Top);
        EXPECT_EQ(p->RLParts(), f.Right);
        EXPECT_EQ(p->BLParts(), f.Bottom);
        EXPECT_EQ(p->LLParts(), f.Left);
        // The rule is read from the catalogue entry, while the rectangle compared next comes from
        // the built polygon, so the two checks cover both the entry and its result.
        const TCatalogueInnerRule rule = CatalogueTemplate(f.Form)->Entry.InnerRect.Rule;
        EXPECT_EQ(rule, f.Rule == TRule::Keep      ? TCatalogueInnerRule::Keep
                        : f.Rule == TRule::Literal ? TCatalogueInnerRule::Literal
                                                   : TCatalogueInnerRule::Calc);
        EXPECT_EQ(p->InnerRect(), f.Rect);

        // The complete shape, built from the form alone, must agree with the single polygon on
        // warping and on the text rectangle.
        const TGPExtPolygons shape{TGPExtShapeForm(f.Form)};
        EXPECT_EQ(shape.CanDeform(), f.Kind != edkNone);
        // Adds 1 for each shape that can deform, since the bool converts to 0 or 1.
        deforming += shape.CanDeform();
        EXPECT_TRUE(shape.TextAllowed());
        EXPECT_EQ(shape.TextRect(), f.Rect);
    }
    // Two plus seven forms. The total is taken from the shapes themselves, so it doesn't depend on
    // the Kind column being right.
    EXPECT_EQ(deforming, 9) << "256, 257 and 296 to 302";
}

TEST(SnowflakesToShields, ValuesTheTablesName)
{
    // The end point of each part in order. In a closed outline each end is also the next part's
    // start, so this one list fixes every vertex of a form made of lines; its last entry is the
    // start of part 0.
    const auto ends = [](int32_t form) {
        const auto p = Built(form);
        std::vector<TGPPointF> r;
        for (int32_t i = 0; i < p->PartCount(); ++i)
            r.push_back(p->Parts(i)->Pe());
        return r;
    };
    EXPECT_EQ(ends(esfPfeil02R), (std::vector<TGPPointF>{{0.387f, 1},
                                                           {0.773f, 0.567f},
                                                           {0, 0.567f},
                                                           {0, 0.433f},
                                                           {0.773f, 0.433f},
                                                           {0.387f, 0},
                                                           {0.554f, 0},
                                                           {1, 0.5f},
                                                           {0.554f, 1}}));
    const auto ul = Built(esfPfeil02UL);
    EXPECT_EQ(PointsOf(ul->Parts(0)), (std::vector<TGPPointF>{{0, 1}, {0, 0.158f}}));
    // Part 8 is the last of nine and ends at (0, 1), where part 0 begins.
    EXPECT_EQ(PointsOf(ul->Parts(8)), (std::vector<TGPPointF>{{0.842f, 1}, {0, 1}}));
    const auto bolt = Built(esfBlitz2R);
    EXPECT_EQ(PointsOf(bolt->Parts(0)), (std::vector<TGPPointF>{{0.715f, 1}, {0.715f, 0.657f}}));
    // The bolt is a left-right mirror whose parts keep their order, and a mirror without reversal
    // turns the direction of travel round.
    EXPECT_FALSE(kit::Clockwise(*bolt));

    const auto down = Built(esfPfeil02UR);
    // The two x values differ by 0.001, so this edge is not quite vertical. Both are fixed as they
    // stand.
    EXPECT_EQ(PointsOf(down->Parts(5)), (std::vector<TGPPointF>{{0.841f, 0.729f}, {0.842f, 0}}));
    // the deepest points of the cushion's sides: the ends of its cubic pairs
    const auto cushion = Built(esfKissen);
    // The cushion's parts repeat as one line and two cubics, so 1, 4, 7 and 10 are the first cubic
    // of each pair and end in the middle of a side.
    EXPECT_EQ(cushion->Parts(1)->Pe().X, 0.195f);
    EXPECT_EQ(cushion->Parts(4)->Pe().Y, 0.195f);
    EXPECT_EQ(cushion->Parts(7)->Pe().X, 0.805f);
    EXPECT_EQ(cushion->Parts(10)->Pe().Y, 0.805f);
    const TGPRectF r = cushion->InnerRect();
    EXPECT_EQ(r.X, 0.195f);
    EXPECT_EQ(r.Y, 0.195f);
    // Exact although it is a float sum: 0.195 + 0.61 has to round to the same float as 0.805. The
    // text rectangle thus ends precisely at the deepest points of the cushion's sides.
    EXPECT_EQ(r.X + r.Width, 0.805f);
    EXPECT_EQ(r.Y + r.Height, 0.805f);
    const auto frame = Built(esfRahmen01);
    // The flat pieces on the two sides differ by a thousandth: the right one spans 0.463 to 0.538,
    // the left one 0.463 to 0.537.
    EXPECT_EQ(PointsOf(frame->Parts(30)), (std::vector<TGPPointF>{{1, 0.463f}, {1, 0.538f}}));
    EXPECT_EQ(PointsOf(frame->Parts(13)), (std::vector<TGPPointF>{{0, 0.537f}, {0, 0.463f}}));

    // the corner arcs: base plus the constant in double, rounded once
    const float c = 0.0552284f;
    const std::pair<double, float> sums[] = {{0.9, 0.9552284f}, {0.3, 0.2447716f}, {0.7, 0.7552284f},
                                             {0.1, 0.0447716f}, {0.8, 0.8552284f}, {0.5, 0.4447716f},
                                             {0.5, 0.5552284f}, {0.2, 0.1447716f}};
    // The sign is read off the expected value. For 0.9 the result 0.9552284 is larger, so c is
    // added; for 0.3 the result 0.2447716 is smaller, so c is subtracted.
    for (const auto& [base, single] : sums)
        EXPECT_EQ(CatalogueCoord(base, single > base ? c : -c), single) << base;
    EXPECT_NE(0.3f - c, 0.2447716f) << "Single arithmetic gives another value";
    const auto arcs = Built(esfSchild29);
    // The corner at the right, from (0.9, 0.2) to (1, 0.3). Each inner control point moves from an
    // end point along one axis only: right from 0.9 to about 0.955, and up from 0.3 to about
    // 0.245.
    EXPECT_EQ(PointsOf(arcs->Parts(2)), (std::vector<TGPPointF>{{0.9f, 0.2f},
                                                                  {CatalogueCoord(0.9, c), 0.2f},
                                                                  {1, CatalogueCoord(0.3, -c)},
                                                                  {1, 0.3f}}));
    // The matching corner on the left. Part 9 is the last of the form's ten and closes the
    // outline, so it ends at (0.1, 0.2), where part 0 starts.
    EXPECT_EQ(PointsOf(arcs->Parts(9)), (std::vector<TGPPointF>{{0, 0.3f},
                                                                  {0, CatalogueCoord(0.3, -c)},
                                                                  {CatalogueCoord(0.1, -c), 0.2f},
                                                                  {0.1f, 0.2f}}));
    const auto bumps = Built(esfSchild30);
    EXPECT_EQ(PointsOf(bumps->Parts(4)), (std::vector<TGPPointF>{{0.9f, 0.4f},
                                                                   {CatalogueCoord(0.9, c), 0.4f},
                                                                   {1, CatalogueCoord(0.5, -c)},
                                                                   {1, 0.5f}}));
    EXPECT_EQ(PointsOf(bumps->Parts(7)), (std::vector<TGPPointF>{{0.9f, 0.7f},
                                                                   {0.9f, CatalogueCoord(0.7, c)},
                                                                   {CatalogueCoord(0.8, c), 0.8f},
                                                                   {0.8f, 0.8f}}));

    // the heraldic shield's corner cuts
    const auto shield = Built(esfSchild34);
    // A difference from 1 taken in float need not equal the literal 0.08 bit for bit, hence the
    // tolerance here, while the y values are compared exactly.
    EXPECT_NEAR(1 - shield->Parts(2)->Ps().X, 0.08, 1e-6);
    EXPECT_EQ(shield->Parts(3)->Pe().Y, 0.106f);
    EXPECT_NEAR(shield->Parts(11)->Pe().X, 0.066, 1e-6);
    EXPECT_EQ(shield->Parts(9)->Pe(), (TGPPointF{0, 0.106f}));
}

// A value in thousandths of a decimal literal.
int64_t Milli(float v)
{
    // Rounding to the nearest integer removes the error of the float literal: 0.842f times 1000 is
    // not exactly 842 but rounds to it. This holds for values with at most three decimals;
    // 0.9552284 would come out as 955 and lose the rest.
    return std::llround(double(v) * 1000);
}

// Applies a mirror or turn within the unit square, with y running downwards. The subtraction is
// done on integers, so 1000 - 842 = 158 becomes the float nearest to 0.158, whereas 1 - 0.842f may
// miss it by a bit and fail an exact comparison.
TGPPointF MappedInThousandths(const TGPPointF& p, TCatalogueTransform t)
{
    const int64_t x = Milli(p.X), y = Milli(p.Y);
    // Divides in double and rounds to float once at the end.
    auto single = [](int64_t v) { return float(double(v) / 1000); };
    switch (t) {
    case TCatalogueTransform::MirrorLeftRight:
        return {single(1000 - x), single(y)};
    case TCatalogueTransform::MirrorTopBottom:
        return {single(x), single(1000 - y)};
    case TCatalogueTransform::TurnRight:
        // The top goes to the right: (0.5, 0) becomes (1 - 0, 0.5) = (1, 0.5).
        return {single(1000 - y), single(x)};
    case TCatalogueTransform::TurnHalf:
        return {single(1000 - x), single(1000 - y)};
    case TCatalogueTransform::TurnLeft:
        return {single(y), single(1000 - x)};
    case TCatalogueTransform::MirrorDiagonal:
        return {single(y), single(x)};
    case TCatalogueTransform::MirrorAntiDiagonal:
        return {single(1000 - y), single(1000 - x)};
    default:
        // The identity and whatever isn't listed return the point untouched, without the rounding
        // to thousandths.
        return p;
    }
}

// The parts of the base mapped, reversed where the map mirrors and the order is reversed.
std::vector<std::vector<TGPPointF>> Mapped(const TGPExtPolygon& base, TCatalogueTransform t, bool reversed)
{
    // With reversal, both the points inside each part and the list of parts are turned round. Both
    // are needed: parts A to B and B to C become C to B and B to A, so each end still meets the
    // next start. Reversing just one of them would break the outline apart.
    std::vector<std::vector<TGPPointF>> parts;
    for (int32_t i = 0; i < base.PartCount(); ++i) {
        std::vector<TGPPointF> pts = PointsOf(base.Parts(i));
        for (TGPPointF& q : pts)
            q = MappedInThousandths(q, t);
        if (reversed)
            std::reverse(pts.begin(), pts.end());
        parts.push_back(pts);
    }
    if (reversed)
        std::reverse(parts.begin(), parts.end());
    return parts;
}

// The outline as plain nested lists of points, the same layout that Mapped returns, so the two can
// be compared with ==.
std::vector<std::vector<TGPPointF>> PartsOf(const TGPExtPolygon& p)
{
    std::vector<std::vector<TGPPointF>> parts;
    for (int32_t i = 0; i < p.PartCount(); ++i)
        parts.push_back(PointsOf(p.Parts(i)));
    return parts;
}

// Each derived form must equal its base after the map, the optional reversal and a shift of the
// start, point for point and without tolerance. A change to a base form therefore has to be
// carried over to the forms derived from it.
TEST(SnowflakesToShields, DerivedFormsRecomputed)
{
    using T = TCatalogueTransform;
    struct TDerived
    {
        int32_t Form, Base;
        T Transform;
        // True for the mirrored arrows, which stay clockwise that way. It is false for 259, the
        // mirrored bolt, which therefore runs anticlockwise.
        bool Reversed;
        int32_t StartAt;
    };
    const TDerived derived[] = {
        {235, 234, T::TurnRight, false, 0},       {239, 237, T::TurnRight, false, 1},
        {241, 237, T::TurnHalf, false, 0},        {242, 240, T::MirrorLeftRight, true, 1},
        {243, 237, T::TurnLeft, false, 0},        {244, 238, T::MirrorLeftRight, true, 1},
        {247, 245, T::TurnRight, false, 1},       {249, 245, T::TurnHalf, false, 0},
        {250, 246, T::MirrorLeftRight, true, 1},  {251, 245, T::TurnLeft, false, 0},
        {252, 248, T::MirrorLeftRight, true, 1},  {259, 258, T::MirrorLeftRight, false, 0},
    };
    for (const TDerived& d : derived) {
        SCOPED_TRACE(d.Form);
        std::vector<std::vector<TGPPointF>> expected = Mapped(*Built(d.Base), d.Transform, d.Reversed);
        // Moves the start on by whole parts. Turning 237 puts its start (0.5, 0) at (1, 0.5), but
        // 239 starts one part later, at (0.554, 1), so its entry is 1. The shift comes after the
        // reversal and counts in the reversed order.
        std::rotate(expected.begin(), expected.begin() + d.StartAt, expected.end());
        EXPECT_EQ(PartsOf(*Built(d.Form)), expected);
    }
}

// The same parts from another start: the cyclic turn that matches, or -1.
int32_t CyclicMatch(const std::vector<std::vector<TGPPointF>>& a, const std::vector<std::vector<TGPPointF>>& b)
{
    // Outlines with different numbers of parts can't match. Two empty lists also give -1, because
    // the loop below then has no start to try.
    if (a.size() != b.size())
        return -1;
    // Tries each part as the start and returns the smallest shift that fits. Whole parts are
    // turned, never the points within them.
    for (size_t s = 0; s < a.size(); ++s) {
        std::vector<std::vector<TGPPointF>> turned = b;
        std::rotate(turned.begin(), turned.begin() + long(s), turned.end());
        if (turned == a)
            return int32_t(s);
    }
    return -1;
}

TEST(SnowflakesToShields, TheStraightCrossAndTheFourWaveShieldAreExactlySymmetric)
{
    using T = TCatalogueTransform;
    // All eight symmetries of the square are tried on each form. The mapped outline begins at
    // another part as a rule, which is why the comparison allows a cyclic shift instead of
    // demanding equal lists.
    for (int32_t form : {esfKreuzX, esfSchild31}) {
        SCOPED_TRACE(form);
        const auto p = Built(form);
        const auto own = PartsOf(*p);
        for (T t : {T::None, T::MirrorLeftRight, T::MirrorTopBottom, T::TurnRight, T::TurnHalf, T::TurnLeft,
                    T::MirrorDiagonal, T::MirrorAntiDiagonal}) {
            // a mirror turns the direction, so its parts run backwards
            const bool mirror = t == T::MirrorLeftRight || t == T::MirrorTopBottom || t == T::MirrorDiagonal ||
                                t == T::MirrorAntiDiagonal;
            // The identity must match at shift 0, which makes it a check on the comparison itself.
            EXPECT_GE(CyclicMatch(Mapped(*p, t, mirror), own), 0) << int(t);
        }
    }
}

// ---------------------------------------------------------------- wave shields

TEST(SnowflakesToShields, WaveEdgesRiseToACrestAndMeetTheBorderAtTheTip)
{
    // Steps through the forms by number, so it needs the same consecutive enumerators as Wave.
    for (int32_t form = esfSchild27; form <= esfSchild33; ++form) {
        SCOPED_TRACE(form);
        const auto p = Built(form);
        const kit::TBox tight = kit::TightBounds(*p);
        // The control points of these forms go as far as 0.2 beyond the square, but the curve must
        // not. This is the check that the overshooting controls only pull the curve up to the
        // border.
        EXPECT_GE(tight.MinX, -1e-6);
        EXPECT_GE(tight.MinY, -1e-6);
        EXPECT_LE(tight.MaxX, 1 + 1e-6);
        EXPECT_LE(tight.MaxY, 1 + 1e-6);
        // away from the part ends the curves keep off the border; lines may run along it
        const std::vector<kit::TSeg> parts = kit::Parts(*p);
        for (size_t i = 0; i < parts.size(); ++i) {
            if (!parts[i].Cubic)
                continue;
            // The two end points at k = 0 and k = 200 are left out, since a part may begin or end
            // on the border.
            for (int k = 1; k < 200; ++k) {
                const kit::TPt q = parts[i].At(k / 200.0);
                // Near its ends a curve that starts on the border is still close to it, so samples
                // within 0.01 of either end are passed over before the strict margin is applied.
                if (std::hypot(q.X - parts[i].P[0].X, q.Y - parts[i].P[0].Y) < 0.01 ||
                    std::hypot(q.X - parts[i].P[3].X, q.Y - parts[i].P[3].Y) < 0.01)
                    continue;
                EXPECT_TRUE(q.X > 1e-4 && q.X < 1 - 1e-4 && q.Y > 1e-4 && q.Y < 1 - 1e-4) << "part " << i << " at " << k;
            }
        }
    }
    // the top edge of 297 (d 0.2) and of 300 (d 0.1): crest and trough from the border
    for (const auto& [form, crest, trough] : {std::tuple{esfSchild28, 0.0136, 0.0598}, {esfSchild31, 0.0068, 0.0299}}) {
        SCOPED_TRACE(form);
        // Part 0 is the first half of the top edge. Since y grows downwards, its crest is the
        // smallest y and its trough the largest one after that.
        const kit::TSeg first = kit::Parts(*Built(form))[0];
        double least = 1, most = 0;
        // Two phases, because for 297 the part starts at y = 0.2, deeper than the trough of
        // 0.0598. A plain maximum would return that start; the trough is therefore only looked for
        // once the crest has been passed.
        bool rising = true;
        for (int k = 1; k <= 4000; ++k) {
            const double y = first.At(k / 4000.0).Y;
            // The climb ends at the first sample that lies lower than the best so far. The 1e-9
            // keeps rounding noise near the flat crest from ending it too early.
            if (rising && y > least + 1e-9)
                rising = false;
            if (rising)
                least = std::min(least, y);
            else
                most = std::max(most, y);
        }
        // Halving d from 0.2 to 0.1 halves both expected values, from 0.0136 to 0.0068 and from
        // 0.0598 to 0.0299.
        EXPECT_NEAR(least, crest, 5e-5);
        EXPECT_NEAR(most, trough, 5e-5);
    }
}

TEST(SnowflakesToShields, TheWaveBannersCloseWithStraightSides)
{
    for (int32_t form : {esfSchild27, esfSchild32}) {
        SCOPED_TRACE(form);
        const TGPExtPolygons shape{TGPExtShapeForm(form)};
        // Two cubics take 1 + 3 + 3 = 7 points, indices 0 to 6. Point 7 is where the second pair
        // of cubics begins, reached by a line, so the side that bridges the gap runs from pts[6]
        // to pts[7].
        const TPointFDynArray pts = PathPoints(shape.Polygons(0)->Path());
        const std::vector<uint8_t> types = PathTypes(shape.Polygons(0)->Path());
        // Type 0 marks the start of a figure. A second one would mean that the gap had split the
        // banner into two separate curves.
        EXPECT_EQ(std::count(types.begin(), types.end(), uint8_t(0)), 1) << "one figure";
        // The other side has no points of its own: the close flag on the last point draws it from
        // pts.back() to pts.front().
        EXPECT_TRUE(types.back() & PathPointTypeCloseSubpath);
        // the two joins are straight sides on the border
        if (form == esfSchild27) {
            // For 296 the sides stand on the right and left borders, each from 0.2 to 0.8 in
            // height; for 301 below they lie on the bottom and top borders.
            EXPECT_EQ(pts[6], (TGPPointF{1, 0.2f}));
            EXPECT_EQ(pts[7], (TGPPointF{1, 0.8f}));
            EXPECT_EQ(pts.front(), (TGPPointF{0, 0.2f}));
            EXPECT_EQ(pts.back(), (TGPPointF{0, 0.8f}));
        } else {
            EXPECT_EQ(pts[6], (TGPPointF{0.8f, 1}));
            EXPECT_EQ(pts[7], (TGPPointF{0.2f, 1}));
            EXPECT_EQ(pts.front(), (TGPPointF{0.8f, 0}));
            EXPECT_EQ(pts.back(), (TGPPointF{0.2f, 0}));
        }
        // the raster fills the straight sides: the whole band at mid-height or mid-width
        EXPECT_NEAR(kit::RasterFraction(shape, 400), std::abs(kit::SignedArea(*shape.Polygons(0))), 0.01);
    }
}

// ---------------------------------------------------------------- warping

// An L of two bars in the source rectangle: its long bar on the left, its foot at the bottom.
void Marker(TGPGraphicsPath& Path, const TGPRectF& R)
{
    // In a 600 by 600 field the bar covers x 180 to 240 and y 120 to 480, and the foot covers x
    // 180 to 420 and y 420 to 480. The thresholds in the test that uses it depend on these
    // fractions.
    Path.AddRectangle(TGPRectF{R.X + R.Width * 0.3f, R.Y + R.Height * 0.2f, R.Width * 0.1f, R.Height * 0.6f});
    Path.AddRectangle(TGPRectF{R.X + R.Width * 0.3f, R.Y + R.Height * 0.7f, R.Width * 0.4f, R.Height * 0.1f});
}

TEST(SnowflakesToShields, AMarkerComesOutUprightInTheStarAndTheCushion)
{
    const TGPRectF R{0, 0, 600, 600};
    for (int32_t form : {esfDiamant1, esfKissen}) {
        SCOPED_TRACE(form);
        const TGPExtPolygons shape{TGPExtShapeForm(form)};
        TGPGraphicsPath source, out;
        Marker(source, R);
        ASSERT_TRUE(shape.DeformPath(R, &source, &out));
        // the long bar stays on the left and the foot at the bottom: not turned
        const TPointFDynArray pts = PathPoints(&out);
        // Sums and counts for two averages: x over the points that can only be the bar's, and y
        // over those that can only be the foot's.
        double barX = 0, footY = 0, n1 = 0, n2 = 0;
        TGPGraphicsPath dense;
        DensifyPath(&source, &dense);
        const TPointFDynArray before = PathPoints(&dense);
        // The warped points are paired with the densified source by index, which has a meaning
        // only if both paths hold the same number of points.
        ASSERT_EQ(before.size(), pts.size());
        for (size_t i = 0; i < pts.size(); ++i) {
            // Above y 390 there are only points of the bar, because the foot begins at 420.
            if (before[i].Y < R.Height * 0.65f) {
                barX += pts[i].X;
                ++n1;
            }
            // Right of x 270 there are only points of the foot, because the bar ends at 240.
            if (before[i].X > R.Width * 0.45f) {
                footY += pts[i].Y;
                ++n2;
            }
        }
        // Guards the divisions below and makes sure that both selections found something.
        ASSERT_GT(n1, 0);
        ASSERT_GT(n2, 0);
        // In the source the averages lie near 210 for the bar and 450 for the foot. Only the half
        // of the field is tested, since warping may shift the marks but must not turn or mirror
        // them across the middle.
        EXPECT_LT(barX / n1, R.Width * 0.5) << "the bar on the left";
        EXPECT_GT(footY / n2, R.Height * 0.5) << "the foot at the bottom";
    }
}

// The side step puts the text's top at the height of the spur corners, 0.2 down; the top and
// bottom step then lays it between the two waves at that fraction, so it bends with the top wave.
TEST(SnowflakesToShields, TextInTheWaveShieldFollowsItsTopWave)
{
    // 600 dpi: a field of one inch
    const TGPRectF R{0, 0, 600, 600};
    const TGPExtPolygons shape{TGPExtShapeForm(esfSchild28)};
    TGPGraphicsPath source, out;
    // a row of thin posts reaching the source's top
    for (int i = 0; i < 20; ++i)
        source.AddRectangle(TGPRectF{float(15 + i * 30), 0, 2, 300});
    ASSERT_TRUE(shape.DeformPath(R, &source, &out));
    const std::vector<kit::TSeg> parts = kit::Parts(*shape.Polygons(0));
    // the top wave and, at the same x, the bottom one
    std::vector<kit::TPt> top, bent;
    // Parts 0 and 1 are the form's top side in the facts table. Each is sampled at 401 points,
    // dense enough to serve as a polyline for measuring distances.
    for (int32_t i : {0, 1})
        for (int k = 0; k <= 400; ++k)
            top.push_back(parts[size_t(i)].At(k / 400.0));
    // The bottom wave at the same x is taken as 1 - y, so the expected height is y + 0.2 * ((1 -
    // y) - y). At the trough, y = 0.0598 gives about 0.236, or 141.5 in the field of 600; at the
    // crest, 0.0136 gives about 0.208, or 125.
    for (const kit::TPt& t : top)
        bent.push_back({t.X * R.Width, (t.Y + 0.2 * ((1 - t.Y) - t.Y)) * R.Height});
    TGPGraphicsPath dense;
    DensifyPath(&source, &dense);
    const TPointFDynArray before = PathPoints(&dense), after = PathPoints(&out);
    // Needed for the pairing by index: the source point tells whether a warped point belonged to
    // the text's top.
    ASSERT_EQ(before.size(), after.size());
    int32_t checked = 0;
    double highest = 600, lowest = 0;
    // Only points from the very top of the posts count, and of those only the ones that land
    // between x 60 and 540. The top wave starts at x 0.1, which is 60 here.
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i].Y == 0 && after[i].X >= 60 && after[i].X <= 540) {
            ++checked;
            EXPECT_LE(kit::PolylineDistance(kit::Pt(after[i]), bent), 2.0) << after[i].X << ", " << after[i].Y;
            highest = std::min(highest, double(after[i].Y));
            lowest = std::max(lowest, double(after[i].Y));
        }
    // Without this the loop could pass by selecting hardly any points.
    EXPECT_GT(checked, 20);
    // Crest and trough differ by about 17 in the expected curve, so 10 leaves room while a flat
    // top would still fail.
    EXPECT_GT(lowest - highest, 10) << "the top of the text is bent";
}


// ---------------------------------------------------------------- drawn forms

struct TDrawn
{
    int32_t Form;
    // Points the descriptions name; each is a part end.
    std::vector<TGPPointF> Named;
    // The named points where the outline may turn sharply (ears, notches, tips, cuts).
    std::vector<TGPPointF> Corners;
    // Mirrors or turns with the largest distance the figure allows.
    std::vector<std::pair<TCatalogueTransform, double>> Symmetry;
};

// Figures for the forms drawn by hand. An empty Symmetry means that no symmetry is tested in the
// loop. An entry in Corners merely excuses a sharp turn at that point and doesn't demand one; with
// an empty list, as for 291, a curved form must run smoothly through every joint.
const std::vector<TDrawn>& Drawn()
{
    using T = TCatalogueTransform;
    // Shorthands for the symmetry entries: left-right, top-bottom, half turn and quarter turn,
    // each with its largest allowed distance.
    const auto lr = [](double d) { return std::pair{T::MirrorLeftRight, d}; };
    const auto tb = [](double d) { return std::pair{T::MirrorTopBottom, d}; };
    const auto pt = [](double d) { return std::pair{T::TurnHalf, d}; };
    const auto turn = [](double d) { return std::pair{T::TurnRight, d}; };
    static const std::vector<TDrawn> drawn = {
        {266,
         {{0.497f, 1}, {0, 0.227f}, {1, 0.227f}, {0.064f, 0.109f}, {0.932f, 0.109f}, {0.497f, 0}, {0.289f, 0.132f},
          {0.709f, 0.132f}, {0.129f, 0.452f}, {0.869f, 0.452f}, {0.053f, 0.7f}, {0.942f, 0.7f}, {0.083f, 0.825f},
          {0.912f, 0.825f}, {0.171f, 0.883f}, {0.289f, 0.905f}, {0.407f, 0.932f}, {0.825f, 0.883f}, {0.706f, 0.905f},
          {0.585f, 0.932f}},
         {{0.497f, 1}, {0.497f, 0}, {0.064f, 0.109f}, {0.932f, 0.109f}, {0, 0.227f}, {1, 0.227f}},
         {lr(0.006)}},
        {268,
         {{0, 0.146f}, {1, 0.146f}, {0.062f, 0.069f}, {0.94f, 0.069f}, {0.499f, 0}, {0.278f, 0.109f}, {0.724f, 0.109f},
          {0.336f, 0.959f}, {0.219f, 0.779f}, {0.178f, 0.546f}, {0.132f, 0.316f}, {0.868f, 0.316f}, {0.824f, 0.546f},
          {0.784f, 0.779f}, {0.668f, 0.959f}, {0.5f, 1}},
         {{0, 0.146f}, {1, 0.146f}, {0.062f, 0.069f}, {0.94f, 0.069f}, {0.499f, 0}},
         {lr(0.004)}},
        {270,
         {{0.46f, 0.701f}, {0.051f, 0.821f}, {0.005f, 0.463f}, {0.033f, 0.11f}, {0.123f, 0.033f}, {0.262f, 0.002f},
          {0.41f, 0.02f}, {0.524f, 0.085f}, {0.535f, 0.125f}, {0.513f, 0.149f}, {0.471f, 0.125f}, {0.454f, 0.134f},
          {0.532f, 0.231f}, {0.658f, 0.299f}, {0.808f, 0.288f}, {0.958f, 0.145f}, {0.966f, 0.821f}, {0.872f, 0.922f},
          {0.724f, 0.989f}, {0.57f, 0.97f}, {0.46f, 0.814f}},
         {{0.46f, 0.701f}, {0.46f, 0.814f}, {0.051f, 0.821f}, {0.033f, 0.11f}, {0.958f, 0.145f}, {0.966f, 0.821f},
          {0.454f, 0.134f}},
         {}},
        {273,
         {{0.107f, 0.307f}, {0.24f, 0.307f}, {0.244f, 0.659f}, {0.756f, 0.659f}, {0.758f, 0.307f}, {0, 0.483f},
          {1, 0.483f}, {0.499f, 0}, {0.497f, 1}},
         {{0.24f, 0.307f}, {0.244f, 0.659f}, {0.756f, 0.659f}, {0.758f, 0.307f}},
         {lr(0.003)}},
        {275,
         {{0.2f, 1}, {0.2f, 0}, {0.8f, 0}, {0.8f, 1}, {0.08f, 0.211f}, {0.08f, 0.799f}, {0.92f, 0.196f}, {0.92f, 0.784f},
          {0, 0.505f}, {1, 0.491f}},
         {{0.08f, 0.211f}, {0.08f, 0.799f}, {0.92f, 0.196f}, {0.92f, 0.784f}},
         {pt(0.005)}},
        {276,
         {{0.874f, 0.201f}, {1, 0.5f}, {0.874f, 0.806f}, {0.502f, 1}, {0.13f, 0.806f}, {0, 0.5f}, {0.13f, 0.201f},
          {0.502f, 0}},
         {{0.874f, 0.201f}, {0.874f, 0.806f}, {0.13f, 0.806f}, {0.13f, 0.201f}},
         {lr(0.007), tb(0.01)}},
        {279,
         {{0.792f, 0}, {1, 0.13f}, {1, 0.873f}, {0.786f, 1}, {0.214f, 1}, {0, 0.877f}, {0, 0.12f}, {0.226f, 0}},
         {{1, 0.13f}, {1, 0.873f}, {0, 0.877f}, {0, 0.12f}},
         {lr(0.015), tb(0.017)}},
        {281,
         {{0.936f, 0.72f}, {0.72f, 1}, {0.286f, 1}, {0.076f, 0.72f}, {0, 0.72f}, {0, 0.265f}, {0.076f, 0.265f},
          {0.286f, 0}, {0.72f, 0}, {0.936f, 0.265f}, {1, 0.265f}, {1, 0.72f}},
         {{0.076f, 0.72f}, {0, 0.72f}, {0, 0.265f}, {0.076f, 0.265f}, {0.936f, 0.265f}, {1, 0.265f}, {1, 0.72f},
          {0.936f, 0.72f}},
         {lr(0.012), tb(0.015)}},
        {284,
         {{0.537f, 0.112f}, {0.496f, 0}, {0.455f, 0.112f}, {0.056f, 0.413f}, {0, 0.505f}, {0.051f, 0.596f},
          {0.467f, 0.894f}, {0.5f, 1}, {0.533f, 0.894f}, {0.949f, 0.577f}, {1, 0.478f}, {0.949f, 0.396f}},
         {},
         {pt(0.01)}},
        {285,
         {{0.1f, 0}, {0.314f, 0.162f}, {0.684f, 0.162f}, {0.916f, 0}, {0.896f, 0.109f}, {0.998f, 0.08f},
          {0.878f, 0.257f}, {0.878f, 0.743f}, {1, 0.897f}, {0.896f, 0.873f}, {0.918f, 0.997f}, {0.672f, 0.828f},
          {0.342f, 0.828f}, {0.1f, 1}, {0.122f, 0.88f}, {0, 0.905f}, {0.132f, 0.74f}, {0.132f, 0.244f},
          {0.002f, 0.088f}, {0.114f, 0.106f}, {0.12f, 0.095f}},
         {},
         {lr(0.019)}},
        {286,
         {{0.108f, 0}, {0.89f, 0}, {0.89f, 0.099f}, {0.95f, 0.099f}, {0.95f, 0.21f}, {1, 0.21f}, {1, 0.801f},
          {0.884f, 1}, {0.104f, 1}, {0, 0.793f}, {0, 0.203f}},
         {},
         {pt(0.009)}},
        {287,
         {{0.654f, 0}, {1, 0.375f}, {1, 0.619f}, {0.654f, 1}, {0.344f, 1}, {0, 0.619f}, {0, 0.375f}, {0.344f, 0},
          {0.5f, 0}, {0.421f, 0.084f}, {0.577f, 0.084f}, {0.998f, 0.498f}, {0.5f, 1}, {0.002f, 0.498f}},
         {},
         {lr(0.002), tb(0.005)}},
        {289,
         {{1, 0.5f}, {0, 0.5f}, {0.5f, 0.008f}, {0.5f, 0.99f}, {0.933f, 0.006f}, {0.933f, 0.992f}, {0.066f, 0.992f},
          {0.066f, 0.006f}, {0.186f, 0.001f}, {0.814f, 0.001f}, {0.814f, 0.999f}, {0.186f, 0.999f}, {0.919f, 0.661f},
          {0.944f, 0.681f}, {0.962f, 0.711f}},
         // the outer corners and the notches at the ends of the middle lobes' spans
         {{0.933f, 0.006f}, {0.933f, 0.992f}, {0.066f, 0.992f}, {0.066f, 0.006f}, {0.919f, 0.661f}, {0.919f, 0.34f},
          {0.081f, 0.661f}, {0.081f, 0.34f}, {0.349f, 0.081f}, {0.651f, 0.081f}, {0.349f, 0.92f}, {0.651f, 0.92f}},
         {lr(0.002), tb(0.002)}},
        {290,
         {{1, 0.5f}, {0, 0.5f}, {0.933f, 0.087f}, {0.933f, 0.303f}, {0.933f, 0.697f}, {0.933f, 0.912f},
          {0.068f, 0.087f}, {0.068f, 0.303f}, {0.068f, 0.697f}, {0.068f, 0.912f}, {0.499f, 0}, {0.499f, 1},
          {0.943f, 0.67f}, {0.943f, 0.332f}},
         {{0.933f, 0.087f}, {0.933f, 0.303f}, {0.933f, 0.697f}, {0.933f, 0.912f}, {0.068f, 0.087f}, {0.068f, 0.303f},
          {0.068f, 0.697f}, {0.068f, 0.912f}},
         {lr(0.002), tb(0.002)}},
        {291,
         {{0.994f, 0.499f}, {0.501f, 0.993f}, {0.007f, 0.499f}, {0.501f, 0.008f}, {0.92f, 0.54f}, {0.871f, 0.589f},
          {0.901f, 0.682f}, {0.958f, 0.77f}, {0.994f, 0.861f}, {0.96f, 0.96f}, {0.04f, 0.96f}, {0.04f, 0.04f},
          {0.96f, 0.04f}},
         {},
         {lr(0.003), tb(0.003), turn(0.003)}},
        {292,
         {{0.934f, 0.499f}, {0.844f, 0.424f}, {0.922f, 0.248f}, {0.897f, 0.256f}, {0.904f, 0.235f}, {0.947f, 0.055f},
          {0.501f, 0.066f}, {0.067f, 0.499f}, {0.501f, 0.935f}, {0.054f, 0.055f}, {0.054f, 0.946f}, {0.947f, 0.946f},
          {0.752f, 0.078f}, {0.249f, 0.078f}, {0.077f, 0.248f}, {0.077f, 0.753f}, {0.249f, 0.923f}, {0.752f, 0.923f},
          {0.922f, 0.753f}},
         {{0.934f, 0.499f}, {0.501f, 0.066f}, {0.067f, 0.499f}, {0.501f, 0.935f}, {0.922f, 0.248f}, {0.752f, 0.078f},
          {0.249f, 0.078f}, {0.077f, 0.248f}, {0.077f, 0.753f}, {0.249f, 0.923f}, {0.752f, 0.923f}, {0.922f, 0.753f}},
         {lr(0.004), tb(0.004), turn(0.004)}},
        {293,
         {{1, 0.498f}, {0.923f, 0.633f}, {0.892f, 0.792f}, {0.792f, 0.764f}, {0.499f, 1}, {0.209f, 0.764f},
          {0.109f, 0.792f}, {0, 0.498f}, {0.109f, 0.209f}, {0.209f, 0.239f}, {0.499f, 0}, {0.792f, 0.239f},
          {0.892f, 0.209f}, {0.923f, 0.367f}},
         // where the ears meet the middle lobes and the arches, on the left as on the right
         {{0.923f, 0.633f}, {0.792f, 0.764f}, {0.209f, 0.764f}, {0.077f, 0.633f}, {0.077f, 0.367f}, {0.209f, 0.239f},
          {0.792f, 0.239f}, {0.923f, 0.367f}},
         {lr(0.003), tb(0.003)}},
        {294,
         {{1, 0.987f}, {0.72f, 0.987f}, {0.28f, 0.987f}, {0, 0.987f}, {0, 0.015f}, {0.28f, 0.015f}, {0.72f, 0.015f},
          {1, 0.015f}, {0.328f, 0.065f}, {0.364f, 0.086f}, {0.422f, 0.021f}, {0.499f, 0}, {0.578f, 0.021f},
          {0.637f, 0.086f}, {0.672f, 0.065f}, {0.672f, 0.936f}, {0.637f, 0.913f}, {0.578f, 0.98f}, {0.499f, 1},
          {0.422f, 0.98f}, {0.364f, 0.913f}, {0.328f, 0.936f}},
         {{1, 0.987f}, {0.72f, 0.987f}, {0.28f, 0.987f}, {0, 0.987f}, {0, 0.015f}, {0.28f, 0.015f}, {0.72f, 0.015f},
          {1, 0.015f}},
         {lr(0.002), tb(0.002)}},
        {295,
         {{1, 1}, {1, 0}, {0.742f, 0}, {0.703f, 0.066f}, {0.555f, 0.066f}, {0.502f, 0.014f}, {0.444f, 0.066f},
          {0.298f, 0.066f}, {0.255f, 0}, {0, 0}, {0, 1}, {0.255f, 1}, {0.298f, 0.931f}, {0.444f, 0.931f},
          {0.502f, 0.986f}, {0.555f, 0.931f}, {0.703f, 0.931f}, {0.742f, 1}},
         {{1, 1}, {1, 0}, {0, 0}, {0, 1}, {0.555f, 0.066f}, {0.444f, 0.066f}, {0.444f, 0.931f}, {0.555f, 0.931f}},
         {lr(0.003), tb(0.003)}},
        {438, {{0.539f, 0.038f}}, {}, {}},
    };
    return drawn;
}

// Counts by adding the result of each comparison as 0 or 1.
int32_t Count(const TGPExtPolygon& p, TGPPolyPartType type)
{
    int32_t n = 0;
    for (int32_t i = 0; i < p.PartCount(); ++i)
        n += p.Parts(i)->PartType() == type;
    return n;
}

// The loop applies the common checks to each row of Drawn, and the blocks after it pin single
// forms by measurements that don't fit the table.
TEST(SnowflakesToShields, DrawnFormsKeepToTheirDescriptions)
{
    ASSERT_EQ(Drawn().size(), 20u);
    for (const TDrawn& d : Drawn()) {
        SCOPED_TRACE(d.Form);
        const auto p = Built(d.Form);
        const int32_t n = p->PartCount();
        ASSERT_GT(n, 0);
        // Looks at part ends alone. In a closed outline that covers the starts too, so the start
        // point given for 438 is found as the end of its last part. The match is bit for bit.
        const auto isEnd = [&p, n](const TGPPointF& q) {
            for (int32_t i = 0; i < n; ++i)
                if (Same(p->Parts(i)->Pe(), q))
                    return true;
            return false;
        };
        for (const TGPPointF& q : d.Named)
            EXPECT_TRUE(isEnd(q)) << q.X << ", " << q.Y;
        for (const auto& [t, figure] : d.Symmetry) {
            // The allowance of 0.0005 is half a thousandth, the rounding step of coordinates
            // written with three decimals.
            EXPECT_LE(kit::TransformDistance(*p, *p, t), figure + 0.0005) << int(t);
        }
        // smooth joints away from the named corners; the straight-edged forms turn at every joint
        const std::vector<double> angles = kit::JoinAngles(*p);
        // A form without cubics skips the joint test altogether, which is why the corner lists of
        // 284 to 287 are empty.
        const bool straight = Count(*p, pptBezier4) == 0;
        for (int32_t i = 0; i < n && !straight; ++i) {
            const TGPPointF at = p->Parts(i)->Pe();
            const bool corner = std::any_of(d.Corners.begin(), d.Corners.end(), [&at](const TGPPointF& c) { return Same(c, at); });
            // the freehand snowflake turns where a straight part meets; its curves run on smoothly
            const bool lined = d.Form == esfSchneeflocke4 &&
                               (p->Parts(i)->PartType() == pptLine || p->Parts((i + 1) % n)->PartType() == pptLine);
            // Joint i lies between part i and the next one, with the index wrapping after the last
            // part, and its angle is stored under the same index.
            if (!corner && !lined) {
                EXPECT_LT(std::abs(angles[size_t(i)]), 5.0) << "after part " << i << " at " << at.X << ", " << at.Y;
            }
        }
        EXPECT_FALSE(kit::SelfCrossing(*p));
        const TGPExtPolygons shape{TGPExtShapeForm(d.Form)};
        // The absolute value is needed because the forms run in both directions, while a filled
        // fraction has no sign. The formula agrees with the filled area only if the outline
        // doesn't cross itself, as tested just before.
        EXPECT_NEAR(kit::RasterFraction(shape, 400), std::abs(kit::SignedArea(*p)), 0.01);
    }

    // the spans the descriptions give
    const auto spans = [](int32_t form) { return kit::TightBounds(*Built(form)); };
    const kit::TBox banner = spans(esfBanner02);
    EXPECT_NEAR(banner.MinX, 0.004, 0.0006);
    EXPECT_NEAR(banner.MaxX, 0.99, 0.0006);
    EXPECT_NEAR(banner.MinY, 0.002, 0.0006);
    EXPECT_NEAR(banner.MaxY, 0.994, 0.0006);
    const kit::TBox lobes = spans(esfSchild22);
    EXPECT_NEAR(lobes.MinX, 0.0045, 0.0005);
    EXPECT_NEAR(lobes.MaxX, 0.9956, 0.0005);
    EXPECT_NEAR(lobes.MinY, 0.0045, 0.0005);
    EXPECT_NEAR(lobes.MaxY, 0.9956, 0.0005);
    // Here the control points reach 0 and 1 exactly while the curve stays about 0.0045 inside, so
    // its row in the facts table lists no touched side.
    const kit::TBox lobeControls = kit::ControlBounds(*Built(esfSchild22));
    EXPECT_EQ(lobeControls.MinX, 0);
    EXPECT_EQ(lobeControls.MaxX, 1);
    const kit::TBox curls = spans(esfSchild23), curlControls = kit::ControlBounds(*Built(esfSchild23));
    EXPECT_NEAR(curls.MinX, 0.036, 0.0006);
    EXPECT_NEAR(curls.MaxX, 0.964, 0.0006);
    EXPECT_NEAR(curls.MinY, 0.036, 0.0006);
    EXPECT_NEAR(curls.MaxY, 0.964, 0.0006);
    EXPECT_GE(curlControls.MinX, 0.031 - 1e-6);
    EXPECT_LE(curlControls.MaxX, 0.969 + 1e-6);
    EXPECT_GE(curlControls.MinY, 0.031 - 1e-6);
    EXPECT_LE(curlControls.MaxY, 0.969 + 1e-6);
    const kit::TBox bar = spans(esfSchild04);
    // The overshoot itself is tested, with a tolerance of half its size, so a curve that stopped
    // exactly on the border would fail.
    EXPECT_NEAR(bar.MinX, -0.0001, 0.00005);
    EXPECT_NEAR(bar.MaxX, 1.0001, 0.00005);
    const auto barShape = Built(esfSchild04);
    std::vector<TGPPointF> controls;
    // Gathers every point of every part, because the two outermost controls are inner points of
    // cubics and don't appear among the part ends.
    for (int32_t i = 0; i < barShape->PartCount(); ++i)
        for (const TGPPointF& q : PointsOf(barShape->Parts(i)))
            controls.push_back(q);
    for (const TGPPointF& q : {TGPPointF{-0.001f, 0.527f}, TGPPointF{1.001f, 0.527f}})
        EXPECT_NE(std::find(controls.begin(), controls.end(), q), controls.end()) << q.X;
    // the knobbed plate: straight edges on 0.015 and 0.987, notches 0.097 deep near x 0.349
    const auto knobs = Built(esfSchild25);
    // With the order L 8C L L L 8C L L, parts 0 and 9 are the lower horizontal edges and 11 and 20
    // the upper ones. Parts 10 and 21 are the sides and are left out.
    for (int32_t i : {0, 9, 11, 20})
        EXPECT_EQ(knobs->Parts(i)->Ps().Y, knobs->Parts(i)->Pe().Y) << i;
    EXPECT_EQ(knobs->Parts(0)->Ps().Y, 0.987f);
    EXPECT_EQ(knobs->Parts(11)->Ps().Y, 0.015f);
    double deepest = 0, at = 0;
    // Looks for the largest y in the window x 0.3 to 0.4 and in the upper half only, so the
    // matching notch at the bottom can't win. If no sample fell into the window, deepest would
    // stay 0 and the check below would fail.
    for (const kit::TSeg& s : kit::Parts(*knobs))
        for (int k = 0; k <= 200; ++k) {
            const kit::TPt q = s.At(k / 200.0);
            if (q.X > 0.3 && q.X < 0.4 && q.Y < 0.5 && q.Y > deepest) {
                deepest = q.Y;
                at = q.X;
            }
        }
    EXPECT_NEAR(deepest, 0.097, 0.001);
    EXPECT_NEAR(at, 0.349, 0.005);

    // the freehand snowflake: where its arms touch the sides, and no symmetry
    const auto flake = Built(esfSchneeflocke4);
    // One list per border, filled from the flattened outline. A point in a corner would enter two
    // lists, so these are separate tests rather than a chain of else branches.
    std::vector<kit::TPt> top, bottom, left, right;
    for (const kit::TPt& q : kit::Flatten(*flake, 1e-5)) {
        if (q.Y <= 1e-6)
            top.push_back(q);
        if (q.Y >= 1 - 1e-6)
            bottom.push_back(q);
        if (q.X <= 1e-6)
            left.push_back(q);
        if (q.X >= 1 - 1e-6)
            right.push_back(q);
    }
    // An empty list would let the loops below pass without testing a single point.
    ASSERT_FALSE(top.empty() || bottom.empty() || left.empty() || right.empty());
    // On the top and bottom borders the contact may be a stretch, so a range of x is allowed; on
    // the left and right all contact points must lie at one height.
    for (const kit::TPt& q : top)
        EXPECT_TRUE(q.X >= 0.477 - 1e-6 && q.X <= 0.494 + 1e-6) << q.X;
    for (const kit::TPt& q : bottom)
        EXPECT_TRUE(q.X >= 0.496 - 1e-6 && q.X <= 0.508 + 1e-6) << q.X;
    for (const kit::TPt& q : left)
        EXPECT_NEAR(q.Y, 0.72, 1e-6);
    for (const kit::TPt& q : right)
        EXPECT_NEAR(q.Y, 0.732, 1e-6);
    for (TCatalogueTransform t : {TCatalogueTransform::MirrorLeftRight, TCatalogueTransform::MirrorTopBottom,
                                  TCatalogueTransform::TurnHalf})
        EXPECT_GT(kit::TransformDistance(*flake, *flake, t), 0.01) << int(t);
}

} // namespace snowflakes_to_shields
