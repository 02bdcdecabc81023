/*
 * Paints stripe and tartan weaves onto small pixel grids and compares tile sizes and single pixels
 * with expected values. A pattern is set up through its stripes or bands, CreateTexture rebuilds
 * the tile after such changes, and Draw runs inside the callback given to TPixelGrid. Spots that
 * nothing covers read as White, so that colour marks a gap.
 */
#include "fills/PatternVichy.h"

#include "PatternSupport.h"

#include <gtest/gtest.h>

namespace PatternVichyTest {

namespace {

constexpr ARGB White = 0xFFFFFFFF;

int32_t Lightness(ARGB C)
{
    return int32_t((C >> 16) & 0xFF) + int32_t((C >> 8) & 0xFF) + int32_t(C & 0xFF);
}

} // namespace

TEST(PatternVichyTest, TileSizes)
{
    TPatternVichy stripes;
    stripes.SetVichyMuster(pvmHorzStreifen);
    stripes.StripesH(0)->SetSize(10);
    stripes.StripesH(0)->SetGap(5);
    auto second = std::make_unique<TPatternWebStripe>(0xFF0000FF);
    second->SetSize(20);
    second->SetGap(5);
    stripes.AddStripeH(std::move(second));
    stripes.CreateTexture();
    // One period of the stripes is 10 + 5 + 20 + 5 = 40, and the width takes the same value
    // although just horizontal stripes are chosen.
    EXPECT_EQ(stripes.TileWidth(), 40);
    EXPECT_EQ(stripes.TileHeight(), 40);

    TPatternTartan tartan;
    EXPECT_EQ(tartan.TileSize(), 180);
    tartan.Bands(0)->SetOverlap(1.5f);
    tartan.CreateTexture();
    EXPECT_EQ(tartan.TileSize(), 0); // a band that does not advance makes no tile
    const TPixelGrid grid(50, 50, [&](TMyGraphics& g) { tartan.Draw(&g, TGPRectF{0, 0, 50, 50}); });
    EXPECT_EQ(grid.At(25, 25), White);
}

TEST(PatternVichyTest, CrossingsOfTheDefaultGinghamAreDarker)
{
    TPatternVichy gingham;
    const TPixelGrid grid(100, 100, [&](TMyGraphics& g) { gingham.Draw(&g, TGPRectF{0, 0, 100, 100}); });
    // The three points lie on both stripes, on the horizontal one alone and on the vertical one
    // alone; (70, 70) lies in both gaps.
    const ARGB crossing = grid.At(20, 20), horizontal = grid.At(70, 20), vertical = grid.At(20, 70);
    EXPECT_LT(Lightness(crossing), Lightness(horizontal));
    EXPECT_EQ(horizontal, vertical);
    EXPECT_EQ(grid.At(70, 70), White);
}

TEST(PatternVichyTest, OpaqueShowsTheUpperLayerOnly)
{
    TPatternVichy gingham;
    gingham.SetOpaque(true);
    gingham.StripesV(0)->SetColor(0x800000FF);
    gingham.CreateTexture();
    const TPixelGrid grid(100, 100, [&](TMyGraphics& g) { gingham.Draw(&g, TGPRectF{0, 0, 100, 100}); });
    // The half transparent 0x800000FF comes out with full alpha, and no green from the stripe
    // below mixes in.
    EXPECT_EQ(grid.At(20, 20), 0xFF0000FFu);
    EXPECT_EQ(grid.At(70, 20), 0xFF008000u);
}

TEST(PatternVichyTest, ATurnedWeaveCoversTheRectangleFromItsCorner)
{
    for (bool tartan : {false, true}) {
        std::unique_ptr<TPatternBasic> cloth;
        if (tartan) {
            auto t = std::make_unique<TPatternTartan>();
            t->SetAngle(30);
            cloth = std::move(t);
        } else {
            auto v = std::make_unique<TPatternVichy>();
            v->SetAngle(30);
            // Without a gap the horizontal stripes fill the whole cloth, so a white corner can
            // only mean that the turned tiling does not reach it.
            v->StripesH(0)->SetGap(0);
            v->CreateTexture();
            cloth = std::move(v);
        }
        const TPixelGrid grid(300, 200, [&](TMyGraphics& g) { cloth->Draw(&g, TGPRectF{0, 0, 300, 200}); });
        for (const auto& [x, y] : {std::pair{1, 1}, {298, 1}, {1, 198}, {298, 198}})
            EXPECT_NE(grid.At(x, y), White) << tartan << " " << x << "," << y;
    }
}

} // namespace PatternVichyTest
