#include "platform/win/Canvas.h"

#include <QtGui/QFont>
#include <QtGui/QPainter>

#include <cmath>

int32_t TFont::Size() const
{
    return int32_t(std::nearbyint(-double(Height) * 72.0 / PixelsPerInch));
}

void TFont::SetSize(int32_t points)
{
    Height = -int32_t(std::nearbyint(double(points) * PixelsPerInch / 72.0));
}

QFont TFont::ToQFont() const
{
    QFont f(Name);
    f.setPixelSize(std::max(1, std::abs(Height)));
    f.setBold(Style & fsBold);
    f.setItalic(Style & fsItalic);
    f.setUnderline(Style & fsUnderline);
    f.setStrikeOut(Style & fsStrikeOut);
    return f;
}

TCanvas::TCanvas(QPaintDevice* device) : FDevice(device) {}

TCanvas::TCanvas(QPainter* painter) : FDevice(painter ? painter->device() : nullptr), FPainter(painter) {}

QPaintDevice* TCanvas::Device() const
{
    if (FPainter && FPainter->isActive())
        return FPainter->device();
    return FDevice;
}

TCanvas::~TCanvas()
{
    Release();
}

HDC TCanvas::Handle()
{
    if (FPainter)
        return FPainter;
    if (!FOwnPainter && FDevice)
        FOwnPainter = std::make_unique<QPainter>(FDevice);
    return FOwnPainter.get();
}

void TCanvas::Release()
{
    if (FOwnPainter) {
        FOwnPainter->end();
        FOwnPainter.reset();
    }
}

TBitmap::TBitmap(int32_t width, int32_t height, TPixelFormatBmp format) : FFormat(format)
{
    SetSize(width, height);
}

TBitmap::~TBitmap() = default;

QImage::Format TBitmap::QtFormat(TPixelFormatBmp format)
{
    switch (format) {
    case pf24bit:
        return QImage::Format_RGB888;
    case pf16bit:
        return QImage::Format_RGB16;
    case pf15bit:
        return QImage::Format_RGB555;
    case pf8bit:
        return QImage::Format_Indexed8;
    case pf1bit:
        return QImage::Format_Mono;
    default:
        return QImage::Format_ARGB32;
    }
}

void TBitmap::SetSize(int32_t width, int32_t height)
{
    if (FCanvas)
        FCanvas->Release();
    if (width <= 0 || height <= 0) {
        FImage = QImage();
        return;
    }
    QImage next(width, height, QtFormat(FFormat));
    next.fill(Qt::white);
    if (!FImage.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, FImage);
    }
    FImage = next;
    FCanvas.reset();
}

void TBitmap::SetPixelFormat(TPixelFormatBmp format)
{
    if (format == FFormat)
        return;
    if (FCanvas)
        FCanvas->Release();
    FFormat = format;
    if (!FImage.isNull())
        FImage = FImage.convertToFormat(QtFormat(format));
    FCanvas.reset();
}

TCanvas* TBitmap::Canvas()
{
    if (!FCanvas)
        FCanvas = std::make_unique<TCanvas>(&FImage);
    return FCanvas.get();
}

QImage& TBitmap::Image()
{
    if (FCanvas)
        FCanvas->Release();
    return FImage;
}

void TBitmap::SetImage(const QImage& image)
{
    if (FCanvas)
        FCanvas->Release();
    FCanvas.reset();
    FImage = image;
}
