/*
 * Holds, stores and paints a hazard label: pictograms, signal word, product texts and statements
 * in one of five layouts. Fields lists the members once for reading, writing and copying. Painting
 * first compares the frame with ContentSize and shows a notice if it is too small; otherwise
 * PaintCLP_GHS fills the background, runs the layout chosen by FTyp and draws the frame last.
 * Within a layout, PaintText and its relatives return the height they used, and the caller cuts it
 * off the remaining rectangle before placing the next part, so the order of the calls decides
 * where things stand.
 */
#include "tables/Qor_FeldCLP_GHS.h"

#include "fields/FeldSchatten.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/RecordFields.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "tables/Qor_CLP_GHS_Saetze.h"
#include "tables/Qor_CLP_GHS_Symbole.h"
#include "text/GPEnvelopeText.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "graphics/GdiPStuff_FontInfo.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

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

// The chosen pictograms as their count and ids; an id not in the catalogue is passed over.
struct TSymbolIds
{
    using TPool = std::unique_ptr<TObjPool<TGHSSymbol>>;
    void Read(TReader& Reader, TPool& Field) const
    {
        // Every id takes at least two bytes.
        const int32_t N = Reader.ReadInteger();
        // Rejects a count that the rest of the stream cannot hold before the loop starts: with 10
        // bytes left, 5 ids pass and 6 throw. A negative Left skips this comparison, but a
        // negative count still throws.
        const qint64 Left = Reader.KnownRemaining();
        if (N < 0 || (Left >= 0 && qint64(N) > Left / 2))
            ThrowStreamReadError();
        Field->Clear();
        for (int32_t I = 0; I < N; ++I) {
            // The id is read before it is looked up, so an unknown one still moves the reader on
            // and the following members stay in step.
            const int32_t ID = Reader.ReadInteger();
            if (TGHSSymbol* S = GHSSymbole ? GHSSymbole->FindSymbol(ID) : nullptr)
                Field->AddNew(S);
        }
    }
    void Write(TWriter& Writer, const TPool& Field) const
    {
        Writer.WriteInteger(Field->Count());
        for (const TGHSSymbol* S : Field->List())
            Writer.WriteInteger(S->ID());
    }
    // Only pointers are copied. Both fields then refer to the same catalogue entries, which live
    // until the program ends.
    void Copy(TPool& Target, const TPool& Source) const
    {
        Target->Clear();
        for (TGHSSymbol* S : Source->List())
            Target->Add(S);
    }
};

// The fonts: the record holds those of RecordFonts, a copy takes all.
struct TFonts
{
    using TArray = std::array<std::unique_ptr<TFontInfo>, TFeldCLP_GHS::FontCount>;
    void Read(TReader& Reader, TArray& Field) const
    {
        // The order of RecordFonts is part of the record. fSW is not in it, so reading leaves the
        // signal word's font as it was, while Copy takes it over too.
        for (TFeldCLP_GHS::TSchrift F : RecordFonts)
            Field[F]->Read(&Reader);
    }
    void Write(TWriter& Writer, const TArray& Field) const
    {
        for (TFeldCLP_GHS::TSchrift F : RecordFonts)
            Field[F]->Write(&Writer);
    }
    void Copy(TArray& Target, const TArray& Source) const
    {
        for (int I = 0; I < TFeldCLP_GHS::FontCount; ++I)
            Target[I]->Assign(*Source[I]);
    }
};

// Moves every side inwards by D: 100 x 50 with D = 10 becomes 80 x 30. The result is not clamped,
// so a side shorter than 2 * D turns negative; PaintText limits the width itself before measuring.
TGPRectF Eingerueckt(const TGPRectF& R, float D)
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

TFeldCLP_GHS::TFeldCLP_GHS(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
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

// Each constructor calls this before copying anything, because the copy writes into FSymbole and
// the FFonts objects, which do not exist until then.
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

// The order of the calls, including the order inside the braced lists, is the order in the record.
// Moving or inserting a member changes how stored labels are read, and a member left out here is
// neither stored nor copied.
template <class V> void TFeldCLP_GHS::Fields(V& v)
{
    using T = TFeldCLP_GHS;
    v(&T::FTyp, Ordinal(cgtAufteilungD));
    v(&T::FSignalwort, Ordinal(cgs_Gefahr));
    v(&T::FSWortAlign, Ordinal(2));
    v(&T::FTransport);
    v(&T::FSymbole, TSymbolIds{});
    v(&T::FAnordnung, Ordinal(cgs_Kompakt));
    v(&T::FSymbAreaSize, AsCoordinate);
    v(&T::FSymbGroesse, Ordinal(cgsg_Fest));
    for (float T::*F : {&T::FSymbFest, &T::FSymbRelativ, &T::FSymbMin, &T::FSymbMax, &T::FSymbAbstand})
        v(F, AsCoordinate);
    for (QString T::*S : {&T::FText, &T::FProduktname, &T::FUntertitel, &T::FMenge, &T::FFirma, &T::FZusatz,
                          &T::FHSaetze, &T::FPSaetze})
        v(S);
    for (bool T::*B : {&T::FHUeberschr, &T::FPUeberschr, &T::FTrennlinie, &T::FRahmen})
        v(B);
    v(&T::FRaFarbe, AsColor);
    v(&T::FRaDicke, AsCoordinate);
    v(&T::FRaRundung);
    v(&T::FILinien);
    v(&T::FILFarbe, AsColor);
    v(&T::FILDicke, AsCoordinate);
    v(&T::FFuellung, AsColor);
    v(&T::FFonts, TFonts{});
}

void TFeldCLP_GHS::AssignValues(const TFeldCLP_GHS* Source)
{
    AssignFields(*this, *Source);
}

void TFeldCLP_GHS::CopyValues(const TFeldBasis* Source)
{
    TFeldBasis::CopyValues(Source);
    // A source of another field type hands over its base values only.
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
    // The check by id keeps each pictogram in the selection at most once.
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
    // A key with nothing but the id is enough, since CompareID looks at nothing else.
    const TGHSSymbol Key(ID, QString(), QString());
    return FSymbole->IndexOfKey(&Key) >= 0;
}

// ---------------------------------------------------------------- record

void TFeldCLP_GHS::_Write(TWriter* Writer)
{
    // The Boolean and the tag stand before the base record. _Read begins with the base record, so
    // its caller must already have consumed both.
    Writer->WriteBoolean(true);
    Writer->WriteInteger(kCLP_GHSTag);
    TFeldBasis::_Write(Writer);
    WriteFields(*this, *Writer);
}

void TFeldCLP_GHS::_Read(TReader* Reader)
{
    TFeldBasis::_Read(Reader);
    ReadFields(*this, *Reader, Reader->FileVersion());
}

// ---------------------------------------------------------------- painting

void TFeldCLP_GHS::RoundRectPath(TGPGraphicsPath* Path, const TGPRectF& Rect)
{
    // The corner radius is a tenth of the shorter side, at most 30: 200 x 100 gives 10, 600 x 400
    // gives 30.
    const float Round = std::min(std::min(Rect.Width, Rect.Height) * 0.1f, 30.0f);
    // The cast requires that Path really is a TGPGraphicsPath2; the callers here pass one.
    static_cast<TGPGraphicsPath2*>(Path)->AddRoundRect(Rect, Round, Round);
}

void TFeldCLP_GHS::Paint(TMyGraphics* Graphics)
{
    PaintFrame(Graphics, [this](TMyGraphics* G) {
        if (PaintTooSmall(G))
            return;
        // Set only after the size check, so the notice is drawn without this clip, while label
        // contents that run too long are cut off at the frame.
        G->SetClip(FRelRect, CombineModeIntersect);
        PaintCLP_GHS(G, FRelRect);
    });
}

void TFeldCLP_GHS::PaintOnBitmap(TMyGraphics* Graphics)
{
    TFeldBasis::PaintOnBitmap(Graphics);
    if (!PaintTooSmall(Graphics))
        PaintCLP_GHS(Graphics, FRelRect);
}

bool TFeldCLP_GHS::PaintTooSmall(TMyGraphics* Graphics)
{
    // Null counts as large enough, and PaintCLP_GHS then returns without painting.
    if (!Graphics)
        return false;
    const TGPSizeF Need = ContentSize(Graphics);
    // Either side may fall short by up to TooSmallSlack. The empty notice replaces one left from
    // an earlier pass.
    if (FRelRect.Width + TooSmallSlack >= Need.Width && FRelRect.Height + TooSmallSlack >= Need.Height) {
        SetShortenedNotice({});
        return false;
    }
    const bool Texte = FSignalwort != cgs_Keins || !FText.trimmed().isEmpty() || !FProduktname.trimmed().isEmpty();
    // Selected pictograms of the kind that FTransport hides do not count, as they would not be
    // painted either. A label with neither texts nor pictograms gets the wording for texts.
    const bool Bilder = std::any_of(FSymbole->List().begin(), FSymbole->List().end(),
                                    [this](const TGHSSymbol* S) { return S->IsTransport() == FTransport; });
    const QString Was = Texte && Bilder ? QStringLiteral("Piktogramme und Texte unlesbar")
                        : Bilder        ? QStringLiteral("Piktogramme unlesbar")
                                        : QStringLiteral("Texte unlesbar");
    DrawTooSmallNotice(Graphics, *FFonts[fTx], Was, Need);
    return true;
}

// Estimates the smallest readable size, not the room for the full contents: each text counts as
// one line, and the H and P statements are not counted at all. ForNew asks for a new label's size
// and assumes a signal word and at least one pictogram even if none is chosen yet.
TGPSizeF TFeldCLP_GHS::ContentSize(TMyGraphics* Graphics, bool ForNew) const
{
    // one line of each text: its widest word and its height, with the spacing
    float TextW = 0, TextH = 0, SignalH = 0;
    // Besides returning the line's height, this raises TextW and adds to TextH. A blank text adds
    // nothing, not even its spacing.
    const auto Zeile = [&](const QString& Text, const TFontInfo& F) {
        if (Text.trimmed().isEmpty())
            return 0.0f;
        TGPFontFamily Family(F.Name());
        if (!Family.IsAvailable())
            Family = TGPFontFamily(QStringLiteral("Arial"));
        const TGPFont Font(&Family, F.SizeMM(), F.GPStyle(), UnitWorld);
        // Lines can break between words, so only the widest word matters, with a tenth to spare: a
        // word 50 wide with FAbstand 10 needs 50 * 1.1 + 20 = 75.
        for (const QString& Wort : Text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            TextW = std::max(TextW, Graphics->TextSize(Wort, &Font).Width * 1.1f + 2 * FAbstand);
        const float H = Graphics->TextSize(Text, &Font).Height + 2 * FAbstand;
        TextH += H;
        return H;
    };
    const TCLP_GHSSignal Signal = ForNew && FSignalwort == cgs_Keins ? cgs_Gefahr : FSignalwort;
    if (Signal != cgs_Keins)
        SignalH = Zeile(Signal == cgs_Achtung ? QStringLiteral("Achtung") : QStringLiteral("Gefahr"), *FFonts[fSW]);
    if (FTyp == cgtEinfach) {
        Zeile(FText, *FFonts[fTx]);
    } else {
        for (const auto& [Text, Schrift] : {std::pair{&FProduktname, fPN}, std::pair{&FUntertitel, fUT},
                                            std::pair{&FMenge, fMe}, std::pair{&FFirma, fFi},
                                            std::pair{&FZusatz, fZu}})
            Zeile(*Text, *FFonts[Schrift]);
    }
    int32_t N = 0;
    for (const TGHSSymbol* S : FSymbole->List())
        N += S->IsTransport() == FTransport ? 1 : 0;
    if (ForNew)
        N = std::max(N, 1);
    // a pictogram stays readable down to half the smallest size the label gives it; a new label
    // gets that smallest size whole
    const float Kleinste = ForNew ? FSymbMin : FSymbMin / 2;
    // The pictograms are squares standing on a corner, so a fixed side length is multiplied by the
    // square root of 2 to get the upright square around it: side 20 with gap 2 needs 28.3 + 4 =
    // 32.3.
    const float S = (FSymbGroesse == cgsg_Fest ? FSymbFest * std::numbers::sqrt2_v<float> : Kleinste) + 2 * FSymbAbstand;
    // Both Anteil and 1 - Anteil are divisors below, so the share is kept away from 0 and 1.
    const float Anteil = std::clamp(FSymbAreaSize, 0.1f, 0.9f);
    float W = TextW, H = TextH;
    if (N > 0) {
        switch (FTyp) {
        case cgtEinfach:
            W = std::max(TextW, float(N) * S);
            H = TextH + S;
            break;
        case cgtAufteilungA:
        case cgtAufteilungB:
            // Pictograms get the share Anteil of the width and texts the rest, and the more
            // demanding side decides: S = 30, Anteil = 0.3 and TextW = 140 give max(100, 200) =
            // 200. The pictogram column also has to hold the signal word under its stack.
            W = std::max(S / Anteil, TextW / (1 - Anteil));
            H = std::max(float(N) * S + SignalH, TextH);
            break;
        case cgtAufteilungC:
        case cgtAufteilungD:
            // Layout C gives the pictograms only the right half of the band, hence the factor 2.
            W = std::max(TextW, float(N) * S * (FTyp == cgtAufteilungC ? 2 : 1));
            H = std::max(S / Anteil, TextH + S);
            break;
        }
    }
    const float Rand = FRahmen ? 2 * FRaDicke : 0;
    return {std::ceil(W + Rand), std::ceil(H + Rand)};
}

void TFeldCLP_GHS::PaintCLP_GHS(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    if (!Graphics)
        return;
    TZeichnen Z{Graphics, {}};
    // Pictograms of the other kind stay selected but are not painted, so switching FTransport back
    // shows them again.
    for (TGHSSymbol* S : FSymbole->List())
        if (S->IsTransport() == FTransport)
            Z.Symbole.push_back(S);
    const TGPSolidBrush Fill(FFuellung);
    // With a frame, the fill ends in the middle of the frame line, so no background shows outside
    // the line's outer edge or in rounded corners.
    if (FRahmen && FRaRundung) {
        TGPGraphicsPath2 Path;
        RoundRectPath(&Path, Eingerueckt(OutRect, FRaDicke / 2));
        Graphics->FillPath(&Fill, &Path);
    } else {
        Graphics->FillRectangle(&Fill, FRahmen ? Eingerueckt(OutRect, FRaDicke / 2) : OutRect);
    }
    // The contents start inside the full thickness of the frame, whereas fill and line use half of
    // it.
    TGPRectF R = FRahmen ? Eingerueckt(OutRect, FRaDicke) : OutRect;
    switch (FTyp) {
    case cgtEinfach:
        PaintEinfach(Z, R);
        break;
    case cgtAufteilungA:
    case cgtAufteilungB:
        PaintAufteilungAB(Z, R, FTyp == cgtAufteilungB);
        break;
    case cgtAufteilungC:
        PaintAufteilungC(Z, R);
        break;
    case cgtAufteilungD:
        PaintAufteilungD(Z, R);
        break;
    }
    if (!FRahmen)
        return;
    const TGPPen Pen(FRaFarbe, FRaDicke);
    // The pen is centred on its path, so moving it in by half the thickness puts its outer edge
    // exactly on OutRect. It is drawn after the contents so that they cannot cover it.
    const TGPRectF Frame = Eingerueckt(OutRect, FRaDicke / 2);
    if (FRaRundung) {
        TGPGraphicsPath2 Path;
        RoundRectPath(&Path, Frame);
        Graphics->DrawPath(&Pen, &Path);
    } else {
        Graphics->DrawRectangle(&Pen, Frame);
    }
}

// ---------------------------------------------------------------- layouts

namespace {

bool Blank(const QString& S)
{
    return S.trimmed().isEmpty();
}

// Takes a strip off the top while the bottom edge stays where it is.
void CutTop(TGPRectF& R, float H)
{
    R.Y += H;
    R.Height -= H;
}

void SetTop(TGPRectF& R, float Y)
{
    // The height has to change before R.Y is overwritten, since it needs the old top: Y = 10 and
    // height 90, set to 30, leave height 70.
    R.Height -= Y - R.Y;
    R.Y = Y;
}

} // namespace

void TFeldCLP_GHS::Linie(TZeichnen& Z, float X1, float Y1, float X2, float Y2) const
{
    if (!FILinien)
        return;
    const TGPPen Pen(FILFarbe, FILDicke);
    Z.G->DrawLine(&Pen, X1, Y1, X2, Y2);
}

// Paints Text inside R less FAbstand on each side and returns the height used including both gaps:
// text 12 high with FAbstand 10 gives 32. An empty text would still return the gaps, so callers
// test for blank texts, or for cgs_Keins, first. Align and LineAlign are GDI+ values: 0 near, 1
// centre, 2 far.
float TFeldCLP_GHS::PaintText(TZeichnen& Z, const TGPRectF& R, const QString& Text, const TFontInfo& F, int Align,
                              int LineAlign) const
{
    TGPFontFamily Family(F.Name());
    // The same fallback as in ContentSize, so that measured and painted text use the same font.
    if (!Family.IsAvailable())
        Family = TGPFontFamily(QStringLiteral("Arial"));
    const TGPFont Font(&Family, F.SizeMM(), F.GPStyle(), UnitWorld);
    const TGPRectF L = FAbstand != 0 ? Eingerueckt(R, FAbstand) : R;
    TGPStringFormat Format;
    TGPRectF Size;
    // Measured against a practically unlimited height, so the result is the full height of the
    // wrapped text even where R is lower.
    Z.G->MeasureString(Text, int32_t(Text.size()), &Font, TGPRectF(0, 0, std::max(L.Width, 0.0f), 1e6f), &Format,
                       &Size);
    Format.SetAlignment(TStringAlignment(Align));
    Format.SetLineAlignment(TStringAlignment(LineAlign));
    const TGPSolidBrush Brush(F.Color());
    Z.G->DrawString(Text, int32_t(Text.size()), &Font, L, &Format, &Brush);
    return Size.Height + 2 * FAbstand;
}

float TFeldCLP_GHS::PaintSignalwort(TZeichnen& Z, const TGPRectF& R, int Align, int LineAlign) const
{
    const QString Text = FSignalwort == cgs_Achtung ? QStringLiteral("Achtung")
                         : FSignalwort == cgs_Gefahr ? QStringLiteral("Gefahr")
                                                     : QString();
    return PaintText(Z, R, Text, *FFonts[fSW], Align, LineAlign);
}

void TFeldCLP_GHS::PaintProduktBlock(TZeichnen& Z, TGPRectF& T) const
{
    // Subtitle and quantity depend on the product name: without it the whole block is left out and
    // T stays unchanged.
    if (Blank(FProduktname))
        return;
    const float HP = PaintText(Z, T, FProduktname, *FFonts[fPN], 0, 0);
    float H = HP;
    // The quantity stands at the right of the subtitle's line or, without a subtitle, of the
    // product name's line, and the taller of the two counts. Heights 30 for the name, 20 for the
    // subtitle and 25 for the quantity cut 30 + 25 = 55.
    if (!Blank(FUntertitel)) {
        CutTop(T, HP);
        H = PaintText(Z, T, FUntertitel, *FFonts[fUT], 0, 0);
        if (!Blank(FMenge))
            H = std::max(H, PaintText(Z, T, FMenge, *FFonts[fMe], 2, 0));
    } else if (!Blank(FMenge)) {
        H = std::max(HP, PaintText(Z, T, FMenge, *FFonts[fMe], 2, 0));
    }
    CutTop(T, H);
    Linie(Z, T.X, T.Y, T.X + T.Width, T.Y);
}

void TFeldCLP_GHS::PaintUntenTexte(TZeichnen& Z, TGPRectF& T) const
{
    // Works from the bottom upwards: FFirma is aligned to the lower edge first, then FZusatz above
    // it. Swapping the pairs swaps their places on the label.
    for (const auto& [Text, Schrift] : {std::pair{&FFirma, fFi}, std::pair{&FZusatz, fZu}}) {
        if (Blank(*Text))
            continue;
        T.Height -= PaintText(Z, T, *Text, *FFonts[Schrift], 1, 2);
        Linie(Z, T.X, T.Y + T.Height, T.X + T.Width, T.Y + T.Height);
    }
}

float TFeldCLP_GHS::PaintSatzBlock(TZeichnen& Z, const TGPRectF& T, const QString& Text, TSchrift Schrift) const
{
    const TGPRectF R = FAbstand != 0 ? Eingerueckt(T, FAbstand) : T;
    TGPBlockText Block;
    Block.SetFont(FFonts[Schrift]->GetLogFont(), true);
    TGPGraphicsPath Path;
    TGPRectF Bounds;
    float LineHeight = 1.0f;
    // References are expanded only here, so FHSaetze and FPSaetze keep the text as typed.
    Block.GetBlockText(&Path, ExpandGHSSaetze(Text), R, btjustLeft, StringAlignmentNear, true, false, false,
                       QString(), Bounds, LineHeight);
    const TGPSolidBrush Brush(FFonts[Schrift]->Color());
    // a device that keeps text gets the statements' glyphs as text
    TGPGlyphRun Run;
    // The order of the tests ensures that the block is painted once: if the device does not keep
    // text, no glyph run is available or filling it fails, the path is filled instead.
    if (!Z.G->KeepsTextAsGlyphs(Brush) || !Block.LaidGlyphs(Run) || !Z.G->FillGlyphRuns({Run}, Brush))
        Z.G->FillPath(&Brush, &Path);
    return Bounds.Height + 2 * FAbstand;
}

void TFeldCLP_GHS::PaintSaetze(TZeichnen& Z, TGPRectF T) const
{
    const struct
    {
        const QString& Text;
        bool Ueberschrift;
        const char16_t* Kopf;
        TSchrift Schrift;
    } Bloecke[] = {{FHSaetze, FHUeberschr, u"Gefahrenhinweise:", fHS},
                   {FPSaetze, FPUeberschr, u"Sicherheitshinweise:", fPS}};
    for (int I = 0; I < 2; ++I) {
        const auto& B = Bloecke[I];
        if (B.Text.isEmpty())
            continue;
        if (B.Ueberschrift) {
            // The heading uses a copy, so the stored font keeps its own weight for the statements.
            TFontInfo Bold(*FFonts[B.Schrift]);
            Bold.SetBold(true);
            CutTop(T, PaintText(Z, T, QString::fromUtf16(B.Kopf), Bold, 0, 0));
        }
        CutTop(T, PaintSatzBlock(Z, T, B.Text, B.Schrift));
        // The divider follows the H block only. It depends on FTrennlinie, not on FILinien as the
        // lines drawn by Linie do, but shares their colour and thickness.
        if (I == 0 && FTrennlinie) {
            const TGPPen Pen(FILFarbe, FILDicke);
            Z.G->DrawLine(&Pen, T.X, T.Y, T.X + T.Width, T.Y);
            CutTop(T, FILDicke);
        }
    }
}

// Builds up from the bottom: text, then signal word, and the pictograms get what is left, in a row
// if that is wider than high, otherwise in a column.
void TFeldCLP_GHS::PaintEinfach(TZeichnen& Z, TGPRectF R) const
{
    if (!Blank(FText))
        R.Height -= PaintText(Z, R, FText, *FFonts[fTx], 1, 2);
    if (FSignalwort != cgs_Keins)
        R.Height -= PaintSignalwort(Z, R, FSWortAlign, 2);
    if (!Z.Symbole.empty())
        PaintSymbole(Z, R, R.Width > R.Height);
}

void TFeldCLP_GHS::PaintAufteilungAB(TZeichnen& Z, TGPRectF R, bool B) const
{
    // In B the product block and the bottom texts span the full width and are taken off before the
    // split into columns. In A they come after it and use the text column only.
    if (B) {
        PaintProduktBlock(Z, R);
        PaintUntenTexte(Z, R);
    }
    TGPRectF T = R;
    if (!Z.Symbole.empty()) {
        TGPRectF L(R.X, R.Y, R.Width * FSymbAreaSize, R.Height);
        T = TGPRectF(R.X + L.Width, R.Y, R.Width * (1 - FSymbAreaSize), R.Height);
        if (FSignalwort != cgs_Keins) {
            const float H = PaintSignalwort(Z, L, FSWortAlign, 2);
            // A centred signal word gets a strip of its own below the pictograms. At the left or
            // right it shares the column with them, and they keep the full height.
            if (FSWortAlign == 1)
                L.Height -= H;
        }
        PaintSymbole(Z, L, false);
        Linie(Z, T.X, T.Y, T.X, T.Y + T.Height);
    }
    if (!B) {
        PaintProduktBlock(Z, T);
        PaintUntenTexte(Z, T);
    }
    PaintSaetze(Z, T);
}

void TFeldCLP_GHS::PaintAufteilungC(TZeichnen& Z, TGPRectF R) const
{
    const float Band = R.Height * FSymbAreaSize;
    // The name area takes the left half of the band, or the full width when there are no
    // pictograms.
    TGPRectF N(R.X, R.Y, Z.Symbole.empty() ? R.Width : R.Width * 0.5f, Band);
    if (!Z.Symbole.empty()) {
        PaintSymbole(Z, TGPRectF(R.X + R.Width * 0.5f, R.Y, R.Width * 0.5f, Band), true);
        Linie(Z, N.X + N.Width, N.Y, N.X + N.Width, N.Y + N.Height);
    }
    // Subtitle, quantity and signal word stand in the name area and are painted only together with
    // a product name.
    if (!Blank(FProduktname)) {
        CutTop(N, PaintText(Z, N, FProduktname, *FFonts[fPN], 0, 0));
        if (!Blank(FUntertitel))
            CutTop(N, PaintText(Z, N, FUntertitel, *FFonts[fUT], 0, 0));
        if (!Blank(FMenge))
            PaintText(Z, N, FMenge, *FFonts[fMe], 0, 0);
        if (FSignalwort != cgs_Keins)
            PaintSignalwort(Z, N, 2, 2);
    }
    // The band keeps its fixed share of the height whatever its texts needed, so the statements
    // start at the same place for any product name.
    CutTop(R, Band);
    Linie(Z, R.X, R.Y, R.X + R.Width, R.Y);
    PaintUntenTexte(Z, R);
    PaintSaetze(Z, R);
}

void TFeldCLP_GHS::PaintAufteilungD(TZeichnen& Z, TGPRectF R) const
{
    // The band's height is taken from the full height before the product block is cut off: height
    // 100 with share 0.4 gives 40, and a block of 25 leaves 35 for the texts.
    TGPRectF Band(R.X, R.Y, R.Width, R.Height * FSymbAreaSize);
    if (!Blank(FProduktname)) {
        CutTop(R, PaintText(Z, R, FProduktname, *FFonts[fPN], 0, 0));
        float H = 0;
        if (!Blank(FUntertitel))
            H = PaintText(Z, R, FUntertitel, *FFonts[fUT], 0, 0);
        // The quantity stays on the line below the product name even without a subtitle, unlike in
        // PaintProduktBlock.
        if (!Blank(FMenge))
            H = std::max(H, PaintText(Z, R, FMenge, *FFonts[fMe], 2, 0));
        CutTop(R, H);
        Linie(Z, R.X, R.Y, R.X + R.Width, R.Y);
    }
    if (!Z.Symbole.empty()) {
        Band.Y = R.Y;
        // Must come before the signal word shortens Band, so that the texts begin below the word
        // and not on top of it.
        SetTop(R, Band.Y + Band.Height);
        if (FSignalwort != cgs_Keins) {
            const float H = PaintSignalwort(Z, Band, FSWortAlign, 2);
            if (FSWortAlign == 1)
                Band.Height -= H;
        }
        PaintSymbole(Z, Band, true);
        Linie(Z, R.X, R.Y, R.X + R.Width, R.Y);
    }
    PaintUntenTexte(Z, R);
    PaintSaetze(Z, R);
}

// ---------------------------------------------------------------- pictograms

TFeldCLP_GHS::TAnordnung TFeldCLP_GHS::Anordnung(const TGPRectF& Area, int32_t N, bool Horz) const
{
    // Computes along the running direction (L) and across it (C), which swap for a column, so one
    // set of formulas serves both. K is the arrangement's length in pictogram sizes S, and G the
    // number of gaps E in it. N must be at least 1, which the layouts ensure by calling
    // PaintSymbole only when there are pictograms.
    TAnordnung A;
    const TGPRectF R = Eingerueckt(Area, FSymbAbstand);
    const float L = Horz ? R.Width : R.Height, C = Horz ? R.Height : R.Width;
    const float E = L * 0.01f;
    // Mode 0 is a straight row, 1 a zigzag, 2 a compact pattern of one and two pictograms in turn.
    // Transport symbols and up to two pictograms always form a row, and cgs_Kompakt with exactly
    // three falls back to the zigzag.
    A.Modus = FTransport || FAnordnung == cgs_Einzeln || N <= 2 ? 0 : FAnordnung == cgs_Kompakt && N > 3 ? 2 : 1;
    float K = float(N);
    if (A.Modus == 1)
        K = float(N + 1) / 2;
    else if (A.Modus == 2)
        K = N <= 4 ? 2 : N <= 6 ? 2.5f : N == 7 ? 3 : N <= 9 ? 3.5f : N == 10 ? 4 : N <= 12 ? 4.5f : 5;
    const float G = A.Modus == 0 ? float(N - 1) : std::round(K + 0.25f) - 1;
    float S = 0;
    if (FSymbGroesse == cgsg_Fest) {
        S = FSymbFest * std::numbers::sqrt2_v<float>;
    } else if (FSymbGroesse == cgsg_Relativ) {
        // Before clamping, the square around the pictogram covers the share FSymbRelativ of the
        // field's area: 100 x 80 with 0.04 gives D = 12.6 and S = 17.9, and S * S = 320.
        const float D = std::clamp(std::sqrt(Width() * Height() * FSymbRelativ / 2), FSymbMin, FSymbMax);
        S = D * std::numbers::sqrt2_v<float>;
    } else {
        // The largest size that fits along the area, then limited by the room across. In a row
        // with N = 3, L = 100 and E = 1, S is (100 - 2) / 3 = 32.7, but only 30 if C is 30.
        S = (L - E * G) / K;
        S = std::min(S, A.Modus == 0 ? C : A.Modus == 1 ? C / 1.5f : C / 2);
    }
    const float Along = S * K + E * G;
    const float Across = A.Modus == 0 ? S : A.Modus == 1 ? 1.5f * S + E : 2 * S + E;
    const float Offset = A.Modus == 2 ? (S + E) / 2 : 0;
    // Centred in both directions. The fixed and relative sizes are not limited by the area, so a
    // larger arrangement sticks out equally on both sides.
    float Pos = (Horz ? R.X : R.Y) + (L - Along) / 2;
    const float C0 = (Horz ? R.Y : R.X) + (C - Across) / 2;
    float Quer = C0 + Offset;
    const float T = (S + E) / 2;
    for (int32_t I = 0; I < N; ++I) {
        A.Quadrate.push_back(Horz ? TGPRectF(Pos, Quer, S, S) : TGPRectF(Quer, Pos, S, S));
        if (A.Modus == 0) {
            Pos += S + E;
        } else if (A.Modus == 1) {
            Pos += T;
            if ((I + 2) % 2 == 1)
                Quer = C0;
            else
                Quer += S / 2 + E;
        } else {
            // In mode 2 the first pictogram lies midway across. I = 0 leads to the near place of a
            // pair, I = 1 to its far place without moving along, and I = 2 to the next single one
            // in the middle; then it repeats.
            switch ((I + 2) % 3) {
            case 0:
                Quer += S + E;
                break;
            case 1:
                Pos += T;
                Quer = C0 + T;
                break;
            default:
                Pos += T;
                Quer = C0;
                break;
            }
        }
    }
    return A;
}

void TFeldCLP_GHS::PaintSymbole(TZeichnen& Z, const TGPRectF& Area, bool Horz) const
{
    const TAnordnung A = Anordnung(Area, int32_t(Z.Symbole.size()), Horz);
    // Anordnung returns one square per pictogram in the same order, so one index serves both
    // lists.
    for (size_t I = 0; I < Z.Symbole.size(); ++I)
        Z.Symbole[I]->DrawSymbol(Z.G, A.Quadrate[I]);
}

void TFeldCLP_GHS::PaintShadow(TMyGraphics* Graphics)
{
    if (!FSchatten || FSchatten->Art() == saKeine)
        return;
    TGPGraphicsPath2 Path;
    // The shadow follows the same rounded outline as the fill; without a rounded frame it is cast
    // by the whole rectangle.
    if (FRahmen && FRaRundung)
        RoundRectPath(&Path, Eingerueckt(FRelRect, FRaDicke / 2));
    else
        Path.AddRectangle(FRelRect);
    FSchatten->Paint(Graphics, &Path, FldAngle());
}

bool TFeldCLP_GHS::PrintsAlike() const
{
    return true;
}
