// The outline editor of a shape: mouse, keyboard and painting of the edit view, the
// selection, the cursors, the menu commands and the program-wide editor state.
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
#include "platform/win/ThreadKeyboardHook.h"

#include <algorithm>
#include <memory>

// ---------------------------------------------------------------- program-wide state

namespace {

constexpr double EditorRadToDeg = 57.29577951308232;
constexpr int32_t VkShift = 16;
constexpr int32_t VkControl = 17;

// Cursor ids of the editor.
enum : int32_t
{
    crEPMove = 2200,
    crEPSizeH = 2201,
    crEPSizeV = 2202,
    crEPSizeNoSw = 2203,
    crEPSizeNwSo = 2204,
    crEPMovePoint = 2205,
    crEPNewPoint = 2206,
    crEPDelPoint = 2207,
    crEPAddPart = 2208,
    crEPRotate1 = 2209,
    crEPRotate2 = 2210
};

struct TEditorState
{
    TGPExtPolygons* KeyboardTarget = nullptr;
    TGPExtPolygon* RotatePolygon = nullptr;
    TGPExtPolygons* RotateShape = nullptr;
    TGPExtPolygons* MenuShape = nullptr;
    std::unique_ptr<TGPExtPolygon> OutlineBuffer;
    std::unique_ptr<TGPExtPolygons> ShapeBuffer;
    TThreadKeyboardHook* Hook = nullptr;
};

TEditorState& Editor()
{
    static TEditorState state;
    return state;
}

void EditorKey(int32_t Key, bool KeyUp)
{
    if (TGPExtPolygons* target = Editor().KeyboardTarget)
        target->KeybordEvent(Key, KeyUp);
}

TGPRectF EditorOrdered(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
    const int32_t l = std::min(X1, X2), t = std::min(Y1, Y2);
    return TGPRectF{float(l), float(t), float(std::max(X1, X2) - l), float(std::max(Y1, Y2) - t)};
}

int32_t EditorAnchorCursor(int32_t Anchor)
{
    switch (Anchor) {
    case 0:
        return crEPMove;
    case 2:
    case 5:
        return crEPSizeV;
    case 3:
    case 4:
        return crEPSizeNoSw;
    case 7:
    case 8:
        return crEPSizeH;
    case 1:
    case 6:
        return crEPSizeNwSo;
    default:
        return crDefault;
    }
}

} // namespace

TGPExtPolygons* EditKeyboardTarget()
{
    return Editor().KeyboardTarget;
}

TGPExtPolygon* EditRotatePolygon()
{
    return Editor().RotatePolygon;
}

void SetEditRotatePolygon(TGPExtPolygon* Polygon)
{
    Editor().RotatePolygon = Polygon;
    if (Polygon)
        Editor().RotateShape = nullptr;
}

TGPExtPolygons* EditRotateShape()
{
    return Editor().RotateShape;
}

void SetEditRotateShape(TGPExtPolygons* Shape)
{
    Editor().RotateShape = Shape;
    if (Shape)
        Editor().RotatePolygon = nullptr;
}

const TGPExtPolygon* OutlineCopyBuffer()
{
    return Editor().OutlineBuffer.get();
}

const TGPExtPolygons* ShapeCopyBuffer()
{
    return Editor().ShapeBuffer.get();
}

void CopyOutlineToBuffer(const TGPExtPolygon& Polygon)
{
    Editor().OutlineBuffer = std::make_unique<TGPExtPolygon>(nullptr, Polygon);
}

void CopyShapeToBuffer(const TGPExtPolygons& Shape)
{
    Editor().ShapeBuffer = std::make_unique<TGPExtPolygons>(Shape);
}

void HookEditMenus(TGPExtPolygons* Shape)
{
    Editor().MenuShape = Shape;
}

TGPExtPolygons* EditMenuShape()
{
    return Editor().MenuShape;
}

void InstallEditKeyboardHook()
{
    if (!Editor().Hook)
        Editor().Hook = SetThreadKeyboardHook(EditorKey);
}

void RemoveEditKeyboardHook()
{
    UnhookThreadKeyboardHook(Editor().Hook);
    Editor().Hook = nullptr;
}

bool EditKeyboardHookInstalled()
{
    return Editor().Hook != nullptr;
}

void FreeEditCopyBuffers()
{
    Editor().OutlineBuffer.reset();
    Editor().ShapeBuffer.reset();
}

// The references name objects that are going away.
void EditorForgetPolygon(const TGPExtPolygon* Polygon)
{
    if (Editor().RotatePolygon == Polygon)
        Editor().RotatePolygon = nullptr;
}

void EditorForgetShape(const TGPExtPolygons* Shape)
{
    TEditorState& e = Editor();
    if (e.KeyboardTarget == Shape)
        e.KeyboardTarget = nullptr;
    if (e.RotateShape == Shape)
        e.RotateShape = nullptr;
    if (e.MenuShape == Shape)
        e.MenuShape = nullptr;
}

TGPEditView::~TGPEditView()
{
    const TEditorState& e = Editor();
    for (TGPExtPolygons* shape : {e.KeyboardTarget, e.RotateShape, e.MenuShape,
                                  e.RotatePolygon ? e.RotatePolygon->Parent() : nullptr})
        if (shape)
            shape->ForgetEditBox(this);
}

// ---------------------------------------------------------------- anchors, cursors, selection

TGPRectF TGPExtPolygons::UnionBounds() const
{
    if (Count() == 0)
        return {};
    float l = 0, t = 0, r = 0, b = 0;
    for (int32_t i = 0; i < Count(); ++i) {
        const TGPRectF& bb = Polygons(i)->Bounds();
        if (i == 0 || bb.X < l)
            l = bb.X;
        if (i == 0 || bb.Y < t)
            t = bb.Y;
        if (i == 0 || bb.X + bb.Width > r)
            r = bb.X + bb.Width;
        if (i == 0 || bb.Y + bb.Height > b)
            b = bb.Y + bb.Height;
    }
    return {l, t, r - l, b - t};
}

void TGPExtPolygons::CalcShapeAnchors()
{
    const TGPRectF b = UnionBounds();
    const float s = FScale;
    const float cx = b.X + b.Width / 2 - 4 / s, cy = b.Y + b.Height / 2 - 4 / s;
    const float left = b.X - 10 / s, top = b.Y - 10 / s;
    const float right = b.X + b.Width + 3 / s, bottom = b.Y + b.Height + 3 / s;
    const TGPPointF corners[9] = {{cx, cy},      {left, top},  {cx, top},    {right, top}, {left, bottom},
                                  {cx, bottom}, {right, bottom}, {left, cy}, {right, cy}};
    for (size_t i = 0; i < 9; ++i)
        FAnchors[i] = {corners[i].X, corners[i].Y, 7 / s, 7 / s};
}

int8_t TGPExtPolygons::HitShapeAnchor(float X, float Y) const
{
    for (size_t i = 0; i < FAnchors.size(); ++i)
        if (PtInRectF(FAnchors[i], X, Y))
            return int8_t(i);
    return -1;
}

bool TGPExtPolygons::HitPolygon(float X, float Y)
{
    for (int32_t i = 0; i < Count(); ++i) {
        TGPExtPolygon* p = Polygons(i);
        if (p->Path() && EditHitPen && p->Path()->IsOutlineVisible(X, Y, EditHitPen)) {
            SelectPolygon(p);
            return true;
        }
    }
    FPartIdx = -1;
    SelectPolygon(nullptr);
    return false;
}

void TGPExtPolygons::SelectPart(int32_t PartIdx)
{
    if (FSelMode == esmSelEdit && PartIdx == FPartIdx) {
        FSelMode = esmSelAll;
        FPartIdx = -1;
    } else {
        FSelMode = esmSelEdit;
        FPartIdx = PartIdx;
    }
    if (FCurrent)
        FCurrent->SetSelMode(FSelMode);
}

int32_t TGPExtPolygons::PointCursor(TShiftState Shift) const
{
    if (FSelMode != esmSelEdit || !FCurrent)
        return crDefault;
    const float x = float(FMouseX), y = float(FMouseY);
    for (int32_t i = 0; i < FCurrent->PartCount(); ++i)
        if (FCurrent->Parts(i)->PsIsHit(x, y))
            return crEPMovePoint;
    if (FPartIdx < 0 || FPartIdx >= FCurrent->PartCount())
        return crDefault;
    const TGPPolyBasisPart* part = FCurrent->Parts(FPartIdx);
    const bool shift = Shift & ssShift, ctrl = Shift & ssCtrl;
    if (part->IsHit(x, y)) {
        switch (part->PartType()) {
        case pptLine:
            return shift && !part->PsOrPeIsHit(x, y) ? crEPAddPart : crDefault;
        case pptCurve:
            if (shift && !part->PsOrPeIsHit(x, y))
                return crEPAddPart;
            if (part->HitCtrlPtIndex(x, y) >= 0)
                return ctrl ? crEPDelPoint : crEPMovePoint;
            return ctrl ? crEPNewPoint : crDefault;
        default:
            break;
        }
    }
    if (part->PartType() != pptLine && part->HitCtrlPtIndex(x, y) >= 0)
        return crEPMovePoint;
    return crDefault;
}

void TGPExtPolygons::UpdateEditCursor(TShiftState Shift)
{
    CalcShapeAnchors();
    if (FSelMode == esmSelEdit) {
        const int32_t cursor = PointCursor(Shift);
        if (cursor != crDefault) {
            FHitAnchor = -1;
            if (FEditBox)
                FEditBox->SetEditCursor(cursor);
            return;
        }
    }
    if (FSelMode == esmSelAll)
        FHitAnchor = HitShapeAnchor(float(FMouseX), float(FMouseY));
    else if (FSelMode == esmSelOne && FCurrent)
        FHitAnchor = FCurrent->HitAnchor(float(FMouseX), float(FMouseY));
    else
        FHitAnchor = -1;
    if (FEditBox)
        FEditBox->SetEditCursor(EditorAnchorCursor(FHitAnchor));
}

void TGPExtPolygons::RepaintWork() const
{
    if (FEditBox)
        FEditBox->RepaintWork();
}

// ---------------------------------------------------------------- mouse and keyboard

void TGPExtPolygons::MouseDown(TGPEditView* EditBox, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    FEditBox = EditBox;
    if (EditBox)
        EditBox->SetEditPopupMenu(gemNone);
    const float x = float(X), y = float(Y);
    const bool leftAlone = Button == mbLeft && !(Shift & (ssShift | ssCtrl));
    if (TGPExtPolygon* rotating = EditRotatePolygon()) {
        if (Button == mbLeft && PtInRectF(rotating->Bounds(), x, y)) {
            rotating->RotateStart(x, y);
            if (EditBox)
                EditBox->SetEditCursor(crEPRotate2);
            RepaintWork();
            return;
        }
        SetEditRotatePolygon(nullptr);
    }
    if (EditRotateShape() == this) {
        const TGPRectF bounds = UnionBounds();
        if (Button == mbLeft && PtInRectF(bounds, x, y)) {
            FRotStart = float(LineAngle(RectFCenter(bounds), TGPPointF{x, y}) * EditorRadToDeg);
            FRotAngle = 0;
            FRotated = true;
            if (EditBox)
                EditBox->SetEditCursor(crEPRotate2);
            RepaintWork();
            return;
        }
        SetEditRotateShape(nullptr);
    }
    CalcShapeAnchors();
    if (FSelMode == esmSelNone) {
        FPartIdx = -1;
        HitPolygon(x, y);
    } else if (Button == mbRight) {
        if (FSelMode == esmSelEdit) {
            FPartIdx = FCurrent ? FCurrent->HitPartIndex(x, y) : -1;
            if (FPartIdx >= 0) {
                HookEditMenus(this);
                if (EditBox)
                    EditBox->SetEditPopupMenu(gemPartMenu);
            }
        } else if (FSelMode == esmSelAll || FSelMode == esmSelOne) {
            HookEditMenus(this);
            if (EditBox)
                EditBox->SetEditPopupMenu(gemTransformMenu);
        }
        FMouseX = X;
        FMouseY = Y;
    } else if (leftAlone) {
        FMouseX = X;
        FMouseY = Y;
        if (FSelMode == esmSelAll) {
            if (FHitAnchor < 0) {
                HitPolygon(x, y);
            } else {
                FClickX = x;
                FClickY = y;
                for (int32_t i = 0; i < Count(); ++i)
                    Polygons(i)->StartMoveOrSize(FHitAnchor, x, y);
            }
        } else if (FCurrent) {
            if (FHitAnchor < 0) {
                FPtIdx = FCurrent->HitPointIndex(x, y);
                if (FPtIdx < 0 && FPartIdx >= 0)
                    FCtrlPtIdx = FCurrent->HitCtrlPtIndex(x, y, FPartIdx);
                if (FPtIdx < 0 && FCtrlPtIdx < 0) {
                    const int32_t part = FCurrent->HitPartIndex(x, y);
                    if (part >= 0) {
                        SelectPart(part);
                    } else {
                        HitPolygon(x, y);
                        FPartIdx = -1;
                    }
                }
            } else {
                FCurrent->StartMoveOrSize(FHitAnchor, x, y);
            }
        }
    }
    RepaintWork();
}

void TGPExtPolygons::MouseMove(TGPEditView* EditBox, TShiftState Shift, int32_t X, int32_t Y)
{
    FEditBox = EditBox;
    Editor().KeyboardTarget = this;
    const float x = float(X), y = float(Y);
    const bool left = Shift & ssLeft;
    if (TGPExtPolygon* rotating = EditRotatePolygon()) {
        if (left && rotating->Rotated())
            rotating->RotateMove(x, y);
        else if (!left && EditBox)
            EditBox->SetEditCursor(PtInRectF(rotating->Bounds(), x, y) ? crEPRotate1 : crDefault);
        FMouseX = X;
        FMouseY = Y;
        return;
    }
    if (EditRotateShape() == this) {
        const TGPRectF bounds = UnionBounds();
        if (left && FRotated) {
            FRotAngle = float(LineAngle(RectFCenter(bounds), TGPPointF{x, y}) * EditorRadToDeg - FRotStart);
            RepaintWork();
        } else if (!left && EditBox) {
            EditBox->SetEditCursor(PtInRectF(bounds, x, y) ? crEPRotate1 : crDefault);
        }
        FMouseX = X;
        FMouseY = Y;
        return;
    }
    if (FPtIdx < 0 && FCtrlPtIdx < 0) {
        if (!left || (Shift & ssShift)) {
            FMouseX = X;
            FMouseY = Y;
            UpdateEditCursor(Shift);
        } else {
            if (FHitAnchor >= 0) {
                const uint8_t anchor = uint8_t(FHitAnchor);
                auto drag = [&](TGPExtPolygon* p) {
                    if (anchor == 0 && FSelMode == esmSelAll)
                        p->Move(x - FClickX, y - FClickY);
                    else
                        p->MoveOrSize(anchor, x, y);
                };
                if (FSelMode == esmSelAll)
                    for (int32_t i = 0; i < Count(); ++i)
                        drag(Polygons(i));
                else if (FCurrent)
                    drag(FCurrent);
                RepaintWork();
            }
            if (FNewObject && FNewX < 0) {
                FNewX = FMouseX;
                FNewY = FMouseY;
            }
        }
    }
    FMouseX = X;
    FMouseY = Y;
    RepaintWork();
}

void TGPExtPolygons::MouseUp(TGPEditView* EditBox, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    FEditBox = EditBox;
    if (Button != mbLeft)
        return;
    const float x = float(X), y = float(Y);
    if (EditRotateShape() == this && FRotated) {
        Rotate(FRotAngle);
        FRotated = false;
        if (EditBox)
            EditBox->SetEditCursor(crDefault);
        RepaintWork();
        return;
    }
    if (TGPExtPolygon* rotating = EditRotatePolygon(); rotating && rotating->Rotated()) {
        rotating->RotateEnd(x, y);
        return;
    }
    if (FHitAnchor < 0) {
        if (FPtIdx >= 0 && FCurrent) {
            FCurrent->MovePointTo(FPtIdx, X, Y, FScale);
            FPtIdx = -1;
        } else if (FCtrlPtIdx >= 0 && FCurrent) {
            FCurrent->MoveCtrlPointTo(FPartIdx, FCtrlPtIdx, X, Y, FScale);
            FCtrlPtIdx = -1;
        } else if (FNewX >= 0) {
            const TGPRectF r = EditorOrdered(FNewX, FNewY, X, Y);
            FNewX = -1;
            FNewY = -1;
            FNewObject = false;
            Add(r);
        } else if (FCurrent && FPartIdx >= 0 && FCurrent->HitPartIndex(x, y) == FPartIdx) {
            if (Shift & ssShift) {
                FCurrent->SplitPart(FPartIdx, float(FMouseX), float(FMouseY));
            } else if (Shift & ssCtrl) {
                FMouseX = X;
                FMouseY = Y;
                if (FCurrent->PartTypeIs(FPartIdx, pptCurve) && FCurrent->Parts(FPartIdx)->HitCtrlPtIndex(x, y) >= 0)
                    DelCurveCtrlPoint(EditBox);
                else
                    AddCurveCtrlPoint(EditBox);
            }
        }
    } else {
        const uint8_t anchor = uint8_t(FHitAnchor);
        auto finish = [&](TGPExtPolygon* p) {
            if (anchor == 0 && FSelMode == esmSelAll)
                p->EndMove(x - FClickX, y - FClickY);
            else
                p->EndMoveOrSize(anchor, x, y);
        };
        if (FSelMode == esmSelAll)
            for (int32_t i = 0; i < Count(); ++i)
                finish(Polygons(i));
        else if (FCurrent)
            finish(FCurrent);
        FHitAnchor = -1;
        FMouseX = X;
        FMouseY = Y;
        UpdateEditCursor(Shift);
    }
    RepaintWork();
}

void TGPExtPolygons::KeybordEvent(int32_t Key, bool KeyUp)
{
    if (Key != VkShift && Key != VkControl)
        return;
    TShiftState shift = 0;
    if (!KeyUp)
        shift = Key == VkShift ? TShiftState(ssShift) : TShiftState(ssCtrl);
    const int32_t cursor = PointCursor(shift);
    if (FEditBox)
        FEditBox->SetEditCursor(cursor);
}

void TGPExtPolygons::ZoomChanged(float Scale)
{
    FScale = Scale;
    if (FCurrent)
        FCurrent->UpdatePath(Scale);
}

// ---------------------------------------------------------------- painting

void TGPExtPolygons::PaintWork(TGPGraphics* Graphics, float Scale)
{
    CalcShapeAnchors();
    const bool dragging = FHitAnchor >= 0;
    if (FSelMode == esmSelNone) {
        if (FNewX >= 0 && SharedPen) {
            SetSharedPenColor(TColor(0xFFFFFF), 1);
            Graphics->DrawRectangle(SharedPen, EditorOrdered(FNewX, FNewY, FMouseX, FMouseY));
        }
        return;
    }
    if ((FSelMode == esmSelOne || FSelMode == esmSelEdit) && FCurrent) {
        if (EditRotatePolygon() && EditRotatePolygon()->Rotated())
            EditRotatePolygon()->DrawRotated(Graphics);
        else if (dragging && FCurrent->PathData())
            FCurrent->DrawMoveOrSize(Graphics, Scale);
        else {
            FCurrent->DrawPoints(Graphics, FPartIdx, Scale);
            if (FPtIdx >= 0)
                FCurrent->DrawMovedPoint(Graphics, FPtIdx, FMouseX, FMouseY, Scale);
            else if (FCtrlPtIdx >= 0)
                FCurrent->DrawMovedCtrlPoint(Graphics, FPartIdx, FCtrlPtIdx, FMouseX, FMouseY, Scale);
        }
        return;
    }
    if (EditRotateShape() == this && FRotated) {
        if (!SharedPen)
            return;
        const TGPStateGuard state(Graphics);
        SetSharedPenColor(TColor(0xFFFFFF), 1, DashStyleDash);
        for (int32_t i = 0; i < Count(); ++i) {
            const TGPExtPolygon* p = Polygons(i);
            const TGPPointF c = RectFCenter(p->Bounds());
            const TGPStateGuard one(Graphics);
            Graphics->TranslateTransform(c.X, c.Y);
            Graphics->RotateTransform(FRotAngle);
            Graphics->TranslateTransform(-c.X, -c.Y);
            Graphics->DrawPath(SharedPen, p->Path());
        }
        return;
    }
    bool previews = false;
    if (dragging)
        for (int32_t i = 0; i < Count(); ++i)
            if (Polygons(i)->PathData()) {
                Polygons(i)->DrawMoveOrSize(Graphics, Scale);
                previews = true;
            }
    if (previews || !WhiteBrush || !SharedPen)
        return;
    for (size_t i = 1; i < FAnchors.size(); ++i)
        Graphics->FillRectangle(WhiteBrush, FAnchors[i]);
    SetSharedPenColor(TColor(0xFFFFFF), 2 / Scale);
    const TGPRectF& c = FAnchors[0];
    Graphics->DrawLine(SharedPen, c.X, c.Y + c.Height / 2, c.X + c.Width, c.Y + c.Height / 2);
    Graphics->DrawLine(SharedPen, c.X + c.Width / 2, c.Y, c.X + c.Width / 2, c.Y + c.Height);
}

// ---------------------------------------------------------------- commands

void TGPExtPolygons::AddPoint(int32_t PartIdx, const TGPPointF& P, float Scale)
{
    if (FCurrent)
        FCurrent->AddPoint(PartIdx, P, Scale);
}

void TGPExtPolygons::DelPoint(int32_t PointIdx, float Scale)
{
    if (FCurrent)
        FCurrent->DelPoint(PointIdx, Scale);
}

void TGPExtPolygons::MovePointTo(int32_t PointIdx, int32_t X, int32_t Y, float Scale)
{
    if (FCurrent)
        FCurrent->MovePointTo(PointIdx, X, Y, Scale);
}

void TGPExtPolygons::MoveCtrlPointTo(int32_t PartIdx, int32_t PointIdx, int32_t X, int32_t Y, float Scale)
{
    if (FCurrent)
        FCurrent->MoveCtrlPointTo(PartIdx, PointIdx, X, Y, Scale);
}

void TGPExtPolygons::ChangeCurrentPartTo(int32_t NewType)
{
    ChangeCurrentPartTo(NewType, FScale);
}

void TGPExtPolygons::ChangeCurrentPartTo(int32_t NewType, float Scale)
{
    if (FCurrent && FPartIdx >= 0 && FPartIdx < FCurrent->PartCount())
        FCurrent->ChangePartTo(FPartIdx, NewType, Scale);
}

bool TGPExtPolygons::CurrentPartTypeIs(TGPPolyPartType PartType) const
{
    return FCurrent && FCurrent->PartTypeIs(FPartIdx, PartType);
}

bool TGPExtPolygons::CurrentPartTypeIs(TGPPolyPartTypes PartTypes) const
{
    return FCurrent && FCurrent->PartTypeIs(FPartIdx, PartTypes);
}

int32_t TGPExtPolygons::HitCtrlPtIndex(float X, float Y)
{
    return FCurrent ? FCurrent->HitCtrlPtIndex(X, Y, FPartIdx) : -1;
}

int32_t TGPExtPolygons::HitCurvePartIndex(float X, float Y) const
{
    return FCurrent ? FCurrent->HitCurvePartIndex(X, Y, FPartIdx) : -1;
}

int32_t TGPExtPolygons::HitPartIndex(float X, float Y) const
{
    return FCurrent ? FCurrent->HitPartIndex(X, Y) : -1;
}

int32_t TGPExtPolygons::HitPointIndex(float X, float Y)
{
    return FCurrent ? FCurrent->HitPointIndex(X, Y) : -1;
}

void TGPExtPolygons::AddCurveCtrlPoint(TGPEditView* EditBox)
{
    if (!FCurrent || !FCurrent->PartTypeIs(FPartIdx, pptCurve))
        return;
    const int32_t segment = FCurrent->HitCurvePartIndex(float(FMouseX), float(FMouseY), FPartIdx);
    if (segment < 0)
        return;
    FCurrent->AddCurvePoint(float(FMouseX), float(FMouseY), FPartIdx, segment + 1);
    if (EditBox) {
        if (FClipBkGrd)
            EditBox->RepaintBkGrd();
        EditBox->RepaintWork();
    }
    SetUserForm();
}

void TGPExtPolygons::DelCurveCtrlPoint(TGPEditView* EditBox)
{
    if (!FCurrent)
        return;
    FCurrent->DelCurvePoint(float(FMouseX), float(FMouseY), FPartIdx);
    if (EditBox)
        EditBox->RepaintWork();
}

void TGPExtPolygons::Add(const TGPRectF& RelRect)
{
    SetUserForm();
    auto polygon = std::make_unique<TGPExtPolygon>(this, RelRect);
    TGPExtPolygon* added = polygon.get();
    AppendPolygon(std::move(polygon));
    FHitAnchor = -1;
    SelectPolygon(added);
}

void TGPExtPolygons::SplitCurrentPart()
{
    if (FCurrent && FPartIdx >= 0 && FPartIdx < FCurrent->PartCount())
        FCurrent->SplitPart(FPartIdx, float(FMouseX), float(FMouseY));
}

void TGPExtPolygons::DeleteCurrentPart()
{
    if (FCurrent && FPartIdx >= 0 && FPartIdx < FCurrent->PartCount()) {
        FCurrent->DeletePart(FPartIdx);
        FPartIdx = -1;
    }
}

void TGPExtPolygons::EditSpiegelnHorz()
{
    if (FSelMode == esmSelOne && FCurrent)
        FCurrent->SpiegelnHorz();
    else if (FSelMode == esmSelAll)
        SpiegelnHorz();
}

void TGPExtPolygons::EditSpiegelnVert()
{
    if (FSelMode == esmSelOne && FCurrent)
        FCurrent->SpiegelnVert();
    else if (FSelMode == esmSelAll)
        SpiegelnVert();
}

void TGPExtPolygons::EditRotate(double Angle)
{
    if (FSelMode == esmSelOne && FCurrent)
        FCurrent->Rotate(Angle);
    else if (FSelMode == esmSelAll)
        Rotate(Angle);
}

void TGPExtPolygons::EditDrehen()
{
    if (FSelMode == esmSelOne && FCurrent)
        FCurrent->Drehen();
    else if (FSelMode == esmSelAll)
        SetEditRotateShape(this);
}

void TGPExtPolygons::EditCopy()
{
    if (FSelMode == esmSelAll)
        CopyShapeToBuffer(*this);
    else if (FSelMode == esmSelOne && FCurrent)
        CopyOutlineToBuffer(*FCurrent);
}

void TGPExtPolygons::EditPaste()
{
    const TGPExtPolygon* buffer = OutlineCopyBuffer();
    if (FSelMode != esmSelOne || !buffer)
        return;
    auto polygon = std::make_unique<TGPExtPolygon>(this, *buffer);
    TGPExtPolygon* added = polygon.get();
    AppendPolygon(std::move(polygon));
    SetUserForm();
    SelectPolygon(added);
    added->MoveTo(float(FMouseX), float(FMouseY));
}

void TGPExtPolygons::EditCut()
{
    if (FSelMode == esmSelOne && FCurrent && Count() > 1) {
        CopyOutlineToBuffer(*FCurrent);
        EditDelete();
    }
}

void TGPExtPolygons::EditDelete()
{
    if (FSelMode != esmSelOne || !FCurrent || Count() < 2)
        return;
    TGPExtPolygon* gone = FCurrent;
    FPartIdx = -1;
    SelectPolygon(nullptr);
    FPolygons->DeleteItem(gone);
    SetUserForm();
}

TGPExtPolygons::TPartMenuState TGPExtPolygons::PartMenuState() const
{
    TPartMenuState s{};
    if (!FCurrent || FPartIdx < 0 || FPartIdx >= FCurrent->PartCount())
        return s;
    const TGPPolyBasisPart* part = FCurrent->Parts(FPartIdx);
    const float x = float(FMouseX), y = float(FMouseY);
    const TGPPolyPartType type = part->PartType();
    if (type == pptCurve && !part->PsOrPeIsHit(x, y)) {
        const bool onPoint = part->HitCtrlPtIndex(x, y) >= 0;
        s.NewCtrlPoint = !onPoint;
        s.DelCtrlPoint = onPoint;
    }
    s.ToLine = type != pptLine;
    s.ToBezier3 = type != pptBezier3;
    s.ToBezier4 = type != pptBezier4;
    s.ToCurve = type != pptCurve;
    s.Split = type == pptLine || type == pptCurve;
    s.Delete = FCurrent->PartCount() > 3;
    return s;
}
