#pragma once

// The nutrition table's texts as laid out: their bounds are measured from the glyph boxes, their
// outlines are built only when a device draws them as paths; a device that keeps text (a PDF page)
// gets the texts as text.

#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

class TFontInfo;
class TGPBrush;
class TMyGraphics;

class TNWKTextPfad
{
public:
    TNWKTextPfad();
    ~TNWKTextPfad();
    TNWKTextPfad(const TNWKTextPfad&) = delete;
    TNWKTextPfad& operator=(const TNWKTextPfad&) = delete;

    // Adds Text laid out in R.
    void AddText(const QString& Text, const TGPRectF& R, const TFontInfo& Font,
                 const TGPStringFormat& Format);
    // Adds the texts of Other.
    void AddTexte(const TNWKTextPfad& Other);
    void Translate(float DeltaX, float DeltaY);
    void Reset();
    int32_t TextCount() const { return int32_t(FTexte.size()); }
    // The points the outlines have (0: nothing to draw) and their bounds, without building them.
    int32_t GetPointCount() const { return FPunkte; }
    void GetBounds(TGPRectF* Bounds) const;
    TGPRectF Bounds() const;

    // The outlines, built on the first call.
    const TGPGraphicsPath& Umriss() const;

    // Fills the outlines moved by (DeltaX, DeltaY); a device that keeps text in Brush gets the texts.
    void Fill(TMyGraphics* Graphics, const TGPBrush* Brush, float DeltaX = 0, float DeltaY = 0) const;

    // How many times outlines were built, for all paths of the process.
    static int64_t UmrisseGebaut();

private:
    struct TText
    {
        QString Text;
        TGPFontFamily Family;
        int32_t Style = 0;
        float Em = 0;
        TGPRectF R; // as laid out
        std::shared_ptr<const TGPStringFormat> Format;
        // the moves since, in their order: the outlines take them as the points of a path would
        std::vector<TGPPointF> Zuege;
        TGPRectF Verschoben() const;
    };
    std::vector<TText> FTexte;
    int32_t FPunkte = 0;
    // the smallest and largest coordinates of the outlines' points, when there are any
    bool FLeer = true;
    float FX0 = 0, FY0 = 0, FX1 = 0, FY1 = 0;
    mutable std::unique_ptr<TGPGraphicsPath> FUmriss;

    void AddBox(float X0, float Y0, float X1, float Y1);
};
