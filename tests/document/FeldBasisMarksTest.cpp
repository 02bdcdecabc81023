#include "DocumentTestSupport.h"
#include "TestSupport.h"

#include "platform/win/MarkCanvas.h"

#include <gtest/gtest.h>

namespace {

constexpr double kPi = 3.14159265358979323846;

class TMarkedFeld : public TProbeFeld
{
public:
    using TProbeFeld::TProbeFeld;
    using TFeldBasis::FShowRotMarks;
};

// Regions with a left bleed of 7 and a top bleed of 3.
class TBledBereiche : public TFakeBereiche
{
public:
    TPoint BleedLeftTop(const TLayoutBereich*) const override { return TPoint{7, 3}; }
};

class FeldMarksFixture : public ::testing::Test
{
protected:
    TFakeDocument Doc;
    TFakeRegion Region{{0, 0, 1000, 600}, {100, 50, 800, 500}};

    std::unique_ptr<TMarkedFeld> Field(float X, float Y, float W, float H)
    {
        auto f = std::make_unique<TMarkedFeld>();
        f->FBereich = AsBereich(&Region);
        f->FPosX = X;
        f->FPosY = Y;
        f->FWidth = W;
        f->FHeight = H;
        f->FCanRotate = true;
        f->UpdateRect();
        return f;
    }

    // One screen pixel is UnitsPerPixel logical units; the page fits into 500 x 300 pixels at 2.
    static TMarkCanvas Canvas(int32_t UnitsPerPixel)
    {
        TMarkCanvas c(QSize(1000 / UnitsPerPixel, 600 / UnitsPerPixel));
        c.SetWindowExt(1000, 600);
        c.SetViewportExt(1000 / UnitsPerPixel, 600 / UnitsPerPixel);
        return c;
    }
};

TEST_F(FeldMarksFixture, PaintingTheMarksTwiceRestoresEveryPixel)
{
    const struct
    {
        const char* Name;
        double Rotate;
        bool Fixed, RotMarks;
    } cases[] = {{"size handles", 0, false, false},
                 {"locked handles", 0, true, false},
                 {"turned arrows", kPi / 6, false, false},
                 {"turned locked handles", kPi / 6, true, false},
                 {"rotation handles", kPi / 6, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto f = Field(300, 200, 300, 150);
        f->SetRotate(c.Rotate);
        f->UpdateRect();
        f->SetFixiert(c.Fixed);
        f->FShowRotMarks = c.RotMarks;
        TMarkCanvas canvas = Canvas(1);
        const QImage before = canvas.Image();
        f->PaintMarks(canvas, false);
        EXPECT_NE(canvas.Image(), before);
        f->PaintMarks(canvas, false);
        EXPECT_EQ(canvas.Image(), before);
    }
}

TEST_F(FeldMarksFixture, HandlesOfTwoUnitsPerPixelLieOutsideTheField)
{
    auto f = Field(300, 200, 300, 150); // 300 .. 600, 200 .. 350
    TMarkCanvas canvas = Canvas(2);
    f->PaintMarks(canvas, false);
    const THitArea areas[9] = {haNoHit, haTLeft, haTop, haTRight, haRight, haBRight, haBottom, haBLeft, haLeft};
    for (int i = mpTopLeft; i <= mpMiddleLeft; ++i) {
        SCOPED_TRACE(i);
        const TRect m = f->Marks()[i];
        EXPECT_EQ(m.Width(), 28);
        EXPECT_EQ(m.Height(), 28);
        const bool overlaps = m.Left < 600 && m.Right > 300 && m.Top < 350 && m.Bottom > 200;
        EXPECT_FALSE(overlaps);
        EXPECT_EQ(f->HitArea(m.Left + 14, m.Top + 14), areas[i]);
    }
    EXPECT_EQ(f->Marks()[mpTopLeft], (TRect{272, 172, 300, 200}));
    EXPECT_EQ(f->Marks()[mpBottomMiddle], (TRect{436, 350, 464, 378}));
}

TEST_F(FeldMarksFixture, RotationModeHasFourCornerHandlesOnly)
{
    auto f = Field(300, 200, 300, 150);
    f->SetRotate(kPi / 2);
    f->UpdateRect();
    f->FShowRotMarks = true;
    TMarkCanvas canvas = Canvas(1);
    f->PaintMarks(canvas, false);
    for (TMarkPos p : {mpTopMiddle, mpMiddleRight, mpBottomMiddle, mpMiddleLeft})
        EXPECT_EQ(f->Marks()[p], (TRect{-1, -1, -1, -1}));
    EXPECT_EQ(f->HitArea(-1, -1), haNoHit);
    for (TMarkPos p : {mpTopLeft, mpTopRight, mpBottomRight, mpBottomLeft}) {
        const TRect m = f->Marks()[p];
        EXPECT_EQ(m.Width(), 28);
        EXPECT_EQ(f->HitArea(m.Left + 14, m.Top + 14), haRotate);
    }
}

TEST_F(FeldMarksFixture, LightingAnArrowAndLeavingItRestoresThePlainArrow)
{
    auto f = Field(300, 200, 300, 150);
    f->SetRotate(kPi / 5);
    f->UpdateRect();
    TMarkCanvas canvas = Canvas(1);
    f->PaintMarks(canvas, false);
    const QImage plain = canvas.Image();
    f->MouseOverHitArea(canvas, haTRight);
    EXPECT_EQ(f->OverMarkPos(), mpTopRight);
    EXPECT_NE(canvas.Image(), plain);
    f->MouseOverHitArea(canvas, haBottom); // moves the light on
    EXPECT_EQ(f->OverMarkPos(), mpBottomMiddle);
    f->MouseOverHitArea(canvas, haCenter);
    EXPECT_EQ(f->OverMarkPos(), mpNone);
    EXPECT_EQ(canvas.Image(), plain);
}

TEST_F(FeldMarksFixture, UnequalBleedsMoveThePicturesButNotTheHandles)
{
    auto f = Field(300, 200, 300, 150);
    f->SetRotate(kPi / 5);
    f->UpdateRect();
    TMarkCanvas plain = Canvas(1);
    f->PaintMarks(plain, false);
    const auto marks = f->Marks();
    TBledBereiche bled;
    DesignServices().Bereiche = &bled;
    TMarkCanvas canvas = Canvas(1);
    f->PaintMarks(canvas, false);
    EXPECT_EQ(f->Marks(), marks);
    EXPECT_EQ(canvas.Image().copy(7, 3, 993, 597), plain.Image().copy(0, 0, 993, 597));
    const QImage shown = canvas.Image();
    f->MouseOverHitArea(canvas, haLeft);
    EXPECT_NE(canvas.Image(), shown);
    f->MouseOverHitArea(canvas, haNoHit);
    EXPECT_EQ(canvas.Image(), shown);
}

TEST_F(FeldMarksFixture, MarksOfARegionShownTurnedAreTurnedWithIt)
{
    auto f = Field(300, 200, 300, 150); // 300 .. 600, 200 .. 350
    class TFlipped : public TFakeBereiche
    {
    public:
        bool FlipShow(const TLayoutBereich*) const override { return true; }
    } flipped;
    DesignServices().Bereiche = &flipped;
    TMarkCanvas canvas = Canvas(1);
    const QImage empty = canvas.Image();
    f->PaintMarks(canvas, true);
    // The top left handle 286 .. 300, 186 .. 200 shows at the far side of the canvas.
    EXPECT_NE(canvas.Image().pixel(1000 - 293, 600 - 193), empty.pixel(0, 0));
    EXPECT_EQ(canvas.Image().pixel(293, 193), empty.pixel(0, 0));
    EXPECT_EQ(canvas.ViewportExt(), QSize(1000, 600));
    EXPECT_EQ(canvas.ViewportOrg(), QPoint(0, 0));
    f->PaintMarks(canvas, true);
    EXPECT_EQ(canvas.Image(), empty);
}

TEST_F(FeldMarksFixture, FocusOutlinesOfSelectedFieldsInvert)
{
    for (double rotate : {0.0, kPi / 7}) {
        SCOPED_TRACE(rotate);
        auto f = Field(300, 200, 300, 150);
        f->SetRotate(rotate);
        f->UpdateRect();
        TMarkCanvas canvas = Canvas(1);
        const QImage before = canvas.Image();
        f->DrawFocusRect(canvas, 1);
        EXPECT_EQ(canvas.Image(), before); // not selected
        f->SetSelected(true);
        f->DrawFocusRect(canvas, 1);
        EXPECT_NE(canvas.Image(), before);
        f->DrawFocusRect(canvas, 1);
        EXPECT_EQ(canvas.Image(), before);
    }
}

TEST_F(FeldMarksFixture, TurningFeedbackFollowsTheDeltaAndRemovesItself)
{
    auto f = Field(300, 200, 300, 150);
    f->SetRotate(kPi / 6); // 30 degrees
    f->UpdateRect();
    TMarkCanvas turned = Canvas(1), plain = Canvas(1), upright = Canvas(1);
    f->DrawRotFocusRect(turned, 0);
    f->DrawRotFocusRect(plain);
    EXPECT_EQ(turned.Image(), plain.Image());
    const QImage empty = upright.Image();
    f->DrawRotFocusRect(upright, 300); // back to upright: the unturned rectangle
    const TRect w = f->GetWinRect();
    EXPECT_NE(upright.Image().pixel(w.Left, w.Top + 2), empty.pixel(0, 0));
    f->DrawRotFocusRect(upright, 300);
    EXPECT_EQ(upright.Image(), empty);
}

} // namespace
