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

using kit::KindsOf;
using kit::PointsOf;
using kit::ThreeDecimals;
using kit::Gap;
using kit::Cross;

// What the tables say of one outline. FactsOfEveryForm pairs these with the outlines of the shape
// by index, so their order within a form counts.
struct TOutlineFacts
{
    // Part kinds in running order, a letter with its repeat count, one where the count is left
    // out. "C8 L C4 L C2" of form 164 means 14 cubics and 2 lines; the 8 cubics of its second
    // outline bring the form to the 22 and 2 in its row.
    std::string Sequence;
    TGPPointF Start;
    // Bounds of the points including the control points, as kit::ControlBounds gives them, in the
    // order least X, least Y, greatest X, greatest Y.
    kit::TBox Box;
    // Sets the expected direction too: a hole must run counter-clockwise, a filled outline
    // clockwise.
    bool Hole;
};

struct TFormFacts
{
    int32_t Form;
    // Totals over the form's outlines together, checked apart from the sequences, so a slip in
    // copying a sequence shows up here.
    int32_t Cubic, Line;
    std::vector<TOutlineFacts> Outlines;
    TGPRectF Rect; // empty: no text
};

// Also the expected inner rectangle of the outlines after the first, since the text rectangle sits
// on the first outline alone.
const TGPRectF None{0, 0, 0, 0};
constexpr bool Hole = true, Filled = false;

// From the form tables.
const std::vector<TFormFacts>& Facts()
{
    // Built on the first call and kept for the run, so references into it stay valid. The order of
    // the rows also sets the order of the cells and thumbnails on the contact sheet.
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
    // The pixels are read after the constructor has finished. The graphics is local to it, so
    // drawing has ended and been released before the first GetPixel.
    explicit TRaster(const TGPExtPolygons& shape) : FBitmap(Size, Size)
    {
        TMyGraphics g(&FBitmap);
        // Fully transparent ground under an opaque black brush: the alpha channel alone then tells
        // ink from ground, and a hole reads the same as the outside.
        g.Clear(0);
        TGPSolidBrush brush(0xFF000000u);
        shape.Fill(&g, &brush, {0, 0, float(Size), float(Size)});
    }
    bool Inked(double x, double y) const
    {
        ARGB c = 0;
        // GetPixel is not a const method, hence the cast; reading leaves the bitmap as it is. A
        // coordinate of 1 would give pixel 600, one past the last, and is brought back to 599.
        // Coordinates must not be negative, as the lower end is not clamped.
        const_cast<TGPBitmap&>(FBitmap).GetPixel(std::min(Size - 1, int32_t(x * Size)), std::min(Size - 1, int32_t(y * Size)), c);
        // Antialiased edge pixels carry partial alpha; from half coverage on they count as inked.
        // Probes therefore belong at least a pixel, about 0.0017 of the square, away from an edge.
        return (c >> 24) >= 128;
    }
    static constexpr int32_t Size = 600;

private:
    TGPBitmap FBitmap;
};

// Compares each form with its row: first outline by outline, then the totals and the shape as a
// whole. The later tests lean on what is established here, above all on the kinds of the parts,
// which their casts to cubic parts take for granted.
TEST(SignsAndFlowers, FactsOfEveryForm)
{
    ASSERT_EQ(Facts().size(), 14u);
    for (const TFormFacts& f : Facts()) {
        SCOPED_TRACE(f.Form);
        ASSERT_TRUE(IsCompositeForm(f.Form));
        ASSERT_EQ(CatalogueEntryError(f.Form), QString());
        const TGPExtPolygons shape{TGPExtShapeForm(f.Form)};
        // Has to stop the test on a mismatch, because the loop below uses the same index for the
        // shape's outlines and for the row's.
        ASSERT_EQ(shape.Count(), int32_t(f.Outlines.size()));
        int32_t cubic = 0, line = 0;
        double area = 0;
        // Starts inside out, least at 1 and greatest at 0, so that the first outline's box
        // replaces it. This works because the points lie within the unit square.
        kit::TBox whole{1, 1, 0, 0};
        for (int32_t k = 0; k < shape.Count(); ++k) {
            SCOPED_TRACE(k + 1);
            const TGPExtPolygon& p = *shape.Polygons(k);
            const TOutlineFacts& o = f.Outlines[size_t(k)];
            const std::string kinds = KindsOf(p);
            EXPECT_EQ(kinds, kit::ExpandKinds(o.Sequence));
            cubic += int32_t(std::count(kinds.begin(), kinds.end(), 'C'));
            line += int32_t(std::count(kinds.begin(), kinds.end(), 'L'));
            EXPECT_EQ(p.Parts(0)->Ps(), o.Start);
            const int32_t n = p.PartCount();
            for (int32_t i = 0; i < n; ++i) {
                // bit for bit, the closing included, and no part of no length
                EXPECT_EQ(std::memcmp(&p.Parts(i)->Ps(), &p.Parts((i + n - 1) % n)->Pe(), sizeof(TGPPointF)), 0)
                    << "part " << i + 1;
                EXPECT_FALSE(p.Parts(i)->Ps() == p.Parts(i)->Pe()) << "part " << i + 1;
                // Covers control points as well as ends: the tables give three decimals, and
                // nothing may reach outside the unit square.
                for (const TGPPointF& q : PointsOf(p.Parts(i)))
                    EXPECT_TRUE(ThreeDecimals(q.X) && ThreeDecimals(q.Y) && q.X >= 0 && q.X <= 1 && q.Y >= 0 && q.Y <= 1)
                        << "part " << i + 1;
            }
            const kit::TBox box = kit::ControlBounds(p);
            // The table's box is held in doubles, the shape's points are floats. 0.01 as a double
            // differs from 0.01f widened to double, so both sides are narrowed to float and can
            // then be compared exactly.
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
            // Compares with the earlier outlines only, so a pair is tested once: three outlines
            // give the pairs 2-1, 3-1 and 3-2.
            for (int32_t j = 0; j < k; ++j)
                EXPECT_FALSE(Cross(p, *shape.Polygons(j))) << "with outline " << j + 1;
        }
        EXPECT_EQ(cubic, f.Cubic);
        EXPECT_EQ(line, f.Line);
        // For these forms the outlines together must touch the four sides of the unit square,
        // though a single one need not. In 196 the left side comes from outline 1, the right from
        // outline 2, the top from outline 4 and the bottom from the first two.
        if (f.Form == 163 || f.Form == 195 || f.Form == 196 || f.Form >= 338) {
            EXPECT_EQ(whole.MinX, 0);
            EXPECT_EQ(whole.MinY, 0);
            EXPECT_EQ(whole.MaxX, 1);
            EXPECT_EQ(whole.MaxY, 1);
        }
        EXPECT_EQ(shape.TextRect(), f.Rect);
        // Text is allowed exactly where the row has a rectangle with some width; the None rows
        // have a width of 0.
        EXPECT_EQ(shape.TextAllowed(), f.Rect.Width > 0);
        // Building a form leaves its last outline as the current one.
        EXPECT_EQ(shape.Current(), shape.Polygons(shape.Count() - 1));
        EXPECT_FALSE(shape.CanDeform());
        // holes run the other way, so the signed areas add up to the even-odd area
        EXPECT_NEAR(kit::RasterFraction(shape, 600), area, 0.01 * area);
    }
}

} // namespace signs_and_flowers

namespace signs_and_flowers {

// Counts outlines from 1, as the tables and failure messages do, while Polygons counts from 0:
// Outline(s, 1) is Polygons(0). The reference points into the shape, so the shape must outlive it.
const TGPExtPolygon& Outline(const TGPExtPolygons& shape, int32_t k)
{
    return *shape.Polygons(k - 1);
}

// Asks the same question in two ways, by the kit's even-odd test on the geometry and by the pixels
// of the real fill. A failure of one alone tells whether to look at the outlines or at the
// painting.
TEST(SignsAndFlowers, ProbesThroughTheKitAndTheRaster)
{
    struct Probe
    {
        int32_t Form;
        double X, Y;
        bool Filled;
    };
    // Points chosen on both sides of the edges that matter. For example 164 at (0.5, 0.587) lies
    // between the upper outline, which ends at 0.568, and the lower one, which starts at 0.606, so
    // it must be empty; 187 at (0.84, 0.95) lies just left of the small bubble, whose box starts
    // at 0.848.
    const Probe probes[] = {
        {126, 0.5, 0.5, false}, {126, 0.5, 0.005, true}, {126, 0.02, 0.5, true},
        {175, 0.72, 0.57, false}, {175, 0.28, 0.57, false}, {175, 0.5, 0.5, true},
        {169, 0.55, 0.12, false}, {169, 0.5, 0.7, true}, {169, 0.2, 0.25, true}, {169, 0.65, 0.3, false},
        {195, 0.37, 0.61, false}, {195, 0.65, 0.56, false}, {195, 0.5, 0.3, true}, {195, 0.5, 0.99, true},
        {195, 0.52, 0.8, true},
        {196, 0.5, 0.85, false}, {196, 0.2, 0.35, false}, {196, 0.8, 0.35, false}, {196, 0.5, 0.41, false},
        {196, 0.5, 0.538, true}, {196, 0.2, 0.7, true}, {196, 0.8, 0.7, true}, {196, 0.5, 0.15, true},
        {163, 0.308, 0.397, false}, {163, 0.691, 0.397, false}, {163, 0.5, 0.78, false}, {163, 0.5, 0.2, true},
        {163, 0.5, 0.9, true},
        {338, 0.5, 0.508, false}, {338, 0.5, 0.1, true}, {338, 0.5, 0.7, true},
        {419, 0.503, 0.493, false}, {419, 0.5, 0.8, true},
        {414, 0.5, 0.51, true}, {414, 0.5, 0.3, false}, {414, 0.56, 0.13, true}, {414, 0.126, 0.443, true},
        {414, 0.3, 0.5, false},
        {416, 0.474, 0.492, true}, {164, 0.5, 0.2, true}, {164, 0.5, 0.587, false}, {165, 0.5, 0.8, true},
        {165, 0.5, 0.05, false}, {187, 0.5, 0.4, true}, {187, 0.924, 0.937, true}, {187, 0.84, 0.95, false},
        {188, 0.076, 0.937, true}, {188, 0.16, 0.95, false},
    };
    // No probe has form 0, so the first one is sure to build the shape and the raster.
    int32_t current = 0;
    std::unique_ptr<TGPExtPolygons> shape;
    std::unique_ptr<TRaster> raster;
    for (const Probe& p : probes) {
        // Shape and raster are rebuilt only when the form changes. Keep the probes of a form next
        // to each other in the table; scattered ones would still be right but would paint the form
        // again.
        if (p.Form != current) {
            current = p.Form;
            shape = std::make_unique<TGPExtPolygons>(TGPExtShapeForm(p.Form));
            raster = std::make_unique<TRaster>(*shape);
        }
        EXPECT_EQ(kit::InsideEvenOdd(*shape, p.X, p.Y), p.Filled) << p.Form << " at " << p.X << ", " << p.Y;
        EXPECT_EQ(raster->Inked(p.X, p.Y), p.Filled) << p.Form << " at " << p.X << ", " << p.Y;
    }
    // 416 from its middle outwards in four directions: inner flower, band, rim, outside
    const TGPExtPolygons rim{esfBlume08};
    const TRaster rimRaster(rim);
    for (const auto& [dx, dy] : {std::pair{1.0, 0.0}, {0.0, -1.0}, {-1.0, 0.0}, {0.0, 1.0}}) {
        std::vector<bool> kitRuns, rasterRuns;
        // A step of 0.001 is 0.6 pixels at 600 across, so along an axis no pixel is jumped over.
        for (double t = 0; t < 0.75; t += 0.001) {
            const double x = 0.474 + dx * t, y = 0.492 + dy * t;
            // The middle is off centre, so the four rays have different lengths: to the right the
            // edge is reached at t = 0.526, to the left already at 0.474.
            if (x < 0 || y < 0 || x >= 1 || y >= 1)
                break;
            const bool inked = rimRaster.Inked(x, y);
            // Records changes only, which turns the samples of a ray into its sequence of runs.
            // Widths drop out, and the four directions can share one expected list.
            if (rasterRuns.empty() || rasterRuns.back() != inked)
                rasterRuns.push_back(inked);
        }
        // The geometric test walks in coarser steps. They still cannot miss a ring: the rim is
        // held to at least 0.0115 in NamedPointsAndSpans, which is more than two steps of 0.004.
        for (double t = 0; t < 0.75; t += 0.004) {
            const double x = 0.474 + dx * t, y = 0.492 + dy * t;
            if (x < 0 || y < 0 || x >= 1 || y >= 1)
                break;
            const bool inside = kit::InsideEvenOdd(rim, x, y);
            if (kitRuns.empty() || kitRuns.back() != inside)
                kitRuns.push_back(inside);
        }
        // The closing false demands that the ray leaves the flower before it reaches the edge of
        // the square; ink right up to the edge would give three runs and fail.
        EXPECT_EQ(rasterRuns, (std::vector<bool>{true, false, true, false})) << dx << ", " << dy;
        EXPECT_EQ(kitRuns, rasterRuns) << dx << ", " << dy;
    }
}

// The largest relative deviation of an outline's vertices from an ellipse.
double EllipseDeviation(const TGPExtPolygon& p, double cx, double cy, double a, double b)
{
    // Dividing by the half axes maps the ellipse to the unit circle, where a vertex on it has
    // distance 1. With a = 0.5, a vertex 0.51 to the right of the centre gives 1.02 and so a
    // deviation of 0.02. Both half axes must be above 0.
    double worst = 0;
    for (const kit::TPt& v : kit::Flatten(p, 1e-5))
        worst = std::max(worst, std::abs(std::hypot((v.X - cx) / a, (v.Y - cy) / b) - 1));
    return worst;
}

// Measures against the ellipse inscribed in the outline's own control box, so no expected size is
// needed. Control points that stick out beyond the curve widen the box and count as deviation.
double BoxDeviation(const TGPExtPolygon& p)
{
    const kit::TBox b = kit::ControlBounds(p);
    return EllipseDeviation(p, (b.MinX + b.MaxX) / 2, (b.MinY + b.MaxY) / 2, (b.MaxX - b.MinX) / 2, (b.MaxY - b.MinY) / 2);
}

// The middle of the control box, not the centre of gravity. The angles and distances of petals
// below are measured from this point.
kit::TPt Centre(const TGPExtPolygon& p)
{
    const kit::TBox b = kit::ControlBounds(p);
    return {(b.MinX + b.MaxX) / 2, (b.MinY + b.MaxY) / 2};
}

// Angle in the range from 0 up to 360. Y grows downwards, so angles run clockwise on the screen: 0
// is right, 90 down, 270 up. Straight up, (0, -1), gives -90 from atan2 and is lifted to 270.
double Degrees(double dx, double dy)
{
    const double a = std::atan2(dy, dx) * 180 / M_PI;
    return a < 0 ? a + 360 : a;
}

// The clockwise way from one angle to the other, across 0 where needed. Adding 720 keeps the
// dividend positive, since fmod keeps its sign: from 350 to 34 gives 404 and so 44, not -316.
double Step(double from, double to)
{
    const double d = std::fmod(to - from + 720, 360);
    return d;
}

TEST(SignsAndFlowers, GapsCirclesAndEllipses)
{
    const auto gap = [](int32_t form, int32_t a, int32_t b) {
        const TGPExtPolygons s{TGPExtShapeForm(form)};
        return Gap(Outline(s, a), Outline(s, b));
    };
    // The figures follow from the boxes where the outlines face each other vertically: 0.606 -
    // 0.568 = 0.038 for 164 and 0.605 - 0.569 = 0.036 for 165.
    EXPECT_NEAR(gap(164, 1, 2), 0.038, 5e-4);
    EXPECT_NEAR(gap(165, 1, 2), 0.036, 5e-4);
    EXPECT_NEAR(gap(187, 1, 2), 0.008, 5e-4);
    EXPECT_NEAR(gap(188, 1, 2), 0.008, 5e-4);
    // The eye of 419 nearly touches the petals' inner points: the gap has to be there, but may be
    // at most 0.005.
    EXPECT_GT(gap(419, 1, 2), 5e-4);
    EXPECT_LE(gap(419, 1, 2), 0.005);

    // the star's points stand clear of the unbroken ring
    const TGPExtPolygons star{esfSternSymbol1};
    const std::vector<kit::TPt> ring = kit::Flatten(Outline(star, 2), 1e-6);
    for (int32_t i = 0; i < 10; i += 2) {
        const kit::TPt q = kit::Pt(Outline(star, 1).Parts(i)->Pe());
        EXPECT_GT(kit::PolylineDistance(q, ring), 5e-4) << i;
        EXPECT_LT(std::hypot(q.X - 0.5, q.Y - 0.5), 0.5) << i;
    }
    // The ring is 16 cubics of 360 / 16 = 22.5 degrees. It starts at the left, 180 degrees, and
    // runs clockwise: part 4 starts at 270 degrees, the top.
    for (int32_t i = 0; i < 16; ++i) {
        const auto* c = static_cast<const TGPPolyBezier4Part*>(Outline(star, 2).Parts(i));
        const double angle = (180 + 22.5 * i) * M_PI / 180;
        // The distance from the centre is held more tightly than the position: a joint may slide a
        // little along the circle, but hardly off it.
        EXPECT_NEAR(std::hypot(c->Ps().X - 0.5, c->Ps().Y - 0.5), 0.5, 3e-4) << i;
        EXPECT_NEAR(c->Ps().X, 0.5 + 0.5 * std::cos(angle), 2e-3) << i;
        EXPECT_NEAR(c->Ps().Y, 0.5 + 0.5 * std::sin(angle), 2e-3) << i;
        // Looks at both arms of the cubic, start to first control point and end to second. The
        // sign takes no part in the arithmetic; it only tells the two apart in a message.
        for (const auto& [end, control, sign] : {std::tuple{c->Ps(), c->SP1(), 1.0}, {c->Pe(), c->SP2(), -1.0}}) {
            const double arm = std::hypot(control.X - end.X, control.Y - end.Y);
            // An arc of 22.5 degrees on a radius of 0.5 needs arms of 4/3 * tan(5.625 degrees) *
            // 0.5 = 0.0657, which lies within these limits. The 1e-6 makes room for float
            // rounding.
            EXPECT_GE(arm, 0.065 - 1e-6) << i;
            EXPECT_LE(arm, 0.069 + 1e-6) << i;
            // along the tangent: at right angles to the radius
            const double cosine = ((control.X - end.X) * (end.X - 0.5) + (control.Y - end.Y) * (end.Y - 0.5)) /
                                  (arm * std::hypot(end.X - 0.5, end.Y - 0.5));
            // The cosine between arm and radius is 0 at a right angle; staying below sin(1 degree)
            // means at most one degree off the tangent.
            EXPECT_LT(std::abs(cosine), std::sin(M_PI / 180)) << i << " " << sign;
        }
    }

    struct Oval
    {
        int32_t Form, Outline;
        double Cx, Cy, A, B;
    };
    // Centre and half axes come from the boxes in the table. Outline 2 of 164 spans 0.171 to 0.829
    // and 0.606 to 1, which gives the centre (0.5, 0.803) and the half axes 0.329 and 0.197.
    const Oval ovals[] = {{126, 2, 0.5, 0.5, 0.5, 0.5},       {163, 1, 0.5, 0.5, 0.5, 0.5},
                          {164, 2, 0.5, 0.803, 0.329, 0.197}, {165, 2, 0.5, 0.8025, 0.3, 0.1975},
                          {187, 1, 0.924, 0.937, 0.076, 0.063}, {196, 3, 0.5, 0.538, 0.083, 0.09},
                          {338, 2, 0.5005, 0.5075, 0.1455, 0.1495}};
    for (const Oval& o : ovals) {
        const TGPExtPolygons s{TGPExtShapeForm(o.Form)};
        EXPECT_LT(EllipseDeviation(Outline(s, o.Outline), o.Cx, o.Cy, o.A, o.B), 0.02) << o.Form;
    }
    const TGPExtPolygons smiley{esfSmiley1};
    EXPECT_LT(EllipseDeviation(Outline(smiley, 1), 0.5, 0.5, 0.5, 0.5), 0.004) << "within 0.002 of the circle";
    for (int32_t k : {2, 3})
        EXPECT_LT(BoxDeviation(Outline(smiley, k)), 0.02) << k;
    // The eyes mirror only to the third decimal: the left one's span of 0.245 to 0.371 becomes
    // 0.629 to 0.755, while the right one has 0.628 to 0.755. Comparing an outline with itself, as
    // in the next two lines, tests its own symmetry.
    EXPECT_LT(kit::TransformDistance(Outline(smiley, 2), Outline(smiley, 3), TCatalogueTransform::MirrorLeftRight), 1.5e-3);
    EXPECT_LT(kit::TransformDistance(Outline(smiley, 1), Outline(smiley, 1), TCatalogueTransform::MirrorLeftRight), 1.5e-3);
    EXPECT_LT(kit::TransformDistance(Outline(smiley, 4), Outline(smiley, 4), TCatalogueTransform::MirrorLeftRight), 1.5e-3);

    // the nine discs: ellipses, no two alike, their centres, steps and gaps
    const TGPExtPolygons discs{esfBlume06};
    const kit::TPt middle = Centre(Outline(discs, 1));
    double previous = 0;
    for (int32_t k = 1; k <= 9; ++k) {
        // the top petal's given start lies 3 % outside the ellipse of its box
        EXPECT_LT(BoxDeviation(Outline(discs, k)), k == 3 ? 0.035 : 0.02) << k;
        for (int32_t j = 1; j < k; ++j) {
            const kit::TPt a = Centre(Outline(discs, k)), b = Centre(Outline(discs, j));
            // Two discs count as copies if their part starts agree relative to their centres, so a
            // petal that was merely shifted is found as well. The equal part counts also keep the
            // index valid in both outlines.
            bool same = Outline(discs, k).PartCount() == Outline(discs, j).PartCount();
            for (int32_t i = 0; same && i < Outline(discs, k).PartCount(); ++i)
                same = std::abs(Outline(discs, k).Parts(i)->Ps().X - a.X - (Outline(discs, j).Parts(i)->Ps().X - b.X)) < 1e-6 &&
                       std::abs(Outline(discs, k).Parts(i)->Ps().Y - a.Y - (Outline(discs, j).Parts(i)->Ps().Y - b.Y)) < 1e-6;
            EXPECT_FALSE(same) << k << " is a copy of " << j;
        }
        // Outline 1 is the middle disc; what follows concerns the eight petals round it.
        if (k == 1)
            continue;
        const kit::TPt c = Centre(Outline(discs, k));
        const double distance = std::hypot(c.X - middle.X, c.Y - middle.Y);
        EXPECT_GE(distance, 0.371 - 1e-3) << k;
        EXPECT_LE(distance, 0.389 + 1e-3) << k;
        const double angle = Degrees(c.X - middle.X, c.Y - middle.Y);
        // Outline 3 is the petal at the top, leaning to the right: its centre (0.5615, 0.127)
        // against the middle (0.502, 0.51) lies about 9 degrees clockwise from straight up.
        if (k == 3) {
            EXPECT_NEAR(Step(270, angle), 9, 2) << "the top petal";
        }
        // Eight petals stand 360 / 8 = 45 degrees apart on average. Petal 2 has no predecessor in
        // the loop, so its angle is just remembered.
        if (k > 2) {
            EXPECT_GE(Step(previous, angle), 44 - 0.5) << k;
            EXPECT_LE(Step(previous, angle), 46 + 0.5) << k;
        }
        previous = angle;
        const double toMiddle = Gap(Outline(discs, k), Outline(discs, 1));
        EXPECT_GE(toMiddle, 0.095 - 2e-3) << k;
        EXPECT_LE(toMiddle, 0.113 + 2e-3) << k;
        // Closes the ring: the neighbour of the last petal is outline 2, not the middle disc,
        // outline 1.
        const int32_t next = k == 9 ? 2 : k + 1;
        const double between = Gap(Outline(discs, k), Outline(discs, next));
        EXPECT_GE(between, 0.034 - 2e-3) << k;
        EXPECT_LE(between, 0.041 + 2e-3) << k;
    }
}

// The ends of the parts of an outline, part 1's end first.
std::vector<TGPPointF> Ends(const TGPExtPolygon& p)
{
    std::vector<TGPPointF> ends;
    for (int32_t i = 0; i < p.PartCount(); ++i)
        ends.push_back(p.Parts(i)->Pe());
    return ends;
}

// Three ways of counting meet here: Outline counts from 1, Parts and the vectors from Ends count
// from 0, and the part numbers in the pair tables count from 1, hence the part - 1. Points are
// compared exactly, since the shape holds the same float values as the literals.
TEST(SignsAndFlowers, NamedPointsAndSpans)
{
    using P = TGPPointF;
    // 164 and 165: the straight parts
    const TGPExtPolygons mark{esfAusrufeZchn1}, heart{esfAusrufeZchn2};
    // Outline 1 of 164 is "C8 L C4 L C2": after eight cubics, 0 to 7, the first line is part 8 and
    // the second is 8 + 1 + 4 = 13. The indices 1, 12, 17 and 18 of the heart follow from its
    // sequence in the same way.
    EXPECT_EQ(PointsOf(Outline(mark, 1).Parts(8)), (std::vector<P>{{0.324f, 0.006f}, {0.461f, 0}}));
    EXPECT_EQ(PointsOf(Outline(mark, 1).Parts(13)), (std::vector<P>{{0.873f, 0.359f}, {0.711f, 0.415f}}));
    EXPECT_EQ(Outline(mark, 1).Parts(7)->Pe(), (P{0.324f, 0.006f}));
    EXPECT_EQ(Outline(mark, 1).Parts(4)->Pe(), (P{0, 0.208f}));
    EXPECT_EQ(Outline(mark, 1).Parts(11)->Pe(), (P{1, 0.208f}));
    EXPECT_LT(kit::TransformDistance(Outline(mark, 1), Outline(mark, 1), TCatalogueTransform::MirrorLeftRight), 0.007);
    EXPECT_EQ(PointsOf(Outline(heart, 1).Parts(1)), (std::vector<P>{{0.53f, 0.077f}, {0.546f, 0.061f}}));
    EXPECT_EQ(PointsOf(Outline(heart, 1).Parts(12)), (std::vector<P>{{0.262f, 0.414f}, {0.16f, 0.382f}}));
    EXPECT_EQ(PointsOf(Outline(heart, 1).Parts(17)), (std::vector<P>{{0.454f, 0.061f}, {0.479f, 0.086f}}));
    EXPECT_EQ(PointsOf(Outline(heart, 1).Parts(18)), (std::vector<P>{{0.479f, 0.086f}, {0.5f, 0.109f}}));
    const std::vector<P> lobes = Ends(Outline(heart, 1));
    // The extremes of the outline have to be real part ends, wherever they come in the order, so
    // that the control box and the curve have the same limits there.
    for (const P& q : {P{0.743f, 0}, P{1, 0.187f}, P{0.5f, 0.569f}, P{0, 0.194f}, P{0.257f, 0}})
        EXPECT_NE(std::find(lobes.begin(), lobes.end(), q), lobes.end()) << q.X << ", " << q.Y;
    EXPECT_LT(kit::TransformDistance(Outline(heart, 1), Outline(heart, 1), TCatalogueTransform::MirrorLeftRight), 0.006);
    // the heart holds the text; the exclamation mark's upper corners stand just outside
    EXPECT_TRUE(kit::InsideEvenOdd(heart, 0.161, 0.111) && kit::InsideEvenOdd(heart, 0.839, 0.379));
    EXPECT_FALSE(kit::InsideEvenOdd(mark, 0.16, 0.01) || kit::InsideEvenOdd(mark, 0.84, 0.01));
    EXPECT_TRUE(kit::InsideEvenOdd(mark, 0.16, 0.04) && kit::InsideEvenOdd(mark, 0.84, 0.04));

    // 169: the stalk hangs 0.042 above the notch and 0.023 from the heart; the text corners
    const TGPExtPolygons ribbon{esfSymbol01};
    const std::vector<P> band = Ends(Outline(ribbon, 1));
    EXPECT_EQ(band[21], (P{0.525f, 0.447f}));
    EXPECT_EQ(band[18], (P{0.611f, 0.267f}));
    EXPECT_EQ(band[28], (P{0.588f, 0.257f}));
    EXPECT_EQ(band[30], (P{0.463f, 0.185f}));
    EXPECT_EQ(band[5], (P{0.628f, 0.222f}));
    EXPECT_EQ(Outline(ribbon, 3).Parts(0)->Pe(), (P{0.525f, 0.489f}));
    EXPECT_NEAR(0.489 - 0.447, 0.042, 1e-9);
    // Less than the 0.042 straight down to the notch, so the nearest place on the heart is not the
    // notch point but lies to the side of it.
    EXPECT_NEAR(kit::PolylineDistance({0.525, 0.447}, kit::Flatten(Outline(ribbon, 3), 1e-6)), 0.023, 1e-3);
    EXPECT_GT(Gap(Outline(ribbon, 1), Outline(ribbon, 3)), 0.02);
    // The text rectangle of 169 reaches from 0.17 to 0.79 and from 0.49 to 0.71. Its upper corners
    // lie in the heart, its lower ones outside, where the heart narrows.
    EXPECT_TRUE(kit::InsideEvenOdd(ribbon, 0.17, 0.49) && kit::InsideEvenOdd(ribbon, 0.79, 0.49));
    EXPECT_FALSE(kit::InsideEvenOdd(ribbon, 0.17, 0.71) || kit::InsideEvenOdd(ribbon, 0.79, 0.71));
    const std::vector<P> hook = Ends(Outline(ribbon, 3));
    for (const P& q : {P{0.53f, 0.891f}, P{0.615f, 0.967f}, P{0.608f, 1}, P{0.159f, 0.571f}, P{0.357f, 0.322f},
                       P{0.877f, 0.528f}, P{0.498f, 0.461f}})
        EXPECT_NE(std::find(hook.begin(), hook.end(), q), hook.end()) << q.X << ", " << q.Y;
    const kit::TBox tip = kit::TightBounds(Outline(ribbon, 3));
    EXPECT_NEAR(tip.MaxX, 0.877, 1e-3);

    // 175: the head is its own mirror image part by part; the eyes mirror within 0.005
    const TGPExtPolygons alien{esfSymbol02};
    EXPECT_LT(kit::TransformDistance(Outline(alien, 1), Outline(alien, 1), TCatalogueTransform::MirrorLeftRight), 1e-6);
    EXPECT_LT(kit::TransformDistance(Outline(alien, 2), Outline(alien, 3), TCatalogueTransform::MirrorLeftRight), 0.005);
    // The eyes have six and five parts, so they cannot be matched part by part; their ends are
    // listed separately, and the mirrored curves are compared by distance above.
    const std::vector<P> right = Ends(Outline(alien, 2)), left = Ends(Outline(alien, 3));
    EXPECT_EQ(right, (std::vector<P>{{0.763f, 0.488f}, {0.638f, 0.54f}, {0.593f, 0.674f}, {0.672f, 0.66f},
                                     {0.795f, 0.611f}, {0.846f, 0.473f}}));
    EXPECT_EQ(left, (std::vector<P>{{0.402f, 0.623f}, {0.362f, 0.54f}, {0.154f, 0.473f}, {0.205f, 0.611f},
                                    {0.407f, 0.674f}}));

    // 187: the inward corners at the listed part ends, the lobes' extremes
    const TGPExtPolygons cloud{esfSprechBlase03};
    const std::vector<P> rim = Ends(Outline(cloud, 2));
    // Part number and end point of the 21 places where two lobes of the cloud meet. The same count
    // is expected further down, so a new entry here changes it there too.
    const std::pair<int32_t, P> corners[] = {
        {1, {0.971f, 0.408f}}, {3, {0.924f, 0.567f}}, {6, {0.879f, 0.665f}}, {11, {0.709f, 0.771f}},
        {13, {0.626f, 0.767f}}, {15, {0.516f, 0.773f}}, {17, {0.419f, 0.772f}}, {19, {0.299f, 0.741f}},
        {21, {0.188f, 0.68f}}, {25, {0.099f, 0.601f}}, {28, {0.054f, 0.489f}}, {31, {0.052f, 0.331f}},
        {35, {0.11f, 0.183f}}, {39, {0.201f, 0.107f}}, {43, {0.274f, 0.083f}}, {46, {0.389f, 0.051f}},
        {48, {0.492f, 0.041f}}, {50, {0.611f, 0.051f}}, {52, {0.724f, 0.082f}}, {55, {0.833f, 0.14f}},
        {59, {0.923f, 0.24f}}};
    const std::vector<double> turns = kit::JoinAngles(Outline(cloud, 2));
    for (const auto& [part, q] : corners) {
        EXPECT_EQ(rim[size_t(part - 1)], q) << part;
        // The angles are indexed like Ends, by the part that ends at the join. The cloud runs
        // clockwise, so a turn the other way, into the cloud, is negative.
        EXPECT_LT(turns[size_t(part - 1)], -20) << "an inward corner at the end of part " << part;
    }
    int32_t corners_seen = 0;
    // The 21 listed joins turn by more than 20 degrees, so reaching exactly 21 above 10 degrees
    // leaves no further corner in the outline.
    for (double t : turns)
        corners_seen += std::abs(t) > 10;
    EXPECT_EQ(corners_seen, 21) << "smooth everywhere else";
    EXPECT_EQ(rim[29], (P{0, 0.411f}));
    for (const P& q : {P{0.452f, 0}, P{0.578f, 0}, P{0.817f, 0.899f}})
        EXPECT_NE(std::find(rim.begin(), rim.end(), q), rim.end()) << q.X << ", " << q.Y;
    // Takes the part number from 1; which = 1 gives the first control point, another value the
    // second. The cast is unchecked and holds because outline 2 of 187 is made of 61 cubics.
    const auto control = [&](int32_t part, int32_t which) {
        const auto* c = static_cast<const TGPPolyBezier4Part*>(Outline(cloud, 2).Parts(part - 1));
        return which == 1 ? c->SP1() : c->SP2();
    };
    // These three control points are the ones whose mirror images in 188 are off by a thousandth;
    // see the table of departures in TheLeftBubbleIsTheRightOneMirrored.
    EXPECT_EQ(control(23, 2), (P{0.115f, 0.71f}));
    EXPECT_EQ(control(16, 1), (P{0.513f, 0.802f}));
    EXPECT_EQ(control(53, 1), (P{0.737f, 0.067f}));
    EXPECT_TRUE(kit::InsideEvenOdd(cloud, 0.9, 0.7)) << "the text's lower right corner in the large lobe";

    // 195: the mound, the branch junctions and the short joints
    const TGPExtPolygons tree{esfBaum02};
    const std::vector<P> crown = Ends(Outline(tree, 3));
    // Part numbers from 1. Parts 22 to 31 are the run of ten lines round the foot of the tree;
    // part 26 is the ground line, from (0.91, 1) to (0.113, 1).
    const std::pair<int32_t, P> named[] = {
        {15, {0.747f, 0.615f}}, {17, {0.606f, 0.712f}}, {21, {0.624f, 0.959f}}, {22, {0.744f, 0.971f}},
        {23, {0.866f, 0.974f}}, {24, {0.908f, 0.989f}}, {25, {0.91f, 1}}, {26, {0.113f, 1}}, {27, {0.112f, 0.989f}},
        {28, {0.215f, 0.973f}}, {29, {0.318f, 0.965f}}, {30, {0.393f, 0.966f}}, {31, {0.419f, 0.961f}},
        {34, {0.441f, 0.746f}}, {36, {0.244f, 0.669f}}};
    for (const auto& [part, q] : named)
        EXPECT_EQ(crown[size_t(part - 1)], q) << part;
    for (const P& q : {P{1, 0.41f}, P{0, 0.561f}, P{0.556f, 0}, P{0.18f, 0.26f}})
        EXPECT_NE(std::find(crown.begin(), crown.end(), q), crown.end()) << q.X << ", " << q.Y;
    // Single lines between runs of cubics, found by counting through the sequence: four cubics put
    // the first at 5, and after the line at 34 come 12, 8 and 8 cubics, which gives 47, 56 and 65.
    for (int32_t part : {5, 47, 56, 65}) {
        const TGPPolyBasisPart* joint = Outline(tree, 3).Parts(part - 1);
        EXPECT_LT(std::hypot(joint->Pe().X - joint->Ps().X, joint->Pe().Y - joint->Ps().Y), 0.02) << part;
    }
    EXPECT_EQ(Ends(Outline(tree, 1))[5], (P{0.297f, 0.645f}));
    EXPECT_EQ(Ends(Outline(tree, 1))[7], (P{0.444f, 0.694f}));
    EXPECT_EQ(Ends(Outline(tree, 2))[7], (P{0.6f, 0.647f}));

    // 196: edges aimed at the middle, the arcs' distances from it
    const TGPExtPolygons sign{esfRadioAktiv};
    // The point the blades are aimed at. It lies a little below the centre of the middle disc,
    // (0.5, 0.538), so the box of outline 3 cannot stand in for it.
    const kit::TPt hub{0.5, 0.545};
    // The angle between a line and the vertical, whatever its direction or side. The first line of
    // outline 4 goes from (0.736, 0.063) to (0.578, 0.384): 0.158 across and 0.321 down give 26.2
    // degrees.
    const auto offVertical = [](const TGPPolyBasisPart* part) {
        return std::atan2(std::abs(part->Pe().X - part->Ps().X), std::abs(part->Pe().Y - part->Ps().Y)) * 180 / M_PI;
    };
    EXPECT_NEAR(offVertical(Outline(sign, 1).Parts(4)), 30, 1);
    EXPECT_NEAR(offVertical(Outline(sign, 2).Parts(0)), 30, 1);
    EXPECT_NEAR(offVertical(Outline(sign, 4).Parts(0)), 26, 1);
    EXPECT_NEAR(offVertical(Outline(sign, 4).Parts(5)), 28, 1);
    // Outline from 1, first part from 0, number of parts, least and greatest distance from the
    // hub. Outline 4 is "L C4 L C4", so its inner arc is parts 1 to 4 and its outer arc 6 to 9.
    // The ranges must cover cubics only, as the loop casts them.
    for (const auto& [k, first, count, lo, hi] :
         {std::tuple{1, 2, 2, 0.165, 0.184}, {2, 1, 2, 0.165, 0.184}, {4, 1, 4, 0.165, 0.184}, {1, 5, 2, 0.5, 0.545},
          {2, 4, 2, 0.5, 0.545}, {4, 6, 4, 0.5, 0.545}}) {
        for (int32_t i = first; i < first + count; ++i) {
            const TGPPolyBasisPart* part = Outline(sign, k).Parts(i);
            // Nine samples with both ends. 0.125 is exact in binary, so t reaches 1 without
            // rounding and the last sample is not lost.
            for (double t = 0; t <= 1; t += 0.125) {
                const auto* c = static_cast<const TGPPolyBezier4Part*>(part);
                const double u = 1 - t;
                // The cubic evaluated directly, so the arc is checked between its ends too and not
                // only at the joints.
                const double x = u * u * u * c->Ps().X + 3 * u * u * t * c->SP1().X + 3 * u * t * t * c->SP2().X + t * t * t * c->Pe().X;
                const double y = u * u * u * c->Ps().Y + 3 * u * u * t * c->SP1().Y + 3 * u * t * t * c->SP2().Y + t * t * t * c->Pe().Y;
                const double r = std::hypot(x - hub.X, y - hub.Y);
                EXPECT_GE(r, lo - 2e-3) << k << " part " << i + 1;
                EXPECT_LE(r, hi + 2e-3) << k << " part " << i + 1;
            }
        }
    }
    EXPECT_LT(kit::TransformDistance(Outline(sign, 3), Outline(sign, 3), TCatalogueTransform::MirrorLeftRight), 2e-3);

    // 338: notches at the starts of the listed parts, the petals at the sides, 68 to 75 degrees apart
    const TGPExtPolygons flower{esfBlume05};
    // Part numbers from 1, listed clockwise from the lower right. The order matters, because the
    // steps below are taken from one entry to the next.
    const std::pair<int32_t, P> notches[] = {{3, {0.852f, 0.647f}}, {7, {0.5f, 0.91f}}, {11, {0.147f, 0.647f}},
                                             {16, {0.282f, 0.221f}}, {20, {0.717f, 0.221f}}};
    const kit::TPt mid = Centre(Outline(flower, 2));
    std::vector<double> angles;
    for (const auto& [part, q] : notches) {
        EXPECT_EQ(Outline(flower, 1).Parts(part - 1)->Ps(), q) << part;
        angles.push_back(Degrees(q.X - mid.X, q.Y - mid.Y));
    }
    for (size_t i = 0; i < 5; ++i) {
        // The modulus adds the step from the last notch back to the first. Five steps make 360
        // degrees, 72 on average.
        const double step = Step(angles[i], angles[(i + 1) % 5]);
        EXPECT_GE(step, 68) << i;
        EXPECT_LE(step, 75) << i;
    }
    const std::vector<P> petals = Ends(Outline(flower, 1));
    for (const P& q : {P{1, 0.435f}, P{0, 0.435f}, P{0.674f, 1}, P{0.325f, 1}, P{0.5f, 0}})
        EXPECT_NE(std::find(petals.begin(), petals.end(), q), petals.end()) << q.X << ", " << q.Y;
    EXPECT_LT(kit::TransformDistance(Outline(flower, 1), Outline(flower, 1), TCatalogueTransform::MirrorLeftRight), 1.5e-3);

    // 416: the rim and the band sampled within their widths, the notches round the inner flower
    const TGPExtPolygons rimmed{esfBlume08};
    const std::vector<kit::TPt> outer = kit::Flatten(Outline(rimmed, 1), 1e-5), edge = kit::Flatten(Outline(rimmed, 2), 1e-5);
    // Measures the width of the rim from the vertices of its inner edge to the outer outline. The
    // lower limit keeps the two from touching, the upper one finds an edge that wanders inwards.
    for (const kit::TPt& v : edge) {
        const double d = kit::PolylineDistance(v, outer);
        EXPECT_GE(d, 0.012 - 5e-4) << v.X << ", " << v.Y;
        EXPECT_LE(d, 0.051) << v.X << ", " << v.Y;
    }
    for (const kit::TPt& v : kit::Flatten(Outline(rimmed, 3), 1e-5)) {
        const double d = kit::PolylineDistance(v, edge);
        EXPECT_GE(d, 0.025) << v.X << ", " << v.Y;
        EXPECT_LE(d, 0.057) << v.X << ", " << v.Y;
    }
    const kit::TPt heartOf{0.474, 0.492};
    std::vector<std::pair<double, double>> deepest; // (distance, angle) of the part ends nearest the middle
    for (const P& q : Ends(Outline(rimmed, 1)))
        deepest.emplace_back(std::hypot(q.X - heartOf.X, q.Y - heartOf.Y), Degrees(q.X - heartOf.X, q.Y - heartOf.Y));
    // Pairs sort by distance first, so the five ends nearest the middle come to the front. The
    // outline has 35 parts, so the resize below only cuts off.
    std::sort(deepest.begin(), deepest.end());
    deepest.resize(5);
    // Back into order round the flower, since steps between neighbours make sense only by angle.
    // The limits of 70 to 73 degrees also rule out that two of the five ends belong to the same
    // notch.
    std::sort(deepest.begin(), deepest.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_GE(deepest[i].first, 0.18) << i;
        EXPECT_LE(deepest[i].first, 0.2) << i;
        const double step = Step(deepest[i].second, deepest[(i + 1) % 5].second);
        EXPECT_GE(step, 70) << i;
        EXPECT_LE(step, 73) << i;
    }

    // 419: tips and inner points round the centre
    const TGPExtPolygons daisy{esfBlume11};
    const kit::TPt eye = Centre(Outline(daisy, 2));
    EXPECT_NEAR(eye.X, 0.503, 0.003);
    EXPECT_NEAR(eye.Y, 0.493, 0.003);
    double lastTip = 0;
    for (int32_t i = 0; i < 32; ++i) {
        const P q = Outline(daisy, 1).Parts(i)->Ps();
        const double r = std::hypot(q.X - eye.X, q.Y - eye.Y), a = Degrees(q.X - eye.X, q.Y - eye.Y);
        // The 32 part starts alternate: even ones are petal tips, odd ones the points between
        // petals. That makes 16 petals, on average 22.5 degrees apart; the first tip has no
        // predecessor to be measured from.
        if (i % 2 == 0) {
            EXPECT_GE(r, 0.489) << i;
            EXPECT_LE(r, 0.52) << i;
            if (i > 0) {
                EXPECT_GE(Step(lastTip, a), 19.5) << i;
                EXPECT_LE(Step(lastTip, a), 25) << i;
            }
            lastTip = a;
        } else {
            EXPECT_GE(r, 0.121) << i;
            EXPECT_LE(r, 0.139) << i;
        }
    }
    // The two lines of "C4 L C2 L", the last of which closes the eye.
    EXPECT_EQ(PointsOf(Outline(daisy, 2).Parts(4)), (std::vector<P>{{0.401f, 0.43f}, {0.386f, 0.481f}}));
    EXPECT_EQ(PointsOf(Outline(daisy, 2).Parts(7)), (std::vector<P>{{0.51f, 0.61f}, {0.556f, 0.602f}}));
}

TEST(SignsAndFlowers, TranscribedOutlines)
{
    using P = TGPPointF;
    // Leaves out the first point of a part, which repeats the end of the part before. A line adds
    // one point and a cubic three, so the lists begin with the second point of the outline and
    // close with its start: ten cubics of 175 give 30 points.
    const auto all = [](const TGPExtPolygon& p) {
        std::vector<P> points;
        for (int32_t i = 0; i < p.PartCount(); ++i) {
            const std::vector<P> q = PointsOf(p.Parts(i));
            points.insert(points.end(), q.begin() + 1, q.end());
        }
        return points;
    };
    // The shape is a temporary; the points are copied out before it is destroyed at the end of the
    // expression.
    EXPECT_EQ(all(*TGPExtPolygons(esfSternSymbol1).Polygons(0)),
              (std::vector<P>{{0.369f, 0.345f}, {0.03f, 0.345f}, {0.29f, 0.557f}, {0.194f, 0.894f}, {0.499f, 0.697f},
                              {0.805f, 0.894f}, {0.693f, 0.557f}, {0.97f, 0.345f}, {0.631f, 0.345f}, {0.499f, 0.01f}}));
    EXPECT_EQ(all(*TGPExtPolygons(esfSymbol02).Polygons(0)),
              (std::vector<P>{{1, 0.467f}, {0.969f, 0.576f}, {0.907f, 0.682f}, {0.853f, 0.774f}, {0.785f, 0.851f},
                              {0.702f, 0.913f}, {0.625f, 0.971f}, {0.557f, 1}, {0.5f, 1}, {0.443f, 1}, {0.375f, 0.971f},
                              {0.298f, 0.913f}, {0.215f, 0.851f}, {0.147f, 0.774f}, {0.093f, 0.682f}, {0.031f, 0.576f},
                              {0, 0.467f}, {0, 0.356f}, {0, 0.251f}, {0.042f, 0.167f}, {0.125f, 0.103f}, {0.215f, 0.034f},
                              {0.34f, 0}, {0.5f, 0}, {0.66f, 0}, {0.785f, 0.034f}, {0.875f, 0.103f}, {0.958f, 0.167f},
                              {1, 0.251f}, {1, 0.356f}}));
    EXPECT_EQ(all(*TGPExtPolygons(esfRadioAktiv).Polygons(3)),
              (std::vector<P>{{0.578f, 0.384f}, {0.563f, 0.376f}, {0.55f, 0.37f}, {0.537f, 0.366f}, {0.525f, 0.363f},
                              {0.513f, 0.361f}, {0.501f, 0.361f}, {0.487f, 0.361f}, {0.474f, 0.363f}, {0.461f, 0.366f},
                              {0.449f, 0.37f}, {0.436f, 0.376f}, {0.422f, 0.384f}, {0.257f, 0.07f}, {0.298f, 0.046f},
                              {0.338f, 0.029f}, {0.377f, 0.017f}, {0.416f, 0.006f}, {0.454f, 0}, {0.493f, 0},
                              {0.537f, 0}, {0.58f, 0.005f}, {0.62f, 0.016f}, {0.66f, 0.026f}, {0.699f, 0.042f},
                              {0.736f, 0.063f}}));
    EXPECT_EQ(all(*TGPExtPolygons(esfSmiley1).Polygons(3)),
              (std::vector<P>{{0.296f, 0.711f}, {0.328f, 0.749f}, {0.366f, 0.775f}, {0.404f, 0.801f}, {0.449f, 0.814f},
                              {0.5f, 0.814f}, {0.551f, 0.814f}, {0.595f, 0.801f}, {0.634f, 0.775f}, {0.672f, 0.749f},
                              {0.704f, 0.711f}, {0.73f, 0.661f}, {0.681f, 0.633f}, {0.64f, 0.708f}, {0.58f, 0.746f},
                              {0.5f, 0.746f}, {0.42f, 0.746f}, {0.359f, 0.708f}, {0.318f, 0.633f}, {0.27f, 0.661f}}));
    // Only the twelve ends are listed. The curve between them is held to the circle in
    // GapsCirclesAndEllipses.
    const std::vector<P> face = Ends(*TGPExtPolygons(esfSmiley1).Polygons(0));
    EXPECT_EQ(face, (std::vector<P>{{0.745f, 0.065f}, {0.933f, 0.25f}, {1, 0.5f}, {0.934f, 0.749f}, {0.748f, 0.934f},
                                    {0.5f, 1}, {0.251f, 0.934f}, {0.066f, 0.749f}, {0, 0.5f}, {0.067f, 0.25f},
                                    {0.254f, 0.065f}, {0.5f, 0}}));
}

// Thousandths of a decimal of the point text.
int64_t Milli(const TCatalogueDecimal& d)
{
    // A value of 1 is 10^12 units, so 0.115 gives 115. The division drops anything finer than a
    // thousandth.
    return d.Units / 1'000'000'000;
}

// Works on the catalogue's decimals instead of the built shapes. In whole thousandths the mirror
// rule x' = 1000 - x is exact, and a difference of one thousandth cannot be confused with float
// rounding.
TEST(SignsAndFlowers, TheLeftBubbleIsTheRightOneMirrored)
{
    const TCatalogueTemplate* right = CatalogueTemplate(187);
    const TCatalogueTemplate* left = CatalogueTemplate(188);
    ASSERT_TRUE(right && left);
    ASSERT_EQ(left->Outlines.size(), 2u);
    // 188's cloud parts 1-30 are 187's 30 down to 1, 31-61 are 61 down to 31; the bubble 4..1, 8..5
    const auto sourceOf = [](size_t outline, int32_t k) {
        // Mirroring reverses the direction, so the parts are read backwards to stay clockwise.
        // There are two spans because the start moves: part 30 of 187 ends at (0, 0.411), and its
        // image (1, 0.411) is where the cloud of 188 starts. So k = 1 gives 30, k = 31 gives 61
        // and k = 61 gives 31.
        return outline == 0 ? (k <= 30 ? 31 - k : 92 - k) : (k <= 4 ? 5 - k : 13 - k);
    };
    // Part counts from 1, Point from 0 within the part; X and Y are the values 188 really has, in
    // thousandths.
    struct Differs
    {
        int32_t Part, Point;
        int64_t X, Y;
    };
    // For part 8, point 1 the source is part 31 - 8 = 23, point 3 - 1 = 2, which is (0.115, 0.71).
    // The rule gives 885 and 710, the catalogue has 886 and 710. The other two come from parts 16
    // and 53 in the same way.
    const Differs differs[] = {{8, 1, 886, 710}, {15, 2, 488, 802}, {39, 2, 262, 67}};
    int32_t departures = 0;
    for (size_t o = 0; o < 2; ++o) {
        const TCatalogueParts& mine = left->Outlines[o];
        // The two forms list their outlines in opposite order: 187 has the small bubble first, 188
        // the cloud.
        const TCatalogueParts& theirs = right->Outlines[1 - o];
        ASSERT_EQ(mine.size(), theirs.size());
        for (int32_t k = 1; k <= int32_t(mine.size()); ++k) {
            const TCataloguePart& a = mine[size_t(k - 1)];
            const TCataloguePart& b = theirs[size_t(sourceOf(o, k) - 1)];
            ASSERT_EQ(a.PointCount(), b.PointCount());
            const int32_t n = a.PointCount();
            for (int32_t i = 0; i < n; ++i) {
                // The points within a part are reversed along with the parts, so start and end
                // change places, and so do the two control points.
                const TCatalogueDecimalPoint& q = b.Points[size_t(n - 1 - i)];
                const int64_t x = 1000 - Milli(q.X), y = Milli(q.Y);
                const int64_t ax = Milli(a.Points[size_t(i)].X), ay = Milli(a.Points[size_t(i)].Y);
                const Differs* d = nullptr;
                for (const Differs& c : differs)
                    if (o == 0 && c.Part == k && c.Point == i)
                        d = &c;
                if (d) {
                    EXPECT_EQ(ax, d->X) << k;
                    EXPECT_EQ(ay, d->Y) << k;
                    // Keeps the table honest: an entry must differ from the rule by exactly one
                    // thousandth in one coordinate, so a larger error cannot be listed as a
                    // departure.
                    EXPECT_EQ(std::abs(ax - x) + std::abs(ay - y), 1) << "0.001 off the rule at part " << k;
                    ++departures;
                } else {
                    EXPECT_EQ(ax, x) << "outline " << o + 1 << " part " << k << " point " << i;
                    EXPECT_EQ(ay, y) << "outline " << o + 1 << " part " << k << " point " << i;
                }
            }
        }
    }
    // An entry that matched no point would otherwise go unnoticed. The three are control points,
    // which no neighbouring part shares, so each is met once.
    EXPECT_EQ(departures, 3);
}

TEST(SignsAndFlowers, TheRimmedFlowerTakesNoText)
{
    // a shape that took text before: the flower appended leaves none
    TGPExtPolygons shape{esfAusrufeZchn1};
    ASSERT_TRUE(shape.TextAllowed());
    shape.Add(esfBlume08);
    EXPECT_FALSE(shape.TextAllowed());
    EXPECT_EQ(shape.ClipForm(), esfUserForm);
    // The two outlines of 164 and the three of 416. Index 2 below is therefore the first outline
    // of the flower, the one that would carry its text rectangle.
    EXPECT_EQ(shape.Count(), 5);
    EXPECT_EQ(shape.Polygons(2)->InnerRect(), None);
    const TGPExtPolygons created{esfBlume08};
    EXPECT_EQ(created.TextRect(), None);
    EXPECT_FALSE(created.TextAllowed());
    // and the other way round: a form with text appended to one without
    TGPExtPolygons smiley{esfSmiley1};
    ASSERT_FALSE(smiley.TextAllowed());
    smiley.Add(esfBaum02);
    // The appended form decides in this direction as well: the smiley has no text area, the tree
    // brings one.
    EXPECT_TRUE(smiley.TextAllowed());
}

} // namespace signs_and_flowers

namespace signs_and_flowers {

// The fourteen forms in 256-pixel cells, filled by the even-odd rule, each outline's start (ring)
// and direction (stroke) marked, the text rectangle in red; their thumbnails below.
TEST(SignsAndFlowers, ContactSheetWhenAsked)
{
    // The sheet is for looking at and checks nothing by itself, so an ordinary run reports it as
    // skipped.
    if (!TestPicturesWanted())
        GTEST_SKIP() << "QOR_TEST_PICTURES not set";
    // Five by three gives 15 cells for the 14 forms. The extra 80 pixels below hold the
    // thumbnails, 64 high with 8 above and below; the last one ends at 13 * 70 + 4 + 64 = 978 of
    // the 1280 pixels across.
    constexpr int32_t columns = 5, side = 256, rows = 3;
    TBitmap sheet(columns * side, rows * side + 80, pf24bit);
    {
        // Confined to its own block, so that it is finished with the canvas before the thumbnails
        // are drawn on it.
        TMyGraphics g(sheet.Canvas(), true, true);
        for (size_t i = 0; i < Facts().size(); ++i) {
            const int32_t form = Facts()[i].Form;
            // The column is the remainder and the row the whole quotient: i = 7 goes to column 2
            // of row 1, at (512, 256).
            const TGPRectF cell{float(int32_t(i) % columns * side), float(int32_t(i) / columns * side), side, side};
            kit::DrawContactCell(g, form, cell, 5);
        }
    }
    for (size_t i = 0; i < Facts().size(); ++i) {
        const int32_t x = int32_t(i) * 70 + 4, y = rows * side + 8;
        ShapeThumbnails->DrawClipForm(sheet.Canvas(), TRect{x, y, x + 64, y + 64}, Facts()[i].Form);
    }
    SaveTestPicture(sheet.Image(), QStringLiteral("signs-and-flowers"));
}

} // namespace signs_and_flowers

namespace signs_and_flowers {

// The text area inside the outline: the cloud's many inward corners make the widened band
// overlap itself in slivers, and still the inner edge is the whole cloud less the band.
TEST(SignsAndFlowers, TheInnerPathKeepsTheWholeCloud)
{
    for (int32_t form : {187, 188, 164, 195}) {
        const TGPExtPolygons shape{TGPExtShapeForm(form)};
        const TGPRectF r{0, 0, 400, 290};
        TGPGraphicsPath path(FillModeAlternate), inner(FillModeAlternate);
        shape.GetPath(&path, r);
        for (float space : {5.0f, 10.0f}) {
            // The path is used again for the second distance; without the reset the figures of the
            // first would still be in it.
            inner.Reset();
            shape.GetInnerPath(&path, &inner, r, space);
            TGPRectF b;
            inner.GetBounds(&b);
            // The bounds must be wider than 300 of the 400 units. An inner path reduced to one of
            // the slivers would be far narrower.
            EXPECT_GT(b.Width, 0.75f * r.Width) << form << " " << space;
            // Bounds alone could come from scattered remains, so a point well inside, (200, 87),
            // must be filled too.
            EXPECT_TRUE(inner.IsVisible(0.5f * r.Width, 0.3f * r.Height)) << form << " " << space;
        }
    }
}

} // namespace signs_and_flowers
