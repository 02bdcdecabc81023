// The previews of a picture painted on a widget.
#pragma once

#include "platform/win/WinTypes.h"

class QImage;
class QWidget;
class TGPBitmap;
class TGPImageAttributes;

// Paints Bitmap fitted and centred into Box over a checkerboard, through
// Attributes when given; without a bitmap "Kein Bild verfügbar!" and False.
// ScaleX and ScaleY are the client size over the bitmap's size (1 without one).
// Called from Box's paint event.
bool PaintBoxDrawBitmap(QWidget* Box, TGPBitmap* Bitmap, TGPImageAttributes* Attributes);
bool PaintBoxDrawBitmap(QWidget* Box, TGPBitmap* Bitmap, TGPImageAttributes* Attributes, double& ScaleX,
                        double& ScaleY);
// As PaintBoxDrawBitmap; Target is where the bitmap went (the client area without one).
bool PaintBoxDrawBitmapFit(QWidget* Box, TGPBitmap* Bitmap, TGPImageAttributes* Attributes, TRect& Target);
// As above; Shown receives the off-screen picture copied to the box.
bool PaintBoxDrawBitmap(QWidget* Box, TGPBitmap* Bitmap, TGPImageAttributes* Attributes, QImage& Shown);
bool PaintBoxDrawBitmapFit(QWidget* Box, TGPBitmap* Bitmap, TGPImageAttributes* Attributes, TRect& Target,
                           QImage& Shown);
