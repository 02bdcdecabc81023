/*
 * Paints a frame between an outer outline and an inner window, with an optional picture behind the
 * window. PaintPassepartout works out the geometry from the outside in and leaves it in
 * FOuterRect, FInnerRect and FFramePath, where PaintShadow and DrawFocusRect pick it up later.
 * FLock guards this geometry and the form paths. Where both locks are needed, PaintLock is taken
 * before FLock; the reverse order could deadlock with a painting.
 */
#include "fields/FeldPassepartout.h"

#include "document/DesignState.h"
#include "fields/FeldSchatten.h"
#include "fields/PassepartoutFormen.h"
#include "fills/Fuellungen.h"
#include "foundation/Filer.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/LineStyleBox.h"
#include "graphics/PaintContext.h"
#include "pictures/ImageInfos.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/win/MarkCanvas.h"

#include <QtGui/QTransform>

namespace FeldPassepartoutLocal {

constexpr int32_t kPassepartoutTag = 0xFF19;
constexpr ARGB kLineColor = 0xFF4682B4u;

// 0 is near and 2 is far; every other value, also an unknown one from a file, is centred.
TRectAlign PicAlign(int32_t V)
{
    return V == 0 ? raNear : V == 2 ? raFar : raCenter;
}

} // namespace FeldPassepartoutLocal

// ---------------------------------------------------------------- inner rectangle rule

void TPPFormSize::Read(TReader& Reader)
{
    // The number is taken unchecked, since GetInnerRect answers an unknown type with the outer
    // rectangle.
    FSizeType = Reader.ReadInteger();
    FRelative = float(Reader.ReadFiniteFloat());
    for (float& m : FRelMargin)
        m = float(Reader.ReadFiniteFloat());
    for (float& m : FAbsMargin)
        m = float(Reader.ReadFiniteFloat());
}

void TPPFormSize::Write(TWriter& Writer) const
{
    Writer.WriteInteger(FSizeType);
    Writer.WriteFloat(FRelative);
    for (float m : FRelMargin)
        Writer.WriteFloat(m);
    for (float m : FAbsMargin)
        Writer.WriteFloat(m);
}

TGPRectF TPPFormSize::GetInnerRect(const TGPRectF& OuterRect) const
{
    const float W = OuterRect.Width, H = OuterRect.Height;
    switch (FSizeType) {
    case fstRelativ: return ScaleRectF(OuterRect, FRelative);
    case fstRelAbstand:
        // Entries 1 and 3 are shares of the height, 0 and 2 shares of the width, passed on in the
        // order 1, 2, 3, 0. With 400 by 200 and 0.1 in each entry, the margins are 20, 40, 20 and
        // 40.
        return DeflateRectF4(OuterRect, FRelMargin[1] * H, FRelMargin[2] * W, FRelMargin[3] * H, FRelMargin[0] * W);
    case fstAbsAbstand: return DeflateRectF4(OuterRect, FAbsMargin[1], FAbsMargin[2], FAbsMargin[3], FAbsMargin[0]);
    default: return OuterRect;
    }
}

// ---------------------------------------------------------------- construction

TFeldPassepartout::TFeldPassepartout() : TFeldBasis()
{
    InitPassepartout();
}

TFeldPassepartout::TFeldPassepartout(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldBasis(Bereich, Preview, PosX, PosY)
{
    InitPassepartout();
}

TFeldPassepartout::TFeldPassepartout(CloneTag Tag, const TFeldPassepartout* Source) : TFeldBasis(Tag, Source)
{
    // The members must be created first, as AssignPassepartout dereferences them and takes FLock
    // through ResetPaths.
    InitPassepartout();
    AssignPassepartout(Source);
}

TFeldPassepartout::TFeldPassepartout(const TFeldPassepartout* Source, float OffsetX, float OffsetY)
    : TFeldBasis(Source, OffsetX, OffsetY)
{
    InitPassepartout();
    AssignPassepartout(Source);
}

TFeldPassepartout::~TFeldPassepartout()
{
    // Waits until a drawing that holds FLock has finished before the objects it uses go away. The
    // guard ends with this body, before the mutex itself is destroyed as a member.
    std::lock_guard lock(*FLock);
    FOuterForm.reset();
    FInnerForm.reset();
    FInnerSize.reset();
    FFrameFill.reset();
    FOuterLine.reset();
    FInnerLine.reset();
    FInnerFill.reset();
    FInnerBild.reset();
    FBildSize.reset();
    FFramePath.reset();
}

void TFeldPassepartout::InitPassepartout()
{
    using namespace FeldPassepartoutLocal;
    // The mutex is recursive because _Read holds it while calling ResetPaths, which locks it
    // again.
    FLock = std::make_unique<std::recursive_mutex>();
    SetFeldType(ftPassepartout);
    FCanRotate = true;
    FOuterForm = std::make_unique<TPassepartoutInfo>(pptRoundRect);
    FInnerForm = std::make_unique<TPassepartoutInfo>(pptOval);
    FOuterForm->FormInfos().SetSchaerfe(30);
    FInnerForm->FormInfos().SetSchaerfe(30);
    FInnerSize = std::make_unique<TPPFormSize>();
    FFrameFill = std::make_unique<TFillInfo>(bfToOuter, 0xFF5F9EA0u, 0xFF008080u, true, frtReadFirst);
    FOuterLine = std::make_unique<TLineStyle>(kLineColor, 1.0f, edsSolid, false);
    FInnerLine = std::make_unique<TLineStyle>(kLineColor, 1.0f, edsSolid, false);
    FInnerFill = std::make_unique<TFillInfo>(bfDiagForew, 0xFFFAFAD2u, 0xFFF5F5F5u, false, frtReadFirst);
    FInnerBild = CreateImageInfos();
    FBildSize = std::make_unique<TPPFormSize>();
    FFramePath = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
}

// The computed geometry is not copied; the next PaintPassepartout derives it from the new values.
// The form paths and the bitmap still reflect the old values, so both are dropped at the end.
void TFeldPassepartout::AssignPassepartout(const TFeldPassepartout* Source)
{
    if (!Source || Source == this)
        return;
    FOuterForm->Assign(*Source->FOuterForm);
    FInnerForm->Assign(*Source->FInnerForm);
    FInnerSize->Assign(*Source->FInnerSize);
    FFrameFill->Copy(Source->FFrameFill.get());
    FOuterLine->Assign(*Source->FOuterLine);
    FInnerLine->Assign(*Source->FInnerLine);
    FFrameRaised = Source->FFrameRaised;
    FRaisedWidth = Source->FRaisedWidth;
    FInnerFill->Copy(Source->FInnerFill.get());
    FInnerBild->Assign(*Source->FInnerBild);
    FZeigeBild = Source->FZeigeBild;
    FBildAspect = Source->FBildAspect;
    FBildHAusr = Source->FBildHAusr;
    FBildVAusr = Source->FBildVAusr;
    FBildSize->Assign(*Source->FBildSize);
    ResetPaths();
    FreeShowBitmap();
}

void TFeldPassepartout::CopyValues(const TFeldBasis* Source)
{
    TFeldBasis::CopyValues(Source);
    AssignPassepartout(dynamic_cast<const TFeldPassepartout*>(Source));
}

// Only the two fills count; a picture alone does not make the field filled.
bool TFeldPassepartout::HasFilling() const
{
    return FFrameFill->DoFill() || FInnerFill->DoFill();
}

// FFramePath is not cleared, so the focus outline keeps the last drawn shape until the next
// PaintPassepartout.
void TFeldPassepartout::ResetPaths()
{
    std::lock_guard lock(*FLock);
    FOuterForm->Invalidate();
    FInnerForm->Invalidate();
}

void TFeldPassepartout::UpdateUsedResources()
{
    FFrameFill->UpdateUsedStruktur();
    FInnerFill->UpdateUsedStruktur();
}

void TFeldPassepartout::Invalidate()
{
    FInnerBild->Invalidate();
    TFeldBasis::Invalidate();
}

// ---------------------------------------------------------------- record

void TFeldPassepartout::_Write(TWriter* Writer)
{
    // The boolean and the tag come ahead of the base values. _Read starts at the base values, so
    // whoever calls it must have consumed both.
    Writer->WriteBoolean(true);
    Writer->WriteInteger(FeldPassepartoutLocal::kPassepartoutTag);
    TFeldBasis::_Write(Writer);
    FOuterForm->Write(*Writer);
    FInnerForm->Write(*Writer);
    FInnerSize->Write(*Writer);
    FFrameFill->Write(*Writer);
    FOuterLine->Write(*Writer);
    FInnerLine->Write(*Writer);
    Writer->WriteBoolean(FFrameRaised);
    Writer->WriteFloat(FRaisedWidth);
    FInnerFill->Write(*Writer);
    FInnerBild->Write(*Writer);
    Writer->WriteBoolean(FZeigeBild);
    Writer->WriteInteger(FBildAspect);
    Writer->WriteInteger(FBildHAusr);
    Writer->WriteInteger(FBildVAusr);
    FBildSize->Write(*Writer);
}

void TFeldPassepartout::_Read(TReader* Reader)
{
    // in the order painting takes them
    std::lock_guard paint(PaintLock());
    std::lock_guard lock(*FLock);
    // From here the order must match _Write value for value, since nothing in the record marks
    // where a part begins.
    TFeldBasis::_Read(Reader);
    FOuterForm->Read(*Reader);
    FInnerForm->Read(*Reader);
    FInnerSize->Read(*Reader);
    FFrameFill->Read(*Reader);
    FOuterLine->Read(*Reader);
    FInnerLine->Read(*Reader);
    FFrameRaised = Reader->ReadBoolean();
    FRaisedWidth = float(Reader->ReadFiniteFloat());
    FInnerFill->Read(*Reader);
    FInnerBild->Read(*Reader, Reader->FileVersion(), false, false);
    FZeigeBild = Reader->ReadBoolean();
    FBildAspect = Reader->ReadInteger();
    FBildHAusr = Reader->ReadInteger();
    FBildVAusr = Reader->ReadInteger();
    FBildSize->Read(*Reader);
    ResetPaths();
    FreeShowBitmap();
    Invalidate();
}

// ---------------------------------------------------------------- painting

void TFeldPassepartout::Paint(TMyGraphics* Graphics)
{
    if (!Graphics)
        return;
    std::lock_guard lock(PaintLock());
    auto state = BeginPaint(Graphics);
    if (Graphics->PaintContext().DraftView) {
        PaintStart(Graphics);
        PaintDraft(Graphics);
    } else {
        // Printing draws directly, and so does a selected field that has no bitmap yet. A selected
        // field that already has one still goes through PaintShowBitmap.
        if (Graphics->PaintContext().IsPrinting || (FSelected && !FShowBitmap))
            PaintPassepartout(Graphics, FRelRect);
        else
            PaintShowBitmap(Graphics);
        // the shadow follows the outer outline just drawn
        PaintStart(Graphics);
    }
    EndPaint(Graphics, std::move(state));
}

void TFeldPassepartout::PaintOnBitmap(TMyGraphics* Graphics)
{
    if (Graphics)
        PaintPassepartout(Graphics, FRelRect);
}

void TFeldPassepartout::PaintShadow(TMyGraphics* Graphics)
{
    if (FSchatten->Art() == saKeine)
        return;
    std::lock_guard lock(*FLock);
    // FOuterRect is the one left by the last PaintPassepartout and is not computed again here.
    // Without an area there is no outline for a shadow to follow.
    if (FOuterRect.Width <= 0 || FOuterRect.Height <= 0)
        return;
    FSchatten->Paint(Graphics, FOuterForm->GetFormPath(FOuterRect), FAngle);
}

bool TFeldPassepartout::ShowsBild() const
{
    return FZeigeBild;
}

// With iarAeussere the picture adjusts the outer rectangle itself, and the two stored alignments
// decide where the result sits within R.
TGPRectF TFeldPassepartout::CalcOuterFormRect(const TGPRectF& R)
{
    TGPRectF r = R;
    if (ShowsBild() && FBildAspect == iarAeussere)
        FInnerBild->AlignOutRect(r, FeldPassepartoutLocal::PicAlign(FBildHAusr),
                                 FeldPassepartoutLocal::PicAlign(FBildVAusr));
    return r;
}

// Starts from FOuterRect, which must already be set. Each line in use takes 0.8 of its width off
// every side before the size rule applies: an outer line of 10 and an inner one of 5 move the edge
// in by 8 + 4 = 12.
TGPRectF TFeldPassepartout::CalcInnerFormRect()
{
    TGPRectF r = FOuterRect;
    if (FOuterLine->Used())
        r = DeflateRectF(r, 0.8f * FOuterLine->Width(), 0.8f * FOuterLine->Width());
    if (FInnerLine->Used())
        r = DeflateRectF(r, 0.8f * FInnerLine->Width(), 0.8f * FInnerLine->Width());
    r = FInnerSize->GetInnerRect(r);
    if (ShowsBild() && FBildAspect == iarInnere)
        FInnerBild->AlignOutRect(r, raCenter, raCenter);
    return r;
}

TGPRectF TFeldPassepartout::CalcBildRect()
{
    // The window is enlarged by one unit first, so that at full size the picture reaches slightly
    // under the frame and no gap shows along the edge. FInnerRect must be up to date.
    TGPRectF r = FBildSize->GetInnerRect(InflatedRectF(FInnerRect, 1, 1));
    if (FBildAspect == iarImage)
        FInnerBild->AlignOutRect(r, raCenter, raCenter);
    return r;
}

// Each rectangle depends on the one before: outer, then inner, then picture. Painting goes from
// back to front, with the window fill first, then the picture, the frame and the lines, so that
// the frame covers the picture's rim. The state guard undoes the rotation on leaving.
void TFeldPassepartout::PaintPassepartout(TMyGraphics* Graphics, const TGPRectF& R)
{
    std::lock_guard lock(*FLock);
    TGPStateGuard guard(Graphics);
    if (FAngle != 0)
        Graphics->RotateTransform(-FAngle);
    FOuterRect = CalcOuterFormRect(R);
    const TGPGraphicsPath* outerPath = FOuterForm->GetFormPath(FOuterRect);
    FInnerRect = CalcInnerFormRect();
    const TGPGraphicsPath* innerPath = FInnerForm->GetFormPath(FInnerRect);
    FFramePath->Reset();
    // In alternate mode the area inside both outlines counts as outside, which makes the window a
    // hole in the frame.
    FFramePath->SetFillMode(FillModeAlternate);
    FFramePath->AddPath(outerPath, false);
    FFramePath->AddPath(innerPath, false);

    if (FInnerFill->DoFill())
        FInnerFill->FillPath(Graphics, FInnerRect, innerPath);
    if (ShowsBild()) {
        const TGPRectF b = CalcBildRect();
        // The clip has the window's form but the picture's size, so a smaller picture in an oval
        // window is itself cut to an oval.
        const std::unique_ptr<TGPGraphicsPath> clip = FInnerForm->CreatePath(b);
        FInnerBild->Paint(Graphics, b, clip.get(), false);
    }
    if (FFrameFill->DoFill()) {
        const float o = FOuterLine->Used() ? 0.8f * FOuterLine->Width() : 0.0f;
        const std::unique_ptr<TGPGraphicsPath> band = FOuterForm->CreatePath(DeflateRectF(FOuterRect, o, o));
        const std::unique_ptr<TGPGraphicsPath> window = FInnerForm->CreatePath(FInnerRect);
        band->SetFillMode(FillModeAlternate);
        band->AddPath(window.get(), false);
        FFrameFill->FillPath(Graphics, FOuterRect, band.get());
    }
    if (FOuterLine->Used()) {
        // Moving the path in by half the width keeps the whole stroke within FOuterRect.
        const float h = 0.5f * FOuterLine->Width();
        const std::unique_ptr<TGPGraphicsPath> line = FOuterForm->CreatePath(DeflateRectF(FOuterRect, h, h));
        FOuterLine->Draw(Graphics, line.get());
    }
    if (FInnerLine->Used()) {
        const float g = 0.2f * FInnerLine->Width();
        const std::unique_ptr<TGPGraphicsPath> line = FInnerForm->CreatePath(InflatedRectF(FInnerRect, g, g));
        FInnerLine->Draw(Graphics, line.get());
    }
}

void TFeldPassepartout::DrawFocusRect(TMarkCanvas& Canvas, double Scaling)
{
    // A field that is not selected itself still gets its outline when its group is selected.
    if (!Selected() && !(Gruppe() && Gruppe()->Selected()))
        return;
    // the geometry a drawing on the zoom thread writes; in the order painting takes the locks
    std::lock_guard paint(PaintLock());
    std::lock_guard lock(*FLock);
    TFeldBasis::DrawFocusRect(Canvas, Scaling);
    // Before the first drawing there is no path to show. The size test also protects the divisions
    // by FRelRect below.
    if (FFramePath->GetPointCount() == 0 || FRelRect.Width <= 0 || FRelRect.Height <= 0)
        return;
    TGPRectF r = FWinRect;
    if (TBereichService* bereiche = DesignServices().Bereiche; bereiche && FBereich) {
        const TPoint b = bereiche->BleedLeftTop(FBereich);
        r.X += float(b.X);
        r.Y += float(b.Y);
    }
    // the path lies about the field centre in layout units; scaled by the paint rectangle, so
    // that a window fitted to a picture keeps its place
    QTransform t;
    // Qt applies these steps to a point in reverse: scale, rotate, then move. Scaling has to act
    // on the unrotated path, or unequal factors would skew it. With a scale of 0.5 and an angle of
    // 90, the point (100, 0) becomes (50, 0) and ends 50 above the centre.
    t.translate(r.X + r.Width / 2, r.Y + r.Height / 2);
    t.rotate(-FAngle);
    t.scale(r.Width / FRelRect.Width, r.Height / FRelRect.Height);
    DrawXorPath(Canvas, gdip::ToPainterPath(gdip::GeometryOf(*FFramePath), t));
}
