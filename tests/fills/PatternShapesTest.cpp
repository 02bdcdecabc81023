/*
 * Checks the patterns built from repeated elements, namely shapes, lozenges and Christmas stars,
 * by geometry, by painted pixels and by their stored records. Outlines from AddElementPath are
 * probed with IsVisible, painted elements are read back through TPixelGrid and reduced to a
 * channel letter by Dominant, and records go through WrittenPattern and LoadedPattern. Most probes
 * are worked out by hand from an element's centre and size, so changing either means recomputing
 * them. One further test writes a picture for the eye and is skipped unless an environment
 * variable names its target.
 */
#include "fills/PatternShapes.h"

#include "FillsPaintSupport.h"
#include "PatternSupport.h"
#include "fills/PatternFills.h"
#include "fills/PatternRauten.h"
#include "graphics/GdiPBlendFill.h"
#include "graphics/LineStyleBox.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "shapes/GdiPExtDraw.h"
#include "shapes/GdiPExtShapeForms.h"

#include <QtCore/QString>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>

namespace PatternShapesTest {

namespace {

constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Green = 0xFF00FF00;
constexpr ARGB Blue = 0xFF0000FF;
constexpr ARGB White = 0xFFFFFFFF;

// 'r', 'g' or 'b' for the strongest channel, 'w' for white.
char Dominant(ARGB C)
{
    // White has to be caught first: its three channels are equal, and the comparison below would
    // call it 'r'.
    if (C == White)
        return 'w';
    const int r = int((C >> 16) & 0xFF), g = int((C >> 8) & 0xFF), b = int(C & 0xFF);
    // Ties go to red, then to green. Blue 0xFF0000FF gives r = 0, g = 0, b = 255, fails both tests
    // and ends as 'b'. Blended pixels need no exact colour this way, just the right channel in
    // front.
    return r >= g && r >= b ? 'r' : (g >= b ? 'g' : 'b');
}

// An L whose bars run along the top and down the left of its box.
void AddLShape(TGPExtPolygons* Shape)
{
    TGPGraphicsPath path;
    // Corners in a unit box; the pattern's width and height scale them, so at 100 x 100 each bar
    // is 30 thick.
    const TGPPointF l[] = {{0, 0}, {1, 0}, {1, 0.3f}, {0.3f, 0.3f}, {0.3f, 1}, {0, 1}};
    path.AddPolygon(l, 6);
    // A new TPatternShapes already holds a heart, which has to go before the L is added.
    Shape->Clear();
    Shape->AddFromPath(&path);
}

// A pattern whose element is drawn at C, with its fill and blend flags.
struct TBlendCase
{
    const char* Name;
    // Fill is an output: Make points it at a fill inside the pattern it returns, so it is valid
    // just as long as that pattern lives.
    std::function<std::unique_ptr<TPatternRepeat>(TPatternFill*& Fill, bool Reverse)> Make;
    TGPPointF Center; // where the element's blend centre lies
    TGPPointF Rim;    // a point just inside its outline
};

// The middle of the 300 x 300 grids that the element tests paint on.
const TGPPointF C{150, 150};

// Pairs each pattern with the two points where its first and last colour must show. The outlines
// are switched off for the shape and the lozenge star, so that a line colour cannot stand in for
// the fill near the rim.
std::vector<TBlendCase> BlendCases()
{
    std::vector<TBlendCase> cases;
    cases.push_back({"shape",
                     [](TPatternFill*& fill, bool reverse) {
                         auto p = std::make_unique<TPatternShapes>();
                         p->SetShapeForm(esfRectangle);
                         p->SetWidth(100);
                         p->SetHeight(100);
                         p->Line()->SetUsed(false);
                         p->SetBlendCenter(true);
                         p->SetBlendReverse(reverse);
                         fill = p->Fill();
                         // The caller needs both the pattern and its fill, hence the reference
                         // parameter beside the returned pointer. The square spans 100 to 200
                         // around C, so a rim point 47 above the centre is 3 inside the upper
                         // edge.
                         return p;
                     },
                     C, TGPPointF{C.X, C.Y - 47}});
    // Each lozenge blends about its own middle, not about the star's. The first one runs straight
    // up from C to a tip 100 away, so its middle is 50 above C and a point 95 above is just inside
    // the tip.
    cases.push_back({"lozenge star",
                     [](TPatternFill*& fill, bool reverse) {
                         auto p = std::make_unique<TPatternRauten>();
                         p->SetStars(true);
                         p->SetAnzahl(6);
                         p->Line()->SetUsed(false);
                         p->SetBlendCenter(true);
                         p->SetBlendReverse(reverse);
                         fill = p->Fill();
                         return p;
                     },
                     TGPPointF{C.X, C.Y - 50}, TGPPointF{C.X, C.Y - 95}});
    for (TPatternWeihSternTyp kind : {pwtWeihnachts, pwtAbgerundet, pwtKonkav}) {
        static const char* names[] = {"Christmas star", "rounded star", "concave star"};
        // The name is looked up by the enum's value, so the array order has to follow the
        // numbering of the three star types.
        cases.push_back({names[kind],
                         [kind](TPatternFill*& fill, bool reverse) {
                             auto p = std::make_unique<TPatternXmasStar>();
                             p->SetSternTyp(kind);
                             // Size, blend flags and fill belong to the star type, not to the
                             // pattern, so they are set on the record of the same kind that
                             // SetSternTyp selects.
                             TPatternXmasStarTypeInfo* t = p->TypeInfo(kind);
                             // A star 200 across reaches 100 from C, which puts the rim point, 94
                             // above, close to the upper tip.
                             t->SizeMax = 200;
                             t->AngleMax = 0;
                             t->SharpMax = 30;
                             t->BlendCenter = true;
                             t->BlendReverse = reverse;
                             fill = t->Fill();
                             return p;
                         },
                         C, TGPPointF{C.X, C.Y - 94}});
    }
    return cases;
}

ARGB PixelAt(const TPixelGrid& Grid, const TGPPointF& P)
{
    return Grid.At(int32_t(P.X), int32_t(P.Y));
}

} // namespace

TEST(PatternShapesTest, CentreBlendPutsTheFirstColourAtTheCentreOrWithReverseAtTheOutline)
{
    struct Colouring
    {
        // The lists are views on arrays that live as long as colourings itself. A Colouring copied
        // out of this function would be left pointing at nothing.
        std::initializer_list<ARGB> Colors;
        bool Reverse;
        char AtCenter, AtRim;
    };
    const Colouring colourings[] = {
        {{Red, Green, Blue}, false, 'r', 'b'},
        {{Red, Green, Blue}, true, 'b', 'r'},
        {{Red}, false, 'r', 'r'}, // one colour fills plainly
        {{}, false, 'w', 'w'},    // none paints nothing
    };
    for (const TBlendCase& c : BlendCases())
        for (const Colouring& k : colourings) {
            TPatternFill* fill = nullptr;
            // Make has to run before SetMultiColors, since it is what sets fill.
            const auto pattern = c.Make(fill, k.Reverse);
            SetMultiColors(fill, k.Colors);
            const TPixelGrid grid(300, 300, [&](TMyGraphics& g) {
                // DrawElement paints a single element at C, so neither the repeat grid nor a
                // neighbouring element can disturb the probes.
                TGPGraphicsPath path;
                pattern->DrawElement(&g, &path, C);
            });
            const std::string what = std::string(c.Name) + (k.Reverse ? " reversed" : "") + " with " +
                                     std::to_string(k.Colors.size()) + " colours";
            EXPECT_EQ(Dominant(PixelAt(grid, c.Center)), k.AtCenter) << what;
            EXPECT_EQ(Dominant(PixelAt(grid, c.Rim)), k.AtRim) << what;
        }
}

TEST(PatternShapesTest, TurnedShapeLiesOnItsSideAboutItsOwnCentre)
{
    TPatternShapes shapes;
    AddLShape(shapes.Shape());
    shapes.SetWidth(100);
    shapes.SetHeight(100);
    // The box is 50 .. 150; probes in the four quarters.
    const TGPPointF upperLeft{60, 60}, upperRight{140, 60}, lowerLeft{60, 140}, lowerRight{140, 140};
    struct Case
    {
        float Angle;
        bool UL, UR, LL, LR;
    };
    // At 0 degrees the L leaves the lower right quarter empty. A quarter turn clockwise about the
    // centre (100, 100) carries that gap to the lower left, and the bar that ran down the left now
    // runs along the top.
    for (const Case& c : {Case{0, true, true, true, false}, Case{90, true, true, false, true}}) {
        shapes.SetAngle(c.Angle);
        TGPGraphicsPath path;
        shapes.AddElementPath(TGPPointF{100, 100}, &path);
        EXPECT_EQ(path.IsVisible(upperLeft), c.UL) << c.Angle;
        EXPECT_EQ(path.IsVisible(upperRight), c.UR) << c.Angle;
        EXPECT_EQ(path.IsVisible(lowerLeft), c.LL) << c.Angle;
        EXPECT_EQ(path.IsVisible(lowerRight), c.LR) << c.Angle;
    }
    // A hand-built outline survives its record.
    shapes.SetAngle(90);
    const TPatternBasicPtr read = LoadedPattern(WrittenPattern(shapes));
    auto* copy = dynamic_cast<TPatternShapes*>(read.get());
    // Everything below dereferences copy, so a failed load or a record read as another kind has to
    // end the test here.
    ASSERT_NE(copy, nullptr);
    TGPGraphicsPath path;
    copy->AddElementPath(TGPPointF{100, 100}, &path);
    // The same two probes as for 90 degrees above: they tell the turned L from an unturned one and
    // from the default heart, so outline, size and angle all have to come through the record.
    EXPECT_TRUE(path.IsVisible(lowerRight));
    EXPECT_FALSE(path.IsVisible(lowerLeft));
}

TEST(PatternShapesTest, TheDefaultElementIsAHeart)
{
    TPatternShapes shapes;
    EXPECT_EQ(shapes.ShapeForm(), esfHerz01);
    shapes.SetWidth(100);
    shapes.SetHeight(100);
    TGPGraphicsPath path;
    shapes.AddElementPath(TGPPointF{100, 100}, &path);
    // the box is 50 .. 150: the lobes and the point are ink, the corners beside the point and the
    // notch between the lobes are not
    EXPECT_TRUE(path.IsVisible(TGPPointF{75, 75}));
    EXPECT_TRUE(path.IsVisible(TGPPointF{125, 75}));
    EXPECT_TRUE(path.IsVisible(TGPPointF{100, 140}));
    EXPECT_FALSE(path.IsVisible(TGPPointF{53, 147}));
    EXPECT_FALSE(path.IsVisible(TGPPointF{147, 147}));
    EXPECT_FALSE(path.IsVisible(TGPPointF{100, 53}));
}

TEST(PatternShapesTest, CloneSharesNoObject)
{
    TPatternShapes shapes;
    AddLShape(shapes.Shape());
    // Colours and an outline that a new pattern lacks, so a clone that merely built default
    // members would write different bytes.
    SetMultiColors(shapes.Fill(), {Red, Blue});
    const TPatternBasicPtr clone = shapes.Clone();
    const auto* copy = dynamic_cast<const TPatternShapes*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->Shape(), shapes.Shape());
    EXPECT_NE(copy->Fill(), shapes.Fill());
    EXPECT_NE(copy->Line(), shapes.Line());
    // Equal bytes compare every stored value at once, while the pointers above prove that the two
    // patterns do not share the objects behind them.
    EXPECT_EQ(WrittenPattern(*copy), WrittenPattern(shapes));
}

TEST(PatternShapesTest, AChosenFormIsStoredAsItReadsBack)
{
    for (TGPExtShapeForm Form : {esfRectangle, esfRaute, esfSechseckH, esfEllipse}) {
        TPatternShapes Shapes;
        Shapes.SetShapeForm(Form);
        const QByteArray Written = WrittenPattern(Shapes);
        // Writing, reading and writing again must give the same bytes: that also catches a form
        // that reads back with the right name but a changed outline.
        const TPatternBasicPtr Read = LoadedPattern(Written);
        ASSERT_NE(Read, nullptr);
        EXPECT_EQ(static_cast<const TPatternShapes*>(Read.get())->ShapeForm(), Form);
        EXPECT_EQ(WrittenPattern(*Read), Written) << int32_t(Form);
    }
}

TEST(PatternShapesTest, LozengeStarsAndBlocksLieWhereTheirGeometryPutsThem)
{
    TPatternRauten rauten;
    rauten.SetGroesse(80);
    // The outer size is twice the set size: 2 * 80 = 160.
    EXPECT_EQ(rauten.OuterSize(), 160);
    rauten.SetGroesse(100);
    rauten.SetStars(true);
    const auto star = rauten.Lozenges(TGPPointF{0, 0});
    ASSERT_EQ(star.size(), 6u);
    const auto first = TPatternRauten::Corners(star[0], 100);
    // Corner 0 is the apex at the star's centre and corner 2 the tip opposite it.
    EXPECT_NEAR(first[2].X, 0, 1e-3); // the tip straight up
    EXPECT_NEAR(first[2].Y, -100, 1e-3);

    rauten.SetStars(false);
    const auto centers = rauten.BlockCenters(TGPRectF{0, 0, 300, 200});
    std::vector<float> rows;
    float secondRowStart = 0;
    for (const TGPPointF& p : centers)
        if (rows.empty() || std::fabs(rows.back() - p.Y) > 0.01f) {
            rows.push_back(p.Y);
            if (rows.size() == 2)
                secondRowStart = p.X;
        }
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NEAR(rows[0], 50, 0.01);
    // Rows lie 100 * sqrt(3) / 2 = 86.6 apart, so 50 is followed by 136.6 and 223.2. The last row
    // is centred below the 200 high rectangle but its blocks still reach into it.
    EXPECT_NEAR(rows[1], 136.6, 0.01);
    EXPECT_NEAR(rows[2], 223.2, 0.01);
    EXPECT_NEAR(secondRowStart, -50, 0.01);
}

TEST(PatternShapesTest, GradientFollowsEachLozengeOfABlock)
{
    TPatternRauten rauten;
    rauten.Line()->SetUsed(false);
    rauten.Fill()->SetFillType(pftBlending);
    rauten.Fill()->BlendInfo()->SetFill(bfHorz);
    rauten.Fill()->BlendInfo()->SetColor1(Red);
    rauten.Fill()->BlendInfo()->SetColor2(Blue);
    const TPixelGrid grid(300, 300, [&](TMyGraphics& g) {
        TGPGraphicsPath path;
        rauten.DrawElement(&g, &path, C);
    });
    // The lozenges run up-right, left and up-left; each is red at its apex and blue at its tip.
    for (const auto& l : rauten.Lozenges(C)) {
        // The 100 must match the size being drawn, which this test leaves at its default;
        // otherwise the probes slide off the lozenges.
        const auto k = TPatternRauten::Corners(l, 100);
        // Walks the long diagonal from apex (t = 0) to tip (t = 1). Probes at 0.15 and 0.85 stay
        // clear of the shared centre and of the mixed colours halfway.
        const auto along = [&](float t) {
            return TGPPointF{k[0].X + t * (k[2].X - k[0].X), k[0].Y + t * (k[2].Y - k[0].Y)};
        };
        EXPECT_EQ(Dominant(PixelAt(grid, along(0.15f))), 'r') << l.Direction;
        EXPECT_EQ(Dominant(PixelAt(grid, along(0.85f))), 'b') << l.Direction;
    }
}

TEST(PatternShapesTest, HostileValuesFinishQuicklyWithoutInk)
{
    // Ordered comparisons with NaN are false, so a plain test for size <= 0 lets it through; it
    // needs a case of its own.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* Name;
        std::function<std::unique_ptr<TPatternBasic>()> Make;
        TGPRectF Rect;
    };
    const TGPRectF small{0, 0, 300, 200};
    const auto blocks = [](float g) {
        return [g] {
            auto p = std::make_unique<TPatternRauten>();
            p->SetGroesse(g);
            return std::unique_ptr<TPatternBasic>(std::move(p));
        };
    };
    // Near 3e9 neighbouring floats are 256 apart, so adding a step of 1 gives the same number
    // again. A loop that walks such a rectangle by adding the size would not advance.
    const std::vector<Case> cases = {
        {"blocks of size 0", blocks(0), small},
        {"blocks of size -5", blocks(-5), small},
        {"blocks of size NaN", blocks(nan), small},
        {"blocks lost beside huge coordinates", blocks(1), TGPRectF{3e9f, 3e9f, 1e9f, 1e9f}},
        {"stars of size NaN",
         [=] {
             auto p = std::make_unique<TPatternRauten>();
             p->SetStars(true);
             p->SetGroesse(nan);
             return std::unique_ptr<TPatternBasic>(std::move(p));
         },
         small},
        {"shapes of width 0",
         [] {
             auto p = std::make_unique<TPatternShapes>();
             p->SetWidth(0);
             p->SetDeltaX(0);
             return std::unique_ptr<TPatternBasic>(std::move(p));
         },
         small},
    };
    for (const Case& c : cases) {
        // Taken before Make, so the limit of one second covers building the pattern, drawing it
        // and reading the pixels back.
        const auto start = std::chrono::steady_clock::now();
        const auto pattern = c.Make();
        const TPixelGrid grid(300, 200, [&](TMyGraphics& g) { pattern->Draw(&g, c.Rect); });
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.Name;
        int ink = 0;
        for (ARGB p : grid.Pixels)
            ink += p != White;
        EXPECT_EQ(ink, 0) << c.Name;
    }
    // A lozenge count from a file is bounded.
    TPatternRauten stars;
    stars.SetStars(true);
    stars.SetAnzahl(std::numeric_limits<int32_t>::max());
    // However large the stored count, Lozenges stops at the limit; the drawing below then shows
    // that the limit keeps painting quick.
    EXPECT_EQ(int32_t(stars.Lozenges(C).size()), TPatternRauten::MaxLozenges);
    const auto start = std::chrono::steady_clock::now();
    const TPixelGrid grid(300, 200, [&](TMyGraphics& g) { stars.Draw(&g, small); });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// With QOR_PATTERN_SHEET naming a PNG file: the patterns side by side at 300 dpi, for looking at.
TEST(PatternShapesTest, ContactSheetForLookingAt)
{
    const QString file = QString::fromLocal8Bit(qgetenv("QOR_PATTERN_SHEET"));
    if (file.isEmpty())
        GTEST_SKIP() << "set QOR_PATTERN_SHEET to a PNG file";
    std::vector<std::unique_ptr<TPatternBasic>> panels;
    for (bool reverse : {false, true}) {
        auto p = std::make_unique<TPatternShapes>();
        p->SetShapeForm(esfRectangle);
        p->SetBlendCenter(true);
        p->SetBlendReverse(reverse);
        SetMultiColors(p->Fill(), {Red, Green, Blue});
        panels.push_back(std::move(p));
    }
    auto stars = std::make_unique<TPatternRauten>();
    stars->SetStars(true);
    SetMultiColors(stars->Fill(), {Red, Green, Blue});
    panels.push_back(std::move(stars));
    auto blocks = std::make_unique<TPatternRauten>();
    blocks->Fill()->BlendInfo()->SetFill(bfHorz);
    panels.push_back(std::move(blocks));
    panels.push_back(std::make_unique<TPatternXmasStar>());
    auto scattered = std::make_unique<TPatternXmasStar>();
    scattered->SetDoRepeat(false);
    scattered->SetAnzahlSterne(40);
    scattered->SetVerteilMuster(bfVert);
    panels.push_back(std::move(scattered));
    TFillCanvas sheet(1240, 1000, 300);
    for (size_t i = 0; i < panels.size(); ++i) {
        // Two columns 610 apart and rows 325 apart, filled left to right: panel 3 starts at (630,
        // 345). Six panels make three rows that end at 975, inside the sheet's 1000; further rows
        // need a taller sheet.
        const TGPRectF r{float(20 + (i % 2) * 610), float(20 + (i / 2) * 325), 590, 305};
        // Scoped to the loop body, so the clip set for one panel is gone before the next.
        const TGPStateGuard state(sheet.Graphics.get());
        sheet.Graphics->SetClip(r);
        panels[i]->Draw(sheet.Graphics.get(), r);
    }
    // The graphics goes first, so that drawing is finished and the bitmap is free when GetPixel
    // reads it.
    sheet.Graphics.reset();
    // Format_ARGB32 packs a pixel as 0xAARRGGBB without premultiplied alpha, just like ARGB, so
    // values are copied unchanged.
    QImage image(int(sheet.Bitmap->GetWidth()), int(sheet.Bitmap->GetHeight()), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            ARGB c = 0;
            sheet.Bitmap->GetPixel(x, y, c);
            image.setPixel(x, y, c);
        }
    ASSERT_TRUE(image.save(file));
}

} // namespace PatternShapesTest
