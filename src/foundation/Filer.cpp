#include "foundation/Filer.h"
#include "foundation/RecordFields.h"

#include "foundation/Exceptions.h"
#include "platform/win/AnsiCodePage.h"

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>
#include <QtCore/QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

const char* const kInvalidValue = "Ungültiger Eigenschaftswert";
const char* const kReadError = "Stream-Lesefehler";
const char* const kWriteError = "Stream-Schreibfehler";

constexpr int kMinBufferSize = 16;    // every fixed-size value fits contiguously
constexpr int kMaxSkipDepth = 256;    // nesting of lists, collections and their properties
constexpr qint64 kReadChunk = 1 << 20; // growth step for long values of unknown extent

[[noreturn]] void InvalidValue()
{
    throw EReadError(QString::fromUtf8(kInvalidValue));
}

[[noreturn]] void FilerReadError()
{
    throw EReadError(QString::fromUtf8(kReadError));
}

[[noreturn]] void FilerWriteError()
{
    throw EFileError(QString::fromUtf8(kWriteError));
}

enum class TTextBytes { Ansi, Utf8, Utf16 };

// Code units read as little-endian bytes into the text, put into host order.
void Utf16FromLittleEndian(QString& text)
{
    if constexpr (std::endian::native != std::endian::little)
        for (QChar& c : text)
            c = QChar(qFromLittleEndian(c.unicode()));
}

QString DecodeText(const char* data, qint64 size, TTextBytes kind)
{
    switch (kind) {
    case TTextBytes::Ansi:
        return AnsiToUnicode(data, size);
    case TTextBytes::Utf8:
        return QString::fromUtf8(data, size);
    case TTextBytes::Utf16: {
        QString text(size / 2, Qt::Uninitialized);
        std::memcpy(text.data(), data, static_cast<size_t>(size / 2) * 2);
        Utf16FromLittleEndian(text);
        return text;
    }
    }
    return {};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// 80-bit extended conversion

void DoubleToExtended(double value, unsigned char out[10])
{
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    uint16_t sign = static_cast<uint16_t>(bits >> 63);
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);

    uint64_t significand = 0;
    int biased = 0;
    if (exponent == 0x7FF) {
        biased = 0x7FFF;
        if (fraction == 0) {
            significand = uint64_t(1) << 63; // infinity
        } else {
            sign = 1; // every NaN is the canonical one
            significand = uint64_t(3) << 62;
        }
    } else if (exponent == 0) {
        if (fraction != 0) { // subnormal: normalise
            const int shift = std::countl_zero(fraction);
            significand = fraction << shift;
            biased = 16383 + 63 - 1074 - shift;
        }
    } else {
        significand = (uint64_t(1) << 63) | (fraction << 11);
        biased = exponent - 1023 + 16383;
    }
    qToLittleEndian(significand, out);
    qToLittleEndian(static_cast<uint16_t>((sign << 15) | biased), out + 8);
}

double ExtendedToDouble(const unsigned char in[10])
{
    constexpr uint64_t kIntegerBit = uint64_t(1) << 63;
    constexpr uint64_t kFractionMask = (uint64_t(1) << 52) - 1;
    constexpr uint64_t kIndefinite = 0xFFF8000000000000ull; // the x87's default NaN

    const uint64_t significand = qFromLittleEndian<uint64_t>(in);
    const uint16_t head = qFromLittleEndian<uint16_t>(in + 8);
    const uint64_t sign = uint64_t(head >> 15) << 63;
    const int biased = head & 0x7FFF;

    if (biased == 0x7FFF) {
        if (!(significand & kIntegerBit)) // pseudo-infinity, pseudo-NaN
            return std::bit_cast<double>(kIndefinite);
        if ((significand & ~kIntegerBit) == 0)
            return std::bit_cast<double>(sign | (uint64_t(0x7FF) << 52));
        // NaN: keep the top payload bits, quiet it
        return std::bit_cast<double>(sign | (uint64_t(0x7FF) << 52) | (uint64_t(1) << 51)
                                     | ((significand >> 11) & kFractionMask));
    }
    if (significand == 0)
        return std::bit_cast<double>(sign);
    if (biased == 0) // denormal and pseudo-denormal: below 2^-16381, far under the double range
        return std::bit_cast<double>(sign);
    if (!(significand & kIntegerBit)) // unnormal: rejected by the x87
        return std::bit_cast<double>(kIndefinite);

    int e = biased - 16383; // value = significand * 2^(e - 63)
    if (e > 1023)
        return std::bit_cast<double>(sign | (uint64_t(0x7FF) << 52));
    if (e >= -1022) {
        uint64_t m = significand >> 11; // 53 bits, integer bit included
        const uint64_t rest = significand & 0x7FF;
        if (rest > 0x400 || (rest == 0x400 && (m & 1)))
            ++m;
        if (m >> 53) { // carried into the next binade
            m >>= 1;
            ++e;
            if (e > 1023)
                return std::bit_cast<double>(sign | (uint64_t(0x7FF) << 52));
        }
        return std::bit_cast<double>(sign | (uint64_t(e + 1023) << 52) | (m & kFractionMask));
    }
    // subnormal result: k * 2^-1074 with k = significand * 2^(e + 1011)
    const int shift = -e - 1011; // at least 12
    if (shift > 64)
        return std::bit_cast<double>(sign);
    const uint64_t k0 = shift == 64 ? 0 : significand >> shift;
    const bool roundBit = (significand >> (shift - 1)) & 1;
    const bool sticky = (significand & ((uint64_t(1) << (shift - 1)) - 1)) != 0;
    uint64_t k = k0;
    if (roundBit && (sticky || (k & 1)))
        ++k; // k == 2^52 is the smallest normal, which the same bits encode
    return std::bit_cast<double>(sign | k);
}

// ---------------------------------------------------------------------------------------------
// TWriter

TWriter::TWriter(QIODevice* stream, int bufferSize)
    : FStream(stream),
      FBufSize(std::max(bufferSize, kMinBufferSize)),
      FBase(stream->isSequential() ? 0 : stream->pos())
{
    FBuffer = std::make_unique<char[]>(static_cast<size_t>(FBufSize));
}

TWriter::~TWriter()
{
    try {
        FlushBuffer();
    } catch (...) {
    }
}

void TWriter::FlushBuffer()
{
    if (FBufPos == 0)
        return;
    const int count = FBufPos;
    FBufPos = 0;
    FBase += count;
    if (FStream->write(FBuffer.get(), count) != count)
        FilerWriteError();
}

qint64 TWriter::Position() const
{
    return FBase + FBufPos;
}

// Room for count (<= FBufSize) contiguous bytes, counted as written.
Q_ALWAYS_INLINE char* TWriter::Reserve(int count)
{
    if (FBufSize - FBufPos < count) [[unlikely]]
        FlushBuffer();
    char* p = FBuffer.get() + FBufPos;
    FBufPos += count;
    return p;
}

void TWriter::Write(const void* buffer, qint64 count)
{
    if (count <= 0)
        return;
    const char* src = static_cast<const char*>(buffer);
    if (count <= FBufSize - FBufPos) {
        std::memcpy(FBuffer.get() + FBufPos, src, static_cast<size_t>(count));
        FBufPos += static_cast<int>(count);
        return;
    }
    FlushBuffer();
    if (count < FBufSize) {
        std::memcpy(FBuffer.get(), src, static_cast<size_t>(count));
        FBufPos = static_cast<int>(count);
        return;
    }
    FBase += count;
    if (FStream->write(src, count) != count)
        FilerWriteError();
}

void TWriter::WriteValue(TValueType value)
{
    *Reserve(1) = static_cast<char>(value);
}

void TWriter::WriteInteger(int32_t value)
{
    if (value >= -128 && value <= 127) {
        char* p = Reserve(2);
        p[0] = vaInt8;
        p[1] = static_cast<char>(value);
    } else if (value >= -32768 && value <= 32767) {
        char* p = Reserve(3);
        p[0] = vaInt16;
        qToLittleEndian(static_cast<int16_t>(value), p + 1);
    } else {
        char* p = Reserve(5);
        p[0] = vaInt32;
        qToLittleEndian(value, p + 1);
    }
}

void TWriter::WriteInteger(int64_t value)
{
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
        WriteInteger(static_cast<int32_t>(value));
        return;
    }
    char* p = Reserve(9);
    p[0] = vaInt64;
    qToLittleEndian(value, p + 1);
}

void TWriter::WriteFloat(double value)
{
    char* p = Reserve(11);
    p[0] = vaExtended;
    DoubleToExtended(value, reinterpret_cast<unsigned char*>(p + 1));
}

void TWriter::WriteBoolean(bool value)
{
    WriteValue(value ? vaTrue : vaFalse);
}

void TWriter::WriteDate(double value)
{
    char* p = Reserve(9);
    p[0] = vaDate;
    qToLittleEndian(std::bit_cast<uint64_t>(value), p + 1);
}

void TWriter::WriteChar(QChar value)
{
    WriteString(QString(value));
}

// 7-bit text, narrowed straight into the buffer.
void TWriter::WriteAscii(const char16_t* text, qsizetype size)
{
    while (size > 0) {
        if (FBufPos == FBufSize)
            FlushBuffer();
        const qsizetype n = std::min<qsizetype>(size, FBufSize - FBufPos);
        char* dst = FBuffer.get() + FBufPos;
        for (qsizetype i = 0; i < n; ++i)
            dst[i] = static_cast<char>(text[i]);
        FBufPos += static_cast<int>(n);
        text += n;
        size -= n;
    }
}

namespace {

// UTF-8 of text[0, size) into dst (room for 3 bytes per code unit); returns the byte count.
// An unpaired surrogate becomes U+FFFD.
int EncodeUtf8(const char16_t* text, qsizetype size, unsigned char* dst)
{
    unsigned char* const start = dst;
    for (qsizetype i = 0; i < size; ++i) {
        uint32_t c = text[i];
        if (c < 0x80) {
            *dst++ = static_cast<unsigned char>(c);
        } else if (c < 0x800) {
            *dst++ = static_cast<unsigned char>(0xC0 | (c >> 6));
            *dst++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else {
            if (QChar::isSurrogate(c)) {
                if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(text[i + 1])) {
                    c = QChar::surrogateToUcs4(static_cast<char16_t>(c), text[++i]);
                    *dst++ = static_cast<unsigned char>(0xF0 | (c >> 18));
                    *dst++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
                    *dst++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
                    *dst++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
                    continue;
                }
                c = 0xFFFD;
            }
            *dst++ = static_cast<unsigned char>(0xE0 | (c >> 12));
            *dst++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            *dst++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        }
    }
    return static_cast<int>(dst - start);
}

} // namespace

void TWriter::WriteUtf8(const char16_t* text, qsizetype size, qint64 byteCount)
{
    char* p = Reserve(5);
    p[0] = vaUTF8String;
    qToLittleEndian(static_cast<int32_t>(byteCount), p + 1);
    while (size > 0) {
        if (FBufSize - FBufPos < 6)
            FlushBuffer();
        qsizetype n = std::min<qsizetype>(size, (FBufSize - FBufPos) / 3);
        if (n < size && QChar::isHighSurrogate(text[n - 1]))
            --n; // keep a pair in one piece
        FBufPos += EncodeUtf8(text, n, reinterpret_cast<unsigned char*>(FBuffer.get() + FBufPos));
        text += n;
        size -= n;
    }
}

void TWriter::WriteString(const QString& value)
{
    const auto* text = reinterpret_cast<const char16_t*>(value.constData());
    const qsizetype size = value.size();

    // UTF-8 byte count, and whether any byte is above 0x7F
    qsizetype i = 0;
    while (i < size && text[i] < 0x80)
        ++i;
    const bool high = i < size;
    qint64 utf8 = i;
    for (; i < size; ++i) {
        const char16_t c = text[i];
        if (c < 0x80)
            utf8 += 1;
        else if (c < 0x800)
            utf8 += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(text[i + 1])) {
            utf8 += 4;
            ++i;
        } else
            utf8 += 3;
    }

    if (utf8 >= 2 * qint64(size)) {
        if (size > std::numeric_limits<int32_t>::max())
            FilerWriteError();
        char* p = Reserve(5);
        p[0] = vaWString;
        qToLittleEndian(static_cast<int32_t>(size), p + 1);
        if constexpr (std::endian::native == std::endian::little) {
            Write(text, qint64(size) * 2);
        } else {
            for (qsizetype k = 0; k < size; ++k)
                qToLittleEndian(text[k], Reserve(2));
        }
        return;
    }
    if (utf8 > std::numeric_limits<int32_t>::max())
        FilerWriteError();
    if (high) {
        WriteUtf8(text, size, utf8);
        return;
    }
    if (size > 255) {
        char* p = Reserve(5);
        p[0] = vaLString;
        qToLittleEndian(static_cast<int32_t>(size), p + 1);
    } else {
        char* p = Reserve(2);
        p[0] = vaString;
        p[1] = static_cast<char>(size);
    }
    WriteAscii(text, size);
}

// ---------------------------------------------------------------------------------------------
// TReader

TReader::TReader(QIODevice* stream, int bufferSize)
    : FStream(stream),
      FBufSize(std::max(bufferSize, kMinBufferSize)),
      FBase(stream->isSequential() ? 0 : stream->pos())
{
    FBuffer = std::make_unique<unsigned char[]>(static_cast<size_t>(FBufSize));
}

TReader::~TReader()
{
    try {
        FixupPosition();
    } catch (...) {
    }
}

void TReader::FixupPosition()
{
    const int unread = FBufEnd - FBufPos;
    if (unread > 0) {
        if (!FStream->isSequential()) {
            FStream->seek(FStream->pos() - unread);
        } else {
            for (int i = FBufEnd - 1; i >= FBufPos; --i)
                FStream->ungetChar(static_cast<char>(FBuffer[i]));
        }
    }
    FBase += FBufPos;
    FBufPos = FBufEnd = 0;
}

qint64 TReader::Position() const
{
    return FBase + FBufPos;
}

// Makes count (<= FBufSize) bytes available from FBufPos on; false when the stream ends first.
Q_NEVER_INLINE bool TReader::Fill(int count)
{
    if (FBufPos > 0) {
        const int kept = FBufEnd - FBufPos;
        if (kept > 0)
            std::memmove(FBuffer.get(), FBuffer.get() + FBufPos, static_cast<size_t>(kept));
        FBase += FBufPos;
        FBufPos = 0;
        FBufEnd = kept;
    }
    while (FBufEnd < count) {
        const qint64 got = FStream->read(reinterpret_cast<char*>(FBuffer.get()) + FBufEnd, FBufSize - FBufEnd);
        if (got <= 0)
            return false;
        FBufEnd += static_cast<int>(got);
    }
    return true;
}

Q_ALWAYS_INLINE const unsigned char* TReader::Take(int count)
{
    if (FBufEnd - FBufPos < count) [[unlikely]]
        if (!Fill(count))
            FilerReadError();
    const unsigned char* p = FBuffer.get() + FBufPos;
    FBufPos += count;
    return p;
}

Q_ALWAYS_INLINE const unsigned char* TReader::Peek(int count)
{
    if (FBufEnd - FBufPos < count) [[unlikely]]
        if (!Fill(count))
            FilerReadError();
    return FBuffer.get() + FBufPos;
}

bool TReader::EndOfStream()
{
    return FBufPos == FBufEnd && !Fill(1);
}

qint64 TReader::KnownRemaining() const
{
    if (FStream->isSequential())
        return -1;
    return (FBufEnd - FBufPos) + std::max<qint64>(0, FStream->size() - FStream->pos());
}

void TReader::Read(void* buffer, qint64 count)
{
    if (count <= 0)
        return;
    char* dst = static_cast<char*>(buffer);
    const int avail = FBufEnd - FBufPos;
    if (count <= avail) {
        std::memcpy(dst, FBuffer.get() + FBufPos, static_cast<size_t>(count));
        FBufPos += static_cast<int>(count);
        return;
    }
    std::memcpy(dst, FBuffer.get() + FBufPos, static_cast<size_t>(avail));
    dst += avail;
    count -= avail;
    FBase += FBufEnd;
    FBufPos = FBufEnd = 0;
    if (count < FBufSize) {
        if (!Fill(static_cast<int>(count)))
            FilerReadError();
        std::memcpy(dst, FBuffer.get(), static_cast<size_t>(count));
        FBufPos = static_cast<int>(count);
        return;
    }
    while (count > 0) {
        const qint64 got = FStream->read(dst, count);
        if (got <= 0)
            FilerReadError();
        dst += got;
        count -= got;
        FBase += got;
    }
}

void TReader::SkipBytes(qint64 count)
{
    if (count <= 0)
        return;
    const int avail = FBufEnd - FBufPos;
    if (count <= avail) {
        FBufPos += static_cast<int>(count);
        return;
    }
    count -= avail;
    FBase += FBufEnd;
    FBufPos = FBufEnd = 0;
    if (!FStream->isSequential()) {
        const qint64 pos = FStream->pos();
        if (count <= FStream->size() - pos && FStream->seek(pos + count)) {
            FBase += count;
            return;
        }
    }
    while (count > 0) { // read and drop; ends with the stream for a length beyond it
        const qint64 got = FStream->read(reinterpret_cast<char*>(FBuffer.get()), std::min<qint64>(count, FBufSize));
        if (got <= 0)
            FilerReadError();
        count -= got;
        FBase += got;
    }
}

int32_t TReader::ReadLength()
{
    const int32_t n = qFromLittleEndian<int32_t>(Take(4));
    if (n < 0)
        InvalidValue();
    return n;
}

// count bytes of text; long ones are allocated only as far as the stream holds them.
QString TReader::ReadDecoded(qint64 count, int kind)
{
    const auto bytes = static_cast<TTextBytes>(kind);
    if (count <= FBufSize)
        return DecodeText(reinterpret_cast<const char*>(Take(static_cast<int>(count))), count, bytes);

    const qint64 remaining = KnownRemaining();
    if (remaining >= count) {
        if (bytes == TTextBytes::Utf16) {
            QString text(count / 2, Qt::Uninitialized);
            Read(text.data(), count);
            Utf16FromLittleEndian(text);
            return text;
        }
        QByteArray data(count, Qt::Uninitialized);
        Read(data.data(), count);
        return DecodeText(data.constData(), count, bytes);
    }
    QByteArray data;
    while (data.size() < count) {
        const qint64 old = data.size();
        const qint64 chunk = std::min(count - old, kReadChunk);
        data.resize(old + chunk);
        Read(data.data() + old, chunk);
    }
    return DecodeText(data.constData(), count, bytes);
}

TValueType TReader::ReadValue()
{
    return static_cast<TValueType>(*Take(1));
}

TValueType TReader::NextValue()
{
    return static_cast<TValueType>(*Peek(1));
}

int32_t TReader::ReadInteger()
{
    switch (ReadValue()) {
    case vaInt8:
        return static_cast<int8_t>(*Take(1));
    case vaInt16:
        return qFromLittleEndian<int16_t>(Take(2));
    case vaInt32:
        return qFromLittleEndian<int32_t>(Take(4));
    default:
        InvalidValue();
    }
}

int64_t TReader::ReadInt64()
{
    if (NextValue() == vaInt64) {
        return qFromLittleEndian<int64_t>(Take(9) + 1);
    }
    return ReadInteger();
}

double TReader::ReadFloat()
{
    switch (NextValue()) {
    case vaExtended:
        return ExtendedToDouble(Take(11) + 1);
    case vaDouble:
        return std::bit_cast<double>(qFromLittleEndian<uint64_t>(Take(9) + 1));
    default:
        return static_cast<double>(ReadInt64());
    }
}

double TReader::ReadFiniteFloat(double Limit)
{
    const double v = ReadFloat();
    if (!std::isfinite(v))
        ThrowStreamReadError();
    return std::clamp(v, -Limit, Limit);
}

double TReader::ReadDate()
{
    if (NextValue() == vaDate)
        return std::bit_cast<double>(qFromLittleEndian<uint64_t>(Take(9) + 1));
    return static_cast<double>(ReadInt64());
}

bool TReader::ReadBoolean()
{
    switch (ReadValue()) {
    case vaTrue:
        return true;
    case vaFalse:
        return false;
    default:
        InvalidValue();
    }
}

QString TReader::ReadString()
{
    switch (ReadValue()) {
    case vaString:
        return ReadDecoded(*Take(1), int(TTextBytes::Ansi));
    case vaLString:
        return ReadDecoded(ReadLength(), int(TTextBytes::Ansi));
    case vaWString:
        return ReadDecoded(qint64(ReadLength()) * 2, int(TTextBytes::Utf16));
    case vaUTF8String:
        return ReadDecoded(ReadLength(), int(TTextBytes::Utf8));
    default:
        InvalidValue();
    }
}

QChar TReader::ReadChar()
{
    const QString text = ReadString();
    if (text.size() > 1)
        InvalidValue();
    return text.isEmpty() ? QChar() : text.at(0);
}

void TReader::SkipValue()
{
    SkipValueAt(0);
}

void TReader::SkipValueAt(int depth)
{
    if (depth > kMaxSkipDepth)
        InvalidValue();
    switch (ReadValue()) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil:
        return;
    case vaList:
        while (NextValue() != vaNull)
            SkipValueAt(depth + 1);
        ReadValue();
        return;
    case vaInt8:
        SkipBytes(1);
        return;
    case vaInt16:
        SkipBytes(2);
        return;
    case vaInt32:
    case vaSingle:
        SkipBytes(4);
        return;
    case vaExtended:
        SkipBytes(10);
        return;
    case vaString:
    case vaIdent:
        SkipBytes(*Take(1));
        return;
    case vaBinary:
    case vaLString:
    case vaUTF8String:
        SkipBytes(ReadLength());
        return;
    case vaWString:
        SkipBytes(qint64(ReadLength()) * 2);
        return;
    case vaSet: // names up to the empty name
        for (int n = *Take(1); n != 0; n = *Take(1))
            SkipBytes(n);
        return;
    case vaCollection: // items up to vaNull: [order] list-begin byte, properties up to vaNull
        while (NextValue() != vaNull) {
            const TValueType order = NextValue();
            if (order == vaInt8 || order == vaInt16 || order == vaInt32)
                SkipValueAt(depth + 1);
            SkipBytes(1);
            while (NextValue() != vaNull) {
                SkipBytes(*Take(1)); // property name
                SkipValueAt(depth + 1);
            }
            ReadValue();
        }
        ReadValue();
        return;
    case vaCurrency:
    case vaDate:
    case vaInt64:
    case vaDouble:
        SkipBytes(8);
        return;
    default:
        InvalidValue();
    }
}

void TReader::SetVersions(int32_t layoutVersion, int32_t fileVersion)
{
    FLayoutVersion = layoutVersion;
    FFileVersion = fileVersion;
}

void ThrowInvalidValue()
{
    InvalidValue();
}

int32_t ReadOrdinal(TReader* Reader, int32_t Last)
{
    return ReadOrdinal(*Reader, Last, TOrdinalOutside::ReadError);
}

int32_t ReadOrdinal(TReader& Reader, int32_t Last, TOrdinalOutside Outside, int32_t Default)
{
    const int32_t V = Reader.ReadInteger();
    if (V >= 0 && V <= Last)
        return V;
    if (Outside == TOrdinalOutside::ReadError)
        ThrowStreamReadError();
    if (Outside == TOrdinalOutside::ValueError)
        InvalidValue();
    return Default;
}
