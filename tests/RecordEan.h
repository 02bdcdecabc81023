// The EAN-13 of record I in the serial print tests: "400", nine digits of I and the check digit.
#pragma once

#include <QtCore/QString>

#include <cstdint>

inline QString RecordEan(int32_t I)
{
    const QString Ziffern = QStringLiteral("400%1").arg(I, 9, 10, QLatin1Char('0'));
    int32_t Summe = 0;
    for (int32_t K = 0; K < 12; ++K)
        Summe += (Ziffern[K].unicode() - u'0') * (K % 2 == 0 ? 1 : 3);
    return Ziffern + QString::number((10 - Summe % 10) % 10);
}
