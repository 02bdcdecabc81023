/*
 * Exercises the outlines, change notices and stored records of TRahmenForm. A form without an
 * owner writes its outline into a path handed to CreateFormPath, while the builders for a single
 * kind leave a form, an outer and an inner path in the owner, where the tests pick them up.
 * Results are judged by rounded point lists, point counts, bounds or hits on a raster. Option
 * records reached through the form report changes to its owner, which then drops its cached paths.
 * GDI+ has to be initialised before the first path is made, which the fixture does once for the
 * suite.
 */
#include "PathProbe.h"
#include "TestSupport.h"

#include "fields/RahmenLinie.h"
#include "fields/ShapeFormen.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <limits>
#include <string>

namespace RahmenFormTest {

namespace {

using PathProbe::Dump;
using PathProbe::TPathDump;

struct TOwner : TFormBasis
{
    // Builds all three paths, so that a void shows as their absence.
    void Touch()
    {
        GetFormPath();
        GetOuterPath();
        GetInnerPath();
    }
    // Uses the plain accessors, which return what is stored. The Get calls would rebuild a dropped
    // path and so hide the very change being looked for. One missing path is enough for false.
    bool Cached() const { return FormPath() && OuterPath() && InnerPath(); }
};

// Turns the points into text so that a whole outline compares in one step and a failure prints
// readable coordinates. The start point and the direction count too: the same shape begun at
// another corner gives a different text.
std::string PointsText(const TGPGraphicsPath& path)
{
    std::string s;
    for (const TGPPointF& p : Dump(path).Points) {
        char buf[64];
        // Rounds to hundredths to absorb float noise. Adding 0.0 turns a negative zero into a
        // plain one: -0.001 rounds to -0, which %g would print as "-0" and which would then differ
        // from the expected "0".
        std::snprintf(buf, sizeof buf, "(%g,%g)", std::nearbyint(p.X * 100) / 100 + 0.0,
                      std::nearbyint(p.Y * 100) / 100 + 0.0);
        s += buf;
    }
    return s;
}

QByteArray Written(const TRahmenForm& f)
{
    return WrittenBytes([&](TWriter& w) { f.Write(w); });
}

class RahmenForm : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, since the tests create paths straight away.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
};

TEST_F(RahmenForm, KindsAndTheirListTexts)
{
    EXPECT_EQ(FormTypCount, 25);
    EXPECT_EQ(FormTypText(ftRoundRect), "Abgerundestes Rechteck");
    EXPECT_EQ(FormTypText(ftErhTafel), "Tafel, erhöht");
    EXPECT_EQ(FormTypText(ftKissen), "Kissen (Seiten mit. Aus-/Einbuchtungen)");
    EXPECT_EQ(FormTypText(ftSternWeihn), "Weihnachststern");
    EXPECT_TRUE(FormTypText(ftStern3D).isEmpty());
    // Kinds run from 0 to 24, so 25 is the first value past the end; it must give an empty text
    // rather than read beyond the names.
    EXPECT_TRUE(FormTypText(TFormTyp(25)).isEmpty());
    // every kind but the 3-D star is listed once
    std::vector<int> seen(FormTypCount, 0);
    // Counting per kind shows a forgotten entry as 0 and a doubled one as 2, which comparing only
    // the length of the list would miss.
    for (TFormTyp t : FormTypListOrder)
        ++seen[t];
    for (int t = 0; t < FormTypCount; ++t)
        EXPECT_EQ(seen[t], t == ftStern3D ? 0 : 1) << t;
}

TEST_F(RahmenForm, SideOfAnAngle)
{
    // An upper limit still belongs to the side before it: 45 is side 0 and 45.01 is side 1.
    // Negative angles are not simply wrapped by 360: 225 gives side 2, but -135, the same
    // direction, gives side 3. Values beyond the covered range, such as -181, fall back to side 0.
    const std::vector<std::pair<float, int>> cases = {
        {45, 0},   {45.01f, 1}, {135, 1},  {225, 2},      {315, 3},    {316, 0},
        {-45, 0},  {-135, 3},   {-135.01f, 2}, {-180, 2}, {-181, 0},   {90, 1}};
    for (const auto& [angle, side] : cases)
        EXPECT_EQ(WinkelSeite(angle), side) << angle;
}

TEST_F(RahmenForm, ParallelogramTrapezoidAndLegacyHexagons)
{
    // Out supplies the measure for the slant and Path the rectangle the corners are placed in;
    // most rows use the same rectangle for both, and one keeps them apart on purpose.
    struct TCase
    {
        const char* What;
        TFormTyp Form;
        float Drehung;
        int RelValue;
        TGPRectF Out, Path;
        std::string Points;
    };
    const TGPRectF r{0, 0, 100, 50};
    // The slant of the parallelogram is what RelValue leaves of 100 percent: at 25 it is 75 of a
    // width of 100, so the top runs from 75 to 100. At Drehung 90 it is taken from the height, 50
    // percent of 50 being 25. With an out width of 40, 50 percent gives 20, which is then applied
    // to the path width of 100. For the trapezoid RelValue is the short side itself: 50 leaves 25
    // to 75. The lying hexagon would need 100 for 45-degree sides but is held at half the width,
    // 50.
    const std::vector<TCase> cases = {
        {"parallelogram at 100 is the rectangle", ftParallel, 0, 100, r, r, "(0,50)(0,0)(100,0)(100,50)"},
        {"parallelogram at 25: top and bottom a quarter of the width", ftParallel, 0, 25, r, r,
         "(0,50)(75,0)(100,0)(25,50)"},
        {"Drehung 45 still slants along the top", ftParallel, 45, 50, r, r, "(0,50)(50,0)(100,0)(50,50)"},
        {"Drehung 90 slants along the right side by the out height", ftParallel, 90, 50, r, r,
         "(0,0)(100,25)(100,50)(0,25)"},
        {"slant from the out rectangle, applied to the path rectangle", ftParallel, 0, 50,
         TGPRectF{0, 0, 40, 50}, r, "(0,50)(20,0)(100,0)(80,50)"},
        {"trapezoid at 0 is a triangle with its apex at the top centre", ftTrapez, 0, 0, r, r,
         "(0,50)(50,0)(50,0)(100,50)"},
        {"trapezoid with the short side at the bottom", ftTrapez, 180, 50, r, r, "(0,0)(100,0)(75,50)(25,50)"},
        {"legacy lying hexagon in 100 x 200 meets at cx", ftSechseckH, 0, 0, TGPRectF{0, 0, 100, 200},
         TGPRectF{0, 0, 100, 200}, "(0,100)(50,0)(50,0)(100,100)(50,200)(50,200)"},
        {"legacy standing hexagon with 45-degree sides", ftSechseckV, 0, 0, TGPRectF{0, 0, 100, 200},
         TGPRectF{0, 0, 100, 200}, "(50,0)(100,50)(100,150)(50,200)(0,150)(0,50)"},
    };
    for (const TCase& c : cases) {
        TRahmenForm f(nullptr, c.Form);
        f.FormInfos().SetDrehung(c.Drehung);
        f.FormInfos().SetRelValue(c.RelValue);
        // Set for every row, so the four-sided shapes are also checked to be unaffected by the
        // flag.
        f.SetAlt6EckForm(true);
        TGPGraphicsPath path;
        f.CreateFormPath(&path, c.Out, c.Path);
        EXPECT_EQ(PointsText(path), c.Points) << c.What;
        EXPECT_TRUE(PathProbe::AllClosed(Dump(path))) << c.What;
    }
}

TEST_F(RahmenForm, StarsBuiltHere)
{
    TOwner owner;
    TRahmenForm f(&owner, ftStern3D);
    f.FormInfos().SetEcken(5);
    const TGPRectF R{0, 0, 100, 100};
    TGPGraphicsPath facets;
    f.CreateFormPath(&facets, R, R);
    const TPathDump d = Dump(facets);
    // Five corners give five tips and five notches, and each of the ten edges between them forms
    // one triangle with the centre.
    ASSERT_EQ(d.Figures.size(), 10u);
    for (const auto& fig : d.Figures) {
        EXPECT_EQ(fig.Count(), 3);
        EXPECT_TRUE(fig.Closed);
        // Makes a path from just the first point of the figure, which shows that each facet starts
        // at the centre of the 100 x 100 rectangle.
        EXPECT_EQ(PointsText(TGPGraphicsPath(&d.Points[fig.Start], &d.Types[fig.Start], 1)), "(50,50)");
    }
    // the owner builder gives one rounded rectangle instead
    f.CreateStern3D(R, R, 0, 0);
    TGPGraphicsPath round;
    AddFormRoundRect(&round, R, f.Rundungen());
    EXPECT_EQ(PointsText(*owner.FormPath()), PointsText(round));
    EXPECT_EQ(Dump(*owner.FormPath()).Figures.size(), 1u);

    // rounded star: every vertex on its circle, two Béziers per corner
    TRahmenForm abger(nullptr, ftSternAbger);
    abger.FormInfos().SetEcken(6);
    abger.FormInfos().SetSchaerfe(40);
    TGPGraphicsPath star;
    abger.CreateFormPath(&star, R, R);
    const TPathDump s = Dump(star);
    // One start point, then six corners with two Béziers of three points each: 37 points.
    ASSERT_EQ(s.Points.size(), 1u + 6 * 2 * 3);
    // Every third point is the end of a curve; those between are control points and lie on neither
    // circle. Even ends are tips at radius 50, odd ones notches at 30, which is 50 less the
    // Schaerfe of 40 percent. The last end, index 36, is a tip again because it returns to the
    // start.
    for (size_t i = 0; i < s.Points.size(); i += 3) {
        const double r = std::hypot(s.Points[i].X - 50, s.Points[i].Y - 50);
        EXPECT_NEAR(r, (i / 3) % 2 ? 30 : 50, 1e-3) << i;
    }
    EXPECT_TRUE(PathProbe::AllClosed(s));
}

TEST_F(RahmenForm, KindsWithoutOutlineAndCountsOfZeroAddNothing)
{
    // Three real kinds that have no outline of their own, then three numbers outside 0 to 24.
    for (int kind : {int(ftErhTafel), int(ftVertTafel), int(ftDiagStreifen), 25, 99, -1}) {
        TRahmenForm f(nullptr, TFormTyp(kind));
        TGPGraphicsPath path;
        // The path is filled beforehand, so a count of 4 afterwards proves both that nothing was
        // added and that the existing content wasn't cleared.
        path.AddRectangle(TGPRectF{0, 0, 1, 1});
        f.CreateFormPath(&path, TGPRectF{0, 0, 50, 50}, TGPRectF{0, 0, 50, 50});
        EXPECT_EQ(path.GetPointCount(), 4) << kind;
    }
    for (TFormTyp kind : {ftPolygon, ftStern, ftSternPoly, ftSternAbger, ftSternKonkav, ftStern3D, ftSternWeihn}) {
        TRahmenForm f(nullptr, kind);
        // The corner count is a divisor or loop limit in shapes of this sort, so 0 must end with
        // an empty path, not even a lone start point.
        f.FormInfos().SetEcken(0);
        TGPGraphicsPath path;
        f.CreateFormPath(&path, TGPRectF{0, 0, 50, 50}, TGPRectF{0, 0, 50, 50});
        EXPECT_EQ(path.GetPointCount(), 0) << kind;
    }
}

TEST_F(RahmenForm, BulgeDistancesAgainstAnInnerFrame)
{
    struct TCase
    {
        TFormTyp Own;
        float OwnU;
        TFormTyp Inner;
        float InnerU;
        float DeltaU;
    };
    // An inner bulge of the same sign is taken off the own one and the rest is returned as a
    // positive depth: 30 against 10 leaves 20, and so does -30 against -10. An inner bulge of the
    // opposite sign takes nothing off, and a larger one leaves 0, not a negative value. If the own
    // kind has no bulges, as with the rectangle, the inner one isn't deducted and 30 stays 30.
    const std::vector<TCase> cases = {
        {ftKissen, 30, ftKissen, 10, 20}, {ftKissen, 30, ftKissen, -10, 30}, {ftKissen, 30, ftKissen, 40, 0},
        {ftZylinder, -30, ftKissen, -10, 20}, {ftRechteck, 30, ftKissen, 10, 30},
    };
    for (const TCase& c : cases) {
        TRahmenForm own(nullptr, c.Own), inner(nullptr, c.Inner);
        own.Buchtungen().SetBuchtungU(c.OwnU);
        inner.Buchtungen().SetBuchtungU(c.InnerU);
        EXPECT_FLOAT_EQ(own.DeltaU(&inner), c.DeltaU) << c.Own << " " << c.OwnU << " " << c.InnerU;
    }
    // The four sides get different values, so that a mix-up of sides shows in the rectangles
    // below. The inner frame opposes the outer one at the bottom and agrees with it at the top.
    TRahmenForm outer(nullptr, ftKissen), inner(nullptr, ftKissen), rect(nullptr, ftRechteck);
    outer.Buchtungen().SetBuchtungO(30);
    outer.Buchtungen().SetBuchtungR(-5);
    outer.Buchtungen().SetBuchtungU(20);
    outer.Buchtungen().SetBuchtungL(0);
    inner.Buchtungen().SetBuchtungO(10);
    inner.Buchtungen().SetBuchtungR(0);
    inner.Buchtungen().SetBuchtungU(-10);
    inner.Buchtungen().SetBuchtungL(0);
    const TGPRectF R{0, 0, 200, 100};
    auto text = [](const TGPRectF& r) {
        return std::to_string(int(r.X)) + "," + std::to_string(int(r.Y)) + "," + std::to_string(int(r.Width)) +
               "," + std::to_string(int(r.Height));
    };
    // Each side moves in by the size of its bulge, whatever its sign: 30 at the top, 5 at the
    // right and 20 at the bottom leave 200 - 5 = 195 by 100 - 30 - 20 = 50.
    EXPECT_EQ(text(outer.DeflateRect(R)), "0,30,195,50");
    // Only the top shares its sign with the inner frame, so it shrinks to 30 - 10 = 20; the bottom
    // keeps its 20 and the height becomes 60.
    EXPECT_EQ(text(outer.DeflateRect(R, &inner)), "0,20,195,60");
    EXPECT_EQ(text(outer.DeflateRect(R, &rect)), "0,30,195,50");
    // A rectangle ignores bulges altogether, so the frame stays as it is even against a cushion.
    EXPECT_EQ(text(rect.DeflateRect(R, &inner)), "0,0,200,100");
    EXPECT_EQ(text(rect.DeflateRect(R)), "0,0,200,100");
    // gaps: the depth of an inward bulge against an outward one of the neighbour
    TRahmenForm top(nullptr, ftKissen), below(nullptr, ftZylinder);
    top.Buchtungen().SetBuchtungU(-15);
    below.Buchtungen().SetBuchtungO(25);
    // Both neighbours must report the same gap, since either may be the one asked. Once both sides
    // bulge inward, as set next, there is no gap to report.
    EXPECT_FLOAT_EQ(top.GapBottom(&below), 15);
    EXPECT_FLOAT_EQ(below.GapTop(&top), 15);
    below.Buchtungen().SetBuchtungO(-25);
    EXPECT_FLOAT_EQ(top.GapBottom(&below), 0);
    EXPECT_FLOAT_EQ(rect.GapTop(&top), 0);
}

TEST_F(RahmenForm, ChangesVoidTheOwnersPaths)
{
    struct TCase
    {
        const char* What;
        std::function<void(TRahmenForm&)> Change;
        bool Voids;
    };
    // The setters compare first, so assigning the current value keeps the paths. Copy voids them,
    // whereas Read exchanges the contents and leaves the cached paths standing; code that reads
    // into a form already in use can't count on a void from it.
    const std::vector<TCase> cases = {
        {"same form", [](TRahmenForm& f) { f.SetForm(ftPolygon); }, false},
        {"other form", [](TRahmenForm& f) { f.SetForm(ftStern); }, true},
        {"same legacy flag", [](TRahmenForm& f) { f.SetAlt6EckForm(false); }, false},
        {"legacy flag", [](TRahmenForm& f) { f.SetAlt6EckForm(true); }, true},
        {"corners", [](TRahmenForm& f) { f.FormInfos().SetEcken(7); }, true},
        {"rounding", [](TRahmenForm& f) { f.Rundungen().SetRundungA(3); }, true},
        {"bulge", [](TRahmenForm& f) { f.Buchtungen().SetBuchtungL(3); }, true},
        {"copy", [](TRahmenForm& f) { f.Copy(TRahmenForm(nullptr, ftOval)); }, true},
        {"read", [](TRahmenForm& f) {
             const QByteArray bytes = Written(TRahmenForm(nullptr, ftOval));
             ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& r) { f.Read(r); });
         }, false},
    };
    for (const TCase& c : cases) {
        TOwner owner;
        TRahmenForm f(&owner, ftPolygon);
        // The paths must exist before the change, or Cached would be false from the start and each
        // row would seem to void. Owner and form are new for each row, so no void carries over to
        // the next.
        owner.Touch();
        c.Change(f);
        EXPECT_EQ(!owner.Cached(), c.Voids) << c.What;
    }
    // a copy keeps reporting to its own owner
    TOwner a, b;
    TRahmenForm fa(&a, ftPolygon);
    // Takes the values of fa but is bound to b. If the owner were copied along with them, the
    // change below would void a's paths instead.
    TRahmenForm fb(&b, fa);
    a.Touch();
    b.Touch();
    fb.FormInfos().SetDrehung(12);
    EXPECT_TRUE(a.Cached());
    EXPECT_FALSE(b.Cached());
}

TEST_F(RahmenForm, RecordRoundTripsByteForByte)
{
    TRahmenForm f(nullptr, ftKissen);
    // Values such as 33.3 and 0.1 have no exact binary form, so any conversion on the way through
    // the record is likely to show in the byte comparison.
    f.FormInfos().SetEcken(7);
    f.FormInfos().SetDrehung(12.5f);
    f.FormInfos().SetSchaerfe(33.3f);
    f.FormInfos().SetAbrundung(0.1f);
    f.Rundungen().SetEckeUL(false);
    f.Rundungen().SetRundungH(7.7f);
    f.Buchtungen().SetBuchtungR(-12.25f);
    f.SetAlt6EckForm(true);
    const QByteArray bytes = Written(f);
    // Form, then the three option records, then the legacy flag
    EXPECT_EQ(bytes.left(2), Bytes({2, 23}));
    EXPECT_EQ(bytes.right(1), Bytes({9}));
    // Starts from another kind with untouched options, so whatever matches afterwards must have
    // come from the record.
    TRahmenForm g(nullptr, ftRechteck);
    EXPECT_TRUE(ReadBytesAt(bytes, 36, [&](TReader& r) { g.Read(r); }));
    EXPECT_EQ(Hex(Written(g)), Hex(bytes));
    EXPECT_EQ(g.Form(), ftKissen);
    EXPECT_FLOAT_EQ(g.Buchtungen().BuchtungR(), -12.25f);
    EXPECT_TRUE(g.Alt6EckForm());

    // up to file version 35 the flag is not stored and counts as set
    TRahmenForm modern(nullptr, ftSechseckH);
    const QByteArray withFlag = Written(modern);
    // The flag takes the final byte, so dropping that byte yields the layout of version 35. The
    // stored flag is off, which means the value true below can only come from the version rule;
    // the full record read as version 36 gives false.
    const QByteArray withoutFlag = withFlag.left(withFlag.size() - 1);
    TRahmenForm old(nullptr, ftRechteck);
    EXPECT_TRUE(ReadBytesAt(withoutFlag, 35, [&](TReader& r) { old.Read(r); }));
    EXPECT_TRUE(old.Alt6EckForm());
    TRahmenForm fv36(nullptr, ftRechteck);
    EXPECT_TRUE(ReadBytesAt(withFlag, 36, [&](TReader& r) { fv36.Read(r); }));
    EXPECT_FALSE(fv36.Alt6EckForm());
}

TEST_F(RahmenForm, DamagedRecords)
{
    // unknown kind and zero corners are kept as read and written back
    TRahmenForm f(nullptr, ftStern);
    f.FormInfos().SetEcken(0);
    QByteArray bytes = Written(f);
    // Overwrites only the value of the kind, so the record stays well formed and reading must
    // succeed although no such kind exists.
    bytes[1] = char(99);
    TRahmenForm g(nullptr, ftRechteck);
    ASSERT_TRUE(ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& r) { g.Read(r); }));
    EXPECT_EQ(int(g.Form()), 99);
    EXPECT_EQ(g.FormInfos().Ecken(), 0);
    EXPECT_EQ(Hex(Written(g)), Hex(bytes));
    TGPGraphicsPath path;
    g.CreateFormPath(&path, TGPRectF{0, 0, 10, 10}, TGPRectF{0, 0, 10, 10});
    EXPECT_EQ(path.GetPointCount(), 0);
    // a record cut short raises a read error, never a crash
    for (int cut : {1, 5, int(bytes.size()) - 1}) {
        TRahmenForm h(nullptr, ftRechteck);
        EXPECT_THROW(ReadBytesAt(bytes.left(cut), CurrentFileVersion, [&](TReader& r) { h.Read(r); }),
                     Exception)
            << cut;
    }
}

TEST_F(RahmenForm, NonFiniteValuesAddNothingNonFinite)
{
    // Comparisons with NaN are false, so a limit check can let it through where it would catch
    // infinity; that is why both are tried.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::vector<std::function<void(TRahmenForm&)>> damages = {
        [&](TRahmenForm& f) { f.FormInfos().SetDrehung(nan); },
        [&](TRahmenForm& f) { f.FormInfos().SetSchaerfe(inf); },
        [&](TRahmenForm& f) { f.FormInfos().SetAbrundung(nan); },
        [&](TRahmenForm& f) { f.Rundungen().SetRundungA(nan); },
        [&](TRahmenForm& f) { f.Rundungen().SetRundungG(false); f.Rundungen().SetRundungV(-inf); },
        [&](TRahmenForm& f) { f.Buchtungen().SetBuchtungO(nan); },
        [&](TRahmenForm& f) { f.Buchtungen().SetBuchtungL(inf); },
    };
    for (int kind = 0; kind < FormTypCount; ++kind) {
        // The extra round after the last entry leaves the form intact and damages the rectangle
        // instead: seven option damages and one rectangle make eight rounds per kind.
        for (size_t i = 0; i <= damages.size(); ++i) {
            TRahmenForm f(nullptr, TFormTyp(kind));
            TGPRectF R{0, 0, 100, 60};
            if (i < damages.size())
                damages[i](f);
            else
                R.Width = nan;
            TGPGraphicsPath path;
            f.CreateFormPath(&path, R, R);
            // An empty path passes as well, since refusing to draw is a valid answer to such
            // input.
            EXPECT_TRUE(PathProbe::AllFinite(Dump(path))) << kind << " damage " << i;
            TOwner owner;
            TRahmenForm g(&owner, TFormTyp(kind));
            // Copying carries the damaged values into a form that has an owner. The ellipse
            // builder then runs for every kind, so it also meets kinds it isn't meant for.
            g.Copy(f);
            g.CreateEllipse(R, R, 4, 8);
            EXPECT_TRUE(PathProbe::AllFinite(Dump(*owner.GetInnerPath()))) << kind << " damage " << i;
        }
    }
}

// Raster probes for the owner builder of every kind: the inner path lies inside the form path,
// and the outer path contains the inner path.
TEST_F(RahmenForm, OwnerBuildersNestTheirPaths)
{
    using TOwnerBuilder = void (TRahmenForm::*)(const TGPRectF&, const TGPRectF&, float, float);
    // Pairs each kind with its builder, called below through a member pointer. A null pointer
    // marks the kinds that have no outline, and the three crosses share one builder.
    const std::vector<std::pair<TFormTyp, TOwnerBuilder>> builders = {
        {ftRechteck, &TRahmenForm::CreateRechteck},       {ftRoundRect, &TRahmenForm::CreateRoundRect},
        {ftAchteck, &TRahmenForm::CreateAchteck},         {ftOval, &TRahmenForm::CreateOval},
        {ftEllipse, &TRahmenForm::CreateEllipse},         {ftRaute, &TRahmenForm::CreateRaute},
        {ftSechseckH, &TRahmenForm::CreateSechseckH},     {ftSechseckV, &TRahmenForm::CreateSechseckV},
        {ftPolygon, &TRahmenForm::CreatePolygon},         {ftStern, &TRahmenForm::CreateStern},
        {ftSternPoly, &TRahmenForm::CreateSternPoly},     {ftKreuz1, &TRahmenForm::CreateKreuz},
        {ftKreuz2, &TRahmenForm::CreateKreuz},            {ftKreuz3, &TRahmenForm::CreateKreuz},
        {ftParallel, &TRahmenForm::CreateParallel},       {ftTrapez, &TRahmenForm::CreateTrapez},
        {ftErhTafel, nullptr},                            {ftVertTafel, nullptr},
        {ftDiagStreifen, nullptr},                        {ftSternAbger, &TRahmenForm::CreateSternAbger},
        {ftSternKonkav, &TRahmenForm::CreateSternKonkav}, {ftStern3D, &TRahmenForm::CreateStern3D},
        {ftSternWeihn, &TRahmenForm::CreateSternWeihn},   {ftKissen, &TRahmenForm::CreateKissen},
        {ftZylinder, &TRahmenForm::CreateZylinder},
    };
    // A kind added to the enumeration without a row here stops the test at once.
    ASSERT_EQ(int(builders.size()), FormTypCount);
    const float deltaO = 4, deltaI = 12;
    // Wide, tall and square, because shapes such as the hexagons depend on which side is longer.
    for (const TGPRectF& R : {TGPRectF{0, 0, 300, 120}, TGPRectF{0, 0, 120, 300}, TGPRectF{0, 0, 200, 200}}) {
        for (const auto& [kind, build] : builders) {
            TOwner owner;
            TRahmenForm f(&owner, kind);
            f.Rundungen().SetRundungA(30);
            // At 100 the parallelogram would be a plain rectangle; 25 gives it a real slant.
            f.FormInfos().SetRelValue(25);
            const std::string what = std::to_string(kind) + " in " + std::to_string(int(R.Width)) + "x" +
                                     std::to_string(int(R.Height));
            if (!build) {
                TGPGraphicsPath path;
                f.CreateFormPath(&path, R, R);
                EXPECT_EQ(path.GetPointCount(), 0) << what;
                continue;
            }
            (f.*build)(R, R, deltaO, deltaI);
            // Read through the plain accessors, so the paths examined are those the builder has
            // just stored, not ones rebuilt on demand.
            const TGPGraphicsPath* form = owner.FormPath();
            const TGPGraphicsPath* outer = owner.OuterPath();
            const TGPGraphicsPath* inner = owner.InnerPath();
            ASSERT_TRUE(form && outer && inner) << what;
            // A miss is an inner point lying outside the form or the outer path; outside counts
            // form points the outer path fails to cover.
            int innerHits = 0, formOnly = 0, misses = 0, outside = 0, outerOnly = 0;
            // 61 x 61 points reaching 10 beyond the rectangle on each side, so the area around the
            // shape is probed too. At a width of 300 they are 320 / 60, about 5.3, apart; a
            // narrower overlap can slip between them.
            for (const TGPPointF& p : PathProbe::Grid(R, 60, 10)) {
                const bool i = inner->IsVisible(p), o = outer->IsVisible(p), fm = form->IsVisible(p);
                if (i) {
                    ++innerHits;
                    if (!fm || !o)
                        ++misses;
                }
                if (fm && !i)
                    ++formOnly;
                if (fm && !o)
                    ++outside;
            }
            // the outer path runs outside the form's edge
            TGPRectF fb, ob;
            // The bounds of a path with curves may take in control points, which would make the
            // form look larger than it is drawn. They are therefore taken from a flattened copy,
            // leaving the owner's path unchanged.
            std::unique_ptr<TGPGraphicsPath> flat(form->Clone());
            flat->Flatten(nullptr, 0.1f);
            flat->GetBounds(&fb);
            outer->GetBounds(&ob);
            if (kind != ftRechteck)
                outerOnly = ob.Width > fb.Width + deltaO / 2 && ob.Height > fb.Height + deltaO / 2;
            EXPECT_EQ(outside, 0) << what;
            EXPECT_TRUE(kind == ftRechteck || outerOnly) << what;
            // the widened pentagram falls into several holes; its inner path is one of them
            EXPECT_GT(innerHits, kind == ftStern ? 0 : 20) << what;
            EXPECT_GT(formOnly, 0) << what;
            EXPECT_EQ(misses, 0) << what;
        }
    }
}

} // namespace

} // namespace RahmenFormTest
