/*
 * Paints a straight line or a four-sided frame as bands with an optional row of motifs, and
 * copies, reads and writes the settings. PaintLinie cuts the field rectangle into bands and gives
 * each to PaintHorzLine or PaintVertLine. Both first call BeginMotifs, which paints the band and
 * works out the motif sizes, then collect the motifs in one path that FillMotifs fills at once.
 * Motif sizes are percentages, so they grow with the thickness. _Write and _Read must keep the
 * same order of values, and reading and painting exclude each other through PaintLock.
 */
#include "fields/FeldLinie.h"

#include "document/DesignState.h"
#include "foundation/Filer.h"
#include "graphics/GdiPBlendFill.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"

#include <algorithm>
#include <cmath>

namespace FeldLinieLocal {

constexpr int32_t kLinieTag = 0xFF06;

TColorInfo ColorInfo(TColor Color1, TColor Color2)
{
    TColorInfo c;
    c.ciColor1 = Color1;
    c.ciColor2 = Color2;
    c.ciFill = bfHorz;
    c.ciUsed = true;
    return c;
}

// Tells single-colour fills from blends; only the former can be drawn with a simple pen.
bool IsPlain(const TColorInfo& C)
{
    return C.ciFill == bfColor1 || C.ciFill == bfColor2;
}

// Each colour is paired with its own alpha. Any fill other than bfColor2 yields the first colour,
// so the answer is meaningful only when IsPlain holds.
ARGB PlainColor(const TColorInfo& C)
{
    return C.ciFill == bfColor2 ? ColorRefToARGB(C.ciAlpha2, C.ciColor2) : ColorRefToARGB(C.ciAlpha1, C.ciColor1);
}

// The order of the five integers is part of the record format. ciUsed is not written.
void WriteColorInfo(TWriter* Writer, const TColorInfo& C)
{
    Writer->WriteInteger(int32_t(C.ciColor1));
    Writer->WriteInteger(int32_t(C.ciColor2));
    Writer->WriteInteger(C.ciAlpha1);
    Writer->WriteInteger(C.ciAlpha2);
    Writer->WriteInteger(int32_t(C.ciFill));
}

void ReadColorInfo(TReader* Reader, TColorInfo& C)
{
    const int32_t fv = Reader->FileVersion();
    // Tested from the newest layout down: version 12 takes the first branch, 5 the second and 2
    // the last. With the lower bound first, the newest layout would never be chosen.
    if (fv >= 10)
        ReadColorInfoV10(*Reader, C);
    else if (fv >= 3)
        ReadColorInfoV3(*Reader, C);
    else
        ReadColorInfoV2(*Reader, C);
}

// The motif period, or 0 when it is not positive, not finite or gives more motifs than the budget
// over Length.
double MotifPeriod(double L, double G, double Length)
{
    // The gap may be negative, which makes motifs overlap, as long as the sum stays positive. With
    // L = 100, G = 100 and Length = 1000 the period is 200, giving 5 motifs. A tiny period would
    // make the painting loops run almost without end, which the limit prevents.
    const double p = L + G;
    if (!std::isfinite(p) || !(p > 0) || !std::isfinite(Length) || Length / p > TFeldLinie::MaxMotifs)
        return 0;
    return p;
}

} // namespace FeldLinieLocal

// ---------------------------------------------------------------- construction

TFeldLinie::TFeldLinie() : TFeldBasis()
{
    InitLinie();
}

TFeldLinie::TFeldLinie(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldBasis(Bereich, Preview, PosX, PosY)
{
    InitLinie();
}

TFeldLinie::TFeldLinie(CloneTag Tag, const TFeldLinie* Source) : TFeldBasis(Tag, Source)
{
    // CopyLinie has to come after InitLinie, which would otherwise overwrite the copied fills with
    // the defaults.
    InitLinie();
    CopyLinie(Source);
}

TFeldLinie::TFeldLinie(const TFeldLinie* Source, float OffsetX, float OffsetY)
    : TFeldBasis(Source, OffsetX, OffsetY)
{
    InitLinie();
    CopyLinie(Source);
}

// Sets only what the member initialisers in the header leave open. The two blends use the same
// colours in opposite order, so motifs and band differ at both ends.
void TFeldLinie::InitLinie()
{
    SetFeldType(ftLinie);
    FCanRotate = true;
    FHFuellung = FeldLinieLocal::ColorInfo(0x0000FF, 0x00FFFF);
    FMFuellung = FeldLinieLocal::ColorInfo(0x00FFFF, 0x0000FF);
}

void TFeldLinie::LayAlong(float X1, float Y1, float X2, float Y2)
{
    const double dx = double(X2) - X1, dy = double(Y2) - Y1;
    const float len = float(std::hypot(dx, dy));
    // A segment without length has no direction, so the field is left exactly as it was.
    if (len <= 0)
        return;
    // Page point to position: the offset of the region the field lies in.
    const float offX = WinRect().X - PosX(), offY = WinRect().Y - PosY();
    // Gives the field rectangle a thickness of at least 1; FDicke itself keeps its smaller value.
    const float d = std::max(FDicke, 1.0f);
    double angle = 0;
    TGPRectF r;
    // The comparison is exact: the slightest slope goes to the last branch and gets an angle. In
    // the straight cases std::min makes the direction of the segment irrelevant.
    if (dy == 0) {
        FLinienType = ltHLinie;
        r = TGPRectF{std::min(X1, X2), Y1 - d / 2, len, d};
    } else if (dx == 0) {
        FLinienType = ltVLinie;
        r = TGPRectF{X1 - d / 2, std::min(Y1, Y2), d, len};
    } else {
        FLinienType = ltHLinie;
        // Counter-clockwise on the page, kept within a half turn so the band runs left to right.
        angle = -std::atan2(dy, dx) * 180 / M_PI;
        // From (0, 0) to (300, 400) the angle is about -53.13. The same segment drawn backwards
        // first gives 126.87 and is brought to -53.13 here, so both directions produce the same
        // field.
        if (angle > 90)
            angle -= 180;
        else if (angle <= -90)
            angle += 180;
        // The unturned rectangle shares the segment's midpoint. For the segment from (0, 0) to
        // (300, 400) with d = 50 the midpoint is (150, 200) and the length 500, so the rectangle
        // starts at (-100, 175).
        const float mx = float((double(X1) + X2) / 2), my = float((double(Y1) + Y2) / 2);
        r = TGPRectF{mx - len / 2, my - d / 2, len, d};
    }
    // r describes the unturned rectangle, so size and position are set at angle 0 and the real
    // angle follows last.
    SetFldAngle(0);
    SetWidth(r.Width);
    SetHeight(r.Height);
    SetPosX(r.X - offX);
    SetPosY(r.Y - offY);
    SetFldAngle(float(angle));
    FreeShowBitmap();
    Invalidate();
}

void TFeldLinie::CopyLinie(const TFeldLinie* Source)
{
    if (!Source)
        return;
    FLinienType = Source->FLinienType;
    FDicke = Source->FDicke;
    FHintergrund = Source->FHintergrund;
    FHFuellung = Source->FHFuellung;
    FMuster = Source->FMuster;
    FMusterType = Source->FMusterType;
    FMFuellung = Source->FMFuellung;
    FMDicke = Source->FMDicke;
    FMLaenge = Source->FMLaenge;
    FMAbstand = Source->FMAbstand;
    FreeShowBitmap();
}

void TFeldLinie::CopyValues(const TFeldBasis* Source)
{
    TFeldBasis::CopyValues(Source);
    // A source of another field kind turns into null in the cast; then only the base values are
    // taken over and the line settings stay.
    CopyLinie(dynamic_cast<const TFeldLinie*>(Source));
}

TLinienType TFeldLinie::LinienType() const
{
    // The check relies on ltRahmen being the first and ltVLinie the last kind. A new kind belongs
    // at the end with the upper bound moved, because one put in between would renumber the values
    // already stored in records.
    return FLinienType >= ltRahmen && FLinienType <= ltVLinie ? TLinienType(FLinienType) : ltHLinie;
}

TMusterType TFeldLinie::MusterType() const
{
    // An unknown kind counts as mtKeins, which with FMuster set still paints a continuous strip in
    // BeginMotifs.
    return FMusterType >= mtKeins && FMusterType <= mtSchraeg2 ? TMusterType(FMusterType) : mtKeins;
}

QString TFeldLinie::GetTypName() const
{
    switch (LinienType()) {
    case ltRahmen: return QStringLiteral("Linie: Rahmen");
    case ltVLinie: return QStringLiteral("vert. Linie");
    case ltHLinie: break;
    }
    return QStringLiteral("horiz. Linie");
}

// ---------------------------------------------------------------- record

void TFeldLinie::_Write(TWriter* Writer)
{
    // The flag and the tag precede the base part. _Read does not fetch them itself; it begins with
    // the base part.
    Writer->WriteBoolean(true);
    Writer->WriteInteger(FeldLinieLocal::kLinieTag);
    TFeldBasis::_Write(Writer);
    // The raw number goes out, not the answer of LinienType(), so an unknown kind is not replaced
    // by the default.
    Writer->WriteInteger(FLinienType);
    Writer->WriteFloat(FDicke);
    Writer->WriteBoolean(FHintergrund);
    FeldLinieLocal::WriteColorInfo(Writer, FHFuellung);
    Writer->WriteBoolean(FMuster);
    Writer->WriteInteger(FMusterType);
    FeldLinieLocal::WriteColorInfo(Writer, FMFuellung);
    Writer->WriteInteger(FMDicke);
    Writer->WriteInteger(FMLaenge);
    Writer->WriteInteger(FMAbstand);
}

void TFeldLinie::_Read(TReader* Reader)
{
    // Held for the whole read, because Paint takes the same lock and must not see half of the old
    // and half of the new settings.
    std::lock_guard paint(PaintLock());
    TFeldBasis::_Read(Reader);
    FLinienType = Reader->ReadInteger();
    // Records before version 30 hold the thickness as an integer. Reading the wrong type would put
    // everything after it out of step.
    FDicke = Reader->FileVersion() >= 30 ? float(Reader->ReadFiniteFloat()) : float(Reader->ReadInteger());
    FHintergrund = Reader->ReadBoolean();
    FeldLinieLocal::ReadColorInfo(Reader, FHFuellung);
    FMuster = Reader->ReadBoolean();
    FMusterType = Reader->ReadInteger();
    FeldLinieLocal::ReadColorInfo(Reader, FMFuellung);
    FMDicke = Reader->ReadInteger();
    FMLaenge = Reader->ReadInteger();
    FMAbstand = Reader->ReadInteger();
    FreeShowBitmap();
}

// ---------------------------------------------------------------- painting

void TFeldLinie::Paint(TMyGraphics* Graphics)
{
    if (!Graphics)
        return;
    std::lock_guard lock(PaintLock());
    auto state = BeginPaint(Graphics);
    PaintStart(Graphics);
    // The draft view is tested first and so wins even while printing. A printout is drawn directly
    // rather than from the show bitmap, as is a selected field without FShowBitmap.
    if (Graphics->PaintContext().DraftView)
        PaintDraft(Graphics);
    else if (Graphics->PaintContext().IsPrinting || (FSelected && !FShowBitmap))
        PaintLinie(Graphics, FRelRect);
    else
        PaintShowBitmap(Graphics);
    EndPaint(Graphics, std::move(state));
}

void TFeldLinie::PaintOnBitmap(TMyGraphics* Graphics)
{
    TFeldBasis::PaintOnBitmap(Graphics);
    if (Graphics)
        PaintLinie(Graphics, FRelRect);
}

void TFeldLinie::PaintLinie(TMyGraphics* Graphics, const TGPRectF& OutRect) const
{
    // Restores the transformation on every return below, so the rotation does not reach whatever
    // is painted next.
    TGPStateGuard guard(Graphics);
    // GDI+ turns clockwise for positive angles, while the field angle counts counter-clockwise,
    // hence the sign.
    if (FAngle != 0)
        Graphics->RotateTransform(-FAngle);
    const float X = OutRect.X, Y = OutRect.Y, W = OutRect.Width, H = OutRect.Height, d = FDicke;
    const TMusterType kind = MusterType();
    switch (LinienType()) {
    case ltHLinie:
        // Centres the band: with H = 100 and d = 50 it starts 25 below Y. A thickness above H
        // makes the offset negative, and the band sticks out equally on both sides.
        PaintHorzLine(Graphics, OutRect, {X, Y + (H - d) / 2, W, d}, kind, false, false);
        return;
    case ltVLinie:
        PaintVertLine(Graphics, OutRect, {X + (W - d) / 2, Y, d, H}, kind, false, false);
        return;
    case ltRahmen:
        break;
    }
    if ((!FMuster || FHintergrund) && FeldLinieLocal::IsPlain(FHFuellung)) {
        TGPPen pen(FeldLinieLocal::PlainColor(FHFuellung), d);
        // Keeps the full pen width inside the rectangle; a centred pen would put half of d
        // outside.
        pen.SetAlignment(PenAlignmentInset);
        Graphics->DrawRectangle(&pen, OutRect);
    }
    // The sides go clockwise from the top, the last two reversed. The vertical ones leave the
    // corners to the horizontal ones: with X = Y = 0, W = 400, H = 300 and d = 50 the top is 400
    // by 50, and the right side starts at (350, 50) and is 200 high.
    PaintHorzLine(Graphics, OutRect, {X, Y, W, d}, kind, true, false);
    PaintVertLine(Graphics, OutRect, {X + W - d, Y + d, d, H - 2 * d}, kind, true, false);
    PaintHorzLine(Graphics, OutRect, {X, Y + H - d, W, d}, kind, true, true);
    PaintVertLine(Graphics, OutRect, {X, Y + d, d, H - 2 * d}, kind, true, true);
}

void TFeldLinie::BandFill(TMyGraphics* Graphics, const TGPRectF& OutRect, const TGPRectF& LineRect, bool FramePart,
                          bool Vertical) const
{
    // With motifs and no background wanted, the motifs stand alone.
    if (FMuster && !FHintergrund)
        return;
    // Frame sides must leave here, because they lie at the edges of OutRect while the pen below
    // runs through its middle.
    if (FramePart || !FeldLinieLocal::IsPlain(FHFuellung)) {
        FillRectBlendColorInfo(Graphics, OutRect, LineRect, FHFuellung);
        return;
    }
    const TGPPen pen(FeldLinieLocal::PlainColor(FHFuellung), Vertical ? LineRect.Width : LineRect.Height);
    if (Vertical) {
        const float x = OutRect.X + OutRect.Width / 2;
        Graphics->DrawLine(&pen, x, OutRect.Y, x, OutRect.Y + OutRect.Height);
    } else {
        const float y = OutRect.Y + OutRect.Height / 2;
        Graphics->DrawLine(&pen, OutRect.X, y, OutRect.X + OutRect.Width, y);
    }
}

void TFeldLinie::PaintHorzLine(TMyGraphics* Graphics, const TGPRectF& OutRect, const TGPRectF& LineRect,
                               TMusterType MusterType, bool FramePart, bool Reverse) const
{
    TMotifRow row;
    if (!BeginMotifs(Graphics, OutRect, LineRect, MusterType, FramePart, false, row))
        return;
    const double l = row.L, p = row.P;
    TGPRectF M = row.Band;
    // Winding mode keeps overlapping motifs filled; the alternate mode would punch holes where two
    // of them cross.
    TGPGraphicsPath path(FillModeWinding);
    const double left = LineRect.X, right = double(LineRect.X) + LineRect.Width;
    M.Width = float(l);
    if (Reverse) {
        // Laying from the far end mirrors the row, so the slant is mirrored too. The other motifs
        // are symmetrical.
        if (MusterType == mtSchraeg1 || MusterType == mtSchraeg2)
            MusterType = MusterType == mtSchraeg1 ? mtSchraeg2 : mtSchraeg1;
        // Only whole motifs fit in this direction: for 0 to 1000 with l = 100 and p = 200 they
        // start at 900, 700, 500, 300 and 100.
        for (double x = right - l; x >= left; x -= p) {
            M.X = float(x);
            AddMotif(path, M, MusterType, false);
        }
    } else {
        // Here a motif needs only its start before the end. The last one may overhang and is cut
        // by the clip in FillMotifs.
        for (double x = left; right > x; x += p) {
            M.X = float(x);
            AddMotif(path, M, MusterType, false);
        }
    }
    FillMotifs(Graphics, OutRect, path, row.Band);
}

void TFeldLinie::PaintVertLine(TMyGraphics* Graphics, const TGPRectF& OutRect, const TGPRectF& LineRect,
                               TMusterType MusterType, bool FramePart, bool Reverse) const
{
    TMotifRow row;
    if (!BeginMotifs(Graphics, OutRect, LineRect, MusterType, FramePart, true, row))
        return;
    const double l = row.L, g = row.G, p = row.P;
    TGPRectF M = row.Band;
    // the default rounding mode rounds a half to the even neighbour
    const double n = std::nearbyint(double(M.Height) / p);
    // A band shorter than half a period rounds to zero motifs, and a frame lower than twice its
    // thickness gives a negative height; both paint none.
    if (!(n > 0))
        return;
    // Centres the row of whole periods. For a height of 1000 with l = g = 150 there are 3 periods,
    // 900 long, so top lies 50 below the start and the motifs begin at 125, 425 and 725.
    const double top = double(M.Y) + (double(M.Height) - n * p) / 2;
    TGPGraphicsPath path(FillModeWinding);
    M.Height = float(l);
    for (int64_t i = 0; i < int64_t(n); ++i) {
        // Both formulas reach the same positions; Reverse only starts with the lowest, 725 in that
        // example.
        const double y = Reverse ? top + n * p - g / 2 - l - double(i) * p : top + g / 2 + double(i) * p;
        M.Y = float(y);
        AddMotif(path, M, MusterType, true);
    }
    FillMotifs(Graphics, OutRect, path, row.Band);
}

bool TFeldLinie::BeginMotifs(TMyGraphics* Graphics, const TGPRectF& OutRect, const TGPRectF& LineRect,
                             TMusterType MusterType, bool FramePart, bool Vertical, TMotifRow& Row) const
{
    if (!Graphics)
        return false;
    // The band comes first, so that the motifs lie over it.
    BandFill(Graphics, OutRect, LineRect, FramePart, Vertical);
    if (!FMuster)
        return false;
    // FMDicke is a percentage of the band: 60 on a thickness of 50 gives 30, leaving 10 free on
    // either side.
    const float t = (Vertical ? LineRect.Width : LineRect.Height) * float(FMDicke) / 100;
    Row.Band = Vertical ? TGPRectF{LineRect.X + (LineRect.Width - t) / 2, LineRect.Y, t, LineRect.Height}
                        : TGPRectF{LineRect.X, LineRect.Y + (LineRect.Height - t) / 2, LineRect.Width, t};
    // No single motifs means one continuous strip, painted here, so the caller has nothing left to
    // lay.
    if (MusterType == mtKeins) {
        FillRectBlendColorInfo(Graphics, OutRect, Row.Band, FMFuellung);
        return false;
    }
    // Length and gap are percentages of the strip's thickness t, not of the band: with t = 50 and
    // 200 for both, L and G are 100 and P is 200.
    Row.L = double(t) * FMLaenge / 100;
    Row.G = double(t) * FMAbstand / 100;
    Row.P = FeldLinieLocal::MotifPeriod(Row.L, Row.G, Vertical ? LineRect.Height : LineRect.Width);
    return Row.P != 0;
}

void TFeldLinie::FillMotifs(TMyGraphics* Graphics, const TGPRectF& OutRect, const TGPGraphicsPath& Path,
                            const TGPRectF& Band) const
{
    // Without the guard the clip would stay in force for later painting.
    TGPStateGuard guard(Graphics);
    Graphics->IntersectClip(OutRect);
    // Passes the band as the rectangle for the fill, so it does not depend on motifs that
    // overhang.
    FillPathBlendColorInfo(Graphics, &Path, Band, FMFuellung);
}

void TFeldLinie::AddMotif(TGPGraphicsPath& Path, const TGPRectF& M, TMusterType Type, bool Vertical) const
{
    const float X = M.X, Y = M.Y, W = M.Width, H = M.Height;
    switch (Type) {
    case mtRechteck:
        Path.AddRectangle(M);
        return;
    case mtOval:
        Path.AddEllipse(M);
        return;
    case mtRaute: {
        const TGPPointF p[] = {{X + W / 2, Y}, {X + W, Y + H / 2}, {X + W / 2, Y + H}, {X, Y + H / 2}};
        Path.AddPolygon(p, 4);
        return;
    }
    case mtSechseck:
        if (Vertical) {
            // The tips slope at 45 degrees while the motif is at least as long as the band is
            // wide. For a shorter one min and max pull a and b together in the middle, and the
            // hexagon becomes a diamond.
            const float a = std::min(Y + W / 2, Y + H / 2), b = std::max(Y + H / 2, Y + H - W / 2);
            const TGPPointF p[] = {{X + W / 2, Y}, {X + W, a}, {X + W, b}, {X + W / 2, Y + H}, {X, b}, {X, a}};
            Path.AddPolygon(p, 6);
        } else {
            const float a = std::min(X + W / 2, X + H / 2), b = std::max(X + W / 2, X + W - H / 2);
            const TGPPointF p[] = {{X, Y + H / 2}, {a, Y}, {b, Y}, {X + W, Y + H / 2}, {b, Y + H}, {a, Y + H}};
            Path.AddPolygon(p, 6);
        }
        return;
    case mtSchraeg1:
        if (Vertical) {
            const TGPPointF p[] = {{X, Y}, {X + W, Y + W}, {X + W, Y + H + W}, {X, Y + H}};
            Path.AddPolygon(p, 4);
        } else {
            // The top edge is shifted by H, which gives 45 degrees: with X = 0, W = 100 and H = 50
            // the bottom runs from 0 to 100 and the top from 50 to 150, so the motif reaches H
            // beyond its own width.
            const TGPPointF p[] = {{X + H, Y}, {X + W + H, Y}, {X + W, Y + H}, {X, Y + H}};
            Path.AddPolygon(p, 4);
        }
        return;
    case mtSchraeg2:
        if (Vertical) {
            const TGPPointF p[] = {{X, Y + W}, {X + W, Y}, {X + W, Y + H}, {X, Y + H + W}};
            Path.AddPolygon(p, 4);
        } else {
            const TGPPointF p[] = {{X, Y}, {X + W, Y}, {X + W + H, Y + H}, {X + H, Y + H}};
            Path.AddPolygon(p, 4);
        }
        return;
    case mtKeins:
        return;
    }
}

bool TFeldLinie::PrintsAlike() const
{
    return true;
}
