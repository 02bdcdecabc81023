// Interactive moving and sizing of a field, its hit tests, snap point and alignment lines.

#include "document/FeldBasis.h"

#include "document/FeldBasis_Private.h"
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

// Turns a rectangle dragged to the left or upwards into the same area with positive sides: X 100
// and width -30 become X 70 and width 30. The start must move before the sign changes.
void Normalise(TGPRectF& R)
{
    if (R.Width < 0) {
        R.X += R.Width;
        R.Width = -R.Width;
    }
    if (R.Height < 0) {
        R.Y += R.Height;
        R.Height = -R.Height;
    }
}

// Right and bottom are outside, so touching handles share no point and an empty rectangle is never
// hit.
bool Contains(const TRect& R, int32_t X, int32_t Y)
{
    return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
}

// Unlike Contains, all four edges belong to the field: X 100 with width 50 is still hit at 150.
// The sides must not be negative.
bool InWinRect(const TGPRectF& R, float X, float Y)
{
    return X >= R.X && X <= R.X + R.Width && Y >= R.Y && Y <= R.Y + R.Height;
}

// Start, middle or end of a span, for a snap position 0, 1 or 2 along it.
float SnapAlong(float Start, float Extent, int Pos)
{
    return Pos == 1 ? Start + Extent / 2 : Pos == 2 ? Start + Extent : Start;
}

} // namespace

// ---------------------------------------------------------------- hit tests

THitArea TFeldBasis::HitArea(int32_t X, int32_t Y) const
{
    // A locked field answers before any position is tested, so haFixed does not say that the point
    // lies on the field.
    if (FFixiert)
        return haFixed;
    // For an unturned field the inside wins over the marks, including along the shared edges.
    if (FRotate == 0 && InWinRect(FWinRect, float(X), float(Y)))
        return haCenter;
    static const THitArea sizeAreas[9] = {haNoHit, haTLeft, haTop,    haTRight, haRight,
                                          haBRight, haBottom, haBLeft, haLeft};
    // Tests the boxes stored by the last PaintMarks, so they follow a moved or resized field only
    // after it has been painted again. Where boxes overlap, the lower index wins.
    for (int i = mpTopLeft; i <= mpMiddleLeft; ++i) {
        if (!Contains(FMarks[i], X, Y))
            continue;
        if (FShowRotMarks) {
            const bool corner = i == mpTopLeft || i == mpTopRight || i == mpBottomRight || i == mpBottomLeft;
            return corner ? haRotate : haNoHit;
        }
        return sizeAreas[i];
    }
    // The turned body comes last because the size arrows reach into it; asked earlier, it would
    // swallow the inner part of each handle.
    if (FRotated && FRotRegion && PtInRegion(FRotRegion.get(), X, Y))
        return haCenter;
    return haNoHit;
}

bool TFeldBasis::IsHit(const TPoint& Point) const
{
    return IsHit(Point.X, Point.Y);
}

bool TFeldBasis::IsHit(int32_t X, int32_t Y) const
{
    if (FRotated)
        return FRotRegion && PtInRegion(FRotRegion.get(), X, Y);
    return InWinRect(FWinRect, float(X), float(Y));
}

bool TFeldBasis::IsHit(int32_t X, int32_t Y, const TLayoutBereich* AktBereich) const
{
    if (!IsHit(X, Y))
        return false;
    // A null region means any region here, whereas the overload with two regions takes null
    // literally and matches a field that has none.
    if (!AktBereich)
        return true;
    TBereichService* service = feldbasis::Bereiche();
    return service ? service->InBereich(AktBereich, FBereich) : FBereich == AktBereich;
}

bool TFeldBasis::IsHit(int32_t X, int32_t Y, const TLayoutBereich* AktBereich1,
                       const TLayoutBereich* AktBereich2) const
{
    return IsHit(X, Y) && (FBereich == AktBereich1 || FBereich == AktBereich2);
}

bool TFeldBasis::IsHit(int32_t X, int32_t Y, uint64_t FeldTypes) const
{
    // Bit n of the mask admits type n: 0x28 accepts types 3 and 5. The test against 64 keeps the
    // shift within the width of the mask.
    return IsHit(X, Y) && FFeldType < 64 && (FeldTypes >> FFeldType & 1u) != 0;
}

bool TFeldBasis::IsHit(int32_t X, int32_t Y, TBereiche AktBereiche) const
{
    TBereichService* service = Bereiche();
    if (!FBereich || !service || !IsHit(X, Y))
        return false;
    int32_t blattArt = -1, seitenIdx = -1, bereichTyp = -1;
    service->StoreRef(FBereich, blattArt, seitenIdx, bereichTyp);
    return AktBereiche.Contains(bereichTyp);
}

bool TFeldBasis::IsInRect(const TGPRectF& SelRect) const
{
    // An unturned field must lie wholly inside the selection. The copy is normalised because a
    // selection dragged up or left has negative sides.
    if (!FRotated) {
        TGPRectF s = SelRect;
        Normalise(s);
        return FWinRect.X >= s.X && FWinRect.Y >= s.Y && FWinRect.X + FWinRect.Width <= s.X + s.Width &&
               FWinRect.Y + FWinRect.Height <= s.Y + s.Height;
    }
    if (!FRotRegion)
        return false;
    const int32_t x = RoundClamped(SelRect.X), y = RoundClamped(SelRect.Y);
    const TRect r{x, y, x + RoundClamped(SelRect.Width), y + RoundClamped(SelRect.Height)};
    // RectInRegion is true as soon as any part of the rectangle meets the region, so a turned
    // field is caught by a partial overlap.
    return RectInRegion(FRotRegion.get(), r);
}

// ---------------------------------------------------------------- snap point

float TFeldBasis::GetSnapPosX() const
{
    // SnapAlong works with the bare numbers 0, 1 and 2, so the enum order must hold. A turned
    // field snaps by its upright bounding box.
    static_assert(shpCenter == 1 && shpRight == 2);
    return SnapAlong(FRotBounds.X, FRotBounds.Width, FSnapHPos);
}

float TFeldBasis::GetSnapPosY() const
{
    static_assert(svpCenter == 1 && svpBottom == 2);
    return SnapAlong(FRotBounds.Y, FRotBounds.Height, FSnapVPos);
}

TTouchPos TFeldBasis::SnapPos() const
{
    // Counts through a 3 x 3 grid row by row: bottom (2) and centre (1) give tpTopLeft + 7.
    // TTouchPos must keep that order.
    return TTouchPos(tpTopLeft + 3 * int(FSnapVPos) + int(FSnapHPos));
}

// ---------------------------------------------------------------- changes

void TFeldBasis::StartMoving()
{
    FMovePosX = GetSnapPosX();
    FMovePosY = GetSnapPosY();
}

// Stores the grabbed point of the bounding box, a corner or the middle of a side, in FMovePosX and
// FMovePosY. Other areas leave the old values standing.
void TFeldBasis::StartSizing(THitArea Area)
{
    const TGPRectF& b = FRotBounds;
    const float l = b.X, c = b.X + b.Width / 2, r = b.X + b.Width;
    const float t = b.Y, m = b.Y + b.Height / 2, u = b.Y + b.Height;
    switch (Area) {
    case haTLeft: FMovePosX = l; FMovePosY = t; break;
    case haTop: FMovePosX = c; FMovePosY = t; break;
    case haTRight: FMovePosX = r; FMovePosY = t; break;
    case haLeft: FMovePosX = l; FMovePosY = m; break;
    case haRight: FMovePosX = r; FMovePosY = m; break;
    case haBLeft: FMovePosX = l; FMovePosY = u; break;
    case haBottom: FMovePosX = c; FMovePosY = u; break;
    case haBRight: FMovePosX = r; FMovePosY = u; break;
    default: break;
    }
}

void TFeldBasis::ChangePos(float DeltaX, float DeltaY, bool CanFlip)
{
    // Returns before FChanging is set, so a drag without movement leaves EndChanging nothing to
    // do.
    if (DeltaX == 0 && DeltaY == 0)
        return;
    FChanging = true;
    // A position measured from the right or bottom frame shrinks as the field moves right or down:
    // DeltaX 5 takes 5 off FPosX but adds 5 to FWinRect.X.
    float sx = FRelXPos == rxpRahmenRechts ? -1.f : 1.f;
    float sy = FRelYPos == rypRahmenUnten ? -1.f : 1.f;
    if (CanFlip && FBereich && Bereiche() && Bereiche()->FlipShow(FBereich)) {
        sx = -sx;
        sy = -sy;
    }
    FPosX += sx * DeltaX;
    FPosY += sy * DeltaY;
    FOrgRect.X += DeltaX;
    FOrgRect.Y += DeltaY;
    FWinRect.X += DeltaX;
    FWinRect.Y += DeltaY;
    if (FRotated) {
        // The centre comes first, since the corners are turned about it; region and bounds then
        // follow from the corners. Building them anew from FWinRect keeps rounding errors from
        // adding up over many small steps.
        FCenter = TGPPointF{FWinRect.X + FWinRect.Width / 2, FWinRect.Y + FWinRect.Height / 2};
        const TRect w = GetWinRect();
        FRotRect = feldbasis::RectCorners(w);
        for (auto& p : FRotRect)
            p = TurnPoint(float(p.X), float(p.Y), FCenter.X, FCenter.Y, FSin, FCos);
        FRotRegion = feldbasis::CornerRegion(FRotRect);
        FRotBounds = RotRectBounds(FRotRect);
    } else {
        FRotBounds = FWinRect;
    }
    // Has to follow the new FRotBounds, which GetSnapPosX reads. An axis without movement keeps
    // its stored point.
    if (DeltaX != 0)
        FMovePosX = GetSnapPosX();
    if (DeltaY != 0)
        FMovePosY = GetSnapPosY();
    UpdateInspektorNode();
}

void TFeldBasis::ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool /*CanFlip*/)
{
    if (dx == 0 && dy == 0)
        return;
    FChanging = true;
    if (FRotated) {
        // Turns the mouse step back into the field's own frame. At a quarter turn (FRotate about
        // 1.57) a step of (10, 0) becomes (0, -10), so it changes the height.
        const double s = std::sin(-FRotate), c = std::cos(-FRotate);
        const double nx = dx * c - dy * s, ny = dx * s + dy * c;
        dx = float(nx);
        dy = float(ny);
    }
    TGPRectF R = FWinRect, I = FWinRect;
    if (FBereich && Bereiche()) {
        R = Bereiche()->PaintRect(FBereich);
        I = Bereiche()->InnerRect(FBereich);
    }
    // The absolute start is worked out from the old size, before the steps below change FWidth and
    // FHeight.
    float a = RelToAbsX(FRelXPos, FPosX, FWidth, R, I);
    float b = RelToAbsY(FRelYPos, FPosY, FHeight, R, I);
    // One side: from the start the size shrinks and the start moves; from the end it grows, and
    // a position taken from the middle or the end of the frame follows.
    const auto side = [&](float d, TSizeType Start, TSizeType End, float& Size, float& Abs, float& Pos,
                          bool& AutoSize, bool EndFollows, const auto& ToRel) {
        if (d == 0)
            return;
        // With width 200 and d 30, the start side gives 170 and moves the start by 30, so the far
        // edge stays put; the end side gives 230. If both bits are set, the start wins.
        if (SizeTypeSet & SizeTypeBit(Start)) {
            Size -= d;
            Abs += d;
            Pos = ToRel(Abs, Size);
            AutoSize = false;
        } else if (SizeTypeSet & SizeTypeBit(End)) {
            Size += d;
            if (EndFollows)
                Pos = ToRel(Abs, Size);
            AutoSize = false;
        }
    };
    side(dx, stLeft, stRight, FWidth, a, FPosX, FAutoWidth,
         FRelXPos == rxpRahmenMitte || FRelXPos == rxpRahmenRechts,
         [&](float Abs, float Size) { return AbsToRelX(FRelXPos, Abs, Size, R, I); });
    side(dy, stTop, stBottom, FHeight, b, FPosY, FAutoHeight,
         FRelYPos == rypRahmenMitte || FRelYPos == rypRahmenUnten,
         [&](float Abs, float Size) { return AbsToRelY(FRelYPos, Abs, Size, R, I); });
    TGPRectF w{a, b, FWidth, FHeight};
    // Only the shown rectangle is normalised. FWidth may stay negative while an edge is dragged
    // past the opposite one: start 100, width 40 and a step of 60 give 160 and -20, shown as 140
    // and 20.
    Normalise(w);
    if (FRotated) {
        // The sized rectangle in the field's own frame, shown turned about the unchanged centre.
        const TRect r{RoundClamped(w.X), RoundClamped(w.Y), RoundClamped(w.X) + RoundClamped(w.Width),
                      RoundClamped(w.Y) + RoundClamped(w.Height)};
        FRotRect = feldbasis::RectCorners(r);
        for (auto& p : FRotRect)
            p = TurnPoint(float(p.X), float(p.Y), FCenter.X, FCenter.Y, FSin, FCos);
        FRotRegion = feldbasis::CornerRegion(FRotRect);
    }
    FWinRect = w;
    FOrgRect = w;
    if (FRotated) {
        FRotBounds = RotRectBounds(FRotRect);
    } else {
        FRotBounds = FWinRect;
    }
    ResetTextChars();
    ResetPaths();
    UpdateInspektorNode();
    // Makes EndChanging take its sizing branch, with the minimum, equal sides and limits, instead
    // of the one for a plain move.
    FSizeChanged = true;
    if (FGruppe)
        FreeShowBitmap();
}

void TFeldBasis::EndChanging(bool /*DoOffset*/)
{
    if (!FChanging)
        return;
    FChanging = false;
    TGPRectF W = FWinRect;
    TGPRectF P = W, I = W;
    TBereichService* service = FBereich ? Bereiche() : nullptr;
    if (service) {
        P = service->PaintRect(FBereich);
        I = service->InnerRect(FBereich);
    }
    if (!FSizeChanged) {
        if (service)
            service->CorrectFieldPos(FBereich, W);
        FPosX = AbsToRelX(FRelXPos, W.X, FWidth, P, I);
        FPosY = AbsToRelY(FRelYPos, W.Y, FHeight, P, I);
        UpdateRect();
    } else {
        if (FRotated) {
            FRotBounds = RotRectBounds(FRotRect);
            // Sizing kept the old centre, which is no longer the middle of the field. The centre
            // moves there now, and turning the corners back about it gives the upright rectangle
            // that looks the same once turned.
            FCenter = TGPPointF{FRotBounds.X + FRotBounds.Width / 2, FRotBounds.Y + FRotBounds.Height / 2};
            TRotRect back = FRotRect;
            for (auto& p : back)
                p = TurnPoint(float(p.X), float(p.Y), FCenter.X, FCenter.Y, -FSin, FCos);
            W = TGPRectF{float(back[0].X), float(back[0].Y), float(back[2].X - back[0].X),
                         float(back[2].Y - back[0].Y)};
        }
        Normalise(W);
        FWidth = W.Width;
        FHeight = W.Height;
        // A side of 20 or less becomes 500 in a new field, so a tiny drag still creates one of
        // useful size, and 10 in an existing field.
        if (FWidth <= 20) {
            FWidth = FIstNeu ? 500.f : 10.f;
        }
        if (FHeight <= 20) {
            FHeight = FIstNeu ? 500.f : 10.f;
        }
        if (FGleichseitig)
            FWidth = FHeight = std::max(FWidth, FHeight);
        if (service) {
            if (FWidth > I.Width) {
                FWidth = I.Width;
            }
            if (FHeight > I.Height) {
                FHeight = I.Height;
            }
        }
        // After the limit both sides are at most the inner size, so the larger one fits too.
        if (FGleichseitig)
            FWidth = FHeight = std::min(FWidth, FHeight);
        W.Width = FWidth;
        W.Height = FHeight;
        if (service) {
            service->CorrectFieldPos(FBereich, W);
            // Pulls the field back inside the far edges: with the paint area ending at 1000, X 900
            // and width 200 give X 800.
            if (W.X + W.Width > P.X + P.Width)
                W.X = P.X + P.Width - W.Width;
            if (W.Y + W.Height > P.Y + P.Height)
                W.Y = P.Y + P.Height - W.Height;
        }
        FWinRect = W;
        FOrgRect = W;
        FPosX = AbsToRelX(FRelXPos, W.X, FWidth, P, I);
        FPosY = AbsToRelY(FRelYPos, W.Y, FHeight, P, I);
        ResetPaths();
        ResetTextChars();
        UpdateRect();
    }
    UpdateInspektorNode();
    // Cleared after either branch, so that the next plain move is not treated as sizing.
    FSizeChanged = false;
}

void TFeldBasis::ChangeWinRect(float NewX, float NewY, float NewW, float NewH)
{
    // Sets the rectangles only: FPosX, FPosY, FWidth and FHeight keep their values, and FChanging
    // is not touched.
    FWinRect = TGPRectF{NewX, NewY, NewW, NewH};
    FOrgRect = FWinRect;
    if (FRotated) {
        FRotBounds = RotRectBounds(FRotRect);
    } else {
        FRotBounds = FWinRect;
    }
    ResetTextChars();
    ResetPaths();
}

// ---------------------------------------------------------------- guide and alignment lines

TTouchPos TFeldBasis::LineIsTouched(const TGPRegion* LineRgn, TLineType LineType) const
{
    if (!LineRgn)
        return tpNone;
    const TGPRectF& B = FRotBounds;
    // Shifts the probes by the distance between the box and the stored point: B.X 100 and
    // FMovePosX 90 give 110, while equal values leave the box in place.
    float qx = B.X + (B.X - FMovePosX);
    float qy = B.Y + (B.Y - FMovePosY);
    if (FBereich && Bereiche())
        Bereiche()->UpdateMousePos(FBereich, qx, qy);
    const float w = B.Width, h = B.Height;
    struct TProbe
    {
        float X, Y;
        TTouchPos Pos;
    };
    // A horizontal line can differ only in height, so three points on the left edge are enough; a
    // vertical one needs three along the top. The order is the priority: outer edges before the
    // middle, but for diagonals the centre comes first.
    const TProbe horizontal[] = {{qx, qy, tpTopLeft}, {qx, qy + h, tpBottomLeft}, {qx, qy + h / 2, tpMiddleLeft}};
    const TProbe vertical[] = {{qx, qy, tpTopLeft}, {qx + w, qy, tpTopRight}, {qx + w / 2, qy, tpTopCenter}};
    const TProbe diagonal[] = {
        {qx + w / 2, qy + h / 2, tpMiddleCenter}, {qx, qy, tpTopLeft},
        {qx + w, qy, tpTopRight},                 {qx + w, qy + h, tpBottomRight},
        {qx, qy + h, tpBottomLeft},               {qx + w / 2, qy, tpTopCenter},
        {qx + w, qy + h / 2, tpMiddleRight},      {qx + w / 2, qy + h, tpBottomCenter},
        {qx, qy + h / 2, tpMiddleLeft}};
    // Any line type other than ltVertikal and ltDiagonal uses the horizontal probes.
    const TProbe* begin = horizontal;
    const TProbe* end = std::end(horizontal);
    if (LineType == ltVertikal) {
        begin = vertical;
        end = std::end(vertical);
    } else if (LineType == ltDiagonal) {
        begin = diagonal;
        end = std::end(diagonal);
    }
    for (const TProbe* p = begin; p != end; ++p)
        if (LineRgn->IsVisible(p->X, p->Y))
            return p->Pos;
    return tpNone;
}

void TFeldBasis::GetAlignLines(float AktLeft, float AktTop, float AktRight, float AktBottom, float& LeftS,
                               float& LeftE, float& TopS, float& TopE, float& RightS, float& RightE,
                               float& BottomS, float& BottomE) const
{
    const TGPRectF& B = FRotBounds;
    const float l = B.X, t = B.Y, r = B.X + B.Width, u = B.Y + B.Height;
    // The limits are read as well as written, so the caller must preset them and can pass them
    // from field to field. Each call narrows them to the nearest aligned field: with AktTop 100,
    // tops at 20 and then 60 leave LeftS at 60. The comparison is exact, so a nearly aligned edge
    // does not count.
    if (AktLeft == l) {
        if (t > LeftS && t < AktTop)
            LeftS = t;
        else if (u < LeftE && u > AktBottom)
            LeftE = u;
    }
    // Same search along the other axis: the nearest left edge before AktLeft, or else the nearest
    // right edge beyond AktRight.
    if (AktTop == t) {
        if (l > TopS && l < AktLeft)
            TopS = l;
        else if (r < TopE && r > AktRight)
            TopE = r;
    }
    if (AktRight == r) {
        if (t > RightS && t < AktTop)
            RightS = t;
        else if (u < RightE && u > AktBottom)
            RightE = u;
    }
    if (AktBottom == u) {
        if (l > BottomS && l < AktLeft)
            BottomS = l;
        else if (r < BottomE && r > AktRight)
            BottomE = r;
    }
}
