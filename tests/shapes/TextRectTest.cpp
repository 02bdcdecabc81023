/*
 * Checks the text rectangle of a shape, first through the commands that align it with the inner
 * rectangle and then through dragging its frame with the mouse. All tests start from the same two
 * rectangles, given as fractions of the box, and compare against values worked out from them. The
 * mouse tests follow the order of an edit: drawing sets the frame, a press picks an edge of it,
 * and a move shifts that edge and converts the position back into fractions. The flag for the
 * standard position is followed throughout, since a manual change must clear it.
 */
#include "ShapeTestSupport.h"

#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <functional>
#include <memory>

namespace {

// Right edge at 0.8, bottom at 0.7, centre at (0.5, 0.5); the expected values below are derived
// from these.
const TGPRectF I{0.2f, 0.3f, 0.6f, 0.4f};
// Lies off the inner rectangle, with right and bottom edges at 0.3, so that each command has
// something to move.
const TGPRectF T{0.1f, 0.1f, 0.2f, 0.2f};

// A shape whose first outline has the inner rectangle I and whose text rectangle is T.
std::unique_ptr<TGPExtPolygons> Shape()
{
    auto shape = std::make_unique<TGPExtPolygons>();
    auto p = std::make_unique<TGPExtPolygon>(shape.get(), TGPRectF{0, 0, 1, 1});
    p->SetInnerRect(I);
    shape->AppendPolygon(std::move(p));
    shape->SetTextRect(T);
    shape->SetStandardTR(true);
    return shape;
}

TEST(TextRect, TheCommandsSnapToTheInnerRectangle)
{
    // Centring keeps the size: 0.5 - 0.2 / 2 = 0.4. The To commands move one edge and leave the
    // opposite one: ToRight puts the right edge at 0.8, a width of 0.7. ToTop moves the top to
    // 0.3, where the bottom already is, and the height becomes 0.
    const struct
    {
        const char* Name;
        std::function<void(TGPExtPolygons&)> Command;
        TGPRectF Expected;
        bool Standard;
    } cases[] = {
        {"Standard", &TGPExtPolygons::TextRectStandard, I, true},
        {"Outer", &TGPExtPolygons::TextRectOuter, {0, 0, 1, 1}, false},
        {"Center", &TGPExtPolygons::TextRectCenter, {0.4f, 0.4f, 0.2f, 0.2f}, false},
        {"CenterH", &TGPExtPolygons::TextRectCenterH, {0.4f, 0.1f, 0.2f, 0.2f}, false},
        {"CenterV", &TGPExtPolygons::TextRectCenterV, {0.1f, 0.4f, 0.2f, 0.2f}, false},
        {"ToLeft", &TGPExtPolygons::TextRectToLeft, {0.2f, 0.1f, 0.1f, 0.2f}, false},
        {"ToTop", &TGPExtPolygons::TextRectToTop, {0.1f, 0.3f, 0.2f, 0.0f}, false},
        {"ToRight", &TGPExtPolygons::TextRectToRight, {0.1f, 0.1f, 0.7f, 0.2f}, false},
        {"ToBottom", &TGPExtPolygons::TextRectToBottom, {0.1f, 0.1f, 0.2f, 0.6f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto shape = Shape();
        c.Command(*shape);
        EXPECT_NEAR_RECT(shape->TextRect(), c.Expected, 1e-6);
        EXPECT_EQ(shape->StandardTR(), c.Standard);
    }
    // mapped onto the box the shape is drawn into
    auto shape = Shape();
    // Position and size scale with the box: x is 100 + 0.1 * 200 = 120 and the width 0.2 * 200 =
    // 40.
    EXPECT_NEAR_RECT(shape->GetTextRect({100, 50, 200, 100}), TGPRectF(120, 60, 40, 20), 1e-4);
    EXPECT_NEAR_RECT(shape->GetInnerRect({100, 50, 200, 100}), TGPRectF(140, 80, 120, 40), 1e-4);
    // without outlines the inner rectangle is the whole box
    TGPExtPolygons empty;
    EXPECT_NEAR_RECT(empty.GetInnerRect(), TGPRectF(0, 0, 1, 1), 0);
    empty.TextRectStandard();
    EXPECT_NEAR_RECT(empty.TextRect(), TGPRectF(0, 0, 1, 1), 0);
}

// The frame drawn on the box (0, 0, 1000, 1000): (100, 100, 200, 200).
class TextRectMouse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before any press, since the mouse calls take no box and work on the frame
        // left by drawing.
        FShape->DrawEditTextRect(&G, Box);
        EXPECT_NEAR_RECT(FShape->FrameRect(), TGPRectF(100, 100, 200, 200), 1e-3);
    }
    const TGPRectF Box{0, 0, 1000, 1000};
    std::unique_ptr<TGPExtPolygons> FShape = Shape();
    TGPBitmap Bitmap{400, 400, PixelFormat32bppARGB};
    // Must stay declared after Bitmap, because members are constructed in order of declaration and
    // this one draws into it.
    TGPGraphics G{&Bitmap};
};

TEST_F(TextRectMouse, TheFrameIsDrawnInRed)
{
    ARGB c = 0;
    Bitmap.GetPixel(100, 200, c);
    EXPECT_GT((c >> 16) & 0xFF, 200u);
    EXPECT_LT((c >> 8) & 0xFF, 60u);
    // The middle of the frame stays fully transparent, so just the edges are drawn.
    Bitmap.GetPixel(200, 200, c);
    EXPECT_EQ(c, 0u);
}

TEST_F(TextRectMouse, APressGrabsTheEdgeWithinThreeUnits)
{
    // The edges lie at 100 and 300. A distance of exactly 3 still hits, as 97 does for the top,
    // while 96 is 4 away and misses. At (101, 102) the left edge is nearer, yet the top is
    // reported.
    const struct
    {
        float X, Y;
        TGPExtFrameHit Hit;
        int32_t Cursor;
    } cases[] = {
        {98, 200, efhLeft, crFrameHSplit},  {96, 200, efhNone, 0},          {302, 150, efhRight, crFrameHSplit},
        {200, 97, efhTop, crFrameVSplit},   {200, 303, efnBottom, crFrameVSplit},
        // near the top-left corner, inside the frame: the top edge wins
        {101, 102, efhTop, crFrameVSplit},
        // beside an edge but outside its span
        {98, 320, efhNone, 0},              {200, 200, efhNone, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y);
        EXPECT_EQ(FShape->EditTextRectMouseDown(c.X, c.Y), c.Hit != efhNone);
        EXPECT_EQ(FShape->FrameHit(), c.Hit);
        EXPECT_EQ(FShape->EditTextRectMouseMove(c.X, c.Y), c.Cursor);
    }
}

TEST_F(TextRectMouse, ADraggedEdgeStaysInTheBoxAndKeepsATenth)
{
    // A drag uses one coordinate of the target and ignores the other. Moving the left edge to 150
    // gives x 0.15, and with the right edge fixed at 0.3 the width becomes 0.15.
    const struct
    {
        TGPPointF Press;
        TGPPointF To;
        TGPRectF Expected;
    } cases[] = {
        {{100, 200}, {150, 0}, {0.15f, 0.1f, 0.15f, 0.2f}},
        // beyond the right edge: 0.1 before it; left of the box: at 0
        {{100, 200}, {900, 0}, {0.2f, 0.1f, 0.1f, 0.2f}},
        {{100, 200}, {-50, 0}, {0, 0.1f, 0.3f, 0.2f}},
        {{200, 100}, {0, 250}, {0.1f, 0.2f, 0.2f, 0.1f}},
        {{200, 100}, {0, -10}, {0.1f, 0, 0.2f, 0.3f}},
        // the right edge beyond the box: 1 - X; left of the left edge: 0.1
        {{300, 200}, {1500, 0}, {0.1f, 0.1f, 0.9f, 0.2f}},
        {{300, 200}, {20, 0}, {0.1f, 0.1f, 0.1f, 0.2f}},
        {{300, 200}, {450, 0}, {0.1f, 0.1f, 0.35f, 0.2f}},
        {{200, 300}, {0, 2000}, {0.1f, 0.1f, 0.2f, 0.9f}},
        {{200, 300}, {0, 50}, {0.1f, 0.1f, 0.2f, 0.1f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Press.X << ", " << c.Press.Y << " to " << c.To.X << ", " << c.To.Y);
        // Each case starts from the same rectangle and a set flag, so no drag builds on the one
        // before.
        FShape->SetTextRect(T);
        FShape->SetStandardTR(true);
        ASSERT_TRUE(FShape->EditTextRectMouseDown(c.Press.X, c.Press.Y));
        FShape->EditTextRectLineMove(c.To.X, c.To.Y, Box);
        EXPECT_NEAR_RECT(FShape->TextRect(), c.Expected, 1e-5);
        EXPECT_FALSE(FShape->StandardTR());
    }
    // without a grabbed edge nothing changes, the flag included
    FShape->SetTextRect(T);
    FShape->SetStandardTR(true);
    // The missed press also drops the edge grabbed in the last case, so the following move has
    // nothing to shift.
    EXPECT_FALSE(FShape->EditTextRectMouseDown(500, 500));
    FShape->EditTextRectLineMove(700, 700, Box);
    EXPECT_NEAR_RECT(FShape->TextRect(), T, 0);
    EXPECT_TRUE(FShape->StandardTR());
    // a box without size gives no position
    ASSERT_TRUE(FShape->EditTextRectMouseDown(100, 200));
    // A position is a fraction of the box size, which does not exist for width 0, so the rectangle
    // has to stay as it was.
    FShape->EditTextRectLineMove(150, 200, TGPRectF{0, 0, 0, 0});
    EXPECT_NEAR_RECT(FShape->TextRect(), T, 0);
}

} // namespace
