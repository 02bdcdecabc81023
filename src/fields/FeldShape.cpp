/*
 * Paints a text field whose area has a polygon form, and edits, copies and stores that form.
 * PaintShape derives three member paths from it: the form itself, the outer edge of its line, and
 * an inner edge that keeps the letters off the line. PaintArea fills and strokes from those paths,
 * so it relies on PaintShape having built them. For mask text the area is left to a callback that
 * InitShape hands to FSchriftInfo. Changes to the outer form or its text rectangle drop the
 * letters, which the next paint then lays out anew.
 */
#include "fields/FeldShape.h"

#include "document/DesignState.h"
#include "fields/FeldSchatten.h"
#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "fills/LineStuff.h"
#include "foundation/Filer.h"
#include "graphics/GPTextStuff.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/win/MarkCanvas.h"
#include "shapes/GdiPExtDraw.h"
#include "text/SchriftInfo.h"
#include "text/TextInfo.h"

#include <QtGui/QTransform>

namespace {

constexpr int32_t kShapeTag = 0xFF12;

// Blanks and control characters alone count as no text.
bool HasVisibleText(const QString& Text)
{
    // The test is on the code alone, so a no-break space (0xA0) lies above the blank (0x20) and
    // counts as visible.
    for (const QChar c : Text)
        if (c.unicode() > ' ')
            return true;
    return false;
}

// AddPath appends, so Dest is emptied first; false starts a new figure instead of joining the last
// one.
void CopyInto(const TGPGraphicsPath* Source, TGPGraphicsPath* Dest)
{
    Dest->Reset();
    Dest->AddPath(Source, false);
}

} // namespace

// ---------------------------------------------------------------- construction

TFeldShape::TFeldShape() : TFeldTextBasis()
{
    InitShape();
}

TFeldShape::TFeldShape(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldTextBasis(Bereich, Preview, PosX, PosY)
{
    InitShape();
}

TFeldShape::TFeldShape(CloneTag Tag, const TFeldShape* Source) : TFeldTextBasis(Tag, Source)
{
    // InitShape has to come before the copies: it creates the objects CopyShape writes into, and
    // it assigns new default fills that would replace copied ones.
    InitShape();
    CopyFlaeche(Source);
    CopyTextBasis(Source);
    CopyShape(Source);
}

TFeldShape::TFeldShape(const TFeldShape* Source, float OffsetX, float OffsetY)
    : TFeldTextBasis(Source, OffsetX, OffsetY)
{
    InitShape();
    CopyFlaeche(Source);
    CopyTextBasis(Source);
    CopyShape(Source);
}

TFeldShape::~TFeldShape() = default;

void TFeldShape::InitShape()
{
    SetFeldType(ftShape);
    FOFPolygons = std::make_unique<TGPExtPolygons>(esfFahne1);
    FIFPolygons = std::make_unique<TGPExtPolygons>(esfEllipse);
    FIFOuterFill = std::make_unique<TLineInfo>(bfColor1, 0xFFBFBF00u, 0xFF808000u, 1.0f);
    FIFInnerFill = std::make_unique<TFillInfo>(bfToOuter, 0xFF8A2BE2u, 0xFF6495EDu, true, frtReadFirst);
    FFormPath = std::make_unique<TGPGraphicsPath>(FillModeWinding);
    FOuterPath = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    FInnerPath = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    FCanRotate = true;
    FDoOuterFill = true;
    FOuterFill = std::make_unique<TLineInfo>(bfColor1, 0xFFFF7F50u, 0xFFBC8F8Fu, 3.0f);
    FInnerFill = std::make_unique<TFillInfo>(bfHorz, 0xFFEE82EEu, 0xFFD8BFD8u, true, frtNone);
    // The callback holds a bare this, so FSchriftInfo must not outlive the field or pass to
    // another one.
    FSchriftInfo->SetDoPaintFlaeche(
        [this](TMyGraphics* Graphics, const TGPRectF& OutRect, float Angle) { PaintArea(Graphics, OutRect, Angle); });
}

void TFeldShape::CopyShape(const TFeldShape* Source)
{
    // CopyValues hands over null when its source is some other kind of field; the shape's own
    // settings then stay as they are.
    if (!Source)
        return;
    FOFPolygons->Copy(*Source->FOFPolygons);
    FUseInnerForm = Source->FUseInnerForm;
    FIFPolygons->Copy(*Source->FIFPolygons);
    FIFDoOuterFill = Source->FIFDoOuterFill;
    FIFOuterFill->Copy(*Source->FIFOuterFill);
    FIFInnerFill->Copy(Source->FIFInnerFill.get());
    ResetPaths();
    ResetTextChars();
}

void TFeldShape::CopyValues(const TFeldBasis* Source)
{
    TFeldTextBasis::CopyValues(Source);
    CopyShape(dynamic_cast<const TFeldShape*>(Source));
}

TGPExtShapeForm TFeldShape::OuterForm() const
{
    return FOFPolygons->ClipForm();
}

void TFeldShape::SetOuterForm(TGPExtShapeForm Value)
{
    // Choosing the present form again changes nothing, so a text rectangle the user has moved
    // survives.
    if (Value == FOFPolygons->ClipForm())
        return;
    FOFPolygons->Clear();
    FOFPolygons->Add(Value);
    if (FOFPolygons->StandardTR())
        FOFPolygons->TextRectStandard();
    ResetTextChars();
}

TGPExtShapeForm TFeldShape::InnerForm() const
{
    return FIFPolygons->ClipForm();
}

void TFeldShape::SetInnerForm(TGPExtShapeForm Value)
{
    if (Value == FIFPolygons->ClipForm())
        return;
    FIFPolygons->Clear();
    FIFPolygons->Add(Value);
    FInnerPath->Reset();
}

bool TFeldShape::CanEditTextRect() const
{
    return FTextInfo->CanEditTextRect();
}

void TFeldShape::ResetPaths()
{
    FOuterPath->Reset();
    FInnerPath->Reset();
}

void TFeldShape::RemoveImagePathInfos()
{
    TFeldTextBasis::RemoveImagePathInfos();
    FIFInnerFill->RemoveImagePathInfos();
}

void TFeldShape::UpdateUsedResources()
{
    TFeldTextBasis::UpdateUsedResources();
    // The inner form's fill is reported as used only while that form is switched on, though its
    // settings are kept, copied and stored either way.
    if (FUseInnerForm)
        FIFInnerFill->UpdateUsedStruktur();
}

// ---------------------------------------------------------------- painting

float TFeldShape::OutlineWidth() const
{
    // With the line switched off this is 0 even though FOuterFill keeps its width; PaintShape then
    // takes the form itself as the outer edge.
    return FDoOuterFill ? FOuterFill->LineWidth() : 0;
}

TGPRectF TFeldShape::ShapeTextRect(const TGPRectF& OutRect) const
{
    // The line comes off first, then the form places its text rectangle in what is left, then
    // FAbstand comes off each side: a text rectangle 100 wide with FAbstand 5 leaves 90.
    return DeflateRectF(FOFPolygons->GetTextRect(FOuterFill->GetInnerRect(OutRect)), FAbstand, FAbstand);
}

void TFeldShape::Paint(TMyGraphics* Graphics)
{
    if (!Graphics)
        return;
    // PaintShape rewrites member paths, rectangles and letters, so one field must not be painted
    // twice at once or read from a record meanwhile; _Read takes the same lock.
    std::lock_guard lock(PaintLock());
    const auto state = BeginPaint(Graphics);
    PaintStart(Graphics);
    // The bitmap is the last resort: it is shown when FText is empty, nothing is being printed,
    // and the field is either unselected or has FShowBitmap set.
    if (Graphics->PaintContext().DraftView)
        PaintDraft(Graphics);
    else if (Graphics->PaintContext().IsPrinting || (FSelected && !FShowBitmap) || !FText.isEmpty())
        PaintShape(Graphics, FRelRect);
    else
        PaintShowBitmap(Graphics);
}

void TFeldShape::PaintOnBitmap(TMyGraphics* Graphics)
{
    if (!Graphics)
        return;
    std::lock_guard lock(PaintLock());
    TFeldTextBasis::PaintOnBitmap(Graphics);
    PaintShape(Graphics, FRelRect);
}

void TFeldShape::PaintShadow(TMyGraphics* Graphics)
{
    if (FSchatten->Art() == saKeine)
        return;
    // FOuterPath is borrowed here for the form over the full FRelRect, without regard to the line;
    // PaintShape empties and rebuilds it. The path stays unrotated because the angle goes to the
    // shadow separately.
    FOFPolygons->GetPath(FOuterPath.get(), FRelRect);
    FSchatten->Paint(Graphics, FOuterPath.get(), FAngle);
}

void TFeldShape::PaintShape(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    const float w = OutlineWidth();
    FTextAbstand = w + FAbstand;
    TGPStateGuard guard(Graphics);
    if (FAngle != 0)
        Graphics->RotateTransform(-FAngle);
    // Half the line width comes off each side, so that a line centred on the form reaches the edge
    // of OutRect again: 100 wide with a line of 3 gives a form 97 wide and 1.5 of line outside it.
    FInnerRect = DeflateRectF(OutRect, w / 2, w / 2);
    FOFPolygons->GetPath(FFormPath.get(), FInnerRect);
    FOuterPath->Reset();
    FInnerPath->Reset();
    if (w > 0)
        FOFPolygons->GetOuterPath(FFormPath.get(), FOuterPath.get(), FInnerRect, w);
    else
        CopyInto(FFormPath.get(), FOuterPath.get());
    // A negative FAbstand can bring the sum to 0 or below, for instance a line of 3 with FAbstand
    // -5; the form itself then bounds the letters.
    if (FTextAbstand > 0)
        FOFPolygons->GetInnerPath(FFormPath.get(), FInnerPath.get(), FInnerRect, FTextAbstand);
    else
        CopyInto(FFormPath.get(), FInnerPath.get());
    const bool mask = FSchriftInfo->TextFuellung() == tfMaske;
    // The graphics are already turned here, so the angle passed is 0. The callback passes on the
    // angle it is given, because the rotation is taken back before PaintTextChars.
    if (!mask)
        PaintArea(Graphics, OutRect, 0);
    Graphics->SetClip(FOuterPath.get(), CombineModeIntersect);
    FTextRect = ShapeTextRect(OutRect);
    CreateTextChars(Graphics, FInnerPath.get());
    if (!FTextChars) {
        // a mask without letters cuts nothing: the area stays whole
        if (mask)
            PaintArea(Graphics, OutRect, 0);
        return;
    }
    // The clips are set while the graphics are turned, since the paths are unrotated. GDI+ keeps a
    // clip in device space, so it stays in place when the next step turns the graphics back.
    Graphics->SetClip(FInnerPath.get(), CombineModeIntersect);
    if (FAngle != 0)
        Graphics->RotateTransform(FAngle);
    // letters only borrows its path; deformed is declared outside the if so that it still exists
    // when PaintTextChars uses it.
    const TGPGraphicsPath* letters = FTextPath.get();
    TGPGraphicsPath deformed(FillModeAlternate);
    if (FTextInfo->TextRichtung() == trDeformiert && FOFPolygons->CanDeform()) {
        // The deformed outline goes to a separate path, which leaves the cached FTextPath straight
        // for the next paint. If deforming fails, no letters are painted.
        if (!FOFPolygons->DeformPath(OutRect, FTextPath.get(), &deformed))
            return;
        letters = &deformed;
    }
    FSchriftInfo->PaintTextChars(Graphics, FTextChars.get(), letters, FTextBounds, OutRect, FTextRect, TextFont(),
                                 *FTextInfo, FAngle, 0, TGPPointF{0, 0}, 0);
}

void TFeldShape::PaintArea(TMyGraphics* Graphics, const TGPRectF& Rect, float Angle)
{
    TGPStateGuard guard(Graphics);
    if (Angle != 0)
        Graphics->RotateTransform(-Angle);
    // With a line, the fill follows the form and the line is drawn over its edge; without one, the
    // outer path is filled directly and Rect takes the place of FInnerRect.
    if (FDoOuterFill) {
        if (FInnerFill->DoFill()) {
            // This guard confines the clip to the fill; without it the line drawn afterwards would
            // be cut at FOuterPath as well.
            TGPStateGuard fill(Graphics);
            Graphics->SetClip(FOuterPath.get(), CombineModeIntersect);
            FInnerFill->FillPath(Graphics, FInnerRect, FFormPath.get(), FOuterFill->LineWidth(),
                                 FOuterFill->LineAlignment());
        }
        FOuterFill->DrawPath(Graphics, FFormPath.get());
    } else if (FInnerFill->DoFill()) {
        Graphics->SetClip(FOuterPath.get(), CombineModeIntersect);
        FInnerFill->FillPath(Graphics, Rect, FOuterPath.get());
    }
}

// ---------------------------------------------------------------- text rectangle

void TFeldShape::DrawEditTextRect(TMyGraphics* Graphics, float /*Scale*/, bool ShowText)
{
    if (!Graphics)
        return;
    std::lock_guard lock(PaintLock());
    const auto state = BeginPaint(Graphics);
    const TGPRectF ir = FOuterFill->GetInnerRect(FRelRect);
    const float angle = FldAngle();
    const QString text = GetText(0, false);
    if (ShowText && HasVisibleText(text)) {
        TGPStateGuard guard(Graphics);
        FTextRect = DeflateRectF(FOFPolygons->GetTextRect(ir), FAbstand, FAbstand);
        // The rotation serves the clip alone and is taken back at once, because CreateTextChars
        // receives the angle itself.
        if (angle != 0)
            Graphics->RotateTransform(-angle);
        Graphics->SetClip(FTextRect, CombineModeIntersect);
        if (angle != 0)
            Graphics->RotateTransform(angle);
        TGPGraphicsPath path(FillModeAlternate);
        TGPRectF bounds;
        const TGPPointF center(FRelRect.X + FRelRect.Width / 2, FRelRect.Y + FRelRect.Height / 2);
        // throw-away glyphs: the cache stays as it is
        FSchriftInfo->CreateTextChars(Graphics, text, FTextRect, TextFont(), *FTextInfo, angle, &path, center,
                                      FTxtRotCenter, bounds);
        const TGPSolidBrush blue(0xFF0000FFu);
        Graphics->FillPath(&blue, &path);
    }
    // The text's guard has ended, so its clip no longer cuts the frame and the form's editing
    // marks, which may lie outside the text rectangle.
    TGPStateGuard guard(Graphics);
    if (angle != 0)
        Graphics->RotateTransform(-angle);
    Graphics->DrawRectangle(TextRectPen(), ir);
    FOFPolygons->DrawEditTextRect(Graphics, ir);
}

bool TFeldShape::EditTextRectMouseDown(const TGPPointF& MousePos)
{
    const TGPPointF p = PointToLocal(MousePos);
    return FOFPolygons->EditTextRectMouseDown(p.X, p.Y);
}

int32_t TFeldShape::EditTextRectMouseMove(const TGPPointF& MousePos)
{
    const TGPPointF p = PointToLocal(MousePos);
    return FOFPolygons->EditTextRectMouseMove(p.X, p.Y);
}

void TFeldShape::EditTextRectLineMove(const TGPPointF& MousePos)
{
    const TGPPointF p = PointToLocal(MousePos);
    // The field's rectangle is laid around the origin to match the local point: 200 by 100 runs
    // from -100 to 100 across and from -50 to 50 down.
    const TGPRectF paint{-FWinRect.Width / 2, -FWinRect.Height / 2, FWinRect.Width, FWinRect.Height};
    FOFPolygons->EditTextRectLineMove(p.X, p.Y, FOuterFill->GetInnerRect(paint));
    // The letters were laid out for the old text rectangle and would stay there if they were kept.
    ResetTextChars();
    Invalidate();
}

// ---------------------------------------------------------------- focus outline

void TFeldShape::DrawFocusRect(TMarkCanvas& Canvas, double Scaling)
{
    // A field is also outlined when it is its group that is selected.
    if (!Selected() && !(Gruppe() && Gruppe()->Selected()))
        return;
    TFeldTextBasis::DrawFocusRect(Canvas, Scaling);
    float bx = 0, by = 0;
    // Without the service or an area the bleed offset stays 0.
    if (TBereichService* bereiche = DesignServices().Bereiche; bereiche && FBereich) {
        const TPoint b = bereiche->BleedLeftTop(FBereich);
        bx = float(b.X);
        by = float(b.Y);
    }
    const TGPRectF t{bx - FWinRect.Width / 2, by - FWinRect.Height / 2, FWinRect.Width, FWinRect.Height};
    TGPGraphicsPath path(FillModeAlternate);
    FOFPolygons->GetPath(&path, t);
    if (path.GetPointCount() == 0)
        return;
    QTransform m;
    // QTransform applies the later call first, so the form is turned about the origin and then
    // moved to the centre of FWinRect. In the other order it would swing around the canvas origin.
    m.translate(FWinRect.X + FWinRect.Width / 2, FWinRect.Y + FWinRect.Height / 2);
    m.rotate(-FAngle);
    DrawXorPath(Canvas, gdip::ToPainterPath(gdip::GeometryOf(path), m));
}

// ---------------------------------------------------------------- record

void TFeldShape::_Write(TWriter* Writer)
{
    Writer->WriteBoolean(true);
    Writer->WriteInteger(kShapeTag);
    TFeldTextBasis::_Write(Writer);
    FOFPolygons->Write(*Writer);
    Writer->WriteBoolean(FUseInnerForm);
    FIFPolygons->Write(*Writer);
    Writer->WriteBoolean(FIFDoOuterFill);
    FIFOuterFill->Write(*Writer);
    FIFInnerFill->Write(*Writer);
}

// Starts behind the Boolean and the tag that _Write puts first, so the caller must have taken both
// from the stream. The rest has to be read in exactly the order _Write uses.
void TFeldShape::_Read(TReader* Reader)
{
    std::lock_guard lock(PaintLock());
    TFeldTextBasis::_Read(Reader);
    FOFPolygons->Read(*Reader);
    FUseInnerForm = Reader->ReadBoolean();
    FIFPolygons->Read(*Reader);
    FIFDoOuterFill = Reader->ReadBoolean();
    FIFOuterFill->Read(*Reader);
    FIFInnerFill->Read(*Reader);
    // Paths and letters still belong to the form and text held before reading.
    ResetPaths();
    ResetTextChars();
}

// The shape's text is shown as it is written.
bool TFeldShape::PrintsAlike() const
{
    return !FillFromRecord();
}
