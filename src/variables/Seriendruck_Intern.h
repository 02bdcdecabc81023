#pragma once

// Helpers shared by the units of the data source.

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace sd {

// Without blanks and control characters (code ≤ 32) at both ends.
QString Trim(const QString& Text);


// Well-formed UTF-8 with at least one byte ≥ 128; the over-long form F0 8F BB BF of U+FEFF
// counts as one character.
bool IsUtf8Line(const QByteArray& Bytes);
// Decodes bytes that passed IsUtf8Line: byte-order marks and NULs are dropped, the over-long
// form of U+FEFF gives that character.
QString DecodeUtf8Line(const QByteArray& Bytes);
// Line as UTF-8 that DecodeUtf8Line reads back unchanged: a lone surrogate keeps its
// three-byte form rather than becoming a replacement, U+FEFF takes its over-long form.
QByteArray EncodeUtf8Line(const QString& Line);

} // namespace sd
