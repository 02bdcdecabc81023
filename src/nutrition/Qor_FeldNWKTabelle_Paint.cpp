// Layout and painting of the nutrition table and of its separate vitamin and mineral block.

#include "nutrition/Qor_FeldNWKTabelle.h"

#include "document/DesignState.h"
#include "document/ZoomThread.h"
#include "fields/FeldSchatten.h"
#include "fields/RahmenLinie.h"
#include "fills/Fuellungen.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "graphics/PaintContext.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/NWKTextPfad.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <algorithm>

namespace NWKTabellePaint {
namespace {

// Zero or a negative count gives an empty string, so callers can append the stars without testing
// first.
QString SternText(int32_t Anzahl)
{
    return Anzahl > 0 ? QString(Anzahl, QLatin1Char('*')) : QString();
}

float RectBottom(const TGPRectF& R)
{
    return R.Y + R.Height;
}

// Moves the top edge and keeps the bottom where it is. A negative Delta raises the top, which is
// how strips are stretched up into a frame's bulge. Nothing clamps the height, so it turns
// negative once more is taken off than the rectangle holds.
void TopDown(TGPRectF& R, float Delta)
{
    R.Y += Delta;
    R.Height -= Delta;
}

// Keeps the top and moves only the bottom. Layout starts many rectangles with a provisional height
// and settles it here once the content is known.
void SetRectBottom(TGPRectF& R, float Y)
{
    R.Height = Y - R.Y;
}

// Y is the middle of the line, not its upper edge, so callers pass the centre of the gap the line
// lies in. The shared pen keeps this colour and thickness afterwards.
void HLine(TMyGraphics* Graphics, ARGB Farbe, float Dicke, float Y, const TGPRectF& Across)
{
    SetSharedPen(Farbe, Dicke);
    Graphics->DrawLine(SharedPen, Across.X, Y, Across.X + Across.Width, Y);
}

void FillText(TMyGraphics* Graphics, const TNWKTextPfad* Path, ARGB Farbe)
{
    if (!Path || Path->GetPointCount() == 0)
        return;
    SharedBrush->SetColor(Farbe);
    Path->Fill(Graphics, SharedBrush);
}

// The height comes from the bounds of the whole path, so in a path that already holds text it also
// covers the earlier texts. Callers combine the results with std::max rather than adding them up.
float PathText(TNWKTextPfad* Path, const QString& Text, const TGPRectF& R, const TFontInfo& Font,
               const TGPStringFormat& Format)
{
    Path->AddText(Text, R, Font, Format);
    return Font.RealHeight(Path->Bounds());
}

// A column that is not displayed adds no text and yields 0, so it drops out of the std::max over
// the header heights.
float AddSpaltenText(TNWKTextPfad* Path, const QString& Text, float Y, const TNWKTabSpalte& Spalte,
                     const TFontInfo& Font, const TGPStringFormat& Format)
{
    if (!Spalte.Anzeigen())
        return 0;
    return PathText(Path, Text, TGPRectF{Spalte.TextPos(), Y, Spalte.TextBreite(), 0}, Font, Format);
}

// The gaps, lines and fills of one group of rows.
struct TZeilenStil
{
    // AbstTrenner decides at which row boundaries the gap applies, TrLiTrenner at which the line
    // does. The two are independent of each other.
    TNWKTabZeTrenner AbstTrenner;
    float Abstand;
    TNWKTabZeTrenner TrLiTrenner;
    float TrLiDicke;
    ARGB TrLiFarbe;
    TNWKTabZeFüllung Füllung;
    // A is the plain fill; B is used only when the fill alternates by row or by group.
    const TFillInfo* A;
    const TFillInfo* B;
    // the gap after the last row; with one, a row line closes the rows
    float EndAbstand;
    const TNWKTabSpalten* Spalten;
};

// Tells whether a separator applies between two neighbouring rows. With tztGruppe that is where
// the next row is a group heading or belongs to another class. Both rows must exist, so callers
// ask only while a next row is left.
bool Gilt(TNWKTabZeTrenner Trenner, const TNWKTabZeile* Zeile, const TNWKTabZeile* Naechste)
{
    if (Trenner == tztZeile)
        return true;
    return Trenner == tztGruppe &&
           (Naechste->Angabe()->IstGruppe() || Naechste->Angabe()->Klasse() != Zeile->Angabe()->Klasse());
}

// Gap and line share one space instead of adding up: a gap of 10 with a line of 2 takes 10, a gap
// of 4 with a line of 6 takes 6.
float Abstand(const TZeilenStil& S, const TNWKTabZeile* Zeile, const TNWKTabZeile* Naechste)
{
    const bool abst = Gilt(S.AbstTrenner, Zeile, Naechste);
    const bool linie = Gilt(S.TrLiTrenner, Zeile, Naechste);
    if (abst && linie)
        return std::max(S.Abstand, S.TrLiDicke);
    if (abst)
        return S.Abstand;
    return linie ? S.TrLiDicke : 0;
}

// A row whose entry has no unit gets 10 units of extra room above its text. Every walk over the
// rows must count it, or fills, lines and texts drift apart.
float Extra(const TNWKTabZeile* Zeile)
{
    return Zeile->Angabe()->Einheit() == nwkOhne ? 10 : 0;
}

bool AbschlussLinie(const TZeilenStil& S)
{
    return S.TrLiTrenner != tztKeiner && S.EndAbstand > 0;
}

// Computes where the rows end before anything is drawn. From Y 100, two rows of height 40 with a
// gap of 5 give 100 + 40 + 5 + 40 = 185, and a closing line of 2 makes it 187. The steps must stay
// equal to those of FillZeilen, DrawZeilenLinien and DrawZeilenTexte.
float GetZeilenEnde(const TZeilenStil& S, float Y, const TNWKTabZeilen& L)
{
    for (int32_t i = 0; i < L.Count(); ++i) {
        Y += L.Zeile(i)->Hoehe() + Extra(L.Zeile(i));
        if (i + 1 < L.Count())
            Y += Abstand(S, L.Zeile(i), L.Zeile(i + 1));
    }
    if (AbschlussLinie(S))
        Y += S.TrLiDicke;
    return Y;
}

// Fills the background of each row and returns the bottom of the last one, without the closing
// line that GetZeilenEnde adds. The gaps between rows are left unfilled.
float FillZeilen(TMyGraphics* Graphics, const TZeilenStil& S, const TGPRectF& A, float Y,
                 const TNWKTabZeilen& L)
{
    bool flag = true;
    // With fills alternating by group, leading rows of this class do not flip the flag and get B;
    // the next class then gets A and the one after it B. If the first row is of another class or a
    // heading, the flag flips at once and the rows start with A.
    TNWKKlasse vorher = nwkkNährwert;
    for (int32_t i = 0; i < L.Count(); ++i) {
        const TNWKTabZeile* z = L.Zeile(i);
        const float h = z->Hoehe() + Extra(z);
        if (S.Füllung != tzfKeine) {
            const TFillInfo* fill = S.A;
            if (S.Füllung == tzfWechselZ) {
                // The flag flips before it is used, so the first row gets A, the second B, and so
                // on.
                flag = !flag;
                fill = flag ? S.B : S.A;
            } else if (S.Füllung == tzfWechselG) {
                if (z->Angabe()->IstGruppe() || z->Angabe()->Klasse() != vorher)
                    flag = !flag;
                fill = flag ? S.B : S.A;
            }
            fill->Fill(Graphics, TGPRectF{A.X, Y, A.Width, h});
        }
        // Runs even when the table has no row fill, and after it, so what the row fills itself
        // lies on top.
        z->FillZeile(Graphics, Y, *S.Spalten);
        Y += h;
        vorher = z->Angabe()->Klasse();
        if (i + 1 < L.Count())
            Y += Abstand(S, z, L.Zeile(i + 1));
    }
    return Y;
}

// Walks the rows with the same steps as FillZeilen and sets each line in the middle of its gap: a
// row ending at 140 with a gap of 10 gets its line at 145.
void DrawZeilenLinien(TMyGraphics* Graphics, const TZeilenStil& S, const TGPRectF& A, float Y,
                      const TNWKTabZeilen& L)
{
    for (int32_t i = 0; i < L.Count(); ++i) {
        const TNWKTabZeile* z = L.Zeile(i);
        Y += Extra(z) + z->Hoehe();
        if (i + 1 >= L.Count())
            break;
        const float g = Abstand(S, z, L.Zeile(i + 1));
        // A gap above zero may come from the spacing alone, so the line's own separator is asked
        // again.
        if (g > 0 && Gilt(S.TrLiTrenner, z, L.Zeile(i + 1)))
            HLine(Graphics, S.TrLiFarbe, S.TrLiDicke, Y + g / 2, A);
        Y += g;
    }
    // The closing line lies directly under the last row, in the room GetZeilenEnde reserved for
    // it.
    if (L.Count() > 0 && AbschlussLinie(S))
        HLine(Graphics, S.TrLiFarbe, S.TrLiDicke, Y + S.TrLiDicke / 2, A);
}

// Draws the prepared row texts and returns the Y behind the last row. The extra room goes in
// before the text, so it appears above the row; DrawTexte itself hands back the advanced Y.
float DrawZeilenTexte(TMyGraphics* Graphics, const TZeilenStil& S, float Y, const TNWKTabZeilen& L,
                      TTextLayout VAlignment, ARGB Farbe)
{
    SharedBrush->SetColor(Farbe);
    for (int32_t i = 0; i < L.Count(); ++i) {
        const TNWKTabZeile* z = L.Zeile(i);
        Y = z->DrawTexte(Graphics, Y + Extra(z), *S.Spalten, VAlignment);
        if (i + 1 < L.Count())
            Y += Abstand(S, z, L.Zeile(i + 1));
    }
    return Y;
}

} // namespace
} // namespace NWKTabellePaint
using namespace NWKTabellePaint;

// Everything one painting builds; released when the painting ends, also on a throw.
struct TFeldNWKTabelle::TLayout
{
    // The base format. The layout methods copy it before changing an alignment, so one part's
    // setting does not leak into another.
    std::unique_ptr<TGPStringFormat> Format = NWKStringFormat();
    bool Titel = false;
    std::unique_ptr<TFontInfo> TitelFont;
    // TitelPath, K and Nt collect the texts of title, header and notes during layout. They are
    // filled only later, once the backgrounds and lines beneath them are drawn.
    TNWKTextPfad TitelPath;
    TNWKTextPfad K;
    TNWKTextPfad Nt;
    TNWKTabZeilen L;
    // the separate block
    bool HatVM = false;
    TNWKTabZeilen Lv;
    TNWKTextPfad Kv;
    TNWKTextPfad Nv;
    // T is the title strip, TF the table frame, H the header, TB the header with the rows, N the
    // notes, VM the separate block and OF the outer frame. Several get their final bottom only
    // after everything inside them is measured.
    TGPRectF T, TF, H, TB, N, VM, OF;
    TMyGraphics* Graphics = nullptr;

    // Both styles borrow pointers to the field's fills and columns, so they must not outlive the
    // painting.
    TZeilenStil Tabelle{};
    TZeilenStil Block{};
};

// Hands out footnote marks in the order portion, RM, NRV, each one star longer than the last.
// Notes not in use take no number: without the portion note, RM gets one star and NRV two.
// FAnzSterne ends as the longest mark, which sets the width of the star column in CreateHinweise.
void TFeldNWKTabelle::UpdateSterne()
{
    FAnzSterne = FPortSterne = FRMSterne = FNRVSterne = 0;
    if (FPortStern && FTabSpalten->Spalte(tsaPortG)->Sichtbar())
        FPortSterne = ++FAnzSterne;
    if (FRMStern && FTabSpalten->RMSichtbar())
        FRMSterne = ++FAnzSterne;
    if (FHatVitOrMin && ((FVMInTab && !FVMGruppeAnz) || FVMNRVStern))
        FNRVSterne = ++FAnzSterne;
}

// An empty note falls back to the package text. Otherwise each # is replaced by the portion text
// and each @ by the text for the portions. Without nutrition data the note is returned as entered,
// placeholders included.
QString TFeldNWKTabelle::GetPortHinweis() const
{
    const TNWKInfos* Werte = NWKInfosFor(this);
    if (!Werte)
        return FPortHinweis;
    if (FPortHinweis.isEmpty())
        return Werte->PackungText();
    QString text;
    for (const QChar c : FPortHinweis) {
        if (c == QLatin1Char('#'))
            text += Werte->GetPortionText();
        else if (c == QLatin1Char('@'))
            text += Werte->GetPortionenText();
        else
            text += c;
    }
    return text;
}

void TFeldNWKTabelle::PaintShadow(TMyGraphics* Graphics)
{
    // Without an outer or inner fill, DrawTabelle casts the shadow from the frames through
    // DrawSchatten instead. The two conditions are exact opposites and must stay so, or the shadow
    // appears twice or not at all.
    if (FDoOuterFill || FInnerFill->DoFill())
        TFeldFlaeche::PaintShadow(Graphics);
}

TGPRectF TFeldNWKTabelle::TabellenRect() const
{
    return TabellenRect(FRelRect);
}

// Takes the field's inner rectangle and insets it by the same distance on both opposite sides.
TGPRectF TFeldNWKTabelle::TabellenRect(const TGPRectF& Feld) const
{
    TGPRectF r = Feld;
    AdjustInnerRect(r);
    r.X += FHorzFeldAbst;
    r.Width -= 2 * FHorzFeldAbst;
    r.Y += FVertFeldAbst;
    r.Height -= 2 * FVertFeldAbst;
    return r;
}

void TFeldNWKTabelle::Paint(TMyGraphics* Graphics)
{
    if (!Graphics)
        return;
    // The base painting is skipped while either dimension is dynamic and in the draft view; the
    // table itself is drawn in any case.
    if (!FDynBreite && !FDynHoehe && !Graphics->PaintContext().DraftView)
        TFeldFlaeche::Paint(Graphics);
    PaintFrame(Graphics, [this](TMyGraphics* G) {
        // PaintTooSmall returns true when it has drawn its notice, which then stands in place of
        // the table.
        if (!PaintTooSmall(G))
            DrawTabelle(G, TabellenRect());
    });
}

void TFeldNWKTabelle::PaintOnBitmap(TMyGraphics* Graphics)
{
    if (!Graphics)
        return;
    TFeldFlaeche::PaintOnBitmap(Graphics);
    if (!PaintTooSmall(Graphics))
        DrawTabelle(Graphics, TabellenRect());
}

// Measuring draws the table several times, so the result is kept until ContentKey changes. The
// lock is held across the measuring, and DrawTabelle takes it again on the same thread, so
// RenderLock has to be recursive.
TGPSizeF TFeldNWKTabelle::ContentSize()
{
    std::lock_guard lock(RenderLock());
    if (FContentMeasures > 0 && ContentKey(Width(), Height()) == FContentKey)
        return FContentSize;
    FContentSize = MeasureContent();
    ++FContentMeasures;
    // taken after the drawing, which settles derived values
    FContentKey = ContentKey(Width(), Height());
    return FContentSize;
}

// Yields two sizes. FCoveredSize is what the table covers at the field's present size and decides
// whether it fits; the returned size is the one proposed to the user and may be wider and lower.
TGPSizeF TFeldNWKTabelle::MeasureContent()
{
    // Parts placed by the field's bottom move with it: once more at the size found.
    const auto at = [this](float W, float H) {
        TGPSizeF Need = CoveredSize(W, H);
        if (Need.Width > W + TooSmallSlack || Need.Height > H + TooSmallSlack) {
            const TGPSizeF Again = CoveredSize(Need.Width, Need.Height);
            Need = {std::max(Need.Width, Again.Width), std::max(Need.Height, Again.Height)};
        }
        return Need;
    };
    const TGPSizeF Need = at(Width(), Height());
    FCoveredSize = Need;
    if (Need.Width <= Width() + TooSmallSlack && Need.Height <= Height() + TooSmallSlack)
        return Need;
    // Too narrow, its texts wrap into a tall table: the size a user can set is where the
    // wrapping stops.
    const TGPSizeF Frei = UnwrappedSize();
    // Keeps the first result if unwrapping would make the table no lower, or if the field is
    // already at least that wide, since wrapping is then not the cause.
    if (Need.Height <= Frei.Height + TooSmallSlack || Frei.Width <= Width())
        return Need;
    // Measured again at the proposed width, because the height found for the narrow field contains
    // the wrapped lines.
    const TGPSizeF Natur = at(Frei.Width, Height());
    return {std::max(Natur.Width, Frei.Width), Natur.Height};
}

// Bisects for the smallest width, in steps of 10, at which the table is as low as on a very wide
// field.
TGPSizeF TFeldNWKTabelle::UnwrappedSize()
{
    // the same for every size of the field: kept while only its size changes
    if (!FUnwrappedKey.isEmpty() && ContentKey(0, 0) == FUnwrappedKey)
        return FUnwrappedSize;
    // the narrowest width at which the table is no taller than when wide
    constexpr float Weit = 3000;
    const TGPSizeF Breit = CoveredSize(Weit, 0);
    // Content wider than the trial width raises the upper bound. If nothing was drawn, the
    // measured width is 0 and the trial width stands.
    const float Breiteste = std::max(Breit.Width, Weit);
    const auto fits = [&](float W) {
        const TGPSizeF S = CoveredSize(W, 0);
        return S.Width <= W + TooSmallSlack && S.Height <= Breit.Height + TooSmallSlack;
    };
    float Lo = 0, Hi = Breiteste;
    // Hi is the width taken to fit, Lo one that does not. From 0 and 3000 the first trial is 1500;
    // if that fits, the next is 750; if that fails, 1125 is rounded up to 1130.
    while (Hi - Lo > 10) {
        const float Mitte = std::ceil((Lo + Hi) / 20) * 10;
        // If rounding up reached Hi, the interval would no longer shrink and the loop would not
        // end.
        if (Mitte >= Hi)
            break;
        (fits(Mitte) ? Hi : Lo) = Mitte;
    }
    FUnwrappedSize = {Hi, Breit.Height};
    FUnwrappedKey = ContentKey(0, 0);
    return FUnwrappedSize;
}

// Finds the extent by drawing the table and scanning for pixels that are not transparent, so
// frames, shadows and rotation count as well.
TGPSizeF TFeldNWKTabelle::CoveredSize(float W, float H)
{
    // The table drawn for a field of W x H at the origin, on a bitmap of a millimetre a pixel
    // with room around the field, more where it reaches the far edges: the extent it covers.
    constexpr float Rand = 200, ProPixel = 10, Groesste = 20000;
    for (float Weit = 2500;; Weit *= 2) {
        // A width of 1000 gives (200 + 1000 + 2500) / 10 = 370 pixels on the first pass.
        const int32_t PW = int32_t(std::ceil((Rand + W + Weit) / ProPixel));
        const int32_t PH = int32_t(std::ceil((Rand + H + Weit) / ProPixel));
        TGPBitmap Bild(PW, PH, PixelFormat32bppARGB);
        // 25.4 dots per inch make one pixel a millimetre, which is ten drawing units.
        Bild.SetResolution(254 / ProPixel, 254 / ProPixel);
        {
            TMyGraphics G(&Bild);
            G.SetPageUnit(UnitMillimeter);
            G.SetPageScale(0.1f);
            G.FFaktor = 0.1f;
            // Starts from full transparency, so any alpha above zero marks something drawn.
            G.Clear(0);
            // Moves the origin inwards, so that parts reaching left of or above the field still
            // land on the bitmap.
            G.TranslateTransform(Rand, Rand);
            DrawTabelle(&G, TabellenRect(TGPRectF{0, 0, W, H}));
        }
        const QImage Px = gdip::ImagePixels(Bild);
        int32_t L = PW, T = PH, R = -1, B = -1;
        for (int32_t Y = 0; Y < Px.height(); ++Y) {
            const auto* Line = reinterpret_cast<const QRgb*>(Px.constScanLine(Y));
            for (int32_t X = 0; X < Px.width(); ++X)
                if (qAlpha(Line[X]) > 0) {
                    L = std::min(L, X);
                    R = std::max(R, X);
                    T = std::min(T, Y);
                    B = std::max(B, Y);
                }
        }
        // Nothing was drawn: the size is zero, not that of the field.
        if (R < 0)
            return {0, 0};
        // A mark in the last column or row may have been cut off, so the room is doubled and the
        // table drawn again. At 20000 the result is accepted as it is.
        if ((R == PW - 1 || B == PH - 1) && Weit < Groesste)
            continue;
        // Converts pixels back to units and never goes below the field's own extent. For W 1000, a
        // first pixel 18 gives 180 - 200 = -20 and a last pixel 129 gives 1300 - 200 = 1100, so
        // the width is 1120.
        const float Links = std::min(0.0f, L * ProPixel - Rand), Oben = std::min(0.0f, T * ProPixel - Rand);
        const float Rechts = std::max(W, (R + 1) * ProPixel - Rand), Unten = std::max(H, (B + 1) * ProPixel - Rand);
        return {std::ceil(Rechts - Links), std::ceil(Unten - Oben)};
    }
}

bool TFeldNWKTabelle::PaintTooSmall(TMyGraphics* Graphics)
{
    if (!Graphics)
        return false;
    // Must come before the comparison, because measuring is what brings FCoveredSize up to date.
    // The comparison uses that size, while the notice shows Need.
    const TGPSizeF Need = ContentSize();
    const bool Breit = Width() + TooSmallSlack < FCoveredSize.Width, Hoch = Height() + TooSmallSlack < FCoveredSize.Height;
    if (!Breit && !Hoch) {
        // Clears a notice left from an earlier painting once the table fits again.
        SetShortenedNotice({});
        return false;
    }
    const QString Was = Breit && Hoch ? QStringLiteral("Spalten und Zeilen abgeschnitten")
                        : Breit       ? QStringLiteral("Spalten abgeschnitten")
                                      : QStringLiteral("Zeilen abgeschnitten");
    DrawTooSmallNotice(Graphics, *FFontInfo, Was, Need);
    return true;
}

// Lays out the title without drawing it, stores its strip in L.T and returns the height used.
// L.TitelFont must be set before. The dividing line counts only for a title inside the table.
float TFeldNWKTabelle::CreateTitel(TLayout& L, const TGPRectF& R, bool Aussen)
{
    TGPStringFormat format(L.Format.get());
    format.SetAlignment(StringAlignmentCenter);
    if (Aussen)
        format.SetLineAlignment(StringAlignmentCenter);
    TGPRectF bounds;
    float h = AddPathTextBounds(&L.TitelPath, FTitel, R, *L.TitelFont, format, bounds) + FTitelAbstand;
    if (FTitelInTab && FTitelTLinie)
        h += FTitelTLDicke;
    h += 1.5f;
    L.T = TGPRectF{R.X, R.Y, R.Width, h};
    return h;
}

// Lays out the column headings with their bottoms aligned. They are first set against the upper
// edge A.Y, and once the tallest is known the whole path is moved down by the header height.
float TFeldNWKTabelle::CreateKopfzeile(TLayout& L, const TGPRectF& A)
{
    const TFontInfo font(*FKZeTextInfo, *FFontInfo);
    TGPStringFormat format(L.Format.get());
    format.SetLineAlignment(StringAlignmentFar);
    const TNWKTabSpalten& sp = *FTabSpalten;
    const auto kopf = [&](TNWKTabSpArt Art) {
        const TNWKTabSpalte& s = *sp.Spalte(Art);
        // A heading of an invisible column counts as 0 and so does not affect the height.
        if (!s.Sichtbar())
            return 0.0f;
        return PathText(&L.K, s.GetKopfText(NWKInfosFor(this), FRIstattRM, FPortSterne, FRMSterne),
                        TGPRectF{s.TextPos(), A.Y, s.TextBreite(), 0}, font, format);
    };
    float h = 0;
    if (sp.Spalte(tsa100G)->Anzeigen()) {
        format.SetAlignment(StringAlignmentNear);
        h = kopf(tsaText);
        format.SetAlignment(StringAlignmentFar);
        h = std::max(h, kopf(tsa100G));
    } else {
        // Without a 100 g column of its own, that heading shares the text column with the column's
        // own heading.
        const TNWKTabSpalte& t = *sp.Spalte(tsaText);
        TGPRectF bounds;
        h = AddPathTextPaar(&L.K, t.GetKopfText(NWKInfosFor(this), FRIstattRM, 0, 0),
                            sp.Spalte(tsa100G)->GetKopfText(NWKInfosFor(this), FRIstattRM, 0, 0),
                            TGPRectF{t.TextPos(), A.Y, t.TextBreite(), 0}, font, format, false, bounds);
    }
    format.SetAlignment(StringAlignmentFar);
    for (const TNWKTabSpArt art : {tsa100P, tsaPortG, tsaPortP})
        h = std::max(h, kopf(art));
    // Half the font size is added as padding.
    const float hk = h + font.SizeMM() / 2;
    L.K.Translate(0, hk);
    L.H = TGPRectF{A.X, A.Y, A.Width, hk};
    return hk;
}

// Adds the RM note to L.Nt and returns its height plus 5. S and X are not advanced here;
// CreateHinweise moves them by the result.
float TFeldNWKTabelle::AddRMHinweis(TLayout& L, TGPRectF& S, TGPRectF& X)
{
    TGPStringFormat format(L.Format.get());
    if (FRMSterne > 0) {
        format.SetAlignment(StringAlignmentFar);
        PathText(&L.Nt, SternText(FRMSterne), S, *FFontInfo, format);
        format.SetAlignment(StringAlignmentNear);
    }
    QString text = Begriffe(nwkRM);
    // The NRV note can follow on the same line, in which case CreateHinweise adds no separate one.
    if (FVMNRVMitRM && FVMInTab && FHatVitOrMin)
        text += QStringLiteral("   ") + SternText(FNRVSterne) + QLatin1Char(' ') + Begriffe(nwkNRV);
    // A path of its own keeps the notes already in L.Nt out of this note's measured height.
    TNWKTextPfad path;
    TGPRectF bounds;
    const float h = AddPathTextBounds(&path, text, X, *FFontInfo, format, bounds);
    L.Nt.AddTexte(path);
    return h + 5;
}

float TFeldNWKTabelle::AddNRVHinweis(TLayout& L, TGPRectF& S, TGPRectF& X)
{
    TGPStringFormat format(L.Format.get());
    if (FNRVSterne > 0) {
        format.SetAlignment(StringAlignmentFar);
        PathText(&L.Nt, SternText(FNRVSterne), S, *FFontInfo, format);
        format.SetAlignment(StringAlignmentNear);
    }
    // The prefix is needed only with group headings; otherwise the note is tied to its place by
    // the stars alone.
    const QString text = (FVMGruppeAnz ? QStringLiteral("NRV = ") : QString()) + Begriffe(nwkNRV);
    TNWKTextPfad path;
    TGPRectF bounds;
    const float h = AddPathTextBounds(&path, text, X, *FFontInfo, format, bounds);
    L.Nt.AddTexte(path);
    return h + 5;
}

float TFeldNWKTabelle::CreateHinweise(TLayout& L, const TGPRectF& A)
{
    const float oben = FHinwTrennlinie ? FHinwTrLiDicke + 1.5f : 1.5f;
    L.N = TGPRectF{A.X, A.Y + oben, A.Width, 0};
    TGPRectF R = L.N;
    FTabRahmen->AdjustWidth(R);
    TGPRectF S = R;
    TGPRectF X = R;
    if (FAnzSterne > 0) {
        TNWKTextPfad scratch;
        TGPRectF b;
        // Measures the longest mark plus one character as spacing, so all notes start at the same
        // X. With R.X 100, width 600 and a mark 30 wide, the text starts at 135 and is 565 wide.
        AddPathTextBounds(&scratch, SternText(FAnzSterne) + QLatin1Char('_'), R, *FFontInfo, *L.Format, b);
        S = TGPRectF{R.X, R.Y, b.Width, A.Height};
        X = TGPRectF{R.X + S.Width + 5, R.Y, R.Width - S.Width - 5, R.Height};
    }
    const auto runter = [&](float D) {
        S.Y += D;
        X.Y += D;
    };
    float h = 0;
    if (FPortHinwZeigen == hzInTab && FTabSpalten->Spalte(tsaPortG)->Sichtbar()) {
        TGPStringFormat format(L.Format.get());
        if (FPortSterne > 0) {
            format.SetAlignment(StringAlignmentFar);
            PathText(&L.Nt, SternText(FPortSterne), S, *FFontInfo, format);
            format.SetAlignment(StringAlignmentNear);
        }
        TGPRectF b;
        h = AddPathTextBounds(&L.Nt, GetPortHinweis(), X, *FFontInfo, format, b) + 5;
        runter(h);
    }
    if (FTabSpalten->RMSichtbar()) {
        const float hr = AddRMHinweis(L, S, X);
        h += hr;
        runter(hr);
    }
    if (FHatVitOrMin && FVMInTab && !FVMNRVMitRM)
        h += AddNRVHinweis(L, S, X);
    if (h > 0)
        h += 5;
    L.N.Height = h;
    return h > 0 && FHinwTrennlinie ? h + FHinwTrLiDicke : h;
}

float TFeldNWKTabelle::DrawHinweise(TLayout& L)
{
    TMyGraphics* G = L.Graphics;
    FHinwFüllung->Fill(G, L.N);
    // L.N begins the line's thickness plus 1.5 below the edge, so this puts the line's centre half
    // a thickness under that edge.
    if (FHinwTrennlinie)
        HLine(G, FHinwTrLiFarbe, FHinwTrLiDicke, L.N.Y - FHinwTrLiDicke / 2 - 1.5f, L.N);
    FillText(G, &L.Nt, FFontInfo->Color());
    return L.N.Height;
}

// FAbstFuellBis chooses whether the fill reaches the frame's outer or its inner edge.
void TFeldNWKTabelle::FillRahmen(TMyGraphics* Graphics, TRahmenInfos* Rahmen, const TGPRectF& R,
                                 const TFillInfo* Fill)
{
    const TGPGraphicsPath* clip =
        FAbstFuellBis == ftfAussen ? Rahmen->GetOuterPath(R, true) : Rahmen->GetInnerPath(R, true);
    Fill->FillPath(Graphics, R, clip);
}

void TFeldNWKTabelle::FillAbstand(TLayout& L)
{
    TGPGraphicsPath* von = FAbstFuellVon == tffInnen ? FUmrahmung->GetInnerPath(L.OF, true)
                                                     : FUmrahmung->GetOuterPath(L.OF, true);
    // The outline belongs to the frame, so a copy is extended with the inner frames.
    std::unique_ptr<TGPGraphicsPath> path(von->Clone());
    // With the alternate mode, an outline lying inside another becomes a hole. The table and the
    // block are thus left out, unless tftKomplett fills the whole area.
    path->SetFillMode(FillModeAlternate);
    if (FAbstFuellBis != tftKomplett) {
        path->AddPath(FTabRahmen->GetOuterPath(L.TF, true), false);
        if (L.HatVM)
            path->AddPath(FVMRahmen->GetOuterPath(L.VM, true), false);
    }
    FAbstandFüllung->FillPath(L.Graphics, L.OF, path.get());
}

void TFeldNWKTabelle::DrawSchatten(TLayout& L)
{
    if (FSchatten->Art() == saKeine)
        return;
    // With an outer frame shown, only that frame casts a shadow; otherwise the table and the block
    // each cast their own.
    if (FUmrahmungZeigen) {
        FSchatten->Paint(L.Graphics, FUmrahmung->GetOuterPath(L.OF, true), FAngle);
        return;
    }
    FSchatten->Paint(L.Graphics, FTabRahmen->GetOuterPath(L.TF, true), FAngle);
    if (L.HatVM)
        FSchatten->Paint(L.Graphics, FVMRahmen->GetOuterPath(L.VM, true), FAngle);
}

// Lays out the block's header in the same way as CreateKopfzeile: aligned at the bottom, then
// moved down by the final height. The rectangle kept in FVMKPZeRect is used again by DrawVMBlock.
float TFeldNWKTabelle::CreateVMKopfzeile(TLayout& L, const TGPRectF& V)
{
    const TFontInfo font(*FVMKZeTextInfo, *FFontInfo);
    const bool vitamine = FVitamine->Count() > 0;
    const bool minerale = FMinerale->Count() > 0;
    const auto gruppe = [&](const TNWKSprachenInfo* Sprache) {
        QString t = vitamine ? Sprache->GetBegriff(nwkVitaminGr) : QString();
        // With group headings on, the minerals are not named here, since CreateVMBlock can give
        // them a heading row. Otherwise both names are joined, and the joining word appears only
        // if the vitamins came first.
        if (!FVMGruppeAnz && minerale) {
            if (!t.isEmpty())
                t += Sprache->GetBegriff(nwkUnd);
            t += Sprache->GetBegriff(nwkMineralstoffGr);
        }
        return t;
    };
    const QString g = InSprachen(gruppe);
    const QString nrv = QStringLiteral("NRV") + SternText(FNRVSterne);
    TGPStringFormat format(L.Format.get());
    format.SetLineAlignment(StringAlignmentFar);
    const TNWKTabSpalten& sp = *FVMSpalten;
    float h = 0;
    const QString kopf100 = sp.Spalte(tsa100G)->GetKopfText(NWKInfosFor(this), FRIstattRM, 0, 0);
    if (sp.Spalte(tsa100G)->Anzeigen()) {
        format.SetAlignment(StringAlignmentNear);
        h = AddSpaltenText(&L.Kv, g, V.Y, *sp.Spalte(tsaText), font, format);
        format.SetAlignment(StringAlignmentFar);
        h = std::max(h, AddSpaltenText(&L.Kv, kopf100, V.Y, *sp.Spalte(tsa100G), font, format));
    } else {
        const TNWKTabSpalte& t = *sp.Spalte(tsaText);
        TGPRectF bounds;
        h = AddPathTextPaar(&L.Kv, g, kopf100, TGPRectF{t.TextPos(), V.Y, t.TextBreite(), 0}, font, format,
                            false, bounds);
    }
    format.SetAlignment(StringAlignmentFar);
    h = std::max(h, AddSpaltenText(&L.Kv, nrv, V.Y, *sp.Spalte(tsa100P), font, format));
    h = std::max(h, AddSpaltenText(&L.Kv, sp.Spalte(tsaPortG)->GetKopfText(NWKInfosFor(this), FRIstattRM, FPortSterne, 0), V.Y,
                                   *sp.Spalte(tsaPortG), font, format));
    h = std::max(h, AddSpaltenText(&L.Kv, nrv, V.Y, *sp.Spalte(tsaPortP), font, format));
    const float result = h + font.SizeMM() / 2;
    L.Kv.Translate(0, result);
    FVMKPZeRect = TGPRectF{V.X, V.Y, V.Width, result};
    return result;
}

// The line lies in the gap above the text, so the larger of the two sets the distance. FVMNRVRect
// starts below that gap; the returned height leaves the gap out.
float TFeldNWKTabelle::CreateNRVZeile(TLayout& L, const TGPRectF& V)
{
    QString text = FNRVSterne > 0 ? SternText(FNRVSterne) + QLatin1Char(' ') : QString();
    text += QStringLiteral("NRV = ") + Begriffe(nwkNRV);
    const float gN = std::max(FNRVZeAbstand, FNRVZeTrLiDicke);
    FVMNRVRect = TGPRectF{V.X, V.Y + gN, V.Width, 0};
    TGPRectF bounds;
    const float h = AddPathTextBounds(&L.Nv, text, FVMNRVRect, *FFontInfo, *L.Format, bounds);
    FVMNRVRect.Height = h + 10;
    return h + 10;
}

// Lays out the block from top to bottom and returns its height. Its style L.Block must already be
// filled in, and nothing is drawn here.
float TFeldNWKTabelle::CreateVMBlock(TLayout& L, const TGPRectF& Rin)
{
    const TNWKInfos* Werte = NWKInfosFor(this);
    TGPRectF V = Rin;
    TopDown(V, FVMAbstand);
    L.VM = V;
    V = FVMRahmen->GetInnerRect(V, FVMRahmenZeigen);
    // Column positions must be settled before the texts are built, as the texts take their place
    // and width from them.
    FVMSpalten->UpdateColPos(V);
    L.Lv.Add(*FVitamine);
    if (FMinerale->Count() > 0) {
        // The heading row separates two groups, so it is added only if vitamins precede the
        // minerals.
        if (FVMGruppeAnz && FVitamine->Count() > 0 && Werte && Werte->AngMineralGr())
            L.Lv.Add(Werte->AngMineralGr())->SetText(ZeilenText(Werte->AngMineralGr()));
        L.Lv.Add(*FMinerale);
    }
    L.Lv.CreateTextPaths(*FFontInfo, *FVMSpalten, nrvdNurProz, 0);
    FVMKPZeHöhe = CreateVMKopfzeile(L, V);
    FVMKPZeAbst = FVMKZeTrennlinie ? std::max(FVMKZeAbstand, FVMKZeTrLiDicke) : FVMKZeAbstand;
    TopDown(V, FVMKPZeHöhe + FVMKPZeAbst);
    const float ende = GetZeilenEnde(L.Block, V.Y, L.Lv);
    TopDown(V, ende - V.Y);
    TopDown(V, CreateNRVZeile(L, V));
    const float oben = FVMRahmen->AusbuchtungO();
    // Header and NRV line are stretched into the frame's bulges so that their fills reach its
    // edge. The header's bottom stays in place, and DrawVMBlock counts on that when it finds the
    // first row from it.
    FVMKPZeRect.Y -= oben;
    FVMKPZeRect.Height += oben;
    FVMNRVRect.Height += FVMRahmen->AusbuchtungU();
    SetRectBottom(L.VM, RectBottom(FVMNRVRect) + (FVMRahmenZeigen ? FVMRahmen->Breite() : 0));
    return L.VM.Height;
}

// Draws what CreateVMBlock laid out: fills first, then lines and texts above them. The clip ends
// with this method, and DrawTabelle draws the frame itself afterwards.
void TFeldNWKTabelle::DrawVMBlock(TLayout& L)
{
    TMyGraphics* G = L.Graphics;
    TGPStateGuard state(G);
    FVMRahmen->VoidPaths();
    FVMRahmen->Clip(G, L.VM);
    if (FVMFüllung->DoFill())
        FillRahmen(G, FVMRahmen.get(), L.VM, FVMFüllung.get());
    FVMKZeFüllung->Fill(G, FVMKPZeRect);
    // Gives the same Y at which the layout started the rows.
    const float y0 = RectBottom(FVMKPZeRect) + FVMKPZeAbst;
    FillZeilen(G, L.Block, L.VM, y0, L.Lv);
    FVMSpalten->FülleSpalten(G, L.VM, FVMKPZeHöhe);
    FVMSpalten->DrawVLines(G, FVMRahmenZeigen ? FVMRahmen->GetOuterRect(L.VM) : L.VM);
    if (FVMKZeTrennlinie)
        HLine(G, FVMKZeTrLiFarbe, FVMKZeTrLiDicke, RectBottom(FVMKPZeRect) + FVMKPZeAbst / 2, L.VM);
    DrawZeilenLinien(G, L.Block, L.VM, y0, L.Lv);
    FillText(G, &L.Kv, FVMKZeTextInfo->CurrentColor(*FFontInfo));
    DrawZeilenTexte(G, L.Block, y0, L.Lv, FInhVAlignment, FFontInfo->Color());
    FNRVZeFüllung->Fill(G, FVMNRVRect);
    HLine(G, FNRVZeTrLiFarbe, FNRVZeTrLiDicke, FVMNRVRect.Y - std::max(FNRVZeTrLiDicke, FNRVZeAbstand) / 2,
          FVMNRVRect);
    FillText(G, &L.Nv, FFontInfo->Color());
}

// Lays out the whole table first and draws it afterwards, because frames, clip and outer fill need
// the final bottoms. Then come the fills, lines and texts inside the table frame's clip, and after
// those the block, the title, the frames and the note below. CoveredSize calls it for measuring
// too, so whatever is drawn here counts towards the size.
void TFeldNWKTabelle::DrawTabelle(TMyGraphics* Graphics, const TGPRectF& R0)
{
    const TNWKInfos* Werte = NWKInfosFor(this);
    if (!Graphics)
        return;
    // the rows point into the master data, which the main thread may rewrite
    std::lock_guard lock(RenderLock());
    TLayout L;
    L.Graphics = Graphics;
    // The values follow the order in which the members of TZeilenStil are declared. The last
    // distance is the gap after the rows: the one before the notes here, the one before the NRV
    // line in the block.
    L.Tabelle = {FZeAbstTrenner, FZeAbstand,        FZeTrLiTrenner,    FZeTrLiDicke, FZeTrLiFarbe,
                 FZeFüllung,     FZeFüllungA.get(), FZeFüllungB.get(), FHinwAbstand, FTabSpalten.get()};
    L.Block = {FVMZeAbstTrenner, FVMZeAbstand,        FVMZeTrLiTrenner,    FVMZeTrLiDicke, FVMZeTrLiFarbe,
               FVMZeFüllung,     FVMZeFüllungA.get(), FVMZeFüllungB.get(), FNRVZeAbstand,  FVMSpalten.get()};
    // Has to run before the headings and notes are built, as both take their marks from it.
    UpdateSterne();
    TGPStateGuard state1(Graphics);
    if (FAngle != 0)
        Graphics->RotateTransform(-FAngle);
    L.Titel = !FTitel.isEmpty();
    if (L.Titel)
        L.TitelFont = std::make_unique<TFontInfo>(*FTitelFont, *FFontInfo);

    // layout
    TGPRectF A;
    if (FUmrahmungZeigen) {
        A = FUmrahmung->GetInnerRect(R0, FTabRahmen.get(), true);
        // Keeps the area above the table, including the upper distance, so that a title outside
        // can be centred in it.
        const TGPRectF T = A;
        TopDown(A, FAbstandO);
        A.X += FAbstandL;
        A.Width -= FAbstandL + FAbstandR;
        if (L.Titel && !FTitelInTab) {
            const float h = CreateTitel(L, TGPRectF{T.X, T.Y, T.Width, A.Y - T.Y}, true);
            // A title taller than the distance pushes the table down: with 40 of distance and a
            // title of 63.5, by another 23.5.
            if (T.Y + h > A.Y)
                TopDown(A, T.Y + h - A.Y);
        }
    } else {
        A = R0;
        if (L.Titel && !FTitelInTab)
            TopDown(A, CreateTitel(L, TGPRectF{R0.X, R0.Y, R0.Width, 0}, false));
    }
    L.TF = A;
    A = FTabRahmen->GetInnerRect(L.TF, FTabRahmenZeigen);

    L.L.Add(*FTabZeilen);
    TNWKTabNRVDarst darst = nrvdNurProz;
    if (FVMInTab) {
        const auto gruppe = [&](const TNWKTabZeilen& Zeilen, TNWKAngabeBasis* Gruppe) {
            // An empty group gets no heading either.
            if (Zeilen.Count() == 0)
                return;
            if (FVMGruppeAnz && Gruppe)
                L.L.Add(Gruppe)->SetText(ZeilenText(Gruppe));
            L.L.Add(Zeilen);
        };
        gruppe(*FVitamine, Werte ? Werte->AngVitaminGr() : nullptr);
        gruppe(*FMinerale, Werte ? Werte->AngMineralGr() : nullptr);
        // With group headings and both percentage columns displayed, the rows show NRV only as a
        // percentage. Otherwise it goes on a line of its own or on the same line.
        if (FVMGruppeAnz && FTabSpalten->Spalte(tsa100P)->Anzeigen() &&
            FTabSpalten->Spalte(tsaPortP)->Anzeigen())
            darst = nrvdNurProz;
        else
            darst = FVMNRVNeueZeile ? nrvdEigeneZ : nrvdGleicheZ;
    }
    FTabSpalten->UpdateColPos(A);
    L.L.CreateTextPaths(*FFontInfo, *FTabSpalten, darst, FNRVSterne);
    if (L.Titel && FTitelInTab)
        TopDown(A, CreateTitel(L, A, false));
    // Remembers where the header starts; the layout moves A on, and the drawing returns to this
    // value.
    const TGPRectF S = A;
    L.TB = A;
    const float hk = CreateKopfzeile(L, A);
    const float gK = FKZeTrennlinie ? std::max(FKZeAbstand, FKZeTrLiDicke) : FKZeAbstand;
    // The bottom of the rows is calculated in advance, as the frame and its clip are needed before
    // the first row is drawn.
    const float yB = GetZeilenEnde(L.Tabelle, A.Y + hk + gK, L.L);
    SetRectBottom(L.TB, yB);
    TopDown(A, hk + gK);
    A.Y = yB + FHinwAbstand;
    TopDown(A, CreateHinweise(L, A));
    {
        TGPStateGuard state2(Graphics);
        const float bulgeO = FTabRahmen->AusbuchtungO();
        const float bulgeU = FTabRahmen->AusbuchtungU();
        // The topmost strip, title or header, is stretched up into the frame's bulge and the notes
        // down into the lower one, so their fills reach the curved edge.
        TGPRectF& oben = L.Titel && FTitelInTab ? L.T : L.H;
        TopDown(oben, -bulgeO);
        L.N.Height += bulgeU;
        SetRectBottom(L.TF, A.Y + FTabRahmen->Breite() + bulgeU);
        A.Y += bulgeU;
        // The block is laid out before anything is drawn, because the outer frame's bottom and
        // fill depend on it.
        if (FHatVitOrMin && !FVMInTab) {
            L.HatVM = true;
            TopDown(A, CreateVMBlock(L, TGPRectF{L.TF.X, A.Y, L.TF.Width, A.Height}));
        }
        A = S;
        L.OF = R0;
        FUmrahmung->VoidPaths();
        if (FUmrahmungZeigen) {
            const float e = L.HatVM ? RectBottom(L.VM) : RectBottom(L.TF);
            const TRahmenInfos* innen = L.HatVM ? FVMRahmen.get() : FTabRahmen.get();
            SetRectBottom(L.OF, e + FUmrahmung->DeltaU(innen) + FUmrahmung->Breite() + FAbstandU);
            if (FAbstandFüllung->DoFill())
                FillAbstand(L);
        }
        FTabRahmen->VoidPaths();
        FVMRahmen->VoidPaths();
        // The counterpart of PaintShadow. It comes before the clip, which would cut the shadow
        // off, and before the fills that cover it.
        if (!FDoOuterFill && !FInnerFill->DoFill())
            DrawSchatten(L);

        // inside the table frame
        FTabRahmen->VoidPaths();
        FTabRahmen->Clip(Graphics, L.TF);
        if (FTabFüllung->DoFill())
            FillRahmen(Graphics, FTabRahmen.get(), L.TF, FTabFüllung.get());
        if (L.Titel && FTitelInTab)
            FTitelFüllung->Fill(Graphics, L.T);
        FKZeFüllung->Fill(Graphics, L.H);
        // The column area now ends at the last row, without the closing line that yB included.
        SetRectBottom(L.TB, FillZeilen(Graphics, L.Tabelle, A, A.Y + hk + gK, L.L));
        // Without a title inside, the header is the topmost strip, so the column area follows it
        // into the bulge.
        if (!L.Titel || !FTitelInTab)
            TopDown(L.TB, -bulgeO);
        FTabSpalten->FülleSpalten(Graphics, L.TB, hk + gK);
        FTabSpalten->DrawVLines(Graphics, L.TB);
        if (FTitelTLinie && FTitelInTab && L.Titel)
            HLine(Graphics, FTitelTLFarbe, FTitelTLDicke, RectBottom(L.T) - FTitelTLDicke / 2, A);
        if (FKZeTrennlinie)
            HLine(Graphics, FKZeTrLiFarbe, FKZeTrLiDicke, A.Y + hk + gK / 2, A);
        DrawZeilenLinien(Graphics, L.Tabelle, A, A.Y + hk + gK, L.L);
        FillText(Graphics, &L.K, FKZeTextInfo->UseColor() ? FKZeTextInfo->Color() : FFontInfo->Color());
        TopDown(A, hk + gK);
        A.Y = DrawZeilenTexte(Graphics, L.Tabelle, A.Y, L.L, FInhVAlignment, FFontInfo->Color());
        TopDown(A, DrawHinweise(L));
    }

    // outside the clip
    if (FTabRahmenZeigen) {
        // the frame keeps the bottom its clip had: the notes' gap and bulge stay inside it
        A.Y = std::max(A.Y + FTabRahmen->Breite(), RectBottom(L.TF));
        SetRectBottom(L.TF, A.Y);
    }
    if (L.HatVM)
        DrawVMBlock(L);
    // Drawn after the clip has ended, since a title outside lies beyond the table frame.
    if (L.Titel)
        FillText(Graphics, &L.TitelPath, L.TitelFont->Color());
    // The frames come last so that their lines cover the edges of the fills.
    if (FUmrahmungZeigen)
        FUmrahmung->Draw(Graphics, L.OF, false, true);
    if (FTabRahmenZeigen)
        FTabRahmen->Draw(Graphics, L.TF, false, true);
    if (L.HatVM && FVMRahmenZeigen)
        FVMRahmen->Draw(Graphics, L.VM, false, true);
    if (FPortHinwZeigen == hzUnter && FTabSpalten->Spalte(tsaPortG)->Sichtbar()) {
        // The note goes below the lowest part present: the block, else the table frame, else the
        // notes.
        float y = L.HatVM ? RectBottom(L.VM) : FTabRahmenZeigen ? RectBottom(L.TF) : RectBottom(L.N);
        y += FPortTabAbstand;
        QString text = FPortSterne > 0 ? SternText(FPortSterne) + QLatin1Char(' ') : QString();
        text += GetPortHinweis();
        TGPStringFormat format(L.Format.get());
        format.SetAlignment(StringAlignmentCenter);
        TNWKTextPfad path;
        PathText(&path, text, TGPRectF{A.X, y, A.Width, 0}, *FFontInfo, format);
        FillText(Graphics, &path, FFontInfo->Color());
    }
}
