/*
 * Works out where the symbols of a frame stand and paints the pattern frame. LayoutSymbols draws
 * nothing: it counts the symbols per side, shrinks the rectangle to fit if distances are fixed,
 * places the rows, then the columns, and finally derives the free area inside. PaintMusterRahmen
 * goes through the motifs from the outside in, each one working on the rectangle its predecessor
 * left. A plain motif becomes one closed path, while a coloured one is drawn as four bitmap bands
 * whose stripe colours run on from side to side, so the sides must be painted in the order 0 to 3.
 */
#include "fields/FeldRahmen_Layout.h"

#include "fills/PatternTypes.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"

#include <algorithm>
#include <cmath>

namespace {

// Symbols per side and motifs per run stay within reach of a damaged file.
constexpr int64_t kMaxSymbolCount = 10000;

int64_t LayoutRound(double V)
{
    // The finite test has to come first, and the clamp keeps llround within the range of int64_t.
    // Halves round away from zero: 2.5 gives 3, -2.5 gives -3, and NaN gives 0, which the callers
    // treat as no room.
    return std::isfinite(V) ? int64_t(std::llround(std::clamp(V, -1e15, 1e15))) : 0;
}

// Whole extents plus d that fit into Length plus d; none for a divisor of 0 or less.
int32_t SymbolCountOf(double Length, float Extent, int32_t d)
{
    // n symbols need only n - 1 gaps, so one gap is added to the length before dividing. Length
    // 100, extent 20 and d 5 give 105 / 25 = 4 symbols, which take 4 * 20 + 3 * 5 = 95.
    const int64_t divisor = LayoutRound(Extent) + d;
    const int64_t length = LayoutRound(Length + d);
    if (divisor <= 0 || length <= 0)
        return 0;
    // The cap bounds the number of places and also makes the narrowing to int32_t lossless.
    return int32_t(std::min(length / divisor, kMaxSymbolCount));
}

bool SymmetricRule(TRSVarGroesse V)
{
    // True means symbols are placed in pairs from both ends towards the middle, false that they
    // run one way round the frame. The test relies on the declaration order of TRSVarGroesse, and
    // an ordinal outside the enumeration counts as symmetric.
    return V < rsvWKleiner || V > rsvGroesser;
}

struct TSymbolSizeRun
{
    // S is the size factor of the next symbol, M the change per step and Steps the number of steps
    // taken so far. With M at 0 the size stays put but Steps still counts.
    float S = 1;
    float M = 0;
    int32_t Steps = 0;
    void Step()
    {
        S += M;
        ++Steps;
    }
};

bool RuleStartsSmall(bool Row, TRSVarGroesse V)
{
    if (V == rsvIGroesser || V == rsvWGroesser)
        return true;
    // These two rules swap meaning between rows and columns: rsvGroesser starts small on a row and
    // at full size on a column, rsvKleiner the other way round.
    return Row ? V == rsvGroesser : V == rsvKleiner;
}

double SizeDivisorOf(TRSVarGroesse V, int32_t n)
{
    // Equal sizes and ordinals beyond the enumeration have no steps; the 0 tells SizeRunOf to
    // return a constant size of 1.
    if (V <= rsvGleich || V > rsvGroesser)
        return 0;
    return V == rsvIKleiner || V == rsvIGroesser ? n / 2.0 : double(n);
}

TSymbolSizeRun SizeRunOf(bool Row, const TSymbolMetrics& M, int32_t n)
{
    const double div = SizeDivisorOf(M.Var, n);
    // Also catches n = 0, where the step below would divide by zero.
    if (div <= 0)
        return {};
    const float p = float(M.MinGroesse) / 100;
    const bool small = RuleStartsSmall(Row, M.Var);
    // With n = 4, a minimum of 50 percent and rsvGroesser on a row, m is 0.5 / 4 = 0.125 and the
    // sizes are 0.5, 0.625, 0.75 and 0.875. Full size itself is not reached, because the divisor
    // is n and not n - 1.
    const float m = float((1 - p) / div);
    return {small ? p : 1.0f, small ? m : -m, 0};
}

float SymbolGapOf(bool Fix, int32_t n, double Length, float Extent, int32_t d)
{
    // A single symbol has no gap to stretch, and n - 1 would be zero.
    if (Fix || n <= 1)
        return float(d);
    // Without fixed distances the spare length is shared out evenly: four symbols of 20 in 100
    // stand 20 / 3 = 6.67 apart.
    return float((Length - double(n) * Extent) / (n - 1));
}

void FitAboutCentre(float& Pos, float& Extent, double To)
{
    // The shift uses the old extent, so it must come before the assignment. Shrinking 100 to 95
    // moves the start by 2.5.
    Pos += float((Extent - To) / 2);
    Extent = float(To);
}

} // namespace

float SymbolAngle(int32_t Side, bool Spiegeln)
{
    if (!Spiegeln)
        return 0;
    static constexpr float kAngles[4] = {0, 90, 180, 270};
    // The mask keeps the index inside the table for any Side, so 4 is treated like 0.
    return kAngles[Side & 3];
}

// Places are listed by side in the order 0, 2, 1, 3, and within a symmetric side they alternate
// between the two ends. Take the position from the cell and not from the index.
TSymbolLayout LayoutSymbols(const TGPRectF& Rect, const TSymbolMetrics& M)
{
    TSymbolLayout out;
    TGPRectF R = Rect;
    const int32_t d = M.d;
    const bool shapes = M.Art == rsaShape;
    const bool turnedFont = M.Art == rsaTTFont && M.Spiegeln;
    const float delta = turnedFont ? M.Delta : 0;
    const int32_t nH = SymbolCountOf(R.Width, M.wH, d);
    // Shape columns stand between the two rows, so both row heights and gaps come off first:
    // height 200, hH 20 and d 5 leave 150. Characters and metafiles count over the full height,
    // and their first and last slots coincide with the corners the rows already fill.
    const double lv = shapes ? R.Height - 2.0 * (M.hH + d) : R.Height;
    const int32_t nV = SymbolCountOf(lv, M.La, d);
    out.nH = nH;
    out.nV = nV;
    if (M.Fix) {
        // Columns of turned characters reach delta beyond R at top and bottom. The height is
        // therefore grown before the fit and reduced again afterwards; the column part below
        // applies the same growth when placing.
        R.Y -= delta;
        R.Height += 2 * delta;
        if (nH > 0)
            FitAboutCentre(R.X, R.Width, double(nH) * M.wH + (nH - 1.0) * d);
        if (nV > 0) {
            const double column = double(nV) * M.La + (nV - 1.0) * d;
            // For shapes the two rows excluded from the count are added back, so that R covers
            // rows and columns together.
            FitAboutCentre(R.Y, R.Height, shapes ? 2.0 * (M.hH + d) + column : column);
        }
        R.Y += delta;
        R.Height -= 2 * delta;
    }
    // Stored after the fit, since everything below and the caller's Inner are measured from the
    // fitted rectangle.
    out.R = R;
    const float right = R.X + R.Width, bottom = R.Y + R.Height;

    // rows
    const float gapH = SymbolGapOf(M.Fix, nH, R.Width, M.wH, d);
    const float stepH = M.wH + gapH;
    out.DivH = SizeDivisorOf(M.Var, nH);
    out.SmallH = RuleStartsSmall(true, M.Var);
    for (int32_t side : {0, 2}) {
        const float y = side == 0 ? R.Y : bottom - M.hH;
        TSymbolSizeRun run = SizeRunOf(true, M, nH);
        // The cell keeps the full symbol size; the factor is only recorded beside it, so whoever
        // paints has to apply run.S.
        auto place = [&](float X) { out.Places.push_back({side, {X, y, M.wH, M.hH}, run.S, run.Steps}); };
        // With nH = 5 the pairs take slots 0 and 4, then 1 and 3, with one size step after each
        // pair. The odd symbol is left for slot 2, where xl has arrived by then.
        if (SymmetricRule(M.Var)) {
            float xl = R.X, xr = right - M.wH;
            for (int32_t i = 0; i < nH / 2; ++i) {
                place(xl);
                place(xr);
                xl += stepH;
                xr -= stepH;
                run.Step();
            }
            if (nH % 2 == 1)
                place(xl);
        } else {
            // The top runs left to right and the bottom right to left, so a one-way size rule
            // travels clockwise.
            float x = side == 0 ? R.X : right - M.wH;
            for (int32_t i = 0; i < nH; ++i) {
                place(x);
                x += side == 0 ? stepH : -stepH;
                run.Step();
            }
        }
    }

    // columns
    TGPRectF sr = R;
    if (shapes) {
        sr.Y = R.Y + M.hH + d;
        sr.Height = R.Height - 2 * (M.hH + d);
    } else {
        sr.Y -= delta;
        sr.Height += 2 * delta;
    }
    const float gapV = SymbolGapOf(M.Fix, nV, sr.Height, M.La, d);
    const float stepV = M.La + gapV;
    out.DivV = SizeDivisorOf(M.Var, nV);
    out.SmallV = RuleStartsSmall(false, M.Var);
    for (int32_t side : {1, 3}) {
        const float x = side == 1 ? sr.X + sr.Width - M.Wc : sr.X;
        const float top = sr.Y, low = sr.Y + sr.Height - M.La;
        TSymbolSizeRun run = SizeRunOf(false, M, nV);
        auto place = [&](float Y) { out.Places.push_back({side, {x, Y, M.Wc, M.La}, run.S, run.Steps}); };
        // The corner symbol of the row counts as the first step. Characters and metafiles take
        // this step further down, when they skip their corner slot.
        if (shapes)
            run.Step();
        if (SymmetricRule(M.Var)) {
            float yt = top, yb = low;
            int32_t pairs = nV / 2;
            if (!shapes) {
                // Fewer than three slots leave nothing between the corners, so this side gets no
                // symbols and the loop goes on to the other one.
                if (nV < 3)
                    continue;
                yt += stepV;
                yb -= stepV;
                run.Step();
                // The corner pair is already covered by the rows. With nV = 5 one pair remains for
                // slots 1 and 3, and the middle symbol lands in slot 2.
                --pairs;
            }
            for (int32_t i = 0; i < pairs; ++i) {
                place(yt);
                place(yb);
                yt += stepV;
                yb -= stepV;
                run.Step();
            }
            if (nV % 2 == 1) {
                // A middle metafile is recorded one step further than a character in the same
                // slot: 3 instead of 2 for nV = 5.
                if (M.Art == rsaEMFImage)
                    run.Step();
                place(yt);
            }
        } else {
            // The right side goes down and the left side up, continuing the clockwise direction of
            // the rows.
            const bool down = side == 1;
            float y = down ? top : low;
            const float step = down ? stepV : -stepV;
            int32_t count = nV;
            if (!shapes) {
                y += step;
                run.Step();
                // Drops both corner slots. For nV of 0 or 1 the count is negative and the loop
                // below does not run.
                count = nV - 2;
            }
            for (int32_t i = 0; i < count; ++i) {
                place(y);
                y += step;
                run.Step();
            }
        }
    }

    // the area inside
    switch (M.Art) {
    case rsaShape:
        out.Inner = DeflateRectF(R, M.Wc, M.hH + d);
        break;
    case rsaEMFImage:
        out.Inner = DeflateRectF(R, M.VertExtent, M.hH + d);
        break;
    default:
        out.Inner = DeflateRectF(R, M.wH + d, M.VertExtent + d);
        // A quarter-turned character reaches inwards by its height and not its width. Adding wH -
        // hH back turns the horizontal inset from wH + d into hH + d.
        if (M.Spiegeln)
            out.Inner = InflatedRectF(out.Inner, M.wH - M.hH, 0);
        break;
    }
    return out;
}

// ---------------------------------------------------------------- the pattern frame

std::array<int32_t, 4> StripeCounts(const TGPRectF& R, int64_t g, double h)
{
    std::array<int32_t, 4> n{};
    // Written as a negation so that a NaN width is rejected too.
    if (!(h > 0))
        return n;
    // Top and bottom are rounded while the sides are cut off, so the sum can miss g by a little.
    // For R of 100 x 50, g = 27 and h = 10.74 this gives 9, 4, 9, 4, which is 26; delta is 1 and
    // the right side gets the extra stripe.
    const int32_t top = int32_t(std::clamp<int64_t>(LayoutRound(R.Width / h), 0, kMaxSymbolCount));
    const int32_t side = int32_t(std::clamp<double>(std::trunc(R.Height / h), 0, double(kMaxSymbolCount)));
    n = {top, side, top, side};
    // Only differences of one or two stripes are evened out, so that the colours end where they
    // began. Any other difference leaves the counts as computed.
    const int64_t delta = g - (int64_t(top) * 2 + int64_t(side) * 2);
    if (delta == -2) {
        --n[0];
        --n[2];
    } else if (delta == -1) {
        --n[2];
    } else if (delta == 1) {
        ++n[1];
    } else if (delta == 2) {
        ++n[1];
        ++n[3];
    }
    for (int32_t& c : n)
        c = std::max(c, 0);
    return n;
}

namespace {

// One side's band of a coloured motif at its place; Idx runs on through the colour list.
void PaintMotifBand(TGPGraphics* Graphics, const TRMusterInfo& Info, const std::vector<ARGB>& Colors, int32_t Side,
               const TGPRectF& R, int32_t Count, size_t& Idx)
{
    const float hO = Info.HoeheO(), hU = Info.HoeheU(), t = Info.Dicke();
    const bool horizontal = Side % 2 == 0;
    // The band is as deep as the motif reaches on both sides of its base line, plus the line
    // thickness at each edge.
    const int64_t across = LayoutRound(hO + hU + 2 * t);
    const int64_t w = horizontal ? LayoutRound(R.Width) : across;
    const int64_t h = horizontal ? across : LayoutRound(R.Height);
    if (w <= 0 || h <= 0)
        return;
    TGPBitmap band(int32_t(w), int32_t(h), PixelFormat32bppARGB);
    TGPBitmap stripes(int32_t(w), int32_t(h), PixelFormat32bppARGB);
    const float fw = float(w), fh = float(h);
    {
        TGPPointF cur;
        // Each start point is the corner where the previous side ends, in the band's own
        // coordinates, because AddSide draws from the current point.
        switch (Side) {
        case 0: cur = {hO + t, hO + t}; break;
        case 1: cur = {fw - hO - t, hO + t}; break;
        case 2: cur = {fw - hO - t, fh - hO - t}; break;
        default: cur = {hO + t, fh - hO - t}; break;
        }
        TGPGraphicsPath path;
        Info.AddSide(&path, Side, TGPRectF{0, 0, fw, fh}, cur);
        TGPGraphics g(&band);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        // Only the coverage of this line matters. Its black is replaced by the stripe colours when
        // the two bitmaps are merged.
        const TGPPen pen(0xFF000000u, t);
        g.DrawPath(&pen, &path);
    }
    if (Count > 0 && !Colors.empty()) {
        TGPGraphics g(&stripes);
        // The stripes begin hO in from either end, matching the stretch in which
        // TRMusterInfo::Side places its motifs.
        const float len = (horizontal ? fw : fh) - 2 * hO;
        const float sw = len / float(Count);
        for (int32_t i = 0; i < Count; ++i) {
            const ARGB c1 = Colors[Idx % Colors.size()];
            // Each stripe blends from its own colour into the next one, which is where the
            // following stripe starts. Idx belongs to the caller, so the blend also continues
            // across the corners.
            Idx = (Idx + 1) % Colors.size();
            const ARGB c2 = Colors[Idx];
            // along the side's direction of travel
            const float a = hO + sw * float(i);
            TGPRectF cell;
            TGPPointF p1, p2;
            switch (Side) {
            case 0:
                cell = {a, 0, sw, fh};
                p1 = {a, 0};
                p2 = {a + sw, 0};
                break;
            case 1:
                cell = {0, a, fw, sw};
                p1 = {0, a};
                p2 = {0, a + sw};
                break;
            case 2:
                cell = {fw - a - sw, 0, sw, fh};
                p1 = {fw - a, 0};
                p2 = {fw - a - sw, 0};
                break;
            default:
                cell = {0, fh - a - sw, fw, sw};
                p1 = {0, fh - a};
                p2 = {0, fh - a - sw};
                break;
            }
            // A band no longer than 2 * hO has no room for stripes. Idx has already moved on by
            // then, so the following sides keep their place in the colour list.
            if (sw <= 0)
                continue;
            const TGPLinearGradientBrush brush(p1, p2, c1, c2);
            // Cells overlap by half a unit along the side so that rounding leaves no gaps between
            // stripes.
            g.FillRectangle(&brush, InflatedRectF(cell, horizontal ? 0.5f : 0, horizontal ? 0 : 0.5f));
        }
    }
    CopyColorsKeepAlpha(&stripes, &band);
    TGPPointF at{R.X, R.Y};
    if (Side == 1)
        at.X = R.X + R.Width - fw;
    else if (Side == 2)
        at.Y = R.Y + R.Height - fh;
    // The right and bottom bands are aligned to the far edge with the rounded bitmap size, which
    // keeps the pixels unscaled.
    Graphics->DrawImage(&band, TGPRectF{at.X, at.Y, fw, fh});
}

// False when the motif is skipped: no whole colour period fits around R.
bool PaintColoredMotif(TGPGraphics* Graphics, const TRMusterInfo& Info, const TGPRectF& R)
{
    const std::vector<ARGB> colors = Info.ColorList();
    if (colors.empty())
        return false;
    const double period = double(Info.ColorWidth()) * double(colors.size());
    // The usable run is the perimeter less one stripe. R of 100 x 50 with stripes of 10 gives 290;
    // three colours make a period of 30, so k is 9.
    const int64_t u = LayoutRound((double(R.Width) + R.Height) * 2 - Info.ColorWidth());
    const int64_t rp = LayoutRound(period);
    const int64_t k = rp > 0 && u > 0 ? u / rp : 0;
    if (k <= 0)
        return false;
    const int64_t g = k * int64_t(colors.size());
    // Stripes are stretched so that whole periods fill the run: 290 / 27 = 10.74 instead of 10.
    const double h = double(u) / double(g);
    const std::array<int32_t, 4> counts = StripeCounts(R, g, h);
    const double across = std::round(Info.HoeheO() + Info.HoeheU() + 2.0 * Info.Dicke());
    // bands too large for a bitmap are left out, as tiles are
    if (!(across > 0) || across * std::max(std::round(R.Width), std::round(R.Height)) > MaxDrawBitmapPixels)
        return true;
    // One index for all four sides, so the colour sequence does not restart at a corner.
    size_t idx = 0;
    for (int32_t side = 0; side < 4; ++side)
        PaintMotifBand(Graphics, Info, colors, side, R, counts[size_t(side)], idx);
    return true;
}

} // namespace

TGPRectF PaintMusterRahmen(TMyGraphics* Graphics, const TRMusterInfos& Infos, TGPRectF R)
{
    if (Infos.Count() == 0)
        return R;
    const float first = Infos.GetInfo(0)->Dicke();
    // The outermost line is moved inwards by its own thickness before the first motif is laid out.
    R = DeflateRectF(R, first, first);
    for (int32_t i = 0; i < Infos.Count(); ++i) {
        const TRMusterInfo& info = *Infos.GetInfo(i);
        const float t = info.Dicke();
        if (info.Colored()) {
            if (!PaintColoredMotif(Graphics, info, R))
                continue;
        } else if (Graphics) {
            const float hO = info.HoeheO();
            // AddSide moves this point along, so the four sides join into one outline. It starts
            // on the base line at the top left corner, where the left side ends again.
            TGPPointF cur{R.X + hO + t, R.Y + hO + t};
            TGPGraphicsPath path;
            for (int32_t side = 0; side < 4; ++side)
                info.AddSide(&path, side, R, cur);
            path.CloseFigure();
            const TGPPen pen(info.Farbe(), t);
            Graphics->DrawPath(&pen, &path);
        }
        R = DeflateRectF(R, info.Abstand() + t, info.Abstand() + t);
        R.X += t;
        R.Y += t;
    }
    return R;
}
