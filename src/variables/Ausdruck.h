// The numeric formula evaluator: numbers, arithmetic, fifteen mathematical functions and
// references to variables ("$") and built-in functions ("@").
#pragma once

#include "foundation/Exceptions.h"

#include <QtCore/QChar>
#include <QtCore/QString>

#include <cstdint>

class TStrings;
struct TPaintContext;
class TVariablen;

// Every fault found while a formula is evaluated.
class EExpressionError : public Exception
{
public:
    using Exception::Exception;
};

// Formulas nested deeper than this (parentheses, functions, chains of variable references) fail
// with "Ausdruck zu tief verschachtelt".
constexpr int32_t MaxAusdruckTiefe = 200;

class TExpressionEvaluator
{
public:
    TExpressionEvaluator() = default;

    const QString& Expression() const { return FExpression; }
    void SetExpression(const QString& Value);
    // Evaluates Expression from the start; raises EExpressionError on a fault.
    double Value();
    // The range of the last fault, 1-based.
    int32_t ErrorPos() const { return FErrorPos; }
    int32_t ErrorLen() const { return FPtr - FErrorPos + 1; }

    // The value of Expression, or 0 with the fault's message in Error; never raises.
    // Variables and functions are evaluated for the record and mode of Context; none: the program's.
    double Calculate(const QString& Expression, QString& Error, const TPaintContext* Context = nullptr);
    // The list "$" names are looked up in; none: that of the context's document.
    void SetVariablen(const TVariablen* Value) { FVariablen = Value; }

private:
    void GetChar();
    void SkipBlanks();
    void Match(QChar C);
    QString GetName();
    QString GetParams();
    double GetNumber();
    double Expr();
    double Term();
    double Factor(int32_t Neutral);
    double Funktion(int32_t Code);

    QString FExpression;
    QChar FLook;
    int32_t FPtr = 0;
    int32_t FErrorPos = 0;
    const TPaintContext* FKontext = nullptr;
    const TVariablen* FVariablen = nullptr;
};

// The decimal separator of numbers in formulas and data fields: the user's locale's.
QChar DezTrenner();

// The general float form: up to 15 significant digits with the locale's decimal separator;
// "INF", "-INF" and "NAN" for the values that are not finite.
QString FloatToStrG(double Value);
// The value with exactly Decimals digits after the locale's separator (0 to 15);
// "INF", "-INF" and "NAN" as above.
QString FloatToStrF(double Value, int32_t Decimals);
// The number a text holds in the locale's format (no grouping); false when it holds none.
bool TextToFloat(const QString& Text, double& Value);

// Power of the operator "^" and the function Power; raises EExpressionError
// "Ungültige Gleitkommaoperation" for a negative base with a broken exponent.
double AusdruckPower(double Basis, double Exponent);

// Appends the help lines of the fifteen mathematical functions.
void FillMathFunctions(TStrings* Strings);
