// Texts of the nutrition table that build their outlines when asked.

#include "nutrition/NWKTextPfad.h"

#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"

#include <algorithm>
#include <atomic>

namespace {
std::atomic<int64_t> NWKUmrisseGebaut{0};
}

TNWKTextPfad::TNWKTextPfad() = default;

TNWKTextPfad::~TNWKTextPfad() = default;

int64_t TNWKTextPfad::UmrisseGebaut()
{
    return NWKUmrisseGebaut.load();
}

void TNWKTextPfad::AddBox(const TGPRectF& R)
{
    if (FX0 > FX1) {
        FX0 = R.X;
        FY0 = R.Y;
        FX1 = double(R.X) + R.Width;
        FY1 = double(R.Y) + R.Height;
        return;
    }
    FX0 = std::min(FX0, double(R.X));
    FY0 = std::min(FY0, double(R.Y));
    FX1 = std::max(FX1, double(R.X) + R.Width);
    FY1 = std::max(FY1, double(R.Y) + R.Height);
}

void TNWKTextPfad::AddText(const QString& Text, const TGPRectF& R, const TFontInfo& Font,
                           const TGPStringFormat& Format)
{
    if (Text.isEmpty() || !Font.FontFamily())
        return;
    TGPRectF box;
    int32_t punkte = 0;
    if (TGPGraphicsPath::StringBounds(Text, Font.FontFamily(), Font.GPStyle(), Font.SizeMM(), R, &Format, &box,
                                      &punkte) != Ok ||
        punkte == 0)
        return;
    FPunkte += punkte;
    AddBox(box);
    FUmriss.reset();
    FTexte.push_back(TText{Text, *Font.FontFamily(), Font.GPStyle(), Font.SizeMM(), R,
                           std::make_shared<const TGPStringFormat>(&Format)});
}

void TNWKTextPfad::AddTexte(const TNWKTextPfad& Other)
{
    if (Other.FPunkte == 0)
        return;
    FPunkte += Other.FPunkte;
    AddBox(Other.Bounds());
    FUmriss.reset();
    FTexte.insert(FTexte.end(), Other.FTexte.begin(), Other.FTexte.end());
}

void TNWKTextPfad::Translate(float DeltaX, float DeltaY)
{
    for (TText& T : FTexte) {
        T.R.X += DeltaX;
        T.R.Y += DeltaY;
    }
    if (FX0 <= FX1) {
        FX0 += DeltaX;
        FX1 += DeltaX;
        FY0 += DeltaY;
        FY1 += DeltaY;
    }
    if (FUmriss)
        FUmriss->Translate(DeltaX, DeltaY);
}

void TNWKTextPfad::Reset()
{
    FTexte.clear();
    FPunkte = 0;
    FX0 = FY0 = 1;
    FX1 = FY1 = 0;
    FUmriss.reset();
}

TGPRectF TNWKTextPfad::Bounds() const
{
    if (FX0 > FX1)
        return TGPRectF{};
    return TGPRectF{float(FX0), float(FY0), float(FX1 - FX0), float(FY1 - FY0)};
}

void TNWKTextPfad::GetBounds(TGPRectF* Bounds) const
{
    if (Bounds)
        *Bounds = this->Bounds();
}

const TGPGraphicsPath& TNWKTextPfad::Umriss() const
{
    if (!FUmriss) {
        FUmriss = std::make_unique<TGPGraphicsPath>();
        for (const TText& T : FTexte)
            FUmriss->AddString(T.Text, int32_t(T.Text.size()), &T.Family, T.Style, T.Em, T.R, T.Format.get());
        if (!FTexte.empty())
            ++NWKUmrisseGebaut;
    }
    return *FUmriss;
}

void TNWKTextPfad::Fill(TMyGraphics* Graphics, const TGPBrush* Brush, float DeltaX, float DeltaY) const
{
    if (!Graphics || !Brush || FPunkte == 0)
        return;
    if (Graphics->KeepsTextAsGlyphs(*Brush)) {
        for (const TText& T : FTexte) {
            const TGPFont font(&T.Family, T.Em, T.Style, UnitWorld);
            Graphics->DrawString(T.Text, int32_t(T.Text.size()), &font,
                                 TGPRectF{T.R.X + DeltaX, T.R.Y + DeltaY, T.R.Width, T.R.Height},
                                 T.Format.get(), Brush);
        }
        return;
    }
    if (DeltaX == 0 && DeltaY == 0) {
        Graphics->FillPath(Brush, &Umriss());
        return;
    }
    std::unique_ptr<TGPGraphicsPath> copy(Umriss().Clone());
    copy->Translate(DeltaX, DeltaY);
    Graphics->FillPath(Brush, copy.get());
}
