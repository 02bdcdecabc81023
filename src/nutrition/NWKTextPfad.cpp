// Text outlines of the nutrition table that remember their texts.

#include "nutrition/NWKTextPfad.h"

#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"

#include <algorithm>

TNWKTextPfad::TNWKTextPfad() = default;

TNWKTextPfad::~TNWKTextPfad() = default;

void TNWKTextPfad::AddText(const QString& Text, const TGPRectF& R, const TFontInfo& Font,
                           const TGPStringFormat& Format)
{
    const int32_t vorher = GetPointCount();
    AddString(Text, int32_t(Text.size()), Font.FontFamily(), Font.GPStyle(), Font.SizeMM(), R, &Format);
    FTextPunkte += GetPointCount() - vorher;
    if (Text.isEmpty() || !Font.FontFamily())
        return;
    FTexte.push_back(TText{Text, *Font.FontFamily(), Font.GPStyle(), Font.SizeMM(), R,
                           std::make_shared<const TGPStringFormat>(&Format)});
}

void TNWKTextPfad::AddTexte(const TNWKTextPfad& Other)
{
    const int32_t vorher = GetPointCount();
    AddPath(&Other, false);
    FTextPunkte += std::min(Other.FTextPunkte, GetPointCount() - vorher);
    FTexte.insert(FTexte.end(), Other.FTexte.begin(), Other.FTexte.end());
}

TStatus TNWKTextPfad::Translate(float DeltaX, float DeltaY)
{
    for (TText& T : FTexte) {
        T.R.X += DeltaX;
        T.R.Y += DeltaY;
    }
    return TGPGraphicsPath::Translate(DeltaX, DeltaY);
}

TStatus TNWKTextPfad::Reset()
{
    FTexte.clear();
    FTextPunkte = 0;
    return TGPGraphicsPath::Reset();
}

void TNWKTextPfad::Fill(TMyGraphics* Graphics, const TGPBrush* Brush, float DeltaX, float DeltaY) const
{
    if (!Graphics || !Brush || GetPointCount() == 0)
        return;
    if (!FTexte.empty() && FTextPunkte == GetPointCount() && Graphics->KeepsTextAsGlyphs(*Brush)) {
        for (const TText& T : FTexte) {
            const TGPFont font(&T.Family, T.Em, T.Style, UnitWorld);
            Graphics->DrawString(T.Text, int32_t(T.Text.size()), &font,
                                 TGPRectF{T.R.X + DeltaX, T.R.Y + DeltaY, T.R.Width, T.R.Height},
                                 T.Format.get(), Brush);
        }
        return;
    }
    if (DeltaX == 0 && DeltaY == 0) {
        Graphics->FillPath(Brush, this);
        return;
    }
    std::unique_ptr<TGPGraphicsPath> copy(Clone());
    copy->Translate(DeltaX, DeltaY);
    Graphics->FillPath(Brush, copy.get());
}
