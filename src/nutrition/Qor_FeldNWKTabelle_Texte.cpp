// Columns, headings and row texts of the nutrition table.

#include "nutrition/Qor_FeldNWKTabelle.h"

#include "fills/Fuellungen.h"
#include "graphics/FontInfo.h"
#include "graphics/GPTextStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/NWKTextPfad.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <cmath>

namespace NWKTabelleTexte {
namespace {

// Builds the texts of the nutrition table, lays them out as outline paths and paints them with the
// column fills and separators. TNWKTabZeilen::CreateTextPaths drives the layout: each row first
// gets its strings, then the widths are checked, then each cell becomes a path at the origin with
// its bounds and the row's text height. Drawing later only moves these paths to the column
// positions, so UpdateColPos and the layout must both have run before. The free functions at the
// top do the text layout for single cells and for label and value pairs that share a cell.
QString Sterne(int32_t Anzahl)
{
    return Anzahl > 0 ? QString(Anzahl, QLatin1Char('*')) : QString();
}

void AddString(TNWKTextPfad* Path, const QString& Text, const TGPRectF& R, const TFontInfo& Font,
               const TGPStringFormat& Format)
{
    Path->AddText(Text, R, Font, Format);
}

TGPRectF Bounds(const TNWKTextPfad* Path)
{
    return Path->Bounds();
}

// The bounds of Text's outlines laid out in R (from its corner when it has no size).
TGPRectF TextBounds(const QString& Text, const TGPRectF& R, const TFontInfo& Font, const TGPStringFormat& Format)
{
    TGPRectF r;
    TGPGraphicsPath::StringBounds(Text, Font.FontFamily(), Font.GPStyle(), Font.SizeMM(), R, &Format, &r);
    return r;
}

// The text into one cell, indented by 20 when asked.
float AddZellenText(TNWKTextPfad* Path, const QString& Text, float W, bool Eingerueckt, const TFontInfo& Font,
                    const TGPStringFormat& Format, TGPRectF& Bounds)
{
    const TGPRectF r = Eingerueckt ? TGPRectF{20, 0, W - 20, 1000} : TGPRectF{0, 0, W, 1000};
    return AddPathTextBounds(Path, Text, r, Font, Format, Bounds);
}

// Value and percentage in one value cell: side by side, or the percentage on a line of its own.
float AddWertProzent(TNWKTextPfad* Path, const QString& Wert, const QString& Prozent, float W, bool NeueZeile,
                     const TFontInfo& Font, const TGPStringFormat& Format, TGPRectF& Bounds)
{
    if (NeueZeile) {
        QString text = Wert;
        if (!Prozent.isEmpty())
            text += QStringLiteral("\n\r") + Prozent;
        AddString(Path, text, TGPRectF{0, 0, W, 1000}, Font, Format);
    } else {
        // Two equal halves with a gap of 10 between them: for W = 100 the value gets 0 to 45 and
        // the percentage 55 to 100. CheckWidths decides beforehand whether both texts fit into
        // such halves.
        const TGPRectF links{0, 0, W / 2 - 5, 1000};
        AddString(Path, Wert, links, Font, Format);
        if (!Prozent.isEmpty())
            AddString(Path, Prozent, TGPRectF{links.X + links.Width + 10, 0, links.Width, 1000}, Font,
                      Format);
    }
    // The qualified name is needed because the parameter Bounds hides the function of the same
    // name.
    Bounds = NWKTabelleTexte::Bounds(Path);
    const float em = Font.SizeMM();
    // a tiny font rounds to an em size of 0: it counts as 1
    const double teiler = std::max(1.0, std::nearbyint(double(em)));
    // Outlines are lower than their line, so one line is added after rounding down: with an em of
    // 30, a height of 22 gives 0 + 1 lines and returns 30, a height of 50 gives 1 + 1 lines and
    // returns 60.
    const double zeilen = std::floor(std::nearbyint(double(Bounds.Height)) / teiler) + 1;
    return float(zeilen) * em;
}

float Measure(const QString& Text, const TGPRectF& R, const TFontInfo& Font, const TGPStringFormat& Format)
{
    return TextBounds(Text, R, Font, Format).Width;
}

// The width a layout box needs to hold the text's widest word on one line.
float WidestWord(const QString& Text, const TFontInfo& Font, const TGPStringFormat& Format)
{
    float w = 0;
    QString word;
    const auto measure = [&] {
        if (word.isEmpty())
            return;
        w = std::max(w, TextBounds(word, TGPRectF{0, 0, 0, 0}, Font, Format).Width);
        word.clear();
    };
    // no-break spaces (between a number and its unit) join their neighbours
    for (const QChar c : Text) {
        // QChar::isSpace is also true for the no-break spaces, so they have to be excepted by
        // hand. A number joined to its unit by one is then measured as a single word.
        if (c.isSpace() && c != QChar(0x00A0) && c != QChar(0x202F) && c != QChar(0x2007))
            measure();
        else
            word += c;
    }
    // The last word has no space after it, so it is measured here. Text that is empty or only
    // spaces leaves w at 0, and the result is 0 without the margin.
    measure();
    // the layout keeps a sixth of the em free on either side of a line
    return w > 0 ? w + Font.SizeMM() / 3 + 1 : 0;
}

} // namespace
} // namespace NWKTabelleTexte
using namespace NWKTabelleTexte;

// Bounds covers everything in Path, not just the text added here. Its height is replaced by the
// one the font derives from the outlines, which is also the return value.
float AddPathTextBounds(TNWKTextPfad* Path, const QString& Text, const TGPRectF& R, const TFontInfo& Font,
                        const TGPStringFormat& Format, TGPRectF& Bounds)
{
    AddString(Path, Text, R, Font, Format);
    Bounds = NWKTabelleTexte::Bounds(Path);
    Bounds.Height = Font.RealHeight(Path->Bounds());
    return Bounds.Height;
}

// Puts a label on the left and its value on the right of one box. Wrap chooses which of the two
// gives way when they don't fit on one line: true breaks the value beside the label, false breaks
// the label beside the value. Format is changed on the way and comes back right-aligned, so a
// caller that needs another alignment must set it again.
float AddPathTextPaar(TNWKTextPfad* Path, const QString& Label, const QString& Value, const TGPRectF& R,
                      const TFontInfo& Font, TGPStringFormat& Format, bool Wrap, TGPRectF& Bounds)
{
    Format.SetAlignment(StringAlignmentNear);
    // A box without a size sets no limit, so this is the width of both texts on a single line.
    const float w = TextBounds(Label + QLatin1Char(' ') + Value, TGPRectF{0, 0, 0, 0}, Font, Format).Width;
    // Where the room beside the other text is narrower than a word, the value goes right-aligned
    // onto the line below the label instead of being torn apart inside the word.
    // Bottom-aligned texts (the heading) end at R's top: the label then stands a line higher.
    const auto valueBelow = [&] {
        const bool unten = Format.GetLineAlignment() == StringAlignmentFar;
        // The label gets a path of its own because Path may already hold other text, and the
        // height needed here is that of the label alone.
        TNWKTextPfad label;
        AddString(&label, Label, unten ? TGPRectF{R.X, R.Y - Font.LineSpacing(), R.Width, R.Height} : R, Font,
                  Format);
        const float lh = Font.RealHeight(label.Bounds());
        Path->AddTexte(label);
        Format.SetAlignment(StringAlignmentFar);
        AddString(Path, Value, TGPRectF{R.X, unten ? R.Y : R.Y + lh, R.Width, R.Height}, Font, Format);
    };
    // At least 20 must stay free beyond the joined width: in a box of 300, texts up to 280 share
    // the line.
    if (w + 20 <= R.Width) {
        AddString(Path, Label, R, Font, Format);
        Format.SetAlignment(StringAlignmentFar);
        AddString(Path, Value, R, Font, Format);
    } else if (Wrap) {
        TNWKTextPfad label;
        AddString(&label, Label, R, Font, Format);
        const float lw = NWKTabelleTexte::Bounds(&label).Width;
        // The value gets what the label leaves, less a gap of 20. With a box of 300 and a label
        // 150 wide, 130 remain, so a value whose widest word needs 140 goes below the label.
        if (R.Width - lw - 20 < WidestWord(Value, Font, Format)) {
            valueBelow();
        } else {
            Path->AddTexte(label);
            Format.SetAlignment(StringAlignmentFar);
            AddString(Path, Value, TGPRectF{R.X + lw + 20, R.Y, R.Width - lw - 20, R.Height}, Font, Format);
        }
    } else {
        Format.SetAlignment(StringAlignmentFar);
        const float vw = Measure(Value, R, Font, Format);
        // Back to left alignment before the label is measured and laid out. Both valueBelow and
        // the branch after it rely on this.
        Format.SetAlignment(StringAlignmentNear);
        if (R.Width - vw - 20 < WidestWord(Label, Font, Format)) {
            valueBelow();
        } else {
            // The label's box ends 20 before the value, so the value can be laid out over the full
            // width of R below without touching it.
            const TGPRectF lr{R.X, R.Y, R.Width - vw - 20, R.Height};
            TNWKTextPfad label;
            AddString(&label, Label, lr, Font, Format);
            const float lh = Font.RealHeight(label.Bounds());
            Path->AddTexte(label);
            Format.SetAlignment(StringAlignmentFar);
            // on the label's last line: bottom-aligned texts share it already
            const float y =
                Format.GetLineAlignment() == StringAlignmentFar ? R.Y : lr.Y + lh - Font.LineSpacing();
            AddString(Path, Value, TGPRectF{R.X, y, R.Width, R.Height}, Font, Format);
        }
    }
    Bounds = NWKTabelleTexte::Bounds(Path);
    Bounds.Height = Font.RealHeight(Path->Bounds());
    return Bounds.Height;
}

// Each call makes a new format that the caller owns, so changing its alignment affects no other
// layout. Text that doesn't fit its box is cut at a word boundary.
std::unique_ptr<TGPStringFormat> NWKStringFormat()
{
    auto format = std::make_unique<TGPStringFormat>(TGPStringFormat::GenericDefault());
    format->SetTrimming(StringTrimmingWord);
    return format;
}

// ---------------------------------------------------------------- columns

QString TNWKTabSpalte::GetKopfText(const TNWKInfos* Werte, bool RIstattRM, int32_t PortSterne, int32_t RMSterne) const
{
    const QString u = Werte ? Werte->GetMengenEinheit() : QStringLiteral("g");
    const double portion = Werte ? Werte->Portion() : 100;
    const QString portMenge = QString::number(portion, 'f', 0) + QLatin1Char(' ') + u;
    QString std;
    switch (FSpaltenArt) {
    case tsaText:
        std = QStringLiteral("Nährwerte");
        break;
    case tsa100G:
        std = QStringLiteral("Ø/100 ") + u;
        break;
    case tsa100P:
    case tsaPortP:
        std = RIstattRM ? QStringLiteral("%RI") : QStringLiteral("%RM");
        break;
    case tsaPortG: {
        const TNWKPortBez* bez = Werte ? Werte->PortBez() : nullptr;
        // Both arguments are passed in one arg call, which replaces them in a single pass, so a
        // portion name that itself contains %2 isn't filled in again.
        std = QStringLiteral("Ø/%1 = %2").arg(bez ? bez->Name() : QString(), portMenge);
        break;
    }
    }
    QString text = std;
    if (!FTitel.isEmpty()) {
        QString menge;
        if (FSpaltenArt == tsa100G)
            menge = QStringLiteral("100 ") + u;
        else if (FSpaltenArt == tsaPortG)
            menge = portMenge;
        // both marks are found in the user's heading, so nothing inserted is replaced again
        const qsizetype dollar = FTitel.indexOf(QLatin1Char('$'));
        // The text and percentage columns have no amount, so a # in their titles stays an ordinary
        // character.
        const qsizetype raute = menge.isEmpty() ? -1 : FTitel.indexOf(QLatin1Char('#'));
        text.clear();
        for (qsizetype i = 0; i < FTitel.size(); ++i) {
            if (i == dollar)
                text += std;
            else if (i == raute)
                text += menge;
            else
                text += FTitel[i];
        }
    }
    // The stars are added last so that they also follow a heading typed by the user.
    if (FSpaltenArt == tsa100P || FSpaltenArt == tsaPortP)
        text += Sterne(RMSterne);
    else if (FSpaltenArt == tsaPortG)
        text += Sterne(PortSterne);
    return text;
}

void TNWKTabSpalte::DrawVLine(TMyGraphics* Graphics, const TGPRectF& TabRect) const
{
    if (!FTrennlinie || !Sichtbar())
        return;
    // The pen is shared by other drawing code, so colour and width are set right before each use.
    SetSharedPen(FTrennLFarbe, FTrennLDicke);
    Graphics->DrawLine(SharedPen, FTrennPos, TabRect.Y, FTrennPos, TabRect.Y + TabRect.Height);
}

// KPZeHöhe is the height of the heading at the top of TabRect. A complete fill covers the column
// in one piece, with or without the heading. Otherwise only the heading can be filled here, and
// the cells below are painted row by row in TNWKTabZeile::FillZeile.
void TNWKTabSpalte::FülleSpalte(TMyGraphics* Graphics, const TGPRectF& TabRect, float KPZeHöhe) const
{
    if (!Sichtbar() || !FFüllung->DoFill())
        return;
    if (FFKomplett) {
        if (FFAuchSpK)
            FFüllung->Fill(Graphics, TGPRectF{FSpaPos, TabRect.Y, FBreite, TabRect.Height});
        else
            FFüllung->Fill(Graphics,
                           TGPRectF{FSpaPos, TabRect.Y + KPZeHöhe, FBreite, TabRect.Height - KPZeHöhe});
    } else if (FFAuchSpK) {
        FFüllung->Fill(Graphics, TGPRectF{FSpaPos, TabRect.Y, FBreite, KPZeHöhe});
    }
}

// Places the value columns from the right edge leftwards and gives the text column whatever is
// left. Hidden columns take no room and keep their old positions. It must run again whenever the
// table rectangle, a text width or the visibility of a column changes.
void TNWKTabSpalten::UpdateColPos(const TGPRectF& TabRect)
{
    float c = TabRect.X + TabRect.Width;
    for (const TNWKTabSpArt art : {tsaPortP, tsaPortG, tsa100P, tsa100G}) {
        TNWKTabSpalte& s = *FSpalten[art];
        if (!s.Sichtbar())
            continue;
        s.FTextPos = c - s.FTextBreite - 5;
        s.FSpaPos = s.FTextPos - 5;
        if (s.FTrennlinie) {
            s.FTrennPos = s.FSpaPos - s.FAbstand / 2;
            // A line thicker than the gap widens the gap to its own thickness.
            c = s.FSpaPos - std::max(s.FAbstand, s.FTrennLDicke);
        } else {
            c = s.FSpaPos - s.FAbstand;
        }
    }
    TNWKTabSpalte& text = *FSpalten[tsaText];
    text.FSpaPos = TabRect.X;
    text.FTextPos = TabRect.X + 5;
    text.SetBreite(c - TabRect.X);
}

void TNWKTabSpalten::DrawVLines(TMyGraphics* Graphics, const TGPRectF& TabRect) const
{
    // The text column is left out: it is the leftmost one, and UpdateColPos gives it no line
    // position.
    for (const TNWKTabSpArt art : {tsa100G, tsa100P, tsaPortG, tsaPortP})
        FSpalten[art]->DrawVLine(Graphics, TabRect);
}

void TNWKTabSpalten::FülleSpalten(TMyGraphics* Graphics, const TGPRectF& TabRect, float KPZeHöhe) const
{
    for (const auto& s : FSpalten)
        s->FülleSpalte(Graphics, TabRect, KPZeHöhe);
}

// ---------------------------------------------------------------- rows

void TNWKTabZeile::CreateTexte(const TNWKTabSpalten& Spalten, TNWKTabNRVDarst NRVDarst, int32_t NRVSterne)
{
    FW100 = FAngabe->Angabe100();
    FP100 = FAngabe->AngRM100Proz();
    FWPort = FAngabe->AngabePortion();
    FPPort = FAngabe->AngRMPortProz();
    const bool ohneEinheit = FAngabe->Einheit() == nwkOhne;
    if ((FAngabe->IstVitamin() || FAngabe->IstMineral()) && NRVDarst != nrvdNurProz) {
        // The stars come before the brackets below so that they end up inside them: "12 mg" and
        // "15 %" with two stars become "12 mg (15 %**)". This happens only where the percentage
        // has no shown column of its own.
        FP100 += Sterne(NRVSterne);
        FPPort += Sterne(NRVSterne);
        if (!ohneEinheit && NRVDarst != nrvdSterne) {
            const QString trenner = NRVDarst == nrvdEigeneZ ? QStringLiteral("\n\r (") : QStringLiteral(" (");
            if (!Spalten.Spalte(tsa100P)->Anzeigen())
                FW100 += trenner + FP100 + QLatin1Char(')');
            if (!Spalten.Spalte(tsaPortP)->Anzeigen())
                FWPort += trenner + FPPort + QLatin1Char(')');
        }
        // Leaving here keeps these percentages out of the bracketing for shared cells further
        // down.
        return;
    }
    for (QString* p : {&FP100, &FPPort}) {
        if (ohneEinheit) {
            // An entry without a unit shows its percentage only when there are stars to mark it
            // with.
            if (NRVSterne <= 0)
                p->clear();
            else if (!p->isEmpty())
                *p += Sterne(NRVSterne);
        }
        if (Spalten.InkludeRM() && !p->isEmpty())
            *p = QLatin1Char('(') + *p + QLatin1Char(')');
    }
}

void TNWKTabZeile::CreatePaths(const TFontInfo& FontInfo, const TGPStringFormat& Format,
                               const TNWKTabSpalten& Spalten, bool RMNeueZeile)
{
    // A copy, because the alignment changes from cell to cell and the caller passes the same
    // format to all rows.
    TGPStringFormat format(&Format);
    for (int i = 0; i < NWKTabSpArtCount; ++i) {
        FPath[i]->Reset();
        FRect[i] = TGPRectF{};
    }
    FTextHoehe = 0;
    const bool eingerueckt =
        dynamic_cast<const TNWKAngabeDavon*>(FAngabe) && FAngabe->Infos() && FAngabe->Infos()->DavonEinr();
    const auto W = [&](TNWKTabSpArt Art) { return Spalten.Spalte(Art)->TextBreite(); };
    const auto an = [&](TNWKTabSpArt Art) { return Spalten.Spalte(Art)->Anzeigen(); };
    const auto max = [&](float H) { FTextHoehe = std::max(FTextHoehe, H); };
    const auto zelle = [&](TNWKTabSpArt Art, const QString& Text) {
        max(AddZellenText(FPath[Art].get(), Text, W(Art), false, FontInfo, format, FRect[Art]));
    };
    const auto wertProzent = [&](TNWKTabSpArt Art, const QString& Wert, const QString& Prozent) {
        max(AddWertProzent(FPath[Art].get(), Wert, Prozent, W(Art), RMNeueZeile, FontInfo, format,
                           FRect[Art]));
    };
    // Becomes false once the percentage has gone into the 100 g cell, so that it isn't laid out a
    // second time in its own column.
    bool portionen = true;
    if (an(tsa100G)) {
        format.SetAlignment(StringAlignmentNear);
        FTextHoehe = AddZellenText(FPath[tsaText].get(), FText, W(tsaText), eingerueckt, FontInfo, format,
                                   FRect[tsaText]);
        format.SetAlignment(StringAlignmentFar);
        if (Spalten.InkludeRM()) {
            wertProzent(tsa100G, FW100, FP100);
            portionen = false;
        } else {
            zelle(tsa100G, FW100);
        }
    } else {
        // Without a 100 g column its value moves into the text column beside the label. The indent
        // is taken off the width too, so the value still ends at the column's right edge.
        const float x = eingerueckt ? 20 : 0;
        FTextHoehe = AddPathTextPaar(FPath[tsaText].get(), FText, FW100, TGPRectF{x, 0, W(tsaText) - x, 1000},
                                     FontInfo, format, FWertUmbr, FRect[tsaText]);
        format.SetAlignment(StringAlignmentFar);
    }
    if (portionen && an(tsa100P))
        zelle(tsa100P, FP100);
    if (Spalten.InkludeRM() && an(tsaPortG)) {
        wertProzent(tsaPortG, FWPort, FPPort);
    } else {
        if (an(tsaPortG))
            zelle(tsaPortG, FWPort);
        if (an(tsaPortP))
            zelle(tsaPortP, FPPort);
    }
    FTextHoehe += 3;
}

// Sets RMNeueZeile to true when a value or percentage is too wide for half a cell, and never sets
// it to false, so the caller must start with false. It measures the strings made by CreateTexte,
// which has to run first.
bool TNWKTabZeile::CheckWidths(const TFontInfo& FontInfo, const TGPStringFormat& Format,
                               const TNWKTabSpalten& Spalten, bool& RMNeueZeile) const
{
    const std::pair<TNWKTabSpArt, std::pair<const QString*, const QString*>> spalten[] = {
        {tsa100G, {&FW100, &FP100}}, {tsaPortG, {&FWPort, &FPPort}}};
    for (const auto& [art, texte] : spalten) {
        const TNWKTabSpalte* s = Spalten.Spalte(art);
        if (!s->Sichtbar())
            continue;
        // For a text width of 200 the limit is 80, while each half in AddWertProzent is 95 wide,
        // so texts move to separate lines before they fill their half.
        const float limit = s->TextBreite() / 2 - 20;
        for (const QString* t : {texte.first, texte.second})
            if (Measure(*t, TGPRectF{0, 0, 1000, 1000}, FontInfo, Format) >= limit) {
                RMNeueZeile = true;
                return true;
            }
    }
    return false;
}

float TNWKTabZeile::FillZeile(TMyGraphics* Graphics, float YPos, const TNWKTabSpalten& Spalten) const
{
    for (int i = 0; i < NWKTabSpArtCount; ++i) {
        const TNWKTabSpalte* s = Spalten.Spalte(TNWKTabSpArt(i));
        // Columns with a complete fill were already painted by FülleSpalte, and painting them
        // again would cover that with one piece per row.
        if (s->Anzeigen() && !s->FKomplett())
            s->Füllung()->Fill(Graphics, TGPRectF{s->SpaPos(), YPos, s->Breite(), Hoehe()});
    }
    return YPos + Hoehe();
}

// Uses the shared brush as it is, so its colour must be set before the call. Returns the top of
// the next row, as FillZeile does.
float TNWKTabZeile::DrawTexte(TMyGraphics* Graphics, float YPos, const TNWKTabSpalten& Spalten,
                              TTextLayout VAlignment) const
{
    const int32_t v = VAlignment == tlCenter ? 1 : VAlignment == tlBottom ? 2 : 0;
    for (int i = 0; i < NWKTabSpArtCount; ++i) {
        const TNWKTabSpalte* s = Spalten.Spalte(TNWKTabSpArt(i));
        if (!s->Sichtbar() || FPath[i]->GetPointCount() == 0)
            continue;
        const TGPRectF cell{s->SpaPos() + 5, YPos + 5, s->Breite() - 10, Hoehe() - 10};
        // the path laid out at the origin, moved as AlignPath moves it
        float dy = cell.Y;
        // In a row 40 high the cell has 30 left. A text 20 high then moves down by 5 when centred
        // and by 10 at the bottom.
        if (v == 1)
            dy += (cell.Height - FRect[i].Height) / 2;
        else if (v == 2)
            dy += cell.Height - FRect[i].Height;
        FPath[i]->Fill(Graphics, SharedBrush, cell.X, dy);
    }
    return YPos + Hoehe();
}

void TNWKTabZeilen::CreateTextPaths(const TFontInfo& FontInfo, const TNWKTabSpalten& Spalten,
                                    TNWKTabNRVDarst NRVDarst, int32_t NRVSterne)
{
    // All strings are made before any path, because the width check below looks across several
    // rows.
    for (TNWKTabZeile* z : FZeilen)
        z->CreateTexte(Spalten, NRVDarst, NRVSterne);
    if (FZeilen.empty())
        return;
    const std::unique_ptr<TGPStringFormat> format = NWKStringFormat();
    // Here the line break is either fixed by the setting or without effect, since CreatePaths
    // reads the flag only when values and percentages share a cell.
    if (!Spalten.InkludeRM() || Spalten.RMNeueZeile()) {
        for (TNWKTabZeile* z : FZeilen)
            z->CreatePaths(FontInfo, *format, Spalten, true);
        return;
    }
    // The first row decides for itself whether its percentages go on a new line. The other rows
    // share one decision, so a single text that is too wide moves the percentages of all of them
    // and they keep a uniform look.
    bool erste = false;
    FZeilen.front()->CheckWidths(FontInfo, *format, Spalten, erste);
    FZeilen.front()->CreatePaths(FontInfo, *format, Spalten, erste);
    bool rest = false;
    for (size_t i = 1; i < FZeilen.size(); ++i)
        if (FZeilen[i]->CheckWidths(FontInfo, *format, Spalten, rest))
            break;
    for (size_t i = 1; i < FZeilen.size(); ++i)
        FZeilen[i]->CreatePaths(FontInfo, *format, Spalten, rest);
}
