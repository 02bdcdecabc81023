// The drawing of label sheets: label surfaces with their clips, cut marks and lines, marked
// labels, the wizard's outline, the sheet picture, the paper and the printer's margins.
#include "document/EtikettenBlatt.h"

#include "document/LayoutBereich.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"

#include <algorithm>
#include <cmath>

namespace {

// 3 mm. The fill, the clip, the cut line and the sheet picture round their corners with this one
// value, so a cut line follows the painted edge.
constexpr float EckenRadius = 30;
// Taken in the units of DrawOutline's OutRect and not scaled with the label as the holes are.
constexpr float OutlineRadius = 90;
constexpr float GrifflochDurchmesser = 300;

// The drawing objects that never change; the cut pen is made per use.
struct TEtiZeichenObjekte
{
    // The paper is tinted so that the white label surfaces stand out from it.
    TGPSolidBrush BlattBrush{0xFFB0E0E6};
    TGPSolidBrush EtikettBrush{0xFFFFFFFF};
    // Shows in the corners between a round label and its bounding rectangle, when a caller asks
    // for the background.
    TGPSolidBrush EckenBrush{0xFFC0C0C0};
    TGPPen MarkierPen{0xFFFF0000, 5};
};

// Built on the first call and not at program start, because GDI+ objects can be created only once
// GDI+ is running.
const TEtiZeichenObjekte& Objekte()
{
    static const TEtiZeichenObjekte O;
    return O;
}

// A negative D shrinks the rectangle: a hole 300 wide with D = -20 becomes 260 wide and starts 20
// further in. Nothing stops the size from going below zero.
TGPRectF Grow(const TGPRectF& R, float D)
{
    return TGPRectF{R.X - D, R.Y - D, R.Width + 2 * D, R.Height + 2 * D};
}

// The centre hole of a CD label.
TGPRectF Mittelloch(const TGPRectF& EtiRect, float Durchmesser)
{
    // For a label 1200 wide with a hole of 410, the hole starts (1200 - 410) / 2 = 395 from the
    // left edge.
    return TGPRectF{EtiRect.X + (EtiRect.Width - Durchmesser) / 2,
                    EtiRect.Y + (EtiRect.Height - Durchmesser) / 2, Durchmesser, Durchmesser};
}

// The grip hole of a folder spine, placed by the label's width and the rectangle's bottom edge.
TGPRectF Griffloch(const TGPRectF& EtiRect, float Breite, float GriffLoch)
{
    // GriffLoch runs upwards from the bottom edge. With Y = 0, a height of 1900 and GriffLoch =
    // 600 the hole spans 1000 to 1300; with Breite = 610 it starts 155 from the left.
    const float Unten = EtiRect.Y + EtiRect.Height;
    return TGPRectF{EtiRect.X + Breite / 2 - GrifflochDurchmesser / 2,
                    Unten - GriffLoch - GrifflochDurchmesser, GrifflochDurchmesser, GrifflochDurchmesser};
}

void DrawRounded(TMyGraphics* Graphics, const TGPPen* Pen, const TGPRectF& Rect, float Radius)
{
    TGPGraphicsPath Path;
    AddRoundedRectPath(&Path, Rect, Radius, Radius);
    Graphics->DrawPath(Pen, &Path);
}

} // namespace

// ---------------------------------------------------------------- TEtikettenInfo

void TEtikettenInfo::GetAllRects(int32_t Spalte, int32_t Reihe, float Zugabe, bool Gekippt,
                                 const TGPRectF& MaxRect, const TGPRectF& EtiRect, TGPRectF& ClipRect,
                                 TGPRectF& FillRect) const
{
    // Set before the early return, so that without an allowance both results equal EtiRect and
    // MaxRect plays no part.
    ClipRect = EtiRect;
    if (Zugabe <= 0) {
        FillRect = EtiRect;
        return;
    }
    // Grows on every side without regard to neighbours or MaxRect; holding the colour back there
    // is the job of ClipRect.
    FillRect = Grow(EtiRect, Zugabe);
    // How far an inner side moves: half the gap to the neighbour, at most the allowance.
    const auto Innen = [Zugabe](float Abstand) { return Abstand > 0 ? std::min(Zugabe, Abstand / 2) : 0.0f; };
    // Columns and rows count from 1. In a grid of one column both flags are true, so the left and
    // the right side both count as outer.
    const bool ErsteSpalte = Spalte == 1, LetzteSpalte = Spalte == FSpalten;
    const bool ErsteReihe = Reihe == 1, LetzteReihe = Reihe == FReihen;
    bool LAussen, TAussen, RAussen, BAussen;
    float LAbst, TAbst, RAbst, BAbst;
    if (!Gekippt) {
        LAussen = ErsteSpalte, RAussen = LetzteSpalte, TAussen = ErsteReihe, BAussen = LetzteReihe;
        LAbst = RAbst = FHorzAbst;
        TAbst = BAbst = FVertAbst;
    } else {
        // The tilted sheet swaps the axes: going down the sheet steps through the columns, going
        // left steps through the rows. The gaps must swap along with the sides, so FHorzAbst now
        // lies above and below a label.
        TAussen = ErsteSpalte, BAussen = LetzteSpalte, RAussen = ErsteReihe, LAussen = LetzteReihe;
        TAbst = BAbst = FHorzAbst;
        LAbst = RAbst = FVertAbst;
    }
    float L = EtiRect.X, T = EtiRect.Y;
    float R = EtiRect.X + EtiRect.Width, B = EtiRect.Y + EtiRect.Height;
    // Outer sides stop at MaxRect: X = 10 with an allowance of 30 gives 0, not -20, when MaxRect
    // starts at 0. Inner sides share the gap: an allowance of 20 and a gap of 30 move each side by
    // 15, so neighbouring clips meet without overlapping. Labels without a gap do not move at all.
    if (LAussen)
        L = std::max(L - Zugabe, MaxRect.X);
    else
        L -= Innen(LAbst);
    if (TAussen)
        T = std::max(T - Zugabe, MaxRect.Y);
    else
        T -= Innen(TAbst);
    if (RAussen)
        R = std::min(R + Zugabe, MaxRect.X + MaxRect.Width);
    else
        R += Innen(RAbst);
    if (BAussen)
        B = std::min(B + Zugabe, MaxRect.Y + MaxRect.Height);
    else
        B += Innen(BAbst);
    ClipRect = TGPRectF{L, T, R - L, B - T};
}

void TEtikettenInfo::PaintFrame(TMyGraphics* Graphics, TEtikettenTyp EtikettenTyp, int32_t Spalte,
                                int32_t Reihe, float Zugabe, bool Gekippt, bool Background,
                                const TGPRectF& MaxRect, const TGPRectF& EtiRect, TGPRectF& FillRect) const
{
    const TEtiZeichenObjekte& O = Objekte();
    TGPRectF ClipRect;
    GetAllRects(Spalte, Reihe, Zugabe, Gekippt, MaxRect, EtiRect, ClipRect, FillRect);
    // The clip left by the label painted before would cut this surface off. This method in turn
    // leaves its own clip set, as the caller's background and fields rely on it.
    Graphics->ResetClip();
    switch (EtikettenTyp) {
    case etRechteck1:
    case etRechteck2:
        // White covers the label itself and not the allowance, which gets its colour from the
        // caller's fill of FillRect.
        Graphics->FillRectangle(&O.EtikettBrush, EtiRect);
        Graphics->SetClip(ClipRect);
        break;
    case etAbgerundet1:
    case etAbgerundet2: {
        TGPGraphicsPath Path;
        AddRoundedRectPath(&Path, EtiRect, EckenRadius, EckenRadius);
        Graphics->SetClip(&Path);
        Graphics->FillPath(&O.EtikettBrush, &Path);
        // The content is clipped to the rectangle, not to the rounding.
        Graphics->SetClip(ClipRect);
        break;
    }
    case etKreis:
    case etOval: {
        // Without the background the corners keep whatever was painted there before.
        if (Background)
            Graphics->FillRectangle(&O.EckenBrush, EtiRect);
        Graphics->FillEllipse(&O.EtikettBrush, EtiRect);
        TGPGraphicsPath Path;
        // Round shapes clip to the grown ellipse, so the caller's fill reaches into the allowance
        // ring. ClipRect, and with it the gap and MaxRect, is not used here.
        Path.AddEllipse(FillRect);
        Graphics->SetClip(&Path);
        break;
    }
    case etCD: {
        if (Background)
            Graphics->FillRectangle(&O.EckenBrush, EtiRect);
        // With the alternate fill mode a point inside both ellipses counts as outside, which is
        // what cuts the hole out of the clip.
        TGPGraphicsPath Path(FillModeAlternate);
        Path.AddEllipse(FillRect);
        // Measured from EtiRect with the unchanged diameter, so an allowance widens the outer edge
        // but leaves the hole at its size.
        Path.AddEllipse(Mittelloch(EtiRect, FInnenKreis));
        Graphics->SetClip(&Path);
        Graphics->FillRectangle(&O.EtikettBrush, FillRect);
        break;
    }
    case etOrdner: {
        TGPGraphicsPath Path(FillModeAlternate);
        Path.AddRectangle(EtiRect);
        Path.AddEllipse(Griffloch(EtiRect, FBreite, FGriffLoch));
        // This first clip keeps the white off the full grip hole; it has to be in place before the
        // fill.
        Graphics->SetClip(&Path);
        Graphics->FillRectangle(&O.EtikettBrush, EtiRect);
        if (Zugabe > 0) {
            TGPGraphicsPath Zugabepfad(FillModeAlternate);
            Zugabepfad.AddRectangle(ClipRect);
            // The caller's fill may run over the hole's edge by the allowance: with 20 the hole
            // left open in the clip is 260 wide instead of 300.
            Zugabepfad.AddEllipse(Grow(Griffloch(EtiRect, FBreite, FGriffLoch), -Zugabe));
            Graphics->SetClip(&Zugabepfad);
        }
        break;
    }
    }
}

void TEtikettenInfo::PaintFrame(TMyGraphics* Graphics, TEtikettenTyp EtikettenTyp, const TGPRectF& OutRect,
                                bool Background) const
{
    const TEtiZeichenObjekte& O = Objekte();
    Graphics->ResetClip();
    switch (EtikettenTyp) {
    case etRechteck1:
    case etRechteck2:
        Graphics->FillRectangle(&O.EtikettBrush, OutRect);
        Graphics->SetClip(OutRect);
        break;
    case etAbgerundet1:
    case etAbgerundet2: {
        TGPGraphicsPath Path;
        AddRoundedRectPath(&Path, OutRect, EckenRadius, EckenRadius);
        // Unlike the overload with an allowance, this one leaves the clip on the rounding, so
        // later content is cut at the corners too.
        Graphics->SetClip(&Path);
        Graphics->FillPath(&O.EtikettBrush, &Path);
        break;
    }
    case etKreis:
    case etOval: {
        if (Background)
            Graphics->FillRectangle(&O.EckenBrush, OutRect);
        Graphics->FillEllipse(&O.EtikettBrush, OutRect);
        TGPGraphicsPath Path;
        Path.AddEllipse(OutRect);
        Graphics->SetClip(&Path);
        break;
    }
    case etCD: {
        if (Background)
            Graphics->FillRectangle(&O.EckenBrush, OutRect);
        TGPGraphicsPath Path(FillModeAlternate);
        Path.AddEllipse(OutRect);
        // The hole sizes are used unscaled here and for the folder spine, so OutRect has to be in
        // tenths of a millimetre at the label's real size.
        Path.AddEllipse(Mittelloch(OutRect, FInnenKreis));
        Graphics->SetClip(&Path);
        Graphics->FillRectangle(&O.EtikettBrush, OutRect);
        break;
    }
    case etOrdner: {
        TGPGraphicsPath Path(FillModeAlternate);
        Path.AddRectangle(OutRect);
        Path.AddEllipse(Griffloch(OutRect, FBreite, FGriffLoch));
        Graphics->SetClip(&Path);
        Graphics->FillRectangle(&O.EtikettBrush, OutRect);
        break;
    }
    }
}

void TEtikettenInfo::PaintFrame(TMyGraphics* Graphics, TEtikettenTyp EtikettenTyp,
                                const TGPRectF& EtiRect) const
{
    PaintFrame(Graphics, EtikettenTyp, EtiRect, true);
}

void TEtikettenInfo::PaintLastRowMarked(TMyGraphics* Graphics, TEtikettenTyp EtikettenTyp,
                                        const TGPRectF& EtiRect) const
{
    // The clip set here stays active, so the cross is cut to the shape: on a circle its ends
    // vanish outside the ellipse, and on a CD it breaks off at the hole.
    PaintFrame(Graphics, EtikettenTyp, EtiRect, false);
    const TGPRectF R = Grow(EtiRect, -10);
    const TGPPen* Pen = &Objekte().MarkierPen;
    Graphics->DrawLine(Pen, R.X, R.Y, R.X + R.Width, R.Y + R.Height);
    Graphics->DrawLine(Pen, R.X, R.Y + R.Height, R.X + R.Width, R.Y);
}

void TEtikettenInfo::PaintSchnittMarken(TMyGraphics* Graphics, TEtikettenTyp EtikettenTyp,
                                        const TGPRectF& EtiRect, float Dicke, ARGB Farbe) const
{
    switch (EtikettenTyp) {
    case etRechteck1:
    case etRechteck2:
    case etAbgerundet1:
    case etAbgerundet2:
    case etOrdner:
        break;
    default:
        return;
    }
    TGPPen Pen(Farbe, Dicke);
    // Each arm is a quarter of its side but at most 5 mm: a width of 120 gives 30, a width of 1050
    // gives 50. Two arms on one side therefore take up no more than half of it.
    const float A = std::min(EtiRect.Width / 4, 50.0f);
    const float B = std::min(EtiRect.Height / 4, 50.0f);
    const float L = EtiRect.X, T = EtiRect.Y, R = EtiRect.X + EtiRect.Width, U = EtiRect.Y + EtiRect.Height;
    // Each row is one polyline with the corner as its middle point, so the two arms are joined
    // there.
    const TGPPointF Ecken[4][3] = {
        {{L, T + B}, {L, T}, {L + A, T}},
        {{R - A, T}, {R, T}, {R, T + B}},
        {{R, U - B}, {R, U}, {R - A, U}},
        {{L + A, U}, {L, U}, {L, U - B}},
    };
    for (const auto& Ecke : Ecken)
        Graphics->DrawLines(&Pen, Ecke, 3);
}

void TEtikettenInfo::PaintSchnittLinien(TMyGraphics* Graphics, TEtikettenTyp EtikettenTyp,
                                        const TGPRectF& EtiRect, float Dicke, ARGB Farbe) const
{
    TGPPen Pen(Farbe, Dicke);
    switch (EtikettenTyp) {
    case etRechteck1:
    case etRechteck2:
        Graphics->DrawRectangle(&Pen, EtiRect);
        break;
    case etAbgerundet1:
    case etAbgerundet2:
        DrawRounded(Graphics, &Pen, EtiRect, EckenRadius);
        break;
    case etKreis:
    case etOval:
        Graphics->DrawEllipse(&Pen, EtiRect);
        break;
    case etCD:
        Graphics->DrawEllipse(&Pen, EtiRect);
        // The hole is cut as well, so it gets a line of its own, placed by the same helper as in
        // PaintFrame.
        Graphics->DrawEllipse(&Pen, Mittelloch(EtiRect, FInnenKreis));
        break;
    case etOrdner:
        Graphics->DrawRectangle(&Pen, EtiRect);
        Graphics->DrawEllipse(&Pen, Griffloch(EtiRect, FBreite, FGriffLoch));
        break;
    }
}

void TEtikettenInfo::DrawOutline(TMyGraphics* Graphics, TEtikettenTyp EtikettenTyp,
                                 const TGPRectF& OutRect) const
{
    // Sets up the pen shared across the drawing code; any other call to SetSharedPen before the
    // last line is drawn would change the outline.
    SetSharedPen(0xFFFF0000, 5, DashStyleSolid);
    // Holes keep their proportion to the label in the units of OutRect.
    const float F = FBreite > 0 ? OutRect.Width / FBreite : 0;
    // F comes from the width alone: a label 1200 wide drawn 300 wide gives 0.25, so a hole of 410
    // becomes 102.5. A width of 0 gives F = 0 and holes without size instead of a division by
    // zero.
    switch (EtikettenTyp) {
    case etRechteck1:
    case etRechteck2:
        Graphics->DrawRectangle(SharedPen, OutRect);
        break;
    case etAbgerundet1:
    case etAbgerundet2:
        DrawRounded(Graphics, SharedPen, OutRect, OutlineRadius);
        break;
    case etKreis:
    case etOval:
        Graphics->DrawEllipse(SharedPen, OutRect);
        break;
    case etCD:
        Graphics->DrawEllipse(SharedPen, OutRect);
        Graphics->DrawEllipse(SharedPen, Mittelloch(OutRect, FInnenKreis * F));
        break;
    case etOrdner: {
        Graphics->DrawRectangle(SharedPen, OutRect);
        const float D = GrifflochDurchmesser * F;
        // Repeats the placement of Griffloch with scaled values, since that helper works with the
        // fixed diameter.
        const float Unten = OutRect.Y + OutRect.Height - FGriffLoch * F;
        Graphics->DrawEllipse(SharedPen, TGPRectF{OutRect.X + (OutRect.Width - D) / 2, Unten - D, D, D});
        break;
    }
    }
}

// ---------------------------------------------------------------- TEtikettenBlatt

void TEtikettenBlatt::PaintFrameEtikett1(TMyGraphics* Graphics, const TGPRectF& EtiRect) const
{
    FEtikett1->PaintFrame(Graphics, FEtikettenTyp, EtiRect, true);
}

void TEtikettenBlatt::PaintFrameEtikett2(TMyGraphics* Graphics, const TGPRectF& EtiRect) const
{
    if (FEtikett2)
        FEtikett2->PaintFrame(Graphics, FEtikettenTyp, EtiRect, true);
}

void TEtikettenBlatt::DrawEtiketten(TMyGraphics* Graphics) const
{
    SetSharedPen(0xFF808080, 1, DashStyleSolid);
    // The shape comes from the sheet and the hole sizes from E, so the same code draws both label
    // kinds.
    const auto Zeichne = [this, Graphics](const TEtikettenInfo& E, const TGPRectF& R) {
        switch (FEtikettenTyp) {
        case etRechteck1:
        case etRechteck2:
            Graphics->DrawRectangle(SharedPen, R);
            break;
        case etAbgerundet1:
        case etAbgerundet2:
            DrawRounded(Graphics, SharedPen, R, EckenRadius);
            break;
        case etKreis:
        case etOval:
            Graphics->DrawEllipse(SharedPen, R);
            break;
        case etCD:
            Graphics->DrawEllipse(SharedPen, R);
            Graphics->DrawEllipse(SharedPen, Mittelloch(R, float(std::nearbyint(E.FInnenKreis))));
            break;
        case etOrdner:
            Graphics->DrawRectangle(SharedPen, R);
            Graphics->DrawEllipse(SharedPen, Griffloch(R, E.FBreite, E.FGriffLoch));
            break;
        }
    };
    const TEtikettenInfo& E1 = *FEtikett1;
    if (FBlattFormat == -1) {
        // The punched edge needs room: its circles span 20 to 60 from either paper edge, so they
        // are drawn only when the left margin exceeds 80.
        if (E1.FRandLinks > 80) {
            SharedBrush->SetColor(0xFFADD8E6);
            for (int32_t Y = 20; Y < 3000; Y += 80) {
                Graphics->FillEllipse(SharedBrush, TGPRectF{20, float(Y), 40, 40});
                Graphics->FillEllipse(SharedBrush, TGPRectF{float(FBlattBreite - 60), float(Y), 40, 40});
            }
        }
        // Rows down to the end of the picture; no pitch draws one row, and no more rows are
        // drawn than a pitch of a tenth of a millimetre gives.
        const float PX = E1.FBreite + E1.FHorzAbst;
        const float PY = E1.FHoehe + E1.FVertAbst;
        // Keeps the inner loop short whatever column count the label holds.
        const int32_t Spalten = std::min(E1.FSpalten, MaxEtiSpaltenReihen);
        float Y = E1.FRandOben;
        // FReihen is ignored, as endless paper has no last row. With a top margin of 50 and a
        // pitch of 410 the rows start at 50, 460 and so on to 2510, seven in all.
        for (int32_t Reihe = 0; Y < 2900 && Reihe < 2900; ++Reihe, Y += PY) {
            for (int32_t K = 0; K < Spalten; ++K)
                Zeichne(E1, E1.GetEtiRect(E1.FRandLinks + float(K) * PX, Y));
            // Written as a negation so that a pitch that is not a number ends the loop too, like
            // zero and negative ones.
            if (!(PY > 0))
                break;
        }
    } else {
        // These positions already include the offset of shapes that allow one; the endless branch
        // above draws a plain grid.
        for (const TEtiPosition& P : GetPositionen(1))
            Zeichne(E1, P.Rect);
    }
    if (HatZweiEtiArten() && FEtikett2)
        for (const TEtiPosition& P : GetPositionen(2))
            Zeichne(*FEtikett2, P.Rect);
}

void TEtikettenBlatt::PaintSheet(TMyGraphics* Graphics, bool BlattDrehen) const
{
    // The stored size is portrait, so turning swaps the sides: 2100 by 2970 is painted as 2970 by
    // 2100. FAusrichtung is not consulted; the caller decides through BlattDrehen.
    const float W = float(BlattDrehen ? FBlattHoehe : FBlattBreite);
    const float H = float(BlattDrehen ? FBlattBreite : FBlattHoehe);
    Graphics->FillRectangle(&Objekte().BlattBrush, TGPRectF{0, 0, W, H});
}

void TEtikettenBlatt::PaintDruckbereich(TMyGraphics* Graphics, bool BlattDrehen) const
{
    const float W = float(BlattDrehen ? FBlattHoehe : FBlattBreite);
    const float H = float(BlattDrehen ? FBlattBreite : FBlattHoehe);
    const TPrinterArea Area = CurrentPrinterArea();
    const float Links = Area.LogOffsetLeft, Oben = Area.LogOffsetTop;
    const float Rechts = Area.LogOffsetRight, Unten = Area.LogOffsetBottom;
    // The transparent background lets the paper show between the yellow lines, so this has to be
    // painted after PaintSheet.
    TGPHatchBrush Brush(HatchStyleDiagonalCross, 0xFFFFFF00, GPColor::Transparent);
    if (Links > 0)
        Graphics->FillRectangle(&Brush, TGPRectF{0, 0, Links, H});
    if (Oben > 0)
        Graphics->FillRectangle(&Brush, TGPRectF{0, 0, W, Oben});
    // The right and bottom bands are placed from the printer's sheet, not from the label paper.
    // With a printer sheet of 2100 and a margin of 50 the band starts at 2050; paper 1480 wide
    // ends before that and gets none.
    if (Area.SheetWidth - Rechts < W)
        Graphics->FillRectangle(&Brush, TGPRectF{Area.SheetWidth - Rechts, 0, Rechts, H});
    if (Area.SheetHeight - Unten < H)
        Graphics->FillRectangle(&Brush, TGPRectF{0, Area.SheetHeight - Unten, W, Unten});
}
