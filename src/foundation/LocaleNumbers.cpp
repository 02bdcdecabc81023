/*
 * Converts numbers to and from text, with Qt handling floats in the C format and the separators of
 * FormatSettings swapped in or out around it. The settings are read on each call, so a changed
 * separator counts from the next one.
 */
#include "foundation/LocaleNumbers.h"

#include "foundation/Basics.h"

#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

QString GroupThousands(const QString& Digits)
{
    QString out;
    const int32_t n = Digits.size();
    for (int32_t i = 0; i < n; ++i) {
        // n - i counts the digits still to come, so 1234567 gets a separator before the 2 and
        // before the 5.
        if (i > 0 && (n - i) % 3 == 0)
            out += FormatSettings.ThousandSeparator;
        out += Digits.at(i);
    }
    return out;
}

} // namespace

int32_t ParseIntPrefix(const QString& Text, int32_t Default)
{
    QString digits;
    for (QChar c : Text) {
        // A minus is gathered at any place, so "1-2" is collected whole, fails in toInt and gives
        // Default.
        if (c == u'-' || (c >= u'0' && c <= u'9'))
            digits += c;
        else if (c != FormatSettings.ThousandSeparator)
            break;
    }
    bool ok = false;
    const int32_t v = digits.toInt(&ok);
    return ok ? v : Default;
}

QString FloatToStrLocale(double Value)
{
    QString s = QString::number(Value, 'g', 15);
    const qsizetype e = s.indexOf(u'e');
    // Reshapes Qt's exponent: 1e+20 becomes 1E20 and 1e-07 becomes 1E-7.
    if (e >= 0) {
        QString exponent = s.mid(e + 1);
        const bool negative = exponent.startsWith(u'-');
        exponent.remove(u'+').remove(u'-');
        while (exponent.size() > 1 && exponent.startsWith(u'0'))
            exponent.remove(0, 1);
        s = s.left(e) + u'E' + (negative ? QStringLiteral("-") : QString()) + exponent;
    }
    return s.replace(u'.', FormatSettings.DecimalSeparator);
}

QString FormatFloatLocale(double Value, TPrecision Precision, bool Thousands)
{
    QString s = QString::number(Value, 'f', std::clamp(Precision, 0, 7));
    bool negative = s.startsWith(u'-');
    // The sign comes off first so that grouping counts digits only.
    if (negative)
        s.remove(0, 1);
    const qsizetype dot = s.indexOf(u'.');
    QString whole = dot >= 0 ? s.left(dot) : s;
    const QString fraction = dot >= 0 ? s.mid(dot + 1) : QString();
    // A value that rounds to zero loses its minus: -0.004 with two decimals shows as plain zero.
    if (negative && !s.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        negative = false;
    if (Thousands)
        whole = GroupThousands(whole);
    QString out = negative ? u'-' + whole : whole;
    if (!fraction.isEmpty())
        out += FormatSettings.DecimalSeparator + fraction;
    return out;
}

bool TryStrToFloatLocale(const QString& Text, double& Value)
{
    QString s = Text.trimmed();
    if (s.isEmpty())
        return false;
    // Under a decimal comma a point is refused, not guessed at: "1.234" fails instead of becoming
    // 1.234 or 1234.
    if (FormatSettings.DecimalSeparator != u'.') {
        if (s.contains(u'.'))
            return false;
        s.replace(FormatSettings.DecimalSeparator, u'.');
    }
    // Keeps out words such as "inf" and "nan" before the conversion.
    for (QChar c : s)
        if (!(c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E'))
            return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(s, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    Value = v;
    return true;
}
