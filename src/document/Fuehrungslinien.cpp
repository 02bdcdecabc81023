/*
 * Places straight guide lines on a page, lets the user select, drag, rotate and delete them, and
 * pulls moving fields onto them. One line is held as a pivot point plus an angle; its end points
 * come from cutting it with the output rectangle in UpdatePosition, and hit regions, catch bands
 * and drawing build on those ends. The collection owns the lines, the pens, the pivot marker and
 * the drag state, and works on one active line. Selecting comes first through IsHitLinie, then
 * Touched starts and continues a drag until EndMoving. Moving a field runs through StartObjMoving,
 * repeated FeldEinfangen calls and EndObjMoving.
 */
#include "document/Fuehrungslinien.h"

#include "document/QorDocument.h"
#include "foundation/Filer.h"
#include "graphics/Region.h"
#include "document/DesignState.h"
#include "document/Gitter.h"
#include "document/LayoutBereich.h"
#include "foundation/Basics.h"
#include "foundation/ProgGlobals.h"
#include "foundation/StringList.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusRegion.h"
#include "platform/win/ScreenCursor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Cursors of the cursor table.
constexpr int32_t crMove = 100;
constexpr int32_t crLineRotate = 206;
constexpr int32_t crLineMove = 207;
constexpr int32_t crLineHMove = 208;
constexpr int32_t crLineVMove = 209;

constexpr ARGB DefaultFarbe = 0xFF0000FF;
constexpr ARGB DefaultAktFarbe = 0xFFFF0000;
constexpr ARGB DefaultBerFarbe = 0xFFFFA500;
// Half the width of the catch band, in the same units as line positions. GetName divides those by
// 10 to get millimetres, so 20 means 2 mm on either side of a line.
constexpr float DefaultFangDelta = 20;

const QString KeineObjekte =
    QStringLiteral("Keine Objekte ausgewählt. Klicken oder Ziehen um Objekte auszuwählen.");

// Region corners: values from damaged files must not overflow the conversion.
int32_t RoundCoord(double V)
{
    // Has to come before the clamp, because clamping NaN yields NaN again and converting that to
    // an integer is undefined.
    if (!std::isfinite(V))
        return 0;
    // The limit of 1e9 lies inside the range of int32_t, so the cast cannot overflow.
    return int32_t(std::nearbyint(std::clamp(V, -1e9, 1e9)));
}

bool Finite(float A, float B, float C, float D)
{
    return std::isfinite(A) && std::isfinite(B) && std::isfinite(C) && std::isfinite(D);
}

// The cursor names the direction of travel, not the line: a horizontal line can only be shifted
// vertically and so gets crLineVMove.
int32_t CursorFor(const TFuehrungslinie& L)
{
    if (L.IstHorizontal())
        return crLineVMove;
    if (L.IstVertikal())
        return crLineHMove;
    return crLineMove;
}

// Without an undo service the call is skipped altogether, so Call may hold nothing but the
// recording of the undo step.
void WithUndo(const TDesignServices& Services, const std::function<void(TUndoService&)>& Call)
{
    if (TUndoService* undo = Services.Undo)
        Call(*undo);
}

} // namespace

// Maps an angle in degrees to -45..135. A line looks the same after half a turn, so this range
// covers every direction; both limits are kept as they are although they describe the same slope.
// Non-finite input gives 0.
float NormalizeDrehung(double Drehung)
{
    if (!std::isfinite(Drehung))
        return 0;
    // 180 is 45 past the limit and becomes 45 - 45 = 0; 136 becomes -44. An exact multiple of 180
    // past the limit, such as 315, stays at 135.
    if (Drehung > 135) {
        const double d = std::fmod(Drehung - 135, 180);
        return float(d == 0 ? 135 : d - 45);
    }
    // The mirror case: -90 is 45 below the limit and becomes 135 - 45 = 90, so a vertical line has
    // the same angle whichever way it was drawn.
    if (Drehung < -45) {
        const double d = std::fmod(-45 - Drehung, 180);
        return float(d == 0 ? -45 : 135 - d);
    }
    return float(Drehung);
}

// ---------------------------------------------------------------- one line

TFuehrungslinie::TFuehrungslinie(TFuehrungslinien* Owner) : FOwner(Owner) {}

// Sets pivot and angle only. The end points need a later UpdatePosition with the output rectangle.
TFuehrungslinie::TFuehrungslinie(TFuehrungslinien* Owner, float X, float Y, float Drehung)
    : FOwner(Owner), FID(Owner ? Owner->NewID() : 1), FDrehPosX(X), FDrehPosY(Y)
{
    SetDrehung(Drehung);
}

TFuehrungslinie::TFuehrungslinie(TFuehrungslinien* Owner, TReader& Reader)
    : FOwner(Owner), FID(Owner ? Owner->NewID() : 1)
{
    Read(Reader);
}

// The copy keeps the ID and the owner of its source. Whoever puts it into another collection has
// to set FOwner, as AddLinie and TFuehrungslinien::Assign do.
TFuehrungslinie::TFuehrungslinie(const TFuehrungslinie& Source) : FOwner(Source.FOwner)
{
    CopyValues(Source);
}

TFuehrungslinie::~TFuehrungslinie() = default;

std::unique_ptr<TFuehrungslinie> TFuehrungslinie::Clone() const
{
    return std::make_unique<TFuehrungslinie>(*this);
}

// Copies plain values only. FOwner is left to the caller, and the regions are left out because
// they are caches owned by each line and can be rebuilt from these values.
void TFuehrungslinie::CopyValues(const TFuehrungslinie& Source)
{
    FID = Source.FID;
    FDrehPosX = Source.FDrehPosX;
    FDrehPosY = Source.FDrehPosY;
    FDrehung = Source.FDrehung;
    FTangenz = Source.FTangenz;
    FLineType = Source.FLineType;
    FSichtbar = Source.FSichtbar;
    FEinfangen = Source.FEinfangen;
    FStartX = Source.FStartX;
    FStartY = Source.FStartY;
    FEndeX = Source.FEndeX;
    FEndeY = Source.FEndeY;
    FDelta = Source.FDelta;
}

void TFuehrungslinie::Assign(const TFuehrungslinie& Source)
{
    if (&Source == this)
        return;
    // The regions belong to the old position. RgnLinie and RgnPunkt build theirs again on demand,
    // whereas FRgnCatch stays empty until the next CreateRgnCatch.
    FRgnCatch.reset();
    FRgnLinie.reset();
    FRgnPunkt.reset();
    CopyValues(Source);
}

void TFuehrungslinie::Read(TReader& Reader)
{
    ReadFields(*this, Reader, Reader.FileVersion());
    // Tangent and line type are derived from the angle, so they are recomputed here to match the
    // angle after reading.
    SetDrehung(FDrehung);
    FRgnLinie.reset();
    FRgnPunkt.reset();
}

void TFuehrungslinie::Write(TWriter& Writer) const
{
    // Tells the reader that another line follows. TFuehrungslinien::Read consumes this flag in its
    // loop condition before it constructs the line, which is why Read above does not expect it.
    Writer.WriteBoolean(true);
    WriteFields(*this, Writer);
}

void TFuehrungslinie::TAngle::Read(TReader& Reader, float& Field) const
{
    Field = NormalizeDrehung(Reader.ReadFloat());
}

void TFuehrungslinie::TAngle::Write(TWriter& Writer, float Field) const
{
    Writer.WriteFloat(Field);
}

// Moving the pivot drops the pivot's region only. End points and line region still show the old
// place until UpdatePosition runs, so a caller that shifts the line has to follow up with it, as
// DragStepDone does.
void TFuehrungslinie::SetDrehPos(const TGPPointF& Value)
{
    FDrehPosX = Value.X;
    FDrehPosY = Value.Y;
    FRgnPunkt.reset();
}

void TFuehrungslinie::SetDrehPosX(float Value)
{
    FDrehPosX = Value;
    FRgnPunkt.reset();
}

void TFuehrungslinie::SetDrehPosY(float Value)
{
    FDrehPosY = Value;
    FRgnPunkt.reset();
}

// The one place that keeps angle, tangent and line type in step; writing FDrehung directly would
// leave the other two stale. End points are not touched and need UpdatePosition afterwards.
void TFuehrungslinie::SetDrehung(double Value)
{
    FDrehung = NormalizeDrehung(Value);
    FTangenz = std::tan(double(FDrehung) * std::numbers::pi / 180.0);
    // The exact comparisons are deliberate in effect: 0.1 degrees already counts as diagonal.
    // Diagonal code may therefore divide by the tangent, which is not zero there.
    FLineType = FDrehung == 0 ? ltHorizontal : FDrehung == 90 ? ltVertikal : ltDiagonal;
}

// Cuts the line with the output rectangle and stores both ends, along with the directions in
// FDelta that RgnLinie uses to widen the line into a polygon. It must run after a change of pivot,
// angle or rectangle, and it discards the regions built from the old ends.
void TFuehrungslinie::UpdatePosition(const TGPRectF& OutRect)
{
    // The computation is relative to the rectangle's top left corner, so the edges lie at 0, W and
    // H; the offset is added back when the ends are stored.
    const double l = OutRect.X, t = OutRect.Y, W = OutRect.Width, H = OutRect.Height;
    const double px = FDrehPosX - l, py = FDrehPosY - t, tg = FTangenz;
    double sx, sy, ex, ey;
    // Edges: 0 left, 1 right, 2 top, 3 bottom.
    int se, ee;
    if (FLineType == ltHorizontal) {
        sx = 0, sy = py, ex = W, ey = py;
        // Offsets for start, start, end, end. The sign flips between the second and third entry's
        // line end order so that the four corners run around the strip instead of crossing it.
        FDelta = {TPoint{0, 1}, TPoint{0, -1}, TPoint{0, -1}, TPoint{0, 1}};
        se = ee = -1;
    } else if (FLineType == ltVertikal) {
        sx = px, sy = 0, ex = px, ey = H;
        FDelta = {TPoint{-1, 0}, TPoint{1, 0}, TPoint{1, 0}, TPoint{-1, 0}};
        // No edge table is needed here, as FDelta is already complete; -1 skips the lookup below.
        se = ee = -1;
    } else if (FDrehung <= 45) {
        // Flat lines, -45 to 45 degrees, run from left to right and are tried against the left
        // edge first. Example: W 100, H 200, pivot 50/10, 45 degrees. y0 is 10 - 50 = -40, above
        // the rectangle, so the start moves to the top edge at x = 50 - 10 = 40.
        const double y0 = py - px * tg;
        if (y0 < 0)
            sx = px - py / tg, sy = 0, se = 2;
        else if (y0 > H)
            sx = px + (H - py) / tg, sy = H, se = 3;
        else
            sx = 0, sy = y0, se = 0;
        // In the same example y1 is 10 + 50 = 60, which lies within the height, so the end sits on
        // the right edge at 100/60.
        const double y1 = py + (W - px) * tg;
        if (y1 < 0)
            ex = px - py / tg, ey = 0, ee = 2;
        else if (y1 > H)
            ex = px + (H - py) / tg, ey = H, ee = 3;
        else
            ex = W, ey = y1, ee = 1;
    } else {
        // Steep lines run from top to bottom, so here the top and bottom edges come first and the
        // left and right edges serve as the fallback. This keeps the division by the tangent away
        // from small values.
        const double x0 = px - py / tg;
        if (x0 < 0)
            sx = 0, sy = py - px * tg, se = 0;
        else if (x0 > W)
            sx = W, sy = py + (W - px) * tg, se = 1;
        else
            sx = x0, sy = 0, se = 2;
        const double x1 = px + (H - py) / tg;
        if (x1 < 0)
            ex = 0, ey = py - px * tg, ee = 0;
        else if (x1 > W)
            ex = W, ey = py + (W - px) * tg, ee = 1;
        else
            ex = x1, ey = H, ee = 3;
    }
    if (se >= 0) {
        // The first direction of each end by its edge; the second is its opposite.
        static constexpr TPoint StartDir[] = {{0, 2}, {0, -2}, {-2, 0}, {2, 0}};
        static constexpr TPoint EndDir[] = {{0, 2}, {0, -2}, {-2, 0}, {2, 0}};
        // The directions run along the edge on which the end lies, and the tables are arranged so
        // that the second corner of the start and the first corner of the end fall on the same
        // side of the line. Swapping a sign would twist the polygon into a bow tie.
        const TPoint d1 = StartDir[se], d3 = EndDir[ee];
        FDelta = {d1, TPoint{-d1.X, -d1.Y}, d3, TPoint{-d3.X, -d3.Y}};
    }
    FStartX = float(sx + l);
    FStartY = float(sy + t);
    FEndeX = float(ex + l);
    FEndeY = float(ey + t);
    FRgnLinie.reset();
    FRgnPunkt.reset();
}

// Builds the band in which a moving field is caught, reaching Delta to each side of the line. It
// works from the stored ends and FDelta, so UpdatePosition has to come first.
void TFuehrungslinie::CreateRgnCatch(const TGPRectF& /*OutRect*/, float Delta)
{
    if (FLineType == ltHorizontal) {
        FRgnCatch =
            std::make_unique<TGPRegion>(TGPRectF{FStartX, FStartY - Delta, FEndeX - FStartX, 2 * Delta});
    } else if (FLineType == ltVertikal) {
        FRgnCatch =
            std::make_unique<TGPRegion>(TGPRectF{FStartX - Delta, FStartY, 2 * Delta, FEndeY - FStartY});
    } else {
        // The parallels at +-Delta meet the ends' edges shifted along them.
        const double a = double(FDrehung) * std::numbers::pi / 180.0;
        // Distance along an edge that corresponds to Delta measured at right angles to the line.
        // At 30 degrees and Delta 20 that is -40 along a horizontal edge and about 23.1 along a
        // vertical one. The minus sign puts both shifts on the same side. Sine and cosine cannot
        // be zero, since 0 and 90 degrees were handled above.
        const double alongH = -double(Delta) / std::sin(a), alongV = double(Delta) / std::cos(a);
        auto shifted = [&](float X, float Y, const TPoint& Dir, double Sign) {
            if (Dir.X == 0) // on a vertical edge
                return TGPPointF{X, float(Y + Sign * alongV)};
            return TGPPointF{float(X + Sign * alongH), Y};
        };
        const TGPPointF points[] = {
            {FStartX, FStartY},
            shifted(FStartX, FStartY, FDelta[0], 1),
            shifted(FEndeX, FEndeY, FDelta[2], 1),
            {FEndeX, FEndeY},
            shifted(FEndeX, FEndeY, FDelta[2], -1),
            shifted(FStartX, FStartY, FDelta[0], -1),
        };
        TGPGraphicsPath path;
        path.AddPolygon(points, 6);
        FRgnCatch = std::make_unique<TGPRegion>(&path);
    }
}

void TFuehrungslinie::ClearRegions()
{
    FRgnLinie.reset();
}

void TFuehrungslinie::ClearRgnCatch()
{
    FRgnCatch.reset();
}

const TRegion* TFuehrungslinie::RgnLinie()
{
    if (!FRgnLinie) {
        // Half the strip width shrinks as the zoom grows, so the line stays equally easy to hit on
        // screen: 5 units at zoom 100, 2.5 at 200. Without an owner zoom 100 is assumed.
        const double h = 500.0 / (FOwner ? FOwner->SizeZoom() : 100);
        auto corner = [h](float X, float Y, const TPoint& D) {
            return TPoint{RoundCoord(X + h * D.X), RoundCoord(Y + h * D.Y)};
        };
        const TPoint points[] = {corner(FStartX, FStartY, FDelta[0]), corner(FStartX, FStartY, FDelta[1]),
                                 corner(FEndeX, FEndeY, FDelta[2]), corner(FEndeX, FEndeY, FDelta[3])};
        FRgnLinie = TRegion::CreatePolygon(points, ALTERNATE);
    }
    return FRgnLinie.get();
}

const TRegion* TFuehrungslinie::RgnPunkt()
{
    if (!FRgnPunkt) {
        // The pivot's radius follows the zoom in the same way: 8 units at 100, 4 at 200.
        const double r = 800.0 / (FOwner ? FOwner->SizeZoom() : 100);
        FRgnPunkt = TRegion::CreateElliptic(RoundCoord(FDrehPosX - r), RoundCoord(FDrehPosY - r),
                                            RoundCoord(FDrehPosX + r), RoundCoord(FDrehPosY + r));
    }
    return FRgnPunkt.get();
}

bool TFuehrungslinie::IsHitLinie(float X, float Y)
{
    if (!FSichtbar)
        return false;
    const TRegion* r = RgnLinie();
    return r && r->PointIsInside(RoundCoord(X), RoundCoord(Y));
}

bool TFuehrungslinie::IsHitPunkt(float X, float Y)
{
    const TRegion* r = RgnPunkt();
    return r && r->PointIsInside(RoundCoord(X), RoundCoord(Y));
}

void TFuehrungslinie::MoveLine(float DeltaX, float DeltaY)
{
    if (DeltaX != 0)
        SetDrehPosX(FDrehPosX + DeltaX);
    if (DeltaY != 0)
        SetDrehPosY(FDrehPosY + DeltaY);
}

// Sets the cursor as well as testing for a hit, and the collection's Touched reads that cursor
// back to pick the kind of drag. The pivot is tested first and ignores Shift, so a drag that
// starts on the pivot does not rotate.
bool TFuehrungslinie::Touched(float X, float Y, TShiftState Shift)
{
    if (IsHitPunkt(X, Y)) {
        SetScreenCursor(crLineMove);
        return true;
    }
    if (IsHitLinie(X, Y)) {
        SetScreenCursor((Shift & ssShift) ? crLineRotate : CursorFor(*this));
        return true;
    }
    SetScreenCursor(crDefault);
    return false;
}

// Tests whether the field lies in this line's catch band and, if so, rewrites dx and dy so that
// the touching point lands on the line. With CheckSnapPos only the field's own snap point counts;
// otherwise LineIsTouched picks one of the points around its rotated bounds.
bool TFuehrungslinie::FeldEinfangen(TFeldBasis* Feld, bool CheckSnapPos, float& dx, float& dy,
                                    TTouchPos& TouchPos)
{
    if (!FSichtbar || !FEinfangen || !Feld)
        return false;
    if (CheckSnapPos) {
        const bool inside = FRgnCatch && FRgnCatch->IsVisible(Feld->MovePosX() + dx, Feld->MovePosY() + dy);
        if (inside)
            UpdateMovingPos(Feld, Feld->GetSnapPosX(), Feld->GetSnapPosY(), dx, dy);
        TouchPos = Feld->SnapPos();
        return inside;
    }
    TouchPos = Feld->LineIsTouched(FRgnCatch.get(), FLineType);
    if (TouchPos == tpNone)
        return false;
    const TGPRectF& b = Feld->RotBounds();
    // Relies on the touch positions being numbered row by row from top left. k = 5 gives column 2
    // and row 1, hence the right edge at half height.
    const int k = int(TouchPos) - int(tpTopLeft);
    UpdateMovingPos(Feld, b.X + float(k % 3) * b.Width / 2, b.Y + float(k / 3) * b.Height / 2, dx, dy);
    return true;
}

// Writes the move requested so far into the field's MovePos, then replaces the delta by the
// distance from the given point to the line. With a horizontal line at 100 and AktY 98, dy becomes
// 2. Horizontal and vertical lines change one axis only, so one of each can hold a field at once.
void TFuehrungslinie::UpdateMovingPos(TFeldBasis* Feld, float AktX, float AktY, float& dx, float& dy)
{
    if (FLineType == ltHorizontal) {
        Feld->SetMovePosY(Feld->MovePosY() + dy);
        dy = FDrehPosY - AktY;
    } else if (FLineType == ltVertikal) {
        Feld->SetMovePosX(Feld->MovePosX() + dx);
        dx = FDrehPosX - AktX;
    } else {
        Feld->SetMovePosX(Feld->MovePosX() + dx);
        Feld->SetMovePosY(Feld->MovePosY() + dy);
        if (std::fabs(dx) > std::fabs(dy))
            dx = float((FStartX + (AktY - FStartY) / FTangenz) - AktX);
        else if (std::fabs(dx) < std::fabs(dy))
            dy = float((FStartY + (AktX - FStartX) * FTangenz) - AktY);
        // Remembers the touching point in the collection, where MoveOnLine takes it up on the
        // following steps.
        if (FOwner) {
            FOwner->FTouchPosX = AktX + dx;
            FOwner->FTouchPosY = AktY + dy;
        }
    }
}

// Slides a caught field along the line. The axis in which the line mainly runs follows the mouse,
// the other is computed. Pivot 0/0, 45 degrees, touch point 10/10 and dx 5 give dy = 15 - 10 = 5,
// whatever dy was passed in.
void TFuehrungslinie::MoveOnLine(TFeldBasis* /*Feld*/, float& TouchX, float& TouchY, float& dx, float& dy)
{
    if (FDrehung >= -45 && FDrehung <= 45)
        dy = float((FDrehPosY + (TouchX + dx - FDrehPosX) * FTangenz) - TouchY);
    else
        dx = float((FDrehPosX + (TouchY + dy - FDrehPosY) / FTangenz) - TouchX);
    // Both are references, so the caller's touch point moves along and the next step starts from
    // it.
    TouchX += dx;
    TouchY += dy;
}

void TFuehrungslinie::DrawLine(TMyGraphics* Graphics, bool Aktiv)
{
    if (!FSichtbar || !Graphics || !FOwner || !Finite(FStartX, FStartY, FEndeX, FEndeY))
        return;
    // The white line is wider and has to be drawn first, so that it remains as a rim beside the
    // coloured one.
    Graphics->DrawLine(FOwner->WhitePen(), FStartX, FStartY, FEndeX, FEndeY);
    const TGPPen* pen = FOwner->LinePen();
    if (Aktiv) {
        if (TGPBitmap* marker = FOwner->DrehPunkt()) {
            const float w = float(marker->GetWidth());
            if (std::isfinite(FDrehPosX) && std::isfinite(FDrehPosY))
                Graphics->DrawImage(marker, FDrehPosX - w / 2, FDrehPosY - w / 2, w, w);
        }
        pen = FOwner->ALinePen();
    }
    Graphics->DrawLine(pen, FStartX, FStartY, FEndeX, FEndeY);
}

void TFuehrungslinie::DrawTouchedLine(TMyGraphics* Graphics)
{
    if (!FSichtbar || !Graphics || !FOwner || !Finite(FStartX, FStartY, FEndeX, FEndeY))
        return;
    Graphics->DrawLine(FOwner->WhitePen(), FStartX, FStartY, FEndeX, FEndeY);
    Graphics->DrawLine(FOwner->TLinePen(), FStartX, FStartY, FEndeX, FEndeY);
}

QString TFuehrungslinie::GetName() const
{
    if (IstHorizontal())
        return Format("horizontal bei %.2f mm", {double(FDrehPosY) / 10});
    if (IstVertikal())
        return Format("vertikal bei %.2f mm", {double(FDrehPosX) / 10});
    return Format("gedreht um %.2f° bei %.2f/%.2f mm",
                  {double(FDrehung), double(FDrehPosX) / 10, double(FDrehPosY) / 10});
}

QString TFuehrungslinie::GetBezeichnung() const
{
    return QStringLiteral("~Führunglinie:~ ") + GetName();
}

void TFuehrungslinie::ShowHint() const
{
    SetHintLineText(GetBezeichnung() +
                    QStringLiteral(" ~Umschalt+Ziehen~ rotiert, ~Strg+Ziehen~ Drehpunk entlang Linie "
                                   "verschieben, ~Entf~ löscht."));
}

// ---------------------------------------------------------------- the collection

namespace {

// Orders the list by ID. FindLine and NewID both depend on this comparison.
int CompareID(const TFuehrungslinie* Item, const TFuehrungslinie* Key)
{
    return Item->ID() < Key->ID() ? -1 : Item->ID() > Key->ID() ? 1 : 0;
}

QString LineName(const TFuehrungslinie* L)
{
    return L->GetName();
}

} // namespace

// FAktZoom starts at 0 so that UpdateZoom(100) does not take its early exit and really sizes the
// pens. FKey uses the constructor that does not ask for a new ID, since the list holds no lines
// yet.
TFuehrungslinien::TFuehrungslinien(TPreviewHandle* Preview, const TLayoutBasis* Layout)
    : FLinien(TListSortCompare<TFuehrungslinie>(CompareID), LineName, true, false),
      FKey(new TFuehrungslinie(this)), FWhitePen(std::make_unique<TGPPen>(0xFFFFFFFF, 5.0f)),
      FLinePen(std::make_unique<TGPPen>(DefaultFarbe, 3.0f)),
      FALinePen(std::make_unique<TGPPen>(DefaultAktFarbe, 3.0f)),
      FTLinePen(std::make_unique<TGPPen>(DefaultBerFarbe, 3.0f)), FPreview(Preview), FLayout(Layout),
      FAktZoom(0)
{
    UpdateZoom(100);
}

// Pens are cloned because each collection recolours and resizes its own. The preview handle is not
// taken over.
TFuehrungslinien::TFuehrungslinien(const TFuehrungslinien& Source)
    : FLinien(TListSortCompare<TFuehrungslinie>(CompareID), LineName, true, false),
      FKey(new TFuehrungslinie(this)), FWhitePen(Source.FWhitePen->Clone()),
      FLinePen(Source.FLinePen->Clone()), FALinePen(Source.FALinePen->Clone()),
      FTLinePen(Source.FTLinePen->Clone()), FLayout(Source.FLayout), FAktZoom(0)
{
    Assign(Source);
}

TFuehrungslinien::~TFuehrungslinien() = default;

std::unique_ptr<TFuehrungslinien> TFuehrungslinien::Clone() const
{
    return std::make_unique<TFuehrungslinien>(*this);
}

// Replaces the lines by clones that keep their IDs. This lets the active line be found again by
// ID, while pointers to the old lines are cleared before the list is emptied.
void TFuehrungslinien::Assign(const TFuehrungslinien& Source)
{
    if (&Source == this)
        return;
    const int32_t aktID = FAktLinie ? FAktLinie->ID() : 0;
    FAktLinie = nullptr;
    FTouchedDLine = FTouchedHLine = FTouchedVLine = nullptr;
    FLineMoving = FPointMoving = FRotating = false;
    FLinien.Clear();
    for (int32_t i = 0; i < Source.FLinien.Count(); ++i) {
        auto copy = Source.FLinien.Items(i)->Clone();
        // A clone still points to the source collection and would otherwise take zoom and pens
        // from there.
        copy->FOwner = this;
        FLinien.Add(copy.release());
    }
    if (aktID > 0)
        FAktLinie = FindLine(aktID);
    // Saved before the fields are overwritten, so that ApplyFarben can tell whether the pivot
    // marker has to be redrawn.
    const ARGB aktFarbe = FAktFarbe;
    AssignFields(*this, Source);
    ApplyFarben(aktFarbe);
}

void TFuehrungslinien::Clear()
{
    FAktLinie = nullptr;
    FTouchedDLine = FTouchedHLine = FTouchedVLine = nullptr;
    FLineMoving = FPointMoving = FRotating = false;
    FTouchPos = tpNone;
    FLinien.Clear();
    SetFarbe(DefaultFarbe);
    SetAktFarbe(DefaultAktFarbe);
    SetBerFarbe(DefaultBerFarbe);
    FFangDelta = DefaultFangDelta;
    FEinfangen = true;
    FSichtbar = false;
    UpdateZoom(100);
}

void TFuehrungslinien::Read(TReader& Reader)
{
    FAktLinie = nullptr;
    FTouchedDLine = FTouchedHLine = FTouchedVLine = nullptr;
    FLinien.Clear();
    const ARGB aktFarbe = FAktFarbe;
    // Preset so that the default remains if ReadFields does not supply this colour.
    FBerFarbe = DefaultBerFarbe;
    ReadFields(*this, Reader, Reader.FileVersion());
    ApplyFarben(aktFarbe);
    // Each line is preceded by true and the list ends with false. The constructor has already
    // given the line an ID, so AddLinie is told to assign none.
    while (Reader.ReadBoolean())
        AddLinie(std::make_unique<TFuehrungslinie>(this, Reader), false);
}

void TFuehrungslinien::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
    for (int32_t i = 0; i < FLinien.Count(); ++i)
        FLinien.Items(i)->Write(Writer);
    Writer.WriteBoolean(false);
}

// Relies on the list being ordered by ID, which makes the last line the one with the highest: IDs
// 1, 2 and 7 lead to 8. An empty list starts at 1.
int32_t TFuehrungslinien::NewID() const
{
    const TFuehrungslinie* last = FLinien.Count() > 0 ? FLinien.Items(FLinien.Count() - 1) : nullptr;
    return last ? last->ID() + 1 : 1;
}

void TFuehrungslinien::Repaint() const
{
    if (TPreviewService* preview = ServicesOf(FLayout).Preview)
        preview->Repaint(FPreview);
}

// Hands ownership to the list; the returned pointer is valid until the line is deleted. The ID has
// to be set before Add, because the list sorts by it. End points are not computed here.
TFuehrungslinie* TFuehrungslinien::AddLinie(std::unique_ptr<TFuehrungslinie> Linie, bool NewID)
{
    if (!Linie)
        return nullptr;
    if (NewID)
        Linie->FID = this->NewID();
    Linie->FOwner = this;
    TFuehrungslinie* raw = Linie.release();
    FLinien.Add(raw);
    return raw;
}

TFuehrungslinie* TFuehrungslinien::AddActiveLine(std::unique_ptr<TFuehrungslinie> Linie, bool NewID)
{
    if (!Linie)
        return nullptr;
    TFuehrungslinie* raw = AddLinie(std::move(Linie), NewID);
    FAktLinie = raw;
    raw->ShowHint();
    return raw;
}

TFuehrungslinie* TFuehrungslinien::ActivateLine(int32_t ID)
{
    FAktLinie = FindLine(ID);
    if (FAktLinie)
        FAktLinie->ShowHint();
    else
        SetHintLineText(KeineObjekte);
    return FAktLinie;
}

TFuehrungslinie* TFuehrungslinien::FindLine(int32_t ID) const
{
    // FKey is a scratch object that carries the wanted ID into the comparison, so this method
    // changes shared state despite being const.
    FKey->FID = ID;
    return FLinien.FindItem(FKey.get());
}

// Clears the collection's pointers to a line about to be deleted. If that line is being dragged,
// the drag ends here too, so that the preview receives its EndLineMoving.
void TFuehrungslinien::Forget(const TFuehrungslinie* Linie)
{
    if (FAktLinie == Linie) {
        if (Dragging()) {
            FLineMoving = FPointMoving = FRotating = false;
            if (TPreviewService* preview = ServicesOf(FLayout).Preview)
                preview->EndLineMoving(FPreview);
        }
        FAktLinie = nullptr;
        FIsTouched = false;
    }
    if (FTouchedDLine == Linie)
        FTouchedDLine = nullptr;
    if (FTouchedHLine == Linie)
        FTouchedHLine = nullptr;
    if (FTouchedVLine == Linie)
        FTouchedVLine = nullptr;
}

void TFuehrungslinien::DelLinie(TFuehrungslinie* Linie)
{
    if (!Linie || FLinien.IndexOf(Linie) < 0)
        return;
    // Must precede DeleteItem, after which the pointer can no longer be used.
    Forget(Linie);
    FLinien.DeleteItem(Linie);
}

void TFuehrungslinien::DelLinie(int32_t ID)
{
    DelLinie(FindLine(ID));
}

void TFuehrungslinien::CreateNewLine(int32_t SeitenID, float X, float Y, float Drehung)
{
    TFuehrungslinie* linie = AddActiveLine(std::make_unique<TFuehrungslinie>(this, X, Y, Drehung), false);
    // Needed before the undo step and the repaint, because a freshly built line has no end points
    // for this rectangle yet.
    linie->UpdatePosition(FOutRect);
    linie->ShowHint();
    WithUndo(ServicesOf(FLayout),
             [&](TUndoService& U) { U.AddUndoGuidelineNew(SeitenID, linie->ID(), linie); });
    Repaint();
    TQorDocument::Of(FLayout).SetGeaendert(true);
}

bool TFuehrungslinien::DeleteAktLinie(int32_t SeitenID)
{
    TFuehrungslinie* linie = FAktLinie;
    if (!linie)
        return false;
    // The undo step is recorded while the line still exists; DelLinie removes it right afterwards.
    WithUndo(ServicesOf(FLayout),
             [&](TUndoService& U) { U.AddUndoGuidelineDeleted(SeitenID, linie->ID(), linie); });
    DelLinie(linie);
    FAktLinie = nullptr;
    Repaint();
    SetHintLineText(KeineObjekte);
    TQorDocument::Of(FLayout).SetGeaendert(true);
    return true;
}

void TFuehrungslinien::ClearAktLinie()
{
    FAktLinie = nullptr;
    Repaint();
}

// Selects the first line hit in list order, so the lower ID wins where lines cross. A miss drops
// the selection, but hidden guide lines leave it as it was.
bool TFuehrungslinien::IsHitLinie(float X, float Y)
{
    if (!FSichtbar)
        return false;
    for (int32_t i = 0; i < FLinien.Count(); ++i) {
        TFuehrungslinie* linie = FLinien.Items(i);
        if (!linie->IsHitLinie(X, Y))
            continue;
        linie->ShowHint();
        const bool neu = FAktLinie != linie;
        FAktLinie = linie;
        if (neu)
            Repaint();
        // Prepares a possible drag: FLastPos serves step-by-step moves, FDelta holds the distance
        // from pivot to mouse so that the line does not jump to the pointer.
        FLastPosX = X;
        FLastPosY = Y;
        FDeltaX = X - linie->DrehPosX();
        FDeltaY = Y - linie->DrehPosY();
        return true;
    }
    if (FAktLinie) {
        FAktLinie = nullptr;
        Repaint();
    }
    return false;
}

// Shifts the pivot along the line without moving the line itself. Requires an active line.
void TFuehrungslinien::DragPoint(float X, float Y)
{
    TFuehrungslinie* L = FAktLinie;
    const float a = L->Drehung();
    if (L->IstHorizontal()) {
        L->SetDrehPosX(X);
    } else if (L->IstVertikal()) {
        L->SetDrehPosY(Y);
    } else if (a >= -45 && a <= 45) {
        // Y must be set first, since it needs the old X. Pivot 10/10 at 45 degrees dragged to X 14
        // gives Y 14; with X set first the difference would be 0 and the pivot would leave the
        // line.
        L->SetDrehPosY(float(L->DrehPosY() + (X - L->DrehPosX()) * L->FTangenz));
        L->SetDrehPosX(X);
    } else {
        L->SetDrehPosX(float(L->DrehPosX() + (Y - L->DrehPosY()) / L->FTangenz));
        L->SetDrehPosY(Y);
    }
}

// Common end of a drag step. The position is updated before the repaint so that the new ends are
// drawn. The result is true so that Touched can pass it straight on.
bool TFuehrungslinien::DragStepDone()
{
    FAktLinie->UpdatePosition(FOutRect);
    SetHintLineText(u'~' + FAktion + QStringLiteral("~: ") + FAktLinie->GetBezeichnung());
    Repaint();
    FIsTouched = true;
    return true;
}

// Handles mouse movement for the active line. A running drag is continued without a hit test, so
// the mouse may outrun the line. Only when no drag is running is the line tested, and a held left
// button then starts exactly one of the three modes.
bool TFuehrungslinien::Touched(int32_t SeitenID, float X, float Y, TShiftState Shift)
{
    TFuehrungslinie* L = FAktLinie;
    if (!FSichtbar || !L) {
        SetScreenCursor(crDefault);
        FIsTouched = false;
        return false;
    }
    if (FRotating) {
        // atan2 yields -180 to 180 and SetDrehung folds that into range: a mouse level with the
        // pivot on its left gives 180, stored as 0, hence horizontal.
        L->SetDrehung(std::atan2(double(Y) - L->DrehPosY(), double(X) - L->DrehPosX()) * 180.0 /
                      std::numbers::pi);
        return DragStepDone();
    }
    if (FPointMoving) {
        DragPoint(X, Y);
        return DragStepDone();
    }
    if (FLineMoving) {
        // With crMove showing, the pivot follows the mouse in both axes, even for horizontal and
        // vertical lines, which otherwise keep to one.
        if (ScreenCursor() == crMove) {
            L->SetDrehPos(TGPPointF{X - FDeltaX, Y - FDeltaY});
        } else if (L->IstHorizontal()) {
            L->SetDrehPosY(Y - FDeltaY);
        } else if (L->IstVertikal()) {
            L->SetDrehPosX(X - FDeltaX);
        } else {
            L->MoveLine(X - FLastPosX, Y - FLastPosY);
            FLastPosX = X;
            FLastPosY = Y;
        }
        return DragStepDone();
    }
    const bool hit = L->Touched(X, Y, Shift);
    if (hit && (Shift & ssLeft)) {
        // The cursor was set by the line's Touched just above and already accounts for Shift and
        // for a hit on the pivot.
        if (ScreenCursor() == crLineRotate) {
            FRotating = true;
            FAktion = QStringLiteral("Rotieren");
        } else if (Shift & ssCtrl) {
            FPointMoving = true;
            FAktion = QStringLiteral("Drehpunkt verschieben");
        } else {
            FLineMoving = true;
            FAktion = L->IstHorizontal() ? QStringLiteral("Vertikal verschieben")
                      : L->IstVertikal() ? QStringLiteral("Horizontal verschieben")
                                         : QStringLiteral("Linie verschieben");
        }
        // The step holds the line as it was before the drag moves it.
        WithUndo(ServicesOf(FLayout),
                 [&](TUndoService& U) { U.AddUndoGuidelineChanged(FAktion, SeitenID, L); });
        TQorDocument::Of(FLayout).SetGeaendert(true);
        if (TPreviewService* preview = ServicesOf(FLayout).Preview)
            preview->StartLineMoving(FPreview);
        // The pivot jumps to the mouse at once, after the undo step was taken. Rotating and
        // shifting wait for the next mouse movement.
        if (FPointMoving) {
            DragPoint(X, Y);
            DragStepDone();
        }
    }
    FIsTouched = hit;
    return hit;
}

bool TFuehrungslinien::EndMoving()
{
    if (!FAktLinie || !Dragging())
        return false;
    FLineMoving = FPointMoving = FRotating = false;
    if (TPreviewService* preview = ServicesOf(FLayout).Preview)
        preview->EndLineMoving(FPreview);
    FAktLinie->ShowHint();
    return true;
}

// Prepares for moving a field: builds the catch bands from the current rectangle and releases a
// diagonal line left from the previous move, which would otherwise hold the new field at once.
void TFuehrungslinien::StartObjMoving()
{
    if (FSichtbar && FEinfangen)
        for (int32_t i = 0; i < FLinien.Count(); ++i)
            FLinien.Items(i)->CreateRgnCatch(FOutRect, FFangDelta);
    FTouchPos = tpNone;
    FTouchedDLine = nullptr;
}

void TFuehrungslinien::EndObjMoving()
{
    if (FSichtbar && FEinfangen)
        for (int32_t i = 0; i < FLinien.Count(); ++i)
            FLinien.Items(i)->ClearRgnCatch();
}

// Corrects dx and dy of a moving field. Diagonal lines come first and hold the field alone;
// failing that, one vertical and one horizontal line may each fix an axis, and the grid gets the
// remaining ones. True therefore means that the deltas were processed, not that a line was
// touched.
bool TFuehrungslinien::FeldEinfangen(TFeldBasis* Feld, float& dx, float& dy, bool ShiftKey)
{
    FTouchedHLine = nullptr;
    FTouchedVLine = nullptr;
    if (!FSichtbar || !FEinfangen || !HatLinien() || !Feld)
        return false;
    if (ShiftKey) {
        // Shift releases a diagonal line and skips the search for one, while horizontal and
        // vertical lines still catch.
        FTouchedDLine = nullptr;
        FTouchPos = tpNone;
    } else {
        // Once caught, the field stays on the diagonal line and slides along it, with no further
        // test of the catch band.
        if (FTouchedDLine) {
            FTouchedDLine->MoveOnLine(Feld, FTouchPosX, FTouchPosY, dx, dy);
            return true;
        }
        for (int32_t i = 0; i < FLinien.Count(); ++i) {
            TFuehrungslinie* linie = FLinien.Items(i);
            if (linie->LineType() == ltDiagonal &&
                linie->FeldEinfangen(Feld, FObjRastPunkt, dx, dy, FTouchPos)) {
                FTouchedDLine = linie;
                return true;
            }
        }
    }
    TTouchPos v = tpNone, h = tpNone;
    for (int32_t i = 0; i < FLinien.Count() && !FTouchedVLine; ++i) {
        TFuehrungslinie* linie = FLinien.Items(i);
        if (linie->LineType() == ltVertikal && linie->FeldEinfangen(Feld, FObjRastPunkt, dx, dy, v))
            FTouchedVLine = linie;
    }
    for (int32_t i = 0; i < FLinien.Count() && !FTouchedHLine; ++i) {
        TFuehrungslinie* linie = FLinien.Items(i);
        if (linie->LineType() == ltHorizontal && linie->FeldEinfangen(Feld, FObjRastPunkt, dx, dy, h))
            FTouchedHLine = linie;
    }
    if (FTouchedVLine && FTouchedHLine) {
        // A column from the vertical line, a row from the horizontal one.
        const bool column = v == tpTopLeft || v == tpTopCenter || v == tpTopRight;
        // Top right from the vertical line and bottom left from the horizontal one combine to
        // bottom left + 2, which is bottom right.
        const bool row = h == tpTopLeft || h == tpMiddleLeft || h == tpBottomLeft;
        if (column && row)
            FTouchPos = TTouchPos(int(h) + (int(v) - int(tpTopLeft)));
    } else if (FTouchedVLine) {
        FTouchPos = v;
    } else if (FTouchedHLine) {
        FTouchPos = h;
    } else {
        FTouchPos = tpNone;
    }
    TGitter* gitter = AktGitter();
    if (!FTouchedVLine) {
        // Turns the delta into one counted from the snap point, as the line case does: MovePos 50,
        // dx 3 and snap point 48 give 5, which leads to the same target 53.
        dx = dx + Feld->MovePosX() - Feld->GetSnapPosX();
        if (gitter)
            gitter->FeldEinfangenHorz(Feld, dx);
    }
    if (!FTouchedHLine) {
        dy = dy + Feld->MovePosY() - Feld->GetSnapPosY();
        if (gitter)
            gitter->FeldEinfangenVert(Feld, dy);
    }
    return true;
}

bool TFuehrungslinien::ShiftKeyDown()
{
    if (!FSichtbar || !FAktLinie)
        return false;
    // Changes the cursor without waiting for a mouse movement. crMove is left alone because
    // Touched uses it to recognise free movement.
    if (FIsTouched && ScreenCursor() != crMove)
        SetScreenCursor(crLineRotate);
    return true;
}

bool TFuehrungslinien::ShiftKeyUp()
{
    if (!FSichtbar || !FAktLinie)
        return false;
    if (FIsTouched && ScreenCursor() != crMove)
        SetScreenCursor(CursorFor(*FAktLinie));
    return true;
}

void TFuehrungslinien::UpdatePosition(const TGPRectF& OutRect)
{
    FOutRect = OutRect;
    // The ends of the lines have to be in place before the second loop, as the catch bands are
    // built from them.
    for (int32_t i = 0; i < FLinien.Count(); ++i)
        FLinien.Items(i)->UpdatePosition(FOutRect);
    for (int32_t i = 0; i < FLinien.Count(); ++i)
        FLinien.Items(i)->CreateRgnCatch(FOutRect, FFangDelta);
}

void TFuehrungslinien::SizePens()
{
    // Widths shrink as the zoom grows to look constant on screen: at zoom 200 the white pen is 2.5
    // wide and FLinePen 1.5.
    const float s = 100.0f / float(SizeZoom());
    FWhitePen->SetWidth(5 * s);
    FLinePen->SetWidth(3 * s);
    FALinePen->SetWidth(3 * s);
    FTLinePen->SetWidth(3);
}

void TFuehrungslinien::UpdateZoom(int32_t Zoom)
{
    if (Zoom == FAktZoom)
        return;
    FAktZoom = Zoom;
    SizePens();
    for (int32_t i = 0; i < FLinien.Count(); ++i)
        FLinien.Items(i)->ClearRegions();
    FDrehPunkt.reset();
}

// Draws the pivot marker on first use and keeps it until the zoom or the active colour changes.
// Its side is 21 at zoom 100 and, rounded up, 11 at 200.
TGPBitmap* TFuehrungslinien::DrehPunkt()
{
    if (!FDrehPunkt) {
        const int32_t side = int32_t(std::ceil(21.0 * 100.0 / SizeZoom()));
        auto bitmap = std::make_unique<TGPBitmap>(side, side, PixelFormat32bppARGB);
        {
            // The inner block ends the graphics object before the bitmap is handed on for drawing.
            TGPGraphics g(bitmap.get());
            g.SetSmoothingMode(SmoothingModeAntiAlias);
            g.Clear(0x00FFFFFF);
            TGPSolidBrush white(0xFFFFFFFF);
            g.FillEllipse(&white, 0.0f, 0.0f, float(side), float(side));
            TGPSolidBrush fill(FAktFarbe);
            // One pixel smaller on each side, which leaves a white ring around the coloured disc.
            g.FillEllipse(&fill, 1.0f, 1.0f, float(side - 2), float(side - 2));
        }
        FDrehPunkt = std::move(bitmap);
    }
    return FDrehPunkt.get();
}

void TFuehrungslinien::DrawLines(TMyGraphics* Graphics, float /*Zoom*/, const TLayoutBereich* Bereich,
                                 bool DoOffset)
{
    if (!FSichtbar || !Graphics)
        return;
    auto draw = [&] {
        for (int32_t i = 0; i < FLinien.Count(); ++i) {
            TFuehrungslinie* linie = FLinien.Items(i);
            linie->DrawLine(Graphics, linie == FAktLinie);
        }
    };
    if (!Bereich) {
        draw();
        return;
    }
    // Restores translation and clipping on leaving, so neither affects what is drawn afterwards.
    TGPStateGuard guard(Graphics);
    const float ox = Bereich->OffsetX(), oy = Bereich->OffsetY();
    if (DoOffset)
        Graphics->TranslateTransform(-ox, -oy);
    const float bl = float(Bereich->BeschnittL()), bt = float(Bereich->BeschnittO());
    // Set after the translation, so the clip uses the same page coordinates as the lines. With
    // OffsetX 100 and BeschnittL 30 it starts at 70, which the shift puts at -30.
    Graphics->SetClip(TGPRectF{ox - bl, oy - bt, Bereich->Breite() + bl + float(Bereich->BeschnittR()),
                               Bereich->Hoehe() + bt + float(Bereich->BeschnittU())});
    draw();
}

void TFuehrungslinien::DrawTouched(TMyGraphics* Graphics)
{
    for (TFuehrungslinie* linie : {FTouchedHLine, FTouchedVLine, FTouchedDLine})
        if (linie)
            linie->DrawTouchedLine(Graphics);
}

// The entries refer to the lines themselves, which stay in the collection's ownership; the strings
// must be refilled once a line is deleted.
void TFuehrungslinien::FillStrings(TStrings& Strings) const
{
    Strings.Clear();
    for (int32_t i = 0; i < FLinien.Count(); ++i)
        Strings.AddObject(FLinien.Items(i)->GetName(), FLinien.Items(i));
}

void TFuehrungslinien::SetFarbe(ARGB Value)
{
    if (Value == FFarbe)
        return;
    FFarbe = Value;
    FLinePen->SetColor(Value);
}

void TFuehrungslinien::SetAktFarbe(ARGB Value)
{
    if (Value == FAktFarbe)
        return;
    FAktFarbe = Value;
    FALinePen->SetColor(Value);
    // The marker is filled with this colour and has to be drawn anew.
    FDrehPunkt.reset();
}

void TFuehrungslinien::SetBerFarbe(ARGB Value)
{
    if (Value == FBerFarbe)
        return;
    FBerFarbe = Value;
    FTLinePen->SetColor(Value);
}

// Brings pens and marker in line after ReadFields or AssignFields has changed the colour fields
// without going through the setters. The parameter is the active colour from before that change.
void TFuehrungslinien::ApplyFarben(ARGB AltAktFarbe)
{
    FLinePen->SetColor(FFarbe);
    FALinePen->SetColor(FAktFarbe);
    FTLinePen->SetColor(FBerFarbe);
    if (FAktFarbe != AltAktFarbe)
        FDrehPunkt.reset();
}

void TFuehrungslinien::SetSichtbar(bool Value)
{
    // Hiding the lines while one is active could leave a line cursor on screen, so it is reset
    // here.
    if (FSichtbar && !Value && FAktLinie)
        SetScreenCursor(crDefault);
    FSichtbar = Value;
}
