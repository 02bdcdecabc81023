// Checks on the stored values the variables read.
#pragma once

#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "foundation/RecordFields.h"

#include <QtCore/QStringList>

#include <cstdint>

[[noreturn]] inline void UngueltigerVarWert()
{
    throw EReadError(QStringLiteral("Ungültiger Eigenschaftswert"));
}

// An enumeration value, which must lie below Count.
inline int32_t LeseVarOrdinal(TReader& Reader, int32_t Count)
{
    const int32_t v = Reader.ReadInteger();
    if (v < 0 || v >= Count)
        UngueltigerVarWert();
    return v;
}

// The conversions of the variables' field lists.
namespace varfelder {

// An enumeration value below Count, stored as an Integer.
struct TOrdinal
{
    int32_t Count;
    template <class T> void Read(TReader& Reader, T& Field) const
    {
        Field = T(LeseVarOrdinal(Reader, Count));
    }
    template <class T> void Write(TWriter& Writer, const T& Field) const
    {
        Writer.WriteInteger(int32_t(Field));
    }
};

// A date as the filer stores it.
struct TDatum
{
    void Read(TReader& Reader, double& Field) const { Field = Reader.ReadDate(); }
    void Write(TWriter& Writer, double Field) const { Writer.WriteDate(Field); }
};

// One character, stored as a string of one.
struct TZeichen
{
    void Read(TReader& Reader, QChar& Field) const
    {
        const QString s = Reader.ReadString();
        if (s.size() != 1)
            UngueltigerVarWert();
        Field = s.at(0);
    }
    void Write(TWriter& Writer, QChar Field) const { Writer.WriteChar(Field); }
};

// Texts, each after a true Boolean; a false one ends the list.
struct TTexte
{
    void Read(TReader& Reader, QStringList& Field) const
    {
        Field.clear();
        while (Reader.ReadBoolean())
            Field << Reader.ReadString();
    }
    void Write(TWriter& Writer, const QStringList& Field) const
    {
        for (const QString& s : Field) {
            Writer.WriteBoolean(true);
            Writer.WriteString(s);
        }
        Writer.WriteBoolean(false);
    }
};

} // namespace varfelder

constexpr varfelder::TOrdinal VarOrdinal(int32_t Count)
{
    return {Count};
}
inline constexpr varfelder::TDatum AsDatum{};
inline constexpr varfelder::TZeichen AsZeichen{};
inline constexpr varfelder::TTexte AsTexte{};
