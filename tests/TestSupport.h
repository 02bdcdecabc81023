#pragma once

// Helpers shared by the test binaries.
#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>
#include <initializer_list>
#include <ostream>

// Builds a byte array from a list of byte values.
inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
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
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << b.toHex(' ').toStdString(); }
QT_END_NAMESPACE
