/*
 * Converts between UTF-16 and Windows-1252 through one table for 0x80 to 0x9F; all other bytes
 * equal their code points.
 */
#include "platform/win/AnsiCodePage.h"

#include <array>

namespace {

// Code points of 0x80..0x9F; unassigned bytes keep their own value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t ByteToChar(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F)
        return kHigh[b - 0x80];
    return b;
}

// Returns the byte for a character, or -1 when the code page lacks it.
int CharToByte(char16_t c)
{
    // These ranges have the same value on both sides. The rest is searched in the table: U+201C
    // stands at index 19 and gives 0x93, while U+0080 is not there and gives -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

QString AnsiToUnicode(const char* data, qsizetype size)
{
    // Each byte becomes exactly one UTF-16 unit, so the size is known and the loop fills every
    // place.
    QString out(size, Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < size; ++i)
        dst[i] = QChar(ByteToChar(static_cast<unsigned char>(data[i])));
    return out;
}

QString AnsiToUnicode(const QByteArray& bytes)
{
    return AnsiToUnicode(bytes.constData(), bytes.size());
}

QByteArray UnicodeToAnsi(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const int b = CharToByte(c);
        if (b >= 0) {
            out.append(static_cast<char>(b));
        } else {
            // a surrogate pair is one character and becomes one '?'
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
            // A lone surrogate ends here too and also becomes one '?'.
            out.append('?');
        }
    }
    return out;
}

bool IsAnsiRepresentable(const QString& text)
{
    // Surrogates have no byte, so text with a character beyond U+FFFF fails at its first half.
    for (QChar ch : text)
        if (CharToByte(ch.unicode()) < 0)
            return false;
    return true;
}
