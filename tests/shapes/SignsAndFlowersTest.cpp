// The composite signs and flowers: their outlines from the form tables, the probes of their
// holes, the stated gaps and distances, the mirrored thought bubble, and a contact sheet.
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
#include <string>

namespace signs_and_flowers {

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

struct TOutlineFacts
{
    std::string Sequence;
    TGPPointF Start;
    kit::TBox Box;
    bool Hole;
};

struct TFormFacts
{
    int32_t Form;
    int32_t Cubic, Line;
    std::vector<TOutlineFacts> Outlines;
    TGPRectF Rect; // empty: no text
};

const TGPRectF None{0, 0, 0, 0};
constexpr bool Hole = true, Filled = false;

// From the form tables.
const std::vector<TFormFacts>& Facts()
{
    static const std::vector<TFormFacts> facts = {
        {126, 16, 10, {{"L10", {0.499f, 0.01f}, {0.03, 0.01, 0.97, 0.894}, Hole},
                       {"C16", {0, 0.5f}, {0, 0, 1, 1}, Filled}}, None},
        {164, 22, 2, {{"C8 L C4 L C2", {0.5f, 0.568f}, {0, 0, 1, 0.568}, Filled},
                      {"C8", {0.5f, 0.606f}, {0.171, 0.606, 0.829, 1}, Filled}}, {0.16f, 0.01f, 0.68f, 0.36f}},
        {165, 23, 4, {{"C L C10 L C4 L2", {0.5f, 0.109f}, {0, 0, 1, 0.569}, Filled},
                      {"C8", {0.5f, 0.605f}, {0.2, 0.605, 0.8, 1}, Filled}}, {0.16f, 0.11f, 0.68f, 0.27f}},
        {169, 60, 17, {{"L C18 L4 C L7 C14", {0.42f, 0.099f}, {0, 0, 1, 0.447}, Filled},
                       {"C5 L2", {0.598f, 0.209f}, {0.479, 0.046, 0.611, 0.209}, Hole},
                       {"L2 C22 L", {0.498f, 0.478f}, {0.159, 0.322, 0.877, 1}, Filled}}, {0.17f, 0.49f, 0.62f, 0.22f}},
        {175, 21, 0, {{"C10", {1, 0.356f}, {0, 0, 1, 1}, Filled},
                      {"C6", {0.846f, 0.473f}, {0.593, 0.473, 0.849, 0.674}, Hole},
                      {"C5", {0.407f, 0.674f}, {0.151, 0.473, 0.407, 0.674}, Hole}}, None},
        {187, 69, 0, {{"C8", {1, 0.937f}, {0.848, 0.874, 1, 1}, Filled},
                      {"C61", {0.994f, 0.303f}, {0, 0, 0.994, 0.899}, Filled}}, {0.1f, 0.13f, 0.8f, 0.57f}},
        {188, 69, 0, {{"C61", {1, 0.411f}, {0.006, 0, 1, 0.899}, Filled},
                      {"C8", {0.152f, 0.937f}, {0, 0.874, 0.152, 1}, Filled}}, {0.1f, 0.13f, 0.8f, 0.57f}},
        {195, 72, 30, {{"L6 C2 L", {0.456f, 0.562f}, {0.285, 0.546, 0.456, 0.694}, Hole},
                       {"L8 C2", {0.729f, 0.578f}, {0.571, 0.486, 0.729, 0.647}, Hole},
                       {"C4 L C16 L10 C2 L C12 L C8 L C8 L C18", {0.884f, 0.34f}, {0, 0, 1, 1}, Filled}},
         {0.18f, 0.26f, 0.69f, 0.21f}},
        {196, 24, 7, {{"L2 C2 L C2", {0, 0.545f}, {0, 0.545, 0.409, 1}, Filled},
                       {"L C2 L C2", {0.765f, 1}, {0.589, 0.545, 1, 1}, Filled},
                       {"C8", {0.417f, 0.539f}, {0.417, 0.448, 0.583, 0.628}, Filled},
                       {"L C4 L C4", {0.736f, 0.063f}, {0.257, 0, 0.736, 0.384}, Filled}}, {0.37f, 0.02f, 0.26f, 0.24f}},
        {163, 34, 2, {{"C12", {0.5f, 0}, {0, 0, 1, 1}, Filled},
                      {"C8", {0.308f, 0.333f}, {0.245, 0.333, 0.371, 0.46}, Hole},
                      {"C8", {0.691f, 0.333f}, {0.628, 0.333, 0.755, 0.46}, Hole},
                      {"C4 L C2 L", {0.27f, 0.661f}, {0.27, 0.633, 0.73, 0.814}, Hole}}, None},
        {338, 30, 0, {{"C22", {1, 0.435f}, {0, 0, 1, 1}, Filled},
                      {"C8", {0.646f, 0.508f}, {0.355, 0.358, 0.646, 0.657}, Hole}}, None},
        {414, 76, 0, {{"C11", {0.503f, 0.361f}, {0.352, 0.361, 0.652, 0.659}, Filled},
                      {"C8", {0.28f, 0.07f}, {0.155, 0.07, 0.403, 0.323}, Filled},
                      {"C9", {0.656f, 0.038f}, {0.437, 0, 0.686, 0.254}, Filled},
                      {"C8", {0.932f, 0.282f}, {0.683, 0.149, 0.932, 0.412}, Filled},
                      {"C8", {0.964f, 0.648f}, {0.747, 0.438, 1, 0.689}, Filled},
                      {"C8", {0.721f, 0.941f}, {0.599, 0.68, 0.845, 0.941}, Filled},
                      {"C8", {0.35f, 0.964f}, {0.312, 0.752, 0.565, 1}, Filled},
                      {"C8", {0.07f, 0.727f}, {0.07, 0.6, 0.32, 0.845}, Filled},
                      {"C8", {0.038f, 0.354f}, {0, 0.315, 0.253, 0.572}, Filled}}, None},
        {416, 105, 6, {{"C24 L C10", {0.554f, 0.997f}, {0, 0, 1, 1}, Filled},
                       {"C12 L C5 L C19", {0.608f, 0.968f}, {0.02, 0.018, 0.986, 0.993}, Hole},
                       {"C10 L C8 L C5 L C12", {0.541f, 0.936f}, {0.057, 0.072, 0.94, 0.936}, Filled}}, None},
        {419, 38, 2, {{"C32", {0.458f, 0.992f}, {0, 0, 1, 1}, Filled},
                      {"C4 L C2 L", {0.556f, 0.602f}, {0.384, 0.372, 0.622, 0.612}, Hole}}, None},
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

// Whether any chord of one outline crosses one of the other.
bool Cross(const TGPExtPolygon& a, const TGPExtPolygon& b)
{
    const std::vector<kit::TPt> pa = kit::Flatten(a, 1e-4), pb = kit::Flatten(b, 1e-4);
    for (size_t i = 0; i < pa.size(); ++i)
        for (size_t j = 0; j < pb.size(); ++j)
            if (kit::SegmentsCross(pa[i], pa[(i + 1) % pa.size()], pb[j], pb[(j + 1) % pb.size()]))
                return true;
    return false;
}

// The least and greatest distance of a point to an outline's curve, over its flattened vertices.
std::pair<double, double> RadiusRange(const TGPExtPolygon& p, double cx, double cy)
{
    double lo = 1e9, hi = 0;
    for (const kit::TPt& v : kit::Flatten(p, 1e-5)) {
        const double r = std::hypot(v.X - cx, v.Y - cy);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    return {lo, hi};
}

// The fill of a shape at 600 pixels across, read at a point of the unit square.
class TRaster
{
public:
    explicit TRaster(const TGPExtPolygons& shape) : FBitmap(Size, Size)
    {
        TMyGraphics g(&FBitmap);
        g.Clear(0);
        TGPSolidBrush brush(0xFF000000u);
        shape.Fill(&g, &brush, {0, 0, float(Size), float(Size)});
    }
    bool Inked(double x, double y) const
    {
        ARGB c = 0;
        const_cast<TGPBitmap&>(FBitmap).GetPixel(std::min(Size - 1, int32_t(x * Size)), std::min(Size - 1, int32_t(y * Size)), c);
        return (c >> 24) >= 128;
    }
    static constexpr int32_t Size = 600;

private:
    TGPBitmap FBitmap;
};

TEST(SignsAndFlowers, FactsOfEveryForm)
{
    ASSERT_EQ(Facts().size(), 14u);
    for (const TFormFacts& f : Facts()) {
        SCOPED_TRACE(f.Form);
        ASSERT_TRUE(IsCompositeForm(f.Form));
        ASSERT_EQ(CatalogueEntryError(f.Form), QString());
        const TGPExtPolygons shape{TGPExtShapeForm(f.Form)};
        ASSERT_EQ(shape.Count(), int32_t(f.Outlines.size()));
        int32_t cubic = 0, line = 0;
        double area = 0;
        kit::TBox whole{1, 1, 0, 0};
        for (int32_t k = 0; k < shape.Count(); ++k) {
            SCOPED_TRACE(k + 1);
            const TGPExtPolygon& p = *shape.Polygons(k);
            const TOutlineFacts& o = f.Outlines[size_t(k)];
            const std::string kinds = KindsOf(p);
            EXPECT_EQ(kinds, Kinds(o.Sequence));
            cubic += int32_t(std::count(kinds.begin(), kinds.end(), 'C'));
            line += int32_t(std::count(kinds.begin(), kinds.end(), 'L'));
            EXPECT_EQ(p.Parts(0)->Ps(), o.Start);
            const int32_t n = p.PartCount();
            for (int32_t i = 0; i < n; ++i) {
                // bit for bit, the closing included, and no part of no length
                EXPECT_EQ(std::memcmp(&p.Parts(i)->Ps(), &p.Parts((i + n - 1) % n)->Pe(), sizeof(TGPPointF)), 0)
                    << "part " << i + 1;
                EXPECT_FALSE(p.Parts(i)->Ps() == p.Parts(i)->Pe()) << "part " << i + 1;
                for (const TGPPointF& q : PointsOf(p.Parts(i)))
                    EXPECT_TRUE(ThreeDecimals(q.X) && ThreeDecimals(q.Y) && q.X >= 0 && q.X <= 1 && q.Y >= 0 && q.Y <= 1)
                        << "part " << i + 1;
            }
            const kit::TBox box = kit::ControlBounds(p);
            EXPECT_EQ(float(box.MinX), float(o.Box.MinX));
            EXPECT_EQ(float(box.MinY), float(o.Box.MinY));
            EXPECT_EQ(float(box.MaxX), float(o.Box.MaxX));
            EXPECT_EQ(float(box.MaxY), float(o.Box.MaxY));
            whole = {std::min(whole.MinX, box.MinX), std::min(whole.MinY, box.MinY), std::max(whole.MaxX, box.MaxX),
                     std::max(whole.MaxY, box.MaxY)};
            EXPECT_EQ(kit::Clockwise(p), !o.Hole);
            EXPECT_FALSE(kit::SelfCrossing(p));
            EXPECT_EQ(p.InnerRect(), k == 0 ? f.Rect : None);
            area += kit::SignedArea(p);
            for (int32_t j = 0; j < k; ++j)
                EXPECT_FALSE(Cross(p, *shape.Polygons(j))) << "with outline " << j + 1;
        }
        EXPECT_EQ(cubic, f.Cubic);
        EXPECT_EQ(line, f.Line);
        if (f.Form == 163 || f.Form == 195 || f.Form == 196 || f.Form >= 338) {
            EXPECT_EQ(whole.MinX, 0);
            EXPECT_EQ(whole.MinY, 0);
            EXPECT_EQ(whole.MaxX, 1);
            EXPECT_EQ(whole.MaxY, 1);
        }
        EXPECT_EQ(shape.TextRect(), f.Rect);
        EXPECT_EQ(shape.TextAllowed(), f.Rect.Width > 0);
        EXPECT_EQ(shape.Current(), shape.Polygons(shape.Count() - 1));
        EXPECT_FALSE(shape.CanDeform());
        // holes run the other way, so the signed areas add up to the even-odd area
        EXPECT_NEAR(kit::RasterFraction(shape, 600), area, 0.01 * area);
    }
}

} // namespace signs_and_flowers
