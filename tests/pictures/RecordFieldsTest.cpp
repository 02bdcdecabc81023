// Every record that lists its stored fields: a value other than its default in every field,
// written and read back at the current version and on both sides of each version its list
// names, then compared field by field; copying goes by the same list.
#include "TestSupport.h"
#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "document/FeldFlaeche.h"
#include "document/FeldGrafik.h"
#include "document/FeldText.h"
#include "document/FeldVarText.h"
#include "document/Fuehrungslinien.h"
#include "document/Gitter.h"
#include "fields/FeldSchatten.h"
#include "fields/PassepartoutFormen.h"
#include "fields/RahmenLinie.h"
#include "fills/Fuellungen.h"
#include "fills/FillTypes.h"
#include "fills/LineStuff.h"
#include "fills/MultiLineStuff.h"
#include "fills/PatternFills.h"
#include "fills/PatternFlower.h"
#include "fills/PatternKonfetti.h"
#include "fills/PatternQuadrate.h"
#include "fills/PatternRauten.h"
#include "fills/PatternRays.h"
#include "fills/PatternTexture.h"
#include "fills/PatternTiles.h"
#include "fills/PatternVichy.h"
#include "foundation/RecordFields.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPBlendFill.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/LineStyleBox.h"
#include "graphics/Typen.h"
#include "nutrition/NWKAngaben.h"
#include "pictures/BildFilterKinds.h"
#include "shapes/GdiPExtDraw.h"
#include "text/SchriftInfo.h"
#include "text/MyFormText.h"
#include "text/TextInfo.h"
#include "tables/FeldTabelle.h"
#include "variables/VarFelder.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <type_traits>
#include <vector>

namespace RecordFieldsTest {

namespace {

using recordfields::TFieldVisitor;

// True just for std::vector, so that Changed() can treat a list as elements instead of trying to
// add a number or a string to it.
template <class> constexpr bool IsList = false;
template <class E> constexpr bool IsList<std::vector<E>> = true;
// A built-in function other than V.
TProgFunktion* Changed(TProgFunktion* V)
{
    // A null V or any function but pfZaehlerA gives pfZaehlerA, and pfZaehlerA gives pfZaehlerB,
    // so the result differs from V in each case. Being no template, this overload wins over the
    // generic one for this pointer type.
    return ProgFunktionen()->Func(V && V->VarFunc() == pfZaehlerA ? pfZaehlerB : pfZaehlerA);
}

// Returns a value that differs from V, as the whole comparison rests on no field keeping its
// default. An int32_t of 3 becomes 10, a float of 2.0 becomes 3.5, and a uint8_t of 250 wraps to
// 1. A type that fits no branch ends at the string case and must support adding a QString.
template <class T> T Changed(T V)
{
    // The order of the branches matters. bool and uint32_t are integral too, so they have to be
    // caught before the general integer branch: a bool plus 7 would turn true into true again. The
    // exclusive or with a constant other than zero changes a colour whatever its value.
    if constexpr (std::is_same_v<T, bool>)
        return !V;
    else if constexpr (std::is_enum_v<T>)
        return T(uint8_t(V) + 1);
    else if constexpr (std::is_same_v<T, uint32_t>)
        return V ^ 0x5A3C1E0Fu;
    else if constexpr (std::is_integral_v<T>)
        return T(V + 7);
    else if constexpr (std::is_floating_point_v<T>)
        return T(V + 1.5);
    else if constexpr (std::is_same_v<T, TGPPointF>)
        return {V.X + 1.5f, V.Y};
    else if constexpr (IsList<T>) {
        // a list keeps its length and changes its first value, or gains one
        if (V.empty())
            V.push_back(typename T::value_type{});
        else
            V[0] = Changed(V[0]);
        return V;
    } else if constexpr (std::is_same_v<T, QStringList>)
        return V + QStringList{QString::fromUtf8("ä"), QStringLiteral("b")};
    else if constexpr (std::is_same_v<T, QChar>)
        return QChar(V.unicode() + 1);
    else
        return V + QString::fromUtf8("ä");
}

// A field that is a record of its own: its conversion copies it.
template <class Conv, class M>
concept SubRecord = requires(const Conv& c, M& m, const M& s) { c.Copy(m, s); };

// An enumeration whose conversion names its last value stays within its range.
template <class T, class Conv> T Changed(T V, const Conv& Conversion)
{
    // The limit is found at compile time from the conversion's members. Last is inclusive and
    // Count exclusive, so with Last = 3 or Count = 4 the value 2 becomes 3 and 3 wraps to 0.
    // Without the wrap the reader could refuse the value or replace it by a default. A range of a
    // single value cannot change, which the count check in CheckRecord would report.
    if constexpr (requires { Conversion.Last; })
        return T((int32_t(V) + 1) % (Conversion.Last + 1));
    else if constexpr ((std::is_enum_v<T> || std::is_integral_v<T>) && requires { Conversion.Count; })
        return T((int32_t(V) + 1) % Conversion.Count);
    else
        return Changed(V);
}

// Changes the record in place. The list in R::Fields names the members, the visitor base hands
// them to Field() one at a time, and the conversion comes along because it may limit the values a
// field can take.
template <class R> struct TChange : TFieldVisitor<TChange<R>>
{
    R& Record;
    explicit TChange(R& record) : Record(record) {}
    template <class C, class M, class Conv> void Field(int32_t, M C::*Member, Conv Conversion)
    {
        // Records of their own stay as they were made. TCount and the PlainOnly comparison leave
        // out the same fields by the same test, so the three must stay in step or the count in
        // CheckRecord no longer matches.
        if constexpr (!SubRecord<Conv, M>)
            Record.*Member = Changed(Record.*Member, Conversion);
    }
};

// The positions in the list where A and B differ.
template <class R> struct TDiffer : TFieldVisitor<TDiffer<R>>
{
    const R& A;
    const R& B;
    // Without the records of their own, which a fresh record may make at random.
    bool PlainOnly = false;
    // Counts along the list, nested records included, so a reported position can be looked up
    // directly in R::Fields, starting at 0.
    int Index = 0;
    std::vector<int> Positions;
    TDiffer(const R& a, const R& b) : A(a), B(b) {}
    // Nested records are compared by the bytes their conversion writes, which needs no operator==
    // for them. Other fields use ==, so floating-point values must match exactly and a NaN would
    // count as different from itself.
    template <class C, class M, class Conv> void Field(int32_t, M C::*Member, Conv Conversion)
    {
        bool same = true;
        if constexpr (SubRecord<Conv, M>)
            same = PlainOnly || WrittenBytes([&](TWriter& w) { Conversion.Write(w, A.*Member); }) ==
                   WrittenBytes([&](TWriter& w) { Conversion.Write(w, B.*Member); });
        else
            same = A.*Member == B.*Member;
        if (!same)
            Positions.push_back(Index);
        // Advances for equal fields as well; otherwise the positions after the first match would
        // be wrong.
        ++Index;
    }
};

// Collects the versions at which a list grows. The set sorts them and drops repeats: TProbe names
// 28, 30, 30 and 33, which gives three boundaries and so six versions to try, 27, 28, 29, 30, 32
// and 33.
struct TBoundaries : TFieldVisitor<TBoundaries>
{
    std::set<int32_t> Versions;
    template <class C, class M, class Conv> void Field(int32_t Since, M C::*, Conv)
    {
        // A field with no positive version has no boundary, and there is nothing to try on either
        // side of it.
        if (Since > 0)
            Versions.insert(Since);
    }
};

// The fields as a file of that version holds them.
template <class R> struct TWriteAt : TFieldVisitor<TWriteAt<R>>
{
    // Held by reference like the writer, so both must outlive the visitor, which is used up within
    // one call of Fields().
    const R& Record;
    TWriter& Writer;
    int32_t Version;
    TWriteAt(const R& record, TWriter& writer, int32_t version) : Record(record), Writer(writer), Version(version) {}
    template <class C, class M, class Conv> void Field(int32_t Since, M C::*Member, Conv Conversion)
    {
        // A field is present from its own version on: one marked 28 is written at 28 and left out
        // at 27. TAbsentFrom tests the same condition, so each field is either in the bytes or
        // reset in the expected record.
        if (Version >= Since)
            Conversion.Write(Writer, Record.*Member);
    }
};

// Fields absent at the version take Fresh's value.
template <class R> struct TAbsentFrom : TFieldVisitor<TAbsentFrom<R>>
{
    // Starts as a copy of the changed record and is turned into what a reader should produce from
    // the shorter bytes: fields that were in the file keep the changed value, the others fall back
    // to that of a new record.
    R& Record;
    const R& Fresh;
    int32_t Version;
    TAbsentFrom(R& record, const R& fresh, int32_t version) : Record(record), Fresh(fresh), Version(version) {}
    template <class C, class M, class Conv> void Field(int32_t Since, M C::*Member, Conv Conversion)
    {
        if (Version >= Since)
            return;
        // A nested record goes through its conversion's Copy, the same call that makes it a
        // SubRecord; plain fields are assigned.
        if constexpr (SubRecord<Conv, M>)
            Conversion.Copy(Record.*Member, Fresh.*Member);
        else
            Record.*Member = Fresh.*Member;
    }
};

// Gives the list positions where the two records differ, so an empty result means equal as far as
// R's list goes. Members outside the list are not seen here; the byte comparison in CheckRecord
// covers those that are written.
template <class R> std::vector<int> Differences(const R& A, const R& B, bool PlainOnly = false)
{
    TDiffer<R> v(A, B);
    v.PlainOnly = PlainOnly;
    R::Fields(v);
    return v.Positions;
}

// A record read through a table of kinds, kept only when it is of kind R.
template <class R, class Owner> std::unique_ptr<R> OfKind(Owner Read)
{
    // The kind is tested before ownership moves. On a mismatch, or a null record, Read still owns
    // the object and frees it on return, and the null result stops CheckRecord at its ASSERT_TRUE.
    // After the test the static_cast is known to be right and release() hands the object over
    // without a second owner.
    if (!dynamic_cast<R*>(Read.get()))
        return nullptr;
    return std::unique_ptr<R>(static_cast<R*>(Read.release()));
}

// A chain filter, read as a picture reads it: its Boolean, then kind and values.
template <class R> struct TFilterCase
{
    static std::unique_ptr<R> Make() { return std::make_unique<R>(nullptr); }
    // Writes what Read() takes off the stream before the values. At the current version
    // Record.Write supplies this itself, but the version loop writes just the listed fields and
    // needs the frame from here. The kind must be the record's own, since ReadBildFilter chooses
    // the class to build by it.
    static void Head(const R& Record, TWriter& Writer)
    {
        Writer.WriteBoolean(true);
        Writer.WriteInteger(int32_t(Record.FilterTyp()));
    }
    static void Write(const R& Record, TWriter& Writer) { Record.Write(Writer); }
    static std::unique_ptr<R> Read(TReader& Reader, int32_t Version)
    {
        EXPECT_TRUE(Reader.ReadBoolean());
        return OfKind<R>(ReadBildFilter(nullptr, Reader, Version));
    }
    // Covers both ways of copying a filter: the clone must be of kind R, and it must agree with a
    // second filter filled by Assign. The assigned one is returned, so CheckRecord compares that
    // with the source.
    static std::unique_ptr<R> Copy(const R& Source)
    {
        auto clone = Source.Clone();
        EXPECT_TRUE(dynamic_cast<R*>(clone.get()));
        auto assigned = Make();
        assigned->Assign(Source);
        EXPECT_TRUE(Differences(*assigned, static_cast<const R&>(*clone)).empty());
        return assigned;
    }
};

// An option record of the forms: its values alone.
template <class R> struct TInfosCase
{
    // The constructor wants a callback taking the record; an empty one will do, since the test
    // looks at the stored values and not at notifications.
    static std::unique_ptr<R> Make() { return std::make_unique<R>([](R*) {}); }
    static void Head(const R&, TWriter&) {}
    static void Write(const R& Record, TWriter& Writer) { Record.Write(Writer); }
    static std::unique_ptr<R> Read(TReader& Reader, int32_t)
    {
        auto record = Make();
        record->Read(Reader);
        return record;
    }
    static std::unique_ptr<R> Copy(const R& Source)
    {
        auto copy = Make();
        copy->Assign(Source);
        return copy;
    }
};

// A pattern of a fill, read through the table of kinds; its repetition's fields count too.
template <class R> struct TPatternCase
{
    static std::unique_ptr<R> Make() { return std::make_unique<R>(); }
    // CheckRecord calls Head just inside its loop over versions. The failure therefore stays
    // silent while a pattern's list names no version and appears as soon as one does, because
    // Load() could not find its kind in bytes made of fields alone.
    static void Head(const R&, TWriter&) { ADD_FAILURE() << "a versioned pattern field needs its record framed here"; }
    static void Write(const R& Record, TWriter& Writer) { Record.Write(Writer); }
    static std::unique_ptr<R> Read(TReader& Reader, int32_t)
    {
        return OfKind<R>(TPatternBasic::Load(Reader));
    }
    // The clone is checked for its kind only; the values are compared on the copy-constructed
    // record that is returned.
    static std::unique_ptr<R> Copy(const R& Source)
    {
        const TPatternBasicPtr clone = Source.Clone();
        EXPECT_TRUE(dynamic_cast<const R*>(clone.get()));
        return std::make_unique<R>(Source);
    }
};

// A record of versioned fields and every conversion, to cover the boundaries.
struct TProbe
{
    // The defaults matter to the tests below: ConversionsAndAbsentFields expects to find 0.5 and
    // "Etikett" again after a read that supplies neither.
    int32_t FZahl = 3;
    uint8_t FByte = 25;
    uint32_t FFarbe = 0xFF102030;
    double FFaktor = 0.5;
    float FEinfach = 2.0f;
    bool FSchalter = true;
    QString FName = QString::fromUtf8("Etikett");

    // This order is the order in the file. FSchalter has no version but follows FFarbe, which
    // dates from 28, so a file of version 27 has a gap in the middle and not just at the end.
    // Swapping two lines would change the layout at the versions that hold both.
    template <class V> static void Fields(V& v)
    {
        v(&TProbe::FZahl);
        v(&TProbe::FByte, AsByte);
        v.Since(28, &TProbe::FFarbe, AsColor);
        v(&TProbe::FSchalter);
        v.Since(30, &TProbe::FFaktor, Finite(0.5));
        v.Since(30, &TProbe::FEinfach);
        v.Since(33, &TProbe::FName);
    }
};

// Calls WriteFields, ReadFields and AssignFields directly, so a failure for the probe points to
// the field lists' own machinery and not to one record's reader or writer. There is no frame,
// hence the empty Head.
struct TProbeCase
{
    static std::unique_ptr<TProbe> Make() { return std::make_unique<TProbe>(); }
    static void Head(const TProbe&, TWriter&) {}
    static void Write(const TProbe& Record, TWriter& Writer) { WriteFields(Record, Writer); }
    static std::unique_ptr<TProbe> Read(TReader& Reader, int32_t Version)
    {
        auto record = Make();
        ReadFields(*record, Reader, Version);
        return record;
    }
    static std::unique_ptr<TProbe> Copy(const TProbe& Source)
    {
        auto copy = Make();
        AssignFields(*copy, Source);
        return copy;
    }
};

// A style record of the text and shape fields: made plain, its values alone.
template <class R> struct TStyleCase
{
    static std::unique_ptr<R> Make() { return std::make_unique<R>(); }
    static void Head(const R&, TWriter&) {}
    static void Write(const R& Record, TWriter& Writer) { Record.Write(Writer); }
    static std::unique_ptr<R> Read(TReader& Reader, int32_t)
    {
        auto record = Make();
        record->Read(Reader);
        return record;
    }
    static std::unique_ptr<R> Copy(const R& Source)
    {
        auto copy = Make();
        // Some of these records take the source by pointer, others by reference. The check is made
        // at compile time and the branch not taken is never instantiated, so one case serves both;
        // where both forms exist, the pointer form is used.
        if constexpr (requires { copy->Assign(&Source); })
            copy->Assign(&Source);
        else
            copy->Assign(Source);
        return copy;
    }
};

// A file before the line height was stored leaves it for the field to fill in.
struct TTextInfoCase : TStyleCase<TTextInfo>
{
    // Runs after TAbsentFrom, which has already put the default line height of a new record in
    // place. At version 27 that is replaced by 0; from 28 on the stored height stands.
    static void Absent(TTextInfo& Expected, int32_t Version)
    {
        if (Version < 28)
            Expected.SetZeilenhoehe(0);
    }
};

// The fields the table changes: all but the records of their own.
struct TCount : TFieldVisitor<TCount>
{
    int N = 0;
    template <class C, class M, class Conv> void Field(int32_t, M C::*, Conv)
    {
        if constexpr (!SubRecord<Conv, M>)
            ++N;
    }
};

// Needs no record, because Fields() is static and hands over member pointers rather than values.
template <class R> int CountFields()
{
    TCount count;
    R::Fields(count);
    return count.N;
}

// Calls Each.template operator()<B>() for every base B of R with a field list of its own.
template <class R, class F> void ForListedBases(F&& Each)
{
    // A base listed here has its fields changed and compared along with R's own. When another base
    // gets its own list, it has to be added here, or CheckRecord will pass over its fields. The
    // type is given explicitly because the lambda has no argument to deduce it from.
    if constexpr (std::is_base_of_v<TPatternRepeat, R>)
        Each.template operator()<TPatternRepeat>();
    if constexpr (std::is_base_of_v<TVarAbfrage, R>)
        Each.template operator()<TVarAbfrage>();
}

// Checks one kind of record in three steps: a round trip at the current version, a copy, and a
// read on both sides of each version boundary. Case supplies what differs between kinds, namely
// Make, Head, Write, Read, Copy and optionally Absent. These are static and found by name, so a
// derived case can replace one simply by declaring it again.
template <class R, class Case> void CheckRecord()
{
    const auto fresh = Case::Make();
    auto changed = Case::Make();
    TChange<R> change(*changed);
    R::Fields(change);
    // Guards the rest of the test: a field still at its default would look right even if the
    // reader skipped it. For TProbe, all seven fields must differ, so seven positions are compared
    // with a count of seven. PlainOnly is set because nested records are not changed and need not
    // be equal in two new records.
    ASSERT_EQ(int(Differences(*fresh, *changed, true).size()), CountFields<R>()) << "a field kept its default";
    // The base lists are changed after the count, which concerns R's own list alone.
    ForListedBases<R>([&]<class Base>() {
        TChange<Base> base(*changed);
        Base::Fields(base);
    });
    // The full comparison, nested records included. Positions from a base list are moved up by
    // 100, so a printed 102 means position 2 in a base and 2 means position 2 in R.
    auto same = [](const R& A, const R& B) {
        std::vector<int> positions = Differences(A, B);
        ForListedBases<R>([&]<class Base>() {
            for (int p : Differences<Base>(A, B))
                positions.push_back(100 + p);
        });
        return positions;
    };

    // ReadBytesAt reports whether the reader consumed all the bytes, which catches a field that
    // was written but not read. The check is an EXPECT because an ASSERT needs a function
    // returning void; callers test the returned pointer before they use it.
    auto readBack = [&](const QByteArray& Bytes, int32_t Version) {
        std::unique_ptr<R> got;
        EXPECT_TRUE(ReadBytesAt(Bytes, Version, [&](TReader& r) { got = Case::Read(r, Version); }))
            << "bytes left at version " << Version;
        return got;
    };

    // The current version, through the record's own writer.
    const QByteArray current = WrittenBytes([&](TWriter& w) { Case::Write(*changed, w); });
    // Stopping here on null matters, since the following lines dereference the record.
    const auto got = readBack(current, CurrentFileVersion);
    ASSERT_TRUE(got);
    EXPECT_EQ(same(*got, *changed), std::vector<int>{});
    // Writing the record a second time reaches parts the field list does not name, such as a tag
    // or a section of another class: if one was lost in reading, the bytes differ although the
    // listed fields agree.
    const QByteArray again = WrittenBytes([&](TWriter& w) { Case::Write(*got, w); });
    EXPECT_EQ(again, current);

    // The version loop builds its expected records with the same Copy, so an error reported here
    // also explains failures further down.
    const auto copy = Case::Copy(*changed);
    EXPECT_EQ(same(*copy, *changed), std::vector<int>{}) << "copy";

    // Either side of every version the list names.
    TBoundaries boundaries;
    R::Fields(boundaries);
    for (int32_t since : boundaries.Versions) {
        // With a field from version 28 this tries 27, where it must be absent and keep its
        // default, and 28, where it must be read. An off-by-one in the reader's comparison fails
        // on one of the two.
        for (int32_t version : {since - 1, since}) {
            SCOPED_TRACE(version);
            // Only R's own list is written, without base lists or the record's writer, as that
            // writer knows just the current layout. Head first puts down whatever Case::Read
            // expects in front of the fields.
            const QByteArray bytes = WrittenBytes([&](TWriter& w) {
                Case::Head(*changed, w);
                TWriteAt<R> at(*changed, w, version);
                R::Fields(at);
            });
            const auto old = readBack(bytes, version);
            ASSERT_TRUE(old);
            // Starts from the changed values and takes away what this version does not hold, so
            // fields present in the bytes are checked for their changed value and absent ones for
            // the default.
            auto expected = Case::Copy(*changed);
            TAbsentFrom<R> absent(*expected, *fresh, version);
            R::Fields(absent);
            // Cases without an Absent skip this at compile time. It must come after TAbsentFrom,
            // because it overrides the default for a field whose value in older files is a
            // different one.
            if constexpr (requires { Case::Absent(*expected, version); })
                Case::Absent(*expected, version);
            EXPECT_EQ(same(*old, *expected), std::vector<int>{});
        }
    }
}

// A variable of a kind, read as a list reads it: its Boolean, then the variable.
template <class R> struct TVarCase
{
    static std::unique_ptr<R> Make() { return std::make_unique<R>(QStringLiteral("Wert")); }
    // Reached only if a variable's list names a version, as with the patterns: ReadVar needs the
    // kind in front of the values, and the version loop would not have written it.
    static void Head(const R&, TWriter&) { ADD_FAILURE() << "a versioned variable field needs its record framed here"; }
    static void Write(const R& Record, TWriter& Writer) { Record.Write(Writer); }
    static std::unique_ptr<R> Read(TReader& Reader, int32_t)
    {
        // Record.Write puts this Boolean in front, but ReadVar does not consume it; left in place,
        // it would be taken for the start of the variable.
        EXPECT_TRUE(Reader.ReadBoolean());
        return OfKind<R>(TVarBasis::ReadVar(Reader));
    }
    static std::unique_ptr<R> Copy(const R& Source)
    {
        auto copy = Make();
        copy->Assign(Source);
        return copy;
    }
};

// A name and a plain function pointer, so records of unrelated types fit in one table. The types
// are bound when CheckRecord is instantiated, and the name is used to label failures.
struct TRecordCase
{
    const char* Name;
    void (*Check)();
};

// The helpers from here to Var pair a record type with its case, so a table line gives the type
// once as an argument and once as text; the text has to be kept in step by hand.
template <class R> constexpr TRecordCase Filter(const char* Name)
{
    return {Name, &CheckRecord<R, TFilterCase<R>>};
}

template <class R> constexpr TRecordCase Pattern(const char* Name)
{
    return {Name, &CheckRecord<R, TPatternCase<R>>};
}

template <class R> constexpr TRecordCase Infos(const char* Name)
{
    return {Name, &CheckRecord<R, TInfosCase<R>>};
}

template <class R> constexpr TRecordCase Var(const char* Name)
{
    return {Name, &CheckRecord<R, TVarCase<R>>};
}

} // namespace

TEST(RecordFieldsTest, EveryListedRecordReadsBackWhatItWrote)
{
    const TRecordCase cases[] = {
        {"Probe", &CheckRecord<TProbe, TProbeCase>},
        Infos<TBuchtungenInfos>("TBuchtungenInfos"),
        Infos<TPolygonInfos>("TPolygonInfos"),
        Infos<TRundungenInfos>("TRundungenInfos"),
        Filter<TBF_Helligkeit>("TBF_Helligkeit"),
        Filter<TBF_Farben>("TBF_Farben"),
        Filter<TBF_Transparenz>("TBF_Transparenz"),
        Filter<TBF_Deckungsgrad>("TBF_Deckungsgrad"),
        Filter<TBF_SepiaMono>("TBF_SepiaMono"),
        Filter<TBF_SepiaColor>("TBF_SepiaColor"),
        Filter<TBF_Emboss>("TBF_Emboss"),
        Filter<TBF_SplitBlur>("TBF_SplitBlur"),
        Filter<TBF_GaussianBlur>("TBF_GaussianBlur"),
        Filter<TBF_NoiseMono>("TBF_NoiseMono"),
        Filter<TBF_NoiseColor>("TBF_NoiseColor"),
        Filter<TBF_Mosaik>("TBF_Mosaik"),
        Filter<TBF_Triangle>("TBF_Triangle"),
        Filter<TBF_RippleTri>("TBF_RippleTri"),
        Filter<TBF_RippleTooth>("TBF_RippleTooth"),
        Filter<TBF_RippleRandom>("TBF_RippleRandom"),
        Filter<TBF_Posterize>("TBF_Posterize"),
        Filter<TBF_Solarise>("TBF_Solarise"),
        Filter<TBF_Solarise3>("TBF_Solarise3"),
        Filter<TBF_EdgeDetection>("TBF_EdgeDetection"),
        Filter<TBF_Cartoon>("TBF_Cartoon"),
        Filter<TBF_OilPainting>("TBF_OilPainting"),
        Filter<TBF_ColorAverage>("TBF_ColorAverage"),
        Filter<TBF_ColorSubstitution>("TBF_ColorSubstitution"),
        Filter<TBF_SwapColors>("TBF_SwapColors"),
        Filter<TBF_Bitonal>("TBF_Bitonal"),
        Filter<TBF_Distortion>("TBF_Distortion"),
        Filter<TBF_Blur>("TBF_Blur"),
        Filter<TBF_Motion>("TBF_Motion"),
        Filter<TBF_Sharpen>("TBF_Sharpen"),
        Filter<TBF_DilateAndErode>("TBF_DilateAndErode"),
        Filter<TBF_StainedGlass>("TBF_StainedGlass"),
        Filter<TBF_FuzzyBlur>("TBF_FuzzyBlur"),
        Filter<TBF_AbstractColors>("TBF_AbstractColors"),
        Pattern<TPatternFlower>("TPatternFlower"),
        Pattern<TPatternStar>("TPatternStar"),
        Pattern<TPatternCircles>("TPatternCircles"),
        Pattern<TPatternRauten>("TPatternRauten"),
        Pattern<TPatternRays>("TPatternRays"),
        {"TSchriftInfo", &CheckRecord<TSchriftInfo, TStyleCase<TSchriftInfo>>},
        {"TTextInfo", &CheckRecord<TTextInfo, TTextInfoCase>},
        {"TGPExtPolygonInfos", &CheckRecord<TGPExtPolygonInfos, TStyleCase<TGPExtPolygonInfos>>},
        // the variable kinds
        Var<TVarFunktion>("TVarFunktion"),
        Var<TVarAusdruckText>("TVarAusdruckText"),
        Var<TVarAbfrageText>("TVarAbfrageText"),
        Var<TVarAbfrageZahl>("TVarAbfrageZahl"),
        Var<TVarAbfrageDatum>("TVarAbfrageDatum"),
        Var<TVarAbfrageListe>("TVarAbfrageListe"),
        Var<TVarDatenfeld>("TVarDatenfeld"),
        Var<TVarZaehler>("TVarZaehler"),
    };
    for (const TRecordCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A failed ASSERT inside CheckRecord leaves that call alone, so the remaining records are
        // still checked; the trace above tells which one failed.
        c.Check();
    }
}

// The conversions: a byte keeps its low 8 bits, a Float that is no number reads as the default,
// and a field from a later version keeps its value.
TEST(RecordFieldsTest, ConversionsAndAbsentFields)
{
    // Six values in the order of TProbe::Fields, as version 32 holds them. FName dates from 33 and
    // is left out, so a reader that asked for it would run past the end.
    const QByteArray bytes = WrittenBytes([](TWriter& w) {
        w.WriteInteger(int32_t(-4));
        // 0x1FF is 511; its low 8 bits are 0xFF, the value expected in FByte.
        w.WriteInteger(int32_t(0x1FF));
        // Written as 64 bits because 0xFFEEDDCC is larger than an int32_t can hold.
        w.WriteInteger(int64_t(0xFFEEDDCCu));
        w.WriteBoolean(false);
        // Goes to FFaktor, whose conversion is Finite(0.5). The next value goes to FEinfach, and
        // reading 7.25 there shows that the replaced number was still consumed.
        w.WriteFloat(std::numeric_limits<double>::quiet_NaN());
        w.WriteFloat(7.25);
    });
    TProbe probe;
    EXPECT_TRUE(ReadBytesAt(bytes, 32, [&](TReader& r) { ReadFields(probe, r, 32); }));
    EXPECT_EQ(probe.FZahl, -4);
    EXPECT_EQ(probe.FByte, 0xFF);
    EXPECT_EQ(probe.FFarbe, 0xFFEEDDCCu);
    EXPECT_FALSE(probe.FSchalter);
    EXPECT_EQ(probe.FFaktor, 0.5);
    EXPECT_EQ(probe.FEinfach, 7.25f);
    EXPECT_EQ(probe.FName, QString::fromUtf8("Etikett"));
}

namespace {

// A tile of the tile pattern, read through its table of tags.
template <class R> struct TTileCase
{
    static std::unique_ptr<R> Make() { return std::make_unique<R>(); }
    static void Head(const R&, TWriter&) {}
    static void Write(const R& Record, TWriter& Writer) { Record.Write(Writer); }
    static std::unique_ptr<R> Read(TReader& Reader, int32_t)
    {
        // Load() picks the class by the tag at the start of the bytes, and OfKind then confirms
        // that the tag written for R leads back to R.
        return OfKind<R>(TPatternTileBasic::Load(Reader));
    }
    static std::unique_ptr<R> Copy(const R& Source)
    {
        const auto clone = Source.Clone();
        EXPECT_TRUE(dynamic_cast<const R*>(clone.get()));
        return std::make_unique<R>(Source);
    }
};

struct TStripeCase
{
    static std::unique_ptr<TPatternStripe> Make() { return std::make_unique<TPatternStripe>(); }
    static void Head(const TPatternStripe&, TWriter&) {}
    static void Write(const TPatternStripe& Record, TWriter& Writer) { Record.Write(Writer); }
    static std::unique_ptr<TPatternStripe> Read(TReader& Reader, int32_t)
    {
        // Reading is a constructor here, so there is no existing record whose old values could
        // survive the read unnoticed.
        return std::make_unique<TPatternStripe>(Reader);
    }
    static std::unique_ptr<TPatternStripe> Copy(const TPatternStripe& Source)
    {
        return std::make_unique<TPatternStripe>(Source);
    }
};

// A part of a cloth: made with a colour, read by its reader constructor.
template <class R> struct TClothPartCase
{
    // The constructor needs a colour. The fresh and the changed record start from the same one, so
    // any difference between them comes from TChange.
    static std::unique_ptr<R> Make() { return std::make_unique<R>(0xFF102030u); }
    static void Head(const R&, TWriter&) {}
    static void Write(const R& Record, TWriter& Writer) { Record.Write(Writer); }
    static std::unique_ptr<R> Read(TReader& Reader, int32_t) { return std::make_unique<R>(Reader); }
    static std::unique_ptr<R> Copy(const R& Source) { return std::make_unique<R>(Source); }
};

struct TLinieCase
{
    static std::unique_ptr<TRLinienInfo> Make() { return std::make_unique<TRLinienInfo>(nullptr, 0xFF000000u, 1, 2); }
    static void Head(const TRLinienInfo&, TWriter&) {}
    static void Write(const TRLinienInfo& Record, TWriter& Writer) { Record.Write(Writer); }
    static std::unique_ptr<TRLinienInfo> Read(TReader& Reader, int32_t)
    {
        return std::make_unique<TRLinienInfo>(nullptr, Reader);
    }
    static std::unique_ptr<TRLinienInfo> Copy(const TRLinienInfo& Source)
    {
        // Exercises Copy() and the copy constructor and requires them to agree; the record filled
        // by Copy() goes on to be compared with the source.
        auto copied = Make();
        copied->Copy(Source);
        EXPECT_TRUE(Differences(*copied, TRLinienInfo(Source)).empty());
        return copied;
    }
};

struct TSpalteCase
{
    static std::unique_ptr<TTabSpalte> Make() { return std::make_unique<TTabSpalte>(nullptr); }
    static void Head(const TTabSpalte&, TWriter&) {}
    static void Write(const TTabSpalte& Record, TWriter& Writer) { Record._Write(&Writer); }
    static std::unique_ptr<TTabSpalte> Read(TReader& Reader, int32_t)
    {
        auto column = Make();
        column->_Read(&Reader);
        return column;
    }
    static std::unique_ptr<TTabSpalte> Copy(const TTabSpalte& Source)
    {
        return Source.Clone();
    }
};

// A field kind's section inside a whole field of kind Leaf (the kind itself when it is one): at
// the current version the field through its own writer and reader (present flag, tag, every
// section); on either side of a version the section's list alone.
template <class R, class Leaf> struct TSectionCase
{
    // R is either Leaf itself or a base of it. A section such as TFeldTextBasis is tested inside a
    // complete TFeldText, while CheckRecord changes and compares just the fields that R lists.
    static std::unique_ptr<R> Make() { return std::make_unique<Leaf>(); }
    static void Head(const R&, TWriter&) {}
    // _Write is not const, though the case interface passes a const record. The objects
    // CheckRecord hands in were created non-const, so casting the const away is well defined.
    static void Write(const R& Record, TWriter& Writer) { const_cast<R&>(Record)._Write(&Writer); }
    static std::unique_ptr<R> Read(TReader& Reader, int32_t Version)
    {
        auto field = Make();
        // The version decides which bytes are there. The version loop wrote nothing but R's list,
        // so ReadFields is enough; a whole field starts with a flag and a tag that _Read expects
        // to be gone already.
        if (Version != CurrentFileVersion) {
            ReadFields(*field, Reader, Version);
            return field;
        }
        EXPECT_TRUE(Reader.ReadBoolean());
        // The tag is read just to move past it, since Make() has already fixed the kind.
        Reader.ReadInteger();
        field->_Read(&Reader);
        return field;
    }
    static std::unique_ptr<R> Copy(const R& Source)
    {
        auto copied = Make();
        copied->CopyValues(&Source);
        return copied;
    }
};
template <class R> using TFeldCase = TSectionCase<R, R>;

// The general form of the helpers above, for records whose case is named in the table line itself.
template <class R, class Case> constexpr TRecordCase With(const char* Name)
{
    return {Name, &CheckRecord<R, Case>};
}

} // namespace

TEST(RecordFieldsTest, FramePatternBarcodeAndTableRecordsReadBackWhatTheyWrote)
{
    const TRecordCase cases[] = {
        With<TPatternTileRechteck, TTileCase<TPatternTileRechteck>>("TPatternTileRechteck"),
        With<TPatternTileRaute, TTileCase<TPatternTileRaute>>("TPatternTileRaute"),
        With<TPatternTileSechseck, TTileCase<TPatternTileSechseck>>("TPatternTileSechseck"),
        With<TPatternTileAchteck, TTileCase<TPatternTileAchteck>>("TPatternTileAchteck"),
        With<TPatternTileEllenbogen, TTileCase<TPatternTileEllenbogen>>("TPatternTileEllenbogen"),
        With<TPatternTileParkett, TTileCase<TPatternTileParkett>>("TPatternTileParkett"),
        With<TPatternStripe, TStripeCase>("TPatternStripe"),
        Pattern<TPatternStripes>("TPatternStripes"),
        Pattern<TPatternThreads>("TPatternThreads"),
        With<TPatternWebStripe, TClothPartCase<TPatternWebStripe>>("TPatternWebStripe"),
        With<TPatternTartanStripe, TClothPartCase<TPatternTartanStripe>>("TPatternTartanStripe"),
        With<TPatternTartanBand, TClothPartCase<TPatternTartanBand>>("TPatternTartanBand"),
        Pattern<TPatternVichy>("TPatternVichy"),
        Pattern<TPatternTartan>("TPatternTartan"),
        Pattern<TPatternKonfetti>("TPatternKonfetti"),
        Pattern<TPatternQuadrate>("TPatternQuadrate"),
        With<TRLinienInfo, TLinieCase>("TRLinienInfo"),
        With<TTabSpalte, TSpalteCase>("TTabSpalte"),
        With<TFeldTabelle, TFeldCase<TFeldTabelle>>("TFeldTabelle"),
        With<TFeldStrichcode, TFeldCase<TFeldStrichcode>>("TFeldStrichcode"),
        With<TFeld2DBarcode, TFeldCase<TFeld2DBarcode>>("TFeld2DBarcode"),
    };
    for (const TRecordCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Check();
    }
}

// One ordinal conversion for every record: a value within 0..Last reads as itself, one outside is
// the stream read error, the invalid-value error or the default, as the conversion says.
TEST(RecordFieldsTest, OrdinalsOutsideTheirRange)
{
    const QString readError = QStringLiteral("Stream-Lesefehler");
    const QString valueError = QString::fromUtf8("Ungültiger Eigenschaftswert");
    // Expected counts only when Error is empty. In the error rows it is 0 as a filler and is not
    // compared.
    struct TCase
    {
        const char* Name;
        recordfields::TOrdinal Conversion;
        int32_t Stored;
        int32_t Expected; // when no error
        QString Error;
    };
    // Ordinal(3) names the last valid value, OrdinalBelow(4) the count, so both accept 0 to 3 and
    // refuse 4, but with different messages. The second argument of Ordinal(3, 2) is the value
    // used instead of an error: 9 and -5 both read as 2.
    const TCase cases[] = {
        {"within", Ordinal(3), 3, 3, {}},
        {"above", Ordinal(3), 4, 0, readError},
        {"below", Ordinal(3), -1, 0, readError},
        {"below count", OrdinalBelow(4), 3, 3, {}},
        {"at count", OrdinalBelow(4), 4, 0, valueError},
        {"negative", OrdinalBelow(4), -1, 0, valueError},
        {"default within", Ordinal(3, 2), 0, 0, {}},
        {"default above", Ordinal(3, 2), 9, 2, {}},
        {"default below", Ordinal(3, 2), -5, 2, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray bytes = WrittenBytes([&](TWriter& w) { w.WriteInteger(c.Stored); });
        // Lies outside all the expected results, so a conversion that returned without setting the
        // value would be noticed.
        int32_t value = -99;
        bool all = false;
        // The result of ReadBytesAt is carried out through a captured variable, because
        // ErrorMessageOf returns the message text. Both kinds of refusal have to arrive as an
        // EReadError.
        const QString error = ErrorMessageOf<EReadError>([&] {
            all = ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& r) { c.Conversion.Read(r, value); });
        });
        if (c.Error.isEmpty()) {
            // The text ErrorMessageOf gives when nothing was thrown.
            EXPECT_EQ(error, QStringLiteral("(none)"));
            EXPECT_TRUE(all);
            EXPECT_EQ(value, c.Expected);
            // Only a value that was read as stored can be written back to the same bytes. A stored
            // 9 that became the default 2 is left out, as it would be written as 2.
            if (c.Expected == c.Stored) {
                EXPECT_EQ(WrittenBytes([&](TWriter& w) { c.Conversion.Write(w, value); }), bytes);
            }
        } else {
            EXPECT_EQ(error, c.Error);
        }
    }
}

namespace {

// A record of the page or the drawing layer read and written on its own.
template <class R> struct TPlainCase
{
    // The constructors take different arguments, and with if constexpr only the one chosen for R
    // is compiled, so the others need not be valid for it.
    static std::unique_ptr<R> Make()
    {
        if constexpr (std::is_same_v<R, TGitter>)
            return std::make_unique<R>(false);
        else if constexpr (std::is_same_v<R, TLineStyle>)
            return std::make_unique<R>(0xFF000000u, 1.0f, edsSolid, false);
        else if constexpr (std::is_same_v<R, TFuehrungslinie>)
            return std::make_unique<R>(nullptr, 0.0f, 0.0f, 0.0f);
        else
            return std::make_unique<R>(nullptr);
    }
    static void Head(const R&, TWriter&) {}
    static void Write(const R& Record, TWriter& Writer) { Record.Write(Writer); }
    static std::unique_ptr<R> Read(TReader& Reader, int32_t)
    {
        auto record = Make();
        // A guide line is written with a leading Boolean that its own Read does not consume, so it
        // is taken off here first.
        if constexpr (std::is_same_v<R, TFuehrungslinie>) {
            EXPECT_TRUE(Reader.ReadBoolean());
        }
        record->Read(Reader);
        return record;
    }
    static std::unique_ptr<R> Copy(const R& Source)
    {
        auto copy = Make();
        copy->Assign(Source);
        return copy;
    }
};

// The guide lines of a page: at the current version the record with its (empty) list of lines,
// on either side of a version the values the list names.
struct TLinesCase : TPlainCase<TFuehrungslinien>
{
    // Hides the Read of TPlainCase; Make, Head, Write and Copy are inherited. Hiding is enough
    // because CheckRecord calls through the type of the case and not through a base.
    static std::unique_ptr<TFuehrungslinien> Read(TReader& Reader, int32_t Version)
    {
        auto lines = Make();
        // The record's own reader also expects the list of lines after the values, which the bytes
        // of the version loop do not contain.
        if (Version == CurrentFileVersion)
            lines->Read(Reader);
        else
            ReadFields(*lines, Reader, Version);
        return lines;
    }
};

} // namespace

TEST(RecordFieldsTest, DocumentAndDrawingRecordsReadBackWhatTheyWrote)
{
    const TRecordCase cases[] = {
        With<TGitter, TPlainCase<TGitter>>("TGitter"),
        With<TLineStyle, TPlainCase<TLineStyle>>("TLineStyle"),
        With<TFuehrungslinie, TPlainCase<TFuehrungslinie>>("TFuehrungslinie"),
        With<TFuehrungslinien, TLinesCase>("TFuehrungslinien"),
        With<TFeldVarText, TFeldCase<TFeldVarText>>("TFeldVarText"),
    };
    for (const TRecordCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Check();
    }
}

namespace {

// The gradient of a fill and the shadow of a field, each read and written on its own.
struct TBlendCase
{
    static std::unique_ptr<TBlendInfo> Make() { return std::make_unique<TBlendInfo>(); }
    static void Head(const TBlendInfo&, TWriter&) {}
    static void Write(const TBlendInfo& Record, TWriter& Writer) { Record.Write(Writer); }
    static std::unique_ptr<TBlendInfo> Read(TReader& Reader, int32_t)
    {
        auto record = Make();
        record->Read(Reader);
        return record;
    }
    static std::unique_ptr<TBlendInfo> Copy(const TBlendInfo& Source)
    {
        auto copy = Make();
        copy->Copy(Source);
        return copy;
    }
};

struct TShadowCase
{
    static std::unique_ptr<TFeldSchatten> Make() { return std::make_unique<TFeldSchatten>(); }
    static void Head(const TFeldSchatten&, TWriter&) {}
    static void Write(const TFeldSchatten& Record, TWriter& Writer) { Record.Write(&Writer); }
    static std::unique_ptr<TFeldSchatten> Read(TReader& Reader, int32_t)
    {
        auto record = Make();
        record->Read(&Reader);
        return record;
    }
    static std::unique_ptr<TFeldSchatten> Copy(const TFeldSchatten& Source)
    {
        // The constructor taking a pointer to the source is the copy under test, so no record from
        // Make() is involved.
        return std::make_unique<TFeldSchatten>(&Source);
    }
};

} // namespace

TEST(RecordFieldsTest, FillAndShadowRecordsReadBackWhatTheyWrote)
{
    const TRecordCase cases[] = {
        With<TBlendInfo, TBlendCase>("TBlendInfo"),
        With<TFeldSchatten, TShadowCase>("TFeldSchatten"),
    };
    for (const TRecordCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Check();
    }
}

// The gradient's style is stored as it stands: a value beyond the known styles reads back
// unchanged, as older files may hold.
TEST(RecordFieldsTest, GradientStyleIsReadWithoutRangeCheck)
{
    const QByteArray bytes = WrittenBytes([](TWriter& w) {
        // Two colours as 64-bit integers, since 0x80112233 does not fit in an int32_t, followed by
        // the style as a 32-bit one.
        w.WriteInteger(int64_t(0x80112233u));
        w.WriteInteger(int64_t(0xFF445566u));
        w.WriteInteger(int32_t(4711));
    });
    TBlendInfo info;
    EXPECT_TRUE(ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& r) { info.Read(r); }));
    EXPECT_EQ(info.Color1(), 0x80112233u);
    EXPECT_EQ(info.Color2(), 0xFF445566u);
    EXPECT_EQ(int32_t(info.Fill()), 4711);
    // Writing back shows that the style is not limited on the way out either: 4711 must return to
    // the same bytes.
    EXPECT_EQ(WrittenBytes([&](TWriter& w) { info.Write(w); }), bytes);
}

TEST(RecordFieldsTest, FieldSectionsReadBackWhatTheyWrote)
{
    // The second argument of TSectionCase is the field that is really built. TFeldBasis is checked
    // inside a TFeldFlaeche, whose other sections are written too and are covered by the byte
    // comparison.
    const TRecordCase cases[] = {
        With<TFeldBasis, TSectionCase<TFeldBasis, TFeldFlaeche>>("TFeldBasis"),
        With<TFeldFlaeche, TSectionCase<TFeldFlaeche, TFeldFlaeche>>("TFeldFlaeche"),
        With<TFeldTextBasis, TSectionCase<TFeldTextBasis, TFeldText>>("TFeldTextBasis"),
        With<TFeldText, TFeldCase<TFeldText>>("TFeldText"),
        With<TFeldGrafik, TFeldCase<TFeldGrafik>>("TFeldGrafik"),
    };
    for (const TRecordCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Check();
    }
}

namespace {

// A record of its own read and written through pointers, as the field sections hold it.
template <class R> struct TPointerCase
{
    static std::unique_ptr<R> Make() { return std::make_unique<R>(); }
    static void Head(const R&, TWriter&) {}
    static void Write(const R& Record, TWriter& Writer) { Record.Write(&Writer); }
    static std::unique_ptr<R> Read(TReader& Reader, int32_t)
    {
        auto record = Make();
        record->Read(&Reader);
        return record;
    }
    static std::unique_ptr<R> Copy(const R& Source)
    {
        auto copy = Make();
        copy->Assign(Source);
        return copy;
    }
};

// The form of a frame on its own; a file before the hexagons changed draws the old ones.
struct TFrameFormCase
{
    // A rectangle to start from; TChange then alters whatever fields the form lists. The null
    // pointer stands where an owner could be given.
    static std::unique_ptr<TRahmenForm> Make() { return std::make_unique<TRahmenForm>(nullptr, ftRechteck); }
    static void Head(const TRahmenForm&, TWriter&) {}
    static void Write(const TRahmenForm& Record, TWriter& Writer) { Record.Write(Writer); }
    static std::unique_ptr<TRahmenForm> Read(TReader& Reader, int32_t)
    {
        return std::make_unique<TRahmenForm>(nullptr, Reader);
    }
    static std::unique_ptr<TRahmenForm> Copy(const TRahmenForm& Source)
    {
        return std::make_unique<TRahmenForm>(nullptr, Source);
    }
    // At 35 the expected form is switched to the old hexagons, at 36 it is left alone. This
    // replaces the value TAbsentFrom took from a new form, so it has to run after it.
    static void Absent(TRahmenForm& Expected, int32_t Version)
    {
        if (Version < 36)
            Expected.SetAlt6EckForm(true);
    }
};

// A passe-partout kind with its parameters, read by its reader constructor.
struct TPassepartoutCase
{
    static std::unique_ptr<TPassepartoutInfo> Make() { return std::make_unique<TPassepartoutInfo>(pptOval); }
    static void Head(const TPassepartoutInfo&, TWriter&) {}
    static void Write(const TPassepartoutInfo& Record, TWriter& Writer) { Record.Write(Writer); }
    static std::unique_ptr<TPassepartoutInfo> Read(TReader& Reader, int32_t)
    {
        return std::make_unique<TPassepartoutInfo>(Reader);
    }
    static std::unique_ptr<TPassepartoutInfo> Copy(const TPassepartoutInfo& Source)
    {
        // The target is made with a kind of its own, so Assign has to bring over the kind along
        // with the parameters.
        auto copy = std::make_unique<TPassepartoutInfo>(pptRechteck);
        copy->Assign(Source);
        return copy;
    }
};

struct TOutlineCase
{
    static std::unique_ptr<TLineInfo> Make() { return std::make_unique<TLineInfo>(); }
    static void Head(const TLineInfo&, TWriter&) {}
    static void Write(const TLineInfo& Record, TWriter& Writer) { Record.Write(Writer); }
    static std::unique_ptr<TLineInfo> Read(TReader& Reader, int32_t) { return std::make_unique<TLineInfo>(Reader); }
    static std::unique_ptr<TLineInfo> Copy(const TLineInfo& Source)
    {
        auto copy = Make();
        copy->Copy(Source);
        return copy;
    }
};

// A nutrition entry with a unit; on either side of a version the list alone, by the layout
// version its flag is named for.
struct TNutrientCase
{
    static std::unique_ptr<TNWKAngabeBasis> Make()
    {
        return std::make_unique<TNWKAngabeBasis>(nwkFett, false, nwkGramm, 70, nwkRundungA);
    }
    static void Head(const TNWKAngabeBasis&, TWriter&) {}
    static void Write(const TNWKAngabeBasis& Record, TWriter& Writer) { Record.Write(Writer); }
    static std::unique_ptr<TNWKAngabeBasis> Read(TReader& Reader, int32_t Version)
    {
        auto entry = Make();
        if (Version == CurrentFileVersion)
            entry->Read(Reader);
        else
            ReadFields(*entry, Reader, Version);
        return entry;
    }
    static std::unique_ptr<TNWKAngabeBasis> Copy(const TNWKAngabeBasis& Source)
    {
        auto copy = Make();
        // Copies by the field list alone, so it checks that the list is complete enough to carry
        // an entry over to a new one.
        AssignFields(*copy, Source);
        return copy;
    }
};

// A frame with its (empty) list of lines at the current version; on either side of a version
// the values its list names, its form (a record of its own) as the current version writes it.
struct TFrameCase
{
    static std::unique_ptr<TRahmenInfos> Make() { return std::make_unique<TRahmenInfos>(ftRechteck); }
    static void Head(const TRahmenInfos&, TWriter&) {}
    static void Write(const TRahmenInfos& Record, TWriter& Writer) { Record.Write(Writer); }
    static std::unique_ptr<TRahmenInfos> Read(TReader& Reader, int32_t Version)
    {
        auto frame = Make();
        if (Version == CurrentFileVersion) {
            frame->Read(Reader);
        } else {
            // TWriteAt writes the nested form through the current writer at whatever version is
            // being tried. The reader is therefore set to the current versions, so that the form
            // is read in the layout it was written in, while the Version passed to ReadFields
            // still decides which fields of the frame are present.
            Reader.SetVersions(CurrentLayoutVersion, CurrentFileVersion);
            ReadFields(*frame, Reader, Version);
        }
        return frame;
    }
    static std::unique_ptr<TRahmenInfos> Copy(const TRahmenInfos& Source)
    {
        return std::make_unique<TRahmenInfos>(&Source);
    }
};

// One kind of star of the star pattern, read by its reader constructor, copied by its own copy.
struct TStarKindCase
{
    static std::unique_ptr<TPatternXmasStarTypeInfo> Make()
    {
        return std::make_unique<TPatternXmasStarTypeInfo>(0xFFC0C0C0u, 0xFFF5F5F5u);
    }
    static void Head(const TPatternXmasStarTypeInfo&, TWriter&) {}
    static void Write(const TPatternXmasStarTypeInfo& Record, TWriter& Writer) { Record.Write(Writer); }
    static std::unique_ptr<TPatternXmasStarTypeInfo> Read(TReader& Reader, int32_t)
    {
        return std::make_unique<TPatternXmasStarTypeInfo>(Reader);
    }
    static std::unique_ptr<TPatternXmasStarTypeInfo> Copy(const TPatternXmasStarTypeInfo& Source)
    {
        return std::make_unique<TPatternXmasStarTypeInfo>(Source);
    }
};

} // namespace

TEST(RecordFieldsTest, SmallRecordsReadBackWhatTheyWrote)
{
    const TRecordCase cases[] = {
        With<TFontInfo, TPointerCase<TFontInfo>>("TFontInfo"),
        With<TRahmenForm, TFrameFormCase>("TRahmenForm"),
        With<TRahmenInfos, TFrameCase>("TRahmenInfos"),
        With<TPassepartoutInfo, TPassepartoutCase>("TPassepartoutInfo"),
        With<TLineInfo, TOutlineCase>("TLineInfo"),
        With<TNWKAngabeBasis, TNutrientCase>("TNWKAngabeBasis"),
        Pattern<TPatternTexture>("TPatternTexture"),
        With<TPatternXmasStarTypeInfo, TStarKindCase>("TPatternXmasStarTypeInfo"),
    };
    for (const TRecordCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Check();
    }
}

// An outline whose record breaks off keeps every value it had, its fills included.
TEST(RecordFieldsTest, AnOutlineReadWholeOrNotAtAll)
{
    // Two values are moved away from their defaults, and 7.5 differs from the 2.25 set in the
    // other outline, so taking over even the width would show in the bytes.
    TLineInfo stored;
    stored.SetLineWidth(7.5f);
    stored.SetDoMultiLines(true);
    const QByteArray bytes = WrittenBytes([&](TWriter& w) { stored.Write(w); });
    TLineInfo kept;
    kept.SetLineWidth(2.25f);
    // Taken before the failed read. Comparing the written form covers everything an outline
    // stores, without going through its getters.
    const QByteArray before = WrittenBytes([&](TWriter& w) { kept.Write(w); });
    // Three bytes are cut from the end, so the read fails after most values have already been
    // taken from the stream. A reader that stored them straight into the outline would leave it
    // half changed.
    EXPECT_ANY_THROW(ReadBytesAt(bytes.left(bytes.size() - 3), CurrentFileVersion, [&](TReader& r) { kept.Read(r); }));
    EXPECT_EQ(WrittenBytes([&](TWriter& w) { kept.Write(w); }), before);
    // The same outline then reads the complete bytes, which shows that the failed attempt left it
    // usable and that the record itself was readable.
    EXPECT_TRUE(ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& r) { kept.Read(r); }));
    EXPECT_EQ(WrittenBytes([&](TWriter& w) { kept.Write(w); }), bytes);
}

} // namespace RecordFieldsTest
