#include "tables/FeldTabelle.h"

#include "document/FeldTextBasis.h"
#include "fills/Fuellungen.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <algorithm>

namespace FeldTabelleLocal {
namespace {

constexpr int32_t kTabelleTag = 0xFF0D;
constexpr float kMinGroesse = 100;
// The least bytes of a column record (17 values of at least one byte) and of a cell string
// (type and length byte).
constexpr qint64 kMinSpaltenBytes = 17;
constexpr qint64 kMinZellenBytes = 2;

const TFontInfo& DefaultTabellenFont()
{
    static const TFontInfo font;
    return font;
}

// A count of at most Max that the bytes left can hold, Each bytes a piece.
int32_t ReadCount(TReader* Reader, qint64 Each, int32_t Max, qint64 Factor = 1)
{
    const int32_t n = Reader->ReadInteger();
    const qint64 known = Reader->KnownRemaining();
    if (n < 0 || n > Max || (known >= 0 && qint64(n) * Factor * Each > known))
        ThrowStreamReadError();
    return n;
}

void WriteLinie(TWriter* Writer, const TTabLinienInfo& L)
{
    Writer->WriteBoolean(L.tliZeige);
    Writer->WriteFloat(double(L.tliDicke));
    Writer->WriteInteger(int64_t(L.tliFarbe));
    Writer->WriteInteger(int32_t(L.tliStil));
}

void ReadLinie(TReader* Reader, TTabLinienInfo& L, bool Legacy)
{
    L.tliZeige = Reader->ReadBoolean();
    L.tliDicke = float(Reader->ReadFiniteFloat());
    L.tliFarbe = Legacy ? ColorToARGB(TColor(Reader->ReadInteger())) : ARGB(uint64_t(Reader->ReadInt64()));
    L.tliStil = TDashStyle(ReadOrdinal(Reader, DashStyleCustom));
}

} // namespace
} // namespace FeldTabelleLocal
using namespace FeldTabelleLocal;

// ---------------------------------------------------------------- column

TTabSpalte::TTabSpalte(const TFontInfo* FeldFont)
    : FSpKFont(FeldFont ? std::make_unique<TFontInfo>(*FeldFont) : std::make_unique<TFontInfo>()),
      FInhFont(FeldFont ? std::make_unique<TFontInfo>(*FeldFont) : std::make_unique<TFontInfo>()),
      FFuellung(std::make_unique<TFillInfo>(bfDiagTL, 0xFFC0C0C0u, 0xFF808080u, true, frtReadFirst))
{
}

TTabSpalte::~TTabSpalte() = default;

void TTabSpalte::Assign(const TTabSpalte& Source)
{
    FTitel = Source.FTitel;
    FSpKFont->Assign(*Source.FSpKFont);
    FSpKHAlignment = Source.FSpKHAlignment;
    FSpKVAlignment = Source.FSpKVAlignment;
    FInhFont->Assign(*Source.FInhFont);
    FInhHAlignment = Source.FInhHAlignment;
    FInhVAlignment = Source.FInhVAlignment;
    FWordBreak = Source.FWordBreak;
    FBreite = Source.FBreite;
    FBreiteFest = Source.FBreiteFest;
    FBreiteRelativ = Source.FBreiteRelativ;
    FBreiteMax = Source.FBreiteMax;
    FFuellung->Copy(Source.FFuellung.get());
    FFKomplett = Source.FFKomplett;
    FFAuchSpK = Source.FFAuchSpK;
    FSGInhColWidth = Source.FSGInhColWidth;
    FData = Source.FData;
}

std::unique_ptr<TTabSpalte> TTabSpalte::Clone() const
{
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
    Writer->WriteString(FTitel);
    FSpKFont->Write(Writer);
    Writer->WriteInteger(int32_t(FSpKHAlignment));
    Writer->WriteInteger(int32_t(FSpKVAlignment));
    FInhFont->Write(Writer);
    Writer->WriteInteger(int32_t(FInhHAlignment));
    Writer->WriteInteger(int32_t(FInhVAlignment));
    Writer->WriteBoolean(FWordBreak);
    Writer->WriteInteger(int32_t(FBreite));
    Writer->WriteFloat(double(FBreiteFest));
    Writer->WriteFloat(double(FBreiteRelativ));
    Writer->WriteFloat(double(FBreiteMax));
    FFuellung->Write(*Writer);
    Writer->WriteBoolean(FFKomplett);
    Writer->WriteBoolean(FFAuchSpK);
    Writer->WriteInteger(FSGInhColWidth);
}

void TTabSpalte::_Read(TReader* Reader)
{
    const bool legacy = Reader->FileVersion() <= 25;
    const auto size = [Reader, legacy] { return legacy ? float(Reader->ReadInteger()) : float(Reader->ReadFiniteFloat()); };
    FTitel = Reader->ReadString();
    FSpKFont->Read(Reader);
    FSpKHAlignment = TAlignment(ReadOrdinal(Reader, taCenter));
    FSpKVAlignment = TTextLayout(ReadOrdinal(Reader, tlBottom));
    FInhFont->Read(Reader);
    FInhHAlignment = TAlignment(ReadOrdinal(Reader, taCenter));
    FInhVAlignment = TTextLayout(ReadOrdinal(Reader, tlBottom));
    FWordBreak = Reader->ReadBoolean();
    FBreite = TTabSpBreite(ReadOrdinal(Reader, tsbAuto));
    FBreiteFest = size();
    FBreiteRelativ = size();
    FBreiteMax = size();
    if (legacy)
        FFuellung->ReadOhneBild(*Reader);
    else
        FFuellung->Read(*Reader);
    FFKomplett = Reader->ReadBoolean();
    FFAuchSpK = Reader->ReadBoolean();
    FSGInhColWidth = Reader->ReadInteger();
}

// ---------------------------------------------------------------- table: construction

TFeldTabelle::TFeldTabelle() : TFeldFlaeche()
{
    InitTabelle(nullptr);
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
    if (!Source)
        return;
    FFontInfo->Assign(*Source->FFontInfo);
    FUseParentFont = Source->FUseParentFont;
    FHorzAbstand = Source->FHorzAbstand;
    FVertAbstand = Source->FVertAbstand;
    *FHorzAussen = *Source->FHorzAussen;
    *FHorzTrenn = *Source->FHorzTrenn;
    *FVertAussen = *Source->FVertAussen;
    *FVertTrenn = *Source->FVertTrenn;
    FAuchSpKoepfe = Source->FAuchSpKoepfe;
    FZWrFuellung->Copy(Source->FZWrFuellung.get());
    FZwrSpKoepfe = Source->FZwrSpKoepfe;
    FSpKZeigen = Source->FSpKZeigen;
    FSpKFuellung->Copy(Source->FSpKFuellung.get());
    FSpKKomplett = Source->FSpKKomplett;
    FSpKHoeheAuto = Source->FSpKHoeheAuto;
    FSpKHoeheFix = Source->FSpKHoeheFix;
    FInhHoeheAuto = Source->FInhHoeheAuto;
    FInhHoeheMin = Source->FInhHoeheMin;
    FInhHoeheMax = Source->FInhHoeheMax;
    FInhHoeheFix = Source->FInhHoeheFix;
    FHorzTextAbst = Source->FHorzTextAbst;
    FVertTextAbst = Source->FVertTextAbst;
    FInhSchatten = Source->FInhSchatten;
    FInhStaerke = Source->FInhStaerke;
    FInhVersatz = Source->FInhVersatz;
    FInhEffekt = Source->FInhEffekt;
    FInhRahmenDicke = Source->FInhRahmenDicke;
    FInhRahmenFarbe = Source->FInhRahmenFarbe;
    FInhRahmenStil = Source->FInhRahmenStil;
    FInhRahmenSpK = Source->FInhRahmenSpK;
    FMinZeilen = Source->FMinZeilen;
    FDynBreite = Source->FDynBreite;
    FDynHoehe = Source->FDynHoehe;
    FHorzFeldAbst = Source->FHorzFeldAbst;
    FVertFeldAbst = Source->FVertFeldAbst;
    FHorzFeldAusr = Source->FHorzFeldAusr;
    FVertFeldAusr = Source->FVertFeldAusr;
    FFesterInhalt = Source->FFesterInhalt;
    FAnzZeilen = Source->FAnzZeilen;
    FInhalte = Source->FInhalte;
}

void TFeldTabelle::CopySpalten(const TFeldTabelle* Source)
{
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
    if (Index < int32_t(FSpalten.size()))
        FSpalten.erase(FSpalten.begin() + Index);
    if (Index < int32_t(FInhalte.size()))
        FInhalte.erase(FInhalte.begin() + Index);
}

namespace FeldTabelleLocal {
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
    if (Spalte >= 0 && Spalte < int32_t(FInhalte.size()) && Zeile >= 0 && Zeile < FAnzZeilen)
        FInhalte[size_t(Spalte)][Zeile] = Text;
}

void TFeldTabelle::SetAnzZeilen(int32_t Anzahl)
{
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
    FFontInfo->Write(Writer);
    Writer->WriteBoolean(FUseParentFont);
    Writer->WriteFloat(double(FHorzAbstand));
    Writer->WriteFloat(double(FVertAbstand));
    for (const TTabLinienInfo* l : {FHorzAussen.get(), FHorzTrenn.get(), FVertAussen.get(), FVertTrenn.get()})
        WriteLinie(Writer, *l);
    Writer->WriteBoolean(FAuchSpKoepfe);
    FZWrFuellung->Write(*Writer);
    Writer->WriteBoolean(FZwrSpKoepfe);
    Writer->WriteBoolean(FSpKZeigen);
    FSpKFuellung->Write(*Writer);
    Writer->WriteBoolean(FSpKKomplett);
    Writer->WriteBoolean(FSpKHoeheAuto);
    Writer->WriteFloat(double(FSpKHoeheFix));
    Writer->WriteBoolean(FInhHoeheAuto);
    for (const float v : {FInhHoeheMin, FInhHoeheMax, FInhHoeheFix, FHorzTextAbst, FVertTextAbst})
        Writer->WriteFloat(double(v));
    Writer->WriteBoolean(FInhSchatten);
    Writer->WriteFloat(double(FInhStaerke));
    Writer->WriteFloat(double(FInhVersatz));
    Writer->WriteInteger(int32_t(FInhEffekt));
    Writer->WriteFloat(double(FInhRahmenDicke));
    Writer->WriteInteger(int64_t(FInhRahmenFarbe));
    Writer->WriteInteger(int32_t(FInhRahmenStil));
    Writer->WriteBoolean(FInhRahmenSpK);
    Writer->WriteInteger(FMinZeilen);
    Writer->WriteBoolean(FDynBreite);
    Writer->WriteBoolean(FDynHoehe);
    Writer->WriteFloat(double(FHorzFeldAbst));
    Writer->WriteFloat(double(FVertFeldAbst));
    Writer->WriteInteger(int32_t(FHorzFeldAusr));
    Writer->WriteInteger(int32_t(FVertFeldAusr));
    Writer->WriteInteger(int32_t(FSpalten.size()));
    for (const auto& s : FSpalten)
        s->_Write(Writer);
    Writer->WriteBoolean(FFesterInhalt);
    Writer->WriteInteger(FAnzZeilen);
    for (size_t c = 0; c < FSpalten.size(); ++c)
        for (int32_t r = 0; r < FAnzZeilen; ++r)
            Writer->WriteString(c < FInhalte.size() && r < FInhalte[c].size() ? FInhalte[c][r] : QString());
}

void TFeldTabelle::_Read(TReader* Reader)
{
    TFeldFlaeche::_Read(Reader);
    // Up to file version 25: the old font record, Integer spacings, class-library colours and
    // fills without pictures.
    const bool legacy = Reader->FileVersion() <= 25;
    const auto fill = [Reader, legacy](TFillInfo& F) {
        if (legacy)
            F.ReadOhneBild(*Reader);
        else
            F.Read(*Reader);
    };
    if (legacy)
        FFontInfo->ReadAsFont(Reader);
    else
        FFontInfo->Read(Reader);
    FUseParentFont = Reader->ReadBoolean();
    FHorzAbstand = legacy ? float(Reader->ReadInteger()) : float(Reader->ReadFiniteFloat());
    FVertAbstand = legacy ? float(Reader->ReadInteger()) : float(Reader->ReadFiniteFloat());
    for (TTabLinienInfo* l : {FHorzAussen.get(), FHorzTrenn.get(), FVertAussen.get(), FVertTrenn.get()})
        ReadLinie(Reader, *l, legacy);
    FAuchSpKoepfe = Reader->ReadBoolean();
    fill(*FZWrFuellung);
    FZwrSpKoepfe = Reader->ReadBoolean();
    FSpKZeigen = Reader->ReadBoolean();
    fill(*FSpKFuellung);
    FSpKKomplett = Reader->ReadBoolean();
    FSpKHoeheAuto = Reader->ReadBoolean();
    FSpKHoeheFix = float(Reader->ReadFiniteFloat());
    FInhHoeheAuto = Reader->ReadBoolean();
    for (float* v : {&FInhHoeheMin, &FInhHoeheMax, &FInhHoeheFix, &FHorzTextAbst, &FVertTextAbst})
        *v = float(Reader->ReadFiniteFloat());
    FInhSchatten = Reader->ReadBoolean();
    FInhStaerke = float(Reader->ReadFiniteFloat());
    FInhVersatz = float(Reader->ReadFiniteFloat());
    FInhEffekt = TInhEffekt(ReadOrdinal(Reader, ieVertieft));
    FInhRahmenDicke = float(Reader->ReadFiniteFloat());
    FInhRahmenFarbe = legacy ? ColorToARGB(TColor(Reader->ReadInteger())) : ARGB(uint64_t(Reader->ReadInt64()));
    FInhRahmenStil = TDashStyle(ReadOrdinal(Reader, DashStyleCustom));
    FInhRahmenSpK = Reader->ReadBoolean();
    FMinZeilen = Reader->ReadInteger();
    if (FMinZeilen < 0 || FMinZeilen > kMaxTabZeilen)
        ThrowStreamReadError();
    FDynBreite = Reader->ReadBoolean();
    FDynHoehe = Reader->ReadBoolean();
    FHorzFeldAbst = float(Reader->ReadFiniteFloat());
    FVertFeldAbst = float(Reader->ReadFiniteFloat());
    FHorzFeldAusr = THAlignment(ReadOrdinal(Reader, halRight));
    FVertFeldAusr = TVAlignment(ReadOrdinal(Reader, valBottom));
    ReadSpaltenUndInhalte(Reader);
}

void TFeldTabelle::ReadSpaltenUndInhalte(TReader* Reader)
{
    const int32_t n = ReadCount(Reader, kMinSpaltenBytes, kMaxTabSpalten);
    FSpalten.clear();
    FInhalte.clear();
    FAnzZeilen = 0;
    // One column at a time, so a short stream fails before much is allocated.
    for (int32_t i = 0; i < n; ++i) {
        const size_t before = FSpalten.size();
        AddSpalte();
        if (FSpalten.size() > before)
            FSpalten.back()->_Read(Reader);
    }
    FFesterInhalt = Reader->ReadBoolean();
    // without columns the row count names no cells and is kept as it stands
    const int32_t r = ReadCount(Reader, kMinZellenBytes, FSpalten.empty() ? INT32_MAX : kMaxTabZeilen,
                                qint64(FSpalten.size()));
    FInhalte.clear();
    FAnzZeilen = r;
    for (size_t c = 0; c < FSpalten.size(); ++c) {
        QStringList l;
        l.reserve(std::min<qsizetype>(r, 4096));
        for (int32_t j = 0; j < r; ++j)
            l.append(Reader->ReadString());
        FInhalte.push_back(std::move(l));
    }
}
