#pragma once

// What a variable's name may consist of: letters, "_", and digits after the first two characters.

#include <QtCore/QString>

// Whether Key may be typed into a name whose text is now Current.
bool VarNameZeichenErlaubt(QChar Key, const QString& Current);
// The trimmed text with every character removed that a name may not hold there.
QString VarNameBereinigt(const QString& Text);
