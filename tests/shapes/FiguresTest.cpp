// The figurative composite forms 339 to 361: their outlines against the form tables, the
// probes, hole counts, relations, formulas and corner rule of their descriptions, the raster
// against the exact area, and a contact sheet for looking at them.
#include "CatalogueKit.h"
#include "ShapeTestSupport.h"

#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/Canvas.h"
#include "shapes/GdiPExtThumbnails.h"

#include <QtGui/QImage>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace figures {

using kit::KindsOf;

// Expected values for one outline. Rows stand in the same order as the shape's Polygons, since
// EveryFormAsItsTable pairs them by index; no row overrides Tol, so every start and box is held to
// 1e-6.
struct TOutlineFacts
{
    // Run-length list of part kinds, a letter without a number standing for one part. "L2 C L" is
    // four parts, line, line, cubic, line, which Landmarks confirms as PartCount 4 for outline 17
    // of the wagon wheel.
    const char* Sequence;
    TGPPointF Start;
    // (least x, least y, greatest x, greatest y); all negative: only inside (0.097, 0.097)-(0.903, 0.903)
    std::array<double, 4> Box;
    // 0: a figure of its own; k: a hole in outline k
    int32_t HoleIn;
    // how far start and box may be from the table
    double Tol = 1e-6;
};

// One form with all its outlines. The vector's length is itself a checked fact: it must equal the
// shape's Count before any outline is compared.
struct TFigureFacts
{
    int32_t Form;
    std::vector<TOutlineFacts> Outlines;
    // x, y, width and height in the unit square, not two corners. The row for 345 ends at 0.338 +
    // 0.134 = 0.472 downwards. It must match both the first outline's InnerRect and the shape's
    // TextRect exactly.
    TGPRectF Rect;
    // In this table the flag is false exactly in the rows that carry NoRect; a new row should keep
    // the two in step.
    bool Text;
};

// Box of an outline that touches all four sides of the unit square.
const std::array<double, 4> Full{0, 0, 1, 1};
// Marker, not a box: a negative first value sends the box check down its loose branch, which only
// wants the outline within 0.097 to 0.903. Only the gaps of form 346 use it.
const std::array<double, 4> InWheel{-1, -1, -1, -1};
// For forms without room for text. The contact sheet also relies on the zero width to skip drawing
// the rectangle.
const TGPRectF NoRect{0, 0, 0, 0};

// The bounding box of a triangle is just the least and greatest of its corners, so it is worked
// out here instead of typed. Corners (0.58, 0.021), (0.6, 0) and (0.721, 0.208) give 0.58, 0,
// 0.721, 0.208.
std::array<double, 4> Spark(const TGPPointF& a, const TGPPointF& b, const TGPPointF& c)
{
    return {std::min({a.X, b.X, c.X}), std::min({a.Y, b.Y, c.Y}), std::max({a.X, b.X, c.X}),
            std::max({a.Y, b.Y, c.Y})};
}

// From the form tables and descriptions.
const std::vector<TFigureFacts>& Facts()
{
    // Built once on the first call, so the reference handed out stays valid. Rows run from 339 to
    // 361 without a gap, and the index is therefore form minus 339; HourglassAreaAndHoleCounts
    // depends on this when it takes row 12 for form 351.
    static const std::vector<TFigureFacts> facts = {
        {339,
         {{"C2 L2 C4 L C4 L2 C L C4 L C", {1, 0.376f}, Full, 0},
          {"L C4 L C4", {0.809f, 0.097f}, {0.112, 0.097, 0.933, 0.797}, 1}},
         {0.089f, 0.14f, 0.688f, 0.474f},
         true},
        {340,
         {{"L2 C8 L4", {1, 0.346f}, Full, 0}, {"C8", {0.61f, 0.617f}, {0.156, 0.39, 0.61, 0.843}, 1}},
         NoRect,
         false},
        {341,
         {{"C2 L11 C6", {1, 0.334f}, Full, 0}, {"C8", {0.795f, 0.334f}, {0.204, 0.137, 0.795, 0.532}, 1}},
         NoRect,
         false},
        {342,
         {{"C2 L C2 L C L C7 L", {1, 0.957f}, Full, 0},
          {"C4 L3", {0.743f, 0.259f}, {0.249, 0.101, 0.743, 0.468}, 1}},
         {0, 0.479f, 1, 0.521f},
         true},
        {343,
         {{"L C5 L2 C14 L", {1, 0.909f}, Full, 0}, {"C8", {0.5f, 0.098f}, {0.451, 0.098, 0.548, 0.186}, 1}},
         {0.191f, 0.377f, 0.616f, 0.539f},
         true},
        {344,
         {{"C5", {0.859f, 0.024f}, {0.467, 0, 0.859, 0.233}, 0}, {"C14", {1, 0.755f}, {0, 0.263, 1, 1}, 0}},
         {0.232f, 0.363f, 0.538f, 0.637f},
         true},
        {345,
         {{"C7 L6 C10 L5 C2 L", {1, 0.816f}, Full, 0},
          {"C8", {0.725f, 0.668f}, {0.505, 0.481, 0.725, 0.856}, 1}},
         {0.011f, 0.338f, 0.989f, 0.134f},
         true},
        {346,
         {{"C8", {1, 0.5f}, Full, 0},
          {"C L2", {0.863f, 0.323f}, InWheel, 1},
          {"C L3", {0.769f, 0.198f}, InWheel, 1},
          {"C L3", {0.903f, 0.476f}, InWheel, 1},
          {"C L3", {0.632f, 0.118f}, InWheel, 1},
          {"L3 C", {0.903f, 0.524f}, InWheel, 1},
          {"L C L2", {0.473f, 0.377f}, InWheel, 1},
          {"L3 C", {0.863f, 0.678f}, InWheel, 1},
          {"L C L", {0.427f, 0.396f}, InWheel, 1},
          {"L C L2", {0.394f, 0.43f}, InWheel, 1},
          {"L3 C", {0.766f, 0.804f}, InWheel, 1},
          {"L C L", {0.375f, 0.476f}, InWheel, 1},
          {"L3 C", {0.629f, 0.883f}, InWheel, 1},
          {"L2 C L", {0.376f, 0.525f}, InWheel, 1},
          {"L2 C", {0.473f, 0.903f}, InWheel, 1},
          {"L2 C L", {0.396f, 0.571f}, InWheel, 1},
          {"L2 C L", {0.43f, 0.605f}, InWheel, 1},
          {"C8", {0.5f, 0.449f}, {0.448, 0.449, 0.551, 0.551}, 1}},
         NoRect,
         false},
        {347,
         {{"C12", {1, 0.5f}, Full, 0}, {"C14", {0.808f, 0.282f}, {0.036, 0.282, 0.964, 0.784}, 1}},
         {0.213f, 0.131f, 0.58f, 0.483f},
         true},
        {348,
         {{"C5", {0.733f, 0.03f}, {0.443, 0, 0.733, 0.283}, 0}, {"C18", {1, 0.574f}, {0, 0.285, 1, 1}, 0}},
         {0.202f, 0.316f, 0.596f, 0.684f},
         true},
        {349,
         {{"C8", {1, 0.501f}, Full, 0},
          {"C8", {0.915f, 0.501f}, {0.599, 0.148, 0.915, 0.852}, 1},
          {"C8", {0.4f, 0.852f}, {0.084, 0.148, 0.4, 0.852}, 1}},
         {0.257f, 0.272f, 0.484f, 0.461f},
         true},
        {350,
         {{"C22", {1, 0.46f}, Full, 0},
          {"C L C L C L", {0.93f, 0.454f}, {0.88, 0.411, 0.93, 0.509}, 1},
          {"L C L C", {0.922f, 0.556f}, {0.851, 0.548, 0.922, 0.644}, 1},
          {"L C L C", {0.88f, 0.686f}, {0.793, 0.67, 0.88, 0.762}, 1},
          {"L C L C", {0.806f, 0.796f}, {0.711, 0.77, 0.806, 0.855}, 1},
          {"L C L C L C", {0.12f, 0.414f}, {0.07, 0.411, 0.12, 0.509}, 1},
          {"C L C L", {0.149f, 0.632f}, {0.078, 0.548, 0.149, 0.644}, 1},
          {"C L C L", {0.207f, 0.739f}, {0.12, 0.67, 0.207, 0.762}, 1},
          {"C L C L", {0.288f, 0.823f}, {0.194, 0.77, 0.288, 0.855}, 1}},
         NoRect,
         false},
        {351,
         {{"L12", {1, 1}, Full, 0},
          {"L3", {0.813f, 0.864f}, {0.547, 0.135, 0.813, 0.864}, 1},
          {"L3", {0.453f, 0.5f}, {0.187, 0.135, 0.453, 0.864}, 1}},
         NoRect,
         false},
        {352,
         {{"C5", {0.903f, 0.41f}, {0.586, 0.02, 0.903, 0.41}, 0}, {"C25 L C8", {1, 0.779f}, Full, 0}},
         NoRect,
         false},
        {353,
         {{"C2 L C4 L5 C4 L C6", {1, 0.138f}, Full, 0},
          {"C8", {0.763f, 0.09f}, {0.68, 0.09, 0.845, 0.187}, 1}},
         NoRect,
         false},
        {354,
         {{"L2 C2 L4 C L5 C6 L5 C L2", {1, 0.663f}, Full, 0},
          {"C8", {0.5f, 0.093f}, {0.459, 0.093, 0.542, 0.175}, 1}},
         NoRect,
         false},
        {355,
         {{"L C6 L C L C3 L C7 L C3", {0.347f, 0.25f}, {0, 0.055, 0.773, 1}, 0},
          {"L3", {0.58f, 0.021f}, Spark({0.58f, 0.021f}, {0.6f, 0}, {0.721f, 0.208f}), 0},
          {"L3", {0.751f, 0}, Spark({0.751f, 0}, {0.776f, 0}, {0.764f, 0.189f}), 0},
          {"L3", {0.926f, 0}, Spark({0.926f, 0}, {0.946f, 0.02f}, {0.808f, 0.209f}), 0},
          {"L3", {0.971f, 0.213f}, Spark({0.971f, 0.213f}, {0.975f, 0.243f}, {0.83f, 0.261f}), 0},
          {"L3", {1, 0.437f}, Spark({1, 0.437f}, {0.988f, 0.463f}, {0.822f, 0.319f}), 0},
          {"L3", {0.847f, 0.528f}, Spark({0.847f, 0.528f}, {0.823f, 0.539f}, {0.787f, 0.356f}), 0},
          {"L3", {0.68f, 0.606f}, Spark({0.68f, 0.606f}, {0.657f, 0.595f}, {0.74f, 0.355f}), 0}},
         {0.075f, 0.403f, 0.359f, 0.514f},
         true},
        {356,
         {{"L C3 L3 C8 L2", {0.623f, 0.458f}, {0.153, 0, 0.848, 0.499}, 0},
          {"L2 C3 L3 C6 L", {0.688f, 0.473f}, {0.309, 0.467, 0.688, 0.611}, 0},
          {"C41", {0.504f, 0.739f}, {0, 0.582, 1, 1}, 0},
          {"C5", {0.273f, 0.298f}, {0.273, 0.239, 0.44, 0.36}, 1},
          {"C5", {0.567f, 0.298f}, {0.567, 0.239, 0.734, 0.36}, 1},
          {"C9", {0.501f, 0.35f}, {0.441, 0.35, 0.562, 0.432}, 1}},
         NoRect,
         false},
        {357,
         {{"L18", {0.5f, 0.852f}, Full, 0}, {"C8", {0.5f, 0.817f}, {0.204, 0.215, 0.796, 0.817}, 1}},
         NoRect,
         false},
        {358,
         {{"L34", {1, 0.51f}, Full, 0}, {"C8", {0.854f, 0.498f}, {0.141, 0.141, 0.854, 0.857}, 1}},
         NoRect,
         false},
        {359,
         {{"C L2 C L2", {0.565f, 0.561f}, {0.533, 0.409, 0.73, 0.561}, 2},
          {"L3 C L3 C L3 C L3 C", {0.136f, 0.434f}, Full, 0},
          {"L C L2 C L", {0.348f, 0.434f}, {0.27, 0.409, 0.467, 0.561}, 2},
          {"C L2 C L2", {0.419f, 0.358f}, {0.27, 0.207, 0.467, 0.358}, 2},
          {"C L2 C L3", {0.533f, 0.322f}, {0.533, 0.207, 0.73, 0.358}, 2}},
         NoRect,
         false},
        {360,
         {{"C44", {0.481f, 0.903f}, Full, 0},
          {"C10 L", {0.382f, 0.448f}, {0.201, 0.321, 0.382, 0.464}, 1},
          {"C10 L", {0.38f, 0.546f}, {0.201, 0.535, 0.382, 0.679}, 1},
          {"C10 L", {0.448f, 0.618f}, {0.321, 0.618, 0.464, 0.799}, 1},
          {"C10 L", {0.454f, 0.38f}, {0.321, 0.2, 0.465, 0.382}, 1},
          {"C8", {0.5f, 0.567f}, {0.433, 0.433, 0.567, 0.567}, 1},
          {"L C10", {0.617f, 0.448f}, {0.617, 0.321, 0.799, 0.464}, 1},
          {"L C10", {0.62f, 0.546f}, {0.618, 0.535, 0.799, 0.679}, 1},
          {"L C10", {0.552f, 0.618f}, {0.535, 0.618, 0.679, 0.799}, 1},
          {"L C10", {0.546f, 0.38f}, {0.535, 0.2, 0.679, 0.382}, 1}},
         NoRect,
         false},
        {361,
         {{"L C6 L3 C6 L3 C6 L3 C6 L2", {0.7f, 0.599f}, Full, 0},
          {"L C6 L", {0.7f, 0.3f}, {0.7, 0.101, 0.9, 0.3}, 1},
          {"L C6 L", {0.3f, 0.7f}, {0.1, 0.7, 0.3, 0.899}, 1},
          {"L C6 L", {0.3f, 0.3f}, {0.1, 0.101, 0.3, 0.3}, 1},
          {"L C6 L", {0.7f, 0.7f}, {0.7, 0.7, 0.9, 0.899}, 1},
          {"L4", {0.6f, 0.599f}, {0.4, 0.401, 0.6, 0.599}, 1}},
         NoRect,
         false},
    };
    return facts;
}

// Even-odd test: a ray to the right of the point flips the result at each edge it meets. In the
// unit square the point (0.5, 0.5) meets the side at x = 1 but not the one at x = 0, so one flip
// leaves it inside.
bool InsidePolygon(const std::vector<kit::TPt>& poly, double x, double y)
{
    // Stays false for an empty polygon, because the loop below then never runs although size() - 1
    // wraps round.
    bool inside = false;
    // j trails i by one and starts at the last point, which brings in the closing edge. Comparing
    // both ends with the same strict sign counts a shared corner once, and it rejects level edges
    // before the division by their height, which would be zero.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].Y > y) != (poly[j].Y > y) &&
            x < (poly[j].X - poly[i].X) * (y - poly[i].Y) / (poly[j].Y - poly[i].Y) + poly[i].X)
            inside = !inside;
    return inside;
}

// The outlines (1-based) that hold every flattened point of outline K.
std::set<int32_t> HoldersOf(const std::vector<std::vector<kit::TPt>>& flat, size_t K)
{
    // Found by geometry alone, without the table, so that the result can be compared with HoleIn.
    std::set<int32_t> holders;
    for (size_t j = 0; j < flat.size(); ++j) {
        // An outline's own points lie on its own edge, where the inside test could fall either
        // way.
        if (j == K)
            continue;
        // One point outside is enough to clear this. An outline with no points would leave it true
        // and count as held by every other one.
        bool all = true;
        for (const kit::TPt& p : flat[K])
            all = all && InsidePolygon(flat[j], p.X, p.Y);
        // Shifted by one to match HoleIn, where 0 is already taken for a figure of its own.
        if (all)
            holders.insert(int32_t(j + 1));
    }
    return holders;
}

// Tries each edge of one polyline against each edge of the other, the modulo adding the closing
// edges. An outline lying wholly inside another gives false; that case is left to HoldersOf.
bool OutlinesCross(const std::vector<kit::TPt>& a, const std::vector<kit::TPt>& b)
{
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            if (kit::SegmentsCross(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()]))
                return true;
    return false;
}

// Exact area under the even-odd rule where holes lie in figures only.
double GreenArea(const TGPExtPolygons& shape, const TFigureFacts& f)
{
    // The row must have at least as many outlines as the shape, because they are indexed together.
    // The absolute value removes the drawing sense, so whether an area is added or taken away
    // depends on the table's HoleIn alone.
    double area = 0;
    for (int32_t k = 0; k < shape.Count(); ++k)
        area += (f.Outlines[size_t(k)].HoleIn ? -1 : 1) * std::fabs(kit::SignedArea(*shape.Polygons(k)));
    return area;
}

// For each form the counts come first, then the values of the whole shape, then each outline by
// itself and against the others, and last the filled area. The two traces put the form and the
// 1-based outline number into every failure message.
TEST(Figures, EveryFormAsItsTable)
{
    // 361 - 339 + 1 = 23, so a row that is lost or added by accident stops the test here.
    ASSERT_EQ(Facts().size(), 23u);
    for (const TFigureFacts& f : Facts()) {
        SCOPED_TRACE(f.Form);
        // The first shape built registers the catalogue.
        const TGPExtPolygons shape{TGPExtShapeForm(f.Form)};
        EXPECT_EQ(CatalogueEntryError(f.Form), QString());
        // Fatal on purpose: the loops below index the table with the shape's outline numbers and
        // would run past its end if the counts differed.
        ASSERT_EQ(shape.Count(), int32_t(f.Outlines.size()));
        // After building, the current outline is the last one, while the text rectangle checked
        // next belongs to the first.
        EXPECT_EQ(shape.Current(), shape.Polygons(shape.Count() - 1));
        EXPECT_EQ(shape.Polygons(0)->InnerRect(), f.Rect);
        EXPECT_EQ(shape.TextRect(), f.Rect);
        EXPECT_EQ(shape.TextAllowed(), f.Text);
        // All outlines are flattened before the second loop starts, since the holder and crossing
        // checks there compare each outline with the others, including later ones.
        std::vector<std::vector<kit::TPt>> flat;
        kit::TBox whole;
        for (int32_t k = 0; k < shape.Count(); ++k) {
            flat.push_back(kit::Flatten(*shape.Polygons(k), 1e-4));
            const TGPExtPolygon& o = *shape.Polygons(k);
            for (int32_t i = 0; i < o.PartCount(); ++i) {
                // Only the ends of the parts are gathered, not the control points between them.
                // The form must therefore reach all four sides of the unit square at joints, and
                // the comparisons below allow no tolerance.
                whole.Add(kit::Pt(o.Parts(i)->Ps()));
                whole.Add(kit::Pt(o.Parts(i)->Pe()));
            }
        }
        EXPECT_EQ(whole.MinX, 0);
        EXPECT_EQ(whole.MinY, 0);
        EXPECT_EQ(whole.MaxX, 1);
        EXPECT_EQ(whole.MaxY, 1);
        for (int32_t k = 0; k < shape.Count(); ++k) {
            SCOPED_TRACE(k + 1);
            const TOutlineFacts& of = f.Outlines[size_t(k)];
            const TGPExtPolygon& o = *shape.Polygons(k);
            EXPECT_EQ(KindsOf(o), kit::ExpandKinds(of.Sequence));
            EXPECT_NEAR_PT(o.Parts(0)->Ps(), of.Start, of.Tol);
            const kit::TBox box = kit::ControlBounds(o);
            // The marker InWheel is recognised by its first value; every real box starts at 0 or
            // more.
            if (of.Box[0] < 0) {
                EXPECT_GE(box.MinX, 0.097);
                EXPECT_GE(box.MinY, 0.097);
                EXPECT_LE(box.MaxX, 0.903);
                EXPECT_LE(box.MaxY, 0.903);
            } else {
                // The table holds doubles while the shape's points are floats. The extra 1e-7
                // covers that rounding by itself, even if a row were to set Tol to 0.
                EXPECT_NEAR(box.MinX, of.Box[0], of.Tol + 1e-7);
                EXPECT_NEAR(box.MinY, of.Box[1], of.Tol + 1e-7);
                EXPECT_NEAR(box.MaxX, of.Box[2], of.Tol + 1e-7);
                EXPECT_NEAR(box.MaxY, of.Box[3], of.Tol + 1e-7);
            }
            // filled clockwise, holes counter-clockwise
            EXPECT_EQ(kit::Clockwise(o), of.HoleIn == 0);
            EXPECT_FALSE(kit::SelfCrossing(o));
            const std::set<int32_t> holders = HoldersOf(flat, size_t(k));
            // The sets must be equal, not merely overlap. A hole has to lie in the one outline
            // named and in no other, and a figure of its own may lie in none, so for form 359 the
            // four openings must each give {2}.
            EXPECT_EQ(holders, of.HoleIn ? std::set<int32_t>{of.HoleIn} : std::set<int32_t>{});
            // Starting at k + 1 looks at each pair of outlines once.
            for (int32_t j = k + 1; j < shape.Count(); ++j)
                EXPECT_FALSE(OutlinesCross(flat[size_t(k)], flat[size_t(j)])) << "with outline " << j + 1;
            for (int32_t i = 0; i < o.PartCount(); ++i) {
                const TGPPointF ps = o.Parts(i)->Ps(), pe = o.Parts(i)->Pe();
                // The single part allowed to have no length is the first of outline 17 of the
                // wagon wheel. Landmarks insists that it has none, so this exception and that test
                // must change together.
                if (!(f.Form == esfWagenrad && k == 16 && i == 0)) {
                    EXPECT_FALSE(ps == pe) << "part " << i + 1 << " has no length";
                }
            }
        }
        // the raster fraction against the exact area
        EXPECT_NEAR(kit::RasterFraction(shape, 600), GreenArea(shape, f), 0.01 * GreenArea(shape, f));
    }
}

TEST(Figures, HourglassAreaAndHoleCounts)
{
    const TGPExtPolygons glass{TGPExtShapeForm(esfSanduhr)};
    // Index 12 is form 351, the hourglass. The row is needed for its HoleIn values, which make
    // GreenArea subtract the two triangles from the outer outline.
    EXPECT_NEAR(GreenArea(glass, Facts()[12]), 0.706638, 1e-6);
    // holes under the even-odd rule
    for (const auto& [form, holes] :
         std::map<int32_t, int32_t>{{esfSteuerrad, 9}, {esfSkandSymbol, 5}, {esfPiratensymbol, 3}}) {
        const TGPExtPolygons shape{TGPExtShapeForm(form)};
        int32_t count = 0;
        // Adds 1 for each counter-clockwise outline. The steering wheel has ten outlines, of which
        // only the first is a figure, which leaves 9.
        for (int32_t k = 0; k < shape.Count(); ++k)
            count += !kit::Clockwise(*shape.Polygons(k));
        EXPECT_EQ(count, holes) << form;
    }
    const TGPExtPolygons cross{TGPExtShapeForm(esfKeltischesKreuz)};
    // In this form an opening comes before the outline that holds it: the cross itself is outline
    // 2. Code that takes the first outline for the filled figure would go wrong here.
    EXPECT_FALSE(kit::Clockwise(*cross.Polygons(0)));
}

// A point in the unit square and whether the form covers it. Both coordinates must stay below 1,
// because they are scaled directly to a pixel index.
struct TProbe
{
    int32_t Form;
    double X, Y;
    bool Filled;
};

// Each probe is judged twice, once by the kit's even-odd calculation on the outlines and once by a
// pixel of the filled bitmap. A failure of only one of them tells whether the geometry or the
// drawing has changed.
TEST(Figures, ProbesThroughTheKitAndTheRaster)
{
    const TProbe probes[] = {
        {339, 0.9, 0.37, false},    {339, 0.97, 0.37, true},    {340, 0.383, 0.617, false},
        {341, 0.5, 0.334, false},   {342, 0.5, 0.3, false},     {343, 0.5, 0.142, false},
        {344, 0.5, 0.25, false},    {344, 0.5, 0.6, true},      {344, 0.7, 0.1, true},
        {345, 0.615, 0.668, false}, {346, 0.5, 0.25, true},     {346, 0.5, 0.03, true},
        {346, 0.5, 0.41, true},     {346, 0.8, 0.45, false},    {346, 0.5, 0.5, false},
        {347, 0.5, 0.72, false},    {347, 0.5, 0.3, true},      {347, 0.5, 0.9, true},
        {347, 0.02, 0.5, true},     {347, 0.98, 0.5, true},     {347, 0.1, 0.1, false},
        {348, 0.5, 0.6, true},      {348, 0.6, 0.1, true},      {349, 0.5, 0.5, true},
        {349, 0.5, 0.05, true},     {349, 0.5, 0.95, true},     {349, 0.2, 0.5, false},
        {349, 0.8, 0.5, false},     {350, 0.905, 0.46, false},  {350, 0.095, 0.46, false},
        {350, 0.905, 0.53, true},   {350, 0.5, 0.5, false},     {350, 0.5, 0.05, false},
        {351, 0.5, 0.5, true},      {351, 0.1, 0.5, true},      {351, 0.9, 0.5, true},
        {351, 0.5, 0.05, true},     {351, 0.5, 0.95, true},     {351, 0.03, 0.05, true},
        {351, 0.3, 0.5, false},     {351, 0.7, 0.5, false},     {351, 0.03, 0.5, false},
        {351, 0.97, 0.5, false},    {352, 0.5, 0.8, false},     {352, 0.5, 0.02, true},
        {352, 0.75, 0.2, true},     {353, 0.763, 0.138, false}, {353, 0.4, 0.5, false},
        {353, 0.9, 0.138, true},    {353, 0.423, 0.95, true},   {353, 0.05, 0.6, true},
    };
    // Filled on a form's first probe and reused for its later ones, so each form is drawn and
    // copied out only once.
    std::map<int32_t, QImage> rasters;
    constexpr int32_t size = 400;
    for (const TProbe& p : probes) {
        const TGPExtPolygons shape{TGPExtShapeForm(p.Form)};
        EXPECT_EQ(kit::InsideEvenOdd(shape, p.X, p.Y), p.Filled) << p.Form << " at " << p.X << ", " << p.Y;
        if (!rasters.count(p.Form)) {
            TGPBitmap bitmap(size, size);
            {
                // The inner block ends the life of g before GetPixel reads the bitmap, so the
                // drawing is finished by then.
                TMyGraphics g(&bitmap);
                // Fully transparent ground under an opaque brush: the alpha value alone then tells
                // how far a pixel is covered.
                g.Clear(0);
                TGPSolidBrush brush(0xFF000000u);
                // The unit square is stretched over the whole bitmap, so a probe needs nothing but
                // a multiplication to find its pixel.
                shape.Fill(&g, &brush, {0, 0, float(size), float(size)});
            }
            QImage image(size, size, QImage::Format_ARGB32);
            for (int32_t y = 0; y < size; ++y)
                for (int32_t x = 0; x < size; ++x) {
                    ARGB c = 0;
                    bitmap.GetPixel(x, y, c);
                    image.setPixel(x, y, c);
                }
            rasters[p.Form] = image;
        }
        // The cast cuts off the fraction: 0.383 * 400 = 153.2 falls in column 153 and 0.617 * 400
        // = 246.8 in row 246.
        const QRgb c = rasters[p.Form].pixel(int32_t(p.X * size), int32_t(p.Y * size));
        // Half coverage is the limit between filled and empty, so a softened edge pixel still gets
        // a definite answer.
        EXPECT_EQ(qAlpha(c) >= 128, p.Filled) << "raster " << p.Form << " at " << p.X << ", " << p.Y;
    }
}

int64_t Milli(float v)
{
    return std::llround(double(v) * 1000);
}

using TMilliPoint = std::pair<int64_t, int64_t>;

// Every point of every part in thousandths, parts in order.
std::vector<std::vector<TMilliPoint>> MilliParts(const TGPExtPolygon& o)
{
    // Whole thousandths can be compared exactly, which floats that went through a mirror cannot.
    // Rounding matters: 0.7f is slightly less than 0.7 and would become 699 if it were cut off,
    // but it rounds to 700.
    std::vector<std::vector<TMilliPoint>> parts;
    for (const kit::TSeg& s : kit::Parts(o)) {
        std::vector<TMilliPoint> pts;
        // A segment has room for four points, but for a line only the first and last count. A line
        // thus gives two entries and a cubic four, and the difference in size shows up when parts
        // of different kind are paired.
        for (int32_t k = 0; k < 4; ++k)
            if (s.Cubic || k == 0 || k == 3)
                pts.emplace_back(std::llround(s.P[size_t(k)].X * 1000),
                                 std::llround(s.P[size_t(k)].Y * 1000));
        parts.push_back(pts);
    }
    return parts;
}

// Part Order[i] of Source, mirrored by Map and its points reversed, against part i of Image;
// the points that differ.
std::vector<TMilliPoint> Departures(const TGPExtPolygon& Source, const TGPExtPolygon& Image,
                                    const std::vector<int32_t>& Order, TMilliPoint (*Map)(TMilliPoint),
                                    bool Reverse)
{
    // Order must hold valid part numbers of Source, since they are used as indices unchecked. A
    // wrong number of parts or points is reported but does not stop the run; the loops then go
    // only as far as both sides reach.
    const auto src = MilliParts(Source), img = MilliParts(Image);
    std::vector<TMilliPoint> off;
    EXPECT_EQ(img.size(), Order.size());
    for (size_t i = 0; i < Order.size() && i < img.size(); ++i) {
        std::vector<TMilliPoint> want = src[size_t(Order[i])];
        for (TMilliPoint& p : want)
            p = Map(p);
        // A mirror image runs in the opposite sense, so its points are turned round to keep a hole
        // counter-clockwise. A half turn keeps the sense, and its caller passes false.
        if (Reverse)
            std::reverse(want.begin(), want.end());
        EXPECT_EQ(want.size(), img[i].size());
        // What is collected is the point of Image, not the one expected. A joint belongs to two
        // parts, so a single moved joint is listed twice.
        for (size_t k = 0; k < want.size() && k < img[i].size(); ++k)
            if (want[k] != img[i][k])
                off.push_back(img[i][k]);
    }
    return off;
}

// Mirrors about the upright middle line in thousandths, so 930 becomes 70. Height is untouched.
TMilliPoint MirrorX(TMilliPoint p)
{
    return {1000 - p.first, p.second};
}
// Turns about the centre of the square: (700, 300) becomes (300, 700), the starts of outlines 2
// and 3 of form 361.
TMilliPoint TurnHalf(TMilliPoint p)
{
    return {1000 - p.first, 1000 - p.second};
}

// Outlines are addressed from 0 here, while the messages count from 1. Images that agree to the
// thousandth go through Departures; those that are only close go through TransformDistance with a
// tolerance of their own.
TEST(Figures, ComposedOutlinesFollowTheirSources)
{
    const TGPExtPolygons shoe{TGPExtShapeForm(esfHufeisen)};
    // The source runs C L C L C L and its image L C L C L C. Part 0 of the image is therefore part
    // 1 of the source run backwards, part 1 is part 0, and the rest follow from the end: 5, 4, 3,
    // 2.
    EXPECT_TRUE(Departures(*shoe.Polygons(1), *shoe.Polygons(5), {1, 0, 5, 4, 3, 2}, &MirrorX, true).empty());
    // The points of outlines 7, 8 and 9 that are known to differ from exact mirror images, in
    // thousandths. Joints stand twice, as the end of one part and the start of the next; (134,
    // 713) stands once because it is a control point.
    const std::vector<std::vector<TMilliPoint>> listed = {{{126, 548}, {126, 548}},
                                                          {{165, 670}, {134, 713}, {165, 670}},
                                                          {{288, 823}, {268, 808}, {214, 818}, {288, 823}}};
    for (int32_t k = 0; k < 3; ++k) {
        std::vector<TMilliPoint> off =
            Departures(*shoe.Polygons(2 + k), *shoe.Polygons(6 + k), {1, 0, 3, 2}, &MirrorX, true);
        std::vector<TMilliPoint> want = listed[size_t(k)];
        // Both lists are sorted, so the order in which the parts produce the differences does not
        // matter, but the number of repeats still does.
        std::sort(off.begin(), off.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(off, want) << "outline " << 7 + k;
    }
    const TGPExtPolygons glass{TGPExtShapeForm(esfSanduhr)};
    // The second triangle starts at another corner: its start (0.453, 0.5) mirrors the end of part
    // 1 of the first one. Running backwards from there gives the order 1, 0, 2.
    EXPECT_TRUE(Departures(*glass.Polygons(1), *glass.Polygons(2), {1, 0, 2}, &MirrorX, true).empty());
    const TGPExtPolygons loops{TGPExtShapeForm(esfSkandSymbol)};
    // A half turn keeps both the sense and the starting part, so the eight parts pair up in plain
    // order.
    EXPECT_TRUE(Departures(*loops.Polygons(1), *loops.Polygons(2), {0, 1, 2, 3, 4, 5, 6, 7}, &TurnHalf, false)
                    .empty());
    EXPECT_LE(
        kit::TransformDistance(*loops.Polygons(1), *loops.Polygons(3), TCatalogueTransform::MirrorLeftRight),
        0.001);
    EXPECT_LE(
        kit::TransformDistance(*loops.Polygons(1), *loops.Polygons(4), TCatalogueTransform::MirrorTopBottom),
        0.001);

    // the right eye socket begins with the left one's first two parts moved 0.294 to the right
    const TGPExtPolygons skull{TGPExtShapeForm(esfPiratensymbol)};
    const auto left = MilliParts(*skull.Polygons(3)), right = MilliParts(*skull.Polygons(4));
    // Reading four points from each part is only valid because both eye sockets begin with cubics,
    // as their sequence C5 says. The starts show the shift: 273 + 294 = 567.
    for (size_t i = 0; i < 2; ++i)
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(right[i][k], (TMilliPoint{left[i][k].first + 294, left[i][k].second}))
                << "part " << i + 1;
    EXPECT_NE(right[2][3], (TMilliPoint{left[2][3].first + 294, left[2][3].second}))
        << "the rest is drawn anew";

    // the eye's whites and the cross's openings as mirror images within their tolerances
    const TGPExtPolygons eye{TGPExtShapeForm(esfAuge)};
    EXPECT_LE(
        kit::TransformDistance(*eye.Polygons(1), *eye.Polygons(2), TCatalogueTransform::MirrorLeftRight),
        0.0015);
    const TGPExtPolygons cross{TGPExtShapeForm(esfKeltischesKreuz)};
    EXPECT_LE(
        kit::TransformDistance(*cross.Polygons(0), *cross.Polygons(2), TCatalogueTransform::MirrorLeftRight),
        0.0025);
    // The arms cross above the middle of the square, so this pair is mirrored by hand and not with
    // a kit transform. Taking y from 0.767 mirrors about 0.3835: the lower opening from 0.409 to
    // 0.561 lands on 0.206 to 0.358, against 0.207 to 0.358 in the table.
    std::vector<kit::TPt> lowerLeft = kit::Flatten(*cross.Polygons(2));
    for (kit::TPt& p : lowerLeft)
        p.Y = 0.767 - p.Y;
    const std::vector<kit::TPt> upperLeft = kit::Flatten(*cross.Polygons(3));
    double d = 0;
    for (const kit::TPt& p : upperLeft)
        d = std::max(d, kit::PolylineDistance(p, lowerLeft));
    EXPECT_LE(d, 0.0015) << "the upper left opening mirrors the lower left one about the bar";

    const TGPExtPolygons wheel{TGPExtShapeForm(esfSteuerrad)};
    // Pairs a 0-based outline with the transform that should carry outline 2 onto it. Index 5 is
    // absent because it is the round opening at the centre, not an image of the others.
    const std::pair<int32_t, TCatalogueTransform> images[] = {
        {2, TCatalogueTransform::MirrorTopBottom}, {3, TCatalogueTransform::TurnLeft},
        {4, TCatalogueTransform::MirrorDiagonal},  {6, TCatalogueTransform::MirrorLeftRight},
        {7, TCatalogueTransform::TurnHalf},        {8, TCatalogueTransform::MirrorAntiDiagonal},
        {9, TCatalogueTransform::TurnRight}};
    for (const auto& [k, t] : images)
        EXPECT_LE(kit::TransformDistance(*wheel.Polygons(1), *wheel.Polygons(k), t), 0.002 + 1e-6) << k + 1;

    // the wagon wheel's gaps: the gap of sector 0 turned by the sector's multiple of 22.5 degrees
    const TGPExtPolygons cart{TGPExtShapeForm(esfWagenrad)};
    // Entry g is the sector of outline g + 2. The outlines are not stored in turning order, so
    // this list has to follow any change of their order. The 0 at index 2 marks outline 4 as the
    // source of all the turns.
    const int32_t sectors[] = {1, 2, 0, 3, 15, 4, 14, 5, 6, 13, 7, 12, 8, 11, 9, 10};
    std::vector<kit::TPt> zero;
    // The points stay in part order. As this gap begins with its only cubic, entries 0 to 3 are
    // the four points of the arc, which the control point check below relies on.
    for (const kit::TSeg& s : kit::Parts(*cart.Polygons(3)))
        for (int32_t k = 0; k < 4; ++k)
            if (s.Cubic || k == 0 || k == 3)
                zero.push_back(s.P[size_t(k)]);
    for (int32_t g = 0; g < 16; ++g) {
        // Sixteen sectors of 22.5 degrees fill the circle. With y pointing down, the formula below
        // turns against the clock: sector 4 is 90 degrees and takes (0.903, 0.476) to (0.476,
        // 0.097), from the right side to the top.
        const double a = sectors[g] * 22.5 * M_PI / 180;
        std::vector<kit::TPt> turned;
        for (const kit::TPt& p : zero) {
            const double dx = p.X - 0.5, dy = p.Y - 0.5;
            turned.push_back(
                {0.5 + dx * std::cos(a) + dy * std::sin(a), 0.5 - dx * std::sin(a) + dy * std::cos(a)});
        }
        // every point of the gap near a turned point, the arc's control points near the turned ones
        double d = 0;
        for (const kit::TSeg& s : kit::Parts(*cart.Polygons(g + 1)))
            for (int32_t k = 0; k < 4; ++k) {
                if (!s.Cubic && k > 0 && k < 3)
                    continue;
                // Any start well above the limit of 0.006 will do; a point with no near partner
                // keeps a large value and fails.
                double best = 1;
                for (const kit::TPt& q : turned)
                    best = std::min(best, std::hypot(s.P[size_t(k)].X - q.X, s.P[size_t(k)].Y - q.Y));
                d = std::max(d, best);
                // The search for the nearest point would accept two control points that had
                // changed places. Comparing them by index with entries 1 and 2 of the source arc
                // also holds the arc to its direction.
                if (s.Cubic && (k == 1 || k == 2)) {
                    EXPECT_LE(std::hypot(s.P[size_t(k)].X - turned[size_t(k)].X,
                                         s.P[size_t(k)].Y - turned[size_t(k)].Y),
                              0.006);
                }
            }
        EXPECT_LE(d, 0.006) << "outline " << g + 2;
    }
}

TEST(Figures, SunsAndSymmetries)
{
    const TGPExtPolygons nine{TGPExtShapeForm(esfSonne1)};
    const TGPExtPolygon& rays = *nine.Polygons(0);
    ASSERT_EQ(rays.PartCount(), 18);
    // Angles run clockwise from the top in steps of 40 degrees, the inner vertices 20 degrees
    // behind the tips. For k = 4 the inner angle is 180, giving (0.5, 0.853), within a thousandth
    // of the outline's start (0.5, 0.852).
    for (int32_t k = 0; k < 9; ++k) {
        const double a = 40.0 * k * M_PI / 180, b = (40.0 * k + 20) * M_PI / 180;
        // tip k is the end of part 9 + 2k (mod 18), the inner vertex after it the end of the next part
        const TGPPointF tip = rays.Parts((8 + 2 * k) % 18)->Pe(), inner = rays.Parts((9 + 2 * k) % 18)->Pe();
        // Width and height have radii of their own, 0.508 and 0.516 for the tips, so the star is
        // slightly stretched and one common radius would not fit.
        EXPECT_NEAR(tip.X, 0.5 + 0.508 * std::sin(a), 0.001 + 1e-6) << k;
        EXPECT_NEAR(tip.Y, 0.516 - 0.516 * std::cos(a), 0.001 + 1e-6) << k;
        EXPECT_NEAR(inner.X, 0.5 + 0.331 * std::sin(b), 0.001 + 1e-6) << k;
        EXPECT_NEAR(inner.Y, 0.516 - 0.337 * std::cos(b), 0.001 + 1e-6) << k;
    }
    const TGPExtPolygons seventeen{TGPExtShapeForm(esfSonne2)};
    const TGPExtPolygon& star = *seventeen.Polygons(0);
    ASSERT_EQ(star.PartCount(), 34);
    // Angles here start at the right, offset by 1.2 degrees, and even points are tips while odd
    // ones are inner vertices. Point 0 comes out near (1.0009, 0.5106), about 0.001 from the
    // stored (1, 0.51).
    for (int32_t i = 0; i < 34; ++i) {
        const double a = (1.2 + i * 360.0 / 34) * M_PI / 180, r = i % 2 ? 0.406 : 0.504;
        const TGPPointF p = star.Parts(i)->Ps();
        EXPECT_LE(std::hypot(p.X - 0.497 - r * std::cos(a), p.Y - 0.5 - r * std::sin(a)), 0.0033) << i;
    }
    // Four tips, each touching one side of the unit square. They are compared exactly, because the
    // tolerance of the circle check above would let them miss the side.
    for (const TGPPointF& tip :
         {TGPPointF{1, 0.51f}, TGPPointF{0.532f, 1}, TGPPointF{0, 0.579f}, TGPPointF{0.555f, 0}}) {
        bool found = false;
        // Steps by two to look at tips only.
        for (int32_t i = 0; i < 34; i += 2)
            found = found || star.Parts(i)->Ps() == tip;
        EXPECT_TRUE(found) << tip.X << ", " << tip.Y;
    }
    // mirror images of every literal within the stated tolerance
    const struct
    {
        // The outline is counted from 0, and the failure message adds 1. A form may stand in
        // several rows, one for each symmetry it must have.
        int32_t Form, Outline;
        TCatalogueTransform Mirror;
        double Tol;
    } symmetric[] = {
        {esfMaennlich, 0, TCatalogueTransform::MirrorAntiDiagonal, 0.001},
        {esfMaennlich, 1, TCatalogueTransform::MirrorAntiDiagonal, 0.001},
        {esfWeiblich, 0, TCatalogueTransform::MirrorLeftRight, 0.001},
        {esfWeiblich, 1, TCatalogueTransform::MirrorLeftRight, 0.001},
        {esfGlocke, 1, TCatalogueTransform::MirrorLeftRight, 0.001},
        {esfBirne, 1, TCatalogueTransform::MirrorLeftRight, 0.002},
        {esfApfel, 1, TCatalogueTransform::MirrorLeftRight, 0.002},
        {esfAuge, 0, TCatalogueTransform::MirrorLeftRight, 0.001},
        {esfAuge, 0, TCatalogueTransform::MirrorTopBottom, 0.002},
        {esfHufeisen, 0, TCatalogueTransform::MirrorLeftRight, 0.002},
        {esfSaturn, 1, TCatalogueTransform::MirrorLeftRight, 0.001},
        {esfKeltischesKreuz, 1, TCatalogueTransform::MirrorLeftRight, 0.001},
        {esfSteuerrad, 0, TCatalogueTransform::MirrorLeftRight, 0.001},
        {esfSteuerrad, 5, TCatalogueTransform::MirrorDiagonal, 0.001},
        {esfWagenrad, 0, TCatalogueTransform::MirrorDiagonal, 0.001},
        {esfWagenrad, 17, TCatalogueTransform::MirrorTopBottom, 0},
        {esfSonne1, 0, TCatalogueTransform::MirrorLeftRight, 0.001},
        {esfSonne1, 1, TCatalogueTransform::MirrorLeftRight, 0.001},
        {esfSkandSymbol, 0, TCatalogueTransform::TurnRight, 0.002},
        {esfSkandSymbol, 0, TCatalogueTransform::MirrorDiagonal, 0.002},
    };
    for (const auto& s : symmetric) {
        const TGPExtPolygons shape{TGPExtShapeForm(s.Form)};
        std::vector<kit::TPt> pts;
        // Control points are gathered together with the joints, so a curve bent differently on one
        // side is noticed even when its ends agree.
        for (const kit::TSeg& seg : kit::Parts(*shape.Polygons(s.Outline)))
            for (int32_t k = 0; k < 4; ++k)
                if (seg.Cubic || k == 0 || k == 3)
                    pts.push_back(seg.P[size_t(k)]);
        double worst = 0;
        // Each point is carried over by the transform and must meet some point of the same
        // outline. The order of the parts is ignored, because a mirrored outline runs the other
        // way and may start elsewhere.
        for (const kit::TPt& p : pts) {
            const kit::TPt m = kit::Transformed(p, s.Mirror);
            double best = 1;
            // The distance is the larger of the two coordinate differences, so the tolerance
            // applies to x and y separately.
            for (const kit::TPt& q : pts)
                best = std::min(best, std::max(std::fabs(m.X - q.X), std::fabs(m.Y - q.Y)));
            worst = std::max(worst, best);
        }
        // The small addition covers float rounding; without it a row with tolerance 0 would demand
        // bit-exact mirrored values.
        EXPECT_LE(worst, s.Tol + 1e-6) << s.Form << " outline " << s.Outline + 1;
    }
}

// The corners each outline names; every other joint turns by less than 7 degrees.
TEST(Figures, CornersOnlyWhereNamed)
{
    using TCorners = std::vector<std::vector<TGPPointF>>;
    // One list for each outline, in outline order; an empty list claims that the outline has no
    // corner at all. The points are found by exact comparison, so they must be written with the
    // same float literals as the form's own joints.
    const std::map<int32_t, TCorners> corners = {
        {347,
         {{{0.785f, 0.782f}, {0.215f, 0.782f}, {0.216f, 0.216f}, {0.785f, 0.218f}},
          {{0.808f, 0.282f}, {0.192f, 0.283f}, {0.838f, 0.424f}, {0.161f, 0.423f}}}},
        {348, {{{0.443f, 0.283f}, {0.727f, 0}}, {}}},
        {349,
         {{{1, 0.501f}, {0, 0.501f}},
          {{0.915f, 0.501f}, {0.599f, 0.148f}, {0.599f, 0.852f}},
          {{0.4f, 0.852f}, {0.4f, 0.148f}, {0.084f, 0.501f}}}},
        {352,
         {{{0.903f, 0.41f}, {0.591f, 0.02f}},
          {{0.634f, 0.71f},
           {0.207f, 0.624f},
           {0.141f, 0.649f},
           {0.691f, 0.66f},
           {0.413f, 0.13f},
           {0.545f, 0}}}},
        {353, {{{0.847f, 0.268f}, {0, 0.444f}, {0.248f, 0.695f}, {0.162f, 0.694f}, {0.681f, 0.268f}}, {}}},
    };
    // With all set, every joint counts as a corner and the list is not needed. Corners must turn
    // by at least 37 degrees and other joints by less than 7, so a joint turning by 20 fails
    // whichever way it is classed.
    auto check = [](const TGPExtPolygon& o, const std::vector<TGPPointF>& named, bool all,
                    const std::string& what) {
        // Entry i belongs to the joint at the end of part i, which is why the loop looks up Pe and
        // not Ps.
        const std::vector<double> turns = kit::JoinAngles(o);
        for (int32_t i = 0; i < o.PartCount(); ++i) {
            const TGPPointF at = o.Parts(i)->Pe();
            const bool corner = all || std::find(named.begin(), named.end(), at) != named.end();
            if (corner)
                EXPECT_GE(std::fabs(turns[size_t(i)]), 37) << what << " at " << at.X << ", " << at.Y;
            else
                EXPECT_LT(std::fabs(turns[size_t(i)]), 7) << what << " at " << at.X << ", " << at.Y;
        }
    };
    for (const auto& [form, lists] : corners) {
        const TGPExtPolygons shape{TGPExtShapeForm(form)};
        for (size_t k = 0; k < lists.size(); ++k)
            check(*shape.Polygons(int32_t(k)), lists[k], false,
                  std::to_string(form) + " outline " + std::to_string(k + 1));
    }
    const TGPExtPolygons shoe{TGPExtShapeForm(esfHufeisen)};
    check(*shoe.Polygons(0), {}, false, "350 outline 1");
    // The eight nail holes have their corners worked out from their parts instead of listed, as
    // they all follow the same pattern.
    for (int32_t k = 1; k < 9; ++k) {
        const TGPExtPolygon& o = *shoe.Polygons(k);
        // the joints between straight and cubic sides; the short straight piece of the upper holes
        // runs on smoothly
        std::vector<TGPPointF> named;
        for (int32_t i = 0; i < o.PartCount(); ++i) {
            const int32_t next = (i + 1) % o.PartCount();
            // A straight part shorter than 0.02 is only a link within a smooth side, so the joints
            // at its two ends are not corners.
            const auto shortLine = [&o](int32_t j) {
                return o.Parts(j)->PartType() == pptLine &&
                       std::hypot(o.Parts(j)->Pe().X - o.Parts(j)->Ps().X,
                                  o.Parts(j)->Pe().Y - o.Parts(j)->Ps().Y) < 0.02;
            };
            if (o.Parts(i)->PartType() != o.Parts(next)->PartType() && !shortLine(i) && !shortLine(next))
                named.push_back(o.Parts(i)->Pe());
        }
        // Holes of four alternating parts give four changes of kind. Those of six parts give six,
        // and the one short line takes away two, which again leaves 4. This guards the rule itself
        // before its result is used.
        EXPECT_EQ(named.size(), 4u);
        check(o, named, false, "350 outline " + std::to_string(k + 1));
    }
    const TGPExtPolygons glass{TGPExtShapeForm(esfSanduhr)};
    // The hourglass consists of lines only, so each of its joints must be a real corner.
    for (int32_t k = 0; k < 3; ++k)
        check(*glass.Polygons(k), {}, true, "351 outline " + std::to_string(k + 1));
}

// Details that a general comparison would not single out: exact rectangle edges, a deliberate lack
// of symmetry, a part without length that must survive storage, and the text flag after Clear and
// Add.
TEST(Figures, Landmarks)
{
    const TGPExtPolygons horn{TGPExtShapeForm(esfSignalhorn)};
    const TGPRectF r = horn.Polygons(0)->InnerRect();
    // Compared as floats without tolerance: the sums of position and size must round to exactly
    // these edges.
    EXPECT_EQ(r.X + r.Width, 1.0f);
    EXPECT_EQ(r.Y + r.Height, 0.472f);

    const TGPExtPolygons anchor{TGPExtShapeForm(esfAnker)};
    // Gathers where the straight parts end. The left value 0.316 would mirror to 0.684, but the
    // right side has 0.701, so the last check fails if the anchor is ever made symmetrical there.
    std::set<float> xs;
    for (int32_t i = 0; i < anchor.Polygons(0)->PartCount(); ++i)
        if (anchor.Polygons(0)->Parts(i)->PartType() == pptLine)
            xs.insert(anchor.Polygons(0)->Parts(i)->Pe().X);
    EXPECT_TRUE(xs.count(0.316f) && xs.count(0.701f));
    EXPECT_FALSE(xs.count(0.684f));

    const TGPExtPolygons wheel{TGPExtShapeForm(esfWagenrad)};
    // Outline 17, the gap whose first part starts and ends at the same point. Its bounds must
    // still be finite and have a width, so the empty part must not spoil the calculation.
    const TGPExtPolygon& gap = *wheel.Polygons(16);
    ASSERT_EQ(gap.PartCount(), 4);
    EXPECT_EQ(gap.Parts(0)->Ps(), gap.Parts(0)->Pe());
    EXPECT_EQ(gap.Parts(0)->Ps(), (TGPPointF{0.43f, 0.605f}));
    EXPECT_TRUE(std::isfinite(gap.Bounds().Width) && gap.Bounds().Width > 0);
    // Written, read back and written again: equal bytes at the end show that nothing was dropped
    // or altered, including the part without length, which is also checked directly.
    const QByteArray bytes = RecordOf(wheel);
    std::unique_ptr<TGPExtPolygons> back;
    ASSERT_TRUE(ReadBytesAt(bytes, CurrentFileVersion,
                            [&](TReader& rd) { back = std::make_unique<TGPExtPolygons>(rd); }));
    ASSERT_EQ(back->Count(), 18);
    ASSERT_EQ(back->Polygons(16)->PartCount(), 4);
    EXPECT_EQ(back->Polygons(16)->Parts(0)->Ps(), back->Polygons(16)->Parts(0)->Pe());
    EXPECT_EQ(RecordOf(*back), bytes);

    // the flag is set in every case
    for (const TFigureFacts& f : Facts()) {
        // Starts from a form that allows text, and the assertion makes sure of it. A flag merely
        // left over from before would then be wrong for every row where Text is false.
        TGPExtPolygons shape{esfGlobus};
        ASSERT_TRUE(shape.TextAllowed());
        shape.Clear();
        shape.Add(TGPExtShapeForm(f.Form));
        EXPECT_EQ(shape.TextAllowed(), f.Text) << f.Form;
    }
}

// ---------------------------------------------------------------- contact sheet

QString SheetFolder()
{
    // The first variable wins when it has a value; unset and empty are treated alike and fall back
    // to the second. If both are empty the result is an empty string, on which the contact sheet
    // test skips itself.
    const QByteArray sheets = qgetenv("QOR_FORM_SHEETS");
    return QString::fromLocal8Bit(sheets.isEmpty() ? qgetenv("QOR_TEST_PICTURES") : sheets);
}

// Each form in a 256-pixel cell, filled even-odd, every outline's start as a ring and its sense as
// an arrow along its first part (blue for figures, red for holes), the text rectangle in green;
// then the thumbnails.
TEST(FormSheets, FiguresWhenAsked)
{
    const QString folder = SheetFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "QOR_FORM_SHEETS not set";
    constexpr int32_t columns = 6, side = 256;
    // Rounds up so that a last row that is not full still gets its space: (23 + 5) / 6 = 4 rows, a
    // sheet of 1536 by 1024 pixels.
    const int32_t rows = int32_t((Facts().size() + columns - 1) / columns);
    TBitmap sheet(columns * side, rows * side, pf24bit);
    {
        // The block ends g before the sheet is saved below.
        TMyGraphics g(sheet.Canvas(), true, true);
        for (size_t i = 0; i < Facts().size(); ++i) {
            // The index is made an integer so that remainder and division give column and row:
            // form number 7 in the list goes to column 1, row 1, at (256, 256).
            const TGPRectF cell{float(int32_t(i) % columns * side), float(int32_t(i) / columns * side), side,
                                side};
            // A margin of 12 on each side leaves 232 pixels for the unit square and keeps the
            // start rings, which reach 4 pixels beyond the outline, inside the cell.
            const TGPRectF r{cell.X + 12, cell.Y + 12, cell.Width - 24, cell.Height - 24};
            const TGPExtPolygons shape{TGPExtShapeForm(Facts()[i].Form)};
            const TGPSolidBrush fill(0xFFB0C4DE);
            shape.Fill(&g, &fill, r);
            TGPGraphicsPath path(FillModeAlternate);
            shape.GetPath(&path, r);
            const TGPPen outline(0xFF404040, 1);
            g.DrawPath(&outline, &path);
            // Takes a point from the unit square to the sheet, matching the scaling that Fill and
            // GetPath apply through r.
            const auto at = [&r](const TGPPointF& q) {
                return TGPPointF{r.X + q.X * r.Width, r.Y + q.Y * r.Height};
            };
            for (int32_t k = 0; k < shape.Count(); ++k) {
                const TGPExtPolygon& o = *shape.Polygons(k);
                // The colour comes from the real drawing sense and not from the table, so an
                // outline drawn the wrong way round can be seen at once.
                const ARGB color = kit::Clockwise(o) ? 0xFF0000C0 : 0xFFC00000;
                const TGPPointF start = at(o.Parts(0)->Ps());
                const TGPPen ring(color, 2);
                g.DrawEllipse(&ring, start.X - 4, start.Y - 4, 8.0f, 8.0f);
                const TGPPen stroke(color, 3);
                const TGPPointF mid = at(o.Parts(0)->MidPoint());
                // Stops at seven tenths of the way to the part's middle, so the stroke shows the
                // direction without covering the whole part.
                g.DrawLine(&stroke, start,
                           {start.X + (mid.X - start.X) * 0.7f, start.Y + (mid.Y - start.Y) * 0.7f});
            }
            const TGPPen inner(0xFF00A000, 2);
            const TGPRectF t = shape.Polygons(0)->InnerRect();
            // Leaves out the forms without a text rectangle. For 342 the rectangle starts 0.479 *
            // 232, about 111 pixels, below the top of r and is about 121 high.
            if (t.Width > 0)
                g.DrawRectangle(&inner, TGPRectF{r.X + t.X * r.Width, r.Y + t.Y * r.Height, t.Width * r.Width,
                                                 t.Height * r.Height});
            const TGPPen frame(0xFFD0D0D0, 1);
            g.DrawRectangle(&frame, cell);
        }
    }
    // The folder must already exist, since saving does not create it; a failed save fails the
    // test.
    EXPECT_TRUE(sheet.Image().save(folder + QStringLiteral("/figures.png")));
    // One strip of 23 * 66 = 1518 pixels. Each thumbnail takes 64 of its 66, which leaves a gap of
    // 2 showing the grey ground.
    TBitmap strip(int32_t(Facts().size()) * 66, 66, pf24bit);
    strip.Image().fill(0xFF808080);
    for (size_t i = 0; i < Facts().size(); ++i)
        ShapeThumbnails->DrawClipForm(strip.Canvas(), TRect{int32_t(i) * 66, 0, int32_t(i) * 66 + 64, 64},
                                      Facts()[i].Form);
    EXPECT_TRUE(strip.Image().save(folder + QStringLiteral("/figures-thumbnails.png")));
}

} // namespace figures
