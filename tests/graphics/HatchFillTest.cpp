/*
 * Compares hatch fills pixel by pixel with colours worked out from the 8 x 8 tile bits. The fill
 * tests paint into a small bitmap or image, let the drawing object go out of scope and then read
 * the pixels back; TileColour supplies the expected value for a device position. The last test
 * leaves drawing aside and sends TGPHatchInfo records through the reader and, for the current
 * form, back through the writer.
 */
#include "graphics/HatchFill.h"
#include "TestSupport.h"
#include "foundation/Filer.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/win/Canvas.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace HatchFillTest {

namespace {

// Both colours are opaque and differ from 0, the value of an unpainted pixel, so a missing fill
// cannot pass for either of them.
constexpr ARGB Fore = 0xFF000080;
constexpr ARGB Back = 0xFFFFFF00;

// The colour of a style's tile at (col, row), both taken modulo 8.
ARGB TileColour(THatchStyle style, int col, int row)
{
    // One byte for each row, with the leftmost column in the high bit.
    const uint8_t* rows = gdip::HatchTileRows(style);
    // In C++ the remainder of a negative number is negative, and callers pass x - 3. For col = -3
    // the steps give -3, 5, 5.
    col = ((col % 8) + 8) % 8;
    row = ((row % 8) + 8) % 8;
    return (rows[row] & (0x80 >> col)) ? Fore : Back;
}

} // namespace

TEST(HatchFill, BrushFollowsStyleAndFlags)
{
    // Three tiles each way, so the repetition is checked along with the tile itself.
    const int n = 24;
    struct Case
    {
        const char* name;
        THatchStyle style;
        ARGB fore;
        bool rotatable, turn90;
        float shift; // world translation to the right
        // Gives the colour expected at a device pixel, after the world translation.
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
    // In the turned case device pixel (0, 0) shows column 0, row 7 of the tile: the bottom-left
    // corner comes to the top left, a clockwise quarter turn.
    for (const Case& c : cases) {
        TGPBitmap bitmap(n, n, PixelFormat32bppARGB);
        {
            // The inner scope ends the graphics object before the bitmap is read.
            TGPGraphics g(&bitmap);
            g.SetPageUnit(UnitPixel);
            g.TranslateTransform(c.shift, 0);
            // Starting at -shift in world units cancels the translation, so the rectangle covers
            // device columns 0 to 23 in every case and only the pattern can move.
            FillHatchRect(&g, TGPRectF{-c.shift, 0, float(n), float(n)}, c.style, c.fore, Back, c.rotatable,
                          c.turn90);
            EXPECT_EQ(c.shift, g.WorldToDevice().dx()) << c.name; // the graphics' state is left alone
        }
        // Counted, so that a wrong pattern gives one message and not up to 576.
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
        // Fatal, because the brush is dereferenced from here on.
        ASSERT_NE(nullptr, brush);
        EXPECT_EQ(WrapModeTile, brush->GetWrapMode());
        // Two tiles wide, so the second half shows that the brush repeats.
        TGPBitmap bitmap(16, 8, PixelFormat32bppARGB);
        {
            TGPGraphics g(&bitmap);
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

TEST(HatchFill, SolidStyleTakesTheForeColourOnPaths)
{
    // Transparent white fore: the rectangle shows the back colour, the path the (invisible) fore colour.
    TGPBitmap bitmap(16, 8, PixelFormat32bppARGB);
    {
        TGPGraphics g(&bitmap);
        g.SetPageUnit(UnitPixel);
        // The two fills sit side by side with the same arguments, which makes the difference
        // between rectangle and path visible in one bitmap.
        FillHatchRect(&g, TGPRectF{0, 0, 8, 8}, HatchStyleSolid, GPColor::Transparent, Back, false, false);
        TGPGraphicsPath path;
        path.AddRectangle(TGPRectF{8, 0, 8, 8});
        FillHatchPath(&g, &path, HatchStyleSolid, GPColor::Transparent, Back, false, false);
    }
    // Both start at values other than the expected ones, so a GetPixel that stores nothing is
    // noticed.
    ARGB rect = 0, path = 1;
    bitmap.GetPixel(4, 4, rect);
    bitmap.GetPixel(12, 4, path);
    EXPECT_EQ(Back, rect);
    // Painting with alpha 0 leaves the bitmap as it was, empty.
    EXPECT_EQ(0u, path);
}

TEST(HatchFill, PathFillFollowsTheFlags)
{
    // A path in the right half; the texture shifted with the world, the hatch on the device grid.
    for (const bool rotatable : {false, true}) {
        TGPBitmap bitmap(16, 8, PixelFormat32bppARGB);
        {
            TGPGraphics g(&bitmap);
            g.SetPageUnit(UnitPixel);
            g.TranslateTransform(3, 0);
            TGPGraphicsPath path;
            // World x 5 plus the shift of 3 is device x 8, where the right half begins.
            path.AddRectangle(TGPRectF{5, 0, 8, 8});
            // The temporary unique_ptr lives until the end of the full expression, so the raw
            // pointer is valid during the call.
            FillHatchPathInfo(&g, &path, std::make_unique<TGPHatchInfo>(HatchStyleWeave, Fore, Back).get(),
                              rotatable, false);
        }
        int wrong = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) {
                ARGB got = 0;
                bitmap.GetPixel(x, y, got);
                // Left of the path the bitmap must stay empty. Inside it, the texture is read 3
                // columns back and the hatch at the device column itself.
                const ARGB expected = x < 8 ? 0u : TileColour(HatchStyleWeave, rotatable ? x - 3 : x, y);
                wrong += got != expected;
            }
        EXPECT_EQ(0, wrong) << rotatable;
    }
}

TEST(HatchFill, CanvasFormNeverTurns)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage has undefined contents; without this the columns left of the rectangle could
    // not be compared with 0.
    image.fill(0);
    {
        // Painter and canvas are destroyed, the canvas first, before the image is read.
        QPainter painter(&image);
        TCanvas canvas(&painter);
        // The rectangle begins at 5, but the pattern is still counted from device column 0.
        FillHatchCanvas(&canvas, TRect{5, 0, 16, 16}, HatchStyleDiagonalBrick, Fore, Back);
    }
    int wrong = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            wrong += image.pixel(x, y) != (x < 5 ? 0u : TileColour(HatchStyleDiagonalBrick, x, y));
    EXPECT_EQ(0, wrong);
}

TEST(HatchFill, RecordsRoundTrip)
{
    struct Case
    {
        const char* name;
        // Values carry a type byte and are little-endian: 0x02 takes one byte, 0x03 two, 0x04 four
        // and 0x13 eight. So 0x04, 00 00 FF 7F reads as 0x7FFF0000, while 0xFFF0E68C is above the
        // signed 32-bit range and needs eight bytes. In version 10 an alpha of 255 takes two
        // bytes, as one signed byte ends at 127.
        QByteArray bytes;
        bool v10;
        THatchStyle style;
        ARGB fore, back;
        bool solid;
    } cases[] = {
        // Half-transparent fore in an Integer value, opaque back in the 64-bit form.
        {"current", Bytes({0x02, 40, 0x04, 0x00, 0x00, 0xFF, 0x7F, 0x13, 0x8C, 0xE6, 0xF0, 0xFF, 0, 0, 0, 0}),
         false, HatchStyleWeave, 0x7FFF0000, 0xFFF0E68C, false},
        {"back alpha 254",
         Bytes({0x02, 53, 0x13, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0x13, 0, 0, 0, 0xFE, 0, 0, 0, 0}), false,
         HatchStyleSolid, 0xFF000000, 0xFE000000, false},
        // Version 10: TColor values with red in the low byte and alphas of their own.
        {"version 10",
         Bytes({0x02, 3, 0x03, 0xFF, 0x00, 0x03, 0xFF, 0x00, 0x04, 0x00, 0x00, 0xFF, 0x00, 0x02, 0x40}), true,
         HatchStyleBackwardDiagonal, 0xFFFF0000, 0x400000FF, false},
    };
    for (const Case& c : cases) {
        // QBuffer needs an array it may modify, and the case is const; the copy has to outlive the
        // buffer.
        QByteArray data = c.bytes;
        QBuffer in(&data);
        in.open(QIODevice::ReadOnly);
        TGPHatchInfo info;
        {
            TReader reader(&in);
            if (c.v10)
                info.ReadV10(reader);
            else
                info.ReadV13(reader);
            // Shows that the whole record was consumed, since a field left unread would shift
            // everything stored after it.
            EXPECT_TRUE(reader.EndOfStream()) << c.name;
        }
        EXPECT_EQ(c.style, info.HatchStyle()) << c.name;
        EXPECT_EQ(c.fore, info.ForeColor()) << c.name;
        EXPECT_EQ(c.back, info.BackColor()) << c.name;
        EXPECT_EQ(c.solid, info.IsSolidFill()) << c.name;
        // The version 10 bytes are read here but not compared with the output of Write.
        if (c.v10)
            continue;
        QByteArray written;
        QBuffer out(&written);
        out.open(QIODevice::WriteOnly);
        {
            // The writer goes out of scope before its bytes are compared.
            TWriter writer(&out);
            info.Write(writer);
        }
        EXPECT_EQ(Hex(c.bytes), Hex(written)) << c.name;
    }
    // A cross hatch with two opaque colours counts as solid, whereas the solid style with a back
    // alpha of 254 above does not: the result follows the alphas and not the style.
    EXPECT_TRUE(TGPHatchInfo(HatchStyleCross, 0xFF000000, 0xFFFFFFFF).IsSolidFill());
    const TGPHatchInfo defaults;
    EXPECT_EQ(HatchStyleBackwardDiagonal, defaults.HatchStyle());
    EXPECT_EQ(0xFFBFBF00u, defaults.ForeColor());
    EXPECT_EQ(0xFFF0E68Cu, defaults.BackColor());
}

} // namespace HatchFillTest
