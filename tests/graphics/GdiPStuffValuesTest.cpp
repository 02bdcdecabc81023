// Colour conversions and the point, size and rectangle makers.
#include "GraphicsTestSupport.h"
#include "graphics/GdiPStuff.h"

#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

#include <vector>

namespace GdiPStuffValuesTest {

namespace {

// Runs without a window: the palette belongs to QGuiApplication and is shared by the whole
// process, so the test puts its own colours in, reads them back through the conversion and then
// restores the old palette.
TEST(GdiPStuffValues, SystemColoursFollowTheCurrentPalette)
{
    // Kept so that later tests see the palette they would have seen without this one.
    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0x12, 0x34, 0x56));
    palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(0xAB, 0xCD, 0xEF));
    QGuiApplication::setPalette(palette);
    // The palette is changed before the call, so this passes when the colour is looked up at
    // conversion time. An opaque QColor gives alpha 0xFF.
    EXPECT_EQ(HexColor(ColorToARGB(clHighlight)), "0xFF123456");
    EXPECT_EQ(HexColor(ColorToARGB(clBtnText)), "0xFFABCDEF");
    // Reached even after a mismatch above, because EXPECT_EQ records a failure without leaving the
    // test.
    QGuiApplication::setPalette(saved);

    // An index without a system colour, and one past the last.
    EXPECT_EQ(HexColor(ColorToARGB(clSystemColor | 25)), "0xFF000000");
    EXPECT_EQ(HexColor(ColorToARGB(clSystemColor | 0x1234)), "0xFF000000");
    // Other high bytes are not system colours: only the colour bytes count.
    EXPECT_EQ(HexColor(ColorToARGB(0x02563412)), "0xFF123456");
}

TEST(GdiPStuffValues, ColourBytes)
{
    // ColorRefToARGB takes the bytes as they stand, even of a system colour.
    EXPECT_EQ(HexColor(ColorRefToARGB(0x80, clWindow)), "0x80050000");
    // A TColor has red in its low byte: 0x12 moves up to the red place, 0x56 down to blue, and the
    // given alpha 0 is kept.
    EXPECT_EQ(HexColor(ColorRefToARGB(0, 0x00563412)), "0x00123456");
    EXPECT_EQ(HexColor(ComposeARGB(0x12, 0x34, 0x56)), "0xFF123456");
    // With four arguments the alpha comes first; the form with three sets it to 0xFF.
    EXPECT_EQ(HexColor(ComposeARGB(0x01, 0x12, 0x34, 0x56)), "0x01123456");
    EXPECT_EQ(HexColor(ChangeAlpha(0x7F, 0xFF123456)), "0x7F123456");

    const ARGB c = 0x80102030;
    // Held as int, since gtest could print uint8_t values as characters. One comparison of vectors
    // shows all four channels at once.
    EXPECT_EQ((std::vector<int>{GetAlpha(c), GetRed(c), GetGreen(c), GetBlue(c)}),
              (std::vector<int>{0x80, 0x10, 0x20, 0x30}));
    uint8_t r = 0, g = 0, b = 0, a = 0;
    TColor rgb = 0;
    GetRGBBytes(c, r, g, b);
    ARGBToColorAlpha(c, a, rgb);
    EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{0x10, 0x20, 0x30, 0x80}));
    EXPECT_EQ(HexColor(rgb), "0x00302010");
    // The way through TColor loses the alpha: 0x80 goes in and 0xFF comes back, while the colour
    // bytes survive.
    EXPECT_EQ(HexColor(ColorToARGB(ARGBToColor(c))), "0xFF102030");
}

TEST(GdiPStuffValues, RectangleMakers)
{
    struct Case
    {
        const char* Name;
        QString Actual;
        QString Expected;
    };
    // The makers treat negative extents differently. MakeRect with x, y, width and height moves
    // the corner, so 10 with width -4 becomes left 6, width 4. From a TRect or two points the
    // difference stands as it is: 4 - 10 gives width -6.
    const std::vector<Case> cases = {
        {"float, both extents negative", Text(MakeRect(10.f, 20.f, -4.f, -6.f)), "(6, 14, 4, 6)"},
        {"integer, negative height", Text(MakeRect(10, 20, 4, -6)), "(10, 14, 4, 6)"},
        {"LTRB reversed", Text(MakeRectLTRB(10, 20, 4, 5)), "(4, 5, 6, 15)"},
        {"from TRect, not normalised", Text(MakeRect(Rect(10, 20, 4, 25))), "(10, 20, -6, 5)"},
        {"integer from TRect", Text(MakeRectI(Rect(1, 2, 4, 8))), "(1, 2, 3, 6)"},
        {"from float points, not normalised", Text(MakeRect(TGPPointF{5, 5}, TGPPointF{2, 9})),
         "(5, 5, -3, 4)"},
        {"from integer points", Text(MakeRect(Point(1, 2), Point(4, 0))), "(1, 2, 3, -2)"},
        {"GPRectToRect", Text(GPRectToRect({1, 2, 3, 4})), "LTRB(1, 2, 4, 6)"},
        {"RectToRectF", Text(RectToRectF({-1, 2, 3, 4})), "(-1, 2, 3, 4)"},
        {"right and bottom", Nums({RectFRight({1, 2, 3, 4}), RectFBottom({1, 2, 3, 4})}), "(4, 6)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Actual, c.Expected) << c.Name;
}

TEST(GdiPStuffValues, FontStylesKeepBoldAndItalicOnly)
{
    EXPECT_EQ(FontStylesToGPStyle(0), FontStyleRegular);
    // Underline and strike-out have no effect on the result; bold and italic combine as bits.
    EXPECT_EQ(FontStylesToGPStyle(fsBold | fsUnderline), FontStyleBold);
    EXPECT_EQ(FontStylesToGPStyle(fsItalic | fsStrikeOut), FontStyleItalic);
    EXPECT_EQ(FontStylesToGPStyle(fsBold | fsItalic | fsUnderline | fsStrikeOut), FontStyleBoldItalic);
}

} // namespace

} // namespace GdiPStuffValuesTest
