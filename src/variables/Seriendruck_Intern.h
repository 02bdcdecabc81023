#pragma once

// Helpers shared by the units of the data source.

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace sd {

// Without blanks and control characters (code ≤ 32) at both ends.
QString Trim(const QString& Text);


// Well-formed UTF-8 with at least one byte ≥ 128.
bool IsUtf8Line(const QByteArray& Bytes);
// Decodes bytes that passed IsUtf8Line.
QString DecodeUtf8Line(const QByteArray& Bytes);
// Line as UTF-8 that DecodeUtf8Line reads back unchanged: a lone surrogate keeps its
// three-byte form rather than becoming a replacement.
QByteArray EncodeUtf8Line(const QString& Line);

} // namespace sd
