#include "nutrition/Qor_FeldNWKTabelle.h"

#include "nutrition/NWKTextPfad.h"

#include "document/ZoomThread.h"
#include "fields/RahmenLinie.h"
#include "fills/Fuellungen.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/BlendFill.h"
#include "graphics/FontInfo.h"
#include "nutrition/NWKInfos.h"
#include "platform/gdiplus/GdiPlusPath.h"

namespace NWKTabelleLocal {
namespace {

constexpr int32_t kNWKTabelleTag = 0xFF17;
constexpr ARGB kSchwarz = 0xFF000000u;
constexpr ARGB kWeiss = 0xFFFFFFFFu;

// An ordinal of an enumeration with Count values; any other value is the read error.
template <class T> T ReadOrdinal(TReader& Reader, int32_t Count)
{
    const int32_t v = Reader.ReadInteger();
    if (v < 0 || v >= Count)
        ThrowStreamReadError();
    return T(v);
}

ARGB ReadFarbe(TReader& Reader)
{
    return ARGB(uint64_t(Reader.ReadInt64()));
}

void WriteFarbe(TWriter& Writer, ARGB Farbe)
{
    Writer.WriteInteger(int64_t(Farbe));
}

float ReadSingle(TReader& Reader)
{
    return float(Reader.ReadFiniteFloat());
}

TNWKSprachenInfo* ReadSprache(TReader& Reader)
{
    const int32_t v = Reader.ReadInteger();
    if (v < 0 || v >= NWKSpracheCount || !NWKSprachen)
        return NWKKeineSprache;
    return NWKSprachen->FindSprache(TNWKSprache(v));
}

std::unique_ptr<TFillInfo> SolidFill(ARGB Farbe)
{
    return std::make_unique<TFillInfo>(Farbe, true, frtReadFirst);
}

std::unique_ptr<TFillInfo> BlendFill(ARGB Farbe1, ARGB Farbe2, bool Fill)
{
    return std::make_unique<TFillInfo>(bfVert, Farbe1, Farbe2, Fill, frtReadFirst);
}

// A font that takes everything from its parent.
std::unique_ptr<TFontInfo> ErbendeSchrift()
{
    return std::make_unique<TFontInfo>(QStringLiteral("Arial"), 8.0f, kSchwarz);
}

void ReadFont(TFontInfo& Font, TReader& Reader)
{
    Font.Read(&Reader);
    Font.UpdateFamily();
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
    FBreite = Value;
    FTextBreite = Value - 10;
}

void TNWKTabSpalte::Read(TReader& Reader)
{
    FAnzeigen = Reader.ReadBoolean();
    FTitel = Reader.ReadString();
    SetBreite(ReadSingle(Reader));
    FFüllung->Read(Reader);
    FFKomplett = Reader.ReadBoolean();
    FFAuchSpK = Reader.ReadBoolean();
    FAbstand = ReadSingle(Reader);
    FTrennlinie = Reader.ReadBoolean();
    FTrennLDicke = ReadSingle(Reader);
    FTrennLFarbe = ReadFarbe(Reader);
}

void TNWKTabSpalte::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(FAnzeigen);
    Writer.WriteString(FTitel);
    Writer.WriteFloat(double(FBreite));
    FFüllung->Write(Writer);
    Writer.WriteBoolean(FFKomplett);
    Writer.WriteBoolean(FFAuchSpK);
    Writer.WriteFloat(double(FAbstand));
    Writer.WriteBoolean(FTrennlinie);
    Writer.WriteFloat(double(FTrennLDicke));
    WriteFarbe(Writer, FTrennLFarbe);
}

void TNWKTabSpalte::Copy(const TNWKTabSpalte& Source)
{
    FAnzeigen = Source.FAnzeigen;
    FTitel = Source.FTitel;
    SetBreite(Source.FBreite);
    FFüllung->Copy(Source.FFüllung.get());
    FFKomplett = Source.FFKomplett;
    FFAuchSpK = Source.FFAuchSpK;
    FAbstand = Source.FAbstand;
    FTrennlinie = Source.FTrennlinie;
    FTrennLDicke = Source.FTrennLDicke;
    FTrennLFarbe = Source.FTrennLFarbe;
}

bool TNWKTabSpalte::Sichtbar() const
{
    if (!FAnzeigen)
        return false;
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
    static constexpr TStart kStart[NWKTabSpArtCount] = {
        {0, true}, {190, false}, {140, false}, {190, true}, {140, true}};
    for (int i = 0; i < NWKTabSpArtCount; ++i) {
        FSpalten[i] = std::make_unique<TNWKTabSpalte>(this, TNWKTabSpArt(i), kStart[i].Breite);
        FSpalten[i]->SetAnzeigen(kStart[i].Anzeigen);
    }
}

TNWKTabSpalten::~TNWKTabSpalten() = default;

void TNWKTabSpalten::Read(TReader& Reader)
{
    for (auto& S : FSpalten)
        S->Read(Reader);
    FInkludeRM = Reader.ReadBoolean();
    FRMNeueZeile = Reader.ReadBoolean();
}

void TNWKTabSpalten::Write(TWriter& Writer) const
{
    for (const auto& S : FSpalten)
        S->Write(Writer);
    Writer.WriteBoolean(FInkludeRM);
    Writer.WriteBoolean(FRMNeueZeile);
}

void TNWKTabSpalten::Copy(const TNWKTabSpalten& Source)
{
    for (int i = 0; i < NWKTabSpArtCount; ++i)
        FSpalten[i]->Copy(*Source.FSpalten[i]);
    FInkludeRM = Source.FInkludeRM;
    FRMNeueZeile = Source.FRMNeueZeile;
}

bool TNWKTabSpalten::RMSichtbar() const
{
    return FInkludeRM || FSpalten[tsa100P]->Anzeigen() || FSpalten[tsaPortP]->Anzeigen();
}

// ---------------------------------------------------------------- rows

TNWKTabZeile::TNWKTabZeile(TNWKAngabeBasis* Angabe) : FAngabe(Angabe)
{
    for (auto& P : FPath)
        P = std::make_unique<TNWKTextPfad>();
    const TNWKAngabenArt art = Angabe->AngabenArt();
    FWertUmbr = art == nwkEnergie || art >= nwkVitaminGr;
}

TNWKTabZeile::~TNWKTabZeile() = default;

TNWKTabZeilen::TNWKTabZeilen() = default;

TNWKTabZeilen::TNWKTabZeilen(const TNWKTabZeilen& Source) : FZeilen(Source.FZeilen) {}

TNWKTabZeilen::~TNWKTabZeilen() = default;

TNWKTabZeile* TNWKTabZeilen::Add(TNWKAngabeBasis* Angabe)
{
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
    FZeilen.insert(FZeilen.end(), Liste.FZeilen.begin(), Liste.FZeilen.end());
}

void TNWKTabZeilen::Clear()
{
    FZeilen.clear();
    FEigene.clear();
}

// ---------------------------------------------------------------- field

TFeldNWKTabelle::TFeldNWKTabelle() : TFeldFlaeche()
{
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
    FSpracheA = NWKStdSprache;
    FSpracheB = FSpracheC = FSpracheD = NWKKeineSprache;
    FTrennerB = FTrennerC = FTrennerD = QStringLiteral(" / ");
    FTitel = QStringLiteral("Ernährungs-Navigation");
    FTitelFont = std::make_unique<TFontInfo>(QStringLiteral("Arial"), 12.0f, 0xFF800000u);
    FTitelFont->SetBold(true);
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

void TFeldNWKTabelle::CopyFrom(const TFeldNWKTabelle* S)
{
    if (!S)
        return;
    FFontInfo->Assign(*S->FFontInfo);
    FDynBreite = S->FDynBreite;
    FDynHoehe = S->FDynHoehe;
    FHorzFeldAbst = S->FHorzFeldAbst;
    FVertFeldAbst = S->FVertFeldAbst;
    FUmrahmungZeigen = S->FUmrahmungZeigen;
    FUmrahmung->Copy(*S->FUmrahmung);
    FAbstandO = S->FAbstandO;
    FAbstandR = S->FAbstandR;
    FAbstandU = S->FAbstandU;
    FAbstandL = S->FAbstandL;
    FAbstandFüllung->Copy(S->FAbstandFüllung.get());
    FAbstFuellVon = S->FAbstFuellVon;
    FAbstFuellBis = S->FAbstFuellBis;
    FTabRahmenZeigen = S->FTabRahmenZeigen;
    FTabRahmen->Copy(*S->FTabRahmen);
    FTabFüllung->Copy(S->FTabFüllung.get());
    FTabSpalten->Copy(*S->FTabSpalten);
    FInhVAlignment = S->FInhVAlignment;
    FSpracheA = S->FSpracheA;
    FSpracheB = S->FSpracheB;
    FSpracheC = S->FSpracheC;
    FSpracheD = S->FSpracheD;
    FTrennerB = S->FTrennerB;
    FTrennerC = S->FTrennerC;
    FTrennerD = S->FTrennerD;
    FTitel = S->FTitel;
    FTitelFont->Assign(*S->FTitelFont);
    FTitelInTab = S->FTitelInTab;
    FTitelAbstand = S->FTitelAbstand;
    FTitelFüllung->Copy(S->FTitelFüllung.get());
    FTitelTLinie = S->FTitelTLinie;
    FTitelTLDicke = S->FTitelTLDicke;
    FTitelTLFarbe = S->FTitelTLFarbe;
    FKZeFüllung->Copy(S->FKZeFüllung.get());
    FKZeAbstand = S->FKZeAbstand;
    FKZeTextInfo->Assign(*S->FKZeTextInfo);
    FKZeTrennlinie = S->FKZeTrennlinie;
    FKZeTrLiDicke = S->FKZeTrLiDicke;
    FKZeTrLiFarbe = S->FKZeTrLiFarbe;
    FZeAbstTrenner = S->FZeAbstTrenner;
    FZeAbstand = S->FZeAbstand;
    FZeTrLiTrenner = S->FZeTrLiTrenner;
    FZeTrLiDicke = S->FZeTrLiDicke;
    FZeTrLiFarbe = S->FZeTrLiFarbe;
    FZeFüllung = S->FZeFüllung;
    FZeFüllungA->Copy(S->FZeFüllungA.get());
    FZeFüllungB->Copy(S->FZeFüllungB.get());
    FPortStern = S->FPortStern;
    FPortHinweis = S->FPortHinweis;
    FPortHinwZeigen = S->FPortHinwZeigen;
    FPortTabAbstand = S->FPortTabAbstand;
    FRIstattRM = S->FRIstattRM;
    FRMStern = S->FRMStern;
    FHinwFüllung->Copy(S->FHinwFüllung.get());
    FHinwAbstand = S->FHinwAbstand;
    FHinwTrennlinie = S->FHinwTrennlinie;
    FHinwTrLiDicke = S->FHinwTrLiDicke;
    FHinwTrLiFarbe = S->FHinwTrLiFarbe;
    FVMInTab = S->FVMInTab;
    FVMGruppeAnz = S->FVMGruppeAnz;
    FVMNRVNeueZeile = S->FVMNRVNeueZeile;
    FVMNRVStern = S->FVMNRVStern;
    FVMNRVMitRM = S->FVMNRVMitRM;
    FNRVZeFüllung->Copy(S->FNRVZeFüllung.get());
    FNRVZeAbstand = S->FNRVZeAbstand;
    FNRVZeTrLiDicke = S->FNRVZeTrLiDicke;
    FNRVZeTrLiFarbe = S->FNRVZeTrLiFarbe;
    FVMAbstand = S->FVMAbstand;
    FVMRahmenZeigen = S->FVMRahmenZeigen;
    FVMRahmen->Copy(*S->FVMRahmen);
    FVMFüllung->Copy(S->FVMFüllung.get());
    FVMSpalten->Copy(*S->FVMSpalten);
    FVMKZeFüllung->Copy(S->FVMKZeFüllung.get());
    FVMKZeAbstand = S->FVMKZeAbstand;
    FVMKZeTextInfo->Assign(*S->FVMKZeTextInfo);
    FVMKZeTrennlinie = S->FVMKZeTrennlinie;
    FVMKZeTrLiDicke = S->FVMKZeTrLiDicke;
    FVMKZeTrLiFarbe = S->FVMKZeTrLiFarbe;
    FVMZeAbstTrenner = S->FVMZeAbstTrenner;
    FVMZeAbstand = S->FVMZeAbstand;
    FVMZeTrLiTrenner = S->FVMZeTrLiTrenner;
    FVMZeTrLiDicke = S->FVMZeTrLiDicke;
    FVMZeTrLiFarbe = S->FVMZeTrLiFarbe;
    FVMZeFüllung = S->FVMZeFüllung;
    FVMZeFüllungA->Copy(S->FVMZeFüllungA.get());
    FVMZeFüllungB->Copy(S->FVMZeFüllungB.get());
}

void TFeldNWKTabelle::CopyValues(const TFeldBasis* Source)
{
    TFeldFlaeche::CopyValues(Source);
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
    std::lock_guard lock(RenderLock());
    ResetPaths();
    ReleaseZeilen();
    if (NWKInfos) {
        for (int32_t i = 0; i < NWKInfos->Count(); ++i) {
            TNWKAngabeBasis* angabe = NWKInfos->Angaben(i);
            if (!angabe || !angabe->Anzeigen())
                continue;
            if (angabe->IstVitamin())
                FVitamine->Add(angabe);
            else if (angabe->IstMineral())
                FMinerale->Add(angabe);
            else
                FTabZeilen->Add(angabe);
        }
    }
    UpdateSprachen();
    FHatVitOrMin = FVitamine->Count() > 0 || FMinerale->Count() > 0;
}

QString TFeldNWKTabelle::InSprachen(const std::function<QString(const TNWKSprachenInfo*)>& Text) const
{
    // without the term sets (never so in the program) there is nothing to say
    QString text = FSpracheA ? Text(FSpracheA) : QString();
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
    for (const TNWKTabZeilen* liste : {FTabZeilen.get(), FVitamine.get(), FMinerale.get()})
        for (int32_t i = 0; i < liste->Count(); ++i)
            liste->Zeile(i)->SetText(ZeilenText(liste->Zeile(i)->Angabe()));
}

void TFeldNWKTabelle::_Write(TWriter* Writer)
{
    TWriter& W = *Writer;
    W.WriteBoolean(true);
    W.WriteInteger(kNWKTabelleTag);
    TFeldFlaeche::_Write(Writer);
    FFontInfo->Write(Writer);
    W.WriteBoolean(FDynBreite);
    W.WriteBoolean(FDynHoehe);
    W.WriteFloat(double(FHorzFeldAbst));
    W.WriteFloat(double(FVertFeldAbst));
    W.WriteBoolean(FUmrahmungZeigen);
    FUmrahmung->Write(W);
    for (const float v : {FAbstandO, FAbstandR, FAbstandU, FAbstandL})
        W.WriteFloat(double(v));
    W.WriteInteger(int32_t(FAbstFuellVon));
    W.WriteInteger(int32_t(FAbstFuellBis));
    FAbstandFüllung->Write(W);
    W.WriteBoolean(FTabRahmenZeigen);
    FTabRahmen->Write(W);
    FTabFüllung->Write(W);
    FTabSpalten->Write(W);
    W.WriteInteger(int32_t(FInhVAlignment));
    for (const TNWKSprachenInfo* s : {FSpracheA, FSpracheB, FSpracheC, FSpracheD})
        W.WriteInteger(int32_t(s ? s->Sprache() : nwkKeine));
    W.WriteString(FTrennerB);
    W.WriteString(FTrennerC);
    W.WriteString(FTrennerD);
    W.WriteString(FTitel);
    FTitelFont->Write(Writer);
    W.WriteBoolean(FTitelInTab);
    W.WriteFloat(double(FTitelAbstand));
    FTitelFüllung->Write(W);
    W.WriteBoolean(FTitelTLinie);
    W.WriteFloat(double(FTitelTLDicke));
    WriteFarbe(W, FTitelTLFarbe);
    FKZeFüllung->Write(W);
    W.WriteFloat(double(FKZeAbstand));
    FKZeTextInfo->Write(Writer);
    W.WriteBoolean(FKZeTrennlinie);
    W.WriteFloat(double(FKZeTrLiDicke));
    WriteFarbe(W, FKZeTrLiFarbe);
    W.WriteInteger(int32_t(FZeAbstTrenner));
    W.WriteFloat(double(FZeAbstand));
    W.WriteInteger(int32_t(FZeTrLiTrenner));
    W.WriteFloat(double(FZeTrLiDicke));
    WriteFarbe(W, FZeTrLiFarbe);
    W.WriteInteger(int32_t(FZeFüllung));
    FZeFüllungA->Write(W);
    FZeFüllungB->Write(W);
    W.WriteBoolean(FPortStern);
    W.WriteString(FPortHinweis);
    W.WriteInteger(int32_t(FPortHinwZeigen));
    W.WriteFloat(double(FPortTabAbstand));
    W.WriteBoolean(FRIstattRM);
    W.WriteBoolean(FRMStern);
    FHinwFüllung->Write(W);
    W.WriteFloat(double(FHinwAbstand));
    W.WriteBoolean(FHinwTrennlinie);
    W.WriteFloat(double(FHinwTrLiDicke));
    WriteFarbe(W, FHinwTrLiFarbe);
    for (const bool b : {FVMInTab, FVMGruppeAnz, FVMNRVNeueZeile, FVMNRVStern, FVMNRVMitRM})
        W.WriteBoolean(b);
    FNRVZeFüllung->Write(W);
    W.WriteFloat(double(FNRVZeAbstand));
    W.WriteFloat(double(FNRVZeTrLiDicke));
    WriteFarbe(W, FNRVZeTrLiFarbe);
    W.WriteFloat(double(FVMAbstand));
    W.WriteBoolean(FVMRahmenZeigen);
    FVMRahmen->Write(W);
    FVMFüllung->Write(W);
    FVMSpalten->Write(W);
    // the header group of the separate block: font before the line flag, gap after it
    FVMKZeFüllung->Write(W);
    FVMKZeTextInfo->Write(Writer);
    W.WriteBoolean(FVMKZeTrennlinie);
    W.WriteFloat(double(FVMKZeAbstand));
    W.WriteFloat(double(FVMKZeTrLiDicke));
    WriteFarbe(W, FVMKZeTrLiFarbe);
    W.WriteInteger(int32_t(FVMZeAbstTrenner));
    W.WriteFloat(double(FVMZeAbstand));
    W.WriteInteger(int32_t(FVMZeTrLiTrenner));
    W.WriteFloat(double(FVMZeTrLiDicke));
    WriteFarbe(W, FVMZeTrLiFarbe);
    W.WriteInteger(int32_t(FVMZeFüllung));
    FVMZeFüllungA->Write(W);
    FVMZeFüllungB->Write(W);
}

void TFeldNWKTabelle::_Read(TReader* Reader)
{
    TReader& R = *Reader;
    TFeldFlaeche::_Read(Reader);
    ReadFont(*FFontInfo, R);
    FDynBreite = R.ReadBoolean();
    FDynHoehe = R.ReadBoolean();
    FHorzFeldAbst = ReadSingle(R);
    FVertFeldAbst = ReadSingle(R);
    FUmrahmungZeigen = R.ReadBoolean();
    FUmrahmung->Read(R);
    for (float* v : {&FAbstandO, &FAbstandR, &FAbstandU, &FAbstandL})
        *v = ReadSingle(R);
    FAbstFuellVon = ReadOrdinal<TNWKTabFillFrom>(R, tffInnen + 1);
    FAbstFuellBis = ReadOrdinal<TNWKTabFillTo>(R, tftInnen + 1);
    FAbstandFüllung->Read(R);
    FTabRahmenZeigen = R.ReadBoolean();
    FTabRahmen->Read(R);
    FTabFüllung->Read(R);
    FTabSpalten->Read(R);
    FInhVAlignment = ReadOrdinal<TTextLayout>(R, tlBottom + 1);
    for (TNWKSprachenInfo** s : {&FSpracheA, &FSpracheB, &FSpracheC, &FSpracheD})
        *s = ReadSprache(R);
    FTrennerB = R.ReadString();
    FTrennerC = R.ReadString();
    FTrennerD = R.ReadString();
    FTitel = R.ReadString();
    ReadFont(*FTitelFont, R);
    FTitelInTab = R.ReadBoolean();
    FTitelAbstand = ReadSingle(R);
    FTitelFüllung->Read(R);
    FTitelTLinie = R.ReadBoolean();
    FTitelTLDicke = ReadSingle(R);
    FTitelTLFarbe = ReadFarbe(R);
    FKZeFüllung->Read(R);
    FKZeAbstand = ReadSingle(R);
    ReadFont(*FKZeTextInfo, R);
    FKZeTrennlinie = R.ReadBoolean();
    FKZeTrLiDicke = ReadSingle(R);
    FKZeTrLiFarbe = ReadFarbe(R);
    FZeAbstTrenner = ReadOrdinal<TNWKTabZeTrenner>(R, tztGruppe + 1);
    FZeAbstand = ReadSingle(R);
    FZeTrLiTrenner = ReadOrdinal<TNWKTabZeTrenner>(R, tztGruppe + 1);
    FZeTrLiDicke = ReadSingle(R);
    FZeTrLiFarbe = ReadFarbe(R);
    FZeFüllung = ReadOrdinal<TNWKTabZeFüllung>(R, tzfWechselG + 1);
    FZeFüllungA->Read(R);
    FZeFüllungB->Read(R);
    FPortStern = R.ReadBoolean();
    FPortHinweis = R.ReadString();
    FPortHinwZeigen = ReadOrdinal<TNWKHinwZeigen>(R, hzUnter + 1);
    FPortTabAbstand = ReadSingle(R);
    FRIstattRM = R.ReadBoolean();
    FRMStern = R.ReadBoolean();
    FHinwFüllung->Read(R);
    FHinwAbstand = ReadSingle(R);
    FHinwTrennlinie = R.ReadBoolean();
    FHinwTrLiDicke = ReadSingle(R);
    FHinwTrLiFarbe = ReadFarbe(R);
    for (bool* b : {&FVMInTab, &FVMGruppeAnz, &FVMNRVNeueZeile, &FVMNRVStern, &FVMNRVMitRM})
        *b = R.ReadBoolean();
    FNRVZeFüllung->Read(R);
    FNRVZeAbstand = ReadSingle(R);
    FNRVZeTrLiDicke = ReadSingle(R);
    FNRVZeTrLiFarbe = ReadFarbe(R);
    FVMAbstand = ReadSingle(R);
    FVMRahmenZeigen = R.ReadBoolean();
    FVMRahmen->Read(R);
    FVMFüllung->Read(R);
    FVMSpalten->Read(R);
    FVMKZeFüllung->Read(R);
    ReadFont(*FVMKZeTextInfo, R);
    FVMKZeTrennlinie = R.ReadBoolean();
    FVMKZeAbstand = ReadSingle(R);
    FVMKZeTrLiDicke = ReadSingle(R);
    FVMKZeTrLiFarbe = ReadFarbe(R);
    FVMZeAbstTrenner = ReadOrdinal<TNWKTabZeTrenner>(R, tztGruppe + 1);
    FVMZeAbstand = ReadSingle(R);
    FVMZeTrLiTrenner = ReadOrdinal<TNWKTabZeTrenner>(R, tztGruppe + 1);
    FVMZeTrLiDicke = ReadSingle(R);
    FVMZeTrLiFarbe = ReadFarbe(R);
    FVMZeFüllung = ReadOrdinal<TNWKTabZeFüllung>(R, tzfWechselG + 1);
    FVMZeFüllungA->Read(R);
    FVMZeFüllungB->Read(R);
    UpdateValues();
}
