// Named colours, mixing, random colours, HSV conversions and HTML colour texts.
#include "graphics/Colors.h"
#include "graphics/GPColors.h"

#include "TestSupport.h"
#include "foundation/StringList.h"
#include "platform/win/SysColors.h"
#include "platform/win/WinTypes.h"

#include <gtest/gtest.h>

#include <QtCore/QVariant>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace ColorsTest {

namespace {

// Runs the colour functions over tables of inputs with expected results, and over loops where a
// property must hold for each colour listed or drawn. A TColor carries red in its low byte, while
// HTML texts and ARGB values carry it in the third byte, so the expectations follow the order of
// the function under test. The name lists keep a colour number in the object slot, which this cast
// reads back. The random tests seed the generator or replace it by a script; the replacement is
// process-wide and has to be undone before other tests draw.
TColor ObjectColor(void* object)
{
    return TColor(reinterpret_cast<uintptr_t>(object));
}

// Feeds the random generator from a list and records the ranges asked for;
// the built-in generator comes back at the end of the scope.
struct ScriptedRandom
{
    // Static because the lambda given to SetRandomSource captures nothing and reaches only static
    // data. Two scripts alive at once would therefore overwrite each other.
    static inline std::vector<int32_t> Values;
    static inline size_t Next = 0;
    static inline std::vector<int32_t> Ranges;

    explicit ScriptedRandom(std::vector<int32_t> values)
    {
        Values = std::move(values);
        Next = 0;
        Ranges.clear();
        // Scripted values are returned as they are, not reduced to the range asked for, so the
        // script itself must stay within it.
        SetRandomSource([](int32_t range) {
            Ranges.push_back(range);
            // A used-up script yields 0 for each further draw, so a caller that rejects until
            // accepted would keep seeing black.
            return Next < Values.size() ? Values[Next++] : 0;
        });
    }
    // Done in the destructor so that an ASSERT that returns early from a test also gives the
    // generator back.
    ~ScriptedRandom() { SetRandomSource(nullptr); }
};

} // namespace

TEST(Palette, ListsHoldEveryEntryOnceWithTheNamesAsTheyStand)
{
    InitColorNames();
    InitColorNamesDE();
    const TStringList& en = ColorNames();
    const TStringList& de = ColorNamesDE();
    // ASSERT, because the fixed indices up to 143 further down need these entries to exist.
    ASSERT_EQ(en.Count(), 144);
    ASSERT_EQ(de.Count(), 144);

    // Sets drop repeats, so 144 entries with 144 distinct values and names mean that nothing is
    // listed twice.
    std::set<TColor> values;
    std::set<QString> namesDE;
    for (int32_t i = 0; i < de.Count(); ++i) {
        values.insert(ObjectColor(de.Objects(i)));
        namesDE.insert(de.Strings(i));
    }
    EXPECT_EQ(values.size(), 144u);
    EXPECT_EQ(namesDE.size(), 144u);

    // German list in table order.
    EXPECT_EQ(de.Strings(0), "Schwarz");
    EXPECT_EQ(de.Strings(10), QString::fromUtf8("Weißer Rauch"));
    EXPECT_EQ(de.Strings(127), "Inidigo");
    // Name and colour are checked at the same index, so names shifted against colours would show
    // up here.
    EXPECT_EQ(ObjectColor(de.Objects(127)), RGBToColor(75, 0, 130));
    EXPECT_EQ(de.Strings(143), "Mittleres Violettrot");

    // English list sorted ignoring case, with the same colours.
    std::set<TColor> valuesEN;
    for (int32_t i = 0; i < en.Count(); ++i) {
        valuesEN.insert(ObjectColor(en.Objects(i)));
        const std::string name = en.Strings(i).toStdString();
        if (i > 0) {
            EXPECT_LT(QString::compare(en.Strings(i - 1), en.Strings(i), Qt::CaseInsensitive), 0) << name;
        }
        // Every name is found by bisection, in any case.
        EXPECT_EQ(HtmlToColor(en.Strings(i).toLower()), ObjectColor(en.Objects(i))) << name;
        EXPECT_EQ(HtmlToColor(en.Strings(i).toUpper()), ObjectColor(en.Objects(i))) << name;
    }
    // Compared as sets because the two lists are in different orders.
    EXPECT_EQ(valuesEN, values);
}

// A name missing from the list gives clDefault, not the nearest entry: "blancedalmond" is stored
// and found, "blanchedalmond" is not stored and misses.
TEST(Palette, LookupByNameTakesOnlyTheStoredSpelling)
{
    const struct
    {
        const char* Name;
        TColor Expected;
    } cases[] = {
        {"blancedalmond", RGBToColor(255, 235, 205)},
        {"BlancedAlmond", RGBToColor(255, 235, 205)},
        {"blanchedalmond", clDefault},
        {"Inidigo", RGBToColor(75, 0, 130)},
        {"indigo", clDefault},
        {"MediumAquamarin", RGBToColor(102, 205, 170)},
        {"MediumAquamarine", clDefault},
        {"Black", clBlack},
        {"MediumVioletRed", RGBToColor(199, 21, 133)},
        {"Zzz", clDefault},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlToColor(c.Name), c.Expected) << c.Name;
}

TEST(Palette, ColorToName)
{
    // The two values above 24 bits have texts of their own. A plain colour outside the palette,
    // such as 1, 2, 3, gives "<Ohne Namen>".
    const struct
    {
        TColor Color;
        const char* Expected;
    } cases[] = {
        {0x1FFFFFFF, "(keine)"},
        {0x20000000, "Automatisch"},
        {RGBToColor(100, 149, 237), "Kornblumenblau"},
        {RGBToColor(1, 2, 3), "<Ohne Namen>"},
        {clBlack, "Schwarz"},
        {RGBToColor(255, 240, 245), "Blassrosa"},
        {clWhite, "Weiß"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorToName(c.Color), QString::fromUtf8(c.Expected)) << std::hex << c.Color;

    // A system colour is named after the colour it resolves to.
    int named = 0;
    for (TColor index = 0; index <= 30; ++index) {
        // A system colour has 0xFF in the top byte and its index in the low one: index 5 is
        // 0xFF000005.
        const TColor system = 0xFF000000u | index;
        // No fixed names here, since what a system colour resolves to depends on the platform's
        // palette.
        EXPECT_EQ(ColorToName(system), ColorToName(ColorToRGB(system))) << index;
        // Counted because the comparison above would also hold if both sides were unnamed for each
        // index.
        if (ColorToName(system) != "<Ohne Namen>")
            ++named;
    }
    EXPECT_GT(named, 0); // the offscreen palette has black and white roles
}

TEST(ColorArithmetic, MixColors)
{
    // Each byte becomes A + (B - A) / 100 * Percent, with ties rounded to even. At 25 percent, 10
    // towards 110 gives 35 and 20 towards 220 gives 70. The division comes first: multiplying
    // first would make black and white at 50 percent exactly 127.5, which rounds to 128 and not to
    // the 127 expected here.
    const struct
    {
        TColor A, B;
        int32_t Percent;
        TColor Expected;
    } cases[] = {
        {clBlack, clWhite, 50, 0x7F7F7F}, // 2.55f * 50 = 127.4999...
        {clBlack, clWhite, 100, clWhite},
        {clBlack, clWhite, 0, clBlack},
        {0x000000, 0x010101, 50, 0x000000}, // 0.5 rounds to even
        {0x000000, 0x000019, 2, 0x000000},  // 0.25 * 2: an exact tie, to even
        {0x000001, 0x00001A, 2, 0x000002},  // 1.5 to even
        {RGBToColor(10, 20, 30), RGBToColor(110, 220, 30), 25, RGBToColor(35, 70, 30)},
        {0x000000, 0x000064, 300, 0x00002C},      // extrapolated, low byte of 300
        {0x000064, 0x000000, 200, 0x00009C},      // low byte of -100
        {0xFF000005, 0xFF000005, 50, 0x00000005}, // bytes as they stand, top byte cleared
    };
    for (const auto& c : cases)
        EXPECT_EQ(MixColors(c.A, c.B, c.Percent), c.Expected)
            << std::hex << c.A << " " << c.B << std::dec << " " << c.Percent;
}

TEST(ColorArithmetic, BrightnessAndValue)
{
    // White must reach the full 255. With weights that add up to 256, 255 * 256 >> 8 is 255; a sum
    // of 255 would give 65025 >> 8 = 254.
    EXPECT_EQ(ColorBrightness(clWhite), 255);
    EXPECT_EQ(ColorBrightness(clBlack), 0);
    EXPECT_EQ(ColorBrightness(RGBToColor(100, 0, 0)), 30); // 7700 >> 8
    EXPECT_EQ(ColorBrightness(RGBToColor(0, 0, 255)), 27); // 7140 >> 8
    EXPECT_EQ(ColorValue(RGBToColor(10, 200, 30)), 200);
    // Both functions have to resolve a system colour first; taken as it stands, its index 5 would
    // count as a red of 5.
    const TColor system = 0xFF000005;
    EXPECT_EQ(ColorBrightness(system), ColorBrightness(ColorToRGB(system)));
    EXPECT_EQ(ColorValue(system), ColorValue(ColorToRGB(system)));
}

TEST(ColorArithmetic, RGBToHSV)
{
    // Hue is in degrees, saturation and value in percent, all rounded. For 2, 1, 1 the saturation
    // is (2 - 1) / 2 = 50 and the value 2 / 255 = 0.78 percent, so 1. For 255, 0, 128 the hue is
    // 60 * (0 - 128) / 255 = -30.1, which wraps round to 330.
    const struct
    {
        uint8_t R, G, B;
        int32_t H;
        uint8_t S, V;
    } cases[] = {
        {255, 0, 0, 0, 100, 100},     {0, 0, 255, 240, 100, 100}, {0, 255, 0, 120, 100, 100},
        {128, 128, 128, 0, 0, 50},    {0, 0, 0, 0, 0, 0},         {2, 1, 1, 0, 50, 1},
        {255, 255, 0, 60, 100, 100},  // red wins the tie
        {0, 255, 255, 180, 100, 100}, // green wins over blue
        {255, 0, 128, 330, 100, 100},
    };
    for (const auto& c : cases) {
        // Start values that no case expects, so an output left unwritten is noticed, even for
        // greys with hue 0.
        int32_t h = -1;
        uint8_t s = 0xEE, v = 0xEE;
        RGBToHSV(c.R, c.G, c.B, h, s, v);
        EXPECT_EQ(h, c.H) << int(c.R) << "," << int(c.G) << "," << int(c.B);
        EXPECT_EQ(s, c.S) << int(c.R) << "," << int(c.G) << "," << int(c.B);
        EXPECT_EQ(v, c.V) << int(c.R) << "," << int(c.G) << "," << int(c.B);

        int32_t h2, s2, v2;
        // ColorToHSV takes red from the third byte, unlike a TColor. The alpha of 0x80 must not
        // change the result.
        ColorToHSV(0x80000000u | uint32_t(c.R) << 16 | uint32_t(c.G) << 8 | c.B, h2, s2, v2);
        EXPECT_EQ(h2, c.H);
        EXPECT_EQ(s2, c.S);
        EXPECT_EQ(v2, c.V);
    }
}

TEST(ColorArithmetic, HSVToRGBByteScale)
{
    // Here a byte spans the whole circle: hue 170 is 170 / 255 * 360 = 240 degrees, pure blue. Hue
    // 128 is 180.7 degrees, just past cyan, so green has already dropped to 252.
    const struct
    {
        uint8_t H, S, V;
        uint8_t R, G, B;
    } cases[] = {
        {0, 255, 255, 255, 0, 0},     {255, 255, 255, 255, 0, 0}, // hue 255 is 360 degrees
        {170, 255, 255, 0, 0, 255},   {128, 255, 255, 0, 252, 255},
        {42, 255, 200, 200, 198, 0},  {99, 0, 77, 77, 77, 77}, // no saturation: the value byte
        {0, 128, 255, 255, 127, 127},
    };
    for (const auto& c : cases) {
        uint8_t r, g, b;
        HSVToRGB(c.H, c.S, c.V, r, g, b);
        EXPECT_EQ(RGBToColor(r, g, b), RGBToColor(c.R, c.G, c.B))
            << int(c.H) << "," << int(c.S) << "," << int(c.V);
        EXPECT_EQ(HSVToColor(c.H, c.S, c.V), RGBToColor(c.R, c.G, c.B));
    }
}

TEST(ColorArithmetic, HSVToRGBPercentScale)
{
    // Hue is in degrees and the rest in percent; the result is opaque. For 300, 50, 100 the lowest
    // channel is 0.5 * 255 = 127.5, rounded to 0x80, which gives 0xFFFF80FF.
    const struct
    {
        int32_t H;
        uint8_t S, V;
        ARGB Expected;
    } cases[] = {
        {0, 100, 100, 0xFFFF0000},  {360, 100, 100, 0xFFFF0000}, {240, 100, 100, 0xFF0000FF},
        {120, 100, 50, 0xFF008000}, // 127.5 rounds to even
        {0, 0, 50, 0xFF808080},     {30, 100, 100, 0xFFFF8000},  {300, 50, 100, 0xFFFF80FF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HSVToARGB(c.H, c.S, c.V), c.Expected) << c.H << "," << int(c.S) << "," << int(c.V);

    float r, g, b;
    // The float form is not rounded to bytes: green is exactly 0.5, not 128 / 255.
    HSVToRGBF(120, 100, 50, r, g, b);
    EXPECT_FLOAT_EQ(r, 0);
    EXPECT_FLOAT_EQ(g, 0.5f);
    EXPECT_FLOAT_EQ(b, 0);

    // Percent round trip over the hue circle.
    for (int32_t h = 0; h < 360; h += 15) {
        int32_t h2, s2, v2;
        // Rounding to bytes shifts the hue by at most 60 * 0.5 / 255, about 0.12 degrees, so the
        // whole degree comes back. Hue 15 gives green 64, and 64 / 255 * 60 = 15.06.
        ColorToHSV(HSVToARGB(h, 100, 100), h2, s2, v2);
        EXPECT_EQ(h2, h);
        EXPECT_EQ(s2, 100);
        EXPECT_EQ(v2, 100);
    }
}

TEST(RandomColors, VeryBrightWithoutGreys)
{
    // A fixed seed makes a failing draw repeatable.
    RandSeed(12345);
    for (int i = 0; i < 10000; ++i) {
        const TColor c = RandomColor(rcrVeryBright, false);
        const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
        ASSERT_GE(ColorBrightness(c), 192) << std::hex << c;
        ASSERT_GT(std::abs(r - g), 32) << std::hex << c;
        ASSERT_GT(std::abs(g - b), 32) << std::hex << c;
        ASSERT_GT(std::abs(r - b), 32) << std::hex << c;
        // Each channel is drawn with range 255, which gives 0 to 254, so 255 itself does not
        // occur.
        ASSERT_TRUE(r != 255 && g != 255 && b != 255) << std::hex << c;
        ASSERT_EQ(c >> 24, 0u);
    }
}

TEST(RandomColors, EveryClassStaysInItsBounds)
{
    // Both bounds are inclusive, so a brightness of 128 fits rcrBright as well as rcrDark. The
    // unknown class 9 is held to the same full range as rcrAll.
    const struct
    {
        uint8_t Range;
        int32_t Low, High;
    } cases[] = {{rcrAll, 0, 255},  {rcrBright, 128, 255}, {rcrMiddle, 64, 192},
                 {rcrDark, 0, 128}, {rcrVeryDark, 0, 64},  {9, 0, 255}};
    RandSeed(7);
    for (const auto& c : cases) {
        // Starting the wrong way round lets the first draw set both limits.
        int32_t low = 255, high = 0;
        for (int i = 0; i < 2000; ++i) {
            const int32_t brightness = ColorBrightness(RandomColor(c.Range, true));
            low = std::min(low, brightness);
            high = std::max(high, brightness);
        }
        EXPECT_GE(low, c.Low) << int(c.Range);
        EXPECT_LE(high, c.High) << int(c.Range);
    }
}

TEST(RandomColors, DrawsBlueGreenRedAndRejectsUntilAccepted)
{
    ScriptedRandom script({
        100, 120, 200, // blue and green 20 apart: a grey
        10, 100, 200,  // brightness 120: too dark for rcrBright
        60, 240, 140,  // blue 60, green 240, red 140
    });
    // The third triple passes: (77 * 140 + 151 * 240 + 28 * 60) >> 8 = 190 is at least 128, and
    // the channels lie 80 or more apart.
    EXPECT_EQ(RandomColor(rcrBright, false), RGBToColor(140, 240, 60));
    // Nine draws mean that each triple is drawn in full before it is judged; giving up after blue
    // and green would leave eight.
    EXPECT_EQ(ScriptedRandom::Ranges, std::vector<int32_t>(9, 255));
}

TEST(RandomColors, FillBrightnessClasses)
{
    TStringList list;
    // The old entry must be gone afterwards: filling replaces the list and does not append.
    list.AddObject("old", nullptr);
    FillBrightnessClasses(&list);
    const char* captions[] = {"Alle möglichen Farben", "nur sehr helle Farben",
                              "nur helle Farben",      "nur Farben mit mittlerer Helligkeit",
                              "nur dunkle Farben",     "nur sehr dunkle Farben"};
    ASSERT_EQ(list.Count(), 6);
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(list.Strings(i), QString::fromUtf8(captions[i]));
        // The object slot holds the class number as a plain integer, not a pointer to follow or
        // free.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(list.Objects(i)), uintptr_t(i));
    }
}

TEST(HtmlColors, HtmlToColor)
{
    // The digits after # form one number read as RRGGBB: "#fff" is 0x000FFF, so red 0, green 15,
    // blue 255. A value of up to 32 bits loses its top byte, a larger one is refused, and text
    // that cannot be read gives clDefault.
    const struct
    {
        const char* Text;
        TColor Expected;
    } cases[] = {
        {"#FF0000", clRed},
        {"#ff0000", clRed},
        {"red", clRed},
        {"#fff", RGBToColor(0, 15, 255)}, // one hexadecimal number, no shorthand
        {"#0000FF", clBlue},
        {"indigo", clDefault},
        {"", clDefault},
        {"*", clNone},
        {"#", clDefault},
        {"#12G456", clDefault},
        {"# FF", clDefault},
        {"#FFFFFFFF", 0x00FFFFFF},
        {"#100000000", clDefault},
        {"#20000000", clDefault}, // the unset colour itself, not black
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlToColor(c.Text), c.Expected) << c.Text;
}

TEST(HtmlColors, VariantToColor)
{
    EXPECT_EQ(VariantToColor(QVariant(QStringLiteral("#00FF00"))), clLime);
    EXPECT_EQ(VariantToColor(QVariant(QStringLiteral("*"))), clNone);
    // Numbers are read in HTML order too, so 0xFF0000 is red although clRed holds red in its low
    // byte.
    EXPECT_EQ(VariantToColor(QVariant(0xFF0000)), clRed);
    // Only the low 32 bits of a 64-bit number count, here 0xFF.
    EXPECT_EQ(VariantToColor(QVariant(qlonglong(0x1000000FF))), clBlue);
    EXPECT_EQ(VariantToColor(QVariant(0x0000FF)), clBlue);
}

TEST(HtmlColors, ColorToHtmlAndSwap)
{
    // The fallback is used for clDefault alone. If the fallback is itself clNone or clDefault, the
    // text is empty, whereas clNone as the colour gives "*".
    const struct
    {
        TColor Color, Fallback;
        const char* Expected;
    } cases[] = {
        {clRed, clNone, "#FF0000"},
        {clDefault, clBlue, "#0000FF"},
        {clDefault, clNone, ""},
        {clDefault, clDefault, ""},
        {clNone, clBlue, "*"},
        {RGBToColor(0xAB, 0xCD, 0xEF), clNone, "#ABCDEF"},
        {RGBToColor(1, 2, 3), clNone, "#010203"},
        {0xFF00000F, clNone, "#0F0000"}, // a system colour is written as it stands
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorToHtml(c.Color, c.Fallback), c.Expected) << std::hex << c.Color;

    EXPECT_EQ(SwapRedBlue(0xAABBCCDD), 0x00DDCCBBu);
    // Swapping twice restores a value only when its top byte is zero, since the swap clears that
    // byte.
    EXPECT_EQ(SwapRedBlue(SwapRedBlue(0x123456)), 0x123456u);
}

} // namespace ColorsTest
