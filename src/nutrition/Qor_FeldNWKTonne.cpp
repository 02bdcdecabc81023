/*
 * Builds, copies and stores the state of the nutrition icon field. The constructors first create
 * the owned fonts, forms, fills and shadow with their defaults; the copying ones then take over
 * the source's values. Fields is the single list of stored members, in record order. Reading a
 * record or copying values into an existing field ends in ResetPaths, so that nothing derived from
 * the old values stays in use. ContentKey turns what the content measure depends on into bytes
 * that can be compared.
 */
#include "nutrition/Qor_FeldNWKTonne.h"

#include "fields/FeldSchatten.h"
#include "fields/RahmenLinie.h"
#include "fills/Fuellungen.h"
#include "foundation/Filer.h"
#include "graphics/BlendFill.h"
#include "graphics/FontInfo.h"
#include "nutrition/NWKFeldTeile.h"
#include "nutrition/NWKInfos.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <QtCore/QBuffer>

namespace NWKTonneLocal {
namespace {

constexpr int32_t kNWKTonneTag = 0xFF18;
constexpr ARGB kSchwarz = 0xFF000000u;

std::unique_ptr<TFontInfo> Schrift(float Size = 8.0f)
{
    return std::make_unique<TFontInfo>(QStringLiteral("Arial"), Size, kSchwarz);
}

// Line-up of the icon forms: one line, no distance, bulges top and bottom.
std::unique_ptr<TRahmenInfos> KissenForm(float Dicke, float Abstand, float Wölbung)
{
    // Of the four trailing values the first and third take Wölbung and the others stay 0:
    // KissenForm(2, 0, 30) passes 30, 0, 30, 0.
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
    // The owned objects have to exist before CopyFrom, because the base constructor does not
    // create them and the field list reaches them through their pointers.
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
    // Copies into the owned object instead of replacing it, so a pointer obtained from TönForm()
    // stays valid. ResetPaths is not called here.
    FTönForm->Copy(Value);
}

// The order of the calls is the order of the record, so moving or inserting a line changes the
// layout of what _Write produces. Ordinal is given the last enumerator of its type; an enum that
// grows at its end needs a new argument here. Members of the last drawing and of the first fit are
// left out on purpose of the record.
template <class V> void TFeldNWKTonne::Fields(V& v)
{
    using T = TFeldNWKTonne;
    v(&T::FFontInfo, NWKSchrift);
    v(&T::FTönDarstArt, Ordinal(tdaGruppe6));
    v(&T::FTönAbstand, AsCoordinate);
    v(&T::FPortAngaben);
    v(&T::FZusAbstand, AsCoordinate);
    v(&T::FUmrahmung);
    v(&T::FUmrForm, NWKTeil);
    v(&T::FUmrLinie);
    v(&T::FUmrFüllung, NWKTeil);
    v(&T::FUmrFüllInnen);
    for (float T::*F : {&T::FUmrAbstandO, &T::FUmrAbstandR, &T::FUmrAbstandU, &T::FUmrAbstandL,
                        &T::FTönBreite, &T::FTönHöhe})
        v(F, AsCoordinate);
    v(&T::FTönRahmenZeigen);
    v(&T::FTönRahmen, NWKTeil);
    v(&T::FTönForm, NWKTeil);
    v(&T::FTönRahLinie);
    v(&T::FTönFüllung, NWKTeil);
    v(&T::FTönSchatten, NWKTeil);
    v(&T::FBezFont, NWKSchrift);
    v(&T::FWertFont, NWKSchrift);
    v(&T::FWertInProzBer);
    v(&T::FProzFont, NWKSchrift);
    v(&T::FProzSterne);
    v(&T::FProzForm, Ordinal(tpfLinse));
    for (float T::*F : {&T::FProzFormHöhe, &T::FProzFormBreite, &T::FProzFormLage, &T::FProzFormSteg})
        v(F, AsCoordinate);
    v(&T::FProzLinie);
    v(&T::FProzLDicke, AsCoordinate);
    v(&T::FProzLFarbe, AsColor);
    v(&T::FProzFüllung, NWKTeil);
    v(&T::FPortText);
    v(&T::FPortSterne);
    v(&T::FPortFont, NWKSchrift);
    v(&T::FPortEinzeilig);
    v(&T::FPortGebogen);
    v(&T::FRMAnzeigen);
    v(&T::FRMText);
    v(&T::FRMFont, NWKSchrift);
    v(&T::FRMGedreht);
    v(&T::FP100Lage, Ordinal(pglOben));
    v(&T::FP100Text);
    v(&T::FP100Sterne);
    v(&T::FP100Font, NWKSchrift);
    v(&T::FP100Einzeilig);
    v(&T::FP100Gebogen);
}

void TFeldNWKTonne::CopyFrom(const TFeldNWKTonne* S)
{
    if (S)
        AssignFields(*this, *S);
}

void TFeldNWKTonne::CopyValues(const TFeldBasis* Source)
{
    TFeldFlaeche::CopyValues(Source);
    // A source of another field type gives null here; CopyFrom then does nothing and just the base
    // values are taken over.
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
    // Flag and tag stand ahead of the base record. _Read begins with the base record and does not
    // consume these two itself.
    Writer->WriteBoolean(true);
    Writer->WriteInteger(kNWKTonneTag);
    TFeldFlaeche::_Write(Writer);
    WriteFields(*this, *Writer);
}

QByteArray TFeldNWKTonne::ContentKey()
{
    QByteArray key;
    QBuffer stream(&key);
    stream.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer's life before key is returned, so output it may still
        // hold reaches the array first.
        TWriter w(&stream, 4096);
        TGPRectF inner{0, 0, Width(), Height()};
        AdjustInnerRect(inner);
        for (const float v : {Width(), Height(), FAngle, inner.X, inner.Y, inner.Width, inner.Height})
            w.WriteFloat(v);
        WriteFields(*this, w);
        const TNWKInfos* werte = NWKInfosFor(this);
        // The flag keeps a field without nutrition data distinct from one whose data happens to be
        // written as very little.
        w.WriteBoolean(werte != nullptr);
        if (werte)
            werte->Write(w);
    }
    return key;
}

void TFeldNWKTonne::_Read(TReader* Reader)
{
    TFeldFlaeche::_Read(Reader);
    ReadFields(*this, *Reader, Reader->FileVersion());
    ResetPaths();
}
