// The adjust values and the shape: outlines by form number, selection,
// paths and contours, form rules and the shape record.
#include "shapes/GdiPExtDraw.h"

#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/ObjPool.h"
#include "foundation/RecordFields.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <algorithm>

// ---------------------------------------------------------------- adjust values

void TGPExtPolygonInfos::SetAltValue(float Value)
{
    if (Value == FAltValue)
        return;
    FAltValue = Value;
    // The shared value goes to the parent only in symmetric mode. Otherwise it is just stored, and
    // UpdatePolygon sends it once SetSymetrisch turns the mode on.
    if (FSymetrisch && FParent)
        FParent->SetAlterValues(Value);
}

void TGPExtPolygonInfos::SetAltValue1(float Value)
{
    if (Value == FAltValue1)
        return;
    FAltValue1 = Value;
    // The opposite rule to SetAltValue: a single value is stored in both modes but sent on only
    // while symmetric mode is off. Leaving symmetric mode therefore brings back the four separate
    // values.
    if (!FSymetrisch && FParent)
        FParent->SetValue1(Value);
}

void TGPExtPolygonInfos::SetAltValue2(float Value)
{
    if (Value == FAltValue2)
        return;
    FAltValue2 = Value;
    if (!FSymetrisch && FParent)
        FParent->SetValue2(Value);
}

void TGPExtPolygonInfos::SetAltValue3(float Value)
{
    if (Value == FAltValue3)
        return;
    FAltValue3 = Value;
    if (!FSymetrisch && FParent)
        FParent->SetValue3(Value);
}

void TGPExtPolygonInfos::SetAltValue4(float Value)
{
    if (Value == FAltValue4)
        return;
    FAltValue4 = Value;
    if (!FSymetrisch && FParent)
        FParent->SetValue4(Value);
}

void TGPExtPolygonInfos::SetSymetrisch(bool Value)
{
    if (Value == FSymetrisch)
        return;
    FSymetrisch = Value;
    // The flag decides which stored values apply, so a change of mode has to send the whole set
    // again even though no value changed.
    UpdatePolygon();
}

void TGPExtPolygonInfos::UpdatePolygon()
{
    // With no polygon selected there is no parent. The values stay stored here, and
    // TGPExtPolygons::Add takes them for the next outline.
    if (!FParent)
        return;
    if (FSymetrisch)
        FParent->SetAlterValues(FAltValue);
    else
        FParent->SetAlterValues(FAltValue1, FAltValue2, FAltValue3, FAltValue4);
}

void TGPExtPolygonInfos::Assign(const TGPExtPolygonInfos& Source)
{
    AssignFields(*this, Source);
}

void TGPExtPolygonInfos::Read(TReader& Reader)
{
    ReadFields(*this, Reader, Reader.FileVersion());
}

void TGPExtPolygonInfos::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
}

void TGPExtPolygonInfos::TPercent::Read(TReader& Reader, float& Field) const
{
    // Limits a stored percentage to its range while loading: 140 becomes 100 and -5 becomes 0.
    Field = float(std::clamp(Reader.ReadFiniteFloat(), 0.0, 100.0));
}

void TGPExtPolygonInfos::TPercent::Write(TWriter& Writer, float Field) const
{
    Writer.WriteFloat(Field);
}

// ---------------------------------------------------------------- shape

namespace {

// The smallest outline record: three floats' worth of values and five integers.
constexpr int32_t ShapeMinOutlineBytes = 22;

} // namespace

TGPExtPolygons::TGPExtPolygons()
    : FPolygonInfos(std::make_unique<TGPExtPolygonInfos>()),
      FPolygons(std::make_unique<TObjPool<TGPExtPolygon>>(true, false))
{}

// The delegated constructor has finished before Add runs, so an exception from Add still runs the
// destructor. A builder may add no outline; the text rectangle then keeps its initial value.
TGPExtPolygons::TGPExtPolygons(TGPExtShapeForm ClipForm) : TGPExtPolygons()
{
    Add(ClipForm);
    if (Count() > 0)
        FTextRect = Polygons(0)->InnerRect();
}

TGPExtPolygons::TGPExtPolygons(TReader& Reader) : TGPExtPolygons()
{
    Read(Reader);
    if (Count() > 0)
        FTextRect = Polygons(0)->InnerRect();
}

TGPExtPolygons::TGPExtPolygons(const TGPExtPolygons& Source) : TGPExtPolygons()
{
    Copy(Source);
}

TGPExtPolygons::~TGPExtPolygons()
{
    EditorForgetShape(this);
    // The adjust values point at the selected polygon, so that link is cut before the members are
    // destroyed.
    FPolygonInfos->SetParent(nullptr);
    FCurrent = nullptr;
}

int32_t TGPExtPolygons::Count() const
{
    return FPolygons->Count();
}

TGPExtPolygon* TGPExtPolygons::Polygons(int32_t Index) const
{
    return FPolygons->Items(Index);
}

void TGPExtPolygons::AppendPolygon(std::unique_ptr<TGPExtPolygon> Polygon)
{
    // The pool gets the raw pointer first and release comes second. If Add throws, the unique_ptr
    // still frees the polygon; after it succeeds, the pool is the owner.
    FPolygons->Add(Polygon.get());
    Polygon.release();
}

void TGPExtPolygons::AppendPolygons(std::vector<std::unique_ptr<TGPExtPolygon>>& Added)
{
    if (Added.empty())
        return;
    // Makes room for the whole batch before the first append. With 3 outlines held, 2 added and a
    // capacity of 4, it asks for 5; the max keeps a larger capacity from shrinking.
    FPolygons->SetCapacity(std::max(FPolygons->Capacity(), Count() + int32_t(Added.size())));
    for (std::unique_ptr<TGPExtPolygon>& polygon : Added)
        AppendPolygon(std::move(polygon));
    Added.clear();
    // Leaves the last new outline in FCurrent, where Add picks it up after a composite builder.
    // Selection modes and adjust values are not touched here.
    FCurrent = Polygons(Count() - 1);
}

// Sets the bare pointer only. SelectPolygon is the one that also changes selection modes and links
// the adjust values.
void TGPExtPolygons::SetCurrent(TGPExtPolygon* Polygon)
{
    FCurrent = Polygon;
}

void TGPExtPolygons::SetUserForm()
{
    if (FClipForm == esfUserForm)
        return;
    // The form changes before the handler runs, so a handler that reads it sees the new value. A
    // shape that already has the user form raises no event.
    FClipForm = esfUserForm;
    if (FOnClipFormChanged)
        FOnClipFormChanged(this, esfUserForm);
}

// Repeated selection steps through the modes: the first call selects the whole outline
// (esmSelAll), the second switches to esmSelOne, and later calls stay there. Selecting null resets
// the mode, so the next selection starts with esmSelAll again.
void TGPExtPolygons::SelectPolygon(TGPExtPolygon* Polygon)
{
    // The old outline is cleared first because the same polygon may be passed again; clearing it
    // later would wipe its new mode. FCurrent must still point to a living polygon here.
    if (FCurrent)
        FCurrent->SetSelMode(esmSelNone);
    FCurrent = Polygon;
    FPolygonInfos->SetParent(Polygon);
    if (!Polygon) {
        FSelMode = esmSelNone;
        return;
    }
    switch (FSelMode) {
    case esmSelNone:
        FSelMode = esmSelAll;
        Polygon->SetSelMode(esmSelAll);
        break;
    case esmSelOne:
        Polygon->SetSelMode(esmSelOne);
        break;
    default:
        FSelMode = esmSelOne;
        Polygon->SetSelMode(esmSelOne);
        break;
    }
}

void TGPExtPolygons::DropCurrent()
{
    SelectPolygon(nullptr);
}

void TGPExtPolygons::Add(TGPExtShapeForm ClipForm)
{
    const TGPExtShapeForm formBefore = FClipForm;
    const bool wasEmpty = Count() == 0;
    // Only the first form added to an empty shape gives the shape its form number. Adding to
    // existing outlines turns it into a user form.
    if (!wasEmpty)
        SetUserForm();
    else
        FClipForm = ClipForm;
    TGPExtPolygon* previous = FCurrent;
    TGPExtPolygon* added = nullptr;
    const TCompositeFormBuilder composite = CompositeFormBuilder(ClipForm);
    if (composite && IsCompositeForm(ClipForm)) {
        const int32_t before = Count();
        try {
            composite(*this, ClipForm);
        } catch (...) {
            // the builder appends nothing when it fails
            FCurrent = previous;
            if (wasEmpty)
                FClipForm = formBefore;
            throw;
        }
        // The count shows whether the builder added anything. Without that test, an empty result
        // would make the earlier FCurrent look like a new outline.
        added = Count() > before ? FCurrent : nullptr;
    } else {
        // The adjust values are percentages and the polygon takes fractions, so 50 is passed as
        // 0.5. In symmetric mode the one shared value fills all four places.
        const TGPExtPolygonInfos& v = *FPolygonInfos;
        std::unique_ptr<TGPExtPolygon> polygon =
            v.Symetrisch()
                ? std::make_unique<TGPExtPolygon>(this, ClipForm, v.AltValue() / 100, v.AltValue() / 100,
                                                  v.AltValue() / 100, v.AltValue() / 100)
                : std::make_unique<TGPExtPolygon>(this, ClipForm, v.AltValue1() / 100, v.AltValue2() / 100,
                                                  v.AltValue3() / 100, v.AltValue4() / 100);
        // For a single outline, text is allowed only if its inner rectangle has a width. The
        // composite branch leaves the flag as it was.
        FTextAllowed = polygon->InnerRect().Width > 0;
        // The raw pointer is taken before the move, which leaves the unique_ptr empty.
        added = polygon.get();
        AppendPolygon(std::move(polygon));
    }
    // Puts the old selection back so that SelectPolygon clears the mode of that outline and not of
    // the new one. If nothing was added, the call just deselects.
    FCurrent = previous;
    FHitAnchor = -1;
    SelectPolygon(added);
}

void TGPExtPolygons::SetClipForm(TGPExtShapeForm Value)
{
    if (Value == FClipForm)
        return;
    // Emptying the shape first matters: Add takes over the form number only when there are no
    // outlines, and would otherwise switch to the user form.
    Clear();
    Add(Value);
    // a standard text rectangle is the new form's own, a placed one stays
    if (FStandardTR)
        TextRectStandard();
}

void TGPExtPolygons::Clear()
{
    // Must come before the pool is cleared, since deselecting still calls SetSelMode on the
    // current polygon. The form number is left as it is.
    DropCurrent();
    FHitAnchor = -1;
    FPolygons->Clear();
    FPartIdx = -1;
}

void TGPExtPolygons::Copy(const TGPExtPolygons& Source)
{
    // Copying onto itself would clear the polygons before they are read.
    if (&Source == this)
        return;
    FClipForm = Source.FClipForm;
    FPolygonInfos->Assign(*Source.FPolygonInfos);
    FScale = Source.FScale;
    FClipBkGrd = Source.FClipBkGrd;
    FTextAllowed = Source.FTextAllowed;
    FTextRect = Source.FTextRect;
    FStandardTR = Source.FStandardTR;
    // The selection is not copied, because the source's current pointer belongs to its own pool.
    // This also leaves the adjust values without a parent after Assign.
    DropCurrent();
    FPolygons->Clear();
    for (int32_t i = 0; i < Source.Count(); ++i)
        AppendPolygon(std::make_unique<TGPExtPolygon>(this, *Source.Polygons(i)));
}

void TGPExtPolygons::AddFromPath(TGPGraphicsPath* SourcePath)
{
    SetUserForm();
    if (!SourcePath)
        return;
    TGPRectF b;
    SourcePath->GetBounds(&b);
    // Maps the bounds onto the unit square, changing the caller's path itself. With X 10 and width
    // 40, a point at 30 becomes 30/40 - 10/40 = 0.5. A path without width or height is left
    // unscaled, which avoids a division by zero.
    if (b.Width != 0 && b.Height != 0) {
        const TGPMatrix matrix(1 / b.Width, 0, 0, 1 / b.Height, -b.X / b.Width, -b.Y / b.Height);
        SourcePath->Transform(&matrix);
    }
    const int32_t count = SourcePath->GetPointCount();
    if (count <= 0)
        return;
    TPointFDynArray pts(static_cast<size_t>(count));
    std::vector<uint8_t> types(static_cast<size_t>(count));
    SourcePath->GetPathPoints(pts.data(), count);
    SourcePath->GetPathTypes(types.data(), count);

    // In GDI+ the low three bits of a point type give its kind, with 0 starting a figure, and the
    // high bit marks the point that closes the figure.
    constexpr uint8_t typeMask = 0x07, closeFlag = 0x80, lineType = 1, bezierType = 3;
    int32_t i = 0;
    while (i < count) {
        // a figure starts at i; each run of one point type continues from the point before it
        auto polygon = std::make_unique<TGPExtPolygon>(this);
        const TGPPointF first = pts[size_t(i)];
        bool closed = false;
        int32_t k = i + 1;
        while (k < count && (types[size_t(k)] & typeMask) != 0) {
            const uint8_t type = types[size_t(k)] & typeMask;
            int32_t e = k;
            // A run goes from k to e and ends at a closing point, a change of type or the last
            // point.
            while (e + 1 < count && !(types[size_t(e)] & closeFlag) &&
                   (types[size_t(e + 1)] & typeMask) == type)
                ++e;
            // The run is passed with the point before it, hence e - k + 2 points. For a start at 0
            // and bezier points 1 to 3, that is 3 - 1 + 2 = 4 points, one cubic curve.
            if (type == lineType)
                polygon->AddLines(&pts[size_t(k - 1)], e - k + 2, false);
            else if (type == bezierType)
                polygon->AddBeziers(&pts[size_t(k - 1)], e - k + 2);
            k = e + 1;
            if (types[size_t(e)] & closeFlag) {
                closed = true;
                break;
            }
        }
        // Only closed figures with at least one part are kept; an open one is freed with its
        // unique_ptr at the end of the round.
        if (closed && polygon->PartCount() > 0) {
            const TGPPointF last = pts[size_t(k - 1)];
            // The closing edge is added only when the last point differs from the first, so no
            // zero-length line arises.
            if (!(last == first))
                polygon->AddLine(last, first);
            polygon->CloseFigure();
            TGPExtPolygon* added = polygon.get();
            AppendPolygon(std::move(polygon));
            FCurrent = added;
            FPolygonInfos->SetParent(added);
        }
        // k is at least i + 1, so each round moves forward, and it stands at the start of the next
        // figure.
        i = k;
    }
}

void TGPExtPolygons::BlowUp()
{
    // The limits start inverted so that points inside the unit square replace them. Parts reaching
    // from 0.2 to 0.7 give an offset of 0.2 and a size of 0.5.
    float minX = 1, maxX = 0, minY = 1, maxY = 0;
    bool any = false;
    for (int32_t i = 0; i < Count(); ++i) {
        const TGPExtPolygon* polygon = Polygons(i);
        for (int32_t k = 0; k < polygon->PartCount(); ++k) {
            polygon->Parts(k)->GetExtents(minX, maxX, minY, maxY);
            any = true;
        }
    }
    // Without parts the inverted start values would remain and give a size of -1.
    if (!any)
        return;
    // Every outline is normalized with the same common extents, so the outlines keep their
    // positions relative to each other.
    for (int32_t i = 0; i < Count(); ++i)
        Polygons(i)->NormalizeParts(minX, minY, double(maxX) - minX, double(maxY) - minY);
}

// ---------------------------------------------------------------- paths and drawing

void TGPExtPolygons::GetPath(TGPGraphicsPath* Path, const TGPRectF& TargetRect) const
{
    // Discards what the path held; AddToPath is the variant that appends.
    Path->Reset();
    AddToPath(Path, TargetRect);
}

void TGPExtPolygons::AddToPath(TGPGraphicsPath* Path, const TGPRectF& TargetRect) const
{
    for (int32_t i = 0; i < Count(); ++i)
        Polygons(i)->AddPath(Path, TargetRect);
}

void TGPExtPolygons::GetInnerPath(const TGPGraphicsPath* Path, TGPGraphicsPath* InnerPath,
                                  const TGPRectF& OutRect, float Space) const
{
    // Forms with inner contours of their own let each polygon build its part from OutRect. For the
    // others the finished outline in Path is widened, and OutRect is not used.
    if (HasOwnInnerContours(FClipForm)) {
        for (int32_t i = 0; i < Count(); ++i)
            Polygons(i)->GetInnerPath(InnerPath, OutRect, Space);
    } else
        WidenPathEx(Path, InnerPath, Space, false);
    InnerPath->Outline(nullptr, 0.25f);
}

void TGPExtPolygons::GetOuterPath(const TGPGraphicsPath* Path, TGPGraphicsPath* OuterPath,
                                  const TGPRectF& OutRect, float Space) const
{
    // The choice here depends on the composite forms, not on HasOwnInnerContours, so one form can
    // take different routes for its inner and outer path.
    if (IsCompositeForm(FClipForm)) {
        for (int32_t i = 0; i < Count(); ++i)
            Polygons(i)->GetOuterPath(OuterPath, OutRect, Space);
    } else
        WidenPath(Path, OuterPath, Space, false);
}

void TGPExtPolygons::Draw(TGPGraphics* Graphics, const TGPPen* Pen) const
{
    // Runs backwards so that the first outline is drawn last and lies on top.
    for (int32_t i = Count() - 1; i >= 0; --i)
        Polygons(i)->Draw(Graphics, Pen);
}

void TGPExtPolygons::Draw(TGPGraphics* Graphics, const TGPPen* Pen, const TGPRectF& OutRect) const
{
    TGPGraphicsPath path(FillModeAlternate);
    GetPath(&path, OutRect);
    Graphics->DrawPath(Pen, &path);
}

void TGPExtPolygons::Fill(TGPGraphics* Graphics, const TGPBrush* Brush, const TGPRectF& OutRect) const
{
    // All outlines share one path with alternate fill, so an area covered by two of them stays
    // empty.
    TGPGraphicsPath path(FillModeAlternate);
    GetPath(&path, OutRect);
    Graphics->FillPath(Brush, &path);
}

void TGPExtPolygons::Clipping(TGPGraphics* Graphics) const
{
    Graphics->ResetClip();
    if (Count() == 0)
        return;
    // The first clip must replace: after ResetClip the region is unlimited, and a union with it
    // would limit nothing. An empty shape therefore leaves drawing unclipped.
    Graphics->SetClip(Polygons(Count() - 1)->Path(), CombineModeReplace);
    for (int32_t i = Count() - 2; i >= 0; --i)
        Graphics->SetClip(Polygons(i)->Path(), CombineModeUnion);
}

// ---------------------------------------------------------------- form rules

TGPExtAlterValues TGPExtPolygons::GetAlterValues() const
{
    switch (FClipForm) {
    case esfRoundRect:
    case esfInvRoundRect:
        return eavCorners;
    case esfRoundRect1:
        return eavTL_BR;
    case esfRoundRect2:
        return eavTR_BL;
    case esfRectHKoncav:
    case esfRectHKonvex:
        return eavLeftRight;
    case esfRectVKoncav:
    case esfRectVKonvex:
        return eavTopBottom;
    case esfRectKoncav:
    case esfRectKonvex:
        return eavSides;
    default:
        return eavNone;
    }
}

bool TGPExtPolygons::CanDeform() const
{
    // These forms are ruled out whatever their outlines say; 422 and 437 both belong to the range.
    // For the rest, the first outline decides.
    if (IsCompositeForm(FClipForm) || (FClipForm >= 422 && FClipForm <= 437))
        return false;
    return Count() > 0 && Polygons(0)->DeformKind() != edkNone;
}

void TGPExtPolygons::Rotate(double Angle)
{
    for (int32_t i = 0; i < Count(); ++i)
        Polygons(i)->Rotate(Angle);
}

void TGPExtPolygons::SpiegelnHorz()
{
    for (int32_t i = 0; i < Count(); ++i)
        Polygons(i)->SpiegelnHorz();
}

void TGPExtPolygons::SpiegelnVert()
{
    for (int32_t i = 0; i < Count(); ++i)
        Polygons(i)->SpiegelnVert();
}

// ---------------------------------------------------------------- record

void TGPExtPolygons::Read(TReader& Reader)
{
    const int32_t fv = Reader.FileVersion();
    const int32_t form = Reader.ReadInteger();
    // An unknown form number is read as the user form, and the rest of the record is still loaded.
    FClipForm = form >= 0 && form <= int32_t(esfMaxForm) ? TGPExtShapeForm(form) : esfUserForm;
    FPolygonInfos->Read(Reader);
    // Records before version 29 hold no such flag, so the member keeps its value.
    if (fv >= 29)
        FTextAllowed = Reader.ReadBoolean();
    FTextRect.X = float(Reader.ReadFiniteFloat());
    FTextRect.Y = float(Reader.ReadFiniteFloat());
    FTextRect.Width = float(Reader.ReadFiniteFloat());
    FTextRect.Height = float(Reader.ReadFiniteFloat());
    if (fv >= 25)
        FStandardTR = Reader.ReadBoolean();
    else {
        // Before version 25 the flag may be absent. The type of the next value tells: a boolean is
        // the flag, anything else is left for the outline count below.
        const TValueType next = Reader.NextValue();
        if (next == vaFalse || next == vaTrue)
            FStandardTR = Reader.ReadBoolean();
    }
    DropCurrent();
    FPolygons->Clear();
    const int32_t count = Reader.ReadInteger();
    const qint64 known = Reader.KnownRemaining();
    // Checks the count against the bytes left before any outline is built: 1000 outlines need at
    // least 22000 bytes. The 64-bit product cannot overflow, and a negative remainder, meaning an
    // unknown length, skips the size test.
    if (count < 0 || (known >= 0 && qint64(count) * ShapeMinOutlineBytes > known))
        ThrowStreamReadError();
    for (int32_t i = 0; i < count; ++i)
        AppendPolygon(std::make_unique<TGPExtPolygon>(this, Reader));
}

void TGPExtPolygons::Write(TWriter& Writer) const
{
    // The order must match Read. Both flags are written unconditionally, so the record has the
    // layout that Read expects from version 29 on.
    Writer.WriteInteger(int32_t(FClipForm));
    FPolygonInfos->Write(Writer);
    Writer.WriteBoolean(FTextAllowed);
    Writer.WriteFloat(FTextRect.X);
    Writer.WriteFloat(FTextRect.Y);
    Writer.WriteFloat(FTextRect.Width);
    Writer.WriteFloat(FTextRect.Height);
    Writer.WriteBoolean(FStandardTR);
    Writer.WriteInteger(Count());
    for (int32_t i = 0; i < Count(); ++i)
        Polygons(i)->Write(Writer);
}
