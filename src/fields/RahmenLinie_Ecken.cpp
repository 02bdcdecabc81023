// The lines of a frame and the geometry of their corner kinds.

#include "fields/RahmenLinie.h"

#include "fields/ShapeFormen.h"

#include "foundation/Filer.h"
#include "foundation/RecordFields.h"
#include "graphics/GdiPStuff.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// ---------------------------------------------------------------- corner figures

// One piece of a corner figure in corner coordinates (u along the top or bottom side, v along
// the left or right side, both from the corner of R towards the middle).
struct TSeg
{
    // Kind decides which of the fields below count: P for Line and Bezier; C, Rho, Start and Sweep
    // for Arc. Angles are in degrees, with 0 pointing along u and 90 along v.
    enum TKind { Line, Bezier, Arc } Kind;
    std::array<TGPPointF, 4> P{}; // Line: P[0], P[1]; Bezier: all four
    TGPPointF C{};                // Arc: centre, radius, start angle and sweep in (u, v)
    float Rho = 0;
    float Start = 0;
    float Sweep = 0;
};

// A figure is stored in one walking direction, and FromVertical records which. With it set, the
// figure leads from the side point (e, d) towards (d, e); otherwise the other way round.
// EmitFigure compares it with the direction of travel.
struct TFigure
{
    std::vector<TSeg> Segs;
    bool FromVertical = true; // walked from the left or right side towards the top or bottom
};

TGPPointF UV(float u, float v)
{
    return TGPPointF{u, v};
}

TSeg LineSeg(TGPPointF a, TGPPointF b)
{
    TSeg s{TSeg::Line};
    s.P[0] = a;
    s.P[1] = b;
    return s;
}

TSeg BezSeg(TGPPointF a, TGPPointF b, TGPPointF c, TGPPointF d)
{
    TSeg s{TSeg::Bezier};
    s.P = {a, b, c, d};
    return s;
}

TSeg ArcSeg(TGPPointF c, float rho, float start, float sweep)
{
    TSeg s{TSeg::Arc};
    s.C = c;
    s.Rho = rho;
    s.Start = start;
    s.Sweep = sweep;
    return s;
}

// Joins neighbouring points, so n points give n - 1 segments, and one point or none gives an empty
// list.
std::vector<TSeg> Polyline(std::initializer_list<TGPPointF> pts)
{
    std::vector<TSeg> out;
    const TGPPointF* prev = nullptr;
    for (const TGPPointF& p : pts) {
        if (prev)
            out.push_back(LineSeg(*prev, p));
        prev = &p;
    }
    return out;
}

enum TCorner { cTL, cTR, cBR, cBL };

// How corner coordinates map to the rectangle at one corner.
struct TCornerMap
{
    float OX, OY, SX, SY;
    TGPPointF operator()(const TGPPointF& p) const { return TGPPointF{OX + SX * p.X, OY + SY * p.Y}; }
};

// The signs turn u and v so that they point from the chosen corner into R. For R = (0, 0, 100,
// 50), cBR maps (10, 0) to (90, 50) and cTR maps it to (90, 0).
TCornerMap MapOf(const TGPRectF& R, TCorner c)
{
    const float rt = R.X + R.Width, bt = R.Y + R.Height;
    switch (c) {
    case cTL: return {R.X, R.Y, 1, 1};
    case cTR: return {rt, R.Y, -1, 1};
    case cBR: return {rt, bt, -1, -1};
    case cBL: return {R.X, bt, 1, -1};
    }
    return {R.X, R.Y, 1, 1};
}

TSeg Reversed(const TSeg& s)
{
    TSeg r = s;
    switch (s.Kind) {
    case TSeg::Line: r.P[0] = s.P[1]; r.P[1] = s.P[0]; break;
    case TSeg::Bezier: r.P = {s.P[3], s.P[2], s.P[1], s.P[0]}; break;
    // The reversed arc starts where the old one ended: start 0, sweep 90 becomes start 90, sweep
    // -90.
    case TSeg::Arc: r.Start = s.Start + s.Sweep; r.Sweep = -s.Sweep; break;
    }
    return r;
}

void EmitSeg(TGPGraphicsPath* Path, const TSeg& s, const TCornerMap& m)
{
    switch (s.Kind) {
    case TSeg::Line: Path->AddLine(m(s.P[0]), m(s.P[1])); break;
    case TSeg::Bezier: Path->AddBezier(m(s.P[0]), m(s.P[1]), m(s.P[2]), m(s.P[3])); break;
    case TSeg::Arc: {
        // GDI+ takes arcs as angles, so the mirroring of the corner has to be applied to them by
        // hand. One mirrored axis reflects the start angle and turns the sweep round; two make a
        // half turn that keeps the sweep. Start 0, sweep 90 at cTR becomes 180 and -90, which
        // still leads from the u direction to the v direction.
        float start = s.Start, sweep = s.Sweep;
        if (m.SX < 0 && m.SY > 0)
            start = 180 - start;
        else if (m.SX > 0 && m.SY < 0)
            start = -start;
        else if (m.SX < 0 && m.SY < 0)
            start = 180 + start;
        if (m.SX * m.SY < 0)
            sweep = -sweep;
        const TGPPointF c = m(s.C);
        // The box is built from the mapped centre and the unscaled radius, which is right because
        // SX and SY are 1 or -1.
        Path->AddArc(c.X - s.Rho, c.Y - s.Rho, 2 * s.Rho, 2 * s.Rho, start, sweep);
        break;
    }
    }
}

// Walks the figure so that it continues the side just drawn. When the stored direction is the
// opposite one, both the sequence of segments and each single segment must be reversed, or the
// path would jump across the corner.
void EmitFigure(TGPGraphicsPath* Path, const TFigure& f, const TCornerMap& m, bool fromVertical)
{
    if (f.FromVertical == fromVertical) {
        for (const TSeg& s : f.Segs)
            EmitSeg(Path, s, m);
    } else {
        for (auto it = f.Segs.rbegin(); it != f.Segs.rend(); ++it)
            EmitSeg(Path, Reversed(*it), m);
    }
}

enum TOrder { oClockwise, oCounterClockwise };

// The corner figure of a kind with corner size d, its order and the inset e of its sides.
bool CornerFigure(TRLEckenTyp typ, float d, TFigure& f, TOrder& order, float& e)
{
    // Figures span the corner cell from 0 to d; h is its middle. Defaults are a clockwise frame,
    // sides on the edge of R and a figure stored from the vertical side, and a case sets just what
    // differs.
    const float h = d / 2;
    order = oClockwise;
    e = 0;
    f.Segs.clear();
    f.FromVertical = true;
    switch (typ) {
    case rletSchraeg: f.Segs = Polyline({UV(0, d), UV(d, 0)}); break;
    case rletKonkavEcke1:
    case rletKonkavEcke3: f.Segs = Polyline({UV(0, d), UV(d, d), UV(d, 0)}); break;
    case rletKonkavRund1:
    case rletKonkavRund4:
        order = oCounterClockwise;
        f.FromVertical = false;
        // A quarter circle round the corner itself, from (d, 0) to (0, d), which is why
        // FromVertical is false here.
        f.Segs = {ArcSeg(UV(0, 0), d, 0, 90)};
        break;
    // Two quarter arcs meet at (h, h): the first leads from (0, d) to it, the second from it to
    // (d, 0).
    case rletKonkavRund2: f.Segs = {ArcSeg(UV(h, d), h, 180, 90), ArcSeg(UV(d, h), h, 180, 90)}; break;
    // With d = 20 the steps are (0, 20), (10, 20), (10, 10), (20, 10), (20, 0).
    case rletKonkavEcke2: f.Segs = Polyline({UV(0, d), UV(h, d), UV(h, h), UV(d, h), UV(d, 0)}); break;
    case rletKonkavRund3:
        order = oCounterClockwise;
        f.FromVertical = false;
        f.Segs = {ArcSeg(UV(h, 0), h, 0, 90), ArcSeg(UV(0, h), h, 0, 90)};
        break;
    case rletKonkavRund5:
        // The first control point of each curve equals its start, so the second control point
        // alone bends it.
        f.Segs = {BezSeg(UV(0, d), UV(0, d), UV(0, h), UV(h, h)), BezSeg(UV(h, h), UV(h, h), UV(d, h), UV(d, 0))};
        break;
    case rletKonkavRund6:
        f.Segs = {BezSeg(UV(0, d), UV(0, d), UV(h, d), UV(h, h)), BezSeg(UV(h, h), UV(h, h), UV(h, 0), UV(d, 0))};
        break;
    case rletKonkavKreis90:
        order = oCounterClockwise;
        f.FromVertical = false;
        // Three quarters of a circle, from (h, 0) past its right and bottom points to (0, h). The
        // sides stop at (d, 0) and (0, d), and the path adds the short straight pieces from there
        // to the arc.
        f.Segs = {ArcSeg(UV(h, h), h, 270, 270)};
        break;
    case rletKonvexKreis1:
        order = oCounterClockwise;
        f.FromVertical = false;
        // The sides move in by h and so meet the circle at (d, h) and (h, d). The frame takes just
        // the quarter facing the middle; DrawKonvexKreis1 draws full circles.
        e = h;
        f.Segs = {ArcSeg(UV(h, h), h, 0, 90)};
        break;
    case rletKonvexKreis2:
        order = oCounterClockwise;
        f.FromVertical = false;
        // Both sides end at (d, d). The arc starts at (h, d), so the horizontal side runs on to
        // that point, and after the outer three quarters the path comes back from (d, h) to (d,
        // d). The sides therefore cross at the corner of the cell.
        e = d;
        f.Segs = {ArcSeg(UV(h, h), h, 90, 270)};
        break;
    case rletKonvexKreis90:
        // The same arc as in the case above, but with the sides at inset h they end exactly on its
        // ends, (h, d) and (d, h), and nothing crosses.
        e = h;
        f.Segs = {ArcSeg(UV(h, h), h, 90, 270)};
        break;
    // Kinds without a cell figure end here with f empty. BuildFramePathRaw then adds the plain
    // rectangle; DrawBareCorner draws nothing.
    default: return false;
    }
    return true;
}

// One closed figure: four sides at inset e from R, running between the corner cells of size
// d, and the corner figure at each corner.
void AssembleFrame(TGPGraphicsPath* Path, const TGPRectF& R, float d, const TFigure& f, TOrder order, float e)
{
    // the side into a corner ends at (d, e) on a top or bottom side and at (e, d) on a left or right one
    static constexpr TCorner cw[4] = {cTR, cBR, cBL, cTL};
    // Both sequences end with cTL, where the walk began, so the loop comes back to its starting
    // point before the figure is closed.
    static constexpr TCorner ccw[4] = {cBL, cBR, cTR, cTL};
    Path->StartFigure();
    const TCorner* seq = order == oClockwise ? cw : ccw;
    TCorner prev = cTL;
    for (int i = 0; i < 4; ++i) {
        const TCorner c = seq[i];
        // The test below compares the signs as well as the positions: in a rectangle of height 0
        // the top and bottom corners share OY, and SY alone tells them apart.
        const TCornerMap mp = MapOf(R, prev), mc = MapOf(R, c);
        // the side from prev to c: horizontal when the two corners share a top or bottom edge
        const bool horizontal = (mp.OY == mc.OY && mp.SY == mc.SY);
        // For R = (0, 0, 100, 50), d = 10 and e = 0 the first clockwise side runs from (10, 0) to
        // (90, 0). If d exceeds half the side, its end lies before its start and the line runs
        // backwards.
        if (horizontal)
            Path->AddLine(mp(UV(d, e)), mc(UV(d, e)));
        else
            Path->AddLine(mp(UV(e, d)), mc(UV(e, d)));
        // arriving along a vertical side means the figure is walked from the vertical side
        EmitFigure(Path, f, mc, !horizontal);
        prev = c;
    }
    Path->CloseFigure();
}

bool LineRectFinite(const TGPRectF& R)
{
    return std::isfinite(R.X) && std::isfinite(R.Y) && std::isfinite(R.Width) && std::isfinite(R.Height);
}

void AddRect(TGPGraphicsPath* Path, const TGPRectF& R)
{
    Path->AddRectangle(R);
}

TGPRectF Shrunk(const TGPRectF& R, float by)
{
    TGPRectF r = R;
    InflateRectF(r, -by, -by);
    return r;
}

// Adds the outline of one kind to Path without resetting it. Two kinds are handled here directly
// because they do not fit the scheme of four sides and a cell figure.
void BuildFramePathRaw(TGPGraphicsPath* Path, TRLEckenTyp typ, const TGPRectF& R, float d)
{
    switch (typ) {
    case rletRund: Path->AddRoundRect(R, d, d); return;
    case rletKonvexQuadrat: {
        const float X = R.X, Y = R.Y, Rt = R.X + R.Width, B = R.Y + R.Height;
        const float iX = X + d, iY = Y + d, iR = Rt - d, iB = B - d;
        // One stroke draws the four sides at inset d and a square of side d in each corner. With R
        // = (0, 0, 100, 50) and d = 10 it goes (0, 0), (0, 10), (100, 10), (100, 0), (90, 0), (90,
        // 50) and so on. The last point repeats the first, so no CloseFigure is needed.
        const TPointFDynArray p{{X, Y},   {X, iY},  {Rt, iY}, {Rt, Y},  {iR, Y},  {iR, B}, {Rt, B},
                                {Rt, iB}, {X, iB},  {X, B},   {iX, B},  {iX, Y},  {X, Y}};
        Path->StartFigure();
        Path->AddLinesF(p);
        return;
    }
    default: break;
    }
    TFigure f;
    TOrder order;
    float e;
    if (!CornerFigure(typ, d, f, order, e)) {
        AddRect(Path, R);
        return;
    }
    AssembleFrame(Path, R, d, f, order, e);
}

void BuildFramePath(TGPGraphicsPath* Path, TRLEckenTyp typ, const TGPRectF& R, float d)
{
    // The outline is built in a path of its own, so AddPathTidy receives this outline alone and
    // not what Path already holds.
    TGPGraphicsPath raw;
    BuildFramePathRaw(&raw, typ, R, d);
    AddPathTidy(Path, raw);
}

} // namespace

// ---------------------------------------------------------------- TRLinienInfo

TRLinienInfo::TRLinienInfo(TFormBasis* Parent, ARGB Farbe, float Dicke, float Abstand)
    : FParent(Parent), FFarbe(Farbe), FDicke(Dicke), FAbstand(Abstand)
{
    // The pen takes its colour and width from FFarbe and FDicke, so it is made after they are set.
    // FTyp and FDelta are not set by this constructor.
    CreatePen();
}

TRLinienInfo::TRLinienInfo(TFormBasis* Parent, TRLEckenTyp Typ, ARGB Farbe, float Dicke, float Abstand,
                           float Delta)
    : FParent(Parent), FFarbe(Farbe), FDicke(Dicke), FAbstand(Abstand), FTyp(Typ), FDelta(Delta)
{
    CreatePen();
}

// The copy shares the parent but owns a pen of its own, built from the copied values.
TRLinienInfo::TRLinienInfo(const TRLinienInfo& Source) : FParent(Source.FParent)
{
    AssignFields(*this, Source);
    CreatePen();
}

// Reading comes before CreatePen, since the pen needs the colour and width from the file. Read
// itself leaves the pen alone.
TRLinienInfo::TRLinienInfo(TFormBasis* Parent, TReader& Reader)
    : FParent(Parent)
{
    Read(Reader);
    CreatePen();
}

TRLinienInfo::~TRLinienInfo() = default;

void TRLinienInfo::CreatePen()
{
    FLinePen = std::make_unique<TGPPen>(FFarbe, FDicke);
    // An inset pen keeps its width on the inner side of a closed outline instead of spreading it
    // to both sides.
    FLinePen->SetAlignment(PenAlignmentInset);
}

void TRLinienInfo::Read(TReader& Reader)
{
    if (Reader.FileVersion() <= 32)
        ReadOld(Reader);
    else
        ReadFields(*this, Reader, Reader.FileVersion());
}

// Takes over the values and, unlike SetDicke, SetTyp and SetDelta, does not call VoidParent.
void TRLinienInfo::Copy(const TRLinienInfo& Source)
{
    AssignFields(*this, Source);
    // a line that already has its pen keeps it in step with its values
    if (FLinePen) {
        FLinePen->SetColor(FFarbe);
        FLinePen->SetWidth(FDicke);
    }
}

void TRLinienInfo::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
}

// Tells the parent that its paths no longer fit; a line without a parent has nothing to tell.
void TRLinienInfo::VoidParent() const
{
    if (FParent)
        FParent->VoidPaths();
}

// A colour changes no geometry, so the parent's paths stay valid. The pen must exist already, as
// in SetDicke.
void TRLinienInfo::SetFarbe(ARGB Value)
{
    FLinePen->SetColor(Value);
    FFarbe = Value;
}

void TRLinienInfo::SetDicke(float Value)
{
    if (FDicke == Value)
        return;
    FLinePen->SetWidth(Value);
    FDicke = Value;
    // The width enters CreateClippingPath and the deflated rectangles, so a change voids the
    // paths. An equal value returns early and spares that.
    VoidParent();
}

void TRLinienInfo::SetTyp(TRLEckenTyp Value)
{
    if (FTyp == Value)
        return;
    FTyp = Value;
    VoidParent();
}

void TRLinienInfo::SetDelta(float Value)
{
    if (FDelta == Value)
        return;
    FDelta = Value;
    VoidParent();
}

TGPRectF TRLinienInfo::DeflateRect(const TGPRectF& Rect) const
{
    return Shrunk(Rect, FDicke / 2);
}

void TRLinienInfo::InflateRect(TGPRectF& Rect) const
{
    InflateRectF(Rect, FDicke / 2, FDicke / 2);
}

// Delta is passed in and may differ from FDelta, which Draw hands over. Path loses its old content
// in every case: a rectangle that is not finite leaves it empty, and a Delta that is not finite
// gives the plain rectangle.
void TRLinienInfo::CreateFramePath(TGPGraphicsPath* Path, const TGPRectF& OutRect, float Delta) const
{
    Path->Reset();
    if (!LineRectFinite(OutRect))
        return;
    if (FTyp == rletEckig || !std::isfinite(Delta))
        AddRect(Path, OutRect);
    else
        BuildFramePath(Path, FTyp, OutRect, Delta);
}

// Follows the frame path but adjusts the rectangle or the corner size by parts of the line width,
// depending on the kind. As in CreateFramePath, values that are not finite lead to an empty path
// or the plain rectangle.
void TRLinienInfo::CreateClippingPath(TGPGraphicsPath* Path, const TGPRectF& OutRect) const
{
    Path->Reset();
    const float t = FDicke, d = FDelta;
    if (!LineRectFinite(OutRect))
        return;
    if (!std::isfinite(t) || !std::isfinite(d)) {
        AddRect(Path, OutRect);
        return;
    }
    switch (FTyp) {
    case rletRund:
    case rletKonvexKreis1: {
        TGPRectF r = OutRect;
        // The rectangle grows by a quarter of the width while the corner size stays: a width of 4
        // gives 1.
        InflateRectF(r, t / 4, t / 4);
        BuildFramePath(Path, FTyp, r, d);
        break;
    }
    case rletKonkavKreis90: {
        TFigure f;
        f.FromVertical = false;
        // The frame itself has three quarters of a circle here. The clipping takes the remaining
        // inner quarter instead, which leaves the whole circle outside: with d = 20 it goes (20,
        // 0), (20, 10), round to (10, 20), then (0, 20). The order passed below must suit
        // FromVertical, which is false.
        f.Segs = {ArcSeg(UV(d / 2, d / 2), d / 2, 0, 90)};
        TGPGraphicsPath raw;
        AssembleFrame(&raw, OutRect, d, f, oCounterClockwise, 0);
        AddPathTidy(Path, raw);
        break;
    }
    // The sides of this kind lie at inset d, so the clipping is a plain rectangle near them; d =
    // 10 and a width of 4 shrink it by 9.
    case rletKonvexQuadrat: AddRect(Path, Shrunk(OutRect, d - t / 4)); break;
    // The sides lie at inset d here too, and the circles are left outside.
    case rletKonvexKreis2: AddRect(Path, Shrunk(OutRect, d)); break;
    case rletKonvexKreis90: BuildFramePath(Path, FTyp, Shrunk(OutRect, t / 8), d - t / 2); break;
    case rletEckig: AddRect(Path, OutRect); break;
    // The remaining kinds keep the rectangle and get a slightly smaller corner: d = 10 and a width
    // of 4 give 9.5.
    default: BuildFramePath(Path, FTyp, OutRect, d - t / 8); break;
    }
}

// Fills the marks that two kinds carry in their cut-out corners; other kinds draw nothing. The
// mark takes 0.66 of the corner size, so with FDelta = 30 it reaches 19.8 and a gap remains to the
// line.
void TRLinienInfo::DrawEckMarken(TGPGraphics* Graphics, const TGPRectF& OutRect) const
{
    if (FTyp != rletKonkavEcke3 && FTyp != rletKonkavRund4)
        return;
    const float e = 0.66f * FDelta;
    const float X = OutRect.X, Y = OutRect.Y, Rt = OutRect.X + OutRect.Width, B = OutRect.Y + OutRect.Height;
    TGPSolidBrush brush(FFarbe);
    if (FTyp == rletKonkavEcke3) {
        Graphics->FillRectangle(&brush, X, Y, e, e);
        Graphics->FillRectangle(&brush, Rt - e, Y, e, e);
        Graphics->FillRectangle(&brush, Rt - e, B - e, e, e);
        Graphics->FillRectangle(&brush, X, B - e, e, e);
        return;
    }
    // Each pie is centred on a corner of OutRect, and its start angle turns the quarter towards
    // the middle: 0 at the top left, then 90 more for each corner clockwise.
    TGPGraphicsPath pies;
    pies.AddPie(X - e, Y - e, 2 * e, 2 * e, 0, 90);
    pies.AddPie(Rt - e, Y - e, 2 * e, 2 * e, 90, 90);
    pies.AddPie(Rt - e, B - e, 2 * e, 2 * e, 180, 90);
    pies.AddPie(X - e, B - e, 2 * e, 2 * e, 270, 90);
    Graphics->FillPath(&brush, &pies);
}

void TRLinienInfo::DrawKonvexKreis1(TGPGraphics* Graphics, const TGPRectF& OutRect) const
{
    const float d = FDelta;
    // r1 gives the position of the sides and r2 their ends. For OutRect = (0, 0, 100, 50) and d =
    // 20 the top side runs from (20, 10) to (80, 10), exactly between the inner points of the two
    // upper circles.
    const TGPRectF r1 = Shrunk(OutRect, d / 2), r2 = Shrunk(OutRect, d);
    const float r1R = r1.X + r1.Width, r1B = r1.Y + r1.Height, r2R = r2.X + r2.Width, r2B = r2.Y + r2.Height;
    const TGPPen* pen = FLinePen.get();
    Graphics->DrawLine(pen, r2.X, r1.Y, r2R, r1.Y);
    Graphics->DrawLine(pen, r1R, r2.Y, r1R, r2B);
    Graphics->DrawLine(pen, r2R, r1B, r2.X, r1B);
    Graphics->DrawLine(pen, r1.X, r2B, r1.X, r2.Y);
    const float X = OutRect.X, Y = OutRect.Y, Rt = X + OutRect.Width, B = Y + OutRect.Height;
    // rectangles with negative extents reach back into R from its right and bottom sides
    Graphics->DrawEllipse(pen, MakeRect(X, Y, d, d));
    Graphics->DrawEllipse(pen, MakeRect(Rt, Y, -d, d));
    Graphics->DrawEllipse(pen, MakeRect(X, B, d, -d));
    Graphics->DrawEllipse(pen, MakeRect(Rt, B, -d, -d));
}

void TRLinienInfo::Draw(TGPGraphics* Graphics, const TGPRectF& OutRect) const
{
    TGPGraphicsPath path;
    CreateFramePath(&path, OutRect, FDelta);
    Graphics->DrawPath(FLinePen.get(), &path);
}

void TRLinienInfo::DrawPath(TGPGraphics* Graphics, const TGPGraphicsPath* Path) const
{
    Graphics->DrawPath(FLinePen.get(), Path);
}

// Draws one line of a set and moves Offset on for the next. With FDicke = 2 and FAbstand = 3 an
// Offset of 0 becomes 5, so the caller must pass the same variable from line to line, in drawing
// order.
void TRLinienInfo::DrawPath(TGPGraphics* Graphics, const TGPGraphicsPath* Path, float& Offset) const
{
    // Work on a clone, because the inflating changes the path and the caller's must stay as it is
    // for the next line.
    std::unique_ptr<TGPGraphicsPath> copy(Path->Clone());
    InflatePath(copy.get(), -Offset);
    Graphics->DrawPath(FLinePen.get(), copy.get());
    Offset += FDicke + FAbstand;
}

// ---------------------------------------------------------------- picker samples

namespace {

// Drawing tools and measures for one sample: a pen 1 wide and a brush in the canvas pen colour,
// the edges, the middle (mx, my), the width w and its quarter q. The examples below use a square
// from 0 to 24, with mx = my = 12 and q = 6. As q comes from the width alone, the area should be
// square.
struct TSample
{
    TGPGraphics G;
    TGPPen Pen;
    TGPSolidBrush Brush;
    int32_t x0, y0, x1, y1, mx, my, q, w;

    TSample(TCanvas* Canvas, const TRect& S)
        : G(Canvas->Handle()), Pen(ColorToARGB(Canvas->PenColor), 1), Brush(ColorToARGB(Canvas->PenColor)),
          x0(S.Left), y0(S.Top), x1(S.Right), y1(S.Bottom), mx((S.Left + S.Right) / 2),
          my((S.Top + S.Bottom) / 2), q((S.Right - S.Left) / 4), w(S.Right - S.Left)
    {}

    void Lines(std::initializer_list<TGPPoint> pts)
    {
        const std::vector<TGPPoint> v(pts);
        G.DrawLines(&Pen, v.data(), int32_t(v.size()));
    }
    void Path(TGPGraphicsPath& p) { G.DrawPath(&Pen, &p); }
    // From the bottom middle to the right middle by two curves through the centre of the lower
    // right quarter, the first pulled towards C1, the second towards C2.
    void TwoCurves(TGPPointF C1, TGPPointF C2);
};

TGPPointF F(int32_t x, int32_t y)
{
    return TGPPointF{float(x), float(y)};
}

void TSample::TwoCurves(TGPPointF C1, TGPPointF C2)
{
    // In the square of 24 the curves meet at (18, 18); the path starts at (12, 24) and ends at
    // (24, 12). Each control point is given twice, which pulls the curve harder towards it.
    TGPGraphicsPath p;
    const TGPPointF mid = F(mx + q, my + q);
    p.AddLine(F(mx, y1), F(mx, y1 - 1));
    p.AddBezier(F(mx, y1 - 1), C1, C1, mid);
    p.AddBezier(mid, C2, C2, F(x1 - 1, my));
    p.AddLine(F(x1 - 1, my), F(x1, my));
    Path(p);
}

// Positions 1 to 4: the bare corner figure of the kind at one corner of the square.
void DrawBareCorner(TCanvas* Canvas, TRLEckenTyp typ, const TRect& Square, int32_t Pos)
{
    TSample s(Canvas, Square);
    const TGPRectF R{float(s.x0), float(s.y0), float(s.w), float(s.y1 - s.y0)};
    // Half the shorter side, so the figure fills one quarter of the square.
    const float d = std::min(R.Width, R.Height) / 2;
    // Pos 1 to 4 stand for top left, top right, bottom right and bottom left, the order of
    // TCorner. Pos 0 must not get here.
    const TCornerMap m = MapOf(R, TCorner(Pos - 1));
    TGPGraphicsPath p;
    TFigure f;
    TOrder order;
    float e;
    switch (typ) {
    case rletEckig: f.Segs = Polyline({UV(0, d), UV(0, 0), UV(d, 0)}); break;
    case rletRund: f.Segs = {ArcSeg(UV(d, d), d, 180, 90)}; break;
    case rletKonvexQuadrat: f.Segs = Polyline({UV(0, d), UV(0, 0), UV(d, 0), UV(d, d), UV(0, d)}); break;
    default:
        // Order and inset are not needed, since there are no sides to join; a single stroke looks
        // the same in either direction.
        if (!CornerFigure(typ, d, f, order, e))
            return;
        break;
    }
    p.StartFigure();
    for (const TSeg& seg : f.Segs)
        EmitSeg(&p, seg, m);
    s.Path(p);
}

} // namespace

// Pos 0 draws a sample of a frame's top left corner, with its lines leaving through the bottom and
// right edges of the square; a higher Pos draws the bare figure. The other samples divide the work
// in the same way.
void DrawEckeEckig(TCanvas* Canvas, const TRect& Square, int32_t Pos)
{
    if (Pos > 0)
        return DrawBareCorner(Canvas, rletEckig, Square, Pos);
    TSample s(Canvas, Square);
    s.Lines({{s.mx, s.y1}, {s.mx, s.my}, {s.x1, s.my}});
}

void DrawEckeSchraeg(TCanvas* Canvas, const TRect& Square, int32_t Pos)
{
    if (Pos > 0)
        return DrawBareCorner(Canvas, rletSchraeg, Square, Pos);
    TSample s(Canvas, Square);
    // The stubs of 3 pixels show how the sides join the corner: (12, 24), (12, 21), (21, 12), (24,
    // 12).
    s.Lines({{s.mx, s.y1}, {s.mx, s.y1 - 3}, {s.x1 - 3, s.my}, {s.x1, s.my}});
}

void DrawEckeRund(TCanvas* Canvas, const TRect& Square, int32_t Pos)
{
    if (Pos > 0)
        return DrawBareCorner(Canvas, rletRund, Square, Pos);
    TSample s(Canvas, Square);
    TGPGraphicsPath p;
    p.AddLine(F(s.x1, s.my), F(s.x1 - 3, s.my));
    // the ellipse's top-left quarter, from its top point to its left point
    const float ew = float(s.x1 - 3 - s.mx) * 2, eh = float(s.y1 - 3 - s.my) * 2;
    // In the square of 24 the box is 18 wide and high, so the arc leads from (21, 12) to (12, 21),
    // where the lines meet it.
    p.AddArc(float(s.mx), float(s.my), ew, eh, 270, -90);
    p.AddLine(F(s.mx, s.my + int32_t(eh / 2)), F(s.mx, s.y1));
    s.Path(p);
}

void DrawEckeKonkavEcke1(TCanvas* Canvas, const TRect& Square, int32_t Pos)
{
    if (Pos > 0)
        return DrawBareCorner(Canvas, rletKonkavEcke1, Square, Pos);
    TSample s(Canvas, Square);
    s.Lines({{s.mx, s.y1}, {s.mx, s.y1 - 3}, {s.x1 - 3, s.y1 - 3}, {s.x1 - 3, s.my}, {s.x1, s.my}});
}

void DrawEckeKonkavRund1(TCanvas* Canvas, const TRect& Square, int32_t Pos)
{
    if (Pos > 0)
        return DrawBareCorner(Canvas, rletKonkavRund1, Square, Pos);
    TSample s(Canvas, Square);
    TGPGraphicsPath p;
    p.AddLine(F(s.mx, s.y1), F(s.mx, s.y1 - 3));
    p.AddBezier(F(s.mx, s.y1 - 3), F(s.mx, s.y1 - 3), F(s.x1 - 3, s.y1 - 3), F(s.x1 - 3, s.my));
    p.AddLine(F(s.x1 - 3, s.my), F(s.x1, s.my));
    s.Path(p);
}

void DrawEckeKonkavRund2(TCanvas* Canvas, const TRect& Square, int32_t Pos)
{
    if (Pos > 0)
        return DrawBareCorner(Canvas, rletKonkavRund2, Square, Pos);
    TSample s(Canvas, Square);
    // The control points (12, 18) and (18, 12) pull both curves to the upper left;
    // DrawEckeKonkavRund3 pulls them to the lower right.
    s.TwoCurves(F(s.mx, s.my + s.q), F(s.mx + s.q, s.my));
}

void DrawEckeKonkavEcke2(TCanvas* Canvas, const TRect& Square, int32_t Pos)
{
    if (Pos > 0)
        return DrawBareCorner(Canvas, rletKonkavEcke2, Square, Pos);
    TSample s(Canvas, Square);
    s.Lines({{s.mx, s.y1},
             {s.mx, s.y1 - 3},
             {s.mx + s.q, s.y1 - 3},
             {s.mx + s.q, s.my + s.q},
             {s.x1 - 3, s.my + s.q},
             {s.x1 - 3, s.my},
             {s.x1, s.my}});
}

void DrawEckeKonkavRund3(TCanvas* Canvas, const TRect& Square, int32_t Pos)
{
    if (Pos > 0)
        return DrawBareCorner(Canvas, rletKonkavRund3, Square, Pos);
    TSample s(Canvas, Square);
    s.TwoCurves(F(s.mx + s.q, s.y1 - 1), F(s.x1 - 1, s.my + s.q));
}

void DrawEckeKonkavEcke3(TCanvas* Canvas, const TRect& Square, int32_t Pos)
{
    if (Pos > 0)
        return DrawBareCorner(Canvas, rletKonkavEcke3, Square, Pos);
    // The outline comes from the related kind with Pos 0; just the filled mark is added here, 24 /
    // 3 - 3 = 5 pixels wide.
    DrawEckeKonkavEcke1(Canvas, Square, 0);
    TSample s(Canvas, Square);
    const int32_t side = (s.x1 - s.x0) / 3 - 3;
    s.G.FillRectangle(&s.Brush, s.mx, s.my, side, side);
}

void DrawEckeKonkavRund4(TCanvas* Canvas, const TRect& Square, int32_t Pos)
{
    if (Pos > 0)
        return DrawBareCorner(Canvas, rletKonkavRund4, Square, Pos);
    DrawEckeKonkavRund1(Canvas, Square, 0);
    TSample s(Canvas, Square);
    // The inset k on every side centres the pie on the middle of the square: with 24 it is 6, so
    // the box runs from 6 to 18.
    const int32_t k = s.w / 8 + 3;
    TGPGraphicsPath pie;
    pie.AddPie(float(s.x0 + k), float(s.y0 + k), float(s.w - 2 * k), float(s.y1 - s.y0 - 2 * k), 0, 90);
    s.G.FillPath(&s.Brush, &pie);
}

void DrawEckeKonkavKreis90(TCanvas* Canvas, const TRect& Square, int32_t Pos)
{
    if (Pos > 0)
        return DrawBareCorner(Canvas, rletKonkavKreis90, Square, Pos);
    TSample s(Canvas, Square);
    // The stubs end on the circle's left and top points, (12, 18) and (18, 12).
    s.Lines({{s.mx, s.y1}, {s.mx, s.y1 - s.q}});
    s.Lines({{s.x1 - s.q, s.my}, {s.x1, s.my}});
    // the circle in (mx, my, x1, y1) from its left point through bottom and right to its top
    TGPGraphicsPath p;
    p.AddArc(float(s.mx), float(s.my), float(s.x1 - s.mx), float(s.y1 - s.my), 180, -270);
    s.Path(p);
}

void DrawEckeKonvexQuadrat(TCanvas* Canvas, const TRect& Square, int32_t Pos)
{
    if (Pos > 0)
        return DrawBareCorner(Canvas, rletKonvexQuadrat, Square, Pos);
    TSample s(Canvas, Square);
    // One stroke that crosses itself at the middle, (12, 12), and so draws both sides and the
    // square outside the corner.
    s.Lines({{s.mx, s.y1}, {s.mx, s.y0 + 3}, {s.x0 + 3, s.y0 + 3}, {s.x0 + 3, s.my}, {s.x1, s.my}});
}

void DrawEckeKonvexKreis1(TCanvas* Canvas, const TRect& Square, int32_t Pos)
{
    if (Pos > 0)
        return DrawBareCorner(Canvas, rletKonvexKreis1, Square, Pos);
    TSample s(Canvas, Square);
    s.Lines({{s.mx, s.y1}, {s.mx, s.y1 - 3}});
    s.Lines({{s.x1 - 3, s.my}, {s.x1, s.my}});
    TGPSolidBrush back(ColorToARGB(Canvas->BrushColor));
    const TGPRect e{s.x0, s.y0, s.x1 - 2 - s.x0, s.y1 - 2 - s.y0};
    // The disc is filled in the canvas brush colour after the stubs, so it covers their inner
    // ends; the outline must come last.
    s.G.FillEllipse(&back, e);
    s.G.DrawEllipse(&s.Pen, e);
}

void DrawEckeKonvexKreis2(TCanvas* Canvas, const TRect& Square, int32_t Pos)
{
    if (Pos > 0)
        return DrawBareCorner(Canvas, rletKonvexKreis2, Square, Pos);
    TSample s(Canvas, Square);
    // Both lines run past the middle into the circle, to (12, 6) and (6, 12), so that they cross
    // as they do in the frame.
    s.Lines({{s.mx, s.y1}, {s.mx, s.my - s.q}});
    s.Lines({{s.mx - s.q, s.my}, {s.x1, s.my}});
    // from its right point counter-clockwise through top and left to its bottom
    TGPGraphicsPath p;
    p.AddArc(float(s.x0), float(s.y0), float(s.mx + 1 - s.x0), float(s.my + 1 - s.y0), 0, -270);
    s.Path(p);
}

void DrawEckeKonvexKreis90(TCanvas* Canvas, const TRect& Square, int32_t Pos)
{
    if (Pos > 0)
        return DrawBareCorner(Canvas, rletKonvexKreis90, Square, Pos);
    TSample s(Canvas, Square);
    s.Lines({{s.mx, s.y1}, {s.mx, s.y1 - 3}});
    s.Lines({{s.x1 - 3, s.my}, {s.x1, s.my}});
    TGPGraphicsPath p;
    // The arc runs counter-clockwise from the right point to the bottom point and leaves the lower
    // right quarter open.
    p.AddArc(float(s.x0), float(s.y0), float(s.x1 - 2 - s.x0), float(s.y1 - 2 - s.y0), 0, -270);
    s.Path(p);
}

void DrawEckeKonkavRund5(TCanvas* Canvas, const TRect& Square, int32_t Pos)
{
    if (Pos > 0)
        return DrawBareCorner(Canvas, rletKonkavRund5, Square, Pos);
    TSample s(Canvas, Square);
    // Control points at (12, 18) and (23, 18) bend the two curves in opposite directions.
    s.TwoCurves(F(s.mx, s.my + s.q), F(s.x1 - 1, s.my + s.q));
}

void DrawEckeKonkavRund6(TCanvas* Canvas, const TRect& Square, int32_t Pos)
{
    if (Pos > 0)
        return DrawBareCorner(Canvas, rletKonkavRund6, Square, Pos);
    TSample s(Canvas, Square);
    TGPGraphicsPath p;
    // The curves meet at (18, 18) with a vertical tangent, as both neighbouring control points lie
    // on x = 18.
    const TGPPointF mid = F(s.mx + s.q, s.my + s.q);
    p.AddLine(F(s.mx, s.y1), F(s.mx + 1, s.y1));
    p.AddBezier(F(s.mx + 1, s.y1), F(s.mx + s.q, s.y1), F(s.mx + s.q, s.y1), mid);
    p.AddBezier(mid, F(s.mx + s.q, s.my), F(s.mx + s.q, s.my), F(s.x1, s.my));
    s.Path(p);
}

void DrawEckenTyp(TCanvas* Canvas, TRLEckenTyp Typ, const TRect& Square, int32_t Pos)
{
    using TSampleFn = void (*)(TCanvas*, const TRect&, int32_t);
    // The kind's value is the index, so the entries must follow the order of TRLEckenTyp. A new
    // kind needs its function at the matching place; a missing entry would be a null pointer and
    // crash when called.
    static constexpr TSampleFn samples[EckenTypCount] = {
        DrawEckeEckig,         DrawEckeSchraeg,       DrawEckeRund,          DrawEckeKonkavEcke1,
        DrawEckeKonkavRund1,   DrawEckeKonkavRund2,   DrawEckeKonkavEcke2,   DrawEckeKonkavRund3,
        DrawEckeKonkavEcke3,   DrawEckeKonkavRund4,   DrawEckeKonkavKreis90, DrawEckeKonvexQuadrat,
        DrawEckeKonvexKreis1,  DrawEckeKonvexKreis2,  DrawEckeKonvexKreis90, DrawEckeKonkavRund5,
        DrawEckeKonkavRund6};
    // Values outside the table or the five positions draw nothing; the check must precede the
    // table access.
    if (Typ < 0 || Typ >= EckenTypCount || Pos < 0 || Pos > 4)
        return;
    samples[Typ](Canvas, Square, Pos);
}
