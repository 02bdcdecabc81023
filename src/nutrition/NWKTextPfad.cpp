// Texts of the nutrition table that build their outlines when asked.

#include "nutrition/NWKTextPfad.h"

#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"

#include <algorithm>
#include <atomic>

namespace {
// Shared by all instances, hence atomic.
std::atomic<int64_t> NWKUmrisseGebaut{0};
}

TNWKTextPfad::TNWKTextPfad() = default;

TNWKTextPfad::~TNWKTextPfad() = default;

int64_t TNWKTextPfad::UmrisseGebaut()
{
    return NWKUmrisseGebaut.load();
}

// Adds up the recorded moves: an X of 10 with moves of 2 and 3 gives 15. The size stays as it was.
TGPRectF TNWKTextPfad::TText::Verschoben() const
{
    TGPRectF r = R;
    for (const TGPPointF& Zug : Zuege) {
        r.X += Zug.X;
        r.Y += Zug.Y;
    }
    return r;
}

void TNWKTextPfad::AddBox(float X0, float Y0, float X1, float Y1)
{
    // The first box is taken over as it is, because Reset leaves old corner values behind that min
    // and max would otherwise mix in.
    if (FLeer) {
        FLeer = false;
        FX0 = X0;
        FY0 = Y0;
        FX1 = X1;
        FY1 = Y1;
        return;
    }
    FX0 = std::min(FX0, X0);
    FY0 = std::min(FY0, Y0);
    FX1 = std::max(FX1, X1);
    FY1 = std::max(FY1, Y1);
}

void TNWKTextPfad::AddText(const QString& Text, const TGPRectF& R, const TFontInfo& Font,
                           const TGPStringFormat& Format)
{
    if (Text.isEmpty() || !Font.FontFamily())
        return;
    TGPRectF box;
    TGPPointF ende;
    int32_t punkte = 0;
    // Measures the text without building its outline. A text that yields no points is dropped, so
    // it affects neither the bounds nor FTexte.
    if (TGPGraphicsPath::StringBounds(Text, Font.FontFamily(), Font.GPStyle(), Font.SizeMM(), R, &Format, &box,
                                      &punkte, &ende) != Ok ||
        punkte == 0)
        return;
    FPunkte += punkte;
    AddBox(box.X, box.Y, ende.X, ende.Y);
    // A cached outline lacks the new text, so it is discarded and rebuilt on the next request.
    FUmriss.reset();
    // Makes its own format object, so the caller's may go away; copies made by AddTexte share it.
    // The list of moves starts empty, as earlier translations don't apply to a text added later.
    FTexte.push_back(TText{Text, *Font.FontFamily(), Font.GPStyle(), Font.SizeMM(), R,
                           std::make_shared<const TGPStringFormat>(&Format), {}});
}

void TNWKTextPfad::AddTexte(const TNWKTextPfad& Other)
{
    // Without points the other box may hold stale corners and must not be merged.
    if (Other.FPunkte == 0)
        return;
    FPunkte += Other.FPunkte;
    AddBox(Other.FX0, Other.FY0, Other.FX1, Other.FY1);
    FUmriss.reset();
    FTexte.insert(FTexte.end(), Other.FTexte.begin(), Other.FTexte.end());
}

void TNWKTextPfad::Translate(float DeltaX, float DeltaY)
{
    for (TText& T : FTexte)
        T.Zuege.push_back(TGPPointF{DeltaX, DeltaY});
    if (!FLeer) {
        FX0 += DeltaX;
        FX1 += DeltaX;
        FY0 += DeltaY;
        FY1 += DeltaY;
    }
    // An outline already built is moved along; one built later replays the recorded moves instead.
    if (FUmriss)
        FUmriss->Translate(DeltaX, DeltaY);
}

void TNWKTextPfad::Reset()
{
    FTexte.clear();
    FPunkte = 0;
    FLeer = true;
    FUmriss.reset();
}

TGPRectF TNWKTextPfad::Bounds() const
{
    if (FLeer)
        return TGPRectF{};
    // Subtracts in double and rounds once to float.
    return TGPRectF{FX0, FY0, float(double(FX1) - FX0), float(double(FY1) - FY0)};
}

void TNWKTextPfad::GetBounds(TGPRectF* Bounds) const
{
    if (Bounds)
        *Bounds = this->Bounds();
}

// Builds the outline on first use and caches it. The reference holds until AddText, AddTexte or
// Reset discards the outline.
const TGPGraphicsPath& TNWKTextPfad::Umriss() const
{
    if (!FUmriss) {
        FUmriss = std::make_unique<TGPGraphicsPath>();
        for (const TText& T : FTexte) {
            if (T.Zuege.empty()) {
                FUmriss->AddString(T.Text, int32_t(T.Text.size()), &T.Family, T.Style, T.Em, T.R, T.Format.get());
                continue;
            }
            // A moved text gets a path of its own, since translating FUmriss would also shift the
            // texts already in it.
            TGPGraphicsPath text;
            text.AddString(T.Text, int32_t(T.Text.size()), &T.Family, T.Style, T.Em, T.R, T.Format.get());
            for (const TGPPointF& Zug : T.Zuege)
                text.Translate(Zug.X, Zug.Y);
            FUmriss->AddPath(&text, false);
        }
        if (!FTexte.empty())
            ++NWKUmrisseGebaut;
    }
    return *FUmriss;
}

void TNWKTextPfad::Fill(TMyGraphics* Graphics, const TGPBrush* Brush, float DeltaX, float DeltaY) const
{
    if (!Graphics || !Brush || FPunkte == 0)
        return;
    // Here the texts are drawn as strings at their moved positions, so no outline is built and the
    // counter stays unchanged.
    if (Graphics->KeepsTextAsGlyphs(*Brush)) {
        for (const TText& T : FTexte) {
            // UnitWorld makes the font read T.Em in the same units as the layout rectangle.
            const TGPFont font(&T.Family, T.Em, T.Style, UnitWorld);
            const TGPRectF r = T.Verschoben();
            Graphics->DrawString(T.Text, int32_t(T.Text.size()), &font,
                                 TGPRectF{r.X + DeltaX, r.Y + DeltaY, r.Width, r.Height}, T.Format.get(), Brush);
        }
        return;
    }
    if (DeltaX == 0 && DeltaY == 0) {
        Graphics->FillPath(Brush, &Umriss());
        return;
    }
    // Moves a copy, so the cached outline keeps its place and repeated calls with an offset don't
    // add up.
    std::unique_ptr<TGPGraphicsPath> copy(Umriss().Clone());
    copy->Translate(DeltaX, DeltaY);
    Graphics->FillPath(Brush, copy.get());
}
