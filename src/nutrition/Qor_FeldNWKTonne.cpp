#include "nutrition/Qor_FeldNWKTonne.h"

#include "fields/FeldSchatten.h"
#include "fields/RahmenLinie.h"
#include "fills/Fuellungen.h"
#include "foundation/Filer.h"
#include "graphics/BlendFill.h"
#include "graphics/FontInfo.h"
#include "platform/gdiplus/GdiPlusText.h"

namespace NWKTonneLocal {
namespace {

constexpr int32_t kNWKTonneTag = 0xFF18;
constexpr ARGB kSchwarz = 0xFF000000u;

std::unique_ptr<TFontInfo> Schrift(float Size = 8.0f)
{
    return std::make_unique<TFontInfo>(QStringLiteral("Arial"), Size, kSchwarz);
}

void LiesSchrift(TFontInfo& Font, TReader& Reader)
{
    Font.Read(&Reader);
    Font.UpdateFamily();
}

float LiesSingle(TReader& Reader)
{
    return float(Reader.ReadFiniteFloat());
}

// Line-up of the icon forms: one line, no distance, bulges top and bottom.
std::unique_ptr<TRahmenInfos> KissenForm(float Dicke, float Abstand, float Wölbung)
{
    return std::make_unique<TRahmenInfos>(ftKissen, kSchwarz, Dicke, Abstand, Wölbung, 0.0f, Wölbung, 0.0f);
}

} // namespace
} // namespace NWKTonneLocal
using namespace NWKTonneLocal;

TFeldNWKTonne::TFeldNWKTonne() : TFeldFlaeche()
{
    CreateObjects();
}

TFeldNWKTonne::TFeldNWKTonne(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldFlaeche(Bereich, Preview, PosX, PosY)
{
    CreateObjects();
}

TFeldNWKTonne::TFeldNWKTonne(CloneTag Tag, const TFeldNWKTonne* Source) : TFeldFlaeche(Tag, Source)
{
    CreateObjects();
    CopyFrom(Source);
}

TFeldNWKTonne::TFeldNWKTonne(const TFeldNWKTonne* Source, float OffsetX, float OffsetY)
    : TFeldFlaeche(Source, OffsetX, OffsetY)
{
    CreateObjects();
    CopyFrom(Source);
}

TFeldNWKTonne::~TFeldNWKTonne() = default;

void TFeldNWKTonne::CreateObjects()
{
    SetFeldType(ftNWKTonnen);
    FFontInfo = Schrift();
    FUmrForm = std::make_unique<TRahmenInfos>(ftRoundRect, 0xFF808080u, 5.0f);
    FUmrFüllung = std::make_unique<TFillInfo>(bfVert, 0xFFF5F5F5u, 0xFFDCDCDCu, true, frtReadFirst);
    FTönRahmen = KissenForm(1.0f, 4.0f, 50.0f);
    FTönForm = KissenForm(2.0f, 0.0f, 30.0f);
    FTönFüllung = std::make_unique<TFillInfo>(bfDiagTL, 0xFFFFF8DCu, 0xFFF4A460u, true, frtReadFirst);
    FTönSchatten = std::make_unique<TFeldSchatten>();
    FTönSchatten->SetArt(saSchatten);
    FBezFont = Schrift();
    FWertFont = Schrift();
    FProzFont = Schrift(9.0f);
    FProzFont->SetBold(true);
    FProzFont->SetUseSize(true);
    FProzFont->SetUseStyle(true);
    FProzFüllung = std::make_unique<TFillInfo>(bfColor1, 0xFFFFFFFFu, 0xFFDCDCDCu, true, frtReadFirst);
    FPortFont = Schrift();
    FRMFont = Schrift();
    FP100Font = Schrift();
}

QString TFeldNWKTonne::FeldName() const
{
    return QStringLiteral("NW-Tönnchen");
}

void TFeldNWKTonne::SetTönForm(const TRahmenInfos& Value)
{
    FTönForm->Copy(Value);
}

void TFeldNWKTonne::CopyFrom(const TFeldNWKTonne* S)
{
    if (!S)
        return;
    FTönDarstArt = S->FTönDarstArt;
    FTönAbstand = S->FTönAbstand;
    FPortAngaben = S->FPortAngaben;
    FZusAbstand = S->FZusAbstand;
    FUmrahmung = S->FUmrahmung;
    FUmrForm->Copy(*S->FUmrForm);
    FUmrLinie = S->FUmrLinie;
    FUmrFüllung->Copy(S->FUmrFüllung.get());
    FUmrFüllInnen = S->FUmrFüllInnen;
    FUmrAbstandO = S->FUmrAbstandO;
    FUmrAbstandR = S->FUmrAbstandR;
    FUmrAbstandU = S->FUmrAbstandU;
    FUmrAbstandL = S->FUmrAbstandL;
    FTönBreite = S->FTönBreite;
    FTönHöhe = S->FTönHöhe;
    FTönRahmenZeigen = S->FTönRahmenZeigen;
    FTönRahmen->Copy(*S->FTönRahmen);
    FTönForm->Copy(*S->FTönForm);
    FTönRahLinie = S->FTönRahLinie;
    FTönFüllung->Copy(S->FTönFüllung.get());
    FTönSchatten->Assign(S->FTönSchatten.get());
    FBezFont->Assign(*S->FBezFont);
    FWertFont->Assign(*S->FWertFont);
    FWertInProzBer = S->FWertInProzBer;
    FProzFont->Assign(*S->FProzFont);
    FProzSterne = S->FProzSterne;
    FProzForm = S->FProzForm;
    FProzFormHöhe = S->FProzFormHöhe;
    FProzFormBreite = S->FProzFormBreite;
    FProzFormLage = S->FProzFormLage;
    FProzFormSteg = S->FProzFormSteg;
    FProzLinie = S->FProzLinie;
    FProzLDicke = S->FProzLDicke;
    FProzLFarbe = S->FProzLFarbe;
    FProzFüllung->Copy(S->FProzFüllung.get());
    FPortText = S->FPortText;
    FPortSterne = S->FPortSterne;
    FPortFont->Assign(*S->FPortFont);
    FPortEinzeilig = S->FPortEinzeilig;
    FPortGebogen = S->FPortGebogen;
    FRMAnzeigen = S->FRMAnzeigen;
    FRMText = S->FRMText;
    FRMFont->Assign(*S->FRMFont);
    FRMGedreht = S->FRMGedreht;
    FP100Lage = S->FP100Lage;
    FP100Text = S->FP100Text;
    FP100Sterne = S->FP100Sterne;
    FP100Font->Assign(*S->FP100Font);
    FP100Einzeilig = S->FP100Einzeilig;
    FP100Gebogen = S->FP100Gebogen;
    FFontInfo->Assign(*S->FFontInfo);
}

void TFeldNWKTonne::CopyValues(const TFeldBasis* Source)
{
    TFeldFlaeche::CopyValues(Source);
    CopyFrom(dynamic_cast<const TFeldNWKTonne*>(Source));
    ResetPaths();
}

void TFeldNWKTonne::ResetPaths()
{
    FUmrForm->VoidPaths();
    FTönRahmen->VoidPaths();
    FTönForm->VoidPaths();
    FreeShowBitmap();
}

void TFeldNWKTonne::PaintShadow(TMyGraphics* Graphics)
{
    // a visible outline carries the field shadow along itself
    if (!FUmrahmung || (!FUmrLinie && !FUmrFüllung->DoFill()))
        TFeldFlaeche::PaintShadow(Graphics);
}

void TFeldNWKTonne::_Write(TWriter* Writer)
{
    TWriter& W = *Writer;
    W.WriteBoolean(true);
    W.WriteInteger(kNWKTonneTag);
    TFeldFlaeche::_Write(Writer);
    FFontInfo->Write(Writer);
    W.WriteInteger(int32_t(FTönDarstArt));
    W.WriteFloat(double(FTönAbstand));
    W.WriteBoolean(FPortAngaben);
    W.WriteFloat(double(FZusAbstand));
    W.WriteBoolean(FUmrahmung);
    FUmrForm->Write(W);
    W.WriteBoolean(FUmrLinie);
    FUmrFüllung->Write(W);
    W.WriteBoolean(FUmrFüllInnen);
    for (const float v : {FUmrAbstandO, FUmrAbstandR, FUmrAbstandU, FUmrAbstandL, FTönBreite, FTönHöhe})
        W.WriteFloat(double(v));
    W.WriteBoolean(FTönRahmenZeigen);
    FTönRahmen->Write(W);
    FTönForm->Write(W);
    W.WriteBoolean(FTönRahLinie);
    FTönFüllung->Write(W);
    FTönSchatten->Write(Writer);
    FBezFont->Write(Writer);
    FWertFont->Write(Writer);
    W.WriteBoolean(FWertInProzBer);
    FProzFont->Write(Writer);
    W.WriteInteger(FProzSterne);
    W.WriteInteger(int32_t(FProzForm));
    for (const float v : {FProzFormHöhe, FProzFormBreite, FProzFormLage, FProzFormSteg})
        W.WriteFloat(double(v));
    W.WriteBoolean(FProzLinie);
    W.WriteFloat(double(FProzLDicke));
    W.WriteInteger(int64_t(FProzLFarbe));
    FProzFüllung->Write(W);
    W.WriteString(FPortText);
    W.WriteInteger(FPortSterne);
    FPortFont->Write(Writer);
    W.WriteBoolean(FPortEinzeilig);
    W.WriteBoolean(FPortGebogen);
    W.WriteBoolean(FRMAnzeigen);
    W.WriteString(FRMText);
    FRMFont->Write(Writer);
    W.WriteBoolean(FRMGedreht);
    W.WriteInteger(int32_t(FP100Lage));
    W.WriteString(FP100Text);
    W.WriteInteger(FP100Sterne);
    FP100Font->Write(Writer);
    W.WriteBoolean(FP100Einzeilig);
    W.WriteBoolean(FP100Gebogen);
}

void TFeldNWKTonne::_Read(TReader* Reader)
{
    TReader& R = *Reader;
    TFeldFlaeche::_Read(Reader);
    LiesSchrift(*FFontInfo, R);
    FTönDarstArt = TTönDarstArt(ReadOrdinal(Reader, tdaGruppe6));
    FTönAbstand = LiesSingle(R);
    FPortAngaben = R.ReadBoolean();
    FZusAbstand = LiesSingle(R);
    FUmrahmung = R.ReadBoolean();
    FUmrForm->Read(R);
    FUmrLinie = R.ReadBoolean();
    FUmrFüllung->Read(R);
    FUmrFüllInnen = R.ReadBoolean();
    for (float* v : {&FUmrAbstandO, &FUmrAbstandR, &FUmrAbstandU, &FUmrAbstandL, &FTönBreite, &FTönHöhe})
        *v = LiesSingle(R);
    FTönRahmenZeigen = R.ReadBoolean();
    FTönRahmen->Read(R);
    FTönForm->Read(R);
    FTönRahLinie = R.ReadBoolean();
    FTönFüllung->Read(R);
    FTönSchatten->Read(Reader);
    LiesSchrift(*FBezFont, R);
    LiesSchrift(*FWertFont, R);
    FWertInProzBer = R.ReadBoolean();
    LiesSchrift(*FProzFont, R);
    FProzSterne = R.ReadInteger();
    FProzForm = TTönProzForm(ReadOrdinal(Reader, tpfLinse));
    for (float* v : {&FProzFormHöhe, &FProzFormBreite, &FProzFormLage, &FProzFormSteg})
        *v = LiesSingle(R);
    FProzLinie = R.ReadBoolean();
    FProzLDicke = LiesSingle(R);
    FProzLFarbe = ARGB(uint64_t(R.ReadInt64()));
    FProzFüllung->Read(R);
    FPortText = R.ReadString();
    FPortSterne = R.ReadInteger();
    LiesSchrift(*FPortFont, R);
    FPortEinzeilig = R.ReadBoolean();
    FPortGebogen = R.ReadBoolean();
    FRMAnzeigen = R.ReadBoolean();
    FRMText = R.ReadString();
    LiesSchrift(*FRMFont, R);
    FRMGedreht = R.ReadBoolean();
    FP100Lage = TP100Lage(ReadOrdinal(Reader, pglOben));
    FP100Text = R.ReadString();
    FP100Sterne = R.ReadInteger();
    LiesSchrift(*FP100Font, R);
    FP100Einzeilig = R.ReadBoolean();
    FP100Gebogen = R.ReadBoolean();
    ResetPaths();
}
