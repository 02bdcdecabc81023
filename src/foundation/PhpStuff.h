// The request strings of the content server and their scrambling. The scramble table is an
// encoding the server shares, not a secret: what protects the transfer is TLS.
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <functional>

class QBuffer;

QString BuildCommand(const QString& Command, const QString& Params);
QString AddParam(const QString& Params, const QString& Name, const QString& Value);
// "%" and the start position in two hex digits, then "%" and two hex digits per scrambled byte.
QString EncodeRequest(const QString& Text);
QString EncodeRequest(const QString& Text, int32_t Start);
QString DecodeAnswer(const QString& Text);
// Unscrambles a binary answer in place (its first byte is the start) and stands after that byte.
void DecodeStream(QBuffer* Stream);
// The blank and the umlauts as the server expects them; "%", "#" and "?" percent-encoded.
QString EscapeURL(const QString& Address);
// "YYYY-MM-DD hh:mm:ss" as a date-time value; 0 for an impossible date or time.
double ParseAnswerDate(const QString& Text);

// The start position of each request, 0 to 255; tests inject one (nullptr restores chance).
void SetRequestStartSource(std::function<int32_t()> Source);

// The scramble table, 512 bytes taken in a ring.
uint8_t ScrambleByte(int32_t Position);
