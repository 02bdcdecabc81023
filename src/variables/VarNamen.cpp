#include "variables/VarNamen.h"

bool VarNameZeichenErlaubt(QChar Key, const QString& Current)
{
    if (Key.isLetter() || Key == u'_' || Key == QChar(8))
        return true;
    return Key.isDigit() && Current.trimmed().size() >= 2;
}

QString VarNameBereinigt(const QString& Text)
{
    QString Result;
    for (const QChar C : Text.trimmed())
        if (C.isLetter() || C == u'_' || (C.isDigit() && Result.size() >= 2))
            Result += C;
    return Result;
}
