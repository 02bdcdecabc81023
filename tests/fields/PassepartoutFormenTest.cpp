/*
 * Checks the catalogue of passepartout kinds and TPassepartoutInfo, which turns a kind and its
 * parameters into an outline path. The catalogue tests compare each kind with its form, look at
 * the parts of its polygon and probe pixels of its small picture. The info tests cover when the
 * cached path is kept or dropped, that infos of one kind do not disturb each other or the shared
 * catalogue polygon, and that a record survives writing and reading. The helpers reduce paths to
 * point lists and pictures to ink or blank, so the tests need no stored reference images.
 */
#include "TestSupport.h"
#include "PathProbe.h"

#include "controls/BitmapGrid.h"
#include "fields/PassepartoutFormen.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/Typen.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/win/Canvas.h"
#include "shapes/GdiPExtDraw.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cmath>
#include <iterator>
#include <thread>

namespace PassepartoutFormenTest {

namespace {

// The fixture has the same name as the global function that returns the catalogue. Inside the
// tests the plain name means this class, hence the leading :: on the calls.
class PassepartoutFormen : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
};

// Returns a copy of the points, which stays usable after the path itself has been replaced or
// freed.
std::vector<TGPPointF> PointsOf(const TGPGraphicsPath& Path)
{
    return PathProbe::Dump(Path).Points;
}

// Compares point by point in order, with a small tolerance for float rounding. The same outline
// begun at another corner counts as different, and two empty lists count as equal.
bool SamePoints(const std::vector<TGPPointF>& A, const std::vector<TGPPointF>& B)
{
    if (A.size() != B.size())
        return false;
    for (size_t i = 0; i < A.size(); ++i)
        if (std::abs(A[i].X - B[i].X) > 1e-4f || std::abs(A[i].Y - B[i].Y) > 1e-4f)
            return false;
    return true;
}

// Anything but opaque pure white is ink, including the grey of the fill and faint antialiased
// edges.
bool Ink(const QImage& Image, int X, int Y)
{
    return Image.pixel(X, Y) != qRgb(255, 255, 255);
}

// Gives the leftmost inked column of row Y, or -1 if the row is blank.
int FirstInk(const QImage& Image, int Y)
{
    for (int x = 0; x < Image.width(); ++x)
        if (Ink(Image, x, Y))
            return x;
    return -1;
}

// The reference points into the catalogue's own form. Kind has to be one of the catalogue's,
// because GetForm gives null outside it and the result is used unchecked.
const QImage& Picture(TPassepartoutTyp Kind)
{
    return ::PassepartoutFormen().GetForm(Kind)->Bitmap()->Image();
}

} // namespace

TEST_F(PassepartoutFormen, CatalogueHoldsEveryKindAtItsIndexWithItsForm)
{
    const TPassepartoutFormen& formen = ::PassepartoutFormen();
    // Stops the test at once on a wrong count, since the fixed indices up to 233 below depend on
    // it.
    ASSERT_EQ(formen.Count(), 234);
    for (int32_t kind = 0; kind < formen.Count(); ++kind) {
        const TPassepartoutForm* form = formen.GetItem(kind);
        ASSERT_NE(form, nullptr);
        // Compares addresses: looking up by index and by kind must lead to the same object, not to
        // two equal ones.
        EXPECT_EQ(form, formen.GetForm(kind));
        EXPECT_EQ(form->PPTyp(), kind);
        // Kinds below FirstShapeKind have no polygon, so the form check that follows applies to
        // the later kinds alone.
        EXPECT_EQ(form->Polygon() != nullptr, kind >= FirstShapeKind) << kind;
        if (form->Polygon()) {
            EXPECT_EQ(form->Polygon()->ClipForm(), PassepartoutShapeForm(kind)) << kind;
        }
        ASSERT_NE(form->Bitmap(), nullptr);
        // The pixel positions probed in the other tests are worked out for this size of 67 by 80.
        EXPECT_EQ(form->Bitmap()->Width(), 67);
        EXPECT_EQ(form->Bitmap()->Height(), 80);
    }
    EXPECT_EQ(formen.GetForm(0)->PPTyp(), pptRechteck);
    EXPECT_EQ(formen.GetForm(233)->PPTyp(), pptSonne5);
    // Covers one below the first kind, the count itself as the first index past the end, and a
    // value far beyond.
    for (int32_t outside : {-1, 234, 300})
        EXPECT_EQ(formen.GetForm(outside), nullptr) << outside;

    // the picker gets one cell per kind, in kind order
    TBitmapGrid grid;
    formen.FillBitmapGrid(grid);
    ASSERT_EQ(grid.Count(), 234);
    // A cell carries the address of its form as an integer, so the check is for the very same
    // object.
    EXPECT_EQ(grid.GetData(0, 0), reinterpret_cast<intptr_t>(formen.GetItem(0)));
    // Cells fill row by row, so the remainder is the column and the quotient the row: with 10
    // columns kind 233 would sit in column 3 of row 23.
    EXPECT_EQ(grid.GetData(233 % grid.ColCount(), 233 / grid.ColCount()),
              reinterpret_cast<intptr_t>(formen.GetItem(233)));

    // kind -> form samples, the two exceptions among them
    const std::pair<int32_t, TGPExtShapeForm> samples[] = {
        {17, esfRectHKoncav}, {22, esfRectKonvex}, {43, esfFahne1}, {88, esfHaus2L}, {112, esfKreuz2},
        {185, esfKissen},     {231, esfSonne3},    {233, esfSonne5}, {16, esfUserForm}};
    for (const auto& [kind, form] : samples)
        EXPECT_EQ(PassepartoutShapeForm(kind), form) << kind;
    // The run maps one to one: kind 22 gives esfRectHKoncav + 5, which the samples above name as
    // esfRectKonvex.
    for (int32_t kind = 17; kind <= 22; ++kind)
        EXPECT_EQ(PassepartoutShapeForm(kind), esfRectHKoncav + (kind - 17));
    for (int32_t kind = 43; kind <= 88; ++kind)
        EXPECT_EQ(PassepartoutShapeForm(kind), esfFahne1 + (kind - 43));

    const std::pair<TPassepartoutTyp, TGPExtAlterValues> alter[] = {
        {pptRectHKoncav, eavLeftRight}, {pptRectHKonvex, eavLeftRight}, {pptRectVKoncav, eavTopBottom},
        {pptRectVKonvex, eavTopBottom}, {pptRectKoncav, eavSides},      {pptRectKonvex, eavSides},
        {pptRoundRect, eavNone},        {pptSonne5, eavNone}};
    for (const auto& [kind, values] : alter)
        EXPECT_EQ(formen.GetForm(kind)->GetAlterValues(), values) << int(kind);
}

TEST_F(PassepartoutFormen, PicturesShowTheOutlines)
{
    // a regular pentagon on the circle of radius 31.5 about (33.5, 40), first corner on top
    const QImage& pentagon = Picture(pptPolygon);
    for (double k = 0; k < 5; ++k) {
        // Starts at -90 degrees, which is up because y grows downwards, and goes on in steps of 72
        // degrees. For k = 0 the inner probe is (33, 13) and the outer one (33, 4), on either side
        // of the corner at y = 8.5.
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        EXPECT_TRUE(Ink(pentagon, int(33.5 + 27 * std::cos(a)), int(40 + 27 * std::sin(a)))) << k;
        // At k = 1 the outer probe would land at x = 67, one past the last column, so x is limited
        // to 66.
        EXPECT_FALSE(Ink(pentagon, std::min(66, int(33.5 + 36 * std::cos(a))), int(40 + 36 * std::sin(a)))) << k;
    }
    EXPECT_EQ(pentagon.pixel(33, 40), qRgb(0xDC, 0xDC, 0xDC));
    // The bottom side is flat and lies at 40 + 31.5 * cos 36° = 65.5, so row 72 is blank below it.
    EXPECT_FALSE(Ink(pentagon, 33, 72));
    // the corners of the cross are cut by 25 % of the shorter side: 15.75 pixels
    const QImage& cross = Picture(pptKreuz1);
    EXPECT_FALSE(Ink(cross, 9, 9));
    EXPECT_TRUE(Ink(cross, 30, 9));
    // Row 9 crosses the upper arm and row 40 the full width, so the distance between their first
    // inked columns is the width of the cut corner. The shorter side is 63 pixels, and a quarter
    // of it is 15.75.
    EXPECT_NEAR(FirstInk(cross, 9) - FirstInk(cross, 40), 15.75, 1.0);
    // a kind of the shape model, and the rectangle filling its frame
    EXPECT_TRUE(Ink(Picture(pptRechteck), 3, 3));
    EXPECT_TRUE(Ink(Picture(pptHerz), 33, 50));
}

// The kinds of the card suits, hearts, flower, arrows, drops, shields and eggs build outlines of
// their own, closed and other than the rectangle.
TEST_F(PassepartoutFormen, SuitsToShieldsBuildTheirOwnOutlines)
{
    std::vector<int32_t> kinds;
    // These loops rely on the enumerators between the two ends being consecutive; a kind inserted
    // there is tested as well.
    for (int32_t k = pptKarteKreuz1; k <= pptKarteKaro2; ++k)
        kinds.push_back(k);
    for (int32_t k = pptPfeil01O; k <= pptPfeil01L; ++k)
        kinds.push_back(k);
    for (int32_t k = pptEi1Oben; k <= pptEi3Links; ++k)
        kinds.push_back(k);
    for (int32_t k : {pptHerz01, pptHerz02L, pptHerz02R, pptBlume01, pptTropfen, pptTropfen2, pptSchild01, pptSchild02})
        kinds.push_back(k);
    for (int32_t kind : kinds) {
        SCOPED_TRACE(kind);
        const TGPExtPolygon* p = ::PassepartoutFormen().GetForm(kind)->Polygon();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->ClipForm(), PassepartoutShapeForm(kind));
        const int32_t n = p->PartCount();
        // Has to stop the test before the next lines: with no parts at all, Parts(n - 1) would ask
        // for index -1.
        ASSERT_GE(n, 4);
        EXPECT_EQ(p->Parts(n - 1)->Pe(), p->Parts(0)->Ps()) << "closed";
        // The unit square would pass the checks above, as it is closed and has four parts. Testing
        // n first also keeps the fixed indices up to 3 within range.
        const bool rectangle = n == 4 && p->Parts(0)->Ps() == TGPPointF{0, 0} && p->Parts(1)->Ps() == TGPPointF{1, 0} &&
                               p->Parts(2)->Ps() == TGPPointF{1, 1} && p->Parts(3)->Ps() == TGPPointF{0, 1};
        EXPECT_FALSE(rectangle);
    }
    // the heart leaves the corners of its frame blank
    EXPECT_FALSE(Ink(Picture(pptHerz01), 2, 78));
    EXPECT_TRUE(Ink(Picture(pptHerz01), 33, 40));
}

// The kinds of the crosses, cushion, frame, badges, banners and the shields 05 to 34 build
// outlines of their own; the wave banners close with straight sides that no part draws.
TEST_F(PassepartoutFormen, BadgesToShieldsBuildTheirOwnOutlines)
{
    std::vector<int32_t> kinds = {pptKreuz02, pptKreuzX, pptKissen2, pptRahmen01, pptSchild34};
    for (int32_t k = pptAbzeichen01; k <= pptAbzeichen07; ++k)
        kinds.push_back(k);
    for (int32_t k = pptBanner01; k <= pptBanner03; ++k)
        kinds.push_back(k);
    for (int32_t k = pptSchild05; k <= pptSchild33; ++k)
        kinds.push_back(k);
    // 5 listed kinds, 7 badges, 3 banners and 29 shields make 44. A shifted enumerator would
    // change the sum and be noticed here.
    ASSERT_EQ(kinds.size(), 44u);
    for (int32_t kind : kinds) {
        SCOPED_TRACE(kind);
        const TGPExtPolygon* p = ::PassepartoutFormen().GetForm(kind)->Polygon();
        ASSERT_NE(p, nullptr);
        const int32_t form = PassepartoutShapeForm(kind);
        EXPECT_EQ(p->ClipForm(), form);
        const int32_t n = p->PartCount();
        ASSERT_GE(n, 4);
        // For these two forms the check below is turned round: their parts must not meet, because
        // the missing sides come in when the path is built.
        const bool banner = form == esfSchild27 || form == esfSchild32;
        EXPECT_EQ(p->Parts(n - 1)->Pe() == p->Parts(0)->Ps(), !banner) << "closed by its parts";
        const bool rectangle = n == 4 && p->Parts(0)->Ps() == TGPPointF{0, 0} && p->Parts(1)->Ps() == TGPPointF{1, 0} &&
                               p->Parts(2)->Ps() == TGPPointF{1, 1} && p->Parts(3)->Ps() == TGPPointF{0, 1};
        EXPECT_FALSE(rectangle);
    }
    for (int32_t kind : {pptSchild27, pptSchild32}) {
        SCOPED_TRACE(kind);
        TPassepartoutInfo info(static_cast<TPassepartoutTyp>(kind));
        // With a side of 100 the path's coordinates read as percentages of the unit outline.
        const TGPRectF r{0, 0, 100, 100};
        const PathProbe::TPathDump d = PathProbe::Dump(*info.GetFormPath(r));
        ASSERT_EQ(d.Figures.size(), 1u) << "one figure";
        EXPECT_TRUE(d.Figures[0].Closed);
        // four cubic parts, the third begun by a straight line from the second's end
        ASSERT_EQ(d.Points.size(), 14u);
        // The first point and two cubics of three points each fill indices 0 to 6. Index 7 is the
        // end of the straight line, and the two remaining cubics bring the total to 14.
        const TGPPointF from = d.Points[6], to = d.Points[7], first = d.Points.front(), last = d.Points.back();
        const auto near = [](const TGPPointF& q, float x, float y) {
            return std::abs(q.X - x) < 1e-3f && std::abs(q.Y - y) < 1e-3f;
        };
        if (kind == pptSchild27) {
            // The joining line runs down the right side from 20 to 80. The left side, between the
            // last point and the first, is drawn by closing the figure.
            EXPECT_TRUE(near(from, 100, 20));
            EXPECT_TRUE(near(to, 100, 80));
            EXPECT_TRUE(near(first, 0, 20));
            EXPECT_TRUE(near(last, 0, 80));
        } else {
            // The same outline turned on its side: the joining line runs along the bottom from
            // right to left, and closing the figure draws the top.
            EXPECT_TRUE(near(from, 80, 100));
            EXPECT_TRUE(near(to, 20, 100));
            EXPECT_TRUE(near(first, 80, 0));
            EXPECT_TRUE(near(last, 20, 0));
        }
        // the joined side is filled: the picture has ink right next to it
        const QImage& picture = Picture(static_cast<TPassepartoutTyp>(kind));
        const int w = picture.width(), h = picture.height();
        if (kind == pptSchild27) {
            EXPECT_TRUE(Ink(picture, w - 3, h / 2));
        } else {
            EXPECT_TRUE(Ink(picture, w / 2, h - 3));
        }
    }
}

// The kinds from the diamond to the lens build the outlines of their forms; the star with
// notched tips shows its opening in its picture.
TEST_F(PassepartoutFormen, DiamondToLensBuildTheirOwnOutlines)
{
    std::vector<int32_t> kinds = {pptKaro, pptGeschwKlammerL, pptGeschwKlammerR, pptHerz, pptStern114,
                                  pptStern115, pptBlume02, pptBlume04, pptBlume07, pptBlume09, pptGluehbirne,
                                  pptForm11};
    for (int32_t k = pptGedellterPfeilO; k <= pptGedellterPfeilL; ++k)
        kinds.push_back(k);
    for (int32_t k = pptStern106; k <= pptStern110; ++k)
        kinds.push_back(k);
    for (int32_t k = pptKreuz03; k <= pptKreuz05; ++k)
        kinds.push_back(k);
    // 12 listed kinds, 4 arrows, 5 stars and 3 crosses make 24.
    ASSERT_EQ(kinds.size(), 24u);
    for (int32_t kind : kinds) {
        SCOPED_TRACE(kind);
        const TGPExtPolygon* p = ::PassepartoutFormen().GetForm(kind)->Polygon();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->ClipForm(), PassepartoutShapeForm(kind));
        const int32_t n = p->PartCount();
        // Two parts are enough here, where the tests above ask for four, since two curves can
        // already close an outline.
        ASSERT_GE(n, 2);
        EXPECT_EQ(p->Parts(n - 1)->Pe(), p->Parts(0)->Ps()) << "closed";
        const bool rectangle = n == 4 && p->Parts(0)->Ps() == TGPPointF{0, 0} && p->Parts(1)->Ps() == TGPPointF{1, 0};
        EXPECT_FALSE(rectangle);
        TPassepartoutInfo info(static_cast<TPassepartoutTyp>(kind));
        // Looks at the path an info builds, not at the catalogue polygon: the parts have to join
        // into a single closed figure.
        const PathProbe::TPathDump d = PathProbe::Dump(*info.GetFormPath({0, 0, 100, 100}));
        ASSERT_EQ(d.Figures.size(), 1u);
        EXPECT_TRUE(d.Figures[0].Closed);
    }
    EXPECT_EQ(PassepartoutShapeForm(pptStern115), esfStern115);
    EXPECT_EQ(PassepartoutShapeForm(pptForm11), esfForm11);
    // the notched star: ink at its middle, none in its corners
    const QImage& star = Picture(pptStern115);
    EXPECT_TRUE(Ink(star, star.width() / 2, star.height() / 2));
    EXPECT_FALSE(Ink(star, 3, 3));
    EXPECT_FALSE(Ink(star, star.width() - 4, star.height() - 4));
}

// The kinds of forms 18 to 25, shield 35 and the three suns build the outlines of their forms;
// the straight-rayed sun shows its rays in its picture.
TEST_F(PassepartoutFormen, FormsToSunsBuildTheirOwnOutlines)
{
    // The two arrays run in parallel and are paired by index, so an entry added to one needs its
    // partner at the same place in the other.
    const int32_t kinds[] = {pptForm18, pptForm19, pptForm20, pptForm22, pptForm23, pptForm24,
                             pptForm25, pptSchild35, pptSonne3, pptSonne4, pptSonne5};
    const TGPExtShapeForm forms[] = {esfForm18, esfForm19, esfForm20, esfForm22, esfForm23, esfForm24,
                                     esfForm25, esfSchild35, esfSonne3, esfSonne4, esfSonne5};
    for (size_t i = 0; i < std::size(kinds); ++i) {
        SCOPED_TRACE(kinds[i]);
        EXPECT_EQ(PassepartoutShapeForm(kinds[i]), forms[i]);
        const TGPExtPolygon* p = ::PassepartoutFormen().GetForm(kinds[i])->Polygon();
        ASSERT_NE(p, nullptr);
        const int32_t n = p->PartCount();
        // More than four parts already rules out the rectangle, so its corners need no comparison
        // here.
        EXPECT_GT(n, 4) << "not the rectangle";
        EXPECT_EQ(p->Parts(n - 1)->Pe(), p->Parts(0)->Ps()) << "closed";
        TPassepartoutInfo info(static_cast<TPassepartoutTyp>(kinds[i]));
        const PathProbe::TPathDump d = PathProbe::Dump(*info.GetFormPath({0, 0, 100, 100}));
        ASSERT_EQ(d.Figures.size(), 1u);
        EXPECT_TRUE(d.Figures[0].Closed);
    }
    // the sun: ink at its middle and at the end of the upward ray, none in a corner or between
    // the upward ray and the next one
    const QImage& sun = Picture(pptSonne5);
    const int w = sun.width(), h = sun.height();
    EXPECT_TRUE(Ink(sun, w / 2, h / 2));
    // Integer division puts this probe at row 80 * 3 / 100 = 2, right at the tip of the ray.
    EXPECT_TRUE(Ink(sun, w / 2, h * 3 / 100));
    EXPECT_FALSE(Ink(sun, 2, 2));
    // Half of a step of 22.5 degrees, which is the spacing of 16 rays. At 0.44 of the picture's
    // size from its centre the probe falls on pixel (39, 5).
    const double a = 11.25 * M_PI / 180;
    EXPECT_FALSE(Ink(sun, int(w * (0.5 + 0.44 * std::sin(a))), int(h * (0.5 - 0.44 * std::cos(a)))));
}

// The pictures of the wave shields' kinds in a strip, for looking at them.
TEST_F(PassepartoutFormen, WaveShieldPicturesWhenAsked)
{
    // An unset variable gives an empty string, so an ordinary run skips this test and writes no
    // file.
    const QString folder = QString::fromLocal8Bit(qgetenv("QOR_FORM_SHEETS"));
    if (folder.isEmpty())
        GTEST_SKIP() << "QOR_FORM_SHEETS not set";
    const QImage& first = Picture(pptSchild27);
    QImage strip(first.width() * 7, first.height(), QImage::Format_RGB32);
    strip.fill(Qt::gray);
    {
        // The inner block ends the painter before the strip is saved; the image should not be used
        // while a painter is still active on it.
        QPainter painter(&strip);
        for (int32_t k = 0; k < 7; ++k)
            painter.drawImage(k * first.width(), 0, Picture(static_cast<TPassepartoutTyp>(pptSchild27 + k)));
    }
    EXPECT_TRUE(strip.save(folder + QStringLiteral("/passepartout-wave-shields.png")));
}

TEST_F(PassepartoutFormen, PathIsCachedPerRectangleAndParameters)
{
    TPassepartoutInfo info(pptRoundRect);
    const TGPRectF r{10, 20, 300, 200};
    TGPGraphicsPath* first = info.GetFormPath(r);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->GetPointCount(), 4);
    // An equal rectangle in a different object must find the same path, so the cache goes by the
    // values and not by the address.
    EXPECT_EQ(info.GetFormPath(TGPRectF{10, 20, 300, 200}), first);
    // One unit of width is enough to build a new path. From here on, first serves merely as an
    // address to compare and is not read through.
    TGPGraphicsPath* wider = info.GetFormPath(TGPRectF{10, 20, 301, 200});
    EXPECT_NE(wider, first);

    // Setting the kind it already has is no change, so the cached path stays.
    info.SetPPTyp(pptRoundRect);
    EXPECT_EQ(info.CachedPath(), wider);
    info.FormInfos().SetSchaerfe(40);
    EXPECT_EQ(info.CachedPath(), nullptr);
    // The cache is filled again before each further change. Otherwise the null found afterwards
    // could simply be left over from the change before.
    info.GetFormPath(r);
    info.Rundungen().SetRundungA(20);
    EXPECT_EQ(info.CachedPath(), nullptr);
    info.GetFormPath(r);
    info.SetPPTyp(pptOval);
    EXPECT_EQ(info.CachedPath(), nullptr);
    EXPECT_EQ(info.PPTyp(), pptOval);

    // adjust values change the outline even for an equal rectangle
    TPassepartoutInfo konkav(pptRectKoncav);
    // The points are copied out before the value changes, because the path behind the pointer does
    // not outlive the cache entry for certain.
    const std::vector<TGPPointF> before = PointsOf(*konkav.GetFormPath(r));
    konkav.ShapeInfos().SetAltValue(45);
    EXPECT_FALSE(SamePoints(PointsOf(*konkav.GetFormPath(r)), before));
}

TEST_F(PassepartoutFormen, InfosOfOneKindKeepTheirOwnAdjustValues)
{
    const TGPRectF r{0, 0, 400, 300};
    const TGPExtPolygon& shared = *::PassepartoutFormen().GetForm(pptRectKoncav)->Polygon();
    // Taken before any info draws, as the reference for the last check: drawing with other adjust
    // values must leave the shared polygon as it was.
    const std::vector<TGPPointF> catalogue = PointsOf(*shared.CreateFillPath(1, 1));
    TPassepartoutInfo a(pptRectKoncav), b(pptRectKoncav);
    a.ShapeInfos().SetAltValue(10);
    b.ShapeInfos().SetAltValue(40);
    const std::vector<TGPPointF> a1 = PointsOf(*a.CreatePath(r));
    // b is drawn between the two paths of a on purpose: if its value of 40 stuck to something
    // shared, a2 would differ from a1.
    const std::vector<TGPPointF> b1 = PointsOf(*b.CreatePath(r));
    const std::vector<TGPPointF> a2 = PointsOf(*a.CreatePath(r));
    EXPECT_TRUE(SamePoints(a1, a2));
    EXPECT_FALSE(SamePoints(a1, b1));
    // A copied info has to bring its adjust value along, or it would draw the kind's default
    // outline.
    EXPECT_TRUE(SamePoints(PointsOf(*TPassepartoutInfo(b).CreatePath(r)), b1));

    // both drawn at once on two threads, again and again
    bool sameA = true, sameB = true;
    // Each thread draws with its own info and writes its own flag, so what they share is the
    // catalogue behind both. The results are collected in flags and checked after join, on the
    // test's own thread.
    std::thread other([&] {
        for (int i = 0; i < 200; ++i)
            sameB = sameB && SamePoints(PointsOf(*b.CreatePath(r)), b1);
    });
    for (int i = 0; i < 200; ++i)
        sameA = sameA && SamePoints(PointsOf(*a.CreatePath(r)), a1);
    other.join();
    EXPECT_TRUE(sameA);
    EXPECT_TRUE(sameB);
    EXPECT_TRUE(SamePoints(PointsOf(*shared.CreateFillPath(1, 1)), catalogue));
}

TEST_F(PassepartoutFormen, RecordRoundTripsAndUnknownKindsReadAsRectangle)
{
    TPassepartoutInfo info(pptRectVKonvex);
    // Every parameter group gets at least one value, so a group left out of the record or read in
    // the wrong order changes the bytes compared below.
    info.FormInfos().SetEcken(7);
    info.FormInfos().SetDrehung(12.5f);
    info.Rundungen().SetEckeUR(false);
    info.Rundungen().SetRundungA(33);
    info.Buchtungen().SetBuchtungL(21);
    info.ShapeInfos().SetSymetrisch(false);
    info.ShapeInfos().SetAltValue3(35);
    info.SetDellung(4.5f);
    const QByteArray bytes = WrittenBytes([&](TWriter& w) { info.Write(w); });
    std::unique_ptr<TPassepartoutInfo> back;
    EXPECT_TRUE(ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& r) { back = std::make_unique<TPassepartoutInfo>(r); }));
    // The reader callback creates the object, so back stays null if it never ran. The test has to
    // end here before back is used.
    ASSERT_TRUE(back);
    EXPECT_EQ(Hex(WrittenBytes([&](TWriter& w) { back->Write(w); })), Hex(bytes));
    EXPECT_EQ(back->PPTyp(), pptRectVKonvex);
    EXPECT_EQ(back->FormInfos().Ecken(), 7);
    EXPECT_FALSE(back->Rundungen().EckeUR());
    EXPECT_FLOAT_EQ(back->Buchtungen().BuchtungL(), 21);
    EXPECT_FLOAT_EQ(back->ShapeInfos().AltValue3(), 35);
    EXPECT_FLOAT_EQ(back->Dellung(), 4.5f);
    const TGPRectF r{0, 0, 200, 100};
    EXPECT_TRUE(SamePoints(PointsOf(*back->CreatePath(r)), PointsOf(*info.CreatePath(r))));

    // One value far too large, one negative, and 234, the first one past the last kind.
    for (int32_t kind : {300, -1, 234}) {
        QByteArray odd = bytes;
        const QByteArray k = WrittenBytes([&](TWriter& w) { w.WriteInteger(kind); });
        const QByteArray was = WrittenBytes([&](TWriter& w) { w.WriteInteger(int32_t(pptRectVKonvex)); });
        // The kind stands first in the record. Its old bytes are cut out and the new ones put in,
        // which also works if the two integers take different numbers of bytes.
        odd.replace(0, was.size(), k);
        // Starts as an oval, so finding a rectangle afterwards proves that Read set it and that it
        // was not simply the initial kind.
        TPassepartoutInfo read(pptOval);
        EXPECT_TRUE(ReadBytesAt(odd, CurrentFileVersion, [&](TReader& r) { read.Read(r); })) << kind;
        EXPECT_EQ(read.PPTyp(), pptRechteck) << kind;
        // This value still arriving intact shows that an unknown kind does not throw the reader
        // out of step for the rest of the record.
        EXPECT_FLOAT_EQ(read.Dellung(), 4.5f) << kind;
        EXPECT_EQ(read.GetFormPath(r)->GetPointCount(), 4) << kind;
    }
}

} // namespace PassepartoutFormenTest
