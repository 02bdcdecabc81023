/*
 * Evaluates formulas typed as text, with the number conversions and math functions they need.
 * TExpressionEvaluator is a recursive descent parser that calculates while it reads: Expr handles
 * sums, Term the other operators, Factor brackets, variables, functions and numbers. They share
 * one character of lookahead, FLook, and the read position FPtr; Value must set both up before any
 * of them runs. Errors travel as exceptions, with FErrorPos marking the place, and Calculate turns
 * them into a message and the result 0.
 */
#include "variables/Ausdruck.h"

#include "foundation/Basics.h"
#include "foundation/LocaleNumbers.h"
#include "foundation/StringList.h"
#include "variables/ExprChars.h"
#include "variables/ProgFunktionen.h"
#include "variables/Variablen.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kUnvollstaendig = QStringLiteral("Unvollständiger Ausdruck oder unerlaubte Zeichen");
const QString kErwartet = QStringLiteral(" erwartet");
const QString kUngueltig = QStringLiteral("Ungültige Gleitkommaoperation");
const QString kDivNull = QStringLiteral("Division durch Null");
const QString kZuTief = QStringLiteral("Ausdruck zu tief verschachtelt");

// Stands for a NUL inside the formula, so that only the real end reads as 0.
constexpr char16_t kNulImText = 0xFFFF;

// The values index kMath, so both must keep the same order. mfPower has to stay last, since the
// loops over the table end there.
enum TMathFunc : int32_t {
    mfNone,
    mfLog10,
    mfLog2,
    mfLn,
    mfCeil,
    mfFloor,
    mfAbs,
    mfExp,
    mfFrac,
    mfRound,
    mfSqr,
    mfSqrt,
    mfTrunc,
    mfMin,
    mfMax,
    mfPower
};

struct TMathInfo
{
    const char* Name;
    const char* Hilfe;
};

const TMathInfo kMath[] = {
    {"", ""},
    {"Log10", "Log10(|X|):Berechnet den ~Logarithmus zur Basis 10~."},
    {"Log2", "Log2(|X|):Berechnet den ~Logarithmus~ zur Basis 2~."},
    {"Ln", "Ln(|X|):Berechnet den ~natürlichen Logarithmus~."},
    {"Ceil", "Ceil(|X|):Ermittelt den ~niedrigsten ganzzahligen Wert~, der größer oder gleich X ist."},
    {"Floor", "Floor(|X|):Ermittelt die ~höchste Ganzzahl~, die kleiner oder gleich X ist."},
    {"Abs", "Abs(|X|):Gibt den ~absoluten Wert~ des Arguments X zurück."},
    {"Exp", "Exp(|X|):Gibt ~e hoch X~ zurück, wobei e die Basis des natürlichen Logarithmus ist."},
    {"Frac", "Frac(|X|):Gibt den ~Nachkommaanteil~ von X zurück."},
    {"Round", "Round(|X|):~Rundet den Wert~ von X auf den nächsten ganzzahligen Wert."},
    {"Sqr", "Sqr(|X|):Gibt das ~Quadrat~ von X zurück."},
    {"Sqrt", "Sqrt(|X|):Gibt die ~Quadratwurzel~ von X zurück."},
    {"Trunc", "Trunc(|X|):Gibt den ~Vorkommaanteil~ von X zurück."},
    {"Min", "Min(|a,b|):Gibt den ~kleineren Wert~ von a und b zurück."},
    {"Max", "Max(|a,b|):Gibt den ~größeren Wert~ von a und b zurück."},
    {"Power", "Power(|b,e|):Errechnet aus der Basis (b) und dem Exponenten (e) die ~Potenz~."},
};

int32_t MathCode(const QString& Name)
{
    // Starts at 1 because entry 0 is the empty placeholder for mfNone. Case does not matter:
    // "sqrt" and "SQRT" both give mfSqrt.
    for (int32_t I = 1; I <= mfPower; ++I)
        if (Name.compare(QLatin1String(kMath[I].Name), Qt::CaseInsensitive) == 0)
            return I;
    return mfNone;
}

bool IsSpaceOrTab(QChar C)
{
    return C == u' ' || C == u'\t';
}

// A whole value as a 64-bit integer; infinities, not-a-number and values beyond 64 bits fail.
double Ganzzahl64(double X, bool Runden)
{
    const double R = Runden ? std::nearbyint(X) : std::trunc(X);
    // The negated test also catches not-a-number, for which every comparison is false. The upper
    // limit is exclusive because 2^63 itself no longer fits, while -2^63 does.
    if (!(R >= -9223372036854775808.0 && R < 9223372036854775808.0))
        throw EExpressionError(kUngueltig);
    return R;
}

int64_t Operand64(double X)
{
    return int64_t(Ganzzahl64(X, true));
}

// Nesting of expressions over every evaluator, so that chains of variables count too.
thread_local int32_t gTiefe = 0;

struct TTiefe
{
    TTiefe()
    {
        // Throwing before the increment keeps the count balanced, as the destructor does not run
        // for an object whose constructor failed.
        if (gTiefe >= MaxAusdruckTiefe)
            throw EExpressionError(kZuTief);
        ++gTiefe;
    }
    ~TTiefe() { --gTiefe; }
    TTiefe(const TTiefe&) = delete;
    TTiefe& operator=(const TTiefe&) = delete;
};

} // namespace

// ---------------------------------------------------------------- number texts

QChar DezTrenner()
{
    return FormatSettings.DecimalSeparator;
}

namespace {

// Leaves Text untouched and returns false for ordinary numbers, so the caller goes on formatting.
bool NichtEndlich(double Value, QString& Text)
{
    if (std::isnan(Value))
        Text = QStringLiteral("NAN");
    else if (std::isinf(Value))
        Text = Value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    else
        return false;
    return true;
}

} // namespace

QString FloatToStrG(double Value)
{
    QString Text;
    if (NichtEndlich(Value, Text))
        return Text;
    // Also true for negative zero, which would otherwise be able to show a sign.
    if (Value == 0)
        return QStringLiteral("0");
    return FloatToStrLocale(Value);
}

QString FloatToStrF(double Value, int32_t Decimals)
{
    QString Text;
    if (NichtEndlich(Value, Text))
        return Text;
    Text = QString::number(Value, 'f', std::clamp(Decimals, 0, 15));
    // Rounding can leave a minus sign on a zero: -0.004 with two decimals becomes "-0.00" and is
    // returned as "0.00", with the local separator. A text with any digit from 1 to 9 keeps its
    // sign.
    if (Text.startsWith(u'-') && !Text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        Text.remove(0, 1);
    return Text.replace(u'.', DezTrenner());
}

bool TextToFloat(const QString& Text, double& Value)
{
    return TryStrToFloatLocale(Text, Value);
}

double AusdruckPower(double Basis, double Exponent)
{
    // Comes before the test for a zero base, so 0 to the power of 0 is 1.
    if (Exponent == 0)
        return 1;
    if (Basis == 0 && Exponent > 0)
        return 0;
    // Whole exponents are raised by repeated squaring, which also allows negative bases. For 3^5
    // the bits of 5 are 101: the product takes 3, skips 9, then takes 81 and ends at 243. A
    // negative exponent uses the reciprocal.
    if (Exponent == std::trunc(Exponent) && std::fabs(Exponent) <= 2147483647.0) {
        int64_t N = int64_t(std::fabs(Exponent));
        double Faktor = Basis;
        double Produkt = 1;
        while (N > 0) {
            if (N & 1)
                Produkt *= Faktor;
            N >>= 1;
            if (N > 0)
                Faktor *= Faktor;
        }
        return Exponent < 0 ? 1 / Produkt : Produkt;
    }
    // A negative base with a broken exponent has no real result. Very large whole exponents with
    // such a base end here as well.
    if (Basis < 0)
        throw EExpressionError(kUngueltig);
    return std::pow(Basis, Exponent);
}

void FillMathFunctions(TStrings* Strings)
{
    for (int32_t I = 1; I <= mfPower; ++I)
        Strings->AddObject(QString::fromUtf8(kMath[I].Hilfe), nullptr);
}

// ---------------------------------------------------------------- TExpressionEvaluator

void TExpressionEvaluator::SetExpression(const QString& Value)
{
    if (FExpression != Value)
        FExpression = Value;
}

double TExpressionEvaluator::Calculate(const QString& Expression, QString& Error,
                                       const TPaintContext* Context)
{
    Error.clear();
    SetExpression(Expression);
    // Restores the previous context on every way out, exceptions included, so an evaluation nested
    // in another on the same object does not leave its own context behind.
    struct TKontext
    {
        const TPaintContext*& Ziel;
        const TPaintContext* Alt;
        ~TKontext() { Ziel = Alt; }
    } Kontext{FKontext, FKontext};
    FKontext = Context;
    try {
        return Value();
    } catch (const Exception& E) {
        Error = E.Message();
    } catch (const std::exception& E) {
        Error = QString::fromUtf8(E.what());
    }
    return 0;
}

// Throws on errors, unlike Calculate. An empty formula is an error too: Factor finds no digit and
// asks for a value.
double TExpressionEvaluator::Value()
{
    FPtr = 0;
    GetChar();
    SkipBlanks();
    FErrorPos = FPtr;
    const double Result = Expr();
    // A complete expression must use up the text. In "2 3" the 3 is left over; its position is
    // noted before the rest is skipped and the error thrown.
    if (FLook != QChar(0)) {
        FErrorPos = FPtr;
        while (FLook != QChar(0))
            GetChar();
        throw EExpressionError(kUnvollstaendig);
    }
    return Result;
}

// After a call FPtr stands one past the character in FLook, so it equals that character's position
// counted from 1. At the end it stops growing and FLook stays 0.
void TExpressionEvaluator::GetChar()
{
    if (FPtr < FExpression.size()) {
        FLook = FExpression.at(FPtr);
        if (FLook == QChar(0))
            FLook = QChar(kNulImText);
        ++FPtr;
    } else {
        FLook = QChar(0);
    }
}

void TExpressionEvaluator::SkipBlanks()
{
    while (IsSpaceOrTab(FLook))
        GetChar();
}

// Consumes the expected character and the blanks after it, so the parser methods begin on a
// significant character.
void TExpressionEvaluator::Match(QChar C)
{
    if (FLook != C)
        throw EExpressionError(u'\'' + QString(C) + u'\'' + kErwartet);
    GetChar();
    SkipBlanks();
}

QString TExpressionEvaluator::GetName()
{
    FErrorPos = FPtr;
    if (!IsExprLetter(FLook) && FLook != u'_')
        throw EExpressionError(QStringLiteral("Name") + kErwartet);
    QString Name;
    while (IsExprNameChar(FLook)) {
        Name += FLook;
        GetChar();
    }
    SkipBlanks();
    return Name;
}

// Called with FLook on the opening bracket, which the first GetChar steps over. The text up to the
// first closing bracket is taken as it is, blanks included; brackets do not nest.
QString TExpressionEvaluator::GetParams()
{
    FErrorPos = FPtr;
    QString Params;
    for (;;) {
        GetChar();
        if (FLook == u']')
            break;
        if (FLook == QChar(0))
            throw EExpressionError(QStringLiteral("]") + kErwartet);
        // The substitute set by GetChar becomes a NUL again, so the parameters arrive as they were
        // written.
        Params += FLook == QChar(kNulImText) ? QChar(0) : FLook;
    }
    GetChar();
    SkipBlanks();
    return Params;
}

// Needs a leading digit and knows no sign and no exponent form. With a comma as separator, "12,5"
// builds 1, then 12, then adds 5/10 for 12.5.
double TExpressionEvaluator::GetNumber()
{
    FErrorPos = FPtr;
    if (FLook < u'0' || FLook > u'9')
        throw EExpressionError(QStringLiteral("Wert") + kErwartet);
    double Value = 0;
    while (FLook >= u'0' && FLook <= u'9') {
        Value = Value * 10 + (FLook.unicode() - u'0');
        GetChar();
    }
    if (FLook == DezTrenner()) {
        Match(DezTrenner());
        double Teiler = 10;
        while (FLook >= u'0' && FLook <= u'9') {
            Value += (FLook.unicode() - u'0') / Teiler;
            Teiler *= 10;
            GetChar();
        }
    }
    SkipBlanks();
    return Value;
}

double TExpressionEvaluator::Expr()
{
    // Each bracket, function argument and nested formula passes through here, which makes this the
    // one place where depth is counted.
    const TTiefe Tiefe;
    try {
        double Value = 0;
        // A leading sign works on the starting 0: "-2+5" is calculated as 0-2+5 = 3. Signs are
        // accepted only at the start of an expression, so "3*-2" fails while "3*(-2)" works.
        if (FLook != u'+' && FLook != u'-')
            Value = Term();
        while (FLook == u'+' || FLook == u'-') {
            const QChar Op = FLook;
            Match(Op);
            const double Rechts = Term();
            Value = Op == u'+' ? Value + Rechts : Value - Rechts;
            FErrorPos = FPtr;
        }
        return Value;
    } catch (const EExpressionError&) {
        // Expression errors pass unchanged; other program exceptions, such as one from a variable
        // or function, become expression errors with the same message. Term and Factor do the
        // same.
        throw;
    } catch (const Exception& E) {
        throw EExpressionError(E.Message());
    }
}

// The five operators share one rank and work from left to right, so "2*3^2" is (2*3)^2 = 36. A
// leading minus binds more weakly: "-2^2" gives -4.
double TExpressionEvaluator::Term()
{
    try {
        double Value = Factor(0);
        for (;;) {
            const QChar Op = FLook;
            if (Op != u'*' && Op != u'/' && Op != u'\\' && Op != u'%' && Op != u'^')
                return Value;
            Match(Op);
            // A right-hand operand gets 1 as its neutral value, the first operand of a term gets
            // 0. Factor hands the number on to variables and program functions.
            const double Rechts = Factor(1);
            switch (Op.unicode()) {
            case u'*':
                Value *= Rechts;
                break;
            case u'/':
                Value /= Rechts;
                break;
            case u'\\':
            case u'%': {
                const int64_t A = Operand64(Value);
                const int64_t B = Operand64(Rechts);
                if (B == 0)
                    throw EExpressionError(kDivNull);
                // The remainder is set to 0 directly, because the smallest 64-bit value % -1 would
                // overflow just as the division does.
                if (B == -1) {
                    // The smallest value divided by -1 has no 64-bit quotient.
                    if (Op == u'\\' && A == std::numeric_limits<int64_t>::min())
                        throw EExpressionError(kUngueltig);
                    Value = Op == u'%' ? 0.0 : double(-A);
                } else {
                    Value = Op == u'%' ? double(A % B) : double(A / B);
                }
                break;
            }
            default:
                Value = AusdruckPower(Value, Rechts);
                break;
            }
            FErrorPos = FPtr;
        }
    } catch (const EExpressionError&) {
        throw;
    } catch (const Exception& E) {
        throw EExpressionError(E.Message());
    }
}

double TExpressionEvaluator::Factor(int32_t Neutral)
{
    try {
        double Value = 0;
        if (FLook == u'(') {
            Match(u'(');
            Value = Expr();
            Match(u')');
            FErrorPos = FPtr;
        } else if (FLook == u'$' || FLook == u'@') {
            const bool IstVariable = FLook == u'$';
            FErrorPos = FPtr;
            GetChar();
            const QString Name = GetName();
            TVarBasis* Var = nullptr;
            TProgFunktion* Func = nullptr;
            if (IstVariable) {
                // An evaluator with its own variable list uses that one; otherwise the list
                // belonging to the current context is searched.
                Var = (FVariablen ? *FVariablen : VarListeOf(FKontext)).Find(Name);
                if (!Var)
                    throw EExpressionError(QStringLiteral("Unbekannter Bezeichner \"") + Name + u'"');
            } else {
                Func = ProgFunktionen()->Find(Name);
                if (!Func)
                    throw EExpressionError(QStringLiteral("Unbekannte Funktion \"") + Name + u'"');
            }
            // The name is looked up first, so an unknown one is reported before its parameters are
            // read. Without a bracket the parameters are an empty text.
            const QString Params = FLook == u'[' ? GetParams() : QString();
            if (Var) {
                // The update with the parameters has to come before the value is fetched.
                Var->UpdateIn(Params, FKontext);
                Value = Var->WertIn(Neutral, FKontext);
            } else {
                Func->UpdateValue(Params, FKontext);
                Value = Func->AsValue(Neutral);
            }
            FErrorPos = FPtr;
        } else if (IsExprLetter(FLook) || FLook == u'_') {
            const QString Name = GetName();
            const int32_t Code = MathCode(Name);
            if (Code == mfNone)
                throw EExpressionError(QStringLiteral("Unbekannte Funktion \"") + Name + u'"');
            Match(u'(');
            Value = Funktion(Code);
            Match(u')');
        } else {
            Value = GetNumber();
            FErrorPos = FPtr;
        }
        return Value;
    } catch (const EExpressionError&) {
        throw;
    } catch (const Exception& E) {
        throw EExpressionError(E.Message());
    }
}

// Factor consumes the brackets around the arguments; this reads what lies between them. Arguments
// are full expressions, so calls can be nested.
double TExpressionEvaluator::Funktion(int32_t Code)
{
    const double X = Expr();
    double Y = 0;
    // Only these three take a second argument. The default case of the switch relies on mfPower
    // being the one code without a case of its own.
    if (Code == mfMin || Code == mfMax || Code == mfPower) {
        Match(u',');
        Y = Expr();
    }
    switch (Code) {
    case mfLog10:
        return std::log10(X);
    case mfLog2:
        return std::log2(X);
    case mfLn:
        return std::log(X);
    case mfCeil:
        return std::ceil(X);
    case mfFloor:
        return std::floor(X);
    case mfAbs:
        return std::fabs(X);
    case mfExp:
        return std::exp(X);
    case mfFrac:
        // Keeps the sign: -2.75 gives -0.75.
        return X - std::trunc(X);
    case mfRound:
        // Halves go to the even neighbour in the default rounding mode, so 2.5 gives 2 and 3.5
        // gives 4. Round and Trunc fail beyond 64 bits; Ceil and Floor have no such limit.
        return Ganzzahl64(X, true);
    case mfSqr:
        return X * X;
    case mfSqrt:
        return std::sqrt(X);
    case mfTrunc:
        return Ganzzahl64(X, false);
    case mfMin:
        return X < Y ? X : Y;
    case mfMax:
        return X > Y ? X : Y;
    default:
        return AusdruckPower(X, Y);
    }
}
