// Geometry of a field: from the stored relative position, size, automatic-size flags and
// rotation to the absolute window rectangle, rotated corners, bounds and hit region.

#include "document/FeldBasis.h"

#include "document/FeldBasis_Private.h"
#include "document/QorDocument.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusRegion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using feldbasis::Bereiche;
using feldbasis::RotRectBounds;
using feldbasis::RoundClamped;
using feldbasis::TurnPoint;

constexpr double kRadToDeg = 57.29577951308232;
constexpr double kDegToRad = 0.017453292519943295;

// Turns a negative size into a positive one over the same area: X 50 with W -20 becomes X 30 with
// W 20.
TGPRectF NormRect(float X, float Y, float W, float H)
{
    if (W < 0) {
        X += W;
        W = -W;
    }
    if (H < 0) {
        Y += H;
        H = -H;
    }
    return TGPRectF{X, Y, W, H};
}

} // namespace

float TFeldBasis::RelToAbsX(TRelXPos Rel, float Pos, float Size, const TGPRectF& R, const TGPRectF& I) const
{
    switch (Rel) {
    case rxpRahmenLinks:
        return I.X + Pos;
    case rxpRahmenMitte:
        return (I.X + (I.X + I.Width) - Size) / 2 + Pos;
    case rxpRahmenRechts:
        return I.X + I.Width - Size - Pos;
    default:
        return R.X + Pos;
    }
}

float TFeldBasis::RelToAbsY(TRelYpos Rel, float Pos, float Size, const TGPRectF& R, const TGPRectF& I) const
{
    switch (Rel) {
    case rypRahmenOben:
        return I.Y + Pos;
    case rypRahmenMitte:
        return (I.Y + (I.Y + I.Height) - Size) / 2 + Pos;
    case rypRahmenUnten:
        return I.Y + I.Height - Size - Pos;
    default:
        return R.Y + Pos;
    }
}

// Inverse of RelToAbsX for the same Size and rectangles; the two must be changed together. In a
// frame from 10 to 110 with Size 20, the centred 55 gives 55 - (10 + 40) = 5, and the
// right-aligned 85 gives 110 - 105 = 5.
float TFeldBasis::AbsToRelX(TRelXPos Rel, float Abs, float Size, const TGPRectF& R, const TGPRectF& I) const
{
    switch (Rel) {
    case rxpRahmenLinks:
        return Abs - I.X;
    case rxpRahmenMitte:
        return Abs - (I.X + (I.Width - Size) / 2);
    case rxpRahmenRechts:
        return I.X + I.Width - (Abs + Size);
    default:
        return Abs - R.X;
    }
}

float TFeldBasis::AbsToRelY(TRelYpos Rel, float Abs, float Size, const TGPRectF& R, const TGPRectF& I) const
{
    switch (Rel) {
    case rypRahmenOben:
        return Abs - I.Y;
    case rypRahmenMitte:
        return Abs - (I.Y + (I.Height - Size) / 2);
    case rypRahmenUnten:
        return I.Y + I.Height - (Abs + Size);
    default:
        return Abs - R.Y;
    }
}

// With automatic width the frame decides and FWidth is ignored.
float TFeldBasis::GetWidth(const TGPRectF& RRect) const
{
    return FAutoWidth ? RRect.Width : FWidth;
}

float TFeldBasis::GetHeight(const TGPRectF& RRect) const
{
    return FAutoHeight ? RRect.Height : FHeight;
}

// Position and size are rounded separately, so the whole-number width does not change as the field
// moves. X 10.4 with width 20.4 gives 10 and 30, where rounding the sum 30.8 would give 31.
TRect TFeldBasis::GetWinRect() const
{
    TRect r;
    r.Left = RoundClamped(FWinRect.X);
    r.Top = RoundClamped(FWinRect.Y);
    r.Right = RoundClamped(double(r.Left) + RoundClamped(FWinRect.Width));
    r.Bottom = RoundClamped(double(r.Top) + RoundClamped(FWinRect.Height));
    return r;
}

// Derives all absolute geometry from the stored relative values, so it has to run after a change
// to position, size or reference before the rectangles are read. Without a region or layout it
// returns early and the old geometry stays.
void TFeldBasis::UpdateRect()
{
    if (!FBereich || !Bereiche())
        return;
    // Dropped first, so that an unrotated field keeps no region from an earlier rotation.
    FRotRegion.reset();
    const TGPRectF R = Bereiche()->PaintRect(FBereich);
    const TGPRectF I = Bereiche()->InnerRect(FBereich);
    // The size is settled before the position, because centred and right or bottom references
    // depend on it. An automatic size overwrites the stored one here.
    FHeight = GetHeight(I);
    FWidth = GetWidth(I);
    const float x = RelToAbsX(FRelXPos, FPosX, FWidth, R, I);
    const float y = RelToAbsY(FRelYPos, FPosY, FHeight, R, I);
    // FWinRect has a positive size even where FWidth or FHeight is negative; those two keep their
    // sign.
    FWinRect = NormRect(x, y, FWidth, FHeight);
    FOrgRect = FWinRect;
    FCenter = TGPPointF{FWinRect.X + FWinRect.Width / 2, FWinRect.Y + FWinRect.Height / 2};
    if (FCanRotate) {
        const TRect w = GetWinRect();
        FRotRect = feldbasis::RectCorners(w);
        if (FRotated) {
            for (auto& p : FRotRect)
                p = TurnPoint(float(p.X), float(p.Y), FCenter.X, FCenter.Y, FSin, FCos);
            FRotRegion = feldbasis::CornerRegion(FRotRect);
        }
    }
    if (!FRotated) {
        FRotBounds = FWinRect;
    } else {
        // The bounds enclose the turned corners, so they rely on FRotRect having been filled
        // above.
        FRotBounds = RotRectBounds(FRotRect);
    }
}

void TFeldBasis::PrepareLocalRect()
{
    // A field in a group keeps the window rectangle it already has; only an ungrouped one is
    // recomputed here.
    if (!FGruppe)
        UpdateRect();
    // Centred on the origin to match painting, which moves the origin to the field centre: 40 by
    // 20 gives -20, -10, 40, 20.
    FRelRect = TGPRectF{-FWinRect.Width / 2, -FWinRect.Height / 2, FWinRect.Width, FWinRect.Height};
}

// The result is relative to the centre of FOrgRect, with the rotation undone. At a quarter turn
// (FRotate π/2) a point 10 below the centre comes out as (10, 0).
TGPPointF TFeldBasis::PointToLocal(const TGPPointF& Point) const
{
    double x = Point.X, y = Point.Y;
    if (FAngle != 0) {
        // Back by the field's rotation: the inverse of the turn of the corners.
        const double dx = x - FCenter.X, dy = y - FCenter.Y;
        const double s = std::sin(FRotate), c = std::cos(FRotate);
        x = dx * c + dy * s + FCenter.X;
        y = -dx * s + dy * c + FCenter.Y;
    }
    const double ox = FOrgRect.X + FOrgRect.Width / 2.0;
    const double oy = FOrgRect.Y + FOrgRect.Height / 2.0;
    return TGPPointF{float(x - ox), float(y - oy)};
}

TGPPoint TFeldBasis::RotateFieldPoint(float X, float Y) const
{
    // Uses the sine and cosine cached by SetRotate and the centre of the last geometry update; the
    // result is in whole units.
    const TPoint p = TurnPoint(X, Y, FCenter.X, FCenter.Y, FSin, FCos);
    return TGPPoint{p.X, p.Y};
}

// ---------------------------------------------------------------- angles

void TFeldBasis::SetRotate(double Value)
{
    // An unchanged value returns here and so keeps the cached paths, characters and bitmap.
    if (Value == FRotate)
        return;
    FRotate = Value;
    FSin = std::sin(Value);
    FCos = std::cos(Value);
    // FRotate is in radians and FAngle in degrees with the opposite sign. A Value of 3π/2 gives
    // -270, which is folded to 90.
    double a = -Value * kRadToDeg;
    if (a < -180)
        a += 360;
    FAngle = float(a);
    FRotated = Value != 0;
    if (FRotated) {
        const TRect w = GetWinRect();
        // The corners are turned within the existing window rectangle; FRotBounds and FRotRegion
        // follow with the next UpdateRect.
        FCenter = TGPPointF{FWinRect.X + FWinRect.Width / 2, FWinRect.Y + FWinRect.Height / 2};
        FRotRect = feldbasis::RectCorners(w);
        for (auto& p : FRotRect)
            p = TurnPoint(float(p.X), float(p.Y), FCenter.X, FCenter.Y, FSin, FCos);
    }
    ResetPaths();
    ResetTextChars();
    FreeShowBitmap();
}

// Computed from FRotate and folded once on either side: an FRotate of -3π/2 gives 270 and returns
// -90.
float TFeldBasis::FldAngle() const
{
    double a = -FRotate * kRadToDeg;
    if (a > 180)
        a -= 360;
    if (a < -180)
        a += 360;
    return float(a);
}

void TFeldBasis::SetFldAngle(float Value)
{
    // The comparison is with the last angle set in degrees, not with FRotate. A Value of 90 stores
    // -π/2 in FRotate, from which SetRotate derives an FAngle of 90 again.
    if (Value == FOldAngle)
        return;
    FOldAngle = Value;
    SetRotate(-double(Value) * kDegToRad);
}

// ---------------------------------------------------------------- positions and sizes

float TFeldBasis::AbsPosX() const
{
    // Without a region there is no reference to resolve, so the stored position itself counts as
    // absolute.
    if (!FBereich || !Bereiche())
        return FPosX;
    return RelToAbsX(FRelXPos, FPosX, FWidth, Bereiche()->BereichRect(FBereich), Bereiche()->InnerRect(FBereich));
}

float TFeldBasis::AbsPosY() const
{
    if (!FBereich || !Bereiche())
        return FPosY;
    return RelToAbsY(FRelYPos, FPosY, FHeight, Bereiche()->BereichRect(FBereich), Bereiche()->InnerRect(FBereich));
}

void TFeldBasis::SetAbsPosX(float Value)
{
    if (Value == AbsPosX())
        return;
    if (!FBereich || !Bereiche()) {
        FPosX = Value;
        return;
    }
    // The reference in FRelXPos stays as it is; only the offset is recomputed to reach the wanted
    // place.
    FPosX = AbsToRelX(FRelXPos, Value, FWidth, Bereiche()->PaintRect(FBereich), Bereiche()->InnerRect(FBereich));
    UpdateRect();
    UpdateInspektorNode();
}

void TFeldBasis::SetAbsPosY(float Value)
{
    if (Value == AbsPosY())
        return;
    if (!FBereich || !Bereiche()) {
        FPosY = Value;
        return;
    }
    FPosY = AbsToRelY(FRelYPos, Value, FHeight, Bereiche()->PaintRect(FBereich), Bereiche()->InnerRect(FBereich));
    UpdateRect();
    UpdateInspektorNode();
}

// Value is relative to the reference in FRelXPos; SetAbsPosX takes a layout position instead.
void TFeldBasis::SetPosX(float Value)
{
    if (Value == FPosX)
        return;
    FPosX = Value;
    UpdateRect();
    UpdateInspektorNode();
}

void TFeldBasis::SetPosY(float Value)
{
    if (Value == FPosY)
        return;
    FPosY = Value;
    UpdateRect();
    UpdateInspektorNode();
}

void TFeldBasis::SetWidth(float Value)
{
    if (Value == FWidth)
        return;
    FWidth = Value;
    // An equal-sided field takes the new value for both sides before the geometry is derived from
    // them.
    if (FGleichseitig)
        FHeight = Value;
    ResetPaths();
    // While FAutoWidth is set, this puts the frame width back into FWidth.
    UpdateRect();
    UpdateInspektorNode();
}

void TFeldBasis::SetHeight(float Value)
{
    if (Value == FHeight)
        return;
    FHeight = Value;
    if (FGleichseitig)
        FWidth = Value;
    ResetPaths();
    UpdateRect();
    UpdateInspektorNode();
}

void TFeldBasis::SetRelXPos(TRelXPos Value)
{
    if (Value == FRelXPos)
        return;
    // FPosX is not converted: the same offset is from now on measured from the new reference.
    FRelXPos = Value;
    UpdateInspektorNode();
}

void TFeldBasis::SetRelYPos(TRelYpos Value)
{
    if (Value == FRelYPos)
        return;
    FRelYPos = Value;
    UpdateInspektorNode();
}

// ---------------------------------------------------------------- alignment values

float TFeldBasis::GetAlignLeft() const
{
    // The alignment edges come from the bounds, so a turned field aligns by its visible extent and
    // not by its unrotated rectangle.
    return FRotBounds.X;
}

float TFeldBasis::GetAlignTop() const
{
    return FRotBounds.Y;
}

float TFeldBasis::GetAlignRight() const
{
    return FRotBounds.X + FRotBounds.Width;
}

float TFeldBasis::GetAlignBottom() const
{
    return FRotBounds.Y + FRotBounds.Height;
}

float TFeldBasis::GetAlignWidth() const
{
    return FRotBounds.Width;
}

float TFeldBasis::GetAlignHeight() const
{
    return FRotBounds.Height;
}

float TFeldBasis::GetAlignCenterH() const
{
    // The field turns about its centre, so the unrotated position and size are enough here.
    return AbsPosX() + FWidth / 2;
}

float TFeldBasis::GetAlignCenterV() const
{
    return AbsPosY() + FHeight / 2;
}

void TFeldBasis::SetAlignLeft(float Value)
{
    // Takes off the distance between the bounds and the unrotated rectangle. A 100 by 20 field at
    // X 0, turned a quarter, has bounds starting at 40; aligning it to 0 sets the position to -40.
    if (FRotated)
        Value -= FRotBounds.X - FWinRect.X;
    SetAbsPosX(Value);
}

void TFeldBasis::SetAlignTop(float Value)
{
    if (FRotated)
        Value -= FRotBounds.Y - FWinRect.Y;
    SetAbsPosY(Value);
}

void TFeldBasis::SetAlignRight(float Value)
{
    // The same correction at the right edge: in that example the bounds end at 60 and the
    // rectangle at 100, so a Value of 200 becomes 240 and the position 140.
    if (FRotated)
        Value -= (FRotBounds.X + FRotBounds.Width) - (FWinRect.X + FWinRect.Width);
    SetAbsPosX(Value - FWidth);
}

void TFeldBasis::SetAlignBottom(float Value)
{
    if (FRotated)
        Value -= (FRotBounds.Y + FRotBounds.Height) - (FWinRect.Y + FWinRect.Height);
    SetAbsPosY(Value - FHeight);
}

void TFeldBasis::SetAlignCenterH(float Value)
{
    SetAbsPosX(Value - FWidth / 2);
}

void TFeldBasis::SetAlignCenterV(float Value)
{
    SetAbsPosY(Value - FHeight / 2);
}

namespace {

// The edges a size change moves at corner K of the turned rectangle.
TSizeTypeSet CornerEdges(int K)
{
    // Corners run clockwise from top left, and the index K has to match the corner order of
    // FRotRect.
    static const TSizeTypeSet edges[4] = {
        TSizeTypeSet(SizeTypeBit(stLeft) | SizeTypeBit(stTop)),
        TSizeTypeSet(SizeTypeBit(stTop) | SizeTypeBit(stRight)),
        TSizeTypeSet(SizeTypeBit(stRight) | SizeTypeBit(stBottom)),
        TSizeTypeSet(SizeTypeBit(stLeft) | SizeTypeBit(stBottom)),
    };
    return edges[K];
}

} // namespace

// A rotated field is sized at the corner that lies farthest along the axis.
void TFeldBasis::SetAlignWidth(float Value)
{
    if (!FRotated) {
        SetWidth(Value);
        return;
    }
    // Finds the rightmost turned corner; on a tie the lower index wins.
    int k = 0;
    for (int i = 1; i < 4; ++i)
        if (FRotRect[i].X > FRotRect[k].X)
            k = i;
    // Passes the difference from the current bounds width, not the new width itself, and does not
    // allow flipping.
    ChangeSize(Value - FRotBounds.Width, 0, CornerEdges(k), false);
    EndChanging(false);
}

void TFeldBasis::SetAlignHeight(float Value)
{
    if (!FRotated) {
        SetHeight(Value);
        return;
    }
    // Here the lowest corner on the page is wanted, as Y grows downwards.
    int k = 0;
    for (int i = 1; i < 4; ++i)
        if (FRotRect[i].Y > FRotRect[k].Y)
            k = i;
    ChangeSize(0, Value - FRotBounds.Height, CornerEdges(k), false);
    EndChanging(false);
}

// ---------------------------------------------------------------- region alignment and sizes

namespace {

void RegionAligned(TFeldBasis* Feld)
{
    // The geometry comes first, so the inspector node is refreshed from the new position.
    Feld->UpdateRect();
    TQorDocument::Of(Feld).SetGeaendert(true);
    Feld->UpdateInspektorNode();
}

} // namespace

void TFeldBasis::MoveLeft(TShiftState)
{
    // The offset brings the edge of the bounds, not of the unrotated rectangle, to the frame. For
    // 100 by 20 at a quarter turn it is 10 - 50 = -40, which puts the centre 10 inside the frame.
    FPosX = FRotated ? FRotBounds.Width / 2 - FWidth / 2 : 0;
    FRelXPos = rxpRahmenLinks;
    RegionAligned(this);
}

void TFeldBasis::MoveHCenter(TShiftState)
{
    // No rotation offset is needed, since the bounds and the unrotated rectangle share their
    // centre.
    FPosX = 0;
    FRelXPos = rxpRahmenMitte;
    RegionAligned(this);
}

void TFeldBasis::MoveRight(TShiftState)
{
    // The same offset as in MoveLeft works here, because a right reference counts Pos inwards from
    // the right edge.
    FPosX = FRotated ? FRotBounds.Width / 2 - FWidth / 2 : 0;
    FRelXPos = rxpRahmenRechts;
    RegionAligned(this);
}

void TFeldBasis::MoveTop(TShiftState)
{
    FPosY = FRotated ? FRotBounds.Height / 2 - FHeight / 2 : 0;
    FRelYPos = rypRahmenOben;
    RegionAligned(this);
}

void TFeldBasis::MoveVCenter(TShiftState)
{
    FPosY = 0;
    FRelYPos = rypRahmenMitte;
    RegionAligned(this);
}

void TFeldBasis::MoveBottom(TShiftState)
{
    FPosY = FRotated ? FRotBounds.Height / 2 - FHeight / 2 : 0;
    FRelYPos = rypRahmenUnten;
    RegionAligned(this);
}

void TFeldBasis::SizeHAuto()
{
    FPosX = 0;
    FRelXPos = rxpRahmenLinks;
    // Together with offset 0 from the left this makes the field span the frame; FWidth itself
    // takes the frame width at the next UpdateRect.
    FAutoWidth = true;
    TQorDocument::Of(this).SetGeaendert(true);
    UpdateInspektorNode();
    FreeShowBitmap();
}

void TFeldBasis::SizeVAuto()
{
    FPosY = 0;
    FRelYPos = rypRahmenOben;
    FAutoHeight = true;
    TQorDocument::Of(this).SetGeaendert(true);
    UpdateInspektorNode();
    FreeShowBitmap();
}

void TFeldBasis::SizePageWidth(float Width)
{
    FPosX = 0;
    FRelXPos = rxpRahmenMitte;
    // Cleared before SetWidth, whose UpdateRect would otherwise replace the given width with that
    // of the frame.
    FAutoWidth = false;
    SetWidth(Width);
    FreeShowBitmap();
}

void TFeldBasis::SizePageHeight(float Height)
{
    FPosY = 0;
    FRelYPos = rypRahmenMitte;
    // As with the width, the flag has to be off before SetHeight recomputes the geometry.
    FAutoHeight = false;
    SetHeight(Height);
    FreeShowBitmap();
}
