// The four kinds of outline part: paths, transforms, hit tests, editor
// drawing and records.
#include "shapes/GdiPExtDraw.h"

#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"

#include <cmath>

namespace {

using PartTMap = std::function<TGPPointF(const TGPPointF&)>;

// Implements the segment kinds that outlines are built from: line, Bezier with one control point,
// Bezier with two, and curve through a list of points. A part keeps its start, end and own control
// points, plus a cached path in the same coordinates that the outline hit tests read. Changes to
// points therefore end in UpdatePath, which rebuilds the cache through the kind's own AddMapped;
// overrides usually change their own points and then let the base method rebuild. AddPath sends
// the same points through a scaling map into a caller's path instead. Records hold the type, both
// ends and then the control points, and editor drawing relies on shared pens and a brush that may
// be null.
TGPPointF PartReadPoint(TReader& Reader)
{
    const float x = float(Reader.ReadFiniteFloat());
    const float y = float(Reader.ReadFiniteFloat());
    return {x, y};
}

void PartWritePoint(TWriter& Writer, const TGPPointF& P)
{
    Writer.WriteFloat(P.X);
    Writer.WriteFloat(P.Y);
}

// Gives the point one third of the way in from either end. Between X 0 and X 9 the step is 3, so
// AtStart yields 3 and the other case 6. Bezier handles at these two places make a straight,
// evenly paced segment.
TGPPointF PartThirds(const TGPPointF& From, const TGPPointF& To, bool AtStart)
{
    const float dx = float((double(To.X) - From.X) / 3);
    const float dy = float((double(To.Y) - From.Y) / 3);
    if (AtStart)
        return {float(double(From.X) + dx), float(double(From.Y) + dy)};
    return {float(double(To.X) - dx), float(double(To.Y) - dy)};
}

// Takes sine and cosine ready-made so that one pair serves every point of a part. With the centre
// at 0,0, SinA 1 and CosA 0, the point 1,0 becomes 0,1.
void PartRotateP(TGPPointF& P, double Cx, double Cy, double SinA, double CosA)
{
    // Both distances are taken before P is written, because the new Y still needs the old X.
    const float dx = float(P.X - Cx);
    const float dy = float(P.Y - Cy);
    P.X = float(Cx + dx * CosA - dy * SinA);
    P.Y = float(Cy + dx * SinA + dy * CosA);
}

// Maps Origin to 0 and Origin + Size to 1: V 30 with Origin 10 and Size 40 gives 0.5. A Size of
// zero returns V as it is, which avoids the division.
float PartNormalizeAxis(float V, double Origin, double Size)
{
    return Size == 0 ? V : float((V - Origin) / Size);
}

void PartNormalizeP(TGPPointF& P, double Left, double Top, double Width, double Height)
{
    P.X = PartNormalizeAxis(P.X, Left, Width);
    P.Y = PartNormalizeAxis(P.Y, Top, Height);
}

// Scales about the offset point and then shifts. X 30 with OffsetX 10, ScaleX 2 and MoveX 5 gives
// 20 * 2 + 5 + 10 = 55; a point lying on the offset is moved but not scaled.
void PartMoveSizeP(TGPPointF& P, double OffsetX, double OffsetY, double MoveX, double MoveY, double ScaleX,
                   double ScaleY)
{
    P.X = float((P.X - OffsetX) * ScaleX + MoveX + OffsetX);
    P.Y = float((P.Y - OffsetY) * ScaleY + MoveY + OffsetY);
}

// Accepts a square reaching 4 units to each side of P, edges included. No zoom factor enters here,
// so X and Y must be in the same units as the points.
bool PartCtrlHit(const TGPPointF& P, float X, float Y)
{
    return std::fabs(double(P.X) - X) <= 4 && std::fabs(double(P.Y) - Y) <= 4;
}

// The pen's width is the tolerance of the outline hit tests: the fallback of width 5 accepts about
// 2.5 units on either side of the line. The fallback is created once, on the first call.
const TGPPen& PartHitPen()
{
    static const TGPPen fallback(0xFF000000u, 5);
    return EditHitPen ? *EditHitPen : fallback;
}

// Width and Height are captured by value, so the map does not depend on the caller's variables
// staying alive.
PartTMap PartScaleMap(double Width, double Height)
{
    return [Width, Height](const TGPPointF& p) { return TGPPointF{float(p.X * Width), float(p.Y * Height)}; };
}

// Places coordinates of the 0 to 1 range inside R. With R.X 10 and R.Width 40, an X of 0.25 lands
// on 20; values outside 0 to 1 fall outside R.
PartTMap PartRectMap(const TGPRectF& R)
{
    return [R](const TGPPointF& p) {
        return TGPPointF{float(R.X + double(p.X) * R.Width), float(R.Y + double(p.Y) * R.Height)};
    };
}

// One shared identity map, handed out by reference, so that UpdatePath need not build a function
// object on each rebuild.
const PartTMap& PartNoMap()
{
    static const PartTMap map = [](const TGPPointF& p) { return p; };
    return map;
}

TGPRectF PartCenteredSquare(const TGPPointF& P, double Side)
{
    return {float(P.X - Side / 2), float(P.Y - Side / 2), float(Side), float(Side)};
}

// The circle marker of a control point: white inside, outlined with Pen.
void PartDrawHandle(TGPGraphics* Graphics, const TGPPointF& P, float Scale, const TGPPen* Pen)
{
    // Dividing by Scale cancels a zoom of that factor: at Scale 2 the side is 3.5 units, which
    // appears 7 wide once magnified.
    const TGPRectF r = PartCenteredSquare(P, 7.0 / Scale);
    if (WhiteBrush)
        Graphics->FillEllipse(WhiteBrush, r);
    if (Pen)
        Graphics->DrawEllipse(Pen, r);
}

void PartDrawWhiteHandle(TGPGraphics* Graphics, const TGPPointF& P, float Scale)
{
    // The shared pen is set right before use because its colour and width are common state.
    // Without a pen, PartDrawHandle still fills the circle and leaves out the outline.
    if (SharedPen)
        SetSharedPen(0xFFFFFFFFu, 1.0f / Scale);
    PartDrawHandle(Graphics, P, Scale, SharedPen);
}

// Changes the shared guide pen in place, so colour and width stay in force for later users of the
// pen. Without a pen it does nothing, and callers test the pen again before drawing lines.
void PartSetGuide(ARGB Color, float Scale)
{
    if (!EditGuidePen)
        return;
    EditGuidePen->SetColor(Color);
    EditGuidePen->SetWidth(1.0f / Scale);
}

// Build runs before this returns and is not kept, so callers may pass lambdas that capture their
// locals by reference. Without a pen Build is not run at all.
void PartStrokeWith(TGPGraphics* Graphics, const TGPPen* Pen,
                    const std::function<void(TGPGraphicsPath&)>& Build)
{
    if (!Pen)
        return;
    TGPGraphicsPath path;
    Build(path);
    Graphics->DrawPath(Pen, &path);
}

// Every value takes at least two bytes.
void PartCheckCount(TReader& Reader, int32_t Count, int32_t BytesPerItem)
{
    // A negative remaining size skips the length test and leaves just the sign test. The product
    // is taken in 64 bits so that a huge Count cannot wrap round; 10 items of 4 bytes with 39
    // bytes left are rejected.
    const qint64 known = Reader.KnownRemaining();
    if (Count < 0 || (known >= 0 && qint64(Count) * BytesPerItem > known))
        ThrowStreamReadError();
}

} // namespace

// ---------------------------------------------------------------- point functions

TGPPointF MidPointF(const TGPPointF& P1, const TGPPointF& P2)
{
    return {float((double(P1.X) + P2.X) / 2), float((double(P1.Y) + P2.Y) / 2)};
}

// T is not clamped: 0 gives the first point, 0.5 the middle, and values outside 0 to 1 run on past
// the ends of the line.
TGPPointF LerpPointF(double X1, double Y1, double X2, double Y2, double T)
{
    return {float(X1 + (X2 - X1) * T), float(Y1 + (Y2 - Y1) * T)};
}

// The centre lies DX, DY from X, Y, and the point to be turned lies straight above it at height Y,
// so the radius is DY. Angle is in degrees and is converted to radians for RotatePoint.
TGPPointF RotatedOffsetPoint(double X, double Y, double DX, double DY, double Angle)
{
    const TGPPointF center{float(X + DX), float(Y + DY)};
    const TGPPointF p{float(X + DX), float(Y)};
    return RotatePoint(center, p, Angle * M_PI / 180);
}

// ---------------------------------------------------------------- base

TGPPolyBasisPart::TGPPolyBasisPart(TGPPolyPartType PartType, TGPExtPolygon* Parent)
    : FType(PartType), FParent(Parent), FPath(std::make_unique<TGPGraphicsPath>(FillModeAlternate))
{}

TGPPolyBasisPart::~TGPPolyBasisPart() = default;

// The type must already have been taken from the stream, since the part constructors start reading
// at the first point. The new part is complete on return, with its path built.
std::unique_ptr<TGPPolyBasisPart> TGPPolyBasisPart::Create(TReader& Reader, TGPPolyPartType PartType,
                                                           TGPExtPolygon* Parent)
{
    switch (PartType) {
    case pptLine:
        return std::make_unique<TGPPolyLinePart>(Reader, Parent);
    case pptBezier3:
        return std::make_unique<TGPPolyBezier3Part>(Reader, Parent);
    case pptBezier4:
        return std::make_unique<TGPPolyBezier4Part>(Reader, Parent);
    case pptCurve:
        return std::make_unique<TGPPolyCurvePart>(Reader, Parent);
    }
    // Reached when the type value matches none of the kinds; the record is then rejected as a read
    // error.
    ThrowStreamReadError();
}

// Builds a new part of the wanted kind and leaves From as it was; the new part takes over From's
// parent. Both ends carry over, but control points survive only as far as the target kind can hold
// them. An unknown kind gives nullptr here, whereas Create throws.
std::unique_ptr<TGPPolyBasisPart> TGPPolyBasisPart::Convert(const TGPPolyBasisPart& From, int32_t PartType)
{
    switch (PartType) {
    case pptLine:
        return std::make_unique<TGPPolyLinePart>(From);
    case pptBezier3:
        return std::make_unique<TGPPolyBezier3Part>(From);
    case pptBezier4:
        return std::make_unique<TGPPolyBezier4Part>(From);
    case pptCurve:
        return std::make_unique<TGPPolyCurvePart>(From);
    default:
        return nullptr;
    }
}

// An unchanged value returns early and saves the path rebuild.
void TGPPolyBasisPart::SetPs(const TGPPointF& Value)
{
    if (Value == FPs)
        return;
    FPs = Value;
    UpdatePath();
}

void TGPPolyBasisPart::SetPe(const TGPPointF& Value)
{
    if (Value == FPe)
        return;
    FPe = Value;
    UpdatePath();
}

// Ends with a rebuild, so overrides must have normalized their own points before they call this.
void TGPPolyBasisPart::Normalize(double Left, double Top, double Width, double Height)
{
    PartNormalizeP(FPs, Left, Top, Width, Height);
    PartNormalizeP(FPe, Left, Top, Width, Height);
    UpdatePath();
}

// Leaves the path untouched on purpose of the call order: Rotate rebuilds once after the whole
// chain of overrides has run, so a direct caller has to rebuild the path itself.
void TGPPolyBasisPart::RotateAround(double Cx, double Cy, double SinA, double CosA)
{
    PartRotateP(FPs, Cx, Cy, SinA, CosA);
    PartRotateP(FPe, Cx, Cy, SinA, CosA);
}

// Reset empties the path first, otherwise each change would add another copy of the segment.
// AddMapped is resolved by the kind of part, so the base class needs no knowledge of control
// points.
void TGPPolyBasisPart::UpdatePath()
{
    FPath->Reset();
    AddMapped(FPath.get(), PartNoMap());
}

void TGPPolyBasisPart::DrawMoveCtrlPoint(TGPGraphics*, int32_t, const TGPPointF&, float) const {}

// Unselected parts show just an outlined square at the start. Selected parts get a filled square
// of 5 at the start and a smaller one of 3 at the end, which makes the direction visible.
void TGPPolyBasisPart::DrawPoints(TGPGraphics* Graphics, float Scale, bool Selected) const
{
    if (!Selected) {
        if (!EditLinePen)
            return;
        EditLinePen->SetWidth(1.0f / Scale);
        Graphics->DrawRectangle(EditLinePen, PartCenteredSquare(FPs, 5.0 / Scale));
        return;
    }
    if (!WhiteBrush)
        return;
    Graphics->FillRectangle(WhiteBrush, PartCenteredSquare(FPs, 5.0 / Scale));
    Graphics->FillRectangle(WhiteBrush, PartCenteredSquare(FPe, 3.0 / Scale));
}

// The answer -1 stands for no control point. The other kinds return the index that their own
// DrawMoveCtrlPoint and MoveCtrlPointTo take: 0 for one control point, 1 or 2 for two, and the
// position in the point list for a curve.
int32_t TGPPolyBasisPart::HitCtrlPtIndex(float, float) const
{
    return -1;
}

int32_t TGPPolyBasisPart::HitCurvePartIndex(float, float) const
{
    return -1;
}

void TGPPolyBasisPart::MoveAndSize(double OffsetX, double OffsetY, double MoveX, double MoveY, double ScaleX,
                                   double ScaleY)
{
    PartMoveSizeP(FPs, OffsetX, OffsetY, MoveX, MoveY, ScaleX, ScaleY);
    PartMoveSizeP(FPe, OffsetX, OffsetY, MoveX, MoveY, ScaleX, ScaleY);
    UpdatePath();
}

void TGPPolyBasisPart::MoveCtrlPointTo(int32_t, const TGPPointF&) {}

void TGPPolyBasisPart::MoveSPointTo(const TGPPointF& NewPos)
{
    FPs = NewPos;
    UpdatePath();
}

void TGPPolyBasisPart::MoveEPointTo(const TGPPointF& NewPos)
{
    FPe = NewPos;
    UpdatePath();
}

void TGPPolyBasisPart::Rotate(double Angle, double Cx, double Cy)
{
    // The angle comes in degrees and is rounded to float as radians before sine and cosine are
    // taken in double.
    const float theta = float(Angle * 0.017453292519943295);
    RotateAround(Cx, Cy, std::sin(double(theta)), std::cos(double(theta)));
    UpdatePath();
}

// Reflects X about the vertical middle of Bounds. For Bounds from 10 to 50, X 20 sits at 0.25 of
// the width, becomes 0.75 and lands on 40. A zero width leaves P alone, as the division would have
// no meaning.
void TGPPolyBasisPart::MirrorX(TGPPointF& P, const TGPRectF& Bounds) const
{
    if (Bounds.Width != 0)
        P.X = float(Bounds.X + (1 - (double(P.X) - Bounds.X) / Bounds.Width) * Bounds.Width);
}

void TGPPolyBasisPart::MirrorY(TGPPointF& P, const TGPRectF& Bounds) const
{
    if (Bounds.Height != 0)
        P.Y = float(Bounds.Y + (1 - (double(P.Y) - Bounds.Y) / Bounds.Height) * Bounds.Height);
}

// Start and end are mirrored but keep their roles. The rebuild comes last, so overrides mirror
// their own points before calling this.
void TGPPolyBasisPart::SpiegelnHorz(const TGPRectF& Bounds)
{
    MirrorX(FPs, Bounds);
    MirrorX(FPe, Bounds);
    UpdatePath();
}

void TGPPolyBasisPart::SpiegelnVert(const TGPRectF& Bounds)
{
    MirrorY(FPs, Bounds);
    MirrorY(FPe, Bounds);
    UpdatePath();
}

// Reads points only, neither the type nor a rebuild being part of it; the reading constructors
// call UpdatePath afterwards.
void TGPPolyBasisPart::Read(TReader& Reader)
{
    FPs = PartReadPoint(Reader);
    FPe = PartReadPoint(Reader);
}

void TGPPolyBasisPart::Write(TWriter& Writer) const
{
    // The type goes first so that a reader can choose the kind before any point. Read does not
    // consume this value.
    Writer.WriteInteger(int32_t(FType));
    PartWritePoint(Writer, FPs);
    PartWritePoint(Writer, FPe);
}

namespace {

// Moves P along its ray from the centre 0.5, 0.5 of the unit square to a radius of half
// RelFromCenter. P 0.8, 0.5 with RelFromCenter 1 has distance 0.3 and goes to 1.0, 0.5. The centre
// itself has no direction, so it is returned unchanged with Changed false.
TGPPointF PartOnCircle(const TGPPointF& P, double RelFromCenter, bool& Changed)
{
    const double dx = double(P.X) - 0.5, dy = double(P.Y) - 0.5;
    const double d = std::sqrt(dx * dx + dy * dy);
    Changed = d != 0;
    if (!Changed)
        return P;
    const double r = 0.5 * RelFromCenter;
    return {float(0.5 + dx / d * r), float(0.5 + dy / d * r)};
}

} // namespace

// Expects normalized coordinates, since the circle is fixed in the unit square. A start point
// exactly at the centre stays there.
void TGPPolyBasisPart::ChangePS(double RelFromCenter)
{
    bool changed = false;
    const TGPPointF p = PartOnCircle(FPs, RelFromCenter, changed);
    if (changed) {
        FPs = p;
        UpdatePath();
    }
}

void TGPPolyBasisPart::ChangePE(double RelFromCenter)
{
    bool changed = false;
    const TGPPointF p = PartOnCircle(FPe, RelFromCenter, changed);
    if (changed) {
        FPe = p;
        UpdatePath();
    }
}

// Sets both ends with a single rebuild, where two setter calls could need two.
void TGPPolyBasisPart::ChangePsAndPe(const TGPPointF& NewPs, const TGPPointF& NewPe)
{
    FPs = NewPs;
    FPe = NewPe;
    UpdatePath();
}

// Tests the cached path rather than the points, so the answer is right only after UpdatePath has
// followed the last change.
bool TGPPolyBasisPart::IsHit(float X, float Y) const
{
    return FPath->IsOutlineVisible(X, Y, &PartHitPen());
}

// The square reaches 3 units to each side, edges included, which is tighter than the 4 used for
// control points.
bool TGPPolyBasisPart::PsIsHit(float X, float Y) const
{
    return std::fabs(double(FPs.X) - X) <= 3 && std::fabs(double(FPs.Y) - Y) <= 3;
}

bool TGPPolyBasisPart::PsOrPeIsHit(float X, float Y) const
{
    return PsIsHit(X, Y) || (std::fabs(double(FPe.X) - X) <= 3 && std::fabs(double(FPe.Y) - Y) <= 3);
}

// Copies the ends without a rebuild and leaves type and parent alone. The versions in the kinds
// add their own points and then call UpdatePath.
void TGPPolyBasisPart::Copy(const TGPPolyBasisPart& Source)
{
    FPs = Source.FPs;
    FPe = Source.FPe;
}

// Widens the limits passed in and does not reset them, so one set of variables can gather several
// parts; the caller must start them with suitable values. Only the two ends count here, not
// control points or the bulge of a curve.
void TGPPolyBasisPart::GetExtents(float& MinX, float& MaxX, float& MinY, float& MaxY) const
{
    for (const TGPPointF& p : {FPs, FPe}) {
        MinX = std::min(MinX, p.X);
        MaxX = std::max(MaxX, p.X);
        MinY = std::min(MinY, p.Y);
        MaxY = std::max(MaxY, p.Y);
    }
}

// The middle of the straight line between the ends, not a point on a curved outline.
TGPPointF TGPPolyBasisPart::MidPoint() const
{
    return MidPointF(FPs, FPe);
}

// ---------------------------------------------------------------- line

TGPPolyLinePart::TGPPolyLinePart(const TGPPointF& P1, const TGPPointF& P2, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptLine, Parent)
{
    FPs = P1;
    FPe = P2;
    // The rebuild belongs in the constructors of the kinds: during base construction a virtual
    // call could not yet reach this class's AddMapped.
    UpdatePath();
}

// Keeps the ends of whatever kind From is; control points are dropped, so a bent part becomes
// straight.
TGPPolyLinePart::TGPPolyLinePart(const TGPPolyBasisPart& From) : TGPPolyBasisPart(pptLine, From.Parent())
{
    FPs = From.Ps();
    FPe = From.Pe();
    UpdatePath();
}

TGPPolyLinePart::TGPPolyLinePart(TReader& Reader, TGPExtPolygon* Parent) : TGPPolyBasisPart(pptLine, Parent)
{
    Read(Reader);
    UpdatePath();
}

// A null Parent means the copy stays with the parent of Source. Copy also rebuilds the path, so no
// further call is needed.
TGPPolyLinePart::TGPPolyLinePart(const TGPPolyLinePart& Source, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptLine, Parent ? Parent : Source.Parent())
{
    Copy(Source);
}

std::unique_ptr<TGPPolyBasisPart> TGPPolyLinePart::Clone(TGPExtPolygon* Parent) const
{
    return std::make_unique<TGPPolyLinePart>(*this, Parent);
}

void TGPPolyLinePart::Copy(const TGPPolyLinePart& Source)
{
    TGPPolyBasisPart::Copy(Source);
    UpdatePath();
}

void TGPPolyLinePart::AddMapped(TGPGraphicsPath* Path, const PartTMap& Map) const
{
    Path->AddLine(Map(FPs), Map(FPe));
}

void TGPPolyLinePart::AddPath(TGPGraphicsPath* Path, double Width, double Height) const
{
    AddMapped(Path, PartScaleMap(Width, Height));
}

void TGPPolyLinePart::AddPath(TGPGraphicsPath* Path, const TGPRectF& OutRect) const
{
    AddMapped(Path, PartRectMap(OutRect));
}

// Previews the line with a moved start while the part itself stays unchanged; the other DrawMove
// methods follow the same rule.
void TGPPolyLinePart::DrawMoveSPoint(TGPGraphics* Graphics, const TGPPointF& NewPos) const
{
    if (EditPointPen)
        Graphics->DrawLine(EditPointPen, NewPos, FPe);
}

void TGPPolyLinePart::DrawMoveEPoint(TGPGraphics* Graphics, const TGPPointF& NewPos) const
{
    if (EditPointPen)
        Graphics->DrawLine(EditPointPen, FPs, NewPos);
}

void TGPPolyLinePart::DrawPoints(TGPGraphics* Graphics, float Scale, bool Selected) const
{
    TGPPolyBasisPart::DrawPoints(Graphics, Scale, Selected);
    if (!Selected || !EditGuidePen)
        return;
    EditGuidePen->SetWidth(1.0f / Scale);
    Graphics->DrawLine(EditGuidePen, FPs, FPe);
}

// ---------------------------------------------------------------- one control point

TGPPolyBezier3Part::TGPPolyBezier3Part(const TGPPointF& P1, const TGPPointF& P2, TGPExtPolygon* Parent)
    : TGPPolyBezier3Part(P1, MidPointF(P1, P2), P2, Parent)
{}

// The form without a control point passes the middle of the two ends as SP, so such a part starts
// out straight.
TGPPolyBezier3Part::TGPPolyBezier3Part(const TGPPointF& P1, const TGPPointF& SP, const TGPPointF& P2,
                                       TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptBezier3, Parent), FSP(SP)
{
    FPs = P1;
    FPe = P2;
    UpdatePath();
}

TGPPolyBezier3Part::TGPPolyBezier3Part(const TGPPolyBasisPart& From)
    : TGPPolyBasisPart(pptBezier3, From.Parent())
{
    FPs = From.Ps();
    FPe = From.Pe();
    switch (From.PartType()) {
    case pptBezier3:
        FSP = static_cast<const TGPPolyBezier3Part&>(From).SP();
        break;
    case pptBezier4:
        // One control point has to stand for two, so the first is kept and the second is lost.
        FSP = static_cast<const TGPPolyBezier4Part&>(From).SP1();
        break;
    default:
        // Lines and curves land here. The middle of the ends gives a straight segment, and a
        // curve's inner points are not carried over.
        FSP = MidPointF(FPs, FPe);
        break;
    }
    UpdatePath();
}

TGPPolyBezier3Part::TGPPolyBezier3Part(TReader& Reader, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptBezier3, Parent)
{
    Read(Reader);
    UpdatePath();
}

TGPPolyBezier3Part::TGPPolyBezier3Part(const TGPPolyBezier3Part& Source, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptBezier3, Parent ? Parent : Source.Parent())
{
    Copy(Source);
}

std::unique_ptr<TGPPolyBasisPart> TGPPolyBezier3Part::Clone(TGPExtPolygon* Parent) const
{
    return std::make_unique<TGPPolyBezier3Part>(*this, Parent);
}

void TGPPolyBezier3Part::Copy(const TGPPolyBezier3Part& Source)
{
    TGPPolyBasisPart::Copy(Source);
    FSP = Source.FSP;
    UpdatePath();
}

void TGPPolyBezier3Part::SetSP(const TGPPointF& Value)
{
    if (Value == FSP)
        return;
    FSP = Value;
    UpdatePath();
}

// Derives the control point from the middle of the ends, ignoring the old one, and stretches its
// distance from the centre 0.5, 0.5. A middle of 0.5, 0.25 with RelFromCenter 2 gives 0.5, 0.0; a
// factor of 1 gives the middle itself. When the ends lie opposite each other, the middle is the
// centre and no factor moves it.
void TGPPolyBezier3Part::ChangeSP(double RelFromCenter)
{
    const TGPPointF m = MidPoint();
    FSP = {float(0.5 + (m.X - 0.5) * RelFromCenter), float(0.5 + (m.Y - 0.5) * RelFromCenter)};
    UpdatePath();
}

void TGPPolyBezier3Part::Normalize(double Left, double Top, double Width, double Height)
{
    // The control point goes first because the base call ends with the path rebuild, which has to
    // see it in the new coordinates.
    PartNormalizeP(FSP, Left, Top, Width, Height);
    TGPPolyBasisPart::Normalize(Left, Top, Width, Height);
}

void TGPPolyBezier3Part::RotateAround(double Cx, double Cy, double SinA, double CosA)
{
    TGPPolyBasisPart::RotateAround(Cx, Cy, SinA, CosA);
    PartRotateP(FSP, Cx, Cy, SinA, CosA);
}

void TGPPolyBezier3Part::AddMapped(TGPGraphicsPath* Path, const PartTMap& Map) const
{
    // The single point serves as both handles of a cubic, which bends more than a true quadratic:
    // with ends at Y 0 and the point at Y 8, the middle of the curve is at 8 * 6 / 8 = 6, not 4.
    // The previews below must pass the point twice as well to match.
    const TGPPointF sp = Map(FSP);
    Path->AddBezier(Map(FPs), sp, sp, Map(FPe));
}

void TGPPolyBezier3Part::AddPath(TGPGraphicsPath* Path, double Width, double Height) const
{
    AddMapped(Path, PartScaleMap(Width, Height));
}

void TGPPolyBezier3Part::AddPath(TGPGraphicsPath* Path, const TGPRectF& OutRect) const
{
    AddMapped(Path, PartRectMap(OutRect));
}

void TGPPolyBezier3Part::DrawMoveCtrlPoint(TGPGraphics* Graphics, int32_t, const TGPPointF& NewPos,
                                           float Scale) const
{
    PartSetGuide(0xFF0000FFu, Scale);
    if (EditGuidePen) {
        // The one control point shapes both ends, so a guide line runs to each of them. The guides
        // are blue while dragging and grey in DrawPoints.
        Graphics->DrawLine(EditGuidePen, FPs, NewPos);
        Graphics->DrawLine(EditGuidePen, FPe, NewPos);
    }
    PartDrawHandle(Graphics, NewPos, Scale, EditPointPen);
    PartStrokeWith(Graphics, EditPointPen,
                   [&](TGPGraphicsPath& p) { p.AddBezier(FPs, NewPos, NewPos, FPe); });
}

void TGPPolyBezier3Part::DrawMoveSPoint(TGPGraphics* Graphics, const TGPPointF& NewPos) const
{
    PartStrokeWith(Graphics, EditPointPen, [&](TGPGraphicsPath& p) { p.AddBezier(NewPos, FSP, FSP, FPe); });
}

void TGPPolyBezier3Part::DrawMoveEPoint(TGPGraphics* Graphics, const TGPPointF& NewPos) const
{
    PartStrokeWith(Graphics, EditPointPen, [&](TGPGraphicsPath& p) { p.AddBezier(FPs, FSP, FSP, NewPos); });
}

void TGPPolyBezier3Part::DrawPoints(TGPGraphics* Graphics, float Scale, bool Selected) const
{
    TGPPolyBasisPart::DrawPoints(Graphics, Scale, Selected);
    if (!Selected)
        return;
    PartSetGuide(0xFF808080u, Scale);
    if (EditGuidePen) {
        Graphics->DrawLine(EditGuidePen, FPs, FSP);
        Graphics->DrawLine(EditGuidePen, FPe, FSP);
    }
    PartDrawWhiteHandle(Graphics, FSP, Scale);
}

int32_t TGPPolyBezier3Part::HitCtrlPtIndex(float X, float Y) const
{
    // The sole control point has index 0, so a caller must compare with -1 and not test for zero.
    return PartCtrlHit(FSP, X, Y) ? 0 : -1;
}

void TGPPolyBezier3Part::MoveAndSize(double OffsetX, double OffsetY, double MoveX, double MoveY,
                                     double ScaleX, double ScaleY)
{
    // Has to come before the base call, which rebuilds the path.
    PartMoveSizeP(FSP, OffsetX, OffsetY, MoveX, MoveY, ScaleX, ScaleY);
    TGPPolyBasisPart::MoveAndSize(OffsetX, OffsetY, MoveX, MoveY, ScaleX, ScaleY);
}

void TGPPolyBezier3Part::MoveCtrlPointTo(int32_t, const TGPPointF& NewPos)
{
    FSP = NewPos;
    UpdatePath();
}

void TGPPolyBezier3Part::SpiegelnHorz(const TGPRectF& Bounds)
{
    MirrorX(FSP, Bounds);
    TGPPolyBasisPart::SpiegelnHorz(Bounds);
}

void TGPPolyBezier3Part::SpiegelnVert(const TGPRectF& Bounds)
{
    MirrorY(FSP, Bounds);
    TGPPolyBasisPart::SpiegelnVert(Bounds);
}

void TGPPolyBezier3Part::Read(TReader& Reader)
{
    TGPPolyBasisPart::Read(Reader);
    // The control point follows both ends in the record, in the order that Write uses.
    FSP = PartReadPoint(Reader);
}

void TGPPolyBezier3Part::Write(TWriter& Writer) const
{
    TGPPolyBasisPart::Write(Writer);
    PartWritePoint(Writer, FSP);
}

// ---------------------------------------------------------------- two control points

TGPPolyBezier4Part::TGPPolyBezier4Part(const TGPPointF& P1, const TGPPointF& S1, const TGPPointF& S2,
                                       const TGPPointF& P2, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptBezier4, Parent), FSP1(S1), FSP2(S2)
{
    FPs = P1;
    FPe = P2;
    UpdatePath();
}

TGPPolyBezier4Part::TGPPolyBezier4Part(const TGPPolyBasisPart& From)
    : TGPPolyBasisPart(pptBezier4, From.Parent())
{
    FPs = From.Ps();
    FPe = From.Pe();
    switch (From.PartType()) {
    case pptBezier3:
        // With both handles on the same point the shape stays exactly as it was, because the
        // one-point kind also passes its point twice.
        FSP1 = FSP2 = static_cast<const TGPPolyBezier3Part&>(From).SP();
        break;
    case pptBezier4:
        FSP1 = static_cast<const TGPPolyBezier4Part&>(From).SP1();
        FSP2 = static_cast<const TGPPolyBezier4Part&>(From).SP2();
        break;
    default:
        // Lines and curves get handles at one and two thirds of the way between the ends, which
        // draws a straight segment and still gives two separate handles to grab.
        FSP1 = PartThirds(FPs, FPe, true);
        FSP2 = PartThirds(FPs, FPe, false);
        break;
    }
    UpdatePath();
}

TGPPolyBezier4Part::TGPPolyBezier4Part(TReader& Reader, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptBezier4, Parent)
{
    Read(Reader);
    UpdatePath();
}

TGPPolyBezier4Part::TGPPolyBezier4Part(const TGPPolyBezier4Part& Source, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptBezier4, Parent ? Parent : Source.Parent())
{
    Copy(Source);
}

std::unique_ptr<TGPPolyBasisPart> TGPPolyBezier4Part::Clone(TGPExtPolygon* Parent) const
{
    return std::make_unique<TGPPolyBezier4Part>(*this, Parent);
}

void TGPPolyBezier4Part::Copy(const TGPPolyBezier4Part& Source)
{
    TGPPolyBasisPart::Copy(Source);
    FSP1 = Source.FSP1;
    FSP2 = Source.FSP2;
    UpdatePath();
}

void TGPPolyBezier4Part::SetSP1(const TGPPointF& Value)
{
    if (Value == FSP1)
        return;
    FSP1 = Value;
    UpdatePath();
}

void TGPPolyBezier4Part::SetSP2(const TGPPointF& Value)
{
    if (Value == FSP2)
        return;
    FSP2 = Value;
    UpdatePath();
}

void TGPPolyBezier4Part::Normalize(double Left, double Top, double Width, double Height)
{
    // Both handles are converted before the base call rebuilds the path.
    PartNormalizeP(FSP1, Left, Top, Width, Height);
    PartNormalizeP(FSP2, Left, Top, Width, Height);
    TGPPolyBasisPart::Normalize(Left, Top, Width, Height);
}

void TGPPolyBezier4Part::RotateAround(double Cx, double Cy, double SinA, double CosA)
{
    TGPPolyBasisPart::RotateAround(Cx, Cy, SinA, CosA);
    PartRotateP(FSP1, Cx, Cy, SinA, CosA);
    PartRotateP(FSP2, Cx, Cy, SinA, CosA);
}

void TGPPolyBezier4Part::AddMapped(TGPGraphicsPath* Path, const PartTMap& Map) const
{
    Path->AddBezier(Map(FPs), Map(FSP1), Map(FSP2), Map(FPe));
}

void TGPPolyBezier4Part::AddPath(TGPGraphicsPath* Path, double Width, double Height) const
{
    AddMapped(Path, PartScaleMap(Width, Height));
}

void TGPPolyBezier4Part::AddPath(TGPGraphicsPath* Path, const TGPRectF& OutRect) const
{
    AddMapped(Path, PartRectMap(OutRect));
}

void TGPPolyBezier4Part::DrawMoveCtrlPoint(TGPGraphics* Graphics, int32_t CtrlPtIdx, const TGPPointF& NewPos,
                                           float Scale) const
{
    PartSetGuide(0xFF0000FFu, Scale);
    if (EditGuidePen) {
        // Each handle belongs to one end: index 1 is tied to the start and index 2 to the end.
        if (CtrlPtIdx == 1)
            Graphics->DrawLine(EditGuidePen, FPs, NewPos);
        else if (CtrlPtIdx == 2)
            Graphics->DrawLine(EditGuidePen, FPe, NewPos);
    }
    PartDrawHandle(Graphics, NewPos, Scale, EditPointPen);
    // The dragged handle is replaced by NewPos while the other keeps its stored place, so the
    // preview shows the shape that MoveCtrlPointTo would produce.
    PartStrokeWith(Graphics, EditPointPen, [&](TGPGraphicsPath& p) {
        if (CtrlPtIdx == 1)
            p.AddBezier(FPs, NewPos, FSP2, FPe);
        else
            p.AddBezier(FPs, FSP1, NewPos, FPe);
    });
}

void TGPPolyBezier4Part::DrawMoveSPoint(TGPGraphics* Graphics, const TGPPointF& NewPos) const
{
    PartStrokeWith(Graphics, EditPointPen, [&](TGPGraphicsPath& p) { p.AddBezier(NewPos, FSP1, FSP2, FPe); });
}

void TGPPolyBezier4Part::DrawMoveEPoint(TGPGraphics* Graphics, const TGPPointF& NewPos) const
{
    PartStrokeWith(Graphics, EditPointPen, [&](TGPGraphicsPath& p) { p.AddBezier(FPs, FSP1, FSP2, NewPos); });
}

void TGPPolyBezier4Part::DrawPoints(TGPGraphics* Graphics, float Scale, bool Selected) const
{
    TGPPolyBasisPart::DrawPoints(Graphics, Scale, Selected);
    if (!Selected)
        return;
    PartSetGuide(0xFF808080u, Scale);
    if (EditGuidePen) {
        Graphics->DrawLine(EditGuidePen, FPs, FSP1);
        Graphics->DrawLine(EditGuidePen, FPe, FSP2);
    }
    PartDrawWhiteHandle(Graphics, FSP1, Scale);
    PartDrawWhiteHandle(Graphics, FSP2, Scale);
}

int32_t TGPPolyBezier4Part::HitCtrlPtIndex(float X, float Y) const
{
    // The first handle wins when both are in reach, for instance right after a conversion from the
    // one-point kind, where they coincide. Dragging it away uncovers the second.
    if (PartCtrlHit(FSP1, X, Y))
        return 1;
    if (PartCtrlHit(FSP2, X, Y))
        return 2;
    return -1;
}

void TGPPolyBezier4Part::MoveAndSize(double OffsetX, double OffsetY, double MoveX, double MoveY,
                                     double ScaleX, double ScaleY)
{
    PartMoveSizeP(FSP1, OffsetX, OffsetY, MoveX, MoveY, ScaleX, ScaleY);
    PartMoveSizeP(FSP2, OffsetX, OffsetY, MoveX, MoveY, ScaleX, ScaleY);
    TGPPolyBasisPart::MoveAndSize(OffsetX, OffsetY, MoveX, MoveY, ScaleX, ScaleY);
}

void TGPPolyBezier4Part::MoveCtrlPointTo(int32_t CtrlPtIdx, const TGPPointF& NewPos)
{
    // An index other than 1 or 2 moves nothing, though the path is still rebuilt.
    if (CtrlPtIdx == 1)
        FSP1 = NewPos;
    else if (CtrlPtIdx == 2)
        FSP2 = NewPos;
    UpdatePath();
}

void TGPPolyBezier4Part::SpiegelnHorz(const TGPRectF& Bounds)
{
    MirrorX(FSP1, Bounds);
    MirrorX(FSP2, Bounds);
    TGPPolyBasisPart::SpiegelnHorz(Bounds);
}

void TGPPolyBezier4Part::SpiegelnVert(const TGPRectF& Bounds)
{
    MirrorY(FSP1, Bounds);
    MirrorY(FSP2, Bounds);
    TGPPolyBasisPart::SpiegelnVert(Bounds);
}

void TGPPolyBezier4Part::Read(TReader& Reader)
{
    TGPPolyBasisPart::Read(Reader);
    // First handle, then second; swapping them would bend the segment differently, so the order
    // must stay in step with Write.
    FSP1 = PartReadPoint(Reader);
    FSP2 = PartReadPoint(Reader);
}

void TGPPolyBezier4Part::Write(TWriter& Writer) const
{
    TGPPolyBasisPart::Write(Writer);
    PartWritePoint(Writer, FSP1);
    PartWritePoint(Writer, FSP2);
}

// ---------------------------------------------------------------- curve

TGPPolyCurvePart::TGPPolyCurvePart(const TGPPointF& P1, const TGPPointF& P2, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptCurve, Parent), FPoints{P1, P2}
{
    FPs = P1;
    FPe = P2;
    UpdatePath();
}

TGPPolyCurvePart::TGPPolyCurvePart(const TPointFDynArray& Points, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptCurve, Parent), FPoints(Points)
{
    // Brings the list to the two points a curve needs. An empty list gets a default point and then
    // a copy of it, and a single point is doubled, so front and back below are valid.
    if (FPoints.empty())
        FPoints.push_back({});
    if (FPoints.size() < 2)
        FPoints.push_back(FPoints.front());
    FPs = FPoints.front();
    FPe = FPoints.back();
    UpdatePath();
}

TGPPolyCurvePart::TGPPolyCurvePart(const TGPGraphicsPath* FromPath, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptCurve, Parent)
{
    // Also sets both ends. When the path is null or has fewer than two points, they keep their
    // default values.
    SetFromFlattened(FromPath);
    UpdatePath();
}

TGPPolyCurvePart::TGPPolyCurvePart(const TGPPolyBasisPart& From) : TGPPolyBasisPart(pptCurve, From.Parent())
{
    // The ends are set before the switch because SetFromFlattened falls back on them.
    FPs = From.Ps();
    FPe = From.Pe();
    switch (From.PartType()) {
    case pptLine:
        FPoints = {FPs, FPe};
        break;
    case pptCurve:
        FPoints = static_cast<const TGPPolyCurvePart&>(From).CtrlPoints();
        break;
    default:
        // Both Bezier kinds come here. Their handles do not lie on the outline, so points of the
        // flattened path are used instead of the control points.
        SetFromFlattened(From.Path());
        break;
    }
    UpdatePath();
}

TGPPolyCurvePart::TGPPolyCurvePart(TReader& Reader, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptCurve, Parent)
{
    Read(Reader);
    UpdatePath();
}

TGPPolyCurvePart::TGPPolyCurvePart(const TGPPolyCurvePart& Source, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptCurve, Parent ? Parent : Source.Parent())
{
    Copy(Source);
}

// Turns a path into a list of points lying on or near its outline. Only coordinates are taken, not
// point types, so a path of several figures would be joined into one curve.
void TGPPolyCurvePart::SetFromFlattened(const TGPGraphicsPath* Source)
{
    FPoints.clear();
    if (Source) {
        // Flatten changes a path in place, so it works on a clone; the source may be the cached
        // path of another part.
        std::unique_ptr<TGPGraphicsPath> copy(Source->Clone());
        // The second argument is the greatest distance allowed between the curve and its line
        // segments; a larger value gives fewer points.
        copy->Flatten(nullptr, 2.0f);
        FPoints.resize(size_t(copy->GetPointCount()));
        if (!FPoints.empty())
            copy->GetPathPoints(FPoints.data(), int32_t(FPoints.size()));
    }
    // Too few points leave the ends as they were and form a two-point curve from them.
    if (FPoints.size() < 2) {
        FPoints = {FPs, FPe};
        return;
    }
    FPs = FPoints.front();
    FPe = FPoints.back();
}

std::unique_ptr<TGPPolyBasisPart> TGPPolyCurvePart::Clone(TGPExtPolygon* Parent) const
{
    return std::make_unique<TGPPolyCurvePart>(*this, Parent);
}

void TGPPolyCurvePart::Copy(const TGPPolyCurvePart& Source)
{
    TGPPolyBasisPart::Copy(Source);
    FPoints = Source.FPoints;
    UpdatePath();
}

// Index is the position the new point will have. An index equal to the count appends, and anything
// outside that range is ignored.
void TGPPolyCurvePart::AddPoint(float X, float Y, int32_t Index)
{
    if (Index < 0 || size_t(Index) > FPoints.size())
        return;
    FPoints.insert(FPoints.begin() + Index, TGPPointF{X, Y});
    UpdatePath();
}

void TGPPolyCurvePart::DelPoint(int32_t Index)
{
    // The last two points cannot be deleted, which keeps the list long enough for a curve and for
    // the front and back accesses elsewhere.
    if (Index < 0 || size_t(Index) >= FPoints.size() || FPoints.size() <= 2)
        return;
    FPoints.erase(FPoints.begin() + Index);
    UpdatePath();
}

void TGPPolyCurvePart::Normalize(double Left, double Top, double Width, double Height)
{
    // The list holds the ends too, while the base keeps separate copies of them. Both get the same
    // arithmetic, so ends that matched before still match afterwards.
    for (TGPPointF& p : FPoints)
        PartNormalizeP(p, Left, Top, Width, Height);
    TGPPolyBasisPart::Normalize(Left, Top, Width, Height);
}

void TGPPolyCurvePart::RotateAround(double Cx, double Cy, double SinA, double CosA)
{
    TGPPolyBasisPart::RotateAround(Cx, Cy, SinA, CosA);
    for (TGPPointF& p : FPoints)
        PartRotateP(p, Cx, Cy, SinA, CosA);
}

void TGPPolyCurvePart::AddMapped(TGPGraphicsPath* Path, const PartTMap& Map) const
{
    TPointFDynArray mapped;
    mapped.reserve(FPoints.size());
    for (const TGPPointF& p : FPoints)
        mapped.push_back(Map(p));
    // The spline passes through each listed point, with 0.5 as its tension. The previews use the
    // same tension so that they agree with the final outline.
    if (mapped.size() >= 2)
        Path->AddCurve(mapped.data(), int32_t(mapped.size()), 0.5f);
}

void TGPPolyCurvePart::AddPath(TGPGraphicsPath* Path, double Width, double Height) const
{
    AddMapped(Path, PartScaleMap(Width, Height));
}

void TGPPolyCurvePart::AddPath(TGPGraphicsPath* Path, const TGPRectF& OutRect) const
{
    AddMapped(Path, PartRectMap(OutRect));
}

void TGPPolyCurvePart::DrawMoveCtrlPoint(TGPGraphics* Graphics, int32_t CtrlPtIdx, const TGPPointF& NewPos,
                                         float Scale) const
{
    PartDrawHandle(Graphics, NewPos, Scale, EditPointPen);
    // The handle is already drawn at this point, so an invalid index still shows the marker but no
    // curve.
    if (CtrlPtIdx < 0 || size_t(CtrlPtIdx) >= FPoints.size())
        return;
    // The preview works on a copy of the list, which leaves the part unchanged until
    // MoveCtrlPointTo is called.
    TPointFDynArray pts = FPoints;
    pts[size_t(CtrlPtIdx)] = NewPos;
    PartStrokeWith(Graphics, EditPointPen,
                   [&](TGPGraphicsPath& p) { p.AddCurve(pts.data(), int32_t(pts.size()), 0.5f); });
}

void TGPPolyCurvePart::DrawMoveSPoint(TGPGraphics* Graphics, const TGPPointF& NewPos) const
{
    TPointFDynArray pts = FPoints;
    // Relies on the list not being empty, which the constructors, Read, DelPoint and CutAfter
    // uphold by keeping at least two points.
    pts.front() = NewPos;
    PartStrokeWith(Graphics, EditPointPen,
                   [&](TGPGraphicsPath& p) { p.AddCurve(pts.data(), int32_t(pts.size()), 0.5f); });
}

void TGPPolyCurvePart::DrawMoveEPoint(TGPGraphics* Graphics, const TGPPointF& NewPos) const
{
    TPointFDynArray pts = FPoints;
    pts.back() = NewPos;
    PartStrokeWith(Graphics, EditPointPen,
                   [&](TGPGraphicsPath& p) { p.AddCurve(pts.data(), int32_t(pts.size()), 0.5f); });
}

void TGPPolyCurvePart::DrawPoints(TGPGraphics* Graphics, float Scale, bool Selected) const
{
    TGPPolyBasisPart::DrawPoints(Graphics, Scale, Selected);
    if (!Selected)
        return;
    // The first and last points are left out because the base has marked the ends. Writing i + 1 <
    // size rather than i < size - 1 avoids unsigned wrap-around on an empty list.
    for (size_t i = 1; i + 1 < FPoints.size(); ++i)
        PartDrawWhiteHandle(Graphics, FPoints[i], Scale);
}

int32_t TGPPolyCurvePart::HitCtrlPtIndex(float X, float Y) const
{
    // Only inner points count, since the ends have their own tests. The first match in list order
    // wins where points lie close together.
    for (size_t i = 1; i + 1 < FPoints.size(); ++i)
        if (PartCtrlHit(FPoints[i], X, Y))
            return int32_t(i);
    return -1;
}

// Finds which stretch between two neighbouring points was hit. The result i means the stretch from
// point i to point i + 1, so a point inserted there belongs at index i + 1.
int32_t TGPPolyCurvePart::HitCurvePartIndex(float X, float Y) const
{
    const int32_t count = FPath->GetPointCount();
    TPointFDynArray pts(size_t(std::max(count, 0)));
    if (count > 0)
        FPath->GetPathPoints(pts.data(), count);
    // The cached spline is stored as Beziers that share their joints: 4 listed points give 3 * 3 +
    // 1 = 10 path points, and stretches 0, 1 and 2 use points 0 to 3, 3 to 6 and 6 to 9. The
    // second condition stops before reading past the path's points.
    for (int32_t i = 0; i + 1 < int32_t(FPoints.size()) && 3 * i + 3 < count; ++i) {
        TGPGraphicsPath segment;
        segment.AddBezier(pts[size_t(3 * i)], pts[size_t(3 * i + 1)], pts[size_t(3 * i + 2)],
                          pts[size_t(3 * i + 3)]);
        if (segment.IsOutlineVisible(X, Y, &PartHitPen()))
            return i;
    }
    return -1;
}

void TGPPolyCurvePart::MoveAndSize(double OffsetX, double OffsetY, double MoveX, double MoveY, double ScaleX,
                                   double ScaleY)
{
    for (TGPPointF& p : FPoints)
        PartMoveSizeP(p, OffsetX, OffsetY, MoveX, MoveY, ScaleX, ScaleY);
    TGPPolyBasisPart::MoveAndSize(OffsetX, OffsetY, MoveX, MoveY, ScaleX, ScaleY);
}

void TGPPolyCurvePart::MoveCtrlPointTo(int32_t CtrlPtIdx, const TGPPointF& NewPos)
{
    if (CtrlPtIdx < 0 || size_t(CtrlPtIdx) >= FPoints.size())
        return;
    FPoints[size_t(CtrlPtIdx)] = NewPos;
    UpdatePath();
}

void TGPPolyCurvePart::MoveSPointTo(const TGPPointF& NewPos)
{
    // The list is what the path is built from, so it must change before the base call sets FPs and
    // rebuilds.
    FPoints.front() = NewPos;
    TGPPolyBasisPart::MoveSPointTo(NewPos);
}

void TGPPolyCurvePart::MoveEPointTo(const TGPPointF& NewPos)
{
    // As with the start, the list entry goes first; the base then updates its own copy of the end.
    FPoints.back() = NewPos;
    TGPPolyBasisPart::MoveEPointTo(NewPos);
}

void TGPPolyCurvePart::SpiegelnHorz(const TGPRectF& Bounds)
{
    for (TGPPointF& p : FPoints)
        MirrorX(p, Bounds);
    TGPPolyBasisPart::SpiegelnHorz(Bounds);
}

void TGPPolyCurvePart::SpiegelnVert(const TGPRectF& Bounds)
{
    for (TGPPointF& p : FPoints)
        MirrorY(p, Bounds);
    TGPPolyBasisPart::SpiegelnVert(Bounds);
}

void TGPPolyCurvePart::Read(TReader& Reader)
{
    TGPPolyBasisPart::Read(Reader);
    const int32_t count = Reader.ReadInteger();
    // A point is two values of at least two bytes each, hence 4. A negative or impossible count
    // throws before any memory is reserved.
    PartCheckCount(Reader, count, 4);
    TPointFDynArray pts;
    // The cap matters when the remaining length is unknown: a count of a million reserves room for
    // 4096 points, and the list grows only as points really arrive.
    pts.reserve(size_t(std::min(count, 4096)));
    for (int32_t i = 0; i < count; ++i)
        pts.push_back(PartReadPoint(Reader));
    // A record with no point or a single one is accepted, and the ends read before replace its
    // list.
    if (pts.size() < 2)
        pts = {FPs, FPe};
    // Assigned after the loop, so a failing read leaves the old list in place, although the ends
    // have been overwritten by then.
    FPoints = std::move(pts);
}

void TGPPolyCurvePart::Write(TWriter& Writer) const
{
    TGPPolyBasisPart::Write(Writer);
    // The count must precede the points, because Read uses it both for its check and for its loop.
    Writer.WriteInteger(int32_t(FPoints.size()));
    for (const TGPPointF& p : FPoints)
        PartWritePoint(Writer, p);
}

// Keeps the points up to and including Index and makes that one the new end: Index 2 on five
// points leaves three. Index 0 is ignored because a single point would remain, and the last index
// changes nothing in the list.
void TGPPolyCurvePart::CutAfter(int32_t Index)
{
    if (Index < 1 || size_t(Index) >= FPoints.size())
        return;
    FPoints.resize(size_t(Index) + 1);
    FPe = FPoints.back();
    UpdatePath();
}
