/*
 * Checks gradient fills of rectangles and paths, the records that store them, the colour strips
 * and the hue spectrum. The painting tests fill a bitmap and compare chosen pixels, with a
 * tolerance where the colour runs and exactly where it must be plain. The record tests read
 * hand-written bytes, compare the fields and, for the current form, write them back. Colours in
 * memory are ARGB, while the older records and TColorInfo keep red in the low byte, so conversion
 * is part of what is tested.
 */
#include "graphics/GdiPBlendFill.h"
#include "FillsPaintSupport.h"
#include "TestSupport.h"
#include "foundation/Filer.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace GdiPBlendFillTest {

namespace {

constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Blue = 0xFF0000FF;
constexpr ARGB White = 0xFFFFFFFF;

// A point in the coordinates of the filled rectangle. Tolerance 0 demands the exact colour;
// gradients need some room because a pixel near an end is already slightly mixed.
struct TProbe
{
    float X, Y;
    ARGB Expected;
    int Tolerance;
};

} // namespace

// A 20 x 10 mm rectangle at 600 dpi, colour 1 red, colour 2 blue.
TEST(GdiPBlendFill, StylesPaintTheirGeometry)
{
    // The mixed colours follow from the distances. Halfway down, red and blue are equal:
    // 0xFF800080. In the centred rectangle, x = 25 is a quarter of the way from the edge to the
    // centre at 100, so about a quarter is blue: 0x41 = 65 of 255. In the middle of the forward
    // diagonal a fifth is red: 0x33 = 51.
    struct Case
    {
        const char* name;
        // An int, so that the table can also hold 31, a number without a style. Such a fill must
        // paint nothing and leave the canvas white.
        int style;
        std::vector<TProbe> probes;
    } cases[] = {
        {"vertical ends", bfVert, {{100, 1, Red, 12}, {100, 99, Blue, 12}, {5, 50, 0xFF800080, 6}}},
        {"vertical mirrored middle", bfVertM, {{100, 1, Red, 12}, {100, 50, Blue, 6}, {100, 99, Red, 12}}},
        {"horizontal reversed", bfHorzR, {{1, 50, Blue, 12}, {199, 50, Red, 12}}},
        // The whole rectangle carries the gradient: no flat colour-1 border.
        {"centred rectangle", bfRectM, {{100, 50, Blue, 12}, {25, 50, 0xFFBE0041, 24}}},
        // Outside the centred 10 x 10 mm square the area is plain colour 1.
        {"centred square on a wide rectangle",
         bfSquareM,
         {{25, 50, Red, 0}, {175, 50, Red, 0}, {100, 50, Blue, 12}}},
        {"rectangle from the top-left corner", bfRectTL, {{1, 1, Blue, 16}, {199, 99, Red, 16}}},
        {"square from the bottom-right corner", bfSquareBR, {{199, 99, Blue, 16}, {25, 50, Red, 0}}},
        {"circle", bfCircular, {{100, 50, Blue, 12}, {100, 2, Red, 24}, {30, 10, Red, 0}}},
        {"conic right and left", bfConic, {{195, 50, Blue, 4}, {5, 50, Red, 0}, {100.5f, 5, 0xFF800080, 0}}},
        {"to the outside: colour 1 in the centre", bfToOuter, {{100, 50, Red, 12}, {1, 50, Blue, 24}}},
        {"to the inside: colour 2 in the centre", bfToInner, {{100, 50, Blue, 12}, {1, 50, Red, 24}}},
        {"diagonal from the top left", bfDiagTL, {{2, 2, Red, 16}, {198, 98, Blue, 16}}},
        {"diagonal from the bottom left", bfDiagBL, {{2, 98, Red, 16}, {198, 2, Blue, 16}}},
        // Colour 1 in both corners of the forward diagonal, mostly colour 2 between them.
        {"forward diagonal to the inside",
         bfDiagForew,
         {{1, 1, Red, 16}, {199, 99, Red, 16}, {100, 50, 0xFF3300CC, 12}}},
        {"plain colour 2", bfColor2, {{1, 1, Blue, 0}, {199, 99, Blue, 0}}},
        {"no such style", 31, {{1, 1, White, 0}, {100, 50, White, 0}, {199, 99, White, 0}}},
    };
    for (const Case& c : cases) {
        // Larger than the 200 x 100 rectangle, which leaves a margin on the right and below where
        // spilled paint would show.
        TFillCanvas canvas(220, 110);
        FillRectBlend(canvas.Graphics.get(), {0, 0, 200, 100}, Red, Blue, TBlendFillType(c.style));
        for (const TProbe& p : c.probes) {
            const ARGB got = canvas.At(p.X, p.Y);
            EXPECT_TRUE(Near(got, p.Expected, p.Tolerance))
                << c.name << " at " << p.X << ", " << p.Y << ": " << Argb(got).toStdString();
        }
        // The brush reaches beyond the rectangle, the clip does not.
        EXPECT_EQ(White, canvas.At(205, 50)) << c.name;
        EXPECT_EQ(White, canvas.At(100, 105)) << c.name;
        // The fill must not leave the graphics with an empty clip, or later drawing would vanish.
        EXPECT_TRUE(canvas.Graphics->IsClipEmpty() == false) << c.name;
    }
}

// Wedge k of the fan shows channel-wise Round(ch2 + (ch1 - ch2) * k / 128),
// ties to even, above the centre and mirrored below it.
TEST(GdiPBlendFill, ConicRampRoundsHalvesToEven)
{
    // Red runs from 0 to 1 and blue from 0x80 to 0x7F, so both hit an exact half at k = 64: red
    // 0.5 goes down to 0, blue 127.5 goes up to 128. Neither truncating nor rounding halves up
    // gives both results.
    const ARGB c1 = 0xFF01C87F, c2 = 0xFF000A80;
    TGPBitmap bitmap(1000, 1000, PixelFormat32bppARGB);
    TMyGraphics g(&bitmap);
    FillRectBlend(&g, {0, 0, 1000, 1000}, c1, c2, bfConic);
    int wrong = 0;
    for (int k = 1; k <= 128; ++k) {
        ARGB expected = 0xFF000000;
        // Blue, green and red in turn; alpha is already set in expected. For green at k = 64 the
        // sum is 10 + 190 * 64 / 128 = 105. nearbyint takes ties to even in the default rounding
        // mode.
        for (int shift = 0; shift < 24; shift += 8) {
            const double ch1 = (c1 >> shift) & 0xFF, ch2 = (c2 >> shift) & 0xFF;
            expected |= ARGB(std::nearbyint(ch2 + (ch1 - ch2) * k / 128.0)) << shift;
        }
        // The middle of wedge k, as 128 wedges share half a turn. The minus sign leads upwards,
        // since y grows downwards. At radius 450 a wedge is about 11 pixels wide, so cutting the
        // coordinates to whole pixels stays inside it.
        const double a = -(k - 0.5) * std::numbers::pi / 128;
        for (const int side : {1, -1}) {
            ARGB got = 0;
            bitmap.GetPixel(int(500 + 450 * std::cos(a)), int(500 + side * 450 * std::sin(a)), got);
            if (got != expected) {
                ++wrong;
                ADD_FAILURE() << "wedge " << k << " side " << side << ": " << Argb(got).toStdString()
                              << " instead of " << Argb(expected).toStdString();
            }
        }
    }
    EXPECT_EQ(0, wrong);
    // Red 0 -> 1 in the middle wedge is a tie: it stays 0.
    ARGB middle = 0;
    // Two pixels right of the vertical through the centre, which is in wedge 64, the last one
    // before the vertical.
    bitmap.GetPixel(502, 50, middle);
    EXPECT_EQ(0x00u, (middle >> 16) & 0xFF);
}

TEST(GdiPBlendFill, PathFillKeepsToThePath)
{
    // The rectangle sets the gradient and the path only limits it. The linear probe at x = 60 is
    // 30 percent of the way across 200, hence 0xB3 red and 0x4C blue, although the ellipse begins
    // at 40. The point (20, 50) is inside the rectangle but outside the path and must stay white.
    // The centred square begins at x = 50, so x = 45 shows plain colour 1.
    struct Case
    {
        const char* name;
        TBlendFillType style;
        std::vector<TProbe> probes;
    } cases[] = {
        {"linear", bfHorz, {{60, 50, 0xFFB3004C, 8}, {20, 50, White, 0}, {180, 50, White, 0}}},
        {"conic", bfConic, {{60, 50, Red, 0}, {140, 50, Blue, 4}, {20, 50, White, 0}}},
        {"square styles: colour 1 outside the square, inside the path",
         bfSquareM,
         {{45, 50, Red, 0}, {100, 50, Blue, 12}, {20, 50, White, 0}}},
        {"to the inside on the path itself", bfToInner, {{100, 50, Blue, 12}, {20, 50, White, 0}}},
    };
    for (const Case& c : cases) {
        TFillCanvas canvas(220, 110);
        TGPGraphicsPath path;
        path.AddEllipse(TGPRectF{40, 0, 120, 100});
        const TBlendInfo info(c.style, Red, Blue);
        FillPathBlend(canvas.Graphics.get(), &path, {0, 0, 200, 100}, &info);
        for (const TProbe& p : c.probes) {
            const ARGB got = canvas.At(p.X, p.Y);
            EXPECT_TRUE(Near(got, p.Expected, p.Tolerance))
                << c.name << " at " << p.X << ", " << p.Y << ": " << Argb(got).toStdString();
        }
    }
}

TEST(GdiPBlendFill, RecordKeepsEveryAlpha)
{
    // Alpha 0x7F fits an Integer value (4), alpha 0x80 takes the 64-bit form (19).
    const QByteArray golden =
        Bytes({0x04, 0x33, 0x22, 0x11, 0x7F, 0x13, 0x66, 0x55, 0x44, 0x80, 0, 0, 0, 0, 0x02, 20});
    QByteArray data = golden;
    QBuffer in(&data);
    in.open(QIODevice::ReadOnly);
    TBlendInfo info;
    {
        TReader reader(&in);
        info.Read(reader);
    }
    EXPECT_EQ(0x7F112233u, info.Color1());
    EXPECT_EQ(0x80445566u, info.Color2());
    EXPECT_EQ(bfConic, info.Fill());
    EXPECT_FALSE(info.IsSolidFill());

    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    {
        // The writer's block ends before the bytes are compared.
        TWriter writer(&out);
        info.Write(writer);
    }
    EXPECT_EQ(Hex(golden), Hex(written));
}

TEST(GdiPBlendFill, LegacyRecordsBecomeArgb)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        // A member pointer lets one loop run the readers of three record versions.
        void (TBlendInfo::*read)(TReader&);
        ARGB color1, color2;
        TBlendFillType fill;
    } cases[] = {
        // Colours with red in the low byte; old style 3 is horizontal.
        {"version 2", Bytes({0x03, 0xFF, 0x00, 0x04, 0x00, 0x00, 0xFF, 0x00, 0x02, 3}), &TBlendInfo::ReadV2,
         0xFFFF0000, 0xFF0000FF, bfHorz},
        {"version 2, style past the old table", Bytes({0x02, 0, 0x02, 0, 0x02, 9}), &TBlendInfo::ReadV2,
         0xFF000000, 0xFF000000, bfVert},
        {"version 3, transparent marker",
         Bytes({0x04, 0xFF, 0xFF, 0xFF, 0x10, 0x04, 0x00, 0xFF, 0x00, 0x00, 0x02, 20}), &TBlendInfo::ReadV3,
         0x00FFFFFF, 0xFF00FF00, bfConic},
        {"version 10, alphas of their own",
         Bytes({0x03, 0xFF, 0x00, 0x02, 0x00, 0x03, 0x80, 0x00, 0x02, 0x40, 0x02, 2}), &TBlendInfo::ReadV10,
         0x80FF0000, 0x40000000, bfVert},
    };
    // Version 10 stores both colours, then both alphas, then the style. Alpha 128 needs the
    // two-byte form 03 80 00 because a one-byte value ends at 127; with the colour 255 it gives
    // 0x80FF0000. The version 3 marker 0x10 in the top byte yields alpha 0 instead of an opaque
    // colour.
    for (const Case& c : cases) {
        QByteArray data = c.bytes;
        QBuffer in(&data);
        in.open(QIODevice::ReadOnly);
        TReader reader(&in);
        TBlendInfo info;
        (info.*c.read)(reader);
        EXPECT_EQ(Argb(c.color1), Argb(info.Color1())) << c.name;
        EXPECT_EQ(Argb(c.color2), Argb(info.Color2())) << c.name;
        EXPECT_EQ(c.fill, info.Fill()) << c.name;
        // Such records sit inside longer streams, so a reader that takes too few bytes would shift
        // everything after it.
        EXPECT_TRUE(reader.EndOfStream()) << c.name;
    }
}

TEST(GdiPBlendFill, DisplayNames)
{
    EXPECT_EQ(QStringLiteral("einfarbig 1"), BlendFillName(bfColor1));
    EXPECT_EQ(QStringLiteral("nach außen"), BlendFillName(bfToOuter));
    // The leading space belongs to the expected name.
    EXPECT_EQ(QStringLiteral(" diag. \\ nach innen"), BlendFillName(bfDiagBackw));
    EXPECT_EQ(QString(), BlendFillName(TBlendFillType(31)));
}

TEST(GdiPBlendFill, ColourSegmentsRunClockwise)
{
    const ARGB green = 0xFF00FF00;
    const TGPColors colours = {Red, green, Blue};
    struct Case
    {
        const char* name;
        // The four functions share this signature, so one loop covers the four sides. The index is
        // passed by reference and moves on with the segments painted.
        void (*fill)(TGPBitmap*, const TGPRectF&, const TGPColors&, int32_t&, int32_t, float);
        TGPRectF rect;
        // The ends of the first segment painted: where the current colour (Red) and the next (green) show.
        int currentX, currentY, nextX, nextY;
    } cases[] = {
        {"top, left to right", FillColorSegmentsLeftToRightBitmap, {0, 0, 100, 10}, 1, 5, 48, 5},
        {"right, top to bottom", FillColorSegmentsTopToBottomBitmap, {0, 0, 10, 100}, 5, 1, 5, 48},
        {"bottom, right to left", FillColorSegmentsRightToLeftBitmap, {0, 0, 100, 10}, 98, 5, 52, 5},
        {"left, bottom to top", FillColorSegmentsBottomToTopBitmap, {0, 0, 10, 100}, 5, 98, 5, 52},
    };
    for (const Case& c : cases) {
        TGPBitmap bitmap(100, 100, PixelFormat32bppARGB);
        int32_t index = 0;
        // The first segment covers 50 of the 100 pixels and fades from red to green. Left to
        // right, x = 1 is still red and x = 48 nearly green; right to left the same ends are at 98
        // and 52.
        c.fill(&bitmap, c.rect, colours, index, 2, 40); // 2 x 40 does not fill 100: corrected to 50
        // Two segments move the index from 0 to 2, so a further side that is given the same
        // variable goes on with the third colour.
        EXPECT_EQ(2, index) << c.name;
        ARGB current = 0, next = 0;
        bitmap.GetPixel(c.currentX, c.currentY, current);
        bitmap.GetPixel(c.nextX, c.nextY, next);
        EXPECT_TRUE(Near(current, Red, 24)) << c.name << ": " << Argb(current).toStdString();
        EXPECT_TRUE(Near(next, green, 24)) << c.name << ": " << Argb(next).toStdString();
    }
    TGPBitmap bitmap(10, 10, PixelFormat32bppARGB);
    int32_t index = 2;
    // With a count of 0 nothing is painted and the index stays. The 1 in untouched makes sure that
    // the 0 really comes from the bitmap.
    FillColorSegmentsLeftToRightBitmap(&bitmap, {0, 0, 10, 10}, colours, index, 0, 10);
    ARGB untouched = 1;
    bitmap.GetPixel(5, 5, untouched);
    EXPECT_EQ(0u, untouched);
    EXPECT_EQ(2, index);
    FillColorSegmentsLeftToRightBitmap(&bitmap, {0, 0, 10, 10}, colours, index, 1, 10);
    EXPECT_EQ(0, index); // wraps after the last colour
}

TEST(GdiPBlendFill, HueSpectrum)
{
    // 121 pixels make 120 steps, 20 for each sixth of the colour circle: yellow at 20, cyan at 60,
    // blue at 80. The last pixel, 120, is red again.
    TGPBitmap bitmap(121, 4, PixelFormat32bppARGB);
    {
        TGPGraphics g(&bitmap);
        FillHueSpectrum(&g, {0, 0, 121, 4});
    }
    const struct
    {
        int x;
        ARGB expected;
    } probes[] = {{0, 0xFFFF0000}, {20, 0xFFFFFF00}, {60, 0xFF00FFFF}, {80, 0xFF0000FF}, {120, 0xFFFF0000}};
    for (const auto& p : probes) {
        ARGB got = 0;
        bitmap.GetPixel(p.x, 2, got);
        EXPECT_TRUE(Near(got, p.expected, 12)) << p.x << ": " << Argb(got).toStdString();
    }
}

TEST(GdiPBlendFill, FocusWidensTheCentreColour)
{
    // Halfway between centre and edge: a mix without focus, plain colour 2 inside the focus.
    for (const bool focus : {false, true}) {
        TFillCanvas canvas(220, 110);
        FillRectBlend(canvas.Graphics.get(), {0, 0, 200, 100}, Red, Blue, bfCircular, focus, 0.75f, 0.75f);
        // The point is 25 pixels above the centre of a circle of radius 50. A focus of 0.75
        // extends the plain centre to 37.5 pixels, which includes it.
        const ARGB got = canvas.At(100, 25);
        // Works in both directions: with focus the pixel must be blue, without it the pixel must
        // not be.
        EXPECT_EQ(focus, Near(got, Blue, 4)) << focus << ": " << Argb(got).toStdString();
    }
}

TEST(GdiPBlendFill, LegacyColourInfoFillsInsideItsClip)
{
    TColorInfo info;
    info.ciColor1 = 0x0000FF; // red in the low byte
    info.ciColor2 = 0x0000FF;
    info.ciFill = bfColor1;
    TFillCanvas canvas(220, 110);
    // The first rectangle is the clip, the second the area to fill. The point (150, 50) is in the
    // second only and must stay white.
    FillRectBlendColorInfo(canvas.Graphics.get(), {0, 0, 100, 100}, {0, 0, 200, 100}, info);
    EXPECT_EQ(Red, canvas.At(50, 50));
    EXPECT_EQ(White, canvas.At(150, 50));
    TGPGraphicsPath path;
    path.AddEllipse(TGPRectF{100, 0, 100, 100});
    // With red in the low byte, 0xFF0000 is blue.
    info.ciColor1 = 0xFF0000;
    FillPathBlendColorInfo(canvas.Graphics.get(), &path, {0, 0, 200, 100}, info);
    EXPECT_EQ(Blue, canvas.At(150, 50));
    // Inside the ellipse's bounding box but outside its curve, so only a fill that follows the
    // path leaves it white.
    EXPECT_EQ(White, canvas.At(102, 3));
    EXPECT_EQ(Red, canvas.At(50, 50));
}

} // namespace GdiPBlendFillTest
