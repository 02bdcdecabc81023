#pragma once

// The filer value stream. A value is one type byte (TValueType) followed by the value's
// bytes; TWriter produces the sequence on a stream, TReader reads it back and checks the
// type byte of every value.

#include <QtCore/QChar>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <cstdint>
#include <memory>
#include <type_traits>

class QIODevice;

enum TValueType : uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21,
};

// The 10-byte x87 extended layout after vaExtended (little-endian significand with explicit
// integer bit, then sign and 15-bit exponent). DoubleToExtended is exact (every NaN becomes
// the canonical NaN: sign 1, significand 0xC000000000000000); ExtendedToDouble rounds to nearest, ties to even, and gives
// what the x87 gives for the encodings it rejects (pseudo-NaN, pseudo-infinity, unnormal):
// the negative quiet NaN.
void DoubleToExtended(double value, unsigned char out[10]);
double ExtendedToDouble(const unsigned char in[10]);

// The versions this program writes.
constexpr int32_t CurrentLayoutVersion = 25;
constexpr int32_t CurrentFileVersion = 37;

class TWriter
{
public:
    // Writes through a buffer of bufferSize bytes (at least 16) to an open output stream.
    explicit TWriter(QIODevice* stream, int bufferSize = 1024);
    // Flushes the buffer; a write error here is swallowed, call FlushBuffer() to see it.
    ~TWriter();
    TWriter(const TWriter&) = delete;
    TWriter& operator=(const TWriter&) = delete;

    // Writes the buffered bytes to the stream; EFileError "Stream-Schreibfehler" on failure.
    void FlushBuffer();

    // Raw bytes, no type byte.
    void Write(const void* buffer, qint64 count);
    // The bare type byte (records frame vaBinary blocks with it).
    void WriteValue(TValueType value);

    void WriteInteger(int32_t value);
    void WriteInteger(int64_t value);
    // Any other integer type: the value-preserving one of the two above, so an unsigned
    // 32-bit colour goes through the 64-bit form (white is 13 FF FF FF FF 00 00 00 00).
    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, int32_t>
                 && !std::is_same_v<T, int64_t>)
    void WriteInteger(T value)
    {
        if constexpr (sizeof(T) < sizeof(int32_t) || (sizeof(T) == sizeof(int32_t) && std::is_signed_v<T>))
            WriteInteger(static_cast<int32_t>(value));
        else
            WriteInteger(static_cast<int64_t>(value));
    }
    void WriteFloat(double value);
    void WriteBoolean(bool value);
    void WriteString(const QString& value);
    void WriteChar(QChar value);
    void WriteDate(double value);

    // Logical position: the stream position at creation plus the bytes written since.
    qint64 Position() const;

private:
    char* Reserve(int count);
    void WriteAscii(const char16_t* text, qsizetype size);
    void WriteUtf8(const char16_t* text, qsizetype size, qint64 byteCount);

    QIODevice* FStream;
    std::unique_ptr<char[]> FBuffer;
    int FBufSize;
    int FBufPos = 0;
    qint64 FBase; // logical position of FBuffer[0]
};

// No geometry of a record lies beyond this, in any unit: the largest sheet times a wide margin.
constexpr double kMaxReadCoordinate = 1.0e6;

class TReader
{
public:
    // Reads through a buffer of bufferSize bytes (at least 16) from an open input stream.
    explicit TReader(QIODevice* stream, int bufferSize = 1024);
    // Moves the stream back to just after the last byte consumed (FixupPosition).
    ~TReader();
    TReader(const TReader&) = delete;
    TReader& operator=(const TReader&) = delete;

    // Returns the bytes read ahead into the buffer to the stream, so that the stream stands
    // just after the last byte consumed; the reader stays usable.
    void FixupPosition();

    // Raw bytes, no type byte; "Stream-Lesefehler" when the stream ends first.
    void Read(void* buffer, qint64 count);

    TValueType ReadValue();
    TValueType NextValue();
    int32_t ReadInteger();
    int64_t ReadInt64();
    double ReadFloat();
    // A float that must be a number: "Stream-Lesefehler" when it is not finite; beyond Limit it
    // comes back as -Limit or Limit.
    double ReadFiniteFloat(double Limit = kMaxReadCoordinate);
    double ReadDate();
    bool ReadBoolean();
    QString ReadString();
    QChar ReadChar();
    void SkipValue();

    // Logical position: the stream position at creation plus the bytes consumed since.
    qint64 Position() const;
    // True when no byte is left to consume.
    bool EndOfStream();
    // Bytes surely left (buffer plus the rest of a random-access stream); -1 when unknown.
    qint64 KnownRemaining() const;

    // The layout version and file version fv of the stream being read, set by the file's
    // reader from its header before any section is read; record readers compare them. A new
    // reader holds the versions this program writes.
    int32_t LayoutVersion() const { return FLayoutVersion; }
    int32_t FileVersion() const { return FFileVersion; }
    void SetVersions(int32_t layoutVersion, int32_t fileVersion);

private:
    const unsigned char* Take(int count);
    const unsigned char* Peek(int count);
    bool Fill(int count);
    void SkipBytes(qint64 count);
    void SkipValueAt(int depth);
    int32_t ReadLength();
    QString ReadDecoded(qint64 count, int kind);

    QIODevice* FStream;
    std::unique_ptr<unsigned char[]> FBuffer;
    int FBufSize;
    int FBufPos = 0;
    int FBufEnd = 0;
    qint64 FBase; // logical position of FBuffer[0]
    int32_t FLayoutVersion = CurrentLayoutVersion;
    int32_t FFileVersion = CurrentFileVersion;
};

// An Integer ordinal in 0 … Last; any other value is the stream read error.
int32_t ReadOrdinal(TReader* Reader, int32_t Last);

