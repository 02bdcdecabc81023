/*
 * Prepares, stores and compares the nutrition table field. Each constructor creates the owned
 * fonts, fills, frames, columns and row lists, copies a source if there is one, and then calls
 * UpdateValues, which sorts the document's nutrition entries into three row lists and gives each
 * row its label. The static Fields templates name the stored members once; reading, writing,
 * copying and the content key all run through them, so a member that is not listed is neither
 * saved nor copied. Rows are derived state and are made again after a read or a copy.
 */
#include "nutrition/Qor_FeldNWKTabelle.h"

#include "nutrition/NWKTextPfad.h"

#include "document/ZoomThread.h"
#include "fields/FeldSchatten.h"
#include "fields/RahmenLinie.h"
#include "fills/Fuellungen.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/BlendFill.h"
#include "graphics/FontInfo.h"
#include "nutrition/NWKFeldTeile.h"
#include "nutrition/NWKInfos.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <QtCore/QBuffer>

namespace NWKTabelleLocal {
namespace {

// Written directly before the base field's data, so the value is part of the stored format.
constexpr int32_t kNWKTabelleTag = 0xFF17;
constexpr ARGB kSchwarz = 0xFF000000u;
constexpr ARGB kWeiss = 0xFFFFFFFFu;

// A language as its number; an unknown one reads as none.
struct TSprachId
{
    // A number outside 0 to NWKSpracheCount - 1, or a read while NWKSprachen is null, gives
    // NWKKeineSprache instead of a lookup. A bad number in B, C or D therefore just drops that
    // language, because InSprachen skips it.
    void Read(TReader& Reader, TNWKSprachenInfo*& Field) const
    {
        const int32_t v = Reader.ReadInteger();
        Field = v < 0 || v >= NWKSpracheCount || !NWKSprachen ? NWKKeineSprache
                                                              : NWKSprachen->FindSprache(TNWKSprache(v));
    }
    void Write(TWriter& Writer, const TNWKSprachenInfo* Field) const
    {
        Writer.WriteInteger(int32_t(Field ? Field->Sprache() : nwkKeine));
    }
};

std::unique_ptr<TFillInfo> SolidFill(ARGB Farbe)
{
    return std::make_unique<TFillInfo>(Farbe, true, frtReadFirst);
}

// Fill decides whether the blend starts switched on: CreateObjects makes FAbstandFüllung and
// FTabFüllung switched off with their colours preset, and FVMFüllung switched on.
std::unique_ptr<TFillInfo> BlendFill(ARGB Farbe1, ARGB Farbe2, bool Fill)
{
    return std::make_unique<TFillInfo>(bfVert, Farbe1, Farbe2, Fill, frtReadFirst);
}

// A font that takes everything from its parent.
std::unique_ptr<TFontInfo> ErbendeSchrift()
{
    return std::make_unique<TFontInfo>(QStringLiteral("Arial"), 8.0f, kSchwarz);
}

} // namespace
} // namespace NWKTabelleLocal
using namespace NWKTabelleLocal;

// ---------------------------------------------------------------- column

TNWKTabSpalte::TNWKTabSpalte(TNWKTabSpalten* Parent, TNWKTabSpArt Art, float Breite)
    : FParent(Parent), FSpaltenArt(Art), FFüllung(std::make_unique<TFillInfo>(false, frtReadFirst))
{
    SetBreite(Breite);
}

TNWKTabSpalte::~TNWKTabSpalte() = default;

void TNWKTabSpalte::SetBreite(float Value)
{
    // A column of 190 leaves 180 for its text, and a width of 0 gives -10.
    FBreite = Value;
    FTextBreite = Value - 10;
}

template <class V> void TNWKTabSpalte::Fields(V& v)
{
    using T = TNWKTabSpalte;
    // The order is the record layout. Parent, column kind and computed positions are not listed:
    // they belong to the column's place in its group, so reading and copying leave them alone.
    v(&T::FAnzeigen);
    v(&T::FTitel);
    v(&T::FBreite, AsCoordinate);
    v(&T::FFüllung, NWKTeil);
    v(&T::FFKomplett);
    v(&T::FFAuchSpK);
    v(&T::FAbstand, AsCoordinate);
    v(&T::FTrennlinie);
    v(&T::FTrennLDicke, AsCoordinate);
    v(&T::FTrennLFarbe, AsColor);
}

void TNWKTabSpalte::Read(TReader& Reader)
{
    ReadFields(*this, Reader, Reader.FileVersion());
    // ReadFields fills FBreite past the setter; without this call FTextBreite would still belong
    // to the old width. Copy repeats the call for the same reason.
    SetBreite(FBreite);
}

void TNWKTabSpalte::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
}

void TNWKTabSpalte::Copy(const TNWKTabSpalte& Source)
{
    AssignFields(*this, Source);
    SetBreite(FBreite);
}

bool TNWKTabSpalte::Sichtbar() const
{
    if (!FAnzeigen)
        return false;
    // With InkludeRM set in the group, tsa100P and tsaPortP stay hidden even when they are
    // switched on. A column without a group follows FAnzeigen alone.
    return !FParent || !FParent->InkludeRM() || FSpaltenArt == tsaText || FSpaltenArt == tsa100G ||
           FSpaltenArt == tsaPortG;
}

// ---------------------------------------------------------------- column group

TNWKTabSpalten::TNWKTabSpalten()
{
    struct TStart
    {
        float Breite;
        bool Anzeigen;
    };
    // One entry per kind in the order of TNWKTabSpArt: tsa100G and tsa100P start hidden, the other
    // three shown. The text column starts at 0 because each drawing gives it the room left.
    static constexpr TStart kStart[NWKTabSpArtCount] = {
        {0, true}, {190, false}, {140, false}, {190, true}, {140, true}};
    for (int i = 0; i < NWKTabSpArtCount; ++i) {
        // The column keeps the group's address as its parent. The group can be neither copied nor
        // moved, so that pointer holds for as long as the columns exist.
        FSpalten[i] = std::make_unique<TNWKTabSpalte>(this, TNWKTabSpArt(i), kStart[i].Breite);
        FSpalten[i]->SetAnzeigen(kStart[i].Anzeigen);
    }
}

TNWKTabSpalten::~TNWKTabSpalten() = default;

template <class V> void TNWKTabSpalten::Fields(V& v)
{
    using T = TNWKTabSpalten;
    // The whole array is one entry, so hidden columns keep their settings in the record too.
    v(&T::FSpalten, NWKTeile);
    v(&T::FInkludeRM);
    v(&T::FRMNeueZeile);
}

void TNWKTabSpalten::Read(TReader& Reader)
{
    ReadFields(*this, Reader, Reader.FileVersion());
}

void TNWKTabSpalten::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
}

void TNWKTabSpalten::Copy(const TNWKTabSpalten& Source)
{
    AssignFields(*this, Source);
}

bool TNWKTabSpalten::RMSichtbar() const
{
    // Anzeigen is enough here although Sichtbar decides what is shown: the two differ only while
    // FInkludeRM is set, and then the first operand has already given true.
    return FInkludeRM || FSpalten[tsa100P]->Anzeigen() || FSpalten[tsaPortP]->Anzeigen();
}

// ---------------------------------------------------------------- rows

TNWKTabZeile::TNWKTabZeile(TNWKAngabeBasis* Angabe) : FAngabe(Angabe)
{
    for (auto& P : FPath)
        P = std::make_unique<TNWKTextPfad>();
    const TNWKAngabenArt art = Angabe->AngabenArt();
    // The comparison relies on the order of TNWKAngabenArt: energy and the kinds from nwkVitaminGr
    // on get the flag, so a kind inserted there may fall on either side.
    FWertUmbr = art == nwkEnergie || art >= nwkVitaminGr;
}

TNWKTabZeile::~TNWKTabZeile() = default;

TNWKTabZeilen::TNWKTabZeilen() = default;

// Copies the pointers and leaves FEigene empty, so the new list must not be used once the owner of
// the rows has been cleared or destroyed.
TNWKTabZeilen::TNWKTabZeilen(const TNWKTabZeilen& Source) : FZeilen(Source.FZeilen) {}

TNWKTabZeilen::~TNWKTabZeilen() = default;

TNWKTabZeile* TNWKTabZeilen::Add(TNWKAngabeBasis* Angabe)
{
    // Each row has its own allocation, so the raw pointer in FZeilen and the one returned stay
    // valid when either vector grows.
    FEigene.push_back(std::make_unique<TNWKTabZeile>(Angabe));
    FZeilen.push_back(FEigene.back().get());
    return FZeilen.back();
}

void TNWKTabZeilen::Add(TNWKTabZeile* Zeile)
{
    FZeilen.push_back(Zeile);
}

void TNWKTabZeilen::Add(const TNWKTabZeilen& Liste)
{
    // The rows stay with their owner. Liste has to be another list, since a vector cannot insert a
    // range of itself.
    FZeilen.insert(FZeilen.end(), Liste.FZeilen.begin(), Liste.FZeilen.end());
}

void TNWKTabZeilen::Clear()
{
    // Rows made here are destroyed, rows of other lists merely forgotten. Lists that refer to rows
    // of this one are left with dangling pointers.
    FZeilen.clear();
    FEigene.clear();
}

// ---------------------------------------------------------------- field

TFeldNWKTabelle::TFeldNWKTabelle() : TFeldFlaeche()
{
    // Has to come first: UpdateValues calls ResetPaths and ReleaseZeilen, which use the frames and
    // row lists without a null check.
    CreateObjects();
    UpdateValues();
}

TFeldNWKTabelle::TFeldNWKTabelle(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldFlaeche(Bereich, Preview, PosX, PosY)
{
    CreateObjects();
    UpdateValues();
}

TFeldNWKTabelle::TFeldNWKTabelle(CloneTag Tag, const TFeldNWKTabelle* Source) : TFeldFlaeche(Tag, Source)
{
    CreateObjects();
    CopyFrom(Source);
    UpdateValues();
}

TFeldNWKTabelle::TFeldNWKTabelle(const TFeldNWKTabelle* Source, float OffsetX, float OffsetY)
    : TFeldFlaeche(Source, OffsetX, OffsetY)
{
    CreateObjects();
    CopyFrom(Source);
    UpdateValues();
}

TFeldNWKTabelle::~TFeldNWKTabelle() = default;

void TFeldNWKTabelle::CreateObjects()
{
    SetFeldType(ftNWKTabelle);
    // the table paints its own frames: the field's rectangle stays unfilled
    FInnerFill->SetDoFill(false);
    FFontInfo = std::make_unique<TFontInfo>(QStringLiteral("Arial"), 8.0f, kSchwarz);
    FUmrahmung = std::make_unique<TRahmenInfos>(ftKissen, 0xFF800000u, 5.0f, 10.0f, 50.0f, 0.0f, 0.0f, 0.0f);
    FAbstandFüllung = BlendFill(0xFFFFE4B5u, 0xFFFF7F50u, false);
    FTabRahmen = std::make_unique<TRahmenInfos>(ftKissen, 0xFFA0522Du, 5.0f, 0.0f, 50.0f, 0.0f, 0.0f, 0.0f);
    FTabFüllung = BlendFill(0xFFF5F5F5u, 0xFFDCDCDCu, false);
    FTabSpalten = std::make_unique<TNWKTabSpalten>();
    // With B, C and D set to none, InSprachen returns the text of language A alone and the
    // separators stay unused.
    FSpracheA = NWKStdSprache;
    FSpracheB = FSpracheC = FSpracheD = NWKKeineSprache;
    FTrennerB = FTrennerC = FTrennerD = QStringLiteral(" / ");
    FTitel = QStringLiteral("Ernährungs-Navigation");
    FTitelFont = std::make_unique<TFontInfo>(QStringLiteral("Arial"), 12.0f, 0xFF800000u);
    FTitelFont->SetBold(true);
    // The three Use switches let the title keep its own size, style and colour; the header row
    // fonts from ErbendeSchrift leave them unset.
    FTitelFont->SetUseSize(true);
    FTitelFont->SetUseStyle(true);
    FTitelFont->SetUseColor(true);
    FTitelFüllung = SolidFill(0xFFFFA500u);
    FKZeFüllung = SolidFill(kWeiss);
    FKZeTextInfo = ErbendeSchrift();
    FZeFüllungA = SolidFill(0xFFFFDEADu);
    FZeFüllungB = SolidFill(0xFFDAA520u);
    FHinwFüllung = SolidFill(kWeiss);
    FNRVZeFüllung = SolidFill(0xFFFFA07Au);
    FVMRahmen = std::make_unique<TRahmenInfos>(ftKissen, 0xFFA0522Du, 5.0f, 0.0f, 0.0f, 0.0f, 50.0f, 0.0f);
    FVMFüllung = BlendFill(0xFFD2B48Cu, 0xFFCD853Fu, true);
    FVMSpalten = std::make_unique<TNWKTabSpalten>();
    FVMKZeFüllung = SolidFill(kWeiss);
    FVMKZeTextInfo = ErbendeSchrift();
    FVMZeFüllungA = SolidFill(0xFFFFDEADu);
    FVMZeFüllungB = SolidFill(0xFFDAA520u);
    FTabZeilen = std::make_unique<TNWKTabZeilen>();
    FVitamine = std::make_unique<TNWKTabZeilen>();
    FMinerale = std::make_unique<TNWKTabZeilen>();
}

QString TFeldNWKTabelle::FeldName() const
{
    return QStringLiteral("NW-Tabelle");
}

// Order and converter of each entry form the record format, so moving a line changes how stored
// fields are read. Rows, star counts and measured sizes are derived and not listed.
template <class V> void TFeldNWKTabelle::Fields(V& v)
{
    using T = TFeldNWKTabelle;
    v(&T::FFontInfo, NWKSchrift);
    v(&T::FDynBreite);
    v(&T::FDynHoehe);
    v(&T::FHorzFeldAbst, AsCoordinate);
    v(&T::FVertFeldAbst, AsCoordinate);
    v(&T::FUmrahmungZeigen);
    v(&T::FUmrahmung, NWKTeil);
    // The order inside the braces is the order in the record; the same holds for the two loops
    // further down.
    for (float T::*F : {&T::FAbstandO, &T::FAbstandR, &T::FAbstandU, &T::FAbstandL})
        v(F, AsCoordinate);
    v(&T::FAbstFuellVon, Ordinal(tffInnen));
    v(&T::FAbstFuellBis, Ordinal(tftInnen));
    v(&T::FAbstandFüllung, NWKTeil);
    v(&T::FTabRahmenZeigen);
    v(&T::FTabRahmen, NWKTeil);
    v(&T::FTabFüllung, NWKTeil);
    v(&T::FTabSpalten, NWKTeil);
    v(&T::FInhVAlignment, Ordinal(tlBottom));
    for (TNWKSprachenInfo* T::*F : {&T::FSpracheA, &T::FSpracheB, &T::FSpracheC, &T::FSpracheD})
        v(F, TSprachId{});
    v(&T::FTrennerB);
    v(&T::FTrennerC);
    v(&T::FTrennerD);
    v(&T::FTitel);
    v(&T::FTitelFont, NWKSchrift);
    v(&T::FTitelInTab);
    v(&T::FTitelAbstand, AsCoordinate);
    v(&T::FTitelFüllung, NWKTeil);
    v(&T::FTitelTLinie);
    v(&T::FTitelTLDicke, AsCoordinate);
    v(&T::FTitelTLFarbe, AsColor);
    v(&T::FKZeFüllung, NWKTeil);
    v(&T::FKZeAbstand, AsCoordinate);
    v(&T::FKZeTextInfo, NWKSchrift);
    v(&T::FKZeTrennlinie);
    v(&T::FKZeTrLiDicke, AsCoordinate);
    v(&T::FKZeTrLiFarbe, AsColor);
    v(&T::FZeAbstTrenner, Ordinal(tztGruppe));
    v(&T::FZeAbstand, AsCoordinate);
    v(&T::FZeTrLiTrenner, Ordinal(tztGruppe));
    v(&T::FZeTrLiDicke, AsCoordinate);
    v(&T::FZeTrLiFarbe, AsColor);
    v(&T::FZeFüllung, Ordinal(tzfWechselG));
    v(&T::FZeFüllungA, NWKTeil);
    v(&T::FZeFüllungB, NWKTeil);
    v(&T::FPortStern);
    v(&T::FPortHinweis);
    v(&T::FPortHinwZeigen, Ordinal(hzUnter));
    v(&T::FPortTabAbstand, AsCoordinate);
    v(&T::FRIstattRM);
    v(&T::FRMStern);
    v(&T::FHinwFüllung, NWKTeil);
    v(&T::FHinwAbstand, AsCoordinate);
    v(&T::FHinwTrennlinie);
    v(&T::FHinwTrLiDicke, AsCoordinate);
    v(&T::FHinwTrLiFarbe, AsColor);
    for (bool T::*F : {&T::FVMInTab, &T::FVMGruppeAnz, &T::FVMNRVNeueZeile, &T::FVMNRVStern, &T::FVMNRVMitRM})
        v(F);
    v(&T::FNRVZeFüllung, NWKTeil);
    v(&T::FNRVZeAbstand, AsCoordinate);
    v(&T::FNRVZeTrLiDicke, AsCoordinate);
    v(&T::FNRVZeTrLiFarbe, AsColor);
    v(&T::FVMAbstand, AsCoordinate);
    v(&T::FVMRahmenZeigen);
    v(&T::FVMRahmen, NWKTeil);
    v(&T::FVMFüllung, NWKTeil);
    v(&T::FVMSpalten, NWKTeil);
    v(&T::FVMKZeFüllung, NWKTeil);
    v(&T::FVMKZeTextInfo, NWKSchrift);
    v(&T::FVMKZeTrennlinie);
    v(&T::FVMKZeAbstand, AsCoordinate);
    v(&T::FVMKZeTrLiDicke, AsCoordinate);
    v(&T::FVMKZeTrLiFarbe, AsColor);
    v(&T::FVMZeAbstTrenner, Ordinal(tztGruppe));
    v(&T::FVMZeAbstand, AsCoordinate);
    v(&T::FVMZeTrLiTrenner, Ordinal(tztGruppe));
    v(&T::FVMZeTrLiDicke, AsCoordinate);
    v(&T::FVMZeTrLiFarbe, AsColor);
    v(&T::FVMZeFüllung, Ordinal(tzfWechselG));
    v(&T::FVMZeFüllungA, NWKTeil);
    v(&T::FVMZeFüllungB, NWKTeil);
}

void TFeldNWKTabelle::CopyFrom(const TFeldNWKTabelle* S)
{
    // Null is allowed and changes nothing, which CopyValues relies on.
    if (S)
        AssignFields(*this, *S);
}

void TFeldNWKTabelle::CopyValues(const TFeldBasis* Source)
{
    TFeldFlaeche::CopyValues(Source);
    // A source of another field type becomes null in the cast: then the base part alone is taken
    // over, and the rows are still rebuilt.
    CopyFrom(dynamic_cast<const TFeldNWKTabelle*>(Source));
    UpdateValues();
}

void TFeldNWKTabelle::ResetPaths()
{
    FUmrahmung->VoidPaths();
    FTabRahmen->VoidPaths();
    FreeShowBitmap();
}

void TFeldNWKTabelle::ReleaseZeilen()
{
    FTabZeilen->Clear();
    FVitamine->Clear();
    FMinerale->Clear();
}

void TFeldNWKTabelle::UpdateValues()
{
    const TNWKInfos* Werte = NWKInfosFor(this);
    // From here the old rows go and new ones come one by one; the lock keeps a rendering that
    // holds it from meeting a half filled list.
    std::lock_guard lock(RenderLock());
    ResetPaths();
    ReleaseZeilen();
    if (Werte) {
        for (int32_t i = 0; i < Werte->Count(); ++i) {
            TNWKAngabeBasis* angabe = Werte->Angaben(i);
            // An entry switched off gets no row at all, so a change of its Anzeigen shows after
            // the next UpdateValues.
            if (!angabe || !angabe->Anzeigen())
                continue;
            // A shown entry lands in exactly one list, with the vitamin test first; inside a list
            // the document's order is kept.
            if (angabe->IstVitamin())
                FVitamine->Add(angabe);
            else if (angabe->IstMineral())
                FMinerale->Add(angabe);
            else
                FTabZeilen->Add(angabe);
        }
    }
    // Must follow the sorting, because the new rows have no label yet.
    UpdateSprachen();
    FHatVitOrMin = FVitamine->Count() > 0 || FMinerale->Count() > 0;
}

QString TFeldNWKTabelle::InSprachen(const std::function<QString(const TNWKSprachenInfo*)>& Text) const
{
    // without the term sets (never so in the program) there is nothing to say
    QString text = FSpracheA ? Text(FSpracheA) : QString();
    // Each separator belongs to the language behind it. With texts Fett, Fat and Gras for A, B and
    // D, C unused and " / " as separator, the result is "Fett / Fat / Gras".
    const std::pair<const TNWKSprachenInfo*, const QString*> weitere[] = {
        {FSpracheB, &FTrennerB}, {FSpracheC, &FTrennerC}, {FSpracheD, &FTrennerD}};
    for (const auto& [sprache, trenner] : weitere)
        if (sprache && sprache != NWKKeineSprache)
            text += *trenner + Text(sprache);
    return text;
}

QString TFeldNWKTabelle::ZeilenText(const TNWKAngabeBasis* Angabe) const
{
    return InSprachen([Angabe](const TNWKSprachenInfo* S) { return Angabe->GetBezeichnung(S); });
}

QString TFeldNWKTabelle::Begriffe(TNWKAngabenArt Art) const
{
    return InSprachen([Art](const TNWKSprachenInfo* S) { return S->GetBegriff(Art); });
}

void TFeldNWKTabelle::UpdateSprachen()
{
    // Takes no lock of its own; UpdateValues calls it with the render lock held.
    for (const TNWKTabZeilen* liste : {FTabZeilen.get(), FVitamine.get(), FMinerale.get()})
        for (int32_t i = 0; i < liste->Count(); ++i)
            liste->Zeile(i)->SetText(ZeilenText(liste->Zeile(i)->Angabe()));
}

void TFeldNWKTabelle::_Write(TWriter* Writer)
{
    // Flag and tag have no counterpart in _Read, which starts with the base part, so they must be
    // consumed before it is called.
    Writer->WriteBoolean(true);
    Writer->WriteInteger(kNWKTabelleTag);
    TFeldFlaeche::_Write(Writer);
    WriteFields(*this, *Writer);
}

QByteArray TFeldNWKTabelle::ContentKey(float W, float H)
{
    QByteArray key;
    QBuffer stream(&key);
    stream.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the writer before key is returned, so nothing it still buffers is
        // missing from the bytes.
        TWriter w(&stream, 4096);
        TGPRectF inner{0, 0, W, H};
        // Brings in what the base field takes from the usable area, which this class's field list
        // does not contain.
        AdjustInnerRect(inner);
        for (const float v : {W, H, FAngle, inner.X, inner.Y, inner.Width, inner.Height})
            w.WriteFloat(v);
        // each drawing sets the text columns' widths to the room left: not what it depends on
        TNWKTabSpalte* texte[] = {FTabSpalten->Spalte(tsaText), FVMSpalten->Spalte(tsaText)};
        // The field itself is changed during the write, so it must not be drawn meanwhile. Putting
        // the widths back through SetBreite restores the text widths as well.
        const float breiten[] = {texte[0]->Breite(), texte[1]->Breite()};
        for (TNWKTabSpalte* t : texte)
            t->SetBreite(0);
        WriteFields(*this, w);
        for (int i = 0; i < 2; ++i)
            texte[i]->SetBreite(breiten[i]);
        if (FSchatten)
            FSchatten->Write(&w);
        const TNWKInfos* werte = NWKInfosFor(this);
        w.WriteBoolean(werte != nullptr);
        if (werte)
            werte->Write(w);
        // The labels come from the term sets and the entries, so they can change while the stored
        // fields stay the same.
        for (const TNWKTabZeilen* liste : {FTabZeilen.get(), FVitamine.get(), FMinerale.get()})
            for (int32_t i = 0; i < liste->Count(); ++i)
                w.WriteString(liste->Zeile(i)->Text());
    }
    return key;
}

void TFeldNWKTabelle::_Read(TReader* Reader)
{
    TFeldFlaeche::_Read(Reader);
    ReadFields(*this, *Reader, Reader->FileVersion());
    // The rows are not in the record; they are made from the document's values once languages and
    // separators are known.
    UpdateValues();
}

// The values are the document's, the same for every label of a run.
bool TFeldNWKTabelle::PrintsAlike() const
{
    return !FillFromRecord();
}
