/*
 * Paints hatch styles into a bitmap and compares every pixel with a colour worked out from the
 * style's 8 x 8 bit tile. The first test covers the choice between a hatch fixed to the device and
 * a texture that moves and turns; the second looks at the texture brush by itself. Both rely on
 * TileColour for the expected pixels.
 */
#include "fills/HatchFill.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr ARGB Fore = 0xFF000080;
constexpr ARGB Back = 0xFFFFFF00;

// The colour of a style's tile at (col, row), both taken modulo 8.
ARGB TileColour(THatchStyle style, int col, int row)
{
    // One byte per row, with the highest bit as the leftmost column.
    const uint8_t* rows = gdip::HatchTileRows(style);
    // In C++ the remainder of a negative number is negative. For x = 0 and a shift of 3 the column
    // is -3; adding 8 turns it into 5.
    col = ((col % 8) + 8) % 8;
    row = ((row % 8) + 8) % 8;
    return (rows[row] & (0x80 >> col)) ? Fore : Back;
}

} // namespace

TEST(HatchFill, BrushFollowsStyleAndFlags)
{
    // Three tiles in each direction, so errors at the tile joints show as well.
    const int n = 24;
    struct Case
    {
        const char* name;
        THatchStyle style;
        ARGB fore;
        bool rotatable, turn90;
        float shift; // world translation to the right
        // Takes device pixels. In the turned case, pixel (7, 0) shows tile position (0, 0): the
        // tile's top-left corner moves to the top right, a clockwise quarter.
        std::function<ARGB(int, int)> expected;
    } cases[] = {
        {"solid", HatchStyleSolid, Fore, false, false, 0, [](int, int) { return Fore; }},
        {"solid with transparent white fore takes the back colour", HatchStyleSolid, GPColor::Transparent,
         true, false, 0, [](int, int) { return Back; }},
        {"hatch stays on the device grid", HatchStyleWeave, Fore, false, false, 3,
         [](int x, int y) { return TileColour(HatchStyleWeave, x, y); }},
        {"texture moves with the world", HatchStyleWeave, Fore, true, false, 3,
         [](int x, int y) { return TileColour(HatchStyleWeave, x - 3, y); }},
        {"texture turned by a quarter", HatchStyleDiagonalBrick, Fore, true, true, 0,
         [](int x, int y) { return TileColour(HatchStyleDiagonalBrick, y, 7 - x); }},
    };
    for (const Case& c : cases) {
        TGPBitmap bitmap(n, n, PixelFormat32bppARGB);
        {
            TGPGraphics g(&bitmap);
            g.SetPageUnit(UnitPixel);
            g.TranslateTransform(c.shift, 0);
            // Starting at -shift cancels the translation, so the rectangle covers the whole bitmap
            // in each case and only the pattern can move.
            FillHatchRect(&g, TGPRectF{-c.shift, 0, float(n), float(n)}, c.style, c.fore, Back, c.rotatable,
                          c.turn90);
            EXPECT_EQ(c.shift, g.WorldToDevice().dx()) << c.name; // the graphics' state is left alone
        }
        int wrong = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                ARGB got = 0;
                bitmap.GetPixel(x, y, got);
                wrong += got != c.expected(x, y);
            }
        EXPECT_EQ(0, wrong) << c.name;
    }
}

TEST(HatchFill, TextureBrushHoldsTheHatchTile)
{
    for (const THatchStyle style : {HatchStyleHorizontal, HatchStyle05Percent, HatchStyleSolidDiamond}) {
        const auto brush = MakeHatchTextureBrush(style, Fore, Back, false);
        ASSERT_NE(nullptr, brush);
        EXPECT_EQ(WrapModeTile, brush->GetWrapMode());
        TGPBitmap bitmap(16, 8, PixelFormat32bppARGB);
        {
            TGPGraphics g(&bitmap);
            // Twice as wide as the tile, so the second half checks the wrapping.
            g.FillRectangle(brush.get(), 0, 0, 16, 8);
        }
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) {
                ARGB got = 0;
                bitmap.GetPixel(x, y, got);
                EXPECT_EQ(TileColour(style, x, y), got) << style << " at " << x << ", " << y;
            }
    }
}
