// The outline: construction, paths, adjust values, transforms and record; the
// form dispatcher with its tables, the ring builders and the border lists.
#include "shapes/GdiPExtDraw.h"
#include "shapes/GdiPExtThumbnails.h"

#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/ObjPool.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------- set-up

TGPPen* EditHitPen = nullptr;
TGPPen* EditLinePen = nullptr;
TGPPen* EditPointPen = nullptr;
TGPPen* EditGuidePen = nullptr;

namespace {
// Counts open InitializeShapeModel calls, so several users can share the one set of pens and the
// thumbnails.
int OutlineShapeModelUsers = 0;
}

// Calls nest and must be paired with FinalizeShapeModel. After two calls here, the first finalize
// takes the count from 2 to 1 and keeps the pens; the second frees them.
void InitializeShapeModel()
{
    if (OutlineShapeModelUsers++ > 0)
        return;
    EditHitPen = new TGPPen(0xFF000000u, 5);
    EditLinePen = new TGPPen(0xFFFFFFFFu, 1);
    EditPointPen = new TGPPen(0xFFFF0000u, 1);
    EditGuidePen = new TGPPen(0xFFFFFFFFu, 1);
    EditGuidePen->SetDashStyle(DashStyleDash);
    RegisterShapeCursors();
    ShapeThumbnails = new TGPPolygonBitmaps;
}

void FinalizeShapeModel()
{
    // The zero test comes first so that an unmatched call returns without pushing the count below
    // zero, which would make the next InitializeShapeModel miscount.
    if (OutlineShapeModelUsers == 0 || --OutlineShapeModelUsers > 0)
        return;
    delete ShapeThumbnails;
    ShapeThumbnails = nullptr;
    // The loop walks the addresses of the globals rather than their values, so each global itself
    // goes back to null and a later initialize can start afresh.
    for (TGPPen** pen : {&EditGuidePen, &EditPointPen, &EditLinePen, &EditHitPen}) {
        delete *pen;
        *pen = nullptr;
    }
}

// ---------------------------------------------------------------- form tables

const std::array<uint16_t, 60> CompositeShapeForms = {
    126, 163, 164, 165, 169, 175, 187, 188, 195, 196, 338, 339, 340, 341, 342, 343, 344, 345, 346, 347,
    348, 349, 350, 351, 352, 353, 354, 355, 356, 357, 358, 359, 360, 361, 362, 363, 364, 365, 366, 367,
    368, 369, 370, 371, 372, 373, 374, 375, 376, 377, 378, 379, 380, 381, 412, 413, 414, 416, 419, 428};

// The binary search needs CompositeShapeForms in ascending order. A new number has to go in at its
// sorted place, and the array size has to grow with it.
bool IsCompositeForm(int32_t ClipForm)
{
    return std::binary_search(CompositeShapeForms.begin(), CompositeShapeForms.end(), ClipForm);
}

// Splits the composite list at 381: form 381 gives true, while 412 and the higher entries are
// composite but give false.
bool HasOwnInnerContours(int32_t ClipForm)
{
    return IsCompositeForm(ClipForm) && ClipForm <= 381;
}

namespace {

// One slot for each number from 0 to esfMaxForm, so a form number indexes the tables directly.
constexpr int32_t OutlineFormCount = int32_t(esfMaxForm) + 1;

// The table is a function-local static, so it exists by the first registration, whichever unit
// that comes from. Slots start as null, which means that no builder is registered; only the
// rectangle is filled in here.
std::array<TShapeFormBuilder, OutlineFormCount>& OutlineSingleBuilders()
{
    static std::array<TShapeFormBuilder, OutlineFormCount> table = [] {
        std::array<TShapeFormBuilder, OutlineFormCount> t{};
        t[esfRectangle] = [](TGPExtPolygon& p) { p.BuildRectangle(); };
        return t;
    }();
    return table;
}

std::array<TCompositeFormBuilder, OutlineFormCount>& OutlineCompositeBuilders()
{
    static std::array<TCompositeFormBuilder, OutlineFormCount> table{};
    return table;
}

std::array<TAlterValuesProc, OutlineFormCount>& OutlineAlterProcs()
{
    static std::array<TAlterValuesProc, OutlineFormCount> table{};
    return table;
}

// Accepts 1 to esfMaxForm - 1. Both 0 and esfMaxForm are refused although the tables have slots
// for them, so a number that passes is a valid index.
bool OutlineIsPredefined(int32_t ClipForm)
{
    return ClipForm >= 1 && ClipForm < int32_t(esfMaxForm);
}

// Every value takes at least two bytes.
void OutlineCheckCount(TReader& Reader, int32_t Count, int32_t BytesPerItem)
{
    // A negative result skips the size test and leaves only the sign test. The product is taken in
    // 64 bits so that a huge count can't wrap round and pass. With 500 bytes known to remain, 250
    // items of two bytes pass and 251 throw.
    const qint64 known = Reader.KnownRemaining();
    if (Count < 0 || (known >= 0 && qint64(Count) * BytesPerItem > known))
        ThrowStreamReadError();
}

TIntegerDynArray OutlineReadIndexList(TReader& Reader)
{
    const int32_t count = Reader.ReadInteger();
    OutlineCheckCount(Reader, count, 2);
    TIntegerDynArray list;
    // The count may be unchecked when the remaining length isn't known, so at most 4096 entries
    // are reserved up front and the list grows beyond that only as values are really read.
    list.reserve(size_t(std::min(count, 4096)));
    for (int32_t i = 0; i < count; ++i)
        list.push_back(Reader.ReadInteger());
    return list;
}

void OutlineWriteIndexList(TWriter& Writer, const TIntegerDynArray& List)
{
    Writer.WriteInteger(int32_t(List.size()));
    for (int32_t index : List)
        Writer.WriteInteger(index);
}

// Works in the unit square around (0.5, 0.5). As Y runs downward, angles grow clockwise from the
// right: radius 0.5 gives (0.5, 0), the top, at -90 degrees and (0.5, 1), the bottom, at 90.
TGPPointF OutlineCirclePoint(double Radius, double AngleDeg)
{
    const double a = AngleDeg * M_PI / 180;
    return {float(0.5 + Radius * std::cos(a)), float(0.5 + Radius * std::sin(a))};
}

} // namespace

void OutlineEnsureGeometricForms()
{
    // The static's initialiser runs the registration once, on the first call.
    // RegisterGeometricForms must not call ShapeFormBuilder or CompositeFormBuilder, because they
    // come back here and re-entering the initialisation of a static is undefined.
    static const bool registered = (RegisterGeometricForms(), true);
    (void)registered;
}

// Returns false for numbers out of range and for composite forms, which belong in the other table.
// Otherwise the latest registration wins, and a null builder empties the slot, so CreateShapeForm
// falls back to the rectangle.
bool RegisterShapeFormBuilder(int32_t ClipForm, TShapeFormBuilder Builder)
{
    if (!OutlineIsPredefined(ClipForm) || IsCompositeForm(ClipForm))
        return false;
    OutlineSingleBuilders()[size_t(ClipForm)] = Builder;
    return true;
}

bool RegisterCompositeFormBuilder(int32_t ClipForm, TCompositeFormBuilder Builder)
{
    // Membership of the composite list is the only test before indexing, so each number in that
    // list has to be below the table size.
    if (!IsCompositeForm(ClipForm))
        return false;
    OutlineCompositeBuilders()[size_t(ClipForm)] = Builder;
    return true;
}

// Unlike the two builder registrations, this takes single and composite forms alike.
bool RegisterAlterValuesProc(int32_t ClipForm, TAlterValuesProc Proc)
{
    if (!OutlineIsPredefined(ClipForm))
        return false;
    OutlineAlterProcs()[size_t(ClipForm)] = Proc;
    return true;
}

// Fills the tables before looking, so callers need no set-up. The result is null for a number out
// of range, a composite form or a form without a builder.
TShapeFormBuilder ShapeFormBuilder(int32_t ClipForm)
{
    OutlineEnsureGeometricForms();
    return OutlineIsPredefined(ClipForm) ? OutlineSingleBuilders()[size_t(ClipForm)] : nullptr;
}

TCompositeFormBuilder CompositeFormBuilder(int32_t ClipForm)
{
    OutlineEnsureGeometricForms();
    return OutlineIsPredefined(ClipForm) ? OutlineCompositeBuilders()[size_t(ClipForm)] : nullptr;
}

// ---------------------------------------------------------------- construction

void TGPExtPolygon::InitEmpty(TGPExtPolygons* Parent)
{
    FParent = Parent;
    FParts = std::make_unique<TObjPool<TGPPolyBasisPart>>(true, false);
    FPath = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
}

// Creates no FPath, so UpdatePath returns at once and Draw and SetClip do nothing. Such an outline
// is used through its parts, for instance with CreateFillPath. The adjust values are set in the
// initialiser list so that the builder already finds them.
TGPExtPolygon::TGPExtPolygon(TGPExtShapeForm ClipForm)
    : FParts(std::make_unique<TObjPool<TGPPolyBasisPart>>(true, false)), FValue1(0.2f), FValue2(0.2f),
      FValue3(0.2f), FValue4(0.2f)
{
    CreateShapeForm(ClipForm);
}

TGPExtPolygon::TGPExtPolygon(TGPExtPolygons* Parent)
{
    InitEmpty(Parent);
}

// The values are stored as fractions just as given, whereas SetAlterValues and SetValue1 to
// SetValue4 take percentages and divide by 100.
TGPExtPolygon::TGPExtPolygon(TGPExtPolygons* Parent, float Value1, float Value2, float Value3, float Value4)
    : FValue1(Value1), FValue2(Value2), FValue3(Value3), FValue4(Value4)
{
    InitEmpty(Parent);
}

TGPExtPolygon::TGPExtPolygon(TGPExtPolygons* Parent, const TGPRectF& RelRect)
{
    InitEmpty(Parent);
    const float r = RelRect.X + RelRect.Width, b = RelRect.Y + RelRect.Height;
    const TGPPointF tl{RelRect.X, RelRect.Y}, tr{r, RelRect.Y}, br{r, b}, bl{RelRect.X, b};
    AddLine(tl, tr);
    AddLine(tr, br);
    AddLine(br, bl);
    AddLine(bl, tl);
    UpdatePath();
}

// Delegation puts the part pool, the path and the values in place before the form builder runs.
// The path is built once, after all parts have been added.
TGPExtPolygon::TGPExtPolygon(TGPExtPolygons* Parent, TGPExtShapeForm ClipForm, float Value1, float Value2,
                             float Value3, float Value4)
    : TGPExtPolygon(Parent, Value1, Value2, Value3, Value4)
{
    CreateShapeForm(ClipForm);
    UpdatePath();
}

// If Read throws, the exception leaves through this constructor: the destructor body doesn't run,
// but the parts and the path are still released by their smart pointers.
TGPExtPolygon::TGPExtPolygon(TGPExtPolygons* Parent, TReader& Reader)
{
    InitEmpty(Parent);
    Read(Reader);
}

TGPExtPolygon::TGPExtPolygon(TGPExtPolygons* Parent, const TGPExtPolygon& Source)
{
    InitEmpty(Parent);
    Copy(Source);
}

TGPExtPolygon::TGPExtPolygon(const TGPExtPolygon& Source, TGPExtPolygons* Parent)
    : TGPExtPolygon(Parent, Source)
{}

TGPExtPolygon::~TGPExtPolygon()
{
    // Runs before the members are destroyed, so the polygon is still whole during the call.
    EditorForgetPolygon(this);
}

int32_t TGPExtPolygon::PartCount() const
{
    return FParts->Count();
}

TGPPolyBasisPart* TGPExtPolygon::Parts(int32_t Index) const
{
    return FParts->Items(Index);
}

// Ownership passes to the pool. The pointer is released only after Add has returned, so a throwing
// Add still leaves the part with Part, which frees it.
void TGPExtPolygon::AppendPart(std::unique_ptr<TGPPolyBasisPart> Part)
{
    FParts->Add(Part.get());
    Part.release();
}

// Zero stands for having no parent; UpdatePath reads it as a sign to leave out the anchors, whose
// sizes are divided by the scale.
float TGPExtPolygon::OwnerScale() const
{
    return FParent ? FParent->Scale() : 0.0f;
}

// ---------------------------------------------------------------- adding parts

void TGPExtPolygon::AddLine(const TGPPointF& Ps, const TGPPointF& Pe)
{
    AppendPart(std::make_unique<TGPPolyLinePart>(Ps, Pe, this));
}

// Joins n points with n - 1 lines. With Close, four corners give three lines plus a closing one,
// while five points that end on the first give four lines and no extra one. Fewer than two points
// add nothing.
void TGPExtPolygon::AddLines(const TGPPointF* Points, int32_t PointCount, bool Close)
{
    if (!Points)
        return;
    for (int32_t i = 1; i < PointCount; ++i)
        AddLine(Points[i - 1], Points[i]);
    if (Close && PointCount > 2 && !(Points[PointCount - 1] == Points[0]))
        AddLine(Points[PointCount - 1], Points[0]);
}

void TGPExtPolygon::AddBeziers(const TGPPointF* Points, int32_t PointCount)
{
    if (!Points || PointCount < 1)
        return;
    // The first point is the start, and each further group of three holds two control points and
    // an end, which becomes the next start. Seven points give two curves; six give one, and the
    // last two points are ignored.
    TGPPointF start = Points[0];
    for (int32_t i = 1; i + 2 < PointCount; i += 3) {
        AppendPart(
            std::make_unique<TGPPolyBezier4Part>(start, Points[i], Points[i + 1], Points[i + 2], this));
        start = Points[i + 2];
    }
}

// Adds no closing part: the path is rebuilt and closed there, while the part list and its indexes
// stay as they are.
void TGPExtPolygon::CloseFigure()
{
    UpdatePath();
}

// ---------------------------------------------------------------- paths

void TGPExtPolygon::UpdatePath(float Scale)
{
    if (!FPath)
        return;
    // The path is rebuilt from the parts in list order. They are added as connected, so GDI+
    // bridges a gap between neighbours with a straight line; the parts therefore have to follow
    // the contour.
    FPath->Reset();
    for (int32_t i = 0; i < FParts->Count(); ++i)
        FPath->AddPath(FParts->Items(i)->Path(), true);
    FPath->CloseFigure();
    FBounds = PathOutlineBounds(FPath.get());
    if (Scale != 0)
        CalcAnchors(Scale);
}

void TGPExtPolygon::UpdatePath()
{
    UpdatePath(OwnerScale());
}

// Dividing by Scale keeps the handles the same size once the drawing is scaled up, so Scale must
// not be zero. For bounds from 0 to 1 at scale 100, a handle is 0.07 wide; the left one runs from
// -0.10 to -0.03 and the right one from 1.03 to 1.10.
void TGPExtPolygon::CalcAnchors(float Scale)
{
    const TGPRectF& b = FBounds;
    const float side = 7 / Scale;
    const float cx = b.X + b.Width / 2 - 4 / Scale, cy = b.Y + b.Height / 2 - 4 / Scale;
    const float left = b.X - 10 / Scale, top = b.Y - 10 / Scale;
    const float right = b.X + b.Width + 3 / Scale, bottom = b.Y + b.Height + 3 / Scale;
    // The order fixes what an FAnchors index means: 0 is the centre, 1 to 3 the top row, 4 to 6
    // the bottom row, 7 the left and 8 the right middle.
    const std::array<TGPPointF, 9> corners = {{{cx, cy},
                                               {left, top},
                                               {cx, top},
                                               {right, top},
                                               {left, bottom},
                                               {cx, bottom},
                                               {right, bottom},
                                               {left, cy},
                                               {right, cy}}};
    for (size_t i = 0; i < corners.size(); ++i)
        FAnchors[i] = {corners[i].X, corners[i].Y, side, side};
}

// Works from the parts and not from FPath, so the stored path and bounds stay untouched and it
// also works for an outline without FPath.
void TGPExtPolygon::AddPath(TGPGraphicsPath* Path, const TGPRectF& OutRect) const
{
    for (int32_t i = 0; i < FParts->Count(); ++i)
        FParts->Items(i)->AddPath(Path, OutRect);
    Path->CloseFigure();
}

std::unique_ptr<TGPGraphicsPath> TGPExtPolygon::CreateFillPath(float Width, float Height) const
{
    auto path = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    for (int32_t i = 0; i < FParts->Count(); ++i)
        FParts->Items(i)->AddPath(path.get(), double(Width), double(Height));
    path->CloseFigure();
    return path;
}

void TGPExtPolygon::DrawToBitmap(TGPGraphicsPath* FillPath, float OutWidth, float OutHeight) const
{
    const std::unique_ptr<TGPGraphicsPath> path = CreateFillPath(OutWidth, OutHeight);
    // Added unconnected, so the outline stays a figure of its own and isn't joined to what
    // FillPath already holds.
    FillPath->AddPath(path.get(), false);
}

// Rebuilds on each call, which also refreshes the bounds and anchors. The polygon keeps ownership
// of the returned path, and the next UpdatePath resets its contents.
TGPGraphicsPath* TGPExtPolygon::GetPath()
{
    UpdatePath();
    return FPath.get();
}

void TGPExtPolygon::GetInnerPath(TGPGraphicsPath* InnerPath, const TGPRectF& OutRect, float Space) const
{
    // The widening is done on a local path, so figures already in InnerPath aren't changed by it.
    TGPGraphicsPath path(FillModeAlternate);
    AddPath(&path, OutRect);
    WidenPathEx(&path, &path, Space, false);
    InnerPath->AddPath(&path, false);
}

void TGPExtPolygon::GetOuterPath(TGPGraphicsPath* OuterPath, const TGPRectF& OutRect, float Space) const
{
    TGPGraphicsPath path(FillModeAlternate);
    AddPath(&path, OutRect);
    WidenPath(&path, &path, Space, false);
    OuterPath->AddPath(&path, false);
}

// The lists aren't checked when they are set or read, so indexes without a part are skipped here.
// The path is left open, as it is one side of the outline and not a closed area.
std::unique_ptr<TGPGraphicsPath> TGPExtPolygon::BorderPath(const TIntegerDynArray& List) const
{
    auto path = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    for (int32_t index : List)
        if (index >= 0 && index < FParts->Count())
            path->AddPath(FParts->Items(index)->Path(), true);
    return path;
}

// The border is collected in the parts' own relative coordinates and then stretched onto OutRect;
// the three methods below do the same for the other sides.
std::unique_ptr<TGPGraphicsPath> TGPExtPolygon::GetTLPath(const TGPRectF& OutRect) const
{
    auto path = BorderPath(FTLParts);
    MovePathTo(path.get(), OutRect);
    return path;
}

std::unique_ptr<TGPGraphicsPath> TGPExtPolygon::GetRLPath(const TGPRectF& OutRect) const
{
    auto path = BorderPath(FRLParts);
    MovePathTo(path.get(), OutRect);
    return path;
}

std::unique_ptr<TGPGraphicsPath> TGPExtPolygon::GetBLPath(const TGPRectF& OutRect) const
{
    auto path = BorderPath(FBLParts);
    MovePathTo(path.get(), OutRect);
    return path;
}

std::unique_ptr<TGPGraphicsPath> TGPExtPolygon::GetLLPath(const TGPRectF& OutRect) const
{
    auto path = BorderPath(FLLParts);
    MovePathTo(path.get(), OutRect);
    return path;
}

// Maps the unit square onto the target: x becomes x * Width + X, and y likewise. For a target at
// (10, 20) of size 200 by 100, the point (0.5, 1) lands on (110, 120).
void TGPExtPolygon::MovePathTo(TGPGraphicsPath* Path, const TGPRectF& TargetRect)
{
    const TGPMatrix matrix(TargetRect.Width, 0, 0, TargetRect.Height, TargetRect.X, TargetRect.Y);
    Path->Transform(&matrix);
}

// FInnerRect holds fractions of the outer rectangle. With {0.1, 0.2, 0.8, 0.6} and an outer
// rectangle at (10, 20) of 200 by 100, the result is at (30, 40) and measures 160 by 60.
TGPRectF TGPExtPolygon::GetInnerRect(const TGPRectF& OutRect) const
{
    return {float(OutRect.X + double(FInnerRect.X) * OutRect.Width),
            float(OutRect.Y + double(FInnerRect.Y) * OutRect.Height),
            float(double(FInnerRect.Width) * OutRect.Width),
            float(double(FInnerRect.Height) * OutRect.Height)};
}

// Draws the path as the last UpdatePath left it; parts added since then don't show yet.
void TGPExtPolygon::Draw(TGPGraphics* Graphics, const TGPPen* Pen) const
{
    if (FPath)
        Graphics->DrawPath(Pen, FPath.get());
}

void TGPExtPolygon::SetClip(TGPGraphics* Graphics) const
{
    if (FPath)
        Graphics->SetClip(FPath.get(), CombineModeReplace);
}

// ---------------------------------------------------------------- adjust values

void TGPExtPolygon::SetAlterValues(float Value)
{
    FValue1 = FValue2 = FValue3 = FValue4 = Value / 100;
    ApplyAlterValues();
}

// Takes percentages, so 20 is stored as 0.2. All four are stored before the procedure is called,
// so it runs once and sees a complete set.
void TGPExtPolygon::SetAlterValues(float Value1, float Value2, float Value3, float Value4)
{
    FValue1 = Value1 / 100;
    FValue2 = Value2 / 100;
    FValue3 = Value3 / 100;
    FValue4 = Value4 / 100;
    ApplyAlterValues();
}

void TGPExtPolygon::SetValue1(float Value)
{
    FValue1 = Value / 100;
    ApplyAlterValues();
}

void TGPExtPolygon::SetValue2(float Value)
{
    FValue2 = Value / 100;
    ApplyAlterValues();
}

void TGPExtPolygon::SetValue3(float Value)
{
    FValue3 = Value / 100;
    ApplyAlterValues();
}

void TGPExtPolygon::SetValue4(float Value)
{
    FValue4 = Value / 100;
    ApplyAlterValues();
}

// A form without a registered procedure just keeps the new values. No UpdatePath follows here, so
// the path changes only if the procedure or the caller rebuilds it.
void TGPExtPolygon::ApplyAlterValues()
{
    if (!OutlineIsPredefined(FClipForm))
        return;
    OutlineEnsureGeometricForms();
    if (const TAlterValuesProc proc = OutlineAlterProcs()[size_t(FClipForm)])
        proc(*this);
}

// Goes by the form of the parent and not by this outline's own FClipForm.
bool TGPExtPolygon::HatDellung() const
{
    if (!FParent)
        return false;
    const int32_t f = FParent->ClipForm();
    return (f >= 6 && f <= 18) || (f >= 113 && f <= 125) || (f >= 143 && f <= 146);
}

// ---------------------------------------------------------------- transforms

void TGPExtPolygon::Rotate(double Angle)
{
    Rotate(Angle, FBounds);
}

void TGPExtPolygon::Rotate(double Angle, const TGPRectF& Bounds)
{
    const TGPPointF c = RectFCenter(Bounds);
    Rotate(Angle, c.X, c.Y);
}

void TGPExtPolygon::Rotate(double Angle, double Cx, double Cy)
{
    for (int32_t i = 0; i < FParts->Count(); ++i)
        FParts->Items(i)->Rotate(Angle, Cx, Cy);
    UpdatePath();
}

void TGPExtPolygon::SpiegelnHorz()
{
    SpiegelnHorz(FBounds);
}

void TGPExtPolygon::SpiegelnVert()
{
    SpiegelnVert(FBounds);
}

// Bounds may refer to this polygon's own FBounds, as in the overload without arguments. UpdatePath
// rewrites FBounds, so it has to wait until all parts have been mirrored; otherwise later parts
// would use a different axis.
void TGPExtPolygon::SpiegelnHorz(const TGPRectF& Bounds)
{
    for (int32_t i = 0; i < FParts->Count(); ++i)
        FParts->Items(i)->SpiegelnHorz(Bounds);
    UpdatePath();
}

void TGPExtPolygon::SpiegelnVert(const TGPRectF& Bounds)
{
    for (int32_t i = 0; i < FParts->Count(); ++i)
        FParts->Items(i)->SpiegelnVert(Bounds);
    UpdatePath();
}

void TGPExtPolygon::NormalizeParts(double Left, double Top, double Width, double Height)
{
    for (int32_t i = 0; i < FParts->Count(); ++i)
        FParts->Items(i)->Normalize(Left, Top, Width, Height);
    UpdatePath();
}

// ---------------------------------------------------------------- copy and record

void TGPExtPolygon::Copy(const TGPExtPolygon& Source)
{
    // Without this test, clearing the parts below would empty the source before it is cloned.
    if (&Source == this)
        return;
    FValue1 = Source.FValue1;
    FValue2 = Source.FValue2;
    FValue3 = Source.FValue3;
    FValue4 = Source.FValue4;
    FDellung = Source.FDellung;
    FInnerRect = Source.FInnerRect;
    FDeformKind = Source.FDeformKind;
    FTLParts = Source.FTLParts;
    FRLParts = Source.FRLParts;
    FBLParts = Source.FBLParts;
    FLLParts = Source.FLLParts;
    FParts->Clear();
    // The parts are cloned with this polygon as their owner, so the two outlines share none.
    // FParent stays that of the target.
    for (int32_t i = 0; i < Source.FParts->Count(); ++i)
        AppendPart(Source.FParts->Items(i)->Clone(this));
    UpdatePath();
}

// The order of the fields has to match Write exactly. Parts are appended to those already there,
// so the polygon should be empty, as it is in the reading constructor.
void TGPExtPolygon::Read(TReader& Reader)
{
    FDellung = float(Reader.ReadFiniteFloat());
    FInnerRect.X = float(Reader.ReadFiniteFloat());
    FInnerRect.Y = float(Reader.ReadFiniteFloat());
    FInnerRect.Width = float(Reader.ReadFiniteFloat());
    FInnerRect.Height = float(Reader.ReadFiniteFloat());
    const int32_t kind = Reader.ReadInteger();
    // An unknown deform kind becomes edkNone and reading goes on, whereas an unknown part type
    // below stops it with an error.
    FDeformKind = kind >= edkNone && kind <= edkBoth ? TGPExtDeformKind(kind) : edkNone;
    FTLParts = OutlineReadIndexList(Reader);
    FRLParts = OutlineReadIndexList(Reader);
    FBLParts = OutlineReadIndexList(Reader);
    FLLParts = OutlineReadIndexList(Reader);
    // Five values of at least two bytes make the 10 bytes per part: with 95 bytes known to remain,
    // a count of 9 passes and 10 throws.
    const int32_t count = Reader.ReadInteger();
    // a part record holds at least its kind and four floats
    OutlineCheckCount(Reader, count, 10);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t partType = Reader.ReadInteger();
        if (partType < pptLine || partType > pptCurve)
            ThrowStreamReadError();
        AppendPart(TGPPolyBasisPart::Create(Reader, TGPPolyPartType(partType), this));
    }
    UpdatePath();
}

void TGPExtPolygon::Write(TWriter& Writer) const
{
    Writer.WriteFloat(FDellung);
    Writer.WriteFloat(FInnerRect.X);
    Writer.WriteFloat(FInnerRect.Y);
    Writer.WriteFloat(FInnerRect.Width);
    Writer.WriteFloat(FInnerRect.Height);
    Writer.WriteInteger(int32_t(FDeformKind));
    OutlineWriteIndexList(Writer, FTLParts);
    OutlineWriteIndexList(Writer, FRLParts);
    OutlineWriteIndexList(Writer, FBLParts);
    OutlineWriteIndexList(Writer, FLLParts);
    Writer.WriteInteger(FParts->Count());
    // No part type is written here, yet Read takes one ahead of each part, so a part's own Write
    // has to begin with it.
    for (int32_t i = 0; i < FParts->Count(); ++i)
        FParts->Items(i)->Write(Writer);
}

// ---------------------------------------------------------------- dispatcher and builders

void TGPExtPolygon::CreateShapeForm(int32_t ClipForm)
{
    // A number out of range is kept as esfUserForm, but the lookup below uses the number as given
    // and finds no builder, so a rectangle results. Composite forms end the same way, as the
    // single table holds none of them.
    FClipForm = ClipForm >= 0 && ClipForm <= int32_t(esfMaxForm) ? TGPExtShapeForm(ClipForm) : esfUserForm;
    // Set before the builder runs, so that a builder which doesn't choose an inner rectangle gets
    // the full area.
    FInnerRect = {0, 0, 1, 1};
    if (const TShapeFormBuilder builder = ShapeFormBuilder(ClipForm))
        builder(*this);
    else
        BuildRectangle();
}

// The border lists name parts 0 to 3 as top, right, bottom and left, which holds only if the part
// list is empty on entry.
void TGPExtPolygon::BuildRectangle()
{
    const TGPPointF tl{0, 0}, tr{1, 0}, br{1, 1}, bl{0, 1};
    AddLine(tl, tr);
    AddLine(tr, br);
    AddLine(br, bl);
    AddLine(bl, tl);
    FDeformKind = edkNone;
    SetTLParts({0});
    SetRLParts({1});
    SetBLParts({2});
    SetLLParts({3});
}

void TGPExtPolygon::AddRegularPolygon(int32_t Count, double Angle)
{
    if (Count < 1)
        return;
    // Starts at the bottom when Angle is 0. A count of 4 visits (0.5, 1), (0, 0.5), (0.5, 0) and
    // (1, 0.5), then returns to the start. Each angle is worked out from k, so rounding errors
    // don't add up.
    TGPPointF prev = OutlineCirclePoint(0.5, Angle + 90);
    for (int32_t k = 1; k <= Count; ++k) {
        const TGPPointF next = OutlineCirclePoint(0.5, Angle + 90 + k * 360.0 / Count);
        AppendPart(std::make_unique<TGPPolyBezier3Part>(prev, next, this));
        prev = next;
    }
}

// The two rotations are half a turn apart, so the points are opposite corners of the square
// inscribed in the inner circle. A radius of 0.4 gives a side of about 0.57.
void TGPExtPolygon::SetStarInnerRect(double Radius)
{
    const TGPPointF c{0.5f, 0.5f};
    const TGPPointF top{0.5f, float(0.5 - Radius)};
    SetInnerRectPoints(RotatePoint(c, top, -M_PI / 4), RotatePoint(c, top, 3 * M_PI / 4));
}

void TGPExtPolygon::AddStar(int32_t Count, double Angle)
{
    if (Count < 1)
        return;
    // A larger FDellung means a deeper notch: 0.2 gives 0.5, level with the tips, and 0.6 gives
    // 0.3.
    const double r = (1.2 - double(FDellung)) * 0.5;
    // Tips and notches alternate at half the tip spacing. Five tips give 36 degrees: a tip at -90,
    // a notch at -54, the next tip at -18, and ten lines in all.
    const double step = 360.0 / (2 * Count);
    double phi = Angle - 90;
    TGPPointF outer = OutlineCirclePoint(0.5, phi);
    for (int32_t k = 0; k < Count; ++k) {
        phi += step;
        const TGPPointF inner = OutlineCirclePoint(r, phi);
        AddLine(outer, inner);
        phi += step;
        const TGPPointF next = OutlineCirclePoint(0.5, phi);
        AddLine(inner, next);
        outer = next;
    }
    SetStarInnerRect(r);
}

// Draws four lines per tooth: the outer edge, the way in, the inner edge and the way out to the
// next tooth. Edges take 33 percent of the pitch and are centred on Angle outside and on
// InnerStart inside. Eight teeth have a pitch of 45 degrees and edges of 14.85.
void TGPExtPolygon::AddRing(int32_t Count, double Angle, double InnerStart)
{
    if (Count < 1)
        return;
    const double p = 360.0 / Count;
    const double w = p * 0.33;
    const double r = (1.2 - double(FDellung)) * 0.5;
    double a = Angle - w / 2 - 90;
    double e = InnerStart - w / 2 - 90;
    TGPPointF last = OutlineCirclePoint(0.5, a);
    auto lineTo = [&](const TGPPointF& next) {
        AddLine(last, next);
        last = next;
    };
    for (int32_t k = 0; k < Count; ++k) {
        lineTo(OutlineCirclePoint(0.5, a + w));
        // Moved on before the inner points are drawn, so the last line of the round ends where the
        // next tooth begins; after the final round that is the starting point again.
        a += p;
        lineTo(OutlineCirclePoint(r, e));
        lineTo(OutlineCirclePoint(r, e + w));
        e += p;
        lineTo(OutlineCirclePoint(0.5, a));
    }
    SetStarInnerRect(r);
}

// Half a pitch of offset centres the inner edge between two teeth, so both flanks slope alike:
// with eight teeth, each spans 7.65 degrees.
void TGPExtPolygon::AddGear(int32_t Count, double Angle)
{
    if (Count >= 1)
        AddRing(Count, Angle, Angle + 360.0 / Count / 2);
}

// A full pitch of offset puts the inner edge right below the next tooth. With eight teeth, one
// flank runs 30.15 degrees forward and the other leans 14.85 degrees back, which gives the slanted
// teeth.
void TGPExtPolygon::AddSawBlade(int32_t Count, double Angle)
{
    if (Count >= 1)
        AddRing(Count, Angle, Angle + 360.0 / Count);
}

void TGPExtPolygon::SetTLParts(const TIntegerDynArray& Parts)
{
    FTLParts = Parts;
}

void TGPExtPolygon::SetRLParts(const TIntegerDynArray& Parts)
{
    FRLParts = Parts;
}

void TGPExtPolygon::SetBLParts(const TIntegerDynArray& Parts)
{
    FBLParts = Parts;
}

void TGPExtPolygon::SetLLParts(const TIntegerDynArray& Parts)
{
    FLLParts = Parts;
}

// Each side moves in to the innermost point of its border: the greatest X of the left one, the
// smallest X of the right one, and likewise for top and bottom. An empty list leaves its side on
// the edge of the unit square.
void TGPExtPolygon::CalcInnerRect()
{
    auto borderPoints = [this](const TIntegerDynArray& list) {
        const std::unique_ptr<TGPGraphicsPath> path = BorderPath(list);
        // Flattening replaces curves by points on them; otherwise the control points, which can
        // lie off the curve, would count as border.
        path->Flatten(nullptr, 0.05f);
        TPointFDynArray pts(size_t(path->GetPointCount()));
        if (!pts.empty())
            path->GetPathPoints(pts.data(), int32_t(pts.size()));
        return pts;
    };
    float left = 0, top = 0, right = 1, bottom = 1;
    for (const TGPPointF& p : borderPoints(FLLParts))
        left = std::max(left, p.X);
    for (const TGPPointF& p : borderPoints(FTLParts))
        top = std::max(top, p.Y);
    for (const TGPPointF& p : borderPoints(FRLParts))
        right = std::min(right, p.X);
    for (const TGPPointF& p : borderPoints(FBLParts))
        bottom = std::min(bottom, p.Y);
    // crossed borders give the positive rectangle between them
    float width = float(double(right) - left), height = float(double(bottom) - top);
    // With left at 0.7 and right at 0.4 the width is -0.3, so left moves to 0.4 and the width
    // becomes 0.3.
    if (width < 0) {
        left = float(double(left) + width);
        width = -width;
    }
    if (height < 0) {
        top = float(double(top) + height);
        height = -height;
    }
    FInnerRect = {left, top, width, height};
}

// Doesn't swap crossed points as CalcInnerRect does: a BR to the left of TL gives a negative
// width.
void TGPExtPolygon::SetInnerRectPoints(const TGPPointF& TL, const TGPPointF& BR)
{
    FInnerRect = {TL.X, TL.Y, float(double(BR.X) - TL.X), float(double(BR.Y) - TL.Y)};
}

void TGPExtPolygon::SetInnerRectMidPoints(int32_t I, int32_t J)
{
    // If either index has no part, the inner rectangle stays as it was.
    if (I < 0 || J < 0 || I >= FParts->Count() || J >= FParts->Count())
        return;
    SetInnerRectPoints(FParts->Items(I)->MidPoint(), FParts->Items(J)->MidPoint());
}
