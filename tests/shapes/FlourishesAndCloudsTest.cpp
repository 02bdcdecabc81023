// The flourishes, the question mark, the clouds, the seven rhombi, the drop star and the ringed
// frame: their facts from the form tables, the mirrored and turned relations re-derived in
// decimal thousandths with their listed departures, probes of the holes, gaps, the given rows,
// and a contact sheet.
#include "CatalogueKit.h"
#include "ShapeTestSupport.h"
#include "TestPictures.h"

#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/Canvas.h"
#include "shapes/GdiPExtThumbnails.h"
#include "shapes/catalogue/ShapeCatalogue.h"

#include <QtGui/QImage>

#include <cmath>
#include <cstring>
#include <map>
#include <string>

namespace flourishes_and_clouds {

using kit::KindsOf;
using kit::PointsOf;
using kit::ThreeDecimals;
using kit::Gap;
using kit::Cross;

// Valid coordinates lie between 0 and 1, so -1 can't be mistaken for an expected value.
constexpr float Free = -1; // a start or box the tables leave open

// The expected facts of one outline. A start or a box side left Free is skipped by
// FactsOfEveryForm, and a box can be open on some sides only, as in the second outline of 378.
struct TOutlineFacts
{
    // Part kinds in drawing order, L for a line and C for a cubic, each with an optional repeat
    // count. "L C13" is one line and then thirteen curves, 14 parts in all, matching the 14 rows
    // of the cloud in GivenRowsAndSharedClouds.
    std::string Sequence;
    TGPPointF Start{Free, Free};
    kit::TBox Box{Free, Free, Free, Free};
    // A hole must run counter-clockwise and any other outline clockwise. The signed area sum in
    // FactsOfEveryForm relies on it.
    bool Hole = false;
};

struct TFormFacts
{
    int32_t Form;
    // In the order of the shape's own outlines, because the test pairs them by index.
    std::vector<TOutlineFacts> Outlines;
    TGPRectF Rect; // empty: no text
};

const TGPRectF None{0, 0, 0, 0};
const TGPRectF CloudText{0.17f, 0.18f, 0.64f, 0.334f};
const kit::TBox Square{0, 0, 1, 1};
constexpr bool Hole = true;

// Gives n outlines that share a sequence and leave start and box open, so only their make-up and
// the general rules are checked.
std::vector<TOutlineFacts> Repeated(const std::string& sequence, int n)
{
    return std::vector<TOutlineFacts>(size_t(n), TOutlineFacts{sequence});
}

// Takes the first list by value and appends to that copy, so the rows can be built inside the
// initializer.
std::vector<TOutlineFacts> Join(std::vector<TOutlineFacts> a, const std::vector<TOutlineFacts>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// From the form tables.
const std::vector<TFormFacts>& Facts()
{
    // The sequences of a mirrored pair are linked. Form 363 lists the parts of 362 from last to
    // first, except that the closing line stays at the end, which is why its sequence ends in L2.
    // Form 367 is the plain reversal of 366. RuleA and Reversed below check the same relations on
    // the points.
    const std::string f362 = "L C L C7 L C6 L C6 L2 C11 L C6 L", f363 = "C6 L C11 L2 C6 L C6 L C7 L C L2";
    // Form 364 has C5 where 362 has C6, because two curves of the large arc are one curve here. It
    // therefore has 44 parts instead of 45, and the indices after that curve are one lower.
    const std::string f364 = "L C L C7 L C6 L C5 L2 C11 L C6 L", f365 = "C6 L C11 L2 C5 L C6 L C7 L C L2";
    const std::string f366 = "L C12 L C9 L C8 L C7", f367 = "C7 L C8 L C9 L C12 L";
    const std::string f370 = "L C2 L C6 L C6 L C5 L2 C11 L C7 L", f371 = "C7 L C11 L2 C5 L C6 L C6 L C2 L2";
    const std::string f374 = "L C13 L C9 L C9 L C7", f375 = "C7 L C9 L C9 L C13 L";
    // Static, so the table is built once and the returned reference stays valid between calls.
    static const std::vector<TFormFacts> facts = {
        {362, {{f362, {1, 0}, Square}, {"C2 L C2 L", {0.642f, 0.531f}, {0.642, 0.058, 0.883, 0.531}, Hole}}, None},
        {363, {{f363, {0.078f, 0}, Square}, {"C2 L C2 L", {0.358f, 0.478f}, {0.117, 0.058, 0.358, 0.531}, Hole}}, None},
        {364, {{f364, {0, 1}, Square}, {"C2 L C2 L", {0.358f, 0.469f}, {0.117, 0.469, 0.358, 0.942}, Hole}}, None},
        {365, {{f365, {0.923f, 1}, Square}, {"C2 L C2 L", {0.642f, 0.519f}, {0.642, 0.469, 0.883, 0.942}, Hole}}, None},
        {366, {{f366, {0.764f, 0.686f}, Square}, {"C6", {0.804f, 0.614f}, {0.804, 0.515, 0.926, 0.64}, Hole}}, None},
        {367, {{f367, {0.236f, 0.686f}, Square}, {"C6", {0.196f, 0.614f}, {0.074, 0.515, 0.196, 0.64}, Hole}}, None},
        {368, {{f366, {0.236f, 0.314f}, Square}, {"C6", {0.196f, 0.386f}, {0.074, 0.36, 0.196, 0.485}, Hole}}, None},
        {369, {{f367, {0.764f, 0.314f}, Square}, {"C6", {0.804f, 0.386f}, {0.804, 0.36, 0.926, 0.485}, Hole}}, None},
        {370, {{f370, {1, 0}, Square}, {"C L C2", {0.64f, 0.449f}, {0.64, 0.084, 0.847, 0.449}, Hole}}, None},
        {371, {{f371, {0.104f, 0}, Square}, {"C2 L C", {0.36f, 0.449f}, {0.153, 0.084, 0.36, 0.449}, Hole}}, None},
        {372, {{f370, {0, 1}, Square}, {"C L C2", {0.36f, 0.552f}, {0.153, 0.552, 0.36, 0.916}, Hole}}, None},
        {373, {{f371, {0.896f, 1}, Square}, {"C2 L C", {0.64f, 0.552f}, {0.64, 0.552, 0.847, 0.916}, Hole}}, None},
        {374, {{f374, {Free, Free}, Square}, {"C6", {Free, Free}, {Free, Free, Free, Free}, Hole}}, None},
        {375, {{f375, {Free, Free}, Square}, {"C6", {Free, Free}, {Free, Free, Free, Free}, Hole}}, None},
        {376, {{f374, {Free, Free}, Square}, {"C6", {Free, Free}, {Free, Free, Free, Free}, Hole}}, None},
        {377, {{f375, {Free, Free}, Square}, {"C6", {Free, Free}, {Free, Free, Free, Free}, Hole}}, None},
        {378, {{"C2 L3 C7 L3 C4"}, {"C8", {Free, Free}, {Free, 0.778, Free, 1}}}, None},
        {379, Join({{"L C13", {1, 0.516f}, {0, 0, 1, 0.516}}}, Repeated("L15", 4)), CloudText},
        {380, {{"L C13", {1, 0.525f}, {0, 0, 1, 0.525}}, {"C4"}, {"C5"}, {"C4"}, {"C5"}}, CloudText},
        {381, {{"L C13", {1, 0.488f}, {0, 0, 1, 0.488}}, {"L7", {0.573f, 0.718f}, {0.35, 0.566, 0.573, 1}}}, CloudText},
        {412, {{"L4", {0.327f, 0}, {0.175, 0, 0.478, 0.467}}, {"L4", {0.672f, 0}, {0.519, 0, 0.826, 0.467}},
               {"L4", {0.652f, 0.5f}, {0.346, 0.272, 0.652, 0.734}}, {"L4", {0.305f, 0.5f}, {0, 0.272, 0.305, 0.734}},
               {"L4", {0.847f, 0.268f}, {0.693, 0.268, 1, 0.73}}, {"L4", {0.327f, 0.53f}, {0.175, 0.53, 0.478, 1}},
               {"L4", {0.672f, 0.53f}, {0.517, 0.53, 0.825, 1}}}, None},
        {413, {{"C15"}, {"C13"}, {"C13"}, {"C15"}, {"L C13"}, {"C21"}}, None},
        {428, Join({{"C25 L2 C60 L2 C35"}, {"C4", {0.399f, 0.935f}, {0.399, 0.883, 0.456, 0.999}}},
                   {{"C4"}, {"C4"}, {"C7"}, {"C6"}, {"C4"}, {"C4"}, {"C4"}, {"C4"}, {"C4"}, {"C4"}, {"C7"}, {"C6"},
                    {"C4"}, {"C4"}, {"C4"}}), {0, 0, 1, 1}},
    };
    return facts;
}

TEST(FlourishesAndClouds, FactsOfEveryForm)
{
    // A row added to or dropped from the table must change this count too, so a form can't vanish
    // from the test unnoticed.
    ASSERT_EQ(Facts().size(), 23u);
    int32_t outlines = 0, cubic201 = 0, line201 = 0;
    for (const TFormFacts& f : Facts()) {
        SCOPED_TRACE(f.Form);
        ASSERT_TRUE(IsCompositeForm(f.Form));
        // the first shape built registers the catalogue
        const TGPExtPolygons shape{TGPExtShapeForm(f.Form)};
        ASSERT_EQ(CatalogueEntryError(f.Form), QString());
        // This has to stop the test on a mismatch, because the loop below indexes the table row
        // with the shape's outline number.
        ASSERT_EQ(shape.Count(), int32_t(f.Outlines.size()));
        double area = 0;
        // Starts inside out, with the minimums at 1 and the maximums at 0, so the first outline's
        // box replaces all four values when the boxes are merged.
        kit::TBox whole{1, 1, 0, 0};
        for (int32_t k = 0; k < shape.Count(); ++k) {
            SCOPED_TRACE(k + 1);
            const TGPExtPolygon& p = *shape.Polygons(k);
            const TOutlineFacts& o = f.Outlines[size_t(k)];
            const std::string kinds = KindsOf(p);
            EXPECT_EQ(kinds, kit::ExpandKinds(o.Sequence));
            // The totals at the end cover the forms from 374 on. The flourishes 362 to 373 are
            // left out of them.
            if (f.Form >= 374) {
                ++outlines;
                cubic201 += int32_t(std::count(kinds.begin(), kinds.end(), 'C'));
                line201 += int32_t(std::count(kinds.begin(), kinds.end(), 'L'));
            }
            if (o.Start.X != Free) {
                EXPECT_EQ(p.Parts(0)->Ps(), o.Start);
            }
            const int32_t n = p.PartCount();
            for (int32_t i = 0; i < n; ++i) {
                // Each part must start on the very bits where the previous one ends. For part 0
                // the index wraps to n - 1, which also proves that the outline is closed.
                // Comparing bytes is stricter than comparing floats, since 0 and -0 would differ.
                EXPECT_EQ(std::memcmp(&p.Parts(i)->Ps(), &p.Parts((i + n - 1) % n)->Pe(), sizeof(TGPPointF)), 0)
                    << "part " << i + 1;
                // No part may return to its own start, which also rules out lines of zero length.
                EXPECT_FALSE(p.Parts(i)->Ps() == p.Parts(i)->Pe()) << "part " << i + 1;
                // For a curve this covers the two inner control points as well as the ends, so
                // they too must stay on the 0.001 grid and inside the unit square.
                for (const TGPPointF& q : PointsOf(p.Parts(i)))
                    EXPECT_TRUE(ThreeDecimals(q.X) && ThreeDecimals(q.Y) && q.X >= 0 && q.X <= 1 && q.Y >= 0 && q.Y <= 1)
                        << "part " << i + 1;
            }
            const kit::TBox box = kit::ControlBounds(p);
            for (const auto& [got, want] : {std::pair{box.MinX, o.Box.MinX}, std::pair{box.MinY, o.Box.MinY},
                                            std::pair{box.MaxX, o.Box.MaxX}, std::pair{box.MaxY, o.Box.MaxY}})
                if (want != Free) {
                    // Both sides are narrowed to float, because a coordinate stored as the float
                    // nearest 0.642 isn't equal to the double 0.642.
                    EXPECT_EQ(float(got), float(want));
                }
            whole = {std::min(whole.MinX, box.MinX), std::min(whole.MinY, box.MinY), std::max(whole.MaxX, box.MaxX),
                     std::max(whole.MaxY, box.MaxY)};
            EXPECT_EQ(kit::Clockwise(p), !o.Hole);
            EXPECT_FALSE(kit::SelfCrossing(p));
            // Only the first outline carries the text rectangle. The others must report an empty
            // one, even in forms that allow text.
            EXPECT_EQ(p.InnerRect(), k == 0 ? f.Rect : None);
            area += kit::SignedArea(p);
            // Comparing with the earlier outlines only tests each pair once.
            for (int32_t j = 0; j < k; ++j)
                EXPECT_FALSE(Cross(p, *shape.Polygons(j))) << "with outline " << j + 1;
        }
        // the whole form reaches all four sides
        EXPECT_EQ(whole.MinX, 0);
        EXPECT_EQ(whole.MinY, 0);
        EXPECT_EQ(whole.MaxX, 1);
        EXPECT_EQ(whole.MaxY, 1);
        EXPECT_EQ(shape.TextRect(), f.Rect);
        EXPECT_EQ(shape.TextAllowed(), f.Rect.Width > 0);
        // After building, the current outline is the last one added.
        EXPECT_EQ(shape.Current(), shape.Polygons(shape.Count() - 1));
        EXPECT_FALSE(shape.CanDeform());
        // holes run the other way, so the signed areas add up to the even-odd area
        EXPECT_NEAR(kit::RasterFraction(shape, 600), area, 0.01 * area);
    }
    // Summed over the rows from 374 on: 8 outlines in 374 to 377, then 2, 5, 5, 2, 7, 6 and 17,
    // which makes 52. A change to a sequence in the table must be carried into these three totals.
    EXPECT_EQ(outlines, 52);
    EXPECT_EQ(cubic201, 538);
    EXPECT_EQ(line201, 125);
}

// The first outline of the flourishes reaches the four sides with its drawn curve.
TEST(FlourishesAndClouds, TheFlourishCurveReachesTheSides)
{
    for (int32_t form = 362; form <= 377; ++form) {
        const TGPExtPolygons shape{TGPExtShapeForm(form)};
        // The control box checked in FactsOfEveryForm can be larger than the curve, since a cubic
        // needn't touch its inner control points. The tight box measures the curve itself, so this
        // shows that the ink and not just a control point reaches each side.
        const kit::TBox tight = kit::TightBounds(*shape.Polygons(0));
        EXPECT_NEAR(tight.MinX, 0, 1e-6) << form;
        EXPECT_NEAR(tight.MinY, 0, 1e-6) << form;
        EXPECT_NEAR(tight.MaxX, 1, 1e-6) << form;
        EXPECT_NEAR(tight.MaxY, 1, 1e-6) << form;
    }
}

} // namespace flourishes_and_clouds

namespace flourishes_and_clouds {

// A point in decimal thousandths.
struct TMilli
{
    int32_t X, Y;
    friend bool operator==(const TMilli&, const TMilli&) = default;
};
using TMilliPart = std::vector<TMilli>;
using TMilliOutline = std::vector<TMilliPart>;

// Rounds to the nearest thousandth. Cutting off would be wrong for floats just below their
// decimal: 0.9f is about 0.89999998 and would give 899 instead of 900. Whole numbers let the tests
// below compare mapped points exactly.
int32_t Milli(float v)
{
    return int32_t(std::lround(double(v) * 1000));
}

// Copies one outline, counted from 0, into thousandths: two points for a line and four for a
// curve. The result doesn't depend on the shape, which ends with this call.
TMilliOutline MilliOf(int32_t Form, int32_t Outline)
{
    const TGPExtPolygons shape{TGPExtShapeForm(Form)};
    TMilliOutline out;
    const TGPExtPolygon& p = *shape.Polygons(Outline);
    for (int32_t i = 0; i < p.PartCount(); ++i) {
        TMilliPart part;
        for (const TGPPointF& q : PointsOf(p.Parts(i)))
            part.push_back({Milli(q.X), Milli(q.Y)});
        out.push_back(part);
    }
    return out;
}

// Mirror swaps left and right, Flip swaps top and bottom, and Turn does both, which is a half
// turn.
enum TMap { Mirror, Turn, Flip };

// Maps the points but keeps their order. Mirror and Flip thereby change the running direction, so
// their results need Reversed or RuleA before they are compared with a form. Turn keeps the
// direction and needs neither. The start of 362, (1000, 0), turns into (0, 1000), the start of
// 364.
TMilliOutline Mapped(TMilliOutline o, TMap map)
{
    for (TMilliPart& part : o)
        for (TMilli& q : part)
            q = map == Mirror ? TMilli{1000 - q.X, q.Y} : map == Turn ? TMilli{1000 - q.X, 1000 - q.Y} : TMilli{q.X, 1000 - q.Y};
    return o;
}

// Parts last to first, each with its points backwards.
TMilliOutline Reversed(TMilliOutline o)
{
    std::reverse(o.begin(), o.end());
    for (TMilliPart& part : o)
        std::reverse(part.begin(), part.end());
    return o;
}

// Rule A: the reversed parts before the last, then the last one reversed.
TMilliOutline RuleA(const TMilliOutline& o)
{
    // The result is the full reversal with its starting point moved on by one part, so it is still
    // closed. Form 362 ends with the line from (922, 0) to (1000, 0). A full reversal of the
    // mirrored form would start at (0, 0), but by this rule it starts at (78, 0), where 363 does.
    // The outline must have at least one part.
    TMilliOutline head(o.begin(), o.end() - 1), r = Reversed(head);
    // The last part is wrapped as an outline of its own so that Reversed can turn its points
    // round.
    r.push_back(Reversed({o.back()}).front());
    return r;
}

// One listed departure: the point that differs from the mapped form, and the value that it has
// instead.
struct TPointAt
{
    // Indices count in the outline handed to With, so after any reversal. Point 0 is the start of
    // the part, and the last point is its end.
    int32_t Part, Point; // from 0
    TMilli Value;
};

TMilliOutline With(TMilliOutline o, const std::vector<TPointAt>& points)
{
    // The part count is needed to wrap round, because the end of the last part is also the start
    // of part 0.
    const int32_t n = int32_t(o.size());
    for (const TPointAt& at : points) {
        TMilliPart& part = o[size_t(at.Part)];
        part[size_t(at.Point)] = at.Value;
        // a moved end is the next part's start, a moved start the previous part's end
        if (at.Point == int32_t(part.size()) - 1)
            o[size_t((at.Part + 1) % n)].front() = at.Value;
        if (at.Point == 0)
            o[size_t((at.Part + n - 1) % n)].back() = at.Value;
    }
    // Neighbours were moved along with shared ends, so the outline is as closed as it was before.
    return o;
}

// The greatest coordinate difference of two outlines of the same make-up.
int32_t MaxDiff(const TMilliOutline& a, const TMilliOutline& b)
{
    // A different make-up is reported as a failure, but the loops then go only as far as the
    // shorter side, so the indexing stays in range. The returned difference covers just the
    // compared points.
    EXPECT_EQ(a.size(), b.size());
    int32_t d = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        EXPECT_EQ(a[i].size(), b[i].size()) << "part " << i;
        for (size_t j = 0; j < std::min(a[i].size(), b[i].size()); ++j)
            d = std::max({d, std::abs(a[i][j].X - b[i][j].X), std::abs(a[i][j].Y - b[i][j].Y)});
    }
    return d;
}

TEST(FlourishesAndClouds, MirroredFormsFollowTheirRules)
{
    // rule A with the table of departures
    EXPECT_EQ(MilliOf(363, 0), With(RuleA(Mapped(MilliOf(362, 0), Mirror)),
                                    {{10, 2, {459, 323}}, {22, 2, {974, 705}}, {25, 2, {451, 753}}}));
    // The hole of 362 also ends in a line, so rule A applies to it. Part 4 point 1 is an inner
    // control point, so this departure moves no joint.
    EXPECT_EQ(MilliOf(363, 1), With(RuleA(Mapped(MilliOf(362, 1), Mirror)), {{4, 1, {269, 437}}}));
    EXPECT_EQ(MilliOf(365, 0), With(RuleA(Mapped(MilliOf(364, 0), Mirror)), {{22, 2, {27, 295}}}));
    EXPECT_EQ(MilliOf(365, 1), RuleA(Mapped(MilliOf(364, 1), Mirror)));
    // rule B, exact
    for (int32_t k = 0; k < 2; ++k)
        EXPECT_EQ(MilliOf(367, k), Reversed(Mapped(MilliOf(366, k), Mirror))) << k;
    // Both departures are inner control points of curves, so the joints still match the mirrored
    // form exactly.
    EXPECT_EQ(MilliOf(369, 0), With(Reversed(Mapped(MilliOf(368, 0), Mirror)), {{11, 2, {213, 751}}, {15, 2, {424, 788}}}));
    EXPECT_EQ(MilliOf(369, 1), Reversed(Mapped(MilliOf(368, 1), Mirror)));
    // The third entry moves the end of curve 36, and With moves the start of part 37 with it. The
    // fourth entry then changes only an inner control point of part 37.
    EXPECT_EQ(MilliOf(371, 0), With(RuleA(Mapped(MilliOf(370, 0), Mirror)),
                                    {{24, 1, {865, 900}}, {36, 2, {43, 793}}, {36, 3, {43, 709}}, {37, 1, {43, 649}}}));
    // This hole is fully reversed and not taken by rule A. Its "C L C2" must become "C2 L C",
    // while rule A would give "C L C2" again.
    EXPECT_EQ(MilliOf(371, 1), With(Reversed(Mapped(MilliOf(370, 1), Mirror)), {{0, 1, {350, 206}}}));
    EXPECT_EQ(MilliOf(373, 0), With(RuleA(Mapped(MilliOf(372, 0), Mirror)), {{25, 2, {465, 124}}}));
    EXPECT_EQ(MilliOf(373, 1), Reversed(Mapped(MilliOf(372, 1), Mirror)));
    // form 373 from form 370 directly: mirrored top to bottom, every coordinate within 0.001
    EXPECT_LE(MaxDiff(MilliOf(373, 0), RuleA(Mapped(MilliOf(370, 0), Flip))), 1);
    // Turning 370 gives 372 and mirroring that gives 373, and the two steps together are a flip.
    // One reflection reverses the direction, hence Reversed.
    EXPECT_LE(MaxDiff(MilliOf(373, 1), Reversed(Mapped(MilliOf(370, 1), Flip))), 1);
}

TEST(FlourishesAndClouds, TurnedFormsFollowTheirFirstForms)
{
    // 364: the turned 362 with its two parts through the arc's bottom made one, and its line table
    TMilliOutline turned = Mapped(MilliOf(362, 0), Turn);
    turned[18] = {{405, 317}, {506, 163}, {612, 86}, {722, 86}};
    turned.erase(turned.begin() + 19);
    const TMilliOutline f364 = MilliOf(364, 0);
    // The merged curve must match exactly. The next check alone would let it be off by 1.
    EXPECT_EQ(f364[18], turned[18]);
    EXPECT_LE(MaxDiff(f364, turned), 1);
    const std::map<int32_t, TMilliPart> lines = {
        {0, {{0, 1000}, {0, 943}}},      {2, {{76, 780}, {86, 736}}},    {10, {{405, 177}, {377, 215}}},
        {17, {{384, 350}, {405, 317}}},  {23, {{695, 1000}, {685, 1000}}}, {24, {{685, 1000}, {685, 943}}},
        {36, {{576, 496}, {608, 480}}},  {43, {{77, 1000}, {0, 1000}}}};
    for (const auto& [part, points] : lines)
        EXPECT_EQ(f364[size_t(part)], points) << part;
    const TMilliOutline leaf = MilliOf(364, 1);
    EXPECT_LE(MaxDiff(leaf, Mapped(MilliOf(362, 1), Turn)), 3);
    // The closing line of the hole runs from this point to the hole's start at (358, 469).
    // Mirrored, it is (642, 519), where the hole of 365 starts.
    EXPECT_EQ(leaf[4].back(), (TMilli{358, 519}));

    // 368: the turned 366 within 0.001, its named points exact
    const TMilliOutline f368 = MilliOf(368, 0);
    EXPECT_LE(MaxDiff(f368, Mapped(MilliOf(366, 0), Turn)), 1);
    EXPECT_EQ(f368[0], (TMilliPart{{236, 314}, {270, 251}}));
    EXPECT_EQ(f368[13], (TMilliPart{{408, 379}, {371, 448}}));
    EXPECT_EQ(f368[23], (TMilliPart{{474, 612}, {501, 658}}));
    EXPECT_EQ(f368[32], (TMilliPart{{465, 728}, {439, 680}}));
    EXPECT_EQ(f368[36].back(), (TMilli{0, 459}));
    EXPECT_EQ(f368[19].back(), (TMilli{1000, 289}));
    EXPECT_EQ(f368[27].back(), (TMilli{721, 735}));
    EXPECT_EQ(f368[6].back(), (TMilli{517, 314}));
    EXPECT_EQ(f368[17].back(), (TMilli{807, 70}));
    EXPECT_EQ(f368[1].back(), (TMilli{526, 0}));
    EXPECT_LE(MaxDiff(MilliOf(368, 1), Mapped(MilliOf(366, 1), Turn)), 1);

    // 372: the turned 370
    for (int32_t k = 0; k < 2; ++k)
        EXPECT_LE(MaxDiff(MilliOf(372, k), Mapped(MilliOf(370, k), Turn)), k == 0 ? 0 : 1) << k;

    // 375 to 377: the images of 374 within 0.002
    for (int32_t k = 0; k < 2; ++k) {
        // A mirrored or flipped image has to be reversed to run the same way as the form, while
        // the turned one in the next check is compared as it is.
        EXPECT_LE(MaxDiff(MilliOf(375, k), Reversed(Mapped(MilliOf(374, k), Mirror))), 2) << k;
        EXPECT_LE(MaxDiff(MilliOf(376, k), Mapped(MilliOf(374, k), Turn)), 2) << k;
        EXPECT_LE(MaxDiff(MilliOf(377, k), Reversed(Mapped(MilliOf(374, k), Flip))), 2) << k;
    }
}

// The rows given for the cloud and bolt of 381, the rhombi and the ringed frame's ornament.
TEST(FlourishesAndClouds, GivenRowsAndSharedClouds)
{
    // The first part is the flat base, drawn from right to left at y 488. The curves then climb
    // from the left end and return to (1000, 488), since y grows downwards.
    const TMilliOutline cloud = {
        {{1000, 488}, {0, 488}},
        {{0, 488}, {17, 425}, {47, 390}, {88, 381}},       {{88, 381}, {92, 236}, {141, 164}, {234, 164}},
        {{234, 164}, {246, 164}, {257, 165}, {267, 169}},  {{267, 169}, {277, 119}, {298, 78}, {331, 46}},
        {{331, 46}, {362, 15}, {398, 0}, {437, 0}},        {{437, 0}, {492, 0}, {542, 28}, {587, 84}},
        {{587, 84}, {614, 62}, {644, 52}, {676, 52}},      {{676, 52}, {757, 52}, {803, 112}, {814, 232}},
        {{814, 232}, {822, 228}, {831, 227}, {842, 227}},  {{842, 227}, {873, 227}, {898, 239}, {916, 264}},
        {{916, 264}, {934, 289}, {943, 322}, {943, 364}},  {{943, 364}, {943, 375}, {943, 388}, {941, 403}},
        {{941, 403}, {977, 415}, {996, 443}, {1000, 488}}};
    EXPECT_EQ(MilliOf(381, 0), cloud);
    // Only the corners are listed. Line i runs from corner i to corner (i + 1) % 7, so the seventh
    // line comes back to the first corner.
    const std::vector<TMilli> bolt = {{573, 718}, {394, 1000}, {450, 780}, {350, 748}, {434, 566}, {522, 566}, {466, 688}};
    const TMilliOutline f381 = MilliOf(381, 1);
    ASSERT_EQ(f381.size(), 7u);
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(f381[i], (TMilliPart{bolt[i], bolt[(i + 1) % 7]})) << i;
    // the clouds of 379 and 380: the same x, every y scaled to the base and rounded
    for (const auto& [form, base] : {std::pair{379, 516}, std::pair{380, 525}}) {
        const TMilliOutline c = MilliOf(form, 0);
        ASSERT_EQ(c.size(), cloud.size());
        for (size_t i = 0; i < c.size(); ++i)
            for (size_t j = 0; j < c[i].size(); ++j) {
                EXPECT_EQ(c[i][j].X, cloud[i][j].X) << form << " " << i;
                // With base 516, the y of 236 becomes 236 * 516 / 488 = 249.54, so 250 is
                // expected. The divisor is a double, which keeps the fraction until lround.
                EXPECT_EQ(c[i][j].Y, std::lround(cloud[i][j].Y * base / 488.0)) << form << " " << i;
            }
        EXPECT_EQ(c[0][0], (TMilli{1000, base}));
        // the weather lies below the cloud
        const TGPExtPolygons shape{TGPExtShapeForm(form)};
        for (int32_t k = 1; k < shape.Count(); ++k)
            EXPECT_GT(kit::ControlBounds(*shape.Polygons(k)).MinY, base / 1000.0 + 0.02) << form << " " << k;
    }
    // The corners are listed in drawing order, clockwise on the screen. The first two rhombi start
    // at their top corner and the third and fourth at their right one, so sorting a row would
    // break the comparison.
    const std::vector<std::vector<TMilli>> rhombi = {
        {{327, 0}, {478, 230}, {327, 467}, {175, 230}},   {{672, 0}, {826, 230}, {672, 467}, {519, 230}},
        {{652, 500}, {499, 734}, {346, 500}, {499, 272}}, {{305, 500}, {153, 734}, {0, 500}, {153, 272}},
        {{847, 268}, {1000, 496}, {847, 730}, {693, 496}}, {{327, 530}, {478, 766}, {327, 1000}, {175, 766}},
        {{672, 530}, {825, 766}, {672, 1000}, {517, 766}}};
    for (int32_t k = 0; k < 7; ++k) {
        const TMilliOutline r = MilliOf(412, k);
        ASSERT_EQ(r.size(), 4u);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(r[i], (TMilliPart{rhombi[size_t(k)][i], rhombi[size_t(k)][(i + 1) % 4]})) << k << " " << i;
    }
    EXPECT_EQ(MilliOf(428, 1), (TMilliOutline{{{399, 935}, {409, 918}, {419, 901}, {429, 883}},
                                              {{429, 883}, {439, 904}, {447, 924}, {456, 941}},
                                              {{456, 941}, {447, 959}, {437, 979}, {426, 999}},
                                              {{426, 999}, {417, 978}, {408, 956}, {399, 935}}}));
    // the frame's straight pieces of 0.001 and 0.006 at the top and the bottom
    const TGPExtPolygons frame{TGPExtShapeForm(428)};
    const TGPExtPolygon& f = *frame.Polygons(0);
    std::vector<double> lengths;
    for (int32_t i = 0; i < f.PartCount(); ++i)
        if (f.Parts(i)->PartType() == pptLine)
            lengths.push_back(std::hypot(f.Parts(i)->Pe().X - f.Parts(i)->Ps().X, f.Parts(i)->Pe().Y - f.Parts(i)->Ps().Y));
    // The four lines are the two L2 groups in the frame's sequence.
    ASSERT_EQ(lengths.size(), 4u);
    // Sorted so that the check doesn't depend on which group comes first.
    std::sort(lengths.begin(), lengths.end());
    // The tolerance is well under one grid step, so a diagonal step of about 0.0014 would fail,
    // while float rounding passes.
    EXPECT_NEAR(lengths[0], 0.001, 2e-4);
    EXPECT_NEAR(lengths[1], 0.001, 2e-4);
    EXPECT_NEAR(lengths[2], 0.006, 2e-4);
    EXPECT_NEAR(lengths[3], 0.006, 2e-4);
    // the ornaments stand outside the frame
    for (int32_t k = 1; k < frame.Count(); ++k) {
        EXPECT_GT(Gap(f, *frame.Polygons(k)), 0.01) << k;
    }
}

// The landmarks of the drawn first flourish: its extremes, corners and stroke ends as part ends.
TEST(FlourishesAndClouds, LandmarksOfTheFirstFlourish)
{
    const TMilliOutline f = MilliOf(362, 0);
    // Looking at part ends is enough, because the outline is closed and each start is the end of
    // the part before.
    const auto ends = [&f](const TMilli& q) {
        return std::any_of(f.begin(), f.end(), [&q](const TMilliPart& p) { return p.back() == q; });
    };
    for (const TMilli& q : {TMilli{0, 475}, TMilli{278, 915}, TMilli{506, 152}, TMilli{967, 721}, TMilli{781, 1000},
                            TMilli{811, 459}, TMilli{623, 285}, TMilli{439, 851}, TMilli{315, 57}})
        EXPECT_TRUE(ends(q)) << q.X << ", " << q.Y;
    const std::map<int32_t, TMilliPart> lines = {
        {0, {{1000, 0}, {1000, 57}}},   {2, {{924, 220}, {914, 265}}},  {10, {{595, 824}, {623, 785}}},
        {17, {{616, 651}, {595, 683}}}, {24, {{305, 0}, {315, 0}}},     {25, {{315, 0}, {315, 57}}},
        {37, {{424, 504}, {392, 521}}}, {44, {{922, 0}, {1000, 0}}}};
    for (const auto& [part, points] : lines)
        EXPECT_EQ(f[size_t(part)], points) << part;
    // the lowest point of the large arc, and the hook's highest point, on the drawn curve
    const TGPExtPolygons shape{TGPExtShapeForm(362)};
    // Both start at the opposite extreme, so the first flattened point inside each window replaces
    // them. With y growing downwards, the lowest point has the greatest y.
    double low = 0, high = 1;
    for (const kit::TPt& v : kit::Flatten(*shape.Polygons(0), 1e-5)) {
        // The left half holds the arc's bottom at (0.278, 0.915). Without this limit the right
        // part, which reaches y 1 at x 0.781, would win.
        if (v.X < 0.5)
            low = std::max(low, v.Y);
        // A window round the hook's tip at (0.506, 0.152). The limits on y keep out the top edge
        // and the strokes further down.
        if (v.X > 0.35 && v.X < 0.6 && v.Y > 0.1 && v.Y < 0.4)
            high = std::min(high, v.Y);
    }
    EXPECT_NEAR(low, 0.915, 1e-3);
    EXPECT_NEAR(high, 0.152, 1e-3);
}

TEST(FlourishesAndClouds, ProbesAndGaps)
{
    struct Probe
    {
        int32_t Form;
        double X, Y;
        // The expected even-odd result over all outlines of the form, so a point inside a hole
        // counts as not filled.
        bool Filled;
    };
    // Many probes are images of one another. The hole of 362 is probed at (0.7, 0.3), that of 363
    // mirrored at (0.3, 0.3), and that of 364 turned at (0.3, 0.7). The last two test the first
    // ornament of 428, whose box starts at y 0.883: 0.94 is inside it and 0.88 just above.
    const Probe probes[] = {
        {362, 0.7, 0.3, false}, {362, 0.5, 0.5, false}, {362, 0.85, 0.3, true},
        {363, 0.3, 0.3, false}, {363, 0.15, 0.3, true}, {364, 0.3, 0.7, false}, {365, 0.7, 0.7, false},
        {366, 0.87, 0.58, false}, {366, 0.42, 0.77, false}, {366, 0.95, 0.5, true},
        {367, 0.13, 0.58, false}, {367, 0.05, 0.5, true},
        {368, 0.12, 0.43, false}, {368, 0.05, 0.46, true}, {368, 0.9, 0.3, true}, {368, 0.6, 0.25, false},
        {369, 0.88, 0.43, false}, {369, 0.95, 0.46, true}, {369, 0.1, 0.3, true}, {369, 0.4, 0.25, false},
        {370, 0.75, 0.27, false}, {370, 0.95, 0.03, true}, {370, 0.05, 0.46, true}, {370, 0.3, 0.45, false},
        {370, 0.7, 0.7, false},
        {371, 0.25, 0.27, false}, {372, 0.25, 0.73, false}, {373, 0.75, 0.73, false},
        {371, 0.05, 0.03, true}, {372, 0.05, 0.97, true}, {373, 0.95, 0.97, true},
        {378, 0.505, 0.889, true}, {378, 0.505, 0.75, false}, {378, 0.5, 0.05, true},
        {413, 0.5, 0.5, false}, {428, 0.5, 0.5, true}, {428, 0.427, 0.94, true}, {428, 0.427, 0.88, false},
    };
    for (const Probe& p : probes) {
        const TGPExtPolygons shape{TGPExtShapeForm(p.Form)};
        EXPECT_EQ(kit::InsideEvenOdd(shape, p.X, p.Y), p.Filled) << p.Form << " at " << p.X << ", " << p.Y;
    }
    // the hole keeps its distance from the band's edge
    for (int32_t form = 362; form <= 377; ++form) {
        const TGPExtPolygons shape{TGPExtShapeForm(form)};
        const double gap = Gap(*shape.Polygons(0), *shape.Polygons(1));
        // The bounds go by family. The first four forms have a lower and an upper limit, 366 and
        // 367 a value with a tolerance, and the rest just a least distance.
        if (form <= 365) {
            EXPECT_GT(gap, 0.03) << form;
            EXPECT_LT(gap, 0.045) << form;
        } else if (form <= 367) {
            EXPECT_NEAR(gap, 0.071, 0.005) << form;
        } else if (form <= 373) {
            EXPECT_GE(gap, 0.05) << form;
        } else {
            EXPECT_GE(gap, 0.037) << form;
        }
    }
}

// The 23 forms in 256-pixel cells in their families, filled by the even-odd rule, each outline's
// start (ring) and direction (stroke) marked, the text rectangle in red; their thumbnails below.
TEST(FlourishesAndClouds, ContactSheetWhenAsked)
{
    // The skip leaves the test here, so no bitmap is made unless pictures are wanted.
    if (!TestPicturesWanted())
        GTEST_SKIP() << "QOR_TEST_PICTURES not set";
    const std::vector<std::vector<int32_t>> rows = {{362, 363, 364, 365}, {366, 367, 368, 369}, {370, 371, 372, 373},
                                                    {374, 375, 376, 377}, {378, 379, 380, 381}, {412, 413, 428}};
    constexpr int32_t columns = 4, side = 256;
    // The sheet is 4 * 256 = 1024 pixels wide and 6 * 256 + 80 = 1616 high. The extra 80 hold two
    // rows of thumbnails.
    TBitmap sheet(columns * side, int32_t(rows.size()) * side + 80, pf24bit);
    {
        // Lives in its own block, so it is gone before the thumbnails are drawn on the same
        // canvas.
        TMyGraphics g(sheet.Canvas(), true, true);
        for (size_t row = 0; row < rows.size(); ++row)
            for (size_t col = 0; col < rows[row].size(); ++col) {
                const int32_t form = rows[row][col];
                const TGPRectF cell{float(col * side), float(row * side), side, side};
                kit::DrawContactCell(g, form, cell, 4);
            }
    }
    int32_t i = 0;
    for (const std::vector<int32_t>& row : rows)
        for (int32_t form : row) {
            // Fourteen thumbnails to a row, 70 pixels apart, with rows 36 pixels apart. Thumbnail
            // 14 opens the second row at x 4, y 1580 and ends at y 1612, inside the sheet. More
            // than 28 forms would need a third row and a taller sheet.
            const int32_t x = i % 14 * 70 + 4, y = int32_t(rows.size()) * side + 8 + i / 14 * 36;
            ShapeThumbnails->DrawClipForm(sheet.Canvas(), TRect{x, y, x + 32, y + 32}, form);
            ++i;
        }
    SaveTestPicture(sheet.Image(), QStringLiteral("flourishes-and-clouds"));
}

} // namespace flourishes_and_clouds

namespace flourishes_and_clouds {

// Every catalogue number builds its own form: a sound registered entry, and never the rectangle
// that an unknown number falls back to.
TEST(CatalogueCoverage, NoCatalogueNumberIsTheRectangle)
{
    const TGPExtPolygons rectangle{esfRectangle};
    // The points of the plain rectangle serve as the mark of a number that fell back.
    const TPointFDynArray fallback = PathPoints(rectangle.Polygons(0)->Path());
    // 126 stands apart from the unbroken run 159 to 438, so 281 numbers are checked.
    std::vector<int32_t> forms = {126};
    for (int32_t form = 159; form <= 438; ++form)
        forms.push_back(form);
    const std::vector<int32_t> registered = RegisteredCatalogueForms();
    for (int32_t form : forms) {
        SCOPED_TRACE(form);
        EXPECT_NE(std::find(registered.begin(), registered.end(), form), registered.end());
        EXPECT_EQ(CatalogueEntryError(form), QString());
        const TGPExtPolygons shape{TGPExtShapeForm(form)};
        // Stops the test on an empty shape, because the next check reads outline 0.
        ASSERT_GT(shape.Count(), 0);
        // Only a single outline can be the fallback, so a form with several outlines passes
        // without comparing points.
        EXPECT_FALSE(shape.Count() == 1 && PathPoints(shape.Polygons(0)->Path()) == fallback);
        // A form with a composite builder counts as composite even when it has just one outline,
        // so the outline count alone doesn't decide it.
        EXPECT_EQ(IsCompositeForm(form), shape.Count() > 1 || (CompositeFormBuilder(form) != nullptr));
    }
}

} // namespace flourishes_and_clouds
