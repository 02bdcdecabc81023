// The table's layout and drawing, and the measuring of its columns.
#include "tables/FeldTabelle.h"

#include "document/DesignState.h"
#include "fields/FeldSchatten.h"
#include "fills/Fuellungen.h"
#include "fills/LineStuff.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusRegion.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace FeldTabelleZeichnen {
namespace {

const QString& SymbolFamily()
{
    static const QString name = QStringLiteral("Wingdings");
    return name;
}

// Eigen and Akt are merged into one effective font info, which yields both the font and the text
// colour. Family, when given, replaces just the font family; FontBrush may be null when a caller
// only measures.
void MakeFont(TMyGraphics* Graphics, std::unique_ptr<TGPFont>& GPFont, const TFontInfo& Eigen,
              const TFontInfo& Akt, TGPSolidBrush* FontBrush, const QString* Family)
{
    const TFontInfo eff(Eigen, Akt);
    GPFont = Family ? eff.CreateFont(Graphics, *Family) : eff.CreateFont(Graphics);
    if (FontBrush)
        FontBrush->SetColor(eff.Color());
}

void SetKopfFormat(TGPStringFormat& Format, TAlignment H, TTextLayout V)
{
    Format.SetFormatFlags(StringFormatFlagsNoWrap);
    Format.SetTrimming(StringTrimmingEllipsisCharacter);
    Format.SetAlignments(H, V);
}

float SummeVon(const std::vector<float>& V)
{
    return std::accumulate(V.begin(), V.end(), 0.0f);
}

// The width of a shown line, else 0.
float LinienBreite(const TTabLinienInfo& L)
{
    return L.tliZeige ? L.tliDicke : 0;
}

// The union of the cell rectangles, combined in pairs: far fewer edges per step than adding one
// cell after the other.
TGPRegion ZellenRegion(const std::vector<TGPRectF>& Zellen)
{
    // Five cells shrink to three regions, then two, then one.
    std::vector<TGPRegion> teile;
    teile.reserve(Zellen.size());
    for (const TGPRectF& r : Zellen)
        teile.emplace_back(r);
    while (teile.size() > 1) {
        std::vector<TGPRegion> paare;
        paare.reserve((teile.size() + 1) / 2);
        for (size_t i = 0; i + 1 < teile.size(); i += 2) {
            paare.push_back(teile[i]);
            paare.back().Union(&teile[i + 1]);
        }
        // With an odd count the last region has no partner and moves on unchanged; without this
        // its cell would be lost.
        if (teile.size() % 2)
            paare.push_back(teile.back());
        teile.swap(paare);
    }
    // A newly constructed GDI+ region is infinite, so it has to be emptied explicitly. Otherwise a
    // table without cells would clip to the whole plane instead of to nothing.
    if (teile.empty()) {
        TGPRegion leer;
        leer.MakeEmpty();
        return leer;
    }
    return teile.front();
}

// Takes no notice of tliZeige; PaintGitterlinien tests that before it asks for a pen.
std::unique_ptr<TGPPen> LinienPen(const TTabLinienInfo& L)
{
    auto pen = std::make_unique<TGPPen>(L.tliFarbe, L.tliDicke);
    pen->SetDashStyle(L.tliStil);
    return pen;
}

} // namespace
} // namespace FeldTabelleZeichnen
using namespace FeldTabelleZeichnen;

// ---------------------------------------------------------------- column fonts and measuring

void TTabSpalte::GetInhFont(TMyGraphics* Graphics, std::unique_ptr<TGPFont>& GPFont, const TFontInfo& AktFontInfo,
                            TGPSolidBrush* FontBrush) const
{
    MakeFont(Graphics, GPFont, *FInhFont, AktFontInfo, FontBrush, nullptr);
}

void TTabSpalte::GetSpKFont(TMyGraphics* Graphics, std::unique_ptr<TGPFont>& GPFont, const TFontInfo& AktFontInfo,
                            TGPSolidBrush* FontBrush) const
{
    MakeFont(Graphics, GPFont, *FSpKFont, AktFontInfo, FontBrush, nullptr);
}

void TTabSpalte::GetWingdings(TMyGraphics* Graphics, std::unique_ptr<TGPFont>& GPFont, const TFontInfo& AktFontInfo,
                              TGPSolidBrush* FontBrush) const
{
    MakeFont(Graphics, GPFont, *FInhFont, AktFontInfo, FontBrush, &SymbolFamily());
}

// Both branches set trimming and the wrap flag, because PaintZellen reuses one format for column
// after column and a setting would otherwise carry over. Other format flags are kept.
void TTabSpalte::SetInhFormat(TGPStringFormat& Format) const
{
    if (FWordBreak) {
        Format.SetTrimming(StringTrimmingWord);
        Format.SetFormatFlags(Format.GetFormatFlags() & ~int32_t(StringFormatFlagsNoWrap));
    } else {
        Format.SetTrimming(StringTrimmingEllipsisCharacter);
        Format.SetFormatFlags(Format.GetFormatFlags() | StringFormatFlagsNoWrap);
    }
}

// Returns the widest text, capped at FBreiteMax, or 0 for an empty list. The cap applies to the
// text alone: Layout adds the padding afterwards, so a cap of 50 with 2 of padding on both sides
// can give a column of 54. FontInh is left holding the content font.
float TTabSpalte::GetAutoBreite(const TFontInfo& AktFontInfo, TMyGraphics* Graphics, std::unique_ptr<TGPFont>& FontInh,
                                const TGPFont* /*Wingdings*/, const QStringList& Inhalte) const
{
    GetInhFont(Graphics, FontInh, AktFontInfo, nullptr);
    // Measured as the cells draw: on one line, with the format's padding.
    TGPStringFormat format(StringFormatFlagsNoWrap);
    float w = 0;
    for (const QString& s : Inhalte)
        w = std::max(w, Graphics->TextSize(s, FontInh.get(), 1e7f, &format).Width);
    return std::min(w, FBreiteMax);
}

// Only ever raises the heights it is given. Layout passes the same vector through column after
// column, so the tallest cell of a row wins: a start of 5 with texts of 7 and 6 ends at 7.
void TTabSpalte::GetAutoHoehen(const TFontInfo& AktFontInfo, TMyGraphics* Graphics, std::unique_ptr<TGPFont>& FontInh,
                               const TGPFont* /*Wingdings*/, const QStringList& Inhalte, float Breite,
                               std::vector<float>& Hoehen) const
{
    GetInhFont(Graphics, FontInh, AktFontInfo, nullptr);
    TGPStringFormat format;
    SetInhFormat(format);
    // Contents and rows may differ in number; rows without a text keep the height they came with.
    const size_t n = std::min(size_t(Inhalte.size()), Hoehen.size());
    for (size_t i = 0; i < n; ++i)
        Hoehen[i] = std::max(Hoehen[i], Graphics->TextSize(Inhalte[qsizetype(i)], FontInh.get(), Breite, &format).Height);
}

// ---------------------------------------------------------------- layout

TGPRectF TFeldTabelle::TabellenRect(const TGPRectF& Rect) const
{
    TGPRectF r = Rect;
    AdjustInnerRect(r);
    // PaintDynRahmen adds these two distances back when it draws an outline around the table, so
    // the two places must stay in step.
    return DeflateRectF(r, FHorzFeldAbst, FVertFeldAbst);
}

// Works in a fixed order: widths of automatic and fixed columns, the rest shared among relative
// ones, row heights, total size, position. Besides returning the layout it stores FSpKHoeheAkt,
// which the paint methods read directly, so they need a layout of the same rectangle to have run
// just before.
TTabLayout TFeldTabelle::Layout(TMyGraphics* Graphics, const TGPRectF& Rect)
{
    TTabLayout L;
    const TFontInfo& F = TextFontInfo();
    // A column without a content list is left out of the layout. The paint methods take their
    // column count from L.W, so they leave it out too.
    const int32_t n = std::min<int32_t>(SpAnzahl(), int32_t(FInhalte.size()));
    // Without columns there are no cells: the stored row count takes no part.
    L.R = n == 0 ? 0 : std::clamp(FFesterInhalt ? FAnzZeilen : GetAnzZeilen(), 0, kMaxTabZeilen);
    const float pH = 2 * FHorzTextAbst;
    const float pV = 2 * FVertTextAbst;
    // Only shown outer lines take room: the horizontal ones at top and bottom, the vertical ones
    // at right and left.
    L.A = DeflateRectF4(Rect, LinienBreite(*FHorzAussen), LinienBreite(*FVertAussen), LinienBreite(*FHorzAussen), LinienBreite(*FVertAussen));
    // Starts again from 0 on every layout, since the loop below can only raise the automatic
    // height.
    FSpKHoeheAkt = FSpKHoeheAuto ? 0 : FSpKHoeheFix;
    L.Wt = FHorzAbstand * float(n - 1);
    // The shadow sticks out to the right of the cells, so its offset counts towards the width. The
    // same is done for the height further down.
    if (FInhSchatten)
        L.Wt += FInhVersatz / 10;
    L.W.assign(size_t(n), 0);
    std::unique_ptr<TGPFont> font;
    for (int32_t i = 0; i < n; ++i) {
        const TTabSpalte& s = *FSpalten[size_t(i)];
        if (FSpKZeigen && FSpKHoeheAuto) {
            s.GetSpKFont(Graphics, font, F, nullptr);
            // The height comes from a fixed sample, not from the titles, so editing a title does
            // not change it. The largest header font among the columns decides.
            FSpKHoeheAkt = std::max(FSpKHoeheAkt, Graphics->TextSize(QStringLiteral("Xy"), font.get()).Height + pV);
        }
        float& w = L.W[size_t(i)];
        switch (s.Breite()) {
        case tsbAuto:
            w = (FFesterInhalt ? s.GetAutoBreite(F, Graphics, font, nullptr, FInhalte[size_t(i)])
                               : s.GetAutoBreite(F, Graphics, font, nullptr, L.R))
                + pH;
            break;
        case tsbFest:
            w = s.BreiteFest();
            break;
        // Stays 0 for now, because its width depends on what the other columns leave over.
        case tsbRelativ:
            break;
        }
        L.Wt += w;
    }
    // If the automatic and fixed columns already use up the area, relative columns keep the width
    // 0.
    if (L.A.Width > L.Wt) {
        const float rest = L.A.Width - L.Wt;
        // S sums the positive shares, m counts the relative columns whose share is 0.
        float S = 0;
        int32_t m = 0;
        // A negative share is laid out as 0.
        const auto anteil = [](const TTabSpalte& s) { return std::max(0.0f, s.BreiteRelativ()); };
        for (int32_t i = 0; i < n; ++i)
            if (FSpalten[size_t(i)]->Breite() == tsbRelativ) {
                const float v = anteil(*FSpalten[size_t(i)]);
                if (v > 0)
                    S += v;
                else
                    ++m;
            }
        for (int32_t i = 0; i < n; ++i)
            if (FSpalten[size_t(i)]->Breite() == tsbRelativ) {
                const float v = anteil(*FSpalten[size_t(i)]);
                // Shares are percentages of the rest unless they sum to more than 100, when they
                // are scaled to fit. With a rest of 200, shares of 50 and 30 give 100 and 60 and
                // leave 40 over; shares of 150 and 50 give 150 and 50.
                L.W[size_t(i)] = S > 100 ? rest * v / S : rest * v / 100;
                L.Wt += L.W[size_t(i)];
            }
        // Columns with share 0 split what is still free evenly. With a rest of 200, one share of
        // 50 takes 100 and two zero columns get 50 each.
        if (m > 0 && L.A.Width > L.Wt) {
            const float share = (L.A.Width - L.Wt) / float(m);
            for (int32_t i = 0; i < n; ++i)
                if (FSpalten[size_t(i)]->Breite() == tsbRelativ && anteil(*FSpalten[size_t(i)]) == 0) {
                    L.W[size_t(i)] = share;
                    L.Wt += share;
                }
        }
    }
    // Has to follow the widths, because the height of a wrapped text depends on its column's final
    // width.
    if (FInhHoeheAuto) {
        L.H.assign(size_t(L.R), FInhHoeheMin);
        for (int32_t i = 0; i < n; ++i) {
            const TTabSpalte& s = *FSpalten[size_t(i)];
            if (FFesterInhalt)
                s.GetAutoHoehen(F, Graphics, font, nullptr, FInhalte[size_t(i)], L.W[size_t(i)], L.H);
            else
                s.GetAutoHoehen(F, Graphics, font, nullptr, L.R, L.W[size_t(i)], L.H);
        }
        // The minimum holds before the padding, the maximum after it. With minimum 5, maximum 9
        // and 2 of padding in all, an empty row becomes 7 and a text of 8 is cut to 9.
        for (float& h : L.H)
            h = std::min(FInhHoeheMax, h + pV);
    } else {
        L.H.assign(size_t(L.R), FInhHoeheFix);
    }
    L.SpKHoehe = FSpKHoeheAkt;
    // Rows have one gap fewer than their number. When a header is shown over no rows, that minus
    // one cancels the gap below the header and the height is the header alone.
    L.Ht = (FSpKZeigen ? FSpKHoeheAkt + FVertAbstand : 0) + SummeVon(L.H) + float(L.R - 1) * FVertAbstand;
    if (FInhSchatten)
        L.Ht += FInhVersatz / 10;
    // The table is shifted only along an axis with room to spare; otherwise it starts at the top
    // left and its far end is cut.
    float dx = 0, dy = 0;
    if (L.A.Width > L.Wt)
        dx = FHorzFeldAusr == halCenter ? (L.A.Width - L.Wt) / 2 : FHorzFeldAusr == halRight ? L.A.Width - L.Wt : 0;
    if (L.A.Height > L.Ht)
        dy = FVertFeldAusr == valCenter ? (L.A.Height - L.Ht) / 2 : FVertFeldAusr == valBottom ? L.A.Height - L.Ht : 0;
    // T is limited to the area, while the widths and heights in L keep their full values. Cells
    // can therefore reach beyond T, which is why PaintTabelle clips to A.
    L.T = TGPRectF{L.A.X + dx, L.A.Y + dy, std::min(L.A.Width, L.Wt), std::min(L.A.Height, L.Ht)};
    return L;
}

// ---------------------------------------------------------------- drawing

struct TFeldTabelle::TPaintCtx
{
    TMyGraphics* G = nullptr;
    TTabLayout L;
    const TFontInfo* F = nullptr;
    // G of the drawing: every drawn cell, the content cells and the header cells apart
    std::vector<TGPRectF> Zellen;
    // Filled by PaintSpaltenKoepfe, as Zellen is by PaintZellen. They are kept apart because the
    // shadow may have to leave the headers out.
    std::vector<TGPRectF> Koepfe;
    // Covers just the cells recorded so far, so the result depends on which paint steps have
    // already run.
    TGPRegion Region() const
    {
        std::vector<TGPRectF> alle = Zellen;
        alle.insert(alle.end(), Koepfe.begin(), Koepfe.end());
        return ZellenRegion(alle);
    }
    // PaintTabelle creates the pens to suit FInhEffekt: none for ieKein, only Pen1 for ieRahmen,
    // both for the other effects. PaintZellenEffekt relies on exactly this pairing.
    std::unique_ptr<TGPPen> Pen1;
    std::unique_ptr<TGPPen> Pen2;
    float d = 0;
    int32_t n = 0;
    // The sums of the widths and of the heights with their gaps.
    float Breiten() const { return SummeVon(L.W) + float(n - 1) * Owner->FHorzAbstand; }
    float Hoehen() const { return SummeVon(L.H) + float(L.R - 1) * Owner->FVertAbstand; }
    // Has to be set before Breiten or Hoehen is called, as both take the gaps from it.
    const TFeldTabelle* Owner = nullptr;
};

void TFeldTabelle::PaintShadow(TMyGraphics* Graphics)
{
    // A table whose outline shrinks to it casts the shadow of that outline.
    if (!FDynBreite && !FDynHoehe)
        TFeldFlaeche::PaintShadow(Graphics);
}

// The size test comes first, so a table that does not fit shows the notice in place of its
// background and cells. With a dynamic width or height the background is left to PaintDynRahmen,
// which knows the table's real size.
void TFeldTabelle::Paint(TMyGraphics* Graphics)
{
    PaintFrame(Graphics, [this](TMyGraphics* G) {
        if (PaintTooSmall(G))
            return;
        if (!FDynBreite && !FDynHoehe)
            PaintFlaeche(G, FRelRect, FAngle);
        PaintTabelle(G, TabellenRect(FRelRect));
    });
}

void TFeldTabelle::PaintOnBitmap(TMyGraphics* Graphics)
{
    // Unlike in Paint, the area is painted before the size test, so a notice appears on top of it.
    if (!FDynBreite && !FDynHoehe)
        TFeldFlaeche::PaintOnBitmap(Graphics);
    if (!PaintTooSmall(Graphics))
        PaintTabelle(Graphics, TabellenRect(FRelRect));
}

// Lays the table out in the field's present size and works out what size would hold it. The call
// to Layout overwrites FSpKHoeheAkt, which does no harm because PaintTabelle lays out again before
// it draws.
TGPSizeF TFeldTabelle::ContentSize(TMyGraphics* Graphics)
{
    // the rectangle the field paints into
    const TGPRectF Feld{0, 0, FRelRect.Width, FRelRect.Height};
    const TTabLayout L = Layout(Graphics, TabellenRect(Feld));
    float W = L.Wt;
    // a column of relative width gets what is left, at least its title
    std::unique_ptr<TGPFont> font;
    for (int32_t i = 0; i < int32_t(L.W.size()); ++i) {
        const TTabSpalte& s = *FSpalten[size_t(i)];
        if (s.Breite() != tsbRelativ)
            continue;
        float Titel = 2 * FHorzTextAbst + 10;
        if (FSpKZeigen && !s.Titel().isEmpty()) {
            s.GetSpKFont(Graphics, font, TextFontInfo(), nullptr);
            Titel += Graphics->TextSize(s.Titel(), font.get()).Width;
        }
        // Only the shortfall is added: a title needing 40 in a column that got 25 adds 15, a
        // column already wide enough adds nothing.
        W += std::max(0.0f, Titel - L.W[size_t(i)]);
    }
    // Field size minus A is what margins and outer lines take up, and the content needs that on
    // top. A field of 300 with an area of 280 and a content of 310 needs 330.
    return {std::ceil(W + Feld.Width - L.A.Width), std::ceil(L.Ht + Feld.Height - L.A.Height)};
}

// True means the notice has been drawn and the caller must not paint the table. Without a Graphics
// the stored notice is left alone; without columns, or when everything fits, it is reset to an
// empty one.
bool TFeldTabelle::PaintTooSmall(TMyGraphics* Graphics)
{
    if (!Graphics)
        return false;
    if (SpAnzahl() == 0) {
        SetShortenedNotice({});
        return false;
    }
    TGPStateGuard state(Graphics);
    const TGPSizeF Need = ContentSize(Graphics);
    // ContentSize rounds up to whole units; a shortfall of no more than TooSmallSlack is not
    // reported.
    const bool Breit = FRelRect.Width + TooSmallSlack < Need.Width, Hoch = FRelRect.Height + TooSmallSlack < Need.Height;
    if (!Breit && !Hoch) {
        SetShortenedNotice({});
        return false;
    }
    const QString Was = Breit && Hoch ? QStringLiteral("Spalten und Zeilen abgeschnitten")
                        : Breit       ? QStringLiteral("Spalten abgeschnitten")
                                      : QStringLiteral("Zeilen abgeschnitten");
    DrawTooSmallNotice(Graphics, TextFontInfo(), Was, Need);
    return true;
}

// Expects Rect already reduced by TabellenRect. The steps build on each other: the layout gives
// the outline its size, painting the cells records their rectangles, and gaps and shadow are then
// cut out against those rectangles.
void TFeldTabelle::PaintTabelle(TMyGraphics* Graphics, const TGPRectF& Rect)
{
    TPaintCtx C;
    C.Owner = this;
    C.G = Graphics;
    C.F = &TextFontInfo();
    TGPStateGuard state(Graphics);
    // Turns everything that follows, so the methods called from here calculate in unrotated
    // coordinates. The state guard takes the rotation back at the end.
    if (FAngle != 0)
        Graphics->RotateTransform(-FAngle, MatrixOrderPrepend);
    C.L = Layout(Graphics, Rect);
    C.n = int32_t(C.L.W.size());
    // Needs the finished layout, and must come before the cells because its background would cover
    // them.
    if (FDynBreite || FDynHoehe)
        PaintDynRahmen(Graphics, C.L);
    C.d = FInhRahmenDicke / 10;
    switch (FInhEffekt) {
    case ieRahmen:
        C.Pen1 = std::make_unique<TGPPen>(FInhRahmenFarbe, C.d);
        C.Pen1->SetDashStyle(FInhRahmenStil);
        break;
    // Raised effects use light for Pen1 and dark for Pen2, sunken ones the reverse.
    // PaintZellenEffekt can thus draw both with the same geometry.
    case ieRahmenHoch:
    case ieErhaben:
        C.Pen1 = std::make_unique<TGPPen>(ComposeARGB(64, 255, 255, 255), C.d);
        C.Pen2 = std::make_unique<TGPPen>(ComposeARGB(96, 0, 0, 0), C.d);
        break;
    case ieRahmenTief:
    case ieVertieft:
        C.Pen1 = std::make_unique<TGPPen>(ComposeARGB(64, 0, 0, 0), C.d);
        C.Pen2 = std::make_unique<TGPPen>(ComposeARGB(96, 255, 255, 255), C.d);
        break;
    case ieKein:
        break;
    }
    {
        // Keeps cells that are too wide or too high off the outer lines. The block ends before the
        // grid is drawn, because the outer lines lie outside A and would be clipped away.
        TGPStateGuard clip(Graphics);
        Graphics->SetClip(C.L.A, CombineModeIntersect);
        PaintZellen(C);
        if (FSpKZeigen)
            PaintSpaltenKoepfe(C);
        // Comes after cells and headers, since it fills whatever their recorded rectangles leave
        // free.
        if (FZWrFuellung->DoFill())
            PaintZwischenraeume(C);
    }
    PaintGitterlinien(C);
    if (FInhSchatten)
        PaintZellenSchatten(C);
}

void TFeldTabelle::PaintDynRahmen(TMyGraphics* Graphics, const TTabLayout& L)
{
    // An axis that is not dynamic keeps the full area; a dynamic one shrinks to the table.
    TGPRectF O = L.A;
    if (FDynBreite) {
        O.X = L.T.X;
        O.Width = L.T.Width;
    }
    if (FDynHoehe) {
        O.Y = L.T.Y;
        O.Height = L.T.Height;
    }
    // Line widths and field distances were taken off by Layout and TabellenRect, and are put back
    // here.
    const float h = LinienBreite(*FHorzAussen) + FVertFeldAbst;
    const float v = LinienBreite(*FVertAussen) + FHorzFeldAbst;
    O = InflateRectF4(O, h, v, h, v);
    // Back out to the field rectangle's size: the outline lies outside the inner rectangle.
    TGPRectF inner = O;
    AdjustInnerRect(inner);
    // The inset is measured by applying AdjustInnerRect to O and then added outwards. If O runs
    // from 10 to 110 and its inner rectangle from 12 to 108, the outline becomes 8 to 112.
    O = InflateRectF4(O, inner.Y - O.Y, O.X + O.Width - inner.X - inner.Width,
                      O.Y + O.Height - inner.Y - inner.Height, inner.X - O.X);
    if (FSchatten->Art() != saKeine) {
        TGPGraphicsPath path;
        path.AddRectangle(O);
        FSchatten->Paint(Graphics, &path, 0);
    }
    // The angle is 0 because PaintTabelle has already rotated the Graphics; passing FAngle would
    // turn the outline twice. The shadow above gets 0 for the same reason.
    PaintFlaeche(Graphics, O, 0);
}

// Goes column by column and within a cell from fill to text to effect, so the effect lies on top.
// Cell rectangles are recorded on the way for the later steps.
void TFeldTabelle::PaintZellen(TPaintCtx& C)
{
    TMyGraphics* G = C.G;
    const TTabLayout& L = C.L;
    TGPSolidBrush brush(0xFF000000u);
    TGPStringFormat format;
    std::unique_ptr<TGPFont> font;
    std::unique_ptr<TGPFont> symbol;
    const float y0 = FSpKZeigen ? L.T.Y + FSpKHoeheAkt + FVertAbstand : L.T.Y;
    float x = L.T.X;
    for (int32_t i = 0; i < C.n; ++i) {
        const TTabSpalte& s = *FSpalten[size_t(i)];
        const float w = L.W[size_t(i)];
        s.GetWingdings(G, symbol, *C.F, nullptr);
        // Also sets the brush to this column's text colour, so it must run before the column's
        // cells are drawn.
        s.GetInhFont(G, font, *C.F, &brush);
        format.SetAlignments(s.InhHAlignment(), s.InhVAlignment());
        s.SetInhFormat(format);
        // One fill spans the whole column, so a gradient runs through all its rows. The clip to
        // the cells keeps the gaps free, and ends with the block so that texts are not drawn under
        // it.
        if (s.FuellungKomplett()) {
            TGPStateGuard guard(G);
            std::vector<TGPRectF> zone;
            const bool kopf = FSpKZeigen && s.FuellungAuchSpK();
            if (kopf)
                zone.push_back(TGPRectF{x, L.T.Y, w, FSpKHoeheAkt});
            float y = y0;
            for (int32_t j = 0; j < L.R; ++j) {
                zone.push_back(TGPRectF{x, y, w, L.H[size_t(j)]});
                y += L.H[size_t(j)] + FVertAbstand;
            }
            TGPRectF r = kopf ? TGPRectF{x, L.T.Y, w, FSpKHoeheAkt + FVertAbstand} : TGPRectF{x, y0, w, 0};
            // Hoehen includes the gaps between rows. With a header of 6, gaps of 2 and two rows of
            // 5, the rectangle is 8 + 12 = 20 high.
            r.Height += C.Hoehen();
            const TGPRegion region = ZellenRegion(zone);
            G->SetClip(&region, CombineModeIntersect);
            s.Fuellung()->Fill(G, r);
        }
        float y = y0;
        for (int32_t j = 0; j < L.R; ++j) {
            const TGPRectF cell{x, y, w, L.H[size_t(j)]};
            if (!s.FuellungKomplett())
                s.Fuellung()->Fill(G, cell);
            const TGPRectF text = DeflateRectF(cell, FHorzTextAbst, FVertTextAbst);
            // Fixed contents come from the stored lists, where value(j) gives an empty text for a
            // row the list lacks. Otherwise the column is asked by row number.
            if (FFesterInhalt)
                s.DrawZelle(G, &format, font.get(), symbol.get(), &brush, text, FInhalte[size_t(i)].value(j));
            else
                s.DrawZelle(G, &format, font.get(), symbol.get(), &brush, text, j);
            if (FInhEffekt != ieKein)
                PaintZellenEffekt(C, cell);
            C.Zellen.push_back(cell);
            y += L.H[size_t(j)] + FVertAbstand;
        }
        x += w + FHorzAbstand;
    }
}

void TFeldTabelle::PaintSpaltenKoepfe(TPaintCtx& C)
{
    TMyGraphics* G = C.G;
    const TTabLayout& L = C.L;
    TGPSolidBrush brush(0xFF000000u);
    TGPStringFormat format;
    std::unique_ptr<TGPFont> font;
    const float y = L.T.Y;
    float x = L.T.X;
    // One fill for the whole header band, clipped to the headers recorded here. Columns whose own
    // fill extends to the header are left out, so the band does not cover them.
    if (FSpKKomplett) {
        for (int32_t i = 0; i < C.n; ++i) {
            if (!FSpalten[size_t(i)]->FuellungAuchSpK())
                C.Koepfe.push_back(TGPRectF{x, y, L.W[size_t(i)], FSpKHoeheAkt});
            x += L.W[size_t(i)] + FHorzAbstand;
        }
        TGPStateGuard guard(G);
        const TGPRegion region = C.Region();
        G->SetClip(&region, CombineModeIntersect);
        FSpKFuellung->Fill(G, TGPRectF{L.T.X, y, C.Breiten(), FSpKHoeheAkt});
        x = L.T.X;
    }
    for (int32_t i = 0; i < C.n; ++i) {
        const TTabSpalte& s = *FSpalten[size_t(i)];
        const TGPRectF cell{x, y, L.W[size_t(i)], FSpKHoeheAkt};
        // When the band has been painted, only headers with a per-cell column fill are still open:
        // those with a continuous column fill were done in PaintZellen.
        if (!FSpKKomplett || (s.FuellungAuchSpK() && !s.FuellungKomplett()))
            (s.FuellungAuchSpK() ? s.Fuellung() : FSpKFuellung.get())->Fill(G, cell);
        // The counterpart to the first pass, so that a header is recorded once and not twice.
        if (!FSpKKomplett || s.FuellungAuchSpK())
            C.Koepfe.push_back(cell);
        s.GetSpKFont(G, font, *C.F, &brush);
        SetKopfFormat(format, s.SpKHAlignment(), s.SpKVAlignment());
        const QString& titel = s.Titel();
        G->DrawString(titel, int32_t(titel.size()), font.get(), DeflateRectF(cell, FHorzTextAbst, FVertTextAbst),
                      &format, &brush);
        if (FInhRahmenSpK && FInhEffekt != ieKein)
            PaintZellenEffekt(C, cell);
        x += L.W[size_t(i)] + FHorzAbstand;
    }
}

// Fills the table rectangle with all recorded cells cut out, which leaves the gaps.
void TFeldTabelle::PaintZwischenraeume(TPaintCtx& C)
{
    TGPRectF r = C.L.T;
    if (!FZwrSpKoepfe && FSpKZeigen) {
        // Top and height change by the same amount, so the lower edge stays where it was.
        r.Y += FSpKHoeheAkt + FVertAbstand;
        r.Height -= FSpKHoeheAkt + FVertAbstand;
    }
    TGPStateGuard guard(C.G);
    const TGPRegion region = C.Region();
    C.G->SetClip(&region, CombineModeExclude);
    FZWrFuellung->Fill(C.G, r);
}

// Separators run through the middle of the gaps, outer lines just outside the cells. The extents
// come from the cell sums and not from T, because T is limited to the area and includes the shadow
// offset.
void TFeldTabelle::PaintGitterlinien(TPaintCtx& C)
{
    TMyGraphics* G = C.G;
    const TTabLayout& L = C.L;
    float xL = L.T.X;
    float xR = xL + C.Breiten();
    // If the grid includes the header, yT is the header's top and yB0 the first row's top. With a
    // header outside the grid both start at the first row.
    const bool kopf = FSpKZeigen && FAuchSpKoepfe;
    float yT = L.T.Y;
    float yB0 = yT;
    if (kopf)
        yB0 = yT + FSpKHoeheAkt + FVertAbstand;
    else if (FSpKZeigen)
        yT = yB0 = L.T.Y + FSpKHoeheAkt + FVertAbstand;
    float yB = yB0 + C.Hoehen();
    // A single row without a header in the grid has nothing to separate.
    if (FHorzTrenn->tliZeige && (kopf || L.R >= 2)) {
        const auto pen = LinienPen(*FHorzTrenn);
        if (kopf)
            G->DrawLine(pen.get(), xL, yB0 - FVertAbstand / 2, xR, yB0 - FVertAbstand / 2);
        float y = yB0;
        for (int32_t j = 0; j + 1 < L.R; ++j) {
            y += L.H[size_t(j)];
            G->DrawLine(pen.get(), xL, y + FVertAbstand / 2, xR, y + FVertAbstand / 2);
            y += FVertAbstand;
        }
    }
    if (FVertTrenn->tliZeige && C.n >= 2) {
        const auto pen = LinienPen(*FVertTrenn);
        float x = xL;
        for (int32_t i = 0; i + 1 < C.n; ++i) {
            x += L.W[size_t(i)];
            G->DrawLine(pen.get(), x + FHorzAbstand / 2, yT, x + FHorzAbstand / 2, yB);
            x += FHorzAbstand;
        }
    }
    const float hh = LinienBreite(*FHorzAussen) / 2;
    const float vh = LinienBreite(*FVertAussen) / 2;
    // A pen draws centred on its path, so moving out by half the line width lets the inner edge of
    // the line touch the cells.
    yT -= hh;
    yB += hh;
    xL -= vh;
    xR += vh;
    // Equal lines are drawn as one closed rectangle, whose corners the pen joins itself.
    if (FHorzAussen->tliZeige && FVertAussen->tliZeige && *FHorzAussen == *FVertAussen) {
        const auto pen = LinienPen(*FHorzAussen);
        G->DrawRectangle(pen.get(), TGPRectF{xL, yT, xR - xL, yB - yT});
        return;
    }
    if (FHorzAussen->tliZeige) {
        const auto pen = LinienPen(*FHorzAussen);
        // Extended by half the width of the vertical lines so that the corners are filled; if
        // those are hidden, vh is 0 and nothing is added.
        G->DrawLine(pen.get(), xL - vh, yT, xR + vh, yT);
        G->DrawLine(pen.get(), xL - vh, yB, xR + vh, yB);
    }
    if (FVertAussen->tliZeige) {
        const auto pen = LinienPen(*FVertAussen);
        G->DrawLine(pen.get(), xL, yT - hh, xL, yB + hh);
        G->DrawLine(pen.get(), xR, yT - hh, xR, yB + hh);
    }
}

void TFeldTabelle::PaintZellenSchatten(TPaintCtx& C)
{
    // A stored strength outside 0 to 1 paints as the nearest of them.
    const float staerke = std::isfinite(FInhStaerke) ? std::clamp(FInhStaerke, 0.0f, 1.0f) : 0.0f;
    // A strength of 0.5 gives 127.5, rounded to an alpha of 128.
    const TGPSolidBrush brush(ComposeARGB(uint8_t(std::nearbyint(staerke * 255)), 0, 0, 0));
    // Without the header band the header cells cast none: they lie wholly inside it.
    TGPRegion schatten = !FInhRahmenSpK && FSpKZeigen ? ZellenRegion(C.Zellen) : C.Region();
    TGPStateGuard guard(C.G);
    // The clip is set from the region before the region is moved. The shifted shape then paints
    // only where no cell lies, and the order of these two calls must stay.
    C.G->SetClip(&schatten, CombineModeExclude);
    schatten.Translate(FInhVersatz / 10, FInhVersatz / 10);
    // Filling one united region keeps overlapping shadows of neighbouring cells from darkening
    // twice.
    C.G->FillRegion(&brush, &schatten);
}

void TFeldTabelle::PaintZellenEffekt(TPaintCtx& C, const TGPRectF& Zelle)
{
    TMyGraphics* G = C.G;
    TGPStateGuard guard(G);
    // Switches antialiasing off for the thin edges; the guard restores the previous mode for the
    // texts that follow.
    G->SetSmoothingMode(SmoothingModeNone);
    const float d = C.d;
    const float h = d / 2;
    // Half the pen width inwards on all sides keeps the stroke within the cell: with d = 1 a cell
    // of 20 gets a rectangle of 19, whose line covers 0 to 20.
    const TGPRectF r = DeflateRectF(Zelle, h, h);
    const float X = r.X, Y = r.Y, W = r.Width, H = r.Height;
    switch (FInhEffekt) {
    case ieRahmen:
        G->DrawRectangle(C.Pen1.get(), r);
        break;
    case ieRahmenHoch:
    case ieRahmenTief:
        // Two frames offset by one pen width. The Pen1 frame is drawn last and so lies on top
        // where they cross.
        G->DrawRectangle(C.Pen2.get(), TGPRectF{X + d, Y + d, W - d, H - d});
        G->DrawRectangle(C.Pen1.get(), TGPRectF{X, Y, W - d, H - d});
        break;
    case ieErhaben:
    case ieVertieft: {
        // Top and left edges take Pen1, right and bottom Pen2. For ieVertieft the pens are
        // swapped, so hell is then drawn dark. The extra h carries the ends of the second line out
        // to the cell's edge.
        const TGPPointF hell[] = {{X, Y + H}, {X, Y}, {X + W, Y}};
        const TGPPointF dunkel[] = {{X + W, Y - h}, {X + W, Y + H}, {X - h, Y + H}};
        G->DrawLines(C.Pen1.get(), hell, 3);
        G->DrawLines(C.Pen2.get(), dunkel, 3);
        break;
    }
    case ieKein:
        break;
    }
}
