/*
 * Draws a formatted text whose variables and functions are looked up by callbacks during drawing.
 * DrawFormText keeps the paint's context in FMalKontext for just that time; the callbacks and
 * GetText read it and fall back on defaults when it is null. The constructors run InitFormText
 * first and then lay copied values over its defaults. The layout follows the font at each drawing,
 * so resets only have to drop the cached bitmap, which Paint shows unless it draws directly.
 */
#include "document/FeldVarText.h"

#include "document/DesignState.h"
#include "document/FeldText.h"
#include "document/FeldTextBasis.h"
#include "document/Layers.h"
#include "fills/Fuellungen.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "text/MyFormText.h"
#include "text/TextInfo.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"

#include <cmath>

namespace {

constexpr int32_t kVarTextTag = 0xFF16;

TBTJustification JustificationOf(const TTextInfo& Info)
{
    // Values outside the range from btjustLeft to btjustFull become left, so the cast only yields
    // known enumerators.
    const int32_t j = int32_t(Info.AktJustification());
    return j >= btjustLeft && j <= btjustFull ? TBTJustification(j) : btjustLeft;
}

} // namespace

TFeldVarText::TFeldVarText() : TFeldFlaeche()
{
    InitFormText();
}

TFeldVarText::TFeldVarText(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldFlaeche(Bereich, Preview, PosX, PosY)
{
    InitFormText();
}

TFeldVarText::TFeldVarText(const TFeldText* FeldText) : TFeldFlaeche(CloneTag{}, FeldText)
{
    InitFormText();
    // Without a source the field stays as InitFormText left it.
    if (!FeldText)
        return;
    // The clone took the plain field's distance and fill; InitFormText set them anew.
    CopyFlaeche(FeldText);
    FAbstand = FeldText->Abstand();
    FFontInfo->Assign(*FeldText->DefinedFontInfo());
    FUseParentFont = FeldText->UseParentFont();
    FAlignmentV = int32_t(FeldText->TextInfo()->AlignmentV());
    // Takes the serial-print text, not the plain field's Text().
    FVarText->SetText(FeldText->SDText(), JustificationOf(*FeldText->TextInfo()));
}

TFeldVarText::TFeldVarText(CloneTag Tag, const TFeldVarText* Source) : TFeldFlaeche(Tag, Source)
{
    InitFormText();
    if (Source) {
        CopyFlaeche(Source);
        FAbstand = Source->FAbstand;
        CopyFormTextValues(Source);
    }
}

TFeldVarText::TFeldVarText(const TFeldVarText* Source, float OffsetX, float OffsetY)
    : TFeldFlaeche(Source, OffsetX, OffsetY)
{
    InitFormText();
    if (Source) {
        CopyFlaeche(Source);
        FAbstand = Source->FAbstand;
        CopyFormTextValues(Source);
    }
}

TFeldVarText::~TFeldVarText()
{
    // The text is bound to the font object, so it has to go first. The member order would give the
    // same sequence.
    FVarText.reset();
}

void TFeldVarText::InitFormText()
{
    // Set on every construction path, so a field converted from a plain text field gets this type
    // too.
    SetFeldType(ftVarText);
    FFontInfo = std::make_unique<TFontInfo>();
    // The text receives the raw pointer, so the font object must stay the same one; SetTextFont
    // therefore assigns into it.
    FVarText = std::make_unique<TMyFormText>(FFontInfo.get());
    // The callbacks capture this field, which is why the text object must not be handed to another
    // field.
    FVarText->OnVarRequest = [this](TMyFormText*, const QString& VarName, QString& VarText) {
        const TPaintContext& Context = FMalKontext ? *FMalKontext : DefaultPaintContext();
        VarText = SDInfoOf(Context).GetValue(VarName, Context);
    };
    FVarText->OnFuncRequest = [this](TMyFormText*, const QString& FuncText, QString& FuncValue) {
        FuncValue = FMalKontext ? ExpandAutoTextSafe(FuncText, *FMalKontext) : ExpandAutoTextSafe(FuncText);
    };
    FVarText->OnFuncTextOK = [](TMyFormText*, const QString& FuncText, bool& IsFuncText) {
        // Text counts as a function when expanding it changes it; text that comes back the same
        // does not.
        IsFuncText = ExpandAutoTextSafe(FuncText) != FuncText;
    };
    FAbstand = 0;
    FInnerFill->SetDoFill(false);
}

void TFeldVarText::CopyFormTextValues(const TFeldVarText* Source)
{
    AssignFields(*this, *Source);
}

void TFeldVarText::CopyValues(const TFeldBasis* Source)
{
    TFeldFlaeche::CopyValues(Source);
    // A source of another kind supplies only the area values.
    if (const auto* source = dynamic_cast<const TFeldVarText*>(Source))
        CopyFormTextValues(source);
}

QString TFeldVarText::FeldName() const
{
    return QStringLiteral("Variabler Text");
}

const TFontInfo* TFeldVarText::GetParentFontInfo() const
{
    return RegionFont(FBereich);
}

const TFontInfo& TFeldVarText::GetTextFont() const
{
    if (FUseParentFont)
        if (const TFontInfo* parent = GetParentFontInfo())
            return *parent;
    return *FFontInfo;
}

void TFeldVarText::SetTextFont(const TFontInfo& Value)
{
    FFontInfo->Assign(Value);
}

QString TFeldVarText::GetText(int32_t /*AufnNr*/, bool Edit) const
{
    const QString first = FVarText->FirstLineText();
    // Outside a paint the design view's state names the field.
    const bool Druck = FMalKontext && FMalKontext->IsPrinting;
    const bool Entwurf = FMalKontext ? FMalKontext->DraftView : DesignDraftView();
    // The draft view shows the field's name, but printing overrides it. An empty text also shows
    // the name on screen or when editing; printing with Edit false gives an empty string, so the
    // placeholder stays off the page.
    if (Entwurf && !Druck)
        return FeldName();
    if (first.isEmpty() && (Edit || !Druck))
        return FeldName();
    return first;
}

void TFeldVarText::MoveTop(TShiftState Shift)
{
    TFeldFlaeche::MoveTop(Shift);
    // Shift also aligns the text inside the field: 0 is top here, 1 the middle and 2 the bottom in
    // the methods below.
    if (Shift & ssShift)
        FAlignmentV = 0;
}

void TFeldVarText::MoveVCenter(TShiftState Shift)
{
    TFeldFlaeche::MoveVCenter(Shift);
    if (Shift & ssShift)
        FAlignmentV = 1;
}

void TFeldVarText::MoveBottom(TShiftState Shift)
{
    TFeldFlaeche::MoveBottom(Shift);
    if (Shift & ssShift)
        FAlignmentV = 2;
}

void TFeldVarText::UpdateSDInfos()
{
    FreeShowBitmap();
}

void TFeldVarText::ResetTextChars()
{
    FreeShowBitmap();
}

// ---------------------------------------------------------------- painting

void TFeldVarText::DrawFormText(TMyGraphics* Graphics, const TGPRectF& Rect)
{
    const float d = FAbstand;
    // The distance is taken off on both sides: X -100 and Width 200 with d = 10 give -90 and 180.
    FTextRect = TGPRectF{Rect.X + d, Rect.Y + d, Rect.Width - 2 * d, Rect.Height - 2 * d};
    // Leaves before the font, the graphics state or FMalKontext has been touched.
    if (!std::isfinite(FTextRect.X) || !std::isfinite(FTextRect.Y) || !std::isfinite(FTextRect.Width) ||
        !std::isfinite(FTextRect.Height))
        return;
    // Set anew at each drawing, because the region's font may have changed since the last one.
    FVarText->ChangeDefaultFont(GetTextFont());
    TGPStateGuard state(Graphics);
    // Turns around the origin, so the caller's origin has to be the field's centre.
    Graphics->RotateTransform(-FAngle);
    const TPaintContext& Context = Graphics->PaintContext();
    FMalKontext = &Context;
    try {
        // The last argument is false only on screen while the serial-print data is in edit mode.
        FVarText->DrawText(Graphics, FTextRect, FAlignmentV,
                           !SDInfoOf(Context).EditMode() || Context.IsPrinting);
    } catch (...) {
        // The context belongs to the graphics of this paint, so the pointer must not outlive the
        // call, even when drawing throws.
        FMalKontext = nullptr;
        throw;
    }
    FMalKontext = nullptr;
}

void TFeldVarText::Paint(TMyGraphics* Graphics)
{
    PaintFrame(Graphics, [this](TMyGraphics* G) {
        const bool selected = FSelected || (Gruppe() && Gruppe()->Selected());
        // Draws directly when selected without a bitmap, when there is no window region, or when
        // printing. Printing thus never uses the bitmap, even if one exists.
        if ((selected && !FShowBitmap) || !WindowBereich() || G->PaintContext().IsPrinting) {
            PaintFlaeche(G, FRelRect, FAngle);
            TGPRectF r = FRelRect;
            AdjustInnerRect(r);
            DrawFormText(G, r);
        } else
            PaintShowBitmap(G);
    });
}

void TFeldVarText::PaintOnBitmap(TMyGraphics* Graphics)
{
    TFeldFlaeche::PaintOnBitmap(Graphics);
    TGPRectF r = FRelRect;
    AdjustInnerRect(r);
    DrawFormText(Graphics, r);
}

// ---------------------------------------------------------------- record

void TFeldVarText::_Write(TWriter* Writer)
{
    // _Read starts with the area's data, so its caller must already have consumed this boolean and
    // the tag.
    Writer->WriteBoolean(true);
    Writer->WriteInteger(kVarTextTag);
    TFeldFlaeche::_Write(Writer);
    WriteFields(*this, *Writer);
}

void TFeldVarText::_Read(TReader* Reader)
{
    TFeldFlaeche::_Read(Reader);
    ReadFields(*this, *Reader, Reader->FileVersion());
    // The bitmap still shows the values from before the read.
    FreeShowBitmap();
}

void TFeldVarText::TFormTextRecord::Copy(std::unique_ptr<TMyFormText>& Target,
                                         const std::unique_ptr<TMyFormText>& Source) const
{
    // Assigns into the existing object: it is bound to its own field's font, and its callbacks
    // capture that field.
    Target->Assign(Source.get());
}

void TFeldVarText::TDistance::Read(TReader& Reader, float& Field) const
{
    const double d = Reader.ReadFloat();
    // The comparison is strict: 1e7 itself already reads as 0, while -9e6 is kept.
    Field = std::isfinite(d) && std::abs(d) < 1e7 ? float(d) : 0.0f;
}

void TFeldVarText::TDistance::Write(TWriter& Writer, float Field) const
{
    Writer.WriteFloat(double(Field));
}
