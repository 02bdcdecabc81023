#include "tables/Qor_FeldCLP_GHS.h"

#include "fields/FeldSchatten.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "tables/Qor_CLP_GHS_Symbole.h"

#include <algorithm>

namespace {

constexpr int32_t kCLP_GHSTag = 0xFF14;

struct TSchriftVorgabe
{
    float Size;
    bool Bold;
};
// Arial, black, in the order of TFeldCLP_GHS::TSchrift.
constexpr TSchriftVorgabe SchriftVorgaben[TFeldCLP_GHS::FontCount] = {
    {10, true}, {13, true}, {9, true}, {11, true}, {10, false}, {8, true}, {8, false}, {8, false}, {8, false}};
// The fonts of the record, in their order there.
constexpr TFeldCLP_GHS::TSchrift RecordFonts[] = {TFeldCLP_GHS::fTx, TFeldCLP_GHS::fPN, TFeldCLP_GHS::fUT,
                                                  TFeldCLP_GHS::fMe, TFeldCLP_GHS::fFi, TFeldCLP_GHS::fZu,
                                                  TFeldCLP_GHS::fHS, TFeldCLP_GHS::fPS};

// An ordinal outside 0..Last is the read error.
int32_t ReadOrdinal(TReader* Reader, int32_t Last)
{
    const int32_t V = Reader->ReadInteger();
    if (V < 0 || V > Last)
        ThrowStreamReadError();
    return V;
}

float ReadSingle(TReader* Reader)
{
    return float(Reader->ReadFloat());
}

TGPRectF Shrunk(const TGPRectF& R, float D)
{
    return TGPRectF(R.X + D, R.Y + D, R.Width - 2 * D, R.Height - 2 * D);
}

} // namespace

// ---------------------------------------------------------------- construction

TFeldCLP_GHS::TFeldCLP_GHS()
    : TFeldBasis()
{
    CreateObjects();
}

TFeldCLP_GHS::TFeldCLP_GHS(TLayoutBereich* Bereich, void* Preview, float PosX, float PosY)
    : TFeldBasis(Bereich, Preview, PosX, PosY)
{
    CreateObjects();
}

TFeldCLP_GHS::TFeldCLP_GHS(CloneTag Tag, const TFeldCLP_GHS* Source)
    : TFeldBasis(Tag, Source)
{
    CreateObjects();
    if (Source)
        AssignValues(Source);
}

TFeldCLP_GHS::TFeldCLP_GHS(const TFeldCLP_GHS* Source, float OffsetX, float OffsetY)
    : TFeldBasis(Source, OffsetX, OffsetY)
{
    CreateObjects();
    if (Source)
        AssignValues(Source);
}

TFeldCLP_GHS::~TFeldCLP_GHS() = default;

int TFeldCLP_GHS::CompareID(const TGHSSymbol* A, const TGHSSymbol* B)
{
    return A->ID() - B->ID();
}

QString TFeldCLP_GHS::SymbolName(const TGHSSymbol* S)
{
    return S->Name();
}

void TFeldCLP_GHS::CreateObjects()
{
    FSymbole = std::make_unique<TObjPool<TGHSSymbol>>(TListSortCompare<TGHSSymbol>(&CompareID),
                                                      TObjPoolGetString<TGHSSymbol>(&SymbolName), false, false);
    SetFeldType(ftCLP_GHS);
    FAbstand = 10;
    FCanRotate = true;
    for (int I = 0; I < FontCount; ++I) {
        FFonts[I] = std::make_unique<TFontInfo>(QStringLiteral("Arial"), SchriftVorgaben[I].Size, 0xFF000000);
        FFonts[I]->SetBold(SchriftVorgaben[I].Bold);
    }
}

void TFeldCLP_GHS::AssignValues(const TFeldCLP_GHS* Source)
{
    FTyp = Source->FTyp;
    FSignalwort = Source->FSignalwort;
    FSWortAlign = Source->FSWortAlign;
    FTransport = Source->FTransport;
    FSymbole->Clear();
    for (TGHSSymbol* S : Source->FSymbole->List())
        FSymbole->Add(S);
    FAnordnung = Source->FAnordnung;
    FSymbAreaSize = Source->FSymbAreaSize;
    FSymbGroesse = Source->FSymbGroesse;
    FSymbFest = Source->FSymbFest;
    FSymbRelativ = Source->FSymbRelativ;
    FSymbMin = Source->FSymbMin;
    FSymbMax = Source->FSymbMax;
    FSymbAbstand = Source->FSymbAbstand;
    FText = Source->FText;
    FProduktname = Source->FProduktname;
    FUntertitel = Source->FUntertitel;
    FMenge = Source->FMenge;
    FFirma = Source->FFirma;
    FZusatz = Source->FZusatz;
    FHSaetze = Source->FHSaetze;
    FPSaetze = Source->FPSaetze;
    FHUeberschr = Source->FHUeberschr;
    FPUeberschr = Source->FPUeberschr;
    FTrennlinie = Source->FTrennlinie;
    FRahmen = Source->FRahmen;
    FRaFarbe = Source->FRaFarbe;
    FRaDicke = Source->FRaDicke;
    FRaRundung = Source->FRaRundung;
    FILinien = Source->FILinien;
    FILFarbe = Source->FILFarbe;
    FILDicke = Source->FILDicke;
    FFuellung = Source->FFuellung;
    for (int I = 0; I < FontCount; ++I)
        FFonts[I]->Assign(*Source->FFonts[I]);
}

void TFeldCLP_GHS::CopyValues(const TFeldBasis* Source)
{
    TFeldBasis::CopyValues(Source);
    if (const auto* S = dynamic_cast<const TFeldCLP_GHS*>(Source))
        AssignValues(S);
}

QString TFeldCLP_GHS::FeldName() const
{
    return QStringLiteral("GHS-CLP-Feld");
}

void TFeldCLP_GHS::SetFont(TSchrift Which, const TFontInfo& Value)
{
    FFonts[Which]->Assign(Value);
}

// ---------------------------------------------------------------- pictogram selection

void TFeldCLP_GHS::SelectSymbol(TGHSSymbol* Symbol)
{
    if (Symbol && !IsSymbolSelected(Symbol->ID()))
        FSymbole->Add(Symbol);
}

void TFeldCLP_GHS::DeselectSymbol(TGHSSymbol* Symbol)
{
    if (Symbol)
        FSymbole->DeleteWithKey(Symbol);
}

bool TFeldCLP_GHS::IsSymbolSelected(int32_t ID) const
{
    const TGHSSymbol Key(ID, QString(), QString());
    return FSymbole->IndexOfKey(&Key) >= 0;
}

// ---------------------------------------------------------------- record

void TFeldCLP_GHS::_Write(TWriter* Writer)
{
    Writer->WriteBoolean(true);
    Writer->WriteInteger(kCLP_GHSTag);
    TFeldBasis::_Write(Writer);
    Writer->WriteInteger(int32_t(FTyp));
    Writer->WriteInteger(int32_t(FSignalwort));
    Writer->WriteInteger(int32_t(FSWortAlign));
    Writer->WriteBoolean(FTransport);
    Writer->WriteInteger(FSymbole->Count());
    for (const TGHSSymbol* S : FSymbole->List())
        Writer->WriteInteger(S->ID());
    Writer->WriteInteger(int32_t(FAnordnung));
    Writer->WriteFloat(double(FSymbAreaSize));
    Writer->WriteInteger(int32_t(FSymbGroesse));
    for (float V : {FSymbFest, FSymbRelativ, FSymbMin, FSymbMax, FSymbAbstand})
        Writer->WriteFloat(double(V));
    for (const QString* S : {&FText, &FProduktname, &FUntertitel, &FMenge, &FFirma, &FZusatz, &FHSaetze, &FPSaetze})
        Writer->WriteString(*S);
    for (bool B : {FHUeberschr, FPUeberschr, FTrennlinie, FRahmen})
        Writer->WriteBoolean(B);
    Writer->WriteInteger(int64_t(FRaFarbe));
    Writer->WriteFloat(double(FRaDicke));
    Writer->WriteBoolean(FRaRundung);
    Writer->WriteBoolean(FILinien);
    Writer->WriteInteger(int64_t(FILFarbe));
    Writer->WriteFloat(double(FILDicke));
    Writer->WriteInteger(int64_t(FFuellung));
    for (TSchrift F : RecordFonts)
        FFonts[F]->Write(Writer);
}

void TFeldCLP_GHS::_Read(TReader* Reader)
{
    TFeldBasis::_Read(Reader);
    FTyp = TCLP_GHSTyp(ReadOrdinal(Reader, cgtAufteilungD));
    FSignalwort = TCLP_GHSSignal(ReadOrdinal(Reader, cgs_Gefahr));
    FSWortAlign = uint8_t(ReadOrdinal(Reader, 2));
    FTransport = Reader->ReadBoolean();
    // Every id takes at least two bytes.
    const int32_t N = Reader->ReadInteger();
    const qint64 Left = Reader->KnownRemaining();
    if (N < 0 || (Left >= 0 && qint64(N) > Left / 2))
        ThrowStreamReadError();
    FSymbole->Clear();
    for (int32_t I = 0; I < N; ++I) {
        const int32_t ID = Reader->ReadInteger();
        if (GHSSymbole)
            SelectSymbol(GHSSymbole->FindSymbol(ID));
    }
    FAnordnung = TCLP_GHSSymbole(ReadOrdinal(Reader, cgs_Kompakt));
    FSymbAreaSize = ReadSingle(Reader);
    FSymbGroesse = TCLP_GHSSymbolGroesse(ReadOrdinal(Reader, cgsg_Fest));
    for (float* V : {&FSymbFest, &FSymbRelativ, &FSymbMin, &FSymbMax, &FSymbAbstand})
        *V = ReadSingle(Reader);
    for (QString* S : {&FText, &FProduktname, &FUntertitel, &FMenge, &FFirma, &FZusatz, &FHSaetze, &FPSaetze})
        *S = Reader->ReadString();
    for (bool* B : {&FHUeberschr, &FPUeberschr, &FTrennlinie, &FRahmen})
        *B = Reader->ReadBoolean();
    FRaFarbe = ARGB(uint64_t(Reader->ReadInt64()));
    FRaDicke = ReadSingle(Reader);
    FRaRundung = Reader->ReadBoolean();
    FILinien = Reader->ReadBoolean();
    FILFarbe = ARGB(uint64_t(Reader->ReadInt64()));
    FILDicke = ReadSingle(Reader);
    FFuellung = ARGB(uint64_t(Reader->ReadInt64()));
    for (TSchrift F : RecordFonts)
        FFonts[F]->Read(Reader);
}

// ---------------------------------------------------------------- painting

void TFeldCLP_GHS::RoundRectPath(TGPGraphicsPath* Path, const TGPRectF& Rect)
{
    const float Round = std::min(std::min(Rect.Width, Rect.Height) * 0.1f, 30.0f);
    static_cast<TGPGraphicsPath2*>(Path)->AddRoundRect(Rect, Round, Round);
}

void TFeldCLP_GHS::Paint(TMyGraphics* Graphics)
{
    PaintFrame(Graphics, [this](TMyGraphics* G) { PaintCLP_GHS(G, FRelRect); });
}

void TFeldCLP_GHS::PaintOnBitmap(TMyGraphics* Graphics)
{
    TFeldBasis::PaintOnBitmap(Graphics);
    PaintCLP_GHS(Graphics, FRelRect);
}

void TFeldCLP_GHS::PaintCLP_GHS(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    if (!Graphics)
        return;
    const TGPSolidBrush Fill(FFuellung);
    if (FRahmen && FRaRundung) {
        TGPGraphicsPath2 Path;
        RoundRectPath(&Path, Shrunk(OutRect, FRaDicke / 2));
        Graphics->FillPath(&Fill, &Path);
    } else {
        Graphics->FillRectangle(&Fill, FRahmen ? Shrunk(OutRect, FRaDicke / 2) : OutRect);
    }
    if (!FRahmen)
        return;
    const TGPPen Pen(FRaFarbe, FRaDicke);
    const TGPRectF Frame = Shrunk(OutRect, FRaDicke / 2);
    if (FRaRundung) {
        TGPGraphicsPath2 Path;
        RoundRectPath(&Path, Frame);
        Graphics->DrawPath(&Pen, &Path);
    } else {
        Graphics->DrawRectangle(&Pen, Frame);
    }
}

void TFeldCLP_GHS::PaintShadow(TMyGraphics* Graphics)
{
    if (!FSchatten || FSchatten->Art() == saKeine)
        return;
    TGPGraphicsPath2 Path;
    if (FRahmen && FRaRundung)
        RoundRectPath(&Path, Shrunk(FRelRect, FRaDicke / 2));
    else
        Path.AddRectangle(FRelRect);
    FSchatten->Paint(Graphics, &Path, FldAngle());
}
