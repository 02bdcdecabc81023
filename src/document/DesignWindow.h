// What the grid and the guide lines ask of the design canvas window.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

class TCanvas;

class TDesignWindow
{
public:
    virtual ~TDesignWindow() = default;
    // The visible part of the layout in document units.
    virtual TGPRectF GetVisibleRect() const = 0;
    // The zoom in percent; 100 is 1:1.
    virtual float Zoom() const = 0;

    // What the design painter asks besides.
    // The part of the sheet the window shows, in screen pixels of the sheet at the zoom.
    virtual TRect VisibleSheetRect() const { return {}; }
    // The ruler origin in millimetres.
    virtual float OriginX() const { return 0; }
    virtual float OriginY() const { return 0; }
    // The canvas of the visible part: its pixel (0, 0) shows the sheet's pixel at the corner
    // of VisibleSheetRect. None while the window cannot be painted.
    virtual TCanvas* GetLayoutCanvas() { return nullptr; }
    // Asks for a repaint of the layout.
    virtual void LayoutUpdate() {}
};
