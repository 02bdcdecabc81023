// What the grid and the guide lines ask of the design canvas window.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

class TDesignWindow
{
public:
    virtual ~TDesignWindow() = default;
    // The visible part of the layout in document units.
    virtual TGPRectF GetVisibleRect() const = 0;
    // The zoom in percent; 100 is 1:1.
    virtual float Zoom() const = 0;
};
