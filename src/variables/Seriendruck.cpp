/*
 * Holds the mail-merge data: field descriptions, a table of values with one column per field, and
 * the settings for sorting and conditions. FRecordNo counts table rows, while FFilteredNo is a
 * position in FFiltered, which holds row numbers; GetFiltered leads from the second to the first.
 * Texts with field references go through GetValues, GetRecordValue and GetFieldValue, and the
 * field's ChangeValue shapes the stored value at the end. The overloads with a paint context can
 * take their position from it instead of from the shared cursor. Fields and table columns must be
 * changed together.
 */
#include "variables/Seriendruck.h"

#include "foundation/FileStuff.h"
#include "foundation/StringList.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "variables/Seriendruck_Intern.h"
#include "variables/TextAusdruck.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QFontMetrics>
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextCursor>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A reference in a text is written »Name«, so the mark pointing right opens it.
constexpr QChar RefOpen = QChar(0x00BB);  // »
constexpr QChar RefClose = QChar(0x00AB); // «
constexpr QChar Literal = QChar(0x00DE);  // Þ
// Pictures named by a data field are read up to this size.
constexpr qint64 MaxPictureSize = qint64(64) << 20;

// Puts the marks the other way round than a reference does: «Name».
QString Placeholder(const QString& Name)
{
    return RefClose + Name + RefOpen;
}

// Ignores case for A to Z only, so "PLZ" equals "plz" while "Ä" and "ä" differ. Folding keeps the
// length, so names of unequal length can be refused at once.
bool SameFieldName(const QString& A, const QString& B)
{
    if (A.size() != B.size())
        return false;
    for (qsizetype i = 0; i < A.size(); ++i) {
        char16_t a = A.at(i).unicode();
        char16_t b = B.at(i).unicode();
        if (a >= 'A' && a <= 'Z')
            a = char16_t(a + 32);
        if (b >= 'A' && b <= 'Z')
            b = char16_t(b + 32);
        if (a != b)
            return false;
    }
    return true;
}

} // namespace

namespace sd {

// Cuts characters up to code 32, which covers blanks, tabs and line breaks but leaves a no-break
// space, unlike QString::trimmed. A text of blanks alone becomes empty, and one with nothing to
// cut is returned as it is.
QString Trim(const QString& Text)
{
    qsizetype start = 0;
    qsizetype end = Text.size();
    while (start < end && Text.at(start).unicode() <= 32)
        ++start;
    while (end > start && Text.at(end - 1).unicode() <= 32)
        --end;
    return start == 0 && end == Text.size() ? Text : Text.mid(start, end - start);
}

} // namespace sd

// --- TSDFieldInfo

TSDFieldInfo::TSDFieldInfo(const QString& FieldName, int32_t FieldIdx) : FFieldName(FieldName), FFieldIdx(FieldIdx)
{}

// Prefix and suffix are added even to an empty value. The text part is appended to the value, and
// the whole is evaluated as one expression.
QString TSDFieldInfo::ChangeValue(const QString& Value) const
{
    // Painting calls this: the expansion must not raise.
    const QString v = FTextteil.isEmpty() ? Value : EvalTextExpressionSafe(Literal + Value + FTextteil);
    return FPraefix + v + FSuffix;
}

// --- TSeriendruckInfo: creation and clearing

TSeriendruckInfo::TSeriendruckInfo() : FFieldInfos(true, false), FFieldValues(std::make_unique<TDynStringTabs>())
{
    // -1 marks a condition without a field.
    FCompFldIdx.fill(-1);
    FCompType.fill(sdct_EQ);
    FCompCaseIg.fill(false);
    FCompOpp.fill(sdco_AND);
    FEmpfFont.SetSize(12);
    FAbsFont.SetSize(10);
    FEmpfFont.Color = clBlack;
    FAbsFont.Color = clBlack;
}

TSeriendruckInfo::~TSeriendruckInfo() = default;

// Conditions are numbered from 1 to MaxConditions, while the arrays start at 0. In this group of
// accessors a number outside the range reads as a neutral value and is ignored when writing.
int32_t TSeriendruckInfo::CompFldIdx(int32_t k) const
{
    return k >= 1 && k <= MaxConditions ? FCompFldIdx[k - 1] : -1;
}

void TSeriendruckInfo::SetCompFldIdx(int32_t k, int32_t Value)
{
    if (k >= 1 && k <= MaxConditions)
        FCompFldIdx[k - 1] = Value;
}

QString TSeriendruckInfo::CompPart(int32_t k) const
{
    return k >= 1 && k <= MaxConditions ? FCompPart[k - 1] : QString();
}

void TSeriendruckInfo::SetCompPart(int32_t k, const QString& Value)
{
    if (k >= 1 && k <= MaxConditions)
        FCompPart[k - 1] = Value;
}

SD_CompType TSeriendruckInfo::CompType(int32_t k) const
{
    return k >= 1 && k <= MaxConditions ? FCompType[k - 1] : sdct_EQ;
}

void TSeriendruckInfo::SetCompType(int32_t k, SD_CompType Value)
{
    if (k >= 1 && k <= MaxConditions)
        FCompType[k - 1] = Value;
}

bool TSeriendruckInfo::CompCaseIg(int32_t k) const
{
    return k >= 1 && k <= MaxConditions ? FCompCaseIg[k - 1] : false;
}

void TSeriendruckInfo::SetCompCaseIg(int32_t k, bool Value)
{
    if (k >= 1 && k <= MaxConditions)
        FCompCaseIg[k - 1] = Value;
}

QString TSeriendruckInfo::CompValue(int32_t k) const
{
    return k >= 1 && k <= MaxConditions ? FCompValue[k - 1] : QString();
}

void TSeriendruckInfo::SetCompValue(int32_t k, const QString& Value)
{
    if (k >= 1 && k <= MaxConditions)
        FCompValue[k - 1] = Value;
}

// The first condition has no operator, so k starts at 2 here; k = 1 reads as sdco_AND.
SD_CompOpp TSeriendruckInfo::CompOpp(int32_t k) const
{
    return k >= 2 && k <= MaxConditions ? FCompOpp[k - 1] : sdco_AND;
}

void TSeriendruckInfo::SetCompOpp(int32_t k, SD_CompOpp Value)
{
    if (k >= 2 && k <= MaxConditions)
        FCompOpp[k - 1] = Value;
}

// Without a filter list the record number serves as the position.
int32_t TSeriendruckInfo::GetFilteredNo() const
{
    return FFiltered.empty() ? FRecordNo : FFilteredNo;
}

void TSeriendruckInfo::SetRecordNo(int32_t Value)
{
    // With 3 records the value 7 becomes 2. The inner max keeps the upper bound from falling below
    // 0, which std::clamp does not allow; an empty table then gets -1.
    FRecordNo = std::clamp(Value, 0, std::max(RecordCount() - 1, 0));
    if (RecordCount() == 0)
        FRecordNo = -1;
}

int32_t TSeriendruckInfo::FieldCount() const
{
    return FFieldInfos.Count();
}

int32_t TSeriendruckInfo::RecordCount() const
{
    return FFieldValues->RowCount();
}

int32_t TSeriendruckInfo::GetFilteredCount() const
{
    // FFiltered is not shortened when a record is deleted, so it can be longer than the table.
    return std::min(static_cast<int32_t>(FFiltered.size()), RecordCount());
}

void TSeriendruckInfo::SetDefault()
{
    FFileKind = sdfk_Var;
    FSeparator = QChar(9);
    FDelimiter = QChar(0);
    FNamesFirst = true;
}

// Resets the field numbers alone, since they refer to fields of the current data. Compare values,
// types and operators stay.
void TSeriendruckInfo::ClearOptions()
{
    FSortFldIdx1 = -1;
    FSortFldIdx2 = -1;
    FCompFldIdx.fill(-1);
}

void TSeriendruckInfo::ClearFixInfos()
{
    for (TSDFieldInfo* info : FFieldInfos.List()) {
        info->FFieldPos = 0;
        info->FFieldLen = 0;
    }
}

void TSeriendruckInfo::Trennen()
{
    // Goes through the field list and therefore has to run before that list is cleared. At the end
    // FieldCount is 0, so IsOpen answers false.
    ClearFixInfos();
    ClearValues();
    ClearOptions();
    FFieldInfos.Clear();
    FFieldValues->SetColCount(0);
    FFileType = sdft_None;
}

bool TSeriendruckInfo::IsOpen() const
{
    return FieldCount() > 0;
}

// The filter list and both cursors refer to rows, so they are reset along with them. The field
// descriptions stay.
void TSeriendruckInfo::ClearValues()
{
    FFieldValues->Clear();
    FFiltered.clear();
    FRecordNo = -1;
    FFilteredNo = -1;
}

// --- structure

void TSeriendruckInfo::CreateNewFields(const QStringList& NewFields)
{
    ClearValues();
    FFieldInfos.Clear();
    for (qsizetype i = 0; i < NewFields.size(); ++i) {
        auto info = std::make_unique<TSDFieldInfo>(NewFields.at(i), static_cast<int32_t>(i));
        // The pointer is released only after Add has returned, so the object is still freed if Add
        // throws. From then on the list owns it.
        FFieldInfos.Add(info.get());
        info.release();
    }
    // Gives the table one column per field, on which reading and writing by field number depend.
    FFieldValues->SetColCount(FieldCount());
    FFileType = sdft_Data;
}

void TSeriendruckInfo::AppendField(const QString& Name)
{
    // FieldCount is read before the field is added: with 3 fields the new one gets index 3.
    auto info = std::make_unique<TSDFieldInfo>(Name, FieldCount());
    FFieldInfos.Add(info.get());
    info.release();
    FFieldValues->ColAppend();
}

void TSeriendruckInfo::DeleteField(int32_t Index)
{
    if (Index < 0 || Index >= FieldCount())
        return;
    // Column and description go under the same index, so the later fields keep their own values.
    FFieldValues->ColDelete(Index);
    FFieldInfos.Delete(Index);
}

// An unknown index gives an empty name, and SetFieldName ignores it.
QString TSeriendruckInfo::GetFieldName(int32_t Idx) const
{
    return Idx >= 0 && Idx < FieldCount() ? FFieldInfos.Items(Idx)->FFieldName : QString();
}

void TSeriendruckInfo::SetFieldName(int32_t Idx, const QString& Value)
{
    if (Idx >= 0 && Idx < FieldCount())
        FFieldInfos.Items(Idx)->FFieldName = Value;
}

TSDFieldInfo* TSeriendruckInfo::GetField(int32_t Idx) const
{
    return FFieldInfos.Items(Idx);
}

TSDFieldInfo* TSeriendruckInfo::GetFieldInfo(int32_t Idx) const
{
    return FFieldInfos.Items(Idx);
}

int32_t TSeriendruckInfo::FindFieldNo(const QString& Field) const
{
    // With equal names the first field wins.
    for (int32_t i = 0; i < FieldCount(); ++i)
        if (SameFieldName(FFieldInfos.Items(i)->FFieldName, Field))
            return i;
    return -1;
}

void TSeriendruckInfo::FillStrings(TStrings& Strings) const
{
    Strings.Clear();
    // Fields without a name are left out, so a position in Strings may differ from the field
    // number. FindFieldNo leads back from the name.
    for (const TSDFieldInfo* info : FFieldInfos.List())
        if (!info->FFieldName.isEmpty())
            Strings.AddObject(info->FFieldName, nullptr);
}

// --- records

void TSeriendruckInfo::Append()
{
    FFieldValues->RowAppend();
    // The new row becomes the current record; the filter list does not contain it yet.
    SetRecordNo(RecordCount() - 1);
}

void TSeriendruckInfo::InsertRecord(int32_t RecNo)
{
    FFieldValues->RowInsert(RecNo);
    FRecordNo = RecNo;
}

void TSeriendruckInfo::DeleteRecord(int32_t RecNo)
{
    // RecordCount below is already the reduced number. Deleting record 4 of 5 leaves 4 rows and
    // moves the cursor to 3, and deleting the only record gives -1. In other cases the cursor
    // keeps its number.
    FFieldValues->RowDelete(RecNo);
    if (RecNo >= RecordCount())
        FRecordNo = RecordCount() - 1;
}

// Numbers outside the table are ignored. Trimming comes last so that blanks made from tabs or line
// breaks at the ends disappear too.
void TSeriendruckInfo::SetFieldValue(int32_t RecordNo, int32_t FieldNo, const QString& NewValue)
{
    if (RecordNo < 0 || RecordNo >= RecordCount() || FieldNo < 0 || FieldNo >= FieldCount())
        return;
    // A TAB or line break inside a value would break the own data file's lines.
    QString value = NewValue;
    for (QChar& ch : value)
        if (ch == u'\t' || ch == u'\r' || ch == u'\n')
            ch = u' ';
    FFieldValues->SetValue(FieldNo, RecordNo, sd::Trim(value));
}

QString TSeriendruckInfo::GetFieldValue(int32_t RecordNo, int32_t FieldNo) const
{
    if (RecordNo < 0 || RecordNo >= RecordCount() || FieldNo < 0 || FieldNo >= FieldCount())
        return QString::asprintf("??? R=%d, F=%d ???", RecordNo, FieldNo);
    return FFieldInfos.Items(FieldNo)->ChangeValue(FFieldValues->Value(FieldNo, RecordNo));
}

QString TSeriendruckInfo::GetValue(int32_t FieldIdx) const
{
    return GetFieldValue(FRecordNo, FieldIdx);
}

TDynStringRow* TSeriendruckInfo::GetRow(int32_t Idx) const
{
    return FFieldValues->Rows(Idx);
}

TDynStringRow* TSeriendruckInfo::GetFilteredRow(int32_t Idx) const
{
    // The access below relies on ListError::Index not returning.
    if (Idx < 0 || Idx >= static_cast<int32_t>(FFiltered.size()))
        ListError::Index(Idx);
    return FFieldValues->Rows(FFiltered[size_t(Idx)]);
}

// --- cursors

int32_t TSeriendruckInfo::GetFiltered(int32_t Index) const
{
    if (Index >= 0 && Index < static_cast<int32_t>(FFiltered.size()))
        return FFiltered[size_t(Index)];
    // -2 means there is no entry, but the index lies below the record count; this includes
    // negative indexes. GetRecordValue then shows the placeholder, while for -1 it gives an error
    // text.
    return Index < RecordCount() ? -2 : -1;
}

bool TSeriendruckInfo::IsFirstFiltered() const
{
    // The record cursor decides as long as there is no filter list.
    return FFiltered.empty() ? FRecordNo == 0 : FFilteredNo == 0;
}

bool TSeriendruckInfo::IsLastFiltered() const
{
    return FFiltered.empty() ? FRecordNo == RecordCount() - 1
                             : FFilteredNo == static_cast<int32_t>(FFiltered.size()) - 1;
}

bool TSeriendruckInfo::IsFirstRecord() const
{
    return FRecordNo == 0;
}

bool TSeriendruckInfo::IsLastRecord() const
{
    return FRecordNo == RecordCount() - 1;
}

// Compares row addresses, not contents, so two records with equal values are told apart. Only the
// filter cursor moves, and it stays in place when the row is not in the list.
bool TSeriendruckInfo::MoveTo(const TDynStringRow* Row)
{
    for (size_t i = 0; i < FFiltered.size(); ++i) {
        const int32_t rec = FFiltered[i];
        // The range test comes first, because the list may still hold numbers beyond the present
        // table.
        if (rec >= 0 && rec < RecordCount() && FFieldValues->Rows(rec) == Row) {
            FFilteredNo = static_cast<int32_t>(i);
            return true;
        }
    }
    return false;
}

// Puts the filter cursor on the current record. With the list 2, 5, 9 record 5 gives position 1,
// while record 4 is not in it and gives position 0.
void TSeriendruckInfo::SyncFiltered()
{
    if (FFiltered.empty())
        return;
    const auto it = std::find(FFiltered.begin(), FFiltered.end(), FRecordNo);
    FFilteredNo = it == FFiltered.end() ? 0 : static_cast<int32_t>(it - FFiltered.begin());
}

// --- field references and values

QString TSeriendruckInfo::GetRecordValue(int32_t RecNo, const QString& Name, bool& Real) const
{
    // Cleared first, so the early returns below report their text as no real value.
    Real = false;
    if (RecNo == -2)
        return Placeholder(Name);
    if (RecNo < 0)
        return QString::asprintf("??? R=%d ???", RecNo);
    const int32_t field = FindFieldNo(Name);
    if (field < 0)
        return QStringLiteral("?Unbek. Feldname?");
    // A record beyond the table gives the visible placeholder, which is no value.
    Real = RecNo < RecordCount();
    return GetFieldValue(RecNo, field);
}

QString TSeriendruckInfo::GetValues(const QString& OrgText, int32_t RecNo) const
{
    // Without records, or with a negative number from GetFiltered, the references stay in the text
    // unchanged.
    if (RecordCount() <= 0 || RecNo < 0)
        return OrgText;
    QString result;
    result.reserve(OrgText.size());
    qsizetype pos = 0;
    while (pos < OrgText.size()) {
        const qsizetype open = OrgText.indexOf(RefOpen, pos);
        if (open < 0)
            break;
        const qsizetype close = OrgText.indexOf(RefClose, open + 1);
        if (close < 0)
            break;
        // Copies the text between two references, then the value. The search goes on in OrgText,
        // so marks inside an inserted value are not resolved again. An opening mark without a
        // closing one ends the loop, and the remainder is copied as it stands.
        result += QStringView(OrgText).mid(pos, open - pos);
        bool real = false;
        result += GetRecordValue(RecNo, OrgText.mid(open + 1, close - open - 1), real);
        pos = close + 1;
    }
    result += QStringView(OrgText).mid(pos);
    return result;
}

QString TSeriendruckInfo::GetText(const QString& OrgText) const
{
    // In edit mode the references themselves stay visible, except while printing. GetOutText
    // resolves them regardless of the mode.
    if (!FEditMode || FIsPrinting)
        return GetValues(OrgText, GetFiltered(FFilteredNo));
    return OrgText;
}

QString TSeriendruckInfo::GetOutText(const QString& OrgText) const
{
    return GetValues(OrgText, GetFiltered(FFilteredNo));
}

QString TSeriendruckInfo::GetValue(const QString& VarName) const
{
    // A single variable in edit mode shows its placeholder, as it also does when no position is
    // set.
    if ((FEditMode && !FIsPrinting) || FFilteredNo < 0)
        return Placeholder(VarName);
    bool real = false;
    return GetRecordValue(GetFiltered(FFilteredNo), VarName, real);
}

// A printing context is enough to show values, even in edit mode and without FIsPrinting.
bool TSeriendruckInfo::ZeigtWerte(const TPaintContext& Context) const
{
    return Context.IsPrinting || !FEditMode || FIsPrinting;
}

QString TSeriendruckInfo::GetText(const QString& OrgText, const TPaintContext& Context) const
{
    if (ZeigtWerte(Context))
        return GetOutText(OrgText, Context);
    return OrgText;
}

QString TSeriendruckInfo::GetOutText(const QString& OrgText, const TPaintContext& Context) const
{
    // Satz is a position in the filter list, not a record number. A negative one means the shared
    // cursor, as in the other overloads that take a context.
    return GetValues(OrgText, GetFiltered(Context.Satz >= 0 ? Context.Satz : FFilteredNo));
}

QString TSeriendruckInfo::GetValue(const QString& VarName, const TPaintContext& Context) const
{
    const int32_t Satz = Context.Satz >= 0 ? Context.Satz : FFilteredNo;
    if (!ZeigtWerte(Context) || Satz < 0)
        return Placeholder(VarName);
    bool real = false;
    return GetRecordValue(GetFiltered(Satz), VarName, real);
}

// Gives the value even in edit mode, unlike GetValue with a name.
QString TSeriendruckInfo::ValueOfName(const QString& Name) const
{
    bool real = false;
    return GetRecordValue(GetFiltered(FFilteredNo), Name, real);
}

SD_ValueError TSeriendruckInfo::GetFieldValue(const QString& Fieldname, QString& FieldValue) const
{
    TPaintContext Aktuell;
    // Makes the other overload use the shared cursor.
    Aktuell.Satz = -1;
    return GetFieldValue(Fieldname, FieldValue, Aktuell);
}

SD_ValueError TSeriendruckInfo::GetFieldValue(const QString& Fieldname, QString& FieldValue,
                                              const TPaintContext& Context) const
{
    // FieldValue is written only when the result is sdveNoError.
    const int32_t rec = GetFiltered(Context.Satz >= 0 ? Context.Satz : FFilteredNo);
    if (rec < 0)
        return sdveNoRecord;
    const int32_t field = FindFieldNo(Fieldname);
    if (field < 0)
        return sdveFieldError;
    FieldValue = GetFieldValue(rec, field);
    return sdveNoError;
}

// --- display

QString TSeriendruckInfo::GetFilteredHintStr(int32_t Index) const
{
    const int32_t rec = GetFiltered(Index);
    if (rec < 0)
        return QString();
    const int32_t cols = FFieldValues->ColCount();
    QStringList lines;
    // Shows the stored values, without prefix, text part or suffix, of at most the first six
    // fields.
    for (int32_t c = 0; c <= std::min(5, cols - 1); ++c)
        lines.append(GetFieldName(c) + QStringLiteral(" : ") + FFieldValues->Value(c, rec));
    if (cols > 5)
        lines.append(QStringLiteral("..."));
    return lines.join(QChar(13));
}

int32_t TSeriendruckInfo::GetMaxColWidth(const QFontMetrics& Canvas, int32_t ACol, bool Filtered) const
{
    int32_t width = 0;
    const int32_t count = Filtered ? FilteredCount() : RecordCount();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t rec = Filtered ? FFiltered[size_t(i)] : i;
        // Measures the value as it is displayed, after ChangeValue, and goes through the whole
        // column, so the cost grows with the number of records. Without rows the width is 0.
        width = std::max(width, static_cast<int32_t>(Canvas.horizontalAdvance(GetFieldValue(rec, ACol))));
    }
    return width;
}

// --- pictures named by a data field

QString TSeriendruckInfo::PictureFileName(const QString& FeldName, const QString& DateiVerz, int32_t Satz) const
{
    if (FeldName.isEmpty())
        return QString();
    bool real = false;
    const QString value = GetRecordValue(GetFiltered(Satz), FeldName, real);
    // Real keeps placeholders and error texts from being used as file names.
    if (!real || value.isEmpty())
        return QString();
    // Drive and network forms name no file here.
    if (value.contains(QStringLiteral(":\\")) || value.startsWith(QStringLiteral("\\\\")))
        return QString();
    // An absolute path is taken as it is. Anything else needs the directory: "/bilder" and "a.png"
    // give "/bilder/a.png".
    if (value.startsWith(u'/'))
        return value;
    if (DateiVerz.isEmpty())
        return QString();
    return DateiVerz.endsWith(u'/') ? DateiVerz + value : DateiVerz + u'/' + value;
}

std::unique_ptr<TGPBitmap> TSeriendruckInfo::GetBitmap(const QString& FeldName, const QString& DateiVerz) const
{
    return BitmapOf(FeldName, DateiVerz, FFilteredNo);
}

std::unique_ptr<TGPBitmap> TSeriendruckInfo::GetBitmap(const QString& FeldName, const QString& DateiVerz,
                                                       const TPaintContext& Context) const
{
    return BitmapOf(FeldName, DateiVerz, Context.Satz >= 0 ? Context.Satz : FFilteredNo);
}

// Each failure gives nullptr: a file that cannot be read within the size limit, or data that does
// not form a picture.
std::unique_ptr<TGPBitmap> TSeriendruckInfo::BitmapOf(const QString& FeldName, const QString& DateiVerz,
                                                      int32_t Satz) const
{
    QByteArray bytes;
    if (!ReadRegularFile(PictureFileName(FeldName, DateiVerz, Satz), MaxPictureSize, bytes))
        return nullptr;
    // The buffer reads from bytes without copying, so bytes must outlive stream.
    QBuffer stream(&bytes);
    if (!stream.open(QIODevice::ReadOnly))
        return nullptr;
    auto bitmap = std::make_unique<TGPBitmap>(&stream);
    // A constructor returns no result, so whether the picture could be decoded is asked here.
    if (bitmap->GetLastStatus() != Ok)
        return nullptr;
    return bitmap;
}

// Bitmap is replaced only on success; after a failure the caller still has the previous picture.
bool TSeriendruckInfo::LoadBitmap(const QString& FeldName, const QString& DateiVerz,
                                  std::unique_ptr<TGPBitmap>& Bitmap) const
{
    std::unique_ptr<TGPBitmap> bitmap = GetBitmap(FeldName, DateiVerz);
    if (!bitmap)
        return false;
    Bitmap = std::move(bitmap);
    return true;
}

bool TSeriendruckInfo::LoadBitmap(const QString& FeldName, const QString& DateiVerz,
                                  std::unique_ptr<TGPBitmap>& Bitmap, const TPaintContext& Context) const
{
    std::unique_ptr<TGPBitmap> bitmap = GetBitmap(FeldName, DateiVerz, Context);
    if (!bitmap)
        return false;
    Bitmap = std::move(bitmap);
    return true;
}

