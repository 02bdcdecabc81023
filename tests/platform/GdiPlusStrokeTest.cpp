/*
 * Checks the geometry of pen strokes by numbers, without drawing anything. Figures are built as
 * points with parallel type bytes, then turned into a painter path by StrokeArea or into flattened
 * contours by WidenGeometry and OutlineGeometry. The results are probed at points just inside and
 * just outside the expected edges, or by their bounds and contour points. Dashes are compared with
 * a small model of their own, DashOn, which says for a distance along the line whether it is
 * painted. Coordinates follow the page, with y growing downwards.
 */
#include "platform/gdiplus/GdiPlusPen.h"

#include <QtGui/QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace GdiPlusStrokeTest {

namespace {

using Geometry = gdip::PathGeometry;

// Appends a polyline figure.
void AddLines(Geometry& g, std::vector<TGPPointF> pts, bool closed = false)
{
    // Points and Types run in parallel: a Start type opens the figure, and Line types carry it on.
    for (size_t i = 0; i < pts.size(); ++i) {
        g.Points.push_back(pts[i]);
        g.Types.push_back(i == 0 ? PathPointTypeStart : PathPointTypeLine);
    }
    // Closing is a flag on the last point's type, not a repeated start point, so a closed figure
    // needs at least one point.
    if (closed)
        g.Types.back() |= PathPointTypeCloseSubpath;
}

Geometry Lines(std::vector<TGPPointF> pts, bool closed = false)
{
    Geometry g;
    AddLines(g, std::move(pts), closed);
    return g;
}

// A circle of four Béziers, clockwise or counter-clockwise on the page.
Geometry Circle(float cx, float cy, float r, bool clockwise)
{
    // The usual control point distance with which a cubic Bézier comes close to a quarter circle.
    const float k = 0.5522847f * r;
    // One start point and four times three Bézier points. From the right over the bottom to the
    // left is clockwise because y grows downwards.
    std::vector<TGPPointF> pts = {{cx + r, cy},     {cx + r, cy + k}, {cx + k, cy + r}, {cx, cy + r},
                                  {cx - k, cy + r}, {cx - r, cy + k}, {cx - r, cy},     {cx - r, cy - k},
                                  {cx - k, cy - r}, {cx, cy - r},     {cx + k, cy - r}, {cx + r, cy - k},
                                  {cx + r, cy}};
    // The first and last points are the same and the list is symmetric, so the reversed list is
    // again a start followed by four whole curves.
    if (!clockwise)
        std::reverse(pts.begin(), pts.end());
    Geometry g;
    for (size_t i = 0; i < pts.size(); ++i) {
        g.Points.push_back(pts[i]);
        g.Types.push_back(i == 0 ? PathPointTypeStart : PathPointTypeBezier);
    }
    g.Types.back() |= PathPointTypeCloseSubpath;
    return g;
}

// A polyline geometry as a winding-filled path.
QPainterPath Filled(const Geometry& g)
{
    QPainterPath out;
    // Overlapping parts of the same direction stay filled; under Qt's default odd-even rule they
    // would cancel each other.
    out.setFillRule(Qt::WindingFill);
    for (size_t i = 0; i < g.Points.size(); ++i) {
        const QPointF p(g.Points[i].X, g.Points[i].Y);
        // The mask takes the close flag off the type before it is compared. Points that are not a
        // start become line ends, so curves have to be flattened before they come here.
        if ((g.Types[i] & PathPointTypePathTypeMask) == PathPointTypeStart)
            out.moveTo(p);
        else
            out.lineTo(p);
        if (g.Types[i] & PathPointTypeCloseSubpath)
            out.closeSubpath();
    }
    return out;
}

bool Covers(const QPainterPath& area, double x, double y)
{
    return area.contains(QPointF(x, y));
}

// Whether pattern (in pen widths, with offset) is "on" at distance s along a line.
bool DashOn(const std::vector<float>& pattern, float offset, float width, double s)
{
    double period = 0;
    for (float d : pattern)
        period += d;
    // Position within one period, in pen widths. With pattern 3, 1, width 2 and s = 7 it is 3.5,
    // which lies past the dash of 3 and so in the gap. fmod keeps the sign: with offset -1 the
    // first pen width of the line gets a negative position, which counts as part of the first
    // dash.
    double pos = std::fmod(s / width + offset, period);
    for (size_t i = 0; i < pattern.size(); ++i) {
        // Entries with an even index are dashes, those with an odd index gaps.
        if (pos < pattern[i])
            return i % 2 == 0;
        pos -= pattern[i];
    }
    // Reached with an empty pattern, or when rounding leaves pos at the very end of the period.
    return false;
}

// Distance of the fractional pattern position to its nearest dash boundary, in pen widths.
double BoundaryDistance(const std::vector<float>& pattern, float offset, float width, double s)
{
    double period = 0;
    for (float d : pattern)
        period += d;
    const double pos = std::fmod(s / width + offset, period);
    // Begins with the distance to the start of the period; the loop adds the end of each entry,
    // the last of which is the end of the period. With pattern 3, 1, width 2 and s = 6.1 the
    // position is 3.05 and the result 0.05.
    double edge = 0, best = pos;
    for (float d : pattern) {
        edge += d;
        best = std::min(best, std::abs(pos - edge));
    }
    return best;
}

TEST(GdiPlusStroke, DashRunsCoverALineExactlyAsThePatternSays)
{
    const struct
    {
        TDashStyle Style;
        // Filled just for the custom style; the others bring their own pattern, which Expected
        // spells out for DashOn.
        std::vector<float> Custom;
        float Offset;
        std::vector<float> Expected;
    } cases[] = {
        {DashStyleDash, {}, 0, {3, 1}},
        {DashStyleDot, {}, 0, {1, 1}},
        {DashStyleDashDot, {}, 0, {3, 1, 1, 1}},
        {DashStyleDashDotDot, {}, 0, {3, 1, 1, 1, 1, 1}},
        {DashStyleCustom, {2, 1}, 0, {2, 1}},
        {DashStyleCustom, {1, 2}, 1, {1, 2}},
        {DashStyleCustom, {3, 1, 1, 1}, 2.5f, {3, 1, 1, 1}},
        {DashStyleDash, {}, -1, {3, 1}},
        {DashStyleCustom, {2, 1, 1}, 0, {2, 1, 1, 2, 1, 1}}, // odd count: dash and gap swap on repeat
    };
    const float w = 2;
    const Geometry line = Lines({{0, 0}, {100, 0}});
    for (const auto& c : cases) {
        TGPPen pen(GPColor::Black, w);
        if (c.Style == DashStyleCustom)
            pen.SetDashPattern(c.Custom.data(), int32_t(c.Custom.size()));
        else
            pen.SetDashStyle(c.Style);
        pen.SetDashOffset(c.Offset);
        const QPainterPath area = gdip::StrokeArea(pen, line, QTransform());
        // Counted rather than expected one by one, so that a wrong pattern gives one message
        // instead of hundreds.
        int mismatches = 0;
        for (double x = 0.05; x < 100; x += 0.1) {
            // Right at the end of a dash rounding may decide either way, so samples closer than
            // 0.02 pen widths are left out.
            if (BoundaryDistance(c.Expected, c.Offset, w, x) < 0.02)
                continue;
            const bool on = DashOn(c.Expected, c.Offset, w, x);
            // The pen reaches from y = -1 to 1. Probing at 0.9 on both sides shows that a dash has
            // its full width and that a gap is open across it.
            if (Covers(area, x, 0.9) != on || Covers(area, x, -0.9) != on)
                ++mismatches;
            // Beyond half the width nothing may be painted, neither in a dash nor in a gap.
            if (Covers(area, x, 1.1) || Covers(area, x, -1.1))
                ++mismatches;
        }
        EXPECT_EQ(mismatches, 0) << "style " << c.Style << " offset " << c.Offset;
    }
}

TEST(GdiPlusStroke, InvertedPatternPaintsExactlyTheGaps)
{
    // pattern 2, 1 against its inverse 1, 2 at offset 1
    const float normal[] = {2, 1}, inverted[] = {1, 2};
    TGPPen a(GPColor::Black, 3), b(GPColor::Black, 3);
    a.SetDashPattern(normal, 2);
    b.SetDashPattern(inverted, 2);
    // With the offset the inverse starts at its gap of 2, just where the normal pattern has its
    // dash of 2. Its dash of 1 then falls on the gap of 1.
    b.SetDashOffset(1);
    const Geometry line = Lines({{0, 0}, {90, 0}});
    const QPainterPath pa = gdip::StrokeArea(a, line, QTransform());
    const QPainterPath pb = gdip::StrokeArea(b, line, QTransform());
    int wrong = 0;
    for (double x = 0.05; x < 90; x += 0.1) {
        if (BoundaryDistance({2, 1}, 0, 3, x) < 0.02)
            continue;
        // Exactly one of the two must cover a sample: equal answers mean both paint it or neither
        // does.
        if (Covers(pa, x, 0) == Covers(pb, x, 0))
            ++wrong;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(GdiPlusStroke, DashesRunOnAroundCornersAndRestartPerFigure)
{
    // With width 1, pattern lengths are distances in the drawing.
    TGPPen pen(GPColor::Black, 1);
    const float pattern[] = {3, 1};
    pen.SetDashPattern(pattern, 2);
    Geometry g = Lines({{0, 0}, {10, 0}, {10, 10}});
    AddLines(g, {{0, 30}, {10, 30}});
    // Closed, so the edge from (40, 10) back to (40, 0) is dashed as well, at distances 30 to 40.
    AddLines(g, {{40, 0}, {50, 0}, {50, 10}, {40, 10}}, true);
    const QPainterPath area = gdip::StrokeArea(pen, g, QTransform());

    // (point on the centre line, distance along its figure)
    const struct
    {
        // S counts from the start of the sample's own figure. (10, 1.5) lies 10 + 1.5 = 11.5 along
        // the first one; modulo 4 that is 3.5, a gap. (0.5, 30) begins at 0.5 again although it
        // belongs to the second figure.
        double X, Y, S;
    } samples[] = {
        {1.5, 0, 1.5},   {3.5, 0, 3.5},    {9.5, 0, 9.5},   {10, 0.5, 10.5}, {10, 1.5, 11.5}, {10, 2.5, 12.5},
        {10, 9.5, 19.5}, {0.5, 30, 0.5},   {3.5, 30, 3.5},  {1.5, 30, 1.5},  {50, 1.5, 11.5}, {50, 2.5, 12.5},
        {45, 10, 25},    {44.5, 10, 25.5}, {40, 8.5, 31.5}, {40, 4.5, 35.5}, {40, 3.5, 36.5}, {40, 0.5, 39.5},
    };
    for (const auto& s : samples)
        EXPECT_EQ(Covers(area, s.X, s.Y), DashOn({3, 1}, 0, 1, s.S)) << s.X << "," << s.Y;
}

TEST(GdiPlusStroke, CapsReachAsTheirShapesSay)
{
    TGPAdjustableArrowCap arrow(4, 4);
    const struct
    {
        TLineCap Start;
        TDashCap Dash;
        // The pen is 4 wide, so caps reach 2 beyond the end. The round cap leaves out (-1.5, 1.5),
        // which is 2.12 from the end. The triangle is 2 - 1.1 = 0.9 high on each side at x = -1.1
        // and so leaves out y = 1.1, while at -0.9 it still holds 0.9.
        double X, Y;
        bool Inside;
    } cases[] = {
        {LineCapFlat, DashCapFlat, -0.1, 0, false},
        {LineCapFlat, DashCapFlat, 0.1, 1.9, true},
        {LineCapSquare, DashCapFlat, -1.9, 1.9, true},
        {LineCapSquare, DashCapFlat, -2.1, 0, false},
        {LineCapRound, DashCapFlat, -1.9, 0, true},
        {LineCapRound, DashCapFlat, -1.5, 1.5, false},
        {LineCapTriangle, DashCapFlat, -1.9, 0, true},
        {LineCapTriangle, DashCapFlat, -1.1, 1.1, false},
        {LineCapTriangle, DashCapFlat, -0.9, 0.9, true},
        // dash caps on the inner ends of dashes (pattern 3, 1 of width 4: a gap from 12 to 16)
        {LineCapFlat, DashCapRound, 13.9, 0, true},
        {LineCapFlat, DashCapRound, 13.5, 1.5, false},
        {LineCapFlat, DashCapTriangle, 13.9, 0, true},
        {LineCapFlat, DashCapTriangle, 13.1, 1.1, false},
        {LineCapFlat, DashCapFlat, 12.1, 0, false},
    };
    for (const auto& c : cases) {
        TGPPen pen(GPColor::Black, 4);
        pen.SetStartCap(c.Start);
        pen.SetDashCap(c.Dash);
        // The line is dashed where a dash cap is tested, and also for the last case: its caps are
        // flat, but it needs the gap beginning at 12. The other cases keep a solid line.
        if (c.Dash != DashCapFlat || c.X > 10)
            pen.SetDashStyle(DashStyleDash);
        const QPainterPath area = gdip::StrokeArea(pen, Lines({{0, 0}, {100, 0}}), QTransform());
        EXPECT_EQ(Covers(area, c.X, c.Y), c.Inside)
            << c.Start << "/" << c.Dash << " at " << c.X << "," << c.Y;
    }

    // caps lying on another figure's stroke add to it rather than cancel it
    for (TLineCap cap : {LineCapSquare, LineCapTriangle, LineCapRound}) {
        TGPPen pen(GPColor::Black, 4);
        pen.SetLineCap(cap, cap, DashCapFlat);
        Geometry g = Lines({{0, 0}, {20, 0}});
        AddLines(g, {{20, -10}, {20, 10}});
        // This upright runs the opposite way to the one at x = 20, so the caps overlap strokes of
        // both directions and a sign that cancels would show as a hole.
        AddLines(g, {{0, 10}, {0, -10}});
        const QPainterPath area = gdip::StrokeArea(pen, g, QTransform());
        for (double x : {-1.0, 1.0, 19.0, 21.0})
            EXPECT_TRUE(Covers(area, x, 0.3)) << cap << " at " << x;
    }

    {
        // a dash ending right on a corner keeps the direction of its own leg for its cap
        TGPPen pen(GPColor::Black, 1);
        pen.SetDashStyle(DashStyleDash);
        pen.SetDashCap(DashCapTriangle);
        // The first dash is 3 long and ends exactly at (0, 3). Its cap must point down to (0,
        // 3.5).
        const QPainterPath area = gdip::StrokeArea(pen, Lines({{0, 0}, {0, 3}, {10, 3}}), QTransform());
        // At y = 3.3 that cap is still 0.2 wide on each side. A cap following the second leg would
        // point right and miss x = -0.1.
        EXPECT_TRUE(Covers(area, -0.1, 3.3));
    }

    // arrow of height 4 and width 4 pen widths: tip on the end, base 4 back
    TGPPen pen(GPColor::Black, 1);
    pen.SetCustomEndCap(&arrow);
    // The tip is at x = 10 and the base at x = 6, so the arrow is (10 - x) / 2 high on each side.
    // At x = 8 that is 1, between the probes 0.9 and 1.2; at 6.5 it is 1.75.
    const QPainterPath area = gdip::StrokeArea(pen, Lines({{0, 0}, {10, 0}}), QTransform());
    EXPECT_TRUE(Covers(area, 9.9, 0));
    EXPECT_TRUE(Covers(area, 6.5, 1.5));
    EXPECT_TRUE(Covers(area, 8, 0.9));
    EXPECT_FALSE(Covers(area, 8, 1.2));
    EXPECT_FALSE(Covers(area, 10.2, 0));
    EXPECT_FALSE(Covers(area, 5.5, 0.9)); // the line itself is half a unit wide
    EXPECT_TRUE(Covers(area, 3, 0.4));
}

TEST(GdiPlusStroke, JoinsAndTheMiterLimit)
{
    // right angle at (10, 0), width 2: the miter tip is (11, -1)
    const Geometry corner = Lines({{0, 0}, {10, 0}, {10, 10}});
    // a sharp turn at (0, 0): arms 20 degrees apart, miter ratio 1 / sin(10 degrees) = 5.76
    const double t = 10 * M_PI / 180;
    // Both arms come from the left, so the miter points along the positive x axis. With a half
    // width of 1, distances on that axis are miter ratios as well.
    const Geometry sharp = Lines({{float(-50 * std::cos(t)), float(-50 * std::sin(t))},
                                  {0, 0},
                                  {float(-50 * std::cos(t)), float(50 * std::sin(t))}});
    const struct
    {
        const Geometry* Path;
        TLineJoin Join;
        float Limit;
        double X, Y;
        bool Inside;
    } cases[] = {
        {&corner, LineJoinMiter, 10, 10.9, -0.9, true},   {&corner, LineJoinBevel, 10, 10.9, -0.9, false},
        {&corner, LineJoinBevel, 10, 10.4, -0.4, true},   {&corner, LineJoinRound, 10, 10.6, -0.6, true},
        {&corner, LineJoinRound, 10, 10.8, -0.8, false},  {&sharp, LineJoinMiter, 10, 5.5, 0, true},
        {&sharp, LineJoinMiter, 4, 3.5, 0, true}, // clipped at 4 half widths
        {&sharp, LineJoinMiter, 4, 4.5, 0, false},        {&sharp, LineJoinMiterClipped, 10, 5.5, 0, true},
        {&sharp, LineJoinMiterClipped, 4, 0.5, 0, false}, // beveled
    };
    for (const auto& c : cases) {
        TGPPen pen(GPColor::Black, 2);
        pen.SetLineJoin(c.Join);
        pen.SetMiterLimit(c.Limit);
        const QPainterPath area = gdip::StrokeArea(pen, *c.Path, QTransform());
        EXPECT_EQ(Covers(area, c.X, c.Y), c.Inside) << c.Join << " limit " << c.Limit << " at " << c.X;
        // The widened outline has to agree with the stroked area on the same samples. It is
        // already flattened, as Filled requires.
        const QPainterPath widened = Filled(gdip::WidenGeometry(*c.Path, pen, nullptr, 0.25f));
        EXPECT_EQ(Covers(widened, c.X, c.Y), c.Inside) << "widened " << c.Join << " limit " << c.Limit;
    }
}

TEST(GdiPlusStroke, WidthZeroIsOneDevicePixelWhateverTheTransform)
{
    TGPPen pen(GPColor::Black, 0);
    QTransform toDevice = QTransform::fromScale(10, 10);
    // The rotation applies before the scaling and stands the line upright: 200 device pixels long
    // and still one wide.
    toDevice.rotate(90);
    const QRectF bounds = gdip::StrokeArea(pen, Lines({{0, 0}, {20, 0}}), toDevice).boundingRect();
    EXPECT_NEAR(bounds.width(), 1, 1e-6);
    EXPECT_NEAR(bounds.height(), 200, 1e-6);

    // a pen of width 1 scales with the transform, and with its own transform
    TGPPen wide(GPColor::Black, 1);
    // The pen's own scaling acts on its thickness, not on the line: 1 x 3 x 10 = 30 high, while
    // the length stays 20 x 10 = 200.
    wide.ScaleTransform(1, 3);
    const QRectF b2 =
        gdip::StrokeArea(wide, Lines({{0, 0}, {20, 0}}), QTransform::fromScale(10, 10)).boundingRect();
    EXPECT_NEAR(b2.height(), 30, 1e-4);
    EXPECT_NEAR(b2.width(), 200, 1e-4);
}

TEST(GdiPlusStroke, InsetStaysInsideClosedFiguresAndCentresOpenOnes)
{
    TGPPen pen(GPColor::Black, 10);
    pen.SetAlignment(PenAlignmentInset);
    // The inside must be found whichever way the points run, so the same figure is stroked in both
    // directions.
    for (bool reversed : {false, true}) {
        std::vector<TGPPointF> rect = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
        if (reversed)
            std::reverse(rect.begin(), rect.end());
        // The whole width of 10 lies inside, so the bounds are those of the rectangle itself, and
        // the band ends between 9.5 and 10.5 from the edge.
        const QPainterPath area = gdip::StrokeArea(pen, Lines(rect, true), QTransform());
        const QRectF b = area.boundingRect();
        EXPECT_NEAR(b.left(), 0, 1e-4);
        EXPECT_NEAR(b.top(), 0, 1e-4);
        EXPECT_NEAR(b.right(), 100, 1e-4);
        EXPECT_NEAR(b.bottom(), 50, 1e-4);
        EXPECT_TRUE(Covers(area, 9.5, 25));
        EXPECT_TRUE(Covers(area, 50, 0.5));
        EXPECT_FALSE(Covers(area, 10.5, 25));
        EXPECT_FALSE(Covers(area, 50, 25));
    }
    // a curved figure either way round, and the concave corner of an L
    for (bool clockwise : {true, false}) {
        // An inset pen of 10 on radius 30 paints the ring from 20 to 30.
        const QPainterPath ring = gdip::StrokeArea(pen, Circle(50, 50, 30, clockwise), QTransform());
        // Probed at an angle of 0.3, away from the axes where the four curves meet.
        for (const auto& [r, inside] : {std::pair{29.5, true}, {20.5, true}, {30.5, false}, {19.5, false}})
            EXPECT_EQ(Covers(ring, 50 + r * std::cos(0.3), 50 + r * std::sin(0.3)), inside) << r << clockwise;
    }
    // Points run clockwise, with the concave corner at (40, 40). The band of 10 inside the L
    // therefore has its own corner at (30, 30).
    const QPainterPath ell = gdip::StrokeArea(
        pen, Lines({{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}}, true), QTransform());
    EXPECT_TRUE(Covers(ell, 35, 45)); // inside the L near its concave corner
    EXPECT_TRUE(Covers(ell, 31, 31)); // the mitred join of the doubled stroke reaches (30, 30)
    EXPECT_FALSE(Covers(ell, 29, 29));
    EXPECT_FALSE(Covers(ell, 41, 41)); // outside the L
    EXPECT_FALSE(Covers(ell, 29, 50)); // beyond the band
    // An open figure has no inside, so the pen is centred, with 5 on either side.
    const QRectF open = gdip::StrokeArea(pen, Lines({{0, 0}, {100, 0}}), QTransform()).boundingRect();
    EXPECT_NEAR(open.top(), -5, 1e-4);
    EXPECT_NEAR(open.bottom(), 5, 1e-4);
}

TEST(GdiPlusStroke, CompoundBandsLieBetweenTheirFractionsFromTheLeft)
{
    TGPPen pen(GPColor::Black, 10);
    // Pairs of start and end as fractions of the width: 0 to 0.25 and 0.5 to 1 are painted, and
    // what lies between stays open.
    const float compound[] = {0, 0.25f, 0.5f, 1};
    pen.SetCompoundArray(compound, 4);
    // travel right: left is up (y = -5 is fraction 0); travel left: left is down
    const struct
    {
        Geometry Path;
        double SampleX;
        // 1 where fraction 0 lies above the line, -1 where the line runs left and the bands are
        // mirrored.
        int Sign;
    } lines[] = {
        {Lines({{0, 0}, {100, 0}}), 50, 1},
        {Lines({{100, 0}, {0, 0}}), 50, -1},
        {Lines({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true), 50, 1},
    };
    const struct
    {
        double Fraction;
        bool Inside;
    } samples[] = {{0.02, true}, {0.23, true}, {0.27, false}, {0.48, false},
                   {0.52, true}, {0.98, true}, {1.02, false}};
    for (const auto& l : lines) {
        const QPainterPath area = gdip::StrokeArea(pen, l.Path, QTransform());
        for (const auto& s : samples) {
            // Fraction 0.5 is the centre line. On a line to the right 0.23 gives y = -2.7, inside
            // the outer band that ends at -2.5, and 0.27 gives -2.3, in the gap.
            const double y = l.Sign * (s.Fraction - 0.5) * 10;
            EXPECT_EQ(Covers(area, l.SampleX, y), s.Inside)
                << "fraction " << s.Fraction << " sign " << l.Sign;
        }
    }
    // on the closed square the bands turn the corners mitred: the gap band stays open there too
    const QPainterPath ring = gdip::StrokeArea(pen, lines[2].Path, QTransform());
    // The square runs clockwise, so its left is outside: the outer band lies 2.5 to 5 beyond the
    // edge, the gap from there to the edge itself, and the other band 0 to 5 inside.
    EXPECT_TRUE(Covers(ring, 104.8, -4.8));
    EXPECT_FALSE(Covers(ring, 101.5, -1.5)); // in the gap 0.25..0.5 at the corner
    EXPECT_TRUE(Covers(ring, 99, 1));        // in the inner band at the corner
    EXPECT_FALSE(Covers(ring, 94, 6));       // inside the square, beyond the band
}

// Contours of a geometry as point lists.
std::vector<std::vector<TGPPointF>> ContoursOf(const Geometry& g)
{
    std::vector<std::vector<TGPPointF>> out;
    for (size_t i = 0; i < g.Points.size(); ++i) {
        if ((g.Types[i] & PathPointTypePathTypeMask) == PathPointTypeStart)
            out.emplace_back();
        // The first point has to be a Start, otherwise there is no contour yet to append to.
        out.back().push_back(g.Points[i]);
    }
    return out;
}

bool OnRectBoundary(const TGPPointF& p, float left, float top, float right, float bottom)
{
    const float e = 1e-3f;
    // Needed beside the edge test, because that one measures against endless lines: (-5, 500) lies
    // on the line x = -5 but not on the rectangle.
    const bool inside = p.X > left - e && p.X < right + e && p.Y > top - e && p.Y < bottom + e;
    const bool onEdge = std::abs(p.X - left) < e || std::abs(p.X - right) < e || std::abs(p.Y - top) < e ||
                        std::abs(p.Y - bottom) < e;
    return inside && onEdge;
}

void ExpectCircleContour(const std::vector<TGPPointF>& contour, float radius, const char* what)
{
    // The smallest and the largest distance from (50, 50) must both be near the radius, which
    // bounds the points in between as well. An empty contour leaves lo at 1e9 and fails.
    double lo = 1e9, hi = 0;
    for (const TGPPointF& p : contour) {
        const double r = std::hypot(p.X - 50, p.Y - 50);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    EXPECT_NEAR(lo, radius, 0.3) << what;
    EXPECT_NEAR(hi, radius, 0.3) << what;
}

TEST(GdiPlusStroke, WidenAndOutlineGiveTheOuterContourFirstEitherWayRound)
{
    TGPPen pen(GPColor::Black, 10);
    for (bool clockwise : {true, false}) {
        const Geometry circle = Circle(50, 50, 30, clockwise);
        const Geometry widened = gdip::WidenGeometry(circle, pen, nullptr, 0.25f);
        auto contours = ContoursOf(widened);
        // Asserted, since the checks below index both contours.
        ASSERT_EQ(contours.size(), 2u) << clockwise;
        // Radius 30 with half a pen of 5 on either side gives 35 and 25. The order of the two is
        // part of the check.
        ExpectCircleContour(contours[0], 35, "widen outer");
        ExpectCircleContour(contours[1], 25, "widen inner");
        // The last points of both contours: they follow each other in Types, so the first one ends
        // at its own size minus 1.
        for (uint8_t t : {widened.Types[contours[0].size() - 1], widened.Types.back()})
            EXPECT_TRUE(t & PathPointTypeCloseSubpath);

        // Outlining the ring must leave its two contours and their order as they are.
        const Geometry outline = gdip::OutlineGeometry(widened, nullptr, 0.25f);
        contours = ContoursOf(outline);
        ASSERT_EQ(contours.size(), 2u) << clockwise;
        ExpectCircleContour(contours[0], 35, "outline outer");
        ExpectCircleContour(contours[1], 25, "outline inner");
    }

    // a rectangle: outer and inner contours w/2 from its edges, both directions
    for (bool reversed : {false, true}) {
        std::vector<TGPPointF> rect = {{0, 0}, {100, 0}, {100, 60}, {0, 60}};
        if (reversed)
            std::reverse(rect.begin(), rect.end());
        // The mitred corners keep both contours rectangular: outside from (-5, -5) to (105, 65),
        // inside from (5, 5) to (95, 55).
        const auto contours = ContoursOf(gdip::OutlineGeometry(
            gdip::WidenGeometry(Lines(rect, true), pen, nullptr, 0.25f), nullptr, 0.25f));
        ASSERT_EQ(contours.size(), 2u);
        for (const TGPPointF& p : contours[0])
            EXPECT_TRUE(OnRectBoundary(p, -5, -5, 105, 65)) << p.X << "," << p.Y;
        for (const TGPPointF& p : contours[1])
            EXPECT_TRUE(OnRectBoundary(p, 5, 5, 95, 55)) << p.X << "," << p.Y;
    }
}

TEST(GdiPlusStroke, WidenOfOpenAndDashedFiguresKeepsCapsAndDashes)
{
    TGPPen pen(GPColor::Black, 10);
    pen.SetLineCap(LineCapRound, LineCapRound, DashCapFlat);
    // The round caps add half the width at both ends, so the single contour reaches from -5 to
    // 105.
    const Geometry line = gdip::WidenGeometry(Lines({{0, 0}, {100, 0}}), pen, nullptr, 0.25f);
    ASSERT_EQ(ContoursOf(line).size(), 1u);
    const QRectF b = Filled(line).boundingRect();
    EXPECT_NEAR(b.left(), -5, 0.05);
    EXPECT_NEAR(b.right(), 105, 0.05);
    EXPECT_NEAR(b.top(), -5, 0.05);

    // a dashed square: one contour per dash, none across a gap
    TGPPen dashed(GPColor::Black, 2);
    dashed.SetDashStyle(DashStyleDash); // 6 on, 2 off: 400 / 8 = 50 dashes
    const Geometry square = Lines({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    const Geometry widened = gdip::WidenGeometry(square, dashed, nullptr, 0.25f);
    // Since 50 periods fit exactly, the last dash ends at 398 and a gap leads back to the start;
    // no dash runs across the closing point.
    EXPECT_EQ(ContoursOf(widened).size(), 50u);
    const QPainterPath area = Filled(widened);
    EXPECT_TRUE(Covers(area, 3, 0));
    EXPECT_FALSE(Covers(area, 7, 0));
    EXPECT_TRUE(Covers(area, 100, 1.5)); // the dash from 96 runs on round the corner to 102
    EXPECT_FALSE(Covers(area, 100, 2.5));
}

TEST(GdiPlusStroke, OutlineKeepsTheSourceFiguresOrderAndMergesOverlaps)
{
    Geometry g;
    AddLines(g, {{200, 0}, {210, 0}, {210, 10}, {200, 10}}, true); // small, first
    AddLines(g, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);   // big, second
    AddLines(g, {{50, 50}, {150, 50}, {150, 60}, {50, 60}}, true); // overlaps the big one
    // The small square comes first because its figure does, although it lies furthest to the
    // right.
    const auto contours = ContoursOf(gdip::OutlineGeometry(g, nullptr, 0.25f));
    ASSERT_EQ(contours.size(), 2u);
    for (const TGPPointF& p : contours[0])
        EXPECT_GE(p.X, 200);
    float right = 0;
    for (const TGPPointF& p : contours[1])
        right = std::max(right, p.X);
    // 150 is the right edge of the third figure, so that one has become part of the second's
    // contour.
    EXPECT_FLOAT_EQ(right, 150);

    // a matrix applies before outlining
    const QTransform shift = QTransform::fromTranslate(1000, 0);
    // The leftmost source point is at 0, so after the shift no point may lie below 1000.
    for (const TGPPointF& p : gdip::OutlineGeometry(g, &shift, 0.25f).Points)
        EXPECT_GE(p.X, 1000);
}

TEST(GdiPlusStroke, RepeatedOutlinesFollowEveryChangeOfTheirSource)
{
    // Merged outlines are remembered; a source differing in any input must not get the old result.
    Geometry base;
    AddLines(base, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    AddLines(base, {{50, 50}, {150, 50}, {150, 60}, {50, 60}}, true);
    const Geometry first = gdip::OutlineGeometry(base, nullptr, 0.25f);
    // The same input a second time must give the same points and types, whether computed or
    // remembered.
    const Geometry again = gdip::OutlineGeometry(base, nullptr, 0.25f);
    EXPECT_EQ(again.Points, first.Points);
    EXPECT_EQ(again.Types, first.Types);

    auto right = [](const Geometry& g) {
        float r = -1e9f;
        for (const TGPPointF& p : g.Points)
            r = std::max(r, p.X);
        return r;
    };
    Geometry moved = base;
    // Points 5 and 6 are the right corners of the second figure; just these two coordinates differ
    // from the remembered source.
    moved.Points[5].X = moved.Points[6].X = 170;
    EXPECT_FLOAT_EQ(right(gdip::OutlineGeometry(moved, nullptr, 0.25f)), 170);
    const QTransform twice = QTransform::fromScale(2, 2);
    // The source is unchanged and only the matrix differs: the right edge goes from 150 to 300.
    EXPECT_FLOAT_EQ(right(gdip::OutlineGeometry(base, &twice, 0.25f)), 300);
    Geometry winding = base;
    // The points stay the same, so the fill mode alone has to tell this source from the first.
    winding.FillMode = FillModeWinding;
    EXPECT_EQ(gdip::OutlineGeometry(winding, nullptr, 0.25f).FillMode, FillModeWinding);

    const Geometry circle = Circle(0, 0, 100, true);
    // The last argument is the flatness. A coarse 5 must give fewer points than 0.05, so the two
    // calls may not share a result either.
    EXPECT_LT(gdip::OutlineGeometry(circle, nullptr, 5.f).Points.size(),
              gdip::OutlineGeometry(circle, nullptr, 0.05f).Points.size());
}

} // namespace

} // namespace GdiPlusStrokeTest

namespace GdiPlusStrokeTest {

// Outlines, dashes and the areas handed to Qt's clipper from non-finite, huge and degenerate
// points: the drawable figures survive, the others are dropped, nothing hangs or crashes.
TEST(GdiPlusStroke, NonFiniteHugeAndDegenerateFiguresAreDroppedNotFollowed)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // One closed figure mixing ordinary points with a NaN point and two beyond four thousand
    // million.
    Geometry g = Lines({{0, 0}, {nan, nan}, {1, 0.1f}, {1, 1}, {4.28e9f, 0}, {3, 0}, {4, 3}, {4.29e9f, 0}}, true);
    AddLines(g, {{0, 0}, {5, 5}, {10, 10}}, true);                  // collinear: no area
    AddLines(g, {{inf, 0}, {0, inf}, {-inf, 0}}, true);             // infinite
    AddLines(g, {{20, 20}, {30, 20}, {30, 30}, {20, 30}}, true);    // the one drawable square
    const Geometry outline = gdip::OutlineGeometry(g, nullptr, 0.25f);
    // Asserted before the path is built, so that the containment test below works on finite
    // numbers.
    for (const TGPPointF& p : outline.Points)
        ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
    // The centre of the square: the bad figures before it in the list must not take it along.
    EXPECT_TRUE(Filled(outline).contains(QPointF(25, 25)));

    // a dash pattern over a line longer than any sheet is stroked whole
    TGPPen dashed(GPColor::Black, 1);
    dashed.SetDashStyle(DashStyleDot);
    // With dots and gaps of 1 this line would need two hundred million dashes; one contour shows
    // that the pattern was given up.
    const Geometry line = gdip::WidenGeometry(Lines({{0, 0}, {4e8f, 0}}), dashed, nullptr, 0.25f);
    EXPECT_EQ(ContoursOf(line).size(), 1u);

    // a Bézier with non-finite control points flattens to a bounded number of points
    Geometry curve;
    for (const TGPPointF& p : {TGPPointF{0, 0}, TGPPointF{nan, 1}, TGPPointF{inf, 2}, TGPPointF{3, 3}}) {
        curve.Points.push_back(p);
        // The point is already appended here, so a size of 1 means the first one. The other three
        // make up a single Bézier.
        curve.Types.push_back(curve.Points.size() == 1 ? PathPointTypeStart : PathPointTypeBezier);
    }
    TGPPen pen(GPColor::Black, 2);
    // A generous limit for one curve; it fails if subdivision keeps going because a NaN distance
    // never counts as flat enough.
    EXPECT_LE(gdip::WidenGeometry(curve, pen, nullptr, 0.25f).Points.size(), 100000u);
}

} // namespace GdiPlusStrokeTest
