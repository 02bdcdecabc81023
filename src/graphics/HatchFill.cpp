/*
 * Paints hatches in one of three ways: a solid brush for HatchStyleSolid, a texture brush when the
 * pattern has to turn with the drawing, or else a plain hatch brush. The rectangle and path forms
 * make the same choice and share MakeHatchTextureBrush, while the canvas form wraps its handle and
 * goes through FillHatchRect.
 */
#include "graphics/HatchFill.h"

#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/Canvas.h"

std::unique_ptr<TGPTextureBrush> MakeHatchTextureBrush(THatchStyle style, ARGB foreColor, ARGB backColor,
                                                       bool turn90)
{
    // A GDI+ hatch repeats every 8 pixels, so one 8 x 8 tile joins without seams under
    // WrapModeTile.
    TGPBitmap tile(8, 8, PixelFormat32bppARGB);
    {
        // The inner scope ends the graphics object before the brush is built from the tile it
        // draws on.
        TGPGraphics g(&tile);
        const TGPHatchBrush hatch(style, foreColor, backColor);
        g.FillRectangle(&hatch, 0, 0, 8, 8);
    }
    auto brush = std::make_unique<TGPTextureBrush>(&tile, WrapModeTile);
    if (turn90)
        brush->RotateTransform(90);
    return brush;
}

void FillHatchRect(TGPGraphics* graphics, const TGPRectF& rect, THatchStyle style, ARGB foreColor,
                   ARGB backColor, bool rotatable, bool turn90)
{
    if (!graphics)
        return;
    if (style == HatchStyleSolid) {
        const TGPSolidBrush solid(foreColor == GPColor::Transparent ? backColor : foreColor);
        graphics->FillRectangle(&solid, rect);
    } else if (rotatable) {
        // turn90 takes effect in this branch only; the solid and plain hatch brushes ignore it.
        const auto texture = MakeHatchTextureBrush(style, foreColor, backColor, turn90);
        graphics->FillRectangle(texture.get(), rect);
    } else {
        const TGPHatchBrush hatch(style, foreColor, backColor);
        graphics->FillRectangle(&hatch, rect);
    }
}

void FillHatchPath(TGPGraphics* graphics, const TGPGraphicsPath* path, THatchStyle style, ARGB foreColor,
                   ARGB backColor, bool rotatable, bool turn90)
{
    if (!graphics || !path)
        return;
    if (style == HatchStyleSolid) {
        const TGPSolidBrush solid(foreColor);
        graphics->FillPath(&solid, path);
    } else if (rotatable) {
        const auto texture = MakeHatchTextureBrush(style, foreColor, backColor, turn90);
        graphics->FillPath(texture.get(), path);
    } else {
        const TGPHatchBrush hatch(style, foreColor, backColor);
        graphics->FillPath(&hatch, path);
    }
}

void FillHatchCanvas(TCanvas* canvas, const TRect& rect, THatchStyle style, ARGB foreColor, ARGB backColor)
{
    if (!canvas)
        return;
    TGPGraphics graphics(canvas->Handle());
    // The TRect is in pixels, so the page unit has to be pixels too, or GDI+ would scale the
    // coordinates.
    graphics.SetPageUnit(UnitPixel);
    const TGPRectF r{float(rect.Left), float(rect.Top), float(rect.Right - rect.Left),
                     float(rect.Bottom - rect.Top)};
    FillHatchRect(&graphics, r, style, foreColor, backColor, false, false);
}
