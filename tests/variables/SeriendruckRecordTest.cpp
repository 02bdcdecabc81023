// The settings record of the serial-print data source.
#include <gtest/gtest.h>

#include "TestSupport.h"

#include "foundation/Filer.h"
#include "variables/Seriendruck.h"

#include <QtCore/QBuffer>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

namespace SeriendruckRecordTest {

namespace {

// Runs S.Write into a byte array. The tests use the result as a fingerprint of the settings: two
// equal arrays mean that everything the record stores is equal. Settings outside the record need
// their own checks.
QByteArray Record(const TSeriendruckInfo& S)
{
    return WrittenBytes([&](TWriter& W) { S.Write(W); });
}

// A stream that does not tell its size, as a pipe would not.
class TSequentialStream : public QIODevice
{
public:
    // Keeps its own QByteArray, so the stream stays readable whatever happens to the caller's
    // array.
    explicit TSequentialStream(const QByteArray& Data) : FData(Data) {}
    // For a sequential device QIODevice::size() reports just the bytes available at the moment, so
    // a reader cannot compare a stored count with the length of the stream.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* Data, qint64 MaxSize) override
    {
        // Hands out at most what is left, so FPos cannot pass the end. Once all bytes are gone n
        // is 0, memcpy copies nothing and the caller sees a read of 0 bytes.
        const qint64 n = std::min<qint64>(MaxSize, FData.size() - FPos);
        std::memcpy(Data, FData.constData() + FPos, size_t(n));
        FPos += n;
        return n;
    }
    // Writing is refused with -1, QIODevice's error value; the override has to exist because the
    // base declares it pure virtual.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray FData;
    qint64 FPos = 0;
};

// Reads the record; true when every byte was consumed.
bool ReadRecord(TSeriendruckInfo& S, const QByteArray& Bytes, int32_t Fv, bool Sequential = false)
{
    // QBuffer takes a pointer to a non-const array and does not own it. The copy is declared
    // before the device, so it is destroyed after it.
    QByteArray data = Bytes;
    std::unique_ptr<QIODevice> in;
    if (Sequential)
        in = std::make_unique<TSequentialStream>(Bytes);
    else
        in = std::make_unique<QBuffer>(&data);
    in->open(QIODevice::ReadOnly);
    TReader reader(in.get());
    // An exception from Read passes straight through to the test, which is what the damaged
    // records rely on. A return value therefore says that the record was read, and false means
    // that bytes were left over.
    S.Read(reader, Fv);
    return reader.EndOfStream();
}

// Writes one font as the record stores it: name, size, colour, bold, italic, with no other style.
// The name is taken as Latin-1, so a source literal with other characters would arrive changed.
void WriteFontRecord(TWriter& W, const char* Name, int32_t Size, int32_t Color, bool Bold, bool Italic)
{
    W.WriteString(QString::fromLatin1(Name));
    W.WriteInteger(Size);
    W.WriteInteger(Color);
    W.WriteBoolean(Bold);
    W.WriteBoolean(Italic);
}

// The tail that every hand-built complete record ends with: recipient and sender text, their two
// fonts in the same order, then envelope format 1, indent -1 and the manual switch. The order
// matters, since the values carry no names; a value added to the record's end belongs here as
// well.
void WriteDefaultEnvelope(TWriter& W)
{
    W.WriteString(QString());
    W.WriteString(QString());
    WriteFontRecord(W, "Arial", 12, 0, false, false);
    WriteFontRecord(W, "Arial", 10, 0, false, false);
    W.WriteInteger(1);
    W.WriteInteger(-1);
    W.WriteBoolean(true);
}

// Holds the builders for typical data sources. They are members so that the round-trip test can
// run the same setups on objects other than Info.
class SeriendruckRecord : public ::testing::Test
{
protected:
    // The own file's line of record R (the names line for -1).
    static QString Line(const TSeriendruckInfo& S, int32_t R)
    {
        // Joins names or values with a tab, the separator that ThreeConditionsByValue expects in
        // the record of such a source. The result can therefore go to ImportDataBuffer as a line
        // of its data.
        QStringList values;
        for (int32_t f = 0; f < S.FieldCount(); ++f)
            values << (R < 0 ? S.GetFieldName(f) : S.GetRow(R)->Col(f));
        return values.join(QChar(9));
    }

    // Gives the fields adjoining columns of width 10, so three fields start at 0, 10 and 20. Text
    // part, prefix and suffix each sit on a different field, so a value stored with the wrong
    // field or in the wrong member shows up. With two fields there is no suffix.
    void Fields(TSeriendruckInfo& S, const QStringList& Names)
    {
        S.CreateNewFields(Names);
        for (int32_t i = 0; i < S.FieldCount(); ++i) {
            TSDFieldInfo* f = S.GetFieldInfo(i);
            f->FFieldPos = 10 * i;
            f->FFieldLen = 10;
            f->FTextteil = i == 1 ? QStringLiteral("{1,3}") : QString();
            f->FPraefix = i == 0 ? QStringLiteral("Herrn ") : QString();
            f->FSuffix = i == 2 ? QStringLiteral(" €") : QString();
        }
    }

    // Fills condition slot K, counted from 1. The join Opp of slot 1 is set like the others, but
    // the record has no place for it, because there is no earlier condition to join to.
    void Cond(TSeriendruckInfo& S, int32_t K, int32_t Col, SD_CompType Type, const QString& Value,
              SD_CompOpp Opp, const QString& Part = QString(), bool CaseIg = false)
    {
        S.SetCompFldIdx(K, Col);
        S.SetCompType(K, Type);
        S.SetCompValue(K, Value);
        S.SetCompOpp(K, Opp);
        S.SetCompPart(K, Part);
        S.SetCompCaseIg(K, CaseIg);
    }

    // Own data file, three conditions, one sort key, two of three records unselected (the two
    // identical ones), envelope settings changed.
    void ThreeConditions(TSeriendruckInfo& S)
    {
        S.SetFileName(QStringLiteral("/daten/Adressen.txt"));
        Fields(S, {QStringLiteral("Name"), QStringLiteral("Ort"), QStringLiteral("Preis")});
        // Rows 0 and 2 get the same name and leave the other columns as Append made them, so their
        // contents and hence their HashID agree. Row 1 differs and stays selected.
        for (int r = 0; r < 3; ++r) {
            S.Append();
            S.SetFieldValue(r, 0, r == 1 ? QStringLiteral("Weiß") : QStringLiteral("Abt"));
        }
        S.GetRow(0)->SetSelected(false);
        S.GetRow(2)->SetSelected(false);
        S.SetSortFldIdx1(2);
        S.SetSortType1(sdst_Desc);
        // -1 means no second sort key, so the record goes from this -1 straight on to the
        // conditions.
        S.SetSortFldIdx2(-1);
        Cond(S, 1, 0, sdct_SW, QStringLiteral("M"), sdco_AND, QStringLiteral("{A}"), true);
        Cond(S, 2, 1, sdct_GE, QStringLiteral("10"), sdco_OR);
        Cond(S, 3, 2, sdct_HP, QStringLiteral("{x}"), sdco_AND);
        S.SetUseFilter(true);
        S.SetEmpfaenger(QStringLiteral("»Name«\r»Ort«"));
        S.SetAbsender(QStringLiteral("Qor GmbH"));
        // Changes a copy of the font and sets it as a whole. Name, size, colour and style all
        // differ from those of the sender font, so swapping the two fonts in the record would be
        // noticed.
        TFont f = S.EmpfFont();
        f.Name = QStringLiteral("Liberation Serif");
        f.SetSize(14);
        f.Color = 0x0000FF;
        f.Style = fsBold | fsItalic;
        S.SetEmpfFont(f);
        S.SetUmsFormat(3);
        S.SetUmsEinzug(2);
        S.SetManuell(false);
    }

    // Delimited text file, four conditions, two sort keys.
    void FourConditions(TSeriendruckInfo& S)
    {
        S.SetFileType(sdft_Text);
        S.SetFileName(QStringLiteral("/daten/Liste.csv"));
        Fields(S, {QStringLiteral("A"), QStringLiteral("B")});
        // Sets the type once more after CreateNewFields, so that the record is that of a text file
        // whatever type that call leaves behind.
        S.SetFileType(sdft_Text);
        S.SetNamesFirst(false);
        S.SetSeparator(u';');
        S.SetDelimiter(u'"');
        S.SetSortFldIdx1(0);
        S.SetSortFldIdx2(1);
        S.SetSortType2(sdst_Desc);
        Cond(S, 1, 0, sdct_EQ, QStringLiteral("a"), sdco_AND);
        Cond(S, 2, 1, sdct_NE, QStringLiteral("b"), sdco_AND);
        // A condition with an empty value in the middle of the list: it must not be taken for the
        // end, which is marked by the column -1.
        Cond(S, 3, 0, sdct_NU, QString(), sdco_OR);
        Cond(S, 4, 1, sdct_EW, QStringLiteral("z"), sdco_AND, QStringLiteral("{<2}"), true);
        S.SetUseSelected(true);
    }

    // Fixed widths, five conditions.
    void FixedWidths(TSeriendruckInfo& S)
    {
        S.SetFileName(QStringLiteral("/daten/fest.txt"));
        Fields(S, {QStringLiteral("Nr"), QStringLiteral("Text"), QStringLiteral("Preis")});
        S.SetFileType(sdft_Text);
        S.SetFileKind(sdfk_Fix);
        // Fills all five slots with changing values. For k = 1 to 5 the columns are 1, 2, 0, 1, 2,
        // the operators 5 to 9, and the joins OR, AND, OR, AND, OR.
        for (int k = 1; k <= 5; ++k)
            Cond(S, k, k % 3, SD_CompType(k + 4), QString::number(k), k % 2 ? sdco_OR : sdco_AND);
    }

    // Fresh for each test, since GoogleTest builds a new fixture object every time.
    TSeriendruckInfo Info;
};

TEST_F(SeriendruckRecord, NoDataSourceIsOneInteger)
{
    // The type none is 0 and takes two bytes, the tag vaInt8 and the value. Nothing follows it,
    // not even a file name.
    EXPECT_EQ(Record(Info), Bytes({vaInt8, 0}));
    // Reading it changes only the file type.
    ThreeConditions(Info);
    const QByteArray before = Record(Info);
    ASSERT_TRUE(ReadRecord(Info, Bytes({vaInt8, 0}), CurrentFileVersion));
    EXPECT_EQ(Info.FileType(), sdft_None);
    // With the type none the record would again be the single integer and hide everything else.
    // Only after the type is set back can the comparison show that the other settings outlived the
    // read.
    Info.SetFileType(sdft_Data);
    EXPECT_EQ(Record(Info), before);
}

// The record written value by value: the third condition ends with -1, unselected records
// write their identifier each (twice for two identical ones).
TEST_F(SeriendruckRecord, ThreeConditionsByValue)
{
    ThreeConditions(Info);
    // The identifier is asked from the row rather than written as a number, so the test depends on
    // equal content giving equal identifiers and not on how they are computed.
    const int32_t id = Info.GetRow(0)->HashID();
    ASSERT_EQ(Info.GetRow(2)->HashID(), id);
    const QByteArray expected = WrittenBytes([&](TWriter& W) {
        W.WriteInteger(int32_t(sdft_Data));
        W.WriteString(QStringLiteral("/daten/Adressen.txt"));
        // The flag is NamesFirst, whether the first line of the data file holds the names. The
        // field count follows it.
        W.WriteBoolean(true);
        W.WriteInteger(3);
        const char* names[] = {"Name", "Ort", "Preis"};
        // Each field is written with all its values together. Name, position, length, text part,
        // prefix and suffix match what Fields has set; an empty string is written too, since the
        // reader expects a fixed number of values.
        for (int i = 0; i < 3; ++i) {
            W.WriteString(QString::fromLatin1(names[i]));
            W.WriteInteger(i);
            W.WriteInteger(10 * i);
            W.WriteInteger(10);
            W.WriteString(i == 1 ? QStringLiteral("{1,3}") : QString());
            W.WriteString(i == 0 ? QStringLiteral("Herrn ") : QString());
            W.WriteString(i == 2 ? QStringLiteral(" €") : QString());
        }
        W.WriteInteger(int32_t(sdfk_Var));
        // Separator tab and delimiter character 0, as the setup chose neither.
        W.WriteChar(QChar(9));
        W.WriteChar(QChar(0));
        // Sort column 2, descending, then -1 for the missing second key. The 0 after that already
        // belongs to the next part: it is the column of the first condition.
        W.WriteInteger(2);
        W.WriteInteger(int32_t(sdst_Desc));
        W.WriteInteger(-1);
        W.WriteInteger(0);
        // A condition is its column, text part, operator, case flag and value. The first one ends
        // here; the 1 that follows opens the second, which has its join after the value.
        W.WriteString(QStringLiteral("{A}"));
        W.WriteInteger(int32_t(sdct_SW));
        W.WriteBoolean(true);
        W.WriteString(QStringLiteral("M"));
        W.WriteInteger(1);
        W.WriteString(QString());
        W.WriteInteger(int32_t(sdct_GE));
        W.WriteBoolean(false);
        W.WriteString(QStringLiteral("10"));
        W.WriteInteger(int32_t(sdco_OR));
        W.WriteInteger(2);
        W.WriteString(QString());
        W.WriteInteger(int32_t(sdct_HP));
        W.WriteBoolean(false);
        W.WriteString(QStringLiteral("{x}"));
        W.WriteInteger(int32_t(sdco_AND));
        // Stands where the column of a fourth condition would be, and so ends the list.
        W.WriteInteger(-1);
        // UseFilter, then UseSelected. After them each unselected record takes a true and its
        // identifier, and a false closes the list. No count is stored, so the flags are the only
        // way to find the end.
        W.WriteBoolean(true);
        W.WriteBoolean(false);
        W.WriteBoolean(true);
        W.WriteInteger(id);
        W.WriteBoolean(true);
        W.WriteInteger(id);
        W.WriteBoolean(false);
        W.WriteString(QStringLiteral("»Name«\r»Ort«"));
        W.WriteString(QStringLiteral("Qor GmbH"));
        WriteFontRecord(W, "Liberation Serif", 14, 0x0000FF, true, true);
        // The setup leaves the sender font alone, so its colour is taken from Info and the test
        // does not fix which default it is.
        WriteFontRecord(W, "Arial", 10, int32_t(Info.AbsFont().Color), false, false);
        W.WriteInteger(3);
        W.WriteInteger(2);
        W.WriteBoolean(false);
    });
    EXPECT_EQ(Hex(Record(Info)), Hex(expected));
}

// Write, read into a fresh data source, write again: the same bytes, and the settings back.
TEST_F(SeriendruckRecord, RoundTripsByteIdentical)
{
    struct Case
    {
        const char* Name;
        // A std::function, since the lambdas capture the fixture to reach its builders.
        std::function<void(TSeriendruckInfo&)> Setup;
    } cases[] = {
        {"none", [](TSeriendruckInfo&) {}},
        {"three conditions", [this](TSeriendruckInfo& S) { ThreeConditions(S); }},
        {"four conditions", [this](TSeriendruckInfo& S) { FourConditions(S); }},
        {"fixed widths, five conditions", [this](TSeriendruckInfo& S) { FixedWidths(S); }},
        {"old kind",
         [this](TSeriendruckInfo& S) {
             // Selects the two rows again, so the unselected list of this record is empty. The
             // copy of this kind gets no data lines below, and so has no rows with which such a
             // list could be matched.
             ThreeConditions(S);
             S.SetFileType(sdft_Word);
             S.GetRow(0)->SetSelected(true);
             S.GetRow(2)->SetSelected(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSeriendruckInfo source;
        c.Setup(source);
        const QByteArray first = Record(source);
        TSeriendruckInfo copy;
        ASSERT_TRUE(ReadRecord(copy, first, CurrentFileVersion));
        // The data file is loaded after the record, here with its lines reversed.
        if (source.RecordCount() > 0 && source.FileType() != sdft_Word) {
            // The names line has to come first, then the rows from last to first. In these cases
            // only "three conditions" has rows and a type that gets here. The rows arrive as
            // selected or unselected by their identifiers, so the record written afterwards must
            // still name both unselected ones.
            QStringList lines{Line(source, -1)};
            for (int32_t r = source.RecordCount() - 1; r >= 0; --r)
                lines << Line(source, r);
            copy.ImportDataBuffer(lines);
        }
        EXPECT_EQ(Hex(Record(copy)), Hex(first));
        EXPECT_EQ(copy.FileType(), source.FileType());
        // The other types have no field list in their record, so there is nothing to compare for
        // them.
        if (source.FileType() == sdft_Data || source.FileType() == sdft_Text) {
            ASSERT_EQ(copy.FieldCount(), source.FieldCount());
            for (int32_t i = 0; i < copy.FieldCount(); ++i) {
                const TSDFieldInfo* a = copy.GetFieldInfo(i);
                const TSDFieldInfo* b = source.GetFieldInfo(i);
                EXPECT_EQ(a->FFieldName, b->FFieldName);
                EXPECT_EQ(a->FFieldPos, b->FFieldPos);
                EXPECT_EQ(a->FFieldLen, b->FFieldLen);
                EXPECT_EQ(a->FTextteil, b->FTextteil);
                EXPECT_EQ(a->FPraefix, b->FPraefix);
                EXPECT_EQ(a->FSuffix, b->FSuffix);
            }
        }
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(copy.CompFldIdx(k), source.CompFldIdx(k)) << k;
            // A column of -1 ends the conditions. Slots behind it are not part of the record and
            // may differ between the two objects.
            if (source.CompFldIdx(k) < 0)
                break;
            EXPECT_EQ(copy.CompType(k), source.CompType(k)) << k;
            EXPECT_EQ(copy.CompValue(k), source.CompValue(k)) << k;
            EXPECT_EQ(copy.CompPart(k), source.CompPart(k)) << k;
            EXPECT_EQ(copy.CompCaseIg(k), source.CompCaseIg(k)) << k;
            // The join of condition 1 is not stored, so copy keeps its own.
            if (k >= 2) {
                EXPECT_EQ(copy.CompOpp(k), source.CompOpp(k)) << k;
            }
        }
        EXPECT_EQ(copy.EmpfFont().Name, source.EmpfFont().Name);
        EXPECT_EQ(copy.EmpfFont().Size(), source.EmpfFont().Size());
        EXPECT_EQ(copy.EmpfFont().Style, source.EmpfFont().Style);
    }
}

TEST_F(SeriendruckRecord, SortPart)
{
    // No key: only -1; a first key without a second: key, type, -1.
    Info.SetFileType(sdft_Word);
    // The old kind has no field part, so the sort part starts right behind type and file name, and
    // head.size() is its offset.
    const QByteArray none = Record(Info);
    const QByteArray head = WrittenBytes([](TWriter& W) {
        W.WriteInteger(int32_t(sdft_Word));
        W.WriteString(QString());
    });
    // Each small integer takes two bytes. The first -1 says that there is no sort key, the second
    // that there is no condition.
    EXPECT_EQ(Hex(none.mid(head.size(), 4)), Hex(Bytes({vaInt8, 0xFF, vaInt8, 0xFF})));
    Info.SetSortFldIdx1(0);
    Info.SetSortType1(sdst_Desc);
    Info.SetSortFldIdx2(-1);
    Info.SetSortType2(sdst_Desc);
    // Reads as column 0, type 1 (descending), -1 for no second key and -1 for no condition. The
    // type set for the second key does not appear, because without a column it is left out.
    EXPECT_EQ(Hex(Record(Info).mid(head.size(), 8)),
              Hex(Bytes({vaInt8, 0, vaInt8, 1, vaInt8, 0xFF, vaInt8, 0xFF})));
}

// Older forms, built value by value.
TEST_F(SeriendruckRecord, OlderVersions)
{
    // 30: names only, fixed positions after the kind, no text part, no case flag, no switches.
    const QByteArray v30 = WrittenBytes([](TWriter& W) {
        W.WriteInteger(int32_t(sdft_Text));
        W.WriteString(QStringLiteral("/daten/adr.txt"));
        W.WriteBoolean(true);
        W.WriteInteger(2);
        W.WriteString(QStringLiteral("Name"));
        W.WriteString(QStringLiteral("Ort"));
        // With fixed widths, position and length follow in pairs for each field: 0 and 10 for
        // Name, 10 and 20 for Ort. The current form has them in the field list instead.
        W.WriteInteger(int32_t(sdfk_Fix));
        W.WriteInteger(0);
        W.WriteInteger(10);
        W.WriteInteger(10);
        W.WriteInteger(20);
        W.WriteInteger(1);
        W.WriteInteger(int32_t(sdst_Desc));
        W.WriteInteger(-1);
        W.WriteInteger(0);
        // The operator comes right after the column, since this version has no text part, and the
        // value right after the operator, since it has no case flag either.
        W.WriteInteger(int32_t(sdct_SW));
        W.WriteString(QStringLiteral("M"));
        W.WriteInteger(1);
        W.WriteInteger(int32_t(sdct_NN));
        W.WriteString(QString());
        W.WriteInteger(int32_t(sdco_OR));
        W.WriteInteger(-1);
        WriteDefaultEnvelope(W);
    });
    // Both values are set before reading to tell reset from kept: the text part of slot 1 must be
    // emptied because the slot is read, while slot 4 lies behind the last stored condition and
    // must stay.
    Info.SetCompFldIdx(4, 1);
    Info.SetCompPart(1, QStringLiteral("{A}"));
    ASSERT_TRUE(ReadRecord(Info, v30, 30));
    EXPECT_EQ(Info.FileType(), sdft_Text);
    EXPECT_EQ(Info.FileName(), QStringLiteral("/daten/adr.txt"));
    ASSERT_EQ(Info.FieldCount(), 2);
    EXPECT_EQ(Info.GetFieldName(1), QStringLiteral("Ort"));
    EXPECT_EQ(Info.GetFieldInfo(1)->FFieldIdx, 1);
    EXPECT_EQ(Info.GetFieldInfo(1)->FFieldPos, 10);
    EXPECT_EQ(Info.GetFieldInfo(1)->FFieldLen, 20);
    EXPECT_EQ(Info.FileKind(), sdfk_Fix);
    EXPECT_EQ(Info.SortFldIdx1(), 1);
    EXPECT_EQ(Info.SortType1(), sdst_Desc);
    EXPECT_EQ(Info.SortFldIdx2(), -1);
    EXPECT_EQ(Info.CompFldIdx(1), 0);
    EXPECT_EQ(Info.CompPart(1), QString());
    // A condition without a stored case flag is read as ignoring case.
    EXPECT_TRUE(Info.CompCaseIg(1));
    EXPECT_EQ(Info.CompValue(1), QStringLiteral("M"));
    EXPECT_EQ(Info.CompFldIdx(2), 1);
    EXPECT_EQ(Info.CompType(2), sdct_NN);
    EXPECT_EQ(Info.CompOpp(2), sdco_OR);
    EXPECT_TRUE(Info.CompCaseIg(2));
    EXPECT_EQ(Info.CompFldIdx(3), -1);
    EXPECT_EQ(Info.CompFldIdx(4), 1) << "slots after the last condition keep their values";
    // The switches are not in this version. The filter is on because the record holds a condition,
    // and UseSelected is off.
    EXPECT_TRUE(Info.UseFilter());
    EXPECT_FALSE(Info.UseSelected());

    // 33: the text part, still no case flag and no switches; no condition: filter off.
    for (bool withCondition : {true, false}) {
        SCOPED_TRACE(withCondition);
        const QByteArray v33 = WrittenBytes([&](TWriter& W) {
            W.WriteInteger(int32_t(sdft_Data));
            W.WriteString(QStringLiteral("/daten/a.txt"));
            W.WriteBoolean(true);
            W.WriteInteger(1);
            W.WriteString(QStringLiteral("Name"));
            W.WriteInteger(int32_t(sdfk_Var));
            // With the variable kind, separator and delimiter stand where the fixed kind has its
            // positions.
            W.WriteChar(u';');
            W.WriteChar(u'"');
            W.WriteInteger(-1);
            // -1 here ends the conditions before the first one, and the envelope follows at once.
            W.WriteInteger(withCondition ? 0 : -1);
            if (withCondition) {
                W.WriteString(QStringLiteral("{1,2}"));
                W.WriteInteger(int32_t(sdct_EQ));
                W.WriteString(QStringLiteral("Mü"));
                W.WriteInteger(-1);
            }
            WriteDefaultEnvelope(W);
        });
        TSeriendruckInfo s;
        // Set beforehand, so that the false expected after reading proves that the old form resets
        // the switch and does not just leave it.
        s.SetUseSelected(true);
        ASSERT_TRUE(ReadRecord(s, v33, 33));
        EXPECT_EQ(s.Separator(), QChar(u';'));
        EXPECT_EQ(s.Delimiter(), QChar(u'"'));
        EXPECT_EQ(s.UseFilter(), withCondition);
        EXPECT_FALSE(s.UseSelected());
        if (withCondition) {
            EXPECT_EQ(s.CompPart(1), QStringLiteral("{1,2}"));
            EXPECT_TRUE(s.CompCaseIg(1));
            EXPECT_EQ(s.CompValue(1), QStringLiteral("Mü"));
        }
    }

    // 34: case flags, switches and the unselected list; names only and fixed positions after
    // the kind still.
    const QByteArray v34 = WrittenBytes([](TWriter& W) {
        W.WriteInteger(int32_t(sdft_Text));
        W.WriteString(QStringLiteral("/daten/f.txt"));
        W.WriteBoolean(false);
        W.WriteInteger(1);
        W.WriteString(QStringLiteral("Nr"));
        W.WriteInteger(int32_t(sdfk_Fix));
        W.WriteInteger(3);
        W.WriteInteger(5);
        W.WriteInteger(-1);
        W.WriteInteger(0);
        W.WriteString(QString());
        W.WriteInteger(int32_t(sdct_LT));
        W.WriteBoolean(false);
        W.WriteString(QStringLiteral("5"));
        W.WriteInteger(-1);
        // From this version on the switches are stored: the filter is off although there is a
        // condition, unlike in the older forms, where the condition turns it on.
        W.WriteBoolean(false);
        W.WriteBoolean(true);
        W.WriteBoolean(true);
        // Identifiers may be negative, so the end of this list cannot be marked with -1 as it is
        // for the conditions. The flag before each one does that.
        W.WriteInteger(-7);
        W.WriteBoolean(true);
        W.WriteInteger(123456789);
        W.WriteBoolean(false);
        WriteDefaultEnvelope(W);
    });
    TSeriendruckInfo s;
    ASSERT_TRUE(ReadRecord(s, v34, 34));
    EXPECT_FALSE(s.NamesFirst());
    EXPECT_EQ(s.GetFieldInfo(0)->FFieldPos, 3);
    EXPECT_EQ(s.GetFieldInfo(0)->FFieldLen, 5);
    EXPECT_FALSE(s.CompCaseIg(1));
    EXPECT_EQ(s.CompType(1), sdct_LT);
    EXPECT_FALSE(s.UseFilter());
    EXPECT_TRUE(s.UseSelected());
    // Written again in the current form, it reads back the same.
    TSeriendruckInfo again;
    // s was read from version 34 and is written in the current form, which has the positions in
    // the field list. The length 5 must survive that move.
    ASSERT_TRUE(ReadRecord(again, Record(s), CurrentFileVersion));
    EXPECT_EQ(Hex(Record(again)), Hex(Record(s)));
    EXPECT_EQ(again.GetFieldInfo(0)->FFieldLen, 5);
}

// The layout keeps the selection by content: a record unselected before saving is unselected
// again wherever it stands in the file, and a changed record is selected.
TEST_F(SeriendruckRecord, SelectionFollowsTheContent)
{
    Info.CreateNewFields({QStringLiteral("Name"), QStringLiteral("Ort")});
    const QStringList rows = {QStringLiteral("Abt\tKiel"), QStringLiteral("Bode\tUlm"),
                              QStringLiteral("Carl\tUlm")};
    Info.ImportDataBuffer(QStringList{Line(Info, -1)} + rows);
    ASSERT_EQ(Info.RecordCount(), 3);
    // Just one row, "Abt" and "Carl" stay selected; its identifier is the only one in the record.
    Info.GetRow(1)->SetSelected(false);

    TSeriendruckInfo reopened;
    ASSERT_TRUE(ReadRecord(reopened, Record(Info), CurrentFileVersion));
    // Read comes before the import, so the identifiers have to wait for the rows. The new lines
    // hold an unknown row, the unselected one twice and once more with a changed last character.
    reopened.ImportDataBuffer({Line(Info, -1), QStringLiteral("Dorn\tAue"), rows[2], rows[1], rows[1],
                               QStringLiteral("Bode\tUlm!"), rows[0]});
    std::vector<bool> selected;
    for (int32_t r = 0; r < reopened.RecordCount(); ++r)
        selected.push_back(reopened.GetRow(r)->Selected());
    // Both copies of "Bode, Ulm" are unselected, at rows 2 and 3, though the record names the
    // content once. "Ulm!" has another identifier and stays selected.
    EXPECT_EQ(selected, (std::vector<bool>{true, true, false, false, true, true}));
    EXPECT_TRUE(reopened.HasUnselected());
    reopened.SetUseSelected(true);
    // Rows 0, 1, 4 and 5 remain, so position 2 of the filtered list is row 4.
    EXPECT_EQ(reopened.FilteredCount(), 4);
    EXPECT_EQ(reopened.GetFiltered(2), 4);
}

// A font size beyond any font reads, pulled into a range whose pixel height stays an integer.
TEST_F(SeriendruckRecord, HugeFontSizeIsPulledIn)
{
    // Both ends of the integer range: a conversion from points to pixels would overflow with
    // either, and the sign must be kept when the size is pulled in.
    for (int32_t size : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
        const QByteArray bytes = WrittenBytes([&](TWriter& W) {
            W.WriteInteger(int32_t(sdft_Word));
            W.WriteString(QString());
            // No sort key, no condition, both switches off and an empty unselected list, so that
            // the font is the only unusual value.
            W.WriteInteger(-1);
            W.WriteInteger(-1);
            W.WriteBoolean(false);
            W.WriteBoolean(false);
            W.WriteBoolean(false);
            W.WriteString(QString());
            W.WriteString(QString());
            WriteFontRecord(W, "Arial", size, 0, false, false);
            WriteFontRecord(W, "Arial", 10, 0, false, false);
            W.WriteInteger(1);
            W.WriteInteger(-1);
            W.WriteBoolean(true);
        });
        ASSERT_TRUE(ReadRecord(Info, bytes, CurrentFileVersion));
        EXPECT_EQ(Info.EmpfFont().Size(), size > 0 ? 1000000 : -1000000);
    }
}

// Damaged records end with the read error, and the data source keeps its settings.
TEST_F(SeriendruckRecord, HostileRecordsRaiseTheReadError)
{
    TSeriendruckInfo full;
    // The valid record is built to contain every part: fields, the separator characters of the
    // variable kind, five conditions and an unselected row. Cutting it at each byte then reaches
    // all of them.
    FixedWidths(full);
    full.SetFileKind(sdfk_Var);
    full.Append();
    full.GetRow(0)->SetSelected(false);
    const QByteArray good = Record(full);

    const int32_t maxInt = std::numeric_limits<int32_t>::max();
    // Takes the type as a plain integer, so that values outside the enumeration can be written.
    auto header = [](TWriter& W, int32_t Type) {
        W.WriteInteger(Type);
        W.WriteString(QStringLiteral("x"));
    };
    // Valid remainder for a record whose damage lies before it. Without it a missed check would
    // still end in a read error at the end of the data, and the case would prove nothing.
    auto afterFields = [](TWriter& W) {
        W.WriteInteger(-1);
        W.WriteInteger(-1);
        W.WriteBoolean(false);
        W.WriteBoolean(false);
        W.WriteBoolean(false);
        WriteDefaultEnvelope(W);
    };
    // Writes the two characters as strings, since WriteChar could not produce the lengths 0 and 2
    // that the cases need.
    auto withKind = [&](int32_t Kind, const QString& Sep, const QString& Delim) {
        return WrittenBytes([&](TWriter& W) {
            header(W, sdft_Data);
            W.WriteBoolean(true);
            W.WriteInteger(0);
            W.WriteInteger(Kind);
            W.WriteString(Sep);
            W.WriteString(Delim);
            afterFields(W);
        });
    };
    // Two conditions are needed, because only from the second on is there a join. The first is
    // valid; Type and Opp go into the second, and the rest is complete again.
    auto withCondition = [&](int32_t Type, int32_t Opp) {
        return WrittenBytes([&](TWriter& W) {
            header(W, sdft_Word);
            W.WriteInteger(-1);
            W.WriteInteger(0);
            W.WriteString(QString());
            W.WriteInteger(int32_t(sdct_EQ));
            W.WriteBoolean(true);
            W.WriteString(QString());
            W.WriteInteger(0);
            W.WriteString(QString());
            W.WriteInteger(Type);
            W.WriteBoolean(true);
            W.WriteString(QString());
            W.WriteInteger(Opp);
            W.WriteInteger(-1);
            W.WriteBoolean(false);
            W.WriteBoolean(false);
            W.WriteBoolean(false);
            WriteDefaultEnvelope(W);
        });
    };
    struct Case
    {
        const char* Name;
        QByteArray Bytes;
        int32_t Fv;
        bool Sequential;
    } cases[] = {
        {"file type 4", WrittenBytes([&](TWriter& W) { header(W, 4); }), 37, false},
        {"file type -1", WrittenBytes([&](TWriter& W) { header(W, -1); }), 37, false},
        {"file type as a string", WrittenBytes([](TWriter& W) { W.WriteString(QStringLiteral("1")); }), 37,
         false},
        {"huge field count", WrittenBytes([&](TWriter& W) {
                                 // The count claims far more fields than there are bytes. The
                                 // valid record behind it gives the reader something to go on
                                 // with.
                                 header(W, sdft_Data);
                                 W.WriteBoolean(true);
                                 W.WriteInteger(maxInt);
                             }) + good,
         37, false},
        {"huge name count", WrittenBytes([&](TWriter& W) {
                                // The same count for version 30, where only the names are listed,
                                // which is a separate form of the field part.
                                header(W, sdft_Data);
                                W.WriteBoolean(true);
                                W.WriteInteger(maxInt);
                            }) + good,
         30, false},
        {"huge count, stream of unknown size", WrittenBytes([&](TWriter& W) {
                                                   // Here the length of the stream is unknown, so the
                                                   // count cannot be checked against it and the error
                                                   // has to come while reading.
                                                   header(W, sdft_Data);
                                                   W.WriteBoolean(true);
                                                   W.WriteInteger(maxInt);
                                               }) + good,
         37, true},
        {"negative field count", WrittenBytes([&](TWriter& W) {
                                     header(W, sdft_Text);
                                     W.WriteBoolean(true);
                                     W.WriteInteger(-1);
                                 }) + good,
         37, false},
        {"file kind 2", withKind(2, QStringLiteral(";"), QStringLiteral(";")), 37, false},
        {"separator of two characters", withKind(sdfk_Var, QStringLiteral(";;"), QStringLiteral("\"")), 37,
         false},
        {"empty delimiter", withKind(sdfk_Var, QStringLiteral(";"), QString()), 37, false},
        {"sort type 2", WrittenBytes([&](TWriter& W) {
             header(W, sdft_Word);
             W.WriteInteger(0);
             W.WriteInteger(2);
         }),
         37, false},
        {"second sort type -1", WrittenBytes([&](TWriter& W) {
             // The first key is valid, so the reader gets as far as the type of the second.
             header(W, sdft_Word);
             W.WriteInteger(0);
             W.WriteInteger(0);
             W.WriteInteger(1);
             W.WriteInteger(-1);
         }),
         37, false},
        {"operator 11", withCondition(11, sdco_AND), 37, false},
        {"operator -1", withCondition(-1, sdco_AND), 37, false},
        {"join 2", withCondition(sdct_EQ, 2), 37, false},
        {"boolean for an integer", WrittenBytes([&](TWriter& W) {
             header(W, sdft_Word);
             W.WriteBoolean(true);
         }),
         37, false},
        {"unselected list without its end", WrittenBytes([&](TWriter& W) {
             header(W, sdft_Word);
             W.WriteInteger(-1);
             W.WriteInteger(-1);
             W.WriteBoolean(true);
             W.WriteBoolean(true);
             // All 1000 entries are valid. The data stops where the next flag should be, so the
             // list must end with the error and not be taken as finished.
             for (int i = 0; i < 1000; ++i) {
                 W.WriteBoolean(true);
                 W.WriteInteger(i);
             }
         }),
         37, false},
    };
    // Truncation at every byte.
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // n = 0 is the empty stream and the last case lacks a single byte. Odd lengths go through the
    // sequential stream, even ones through the buffer.
    for (qsizetype n = 0; n < good.size(); ++n)
        all.push_back({"truncated", good.left(n), 37, n % 2 == 1});
    // The valid record itself reads, so the cases above fail for their damage only.
    {
        TSeriendruckInfo s;
        EXPECT_TRUE(ReadRecord(s, good, 37));
        EXPECT_TRUE(ReadRecord(s, good, 37, true));
    }

    // Info holds other settings than the damaged records, so any value taken over from them would
    // change its bytes.
    ThreeConditions(Info);
    const QByteArray before = Record(Info);
    for (const Case& c : all) {
        SCOPED_TRACE(testing::Message() << c.Name << " (" << c.Bytes.size() << " bytes)");
        EXPECT_THROW(ReadRecord(Info, c.Bytes, c.Fv, c.Sequential), EReadError);
        // Holds only if Read takes over nothing before the whole record has been read. Info is
        // reused for all cases, so a change would show up in the later ones too.
        EXPECT_EQ(Record(Info), before);
    }
}

} // namespace

} // namespace SeriendruckRecordTest
