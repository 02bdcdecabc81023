/*
 * Builds the outlines of frame forms in two layers. The const Create methods append the outline of
 * one kind to a given path; the overloads with DeltaO and DeltaI fill the form, outer and inner
 * paths of the parent TFormBasis. For most kinds the form path is made first, and the outer and
 * inner paths are then contours of its widened copy. Changes to a form or its options clear all
 * three parent paths through VoidPaths. The last part works out how much room the bulging kinds
 * need on each side.
 */
#include "fields/RahmenLinie.h"

#include "fields/ShapeFormen.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"

#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kRahmenDeg = std::numbers::pi / 180;

TGPPointF FPt(double x, double y)
{
    return TGPPointF{float(x), float(y)};
}

// Angles run counter-clockwise from the right; the sine is subtracted because Y grows downwards.
// For c = (50, 50), r = 40 and a = 90 the result is (50, 10), straight above the centre.
TGPPointF RahmenAnglePoint(const TGPPointF& c, double r, double a)
{
    return FPt(c.X + r * std::cos(a * kRahmenDeg), c.Y - r * std::sin(a * kRahmenDeg));
}

float Right(const TGPRectF& R)
{
    return R.X + R.Width;
}

float Bottom(const TGPRectF& R)
{
    return R.Y + R.Height;
}

// v, reduced against the inner frame's bulge of the same sign.
float BulgeDelta(bool bulgeForm, float own, const TRahmenForm* inner, float innerValue)
{
    // With own 10 and inner 4 the result is 6, with own 4 and inner 10 it is 0, and with own 10
    // and inner -4 it stays 10. Without an inner frame the full amount counts.
    float v = std::fabs(own);
    if (bulgeForm && inner && std::signbit(own) == std::signbit(innerValue))
        v = std::max(0.0f, std::fabs(own) - std::fabs(innerValue));
    return v;
}

// Gives a gap only where the two facing bulges have opposite signs, and then the size of the
// negative one: own 8 against other -5 gives 5, as does own -5 against other 8. GapTop, for
// instance, compares its own BuchtungO with the neighbour's BuchtungU.
float Gap(bool bulgeForm, float own, const TRahmenForm* neighbor, float other)
{
    if (!bulgeForm || !neighbor || own == 0 || other == 0 || std::signbit(own) == std::signbit(other))
        return 0;
    return -std::min(own, other);
}

bool FiniteRect(const TGPRectF& R)
{
    return std::isfinite(R.X) && std::isfinite(R.Y) && std::isfinite(R.Width) && std::isfinite(R.Height);
}

bool FinitePath(const TGPGraphicsPath* Path)
{
    const int32_t n = Path->GetPointCount();
    // Clamped at 0 because a negative count would turn into a huge vector size. A path without
    // points counts as finite.
    std::vector<TGPPointF> pts(std::max(n, 0));
    if (n > 0)
        Path->GetPathPoints(pts.data(), n);
    for (const TGPPointF& p : pts)
        if (!std::isfinite(p.X) || !std::isfinite(p.Y))
            return false;
    return true;
}

// Signed area of one figure of line points.
double FigureArea(const TGPPointF* p, int32_t count)
{
    // Sums the cross products of neighbouring points, with the modulo joining the last point to
    // the first. The corners (0, 0), (4, 0), (4, 3), (0, 3) add up to 24, halved to 12. The sign
    // depends on the direction of travel, so the caller compares the absolute value.
    double a = 0;
    for (int32_t i = 0; i < count; ++i) {
        const TGPPointF& u = p[i];
        const TGPPointF& v = p[(i + 1) % count];
        a += double(u.X) * v.Y - double(v.X) * u.Y;
    }
    return a / 2;
}

// One contour of the band a stroke of Width along Source covers: the first, or else the
// second. Slivers that the joins of sharp corners leave in the outline do not count.
void AddWidenedContour(const TGPGraphicsPath* Source, TGPGraphicsPath* Target, float Width, bool First)
{
    // A non-finite width or point leaves Target unchanged.
    if (!std::isfinite(Width) || !FinitePath(Source))
        return;
    // Widen alters the path it is called on, so it works on a clone and the form path stays
    // intact.
    std::unique_ptr<TGPGraphicsPath> band(Source->Clone());
    const TGPPen pen(0xFF000000u, Width);
    // The pen is centred on the line, so each contour lies half of Width away from Source: a width
    // of 6 moves it by 3.
    band->Widen(&pen, nullptr, FlatnessDefault);
    // Merges overlapping parts of the widened band, so that the figures left over are its real
    // borders.
    band->Outline(nullptr, FlatnessDefault);
    const int32_t n = band->GetPointCount();
    if (n <= 0)
        return;
    std::vector<TGPPointF> pts(n);
    std::vector<uint8_t> types(n);
    band->GetPathPoints(pts.data(), n);
    band->GetPathTypes(types.data(), n);
    // The limit grows with the square of the stroke: for a width of 4, figures with an area below
    // 2 are skipped.
    const double sliver = double(Width) * Width / 8;
    // found counts only figures above the sliver limit, so wanted 1 means the second real contour
    // and not the second figure of the path.
    int32_t wanted = First ? 0 : 1, found = -1, firstStart = -1, firstCount = 0;
    for (int32_t start = 0; start < n;) {
        int32_t end = start + 1;
        // A figure reaches up to the next start point. The mask strips flags such as the close
        // mark, which share the type byte.
        while (end < n && (types[end] & PathPointTypePathTypeMask) != PathPointTypeStart)
            ++end;
        const int32_t count = end - start;
        if (std::fabs(FigureArea(&pts[start], count)) >= sliver) {
            ++found;
            if (found == 0) {
                firstStart = start;
                firstCount = count;
            }
            if (found == wanted) {
                const TGPGraphicsPath figure(&pts[start], &types[start], count);
                // False keeps the new figure from being joined by a line to whatever Target
                // already holds.
                Target->AddPath(&figure, false);
                return;
            }
        }
        start = end;
    }
    // without a second contour the first one serves
    if (firstStart >= 0) {
        const TGPGraphicsPath figure(&pts[firstStart], &types[firstStart], firstCount);
        Target->AddPath(&figure, false);
    }
}

bool RahmenEckenValid(int32_t N)
{
    return N >= kMinFormEcken && N <= kMaxFormEcken;
}

// A star over a rectangle: its centre, outer and inner radius, corners and half angle step.
struct TStarGeometry
{
    TGPPointF c;
    double R, r, h;
    int32_t N;
};

// False for a rectangle or options that make no star.
bool StarGeometry(const TGPRectF& PathRect, const TPolygonInfos& Infos, TStarGeometry& G)
{
    // On false, G may be only partly filled and must not be used.
    if (!FiniteRect(PathRect) || !std::isfinite(Infos.Drehung()) || !std::isfinite(Infos.Schaerfe()) ||
        !std::isfinite(Infos.Abrundung()))
        return false;
    G.N = Infos.Ecken();
    // Checked before N serves as a divisor and as a loop limit in the star builders.
    if (!RahmenEckenValid(G.N))
        return false;
    G.c = RectFCenter(PathRect);
    // The shorter side decides the size, so the star stays regular in an oblong rectangle. A
    // rectangle of 100 x 80 gives R = 40; Schaerfe 25 then gives r = 40 * 75 / 100 = 30, and 5
    // corners give h = 36 degrees.
    G.R = std::min(PathRect.Width, PathRect.Height) / 2.0;
    G.r = G.R * (100 - Infos.Schaerfe()) / 100;
    G.h = 360.0 / G.N / 2;
    return true;
}

} // namespace

// ---------------------------------------------------------------- kinds

const std::array<TFormTyp, 24> FormTypListOrder = {
    ftRechteck,  ftRoundRect,  ftAchteck,    ftKissen,      ftZylinder,    ftOval,
    ftEllipse,   ftRaute,      ftSechseckH,  ftSechseckV,   ftPolygon,     ftStern,
    ftSternPoly, ftSternAbger, ftSternKonkav, ftSternWeihn, ftKreuz1,      ftKreuz2,
    ftKreuz3,    ftParallel,   ftTrapez,     ftErhTafel,    ftVertTafel,   ftDiagStreifen};

// Fewer entries than EckenTypCount would still compile and leave zero values at the end, so a new
// corner type has to be entered here as well.
const std::array<TRLEckenTyp, EckenTypCount> EckenTypPickerOrder = {
    rletEckig,         rletSchraeg,       rletRund,          rletKonkavEcke1,   rletKonkavEcke3,
    rletKonkavEcke2,   rletKonkavRund1,   rletKonkavRund4,   rletKonkavRund2,   rletKonkavRund3,
    rletKonkavRund5,   rletKonkavRund6,   rletKonvexQuadrat, rletKonkavKreis90, rletKonvexKreis1,
    rletKonvexKreis2,  rletKonvexKreis90};

QString FormTypText(TFormTyp Form)
{
    switch (Form) {
    case ftRechteck: return QStringLiteral("Rechteck");
    case ftRoundRect: return QStringLiteral("Abgerundestes Rechteck");
    case ftAchteck: return QStringLiteral("Abgeflachtes Rechteck (Achteck)");
    case ftOval: return QStringLiteral("Oval");
    case ftEllipse: return QStringLiteral("Ellipse");
    case ftRaute: return QStringLiteral("Raute");
    case ftSechseckH: return QStringLiteral("Sechseck, liegend");
    case ftSechseckV: return QStringLiteral("Sechseck, stehend");
    case ftPolygon: return QStringLiteral("Polygon");
    case ftStern: return QStringLiteral("Stern");
    case ftSternPoly: return QStringLiteral("Polygon als Stern");
    case ftKreuz1: return QStringLiteral("Kreuz (eckig)");
    case ftKreuz2: return QStringLiteral("Kreuz (konkav)");
    case ftKreuz3: return QStringLiteral("Kreuz (abgerundet)");
    case ftParallel: return QStringLiteral("Parallelogramm");
    case ftTrapez: return QStringLiteral("Trapez");
    case ftErhTafel: return QStringLiteral("Tafel, erhöht");
    case ftVertTafel: return QStringLiteral("Tafel, vertieft");
    case ftDiagStreifen: return QStringLiteral("Diagonaler Streifen");
    case ftSternAbger: return QStringLiteral("Abgerunderter Stern");
    case ftSternKonkav: return QStringLiteral("Konkaver Stern");
    // An empty text, the same result as for a value outside the list.
    case ftStern3D: return QString();
    case ftSternWeihn: return QStringLiteral("Weihnachststern");
    case ftKissen: return QStringLiteral("Kissen (Seiten mit. Aus-/Einbuchtungen)");
    case ftZylinder: return QStringLiteral("Zylinder (2D)");
    }
    // The switch has no default, which lets the compiler warn about a kind without a case; unknown
    // values end up here.
    return QString();
}

int32_t WinkelSeite(float Angle)
{
    // Splits the angle into quarters around 0, 90, 180 and 270 degrees, numbered 0 to 3. Borders
    // belong to the lower quarter for positive angles: 45 gives 0 and 135 gives 1. Negative angles
    // mirror this: -45 gives 0, -90 gives 3 like 270, and -180 gives 2. Angles are expected within
    // -180 to 360; there is no wrapping, and others give 0.
    const float a = Angle;
    if (a > 45 && a <= 135)
        return 1;
    if ((a > 135 && a <= 225) || (a >= -180 && a < -135))
        return 2;
    if ((a > 225 && a <= 315) || (a >= -135 && a < -45))
        return 3;
    return 0;
}

// ---------------------------------------------------------------- TFormBasis

TFormBasis::TFormBasis() = default;
TFormBasis::~TFormBasis() = default;

namespace {

TGPGraphicsPath* MadePath(std::unique_ptr<TGPGraphicsPath>& Path)
{
    // Created on first request and kept in the owner's pointer, so the caller gets a path it must
    // not delete.
    if (!Path)
        Path = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    return Path.get();
}

// Form widened by Offset into Target, or Form itself where there is no offset. Our widening gives
// the outer contour first whichever way an outline runs: OuterSubPath asks for it.
void AddOffsetForm(TGPGraphicsPath* Form, TGPGraphicsPath* Target, float Offset, bool OuterSubPath)
{
    // A zero, negative or NaN offset fails this test and adds the form as it stands.
    if (Offset > 0)
        AddWidenedContour(Form, Target, Offset, OuterSubPath);
    else
        Target->AddPath(Form, false);
}

} // namespace

TGPGraphicsPath* TFormBasis::GetFormPath()
{
    // The builders append to this path, so outlines pile up unless VoidPaths has run before a new
    // build; only the crosses reset it themselves.
    return MadePath(FFormPath);
}

TGPGraphicsPath* TFormBasis::GetOuterPath()
{
    return MadePath(FOuterPath);
}

TGPGraphicsPath* TFormBasis::GetInnerPath()
{
    return MadePath(FInnerPath);
}

void TFormBasis::SetOuterPath(float Offset, bool OuterSubPath)
{
    // The form path must already hold its outline. If it does not exist yet, it is created empty
    // here and the outer path gains nothing.
    TGPGraphicsPath* form = GetFormPath();
    AddOffsetForm(form, GetOuterPath(), Offset, OuterSubPath);
}

void TFormBasis::SetInnerPath(float Offset, bool OuterSubPath)
{
    TGPGraphicsPath* form = GetFormPath();
    AddOffsetForm(form, GetInnerPath(), Offset, OuterSubPath);
}

void TFormBasis::VoidPaths()
{
    // All three go together, since the outer and inner paths are derived from the form. Pointers
    // handed out earlier are invalid afterwards.
    FFormPath.reset();
    FOuterPath.reset();
    FInnerPath.reset();
}

// ---------------------------------------------------------------- TRahmenForm

TRahmenForm::TRahmenForm(TFormBasis* Parent, TFormTyp Form)
    : FParent(Parent), FForm(Form),
      FFormInfos(std::make_unique<TPolygonInfos>([this](TPolygonInfos*) { InfosChanged(); })),
      FRundungen(std::make_unique<TRundungenInfos>([this](TRundungenInfos*) { InfosChanged(); })),
      FBuchtungen(std::make_unique<TBuchtungenInfos>([this](TBuchtungenInfos*) { InfosChanged(); }))
{}

// Delegates with a placeholder kind, so that the option objects and their callbacks exist before
// Copy fills them.
TRahmenForm::TRahmenForm(TFormBasis* Parent, const TRahmenForm& Source)
    : TRahmenForm(Parent, ftRechteck)
{
    Copy(Source);
}

TRahmenForm::TRahmenForm(TFormBasis* Parent, TReader& Reader)
    : TRahmenForm(Parent, ftRechteck)
{
    Read(Reader);
}

TRahmenForm::~TRahmenForm() = default;

void TRahmenForm::Read(TReader& Reader)
{
    // Files up to version 35 get the hexagons of CreateAlt6EckH and CreateAlt6EckV; from version
    // 36 on the flag is not forced. It is set before the fields are read.
    if (Reader.FileVersion() <= 35)
        FAlt6EckForm = true;
    ReadFields(*this, Reader, Reader.FileVersion());
}

void TRahmenForm::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
}

void TRahmenForm::Copy(const TRahmenForm& Source)
{
    if (&Source == this)
        return;
    AssignFields(*this, Source);
    // The parent's paths still show the old options and have to be rebuilt.
    VoidParent();
}

void TRahmenForm::SetForm(TFormTyp Value)
{
    // Setting the same kind again keeps the parent's finished paths.
    if (FForm == Value)
        return;
    FForm = Value;
    VoidParent();
}

void TRahmenForm::SetAlt6EckForm(bool Value)
{
    if (FAlt6EckForm == Value)
        return;
    FAlt6EckForm = Value;
    VoidParent();
}

void TRahmenForm::InfosChanged()
{
    // Reached through the callbacks of the corner, rounding and bulge options, so a changed option
    // clears the parent's paths without the caller doing anything.
    VoidParent();
}

void TRahmenForm::VoidParent()
{
    // A form may live without a parent; it then has no cached paths to clear.
    if (FParent)
        FParent->VoidPaths();
}

void TRahmenForm::CreateFormPath(TGPGraphicsPath* Path, const TGPRectF& OuterRect, const TGPRectF& FormRect) const
{
    // Non-finite coordinates leave Path untouched, so callers have to expect an empty outline.
    if (!FiniteRect(OuterRect) || !FiniteRect(FormRect))
        return;
    switch (FForm) {
    case ftRechteck: CreateRechteck(Path, FormRect); break;
    case ftRoundRect: CreateRoundRect(Path, FormRect); break;
    case ftAchteck: CreateAchteck(Path, FormRect); break;
    case ftOval: CreateOval(Path, FormRect); break;
    case ftEllipse: CreateEllipse(Path, FormRect); break;
    case ftRaute: CreateRaute(Path, FormRect); break;
    case ftSechseckH: CreateSechseckH(Path, FormRect); break;
    case ftSechseckV: CreateSechseckV(Path, FormRect); break;
    case ftPolygon: CreatePolygon(Path, FormRect); break;
    case ftStern: CreateStern(Path, FormRect); break;
    case ftSternPoly: CreateSternPoly(Path, FormRect); break;
    // The three crosses share one method, which looks at FForm again to pick the builder.
    case ftKreuz1:
    case ftKreuz2:
    case ftKreuz3: CreateKreuz(Path, OuterRect, FormRect); break;
    case ftParallel: CreateParallel(Path, OuterRect, FormRect); break;
    case ftTrapez: CreateTrapez(Path, OuterRect, FormRect); break;
    case ftSternAbger: CreateSternAbger(Path, FormRect); break;
    case ftSternKonkav: CreateSternKonkav(Path, FormRect); break;
    case ftStern3D: CreateStern3D(Path, FormRect); break;
    case ftSternWeihn: CreateSternWeihn(Path, FormRect); break;
    case ftKissen: CreateKissen(Path, FormRect); break;
    case ftZylinder: CreateZylinder(Path, FormRect); break;
    default: break; // the boards, the stripe and unknown kinds have no outline
    }
}

void TRahmenForm::CreateRechteck(TGPGraphicsPath* Path, const TGPRectF& PathRect) const
{
    Path->AddRectangle(PathRect);
}

// The kinds whose outline one shape builder makes from the form's options.
#define QOR_FORM_ADDER(Name, Adder, Infos)                                                                      \
    void TRahmenForm::Name(TGPGraphicsPath* Path, const TGPRectF& PathRect) const                               \
    {                                                                                                            \
        Adder(Path, PathRect, *Infos);                                                                           \
    }
// Each line expands to a const method that appends to Path. CreateRoundRect, for example, calls
// AddFormRoundRect with *FRundungen, and a further kind of this sort needs just one more line.
QOR_FORM_ADDER(CreateRoundRect, AddFormRoundRect, FRundungen)
QOR_FORM_ADDER(CreateAchteck, AddFormAchteck, FRundungen)
QOR_FORM_ADDER(CreatePolygon, AddFormPolygon, FFormInfos)
QOR_FORM_ADDER(CreateStern, AddFormStern, FFormInfos)
QOR_FORM_ADDER(CreateSternPoly, AddFormSternPoly, FFormInfos)
QOR_FORM_ADDER(CreateSternKonkav, AddFormSternKonkav, FFormInfos)
QOR_FORM_ADDER(CreateSternWeihn, AddFormSternWeihn, FFormInfos)
QOR_FORM_ADDER(CreateKissen, AddFormKissen, FBuchtungen)
QOR_FORM_ADDER(CreateZylinder, AddFormZylinder, FBuchtungen)
#undef QOR_FORM_ADDER

void TRahmenForm::CreateOval(TGPGraphicsPath* Path, const TGPRectF& PathRect) const
{
    AddFormOval(Path, PathRect);
}

void TRahmenForm::CreateEllipse(TGPGraphicsPath* Path, const TGPRectF& PathRect) const
{
    Path->AddEllipse(PathRect);
}

void TRahmenForm::CreateRaute(TGPGraphicsPath* Path, const TGPRectF& PathRect) const
{
    AddFormRaute(Path, PathRect);
}

void TRahmenForm::CreateSechseckH(TGPGraphicsPath* Path, const TGPRectF& PathRect) const
{
    // The flag selects the hexagon with 45 degree ends, so that forms carrying it keep that shape.
    if (FAlt6EckForm)
        CreateAlt6EckH(Path, PathRect);
    else
        AddFormSechseckH(Path, PathRect);
}

void TRahmenForm::CreateSechseckV(TGPGraphicsPath* Path, const TGPRectF& PathRect) const
{
    if (FAlt6EckForm)
        CreateAlt6EckV(Path, PathRect);
    else
        AddFormSechseckV(Path, PathRect);
}

void TRahmenForm::CreateKreuz(TGPGraphicsPath* Path, const TGPRectF& /*OutRect*/, const TGPRectF& PathRect) const
{
    // Unlike the other kinds, the crosses discard what Path already holds, so they cannot be added
    // to a path with earlier figures.
    Path->Reset();
    // The rounding value RundungA is passed on as the size parameter of the cross.
    const float size = FRundungen->RundungA();
    if (FForm == ftKreuz2)
        AddFormKreuz2(Path, PathRect, *FFormInfos, size);
    else if (FForm == ftKreuz3)
        AddFormKreuz3(Path, PathRect, *FFormInfos, size);
    else
        AddFormKreuz1(Path, PathRect, *FFormInfos, size);
}

void TRahmenForm::CreateParallelTrapez(TGPGraphicsPath* Path, const TGPRectF& OutRect, const TGPRectF& PathRect,
                                       bool Trapez) const
{
    // The rotation does not turn the figure freely; it only picks one of four directions.
    const int32_t s = WinkelSeite(FFormInfos->Drehung());
    // The slant is measured on OutRect, along the width for directions 0 and 2 and along the
    // height otherwise, while the corners are placed on PathRect.
    const double L = (s == 0 || s == 2) ? OutRect.Width : OutRect.Height;
    const double X = PathRect.X, Y = PathRect.Y, Rt = Right(PathRect), B = Bottom(PathRect);
    TPointFDynArray p;
    if (!Trapez) {
        // With an OutRect 200 wide and RelValue 75, c = 200 * 25 / 100 = 50: in direction 0 the
        // top edge starts 50 further right and the bottom edge ends 50 further left. RelValue 100
        // gives c = 0, a plain rectangle.
        const double c = L * (100 - FFormInfos->RelValue()) / 100.0;
        switch (s) {
        case 0: p = {FPt(X, B), FPt(X + c, Y), FPt(Rt, Y), FPt(Rt - c, B)}; break;
        case 1: p = {FPt(X, Y), FPt(Rt, Y + c), FPt(Rt, B), FPt(X, B - c)}; break;
        case 2: p = {FPt(X + c, B), FPt(X, Y), FPt(Rt - c, Y), FPt(Rt, B)}; break;
        default: p = {FPt(X, B), FPt(X, Y + c), FPt(Rt, Y), FPt(Rt, B - c)}; break;
        }
    } else {
        // Divided by 200 because the inset is taken at both ends: the same numbers give d = 25,
        // which shortens the narrow edge by 50. That edge is the top, right, bottom or left one
        // for directions 0, 1, 2 and 3.
        const double d = L * (100 - FFormInfos->RelValue()) / 200.0;
        switch (s) {
        case 0: p = {FPt(X, B), FPt(X + d, Y), FPt(Rt - d, Y), FPt(Rt, B)}; break;
        case 1: p = {FPt(X, Y), FPt(Rt, Y + d), FPt(Rt, B - d), FPt(X, B)}; break;
        case 2: p = {FPt(X, Y), FPt(Rt, Y), FPt(Rt - d, B), FPt(X + d, B)}; break;
        default: p = {FPt(X, B - d), FPt(X, Y + d), FPt(Rt, Y), FPt(Rt, B)}; break;
        }
    }
    Path->AddPolygonF(p);
}

void TRahmenForm::CreateParallel(TGPGraphicsPath* Path, const TGPRectF& OutRect, const TGPRectF& PathRect) const
{
    CreateParallelTrapez(Path, OutRect, PathRect, false);
}

void TRahmenForm::CreateTrapez(TGPGraphicsPath* Path, const TGPRectF& OutRect, const TGPRectF& PathRect) const
{
    CreateParallelTrapez(Path, OutRect, PathRect, true);
}

void TRahmenForm::CreateSternAbger(TGPGraphicsPath* Path, const TGPRectF& PathRect) const
{
    TStarGeometry g;
    if (!StarGeometry(PathRect, *FFormInfos, g))
        return;
    const TGPPointF c = g.c;
    const double R = g.R, r = g.r, h = g.h;
    const int32_t N = g.N;
    // The length of the Bezier handles as a share of the outer radius: R = 40 and Abrundung 0.25
    // give 10. With 0 the handles fall onto the points and the sides become straight.
    const double l = R * FFormInfos->Abrundung();
    // The 90 degrees put the first tip at the top when Drehung is 0.
    double a = FFormInfos->Drehung() + 90.0;
    TGPPointF P = RahmenAnglePoint(c, R, a);
    // Here the sine is added, so these angles run clockwise on the screen. 270 - a therefore
    // points along the direction of travel, at right angles to the radius, and 90 - a points back
    // against it.
    const auto handle = [l](const TGPPointF& p, double angle) {
        return FPt(p.X + l * std::cos(angle * kRahmenDeg), p.Y + l * std::sin(angle * kRahmenDeg));
    };
    Path->StartFigure();
    for (int32_t k = 0; k < N; ++k) {
        // Must be taken before a moves on, as it belongs to the tip P. At the top tip, a = 90, the
        // handle points to the left.
        TGPPointF c1 = handle(P, 270 - a);
        a += h;
        const TGPPointF M = RahmenAnglePoint(c, r, a);
        // One curve leads from tip to notch and the next from notch to tip. The handles on both
        // sides of a point lie on one line, which rounds tips and notches without a kink.
        Path->AddBezier(P, c1, handle(M, 90 - a), M);
        c1 = handle(M, 270 - a);
        a += h;
        P = RahmenAnglePoint(c, R, a);
        Path->AddBezier(M, c1, handle(P, 90 - a), P);
    }
    Path->CloseFigure();
}

void TRahmenForm::CreateStern3D(TGPGraphicsPath* Path, const TGPRectF& PathRect) const
{
    // Drawn into a given path, this kind consists of the facets; the overload for the parent uses
    // a rounded rectangle instead.
    CreateStern3DFacetten(Path, PathRect);
}

void TRahmenForm::CreateStern3DFacetten(TGPGraphicsPath* Path, const TGPRectF& PathRect) const
{
    TStarGeometry g;
    if (!StarGeometry(PathRect, *FFormInfos, g))
        return;
    const TGPPointF c = g.c;
    const double R = g.R, r = g.r, h = g.h;
    const int32_t N = g.N;
    const double a0 = FFormInfos->Drehung() + 90.0;
    // Each step adds two closed triangles that meet at the centre, so 5 corners make 10. For k = 0
    // and no rotation the angles are 90, 126 and 162 degrees. They are computed from a0 each time,
    // so one step's last tip matches the next step's first.
    for (int32_t k = 0; k < N; ++k) {
        const TGPPointF outer = RahmenAnglePoint(c, R, a0 + 2 * k * h);
        const TGPPointF inner = RahmenAnglePoint(c, r, a0 + (2 * k + 1) * h);
        const TGPPointF next = RahmenAnglePoint(c, R, a0 + (2 * k + 2) * h);
        Path->AddPolygonF({c, outer, inner});
        Path->AddPolygonF({c, inner, next});
    }
}

void TRahmenForm::CreateAlt6EckH(TGPGraphicsPath* Path, const TGPRectF& PathRect) const
{
    const double X = PathRect.X, Y = PathRect.Y, Rt = Right(PathRect), B = Bottom(PathRect);
    const double cx = X + PathRect.Width / 2.0, cy = Y + PathRect.Height / 2.0;
    // Insetting by half the height gives ends at 45 degrees: a rectangle of 100 x 40 has p = 20
    // and q = 80. Where the width is smaller than the height, both stop at cx and the figure
    // becomes a rhombus.
    const double p = std::min(X + PathRect.Height / 2.0, cx);
    const double q = std::max(Rt - PathRect.Height / 2.0, cx);
    Path->AddPolygonF({FPt(X, cy), FPt(p, Y), FPt(q, Y), FPt(Rt, cy), FPt(q, B), FPt(p, B)});
}

void TRahmenForm::CreateAlt6EckV(TGPGraphicsPath* Path, const TGPRectF& PathRect) const
{
    const double X = PathRect.X, Y = PathRect.Y, Rt = Right(PathRect), B = Bottom(PathRect);
    const double cx = X + PathRect.Width / 2.0, cy = Y + PathRect.Height / 2.0;
    // The upright counterpart, inset by half the width: 40 x 100 gives p = 20 and q = 80, and a
    // rectangle wider than high ends as a rhombus.
    const double p = std::min(Y + PathRect.Width / 2.0, cy);
    const double q = std::max(B - PathRect.Width / 2.0, cy);
    Path->AddPolygonF({FPt(cx, Y), FPt(Rt, p), FPt(Rt, q), FPt(cx, B), FPt(X, q), FPt(X, p)});
}

// ---------------------------------------------------------------- owner builders

// Widening gives the outer contour first; both paths take the contour inside the form path.
void TRahmenForm::FillOwner(float DeltaO, float DeltaI, bool OuterFlag, bool InnerFlag)
{
    if (!FParent)
        return;
    // Both calls start from the form path, so it has to be complete before this method runs; their
    // own order does not matter.
    FParent->SetOuterPath(DeltaO, OuterFlag);
    FParent->SetInnerPath(DeltaI, InnerFlag);
}

#define QOR_OWNER_BUILDER(Name)                                                                        \
    void TRahmenForm::Name(const TGPRectF& /*OutRect*/, const TGPRectF& PathRect, float DeltaO, float DeltaI) \
    {                                                                                                  \
        if (!FParent)                                                                                  \
            return;                                                                                    \
        Name(FParent->GetFormPath(), PathRect);                                                        \
        FillOwner(DeltaO, DeltaI, true, false);                                                        \
    }

// Each line defines the overload that fills the parent: it calls the two-argument method of the
// same name on the form path, then widens it. The flags true and false request the first contour
// for the outer path and the second for the inner one. The deltas act as stroke widths, so a
// contour moves by half a delta.
QOR_OWNER_BUILDER(CreateRoundRect)
QOR_OWNER_BUILDER(CreateAchteck)
QOR_OWNER_BUILDER(CreateOval)
QOR_OWNER_BUILDER(CreateEllipse)
QOR_OWNER_BUILDER(CreateRaute)
QOR_OWNER_BUILDER(CreateSechseckH)
QOR_OWNER_BUILDER(CreateSechseckV)
QOR_OWNER_BUILDER(CreatePolygon)
QOR_OWNER_BUILDER(CreateStern)
QOR_OWNER_BUILDER(CreateSternPoly)
QOR_OWNER_BUILDER(CreateSternAbger)
QOR_OWNER_BUILDER(CreateSternKonkav)
QOR_OWNER_BUILDER(CreateSternWeihn)
QOR_OWNER_BUILDER(CreateKissen)
QOR_OWNER_BUILDER(CreateZylinder)

#undef QOR_OWNER_BUILDER

void TRahmenForm::CreateRechteck(const TGPRectF& OutRect, const TGPRectF& PathRect, float /*DeltaO*/,
                                 float DeltaI)
{
    if (!FParent)
        return;
    FParent->GetFormPath()->AddRectangle(PathRect);
    // Rectangles need no widening: the outer path is OutRect itself, and the inner one is OutRect
    // shrunk by DeltaI, not PathRect. DeltaO has no effect here.
    FParent->GetOuterPath()->AddRectangle(OutRect);
    TGPRectF inner = OutRect;
    InflateRectF(inner, -DeltaI, -DeltaI);
    FParent->GetInnerPath()->AddRectangle(inner);
}

void TRahmenForm::CreateKreuz(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI)
{
    if (!FParent)
        return;
    CreateKreuz(FParent->GetFormPath(), OutRect, PathRect);
    // The concave crosses run the other way round. Our widening gives the outer contour first
    // whichever way an outline runs, so they take the same flags as every other kind.
    FParent->SetInnerPath(DeltaI, false);
    FParent->SetOuterPath(DeltaO, true);
}

void TRahmenForm::CreateParallel(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI)
{
    if (!FParent)
        return;
    // OutRect is passed on because the length of the slant is measured on it.
    CreateParallel(FParent->GetFormPath(), OutRect, PathRect);
    FillOwner(DeltaO, DeltaI, true, false);
}

void TRahmenForm::CreateTrapez(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI)
{
    if (!FParent)
        return;
    CreateTrapez(FParent->GetFormPath(), OutRect, PathRect);
    FillOwner(DeltaO, DeltaI, true, false);
}

void TRahmenForm::CreateStern3D(const TGPRectF& /*OutRect*/, const TGPRectF& PathRect, float DeltaO, float DeltaI)
{
    if (!FParent)
        return;
    // the facets are painted by the form field itself
    AddFormRoundRect(FParent->GetFormPath(), PathRect, *FRundungen);
    // The outer and inner paths thus follow the rounded rectangle and not the star.
    FillOwner(DeltaO, DeltaI, true, false);
}

// ---------------------------------------------------------------- pillow and cylinder

TGPRectF TRahmenForm::DeflateRect(const TGPRectF& Rect) const
{
    // Only bulging kinds need room inside the rectangle. The sign is dropped, so a bulge of -4
    // takes as much from its side as one of 4.
    if (!IsBulgeForm())
        return Rect;
    return DeflateRectF4(Rect, std::fabs(FBuchtungen->BuchtungO()), std::fabs(FBuchtungen->BuchtungR()),
                         std::fabs(FBuchtungen->BuchtungU()), std::fabs(FBuchtungen->BuchtungL()));
}

TGPRectF TRahmenForm::DeflateRect(const TGPRectF& Rect, const TRahmenForm* InnerFrame) const
{
    // If both frames bulge, only the part beyond the inner frame's bulge is taken off: 10 against
    // 6 on the same side leaves 4. A missing or non-bulging inner frame leads to the full
    // deduction of the other overload.
    if (InnerFrame && InnerFrame->IsBulgeForm()) {
        if (!IsBulgeForm())
            return Rect;
        return DeflateRectF4(Rect, DeltaO(InnerFrame), DeltaR(InnerFrame), DeltaU(InnerFrame), DeltaL(InnerFrame));
    }
    return DeflateRect(Rect);
}

// Each side's bulge against the inner frame's same side, and against the neighbour's facing side.
#define QOR_BULGE_DELTA(Name, Side)                                                                             \
    float TRahmenForm::Name(const TRahmenForm* InnerFrame) const                                                 \
    {                                                                                                            \
        return BulgeDelta(IsBulgeForm(), FBuchtungen->Side(), InnerFrame,                                       \
                          InnerFrame ? InnerFrame->Buchtungen().Side() : 0);                                     \
    }
// BulgeDelta checks the inner frame only for null and not for its kind, so the kind has to be
// tested before the call, as DeflateRect does.
QOR_BULGE_DELTA(DeltaO, BuchtungO)
QOR_BULGE_DELTA(DeltaR, BuchtungR)
QOR_BULGE_DELTA(DeltaU, BuchtungU)
QOR_BULGE_DELTA(DeltaL, BuchtungL)
#undef QOR_BULGE_DELTA

#define QOR_BULGE_GAP(Name, Side, Facing)                                                                       \
    float TRahmenForm::Name(const TRahmenForm* Neighbor) const                                                   \
    {                                                                                                            \
        return Gap(IsBulgeForm(), FBuchtungen->Side(), Neighbor, Neighbor ? Neighbor->Buchtungen().Facing() : 0); \
    }
QOR_BULGE_GAP(GapTop, BuchtungO, BuchtungU)
QOR_BULGE_GAP(GapRight, BuchtungR, BuchtungL)
QOR_BULGE_GAP(GapBottom, BuchtungU, BuchtungO)
QOR_BULGE_GAP(GapLeft, BuchtungL, BuchtungR)
#undef QOR_BULGE_GAP
