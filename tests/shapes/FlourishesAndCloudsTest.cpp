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

// "C4 L C2" -> "CCCCLCC"
std::string Kinds(const std::string& spec)
{
    std::string r;
    size_t i = 0;
    while (i < spec.size()) {
        if (spec[i] == ' ') {
            ++i;
            continue;
        }
        const char kind = spec[i++];
        int n = 0;
        while (i < spec.size() && std::isdigit(static_cast<unsigned char>(spec[i])))
            n = n * 10 + (spec[i++] - '0');
        r += std::string(size_t(n ? n : 1), kind);
    }
    return r;
}

constexpr float Free = -1; // a start or box the tables leave open

struct TOutlineFacts
{
    std::string Sequence;
    TGPPointF Start{Free, Free};
    kit::TBox Box{Free, Free, Free, Free};
    bool Hole = false;
};

struct TFormFacts
{
    int32_t Form;
    std::vector<TOutlineFacts> Outlines;
    TGPRectF Rect; // empty: no text
};

const TGPRectF None{0, 0, 0, 0};
const TGPRectF CloudText{0.17f, 0.18f, 0.64f, 0.334f};
const kit::TBox Square{0, 0, 1, 1};
constexpr bool Hole = true;

std::vector<TOutlineFacts> Repeated(const std::string& sequence, int n)
{
    return std::vector<TOutlineFacts>(size_t(n), TOutlineFacts{sequence});
}

std::vector<TOutlineFacts> Join(std::vector<TOutlineFacts> a, const std::vector<TOutlineFacts>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// From the form tables.
const std::vector<TFormFacts>& Facts()
{
    const std::string f362 = "L C L C7 L C6 L C6 L2 C11 L C6 L", f363 = "C6 L C11 L2 C6 L C6 L C7 L C L2";
    const std::string f364 = "L C L C7 L C6 L C5 L2 C11 L C6 L", f365 = "C6 L C11 L2 C5 L C6 L C7 L C L2";
    const std::string f366 = "L C12 L C9 L C8 L C7", f367 = "C7 L C8 L C9 L C12 L";
    const std::string f370 = "L C2 L C6 L C6 L C5 L2 C11 L C7 L", f371 = "C7 L C11 L2 C5 L C6 L C6 L C2 L2";
    const std::string f374 = "L C13 L C9 L C9 L C7", f375 = "C7 L C9 L C9 L C13 L";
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

std::vector<TGPPointF> PointsOf(const TGPPolyBasisPart* part)
{
    if (part->PartType() == pptBezier4) {
        const auto* c = static_cast<const TGPPolyBezier4Part*>(part);
        return {c->Ps(), c->SP1(), c->SP2(), c->Pe()};
    }
    return {part->Ps(), part->Pe()};
}

std::string KindsOf(const TGPExtPolygon& p)
{
    std::string kinds;
    for (int32_t i = 0; i < p.PartCount(); ++i)
        kinds += p.Parts(i)->PartType() == pptBezier4 ? 'C' : p.Parts(i)->PartType() == pptLine ? 'L' : '?';
    return kinds;
}

bool ThreeDecimals(float v)
{
    return float(std::round(double(v) * 1000) / 1000) == v;
}

// The least distance between two flattened outlines (vertex to chord both ways).
double Gap(const TGPExtPolygon& a, const TGPExtPolygon& b)
{
    const std::vector<kit::TPt> pa = kit::Flatten(a, 2e-5), pb = kit::Flatten(b, 2e-5);
    double best = 1e9;
    for (const kit::TPt& p : pa)
        best = std::min(best, kit::PolylineDistance(p, pb));
    for (const kit::TPt& p : pb)
        best = std::min(best, kit::PolylineDistance(p, pa));
    return best;
}

bool Cross(const TGPExtPolygon& a, const TGPExtPolygon& b)
{
    const std::vector<kit::TPt> pa = kit::Flatten(a, 1e-4), pb = kit::Flatten(b, 1e-4);
    for (size_t i = 0; i < pa.size(); ++i)
        for (size_t j = 0; j < pb.size(); ++j)
            if (kit::SegmentsCross(pa[i], pa[(i + 1) % pa.size()], pb[j], pb[(j + 1) % pb.size()]))
                return true;
    return false;
}

TEST(FlourishesAndClouds, FactsOfEveryForm)
{
    ASSERT_EQ(Facts().size(), 23u);
    int32_t outlines = 0, cubic201 = 0, line201 = 0;
    for (const TFormFacts& f : Facts()) {
        SCOPED_TRACE(f.Form);
        ASSERT_TRUE(IsCompositeForm(f.Form));
        ASSERT_EQ(CatalogueEntryError(f.Form), QString());
        const TGPExtPolygons shape{TGPExtShapeForm(f.Form)};
        ASSERT_EQ(shape.Count(), int32_t(f.Outlines.size()));
        double area = 0;
        kit::TBox whole{1, 1, 0, 0};
        for (int32_t k = 0; k < shape.Count(); ++k) {
            SCOPED_TRACE(k + 1);
            const TGPExtPolygon& p = *shape.Polygons(k);
            const TOutlineFacts& o = f.Outlines[size_t(k)];
            const std::string kinds = KindsOf(p);
            EXPECT_EQ(kinds, Kinds(o.Sequence));
            if (f.Form >= 374) {
                ++outlines;
                cubic201 += int32_t(std::count(kinds.begin(), kinds.end(), 'C'));
                line201 += int32_t(std::count(kinds.begin(), kinds.end(), 'L'));
            }
            if (o.Start.X != Free)
                EXPECT_EQ(p.Parts(0)->Ps(), o.Start);
            const int32_t n = p.PartCount();
            for (int32_t i = 0; i < n; ++i) {
                EXPECT_EQ(std::memcmp(&p.Parts(i)->Ps(), &p.Parts((i + n - 1) % n)->Pe(), sizeof(TGPPointF)), 0)
                    << "part " << i + 1;
                EXPECT_FALSE(p.Parts(i)->Ps() == p.Parts(i)->Pe()) << "part " << i + 1;
                for (const TGPPointF& q : PointsOf(p.Parts(i)))
                    EXPECT_TRUE(ThreeDecimals(q.X) && ThreeDecimals(q.Y) && q.X >= 0 && q.X <= 1 && q.Y >= 0 && q.Y <= 1)
                        << "part " << i + 1;
            }
            const kit::TBox box = kit::ControlBounds(p);
            for (const auto& [got, want] : {std::pair{box.MinX, o.Box.MinX}, std::pair{box.MinY, o.Box.MinY},
                                            std::pair{box.MaxX, o.Box.MaxX}, std::pair{box.MaxY, o.Box.MaxY}})
                if (want != Free)
                    EXPECT_EQ(float(got), float(want));
            whole = {std::min(whole.MinX, box.MinX), std::min(whole.MinY, box.MinY), std::max(whole.MaxX, box.MaxX),
                     std::max(whole.MaxY, box.MaxY)};
            EXPECT_EQ(kit::Clockwise(p), !o.Hole);
            EXPECT_FALSE(kit::SelfCrossing(p));
            EXPECT_EQ(p.InnerRect(), k == 0 ? f.Rect : None);
            area += kit::SignedArea(p);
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
        EXPECT_EQ(shape.Current(), shape.Polygons(shape.Count() - 1));
        EXPECT_FALSE(shape.CanDeform());
        // holes run the other way, so the signed areas add up to the even-odd area
        EXPECT_NEAR(kit::RasterFraction(shape, 600), area, 0.01 * area);
    }
    EXPECT_EQ(outlines, 52);
    EXPECT_EQ(cubic201, 538);
    EXPECT_EQ(line201, 125);
}

// The first outline of the flourishes reaches the four sides with its drawn curve.
TEST(FlourishesAndClouds, TheFlourishCurveReachesTheSides)
{
    for (int32_t form = 362; form <= 377; ++form) {
        const TGPExtPolygons shape{TGPExtShapeForm(form)};
        const kit::TBox tight = kit::TightBounds(*shape.Polygons(0));
        EXPECT_NEAR(tight.MinX, 0, 1e-6) << form;
        EXPECT_NEAR(tight.MinY, 0, 1e-6) << form;
        EXPECT_NEAR(tight.MaxX, 1, 1e-6) << form;
        EXPECT_NEAR(tight.MaxY, 1, 1e-6) << form;
    }
}

} // namespace flourishes_and_clouds
