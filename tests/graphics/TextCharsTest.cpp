// Per-character text paths: text along a path, twisting, multi-colour fills,
// line rectangles, the glow and the small routines of the unit.
#include "GraphicsTestSupport.h"
#include "graphics/GPTextStuff.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusRegion.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace TextCharsTest {

namespace {

class TextChars : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    TextChars() : FBitmap(400, 300, PixelFormat32bppARGB), FGraphics(&FBitmap) {}

    // FBitmap has to stay before FGraphics: members are built in this order and destroyed in
    // reverse, and the graphics object is given the bitmap's address.
    TGPBitmap FBitmap;
    TMyGraphics FGraphics;
};

TGPRectF RectFOf(const TGPGraphicsPath& path)
{
    TGPRectF r;
    path.GetBounds(&r);
    return r;
}

std::unique_ptr<TGPGraphicsPath> Line(float x1, float y1, float x2, float y2)
{
    auto path = std::make_unique<TGPGraphicsPath>();
    path->AddLine(x1, y1, x2, y2);
    return path;
}

std::unique_ptr<TGPTextCharPaths> AlongPath(TGPGraphics* g, const TGPGraphicsPath* path, const QString& text,
                                            TAlignment alignment, bool rotate = false)
{
    return std::make_unique<TGPTextCharPaths>(g, path, text, ArialFamily, 20.0f, FontStyleRegular, rotate,
                                              alignment);
}

// The centres of the straight layout of text, as the characters keep them.
std::vector<float> StraightCentres(TGPGraphics* g, const QString& text)
{
    // A path of 10000 has room for every character of a short text, so nothing is dropped and the
    // full layout can serve as reference.
    const auto long_ = Line(0, 0, 10000, 0);
    const auto chars = AlongPath(g, long_.get(), text, taLeftJustify);
    std::vector<float> centres;
    for (int32_t i = 0; i < chars->Count(); ++i)
        centres.push_back(chars->Items(i)->Center().X);
    return centres;
}

TEST_F(TextChars, OneCharacterCentredLandsAtTheMiddle)
{
    // The middle is (10 + 210) / 2 = 110. The centre of the character's rectangle, not its foot,
    // lies on the line at y = 50.
    const auto path = Line(10, 50, 210, 50);
    const auto chars = AlongPath(&FGraphics, path.get(), "W", taCenter);
    ASSERT_EQ(chars->Count(), 1);
    const TGPPointF centre = RectFCenter(chars->Items(0)->CharRect());
    EXPECT_NEAR(centre.X, 110, 0.1);
    EXPECT_NEAR(centre.Y, 50, 0.1);
}

TEST_F(TextChars, CentredTextStraddlesTheMiddle)
{
    // Two equal characters: the middle of the path falls between them.
    const auto path = Line(0, 50, 300, 50);
    const auto chars = AlongPath(&FGraphics, path.get(), "HH", taCenter);
    ASSERT_EQ(chars->Count(), 2);
    const float left = chars->Items(0)->CharRect().X;
    const float right = RectFRight(chars->Items(1)->CharRect());
    EXPECT_NEAR((left + right) / 2, 150, 1.0);
}

TEST_F(TextChars, ShortPathKeepsTheCharactersThatFit)
{
    const QString text = "ABCDEFGHIJ";
    const std::vector<float> all = StraightCentres(&FGraphics, text);
    ASSERT_EQ(all.size(), 10u);
    // Ten characters of size 20 do not fit on a length of 60. Left alignment drops them from the
    // end, right alignment from the start and centring from both sides.
    const auto path = Line(0, 50, 60, 50);
    struct Case
    {
        TAlignment alignment;
        bool keepsFirst;
        bool keepsLast;
    };
    for (const Case& c : {Case{taLeftJustify, true, false}, Case{taRightJustify, false, true},
                          Case{taCenter, false, false}}) {
        SCOPED_TRACE(int(c.alignment));
        const auto chars = AlongPath(&FGraphics, path.get(), text, c.alignment);
        ASSERT_GT(chars->Count(), 0);
        ASSERT_LT(chars->Count(), 10);
        // Center keeps the position in the straight layout, not on this path, so it tells which
        // characters remain. Exact comparison works because both runs compute the same layout.
        const float first = chars->Items(0)->Center().X;
        const float last = chars->Items(chars->Count() - 1)->Center().X;
        EXPECT_EQ(first == all.front(), c.keepsFirst);
        EXPECT_EQ(last == all.back(), c.keepsLast);
        // Only placed characters remain: every one sits on the path.
        for (int32_t i = 0; i < chars->Count(); ++i) {
            const TGPPointF p = RectFCenter(chars->Items(i)->CharRect());
            EXPECT_GE(p.X, 0);
            EXPECT_LE(p.X, 60 + chars->Items(i)->HalfWidth());
            EXPECT_NEAR(p.Y, 50, 0.01);
        }
    }
}

TEST_F(TextChars, NeighboursOnACurveNeverOverlap)
{
    // A tight arc: placed at their straight spacing the feet of the characters would collide.
    TGPGraphicsPath arc;
    // A half circle of radius 30, from the left over the top to the right, about 94 long.
    arc.AddArc(100.0f, 100.0f, 60.0f, 60.0f, 180.0f, 180.0f);
    for (TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
        SCOPED_TRACE(int(alignment));
        const auto chars = AlongPath(&FGraphics, &arc, "MMMM", alignment, true);
        ASSERT_GE(chars->Count(), 3);
        for (int32_t i = 1; i < chars->Count(); ++i) {
            TGPRegion a(chars->Items(i - 1)->CharPath());
            const TGPRegion b(chars->Items(i)->CharPath());
            a.Intersect(&b);
            EXPECT_TRUE(a.IsEmpty(&FGraphics)) << i;
        }
        // The characters turn with the arc.
        EXPECT_GT(std::abs(chars->Items(0)->Rotate()), 20.0f);
    }
}

TEST_F(TextChars, BlankTextGivesNoCharacters)
{
    const auto path = Line(0, 50, 300, 50);
    const auto chars = AlongPath(&FGraphics, path.get(), " \t\r\n ", taLeftJustify);
    EXPECT_EQ(chars->Count(), 0);
    // Filled beforehand to show that GetLineRects clears the list even when it returns false.
    TRectFDynArray rects{TGPRectF{1, 2, 3, 4}};
    EXPECT_FALSE(chars->GetLineRects(rects, false));
    EXPECT_TRUE(rects.empty());
}

std::unique_ptr<TGPGraphicsPath> TextPath(const QString& text, float size = 20.0f)
{
    auto path = std::make_unique<TGPGraphicsPath>();
    // The layout rectangle keeps 10 pixels free on each side of the 400 x 300 bitmap, and -1 takes
    // the whole string.
    path->AddString(text, -1, ArialFamily, FontStyleRegular, size, TGPRectF{10, 10, 380, 280},
                    TGPStringFormat::GenericTypographic());
    return path;
}

TEST_F(TextChars, TwistTakesAnglesCyclically)
{
    const auto text = TextPath("ABCDEFG");
    TGPGraphicsPath rot;
    TGPTextCharPaths chars(text.get(), false, false, {}, {}, &rot, TGPRectF{}, 0);
    ASSERT_EQ(chars.Count(), 7);
    // Character i takes angle i % 3, so the fourth starts again at 10.
    chars.TwistChars(true, true, {10, 20, 30}, {TGPPointF{0, 5}});
    const float expected[] = {10, 20, 30, 10, 20, 30, 10};
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_FLOAT_EQ(chars.Items(i)->Rotate(), expected[i]) << i;
}

TEST_F(TextChars, SplitTurnsAndShiftsCyclically)
{
    const auto text = TextPath("ABCD");
    TGPRectF before[4];
    {
        // A separate object supplies the untouched positions, since the constructor of chars
        // already turns and moves.
        TGPGraphicsPath rot;
        TGPTextCharPaths plain(text.get(), false, false, {}, {}, &rot, TGPRectF{}, 0);
        ASSERT_EQ(plain.Count(), 4);
        for (int32_t i = 0; i < 4; ++i)
            before[i] = plain.Items(i)->CharRect();
    }
    TGPGraphicsPath rot;
    // The two lists cycle independently: character 3 takes angle 3 % 2 = 1, which is -15, and
    // shift 3 % 3 = 0, which is {0, 3}.
    TGPTextCharPaths chars(text.get(), true, true, {15, -15},
                           {TGPPointF{0, 3}, TGPPointF{0, -3}, TGPPointF{2, 0}}, &rot, TGPRectF{}, 0);
    const float angles[] = {15, -15, 15, -15};
    const TGPPointF shifts[] = {{0, 3}, {0, -3}, {2, 0}, {0, 3}};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(chars.Items(i)->Rotate(), angles[i]) << i;
        // CharRect follows the shift but not the rotation, so its corner moves by exactly the
        // given offset.
        EXPECT_FLOAT_EQ(chars.Items(i)->CharRect().X, before[i].X + shifts[i].X) << i;
        EXPECT_FLOAT_EQ(chars.Items(i)->CharRect().Y, before[i].Y + shifts[i].Y) << i;
    }
    // RotPath holds the transformed characters.
    TGPGraphicsPath joined;
    chars.GetTextPath(&joined);
    EXPECT_EQ(rot.GetPointCount(), joined.GetPointCount());
}

TEST_F(TextChars, EmptyListsTurnAndMoveNothing)
{
    const auto text = TextPath("ABC");
    TGPGraphicsPath rot;
    // The flags ask for turning and moving, but there is nothing to cycle through; an index taken
    // modulo an empty size would be a division by zero.
    TGPTextCharPaths chars(text.get(), true, true, {}, {}, &rot, TGPRectF{}, 0);
    ASSERT_EQ(chars.Count(), 3);
    TGPGraphicsPath before;
    chars.GetTextPath(&before);
    chars.TwistChars(true, true, {}, {});
    TGPGraphicsPath after;
    chars.GetTextPath(&after);
    EXPECT_EQ(Text(RectFOf(after)), Text(RectFOf(before)));
    EXPECT_EQ(chars.Items(1)->Rotate(), 0.0f);
}

TEST_F(TextChars, LineRectsOfTwoLines)
{
    const auto text = TextPath("AB\nCD");
    TGPGraphicsPath rot;
    TGPTextCharPaths chars(text.get(), false, false, {}, {}, &rot, TGPRectF{}, 0);
    // The line break is no item of its own, so a text of five characters gives four. NewLine marks
    // the first character after the break.
    ASSERT_EQ(chars.Count(), 4);
    EXPECT_FALSE(chars.Items(1)->NewLine());
    EXPECT_TRUE(chars.Items(2)->NewLine());
    EXPECT_FALSE(chars.Items(3)->NewLine());

    TRectFDynArray lines;
    ASSERT_TRUE(chars.GetLineRects(lines, false));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_LT(RectFBottom(lines[0]), lines[1].Y);
    TRectFDynArray all;
    ASSERT_TRUE(chars.GetLineRects(all, true));
    ASSERT_EQ(all.size(), 1u);
    // Joined into one, the rectangle runs from the leftmost edge to the rightmost of both lines,
    // and from the top of the first to the bottom of the second.
    EXPECT_EQ(Text(all[0]), Text(MakeRectLTRB(std::min(lines[0].X, lines[1].X), lines[0].Y,
                                              std::max(RectFRight(lines[0]), RectFRight(lines[1])),
                                              RectFBottom(lines[1]))));
}

TEST_F(TextChars, MultiColorsCycleOrOscillate)
{
    const ARGB A = 0xFFFF0000, B = 0xFF00FF00, C = 0xFF0000FF;
    struct Case
    {
        bool oszilierend;
        std::vector<ARGB> expected;
    };
    // Three colours oscillate with a period of four: A, B, C, B, so index 4 is A again and index 6
    // is C. Without oscillation the period is three, and index 3 is already A.
    const Case cases[] = {{true, {A, B, C, B, A, B, C}}, {false, {A, B, C, A, B, C, A}}};
    const auto text = TextPath("IIIIIII", 60);
    TGPGraphicsPath rot;
    TGPTextCharPaths chars(text.get(), false, false, {}, {}, &rot, TGPRectF{}, 0);
    ASSERT_EQ(chars.Count(), 7);
    for (const Case& c : cases) {
        TGPBitmap bitmap(400, 300, PixelFormat32bppARGB);
        TMyGraphics g(&bitmap);
        chars.FillMultiColors(&g, text.get(), {A, B, C}, c.oszilierend);
        g.Flush();
        for (int32_t i = 0; i < 7; ++i) {
            const TGPPointF p = RectFCenter(chars.Items(i)->CharRect());
            ARGB pixel = 0;
            bitmap.GetPixel(int32_t(p.X), int32_t(p.Y), pixel);
            EXPECT_EQ(pixel, c.expected[size_t(i)]) << "oszilierend " << c.oszilierend << " glyph " << i;
        }
    }
}

TEST_F(TextChars, MultiColorsWithoutColoursFillNothing)
{
    const auto text = TextPath("II", 60);
    TGPTextCharPaths chars;
    chars.FillMultiColors(&FGraphics, text.get(), {}, true);
    FGraphics.Flush();
    // Starting at 1 makes the expected 0 prove that GetPixel delivered it.
    ARGB pixel = 1;
    const TGPRectF b = RectFOf(*text);
    FBitmap.GetPixel(int32_t(b.X + b.Width / 2), int32_t(b.Y + b.Height / 2), pixel);
    EXPECT_EQ(pixel, 0u);
}

TEST_F(TextChars, WritingCount)
{
    const auto text = TextPath("ABCDE");
    TGPGraphicsPath rot;
    TGPTextCharPaths chars(text.get(), false, false, {}, {}, &rot, TGPRectF{}, 0);
    ASSERT_EQ(chars.Count(), 5);
    // The count can only be lowered: 9 leaves the five characters alone, 3 cuts the list, and a
    // negative value counts as 0.
    chars.SetCount(9);
    EXPECT_EQ(chars.Count(), 5);
    chars.SetCount(3);
    EXPECT_EQ(chars.Count(), 3);
    chars.SetCount(-5);
    EXPECT_EQ(chars.Count(), 0);
}

TEST_F(TextChars, CharPathAroundTheOriginMovesToItsPosition)
{
    TGPGraphicsPath square;
    square.AddRectangle(TGPRectF{-2, -3, 4, 6});
    TGPTextCharPaths chars;
    // CharRect has two sources: x and width come from the outline (50 - 2 = 48, 4), y and height
    // from the rectangle passed in (40 - 5 = 35, 10). The 4 x 6 outline becomes 6 x 4 after the
    // quarter turn and starts at 50 - 3 = 47 and 40 - 2 = 38.
    chars.AddCharPath(&square, TGPPointF{50, 40}, 90, TGPRectF{0, -5, 0, 10});
    ASSERT_EQ(chars.Count(), 1);
    const TGPTextCharInfo* info = chars.Items(0);
    EXPECT_EQ(Text(info->CharRect()), Text(TGPRectF{48, 35, 4, 10}));
    EXPECT_EQ(info->Rotate(), 90.0f);
    // Turned a quarter counter-clockwise about the position.
    EXPECT_EQ(Text(RectFOf(*info->CharPath())), Text(TGPRectF{47, 38, 6, 4}));
}

TEST_F(TextChars, GlowSurroundsTheCharactersAndIsKept)
{
    const auto text = TextPath("II", 60);
    const TGPRectF box = RectFOf(*text);
    const int32_t y = int32_t(box.Y + box.Height / 2);
    // One row of pixels through the middle of the text.
    auto glow = [&](TGPTextCharPaths& chars, float thickness) {
        TGPBitmap bitmap(400, 300, PixelFormat32bppARGB);
        TMyGraphics g(&bitmap);
        chars.DrawGlowChars(&g, box, 0xFFFF8000, thickness, 0);
        g.Flush();
        std::vector<ARGB> row(400);
        for (int32_t x = 0; x < 400; ++x)
            bitmap.GetPixel(x, y, row[size_t(x)]);
        return row;
    };
    TGPGraphicsPath rot;
    TGPTextCharPaths chars(text.get(), false, false, {}, {}, &rot, TGPRectF{}, 0);
    const std::vector<ARGB> first = glow(chars, 3);
    const int32_t stemLeft = int32_t(chars.Items(0)->CharRect().X);
    // Two pixels left of the stem are within the glow's thickness of 3; 40 pixels past the text
    // are well outside it.
    EXPECT_GT(GetAlpha(first[size_t(stemLeft - 2)]), 0);
    EXPECT_EQ(first[size_t(RectFRight(box) + 40)], 0u);
    EXPECT_EQ(glow(chars, 3), first);
    // A later call keeps the region of the first, whatever its thickness.
    TGPTextCharPaths fresh(text.get(), false, false, {}, {}, &rot, TGPRectF{}, 0);
    // chars still uses the region built for thickness 3, while fresh builds one for 8, so the two
    // rows have to differ.
    EXPECT_NE(glow(chars, 8), glow(fresh, 8));

    TGPTextCharPaths empty;
    const std::vector<ARGB> none = glow(empty, 3);
    EXPECT_EQ(std::count(none.begin(), none.end(), 0u), 400);
}

TEST_F(TextChars, OversizedSilhouetteOfASquare)
{
    TGPGraphicsPath square;
    square.AddRectangle(TGPRectF{10, 10, 20, 20});
    const TGPTextCharInfo info(&square);
    TGPRegion region;
    // A new region is infinite, and adding to it would change nothing, so it has to be emptied
    // first.
    region.MakeEmpty();
    TGPPointF tl, bl, tr, br;
    // A thickness of 2 widens the square from 10..30 to 8..32, which gives bounds of 24. The four
    // corner points stay those of the original square.
    info.AddOversized(&region, 2, tl, bl, tr, br);
    EXPECT_EQ(Text(tl), Text(TGPPointF{10, 10}));
    EXPECT_EQ(Text(bl), Text(TGPPointF{10, 30}));
    EXPECT_EQ(Text(tr), Text(TGPPointF{30, 10}));
    EXPECT_EQ(Text(br), Text(TGPPointF{30, 30}));
    TGPRectF bounds;
    region.GetBounds(&bounds, &FGraphics);
    EXPECT_EQ(Text(bounds), Text(TGPRectF{8, 8, 24, 24}));
}

TEST_F(TextChars, FillPathMappedLeavesThePath)
{
    TGPGraphicsPath path;
    path.AddRectangle(TGPRectF{0, 0, 10, 10});
    SharedBrush->SetColor(0xFF000000);
    FillPathMapped(&FGraphics, SharedBrush, &path, TGPRectF{0, 0, 10, 10}, TGPRectF{100, 100, 50, 50}, 2, 1);
    FGraphics.Flush();
    // The mapping must not remain in the caller's path, so its bounds are compared with those
    // before the call.
    EXPECT_EQ(Text(RectFOf(path)), Text(TGPRectF{0, 0, 10, 10}));
    ARGB inside = 0, outside = 0;
    // Both points lie in the target rectangle, which runs from 100 to 150. Only the middle one is
    // painted, so the figure is not stretched over the whole target.
    FBitmap.GetPixel(125, 125, inside);
    FBitmap.GetPixel(105, 105, outside);
    EXPECT_EQ(inside, 0xFF000000);
    EXPECT_EQ(outside, 0u);
}

TEST(TextCharsRoutines, AlignPath)
{
    struct Case
    {
        int32_t h, v;
        TGPPointF origin;
    };
    const TGPRectF size{0, 0, 20, 10};
    const TGPRectF target{100, 200, 60, 40};
    // h is 0 for left, 1 for right and 2 for centre, but v is 0 for top, 1 for middle and 2 for
    // bottom. So {1, 1} gives x = 160 - 20 = 140 and y = 200 + (40 - 10) / 2 = 215.
    const Case cases[] = {{0, 0, {100, 200}}, {1, 1, {140, 215}}, {2, 2, {120, 230}}, {2, 0, {120, 200}}};
    for (const Case& c : cases) {
        TGPGraphicsPath path;
        path.AddRectangle(size);
        AlignPath(&path, size, target, c.h, c.v);
        EXPECT_EQ(Text(RectFOf(path)), Text(TGPRectF{c.origin.X, c.origin.Y, 20, 10})) << c.h << c.v;
    }
}

TEST(TextCharsRoutines, VerticalText)
{
    // Breaks stand only between characters, so n characters give n - 1 of them and a single one
    // gives none. QString treats a null and an empty string as equal, so the empty case accepts
    // either.
    EXPECT_EQ(VerticalText("ab"), QString("a\r\nb"));
    EXPECT_EQ(VerticalText(""), QString());
    EXPECT_EQ(VerticalText("x"), QString("x"));
}

} // namespace

} // namespace TextCharsTest
