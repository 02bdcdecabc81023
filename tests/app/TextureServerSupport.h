#pragma once

// The texture server's package list as the server writes it, and a check that an event loop runs
// while a download stalls.

#include "GalerieFixtures.h"

#include "foundation/PhpStuff.h"

#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <memory>

// The list of the packages Names, scrambled.
inline QByteArray TextureListing(const QStringList& Names)
{
    const QByteArray plain = FilerValues([&](TWriter& W) {
        W.WriteString(QStringLiteral("TXTLS"));
        for (const QString& name : Names) {
            W.WriteString(QStringLiteral("T"));
            W.WriteString(name);
        }
        W.WriteString(QStringLiteral("E"));
    });
    QByteArray out(1, char(5));
    for (qsizetype i = 0; i < plain.size(); ++i)
        out.append(char(uint8_t(plain[i]) ^ ScrambleByte(5 + int32_t(i))));
    return out;
}

// True when a timer of Context fires within half a second.
inline bool TimerFires(QObject* Context)
{
    const auto ticks = std::make_shared<int>(0);
    QTimer::singleShot(0, Context, [ticks] { ++*ticks; });
    return QTest::qWaitFor([&] { return *ticks > 0; }, 500);
}
