/*
 * Checks a grid that corrects the positions of fields while they are moved, sized or newly placed,
 * that is written to and read from a record, and that draws its own lines. In the move tests each
 * mouse step goes to the grid as a dx, the grid rewrites it, and the field adds the result, while
 * the test counts the uncorrected raw position beside it. Switches, spacings and offsets are set
 * on a fresh grid for each case, so no state passes between cases. The drawing tests paint into
 * bitmaps through a fake window and count colours along pixel columns.
 */
#include "document/Gitter.h"
#include "TestPictures.h"

#include "DocumentSupport.h"
#include "DocumentTestSupport.h"
#include "document/DesignWindow.h"
#include "foundation/ProgGlobals.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace GitterTest {

namespace {

class Gitter : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, ahead of the bitmaps and graphics that some
    // tests create.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
};

// Gives drawing a fixed visible rectangle and zoom, so the expected pixels depend on no real
// window.
class TFakeWindow : public TDesignWindow
{
public:
    TGPRectF Visible{0, 0, 300, 200};
    float ZoomValue = 100;
    TGPRectF GetVisibleRect() const override { return Visible; }
    float Zoom() const override { return ZoomValue; }
};

// A field whose rotated bounds start at X, Y; its snap point is the top left corner.
struct TGridFeld
{
    TProbeFeld Feld;
    TGridFeld(float X, float Y, float W = 40, float H = 30, TLayoutBereich* Bereich = nullptr)
    {
        // Region and bounds are in place before StartMoving, so the move begins from them.
        Feld.FBereich = Bereich;
        Feld.FRotBounds = TGPRectF{X, Y, W, H};
        Feld.StartMoving();
    }
    float X() const { return Feld.RotBounds().X; }
    // One mouse step of the move: the grid corrects dx, the field follows it.
    void MoveX(const TGitter& G, float dx)
    {
        // The moves are horizontal; whatever the grid makes of dy is dropped.
        float dy = 0;
        G.FeldEinfangen(&Feld, dx, dy);
        // Only the corrected dx reaches the bounds. With snapping from 100, the step to raw 76
        // must come back as 0, and the next one, to raw 75, as -50.
        Feld.FRotBounds.X += dx;
    }
};

TEST_F(Gitter, RasterRestWorksOnHundredths)
{
    // The remainder keeps the sign of the first number: -11300 mod 5000 hundredths is -1300, so
    // -13. 0.3 and 0.1 have no exact float form, but as 30 and 10 hundredths they leave exactly 0.
    const struct
    {
        float A, S, Rest;
    } cases[] = {
        {113, 50, 13},   {100, 50, 0},        {-43, 50, -43},
        {-113, 50, -13}, {12.125f, 5, 2.12f}, // 1212.5 hundredths round to the even 1212
        {7.5f, 2.5f, 0}, {0.3f, 0.1f, 0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(RasterRest(c.A, c.S), c.Rest) << c.A << " mod " << c.S;
}

// The field's position after each step of 1 while the raw position runs From..To.
struct TRun
{
    // Both ends belong to the run. The next run continues one step further, so the raw position
    // never jumps between runs.
    int From, To;
    float Expected; // NAN: the field follows the raw position
};

// Moves first and compares afterwards, so the field must start one step before the first From: a
// start at 100 goes with 99 or 101. A failed ASSERT leaves only this helper; the calling test goes
// on.
void CheckRun(const TGitter& G, TGridFeld& F, std::initializer_list<TRun> Runs)
{
    for (const TRun& r : Runs) {
        const int step = r.To < r.From ? -1 : 1;
        // The loop has no condition of its own because the end is tested after the comparison;
        // that way To is checked as well.
        for (int c = r.From;; c += step) {
            F.MoveX(G, float(step));
            ASSERT_FLOAT_EQ(F.X(), std::isnan(r.Expected) ? float(c) : r.Expected) << "raw " << c;
            if (c == r.To)
                break;
        }
    }
}

TEST_F(Gitter, SnapsAndCapturesStepByStep)
{
    // NAN equals nothing, itself included, so it cannot be mistaken for a position; CheckRun asks
    // for it with isnan.
    const float follow = NAN;
    TLayoutBereich Bereich(0, nullptr, -1, QString(), QStringLiteral("Etikett"));
    Bereich.SetDefault(120, 80, 40, 30, 0, 0);
    // The region cases below count their lines from 40 (40, 90), so a different origin would make
    // their numbers meaningless.
    ASSERT_EQ(Bereich.GitterRect().X, 40);
    const struct
    {
        const char* Name;
        bool Einrasten, Einfangen, Sichtbar;
        std::initializer_list<TRun> Runs;
        float Start = 100;
        TLayoutBereich* Bereich = nullptr;
    } cases[] = {
        // The jump comes once the raw position reaches the middle between two lines.
        {"snap left", true, false, true, {{99, 76, 100}, {75, 26, 50}, {25, 20, 0}}},
        {"snap right", true, false, true, {{101, 124, 100}, {125, 160, 150}}},
        {"snapping wins", true, true, true, {{99, 76, 100}, {75, 70, 50}}},
        {"capture left",
         false,
         true,
         true,
         {{99, 80, 100}, {79, 71, follow}, {70, 30, 50}, {29, 21, follow}, {20, 15, 0}}},
        {"capture right", false, true, true, {{101, 120, 100}, {121, 129, follow}, {130, 160, 150}}},
        {"hidden grid", true, true, false, {{99, 20, follow}}},
        {"both off", false, false, true, {{99, 20, follow}}},
        // The lines start at the region's grid origin 40.
        {"snap in a region", true, false, true, {{89, 66, 90}, {65, 45, 40}}, 90, &Bereich},
        {"capture in a region",
         false,
         true,
         true,
         {{89, 70, 90}, {69, 61, follow}, {60, 45, 40}},
         90,
         &Bereich},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        TGitter g(k.Sichtbar);
        g.SetEinrasten(k.Einrasten);
        g.SetEinfangen(k.Einfangen);
        TGridFeld f(k.Start, 0, 40, 30, k.Bereich);
        CheckRun(g, f, k.Runs);
    }
}

TEST_F(Gitter, CapturedFieldJumpsOntoTheNextLine)
{
    TGitter g(true);
    g.SetEinfangen(true);
    TGridFeld f(100, 0);
    CheckRun(g, f, {{99, 80, 100}, {79, 71, NAN}, {70, 69, 50}}); // captured at 50, the raw position at 69
    f.MoveX(g, 15);                                               // raw 84 lies within 20 of line 100
    EXPECT_FLOAT_EQ(f.X(), 100);
    f.MoveX(g, -30); // raw 54 lies within 20 of line 50
    EXPECT_FLOAT_EQ(f.X(), 50);
}

TEST_F(Gitter, SizingTakesTheDraggedEdge)
{
    TGitter g(true);
    g.SetEinrasten(true);
    const struct
    {
        const char* Name;
        TSizeTypeSet Set;
        bool Rotated;
        float Unused, Dx, Dy, ExpectDx, ExpectDy;
    } cases[] = {
        // Bounds 10..50 wide, 0..30 high; the handle starts at the dragged edge.
        {"right edge", SizeTypeBit(stRight), false, 50, 30, 7, 50, 7}, // past line 50 to 100
        {"left edge", SizeTypeBit(stLeft), false, 10, 30, 0, 40, 0},
        {"bottom edge", SizeTypeBit(stBottom), false, 50, 5, 25, 5, 70},
        {"rotated", SizeTypeBit(stRight), true, 50, 30, 0, 30, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TProbeFeld f;
        f.FRotBounds = TGPRectF{10, 0, 40, 30};
        f.SetRotate(c.Rotated ? 30 : 0);
        // Set again so that the bounds are 10..50 by 0..30 whatever SetRotate did to them.
        f.FRotBounds = TGPRectF{10, 0, 40, 30};
        // The handle has to match the edge in the set passed to FeldEinfangen; anything but left
        // or bottom counts as right.
        f.StartSizing(c.Set & SizeTypeBit(stLeft)     ? haLeft
                      : c.Set & SizeTypeBit(stBottom) ? haBottom
                                                      : haRight);
        float dx = c.Dx, dy = c.Dy;
        g.FeldEinfangen(&f, c.Set, dx, dy);
        EXPECT_FLOAT_EQ(dx, c.ExpectDx);
        EXPECT_FLOAT_EQ(dy, c.ExpectDy);
    }
}

TEST_F(Gitter, KorrigierePosCorrectsNewFields)
{
    // Capturing is tried first, the raster second. With a capture distance of 5, 113 is 13 away
    // from 100 and falls to the raster of 10, giving 110. With 20, 131 is 19 away from 150 and is
    // captured; the raster alone would have given 130.
    const struct
    {
        bool Einfangen, Einrasten;
        float Gitter, GVersatz, FangDelta, Raster, X, Expected;
    } cases[] = {
        {true, false, 50, 0, 20, 50, 113, 100},
        {true, false, 50, 0, 20, 50, 135, 150},
        {true, false, 50, 0, 20, 50, 125, 125},
        {true, false, 50, 100, 20, 50, 57, 100},  // 43 left of the offset: remainder -43
        {true, false, 50, 0, 20, 50, -130, -100}, // through the remainder -30
        {false, true, 50, 0, 20, 50, 125, 100},   // not past the middle
        {false, true, 50, 0, 20, 50, 126, 150},
        {true, true, 50, 0, 5, 10, 113, 110},  // not captured: the raster decides
        {true, true, 50, 0, 20, 10, 131, 150}, // captured: the raster stays out
        {false, false, 50, 0, 20, 10, 113, 113},
    };
    for (const auto& c : cases) {
        TGitter g(false); // hidden: still corrects
        g.SetEinfangen(c.Einfangen);
        g.SetEinrasten(c.Einrasten);
        g.SetGitterX(c.Gitter);
        g.SetGitterY(c.Gitter);
        g.SetGVersatzX(c.GVersatz);
        g.SetGVersatzY(c.GVersatz);
        g.SetFangDeltaX(c.FangDelta);
        g.SetFangDeltaY(c.FangDelta);
        g.SetRasterX(c.Raster);
        g.SetRasterY(c.Raster);
        // Both axes get the same settings and the same start, so one expected value checks X and
        // Y.
        float x = c.X, y = c.X;
        g.KorrigierePos(x, y);
        EXPECT_FLOAT_EQ(x, c.Expected) << c.X;
        EXPECT_FLOAT_EQ(y, c.Expected) << c.X;
    }
}

TEST_F(Gitter, NextRasterDistances)
{
    TGitter g(true);
    g.SetRasterX(50);
    g.SetRasterY(20);
    g.SetRVersatzX(5);
    TProbeFeld f;
    f.FRotBounds = TGPRectF{30, 10, 40, 30}; // right edge 70, bottom 40
    const struct
    {
        float (TGitter::*Op)(const TFeldBasis*, bool) const;
        // True measures from the left or top edge, false from the right or bottom edge. The
        // vertical lines lie at 5, 55 and 105: from the right edge 70 it is 15 back to 55 and 35
        // on to 105. Distances to the left and upwards are negative.
        bool UseSnapPos;
        float Expected;
    } cases[] = {
        {&TGitter::GetNextLeftRaster, true, -25}, // 30 - 5 = 25 past line 5
        {&TGitter::GetNextRightRaster, true, 25},
        {&TGitter::GetNextLeftRaster, false, -15}, // right edge 70
        {&TGitter::GetNextRightRaster, false, 35},
        {&TGitter::GetNextTopRaster, true, -10},
        {&TGitter::GetNextBottomRaster, true, 10},
        {&TGitter::GetNextTopRaster, false, -20}, // bottom 40 lies on a line: a whole step
        {&TGitter::GetNextBottomRaster, false, 20},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ((g.*c.Op)(&f, c.UseSnapPos), c.Expected);
}

QByteArray WriteGitter(const TGitter& G)
{
    return WrittenBytes([&](TWriter& W) { G.Write(W); });
}

TEST_F(Gitter, RecordRoundTripAndDamagedSpacings)
{
    // The numbers all differ from one another, so a reader that mixed up two of them would change
    // the bytes. The grid reading them back starts hidden, so its visibility must come from the
    // record.
    TGitter g(false);
    g.SetGitterX(70);
    g.SetGitterY(30);
    g.SetGVersatzX(5);
    g.SetGVersatzY(-7.5f);
    g.SetSichtbar(true);
    g.SetEinfangen(true);
    g.SetFangDeltaX(12.5f);
    g.SetFangDeltaY(3);
    g.SetRasterX(2.5f);
    g.SetRasterY(4);
    g.SetRVersatzX(1);
    g.SetRVersatzY(-1);
    g.SetEinrasten(true);
    const QByteArray bytes = WriteGitter(g);
    TGitter back(false);
    ASSERT_TRUE(ReadAll(bytes, [&](TReader& R) { back.Read(R); }));
    // Comparing the written bytes covers everything the record holds without asking for each
    // value.
    EXPECT_EQ(WriteGitter(back), bytes);
    EXPECT_EQ(WriteGitter(*g.Clone()), bytes);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        // Reading repairs the spacings: finite ones below 10 for the grid or 1 for the raster rise
        // to that minimum, NaN and infinities become 50, and valid ones such as 500 and 100 stay.
        float Gitter, Raster, ExpectGitter, ExpectRaster;
    } cases[] = {
        {0, 0, 10, 1},       {-50, -3, 10, 1}, {nan, nan, 50, 50},   {inf, -inf, 50, 50},
        {9.9f, 0.5f, 10, 1}, {10, 1, 10, 1},   {500, 100, 500, 100},
    };
    for (const auto& c : cases) {
        TGitter d(true);
        d.SetGitterX(c.Gitter);
        d.SetGitterY(c.Gitter);
        d.SetRasterX(c.Raster);
        d.SetRasterY(c.Raster);
        TGitter r(true);
        // A damaged spacing must not make reading fail; it is replaced and the record still counts
        // as read.
        ASSERT_TRUE(ReadAll(WriteGitter(d), [&](TReader& R) { r.Read(R); }));
        EXPECT_FLOAT_EQ(r.GitterX(), c.ExpectGitter) << c.Gitter;
        EXPECT_FLOAT_EQ(r.GitterY(), c.ExpectGitter) << c.Gitter;
        EXPECT_FLOAT_EQ(r.RasterX(), c.ExpectRaster) << c.Raster;
        EXPECT_FLOAT_EQ(r.RasterY(), c.ExpectRaster) << c.Raster;
        // It draws and ends.
        TGPBitmap bitmap(100, 100, PixelFormat32bppARGB);
        TMyGraphics graphics(&bitmap);
        TFakeWindow w;
        r.DrawGitter(&graphics, &w);
    }
    // An offset far off the page steps without moving; drawing still ends.
    for (float offset : {-1e30f, 1e30f, nan}) {
        // Floats near 1e30 lie about 7.6e22 apart, so adding a spacing of 50 gives the same number
        // again, and ordered comparisons with NaN are false. A loop that relied on either to reach
        // its end would hang.
        TGitter d(true);
        d.SetGVersatzX(offset);
        d.SetGVersatzY(offset);
        TGPBitmap bitmap(100, 100, PixelFormat32bppARGB);
        TMyGraphics graphics(&bitmap);
        TFakeWindow w;
        // There is nothing to compare here; returning from the call is the check.
        d.DrawGitter(&graphics, &w);
    }
}

TEST_F(Gitter, ClearKeepsOffsetsAndVisibility)
{
    TGitter g(true);
    g.SetGVersatzX(5);
    g.SetRVersatzY(3);
    g.SetGitterX(80);
    // Hidden just before Clear, which must bring back the visibility given to the constructor,
    // true here.
    g.SetSichtbar(false);
    g.SetEinfangen(true);
    g.Clear();
    EXPECT_TRUE(g.Sichtbar());
    EXPECT_FALSE(g.Einfangen());
    EXPECT_FLOAT_EQ(g.GitterX(), 50);
    EXPECT_FLOAT_EQ(g.GVersatzX(), 5);
    EXPECT_FLOAT_EQ(g.RVersatzY(), 3);
    TGitter other(false);
    // Takes over the state of a grid constructed as visible, to show that Clear does not go by the
    // source of the assignment.
    other.Assign(g);
    other.Clear();
    EXPECT_FALSE(other.Sichtbar()); // the own constructor's visibility
}

TEST_F(Gitter, StatusNamesTheAids)
{
    const struct
    {
        bool Einfangen, Einrasten;
        const char* Expected;
        bool SnapPos;
    } cases[] = {
        {false, false, "Verschieben", false},
        {true, false, "Verschieben ~Umschalt~ verhindert Einfangen.", true},
        {false, true, "Verschieben ~Umschalt~ verhindert Einrasten.", true},
        {true, true, "Verschieben ~Umschalt~ verhindert Einfangen/Einrasten.", true},
    };
    for (const auto& c : cases) {
        TGitter g(true);
        g.SetEinfangen(c.Einfangen);
        g.SetEinrasten(c.Einrasten);
        g.ZeigeStatus(QStringLiteral("Verschieben"));
        EXPECT_EQ(HintLineText, QString::fromUtf8(c.Expected));
        // The snap position is shown when at least one aid is on and the grid is visible; hiding
        // the grid below turns it off in every case.
        EXPECT_EQ(g.ZeigeSnapPos(), c.SnapPos);
        g.SetSichtbar(false);
        EXPECT_FALSE(g.ZeigeSnapPos());
    }
    // The hint text is shared beyond this test, so the last case's text is removed.
    SetHintLineText(QString());
}

ARGB PixelAt(TGPBitmap& B, int X, int Y)
{
    // If the pixel cannot be read, the result stays 0, which matches none of the colours counted
    // below.
    ARGB c = 0;
    B.GetPixel(X, Y, c);
    return c;
}

TEST_F(Gitter, DrawsDottedLinesOverAnyGround)
{
    // Differs from the grey, white and red of the lines, so untouched ground can be told from
    // drawn pixels.
    constexpr ARGB ground = 0xFF3060A0;
    TGPBitmap bitmap(300, 200, PixelFormat32bppARGB);
    TMyGraphics graphics(&bitmap);
    graphics.Clear(ground);
    TFakeWindow w;
    w.Visible = TGPRectF{0, 0, 300, 200};
    w.ZoomValue = 100; // pens 2 units wide
    TGitter g(true);
    // Vertical lines now lie at 10, 60, 110 and so on, horizontal ones at 0, 50, 100 and 150.
    g.SetGVersatzX(10);
    TProbeFeld f;
    f.FRotBounds = TGPRectF{110, 100, 40, 30}; // snap point on the lines x 110 and y 100
    g.DrawGitter(&graphics, &w, &f);
    TGUID png;
    // The picture is written only on request and only if a PNG encoder exists; the checks do not
    // depend on it.
    if (TestPicturesWanted() && FindEncoderByMime(QStringLiteral("image/png"), png) >= 0)
        bitmap.Save(TestPicturePath(QStringLiteral("gitter")), png);

    // Returns the counts of grey, white, red and ground pixels, in that order, over the full
    // height of 200. Other colours go uncounted.
    auto column = [&](int X) {
        int grey = 0, white = 0, red = 0, other = 0;
        for (int y = 0; y < 200; ++y) {
            const ARGB c = PixelAt(bitmap, X, y);
            grey += c == 0xFF808080;
            white += c == 0xFFFFFFFF;
            red += c == 0xFF8B0000;
            other += c == ground;
        }
        return std::array<int, 4>{grey, white, red, other};
    };
    const auto line = column(60);
    EXPECT_GT(line[0], 40); // dotted grey over white
    EXPECT_GT(line[1], 40);
    // White fills the gaps between the grey dots, so no ground shows through along a line.
    EXPECT_EQ(line[3], 0);
    const auto touched = column(110);
    EXPECT_GT(touched[2], 40);
    // On a touched line red takes the place of the grey dots.
    EXPECT_EQ(touched[0], 0);
    const auto between = column(85);
    EXPECT_GT(between[3], 150);
    EXPECT_EQ(PixelAt(bitmap, 85, 75), ground);

    // Only the lines through the snap point.
    graphics.Clear(ground);
    g.DrawTouched(&graphics, &w, &f);
    EXPECT_EQ(column(60)[3], 200 - 2); // crossed by the touched horizontal line only
    EXPECT_GT(column(110)[2], 40);
    f.FRotBounds.X = 111;
    // All drawings share one bitmap; without clearing, the red of the previous call would still be
    // counted.
    graphics.Clear(ground);
    g.DrawTouched(&graphics, &w, &f);
    // The horizontal line at 100 is still touched and may leave its 2 red pixels in this column.
    EXPECT_LE(column(110)[2], 2); // the vertical line is no longer touched

    // The region form stays inside the region's grid rectangle, from its grid origin on.
    TLayoutBereich Bereich(0, nullptr, -1, QString(), QStringLiteral("Etikett"));
    // The region covers 40..160 across and 30..110 down, so its vertical lines fall on 50, 100 and
    // 150.
    Bereich.SetDefault(120, 80, 40, 30, 0, 0);
    graphics.Clear(ground);
    g.DrawGitter(&graphics, &w, &Bereich);
    EXPECT_EQ(column(30)[3], 200);                // left of the region
    EXPECT_GT(column(50)[0] + column(50)[1], 40); // 40 + offset 10
    EXPECT_EQ(column(75)[3], 200 - 2 * 2);        // between lines 50 and 100, crossed at 30 and 80
    EXPECT_EQ(PixelAt(bitmap, 50, 150), ground);  // below the region
    if (TestPicturesWanted() && FindEncoderByMime(QStringLiteral("image/png"), png) >= 0)
        bitmap.Save(TestPicturePath(QStringLiteral("gitter-region")), png);
}

} // namespace

} // namespace GitterTest
