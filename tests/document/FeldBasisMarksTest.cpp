/*
 * Draws a field's handles, outlines, rotation arcs and move bitmap into memory and checks the
 * result by pixels and rectangles. A fixture places a field on a 1000 x 600 region and supplies
 * fresh canvases; the cases then change rotation, lock, selection or the region service before
 * painting. Screen marks are drawn so that repeating the same call removes them, hence the
 * recurring pattern: paint, expect a difference, paint again, expect the first picture. The cases
 * paint the marks before they read handle rectangles or ask for hits. A changed rotation is
 * followed by UpdateRect before anything is drawn.
 */
#include "DocumentTestSupport.h"
#include "TestSupport.h"

#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/MarkCanvas.h"

#include <QtGui/QPainterPath>

#include <gtest/gtest.h>

#include <functional>

namespace FeldBasisMarksTest {

namespace {

constexpr double kPi = 3.14159265358979323846;

class TMarkedFeld : public TProbeFeld
{
public:
    using TProbeFeld::TProbeFeld;
    using TFeldBasis::FShowRotMarks;
};

// Fills its turned rectangle with opaque blue on its bitmaps.
class TBlueFeld : public TMarkedFeld
{
public:
    void PaintOnBitmap(TMyGraphics* Graphics) override
    {
        const TGPSolidBrush blue(0xFF0000FFu);
        // The turn has to come before the fill, because a GDI+ transform affects only what is
        // drawn after it.
        Graphics->RotateTransform(-FAngle);
        Graphics->FillRectangle(&blue, RelRect());
    }
};

// The bounds of the pixels that differ from black.
QRect LitBounds(const QImage& Image)
{
    // Starts as a null rectangle, which a union ignores, so the first lit pixel sets the bounds.
    // With no lit pixel the result stays null, with width and height 0. The mask below drops the
    // alpha byte, so opaque black counts as unlit.
    QRect r;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if ((Image.pixel(x, y) & 0xFFFFFFu) != 0)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Regions with a left bleed of 7 and a top bleed of 3.
class TBledBereiche : public TFakeBereiche
{
public:
    // The two bleeds differ so that a mix-up of x and y would show in the pixels.
    TPoint BleedLeftTop(const TLayoutBereich*) const override { return TPoint{7, 3}; }
};

class FeldMarksFixture : public ::testing::Test
{
protected:
    TFakeDocument Doc;
    // The outer rectangle comes first, then the inner one. Field() leaves the position references
    // at their defaults, and FPosX 300 then means x = 300, counted from the outer rectangle.
    TFakeRegion Region{{0, 0, 1000, 600}, {100, 50, 800, 500}};

    // Writes the geometry straight into the members, so UpdateRect has to run afterwards to bring
    // the derived rectangle in line. Tests that turn the field later need the same call again.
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
        // The integer divisions are exact for the 1 and 2 used here. A value such as 3 would give
        // 333 pixels for 1000 units, and the scale would no longer be a whole number.
        TMarkCanvas c(QSize(1000 / UnitsPerPixel, 600 / UnitsPerPixel));
        c.SetWindowExt(1000, 600);
        c.SetViewportExt(1000 / UnitsPerPixel, 600 / UnitsPerPixel);
        return c;
    }
};

// Covers the handle styles by combining rotation, lock and rotation mode. Each case gets its own
// canvas, so a leftover from one style cannot spoil the next.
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
        // Without this check a PaintMarks that draws nothing would pass the comparison after the
        // second call.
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
    // Indexed by TMarkPos, clockwise from the top left handle at index 1. Slot 0 only fills the
    // gap and is not reached by the loop.
    const THitArea areas[9] = {haNoHit, haTLeft, haTop, haTRight, haRight, haBRight, haBottom, haBLeft, haLeft};
    for (int i = mpTopLeft; i <= mpMiddleLeft; ++i) {
        SCOPED_TRACE(i);
        const TRect m = f->Marks()[i];
        // Size handles are 14 pixels wide on the screen whatever the scale, so at 2 units per
        // pixel they measure 14 * 2 = 28 logical units.
        EXPECT_EQ(m.Width(), 28);
        EXPECT_EQ(m.Height(), 28);
        // Strict comparisons let a handle touch the field: the top left one ends at 300 / 200,
        // exactly where the field begins, and that is no overlap.
        const bool overlaps = m.Left < 600 && m.Right > 300 && m.Top < 350 && m.Bottom > 200;
        EXPECT_FALSE(overlaps);
        EXPECT_EQ(f->HitArea(m.Left + 14, m.Top + 14), areas[i]);
    }
    // 300 - 28 = 272 and 200 - 28 = 172. The bottom middle handle is centred on x = 450, so it
    // runs from 450 - 14 = 436 to 464, and from the bottom edge 350 down to 378.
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
    // The unused handles are empty rectangles at -1 / -1. A hit test that counted their right and
    // bottom edges as inside would find one here.
    EXPECT_EQ(f->HitArea(-1, -1), haNoHit);
    for (TMarkPos p : {mpTopLeft, mpTopRight, mpBottomRight, mpBottomLeft}) {
        const TRect m = f->Marks()[p];
        // The canvas has 1 unit per pixel here, so rotation handles are 28 pixels wide, twice the
        // size of the 14 pixel size handles.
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
    // MouseOverHitArea draws onto a canvas that already carries the marks, so PaintMarks has to
    // come first.
    f->MouseOverHitArea(canvas, haTRight);
    EXPECT_EQ(f->OverMarkPos(), mpTopRight);
    EXPECT_NE(canvas.Image(), plain);
    f->MouseOverHitArea(canvas, haBottom); // moves the light on
    EXPECT_EQ(f->OverMarkPos(), mpBottomMiddle);
    f->MouseOverHitArea(canvas, haCenter);
    EXPECT_EQ(f->OverMarkPos(), mpNone);
    // Two arrows were lit in turn. Equality with the plain picture shows that both got their
    // normal look back, the first when the light moved on and the second when the pointer reached
    // the body.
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
    // Installed only after the first painting, so that the plain canvas shows the marks without a
    // bleed.
    DesignServices().Bereiche = &bled;
    TMarkCanvas canvas = Canvas(1);
    f->PaintMarks(canvas, false);
    EXPECT_EQ(f->Marks(), marks);
    // The picture moves by 7 / 3. Only the part that both canvases can show is compared: 1000 - 7
    // = 993 columns and 600 - 3 = 597 rows.
    EXPECT_EQ(canvas.Image().copy(7, 3, 993, 597), plain.Image().copy(0, 0, 993, 597));
    const QImage shown = canvas.Image();
    f->MouseOverHitArea(canvas, haLeft);
    EXPECT_NE(canvas.Image(), shown);
    // Putting out the light must use the same shifted place as lighting it, otherwise traces of
    // the lit arrow would remain.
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
    const auto Lit = [&](int32_t Left, int32_t Top) {
        int32_t n = 0;
        for (int32_t y = Top; y < Top + 14; ++y)
            for (int32_t x = Left; x < Left + 14; ++x)
                n += canvas.Image().pixel(x, y) != empty.pixel(0, 0) ? 1 : 0;
        return n;
    };
    // Mirroring swaps the edges: the handle's right edge 300 becomes the left edge 1000 - 300 =
    // 700, and its bottom edge 200 becomes the top edge 600 - 200 = 400. An arrow or frame need
    // not fill the block, so more than 40 of 196 pixels are enough.
    EXPECT_GT(Lit(1000 - 300, 600 - 200), 40);
    EXPECT_EQ(Lit(286, 186), 0);
    // The mirrored drawing must leave the canvas mapping as it found it; otherwise later drawing
    // on the same canvas would land elsewhere.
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
    // A delta of 0 and the call without a delta must give the same outline.
    f->DrawRotFocusRect(turned, 0);
    f->DrawRotFocusRect(plain);
    EXPECT_EQ(turned.Image(), plain.Image());
    const QImage empty = upright.Image();
    // The delta counts tenths of a degree: 300 is 30 degrees and cancels the turn of kPi / 6. To
    // remove the outline, the call below has to pass the same delta again.
    f->DrawRotFocusRect(upright, 300); // back to upright: the unturned rectangle
    const TRect w = f->GetWinRect();
    // This point lies on the left edge of the unturned rectangle, just below its corner.
    EXPECT_NE(upright.Image().pixel(w.Left, w.Top + 2), empty.pixel(0, 0));
    f->DrawRotFocusRect(upright, 300);
    EXPECT_EQ(upright.Image(), empty);
}

TEST_F(FeldMarksFixture, MoveBitmapIsFramedWhiteAndDottedWhenRotated)
{
    InitializeGdiPStuff();
    const struct
    {
        const char* Name;
        double Rotate;
        float Zoom;
        // Together the rows bracket the frame's width: at 100 % it covers 3 pixels beyond the
        // bounds but not 5, while at 50 % it still covers 5. It is drawn wider as the zoom falls.
        int Outside; // pixels left of the bounds
        ARGB Expected;
    } cases[] = {{"white frame at 100 %", kPi / 6, 100, 3, 0xFFFFFFFFu},
                 {"beyond the frame at 100 %", kPi / 6, 100, 5, 0xFF808080u},
                 {"wider frame at 50 %", kPi / 6, 50, 5, 0xFFFFFFFFu},
                 {"unrotated: no frame", 0, 100, 3, 0xFF808080u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto f = std::make_unique<TBlueFeld>();
        f->FBereich = AsBereich(&Region);
        f->FPosX = 300;
        f->FPosY = 200;
        f->FWidth = 300;
        f->FHeight = 150;
        f->FCanRotate = true;
        f->UpdateRect();
        f->SetRotate(c.Rotate);
        f->UpdateRect();
        f->SetSelected(true);
        // Fills the bitmap through PaintOnBitmap, so the blue expected below comes from TBlueFeld.
        // Rotation and selection are set before this call.
        f->CreateMoveBitmap(nullptr, false);
        ASSERT_NE(f->MoveBitmap(), nullptr);
        TGPBitmap canvas(1000, 600, PixelFormat32bppARGB);
        TMyGraphics g(&canvas);
        g.Clear(0xFF808080u);
        TGPMatrix before;
        g.GetTransform(&before);
        f->PaintMoveBitmap(&g, c.Zoom);
        TGPMatrix after;
        g.GetTransform(&after);
        // PaintMoveBitmap may change the transform while it draws but has to put it back, since
        // the caller goes on using the same graphics object.
        EXPECT_TRUE(after.Equals(&before));
        const TGPRectF b = f->RotBounds();
        const int midY = int(b.Y + b.Height / 2);
        ARGB frame = 0, centre = 0, corner = 0;
        canvas.GetPixel(int(b.X) - c.Outside, midY, frame);
        canvas.GetPixel(450, 275, centre);
        // Turned by 30 degrees, the bounds start near 282 / 135, so this point near 294 / 147 lies
        // in the empty corner beside the field. Unturned, they start at 300 / 200 and the point
        // 312 / 212 is inside the blue.
        canvas.GetPixel(int(b.X) + 12, int(b.Y) + 12, corner);
        EXPECT_EQ(frame, c.Expected);
        EXPECT_EQ(centre, 0xFF0000FFu);
        // The bitmap is transparent outside the turned field.
        EXPECT_EQ(corner, c.Rotate != 0 ? 0xFF808080u : 0xFF0000FFu);
    }
    auto bare = Field(300, 200, 300, 150);
    TGPBitmap canvas(100, 100, PixelFormat32bppARGB);
    TMyGraphics g(&canvas);
    bare->PaintMoveBitmap(&g, 100); // no move bitmap: nothing
    // A field without a move bitmap has to accept a zoom of 0 as well. Nothing is asserted;
    // getting through both calls is the check.
    bare->PaintMoveBitmap(&g, 0);
}

TEST_F(FeldMarksFixture, RotationArcsCarryArrowHeadsAtBothEnds)
{
    auto f = Field(300, 200, 300, 150);
    f->FShowRotMarks = true;
    TMarkCanvas canvas = Canvas(1);
    const QImage empty = canvas.Image();
    f->PaintMarks(canvas, false);
    // The unturned top left handle: the arc runs from the middle of its bottom edge to the
    // middle of its right edge round the field's corner. Beside each end, where a bare arc of
    // width 3 leaves the picture black, the heads widen it.
    const TRect m = f->Marks()[mpTopLeft];
    // The offsets below hold only for a handle of 28 units, so a different width ends the test
    // here.
    ASSERT_EQ(m.Width(), 28);
    auto lit = [&](int X, int Y) { return (canvas.Image().pixel(m.Left + X, m.Top + Y) & 0xFFFFFFu) != 0; };
    // The arc has radius 14 round the handle's corner 28 / 28. The point 12 / 23 is sqrt(16 * 16 +
    // 5 * 5), about 16.8, away from it, or 2.8 outside the arc's middle line. A bare arc reaches
    // only 1.5, so light here comes from an arrow head. The next point is its mirror image.
    EXPECT_TRUE(lit(12, 23));
    EXPECT_TRUE(lit(23, 12));
    EXPECT_FALSE(lit(5, 5));
    f->PaintMarks(canvas, false);
    EXPECT_EQ(canvas.Image(), empty);
}

TEST_F(FeldMarksFixture, OutlinesAreMirroredInsideARegionShownTurnedOnTheWholePage)
{
    class TFlippedBled : public TFakeBereiche
    {
    public:
        bool Flip = true;
        bool FlipShow(const TLayoutBereich*) const override { return Flip; }
        TPoint BleedLeftTop(const TLayoutBereich*) const override { return TPoint{7, 3}; }
    } service;
    service.Regions.push_back(&Region);
    DesignServices().Bereiche = &service;
    auto f = Field(300, 200, 300, 150); // 300 .. 600, 200 .. 350
    f->SetSelected(true);
    QPainterPath path;
    path.addRect(300, 200, 300, 150);
    // Focus rectangles move by the bleed and mirror inside (7, 3, 1000, 600); paths mirror
    // inside (0, 0, 1000, 600): both end at 400 .. 700, 250 .. 400.
    const QRect mirrored(400, 250, 300, 150), bled(307, 203, 300, 150), plain(300, 200, 301, 151);
    const struct
    {
        const char* Name;
        bool Flip, WholePage;
        std::function<void(TMarkCanvas&)> Draw;
        QRect Expected;
    } cases[] = {
        {"focus rectangle, whole page", true, true, [&](TMarkCanvas& c) { f->DrawFocusRect(c, 1); },
         mirrored},
        {"focus rectangle, region alone", true, false, [&](TMarkCanvas& c) { f->DrawFocusRect(c, 1); }, bled},
        {"focus rectangle, not turned", false, true, [&](TMarkCanvas& c) { f->DrawFocusRect(c, 1); }, bled},
        {"path, whole page", true, true, [&](TMarkCanvas& c) { f->DrawXorPath(c, path); },
         QRect(400, 250, 301, 151)},
        {"path, region alone", true, false, [&](TMarkCanvas& c) { f->DrawXorPath(c, path); }, plain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        service.Flip = c.Flip;
        // A null current region stands for the whole page. Mirroring needs both that and a region
        // shown turned; with either one missing the outline stays unmirrored.
        Doc.Pages.SetAktBereich(c.WholePage ? nullptr : AsBereich(&Region));
        TMarkCanvas canvas = Canvas(1);
        const QImage empty = canvas.Image();
        c.Draw(canvas);
        const QRect lit = LitBounds(canvas.Image());
        EXPECT_EQ(lit.left(), c.Expected.left());
        EXPECT_EQ(lit.top(), c.Expected.top());
        // Left and top must match exactly, while the size may differ by the one pixel that depends
        // on whether the far edge is drawn.
        EXPECT_NEAR(lit.width(), c.Expected.width(), 1);
        EXPECT_NEAR(lit.height(), c.Expected.height(), 1);
        c.Draw(canvas);
        EXPECT_EQ(canvas.Image(), empty);
    }
    // The last case leaves the region shown alone, where nothing is mirrored. The turned polygon
    // below needs the whole page again.
    Doc.Pages.SetAktBereich(nullptr);

    // A turned polygon mirrors about the region's centre: its lit bounds do too.
    f->SetRotate(kPi / 7);
    f->UpdateRect();
    service.Flip = false;
    TMarkCanvas upright = Canvas(1);
    f->DrawRotFocusRect(upright);
    service.Flip = true;
    TMarkCanvas turned = Canvas(1);
    f->DrawRotFocusRect(turned);
    const QRect u = LitBounds(upright.Image()), t = LitBounds(turned.Image());
    // QRect::right() and bottom() name the last pixel inside, one less than left plus width or top
    // plus height, hence the tolerance of 1.
    EXPECT_NEAR(t.left(), 7 + 1000 - u.right(), 1);
    EXPECT_NEAR(t.top(), 3 + 600 - u.bottom(), 1);
}

} // namespace

} // namespace FeldBasisMarksTest
