/*
 * Keeps a table of pattern kinds indexed by stream tag, through which Load builds a pattern from a
 * stream and Clone copies one without knowing its class. The table fills itself on the first
 * lookup, and a single shared object stands for "no pattern", which the deleter leaves alone. For
 * kinds made of repeated elements, a grid walk hands each centre either to the element's own
 * drawing or to a path that becomes the clip for a fill. Star outlines and a brightness-weighted
 * random point serve as helpers for building elements.
 */
#include "fills/PatternTypes.h"

#include "foundation/Filer.h"
#include "foundation/RecordFields.h"
#include "fills/FillTypes.h"
#include "fills/PatternAngles.h"
#include "fills/PatternKinds.h"
#include "foundation/Exceptions.h"
#include "graphics/Colors.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/win/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A slot counts as a kind only when both functions are set; an empty one makes KindOf return null.
struct TPatternKind
{
    TPatternReader Reader;
    TPatternCopier Copier;
};

std::array<TPatternKind, PatternTypeCount>& PatternKinds()
{
    // A local static is built on first use, so registration works however early it is called.
    static std::array<TPatternKind, PatternTypeCount> kinds;
    return kinds;
}

const TPatternKind* KindOf(int32_t Tag)
{
    // Enters the built-in kinds once, before the first lookup. The registration itself must not
    // call KindOf, since that would re-enter this initialisation.
    static const bool registered = (RegisterPatternKinds(), true);
    (void)registered;
    if (Tag <= ptNone || Tag >= PatternTypeCount)
        return nullptr;
    const TPatternKind& kind = PatternKinds()[size_t(Tag)];
    return kind.Reader && kind.Copier ? &kind : nullptr;
}

TPatternBasic& NoPatternObject()
{
    static TPatternBasic none(ptNone, false);
    return none;
}

// Angles run counter-clockwise from the right, because the sine is subtracted while y grows
// downwards: 90 degrees lies straight above Center.
TGPPointF StarPoint(const TGPPointF& Center, double AngleDeg, double Radius)
{
    const double a = AngleDeg * kPatternDegToRad;
    return TGPPointF{float(Center.X + Radius * std::cos(a)), float(Center.Y - Radius * std::sin(a))};
}

// The concave star with explicit radii, from the start angle (degrees) on.
void AddConcaveStar(const TGPPointF& Center, TGPGraphicsPath* Path, int32_t Count, double Outer, double Inner,
                    double Start)
{
    // Half the angle between two tips: 36 degrees for five points. Count must be at least 1, which
    // the callers check.
    const double h = 360.0 / Count / 2;
    double a = Start;
    Path->StartFigure();
    TGPPointF p = StarPoint(Center, a, Outer);
    for (int32_t i = 0; i < Count; ++i) {
        const TGPPointF q = StarPoint(Center, a + h, Inner);
        const TGPPointF next = StarPoint(Center, a + 2 * h, Outer);
        // Using the inner point for both controls pulls the curve towards it without reaching it,
        // which makes the sides concave.
        Path->AddBezier(p, q, q, next);
        p = next;
        a += 2 * h;
    }
    Path->CloseFigure();
}

// Whether Step moves From in single precision.
bool Advances(float From, float Step)
{
    // False when rounding swallows the step: 1e8 + 1 is 1e8 again as a float. Negative steps and
    // NaN fail too.
    return float(double(From) + Step) > From;
}

} // namespace

void TPatternDeleter::operator()(TPatternBasic* Pattern) const noexcept
{
    if (Pattern != NoPattern())
        delete Pattern;
}

TPatternBasic* NoPattern()
{
    return &NoPatternObject();
}

// Overwrites what the slot held; tags outside the table are ignored.
void RegisterPatternKind(TPatternType PatternType, TPatternReader Reader, TPatternCopier Copier)
{
    if (PatternType <= ptNone || PatternType >= PatternTypeCount)
        return;
    PatternKinds()[size_t(PatternType)] = TPatternKind{std::move(Reader), std::move(Copier)};
}

void PatternValueError()
{
    ThrowInvalidValue();
}

int32_t ReadPatternOrdinal(TReader& Reader, int32_t Count)
{
    return ReadOrdinal(Reader, Count - 1, TOrdinalOutside::ValueError);
}

// Stops a corrupt count before a list is built from it: 1000 entries with 12 bytes left is an
// error. When the remaining length is unknown (negative), only the sign is checked.
int32_t CheckPatternCount(TReader& Reader, int32_t Count)
{
    const qint64 left = Reader.KnownRemaining();
    if (Count < 0 || (left >= 0 && Count > left))
        PatternValueError();
    return Count;
}

int32_t ReadPatternCount(TReader& Reader)
{
    return CheckPatternCount(Reader, Reader.ReadInteger());
}

// The lookup comes first for its side effect: it forces the built-in registration, which could
// otherwise run later and overwrite Entry. A tag outside the table changes nothing and returns an
// empty entry.
TPatternKindEntry ReplacePatternKind(TPatternType PatternType, TPatternKindEntry Entry)
{
    (void)KindOf(ptNone);
    TPatternKindEntry previous;
    if (PatternType > ptNone && PatternType < PatternTypeCount) {
        TPatternKind& kind = PatternKinds()[size_t(PatternType)];
        previous = {std::move(kind.Reader), std::move(kind.Copier)};
        kind = TPatternKind{std::move(Entry.Reader), std::move(Entry.Copier)};
    }
    return previous;
}

// ---------------------------------------------------------------- TPatternBasic

TPatternBasic::TPatternBasic(TPatternType PatternType, bool CanFill)
    : FPatternType(PatternType), FCanPatternFill(CanFill)
{}

TPatternBasic::~TPatternBasic() = default;

// The kind itself is not copied, as it is fixed by the constructor.
void TPatternBasic::AssignValues(const TPatternBasic* Source)
{
    if (Source)
        FCanPatternFill = Source->FCanPatternFill;
}

void TPatternBasic::ReadValues(TReader& Reader)
{
    FCanPatternFill = Reader.ReadBoolean();
}

void TPatternBasic::Draw(TMyGraphics*, const TGPRectF&) {}

void TPatternBasic::Draw(TMyGraphics*, const TGPRectF&, const TFillBasic*) {}

void TPatternBasic::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FPatternType));
    // ptNone writes its tag alone, matching Load, which returns right after reading it.
    if (FPatternType != ptNone)
        Writer.WriteBoolean(FCanPatternFill);
}

TPatternBasicPtr TPatternBasic::Load(TReader& Reader)
{
    const int32_t tag = Reader.ReadInteger();
    if (tag == ptNone)
        return TPatternBasicPtr(NoPattern());
    const TPatternKind* kind = KindOf(tag);
    // The rest of the record cannot be skipped without knowing the kind.
    if (!kind)
        PatternValueError();
    return kind->Reader(Reader);
}

// The kind's copier receives the object as its base class and must know the concrete class itself.
TPatternBasicPtr TPatternBasic::Clone() const
{
    const TPatternKind* kind = KindOf(FPatternType);
    if (!kind)
        return TPatternBasicPtr(NoPattern());
    return kind->Copier(*this);
}

// ---------------------------------------------------------------- TPatternRepeat

void TPatternRepeat::AssignValues(const TPatternBasic* Source)
{
    TPatternBasic::AssignValues(Source);
    // A null source or one of another class fails the cast, and the grid settings stay unchanged.
    if (const auto* source = dynamic_cast<const TPatternRepeat*>(Source)) {
        AssignFields(*this, *source);
    }
}

void TPatternRepeat::ReadValues(TReader& Reader)
{
    TPatternBasic::ReadValues(Reader);
    ReadFields(*this, Reader, Reader.FileVersion());
}

void TPatternRepeat::Write(TWriter& Writer) const
{
    TPatternBasic::Write(Writer);
    WriteFields(*this, Writer);
}

// Visits centres row by row, from half an element inside the top left corner plus the offsets.
// Element width 10 and FDeltaX 5 give a step of 15 and a first centre at 5.
void TPatternRepeat::WalkGrid(const TGPRectF& OutRect,
                              const std::function<void(const TGPPointF&)>& Visit) const
{
    const TGPRectF e = ElementBounds();
    const float stepX = float(double(FDeltaX) + e.Width);
    const float stepY = float(double(FDeltaY) + e.Height);
    if (!(stepX > 0) || !(stepY > 0))
        return;
    const float x0 = float(double(OutRect.X) + e.Width / 2.0);
    const float y0 = float(double(OutRect.Y) + e.Height / 2.0);
    const float x1 = float(double(x0) - stepX);
    // One step past the edge, so elements centred outside but reaching in are visited too.
    const float xEnd = float(double(OutRect.X) + OutRect.Width + stepX);
    const float yEnd = float(double(OutRect.Y) + OutRect.Height + stepY);
    // Staggered rows use double spacing and alternate their start. With step 15 one row has
    // centres at 5, 35, 65 and the next at -10, 20, 50, halfway between.
    const float rowStep = FStagger ? float(2.0 * stepX) : stepX;
    float y = float(double(y0) + FOffsetY);
    // A step lost in single precision would never end: then nothing is drawn. The largest
    // magnitudes lie at the ends of the walk, so checking there is enough.
    const float xFirst = float(double(std::min(x0, x1)) + FOffsetX);
    if (!Advances(xFirst, rowStep) || !Advances(xEnd, rowStep) || !Advances(y, stepY) ||
        !Advances(yEnd, stepY))
        return;
    bool shifted = false;
    while (y < yEnd) {
        float x = float(double(shifted ? x1 : x0) + FOffsetX);
        while (x < xEnd) {
            Visit(TGPPointF{x, y});
            x = float(double(x) + rowStep);
        }
        shifted = FStagger && !shifted;
        y = float(double(y) + stepY);
    }
}

void TPatternRepeat::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    TGPGraphicsPath path(FillModeAlternate);
    // One path object serves all elements as scratch space, so DrawElement must not rely on
    // finding it empty.
    WalkGrid(OutRect, [&](const TGPPointF& center) { DrawElement(Graphics, &path, center); });
}

void TPatternRepeat::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, const TFillBasic* FillBasic)
{
    if (!FillBasic)
        return;
    TGPGraphicsPath path(FillModeAlternate);
    // All outlines are gathered before a single fill, so the fill runs across the whole of OutRect
    // instead of starting again in each element. Under the even-odd rule, areas where two elements
    // overlap drop out.
    WalkGrid(OutRect, [&](const TGPPointF& center) { AddElementPath(center, &path); });
    const TGPStateGuard state(Graphics);
    Graphics->SetClip(&path, CombineModeIntersect);
    FillBasic->Fill(Graphics, OutRect);
}

void TPatternRepeat::AddElementPath(const TGPPointF&, TGPGraphicsPath*) {}

void TPatternRepeat::DrawElement(TMyGraphics*, TGPGraphicsPath*, const TGPPointF&) {}

TGPRectF TPatternRepeat::ElementBounds() const
{
    // An empty cell makes the grid step equal to the gaps alone.
    return TGPRectF{0, 0, 0, 0};
}

// ---------------------------------------------------------------- star outlines

void AddConcaveStarPath(const TGPPointF& Center, TGPGraphicsPath* Path, int32_t Count, float Size,
                        float Angle, float Sharpness)
{
    if (Count < 1)
        return;
    const double r = Size / 2.0;
    // The added 90 degrees puts the first tip at the top for Angle 0. Size 100 with Sharpness 60
    // gives radii 50 and 20.
    AddConcaveStar(Center, Path, Count, r, r * (100.0 - Sharpness) / 100.0, Angle + 90.0);
}

void AddXmasStarPath(const TGPPointF& Center, TGPGraphicsPath* Path, int32_t Count, float Size, float Angle,
                     float Sharpness)
{
    if (Count < 1)
        return;
    const double r = Size / 2.0;
    const double rin = r * (100.0 - Sharpness) / 100.0;
    const double h = 360.0 / Count / 2;
    // The second star's tips reach halfway between the radii and sit between the first star's.
    // With radii 50 and 20 they reach 35, and its inner radius is 14.
    const double rmid = (r - rin) * 0.5 + rin;
    TGPGraphicsPath first;
    TGPGraphicsPath second;
    AddConcaveStar(Center, &first, Count, r, rin, Angle + 90.0);
    AddConcaveStar(Center, &second, Count, rmid, rmid * (100.0 - Sharpness) / 100.0, Angle + h + 90.0);
    second.AddPath(&first, false);
    // Merges the two overlapping stars into one silhouette; otherwise an even-odd fill would leave
    // holes where they cross.
    second.Outline(nullptr, 0.25f);
    Path->AddPath(&second, false);
}

void AddRoundedStarPath(const TGPPointF& Center, TGPGraphicsPath* Path, int32_t Count, float Size,
                        float Angle, float Sharpness, float Rounding)
{
    if (Count < 1)
        return;
    const double r = Size / 2.0;
    const double rin = r * (100.0 - Sharpness) / 100.0;
    const double h = 360.0 / Count / 2;
    const double l = r * Rounding;
    // The tangent direction at an angle, in drawing coordinates (y downwards).
    const auto along = [l](const TGPPointF& p, double angleDeg, double sign) {
        const double a = angleDeg * kPatternDegToRad;
        return TGPPointF{float(p.X + sign * l * -std::sin(a)), float(p.Y + sign * l * -std::cos(a))};
    };
    double a = Angle + 90.0;
    TGPPointF p = StarPoint(Center, a, r);
    Path->StartFigure();
    for (int32_t i = 0; i < Count; ++i) {
        const TGPPointF c1 = along(p, a, 1);
        a += h;
        const TGPPointF q = StarPoint(Center, a, rin);
        const TGPPointF c2 = along(q, a, -1);
        Path->AddBezier(p, c1, c2, q);
        const TGPPointF c3 = along(q, a, 1);
        a += h;
        const TGPPointF p2 = StarPoint(Center, a, r);
        const TGPPointF c4 = along(p2, a, -1);
        Path->AddBezier(q, c3, c4, p2);
        p = p2;
    }
    Path->CloseFigure();
}

// Tries random pixels and accepts each with a chance that grows with its blue value: 255 is always
// taken, 127 half the time. The sixth try is taken regardless, which bounds the loop, and a null
// image leaves before any pixel is read.
TGPPointF RandomBrightPoint(const TBitmap* Bitmap, const TGPRectF& Rect)
{
    const QImage& image = Bitmap->Image();
    int32_t x = 0;
    int32_t y = 0;
    for (int32_t attempt = 1; attempt <= 6; ++attempt) {
        x = Random(image.width());
        y = Random(image.height());
        if (attempt == 6 || image.isNull())
            break;
        if (Random(256) <= qBlue(image.pixel(x, y)))
            break;
    }
    // The pixel position is added unscaled, so one bitmap pixel corresponds to one unit in Rect.
    return TGPPointF{Rect.X + float(x), Rect.Y + float(y)};
}
