// A record's persistent fields named once, in stream order; reading, writing, copying and
// comparing follow from that one list. A record declares
//
//   template <class V> static void Fields(V& v)
//   {
//       v(&TRecord::FMatrixSize);                          // by the field's type
//       v(&TRecord::FShiftType, AsByte);                   // with a conversion
//       v.Since(28, &TRecord::FEdgeColor, AsColor);        // present from file version 28
//   }
//
// and calls ReadFields, WriteFields and AssignFields. A field absent at the version read keeps
// its value; the writer always writes the current version, so every field. A conversion with a
// Copy(Target, Source) stands for a record of its own inside the list (AsOwnedRecord) and copies
// it that way.
#pragma once

#include "foundation/Filer.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

// What a stored ordinal outside its range gives: the stream read error, the invalid-value
// error, or a default value.
enum class TOrdinalOutside : uint8_t { ReadError, ValueError, Default };
// The read error of a stored value outside what its field allows.
[[noreturn]] void ThrowInvalidValue();
// An Integer ordinal in 0 … Last; any other value as Outside says (Default for a default).
int32_t ReadOrdinal(TReader& Reader, int32_t Last, TOrdinalOutside Outside, int32_t Default = 0);

namespace recordfields {

// By the field's type: Boolean, Integer, Float (a float field narrowed), String, and a 32-bit
// unsigned colour as the Int64 the writer chooses for it.
struct TPlain
{
    template <class T> void Read(TReader& Reader, T& Field) const
    {
        if constexpr (std::is_same_v<T, bool>)
            Field = Reader.ReadBoolean();
        else if constexpr (std::is_same_v<T, int32_t>)
            Field = Reader.ReadInteger();
        else if constexpr (std::is_same_v<T, uint32_t>)
            Field = uint32_t(Reader.ReadInt64());
        else if constexpr (std::is_floating_point_v<T>)
            Field = static_cast<T>(Reader.ReadFloat());
        else if constexpr (std::is_same_v<T, QString>)
            Field = Reader.ReadString();
        else
            static_assert(sizeof(T) == 0, "no plain form for this field type; name a conversion");
    }
    template <class T> void Write(TWriter& Writer, const T& Field) const
    {
        if constexpr (std::is_same_v<T, bool>)
            Writer.WriteBoolean(Field);
        else if constexpr (std::is_same_v<T, int32_t>)
            Writer.WriteInteger(Field);
        else if constexpr (std::is_same_v<T, uint32_t>)
            Writer.WriteInteger(int64_t(Field));
        else if constexpr (std::is_floating_point_v<T>)
            Writer.WriteFloat(double(Field));
        else if constexpr (std::is_same_v<T, QString>)
            Writer.WriteString(Field);
        else
            static_assert(sizeof(T) == 0, "no plain form for this field type; name a conversion");
    }
};

// A byte or enumeration stored as an Integer; reading keeps the low 8 bits.
struct TAsByte
{
    template <class T> void Read(TReader& Reader, T& Field) const { Field = T(uint8_t(Reader.ReadInteger())); }
    template <class T> void Write(TWriter& Writer, const T& Field) const { Writer.WriteInteger(int32_t(Field)); }
};

// An enumeration stored as an Integer, read as it stands.
struct TAsInteger
{
    template <class T> void Read(TReader& Reader, T& Field) const { Field = T(Reader.ReadInteger()); }
    template <class T> void Write(TWriter& Writer, const T& Field) const { Writer.WriteInteger(int32_t(Field)); }
};

// An ordinal stored as an Integer within 0..Last; a value outside is met as Outside says
// (ReadOrdinal).
struct TOrdinal
{
    int32_t Last;
    TOrdinalOutside Outside = TOrdinalOutside::ReadError;
    int32_t Default = 0;
    template <class T> void Read(TReader& Reader, T& Field) const
    {
        Field = T(ReadOrdinal(Reader, Last, Outside, Default));
    }
    template <class T> void Write(TWriter& Writer, const T& Field) const { Writer.WriteInteger(int32_t(Field)); }
};

// A colour stored as an Int64 holding the 32 bits unsigned.
struct TAsColor
{
    void Read(TReader& Reader, uint32_t& Field) const { Field = uint32_t(Reader.ReadInt64()); }
    void Write(TWriter& Writer, uint32_t Field) const { Writer.WriteInteger(int64_t(Field)); }
};

// A Float that is no finite number reads as Default.
struct TFinite
{
    double Default;
    template <class T> void Read(TReader& Reader, T& Field) const
    {
        const double value = Reader.ReadFloat();
        Field = static_cast<T>(std::isfinite(value) ? value : Default);
    }
    template <class T> void Write(TWriter& Writer, const T& Field) const { Writer.WriteFloat(double(Field)); }
};

// A Float that must be a number, within the coordinate limit (ReadFiniteFloat).
struct TAsCoordinate
{
    template <class T> void Read(TReader& Reader, T& Field) const { Field = static_cast<T>(Reader.ReadFiniteFloat()); }
    template <class T> void Write(TWriter& Writer, const T& Field) const { Writer.WriteFloat(double(Field)); }
};

// The visitors see each field as Field(since, member, conversion); since is 0 for a field
// present in every version.
template <class Visitor> struct TFieldVisitor
{
    template <class C, class M, class Conv = TPlain> void operator()(M C::*Member, Conv Conversion = {})
    {
        static_cast<Visitor&>(*this).Field(0, Member, Conversion);
    }
    template <class C, class M, class Conv = TPlain> void Since(int32_t Version, M C::*Member, Conv Conversion = {})
    {
        static_cast<Visitor&>(*this).Field(Version, Member, Conversion);
    }
};

template <class R> struct TFieldReader : TFieldVisitor<TFieldReader<R>>
{
    R& Record;
    TReader& Reader;
    int32_t Version;
    TFieldReader(R& record, TReader& reader, int32_t version) : Record(record), Reader(reader), Version(version) {}
    template <class C, class M, class Conv> void Field(int32_t Since, M C::*Member, Conv Conversion)
    {
        if (Version >= Since)
            Conversion.Read(Reader, Record.*Member);
    }
};

template <class R> struct TFieldWriter : TFieldVisitor<TFieldWriter<R>>
{
    const R& Record;
    TWriter& Writer;
    TFieldWriter(const R& record, TWriter& writer) : Record(record), Writer(writer) {}
    template <class C, class M, class Conv> void Field(int32_t, M C::*Member, Conv Conversion)
    {
        Conversion.Write(Writer, Record.*Member);
    }
};

template <class R> struct TFieldCopier : TFieldVisitor<TFieldCopier<R>>
{
    R& Target;
    const R& Source;
    TFieldCopier(R& target, const R& source) : Target(target), Source(source) {}
    // A conversion that owns a part of the record (a sub-record, a list) copies it itself.
    template <class C, class M, class Conv> void Field(int32_t, M C::*Member, Conv Conversion)
    {
        if constexpr (requires { Conversion.Copy(Target.*Member, Source.*Member); })
            Conversion.Copy(Target.*Member, Source.*Member);
        else
            Target.*Member = Source.*Member;
    }
};

// A record held by pointer that reads, writes and copies itself: Read(TReader*) or
// Read(TReader&), Write(TWriter*) or Write(TWriter&), and Assign or Copy taking the source by
// reference or by pointer.
struct TAsOwnedRecord
{
    template <class P> void Read(TReader& Reader, P& Field) const
    {
        if constexpr (requires { Field->Read(&Reader); })
            Field->Read(&Reader);
        else
            Field->Read(Reader);
    }
    template <class P> void Write(TWriter& Writer, const P& Field) const
    {
        if constexpr (requires { Field->Write(&Writer); })
            Field->Write(&Writer);
        else
            Field->Write(Writer);
    }
    template <class P> void Copy(P& Target, const P& Source) const
    {
        if constexpr (requires { Target->Assign(*Source); })
            Target->Assign(*Source);
        else if constexpr (requires { Target->Assign(std::to_address(Source)); })
            Target->Assign(std::to_address(Source));
        else if constexpr (requires { Target->Copy(*Source); })
            Target->Copy(*Source);
        else
            Target->Copy(std::to_address(Source));
    }
};

// A record held by unique_ptr, made anew by its reader constructor; written and copied as
// TAsOwnedRecord.
struct TAsNewRecord : TAsOwnedRecord
{
    template <class T> void Read(TReader& Reader, std::unique_ptr<T>& Field) const
    {
        Field = std::make_unique<T>(Reader);
    }
};

template <class R> struct TFieldSwapper : TFieldVisitor<TFieldSwapper<R>>
{
    R& A;
    R& B;
    TFieldSwapper(R& a, R& b) : A(a), B(b) {}
    template <class C, class M, class Conv> void Field(int32_t, M C::*Member, Conv)
    {
        using std::swap;
        swap(A.*Member, B.*Member);
    }
};

} // namespace recordfields

inline constexpr recordfields::TAsByte AsByte{};
inline constexpr recordfields::TAsInteger AsInteger{};
inline constexpr recordfields::TAsColor AsColor{};
inline constexpr recordfields::TAsCoordinate AsCoordinate{};
inline constexpr recordfields::TAsOwnedRecord AsOwnedRecord{};
inline constexpr recordfields::TAsNewRecord AsNewRecord{};
// Within 0..Last, else the stream read error.
constexpr recordfields::TOrdinal Ordinal(int32_t Last)
{
    return {Last};
}
// Within 0..Last, else Default.
template <class E> constexpr recordfields::TOrdinal Ordinal(int32_t Last, E Default)
{
    return {Last, TOrdinalOutside::Default, int32_t(Default)};
}
// Below Count, else the invalid-value error.
constexpr recordfields::TOrdinal OrdinalBelow(int32_t Count)
{
    return {Count - 1, TOrdinalOutside::ValueError};
}
constexpr recordfields::TFinite Finite(double Default)
{
    return {Default};
}

// The fields present at fileVersion, in the list's order.
template <class R> void ReadFields(R& Record, TReader& Reader, int32_t FileVersion)
{
    recordfields::TFieldReader<R> v(Record, Reader, FileVersion);
    R::Fields(v);
}

// Every field, as the current version stores it.
template <class R> void WriteFields(const R& Record, TWriter& Writer)
{
    recordfields::TFieldWriter<R> v(Record, Writer);
    R::Fields(v);
}

// Every listed field copied from Source.
template <class R> void AssignFields(R& Target, const R& Source)
{
    recordfields::TFieldCopier<R> v(Target, Source);
    R::Fields(v);
}

// Every listed field exchanged between A and B: a record read whole into a fresh one and then
// taken over stays as it was when the read fails.
template <class R> void SwapFields(R& A, R& B)
{
    recordfields::TFieldSwapper<R> v(A, B);
    R::Fields(v);
}
