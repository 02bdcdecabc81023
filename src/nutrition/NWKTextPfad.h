#pragma once

// The outline of the nutrition table's texts together with the texts it was laid out from: a
// device that keeps text (a PDF page) gets the texts as text at the places of their outlines.

#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

class TFontInfo;
class TGPBrush;
class TMyGraphics;

class TNWKTextPfad : public TGPGraphicsPath
{
public:
    TNWKTextPfad();
    ~TNWKTextPfad() override;

    // Adds the outline of Text laid out in R and keeps the text.
    void AddText(const QString& Text, const TGPRectF& R, const TFontInfo& Font,
                 const TGPStringFormat& Format);
    // Adds the outlines and texts of Other.
    void AddTexte(const TNWKTextPfad& Other);
    TStatus Translate(float DeltaX, float DeltaY);
    TStatus Reset();
    int32_t TextCount() const { return int32_t(FTexte.size()); }

    // Fills the outlines moved by (DeltaX, DeltaY); a device that keeps text in Brush gets the texts.
    void Fill(TMyGraphics* Graphics, const TGPBrush* Brush, float DeltaX = 0, float DeltaY = 0) const;

private:
    struct TText
    {
        QString Text;
        TGPFontFamily Family;
        int32_t Style = 0;
        float Em = 0;
        TGPRectF R;
        std::shared_ptr<const TGPStringFormat> Format;
    };
    std::vector<TText> FTexte;
    // the points the texts' outlines brought: with other figures the outlines are filled
    int32_t FTextPunkte = 0;
};
