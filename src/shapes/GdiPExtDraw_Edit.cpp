// The outline's editing operations for the outline editor: structural edits, hit tests,
// move, size and rotation drags, and the drawing of handles and previews.
#include "shapes/GdiPExtDraw.h"
#include "shapes/GdiPExtEditView.h"

#include "foundation/ObjPool.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/ScreenCursor.h"

#include <memory>

namespace {

constexpr double EditRadToDeg = 57.29577951308232;

double EditAngleDeg(const TGPRectF& Bounds, float X, float Y)
{
    return LineAngle(RectFCenter(Bounds), TGPPointF{X, Y}) * EditRadToDeg;
}

// The holder filled with the path's points and types.
void EditFillHolder(TPathData* Holder, TGPGraphicsPath* Path)
{
    if (Holder && Path)
        Path->GetPathData(Holder);
}

} // namespace

void TGPExtPolygon::MarkUserForm()
{
    if (FParent)
        FParent->SetUserForm();
}

TGPEditView* TGPExtPolygon::OwnerView() const
{
    return FParent ? FParent->EditBox() : nullptr;
}

// ---------------------------------------------------------------- queries

bool TGPExtPolygon::PartTypeIs(int32_t PartIdx, TGPPolyPartType PartType) const
{
    return PartIdx >= 0 && PartIdx < PartCount() && Parts(PartIdx)->PartType() == PartType;
}

bool TGPExtPolygon::PartTypeIs(int32_t PartIdx, TGPPolyPartTypes PartTypes) const
{
    return PartIdx >= 0 && PartIdx < PartCount() && (PartTypeSet(Parts(PartIdx)->PartType()) & PartTypes) != 0;
}

// ---------------------------------------------------------------- structural edits

void TGPExtPolygon::AddPoint(int32_t PartIdx, const TGPPointF& P, float Scale)
{
    TGPPolyBasisPart* part = Parts(PartIdx);
    FParts->Insert(PartIdx + 1, new TGPPolyLinePart(P, part->Pe(), this));
    part->MoveEPointTo(P);
    UpdatePath(Scale);
    MarkUserForm();
}

void TGPExtPolygon::AddCurvePoint(float X, float Y, int32_t PartIdx, int32_t Index)
{
    if (!PartTypeIs(PartIdx, pptCurve))
        return;
    static_cast<TGPPolyCurvePart*>(Parts(PartIdx))->AddPoint(X, Y, Index);
    UpdatePath();
    MarkUserForm();
}

void TGPExtPolygon::ChangePartTo(int32_t PartIdx, int32_t NewType, float Scale)
{
    std::unique_ptr<TGPPolyBasisPart> converted = TGPPolyBasisPart::Convert(*Parts(PartIdx), NewType);
    if (!converted)
        return;
    TGPPolyBasisPart* old = FParts->Remove(PartIdx);
    FParts->Insert(PartIdx, converted.release());
    delete old;
    UpdatePath(Scale);
    MarkUserForm();
}

void TGPExtPolygon::DeletePart(int32_t PartIdx)
{
    const int32_t next = PartIdx == PartCount() - 1 ? 0 : PartIdx + 1;
    Parts(next)->SetPs(Parts(PartIdx)->Ps());
    FParts->Delete(PartIdx);
    UpdatePath();
    MarkUserForm();
}

void TGPExtPolygon::DelPoint(int32_t PointIdx, float Scale)
{
    if (PartCount() > 3) {
        const int32_t prev = PointIdx == 0 ? PartCount() - 1 : PointIdx - 1;
        Parts(prev)->MoveEPointTo(Parts(PointIdx)->Pe());
        FParts->Delete(PointIdx);
    }
    UpdatePath(Scale);
    MarkUserForm();
}

bool TGPExtPolygon::DelCurvePoint(float X, float Y, int32_t PartIdx)
{
    if (!PartTypeIs(PartIdx, pptCurve))
        return false;
    auto* curve = static_cast<TGPPolyCurvePart*>(Parts(PartIdx));
    const int32_t index = HitCtrlPtIndex(X, Y, PartIdx);
    if (index < 0)
        return false;
    curve->DelPoint(index);
    UpdatePath();
    return true;
}

void TGPExtPolygon::SplitPart(int32_t PartIdx, float PosX, float PosY)
{
    TGPPolyBasisPart* part = Parts(PartIdx);
    if (part->PartType() == pptCurve) {
        auto* curve = static_cast<TGPPolyCurvePart*>(part);
        int32_t k = curve->HitCtrlPtIndex(PosX, PosY);
        if (k < 0) {
            const int32_t segment = curve->HitCurvePartIndex(PosX, PosY);
            if (segment < 0)
                return;
            k = segment + 1;
            curve->AddPoint(PosX, PosY, k);
        }
        const TPointFDynArray& points = curve->CtrlPoints();
        const TPointFDynArray rest(points.begin() + k, points.end());
        FParts->Insert(PartIdx + 1, new TGPPolyCurvePart(rest, this));
        curve->CutAfter(k);
    } else {
        FParts->Insert(PartIdx + 1, new TGPPolyLinePart(TGPPointF{PosX, PosY}, part->Pe(), this));
        part->SetPe(TGPPointF{PosX, PosY});
    }
    UpdatePath();
    MarkUserForm();
}

void TGPExtPolygon::MovePointTo(int32_t PointIdx, int32_t X, int32_t Y, float Scale)
{
    const TGPPointF p{float(double(X) - FCorrX), float(double(Y) - FCorrY)};
    const int32_t prev = PointIdx == 0 ? PartCount() - 1 : PointIdx - 1;
    Parts(PointIdx)->MoveSPointTo(p);
    Parts(prev)->MoveEPointTo(p);
    UpdatePath(Scale);
    MarkUserForm();
}

void TGPExtPolygon::MoveCtrlPointTo(int32_t PartIdx, int32_t PointIdx, int32_t X, int32_t Y, float Scale)
{
    Parts(PartIdx)->MoveCtrlPointTo(PointIdx, TGPPointF{float(double(X) - FCorrX), float(double(Y) - FCorrY)});
    UpdatePath(Scale);
    MarkUserForm();
}

// ---------------------------------------------------------------- hit tests

int8_t TGPExtPolygon::HitAnchor(float X, float Y) const
{
    for (size_t i = 0; i < FAnchors.size(); ++i)
        if (PtInRectF(FAnchors[i], X, Y))
            return int8_t(i);
    return -1;
}

int32_t TGPExtPolygon::HitPartIndex(float X, float Y) const
{
    for (int32_t i = 0; i < PartCount(); ++i)
        if (Parts(i)->IsHit(X, Y))
            return i;
    return -1;
}

int32_t TGPExtPolygon::HitPointIndex(float X, float Y)
{
    for (int32_t i = 0; i < PartCount(); ++i)
        if (Parts(i)->PsIsHit(X, Y)) {
            FCorrX = float(double(X) - Parts(i)->Ps().X);
            FCorrY = float(double(Y) - Parts(i)->Ps().Y);
            return i;
        }
    return -1;
}

bool TGPExtPolygon::HitStartOrEnd(float X, float Y, int32_t PartIdx) const
{
    return Parts(PartIdx)->PsOrPeIsHit(X, Y);
}

int32_t TGPExtPolygon::HitCtrlPtIndex(float X, float Y, int32_t PartIdx)
{
    if (PartIdx < 0)
        return -1;
    const TGPPolyBasisPart* part = Parts(PartIdx);
    const int32_t index = part->HitCtrlPtIndex(X, Y);
    if (index < 0)
        return index;
    TGPPointF hit;
    switch (part->PartType()) {
    case pptBezier3:
        hit = static_cast<const TGPPolyBezier3Part*>(part)->SP();
        break;
    case pptBezier4:
        hit = index == 1 ? static_cast<const TGPPolyBezier4Part*>(part)->SP1()
                         : static_cast<const TGPPolyBezier4Part*>(part)->SP2();
        break;
    case pptCurve:
        hit = static_cast<const TGPPolyCurvePart*>(part)->CtrlPoints()[size_t(index)];
        break;
    default:
        return index;
    }
    FCorrX = float(double(X) - hit.X);
    FCorrY = float(double(Y) - hit.Y);
    return index;
}

int32_t TGPExtPolygon::HitCurvePartIndex(float X, float Y, int32_t PartIdx) const
{
    return PartIdx < 0 ? -1 : Parts(PartIdx)->HitCurvePartIndex(X, Y);
}

// ---------------------------------------------------------------- move, size and rotation drags

void TGPExtPolygon::Move(float DeltaX, float DeltaY)
{
    if (!FPathData)
        return;
    EditFillHolder(FPathData.get(), FPath.get());
    for (int32_t i = 0; i < FPathData->Count; ++i) {
        FPathData->Points[i].X += DeltaX;
        FPathData->Points[i].Y += DeltaY;
    }
}

void TGPExtPolygon::MoveOrSize(uint8_t Anchor, float X, float Y)
{
    if (!FPathData)
        return;
    EditFillHolder(FPathData.get(), FPath.get());
    float moveX, moveY, scaleX, scaleY;
    CalcMoveOrSize(Anchor, X, Y, moveX, moveY, scaleX, scaleY);
    const double left = FBounds.X, top = FBounds.Y;
    for (int32_t i = 0; i < FPathData->Count; ++i) {
        TGPPointF& p = FPathData->Points[i];
        p.X = float((p.X - left) * scaleX + moveX + left);
        p.Y = float((p.Y - top) * scaleY + moveY + top);
    }
}

void TGPExtPolygon::DrawMoveOrSize(TGPGraphics* Graphics, float Scale) const
{
    if (!FPathData || !EditPointPen || FPathData->Count == 0)
        return;
    const TGPGraphicsPath path(FPathData->Points, FPathData->Types, FPathData->Count, FillModeAlternate);
    EditPointPen->SetWidth(1.0f / Scale);
    Graphics->DrawPath(EditPointPen, &path);
}

void TGPExtPolygon::EndMove(float DeltaX, float DeltaY)
{
    for (int32_t i = 0; i < PartCount(); ++i)
        Parts(i)->MoveAndSize(FBounds.X, FBounds.Y, DeltaX, DeltaY, 1, 1);
    FPathData.reset();
    UpdatePath();
}

void TGPExtPolygon::EndMoveOrSize(uint8_t Anchor, float X, float Y)
{
    if (!FPathData)
        return;
    float moveX, moveY, scaleX, scaleY;
    CalcMoveOrSize(Anchor, X, Y, moveX, moveY, scaleX, scaleY);
    for (int32_t i = 0; i < PartCount(); ++i)
        Parts(i)->MoveAndSize(FBounds.X, FBounds.Y, moveX, moveY, scaleX, scaleY);
    FPathData.reset();
    UpdatePath();
}

void TGPExtPolygon::MoveTo(float X, float Y)
{
    EndMove(float(double(X) - FBounds.X), float(double(Y) - FBounds.Y));
}

void TGPExtPolygon::Size(float, float, float, float) {}

void TGPExtPolygon::EndSize(float, float, float, float)
{
    if (FPathData)
        UpdatePath();
}

void TGPExtPolygon::Drehen()
{
    SetEditRotatePolygon(this);
}

void TGPExtPolygon::RotateStart(float MouseX, float MouseY)
{
    FRotStart = float(EditAngleDeg(FBounds, MouseX, MouseY));
    FRotAngle = 0;
    FRotated = true;
    if (TGPEditView* view = OwnerView())
        view->RepaintWork();
}

void TGPExtPolygon::RotateMove(float MouseX, float MouseY)
{
    FRotAngle = float(EditAngleDeg(FBounds, MouseX, MouseY) - FRotStart);
    if (TGPEditView* view = OwnerView())
        view->RepaintWork();
}

void TGPExtPolygon::RotateEnd(float, float)
{
    SetEditRotateShape(nullptr);
    Rotate(FRotAngle);
    FRotated = false;
    if (TGPEditView* view = OwnerView()) {
        view->SetEditCursor(crDefault);
        view->RepaintWork();
    }
}

void TGPExtPolygon::DrawRotated(TGPGraphics* Graphics) const
{
    if (!FRotated || !FPath)
        return;
    const TGPStateGuard state(Graphics);
    const TGPPointF c = RectFCenter(FBounds);
    Graphics->TranslateTransform(c.X, c.Y);
    Graphics->RotateTransform(FRotAngle);
    Graphics->TranslateTransform(-c.X, -c.Y);
    SetSharedPenColor(TColor(0xFFFFFF), 1, DashStyleDash);
    Graphics->DrawPath(SharedPen, FPath.get());
}

// ---------------------------------------------------------------- drawing

void TGPExtPolygon::DrawAnchors(TGPGraphics* Graphics, float Scale) const
{
    if (!SharedPen)
        return;
    SetSharedPenColor(TColor(0xFFFFFF), 3 / Scale);
    for (size_t i = 1; i < FAnchors.size(); ++i)
        Graphics->DrawRectangle(SharedPen, FAnchors[i]);
    SetSharedPenColor(TColor(0xFFFFFF), 2 / Scale);
    const TGPRectF& c = FAnchors[0];
    Graphics->DrawLine(SharedPen, c.X, c.Y + c.Height / 2, c.X + c.Width, c.Y + c.Height / 2);
    Graphics->DrawLine(SharedPen, c.X + c.Width / 2, c.Y, c.X + c.Width / 2, c.Y + c.Height);
    SetSharedPenColor(TColor(0x000000), 1 / Scale);
    for (size_t i = 1; i < FAnchors.size(); ++i)
        Graphics->DrawRectangle(SharedPen, FAnchors[i]);
}

void TGPExtPolygon::DrawPoints(TGPGraphics* Graphics, int32_t SelPart, float Scale) const
{
    if (FSelMode == esmSelOne)
        DrawAnchors(Graphics, Scale);
    else if (FSelMode == esmSelEdit)
        for (int32_t i = 0; i < PartCount(); ++i)
            Parts(i)->DrawPoints(Graphics, Scale, i == SelPart);
}

void TGPExtPolygon::DrawMovedPoint(TGPGraphics* Graphics, int32_t PointIdx, int32_t X, int32_t Y,
                                   float Scale) const
{
    if (!EditPointPen || !EditGuidePen)
        return;
    EditPointPen->SetWidth(1.0f / Scale);
    EditGuidePen->SetWidth(1.0f / Scale);
    const TGPPointF p{float(double(X) - FCorrX), float(double(Y) - FCorrY)};
    const int32_t prev = PointIdx == 0 ? PartCount() - 1 : PointIdx - 1;
    Parts(PointIdx)->DrawMoveSPoint(Graphics, p);
    Parts(prev)->DrawMoveEPoint(Graphics, p);
    const float side = 7 / Scale;
    Graphics->DrawRectangle(EditPointPen, TGPRectF{p.X - side / 2, p.Y - side / 2, side, side});
}

void TGPExtPolygon::DrawMovedCtrlPoint(TGPGraphics* Graphics, int32_t PartIdx, int32_t PointIdx, int32_t X,
                                       int32_t Y, float Scale) const
{
    if (!EditPointPen || !EditGuidePen)
        return;
    EditPointPen->SetWidth(1.0f / Scale);
    EditGuidePen->SetWidth(1.0f / Scale);
    Parts(PartIdx)->DrawMoveCtrlPoint(Graphics, PointIdx,
                                      TGPPointF{float(double(X) - FCorrX), float(double(Y) - FCorrY)}, Scale);
}
