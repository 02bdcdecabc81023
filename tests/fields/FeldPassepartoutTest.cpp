/*
 * Checks TFeldPassepartout, a mount whose coloured band lies between an outer form and an inner
 * window. Most tests set up a field, paint it into a bitmap and then look at single pixels, or at
 * the inner and outer rectangles that the field keeps from its last drawing, so Paint has to come
 * first. The paint context is shared by the whole suite and reset before each test. The remaining
 * tests compare record bytes, paint with damaged values and paint one field on two threads at
 * once.
 */
#include "TestSupport.h"

#include "document/DesignState.h"
#include "fields/FeldPassepartout.h"
#include "fields/FeldSchatten.h"
#include "fields/PassepartoutFormen.h"
#include "fills/Fuellungen.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/LineStyleBox.h"
#include "graphics/PaintContext.h"
#include "pictures/BildSchritte.h"
#include "pictures/ImageInfos.h"
#include "pictures/PictureRecordBytes.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/MarkCanvas.h"
#include "shapes/GdiPExtDraw.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <thread>

namespace FeldPassepartoutTest {

namespace {

constexpr ARGB White = 0xFFFFFFFFu;

QByteArray Written(TFeldPassepartout& F)
{
    return WrittenBytes([&](TWriter& w) { F._Write(&w); });
}

// A white page in units of one pixel; fields are painted as for print.
class FeldPassepartout : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    void SetUp() override
    {
        // Context is static, so a DraftView switched on by an earlier test would otherwise still
        // be set here.
        Context = TPaintContext{};
        Context.IsPrinting = true;
    }

    // Touches no member but the static Context, so two threads can call it at once, each with a
    // bitmap of its own. Context must not change while they paint.
    static std::unique_ptr<TGPBitmap> PaintOn(TFeldPassepartout& F, int W, int H)
    {
        auto bitmap = std::make_unique<TGPBitmap>(W, H, PixelFormat32bppARGB);
        TMyGraphics g(bitmap.get());
        g.SetPaintContext(&Context);
        g.Clear(White);
        F.Paint(&g);
        return bitmap;
    }
    // Keeps the picture for At, Ink and Band, which read the last one painted this way; a bitmap
    // taken straight from PaintOn does not reach them.
    void Paint(TFeldPassepartout& F, int W, int H) { Bitmap = PaintOn(F, W, H); }
    ARGB At(int X, int Y) const
    {
        ARGB c = 0;
        Bitmap->GetPixel(X, Y, c);
        return c;
    }
    bool Ink(int X, int Y) const { return At(X, Y) != White; }
    // Cadet blue to teal: little red, green and blue alike.
    bool Band(int X, int Y) const
    {
        // Teal (0, 128, 128) passes with 40 < 128 and no difference between green and blue, cadet
        // blue (95, 158, 160) with 135 < 158 and a difference of 2. White and greys fail, as their
        // red is no lower than their green.
        const ARGB c = At(X, Y);
        return GetRed(c) + 40 < GetGreen(c) && std::abs(int(GetGreen(c)) - int(GetBlue(c))) < 12;
    }
    static std::unique_ptr<TFeldPassepartout> Field(float X, float Y, float W, float H)
    {
        auto f = std::make_unique<TFeldPassepartout>();
        f->ChangeWinRect(X, Y, W, H);
        return f;
    }
    // The inner rectangle of the last drawing in page pixels.
    static TGPRectF PageInner(const TFeldPassepartout& F, float X, float Y)
    {
        // InnerRect is given in the coordinates of RelRect. Taking off RelRect's origin and adding
        // the field's place on the page gives page pixels, so X and Y have to be those passed to
        // Field.
        TGPRectF r = F.InnerRect();
        r.X += X - F.RelRect().X;
        r.Y += Y - F.RelRect().Y;
        return r;
    }

    std::unique_ptr<TGPBitmap> Bitmap;
    static inline TPaintContext Context;
};

void ExpectRect(const TGPRectF& Got, const TGPRectF& Want)
{
    EXPECT_NEAR(Got.X, Want.X, 0.01);
    EXPECT_NEAR(Got.Y, Want.Y, 0.01);
    EXPECT_NEAR(Got.Width, Want.Width, 0.01);
    EXPECT_NEAR(Got.Height, Want.Height, 0.01);
}

} // namespace

TEST_F(FeldPassepartout, NewFieldIsARoundedMountWithAnOvalWindow)
{
    auto f = Field(0, 0, 1000, 600);
    EXPECT_EQ(f->FeldType(), ftPassepartout);
    EXPECT_EQ(f->FeldName(), QStringLiteral("Passepartout"));
    EXPECT_TRUE(f->CanRotateKind());
    EXPECT_EQ(f->OuterForm().PPTyp(), pptRoundRect);
    EXPECT_EQ(f->InnerForm().PPTyp(), pptOval);
    EXPECT_FLOAT_EQ(f->OuterForm().FormInfos().Schaerfe(), 30);
    EXPECT_FLOAT_EQ(f->InnerForm().FormInfos().Schaerfe(), 30);
    EXPECT_EQ(f->InnerSize().SizeType(), fstRelativ);
    // Only the band's own fill is on in a new field, and that alone makes HasFilling true.
    EXPECT_FALSE(f->OuterLine().Used() || f->InnerLine().Used() || f->InnerFill().DoFill() || f->ZeigeBild());
    EXPECT_TRUE(f->HasFilling());

    Paint(*f, 1000, 600);
    // The window takes nine tenths of each side and stays centred: 900 of 1000 leaves 50 left and
    // right, 540 of 600 leaves 30 above and below.
    ExpectRect(PageInner(*f, 0, 0), {50, 30, 900, 540});
    // corners rounded with radius 50, the band all around, the window open
    EXPECT_FALSE(Ink(3, 3));
    EXPECT_FALSE(Ink(996, 596));
    EXPECT_TRUE(Band(20, 300));
    EXPECT_TRUE(Band(500, 15));
    // From the corner's centre (50, 50) this point is 28 away, inside the radius 50, while (3, 3)
    // is 66 away and outside.
    EXPECT_TRUE(Band(30, 30));
    EXPECT_FALSE(Ink(500, 300));
    EXPECT_FALSE(Ink(60, 300));
    // the band runs from teal at the edge towards cadet blue
    EXPECT_GT(GetRed(At(500, 27)), GetRed(At(500, 2)));

    // turned a quarter, the mount stands upright about the same centre
    auto turned = Field(250, 100, 500, 300);
    // The centre is (500, 250). A quarter turn makes 500 x 300 into 300 x 500, so the mount covers
    // 350 to 650 across and 0 to 500 down. The points at x 300 and 700 lay within the unturned
    // field and are now outside.
    turned->SetFldAngle(90);
    Paint(*turned, 1000, 600);
    EXPECT_TRUE(Band(500, 12));
    EXPECT_TRUE(Band(500, 488));
    EXPECT_FALSE(Ink(500, 250));
    EXPECT_FALSE(Ink(300, 250));
    EXPECT_FALSE(Ink(700, 250));

    // HasFilling holds as long as either fill is on, the band's or the window's.
    f->FrameFill().SetDoFill(false);
    EXPECT_FALSE(f->HasFilling());
    f->InnerFill().SetDoFill(true);
    EXPECT_TRUE(f->HasFilling());
}

TEST_F(FeldPassepartout, LinesAndSizeRulesPlaceTheWindow)
{
    auto f = Field(0, 0, 1000, 600);
    f->OuterLine().SetUsed(true);
    f->OuterLine().SetWidth(10);
    f->OuterLine().SetColor(0xFFFF0000u);
    Paint(*f, 1000, 600);
    // the stroke lies within the field, centred 5 inside; the band begins 8 inside
    EXPECT_EQ(At(1, 300), 0xFFFF0000u);
    EXPECT_EQ(At(9, 300), 0xFFFF0000u);
    EXPECT_TRUE(Band(11, 300));
    // The relative size applies to what the outer line leaves, not to the whole field: 984 * 0.9
    // is 885.6 wide.
    ExpectRect(PageInner(*f, 0, 0), ScaleRectF(TGPRectF{8, 8, 984, 584}, 0.9f));

    f->InnerLine().SetUsed(true);
    f->InnerLine().SetWidth(10);
    Paint(*f, 1000, 600);
    // The inner line takes a further 8 from every side, so 1000 - 2 * 16 = 968 remains before
    // scaling.
    ExpectRect(PageInner(*f, 0, 0), ScaleRectF(TGPRectF{16, 16, 968, 568}, 0.9f));

    // On 1000 x 600 the absolute distance takes 50 from every side, the relative one a tenth of
    // each length, 100 across and 60 down. A type outside the rules, such as 7, leaves the window
    // as large as the field.
    const struct
    {
        int32_t Type;
        TGPRectF Inner;
    } rules[] = {
        {fstAbsAbstand, {50, 50, 900, 500}},
        {fstRelAbstand, {100, 60, 800, 480}},
        {7, {0, 0, 1000, 600}},
    };
    // One field serves all the rules, so a window rectangle kept from the painting before would
    // show up as a failure. It is a new field because the lines of f would shift the results.
    auto g = Field(0, 0, 1000, 600);
    for (const auto& rule : rules) {
        SCOPED_TRACE(rule.Type);
        g->InnerSize().SetSizeType(rule.Type);
        Paint(*g, 1000, 600);
        ExpectRect(PageInner(*g, 0, 0), rule.Inner);
    }
    // 5 mm in on every side
    g->InnerSize().SetSizeType(fstAbsAbstand);
    Paint(*g, 1000, 600);
    // Row 300 passes through the left tip of the oval at x = 50, so 45 is still band and 56
    // already window.
    EXPECT_TRUE(Band(45, 300));
    EXPECT_FALSE(Ink(56, 300));
}

TEST_F(FeldPassepartout, PictureFitsTheOuterRectangleAndIsClippedToTheWindow)
{
    auto f = Field(0, 0, 1000, 600);
    f->SetZeigeBild(true);
    f->SetBildAspect(iarAeussere);
    Paint(*f, 1000, 600);
    // without a picture the mount keeps the field rectangle
    ExpectRect(f->OuterRect(), f->RelRect());

    f->InnerBild().OriginalBild()->SetMemImage(PictureRecordBytes::HalvesPng(100, 100));
    // The picture was replaced directly in OriginalBild, so InnerBild has to be told before the
    // next painting.
    f->InnerBild().Invalidate();
    // The square picture fits the height, 600 x 600, and leaves 400 of the width 1000 free: none
    // of it to the left, half of it or all of it.
    const std::pair<int32_t, float> placements[] = {{halLeft, 0}, {halCenter, 200}, {halRight, 400}};
    for (const auto& [align, x] : placements) {
        SCOPED_TRACE(align);
        f->SetBildHAusr(align);
        Paint(*f, 1000, 600);
        EXPECT_NEAR(f->OuterRect().X - f->RelRect().X, x, 0.5);
        EXPECT_NEAR(f->OuterRect().Width, 600, 0.5);
        EXPECT_NEAR(f->OuterRect().Height, 600, 0.5);
    }

    f->SetBildAspect(iarKeine);
    Paint(*f, 1000, 600);
    // Accepts the colour of either half, so the checks do not depend on which half lies at a
    // point.
    auto redOrBlue = [&](int X, int Y) {
        const ARGB c = At(X, Y);
        return (GetRed(c) > 180 && GetBlue(c) < 60) || (GetBlue(c) > 180 && GetRed(c) < 60);
    };
    EXPECT_TRUE(redOrBlue(300, 300));
    EXPECT_TRUE(redOrBlue(700, 300));
    // the corner of the window rectangle lies outside the oval: no picture there
    EXPECT_FALSE(redOrBlue(105, 65));
    // Measured from the centre (500, 300) against the half axes 450 and 270, (395 / 450)^2 + (235
    // / 270)^2 is about 1.5. The point is outside the oval, though inside its rectangle.
    EXPECT_FALSE(redOrBlue(895, 535));
}

TEST_F(FeldPassepartout, FocusOutlineTracesBothFormsOfTheLastDrawing)
{
    auto f = Field(100, 100, 600, 400);
    f->SetSelected(true);
    // Drawn before the first painting, when there is no last drawing to trace. The check at the
    // end expects this canvas to be still black where the oval's left tip runs later.
    TMarkCanvas unpainted(QSize(900, 700));
    f->DrawFocusRect(unpainted, 1);
    Paint(*f, 900, 700);
    TMarkCanvas canvas(QSize(900, 700));
    f->DrawFocusRect(canvas, 1);
    const QImage marks = canvas.Image();
    const auto lit = [&](int X, int Y) {
        // Searches 5 x 5 pixels, since rounding may move the outline a little. Points have to keep
        // 2 pixels away from the image edge.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (marks.pixel(X + dx, Y + dy) != qRgb(0, 0, 0))
                    return true;
        return false;
    };
    // the window oval in (130, 120, 540, 360) and the rounded outer corner
    EXPECT_TRUE(lit(130, 300));
    EXPECT_TRUE(lit(670, 300));
    EXPECT_TRUE(lit(400, 120));
    EXPECT_TRUE(lit(400, 480));
    // Counts lit pixels in a 32 x 32 square at the corner instead of naming points on the curve.
    int corner = 0;
    for (int y = 104; y < 136; ++y)
        for (int x = 104; x < 136; ++x)
            corner += marks.pixel(x, y) != qRgb(0, 0, 0);
    EXPECT_GT(corner, 5);
    EXPECT_FALSE(lit(400, 300));
    // This point lies in the band, between the two outlines, where nothing is traced.
    EXPECT_FALSE(lit(160, 160));
    EXPECT_FALSE(unpainted.Image().pixel(130, 300) != qRgb(0, 0, 0));
}

TEST_F(FeldPassepartout, ShadowFollowsTheOuterOutlineButNotInThePlaceholder)
{
    auto f = Field(100, 100, 600, 400);
    f->Schatten()->SetArt(saSchatten);
    Paint(*f, 900, 700);
    // The field ends at 700 and 500. The shadow falls to the right and down, so there is ink 10
    // beyond those edges, none beyond the left and top ones, and none in the open window.
    EXPECT_TRUE(Ink(710, 300));
    EXPECT_TRUE(Ink(400, 510));
    EXPECT_FALSE(Ink(90, 300));
    EXPECT_FALSE(Ink(400, 90));
    EXPECT_FALSE(Ink(400, 300));

    Context.DraftView = true;
    Paint(*f, 900, 700);
    EXPECT_FALSE(Ink(710, 300));
    EXPECT_FALSE(Ink(400, 510));
    // The placeholder is recognised by pure blue pixels within the field; how many there are
    // matters, not where.
    int blue = 0;
    for (int y = 100; y < 500; ++y)
        for (int x = 100; x < 700; ++x)
            blue += At(x, y) == 0xFF0000FFu;
    EXPECT_GT(blue, 50);
}

TEST_F(FeldPassepartout, RecordRoundTripsAndRaisedFrameOnlyChangesTheBytes)
{
    auto f = Field(10, 20, 500, 300);
    f->OuterForm().SetPPTyp(pptStern05);
    f->InnerForm().SetPPTyp(pptRectKoncav);
    f->InnerForm().ShapeInfos().SetAltValue(35);
    f->InnerSize().SetSizeType(fstRelAbstand);
    // Only margin 2 is set, so reading it back as 0.25 also shows that the margins keep their
    // order.
    f->InnerSize().SetRelMargin(2, 0.25f);
    f->FrameFill().SetBGColor(0xFF102030u);
    f->OuterLine().SetUsed(true);
    f->OuterLine().SetWidth(4);
    f->InnerLine().SetColor(0xFF00FF00u);
    f->InnerFill().SetDoFill(true);
    f->SetZeigeBild(true);
    f->SetBildAspect(iarImage);
    f->SetBildHAusr(halRight);
    f->SetBildVAusr(valTop);
    f->BildSize().SetAbsMargins(12);
    f->BildSize().SetSizeType(fstAbsAbstand);
    const QByteArray bytes = Written(*f);
    TFeldPassepartout back;
    EXPECT_TRUE(ReadFieldRecord(back, bytes, 0xFF19));
    EXPECT_EQ(Hex(Written(back)), Hex(bytes));
    EXPECT_EQ(back.OuterForm().PPTyp(), pptStern05);
    EXPECT_FLOAT_EQ(back.InnerForm().ShapeInfos().AltValue(), 35);
    EXPECT_FLOAT_EQ(back.InnerSize().RelMargin(2), 0.25f);
    EXPECT_EQ(back.BildSize().SizeType(), fstAbsAbstand);
    EXPECT_TRUE(back.OuterLine().Used());
    EXPECT_EQ(back.BildHAusr(), halRight);
    // Cloned from the field that was read, not from f, so equal bytes here cover writing, reading
    // and copying in one chain.
    TFeldPassepartout clone(TFeldBasis::CloneTag{}, &back);
    EXPECT_EQ(Hex(Written(clone)), Hex(bytes));

    auto plain = Field(0, 0, 400, 300);
    const std::unique_ptr<TGPBitmap> before = PaintOn(*plain, 400, 300);
    const QByteArray flat = Written(*plain);
    plain->SetFrameRaised(true);
    plain->SetRaisedWidth(25);
    const std::unique_ptr<TGPBitmap> after = PaintOn(*plain, 400, 300);
    EXPECT_NE(Written(*plain), flat);
    // The length of a written float may depend on its value, so it is measured. The record may
    // grow only by the difference between 25 and the 5 a new field writes; the raised flag takes
    // the same room on or off.
    EXPECT_EQ(Written(*plain).size(), flat.size() + (WrittenBytes([](TWriter& w) { w.WriteFloat(25); }).size() -
                                                      WrittenBytes([](TWriter& w) { w.WriteFloat(5); }).size()));
    // Compares every third pixel in both directions and stops at the first difference.
    bool same = true;
    for (int y = 0; y < 300 && same; y += 3)
        for (int x = 0; x < 400 && same; x += 3) {
            ARGB a = 0, b = 0;
            before->GetPixel(x, y, a);
            after->GetPixel(x, y, b);
            same = a == b;
        }
    EXPECT_TRUE(same);
}

TEST_F(FeldPassepartout, DamagedValuesPaintQuickly)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Each entry damages one part of a new field. The test asks only that painting returns in
    // time, not what the picture looks like.
    const std::function<void(TFeldPassepartout&)> damages[] = {
        [&](TFeldPassepartout& F) { F.InnerSize().SetRelative(nan); },
        [&](TFeldPassepartout& F) { F.InnerSize().SetRelative(-3); },
        [&](TFeldPassepartout& F) {
            // A new field sizes its window relatively, so the type has to change before absolute
            // margins count.
            F.InnerSize().SetSizeType(fstAbsAbstand);
            F.InnerSize().SetAbsMargins(inf);
        },
        [&](TFeldPassepartout& F) {
            // Lines are off in a new field, and the width of an unused line would have no effect.
            F.OuterLine().SetUsed(true);
            F.OuterLine().SetWidth(nan);
        },
        [&](TFeldPassepartout& F) {
            F.OuterForm().SetPPTyp(pptSternPoly);
            F.OuterForm().FormInfos().SetEcken(std::numeric_limits<int32_t>::max());
        },
        [&](TFeldPassepartout& F) {
            F.InnerForm().SetPPTyp(pptKreuz1);
            F.InnerForm().Rundungen().SetRundungA(nan);
            F.InnerForm().FormInfos().SetRelativ(false);
        },
        [&](TFeldPassepartout& F) { F.OuterForm().Rundungen().SetRundungA(1e30f); },
    };
    for (size_t i = 0; i < std::size(damages); ++i) {
        // Names a failing entry by its index in damages, counted from 0.
        SCOPED_TRACE(i);
        auto f = Field(0, 0, 400, 300);
        damages[i](*f);
        const auto start = std::chrono::steady_clock::now();
        Paint(*f, 400, 300);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
}

TEST_F(FeldPassepartout, PaintingOnTwoThreadsWhilePathsAreDroppedThenDestroyed)
{
    auto f = Field(0, 0, 300, 200);
    f->OuterForm().SetPPTyp(pptRectKonvex);
    f->OuterLine().SetUsed(true);
    f->Schatten()->SetArt(saSchatten);
    f->SetSelected(true);
    // Painted before the threads start, so it shows what a single painter produces.
    const std::unique_ptr<TGPBitmap> reference = PaintOn(*f, 340, 240);
    auto paintMany = [&f](bool& Same, const TGPBitmap& Want) {
        for (int i = 0; i < 20; ++i) {
            const std::unique_ptr<TGPBitmap> b = PaintOn(*f, 340, 240);
            // One point in the band, one in the middle of the window and one on the page to the
            // right of the field's edge at 300.
            for (const auto& [x, y] : {std::pair{150, 5}, std::pair{150, 100}, std::pair{320, 100}}) {
                ARGB got = 0, want = 0;
                b->GetPixel(x, y, got);
                Want.GetPixel(x, y, want);
                Same = Same && got == want;
            }
        }
    };
    // One flag for each thread, read only after both have been joined, so plain bools will do.
    // done is polled while the threads run and has to be atomic.
    bool sameA = true, sameB = true;
    std::atomic<bool> done = false;
    std::thread one([&] { paintMany(sameA, *reference); });
    std::thread two([&] {
        paintMany(sameB, *reference);
        // Only this thread reports its end, so the loop below may stop while the other is still
        // painting.
        done = true;
    });
    // the main thread drops the cached outlines and draws the focus outline meanwhile
    TMarkCanvas canvas(QSize(340, 240));
    while (!done) {
        f->ResetPaths();
        f->DrawFocusRect(canvas, 1);
        // leave the lock to the painters now and then, or they starve behind this loop
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Both painters use f through a reference, so they have to finish before f is destroyed.
    one.join();
    two.join();
    f.reset();
    EXPECT_TRUE(sameA);
    EXPECT_TRUE(sameB);
}

} // namespace FeldPassepartoutTest
