// Fonts in points, held fonts, measuring and the line breaker.
#include "GraphicsTestSupport.h"
#include "foundation/ObjPool.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/win/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace FontsWrapTest {

namespace {

// GoogleTest builds a new fixture for each test, so each one measures against its own 64 x 64
// bitmap, while the graphics set-up and tear-down run once for the suite. The fixed 96 dpi ties
// points to pixels: 10 pt is 10 * 96 / 72 = 13.33 pixels.
class FontsWrap : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    FontsWrap() { FTarget.SetResolution(96, 96); }

    TGPBitmap FTarget{64, 64};
};

// A graphics in the millimetre mode at a zoom, as the document's drawing sets it up.
void Zoom(TMyGraphics& g, float zoom)
{
    // The zoom multiplies the factor the graphics already holds, so repeated calls add up: 2 and
    // then 3 give 6. The page scale is set from the product and therefore has to come after it.
    g.FFaktor *= zoom;
    g.SetPageUnit(UnitMillimeter);
    g.SetPageScale(g.FFaktor);
}

// Owns the lines that WrapLine and CircularTextLines append to List.
struct Lines
{
    TList<TTextLine> List;
    // Deleting here rather than at the end of a test also covers a failed ASSERT, which returns
    // early.
    ~Lines()
    {
        for (TTextLine* line : List)
            delete line;
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (TTextLine* line : List)
            texts << line->tlText;
        return texts;
    }
};

TEST_F(FontsWrap, PointSizesInEachMode)
{
    // 72 pt are one inch, which is 254 tenths of a millimetre or 96 pixels at 96 dpi.
    EXPECT_EQ(PtToMM10(72), 254);
    EXPECT_NEAR(PtToScreenPx(72), 96, 1e-5);
    // Arial's line spacing is 2355 / 2048 em; a 10 pt font has an em of 10 * 254 / 72 world units
    // in the millimetre mode at any zoom, and of 10 * 96 / 72 pixels in the pixel mode.
    const struct
    {
        bool Millimetre;
        float Zoom;
        // The em expected in world units. The two millimetre rows share it although their zooms
        // differ, because a zoom must change the page scale and not the font's size in the world.
        double Em;
    } cases[] = {{true, 1, 35.277778}, {true, 3.7f, 35.277778}, {false, 1, 13.333333}};
    for (const auto& c : cases) {
        TMyGraphics g(&FTarget);
        if (c.Millimetre)
            Zoom(g, c.Zoom);
        // Both overloads used here take points. The cast to int32_t matters: with a family, a
        // float size selects the overload that takes the em in world units.
        const std::unique_ptr<TGPFont> fonts[] = {g.CreateFont(QStringLiteral("Arial"), 10.0f, false, false),
                                                  g.CreateFont(ArialFamily, int32_t(10), FontStyleRegular)};
        for (const auto& font : fonts) {
            EXPECT_EQ(font->GetUnit(), c.Millimetre ? UnitMillimeter : UnitPixel);
            // An em of 35.278 gives a height of 40.57, an em of 13.333 one of 15.33.
            EXPECT_NEAR(font->GetHeight(&g), c.Em * 2355 / 2048, 1e-3) << c.Millimetre << " zoom " << c.Zoom;
        }
    }
    TMyGraphics g(&FTarget);
    Zoom(g, 2);
    // A float size with a family is not converted from points: 35 is the em itself, so the height
    // is 40.25 even at zoom 2.
    EXPECT_NEAR(g.CreateFont(ArialFamily, 35.0f, FontStyleBold)->GetHeight(&g), 35.0 * 2355 / 2048, 1e-3);
    // Underline is dropped on the way from the canvas styles to the font; only bold arrives.
    EXPECT_EQ(g.CreateFont(QStringLiteral("Arial"), 10.0f, TFontStyles(fsBold | fsUnderline))->GetStyle(),
              FontStyleBold);
    // The size in pixels is divided by the pixels per world unit, so the font keeps 20 pixels on
    // the screen whatever the page scale is.
    EXPECT_NEAR(g.CreateFontPx(QStringLiteral("Arial"), 20, true, true)->GetHeight(&g),
                20 / g.PixelsPerWorldUnit() * 2355 / 2048, 1e-3);
}

TEST_F(FontsWrap, AscentMetrics)
{
    // Liberation Sans: cell ascent 1854, descent 434, line spacing 2355
    EXPECT_NEAR(EmSizeForAscent(ArialFamily, 10, FontStyleRegular), 10.0 * 1854 / (1854 - 434), 1e-4);
    // Without a family there are no metrics to scale by, and the size comes back unchanged.
    EXPECT_EQ(EmSizeForAscent(nullptr, 10, FontStyleRegular), 10);
    TMyGraphics g(&FTarget);
    Zoom(g, 1);
    // The 20 is enlarged to an em of 20 * 1854 / 1420 = 26.11, of which the cell ascent takes 1854
    // / 2048, or 23.64.
    const auto font = g.CreateFontAscent(ArialFamily, 20, FontStyleRegular);
    EXPECT_NEAR(FontAscentHeight(&g, font.get(), ArialFamily), 20.0 * 1854 / (1854 - 434) * 1854 / 2048,
                1e-3);
    // A null family falls back to the full line height of the font.
    EXPECT_EQ(FontAscentHeight(&g, font.get(), nullptr), font->GetHeight(&g));
}

TEST_F(FontsWrap, StyleNamesAndFallbacks)
{
    // Only the listed single styles and bold italic have a name. Other values, such as 5 for bold
    // with underline or -1, read as "Standard".
    const std::pair<int32_t, const char*> names[] = {
        {0, "Standard"},        {1, "Fett"},     {2, "Kursiv"},   {3, "Fett Kursiv"}, {4, "Unterstrichen"},
        {8, "Durchgestrichen"}, {5, "Standard"}, {-1, "Standard"}};
    for (const auto& [style, name] : names)
        EXPECT_EQ(FontStyleName(style), QString::fromUtf8(name)) << style;

    const TGPFontFamily regularOnly(QStringLiteral("DejaVu Math TeX Gyre"));
    // The expectations below hold only for a family that has a regular face and no bold one, so
    // the test stops here if the installed font differs.
    ASSERT_TRUE(regularOnly.IsStyleAvailable(FontStyleRegular));
    ASSERT_FALSE(regularOnly.IsStyleAvailable(FontStyleBold));
    // A style the family offers is returned whole, as 9 (bold and strikeout) is for Arial. If it
    // is not available the result is regular, and the underline in 5 goes along with the bold.
    const struct
    {
        const TGPFontFamily* Family;
        int32_t Style, Expected;
    } cases[] = {
        {ArialFamily, 3, 3},  {ArialFamily, 2, 2},  {ArialFamily, 9, 9},  {&regularOnly, 1, 0},
        {&regularOnly, 2, 0}, {&regularOnly, 3, 0}, {&regularOnly, 0, 0}, {&regularOnly, 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AvailableFontStyle(c.Family, c.Style), c.Expected) << c.Style;
}

// FontChangeOrCreate replaces the font in the unique_ptr only when the request differs from it, so
// an unchanged address means that the font was kept.
TEST_F(FontsWrap, HeldFontsAreKeptWhenTheyMatch)
{
    TMyGraphics g(&FTarget);
    Zoom(g, 1.5f);
    const TGPFontFamily mono(QStringLiteral("DejaVu Sans Mono"));
    std::unique_ptr<TGPFont> font;
    g.FontChangeOrCreate(font, ArialFamily, 12, FontStyleBold);
    ASSERT_TRUE(font);
    // Used for comparing addresses only. Once the font has been replaced this pointer dangles and
    // must not be dereferenced.
    const TGPFont* held = font.get();
    EXPECT_NEAR(font->GetHeight(&g), 12 * 254.0 / 72 * 2355 / 2048, 1e-3);
    g.FontChangeOrCreate(font, ArialFamily, 12, FontStyleBold);
    EXPECT_EQ(font.get(), held);
    // Size and style stay the same here, so the family alone has to cause the change; the name
    // read back shows that the new font really uses it.
    g.FontChangeOrCreate(font, &mono, 12, FontStyleBold);
    EXPECT_NE(font.get(), held);
    QString name;
    TGPFontFamily family;
    font->GetFamily(&family);
    family.GetFamilyName(name);
    EXPECT_EQ(name, QStringLiteral("DejaVu Sans Mono"));
    held = font.get();
    g.FontChangeOrCreate(font, &mono, 12, FontStyleRegular);
    EXPECT_NE(font.get(), held);
    EXPECT_EQ(font->GetStyle(), FontStyleRegular);

    g.FontChangeOrCreate(font, QStringLiteral("Arial"), 9, FontStyleItalic);
    held = font.get();
    g.FontChangeOrCreate(font, QStringLiteral("Arial"), 9, FontStyleItalic);
    EXPECT_EQ(font.get(), held);
    g.FontChangeOrCreate(font, QStringLiteral("arial"), 9, FontStyleItalic); // names compare exactly
    EXPECT_NE(font.get(), held);

    TFont canvasFont;
    canvasFont.SetSize(10);
    canvasFont.Style = fsBold;
    held = font.get();
    g.FontChangeOrCreate(font, &canvasFont);
    EXPECT_NE(font.get(), held);
    EXPECT_EQ(font->GetStyle(), FontStyleBold);
    held = font.get();
    // The style passed separately equals the one held, and that keeps the font.
    g.FontChangeOrCreate(font, &canvasFont, FontStyleBold);
    EXPECT_EQ(font.get(), held);
    g.FontChangeOrCreate(font, &canvasFont, QStringLiteral("Arial"));
    EXPECT_NE(font.get(), held);

    // descriptions: the style held is enough, a name always makes a new font
    TGPFontInfo info(QStringLiteral("Arial"), 14, GPColor::Black);
    info.SetBold(true);
    // Starting from an empty pointer shows that the description alone supplies family, size and
    // style: 14 pt bold gives a height of 56.79.
    font.reset();
    g.FontChangeOrCreate(font, &info);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->GetStyle(), FontStyleBold);
    EXPECT_NEAR(font->GetHeight(&g), 14 * 254.0 / 72 * 2355 / 2048, 1e-3);
    held = font.get();
    g.FontChangeOrCreate(font, &info);
    EXPECT_EQ(font.get(), held);
    g.FontChangeOrCreate(font, &info, FontStyleBold);
    EXPECT_EQ(font.get(), held);
    g.FontChangeOrCreate(font, &info, FontStyleItalic);
    EXPECT_NE(font.get(), held);
    held = font.get();
    g.FontChangeOrCreate(font, &info, QStringLiteral("DejaVu Sans Mono"));
    EXPECT_NE(font.get(), held);
    font->GetFamily(&family);
    family.GetFamilyName(name);
    EXPECT_EQ(name, QStringLiteral("DejaVu Sans Mono"));
}

TEST_F(FontsWrap, TextWidthsAndSizes)
{
    TMyGraphics g(&FTarget);
    Zoom(g, 1);
    const auto font = g.CreateFont(QStringLiteral("Arial"), 10.0f, false, false);
    // Blanks standing alone have a width, yet a blank after other text adds nothing, so widths of
    // pieces cannot simply be added up to the width of the whole.
    EXPECT_GT(g.TextWidth(font.get(), QStringLiteral("   ")), 0);
    EXPECT_EQ(g.TextWidth(font.get(), QStringLiteral("ab ")), g.TextWidth(font.get(), QStringLiteral("ab")));
    EXPECT_EQ(g.TextWidth(font.get(), QString()), 0);

    TSingleDynArray widths;
    // This overload also fills one width per character. Its total must agree with TextSize, or
    // lines broken by the one and placed by the other would not match.
    const float total = g.TextWidth(font.get(), QStringLiteral("l i"), widths);
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_EQ(widths[1], widths[0]); // a blank is measured as "l"
    EXPECT_EQ(total, g.TextSize(QStringLiteral("l i"), font.get()).Width);

    // The integer overload rounds both sides up, so the whole-number box never cuts off the
    // measured text.
    const TGPSize whole = g.TextSize(QStringLiteral("Etikett"), ArialFamily, int32_t(10), FontStyleRegular);
    const TGPSizeF exact = g.TextSize(QStringLiteral("Etikett"), font.get());
    EXPECT_EQ(whole.Width, int32_t(std::ceil(exact.Width)));
    EXPECT_EQ(whole.Height, int32_t(std::ceil(exact.Height)));
    EXPECT_GT(exact.Width, 0);
}

TEST_F(FontsWrap, CharacterBoxesOfALongTextAreMeasuredOnly)
{
    // 40 characters: more than one call of the platform's range limit, and nothing painted
    TGPBitmap target(400, 100);
    TMyGraphics g(&target);
    const auto font = g.CreateFont(QStringLiteral("DejaVu Sans Mono"), 8.0f, false, false);
    const QString text = QStringLiteral("0123456789").repeated(4);
    TRectFDynArray boxes;
    const TGPPointF center{200, 50};
    // GDI+ takes at most 32 character ranges at a time, so the 40 boxes come from several calls.
    const float sum = g.TextSize(text, font.get(), boxes, center);
    ASSERT_EQ(boxes.size(), 40u);
    float total = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        total += boxes[i].Width;
        EXPECT_NEAR(boxes[i].Width, boxes[0].Width, 1e-3) << i;
        if (i > 0) {
            // Each box has to begin where the one before ends, also across the join between two
            // calls.
            EXPECT_NEAR(boxes[i].X, boxes[i - 1].X + boxes[i - 1].Width, 1e-3) << i;
        }
    }
    EXPECT_NEAR(sum, total, 1e-3);
    EXPECT_NEAR(boxes.front().X + (boxes.back().X + boxes.back().Width - boxes.front().X) / 2, center.X, 0.5);
    for (int32_t y = 0; y < 100; ++y)
        for (int32_t x = 0; x < 400; ++x) {
            // Starting at 1 keeps a failed read from passing as a transparent pixel.
            ARGB c = 1;
            target.GetPixel(x, y, c);
            ASSERT_EQ(c, 0u) << x << "," << y;
        }
    // Empty text must also clear the 40 boxes left from the call above.
    EXPECT_EQ(g.TextSize(QString(), font.get(), boxes, center), 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(FontsWrap, StringBoundsAreMeasuredUpright)
{
    TMyGraphics g(&FTarget);
    const auto font = g.CreateFont(QStringLiteral("Arial"), 12.0f, false, false);
    const TGPRectF upright = StringBounds(&g, QStringLiteral("Etikett"), font.get());
    // The measuring has to ignore this shift and turn, and to leave the transform as it found it.
    g.TranslateTransform(10, 20);
    g.RotateTransform(35);
    TGPMatrix m;
    g.GetTransform(&m);
    const TGPRectF turned = StringBounds(&g, QStringLiteral("Etikett"), font.get());
    EXPECT_EQ(Text(turned), Text(upright));
    TGPMatrix after;
    g.GetTransform(&after);
    EXPECT_TRUE(after.Equals(&m));
    EXPECT_GT(StringBounds(&g, QStringLiteral("  "), font.get()).Width, 0);
}

TEST_F(FontsWrap, WrapBreakPositions)
{
    // The number is how many characters stay on the line: the break falls before a blank, an
    // opening bracket or a currency sign, and after a hyphen, a closing bracket or a degree sign.
    // 0 means there is no place to break.
    const std::pair<const char*, int32_t> cases[] = {
        {"abcde fghi", 5}, {"abc-defgh", 4}, {"abcdefgh$", 8}, {"abcdefgh", 0},
        {"ab(cd", 2},      {"ab)cd", 3},     {"a°b", 2},       {"ab€", 2},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(WrapBreakPos(QString::fromUtf8(line)), expected) << line;
}

TEST_F(FontsWrap, WrapLineWithAMonospacedFont)
{
    TMyGraphics g(&FTarget);
    const auto font = g.CreateFont(QStringLiteral("DejaVu Sans Mono"), 10.0f, false, false);
    const float w = g.TextWidth(font.get(), QStringLiteral("a"));
    ASSERT_GT(w, 0);
    // Rooms are given in characters, which works only if a blank is as wide as a letter. The half
    // character in each room keeps rounding away from the limit.
    ASSERT_EQ(g.TextWidth(font.get(), QStringLiteral(" ")), w);
    const QString ellipsis(QChar(0x2026));
    const struct
    {
        const char* Text;
        float Room; // in characters
        bool WordWrap;
        QStringList Expected;
    } cases[] = {
        {"abcde fghij", 8.5f, true, {"abcde", "fghij"}},
        {"abcdefghijkl", 5.5f, true, {"abcde", "fghij", "kl"}},
        {"abcdefghij", 5.5f, false, {"abcd" + ellipsis}},
        {"abcdefghij\r\nxy", 5.5f, false, {"abcd" + ellipsis, "", "xy"}},
        {"a\r\nb", 5.5f, true, {"a", "b"}},
        {"abc", 0.5f, false, {ellipsis}},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.Text);
        Lines lines;
        // Positions count from 1, so the text is used up at size + 1. Each call moves pos on, and
        // the limit of 10 ends the loop should it ever stand still.
        int32_t pos = 1;
        for (int n = 0; pos <= text.size() && n < 10; ++n)
            WrapLine(&g, font.get(), nullptr, text, pos, c.Room * w, c.WordWrap, lines.List);
        EXPECT_EQ(lines.Texts(), c.Expected) << c.Text;
        EXPECT_EQ(pos, text.size() + 1) << c.Text;
        for (TTextLine* line : lines.List) {
            // One width per character and a length equal to their sum must also hold for lines
            // that were cut.
            ASSERT_EQ(line->tlWidths.size(), size_t(line->tlText.size())) << c.Text;
            float sum = 0;
            for (float x : line->tlWidths)
                sum += x;
            EXPECT_FLOAT_EQ(line->tlLength, sum) << c.Text;
        }
    }
    // the ellipsis takes its own width
    Lines cut;
    int32_t pos = 1;
    WrapLine(&g, font.get(), nullptr, QStringLiteral("abcdefghij"), pos, 5.5f * w, false, cut.List);
    EXPECT_EQ(cut.List.Items(0)->tlWidths.back(), g.TextWidth(font.get(), ellipsis));
}

TEST_F(FontsWrap, CircularLinesShrinkWithTheRadius)
{
    TMyGraphics g(&FTarget);
    const auto font = g.CreateFont(QStringLiteral("DejaVu Sans Mono"), 10.0f, false, false);
    const float h = g.TextSize(QStringLiteral("Xy"), font.get()).Height;
    Lines none;
    // The radius is smaller than one line height, so not even the first ring fits and no line is
    // made.
    CircularTextLines(&g, font.get(), nullptr, QStringLiteral("abc"), h * 0.9f, 180, 0, false, true,
                      none.List);
    EXPECT_EQ(none.List.Count(), 0);

    // a half circle of radius 100 holds π * 100 world units on the first ring, less on the next
    const float w = g.TextWidth(font.get(), QStringLiteral("a"));
    const int32_t first = int32_t(std::floor(std::numbers::pi * 100 / w));
    const int32_t second = int32_t(std::floor(std::numbers::pi * (100 - h) / w));
    // If both rings held the same number of characters, the test could not show the shrinking.
    ASSERT_GT(first, second);
    Lines rings;
    // The text fills both rings exactly. It has no break position, so each line is cut at the
    // ring's capacity, and a ring that took one character too few would push the rest onto a
    // third.
    CircularTextLines(&g, font.get(), nullptr, QString(first + second, QLatin1Char('x')), 100, 180, 0, false,
                      true, rings.List);
    ASSERT_EQ(rings.List.Count(), 2);
    EXPECT_EQ(rings.List.Items(0)->tlText.size(), first);
    EXPECT_EQ(rings.List.Items(1)->tlText.size(), second);
}

} // namespace

} // namespace FontsWrapTest
