// The previews of the picture-source dialog: a bitmap fitted into a widget.
#include "pictures/ui/BildSchritte_PaintBox.h"

#include "pictures/BildSchritte.h"

#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/win/Canvas.h"

#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

bool PaintBoxDrawBitmap(QWidget* Box, TGPBitmap* Bitmap, TGPImageAttributes* Attributes)
{
    double scaleX, scaleY;
    return PaintBoxDrawBitmap(Box, Bitmap, Attributes, scaleX, scaleY);
}

namespace {

// Paints the preview; Target receives where the bitmap went.
bool PaintPreview(QWidget* Box, TGPBitmap* Bitmap, TGPImageAttributes* Attributes, TGPRect& Target,
                  QImage* Shown = nullptr)
{
    // The bitmap counts as present only when it is non-null and both sides are above zero. The
    // divisions in PaintBoxDrawBitmap rely on that answer.
    const int32_t w = Box->width(), h = Box->height();
    const TGPRect client{0, 0, w, h};
    const bool hasBitmap = Bitmap && Bitmap->GetWidth() > 0 && Bitmap->GetHeight() > 0;
    Target = hasBitmap
                 ? FitRect(TGPRect{0, 0, int32_t(Bitmap->GetWidth()), int32_t(Bitmap->GetHeight())}, client)
                 : client;
    // A box without area paints nothing and leaves Shown untouched, yet Target is already set and
    // the result still tells whether there is a bitmap.
    if (w <= 0 || h <= 0)
        return hasBitmap;
    // Everything is composed in this buffer first, so Shown can receive the same pixels that the
    // box gets.
    TBitmap buffer(w, h, pf32bit);
    {
        TMyGraphics graphics(buffer.Canvas(), true, true);
        if (hasBitmap) {
            graphics.FillRectangle(CheckerBrush, Target);
            graphics.DrawImage(Bitmap, Target, 0, 0, int32_t(Bitmap->GetWidth()),
                               int32_t(Bitmap->GetHeight()), UnitPixel, Attributes);
        } else {
            graphics.DrawString(QStringLiteral("Kein Bild verfügbar!"), ArialFamily, int32_t(8),
                                FontStyleBold, 0xFFFF0000, RectToRectF(client), StringAlignmentCenter,
                                StringAlignmentCenter);
        }
    }
    // The inner block has ended by now, so the graphics object is gone before the canvas is
    // released and the image is read.
    buffer.Canvas()->Release();
    if (Shown)
        *Shown = buffer.Image();
    QPainter painter(Box);
    painter.drawImage(0, 0, buffer.Image());
    return hasBitmap;
}

} // namespace

bool PaintBoxDrawBitmap(QWidget* Box, TGPBitmap* Bitmap, TGPImageAttributes* Attributes, double& ScaleX,
                        double& ScaleY)
{
    TGPRect target;
    const bool painted = PaintPreview(Box, Bitmap, Attributes, target);
    if (painted) {
        // The factors relate the whole box, not the fitted target, to the bitmap, so they can
        // differ: a 500 x 400 box and a 1000 x 200 bitmap give 0.5 and 2.0.
        ScaleX = double(Box->width()) / Bitmap->GetWidth();
        ScaleY = double(Box->height()) / Bitmap->GetHeight();
    } else {
        ScaleX = 1.0;
        ScaleY = 1.0;
    }
    return painted;
}

bool PaintBoxDrawBitmapFit(QWidget* Box, TGPBitmap* Bitmap, TGPImageAttributes* Attributes, TRect& Target)
{
    QImage shown;
    return PaintBoxDrawBitmapFit(Box, Bitmap, Attributes, Target, shown);
}

bool PaintBoxDrawBitmap(QWidget* Box, TGPBitmap* Bitmap, TGPImageAttributes* Attributes, QImage& Shown)
{
    // The fitted rectangle is computed anyway and dropped here.
    TGPRect target;
    return PaintPreview(Box, Bitmap, Attributes, target, &Shown);
}

bool PaintBoxDrawBitmapFit(QWidget* Box, TGPBitmap* Bitmap, TGPImageAttributes* Attributes, TRect& Target,
                           QImage& Shown)
{
    TGPRect target;
    const bool painted = PaintPreview(Box, Bitmap, Attributes, target, &Shown);
    // TGPRect holds a size and TRect holds edges: X 50 with Width 400 becomes Left 50 and Right
    // 450.
    Target = TRect{target.X, target.Y, target.X + target.Width, target.Y + target.Height};
    return painted;
}
