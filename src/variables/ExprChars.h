// The characters of the names the expression evaluators read.
#pragma once

#include <QtCore/QChar>

inline bool IsExprLetter(QChar C)
{
    return C.isLetter();
}

inline bool IsExprNameChar(QChar C)
{
    return C.isLetter() || C.isDigit() || C == u'_';
}
