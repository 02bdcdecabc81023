// Text expressions: variables ("$"), built-in functions ("@"), literal runs ("Þ") and chains of
// text functions in braces replaced by their values.
#pragma once

#include <QtCore/QString>

#include <cstdint>

// Stops at the first unknown name; Error, ErrorPos (1-based) and ErrorLen describe it, and
// Result holds what was built up to it. Exceptions of the variables pass to the caller.
void ParseTextExpression(const QString& Source, QString& Result, QString& Error, int32_t& ErrorPos,
                         int32_t& ErrorLen);
// The result of ParseTextExpression without its error.
QString EvalTextExpression(const QString& Source);
// Never raises: a variable whose value fails shows its message instead ("?" + name + ": " + text).
QString EvalTextExpressionSafe(const QString& Source);

// A piece of Text by the position forms of a text function ("3-5", "2,2", "<1", "<2-" ...).
QString TextAusschnitt(const QString& Text, const QString& Form);
