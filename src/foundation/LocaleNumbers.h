// Numbers in the user's number format (FormatSettings).
#pragma once

#include <QtCore/QString>

#include <cstdint>

using TPrecision = int32_t; // 0..7 decimals

// The locale integer reading of TNumEdit: characters from the start while "-" or a digit, thousands
// separators skipped; Default for an empty or bad result.
int32_t ParseIntPrefix(const QString& Text, int32_t Default);

// The general float text of the locale: shortest form, locale decimal separator, no grouping.
QString FloatToStrLocale(double Value);
// Value with Precision fixed decimals in the locale, grouped when Thousands.
QString FormatFloatLocale(double Value, TPrecision Precision, bool Thousands);
// The locale float reading; false when the text does not convert.
bool TryStrToFloatLocale(const QString& Text, double& Value);
