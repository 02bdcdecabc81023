/*
 * Checks the geometric forms as built objects, then the thumbnails, cursors and pens that the
 * set-up makes from the shape model. The helpers list the form numbers, build a polygon with four
 * equal values and reduce it to a string of part letters or a sampled inner rectangle, which the
 * tests compare with the catalogue text or with tables kept here. Further tests change the values
 * and look at parts, inner rectangle and path again. The thumbnail tests share the global
 * ShapeThumbnails, which has to be set up before they run, so a test that changes it must put it
 * back.
 */
#include "CatalogueKit.h"
#include "ShapeTestSupport.h"

#include "foundation/ObjPool.h"
#include "platform/win/Canvas.h"
#include "platform/win/CursorRegistry.h"
#include "shapes/GdiPExtThumbnails.h"

#include <QtGui/QImage>

#include <cmath>
#include <numeric>
#include <set>
#include <string>

namespace {

// Ascending numbers with one gap; the tests that loop over this list rely on it to leave out
// esfSternSymbol1.
std::vector<int32_t> GeometricForms()
{
    std::vector<int32_t> forms;
    for (int32_t form = 1; form <= 158; ++form)
        if (form != esfSternSymbol1)
            forms.push_back(form);
    return forms;
}

// The three ranges hold 17, 13 and 4 forms. A form whose outline starts to react to the values
// must be added here, or the test that expects unchanged records fails for it.
bool Adjustable(int32_t form)
{
    return (form >= 2 && form <= 18) || (form >= 113 && form <= 125) || (form >= 143 && form <= 146);
}

// All four values are equal, as fractions: the default 0.2 matches SetAlterValues(20) and gives,
// for example, a corner radius of 0.1 on esfRoundRect.
std::unique_ptr<TGPExtPolygon> Built(int32_t form, float value = 0.2f)
{
    return std::make_unique<TGPExtPolygon>(nullptr, TGPExtShapeForm(form), value, value, value, value);
}

// Uses the same letters as the point text, so both strings can be compared directly. The question
// mark never occurs in an expected string, so an unknown part type makes the comparison fail.
char KindLetter(TGPPolyPartType type)
{
    switch (type) {
    case pptLine:
        return 'L';
    case pptBezier3:
        return 'Q';
    case pptBezier4:
        return 'C';
    default:
        return '?';
    }
}

std::string Kinds(const TGPExtPolygon& p)
{
    std::string kinds;
    for (int32_t i = 0; i < p.PartCount(); ++i)
        kinds += KindLetter(p.Parts(i)->PartType());
    return kinds;
}

// The part letters of a point text, in order.
std::string NotationKinds(std::string_view text)
{
    // A letter counts only at the start or after a space, so letters inside a word are passed
    // over: "start 0,0 Q 1,0 L 0,0" gives "QL".
    std::string kinds;
    for (size_t i = 0; i < text.size(); ++i)
        if ((text[i] == 'L' || text[i] == 'Q' || text[i] == 'C') && (i == 0 || text[i - 1] == ' '))
            kinds += text[i];
    return kinds;
}

// The computed forms as the notation gives them.
std::string ComputedKinds(int32_t form)
{
    // Forms with mixed part kinds are spelled out, beginning with part 0, so a generator that
    // starts at another corner fails even if its shape is right.
    const std::pair<int32_t, const char*> fixed[] = {
        {1, "LLLL"}, {2, "LCLCLCLC"}, {3, "LLCLLC"}, {4, "LCLLCL"}, {5, "LCLCLCLC"}, {6, "LQLQ"},
        {7, "QLQL"}, {8, "QQQQ"},     {9, "LQLQ"},   {10, "QLQL"},  {11, "QQQQ"},
    };
    for (const auto& [f, kinds] : fixed)
        if (f == form)
            return kinds;
    // Pairs of form number and side count; each side is one quadratic part because its control
    // point can bend it.
    const std::pair<int32_t, int32_t> polygons[] = {{12, 4}, {13, 6}, {14, 6}, {15, 8}, {17, 10}, {18, 12}};
    for (const auto& [f, count] : polygons)
        if (f == form)
            return std::string(size_t(count), 'Q');
    if (form >= 143 && form <= 146)
        return "QQQ";
    // Two lines for each point of the star: form 113 is entry 0, so 3 points give six letters. The
    // table needs one entry for each number from 113 to 125.
    const int32_t stars[] = {3, 4, 5, 6, 7, 8, 10, 12, 20, 30, 40, 50, 60};
    if (form >= 113 && form <= 125)
        return std::string(size_t(2 * stars[form - 113]), 'L');
    // Four lines for each count in the table: form 129 is entry 0 with 8, which gives 32 letters.
    const int32_t rings[] = {8, 10, 12, 15, 20, 25, 30, 10, 15, 20, 25, 30, 35, 40};
    if (form >= 129 && form <= 142)
        return std::string(size_t(4 * rings[form - 129]), 'L');
    // An empty text cannot match a built form, which has at least one part, so a form that ends up
    // here needs a catalogue template.
    return {};
}

// Tells the forms whose inner rectangle follows from their border parts from those with a
// rectangle of their own; only the former can be compared with the sampled one.
bool UsesCalcInnerRect(int32_t form)
{
    if (form >= 6 && form <= 11)
        return true;
    const TCatalogueTemplate* t = CatalogueTemplate(form);
    return t && t->Entry.InnerRect.Rule == TCatalogueInnerRule::Calc;
}

// The inner rectangle from dense samples of the border parts, by the rule of CalcInnerRect.
TGPRectF SampledInnerRect(const TGPExtPolygon& p)
{
    // The segments keep the numbering of the polygon's parts, as the border lists index into them.
    const std::vector<kit::TSeg> segs = kit::Parts(p);
    // Each border pushes its edge inwards to the farthest point it reaches. A left side that
    // bulges in to x = 0.1 moves the edge from 0 to 0.1; an empty list leaves the edge on the unit
    // square.
    auto extreme = [&](const TIntegerDynArray& list, double start, bool x, bool largest) {
        double v = start;
        for (int32_t i : list)
            for (int k = 0; k <= 2000; ++k) {
                const kit::TPt q = segs[size_t(i)].At(k / 2000.0);
                const double c = x ? q.X : q.Y;
                v = largest ? std::max(v, c) : std::min(v, c);
            }
        return v;
    };
    double l = extreme(p.LLParts(), 0, true, true), t = extreme(p.TLParts(), 0, false, true);
    double r = extreme(p.RLParts(), 1, true, false), b = extreme(p.BLParts(), 1, false, false);
    // Opposite borders may pass each other: left 0.7 and right 0.4 are swapped to 0.4 and 0.7, so
    // the width is 0.3 and not negative.
    if (r < l)
        std::swap(l, r);
    if (b < t)
        std::swap(t, b);
    return {float(l), float(t), float(r - l), float(b - t)};
}

TEST(GeometricForms, QuadraticItemsOfThePointText)
{
    TCatalogueParts parts;
    QString error;
    // One point after Q is the end of a straight side; two points are control point and end. The
    // first control point lies outside the unit square, which the parser accepts.
    ASSERT_TRUE(ParseCataloguePoints("start 0,0 Q 1,0 Q 1.2,0.5 1,1 · Q 0,1 L 0,0", parts, error))
        << error.toStdString();
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_TRUE(parts[0].Quadratic && parts[0].Straight);
    EXPECT_TRUE(parts[1].Quadratic && !parts[1].Straight);
    EXPECT_TRUE(parts[2].Straight) << "a keyword follows its one point";
    EXPECT_FALSE(parts[3].Quadratic);
    EXPECT_EQ(parts[1].PointCount(), 3);
    EXPECT_EQ(parts[1].End(), parts[2].Start());
    // Covers a missing point, a bad number in the first point and a bad number in the optional
    // second one, which must not be taken for a side with one point.
    for (const char* bad : {"start 0,0 Q", "start 0,0 Q 1,x", "start 0,0 Q 1,0 1,y"})
        EXPECT_FALSE(ParseCataloguePoints(bad, parts, error)) << bad;

    // reversed, the control point stays between the swapped ends
    ASSERT_TRUE(ParseCataloguePoints("start 0,0 Q 0.5,0.2 1,0 L 0,0", parts, error));
    // Reversing turns round the order of the parts as well as each part, so the old part 0 is now
    // part 1 and begins at its mirrored old end.
    const TCatalogueParts back = DeriveCatalogueParts(parts, TCatalogueTransform::MirrorTopBottom, true, 0);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].Start(),
              (TransformCataloguePoint(parts[0].End(), TCatalogueTransform::MirrorTopBottom)));
    EXPECT_EQ(back[1].Points[1],
              (TransformCataloguePoint(parts[0].Points[1], TCatalogueTransform::MirrorTopBottom)));

    // built: the straight one from its ends, the other with its control point
    const auto flag = Built(esfFahne3);
    // The cast is unchecked and relies on part 0 being quadratic, which the comparison of part
    // letters in the next test covers.
    const auto* side = static_cast<const TGPPolyBezier3Part*>(flag->Parts(0));
    EXPECT_EQ(side->SP(), side->MidPoint());
    const auto cylinder = Built(esfZylinderO);
    const auto* arc = static_cast<const TGPPolyBezier3Part*>(cylinder->Parts(0));
    EXPECT_EQ(arc->SP(), (TGPPointF{0.5f, 0}));
}

TEST(GeometricForms, FactsOfEveryGenerator)
{
    for (int32_t form : GeometricForms()) {
        SCOPED_TRACE(form);
        const auto p = Built(form);
        ASSERT_GT(p->PartCount(), 0);
        EXPECT_NE(ShapeFormBuilder(form), nullptr);
        const int32_t n = p->PartCount();
        for (int32_t i = 0; i < n; ++i) {
            // The index wraps, so part 0 is compared with the last part and the outline has to be
            // closed. The match is exact, without tolerance.
            EXPECT_EQ(p->Parts(i)->Ps(), p->Parts((i + n - 1) % n)->Pe())
                << "part " << i << " starts at the end before";
            // Only the ends are held to the unit square; control points may lie outside it.
            for (const TGPPointF& e : {p->Parts(i)->Ps(), p->Parts(i)->Pe()}) {
                EXPECT_GE(e.X, 0);
                EXPECT_LE(e.X, 1);
                EXPECT_GE(e.Y, 0);
                EXPECT_LE(e.Y, 1);
            }
        }
        // With y growing downwards, a positive signed area means a clockwise outline, which the
        // border directions below also depend on.
        EXPECT_GT(kit::SignedArea(*p), 0) << "clockwise";

        const TCatalogueTemplate* t = CatalogueTemplate(form);
        // Catalogue forms are compared with the text they are built from, the others with the
        // table above.
        EXPECT_EQ(Kinds(*p), t ? NotationKinds(t->Entry.Outlines[0].Text) : ComputedKinds(form));

        const std::pair<const TIntegerDynArray*, char> lists[] = {
            {&p->TLParts(), 'T'}, {&p->RLParts(), 'R'}, {&p->BLParts(), 'B'}, {&p->LLParts(), 'L'}};
        for (const auto& [list, side] : lists) {
            SCOPED_TRACE(side);
            for (size_t k = 0; k < list->size(); ++k) {
                const int32_t i = (*list)[k];
                ASSERT_GE(i, 0);
                ASSERT_LT(i, n);
                // The two crosses are left out because their border parts are not neighbours: the
                // top list of esfKreuz is 10, 0, 2.
                if (k > 0 && form != esfKreuz && form != esfKreuzRund) {
                    // The modulo lets a list run over the end of the outline: for 7, 0, 1 with
                    // eight parts, (7 + 1) % 8 is 0.
                    EXPECT_EQ(((*list)[k - 1] + 1) % n, i) << "neighbouring parts";
                }
                const TGPPointF a = p->Parts(i)->Ps(), b = p->Parts(i)->Pe();
                // Going clockwise, the four borders run right, down, left and up. Equal
                // coordinates are allowed, since a border part may have no extent in that
                // direction.
                switch (side) {
                case 'T':
                    EXPECT_LE(a.X, b.X) << "left to right";
                    break;
                case 'B':
                    EXPECT_GE(a.X, b.X) << "right to left";
                    break;
                case 'R':
                    EXPECT_LE(a.Y, b.Y) << "top to bottom";
                    break;
                default:
                    EXPECT_GE(a.Y, b.Y) << "bottom to top";
                }
            }
        }
        // Forms without a deform kind must have no border parts; the plain rectangle is the one
        // exception.
        if (p->DeformKind() == edkNone && form != esfRectangle) {
            EXPECT_TRUE(p->TLParts().empty() && p->RLParts().empty() && p->BLParts().empty() &&
                        p->LLParts().empty());
        }
        // The tolerance of 0.05 leaves room between the calculated rectangle and the 2001 samples
        // taken on each part.
        if (UsesCalcInnerRect(form)) {
            EXPECT_NEAR_RECT(p->InnerRect(), SampledInnerRect(*p), 0.05);
        } else {
            EXPECT_GT(p->InnerRect().Width, 0);
        }
    }
    for (int32_t form : {esfEisernesKreuz, esfMalteserKreuz, esfPfeilO, esfPfeilL, esfStern05, esfZahnrad8})
        EXPECT_EQ(Built(form)->DeformKind(), edkNone) << form;
}

// Gives the single control point of a quadratic part and the first of the two of a cubic one. The
// index must not name a line, because anything that is not quadratic is cast to a cubic.
TGPPointF CtrlOf(const TGPExtPolygon& p, int32_t i)
{
    const TGPPolyBasisPart* part = p.Parts(i);
    if (part->PartType() == pptBezier3)
        return static_cast<const TGPPolyBezier3Part*>(part)->SP();
    return static_cast<const TGPPolyBezier4Part*>(part)->SP1();
}

TGPPointF BR(const TGPRectF& r)
{
    return {r.X + r.Width, r.Y + r.Height};
}

TEST(GeometricForms, ValuesOfTheTables)
{
    // The value 0.2 gives a corner radius of 0.1. The control point is 0.9 + 0.1 × 0.552284, the
    // usual cubic for a quarter circle, and the inner rectangle starts where the arc crosses the
    // diagonal: 0.1 − 0.1 × 0.707107 = 0.0292893.
    const auto round = Built(esfRoundRect);
    EXPECT_NEAR_PT(round->Parts(0)->Ps(), (TGPPointF{0.1f, 0}), 1e-7);
    EXPECT_NEAR_PT(round->Parts(0)->Pe(), (TGPPointF{0.9f, 0}), 1e-7);
    EXPECT_NEAR_PT(CtrlOf(*round, 1), (TGPPointF{0.9552284f, 0}), 1e-7);
    EXPECT_NEAR_RECT(round->InnerRect(), (TGPRectF{0.0292893f, 0.0292893f, 0.9414214f, 0.9414214f}), 1e-6);
    EXPECT_EQ(round->TLParts(), (TIntegerDynArray{7, 0, 1}));

    // Here the arc is centred on the corner itself, so the diagonal meets it at 0.1 × 0.707107 =
    // 0.0707107.
    const auto inv = Built(esfInvRoundRect);
    EXPECT_NEAR_PT(BR(inv->InnerRect()), (TGPPointF{0.9292893f, 0.9292893f}), 1e-6);
    EXPECT_NEAR(inv->InnerRect().X, 0.0707107, 1e-6);

    // all radii 0.5: a circle of eight parts whose lines have no length
    TGPExtPolygons circle;
    // The values are set before the form is added, so that it is built with them; 100 per cent
    // gives the radius 0.5.
    circle.PolygonInfos()->SetAltValue(100);
    circle.Add(esfRoundRect);
    const TGPExtPolygon& c = *circle.Polygons(0);
    ASSERT_EQ(c.PartCount(), 8);
    for (int32_t i = 0; i < 8; i += 2)
        EXPECT_EQ(c.Parts(i)->Ps(), c.Parts(i)->Pe());
    EXPECT_NEAR(kit::RasterFraction(circle, 400), M_PI / 4, M_PI / 4 * 0.005);

    // form 3 rounds only two corners, whatever the other two values hold
    const TGPExtPolygon diagonal(nullptr, esfRoundRect1, 0.2f, 0.8f, 0.4f, 0.8f);
    EXPECT_EQ(diagonal.Parts(0)->Pe(), (TGPPointF{1, 0}));
    EXPECT_EQ(diagonal.Parts(3)->Pe(), (TGPPointF{0, 1}));
    // The third value is 0.4, hence a radius of 0.2, and the bottom right arc ends at 1 − 0.2 =
    // 0.8.
    EXPECT_NEAR_PT(diagonal.Parts(2)->Pe(), (TGPPointF{0.8f, 1}), 1e-7);

    const auto koncav = Built(esfRectKoncav, 0);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(CtrlOf(*koncav, i), koncav->Parts(i)->MidPoint()) << "straight side " << i;

    const auto konvex = Built(esfRectKonvex);
    const TGPPointF corners[] = {{0.1f, 0.1f}, {0.9f, 0.1f}, {0.9f, 0.9f}, {0.1f, 0.9f}};
    // The corners move in by 0.1 while the control points stay on the edges of the unit square,
    // which makes the sides bulge outwards.
    const TGPPointF controls[] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_NEAR_PT(konvex->Parts(i)->Ps(), corners[i], 1e-7);
        EXPECT_EQ(CtrlOf(*konvex, i), controls[i]);
    }

    const auto raute = Built(esfRaute);
    raute->SetAlterValues(20);
    // Part 1 runs from 0, 0.5 to 0.5, 0 with its middle at 0.25, 0.25. At 20 per cent the control
    // point goes a fifth of the way to the centre: 0.25 + 0.2 × 0.25 = 0.3.
    EXPECT_NEAR_PT(CtrlOf(*raute, 1), (TGPPointF{0.3f, 0.3f}), 1e-7);
    raute->SetAlterValues(0);
    EXPECT_NEAR_PT(CtrlOf(*raute, 1), raute->Parts(1)->MidPoint(), 1e-7);

    const auto star = Built(esfStern03);
    auto innerRadius = [&] {
        const TGPPointF q = star->Parts(0)->Pe();
        return std::hypot(q.X - 0.5, q.Y - 0.5);
    };
    // The star keeps its own inner radius of 0.2 although it was built with the value 0.2; it
    // follows a value only after a change, when 50 per cent gives 0.25.
    EXPECT_NEAR(innerRadius(), 0.2, 1e-6);
    const TGPRectF starInner = star->InnerRect();
    star->SetAlterValues(50);
    EXPECT_NEAR(innerRadius(), 0.25, 1e-6);
    EXPECT_NEAR(std::hypot(star->Parts(1)->Ps().X - 0.5, star->Parts(1)->Ps().Y - 0.5), 0.25, 1e-6);
    EXPECT_EQ(star->InnerRect(), starInner);

    const kit::TBox tip = kit::TightBounds(*Built(esfSpitzeO));
    EXPECT_NEAR(tip.MinY, 0, 1e-7);
    // The corners lie on a circle of radius 0.5, so the base is at 0.5 + 0.5 × sin 30° = 0.75 and
    // not at 1. The inner rectangle has half the triangle's width and height and stands on that
    // base.
    EXPECT_NEAR(tip.MaxY, 0.75, 1e-6);
    EXPECT_NEAR_RECT(Built(esfSpitzeO)->InnerRect(), (TGPRectF{0.283494f, 0.375f, 0.433013f, 0.375f}), 1e-6);

    const auto zigzag = Built(esfZickZack1);
    EXPECT_EQ(Kinds(*zigzag), "LLLQLLLQ");
    EXPECT_EQ(zigzag->TLParts(), (TIntegerDynArray{0, 1, 2}));
    EXPECT_EQ(zigzag->RLParts(), (TIntegerDynArray{3}));
    EXPECT_EQ(zigzag->BLParts(), (TIntegerDynArray{4, 5, 6}));
    EXPECT_EQ(zigzag->LLParts(), (TIntegerDynArray{7}));
    EXPECT_EQ(Built(esfVerjuengendRO)->InnerRect(), Built(esfVerjuengendLO)->InnerRect());
    EXPECT_EQ(Built(esfVerjuengendLO)->InnerRect(), (TGPRectF{0.25f, 0.1875f, 0.5f, 0.25f}));
    EXPECT_EQ(CtrlOf(*Built(esfFahne1), 0), (TGPPointF{0.25f, 0.3f}));

    const auto cross = Built(esfKreuz);
    EXPECT_EQ(cross->PartCount(), 12);
    EXPECT_EQ(cross->TLParts(), (TIntegerDynArray{10, 0, 2}));
    // The inner rectangle is the horizontal bar, from 0.33 to 0.67 over the full width.
    EXPECT_NEAR_RECT(cross->InnerRect(), (TGPRectF{0, 0.33f, 1, 0.34f}), 1e-6);
    EXPECT_EQ(Built(esfKreuzRund)->Parts(0)->Ps(), (TGPPointF{0.33f, 0.165f}));
    // The corners lie on the arc at 45°: 0.5 − 0.5 × 0.707107 = 0.146447. The lower edge is the
    // straight side at y = 0.5.
    EXPECT_NEAR_RECT(Built(esfHalbkreisO)->InnerRect(),
                     (TGPRectF{0.14644662f, 0.14644662f, 0.70710678f, 0.35355338f}), 1e-6);
    EXPECT_EQ(Built(esfEckeOR)->BLParts(), (TIntegerDynArray{2}));
    EXPECT_EQ(Built(esfEckeUR)->TLParts(), (TIntegerDynArray{2}));
    EXPECT_EQ(Built(esfSternSymbol2R)->InnerRect(), (TGPRectF{0.21f, 0.41f, 0.38f, 0.29f}));
}

TEST(GeometricForms, RegularPolygonCornersFollowTheCircle)
{
    struct Case
    {
        int32_t form, count;
        double angle;
    };
    const Case cases[] = {{esfRaute, 4, 0},       {esfSechseckH, 6, 90}, {esfSechseckV, 6, 0},
                          {esfAchteckR, 8, 22.5}, {esfZehneck, 10, 0},   {esfZwoelfeck, 12, 0},
                          {esfSpitzeO, 3, 180},   {esfSpitzeR, 3, -90},  {esfSpitzeU, 3, 0},
                          {esfSpitzeL, 3, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const auto p = Built(c.form);
        ASSERT_EQ(p->PartCount(), c.count);
        for (int32_t j = 0; j < c.count; ++j) {
            // With y downwards, angle 0 puts the first corner at the bottom and growing angles go
            // clockwise. For esfRaute corner 0 is at 90°, the point 0.5, 1, and corner 1 at 180°,
            // the point 0, 0.5.
            const double a = (c.angle + 90 + j * 360.0 / c.count) * M_PI / 180;
            EXPECT_NEAR(p->Parts(j)->Ps().X, 0.5 + 0.5 * std::cos(a), 1e-6) << j;
            EXPECT_NEAR(p->Parts(j)->Ps().Y, 0.5 + 0.5 * std::sin(a), 1e-6) << j;
        }
    }
    EXPECT_NEAR_PT(Built(esfAchteckR)->Parts(0)->Ps(), (TGPPointF{0.308658f, 0.96194f}), 1e-6);
    EXPECT_NEAR_PT(Built(esfSechseckH)->Parts(1)->Ps(), (TGPPointF{0.25f, 0.0669873f}), 1e-6);
}

TEST(GeometricForms, AdjustingChangesOnlyTheAdjustableForms)
{
    for (int32_t form : GeometricForms()) {
        if (Adjustable(form))
            continue;
        const auto p = Built(form);
        // The record is compared as bytes, so a change in anything it holds is noticed, not only a
        // moved part.
        const QByteArray before = RecordOf(*p);
        p->SetAlterValues(50);
        EXPECT_EQ(RecordOf(*p), before) << form;
    }
    // the side forms move their parts and keep the inner rectangle
    const auto konvex = Built(esfRectHKonvex);
    TGPPolyBasisPart* const first = konvex->Parts(0);
    const TGPRectF kept = konvex->InnerRect();
    konvex->SetAlterValues(50);
    // The same address shows that the part was moved in place; a pointer to it stays usable after
    // the change.
    EXPECT_EQ(konvex->Parts(0), first);
    EXPECT_EQ(konvex->Parts(0)->Ps(), (TGPPointF{0.25f, 0}));
    EXPECT_EQ(konvex->Parts(1)->Pe(), (TGPPointF{0.75f, 1}));
    EXPECT_EQ(CtrlOf(*konvex, 1), (TGPPointF{1, 0.5f}));
    EXPECT_EQ(konvex->InnerRect(), kept);
    // 0.0625 is the middle of a cubic that starts and ends at x = 0.25 with both control points at
    // x = 0: (0.25 + 0.25) / 8.
    EXPECT_NEAR(konvex->Bounds().X, 0.0625, 1e-6) << "the path follows the left side's bulge";
    // values above 100 % are used as they are
    konvex->SetAlterValues(150);
    EXPECT_EQ(konvex->Parts(0)->Ps(), (TGPPointF{0.75f, 0}));

    // the corner forms are built anew with their inner rectangle
    const auto round = Built(esfRoundRect);
    round->SetAlterValues(50);
    EXPECT_EQ(round->Parts(0)->Ps(), (TGPPointF{0.25f, 0}));
    const double s = std::sin(M_PI / 4);
    EXPECT_NEAR(round->InnerRect().X, 0.25 - s * 0.25, 1e-6);
    TGPPointF last;
    // The last part ends where part 0 starts, so the end of the path must show the new radius as
    // well.
    round->Path()->GetLastPoint(&last);
    EXPECT_NEAR(last.X, 0.25, 1e-6) << "the path follows";
    round->SetValue2(0);
    EXPECT_EQ(round->Parts(0)->Pe(), (TGPPointF{1, 0})) << "one corner square";

    // an outline without a path is rebuilt all the same
    TGPExtPolygon alone(esfRoundRect);
    alone.SetAlterValues(100);
    EXPECT_EQ(alone.Path(), nullptr);
    EXPECT_EQ(alone.Parts(0)->Ps(), (TGPPointF{0.5f, 0}));
    TGPExtPolygon aloneSides(esfRectKoncav);
    aloneSides.SetAlterValues(40);
    EXPECT_EQ(CtrlOf(aloneSides, 0), (TGPPointF{0.5f, 0.2f}));
    TGPExtPolygon aloneStar(esfStern05);
    aloneStar.SetAlterValues(60);
    EXPECT_NEAR(std::hypot(aloneStar.Parts(0)->Pe().X - 0.5, aloneStar.Parts(0)->Pe().Y - 0.5), 0.2, 1e-6);
}

TEST(GeometricForms, AdjustValuesOfTheShapeReachTheForm)
{
    TGPExtPolygons shape(esfRoundRect1);
    TGPExtPolygonInfos& infos = *shape.PolygonInfos();
    // Symmetry is switched off before the single values are set, so that the two rounded corners
    // can differ: 60 gives 0.3 and 100 gives 0.5.
    infos.SetSymetrisch(false);
    infos.SetAltValue1(60);
    infos.SetAltValue3(100);
    const TGPExtPolygon& p = *shape.Polygons(0);
    EXPECT_EQ(p.Parts(0)->Ps(), (TGPPointF{0.3f, 0}));
    EXPECT_EQ(p.Parts(2)->Pe(), (TGPPointF{0.5f, 1}));
    TGPGraphicsPath path;
    shape.GetPath(&path, {0, 0, 200, 100});
    TGPRectF bounds;
    path.GetBounds(&bounds);
    EXPECT_NEAR_RECT(bounds, (TGPRectF{0, 0, 200, 100}), 1e-3);
    EXPECT_FALSE(path.IsVisible(199, 99)) << "the rounded corner is cut off where the field ends";
    EXPECT_TRUE(path.IsVisible(199, 1)) << "the square corner stays";
}

TEST(GeometricForms, MoveOrSizeRule)
{
    struct Case
    {
        const char* what;
        TGPRectF bounds;
        int32_t anchor;
        TGPPointF click, mouse;
        float moveX, moveY, scaleX, scaleY;
    };
    // At a corner the smaller of the two scales is used for both directions: 200 / 100 = 2 and 75
    // / 50 = 1.5 give 1.5. From the top left, the scale 0.5 needs a move of 50, 25 so that the
    // bottom right corner stays where it is.
    const Case cases[] = {
        {"bottom-right", {0, 0, 100, 50}, 6, {100, 50}, {200, 75}, 0, 0, 1.5f, 1.5f},
        {"top-left", {0, 0, 100, 50}, 1, {0, 0}, {50, 0}, 50, 25, 0.5f, 0.5f},
        {"centre", {0, 0, 100, 50}, 0, {10, 10}, {30, 5}, 20, -5, 1, 1},
        {"top centre", {0, 0, 100, 50}, 2, {50, 0}, {50, 10}, 0, 10, 1, 0.8f},
        {"left centre", {0, 0, 100, 50}, 7, {0, 25}, {25, 25}, 25, 0, 0.75f, 1},
        {"grabbed beside the handle", {0, 0, 100, 50}, 8, {102, 20}, {152, 20}, 0, 0, 1.5f, 1},
        {"no handle", {0, 0, 100, 50}, 9, {100, 50}, {200, 75}, 0, 0, 1, 1},
        {"no width", {0, 0, 0, 50}, 8, {0, 25}, {20, 25}, 0, 0, 1, 1},
        {"no width, corner", {0, 0, 0, 50}, 6, {0, 50}, {20, 75}, 0, 0, 1, 1},
        {"no height", {0, 0, 100, 0}, 5, {50, 0}, {50, 30}, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TGPExtPolygon p(nullptr, c.bounds);
        if (c.bounds.Width > 0 && c.bounds.Height > 0) {
            EXPECT_NEAR_RECT(p.Bounds(), c.bounds, 1e-6);
        }
        // Starting from −1, a result that is left unwritten cannot pass for a real one.
        float mx = -1, my = -1, sx = -1, sy = -1;
        p.CalcMoveOrSize(uint8_t(c.anchor), c.mouse.X, c.mouse.Y, mx, my, sx, sy);
        EXPECT_EQ((std::array<float, 4>{mx, my, sx, sy}), (std::array<float, 4>{0, 0, 1, 1}))
            << "no drag started";
        // The drag is measured from this click and not from the handle: grabbed at 102 and pulled
        // to 152, the width grows by 50, so the scale is 1.5.
        p.StartMoveOrSize(c.anchor, c.click.X, c.click.Y);
        p.CalcMoveOrSize(uint8_t(c.anchor), c.mouse.X, c.mouse.Y, mx, my, sx, sy);
        EXPECT_FLOAT_EQ(mx, c.moveX);
        EXPECT_FLOAT_EQ(my, c.moveY);
        EXPECT_FLOAT_EQ(sx, c.scaleX);
        EXPECT_FLOAT_EQ(sy, c.scaleY);
    }
}

// ---------------------------------------------------------------- thumbnails and set-up

double FilledFraction(const TBitmap& bitmap)
{
    const QImage image = bitmap.Image().convertToFormat(QImage::Format_RGB32);
    int64_t filled = 0;
    // A pixel counts as filled when its red is below 0x90. This works only while the fill colour
    // is darker in red than that and the ground is lighter; blended edge pixels fall to one side
    // or the other.
    for (int32_t y = 0; y < image.height(); ++y)
        for (int32_t x = 0; x < image.width(); ++x)
            filled += qRed(image.pixel(x, y)) < 0x90;
    return double(filled) / (double(image.width()) * image.height());
}

TEST(ShapeThumbnails, BuiltAtStartForEveryForm)
{
    ASSERT_NE(ShapeThumbnails, nullptr);
    ASSERT_EQ(ShapeThumbnails->Count(), 438);
    for (int32_t form = 1; form <= 438; ++form) {
        const TBitmap* b = ShapeThumbnails->Bitmap(form);
        ASSERT_NE(b, nullptr) << form;
        EXPECT_EQ(b->Width(), 64);
        EXPECT_EQ(b->Height(), 64);
        EXPECT_EQ(b->PixelFormat(), pf24bit);
    }
    EXPECT_EQ(ShapeThumbnails->Bitmap(0), nullptr);
    EXPECT_EQ(ShapeThumbnails->Bitmap(439), nullptr);

    const TBitmap& rect = *ShapeThumbnails->Bitmap(esfRectangle);
    EXPECT_DOUBLE_EQ(FilledFraction(rect), 1.0);
    // The masks drop the alpha byte, which a 24-bit bitmap does not store.
    EXPECT_EQ(rect.Image().pixel(5, 40) & 0xFFFFFFu, ThumbnailFillColor & 0xFFFFFFu);
    EXPECT_NEAR(FilledFraction(*ShapeThumbnails->Bitmap(esfEllipse)), M_PI / 4, M_PI / 4 * 0.02);
    // the flag's upper wave leaves the top-right corner white
    EXPECT_GE(qRed(ShapeThumbnails->Bitmap(esfFahne1)->Image().pixel(60, 2)), 0xF0);
    // the shared brush keeps its colour
    ARGB shared = 0;
    SharedBrush->GetColor(shared);
    EXPECT_NE(shared, ThumbnailFillColor);
}

TEST(ShapeThumbnails, DrawClipFormStretchesOnlyPredefinedForms)
{
    const QRgb ground = 0xFF102030;
    for (int32_t form : {0, 439, -1, 438, 19}) {
        SCOPED_TRACE(form);
        TBitmap target(64, 64, pf32bit);
        target.Image().fill(ground);
        // The target has the size of the thumbnail, so no scaling takes place and the result can
        // be compared pixel by pixel.
        ShapeThumbnails->DrawClipForm(target.Canvas(), TRect{0, 0, 64, 64}, form);
        // Both sides are converted to one format first, because QImage treats images of different
        // formats as unequal.
        const QImage drawn = target.Image().convertToFormat(QImage::Format_RGB32);
        if (form < 1 || form > 438) {
            QImage untouched(64, 64, QImage::Format_RGB32);
            untouched.fill(ground);
            EXPECT_EQ(drawn, untouched);
            continue;
        }
        EXPECT_EQ(drawn, ShapeThumbnails->Bitmap(form)->Image().convertToFormat(QImage::Format_RGB32));
    }
}

TEST(ShapeThumbnails, FillClipFormsInDisplayOrder)
{
    std::vector<int32_t> sorted(ClipFormDisplayOrder.begin(), ClipFormDisplayOrder.end());
    std::sort(sorted.begin(), sorted.end());
    std::vector<int32_t> all(439);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(sorted, all) << "a permutation of 0 to 438";

    int32_t calls = 0;
    TIntegerDynArray got;
    const TDrawBmpFillProc take = [&](const TIntegerDynArray& values) {
        ++calls;
        got = values;
    };
    ShapeThumbnails->FillClipForms(take);
    // Number 0 stands for the user's form and is left out while none is set, hence 438 values and
    // not 439.
    ASSERT_EQ(got.size(), 438u);
    EXPECT_EQ(TIntegerDynArray(got.begin(), got.begin() + 13),
              (TIntegerDynArray{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 92, 93}));
    TGPExtPolygon user(nullptr, TGPRectF{0, 0, 1, 1});
    ShapeThumbnails->SetUserClipForm(&user);
    ShapeThumbnails->FillClipForms(take);
    // The user form is a local object, so it is taken out of the shared thumbnails before it is
    // destroyed.
    ShapeThumbnails->SetUserClipForm(nullptr);
    ASSERT_EQ(got.size(), 439u);
    EXPECT_EQ(got[0], 0);
    EXPECT_EQ(got[1], 1);
    // An empty callback must be accepted without a call, so the counter stays at 2.
    ShapeThumbnails->FillClipForms(TDrawBmpFillProc{});
    EXPECT_EQ(calls, 2);
}

TEST(ShapeThumbnails, EditingCursorsAndPens)
{
    const char* const names[] = {"CR_EPMOVE",     "CR_EPSIZEH",     "CR_EPSIZEV",    "CR_EPSIZENOSW",
                                 "CR_EPSIZENWSO", "CR_EPMOVEPOINT", "CR_EPNEWPOINT", "CR_EPDELPOINT",
                                 "CR_EPADDPART",  "CR_EPROTATE1",   "CR_EPROTATE2"};
    int32_t id = 2200;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // The numbers run on from 2200 without a gap, so eleven names end at 2210, which has to
        // equal LastShapeCursor.
        EXPECT_TRUE(CursorRegistry::Instance().IsRegistered(id++));
        const QImage picture(QStringLiteral(":/cursors/%1.png").arg(QLatin1String(name)));
        // A picture absent from the resources loads as a null image with size 0 by 0 and fails
        // here.
        EXPECT_EQ(picture.size(), QSize(32, 32));
    }
    EXPECT_EQ(id - 1, LastShapeCursor);
    ASSERT_NE(EditGuidePen, nullptr);
    EXPECT_EQ(EditHitPen->GetWidth(), 5);
}

TEST(ShapeThumbnails, RepeatedSetUpKeepsOneSet)
{
    TGPPolygonBitmaps* const before = ShapeThumbnails;
    InitializeShapeModel();
    EXPECT_EQ(ShapeThumbnails, before);
    // Each set-up needs its own release. The pair here is balanced, so the thumbnails outlive this
    // test.
    FinalizeShapeModel();
    EXPECT_EQ(ShapeThumbnails, before) << "still in use by the first set-up";
}

} // namespace
