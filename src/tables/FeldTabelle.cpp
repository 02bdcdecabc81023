/*
 * Holds the data side of a table field: its values, its column objects and its cell texts, with
 * copying, editing and the stream record for them. Column objects live in FSpalten and cell texts
 * in FInhalte, one list per column and matched by index; the two vectors are changed separately
 * and can differ in length, so code that uses both checks both. FAnzZeilen is the row count each
 * text list is meant to have. The scalar values, fonts, fills and lines go through the Fields
 * lists of the two classes, which drive copying, writing and reading from file version 26 on.
 * InitTabelle must run before any copy or read, because these fill objects that already exist.
 */
#include "tables/FeldTabelle.h"

#include "document/FeldTextBasis.h"
#include "fills/Fuellungen.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/RecordFields.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <algorithm>

namespace FeldTabelleLocal {
namespace {

// Written by _Write after a true flag, ahead of the shared field values. _Read starts at those
// shared values, so its caller must already have consumed the flag and this tag.
constexpr int32_t kTabelleTag = 0xFF0D;
constexpr float kMinGroesse = 100;
// The least bytes of a column record (17 values of at least one byte) and of a cell string
// (type and length byte).
constexpr qint64 kMinSpaltenBytes = 17;
constexpr qint64 kMinZellenBytes = 2;

const TFontInfo& DefaultTabellenFont()
{
    // One shared object that lives until the program ends, so ParentFont can hand out a reference
    // to it.
    static const TFontInfo font;
    return font;
}

// A count of at most Max that the bytes left can hold, Each bytes a piece.
int32_t ReadCount(TReader* Reader, qint64 Each, int32_t Max, qint64 Factor = 1)
{
    const int32_t n = Reader->ReadInteger();
    // A negative result means the stream length is unknown; then only the range of n is checked.
    // The product is taken in 64 bits: 10 rows with Factor 3 and 2 bytes each need at least 60
    // bytes.
    const qint64 known = Reader->KnownRemaining();
    if (n < 0 || n > Max || (known >= 0 && qint64(n) * Factor * Each > known))
        ThrowStreamReadError();
    return n;
}

} // namespace
} // namespace FeldTabelleLocal
using namespace FeldTabelleLocal;

// ---------------------------------------------------------------- record parts

void TAsTabLinie::Read(TReader& Reader, std::unique_ptr<TTabLinienInfo>& Field) const
{
    // Reads into the existing object, so Field must not be null. The order has to match Write.
    Field->tliZeige = Reader.ReadBoolean();
    Field->tliDicke = float(Reader.ReadFiniteFloat());
    Field->tliFarbe = ARGB(uint64_t(Reader.ReadInt64()));
    Field->tliStil = TDashStyle(ReadOrdinal(&Reader, DashStyleCustom));
}

void TAsTabLinie::Write(TWriter& Writer, const std::unique_ptr<TTabLinienInfo>& Field) const
{
    Writer.WriteBoolean(Field->tliZeige);
    Writer.WriteFloat(double(Field->tliDicke));
    // Written as 64 bits because an opaque colour exceeds the signed 32-bit range: 0xFF808080 is
    // 4286611584.
    Writer.WriteInteger(int64_t(Field->tliFarbe));
    Writer.WriteInteger(int32_t(Field->tliStil));
}

// Copies the values, not the pointer, so each table keeps its own line object and pointers handed
// out earlier stay valid. Both sides must be set.
void TAsTabLinie::Copy(std::unique_ptr<TTabLinienInfo>& Target, const std::unique_ptr<TTabLinienInfo>& Source) const
{
    *Target = *Source;
}

void TAsTabFuellung::Read(TReader& Reader, std::unique_ptr<TFillInfo>& Field) const
{
    Field->Read(Reader);
}

void TAsTabFuellung::Write(TWriter& Writer, const std::unique_ptr<TFillInfo>& Field) const
{
    Field->Write(Writer);
}

void TAsTabFuellung::Copy(std::unique_ptr<TFillInfo>& Target, const std::unique_ptr<TFillInfo>& Source) const
{
    Target->Copy(Source.get());
}

void TAsMinZeilen::Read(TReader& Reader, int32_t& Field) const
{
    Field = Reader.ReadInteger();
    // Both limits are allowed: 0 and kMaxTabZeilen pass, -1 and kMaxTabZeilen + 1 do not.
    if (Field < 0 || Field > kMaxTabZeilen)
        ThrowStreamReadError();
}

void TAsMinZeilen::Write(TWriter& Writer, int32_t Field) const
{
    Writer.WriteInteger(Field);
}

// ---------------------------------------------------------------- column

TTabSpalte::TTabSpalte(const TFontInfo* FeldFont)
    : FSpKFont(FeldFont ? std::make_unique<TFontInfo>(*FeldFont) : std::make_unique<TFontInfo>()),
      FInhFont(FeldFont ? std::make_unique<TFontInfo>(*FeldFont) : std::make_unique<TFontInfo>()),
      FFuellung(std::make_unique<TFillInfo>(bfDiagTL, 0xFFC0C0C0u, 0xFF808080u, true, frtReadFirst))
{
}

// Defined here because the header only forward-declares TFontInfo and TFillInfo, and unique_ptr
// needs the complete types to delete them.
TTabSpalte::~TTabSpalte() = default;

void TTabSpalte::Assign(const TTabSpalte& Source)
{
    AssignFields(*this, Source);
    // FData is not in the Fields list, so AssignFields does not reach it. For the same reason it
    // is not part of the written record.
    FData = Source.FData;
}

std::unique_ptr<TTabSpalte> TTabSpalte::Clone() const
{
    // Makes a plain TTabSpalte. A derived column class has to override Clone, or CopySpalten would
    // turn its columns into this base class.
    auto c = std::make_unique<TTabSpalte>(nullptr);
    c->Assign(*this);
    return c;
}

void TTabSpalte::SetSpKFont(const TFontInfo& Value)
{
    FSpKFont->Assign(Value);
}

void TTabSpalte::SetInhFont(const TFontInfo& Value)
{
    FInhFont->Assign(Value);
}

void TTabSpalte::_Write(TWriter* Writer) const
{
    // Writes the layout of the Fields list, which _Read expects from version 26 on. Adding or
    // moving an entry there changes the file format.
    WriteFields(*this, *Writer);
}

void TTabSpalte::_Read(TReader* Reader)
{
    if (Reader->FileVersion() <= 25)
        ReadOld(Reader);
    else
        ReadFields(*this, *Reader, Reader->FileVersion());
}

// ---------------------------------------------------------------- table: construction

TFeldTabelle::TFeldTabelle() : TFeldFlaeche()
{
    InitTabelle(nullptr);
    // Virtual calls in a constructor stop at this class, so this adds one empty text list and no
    // column object. A derived class has to add the matching column itself.
    AddSpalte();
}

TFeldTabelle::TFeldTabelle(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldFlaeche(Bereich, Preview, PosX, PosY)
{
    InitTabelle(Bereich);
    AddSpalte();
}

TFeldTabelle::TFeldTabelle(CloneTag Tag, const TFeldTabelle* Source) : TFeldFlaeche(Tag, Source)
{
    // Creates the font, line and fill objects first, since CopyTabelle copies into them. FSpalten
    // stays empty here even though the text lists are copied; CopySpalten supplies the columns.
    InitTabelle(nullptr);
    CopyTabelle(Source);
}

TFeldTabelle::TFeldTabelle(const TFeldTabelle* Source, float OffsetX, float OffsetY)
    : TFeldFlaeche(Source, OffsetX, OffsetY)
{
    InitTabelle(nullptr);
    CopyTabelle(Source);
}

TFeldTabelle::~TFeldTabelle() = default;

void TFeldTabelle::InitTabelle(TLayoutBereich* Bereich)
{
    SetFeldType(ftTabelle);
    FCanRotate = true;
    FInnerFill->SetDoFill(false);
    FFontInfo = std::make_unique<TFontInfo>();
    // The region's font is only a starting value for the table's own font. TextFontInfo ignores it
    // while FUseParentFont is true, which is the default.
    if (Bereich)
        if (const TFontInfo* parent = RegionFont(Bereich))
            FFontInfo->Assign(*parent);
    FHorzAussen = std::make_unique<TTabLinienInfo>(TTabLinienInfo{true, 0.1f, 0xFF808080u, DashStyleSolid});
    FHorzTrenn = std::make_unique<TTabLinienInfo>(TTabLinienInfo{true, 0.1f, 0xFFC0C0C0u, DashStyleDash});
    FVertAussen = std::make_unique<TTabLinienInfo>(TTabLinienInfo{true, 0.1f, 0xFF808080u, DashStyleSolid});
    FVertTrenn = std::make_unique<TTabLinienInfo>(TTabLinienInfo{true, 0.1f, 0xFFC0C0C0u, DashStyleDash});
    FZWrFuellung = std::make_unique<TFillInfo>(bfColor1, 0xFFF5F5F5u, 0xFFFFFFFFu, true, frtReadFirst);
    FSpKFuellung = std::make_unique<TFillInfo>(bfDiagTL, 0xFF808080u, 0xFFC0C0C0u, true, frtReadFirst);
}

void TFeldTabelle::CopyTabelle(const TFeldTabelle* Source)
{
    // CopyValues passes null when its source is another kind of field; then the table keeps its
    // own values and only the shared ones are taken over.
    if (!Source)
        return;
    AssignFields(*this, *Source);
    FFesterInhalt = Source->FFesterInhalt;
    FAnzZeilen = Source->FAnzZeilen;
    // The texts are replaced while the columns are not, so the two vectors may differ in length
    // until the columns are copied as well.
    FInhalte = Source->FInhalte;
}

void TFeldTabelle::CopySpalten(const TFeldTabelle* Source)
{
    // The own columns go first, so Source must be a different table. A null Source leaves the
    // table without columns; the text lists are not touched.
    FSpalten.clear();
    if (!Source)
        return;
    for (const auto& s : Source->FSpalten)
        FSpalten.push_back(s->Clone());
}

void TFeldTabelle::CopyValues(const TFeldBasis* Source)
{
    TFeldFlaeche::CopyValues(Source);
    CopyTabelle(dynamic_cast<const TFeldTabelle*>(Source));
}

QString TFeldTabelle::FeldName() const
{
    return QStringLiteral("Tabelle");
}

void TFeldTabelle::SetHeight(float Value)
{
    // The least size is 100 tenths of a millimetre: a Value of 40 becomes 100.
    TFeldFlaeche::SetHeight(std::max(Value, kMinGroesse));
}

void TFeldTabelle::SetWidth(float Value)
{
    TFeldFlaeche::SetWidth(std::max(Value, kMinGroesse));
}

const TFontInfo& TFeldTabelle::ParentFont() const
{
    const TFontInfo* parent = FBereich ? RegionFont(FBereich) : nullptr;
    return parent ? *parent : DefaultTabellenFont();
}

const TFontInfo& TFeldTabelle::TextFontInfo() const
{
    return FUseParentFont ? ParentFont() : *FFontInfo;
}

void TFeldTabelle::SetTextFontInfo(const TFontInfo& Value)
{
    FFontInfo->Assign(Value);
}

// ---------------------------------------------------------------- columns and contents

void TFeldTabelle::AddSpalte()
{
    FInhalte.emplace_back(QStringList(qsizetype(FAnzZeilen), QString()));
}

void TFeldTabelle::InsertSpalte(int32_t Index)
{
    // An index outside the range goes to the nearest end: with two lists, -1 inserts at the front
    // and 9 appends.
    Index = std::clamp<int32_t>(Index, 0, int32_t(FInhalte.size()));
    FInhalte.insert(FInhalte.begin() + Index, QStringList(qsizetype(FAnzZeilen), QString()));
}

void TFeldTabelle::AddSpaltenObjekt(std::unique_ptr<TTabSpalte> Spalte)
{
    FSpalten.push_back(std::move(Spalte));
}

void TFeldTabelle::InsertSpaltenObjekt(int32_t Index, std::unique_ptr<TTabSpalte> Spalte)
{
    Index = std::clamp<int32_t>(Index, 0, int32_t(FSpalten.size()));
    FSpalten.insert(FSpalten.begin() + Index, std::move(Spalte));
}

void TFeldTabelle::DeleteSpalte(int32_t Index)
{
    if (Index < 0)
        return;
    // Each vector is checked on its own, as a column may exist without a text list or the other
    // way round.
    if (Index < int32_t(FSpalten.size()))
        FSpalten.erase(FSpalten.begin() + Index);
    if (Index < int32_t(FInhalte.size()))
        FInhalte.erase(FInhalte.begin() + Index);
}

namespace FeldTabelleLocal {
// To is the final position of the entry. Moving 0 to 2 in A B C D first leaves B C D and then
// gives B C A D; moving 3 to 1 gives A D B C. After the removal To is at most the new size, so the
// insertion point is valid.
template <class T> void MoveEntry(std::vector<T>& List, int32_t From, int32_t To)
{
    const int32_t n = int32_t(List.size());
    if (From < 0 || From >= n || To < 0 || To >= n || From == To)
        return;
    T item = std::move(List[size_t(From)]);
    List.erase(List.begin() + From);
    List.insert(List.begin() + To, std::move(item));
}
} // namespace FeldTabelleLocal

void TFeldTabelle::MoveSpalte(int32_t FromIndex, int32_t ToIndex)
{
    MoveEntry(FSpalten, FromIndex, ToIndex);
    MoveEntry(FInhalte, FromIndex, ToIndex);
}

TTabSpalte* TFeldTabelle::GetSpalte(int32_t Index) const
{
    return Index >= 0 && Index < int32_t(FSpalten.size()) ? FSpalten[size_t(Index)].get() : nullptr;
}

std::unique_ptr<TTabSpalte> TFeldTabelle::SetSpalte(int32_t Index, std::unique_ptr<TTabSpalte> Spalte)
{
    // With an index out of range the passed column itself comes back, so the caller still owns it
    // and nothing is replaced.
    if (Index < 0 || Index >= int32_t(FSpalten.size()))
        return Spalte;
    std::swap(FSpalten[size_t(Index)], Spalte);
    return Spalte;
}

const QStringList* TFeldTabelle::Inhalt(int32_t Spalte) const
{
    return Spalte >= 0 && Spalte < int32_t(FInhalte.size()) ? &FInhalte[size_t(Spalte)] : nullptr;
}

void TFeldTabelle::SetZelle(int32_t Spalte, int32_t Zeile, const QString& Text)
{
    // Checks the row against FAnzZeilen and not the list's length, which relies on each list
    // holding exactly that many rows.
    if (Spalte >= 0 && Spalte < int32_t(FInhalte.size()) && Zeile >= 0 && Zeile < FAnzZeilen)
        FInhalte[size_t(Spalte)][Zeile] = Text;
}

void TFeldTabelle::SetAnzZeilen(int32_t Anzahl)
{
    // A negative count becomes 0. Shrinking drops texts from the end for good; growing again
    // brings back empty cells, not the old texts.
    FAnzZeilen = std::max(0, Anzahl);
    for (QStringList& l : FInhalte) {
        while (l.size() > FAnzZeilen)
            l.removeLast();
        while (l.size() < FAnzZeilen)
            l.append(QString());
    }
}

void TFeldTabelle::GetInhalte(TTabInhaltGrid& Grid) const
{
    // Only columns that have both an object and a text list are shown. The extra grid column and
    // row are the fixed ones: 2 columns of 3 rows make a 3 by 4 grid, and the last text of the
    // second column lands in cell (2, 3).
    const int32_t n = std::min<int32_t>(SpAnzahl(), int32_t(FInhalte.size()));
    Grid.SetColCount(n + 1);
    Grid.SetRowCount(FAnzZeilen + 1);
    for (int32_t c = 0; c < n; ++c) {
        Grid.SetColWidth(c + 1, FSpalten[size_t(c)]->SGInhColWidth());
        Grid.SetCell(c + 1, 0, FSpalten[size_t(c)]->Titel());
        const QStringList& l = FInhalte[size_t(c)];
        for (int32_t r = 0; r < FAnzZeilen; ++r)
            Grid.SetCell(c + 1, r + 1, r < l.size() ? l[r] : QString());
    }
}

void TFeldTabelle::SetInhalte(const TTabInhaltGrid& Grid)
{
    // Takes off the fixed title row, so a grid of 4 rows gives 3. Row 0 is not read back: titles
    // changed in the grid do not reach the columns.
    FAnzZeilen = std::max(0, Grid.RowCount() - 1);
    for (int32_t c = 1; c < Grid.ColCount(); ++c) {
        if (c - 1 < int32_t(FInhalte.size())) {
            QStringList& l = FInhalte[size_t(c - 1)];
            l.clear();
            for (int32_t r = 1; r <= FAnzZeilen; ++r)
                l.append(Grid.Cell(c, r));
        }
        if (TTabSpalte* s = GetSpalte(c - 1))
            s->SetSGInhColWidth(Grid.ColWidth(c));
    }
    // Lists the grid did not reach keep the row count.
    SetAnzZeilen(FAnzZeilen);
}

// ---------------------------------------------------------------- record

void TFeldTabelle::_Write(TWriter* Writer)
{
    Writer->WriteBoolean(true);
    Writer->WriteInteger(kTabelleTag);
    TFeldFlaeche::_Write(Writer);
    WriteFields(*this, *Writer);
    Writer->WriteInteger(int32_t(FSpalten.size()));
    for (const auto& s : FSpalten)
        s->_Write(Writer);
    Writer->WriteBoolean(FFesterInhalt);
    Writer->WriteInteger(FAnzZeilen);
    // Writes exactly columns times rows strings, with empty ones for missing texts, because the
    // reader derives the number of strings from these two counts.
    for (size_t c = 0; c < FSpalten.size(); ++c)
        for (int32_t r = 0; r < FAnzZeilen; ++r)
            Writer->WriteString(c < FInhalte.size() && r < FInhalte[c].size() ? FInhalte[c][r] : QString());
}

void TFeldTabelle::_Read(TReader* Reader)
{
    // The parts follow in the order _Write puts them out: shared values, table values, then
    // columns and contents.
    TFeldFlaeche::_Read(Reader);
    if (Reader->FileVersion() <= 25)
        ReadOld(Reader);
    else
        ReadFields(*this, *Reader, Reader->FileVersion());
    ReadSpaltenUndInhalte(Reader);
}

void TFeldTabelle::ReadSpaltenUndInhalte(TReader* Reader)
{
    const int32_t n = ReadCount(Reader, kMinSpaltenBytes, kMaxTabSpalten);
    FSpalten.clear();
    FInhalte.clear();
    // With no rows, AddSpalte in the loop below appends empty lists instead of filling them to the
    // old row count.
    FAnzZeilen = 0;
    // One column at a time, so a short stream fails before much is allocated.
    for (int32_t i = 0; i < n; ++i) {
        const size_t before = FSpalten.size();
        AddSpalte();
        // AddSpalte is virtual, and the version in this class adds only a text list. The test
        // makes sure that back() is a column added just now, not an earlier one or the end of an
        // empty vector.
        if (FSpalten.size() > before)
            FSpalten.back()->_Read(Reader);
    }
    FFesterInhalt = Reader->ReadBoolean();
    // without columns the row count names no cells and is kept as it stands
    const int32_t r = ReadCount(Reader, kMinZellenBytes, FSpalten.empty() ? INT32_MAX : kMaxTabZeilen,
                                qint64(FSpalten.size()));
    // Drops the lists AddSpalte made in the loop; otherwise the texts read below would be appended
    // behind them and no longer match their columns.
    FInhalte.clear();
    FAnzZeilen = r;
    for (size_t c = 0; c < FSpalten.size(); ++c) {
        QStringList l;
        // The reservation is capped because the row count may be unconfirmed when the stream
        // length is unknown. Beyond 4096 rows the list grows only as strings are really read.
        l.reserve(std::min<qsizetype>(r, 4096));
        for (int32_t j = 0; j < r; ++j)
            l.append(Reader->ReadString());
        FInhalte.push_back(std::move(l));
    }
}
