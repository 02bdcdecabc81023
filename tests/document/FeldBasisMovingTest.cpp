/*
 * Drives a field through dragging, sizing and hit testing by calling its methods directly and
 * checks the resulting numbers; nothing is painted. A drag runs through StartMoving or
 * StartSizing, then ChangePos or ChangeSize, and EndChanging settles the final geometry, though
 * some cases set the drag state by hand. The remaining cases ask about snap points, guide lines,
 * alignment lines and rubber bands. Positions are given relative to the region's inner rectangle,
 * so 100 / 100 lies at 200 / 150 in the region.
 */
#include "DocumentTestSupport.h"
#include "TestSupport.h"

#include "platform/gdiplus/GdiPlusRegion.h"

#include <gtest/gtest.h>

#include <limits>

namespace FeldBasisMovingTest {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Opens up the handle rectangles so that a test can place them itself instead of painting them
// first.
class TMovingFeld : public TProbeFeld
{
public:
    using TProbeFeld::TProbeFeld;
    using TFeldBasis::FMarks;
    using TFeldBasis::FShowRotMarks;
};

// Regions shown turned by 180 degrees.
class TFlippedBereiche : public TFakeBereiche
{
public:
    bool FlipShow(const TLayoutBereich*) const override { return true; }
};

class FeldMovingFixture : public ::testing::Test
{
protected:
    TFakeDocument Doc;
    // The region at 0 / 0, 1000 x 600, inner rectangle from 100 to 900 and 50 to 550.
    TFakeRegion Region{{0, 0, 1000, 600}, {100, 50, 800, 500}};

    // Placed relative to the inner rectangle's left and top.
    std::unique_ptr<TMovingFeld> Field(float X, float Y, float W, float H)
    {
        auto f = std::make_unique<TMovingFeld>();
        f->FBereich = AsBereich(&Region);
        f->FRelXPos = rxpRahmenLinks;
        f->FRelYPos = rypRahmenOben;
        f->FPosX = X;
        f->FPosY = Y;
        f->FWidth = W;
        f->FHeight = H;
        f->FCanRotate = true;
        f->UpdateRect();
        return f;
    }
};

// A side of 20 or less becomes 10 on an existing field, while a new field that was only clicked
// gets 500. Equal sides and the limits of the inner rectangle are applied as well: a new square
// under an inner height of 400 ends as 400 x 400, not 500 x 400.
TEST_F(FeldMovingFixture, EndOfSizingSettlesSmallEqualAndOversizedSides)
{
    const struct
    {
        const char* Name;
        bool Neu, Gleich;
        float W, H;       // size before
        float dx, dy;     // drag at the bottom right handle
        float InnerH;     // height of the inner rectangle
        float EndW, EndH;
    } cases[] = {
        {"new field only clicked", true, false, 0, 0, 0, 0, 500, 500, 500},
        {"new field clipped to the inner height", true, false, 0, 0, 0, 0, 400, 500, 400},
        {"new square clipped keeps equal sides", true, true, 0, 0, 0, 0, 400, 400, 400},
        {"existing field sized to 15", false, false, 100, 100, -85, -85, 500, 10, 10},
        {"exactly 20 counts as too small", false, false, 100, 100, -80, -79, 500, 10, 21},
        {"equal sides take the larger", false, true, 100, 100, 200, 100, 500, 300, 300},
        {"wider than the inner rectangle", false, false, 100, 100, 900, 0, 500, 800, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Has to be set before Field(), which computes the field's rectangle from the region.
        Region.Inner = {100, 50, 800, c.InnerH};
        auto f = Field(10, 10, c.W, c.H);
        f->FIstNeu = c.Neu;
        f->SetGleichseitig(c.Gleich);
        // Sets the drag state by hand, as no StartSizing comes first. EndChanging must clear both
        // flags again.
        f->FChanging = true;
        f->FSizeChanged = true;
        f->ChangeSize(c.dx, c.dy, SizeTypeBit(stRight) | SizeTypeBit(stBottom), false);
        f->EndChanging();
        EXPECT_FLOAT_EQ(f->Width(), c.EndW);
        EXPECT_FLOAT_EQ(f->Height(), c.EndH);
        EXPECT_FALSE(f->Changing());
        EXPECT_FALSE(f->SizeChanged());
        // Kept within the paint rectangle.
        EXPECT_LE(f->WinRect().X + f->WinRect().Width, 1000.f);
        EXPECT_LE(f->WinRect().Y + f->WinRect().Height, 600.f);
    }
}

TEST_F(FeldMovingFixture, LeftHandlePastTheRightEdgeTurnsTheField)
{
    auto f = Field(100, 100, 100, 80); // x 200 .. 300
    // The left edge moves from 200 to 350, past the right edge at 300. The edges swap roles, which
    // leaves 300 .. 350 with width 50 and not a width of -50.
    f->ChangeSize(150, 0, SizeTypeBit(stLeft), false);
    EXPECT_FLOAT_EQ(f->WinRect().X, 300); // normalised during the drag
    EXPECT_FLOAT_EQ(f->WinRect().Width, 50);
    f->EndChanging();
    EXPECT_FLOAT_EQ(f->Width(), 50);
    EXPECT_FLOAT_EQ(f->WinRect().X, 300);
    // Measured from the inner rectangle's left edge: 300 - 100 = 200.
    EXPECT_FLOAT_EQ(f->PosX(), 200);
    EXPECT_FALSE(f->AutoWidth());
}

// A drag of 30 to the right always moves the rectangle by 30, but the stored position depends on
// the reference. Measured from the left it grows, 50 + 30 = 80; measured from the right it
// shrinks, 50 - 30 = 20; in a region shown turned the right reference grows too.
TEST_F(FeldMovingFixture, MovingFollowsTheReferenceAndTheTurnedRegion)
{
    const struct
    {
        TRelXPos Rel;
        bool Flipped;
        float PosAfter;
    } cases[] = {{rxpRahmenLinks, false, 80}, {rxpRahmenRechts, false, 20}, {rxpRahmenRechts, true, 80}};
    TFlippedBereiche flipped;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Rel) * 10 + c.Flipped);
        // Chosen before the field is built, so that placing it and dragging it see the same region
        // service.
        DesignServices().Bereiche = c.Flipped ? static_cast<TBereichService*>(&flipped) : &Doc.Bereiche;
        auto f = Field(50, 40, 200, 100);
        f->FRelXPos = c.Rel;
        f->UpdateRect();
        const float x = f->WinRect().X;
        f->StartMoving();
        f->ChangePos(30, 0, true);
        EXPECT_FLOAT_EQ(f->PosX(), c.PosAfter);
        EXPECT_FLOAT_EQ(f->WinRect().X, x + 30);
        EXPECT_FLOAT_EQ(f->MovePosX(), x + 30);
        f->EndChanging();
        EXPECT_FLOAT_EQ(f->WinRect().X, x + 30);
    }
}

TEST_F(FeldMovingFixture, HitAreasOfHandlesBodyAndFixedField)
{
    auto f = Field(100, 100, 200, 100); // 200 .. 400, 150 .. 250
    // Two handles placed by hand beside the body: one ends at its top left corner, the other
    // begins at its right edge.
    f->FMarks[mpTopLeft] = TRect{186, 136, 200, 150};
    f->FMarks[mpMiddleRight] = TRect{400, 193, 414, 207};
    EXPECT_EQ(f->HitArea(250, 200), haCenter);
    EXPECT_EQ(f->HitArea(400, 250), haCenter); // edges included
    EXPECT_EQ(f->HitArea(190, 140), haTLeft);
    EXPECT_EQ(f->HitArea(413, 200), haRight);
    EXPECT_EQ(f->HitArea(414, 200), haNoHit); // right edge of a handle excluded
    f->FShowRotMarks = true;
    EXPECT_EQ(f->HitArea(190, 140), haRotate);
    // Rotation mode ignores the side handles, and x = 405 is already outside the body, which ends
    // at 400.
    EXPECT_EQ(f->HitArea(405, 200), haNoHit);
    f->SetFixiert(true);
    // A locked field answers haFixed even for 0 / 0, far outside it. The answer therefore does not
    // tell whether the point lies on the field.
    for (auto p : {TPoint{190, 140}, TPoint{250, 200}, TPoint{0, 0}})
        EXPECT_EQ(f->HitArea(p.X, p.Y), haFixed);
}

TEST_F(FeldMovingFixture, RotatedFieldIsHitInsideItsTurnedCorners)
{
    auto f = Field(300, 200, 200, 200); // square 400 .. 600, 250 .. 450
    f->SetRotate(kPi / 4);
    f->UpdateRect();
    EXPECT_TRUE(f->IsHit(500, 350));
    // The turned square is a diamond round 500 / 350 that reaches 200 / sqrt(2), about 141, along
    // each axis. At 405 / 255 the distances add up to 95 + 95 = 190, which is outside; at 500 /
    // 260 they are 0 + 90, which is inside.
    EXPECT_FALSE(f->IsHit(TPoint{405, 255})); // a corner of the unturned square
    EXPECT_EQ(f->HitArea(500, 260), haCenter);
    EXPECT_EQ(f->HitArea(405, 255), haNoHit);
    EXPECT_TRUE(f->IsHit(500, 350, nullptr, AsBereich(&Region)));
    // In this overload a null region does not match a field that has one. In the form with three
    // arguments null means that the region does not matter.
    EXPECT_FALSE(f->IsHit(500, 350, nullptr, nullptr));
}

TEST_F(FeldMovingFixture, RestrictedHitsByRegionKindAndRegionType)
{
    Region.Typ = 2;
    TFakeRegion other{{0, 0, 1000, 600}, {0, 0, 1000, 600}};
    auto f = Field(100, 100, 200, 100); // 200 .. 400, 150 .. 250
    f->SetFeldType(ftText);
    TLayoutBereich* own = AsBereich(&Region);
    TLayoutBereich* foreign = AsBereich(&other);
    // The hits are computed while the table is being built, so all of them run before the region
    // is taken away below.
    const struct
    {
        const char* Name;
        bool Hit, Expected;
    } cases[] = {
        {"no region given", f->IsHit(300, 200, static_cast<const TLayoutBereich*>(nullptr)), true},
        {"own region", f->IsHit(300, 200, own), true},
        {"other region", f->IsHit(300, 200, foreign), false},
        {"own region, missed", f->IsHit(450, 200, own), false},
        {"kind in set", f->IsHit(300, 200, uint64_t(FeldTypeBit(ftText))), true},
        {"kind not in set", f->IsHit(300, 200, uint64_t(FeldTypeBit(ftBild))), false},
        {"region type in set", f->IsHit(300, 200, TBereiche{0b101}), true},
        {"region type not in set", f->IsHit(300, 200, TBereiche{0b011}), false},
        {"region type in set, missed", f->IsHit(450, 200, TBereiche{0b100}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Hit, c.Expected);
    }
    f->FBereich = nullptr;
    EXPECT_FALSE(f->IsHit(300, 200, TBereiche{0x7F})); // no region, no region type
}

TEST_F(FeldMovingFixture, RubberBandTakesWholeFieldsAndTouchedRotatedOnes)
{
    auto f = Field(100, 100, 200, 100); // 200 .. 400, 150 .. 250
    // The band covers only x 150 .. 300 of the field's 200 .. 400. An unturned field has to lie
    // wholly inside, and matching edges, as in the next line, are enough.
    EXPECT_FALSE(f->IsInRect({150, 100, 150, 200}));
    EXPECT_TRUE(f->IsInRect({200, 150, 200, 100}));
    // Negative sizes are turned round first: 450 - 300 = 150 and 300 - 200 = 100 give a band of
    // 150 .. 450 by 100 .. 300.
    EXPECT_TRUE(f->IsInRect({450, 300, -300, -200})); // dragged up and left
    f->SetRotate(kPi / 6);
    f->UpdateRect();
    const TPoint c = f->RotRect()[2];
    // For a turned field touching is enough: this 10 x 10 band is centred on one corner and
    // encloses almost nothing of the field. Moved 20 further out, it misses.
    EXPECT_TRUE(f->IsInRect({float(c.X) - 5, float(c.Y) - 5, 10, 10}));
    EXPECT_FALSE(f->IsInRect({float(c.X) + 20, float(c.Y) + 20, 10, 10}));
}

TEST_F(FeldMovingFixture, SnapPointAndItsTouchPosition)
{
    const struct
    {
        TSnapHPos H;
        TSnapVPos V;
        TTouchPos Pos;
        float X, Y;
    } cases[] = {{shpLeft, svpTop, tpTopLeft, 200, 150},
                 {shpRight, svpCenter, tpMiddleRight, 400, 200},
                 {shpCenter, svpBottom, tpBottomCenter, 300, 250}};
    for (const auto& c : cases) {
        auto f = Field(100, 100, 200, 100);
        f->FSnapHPos = c.H;
        f->FSnapVPos = c.V;
        EXPECT_EQ(f->SnapPos(), c.Pos);
        // StartMoving takes the snap point as the move position. For shpCenter and svpBottom that
        // is 200 + 100 = 300 and 150 + 100 = 250.
        f->StartMoving();
        EXPECT_FLOAT_EQ(f->MovePosX(), c.X);
        EXPECT_FLOAT_EQ(f->MovePosY(), c.Y);
    }
}

TEST_F(FeldMovingFixture, GuideLineTouchesTheFirstCharacteristicPoint)
{
    auto f = Field(100, 100, 200, 100); // B 200 .. 400, 150 .. 250
    f->StartSizing(haTLeft);            // reference point at B's origin
    TGPRegion bottomLine(TGPRectF{0, 248, 1000, 4});
    // The strip y 248 .. 252 holds the whole bottom edge, so several points qualify and the first
    // one tested, the left one, is the answer.
    EXPECT_EQ(f->LineIsTouched(&bottomLine, ltHorizontal), tpBottomLeft);
    TGPRegion middleLine(TGPRectF{298, 0, 4, 600});
    EXPECT_EQ(f->LineIsTouched(&middleLine, ltVertikal), tpTopCenter);
    EXPECT_EQ(f->LineIsTouched(&middleLine, ltDiagonal), tpMiddleCenter);
    // The strip x 298 .. 302 contains the field's middle points, yet a horizontal line does not
    // test those.
    EXPECT_EQ(f->LineIsTouched(&middleLine, ltHorizontal), tpNone);
}

TEST_F(FeldMovingFixture, AlignmentLinesReachTheNearestAlignedFields)
{
    constexpr float kMax = std::numeric_limits<float>::max();
    // The start values also mean that nothing was found: starts begin at -1 and can only rise,
    // ends begin at the largest float and can only fall.
    float ls = -1, le = kMax, ts = -1, te = kMax, rs = -1, re = kMax, bs = -1, be = kMax;
    // The moving field is 200 .. 400, 150 .. 250.
    auto above = Field(100, 0, 100, 50);    // left edge 200, 50 .. 100
    auto farAbove = Field(100, -40, 50, 20); // left edge 200, top 10
    auto below = Field(200, 250, 100, 100); // right edge 400, 300 .. 400
    auto aside = Field(500, 100, 50, 100);  // top 150, 600 .. 650
    for (auto* o : {farAbove.get(), above.get(), below.get(), aside.get()})
        o->GetAlignLines(200, 150, 400, 250, ls, le, ts, te, rs, re, bs, be);
    // Two fields share the left edge 200. Their tops are 10 and 50, and the nearer one wins, with
    // the line running to its far edge. No field below has that left edge, so the end keeps its
    // start value.
    EXPECT_FLOAT_EQ(ls, 50);
    EXPECT_FLOAT_EQ(le, kMax);
    EXPECT_FLOAT_EQ(re, 400);
    EXPECT_FLOAT_EQ(te, 650);
    EXPECT_FLOAT_EQ(ts, -1);
    EXPECT_FLOAT_EQ(bs, -1);
}

// After a quarter turn the width seen on the page is the field's own height. Setting the aligned
// width to 160 therefore changes Height and leaves Width at 200, and the aligned height acts on
// Width in the same way.
TEST_F(FeldMovingFixture, RotatedAlignSizesInTheFieldsOwnFrame)
{
    auto f = Field(300, 200, 200, 100);
    f->SetRotate(kPi / 2);
    f->UpdateRect();
    EXPECT_NEAR(f->GetAlignWidth(), 100, 1);
    f->SetAlignWidth(160);
    EXPECT_NEAR(f->GetAlignWidth(), 160, 1);
    EXPECT_NEAR(f->Height(), 160, 1);
    EXPECT_NEAR(f->Width(), 200, 1);
    f->SetAlignHeight(300);
    EXPECT_NEAR(f->GetAlignHeight(), 300, 1);
    EXPECT_NEAR(f->Width(), 300, 1);
    EXPECT_FALSE(f->Changing());
}

} // namespace

} // namespace FeldBasisMovingTest
