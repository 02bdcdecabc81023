// The filer value stream.
#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QIODevice>
#include <QtCore/QtEndian>

#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace FilerTest {

namespace {

// Both texts are compared as whole strings with EReadError::Message(), so they must match the
// raised wording exactly. Across these tests the first stands for a value of the wrong kind or
// malformed, the second for a stream that ends inside a value.
const QString kInvalidValue = QStringLiteral("Ungültiger Eigenschaftswert");
const QString kReadError = QStringLiteral("Stream-Lesefehler");

// A device without positions: what the reader must put back goes through ungetChar.
class SequentialDevice : public QIODevice
{
public:
    // The device opens itself, so a test can hand it to a TReader or call read() straight after
    // construction.
    explicit SequentialDevice(QByteArray data) : FData(std::move(data)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    // FAt also moves past bytes that the base class has read ahead into its own buffer. Adding
    // QIODevice::bytesAvailable() counts those again, together with bytes put back by ungetChar.
    qint64 bytesAvailable() const override { return FData.size() - FAt + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Clamps the request to what is left. At the end n is 0, so nothing is copied and the call
        // returns 0 instead of the -1 that signals an error.
        const qint64 n = std::min<qint64>(maxSize, FData.size() - FAt);
        std::memcpy(data, FData.constData() + FAt, static_cast<size_t>(n));
        FAt += n;
        return n;
    }
    // QIODevice declares this as pure virtual, so it must exist. The device is opened for reading,
    // and -1 reports any write as failed.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray FData;
    qint64 FAt = 0;
};

// Runs write on a TWriter over an empty memory buffer and returns the bytes that reached the
// buffer. A test passes a small bufferSize to make values straddle the writer's internal buffer.
QByteArray Written(const std::function<void(TWriter&)>& write, int bufferSize = 1024)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the writer before buffer.data() is taken. Its destructor
        // flushes what is still pending; without the scope short values would be missing from the
        // result.
        TWriter writer(&buffer, bufferSize);
        write(writer);
    }
    return buffer.data();
}

// Runs read on a reader over bytes and returns the error text, or "" when none was raised.
QString ReadFailure(const QByteArray& bytes, const std::function<void(TReader&)>& read, int bufferSize = 1024)
{
    // QBuffer ignores setData while it is open, so the data goes in before open here and in the
    // tests below.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        // The reader is built inside the try block, so its whole life is covered by the handler.
        // The handler takes EReadError alone: an exception of another type, such as
        // std::bad_alloc, escapes and fails the running test.
        TReader reader(&buffer, bufferSize);
        read(reader);
    } catch (const EReadError& e) {
        return e.Message();
    }
    return {};
}

QByteArray Repeat(char c, int n)
{
    return QByteArray(n, c);
}

// Builds the ten payload bytes of an 80-bit float: the significand in bytes 0 to 7, then head with
// the sign in its top bit and the exponent in the other 15, all little-endian.
// Extended(0x8000000000000000, 0x3FFF) gives seven zero bytes, then 80 FF 3F, which is the payload
// of the 1.0 example.
QByteArray Extended(uint64_t significand, uint16_t head)
{
    QByteArray out(10, '\0');
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<char>(significand >> (8 * i));
    out[8] = static_cast<char>(head);
    out[9] = static_cast<char>(head >> 8);
    return out;
}

// ------------------------------------------------------------------------------------------
// The byte examples, written and read back.

enum class Kind { Int32, Int64, Colour, Float, Text, Boolean, Date, Char };

// One value with its exact encoding, type byte included. The kind decides which member holds the
// value: integer for the three integer kinds and Boolean, real for Float and Date, text for Text
// and Char. The unused members stay zero or empty.
struct Example {
    const char* name;
    Kind kind;
    int64_t integer;
    double real;
    QString text;
    QByteArray bytes;
};

std::vector<Example> Examples()
{
    // The two lengths sit on either side of what one length byte can hold. 255 characters are
    // written as 06 FF plus the text, 256 need the four-byte length of 0C 00 01 00 00.
    const QString ascii255(255, QLatin1Char('x'));
    const QString ascii256(256, QLatin1Char('y'));
    // Integers take the smallest form that holds them: -128 fits in 02 80, while -129 needs 03 7F
    // FF. Text that isn't pure ASCII becomes UTF-8 if that is strictly shorter than UTF-16.
    // "Müller" has 7 bytes against 12 and gets 0x14; "ä" has 2 against 2, and the tie goes to the
    // wide form 0x12.
    return {
        {"-128", Kind::Int32, -128, 0, {}, Bytes({0x02, 0x80})},
        {"127", Kind::Int32, 127, 0, {}, Bytes({0x02, 0x7F})},
        {"-129", Kind::Int32, -129, 0, {}, Bytes({0x03, 0x7F, 0xFF})},
        {"32767", Kind::Int32, 32767, 0, {}, Bytes({0x03, 0xFF, 0x7F})},
        {"-32768", Kind::Int32, -32768, 0, {}, Bytes({0x03, 0x00, 0x80})},
        {"32768", Kind::Int32, 32768, 0, {}, Bytes({0x04, 0x00, 0x80, 0x00, 0x00})},
        {"int32 min", Kind::Int32, std::numeric_limits<int32_t>::min(), 0, {}, Bytes({0x04, 0x00, 0x00, 0x00, 0x80})},
        {"64-bit 2147483648", Kind::Int64, 2147483648LL, 0, {},
         Bytes({0x13, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00})},
        {"64-bit -2147483648", Kind::Int64, -2147483648LL, 0, {}, Bytes({0x04, 0x00, 0x00, 0x00, 0x80})},
        {"64-bit 5", Kind::Int64, 5, 0, {}, Bytes({0x02, 0x05})},
        {"64-bit -2147483649", Kind::Int64, -2147483649LL, 0, {},
         Bytes({0x13, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"white", Kind::Colour, 4294967295LL, 0, {}, Bytes({0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00})},
        {"colour 0x7FFFFFFF", Kind::Colour, 0x7FFFFFFF, 0, {}, Bytes({0x04, 0xFF, 0xFF, 0xFF, 0x7F})},
        {"colour 0x80", Kind::Colour, 0x80, 0, {}, Bytes({0x03, 0x80, 0x00})},
        {"1.0", Kind::Float, 0, 1.0, {}, Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
        {"-2.5", Kind::Float, 0, -2.5, {}, Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0})},
        {"0.1", Kind::Float, 0, 0.1, {}, Bytes({0x05, 0x00, 0xD0, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F})},
        {"+0", Kind::Float, 0, 0.0, {}, Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"-0", Kind::Float, 0, -0.0, {}, Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80})},
        {"+inf", Kind::Float, 0, std::numeric_limits<double>::infinity(), {},
         Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F})},
        {"-inf", Kind::Float, 0, -std::numeric_limits<double>::infinity(), {},
         Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF})},
        {"smallest subnormal", Kind::Float, 0, std::numeric_limits<double>::denorm_min(), {},
         Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xCD, 0x3B})},
        {"ä", Kind::Text, 0, 0, QStringLiteral("ä"), Bytes({0x12, 0x01, 0x00, 0x00, 0x00, 0xE4, 0x00})},
        {"Müller", Kind::Text, 0, 0, QStringLiteral("Müller"),
         Bytes({0x14, 0x07, 0x00, 0x00, 0x00, 0x4D, 0xC3, 0xBC, 0x6C, 0x6C, 0x65, 0x72})},
        {"abc", Kind::Text, 0, 0, QStringLiteral("abc"), Bytes({0x06, 0x03, 0x61, 0x62, 0x63})},
        {"empty text", Kind::Text, 0, 0, QString(), Bytes({0x12, 0x00, 0x00, 0x00, 0x00})},
        {"255 ASCII", Kind::Text, 0, 0, ascii255, Bytes({0x06, 0xFF}) + Repeat('x', 255)},
        {"256 ASCII", Kind::Text, 0, 0, ascii256, Bytes({0x0C, 0x00, 0x01, 0x00, 0x00}) + Repeat('y', 256)},
        {"euro sign", Kind::Text, 0, 0, QStringLiteral("€"), Bytes({0x12, 0x01, 0x00, 0x00, 0x00, 0xAC, 0x20})},
        {"a and ä (3 UTF-8 bytes < 2 x 2)", Kind::Text, 0, 0, QStringLiteral("aä"),
         Bytes({0x14, 0x03, 0x00, 0x00, 0x00, 0x61, 0xC3, 0xA4})},
        {"surrogate pair", Kind::Text, 0, 0, QString::fromUtf8("\xF0\x9F\x98\x80"),
         Bytes({0x12, 0x02, 0x00, 0x00, 0x00, 0x3D, 0xD8, 0x00, 0xDE})},
        {"false", Kind::Boolean, 0, 0, {}, Bytes({0x08})},
        {"true", Kind::Boolean, 1, 0, {}, Bytes({0x09})},
        {"date 1.5", Kind::Date, 0, 1.5, {}, Bytes({0x11, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F})},
        {"char a", Kind::Char, 0, 0, QStringLiteral("a"), Bytes({0x06, 0x01, 0x61})},
        {"char ß", Kind::Char, 0, 0, QStringLiteral("ß"), Bytes({0x12, 0x01, 0x00, 0x00, 0x00, 0xDF, 0x00})},
    };
}

// Writes the example through the writer method for its kind. The integer casts matter, because
// they pick the WriteInteger overload under test.
void WriteExample(TWriter& w, const Example& e)
{
    switch (e.kind) {
    case Kind::Int32: w.WriteInteger(static_cast<int32_t>(e.integer)); break;
    case Kind::Int64: w.WriteInteger(static_cast<int64_t>(e.integer)); break;
    // The unsigned overload keeps large colours positive. 4294967295 comes out in the nine-byte
    // form 0x13; passed as int32_t it would be -1 and take two bytes.
    case Kind::Colour: w.WriteInteger(static_cast<uint32_t>(e.integer)); break;
    case Kind::Float: w.WriteFloat(e.real); break;
    case Kind::Text: w.WriteString(e.text); break;
    case Kind::Boolean: w.WriteBoolean(e.integer != 0); break;
    case Kind::Date: w.WriteDate(e.real); break;
    case Kind::Char: w.WriteChar(e.text.at(0)); break;
    }
}

// Reads one value with the method that matches the kind and compares it with the example. It
// consumes exactly one value, so it can be called repeatedly on a stream that holds several.
void CheckExample(TReader& r, const Example& e)
{
    switch (e.kind) {
    case Kind::Int32: EXPECT_EQ(r.ReadInteger(), e.integer) << e.name; break;
    case Kind::Int64:
    // Colours are read back as 64-bit, since 4294967295 is beyond the int32 range and ReadInteger
    // would raise an error.
    case Kind::Colour: EXPECT_EQ(r.ReadInt64(), e.integer) << e.name; break;
    case Kind::Float:
        // The bit patterns are compared because == treats -0 and +0 as equal, and the sign of zero
        // has to survive the round trip.
        EXPECT_EQ(std::bit_cast<uint64_t>(r.ReadFloat()), std::bit_cast<uint64_t>(e.real)) << e.name;
        break;
    case Kind::Text: EXPECT_EQ(r.ReadString(), e.text) << e.name; break;
    case Kind::Boolean: EXPECT_EQ(r.ReadBoolean(), e.integer != 0) << e.name; break;
    case Kind::Date: EXPECT_EQ(r.ReadDate(), e.real) << e.name; break;
    case Kind::Char: EXPECT_EQ(r.ReadChar(), e.text.at(0)) << e.name; break;
    }
}

} // namespace

// Gives each example a stream of its own. Reading starts from the expected bytes and not from
// those just written, so a mistake made the same way in writer and reader can't cancel itself out.
TEST(Filer, ByteExamplesWriteAndReadBack)
{
    // The requested size of 1 is smaller than each example except the two one-byte booleans, so it
    // covers values that are longer than the buffer asked for.
    for (const int bufferSize : {1024, 4096, 1}) {
        for (const Example& e : Examples()) {
            const QByteArray bytes = Written([&](TWriter& w) { WriteExample(w, e); }, bufferSize);
            EXPECT_EQ(Hex(bytes), Hex(e.bytes)) << e.name << " buffer " << bufferSize;

            QBuffer buffer;
            buffer.setData(e.bytes);
            buffer.open(QIODevice::ReadOnly);
            TReader reader(&buffer, bufferSize);
            CheckExample(reader, e);
            // Position counts the bytes consumed by the caller, not those the reader has already
            // fetched from the device.
            EXPECT_EQ(reader.Position(), e.bytes.size()) << e.name;
            EXPECT_TRUE(reader.EndOfStream()) << e.name;
        }
    }
}

// Puts all examples back to back, so that values start at many different offsets within the buffer
// and some of them cross its end. This exercises flushing and refilling in the middle of a value.
TEST(Filer, ByteExamplesInOneStream)
{
    const std::vector<Example> examples = Examples();
    QByteArray expected;
    for (const Example& e : examples)
        expected += e.bytes;
    for (const int bufferSize : {16, 100, 1024}) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            TWriter writer(&buffer, bufferSize);
            qint64 at = 0;
            for (const Example& e : examples) {
                WriteExample(writer, e);
                at += e.bytes.size();
                // The writer's position has to include bytes that are still in its buffer, so it
                // is checked after each value without a flush.
                EXPECT_EQ(writer.Position(), at) << e.name;
            }
        }
        // Stops here on a difference, because reading on from wrong bytes would only add
        // misleading failures.
        ASSERT_EQ(Hex(buffer.data()), Hex(expected));

        // Closing and reopening changes the mode to reading and puts the position back to 0; the
        // contents stay.
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer, bufferSize);
        qint64 at = 0;
        for (const Example& e : examples) {
            // NextValue looks at the type byte without consuming it. CheckExample depends on that,
            // as it still has to find the complete value, type byte first.
            EXPECT_EQ(reader.NextValue(), static_cast<TValueType>(e.bytes.at(0))) << e.name;
            CheckExample(reader, e);
            at += e.bytes.size();
            EXPECT_EQ(reader.Position(), at) << e.name;
        }
        EXPECT_TRUE(reader.EndOfStream());
    }
}

// The enumerator values are the type bytes in the stream, so they belong to the data format.
// Inserting or reordering one would change how existing streams are read.
TEST(Filer, EveryValueTypeHasItsCode)
{
    // The array lists the types in the order of their codes, so the index is the expected code. A
    // new type needs an entry here and a higher loop limit.
    const TValueType all[] = {vaNull, vaList, vaInt8, vaInt16, vaInt32, vaExtended, vaString, vaIdent,
                              vaFalse, vaTrue, vaBinary, vaSet, vaLString, vaNil, vaCollection, vaSingle,
                              vaCurrency, vaDate, vaWString, vaInt64, vaUTF8String, vaDouble};
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(static_cast<int>(all[i]), i);
}

// ------------------------------------------------------------------------------------------
// Texts beyond the examples

TEST(Filer, TextsRoundTripThroughEveryForm)
{
    struct Case {
        QString text;
        TValueType form;
    };
    // Ends in a high surrogate without its partner. Built from single characters, because the
    // sequence is not valid Unicode text.
    QString lone;
    lone.append(QLatin1Char('a'));
    lone.append(QChar(0xD800)); // 2 units, 1 + 3 UTF-8 bytes: UTF-16 form keeps it
    // Each row pairs a text with the form the writer has to choose. 3000 times "ä" is 6000 bytes
    // either way, so the tie goes to UTF-16. 2000 ASCII letters and one "ü" take 2002 bytes in
    // UTF-8 against 4002, so UTF-8 wins. The long rows exceed both buffer sizes. Control
    // characters such as a line break count as plain ASCII.
    const std::vector<Case> cases = {
        {QString(3000, QLatin1Char('q')), vaLString},
        {QString(3000, QChar(0x00E4)), vaWString},
        {QString(2000, QLatin1Char('m')) + QStringLiteral("ü"), vaUTF8String},
        {QStringLiteral("Größe: 12 mm"), vaUTF8String},
        {QStringLiteral("日本語"), vaWString},
        {QStringLiteral("x日"), vaWString}, // 2 units, 4 bytes
        {lone, vaWString},
        {QStringLiteral("\r\n\t"), vaString},
    };
    for (const int bufferSize : {16, 1024}) {
        for (const Case& c : cases) {
            const QByteArray bytes = Written([&](TWriter& w) { w.WriteString(c.text); }, bufferSize);
            ASSERT_FALSE(bytes.isEmpty());
            EXPECT_EQ(static_cast<TValueType>(bytes.at(0)), c.form) << c.text.size();
            if (c.form == vaUTF8String) {
                // The text starts at offset 5, after one type byte and four length bytes.
                EXPECT_EQ(bytes.mid(5), c.text.toUtf8());
            }
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            TReader reader(&buffer, bufferSize);
            EXPECT_EQ(reader.ReadString(), c.text);
            EXPECT_TRUE(reader.EndOfStream());
        }
    }
}

TEST(Filer, LongUtf8TextsAcrossBufferBoundaries)
{
    // "a" plus a pair: 3 units, 5 bytes, so the UTF-8 form; pairs land on every chunk boundary
    QString text;
    // Every third round leaves out "bc", so the rounds are 5, 7 and 7 bytes long and the four-byte
    // characters drift against the chunk ends. The whole text has 4432 bytes in UTF-8 and 6064 in
    // UTF-16.
    for (int i = 0; i < 700; ++i)
        text += QStringLiteral("a") + QString::fromUtf8("\xF0\x9F\x98\x80") + (i % 3 ? QStringLiteral("bc") : QString());
    const QByteArray utf8 = text.toUtf8();
    // Walks through 24 neighbouring buffer sizes, so a chunk end falls at different places inside
    // a multi-byte character. Neither the writer nor the reader may break one up in a way that
    // changes the text.
    for (int bufferSize = 16; bufferSize < 40; ++bufferSize) {
        const QByteArray bytes = Written([&](TWriter& w) { w.WriteString(text); }, bufferSize);
        ASSERT_EQ(static_cast<TValueType>(bytes.at(0)), vaUTF8String);
        // The length field counts UTF-8 bytes, not characters or UTF-16 units. It starts at the
        // odd offset 1, which qFromLittleEndian can read without needing alignment.
        ASSERT_EQ(qFromLittleEndian<int32_t>(bytes.constData() + 1), utf8.size());
        ASSERT_EQ(bytes.mid(5), utf8) << bufferSize;
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer, bufferSize);
        ASSERT_EQ(reader.ReadString(), text);
    }
}

// The length is written ahead of the text, so counting and encoding must treat a lone surrogate
// alike. Both take it as three bytes: 2 + 3 gives the length 5, followed by 61 62 EF BF BD. A
// differing count would shift everything after this value. The text isn't read back, since the
// replacement character has taken the surrogate's place.
TEST(Filer, UnpairedSurrogateCountsAndEncodesAsReplacementCharacter)
{
    QString text = QStringLiteral("ab");
    text.append(QChar(0xDC00)); // 3 units, 5 UTF-8 bytes < 6: the UTF-8 form, with U+FFFD
    const QByteArray bytes = Written([&](TWriter& w) { w.WriteString(text); });
    EXPECT_EQ(Hex(bytes), Hex(Bytes({0x14, 0x05, 0, 0, 0, 0x61, 0x62, 0xEF, 0xBF, 0xBD})));
}

// Covers decoding of bytes that the writer wouldn't produce itself, such as 8-bit text with
// umlauts or an empty text in an 8-bit form.
TEST(Filer, EightBitStringsDecodeInTheAnsiCodePage)
{
    struct Case {
        QByteArray bytes;
        QString text;
    };
    // 0x80 and 0x9F tell Windows-1252 from Latin-1: the first decodes them as "€" and "Ÿ", the
    // second as control characters. The type byte selects the decoder, so C3 A4 after 0x14 is read
    // as UTF-8 and gives a single "ä".
    const Case cases[] = {
        {Bytes({0x06, 0x03, 0x80, 0xE4, 0x9F}), QStringLiteral("€äŸ")},
        {Bytes({0x0C, 0x02, 0, 0, 0, 0x4D, 0xFC}), QStringLiteral("Mü")},
        {Bytes({0x14, 0x02, 0, 0, 0, 0xC3, 0xA4}), QStringLiteral("ä")},
        {Bytes({0x12, 0x02, 0, 0, 0, 0x41, 0x00, 0x42, 0x00}), QStringLiteral("AB")},
        {Bytes({0x06, 0x00}), QString()},
        {Bytes({0x0C, 0, 0, 0, 0}), QString()},
    };
    for (const Case& c : cases) {
        QBuffer buffer;
        buffer.setData(c.bytes);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer);
        EXPECT_EQ(reader.ReadString(), c.text) << Hex(c.bytes).toStdString();
    }
}

TEST(Filer, ReadCharTakesOneCharacter)
{
    struct Case {
        QByteArray bytes;
        QChar expected;
        QString error;
    };
    // One UTF-16 unit is accepted from an 8-bit or a wide string, and an empty string gives the
    // null character. The surrogate pair is one visible character but two units, and a QChar holds
    // one, so it is refused like "ab".
    const Case cases[] = {
        {Bytes({0x06, 0x01, 0x61}), QLatin1Char('a'), {}},
        {Bytes({0x06, 0x01, 0x80}), QChar(0x20AC), {}},
        {Bytes({0x12, 0x01, 0, 0, 0, 0xE4, 0x00}), QChar(0xE4), {}},
        {Bytes({0x12, 0, 0, 0, 0}), QChar(), {}},
        {Bytes({0x06, 0x02, 0x61, 0x62}), QChar(), kInvalidValue},
        {Bytes({0x12, 0x02, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE}), QChar(), kInvalidValue},
        {Bytes({0x02, 0x61}), QChar(), kInvalidValue},
    };
    for (const Case& c : cases) {
        QChar got;
        // An empty error in the case means success. The result is captured by reference, because
        // ReadFailure returns the error text and nothing else.
        EXPECT_EQ(ReadFailure(c.bytes, [&](TReader& r) { got = r.ReadChar(); }), c.error) << Hex(c.bytes).toStdString();
        if (c.error.isEmpty()) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

// ------------------------------------------------------------------------------------------
// Cross-reads

TEST(Filer, IntegersReadAsInt64FloatAndDate)
{
    // The values lie on and next to the limits of each integer size, so every stored width from
    // one to eight bytes is read through each method.
    const int64_t values[] = {0, 1, -1, 127, -128, 128, -129, 32767, -32768, 32768, 1000000,
                              std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(),
                              2147483648LL, -2147483649LL, 4294967295LL,
                              std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()};
    for (const int64_t v : values) {
        // Writes the value four times, because each of the four read calls below consumes one
        // copy.
        const QByteArray bytes = Written([&](TWriter& w) {
            for (int i = 0; i < 4; ++i)
                w.WriteInteger(v);
        });
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer);
        EXPECT_EQ(reader.ReadInt64(), v);
        // The expected value goes through the same conversion to double. The largest int64,
        // 9223372036854775807, isn't representable and becomes 9223372036854775808 on both sides.
        EXPECT_EQ(reader.ReadFloat(), static_cast<double>(v));
        EXPECT_EQ(reader.ReadDate(), static_cast<double>(v));
        // A value is written in its smallest form, so ReadInteger works even though the 64-bit
        // overload wrote it. Beyond the int32 range it must raise an error and not truncate:
        // 2147483648 would otherwise turn into -2147483648.
        const bool fits = v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
        if (fits)
            EXPECT_EQ(reader.ReadInteger(), v);
        else
            EXPECT_THROW(reader.ReadInteger(), EReadError) << v;
    }
}

// WriteFloat produces the extended form, so the streams with a plain 8-byte double are spelled out
// by hand. The payload already is a double, which is why even 0.1 must compare exactly equal.
TEST(Filer, ReadFloatAcceptsDouble)
{
    const QByteArray bytes = Bytes({0x15, 0, 0, 0, 0, 0, 0, 0x04, 0xC0})    // -2.5
                             + Bytes({0x15, 0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F}); // 0.1
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    EXPECT_EQ(reader.ReadFloat(), -2.5);
    EXPECT_EQ(reader.ReadFloat(), 0.1);
}

// ------------------------------------------------------------------------------------------
// Errors

TEST(Filer, StreamEndingInsideAValueIsAReadError)
{
    // Cuts each example at every length short of the full one, including 0. The error must be the
    // read error at each cut, since the bytes that are present are valid.
    for (const Example& e : Examples()) {
        for (int cut = 0; cut < e.bytes.size(); ++cut) {
            for (const int bufferSize : {16, 1024}) {
                const QString error = ReadFailure(e.bytes.left(cut), [&](TReader& r) { CheckExample(r, e); }, bufferSize);
                EXPECT_EQ(error, kReadError) << e.name << " cut at " << cut;
            }
        }
        // and the same with SkipValue
        for (int cut = 0; cut < e.bytes.size(); ++cut)
            EXPECT_EQ(ReadFailure(e.bytes.left(cut), [](TReader& r) { r.SkipValue(); }), kReadError) << e.name;
    }
    EXPECT_EQ(ReadFailure({}, [](TReader& r) { r.ReadValue(); }), kReadError);
    EXPECT_EQ(ReadFailure({}, [](TReader& r) { r.NextValue(); }), kReadError);
    // A raw read is all or nothing: asking for three bytes when two are left raises the error and
    // doesn't return a short count.
    EXPECT_EQ(ReadFailure(Bytes({1, 2}), [](TReader& r) {
                  char raw[3];
                  r.Read(raw, 3);
              }),
              kReadError);
}

// The type byte decides whether a method accepts a value. There is no conversion from float to
// integer, from boolean to text or from 1 to true.
TEST(Filer, WrongKindIsAnInvalidValue)
{
    using Op = std::function<void(TReader&)>;
    const Op readInteger = [](TReader& r) { r.ReadInteger(); };
    const Op readInt64 = [](TReader& r) { r.ReadInt64(); };
    const Op readFloat = [](TReader& r) { r.ReadFloat(); };
    const Op readDate = [](TReader& r) { r.ReadDate(); };
    const Op readBoolean = [](TReader& r) { r.ReadBoolean(); };
    const Op readString = [](TReader& r) { r.ReadString(); };
    const Op readChar = [](TReader& r) { r.ReadChar(); };
    struct Case {
        const char* name;
        QByteArray bytes;
        Op read;
    };
    // Holds 2147483648, one above the largest int32.
    const QByteArray int64 = Bytes({0x13, 0, 0, 0, 0x80, 0, 0, 0, 0});
    const QByteArray text = Bytes({0x06, 0x03, 0x61, 0x62, 0x63});
    const QByteArray extended = Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F});
    // The unknown type byte 22 is the first one after the known codes 0 to 21. In the last three
    // rows the length reads as a negative int32: FF FF FF FF is -1, 00 00 00 80 is -2147483648 and
    // FE FF FF FF is -2. Negative lengths count as invalid values, while positive ones that are
    // too large end in a read error.
    const Case cases[] = {
        {"vaInt64 with ReadInteger", int64, readInteger},
        {"string with ReadBoolean", text, readBoolean},
        {"string with ReadInteger", text, readInteger},
        {"string with ReadFloat", text, readFloat},
        {"extended with ReadInteger", extended, readInteger},
        {"extended with ReadInt64", extended, readInt64},
        {"extended with ReadDate", extended, readDate},
        {"extended with ReadString", extended, readString},
        {"true with ReadString", Bytes({0x09}), readString},
        {"true with ReadInteger", Bytes({0x09}), readInteger},
        {"int8 with ReadBoolean", Bytes({0x02, 0x01}), readBoolean},
        {"vaNull with ReadBoolean", Bytes({0x00}), readBoolean},
        {"vaDouble with ReadInt64", Bytes({0x15, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}), readInt64},
        {"vaSingle with ReadFloat", Bytes({0x0F, 0, 0, 0x80, 0x3F}), readFloat},
        {"vaCurrency with ReadFloat", Bytes({0x10, 0, 0, 0, 0, 0, 0, 0, 0}), readFloat},
        {"vaDate with ReadFloat", Bytes({0x11, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}), readFloat},
        {"vaIdent with ReadString", Bytes({0x07, 0x01, 0x61}), readString},
        {"vaBinary with ReadString", Bytes({0x0A, 0x01, 0, 0, 0, 0x61}), readString},
        {"longer text with ReadChar", text, readChar},
        {"unknown type byte 22", Bytes({0x16, 0, 0, 0, 0}), readInteger},
        {"negative vaLString length", Bytes({0x0C, 0xFF, 0xFF, 0xFF, 0xFF, 0x61}), readString},
        {"negative vaWString count", Bytes({0x12, 0x00, 0x00, 0x00, 0x80}), readString},
        {"negative vaUTF8String length", Bytes({0x14, 0xFE, 0xFF, 0xFF, 0xFF}), readString},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadFailure(c.bytes, c.read), kInvalidValue) << c.name;
}

// A length field may promise far more than the stream holds. The reader has to report the end of
// the stream and not fail on memory: ReadFailure doesn't catch std::bad_alloc, so that would fail
// the test.
TEST(Filer, AbsurdLengthsFailWithoutHugeAllocations)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // For the wide string the field counts units, so 2^31-1 of them are almost 4 GB and the byte
    // count no longer fits a signed 32-bit integer. In the last row 80 96 98 00 is 10000000, of
    // which 3000000 bytes are present, so a good part can be read before the data runs out.
    const Case cases[] = {
        {"vaLString 2^31-1", Bytes({0x0C, 0xFF, 0xFF, 0xFF, 0x7F, 0x61, 0x62})},
        {"vaWString 2^31-1", Bytes({0x12, 0xFF, 0xFF, 0xFF, 0x7F, 0x61, 0x00})},
        {"vaUTF8String 2^31-1", Bytes({0x14, 0xFF, 0xFF, 0xFF, 0x7F}) + Repeat('z', 5000)},
        {"vaLString 10 MB", Bytes({0x0C, 0x80, 0x96, 0x98, 0x00}) + Repeat('z', 3000000)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadFailure(c.bytes, [](TReader& r) { r.ReadString(); }), kReadError) << c.name;
        EXPECT_EQ(ReadFailure(c.bytes, [](TReader& r) { r.SkipValue(); }), kReadError) << c.name;
        // a device of unknown size: read incrementally
        SequentialDevice device(c.bytes);
        // ReadFailure works on a QBuffer, whose size is known, so the handler is written out here
        // for the sequential device.
        try {
            TReader reader(&device);
            reader.ReadString();
            // Reached when ReadString returns without an exception, which would mean that the
            // missing bytes went unnoticed.
            ADD_FAILURE() << c.name;
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), kReadError) << c.name;
        }
        // The first device has been read from, so skipping gets a fresh one.
        SequentialDevice skipDevice(c.bytes);
        EXPECT_THROW(TReader(&skipDevice).SkipValue(), EReadError) << c.name;
    }
}

// ------------------------------------------------------------------------------------------
// SkipValue

TEST(Filer, SkipValuePassesEveryKind)
{
    // a collection of two items: the first with order value 0 and two properties,
    // the second without order value and one property holding a nested collection
    const QByteArray collection = Bytes({0x0E,
                                         0x02, 0x00, 0x01,                         // order 0, list begin
                                         0x04, 'N', 'a', 'm', 'e', 0x06, 0x01, 'x', // Name = 'x'
                                         0x03, 'T', 'a', 'g', 0x02, 0x07,           // Tag = 7
                                         0x00,                                      // end of item
                                         0x01,                                      // list begin
                                         0x05, 'I', 't', 'e', 'm', 's', 0x0E,       // Items = collection
                                         0x03, 0x10, 0x00, 0x01, 0x00,              //   order 16, empty item
                                         0x00,                                      //   end
                                         0x00,                                      // end of item
                                         0x00});                                    // end of collection
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Each type code from 0 to 21 has a row. Payloads are fixed in size, counted or closed by a
    // zero. In the "list" row 02 05, 06 01 'a', the inner list 01 09 00 and the set 0B 01 'e' 00
    // are four elements, and the last 00 closes the outer list. The vaBinary row contains 00 and
    // 13 as data, so it must be passed by its length and not searched for an end.
    const Case cases[] = {
        {"vaNull", Bytes({0x00})},
        {"empty list", Bytes({0x01, 0x00})},
        {"list", Bytes({0x01, 0x02, 0x05, 0x06, 0x01, 'a', 0x01, 0x09, 0x00, 0x0B, 0x01, 'e', 0x00, 0x00})},
        {"vaInt8", Bytes({0x02, 0x99})},
        {"vaInt16", Bytes({0x03, 0x01, 0x02})},
        {"vaInt32", Bytes({0x04, 1, 2, 3, 4})},
        {"vaExtended", Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
        {"vaString", Bytes({0x06, 0x03, 'a', 'b', 'c'})},
        {"vaIdent", Bytes({0x07, 0x05, 'c', 'l', 'N', 'o', 'n'})},
        {"vaFalse", Bytes({0x08})},
        {"vaTrue", Bytes({0x09})},
        {"vaBinary", Bytes({0x0A, 0x03, 0, 0, 0, 0xFF, 0x00, 0x13})},
        {"vaSet", Bytes({0x0B, 0x06, 'f', 's', 'B', 'o', 'l', 'd', 0x08, 'f', 's', 'I', 't', 'a', 'l', 'i', 'c', 0x00})},
        {"empty vaSet", Bytes({0x0B, 0x00})},
        {"vaLString", Bytes({0x0C, 0x02, 0, 0, 0, 'h', 'i'})},
        {"vaNil", Bytes({0x0D})},
        {"vaCollection", collection},
        {"empty vaCollection", Bytes({0x0E, 0x00})},
        {"vaSingle", Bytes({0x0F, 0, 0, 0x80, 0x3F})},
        {"vaCurrency", Bytes({0x10, 0x10, 0x27, 0, 0, 0, 0, 0, 0})},
        {"vaDate", Bytes({0x11, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F})},
        {"vaWString", Bytes({0x12, 0x02, 0, 0, 0, 'h', 0, 'i', 0})},
        {"vaInt64", Bytes({0x13, 1, 2, 3, 4, 5, 6, 7, 8})},
        {"vaUTF8String", Bytes({0x14, 0x02, 0, 0, 0, 0xC3, 0xA4})},
        {"vaDouble", Bytes({0x15, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
        {"long vaBinary", Bytes({0x0A, 0x50, 0xC3, 0, 0}) + Repeat('\x0A', 50000)},
        {"list of everything", Bytes({0x01}) + collection + Bytes({0x0B, 0x01, 'a', 0x00, 0x13, 1, 2, 3, 4, 5, 6, 7, 8,
                                                                   0x0D, 0x01, 0x00, 0x00})},
    };
    // An integer 0x1234 directly after the value. Skipping a byte too few or too many would make
    // the read that follows yield something else or fail.
    const QByteArray marker = Bytes({0x03, 0x34, 0x12});
    for (const Case& c : cases) {
        for (const int bufferSize : {16, 1024}) {
            QBuffer buffer;
            buffer.setData(c.bytes + marker);
            buffer.open(QIODevice::ReadOnly);
            TReader reader(&buffer, bufferSize);
            try {
                reader.SkipValue();
                EXPECT_EQ(reader.Position(), c.bytes.size()) << c.name;
                EXPECT_EQ(reader.ReadInteger(), 0x1234) << c.name;
            } catch (const EReadError& e) {
                // Reports the case and goes on, so one failing row doesn't hide the results of the
                // others.
                ADD_FAILURE() << c.name << ": " << e.what();
            }
            // each proper prefix ends inside the value
            if (bufferSize == 16) {
                // Values shorter than 100 bytes are cut at every offset. The long vaBinary has
                // 50005 bytes and is cut at every 1000th, which keeps the run short.
                for (int cut = 0; cut < c.bytes.size(); cut += std::max<int>(1, c.bytes.size() / 50)) {
                    EXPECT_EQ(ReadFailure(c.bytes.left(cut), [](TReader& r) { r.SkipValue(); }), kReadError)
                        << c.name << " cut at " << cut;
                }
            }
        }
    }
}

TEST(Filer, SkipValueRejectsWhatIsNoValue)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The unknown byte 0x40 sits behind a valid element, so the check has to apply to nested
    // values as well. The 100000 list openings are never closed: a limit on the depth must stop
    // the reader first, because running out of bytes would give the read error and not the
    // expected one.
    const Case cases[] = {
        {"type byte 22", Bytes({0x16})},
        {"type byte 255", Bytes({0xFF})},
        {"unknown inside a list", Bytes({0x01, 0x02, 0x00, 0x40, 0x00})},
        {"negative binary length", Bytes({0x0A, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"negative wide count", Bytes({0x12, 0x00, 0x00, 0x00, 0xC0})},
        {"nesting too deep", Repeat('\x01', 100000)},
        {"collections nested too deep",
         [] {
             // Each round opens a collection, opens an item and names a property "p" of length 1,
             // whose value is the collection of the next round. This nests through properties,
             // where the row above nests through plain lists.
             QByteArray b;
             for (int i = 0; i < 5000; ++i)
                 b += Bytes({0x0E, 0x01, 0x01, 'p'});
             return b;
         }()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadFailure(c.bytes, [](TReader& r) { r.SkipValue(); }), kInvalidValue) << c.name;
}

// Feeds random bytes to four read methods. Whatever the input, the reader has to finish, raise one
// of its two known errors or none, and stay within the data.
TEST(Filer, HostileBytesNeverCrash)
{
    // The seed is fixed, so each run gets the same inputs and a failure can be repeated.
    std::mt19937 random(61011);
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes(static_cast<int>(random() % 64), '\0');
        for (char& b : bytes)
            b = static_cast<char>(random() % 4 == 0 ? random() % 23 : random());
        for (int op = 0; op < 4; ++op) {
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            // The buffer of 16 is smaller than many of the inputs, which have up to 63 bytes, so
            // refilling is covered too.
            TReader reader(&buffer, 16);
            try {
                // The loop ends because each call either consumes at least the type byte or raises
                // an error.
                while (!reader.EndOfStream()) {
                    switch (op) {
                    case 0: reader.SkipValue(); break;
                    case 1: reader.ReadString(); break;
                    case 2: reader.ReadFloat(); break;
                    case 3: reader.ReadChar(); break;
                    }
                }
            } catch (const EReadError& e) {
                ASSERT_TRUE(e.Message() == kReadError || e.Message() == kInvalidValue);
            }
            // This also holds after an error: a failed read must not move the position past the
            // end of the data.
            ASSERT_LE(reader.Position(), bytes.size());
        }
    }
}

// ------------------------------------------------------------------------------------------
// Stream positions

TEST(Filer, DestroyedReaderLeavesStreamAfterLastConsumedByte)
{
    // The values take 3, 12, 11, 1 and 305 bytes, so together they are larger than the smallest
    // buffer and smaller than the other two.
    QByteArray values = Written([](TWriter& w) {
        w.WriteInteger(int32_t(1000));
        w.WriteString(QStringLiteral("Müller"));
        w.WriteFloat(0.1);
        w.WriteBoolean(true);
        w.WriteString(QString(300, QLatin1Char('r')));
    });
    const QByteArray tail = Bytes({0x0A, 0x04, 0, 0, 0, 0xDE, 0xAD, 0xBE, 0xEF});
    // The two leading bytes make the reader start at offset 2, which shows whether it takes the
    // device's position into account.
    const QByteArray all = Bytes({0x55, 0x66}) + values + tail;
    // Leading bytes, then 03 E8 03 for 1000, then "Müller" with 1 type byte, 4 length bytes and 7
    // bytes of text: offset 17.
    const qint64 endOfSecond = 2 + 3 + 12;

    for (const int bufferSize : {16, 1024, 4096}) {
        QBuffer buffer;
        buffer.setData(all);
        buffer.open(QIODevice::ReadOnly);
        buffer.seek(2);
        {
            // With the larger buffers the first read may fetch the whole stream. When the reader
            // is destroyed at the end of this scope it has to give back what wasn't consumed, or
            // the caller would continue at the wrong place.
            TReader reader(&buffer, bufferSize);
            EXPECT_EQ(reader.Position(), 2);
            EXPECT_EQ(reader.ReadInteger(), 1000);
            EXPECT_EQ(reader.ReadString(), QStringLiteral("Müller"));
            EXPECT_EQ(reader.Position(), endOfSecond);
        }
        EXPECT_EQ(buffer.pos(), endOfSecond);
        EXPECT_EQ(Hex(buffer.readAll()), Hex(all.mid(endOfSecond)));

        // all five values, then the raw block the caller frames itself
        buffer.seek(2);
        {
            TReader reader(&buffer, bufferSize);
            reader.ReadInteger();
            reader.ReadString();
            reader.ReadFloat();
            reader.ReadBoolean();
            reader.ReadString();
            EXPECT_EQ(reader.Position(), 2 + values.size());
        }
        EXPECT_EQ(buffer.pos(), 2 + values.size());
        EXPECT_EQ(Hex(buffer.readAll()), Hex(tail));

        // the same on a device without positions
        SequentialDevice device(all);
        char skip[2];
        // A sequential device can't seek, so the leading bytes are read off.
        ASSERT_EQ(device.read(skip, 2), 2);
        {
            TReader reader(&device, bufferSize);
            EXPECT_EQ(reader.ReadInteger(), 1000);
            EXPECT_EQ(reader.ReadString(), QStringLiteral("Müller"));
            // Without a device position the reader counts from 0 at its own start, hence 17 - 2 =
            // 15.
            EXPECT_EQ(reader.Position(), endOfSecond - 2);
        }
        // The bytes put back must come out in their original order, followed by those never
        // fetched.
        EXPECT_EQ(Hex(device.readAll()), Hex(all.mid(endOfSecond)));
    }
}

// FixupPosition moves the device back to the end of the last value, while the reader stays in use
// and must refill correctly for the next one. The values take 2, 3 or 5 bytes (0, up to 32000,
// from 33000), so the step varies.
TEST(Filer, FixupPositionKeepsTheReaderUsable)
{
    const QByteArray bytes = Written([](TWriter& w) {
        for (int i = 0; i < 100; ++i)
            w.WriteInteger(int32_t(i * 1000));
    });
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(reader.ReadInteger(), i * 1000);
        reader.FixupPosition();
        EXPECT_EQ(buffer.pos(), reader.Position());
    }
}

// Mixes typed values with raw blocks, as a caller does who writes the type byte and the length
// himself. The blob is far larger than either buffer, so it can't pass through in one fill.
TEST(Filer, RawReadsAndWrites)
{
    QByteArray blob(100000, '\0');
    // Neighbouring bytes differ, so a byte lost or doubled at a buffer end shows up in the
    // comparison.
    for (int i = 0; i < blob.size(); ++i)
        blob[i] = static_cast<char>(i * 7);
    for (const int bufferSize : {16, 1024}) {
        const QByteArray bytes = Written([&](TWriter& w) {
            w.WriteBoolean(false);
            w.WriteValue(vaBinary);
            const int32_t n = static_cast<int32_t>(blob.size());
            w.Write(&n, 4); // little-endian host
            w.Write(blob.constData(), blob.size());
            w.Write("ab", 2);
            // Writing zero bytes from a null pointer must be accepted and leave the position as it
            // is.
            w.Write(nullptr, 0);
            EXPECT_EQ(w.Position(), 1 + 1 + 4 + blob.size() + 2);
            w.WriteInteger(int32_t(-1));
        }, bufferSize);
        // The last 2 bytes are the integer -1, written after the position check: 100010 in total.
        ASSERT_EQ(bytes.size(), 1 + 1 + 4 + blob.size() + 2 + 2);
        EXPECT_EQ(bytes.mid(6, blob.size()), blob);

        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer, bufferSize);
        EXPECT_FALSE(reader.ReadBoolean());
        EXPECT_EQ(reader.ReadValue(), vaBinary);
        int32_t n = 0;
        reader.Read(&n, 4);
        ASSERT_EQ(n, blob.size());
        QByteArray got(n, '\0');
        // The short read leaves the reader in the middle of its buffer. The long one then has to
        // join the rest of that buffer with many further bytes without a gap.
        reader.Read(got.data(), 10);
        reader.Read(got.data() + 10, n - 10);
        EXPECT_EQ(got, blob);
        char ab[2];
        reader.Read(ab, 2);
        EXPECT_EQ(QByteArray(ab, 2), QByteArray("ab"));
        EXPECT_EQ(reader.ReadInteger(), -1);
        EXPECT_TRUE(reader.EndOfStream());
    }
}

// Values that fit into the buffer don't reach the stream on their own. Position still counts them:
// it starts at 4 behind "HEAD", is 6 after the integer while the stream still has 4 bytes, and 11
// after "abc".
TEST(Filer, WriterFlushesOnlyOnFlushOrDestruction)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    buffer.write("HEAD", 4);
    {
        TWriter writer(&buffer, 1024);
        EXPECT_EQ(writer.Position(), 4);
        writer.WriteInteger(int32_t(5));
        EXPECT_EQ(buffer.size(), 4);
        EXPECT_EQ(writer.Position(), 6);
        writer.FlushBuffer();
        EXPECT_EQ(buffer.size(), 6);
        writer.WriteString(QStringLiteral("abc"));
        EXPECT_EQ(writer.Position(), 11);
    }
    EXPECT_EQ(Hex(buffer.data()), Hex(QByteArray("HEAD") + Bytes({0x02, 0x05, 0x06, 0x03, 'a', 'b', 'c'})));
}

TEST(Filer, WriterReportsAFailingStream)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadOnly); // not writable
    TWriter writer(&buffer, 16);
    // Raises nothing, because the two bytes fit into the buffer. The failure shows when they are
    // handed to the stream.
    writer.WriteInteger(int32_t(1));
    // The error type is EFileError here, not the EReadError of the reading side. The writer is
    // still destroyed on the same stream afterwards, and its destructor must not let an exception
    // out.
    EXPECT_THROW(writer.FlushBuffer(), EFileError);
}

// ------------------------------------------------------------------------------------------
// The 80-bit float

TEST(Filer, NaNIsWrittenCanonically)
{
    // The inputs differ in sign, in the quiet bit and in payload, yet all have to give the same
    // ten bytes. Equal data therefore always produces equal streams, at the price that sign and
    // payload of a NaN are not kept.
    const double nans[] = {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::signaling_NaN(),
                           std::bit_cast<double>(uint64_t(0x7FF0000000000001ull)),
                           std::bit_cast<double>(uint64_t(0xFFFFFFFFFFFFFFFFull))};
    for (const double nan : nans) {
        const QByteArray bytes = Written([&](TWriter& w) { w.WriteFloat(nan); });
        EXPECT_EQ(Hex(bytes), Hex(Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xFF})));
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer);
        // A NaN is unequal even to itself, so EXPECT_EQ can't be used.
        EXPECT_TRUE(std::isnan(reader.ReadFloat()));
    }
}

// The significand has 64 bits with an explicit leading 1, a double keeps 53, so 11 bits are
// rounded away, to nearest with ties to even. The cases cover each direction of that rounding and
// what happens where the exponent leaves the range of a double.
TEST(Filer, ExtendedRoundingAtTheEdgesOfTheDoubleRange)
{
    struct Case {
        const char* name;
        uint64_t significand;
        uint16_t head;
        uint64_t expected; // bits of the double
    };
    // Half a unit in the last place is 0x400. After 1.0 it is a tie and drops to the even
    // neighbour, 0x401 goes up, and 0xC00 lies between units 1 and 2 and goes to 2. Head 0x3C01 is
    // the exponent of the smallest normal double; below it more bits are lost, until 0x3BCC is
    // exactly half of the smallest subnormal and becomes 0. A clear leading bit with a nonzero
    // exponent gives the indefinite NaN.
    const Case cases[] = {
        {"1.0", 0x8000000000000000ull, 0x3FFF, 0x3FF0000000000000ull},
        {"1 + half ulp: tie to even (down)", 0x8000000000000400ull, 0x3FFF, 0x3FF0000000000000ull},
        {"1 + 3 half ulps: tie to even (up)", 0x8000000000000C00ull, 0x3FFF, 0x3FF0000000000002ull},
        {"just above half ulp rounds up", 0x8000000000000401ull, 0x3FFF, 0x3FF0000000000001ull},
        {"rounding carries into the exponent", 0xFFFFFFFFFFFFFC00ull, 0x3FFF, 0x4000000000000000ull},
        {"max double", 0xFFFFFFFFFFFFF800ull, 0x43FE, 0x7FEFFFFFFFFFFFFFull},
        {"above max double rounds to inf", 0xFFFFFFFFFFFFFC00ull, 0x43FE, 0x7FF0000000000000ull},
        {"2^1024 is inf", 0x8000000000000000ull, 0xC3FF, 0xFFF0000000000000ull},
        {"huge is inf", 0x8000000000000000ull, 0x7FFE, 0x7FF0000000000000ull},
        {"smallest normal", 0x8000000000000000ull, 0x3C01, 0x0010000000000000ull},
        {"largest subnormal", 0xFFFFFFFFFFFFF000ull, 0x3C00, 0x000FFFFFFFFFFFFFull},
        {"rounds up to smallest normal", 0xFFFFFFFFFFFFF800ull, 0x3C00, 0x0010000000000000ull},
        {"smallest subnormal", 0x8000000000000000ull, 0x3BCD, 0x0000000000000001ull},
        {"half of smallest subnormal: tie to 0", 0x8000000000000000ull, 0x3BCC, 0x0000000000000000ull},
        {"above half of smallest subnormal", 0x8000000000000001ull, 0x3BCC, 0x0000000000000001ull},
        {"1.5 x smallest subnormal: tie to 2", 0xC000000000000000ull, 0x3BCD, 0x0000000000000002ull},
        {"far below: -0", 0x8000000000000000ull, 0x8001, 0x8000000000000000ull},
        {"extended denormal: +0", 0x0000000000000001ull, 0x0000, 0x0000000000000000ull},
        {"pseudo-denormal: -0", 0x8000000000000000ull, 0x8000, 0x8000000000000000ull},
        {"unnormal: indefinite NaN", 0x4000000000000000ull, 0x3FFF, 0xFFF8000000000000ull},
        {"pseudo-infinity: indefinite NaN", 0x0000000000000000ull, 0x7FFF, 0xFFF8000000000000ull},
        {"pseudo-NaN: indefinite NaN", 0x4000000000000001ull, 0xFFFF, 0xFFF8000000000000ull},
        {"signalling NaN is quieted", 0x8000000000000800ull, 0x7FFF, 0x7FF8000000000001ull},
        {"canonical NaN", 0xC000000000000000ull, 0xFFFF, 0xFFF8000000000000ull},
        {"zero exponent and zero significand: -0", 0, 0x8000, 0x8000000000000000ull},
    };
    for (const Case& c : cases) {
        const QByteArray ext = Extended(c.significand, c.head);
        const double d = ExtendedToDouble(reinterpret_cast<const unsigned char*>(ext.constData()));
        // Compared as bits, since the cases include NaNs and zeros of both signs.
        EXPECT_EQ(std::bit_cast<uint64_t>(d), c.expected) << c.name;
        QBuffer buffer;
        // Sends the same bytes through ReadFloat behind their type byte, so the reader is held to
        // the same results as the bare function.
        buffer.setData(Bytes({0x05}) + ext);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer);
        EXPECT_EQ(std::bit_cast<uint64_t>(reader.ReadFloat()), c.expected) << c.name;
    }
}

TEST(Filer, RandomDoublesRoundTripExactly)
{
    std::mt19937_64 random(6101);
    std::vector<double> values;
    for (int i = 0; i < 200000; ++i) {
        const uint64_t bits = random();
        values.push_back(std::bit_cast<double>(bits));
        // The mask clears the 11 exponent bits and keeps sign and fraction, which leaves a
        // subnormal or zero. Plain random bits would hardly ever hit that range.
        values.push_back(std::bit_cast<double>(bits & 0x800FFFFFFFFFFFFFull)); // subnormal
    }
    for (const double d : values) {
        unsigned char ext[10];
        DoubleToExtended(d, ext);
        const double back = ExtendedToDouble(ext);
        // NaNs are written in one fixed form, so just being a NaN can be expected, not the same
        // bits.
        if (std::isnan(d))
            ASSERT_TRUE(std::isnan(back));
        else
            ASSERT_EQ(std::bit_cast<uint64_t>(back), std::bit_cast<uint64_t>(d)) << d;
    }
    // through the writer and the reader
    const QByteArray bytes = Written([&](TWriter& w) {
        // Repeats the check for the first 20000 values through the stream. Each takes one type
        // byte and ten payload bytes.
        for (int i = 0; i < 20000; ++i)
            w.WriteFloat(values[i]);
    });
    ASSERT_EQ(bytes.size(), 20000 * 11);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    for (int i = 0; i < 20000; ++i) {
        const double back = reader.ReadFloat();
        if (!std::isnan(values[i])) {
            ASSERT_EQ(std::bit_cast<uint64_t>(back), std::bit_cast<uint64_t>(values[i]));
        }
    }
}

#if defined(__x86_64__)

// On x86-64, long double is the x87 extended format: the hardware is the oracle.
TEST(Filer, ExtendedMatchesTheX87OnWriting)
{
    // Stops the build if long double has another format, such as one with 53 or 113 digits,
    // because the comparisons below would then mean nothing.
    static_assert(std::numeric_limits<long double>::digits == 64);
    std::mt19937_64 random(61010);
    std::uniform_real_distribution<double> uniform(-1e6, 1e6);
    // Zeros, infinities and the limits of the double range are listed by hand, since random bits
    // would practically never produce them. The last entry is the largest subnormal.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  -2.5,
                                  0.1,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::lowest(),
                                  std::bit_cast<double>(uint64_t(0x000FFFFFFFFFFFFFull))};
    for (int i = 0; i < 300000; ++i) {
        const uint64_t bits = random();
        values.push_back(std::bit_cast<double>(bits));
        values.push_back(std::bit_cast<double>(bits & 0x800FFFFFFFFFFFFFull));
        // Adds numbers of everyday size; random bit patterns spread over the whole exponent range
        // and rarely fall there.
        values.push_back(uniform(random));
    }
    for (const double d : values) {
        unsigned char ours[10];
        DoubleToExtended(d, ours);
        // The hardware keeps sign and payload of a NaN, the writer doesn't. NaNs are therefore
        // compared with the fixed bytes and skip the hardware check.
        if (std::isnan(d)) {
            const QByteArray canonical = Bytes({0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xFF});
            ASSERT_EQ(std::memcmp(ours, canonical.constData(), 10), 0);
            continue;
        }
        const long double hardware = d;
        unsigned char theirs[16] = {};
        // A long double takes 16 bytes in memory here but its value fills ten. The other six are
        // padding without a defined content, so neither the copy nor the comparison includes them.
        std::memcpy(theirs, &hardware, 10);
        ASSERT_EQ(std::memcmp(ours, theirs, 10), 0) << std::bit_cast<uint64_t>(d);
        long double loaded = 0; // what the hardware makes of our bytes
        std::memcpy(&loaded, ours, 10);
        ASSERT_EQ(std::bit_cast<uint64_t>(static_cast<double>(loaded)), std::bit_cast<uint64_t>(d));
        ASSERT_EQ(std::bit_cast<uint64_t>(ExtendedToDouble(ours)), std::bit_cast<uint64_t>(d));
    }
}

TEST(Filer, ExtendedMatchesTheX87OnReading)
{
    std::mt19937_64 random(61012);
    // Converts the same ten bytes once by hardware and once with ExtendedToDouble and returns
    // whether the bits agree. It returns a result instead of asserting, so the caller can count
    // mismatches and print the input.
    auto check = [](uint64_t significand, uint16_t head) {
        const QByteArray ext = Extended(significand, head);
        long double value = 0;
        std::memcpy(&value, ext.constData(), 10);
        const double hardware = static_cast<double>(value);
        const double ours = ExtendedToDouble(reinterpret_cast<const unsigned char*>(ext.constData()));
        return std::bit_cast<uint64_t>(ours) == std::bit_cast<uint64_t>(hardware);
    };
    int mismatches = 0;
    // Gives up after ten mismatches, so a broken conversion doesn't print a million lines.
    for (int i = 0; i < 1000000 && mismatches < 10; ++i) {
        const uint64_t significand = random();
        const uint64_t r = random();
        uint16_t head = static_cast<uint16_t>(r);
        // The top two bits of r choose the exponent range, with equal chance for each. Purely
        // random exponents would seldom land near the edges where rounding is delicate.
        switch (r >> 62) {
        case 0: break; // any exponent
        case 1: // near the subnormal range of doubles
            // Gives unbiased exponents from -1082 to -1013. That spans the step from normal to
            // subnormal at -1022 and goes below the smallest subnormal, 2^-1074.
            head = static_cast<uint16_t>((head & 0x8000) | (16383 - 1022 - 60 + ((r >> 16) % 70)));
            break;
        case 2: // near overflow
            // Gives unbiased exponents from 1020 to 1027; 1023 is the last one a finite double can
            // have.
            head = static_cast<uint16_t>((head & 0x8000) | (16383 + 1020 + ((r >> 16) % 8)));
            break;
        case 3: // the usual range
            head = static_cast<uint16_t>((head & 0x8000) | (16383 - 100 + ((r >> 16) % 200)));
            break;
        }
        uint64_t s = significand;
        // Clears the low 12 bits and sets 0x400, exactly half of the lowest kept bit 0x800.
        // Setting 0x800 as well makes the kept part odd, so the tie rounds up and not down. The
        // final 1 lifts the value just above the tie.
        if ((r >> 20) % 4 == 0) // ties and near-ties of the 11 dropped bits
            s = (s & ~uint64_t(0xFFF)) | 0x400 | ((r >> 24) % 2 ? 0x800 : 0) | ((r >> 25) % 3 == 0 ? 1 : 0);
        if ((r >> 30) % 2 == 0) // mostly normal encodings
            s |= uint64_t(1) << 63;
        if (!check(s, head)) {
            ++mismatches;
            ADD_FAILURE() << std::hex << "significand " << s << " head " << head;
        }
    }
    // subnormal ties: the dropped bits exactly one half at each shift
    for (int shift = 12; shift <= 64; ++shift) {
        // With 0 the dropped bits are an exact tie, with 1 they lie just above it.
        for (const uint64_t low : {uint64_t(0), uint64_t(1)}) {
            const uint64_t half = uint64_t(1) << (shift - 1);
            // k fills the lowest kept bits and so makes the kept part even or odd. For shift 12
            // and low 0, k = 0 gives the dropped part 0x800 and rounds down, while k = 1 gives
            // 0x1800 and rounds up.
            for (const uint64_t k : {uint64_t(0), uint64_t(1), uint64_t(2), uint64_t(3)}) {
                // The condition avoids a shift by 64, which is undefined for a 64-bit integer.
                const uint64_t s = (shift < 64 ? (k << shift) : 0) | half | low | (uint64_t(1) << 63);
                const int e = -1011 - shift; // unbiased exponent giving that shift
                EXPECT_TRUE(check(s, static_cast<uint16_t>(16383 + e))) << shift;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

#endif

} // namespace FilerTest
