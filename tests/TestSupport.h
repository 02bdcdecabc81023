#pragma once

// Helpers shared by the test binaries.
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <QtCore/QBuffer>

#include "foundation/Filer.h"
#include "platform/win/WinTypes.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

// Builds a byte array from a list of byte values.
inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// The layout version a file of file version fv carries (both were one number before 17).
constexpr int32_t LayoutVersionOf(int32_t fv)
{
    return fv < 17 ? fv : CurrentLayoutVersion;
}

// The bytes that write puts on a value stream.
inline QByteArray WrittenBytes(const std::function<void(TWriter&)>& write)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    {
        TWriter writer(&buffer);
        write(writer);
    }
    return out;
}

// Reads bytes through read with a reader of file version fv and layout version lv (by default
// the one a file of fv carries); true when every byte was consumed. Read errors pass through.
inline bool ReadBytesAt(const QByteArray& bytes, int32_t fv, const std::function<void(TReader&)>& read,
                        int32_t lv = -1)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    reader.SetVersions(lv < 0 ? LayoutVersionOf(fv) : lv, fv);
    read(reader);
    return reader.EndOfStream();
}

// Reads a field's record as the field list stores it (kind flag, tag, then the field's own record)
// into F at file version fv; true when flag and tag are there and every byte was consumed.
template <class TFeld>
bool ReadFieldRecord(TFeld& F, const QByteArray& bytes, int32_t tag, int32_t fv = CurrentFileVersion)
{
    bool head = false;
    const bool all = ReadBytesAt(bytes, fv, [&](TReader& r) {
        head = r.ReadBoolean();
        head = r.ReadInteger() == tag && head;
        F._Read(&r);
    });
    return head && all;
}

// Hex dump for readable assertion messages.
inline QString Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ')).toUpper();
}

// The message of the exception E that op raises, or "(none)".
template <class E> QString ErrorMessageOf(const std::function<void()>& op)
{
    try {
        op();
    } catch (const E& e) {
        return e.Message();
    }
    return QStringLiteral("(none)");
}

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << b.toHex(' ').toStdString();
}
QT_END_NAMESPACE

// Sets environment variables for one test and puts the earlier values back when it ends.
class TScopedEnvironment
{
public:
    TScopedEnvironment() = default;
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;
    ~TScopedEnvironment()
    {
        for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) {
            if (it->second)
                qputenv(it->first.constData(), *it->second);
            else
                qunsetenv(it->first.constData());
        }
    }

    void Set(const char* name, const QByteArray& value)
    {
        FSaved.emplace_back(QByteArray(name), qEnvironmentVariableIsSet(name)
                                                  ? std::optional<QByteArray>(qgetenv(name))
                                                  : std::nullopt);
        qputenv(name, value);
    }

private:
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> FSaved;
};

// Rectangles in assertion messages as (left, top, right, bottom).
inline void PrintTo(const TRect& r, std::ostream* os)
{
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}
