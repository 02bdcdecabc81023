// A label with a glowing text on a path, a cast shadow and a body text.
#include "graphics/GPTextStuff.h"
#include "graphics/GdiPEffects.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/RTFStuff.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace EffectsLabelTest {

namespace {

class EffectsLabel : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }
};

// Pixels that differ from white inside and outside area (device pixels).
std::pair<int, int> InkInOut(const QImage& img, const QRect& area)
{
    int in = 0, out = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != 0xFFFFFFFFu)
                (area.contains(x, y) ? in : out)++;
    return {in, out};
}

TEST_F(EffectsLabel, BodyTextInkStaysInsideItsRectangle)
{
    // 60 x 40 mm at 254 dpi: one world unit (0.1 mm) is one pixel
    TGPBitmap bitmap(600, 400);
    bitmap.SetResolution(254, 254);
    const TGPRectF body{300, 20, 270, 360};
    QImage bodyOnly;
    {
        TMyGraphics g(&bitmap);
        g.Clear(0xFFFFFFFF);
        g.FFaktor = 0.1f;
        g.SetPageUnit(UnitMillimeter);
        g.SetPageScale(g.FFaktor);
        g.SetSmoothingMode(SmoothingModeAntiAlias);

        TGPGraphicsPath arc;
        arc.AddArc(TGPRectF{20, 60, 240, 240}, 180, 180);
        TGPTextCharPaths chars(&g, &arc, QStringLiteral("Frische Ware"), TGPFontFamily::GenericSansSerif(), 36,
                               FontStyleBold, true, taCenter);
        ASSERT_GT(chars.Count(), 0);
        chars.DrawGlowChars(&g, TGPRectF{0, 0, 280, 200}, 0xFFFFC000, 4, 0);
        TGPGraphicsPath text;
        chars.GetTextPath(&text);
        TGPSolidBrush navy(0xFF000080);
        g.FillPath(&navy, &text);

        TGPGraphicsPath box;
        box.AddRectangle(TGPRectF{40, 250, 180, 100});
        DrawCastShadow(&g, &box, 12, 12, true, 0xFF404040);
        TGPSolidBrush red(0xFFC00000);
        g.FillPath(&red, &box);
    }
    const QImage before = gdip::ImagePixels(bitmap);
    {
        TMyGraphics g(&bitmap);
        g.FFaktor = 0.1f;
        g.SetPageUnit(UnitMillimeter);
        g.SetPageScale(g.FFaktor);
        const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\\pard\\f0\\fs20 \\b Zutaten:\\b0  "
                               "Weizenmehl, Wasser, Hefe, Salz und eine lange Reihe weiterer W\\'f6rter, die "
                               "umbrochen werden m\\'fcssen.\\par}";
        DrawRTF(&g, rtf, body, 0, 0);
    }
    const QImage after = gdip::ImagePixels(bitmap);

    // the glow, the text and the shadow are there
    const auto [labelIn, labelOut] = InkInOut(before, QRect(0, 0, 300, 400));
    EXPECT_GT(labelIn, 5000);
    EXPECT_EQ(labelOut, 0);
    EXPECT_NE(before.pixel(40 + 180 + 6, 250 + 100 + 6), 0xFFFFFFFFu); // soft shadow beside the box

    // the body text adds ink only inside its rectangle
    int added = 0, outside = 0;
    // an antialiased glyph edge on the rectangle's border may tint the pixel beside it
    const QRect area = QRect(int(body.X), int(body.Y), int(body.Width), int(body.Height)).adjusted(-1, -1, 1, 1);
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y))
                (area.contains(x, y) ? added : outside)++;
    EXPECT_GT(added, 500);
    EXPECT_EQ(outside, 0);
}

} // namespace

} // namespace EffectsLabelTest
