/*
 * Converts colours between packed numbers with red in the low byte, HTML text, HSV and names, and
 * draws random colours. One palette feeds two lists, each built once on first use: the English one
 * is sorted because HtmlToColor searches it by halving, the German one keeps table order and is
 * scanned by ColorToName. Both carry the colour in the object slot of the entry. RandomColor draws
 * from Random, which uses the shared ZufallSeed or an installed source, and filters by
 * ColorBrightness. clNone and clDefault are marks, not colours, and the name and HTML conversions
 * treat them separately.
 */
#include "graphics/Colors.h"

#include "foundation/StringList.h"
#include "platform/win/SysColors.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QVariant>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Name is the key that HtmlToColor looks up, NameDE the text that ColorToName returns. Both are
// UTF-8 and have to be decoded as such.
struct TNamedColor
{
    const char* Name;
    const char* NameDE;
    uint8_t R, G, B;
};

// The palette in table order; no colour value occurs twice.
constexpr std::array<TNamedColor, 144> kPalette = {{
    {"Black", "Schwarz", 0, 0, 0},
    {"DarkSlateGray", "Dunkles Schiefergrau", 47, 79, 79},
    {"DimGray", "Mattes Grau", 105, 105, 105},
    {"Gray", "Grau", 128, 128, 128},
    {"SlateGray", "Schiefergrau", 112, 128, 144},
    {"LightSlateGray", "Helles Schiefergrau", 119, 136, 153},
    {"DarkGray", "Dunkelgrau", 85, 85, 85},
    {"Silver", "Silbern", 192, 192, 192},
    {"Gainsboro", "Gainsboro", 220, 220, 220},
    {"LightGrey", "Hellgrau", 211, 211, 211},
    {"WhiteSmoke", "Weißer Rauch", 245, 245, 245},
    {"White", "Weiß", 255, 255, 255},
    {"FloralWhite", "Blütenweiß", 255, 250, 240},
    {"Ivory", "Elfenbein", 255, 255, 240},
    {"Snow", "Schneeweiß", 255, 250, 250},
    {"GhostWhite", "Gespenster-Weiß", 248, 248, 255},
    {"MediumGray", "Mittleres Grau", 169, 169, 169},
    {"DirtyWhite", "Dreckiges Weiß", 238, 238, 238},
    {"Maroon", "Kastanienbraun", 128, 0, 0},
    {"DarkRed", "Dunkelrot", 139, 0, 0},
    {"Red", "Rot", 255, 0, 0},
    {"OrangeRed", "Orangerot", 255, 69, 0},
    {"Firebrick", "Schamotte", 178, 34, 34},
    {"Crimson", "Karmesinrot", 220, 20, 60},
    {"Tomato", "Tomatenrot", 255, 99, 71},
    {"Coral", "Korallenrot", 255, 127, 80},
    {"IndianRed", "Indian-Red", 205, 92, 92},
    {"Salmon", "Salmrot", 250, 128, 114},
    {"DarkSalmon", "Dunkeles Salmrot", 233, 150, 122},
    {"LightSalmon", "Helles Salmrot", 255, 160, 122},
    {"LightCoral", "Helles Korallenrot", 240, 128, 128},
    {"RosyBrown", "Rostbraun", 188, 143, 143},
    {"MistyRose", "Leichtrosa", 255, 228, 225},
    {"LavenderBlush", "Blassrosa", 255, 240, 245},
    {"SaddleBrown", "Sattelbraun", 139, 69, 19},
    {"Sienna", "Sienna", 160, 82, 45},
    {"Brown", "Braun", 165, 42, 42},
    {"Chocolate", "Schokoladenbraun", 210, 105, 30},
    {"DarkGoldenrod", "Dunkles Goldgelb", 184, 134, 11},
    {"Peru", "Peru", 205, 133, 63},
    {"Goldenrod", "Goldgelb", 218, 165, 32},
    {"Tan", "Gelbbraun", 210, 180, 140},
    {"NavajoWhite", "Navajo-Weiß", 255, 222, 173},
    {"Wheat", "Weizen-Gelb", 245, 222, 179},
    {"Moccasin", "Mokasin-Braun", 255, 228, 181},
    {"Bisque", "Bisque", 255, 228, 196},
    {"BlancedAlmond", "Mandelfarben", 255, 235, 205},
    {"AntiqueWhite", "Altweiß", 250, 235, 215},
    {"Beige", "Beige", 245, 245, 220},
    {"Linen", "Leinen", 250, 240, 230},
    {"Orange", "Orange", 255, 128, 0},
    {"DarkOrange", "Dunkelorange", 255, 140, 0},
    {"LightOrange", "Hellorange", 255, 165, 0},
    {"SandyBrown", "Sandbraun", 244, 164, 96},
    {"Gold", "Gold", 255, 215, 0},
    {"Khaki", "Khaki", 240, 230, 140},
    {"Yellow", "Gelb", 255, 255, 0},
    {"PaleGoldenrod", "Blasses Goldgelb", 238, 232, 170},
    {"LemonChiffon", "Zitronen-Chiffon", 255, 250, 205},
    {"LightGoldenrodYellow", "Helles Goldgelb", 250, 250, 210},
    {"PapayaWhip", "Papaya", 255, 239, 213},
    {"Peachpuff", "Zartpfirsich", 255, 218, 185},
    {"Cornsilk", "Maisgelb", 255, 248, 220},
    {"LightYellow", "Hellgelb", 255, 255, 224},
    {"Seashell", "Altrosa", 255, 245, 238},
    {"Oldlace", "Hellbeige", 253, 245, 230},
    {"Burlywood", "Burlywood", 222, 216, 135},
    {"DarkKhaki", "Dunkelkhaki", 189, 183, 107},
    {"DarkYellow", "Dunkelgelb", 191, 191, 0},
    {"Olive", "Olive", 128, 128, 0},
    {"DarkGreen", "Dunkelgrün", 0, 100, 0},
    {"OliveDrab", "Olivgrün", 107, 142, 35},
    {"DarkOliveGreen", "Dunkles Olivgrün", 85, 107, 47},
    {"Green", "Grün", 0, 128, 0},
    {"ForestGreen", "Waldgrün", 34, 139, 34},
    {"SeaGreen", "Meeresgrün", 46, 139, 87},
    {"MediumSeaGreen", "Mittleres Meeresgrün", 60, 179, 113},
    {"LimeGreen", "Dunkeles Lindgrün", 50, 205, 50},
    {"YellowGreen", "Gelbgrün", 154, 205, 50},
    {"LightGreen", "Hellgrün", 144, 238, 144},
    {"MediumSpringGreen", "Mittleres Frühlingsgrün", 0, 250, 154},
    {"PaleGreen", "Blassgrün", 152, 251, 152},
    {"LawnGreen", "Rasengrün", 124, 252, 0},
    {"Lime", "Lindgrün", 0, 255, 0},
    {"GreenYellow", "Grüngelb", 173, 255, 47},
    {"Chartreuse", "Chartreuse", 127, 255, 0},
    {"SpringGreen", "Frühlingsgrün", 0, 255, 127},
    {"LightLime", "Helles Lindgrün", 127, 255, 127},
    {"DarkSeaGreen", "Dunkles Meeresgrün", 143, 188, 139},
    {"Honeydew", "Honigtau", 240, 255, 240},
    {"Lavender", "Blasslila", 230, 230, 250},
    {"MintCream", "Helles Minzgrün", 245, 255, 250},
    {"AliceBlue", "Blassblau", 240, 248, 255},
    {"Teal", "Blaugrün", 0, 128, 128},
    {"DarkCyan", "Dunkles Cyan", 0, 139, 139},
    {"CadetBlue", "Kadetten Blau", 95, 158, 160},
    {"LightSeaGreen", "Helles Meeresgrün", 32, 178, 170},
    {"MediumAquamarin", "Mittleres Aquamarin", 102, 205, 170},
    {"MediumTurquoise", "Mittleres Türkis", 72, 209, 204},
    {"Turquoise", "Türkis", 64, 224, 208},
    {"DarkTurquoise", "Dunkles Türkis", 0, 206, 209},
    {"LightSkyBlue", "Helles Himmelblau", 135, 206, 250},
    {"SkyBlue", "Himmelblau", 135, 206, 235},
    {"Aquamarine", "Aquamarin", 127, 255, 212},
    {"Cyan", "Cyan", 0, 255, 255},
    {"MediumCyan", "Mittleres Cyan", 0, 240, 240},
    {"PaleTurquoise", "Blasstürkis", 175, 238, 238},
    {"LightCyan", "Helles Cyan", 224, 255, 255},
    {"Azure", "Azurblau", 240, 255, 255},
    {"MidnightBlue", "Mitternachtsblau", 25, 25, 112},
    {"Navy", "Marineblau", 0, 0, 128},
    {"DarkBlue", "Dunkelblau", 0, 0, 139},
    {"DarkSlateBlue", "Dunkles Schieferblau", 72, 61, 139},
    {"MediumBlue", "Mittleres Blau", 0, 0, 205},
    {"SlateBlue", "Schieferblau", 106, 90, 205},
    {"SteelBlue", "Stahlblau", 70, 130, 180},
    {"Blue", "Blau", 0, 0, 255},
    {"RoyalBlue", "Königsblau", 65, 105, 225},
    {"MediumSlateBlue", "Mittleres Schieferblau", 123, 104, 238},
    {"CornflowerBlue", "Kornblumenblau", 100, 149, 237},
    {"LightBlue", "Hellblau", 173, 216, 230},
    {"DodgerBlue", "Dodger Blau", 30, 144, 255},
    {"DeepSkyBlue", "Dunkles Himmelblau", 0, 191, 255},
    {"LightSteelBlue", "Helles Stahlblau", 176, 196, 222},
    {"PowderBlue", "Puderblau", 176, 224, 230},
    {"MediumPurple", "Mittleres Purpurrot", 147, 112, 219},
    {"BlueViolet", "Blauviolett", 138, 43, 226},
    {"Inidigo", "Inidigo", 75, 0, 130},
    {"Purple", "Purpurrot", 128, 0, 128},
    {"DarkMagenta", "Dunkles Magenta", 139, 0, 139},
    {"DarkOrchid", "Orchidee (dunkel)", 153, 50, 204},
    {"DarkViolet", "Dunkles Violett", 148, 0, 211},
    {"MediumOrchid", "Orchidee (mittel)", 186, 85, 211},
    {"Fuchsia", "Fuchsie", 255, 0, 255},
    {"Orchid", "Orchidee", 218, 112, 214},
    {"Violet", "Violett", 238, 130, 238},
    {"Plum", "Pflaume", 221, 160, 221},
    {"Thistle", "Hellviolett", 216, 191, 216},
    {"LightPink", "Hellrosa", 255, 182, 193},
    {"Pink", "Rosa", 255, 192, 203},
    {"HotPink", "Intensivrosa", 255, 105, 180},
    {"PaleVioletRed", "Blasses Violettrot", 219, 112, 147},
    {"DeepPink", "Dunkelrosa", 255, 20, 147},
    {"MediumVioletRed", "Mittleres Violettrot", 199, 21, 133},
}};

// A brightness range on the scale of ColorBrightness, with both ends included. Neighbouring
// classes share their limit: 128 counts as light and as dark.
struct TBrightnessClass
{
    const char* Caption;
    int32_t Low, High;
};

// The position in this table is the Range argument of RandomColor and the object value stored by
// FillBrightnessClasses, so reordering the entries changes the meaning of both.
constexpr std::array<TBrightnessClass, 6> kBrightnessClasses = {{
    {"Alle möglichen Farben", 0, 255},
    {"nur sehr helle Farben", 192, 255},
    {"nur helle Farben", 128, 255},
    {"nur Farben mit mittlerer Helligkeit", 64, 192},
    {"nur dunkle Farben", 0, 128},
    {"nur sehr dunkle Farben", 0, 64},
}};

// One flag for each list, so asking for the names in one language does not build the other.
std::once_flag gNamesOnce;
std::once_flag gNamesDEOnce;
std::unique_ptr<TStringList> gNames;
std::unique_ptr<TStringList> gNamesDE;

// Null selects the built-in generator in Random.
TRandomSource gRandomSource = nullptr;

TColor PaletteColor(const TNamedColor& c)
{
    return RGBToColor(c.R, c.G, c.B);
}

// The colour number itself is stored in the pointer, not an address. Such a pointer must never be
// dereferenced or deleted, only turned back by ObjectColor.
void* ColorObject(TColor Color)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(Color));
}

TColor ObjectColor(void* Object)
{
    return static_cast<TColor>(reinterpret_cast<uintptr_t>(Object));
}

// Used both for sorting the English list and for searching it. The two must agree, otherwise the
// search by halving misses names that are present.
int CompareNames(const QString& A, const QString& B)
{
    return QString::compare(A, B, Qt::CaseInsensitive);
}

// Index of Name in the sorted English list, -1 when missing.
int32_t FindName(const TStringList& List, const QString& Name)
{
    int32_t lo = 0;
    // An empty list gives -1 here, so the loop is skipped and the name counts as missing.
    int32_t hi = List.Count() - 1;
    while (lo <= hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        const int c = CompareNames(List.Strings(mid), Name);
        if (c == 0)
            return mid;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

// Expects 0 to 255, as a larger or negative value does not fit the cast. Under the default
// rounding mode halves go to the even number: 126.5 gives 126, 127.5 gives 128.
uint8_t RoundByte(double x)
{
    return static_cast<uint8_t>(std::nearbyint(x));
}

uint8_t RedOfColor(TColor c)
{
    return c & 0xFF;
}

uint8_t GreenOfColor(TColor c)
{
    return (c >> 8) & 0xFF;
}

uint8_t BlueOfColor(TColor c)
{
    return (c >> 16) & 0xFF;
}

// The six-sector arrangement of v, p, q, t.
template <class T> void BySector(int sector, T v, T p, T q, T t, T& r, T& g, T& b)
{
    switch (sector) {
    case 0:
        r = v, g = t, b = p;
        break;
    case 1:
        r = q, g = v, b = p;
        break;
    case 2:
        r = p, g = v, b = t;
        break;
    case 3:
        r = p, g = q, b = v;
        break;
    case 4:
        r = t, g = p, b = v;
        break;
    default:
        r = v, g = p, b = q;
        break;
    }
}

int HexDigitValue(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Hexadecimal digits only, at most 32 bits.
bool ParseHex(QStringView Digits, uint32_t& Value)
{
    // Without this test a lone "#" would be read as 0, which is black.
    if (Digits.isEmpty())
        return false;
    uint64_t v = 0;
    for (QChar ch : Digits) {
        const int d = HexDigitValue(ch);
        if (d < 0)
            return false;
        v = v * 16 + uint64_t(d);
        // Tested after each digit, so v is below 2^32 before the next multiplication and the
        // 64-bit number cannot overflow. Leading zeros are accepted in any number.
        if (v > 0xFFFFFFFFu)
            return false;
    }
    // Value is written only on success; a caller must not read it after false.
    Value = uint32_t(v);
    return true;
}

} // namespace

// ---------------------------------------------------------------- random numbers

uint32_t ZufallSeed = 0;

// Returns 0 to Range - 1 from the built-in generator, by scaling the 32-bit seed to the range and
// keeping the upper half of the product. Starting from seed 0, two calls with 255 give 0 and then
// 8: the seeds are 1 and 134775814, and the second times 255 is just over 8 times 2^32.
int32_t Random(int32_t Range)
{
    if (gRandomSource)
        return Range < 1 ? 0 : gRandomSource(Range);
    // The unsigned overflow is intended and acts as modulo 2^32. The seed moves on even for a
    // Range below 1, so such a call still shifts the sequence that follows.
    ZufallSeed = ZufallSeed * 134775813u + 1u;
    if (Range < 1)
        return 0;
    return int32_t((uint64_t(ZufallSeed) * uint64_t(Range)) >> 32);
}

void RandSeed(uint64_t Seed)
{
    // Only the low 32 bits count. An installed random source does not see this seed.
    ZufallSeed = uint32_t(Seed);
}

void SetRandomSource(TRandomSource Source)
{
    gRandomSource = Source;
}

// ---------------------------------------------------------------- mixing and brightness

TColor MixColors(TColor ColorA, TColor ColorB, int32_t Percent)
{
    TColor result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        // Works on the three low bytes as they stand, without ColorToRGB, so system colours have
        // to be resolved by the caller.
        const int32_t a = int32_t((ColorA >> shift) & 0xFF);
        const int32_t b = int32_t((ColorB >> shift) & 0xFF);
        // Percent 0 gives ColorA and 100 gives ColorB; values between them keep each channel
        // between its two ends. The float step takes part in the rounding: from 0 to 255 at 50
        // percent it is slightly below 2.55, so the result is 127, not 128.
        const float step = float((b - a) / 100.0);
        const auto channel = static_cast<int64_t>(std::nearbyint(double(a) + double(step) * double(Percent)));
        result |= TColor(channel & 0xFF) << shift;
    }
    return result;
}

int32_t ColorBrightness(TColor Color)
{
    const TColor c = ColorToRGB(Color);
    // The weights add up to 256, so the shift by 8 brings the sum back to 0 to 255: white gives
    // 255, pure red 77 * 255 >> 8 = 76.
    return (77 * RedOfColor(c) + 151 * GreenOfColor(c) + 28 * BlueOfColor(c)) >> 8;
}

int32_t ColorValue(TColor Color)
{
    // Only values with the top bit set go through ColorToRGB; the rest already hold their
    // channels. The result is the largest channel, so pure blue gives 255 here but a low
    // ColorBrightness.
    const TColor c = (Color & 0x80000000u) ? ColorToRGB(Color) : Color;
    return std::max({RedOfColor(c), GreenOfColor(c), BlueOfColor(c)});
}

// ---------------------------------------------------------------- names

void InitColorNames()
{
    std::call_once(gNamesOnce, [] {
        std::vector<const TNamedColor*> sorted;
        for (const auto& c : kPalette)
            sorted.push_back(&c);
        // Sorts pointers, so the palette itself keeps its order for the German list.
        std::sort(sorted.begin(), sorted.end(), [](const TNamedColor* a, const TNamedColor* b) {
            return CompareNames(QString::fromUtf8(a->Name), QString::fromUtf8(b->Name)) < 0;
        });
        auto list = std::make_unique<TStringList>();
        for (const TNamedColor* c : sorted)
            list->AddObject(QString::fromUtf8(c->Name), ColorObject(PaletteColor(*c)));
        // Published only when complete. If building throws, call_once leaves the flag unset and
        // the next call tries again.
        gNames = std::move(list);
    });
}

void InitColorNamesDE()
{
    std::call_once(gNamesDEOnce, [] {
        auto list = std::make_unique<TStringList>();
        for (const auto& c : kPalette)
            list->AddObject(QString::fromUtf8(c.NameDE), ColorObject(PaletteColor(c)));
        gNamesDE = std::move(list);
    });
}

const TStringList& ColorNames()
{
    // The list is built on demand and not replaced afterwards, so the returned reference stays
    // valid between calls.
    InitColorNames();
    return *gNames;
}

const TStringList& ColorNamesDE()
{
    InitColorNamesDE();
    return *gNamesDE;
}

QString ColorToName(TColor Color)
{
    if (Color == clNone)
        return QStringLiteral("(keine)");
    if (Color == clDefault)
        return QStringLiteral("Automatisch");
    const TStringList& list = ColorNamesDE();
    // System colours are resolved first, because the list holds plain RGB numbers. The match must
    // be exact: a colour one step away from a palette entry has no name.
    const TColor rgb = ColorToRGB(Color);
    for (int32_t i = 0; i < list.Count(); ++i) {
        if (ObjectColor(list.Objects(i)) == rgb)
            return list.Strings(i);
    }
    return QStringLiteral("<Ohne Namen>");
}

// ---------------------------------------------------------------- random colours

TColor RandomColor(uint8_t Range, bool GrayAllowed)
{
    // A Range beyond the table falls back to the first class, which accepts every brightness.
    const TBrightnessClass& bounds = kBrightnessClasses[Range < kBrightnessClasses.size() ? Range : 0];
    for (;;) {
        // The order of the draws is part of the result: changing it gives other colours for the
        // same seed. Rejected tries use up numbers as well.
        const int32_t b = Random(255);
        const int32_t g = Random(255);
        const int32_t r = Random(255);
        // Without grey, every pair of channels has to differ by more than 32. Red 200, green 100,
        // blue 120 is rejected, because green and blue are only 20 apart.
        if (!GrayAllowed && (std::abs(b - g) <= 32 || std::abs(g - r) <= 32 || std::abs(b - r) <= 32))
            continue;
        const TColor color = RGBToColor(uint8_t(r), uint8_t(g), uint8_t(b));
        const int32_t brightness = ColorBrightness(color);
        if (brightness >= bounds.Low && brightness <= bounds.High)
            return color;
    }
}

void FillBrightnessClasses(TStrings* List)
{
    List->Clear();
    // The index travels in the object slot, ready to be passed to RandomColor as Range. The first
    // entry therefore holds a null pointer.
    for (size_t i = 0; i < kBrightnessClasses.size(); ++i)
        List->AddObject(QString::fromUtf8(kBrightnessClasses[i].Caption), reinterpret_cast<void*>(i));
}

// ---------------------------------------------------------------- RGB and HSV

TColor RGBToColor(uint8_t R, uint8_t G, uint8_t B)
{
    // Red 255, green 128, blue 0 gives 0x0080FF, the reverse of the byte order in HTML text.
    return TColor(B) << 16 | TColor(G) << 8 | R;
}

TColor HSVToColor(uint8_t H, uint8_t S, uint8_t V)
{
    uint8_t r, g, b;
    HSVToRGB(H, S, V, r, g, b);
    return RGBToColor(r, g, b);
}

// All three inputs run from 0 to 255, unlike the degrees and percentages that RGBToHSV returns, so
// its results cannot be passed in here unscaled. H 85 is 120 degrees and gives pure green at full
// S and V.
void HSVToRGB(uint8_t H, uint8_t S, uint8_t V, uint8_t& R, uint8_t& G, uint8_t& B)
{
    if (S == 0) {
        R = G = B = V;
        return;
    }
    double h = H / 255.0 * 360.0;
    // H 255 maps to the full circle, which is red again. Left at 360 it would give sector 6 and
    // fall into the default branch of BySector.
    if (h == 360.0)
        h = 0;
    const double s = S / 255.0;
    const double v = V / 255.0;
    const int sector = int(std::floor(h / 60));
    const double f = h / 60 - sector;
    const uint8_t p = RoundByte(v * (1 - s) * 255);
    const uint8_t q = RoundByte(v * (1 - s * f) * 255);
    const uint8_t t = RoundByte(v * (1 - s * (1 - f)) * 255);
    BySector<uint8_t>(sector, V, p, q, t, R, G, B);
}

// Returns H in degrees and S and V in percent, the units HSVToRGBF takes. Red 255, green 128, blue
// 0 gives H 30, S 100, V 100. Rounding can lift H to 360, as for 255, 0, 2; HSVToRGBF folds that
// back to 0.
void RGBToHSV(uint8_t R, uint8_t G, uint8_t B, int32_t& H, uint8_t& S, uint8_t& V)
{
    const double r = R / 255.0;
    const double g = G / 255.0;
    const double b = B / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double delta = max - min;
    V = RoundByte(max * 100);
    // Black has no saturation, and testing for it avoids a division by zero.
    S = max == 0 ? 0 : RoundByte(delta / max * 100);
    // Also catches near greys whose saturation rounds to 0, such as 255, 255, 254. Their hue is
    // set to 0, and delta cannot be zero in the divisions below.
    if (S == 0) {
        H = 0;
        return;
    }
    double h;
    if (r == max)
        h = (g - b) / delta;
    else if (g == max)
        h = (b - r) / delta + 2;
    else
        h = (r - g) / delta + 4;
    h *= 60;
    // Red as the largest channel with more blue than green gives a negative angle: 255, 0, 128
    // starts at about -30 and becomes 330.
    if (h < 0)
        h += 360;
    H = int32_t(std::nearbyint(h));
}

void HSVToRGBF(int32_t H, uint8_t S, uint8_t V, float& R, float& G, float& B)
{
    const double v = V / 100.0;
    if (S == 0) {
        R = G = B = float(v);
        return;
    }
    // Folds any hue into 0 to 359, negative ones included: -30 gives 330 and 360 gives 0. The
    // inner addition is needed because % keeps the sign in C++.
    const double h = double((H % 360 + 360) % 360);
    const double s = S / 100.0;
    const int sector = int(std::floor(h / 60));
    const double f = h / 60 - sector;
    const auto p = float(v * (1 - s));
    const auto q = float(v * (1 - s * f));
    const auto t = float(v * (1 - s * (1 - f)));
    BySector<float>(sector, float(v), p, q, t, R, G, B);
}

// ---------------------------------------------------------------- HTML colours

uint32_t SwapRedBlue(uint32_t Color)
{
    // Applying it twice returns the low 24 bits unchanged, so the same function serves both
    // directions. The top byte is dropped.
    return ((Color >> 16) & 0xFF) | (Color & 0xFF00) | ((Color & 0xFF) << 16);
}

// Reverses ColorToHtml: empty text is clDefault and "*" is clNone. Text without "#" is looked up
// among the English names regardless of case; unknown names and malformed digits give clDefault.
TColor HtmlToColor(const QString& Text)
{
    if (Text.isEmpty())
        return clDefault;
    if (Text == u"*")
        return clNone;
    if (Text.startsWith(u'#')) {
        uint32_t value;
        // The comparison with clDefault has to come before SwapRedBlue, which drops the top byte.
        // The digits are read as one number, so "#FF8000" gives 0x0080FF and "#FF" is blue.
        if (!ParseHex(QStringView(Text).mid(1), value) || value == uint32_t(clDefault))
            return clDefault;
        return SwapRedBlue(value);
    }
    const TStringList& list = ColorNames();
    const int32_t index = FindName(list, Text);
    return index < 0 ? clDefault : ObjectColor(list.Objects(index));
}

TColor VariantToColor(const QVariant& Value)
{
    const int type = Value.typeId();
    if (type == QMetaType::QString)
        return HtmlToColor(Value.toString());
    int64_t number;
    // Floating-point values are rounded here instead of going through toLongLong with the other
    // types. Numbers carry red in the high byte as HTML does, hence the swap; a value that cannot
    // be converted counts as 0, which is black.
    if (type == QMetaType::Double || type == QMetaType::Float)
        number = static_cast<int64_t>(std::nearbyint(Value.toDouble()));
    else
        number = Value.toLongLong();
    return SwapRedBlue(uint32_t(number));
}

QString ColorToHtml(TColor Color, TColor Fallback)
{
    if (Color == clNone)
        return QStringLiteral("*");
    if (Color == clDefault) {
        // The fallback must be a real colour. If it is a mark as well, the empty text is returned,
        // which HtmlToColor reads as clDefault again.
        if (Fallback == clNone || Fallback == clDefault)
            return QString();
        Color = Fallback;
    }
    // Padding to six digits keeps leading zeros: 0x0080FF gives "#FF8000" and pure blue "#0000FF".
    return QStringLiteral("#%1").arg(SwapRedBlue(Color), 6, 16, QLatin1Char('0')).toUpper();
}
