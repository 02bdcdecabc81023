// The single-outline forms from the leafy twig to the galaxies (422 to 437 less the composite):
// their facts from the member tables, the turned and mirrored relations in decimal thousandths,
// radius bands, named points and symmetry figures, and their contact sheet.
#include "CatalogueKit.h"
#include "ShapeTestSupport.h"

#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/Canvas.h"
#include "shapes/GdiPExtThumbnails.h"

#include <QtGui/QImage>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace leaves_to_galaxies {

using kit::KindsOf;
using kit::PointsOf;
using kit::ThreeDecimals;

constexpr auto Repeat = kit::Repeated;
constexpr auto Cs = kit::Cubics;

// One expected row for a form, compared by the facts test and reused by the contact sheet. The
// counts and the order describe the same parts twice, so a changed row must keep both in step.
struct TFormFacts
{
    int32_t Form;
    // Cubic plus Line is the number of parts. For 433 that is 112 + 4 = 116, or 29 parts for each
    // quarter.
    int32_t Cubic, Line;
    // An empty string means that only the two counts are compared. For 423 the string holds 1 + 3
    // + 21 + 3 + 1 = 29 letters C and 1 + 2 + 2 + 1 + 1 = 7 letters L, which agrees with its
    // counts.
    std::string Order; // the kinds in order where the tables give it
    TGPPointF Start;
    bool Picture; // the twig and the candle: no text
};

const std::vector<TFormFacts>& Facts()
{
    // Built on the first call and then shared by reference. The row order also fixes each form's
    // place on the contact sheet.
    static const std::vector<TFormFacts> facts = {
        {422, 0, 238, "", {1, 0.544f}, true},
        {423, 29, 7, "CL" + Cs(3) + "LL" + Cs(21) + "LL" + Cs(3) + "LCL", {0.044f, 1}, true},
        {424, 32, 0, "", {0.921f, 0.8f}, false},
        {425, 4, 2, "CCLCCL", {1, 0.628f}, false},
        {426, 93, 59, "", {0.987f, 0.465f}, false},
        {427, 64, 2, "", {0.997f, 0.408f}, false},
        {429, 81, 0, "", {0.986f, 0.472f}, false},
        {430, 16, 0, "", {0.506f, 0.001f}, false},
        {431, 21, 0, "", {0.502f, 0}, false},
        {432, 28, 0, "", {0.5f, 0}, false},
        {433, 112, 4, Repeat(Cs(4) + "L" + Cs(24), 4), {0.5f, 0.001f}, false},
        {434, 199, 0, "", {0.501f, 0}, false},
        {435, 128, 0, "", {0.5f, 0}, false},
        {436, 32, 0, "", {0.14f, 0.501f}, false},
        {437, 25, 0, "", {0.558f, 0.827f}, false},
    };
    return facts;
}

// Each call gives a fresh outline without an owning shape, so a test may change it, as the facts
// test does with the inner rectangle, without disturbing another test.
std::unique_ptr<TGPExtPolygon> Built(int32_t form)
{
    return std::make_unique<TGPExtPolygon>(nullptr, TGPExtShapeForm(form), 0.2f, 0.2f, 0.2f, 0.2f);
}

// Loops less than 0.01 across are named only for the suns 433 and 434 and the first galaxy.
bool Looped(int32_t form)
{
    return form == 433 || form == 434 || form == 436;
}

// Looks at part ends alone. That covers the joints, because in a closed outline each start is the
// end of the part before. The comparison has no tolerance, so a point must be given with exactly
// the table's decimals.
bool IsEnd(const TGPExtPolygon& p, const TGPPointF& q)
{
    for (int32_t i = 0; i < p.PartCount(); ++i)
        if (p.Parts(i)->Pe() == q)
            return true;
    return false;
}

// Distance from the centre (0.5, 0.5) of the unit square. The point (0.5, 0.001) gives 0.499, and
// a point on the circle touching the square's sides gives 0.5.
double Radius(const TGPPointF& p)
{
    return std::hypot(p.X - 0.5, p.Y - 0.5);
}

// The same distance for the kit's point type, which the flattened segments return.
double Radius(const kit::TPt& p)
{
    return std::hypot(p.X - 0.5, p.Y - 0.5);
}

// A point in decimal thousandths, computed from the Single's three decimals.
struct TMil
{
    // Whole numbers make the mapped comparisons exact. In Single arithmetic 1 - 0.431f need not be
    // the same value as 0.569f, while 1000 - 431 is 569.
    int32_t X, Y;
    friend bool operator==(const TMil&, const TMil&) = default;
};

// Lets a failed comparison print the points readably, also when they stand in a vector.
std::ostream& operator<<(std::ostream& os, const TMil& m)
{
    return os << "(" << m.X << ", " << m.Y << ")";
}

TMil Mil(const TGPPointF& p)
{
    // 0.569f is not exactly 0.569, so the product is rounded to the nearest whole number, here
    // 569. Cutting off the decimals could lose a thousandth.
    return {int32_t(std::lround(double(p.X) * 1000)), int32_t(std::lround(double(p.Y) * 1000))};
}

// Maps within the square from 0 to 1000 with y growing downwards. TurnRight takes (569, 161) to
// (839, 569), then to (431, 839), then to (161, 431), and a fourth turn returns to the beginning.
TMil Mapped(const TMil& m, TCatalogueTransform t)
{
    using T = TCatalogueTransform;
    switch (t) {
    case T::MirrorLeftRight:
        return {1000 - m.X, m.Y};
    case T::MirrorTopBottom:
        return {m.X, 1000 - m.Y};
    case T::TurnRight:
        return {1000 - m.Y, m.X};
    case T::TurnHalf:
        return {1000 - m.X, 1000 - m.Y};
    // None comes here, and so does a transform without a case of its own. Such a transform would
    // be compared as if nothing were mapped, so a new relation needs its case above.
    default:
        return m;
    }
}

// Lists a part's points in thousandths after the mapping. A mirror image runs round the outline
// the other way, so a mirrored part matches its partner only when its points are also read
// backwards; a turn keeps the direction and needs no reversal.
std::vector<TMil> Mils(const TGPPolyBasisPart* part, TCatalogueTransform t = TCatalogueTransform::None,
                       bool reversed = false)
{
    std::vector<TMil> r;
    for (const TGPPointF& q : PointsOf(part))
        r.push_back(Mapped(Mil(q), t));
    if (reversed)
        std::reverse(r.begin(), r.end());
    return r;
}

// Checks each table row against the outline built for it: kinds, start, closing, decimals, extent,
// direction, text rectangle and filled area. The relations between the parts are left to the tests
// below.
TEST(LeavesToGalaxies, FactsOfEveryForm)
{
    for (const TFormFacts& f : Facts()) {
        SCOPED_TRACE(f.Form);
        // An entry in error ends the whole test here, before an outline is built from it, so the
        // forms after it are not checked in that run.
        ASSERT_EQ(CatalogueEntryError(f.Form), QString());
        const auto p = Built(f.Form);
        // One letter for each part in outline order, which lets the counts and the order be read
        // from the same string.
        const std::string kinds = KindsOf(*p);
        EXPECT_EQ(int32_t(std::count(kinds.begin(), kinds.end(), 'C')), f.Cubic);
        EXPECT_EQ(int32_t(std::count(kinds.begin(), kinds.end(), 'L')), f.Line);
        if (!f.Order.empty()) {
            EXPECT_EQ(kinds, f.Order);
        }
        EXPECT_EQ(p->Parts(0)->Ps(), f.Start);
        const int32_t n = p->PartCount();
        // Collects the control points, not the curves, so the box may be larger than what is
        // drawn. Form 430 shows the difference in the test of the named points.
        kit::TBox controls;
        for (int32_t i = 0; i < n; ++i) {
            // bit for bit, the closing included
            EXPECT_EQ(std::memcmp(&p->Parts(i)->Ps(), &p->Parts((i + n - 1) % n)->Pe(), sizeof(TGPPointF)), 0)
                << "part " << i;
            for (const TGPPointF& q : PointsOf(p->Parts(i))) {
                EXPECT_TRUE(ThreeDecimals(q.X) && ThreeDecimals(q.Y)) << "part " << i;
                controls.Add(kit::Pt(q));
            }
        }
        // The limits are compared exactly: the control points have to touch all four sides of the
        // unit square, and none may lie outside it.
        EXPECT_EQ(controls.MinX, 0);
        EXPECT_EQ(controls.MinY, 0);
        EXPECT_EQ(controls.MaxX, 1);
        EXPECT_EQ(controls.MaxY, 1);
        EXPECT_TRUE(kit::Clockwise(*p));
        if (!Looped(f.Form)) {
            EXPECT_FALSE(kit::SelfCrossing(*p));
        }
        EXPECT_EQ(p->DeformKind(), edkNone);
        // With these four border lists empty, the calculated text rectangle is the whole unit
        // square, which the next check expects for the forms that are not pictures.
        EXPECT_TRUE(p->TLParts().empty() && p->RLParts().empty() && p->BLParts().empty() && p->LLParts().empty());
        const TGPRectF rect = f.Picture ? TGPRectF{0, 0, 0, 0} : TGPRectF{0, 0, 1, 1};
        EXPECT_EQ(p->InnerRect(), rect);
        EXPECT_EQ(CatalogueTemplate(f.Form)->Entry.InnerRect.Rule,
                  f.Picture ? TCatalogueInnerRule::Literal : TCatalogueInnerRule::Calc);
        // Pictures hold their empty rectangle as a literal, so the recalculation is tried on the
        // other forms alone. The rectangle set first differs from the expected one in all four
        // values, so a calculation that did nothing would be noticed.
        if (!f.Picture) {
            // computed from the empty border lists, whatever the rectangle held before
            p->SetInnerRect({0.2f, 0.3f, 0.1f, 0.1f});
            p->CalcInnerRect();
            EXPECT_EQ(p->InnerRect(), rect);
        }

        // The same form again, now as a whole shape: no deformation, in line with edkNone above,
        // and text allowed exactly where the table has no picture.
        const TGPExtPolygons shape{TGPExtShapeForm(f.Form)};
        EXPECT_FALSE(shape.CanDeform());
        EXPECT_EQ(shape.TextAllowed(), !f.Picture);
        // the filled raster against the area of the outline, to 1 %
        const double area = std::abs(kit::SignedArea(*p));
        // The sign of the area depends on the direction of the outline, so its amount is used. The
        // tolerance is relative: an area of 0.5 may differ by 0.005.
        EXPECT_NEAR(kit::RasterFraction(shape, 400), area, 0.01 * area);
    }
}

// Proves the regular construction part by part. Whole point lists are compared in thousandths, so
// a control point that is 0.001 off fails; where the tables really differ by that much, the
// expected value is written out.
TEST(LeavesToGalaxies, TurnedAndMirroredRuns)
{
    using T = TCatalogueTransform;
    // the sun of curled rays: each quarter the one before turned, its four short lines as given
    {
        const auto p = Built(433);
        // A quarter has 4 + 1 + 24 = 29 parts. Each part is compared with the one 29 places
        // earlier, so parts 29 to 57 check the second quarter against the first, and the third and
        // fourth follow in the same way.
        for (int32_t i = 29; i < 116; ++i) {
            EXPECT_EQ(p->Parts(i)->PartType(), p->Parts(i - 29)->PartType());
            EXPECT_EQ(Mils(p->Parts(i)), Mils(p->Parts(i - 29), T::TurnRight)) << "part " << i + 1;
        }
        // The short lines stand at index 4 of each quarter, thus at 4, 33, 62 and 91. Each is a
        // single thousandth long, and they are pinned here by value because the loop above
        // compares quarters only with each other.
        const std::vector<std::vector<TMil>> lines = {
            {{569, 161}, {569, 162}}, {{839, 569}, {838, 569}}, {{431, 839}, {431, 838}}, {{161, 431}, {162, 431}}};
        for (int32_t k = 0; k < 4; ++k)
            EXPECT_EQ(Mils(p->Parts(4 + 29 * k)), lines[size_t(k)]);
    }
    // the sun of straight rays
    {
        const auto p = Built(435);
        // Here a quarter has 32 parts, and 4 * 32 = 128 is the whole outline.
        for (int32_t i = 32; i < 128; ++i)
            EXPECT_EQ(Mils(p->Parts(i)), Mils(p->Parts(i - 32), T::TurnRight)) << "part " << i + 1;
    }
    // the wavy sun: the left half is the right half turned, one part standing for two, and the
    // four joints where the turn alone is 0.001 off
    {
        const auto p = Built(434);
        // The part numbers below run up to 199 and are used as indexes without a check, so a wrong
        // count has to stop the test here.
        ASSERT_EQ(p->PartCount(), 199);
        // Takes part numbers counted from 1 and compares part to with part from turned by half.
        // The replaced points are the joints where the table leaves the exact turn: part 1 starts
        // at (501, 0), whose turned image is (499, 1000), yet part 101 starts at (498, 1000).
        const auto turned = [&](int32_t from, int32_t to) {
            std::vector<TMil> want = Mils(p->Parts(from - 1), T::TurnHalf), have = Mils(p->Parts(to - 1));
            if (to == 101)
                want.front() = {498, 1000};
            if (to == 199)
                want.back() = {501, 0};
            if (to == 191)
                want.back() = {410, 132};
            if (to == 193)
                want.front() = {465, 177};
            EXPECT_EQ(have, want) << "part " << to;
        };
        // Up to part 91 the partner lies 100 parts further on. Parts 92 and 93 are left out, since
        // the single part 192 stands for both.
        for (int32_t k = 1; k <= 91; ++k)
            turned(k, k + 100);
        // After the merged part the distance is one less: part 94 belongs to 193 and part 100 to
        // 199.
        for (int32_t k = 94; k <= 100; ++k)
            turned(k, k + 99);
        // Index 191 is part 192, the one that stands for two. Turning the ends of the pair, (590,
        // 867) and (535, 822), gives (410, 133) and (465, 178), so both of its ends lie 0.001
        // above the exact turn.
        EXPECT_EQ(Mils(p->Parts(191)), (std::vector<TMil>{{410, 132}, {421, 133}, {440, 148}, {465, 177}}));
        EXPECT_EQ(Mils(p->Parts(91)).front(), (TMil{590, 867}));
        EXPECT_EQ(Mils(p->Parts(91)).back(), (TMil{554, 845}));
        EXPECT_EQ(Mils(p->Parts(92)).back(), (TMil{535, 822}));
        // The parts starting at the top, right, bottom and left extremes, counted from 1. None of
        // these points lies exactly on an axis, so they cannot be replaced by 500.
        for (const auto& [part, m] : {std::pair{1, TMil{501, 0}}, {50, {1000, 502}}, {101, {498, 1000}}, {150, {0, 498}}})
            EXPECT_EQ(Mils(p->Parts(part - 1)).front(), m) << part;
        // Starts of the six shorter rays in the first half. Their partners in the second half
        // follow from the half turn checked above.
        const std::pair<int32_t, TMil> short_rays[] = {{12, {668, 84}},  {25, {842, 174}}, {38, {935, 335}},
                                                       {63, {934, 669}}, {75, {842, 826}}, {88, {663, 916}}};
        for (const auto& [part, m] : short_rays)
            EXPECT_EQ(Mils(p->Parts(part - 1)).front(), m) << part;
    }
    // the ornament's second half mirrors its first; forms 430 and 425 mirror top to bottom
    {
        const auto p = Built(432);
        // The second half is read against the first from the middle outwards: index 14 against 13,
        // and finally 27 against 0.
        for (int32_t i = 14; i < 28; ++i)
            EXPECT_EQ(Mils(p->Parts(i)), Mils(p->Parts(27 - i), T::MirrorLeftRight, true)) << "part " << i + 1;
    }
    // The shift is needed because these outlines do not start on their mirror axis. For 425, with
    // 6 parts, index 2 gives (12 - 1 - 2 + 5) % 6 = 2 and index 5 gives 5, so its two upright
    // lines are each their own mirror image, while index 0 pairs with 4.
    for (const auto& [form, shift] : {std::pair{430, 8}, {425, 5}}) {
        SCOPED_TRACE(form);
        const auto p = Built(form);
        const int32_t n = p->PartCount();
        // part i mirrored is part n - 1 - i of the list read backwards from the mirror's start
        for (int32_t i = 0; i < n; ++i)
            EXPECT_EQ(Mils(p->Parts(i), T::MirrorTopBottom, true), Mils(p->Parts((2 * n - 1 - i + shift) % n)))
                << "part " << i + 1;
    }
}

// The distance between the outline and its image, by the kit's flattening.
double Off(int32_t form, TCatalogueTransform t)
{
    const auto p = Built(form);
    return kit::TransformDistance(*p, *p, t);
}

// Measures symmetries that hold only nearly, where an exact comparison of parts would fail, and
// makes sure that the irregular forms are not symmetric by accident.
TEST(LeavesToGalaxies, SymmetryFigures)
{
    using T = TCatalogueTransform;
    struct TFigure
    {
        int32_t Form;
        T Transform;
        // The largest distance allowed, in units of the unit square. A smaller measured distance
        // passes as well.
        double Within;
    };
    const TFigure figures[] = {
        {424, T::MirrorLeftRight, 0.01}, {424, T::MirrorTopBottom, 0.01},  {426, T::TurnHalf, 0.002},
        {426, T::MirrorLeftRight, 0.009}, {426, T::MirrorTopBottom, 0.009}, {427, T::TurnHalf, 0.002},
        {427, T::MirrorLeftRight, 0.008}, {427, T::MirrorTopBottom, 0.008}, {429, T::MirrorLeftRight, 0.004},
        {430, T::MirrorLeftRight, 0.003}, {431, T::MirrorLeftRight, 0.009}, {431, T::MirrorTopBottom, 0.009},
        {432, T::MirrorTopBottom, 0.001}, {433, T::TurnRight, 0.001},       {435, T::TurnRight, 0.001},
    };
    for (const TFigure& f : figures)
        EXPECT_LE(Off(f.Form, f.Transform), f.Within) << f.Form << " under " << int(f.Transform);
    // the twig, the candle and the galaxies have no symmetry
    for (int32_t form : {422, 423, 436, 437})
        for (T t : {T::MirrorLeftRight, T::MirrorTopBottom, T::TurnHalf})
            EXPECT_GT(Off(form, t), 0.05) << form << " under " << int(t);
    // The mirror from left to right is in the table for this form with 0.004; this line makes sure
    // that the one from top to bottom does not hold equally well.
    EXPECT_GT(Off(429, T::MirrorTopBottom), 0.01) << "a tooth above, a notch below";
}

// The least and greatest radius of the flattened parts First to Last (from 0).
std::pair<double, double> RadiusRange(const TGPExtPolygon& p, int32_t First, int32_t Last)
{
    // Start values that the first samples replace: a point of the unit square is at most about
    // 0.707 from the centre.
    double lo = 1, hi = 0;
    const std::vector<kit::TSeg> segs = kit::Parts(p);
    // Last is included. Each part is sampled at 65 places with both ends among them, so the least
    // radius found can lie slightly above the true one but not below it.
    for (int32_t i = First; i <= Last; ++i)
        for (int k = 0; k <= 64; ++k) {
            const double r = Radius(segs[size_t(i)].At(k / 64.0));
            lo = std::min(lo, r);
            hi = std::max(hi, r);
        }
    return {lo, hi};
}

// Walks round each sun ray by ray and checks the farthest and nearest distance from the centre.
// The index arithmetic rests on the part counts of the tables, so a changed number of parts has to
// be carried into the start lists here.
TEST(LeavesToGalaxies, SunsInTheirBands)
{
    // 433: ray points on the touching circle, valleys between
    {
        const auto p = Built(433);
        const TGPPointF rays[] = {{0.5f, 0.001f}, {0.694f, 0.041f}, {0.856f, 0.151f}, {0.962f, 0.313f}};
        // Index of the part that begins at each ray point of the first quarter. The four rays take
        // 9, 7, 7 and 6 parts, together 29.
        const int32_t starts[] = {0, 9, 16, 23};
        for (int32_t k = 0; k < 4; ++k)
            EXPECT_EQ(p->Parts(starts[k])->Ps(), rays[k]);
        // from each ray point to the next: the ray reaches the touching circle, the valley floor
        // lies in its band
        for (int32_t r = 0; r < 16; ++r) {
            // q is the quarter and k the ray within it.
            const int32_t q = r / 4, k = r % 4;
            // The last ray of a quarter has no following start in the list and ends with the
            // quarter. Ray 3 covers parts 23 to 28, and ray 4 begins the next quarter with parts
            // 29 to 37.
            const int32_t from = starts[k] + 29 * q, to = k < 3 ? starts[k + 1] + 29 * q - 1 : 29 * (q + 1) - 1;
            const auto [lo, hi] = RadiusRange(*p, from, to);
            EXPECT_NEAR(hi, 0.5, 0.001) << r;
            // The margin of 0.0005 is half a unit of the third decimal, the step in which the
            // coordinates are given.
            EXPECT_GE(lo, 0.345 - 0.0005) << r;
            EXPECT_LE(lo, 0.348 + 0.0005) << r;
        }
    }
    // 435: a ray and a valley every eight parts, domed ends on the circle
    {
        const auto p = Built(435);
        const TGPPointF ends[] = {{0.5f, 0}, {0.694f, 0.039f}, {0.856f, 0.149f}, {0.964f, 0.312f}};
        for (int32_t k = 0; k < 4; ++k)
            EXPECT_EQ(p->Parts(8 * k)->Ps(), ends[k]);
        // The first ray turned right: (0.5, 0) becomes (1, 0.5) after 32 parts.
        EXPECT_EQ(p->Parts(32)->Ps(), (TGPPointF{1, 0.5f}));
        for (int32_t r = 0; r < 16; ++r) {
            // Part 8 * r is the domed end itself. Its greatest radius is taken, because the dome
            // may reach farther out than its two joints.
            const auto [dlo, dhi] = RadiusRange(*p, 8 * r, 8 * r);
            EXPECT_GE(dhi, 0.499) << r;
            EXPECT_LE(dhi, 0.501) << r;
            // The valley floor lies within four of the eight parts; for ray 1 these are parts 10
            // to 13.
            const auto [vlo, vhi] = RadiusRange(*p, 8 * r + 2, 8 * r + 5);
            EXPECT_GE(vlo, 0.349) << r;
            EXPECT_LE(vlo, 0.35) << r;
        }
    }
    // 434: valleys in their band, rays of 11 to 15 parts from valley to valley
    {
        const auto p = Built(434);
        // Indexes of the parts starting at the ray tips. The closing 199 is no tip but the end of
        // the list, so that tips[t + 1] is also valid for the last ray. That ray has 12 parts
        // where its partner has 13, because of the part that stands for two.
        const int32_t tips[] = {0, 11, 24, 37, 49, 62, 74, 87, 100, 111, 124, 137, 149, 162, 174, 187, 199};
        std::vector<int32_t> valleys;
        const std::vector<kit::TSeg> segs = kit::Parts(*p);
        for (int32_t t = 0; t < 16; ++t) {
            // Larger than any radius in the unit square, so the first joint is always taken and at
            // gets a valid index.
            double lo = 1;
            int32_t at = -1;
            for (int32_t i = tips[t]; i < tips[t + 1]; ++i) {
                // The valley's place is sought among the joints, since rays are counted in whole
                // parts. Its depth is measured on the curve below, which may dip between two
                // joints.
                const double r = Radius(p->Parts(i)->Pe());
                if (r < lo) {
                    lo = r;
                    at = i;
                }
            }
            const auto [flo, fhi] = RadiusRange(*p, tips[t], tips[t + 1] - 1);
            EXPECT_GE(flo, 0.324 - 0.0005) << t;
            EXPECT_LE(flo, 0.339) << t;
            valleys.push_back(at);
        }
        for (size_t v = 0; v < 16; ++v) {
            // Counts round the closing point: were the last valley at 193 and the first at 5, the
            // result would be (5 - 193 + 199) % 199 = 11.
            const int32_t parts = (valleys[(v + 1) % 16] - valleys[v] + 199) % 199;
            EXPECT_GE(parts, 11) << v;
            EXPECT_LE(parts, 15) << v;
        }
    }
}

// Pins single points of the irregular outlines, where no relation between parts could reveal a
// wrong table value.
TEST(LeavesToGalaxies, NamedPointsOfTheDrawnForms)
{
    const std::vector<std::pair<int32_t, std::vector<TGPPointF>>> named = {
        {422, {{0.769f, 0.454f}, {0.434f, 0.721f}, {0.353f, 0.262f}, {0.302f, 0}, {0.607f, 1}, {0.588f, 1},
               {0.094f, 0.88f}, {0, 0.844f}, {0.065f, 0.584f}, {0.116f, 0.584f}, {0.387f, 0.56f}, {0.434f, 0.456f},
               {0.677f, 0.396f}, {1, 0.516f}}},
        {424, {{0.079f, 0.2f}, {0.921f, 0.2f}, {0.079f, 0.8f}, {0.37f, 0.144f}, {0.641f, 0.151f}, {0.501f, 0},
               {0.37f, 0.856f}, {0.641f, 0.849f}, {0.501f, 1}, {0, 0.5f}, {1, 0.517f}}},
        {426, {{0.434f, 0}, {0.571f, 0}, {0.429f, 1}, {0.567f, 1}, {1, 0.321f}, {0, 0.679f}, {0.897f, 0.286f},
               {0.771f, 0.18f}, {0.638f, 0.126f}, {0.368f, 0.125f}, {0.235f, 0.177f}, {0.108f, 0.28f},
               {0.892f, 0.72f}, {0.765f, 0.823f}, {0.632f, 0.875f}, {0.362f, 0.874f}, {0.229f, 0.82f},
               {0.103f, 0.714f}}},
        {427, {{0.146f, 0.11f}, {0.288f, 0.033f}, {0.431f, 0}, {0.574f, 0}, {0.716f, 0.035f}, {0.858f, 0.114f},
               {0.853f, 0.89f}, {0.711f, 0.967f}, {0.569f, 1}, {0.426f, 1}, {0.284f, 0.965f}, {0.142f, 0.886f},
               {1, 0.351f}, {0, 0.649f}, {0.975f, 0.51f}, {0.025f, 0.49f}}},
        {429, {{0.501f, 0}, {0.455f, 1}, {0.543f, 1}, {0, 0.425f}, {1, 0.43f}, {0.068f, 0.232f}, {0.151f, 0.132f},
               {0.237f, 0.069f}, {0.325f, 0.029f}, {0.412f, 0.007f}, {0.589f, 0.007f}, {0.677f, 0.03f},
               {0.764f, 0.071f}, {0.85f, 0.134f}, {0.933f, 0.235f}, {0.97f, 0.691f}, {0.891f, 0.826f},
               {0.805f, 0.904f}, {0.719f, 0.955f}, {0.631f, 0.986f}, {0.367f, 0.985f}, {0.279f, 0.954f},
               {0.192f, 0.903f}, {0.107f, 0.824f}, {0.028f, 0.688f}, {0.48f, 0.084f}, {0.521f, 0.084f},
               {0.477f, 0.918f}, {0.521f, 0.918f}, {0.031f, 0.501f}, {0.969f, 0.502f}}},
        {431, {{0.502f, 1}, {1, 0.526f}, {0, 0.509f}}},
        {432, {{0.685f, 0.367f}, {0.315f, 0.367f}, {0.685f, 0.633f}, {0.315f, 0.633f}, {1, 0.5f}, {0, 0.5f},
               {0.783f, 0.223f}, {0.217f, 0.223f}, {0.783f, 0.777f}, {0.217f, 0.777f}, {0.714f, 0.34f},
               {0.833f, 0.316f}, {0.5f, 1}}},
        {436, {{0.595f, 0.976f}, {0.711f, 0.977f}, {0.694f, 0.982f}, {0.553f, 1}, {0, 0.553f}, {0.443f, 0.163f},
               {0.852f, 0.526f}, {0.467f, 0.024f}, {0.345f, 0.013f}, {0.361f, 0.009f}, {0.456f, 0}, {1, 0.446f},
               {0.987f, 0.541f}, {0.556f, 0.837f}}},
    };
    // The order of the points is free here: each has to be the end of some part. The course of the
    // galaxy below checks the order as well.
    for (const auto& [form, points] : named) {
        const auto p = Built(form);
        for (const TGPPointF& q : points)
            EXPECT_TRUE(IsEnd(*p, q)) << form << " at " << q.X << ", " << q.Y;
    }
    // the twig ends with its tip edge; the corners of shield 35
    const auto twig = Built(422);
    // Index 237 is the last of the 238 lines. It ends at (1, 0.544), the start given in the facts,
    // and so closes the outline.
    EXPECT_EQ(PointsOf(twig->Parts(237)), (std::vector<TGPPointF>{{1, 0.516f}, {1, 0.544f}}));
    // the galaxy's course: the points it visits at the ends of the listed parts
    const auto galaxy = Built(436);
    // Part numbers count from 1. Part 32 is the last one and returns to the start of the outline.
    const std::pair<int32_t, TGPPointF> course[] = {{4, {0.595f, 0.976f}}, {6, {0.694f, 0.982f}},
                                                    {10, {0, 0.553f}},     {16, {0.852f, 0.526f}},
                                                    {20, {0.467f, 0.024f}}, {22, {0.361f, 0.009f}},
                                                    {27, {0.987f, 0.541f}}, {32, {0.14f, 0.501f}}};
    for (const auto& [part, q] : course)
        EXPECT_EQ(galaxy->Parts(part - 1)->Pe(), q) << part;
    // 426: four notches as short straight parts, the rest of its lines in the flanks
    {
        const auto p = Built(426);
        int32_t notches = 0;
        for (int32_t i = 0; i < p->PartCount(); ++i)
            if (p->Parts(i)->PartType() == pptLine) {
                const double length = std::hypot(p->Parts(i)->Pe().X - p->Parts(i)->Ps().X,
                                                  p->Parts(i)->Pe().Y - p->Parts(i)->Ps().Y);
                const TGPPointF s = p->Parts(i)->Ps();
                // Recognised by the exact start point, because length alone would not tell a notch
                // from a short line in the flanks.
                const bool notch = s == TGPPointF{0.975f, 0.5f} || s == TGPPointF{0.025f, 0.5f} ||
                                   s == TGPPointF{0.5f, 0.109f} || s == TGPPointF{0.5f, 0.891f};
                if (notch) {
                    ++notches;
                    // The slack takes up the rounding of Single coordinates, whose difference is
                    // not exactly a multiple of 0.001.
                    EXPECT_GE(length, 0.001 - 1e-6);
                    EXPECT_LE(length, 0.004 + 1e-6);
                }
            }
        EXPECT_EQ(notches, 4);
    }
    // 427: its only two lines at the middle notches
    {
        const auto p = Built(427);
        std::vector<std::vector<TGPPointF>> lines;
        for (int32_t i = 0; i < p->PartCount(); ++i)
            if (p->Parts(i)->PartType() == pptLine)
                lines.push_back(PointsOf(p->Parts(i)));
        // The whole list is compared in outline order, so a third line would fail too. The two are
        // half turns of each other: (0.5, 0.871) goes to (0.5, 0.129) and (0.495, 0.871) to
        // (0.505, 0.129).
        EXPECT_EQ(lines, (std::vector<std::vector<TGPPointF>>{{{0.5f, 0.871f}, {0.495f, 0.871f}},
                                                              {{0.5f, 0.129f}, {0.505f, 0.129f}}}));
    }
    // 430 reaches the top and bottom only with control points; 425's left side is the longer
    const auto diamond = Built(430);
    // Bounds of the curve itself. The box of control points in the facts test reaches 0 and 1
    // exactly for this form, while the drawn line stays inside.
    const kit::TBox tight = kit::TightBounds(*diamond);
    EXPECT_GT(tight.MinY, 0.0005);
    EXPECT_LT(tight.MaxY, 0.9995);
    const auto arches = Built(425);
    // The left side is 0.649 - 0.351 = 0.298 long, the right one 0.628 - 0.372 = 0.256.
    EXPECT_EQ(PointsOf(arches->Parts(2)), (std::vector<TGPPointF>{{0, 0.649f}, {0, 0.351f}}));
    EXPECT_EQ(PointsOf(arches->Parts(5)), (std::vector<TGPPointF>{{1, 0.372f}, {1, 0.628f}}));
}

// Joints turn by more than 3 degrees only at tips, notches and corners (within 0.006 of one).
TEST(LeavesToGalaxies, SmoothExceptAtTipsNotchesAndCorners)
{
    const std::vector<TGPPointF> notches426 = {
        {0.897f, 0.286f}, {0.771f, 0.18f}, {0.638f, 0.126f}, {0.368f, 0.125f}, {0.235f, 0.177f}, {0.108f, 0.28f},
        {0.892f, 0.72f},  {0.765f, 0.823f}, {0.632f, 0.875f}, {0.362f, 0.874f}, {0.229f, 0.82f}, {0.103f, 0.714f},
        {0.975f, 0.5f},   {0.975f, 0.502f}, {0.025f, 0.5f},   {0.025f, 0.498f}, {0.5f, 0.109f},  {0.502f, 0.109f},
        {0.5f, 0.891f},   {0.498f, 0.891f}};
    // Starts from the points of 426 and adds its own. A longer list only widens where a turn is
    // accepted; a listed point without a turn is no failure.
    std::vector<TGPPointF> corners427 = notches426;
    for (const TGPPointF& q : std::vector<TGPPointF>{
             {0.146f, 0.11f}, {0.288f, 0.033f}, {0.431f, 0}, {0.574f, 0}, {0.716f, 0.035f}, {0.858f, 0.114f},
             {0.853f, 0.89f}, {0.711f, 0.967f}, {0.569f, 1}, {0.426f, 1}, {0.284f, 0.965f}, {0.142f, 0.886f},
             {0.5f, 0.129f}, {0.505f, 0.129f}, {0.5f, 0.871f}, {0.495f, 0.871f}, {0.975f, 0.51f}, {0.025f, 0.49f}})
        corners427.push_back(q);
    std::vector<TGPPointF> tips434;
    {
        const auto sun = Built(434);
        // The same sixteen tips as in the band test, here counted from 1. They are read from the
        // outline, so they follow the table.
        for (int32_t part : {1, 12, 25, 38, 50, 63, 75, 88, 101, 112, 125, 138, 150, 163, 175, 188})
            tips434.push_back(sun->Parts(part - 1)->Ps());
        // the single part that stands for two, and its joints moved by 0.001
        tips434.push_back({0.41f, 0.132f});
        tips434.push_back({0.465f, 0.177f});
    }
    // The empty list for 435 is meant literally: no point can match, so any turn above 3 degrees
    // fails and the outline has to be smooth all round.
    const std::vector<std::pair<int32_t, std::vector<TGPPointF>>> forms = {
        {424, {{0.921f, 0.8f}, {0.079f, 0.8f}, {0.079f, 0.2f}, {0.921f, 0.2f}, {0.501f, 0}, {0.501f, 1}}},
        {426, notches426},
        {427, corners427},
        {431, {{0.502f, 0}, {0.502f, 1}, {0.946f, 0.325f}, {0.942f, 0.684f}, {0.06f, 0.678f}, {0.064f, 0.318f}}},
        {432, {{0.5f, 0}, {0.5f, 1}, {1, 0.5f}, {0, 0.5f}, {0.833f, 0.316f}, {0.167f, 0.316f}, {0.833f, 0.684f},
               {0.167f, 0.684f}}},
        {434, tips434},
        {435, {}},
        {436, {{0.711f, 0.977f}, {0.345f, 0.013f}, {0.14f, 0.501f}, {0.852f, 0.526f}}},
    };
    for (const auto& [form, corners] : forms) {
        const auto p = Built(form);
        const std::vector<double> angles = kit::JoinAngles(*p);
        for (int32_t i = 0; i < p->PartCount(); ++i) {
            // Turns to either side count, hence the absolute value.
            if (std::abs(angles[size_t(i)]) <= 3)
                continue;
            // The angle with index i belongs to the joint after part i, which is the end of that
            // part; the last one is the closing joint.
            const TGPPointF at = p->Parts(i)->Pe();
            const bool named = std::any_of(corners.begin(), corners.end(), [&](const TGPPointF& q) {
                return std::hypot(q.X - at.X, q.Y - at.Y) <= 0.006;
            });
            EXPECT_TRUE(named) << form << " turns by " << angles[size_t(i)] << " after part " << i + 1 << " at "
                               << at.X << ", " << at.Y;
        }
    }
}

// ---------------------------------------------------------------- contact sheet

// The forms in 256-pixel cells: filled, the start (ring) and direction (stroke along the first
// part), the suns' radius bands as circles; then their thumbnails. Saved when QOR_FORM_SHEETS names
// a folder.
TEST(LeavesToGalaxies, ContactSheetWhenAsked)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("QOR_FORM_SHEETS"));
    // An unset and an empty variable are treated alike, so an ordinary run writes no file.
    if (folder.isEmpty())
        GTEST_SKIP() << "QOR_FORM_SHEETS not set";
    constexpr int32_t columns = 5, side = 256;
    const std::vector<TFormFacts>& facts = Facts();
    // Rounded up, so that a last row that is not full still gets its space: 15 forms in 5 columns
    // give (15 + 4) / 5 = 3 rows. The extra 80 pixels below hold the thumbnails.
    const int32_t rows = int32_t((facts.size() + columns - 1) / columns);
    TBitmap sheet(columns * side, rows * side + 80, pf24bit);
    sheet.Image().fill(0xFFFFFFFF);
    {
        // The graphics object lives only in this block, so it is gone before the thumbnails are
        // drawn on the same canvas and the image is saved.
        TMyGraphics g(sheet.Canvas(), true, true);
        for (size_t i = 0; i < facts.size(); ++i) {
            const int32_t form = facts[i].Form;
            // Index 7 stands in column 2 and row 1, which gives the corner (512, 256). The
            // division is a whole-number one and must come before the multiplication.
            const TGPRectF cell{float(int32_t(i) % columns * side), float(int32_t(i) / columns * side), side, side};
            // The margin of 12 pixels leaves room for the start ring, which reaches about 7 pixels
            // beyond a start on the edge of the outline.
            const TGPRectF r{cell.X + 12, cell.Y + 12, cell.Width - 24, cell.Height - 24};
            const TGPExtPolygon p(nullptr, TGPExtShapeForm(form), 0.2f, 0.2f, 0.2f, 0.2f);
            TGPGraphicsPath path(FillModeAlternate);
            p.AddPath(&path, r);
            const TGPSolidBrush fill(0xFFB0E0E6);
            g.FillPath(&fill, &path);
            const TGPPen outline(0xFF606060, 1);
            g.DrawPath(&outline, &path);
            // Takes a point of the unit square to its place in the cell, as the path above is
            // scaled by the same rectangle.
            const auto at = [&r](const TGPPointF& q) { return TGPPointF{r.X + q.X * r.Width, r.Y + q.Y * r.Height}; };
            // The limits checked by the band test, repeated by hand; a changed band has to be
            // changed in both places.
            const std::vector<double> bands = form == 434 ? std::vector<double>{0.324, 0.339}
                                              : form == 435 ? std::vector<double>{0.349, 0.35, 0.499, 0.501}
                                              : form == 433 ? std::vector<double>{0.345, 0.348, 0.5}
                                                            : std::vector<double>{};
            const TGPPen band(0xFF00A000, 1);
            for (double b : bands)
                g.DrawEllipse(&band, r.X + float((0.5 - b) * r.Width), r.Y + float((0.5 - b) * r.Height),
                              float(2 * b * r.Width), float(2 * b * r.Height));
            const TGPPointF start = at(p.Parts(0)->Ps());
            const TGPPen ring(0xFF000000, 2);
            g.DrawEllipse(&ring, start.X - 6, start.Y - 6, 12.0f, 12.0f);
            const TGPPen stroke(0xFFFF0000, 3);
            const TGPPointF mid = at(p.Parts(0)->MidPoint());
            // Drawn from the start nine tenths of the way to the middle of the first part, so the
            // ringed end of the stroke is where the outline begins.
            g.DrawLine(&stroke, start, {start.X + (mid.X - start.X) * 0.9f, start.Y + (mid.Y - start.Y) * 0.9f});
            const TGPPen frame(0xFFD0D0D0, 1);
            g.DrawRectangle(&frame, cell);
        }
    }
    for (size_t i = 0; i < facts.size(); ++i) {
        // Thumbnails of 64 pixels in steps of 76. The fifteenth ends at 14 * 76 + 8 + 64 = 1136,
        // within the sheet's width of 1280; a longer table has to keep within that width.
        const int32_t x = int32_t(i) * 76 + 8, y = rows * side + 8;
        ShapeThumbnails->DrawClipForm(sheet.Canvas(), TRect{x, y, x + 64, y + 64}, facts[i].Form);
    }
    // The folder has to exist already, since saving does not create it; otherwise the test fails
    // here.
    EXPECT_TRUE(sheet.Image().save(folder + QStringLiteral("/leaves-to-galaxies.png")));
}

} // namespace leaves_to_galaxies
