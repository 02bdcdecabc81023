// The settings record of the serial-print data source in the layout file.

#include "variables/Seriendruck.h"

#include "foundation/Filer.h"
#include "foundation/RecordFields.h"
#include "foundation/ProgGlobals.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Stores the settings as one sequential record and reads it back, including the shorter forms of
// older file versions. The record has no field tags: earlier values decide which ones follow, so
// Write and Read must keep the same order and the same conditions. Read collects everything in
// locals, checks counts and ordinals on the way and assigns the members last. Selection is stored
// as the hash IDs of the unselected rows, which ApplyUnselected later looks up.
constexpr int32_t MaxFontPoints = 1000000;

[[noreturn]] void InvalidValue()
{
    ThrowInvalidValue();
}

// An enumeration value: its ordinal must lie in 0 … Count − 1.
template <class E> E ReadEnum(TReader& Reader, int32_t Count)
{
    // Callers pass the last enumerator plus one, so an enumerator added behind it is refused until
    // those calls are adapted.
    return static_cast<E>(ReadOrdinal(Reader, Count - 1, TOrdinalOutside::ValueError));
}

// A Char: a string of exactly one character.
QChar ReadOneChar(TReader& Reader)
{
    const QString s = Reader.ReadString();
    // The size counts UTF-16 units, so a character stored as a surrogate pair is refused like an
    // empty string.
    if (s.size() != 1)
        InvalidValue();
    return s.at(0);
}

// A count of items of at least MinBytes each: negative or beyond the rest of the stream is
// damage.
int32_t ReadCount(TReader& Reader, int32_t MinBytes)
{
    const int32_t n = Reader.ReadInteger();
    const qint64 left = Reader.KnownRemaining();
    // The product is formed in 64 bits, as a damaged count could overflow 32. A count of 1000 at
    // 14 bytes needs 14000; with 500 left it fails before anything is allocated. A negative
    // remainder skips this part of the check.
    if (n < 0 || (left >= 0 && qint64(n) * MinBytes > left))
        InvalidValue();
    return n;
}

// The font record; a size far beyond any font is pulled into range, as the pixel height
// it gives must stay an integer.
void ReadFontRecord(TReader& Reader, TFont& Font)
{
    Font.Name = Reader.ReadString();
    Font.SetSize(std::clamp(Reader.ReadInteger(), -MaxFontPoints, MaxFontPoints));
    Font.Color = TColor(Reader.ReadInteger());
    Font.Style = ReadFontStyleBits(Reader);
}

// The smallest encodings: a short string is two bytes, an Int8 two, a Boolean one.
constexpr int32_t MinNameBytes = 2;
// Four strings and three integers at two bytes each: 8 + 6 = 14. A change to the field record must
// be carried over here.
constexpr int32_t MinFieldRecordBytes = 14;

} // namespace

// Reads in exactly the order in which Write puts the values out.
TSDFieldInfo::TSDFieldInfo(TReader& Reader)
{
    FFieldName = Reader.ReadString();
    FFieldIdx = Reader.ReadInteger();
    FFieldPos = Reader.ReadInteger();
    FFieldLen = Reader.ReadInteger();
    FTextteil = Reader.ReadString();
    FPraefix = Reader.ReadString();
    FSuffix = Reader.ReadString();
}

void TSDFieldInfo::Write(TWriter& Writer) const
{
    Writer.WriteString(FFieldName);
    Writer.WriteInteger(FFieldIdx);
    Writer.WriteInteger(FFieldPos);
    Writer.WriteInteger(FFieldLen);
    Writer.WriteString(FTextteil);
    Writer.WriteString(FPraefix);
    Writer.WriteString(FSuffix);
}

void TSeriendruckInfo::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FFileType));
    // Without a file type the record consists of this one value, and Read stops at the same point.
    if (FFileType == sdft_None)
        return;
    Writer.WriteString(FFileName);
    if (FFileType == sdft_Data || FFileType == sdft_Text) {
        Writer.WriteBoolean(FNamesFirst);
        Writer.WriteInteger(FieldCount());
        for (int32_t i = 0; i < FieldCount(); ++i)
            FFieldInfos.Items(i)->Write(Writer);
        Writer.WriteInteger(int32_t(FFileKind));
        // The two characters exist in the record only for this kind; Read makes the same
        // distinction.
        if (FFileKind == sdfk_Var) {
            Writer.WriteChar(FSeparator);
            Writer.WriteChar(FDelimiter);
        }
    }

    Writer.WriteInteger(FSortFldIdx1);
    // The levels are nested: without a first sort field, neither a direction nor a second field is
    // written.
    if (FSortFldIdx1 >= 0) {
        Writer.WriteInteger(int32_t(FSortType1));
        Writer.WriteInteger(FSortFldIdx2);
        if (FSortFldIdx2 >= 0)
            Writer.WriteInteger(int32_t(FSortType2));
    }

    // Each condition ends with the field index of the next one, which follows while it is in use.
    Writer.WriteInteger(FCompFldIdx[0]);
    // One condition on field 3 gives 3, part, type, case flag, value, -1. After the last slot no
    // index follows, and Read stops at the same bound.
    for (size_t k = 0; k < size_t(MaxConditions) && FCompFldIdx[k] >= 0; ++k) {
        Writer.WriteString(FCompPart[k]);
        Writer.WriteInteger(int32_t(FCompType[k]));
        Writer.WriteBoolean(FCompCaseIg[k]);
        Writer.WriteString(FCompValue[k]);
        // The operator links a condition to the one before it, so the first has none.
        if (k >= 1)
            Writer.WriteInteger(int32_t(FCompOpp[k]));
        if (k + 1 < size_t(MaxConditions))
            Writer.WriteInteger(FCompFldIdx[k + 1]);
    }

    Writer.WriteBoolean(FUseFilter);
    Writer.WriteBoolean(FUseSelected);
    // A list without a count: true precedes each hash ID and a single false closes it, even when
    // no row is unselected.
    for (int32_t i = 0; i < FFieldValues->RowCount(); ++i) {
        const TDynStringRow* row = FFieldValues->Rows(i);
        if (!row->Selected()) {
            Writer.WriteBoolean(true);
            Writer.WriteInteger(row->HashID());
        }
    }
    Writer.WriteBoolean(false);

    Writer.WriteString(FEmpfaenger);
    Writer.WriteString(FAbsender);
    WriteFont(Writer, FEmpfFont);
    WriteFont(Writer, FAbsFont);
    Writer.WriteInteger(FUmsFormat);
    Writer.WriteInteger(FUmsEinzug);
    Writer.WriteBoolean(FManuell);
}

void TSeriendruckInfo::Read(TReader& Reader)
{
    Read(Reader, Reader.FileVersion());
}

// Everything is read first and taken over at the end, so a damaged record changes nothing.
void TSeriendruckInfo::Read(TReader& Reader, int32_t FileVersion)
{
    const auto fileType = ReadEnum<SD_FileType>(Reader, sdft_Word + 1);
    if (fileType == sdft_None) {
        // Only the type changes; the other settings keep their values.
        FFileType = sdft_None;
        return;
    }
    const QString fileName = Reader.ReadString();

    const bool withFields = fileType == sdft_Data || fileType == sdft_Text;
    // The locals start from the current members, so whatever the record leaves out keeps its value
    // when they are assigned back.
    bool namesFirst = FNamesFirst;
    std::vector<std::unique_ptr<TSDFieldInfo>> fields;
    SD_FileKind fileKind = FFileKind;
    QChar separator = FSeparator;
    QChar delimiter = FDelimiter;
    if (withFields) {
        namesFirst = Reader.ReadBoolean();
        // Before version 35 a field is only a name, so the smallest size per item differs.
        const int32_t n = ReadCount(Reader, FileVersion >= 35 ? MinFieldRecordBytes : MinNameBytes);
        for (int32_t i = 0; i < n; ++i) {
            if (FileVersion >= 35)
                fields.push_back(std::make_unique<TSDFieldInfo>(Reader));
            else
                fields.push_back(std::make_unique<TSDFieldInfo>(Reader.ReadString(), i));
        }
        fileKind = ReadEnum<SD_FileKind>(Reader, sdfk_Var + 1);
        if (fileKind == sdfk_Var) {
            separator = ReadOneChar(Reader);
            delimiter = ReadOneChar(Reader);
        } else if (FileVersion < 35) {
            // In these versions position and length come after the file kind, as one pair per
            // field, so they are added to the fields already created.
            for (auto& field : fields) {
                field->FFieldPos = Reader.ReadInteger();
                field->FFieldLen = Reader.ReadInteger();
            }
        }
    }

    int32_t sortFldIdx1 = Reader.ReadInteger();
    SD_SortType sortType1 = FSortType1;
    int32_t sortFldIdx2 = FSortFldIdx2;
    SD_SortType sortType2 = FSortType2;
    if (sortFldIdx1 >= 0) {
        sortType1 = ReadEnum<SD_SortType>(Reader, sdst_Desc + 1);
        sortFldIdx2 = Reader.ReadInteger();
        if (sortFldIdx2 >= 0)
            sortType2 = ReadEnum<SD_SortType>(Reader, sdst_Desc + 1);
    }

    // Slots the record does not reach keep old contents. With old indices 2, 4, 6 and one stored
    // condition on field 3, the result is 3, -1, 6; the 6 has no effect because the loops stop at
    // the first negative index.
    auto compFldIdx = FCompFldIdx;
    auto compPart = FCompPart;
    auto compType = FCompType;
    auto compCaseIg = FCompCaseIg;
    auto compValue = FCompValue;
    auto compOpp = FCompOpp;
    compFldIdx[0] = Reader.ReadInteger();
    for (size_t k = 0; k < size_t(MaxConditions) && compFldIdx[k] >= 0; ++k) {
        compPart[k] = FileVersion > 30 ? Reader.ReadString() : QString();
        compType[k] = ReadEnum<SD_CompType>(Reader, sdct_EW + 1);
        // Records before version 34 have no case flag and are read as ignoring case.
        compCaseIg[k] = FileVersion >= 34 ? Reader.ReadBoolean() : true;
        compValue[k] = Reader.ReadString();
        if (k >= 1)
            compOpp[k] = ReadEnum<SD_CompOpp>(Reader, sdco_OR + 1);
        if (k + 1 < size_t(MaxConditions))
            compFldIdx[k + 1] = Reader.ReadInteger();
    }

    // Older records have no switch for the filter, so it is on as soon as there is a condition.
    bool useFilter = compFldIdx[0] >= 0;
    bool useSelected = false;
    std::vector<int32_t> unselected;
    if (FileVersion >= 34) {
        useFilter = Reader.ReadBoolean();
        useSelected = Reader.ReadBoolean();
        while (Reader.ReadBoolean())
            unselected.push_back(Reader.ReadInteger());
        // ApplyUnselected searches this list by bisection and relies on the order.
        std::sort(unselected.begin(), unselected.end());
    }

    const QString empfaenger = Reader.ReadString();
    const QString absender = Reader.ReadString();
    // Copies, so a failure halfway through leaves the members alone, and font properties outside
    // the record are kept.
    TFont empfFont = FEmpfFont;
    TFont absFont = FAbsFont;
    ReadFontRecord(Reader, empfFont);
    ReadFontRecord(Reader, absFont);
    const int32_t umsFormat = Reader.ReadInteger();
    const int32_t umsEinzug = Reader.ReadInteger();
    const bool manuell = Reader.ReadBoolean();

    // From here on nothing is read, so a damaged stream can no longer interrupt the takeover.
    // FFiltered is not rebuilt here; that takes a call of GetFilteredRecords.
    FFileType = fileType;
    FFileName = fileName;
    if (withFields) {
        FNamesFirst = namesFirst;
        FFieldInfos.Clear();
        // Until this point the unique_ptrs own the fields and free them if reading throws; release
        // hands each one to the list.
        for (auto& field : fields)
            FFieldInfos.Add(field.release());
        FFileKind = fileKind;
        FSeparator = separator;
        FDelimiter = delimiter;
    }
    FSortFldIdx1 = sortFldIdx1;
    FSortType1 = sortType1;
    FSortFldIdx2 = sortFldIdx2;
    FSortType2 = sortType2;
    FCompFldIdx = compFldIdx;
    FCompPart = compPart;
    FCompType = compType;
    FCompCaseIg = compCaseIg;
    FCompValue = compValue;
    FCompOpp = compOpp;
    FUseFilter = useFilter;
    FUseSelected = useSelected;
    FUnselected.swap(unselected);
    FEmpfaenger = empfaenger;
    FAbsender = absender;
    FEmpfFont = empfFont;
    FAbsFont = absFont;
    FUmsFormat = umsFormat;
    FUmsEinzug = umsEinzug;
    FManuell = manuell;
}
