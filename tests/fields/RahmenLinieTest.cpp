/*
 * Checks a frame line's geometry, drawing and storage. Paths are built for the corner kinds and
 * compared as rounded point text, by mirror distances on the flattened curve, or by asking whether
 * a point lies inside. The setter tests fill an owner's path cache and look whether a change to
 * the line empties it. The record tests write a line, read it back at a given file version and
 * compare bytes and values. The drawing tests paint on a scaled bitmap and count inked pixels in
 * device rectangles, so their numbers are ten times the units drawn.
 */
#include "PathProbe.h"
#include "TestSupport.h"

#include "fields/RahmenLinie.h"
#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace RahmenLinieTest {

namespace {

using PathProbe::Dump;
using PathProbe::TPathDump;

// Makes the owner's path cache observable. Touch has the path built, while Cached only looks at
// the stored pointer and must not build it, otherwise a dropped cache could not be seen.
struct TOwner : TFormBasis
{
    void Touch() { GetFormPath(); }
    bool Cached() const { return FormPath() != nullptr; }
};

// Joins the path's points in storage order, so a comparison also fixes the starting corner and the
// direction. Point types and figure breaks do not show in the text.
std::string PointsText(const TGPGraphicsPath& path)
{
    std::string s;
    for (const TGPPointF& p : Dump(path).Points) {
        char buf[64];
        // Rounding to hundredths hides float noise. Adding 0.0 turns a negative zero into plain
        // zero: -0.001 rounds to -0, which %g would print as "-0" and break the string comparison.
        std::snprintf(buf, sizeof buf, "(%g,%g)", std::nearbyint(p.X * 100) / 100 + 0.0,
                      std::nearbyint(p.Y * 100) / 100 + 0.0);
        s += buf;
    }
    return s;
}

// Projects p onto the line through a and b and clamps the parameter t to the segment. With p
// (3,4), a (0,0) and b (10,0), t is 0.3 and the distance 4; with p (13,4), t is clamped to 1 and
// the distance is 5.
double SegmentDistance(const TGPPointF& p, const TGPPointF& a, const TGPPointF& b)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double len2 = dx * dx + dy * dy;
    // Two equal points give len2 = 0; t is then 0 and the result is the distance to a, without a
    // division by zero.
    double t = len2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

// Distance from p to the flattened path, figures taken as closed.
double PathDistance(const std::vector<TGPPointF>& pts, const TPathDump& flat, const TGPPointF& p)
{
    // Stays at this huge value when there is no figure, so an empty outline cannot pass as a close
    // match.
    double best = 1e300;
    // End is an inclusive index. The last point is paired with the figure's first one, which
    // measures the closing edge even where the path does not repeat its start.
    for (const auto& f : flat.Figures)
        for (int i = f.Start; i <= f.End; ++i)
            best = std::min(best, SegmentDistance(p, pts[i], pts[i == f.End ? f.Start : i + 1]));
    return best;
}

class RahmenLinie : public ::testing::Test
{
protected:
    // Runs once per suite, before the first fixture object is built. RahmenLinieCanvas inherits it
    // and depends on that order, because its bitmap and graphics are members created with the
    // fixture.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
};

// Symmetry is tested without expected points: the outline is flattened, its points are mirrored at
// both centre axes, and the mirrored point must lie on the outline again.
TEST_F(RahmenLinie, FramePathsAreClosedAndSymmetric)
{
    // One wide rectangle away from the origin and one tall one at it, so that a forgotten offset
    // or swapped width and height shows.
    for (const TGPRectF& R : {TGPRectF{10, 20, 200, 100}, TGPRectF{0, 0, 60, 150}}) {
        const double cx = R.X + R.Width / 2, cy = R.Y + R.Height / 2;
        for (int typ = 0; typ < EckenTypCount; ++typ) {
            // The last three arguments are line thickness, distance and corner size.
            // CreateFramePath takes the corner size to use as its own argument.
            const TRLinienInfo line(nullptr, TRLEckenTyp(typ), 0xFF000000u, 2, 0, 16);
            TGPGraphicsPath path;
            // Were the path only appended to, this leftover figure would raise the figure count
            // below to 2.
            path.AddRectangle(TGPRectF{0, 0, 1, 1}); // reset first
            line.CreateFramePath(&path, R, 16);
            const TPathDump d = Dump(path);
            // Has to be an ASSERT, since front() and back() below are undefined on an empty
            // vector.
            ASSERT_FALSE(d.Points.empty()) << typ;
            // the one open run of rletKonvexQuadrat ends where it starts
            if (typ == rletKonvexQuadrat)
                EXPECT_EQ(d.Points.front(), d.Points.back());
            else
                EXPECT_TRUE(PathProbe::AllClosed(d)) << typ;
            EXPECT_EQ(d.Figures.size(), 1u) << typ;
            std::unique_ptr<TGPGraphicsPath> flat(path.Clone());
            // The flattening error of 0.01 stays well below the 0.05 allowed for the mirror
            // distance, so curves do not fail through their chords.
            flat->Flatten(nullptr, 0.01f);
            const TPathDump f = Dump(*flat);
            double worst = 0;
            for (const TGPPointF& p : f.Points) {
                // In the first rectangle the centre is x = 110, so a point at x = 26 is looked up
                // again at 194.
                worst = std::max(worst, PathDistance(f.Points, f, TGPPointF{float(2 * cx - p.X), p.Y}));
                worst = std::max(worst, PathDistance(f.Points, f, TGPPointF{p.X, float(2 * cy - p.Y)}));
                EXPECT_TRUE(p.X >= R.X - 0.01f && p.X <= R.X + R.Width + 0.01f) << typ;
                EXPECT_TRUE(p.Y >= R.Y - 0.01f && p.Y <= R.Y + R.Height + 0.01f) << typ;
            }
            EXPECT_LT(worst, 0.05) << typ;
        }
    }
}

// A corner size that is not a number falls back to the plain rectangle; a rectangle with such a
// coordinate gives no points at all.
TEST_F(RahmenLinie, NonFiniteSizesGiveTheRectangleOrNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int typ = 0; typ < EckenTypCount; ++typ) {
        TRLinienInfo line(nullptr, TRLEckenTyp(typ), 0xFF000000u, nan, 0, nan);
        TGPGraphicsPath path;
        line.CreateFramePath(&path, TGPRectF{0, 0, 50, 50}, nan);
        // A stray NaN in the path would be printed as text and fail this comparison too.
        EXPECT_EQ(PointsText(path), "(0,0)(50,0)(50,50)(0,50)") << typ;
        line.CreateClippingPath(&path, TGPRectF{0, 0, 50, 50});
        EXPECT_EQ(PointsText(path), "(0,0)(50,0)(50,50)(0,50)") << typ;
        // The corner size is a valid 10 here, so the rectangle alone is the cause. The path still
        // holds four points from the call before, and a count of 0 also shows that they were
        // removed.
        line.CreateFramePath(&path, TGPRectF{0, nan, 50, 50}, 10);
        EXPECT_EQ(path.GetPointCount(), 0) << typ;
    }
}

TEST_F(RahmenLinie, CornerFiguresOnThePoints)
{
    // With corner size 10 the corner points fall on 10 and 90 across and on 10 and 50 down; the
    // stepped rletKonkavEcke2 adds the half steps at 5 and 95, 5 and 55.
    const TGPRectF R{0, 0, 100, 60};
    struct TCase
    {
        TRLEckenTyp Typ;
        std::string Points;
    };
    // The last row uses a value outside the known kinds, which must give the same points as
    // rletEckig.
    const std::vector<TCase> cases = {
        {rletEckig, "(0,0)(100,0)(100,60)(0,60)"},
        {rletSchraeg, "(10,0)(90,0)(100,10)(100,50)(90,60)(10,60)(0,50)(0,10)"},
        {rletKonkavEcke1, "(10,0)(90,0)(90,10)(100,10)(100,50)(90,50)(90,60)(10,60)(10,50)(0,50)(0,10)(10,10)"},
        {rletKonkavEcke2, "(10,0)(90,0)(90,5)(95,5)(95,10)(100,10)(100,50)(95,50)(95,55)(90,55)(90,60)(10,60)"
                          "(10,55)(5,55)(5,50)(0,50)(0,10)(5,10)(5,5)(10,5)"},
        {rletKonvexQuadrat, "(0,0)(0,10)(100,10)(100,0)(90,0)(90,60)(100,60)(100,50)(0,50)(0,60)(10,60)(10,0)(0,0)"},
        {TRLEckenTyp(40), "(0,0)(100,0)(100,60)(0,60)"},
    };
    for (const TCase& c : cases) {
        const TRLinienInfo line(nullptr, c.Typ, 0xFF000000u, 2, 0, 10);
        TGPGraphicsPath path;
        line.CreateFramePath(&path, R, 10);
        EXPECT_EQ(PointsText(path), c.Points) << c.Typ;
    }
    // order B starts with the left side going down
    const TRLinienInfo rund1(nullptr, rletKonkavRund1, 0xFF000000u, 2, 0, 10);
    TGPGraphicsPath path;
    rund1.CreateFramePath(&path, R, 10);
    const TPathDump d = Dump(path);
    // Rebuilds a path from just the first two points and their types, so the start can be compared
    // without spelling out the curve points.
    EXPECT_EQ(PointsText(TGPGraphicsPath(d.Points.data(), d.Types.data(), 2)), "(0,10)(0,50)");
    // the concave quarter circle keeps its radius d around the corner
    for (const TGPPointF& p : PathProbe::FlatPoints(path)) {
        // Keeps only the arc at the top left: the limits on x drop the arc's ends and the straight
        // sides, and y < 30 drops the lower corners. That corner is the origin, so hypot gives the
        // distance to it.
        if (p.X > 0.01f && p.X < 9.99f && p.Y < 30) {
            EXPECT_NEAR(std::hypot(p.X, p.Y), 10, 0.05) << p.X << "," << p.Y;
        }
    }
}

TEST_F(RahmenLinie, ClippingPaths)
{
    const TGPRectF R{0, 0, 200, 100};
    struct TCase
    {
        TRLEckenTyp Typ;
        std::string Points;
    };
    // thickness 8, corner size 20
    const std::vector<TCase> rects = {
        {rletEckig, "(0,0)(200,0)(200,100)(0,100)"},
        {rletKonvexKreis2, "(20,20)(180,20)(180,80)(20,80)"},
        {rletKonvexQuadrat, "(18,18)(182,18)(182,82)(18,82)"},
    };
    for (const TCase& c : rects) {
        const TRLinienInfo line(nullptr, c.Typ, 0xFF000000u, 8, 0, 20);
        TGPGraphicsPath path;
        line.CreateClippingPath(&path, R);
        EXPECT_EQ(PointsText(path), c.Points) << c.Typ;
    }
    // the other kinds take the frame path with a corner size reduced by t/8
    const TRLinienInfo schraeg(nullptr, rletSchraeg, 0xFF000000u, 8, 0, 20);
    // Reused for three kinds in a row, so the single figure expected for rletRund also depends on
    // the path being emptied by the call.
    TGPGraphicsPath clip;
    schraeg.CreateClippingPath(&clip, R);
    // 8/8 = 1 is taken off the corner size, hence 19 in place of 20 and 181 in place of 180.
    EXPECT_EQ(PointsText(clip), "(19,0)(181,0)(200,19)(200,81)(181,100)(19,100)(0,81)(0,19)");
    // rounded: the frame path of R grown by t/4
    const TRLinienInfo rund(nullptr, rletRund, 0xFF000000u, 8, 0, 20);
    rund.CreateClippingPath(&clip, R);
    EXPECT_EQ(PathProbe::Dump(clip).Figures.size(), 1u);
    TGPRectF b;
    clip.GetBounds(&b);
    // 8/4 = 2 is added on each side: the left edge moves from 0 to -2 and the width becomes 200 +
    // 2 * 2 = 204.
    EXPECT_NEAR(b.X, -2, 1e-3);
    EXPECT_NEAR(b.Width, 204, 1e-3);
    // concave circle: inside the cell's circle, the clip follows its inner quarter
    const TRLinienInfo kreis(nullptr, rletKonkavKreis90, 0xFF000000u, 8, 0, 20);
    kreis.CreateClippingPath(&clip, R);
    EXPECT_TRUE(PathProbe::AllClosed(Dump(clip)));
    // (12,12) is about 17 units from the corner and cut away, (19,19) about 27 and kept; (5,50)
    // lies beside the left edge between the corners.
    EXPECT_FALSE(clip.IsVisible(12, 12));
    EXPECT_TRUE(clip.IsVisible(19, 19));
    EXPECT_TRUE(clip.IsVisible(5, 50));
}

TEST_F(RahmenLinie, SettersVoidTheOwnersPaths)
{
    struct TCase
    {
        const char* What;
        std::function<void(TRLinienInfo&)> Change;
        bool Voids;
    };
    // The line starts with thickness 2, distance 5, kind rletEckig and corner size 10. The "same"
    // rows pass those values again and must leave the cache alone; colour and distance really
    // change and still keep it.
    const std::vector<TCase> cases = {
        {"Dicke", [](TRLinienInfo& l) { l.SetDicke(3); }, true},
        {"same Dicke", [](TRLinienInfo& l) { l.SetDicke(2); }, false},
        {"Typ", [](TRLinienInfo& l) { l.SetTyp(rletRund); }, true},
        {"same Typ", [](TRLinienInfo& l) { l.SetTyp(rletEckig); }, false},
        {"Delta", [](TRLinienInfo& l) { l.SetDelta(4); }, true},
        {"same Delta", [](TRLinienInfo& l) { l.SetDelta(10); }, false},
        {"Farbe", [](TRLinienInfo& l) { l.SetFarbe(0xFF00FF00u); }, false},
        {"Abstand", [](TRLinienInfo& l) { l.SetAbstand(9); }, false},
    };
    for (const TCase& c : cases) {
        // A new owner for each row, declared before the line that points to it, so no row sees the
        // cache state of the one before.
        TOwner owner;
        TRLinienInfo line(&owner, 0xFF000000u, 2, 5);
        // Without a filled cache the rows that expect it to be dropped would pass even if the
        // setter did nothing.
        owner.Touch();
        c.Change(line);
        EXPECT_EQ(!owner.Cached(), c.Voids) << c.What;
    }
    TOwner owner;
    TRLinienInfo line(&owner, 0xFF000000u, 2, 5);
    line.SetFarbe(0x80112233u);
    line.SetDicke(6);
    ARGB penColor = 0;
    line.LinePen()->GetColor(penColor);
    EXPECT_EQ(penColor, 0x80112233u);
    EXPECT_FLOAT_EQ(line.LinePen()->GetWidth(), 6);
    EXPECT_EQ(line.LinePen()->GetAlignment(), PenAlignmentInset);
    // Thickness plus distance: 6 + 5.
    EXPECT_FLOAT_EQ(line.Breite(), 11);
    // The rectangle shrinks by half the thickness on each side, 6 / 2 = 3, and InflateRect must
    // undo exactly that.
    const TGPRectF in = line.DeflateRect(TGPRectF{0, 0, 100, 100});
    EXPECT_EQ(in, (TGPRectF{3, 3, 94, 94}));
    TGPRectF out = in;
    line.InflateRect(out);
    EXPECT_EQ(out, (TGPRectF{0, 0, 100, 100}));
    // a copy made from a line belongs to the same frame
    TRLinienInfo copy(line);
    EXPECT_EQ(copy.Parent(), &owner);
    EXPECT_FLOAT_EQ(copy.Dicke(), 6);
    // Fills the cache again so that the copy's setter has something to drop; 3 differs from the
    // copied corner size of 10.
    owner.Touch();
    copy.SetDelta(3);
    EXPECT_FALSE(owner.Cached());
}

TEST_F(RahmenLinie, LineRecords)
{
    TRLinienInfo line(nullptr, rletKonkavRund5, 0xFF102030u, 2.5f, 7, 12.75f);
    // The colour takes one leading byte and eight value bytes, lowest first, so 0xFF102030 is
    // stored as 30 20 10 FF and four zeros.
    const QByteArray bytes = WrittenBytes([&](TWriter& w) { line.Write(w); });
    // colours from 0x80000000 up take the 64-bit form
    EXPECT_EQ(bytes.left(9), Bytes({0x13, 0x30, 0x20, 0x10, 0xFF, 0, 0, 0, 0}));
    std::unique_ptr<TRLinienInfo> back;
    EXPECT_TRUE(ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& r) {
        back = std::make_unique<TRLinienInfo>(nullptr, r);
    }));
    // Writing the line again and comparing the whole record covers the fields that have no check
    // of their own below.
    EXPECT_EQ(Hex(WrittenBytes([&](TWriter& w) { back->Write(w); })), Hex(bytes));
    EXPECT_EQ(back->Typ(), rletKonkavRund5);
    EXPECT_FLOAT_EQ(back->Delta(), 12.75f);
    ARGB penColor = 0;
    back->LinePen()->GetColor(penColor);
    EXPECT_EQ(penColor, 0xFF102030u);

    // a kind beyond the table is kept as read and draws the plain rectangle
    TRLinienInfo odd(nullptr, TRLEckenTyp(23), 0x00102030u, 1, 0, 5);
    const QByteArray oddBytes = WrittenBytes([&](TWriter& w) { odd.Write(w); });
    EXPECT_TRUE(ReadBytesAt(oddBytes, CurrentFileVersion, [&](TReader& r) { back = std::make_unique<TRLinienInfo>(nullptr, r); }));
    EXPECT_EQ(int(back->Typ()), 23);
    EXPECT_EQ(Hex(WrittenBytes([&](TWriter& w) { back->Write(w); })), Hex(oddBytes));
    TGPGraphicsPath clip;
    back->CreateClippingPath(&clip, TGPRectF{0, 0, 50, 50});
    EXPECT_EQ(PointsText(clip), "(0,0)(50,0)(50,50)(0,50)");

    // version 32: integers, a COLORREF and a separate alpha
    const QByteArray old = WrittenBytes([](TWriter& w) {
        // The old order is colour, thickness, distance, kind, corner size, alpha.
        w.WriteInteger(0x0000FF);
        w.WriteInteger(3);
        w.WriteInteger(4);
        w.WriteInteger(2);
        w.WriteInteger(8);
        w.WriteInteger(0x180); // only the low byte counts
    });
    EXPECT_TRUE(ReadBytesAt(old, 32, [&](TReader& r) { back = std::make_unique<TRLinienInfo>(nullptr, r); }));
    // A COLORREF keeps red in its lowest byte, so 0x0000FF becomes FF0000 in ARGB; 0x180 cut to
    // its low byte gives alpha 0x80.
    EXPECT_EQ(back->Farbe(), 0x80FF0000u);
    EXPECT_FLOAT_EQ(back->Dicke(), 3);
    EXPECT_FLOAT_EQ(back->Abstand(), 4);
    EXPECT_EQ(back->Typ(), rletRund);
    EXPECT_FLOAT_EQ(back->Delta(), 8);
    // 0x180 is stored in three bytes, a type byte and a 16-bit value, so cutting three removes
    // exactly the alpha. Version 9 is read without it and the colour comes out opaque.
    EXPECT_TRUE(ReadBytesAt(old.left(old.size() - 3), 9, [&](TReader& r) {
        back = std::make_unique<TRLinienInfo>(nullptr, r);
    }));
    EXPECT_EQ(back->Farbe(), 0xFFFF0000u);
    // cut short
    EXPECT_THROW(ReadBytesAt(bytes.left(12), CurrentFileVersion, [&](TReader& r) { TRLinienInfo l(nullptr, r); }),
                 Exception);
}

// A 400 x 400 bitmap at ten pixels per unit.
class RahmenLinieCanvas : public RahmenLinie
{
protected:
    // Must stay declared before G, which draws on it: members are built in this order and
    // destroyed in reverse.
    TGPBitmap Bitmap{400, 400, PixelFormat32bppARGB};
    TGPGraphics G{&Bitmap};

    // Tests also call this by hand to wipe the bitmap between two drawings. The transform has to
    // be reset first because ScaleTransform multiplies onto the current one; a second call would
    // otherwise give 100 pixels per unit.
    void SetUp() override
    {
        G.Clear(0x00000000u);
        G.ResetTransform();
        G.ScaleTransform(10, 10);
    }
    // Pixels with any ink in the device rectangle.
    int Ink(int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                ARGB c = 0;
                Bitmap.GetPixel(x, y, c);
                // Alpha is the top byte. The threshold counts a smoothed edge pixel only when it
                // is at least about half covered. The right and bottom limits are exclusive.
                n += (c >> 24) > 127;
            }
        return n;
    }
};

TEST_F(RahmenLinieCanvas, CornerMarks)
{
    const TGPRectF R{0, 0, 40, 40};
    TRLinienInfo ecke(nullptr, rletKonkavEcke3, 0xFF0000FFu, 1, 0, 10);
    // A mark is 66 pixels wide on a 400-pixel bitmap, so the far ones start at 400 - 66 = 334.
    ecke.DrawEckMarken(&G, R);
    // 6.6 x 6.6 units in each corner
    for (auto [x, y] : {std::pair{0, 0}, {334, 0}, {334, 334}, {0, 334}})
        EXPECT_NEAR(Ink(x, y, x + 66, y + 66), 66 * 66, 140) << x << "," << y;
    EXPECT_EQ(Ink(70, 0, 330, 400), 0);

    SetUp();
    TRLinienInfo rund(nullptr, rletKonkavRund4, 0xFF0000FFu, 1, 0, 10);
    rund.DrawEckMarken(&G, R);
    // About 3421 pixels against 4356 for the full square, so the tolerance of 150 tells a quarter
    // disc from a square.
    const double quarter = 3.14159265 * 66 * 66 / 4;
    for (auto [x, y] : {std::pair{0, 0}, {334, 0}, {334, 334}, {0, 334}})
        EXPECT_NEAR(Ink(x, y, x + 66, y + 66), quarter, 150) << x << "," << y;

    // other kinds draw no marks
    SetUp();
    TRLinienInfo plain(nullptr, rletKonkavEcke1, 0xFF0000FFu, 1, 0, 10);
    plain.DrawEckMarken(&G, R);
    EXPECT_EQ(Ink(0, 0, 400, 400), 0);
}

TEST_F(RahmenLinieCanvas, LinesAndCirclesOfTheConvexCircleKind)
{
    const TGPRectF R{0, 0, 40, 40};
    // 0.4 units are a line of 4 pixels. The circles have diameter 10, so their outermost points
    // and the straight lines lie 5 units, or 50 pixels, from the edges.
    TRLinienInfo line(nullptr, rletKonvexKreis1, 0xFF000000u, 0.4f, 0, 10);
    line.DrawKonvexKreis1(&G, R);
    // a circle of diameter d in each corner, the straight lines at d/2 between them
    EXPECT_GT(Ink(0, 48, 6, 52), 0);    // the top-left circle's left point
    EXPECT_GT(Ink(394, 48, 400, 52), 0); // the top-right circle's right point
    EXPECT_GT(Ink(150, 46, 250, 54), 50); // top line at y = 5
    EXPECT_EQ(Ink(150, 0, 250, 40), 0);
    EXPECT_EQ(Ink(150, 60, 250, 340), 0);

    SetUp();
    float offset = 2;
    TGPGraphicsPath path;
    path.AddRectangle(R);
    line.DrawPath(&G, &path, offset);
    // The offset is passed by reference and moves on by the line's thickness, 2 + 0.4, ready for a
    // next line further in.
    EXPECT_FLOAT_EQ(offset, 2.4f);
    EXPECT_GT(Ink(150, 20, 250, 26), 0);
    EXPECT_EQ(Ink(150, 0, 250, 18), 0);
}

TEST_F(RahmenLinie, PickerSamplesDrawInsideTheirSquare)
{
    EXPECT_EQ(EckenTypPickerOrder.front(), rletEckig);
    EXPECT_EQ(EckenTypPickerOrder[4], rletKonkavEcke3);
    EXPECT_EQ(EckenTypPickerOrder.back(), rletKonvexKreis90);
    const TRect square{4, 4, 36, 36};
    // Runs one value past both ends of the known kinds; those two must leave the square
    // practically empty.
    for (int typ = -1; typ <= EckenTypCount; ++typ) {
        for (int pos = 0; pos <= 4; ++pos) {
            TBitmap bitmap(40, 40);
            bitmap.Image().fill(Qt::white);
            bitmap.Canvas()->PenColor = clBlack;
            bitmap.Canvas()->BrushColor = clWhite;
            DrawEckenTyp(bitmap.Canvas(), TRLEckenTyp(typ), square, pos);
            bitmap.Canvas()->Release();
            int inside = 0, outside = 0;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x) {
                    // Black ink on white: a grey value under 160 also catches smoothed line
                    // pixels.
                    const bool ink = qGray(bitmap.Image().pixel(x, y)) < 160;
                    // Allows one pixel around the square for line width and smoothing; ink beyond
                    // that is a failure.
                    const bool in = x >= 3 && x <= 37 && y >= 3 && y <= 37;
                    (in ? inside : outside) += ink;
                }
            const bool valid = typ >= 0 && typ < EckenTypCount;
            EXPECT_EQ(inside > 8, valid) << typ << " at " << pos;
            EXPECT_EQ(outside, 0) << typ << " at " << pos;
        }
    }
}

} // namespace

} // namespace RahmenLinieTest
