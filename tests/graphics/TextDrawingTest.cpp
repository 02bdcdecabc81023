// Text drawing of the engine, checked on the pixels it paints.
#include "GraphicsTestSupport.h"

#include "foundation/StringList.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <functional>

namespace TextDrawingTest {

namespace {

// ARGB and QRgb share the layout 0xAARRGGBB, so these values can be compared directly with QImage
// pixels.
constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Blue = 0xFF0000FF;

// Draws on a white bitmap through a pixel-mode engine and returns the pixels.
QImage Render(int w, int h, const std::function<void(TMyGraphics&)>& draw)
{
    TGPBitmap bitmap(w, h, PixelFormat32bppARGB);
    {
        // The inner block ends the graphics object before the pixels are read, so no drawing is
        // still pending, and the bitmap outlives it.
        TMyGraphics g(&bitmap);
        g.Clear(GPColor::White);
        draw(g);
    }
    return gdip::ImagePixels(bitmap);
}

// The pixels that are not white.
QRect Ink(const QImage& img)
{
    // A null rectangle united with a pixel becomes that pixel, so the result bounds all ink and
    // stays empty on a blank image. Faint antialiased edges count as ink too. The right and bottom
    // of a QRect name the last pixel itself, which is why some tests add 1.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != 0xFFFFFFFF)
                r |= QRect(x, y, 1, 1);
    return r;
}

int CountColor(const QImage& img, QRgb color)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == color;
    // Only exact matches count, so antialiased edge pixels are left out; a true comparison adds 1.
    return n;
}

class TextDrawing : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    // The size is in pixels, so it does not depend on the resolution of the bitmap.
    const TGPFont Font{QStringLiteral("Arial"), 24, FontStyleRegular, UnitPixel};
};

TEST_F(TextDrawing, RotateTextAtZeroDrawsAsDrawStringAndMeasuresUnrotated)
{
    const QString text = QStringLiteral("Etikett 42");
    const TGPRectF rect{20, 20, 300, 60};
    TGPStringFormat format;
    format.SetAlignment(StringAlignmentCenter);
    format.SetLineAlignment(StringAlignmentCenter);

    TGPRectF plainBounds, zeroBounds, turnedBounds;
    const QImage plain = Render(340, 340, [&](TMyGraphics& g) {
        const TGPSolidBrush black(GPColor::Black);
        g.DrawString(text, -1, &Font, rect, &format, &black);
        g.MeasureString(text, -1, &Font, rect, &format, &plainBounds);
    });
    const QImage zero = Render(340, 340, [&](TMyGraphics& g) {
        zeroBounds = g.DrawRotateText(&Font, GPColor::Black, text, rect, &format, 0);
    });
    const QImage turned = Render(340, 340, [&](TMyGraphics& g) {
        turnedBounds = g.DrawRotateText(&Font, GPColor::Black, text, rect, &format, 90);
    });

    EXPECT_TRUE(zero == plain);
    EXPECT_EQ(Text(zeroBounds), Text(plainBounds));
    // The returned bounds ignore the angle: at 90 degrees they still describe the unturned text,
    // not the painted area.
    EXPECT_EQ(Text(turnedBounds), Text(plainBounds));
    // turned about the rectangle's centre (170, 50)
    const QRect ink = Ink(turned);
    EXPECT_GT(ink.height(), 2 * ink.width());
    EXPECT_NEAR(ink.center().x(), 170, 2);
    EXPECT_NEAR(ink.center().y(), 50, 4);
}

TEST_F(TextDrawing, StringBackgroundFillsTheMeasuredBounds)
{
    struct Case
    {
        const char* Name;
        bool AtPoint;
        ARGB Background;
        QRgb Corner;
    } cases[] = {
        {"point, no colour", true, 0, 0xFFFFFFFF},
        {"point, red", true, Red, Red},
        {"rectangle, no colour", false, 0, 0xFFFFFFFF},
        {"rectangle, red", false, Red, Red},
    };
    for (const Case& c : cases) {
        TGPRectF bounds;
        const QImage img = Render(300, 100, [&](TMyGraphics& g) {
            // The point (150, 50) is the centre of the 300 x 100 rectangle given to the other
            // overload, so both centre the text on the same spot. A background of 0 is fully
            // transparent and leaves the corner white.
            bounds = c.AtPoint ? g.DrawString(QStringLiteral("Wert"), &Font, GPColor::Black, c.Background,
                                              150.0f, 50.0f, StringAlignmentCenter, StringAlignmentCenter)
                               : g.DrawString(QStringLiteral("Wert"), &Font, GPColor::Black, c.Background,
                                              TGPRectF{0, 0, 300, 100}, StringAlignmentCenter,
                                              StringAlignmentCenter);
        });
        ASSERT_GT(bounds.Width, 0) << c.Name;
        // The glyphs do not reach this pixel just inside the corner, so it shows the background
        // alone.
        EXPECT_EQ(img.pixel(int(bounds.X) + 1, int(bounds.Y) + 1), c.Corner) << c.Name;
        EXPECT_TRUE(
            QRectF(bounds.X - 1, bounds.Y - 1, bounds.Width + 2, bounds.Height + 2).contains(Ink(img)))
            << c.Name;
    }
}

TEST_F(TextDrawing, CentredTextFromADescriptionDrawsAsWithItsFont)
{
    TGPFontInfo info(QStringLiteral("Arial"), 14, 0xFF0000C0);
    info.SetBold(true);
    const TGPRectF rect{0, 0, 300, 100};
    TGPRectF viaInfo, viaFont;
    const QImage a = Render(300, 100, [&](TMyGraphics& g) {
        viaInfo = g.DrawStringCentered(QStringLiteral("Mitte"), &info, rect, Red);
    });
    const QImage b = Render(300, 100, [&](TMyGraphics& g) {
        // The overload that takes a description has to match these steps: a font made by
        // CreateFont for the same graphics object and the colour taken from info. The unique_ptr
        // keeps the font alive until the drawing is done.
        const std::unique_ptr<TGPFont> font = info.CreateFont(&g);
        viaFont = g.DrawStringCentered(QStringLiteral("Mitte"), font.get(), info.Color(), rect, Red);
    });
    EXPECT_TRUE(a == b);
    EXPECT_EQ(Text(viaInfo), Text(viaFont));
    // Two equal but empty images would pass the comparison too; these counts show that background
    // and text were painted.
    EXPECT_GT(CountColor(a, Red), 100);
    EXPECT_GT(CountColor(a, 0xFF0000C0), 20);
}

TEST_F(TextDrawing, StringOnBaselineFarEndsAtXOnTheBaseline)
{
    float width = 0;
    const QImage img = Render(300, 100, [&](TMyGraphics& g) {
        width =
            g.DrawStringOnBaseline(QStringLiteral("HEH"), &Font, GPColor::Black, 250, 60, StringAlignmentFar);
    });
    const QRect ink = Ink(img);
    // With 2048 units per em, (2 * 1479 + 1366) / 2048 * 24 is about 50.7.
    EXPECT_NEAR(width, (2 * 1479 + 1366) / 2048.0 * 24, 0.5); // advances of H, E, H
    // Far alignment makes x = 250 the end of the text, so it starts near 250 - 50.7 = 199.3. The
    // tolerance of 3 covers the blank space beside the letters. H and E have no descenders, so
    // their lowest pixels stand on the baseline at 60.
    EXPECT_NEAR(ink.right() + 1, 250, 3);
    EXPECT_NEAR(ink.left(), 250 - width, 3);
    EXPECT_NEAR(ink.bottom() + 1, 60, 1);
}

TEST_F(TextDrawing, DrawTextIgnoresFontSizeInMillimetreMode)
{
    const auto draw = [](bool millimetres, int32_t fontSize) {
        return Render(400, 160, [&](TMyGraphics& g) {
            if (millimetres) {
                g.SetPageUnit(UnitMillimeter);
                g.SetPageScale(g.FFaktor);
            }
            g.DrawText(QStringLiteral("Kein Bild"), TGPRectF{0, 0, 400, 160}, GPColor::Black, fontSize);
        });
    };
    // In millimetre mode sizes 8 and 30 must give the same picture. The second comparison is the
    // control: it shows that the size does matter in pixel mode.
    EXPECT_TRUE(draw(true, 8) == draw(true, 30));
    EXPECT_FALSE(draw(false, 8) == draw(false, 30));
}

// The path of a circular text is relative to the circle's centre.
TEST_F(TextDrawing, CircularTextOnTheUpperHalf)
{
    const TGPFont font(QStringLiteral("Arial"), 20, FontStyleRegular, UnitPixel);
    const float R = 100;
    struct Case
    {
        TStringAlignment Alignment;
    } cases[] = {{StringAlignmentCenter}, {StringAlignmentFar}};
    for (const Case& c : cases) {
        TGPGraphicsPath path;
        // The image is thrown away; Render only supplies a graphics object, and the path carries
        // the result.
        Render(10, 10, [&](TMyGraphics& g) {
            g.DrawCircularText(&font, BlackBrush, TGPRectF{0, 0, 2 * R, 2 * R}, QStringLiteral("ETIKETT"),
                               180, 0, c.Alignment, false, false, &path);
        });
        const TGPRectF b = Bounds(path);
        ASSERT_GT(path.GetPointCount(), 0);
        if (c.Alignment == StringAlignmentCenter) {
            // y grows downwards, so the upper half has negative values. Centred between 180 and 0
            // degrees, the text is symmetrical about x = 0, its top lies just inside the radius at
            // -100, and all of it stays above the centre.
            EXPECT_NEAR(b.X + b.Width / 2, 0, 1.5) << Text(b).toStdString();
            EXPECT_GE(b.Y, -R - 0.5) << Text(b).toStdString();
            EXPECT_LT(b.Y, -R + 6) << Text(b).toStdString();
            EXPECT_LT(b.Y + b.Height, 0) << Text(b).toStdString();
        } else {
            // the last character ends on the ray to 0 degrees
            EXPECT_NEAR(b.Y + b.Height, 0, 2) << Text(b).toStdString();
            // At 0 degrees the edge of the circle is at (100, 0), so the far-aligned text has its
            // lower edge near y = 0 and its right edge just within x = 100.
            EXPECT_LE(b.X + b.Width, R + 0.5) << Text(b).toStdString();
            EXPECT_GT(b.X + b.Width, R - 8) << Text(b).toStdString();
        }
    }
}

TEST_F(TextDrawing, CircularOutlinesCoverTheDrawnText)
{
    const TGPFont font(QStringLiteral("Arial"), 40, FontStyleBold, UnitPixel);
    const TGPRectF circle{10, 10, 300, 300};
    const QString text = QStringLiteral("Rundum");
    const QImage drawn = Render(320, 320, [&](TMyGraphics& g) {
        g.DrawCircularText(&font, BlackBrush, circle, text, 180, 0, StringAlignmentCenter, false, false,
                           nullptr);
    });
    const QImage filled = Render(320, 320, [&](TMyGraphics& g) {
        TGPGraphicsPath path;
        g.DrawCircularText(&font, BlackBrush, circle, text, 180, 0, StringAlignmentCenter, false, false,
                           &path);
        // The outlines are relative to the centre of the circle, here 10 + 300 / 2 = 160 in both
        // directions, so they must be moved there to cover the drawn text.
        g.FillPath(BlackBrush, &path, TGPPointF{160, 160});
    });
    const QRect a = Ink(drawn), b = Ink(filled);
    // Two blank images would agree on all four edges, so this has to be checked first.
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NEAR(b.left(), a.left(), 1);
    EXPECT_NEAR(b.right(), a.right(), 1);
    EXPECT_NEAR(b.top(), a.top(), 1);
    EXPECT_NEAR(b.bottom(), a.bottom(), 1);
}

TEST_F(TextDrawing, CircularTextNeedsARadiusAboveTheTextHeight)
{
    TGPGraphicsPath path;
    // The path starts with a rectangle in it, to show that a call that places no text still
    // empties it. The circle has a radius of 20, less than the line height of the 24 pixel font.
    path.AddRectangle(TGPRectF{0, 0, 5, 5});
    const QImage img = Render(60, 60, [&](TMyGraphics& g) {
        g.DrawCircularText(&Font, BlackBrush, TGPRectF{0, 0, 40, 40}, QStringLiteral("Xy"), 180, 0,
                           StringAlignmentCenter, false, false, nullptr);
        g.DrawCircularText(&Font, BlackBrush, TGPRectF{0, 0, 40, 40}, QStringLiteral("Xy"), 180, 0,
                           StringAlignmentCenter, false, false, &path);
    });
    EXPECT_TRUE(Ink(img).isEmpty());
    EXPECT_EQ(path.GetPointCount(), 0);
}

TEST_F(TextDrawing, MeasuringAndMismatchedArraysLeaveTheImageUntouched)
{
    const TGPFont other(QStringLiteral("Arial"), 30, FontStyleBold, UnitPixel);
    const QStringList two{QStringLiteral("Zwei"), QStringLiteral("Texte")};
    const TGPRectF rect{0, 0, 400, 100};
    struct Case
    {
        const char* Name;
        std::function<void(TMyGraphics&)> Draw;
        // True if the case has to leave pixels. The lists of fonts and colours must be as long as
        // the list of texts; otherwise nothing is drawn, not even the entries that have both.
        bool Inks;
    } cases[] = {
        {"one colour for two texts",
         [&](TMyGraphics& g) {
             g.DrawMultiFontText(rect, two, {&Font, &other}, {Red}, StringAlignmentNear, StringAlignmentNear);
         },
         false},
        {"one font for two texts",
         [&](TMyGraphics& g) {
             g.DrawMultiFontText(rect, two, {&Font}, {Red, Blue}, StringAlignmentNear, StringAlignmentNear);
         },
         false},
        {"per-character boxes of 40 characters",
         [&](TMyGraphics& g) {
             TRectFDynArray boxes;
             // 26 letters, 10 digits and 4 capitals. GDI+ allows at most 32 measurable character
             // ranges in one string format, so forty characters do not fit into a single set.
             const QString forty = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCD");
             const float sum = g.TextSize(forty, &Font, boxes, TGPPointF{200, 50});
             // A fatal failure leaves only this lambda: it guards the loop, and the image check
             // still runs afterwards.
             ASSERT_EQ(boxes.size(), 40u);
             float widths = 0;
             for (size_t i = 0; i < boxes.size(); ++i) {
                 EXPECT_GT(boxes[i].Width, 0) << i;
                 if (i > 0) {
                     EXPECT_GT(boxes[i].X, boxes[i - 1].X) << i;
                 }
                 widths += boxes[i].Width;
             }
             EXPECT_FLOAT_EQ(sum, widths);
         },
         false},
        {"matching arrays",
         [&](TMyGraphics& g) {
             g.DrawMultiFontText(rect, two, {&Font, &other}, {Red, Blue}, StringAlignmentFar,
                                 StringAlignmentFar);
         },
         true},
    };
    for (const Case& c : cases) {
        const QImage img = Render(400, 100, c.Draw);
        EXPECT_EQ(!Ink(img).isEmpty(), c.Inks) << c.Name;
        if (c.Inks) {
            EXPECT_GT(CountColor(img, Red), 0) << c.Name;
            EXPECT_GT(CountColor(img, Blue), 0) << c.Name;
        }
    }
}

TEST_F(TextDrawing, MultiTextPosJustifiesLinesWithoutTheirLastGap)
{
    TStringList texte;
    for (int i = 0; i < 3; ++i)
        texte.AddObject(QStringLiteral("ab"), nullptr);
    const float blockLen = 10, gap = 24;
    float w = 0;
    Render(10, 10,
           [&](TMyGraphics& g) { w = blockLen + g.TextRect(QStringLiteral("ab"), &Font, false).Width; });
    ASSERT_GT(w, blockLen);
    const float fit2 = 2 * w + gap + 1; // room for two entries per line

    // fit2 holds two entries and one gap with 1 to spare, so centring shifts the full line by 0.5
    // and far alignment by 1. Counting a gap after the last entry would leave 1 - 24 = -23
    // instead. The third entry stands alone and has fit2 - w to share out.
    struct Case
    {
        const char* Name;
        float Width;
        TStringAlignment H, V;
        // Lines are one gap of 24 apart, so two lines at the bottom of a height of 100 begin at
        // 100 - 48 = 52. If not even one entry fits, each one wraps before it is placed, the first
        // included, so y starts at 24 and not at 0.
        std::vector<TGPPointF> Expected; // relative to the rectangle's origin
    } cases[] = {
        {"near", fit2, StringAlignmentNear, StringAlignmentNear, {{0, 0}, {w + gap, 0}, {0, gap}}},
        {"centred",
         fit2,
         StringAlignmentCenter,
         StringAlignmentNear,
         {{0.5f, 0}, {w + gap + 0.5f, 0}, {(fit2 - w) / 2, gap}}},
        {"far, bottom",
         fit2,
         StringAlignmentFar,
         StringAlignmentFar,
         {{1, 100 - 2 * gap}, {w + gap + 1, 100 - 2 * gap}, {fit2 - w, 100 - gap}}},
        {"too narrow for any",
         w - 1,
         StringAlignmentNear,
         StringAlignmentNear,
         {{0, gap}, {0, 2 * gap}, {0, 3 * gap}}},
    };
    for (const Case& c : cases) {
        TTxtPos pos;
        Render(10, 10, [&](TMyGraphics& g) {
            g.GetMultiTextPos(&Font, TGPRectF{5, 7, c.Width, 100}, &texte, c.H, c.V, blockLen, gap, pos);
        });
        std::vector<TGPPointF> expected;
        // Positions come back in absolute coordinates, so the origin (5, 7) is added to each
        // expected point.
        for (const TGPPointF& p : c.Expected)
            expected.push_back({5 + p.X, 7 + p.Y});
        EXPECT_EQ(Text(pos), Text(expected)) << c.Name;
    }
}

TEST_F(TextDrawing, UncolouredEntryHasNoBoxButKeepsItsCell)
{
    const QStringList texte{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const TGPColors colors{Red, 0, Blue};
    const TGPRectF rect{0, 0, 600, 60};
    TTxtPos pos;
    TGPSizeF cell, b;
    const QImage img = Render(600, 60, [&](TMyGraphics& g) {
        g.DrawMultiColorText(&Font, GPColor::Black, rect, texte, colors, StringAlignmentNear,
                             StringAlignmentNear, true, nullptr);
        cell = g.TextSize(QStringLiteral("Xmmy"), &Font);
        b = g.TextSize(QStringLiteral("B"), &Font);
        // The positions are asked for with the same font, rectangle, texts and alignment as the
        // drawing, so they tell where its entries are.
        GetMultiColorTextPos(&g, &Font, rect, texte, StringAlignmentNear, StringAlignmentNear, cell.Height,
                             cell.Height, -1, pos, colors);
    });
    ASSERT_EQ(pos.size(), 3u);
    const float gap = cell.Height;
    EXPECT_GT(CountColor(img, Red), 0);
    EXPECT_GT(CountColor(img, Blue), 0);
    // no box in the second entry's cell, and its text ends before the third entry begins
    const QImage secondCell = img.copy(QRect(int(pos[1].X) + 1, 0, int(gap) - 2, 60));
    // The crop leaves out a pixel at each side, so that the edge of a neighbour does not count as
    // a box.
    EXPECT_TRUE(Ink(secondCell).isEmpty());
    EXPECT_GE(pos[2].X, pos[1].X + gap + b.Width);
}

TEST_F(TextDrawing, FontDescriptionDrawsTheRowInItsFontAndColour)
{
    const QStringList texte{QStringLiteral("Bio"), QStringLiteral("Vegan")};
    const TGPColors colors{Red, Blue};
    const TGPRectF rect{0, 0, 400, 60};
    TGPFontInfo info(QStringLiteral("Arial"), 12, 0xFF008000);
    const QImage viaInfo = Render(400, 60, [&](TMyGraphics& g) {
        info.DrawMultiColorText(&g, rect, texte, colors, StringAlignmentNear, StringAlignmentNear, true, nullptr);
    });
    const QImage direct = Render(400, 60, [&](TMyGraphics& g) {
        const std::unique_ptr<TGPFont> font = info.CreateFont(&g);
        g.DrawMultiColorText(font.get(), 0xFF008000, rect, texte, colors, StringAlignmentNear,
                             StringAlignmentNear, true, nullptr);
    });
    // Guards against two blank images, which would compare equal.
    EXPECT_FALSE(Ink(viaInfo).isEmpty());
    EXPECT_TRUE(viaInfo == direct);
}

} // namespace

} // namespace TextDrawingTest
