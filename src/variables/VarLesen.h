// Checks on the stored values the variables read.
#pragma once

#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "foundation/RecordFields.h"

#include <QtCore/QStringList>

#include <cstdint>

[[noreturn]] inline void UngueltigerVarWert()
{
    ThrowInvalidValue();
}

// An enumeration value, which must lie below Count.
inline int32_t LeseVarOrdinal(TReader& Reader, int32_t Count)
{
    return ReadOrdinal(Reader, Count - 1, TOrdinalOutside::ValueError);
}

// The conversions of the variables' field lists.
namespace varfelder {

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

inline constexpr varfelder::TDatum AsDatum{};
inline constexpr varfelder::TZeichen AsZeichen{};
inline constexpr varfelder::TTexte AsTexte{};
