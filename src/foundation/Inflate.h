#pragma once

#include <QtCore/QByteArray>

// Inflates zlib data into Out; true when the stream ends whole within Max bytes. A stream that
// ends early, is damaged or grows past Max gives false (Out then holds what was inflated).
bool InflateCapped(const QByteArray& Data, qsizetype Max, QByteArray& Out);
