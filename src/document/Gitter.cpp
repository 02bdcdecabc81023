/*
 * Draws the grid lines and bends the mouse deltas of a moved or sized field so that it lands on
 * them. Each capture call describes one direction as a TAxis and hands it to Step, which corrects
 * the delta by reference and keeps the uncorrected position in the field's MovePos. Step adds to
 * that position, so it has to be right before the first step of a drag. The drawing methods work
 * out a start and an area and leave the loops to DrawLines. Remainders come from RasterRest, so
 * that drawing and snapping agree on what lies on a line.
 */
#include "document/Gitter.h"

#include "foundation/Filer.h"
#include "document/DesignState.h"
#include "document/DesignWindow.h"
#include "document/LayoutBereich.h"
#include "foundation/ProgGlobals.h"
#include "foundation/RecordFields.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusPen.h"

#include <cmath>

namespace {

constexpr float DefaultGitter = 50;
// Bounds the loops in DrawLines per direction, should a tiny spacing meet a huge area.
constexpr double MaxLines = 100000;

// The finite test comes first because a NaN is not below Minimum and would pass the comparison.
// With Minimum 10 a stored 4 becomes 10.
float ReadSpacing(TReader& Reader, float Minimum)
{
    const float v = float(Reader.ReadFloat());
    if (!std::isfinite(v))
        return DefaultGitter;
    return v < Minimum ? Minimum : v;
}

TGPPointF GitterOrigin(const TLayoutBereich* Bereich)
{
    if (!Bereich)
        return {};
    const TGPRectF r = Bereich->GitterRect();
    return {r.X, r.Y};
}

} // namespace

// Rounding to hundredths absorbs float noise, which lets callers compare the result with 0:
// 29.999998 against 10 gives 0, not 9.999998. RasterRest(120, 50) is 20 and RasterRest(-30, 50) is
// -30. A spacing that rounds to 0 gives 0, so every position then counts as on a line.
float RasterRest(float a, float s)
{
    // Integer arithmetic on hundredths, carried in doubles so that no value can overflow.
    const double d = std::nearbyint(double(s) * 100.0);
    const double n = std::nearbyint(double(a) * 100.0);
    if (d == 0 || !std::isfinite(d) || !std::isfinite(n))
        return 0;
    return float(std::fmod(n, d) / 100.0);
}

// The values of one direction, so that Step is written once for both. Low and High are the edges
// that sizing can drag along this axis; Horz chooses between the field's X and Y members.
struct TGitter::TAxis
{
    float Raster, RVersatz, Gitter, GVersatz, FangDelta;
    TSizeType Low, High;
    bool Horz;
};

TGitter::TGitter(bool Sichtbar)
    : FNeuSichtbar(Sichtbar), FGitterPen(std::make_unique<TGPPen>(0xFF808080, 1.0f)),
      FTouchPen(std::make_unique<TGPPen>(0xFF8B0000, 1.0f))
{
    FGitterPen->SetDashStyle(DashStyleDot);
    // GDI+ measures dash lengths in pen widths, so the pattern scales with the width DrawLines
    // sets.
    const float dashes[] = {4, 4};
    FTouchPen->SetDashPattern(dashes, 2);
    Clear();
}

TGitter::~TGitter() = default;

void TGitter::Clear()
{
    FGitterX = 50;
    FGitterY = 50;
    FSichtbar = FNeuSichtbar;
    FEinfangen = false;
    FFangDeltaX = 20;
    FFangDeltaY = 20;
    FRasterX = 50;
    FRasterY = 50;
    FEinrasten = false;
}

void TGitter::Assign(const TGitter& Source)
{
    AssignFields(*this, Source);
}

std::unique_ptr<TGitter> TGitter::Clone() const
{
    // The argument settles only what a later Clear of the copy restores; the current visibility
    // comes from Assign.
    auto g = std::make_unique<TGitter>(true);
    g->Assign(*this);
    return g;
}

void TGitter::Read(TReader& Reader)
{
    ReadFields(*this, Reader, Reader.FileVersion());
}

void TGitter::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
}

void TGitter::TSpacing::Read(TReader& Reader, float& Field) const
{
    Field = ReadSpacing(Reader, Minimum);
}

void TGitter::TSpacing::Write(TWriter& Writer, float Field) const
{
    Writer.WriteFloat(Field);
}

// ---------------------------------------------------------------- drawing

void TGitter::DrawLines(TMyGraphics* Graphics, const TDesignWindow* Preview, const TGPRectF& Area,
                        float StartX, float StartY, const TFeldBasis* Feld, bool TouchedOnly, bool Vert,
                        bool Horz) const
{
    const double zoom = Preview->Zoom() > 0 ? Preview->Zoom() : 100;
    // Inverse to the zoom, 2 units at 100 and 1 at 200, so that magnifying does not thicken the
    // lines.
    const float width = float(200.0 / zoom);
    const double left = Area.X, top = Area.Y, right = Area.X + Area.Width, bottom = Area.Y + Area.Height;
    SetSharedPen(0xFFFFFFFF, width, DashStyleSolid);
    FGitterPen->SetWidth(width);
    FTouchPen->SetWidth(width);
    // NAN equals nothing, so without a field no line counts as touched.
    const float snapX = Feld ? Feld->GetSnapPosX() : NAN;
    const float snapY = Feld ? Feld->GetSnapPosY() : NAN;
    auto line = [&](float at, float snap, float x1, float y1, float x2, float y2) {
        const bool touched = at == snap;
        if (TouchedOnly && !touched)
            return;
        // The solid white line underneath keeps the gaps of the dashed pen visible on a dark
        // background.
        Graphics->DrawLine(SharedPen, x1, y1, x2, y2);
        Graphics->DrawLine(touched ? FTouchPen.get() : FGitterPen.get(), x1, y1, x2, y2);
    };
    // A start far before the area only shifts the phase: begin at the last line before it.
    auto first = [](double Start, double From, double Spacing) {
        if (Start >= From)
            return Start;
        // With Start -130, From 0 and Spacing 50 the remainder is -30: drawing begins at -30 and
        // goes on at 20, the same lines that stepping from -130 would reach.
        double r = std::fmod(Start - From, Spacing);
        if (r > 0)
            r -= Spacing;
        return From + r;
    };
    // A spacing that is not positive would never reach the end (files cannot bring one).
    if (Vert && FGitterX > 0 && (!TouchedOnly || std::isfinite(snapX)))
        for (double x = first(StartX, left, FGitterX), n = 0; x <= right && n < MaxLines; x += FGitterX, ++n)
            line(float(x), snapX, float(x), float(top), float(x), float(bottom));
    if (Horz && FGitterY > 0 && (!TouchedOnly || std::isfinite(snapY)))
        for (double y = first(StartY, top, FGitterY), n = 0; y <= bottom && n < MaxLines; y += FGitterY, ++n)
            line(float(y), snapY, float(left), float(y), float(right), float(y));
}

void TGitter::DrawGitter(TMyGraphics* Graphics, const TDesignWindow* Preview) const
{
    // The cast picks the field overload; a bare nullptr would fit the region overload just as
    // well.
    DrawGitter(Graphics, Preview, static_cast<const TFeldBasis*>(nullptr));
}

void TGitter::DrawGitter(TMyGraphics* Graphics, const TDesignWindow* Preview, const TFeldBasis* Feld) const
{
    if (!FSichtbar || !Graphics || !Preview)
        return;
    const TGPRectF v = Preview->GetVisibleRect();
    // Starts on a line near the visible edge instead of at the edge, so the grid stays fixed to
    // the page while the window scrolls. With the edge at 120, spacing 50 and offset 10 the start
    // is 110.
    float x = v.X - RasterRest(v.X, FGitterX) + FGVersatzX;
    float y = v.Y - RasterRest(v.Y, FGitterY) + FGVersatzY;
    if (const TLayoutBereich* bereich = WindowBereich()) {
        const TGPPointF o = GitterOrigin(bereich);
        x += o.X;
        y += o.Y;
    }
    DrawLines(Graphics, Preview, v, x, y, Feld, false, true, true);
}

void TGitter::DrawGitter(TMyGraphics* Graphics, const TDesignWindow* Preview,
                         const TLayoutBereich* Bereich) const
{
    if (!FSichtbar || !Graphics || !Preview || !Bereich)
        return;
    const TGPRectF r = Bereich->GitterRect();
    DrawLines(Graphics, Preview, r, r.X + FGVersatzX, r.Y + FGVersatzY, nullptr, false, true, true);
}

void TGitter::DrawTouched(TMyGraphics* Graphics, const TDesignWindow* Preview, const TFeldBasis* Feld) const
{
    DrawTouched(Graphics, Preview, nullptr, Feld);
}

void TGitter::DrawTouched(TMyGraphics* Graphics, const TDesignWindow* Preview, const TLayoutBereich* Bereich,
                          const TFeldBasis* Feld) const
{
    if (!Graphics || !Preview || !Feld)
        return;
    TGPPointF o{FGVersatzX, FGVersatzY};
    if (Bereich) {
        const TGPPointF g = GitterOrigin(Bereich);
        o = TGPPointF{g.X + FGVersatzX, g.Y + FGVersatzY};
    }
    // Decides per direction whether the snap point lies on a grid line, before any drawing state
    // is touched; a direction that is off the grid is not looped over at all.
    const bool vert = RasterRest(Feld->GetSnapPosX() - o.X, FGitterX) == 0;
    const bool horz = RasterRest(Feld->GetSnapPosY() - o.Y, FGitterY) == 0;
    if (!vert && !horz)
        return;
    TGPStateGuard guard(Graphics);
    const TGPRectF v = Preview->GetVisibleRect();
    float x = v.X - RasterRest(v.X, FGitterX) + o.X;
    float y = v.Y - RasterRest(v.Y, FGitterY) + o.Y;
    if (Bereich) {
        // The clip covers the region with its trim on all four sides; the lines themselves span
        // the whole visible rectangle.
        Graphics->SetClip(TGPRectF{float(-Bereich->BeschnittL()), float(-Bereich->BeschnittO()),
                                   Bereich->Breite() + Bereich->BeschnittL() + Bereich->BeschnittR(),
                                   Bereich->Hoehe() + Bereich->BeschnittO() + Bereich->BeschnittU()});
    }
    DrawLines(Graphics, Preview, v, x, y, Feld, true, vert, horz);
}

// ---------------------------------------------------------------- capture and snapping

TGitter::TAxis TGitter::AxisX() const
{
    return {FRasterX, FRVersatzX, FGitterX, FGVersatzX, FFangDeltaX, stLeft, stRight, true};
}

TGitter::TAxis TGitter::AxisY() const
{
    return {FRasterY, FRVersatzY, FGitterY, FGVersatzY, FFangDeltaY, stTop, stBottom, false};
}

// On entry d is the raw mouse delta, on return the distance the field has to go from its present
// place x. The two differ because the field may lag behind or run ahead of the raw position c. A
// delta of 0 returns at once and leaves the moving position alone.
void TGitter::Step(TFeldBasis* Feld, const TAxis& A, TSizeTypeSet SizeTypeSet, float& d) const
{
    if (d == 0 || !Feld)
        return;
    if (!FEinrasten && !FEinfangen)
        return;
    const TGPRectF& b = Feld->RotBounds();
    float x;
    // The reference is the dragged edge when sizing; a move passes an empty set and uses the snap
    // point.
    if (SizeTypeSet & SizeTypeBit(A.Low))
        x = A.Horz ? b.X : b.Y;
    else if (SizeTypeSet & SizeTypeBit(A.High))
        x = A.Horz ? b.X + b.Width : b.Y + b.Height;
    else
        x = A.Horz ? Feld->GetSnapPosX() : Feld->GetSnapPosY();
    // The moving position lives in the field; the grid steps it along with the deltas.
    const float c = (A.Horz ? Feld->MovePosX() : Feld->MovePosY()) + d;
    const TGPPointF o = GitterOrigin(Feld->Bereich());
    const float origin = A.Horz ? o.X : o.Y;
    // The raster takes precedence: with both modes on, the capture distance plays no part here.
    if (FEinrasten) {
        const float e = origin + A.RVersatz;
        const float R = A.Raster;
        const float f = RasterRest(c - e, R);
        const bool onLine = RasterRest(x - e, R) == 0;
        // Raster 50, field on 100. Moving right, c = 110 leaves 10, under half, and the field
        // stays; c = 130 leaves 30 and it jumps to 150. Moving left, c = 90 leaves 40 and it
        // stays; c = 70 leaves 20 and it jumps to 50.
        if (f == 0)
            d = c - x; // the raw position lies on a line: the field goes there
        else if (d < 0)
            d = onLine && f > R / 2 ? 0 : (c - f) - x;
        else
            d = onLine && f < R / 2 ? 0 : (c - f + R) - x;
    } else {
        const float e = origin + A.GVersatz;
        const float G = A.Gitter;
        const float D = A.FangDelta;
        const bool onLine = RasterRest(x - e, G) == 0;
        if (d < 0) {
            // A field on a line is held until the raw position is more than D away. With spacing
            // 50, D 20 and the field on 100, c = 85 holds it, c = 75 lets it follow freely and c =
            // 65 pulls it to 50.
            if (onLine && x - c <= D) {
                d = 0;
            } else {
                const float m = RasterRest(c - e, G);
                d = (m <= D ? c - m : c) - x;
            }
        } else {
            if (onLine && c - x <= D) {
                d = 0;
            } else {
                // The next line to the right or below: c = 135 gives 150, which is 15 away and
                // captures with D 20; at c = 125 it is 25 away and the field goes to c.
                const float up = c - RasterRest(c - e, G) + G;
                d = (up - c <= D ? up : c) - x;
            }
        }
    }
    // Stored even when d became 0. Otherwise small mouse steps would each be swallowed and the
    // field could never leave its line.
    if (A.Horz)
        Feld->SetMovePosX(c);
    else
        Feld->SetMovePosY(c);
}

void TGitter::FeldEinfangenHorz(TFeldBasis* Feld, float& dx) const
{
    if (FSichtbar)
        Step(Feld, AxisX(), 0, dx);
}

void TGitter::FeldEinfangenVert(TFeldBasis* Feld, float& dy) const
{
    if (FSichtbar)
        Step(Feld, AxisY(), 0, dy);
}

bool TGitter::FeldEinfangen(TFeldBasis* Feld, float& dx, float& dy) const
{
    if (FSichtbar) {
        Step(Feld, AxisX(), 0, dx);
        Step(Feld, AxisY(), 0, dy);
    }
    return dx != 0 || dy != 0;
}

bool TGitter::FeldEinfangen(TFeldBasis* Feld, TSizeTypeSet SizeTypeSet, float& dx, float& dy) const
{
    // An axis without a dragged edge keeps its delta and moving position unchanged.
    if (FSichtbar && Feld && !Feld->Rotated()) {
        if (SizeTypeSet & (SizeTypeBit(stLeft) | SizeTypeBit(stRight)))
            Step(Feld, AxisX(), SizeTypeSet, dx);
        if (SizeTypeSet & (SizeTypeBit(stTop) | SizeTypeBit(stBottom)))
            Step(Feld, AxisY(), SizeTypeSet, dy);
    }
    return dx != 0 || dy != 0;
}

namespace {

// Signed distance from Ref to the next raster line, never 0 for a Ref on a line, so that repeated
// calls keep advancing. With raster 50, Ref 120 gives 30 forward and -20 backward; Ref 100 gives
// 50 and -50.
float NextRaster(float Ref, float Versatz, float Raster, bool Forward)
{
    const float r = RasterRest(Ref - Versatz, Raster);
    if (Forward)
        return r != 0 ? Raster - r : Raster;
    return r != 0 ? -r : -Raster;
}

} // namespace

float TGitter::GetNextLeftRaster(const TFeldBasis* Feld, bool UseSnapPos) const
{
    const TGPRectF& b = Feld->RotBounds();
    return NextRaster(UseSnapPos ? Feld->GetSnapPosX() : b.X + b.Width, FRVersatzX, FRasterX, false);
}

float TGitter::GetNextRightRaster(const TFeldBasis* Feld, bool UseSnapPos) const
{
    const TGPRectF& b = Feld->RotBounds();
    return NextRaster(UseSnapPos ? Feld->GetSnapPosX() : b.X + b.Width, FRVersatzX, FRasterX, true);
}

float TGitter::GetNextTopRaster(const TFeldBasis* Feld, bool UseSnapPos) const
{
    const TGPRectF& b = Feld->RotBounds();
    return NextRaster(UseSnapPos ? Feld->GetSnapPosY() : b.Y + b.Height, FRVersatzY, FRasterY, false);
}

float TGitter::GetNextBottomRaster(const TFeldBasis* Feld, bool UseSnapPos) const
{
    const TGPRectF& b = Feld->RotBounds();
    return NextRaster(UseSnapPos ? Feld->GetSnapPosY() : b.Y + b.Height, FRVersatzY, FRasterY, true);
}

void TGitter::KorrigierePos(float& X, float& Y) const
{
    // Unlike in Step, capture comes first and the raster only takes what was not captured. With G
    // 50 and D 20, 115 goes to 100 and 135 to 150; 125 is too far from both and a raster of 10
    // rounds it to 120, as an exact half goes down.
    auto axis = [this](float& P, float G, float GV, float D, float R, float RV) {
        bool captured = false;
        if (FEinfangen) {
            // A remainder below 0 (left of the offset) counts as within the distance.
            const float m = RasterRest(P - GV, G);
            if (m <= D) {
                P -= m;
                captured = true;
            } else if (G - m <= D) {
                P += G - m;
                captured = true;
            }
        }
        if (FEinrasten && !captured) {
            const float r = RasterRest(P - RV, R);
            if (r > R / 2)
                P += R - r;
            else
                P -= r;
        }
    };
    axis(X, FGitterX, FGVersatzX, FFangDeltaX, FRasterX, FRVersatzX);
    axis(Y, FGitterY, FGVersatzY, FFangDeltaY, FRasterY, FRVersatzY);
}

void TGitter::ZeigeStatus(const QString& Text) const
{
    QString suffix;
    if (FEinfangen && FEinrasten)
        suffix = QStringLiteral("Einfangen/Einrasten");
    else if (FEinfangen)
        suffix = QStringLiteral("Einfangen");
    else if (FEinrasten)
        suffix = QStringLiteral("Einrasten");
    // The hint names only the modes that are on, and Text stays bare when both are off. The
    // literal brings its own leading space.
    SetHintLineText(suffix.isEmpty() ? Text
                                     : Text + QStringLiteral(" ~Umschalt~ verhindert ") + suffix + u'.');
}
