// Drawing of the nutrition icon field: block layout, accompanying texts, outline, icons and
// percentage areas.

#include "nutrition/Qor_FeldNWKTonne.h"

#include "document/ZoomThread.h"
#include "fields/FeldSchatten.h"
#include "fields/RahmenLinie.h"
#include "fills/Fuellungen.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "nutrition/NWKAngaben.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/NWKSprachen.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <algorithm>
#include <cmath>

namespace NWKTonnePaint {
namespace {

// Height of the boxes the accompanying texts are set into. Texts start at the top of their box and
// the layout goes on from their measured lower edge, so the unused rest of the 500 takes no room.
constexpr float kTonTextHoehe = 500;
// the largest asterisk count the property frames offer
constexpr int32_t kTonMaxSterne = 4;
const QString kTonUmbruch = QStringLiteral("\n\r");
const QChar kTonSchmal(0x202F);

QString TonSterne(int32_t Anzahl)
{
    // The clamp turns a negative count into no asterisk and a count of 7 into four.
    return QString(std::clamp(Anzahl, 0, kTonMaxSterne), QLatin1Char('*'));
}

QString TonErsetze(QString Text, const QString& Wert)
{
    // The first # alone is the placeholder; further ones stay in the text. Without a # the text
    // comes back unchanged and Wert is not shown.
    const qsizetype at = Text.indexOf(QLatin1Char('#'));
    if (at >= 0)
        Text.replace(at, 1, Wert);
    return Text;
}

float TonUnten(const TGPRectF& R)
{
    return R.Y + R.Height;
}

float TonRechts(const TGPRectF& R)
{
    return R.X + R.Width;
}

TGPRectF TonBounds(const TGPGraphicsPath& Path)
{
    TGPRectF r;
    Path.GetBounds(&r);
    return r;
}

// A lens: two circular arcs meeting at the ends of the rectangle's middle line.
void AddLinseTo(TGPGraphicsPath* Path, const TGPRectF& R)
{
    const float x = R.X, y = R.Y, w = R.Width, h = R.Height;
    if (w == h) {
        Path->AddEllipse(R);
        return;
    }
    constexpr double kGrad = 57.29577951308232;
    const auto richtung = [](double DX, double DY) { return float(std::atan2(DY, DX) * kGrad); };
    const bool breit = w > h;
    const double s = (breit ? h : w) / 2.0, c = breit ? w : h;
    // Radius of the circle through both tips, from chord c and arc height s. A 150 x 100 rectangle
    // gives s = 50, c = 150, r = 32500 / 400 = 81.25 and a sweep of about 134.8 degrees. The
    // shorter side is the divisor and must not be 0.
    const double r = (4 * s * s + c * c) / (8 * s);
    const float sweep = float(2 * std::asin(c / (2 * r)) * kGrad);
    const float d = float(2 * r);
    Path->StartFigure();
    if (breit) {
        const double cx = x + w / 2.0;
        // With y pointing down, a positive sweep runs clockwise: the first arc goes from the left
        // tip over the top to the right tip, the second from there along the bottom back. Each
        // starts where the other ends, so the figure closes without an extra edge.
        Path->AddArc(float(cx - r), y, d, d, richtung(x - cx, (y + h / 2.0) - (y + r)), sweep);
        Path->AddArc(float(cx - r), y + h - d, d, d, richtung(x + w - cx, (y + h / 2.0) - (y + h - r)), sweep);
    } else {
        const double cy = y + h / 2.0;
        // The same for a tall lens: from the bottom tip along the left side to the top tip, then
        // down the right side.
        Path->AddArc(x, float(cy - r), d, d, richtung((x + w / 2.0) - (x + r), y + h - cy), sweep);
        Path->AddArc(x + w - d, float(cy - r), d, d, richtung((x + w / 2.0) - (x + w - r), y - cy), sweep);
    }
    Path->CloseFigure();
}

} // namespace
} // namespace NWKTonnePaint
using namespace NWKTonnePaint;

void AddLinse(TGPGraphicsPath* Path, const TGPRectF& Rect)
{
    AddLinseTo(Path, Rect);
}

// One drawing's state: the graphics, the icon rectangles and the three deferred texts.
struct TFeldNWKTonne::TZeichnung
{
    TMyGraphics* G = nullptr;
    TGPRectF Tön[6]{};
    // Number of entries of Tön in use; the rest stay empty rectangles.
    int N = 1;
    float H = 0, M = 5;
    TGPGraphicsPath PortPath, RMPath, P100Path;
    // The three font pointers are borrowed from the field. They are set together with their text,
    // and null means that the text was not laid out: it is not painted and its bounds are reported
    // empty.
    TFontInfo* PortFarbe = nullptr;
    TFontInfo* RMFarbe = nullptr;
    TFontInfo* P100Farbe = nullptr;
};

TGPStringFormat* TFeldNWKTonne::Format()
{
    if (!FSFormat) {
        FSFormat = std::make_unique<TGPStringFormat>(TGPStringFormat::GenericDefault());
        FSFormat->SetTrimming(StringTrimmingWord);
    }
    // Format and its alignment are shared by the text methods. Each call puts both alignments back
    // to centre, so a caller that wants another one has to set it after its last call of Format.
    FSFormat->SetAlignment(StringAlignmentCenter);
    FSFormat->SetLineAlignment(StringAlignmentCenter);
    return FSFormat.get();
}

TGPRectF TFeldNWKTonne::DirectText(TMyGraphics* G, const QString& Text, const TGPRectF& R, const TFontInfo* Font)
{
    if (Text.isEmpty())
        return TGPRectF{R.X, R.Y, 0, 0};
    // Combines the part's font with the font of the whole field.
    const TFontInfo f(*Font, *FFontInfo);
    TGPGraphicsPath path;
    // The path is built even when the device takes the text as glyphs, since its bounds are the
    // return value.
    path.AddString(Text, int32_t(Text.size()), f.FontFamily(), f.GPStyle(), f.SizeMM(), R, Format());
    SharedBrush->SetColor(f.Color());
    // A device that keeps text gets the text itself, laid out as the path is.
    bool asText = G->KeepsTextAsGlyphs(*SharedBrush);
    if (asText) {
        const TGPFont font(f.FontFamily(), f.SizeMM(), f.GPStyle(), UnitWorld);
        // If the device refuses the string, asText becomes false and the outline is filled
        // instead, so the text is not lost.
        asText = G->DrawString(Text, int32_t(Text.size()), &font, R, Format(), SharedBrush) == Ok;
    }
    if (!asText)
        G->FillPath(SharedBrush, &path);
    return TonBounds(path);
}

// Adds the text to Path without painting it; DrawTonnen fills the paths after the icons. The
// result is the bounds of the whole path, so a path may hold one text only.
TGPRectF TFeldNWKTonne::DeferredText(TGPGraphicsPath& Path, const QString& Text, const TGPRectF& R,
                                     const TFontInfo* Font, bool Einzeilig, bool Links)
{
    TGPStringFormat* format = Format();
    format->SetLineAlignment(StringAlignmentNear);
    if (Links)
        format->SetAlignment(StringAlignmentNear);
    const TFontInfo f(*Font, *FFontInfo);
    if (Einzeilig) {
        // A point instead of a box keeps the text from wrapping. The point is the anchor of the
        // alignment: for centred text in a box at 10 with width 160 it lies at 90.
        const float x = Links ? R.X : R.X + R.Width / 2;
        Path.AddString(Text, int32_t(Text.size()), f.FontFamily(), f.GPStyle(), f.SizeMM(), TGPPointF{x, R.Y},
                       format);
    } else {
        Path.AddString(Text, int32_t(Text.size()), f.FontFamily(), f.GPStyle(), f.SizeMM(), R, format);
    }
    format->SetAlignment(StringAlignmentCenter);
    format->SetLineAlignment(StringAlignmentCenter);
    TGPRectF b = TonBounds(Path);
    // A text without visible extent counts as a zero-size rectangle at the top of its box, so its
    // lower edge is R.Y and it moves nothing below it.
    if (Text.isEmpty() || b.Height <= 0)
        b = TGPRectF{R.X, R.Y, 0, 0};
    return b;
}

QString TFeldNWKTonne::PortionsText() const
{
    const TNWKInfos* Werte = NWKInfosFor(this);
    const QString port = Werte ? Werte->GetPortionText() : QString();
    // A text of the user's own replaces the whole heading, asterisks included. Otherwise name
    // "Keks", portion "30 g" and one asterisk give "Keks (30 g):*".
    if (!FPortText.isEmpty())
        return TonErsetze(FPortText, port);
    const QString name = Werte && Werte->PortBez() ? Werte->PortBez()->Name() : QString();
    return name + QStringLiteral(" (") + port + QStringLiteral("):") + TonSterne(FPortSterne);
}

QString TFeldNWKTonne::P100Zeile(bool MitWert) const
{
    const TNWKInfos* Werte = NWKInfosFor(this);
    const QString einheit = Werte ? Werte->GetMengenEinheit() : QStringLiteral("g");
    // The bare label ignores FP100Text, which applies to the line with the energy value only. With
    // unit g and one asterisk it reads "100g:*".
    if (!MitWert)
        return QStringLiteral("100") + einheit + QLatin1Char(':') + TonSterne(FP100Sterne);
    const TNWKAngabeBasis* e = Werte ? Werte->AngEnergie() : nullptr;
    const QString wert = e ? e->Angabe100() : QString();
    if (!FP100Text.isEmpty())
        return TonErsetze(FP100Text, wert);
    return QStringLiteral("100") + einheit + QStringLiteral(": ") + wert + TonSterne(FP100Sterne);
}

QString TFeldNWKTonne::RMSatz() const
{
    if (!FRMText.isEmpty()) {
        QString energie = QStringLiteral("8400 kJ / 2000 kcal");
        // U+202F is a narrow space that does not break, so the energy figure stays in one piece
        // when the sentence wraps.
        energie.replace(QLatin1Char(' '), kTonSchmal);
        return TonErsetze(FRMText, energie);
    }
    QString rm = NWKStdSprache ? NWKStdSprache->GetBegriff(nwkRM) : QString();
    if (const qsizetype at = rm.indexOf(QStringLiteral(" / ")); at >= 0)
        rm.replace(at, 3, QString(kTonSchmal) + QLatin1Char('/') + kTonSchmal);
    // Uses the same asterisk count that follows the percentages in the icons, which ties the
    // sentence to them. Without a language the term stays empty.
    return TonSterne(FProzSterne) + QStringLiteral(" der ") + rm;
}

float TFeldNWKTonne::SetzePort(TZeichnung& Z, const TGPRectF& R)
{
    Z.PortFarbe = FPortFont.get();
    return TonUnten(DeferredText(Z.PortPath, PortionsText(), R, FPortFont.get(), FPortEinzeilig, false));
}

float TFeldNWKTonne::SetzeP100(TZeichnung& Z, const TGPRectF& R, bool MitWert, bool Links)
{
    Z.P100Farbe = FP100Font.get();
    return TonUnten(DeferredText(Z.P100Path, P100Zeile(MitWert), R, FP100Font.get(), FP100Einzeilig,
                              MitWert && Links));
}

float TFeldNWKTonne::SetzeRM(TZeichnung& Z, const TGPRectF& R)
{
    Z.RMFarbe = FRMFont.get();
    return TonUnten(DeferredText(Z.RMPath, RMSatz(), R, FRMFont.get(), false, false));
}

// Places the texts around the icons, moves the icons to their final height and returns the lower
// edge of the content, from which DrawTonnen sizes the outline. On entry the icons have their
// final X and width, but their Y is provisional where a text goes above them.
float TFeldNWKTonne::Layout(TZeichnung& Z, float Y)
{
    TGPRectF* t = Z.Tön;
    const float w = FTönBreite, h = Z.H, m = Z.M;
    const auto moveTo = [&](float T) {
        for (int i = 0; i < Z.N; ++i)
            t[i].Y = T;
    };
    const auto box = [](float X, float Top, float Right) { return TGPRectF{X, Top, Right - X, kTonTextHoehe}; };
    switch (FTönDarstArt) {
    case tdaEnergie100:
    case tdaEnergieVert:
    case tdaEnergieKombi:
        return TonUnten(t[0]) + m;
    case tdaEnergiePort: {
        // The icon follows the heading: a heading ending at 60 puts the icon at 65, and with a
        // height of 250 and a gap of 5 the next line starts at 320.
        moveTo(SetzePort(Z, TGPRectF{t[0].X, Y - 10, w, kTonTextHoehe}) + 5);
        return SetzeP100(Z, TGPRectF{t[0].X, TonUnten(t[0]) + m, w, kTonTextHoehe}, true, false);
    }
    case tdaEnergieHorz: {
        moveTo(SetzePort(Z, TGPRectF{t[0].X, Y - 10, w, kTonTextHoehe}) + 5);
        float u = TonUnten(t[0]) + m;
        if (FRMAnzeigen)
            u = SetzeRM(Z, TGPRectF{t[0].X, u, w, kTonTextHoehe});
        return SetzeP100(Z, TGPRectF{t[0].X, u, w, kTonTextHoehe}, true, false);
    }
    case tdaEnergie2:
    case tdaGruppe6: {
        const int last = Z.N - 1;
        const float a = SetzeP100(Z, TGPRectF{t[0].X, Y + 10, w, kTonTextHoehe}, false, false);
        const float b = SetzePort(Z, box(t[1].X, Y + 10, TonRechts(t[last])));
        // Both headings share one row, so the lower one decides: ends at 70 and 95 put all icons
        // at 100.
        const float T = std::max(a, b) + 5;
        moveTo(T);
        if (!FRMAnzeigen)
            return T + h + m;
        return SetzeRM(Z, box(t[0].X, T + h + m, TonRechts(t[last])));
    }
    case tdaGruppe5:
        break;
    }
    // the five-icon group
    const TGPRectF oben = box(t[0].X, Y + 10, TonRechts(t[4]));
    float T = 0, B = 0;
    if (FPortAngaben) {
        if (FP100Lage == pglOben) {
            TGPRectF b100;
            Z.P100Farbe = FP100Font.get();
            b100 = DeferredText(Z.P100Path, P100Zeile(true), oben, FP100Font.get(), FP100Einzeilig, true);
            // The portion heading gets the room right of the per-100 line. If that line is empty,
            // it gets the full width.
            const float links = b100.Width > 0 ? TonRechts(b100) : oben.X;
            const float port = SetzePort(Z, TGPRectF{links, Y + 10, TonRechts(t[4]) - links, kTonTextHoehe - 10});
            T = std::max(TonUnten(b100), port) + 5;
            B = FRMAnzeigen ? SetzeRM(Z, box(t[0].X, T + h + m, TonRechts(t[4]))) : T + h + m;
        } else {
            T = SetzePort(Z, oben) + 5;
            const float unter = T + h + m;
            if (FP100Lage == pglUnterET) {
                // The per-100 line stays within the first icon's width and the reference sentence
                // within that of the other four. They stand side by side, hence the larger lower
                // edge counts.
                B = SetzeP100(Z, TGPRectF{t[0].X, unter, w, kTonTextHoehe}, true, false);
                if (FRMAnzeigen)
                    B = std::max(B, SetzeRM(Z, box(t[1].X, unter, TonRechts(t[4]))));
            } else {
                float u = unter;
                if (FRMAnzeigen)
                    u = SetzeRM(Z, box(t[0].X, unter, TonRechts(t[4]))) + 5;
                // Here both texts span the group, the per-100 line below the reference sentence.
                B = SetzeP100(Z, box(t[0].X, u, TonRechts(t[4])), true, false);
            }
        }
    } else {
        // per 100: the label without value above the icons, or under them when asked
        if (FP100Lage == pglOben) {
            T = SetzeP100(Z, oben, false, false) + 5;
            B = FRMAnzeigen ? SetzeRM(Z, box(t[0].X, T + h + m, TonRechts(t[4]))) : T + h + m;
        } else {
            T = Y + 10;
            const float unter = T + h + m;
            const TGPRectF unterBox =
                FP100Lage == pglUnterET ? TGPRectF{t[0].X, unter, w, kTonTextHoehe} : box(t[0].X, unter, TonRechts(t[4]));
            B = SetzeP100(Z, unterBox, false, false);
            if (FRMAnzeigen)
                B = SetzeRM(Z, box(t[0].X, B + 5, TonRechts(t[4])));
        }
    }
    // The icons are moved last because their top is known only once the texts above have been
    // measured; until here just their X and width were used.
    moveTo(T);
    return B;
}

void TFeldNWKTonne::DrawTonnen(TMyGraphics* Graphics, const TGPRectF& R)
{
    const float w = FTönBreite, g = FTönAbstand;
    const float h = FTönDarstArt == tdaEnergieKombi ? FTönHöhe * 1.666f : FTönHöhe;
    // A size that is not finite ends the drawing before anything is painted or recorded, so
    // FBlock, FIcons and FTextBounds keep their former values.
    for (const float v : {w, h, g, FZusAbstand, FUmrAbstandO, FUmrAbstandL, FUmrAbstandR, FUmrAbstandU})
        if (!std::isfinite(v))
            return;
    TZeichnung Z;
    Z.G = Graphics;
    Z.H = h;
    Z.N = FTönDarstArt == tdaEnergie2 ? 2 : FTönDarstArt == tdaGruppe5 ? 5 : FTönDarstArt == tdaGruppe6 ? 6 : 1;
    // Six icons of 160 with gaps of 100 take 960 + 500 = 1460; the extra distance behind the first
    // icon, 100 by default, makes it 1560.
    float W = Z.N * w + (Z.N - 1) * g;
    if (FTönDarstArt == tdaGruppe6)
        W += FZusAbstand;
    const float Lw = FUmrahmung && FUmrLinie ? FUmrForm->Breite() : 0;
    // Centred on R without a limit: a block wider than R sticks out equally on both sides. The top
    // is fixed, so additional height goes downwards.
    const float X = R.X + (R.Width - W) / 2, Y = R.Y + FUmrAbstandO + Lw;
    for (int i = 0; i < Z.N; ++i) {
        float x = X + i * (w + g);
        if (FTönDarstArt == tdaGruppe6 && i > 0)
            x += FZusAbstand;
        Z.Tön[i] = TGPRectF{x, Y, w, h};
    }
    // The gap under the icons grows with the width of their shadow, but is at least 5.
    Z.M = FTönSchatten->Art() == saKeine ? 5.0f : std::max(5.0f, FTönSchatten->Breite());
    const float B = Layout(Z, Y);
    const float links = X - FUmrAbstandL - Lw;
    // The height can be computed only after Layout. Sideways, distances of 50 and a line of 5
    // around two icons (W = 420) give a width of 530.
    const TGPRectF O{links, R.Y, X + W + FUmrAbstandR + Lw - links, B + FUmrAbstandU + Lw + 10 - R.Y};
    FBlock = O;
    FIcons.assign(Z.Tön, Z.Tön + Z.N);
    FTextBounds = {Z.PortFarbe ? TonBounds(Z.PortPath) : TGPRectF{}, Z.RMFarbe ? TonBounds(Z.RMPath) : TGPRectF{},
                   Z.P100Farbe ? TonBounds(Z.P100Path) : TGPRectF{}};

    if (FUmrahmung) {
        // Painted from back to front: field shadow, fill, outline, icon shadows, icons, texts.
        // Moving the fill behind the outline's Draw would let it cover the line.
        if (FSchatten->Art() != saKeine)
            FSchatten->Paint(Graphics, FUmrForm->GetOuterPath(O, true), FAngle);
        if (FUmrLinie || FUmrFüllung->DoFill()) {
            if (FUmrFüllung->DoFill()) {
                const TGPRectF fill = FUmrLinie ? FUmrForm->GetOuterRect(O) : O;
                // A clone, so the path used for filling belongs to this block and not to the form.
                std::unique_ptr<TGPGraphicsPath> path(
                    (FUmrFüllInnen ? FUmrForm->GetInnerPath(O, true) : FUmrForm->GetOuterPath(O, true))->Clone());
                FUmrFüllung->FillPath(Graphics, fill, path.get());
            }
            if (FUmrLinie)
                FUmrForm->Draw(Graphics, O, false, true);
        }
    }
    if (FTönSchatten->Art() != saKeine) {
        // The outlines of all icons are collected in one path, so the shadow is painted in a
        // single call.
        TGPGraphicsPath schatten;
        TRahmenInfos* form = FTönRahmenZeigen ? FTönRahmen.get() : FTönForm.get();
        for (int i = 0; i < Z.N; ++i)
            schatten.AddPath(form->GetOuterPath(Z.Tön[i], true), false);
        FTönSchatten->Paint(Graphics, &schatten, FAngle);
    }
    DrawInhalt(Z);
    for (auto [path, font] : {std::pair{&Z.PortPath, Z.PortFarbe}, std::pair{&Z.RMPath, Z.RMFarbe},
                              std::pair{&Z.P100Path, Z.P100Farbe}})
        if (font) {
            SharedBrush->SetColor(font->CurrentColor(*FFontInfo));
            Graphics->FillPath(SharedBrush, path);
        }
}

TGPRectF TFeldNWKTonne::Hintergrund(TMyGraphics* G, const TGPRectF& I, std::unique_ptr<TGPGraphicsPath>& P)
{
    TGPRectF N = I;
    if (FTönRahmenZeigen)
        FTönRahmen->Draw(G, I, FTönForm.get(), N, false, true);
    if (FTönRahLinie)
        N = FTönForm->GetOuterRect(N);
    P.reset(FTönForm->GetInnerPath(N, true)->Clone());
    if (FTönFüllung->DoFill())
        FTönFüllung->FillPath(G, N, P.get());
    return N;
}

void TFeldNWKTonne::FormLinie(TMyGraphics* G, const TGPGraphicsPath* P)
{
    if (FTönRahLinie)
        FTönForm->Draw(G, P);
}

void TFeldNWKTonne::ZweiHälften(TMyGraphics* G, const TGPRectF& I, const QString& Oben, const QString& Unten_,
                                const TFontInfo* FontOben, const TFontInfo* FontUnten, bool Trenner)
{
    std::unique_ptr<TGPGraphicsPath> P;
    const TGPRectF N = Hintergrund(G, I, P);
    const TGPRectF o{N.X, N.Y, N.Width, N.Height / 2};
    DirectText(G, Oben, o, FontOben);
    DirectText(G, Unten_, TGPRectF{o.X, o.Y + N.Height / 2, o.Width, o.Height}, FontUnten);
    if (Trenner) {
        SetSharedPen(0xFF000000u, 3.0f);
        G->DrawLine(SharedPen, N.X, N.Y + N.Height / 2, N.X + N.Width, N.Y + N.Height / 2);
    }
    FormLinie(G, P.get());
}

// Adds the shape to S and returns its rectangle. For tpfBereich S stays empty, and NährIcon fills
// the area and draws its upper edge itself.
TGPRectF TFeldNWKTonne::ProzBereich(const TGPRectF& N, TGPGraphicsPath2& S) const
{
    // Half the line width is taken off on each side, so the drawn line ends at the nominal size:
    // 150 x 100 with a line of 5 becomes a path of 145 x 95.
    const float d = FProzLinie ? FProzLDicke / 2 : 0;
    const auto deflate = [d](TGPRectF A) { return TGPRectF{A.X + d, A.Y + d, A.Width - 2 * d, A.Height - 2 * d}; };
    if (FProzForm == tpfBereich)
        return TGPRectF{N.X, N.Y + N.Height * 0.666f, N.Width, N.Height / 3};
    if (FProzForm == tpfAngepasst) {
        TFormTyp form = FTönForm->Form()->Form();
        float a = N.Height / 3;
        if (form == ftOval)
            a = std::min(N.Width, N.Height);
        else if (form == ftKissen || form == ftZylinder) {
            if (FTönForm->AusbuchtungU() != 0)
                a = 2 * FTönForm->AusbuchtungU();
            else
                form = ftRechteck;
        }
        const float st = FProzFormSteg;
        const TGPRectF A = deflate(TGPRectF{N.X + st, TonUnten(N) - st - a, N.Width - 2 * st, a});
        switch (form) {
        case ftRechteck: S.AddRectangle(A); break;
        case ftRoundRect: S.AddRoundRect(A); break;
        case ftAchteck: S.AddOctagon(A); break;
        case ftOval:
        case ftZylinder: S.AddEllipse(A); break;
        case ftKissen: AddLinseTo(&S, A); break;
        default: break;
        }
        return A;
    }
    const float bw = FProzFormBreite, bh = FProzForm == tpfKreis ? bw : FProzFormHöhe;
    // FProzFormLage is the distance of the shape's centre from the lower edge. With height 100 and
    // position 40 it reaches from 90 above the edge to 10 below it; the clip in NährIcon cuts off
    // what sticks out.
    const TGPRectF A = deflate(TGPRectF{N.X + (N.Width - bw) / 2, TonUnten(N) - bh / 2 - FProzFormLage, bw, bh});
    switch (FProzForm) {
    case tpfRechteck: S.AddRectangle(A); break;
    case tpfAbgerundet: S.AddRoundRect(A); break;
    case tpfAchteck: S.AddOctagon(A); break;
    case tpfKreis:
    case tpfEllipse: S.AddEllipse(A); break;
    case tpfOval: S.AddOval(A); break;
    case tpfTonne: S.AddTon(A); break;
    case tpfLinse: AddLinseTo(&S, A); break;
    default: break;
    }
    return A;
}

void TFeldNWKTonne::NährIcon(TMyGraphics* G, const TGPRectF& I, const TNWKAngabeBasis* E, bool Port)
{
    const TNWKInfos* Werte = NWKInfosFor(this);
    // Without a value nothing is painted, not even the background, so the icon's place stays
    // blank.
    if (!E)
        return;
    std::unique_ptr<TGPGraphicsPath> P;
    const TGPRectF N = Hintergrund(G, I, P);
    // Recognised by comparing pointers with the energy entry of the field's data. Energy per 100
    // has no percentage area, and its value stands in the middle third.
    const bool energie100 = !Port && Werte && E == Werte->AngEnergie();
    TGPRectF A{N.X, N.Y + N.Height * 0.666f, N.Width, N.Height / 3};
    if (FProzForm != tpfKeine && !energie100) {
        TGPGraphicsPath2 S;
        A = ProzBereich(N, S);
        const float st = FProzFormSteg;
        // The clip path is raised by the web width, which leaves a strip of that height free at
        // the lower edge. P has to be moved back afterwards, because FormLinie draws along it.
        TGPMatrix hoch;
        hoch.Translate(0, -st);
        if (st > 0)
            P->Transform(&hoch);
        // Saved before clipping and restored after it; otherwise the texts and the outline that
        // follow would be clipped as well.
        const GraphicsState state = G->Save();
        G->SetClip(P.get(), CombineModeIntersect);
        SetSharedPen(FProzLFarbe, FProzLDicke);
        if (FProzForm == tpfBereich) {
            if (FProzFüllung->DoFill())
                FProzFüllung->Fill(G, TGPRectF{A.X + st, A.Y, A.Width - 2 * st, A.Height});
            if (FProzLinie)
                G->DrawLine(SharedPen, A.X, A.Y, TonRechts(A), A.Y);
        } else {
            if (FProzFüllung->DoFill())
                FProzFüllung->FillPath(G, A, &S);
            if (FProzLinie)
                G->DrawPath(SharedPen, &S);
        }
        if (FProzForm != tpfAngepasst && st > 0)
            A.Y -= st;
        G->Restore(state);
        if (st > 0) {
            TGPMatrix runter;
            runter.Translate(0, st);
            P->Transform(&runter);
        }
    }
    Format();
    DirectText(G, E->GetAngabe(NWKStdSprache), TGPRectF{N.X, N.Y + 10, N.Width, N.Height / 3}, FBezFont.get());
    const QString a = Port ? E->AngabePortion() : E->Angabe100();
    const QString q = Port ? E->AngRMPortProz() : E->AngRM100Proz();
    const TGPRectF mitte{N.X, N.Y + N.Height / 3, N.Width, N.Height / 3};
    if (energie100) {
        DirectText(G, a, mitte, FWertFont.get());
    } else if (FWertInProzBer) {
        FSFormat->SetLineAlignment(StringAlignmentFar);
        DirectText(G, a, TGPRectF{A.X, A.Y, A.Width, A.Height / 2}, FWertFont.get());
        FSFormat->SetLineAlignment(StringAlignmentNear);
        TGPStringFormat* f = FSFormat.get();
        const QString text = q.isEmpty() ? q : q + QLatin1Char('*');
        TGPRectF unten{A.X, A.Y + A.Height / 2, A.Width, A.Height / 2};
        const TFontInfo pf(*FProzFont, *FFontInfo);
        // Written out here because DirectText calls Format, which would set the line alignment
        // back to centre. The percentage is to hang from the top of the lower half.
        if (!text.isEmpty()) {
            TGPGraphicsPath path;
            path.AddString(text, int32_t(text.size()), pf.FontFamily(), pf.GPStyle(), pf.SizeMM(), unten, f);
            SharedBrush->SetColor(pf.Color());
            G->FillPath(SharedBrush, &path);
        }
        Format();
    } else {
        DirectText(G, a, mitte, FWertFont.get());
        // The asterisks are added only to an existing percentage, so a missing one does not leave
        // them standing alone.
        DirectText(G, q.isEmpty() ? q : q + TonSterne(FProzSterne), A, FProzFont.get());
    }
    FormLinie(G, P.get());
}

void TFeldNWKTonne::DrawInhalt(TZeichnung& Z)
{
    const TNWKInfos* Werte = NWKInfosFor(this);
    TMyGraphics* G = Z.G;
    const TNWKAngabeBasis* E = Werte ? Werte->AngEnergie() : nullptr;
    const QString einheit = Werte ? Werte->GetMengenEinheit() : QStringLiteral("g");
    const QString pro100 = QStringLiteral("pro 100") + einheit;
    Format();
    switch (FTönDarstArt) {
    case tdaEnergie100:
        if (E)
            ZweiHälften(G, Z.Tön[0], E->GetBezeichnung(NWKStdSprache) + kTonUmbruch + pro100 + QLatin1Char(':'),
                        E->Angabe100(), FBezFont.get(), FWertFont.get(), false);
        break;
    case tdaEnergiePort:
        NährIcon(G, Z.Tön[0], E, true);
        break;
    case tdaEnergieVert:
        if (E)
            ZweiHälften(G, Z.Tön[0], QStringLiteral("pro Portion") + kTonUmbruch + E->AngabePortion(),
                        E->Angabe100() + kTonUmbruch + pro100, FWertFont.get(), FWertFont.get(), true);
        break;
    case tdaEnergieHorz: {
        std::unique_ptr<TGPGraphicsPath> P;
        const TGPRectF& I = Z.Tön[0];
        const TGPRectF N = Hintergrund(G, I, P);
        // The icon is split 60 to 40 between value and percentage: a width of 160 gives 96 and 64.
        // The percentage area is clipped to the inner path, so it follows the icon's outline.
        const TGPRectF wert{I.X, I.Y, I.Width * 0.6f, I.Height};
        const TGPRectF proz{TonRechts(wert), I.Y, I.Width * 0.4f, I.Height};
        if (FProzLinie || FProzFüllung->DoFill()) {
            const GraphicsState state = G->Save();
            G->SetClip(P.get(), CombineModeIntersect);
            if (FProzFüllung->DoFill())
                FProzFüllung->Fill(G, proz);
            if (FProzLinie) {
                SetSharedPen(FProzLFarbe, FProzLDicke);
                G->DrawLine(SharedPen, proz.X, proz.Y, proz.X, TonUnten(proz));
            }
            G->Restore(state);
        }
        if (E) {
            DirectText(G, E->AngabePortion(), wert, FWertFont.get());
            const QString q = E->AngRMPortProz();
            DirectText(G, q.isEmpty() ? q : q + TonSterne(FProzSterne), proz, FProzFont.get());
        }
        if (FTönRahLinie)
            FTönForm->Draw(G, N, false, true);
        break;
    }
    case tdaEnergieKombi:
        break;
    case tdaEnergie2:
        NährIcon(G, Z.Tön[0], E, false);
        NährIcon(G, Z.Tön[1], E, true);
        break;
    case tdaGruppe5:
    case tdaGruppe6: {
        if (!Werte)
            break;
        // The six-icon group puts energy per 100 in front, so energy appears twice. The index
        // advances for a missing value too, which keeps the others in their places; it ends at
        // Z.N, 6 or 5.
        int i = 0;
        if (FTönDarstArt == tdaGruppe6)
            NährIcon(G, Z.Tön[i++], E, false);
        const bool port = FTönDarstArt == tdaGruppe6 || FPortAngaben;
        for (const TNWKAngabeBasis* e : {Werte->AngEnergie(), Werte->AngFett(), Werte->AngFettGesFS(),
                                         Werte->AngZucker(), Werte->AngSalz()})
            NährIcon(G, Z.Tön[i++], e, port);
        break;
    }
    }
}

TGPSizeF TFeldNWKTonne::ContentSize()
{
    // Held for the whole call, since measuring draws for real and changes the record of the last
    // drawing for a while.
    std::lock_guard lock(RenderLock());
    // The count guards the first call, when no key exists yet. After that an equal key returns the
    // stored size without drawing.
    if (FContentMeasures > 0 && ContentKey() == FContentKey)
        return FContentSize;
    FContentSize = MeasureContent();
    ++FContentMeasures;
    FContentKey = ContentKey();
    return FContentSize;
}

TGPSizeF TFeldNWKTonne::MeasureContent()
{
    // DrawTonnen overwrites these three, so they are kept here and put back before any return
    // below.
    const TGPRectF block = FBlock;
    const std::vector<TGPRectF> icons = FIcons;
    const std::array<TGPRectF, 3> texts = FTextBounds;
    // A drawing on a scratch bitmap places the block and its texts.
    TGPBitmap scratch(1, 1, PixelFormat32bppARGB);
    TMyGraphics g(&scratch);
    const TGPRectF field{0, 0, Width(), Height()};
    TGPRectF r = field;
    AdjustInnerRect(r);
    DrawTonnen(&g, r);
    float left = FBlock.X, top = r.Y, right = TonRechts(FBlock), bottom = TonUnten(FBlock);
    for (const TGPRectF& t : FTextBounds)
        if (t.Width > 0 && t.Height > 0) {
            left = std::min(left, t.X);
            top = std::min(top, t.Y);
            right = std::max(right, TonRechts(t));
            bottom = std::max(bottom, TonUnten(t));
        }
    FBlock = block;
    FIcons = icons;
    FTextBounds = texts;
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom))
        return {0, 0};
    // The block stands centred: its wider half decides the width.
    const float middle = r.X + r.Width / 2;
    // With the middle at 500 and edges at 200 and 700 the halves are 300 and 200, so 600 are
    // needed; the margin AdjustInnerRect takes off is added again. Rounding up keeps the result
    // from falling short.
    return {std::ceil(2 * std::max(middle - left, right - middle) + field.Width - r.Width),
            std::ceil(bottom - top + field.Height - r.Height)};
}

void TFeldNWKTonne::FitToContent()
{
    const TGPSizeF need = ContentSize();
    if (need.Width <= 0 || need.Height <= 0)
        return;
    // Remembers the size once, before the first change. A field of width 800 that needs 1560 grows
    // to 1560, and when it later needs 700 it returns to 800, not to 700.
    if (FFitWidth < 0) {
        FFitWidth = Width();
        FFitHeight = Height();
    }
    SetWidth(std::max(need.Width, FFitWidth));
    SetHeight(std::max(need.Height, FFitHeight));
}

// True means that the notice was painted and the caller must not draw the icons. Both dimensions
// have to suffice, within TooSmallSlack; when they do, an earlier notice is cleared.
bool TFeldNWKTonne::PaintTooSmall(TMyGraphics* Graphics)
{
    const TGPSizeF need = ContentSize();
    if (FRelRect.Width + TooSmallSlack >= need.Width && FRelRect.Height + TooSmallSlack >= need.Height) {
        SetShortenedNotice({});
        return false;
    }
    DrawTooSmallNotice(Graphics, *FFontInfo, QStringLiteral("Symbole und Texte abgeschnitten"), need);
    return true;
}

void TFeldNWKTonne::Paint(TMyGraphics* Graphics)
{
    PaintFrame(Graphics, [this](TMyGraphics* G) {
        if (PaintTooSmall(G))
            return;
        TGPRectF r = FRelRect;
        AdjustInnerRect(r);
        DrawTonnen(G, r);
    });
}

void TFeldNWKTonne::PaintOnBitmap(TMyGraphics* Graphics)
{
    if (!Graphics)
        return;
    // The base class paints first, so the notice or the icons lie on top of it.
    TFeldFlaeche::PaintOnBitmap(Graphics);
    if (PaintTooSmall(Graphics))
        return;
    TGPRectF r = FRelRect;
    AdjustInnerRect(r);
    DrawTonnen(Graphics, r);
}
