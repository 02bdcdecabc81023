#include "foundation/PhpStuff.h"

#include "foundation/MyDate.h"
#include "platform/win/AnsiCodePage.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QRandomGenerator>

#include <algorithm>
#include <array>

namespace {

constexpr int32_t kScrambleSize = 512;

const std::array<uint8_t, kScrambleSize>& ScrambleTable()
{
    // Built at run time from its generator; the test server builds the same.
    static const std::array<uint8_t, kScrambleSize> table = [] {
        std::array<uint8_t, kScrambleSize> t{};
        uint32_t x = 0x5EED1234u;
        for (uint8_t& b : t) {
            x = x * 1103515245u + 12345u;
            b = uint8_t(x >> 16);
        }
        return t;
    }();
    return table;
}

std::function<int32_t()>& RequestStartSource()
{
    static std::function<int32_t()> source;
    return source;
}

int HexDigit(QChar C)
{
    const char16_t c = C.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

int HexPair(const QString& Text, qsizetype At)
{
    if (At + 1 >= Text.size())
        return -1;
    const int hi = HexDigit(Text[At]), lo = HexDigit(Text[At + 1]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

int32_t AnswerPart(const QString& Text, qsizetype From, qsizetype Count, int32_t Default)
{
    bool ok = false;
    const int32_t v = Text.mid(From, Count).toInt(&ok);
    return ok && Text.mid(From, Count).size() == Count ? v : Default;
}

} // namespace

uint8_t ScrambleByte(int32_t Position)
{
    return ScrambleTable()[size_t(((Position % kScrambleSize) + kScrambleSize) % kScrambleSize)];
}

void SetRequestStartSource(std::function<int32_t()> Source)
{
    RequestStartSource() = std::move(Source);
}

QString BuildCommand(const QString& Command, const QString& Params)
{
    QString s = QStringLiteral("CMD=") + Command;
    if (!Params.isEmpty())
        s += u'&' + Params;
    return s;
}

QString AddParam(const QString& Params, const QString& Name, const QString& Value)
{
    QString s = Params;
    if (!s.isEmpty())
        s += u'&';
    return s + Name + u'=' + Value;
}

QString EncodeRequest(const QString& Text, int32_t Start)
{
    const int32_t s = Start & 0xFF;
    const QByteArray bytes = UnicodeToAnsi(Text);
    QString out;
    out.reserve(3 * bytes.size() + 3);
    auto hex = [&out](int v) { out += u'%' + QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); };
    hex(s);
    int32_t p = s;
    for (const char c : bytes)
        hex(uint8_t(c) ^ ScrambleByte(p++));
    return out;
}

QString EncodeRequest(const QString& Text)
{
    const auto& source = RequestStartSource();
    return EncodeRequest(Text, source ? source() : int32_t(QRandomGenerator::global()->bounded(256)));
}

QString DecodeAnswer(const QString& Text)
{
    int32_t p = std::max(0, HexPair(Text, 1));
    QByteArray bytes;
    // From the fifth character on every third begins a pair, while it lies before the last one.
    for (qsizetype i = 4; i < Text.size() - 1; i += 3) {
        const int v = std::max(0, HexPair(Text, i));
        bytes.append(char(uint8_t(v) ^ ScrambleByte(p++)));
    }
    return AnsiToUnicode(bytes);
}

void DecodeStream(QBuffer* Stream)
{
    QByteArray& data = Stream->buffer();
    if (data.isEmpty())
        return;
    int32_t p = uint8_t(data[0]);
    for (qsizetype i = 1; i < data.size(); ++i)
        data[i] = char(uint8_t(data[i]) ^ ScrambleByte(p++));
    Stream->seek(1);
}

QString EscapeURL(const QString& Address)
{
    QString out;
    out.reserve(Address.size());
    for (const QChar c : Address) {
        switch (c.unicode()) {
        case u' ': out += QStringLiteral("%20"); break;
        case u'%': out += QStringLiteral("%25"); break;
        case u'#': out += QStringLiteral("%23"); break;
        case u'?': out += QStringLiteral("%3F"); break;
        case u'Ä': out += QStringLiteral("A:"); break;
        case u'Ö': out += QStringLiteral("O:"); break;
        case u'Ü': out += QStringLiteral("U:"); break;
        case u'ä': out += QStringLiteral("a:"); break;
        case u'ö': out += QStringLiteral("o:"); break;
        case u'ü': out += QStringLiteral("u:"); break;
        default: out += c;
        }
    }
    return out;
}

double ParseAnswerDate(const QString& Text)
{
    const QDate date(AnswerPart(Text, 0, 4, 0), AnswerPart(Text, 5, 2, 1), AnswerPart(Text, 8, 2, 1));
    const QTime time(AnswerPart(Text, 11, 2, 0), AnswerPart(Text, 14, 2, 0), AnswerPart(Text, 17, 2, 0));
    if (!date.isValid() || !time.isValid())
        return 0;
    return EncodeDateTime(date, time);
}
