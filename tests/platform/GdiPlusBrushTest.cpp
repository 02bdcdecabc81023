/*
 * Paints brushes onto small images and compares the pixels with patterns written out in the tests.
 * Canvas supplies an image in one known colour, Fill covers it with the brush through a painter,
 * and CountPixels or Row turns the outcome into a number or a string of letters. Hatches must stay
 * fixed to device pixels, whereas textures follow both the world transform and their own. Invalid
 * brushes must report a status and leave the image as it was. A last test holds a solid fill of a
 * long text path against QPainter's own fill.
 */
#include "platform/gdiplus/GdiPlusBrush.h"

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <gtest/gtest.h>

#include <string>

namespace GdiPlusBrushTest {

namespace {

// The colour of untouched pixels. It must differ from the fore, back and texel colours that the
// tests look for, or unpainted pixels would be counted as painted.
constexpr QRgb Paper = 0xFF102030;

QImage Canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Paper);
    return image;
}

QPainterPath Rect(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

// The area is given in device pixels and spans the whole image; worldToDevice reaches only the
// brush, so it can shift the pattern but not the covered area. The painter ends on return, before
// callers read pixels.
void Fill(QImage& image, const TGPBrush& brush, const QTransform& worldToDevice = QTransform())
{
    QPainter painter(&image);
    brush.FillArea(painter, Rect(0, 0, image.width(), image.height()), worldToDevice);
}

int CountPixels(const QImage& image, QRgb color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == color;
    return n;
}

// ---------------------------------------------------------------- hatch

TEST(GdiPlusHatchBrush, PercentStylesHaveTheirDensity)
{
    // An 8 x 8 canvas is exactly one tile, so each count is the percentage of 64 rounded to the
    // nearest whole: 5 % is 3.2, hence 3, and 70 % is 44.8, hence 45.
    const struct
    {
        THatchStyle Style;
        int Fore; // of 64
    } cases[] = {
        {HatchStyle05Percent, 3},  {HatchStyle10Percent, 6},  {HatchStyle20Percent, 13},
        {HatchStyle25Percent, 16}, {HatchStyle30Percent, 19}, {HatchStyle40Percent, 26},
        {HatchStyle50Percent, 32}, {HatchStyle60Percent, 38}, {HatchStyle70Percent, 45},
        {HatchStyle75Percent, 48}, {HatchStyle80Percent, 51}, {HatchStyle90Percent, 58},
    };
    for (const auto& c : cases) {
        QImage image = Canvas(8, 8);
        Fill(image, TGPHatchBrush(c.Style, 0xFFFF0000, 0xFF0000FF));
        EXPECT_EQ(CountPixels(image, 0xFFFF0000), c.Fore) << c.Style;
        // The two counts add up to 64, so no pixel may keep the paper colour or hold a blend of
        // both.
        EXPECT_EQ(CountPixels(image, 0xFF0000FF), 64 - c.Fore) << c.Style;
    }
    // 50 % is the one-pixel checkerboard.
    QImage image = Canvas(8, 8);
    Fill(image, TGPHatchBrush(HatchStyle50Percent, 0xFFFFFFFF, 0xFF000000));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(image.pixel(x, y) == 0xFFFFFFFF, (x + y) % 2 == 0) << x << "," << y;
}

TEST(GdiPlusHatchBrush, NamedShapes)
{
    // Rows of the tile as fore (X) and back (.) pixels.
    const struct
    {
        THatchStyle Style;
        const char* Rows[8];
    } cases[] = {
        {HatchStyleHorizontal,
         {"XXXXXXXX", "........", "........", "........", "........", "........", "........", "........"}},
        {HatchStyleVertical,
         {"X.......", "X.......", "X.......", "X.......", "X.......", "X.......", "X.......", "X......."}},
        {HatchStyleForwardDiagonal,
         {"X.......", ".X......", "..X.....", "...X....", "....X...", ".....X..", "......X.", ".......X"}},
        {HatchStyleBackwardDiagonal,
         {".......X", "......X.", ".....X..", "....X...", "...X....", "..X.....", ".X......", "X......."}},
        {HatchStyleSmallCheckerBoard,
         {"XX..XX..", "XX..XX..", "..XX..XX", "..XX..XX", "XX..XX..", "XX..XX..", "..XX..XX", "..XX..XX"}},
        {HatchStyleLargeCheckerBoard,
         {"XXXX....", "XXXX....", "XXXX....", "XXXX....", "....XXXX", "....XXXX", "....XXXX", "....XXXX"}},
    };
    for (const auto& c : cases) {
        QImage image = Canvas(8, 8);
        Fill(image, TGPHatchBrush(c.Style, 0xFFFFFFFF, 0xFF000000));
        for (int y = 0; y < 8; ++y) {
            // A row is compared as text so that a failure prints the pattern that was painted.
            std::string row;
            for (int x = 0; x < 8; ++x)
                row += image.pixel(x, y) == 0xFFFFFFFF ? 'X' : '.';
            EXPECT_EQ(row, c.Rows[y]) << "style " << c.Style << " row " << y;
        }
    }
}

TEST(GdiPlusHatchBrush, AlignedToDevicePixelsWhateverTheTransform)
{
    // A fractional shift, a turn and an uneven scale: if any of them reached the pattern, the
    // pixels would leave the grid or blur.
    QTransform turned;
    turned.translate(3.5, -2.25);
    turned.rotate(30);
    turned.scale(1.7, 0.6);
    const QTransform transforms[] = {QTransform(), turned};
    for (int style = HatchStyleMin; style <= HatchStyleMax; ++style) {
        // Expected pixels come from the brush's own table, so this test checks placement; the
        // shapes themselves are checked in the tests above. The null check must come first because
        // the rows are read below.
        const uint8_t* rows = gdip::HatchTileRows(style);
        ASSERT_NE(rows, nullptr) << style;
        for (const QTransform& t : transforms) {
            // Twice the tile size in both directions, so the repeat is covered too. The highest
            // bit of a row byte is the leftmost pixel: x = 10 gives 10 % 8 = 2 and tests 0x80 >> 2
            // = 0x20.
            QImage image = Canvas(16, 16);
            Fill(image, TGPHatchBrush(THatchStyle(style), 0xFFFFFFFF, 0xFF000000), t);
            // Mismatches are summed so that a wrong style gives one failure per transform instead
            // of up to 256.
            int wrong = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    wrong += (image.pixel(x, y) == 0xFFFFFFFF) != bool(rows[y % 8] & (0x80 >> (x % 8)));
            EXPECT_EQ(wrong, 0) << "style " << style;
        }
    }
}

TEST(GdiPlusHatchBrush, ForeOverBack)
{
    QImage image = Canvas(8, 1);
    Fill(image, TGPHatchBrush(HatchStyleVertical, 0x80FF0000, 0xFF0000FF));
    // In the vertical style only column 0 of the tile is fore, so pixel 0 shows the line and pixel
    // 1 the back colour.
    const QColor fore = image.pixelColor(0, 0), back = image.pixelColor(1, 0);
    EXPECT_EQ(back.rgba(), 0xFF0000FFu);
    EXPECT_EQ(fore.alpha(), 255);
    // Fore has alpha 0x80, 128 of 255, and lies over the opaque back: red becomes 128 and blue 255
    // - 128 = 127. The tolerance of 1 allows for rounding in the blend.
    EXPECT_NEAR(fore.red(), 128, 1);
    EXPECT_NEAR(fore.blue(), 127, 1);

    // A transparent back colour leaves the target showing between the lines.
    image = Canvas(8, 1);
    Fill(image, TGPHatchBrush(HatchStyleVertical, 0xFFFF0000, 0));
    EXPECT_EQ(image.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(1, 0), Paper);
}

TEST(GdiPlusHatchBrush, StyleOutsideTheTableIsInvalidAndPaintsNothing)
{
    // The cast lets a number through that names no style, so the brush itself has to reject it.
    // Both ends of the range are tried.
    for (const int style : {-1, int(HatchStyleTotal)}) {
        const TGPHatchBrush brush(THatchStyle(style), 0xFFFFFFFF, 0xFF000000);
        EXPECT_EQ(brush.GetLastStatus(), InvalidParameter) << style;
        EXPECT_EQ(gdip::HatchTileRows(style), nullptr);
        QImage image = Canvas(8, 8);
        Fill(image, brush);
        EXPECT_EQ(CountPixels(image, Paper), 64) << style;
    }
    const TGPHatchBrush brush(HatchStyleCross, 0xFF112233);
    // Both start at 0, which is neither expected value, so a getter that wrote nothing would be
    // noticed. The back colour was not passed and must come out as black.
    ARGB fore = 0, back = 0;
    brush.GetForegroundColor(fore);
    brush.GetBackgroundColor(back);
    EXPECT_EQ(fore, 0xFF112233u);
    EXPECT_EQ(back, GPColor::Black);
    EXPECT_EQ(brush.GetLastStatus(), Ok);
}

// ---------------------------------------------------------------- texture

// A 2 x 2 texture of the letters A B / C D.
const QRgb Texel[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};

QImage Letters()
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, Texel[0]);
    image.setPixel(1, 0, Texel[1]);
    image.setPixel(0, 1, Texel[2]);
    image.setPixel(1, 1, Texel[3]);
    return image;
}

// Turns one image row into letters. Any colour that is not a texel becomes '.', the paper colour
// included.
std::string Row(const QImage& image, int y)
{
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
        char ch = '.';
        for (int k = 0; k < 4; ++k)
            if (image.pixel(x, y) == Texel[k])
                ch = char('A' + k);
        row += image.pixel(x, y) == Paper ? '.' : ch;
    }
    return row;
}

TEST(GdiPlusTextureBrush, WrapModes)
{
    // In the flip modes every second tile is mirrored, so AB is followed by BA. With the world
    // moved right by 1, device column 0 is world column -1, the last column of the tile to the
    // left, and the row starts with B. Scaling by 2 must repeat texels whole, as a blended colour
    // would match no letter.
    const struct
    {
        TWrapMode Mode;
        QTransform WorldToDevice;
        const char* Rows[4];
    } cases[] = {
        {WrapModeTile, QTransform(), {"ABAB", "CDCD", "ABAB", "CDCD"}},
        {WrapModeTileFlipX, QTransform(), {"ABBA", "CDDC", "ABBA", "CDDC"}},
        {WrapModeTileFlipY, QTransform(), {"ABAB", "CDCD", "CDCD", "ABAB"}},
        {WrapModeTileFlipXY, QTransform(), {"ABBA", "CDDC", "CDDC", "ABBA"}},
        // Tiles start at the world origin.
        {WrapModeTile, QTransform::fromTranslate(1, 0), {"BABA", "DCDC", "BABA", "DCDC"}},
        {WrapModeTile, QTransform::fromScale(2, 2), {"AABB", "AABB", "CCDD", "CCDD"}},
        // Clamp: the texture once, nothing outside.
        {WrapModeClamp, QTransform(), {"AB..", "CD..", "....", "...."}},
        {WrapModeClamp, QTransform::fromTranslate(1, 1), {"....", ".AB.", ".CD.", "...."}},
    };
    for (const auto& c : cases) {
        QImage image = Canvas(4, 4);
        const TGPTextureBrush brush(Letters(), c.Mode);
        Fill(image, brush, c.WorldToDevice);
        for (int y = 0; y < 4; ++y)
            EXPECT_EQ(Row(image, y), c.Rows[y]) << "mode " << c.Mode << " row " << y;
    }
}

TEST(GdiPlusTextureBrush, OwnTransformTurnsTheTiles)
{
    // For the quarter turn, device pixel (0, 0) has its centre at (0.5, 0.5) and maps back to u =
    // 0.5, v = -0.5. The negative v wraps to the second texture row, so the pixel is C; its right
    // neighbour has v = -1.5 and is A.
    const struct
    {
        void (*Setup)(TGPTextureBrush&);
        const char* Rows[4];
    } cases[] = {
        // Turned a quarter clockwise: texel (u, v) lands on (-v, u).
        {[](TGPTextureBrush& b) { b.RotateTransform(90); }, {"CACA", "DBDB", "CACA", "DBDB"}},
        {[](TGPTextureBrush& b) { b.TranslateTransform(0, 1); }, {"CDCD", "ABAB", "CDCD", "ABAB"}},
        {[](TGPTextureBrush& b) {
             b.RotateTransform(90);
             // After the reset the earlier rotation must leave no trace, so the plain tiling is
             // expected.
             b.ResetTransform();
         },
         {"ABAB", "CDCD", "ABAB", "CDCD"}},
        {[](TGPTextureBrush& b) {
             // The matrix is gone once the lambda returns, while the brush paints later, so the
             // brush has to hold its own copy.
             TGPMatrix m;
             m.Scale(2, 1);
             b.SetTransform(&m);
         },
         {"AABB", "CCDD", "AABB", "CCDD"}},
    };
    for (const auto& c : cases) {
        TGPTextureBrush brush(Letters());
        c.Setup(brush);
        QImage image = Canvas(4, 4);
        Fill(image, brush);
        // The distance from the start of the array gives the case number, as the cases have no
        // names.
        for (int y = 0; y < 4; ++y)
            EXPECT_EQ(Row(image, y), c.Rows[y]) << "case " << (&c - cases) << " row " << y;
    }

    // The brush turns with the world as well; a clone keeps the transform.
    TGPTextureBrush brush(Letters());
    // The brush's -90 degrees and the world's +90 cancel, so the plain tiling shows. It is the
    // clone that paints, so a lost transform would show turned tiles.
    brush.RotateTransform(-90);
    std::unique_ptr<TGPBrush> clone(brush.Clone());
    QImage image = Canvas(4, 4);
    Fill(image, *clone, QTransform().rotate(90));
    EXPECT_EQ(Row(image, 0), "ABAB");
    EXPECT_EQ(Row(image, 1), "CDCD");
    TGPMatrix m;
    EXPECT_EQ(brush.GetTransform(&m), Ok);
    float e[6];
    m.GetElements(e);
    // Element 1 is the sine of the angle, -1 for -90 degrees.
    EXPECT_NEAR(e[1], -1, 1e-6);
}

TEST(GdiPlusTextureBrush, Statuses)
{
    // The cast selects the constructor that takes an image, since a bare nullptr does not say
    // which type is meant.
    const TGPTextureBrush none(static_cast<const TGPImage*>(nullptr));
    EXPECT_EQ(none.GetLastStatus(), InvalidParameter);
    QImage image = Canvas(4, 4);
    Fill(image, none);
    EXPECT_EQ(CountPixels(image, Paper), 16);

    TGPTextureBrush brush(Letters());
    EXPECT_EQ(brush.GetWrapMode(), WrapModeTile);
    EXPECT_EQ(brush.SetWrapMode(TWrapMode(5)), InvalidParameter);
    EXPECT_EQ(brush.SetTransform(nullptr), InvalidParameter);
    // Reading the status also clears it: the first call returns the failure, the second Ok.
    EXPECT_EQ(brush.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(brush.GetLastStatus(), Ok);
    EXPECT_EQ(brush.SetWrapMode(WrapModeTileFlipX), Ok);
    // The rejected mode did not stick and the brush stays usable after errors.
    EXPECT_EQ(brush.GetWrapMode(), WrapModeTileFlipX);
}

} // namespace

// A wide path of many figures (a line of text) is filled group by group; the pixels are those of
// one fill, for either fill rule, with and without a clip.
TEST(GdiPlusBrushTest, AWideManyFigurePathFillsAsOnePath)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(15);
    QPainterPath text;
    text.addText(3.3, 24.6, font, QStringLiteral("Artikel 123 mit Schatten, ffi Wörter"));
    // The same outline with its curves flattened to straight lines, so that both curved and purely
    // straight paths are tried.
    QPainterPath flat;
    for (const QPolygonF& polygon : text.toSubpathPolygons())
        flat.addPolygon(polygon);
    // If the font yielded no outlines, two blank images would compare equal; this stops the test
    // first.
    ASSERT_GT(flat.elementCount(), 64);
    const TGPSolidBrush brush(0xFF204080);
    for (const QPainterPath& area : {text, flat})
        for (Qt::FillRule rule : {Qt::OddEvenFill, Qt::WindingFill})
            for (bool clip : {false, true}) {
                QPainterPath p = area;
                p.setFillRule(rule);
                QImage expected = Canvas(300, 40), actual = Canvas(300, 40);
                {
                    // Each painter lives in its own block and so has finished before the images
                    // are compared.
                    QPainter painter(&expected);
                    painter.setRenderHint(QPainter::Antialiasing);
                    if (clip)
                        painter.setClipRect(QRectF(40.5, 8, 150, 20));
                    painter.fillPath(p, QColor(0x20, 0x40, 0x80));
                }
                {
                    QPainter painter(&actual);
                    painter.setRenderHint(QPainter::Antialiasing);
                    if (clip)
                        painter.setClipRect(QRectF(40.5, 8, 150, 20));
                    // The painter's clip and antialiasing must stay in force inside FillArea. The
                    // clip's left edge at 40.5 falls in the middle of a pixel.
                    brush.FillArea(painter, p, QTransform());
                }
                // Equality is exact on purpose. Were two groups to touch the same edge pixel, its
                // partial coverage would be blended twice and come out darker than in a single
                // fill.
                EXPECT_TRUE(actual == expected) << rule << " " << clip << " " << p.elementCount();
            }
}

} // namespace GdiPlusBrushTest
