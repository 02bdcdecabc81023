#pragma once

// The serial-print data source: the data file and its fields, all records, filter, sort and
// selection, the two cursors, and the replacement of field references »Name« in texts.

#include "document/LabelSheet.h"
#include "foundation/DynStringTabs.h"
#include "foundation/Exceptions.h"
#include "foundation/ObjPool.h"
#include "platform/win/Canvas.h"
#include "document/SeriendruckDaten.h"

#include <QtCore/QChar>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QFontMetrics;
class QObject;
class TGPBitmap;
class TReader;
class TStrings;
struct TPaintContext;
class TWriter;

enum SD_FileType
{
    sdft_None,
    sdft_Data,
    sdft_Text,
    sdft_Word
};

enum SD_FileKind
{
    sdfk_Fix,
    sdfk_Var
};

enum SD_SortType
{
    sdst_Asc,
    sdst_Desc
};

enum SD_CompType
{
    sdct_EQ,
    sdct_NE,
    sdct_LT,
    sdct_GT,
    sdct_LE,
    sdct_GE,
    sdct_NU,
    sdct_NN,
    sdct_SW,
    sdct_HP,
    sdct_EW
};

enum SD_CompOpp
{
    sdco_AND,
    sdco_OR
};

enum SD_Error
{
    sdeNoError,
    sdeNoFile,
    sdeNoWordDS,
    sdeTooLarge // the file is over the size a data source may have
};

enum SD_ValueError
{
    sdveNoError,
    sdveNoRecord,
    sdveFieldError
};

// Writing the own data file was refused: the file was neither created, chosen nor confirmed
// in this run. The caller asks, calls AllowDataFileWrite and tries again.
class ESDWriteRefused : public EFileError
{
public:
    using EFileError::EFileError;
};

using TSDNotifyEvent = std::function<void(QObject* Sender)>;

// One data field: one column of the records.
class TSDFieldInfo
{
public:
    TSDFieldInfo(const QString& FieldName, int32_t FieldIdx);
    // The data-field record.
    explicit TSDFieldInfo(TReader& Reader);
    void Write(TWriter& Writer) const;

    // Prefix + the value through the text part + suffix.
    QString ChangeValue(const QString& Value) const;

    const QString& FieldName() const { return FFieldName; }
    void SetFieldName(const QString& Value) { FFieldName = Value; }

    QString FFieldName;
    int32_t FFieldIdx = 0;
    int32_t FFieldPos = 0; // fixed widths: characters before the field
    int32_t FFieldLen = 0; // fixed widths: characters of the field
    QString FTextteil;     // chain of text functions in braces; empty = none
    QString FPraefix;
    QString FSuffix;
};

class TSeriendruckInfo : public TSeriendruckDaten, public TLayoutDaten
{
public:
    // Conditions 1 to 5 are addressed by k = 1 … 5.
    static constexpr int32_t MaxConditions = 5;

    TSeriendruckInfo();
    ~TSeriendruckInfo() override;
    TSeriendruckInfo(const TSeriendruckInfo&) = delete;
    TSeriendruckInfo& operator=(const TSeriendruckInfo&) = delete;

    // --- properties
    SD_FileType FileType() const { return FFileType; }
    void SetFileType(SD_FileType Value) { FFileType = Value; }
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& Value) { FFileName = Value; }
    SD_FileKind FileKind() const { return FFileKind; }
    void SetFileKind(SD_FileKind Value) { FFileKind = Value; }
    bool NamesFirst() const { return FNamesFirst; }
    void SetNamesFirst(bool Value) { FNamesFirst = Value; }
    QChar Separator() const { return FSeparator; }
    void SetSeparator(QChar Value) { FSeparator = Value; }
    QChar Delimiter() const { return FDelimiter; }
    void SetDelimiter(QChar Value) { FDelimiter = Value; }

    int32_t SortFldIdx1() const { return FSortFldIdx1; }
    void SetSortFldIdx1(int32_t Value) { FSortFldIdx1 = Value; }
    int32_t SortFldIdx2() const { return FSortFldIdx2; }
    void SetSortFldIdx2(int32_t Value) { FSortFldIdx2 = Value; }
    SD_SortType SortType1() const { return FSortType1; }
    void SetSortType1(SD_SortType Value) { FSortType1 = Value; }
    SD_SortType SortType2() const { return FSortType2; }
    void SetSortType2(SD_SortType Value) { FSortType2 = Value; }

    // Condition k (1 … 5); k outside reads the defaults and writes nothing.
    int32_t CompFldIdx(int32_t k) const;
    void SetCompFldIdx(int32_t k, int32_t Value);
    QString CompPart(int32_t k) const;
    void SetCompPart(int32_t k, const QString& Value);
    SD_CompType CompType(int32_t k) const;
    void SetCompType(int32_t k, SD_CompType Value);
    bool CompCaseIg(int32_t k) const;
    void SetCompCaseIg(int32_t k, bool Value);
    QString CompValue(int32_t k) const;
    void SetCompValue(int32_t k, const QString& Value);
    // Join of condition k (2 … 5) with the conditions before it.
    SD_CompOpp CompOpp(int32_t k) const;
    void SetCompOpp(int32_t k, SD_CompOpp Value);

    bool UseFilter() const { return FUseFilter; }
    // A changed value rebuilds the filtered list.
    void SetUseFilter(bool Value);
    bool UseSelected() const { return FUseSelected; }
    void SetUseSelected(bool Value);

    const QString& Empfaenger() const { return FEmpfaenger; }
    void SetEmpfaenger(const QString& Value) { FEmpfaenger = Value; }
    const QString& Absender() const { return FAbsender; }
    void SetAbsender(const QString& Value) { FAbsender = Value; }
    const TFont& EmpfFont() const { return FEmpfFont; }
    void SetEmpfFont(const TFont& Value) { FEmpfFont = Value; }
    const TFont& AbsFont() const { return FAbsFont; }
    void SetAbsFont(const TFont& Value) { FAbsFont = Value; }
    int32_t UmsFormat() const { return FUmsFormat; }
    void SetUmsFormat(int32_t Value) { FUmsFormat = Value; }
    int32_t UmsEinzug() const { return FUmsEinzug; }
    void SetUmsEinzug(int32_t Value) { FUmsEinzug = Value; }
    bool Manuell() const { return FManuell; }
    void SetManuell(bool Value) { FManuell = Value; }

    // FilteredNo: FRecordNo while the filtered list is empty; written unchanged.
    int32_t GetFilteredNo() const override;
    void SetFilteredNo(int32_t Value) override { FFilteredNo = Value; }
    int32_t RecordNo() const { return FRecordNo; }
    // Clamped to 0 … RecordCount − 1 (-1 without records).
    void SetRecordNo(int32_t Value);
    bool EditMode() const { return FEditMode; }
    void SetEditMode(bool Value) { FEditMode = Value; }
    bool IsPrinting() const { return FIsPrinting; }
    void SetIsPrinting(bool Value) { FIsPrinting = Value; }
    bool MustSave() const { return FMustSave; }
    void SetMustSave(bool Value) { FMustSave = Value; }
    SD_Error LastError() const { return FLastError; }

    int32_t FieldCount() const;
    int32_t RecordCount() const;
    // The smaller of the filtered list's length and RecordCount.
    int32_t GetFilteredCount() const override;
    int32_t FilteredCount() const { return GetFilteredCount(); }

    // --- creation and clearing
    void SetDefault();
    void ClearOptions();
    void ClearFixInfos();
    // Removes fields, records and options; file name, switches and envelope settings stay.
    void Trennen();
    bool IsOpen() const;

    // --- structure
    void CreateNewFields(const QStringList& NewFields);
    void AppendField(const QString& Name);
    void DeleteField(int32_t Index);
    QString GetFieldName(int32_t Idx) const;
    void SetFieldName(int32_t Idx, const QString& Value);
    TSDFieldInfo* GetField(int32_t Idx) const;
    TSDFieldInfo* GetFieldInfo(int32_t Idx) const;
    // Names compare without regard to the case of A to Z only.
    int32_t FindFieldNo(const QString& Field) const;
    void FillStrings(TStrings& Strings) const;

    // --- records
    void Append();
    void InsertRecord(int32_t RecNo);
    void DeleteRecord(int32_t RecNo);
    // Trimmed; TAB, CR and LF inside become blanks.
    void SetFieldValue(int32_t RecordNo, int32_t FieldNo, const QString& NewValue);
    // Through the field's ChangeValue; "??? R=%d, F=%d ???" for indexes out of range.
    QString GetFieldValue(int32_t RecordNo, int32_t FieldNo) const;
    QString GetValue(int32_t FieldIdx) const;
    TDynStringRow* GetRow(int32_t Idx) const;
    TDynStringRow* GetFilteredRow(int32_t Idx) const;

    // --- cursors
    // The record at filtered position Index; -2 when records exist but none stands there, -1 beyond.
    int32_t GetFiltered(int32_t Index) const;
    bool IsFirstFiltered() const;
    bool IsLastFiltered() const;
    bool IsFirstRecord() const;
    bool IsLastRecord() const;
    bool MoveTo(const TDynStringRow* Row);
    void SyncFiltered();

    // --- field references and values
    QString GetValues(const QString& OrgText, int32_t RecNo) const;
    QString GetText(const QString& OrgText) const;
    QString GetOutText(const QString& OrgText) const;
    // «Name» in the design view or without a record, else the value.
    QString GetValue(const QString& VarName) const;
    QString ValueOfName(const QString& Name) const;
    // As above for the record and mode a paint context carries: a printing context shows the
    // values of its record (its Satz; -1 the current one), any other the design view's state.
    QString GetText(const QString& OrgText, const TPaintContext& Context) const;
    QString GetOutText(const QString& OrgText, const TPaintContext& Context) const;
    QString GetValue(const QString& VarName, const TPaintContext& Context) const;
    bool ZeigtWerte(const TPaintContext& Context) const;
    SD_ValueError GetFieldValue(const QString& Fieldname, QString& FieldValue) const;
    // Of the context's record (its Satz; -1 the current one).
    SD_ValueError GetFieldValue(const QString& Fieldname, QString& FieldValue,
                                const TPaintContext& Context) const;

    // --- display
    QString GetFilteredHintStr(int32_t Index) const;
    int32_t GetMaxColWidth(const QFontMetrics& Canvas, int32_t ACol, bool Filtered) const;

    // --- pictures named by a data field; none when the file cannot be read or decoded
    std::unique_ptr<TGPBitmap> GetBitmap(const QString& FeldName, const QString& DateiVerz) const;
    // True, with Bitmap replaced, only for a decoded picture; else Bitmap stays.
    bool LoadBitmap(const QString& FeldName, const QString& DateiVerz, std::unique_ptr<TGPBitmap>& Bitmap) const;
    // Of the context's record (its Satz; -1 the current one).
    std::unique_ptr<TGPBitmap> GetBitmap(const QString& FeldName, const QString& DateiVerz,
                                         const TPaintContext& Context) const;
    bool LoadBitmap(const QString& FeldName, const QString& DateiVerz, std::unique_ptr<TGPBitmap>& Bitmap,
                    const TPaintContext& Context) const;

    // --- data files
    // False when there is nothing to write; a failed write raises EFileError, a file not allowed
    // for writing ESDWriteRefused; MustSave stays set then.
    bool SaveValues();
    // A value or field name holds a tab, line break or NUL, which the saved file turns into a blank.
    bool HasValuesChangedBySave() const;
    // The first such name or value, told in German ("der Wert des Feldes "Name" im Datensatz 3");
    // empty when there is none.
    QString ValueChangedBySave() const;
    bool LoadValues();
    bool ImportTextFile();
    void ImportTextBuffer(const QStringList& Buffer);
    // ImportTextBuffer over lines as ReadDataFileLines gives them, taken as they are.
    void ImportDecodedLines(const QStringList& Lines);
    void ImportDataBuffer(const QStringList& Buffer);
    // A qualified value may hold line breaks, which it keeps as CR LF. The line (from 1) of the
    // last read's first qualifier that never closed, whose lines were split as lines; 0 when
    // every one closed.
    qsizetype UnclosedQualifierLine() const { return FUnclosedLine; }
    // What the last read has to say about the file, in German; empty when nothing.
    QString ImportNotice() const;

    // --- filter, sort and selection
    void GetFilteredRecords();
    bool HasUnselected() const;
    bool CompareCondition(const QString& Value, const QString& Part, SD_CompType Type, bool CaseIg,
                          const QString& CompValue) const;
    int32_t SortCompare(int32_t Item1, int32_t Item2) const;

    // --- the settings record
    // With the file version of the layout being read.
    void Read(TReader& Reader);
    void Read(TReader& Reader, int32_t FileVersion) override;
    void Write(TWriter& Writer) const override;

private:
    void ClearValues();
    void ParseLines(const QStringList& Lines, bool Redecode);
    // ParseLines a line at a time: the records cleared, line Index (the names when it is the
    // first), the records complete.
    void BeginParse();
    void ParseLine(qsizetype Index, const QString& Text, bool Redecode);
    void EndParse();
    void AppendRecord(const QString& Record);
    // The lines of a record whose qualifier has not closed yet, each a record of its own.
    void FlushOpenRecord();
    void SplitRecord(const QString& Line, QChar Separator, QChar Qualifier, int32_t RecIdx);
    void ApplyUnselected(TDynStringRow* Row);
    // The value lookup: the text and whether it is a real value.
    QString GetRecordValue(int32_t RecNo, const QString& Name, bool& Real) const;
    // Of filtered record Satz.
    QString PictureFileName(const QString& FeldName, const QString& DateiVerz, int32_t Satz) const;
    std::unique_ptr<TGPBitmap> BitmapOf(const QString& FeldName, const QString& DateiVerz, int32_t Satz) const;

    SD_FileType FFileType = sdft_None;
    QString FFileName;
    SD_FileKind FFileKind = sdfk_Var;
    bool FNamesFirst = true;
    TObjPool<TSDFieldInfo> FFieldInfos;
    QChar FSeparator = QChar(9);
    QChar FDelimiter = QChar(0);
    int32_t FSortFldIdx1 = -1;
    int32_t FSortFldIdx2 = -1;
    SD_SortType FSortType1 = sdst_Asc;
    SD_SortType FSortType2 = sdst_Asc;
    // Index k − 1 holds condition k; FCompOpp[0] is unused.
    std::array<int32_t, MaxConditions> FCompFldIdx;
    std::array<QString, MaxConditions> FCompPart;
    std::array<SD_CompType, MaxConditions> FCompType;
    std::array<bool, MaxConditions> FCompCaseIg;
    std::array<QString, MaxConditions> FCompValue;
    std::array<SD_CompOpp, MaxConditions> FCompOpp;
    bool FUseFilter = false;
    bool FUseSelected = false;
    // Identifiers of the records the layout stores as unselected, ascending as signed values.
    std::vector<int32_t> FUnselected;
    QString FEmpfaenger;
    QString FAbsender;
    TFont FEmpfFont;
    TFont FAbsFont;
    int32_t FUmsFormat = 1;
    int32_t FUmsEinzug = -1;
    bool FManuell = true;
    int32_t FFilteredNo = 0;
    int32_t FRecordNo = 0;
    std::unique_ptr<TDynStringTabs> FFieldValues;
    bool FEditMode = true;
    bool FIsPrinting = false;
    std::vector<int32_t> FFiltered;
    bool FMustSave = false;
    SD_Error FLastError = sdeNoError;
    // The record being read whose qualified value runs on over line breaks.
    QStringList FOpenRecord;
    qsizetype FOpenRecordChars = 0;
    qsizetype FOpenRecordLine = 0;
    qsizetype FUnclosedLine = 0;
};

class TQorSeriendruckInfo : public TSeriendruckInfo
{
};

// The current document's data source.
TQorSeriendruckInfo& SDInfo();
// The data source of the document a context paints, else the current document's.
const TQorSeriendruckInfo& SDInfoOf(const TPaintContext& Context);

// Fields of a delimited line into Strings; the last field is always put.
void SplitAtSeparator(QStringList& Strings, const QString& Line, QChar Separator, QChar Qualifier);
// Pieces of Line between ascending break offsets.
void SplitAtPositions(QStringList& Strings, const QString& Line, const std::vector<int32_t>& Positions);
int32_t CountFields(const QStringList& Lines, QChar Separator, QChar Qualifier);
// The records of delimited Lines from line First on as the import makes them, each as its first
// line and its number of lines: a qualified value may run over line breaks.
std::vector<std::pair<qsizetype, qsizetype>> DelimitedRecords(const QStringList& Lines, qsizetype First,
                                                              QChar Separator, QChar Qualifier);
QString SDFileFilter();
// The lines of a data file as the data source reads them: a regular file within the size cap,
// decoded line by line. False with a German reason when it cannot be read.
bool ReadDataFileLines(const QString& FileName, QStringList& Lines, QString& Reason);

// Data files the program may rewrite: those created, chosen or confirmed in this run.
void AllowDataFileWrite(const QString& FileName);
bool DataFileWriteAllowed(const QString& FileName);
