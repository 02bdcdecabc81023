/*
 * Checks tile patterns through their lattice distances (Steps), their placed parts (Walk) and
 * their painted result (Draw). TRecorder collects the positions that Walk hands to Part and starts
 * a new row after EndRow, so row starts and spacing can be compared without pixels. Walk returns
 * false when the steps are unusable. Further cases cover the cached brush and the reading of a bad
 * record.
 */
#include "fills/PatternTiles.h"

#include "PatternSupport.h"
#include "fills/PatternFills.h"
#include "foundation/Exceptions.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace PatternTilesTest {

namespace {

// Records the positions of one fill's parts, row by row.
class TRecorder : public TTileWalker
{
public:
    explicit TRecorder(TPatternFill* Watched = nullptr) : FWatched(Watched) {}
    void Joint(const TGPGraphicsPath&, const TGPPointF&) override { ++Joints; }
    void Part(TPatternFill* Fill, const TGPGraphicsPath&, const TGPPointF& P) override
    {
        if (FWatched && Fill != FWatched)
            return;
        // EndRow just raises a flag, and the next recorded part opens the row. Rows without a part
        // of the watched fill therefore leave no empty entry, and Rows[i][0] exists for each i.
        if (Rows.empty() || FNewRow)
            Rows.emplace_back();
        FNewRow = false;
        Rows.back().push_back(P);
    }
    void EndRow(TPatternFill*, TTileLineStep) override { FNewRow = true; }

    std::vector<std::vector<TGPPointF>> Rows;
    int32_t Joints = 0;

private:
    // Null records the parts of all fills; otherwise parts of other fills are passed over. Not
    // owned.
    TPatternFill* FWatched;
    bool FNewRow = false;
};

} // namespace

TEST(PatternTilesTest, RectangleCoursesShiftByAQuarter)
{
    TPatternTileRechteck tile;
    TRecorder rec;
    ASSERT_TRUE(tile.Walk(TGPRectF{0, 0, 300, 200}, rec));
    ASSERT_EQ(rec.Rows.size(), 4u);
    // Rows lie 54 apart. Each start moves 25 to the right, but begins left of the rectangle so
    // that its edge stays covered: 25 - 100 = -75, then -50 and -25.
    const float ys[4] = {0, 54, 108, 162};
    const float xs[4] = {0, -75, -50, -25};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(rec.Rows[i][0].Y, ys[i]) << i;
        EXPECT_FLOAT_EQ(rec.Rows[i][0].X, xs[i]) << i;
    }
    TRecorder five;
    // Four rows reach down to 4 * 54 = 216, enough for 200 but not for 220; the fifth starts the
    // cycle of shifts at 0 again.
    tile.Walk(TGPRectF{0, 0, 300, 220}, five);
    ASSERT_EQ(five.Rows.size(), 5u);
    EXPECT_FLOAT_EQ(five.Rows[4][0].X, 0);

    TPatternTileRechteck alternating;
    alternating.SetFortlaufend(false);
    alternating.SetVersatz(ptrvHalbe);
    TRecorder alt;
    alternating.Walk(TGPRectF{0, 0, 300, 200}, alt);
    for (size_t i = 0; i < alt.Rows.size(); ++i)
        EXPECT_FLOAT_EQ(alt.Rows[i][0].X, i % 2 == 0 ? 0 : -50) << i;
}

TEST(PatternTilesTest, StepsOfTheKinds)
{
    double dx = 0, dy = 0, side = 0;
    TPatternTileSechseck hexagon;
    hexagon.Steps(dx, dy);
    // Both orientations fit a side of 77.5: here 3 * 77.5 = 232.5 and 77.5 * sqrt(3) / 2 = 67.117;
    // on its tip 77.5 * sqrt(3) = 134.234 and 1.5 * 77.5 = 116.25.
    EXPECT_NEAR(dx, 232.5, 1e-3);
    EXPECT_NEAR(dy, 67.117, 1e-3);
    hexagon.SetAufSpitze(true);
    hexagon.Steps(dx, dy);
    EXPECT_NEAR(dx, 134.234, 1e-3);
    EXPECT_NEAR(dy, 116.25, 1e-3);

    TPatternTileAchteck octagon;
    octagon.Steps(dx, dy, side);
    EXPECT_NEAR(dx, 281.968, 1e-3);
    EXPECT_NEAR(dy, 281.968, 1e-3);
    EXPECT_NEAR(side, 114.048, 1e-3);
    octagon.SetGedreht(true);
    octagon.Steps(dx, dy, side);
    // Turning gives 281.968 * sqrt(2) = 398.763 across and half of that down.
    EXPECT_NEAR(dx, 398.763, 1e-3);
    EXPECT_NEAR(dy, 199.382, 1e-3);

    double b = 0, sx = 0, sy = 0;
    TPatternTileEllenbogen elbow;
    elbow.Steps(b, sx, sy);
    EXPECT_DOUBLE_EQ(b, 99);
    EXPECT_DOUBLE_EQ(sx, 404);
    EXPECT_DOUBLE_EQ(sy, 101);

    TPatternTileParkett parquet;
    parquet.Steps(b, sx, sy);
    EXPECT_DOUBLE_EQ(b, 49);
    EXPECT_DOUBLE_EQ(sx, 204);
    EXPECT_DOUBLE_EQ(sy, 102);
    parquet.SetVersatz(tpvUnten);
    EXPECT_FALSE(parquet.Horizontal());
    parquet.SetVersatz(tpvLinks);
    EXPECT_TRUE(parquet.Horizontal());
}

TEST(PatternTilesTest, WalksFollowTheirSteps)
{
    // The second row of each kind, against its first.
    struct Case
    {
        const char* Name;
        std::function<std::unique_ptr<TPatternTileBasic>()> Make;
        float RowDx, RowDy; // start of row 2 minus start of row 1
        float Dx;           // within a row
    };
    // Hexagon and rhombus shift their second row by half a step, 232.5 / 2 = 116.25 and 94.116 / 2
    // = 47.058; the elbow moves 101 both ways.
    const std::vector<Case> cases = {
        {"hexagon", [] { return std::make_unique<TPatternTileSechseck>(); }, 116.25f, 67.117f, 232.5f},
        {"elbow", [] { return std::make_unique<TPatternTileEllenbogen>(); }, 101, 101, 404},
        {"rhombus", [] { return std::make_unique<TPatternTileRaute>(); }, 47.058f, 78.43f, 94.116f},
    };
    for (const Case& c : cases) {
        auto tile = c.Make();
        TRecorder rec(tile->Fills()[0]);
        ASSERT_TRUE(tile->Walk(TGPRectF{0, 0, 600, 400}, rec)) << c.Name;
        ASSERT_GE(rec.Rows.size(), 2u) << c.Name;
        EXPECT_NEAR(rec.Rows[1][0].X - rec.Rows[0][0].X, c.RowDx, 1e-2) << c.Name;
        EXPECT_NEAR(rec.Rows[1][0].Y - rec.Rows[0][0].Y, c.RowDy, 1e-2) << c.Name;
        EXPECT_NEAR(rec.Rows[0][1].X - rec.Rows[0][0].X, c.Dx, 1e-2) << c.Name;
    }
}

TEST(PatternTilesTest, RhombusCacheAndItsAbsence)
{
    TPatternTileRaute rhombus;
    // These sizes fit two column steps and four row steps, rounded: 2 * 94.116 = 188.232 and 4 *
    // 78.43 = 313.72.
    EXPECT_EQ(rhombus.CacheWidth(), 188);
    EXPECT_EQ(rhombus.CacheHeight(), 314);
    EXPECT_NE(rhombus.Brush(), nullptr);

    // A rotation, like the random colours below, leaves no cached brush even after an explicit
    // CreateTexture.
    rhombus.SetDrehung(10);
    rhombus.CreateTexture();
    EXPECT_EQ(rhombus.Brush(), nullptr);

    TPatternTileRaute random;
    random.RautenFuellung()->SetRandomColors(true);
    random.CreateTexture();
    EXPECT_EQ(random.Brush(), nullptr);
}

TEST(PatternTilesTest, NoJointsWithoutAlphaOrWidthAndTheTilesStay)
{
    struct Case
    {
        ARGB Color;
        float Width;
        bool Joints;
    };
    for (const Case& c :
         {Case{0xFF808080, 4, true}, Case{0x00808080, 4, false}, Case{0xFF808080, 0, false}}) {
        TPatternTileRechteck tile;
        tile.SetFugenFarbe(c.Color);
        tile.SetSizeF(c.Width);
        const float f = c.Width;
        const TPixelGrid grid(220, 120, [&](TMyGraphics& g) { tile.Draw(&g, TGPRectF{0, 0, 220, 120}); });
        EXPECT_EQ(grid.At(0, 0) == 0xFF808080, c.Joints) << c.Width;
        // Tiles start half a joint in, so the middle of the first is (52, 27) at width 4 and (50,
        // 25) at width 0.
        EXPECT_EQ(grid.At(int32_t(f / 2 + 50), int32_t(f / 2 + 25)), 0xFFB22222) << c.Width; // the first tile
    }
}

TEST(PatternTilesTest, BadStepsDrawNothing)
{
    TPatternTileRechteck flat;
    flat.SetSizeX(-4);
    // One recorder serves all three walks, so the final count of 0 shows that none of them placed
    // a joint before giving up.
    TRecorder rec;
    EXPECT_FALSE(flat.Walk(TGPRectF{0, 0, 100, 100}, rec));
    TPatternTileParkett thin;
    thin.SetLaenge(2);
    EXPECT_FALSE(thin.Walk(TGPRectF{0, 0, 100, 100}, rec));
    TPatternTileSechseck tiny;
    // Steps this small would need an enormous number of tiles for a side of 100000, so Walk
    // refuses.
    tiny.SetGroesse(0.001f);
    tiny.SetFugenBreite(0);
    EXPECT_FALSE(tiny.Walk(TGPRectF{0, 0, 100000, 100000}, rec));
    EXPECT_EQ(rec.Joints, 0);
}

TEST(PatternTilesTest, UnknownTileTagIsAReadError)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TWriter writer(&buffer);
        writer.WriteInteger(int32_t(ptTiles));
        writer.WriteBoolean(false);
        writer.WriteInteger(7);
        writer.WriteFloat(100);
    }
    EXPECT_THROW(LoadedPattern(bytes), EReadError);
}

TEST(PatternTilesTest, ATurnedPatternStillCoversTheRectangle)
{
    TPatternTileRechteck tile;
    tile.SetDrehung(30);
    // With black joints, a corner that falls on a joint still differs from the white ground.
    tile.SetFugenFarbe(0xFF000000);
    const TPixelGrid grid(300, 200, [&](TMyGraphics& g) { tile.Draw(&g, TGPRectF{0, 0, 300, 200}); });
    for (const auto& [x, y] : {std::pair{0, 0}, {299, 0}, {0, 199}, {299, 199}, {150, 100}})
        EXPECT_NE(grid.At(x, y), 0xFFFFFFFFu) << x << "," << y;
}

} // namespace PatternTilesTest
