/*
 * Checks the encoders on their data alone, without painting. Helpers chain the parsing or encoding
 * step of a symbology with its pattern step and record a refused input as a test failure. The
 * table test then expands each pattern to a string of modules and compares it with what zint
 * encodes for the equivalent text, exactly or with an allowance for differing wide bars or add-on
 * gaps. The remaining tests compare check digits, code values and refusals with fixed
 * expectations, so they do not depend on zint.
 */
#include "BarcodeTestSupport.h"

#include "foundation/Basics.h"

#include <gtest/gtest.h>

#include <functional>

namespace BarcodePatternTest {

using namespace BarcodeTest;

namespace {

// The expected length is the text's own, so only a wrong character or check digit can fail here.
// Add-ons have no check digit and pass nullptr.
std::vector<int32_t> Digits(const QString& Text, TCheckRoutine Check = EANCheckDigit)
{
    std::vector<int32_t> d;
    // EXPECT, because gtest's ASSERT macros need a function returning void. After a failure the
    // helper still returns what d holds.
    EXPECT_TRUE(ParseDigits(Text, d, int32_t(Text.size()), Check)) << Text.toStdString();
    return d;
}

// A is a copy and can be extended in place. Nothing is inserted between the two patterns.
TModulePattern Join(TModulePattern A, const TModulePattern& B)
{
    A.insert(A.end(), B.begin(), B.end());
    return A;
}

// Needs a full 12-digit UPC-A code, as d[11], its check digit, is carried over unchanged.
// "012345000058" shrinks to 123455 with check digit 8, which zint takes as "01234558".
TModulePattern UPCE(const QString& UPCA)
{
    const std::vector<int32_t> d = Digits(UPCA);
    std::vector<int32_t> six;
    EXPECT_TRUE(UPCESuppress(d, six)) << UPCA.toStdString();
    return UPCEPattern(six, d[11]);
}

// Interleaved codes digits in pairs, so an odd count needs a leading zero: "123" has to come out
// like zint's "0123". The parser gets a copy it may change.
TModulePattern TwoOfFive(const QString& Text, bool Interleaved)
{
    QString digits = Text;
    QChar wrong;
    EXPECT_TRUE(Parse2of5Digits(digits, Interleaved, wrong));
    return TwoOfFivePattern(digits, Interleaved);
}

TModulePattern Code39(const QString& Text, bool Extended)
{
    std::vector<int32_t> v;
    QChar wrong;
    // Extended mode differs only in the values: "abc" becomes those of "+A+B+C", and both modes
    // share one pattern step.
    EXPECT_TRUE(Extended ? EncodeCode39Ext(Text, v, wrong) : EncodeCode39(Text, v, wrong));
    return Code39Pattern(v);
}

// The encoders supply the start value and the data; Code128Pattern appends check and stop.
TModulePattern Code128(const QString& Text, bool C)
{
    std::vector<int32_t> v;
    QChar wrong;
    EXPECT_TRUE(C ? EncodeCode128C(Text, v, wrong) : EncodeCode128B(Text, v, wrong));
    return Code128Pattern(v);
}

// cmModules wants identical modules. cmNarrowWide compares only which elements are narrow or wide,
// so the ratio may differ. cmAddOn compares main symbol and add-on separately.
enum TCompare { cmModules, cmNarrowWide, cmAddOn };

struct TPatternCase
{
    const char* Name;
    // Called inside the loop, so a failure in a helper is reported under the name of its case.
    std::function<TModulePattern()> Own;
    int Symbology;
    // In zint's own notation: + separates the add-on, and ITF-14 gets 13 digits because zint adds
    // the check digit itself.
    const char* ZintData;
    TCompare Compare;
    // Read for cmAddOn only. Two digits take 4 + 7 + 2 + 7 = 20 modules, five take 4 + 5 * 7 + 4 *
    // 2 = 47.
    int AddOnModules = 0;
};

} // namespace

TEST(BarcodePatterns, OwnEncodersEqualZintModules)
{
    const TPatternCase cases[] = {
        {"EAN-13 with ?", [] { return EAN13Pattern(Digits("400638133393?")); }, BARCODE_EANX, "4006381333931",
         cmModules},
        {"EAN-13", [] { return EAN13Pattern(Digits("9780201379624")); }, BARCODE_EANX, "9780201379624", cmModules},
        {"EAN-13 + 2",
         [] { return Join(EAN13Pattern(Digits("4006381333931")), AddOnPattern(Digits("12", nullptr))); },
         BARCODE_EANX, "4006381333931+12", cmAddOn, 20},
        {"EAN-13 + 5",
         [] { return Join(EAN13Pattern(Digits("4006381333931")), AddOnPattern(Digits("52495", nullptr))); },
         BARCODE_EANX, "4006381333931+52495", cmAddOn, 47},
        {"EAN-8", [] { return EAN8Pattern(Digits("9638507?")); }, BARCODE_EANX, "9638507", cmModules},
        {"UPC-A", [] { return UPCAPattern(Digits("036000291452")); }, BARCODE_UPCA, "036000291452", cmModules},
        {"UPC-A + 2", [] { return Join(UPCAPattern(Digits("036000291452")), AddOnPattern(Digits("07", nullptr))); },
         BARCODE_UPCA, "036000291452+07", cmAddOn, 20},
        // one 12-digit UPC-A code per suppression rule
        {"UPC-E rule 1", [] { return UPCE("012345000058"); }, BARCODE_UPCE, "01234558", cmModules},
        {"UPC-E rule 2", [] { return UPCE("045670000080"); }, BARCODE_UPCE, "04567840", cmModules},
        {"UPC-E rule 3", [] { return UPCE("012000003455"); }, BARCODE_UPCE, "01234505", cmModules},
        {"UPC-E rule 4", [] { return UPCE("063300000095"); }, BARCODE_UPCE, "06330935", cmModules},
        {"UPC-E + 5", [] { return Join(UPCE("012000003455"), AddOnPattern(Digits("12345", nullptr))); },
         BARCODE_UPCE, "01234505+12345", cmAddOn, 47},
        {"ISBN with hyphens",
         [] { return EAN13Pattern(Digits(RemoveChars(QStringLiteral("978-3-16-148410-0"), QStringLiteral("-")))); },
         BARCODE_ISBNX, "9783161484100", cmModules},
        {"2 of 5 Industrial", [] { return TwoOfFive(QStringLiteral("1234567"), false); }, BARCODE_C25IND,
         "1234567", cmNarrowWide},
        {"2 of 5 Interleaved odd", [] { return TwoOfFive(QStringLiteral("123"), true); }, BARCODE_C25INTER, "0123",
         cmNarrowWide},
        {"2 of 5 Interleaved", [] { return TwoOfFive(QStringLiteral("98765432"), true); }, BARCODE_C25INTER,
         "98765432", cmNarrowWide},
        {"ITF-14", [] { return TwoOfFivePattern(QStringLiteral("15400141288763"), true); }, BARCODE_ITF14,
         "1540014128876", cmNarrowWide},
        {"Code 39", [] { return Code39(QStringLiteral("CODE 39-$/+%."), false); }, BARCODE_CODE39,
         "CODE 39-$/+%.", cmNarrowWide},
        {"Code 39 Extended", [] { return Code39(QStringLiteral("abc"), true); }, BARCODE_CODE39, "+A+B+C",
         cmNarrowWide},
        {"Code 39 Extended as zint", [] { return Code39(QStringLiteral("abc"), true); }, BARCODE_EXCODE39, "abc",
         cmNarrowWide},
        {"Code 128 B", [] { return Code128(QStringLiteral("Hello World!"), false); }, BARCODE_CODE128,
         "Hello World!", cmModules},
        {"Code 128 C", [] { return Code128(QStringLiteral("12345678"), true); }, BARCODE_CODE128, "12345678",
         cmModules},
    };
    for (const TPatternCase& c : cases) {
        SCOPED_TRACE(c.Name);
        zint_symbol* s = ZintEncode(c.Symbology, c.ZintData);
        // A warning from zint also fills errtxt and ends the test, since its modules would be no
        // reliable reference.
        ASSERT_EQ(s->errtxt[0], 0) << s->errtxt;
        const std::string zint = ZintRow(s, 0);
        const std::string own = PatternModules(c.Own());
        switch (c.Compare) {
        case cmModules:
            EXPECT_EQ(own, zint);
            break;
        case cmNarrowWide:
            EXPECT_EQ(NarrowWide(own), NarrowWide(zint));
            break;
        case cmAddOn: {
            // The main part is cut by its own length from the front, the add-on from the end of
            // each string. Any extra gap zint leaves between them is skipped.
            const size_t main = own.size() - size_t(c.AddOnModules);
            EXPECT_EQ(own.substr(0, main), zint.substr(0, main));
            EXPECT_EQ(own.substr(main), zint.substr(zint.size() - size_t(c.AddOnModules)));
            break;
        }
        }
        ZBarcode_Delete(s);
    }
}

// EANCheckDigit gets the whole code but computes from all digits except the last. "123" expects -1
// although its weights would give 3: that length has no check digit.
TEST(BarcodePatterns, CheckDigitsOfPublishedCodes)
{
    const struct
    {
        const char* Code;
        int32_t Check;
    } cases[] = {{"4006381333931", 1}, {"9780201379624", 4}, {"96385074", 4}, {"036000291452", 2},
                 {"15400141288763", 3}, {"00012345600012", 2}, {"123", -1}};
    for (const auto& c : cases) {
        std::vector<int32_t> d;
        for (const char* p = c.Code; *p; ++p)
            d.push_back(*p - '0');
        EXPECT_EQ(EANCheckDigit(d), c.Check) << c.Code;
    }
    std::vector<int32_t> d;
    EXPECT_TRUE(ParseDigits(QStringLiteral("400638133393?"), d, 13, EANCheckDigit));
    EXPECT_EQ(d.back(), 1);
    // Refused in turn: a wrong check digit, 12 digits where 13 are required, and a ? with no
    // routine to compute it.
    EXPECT_FALSE(ParseDigits(QStringLiteral("4006381333932"), d, 13, EANCheckDigit));
    EXPECT_FALSE(ParseDigits(QStringLiteral("400638133393"), d, 13, EANCheckDigit));
    EXPECT_FALSE(ParseDigits(QStringLiteral("1?"), d, 2, nullptr));
    // Code 39 check of "ABC": 10 + 11 + 12 = 33 -> "X"
    std::vector<int32_t> v;
    QChar wrong;
    ASSERT_TRUE(EncodeCode39(QStringLiteral("ABC"), v, wrong));
    // The result is the value 33, not the character.
    EXPECT_EQ(Code39CheckChar(v), 33);
    EXPECT_FALSE(EncodeCode39(QStringLiteral("AB!"), v, wrong));
    EXPECT_EQ(wrong, u'!');
}

TEST(BarcodePatterns, Code128AndGS1128Values)
{
    std::vector<int32_t> v;
    QChar wrong;
    ASSERT_TRUE(EncodeCode128C(QStringLiteral("12345"), v, wrong));
    // 105 starts set C; the odd digit count is filled up in front, giving 01 23 45.
    EXPECT_EQ(v, (std::vector<int32_t>{105, 1, 23, 45}));
    // start, three data values, check, stop and its final bar
    EXPECT_EQ(Code128Pattern(v).size(), size_t(5 * 6 + 7));
    // worked by hand: 104 + 48 + 2*42 + 3*42 + 4*17 + 5*18 + 6*19 + 7*35 = 879 = 8*103 + 55
    ASSERT_TRUE(EncodeCode128B(QStringLiteral("PJJ123C"), v, wrong));
    EXPECT_EQ(Code128Checksum(v), 55);

    // 104 starts set B, 105 set C, and 102 is FNC1. In "0112345" the pairs 01 12 34 stay in C,
    // then 100 switches to B for the single 5 (21). In "A12345" the odd 1 goes out in B before 99
    // switches to C.
    const struct
    {
        const char* Text;
        std::vector<int32_t> Values;
    } gs1[] = {
        {"", {104, 102}},
        {"12", {105, 102, 12}},
        {"123", {104, 102, 17, 18, 19}},
        {"0112345", {105, 102, 1, 12, 34, 100, 21}},
        {"(01)12345678", {104, 102, 8, 16, 17, 9, 99, 12, 34, 56, 78, 100}},
        {"A12345", {104, 102, 33, 17, 99, 23, 45, 100}},
    };
    for (const auto& c : gs1) {
        ASSERT_EQ(EncodeGS1128(QString::fromLatin1(c.Text), v, wrong), 0) << c.Text;
        EXPECT_EQ(v, c.Values) << c.Text;
    }
    // The result tells the refusals apart: 1 for more than 46 characters, 2 for a space, which is
    // also returned in wrong.
    EXPECT_EQ(EncodeGS1128(QString(47, u'1'), v, wrong), 1);
    EXPECT_EQ(EncodeGS1128(QStringLiteral("01 2"), v, wrong), 2);
    EXPECT_EQ(wrong, u' ');
}

TEST(BarcodePatterns, UPCESuppressionRefusals)
{
    std::vector<int32_t> six;
    // number system 1, and number system 0 matching no rule
    EXPECT_FALSE(UPCESuppress({1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 5, 8}, six));
    // The second half, 67890, has no leading zeros, unlike the codes that match a rule, such as
    // 12000 00345.
    EXPECT_FALSE(UPCESuppress({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 5}, six));
}

} // namespace BarcodePatternTest
