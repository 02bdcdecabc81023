// Text forms of the drawing values, so that tables can compare results of any kind.
#pragma once

#include "TestSupport.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cmath>
#include <initializer_list>

// Four decimals, so that float noise does not show.
inline QString Num(double v)
{
    v = std::nearbyint(v * 1e4) / 1e4;
    if (v == 0)
        v = 0; // no "-0"
    return QString::number(v, 'g', 12);
}

inline QString Nums(std::initializer_list<double> values)
{
    QStringList parts;
    for (double v : values)
        parts << Num(v);
    return "(" + parts.join(", ") + ")";
}

inline QString Text(const TGPRectF& r)
{
    return Nums({r.X, r.Y, r.Width, r.Height});
}

inline QString Text(const TGPRect& r)
{
    return Nums({double(r.X), double(r.Y), double(r.Width), double(r.Height)});
}

inline QString Text(const TRect& r)
{
    return "LTRB" + Nums({double(r.Left), double(r.Top), double(r.Right), double(r.Bottom)});
}

inline QString Text(const TGPPointF& p)
{
    return Nums({p.X, p.Y});
}

inline QString Text(const TGPPoint& p)
{
    return Nums({double(p.X), double(p.Y)});
}

inline QString Text(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

inline QString HexColor(uint32_t c)
{
    return QStringLiteral("0x%1").arg(c, 8, 16, QChar('0')).toUpper().replace("0X", "0x");
}
