/*
 * Draws, copies and stores a rectangle with an inner fill and an optional outline. The
 * constructors run InitFlaeche first, so that both fill objects exist before CopyFlaeche, the
 * readers or the painting use them. Paint works inside PaintFrame and either draws through
 * PaintFlaeche or hands over to the show bitmap. The list in Fields serves writing, copying and
 * reading from version 13 on. NewFilling and _Read drop the show bitmap, since it would still hold
 * the former look.
 */
#include "document/FeldFlaeche.h"

#include "foundation/Filer.h"
#include "fields/FeldSchatten.h"
#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "fills/LineStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"

namespace {

constexpr ARGB kBlue = 0xFF0000FFu;
constexpr ARGB kCyan = 0xFF00FFFFu;
constexpr int32_t kFlaecheTag = 0xFF04;

} // namespace

TFeldFlaeche::TFeldFlaeche() : TFeldBasis()
{
    InitFlaeche(true);
}

TFeldFlaeche::TFeldFlaeche(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldBasis(Bereich, Preview, PosX, PosY)
{
    InitFlaeche(true);
}

TFeldFlaeche::TFeldFlaeche(CloneTag Tag, const TFeldFlaeche* Source) : TFeldBasis(Tag, Source)
{
    InitFlaeche(true);
    CopyFlaeche(Source);
}

TFeldFlaeche::TFeldFlaeche(const TFeldFlaeche* Source, float OffsetX, float OffsetY)
    : TFeldBasis(Source, OffsetX, OffsetY)
{
    InitFlaeche(true);
    CopyFlaeche(Source);
}

TFeldFlaeche::~TFeldFlaeche() = default;

void TFeldFlaeche::InitFlaeche(bool DoFill)
{
    FInnerFill = std::make_unique<TFillInfo>(bfVert, kBlue, kCyan, DoFill, frtNone);
    FOuterFill = std::make_unique<TLineInfo>(bfVert, kCyan, kBlue, 5.0f);
    FDoOuterFill = false;
    FCanRotate = true;
    // A type that the base constructor has already set is kept; a derived kind sets its own
    // afterwards.
    if (FFeldType == ftKeins)
        SetFeldType(ftFlaeche);
}

void TFeldFlaeche::CopyFlaeche(const TFeldFlaeche* Source)
{
    if (!Source)
        return;
    AssignFields(*this, *Source);
}

void TFeldFlaeche::CopyValues(const TFeldBasis* Source)
{
    TFeldBasis::CopyValues(Source);
    // A source of another kind gives null here, and CopyFlaeche then leaves fill and outline as
    // they are.
    CopyFlaeche(dynamic_cast<const TFeldFlaeche*>(Source));
}

void TFeldFlaeche::AdjustInnerRect(TGPRectF& Rect) const
{
    if (FDoOuterFill)
        FOuterFill->UpdateInnerRect(Rect);
}

TGPRectF TFeldFlaeche::GetInnerRect() const
{
    TGPRectF r = FOrgRect;
    AdjustInnerRect(r);
    return r;
}

bool TFeldFlaeche::HasFilling() const
{
    return FInnerFill->DoFill();
}

bool TFeldFlaeche::FillFromRecord() const
{
    return FInnerFill && FInnerFill->FromRecord();
}

void TFeldFlaeche::NewFilling(const QString& Filename)
{
    FInnerFill->ChangeBGToImage(Filename);
    FInnerFill->SetDoFill(true);
    FreeShowBitmap();
}

void TFeldFlaeche::RemoveImagePathInfos()
{
    FInnerFill->RemoveImagePathInfos();
}

void TFeldFlaeche::UpdateUsedResources()
{
    FInnerFill->UpdateUsedStruktur();
}

void TFeldFlaeche::PaintShadow(TMyGraphics* Graphics)
{
    if (FSchatten->Art() == saKeine)
        return;
    TGPGraphicsPath path;
    path.AddRectangle(FRelRect);
    FSchatten->Paint(Graphics, &path, FAngle);
}

void TFeldFlaeche::Paint(TMyGraphics* Graphics)
{
    PaintFrame(Graphics, [this](TMyGraphics* G) {
        if (!CanShowFill())
            return;
        // Printing draws directly. On screen a selected field does so too, unless FShowBitmap is
        // set; the rest goes through the show bitmap.
        if (G->PaintContext().IsPrinting || (FSelected && !FShowBitmap))
            PaintFlaeche(G, FRelRect, FAngle);
        else
            PaintShowBitmap(G);
    });
}

void TFeldFlaeche::PaintOnBitmap(TMyGraphics* Graphics)
{
    if (CanShowFill())
        PaintFlaeche(Graphics, FRelRect, FAngle);
}

void TFeldFlaeche::PaintFlaeche(TMyGraphics* Graphics, const TGPRectF& OutRect, float Angle)
{
    TGPRectF r = OutRect;
    if (FDoOuterFill)
        r = FOuterFill->GetFillRect(OutRect);
    if (FInnerFill->DoFill()) {
        TGPStateGuard guard(Graphics);
        if (Angle != 0) {
            Graphics->RotateTransform(-Angle);
            // GDI+ keeps the clip in device space, so it stays turned even where the axes are
            // turned back for an upright fill. The visible clip bounds then give the box to fill:
            // a centred area of 100 by 40 turned by 90 degrees yields about 40 by 100.
            Graphics->SetClip(r, CombineModeIntersect);
            if (!FRotFilling) {
                // The fill stays upright and covers the turned area.
                Graphics->RotateTransform(Angle);
                Graphics->GetVisibleClipBounds(&r);
            }
        } else {
            Graphics->SetClip(r, CombineModeIntersect);
        }
        FInnerFill->Fill(Graphics, r);
    }
    if (FDoOuterFill) {
        TGPGraphicsPath path;
        path.AddRectangle(FOuterFill->GetLineRect(OutRect));
        TGPStateGuard guard(Graphics);
        if (Angle != 0) {
            if (FRotFilling) {
                Graphics->RotateTransform(-Angle);
            } else {
                // Only the path is turned, so the line's filling stays upright. It turns about the
                // centre of OutRect, the branch above about the origin; both match only for a
                // rectangle centred there.
                TGPMatrix m;
                m.RotateAt(-Angle, TGPPointF(OutRect.X + OutRect.Width / 2, OutRect.Y + OutRect.Height / 2));
                path.Transform(&m);
            }
        }
        FOuterFill->DrawPath(Graphics, &path);
    }
}

void TFeldFlaeche::TFillOn::Read(TReader& Reader, std::unique_ptr<TFillInfo>& Field) const
{
    // Only the switch is read, into a fill object that must exist; its contents follow later in
    // the same section.
    Field->SetDoFill(Reader.ReadBoolean());
}

void TFeldFlaeche::TFillOn::Write(TWriter& Writer, const std::unique_ptr<TFillInfo>& Field) const
{
    Writer.WriteBoolean(Field->DoFill());
}

void TFeldFlaeche::TFillOn::Copy(std::unique_ptr<TFillInfo>& Target, const std::unique_ptr<TFillInfo>& Source) const
{
    Target->SetDoFill(Source->DoFill());
}

void TFeldFlaeche::_Write(TWriter* Writer)
{
    // A derived kind writes its own tag before calling this, so its record must not get a second
    // one.
    if (FFeldType == ftFlaeche) {
        Writer->WriteBoolean(true);
        Writer->WriteInteger(kFlaecheTag);
    }
    TFeldBasis::_Write(Writer);
    WriteFields(*this, *Writer);
}

void TFeldFlaeche::_Read(TReader* Reader)
{
    TFeldBasis::_Read(Reader);
    const int32_t fv = Reader->FileVersion();
    if (fv >= 13)
        ReadFields(*this, *Reader, fv);
    else
        ReadBis12(*Reader, fv);
    FreeShowBitmap();
}
