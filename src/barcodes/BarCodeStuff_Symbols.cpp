// The program's own one-dimensional symbols: encoders and drawing.
#include "barcodes/BarCodeStuff.h"

#include "foundation/Basics.h"
#include "foundation/ProgGlobals.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "text/GPEnvelopeText.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <memory>

namespace BarCodeSymbolsLocal {
namespace {

// ---------------------------------------------------------------- tables

// Set A widths, space first; set C has the same widths bar first, set B the reverse of C.
const char* const EANSetL[10] = {"3211", "2221", "2122", "1411", "1132", "1231", "1114", "1312", "1213", "3112"};
// Row = first digit of the code, letter = set of one of the next six digits. The first digit gets
// no bars of its own: a 4 shows up only as ABAABB in the left half.
const char* const EAN13Parity[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                     "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
// Row = check digit, which has no bars either; a reader recovers it from the sets of the six
// digits.
const char* const UPCEParity[10] = {"BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
                                    "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};
// Row = weighted digit sum modulo 10, worked out in AddOnElements.
const char* const AddOn5Parity[10] = {"BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA",
                                      "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB"};
// Row = the two-digit number modulo 4.
const char* const AddOn2Parity[4] = {"AA", "AB", "BA", "BB"};

// Narrow (N) and wide (W) bars of 2 of 5.
const char* const TwoOfFivePatterns[10] = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                           "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};

// The position of a character is its value, used both as the row in Code39Patterns and in the
// modulo-43 check. Pattern row 43 is start/stop and has no character here, so "*" in a text is
// refused as a wrong character.
const char Code39Chars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
// Nine elements, bar first, 1 wide.
const char* const Code39Patterns[44] = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000", "000100101",
    "100100100", "001100100", "100001001", "001001001", "101001000", "000011001", "100011000", "001011000",
    "000001101", "100001100", "001001100", "000011100", "100000011", "001000011", "101000010", "000010011",
    "100010010", "001010010", "000000111", "100000110", "001000110", "000010110", "110000001", "011000001",
    "111000000", "010010001", "110010000", "011010000", "010000101", "110000100", "011000100", "010101000",
    "010100010", "010001010", "000101010", "010010100"};

// Six widths to a row, bar first, adding up to 11 modules. Row 106 is the stop, which needs one
// more bar of 2 modules; Code128Pattern adds it.
const char* const Code128Patterns[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "233111"};

// What a value means depends on the set in force: 99 is the pair "99" in set C but the switch to C
// in set B. The encoders must therefore emit these codes in step with the set they are writing.
constexpr int32_t C128CodeC = 99, C128CodeB = 100, C128FNC1 = 102, C128StartB = 104, C128StartC = 105,
                  C128Stop = 106;

// An EAN/UPC element: its width in modules (negative a space) and whether it is a long guard bar.
struct TEANElement
{
    // The sign alone tells bar from space, so a width of 0 must not occur.
    int8_t Width;
    // Also steers TEANPainter::Elements: elements without the flag are counted in fours as digits,
    // so a guard must carry it or the digit texts shift.
    bool Guard;
};
using TEANElements = std::vector<TEANElement>;

// Makes one element per character, without merging equal neighbours, so Bits has to alternate
// between 0 and 1 to keep bars and spaces alternating.
void AddGuard(TEANElements& E, const char* Bits)
{
    for (const char* b = Bits; *b; ++b)
        E.push_back({int8_t(*b == '1' ? 1 : -1), true});
}

// Appends four elements of seven modules together. Digit 0, "3211", gives -3 2 -1 1 in set A, -1 1
// -2 3 in set B and 3 -2 1 -1 in set C. Digit must be 0 to 9, as it indexes the table unchecked; a
// letter other than A or B counts as C.
void AddDigit(TEANElements& E, int32_t Digit, char Set)
{
    const char* w = EANSetL[Digit];
    for (int i = 0; i < 4; ++i) {
        const int8_t width = int8_t(Set == 'B' ? w[3 - i] - '0' : w[i] - '0');
        // Sets A and B start with a space and end with a bar, set C the other way round. That is
        // what lets them join the guards without two bars or two spaces meeting.
        const bool bar = Set == 'A' || Set == 'B' ? (i % 2 == 1) : (i % 2 == 0);
        E.push_back({int8_t(bar ? width : -width), false});
    }
}

// Drops the guard flags, which matter for the bar heights in drawing but not for the module
// pattern.
TModulePattern Widths(const TEANElements& E)
{
    TModulePattern p;
    p.reserve(E.size());
    for (const TEANElement& e : E)
        p.push_back(e.Width);
    return p;
}

// Start guard and the Half digits of D from First in the sets Left gives.
template <class LeftSet> TEANElements LeftHalf(const std::vector<int32_t>& D, int First, int Half, LeftSet Left)
{
    TEANElements e;
    AddGuard(e, "101");
    // Left receives the position within the half, from 0, and not the index into D.
    for (int i = 0; i < Half; ++i)
        AddDigit(e, D[size_t(First + i)], Left(i));
    return e;
}

// Centre guard, the Half digits of D from First in set C, end guard.
TEANElements RightHalf(const std::vector<int32_t>& D, int First, int Half)
{
    TEANElements e;
    // Starts and ends with a space, since the digit before it ends with a bar and the set C digit
    // after it starts with one.
    AddGuard(e, "01010");
    for (int i = First; i < First + Half; ++i)
        AddDigit(e, D[size_t(i)], 'C');
    AddGuard(e, "101");
    return e;
}

// Both halves of the digits First..First+2*Half-1 of D.
template <class LeftSet> TEANElements TwoHalves(const std::vector<int32_t>& D, int First, int Half, LeftSet Left)
{
    TEANElements e = LeftHalf(D, First, Half, Left);
    const TEANElements right = RightHalf(D, First + Half, Half);
    e.insert(e.end(), right.begin(), right.end());
    return e;
}

// D[0] picks the parity row and the halves start at D[1]. The result is 3 + 42 + 5 + 42 + 3 = 95
// modules, the count DrawEAN13 passes to EANGeometry.
TEANElements EAN13Elements(const std::vector<int32_t>& D)
{
    return TwoHalves(D, 1, 6, [&D](int i) { return EAN13Parity[D[0]][i]; });
}

// 3 + 28 + 5 + 28 + 3 = 67 modules, as DrawEAN8 assumes.
TEANElements EAN8Elements(const std::vector<int32_t>& D)
{
    return TwoHalves(D, 0, 4, [](int) { return 'A'; });
}

// Gives the same bars as EAN-13 with a 0 in front, whose parity row is AAAAAA; here the first
// digit does have bars.
TEANElements UPCAElements(const std::vector<int32_t>& D)
{
    return TwoHalves(D, 0, 6, [](int) { return 'A'; });
}

// One half without a centre guard: 3 + 42 + 6 = 51 modules, as DrawUPCE assumes. Check must be 0
// to 9 because it selects the parity row.
TEANElements UPCEElements(const std::vector<int32_t>& Six, int32_t Check)
{
    TEANElements e;
    AddGuard(e, "101");
    for (int i = 0; i < 6; ++i)
        AddDigit(e, Six[size_t(i)], UPCEParity[Check][i]);
    AddGuard(e, "010101");
    return e;
}

// Expects two or five digits; any other count takes the five-digit branch and reads D[0] to D[4].
// No element is flagged as a guard, although the start 1011 is not a digit, so DrawAddOn walks the
// elements itself instead of using TEANPainter::Elements.
TEANElements AddOnElements(const std::vector<int32_t>& D)
{
    TEANElements e;
    e.push_back({1, false});
    e.push_back({-1, false});
    e.push_back({2, false});
    const char* sets;
    // "53" gives 53 % 4 = 1, sets AB. "52495" gives 3 * (5 + 4 + 5) + 9 * (2 + 9) = 141, remainder
    // 1, sets BABAA.
    if (D.size() == 2)
        sets = AddOn2Parity[(10 * D[0] + D[1]) % 4];
    else
        sets = AddOn5Parity[(3 * (D[0] + D[2] + D[4]) + 9 * (D[1] + D[3])) % 10];
    for (size_t i = 0; i < D.size(); ++i) {
        // The separator 01 stands between digits, not after the last one; AddOnModules counts on
        // that.
        if (i > 0) {
            e.push_back({-1, false});
            e.push_back({1, false});
        }
        AddDigit(e, D[i], sets[i]);
    }
    return e;
}

int32_t Modules(const TModulePattern& P)
{
    int32_t n = 0;
    for (const int8_t w : P)
        n += std::abs(w);
    return n;
}

} // namespace
} // namespace BarCodeSymbolsLocal
using namespace BarCodeSymbolsLocal;

// ---------------------------------------------------------------- digits and checks

bool ParseDigits(const QString& Text, std::vector<int32_t>& Digits, int32_t N, TCheckRoutine CheckDigit)
{
    // Digits keeps its old content when the length is wrong; a failure further down leaves it
    // partly filled, so callers must not use it after false.
    if (Text.size() != N || N <= 0)
        return false;
    // Zeroed first, so that a "?" in the last place holds a 0 until the check digit is known.
    Digits.assign(size_t(N), 0);
    for (int32_t i = 0; i < N; ++i) {
        const QChar c = Text[i];
        if (c.unicode() >= '0' && c.unicode() <= '9')
            Digits[size_t(i)] = c.unicode() - '0';
        else if (!(CheckDigit && i == N - 1 && c == u'?'))
            return false;
    }
    // Without a check routine a "?" has already been refused above, so Digits is complete here.
    if (!CheckDigit)
        return true;
    const int32_t check = CheckDigit(Digits);
    // The routine answers -1 for a length it does not handle, which makes the text invalid even
    // with a "?".
    if (check < 0)
        return false;
    if (Text[N - 1] == u'?') {
        Digits[size_t(N - 1)] = check;
        return true;
    }
    return Digits[size_t(N - 1)] == check;
}

// Weights run 3, 1, 3, 1 from the digit next to the check digit leftwards, so one loop serves the
// four lengths. "1234567?" sums to 21 + 6 + 15 + 4 + 9 + 2 + 3 = 60.
int32_t EANCheckDigit(const std::vector<int32_t>& Digits)
{
    const size_t n = Digits.size();
    if (n != 8 && n != 12 && n != 13 && n != 14)
        return -1;
    int32_t sum = 0;
    for (size_t i = 0; i + 1 < n; ++i)
        sum += Digits[n - 2 - i] * (i % 2 == 0 ? 3 : 1);
    // The outer modulo turns the 10 of a sum ending in 0 into 0: a sum of 60 gives check digit 0
    // and not 10.
    return (10 - sum % 10) % 10;
}

// Multiplies W by a height-to-width ratio. A wider symbol with an add-on has a smaller ratio, so
// its bars do not grow with the added width. An EAN-8 of width 300 becomes about 239 high.
float EANNormHeight(TBarcode1DType Kind, TEANAddOn AddOn, float W)
{
    float f;
    switch (Kind) {
    case btEAN8:
        f = 0.7972f;
        break;
    case btUPC_E:
        f = AddOn == eaTwo ? 0.62145839f : AddOn == eaFive ? 0.4804079f : 0.8533f;
        break;
    // Unlike the default branch, this keeps one ratio whatever the add-on.
    case btISBN:
        f = 0.6948f;
        break;
    default:
        f = AddOn == eaTwo ? 0.56890224f : AddOn == eaFive ? 0.47579904f : 0.6948f;
    }
    return W * f;
}

// Like the pattern functions below, this indexes the tables with the digits unchecked; they should
// come from a successful ParseDigits with the matching length.
TModulePattern EAN13Pattern(const std::vector<int32_t>& Digits)
{
    return Widths(EAN13Elements(Digits));
}

TModulePattern EAN8Pattern(const std::vector<int32_t>& Digits)
{
    return Widths(EAN8Elements(Digits));
}

TModulePattern UPCAPattern(const std::vector<int32_t>& Digits)
{
    return Widths(UPCAElements(Digits));
}

TModulePattern UPCEPattern(const std::vector<int32_t>& Six, int32_t Check)
{
    return Widths(UPCEElements(Six, Check));
}

TModulePattern AddOnPattern(const std::vector<int32_t>& Digits)
{
    return Widths(AddOnElements(Digits));
}

// Looks at D[0] to D[10]; the check digit D[11] is left to the caller, who needs it for the
// parity. Six is written on success and otherwise left alone.
bool UPCESuppress(const std::vector<int32_t>& D, std::vector<int32_t>& Six)
{
    if (D.size() != 12 || D[0] != 0)
        return false;
    // M(1) to M(5) are D[1] to D[5], P(1) to P(5) are D[6] to D[10], numbered from 1.
    const auto M = [&](int i) { return D[size_t(i)]; };
    const auto P = [&](int i) { return D[size_t(5 + i)]; };
    // The last of the six digits records where the zeros were dropped. 0 12345 00005 becomes
    // 123455, 0 12340 00005 becomes 123454, 0 12100 00345 becomes 123451 and 0 12300 00045 becomes
    // 123453. The conditions on M(3) to M(5) exclude one another, so the order of the branches
    // does not affect the result.
    if (M(5) != 0 && P(1) == 0 && P(2) == 0 && P(3) == 0 && P(4) == 0 && P(5) >= 5)
        Six = {M(1), M(2), M(3), M(4), M(5), P(5)};
    else if (M(4) != 0 && M(5) == 0 && P(1) == 0 && P(2) == 0 && P(3) == 0 && P(4) == 0)
        Six = {M(1), M(2), M(3), M(4), P(5), 4};
    else if (M(3) <= 2 && M(4) == 0 && M(5) == 0 && P(1) == 0 && P(2) == 0)
        Six = {M(1), M(2), P(3), P(4), P(5), M(3)};
    else if (M(3) >= 3 && M(4) == 0 && M(5) == 0 && P(1) == 0 && P(2) == 0 && P(3) == 0)
        Six = {M(1), M(2), M(3), P(4), P(5), 3};
    else
        return false;
    return true;
}

// ---------------------------------------------------------------- 2 of 5, Code 39, Code 128

bool Parse2of5Digits(QString& Text, bool Interleaved, QChar& WrongChar)
{
    // The whole text is checked before it is changed, so Text stays as it was on failure. An empty
    // text passes.
    for (const QChar c : Text)
        if (c.unicode() < '0' || c.unicode() > '9') {
            WrongChar = c;
            return false;
        }
    // Interleaved digits are written in pairs: "123" becomes "0123".
    if (Interleaved && Text.size() % 2 == 1)
        Text.prepend(u'0');
    return true;
}

// Digits must have passed Parse2of5Digits, since each character indexes the table directly. Wide
// elements are three modules, narrow ones one.
TModulePattern TwoOfFivePattern(const QString& Digits, bool Interleaved)
{
    TModulePattern p;
    const auto wide = [](const QString& s, int i, int k) {
        return TwoOfFivePatterns[s[i].unicode() - '0'][k] == 'W' ? int8_t(3) : int8_t(1);
    };
    if (!Interleaved) {
        // Here the bars alone carry the digits and the spaces are one module wide: 6 modules of
        // wide bars, 3 of narrow ones and 5 of spaces make 14 per digit, between a start of 10 and
        // a stop of 9.
        p = {3, -1, 3, -1, 1, -1};
        for (int i = 0; i < Digits.size(); ++i)
            for (int k = 0; k < 5; ++k) {
                p.push_back(wide(Digits, i, k));
                p.push_back(-1);
            }
        p.insert(p.end(), {3, -1, 1, -1, 3});
        return p;
    }
    p = {1, -1, 1, -1};
    // The first digit of a pair sets the bars, the second the spaces between them. "12", WNNNW and
    // NWNNW, gives 3 -1 1 -3 1 -1 1 -1 3 -3. A last digit without a partner would be left out,
    // hence the leading zero from Parse2of5Digits.
    for (int i = 0; i + 1 < Digits.size(); i += 2)
        for (int k = 0; k < 5; ++k) {
            p.push_back(wide(Digits, i, k));
            p.push_back(int8_t(-wide(Digits, i + 1, k)));
        }
    p.insert(p.end(), {3, -1, 1});
    return p;
}

// On failure Values holds what came before the wrong character. Lower-case letters have no value
// here; DrawCode39 raises them beforehand.
bool EncodeCode39(const QString& Text, std::vector<int32_t>& Values, QChar& WrongChar)
{
    Values.clear();
    for (const QChar c : Text) {
        // The lower bound is needed because strchr finds the terminating zero for a zero
        // character. The upper bound keeps the cast to char from folding other characters onto
        // valid ones, as U+0141 onto "A".
        const char* pos = c.unicode() > 0 && c.unicode() < 128 ? std::strchr(Code39Chars, char(c.unicode())) : nullptr;
        if (!pos) {
            WrongChar = c;
            return false;
        }
        Values.push_back(int32_t(pos - Code39Chars));
    }
    return true;
}

// Rewrites the text in the plain Code 39 characters and encodes that, so a character may yield two
// values: "a" becomes "+A".
bool EncodeCode39Ext(const QString& Text, std::vector<int32_t>& Values, QChar& WrongChar)
{
    QString plain;
    for (const QChar ch : Text) {
        const char16_t c = ch.unicode();
        // The shift characters $ / + % are themselves written as pairs, so a single one in the
        // result always starts a pair. The offsets keep ASCII order: "!" to "/" become /A to /O,
        // ":" becomes /Z, ";" to "?" become %F to %J, "[" to "_" %K to %O and "{" to "~" %P to %S.
        if (c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
            plain += ch;
        else if (c >= 'a' && c <= 'z')
            plain += QLatin1Char('+') + QChar(c - 32);
        else if ((c >= '!' && c <= '/') || c == ':')
            plain += QLatin1Char('/') + QChar(c + 32);
        else if (c >= ';' && c <= '?')
            plain += QLatin1Char('%') + QChar('F' + (c - ';'));
        else if (c == '@')
            plain += QStringLiteral("%V");
        else if (c >= '[' && c <= '_')
            plain += QLatin1Char('%') + QChar('K' + (c - '['));
        else if (c == '`')
            plain += QStringLiteral("%W");
        else if (c >= '{' && c <= '~')
            plain += QLatin1Char('%') + QChar('P' + (c - '{'));
        else {
            // Reached by control characters and anything above "~". The character reported is the
            // one typed, not part of a pair.
            WrongChar = ch;
            return false;
        }
    }
    return EncodeCode39(plain, Values, WrongChar);
}

// Values must be the data alone, without start and stop. "CODE39" sums to 12 + 24 + 13 + 14 + 3 +
// 9 = 75, remainder 32, which is "W".
int32_t Code39CheckChar(const std::vector<int32_t>& Values)
{
    int32_t sum = 0;
    for (const int32_t v : Values)
        sum += v;
    return sum % 43;
}

// A character has three wide and six narrow elements, 15 modules, so n values make 16 * n + 31
// modules with start, stop and gaps.
TModulePattern Code39Pattern(const std::vector<int32_t>& Values)
{
    TModulePattern p;
    const auto add = [&](int32_t v) {
        // A character begins and ends with a bar, so without this gap the bars of neighbours would
        // merge; the start character has nothing before it.
        if (!p.empty())
            p.push_back(-1);
        for (int k = 0; k < 9; ++k) {
            const int8_t w = Code39Patterns[v][k] == '1' ? 3 : 1;
            p.push_back(k % 2 == 0 ? w : int8_t(-w));
        }
    };
    // Row 43 is both start and stop. It is added here, so Values must not contain it.
    add(43);
    for (const int32_t v : Values)
        add(v);
    add(43);
    return p;
}

// A value is the character code less 32: "A" becomes 33. On failure Values is left with the start
// and the characters before the wrong one.
bool EncodeCode128B(const QString& Text, std::vector<int32_t>& Values, QChar& WrongChar)
{
    Values = {C128StartB};
    for (const QChar c : Text) {
        if (c.unicode() < ' ' || c.unicode() > '~') {
            WrongChar = c;
            return false;
        }
        Values.push_back(c.unicode() - 32);
    }
    return true;
}

// "123" is padded to "0123" and gives 105, 1, 23. Text itself is not changed, so the caller does
// not see the added zero; Values is written after the check and survives a failure.
bool EncodeCode128C(const QString& Text, std::vector<int32_t>& Values, QChar& WrongChar)
{
    QString digits = Text;
    for (const QChar c : digits)
        if (c.unicode() < '0' || c.unicode() > '9') {
            WrongChar = c;
            return false;
        }
    if (digits.size() % 2 == 1)
        digits.prepend(u'0');
    Values = {C128StartC};
    for (int i = 0; i + 1 < digits.size(); i += 2)
        Values.push_back((digits[i].unicode() - '0') * 10 + digits[i + 1].unicode() - '0');
    return true;
}

// Starts in set C or B depending on the leading digits and afterwards treats set B as the resting
// state, going to C for longer digit runs. "12345" gives 105, 102, 12, 34, 100, 21.
int32_t EncodeGS1128(const QString& Text, std::vector<int32_t>& Values, QChar& WrongChar)
{
    // Counts the characters of the text and not the symbol's values, and comes first, so an
    // overlong text reports its length even if it also holds a wrong character.
    if (Text.size() > 46)
        return 1;
    const auto isDigit = [&](int i) { return i < Text.size() && Text[i].unicode() >= '0' && Text[i].unicode() <= '9'; };
    const auto digit = [&](int i) { return Text[i].unicode() - '0'; };
    int lead = 0;
    while (isDigit(lead))
        ++lead;
    int i = 0;
    // Exactly two digits fit into one set C value, with no switch back to B.
    if (Text.size() == 2 && lead == 2) {
        Values = {C128StartC, C128FNC1, digit(0) * 10 + digit(1)};
        return 0;
    }
    if (lead < 4) {
        Values = {C128StartB, C128FNC1};
    } else {
        Values = {C128StartC, C128FNC1};
        // Takes whole pairs only; the last digit of an odd run is left for the loop below to write
        // in set B.
        for (; i + 1 < lead; i += 2)
            Values.push_back(digit(i) * 10 + digit(i + 1));
        Values.push_back(C128CodeB);
    }
    // Set B is in force at the top of each pass; whatever switches to C has to switch back before
    // the next one.
    while (i < Text.size()) {
        const char16_t c = Text[i].unicode();
        // Stricter than EncodeCode128B: a space is refused too, and DrawGS1128 has a message of
        // its own for it.
        if (c <= ' ' || c > '~') {
            WrongChar = Text[i];
            return 2;
        }
        // Length of the digit run from here. A run under four is written one character per pass
        // and counted again, shorter each time, so it does not switch sets later.
        int run = 0;
        while (isDigit(i + run))
            ++run;
        if (run >= 4) {
            // An odd run gives its first digit to set B so that the rest pairs up: in "AB12345"
            // the 1 becomes 17, then follow 99, 23, 45, 100.
            if (run % 2 == 1) {
                Values.push_back(c - 32);
                ++i;
                --run;
            }
            Values.push_back(C128CodeC);
            for (; run > 0; run -= 2, i += 2)
                Values.push_back(digit(i) * 10 + digit(i + 1));
            Values.push_back(C128CodeB);
            continue;
        }
        Values.push_back(c - 32);
        ++i;
    }
    return 0;
}

// The start counts with weight 1 and so does the first value after it; from there the weight is
// the position. 104, 33, 34 gives 104 + 33 + 68 = 205, remainder 102.
int32_t Code128Checksum(const std::vector<int32_t>& Values)
{
    if (Values.empty())
        return 0;
    int64_t sum = Values[0];
    for (size_t i = 1; i < Values.size(); ++i)
        sum += int64_t(i) * Values[i];
    return int32_t(sum % 103);
}

// Values must begin with a start code and hold neither check nor stop. The length is 11 modules
// per value, 11 for the check and 13 for the stop; DrawCode128Values relies on this count.
TModulePattern Code128Pattern(const std::vector<int32_t>& Values)
{
    TModulePattern p;
    const auto add = [&](int32_t v) {
        for (int k = 0; k < 6; ++k) {
            const int8_t w = int8_t(Code128Patterns[v][k] - '0');
            p.push_back(k % 2 == 0 ? w : int8_t(-w));
        }
    };
    for (const int32_t v : Values)
        add(v);
    add(Code128Checksum(Values));
    add(C128Stop);
    // The stop row ends with a space like any other row, so this bar closes the symbol.
    p.push_back(2);
    return p;
}

// ---------------------------------------------------------------- message texts

namespace BarCodeSymbolsLocal {
namespace {

// Limit is in tenths of a millimetre: 298.3 becomes 29.8, shown with the program's decimal
// separator. QString::number always writes a point, whatever the locale, so the replacement finds
// it.
QString MM(float Limit)
{
    return QString::number(double(Limit) / 10, 'f', 1).replace(u'.', FormatSettings.DecimalSeparator);
}

QString Quoted(const QString& Text)
{
    return QLatin1Char('"') + Text + QLatin1Char('"');
}

} // namespace
} // namespace BarCodeSymbolsLocal
using namespace BarCodeSymbolsLocal;

QString TooSmallText(float Limit)
{
    return QStringLiteral("Feld zu klein\n\rMind. Breite: %1 mm").arg(MM(Limit));
}

QString TooLargeText(float Limit)
{
    return QStringLiteral("Feld zu groß\n\rMax. Breite: %1 mm").arg(MM(Limit));
}

QString WrongCodeText(const QString& Text)
{
    return QStringLiteral("Falscher Code:\n\r") + Quoted(Text);
}

QString NotUPCEText(const QString& Text)
{
    return QStringLiteral("Entspricht nicht der UPC-E-Spezifikation:\n\r") + Quoted(Text);
}

QString WrongCharText(QChar Char, const QString& Text)
{
    // Joined with + instead of arg(), so a "%1" inside the user's text is not taken for a
    // placeholder.
    return QStringLiteral("Falsches Zeichen (") + Char + QStringLiteral(") in:\n\r") + Quoted(Text);
}

QString GS1SpaceText(const QString& Text)
{
    return QStringLiteral("Leerzeichen sind bei\n\rGS1-128 nicht erlaubt!\n\r") + Quoted(Text);
}

QString TooManyCharsText()
{
    return QStringLiteral("Zu viele Zeichen!\n\rMax. 46 Zeichen");
}

// Describes what the user types, which for UPC-E is the 12-digit UPC-A code that UPCESuppress
// shortens, not the six digits drawn.
QString CodeFormText(TBarcode1DType Kind)
{
    const auto digits = [](int N) {
        return QStringLiteral("%1 Ziffern, oder %2 und \"?\" (Prüfziffer)").arg(N).arg(N - 1);
    };
    switch (Kind) {
    case btEAN13:
        return digits(13);
    case btEAN8:
        return digits(8);
    case btUPC_A:
        return digits(12);
    case btUPC_E:
        return QStringLiteral("12 Ziffern mit Nummernsystem 0, oder 11 und \"?\"");
    case btISBN:
        return QStringLiteral("13 Ziffern mit Bindestrichen, oder 12 und \"?\"");
    case btVNE:
        return digits(18);
    default:
        return QString();
    }
}

// ---------------------------------------------------------------- drawing

namespace BarCodeSymbolsLocal {
namespace {

// Bars of a pattern from X over Y..Y+H, modules x wide.
void DrawPattern(TMyGraphics& G, const TGPBrush* Brush, const TModulePattern& P, double X, float Y, float H,
                 double x)
{
    // The position is summed in double and rounded to float per bar, so rounding errors do not add
    // up along a long symbol.
    double pos = X;
    std::vector<TGPRectF> bars;
    for (const int8_t w : P) {
        const double width = std::abs(w) * x;
        // Spaces are not painted; they just move the position on. The brush for the background
        // plays no part here.
        if (w > 0)
            bars.push_back({float(pos), Y, float(width), H});
        pos += width;
    }
    G.FillBars(Brush, bars);
}

// A pattern filling Width from X, its modules on whole dots; returns the run.
TDotRun DrawPatternIn(TMyGraphics& G, const TGPBrush* Brush, const TModulePattern& P, float X, float Y,
                      float Width, float H)
{
    const int32_t n = Modules(P);
    // The module is first the exact share of Width; snapping may replace start and module, so the
    // bars must be drawn from run and not from X. The patterns passed in have at least a start and
    // a stop, so n is not 0.
    const TDotRun run = SnapToDots(G, true, X, Y, double(Width) / n, n);
    DrawPattern(G, Brush, P, run.Start, Y, H, run.Module);
    return run;
}

// Gathers the bars and digits of one symbol while Pos moves to the right, and paints them in
// Flush. It is initialised by position in TEANSymbol, so the order of the first eight fields
// matters. A copy would paint the pending content a second time, so pass it by reference.
struct TEANPainter
{
    TMyGraphics& G;
    const TGPBrush* Bars;
    const TGPFont* Font;
    double X0;  // start of the bars
    double x;   // module
    float Y0;   // top of the bars
    float L;    // bar height
    double Pos; // current position
    // Bars and digits not yet drawn: the symbol's bars go out in one painter state, then its digits
    // together (one glyph run on a PDF page); a PDF page switches between the two only once.
    struct TPendingText
    {
        QString Text;
        TGPRectF Box;
        TStringAlignment Align;
    };
    std::vector<TPendingText> PendingTexts{};
    std::vector<TGPRectF> PendingBars{};

    // Paints whatever is pending at the end of the drawing function, so G, Bars and Font must
    // outlive the painter.
    ~TEANPainter() { Flush(); }

    void Bar(double X, float Y, double Width, float Height)
    {
        PendingBars.push_back({float(X), Y, float(Width), Height});
    }

    // Uses the Bars brush of this moment, not the one set when a bar was queued; change the brush
    // between two flushes. Empty lists are skipped, which makes repeated calls harmless.
    void Flush()
    {
        if (!PendingBars.empty())
            G.FillBars(Bars, PendingBars);
        PendingBars.clear();
        if (!PendingTexts.empty()) {
            // The placed strings hold pointers into this array, so it has to live until
            // DrawStrings has returned.
            const TGPStringFormat formats[3] = {TextFormat(StringAlignmentNear), TextFormat(StringAlignmentCenter),
                                                TextFormat(StringAlignmentFar)};
            std::vector<TGPPlacedString> strings;
            strings.reserve(PendingTexts.size());
            for (const TPendingText& t : PendingTexts) {
                const int i = t.Align == StringAlignmentNear ? 0 : t.Align == StringAlignmentCenter ? 1 : 2;
                strings.push_back({t.Text, t.Box, &formats[i]});
            }
            G.DrawStrings(strings, Font, &formats[1], Bars);
            PendingTexts.clear();
        }
    }

    // The digits start where the digit bars end, ten modules above the foot of L; the guard bars
    // reach five modules further down, between the digits.
    float TextTop() const { return float(Y0 + L - 10 * x); }

    // Texts has one entry per digit of E; an empty or absent entry leaves the digit's bars without
    // text. Pos is left at the end, so successive calls continue the same symbol.
    void Elements(const TEANElements& E, const std::vector<QString>& Texts = {})
    {
        size_t digit = 0;
        int inDigit = 0;
        double digitStart = Pos;
        for (const TEANElement& e : E) {
            // The first of a digit's four elements marks the left edge of its text box, be it a
            // space or a bar.
            if (!e.Guard && inDigit == 0) {
                digitStart = Pos;
                inDigit = 4;
            }
            const double width = std::abs(e.Width) * x;
            if (e.Width > 0)
                Bar(Pos, Y0, width, float(e.Guard ? L - 5 * x : L - 10 * x));
            Pos += width;
            // After the fourth element the text is centred over the digit's seven modules. The
            // index moves on even if no text was drawn, so later digits keep their own.
            if (!e.Guard && --inDigit == 0) {
                if (digit < Texts.size() && !Texts[digit].isEmpty())
                    Text(Texts[digit], TGPRectF{float(digitStart), TextTop(), float(7 * x), L},
                         StringAlignmentCenter);
                ++digit;
            }
        }
    }

    static TGPStringFormat TextFormat(TStringAlignment Align)
    {
        TGPStringFormat format(StringFormatFlagsNoWrap | StringFormatFlagsNoClip);
        format.SetTrimming(StringTrimmingNone);
        format.SetAlignment(Align);
        format.SetLineAlignment(StringAlignmentNear);
        return format;
    }

    // Room beyond the box on the side away from the anchor, so a digit wider than its box
    // overflows instead of being cut.
    static TGPRectF TextBox(const TGPRectF& R, TStringAlignment Align)
    {
        // The anchor stays put. A centred box at 10 with width 70 becomes -490 with width 1070,
        // and its middle is still 45; a right-aligned one keeps its right edge.
        TGPRectF r = R;
        r.Width += 1000;
        if (Align == StringAlignmentCenter)
            r.X -= 500;
        else if (Align == StringAlignmentFar)
            r.X -= 1000;
        return r;
    }

    void Text(const QString& S, const TGPRectF& R, TStringAlignment Align)
    {
        PendingTexts.push_back({S, TextBox(R, Align), Align});
    }

    // ">" with its right edge at Right.
    void RightMark(double Right, float Top)
    {
        Text(QStringLiteral(">"), TGPRectF{float(Right - 1000), Top, 1000, L}, StringAlignmentFar);
    }
};

// One string per digit, so that a caller can blank single ones without shifting the rest. D must
// hold at least From + Count digits.
std::vector<QString> DigitTexts(const std::vector<int32_t>& D, size_t From, size_t Count)
{
    std::vector<QString> t;
    for (size_t i = From; i < From + Count; ++i)
        t.push_back(QString::number(D[i]));
    return t;
}

// Judged by length alone. Two or five characters that are not digits still reserve room and are
// reported by DrawAddOn; any other length, such as "123", means no add-on. The result also indexes
// the width limits.
TEANAddOn AddOnKind(const QString& AddOn)
{
    return AddOn.size() == 2 ? eaTwo : AddOn.size() == 5 ? eaFive : eaNone;
}

// Start 4, digits of 7, separators of 2 between them: 4 + 14 + 2 = 20 and 4 + 35 + 8 = 47. Must
// agree with AddOnElements.
int32_t AddOnModules(TEANAddOn Kind)
{
    return Kind == eaTwo ? 20 : Kind == eaFive ? 47 : 0;
}

// The add-on from the painter's position; Align is how the main symbol's text stood last.
void DrawAddOn(TEANPainter& P, TEANAddOn Kind, const QString& AddOn, bool Above, bool Marks,
               TStringAlignment Align)
{
    const int32_t n = AddOnModules(Kind);
    std::vector<int32_t> digits;
    // No check routine: an add-on carries no check digit, and a "?" counts as wrong.
    if (!ParseDigits(AddOn, digits, Kind == eaTwo ? 2 : 5, nullptr)) {
        TGPSolidBrush red(0xFFFF0000);
        const double start = P.Pos;
        const TGPBrush* bars = P.Bars;
        // Bars of the main symbol are still waiting, so they go out in their own brush before it
        // is exchanged for red.
        P.Flush();
        P.Bars = &red;
        TEANElements e;
        // A hatch of five-module groups fills the add-on's room: 4 groups for two digits, 9
        // groups, or 45 of 47 modules, for five.
        for (int i = 0; i < n / 5; ++i)
            AddGuard(e, "01010");
        P.Elements(e);
        P.Flush();
        // The brush must be put back before red goes out of scope, since the painter's destructor
        // flushes with Bars.
        P.Bars = bars;
        TGPStringFormat format(StringFormatFlagsNoWrap | StringFormatFlagsNoClip);
        format.SetTrimming(StringTrimmingNone);
        format.SetAlignment(Align);
        format.SetLineAlignment(StringAlignmentCenter);
        P.G.DrawString(AddOn, P.Font, 0xFFFF0000, 0xFFFFFFFF, TGPRectF{float(start), P.Y0, float(n * P.x), P.L},
                       &format);
        return;
    }
    const float T = P.G.TextSize(QStringLiteral("0"), P.Font).Height;
    // With the text above, the bars begin one text line lower and run to the full depth L;
    // otherwise they match the digit bars of the main symbol and the text goes below.
    const float top = Above ? P.Y0 + T : P.Y0;
    const float height = Above ? P.L - T : float(P.L - 10 * P.x);
    const double start = P.Pos;
    for (const TEANElement& e : AddOnElements(digits)) {
        const double width = std::abs(e.Width) * P.x;
        if (e.Width > 0)
            P.Bar(P.Pos, top, width, height);
        P.Pos += width;
    }
    const float textTop = Above ? P.Y0 : float(P.Y0 + P.L - 8 * P.x);
    TGPBlockText block;
    // The text is filled as a path at once, ahead of the bars still queued in the painter. If the
    // font cannot be set, the add-on is drawn without its text.
    if (block.SetFont(&P.G, P.Font, true)) {
        TGPGraphicsPath path;
        block.GetBlockText(&path, AddOn, TGPRectF{float(start), textTop, float(n * P.x), T}, btjustCenter,
                           StringAlignmentNear, 1.0f);
        P.G.FillPath(P.Bars, &path);
    }
    // The mark stands on the line of the add-on's text, its right edge five modules behind the
    // last bar.
    if (Marks)
        P.RightMark(P.Pos + 5 * P.x, Above ? P.Y0 : P.TextTop());
}

// In world units: left and right quiet zone, module, start of the bars, then bar height and top.
// QR is at the same time the distance between main symbol and add-on.
struct TEANGeometry
{
    double QL, QR, x, X0;
    float L, Y0;
};

// Module, quiet zones and bar area of an EAN/UPC symbol, its modules and gap on whole dots.
TEANGeometry EANGeometry(TMyGraphics& G, const TGPRectF& R, float Divisor, float QLeft, float QRight,
                         float LFactor, int32_t Main, TEANAddOn AddOn)
{
    TEANGeometry g;
    // Scale against the nominal symbol, whose total width is Divisor. For EAN-13 at 372.9, m is 1,
    // the quiet zones take 59.4 and the 95 modules share 313.5, which is 3.3 each.
    const double m = R.Width / Divisor;
    // Quiet zones grow with the symbol but do not fall below nominal size; in a small field the
    // modules give way instead.
    g.QL = std::max(QLeft * m, double(QLeft));
    g.QR = std::max(QRight * m, double(QRight));
    g.L = std::min(R.Height, float(LFactor * m));
    const double B = R.Width - g.QL - g.QR;
    const int32_t n = Main + AddOnModules(AddOn);
    // With an add-on, QR is taken off twice, once behind the symbol and once between its two
    // parts; the second time it belongs to the run that is snapped.
    const double gap = AddOn == eaNone ? 0 : g.QR;
    g.x = (B - gap) / n;
    g.X0 = R.X + g.QL;
    // When R is higher than the bars need, the symbol is centred vertically.
    g.Y0 = R.Y + (R.Height - g.L) / 2;
    const TDotRun run = SnapToDots(G, true, g.X0, g.Y0, g.x, n, gap);
    if (run.Snapped) {
        g.X0 = run.Start;
        g.x = run.Module;
        // Without an add-on the gap passed in was 0; taking it over would leave no room for the
        // digit Trail puts in the right quiet zone.
        if (AddOn != eaNone)
            g.QR = run.Gap;
    }
    return g;
}

// The limits are the symbol's; the messages name them with the field's margins, the width the
// field itself must have.
bool CheckWidth(TMyGraphics& G, const TGPFontInfo& FontInfo, const TGPRectF& R, float Min, float Max,
                float Margins)
{
    // Both limits themselves are allowed. The error box is drawn here, so a caller just returns on
    // false.
    if (R.Width < Min) {
        DrawErrorBox(G, FontInfo, R, TooSmallText(Min + Margins));
        return false;
    }
    if (R.Width > Max) {
        DrawErrorBox(G, FontInfo, R, TooLargeText(Max + Margins));
        return false;
    }
    return true;
}

// The text font, smaller where a digit would be wider than its seven modules less half a module,
// or would reach below the bars: the digits never touch, whatever the resolution the modules
// were put on.
std::unique_ptr<TGPFont> DigitFont(TMyGraphics& G, const TGPFontInfo& FontInfo, double x)
{
    std::unique_ptr<TGPFont> font = FontInfo.CreateFont(&G);
    const TGPSizeF s = G.TextSize(QStringLiteral("0"), font.get());
    double scale = 1;
    if (s.Width > 0)
        scale = std::min(scale, 6.5 * x / s.Width);
    // the digits' baseline lies about four fifths of the line down
    if (s.Height > 0)
        scale = std::min(scale, 10 * x / (0.8 * s.Height));
    // The smaller font keeps bold and italic and drops other style bits. A scale of 0 or less,
    // from a module without positive width, leaves the font as it is.
    if (scale < 1 && scale > 0)
        font = G.CreateFont(FontInfo.Name(), float(FontInfo.Size() * scale),
                            int32_t(FontInfo.Style() & (fsBold | fsItalic)));
    return font;
}

// Indexed by TEANAddOn: none, two, five. In tenths of a millimetre, 0.8 and 2 times the nominal
// width: 372.9 gives 298.3 and 745.8.
const float EAN13Min[3] = {298.3f, 364.3f, 435.6f};
const float EAN13Max[3] = {745.8f, 910.8f, 1089.0f};
// The same factors on a nominal width of 221.1: 176.9 and 442.2.
const float UPCEMin[3] = {176.9f, 242.9f, 314.2f};
const float UPCEMax[3] = {442.2f, 607.2f, 785.4f};

// The N digits of Code in D, the check digit worked out for "?" (and, with LeadingZero, the first
// digit 0); else the error box drawn in R and false.
bool EANDigits(TMyGraphics& Graphics, const TGPFontInfo& FontInfo, const TGPRectF& R, const QString& Code, int32_t N,
               std::vector<int32_t>& D, bool LeadingZero = false)
{
    // D[0] is read only after ParseDigits has succeeded, when D is known to be filled.
    if (ParseDigits(Code, D, N, EANCheckDigit) && (!LeadingZero || D[0] == 0))
        return true;
    DrawErrorBox(Graphics, FontInfo, R, WrongCodeText(Code));
    return false;
}

// The width of R checked against Min and Max and the N digits of Code read into D; else the
// error box drawn and false.
bool EANStart(TMyGraphics& Graphics, const TGPFontInfo& FontInfo, const TGPRectF& R, const QString& Code,
              int32_t N, float Min, float Max, float Margins, std::vector<int32_t>& D, bool LeadingZero = false)
{
    // The width comes first, and the second check is skipped if it fails, so at most one error box
    // is drawn.
    return CheckWidth(Graphics, FontInfo, R, Min, Max, Margins)
           && EANDigits(Graphics, FontInfo, R, Code, N, D, LeadingZero);
}

// An EAN/UPC symbol being drawn: its geometry, its digits' font and the painter of its bars.
struct TEANSymbol
{
    TEANGeometry g;
    // The order of the members matters: Font is built from g.x and p from Font, and on destruction
    // p goes first and paints its pending digits while the font still exists.
    std::unique_ptr<TGPFont> Font;
    TEANPainter p;

    TEANSymbol(TMyGraphics& G, const TGPBrush* Bars, const TGPFontInfo& FontInfo, const TEANGeometry& Geometry)
        : g(Geometry), Font(DigitFont(G, FontInfo, g.x)), p{G, Bars, Font.get(), g.X0, g.x, g.Y0, g.L, g.X0}
    {}

    // S in the left quiet zone.
    void Lead(const QString& S)
    {
        p.Text(S, TGPRectF{float(g.X0 - g.QL), p.TextTop(), float(g.QL), g.L}, StringAlignmentNear);
    }
    // S in the right quiet zone, from the painter's position.
    void Trail(const QString& S, TStringAlignment Align)
    {
        // Does not move the painter, so AddOn can still add the quiet zone from the end of the
        // bars.
        p.Text(S, TGPRectF{float(p.Pos), p.TextTop(), float(g.QR), g.L}, Align);
    }
    // The add-on beyond the right quiet zone.
    void AddOn(TEANAddOn Kind, const QString& AddOn, bool Above, bool Marks, TStringAlignment Align)
    {
        p.Pos += g.QR;
        DrawAddOn(p, Kind, AddOn, Above, Marks, Align);
    }
};

} // namespace
} // namespace BarCodeSymbolsLocal
using namespace BarCodeSymbolsLocal;

// The steps must run from left to right, as the painter's position carries over from one to the
// next. The bars and main digits appear when sym is destroyed on return. R is returned on success
// and on error alike.
TGPRectF DrawEAN13(TMyGraphics& Graphics, const TGPBrush*, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                   const TGPRectF& R, const QString& Code, const QString& AddOn, bool AddOnAbove, bool Marks,
                   float Margins)
{
    const TEANAddOn kind = AddOnKind(AddOn);
    std::vector<int32_t> d;
    if (!EANStart(Graphics, FontInfo, R, Code, 13, EAN13Min[kind], EAN13Max[kind], Margins, d))
        return R;
    TEANSymbol sym(Graphics, BarBrush, FontInfo, EANGeometry(Graphics, R, 372.9f, 36.3f, 23.1f, 259.1f, 95, kind));
    TEANPainter& p = sym.p;
    // The first digit has no bars, so it stands in front of the symbol.
    sym.Lead(QString::number(d[0]));
    std::vector<QString> texts = DigitTexts(d, 1, 6);
    p.Elements(LeftHalf(d, 1, 6, [&d](int i) { return EAN13Parity[d[0]][i]; }), texts);
    p.Elements(RightHalf(d, 7, 6), DigitTexts(d, 7, 6));
    // The mark goes behind the last part drawn: here the main symbol, otherwise the add-on.
    if (kind == eaNone) {
        if (Marks)
            p.RightMark(p.Pos + 5 * sym.g.x, p.TextTop());
        return R;
    }
    sym.AddOn(kind, AddOn, AddOnAbove, Marks, StringAlignmentCenter);
    return R;
}

TGPRectF DrawEAN8(TMyGraphics& Graphics, const TGPBrush*, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                  const TGPRectF& R, const QString& Code, bool Marks, float Margins)
{
    std::vector<int32_t> d;
    if (!EANStart(Graphics, FontInfo, R, Code, 8, 213.8f, 534.6f, Margins, d))
        return R;
    // Both quiet zones are equal, and with Marks set they hold "<" and ">", as no digit stands
    // outside the bars.
    TEANSymbol sym(Graphics, BarBrush, FontInfo, EANGeometry(Graphics, R, 267.3f, 23.1f, 23.1f, 213.1f, 67, eaNone));
    TEANPainter& p = sym.p;
    if (Marks)
        sym.Lead(QStringLiteral("<"));
    p.Elements(LeftHalf(d, 0, 4, [](int) { return 'A'; }), DigitTexts(d, 0, 4));
    p.Elements(RightHalf(d, 4, 4), DigitTexts(d, 4, 4));
    if (Marks)
        p.RightMark(p.Pos + 5 * sym.g.x, p.TextTop());
    return R;
}

TGPRectF DrawUPCA(TMyGraphics& Graphics, const TGPBrush*, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                  const TGPRectF& R, const QString& Code, const QString& AddOn, bool AddOnAbove, bool Marks,
                  float Margins)
{
    const TEANAddOn kind = AddOnKind(AddOn);
    std::vector<int32_t> d;
    if (!EANStart(Graphics, FontInfo, R, Code, 12, EAN13Min[kind], EAN13Max[kind], Margins, d))
        return R;
    TEANSymbol sym(Graphics, BarBrush, FontInfo, EANGeometry(Graphics, R, 372.9f, 29.7f, 29.7f, 259.1f, 95, kind));
    TEANPainter& p = sym.p;
    sym.Lead(QString::number(d[0]));
    std::vector<QString> texts = DigitTexts(d, 0, 6);
    // The first and last digits have bars but are shown beside the symbol by Lead and Trail. Their
    // texts are blanked and not removed, so that the others stay under their own bars.
    texts[0].clear();
    p.Elements(LeftHalf(d, 0, 6, [](int) { return 'A'; }), texts);
    texts = DigitTexts(d, 6, 6);
    texts[5].clear();
    p.Elements(RightHalf(d, 6, 6), texts);
    // Alone, the check digit sits at the outer edge of the quiet zone; with an add-on following,
    // it stays close to the main symbol.
    const TStringAlignment align = kind == eaNone ? StringAlignmentFar : StringAlignmentNear;
    sym.Trail(QString::number(d[11]), align);
    if (kind != eaNone)
        sym.AddOn(kind, AddOn, AddOnAbove, Marks, align);
    return R;
}

TGPRectF DrawUPCE(TMyGraphics& Graphics, const TGPBrush*, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                  const TGPRectF& R, const QString& Code, const QString& AddOn, bool AddOnAbove, bool Marks,
                  float Margins)
{
    const TEANAddOn kind = AddOnKind(AddOn);
    std::vector<int32_t> d, six;
    // Code is the full 12-digit UPC-A code, and a first digit other than 0 counts as a wrong code.
    if (!EANStart(Graphics, FontInfo, R, Code, 12, UPCEMin[kind], UPCEMax[kind], Margins, d, true))
        return R;
    // A valid UPC-A code may still lack the zeros UPC-E drops; that gets its own message.
    if (!UPCESuppress(d, six)) {
        DrawErrorBox(Graphics, FontInfo, R, NotUPCEText(Code));
        return R;
    }
    // the UPC-A divisor, as the symbol has always been sized
    TEANSymbol sym(Graphics, BarBrush, FontInfo, EANGeometry(Graphics, R, 372.9f, 29.7f, 29.7f, 259.1f, 51, kind));
    sym.Lead(QStringLiteral("0"));
    // The check digit comes from the unshortened code; it selects the parity here and is printed
    // behind the symbol.
    sym.p.Elements(UPCEElements(six, d[11]), DigitTexts(six, 0, 6));
    sym.Trail(QString::number(d[11]), StringAlignmentFar);
    if (kind != eaNone)
        sym.AddOn(kind, AddOn, AddOnAbove, Marks, StringAlignmentFar);
    return R;
}

// The bars take the whole width of R, with no quiet zones inside it. The padding zero goes into
// the copy, so Code and the error message keep the text as given.
TGPRectF Draw2of5(TMyGraphics& Graphics, const TGPBrush*, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                  const TGPRectF& R, const QString& Code, bool Interleaved)
{
    QString digits = Code;
    QChar wrong;
    if (!Parse2of5Digits(digits, Interleaved, wrong)) {
        DrawErrorBox(Graphics, FontInfo, R, WrongCharText(wrong, Code));
        return R;
    }
    DrawPatternIn(Graphics, BarBrush, TwoOfFivePattern(digits, Interleaved), R.X, R.Y, R.Width, R.Height);
    return R;
}

TGPRectF DrawITF14(TMyGraphics& Graphics, const TGPBrush*, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                   const TGPRectF& R, QString& Code, TBarcode1DType Variant)
{
    std::vector<int32_t> d;
    if (!EANDigits(Graphics, FontInfo, R, Code, 14, d))
        return R;
    // Needed before the bars are made, since TwoOfFivePattern would use "?" as a table index. The
    // caller gets the completed code back through the reference.
    if (Code.endsWith(u'?'))
        Code = Code.left(13) + QString::number(d[13]);
    TGPRectF r = R;
    // Half the thickness of the bearer bars. A pen is centred on its line, so insetting the line
    // by c puts the outer edge on the edge of R: at a width of 223, c is 2 and the stroke covers 0
    // to 4.
    const float c = 2 * R.Width / 223;
    if (Variant == btITF_14B) {
        r.Y += c;
        r.Height -= 2 * c;
        TGPPen pen(BarBrush, 2 * c);
        Graphics.DrawLine(&pen, R.X, r.Y, R.X + R.Width, r.Y);
        Graphics.DrawLine(&pen, R.X, r.Y + r.Height, R.X + R.Width, r.Y + r.Height);
    } else if (Variant == btITF_14C) {
        r = TGPRectF{R.X + c, R.Y + c, R.Width - 2 * c, R.Height - 2 * c};
        TGPPen pen(BarBrush, 2 * c);
        Graphics.DrawRectangle(&pen, r);
        // Moves the symbol in to the frame's inner edge at the sides; above and below, the bars
        // still run into the middle of the stroke and so join it.
        r.X += c;
        r.Width -= 2 * c;
    }
    // Quiet zone on each side: 10 of 215 parts, which leaves 195 parts for the bars.
    const float q = 10 * r.Width / 215;
    DrawPatternIn(Graphics, BarBrush, TwoOfFivePattern(Code, true), r.X + q, r.Y, r.Width - 2 * q, r.Height);
    return R;
}

TGPRectF DrawCode39(TMyGraphics& Graphics, const TGPBrush*, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                    const TGPRectF& R, QString& Code, bool Extended, bool CheckChar)
{
    std::vector<int32_t> values;
    QChar wrong;
    // Works on a copy, so Code is unchanged if a character is refused.
    QString text = Code;
    bool check = CheckChar;
    // In plain Code 39 a final "?" asks for the check character and lower case is raised. Extended
    // Code 39 can encode both, so there they remain data.
    if (!Extended) {
        if (text.endsWith(u'?')) {
            text.chop(1);
            check = true;
        }
        for (QChar& c : text)
            if (c.unicode() >= 'a' && c.unicode() <= 'z')
                c = QChar(c.unicode() - 32);
    }
    if (!(Extended ? EncodeCode39Ext(text, values, wrong) : EncodeCode39(text, values, wrong))) {
        DrawErrorBox(Graphics, FontInfo, R, WrongCharText(wrong, Code));
        return R;
    }
    // In extended mode the sum covers the values of the pairs, not the characters typed.
    if (check) {
        const int32_t v = Code39CheckChar(values);
        values.push_back(v);
        text += QLatin1Char(Code39Chars[v]);
    }
    // Hands back the text as encoded, upper case and check character included, for instance
    // "CODE39W" for "code39?".
    Code = text;
    DrawPatternIn(Graphics, BarBrush, Code39Pattern(values), R.X, R.Y, R.Width, R.Height);
    return R;
}

namespace BarCodeSymbolsLocal {
namespace {

TGPRectF DrawCode128Values(TMyGraphics& G, const TGPBrush* BarBrush, const TGPRectF& R,
                           const std::vector<int32_t>& Values)
{
    const int32_t n = int32_t(Values.size()) + 1; // with the check
    // The width is shared by the bars, 11 * n + 13 modules, and a quiet zone of 10 on each side.
    // Three values make n = 4, so 57 modules of bars in 77.
    const double x = double(R.Width) / (11 * n + 33);
    const int32_t modules = 11 * n + 13;
    const TDotRun run = SnapToDots(G, true, R.X + 10 * x, R.Y, x, modules);
    DrawPattern(G, BarBrush, Code128Pattern(Values), run.Start, R.Y, R.Height, run.Module);
    // The bars without their quiet zones, after snapping; callers can tell from it where the
    // symbol really stands within R.
    return TGPRectF{float(run.Start), R.Y, float(modules * run.Module), R.Height};
}

} // namespace
} // namespace BarCodeSymbolsLocal
using namespace BarCodeSymbolsLocal;

// Returns the area of the bars on success but all of R after an error box. The character set is
// fixed by the caller; there is no switching within the text as in EncodeGS1128.
TGPRectF DrawCode128(TMyGraphics& Graphics, const TGPBrush*, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                     const TGPRectF& R, const QString& Code, bool CharsetC)
{
    std::vector<int32_t> values;
    QChar wrong;
    if (!(CharsetC ? EncodeCode128C(Code, values, wrong) : EncodeCode128B(Code, values, wrong))) {
        DrawErrorBox(Graphics, FontInfo, R, WrongCharText(wrong, Code));
        return R;
    }
    return DrawCode128Values(Graphics, BarBrush, R, values);
}

TGPRectF DrawGS1128(TMyGraphics& Graphics, const TGPBrush*, const TGPBrush* BarBrush, const TGPFontInfo& FontInfo,
                    const TGPRectF& R, const QString& Code)
{
    std::vector<int32_t> values;
    QChar wrong;
    switch (EncodeGS1128(Code, values, wrong)) {
    case 1:
        DrawErrorBox(Graphics, FontInfo, R, TooManyCharsText());
        return R;
    case 2:
        // WrongChar is set with result 2 alone, so it must not be read in the other cases.
        DrawErrorBox(Graphics, FontInfo, R, wrong == u' ' ? GS1SpaceText(Code) : WrongCharText(wrong, Code));
        return R;
    default:
        return DrawCode128Values(Graphics, BarBrush, R, values);
    }
}
