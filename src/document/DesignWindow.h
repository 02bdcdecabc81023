// What the grid and the guide lines ask of the design canvas window.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

class TCanvas;

// How a design window maps sheet coordinates to its pixels: pixel = Org + coordinate × Scale.
// Width and Height are the window's size in pixels.
struct TSheetMapping
{
    double ScaleX = 0;
    double ScaleY = 0;
    double OrgX = 0;
    double OrgY = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    double PixelX(double X) const { return OrgX + X * ScaleX; }
    double PixelY(double Y) const { return OrgY + Y * ScaleY; }
};

class TDesignWindow
{
public:
    virtual ~TDesignWindow() = default;
    // The visible part of the layout in document units.
    virtual TGPRectF GetVisibleRect() const = 0;
    // The zoom in percent; 100 is 1:1.
    virtual float Zoom() const = 0;

    // What the design painter asks besides.
    // The part of the sheet the window shows, in sheet coordinates; empty while nothing shows.
    virtual TRect VisibleSheetRect() const { return {}; }
    // Sheet coordinates to the window's pixels.
    virtual TSheetMapping SheetMapping() const { return {}; }
    // The ruler origin in millimetres.
    virtual float OriginX() const { return 0; }
    virtual float OriginY() const { return 0; }
    // The canvas the layout is painted on, its painter mapping sheet coordinates to the
    // window's pixels (SheetMapping) and clipped to the sheet. None while the window cannot
    // be painted.
    virtual TCanvas* GetLayoutCanvas() { return nullptr; }
    // Asks for a repaint of the layout.
    virtual void LayoutUpdate() {}
};
