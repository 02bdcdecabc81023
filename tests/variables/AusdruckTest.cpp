/*
 * Checks the formula evaluator, its power function, the number texts and the list of math
 * functions. The formula cases go through Calculate, which returns 0 and an error text for a bad
 * formula, whereas Value raises. The fixture supplies the variables and counters that $ and @
 * references read, and resets them afterwards because they live outside the evaluator. Error
 * messages are compared word for word, so a changed wording breaks these tests.
 */
#include "TestSupport.h"
#include "DokumentZaehler.h"
#include "foundation/StringList.h"
#include "variables/Ausdruck.h"
#include "variables/AutoText.h"
#include "variables/Variablen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace AusdruckTest {

namespace {

class AusdruckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VarListe().Clear();
        // A text variable inside a numeric formula: its value "abc" is no number, which the two $x
        // cases rely on.
        VarListe().Add(std::make_unique<TVarKonstateText>(QStringLiteral("x"), QStringLiteral("abc")));
        VarListe().Add(std::make_unique<TVarKonstateNum>(QStringLiteral("Preis"), 12.5));
        // One value per counter, A to D. CounterA is 7, so "@CounterA + 1" gives 8 and
        // "@countera[+10]" gives 17.
        SetzeZaehler(&TDruckZaehler::AktWert, {7, 0, 0, 0});
    }
    void TearDown() override
    {
        VarListe().Clear();
        DokumentZaehler().fill(TDruckZaehler{});
    }
};

const QString kUnvollstaendig = QStringLiteral("Unvollständiger Ausdruck oder unerlaubte Zeichen");
const QString kUngueltig = QStringLiteral("Ungültige Gleitkommaoperation");
const QString kDivNull = QStringLiteral("Division durch Null");
const QString kWert = QStringLiteral("Wert erwartet");

// The value as the general float form shows it, or the error; a position of 0 is not checked.
struct TFall
{
    const char* Formel;
    // For a failing formula this is "0", so the returned value is checked as well as the message.
    QString Ergebnis;
    QString Fehler;
    int32_t Pos = 0;
    // Like the position, a length of 0 means that it is not checked.
    int32_t Len = 0;
};

// The comma is the decimal separator, so "Max(3,5)" has a single argument 3,5 and fails for want
// of a second one; arguments need a blank before the comma, as in "Max(3 ,5)". A text variable
// counts as 0 at the start and as 1 after a multiplication sign, hence 0 for "$x * 5" and 5 for "5
// * $x".
TEST_F(AusdruckTest, FormulasInTheGermanLocale)
{
    const TFall Faelle[] = {
        {"", "0", kWert},
        {"2 3", "0", kUnvollstaendig, 3, 1},
        {"2 + 3 * 4", "14", ""},
        {"-2 ^ 2", "-4", ""},
        {"2 * 3 ^ 2", "36", ""},
        {"2 ^ 3 ^ 2", "64", ""},
        {"--3", "0", kWert},
        {"2 * -3", "0", kWert},
        {"7 \\ 2", "3", ""},
        {"7,5 \\ 2", "4", ""},
        {"0 - 7 % 3", "-1", ""},
        {"7 % -3", "0", kWert},
        {"1 \\ 0", "0", kDivNull},
        {"1 % 0", "0", kDivNull},
        {"1 \\ 0,4", "0", kDivNull},
        {"(0 - 2 ^ 63) \\ (0 - 1)", "0", kUngueltig},
        {"(0 - 2 ^ 63) % (0 - 1)", "0", ""},
        {"2 ^ 63 \\ 1", "0", kUngueltig},
        {"(1 / 0) % 2", "0", kUngueltig},
        {"5 \\ (0 / 0)", "0", kUngueltig},
        {"(-8) ^ 3", "-512", ""},
        {"(-8) ^ 0,5", "0", kUngueltig},
        {"Power(0 - 8 ,1 / 3)", "0", kUngueltig},
        {"0 ^ 0", "1", ""},
        {"2 ^ (0 - 2)", "0,25", ""},
        {"-8 ^ 0,5", "-2,82842712474619", ""},
        {"1 / 0", "INF", ""},
        {"-1 / 0", "-INF", ""},
        {"0 / 0", "NAN", ""},
        {"Ln(0)", "-INF", ""},
        {"Sqrt(0 - 1)", "NAN", ""},
        {"Exp(1000)", "INF", ""},
        {"Max(3,5)", "0", "',' erwartet"},
        {"Max(3 ,5)", "5", ""},
        {"min(2 ,1)", "1", ""},
        {"MAX(1 ,2)", "2", ""},
        {"abc(1)", "0", "Unbekannte Funktion \"abc\"", 1},
        {"Abs", "0", "'(' erwartet"},
        {"Abs(1", "0", "')' erwartet"},
        {"3,5", "3,5", ""},
        {"3, 5", "3,5", ""},
        {",5", "0", kWert},
        {"1.5", "0", kUnvollstaendig},
        {"1\n+ 2", "0", kUnvollstaendig, 2},
        {"\t1 +\t2 ", "3", ""},
        {"Ceil(2147483647,5)", "2147483648", ""},
        {"Floor(0 - 2147483648,5)", "-2147483649", ""},
        {"Round(2,5)", "2", ""},
        {"Round(3,5)", "4", ""},
        {"Round(1 / 0)", "0", kUngueltig},
        {"Round(10000000000000000000)", "0", kUngueltig},
        {"Trunc(0 - 2,7)", "-2", ""},
        {"Trunc(0 / 0)", "0", kUngueltig},
        {"Frac(2,25)", "0,25", ""},
        {"Log10(1000) + Log2(8) + Exp(0) + Sqr(3) + Abs(0 - 2)", "18", ""},
        {"$x * 5", "0", ""},
        {"5 * $x", "5", ""},
        {"$PREIS * 2", "25", ""},
        {"2 + $y", "0", "Unbekannter Bezeichner \"y\"", 6, 1},
        {"$x[2", "0", "] erwartet"},
        {"$Preis[2] + 1", "13,5", ""},
        {"$", "0", "Name erwartet"},
        {"@CounterA + 1", "8", ""},
        {"@countera[+10]", "17", ""},
        {"@nix", "0", "Unbekannte Funktion \"nix\""},
        {"1 + 2)", "0", kUnvollstaendig, 6, 1},
    };
    TExpressionEvaluator Eval;
    for (const TFall& F : Faelle) {
        SCOPED_TRACE(F.Formel);
        // Starts with an old text, so a successful calculation must empty it.
        QString Fehler = QStringLiteral("alt");
        const double Wert = Eval.Calculate(QString::fromUtf8(F.Formel), Fehler);
        EXPECT_EQ(Fehler, F.Fehler);
        // Compared as text because NAN is not equal to itself as a number.
        EXPECT_EQ(FloatToStrG(Wert), F.Ergebnis);
        // Positions count from 1: in "2 3" the stray 3 is at 3.
        if (F.Pos > 0) {
            EXPECT_EQ(Eval.ErrorPos(), F.Pos);
        }
        if (F.Len > 0) {
            EXPECT_EQ(Eval.ErrorLen(), F.Len);
        }
    }
}

TEST_F(AusdruckTest, ValueRaisesAndTheEvaluatorStaysUsable)
{
    TExpressionEvaluator Eval;
    Eval.SetExpression(QStringLiteral("1 +"));
    EXPECT_EQ(ErrorMessageOf<EExpressionError>([&] { Eval.Value(); }), kWert);
    QString Fehler;
    EXPECT_EQ(Eval.Calculate(QStringLiteral("(1 + 2) * 3"), Fehler), 9);
    EXPECT_TRUE(Fehler.isEmpty());
    // No new expression is set, so Value evaluates the one Calculate left behind.
    EXPECT_EQ(Eval.Value(), 9);
}

TEST_F(AusdruckTest, NestingIsLimited)
{
    // A depth of 2 with "(" and ")" gives "((1))"; an empty Zu leaves the brackets open.
    const auto Verschachtelt = [](int32_t Tiefe, const char* Auf, const char* Zu) {
        return QString::fromLatin1(Auf).repeated(Tiefe) + u'1' + QString::fromLatin1(Zu).repeated(Tiefe);
    };
    TExpressionEvaluator Eval;
    QString Fehler;
    EXPECT_EQ(Eval.Calculate(Verschachtelt(150, "(", ")"), Fehler), 1);
    EXPECT_TRUE(Fehler.isEmpty());
    EXPECT_EQ(Eval.Calculate(Verschachtelt(150, "Abs(", ")"), Fehler), 1);
    EXPECT_TRUE(Fehler.isEmpty());
    // The limit lies between 150 and 250 levels, for brackets and function calls alike. Without it
    // 100000 levels could exhaust the stack. The formula without closing brackets reports the
    // depth too, so the limit applies on the way in.
    for (const auto& Formel : {Verschachtelt(250, "(", ")"), Verschachtelt(100000, "(", ")"),
                               Verschachtelt(100000, "Abs(", ")"), Verschachtelt(100000, "(", "")}) {
        EXPECT_EQ(Eval.Calculate(Formel, Fehler), 0);
        EXPECT_EQ(Fehler, QStringLiteral("Ausdruck zu tief verschachtelt"));
    }
    // The limit holds again after a failure.
    EXPECT_EQ(Eval.Calculate(Verschachtelt(150, "(", ")"), Fehler), 1);
    EXPECT_TRUE(Fehler.isEmpty());
}

TEST_F(AusdruckTest, PowerAgreesWithStdPow)
{
    // The fixed seed makes a failing pair come up again in the next run.
    std::mt19937 Gen(20240229);
    std::uniform_real_distribution<double> Basis(-20, 20);
    std::uniform_real_distribution<double> Reell(-8, 8);
    std::uniform_int_distribution<int32_t> Ganz(-40, 40);
    for (int32_t I = 0; I < 20000; ++I) {
        // Random reals are hardly ever whole, so every fifth base and every second exponent is
        // made whole to reach zero and negative bases with valid exponents.
        const double B = I % 5 == 0 ? std::trunc(Basis(Gen)) : Basis(Gen);
        const double E = I % 2 == 0 ? double(Ganz(Gen)) : Reell(Gen);
        SCOPED_TRACE(testing::Message() << B << " ^ " << E);
        // std::pow would return NAN here, but AusdruckPower has to raise.
        if (B < 0 && E != std::trunc(E)) {
            EXPECT_THROW(AusdruckPower(B, E), EExpressionError);
            continue;
        }
        // A base of 0 with a negative exponent gives infinity, where a difference makes no sense
        // and equality is asked for. Otherwise the tolerance is relative: about 1e-10 for a result
        // of 1024.
        const double Soll = std::pow(B, E);
        const double Ist = AusdruckPower(B, E);
        if (std::isinf(Soll))
            EXPECT_EQ(Ist, Soll);
        else
            EXPECT_NEAR(Ist, Soll, std::fabs(Soll) * 1e-13);
    }
}

TEST(FloatTexte, GeneralAndFixedForms)
{
    const struct
    {
        double Wert;
        // A negative number of decimals selects the general form.
        int32_t Nachkomma;
        const char* Text;
    } Faelle[] = {
        {0.0, -1, "0"},
        {-0.0, -1, "0"},
        {12.5, -1, "12,5"},
        {1.0 / 3, -1, "0,333333333333333"},
        {INFINITY, -1, "INF"},
        {-INFINITY, -1, "-INF"},
        {NAN, -1, "NAN"},
        {12.5, 2, "12,50"},
        {-0.001, 2, "0,00"},
        {2.345, 0, "2"},
        {INFINITY, 2, "INF"},
        {NAN, 3, "NAN"},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Text);
        EXPECT_EQ(F.Nachkomma < 0 ? FloatToStrG(F.Wert) : FloatToStrF(F.Wert, F.Nachkomma),
                  QString::fromUtf8(F.Text));
    }
}

TEST(MathFunctions, HelpLines)
{
    TStringList Liste;
    FillMathFunctions(&Liste);
    // Stops the test on a wrong count, since the lines below read by fixed index.
    ASSERT_EQ(Liste.Count(), 15);
    // The bars enclose the arguments, and the hint follows the colon with its key words between
    // tildes.
    EXPECT_EQ(Liste.Strings(0), QStringLiteral("Log10(|X|):Berechnet den ~Logarithmus zur Basis 10~."));
    EXPECT_TRUE(Liste.Strings(12).startsWith(QStringLiteral("Min(|a,b|):")));
    EXPECT_TRUE(Liste.Strings(13).startsWith(QStringLiteral("Max(|a,b|):")));
    EXPECT_EQ(Liste.Strings(14),
              QStringLiteral("Power(|b,e|):Errechnet aus der Basis (b) und dem Exponenten (e) die ~Potenz~."));
}

} // namespace

} // namespace AusdruckTest
