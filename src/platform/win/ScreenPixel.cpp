/*
 * Answers a pixel's colour from the installed source if there is one, otherwise from a one-pixel
 * screen grab.
 */
#include "platform/win/ScreenPixel.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>

namespace {

TScreenPixelSource& ScreenPixelSource()
{
    static TScreenPixelSource s;
    return s;
}

TColor GrabPixel(const QPoint& GlobalPos)
{
    // A plain QCoreApplication has no screens to ask.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return ScreenPixelNone;
    QScreen* Screen = QGuiApplication::screenAt(GlobalPos);
    if (!Screen)
        return ScreenPixelNone;
    const QRect Geo = Screen->geometry();
    // The grab takes coordinates relative to its screen, while the position is global.
    const QPixmap Pix = Screen->grabWindow(0, GlobalPos.x() - Geo.x(), GlobalPos.y() - Geo.y(), 1, 1);
    if (Pix.isNull() || Pix.width() < 1 || Pix.height() < 1)
        return ScreenPixelNone;
    const QRgb Rgb = Pix.toImage().pixel(0, 0);
    // Red goes into the low byte: red 0x12, green 0x34, blue 0x56 give 0x563412.
    return TColor(qRed(Rgb)) | (TColor(qGreen(Rgb)) << 8) | (TColor(qBlue(Rgb)) << 16);
}

} // namespace

TColor GetScreenPixel(const QPoint& GlobalPos)
{
    if (ScreenPixelSource())
        return ScreenPixelSource()(GlobalPos);
    return GrabPixel(GlobalPos);
}

void SetScreenPixelSource(TScreenPixelSource Source_)
{
    ScreenPixelSource() = std::move(Source_);
}
