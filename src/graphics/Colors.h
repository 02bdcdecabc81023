// The named colour palette, colour names, random and mixed colours, brightness
// measures, HSV conversions and the HTML colour texts of the help viewer.
#pragma once

#include <QtCore/QString>

#include <cstdint>

class QVariant;
class TStringList;
class TStrings;

using TColor = uint32_t;

// Brightness classes of random colours; any value above rcrVeryDark counts as rcrAll.
enum TRandomColorRange : uint8_t
{
    rcrAll,
    rcrVeryBright,
    rcrBright,
    rcrMiddle,
    rcrDark,
    rcrVeryDark
};

// The process-wide random generator, its state the 32-bit seed: each draw sets
// seed := seed * 134775813 + 1 and Random(Range) gives the upper 32 bits of seed * Range,
// a number in 0 .. Range - 1 (0 for a Range below 1, still a draw).
extern uint32_t ZufallSeed;
int32_t Random(int32_t Range);
// Sets the seed to the low 32 bits; the program does so once at start.
void RandSeed(uint64_t Seed);
// A replacement for the built-in generator with the contract of Random; nullptr
// restores the built-in one.
using TRandomSource = int32_t (*)(int32_t Range);
void SetRandomSource(TRandomSource Source);

TColor MixColors(TColor ColorA, TColor ColorB, int32_t Percent);
QString ColorToName(TColor Color);
int32_t ColorBrightness(TColor Color);
int32_t ColorValue(TColor Color);

// Build the English list (sorted by name, ignoring case) and the German list
// (table order). Each builds once, on first use from any thread.
void InitColorNames();
void InitColorNamesDE();
// The lists, built on first call; each entry's object is its TColor.
const TStringList& ColorNames();
const TStringList& ColorNamesDE();

TColor RandomColor(uint8_t Range, bool GrayAllowed);
void FillBrightnessClasses(TStrings* List);

TColor RGBToColor(uint8_t R, uint8_t G, uint8_t B);

// Byte scale: hue, saturation and value 0..255, hue 255 meaning 360 degrees.
TColor HSVToColor(uint8_t H, uint8_t S, uint8_t V);
void HSVToRGB(uint8_t H, uint8_t S, uint8_t V, uint8_t& R, uint8_t& G, uint8_t& B);
// Percent scale: hue in degrees (360 taken as 0), saturation and value 0..100.
void RGBToHSV(uint8_t R, uint8_t G, uint8_t B, int32_t& H, uint8_t& S, uint8_t& V);
// Fractions 0..1; a hue outside 0..359 is taken modulo 360.
void HSVToRGBF(int32_t H, uint8_t S, uint8_t V, float& R, float& G, float& B);

// HTML colours: red in bits 16..23, green 8..15, blue 0..7.
uint32_t SwapRedBlue(uint32_t Color);
// "#" and a hexadecimal number, a palette name, "*" (clNone) or "" (clDefault);
// anything unreadable gives clDefault.
TColor HtmlToColor(const QString& Text);
// A string goes through HtmlToColor, anything else is taken as an HTML number.
TColor VariantToColor(const QVariant& Value);
// "#RRGGBB", "*" for clNone, "" for clDefault without a usable fallback.
QString ColorToHtml(TColor Color, TColor Fallback);
